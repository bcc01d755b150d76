<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AppGuider</name>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空；该文件也无法移到一旁，已保持原样，本次运行中的设置不会保存。
%1
请检查该文件夹的权限，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Le fichier des réglages ne peut pas être lu ; cette session utilise les réglages par défaut et la liste des projets récents est vide. Le fichier ne peut pas non plus être mis de côté et reste tel quel ; les réglages ne sont donc pas enregistrés pendant cette session.
%1
Vérifiez les droits du dossier ; puis fermez le programme, réparez le fichier ou mettez une sauvegarde à sa place, et redémarrez.</translation>
    </message>
    <message>
        <source>设置文件无法读取，本次运行使用默认设置，最近工程列表为空。
原文件已保存为：%1
要找回设置和最近工程，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Le fichier des réglages ne peut pas être lu ; cette session utilise les réglages par défaut et la liste des projets récents est vide.
Le fichier d'origine a été conservé sous : %1
Pour retrouver vos réglages et vos projets récents, fermez le programme, réparez ce fichier ou prenez une sauvegarde, renommez-le en %2 et redémarrez.</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Conception hors ligne</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Conception en ligne</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Actualisation des informations des écrans</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Service connecté</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Service arrêté</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Service non connecté</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Le programme est déjà lancé.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主窗口尚不可用。</source>
        <translation>La fenêtre principale n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>新建工程向导尚不可用。</source>
        <translation>L'assistant de nouveau projet n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Fichiers de projet</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Supprimer cette entrée de l'historique ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Le service de communication ne fonctionne pas. Redémarrez le logiciel !</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Le service de communication s'est arrêté et l'espace de travail va se fermer. Enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Double-clic pour configurer l'écran</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message numerus="yes">
        <source>%n台</source>
        <translation><numerusform>%n appareil</numerusform><numerusform>%n appareils</numerusform></translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Actualisation des appareils</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel ne prend pas en charge les réglages de cet appareil !</translation>
    </message>
    <message>
        <source>语言对话框尚不可用。</source>
        <translation>La boîte de langue n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Le programme ne peut pas démarrer : %1</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Apparier les appareils</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Appareils hors ligne</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n 台</source>
        <translation><numerusform>%n appareil</numerusform><numerusform>%n appareils</numerusform></translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Les appareils de ce port sont déjà appariés !</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Des appareils de types différents ne peuvent pas être appariés !</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Cet appareil est déjà apparié !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
</TS>
