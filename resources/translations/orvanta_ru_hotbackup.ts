<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Основная передающая карта</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Основной порт</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Резервная передающая карта</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Резервный порт</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Основной порт не может совпадать с резервным!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Основной порт больше числа портов основной передающей карты!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Резервный порт больше числа портов резервной передающей карты!</translation>
    </message>
    <message>
        <source>不能为0!</source>
        <translation>Значение не может быть 0!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Передающую карту с одним портом нельзя резервировать!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>К резервному порту подключён экран!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Такое резервирование уже есть, введите другое!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Резервная передающая карта не может быть основной!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Основной порт уже в списке!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Основная передающая карта не может быть резервной!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Резервный порт уже в списке!</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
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
        <source>关闭</source>
        <translation>Закрыть</translation>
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
        <source>删除所有设备</source>
        <translation>Удалить все устройства</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Удалить все данные</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Расширенный режим</translation>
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
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Осн. порт откл.</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Рез. порт вкл.</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Ведущее</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Ведомое</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Совет: резервировать друг друга могут только устройства одного порта</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>В области правки нет устройств!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Удалить все устройства?</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Устройства не зарезервированы, резервных данных нет!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Удалить все резервные данные?</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Обновление состояния портов, подождите.</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Горячее резервирование</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Основная передающая карта</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Основной порт</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Резервная передающая карта</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Резервный порт</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Двойной щелчок — изменить</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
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
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Простой режим</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Ничего не выбрано!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Удалить выбранные элементы?</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Удалить пары горячего резервирования этого порта?</translation>
    </message>
    <message>
        <source>设备序号已超过设备总数！</source>
        <translation>Номер устройства больше числа устройств!</translation>
    </message>
    <message>
        <source>网口序号已超过网口总数！</source>
        <translation>Номер порта больше числа портов!</translation>
    </message>
    <message>
        <source>该设备已经不存在!</source>
        <translation>Устройство больше не существует!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Основной порт больше числа портов основной передающей карты!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Резервный порт больше числа портов резервной передающей карты!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Можно вводить только цифры!</translation>
    </message>
    <message>
        <source>冗余信息已存在，请重新填写!</source>
        <translation>Такое резервирование уже есть, введите другое!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Основной порт не может совпадать с резервным!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Передающую карту с одним портом нельзя резервировать!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>Основная передающая карта не существует!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Основной порт уже в списке!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Резервная передающая карта не может быть основной!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>Резервная передающая карта не существует!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Резервный порт уже в списке!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Основная передающая карта не может быть резервной!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>К резервному порту подключён экран!</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Добавить устройства</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Резерв внутри устройства</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Резерв внутри устройства (2)</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Резерв между устройствами</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Резерв между устройствами (2)</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Поменять ведущее и ведомое</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Щёлкните устройство в списке слева, чтобы добавить его в область правки справа.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Щёлкните кнопку резерва вверху справа у устройства в области правки, чтобы резервировать внутри устройства.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Перетащите значок порта на резервную область того же устройства, чтобы резервировать внутри устройства.</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Перетащите устройство в области правки на другое устройство того же порта связи, чтобы резервировать между устройствами.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Перетащите значок порта на другое устройство того же порта связи, чтобы резервировать между устройствами.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Щёлкните кнопку переключения справа у устройства, чтобы сделать его только ведущим или только ведомым.</translation>
    </message>
</context>
<context>
    <name>HotBackup</name>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Эти резервные данные нельзя показать в другом режиме. При переключении они будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Передающая карта </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, порт </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>настроен как резервный порт</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>Устройство не существует!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Данные не отправлены!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Отправка и запись сведений о резерве в оборудование, подождите.</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Не удалось отправить и записать сведения о резерве в оборудование!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Сведения о резерве отправлены и записаны в оборудование!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Сделать основным</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Отменить резерв</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Сделать ведомым</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(с экраном)</translation>
    </message>
</context>
<context>
    <name>HotBackupPorts::connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Имя порта: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID устройства: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID резервного порта: </translation>
    </message>
</context>
</TS>
