<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>StartRefusal</name>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>это ссылка, а не папка</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>она принадлежит другому пользователю (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>другие пользователи могут в неё войти (режим %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Папку локальных соединений %1 нельзя использовать: %2.
Удалите её или задайте в XDG_RUNTIME_DIR папку, в которую можете входить только вы (режим 0700), и запустите программу снова.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>его не удалось записать; проверьте, есть ли место на его диске</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>нет права записи в его папку</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>его диск заполнен; освободите на нём место</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Файл блокировки %1 не может быть создан: %2.
Или задайте для XDG_RUNTIME_DIR папку, в которую можете входить только вы (режим 0700), и запустите программу снова.</translation>
    </message>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation><numerusform>Путь папки локальных соединений %1 не помещается в адрес локального сокета: он длиннее на %n байт.
Укажите в XDG_RUNTIME_DIR (если он не задан — в TMPDIR) папку с путём короче хотя бы на столько же и снова запустите программу.</numerusform><numerusform>Путь папки локальных соединений %1 не помещается в адрес локального сокета: он длиннее на %n байта.
Укажите в XDG_RUNTIME_DIR (если он не задан — в TMPDIR) папку с путём короче хотя бы на столько же и снова запустите программу.</numerusform><numerusform>Путь папки локальных соединений %1 не помещается в адрес локального сокета: он длиннее на %n байт.
Укажите в XDG_RUNTIME_DIR (если он не задан — в TMPDIR) папку с путём короче хотя бы на столько же и снова запустите программу.</numerusform></translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Не удаётся создать папку локальных соединений %1 (%2).
Укажите в XDG_RUNTIME_DIR папку, в которую можете входить только вы (права 0700), и снова запустите программу.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>его нельзя проверить (%1)</translation>
    </message>
</context>
</TS>
