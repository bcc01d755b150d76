<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ProjectArchive</name>
    <message>
        <source>无法在临时文件夹 %1 中建立解包用的文件夹。</source>
        <translation>No se puede crear una carpeta para descomprimir en la carpeta temporal %1.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。
%1</source>
        <translation>No se pudieron guardar todos los tipos de gabinete del proyecto en la biblioteca de gabinetes; solo estarán disponibles hasta que se cierre el programa.
%1</translation>
    </message>
    <message>
        <source>工程中的插件参数未能载入，插件将使用默认参数。
%1</source>
        <translation>No se pudieron cargar los parámetros del complemento del proyecto; el complemento usará sus parámetros predeterminados.
%1</translation>
    </message>
    <message>
        <source>所选文件不是工程文件，无法打开!</source>
        <translation>¡El archivo elegido no es un archivo de proyecto y no se puede abrir!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>箱体类型“%1”没有有效的宽度和高度，工程未保存!</source>
        <translation>El tipo de gabinete «%1» no tiene ancho y alto válidos; ¡el proyecto no se guardó!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.
关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。</source>
        <translation>El servicio de comunicación no está conectado; solo es posible el diseño sin conexión.
Para iniciarlo de nuevo, cierre el proyecto, pulse el botón de actualizar de la lista
de dispositivos en la página de inicio y vuelva a abrir el proyecto.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Modo de apertura</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Abrir en línea</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Abrir sin conexión</translation>
    </message>
    <message>
        <source>工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!</source>
        <translation>Un nombre de proyecto solo admite letras, dígitos, guiones bajos y caracteres chinos, 25 como máximo.</translation>
    </message>
    <message>
        <source>工程文件已损坏或含有不安全的内容，无法打开!</source>
        <translation>¡El archivo de proyecto está dañado o contiene datos inseguros y no se puede abrir!</translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>El archivo de proyecto no existe</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Archivos de proyecto</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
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
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>保存工程失败!
%1</source>
        <translation>¡No se pudo guardar el proyecto!
%1</translation>
    </message>
    <message>
        <source>工程文件无法打开：%1</source>
        <translation>No se puede abrir el archivo de proyecto: %1</translation>
    </message>
    <message>
        <source>工程文件无法解包，未能打开：%1</source>
        <translation>No se pudo descomprimir el archivo de proyecto y no se abrió: %1</translation>
    </message>
</context>
<context>
    <name>ZipFolder</name>
    <message>
        <source>其中的文件名 %1 太长，无法在临时文件夹中解包。</source>
        <translation>Contiene el nombre de archivo %1, demasiado largo para descomprimirse en la carpeta temporal.</translation>
    </message>
    <message>
        <source>临时文件夹所在的磁盘空间不足，无法解包 %1。
请腾出空间后再打开。</source>
        <translation>El disco de la carpeta temporal no tiene espacio para descomprimir %1.
Libere espacio y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>无法在临时文件夹中解包 %1（%2）。</source>
        <translation>%1 no se puede descomprimir en la carpeta temporal (%2).</translation>
    </message>
</context>
</TS>
