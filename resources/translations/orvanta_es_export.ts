<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Puerto </translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出目录创建失败！
%1</source>
        <translation>¡No se pudo crear la carpeta de exportación!
%1</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹。</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>设备关系表导出失败：%1</source>
        <translation>Error al exportar la tabla de dispositivos: %1</translation>
    </message>
    <message>
        <source>屏体图导出失败：%1</source>
        <translation>Error al exportar las imágenes de pantalla: %1</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Proporción 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Color del gabinete</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Dispositivo-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Tabla de conexiones y colores de dispositivos</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Tabla de redundancia de dispositivos</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>¡Elija una ruta de guardado!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>El nombre de la empresa es demasiado largo. ¡Introdúzcalo de nuevo!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>El nombre de la empresa está vacío. ¿Continuar?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>El logotipo de la empresa está vacío. ¿Continuar?</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Carpeta </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>导出目录创建失败！</source>
        <translation>¡No se pudo crear la carpeta de exportación!</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Exportando la información de dispositivos y pantalla, espere.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exportado a la carpeta </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Error al exportar la tabla de dispositivos</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Error al exportar las imágenes de pantalla</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Título : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - n.º de tarjeta emisora</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - n.º de salida</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - n.º de tarjeta receptora</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - ángulo de rotación</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - tamaño del gabinete</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Relación de compresión</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Carga de pantalla: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Píxeles cargados realmente: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Ancho cargado en píxeles: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Alto cargado en píxeles: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tensión: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Peso: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: la imagen exportada supera el límite de 5000*5000 y se reducirá. ¿Continuar?</translation>
    </message>
</context>
</TS>
