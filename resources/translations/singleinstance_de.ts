<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>StartRefusal</name>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>er ist eine Verknüpfung, kein Ordner</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>er gehört einem anderen Benutzer (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>andere Benutzer können ihn betreten (Modus %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Der Ordner der lokalen Verbindungen %1 ist nicht verwendbar: %2.
Entfernen Sie ihn oder setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten können (Modus 0700), und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>sie konnte nicht geschrieben werden; prüfen Sie, ob auf ihrem Datenträger Platz ist</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>es fehlt das Recht, in ihren Ordner zu schreiben</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>ihr Datenträger ist voll; geben Sie dort Speicherplatz frei</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2.
Oder setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten können (Modus 0700), und starten Sie die Software erneut.</translation>
    </message>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation><numerusform>Der Pfad des Ordners der lokalen Verbindungen %1 passt nicht in die Adresse eines lokalen Sockets: er ist %n Byte zu lang.
Setzen Sie XDG_RUNTIME_DIR (wo nicht gesetzt, TMPDIR) auf einen Ordner mit einem mindestens so viel kürzeren Pfad und starten Sie das Programm dann erneut.</numerusform><numerusform>Der Pfad des Ordners der lokalen Verbindungen %1 passt nicht in die Adresse eines lokalen Sockets: er ist %n Byte zu lang.
Setzen Sie XDG_RUNTIME_DIR (wo nicht gesetzt, TMPDIR) auf einen Ordner mit einem mindestens so viel kürzeren Pfad und starten Sie das Programm dann erneut.</numerusform></translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Der Ordner der lokalen Verbindungen %1 kann nicht angelegt werden (%2).
Setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten dürfen (Modus 0700), und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>er kann nicht untersucht werden (%1)</translation>
    </message>
</context>
</TS>
