<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>PortLoadControls</name>
    <message>
        <source>带载正常</source>
        <translation>Load normal</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> output port(s) over their load</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back View</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Editing of the current screen is forbidden; cannot connect lines.</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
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
<context>
    <name>ScreenScene</name>
    <message>
        <source>选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线</source>
        <translation>The selected cabinets belong to no device; to break a line between them, select the line</translation>
    </message>
    <message>
        <source>所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。</source>
        <translation>The selected cabinets have no line and are on no output of a device: there is no connection to delete.</translation>
    </message>
    <message>
        <source>选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线</source>
        <translation>The selected cabinets belong to no device; to reverse a line between them, select that one line</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Canvas 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Forbid Editing</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Show Lines</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Receiving Card Number</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Collapse Panels</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Delete Connection</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Bring to Top</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Send to Bottom</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Update Parameters</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Read Back Parameters</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Cabinet Info</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Add to Group</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>The cabinet sizes differ; cannot replace.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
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
        <source>是否清空当前屏幕?</source>
        <translation>Clear the current screen?</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>No cabinet is selected; nothing to wire.</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Some cabinets exceed the current resolution and are not wired.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Some cabinets exceed the load of the current port and are not wired.</translation>
    </message>
    <message>
        <source>已连线的箱体留在原网口上，要连到当前网口请先断开其连线。</source>
        <translation>Wired cabinets stay on their own port; break their wiring to wire them to the current port.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>No cabinet or line is selected; nothing to disconnect</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>No cabinet or line is selected; nothing to reverse</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Only consecutive cabinets or a single line can be reversed.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>A single cabinet's wiring cannot be reversed.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Too many cabinets selected: alignment works on at most 512 cabinets.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Reading back receiving-card firmware works on one cabinet only.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>This group name already exists, please enter another one!</translation>
    </message>
    <message>
        <source>当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。</source>
        <translation>%1 cabinets added, but a screen holds at most %2 cabinets: the last add of cabinets was undone.</translation>
    </message>
</context>
</TS>
