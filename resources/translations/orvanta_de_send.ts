<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ScreenSendArea</name>
    <message>
        <source>同轴口:</source>
        <translation> Koax-Port: </translation>
    </message>
    <message>
        <source>网口:</source>
        <translation> Port: </translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Sendekarte: </translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> überschreitet die Lastgrenze. Fortfahren?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Kein Gerät online; Senden nicht möglich!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Empfangskarten an einem Port eines Geräts dürfen nicht in verschiedenen Bildschirmen liegen!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Keine Daten zu senden!</translation>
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
        <source>是否发送接收卡配置文件？</source>
        <translation>Die Konfigurationsdateien der Empfangskarten senden?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Bildschirminformationen werden gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Bildschirminformationen erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Senden der Bildschirminformationen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Kein Gerät online; Speichern in der Hardware nicht möglich!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Hardware-Informationen werden gespeichert, bitte warten...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Erfolgreich in der Hardware gespeichert!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Speichern in der Hardware fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Empfangskarten an einem Port eines Geräts dürfen nicht in verschiedenen Bildschirmen liegen; Echtzeit-Senden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Die in der Hardware gespeicherten Bildschirmdaten in den Editor laden?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Die Daten des Editors zuerst in eine Datei speichern?</translation>
    </message>
    <message>
        <source>设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。</source>
        <translation>Aus den Geräten wurden keine Bildschirmdaten gelesen; der Editor bleibt unverändert. Die Geräte behalten einen Bildschirm, sobald er gesendet wurde.</translation>
    </message>
</context>
</TS>
