<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>SystemConfigLoader</name>
    <message>
        <source>设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。</source>
        <translation>Файл настроек %1 нельзя ни прочитать, ни отложить в сторону; настройки не сохранены, чтобы не перезаписать его.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Copyright (C) Kivo. All rights reserved.</source>
        <translation>Copyright (C) Kivo. Все права защищены.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
</TS>
