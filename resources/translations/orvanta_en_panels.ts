<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Source type</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Bit depth</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Current source</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Module details</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。</source>
        <translation>No module information was read: only cabinets built from smart modules have module details. Click the refresh button beside the serial number to read it.</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Reorient</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Test picture</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Mapping position</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Rotation centre</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Group colour</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Oblique lines</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 grey levels</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Pixel width</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Pixel height</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Cabinet width</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Cabinet height</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pixel pitch</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sending card</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>信标</source>
        <translation>Beacon</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Screen name</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Lock editing</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Grid width</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Grid height</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Cannot enter</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Enable control</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>External audio</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;高级</source>
        <translation>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;Advanced</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Phase lock</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Low latency mode</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Enable scaling</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Automatic full screen</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Input crop</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Output window</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Automatic switching</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Audio source</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Current source</translation>
    </message>
</context>
</TS>
