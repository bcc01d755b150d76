<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ApplyTr</name>
    <message>
        <source>设置颜色</source>
        <translation>Fijar color</translation>
    </message>
    <message>
        <source>设置通讯参数</source>
        <translation>Fijar parámetros de comunicación</translation>
    </message>
    <message>
        <source>切换主通道源</source>
        <translation>Cambiar fuente del canal principal</translation>
    </message>
    <message>
        <source>切换副通道源</source>
        <translation>Cambiar fuente del canal secundario</translation>
    </message>
    <message>
        <source>设置显示模式</source>
        <translation>Fijar modo de visualización</translation>
    </message>
    <message>
        <source>加载模板</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>设置监控阈值</source>
        <translation>Fijar umbrales de monitorización</translation>
    </message>
    <message>
        <source>设置Fn1按键指向的功能</source>
        <translation>Fijar la función de la tecla Fn1</translation>
    </message>
    <message>
        <source>设置备份源</source>
        <translation>Fijar fuente de respaldo</translation>
    </message>
    <message>
        <source>设置ADC校准</source>
        <translation>Fijar calibración ADC</translation>
    </message>
    <message>
        <source>设置VGA自动调整</source>
        <translation>Fijar ajuste automático VGA</translation>
    </message>
    <message>
        <source>设置去隔行</source>
        <translation>Fijar desentrelazado</translation>
    </message>
    <message>
        <source>设置智能灰阶</source>
        <translation>Fijar escala de grises inteligente</translation>
    </message>
    <message>
        <source>设置3D降噪</source>
        <translation>Fijar reducción de ruido 3D</translation>
    </message>
    <message>
        <source>设置3D模式</source>
        <translation>Fijar modo 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Ajuste 3D</translation>
    </message>
    <message>
        <source>设置特效切换</source>
        <translation>Fijar efecto de transición</translation>
    </message>
    <message>
        <source>硬件锁屏</source>
        <translation>Bloqueo de pantalla por hardware</translation>
    </message>
    <message>
        <source>设置零帧延迟</source>
        <translation>Fijar retardo de fotograma cero</translation>
    </message>
    <message>
        <source>设置拼接参数</source>
        <translation>Fijar parámetros de empalme</translation>
    </message>
    <message>
        <source>设置主画面参数</source>
        <translation>Fijar parámetros de la imagen principal</translation>
    </message>
    <message>
        <source>设置主画面参数到其它</source>
        <translation>Copiar parámetros de la imagen principal a las demás</translation>
    </message>
    <message>
        <source>设置副画面参数</source>
        <translation>Fijar parámetros de la imagen secundaria</translation>
    </message>
    <message>
        <source>设置排布方式</source>
        <translation>Fijar disposición</translation>
    </message>
    <message>
        <source>设置位深</source>
        <translation>Fijar profundidad de bits</translation>
    </message>
    <message>
        <source>设置视频源的类型</source>
        <translation>Fijar tipo de fuente de vídeo</translation>
    </message>
    <message>
        <source>设置EDID</source>
        <translation>Fijar EDID</translation>
    </message>
    <message>
        <source>切换EDID</source>
        <translation>Cambiar EDID</translation>
    </message>
    <message>
        <source>调节音量</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>启用或者禁用音频</source>
        <translation>Activar o desactivar el audio</translation>
    </message>
    <message>
        <source>设置音频模式</source>
        <translation>Fijar modo de audio</translation>
    </message>
    <message>
        <source>同步视频源</source>
        <translation>Sincronizar fuente de vídeo</translation>
    </message>
    <message>
        <source>设置PIP布局</source>
        <translation>Fijar disposición PIP</translation>
    </message>
    <message>
        <source>设置3D</source>
        <translation>Fijar 3D</translation>
    </message>
    <message>
        <source>设置自测试画面</source>
        <translation>Fijar patrón de prueba de autotest</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualizar dispositivo</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>参数固化</source>
        <translation>Fijar parámetros</translation>
    </message>
    <message>
        <source>主副画面交换</source>
        <translation>Intercambiar imagen principal y secundaria</translation>
    </message>
    <message>
        <source>设置播放操作</source>
        <translation>Controlar la reproducción</translation>
    </message>
    <message>
        <source>设置开关声音操作</source>
        <translation>Sonido sí/no</translation>
    </message>
    <message>
        <source>设置U盘播放音量大小</source>
        <translation>Volumen de reproducción USB</translation>
    </message>
    <message>
        <source>设置循环方式</source>
        <translation>Fijar modo de repetición</translation>
    </message>
    <message>
        <source>设置U盘接口选择</source>
        <translation>Elegir puerto USB</translation>
    </message>
    <message>
        <source>设备重命名</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>设置镜像翻转</source>
        <translation>Fijar espejo/volteo</translation>
    </message>
    <message>
        <source>设置一键备份</source>
        <translation>Respaldo con una tecla</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Restaurar configuración del sistema</translation>
    </message>
    <message>
        <source>回读所有参数失败</source>
        <translation>Error al releer todos los parámetros</translation>
    </message>
    <message>
        <source>回读副画面参数失败</source>
        <translation>Error al releer los parámetros de la imagen secundaria</translation>
    </message>
    <message>
        <source>回读主画面参数失败</source>
        <translation>Error al releer los parámetros de la imagen principal</translation>
    </message>
</context>
<context>
    <name>Tovel::AdapterSettingThread</name>
    <message>
        <source>设备未连接</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>tiempo agotado</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseBackupWidget</name>
    <message>
        <source>正在准备备份数据</source>
        <translation>Preparando los datos de respaldo</translation>
    </message>
    <message>
        <source>请求数据中</source>
        <translation>Solicitando datos</translation>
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
        <source>备份失败!</source>
        <translation>¡Error en el respaldo!</translation>
    </message>
    <message>
        <source>开始备份数据</source>
        <translation>Respaldando datos</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Respaldo correcto</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>备份文件保存失败</source>
        <translation>No se pudo guardar el archivo de respaldo</translation>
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
    <name>Tovel::BrowseDeviceTreeWidget</name>
    <message>
        <source>选中设备</source>
        <translation>Dispositivo elegido</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceWidget</name>
    <message>
        <source>设备</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Nuevo dispositivo encontrado</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFirmwareWidget</name>
    <message>
        <source>请先选择程序包路径！</source>
        <translation>¡Elija primero la carpeta del paquete de programa!</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>Los parámetros del dispositivo son anómalos; ¡reconecte el dispositivo!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>El paquete de actualización no encaja con el dispositivo; ¡elija la ruta correcta del paquete!</translation>
    </message>
    <message>
        <source>固件程序升级</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>程序路径</source>
        <translation>Ruta</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFnKeysWidget</name>
    <message>
        <source>Fn键配置</source>
        <translation>Configuración de la tecla Fn</translation>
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
        <source>将Fn键配置为:</source>
        <translation>Asignar a la tecla Fn:</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>开启双画面</source>
        <translation>Doble imagen</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message>
        <source>主画面</source>
        <translation>Imagen principal</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Imagen secundaria</translation>
    </message>
    <message>
        <source>画面控制</source>
        <translation>Control de imagen</translation>
    </message>
    <message>
        <source>画面黑屏</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>画面冻结</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Visualización normal</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>前USB</source>
        <translation>USB delantero</translation>
    </message>
    <message>
        <source>后USB</source>
        <translation>USB trasero</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>独立发送已开启！</source>
        <translation>¡El envío independiente está activado!</translation>
    </message>
    <message>
        <source>副画面已开启</source>
        <translation>Imagen secundaria activada</translation>
    </message>
    <message>
        <source>副画面已关闭</source>
        <translation>Imagen secundaria desactivada</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Repetir una</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Repetir lista</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message>
        <source>屏幕</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Pto.</translation>
    </message>
    <message>
        <source>光纤口</source>
        <translation>Fibra</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>选择要删除的模板数据</source>
        <translation>Elija la plantilla a eliminar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSaveDialog</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存到模板</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message>
        <source>模板</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateWidget</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>是否加载模板？</source>
        <translation>¿Cargar la plantilla?</translation>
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
        <source>模板参数不正确！</source>
        <translation>¡Parámetros de plantilla erróneos!</translation>
    </message>
    <message>
        <source>是否覆盖模板？</source>
        <translation>¿Sobrescribir la plantilla?</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Plantilla</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseMirrorFlipWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Espejo y volteo</translation>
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
        <source>零帧延迟已开启！</source>
        <translation>¡El retardo de fotograma cero ya está activado!</translation>
    </message>
    <message>
        <source>全部网口</source>
        <translation>Todos los puertos</translation>
    </message>
    <message>
        <source>自定义网口</source>
        <translation>Puertos elegidos</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyAudioWidget</name>
    <message>
        <source>跟随模式</source>
        <translation>Modo seguimiento</translation>
    </message>
    <message>
        <source>固定模式</source>
        <translation>Modo fijo</translation>
    </message>
    <message>
        <source>启用音频输出</source>
        <translation>Activar salida de audio</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>USB源音频输出</source>
        <translation>Salida de audio de la fuente USB</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyColortWidget</name>
    <message>
        <source>色调</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyInputWidget</name>
    <message>
        <source>源类型</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>输入源位数</source>
        <translation>Profundidad de entrada</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>源配置</source>
        <translation>Configuración de fuente</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Fuente actual</translation>
    </message>
    <message>
        <source>当前分辨率</source>
        <translation>Resolución actual</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyOutputWidget</name>
    <message>
        <source>拼接带载</source>
        <translation>Zona de empalme</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Imagen secundaria</translation>
    </message>
    <message>
        <source>视频源同步</source>
        <translation>Sincronía vídeo</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Desplazamiento de imagen</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Desplazamiento vertical</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyPriviewWidget</name>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>协议版本</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Versión prog.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertySystemWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Espejo y volteo</translation>
    </message>
    <message>
        <source>镜像与翻转在工具栏的“%1”中设置。</source>
        <translation>El espejo y el volteo se ajustan con «%1» en la barra de herramientas.</translation>
    </message>
    <message>
        <source>该型号在此页没有可设置的参数。</source>
        <translation>Este modelo no tiene nada que ajustar en esta página.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>瞬切</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Emergente</translation>
    </message>
    <message>
        <source>中心收缩</source>
        <translation>Encoger al centro</translation>
    </message>
    <message>
        <source>中心放大</source>
        <translation>Crecer desde el centro</translation>
    </message>
    <message>
        <source>左上收缩</source>
        <translation>Encoger arriba a la izquierda</translation>
    </message>
    <message>
        <source>左上放大</source>
        <translation>Crecer desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>较高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>镜像翻转已开启！</source>
        <translation>¡El espejo ya está activado!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>通道切换特效</source>
        <translation>Efecto de cambio de canal</translation>
    </message>
    <message>
        <source>启用3D</source>
        <translation>Activar 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Ajustes 3D</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Ojo izquierdo primero</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Ojo derecho primero</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Arriba y abajo</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>续帧</source>
        <translation>Secuencial</translation>
    </message>
    <message>
        <source>液晶锁定</source>
        <translation>Bloqueo LCD</translation>
    </message>
    <message>
        <source>智能灰阶</source>
        <translation>Escala de grises inteligente</translation>
    </message>
    <message>
        <source>去隔行</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Retardo de fotograma cero</translation>
    </message>
    <message>
        <source>3D降噪</source>
        <translation>Reducción de ruido 3D</translation>
    </message>
    <message>
        <source>VGA自动调整</source>
        <translation>Ajuste automático VGA</translation>
    </message>
    <message>
        <source>ADC校准</source>
        <translation>Calibración ADC</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyWidget</name>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseRestoreWidget</name>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>还原接收卡配置</source>
        <translation>Tarjeta receptora</translation>
    </message>
    <message>
        <source>还原发送卡配置</source>
        <translation>Tarjeta emisora</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Restaurar devuelve todo el sistema al estado guardado en el archivo de respaldo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件过大，不是备份文件，请选择正确的备份文件！</source>
        <translation>El archivo es demasiado grande para ser un archivo de respaldo; ¡elija un archivo de respaldo correcto!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseSourceWidget</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>该源已备份！</source>
        <translation>¡Esta fuente ya sirve de respaldo!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>输入源备份</source>
        <translation>Respaldo de fuente de entrada</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>热备使能</source>
        <translation>Respaldo en caliente activado</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Fuente de entrada</translation>
    </message>
    <message>
        <source>备份源</source>
        <translation>Fuente de respaldo</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseTestWidget</name>
    <message>
        <source>纯色</source>
        <translation>Color puro</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Situar</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>Barras verticales</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Tablero de ajedrez</translation>
    </message>
    <message>
        <source>水平红色渐变</source>
        <translation>Degradado rojo horizontal</translation>
    </message>
    <message>
        <source>水平绿色渐变</source>
        <translation>Degradado verde horizontal</translation>
    </message>
    <message>
        <source>水平蓝色渐变</source>
        <translation>Degradado azul horizontal</translation>
    </message>
    <message>
        <source>水平白色渐变</source>
        <translation>Degradado blanco horizontal</translation>
    </message>
    <message>
        <source>垂直红色渐变</source>
        <translation>Degradado rojo vertical</translation>
    </message>
    <message>
        <source>垂直绿色渐变</source>
        <translation>Degradado verde vertical</translation>
    </message>
    <message>
        <source>垂直蓝色渐变</source>
        <translation>Degradado azul vertical</translation>
    </message>
    <message>
        <source>垂直白色渐变</source>
        <translation>Degradado blanco vertical</translation>
    </message>
    <message>
        <source>白色横线</source>
        <translation>Líneas horizontales blancas</translation>
    </message>
    <message>
        <source>白色竖线</source>
        <translation>Líneas verticales blancas</translation>
    </message>
    <message>
        <source>白色左斜</source>
        <translation>Diagonales blancas a la izquierda</translation>
    </message>
    <message>
        <source>白色右斜</source>
        <translation>Diagonales blancas a la derecha</translation>
    </message>
    <message>
        <source>横竖线交叉</source>
        <translation>Líneas horizontales y verticales cruzadas</translation>
    </message>
    <message>
        <source>左斜右斜交叉</source>
        <translation>Diagonales cruzadas</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>斜扫</source>
        <translation>Barrido oblicuo</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveles de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Envejecimiento</translation>
    </message>
    <message>
        <source>预存画面显示</source>
        <translation>Mostrar la imagen guardada</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Autotest</translation>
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
        <source>正常显示</source>
        <translation>Visualización normal</translation>
    </message>
    <message>
        <source>测试类型</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>自测参数</source>
        <translation>Parámetros de autotest</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Veloc.</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseThresholdWidget</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>温度的最小值不能为空！</source>
        <translation>¡La temperatura mínima no puede estar vacía!</translation>
    </message>
    <message>
        <source>温度的最大值不能为空！</source>
        <translation>¡La temperatura máxima no puede estar vacía!</translation>
    </message>
    <message>
        <source>电压的最小值不能为空！</source>
        <translation>¡La tensión mínima no puede estar vacía!</translation>
    </message>
    <message>
        <source>电压的最大值不能为空！</source>
        <translation>¡La tensión máxima no puede estar vacía!</translation>
    </message>
    <message>
        <source>温度的最小值不能超过最大值！</source>
        <translation>¡La temperatura mínima no puede superar la máxima!</translation>
    </message>
    <message>
        <source>电压的最小值不能超过最大值！</source>
        <translation>¡La tensión mínima no puede superar la máxima!</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Umbrales de monitorización</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正常工作的温度范围</source>
        <translation>Rango de temperatura en servicio</translation>
    </message>
    <message>
        <source>正常工作的电压范围</source>
        <translation>Rango de tensión en servicio</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipBtnWidget</name>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>恢复</source>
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
        <source>主副交换</source>
        <translation>Intercambiar imagen principal y secundaria</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Disposición horizontal</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Disposición vertical</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>左上分布</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>左下分布</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>右上分布</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>右下分布</source>
        <translation>Abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipWidget</name>
    <message>
        <source>主屏幕</source>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>副屏幕</source>
        <translation>Pantalla secundaria</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>屏体小于128*64，不支持</source>
        <translation>Pantalla menor de 128*64, no admitida: </translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPreviewWidget</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 个光纤口输出</source>
        <translation>%1 salidas de fibra</translation>
    </message>
    <message>
        <source>%1 个网口输出</source>
        <translation>%1 salidas Ethernet</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入：%1</source>
        <translation>entradas: %1</translation>
    </message>
    <message>
        <source>%1（型号 0x%2）</source>
        <translation>%1 (modelo 0x%2)</translation>
    </message>
    <message>
        <source>QS17 HD</source>
        <translation>QS17 HD</translation>
    </message>
    <message>
        <source>QS17的设备介绍</source>
        <translation>Acerca del QS17 HD</translation>
    </message>
    <message>
        <source>JX72</source>
        <translation>JX72</translation>
    </message>
    <message>
        <source>JX72的设备介绍</source>
        <translation>Acerca del JX72</translation>
    </message>
    <message>
        <source>JX72A</source>
        <translation>JX72A</translation>
    </message>
    <message>
        <source>JX72A的设备介绍</source>
        <translation>Acerca del JX72A</translation>
    </message>
    <message>
        <source>QS15</source>
        <translation>QS15</translation>
    </message>
    <message>
        <source>QS15的设备介绍</source>
        <translation>Acerca del QS15</translation>
    </message>
    <message>
        <source>QS11</source>
        <translation>QS11</translation>
    </message>
    <message>
        <source>QS11的设备介绍</source>
        <translation>Acerca del QS11</translation>
    </message>
    <message>
        <source>QS12</source>
        <translation>QS12</translation>
    </message>
    <message>
        <source>QS12的设备介绍</source>
        <translation>Acerca del QS12</translation>
    </message>
    <message>
        <source>QS13/18</source>
        <translation>QS13/18</translation>
    </message>
    <message>
        <source>QS13/18的设备介绍</source>
        <translation>Acerca del QS13/18</translation>
    </message>
    <message>
        <source>Kivomax HD</source>
        <translation>Kivomax HD</translation>
    </message>
    <message>
        <source>Kivomax HD的设备介绍</source>
        <translation>Acerca del Kivomax HD</translation>
    </message>
    <message>
        <source>PL51</source>
        <translation>PL51</translation>
    </message>
    <message>
        <source>PL51的设备介绍</source>
        <translation>Acerca del PL51</translation>
    </message>
    <message>
        <source>PL52</source>
        <translation>PL52</translation>
    </message>
    <message>
        <source>PL52的设备介绍</source>
        <translation>Acerca del PL52</translation>
    </message>
    <message>
        <source>PL53</source>
        <translation>PL53</translation>
    </message>
    <message>
        <source>PL53的设备介绍</source>
        <translation>Acerca del PL53</translation>
    </message>
    <message>
        <source>TR61</source>
        <translation>TR61</translation>
    </message>
    <message>
        <source>TR61的设备介绍</source>
        <translation>Acerca del TR61</translation>
    </message>
    <message>
        <source>TR62</source>
        <translation>TR62</translation>
    </message>
    <message>
        <source>TR62的设备介绍</source>
        <translation>Acerca del TR62</translation>
    </message>
    <message>
        <source>TR62A</source>
        <translation>TR62A</translation>
    </message>
    <message>
        <source>TR62A的设备介绍</source>
        <translation>Acerca del TR62A</translation>
    </message>
    <message>
        <source>TR61E</source>
        <translation>TR61E</translation>
    </message>
    <message>
        <source>TR61E的设备介绍</source>
        <translation>Acerca del TR61E</translation>
    </message>
    <message>
        <source>TR62E</source>
        <translation>TR62E</translation>
    </message>
    <message>
        <source>TR62E的设备介绍</source>
        <translation>Acerca del TR62E</translation>
    </message>
    <message>
        <source>JX71E</source>
        <translation>JX71E</translation>
    </message>
    <message>
        <source>JX71E的设备介绍</source>
        <translation>Acerca del JX71E</translation>
    </message>
    <message>
        <source>JX72E</source>
        <translation>JX72E</translation>
    </message>
    <message>
        <source>JX72E的设备介绍</source>
        <translation>Acerca del JX72E</translation>
    </message>
    <message>
        <source>QS13 X</source>
        <translation>QS13 X</translation>
    </message>
    <message>
        <source>QS13 X的设备介绍</source>
        <translation>Acerca del QS13 X</translation>
    </message>
    <message>
        <source>QS13 W</source>
        <translation>QS13 W</translation>
    </message>
    <message>
        <source>QS13 W的设备介绍</source>
        <translation>Acerca del QS13 W</translation>
    </message>
    <message>
        <source>QS14</source>
        <translation>QS14</translation>
    </message>
    <message>
        <source>QS14的设备介绍</source>
        <translation>Acerca del QS14</translation>
    </message>
    <message>
        <source>QS16</source>
        <translation>QS16</translation>
    </message>
    <message>
        <source>QS16的设备介绍</source>
        <translation>Acerca del QS16</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewWidget</name>
    <message>
        <source>概览</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>Tovel::ConfigurationSettingDialog</name>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Disposición</translation>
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
        <source>排布方式</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>拼接宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>拼接高度</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>Tovel::CustomWidget</name>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>Tovel::DescriptionHint</name>
    <message>
        <source>型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。</source>
        <translation>La descripción de dispositivo «%3» del modelo %1 (0x%2) no tiene lista de programas (ProgramProperty), por lo que no se pueden leer los parámetros del dispositivo con la versión de programa %4. Coloque un archivo de descripción (.xml) de este modelo con lista de programas en la carpeta %5 y actualice los dispositivos.</translation>
    </message>
    <message>
        <source>型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。</source>
        <translation>El modelo %1 (0x%2) tiene la versión de programa %3, inferior a %4, la más baja que cubren sus descripciones. Actualice el programa del dispositivo a V%4 o superior.</translation>
    </message>
    <message>
        <source>没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。</source>
        <translation>Ninguna descripción de dispositivo encaja con el modelo %1 (0x%2) con versión %3. Coloque el archivo de descripción (.xml) de este modelo en la carpeta %4 y actualice los dispositivos.</translation>
    </message>
</context>
<context>
    <name>Tovel::DrawerItemTovel</name>
    <message>
        <source>数量</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>Tovel::EdidTiming</name>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Borrado horizontal</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Borrado vertical</translation>
    </message>
    <message>
        <source>水平前肩</source>
        <translation>Pórtico anterior horizontal</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Sincronismo horizontal</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Pórtico anterior vertical</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Sincronismo vertical</translation>
    </message>
    <message>
        <source>EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试</source>
        <translation>El valor «%1» de la temporización EDID es %2, fuera del rango 0 a %3 que se puede escribir; cámbielo a un valor de este rango e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，请减小分辨率、刷新率或消隐后重试</source>
        <translation>El reloj de píxeles de la temporización EDID es %1 MHz, fuera del rango 0 a %2 MHz que se puede escribir; reduzca la resolución, la frecuencia o el borrado e inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>Tovel::InputMoreWidget</name>
    <message>
        <source>水平前肩</source>
        <translation>Pórtico anterior horizontal</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Borrado horizontal</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Sincronismo horizontal</translation>
    </message>
    <message>
        <source>水平同步极性</source>
        <translation>Polaridad de sincronismo horizontal</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Pórtico anterior vertical</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Borrado vertical</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Sincronismo vertical</translation>
    </message>
    <message>
        <source>垂直同步极性</source>
        <translation>Polaridad de sincronismo vertical</translation>
    </message>
</context>
<context>
    <name>Tovel::MainBrowseWidget</name>
    <message>
        <source>该型号的设备描述文件没有程序列表。</source>
        <translation>La descripción de dispositivo de este modelo no tiene lista de programas.</translation>
    </message>
    <message>
        <source>没有该型号的设备描述文件。</source>
        <translation>No hay descripción de dispositivo para este modelo.</translation>
    </message>
    <message>
        <source>同一端口各设备的程序版本不一致，请把它们升级到同一版本。</source>
        <translation>Los dispositivos de este puerto tienen versiones de programa distintas; actualícelos a una misma versión.</translation>
    </message>
    <message>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>La versión del programa no encaja, actualice a </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>或以上版本。</source>
        <translation> o posterior. </translation>
    </message>
</context>
<context>
    <name>Tovel::MainStatusBar</name>
    <message>
        <source>设备未就绪</source>
        <translation>Dispositivo no preparado</translation>
    </message>
</context>
<context>
    <name>Tovel::MainToolBar</name>
    <message>
        <source>重连设备</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>返回出厂</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>设备固化</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Respaldo</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Tovel::IDeviceDataAdapter</name>
    <message>
        <source>没有连接控制器</source>
        <translation>No hay controlador conectado</translation>
    </message>
    <message>
        <source>没有当前设备</source>
        <translation>No hay dispositivo elegido</translation>
    </message>
    <message>
        <source>当前设备未勾选</source>
        <translation>El dispositivo actual no está marcado</translation>
    </message>
</context>
<context>
    <name>Tovel::MainWindow</name>
    <message>
        <source>tovel</source>
        <translation>tovel</translation>
    </message>
    <message>
        <source>正在刷新设备，请稍候。</source>
        <translation>Actualizando dispositivos, espere.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定返回出厂设置吗？</source>
        <translation>¿Volver a los valores de fábrica?</translation>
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
        <source>是否确认备份</source>
        <translation>¿Respaldar la configuración del sistema de </translation>
    </message>
    <message>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>En curso: </translation>
    </message>
    <message>
        <source>，请稍候。</source>
        <translation>, espere.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Los parámetros se están fijando en el hardware, espere.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Actualizando dispositivo:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>当前更新进度：</source>
        <translation>progreso:</translation>
    </message>
    <message>
        <source>当前设备：</source>
        <translation>dispositivo actual: </translation>
    </message>
    <message>
        <source>没有可保存的设备</source>
        <translation>No hay dispositivo que guardar</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Un parámetro del archivo de configuración está fuera del rango que acepta el dispositivo (%1); no se escribió nada en el dispositivo. Vuelva a ajustar los parámetros de este dispositivo en modo sin conexión, guárdelos e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>配置文件中的设备编号%1超出范围，未向设备写入参数；请在离线模式下重新添加该设备并保存参数后再试</source>
        <translation>El número de dispositivo %1 del archivo de configuración está fuera de rango; no se escribió ningún parámetro en el dispositivo. Vuelva a agregar el dispositivo en modo sin conexión, guarde sus parámetros e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>文件保存失败：%1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
    <message>
        <source>正在%1，请稍候。</source>
        <translation>%1: en curso, espere.</translation>
    </message>
    <message>
        <source>%1，请稍候。</source>
        <translation>%1, espere.</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>，当前更新进度：</source>
        <translation>, progreso:</translation>
    </message>
    <message>
        <source>正在%1-失败</source>
        <translation>%1 (en curso): error</translation>
    </message>
    <message>
        <source>%1-失败</source>
        <translation>%1: error</translation>
    </message>
    <message>
        <source>正在%1</source>
        <translation>%1: en curso</translation>
    </message>
    <message>
        <source>%1-成功</source>
        <translation>%1: correcto</translation>
    </message>
    <message>
        <source>当前设备：%1</source>
        <translation>dispositivo actual: %1</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorAllPort</name>
    <message>
        <source>不翻转</source>
        <translation>No</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Espejo izquierda-derecha</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Volteo arriba-abajo</translation>
    </message>
    <message>
        <source>镜像翻转设置</source>
        <translation>Ajuste de espejo</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorCustomPort</name>
    <message>
        <source>不翻转</source>
        <translation>No</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Espejo izquierda-derecha</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Volteo arriba-abajo</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Puerto </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutCustomWidget</name>
    <message>
        <source>截取</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Posición de salida</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutMainScreenWidget</name>
    <message>
        <source>禁用缩放</source>
        <translation>Sin escalado</translation>
    </message>
    <message>
        <source>自定义缩放</source>
        <translation>Escalado propio</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Escalado automático a pantalla completa</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Desplazamiento de imagen</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Posición de salida</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>应用至所有源</source>
        <translation>Aplicar a todas las fuentes</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Imagen principal</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutSecondScreenWidget</name>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>截取</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Tovel::PreinstallWidget</name>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>Tovel::PropertyPriviewProtocolVersion</name>
    <message>
        <source>版本</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>Tovel::RestoreDialog</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>正在还原系统配置，请稍候</source>
        <translation>Restaurando la configuración del sistema, espere</translation>
    </message>
    <message>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Restaurando la configuración de la tarjeta receptora, espere</translation>
    </message>
    <message>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Restaurando la configuración de la tarjeta emisora, espere</translation>
    </message>
    <message>
        <source>还原失败！</source>
        <translation>¡Error al restaurar!</translation>
    </message>
    <message>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>El hardware está escribiendo los datos de la tarjeta emisora, espere.</translation>
    </message>
    <message>
        <source>还原完成</source>
        <translation>Restauración terminada</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardAccessorEDID</name>
    <message>
        <source>不支持</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>No se pudo obtener el tipo de fuente al leer el EDID</translation>
    </message>
    <message>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Parámetros no válidos al leer el EDID: número de fuentes desconocido</translation>
    </message>
    <message>
        <source>读取位深时数据解析错误</source>
        <translation>Error de análisis al leer la profundidad de bits</translation>
    </message>
    <message>
        <source>设置当前要操作的源失败</source>
        <translation>Error al elegir la fuente con la que trabajar</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Error al leer el EDID</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Error de análisis de datos</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Parámetros de dispositivo no válidos</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardforTovelAccessor</name>
    <message>
        <source>服务退出</source>
        <translation>El servidor se ha cerrado</translation>
    </message>
    <message>
        <source>不支持</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Parámetros de dispositivo no válidos</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Paquete de actualización no válido</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Error al leer el EDID</translation>
    </message>
    <message>
        <source>接收卡不存在</source>
        <translation>La tarjeta receptora no existe</translation>
    </message>
    <message>
        <source>硬件备份过程出错</source>
        <translation>Error en el respaldo por hardware</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>备份数据为空</source>
        <translation>Los datos de respaldo están vacíos</translation>
    </message>
    <message>
        <source>无法创建备份文件</source>
        <translation>No se puede crear el archivo de respaldo</translation>
    </message>
    <message>
        <source>发送卡校验值错误</source>
        <translation>Error de suma de comprobación de la tarjeta emisora</translation>
    </message>
    <message>
        <source>接收卡校验值错误</source>
        <translation>Error de suma de comprobación de la tarjeta receptora</translation>
    </message>
    <message>
        <source>文件校验出错</source>
        <translation>Error en la comprobación del archivo</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>网口个数错误</source>
        <translation>Número de puertos erróneo</translation>
    </message>
    <message>
        <source>1-4网口主从状态解析错误！</source>
        <translation>¡Error al analizar el estado maestro/esclavo de los puertos 1-4!</translation>
    </message>
    <message>
        <source>1-4网口主从状态获取错误！</source>
        <translation>¡Error al leer el estado maestro/esclavo de los puertos 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态解析错误！</source>
        <translation>¡Error al analizar el estado de enlace de los puertos 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态获取错误！</source>
        <translation>¡Error al leer el estado de enlace de los puertos 1-4!</translation>
    </message>
    <message>
        <source>5-8网口主从状态解析错误！</source>
        <translation>¡Error al analizar el estado maestro/esclavo de los puertos 5-8!</translation>
    </message>
    <message>
        <source>5-8网口主从状态获取错误！</source>
        <translation>¡Error al leer el estado maestro/esclavo de los puertos 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态解析错误！</source>
        <translation>¡Error al analizar el estado de enlace de los puertos 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态获取错误！</source>
        <translation>¡Error al leer el estado de enlace de los puertos 5-8!</translation>
    </message>
    <message>
        <source>9-16网口主从状态解析错误！</source>
        <translation>¡Error al analizar el estado maestro/esclavo de los puertos 9-16!</translation>
    </message>
    <message>
        <source>9-16网口主从状态获取错误！</source>
        <translation>¡Error al leer el estado maestro/esclavo de los puertos 9-16!</translation>
    </message>
    <message>
        <source>9-16网口连接状态解析错误！</source>
        <translation>¡Error al analizar el estado de enlace de los puertos 9-16!</translation>
    </message>
    <message>
        <source>9-16网口状态获取错误！</source>
        <translation>¡Error al leer el estado de los puertos 9-16!</translation>
    </message>
    <message>
        <source>1-4网口冗余解析错误！</source>
        <translation>¡Error al analizar la redundancia de los puertos 1-4!</translation>
    </message>
    <message>
        <source>1-4网口冗余获取错误！</source>
        <translation>¡Error al leer la redundancia de los puertos 1-4!</translation>
    </message>
    <message>
        <source>5-8网口冗余解析错误！</source>
        <translation>¡Error al analizar la redundancia de los puertos 5-8!</translation>
    </message>
    <message>
        <source>5-8网口冗余获取错误！</source>
        <translation>¡Error al leer la redundancia de los puertos 5-8!</translation>
    </message>
    <message>
        <source>9-16网口冗余解析错误！</source>
        <translation>¡Error al analizar la redundancia de los puertos 9-16!</translation>
    </message>
    <message>
        <source>9-16网口冗余获取错误！</source>
        <translation>¡Error al leer la redundancia de los puertos 9-16!</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>程序版本不匹配</source>
        <translation>La versión del programa no encaja</translation>
    </message>
    <message>
        <source>协议版本解析失败</source>
        <translation>Error al analizar la versión del protocolo</translation>
    </message>
    <message>
        <source>协议版本读取错误</source>
        <translation>Error al leer la versión del protocolo</translation>
    </message>
    <message>
        <source>程序列表为空</source>
        <translation>La lista de programas está vacía</translation>
    </message>
    <message>
        <source>解析程序版本和备注失败</source>
        <translation>Error al analizar la versión del programa y las observaciones</translation>
    </message>
    <message>
        <source>读取程序版本和备注失败</source>
        <translation>Error al leer la versión del programa y las observaciones</translation>
    </message>
    <message>
        <source>解析色彩参数失败</source>
        <translation>Error al analizar los parámetros de color</translation>
    </message>
    <message>
        <source>读取色彩参数失败</source>
        <translation>Error al leer los parámetros de color</translation>
    </message>
    <message>
        <source>当前DVI解析错误！</source>
        <translation>¡Error al analizar el DVI actual!</translation>
    </message>
    <message>
        <source>当前DVI获取失败！</source>
        <translation>¡Error al leer el DVI actual!</translation>
    </message>
    <message>
        <source>解析TR设备参数失败</source>
        <translation>Error al analizar los parámetros del dispositivo TR</translation>
    </message>
    <message>
        <source>读取TR设备参数失败</source>
        <translation>Error al leer los parámetros del dispositivo TR</translation>
    </message>
    <message>
        <source>音频模式解析错误！</source>
        <translation>¡Error al analizar el modo de audio!</translation>
    </message>
    <message>
        <source>音频模式获取错误！</source>
        <translation>¡Error al leer el modo de audio!</translation>
    </message>
    <message>
        <source>获取热备解析错误！</source>
        <translation>¡Error al analizar el respaldo en caliente!</translation>
    </message>
    <message>
        <source>获取热备获取错误！</source>
        <translation>¡Error al leer el respaldo en caliente!</translation>
    </message>
    <message>
        <source>3D参数解析错误！</source>
        <translation>¡Error al analizar los parámetros 3D!</translation>
    </message>
    <message>
        <source>3D模式获取错误！</source>
        <translation>¡Error al leer el modo 3D!</translation>
    </message>
    <message>
        <source>3D状态解析错误！</source>
        <translation>¡Error al analizar el estado 3D!</translation>
    </message>
    <message>
        <source>读取3D状态错误！</source>
        <translation>¡Error al leer el estado 3D!</translation>
    </message>
    <message>
        <source>设备重命名读取错误</source>
        <translation>Error al leer el nombre del dispositivo</translation>
    </message>
    <message>
        <source>设备名称过长</source>
        <translation>El nombre del dispositivo es demasiado largo</translation>
    </message>
    <message>
        <source>设置拼接所有参数失败</source>
        <translation>Error al fijar todos los parámetros de empalme</translation>
    </message>
    <message>
        <source>自测试参数无效</source>
        <translation>Parámetros de autotest no válidos</translation>
    </message>
    <message>
        <source>不支持的显示模式</source>
        <translation>Modo de visualización no admitido</translation>
    </message>
    <message>
        <source>副画面参数无效！</source>
        <translation>¡Parámetros de la imagen secundaria no válidos!</translation>
    </message>
    <message>
        <source>设置副画面窗体区域失败</source>
        <translation>Error al fijar la ventana de la imagen secundaria</translation>
    </message>
    <message>
        <source>设置副画面截取区域失败！</source>
        <translation>¡Error al fijar el recorte de la imagen secundaria!</translation>
    </message>
    <message>
        <source>设置副画面截取开关失败！</source>
        <translation>¡Error al conmutar el recorte de la imagen secundaria!</translation>
    </message>
    <message>
        <source>设置副画面功能开关失败！</source>
        <translation>¡Error al conmutar la imagen secundaria!</translation>
    </message>
    <message>
        <source>设置画面透明度失败！</source>
        <translation>¡Error al fijar la transparencia de la imagen!</translation>
    </message>
    <message>
        <source>设置屏幕截取区域失败！</source>
        <translation>¡Error al fijar el recorte de pantalla!</translation>
    </message>
    <message>
        <source>设置窗体区域失败</source>
        <translation>Error al fijar la zona de ventana</translation>
    </message>
    <message>
        <source>设置缩放模式失败!</source>
        <translation>¡Error al fijar el modo de escalado!</translation>
    </message>
    <message>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>Este dispositivo no puede activar ni desactivar el audio</translation>
    </message>
    <message>
        <source>设置温度阈值失败</source>
        <translation>Error al fijar los umbrales de temperatura</translation>
    </message>
    <message>
        <source>设置电压阈值失败</source>
        <translation>Error al fijar los umbrales de tensión</translation>
    </message>
    <message>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Error al fijar el espejo de los puertos 1-3</translation>
    </message>
    <message>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Error al fijar el espejo de los puertos 4-6</translation>
    </message>
    <message>
        <source>解析加载模板状态失败</source>
        <translation>Error al analizar el estado de carga de la plantilla</translation>
    </message>
    <message>
        <source>读取加载模板状态失败</source>
        <translation>Error al leer el estado de carga de la plantilla</translation>
    </message>
    <message>
        <source>非TR设备不支持副源操作</source>
        <translation>Solo los dispositivos TR tienen fuente secundaria</translation>
    </message>
    <message>
        <source>不支持的设备类型</source>
        <translation>Tipo de dispositivo no admitido</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Un parámetro del archivo de configuración está fuera del rango que acepta el dispositivo (%1); no se escribió nada en el dispositivo. Vuelva a ajustar los parámetros de este dispositivo en modo sin conexión, guárdelos e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>当前输入源无法设置EDID</source>
        <translation>No se puede fijar el EDID para esta entrada</translation>
    </message>
</context>
<context>
    <name>Tovel::SpliceShowWidget</name>
    <message>
        <source>不等分</source>
        <translation>División desigual</translation>
    </message>
    <message>
        <source>等分</source>
        <translation>División igual</translation>
    </message>
    <message>
        <source>水平总点数</source>
        <translation>Total horiz.</translation>
    </message>
    <message>
        <source>垂直总点数</source>
        <translation>Total vert.</translation>
    </message>
    <message>
        <source>拼接行数</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>拼接列数</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>带载区域位置</source>
        <translation>Posición de zona</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>水平起始</source>
        <translation>Inicio horizontal</translation>
    </message>
    <message>
        <source>垂直起始</source>
        <translation>Inicio vertical</translation>
    </message>
    <message>
        <source>当前设备带载区域参数</source>
        <translation>Zona de carga de este dispositivo</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelMainWindow</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>Tovel::addDeviceDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>Cantidad</translation>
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
        <source>无选中项！</source>
        <translation>¡No hay nada seleccionado!</translation>
    </message>
</context>
<context>
    <name>Tovel::helpAbout</name>
    <message>
        <source>Tovel</source>
        <translation>Tovel</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>loadProgramAcc</name>
    <message>
        <source>当前更新进度：</source>
        <translation>progreso:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Actualizando dispositivo:</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Paquete de actualización no válido</translation>
    </message>
    <message>
        <source>升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据</source>
        <translation>Paquete de actualización no válido: el nombre de archivo «%1» sale de la carpeta del paquete; no se ha enviado nada</translation>
    </message>
    <message>
        <source>升级包无效：程序包文件夹中缺少文件%1，未发送任何数据</source>
        <translation>Paquete de actualización no válido: falta el archivo %1 en la carpeta del paquete; no se ha enviado nada</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据</source>
        <translation>Paquete de actualización no válido: el archivo %1 no es un archivo de programa protegido, o está dañado; no se ha enviado nada</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不含程序数据，未发送任何数据</source>
        <translation>Paquete de actualización no válido: el archivo %1 no contiene datos de programa; no se ha enviado nada</translation>
    </message>
    <message>
        <source>升级包无效：文件%1无法读取，未发送任何数据</source>
        <translation>Paquete de actualización no válido: el archivo %1 no se puede leer; no se ha enviado nada</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelStart</name>
    <message>
        <source>日志文件 %1 无法写入：
%2
程序照常运行，只是本次不记录日志。</source>
        <translation>No se puede escribir el archivo de registro %1:
%2
El programa funciona como siempre, esta vez sin registro.</translation>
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
</TS>
