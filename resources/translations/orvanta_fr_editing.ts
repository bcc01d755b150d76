<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>État en ligne</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>N° de carte réceptrice du caisson</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Câbler automatiquement</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Magnétisme</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Aimanter aux bords des caissons</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Aimanter à la grille</translation>
    </message>
</context>
<context>
    <name>CabinetPalette</name>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>L'écran actuel est verrouillé ; impossible d'ajouter des caissons.</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rangées : </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Colonnes : </translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Taille : </translation>
    </message>
</context>
<context>
    <name>PropertyBinding</name>
    <message>
        <source>画布</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。</source>
        <translation>Le dernier écran ne peut pas être fermé : un projet en garde un. Pour le vider, choisissez « Vider » dans le menu du caisson.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
</TS>
