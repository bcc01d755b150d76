<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Служба занята другими запросами; повторите позже.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Нет данных экрана; показать сохранённое изображение не удалось!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Нет данных экрана; сохранить изображение не удалось!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Нет данных экрана; сохранить параметры не удалось!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Не удалось сохранить изображение! Повторите!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Не удалось отправить время включения! Повторите!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Не удалось отправить режим показа без сигнала! Повторите!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Записано в оборудование!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Не удалось записать в оборудование! Повторите!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Отправлено!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Скрыть подсказку</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Скрыть окно экрана</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Сохранённые изображения</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Время показа:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Кабель отключён</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Нет сигнала DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Последний кадр</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Сохранённое изображение</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>На весь экран</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>По кабинетам</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Из оборудования не прочитана конфигурация экрана. Настройте экран или переподключитесь.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Путь к изображению не может быть пустым; выберите изображение!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>Выбранное изображение не загружается; выберите другое!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Сохранение изображения в оборудование, подождите.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Сохранение параметров, подождите.</translation>
    </message>
</context>
</TS>
