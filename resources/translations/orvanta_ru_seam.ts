<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Совет: клавишу нельзя назначить.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Совет: эта клавиша уже назначена.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>亮暗线调节</source>
        <translation>Коррекция стыков</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Цвет показа</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Тип коррекции</translation>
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
        <source>主显示</source>
        <translation>Основной дисплей</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Расширенный дисплей</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Положение показа</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Настроить выбранную область</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Включить гамму</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Отправлять сразу</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>В область пользователя</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>В заводскую область</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Загрузить заводскую</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Загрузить пользовательскую</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Закрыть настройку</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Сбросить все стыки</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Сбросить выбранный стык</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Скрыть/показать выбор</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Показать окно вывода</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Показать номера</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Пунктир вокруг выбора</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Режим кабинетов</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Режим модулей</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Строки и столбцы</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Выбор строк</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Выбор столбцов</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Одна сторона</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Две стороны</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Не обработано</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Настроено</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Настроено и выбрано</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Инициализация.</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Совет: выбранные стыки сбрасываются, подождите.</translation>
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
        <source>初始化失败！</source>
        <translation>Не удалось инициализировать!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Есть локальные файлы стыков экранов. Загрузить?</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Совет: отправка не удалась.</translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Совет: нет стыков для настройки.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Совет: отправка, подождите.</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Совет: нажмите </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> ещё раз, чтобы сбросить выбранные стыки.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Сбросить выбранные стыки?</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Совет: не удалось сбросить выбранные стыки.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> ещё раз, чтобы сбросить все стыки.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Сбросить все стыки?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Совет: не удалось сбросить все стыки.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Отправка, подождите.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Записать?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Запись, подождите.</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Записать в область пользователя?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Записать в заводскую область?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Запись в заводскую область, подождите.</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Не удалось загрузить заводскую область!</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Не удалось загрузить область пользователя!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Закрытие настройки, подождите.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Не удалось закрыть настройку!</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Совет: не удалось сбросить все стыки!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Совет: не удалось сбросить выбранные стыки!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Записано в область пользователя!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Записано!</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Запись не удалась.</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Записано в заводскую область!</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Не удалось записать в заводскую область!</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Заводская область загружена!</translation>
    </message>
    <message>
        <source>查看工厂区失败！</source>
        <translation>Не удалось загрузить заводскую область!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>Область пользователя загружена!</translation>
    </message>
    <message>
        <source>查看用户区失败！</source>
        <translation>Не удалось загрузить область пользователя!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Не удалось переключить тип коррекции!</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Сохранение не удалось: сначала запишите параметры коррекции стыков.</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Нет параметров коррекции стыков: сохранение не удалось.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Данные коррекции стыков сохранены.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Данные настройки не отправлены. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Отправленные данные не записаны. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Записанные данные не сохранены. Всё равно закрыть?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Отправленные данные не записаны. Записать в область пользователя или в заводскую?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Область пользователя</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Заводская область</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Закрыть без записи</translation>
    </message>
    <message>
        <source>固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。</source>
        <translation>Не удалось закрепить: в приёмных картах нет настройки стыков. Сначала настройте стыки и закрепите их после отправки.</translation>
    </message>
    <message>
        <source>发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。</source>
        <translation>Отправка не удалась: приёмные карты кабинетов %1 не приняли данные (выход %2, с приёмной карты %3). Выполните коммутацию по фактическим картам.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Файлы стыков</translation>
    </message>
    <message>
        <source>亮暗线调节数据未能写入工作文件：%1</source>
        <translation>Данные коррекции стыков не удалось записать в рабочий файл: %1</translation>
    </message>
    <message>
        <source>%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。</source>
        <translation>Данные коррекции стыков для %1 сохранены для другой коммутации или другого размера кабинетов и не соответствуют текущему экрану: они не загружены, и ничего из них не отправляется. Их файлы сохранены: подключите кабинеты как раньше и снова откройте коррекцию стыков, чтобы продолжить, или выполните коррекцию заново при текущей коммутации (новая коррекция заменит эти файлы).</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败：%1</source>
        <translation>Данные коррекции стыков не сохранены: %1</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>恢复亮暗线</source>
        <translation>Восстановить коррекцию стыков</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Файл коррекции стыков</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Устройства в файле</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Устройства в сети</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Совет: устройства в файле отличаются от устройств текущего экрана; сопоставьте их перед восстановлением</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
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
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Выберите правильный файл коррекции стыков.</translation>
    </message>
    <message>
        <source>亮暗线调节文件与当前显示屏不符，无法还原.</source>
        <translation>Файл коррекции стыков не подходит к текущему экрану, восстановление невозможно.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Сначала выполните отмену.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Восстановление коррекции стыков, подождите.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Не удалось восстановить коррекцию стыков.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Сначала выполните восстановление.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Отмена восстановления коррекции стыков, подождите.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Не удалось отменить восстановление коррекции стыков.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Коррекция стыков восстановлена.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Восстановление коррекции стыков отменено.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Файлы стыков</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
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
        <translation>Зеркальный режим</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Скрыть окно вывода</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Сведения о пикселях</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
</context>
<context>
    <name>SeamDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Применить это значение к сторонам всех кабинетов?</translation>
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
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Устройства изменились. Щёлкните здесь, чтобы переподключиться, или закройте эту строку.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Вписать в окно</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>模式选择</source>
        <translation>Выбор режима</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Выбор стыка (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Настройка стыка</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Сбросить выбранный стык</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Сбросить все стыки</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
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
        <source>命令</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Клавиша выбора режима не может быть пустой!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Клавиша выбора режима недопустима!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Клавиша выбора режима уже занята!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Клавиша выбора стыка не может быть пустой!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Клавиша выбора стыка уже занята!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Клавиша выбора стыка недопустима!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Клавиша настройки стыка не может быть пустой!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Клавиша настройки стыка недопустима!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Клавиша настройки стыка уже занята!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Клавиша сброса выбранного стыка не может быть пустой!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Клавиша сброса выбранного стыка недопустима!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Клавиша сброса выбранного стыка уже занята!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Клавиша сброса всех стыков не может быть пустой!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Клавиша сброса всех стыков недопустима!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Клавиша сброса всех стыков уже занята!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Разбить на зоны</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Столбцы</translation>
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
    <name>TestScreenDialog</name>
    <message>
        <source>屏显颜色</source>
        <translation>Цвет показа</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
</context>
</TS>
