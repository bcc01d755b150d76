<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ProgramReadBack</name>
    <message>
        <source>没有写入 %1 的权限。请检查权限或另选位置</source>
        <translation>No tiene permiso para escribir en %1. Compruebe los permisos o elija otro lugar</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的。请另选位置</source>
        <translation>El lugar de %1 es de solo lectura. Elija otro lugar</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试</source>
        <translation>El disco está lleno: no se puede crear la carpeta %1. Libere espacio e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>%1 的上级文件夹不存在。请另选位置</source>
        <translation>La carpeta que debe contener %1 no existe. Elija otro lugar</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1：%2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称</source>
        <translation>%1 es un archivo existente; el firmware se guarda en una carpeta con ese nombre. Elija otro nombre</translation>
    </message>
    <message>
        <source>程序数据未能加密写入</source>
        <translation>no se pudieron cifrar y escribir los datos del programa</translation>
    </message>
    <message>
        <source>程序自带的描述模板 %1 无法读取。请重新安装程序</source>
        <translation>No se puede leer la plantilla de descripción %1 instalada con el programa. Vuelva a instalar el programa</translation>
    </message>
</context>
<context>
    <name>ReceiverFirmwareCommands</name>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware: %1 archivo(s), releyendo el archivo %2, progreso: %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware: %1 archivo(s), actualizando el archivo %2, progreso: %3%</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>No hay gabinete elegido para releer el firmware</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>La relectura del firmware solo admite un gabinete</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Esta tarjeta receptora no admite la relectura del firmware</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Guardar firmware</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Firmware de la tarjeta receptora releído</translation>
    </message>
    <message>
        <source>接收卡MCU程序回读失败</source>
        <translation>Error al releer el programa MCU de la tarjeta receptora</translation>
    </message>
    <message>
        <source>接收卡FPGA程序回读失败</source>
        <translation>Error al releer el programa FPGA de la tarjeta receptora</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Error al releer el firmware de la tarjeta receptora</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>No hay gabinete elegido para actualizar el firmware</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>La carpeta elegida está vacía o no es un paquete de firmware</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>El paquete de firmware elegido no encaja con los dispositivos</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Firmware de la tarjeta receptora actualizado</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>No hay gabinete elegido para leer las versiones del firmware</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>La lectura de versiones del firmware solo admite un gabinete</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Leyendo las versiones del firmware de la tarjeta receptora, espere...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Error al leer las versiones del firmware</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Versiones del firmware leídas</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>No hay gabinete elegido</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Esta operación solo admite un gabinete</translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Guardar configuración de la tarjeta receptora</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Archivo de configuración de la tarjeta receptora</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Tipo de corrección cambiado.</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>¡Error al cambiar el tipo de corrección!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: en la descripción del paquete %1, línea %2, el valor %4 «%5» del comando %3 no se puede leer. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: en la descripción del paquete %1, línea %2, el valor %4 «%5» del comando %3 está fuera del intervalo %6 a %7. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: en la descripción del paquete %1, línea %2, el valor %4 «%5» del archivo %3 no se puede leer. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: en la descripción del paquete %1, línea %2, el valor %3 «%4» no se puede leer. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: la descripción del paquete %1 está dañada en la línea %2 y no se puede leer. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: la descripción del paquete %1 no se puede leer. No se ha enviado nada; revise el paquete</translation>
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
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败：%1</source>
        <translation>Error al releer el firmware de la tarjeta receptora: %1</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el nombre de archivo «%2» de la descripción del paquete %1 sale de la carpeta del paquete. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el archivo %2 que cita la descripción del paquete %1 no está en la carpeta del paquete. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el archivo %1 del paquete no es un archivo de programa protegido, o está dañado. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el archivo %1 del paquete no contiene datos de programa. No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包</source>
        <translation>Error al actualizar el firmware de la tarjeta receptora: el archivo %1 del paquete no se puede leer. %2 No se ha enviado nada; revise el paquete</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡</source>
        <translation>Error al actualizar el firmware de las tarjetas receptoras: las tarjetas de %1 no se actualizaron, las de %2 sí; vuelva a actualizar las tarjetas restantes</translation>
    </message>
</context>
</TS>
