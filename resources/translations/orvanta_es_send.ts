<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ScreenSendArea</name>
    <message>
        <source>同轴口:</source>
        <translation> Puerto coaxial: </translation>
    </message>
    <message>
        <source>网口:</source>
        <translation> Puerto: </translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Tarjeta emisora: </translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> supera la capacidad de carga. ¿Continuar?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>No hay dispositivos en línea; ¡no se puede enviar!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>¡Las tarjetas receptoras de un mismo puerto de un dispositivo no pueden estar en pantallas distintas!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>¡No hay datos que enviar!</translation>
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
        <source>是否发送接收卡配置文件？</source>
        <translation>¿Enviar los archivos de configuración de las tarjetas receptoras?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Enviando la información de pantalla, espere.</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>¡Información de pantalla enviada correctamente!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>¡Error al enviar la información de pantalla!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>No hay dispositivos en línea; ¡no se puede guardar en el hardware!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Guardando la información del hardware, espere...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>¡Guardado en el hardware correctamente!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>¡Error al guardar en el hardware!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Las tarjetas receptoras de un mismo puerto de un dispositivo no pueden estar en pantallas distintas; ¡error en el envío en directo!</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>¿Cargar en el editor los datos de pantalla guardados en el hardware?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>¿Guardar primero los datos del editor en un archivo?</translation>
    </message>
    <message>
        <source>设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。</source>
        <translation>No se leyeron datos de pantalla de los dispositivos; el editor queda como está. Los dispositivos guardan una pantalla una vez enviada.</translation>
    </message>
</context>
</TS>
