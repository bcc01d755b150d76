<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Порт </translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出目录创建失败！
%1</source>
        <translation>Не удалось создать папку экспорта!
%1</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹。</source>
        <translation>%1 — это файл, а не папка.</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>папку нельзя создать</translation>
    </message>
    <message>
        <source>设备关系表导出失败：%1</source>
        <translation>Не удалось экспортировать таблицу устройств: %1</translation>
    </message>
    <message>
        <source>屏体图导出失败：%1</source>
        <translation>Не удалось экспортировать изображения экранов: %1</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Путь сохранения</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Рекомендуется 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Цвет кабинета</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Устройство-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Таблица подключения и цветов устройств</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Таблица резервирования устройств</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Выберите путь сохранения!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Название компании слишком длинное. Введите заново!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Название компании пустое. Продолжить?</translation>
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
        <source>公司logo为空，是否继续？</source>
        <translation>Логотип компании пуст. Продолжить?</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Папка </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> уже существует. Заменить?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>导出目录创建失败！</source>
        <translation>Не удалось создать папку экспорта!</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Экспорт сведений об устройствах и экранах, подождите.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Экспортировано в папку </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Не удалось экспортировать таблицу устройств</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Не удалось экспортировать изображения экранов</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Заголовок : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Дата : </translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C — номер передающей карты</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P — номер выхода</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV — номер приёмной карты</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A — угол поворота</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH — размер кабинета</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Степень сжатия</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Нагрузка экрана: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Фактически пикселей: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Ширина в пикселях: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Высота в пикселях: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Напряжение: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Вес: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: экспортируемое изображение больше предела 5000*5000 и будет уменьшено. Продолжить?</translation>
    </message>
</context>
</TS>
