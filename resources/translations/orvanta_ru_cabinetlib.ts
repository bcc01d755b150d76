<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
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
        <source>参数错误！</source>
        <translation>Ошибка параметров!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>制造商和箱体名称不能相同</source>
        <translation>Кабинет с таким производителем и именем уже есть</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Добавьте кабинет!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Файл конфигурации кабинета</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Имя кабинета</translation>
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
        <source>请选择制造商!</source>
        <translation>Выберите производителя!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Имя производителя может содержать только цифры, буквы, подчёркивания и пробелы!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Имя кабинета не может быть пустым!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Имя кабинета может содержать только цифры, буквы, подчёркивания и пробелы!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Файл кабинета не может быть пустым!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Файл кабинета не существует!</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Добавить кабинеты</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Выбор кабинета</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Размер экрана</translation>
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
    <name>CabinetDialogs</name>
    <message>
        <source>箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1</source>
        <translation>Файл библиотеки кабинетов нельзя ни прочитать, ни отложить в сторону; он оставлен как есть, чтобы не перезаписать его: %1</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，本次运行中的箱体库更改不会保存。
%1
请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Файл библиотеки кабинетов не читается; пока вместо ваших типов используется тип кабинета по умолчанию. Файл также нельзя отложить в сторону, он оставлен как есть, поэтому изменения библиотеки кабинетов в этом сеансе не сохраняются.
%1
Проверьте права и свободное место в папке; затем закройте программу, исправьте файл или поставьте на его место резервную копию и запустите программу снова.</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替。
原文件已保存为：%1
要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Файл библиотеки кабинетов не читается; пока вместо ваших типов используется тип кабинета по умолчанию.
Исходный файл сохранён как: %1
Чтобы вернуть ваши типы, закройте программу, исправьте этот файл или возьмите резервную копию, переименуйте его в %2 и запустите программу снова.</translation>
    </message>
    <message>
        <source>箱体库未能保存，此次更改只在本次运行中有效。
%1</source>
        <translation>Не удалось сохранить библиотеку кабинетов; это изменение действует только до закрытия программы.
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Из файла .rcfgx</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>  名称</source>
        <translation>  Имя</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>高</source>
        <translation>В</translation>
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
        <source>点间距</source>
        <translation>Шаг пикселя</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Производитель не может быть пустым!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Производитель может содержать только цифры, буквы, подчёркивания и китайские иероглифы!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Шаг пикселя не соответствует размеру. Продолжить?</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Ошибка файла!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>Пакет не подходит к размеру кабинета</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Имя кабинета уже существует!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Выберите файл .rcfgx</translation>
    </message>
    <message>
        <source>制造商和名称不能包含“/”、“\”或“..”!</source>
        <translation>Производитель и имя не могут содержать «/», «\» или «..»!</translation>
    </message>
    <message>
        <source>箱体文件复制失败!</source>
        <translation>Не удалось скопировать файл кабинета!</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>箱体导出失败，以下箱体文件未能复制到所选目录：
%1</source>
        <translation>Экспортированы не все кабинеты; эти файлы кабинетов не удалось скопировать в выбранную папку:
%1</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Управление кабинетами</translation>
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
        <source>导出选中箱体</source>
        <translation>Экспорт выбранных кабинетов</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Экспорт всех кабинетов</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Добавить кабинет</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Нельзя изменять несколько кабинетов сразу</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Выберите кабинет для изменения</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Изменить кабинет</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Выберите кабинеты для удаления</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Нельзя удалить все кабинеты</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Удалить выбранные кабинеты?</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>У экспортированных кабинетов нет файла конфигурации</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Превышена оптимальная нагрузка</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Умный режим</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Выбор кабинета</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Выбор кабинета</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Размер экрана</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Макс. нагрузка устройства</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Коммутация</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Размер экрана</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Макс. нагрузка устройства</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Коммутация</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Создать проект</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Имя проекта</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Папка</translation>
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
        <source>箱体管理</source>
        <translation>Кабинеты</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Выбор устройства</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Автокоммутация</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Имя может содержать только цифры, буквы, подчёркивания и китайские иероглифы!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Папка не может быть пустой!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Папка не существует!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>工程文件 </source>
        <translation>Файл проекта </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> уже существует. Заменить?</translation>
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
        <source>工程</source>
        <translation>Проект</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Кабинеты гориз.</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Кабинеты верт.</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Файл кабинета</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>参数更新</source>
        <translation>Обновление параметров</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Из локального файла rcfgx</translation>
    </message>
    <message>
        <source>来自网络</source>
        <translation>Из сети</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Путь к файлу не может быть пустым!</translation>
    </message>
</context>
<context>
    <name>ScreenStructor</name>
    <message>
        <source>箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。</source>
        <translation>Кабинет %1×%2 больше максимальной нагрузки устройства %3×%4; экран не создан. Увеличьте максимальную нагрузку или выберите кабинет меньше.</translation>
    </message>
    <message>
        <source>箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。</source>
        <translation>У кабинета %1×%2 больше пикселей, чем несёт один выход; экран не создан. Выберите кабинет меньше.</translation>
    </message>
    <message>
        <source>屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。</source>
        <translation>Экрану нужно устройств: %1, пронумеровать можно не более %2; экран не создан. Уменьшите число столбцов и строк кабинетов или увеличьте максимальную нагрузку.</translation>
    </message>
</context>
</TS>
