<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Astuce : raccourci non pris en charge.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Astuce : cette touche est déjà utilisée.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>亮暗线调节</source>
        <translation>Correction des joints</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Couleur d'affichage</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction désactivée</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Correction de chromaticité</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Correction de luminosité</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Affichage étendu</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Position d'affichage</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Régler la zone choisie</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Activer le gamma</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Envoyer en direct</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>Figer en zone utilisateur</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>Figer en zone usine</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Charger la zone usine</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Charger la zone utilisateur</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Fermer le réglage</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Effacer tous les effets de joint</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Effacer l'effet de joint choisi</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Masquer/afficher la sélection</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Afficher la fenêtre de sortie</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Afficher les numéros</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Cadre pointillé sur la sélection</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Mode caisson</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Mode module</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Rangées et colonnes</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Par rangée</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Par colonne</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Un côté</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Deux côtés</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Non traité</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Réglé</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Réglé et sélectionné</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialisation.</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Astuce : effacement des effets de joint choisis, veuillez patienter.</translation>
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
    <message>
        <source>初始化失败！</source>
        <translation>Échec de l'initialisation !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Des fichiers de joints locaux des écrans existent. Les charger ?</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Astuce : échec de l'envoi.</translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Astuce : aucun joint à régler.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Astuce : envoi, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Astuce : appuyez encore sur </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> pour effacer les effets de joint choisis.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Effacer les effets de joint choisis ?</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Astuce : échec de l'effacement des effets de joint choisis.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> pour effacer tous les effets de joint.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Effacer tous les effets de joint ?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Astuce : échec de l'effacement de tous les effets de joint.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Envoi, veuillez patienter.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Figer ?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Figement, veuillez patienter.</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Figer dans la zone utilisateur ?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Figer dans la zone usine ?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Figement dans la zone usine, veuillez patienter.</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Échec du chargement de la zone usine !</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Échec du chargement de la zone utilisateur !</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Fermeture du réglage, veuillez patienter.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Échec de la fermeture du réglage !</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Astuce : échec de l'effacement de tous les effets de joint !</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Astuce : échec de l'effacement des effets de joint choisis !</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Figé dans la zone utilisateur !</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Figé !</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Échec du figement.</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Figé dans la zone usine !</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Échec du figement dans la zone usine !</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>La zone usine a été chargée !</translation>
    </message>
    <message>
        <source>查看工厂区失败！</source>
        <translation>Échec du chargement de la zone usine !</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>La zone utilisateur a été chargée !</translation>
    </message>
    <message>
        <source>查看用户区失败！</source>
        <translation>Échec du chargement de la zone utilisateur !</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Échec du changement de type de correction !</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Échec de l'enregistrement : figez d'abord les paramètres de correction des joints.</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Aucun paramètre de correction des joints : échec de l'enregistrement.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Les données de correction des joints ont été enregistrées.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Les données de réglage ne sont pas envoyées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Les données envoyées ne sont pas figées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Les données figées ne sont pas enregistrées. Fermer quand même ?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Les données envoyées ne sont pas figées. Les figer en zone utilisateur ou en zone usine ?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Zone utilisateur</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Zone usine</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Fermer sans figer</translation>
    </message>
    <message>
        <source>固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。</source>
        <translation>Échec de la fixation : les cartes réceptrices ne contiennent aucun réglage de joint. Réglez d'abord les joints, puis fixez-les une fois envoyés.</translation>
    </message>
    <message>
        <source>发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。</source>
        <translation>Échec de l'envoi : les cartes réceptrices des caissons %1 n'ont pas accepté les données (sortie %2, dès la carte réceptrice %3). Refaites le câblage selon les cartes.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Fichiers de joint</translation>
    </message>
    <message>
        <source>亮暗线调节数据未能写入工作文件：%1</source>
        <translation>Les données de correction des joints n'ont pas pu être écrites dans leur fichier de travail : %1</translation>
    </message>
    <message>
        <source>%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。</source>
        <translation>Les données de correction des joints de %1 ont été enregistrées pour un autre câblage ou une autre taille des caissons et ne correspondent pas à l'écran actuel : elles n'ont pas été chargées et rien n'en est envoyé. Leurs fichiers sont conservés : recâblez les caissons comme avant et rouvrez la correction des joints pour la poursuivre, ou corrigez de nouveau avec le câblage actuel (la nouvelle correction remplace ces fichiers).</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败：%1</source>
        <translation>Les données de correction des joints n'ont pas été enregistrées : %1</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>恢复亮暗线</source>
        <translation>Restaurer la correction des joints</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Fichier de correction des joints</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Appareils du fichier</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Astuce : les appareils du fichier diffèrent de ceux de l'écran actuel ; appariez-les avant la restauration</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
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
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Choisissez un fichier de correction des joints valable.</translation>
    </message>
    <message>
        <source>亮暗线调节文件与当前显示屏不符，无法还原.</source>
        <translation>Le fichier de correction des joints ne correspond pas à l'écran actuel et ne peut pas être restauré.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Annulez d'abord.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Restauration de la correction des joints, veuillez patienter.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Échec de la restauration de la correction des joints.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Restaurez d'abord.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Annulation de la restauration des joints, veuillez patienter.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Échec de l'annulation de la restauration des joints.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Correction des joints restaurée.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Restauration des joints annulée.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Fichiers de joint</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer les astuces</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Mode écran étendu</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>mode dupliqué</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer la fenêtre de sortie</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Détails des pixels</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>SeamDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Appliquer cette valeur aux côtés de tous les caissons ?</translation>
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
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Les appareils ont changé. Cliquez ici pour vous reconnecter, ou fermez cette barre.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster à la vue</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>模式选择</source>
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Choix du joint (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Réglage du joint</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Effacer l'effet de joint choisi</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Effacer tous les effets de joint</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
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
        <source>命令</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Le raccourci du choix du mode ne doit pas être vide !</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Le raccourci du choix du mode n'est pas valable !</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Le raccourci du choix du mode est déjà utilisé !</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Le raccourci du choix du joint ne doit pas être vide !</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Le raccourci du choix du joint est déjà utilisé !</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Le raccourci du choix du joint n'est pas valable !</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Le raccourci du réglage du joint ne doit pas être vide !</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Le raccourci du réglage du joint n'est pas valable !</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Le raccourci du réglage du joint est déjà utilisé !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Le raccourci d'effacement de l'effet de joint choisi ne doit pas être vide !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Le raccourci d'effacement de l'effet de joint choisi n'est pas valable !</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Le raccourci d'effacement de l'effet de joint choisi est déjà utilisé !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Le raccourci d'effacement de tous les effets de joint ne doit pas être vide !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Le raccourci d'effacement de tous les effets de joint n'est pas valable !</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Le raccourci d'effacement de tous les effets de joint est déjà utilisé !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Diviser en zones</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Colonnes</translation>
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
    <name>TestScreenDialog</name>
    <message>
        <source>屏显颜色</source>
        <translation>Couleur d'affichage</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
</context>
</TS>
