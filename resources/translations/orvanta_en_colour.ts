<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Enable 18-bit mode</translation>
    </message>
    <message>
        <source>启用ZedadUzar</source>
        <translation>Enable ZedadUzar</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>R brightness</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>G brightness</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>B brightness</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchronous</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>R gain</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>G gain</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>B gain</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchronous</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
</context>
</TS>
