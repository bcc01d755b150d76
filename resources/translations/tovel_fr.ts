<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ApplyTr</name>
    <message>
        <source>设置颜色</source>
        <translation>Définir la couleur</translation>
    </message>
    <message>
        <source>设置通讯参数</source>
        <translation>Définir les paramètres de communication</translation>
    </message>
    <message>
        <source>切换主通道源</source>
        <translation>Changer la source de la voie principale</translation>
    </message>
    <message>
        <source>切换副通道源</source>
        <translation>Changer la source de la voie secondaire</translation>
    </message>
    <message>
        <source>设置显示模式</source>
        <translation>Définir le mode d'affichage</translation>
    </message>
    <message>
        <source>加载模板</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>设置监控阈值</source>
        <translation>Définir les seuils de surveillance</translation>
    </message>
    <message>
        <source>设置Fn1按键指向的功能</source>
        <translation>Définir la fonction de la touche Fn1</translation>
    </message>
    <message>
        <source>设置备份源</source>
        <translation>Définir la source de secours</translation>
    </message>
    <message>
        <source>设置ADC校准</source>
        <translation>Définir l'étalonnage ADC</translation>
    </message>
    <message>
        <source>设置VGA自动调整</source>
        <translation>Définir le réglage auto VGA</translation>
    </message>
    <message>
        <source>设置去隔行</source>
        <translation>Définir le désentrelacement</translation>
    </message>
    <message>
        <source>设置智能灰阶</source>
        <translation>Définir les niveaux de gris intelligents</translation>
    </message>
    <message>
        <source>设置3D降噪</source>
        <translation>Définir la réduction de bruit 3D</translation>
    </message>
    <message>
        <source>设置3D模式</source>
        <translation>Définir le mode 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Réglage 3D</translation>
    </message>
    <message>
        <source>设置特效切换</source>
        <translation>Définir l'effet de transition</translation>
    </message>
    <message>
        <source>硬件锁屏</source>
        <translation>Verrouillage matériel de l'écran</translation>
    </message>
    <message>
        <source>设置零帧延迟</source>
        <translation>Définir le délai zéro image</translation>
    </message>
    <message>
        <source>设置拼接参数</source>
        <translation>Définir les paramètres d'assemblage</translation>
    </message>
    <message>
        <source>设置主画面参数</source>
        <translation>Définir les paramètres de l'image principale</translation>
    </message>
    <message>
        <source>设置主画面参数到其它</source>
        <translation>Appliquer les paramètres de l'image principale aux autres</translation>
    </message>
    <message>
        <source>设置副画面参数</source>
        <translation>Définir les paramètres de l'image secondaire</translation>
    </message>
    <message>
        <source>设置排布方式</source>
        <translation>Définir la disposition</translation>
    </message>
    <message>
        <source>设置位深</source>
        <translation>Définir la profondeur de bits</translation>
    </message>
    <message>
        <source>设置视频源的类型</source>
        <translation>Définir le type de source vidéo</translation>
    </message>
    <message>
        <source>设置EDID</source>
        <translation>Définir l'EDID</translation>
    </message>
    <message>
        <source>切换EDID</source>
        <translation>Changer l'EDID</translation>
    </message>
    <message>
        <source>调节音量</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>启用或者禁用音频</source>
        <translation>Activer ou désactiver l'audio</translation>
    </message>
    <message>
        <source>设置音频模式</source>
        <translation>Définir le mode audio</translation>
    </message>
    <message>
        <source>同步视频源</source>
        <translation>Synchroniser la source vidéo</translation>
    </message>
    <message>
        <source>设置PIP布局</source>
        <translation>Définir la disposition PIP</translation>
    </message>
    <message>
        <source>设置3D</source>
        <translation>Définir la 3D</translation>
    </message>
    <message>
        <source>设置自测试画面</source>
        <translation>Définir la mire d'autotest</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualiser l'appareil</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Rétablir les réglages d'usine</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>参数固化</source>
        <translation>Figer les paramètres</translation>
    </message>
    <message>
        <source>主副画面交换</source>
        <translation>Échanger image principale et secondaire</translation>
    </message>
    <message>
        <source>设置播放操作</source>
        <translation>Commander la lecture</translation>
    </message>
    <message>
        <source>设置开关声音操作</source>
        <translation>Son oui/non</translation>
    </message>
    <message>
        <source>设置U盘播放音量大小</source>
        <translation>Volume de lecture USB</translation>
    </message>
    <message>
        <source>设置循环方式</source>
        <translation>Définir le mode de répétition</translation>
    </message>
    <message>
        <source>设置U盘接口选择</source>
        <translation>Choisir le port USB</translation>
    </message>
    <message>
        <source>设备重命名</source>
        <translation>Renommer l'appareil</translation>
    </message>
    <message>
        <source>设置镜像翻转</source>
        <translation>Définir miroir/retournement</translation>
    </message>
    <message>
        <source>设置一键备份</source>
        <translation>Secours en un clic</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Restaurer la configuration système</translation>
    </message>
    <message>
        <source>回读所有参数失败</source>
        <translation>Échec de la relecture de tous les paramètres</translation>
    </message>
    <message>
        <source>回读副画面参数失败</source>
        <translation>Échec de la relecture des paramètres de l'image secondaire</translation>
    </message>
    <message>
        <source>回读主画面参数失败</source>
        <translation>Échec de la relecture des paramètres de l'image principale</translation>
    </message>
</context>
<context>
    <name>Tovel::AdapterSettingThread</name>
    <message>
        <source>设备未连接</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>délai dépassé</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseBackupWidget</name>
    <message>
        <source>正在准备备份数据</source>
        <translation>Préparation des données de secours</translation>
    </message>
    <message>
        <source>请求数据中</source>
        <translation>Demande de données</translation>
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
        <source>备份失败!</source>
        <translation>Échec du secours !</translation>
    </message>
    <message>
        <source>开始备份数据</source>
        <translation>Sauvegarde des données</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Secours réussi</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>备份文件保存失败</source>
        <translation>Le fichier de secours n'a pas pu être enregistré</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceTreeWidget</name>
    <message>
        <source>选中设备</source>
        <translation>Appareil choisi</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceWidget</name>
    <message>
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Nouvel appareil trouvé</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFirmwareWidget</name>
    <message>
        <source>请先选择程序包路径！</source>
        <translation>Choisissez d'abord le dossier du paquet de programme !</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>Les paramètres de l'appareil sont anormaux ; reconnectez l'appareil !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>Le paquet de mise à niveau ne correspond pas à l'appareil ; choisissez le bon chemin de paquet !</translation>
    </message>
    <message>
        <source>固件程序升级</source>
        <translation>Mise à niveau du micrologiciel</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>程序路径</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFnKeysWidget</name>
    <message>
        <source>Fn键配置</source>
        <translation>Configuration de la touche Fn</translation>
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
        <source>将Fn键配置为:</source>
        <translation>Affecter à la touche Fn :</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>开启双画面</source>
        <translation>Double image activée</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message>
        <source>主画面</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Image secondaire</translation>
    </message>
    <message>
        <source>画面控制</source>
        <translation>Commande de l'image</translation>
    </message>
    <message>
        <source>画面黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>画面冻结</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>前USB</source>
        <translation>USB avant</translation>
    </message>
    <message>
        <source>后USB</source>
        <translation>USB arrière</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>独立发送已开启！</source>
        <translation>L'envoi indépendant est activé !</translation>
    </message>
    <message>
        <source>副画面已开启</source>
        <translation>Image secondaire activée</translation>
    </message>
    <message>
        <source>副画面已关闭</source>
        <translation>Image secondaire désactivée</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Répéter un titre</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Répéter la liste</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message>
        <source>屏幕</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>选择要删除的模板数据</source>
        <translation>Modèle à supprimer</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSaveDialog</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>保存到模板</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message>
        <source>模板</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateWidget</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>是否加载模板？</source>
        <translation>Charger le modèle ?</translation>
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
        <source>模板参数不正确！</source>
        <translation>Paramètres de modèle erronés !</translation>
    </message>
    <message>
        <source>是否覆盖模板？</source>
        <translation>Écraser le modèle ?</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message>
        <source>信息</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseMirrorFlipWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Miroir et retournement</translation>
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
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>零帧延迟已开启！</source>
        <translation>Le délai zéro image est déjà activé !</translation>
    </message>
    <message>
        <source>全部网口</source>
        <translation>Tous les ports</translation>
    </message>
    <message>
        <source>自定义网口</source>
        <translation>Ports choisis</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyAudioWidget</name>
    <message>
        <source>跟随模式</source>
        <translation>Mode suivi</translation>
    </message>
    <message>
        <source>固定模式</source>
        <translation>Mode fixe</translation>
    </message>
    <message>
        <source>启用音频输出</source>
        <translation>Activer la sortie audio</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>USB源音频输出</source>
        <translation>Sortie audio de la source USB</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyColortWidget</name>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyInputWidget</name>
    <message>
        <source>源类型</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>输入源位数</source>
        <translation>Profondeur d'entrée</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>源配置</source>
        <translation>Configuration de la source</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Source actuelle</translation>
    </message>
    <message>
        <source>当前分辨率</source>
        <translation>Résolution actuelle</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyOutputWidget</name>
    <message>
        <source>拼接带载</source>
        <translation>Zone d'assemblage</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Image secondaire</translation>
    </message>
    <message>
        <source>视频源同步</source>
        <translation>Synchro vidéo</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Décalage de l'image</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Décalage vertical</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyPriviewWidget</name>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>协议版本</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Version prog.</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertySystemWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Miroir et retournement</translation>
    </message>
    <message>
        <source>镜像与翻转在工具栏的“%1”中设置。</source>
        <translation>Le miroir et le retournement se règlent avec « %1 » dans la barre d'outils.</translation>
    </message>
    <message>
        <source>该型号在此页没有可设置的参数。</source>
        <translation>Ce modèle n'a rien à régler sur cette page.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>瞬切</source>
        <translation>Coupure</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Surgissement</translation>
    </message>
    <message>
        <source>中心收缩</source>
        <translation>Réduction au centre</translation>
    </message>
    <message>
        <source>中心放大</source>
        <translation>Agrandissement du centre</translation>
    </message>
    <message>
        <source>左上收缩</source>
        <translation>Réduction en haut à gauche</translation>
    </message>
    <message>
        <source>左上放大</source>
        <translation>Agrandissement du haut à gauche</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>较高</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>镜像翻转已开启！</source>
        <translation>Le miroir est déjà activé !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>通道切换特效</source>
        <translation>Effet de changement de voie</translation>
    </message>
    <message>
        <source>启用3D</source>
        <translation>Activer la 3D</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>Réglages 3D</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Œil gauche d'abord</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Œil droit d'abord</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>续帧</source>
        <translation>Séquentiel</translation>
    </message>
    <message>
        <source>液晶锁定</source>
        <translation>Verrouillage LCD</translation>
    </message>
    <message>
        <source>智能灰阶</source>
        <translation>Niveaux de gris intelligents</translation>
    </message>
    <message>
        <source>去隔行</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Délai zéro image</translation>
    </message>
    <message>
        <source>3D降噪</source>
        <translation>Réduction de bruit 3D</translation>
    </message>
    <message>
        <source>VGA自动调整</source>
        <translation>Réglage auto VGA</translation>
    </message>
    <message>
        <source>ADC校准</source>
        <translation>Étalonnage ADC</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyWidget</name>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseRestoreWidget</name>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>还原接收卡配置</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>还原发送卡配置</source>
        <translation>Carte émettrice</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>La restauration ramène tout le système à l'état enregistré dans le fichier de secours</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>文件过大，不是备份文件，请选择正确的备份文件！</source>
        <translation>Le fichier est trop gros pour être un fichier de secours ; choisissez un fichier de secours correct !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseSourceWidget</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>该源已备份！</source>
        <translation>Cette source sert déjà de secours !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>输入源备份</source>
        <translation>Secours de la source d'entrée</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>热备使能</source>
        <translation>Secours à chaud activé</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Source d'entrée</translation>
    </message>
    <message>
        <source>备份源</source>
        <translation>Source de secours</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseTestWidget</name>
    <message>
        <source>纯色</source>
        <translation>Couleur pure</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Positionner</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>Barres verticales</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>水平红色渐变</source>
        <translation>Dégradé rouge horizontal</translation>
    </message>
    <message>
        <source>水平绿色渐变</source>
        <translation>Dégradé vert horizontal</translation>
    </message>
    <message>
        <source>水平蓝色渐变</source>
        <translation>Dégradé bleu horizontal</translation>
    </message>
    <message>
        <source>水平白色渐变</source>
        <translation>Dégradé blanc horizontal</translation>
    </message>
    <message>
        <source>垂直红色渐变</source>
        <translation>Dégradé rouge vertical</translation>
    </message>
    <message>
        <source>垂直绿色渐变</source>
        <translation>Dégradé vert vertical</translation>
    </message>
    <message>
        <source>垂直蓝色渐变</source>
        <translation>Dégradé bleu vertical</translation>
    </message>
    <message>
        <source>垂直白色渐变</source>
        <translation>Dégradé blanc vertical</translation>
    </message>
    <message>
        <source>白色横线</source>
        <translation>Lignes horizontales blanches</translation>
    </message>
    <message>
        <source>白色竖线</source>
        <translation>Lignes verticales blanches</translation>
    </message>
    <message>
        <source>白色左斜</source>
        <translation>Diagonales blanches à gauche</translation>
    </message>
    <message>
        <source>白色右斜</source>
        <translation>Diagonales blanches à droite</translation>
    </message>
    <message>
        <source>横竖线交叉</source>
        <translation>Lignes horizontales et verticales croisées</translation>
    </message>
    <message>
        <source>左斜右斜交叉</source>
        <translation>Diagonales croisées</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>斜扫</source>
        <translation>Balayage oblique</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 niveaux de gris</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>预存画面显示</source>
        <translation>Afficher l'image enregistrée</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Autotest</translation>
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
        <source>正常显示</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>测试类型</source>
        <translation>Type de test</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>自测参数</source>
        <translation>Paramètres d'autotest</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseThresholdWidget</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温度的最小值不能为空！</source>
        <translation>La température minimale ne doit pas être vide !</translation>
    </message>
    <message>
        <source>温度的最大值不能为空！</source>
        <translation>La température maximale ne doit pas être vide !</translation>
    </message>
    <message>
        <source>电压的最小值不能为空！</source>
        <translation>La tension minimale ne doit pas être vide !</translation>
    </message>
    <message>
        <source>电压的最大值不能为空！</source>
        <translation>La tension maximale ne doit pas être vide !</translation>
    </message>
    <message>
        <source>温度的最小值不能超过最大值！</source>
        <translation>La température minimale ne doit pas dépasser la maximale !</translation>
    </message>
    <message>
        <source>电压的最小值不能超过最大值！</source>
        <translation>La tension minimale ne doit pas dépasser la maximale !</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Seuils de surveillance</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正常工作的温度范围</source>
        <translation>Plage de température en service</translation>
    </message>
    <message>
        <source>正常工作的电压范围</source>
        <translation>Plage de tension en service</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipBtnWidget</name>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>主副交换</source>
        <translation>Échanger image principale et secondaire</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Disposition horizontale</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Disposition verticale</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>左上分布</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>左下分布</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>右上分布</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>右下分布</source>
        <translation>En bas à droite</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipWidget</name>
    <message>
        <source>主屏幕</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>副屏幕</source>
        <translation>Écran secondaire</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>屏体小于128*64，不支持</source>
        <translation>Écran inférieur à 128*64, non pris en charge : </translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPreviewWidget</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>；</source>
        <translation> ; </translation>
    </message>
    <message>
        <source>%1 个光纤口输出</source>
        <translation>%1 sorties fibre</translation>
    </message>
    <message>
        <source>%1 个网口输出</source>
        <translation>%1 sorties Ethernet</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入：%1</source>
        <translation>entrées : %1</translation>
    </message>
    <message>
        <source>%1（型号 0x%2）</source>
        <translation>%1 (modèle 0x%2)</translation>
    </message>
    <message>
        <source>QS17 HD</source>
        <translation>QS17 HD</translation>
    </message>
    <message>
        <source>QS17的设备介绍</source>
        <translation>À propos du QS17 HD</translation>
    </message>
    <message>
        <source>JX72</source>
        <translation>JX72</translation>
    </message>
    <message>
        <source>JX72的设备介绍</source>
        <translation>À propos du JX72</translation>
    </message>
    <message>
        <source>JX72A</source>
        <translation>JX72A</translation>
    </message>
    <message>
        <source>JX72A的设备介绍</source>
        <translation>À propos du JX72A</translation>
    </message>
    <message>
        <source>QS15</source>
        <translation>QS15</translation>
    </message>
    <message>
        <source>QS15的设备介绍</source>
        <translation>À propos du QS15</translation>
    </message>
    <message>
        <source>QS11</source>
        <translation>QS11</translation>
    </message>
    <message>
        <source>QS11的设备介绍</source>
        <translation>À propos du QS11</translation>
    </message>
    <message>
        <source>QS12</source>
        <translation>QS12</translation>
    </message>
    <message>
        <source>QS12的设备介绍</source>
        <translation>À propos du QS12</translation>
    </message>
    <message>
        <source>QS13/18</source>
        <translation>QS13/18</translation>
    </message>
    <message>
        <source>QS13/18的设备介绍</source>
        <translation>À propos du QS13/18</translation>
    </message>
    <message>
        <source>Kivomax HD</source>
        <translation>Kivomax HD</translation>
    </message>
    <message>
        <source>Kivomax HD的设备介绍</source>
        <translation>À propos du Kivomax HD</translation>
    </message>
    <message>
        <source>PL51</source>
        <translation>PL51</translation>
    </message>
    <message>
        <source>PL51的设备介绍</source>
        <translation>À propos du PL51</translation>
    </message>
    <message>
        <source>PL52</source>
        <translation>PL52</translation>
    </message>
    <message>
        <source>PL52的设备介绍</source>
        <translation>À propos du PL52</translation>
    </message>
    <message>
        <source>PL53</source>
        <translation>PL53</translation>
    </message>
    <message>
        <source>PL53的设备介绍</source>
        <translation>À propos du PL53</translation>
    </message>
    <message>
        <source>TR61</source>
        <translation>TR61</translation>
    </message>
    <message>
        <source>TR61的设备介绍</source>
        <translation>À propos du TR61</translation>
    </message>
    <message>
        <source>TR62</source>
        <translation>TR62</translation>
    </message>
    <message>
        <source>TR62的设备介绍</source>
        <translation>À propos du TR62</translation>
    </message>
    <message>
        <source>TR62A</source>
        <translation>TR62A</translation>
    </message>
    <message>
        <source>TR62A的设备介绍</source>
        <translation>À propos du TR62A</translation>
    </message>
    <message>
        <source>TR61E</source>
        <translation>TR61E</translation>
    </message>
    <message>
        <source>TR61E的设备介绍</source>
        <translation>À propos du TR61E</translation>
    </message>
    <message>
        <source>TR62E</source>
        <translation>TR62E</translation>
    </message>
    <message>
        <source>TR62E的设备介绍</source>
        <translation>À propos du TR62E</translation>
    </message>
    <message>
        <source>JX71E</source>
        <translation>JX71E</translation>
    </message>
    <message>
        <source>JX71E的设备介绍</source>
        <translation>À propos du JX71E</translation>
    </message>
    <message>
        <source>JX72E</source>
        <translation>JX72E</translation>
    </message>
    <message>
        <source>JX72E的设备介绍</source>
        <translation>À propos du JX72E</translation>
    </message>
    <message>
        <source>QS13 X</source>
        <translation>QS13 X</translation>
    </message>
    <message>
        <source>QS13 X的设备介绍</source>
        <translation>À propos du QS13 X</translation>
    </message>
    <message>
        <source>QS13 W</source>
        <translation>QS13 W</translation>
    </message>
    <message>
        <source>QS13 W的设备介绍</source>
        <translation>À propos du QS13 W</translation>
    </message>
    <message>
        <source>QS14</source>
        <translation>QS14</translation>
    </message>
    <message>
        <source>QS14的设备介绍</source>
        <translation>À propos du QS14</translation>
    </message>
    <message>
        <source>QS16</source>
        <translation>QS16</translation>
    </message>
    <message>
        <source>QS16的设备介绍</source>
        <translation>À propos du QS16</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewWidget</name>
    <message>
        <source>概览</source>
        <translation>Vue d'ensemble</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>Tovel::ConfigurationSettingDialog</name>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Disposition</translation>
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
        <source>排布方式</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>拼接宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>拼接高度</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>Tovel::CustomWidget</name>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>Tovel::DescriptionHint</name>
    <message>
        <source>型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。</source>
        <translation>La description d'appareil « %3 » du modèle %1 (0x%2) n'a pas de liste de programmes (ProgramProperty) : les paramètres de l'appareil en version de programme %4 ne peuvent pas être lus. Placez un fichier de description (.xml) de ce modèle avec une liste de programmes dans le dossier %5 et actualisez les appareils.</translation>
    </message>
    <message>
        <source>型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。</source>
        <translation>Le modèle %1 (0x%2) a la version de programme %3, inférieure à %4, la plus basse que couvrent ses descriptions. Mettez à jour le programme de l'appareil en V%4 ou plus.</translation>
    </message>
    <message>
        <source>没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。</source>
        <translation>Aucune description d'appareil ne correspond au modèle %1 (0x%2) en version %3. Placez le fichier de description (.xml) de ce modèle dans le dossier %4 et actualisez les appareils.</translation>
    </message>
</context>
<context>
    <name>Tovel::DrawerItemTovel</name>
    <message>
        <source>数量</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>Tovel::EdidTiming</name>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Suppression horizontale</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Suppression verticale</translation>
    </message>
    <message>
        <source>水平前肩</source>
        <translation>Palier avant horizontal</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Synchro horizontale</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Palier avant vertical</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Synchro verticale</translation>
    </message>
    <message>
        <source>EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试</source>
        <translation>La valeur « %1 » du timing EDID vaut %2, hors de la plage inscriptible 0 à %3 ; choisissez une valeur dans cette plage, puis réessayez</translation>
    </message>
    <message>
        <source>EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，请减小分辨率、刷新率或消隐后重试</source>
        <translation>L’horloge pixel du timing EDID vaut %1 MHz, hors de la plage inscriptible 0 à %2 MHz ; réduisez la résolution, la fréquence ou la suppression, puis réessayez</translation>
    </message>
</context>
<context>
    <name>Tovel::InputMoreWidget</name>
    <message>
        <source>水平前肩</source>
        <translation>Palier avant horizontal</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Suppression horizontale</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Synchro horizontale</translation>
    </message>
    <message>
        <source>水平同步极性</source>
        <translation>Polarité de synchro horizontale</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Palier avant vertical</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Suppression verticale</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Synchro verticale</translation>
    </message>
    <message>
        <source>垂直同步极性</source>
        <translation>Polarité de synchro verticale</translation>
    </message>
</context>
<context>
    <name>Tovel::MainBrowseWidget</name>
    <message>
        <source>该型号的设备描述文件没有程序列表。</source>
        <translation>La description d'appareil de ce modèle n'a pas de liste de programmes.</translation>
    </message>
    <message>
        <source>没有该型号的设备描述文件。</source>
        <translation>Aucune description d'appareil pour ce modèle.</translation>
    </message>
    <message>
        <source>同一端口各设备的程序版本不一致，请把它们升级到同一版本。</source>
        <translation>Les appareils de ce port ont des versions de programme différentes ; mettez-les à jour vers une même version.</translation>
    </message>
    <message>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>La version du programme ne correspond pas, mettez à niveau vers </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>或以上版本。</source>
        <translation> ou ultérieure. </translation>
    </message>
</context>
<context>
    <name>Tovel::MainStatusBar</name>
    <message>
        <source>设备未就绪</source>
        <translation>Appareil pas prêt</translation>
    </message>
</context>
<context>
    <name>Tovel::MainToolBar</name>
    <message>
        <source>重连设备</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>返回出厂</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>设备固化</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>Tovel::IDeviceDataAdapter</name>
    <message>
        <source>没有连接控制器</source>
        <translation>Aucun contrôleur connecté</translation>
    </message>
    <message>
        <source>没有当前设备</source>
        <translation>Aucun appareil choisi</translation>
    </message>
    <message>
        <source>当前设备未勾选</source>
        <translation>L'appareil actuel n'est pas coché</translation>
    </message>
</context>
<context>
    <name>Tovel::MainWindow</name>
    <message>
        <source>tovel</source>
        <translation>tovel</translation>
    </message>
    <message>
        <source>正在刷新设备，请稍候。</source>
        <translation>Actualisation des appareils, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定返回出厂设置吗？</source>
        <translation>Revenir aux réglages d'usine ?</translation>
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
        <source>是否确认备份</source>
        <translation>Sauvegarder la configuration système de </translation>
    </message>
    <message>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>En cours : </translation>
    </message>
    <message>
        <source>，请稍候。</source>
        <translation>, veuillez patienter.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Les paramètres sont figés dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Mise à niveau de l'appareil :</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>当前更新进度：</source>
        <translation>progression :</translation>
    </message>
    <message>
        <source>当前设备：</source>
        <translation>appareil actuel : </translation>
    </message>
    <message>
        <source>没有可保存的设备</source>
        <translation>Aucun appareil à enregistrer</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Un paramètre du fichier de configuration est hors de la plage acceptée par l'appareil (%1) ; rien n'a été écrit sur l'appareil. Redéfinissez les paramètres de cet appareil en mode hors ligne, enregistrez-les puis réessayez</translation>
    </message>
    <message>
        <source>配置文件中的设备编号%1超出范围，未向设备写入参数；请在离线模式下重新添加该设备并保存参数后再试</source>
        <translation>Le numéro d'appareil %1 du fichier de configuration est hors limites ; aucun paramètre n'a été écrit sur l'appareil. Ajoutez de nouveau l'appareil en mode hors ligne, enregistrez ses paramètres puis réessayez</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Échec de l'enregistrement du fichier</translation>
    </message>
    <message>
        <source>文件保存失败：%1</source>
        <translation>Échec de l'enregistrement du fichier : %1</translation>
    </message>
    <message>
        <source>正在%1，请稍候。</source>
        <translation>%1 : en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>%1，请稍候。</source>
        <translation>%1, veuillez patienter.</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>，当前更新进度：</source>
        <translation>, progression :</translation>
    </message>
    <message>
        <source>正在%1-失败</source>
        <translation>%1 (en cours) : échec</translation>
    </message>
    <message>
        <source>%1-失败</source>
        <translation>%1 : échec</translation>
    </message>
    <message>
        <source>正在%1</source>
        <translation>%1 : en cours</translation>
    </message>
    <message>
        <source>%1-成功</source>
        <translation>%1 : réussi</translation>
    </message>
    <message>
        <source>当前设备：%1</source>
        <translation>appareil actuel : %1</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorAllPort</name>
    <message>
        <source>不翻转</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Retournement haut-bas</translation>
    </message>
    <message>
        <source>镜像翻转设置</source>
        <translation>Réglage miroir</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorCustomPort</name>
    <message>
        <source>不翻转</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Retournement haut-bas</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutCustomWidget</name>
    <message>
        <source>截取</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Position de sortie</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutMainScreenWidget</name>
    <message>
        <source>禁用缩放</source>
        <translation>Sans mise à l'échelle</translation>
    </message>
    <message>
        <source>自定义缩放</source>
        <translation>Échelle personnalisée</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Mise à l'échelle plein écran auto</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Décalage de l'image</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Position de sortie</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>应用至所有源</source>
        <translation>Appliquer à toutes les sources</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Image principale</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutSecondScreenWidget</name>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>截取</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Tovel::PreinstallWidget</name>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>Tovel::PropertyPriviewProtocolVersion</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>Tovel::RestoreDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在还原系统配置，请稍候</source>
        <translation>Restauration de la configuration système, veuillez patienter</translation>
    </message>
    <message>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Restauration de la configuration de la carte réceptrice, veuillez patienter</translation>
    </message>
    <message>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Restauration de la configuration de la carte émettrice, veuillez patienter</translation>
    </message>
    <message>
        <source>还原失败！</source>
        <translation>Échec de la restauration !</translation>
    </message>
    <message>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>Le matériel écrit les données de la carte émettrice, veuillez patienter.</translation>
    </message>
    <message>
        <source>还原完成</source>
        <translation>Restauration terminée</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardAccessorEDID</name>
    <message>
        <source>不支持</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Type de source introuvable à la lecture de l'EDID</translation>
    </message>
    <message>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Paramètres non valables à la lecture de l'EDID : nombre de sources inconnu</translation>
    </message>
    <message>
        <source>读取位深时数据解析错误</source>
        <translation>Erreur d'analyse à la lecture de la profondeur de bits</translation>
    </message>
    <message>
        <source>设置当前要操作的源失败</source>
        <translation>Échec du choix de la source à traiter</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Échec de la lecture de l'EDID</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Erreur d'analyse des données</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Paramètres d'appareil non valables</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardforTovelAccessor</name>
    <message>
        <source>服务退出</source>
        <translation>Le serveur s'est arrêté</translation>
    </message>
    <message>
        <source>不支持</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Paramètres d'appareil non valables</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Paquet de mise à niveau non valable</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Échec de la lecture de l'EDID</translation>
    </message>
    <message>
        <source>接收卡不存在</source>
        <translation>La carte réceptrice n'existe pas</translation>
    </message>
    <message>
        <source>硬件备份过程出错</source>
        <translation>Échec du secours matériel</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>备份数据为空</source>
        <translation>Les données de secours sont vides</translation>
    </message>
    <message>
        <source>无法创建备份文件</source>
        <translation>Impossible de créer le fichier de secours</translation>
    </message>
    <message>
        <source>发送卡校验值错误</source>
        <translation>Erreur de somme de contrôle de la carte émettrice</translation>
    </message>
    <message>
        <source>接收卡校验值错误</source>
        <translation>Erreur de somme de contrôle de la carte réceptrice</translation>
    </message>
    <message>
        <source>文件校验出错</source>
        <translation>Échec du contrôle du fichier</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Contrôler</translation>
    </message>
    <message>
        <source>网口个数错误</source>
        <translation>Nombre de ports erroné</translation>
    </message>
    <message>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Échec de l'analyse de l'état maître/esclave des ports 1-4 !</translation>
    </message>
    <message>
        <source>1-4网口主从状态获取错误！</source>
        <translation>Échec de la lecture de l'état maître/esclave des ports 1-4 !</translation>
    </message>
    <message>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Échec de l'analyse de l'état de liaison des ports 1-4 !</translation>
    </message>
    <message>
        <source>1-4网口连接状态获取错误！</source>
        <translation>Échec de la lecture de l'état de liaison des ports 1-4 !</translation>
    </message>
    <message>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Échec de l'analyse de l'état maître/esclave des ports 5-8 !</translation>
    </message>
    <message>
        <source>5-8网口主从状态获取错误！</source>
        <translation>Échec de la lecture de l'état maître/esclave des ports 5-8 !</translation>
    </message>
    <message>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Échec de l'analyse de l'état de liaison des ports 5-8 !</translation>
    </message>
    <message>
        <source>5-8网口连接状态获取错误！</source>
        <translation>Échec de la lecture de l'état de liaison des ports 5-8 !</translation>
    </message>
    <message>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Échec de l'analyse de l'état maître/esclave des ports 9-16 !</translation>
    </message>
    <message>
        <source>9-16网口主从状态获取错误！</source>
        <translation>Échec de la lecture de l'état maître/esclave des ports 9-16 !</translation>
    </message>
    <message>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Échec de l'analyse de l'état de liaison des ports 9-16 !</translation>
    </message>
    <message>
        <source>9-16网口状态获取错误！</source>
        <translation>Échec de la lecture de l'état des ports 9-16 !</translation>
    </message>
    <message>
        <source>1-4网口冗余解析错误！</source>
        <translation>Échec de l'analyse de la redondance des ports 1-4 !</translation>
    </message>
    <message>
        <source>1-4网口冗余获取错误！</source>
        <translation>Échec de la lecture de la redondance des ports 1-4 !</translation>
    </message>
    <message>
        <source>5-8网口冗余解析错误！</source>
        <translation>Échec de l'analyse de la redondance des ports 5-8 !</translation>
    </message>
    <message>
        <source>5-8网口冗余获取错误！</source>
        <translation>Échec de la lecture de la redondance des ports 5-8 !</translation>
    </message>
    <message>
        <source>9-16网口冗余解析错误！</source>
        <translation>Échec de l'analyse de la redondance des ports 9-16 !</translation>
    </message>
    <message>
        <source>9-16网口冗余获取错误！</source>
        <translation>Échec de la lecture de la redondance des ports 9-16 !</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>程序版本不匹配</source>
        <translation>La version du programme ne correspond pas</translation>
    </message>
    <message>
        <source>协议版本解析失败</source>
        <translation>Échec de l'analyse de la version du protocole</translation>
    </message>
    <message>
        <source>协议版本读取错误</source>
        <translation>Échec de la lecture de la version du protocole</translation>
    </message>
    <message>
        <source>程序列表为空</source>
        <translation>La liste des programmes est vide</translation>
    </message>
    <message>
        <source>解析程序版本和备注失败</source>
        <translation>Échec de l'analyse de la version du programme et des remarques</translation>
    </message>
    <message>
        <source>读取程序版本和备注失败</source>
        <translation>Échec de la lecture de la version du programme et des remarques</translation>
    </message>
    <message>
        <source>解析色彩参数失败</source>
        <translation>Échec de l'analyse des paramètres de couleur</translation>
    </message>
    <message>
        <source>读取色彩参数失败</source>
        <translation>Échec de la lecture des paramètres de couleur</translation>
    </message>
    <message>
        <source>当前DVI解析错误！</source>
        <translation>Échec de l'analyse du DVI actuel !</translation>
    </message>
    <message>
        <source>当前DVI获取失败！</source>
        <translation>Échec de la lecture du DVI actuel !</translation>
    </message>
    <message>
        <source>解析TR设备参数失败</source>
        <translation>Échec de l'analyse des paramètres de l'appareil TR</translation>
    </message>
    <message>
        <source>读取TR设备参数失败</source>
        <translation>Échec de la lecture des paramètres de l'appareil TR</translation>
    </message>
    <message>
        <source>音频模式解析错误！</source>
        <translation>Échec de l'analyse du mode audio !</translation>
    </message>
    <message>
        <source>音频模式获取错误！</source>
        <translation>Échec de la lecture du mode audio !</translation>
    </message>
    <message>
        <source>获取热备解析错误！</source>
        <translation>Échec de l'analyse du secours à chaud !</translation>
    </message>
    <message>
        <source>获取热备获取错误！</source>
        <translation>Échec de la lecture du secours à chaud !</translation>
    </message>
    <message>
        <source>3D参数解析错误！</source>
        <translation>Échec de l'analyse des paramètres 3D !</translation>
    </message>
    <message>
        <source>3D模式获取错误！</source>
        <translation>Échec de la lecture du mode 3D !</translation>
    </message>
    <message>
        <source>3D状态解析错误！</source>
        <translation>Échec de l'analyse de l'état 3D !</translation>
    </message>
    <message>
        <source>读取3D状态错误！</source>
        <translation>Échec de la lecture de l'état 3D !</translation>
    </message>
    <message>
        <source>设备重命名读取错误</source>
        <translation>Échec de la lecture du nom de l'appareil</translation>
    </message>
    <message>
        <source>设备名称过长</source>
        <translation>Le nom de l'appareil est trop long</translation>
    </message>
    <message>
        <source>设置拼接所有参数失败</source>
        <translation>Échec du réglage de tous les paramètres d'assemblage</translation>
    </message>
    <message>
        <source>自测试参数无效</source>
        <translation>Paramètres d'autotest non valables</translation>
    </message>
    <message>
        <source>不支持的显示模式</source>
        <translation>Mode d'affichage non pris en charge</translation>
    </message>
    <message>
        <source>副画面参数无效！</source>
        <translation>Paramètres de l'image secondaire non valables !</translation>
    </message>
    <message>
        <source>设置副画面窗体区域失败</source>
        <translation>Échec du réglage de la fenêtre de l'image secondaire</translation>
    </message>
    <message>
        <source>设置副画面截取区域失败！</source>
        <translation>Échec du réglage du recadrage de l'image secondaire !</translation>
    </message>
    <message>
        <source>设置副画面截取开关失败！</source>
        <translation>Échec de la bascule du recadrage de l'image secondaire !</translation>
    </message>
    <message>
        <source>设置副画面功能开关失败！</source>
        <translation>Échec de la bascule de l'image secondaire !</translation>
    </message>
    <message>
        <source>设置画面透明度失败！</source>
        <translation>Échec du réglage de la transparence de l'image !</translation>
    </message>
    <message>
        <source>设置屏幕截取区域失败！</source>
        <translation>Échec du réglage du recadrage de l'écran !</translation>
    </message>
    <message>
        <source>设置窗体区域失败</source>
        <translation>Échec du réglage de la zone de fenêtre</translation>
    </message>
    <message>
        <source>设置缩放模式失败!</source>
        <translation>Échec du réglage du mode de mise à l'échelle !</translation>
    </message>
    <message>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>Cet appareil ne peut pas activer ni désactiver l'audio</translation>
    </message>
    <message>
        <source>设置温度阈值失败</source>
        <translation>Échec du réglage des seuils de température</translation>
    </message>
    <message>
        <source>设置电压阈值失败</source>
        <translation>Échec du réglage des seuils de tension</translation>
    </message>
    <message>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Échec du réglage miroir des ports 1-3</translation>
    </message>
    <message>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Échec du réglage miroir des ports 4-6</translation>
    </message>
    <message>
        <source>解析加载模板状态失败</source>
        <translation>Échec de l'analyse de l'état de chargement du modèle</translation>
    </message>
    <message>
        <source>读取加载模板状态失败</source>
        <translation>Échec de la lecture de l'état de chargement du modèle</translation>
    </message>
    <message>
        <source>非TR设备不支持副源操作</source>
        <translation>Seuls les appareils TR ont une source secondaire</translation>
    </message>
    <message>
        <source>不支持的设备类型</source>
        <translation>Type d'appareil non pris en charge</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Un paramètre du fichier de configuration est hors de la plage acceptée par l'appareil (%1) ; rien n'a été écrit sur l'appareil. Redéfinissez les paramètres de cet appareil en mode hors ligne, enregistrez-les puis réessayez</translation>
    </message>
    <message>
        <source>当前输入源无法设置EDID</source>
        <translation>L'EDID ne peut pas être défini pour cette entrée</translation>
    </message>
</context>
<context>
    <name>Tovel::SpliceShowWidget</name>
    <message>
        <source>不等分</source>
        <translation>Division inégale</translation>
    </message>
    <message>
        <source>等分</source>
        <translation>Division égale</translation>
    </message>
    <message>
        <source>水平总点数</source>
        <translation>Total horiz.</translation>
    </message>
    <message>
        <source>垂直总点数</source>
        <translation>Total vert.</translation>
    </message>
    <message>
        <source>拼接行数</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>拼接列数</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>带载区域位置</source>
        <translation>Position de la zone</translation>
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
        <source>水平起始</source>
        <translation>Début horizontal</translation>
    </message>
    <message>
        <source>垂直起始</source>
        <translation>Début vertical</translation>
    </message>
    <message>
        <source>当前设备带载区域参数</source>
        <translation>Zone de charge de cet appareil</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelMainWindow</name>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Tovel::addDeviceDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>Nombre</translation>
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
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Rien n'est sélectionné !</translation>
    </message>
</context>
<context>
    <name>Tovel::helpAbout</name>
    <message>
        <source>Tovel</source>
        <translation>Tovel</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>loadProgramAcc</name>
    <message>
        <source>当前更新进度：</source>
        <translation>progression :</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Mise à niveau de l'appareil :</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Paquet de mise à niveau non valable</translation>
    </message>
    <message>
        <source>升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据</source>
        <translation>Paquet de mise à niveau non valable : le nom de fichier « %1 » sort du dossier du paquet ; rien n'a été envoyé</translation>
    </message>
    <message>
        <source>升级包无效：程序包文件夹中缺少文件%1，未发送任何数据</source>
        <translation>Paquet de mise à niveau non valable : le fichier %1 manque dans le dossier du paquet ; rien n'a été envoyé</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据</source>
        <translation>Paquet de mise à niveau non valable : le fichier %1 n'est pas un fichier programme protégé, ou il est endommagé ; rien n'a été envoyé</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不含程序数据，未发送任何数据</source>
        <translation>Paquet de mise à niveau non valable : le fichier %1 ne contient aucune donnée de programme ; rien n'a été envoyé</translation>
    </message>
    <message>
        <source>升级包无效：文件%1无法读取，未发送任何数据</source>
        <translation>Paquet de mise à niveau non valable : le fichier %1 est illisible ; rien n'a été envoyé</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelStart</name>
    <message>
        <source>日志文件 %1 无法写入：
%2
程序照常运行，只是本次不记录日志。</source>
        <translation>Le fichier journal %1 ne peut pas être écrit :
%2
Le programme fonctionne normalement, sans journal cette fois.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
