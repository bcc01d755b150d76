<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AppGuider</name>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。
%1
请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden; diese Sitzung verwendet die Standardeinstellungen, und die Liste der letzten Projekte ist leer. Die Datei kann auch nicht beiseitegelegt werden und bleibt unverändert; Einstellungen werden in dieser Sitzung nicht gespeichert.
%1
Prüfen Sie die Rechte des Ordners; schließen Sie dann das Programm, reparieren Sie die Datei oder setzen Sie eine Sicherung an ihre Stelle, und starten Sie neu.</translation>
    </message>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空。
原文件已保存为：%1
要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden; diese Sitzung verwendet die Standardeinstellungen, und die Liste der letzten Projekte ist leer.
Die ursprüngliche Datei wurde aufbewahrt als: %1
Um Einstellungen und letzte Projekte zurückzuholen, schließen Sie das Programm, reparieren Sie diese Datei oder nehmen Sie eine Sicherung, benennen Sie sie in %2 um und starten Sie neu.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Neuer Offline-Entwurf</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Neuer Online-Entwurf</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Bildschirminformationen werden aktualisiert</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Dienst verbunden</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Dienst beendet</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Dienst nicht verbunden</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主窗口尚不可用。</source>
        <translation>Das Hauptfenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>新建工程向导尚不可用。</source>
        <translation>Der Assistent für neue Projekte ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Projektdateien</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Diesen Verlaufseintrag löschen?</translation>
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
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Der Kommunikationsdienst läuft nicht. Bitte die Software neu starten!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Der Kommunikationsdienst wurde beendet, die Arbeitsfläche wird geschlossen. Das aktuelle Projekt speichern?</translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Doppelklick zum Konfigurieren des Bildschirms</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message numerus="yes">
        <source>%n台</source>
        <translation><numerusform>%n Stk.</numerusform><numerusform>%n Stk.</numerusform></translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Geräte werden aktualisiert</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel unterstützt keine Einstellungen für dieses Gerät!</translation>
    </message>
    <message>
        <source>语言对话框尚不可用。</source>
        <translation>Der Sprachdialog ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Das Programm kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Geräte zuordnen</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Offline-Geräte</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Online-Geräte</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n 台</source>
        <translation><numerusform>%n Stk.</numerusform><numerusform>%n Stk.</numerusform></translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Die Geräte an diesem Anschluss sind bereits zugeordnet!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Geräte verschiedener Typen lassen sich nicht zuordnen!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Dieses Gerät ist bereits zugeordnet!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
</TS>
