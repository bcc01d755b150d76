<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Copyright (C) Kivo. All rights reserved.</source>
        <translation>Copyright (C) Kivo. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
</TS>
