<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>只能输入数字!</source>
        <translation>Nur Ziffern sind erlaubt!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>Die Kaskadenanzahl darf 20 nicht überschreiten!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>Die Geräteanzahl darf 200 nicht überschreiten!</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Kaskade</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Verfügbare Geräte</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Gewählte Geräte</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请先在可选设备列表中选择要添加的设备。</source>
        <translation>Wählen Sie zuerst in der Liste der verfügbaren Geräte die hinzuzufügenden Geräte.</translation>
    </message>
    <message>
        <source>请先在已选设备列表中选择要移除的设备。</source>
        <translation>Wählen Sie zuerst in der Liste der gewählten Geräte die zu entfernenden Geräte.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontale Linien</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikale Linien</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Schräge Linien</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 Graustufen</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Bild einfrieren</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Diese Funktion ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Alle Geräte entfernen</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Last normal</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Wird aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> Ausgang/Ausgänge überlastet</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Die Geräte haben sich geändert. Zum Neuverbinden hier klicken, zum Abbrechen schließen.</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Echtzeitüberwachung wird aktualisiert...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>未找到计算器程序!</source>
        <translation>Kein Taschenrechner gefunden!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>驱动更新脚本不存在!</source>
        <translation>Das Skript zur Treiberaktualisierung existiert nicht!</translation>
    </message>
    <message>
        <source>测试工具程序不存在!</source>
        <translation>Das Testbild-Werkzeug existiert nicht!</translation>
    </message>
    <message>
        <source>测试工具无法启动：%1</source>
        <translation>Das Testbild-Werkzeug kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>驱动更新脚本无法启动：%1</source>
        <translation>Das Skript zur Treiberaktualisierung kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Öffnen der Hilfe fehlgeschlagen!</translation>
    </message>
    <message>
        <source>用户指南：%1
请安装能打开 PDF 文件的程序后再试，或直接打开该文件。</source>
        <translation>Benutzerhandbuch: %1
Installieren Sie ein Programm, das PDF-Dateien öffnet, und versuchen Sie es erneut, oder öffnen Sie die Datei direkt.</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>Die Hilfe existiert nicht!</translation>
    </message>
    <message>
        <source>在 %1 中没有找到用户指南（PDF 文件）。
请重新安装程序，或把用户指南放入该文件夹。</source>
        <translation>Im Ordner %1 wurde kein Benutzerhandbuch (PDF-Datei) gefunden.
Installieren Sie das Programm neu, oder legen Sie das Benutzerhandbuch in diesen Ordner.</translation>
    </message>
    <message>
        <source>打开项目失败!</source>
        <translation>Öffnen des Projekts fehlgeschlagen!</translation>
    </message>
    <message>
        <source>保存项目失败！</source>
        <translation>Speichern des Projekts fehlgeschlagen!</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Das aktuelle Projekt speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Dienst beendet</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Kein Gerät online.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Kein Bildschirm zu konfigurieren. Bitte einen Bildschirm konfigurieren.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aus der Hardware wurde keine Bildschirmkonfiguration gelesen. Bitte den Bildschirm konfigurieren oder neu verbinden.</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Empfangskarten an einem Port eines Geräts dürfen nicht in verschiedenen Bildschirmen liegen!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Bitte einen Bildschirm konfigurieren.</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Wiederherstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在打开工程，请稍候。</source>
        <translation>Projekt wird geöffnet, bitte warten.</translation>
    </message>
    <message>
        <source>正在加载硬件中的屏体数据，请稍候。</source>
        <translation>Die in der Hardware gespeicherten Bildschirmdaten werden geladen, bitte warten.</translation>
    </message>
</context>
<context>
    <name>MainWindowBeacon</name>
    <message>
        <source>维修模式打开失败</source>
        <translation>Einschalten des Wartungsmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。</source>
        <translation>Die gewählten Gehäuse haben keine Verkabelung zu einem Ausgang eines Geräts, daher kann der Wartungsmodus nicht eingeschaltet werden. Legen Sie zuerst die Verkabelung der Gehäuse an.</translation>
    </message>
</context>
<context>
    <name>MainWindowDevices</name>
    <message>
        <source>没有可删除的离线设备：在线设备在连接期间保留在列表中</source>
        <translation>Kein Offline-Gerät zu löschen: die Online-Geräte bleiben in der Liste, solange sie verbunden sind</translation>
    </message>
    <message>
        <source>设备已重新上线，未删除：在线设备在连接期间保留在列表中</source>
        <translation>Das Gerät ist wieder online und wurde nicht gelöscht: die Online-Geräte bleiben in der Liste, solange sie verbunden sind</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Kein Gerät online.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Das Gerät wird aktualisiert, bitte warten</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Hardware-Informationen werden gelesen...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Aktualisieren der Gerätedaten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Geräte werden neu verbunden...</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Alle Offline-Geräte löschen?</translation>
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
        <source>是否要删除离线设备？</source>
        <translation>Das Offline-Gerät löschen?</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Die Geräte zuordnen?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Kein angeschlossenes Gerät gefunden; Senden abgebrochen!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Keine Daten gesendet!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel unterstützt keine Einstellungen für dieses Gerät!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的离线设置!</source>
        <translation>Tovel unterstützt keine Offline-Einstellungen für dieses Gerät!</translation>
    </message>
    <message>
        <source>写入设备配置失败!</source>
        <translation>Schreiben der Geräteeinstellungen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>Der Bildschirm hat sich geändert. Das aktuelle Einstellfenster schließen?</translation>
    </message>
    <message>
        <source>没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。</source>
        <translation>Kein Offline-Gerät wurde einem Online-Gerät zugeordnet; nichts wurde gesendet. Wählen Sie für das Offline-Gerät ein Online-Gerät desselben Modells und senden Sie erneut.</translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>版权所有 © Orvanta 开发团队</source>
        <translation>Copyright © die Orvanta-Entwickler</translation>
    </message>
    <message>
        <source>欢迎使用 Orvanta LED 显示屏配置软件，当前版本：</source>
        <translation>Willkommen bei Orvanta, der Software zur Konfiguration von LED-Bildschirmen. Version: </translation>
    </message>
    <message>
        <source>。使用中如有任何问题或建议，欢迎反馈给我们。</source>
        <translation>. Bei Fragen oder Anregungen melden Sie sich gern bei uns.</translation>
    </message>
    <message>
        <source>技术支持：support@orvanta.example</source>
        <translation>Support: support@orvanta.example</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <source>许可协议文件不存在：
%1</source>
        <translation>Die Datei der Lizenzvereinbarung existiert nicht:
%1</translation>
    </message>
    <message>
        <source>打开许可协议失败!
许可协议：%1
请安装能打开网页文件的程序后再试，或直接打开该文件。</source>
        <translation>Öffnen der Lizenzvereinbarung fehlgeschlagen!
Lizenzvereinbarung: %1
Installieren Sie ein Programm, das Webseiten öffnet, und versuchen Sie es erneut, oder öffnen Sie die Datei direkt.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
