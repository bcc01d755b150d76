<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>正在刷新：</source>
        <translation>Refreshing: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Output port</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Monitoring configuration saved!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Saving the monitoring configuration failed!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败：%1</source>
        <translation>The monitoring configuration could not be saved: %1</translation>
    </message>
</context>
</TS>
