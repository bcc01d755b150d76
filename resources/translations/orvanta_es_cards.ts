<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>BeaconRotation</name>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Cambiando el ángulo de la tarjeta receptora, espere.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Ángulo de la tarjeta receptora cambiado</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Error al cambiar el ángulo de la tarjeta receptora</translation>
    </message>
</context>
<context>
    <name>CabinetParamUpdate</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>No se pueden actualizar juntos gabinetes de tipos distintos</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parámetros actualizados</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parámetros actualizados.</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>¡Error al actualizar los parámetros!</translation>
    </message>
    <message>
        <source>以下通信口的接收卡未能保存参数：%1</source>
        <translation>Las tarjetas receptoras de estos puertos de comunicación no guardaron sus parámetros: %1</translation>
    </message>
</context>
<context>
    <name>CardChainWiring</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <source>屏体信息发送失败!</source>
        <translation>¡Error al enviar la información de pantalla!</translation>
    </message>
</context>
<context>
    <name>ColourCabinetChain</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>¡Error al enviar los parámetros sin conexión!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>¡Información de pantalla enviada!</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>¿Enviar los archivos de configuración de las tarjetas receptoras?</translation>
    </message>
</context>
<context>
    <name>FactoryResetWorkflow</name>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Tras restablecer los valores de fábrica, hay que volver a configurar las pantallas y la redundancia.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>¿Devolver </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> a los valores de fábrica?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>No hay dispositivos en línea o no se eligió ninguno.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>El dispositivo vuelve a los valores de fábrica, espere.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>¡Valores de fábrica restablecidos!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>¡Error al restablecer los valores de fábrica!</translation>
    </message>
</context>
<context>
    <name>ReceivingCardFiles</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Archivo no válido, ¡elija un archivo rcfgx!</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Error al actualizar los parámetros</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>¡Error al actualizar los parámetros!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Actualizando los parámetros de las tarjetas receptoras, espere.</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Leyendo los parámetros de las tarjetas receptoras, espere.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parámetros leídos</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Error al leer los parámetros</translation>
    </message>
    <message>
        <source>读取参数失败：%1</source>
        <translation>Error al leer los parámetros: %1</translation>
    </message>
    <message>
        <source>临时文件夹无法创建</source>
        <translation>no se puede crear la carpeta temporal</translation>
    </message>
</context>
</TS>
