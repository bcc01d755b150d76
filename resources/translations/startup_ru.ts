<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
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
