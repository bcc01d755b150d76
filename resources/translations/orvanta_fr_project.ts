<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ProjectArchive</name>
    <message>
        <source>无法在临时文件夹 %1 中建立解包用的文件夹。</source>
        <translation>Aucun dossier de décompression ne peut être créé dans le dossier temporaire %1.</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>工程中的箱体类型未能全部存入箱体库，它们只在本次运行中可用。
%1</source>
        <translation>Les types de caissons du projet n'ont pas tous pu être enregistrés dans la bibliothèque de caissons ; ils ne sont disponibles que jusqu'à la fermeture du programme.
%1</translation>
    </message>
    <message>
        <source>工程中的插件参数未能载入，插件将使用默认参数。
%1</source>
        <translation>Les paramètres du plug-in du projet n'ont pas pu être chargés ; le plug-in utilisera ses paramètres par défaut.
%1</translation>
    </message>
    <message>
        <source>所选文件不是工程文件，无法打开!</source>
        <translation>Le fichier choisi n'est pas un fichier de projet et ne peut pas être ouvert !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>箱体类型“%1”没有有效的宽度和高度，工程未保存!</source>
        <translation>Le type de caisson « %1 » n'a ni largeur ni hauteur valables ; le projet n'a pas été enregistré !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.
关闭工程，在开始页按设备列表的刷新按钮即可重新启动通讯服务，然后再打开工程。</source>
        <translation>Le service de communication n'est pas connecté ; seule la conception hors ligne est possible.
Pour le redémarrer, fermez le projet, appuyez sur le bouton d'actualisation de la liste
des appareils de la page d'accueil, puis rouvrez le projet.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Mode d'ouverture</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Ouvrir en ligne</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Ouvrir hors ligne</translation>
    </message>
    <message>
        <source>工程名称只能包含字母、数字、下划线和汉字，且不超过25个字符!</source>
        <translation>Un nom de projet ne peut contenir que des lettres, des chiffres, des tirets bas et des caractères chinois, 25 au plus !</translation>
    </message>
    <message>
        <source>工程文件已损坏或含有不安全的内容，无法打开!</source>
        <translation>Le fichier de projet est endommagé ou contient des données dangereuses et ne peut pas être ouvert !</translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Le fichier de projet n'existe pas</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Fichiers de projet</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>保存工程失败!
%1</source>
        <translation>Le projet n'a pas pu être enregistré !
%1</translation>
    </message>
    <message>
        <source>工程文件无法打开：%1</source>
        <translation>Le fichier de projet ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>工程文件无法解包，未能打开：%1</source>
        <translation>Le fichier de projet n'a pas pu être décompressé et n'a pas été ouvert : %1</translation>
    </message>
</context>
<context>
    <name>ZipFolder</name>
    <message>
        <source>其中的文件名 %1 太长，无法在临时文件夹中解包。</source>
        <translation>Il contient le nom de fichier %1, trop long pour être décompressé dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>临时文件夹所在的磁盘空间不足，无法解包 %1。
请腾出空间后再打开。</source>
        <translation>Le disque du dossier temporaire n'a plus de place pour décompresser %1.
Libérez de l'espace et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>无法在临时文件夹中解包 %1（%2）。</source>
        <translation>%1 ne peut pas être décompressé dans le dossier temporaire (%2).</translation>
    </message>
</context>
</TS>
