<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ProjectArchive</name>
    <message>
        <source>无法在临时文件夹 %1 中建立解包用的文件夹。</source>
        <translation>No folder to unpack into can be made in the temporary folder %1.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。
%1</source>
        <translation>Not all cabinet types of the project could be stored in the cabinet library; they are available in this run only.
%1</translation>
    </message>
    <message>
        <source>工程中的插件参数未能载入，插件将使用默认参数。
%1</source>
        <translation>The plug-in parameters of the project could not be loaded; the plug-in will use its default parameters.
%1</translation>
    </message>
    <message>
        <source>所选文件不是工程文件，无法打开!</source>
        <translation>The chosen file is not a project file and cannot be opened!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>箱体类型“%1”没有有效的宽度和高度，工程未保存!</source>
        <translation>The cabinet type “%1” has no valid width and height; the project was not saved!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.
关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。</source>
        <translation>The communication service is not connected; only offline design is possible.
To start it again, close the project, press the refresh button of the
device list on the start page, then open the project again.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Choose how to open the project</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Open online</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Open offline</translation>
    </message>
    <message>
        <source>工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!</source>
        <translation>A project name may hold only letters, digits, underscores and Chinese characters, at most 25 of them!</translation>
    </message>
    <message>
        <source>工程文件已损坏或含有不安全的内容，无法打开!</source>
        <translation>The project file is damaged or holds unsafe content and cannot be opened!</translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>The project file does not exist</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Project files</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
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
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>保存工程失败!
%1</source>
        <translation>The project could not be saved!
%1</translation>
    </message>
    <message>
        <source>工程文件无法打开：%1</source>
        <translation>The project file cannot be opened: %1</translation>
    </message>
    <message>
        <source>工程文件无法解包，未能打开：%1</source>
        <translation>The project file could not be unpacked and was not opened: %1</translation>
    </message>
</context>
<context>
    <name>ZipFolder</name>
    <message>
        <source>其中的文件名 %1 太长，无法在临时文件夹中解包。</source>
        <translation>It holds the file name %1, which is too long to be unpacked in the temporary folder.</translation>
    </message>
    <message>
        <source>临时文件夹所在的磁盘空间不足，无法解包 %1。
请腾出空间后再打开。</source>
        <translation>The disk of the temporary folder has no room left to unpack %1.
Free some space and open it again.</translation>
    </message>
    <message>
        <source>无法在临时文件夹中解包 %1（%2）。</source>
        <translation>%1 cannot be unpacked in the temporary folder (%2).</translation>
    </message>
</context>
</TS>
