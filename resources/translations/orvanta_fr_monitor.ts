<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>MonitoringGlue</name>
    <message>
        <source>监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。</source>
        <translation>Le fichier de configuration de surveillance %1 ne peut pas être lu ; la configuration de surveillance par défaut est utilisée, et l'enregistrement de la configuration de surveillance remplacera ce fichier.</translation>
    </message>
    <message>
        <source>监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。</source>
        <translation>Le fichier de configuration de surveillance ne peut pas être lu ; la configuration de surveillance par défaut est utilisée. Le fichier d'origine a été conservé sous %1 ; réparez-le et redonnez-lui son nom, il sera lu au prochain démarrage de la surveillance.</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Actualisation : </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Configuration de surveillance enregistrée !</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Échec de l'enregistrement de la configuration de surveillance !</translation>
    </message>
    <message>
        <source>监控配置信息保存失败：%1</source>
        <translation>Échec de l'enregistrement de la configuration de surveillance : %1</translation>
    </message>
    <message>
        <source>监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>La surveillance est en pause tant qu'une fenêtre qui la suspend est ouverte : aucune carte n'est lue. Fermez cette fenêtre, puis actualisez de nouveau.</translation>
    </message>
    <message>
        <source>监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。</source>
        <translation>La surveillance est en pause tant que la fenêtre « %1 » est ouverte : aucune carte n'est lue. Fermez cette fenêtre, puis actualisez de nouveau.</translation>
    </message>
</context>
</TS>
