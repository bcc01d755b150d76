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
</TS>
