<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ApplyTr</name>
    <message>
        <source>设置颜色</source>
        <translation>Set colour</translation>
    </message>
    <message>
        <source>设置通讯参数</source>
        <translation>Set communication parameters</translation>
    </message>
    <message>
        <source>切换主通道源</source>
        <translation>Switch main-channel source</translation>
    </message>
    <message>
        <source>切换副通道源</source>
        <translation>Switch sub-channel source</translation>
    </message>
    <message>
        <source>设置显示模式</source>
        <translation>Set display mode</translation>
    </message>
    <message>
        <source>加载模板</source>
        <translation>Load template</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>设置监控阈值</source>
        <translation>Set monitoring thresholds</translation>
    </message>
    <message>
        <source>设置Fn1按键指向的功能</source>
        <translation>Set the function of the Fn1 key</translation>
    </message>
    <message>
        <source>设置备份源</source>
        <translation>Set backup source</translation>
    </message>
    <message>
        <source>设置ADC校准</source>
        <translation>Set ADC calibration</translation>
    </message>
    <message>
        <source>设置VGA自动调整</source>
        <translation>Set VGA auto adjust</translation>
    </message>
    <message>
        <source>设置去隔行</source>
        <translation>Set de-interlace</translation>
    </message>
    <message>
        <source>设置智能灰阶</source>
        <translation>Set smart grey scale</translation>
    </message>
    <message>
        <source>设置3D降噪</source>
        <translation>Set 3D noise reduction</translation>
    </message>
    <message>
        <source>设置3D模式</source>
        <translation>Set 3D mode</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>3D setting</translation>
    </message>
    <message>
        <source>设置特效切换</source>
        <translation>Set switch effect</translation>
    </message>
    <message>
        <source>硬件锁屏</source>
        <translation>Hardware screen lock</translation>
    </message>
    <message>
        <source>设置零帧延迟</source>
        <translation>Set zero frame delay</translation>
    </message>
    <message>
        <source>设置拼接参数</source>
        <translation>Set splice parameters</translation>
    </message>
    <message>
        <source>设置主画面参数</source>
        <translation>Set main picture parameters</translation>
    </message>
    <message>
        <source>设置主画面参数到其它</source>
        <translation>Set main picture parameters to the others</translation>
    </message>
    <message>
        <source>设置副画面参数</source>
        <translation>Set sub picture parameters</translation>
    </message>
    <message>
        <source>设置排布方式</source>
        <translation>Set arrangement</translation>
    </message>
    <message>
        <source>设置位深</source>
        <translation>Set bit depth</translation>
    </message>
    <message>
        <source>设置视频源的类型</source>
        <translation>Set video source type</translation>
    </message>
    <message>
        <source>设置EDID</source>
        <translation>Set EDID</translation>
    </message>
    <message>
        <source>切换EDID</source>
        <translation>Switch EDID</translation>
    </message>
    <message>
        <source>调节音量</source>
        <translation>Adjust volume</translation>
    </message>
    <message>
        <source>启用或者禁用音频</source>
        <translation>Enable or disable audio</translation>
    </message>
    <message>
        <source>设置音频模式</source>
        <translation>Set audio mode</translation>
    </message>
    <message>
        <source>同步视频源</source>
        <translation>Synchronise video source</translation>
    </message>
    <message>
        <source>设置PIP布局</source>
        <translation>Set PIP layout</translation>
    </message>
    <message>
        <source>设置3D</source>
        <translation>Set 3D</translation>
    </message>
    <message>
        <source>设置自测试画面</source>
        <translation>Set self-test pattern</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Refresh device</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>参数固化</source>
        <translation>Solidify parameters</translation>
    </message>
    <message>
        <source>主副画面交换</source>
        <translation>Swap main and sub picture</translation>
    </message>
    <message>
        <source>设置播放操作</source>
        <translation>Set play operation</translation>
    </message>
    <message>
        <source>设置开关声音操作</source>
        <translation>Set sound on/off</translation>
    </message>
    <message>
        <source>设置U盘播放音量大小</source>
        <translation>Set USB-disk playback volume</translation>
    </message>
    <message>
        <source>设置循环方式</source>
        <translation>Set loop mode</translation>
    </message>
    <message>
        <source>设置U盘接口选择</source>
        <translation>Set USB-disk interface</translation>
    </message>
    <message>
        <source>设备重命名</source>
        <translation>Rename device</translation>
    </message>
    <message>
        <source>设置镜像翻转</source>
        <translation>Set mirror flip</translation>
    </message>
    <message>
        <source>设置一键备份</source>
        <translation>One-key backup</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Restore system configuration</translation>
    </message>
    <message>
        <source>回读所有参数失败</source>
        <translation>Failed to read back all parameters</translation>
    </message>
    <message>
        <source>回读副画面参数失败</source>
        <translation>Failed to read back the sub picture parameters</translation>
    </message>
    <message>
        <source>回读主画面参数失败</source>
        <translation>Failed to read back the main picture parameters</translation>
    </message>
</context>
<context>
    <name>Tovel::AdapterSettingThread</name>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>timed out</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseBackupWidget</name>
    <message>
        <source>正在准备备份数据</source>
        <translation>Preparing the backup data</translation>
    </message>
    <message>
        <source>请求数据中</source>
        <translation>Requesting data</translation>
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
        <source>备份失败!</source>
        <translation>Backup failed!</translation>
    </message>
    <message>
        <source>开始备份数据</source>
        <translation>Backing up data</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup succeeded</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Backup file</translation>
    </message>
    <message>
        <source>备份文件保存失败</source>
        <translation>The backup file could not be saved</translation>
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
    <name>Tovel::BrowseDeviceTreeWidget</name>
    <message>
        <source>选中设备</source>
        <translation>Device selected</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceWidget</name>
    <message>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>New device found</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFirmwareWidget</name>
    <message>
        <source>请先选择程序包路径！</source>
        <translation>Choose the program package folder first!</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>The device parameters are abnormal; please reconnect the device!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>The upgrade package does not match the device; please choose the correct program package path!</translation>
    </message>
    <message>
        <source>固件程序升级</source>
        <translation>Firmware program upgrade</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version number</translation>
    </message>
    <message>
        <source>程序路径</source>
        <translation>Program path</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFnKeysWidget</name>
    <message>
        <source>Fn键配置</source>
        <translation>Fn key configuration</translation>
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
        <source>将Fn键配置为:</source>
        <translation>Configure the Fn key as:</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>开启双画面</source>
        <translation>Dual picture on</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message>
        <source>主画面</source>
        <translation>Main picture</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Second picture</translation>
    </message>
    <message>
        <source>画面控制</source>
        <translation>Display control</translation>
    </message>
    <message>
        <source>画面黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>画面冻结</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Test screen</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>前USB</source>
        <translation>Front USB</translation>
    </message>
    <message>
        <source>后USB</source>
        <translation>Rear USB</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>独立发送已开启！</source>
        <translation>Independent sending is on!</translation>
    </message>
    <message>
        <source>副画面已开启</source>
        <translation>Second picture on</translation>
    </message>
    <message>
        <source>副画面已关闭</source>
        <translation>Second picture off</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Repeat one</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Repeat list</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>选择要删除的模板数据</source>
        <translation>Choose the template to delete</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSaveDialog</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存到模板</source>
        <translation>Save to template</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>是否加载模板？</source>
        <translation>Load the template?</translation>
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
        <source>模板参数不正确！</source>
        <translation>Wrong template parameters!</translation>
    </message>
    <message>
        <source>是否覆盖模板？</source>
        <translation>Overwrite the template?</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseMirrorFlipWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Mirror and flip</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>零帧延迟已开启！</source>
        <translation>Zero frame delay is already on!</translation>
    </message>
    <message>
        <source>全部网口</source>
        <translation>All ports</translation>
    </message>
    <message>
        <source>自定义网口</source>
        <translation>Custom ports</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyAudioWidget</name>
    <message>
        <source>跟随模式</source>
        <translation>Follow mode</translation>
    </message>
    <message>
        <source>固定模式</source>
        <translation>Fixed mode</translation>
    </message>
    <message>
        <source>启用音频输出</source>
        <translation>Enable audio output</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>USB源音频输出</source>
        <translation>USB source audio output</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyColortWidget</name>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyInputWidget</name>
    <message>
        <source>源类型</source>
        <translation>Source type</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Arrangement settings</translation>
    </message>
    <message>
        <source>输入源位数</source>
        <translation>Input bit depth</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>源配置</source>
        <translation>Source configuration</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Current source</translation>
    </message>
    <message>
        <source>当前分辨率</source>
        <translation>Current resolution</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyOutputWidget</name>
    <message>
        <source>拼接带载</source>
        <translation>Splice load area</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Second picture</translation>
    </message>
    <message>
        <source>视频源同步</source>
        <translation>Video source sync</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Vertical offset</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyPriviewWidget</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>协议版本</source>
        <translation>Protocol version</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertySystemWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Mirror flip</translation>
    </message>
    <message>
        <source>镜像与翻转在工具栏的“%1”中设置。</source>
        <translation>Mirror and flip are set with &quot;%1&quot; on the tool bar.</translation>
    </message>
    <message>
        <source>该型号在此页没有可设置的参数。</source>
        <translation>This model has nothing to set on this page.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>瞬切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fade in and out</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Pop up</translation>
    </message>
    <message>
        <source>中心收缩</source>
        <translation>Shrink to centre</translation>
    </message>
    <message>
        <source>中心放大</source>
        <translation>Grow from centre</translation>
    </message>
    <message>
        <source>左上收缩</source>
        <translation>Shrink to upper left</translation>
    </message>
    <message>
        <source>左上放大</source>
        <translation>Grow from upper left</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>较高</source>
        <translation>Higher</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>镜像翻转已开启！</source>
        <translation>Mirror flip is already on!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>通道切换特效</source>
        <translation>Channel switch effect</translation>
    </message>
    <message>
        <source>启用3D</source>
        <translation>Enable 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>3D settings</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Left eye first</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Right eye first</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Top and bottom</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>续帧</source>
        <translation>Frame sequential</translation>
    </message>
    <message>
        <source>液晶锁定</source>
        <translation>LCD lock</translation>
    </message>
    <message>
        <source>智能灰阶</source>
        <translation>Smart greyscale</translation>
    </message>
    <message>
        <source>去隔行</source>
        <translation>De-interlace</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Zero frame delay</translation>
    </message>
    <message>
        <source>3D降噪</source>
        <translation>3D noise reduction</translation>
    </message>
    <message>
        <source>VGA自动调整</source>
        <translation>VGA auto adjustment</translation>
    </message>
    <message>
        <source>ADC校准</source>
        <translation>ADC calibration</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyWidget</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseRestoreWidget</name>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>还原接收卡配置</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>还原发送卡配置</source>
        <translation>Sending card</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Backup file</translation>
    </message>
    <message>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Restoring returns the whole system to the state saved in the backup file</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>文件过大，不是备份文件，请选择正确的备份文件！</source>
        <translation>The file is too large to be a backup file; please choose a correct backup file!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseSourceWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>该源已备份！</source>
        <translation>This source is already used as a backup!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>输入源备份</source>
        <translation>Input source backup</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>热备使能</source>
        <translation>Hot backup enabled</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Input source</translation>
    </message>
    <message>
        <source>备份源</source>
        <translation>Backup source</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseTestWidget</name>
    <message>
        <source>纯色</source>
        <translation>Pure colour</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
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
        <source>竖条</source>
        <translation>Vertical bars</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Horizontal bars</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>水平红色渐变</source>
        <translation>Horizontal red gradient</translation>
    </message>
    <message>
        <source>水平绿色渐变</source>
        <translation>Horizontal green gradient</translation>
    </message>
    <message>
        <source>水平蓝色渐变</source>
        <translation>Horizontal blue gradient</translation>
    </message>
    <message>
        <source>水平白色渐变</source>
        <translation>Horizontal white gradient</translation>
    </message>
    <message>
        <source>垂直红色渐变</source>
        <translation>Vertical red gradient</translation>
    </message>
    <message>
        <source>垂直绿色渐变</source>
        <translation>Vertical green gradient</translation>
    </message>
    <message>
        <source>垂直蓝色渐变</source>
        <translation>Vertical blue gradient</translation>
    </message>
    <message>
        <source>垂直白色渐变</source>
        <translation>Vertical white gradient</translation>
    </message>
    <message>
        <source>白色横线</source>
        <translation>White horizontal lines</translation>
    </message>
    <message>
        <source>白色竖线</source>
        <translation>White vertical lines</translation>
    </message>
    <message>
        <source>白色左斜</source>
        <translation>White left diagonals</translation>
    </message>
    <message>
        <source>白色右斜</source>
        <translation>White right diagonals</translation>
    </message>
    <message>
        <source>横竖线交叉</source>
        <translation>Crossed horizontal and vertical lines</translation>
    </message>
    <message>
        <source>左斜右斜交叉</source>
        <translation>Crossed diagonals</translation>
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
        <source>斜扫</source>
        <translation>Oblique scan</translation>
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
        <source>预存画面显示</source>
        <translation>Show the stored picture</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Self test</translation>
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
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>测试类型</source>
        <translation>Test type</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Test picture</translation>
    </message>
    <message>
        <source>自测参数</source>
        <translation>Self-test parameters</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseThresholdWidget</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温度的最小值不能为空！</source>
        <translation>The minimum temperature cannot be empty!</translation>
    </message>
    <message>
        <source>温度的最大值不能为空！</source>
        <translation>The maximum temperature cannot be empty!</translation>
    </message>
    <message>
        <source>电压的最小值不能为空！</source>
        <translation>The minimum voltage cannot be empty!</translation>
    </message>
    <message>
        <source>电压的最大值不能为空！</source>
        <translation>The maximum voltage cannot be empty!</translation>
    </message>
    <message>
        <source>温度的最小值不能超过最大值！</source>
        <translation>The minimum temperature cannot exceed the maximum!</translation>
    </message>
    <message>
        <source>电压的最小值不能超过最大值！</source>
        <translation>The minimum voltage cannot exceed the maximum!</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Monitoring thresholds</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正常工作的温度范围</source>
        <translation>Normal operating temperature range</translation>
    </message>
    <message>
        <source>正常工作的电压范围</source>
        <translation>Normal operating voltage range</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipBtnWidget</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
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
        <source>主副交换</source>
        <translation>Swap main and second picture</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Horizontal layout</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Vertical layout</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>左上分布</source>
        <translation>Top-left layout</translation>
    </message>
    <message>
        <source>左下分布</source>
        <translation>Bottom-left layout</translation>
    </message>
    <message>
        <source>右上分布</source>
        <translation>Top-right layout</translation>
    </message>
    <message>
        <source>右下分布</source>
        <translation>Bottom-right layout</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipWidget</name>
    <message>
        <source>主屏幕</source>
        <translation>Main screen</translation>
    </message>
    <message>
        <source>副屏幕</source>
        <translation>Second screen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>屏体小于128*64，不支持</source>
        <translation>Screen smaller than 128*64, not supported: </translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPreviewWidget</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 个光纤口输出</source>
        <translation>%1 fibre outputs</translation>
    </message>
    <message>
        <source>%1 个网口输出</source>
        <translation>%1 Ethernet outputs</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入：%1</source>
        <translation>inputs: %1</translation>
    </message>
    <message>
        <source>%1（型号 0x%2）</source>
        <translation>%1 (model 0x%2)</translation>
    </message>
    <message>
        <source>QS17 HD</source>
        <translation>QS17 HD</translation>
    </message>
    <message>
        <source>QS17的设备介绍</source>
        <translation>About the QS17 HD</translation>
    </message>
    <message>
        <source>JX72</source>
        <translation>JX72</translation>
    </message>
    <message>
        <source>JX72的设备介绍</source>
        <translation>About the JX72</translation>
    </message>
    <message>
        <source>JX72A</source>
        <translation>JX72A</translation>
    </message>
    <message>
        <source>JX72A的设备介绍</source>
        <translation>About the JX72A</translation>
    </message>
    <message>
        <source>QS15</source>
        <translation>QS15</translation>
    </message>
    <message>
        <source>QS15的设备介绍</source>
        <translation>About the QS15</translation>
    </message>
    <message>
        <source>QS11</source>
        <translation>QS11</translation>
    </message>
    <message>
        <source>QS11的设备介绍</source>
        <translation>About the QS11</translation>
    </message>
    <message>
        <source>QS12</source>
        <translation>QS12</translation>
    </message>
    <message>
        <source>QS12的设备介绍</source>
        <translation>About the QS12</translation>
    </message>
    <message>
        <source>QS13/18</source>
        <translation>QS13/18</translation>
    </message>
    <message>
        <source>QS13/18的设备介绍</source>
        <translation>About the QS13/18</translation>
    </message>
    <message>
        <source>Kivomax HD</source>
        <translation>Kivomax HD</translation>
    </message>
    <message>
        <source>Kivomax HD的设备介绍</source>
        <translation>About the Kivomax HD</translation>
    </message>
    <message>
        <source>PL51</source>
        <translation>PL51</translation>
    </message>
    <message>
        <source>PL51的设备介绍</source>
        <translation>About the PL51</translation>
    </message>
    <message>
        <source>PL52</source>
        <translation>PL52</translation>
    </message>
    <message>
        <source>PL52的设备介绍</source>
        <translation>About the PL52</translation>
    </message>
    <message>
        <source>PL53</source>
        <translation>PL53</translation>
    </message>
    <message>
        <source>PL53的设备介绍</source>
        <translation>About the PL53</translation>
    </message>
    <message>
        <source>TR61</source>
        <translation>TR61</translation>
    </message>
    <message>
        <source>TR61的设备介绍</source>
        <translation>About the TR61</translation>
    </message>
    <message>
        <source>TR62</source>
        <translation>TR62</translation>
    </message>
    <message>
        <source>TR62的设备介绍</source>
        <translation>About the TR62</translation>
    </message>
    <message>
        <source>TR62A</source>
        <translation>TR62A</translation>
    </message>
    <message>
        <source>TR62A的设备介绍</source>
        <translation>About the TR62A</translation>
    </message>
    <message>
        <source>TR61E</source>
        <translation>TR61E</translation>
    </message>
    <message>
        <source>TR61E的设备介绍</source>
        <translation>About the TR61E</translation>
    </message>
    <message>
        <source>TR62E</source>
        <translation>TR62E</translation>
    </message>
    <message>
        <source>TR62E的设备介绍</source>
        <translation>About the TR62E</translation>
    </message>
    <message>
        <source>JX71E</source>
        <translation>JX71E</translation>
    </message>
    <message>
        <source>JX71E的设备介绍</source>
        <translation>About the JX71E</translation>
    </message>
    <message>
        <source>JX72E</source>
        <translation>JX72E</translation>
    </message>
    <message>
        <source>JX72E的设备介绍</source>
        <translation>About the JX72E</translation>
    </message>
    <message>
        <source>QS13 X</source>
        <translation>QS13 X</translation>
    </message>
    <message>
        <source>QS13 X的设备介绍</source>
        <translation>About the QS13 X</translation>
    </message>
    <message>
        <source>QS13 W</source>
        <translation>QS13 W</translation>
    </message>
    <message>
        <source>QS13 W的设备介绍</source>
        <translation>About the QS13 W</translation>
    </message>
    <message>
        <source>QS14</source>
        <translation>QS14</translation>
    </message>
    <message>
        <source>QS14的设备介绍</source>
        <translation>About the QS14</translation>
    </message>
    <message>
        <source>QS16</source>
        <translation>QS16</translation>
    </message>
    <message>
        <source>QS16的设备介绍</source>
        <translation>About the QS16</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewWidget</name>
    <message>
        <source>概览</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>Tovel::ConfigurationSettingDialog</name>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Arrangement settings</translation>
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
        <source>排布方式</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>拼接宽度</source>
        <translation>Splice width</translation>
    </message>
    <message>
        <source>拼接高度</source>
        <translation>Splice height</translation>
    </message>
</context>
<context>
    <name>Tovel::CustomWidget</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
</context>
<context>
    <name>Tovel::DescriptionHint</name>
    <message>
        <source>型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。</source>
        <translation>The description &quot;%3&quot; of model %1 (0x%2) has no program list (ProgramProperty), so the controller with program version %4 cannot be read. Put a description of this model with a program list (.xml) into the folder %5 and refresh the devices.</translation>
    </message>
    <message>
        <source>型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。</source>
        <translation>Model %1 (0x%2) runs program version %3, below %4, the lowest version its descriptions cover. Upgrade the controller's program to V%4 or later.</translation>
    </message>
    <message>
        <source>没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。</source>
        <translation>No device description fits model %1 (0x%2) with program version %3. Put the description file (.xml) of this model into the folder %4 and refresh the devices.</translation>
    </message>
</context>
<context>
    <name>Tovel::DrawerItemTovel</name>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>Tovel::EdidTiming</name>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Horizontal blanking</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Vertical blanking</translation>
    </message>
    <message>
        <source>水平前肩</source>
        <translation>Horizontal front porch</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Horizontal sync</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Vertical front porch</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <source>EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试</source>
        <translation>The EDID timing's %1 is %2, beyond the range 0 to %3 that can be written; change it to a value in this range and try again</translation>
    </message>
    <message>
        <source>EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，请减小分辨率、刷新率或消隐后重试</source>
        <translation>The EDID timing's pixel clock is %1 MHz, beyond the range 0 to %2 MHz that can be written; lower the resolution, refresh rate or blanking and try again</translation>
    </message>
</context>
<context>
    <name>Tovel::InputMoreWidget</name>
    <message>
        <source>水平前肩</source>
        <translation>Horizontal front porch</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Horizontal blanking</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Horizontal sync</translation>
    </message>
    <message>
        <source>水平同步极性</source>
        <translation>Horizontal sync polarity</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Vertical front porch</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Vertical blanking</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Vertical sync</translation>
    </message>
    <message>
        <source>垂直同步极性</source>
        <translation>Vertical sync polarity</translation>
    </message>
</context>
<context>
    <name>Tovel::MainBrowseWidget</name>
    <message>
        <source>该型号的设备描述文件没有程序列表。</source>
        <translation>The description of this model has no program list.</translation>
    </message>
    <message>
        <source>没有该型号的设备描述文件。</source>
        <translation>There is no description of this model.</translation>
    </message>
    <message>
        <source>同一端口各设备的程序版本不一致，请把它们升级到同一版本。</source>
        <translation>The controllers of this port run different program versions; upgrade them to one version. </translation>
    </message>
    <message>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>The program version does not match, please upgrade to </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>或以上版本。</source>
        <translation> or later. </translation>
    </message>
</context>
<context>
    <name>Tovel::MainStatusBar</name>
    <message>
        <source>设备未就绪</source>
        <translation>Device not ready</translation>
    </message>
</context>
<context>
    <name>Tovel::MainToolBar</name>
    <message>
        <source>重连设备</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>返回出厂</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>设备固化</source>
        <translation>Solidify</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Self test</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Mirror flip</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Tovel::IDeviceDataAdapter</name>
    <message>
        <source>没有连接控制器</source>
        <translation>No controller is connected</translation>
    </message>
    <message>
        <source>没有当前设备</source>
        <translation>No device is selected</translation>
    </message>
    <message>
        <source>当前设备未勾选</source>
        <translation>The current device is not ticked</translation>
    </message>
</context>
<context>
    <name>Tovel::MainWindow</name>
    <message>
        <source>tovel</source>
        <translation>tovel</translation>
    </message>
    <message>
        <source>正在刷新设备，请稍候。</source>
        <translation>Refreshing devices, please wait.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>确定返回出厂设置吗？</source>
        <translation>Return to the factory settings?</translation>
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
        <source>是否确认备份</source>
        <translation>Back up the system configuration of </translation>
    </message>
    <message>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>In progress: </translation>
    </message>
    <message>
        <source>，请稍候。</source>
        <translation>, please wait.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Parameters are being solidified to the hardware, please wait.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Upgrading device:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <source>当前更新进度：</source>
        <translation>current progress:</translation>
    </message>
    <message>
        <source>当前设备：</source>
        <translation>current device: </translation>
    </message>
    <message>
        <source>没有可保存的设备</source>
        <translation>No device to save</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>A parameter in the configuration file is outside the range the device accepts (%1); nothing was written to the device. Set this device's parameters again in offline mode, save them and try again</translation>
    </message>
    <message>
        <source>配置文件中的设备编号%1超出范围，未向设备写入参数；请在离线模式下重新添加该设备并保存参数后再试</source>
        <translation>The device number %1 in the configuration file is out of range; no parameters were written to the device. Add the device again in offline mode, save its parameters and try again</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Failed to save the file</translation>
    </message>
    <message>
        <source>文件保存失败：%1</source>
        <translation>Failed to save the file: %1</translation>
    </message>
    <message>
        <source>正在%1，请稍候。</source>
        <translation>%1: in progress, please wait.</translation>
    </message>
    <message>
        <source>%1，请稍候。</source>
        <translation>%1, please wait.</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>，当前更新进度：</source>
        <translation>, current progress:</translation>
    </message>
    <message>
        <source>正在%1-失败</source>
        <translation>%1 (in progress): failed</translation>
    </message>
    <message>
        <source>%1-失败</source>
        <translation>%1: failed</translation>
    </message>
    <message>
        <source>正在%1</source>
        <translation>%1: in progress</translation>
    </message>
    <message>
        <source>%1-成功</source>
        <translation>%1: succeeded</translation>
    </message>
    <message>
        <source>当前设备：%1</source>
        <translation>current device: %1</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorAllPort</name>
    <message>
        <source>不翻转</source>
        <translation>No flip</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Left-right flip</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Up-down flip</translation>
    </message>
    <message>
        <source>镜像翻转设置</source>
        <translation>Mirror flip setting</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorCustomPort</name>
    <message>
        <source>不翻转</source>
        <translation>No flip</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Left-right flip</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Up-down flip</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutCustomWidget</name>
    <message>
        <source>截取</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Output position</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutMainScreenWidget</name>
    <message>
        <source>禁用缩放</source>
        <translation>Disable scaling</translation>
    </message>
    <message>
        <source>自定义缩放</source>
        <translation>Custom scaling</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Automatic full-screen scaling</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Output position</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>应用至所有源</source>
        <translation>Apply to all sources</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Main picture</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutSecondScreenWidget</name>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>截取</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Tovel::PreinstallWidget</name>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
</context>
<context>
    <name>Tovel::PropertyPriviewProtocolVersion</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>Tovel::RestoreDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在还原系统配置，请稍候</source>
        <translation>Restoring the system configuration, please wait</translation>
    </message>
    <message>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Restoring the receiving card configuration, please wait</translation>
    </message>
    <message>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Restoring the sending card configuration, please wait</translation>
    </message>
    <message>
        <source>还原失败！</source>
        <translation>Restore failed!</translation>
    </message>
    <message>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>The hardware is writing the sending card data, please wait.</translation>
    </message>
    <message>
        <source>还原完成</source>
        <translation>Restore completed</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardAccessorEDID</name>
    <message>
        <source>不支持</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Cannot get the right source type while reading EDID</translation>
    </message>
    <message>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Invalid parameters while reading EDID: the number of sources is unknown</translation>
    </message>
    <message>
        <source>读取位深时数据解析错误</source>
        <translation>Parse error while reading the bit depth</translation>
    </message>
    <message>
        <source>设置当前要操作的源失败</source>
        <translation>Failed to choose the source to work on</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Failed to read EDID</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Data parse error</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Invalid device parameters</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardforTovelAccessor</name>
    <message>
        <source>服务退出</source>
        <translation>The server has quit</translation>
    </message>
    <message>
        <source>不支持</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Invalid device parameters</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Invalid upgrade package</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Failed to read EDID</translation>
    </message>
    <message>
        <source>接收卡不存在</source>
        <translation>The receiving card does not exist</translation>
    </message>
    <message>
        <source>硬件备份过程出错</source>
        <translation>The hardware backup failed</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>备份数据为空</source>
        <translation>The backup data is empty</translation>
    </message>
    <message>
        <source>无法创建备份文件</source>
        <translation>Cannot create the backup file</translation>
    </message>
    <message>
        <source>发送卡校验值错误</source>
        <translation>Sending card checksum error</translation>
    </message>
    <message>
        <source>接收卡校验值错误</source>
        <translation>Receiving card checksum error</translation>
    </message>
    <message>
        <source>文件校验出错</source>
        <translation>File check failed</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>网口个数错误</source>
        <translation>Wrong number of Ethernet ports</translation>
    </message>
    <message>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Failed to parse the master/slave state of ports 1-4!</translation>
    </message>
    <message>
        <source>1-4网口主从状态获取错误！</source>
        <translation>Failed to get the master/slave state of ports 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Failed to parse the link state of ports 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态获取错误！</source>
        <translation>Failed to get the link state of ports 1-4!</translation>
    </message>
    <message>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Failed to parse the master/slave state of ports 5-8!</translation>
    </message>
    <message>
        <source>5-8网口主从状态获取错误！</source>
        <translation>Failed to get the master/slave state of ports 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Failed to parse the link state of ports 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态获取错误！</source>
        <translation>Failed to get the link state of ports 5-8!</translation>
    </message>
    <message>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Failed to parse the master/slave state of ports 9-16!</translation>
    </message>
    <message>
        <source>9-16网口主从状态获取错误！</source>
        <translation>Failed to get the master/slave state of ports 9-16!</translation>
    </message>
    <message>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Failed to parse the link state of ports 9-16!</translation>
    </message>
    <message>
        <source>9-16网口状态获取错误！</source>
        <translation>Failed to get the state of ports 9-16!</translation>
    </message>
    <message>
        <source>1-4网口冗余解析错误！</source>
        <translation>Failed to parse the redundancy of ports 1-4!</translation>
    </message>
    <message>
        <source>1-4网口冗余获取错误！</source>
        <translation>Failed to get the redundancy of ports 1-4!</translation>
    </message>
    <message>
        <source>5-8网口冗余解析错误！</source>
        <translation>Failed to parse the redundancy of ports 5-8!</translation>
    </message>
    <message>
        <source>5-8网口冗余获取错误！</source>
        <translation>Failed to get the redundancy of ports 5-8!</translation>
    </message>
    <message>
        <source>9-16网口冗余解析错误！</source>
        <translation>Failed to parse the redundancy of ports 9-16!</translation>
    </message>
    <message>
        <source>9-16网口冗余获取错误！</source>
        <translation>Failed to get the redundancy of ports 9-16!</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>程序版本不匹配</source>
        <translation>The program version does not match</translation>
    </message>
    <message>
        <source>协议版本解析失败</source>
        <translation>Failed to parse the protocol version</translation>
    </message>
    <message>
        <source>协议版本读取错误</source>
        <translation>Failed to read the protocol version</translation>
    </message>
    <message>
        <source>程序列表为空</source>
        <translation>The program list is empty</translation>
    </message>
    <message>
        <source>解析程序版本和备注失败</source>
        <translation>Failed to parse the program version and remarks</translation>
    </message>
    <message>
        <source>读取程序版本和备注失败</source>
        <translation>Failed to read the program version and remarks</translation>
    </message>
    <message>
        <source>解析色彩参数失败</source>
        <translation>Failed to parse the colour parameters</translation>
    </message>
    <message>
        <source>读取色彩参数失败</source>
        <translation>Failed to read the colour parameters</translation>
    </message>
    <message>
        <source>当前DVI解析错误！</source>
        <translation>Failed to parse the current DVI!</translation>
    </message>
    <message>
        <source>当前DVI获取失败！</source>
        <translation>Failed to get the current DVI!</translation>
    </message>
    <message>
        <source>解析TR设备参数失败</source>
        <translation>Failed to parse the TR device parameters</translation>
    </message>
    <message>
        <source>读取TR设备参数失败</source>
        <translation>Failed to read the TR device parameters</translation>
    </message>
    <message>
        <source>音频模式解析错误！</source>
        <translation>Failed to parse the audio mode!</translation>
    </message>
    <message>
        <source>音频模式获取错误！</source>
        <translation>Failed to get the audio mode!</translation>
    </message>
    <message>
        <source>获取热备解析错误！</source>
        <translation>Failed to parse the hot backup!</translation>
    </message>
    <message>
        <source>获取热备获取错误！</source>
        <translation>Failed to get the hot backup!</translation>
    </message>
    <message>
        <source>3D参数解析错误！</source>
        <translation>Failed to parse the 3D parameters!</translation>
    </message>
    <message>
        <source>3D模式获取错误！</source>
        <translation>Failed to get the 3D mode!</translation>
    </message>
    <message>
        <source>3D状态解析错误！</source>
        <translation>Failed to parse the 3D state!</translation>
    </message>
    <message>
        <source>读取3D状态错误！</source>
        <translation>Failed to read the 3D state!</translation>
    </message>
    <message>
        <source>设备重命名读取错误</source>
        <translation>Failed to read the device name</translation>
    </message>
    <message>
        <source>设备名称过长</source>
        <translation>The device name is too long</translation>
    </message>
    <message>
        <source>设置拼接所有参数失败</source>
        <translation>Failed to set all splice parameters</translation>
    </message>
    <message>
        <source>自测试参数无效</source>
        <translation>Invalid self-test parameters</translation>
    </message>
    <message>
        <source>不支持的显示模式</source>
        <translation>Unsupported display mode</translation>
    </message>
    <message>
        <source>副画面参数无效！</source>
        <translation>Invalid sub picture parameters!</translation>
    </message>
    <message>
        <source>设置副画面窗体区域失败</source>
        <translation>Failed to set the sub picture window</translation>
    </message>
    <message>
        <source>设置副画面截取区域失败！</source>
        <translation>Failed to set the sub picture crop area!</translation>
    </message>
    <message>
        <source>设置副画面截取开关失败！</source>
        <translation>Failed to switch the sub picture crop!</translation>
    </message>
    <message>
        <source>设置副画面功能开关失败！</source>
        <translation>Failed to switch the sub picture!</translation>
    </message>
    <message>
        <source>设置画面透明度失败！</source>
        <translation>Failed to set the picture transparency!</translation>
    </message>
    <message>
        <source>设置屏幕截取区域失败！</source>
        <translation>Failed to set the screen crop area!</translation>
    </message>
    <message>
        <source>设置窗体区域失败</source>
        <translation>Failed to set the window area</translation>
    </message>
    <message>
        <source>设置缩放模式失败!</source>
        <translation>Failed to set the scaling mode!</translation>
    </message>
    <message>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>This device cannot switch audio on or off</translation>
    </message>
    <message>
        <source>设置温度阈值失败</source>
        <translation>Failed to set the temperature thresholds</translation>
    </message>
    <message>
        <source>设置电压阈值失败</source>
        <translation>Failed to set the voltage thresholds</translation>
    </message>
    <message>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Failed to set mirror/flip of ports 1-3</translation>
    </message>
    <message>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Failed to set mirror/flip of ports 4-6</translation>
    </message>
    <message>
        <source>解析加载模板状态失败</source>
        <translation>Failed to parse the template load state</translation>
    </message>
    <message>
        <source>读取加载模板状态失败</source>
        <translation>Failed to read the template load state</translation>
    </message>
    <message>
        <source>非TR设备不支持副源操作</source>
        <translation>Only TR devices have a sub source</translation>
    </message>
    <message>
        <source>不支持的设备类型</source>
        <translation>Unsupported device type</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>A parameter in the configuration file is outside the range the device accepts (%1); nothing was written to the device. Set this device's parameters again in offline mode, save them and try again</translation>
    </message>
    <message>
        <source>当前输入源无法设置EDID</source>
        <translation>EDID cannot be set for this input</translation>
    </message>
</context>
<context>
    <name>Tovel::SpliceShowWidget</name>
    <message>
        <source>不等分</source>
        <translation>Unequal division</translation>
    </message>
    <message>
        <source>等分</source>
        <translation>Equal division</translation>
    </message>
    <message>
        <source>水平总点数</source>
        <translation>Total horizontal pixels</translation>
    </message>
    <message>
        <source>垂直总点数</source>
        <translation>Total vertical pixels</translation>
    </message>
    <message>
        <source>拼接行数</source>
        <translation>Splice rows</translation>
    </message>
    <message>
        <source>拼接列数</source>
        <translation>Splice columns</translation>
    </message>
    <message>
        <source>带载区域位置</source>
        <translation>Load area position</translation>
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
        <source>水平起始</source>
        <translation>Horizontal start</translation>
    </message>
    <message>
        <source>垂直起始</source>
        <translation>Vertical start</translation>
    </message>
    <message>
        <source>当前设备带载区域参数</source>
        <translation>Load area of this device</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelMainWindow</name>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Tovel::addDeviceDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>Number</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nothing selected!</translation>
    </message>
</context>
<context>
    <name>Tovel::helpAbout</name>
    <message>
        <source>Tovel</source>
        <translation>Tovel</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>All rights reserved.</translation>
    </message>
</context>
<context>
    <name>loadProgramAcc</name>
    <message>
        <source>当前更新进度：</source>
        <translation>current progress:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Upgrading device:</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Invalid upgrade package</translation>
    </message>
    <message>
        <source>升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据</source>
        <translation>Invalid upgrade package: the file name "%1" leads out of the package folder; nothing was sent</translation>
    </message>
    <message>
        <source>升级包无效：程序包文件夹中缺少文件%1，未发送任何数据</source>
        <translation>Invalid upgrade package: the package folder lacks the file %1; nothing was sent</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据</source>
        <translation>Invalid upgrade package: the file %1 is no protected program file, or it is damaged; nothing was sent</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不含程序数据，未发送任何数据</source>
        <translation>Invalid upgrade package: the file %1 holds no program data; nothing was sent</translation>
    </message>
    <message>
        <source>升级包无效：文件%1无法读取，未发送任何数据</source>
        <translation>Invalid upgrade package: the file %1 cannot be read; nothing was sent</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelStart</name>
    <message>
        <source>日志文件 %1 无法写入：
%2
程序照常运行，只是本次不记录日志。</source>
        <translation>The log file %1 cannot be written:
%2
The program works as usual, without a log this time.</translation>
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
