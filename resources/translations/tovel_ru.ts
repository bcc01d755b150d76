<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ApplyTr</name>
    <message>
        <source>设置颜色</source>
        <translation>Задать цвет</translation>
    </message>
    <message>
        <source>设置通讯参数</source>
        <translation>Задать параметры связи</translation>
    </message>
    <message>
        <source>切换主通道源</source>
        <translation>Сменить источник основного канала</translation>
    </message>
    <message>
        <source>切换副通道源</source>
        <translation>Сменить источник дополнительного канала</translation>
    </message>
    <message>
        <source>设置显示模式</source>
        <translation>Задать режим показа</translation>
    </message>
    <message>
        <source>加载模板</source>
        <translation>Загрузить шаблон</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>设置监控阈值</source>
        <translation>Задать пороги мониторинга</translation>
    </message>
    <message>
        <source>设置Fn1按键指向的功能</source>
        <translation>Задать функцию клавиши Fn1</translation>
    </message>
    <message>
        <source>设置备份源</source>
        <translation>Задать резервный источник</translation>
    </message>
    <message>
        <source>设置ADC校准</source>
        <translation>Задать калибровку АЦП</translation>
    </message>
    <message>
        <source>设置VGA自动调整</source>
        <translation>Задать автонастройку VGA</translation>
    </message>
    <message>
        <source>设置去隔行</source>
        <translation>Задать деинтерлейсинг</translation>
    </message>
    <message>
        <source>设置智能灰阶</source>
        <translation>Задать умные градации серого</translation>
    </message>
    <message>
        <source>设置3D降噪</source>
        <translation>Задать 3D-шумоподавление</translation>
    </message>
    <message>
        <source>设置3D模式</source>
        <translation>Задать режим 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Настройка 3D</translation>
    </message>
    <message>
        <source>设置特效切换</source>
        <translation>Задать эффект переключения</translation>
    </message>
    <message>
        <source>硬件锁屏</source>
        <translation>Аппаратная блокировка экрана</translation>
    </message>
    <message>
        <source>设置零帧延迟</source>
        <translation>Задать нулевую задержку кадра</translation>
    </message>
    <message>
        <source>设置拼接参数</source>
        <translation>Задать параметры сшивки</translation>
    </message>
    <message>
        <source>设置主画面参数</source>
        <translation>Задать параметры основного изображения</translation>
    </message>
    <message>
        <source>设置主画面参数到其它</source>
        <translation>Передать параметры основного изображения другим</translation>
    </message>
    <message>
        <source>设置副画面参数</source>
        <translation>Задать параметры дополнительного изображения</translation>
    </message>
    <message>
        <source>设置排布方式</source>
        <translation>Задать расположение</translation>
    </message>
    <message>
        <source>设置位深</source>
        <translation>Задать разрядность</translation>
    </message>
    <message>
        <source>设置视频源的类型</source>
        <translation>Задать тип видеоисточника</translation>
    </message>
    <message>
        <source>设置EDID</source>
        <translation>Задать EDID</translation>
    </message>
    <message>
        <source>切换EDID</source>
        <translation>Сменить EDID</translation>
    </message>
    <message>
        <source>调节音量</source>
        <translation>Настроить громкость</translation>
    </message>
    <message>
        <source>启用或者禁用音频</source>
        <translation>Включить или выключить звук</translation>
    </message>
    <message>
        <source>设置音频模式</source>
        <translation>Задать режим звука</translation>
    </message>
    <message>
        <source>同步视频源</source>
        <translation>Синхронизировать видеоисточник</translation>
    </message>
    <message>
        <source>设置PIP布局</source>
        <translation>Задать раскладку PIP</translation>
    </message>
    <message>
        <source>设置3D</source>
        <translation>Задать 3D</translation>
    </message>
    <message>
        <source>设置自测试画面</source>
        <translation>Задать тестовое изображение самопроверки</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Обновить устройство</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Восстановить заводские настройки</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>参数固化</source>
        <translation>Записать параметры</translation>
    </message>
    <message>
        <source>主副画面交换</source>
        <translation>Поменять основное и дополнительное изображение</translation>
    </message>
    <message>
        <source>设置播放操作</source>
        <translation>Управление воспроизведением</translation>
    </message>
    <message>
        <source>设置开关声音操作</source>
        <translation>Звук вкл/выкл</translation>
    </message>
    <message>
        <source>设置U盘播放音量大小</source>
        <translation>Громкость воспроизведения с USB</translation>
    </message>
    <message>
        <source>设置循环方式</source>
        <translation>Задать режим повтора</translation>
    </message>
    <message>
        <source>设置U盘接口选择</source>
        <translation>Выбрать порт USB</translation>
    </message>
    <message>
        <source>设备重命名</source>
        <translation>Переименовать устройство</translation>
    </message>
    <message>
        <source>设置镜像翻转</source>
        <translation>Задать отражение</translation>
    </message>
    <message>
        <source>设置一键备份</source>
        <translation>Резервирование одной кнопкой</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Восстановить конфигурацию системы</translation>
    </message>
    <message>
        <source>回读所有参数失败</source>
        <translation>Не удалось прочитать все параметры</translation>
    </message>
    <message>
        <source>回读副画面参数失败</source>
        <translation>Не удалось прочитать параметры дополнительного изображения</translation>
    </message>
    <message>
        <source>回读主画面参数失败</source>
        <translation>Не удалось прочитать параметры основного изображения</translation>
    </message>
</context>
<context>
    <name>Tovel::AdapterSettingThread</name>
    <message>
        <source>设备未连接</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>истекло время ожидания</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseBackupWidget</name>
    <message>
        <source>正在准备备份数据</source>
        <translation>Подготовка резервных данных</translation>
    </message>
    <message>
        <source>请求数据中</source>
        <translation>Запрос данных</translation>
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
        <source>备份失败!</source>
        <translation>Резервирование не удалось!</translation>
    </message>
    <message>
        <source>开始备份数据</source>
        <translation>Резервирование данных</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Резервирование выполнено</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Файл резерва</translation>
    </message>
    <message>
        <source>备份文件保存失败</source>
        <translation>Не удалось сохранить файл резерва</translation>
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
    <name>Tovel::BrowseDeviceTreeWidget</name>
    <message>
        <source>选中设备</source>
        <translation>Устройство выбрано</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceWidget</name>
    <message>
        <source>设备</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Найдено новое устройство</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFirmwareWidget</name>
    <message>
        <source>请先选择程序包路径！</source>
        <translation>Сначала выберите папку пакета программ!</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>Параметры устройства некорректны; переподключите устройство!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>Пакет обновления не подходит к устройству; выберите правильный путь к пакету!</translation>
    </message>
    <message>
        <source>固件程序升级</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Номер версии</translation>
    </message>
    <message>
        <source>程序路径</source>
        <translation>Путь к программе</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFnKeysWidget</name>
    <message>
        <source>Fn键配置</source>
        <translation>Настройка клавиши Fn</translation>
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
        <source>将Fn键配置为:</source>
        <translation>Назначить клавише Fn:</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>开启双画面</source>
        <translation>Два изображения вкл.</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message>
        <source>主画面</source>
        <translation>Основное изображение</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Второе изображение</translation>
    </message>
    <message>
        <source>画面控制</source>
        <translation>Управление изображением</translation>
    </message>
    <message>
        <source>画面黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>画面冻结</source>
        <translation>Стоп-кадр</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>前USB</source>
        <translation>USB спереди</translation>
    </message>
    <message>
        <source>后USB</source>
        <translation>USB сзади</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>独立发送已开启！</source>
        <translation>Независимая отправка включена!</translation>
    </message>
    <message>
        <source>副画面已开启</source>
        <translation>Второе изображение вкл.</translation>
    </message>
    <message>
        <source>副画面已关闭</source>
        <translation>Второе изображение выкл.</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Повтор одного</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Повтор списка</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>光纤口</source>
        <translation>Опт.</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>选择要删除的模板数据</source>
        <translation>Шаблон для удаления</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSaveDialog</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>保存到模板</source>
        <translation>Сохранить в шаблон</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message>
        <source>模板</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateWidget</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>是否加载模板？</source>
        <translation>Загрузить шаблон?</translation>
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
        <source>模板参数不正确！</source>
        <translation>Неверные параметры шаблона!</translation>
    </message>
    <message>
        <source>是否覆盖模板？</source>
        <translation>Перезаписать шаблон?</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message>
        <source>信息</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Шаблон</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseMirrorFlipWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Отражение и переворот</translation>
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
        <source>零帧延迟已开启！</source>
        <translation>Нулевая задержка кадра уже включена!</translation>
    </message>
    <message>
        <source>全部网口</source>
        <translation>Все порты</translation>
    </message>
    <message>
        <source>自定义网口</source>
        <translation>Выбранные порты</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyAudioWidget</name>
    <message>
        <source>跟随模式</source>
        <translation>Следование</translation>
    </message>
    <message>
        <source>固定模式</source>
        <translation>Фиксированный режим</translation>
    </message>
    <message>
        <source>启用音频输出</source>
        <translation>Включить вывод звука</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>USB源音频输出</source>
        <translation>Вывод звука источника USB</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyColortWidget</name>
    <message>
        <source>色调</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyInputWidget</name>
    <message>
        <source>源类型</source>
        <translation>Тип источника</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>输入源位数</source>
        <translation>Разрядность входа</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Предустановка</translation>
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
        <source>源配置</source>
        <translation>Настройка источника</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Текущий источник</translation>
    </message>
    <message>
        <source>当前分辨率</source>
        <translation>Текущее разрешение</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyOutputWidget</name>
    <message>
        <source>拼接带载</source>
        <translation>Область нагрузки сшивки</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Второе изображение</translation>
    </message>
    <message>
        <source>视频源同步</source>
        <translation>Синхронизация видеоисточника</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Смещение изображения</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Смещение по горизонтали</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Смещение по вертикали</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyPriviewWidget</name>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>协议版本</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertySystemWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Отражение и переворот</translation>
    </message>
    <message>
        <source>镜像与翻转在工具栏的“%1”中设置。</source>
        <translation>Отражение и переворот задаются кнопкой «%1» на панели инструментов.</translation>
    </message>
    <message>
        <source>该型号在此页没有可设置的参数。</source>
        <translation>У этой модели нет параметров на этой странице.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>瞬切</source>
        <translation>Резкая смена</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Плавная смена</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Выскакивание</translation>
    </message>
    <message>
        <source>中心收缩</source>
        <translation>Сжатие к центру</translation>
    </message>
    <message>
        <source>中心放大</source>
        <translation>Рост из центра</translation>
    </message>
    <message>
        <source>左上收缩</source>
        <translation>Сжатие влево вверх</translation>
    </message>
    <message>
        <source>左上放大</source>
        <translation>Рост слева сверху</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>较高</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>镜像翻转已开启！</source>
        <translation>Отражение уже включено!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>通道切换特效</source>
        <translation>Эффект перехода</translation>
    </message>
    <message>
        <source>启用3D</source>
        <translation>Включить 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Настройки 3D</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Сначала левый глаз</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Сначала правый глаз</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Сверху и снизу</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>续帧</source>
        <translation>Покадрово</translation>
    </message>
    <message>
        <source>液晶锁定</source>
        <translation>Блокировка ЖК</translation>
    </message>
    <message>
        <source>智能灰阶</source>
        <translation>Умные градации серого</translation>
    </message>
    <message>
        <source>去隔行</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Нулевая задержка кадра</translation>
    </message>
    <message>
        <source>3D降噪</source>
        <translation>3D-шумоподавление</translation>
    </message>
    <message>
        <source>VGA自动调整</source>
        <translation>Автонастройка VGA</translation>
    </message>
    <message>
        <source>ADC校准</source>
        <translation>Калибровка АЦП</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyWidget</name>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseRestoreWidget</name>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>还原接收卡配置</source>
        <translation>Приёмная карта</translation>
    </message>
    <message>
        <source>还原发送卡配置</source>
        <translation>Передающая карта</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Восстановление вернёт всю систему к состоянию, сохранённому в файле резерва</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>文件过大，不是备份文件，请选择正确的备份文件！</source>
        <translation>Файл слишком велик для файла резерва; выберите правильный файл резерва!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseSourceWidget</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>该源已备份！</source>
        <translation>Этот источник уже используется как резервный!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>输入源备份</source>
        <translation>Резервирование входного источника</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>热备使能</source>
        <translation>Горячее резервирование включено</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Входной источник</translation>
    </message>
    <message>
        <source>备份源</source>
        <translation>Резервный источник</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseTestWidget</name>
    <message>
        <source>纯色</source>
        <translation>Чистый цвет</translation>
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
        <source>黑色</source>
        <translation>Чёрный</translation>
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
        <source>竖条</source>
        <translation>Вертикальные полосы</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Горизонтальные полосы</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>水平红色渐变</source>
        <translation>Горизонтальный красный градиент</translation>
    </message>
    <message>
        <source>水平绿色渐变</source>
        <translation>Горизонтальный зелёный градиент</translation>
    </message>
    <message>
        <source>水平蓝色渐变</source>
        <translation>Горизонтальный синий градиент</translation>
    </message>
    <message>
        <source>水平白色渐变</source>
        <translation>Горизонтальный белый градиент</translation>
    </message>
    <message>
        <source>垂直红色渐变</source>
        <translation>Вертикальный красный градиент</translation>
    </message>
    <message>
        <source>垂直绿色渐变</source>
        <translation>Вертикальный зелёный градиент</translation>
    </message>
    <message>
        <source>垂直蓝色渐变</source>
        <translation>Вертикальный синий градиент</translation>
    </message>
    <message>
        <source>垂直白色渐变</source>
        <translation>Вертикальный белый градиент</translation>
    </message>
    <message>
        <source>白色横线</source>
        <translation>Белые горизонтальные линии</translation>
    </message>
    <message>
        <source>白色竖线</source>
        <translation>Белые вертикальные линии</translation>
    </message>
    <message>
        <source>白色左斜</source>
        <translation>Белые диагонали влево</translation>
    </message>
    <message>
        <source>白色右斜</source>
        <translation>Белые диагонали вправо</translation>
    </message>
    <message>
        <source>横竖线交叉</source>
        <translation>Сетка из горизонталей и вертикалей</translation>
    </message>
    <message>
        <source>左斜右斜交叉</source>
        <translation>Перекрёстные диагонали</translation>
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
        <source>斜扫</source>
        <translation>Наклонная развёртка</translation>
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
        <source>预存画面显示</source>
        <translation>Показать сохранённое изображение</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Самопроверка</translation>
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
        <source>正常显示</source>
        <translation>Обычный показ</translation>
    </message>
    <message>
        <source>测试类型</source>
        <translation>Тип теста</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>自测参数</source>
        <translation>Параметры самопроверки</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseThresholdWidget</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>温度的最小值不能为空！</source>
        <translation>Минимальная температура не может быть пустой!</translation>
    </message>
    <message>
        <source>温度的最大值不能为空！</source>
        <translation>Максимальная температура не может быть пустой!</translation>
    </message>
    <message>
        <source>电压的最小值不能为空！</source>
        <translation>Минимальное напряжение не может быть пустым!</translation>
    </message>
    <message>
        <source>电压的最大值不能为空！</source>
        <translation>Максимальное напряжение не может быть пустым!</translation>
    </message>
    <message>
        <source>温度的最小值不能超过最大值！</source>
        <translation>Минимальная температура не может превышать максимальную!</translation>
    </message>
    <message>
        <source>电压的最小值不能超过最大值！</source>
        <translation>Минимальное напряжение не может превышать максимальное!</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Пороги мониторинга</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正常工作的温度范围</source>
        <translation>Рабочий диапазон температуры</translation>
    </message>
    <message>
        <source>正常工作的电压范围</source>
        <translation>Рабочий диапазон напряжения</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipBtnWidget</name>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>恢复</source>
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
        <source>主副交换</source>
        <translation>Поменять основное и второе изображение</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>左上分布</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>左下分布</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>右上分布</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>右下分布</source>
        <translation>Справа внизу</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipWidget</name>
    <message>
        <source>主屏幕</source>
        <translation>Основной экран</translation>
    </message>
    <message>
        <source>副屏幕</source>
        <translation>Второй экран</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>屏体小于128*64，不支持</source>
        <translation>Экран меньше 128*64, не поддерживается: </translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPreviewWidget</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 个光纤口输出</source>
        <translation>выходов по оптике: %1</translation>
    </message>
    <message>
        <source>%1 个网口输出</source>
        <translation>выходов Ethernet: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入：%1</source>
        <translation>входы: %1</translation>
    </message>
    <message>
        <source>%1（型号 0x%2）</source>
        <translation>%1 (модель 0x%2)</translation>
    </message>
    <message>
        <source>QS17 HD</source>
        <translation>QS17 HD</translation>
    </message>
    <message>
        <source>QS17的设备介绍</source>
        <translation>О QS17 HD</translation>
    </message>
    <message>
        <source>JX72</source>
        <translation>JX72</translation>
    </message>
    <message>
        <source>JX72的设备介绍</source>
        <translation>О JX72</translation>
    </message>
    <message>
        <source>JX72A</source>
        <translation>JX72A</translation>
    </message>
    <message>
        <source>JX72A的设备介绍</source>
        <translation>О JX72A</translation>
    </message>
    <message>
        <source>QS15</source>
        <translation>QS15</translation>
    </message>
    <message>
        <source>QS15的设备介绍</source>
        <translation>О QS15</translation>
    </message>
    <message>
        <source>QS11</source>
        <translation>QS11</translation>
    </message>
    <message>
        <source>QS11的设备介绍</source>
        <translation>О QS11</translation>
    </message>
    <message>
        <source>QS12</source>
        <translation>QS12</translation>
    </message>
    <message>
        <source>QS12的设备介绍</source>
        <translation>О QS12</translation>
    </message>
    <message>
        <source>QS13/18</source>
        <translation>QS13/18</translation>
    </message>
    <message>
        <source>QS13/18的设备介绍</source>
        <translation>О QS13/18</translation>
    </message>
    <message>
        <source>Kivomax HD</source>
        <translation>Kivomax HD</translation>
    </message>
    <message>
        <source>Kivomax HD的设备介绍</source>
        <translation>О Kivomax HD</translation>
    </message>
    <message>
        <source>PL51</source>
        <translation>PL51</translation>
    </message>
    <message>
        <source>PL51的设备介绍</source>
        <translation>О PL51</translation>
    </message>
    <message>
        <source>PL52</source>
        <translation>PL52</translation>
    </message>
    <message>
        <source>PL52的设备介绍</source>
        <translation>О PL52</translation>
    </message>
    <message>
        <source>PL53</source>
        <translation>PL53</translation>
    </message>
    <message>
        <source>PL53的设备介绍</source>
        <translation>О PL53</translation>
    </message>
    <message>
        <source>TR61</source>
        <translation>TR61</translation>
    </message>
    <message>
        <source>TR61的设备介绍</source>
        <translation>О TR61</translation>
    </message>
    <message>
        <source>TR62</source>
        <translation>TR62</translation>
    </message>
    <message>
        <source>TR62的设备介绍</source>
        <translation>О TR62</translation>
    </message>
    <message>
        <source>TR62A</source>
        <translation>TR62A</translation>
    </message>
    <message>
        <source>TR62A的设备介绍</source>
        <translation>О TR62A</translation>
    </message>
    <message>
        <source>TR61E</source>
        <translation>TR61E</translation>
    </message>
    <message>
        <source>TR61E的设备介绍</source>
        <translation>О TR61E</translation>
    </message>
    <message>
        <source>TR62E</source>
        <translation>TR62E</translation>
    </message>
    <message>
        <source>TR62E的设备介绍</source>
        <translation>О TR62E</translation>
    </message>
    <message>
        <source>JX71E</source>
        <translation>JX71E</translation>
    </message>
    <message>
        <source>JX71E的设备介绍</source>
        <translation>О JX71E</translation>
    </message>
    <message>
        <source>JX72E</source>
        <translation>JX72E</translation>
    </message>
    <message>
        <source>JX72E的设备介绍</source>
        <translation>О JX72E</translation>
    </message>
    <message>
        <source>QS13 X</source>
        <translation>QS13 X</translation>
    </message>
    <message>
        <source>QS13 X的设备介绍</source>
        <translation>О QS13 X</translation>
    </message>
    <message>
        <source>QS13 W</source>
        <translation>QS13 W</translation>
    </message>
    <message>
        <source>QS13 W的设备介绍</source>
        <translation>О QS13 W</translation>
    </message>
    <message>
        <source>QS14</source>
        <translation>QS14</translation>
    </message>
    <message>
        <source>QS14的设备介绍</source>
        <translation>О QS14</translation>
    </message>
    <message>
        <source>QS16</source>
        <translation>QS16</translation>
    </message>
    <message>
        <source>QS16的设备介绍</source>
        <translation>О QS16</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewWidget</name>
    <message>
        <source>概览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Вывод</translation>
    </message>
</context>
<context>
    <name>Tovel::ConfigurationSettingDialog</name>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Расположение</translation>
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
        <source>排布方式</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>拼接宽度</source>
        <translation>Ширина сшивки</translation>
    </message>
    <message>
        <source>拼接高度</source>
        <translation>Высота сшивки</translation>
    </message>
</context>
<context>
    <name>Tovel::CustomWidget</name>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Частота обновления</translation>
    </message>
</context>
<context>
    <name>Tovel::DescriptionHint</name>
    <message>
        <source>型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。</source>
        <translation>В описании устройства «%3» модели %1 (0x%2) нет списка программ (ProgramProperty), поэтому параметры устройства с версией программы %4 прочитать нельзя. Поместите файл описания (.xml) этой модели со списком программ в папку %5 и обновите устройства.</translation>
    </message>
    <message>
        <source>型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。</source>
        <translation>Модель %1 (0x%2) работает с версией программы %3, ниже версии %4 — наименьшей, которую охватывают её описания. Обновите программу устройства до V%4 или новее.</translation>
    </message>
    <message>
        <source>没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。</source>
        <translation>Нет описания устройства для модели %1 (0x%2) с версией программы %3. Поместите файл описания (.xml) этой модели в папку %4 и обновите устройства.</translation>
    </message>
</context>
<context>
    <name>Tovel::DrawerItemTovel</name>
    <message>
        <source>数量</source>
        <translation>Количество</translation>
    </message>
</context>
<context>
    <name>Tovel::EdidTiming</name>
    <message>
        <source>宽度</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Гашение по горизонтали</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Гашение по вертикали</translation>
    </message>
    <message>
        <source>水平前肩</source>
        <translation>Передний порог по горизонтали</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Синхронизация по горизонтали</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Передний порог по вертикали</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Синхронизация по вертикали</translation>
    </message>
    <message>
        <source>EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试</source>
        <translation>Значение «%1» тайминга EDID равно %2 и вне допустимого для записи диапазона 0–%3; измените его на значение из этого диапазона и повторите попытку</translation>
    </message>
    <message>
        <source>EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，请减小分辨率、刷新率或消隐后重试</source>
        <translation>Пиксельная частота тайминга EDID равна %1 МГц и вне допустимого для записи диапазона 0–%2 МГц; уменьшите разрешение, частоту обновления или гашение и повторите попытку</translation>
    </message>
</context>
<context>
    <name>Tovel::InputMoreWidget</name>
    <message>
        <source>水平前肩</source>
        <translation>Передний порог по горизонтали</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Гашение по горизонтали</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Синхронизация по горизонтали</translation>
    </message>
    <message>
        <source>水平同步极性</source>
        <translation>Полярность синхр. по горизонтали</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Передний порог по вертикали</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Гашение по вертикали</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Синхронизация по вертикали</translation>
    </message>
    <message>
        <source>垂直同步极性</source>
        <translation>Полярность синхр. по вертикали</translation>
    </message>
</context>
<context>
    <name>Tovel::MainBrowseWidget</name>
    <message>
        <source>该型号的设备描述文件没有程序列表。</source>
        <translation>В описании устройства этой модели нет списка программ.</translation>
    </message>
    <message>
        <source>没有该型号的设备描述文件。</source>
        <translation>Нет описания устройства этой модели.</translation>
    </message>
    <message>
        <source>同一端口各设备的程序版本不一致，请把它们升级到同一版本。</source>
        <translation>Устройства этого порта работают с разными версиями программы; обновите их до одной версии.</translation>
    </message>
    <message>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>Версия программы не подходит, обновите до </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>或以上版本。</source>
        <translation> или новее. </translation>
    </message>
</context>
<context>
    <name>Tovel::MainStatusBar</name>
    <message>
        <source>设备未就绪</source>
        <translation>Устройство не готово</translation>
    </message>
</context>
<context>
    <name>Tovel::MainToolBar</name>
    <message>
        <source>重连设备</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>返回出厂</source>
        <translation>Заводские</translation>
    </message>
    <message>
        <source>设备固化</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Самопроверка</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Пороги</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>Tovel::IDeviceDataAdapter</name>
    <message>
        <source>没有连接控制器</source>
        <translation>Контроллер не подключён</translation>
    </message>
    <message>
        <source>没有当前设备</source>
        <translation>Устройство не выбрано</translation>
    </message>
    <message>
        <source>当前设备未勾选</source>
        <translation>Текущее устройство не отмечено</translation>
    </message>
</context>
<context>
    <name>Tovel::MainWindow</name>
    <message>
        <source>tovel</source>
        <translation>tovel</translation>
    </message>
    <message>
        <source>正在刷新设备，请稍候。</source>
        <translation>Обновление устройств, подождите.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定返回出厂设置吗？</source>
        <translation>Сбросить к заводским настройкам?</translation>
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
        <source>是否确认备份</source>
        <translation>Создать резерв конфигурации системы </translation>
    </message>
    <message>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>Выполняется: </translation>
    </message>
    <message>
        <source>，请稍候。</source>
        <translation>, подождите.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>не удалось</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Параметры записываются в оборудование, подождите.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Обновление устройства:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>当前更新进度：</source>
        <translation>текущий ход:</translation>
    </message>
    <message>
        <source>当前设备：</source>
        <translation>текущее устройство: </translation>
    </message>
    <message>
        <source>没有可保存的设备</source>
        <translation>Нет устройств для сохранения</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Параметр файла конфигурации вне диапазона, допустимого для устройства (%1); на устройство ничего не записано. Задайте параметры этого устройства заново в автономном режиме, сохраните их и повторите попытку</translation>
    </message>
    <message>
        <source>配置文件中的设备编号%1超出范围，未向设备写入参数；请在离线模式下重新添加该设备并保存参数后再试</source>
        <translation>Номер устройства %1 в файле конфигурации вне допустимого диапазона; параметры на устройство не записаны. Добавьте устройство заново в автономном режиме, сохраните его параметры и повторите попытку</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Не удалось сохранить файл</translation>
    </message>
    <message>
        <source>文件保存失败：%1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>正在%1，请稍候。</source>
        <translation>%1: выполняется, подождите.</translation>
    </message>
    <message>
        <source>%1，请稍候。</source>
        <translation>%1, подождите.</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>，当前更新进度：</source>
        <translation>, текущий ход:</translation>
    </message>
    <message>
        <source>正在%1-失败</source>
        <translation>%1 (выполняется): ошибка</translation>
    </message>
    <message>
        <source>%1-失败</source>
        <translation>%1: ошибка</translation>
    </message>
    <message>
        <source>正在%1</source>
        <translation>%1: выполняется</translation>
    </message>
    <message>
        <source>%1-成功</source>
        <translation>%1: успешно</translation>
    </message>
    <message>
        <source>当前设备：%1</source>
        <translation>текущее устройство: %1</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorAllPort</name>
    <message>
        <source>不翻转</source>
        <translation>Без отражения</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Сверху вниз</translation>
    </message>
    <message>
        <source>镜像翻转设置</source>
        <translation>Настройка отражения</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorCustomPort</name>
    <message>
        <source>不翻转</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Сверху вниз</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Порт </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutCustomWidget</name>
    <message>
        <source>截取</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Размер вывода</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Положение вывода</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutMainScreenWidget</name>
    <message>
        <source>禁用缩放</source>
        <translation>Без масштаба</translation>
    </message>
    <message>
        <source>自定义缩放</source>
        <translation>Свой масштаб</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Автомасштаб на весь экран</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Смещение изображения</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Размер вывода</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Положение вывода</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>应用至所有源</source>
        <translation>Ко всем источникам</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Основное изображение</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutSecondScreenWidget</name>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>截取</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Tovel::PreinstallWidget</name>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Частота обновления</translation>
    </message>
</context>
<context>
    <name>Tovel::PropertyPriviewProtocolVersion</name>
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
    <name>Tovel::RestoreDialog</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>正在还原系统配置，请稍候</source>
        <translation>Восстановление конфигурации системы, подождите</translation>
    </message>
    <message>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Восстановление конфигурации приёмной карты, подождите</translation>
    </message>
    <message>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Восстановление конфигурации передающей карты, подождите</translation>
    </message>
    <message>
        <source>还原失败！</source>
        <translation>Не удалось восстановить!</translation>
    </message>
    <message>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>Оборудование записывает данные передающей карты, подождите.</translation>
    </message>
    <message>
        <source>还原完成</source>
        <translation>Восстановление завершено</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardAccessorEDID</name>
    <message>
        <source>不支持</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>При чтении EDID не удалось определить тип источника</translation>
    </message>
    <message>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Недопустимые параметры при чтении EDID: число источников неизвестно</translation>
    </message>
    <message>
        <source>读取位深时数据解析错误</source>
        <translation>Ошибка разбора при чтении разрядности</translation>
    </message>
    <message>
        <source>设置当前要操作的源失败</source>
        <translation>Не удалось выбрать источник для работы</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Не удалось прочитать EDID</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Ошибка разбора данных</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Недопустимые параметры устройства</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardforTovelAccessor</name>
    <message>
        <source>服务退出</source>
        <translation>Сервер завершил работу</translation>
    </message>
    <message>
        <source>不支持</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Недопустимые параметры устройства</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Недопустимый пакет обновления</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Не удалось прочитать EDID</translation>
    </message>
    <message>
        <source>接收卡不存在</source>
        <translation>Приёмная карта не существует</translation>
    </message>
    <message>
        <source>硬件备份过程出错</source>
        <translation>Сбой аппаратного резервирования</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>истекло время ожидания</translation>
    </message>
    <message>
        <source>备份数据为空</source>
        <translation>Резервные данные пусты</translation>
    </message>
    <message>
        <source>无法创建备份文件</source>
        <translation>Не удаётся создать файл резерва</translation>
    </message>
    <message>
        <source>发送卡校验值错误</source>
        <translation>Ошибка контрольной суммы передающей карты</translation>
    </message>
    <message>
        <source>接收卡校验值错误</source>
        <translation>Ошибка контрольной суммы приёмной карты</translation>
    </message>
    <message>
        <source>文件校验出错</source>
        <translation>Ошибка проверки файла</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>网口个数错误</source>
        <translation>Неверное число портов</translation>
    </message>
    <message>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Не удалось разобрать ведущий/ведомый режим портов 1-4!</translation>
    </message>
    <message>
        <source>1-4网口主从状态获取错误！</source>
        <translation>Не удалось получить ведущий/ведомый режим портов 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Не удалось разобрать состояние связи портов 1-4!</translation>
    </message>
    <message>
        <source>1-4网口连接状态获取错误！</source>
        <translation>Не удалось получить состояние связи портов 1-4!</translation>
    </message>
    <message>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Не удалось разобрать ведущий/ведомый режим портов 5-8!</translation>
    </message>
    <message>
        <source>5-8网口主从状态获取错误！</source>
        <translation>Не удалось получить ведущий/ведомый режим портов 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Не удалось разобрать состояние связи портов 5-8!</translation>
    </message>
    <message>
        <source>5-8网口连接状态获取错误！</source>
        <translation>Не удалось получить состояние связи портов 5-8!</translation>
    </message>
    <message>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Не удалось разобрать ведущий/ведомый режим портов 9-16!</translation>
    </message>
    <message>
        <source>9-16网口主从状态获取错误！</source>
        <translation>Не удалось получить ведущий/ведомый режим портов 9-16!</translation>
    </message>
    <message>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Не удалось разобрать состояние связи портов 9-16!</translation>
    </message>
    <message>
        <source>9-16网口状态获取错误！</source>
        <translation>Не удалось получить состояние портов 9-16!</translation>
    </message>
    <message>
        <source>1-4网口冗余解析错误！</source>
        <translation>Не удалось разобрать резервирование портов 1-4!</translation>
    </message>
    <message>
        <source>1-4网口冗余获取错误！</source>
        <translation>Не удалось получить резервирование портов 1-4!</translation>
    </message>
    <message>
        <source>5-8网口冗余解析错误！</source>
        <translation>Не удалось разобрать резервирование портов 5-8!</translation>
    </message>
    <message>
        <source>5-8网口冗余获取错误！</source>
        <translation>Не удалось получить резервирование портов 5-8!</translation>
    </message>
    <message>
        <source>9-16网口冗余解析错误！</source>
        <translation>Не удалось разобрать резервирование портов 9-16!</translation>
    </message>
    <message>
        <source>9-16网口冗余获取错误！</source>
        <translation>Не удалось получить резервирование портов 9-16!</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>程序版本不匹配</source>
        <translation>Версия программы не подходит</translation>
    </message>
    <message>
        <source>协议版本解析失败</source>
        <translation>Не удалось разобрать версию протокола</translation>
    </message>
    <message>
        <source>协议版本读取错误</source>
        <translation>Не удалось прочитать версию протокола</translation>
    </message>
    <message>
        <source>程序列表为空</source>
        <translation>Список программ пуст</translation>
    </message>
    <message>
        <source>解析程序版本和备注失败</source>
        <translation>Не удалось разобрать версию программы и примечания</translation>
    </message>
    <message>
        <source>读取程序版本和备注失败</source>
        <translation>Не удалось прочитать версию программы и примечания</translation>
    </message>
    <message>
        <source>解析色彩参数失败</source>
        <translation>Не удалось разобрать параметры цвета</translation>
    </message>
    <message>
        <source>读取色彩参数失败</source>
        <translation>Не удалось прочитать параметры цвета</translation>
    </message>
    <message>
        <source>当前DVI解析错误！</source>
        <translation>Не удалось разобрать текущий DVI!</translation>
    </message>
    <message>
        <source>当前DVI获取失败！</source>
        <translation>Не удалось получить текущий DVI!</translation>
    </message>
    <message>
        <source>解析TR设备参数失败</source>
        <translation>Не удалось разобрать параметры устройства TR</translation>
    </message>
    <message>
        <source>读取TR设备参数失败</source>
        <translation>Не удалось прочитать параметры устройства TR</translation>
    </message>
    <message>
        <source>音频模式解析错误！</source>
        <translation>Не удалось разобрать режим звука!</translation>
    </message>
    <message>
        <source>音频模式获取错误！</source>
        <translation>Не удалось получить режим звука!</translation>
    </message>
    <message>
        <source>获取热备解析错误！</source>
        <translation>Не удалось разобрать горячее резервирование!</translation>
    </message>
    <message>
        <source>获取热备获取错误！</source>
        <translation>Не удалось получить горячее резервирование!</translation>
    </message>
    <message>
        <source>3D参数解析错误！</source>
        <translation>Не удалось разобрать параметры 3D!</translation>
    </message>
    <message>
        <source>3D模式获取错误！</source>
        <translation>Не удалось получить режим 3D!</translation>
    </message>
    <message>
        <source>3D状态解析错误！</source>
        <translation>Не удалось разобрать состояние 3D!</translation>
    </message>
    <message>
        <source>读取3D状态错误！</source>
        <translation>Не удалось прочитать состояние 3D!</translation>
    </message>
    <message>
        <source>设备重命名读取错误</source>
        <translation>Не удалось прочитать имя устройства</translation>
    </message>
    <message>
        <source>设备名称过长</source>
        <translation>Имя устройства слишком длинное</translation>
    </message>
    <message>
        <source>设置拼接所有参数失败</source>
        <translation>Не удалось задать все параметры сшивки</translation>
    </message>
    <message>
        <source>自测试参数无效</source>
        <translation>Недопустимые параметры самопроверки</translation>
    </message>
    <message>
        <source>不支持的显示模式</source>
        <translation>Неподдерживаемый режим показа</translation>
    </message>
    <message>
        <source>副画面参数无效！</source>
        <translation>Недопустимые параметры дополнительного изображения!</translation>
    </message>
    <message>
        <source>设置副画面窗体区域失败</source>
        <translation>Не удалось задать окно дополнительного изображения</translation>
    </message>
    <message>
        <source>设置副画面截取区域失败！</source>
        <translation>Не удалось задать обрезку дополнительного изображения!</translation>
    </message>
    <message>
        <source>设置副画面截取开关失败！</source>
        <translation>Не удалось переключить обрезку дополнительного изображения!</translation>
    </message>
    <message>
        <source>设置副画面功能开关失败！</source>
        <translation>Не удалось переключить дополнительное изображение!</translation>
    </message>
    <message>
        <source>设置画面透明度失败！</source>
        <translation>Не удалось задать прозрачность изображения!</translation>
    </message>
    <message>
        <source>设置屏幕截取区域失败！</source>
        <translation>Не удалось задать обрезку экрана!</translation>
    </message>
    <message>
        <source>设置窗体区域失败</source>
        <translation>Не удалось задать область окна</translation>
    </message>
    <message>
        <source>设置缩放模式失败!</source>
        <translation>Не удалось задать режим масштабирования!</translation>
    </message>
    <message>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>Это устройство не умеет включать и выключать звук</translation>
    </message>
    <message>
        <source>设置温度阈值失败</source>
        <translation>Не удалось задать пороги температуры</translation>
    </message>
    <message>
        <source>设置电压阈值失败</source>
        <translation>Не удалось задать пороги напряжения</translation>
    </message>
    <message>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Не удалось задать отражение портов 1-3</translation>
    </message>
    <message>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Не удалось задать отражение портов 4-6</translation>
    </message>
    <message>
        <source>解析加载模板状态失败</source>
        <translation>Не удалось разобрать состояние загрузки шаблона</translation>
    </message>
    <message>
        <source>读取加载模板状态失败</source>
        <translation>Не удалось прочитать состояние загрузки шаблона</translation>
    </message>
    <message>
        <source>非TR设备不支持副源操作</source>
        <translation>Дополнительный источник есть только у устройств TR</translation>
    </message>
    <message>
        <source>不支持的设备类型</source>
        <translation>Неподдерживаемый тип устройства</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Параметр файла конфигурации вне диапазона, допустимого для устройства (%1); на устройство ничего не записано. Задайте параметры этого устройства заново в автономном режиме, сохраните их и повторите попытку</translation>
    </message>
    <message>
        <source>当前输入源无法设置EDID</source>
        <translation>Для этого входа нельзя задать EDID</translation>
    </message>
</context>
<context>
    <name>Tovel::SpliceShowWidget</name>
    <message>
        <source>不等分</source>
        <translation>Неравное деление</translation>
    </message>
    <message>
        <source>等分</source>
        <translation>Равное деление</translation>
    </message>
    <message>
        <source>水平总点数</source>
        <translation>Всего пикс. по гориз.</translation>
    </message>
    <message>
        <source>垂直总点数</source>
        <translation>Всего пикс. по верт.</translation>
    </message>
    <message>
        <source>拼接行数</source>
        <translation>Строки сшивки</translation>
    </message>
    <message>
        <source>拼接列数</source>
        <translation>Столбцы сшивки</translation>
    </message>
    <message>
        <source>带载区域位置</source>
        <translation>Положение области нагрузки</translation>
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
        <source>水平起始</source>
        <translation>Начало по гориз.</translation>
    </message>
    <message>
        <source>垂直起始</source>
        <translation>Начало по верт.</translation>
    </message>
    <message>
        <source>当前设备带载区域参数</source>
        <translation>Область нагрузки этого устройства</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelMainWindow</name>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>Tovel::addDeviceDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>Количество</translation>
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
        <source>无选中项！</source>
        <translation>Ничего не выбрано!</translation>
    </message>
</context>
<context>
    <name>Tovel::helpAbout</name>
    <message>
        <source>Tovel</source>
        <translation>Tovel</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>Все права защищены.</translation>
    </message>
</context>
<context>
    <name>loadProgramAcc</name>
    <message>
        <source>当前更新进度：</source>
        <translation>текущий ход:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Обновление устройства:</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Недопустимый пакет обновления</translation>
    </message>
    <message>
        <source>升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据</source>
        <translation>Недопустимый пакет обновления: имя файла «%1» ведёт за пределы папки пакета; ничего не отправлено</translation>
    </message>
    <message>
        <source>升级包无效：程序包文件夹中缺少文件%1，未发送任何数据</source>
        <translation>Недопустимый пакет обновления: в папке пакета нет файла %1; ничего не отправлено</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据</source>
        <translation>Недопустимый пакет обновления: файл %1 не является защищённым файлом программы или повреждён; ничего не отправлено</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不含程序数据，未发送任何数据</source>
        <translation>Недопустимый пакет обновления: файл %1 не содержит данных программы; ничего не отправлено</translation>
    </message>
    <message>
        <source>升级包无效：文件%1无法读取，未发送任何数据</source>
        <translation>Недопустимый пакет обновления: файл %1 не читается; ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelStart</name>
    <message>
        <source>日志文件 %1 无法写入：
%2
程序照常运行，只是本次不记录日志。</source>
        <translation>Файл журнала %1 нельзя записать:
%2
Программа работает как обычно, но на этот раз без журнала.</translation>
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
</TS>
