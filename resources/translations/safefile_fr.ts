<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 不存在。</source>
        <translation>%1 n'existe pas.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。</source>
        <translation>%1 dépasserait la taille de fichier autorisée par le système : il n'a pas été enregistré et le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>%1 未能保存（%2），原来的文件保持不变。</source>
        <translation>%1 n'a pas été enregistré (%2) ; le fichier précédent est inchangé.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法读取。</source>
        <translation>%1 n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un tube) et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un tube) : l'enregistrement ne le remplace pas.
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>没有读取 %1 的权限。
请检查文件的权限。</source>
        <translation>Pas d'autorisation de lire %1.
Vérifiez les droits du fichier.</translation>
    </message>
    <message>
        <source>磁盘空间不足，%1 未能保存，原来的文件保持不变。
请腾出空间后再保存。</source>
        <translation>Espace disque insuffisant : %1 n'a pas été enregistré et le fichier précédent est inchangé.
Libérez de l'espace puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的，未能保存。
请保存到其他位置。</source>
        <translation>%1 se trouve dans un emplacement en lecture seule et n'a pas été enregistré.
Enregistrez-le ailleurs.</translation>
    </message>
    <message>
        <source>没有写入 %1 的权限，未能保存。
请检查权限或保存到其他位置。</source>
        <translation>Pas d'autorisation d'écrire %1 : il n'a pas été enregistré.
Vérifiez les droits ou enregistrez-le ailleurs.</translation>
    </message>
    <message>
        <source>%1 是指向不存在位置的链接，不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 est un lien vers un emplacement qui n'existe pas : un enregistrement ne le remplace pas.
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。</source>
        <translation>%1 dépasse les %2 octets qu'un fichier de ce type peut avoir : ce n'est pas un fichier correct, il n'a pas été lu.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法写入。
请移走它。</source>
        <translation>%1 n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un tube) : impossible d'y écrire.
Déplacez-le.</translation>
    </message>
</context>
</TS>
