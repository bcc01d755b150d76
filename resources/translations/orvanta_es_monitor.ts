<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。</source>
        <translation>No se puede leer el archivo de configuración de monitorización %1; se usa la configuración de monitorización predeterminada y al guardar la configuración de monitorización se sustituirá ese archivo.</translation>
    </message>
    <message>
        <source>监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。</source>
        <translation>No se puede leer el archivo de configuración de monitorización; se usa la configuración de monitorización predeterminada. El archivo original se guardó como %1; repárelo y devuélvale su nombre, y se leerá la próxima vez que se inicie la monitorización.</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Actualizando: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>¡Configuración de monitorización guardada!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>¡Error al guardar la configuración de monitorización!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败：%1</source>
        <translation>Error al guardar la configuración de monitorización: %1</translation>
    </message>
    <message>
        <source>监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>La supervisión está en pausa mientras está abierta una ventana que la detiene: no se lee ninguna tarjeta. Cierre esa ventana y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>La supervisión está en pausa mientras la ventana «%1» está abierta: no se lee ninguna tarjeta. Cierre esa ventana y vuelva a actualizar.</translation>
    </message>
</context>
</TS>
