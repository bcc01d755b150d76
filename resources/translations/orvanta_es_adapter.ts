<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>OutputsHint</name>
    <message>
        <source>设备型号 %1 的描述没有给出输出口，无法连线和发送。
请把厂家提供的该型号描述文件（.xml）放入文件夹
%2
然后重新启动程序。</source>
        <translation>La descripción del modelo %1 no indica salidas:
no son posibles ni el cableado ni el envío. Coloque el archivo de descripción (.xml)
del fabricante para este modelo en la carpeta
%2
y reinicie el programa.</translation>
    </message>
</context>
</TS>
