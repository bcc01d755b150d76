<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>StartRefusal</name>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>c'est un lien, pas un dossier</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>il appartient à un autre utilisateur (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>d'autres utilisateurs peuvent y entrer (mode %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Le dossier des connexions locales %1 est inutilisable : %2.
Supprimez-le ou définissez XDG_RUNTIME_DIR sur un dossier où vous seul pouvez entrer (mode 0700), puis relancez le programme.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>il n'a pas pu être écrit ; vérifiez qu'il reste de la place sur son disque</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>il n'y a pas le droit d'écrire dans son dossier</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>son disque est plein ; libérez-y de la place</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé : %2.
Ou définissez XDG_RUNTIME_DIR sur un dossier où vous seul pouvez entrer (mode 0700), puis relancez le logiciel.</translation>
    </message>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation><numerusform>Le chemin du dossier des connexions locales %1 ne tient pas dans l'adresse d'une socket locale : il est trop long de %n octet.
Définissez XDG_RUNTIME_DIR (ou TMPDIR s'il n'est pas défini) sur un dossier dont le chemin est plus court d'au moins autant, puis relancez le programme.</numerusform><numerusform>Le chemin du dossier des connexions locales %1 ne tient pas dans l'adresse d'une socket locale : il est trop long de %n octets.
Définissez XDG_RUNTIME_DIR (ou TMPDIR s'il n'est pas défini) sur un dossier dont le chemin est plus court d'au moins autant, puis relancez le programme.</numerusform></translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Le dossier des connexions locales %1 ne peut pas être créé (%2).
Définissez XDG_RUNTIME_DIR sur un dossier où vous seul pouvez entrer (mode 0700), puis relancez le programme.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>il ne peut pas être examiné (%1)</translation>
    </message>
</context>
</TS>
