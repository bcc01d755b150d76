<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 不存在。</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。</source>
        <translation>%1 превысил бы допустимый системой размер файла: он не сохранён, прежний файл не изменён.</translation>
    </message>
    <message>
        <source>%1 未能保存（%2），原来的文件保持不变。</source>
        <translation>%1 не сохранён (%2); прежний файл не изменён.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法读取。</source>
        <translation>%1 не является обычным файлом (это папка, устройство или канал) и не может быть прочитан.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 не является обычным файлом (это папка, устройство или канал), поэтому сохранение его не заменяет.
Выберите другое имя файла.</translation>
    </message>
    <message>
        <source>没有读取 %1 的权限。
请检查文件的权限。</source>
        <translation>Нет прав на чтение %1.
Проверьте права доступа к файлу.</translation>
    </message>
    <message>
        <source>磁盘空间不足，%1 未能保存，原来的文件保持不变。
请腾出空间后再保存。</source>
        <translation>Недостаточно места на диске: %1 не сохранён, прежний файл не изменён.
Освободите место и сохраните снова.</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的，未能保存。
请保存到其他位置。</source>
        <translation>%1 находится в месте, доступном только для чтения, и не сохранён.
Сохраните его в другом месте.</translation>
    </message>
    <message>
        <source>没有写入 %1 的权限，未能保存。
请检查权限或保存到其他位置。</source>
        <translation>Нет прав на запись %1: файл не сохранён.
Проверьте права доступа или сохраните его в другом месте.</translation>
    </message>
    <message>
        <source>%1 是指向不存在位置的链接，不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 — ссылка на несуществующее место, сохранение её не заменяет.
Выберите другое имя файла.</translation>
    </message>
    <message>
        <source>%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。</source>
        <translation>%1 больше %2 байт, допустимых для такого файла: это неверный файл, он не прочитан.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法写入。
请移走它。</source>
        <translation>%1 — не обычный файл (это папка, устройство или канал), записать в него нельзя.
Уберите его.</translation>
    </message>
</context>
</TS>
