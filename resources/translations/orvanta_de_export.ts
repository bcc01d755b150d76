<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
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
        <translation>Der Exportordner konnte nicht angelegt werden!
%1</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹。</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>设备关系表导出失败：%1</source>
        <translation>Export der Gerätetabelle fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>屏体图导出失败：%1</source>
        <translation>Export der Bildschirmbilder fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Empfohlenes Verhältnis 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Gehäusefarbe</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Gerätename-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Geräteanschluss- und Farbtabelle</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Tabelle der Geräteredundanz</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Bitte einen Speicherpfad wählen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Der Firmenname ist zu lang. Bitte neu eingeben!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Der Firmenname ist leer. Fortfahren?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>Das Firmenlogo ist leer. Fortfahren?</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Ordner </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>导出目录创建失败！</source>
        <translation>Der Exportordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Geräte- und Bildschirminformationen werden exportiert, bitte warten.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exportiert in den Ordner </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Export der Gerätetabelle fehlgeschlagen</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Export der Bildschirmbilder fehlgeschlagen</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Datum : </translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - Nr. der Sendekarte</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - Nr. des Ausgangs</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - Nr. der Empfangskarte</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - Drehwinkel</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - Gehäusegröße</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Kompressionsverhältnis</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Bildschirmlast: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Tatsächlich geladene Pixel: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Geladene Pixelbreite: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Geladene Pixelhöhe: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Spannung: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Gewicht: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: das exportierte Bild überschreitet die Grenze von 5000*5000 und wird verkleinert. Fortfahren?</translation>
    </message>
</context>
</TS>
