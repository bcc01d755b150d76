<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ProjectManager</name>
    <message>
        <source>工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。
%1</source>
        <translation>Не все типы кабинетов проекта удалось сохранить в библиотеке кабинетов; они доступны только до закрытия программы.
%1</translation>
    </message>
    <message>
        <source>工程中的插件参数未能载入，插件将使用默认参数。
%1</source>
        <translation>Не удалось загрузить параметры плагина из проекта; плагин будет использовать параметры по умолчанию.
%1</translation>
    </message>
    <message>
        <source>所选文件不是工程文件，无法打开!</source>
        <translation>Выбранный файл не является файлом проекта и не может быть открыт!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>箱体类型“%1”没有有效的宽度和高度，工程未保存!</source>
        <translation>У типа кабинета «%1» нет допустимых ширины и высоты; проект не сохранён!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>Служба связи не подключена; возможно только офлайн-проектирование.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Способ открытия</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Открыть онлайн</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Открыть офлайн</translation>
    </message>
    <message>
        <source>工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!</source>
        <translation>Имя проекта может содержать только буквы, цифры, подчёркивания и китайские иероглифы, не более 25!</translation>
    </message>
    <message>
        <source>工程文件已损坏或含有不安全的内容，无法打开!</source>
        <translation>Файл проекта повреждён или содержит небезопасные данные и не может быть открыт!</translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Файл проекта не существует</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Файлы проектов</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>保存工程失败!
%1</source>
        <translation>Не удалось сохранить проект!
%1</translation>
    </message>
</context>
</TS>
