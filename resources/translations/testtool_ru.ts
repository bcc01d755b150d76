<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Программа не может запуститься: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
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
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>行起始数</source>
        <translation>Первая строка</translation>
    </message>
    <message>
        <source>列起始数</source>
        <translation>Первый столбец</translation>
    </message>
    <message>
        <source>模块线宽</source>
        <translation>Толщ. линий мод.</translation>
    </message>
    <message>
        <source>扫描版线宽</source>
        <translation>Толщ. линий скан.</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Курсив</translation>
    </message>
</context>
<context>
    <name>ColorButtons</name>
    <message>
        <source>红</source>
        <translation>R</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>G</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>B</translation>
    </message>
    <message>
        <source>白</source>
        <translation>W</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>青</source>
        <translation>C</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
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
        <source>黄</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Пурпурный</translation>
    </message>
</context>
<context>
    <name>DrawContainer</name>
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
        <source>黄</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source> 隐藏</source>
        <translation> Скрыть</translation>
    </message>
    <message>
        <source>[Home]:显示/隐藏窗口右下角处提示
[End]:显示/隐藏窗口中心处提示
[PageUp]:功能向上切换
[PageDown]:功能向下切换
[Shift+↑↓←→]:窗口大小
[Shift+F/双击]:全屏/取消全屏
[Ctrl+↑↓←→]:窗口位置
[↑↓←→]:灰度调节
[Enter/Backspace]:自动增加/减少灰度
[Shift+H]:显示/隐藏窗口
</source>
        <translation>[Home]:Подсказки справа внизу вкл/выкл
[End]:Подсказки в центре вкл/выкл
[PageUp]:Предыдущий шаблон
[PageDown]:Следующий шаблон
[Shift+↑↓←→]:Размер окна
[Shift+F/двойной щелчок]:Полный экран вкл/выкл
[Ctrl+↑↓←→]:Положение окна
[↑↓←→]:Уровень серого
[Enter/Backspace]:Уровень серого вверх/вниз автоматически
[Shift+H]:Окно вкл/выкл
</translation>
    </message>
    <message>
        <source>窗口信息：</source>
        <translation>Окно:</translation>
    </message>
</context>
<context>
    <name>DrawCtrlForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>GradualChangeCtrlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>32级</source>
        <translation>32 уровня</translation>
    </message>
    <message>
        <source>64级</source>
        <translation>64 уровня</translation>
    </message>
    <message>
        <source>128级</source>
        <translation>128 уровней</translation>
    </message>
    <message>
        <source>256级</source>
        <translation>256 уровней</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <source>从右到左</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>模块行数</source>
        <translation>Строки модулей</translation>
    </message>
    <message>
        <source>模块高度</source>
        <translation>Высота модуля</translation>
    </message>
    <message>
        <source>模块列数</source>
        <translation>Столбцы модулей</translation>
    </message>
    <message>
        <source>模块宽度</source>
        <translation>Ширина модуля</translation>
    </message>
    <message>
        <source>纯色背景</source>
        <translation>Сплошной цвет</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>扫描板颜色</source>
        <translation>Скан-плата</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>模块线颜色</source>
        <translation>Линии мод.</translation>
    </message>
    <message>
        <source>选择背景图</source>
        <translation>Выбрать фоновое изображение</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.png *.bmp)</source>
        <translation>Изображения (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。</source>
        <translation>Выбранный файл не является отображаемым изображением (или содержит более 100 миллионов пикселей); фоновое изображение не изменено. Выберите изображение JPG, PNG или BMP.</translation>
    </message>
    <message>
        <source>背景图已用于本次测试，但未能保存，下次启动时不会再显示它。
%1</source>
        <translation>Фоновое изображение используется в этом тесте, но его не удалось сохранить: при следующем запуске оно не будет показано.
%1</translation>
    </message>
    <message>
        <source>所选文件未能读取，背景图未改变，请选择其他图片。
%1</source>
        <translation>Не удалось прочитать выбранный файл; фоновое изображение не изменено. Выберите другое изображение.
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>窗口</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Чистый</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>显示屏测试工具-Brellin</source>
        <translation>Тест экрана — Brellin</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>设置无法保存：%1
下次启动时将使用上次保存的设置。</source>
        <translation>Не удалось сохранить настройки: %1
При следующем запуске будут использованы ранее сохранённые настройки.</translation>
    </message>
    <message>
        <source>设置无法读取：%1
本次使用默认设置，结束时不保存更改，该文件保持原样。
修复或移走该文件后重新启动，设置才会保存。</source>
        <translation>Не удалось прочитать настройки: %1
Этот запуск использует настройки по умолчанию и не сохраняет изменения при завершении; файл остаётся без изменений.
Исправьте файл или переместите его и запустите снова, чтобы настройки сохранялись.</translation>
    </message>
    <message>
        <source>设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。
结束时将保存为新的设置文件。</source>
        <translation>Файл настроек %1 содержит повреждённые данные: используются настройки, которые удалось прочитать, остальные — по умолчанию.
При завершении будет сохранён новый файл настроек.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MixSetting</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>网格设置</source>
        <translation>Настройки сетки</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>线条间距</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>混测设置</source>
        <translation>Смешанный тест</translation>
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
        <source>黄色</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Накл. Л</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Накл. П</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>混测设置：请至少选中一项！</source>
        <translation>Смешанный тест: выберите хотя бы один пункт!</translation>
    </message>
</context>
<context>
    <name>OrvAboutWidget</name>
    <message>
        <source>Orvanta——LED显示屏软件专家</source>
        <translation>Orvanta — программы для LED-экранов</translation>
    </message>
    <message>
        <source>1.LED显示屏控制系统</source>
        <translation>1. Системы управления LED-экранами</translation>
    </message>
    <message>
        <source>2.LED显示屏逐点校正系统</source>
        <translation>2. Попиксельная калибровка LED-экранов</translation>
    </message>
    <message>
        <source>3.LED显示屏行业应用软件</source>
        <translation>3. Прикладные программы для LED-экранов</translation>
    </message>
    <message>
        <source>技术支持：请联系您的供应商</source>
        <translation>Поддержка: обратитесь к своему поставщику</translation>
    </message>
</context>
<context>
    <name>OrvGridCtrlDialog</name>
    <message>
        <source>开始</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Накл. Л</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Накл. П</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>混测</source>
        <translation>Смеш.</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>OrvHelperCtrlWidget</name>
    <message>
        <source>[Home]</source>
        <translation>[Home]</translation>
    </message>
    <message>
        <source>[End]</source>
        <translation>[End]</translation>
    </message>
    <message>
        <source>[PageUp]</source>
        <translation>[PageUp]</translation>
    </message>
    <message>
        <source>[PageDown]</source>
        <translation>[PageDown]</translation>
    </message>
    <message>
        <source>[Shift+↑↓←→]</source>
        <translation>[Shift+↑↓←→]</translation>
    </message>
    <message>
        <source>[Shift+F/双击]</source>
        <translation>[Shift+F/2×щелчок]</translation>
    </message>
    <message>
        <source>[Ctrl+↑↓←→]</source>
        <translation>[Ctrl+↑↓←→]</translation>
    </message>
    <message>
        <source>[↑↓←→]</source>
        <translation>[↑↓←→]</translation>
    </message>
    <message>
        <source>[Enter/Backspace]</source>
        <translation>[Enter/Backspace]</translation>
    </message>
    <message>
        <source>[Shift+H]</source>
        <translation>[Shift+H]</translation>
    </message>
    <message>
        <source>显示/隐藏窗口右下角处提示</source>
        <translation>Подсказки справа внизу вкл/выкл</translation>
    </message>
    <message>
        <source>显示/隐藏窗口中心处提示</source>
        <translation>Подсказки в центре вкл/выкл</translation>
    </message>
    <message>
        <source>功能向上切换</source>
        <translation>Предыдущий шаблон</translation>
    </message>
    <message>
        <source>功能向下切换</source>
        <translation>Следующий шаблон</translation>
    </message>
    <message>
        <source>窗口大小</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>全屏/取消全屏</source>
        <translation>Полный экран вкл/выкл</translation>
    </message>
    <message>
        <source>窗口位置</source>
        <translation>Положение окна</translation>
    </message>
    <message>
        <source>灰度调节</source>
        <translation>Уровень серого</translation>
    </message>
    <message>
        <source>自动增加/减少灰度</source>
        <translation>Уровень серого вверх/вниз автоматически</translation>
    </message>
    <message>
        <source>显示/隐藏窗口</source>
        <translation>Окно вкл/выкл</translation>
    </message>
    <message>
        <source>提示：Mac使用本工具时，请把菜单栏设置隐藏掉</source>
        <translation>Примечание: на Mac скройте строку меню во время работы с этой программой</translation>
    </message>
</context>
<context>
    <name>OrvPurityCtrlDialog</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>当前灰度</source>
        <translation>Тек. серый</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>OrvTestDialog</name>
    <message>
        <source>显示屏测试工具-网格</source>
        <translation>Тест экрана — сетка</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Наложение</translation>
    </message>
</context>
</TS>
