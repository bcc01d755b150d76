<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Estado en línea</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>N.º de tarjeta receptora del gabinete</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Cablear automáticamente</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Ajustar a bordes de gabinetes</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
</context>
<context>
    <name>CabinetPalette</name>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>La pantalla actual está bloqueada; no se pueden añadir gabinetes.</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Filas: </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columnas: </translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Tamaño: </translation>
    </message>
</context>
<context>
    <name>PropertyBinding</name>
    <message>
        <source>画布</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Eliminar </translation>
    </message>
    <message>
        <source>项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。</source>
        <translation>La última pantalla no se puede cerrar: un proyecto conserva una. Para vaciarla, elija «Vaciar» en el menú del gabinete.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
</context>
</TS>
