<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AppGuider</name>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。
%1
请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>No se puede leer el archivo de configuración; esta sesión usa la configuración predeterminada y la lista de proyectos recientes está vacía. Tampoco se puede apartar el archivo y se deja como está, por lo que la configuración no se guarda en esta sesión.
%1
Compruebe los permisos de la carpeta; después cierre el programa, repare el archivo o ponga una copia de seguridad en su lugar y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空。
原文件已保存为：%1
要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>No se puede leer el archivo de configuración; esta sesión usa la configuración predeterminada y la lista de proyectos recientes está vacía.
El archivo original se guardó como: %1
Para recuperar la configuración y los proyectos recientes, cierre el programa, repare ese archivo o use una copia de seguridad, cámbiele el nombre a %2 y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Nuevo diseño sin conexión</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Nuevo diseño en línea</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Actualizando la información de pantallas</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Servicio conectado</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Servicio detenido</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Servicio no conectado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>主窗口尚不可用。</source>
        <translation>La ventana principal aún no está disponible.</translation>
    </message>
    <message>
        <source>新建工程向导尚不可用。</source>
        <translation>El asistente de nuevo proyecto aún no está disponible.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Archivos de proyecto</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>¿Eliminar esta entrada del historial?</translation>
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
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>El servicio de comunicación no funciona. ¡Reinicie el software!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>El servicio de comunicación se detuvo y el área de trabajo se cerrará. ¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Doble clic para configurar la pantalla</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla </translation>
    </message>
    <message numerus="yes">
        <source>%n台</source>
        <translation><numerusform>%n dispositivo</numerusform><numerusform>%n dispositivos</numerusform></translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Actualizando dispositivos</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>¡Tovel no admite los ajustes de este dispositivo!</translation>
    </message>
    <message>
        <source>语言对话框尚不可用。</source>
        <translation>El diálogo de idioma aún no está disponible.</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>El programa no puede iniciarse: %1</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Emparejar dispositivos</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Dispositivos sin conexión</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n 台</source>
        <translation><numerusform>%n dispositivo</numerusform><numerusform>%n dispositivos</numerusform></translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>¡Los dispositivos de este puerto ya están emparejados!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>¡No se pueden emparejar dispositivos de tipos distintos!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>¡Este dispositivo ya está emparejado!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
