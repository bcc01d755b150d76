<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。</source>
        <translation>Die Überwachungskonfigurationsdatei %1 kann nicht gelesen werden; die Standard-Überwachungskonfiguration wird verwendet, und das Speichern der Überwachungskonfiguration ersetzt diese Datei.</translation>
    </message>
    <message>
        <source>监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。</source>
        <translation>Die Überwachungskonfigurationsdatei kann nicht gelesen werden; die Standard-Überwachungskonfiguration wird verwendet. Die ursprüngliche Datei wurde als %1 aufbewahrt; reparieren Sie sie und geben Sie ihr den alten Namen zurück, dann wird sie beim nächsten Start der Überwachung gelesen.</translation>
    </message>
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
    <message>
        <source>监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>Die Überwachung ist angehalten, solange ein Fenster geöffnet ist, das sie anhält: Es wird keine Karte gelesen. Schließen Sie dieses Fenster und aktualisieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>Die Überwachung ist angehalten, solange das Fenster „%1“ geöffnet ist: Es wird keine Karte gelesen. Schließen Sie dieses Fenster und aktualisieren Sie dann erneut.</translation>
    </message>
</context>
</TS>
