<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ProjectArchive</name>
    <message>
        <source>无法在临时文件夹 %1 中建立解包用的文件夹。</source>
        <translation>Im temporären Ordner %1 lässt sich kein Ordner zum Entpacken anlegen.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。
%1</source>
        <translation>Nicht alle Gehäusetypen des Projekts konnten in der Gehäusebibliothek gespeichert werden; sie stehen nur bis zum Schließen des Programms zur Verfügung.
%1</translation>
    </message>
    <message>
        <source>工程中的插件参数未能载入，插件将使用默认参数。
%1</source>
        <translation>Die Plug-in-Parameter des Projekts konnten nicht geladen werden; das Plug-in verwendet seine Standardparameter.
%1</translation>
    </message>
    <message>
        <source>所选文件不是工程文件，无法打开!</source>
        <translation>Die gewählte Datei ist keine Projektdatei und kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>箱体类型“%1”没有有效的宽度和高度，工程未保存!</source>
        <translation>Der Gehäusetyp „%1“ hat keine gültige Breite und Höhe; das Projekt wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.
关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。</source>
        <translation>Der Kommunikationsdienst ist nicht verbunden; nur Offline-Entwurf ist möglich.
Um ihn neu zu starten, schließen Sie das Projekt, drücken Sie auf der Startseite
die Aktualisieren-Schaltfläche der Geräteliste und öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Öffnungsart wählen</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Online öffnen</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Offline öffnen</translation>
    </message>
    <message>
        <source>工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!</source>
        <translation>Ein Projektname darf nur Buchstaben, Ziffern, Unterstriche und chinesische Zeichen enthalten, höchstens 25!</translation>
    </message>
    <message>
        <source>工程文件已损坏或含有不安全的内容，无法打开!</source>
        <translation>Die Projektdatei ist beschädigt oder enthält unsicheren Inhalt und kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Die Projektdatei existiert nicht</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Projektdateien</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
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
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>保存工程失败!
%1</source>
        <translation>Das Projekt konnte nicht gespeichert werden!
%1</translation>
    </message>
    <message>
        <source>工程文件无法打开：%1</source>
        <translation>Die Projektdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>工程文件无法解包，未能打开：%1</source>
        <translation>Die Projektdatei konnte nicht entpackt werden und wurde nicht geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>ZipFolder</name>
    <message>
        <source>其中的文件名 %1 太长，无法在临时文件夹中解包。</source>
        <translation>Sie enthält den Dateinamen %1, der zu lang ist, um im temporären Ordner entpackt zu werden.</translation>
    </message>
    <message>
        <source>临时文件夹所在的磁盘空间不足，无法解包 %1。
请腾出空间后再打开。</source>
        <translation>Auf dem Datenträger des temporären Ordners ist kein Platz mehr, um %1 zu entpacken.
Geben Sie Speicherplatz frei und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>无法在临时文件夹中解包 %1（%2）。</source>
        <translation>%1 kann im temporären Ordner nicht entpackt werden (%2).</translation>
    </message>
</context>
</TS>
