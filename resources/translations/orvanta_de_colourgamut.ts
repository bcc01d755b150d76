<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Farbraum speichern</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Name des Farbraums</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>Der Name des Farbraums darf nicht leer sein!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Ein Farbraum dieses Namens existiert bereits, bitte einen anderen Namen wählen!</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Farbraum-Einstellungen</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Farbraumkorrektur aus</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Farbraumkorrektur ein</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Planckkurve und Farbtemperaturen zeichnen</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Ursprünglicher Farbraum</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Ziel-Farbraum</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Auf Karten speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Wird aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Lesen der Farbwiedergabe-Informationen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Es wurden noch keine Farbwiedergabe-Informationen gesetzt, bitte setzen!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>Höchstens 10 Farbräume können hinzugefügt werden!</translation>
    </message>
    <message>
        <source>保存色域信息失败！</source>
        <translation>Speichern des Farbraums fehlgeschlagen!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Der Ziel-Farbraum liegt außerhalb des ursprünglichen Farbraums, bitte den Ziel-Farbraum im Diagramm zurechtziehen!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Einstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Farbraumkorrektur gesetzt!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Farbraumkorrektur fehlgeschlagen!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Kein Gerät online, Speichern auf den Karten nicht möglich!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Wird auf den Karten gespeichert, bitte warten.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Speichern auf den Karten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Farbraumkorrektur auf den Karten gespeichert!</translation>
    </message>
    <message>
        <source>专家配置文件</source>
        <translation>Experten-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Laden ersetzt alle aktuellen Parameter. Fortfahren?</translation>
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
        <source>导入配置文件失败！</source>
        <translation>Importieren der Konfigurationsdatei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Konfigurationsdatei importiert!</translation>
    </message>
    <message>
        <source>正在发送，请稍候。</source>
        <translation>Wird gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>导出配置文件失败：%1</source>
        <translation>Exportieren der Konfigurationsdatei fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>色域设置</source>
        <translation>Farbraum-Einstellungen</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Der Ziel-Farbraum liegt außerhalb des ursprünglichen Farbraums, bitte den Ziel-Farbraum im Diagramm zurechtziehen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Einstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Farbraumkorrektur gesetzt!</translation>
    </message>
</context>
</TS>
