<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
</context>
<context>
    <name>PortLoadControls</name>
    <message>
        <source>带载正常</source>
        <translation>Todo normal</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> salida(s) sobrecargada(s)</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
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
        <source>自适应</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>La pantalla actual está bloqueada; no es posible el cableado.</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线</source>
        <translation>Los gabinetes elegidos no pertenecen a ningún dispositivo; para cortar el cableado entre ellos, elija el cableado</translation>
    </message>
    <message>
        <source>所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。</source>
        <translation>Los gabinetes elegidos no tienen cableado ni están en ninguna salida de un dispositivo: no hay ninguna conexión que eliminar.</translation>
    </message>
    <message>
        <source>选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线</source>
        <translation>Los gabinetes elegidos no pertenecen a ningún dispositivo; para invertir el cableado entre ellos, elija un solo tramo de cableado</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Lienzo 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bloquear edición</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Mostrar cableado</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>N.º tarjeta receptora</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Plegar paneles</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar</translation>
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
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Eliminar conexión</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Al frente</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Al fondo</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Actualizar parámetros</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Releer parámetros</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Info del gabinete</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Añadir al grupo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Los tamaños de los gabinetes difieren; no se puede reemplazar.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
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
        <source>是否清空当前屏幕?</source>
        <translation>¿Vaciar la pantalla actual?</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>No hay gabinete elegido; no es posible el cableado.</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Algunos gabinetes superan la resolución actual y no se cablean.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Algunos gabinetes superan la carga del puerto actual y no se cablean.</translation>
    </message>
    <message>
        <source>已连线的箱体留在原网口上，要连到当前网口请先断开其连线。</source>
        <translation>Los gabinetes cableados se quedan en su propio puerto; quite su cableado para conectarlos al puerto actual.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>No hay gabinete ni cableado elegido; nada que desconectar</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>No hay gabinete ni cableado elegido; nada que invertir</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Solo se puede invertir el cableado de gabinetes consecutivos o una sola conexión.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>No se puede invertir el cableado de un solo gabinete.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Demasiados gabinetes elegidos: la alineación admite 512 gabinetes como máximo.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>La relectura del firmware de la tarjeta receptora solo admite un gabinete.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Ese nombre de grupo ya existe, ¡introduzca otro!</translation>
    </message>
    <message>
        <source>当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。</source>
        <translation>%1 gabinetes añadidos, una pantalla admite como máximo %2 gabinetes: se deshizo la última adición de gabinetes.</translation>
    </message>
</context>
</TS>
