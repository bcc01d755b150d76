<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Частота обновления</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Разрядность</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Текущий источник</translation>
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
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Сведения о модуле</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。</source>
        <translation>Сведения о модулях не прочитаны: сведения о модуле есть только у кабинетов из смарт-модулей. Нажмите кнопку обновления рядом с серийным номером, чтобы прочитать их.</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Переориентировать</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Центр поворота</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Цвет группы</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Наклонные линии</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 градаций серого</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Ширина в пикселях</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Высота в пикселях</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Ширина кабинета</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Высота кабинета</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Шаг пикселя</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Передающая карта</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>信标</source>
        <translation>Маяк</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Порт </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Имя экрана</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Запретить правку</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Ширина сетки</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Высота сетки</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Ввод невозможен</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Включить управление</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Начальный адрес</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Внешний звук</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;高级</source>
        <translation>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;Дополнительно</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Фазовая синхронизация</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Низкая задержка</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Авто на весь экран</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Обрезка входа</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Окно вывода</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Автоматическое переключение</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Видеоисточник</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Источник звука</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Текущий источник</translation>
    </message>
</context>
</TS>
