<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 不存在。</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。</source>
        <translation>%1 would exceed the file size the system allows: it was not saved and the previous file is unchanged.</translation>
    </message>
    <message>
        <source>%1 未能保存（%2），原来的文件保持不变。</source>
        <translation>%1 was not saved (%2); the previous file is unchanged.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法读取。</source>
        <translation>%1 is not a regular file (it is a folder, a device or a pipe) and cannot be read.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 is not a regular file (it is a folder, a device or a pipe), so a save does not replace it.
Choose another file name.</translation>
    </message>
    <message>
        <source>没有读取 %1 的权限。
请检查文件的权限。</source>
        <translation>No permission to read %1.
Check the file's permissions.</translation>
    </message>
    <message>
        <source>磁盘空间不足，%1 未能保存，原来的文件保持不变。
请腾出空间后再保存。</source>
        <translation>Not enough disk space: %1 was not saved and the previous file is unchanged.
Free some space and save again.</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的，未能保存。
请保存到其他位置。</source>
        <translation>%1 is in a read-only location and was not saved.
Save it somewhere else.</translation>
    </message>
    <message>
        <source>没有写入 %1 的权限，未能保存。
请检查权限或保存到其他位置。</source>
        <translation>No permission to write %1: it was not saved.
Check the permissions or save it somewhere else.</translation>
    </message>
    <message>
        <source>%1 是指向不存在位置的链接，不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 is a link to a place that does not exist, so a save does not replace it.
Choose another file name.</translation>
    </message>
    <message>
        <source>%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。</source>
        <translation>%1 is larger than the %2 bytes a file of this kind may have: it is not a correct file and was not read.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法写入。
请移走它。</source>
        <translation>%1 is not a regular file (it is a folder, a device or a pipe), so it cannot be written.
Move it away.</translation>
    </message>
</context>
</TS>
