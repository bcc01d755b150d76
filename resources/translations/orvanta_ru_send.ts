<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ScreenSendArea</name>
    <message>
        <source>同轴口:</source>
        <translation> Коакс. порт: </translation>
    </message>
    <message>
        <source>网口:</source>
        <translation> Порт: </translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Передающая карта: </translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> превышает допустимую нагрузку. Продолжить?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Нет устройств в сети; отправка невозможна!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Приёмные карты одного порта устройства нельзя размещать на разных экранах!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Нет данных для отправки!</translation>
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
        <source>是否发送接收卡配置文件？</source>
        <translation>Отправить файлы конфигурации приёмных карт?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Отправка сведений об экране, подождите.</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Сведения об экране успешно отправлены!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Не удалось отправить сведения об экране!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Нет устройств в сети; запись в оборудование невозможна!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Сохранение сведений об оборудовании, подождите...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Успешно записано в оборудование!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Не удалось записать в оборудование!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Приёмные карты одного порта устройства нельзя размещать на разных экранах; отправка в реальном времени не удалась!</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Загрузить данные экрана из оборудования в редактор?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Сначала сохранить данные редактора в файл?</translation>
    </message>
    <message>
        <source>设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。</source>
        <translation>Из устройств не прочитаны данные экрана; редактор остаётся без изменений. Устройства сохраняют экран после его отправки.</translation>
    </message>
</context>
</TS>
