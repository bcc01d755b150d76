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
</TS>
