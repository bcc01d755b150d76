<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>OutputsHint</name>
    <message>
        <source>设备型号 %1 的描述没有给出输出口，无法连线和发送。
请把厂家提供的该型号描述文件（.xml）放入文件夹
%2
然后重新启动程序。</source>
        <translation>La description du modèle %1 ne donne aucune sortie :
ni câblage ni envoi ne sont possibles. Placez le fichier de description (.xml)
du fabricant pour ce modèle dans le dossier
%2
puis redémarrez le programme.</translation>
    </message>
</context>
</TS>
