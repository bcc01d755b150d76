<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Consejo: esta tecla no sirve de atajo.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Consejo: esta tecla ya está asignada.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>亮暗线调节</source>
        <translation>Corrección de juntas</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Color de visualización</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Tipo de corrección</translation>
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
        <source>主显示</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Pantalla extendida</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Posición de visualización</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Ajustar la zona elegida</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Activar gamma</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Enviar en directo</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>Fijar en zona de usuario</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>Fijar en zona de fábrica</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Cargar zona de fábrica</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Cargar zona de usuario</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Cerrar ajuste</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Borrar todos los efectos de junta</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Borrar el efecto de junta elegido</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Ocultar/mostrar la selección</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Mostrar la ventana de salida</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Marco punteado en la selección</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Modo gabinete</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Modo módulo</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Filas y columnas</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Por fila</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Por columna</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Un lado</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Dos lados</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Sin tratar</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Elegido</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Ajustado y elegido</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Inicializando.</translation>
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
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Consejo: borrando los efectos de junta elegidos, espere.</translation>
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
        <source>初始化失败！</source>
        <translation>¡Error al inicializar!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Existen archivos locales de juntas de las pantallas. ¿Cargarlos?</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Consejo: error al enviar.</translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Consejo: no hay juntas que ajustar.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Consejo: enviando, espere.</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Consejo: pulse de nuevo </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> para borrar los efectos de junta elegidos.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>¿Borrar los efectos de junta elegidos?</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Consejo: error al borrar los efectos de junta elegidos.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> para borrar todos los efectos de junta.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>¿Borrar todos los efectos de junta?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Consejo: error al borrar todos los efectos de junta.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Enviando, espere.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>¿Fijar?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Fijando, espere.</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>¿Fijar en la zona de usuario?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>¿Fijar en la zona de fábrica?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Fijando en la zona de fábrica, espere.</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>¡Error al cargar la zona de fábrica!</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>¡Error al cargar la zona de usuario!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Cerrando el ajuste, espere.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>¡Error al cerrar el ajuste!</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Consejo: ¡error al borrar todos los efectos de junta!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Consejo: ¡error al borrar los efectos de junta elegidos!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>¡Fijado en la zona de usuario!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>¡Fijado!</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Error al fijar.</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>¡Fijado en la zona de fábrica!</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>¡Error al fijar en la zona de fábrica!</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>¡Zona de fábrica cargada!</translation>
    </message>
    <message>
        <source>查看工厂区失败！</source>
        <translation>¡Error al cargar la zona de fábrica!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>¡Zona de usuario cargada!</translation>
    </message>
    <message>
        <source>查看用户区失败！</source>
        <translation>¡Error al cargar la zona de usuario!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>¡Error al cambiar el tipo de corrección!</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Error al guardar: fije primero los parámetros de corrección de juntas.</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>No hay parámetros de corrección de juntas: error al guardar.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Datos de corrección de juntas guardados.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Los datos de ajuste no se han enviado. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Los datos enviados no están fijados. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Los datos fijados no están guardados. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Los datos enviados no están fijados. ¿Fijarlos en la zona de usuario o en la de fábrica?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Zona de usuario</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Zona de fábrica</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Cerrar sin fijar</translation>
    </message>
    <message>
        <source>固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。</source>
        <translation>Error al fijar: las tarjetas receptoras no tienen ajuste de junta. Ajuste primero las juntas y fíjelas cuando se hayan enviado.</translation>
    </message>
    <message>
        <source>发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。</source>
        <translation>Error al enviar: las tarjetas receptoras de los gabinetes %1 no aceptaron los datos (salida %2, desde la tarjeta receptora %3). Rehaga el cableado según las tarjetas.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Archivos de junta</translation>
    </message>
    <message>
        <source>亮暗线调节数据未能写入工作文件：%1</source>
        <translation>Los datos de corrección de juntas no se pudieron escribir en su archivo de trabajo: %1</translation>
    </message>
    <message>
        <source>%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。</source>
        <translation>Los datos de corrección de juntas de %1 se guardaron para otro cableado u otro tamaño de los gabinetes y no coinciden con la pantalla actual: no se cargaron y no se envía nada de ellos. Sus archivos se conservan: vuelva a cablear los gabinetes como antes y abra de nuevo la corrección de juntas para continuarla, o corrija de nuevo con el cableado actual (la nueva corrección reemplaza esos archivos).</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败：%1</source>
        <translation>Los datos de corrección de juntas no se guardaron: %1</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>恢复亮暗线</source>
        <translation>Restaurar corrección de juntas</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Archivo de corrección de juntas</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Dispositivos del archivo</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Consejo: los dispositivos del archivo difieren de los de la pantalla actual; empareje antes de restaurar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Elija un archivo de corrección de juntas válido.</translation>
    </message>
    <message>
        <source>亮暗线调节文件与当前显示屏不符，无法还原.</source>
        <translation>El archivo de corrección de juntas no encaja con la pantalla actual y no se puede restaurar.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Deshaga primero.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Restaurando la corrección de juntas, espere.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Error al restaurar la corrección de juntas.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Restaure primero.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Deshaciendo la restauración de juntas, espere.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Error al deshacer la restauración de juntas.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Corrección de juntas restaurada.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Restauración de juntas deshecha.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Archivos de junta</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar consejos</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Modo de pantalla extendida</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>modo duplicado</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar la ventana de salida</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Detalles de píxeles</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>SeamDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>¿Aplicar este valor a los lados de todos los gabinetes?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Los dispositivos han cambiado. Pulse aquí para reconectar o cierre esta barra.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajustar a la vista</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>模式选择</source>
        <translation>Elección de modo</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Elección de junta (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Ajuste de junta</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Borrar el efecto de junta elegido</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Borrar todos los efectos de junta</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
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
        <source>命令</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>¡El atajo de elección de modo no puede estar vacío!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>¡El atajo de elección de modo no es válido!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>¡El atajo de elección de modo ya está en uso!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>¡El atajo de elección de junta no puede estar vacío!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>¡El atajo de elección de junta ya está en uso!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>¡El atajo de elección de junta no es válido!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>¡El atajo de ajuste de junta no puede estar vacío!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>¡El atajo de ajuste de junta no es válido!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>¡El atajo de ajuste de junta ya está en uso!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>¡El atajo para borrar el efecto de junta elegido no puede estar vacío!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>¡El atajo para borrar el efecto de junta elegido no es válido!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>¡El atajo para borrar el efecto de junta elegido ya está en uso!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>¡El atajo para borrar todos los efectos de junta no puede estar vacío!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>¡El atajo para borrar todos los efectos de junta no es válido!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>¡El atajo para borrar todos los efectos de junta ya está en uso!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Dividir en zonas</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>屏显颜色</source>
        <translation>Color de visualización</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
</context>
</TS>
