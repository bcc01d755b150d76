<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。</source>
        <translation>Файл конфигурации мониторинга %1 не читается; используется конфигурация мониторинга по умолчанию, и сохранение конфигурации мониторинга заменит этот файл.</translation>
    </message>
    <message>
        <source>监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。</source>
        <translation>Файл конфигурации мониторинга не читается; используется конфигурация мониторинга по умолчанию. Исходный файл сохранён как %1; исправьте его и верните ему прежнее имя, и он будет прочитан при следующем запуске мониторинга.</translation>
    </message>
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
    <message>
        <source>监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>Мониторинг приостановлен, пока открыто окно, которое его приостанавливает: карты не читаются. Закройте это окно и обновите снова.</translation>
    </message>
    <message>
        <source>监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>Мониторинг приостановлен, пока открыто окно «%1»: карты не читаются. Закройте это окно и обновите снова.</translation>
    </message>
</context>
</TS>
