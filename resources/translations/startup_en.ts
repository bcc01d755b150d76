<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SystemConfigLoader</name>
    <message>
        <source>设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。</source>
        <translation>The settings file %1 cannot be read or moved aside; the settings were not saved, so as not to write over it.</translation>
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
        <translation>Copyright (C) Kivo. All rights reserved.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>loading...</translation>
    </message>
</context>
</TS>
