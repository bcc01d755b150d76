<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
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
        <source>参数错误！</source>
        <translation>Parameter error!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>制造商和箱体名称不能相同</source>
        <translation>A cabinet of this maker and name exists already</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Please add a cabinet!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Cabinet Configuration File</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Cabinet name</translation>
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
        <source>请选择制造商!</source>
        <translation>Please choose a maker!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>The maker name may only hold digits, letters, underscores and spaces!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>The cabinet name must not be empty!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>The cabinet name may only hold digits, letters, underscores and spaces!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>The cabinet file must not be empty!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>The cabinet file does not exist!</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Add Cabinets</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Cabinet selection</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Screen size</translation>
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
    <name>CabinetDialogs</name>
    <message>
        <source>箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1</source>
        <translation>The cabinet library file cannot be read or moved aside, so it is left as it is rather than written over: %1</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，本次运行中的箱体库更改不会保存。
%1
请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>The cabinet library file cannot be read; a default cabinet type stands in for your types. The file cannot be moved aside either and is left as it is, so changes to the cabinet library are not saved in this run.
%1
Check the folder's permissions and free space; then close the program, repair the file or put a backup in its place, and start again.</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替。
原文件已保存为：%1
要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>The cabinet library file cannot be read; a default cabinet type stands in for your types.
The original file was kept as: %1
To get your types back, close the program, repair that file or use a backup, rename it to %2 and start again.</translation>
    </message>
    <message>
        <source>箱体库未能保存，此次更改只在本次运行中有效。
%1</source>
        <translation>The cabinet library could not be saved; this change lasts only until the program ends.
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>From .rcfgx file</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>  名称</source>
        <translation>  Name</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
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
        <source>点间距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>The maker must not be empty!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>The maker may only hold digits, letters, underscores and Chinese characters!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>The pixel pitch does not fit the size. Continue?</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>The package does not fit the cabinet's size</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>The cabinet name exists already!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Please choose an .rcfgx file</translation>
    </message>
    <message>
        <source>制造商和名称不能包含“/”、“\”或“..”!</source>
        <translation>The maker and the name must not hold "/", "\" or ".."!</translation>
    </message>
    <message>
        <source>箱体文件复制失败!</source>
        <translation>The cabinet file could not be copied!</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>箱体导出失败，以下箱体文件未能复制到所选目录：
%1</source>
        <translation>Not all cabinets were exported; these cabinet files could not be copied to the chosen folder:
%1</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Manage Cabinets</translation>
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
        <source>导出选中箱体</source>
        <translation>Export selected cabinets</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Export all cabinets</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Add Cabinet</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Several cabinets cannot be edited at once</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Please choose the cabinet to edit</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Edit Cabinet</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Please choose the cabinets to delete</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Not every cabinet can be deleted</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Delete the selected cabinets?</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>The exported cabinets have no configuration file</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>选择目录</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Exceeds the optimal load</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Smart Mode</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Cabinet selection</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Cabinet selection</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Screen size</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Device maximum load</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Wiring</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Screen size</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Device maximum load</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Wiring</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Create Project</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Project name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Folder</translation>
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
        <source>箱体管理</source>
        <translation>Cabinets</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Device selection</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Max width</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Max height</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Auto wiring</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>The name may only hold digits, letters, underscores and Chinese characters!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>The folder must not be empty!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>The folder does not exist!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>工程文件 </source>
        <translation>Project file </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> already exists. Replace it?</translation>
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
        <source>工程</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Cabinet columns</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Cabinet rows</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>参数更新</source>
        <translation>Parameter Update</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>From a local rcfgx file</translation>
    </message>
    <message>
        <source>来自网络</source>
        <translation>From the network</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>The file path must not be empty!</translation>
    </message>
</context>
<context>
    <name>ScreenStructor</name>
    <message>
        <source>箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。</source>
        <translation>The cabinet of %1×%2 is larger than the device's maximum load of %3×%4; no screen was made. Raise the maximum load or choose a smaller cabinet.</translation>
    </message>
    <message>
        <source>箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。</source>
        <translation>A cabinet of %1×%2 has more pixels than one output port carries; no screen was made. Choose a smaller cabinet.</translation>
    </message>
    <message>
        <source>屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。</source>
        <translation>The screen needs %1 devices, and at most %2 can be numbered; no screen was made. Use fewer cabinet columns and rows, or raise the maximum load.</translation>
    </message>
</context>
</TS>
