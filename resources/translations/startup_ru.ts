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
<context>
    <name>StartPlugApp</name>
    <message>
        <source>控制器设置程序 %1 无法使用：其中缺少 %2。
请重新安装软件。</source>
        <translation>Программу настройки контроллеров %1 нельзя использовать: в ней нет %2.
Переустановите программное обеспечение.</translation>
    </message>
    <message>
        <source>控制器设置程序 %1 无法加载：%2
请重新安装软件。</source>
        <translation>Не удаётся загрузить программу настройки контроллеров %1: %2
Переустановите программное обеспечение.</translation>
    </message>
    <message>
        <source>控制器设置程序没有启动（错误 %1）。
详情见其日志；请重新启动软件后再试。</source>
        <translation>Программа настройки контроллеров не запустилась (ошибка %1).
Подробности в её журнале; перезапустите программу и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SerialCheck</name>
    <message>
        <source>控制器连接检查</source>
        <translation>Связь с контроллерами</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
