<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Tip: this key cannot be a shortcut.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Tip: this key is already set.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>亮暗线调节</source>
        <translation>Seam adjustment</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Display colour</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Correction type</translation>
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
        <source>主显示</source>
        <translation>Main display</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Extended display</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Display position</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Adjust the selected area</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Enable gamma</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Send in real time</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>Fix to user area</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>Fix to factory area</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Load factory area</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Load user area</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Close adjustment</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Clear all seam effects</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Clear the selected seam effect</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Hide/show the selection area</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Show the output window</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Show numbers</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Dashed frame on the selection</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Cabinet mode</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Panel mode</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Rows and columns</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Row select</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Column select</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>One-side selection</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Two-side selection</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Step size</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Untreated</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Adjusted</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Adjusted and selected</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialising.</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Tip: erasing the selected seam effects, please wait.</translation>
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
        <source>初始化失败！</source>
        <translation>Initialisation failed!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Local seam data files of the screens exist. Load them?</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Tip: sending failed.</translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Tip: no seam to adjust.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Tip: sending, please wait.</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Tip: press </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> again to erase the selected seam effects.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Erase the selected seam effects?</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Tip: erasing the selected seam effects failed.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> again to erase all seam effects.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Erase all seam effects?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Tip: erasing all seam effects failed.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Sending, please wait.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Fix?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Fixing, please wait.</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Fix into the user area?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Fix into the factory area?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Fixing to the factory area, please wait.</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Loading the factory area failed!</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Loading the user area failed!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Closing the adjustment, please wait.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Closing the adjustment failed!</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Tip: erasing all seam effects failed!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Tip: erasing the selected seam effects failed!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Fixed to the user area!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Fixed!</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Fixing failed.</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Fixed to the factory area!</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Fixing to the factory area failed!</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>The factory area was loaded!</translation>
    </message>
    <message>
        <source>查看工厂区失败！</source>
        <translation>Loading the factory area failed!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>The user area was loaded!</translation>
    </message>
    <message>
        <source>查看用户区失败！</source>
        <translation>Loading the user area failed!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Switching the correction type failed!</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Saving failed: fix the seam adjustment parameters first.</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>No seam adjustment parameters: saving failed.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>The seam adjustment data was saved.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>The adjustment data is not sent. Close anyway?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>The sent data is not fixed. Close anyway?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>The fixed data is not saved. Close anyway?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>The sent data is not fixed. Fix it into the user area or the factory area?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>User area</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Factory area</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Close without fixing</translation>
    </message>
    <message>
        <source>固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。</source>
        <translation>Fixing failed: the receiving cards hold no seam adjustment. Adjust the seams first and fix once they were sent.</translation>
    </message>
    <message>
        <source>发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。</source>
        <translation>Sending failed: the receiving cards of cabinets %1 did not take the data (output port %2, from receiving card %3 on). Wire the screen as the cards are.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Seam files</translation>
    </message>
    <message>
        <source>亮暗线调节数据未能写入工作文件：%1</source>
        <translation>The seam adjustment data could not be written to its working file: %1</translation>
    </message>
    <message>
        <source>%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。</source>
        <translation>The seam adjustment data of %1 was saved for another wiring or size of the cabinets and does not match the screen now: it was not loaded and nothing of it is sent. Its files are kept: wire the cabinets as before and open the seam adjustment again to go on with it, or adjust again on the present wiring (the new adjustment replaces those files).</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败：%1</source>
        <translation>The seam adjustment data was not saved: %1</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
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
    <message>
        <source>亮暗线文件</source>
        <translation>Seam files</translation>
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
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>屏显颜色</source>
        <translation>Display colour</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
</context>
</TS>
