<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出目录创建失败！
%1</source>
        <translation>The export folder could not be created!
%1</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹。</source>
        <translation>%1 is a file, not a folder.</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>设备关系表导出失败：%1</source>
        <translation>Export of the device table failed: %1</translation>
    </message>
    <message>
        <source>屏体图导出失败：%1</source>
        <translation>Export of the screen pictures failed: %1</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Save path</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Recommended ratio 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Enable watermark</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Cabinet colour</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Device name-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Device connection and colour table</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Device redundancy relation table</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Please choose a save path!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>The company name is too long. Please enter it again!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>The company name is empty. Continue?</translation>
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
        <source>公司logo为空，是否继续？</source>
        <translation>The company logo is empty. Continue?</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Folder </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> already exists. Replace it?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>导出目录创建失败！</source>
        <translation>The export folder could not be created!</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Exporting the device and screen information, please wait.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exported to the folder </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Export of the device relation table failed</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Export of the screen pictures failed</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Title : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - sending card index</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - output port index</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - receiving card index</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - rotation angle</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - cabinet size</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Compression ratio</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Screen load: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Pixels actually loaded: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Loaded pixel width: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Loaded pixel height: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltage: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Weight: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: the exported picture exceeds the size limit of 5000*5000 and will be reduced. Continue?</translation>
    </message>
</context>
</TS>
