<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>只能输入数字!</source>
        <translation>Only digits may be entered!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>The cascade count cannot exceed 20!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>The number of devices cannot exceed 200!</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Cascade count</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Available devices</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Selected devices</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请先在可选设备列表中选择要添加的设备。</source>
        <translation>First choose the devices to add in the list of available devices.</translation>
    </message>
    <message>
        <source>请先在已选设备列表中选择要移除的设备。</source>
        <translation>First choose the devices to remove in the list of selected devices.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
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
    <name>MainWindow</name>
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
        <source>冻结画面</source>
        <translation>Freeze picture</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>This function is not available yet</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Clear all devices</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Load normal</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Refreshing, please wait.</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> output port(s) over load</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>The devices have changed. Click here to reconnect, or close to cancel.</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Refreshing the real-time monitoring...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>未找到计算器程序!</source>
        <translation>No calculator program was found!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>驱动更新脚本不存在!</source>
        <translation>The driver update script does not exist!</translation>
    </message>
    <message>
        <source>测试工具程序不存在!</source>
        <translation>The test-pattern tool program does not exist!</translation>
    </message>
    <message>
        <source>测试工具无法启动：%1</source>
        <translation>The test-pattern tool cannot be started: %1</translation>
    </message>
    <message>
        <source>驱动更新脚本无法启动：%1</source>
        <translation>The driver update script cannot be started: %1</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Opening the help document failed!</translation>
    </message>
    <message>
        <source>用户指南：%1
请安装能打开 PDF 文件的程序后再试，或直接打开该文件。</source>
        <translation>User guide: %1
Install a program that opens PDF files and try again, or open the file directly.</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>The help document does not exist!</translation>
    </message>
    <message>
        <source>在 %1 中没有找到用户指南（PDF 文件）。
请重新安装程序，或把用户指南放入该文件夹。</source>
        <translation>No user guide (PDF file) was found in %1.
Reinstall the program, or put the user guide into that folder.</translation>
    </message>
    <message>
        <source>打开项目失败!</source>
        <translation>Opening the project failed!</translation>
    </message>
    <message>
        <source>保存项目失败！</source>
        <translation>Saving the project failed!</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Service stopped</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>No online device.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>There is no screen to configure. Please configure a screen.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No screen configuration has been read from the hardware. Please configure the screen or reconnect.</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Output port</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Receiving cards on one Ethernet port of a device cannot be placed in different screens!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Please configure a screen.</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Restore failed!</translation>
    </message>
    <message>
        <source>正在打开工程，请稍候。</source>
        <translation>Opening the project, please wait.</translation>
    </message>
    <message>
        <source>正在加载硬件中的屏体数据，请稍候。</source>
        <translation>Loading the screen data stored in the hardware, please wait.</translation>
    </message>
</context>
<context>
    <name>MainWindowBeacon</name>
    <message>
        <source>维修模式打开失败</source>
        <translation>Switching on maintenance mode failed</translation>
    </message>
    <message>
        <source>所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。</source>
        <translation>The chosen cabinets are wired to no output of a device, so maintenance mode cannot be switched on. Wire the cabinets first.</translation>
    </message>
</context>
<context>
    <name>MainWindowDevices</name>
    <message>
        <source>没有可删除的离线设备：在线设备在连接期间保留在列表中</source>
        <translation>No offline device to delete: the online devices stay in the list while they are connected</translation>
    </message>
    <message>
        <source>设备已重新上线，未删除：在线设备在连接期间保留在列表中</source>
        <translation>The device is online again and was not deleted: the online devices stay in the list while they are connected</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>No online device.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>The device is refreshing, please wait</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Reading hardware information...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Refreshing the device data failed!</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconnecting the devices...</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Delete all offline devices?</translation>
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
        <source>是否要删除离线设备？</source>
        <translation>Delete the offline device?</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Match the devices?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>No connected device detected; sending stopped!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>No data sent!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel does not support settings for this device!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的离线设置!</source>
        <translation>Tovel does not support offline settings for this device!</translation>
    </message>
    <message>
        <source>写入设备配置失败!</source>
        <translation>Writing the device settings failed!</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>The screen has changed. Close the current adjustment window?</translation>
    </message>
    <message>
        <source>没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。</source>
        <translation>No offline device was matched to an online device; nothing was sent. Choose an online device of the same model for the offline device, then send again.</translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>版权所有 © Orvanta 开发团队</source>
        <translation>Copyright © the Orvanta developers</translation>
    </message>
    <message>
        <source>欢迎使用 Orvanta LED 显示屏配置软件，当前版本：</source>
        <translation>Welcome to Orvanta, the LED display configuration software. Version: </translation>
    </message>
    <message>
        <source>。使用中如有任何问题或建议，欢迎反馈给我们。</source>
        <translation>. If you have any question or suggestion, please tell us.</translation>
    </message>
    <message>
        <source>技术支持：support@orvanta.example</source>
        <translation>Support: support@orvanta.example</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>View the licence agreement</translation>
    </message>
    <message>
        <source>许可协议文件不存在：
%1</source>
        <translation>The licence agreement file does not exist:
%1</translation>
    </message>
    <message>
        <source>打开许可协议失败!
许可协议：%1
请安装能打开网页文件的程序后再试，或直接打开该文件。</source>
        <translation>Opening the licence agreement failed!
Licence agreement: %1
Install a program that opens web pages and try again, or open the file directly.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
