<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>CEIEGraphicsScene</name>
    <message>
        <source>W%1K</source>
        <translation>W%1K</translation>
    </message>
    <message>
        <source>X:%1,Y:%2</source>
        <translation>X:%1,Y:%2</translation>
    </message>
</context>
<context>
    <name>DrawCEIPicture</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
</TS>
