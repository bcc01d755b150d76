<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>BeaconRotation</name>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Der Winkel der Empfangskarte wird geändert, bitte warten.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Winkel der Empfangskarte geändert</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Ändern des Winkels der Empfangskarte fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CabinetParamUpdate</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Gehäuse verschiedener Typen können nicht zusammen aktualisiert werden</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parameter aktualisiert</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parameter aktualisiert.</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Aktualisieren der Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>以下通信口的接收卡未能保存参数：%1</source>
        <translation>Die Empfangskarten an diesen Anschlüssen haben ihre Parameter nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>CardChainWiring</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Senden der Bildschirminformationen fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ColourCabinetChain</name>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Senden der Offline-Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Bildschirminformationen gesendet!</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Die Konfigurationsdateien der Empfangskarten senden?</translation>
    </message>
</context>
<context>
    <name>FactoryResetWorkflow</name>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Nach dem Zurücksetzen auf Werkseinstellungen müssen Bildschirme und Redundanz neu konfiguriert werden.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Soll </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> auf Werkseinstellungen zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Kein Gerät online oder kein Gerät gewählt.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>Das Gerät wird auf Werkseinstellungen zurückgesetzt, bitte warten.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Werkseinstellungen wiederhergestellt!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Wiederherstellen der Werkseinstellungen fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ReceivingCardFiles</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Ungültige Datei, bitte eine rcfgx-Datei wählen!</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Aktualisieren der Parameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Aktualisieren der Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Die Parameter der Empfangskarten werden aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Die Parameter der Empfangskarten werden gelesen, bitte warten.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parameter gelesen</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Lesen der Parameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取参数失败：%1</source>
        <translation>Lesen der Parameter fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>临时文件夹无法创建</source>
        <translation>der temporäre Ordner kann nicht angelegt werden</translation>
    </message>
</context>
</TS>
