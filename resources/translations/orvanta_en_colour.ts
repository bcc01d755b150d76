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
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Colour temp.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Custom colour temperature</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Colour temperature table</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Whole screen</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>ColourPanelBase</name>
    <message>
        <source>卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值</source>
        <translation>The cards did not answer this write: the value is not confirmed; the page shows what the cards hold once the receiving cards are read</translation>
    </message>
</context>
<context>
    <name>ColourTab</name>
    <message>
        <source>色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。</source>
        <translation>The colour temperature model file %1 holds values that cannot be used: %2. Colour temperatures are computed with the default model; correct the file and start the program again.</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction off</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chroma correction</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Brightness correction</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Send EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Switch source</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Set audio source</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Set hue</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Set saturation</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Set contrast</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Set crop and scaling</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Read sending card parameters</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Read EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Set DVI offset X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Set DVI offset Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Set global brightness</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Set red brightness</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Set green brightness</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Set blue brightness</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Set current gain</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Set gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Read receiving card parameters</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Save sending cards</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Save receiving cards</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Set test pattern</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Set mapping</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Set 18-bit mode</translation>
    </message>
    <message>
        <source>设置ZedadUzar</source>
        <translation>Set ZedadUzar</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Correction type</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Correction type switched!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Switching the correction type failed!</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Set colour temperature</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: succeeded!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: failed!</translation>
    </message>
    <message>
        <source>发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，请降低刷新率或分辨率后重试</source>
        <translation>Send EDID failed! Pixel clock %1 MHz exceeds the EDID maximum of %2 MHz; choose a lower refresh rate or resolution</translation>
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
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
</context>
</TS>
