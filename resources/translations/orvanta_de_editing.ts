<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Online-Status</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Empfangskarten-Nr. im Gehäuse</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Verkabeln</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Einrastmodus</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>An Gehäusekanten einrasten</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Am Raster einrasten</translation>
    </message>
</context>
<context>
    <name>CabinetPalette</name>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>Der aktuelle Bildschirm ist für Bearbeitung gesperrt; es können keine Gehäuse hinzugefügt werden.</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Zeilen: </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Spalten: </translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Größe: </translation>
    </message>
</context>
<context>
    <name>PropertyBinding</name>
    <message>
        <source>画布</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <source>项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。</source>
        <translation>Der letzte Bildschirm lässt sich nicht schließen, ein Projekt braucht einen. Zum Leeren „Leeren“ im Gehäusemenü wählen.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
</TS>
