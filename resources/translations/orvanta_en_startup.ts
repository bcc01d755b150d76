<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppGuider</name>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。
%1
请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>The settings file cannot be read; this run uses the default settings and the list of recent projects is empty. The file cannot be moved aside either and is left as it is, so settings are not saved in this run.
%1
Check the folder's permissions; then close the program, repair the file or put a backup in its place, and start again.</translation>
    </message>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空。
原文件已保存为：%1
要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>The settings file cannot be read; this run uses the default settings and the list of recent projects is empty.
The original file was kept as: %1
To get your settings and recent projects back, close the program, repair that file or use a backup, rename it to %2 and start again.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>New offline design</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>New online design</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Refreshing screen information</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Service connected</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Service stopped</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Service not connected</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>The program is already running.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主窗口尚不可用。</source>
        <translation>The main window is not available yet.</translation>
    </message>
    <message>
        <source>新建工程向导尚不可用。</source>
        <translation>The new-project wizard is not available yet.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Project files</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Delete this history entry?</translation>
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
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>The communication service is not running. Please restart the software!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>The communication service has stopped and the workspace will close. Save the current project?</translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Double-click to configure the screen</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message numerus="yes">
        <source>%n台</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Refreshing devices</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel does not support settings for this device!</translation>
    </message>
    <message>
        <source>语言对话框尚不可用。</source>
        <translation>The language dialog is not available yet.</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>The program cannot start: %1</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Match Devices</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Offline devices</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Online devices</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n 台</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>The devices on this port are already matched and cannot be matched again!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Devices of different types cannot be matched!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>This device is already matched!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
