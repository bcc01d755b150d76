<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Tip: this key cannot be used as a shortcut key.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Tip: this key is already set.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>恢复亮暗线</source>
        <translation>Restore Seam Adjustment</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Seam adjustment file</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Devices in the file</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Online devices</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Tip: the devices in the file differ from those of the current screen; match them before restoring</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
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
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Please choose a valid seam adjustment file.</translation>
    </message>
    <message>
        <source>亮暗线调节文件与当前显示屏不符，无法还原.</source>
        <translation>The seam adjustment file does not fit the current screen and cannot be restored.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Please undo first.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Restoring the seam adjustment, please wait.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Failed to restore the seam adjustment.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Please restore first.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Undoing the seam adjustment restore, please wait.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Failed to undo the seam adjustment restore.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Seam adjustment restored.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Seam adjustment restore undone.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide the tips</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Extended screen mode</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>copy mode</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide the output window</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Pixel details</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>SeamDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Apply this value to the sides of all cabinets?</translation>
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
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>The devices have changed. Please reconnect: click here to reconnect, or close this bar to cancel.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit to view</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>模式选择</source>
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Seam selection (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Seam adjustment</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Clear the selected seam effect</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Clear all seam effects</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Shortcut keys</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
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
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut key</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>The mode selection shortcut cannot be empty!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>The mode selection shortcut is invalid!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>The mode selection shortcut is already in use!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>The seam selection shortcut cannot be empty!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>The seam selection shortcut is already in use!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>The seam selection shortcut is invalid!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>The seam adjustment shortcut cannot be empty!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>The seam adjustment shortcut is invalid!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>The seam adjustment shortcut is already in use!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>The shortcut for clearing the selected seam effect cannot be empty!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>The shortcut for clearing the selected seam effect is invalid!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>The shortcut for clearing the selected seam effect is already in use!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>The shortcut for clearing all seam effects cannot be empty!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>The shortcut for clearing all seam effects is invalid!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>The shortcut for clearing all seam effects is already in use!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Split into Zones</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columns</translation>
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
</TS>
