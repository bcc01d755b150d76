<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>顶端对齐</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Center Vertically</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Center Horizontally</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DeviceToolWidget</name>
    <message>
        <source>映射</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Seam Correction</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Multi-batch</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>箱体走线</source>
        <translation>Cabinet Wiring</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Solidify</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Test Tool</translation>
    </message>
    <message>
        <source>串口驱动</source>
        <translation>Serial Driver</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Real-time</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Error Rate</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Smart Control</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>E-mail Alerts</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Brightness of all screens:</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Test Tool</translation>
    </message>
    <message>
        <source>串口驱动</source>
        <translation>Serial Driver</translation>
    </message>
</context>
<context>
    <name>ToolTabs</name>
    <message>
        <source>箱体管理</source>
        <translation>Cabinets</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Batch Add</translation>
    </message>
</context>
</TS>
