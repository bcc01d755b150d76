<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。</source>
        <translation>The monitoring configuration file %1 cannot be read; the default monitoring configuration is used, and saving the monitoring configuration will replace that file.</translation>
    </message>
    <message>
        <source>监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。</source>
        <translation>The monitoring configuration file cannot be read; the default monitoring configuration is used. The original file was kept as %1; repair it and give it back its name, and it is read the next time monitoring starts.</translation>
    </message>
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
    <message>
        <source>监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>The monitoring is paused while a window that pauses it is open: no card is read. Close that window, then refresh again.</translation>
    </message>
    <message>
        <source>监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>The monitoring is paused while the “%1” window is open: no card is read. Close that window, then refresh again.</translation>
    </message>
</context>
</TS>
