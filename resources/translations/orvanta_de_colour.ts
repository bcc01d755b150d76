<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>18-Bit-Modus aktivieren</translation>
    </message>
    <message>
        <source>启用ZedadUzar</source>
        <translation>ZedadUzar aktivieren</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Eigene Farbtemperatur</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Farbtemperaturtabelle</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Als Vorgabe setzen</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ColourPanelBase</name>
    <message>
        <source>卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值</source>
        <translation>Die Karten haben auf dieses Schreiben nicht geantwortet: der Wert ist nicht bestätigt; die Seite zeigt, was die Karten halten, sobald die Empfangskarten gelesen sind</translation>
    </message>
</context>
<context>
    <name>ColourTab</name>
    <message>
        <source>色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。</source>
        <translation>Die Farbtemperatur-Modelldatei %1 enthält unbrauchbare Werte: %2. Farbtemperaturen werden mit dem Standardmodell berechnet; korrigieren Sie die Datei und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Korrektur aus</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Helligkeitskorrektur</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>EDID senden</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Quelle wechseln</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Audioquelle setzen</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Farbton setzen</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Sättigung setzen</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Kontrast setzen</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Ausschnitt und Skalierung setzen</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Parameter der Sendekarte lesen</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>EDID lesen</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>DVI-Versatz X setzen</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>DVI-Versatz Y setzen</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Gesamthelligkeit setzen</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Helligkeit Rot setzen</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Helligkeit Grün setzen</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Helligkeit Blau setzen</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Stromverstärkung setzen</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Gamma setzen</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Parameter der Empfangskarte lesen</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Sendekarten speichern</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Empfangskarten speichern</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Testbild setzen</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Mapping setzen</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>18-Bit-Modus setzen</translation>
    </message>
    <message>
        <source>设置ZedadUzar</source>
        <translation>ZedadUzar setzen</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Korrekturtyp gewechselt!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Wechseln des Korrekturtyps fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Farbtemperatur setzen</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: erfolgreich!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: fehlgeschlagen!</translation>
    </message>
    <message>
        <source>发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，请降低刷新率或分辨率后重试</source>
        <translation>EDID senden: fehlgeschlagen! Der Pixeltakt der gewählten Auflösung und Bildwiederholrate ist %1 MHz und liegt über den %2 MHz, die die EDID aufnehmen kann; wählen Sie eine niedrigere Bildwiederholrate oder Auflösung und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>R-Helligkeit</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>G-Helligkeit</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>B-Helligkeit</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchron</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>G-Verstärkung</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>B-Verstärkung</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
</context>
</TS>
