<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Save current gamut</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Gamut name</translation>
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
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>The gamut name must not be empty!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>A gamut of this name exists already, please choose another name!</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Gamut settings</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Turn gamut correction off</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Turn gamut correction on</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Draw black-body line and colour temperatures</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Original gamut</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Target gamut</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Colour temp.</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Save to cards</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Refreshing, please wait.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Failed to read the colour restore information!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>No colour restore information has been set yet, please set it!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>At most 10 gamuts can be added!</translation>
    </message>
    <message>
        <source>保存色域信息失败！</source>
        <translation>Failed to save the gamut information!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>The target gamut lies outside the original gamut, please drag the target gamut on the diagram to adjust it!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Setting failed!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Gamut correction set!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Gamut correction failed!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>No online device, saving to the cards is not possible!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Saving to the cards, please wait.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Saving to the cards failed!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Gamut correction saved to the cards!</translation>
    </message>
    <message>
        <source>专家配置文件</source>
        <translation>Expert configuration file</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Loading replaces all current parameters. Continue?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>Failed to import the configuration file!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Configuration file imported!</translation>
    </message>
    <message>
        <source>正在发送，请稍候。</source>
        <translation>Sending, please wait.</translation>
    </message>
    <message>
        <source>导出配置文件失败：%1</source>
        <translation>Failed to export the configuration file: %1</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>色域设置</source>
        <translation>Gamut settings</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>The target gamut lies outside the original gamut, please drag the target gamut on the diagram to adjust it!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Setting failed!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Gamut correction set!</translation>
    </message>
</context>
</TS>
