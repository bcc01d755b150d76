<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Set as master device</translation>
    </message>
</context>
</TS>
