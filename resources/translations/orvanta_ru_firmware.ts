<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>ProgramReadBack</name>
    <message>
        <source>没有写入 %1 的权限。请检查权限或另选位置</source>
        <translation>Нет прав на запись в %1. Проверьте права или выберите другое место</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的。请另选位置</source>
        <translation>Место %1 доступно только для чтения. Выберите другое место</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试</source>
        <translation>Диск заполнен: папку %1 создать нельзя. Освободите место и повторите попытку</translation>
    </message>
    <message>
        <source>%1 的上级文件夹不存在。请另选位置</source>
        <translation>Папка, в которой должна быть %1, не существует. Выберите другое место</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1：%2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称</source>
        <translation>%1 — существующий файл; прошивка сохраняется в папку с этим именем. Выберите другое имя</translation>
    </message>
    <message>
        <source>程序数据未能加密写入</source>
        <translation>не удалось зашифровать и записать данные программы</translation>
    </message>
    <message>
        <source>程序自带的描述模板 %1 无法读取。请重新安装程序</source>
        <translation>Шаблон описания %1, установленный с программой, прочитать нельзя. Переустановите программу</translation>
    </message>
</context>
<context>
    <name>ReceiverFirmwareCommands</name>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Прошивка: файлов %1, чтение файла %2, ход: %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Прошивка: файлов %1, обновление файла %2, ход: %3%</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Не выбран кабинет для чтения прошивки</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Прошивку можно прочитать только для одного кабинета</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Эта приёмная карта не поддерживает чтение прошивки</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Сохранить прошивку</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Прошивка приёмной карты прочитана</translation>
    </message>
    <message>
        <source>接收卡MCU程序回读失败</source>
        <translation>Не удалось прочитать программу MCU приёмной карты</translation>
    </message>
    <message>
        <source>接收卡FPGA程序回读失败</source>
        <translation>Не удалось прочитать программу FPGA приёмной карты</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Не удалось прочитать прошивку приёмной карты</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Не выбран кабинет для обновления прошивки</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Выбранная папка пуста или не является пакетом прошивки</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Выбранный пакет прошивки не подходит к устройствам</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Прошивка приёмной карты обновлена</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Не удалось обновить прошивку приёмной карты</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Не выбран кабинет для чтения версий прошивки</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Версии прошивки можно прочитать только для одного кабинета</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Чтение версий прошивки приёмной карты, подождите...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Не удалось прочитать версии прошивки</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Версии прошивки прочитаны</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Кабинет не выбран</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Операция работает только с одним кабинетом</translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Сохранить конфигурацию приёмной карты</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Файл конфигурации приёмной карты</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Тип коррекции переключён.</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Не удалось переключить тип коррекции!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: в описании пакета %1, строка %2, значение %4 «%5» команды %3 не читается. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: в описании пакета %1, строка %2, значение %4 «%5» команды %3 вне диапазона от %6 до %7. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: в описании пакета %1, строка %2, значение %4 «%5» файла %3 не читается. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: в описании пакета %1, строка %2, значение %3 «%4» не читается. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: описание пакета %1 повреждено в строке %2 и не читается. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: описание пакета %1 не читается. Ничего не отправлено; проверьте пакет</translation>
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
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败：%1</source>
        <translation>Не удалось прочитать прошивку приёмной карты: %1</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: имя файла «%2» в описании пакета %1 ведёт за пределы папки пакета. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: файла %2, указанного в описании пакета %1, нет в папке пакета. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: файл %1 пакета не является защищённым файлом программы или повреждён. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: файл %1 пакета не содержит данных программы. Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包</source>
        <translation>Не удалось обновить прошивку приёмной карты: файл %1 пакета не читается. %2 Ничего не отправлено; проверьте пакет</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡</source>
        <translation>Не удалось обновить прошивку приёмных карт: карты на %1 не обновлены, карты на %2 обновлены; обновите оставшиеся карты ещё раз</translation>
    </message>
</context>
</TS>
