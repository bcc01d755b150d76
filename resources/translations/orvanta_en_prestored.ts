<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>The service is handling other requests; please try again later.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>There is no screen data; viewing the prestored picture failed!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>There is no screen data; storing the picture failed!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>There is no screen data; saving the parameters failed!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Storing the picture failed! Please try again!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Sending the start-up time failed! Please try again!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Sending the no-signal display mode failed! Please try again!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Saved to the hardware!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Saving to the hardware failed! Please try again!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>The picture was stored!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Sent!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide the hint</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide the screen window</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Prestored picture settings</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function settings</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Start-up picture</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Picture time:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Network cable lost</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>No DVI signal</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Last frame</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Prestored picture</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Full-screen effect</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Per-cabinet effect</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No screen configuration was read from the hardware. Configure the screen or reconnect.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>The picture path must not be empty; please choose a picture!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>The chosen picture cannot be loaded; please choose another!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Storing the prestored picture in the hardware, please wait.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Saving the parameters, please wait.</translation>
    </message>
</context>
</TS>
