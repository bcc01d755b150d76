<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AppGuider</name>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。
%1
请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Файл настроек не читается; в этом сеансе используются настройки по умолчанию, а список последних проектов пуст. Файл также нельзя отложить в сторону, он оставлен как есть, поэтому настройки в этом сеансе не сохраняются.
%1
Проверьте права на папку; затем закройте программу, исправьте файл или поставьте на его место резервную копию и запустите программу снова.</translation>
    </message>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空。
原文件已保存为：%1
要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Файл настроек не читается; в этом сеансе используются настройки по умолчанию, а список последних проектов пуст.
Исходный файл сохранён как: %1
Чтобы вернуть настройки и последние проекты, закройте программу, исправьте этот файл или возьмите резервную копию, переименуйте его в %2 и запустите программу снова.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Новый офлайн-проект</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Новый онлайн-проект</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Экраны</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Обновление сведений об экранах</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Служба подключена</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Служба остановлена</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Служба не подключена</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>主窗口尚不可用。</source>
        <translation>Главное окно пока недоступно.</translation>
    </message>
    <message>
        <source>新建工程向导尚不可用。</source>
        <translation>Мастер нового проекта пока недоступен.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Файлы проектов</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Удалить эту запись истории?</translation>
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
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Служба связи не работает. Перезапустите программу!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Служба связи остановлена, рабочая область будет закрыта. Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Двойной щелчок — настроить экран</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message numerus="yes">
        <source>%n台</source>
        <translation><numerusform>%n шт.</numerusform><numerusform>%n шт.</numerusform><numerusform>%n шт.</numerusform></translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Обновление устройств</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel не поддерживает настройку этого устройства!</translation>
    </message>
    <message>
        <source>语言对话框尚不可用。</source>
        <translation>Окно выбора языка пока недоступно.</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Программа не может запуститься: %1</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Сопоставить устройства</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Офлайн-устройства</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Устройства в сети</translation>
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
    <message numerus="yes">
        <source>%n 台</source>
        <translation><numerusform>%n шт.</numerusform><numerusform>%n шт.</numerusform><numerusform>%n шт.</numerusform></translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Устройства этого порта уже сопоставлены!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Устройства разных типов нельзя сопоставить!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Это устройство уже сопоставлено!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
</TS>
