<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ProgramReadBack</name>
    <message>
        <source>没有写入 %1 的权限。请检查权限或另选位置</source>
        <translation>Vous n'avez pas le droit d'écrire dans %1. Vérifiez les droits ou choisissez un autre emplacement</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的。请另选位置</source>
        <translation>L'emplacement de %1 est en lecture seule. Choisissez un autre emplacement</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试</source>
        <translation>Le disque est plein : le dossier %1 ne peut pas être créé. Libérez de la place et réessayez</translation>
    </message>
    <message>
        <source>%1 的上级文件夹不存在。请另选位置</source>
        <translation>Le dossier qui doit contenir %1 n'existe pas. Choisissez un autre emplacement</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1：%2</source>
        <translation>Le dossier %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称</source>
        <translation>%1 est un fichier existant ; le micrologiciel est enregistré dans un dossier de ce nom. Choisissez un autre nom</translation>
    </message>
    <message>
        <source>程序数据未能加密写入</source>
        <translation>les données du programme n'ont pas pu être chiffrées et écrites</translation>
    </message>
    <message>
        <source>程序自带的描述模板 %1 无法读取。请重新安装程序</source>
        <translation>Le modèle de description %1 installé avec le programme ne peut pas être lu. Réinstallez le programme</translation>
    </message>
</context>
<context>
    <name>ReceiverFirmwareCommands</name>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Micrologiciel : %1 fichier(s), relecture du fichier %2, progression : %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Micrologiciel : %1 fichier(s), mise à jour du fichier %2, progression : %3%</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Aucun caisson choisi pour relire le micrologiciel</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>La relecture du micrologiciel ne porte que sur un caisson</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Cette carte réceptrice ne permet pas de relire le micrologiciel</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Enregistrer le micrologiciel</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Micrologiciel de la carte réceptrice relu</translation>
    </message>
    <message>
        <source>接收卡MCU程序回读失败</source>
        <translation>Échec de la relecture du programme MCU de la carte réceptrice</translation>
    </message>
    <message>
        <source>接收卡FPGA程序回读失败</source>
        <translation>Échec de la relecture du programme FPGA de la carte réceptrice</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Échec de la relecture du micrologiciel de la carte réceptrice</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Aucun caisson choisi pour la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Le dossier choisi est vide ou n'est pas un paquet de micrologiciel</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Le paquet de micrologiciel choisi ne correspond pas aux appareils</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Micrologiciel de la carte réceptrice mis à jour</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Aucun caisson choisi pour lire les versions du micrologiciel</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>La lecture des versions du micrologiciel ne porte que sur un caisson</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Lecture des versions du micrologiciel de la carte réceptrice, veuillez patienter...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Échec de la lecture des versions du micrologiciel</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Versions du micrologiciel lues</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Aucun caisson choisi</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Cette opération ne porte que sur un caisson</translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Enregistrer la configuration de la carte réceptrice</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Fichier de configuration de la carte réceptrice</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Type de correction changé.</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Échec du changement de type de correction !</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : dans la description du paquet %1, ligne %2, la valeur %4 « %5 » de la commande %3 est illisible. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : dans la description du paquet %1, ligne %2, la valeur %4 « %5 » de la commande %3 est hors de la plage %6 à %7. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : dans la description du paquet %1, ligne %2, la valeur %4 « %5 » du fichier %3 est illisible. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : dans la description du paquet %1, ligne %2, la valeur %3 « %4 » est illisible. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : la description du paquet %1 est endommagée à la ligne %2 et illisible. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : la description du paquet %1 est illisible. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败：%1</source>
        <translation>Échec de la relecture du micrologiciel de la carte réceptrice : %1</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : le nom de fichier « %2 » de la description du paquet %1 sort du dossier du paquet. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : le fichier %2 cité par la description du paquet %1 n'est pas dans le dossier du paquet. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : le fichier %1 du paquet n'est pas un fichier programme protégé, ou il est endommagé. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : le fichier %1 du paquet ne contient aucune donnée de programme. Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包</source>
        <translation>Échec de la mise à jour du micrologiciel de la carte réceptrice : le fichier %1 du paquet est illisible. %2 Rien n'a été envoyé ; vérifiez le paquet</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡</source>
        <translation>Échec de la mise à jour du micrologiciel des cartes réceptrices : les cartes de %1 n'ont pas été mises à jour, celles de %2 l'ont été ; relancez la mise à jour des cartes restantes</translation>
    </message>
</context>
</TS>
