<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Activar modo de 18 bits</translation>
    </message>
    <message>
        <source>启用ZedadUzar</source>
        <translation>Activar ZedadUzar</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temp. de color</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Temperatura de color propia</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Tabla de temperaturas de color</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Fijar por defecto</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>ColourPanelBase</name>
    <message>
        <source>卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值</source>
        <translation>Las tarjetas no respondieron a esta escritura: el valor no está confirmado; la página muestra lo que tienen las tarjetas una vez leída la tarjeta receptora</translation>
    </message>
</context>
<context>
    <name>ColourTab</name>
    <message>
        <source>色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。</source>
        <translation>El archivo del modelo de temperatura de color %1 contiene valores que no se pueden usar: %2. Las temperaturas de color se calculan con el modelo predeterminado; corrija el archivo y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Corrección desactivada</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Corrección de cromaticidad</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Corrección de brillo</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Enviar EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Fijar fuente de audio</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Fijar tono</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Fijar saturación</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Fijar contraste</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Fijar recorte y escala</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Leer parámetros de la tarjeta emisora</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Leer EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Fijar desplazamiento DVI X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Fijar desplazamiento DVI Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Fijar brillo global</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Fijar brillo del rojo</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Fijar brillo del verde</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Fijar brillo del azul</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Fijar ganancia de corriente</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Fijar gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Leer parámetros de la tarjeta receptora</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Guardar tarjetas emisoras</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Guardar tarjetas receptoras</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Fijar patrón de prueba</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Fijar mapeo</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Fijar modo de 18 bits</translation>
    </message>
    <message>
        <source>设置ZedadUzar</source>
        <translation>Fijar ZedadUzar</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Tipo de corrección</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>¡Tipo de corrección cambiado!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>¡Error al cambiar el tipo de corrección!</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Fijar temperatura de color</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: ¡correcto!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: ¡error!</translation>
    </message>
    <message>
        <source>发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，请降低刷新率或分辨率后重试</source>
        <translation>Enviar EDID: ¡error! El reloj de píxeles de la resolución y la frecuencia elegidas es %1 MHz, por encima de los %2 MHz que admite el EDID; elija una frecuencia o una resolución más baja e inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Brillo R</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Brillo G</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Brillo B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Síncrono</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Ganancia G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Síncrono</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
</context>
</TS>
