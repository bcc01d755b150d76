<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Source actuelle</translation>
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
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Version prog.</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Détails du module</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>没有读到灯板信息：只有智能灯板组成的箱体才有灯板详情。请点击流水号旁的刷新按钮读取。</source>
        <translation>Aucune information de module lue : seuls les caissons constitués de modules intelligents ont des détails de module. Cliquez sur le bouton d'actualisation à côté du numéro de série pour les lire.</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>制造商</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Réorienter</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Pos. de mappage</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Centre rotation</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Couleur groupe</translation>
    </message>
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
        <source>制造商:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nom :</translation>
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
        <source>电压</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Largeur px</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Hauteur px</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Larg. caisson</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Haut. caisson</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pas de pixel</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Carte émettrice</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>信标</source>
        <translation>Balise</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Couleur de grille</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Nom de l'écran</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Largeur de grille</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Hauteur de grille</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Saisie impossible</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Activer la commande</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Adresse de départ</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Audio externe</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mappage</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;高级</source>
        <translation>&lt;a style='color: rgb(210,210,210);' href="高级/"&gt;Avancé</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Verrouillage de phase</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Faible latence</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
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
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Activer la mise à l'échelle</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Plein écran auto</translation>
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
        <source>输入截取</source>
        <translation>Recadrage d'entrée</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Fenêtre de sortie</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Bascule automatique</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Source vidéo</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Source audio</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Source actuelle</translation>
    </message>
</context>
</TS>
