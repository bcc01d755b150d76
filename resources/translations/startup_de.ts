<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Copyright (C) Kivo. All rights reserved.</source>
        <translation>Copyright (C) Kivo. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
</TS>
