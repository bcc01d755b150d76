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
<context>
    <name>StartPlugApp</name>
    <message>
        <source>控制器设置程序 %1 无法使用：其中缺少 %2。
请重新安装软件。</source>
        <translation>El programa de ajustes de los controladores %1 no se puede usar: le falta %2.
Vuelva a instalar el software.</translation>
    </message>
    <message>
        <source>控制器设置程序 %1 无法加载：%2
请重新安装软件。</source>
        <translation>No se puede cargar el programa de ajustes de los controladores %1: %2
Vuelva a instalar el software.</translation>
    </message>
    <message>
        <source>控制器设置程序没有启动（错误 %1）。
详情见其日志；请重新启动软件后再试。</source>
        <translation>El programa de ajustes de los controladores no se inició (error %1).
Su registro da más detalles; reinicie el software y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>SerialCheck</name>
    <message>
        <source>控制器连接检查</source>
        <translation>Conexiones de los controladores</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
