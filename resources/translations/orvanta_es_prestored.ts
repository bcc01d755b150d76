<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>El servicio atiende otras peticiones; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>No hay datos de pantalla; ¡no se pudo ver la imagen guardada!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>No hay datos de pantalla; ¡no se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>No hay datos de pantalla; ¡no se pudieron guardar los parámetros!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>¡Error al guardar la imagen! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>¡Error al enviar la hora de arranque! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>¡Error al enviar el modo sin señal! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>¡Guardado en el hardware!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>¡Error al guardar en el hardware! ¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>¡Enviado!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>ocultar el consejo</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>ocultar la ventana de pantalla</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Imágenes guardadas</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Imagen de arranque</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Tiempo de imagen:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Cable de red desconectado</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Sin señal DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Último fotograma</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Efecto a pantalla completa</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Efecto por gabinete</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No se leyó ninguna configuración de pantalla del hardware. Configure la pantalla o reconecte.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>La ruta de la imagen no puede estar vacía; ¡elija una imagen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>La imagen elegida no se puede cargar; ¡elija otra!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Guardando la imagen en el hardware, espere.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Guardando los parámetros, espere.</translation>
    </message>
</context>
</TS>
