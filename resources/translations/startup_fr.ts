<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>SystemConfigLoader</name>
    <message>
        <source>设置文件 %1 无法读取，也无法移到一旁；为免覆盖它，设置未保存。</source>
        <translation>Le fichier des réglages %1 ne peut être ni lu ni mis de côté ; les réglages n'ont pas été enregistrés afin de ne pas l'écraser.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Copyright (C) Kivo. All rights reserved.</source>
        <translation>Copyright (C) Kivo. Tous droits réservés.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>StartPlugApp</name>
    <message>
        <source>控制器设置程序 %1 无法使用：其中缺少 %2。
请重新安装软件。</source>
        <translation>Le programme de réglage des contrôleurs %1 est inutilisable : %2 y manque.
Réinstallez le logiciel.</translation>
    </message>
    <message>
        <source>控制器设置程序 %1 无法加载：%2
请重新安装软件。</source>
        <translation>Le programme de réglage des contrôleurs %1 ne peut pas être chargé : %2
Réinstallez le logiciel.</translation>
    </message>
    <message>
        <source>控制器设置程序没有启动（错误 %1）。
详情见其日志；请重新启动软件后再试。</source>
        <translation>Le programme de réglage des contrôleurs n'a pas démarré (erreur %1).
Son journal en dit plus ; redémarrez le logiciel et réessayez.</translation>
    </message>
</context>
<context>
    <name>SerialCheck</name>
    <message>
        <source>控制器连接检查</source>
        <translation>Liaisons des contrôleurs</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
