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
<context>
    <name>StartPlugApp</name>
    <message>
        <source>控制器设置程序 %1 无法使用：其中缺少 %2。
请重新安装软件。</source>
        <translation>The controller settings program %1 cannot be used: it lacks %2.
Install the software again.</translation>
    </message>
    <message>
        <source>控制器设置程序 %1 无法加载：%2
请重新安装软件。</source>
        <translation>The controller settings program %1 cannot be loaded: %2
Install the software again.</translation>
    </message>
    <message>
        <source>控制器设置程序没有启动（错误 %1）。
详情见其日志；请重新启动软件后再试。</source>
        <translation>The controller settings program did not start (error %1).
Its log tells more; start the software again and retry.</translation>
    </message>
</context>
<context>
    <name>SerialCheck</name>
    <message>
        <source>控制器连接检查</source>
        <translation>Controller connections</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
