<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>StartRefusal</name>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>es un enlace, no una carpeta</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>pertenece a otro usuario (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>otros usuarios pueden entrar en ella (modo %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>La carpeta de las conexiones locales %1 no se puede usar: %2.
Elimínela o establezca XDG_RUNTIME_DIR en una carpeta en la que solo usted pueda entrar (modo 0700) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>no se pudo escribir; compruebe que su disco tiene espacio</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>no hay permiso para escribir en su carpeta</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>su disco está lleno; libere espacio en él</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2.
O establezca XDG_RUNTIME_DIR en una carpeta a la que solo usted pueda entrar (modo 0700) y vuelva a iniciar el software.</translation>
    </message>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation><numerusform>La ruta de la carpeta de las conexiones locales %1 no cabe en la dirección de un socket local: sobra %n byte.
Asigne a XDG_RUNTIME_DIR (o a TMPDIR si no está definido) una carpeta cuya ruta sea al menos eso más corta y vuelva a iniciar el programa.</numerusform><numerusform>La ruta de la carpeta de las conexiones locales %1 no cabe en la dirección de un socket local: sobran %n bytes.
Asigne a XDG_RUNTIME_DIR (o a TMPDIR si no está definido) una carpeta cuya ruta sea al menos eso más corta y vuelva a iniciar el programa.</numerusform></translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>No se puede crear la carpeta de las conexiones locales %1 (%2).
Asigne a XDG_RUNTIME_DIR una carpeta en la que solo usted pueda entrar (modo 0700) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>no se puede examinar (%1)</translation>
    </message>
</context>
</TS>
