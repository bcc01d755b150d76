<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ProjectArchive</name>
    <message>
        <source>无法在临时文件夹 %1 中建立解包用的文件夹。</source>
        <translation>Во временной папке %1 не удаётся создать папку для распаковки.</translation>
    </message>
</context>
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
        <source>底层通讯服务未正常连接，只允许离线设计.
关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。</source>
        <translation>Служба связи не подключена; возможно только офлайн-проектирование.
Чтобы запустить её снова, закройте проект, нажмите кнопку обновления списка
устройств на начальной странице и снова откройте проект.</translation>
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
    <message>
        <source>工程文件无法打开：%1</source>
        <translation>Не удаётся открыть файл проекта: %1</translation>
    </message>
    <message>
        <source>工程文件无法解包，未能打开：%1</source>
        <translation>Файл проекта не удалось распаковать, он не открыт: %1</translation>
    </message>
</context>
<context>
    <name>ZipFolder</name>
    <message>
        <source>其中的文件名 %1 太长，无法在临时文件夹中解包。</source>
        <translation>В нём есть имя файла %1, слишком длинное для распаковки во временной папке.</translation>
    </message>
    <message>
        <source>临时文件夹所在的磁盘空间不足，无法解包 %1。
请腾出空间后再打开。</source>
        <translation>На диске временной папки нет места, чтобы распаковать %1.
Освободите место и откройте его снова.</translation>
    </message>
    <message>
        <source>无法在临时文件夹中解包 %1（%2）。</source>
        <translation>%1 не удаётся распаковать во временной папке (%2).</translation>
    </message>
</context>
</TS>
