<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>BeaconRotation</name>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Изменение угла приёмной карты, подождите.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Угол приёмной карты изменён</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Не удалось изменить угол приёмной карты</translation>
    </message>
</context>
<context>
    <name>CabinetParamUpdate</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Кабинеты разных типов нельзя обновить вместе</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Параметры обновлены</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Параметры обновлены.</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Не удалось обновить параметры!</translation>
    </message>
    <message>
        <source>以下通信口的接收卡未能保存参数：%1</source>
        <translation>Приёмные карты на этих портах связи не сохранили параметры: %1</translation>
    </message>
</context>
<context>
    <name>CardChainWiring</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
        <source>屏体信息发送失败!</source>
        <translation>Не удалось отправить сведения об экране!</translation>
    </message>
</context>
<context>
    <name>ColourCabinetChain</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Не удалось отправить офлайн-параметры!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Сведения об экране отправлены!</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Отправить файлы конфигурации приёмных карт?</translation>
    </message>
</context>
<context>
    <name>FactoryResetWorkflow</name>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>После сброса к заводским настройкам экраны и резервирование нужно настроить заново.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Сбросить </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> к заводским настройкам?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Нет устройств в сети или устройство не выбрано.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>Устройство сбрасывается к заводским настройкам, подождите.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Заводские настройки восстановлены!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
</context>
<context>
    <name>ReceivingCardFiles</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Недопустимый файл, выберите файл rcfgx!</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Не удалось обновить параметры</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Не удалось обновить параметры!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Обновление параметров приёмных карт, подождите.</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Чтение параметров приёмных карт, подождите.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Параметры прочитаны</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Не удалось прочитать параметры</translation>
    </message>
    <message>
        <source>读取参数失败：%1</source>
        <translation>Не удалось прочитать параметры: %1</translation>
    </message>
    <message>
        <source>临时文件夹无法创建</source>
        <translation>не удаётся создать временную папку</translation>
    </message>
</context>
</TS>
