<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>正在刷新：</source>
        <translation>Aktualisiere: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Überwachungskonfiguration gespeichert!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Speichern der Überwachungskonfiguration fehlgeschlagen!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败：%1</source>
        <translation>Speichern der Überwachungskonfiguration fehlgeschlagen: %1</translation>
    </message>
</context>
</TS>
