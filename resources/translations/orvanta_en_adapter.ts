<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>OutputsHint</name>
    <message>
        <source>设备型号 %1 的描述没有给出输出口，无法连线和发送。
请把厂家提供的该型号描述文件（.xml）放入文件夹
%2
然后重新启动程序。</source>
        <translation>The description of the device model %1 gives no output ports:
nothing can be wired or sent to it. Put the maker&apos;s description file (.xml)
of this model into the folder
%2
and start the program again.</translation>
    </message>
</context>
</TS>
