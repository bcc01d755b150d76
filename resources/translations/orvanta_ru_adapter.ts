<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>OutputsHint</name>
    <message>
        <source>设备型号 %1 的描述没有给出输出口，无法连线和发送。
请把厂家提供的该型号描述文件（.xml）放入文件夹
%2
然后重新启动程序。</source>
        <translation>Описание модели устройства %1 не содержит выходов:
коммутация и отправка данных невозможны. Поместите файл описания (.xml)
этой модели от производителя в папку
%2
и перезапустите программу.</translation>
    </message>
</context>
</TS>
