<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>PortLoadControls</name>
    <message>
        <source>带载正常</source>
        <translation>Нагрузка в норме</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> выход(ов) перегружено</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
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
        <source>自适应</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Группировать</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Текущий экран закрыт для правки; коммутация невозможна.</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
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
    <name>ScreenScene</name>
    <message>
        <source>选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线</source>
        <translation>Выбранные кабинеты не относятся ни к одному устройству; чтобы разорвать коммутацию между ними, выберите коммутацию</translation>
    </message>
    <message>
        <source>所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。</source>
        <translation>У выбранных кабинетов нет коммутации, и они не подключены ни к одному выходу устройства: удалять нечего.</translation>
    </message>
    <message>
        <source>选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线</source>
        <translation>Выбранные кабинеты не относятся ни к одному устройству; чтобы развернуть коммутацию между ними, выберите одну линию коммутации</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Холст 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Запретить правку</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Показать коммутацию</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Номер приёмной карты</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Свернуть панели</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Вписать</translation>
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
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Группировать</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Удалить соединение</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Обновить параметры</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Прочитать параметры</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Сведения о кабинете</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Добавить в группу</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Размеры кабинетов различаются; замена невозможна.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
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
        <source>是否清空当前屏幕?</source>
        <translation>Очистить текущий экран?</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Кабинет не выбран; коммутация невозможна.</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Некоторые кабинеты выходят за текущее разрешение, коммутация для них не выполняется.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Некоторые кабинеты превышают нагрузку текущего порта, коммутация для них не выполняется.</translation>
    </message>
    <message>
        <source>已连线的箱体留在原网口上，要连到当前网口请先断开其连线。</source>
        <translation>Скоммутированные кабинеты остаются на своём порту; чтобы подключить их к текущему порту, сначала снимите их коммутацию.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Не выбраны кабинет или коммутация; нечего отсоединять</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Не выбраны кабинет или коммутация; нечего разворачивать</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Развернуть можно только коммутацию смежных кабинетов или одно соединение.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Коммутацию одного кабинета развернуть нельзя.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Выбрано слишком много кабинетов: выравнивание работает не более чем с 512 кабинетами.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Прошивку приёмной карты можно прочитать только для одного кабинета.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Группа с таким именем уже есть, введите другое!</translation>
    </message>
    <message>
        <source>当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。</source>
        <translation>Добавлено кабинетов: %1, на один экран не более %2 кабинетов: последнее добавление кабинетов отменено.</translation>
    </message>
</context>
</TS>
