<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>SystemConfigLoader</name>
    <message>
        <source>设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。</source>
        <translation>Die Einstellungsdatei %1 kann weder gelesen noch beiseitegelegt werden; die Einstellungen wurden nicht gespeichert, um sie nicht zu überschreiben.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Copyright (C) Kivo. All rights reserved.</source>
        <translation>Copyright (C) Kivo. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>StartPlugApp</name>
    <message>
        <source>控制器设置程序 %1 无法使用：其中缺少 %2。
请重新安装软件。</source>
        <translation>Das Programm für die Controller-Einstellungen %1 ist nicht verwendbar: %2 fehlt darin.
Installieren Sie die Software erneut.</translation>
    </message>
    <message>
        <source>控制器设置程序 %1 无法加载：%2
请重新安装软件。</source>
        <translation>Das Programm für die Controller-Einstellungen %1 kann nicht geladen werden: %2
Installieren Sie die Software erneut.</translation>
    </message>
    <message>
        <source>控制器设置程序没有启动（错误 %1）。
详情见其日志；请重新启动软件后再试。</source>
        <translation>Das Programm für die Controller-Einstellungen ist nicht gestartet (Fehler %1).
Sein Protokoll nennt Einzelheiten; starten Sie die Software neu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SerialCheck</name>
    <message>
        <source>控制器连接检查</source>
        <translation>Controller-Verbindungen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
