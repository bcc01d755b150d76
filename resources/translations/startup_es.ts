<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>SystemConfigLoader</name>
    <message>
        <source>设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。</source>
        <translation>El archivo de configuración %1 no se puede leer ni apartar; la configuración no se guardó para no sobrescribirlo.</translation>
    </message>
</context>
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
