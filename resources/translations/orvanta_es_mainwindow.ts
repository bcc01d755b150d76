<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>只能输入数字!</source>
        <translation>¡Solo se admiten dígitos!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>¡La cascada no puede superar 20!</translation>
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
        <source>设备数目不能超过200个！</source>
        <translation>¡El número de dispositivos no puede superar 200!</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Dispositivos disponibles</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Dispositivos elegidos</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请先在可选设备列表中选择要添加的设备。</source>
        <translation>Elija primero en la lista de dispositivos disponibles los dispositivos que desea añadir.</translation>
    </message>
    <message>
        <source>请先在已选设备列表中选择要移除的设备。</source>
        <translation>Elija primero en la lista de dispositivos seleccionados los dispositivos que desea quitar.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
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
    <name>MainWindow</name>
    <message>
        <source>正常显示</source>
        <translation>Visualización normal</translation>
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
        <source>横线</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Líneas oblicuas</translation>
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
        <source>冻结画面</source>
        <translation>Congelar imagen</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Esta función aún no está disponible</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Añadir dispositivos</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Quitar todos los dispositivos</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Todo normal</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualizando, espere.</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> salida(s) sobrecargada(s)</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Los dispositivos han cambiado. Pulse aquí para reconectar o cierre para cancelar.</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualizando la monitorización en tiempo real...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>未找到计算器程序!</source>
        <translation>¡No se encontró la calculadora!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>驱动更新脚本不存在!</source>
        <translation>¡El script de actualización del controlador no existe!</translation>
    </message>
    <message>
        <source>测试工具程序不存在!</source>
        <translation>¡La herramienta de patrón de prueba no existe!</translation>
    </message>
    <message>
        <source>测试工具无法启动：%1</source>
        <translation>No se puede iniciar la herramienta de patrón de prueba: %1</translation>
    </message>
    <message>
        <source>驱动更新脚本无法启动：%1</source>
        <translation>No se puede iniciar el script de actualización del controlador: %1</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>¡Error al abrir la ayuda!</translation>
    </message>
    <message>
        <source>用户指南：%1
请安装能打开 PDF 文件的程序后再试，或直接打开该文件。</source>
        <translation>Guía del usuario: %1
Instale un programa que abra archivos PDF y vuelva a intentarlo, o abra el archivo directamente.</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>¡La ayuda no existe!</translation>
    </message>
    <message>
        <source>在 %1 中没有找到用户指南（PDF 文件）。
请重新安装程序，或把用户指南放入该文件夹。</source>
        <translation>No se encontró ninguna guía del usuario (archivo PDF) en %1.
Vuelva a instalar el programa o coloque la guía del usuario en esa carpeta.</translation>
    </message>
    <message>
        <source>打开项目失败!</source>
        <translation>¡Error al abrir el proyecto!</translation>
    </message>
    <message>
        <source>保存项目失败！</source>
        <translation>¡Error al guardar el proyecto!</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>¿Guardar el proyecto actual?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Servicio detenido</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>No hay dispositivos en línea.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>No hay pantalla que configurar. Configure una pantalla.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No se leyó ninguna configuración de pantalla del hardware. Configure la pantalla o reconecte.</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>¡Las tarjetas receptoras de un mismo puerto de un dispositivo no pueden estar en pantallas distintas!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Configure una pantalla.</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>¡Error al restaurar!</translation>
    </message>
    <message>
        <source>正在打开工程，请稍候。</source>
        <translation>Abriendo el proyecto, espere.</translation>
    </message>
    <message>
        <source>正在加载硬件中的屏体数据，请稍候。</source>
        <translation>Cargando los datos de pantalla guardados en el hardware, espere.</translation>
    </message>
</context>
<context>
    <name>MainWindowBeacon</name>
    <message>
        <source>维修模式打开失败</source>
        <translation>Error al activar el modo de mantenimiento</translation>
    </message>
    <message>
        <source>所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。</source>
        <translation>Los gabinetes elegidos no tienen cableado hacia ninguna salida de un dispositivo, así que no se puede activar el modo de mantenimiento. Haga primero el cableado de los gabinetes.</translation>
    </message>
</context>
<context>
    <name>MainWindowDevices</name>
    <message>
        <source>没有可删除的离线设备：在线设备在连接期间保留在列表中</source>
        <translation>No hay ningún dispositivo sin conexión que eliminar: los dispositivos en línea siguen en la lista mientras están conectados</translation>
    </message>
    <message>
        <source>设备已重新上线，未删除：在线设备在连接期间保留在列表中</source>
        <translation>El dispositivo vuelve a estar en línea y no se ha eliminado: los dispositivos en línea siguen en la lista mientras están conectados</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>No hay dispositivos en línea.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>El dispositivo se está actualizando, espere</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Leyendo la información del hardware...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>¡Error al actualizar los datos de los dispositivos!</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconectando los dispositivos...</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>¿Eliminar todos los dispositivos sin conexión?</translation>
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
        <source>是否要删除离线设备？</source>
        <translation>¿Eliminar el dispositivo sin conexión?</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>¿Emparejar los dispositivos?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>No se detectó ningún dispositivo conectado; ¡envío detenido!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>¡No se enviaron datos!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>¡Tovel no admite los ajustes de este dispositivo!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的离线设置!</source>
        <translation>¡Tovel no admite los ajustes sin conexión de este dispositivo!</translation>
    </message>
    <message>
        <source>写入设备配置失败!</source>
        <translation>¡Error al escribir los ajustes del dispositivo!</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>La pantalla ha cambiado. ¿Cerrar la ventana de ajuste actual?</translation>
    </message>
    <message>
        <source>没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。</source>
        <translation>Ningún dispositivo sin conexión se emparejó con un dispositivo en línea; no se envió nada. Elija para el dispositivo sin conexión un dispositivo en línea del mismo modelo y vuelva a enviar.</translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>版权所有 © Orvanta 开发团队</source>
        <translation>Copyright © los desarrolladores de Orvanta</translation>
    </message>
    <message>
        <source>欢迎使用 Orvanta LED 显示屏配置软件，当前版本：</source>
        <translation>Bienvenido a Orvanta, el software de configuración de pantallas LED. Versión: </translation>
    </message>
    <message>
        <source>。使用中如有任何问题或建议，欢迎反馈给我们。</source>
        <translation>. Si tiene alguna pregunta o sugerencia, escríbanos.</translation>
    </message>
    <message>
        <source>技术支持：support@orvanta.example</source>
        <translation>Soporte: support@orvanta.example</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Ver el acuerdo de licencia</translation>
    </message>
    <message>
        <source>许可协议文件不存在：
%1</source>
        <translation>El archivo del acuerdo de licencia no existe:
%1</translation>
    </message>
    <message>
        <source>打开许可协议失败!
许可协议：%1
请安装能打开网页文件的程序后再试，或直接打开该文件。</source>
        <translation>¡No se pudo abrir el acuerdo de licencia!
Acuerdo de licencia: %1
Instale un programa que abra páginas web e inténtelo de nuevo, o abra el archivo directamente.</translation>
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
