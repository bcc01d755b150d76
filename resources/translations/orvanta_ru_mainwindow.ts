<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>只能输入数字!</source>
        <translation>Можно вводить только цифры!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>Каскад не может превышать 20!</translation>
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
        <source>设备数目不能超过200个！</source>
        <translation>Число устройств не может превышать 200!</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Каскад</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Доступные устройства</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Выбранные устройства</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>请先在可选设备列表中选择要添加的设备。</source>
        <translation>Сначала выберите в списке доступных устройств устройства для добавления.</translation>
    </message>
    <message>
        <source>请先在已选设备列表中选择要移除的设备。</source>
        <translation>Сначала выберите в списке выбранных устройств устройства для удаления.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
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
    <name>MainWindow</name>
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
        <source>冻结画面</source>
        <translation>Заморозить кадр</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Чёрный экран</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Эта функция пока недоступна</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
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
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Убрать все устройства</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Нагрузка в норме</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Экран </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Обновление, подождите.</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> выход(ов) перегружено</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Устройства изменились. Щёлкните здесь, чтобы переподключиться, или закройте для отмены.</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Обновление мониторинга в реальном времени...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>未找到计算器程序!</source>
        <translation>Калькулятор не найден!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>驱动更新脚本不存在!</source>
        <translation>Сценарий обновления драйвера не существует!</translation>
    </message>
    <message>
        <source>测试工具程序不存在!</source>
        <translation>Программа тестового изображения не найдена!</translation>
    </message>
    <message>
        <source>测试工具无法启动：%1</source>
        <translation>Не удаётся запустить программу тестового изображения: %1</translation>
    </message>
    <message>
        <source>驱动更新脚本无法启动：%1</source>
        <translation>Не удаётся запустить сценарий обновления драйвера: %1</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Не удалось открыть справку!</translation>
    </message>
    <message>
        <source>用户指南：%1
请安装能打开 PDF 文件的程序后再试，或直接打开该文件。</source>
        <translation>Руководство пользователя: %1
Установите программу для открытия PDF-файлов и повторите попытку или откройте файл напрямую.</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>Справка не существует!</translation>
    </message>
    <message>
        <source>在 %1 中没有找到用户指南（PDF 文件）。
请重新安装程序，或把用户指南放入该文件夹。</source>
        <translation>В папке %1 не найдено руководство пользователя (файл PDF).
Переустановите программу или поместите руководство пользователя в эту папку.</translation>
    </message>
    <message>
        <source>打开项目失败!</source>
        <translation>Не удалось открыть проект!</translation>
    </message>
    <message>
        <source>保存项目失败！</source>
        <translation>Не удалось сохранить проект!</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Сохранить текущий проект?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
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
        <source>服务已退出</source>
        <translation>Служба остановлена</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Нет устройств в сети.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Нет экрана для настройки. Настройте экран.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Из оборудования не прочитана конфигурация экрана. Настройте экран или переподключитесь.</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Приёмные карты одного порта устройства нельзя размещать на разных экранах!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Настройте экран.</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Не удалось восстановить!</translation>
    </message>
    <message>
        <source>正在打开工程，请稍候。</source>
        <translation>Открытие проекта, подождите.</translation>
    </message>
    <message>
        <source>正在加载硬件中的屏体数据，请稍候。</source>
        <translation>Загрузка данных экрана из оборудования, подождите.</translation>
    </message>
</context>
<context>
    <name>MainWindowBeacon</name>
    <message>
        <source>维修模式打开失败</source>
        <translation>Не удалось включить режим обслуживания</translation>
    </message>
    <message>
        <source>所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。</source>
        <translation>У выбранных кабинетов нет коммутации с выходом устройства, поэтому режим обслуживания нельзя включить. Сначала выполните коммутацию кабинетов.</translation>
    </message>
</context>
<context>
    <name>MainWindowDevices</name>
    <message>
        <source>没有可删除的离线设备：在线设备在连接期间保留在列表中</source>
        <translation>Нет офлайн-устройств для удаления: устройства в сети остаются в списке, пока они подключены</translation>
    </message>
    <message>
        <source>设备已重新上线，未删除：在线设备在连接期间保留在列表中</source>
        <translation>Устройство снова в сети и не удалено: устройства в сети остаются в списке, пока они подключены</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Нет устройств в сети.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Устройство обновляется, подождите</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Чтение сведений об оборудовании...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Не удалось обновить данные устройств!</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Переподключение устройств...</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Удалить все офлайн-устройства?</translation>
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
        <source>是否要删除离线设备？</source>
        <translation>Удалить офлайн-устройство?</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Сопоставить устройства?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Подключённые устройства не найдены; отправка прервана!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Данные не отправлены!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel не поддерживает настройку этого устройства!</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的离线设置!</source>
        <translation>Tovel не поддерживает офлайн-настройку этого устройства!</translation>
    </message>
    <message>
        <source>写入设备配置失败!</source>
        <translation>Не удалось записать настройки устройства!</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>Экран изменился. Закрыть текущее окно настройки?</translation>
    </message>
    <message>
        <source>没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。</source>
        <translation>Ни одно автономное устройство не сопоставлено с подключённым устройством; ничего не отправлено. Выберите для автономного устройства подключённое устройство той же модели и отправьте снова.</translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>版权所有 © Orvanta 开发团队</source>
        <translation>© Разработчики Orvanta</translation>
    </message>
    <message>
        <source>欢迎使用 Orvanta LED 显示屏配置软件，当前版本：</source>
        <translation>Добро пожаловать в Orvanta — программу настройки светодиодных экранов. Версия: </translation>
    </message>
    <message>
        <source>。使用中如有任何问题或建议，欢迎反馈给我们。</source>
        <translation>. Если у вас есть вопросы или предложения, напишите нам.</translation>
    </message>
    <message>
        <source>技术支持：support@orvanta.example</source>
        <translation>Поддержка: support@orvanta.example</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>许可协议文件不存在：
%1</source>
        <translation>Файл лицензионного соглашения не существует:
%1</translation>
    </message>
    <message>
        <source>打开许可协议失败!
许可协议：%1
请安装能打开网页文件的程序后再试，或直接打开该文件。</source>
        <translation>Не удалось открыть лицензионное соглашение!
Лицензионное соглашение: %1
Установите программу, открывающую веб-страницы, и повторите попытку или откройте файл напрямую.</translation>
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
