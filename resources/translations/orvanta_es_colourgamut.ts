<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Guardar gama</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Nombre de la gama</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>¡El nombre de la gama no puede estar vacío!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Ya existe una gama con ese nombre, ¡elija otro!</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Ajustes de gama</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Desactivar la corrección de gama</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Activar la corrección de gama</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Dibujar el lugar de Planck y las temp. de color</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Gama original</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Gama objetivo</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Temp. de color</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Guardar en tarjetas</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualizando, espere.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>¡Error al leer la información de reproducción del color!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Aún no se ha fijado la información de reproducción del color, ¡fíjela!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>¡Se pueden añadir 10 gamas como máximo!</translation>
    </message>
    <message>
        <source>保存色域信息失败！</source>
        <translation>¡Error al guardar la gama!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>La gama objetivo sale de la gama original, ¡arrastre la gama objetivo en el diagrama para ajustarla!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>¡Error al fijar!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>¡Corrección de gama fijada!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>¡Error en la corrección de gama!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>No hay dispositivos en línea, ¡no se puede guardar en las tarjetas!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Guardando en las tarjetas, espere.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>¡Error al guardar en las tarjetas!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>¡Corrección de gama guardada en las tarjetas!</translation>
    </message>
    <message>
        <source>专家配置文件</source>
        <translation>Archivo de configuración experto</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>¡El archivo no existe!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Cargar reemplaza todos los parámetros actuales. ¿Continuar?</translation>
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
        <source>导入配置文件失败！</source>
        <translation>¡Error al importar el archivo de configuración!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>¡Archivo de configuración importado!</translation>
    </message>
    <message>
        <source>正在发送，请稍候。</source>
        <translation>Enviando, espere.</translation>
    </message>
    <message>
        <source>导出配置文件失败：%1</source>
        <translation>Error al exportar el archivo de configuración: %1</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>色域设置</source>
        <translation>Ajustes de gama</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>No</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>La gama objetivo sale de la gama original, ¡arrastre la gama objetivo en el diagrama para ajustarla!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>¡Error al fijar!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>¡Corrección de gama fijada!</translation>
    </message>
</context>
</TS>
