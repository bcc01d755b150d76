<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Номер приёмной карты в кабинете</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Автоматическая коммутация</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>К краям кабинетов</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>К сетке</translation>
    </message>
</context>
<context>
    <name>CabinetPalette</name>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>Текущий экран закрыт для правки; кабинеты добавить нельзя.</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Строки: </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Столбцы: </translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Размер: </translation>
    </message>
</context>
<context>
    <name>PropertyBinding</name>
    <message>
        <source>画布</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Удалить </translation>
    </message>
    <message>
        <source>项目至少要有一个屏幕，最后一个屏幕不能关闭。要清空它，请在画布的箱体菜单中选择“清空”。</source>
        <translation>Последний экран закрыть нельзя, проекту нужен хотя бы один. Для очистки выберите «Очистить» в меню кабинета.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
</TS>
