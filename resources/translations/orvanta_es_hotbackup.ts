<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Tarjeta emisora principal</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Puerto principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Tarjeta emisora de respaldo</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Puerto de respaldo</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>¡El puerto principal no puede ser el de respaldo!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>¡El puerto principal supera el número de puertos de la tarjeta emisora principal!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>¡El puerto de respaldo supera el número de puertos de la tarjeta emisora de respaldo!</translation>
    </message>
    <message>
        <source>不能为0!</source>
        <translation>¡El valor no puede ser 0!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>¡Una tarjeta emisora con un solo puerto no puede respaldarse!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>¡El puerto de respaldo lleva una pantalla!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Esta redundancia ya existe, ¡introduzca otra!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>¡Una tarjeta emisora de respaldo no puede ser principal!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>¡El puerto principal ya está en la lista!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>¡Una tarjeta emisora principal no puede ser de respaldo!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>¡El puerto de respaldo ya está en la lista!</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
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
        <source>删除所有设备</source>
        <translation>Eliminar todos los dispositivos</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Eliminar todos los datos</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Principal caído</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Respaldo activo</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Esclavo</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Consejo: solo los dispositivos del mismo puerto pueden respaldarse entre sí</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>¡No hay dispositivos en la zona de edición!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>¿Eliminar todos los dispositivos?</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Los dispositivos no tienen respaldo, ¡no hay datos de respaldo!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>¿Borrar todos los datos de respaldo?</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Actualizando el estado de los puertos, espere.</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Respaldo en caliente</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Tarjeta emisora principal</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Puerto principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Tarjeta emisora de respaldo</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Puerto de respaldo</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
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
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Modo simple</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>¡No hay nada seleccionado!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>¿Eliminar los elementos elegidos?</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>¿Borrar los pares de respaldo en caliente de este puerto?</translation>
    </message>
    <message>
        <source>设备序号已超过设备总数！</source>
        <translation>¡El número de dispositivo supera el número de dispositivos!</translation>
    </message>
    <message>
        <source>网口序号已超过网口总数！</source>
        <translation>¡El número de puerto supera el número de puertos!</translation>
    </message>
    <message>
        <source>该设备已经不存在!</source>
        <translation>¡El dispositivo ya no existe!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>¡El puerto principal supera el número de puertos de la tarjeta emisora principal!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>¡El puerto de respaldo supera el número de puertos de la tarjeta emisora de respaldo!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>¡Solo se admiten dígitos!</translation>
    </message>
    <message>
        <source>冗余信息已存在，请重新填写!</source>
        <translation>Esta redundancia ya existe, ¡introduzca otra!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>¡El puerto principal no puede ser el de respaldo!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>¡Una tarjeta emisora con un solo puerto no puede respaldarse!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>¡La tarjeta emisora principal no existe!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>¡El puerto principal ya está en la lista!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>¡Una tarjeta emisora de respaldo no puede ser principal!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>¡La tarjeta emisora de respaldo no existe!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>¡El puerto de respaldo ya está en la lista!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>¡Una tarjeta emisora principal no puede ser de respaldo!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>¡El puerto de respaldo lleva una pantalla!</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Respaldo en el dispositivo</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Respaldo en el dispositivo (2)</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Respaldo entre dispositivos</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Respaldo entre dispositivos (2)</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Intercambiar maestro y esclavo</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Pulse un dispositivo de la lista de la izquierda para añadirlo a la zona de edición de la derecha.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Pulse el botón de respaldo arriba a la derecha de un dispositivo de la zona de edición para respaldar dentro del dispositivo.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Arrastre un icono de puerto a la zona de respaldo del mismo dispositivo para respaldar dentro del dispositivo.</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Arrastre un dispositivo de la zona de edición sobre otro dispositivo del mismo puerto de comunicación para respaldar entre dispositivos.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Arrastre un icono de puerto sobre otro dispositivo del mismo puerto de comunicación para respaldar entre dispositivos.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Pulse el botón de cambio a la derecha de un dispositivo para hacerlo solo maestro o solo esclavo.</translation>
    </message>
</context>
<context>
    <name>HotBackup</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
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
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Estos datos de respaldo no se pueden mostrar en el otro modo. Al cambiar se borrarán. ¿Continuar?</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Tarjeta emisora </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, puerto </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>está configurado como puerto de respaldo</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>¡El dispositivo no existe!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>¡No se enviaron datos!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Enviando y guardando la información de respaldo en el hardware, espere.</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>¡Error al enviar y guardar la información de respaldo en el hardware!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>¡La información de respaldo se envió y guardó en el hardware!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Eliminar dispositivo</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Fijar como maestro</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancelar respaldo</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Fijar como esclavo</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(lleva pantalla)</translation>
    </message>
</context>
<context>
    <name>HotBackupPorts::connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Nombre del puerto: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID del dispositivo: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID del puerto de respaldo: </translation>
    </message>
</context>
</TS>
