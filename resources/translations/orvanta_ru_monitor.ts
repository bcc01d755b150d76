<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>正在刷新：</source>
        <translation>Обновление: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Конфигурация мониторинга сохранена!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Не удалось сохранить конфигурацию мониторинга!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败：%1</source>
        <translation>Не удалось сохранить конфигурацию мониторинга: %1</translation>
    </message>
</context>
</TS>
