<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>只能输入数字!</source>
        <translation>Seuls des chiffres sont permis !</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>Le nombre en cascade ne peut pas dépasser 20 !</translation>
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
        <source>设备数目不能超过200个！</source>
        <translation>Le nombre d'appareils ne peut pas dépasser 200 !</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Nombre en cascade</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Appareils disponibles</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Appareils choisis</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请先在可选设备列表中选择要添加的设备。</source>
        <translation>Choisissez d'abord les appareils à ajouter dans la liste des appareils disponibles.</translation>
    </message>
    <message>
        <source>请先在已选设备列表中选择要移除的设备。</source>
        <translation>Choisissez d'abord les appareils à retirer dans la liste des appareils sélectionnés.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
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
    <name>MainWindow</name>
    <message>
        <source>正常显示</source>
        <translation>Affichage normal</translation>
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
        <source>横线</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Lignes obliques</translation>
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
        <source>冻结画面</source>
        <translation>Figer l'image</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Barre d'état</translation>
    </message>
    <message>
        <source>该功能暂不可用</source>
        <translation>Cette fonction n'est pas encore disponible</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vue avant</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Retirer tous les appareils</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Tout est normal</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> sortie(s) en surcharge</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Les appareils ont changé. Cliquez ici pour vous reconnecter, ou fermez pour annuler.</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Actualisation de la surveillance en temps réel...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>未找到计算器程序!</source>
        <translation>Aucune calculatrice trouvée !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>驱动更新脚本不存在!</source>
        <translation>Le script de mise à jour du pilote n'existe pas !</translation>
    </message>
    <message>
        <source>测试工具程序不存在!</source>
        <translation>L'outil de mire n'existe pas !</translation>
    </message>
    <message>
        <source>测试工具无法启动：%1</source>
        <translation>L'outil de mire ne peut pas être démarré : %1</translation>
    </message>
    <message>
        <source>驱动更新脚本无法启动：%1</source>
        <translation>Le script de mise à jour du pilote ne peut pas être démarré : %1</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Échec de l'ouverture de l'aide !</translation>
    </message>
    <message>
        <source>用户指南：%1
请安装能打开 PDF 文件的程序后再试，或直接打开该文件。</source>
        <translation>Guide de l'utilisateur : %1
Installez un programme qui ouvre les fichiers PDF et réessayez, ou ouvrez le fichier directement.</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>L'aide n'existe pas !</translation>
    </message>
    <message>
        <source>在 %1 中没有找到用户指南（PDF 文件）。
请重新安装程序，或把用户指南放入该文件夹。</source>
        <translation>Aucun guide de l'utilisateur (fichier PDF) n'a été trouvé dans %1.
Réinstallez le programme, ou placez le guide de l'utilisateur dans ce dossier.</translation>
    </message>
    <message>
        <source>打开项目失败!</source>
        <translation>Échec de l'ouverture du projet !</translation>
    </message>
    <message>
        <source>保存项目失败！</source>
        <translation>Échec de l'enregistrement du projet !</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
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
        <source>服务已退出</source>
        <translation>Service arrêté</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Aucun appareil en ligne.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Aucun écran à configurer. Configurez un écran.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aucune configuration d'écran lue dans le matériel. Configurez l'écran ou reconnectez-vous.</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Les cartes réceptrices d'un même port d'un appareil ne peuvent pas être dans des écrans différents !</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Configurez un écran.</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Échec de la restauration !</translation>
    </message>
    <message>
        <source>正在打开工程，请稍候。</source>
        <translation>Ouverture du projet, veuillez patienter.</translation>
    </message>
    <message>
        <source>正在加载硬件中的屏体数据，请稍候。</source>
        <translation>Chargement des données d'écran stockées dans le matériel, veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>MainWindowBeacon</name>
    <message>
        <source>维修模式打开失败</source>
        <translation>Échec de l'activation du mode maintenance</translation>
    </message>
    <message>
        <source>所选箱体没有连线到设备的输出口，无法打开维修模式。请先给箱体连线。</source>
        <translation>Les caissons choisis n'ont aucun câblage vers une sortie d'un appareil : le mode maintenance ne peut pas être activé. Faites d'abord le câblage des caissons.</translation>
    </message>
</context>
<context>
    <name>MainWindowDevices</name>
    <message>
        <source>没有可删除的离线设备：在线设备在连接期间保留在列表中</source>
        <translation>Aucun appareil hors ligne à supprimer : les appareils en ligne restent dans la liste tant qu'ils sont connectés</translation>
    </message>
    <message>
        <source>设备已重新上线，未删除：在线设备在连接期间保留在列表中</source>
        <translation>L'appareil est de nouveau en ligne et n'a pas été supprimé : les appareils en ligne restent dans la liste tant qu'ils sont connectés</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Aucun appareil en ligne.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>L'appareil s'actualise, veuillez patienter</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Lecture des informations du matériel...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Échec de l'actualisation des données des appareils !</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconnexion des appareils...</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Supprimer tous les appareils hors ligne ?</translation>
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
        <source>是否要删除离线设备？</source>
        <translation>Supprimer l'appareil hors ligne ?</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Apparier les appareils ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Aucun appareil connecté détecté ; envoi arrêté !</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Aucune donnée envoyée !</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的设置!</source>
        <translation>Tovel ne prend pas en charge les réglages de cet appareil !</translation>
    </message>
    <message>
        <source>Tovel不支持当前设备的离线设置!</source>
        <translation>Tovel ne prend pas en charge les réglages hors ligne de cet appareil !</translation>
    </message>
    <message>
        <source>写入设备配置失败!</source>
        <translation>Échec de l'écriture des réglages de l'appareil !</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>L'écran a changé. Fermer la fenêtre de réglage actuelle ?</translation>
    </message>
    <message>
        <source>没有离线设备匹配到在线设备，未发送。请为离线设备选择一台型号相同的在线设备后再发送。</source>
        <translation>Aucun appareil hors ligne n'a été associé à un appareil en ligne ; rien n'a été envoyé. Choisissez pour l'appareil hors ligne un appareil en ligne du même modèle, puis renvoyez.</translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>版权所有 © Orvanta 开发团队</source>
        <translation>Copyright © les développeurs d'Orvanta</translation>
    </message>
    <message>
        <source>欢迎使用 Orvanta LED 显示屏配置软件，当前版本：</source>
        <translation>Bienvenue dans Orvanta, le logiciel de configuration des écrans LED. Version : </translation>
    </message>
    <message>
        <source>。使用中如有任何问题或建议，欢迎反馈给我们。</source>
        <translation>. Pour toute question ou suggestion, écrivez-nous.</translation>
    </message>
    <message>
        <source>技术支持：support@orvanta.example</source>
        <translation>Assistance : support@orvanta.example</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Voir le contrat de licence</translation>
    </message>
    <message>
        <source>许可协议文件不存在：
%1</source>
        <translation>Le fichier du contrat de licence n'existe pas :
%1</translation>
    </message>
    <message>
        <source>打开许可协议失败!
许可协议：%1
请安装能打开网页文件的程序后再试，或直接打开该文件。</source>
        <translation>L'ouverture du contrat de licence a échoué !
Contrat de licence : %1
Installez un programme qui ouvre les pages web et réessayez, ou ouvrez le fichier directement.</translation>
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
