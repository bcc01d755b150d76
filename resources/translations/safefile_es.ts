<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 不存在。</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。</source>
        <translation>%1 superaría el tamaño de archivo que permite el sistema: no se guardó y el archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>%1 未能保存（%2），原来的文件保持不变。</source>
        <translation>%1 no se guardó (%2); el archivo anterior no ha cambiado.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法读取。</source>
        <translation>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se puede leer.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería), así que al guardar no se reemplaza.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>没有读取 %1 的权限。
请检查文件的权限。</source>
        <translation>Sin permiso para leer %1.
Compruebe los permisos del archivo.</translation>
    </message>
    <message>
        <source>磁盘空间不足，%1 未能保存，原来的文件保持不变。
请腾出空间后再保存。</source>
        <translation>No hay espacio suficiente en el disco: %1 no se guardó y el archivo anterior no ha cambiado.
Libere espacio y vuelva a guardar.</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的，未能保存。
请保存到其他位置。</source>
        <translation>%1 está en una ubicación de solo lectura y no se guardó.
Guárdelo en otro lugar.</translation>
    </message>
    <message>
        <source>没有写入 %1 的权限，未能保存。
请检查权限或保存到其他位置。</source>
        <translation>Sin permiso para escribir %1: no se guardó.
Compruebe los permisos o guárdelo en otro lugar.</translation>
    </message>
    <message>
        <source>%1 是指向不存在位置的链接，不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 es un enlace a una ubicación que no existe; al guardar no se reemplaza.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。</source>
        <translation>%1 supera los %2 bytes que puede tener un archivo de este tipo: no es un archivo correcto y no se ha leído.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法写入。
请移走它。</source>
        <translation>%1 no es un archivo normal (es una carpeta, un dispositivo o una tubería) y no se puede escribir.
Muévalo a otro lugar.</translation>
    </message>
</context>
</TS>
