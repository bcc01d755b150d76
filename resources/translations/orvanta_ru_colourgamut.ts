<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Сохранить цветовой охват</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Имя цветового охвата</translation>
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
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>Имя цветового охвата не может быть пустым!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Цветовой охват с таким именем уже есть, выберите другое имя!</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Настройки цветового охвата</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Выключить коррекцию цветового охвата</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Включить коррекцию цветового охвата</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Кривая Планка и цветовые температуры</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Исходный цветовой охват</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Целевой цветовой охват</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать в карты</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Обновление, подождите.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Не удалось прочитать сведения о цветопередаче!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Сведения о цветопередаче ещё не заданы, задайте их!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>Можно добавить не более 10 цветовых охватов!</translation>
    </message>
    <message>
        <source>保存色域信息失败！</source>
        <translation>Не удалось сохранить цветовой охват!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Целевой цветовой охват выходит за исходный цветовой охват, перетащите целевой охват на диаграмме!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Не удалось задать!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Коррекция цветового охвата задана!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Не удалось задать коррекцию цветового охвата!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Нет устройств в сети, запись в карты невозможна!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Запись в карты, подождите.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Не удалось записать в карты!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Коррекция цветового охвата записана в карты!</translation>
    </message>
    <message>
        <source>专家配置文件</source>
        <translation>Экспертный файл конфигурации</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Файл не существует!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Загрузка заменит все текущие параметры. Продолжить?</translation>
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
        <source>导入配置文件失败！</source>
        <translation>Не удалось импортировать файл конфигурации!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Файл конфигурации импортирован!</translation>
    </message>
    <message>
        <source>正在发送，请稍候。</source>
        <translation>Отправка, подождите.</translation>
    </message>
    <message>
        <source>导出配置文件失败：%1</source>
        <translation>Не удалось экспортировать файл конфигурации: %1</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>色域设置</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Целевой цветовой охват выходит за исходный цветовой охват, перетащите целевой охват на диаграмме!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Не удалось задать!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Коррекция цветового охвата задана!</translation>
    </message>
</context>
</TS>
