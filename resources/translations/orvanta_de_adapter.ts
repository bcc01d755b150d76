<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>OutputsHint</name>
    <message>
        <source>设备型号 %1 的描述没有给出输出口，无法连线和发送。
请把厂家提供的该型号描述文件（.xml）放入文件夹
%2
然后重新启动程序。</source>
        <translation>Die Beschreibung des Gerätemodells %1 nennt keine Ausgänge:
es kann weder verkabelt noch gesendet werden. Legen Sie die Beschreibungsdatei (.xml)
des Herstellers für dieses Modell in den Ordner
%2
und starten Sie das Programm neu.</translation>
    </message>
</context>
</TS>
