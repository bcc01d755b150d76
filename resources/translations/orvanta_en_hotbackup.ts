<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Main sending card</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Main port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup sending card</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup port</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>The main port cannot be the same as the backup port!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>The main port exceeds the port count of the main sending card!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>The backup port exceeds the port count of the backup sending card!</translation>
    </message>
    <message>
        <source>不能为0!</source>
        <translation>The value cannot be 0!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>A sending card with one port cannot be backed up!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>The backup port carries a screen!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>This backup pair already exists, please enter another!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>A backup sending card cannot be a main sending card!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>The main port is already in the list!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>A main sending card cannot be a backup sending card!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>The backup port is already in the list!</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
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
        <source>关闭</source>
        <translation>Close</translation>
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
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Delete all devices</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Delete all data</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Advanced mode</translation>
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
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Main port down</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Backup port on</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Master device</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Slave device</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Tip: only devices of the same port can back each other up</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>There is no device in the editing area!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Delete all devices?</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>The devices are not backed up, there is no backup data!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Clear all backup data?</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Refreshing the port states, please wait.</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Main sending card</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Main port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup sending card</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup port</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-click to edit</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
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
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Simple mode</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nothing is selected!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Delete the selected items?</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Clear the hot-backup pairs of this port?</translation>
    </message>
    <message>
        <source>设备序号已超过设备总数！</source>
        <translation>The device number exceeds the device count!</translation>
    </message>
    <message>
        <source>网口序号已超过网口总数！</source>
        <translation>The port number exceeds the port count!</translation>
    </message>
    <message>
        <source>该设备已经不存在!</source>
        <translation>The device no longer exists!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>The main port exceeds the port count of the main sending card!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>The backup port exceeds the port count of the backup sending card!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Only digits may be entered!</translation>
    </message>
    <message>
        <source>冗余信息已存在，请重新填写!</source>
        <translation>This backup pair already exists, please enter another!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>The main port cannot be the same as the backup port!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>A sending card with one port cannot be backed up!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>The main sending card does not exist!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>The main port is already in the list!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>A backup sending card cannot be a main sending card!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>The backup sending card does not exist!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>The backup port is already in the list!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>A main sending card cannot be a backup sending card!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>The backup port carries a screen!</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Backup within a device</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Backup within a device (2)</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Backup between devices</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Backup between devices (2)</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Switch master and slave</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Click a device in the device list on the left to add it to the editing area on the right.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Click the backup button at the upper right of a device in the editing area to back up within the device.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Drag a port icon onto the backup area of the same device to back up within the device.</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Drag a device in the editing area onto another device of the same communication port to back up between devices.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Drag a port icon onto another device of the same communication port to back up between devices.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Click the switch button at the right of a device to make it master only or slave only.</translation>
    </message>
</context>
<context>
    <name>HotBackup</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>This backup data cannot be shown in the other mode. If you switch, the data will be cleared. Continue?</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sending card </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, Ethernet port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>is configured as a backup port</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>The device does not exist!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>No data sent!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved successfully!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Sending the backup information to the hardware and saving it, please wait.</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Failed to send the backup information to the hardware and save it!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>The backup information was sent to the hardware and saved!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Delete device</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Set as master</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Set as slave</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(carries a screen)</translation>
    </message>
</context>
<context>
    <name>HotBackupPorts::connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Port Name: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Device ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>BackUp PortID: </translation>
    </message>
</context>
</TS>
