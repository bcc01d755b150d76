<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Включить 18-битный режим</translation>
    </message>
    <message>
        <source>启用ZedadUzar</source>
        <translation>Включить ZedadUzar</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Цвет. темп.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Своя цветовая температура</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Таблица цветовой температуры</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>ColourPanelBase</name>
    <message>
        <source>卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值</source>
        <translation>Карты не ответили на эту запись: значение не подтверждено; страница покажет, что хранят карты, после чтения приёмной карты</translation>
    </message>
</context>
<context>
    <name>ColourTab</name>
    <message>
        <source>色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。</source>
        <translation>Файл модели цветовой температуры %1 содержит непригодные значения: %2. Цветовая температура рассчитывается по модели по умолчанию; исправьте файл и запустите программу снова.</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Коррекция выкл.</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Коррекция цветности</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Коррекция яркости</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Отправить EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Сменить источник</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Задать источник звука</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Задать оттенок</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Задать насыщенность</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Задать контраст</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Задать обрезку и масштаб</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Чтение параметров передающей карты</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Чтение EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Задать смещение DVI по X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Задать смещение DVI по Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Задать общую яркость</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Задать яркость красного</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Задать яркость зелёного</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Задать яркость синего</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Задать усиление тока</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Задать гамму</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Чтение параметров приёмной карты</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Сохранить передающие карты</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Сохранить приёмные карты</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Задать тестовое изображение</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Задать привязку</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Задать 18-битный режим</translation>
    </message>
    <message>
        <source>设置ZedadUzar</source>
        <translation>Задать ZedadUzar</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Тип коррекции</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Тип коррекции переключён!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Не удалось переключить тип коррекции!</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Задать цветовую температуру</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: успешно!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: ошибка!</translation>
    </message>
    <message>
        <source>发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，请降低刷新率或分辨率后重试</source>
        <translation>Отправка EDID: сбой! Пиксельная частота выбранных разрешения и частоты обновления равна %1 МГц и выше %2 МГц, которые вмещает EDID; выберите меньшую частоту обновления или разрешение и повторите попытку</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Яркость R</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Яркость G</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Яркость B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Синхронно</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Усиление G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
</context>
</TS>
