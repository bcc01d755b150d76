<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>StartRefusal</name>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>it is a link, not a folder</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>it belongs to another user (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>other users may enter it (mode %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>The folder of the local connections %1 cannot be used: %2.
Remove it, or set XDG_RUNTIME_DIR to a folder only you may enter (mode 0700), then start the program again.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>it could not be written; check that its disk has room</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>there is no right to write in its folder</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>its disk is full; free some space there</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>The lock file %1 cannot be made: %2.
Or set XDG_RUNTIME_DIR to a folder only you can enter (mode 0700), then start the software again.</translation>
    </message>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation>
            <numerusform>The path of the folder of the local connections %1 does not fit in a local socket's address: it is %n byte too long.
Set XDG_RUNTIME_DIR (TMPDIR where it is not set) to a folder whose path is at least that much shorter, then start the program again.</numerusform>
            <numerusform>The path of the folder of the local connections %1 does not fit in a local socket's address: it is %n bytes too long.
Set XDG_RUNTIME_DIR (TMPDIR where it is not set) to a folder whose path is at least that much shorter, then start the program again.</numerusform>
        </translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>The folder of the local connections %1 cannot be made (%2).
Set XDG_RUNTIME_DIR to a folder only you may enter (mode 0700), then start the program again.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>it cannot be examined (%1)</translation>
    </message>
</context>
</TS>
