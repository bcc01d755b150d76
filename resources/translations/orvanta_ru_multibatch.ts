<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Имя партии</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Имя партии:</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>平衡调整</source>
        <translation>Балансировка</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>参考批次</source>
        <translation>Эталонная партия</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Режим настройки</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Яркость красного</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Зелёная составляющая</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Синяя составляющая</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Красная составляющая</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Яркость зелёного</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Яркость синего</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Отозвать</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>平衡匹配</source>
        <translation>Сопоставить баланс</translation>
    </message>
    <message>
        <source>自动平衡</source>
        <translation>Автобаланс</translation>
    </message>
    <message>
        <source>分量差异</source>
        <translation>Разница составляющих</translation>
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
        <source>开始平衡</source>
        <translation>Начать балансировку</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Загрузка коэффициентов, подождите.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Не удалось загрузить коэффициенты коррекции.</translation>
    </message>
    <message>
        <source>取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。</source>
        <translation>При отмене не удалось записать обратно в приёмные карты коэффициенты, бывшие до балансировки; приёмные карты хранят коэффициенты этой балансировки. Проверьте подключение устройства и снова откройте балансировку: при открытии прежние коэффициенты записываются заново.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Не удалось сменить режим настройки.</translation>
    </message>
    <message>
        <source>是否将当前调整系数撤回到初始值？</source>
        <translation>Вернуть текущие коэффициенты к исходным значениям?</translation>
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
        <source>屏幕效果是否满意？</source>
        <translation>Изображение на экране устраивает?</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Имя не может содержать специальные символы.</translation>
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
    <name>BatchNameDialogBase</name>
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
        <source>样本批次%1</source>
        <translation>Образец партии %1</translation>
    </message>
</context>
<context>
    <name>GamutTriangle</name>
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
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>多批次调节</source>
        <translation>Настройка нескольких партий</translation>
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
        <source>手动调整</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>应用文件调整</source>
        <translation>Настройка из файла</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Путь к файлу пуст, выберите заново.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Не удалось инициализировать.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Файл цветового охвата</translation>
    </message>
    <message>
        <source>此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。</source>
        <translation>Этот файл — сеанс партий, в нём нет настроенной партии. Выберите «Ручная настройка» и импортируйте файл там.</translation>
    </message>
    <message>
        <source>此文件不含已调整的批次。</source>
        <translation>В файле нет настроенной партии.</translation>
    </message>
    <message>
        <source>无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。</source>
        <translation>Не удаётся прочитать файл цветового охвата %1: это не файл, сохранённый настройкой нескольких партий, или он повреждён. Выберите файл цветового охвата, сохранённый настройкой нескольких партий.</translation>
    </message>
    <message>
        <source>色域文件%1不存在，请重新选择。</source>
        <translation>Файл цветового охвата %1 не существует. Выберите его заново.</translation>
    </message>
    <message>
        <source>此文件有%1个批次，最多可用%2个。</source>
        <translation>В файле %1 партий; можно использовать не более %2.</translation>
    </message>
    <message>
        <source>批次名“%1”超过%2个字符，无法使用。</source>
        <translation>Имя партии «%1» длиннее %2 символов и не может быть использовано.</translation>
    </message>
    <message>
        <source>此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。</source>
        <translation>У партии «%1» в этом файле нет пригодных итоговых коэффициентов (отсутствуют или необратимы). Выберите полный файл цветового охвата, сохранённый многопартийной настройкой.</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>多批次调节</source>
        <translation>Настройка нескольких партий</translation>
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
        <source>预览窗口</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать в карты</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Показ на экране</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Тип коррекции</translation>
    </message>
    <message>
        <source>正在固化...</source>
        <translation>Запись в карты...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Коэффициенты записаны в карты.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Не удалось записать коэффициенты в карты.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>导入失败：不是批次会话文件！</source>
        <translation>Импорт не удался: это не файл сеанса партий!</translation>
    </message>
    <message>
        <source>导入失败！</source>
        <translation>Импорт не удался!</translation>
    </message>
    <message>
        <source>导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！</source>
        <translation>Импорт не удался: в файле %1 значение %3 поля %2 вне диапазона от %4 до %5. Текущий сеанс не изменён; проверьте файл!</translation>
    </message>
    <message>
        <source>区域数据不正确，请重新设置！</source>
        <translation>Данные областей не подходят к экранам, задайте области заново!</translation>
    </message>
    <message>
        <source>发生异常！</source>
        <translation>Произошла ошибка!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Экспорт не удался: %1</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>无法保存调整数据！</source>
        <translation>Не удаётся сохранить данные настройки!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Файл цветового охвата</translation>
    </message>
    <message>
        <source>批次会话尚未保存，是否保存？</source>
        <translation>Сеанс партий не сохранён. Сохранить?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正在与接收卡通信：请等这一步结束后再关闭窗口。</source>
        <translation>Идёт обмен данными с приёмными картами: дождитесь окончания этого шага, затем закройте окно.</translation>
    </message>
    <message>
        <source>调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。</source>
        <translation>Идёт настройка, поэтому импорт невозможен: сначала завершите её, сняв флажок «Начать настройку» (исходные коэффициенты будут записаны обратно в приёмные карты), затем выполните импорт.</translation>
    </message>
    <message>
        <source>批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。</source>
        <translation>Итоговые коэффициенты партии «%1» необратимы, сохранить их нельзя: настройте коэффициенты этой партии и сохраните снова.</translation>
    </message>
    <message>
        <source>%1，C-%2，P-%3，RV-%4</source>
        <translation>%1, C-%2, P-%3, RV-%4</translation>
    </message>
    <message>
        <source>批次“%1”有一个区域不含矩形。</source>
        <translation>Одна из областей партии «%1» не содержит прямоугольника.</translation>
    </message>
    <message>
        <source>批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。</source>
        <translation>Приёмная карта области партии «%1» (%2) не входит в настраиваемые экраны.</translation>
    </message>
    <message>
        <source>批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。</source>
        <translation>Области партии «%1» на приёмной карте %2 превышают %3×%4 пикселей её кабинета.</translation>
    </message>
    <message>
        <source>所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。</source>
        <translation>Ни один кабинет настраиваемых экранов не подключён к передающей карте, поэтому сохранять не в какую приёмную карту.</translation>
    </message>
    <message>
        <source>有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。</source>
        <translation>Приёмная карта не подтвердила сохранение коэффициентов во флеш-память: проверьте подключение приёмных карт и снова нажмите «Записать в карты».</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>自动切换</source>
        <translation>Автосмена</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>开始调整</source>
        <translation>Начать настройку</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Отозвать</translation>
    </message>
    <message>
        <source>色温调整</source>
        <translation>Настройка цветовой температуры</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>应用调整效果</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>撤回全部调整</source>
        <translation>Отозвать всё</translation>
    </message>
    <message>
        <source>正在调整参数，请稍候。</source>
        <translation>Настройка параметров, подождите.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无法开始调整。</source>
        <translation>Не удаётся начать настройку.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>关闭将取消所有调整数据，是否继续？</source>
        <translation>Закрытие отменит все данные настройки. Продолжить?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正在恢复参数，请稍候。</source>
        <translation>Восстановление параметров, подождите.</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Не удалось загрузить коэффициенты коррекции.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Не удалось сменить режим настройки.</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Загрузка коэффициентов, подождите.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。</source>
        <translation>Нет области применения, добавьте её.</translation>
    </message>
    <message>
        <source>正在撤销调整参数，请稍候。</source>
        <translation>Отзыв настройки, подождите.</translation>
    </message>
    <message>
        <source>当前调整参数不符合要求，请重新调整。</source>
        <translation>Текущие параметры настройки непригодны. Настройте заново.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>红</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>上一个操作尚未结束，请稍候再试。</source>
        <translation>Предыдущая операция ещё не завершена; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。</source>
        <translation>У партии «%1» нет области образца: выберите её в списке партий, выберите кабинеты на виде экрана и нажмите «В образец».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>Измерение «%2» партии «%1» равно 0: введите его яркость, Cx и Cy в «Исходные значения».</translation>
    </message>
    <message>
        <source>多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。</source>
        <translation>Для многопартийной настройки нужны минимум две партии: создайте партию кнопкой «Добавить» списка и задайте каждой партии область образца.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。</source>
        <translation>Цветовая координата «%2» партии «%1» вне области «%2»: проверьте Cx и Cy в «Исходные значения».</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。</source>
        <translation>Приёмная карта области образца партии «%1» не вернула коэффициенты: проверьте её подключение и повторите.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。</source>
        <translation>Коэффициенты приёмной карты области образца партии «%1» непригодны: сначала восстановите коэффициенты этой карты, затем повторите.</translation>
    </message>
    <message>
        <source>无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。</source>
        <translation>По измерениям партий не получаются начальные коэффициенты: проверьте яркость, Cx и Cy в «Исходные значения».</translation>
    </message>
    <message>
        <source>接收卡没有接受起始系数：请检查接收卡的连接后再试。</source>
        <translation>Приёмные карты не приняли начальные коэффициенты: проверьте их подключение и повторите.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。</source>
        <translation>Нет области применения, добавьте её. Если во время настройки её нельзя добавить, сначала завершите настройку.</translation>
    </message>
    <message>
        <source>未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。</source>
        <translation>Не удалось записать исходные коэффициенты обратно во все приёмные карты, поэтому настройка продолжается: проверьте подключение приёмных карт и снова снимите флажок «Начать настройку».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>У партии «%1» нет измерения «%2»: введите его яркость, Cx и Cy в «Исходные значения».</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加到样本区域</source>
        <translation>В образец</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>Убрать образец</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>В применение</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Убрать применение</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Имя партии</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>不能删除。</source>
        <translation>Удалить нельзя.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>是否删除当前所选批次的信息？</source>
        <translation>Удалить сведения о выбранной партии?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>原始值设置</source>
        <translation>Исходные значения</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Колориметр</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Точность цветности</translation>
    </message>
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
        <source>颜色说明</source>
        <translation>Легенда цветов</translation>
    </message>
    <message>
        <source>当前批次样本区域</source>
        <translation>Образец: эта партия</translation>
    </message>
    <message>
        <source>当前批次应用区域</source>
        <translation>Применение: эта партия</translation>
    </message>
    <message>
        <source>当前批次已调整区域</source>
        <translation>Настроено: эта партия</translation>
    </message>
    <message>
        <source>其他批次样本区域</source>
        <translation>Образец: другие партии</translation>
    </message>
    <message>
        <source>其他批次应用区域</source>
        <translation>Применение: другие партии</translation>
    </message>
    <message>
        <source>其他批次已调整区域</source>
        <translation>Настроено: другие партии</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Без колориметра</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Другие колориметры</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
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
        <source>适合窗口</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>添加到样本区域</source>
        <translation>В образец</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>Убрать образец</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>В применение</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Убрать применение</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>灯板尺寸</source>
        <translation>Размер модуля</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Двойной щелчок — подробности</translation>
    </message>
</context>
<context>
    <name>Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Скрыть подсказки</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Расширенный экран</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Зеркальный экран</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Скрыть окно просмотра</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>红色系数</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿色系数</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝色系数</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Переименовать партию</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Новое имя:</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>红亮度</source>
        <translation>Яркость красного</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Яркость зелёного</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Яркость синего</translation>
    </message>
</context>
</TS>
