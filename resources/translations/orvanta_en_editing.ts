<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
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
    <message>
        <source>在线状态</source>
        <translation>Online state</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Cabinet receiving card number</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Connect automatically</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Snapping mode</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Snap to cabinet edges</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Snap to grid</translation>
    </message>
</context>
<context>
    <name>CabinetPalette</name>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>The current screen is locked for editing; cabinets cannot be added.</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows: </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns: </translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size: </translation>
    </message>
</context>
<context>
    <name>PropertyBinding</name>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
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
        <source>是否要删除</source>
        <translation>Delete </translation>
    </message>
    <message>
        <source>项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。</source>
        <translation>The last screen cannot be closed: a project keeps at least one. To empty it, choose &quot;Clear&quot; in the canvas's cabinet menu.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
</TS>
