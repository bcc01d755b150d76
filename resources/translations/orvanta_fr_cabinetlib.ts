<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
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
        <source>参数错误！</source>
        <translation>Erreur de paramètre !</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>制造商和箱体名称不能相同</source>
        <translation>Un caisson de ce fabricant et de ce nom existe déjà</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Ajoutez un caisson !</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Fichier de configuration du caisson</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier de caisson</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Nom du caisson</translation>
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
        <source>请选择制造商!</source>
        <translation>Choisissez un fabricant !</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Le nom du fabricant ne peut contenir que des chiffres, des lettres, des tirets bas et des espaces !</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Le nom du caisson ne doit pas être vide !</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Le nom du caisson ne peut contenir que des chiffres, des lettres, des tirets bas et des espaces !</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Le fichier de caisson ne doit pas être vide !</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Le fichier de caisson n'existe pas !</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Ajouter des caissons</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Choix du caisson</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Taille de l'écran</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CabinetDialogs</name>
    <message>
        <source>箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1</source>
        <translation>Le fichier de la bibliothèque de caissons ne peut être ni lu ni mis de côté ; il est laissé tel quel plutôt qu'écrasé : %1</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，本次运行中的箱体库更改不会保存。
%1
请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Le fichier de la bibliothèque de caissons ne peut pas être lu ; un type de caisson par défaut remplace vos types pour l'instant. Le fichier ne peut pas non plus être mis de côté et reste tel quel ; les modifications de la bibliothèque de caissons ne sont donc pas enregistrées pendant cette session.
%1
Vérifiez les droits et l'espace libre du dossier ; puis fermez le programme, réparez le fichier ou mettez une sauvegarde à sa place, et redémarrez.</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替。
原文件已保存为：%1
要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Le fichier de la bibliothèque de caissons ne peut pas être lu ; un type de caisson par défaut remplace vos types pour l'instant.
Le fichier d'origine a été conservé sous : %1
Pour retrouver vos types, fermez le programme, réparez ce fichier ou prenez une sauvegarde, renommez-le en %2 et redémarrez.</translation>
    </message>
    <message>
        <source>箱体库未能保存，此次更改只在本次运行中有效。
%1</source>
        <translation>La bibliothèque de caissons n'a pas pu être enregistrée ; cette modification ne dure que jusqu'à la fermeture du programme.
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier de caisson</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Fichier .rcfgx</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>  名称</source>
        <translation>  Nom</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>L</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Le fabricant ne doit pas être vide !</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Le fabricant ne peut contenir que des chiffres, des lettres, des tirets bas et des caractères chinois !</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Le nom ne doit pas être vide !</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Le pas de pixel ne correspond pas à la taille. Continuer ?</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Erreur de fichier !</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>Le paquet ne correspond pas à la taille du caisson</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Ce nom de caisson existe déjà !</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Choisissez un fichier .rcfgx</translation>
    </message>
    <message>
        <source>制造商和名称不能包含“/”、“\”或“..”!</source>
        <translation>Le fabricant et le nom ne doivent pas contenir « / », « \ » ni « .. » !</translation>
    </message>
    <message>
        <source>箱体文件复制失败!</source>
        <translation>Impossible de copier le fichier de caisson !</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>箱体导出失败，以下箱体文件未能复制到所选目录：
%1</source>
        <translation>Les caissons n'ont pas tous été exportés ; ces fichiers de caisson n'ont pas pu être copiés dans le dossier choisi :
%1</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Gérer les caissons</translation>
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
        <source>导出选中箱体</source>
        <translation>Exporter les caissons choisis</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Exporter tous les caissons</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Ajouter un caisson</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Impossible de modifier plusieurs caissons à la fois</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Choisissez le caisson à modifier</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Modifier le caisson</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Choisissez les caissons à supprimer</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Tous les caissons ne peuvent pas être supprimés</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Supprimer les caissons choisis ?</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Les caissons exportés n'ont pas de fichier de configuration</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Dépasse la charge optimale</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Mode intelligent</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Choix du caisson</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Choix du caisson</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Taille de l'écran</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Charge max. de l'appareil</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Câblage</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Taille de l'écran</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Charge max. de l'appareil</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Câblage</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Créer un projet</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Nom du projet</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Lieu</translation>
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
        <source>箱体管理</source>
        <translation>Caissons</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Choix de l'appareil</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>L. max.</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>H. max.</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Câbler</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Le nom ne doit pas être vide !</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Le nom ne peut contenir que des chiffres, des lettres, des tirets bas et des caractères chinois !</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Le dossier ne doit pas être vide !</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Le dossier n'existe pas !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>工程文件 </source>
        <translation>Fichier de projet </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existe déjà. Le remplacer ?</translation>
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
        <source>工程</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Caissons horiz.</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Caissons vert.</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Fichier de caisson</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>参数更新</source>
        <translation>Mise à jour des paramètres</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Depuis un fichier rcfgx local</translation>
    </message>
    <message>
        <source>来自网络</source>
        <translation>Depuis le réseau</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Le chemin du fichier ne doit pas être vide !</translation>
    </message>
</context>
<context>
    <name>ScreenStructor</name>
    <message>
        <source>箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。</source>
        <translation>Le caisson %1×%2 dépasse la charge maximale %3×%4 de l'appareil ; aucun écran n'a été créé. Augmentez la charge maximale ou choisissez un caisson plus petit.</translation>
    </message>
    <message>
        <source>箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。</source>
        <translation>Un caisson %1×%2 a plus de pixels qu'une sortie n'en porte ; aucun écran n'a été créé. Choisissez un caisson plus petit.</translation>
    </message>
    <message>
        <source>屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。</source>
        <translation>L'écran demande %1 appareils, au plus %2 peuvent être numérotés ; aucun écran n'a été créé. Utilisez moins de colonnes et de rangées de caissons ou augmentez la charge maximale.</translation>
    </message>
</context>
</TS>
