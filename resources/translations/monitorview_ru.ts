<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Сделать основным устройством</translation>
    </message>
</context>
<context>
    <name>CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Состояние приёмной карты</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Состояние карты мониторинга</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Резервирование приёмной карты активно</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Приёмная карта в норме</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Карта мониторинга в норме</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Сбой карты мониторинга</translation>
    </message>
</context>
<context>
    <name>CabinetsItemToolTipWidget</name>
    <message>
        <source>连接：</source>
        <translation>Связь: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Влажность: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Напряжение: </translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Вентилятор: </translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Питание: </translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Дверца: </translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Дым: </translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Шлейф: </translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Двойной щелчок — подробности</translation>
    </message>
</context>
<context>
    <name>FanMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Контроль вентиляторов</translation>
    </message>
</context>
<context>
    <name>LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Проверка модулей</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Связь: </translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Влажность: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Напряжение: </translation>
    </message>
</context>
<context>
    <name>PowerMonitorWidget</name>
    <message>
        <source>第一路</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Контроль питания</translation>
    </message>
</context>
<context>
    <name>PowerScannerCardWidget</name>
    <message>
        <source>第一路</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Контроль питания приёмной карты</translation>
    </message>
</context>
<context>
    <name>ScreenMonitorWidget</name>
    <message>
        <source>连接状态统计</source>
        <translation>Статистика связи</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Статистика температуры</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Статистика влажности</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Статистика напряжения</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Статистика вентиляторов</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Статистика питания</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Статистика дверцы кабинета</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Статистика дыма</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Статистика шлейфов</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Открыто</translation>
    </message>
</context>
<context>
    <name>ScrollWidgetContent</name>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Дверца кабинета</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Температура приёмной карты</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Температура хаба</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Средняя температура</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Температура модуля</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Влажность хаба</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Влажность карты мониторинга</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Средняя влажность</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Влажность модуля</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Напряжение приёмной карты</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Напряжение карты мониторинга</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Напряжение модуля</translation>
    </message>
</context>
<context>
    <name>WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Группа 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Группа 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Группа 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Группа 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Группа 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Группа 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Группа 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Группа 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Группа 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Группа 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Группа 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Группа 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Группа 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Группа 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Группа 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Группа 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Проверка шлейфов</translation>
    </message>
</context>
<context>
    <name>FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Вентиляторы</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Импульсы</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>на оборот</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите настраиваемые приёмные карты!</translation>
    </message>
</context>
<context>
    <name>FanConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Настройка вентиляторов</translation>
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
</context>
<context>
    <name>HumidityConfigDialog</name>
    <message>
        <source>监控卡湿度</source>
        <translation>Влажность карты мониторинга</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Влажность модуля</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>Влажность хаба</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Настройка влажности</translation>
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
</context>
<context>
    <name>MonitorCardConfigDialog</name>
    <message>
        <source>监控卡配置</source>
        <translation>Настройка карты мониторинга</translation>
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
</context>
<context>
    <name>MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Карта мониторинга подключена</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите настраиваемые приёмные карты!</translation>
    </message>
</context>
<context>
    <name>MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Частота ошибок</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Дверца кабинета</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Дым</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Шлейф</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Настройка устройства</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Настройка экрана</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Период обновления:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Повторы:</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Резервирование</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Состояние источника</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Состояние карты мониторинга</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>Состояние хаба</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Состояние модулей</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Обнаружение сбоев</translation>
    </message>
    <message>
        <source>个</source>
        <translation>шт.</translation>
    </message>
</context>
<context>
    <name>MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Системные настройки</translation>
    </message>
</context>
<context>
    <name>MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Настройка входного источника</translation>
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
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Источник </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>выбран неверный входной источник!</translation>
    </message>
</context>
<context>
    <name>MonitorTemperature</name>
    <message>
        <source>接收卡温度</source>
        <translation>Температура приёмной карты</translation>
    </message>
    <message>
        <source>监控卡温度</source>
        <translation>Температура карты мониторинга</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Температура модуля</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
</context>
<context>
    <name>PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Питание приёмной карты</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Питание карты мониторинга</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Каналы питания</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Выберите настраиваемые приёмные карты!</translation>
    </message>
</context>
<context>
    <name>PowerConfigDialog</name>
    <message>
        <source>电源配置</source>
        <translation>Настройка питания</translation>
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
</context>
<context>
    <name>ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
</context>
<context>
    <name>TemperatureConfigDialog</name>
    <message>
        <source>接收卡温度</source>
        <translation>Температура приёмной карты</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Температура модуля</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>Температура хаба</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>温度配置</source>
        <translation>Настройка температуры</translation>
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
</context>
<context>
    <name>VoltageConfigDialog</name>
    <message>
        <source>接收卡电压</source>
        <translation>Напряжение приёмной карты</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Напряжение карты мониторинга</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Напряжение модуля</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>Напряжение хаба</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Настройка напряжения</translation>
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
</context>
<context>
    <name>DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Резервирование активно</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Нет сигнала источника</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Щелчок — подробности</translation>
    </message>
</context>
<context>
    <name>DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Входной источник</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Замеры:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Обновление частоты ошибок...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Не удалось обновить частоту ошибок! В устройствах нет экрана: сначала отправьте экран, затем обновите.</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Частота ошибок обновлена!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Не удалось обновить частоту ошибок!</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Не удалось обновить частоту ошибок! Некоторые приёмные карты не ответили; проверьте их подключение и обновите снова.</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Неисправность</translation>
    </message>
</context>
<context>
    <name>LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Частота ошибок</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Замер</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Ошибки (в секунду)</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitor</name>
    <message>
        <source>请点击“刷新”获取监控数据</source>
        <translation>Нажмите «Обновить», чтобы получить данные мониторинга</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Обновление мониторинга в реальном времени...</translation>
    </message>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Не удалось обновить мониторинг в реальном времени!</translation>
    </message>
    <message>
        <source>实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Не удалось обновить мониторинг в реальном времени! Некоторые устройства или приёмные карты не ответили; проверьте их подключение и обновите снова.</translation>
    </message>
    <message>
        <source>实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。</source>
        <translation>Не удалось обновить мониторинг в реальном времени! В устройствах нет экрана: сначала отправьте экран, затем обновите.</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Мониторинг в реальном времени обновлён!</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>型号 0x%1</source>
        <translation>Модель 0x%1</translation>
    </message>
    <message>
        <source>没有该型号的接收卡描述文件。</source>
        <translation>Нет описания приёмной карты для этой модели.</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Передающие устройства</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Основная версия</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Подверсии</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Обновление версий приёмных карт...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Обновление версий...</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Версии обновлены!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Не удалось обновить версии!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Не удалось обновить версии! Некоторые устройства или приёмные карты не ответили; проверьте их подключение и обновите снова.</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Версии приёмных карт обновлены!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Не удалось обновить версии приёмных карт!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。</source>
        <translation>Не удалось обновить версии приёмных карт! Некоторые приёмные карты не ответили; проверьте их подключение и обновите снова.</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Версии передающих карт обновлены!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Не удалось обновить версии передающих карт!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。</source>
        <translation>Не удалось обновить версии передающих карт! Некоторые устройства не ответили; проверьте их подключение и обновите снова.</translation>
    </message>
</context>
</TS>
