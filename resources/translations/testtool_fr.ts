<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Le programme ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>行起始数</source>
        <translation>Début en haut</translation>
    </message>
    <message>
        <source>列起始数</source>
        <translation>Première colonne</translation>
    </message>
    <message>
        <source>模块线宽</source>
        <translation>Trait des modules</translation>
    </message>
    <message>
        <source>扫描版线宽</source>
        <translation>Trait scan</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italique</translation>
    </message>
</context>
<context>
    <name>ColorButtons</name>
    <message>
        <source>红</source>
        <translation>R</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>V</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>B</translation>
    </message>
    <message>
        <source>白</source>
        <translation>W</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>青</source>
        <translation>C</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>DrawContainer</name>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source> 隐藏</source>
        <translation> Masquer</translation>
    </message>
    <message>
        <source>[Home]:显示/隐藏窗口右下角处提示
[End]:显示/隐藏窗口中心处提示
[PageUp]:功能向上切换
[PageDown]:功能向下切换
[Shift+↑↓←→]:窗口大小
[Shift+F/双击]:全屏/取消全屏
[Ctrl+↑↓←→]:窗口位置
[↑↓←→]:灰度调节
[Enter/Backspace]:自动增加/减少灰度
[Shift+H]:显示/隐藏窗口
</source>
        <translation>[Home]:Astuces en bas à droite oui/non
[End]:Astuces au centre oui/non
[PageUp]:Motif précédent
[PageDown]:Motif suivant
[Shift+↑↓←→]:Taille de la fenêtre
[Shift+F/Double-clic]:Plein écran oui/non
[Ctrl+↑↓←→]:Position de la fenêtre
[↑↓←→]:Niveau de gris
[Enter/Backspace]:Niveau de gris auto +/-
[Shift+H]:Fenêtre oui/non
</translation>
    </message>
    <message>
        <source>窗口信息：</source>
        <translation>Fenêtre :</translation>
    </message>
</context>
<context>
    <name>DrawCtrlForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>GradualChangeCtrlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>32级</source>
        <translation>32 niveaux</translation>
    </message>
    <message>
        <source>64级</source>
        <translation>64 niveaux</translation>
    </message>
    <message>
        <source>128级</source>
        <translation>128 niveaux</translation>
    </message>
    <message>
        <source>256级</source>
        <translation>256 niveaux</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <source>从右到左</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Positionner</translation>
    </message>
    <message>
        <source>模块行数</source>
        <translation>Rangées de modules</translation>
    </message>
    <message>
        <source>模块高度</source>
        <translation>Hauteur du module</translation>
    </message>
    <message>
        <source>模块列数</source>
        <translation>Colonnes de modules</translation>
    </message>
    <message>
        <source>模块宽度</source>
        <translation>Largeur du module</translation>
    </message>
    <message>
        <source>纯色背景</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>扫描板颜色</source>
        <translation>Carte scan</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>模块线颜色</source>
        <translation>Traits mod.</translation>
    </message>
    <message>
        <source>选择背景图</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.png *.bmp)</source>
        <translation>Images (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。</source>
        <translation>Le fichier choisi n'est pas une image affichable (ou dépasse 100 millions de pixels) ; l'image de fond reste inchangée. Choisissez une image JPG, PNG ou BMP.</translation>
    </message>
    <message>
        <source>背景图已用于本次测试，但未能保存，下次启动时不会再显示它。
%1</source>
        <translation>L'image de fond est utilisée pour ce test, mais n'a pas pu être enregistrée : elle ne sera plus affichée au prochain démarrage.
%1</translation>
    </message>
    <message>
        <source>所选文件未能读取，背景图未改变，请选择其他图片。
%1</source>
        <translation>Le fichier choisi n'a pas pu être lu ; l'image de fond reste inchangée. Choisissez une autre image.
%1</translation>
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
    <name>MainWindow</name>
    <message>
        <source>窗口</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Pur</translation>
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
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>显示屏测试工具-Brellin</source>
        <translation>Outil de test d'écran - Brellin</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>设置无法保存：%1
下次启动时将使用上次保存的设置。</source>
        <translation>Les paramètres n'ont pas pu être enregistrés : %1
Au prochain démarrage, les paramètres enregistrés auparavant s'appliquent.</translation>
    </message>
    <message>
        <source>设置无法读取：%1
本次使用默认设置，结束时不保存更改，该文件保持原样。
修复或移走该文件后重新启动，设置才会保存。</source>
        <translation>Les paramètres n'ont pas pu être lus : %1
Cette exécution utilise les paramètres par défaut et n'enregistre aucune modification à la fin ; le fichier reste tel quel.
Réparez le fichier ou déplacez-le, puis redémarrez pour que les paramètres soient enregistrés.</translation>
    </message>
    <message>
        <source>设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。
结束时将保存为新的设置文件。</source>
        <translation>Le fichier de paramètres %1 contient des données endommagées : les paramètres lisibles sont utilisés, les autres prennent leur valeur par défaut.
Un nouveau fichier de paramètres est enregistré à la fin.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MixSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>网格设置</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>线条间距</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>混测设置</source>
        <translation>Test mixte</translation>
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
        <source>黄色</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Oblique G</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Oblique D</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>混测设置：请至少选中一项！</source>
        <translation>Test mixte : choisissez au moins un élément !</translation>
    </message>
</context>
<context>
    <name>OrvAboutWidget</name>
    <message>
        <source>Orvanta——LED显示屏软件专家</source>
        <translation>Orvanta - logiciels pour écrans LED</translation>
    </message>
    <message>
        <source>1.LED显示屏控制系统</source>
        <translation>1. Systèmes de commande pour écrans LED</translation>
    </message>
    <message>
        <source>2.LED显示屏逐点校正系统</source>
        <translation>2. Étalonnage pixel par pixel des écrans LED</translation>
    </message>
    <message>
        <source>3.LED显示屏行业应用软件</source>
        <translation>3. Logiciels d'application pour écrans LED</translation>
    </message>
    <message>
        <source>技术支持：请联系您的供应商</source>
        <translation>Assistance : contactez votre fournisseur</translation>
    </message>
</context>
<context>
    <name>OrvGridCtrlDialog</name>
    <message>
        <source>开始</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Oblique G</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Oblique D</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodage</translation>
    </message>
    <message>
        <source>混测</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>OrvHelperCtrlWidget</name>
    <message>
        <source>[Home]</source>
        <translation>[Home]</translation>
    </message>
    <message>
        <source>[End]</source>
        <translation>[End]</translation>
    </message>
    <message>
        <source>[PageUp]</source>
        <translation>[PageUp]</translation>
    </message>
    <message>
        <source>[PageDown]</source>
        <translation>[PageDown]</translation>
    </message>
    <message>
        <source>[Shift+↑↓←→]</source>
        <translation>[Maj+↑↓←→]</translation>
    </message>
    <message>
        <source>[Shift+F/双击]</source>
        <translation>[Maj+F/Double-clic]</translation>
    </message>
    <message>
        <source>[Ctrl+↑↓←→]</source>
        <translation>[Ctrl+↑↓←→]</translation>
    </message>
    <message>
        <source>[↑↓←→]</source>
        <translation>[↑↓←→]</translation>
    </message>
    <message>
        <source>[Enter/Backspace]</source>
        <translation>[Entrée/Retour arrière]</translation>
    </message>
    <message>
        <source>[Shift+H]</source>
        <translation>[Maj+H]</translation>
    </message>
    <message>
        <source>显示/隐藏窗口右下角处提示</source>
        <translation>Astuces en bas à droite oui/non</translation>
    </message>
    <message>
        <source>显示/隐藏窗口中心处提示</source>
        <translation>Astuces au centre oui/non</translation>
    </message>
    <message>
        <source>功能向上切换</source>
        <translation>Motif précédent</translation>
    </message>
    <message>
        <source>功能向下切换</source>
        <translation>Motif suivant</translation>
    </message>
    <message>
        <source>窗口大小</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>全屏/取消全屏</source>
        <translation>Plein écran oui/non</translation>
    </message>
    <message>
        <source>窗口位置</source>
        <translation>Position de la fenêtre</translation>
    </message>
    <message>
        <source>灰度调节</source>
        <translation>Niveau de gris</translation>
    </message>
    <message>
        <source>自动增加/减少灰度</source>
        <translation>Niveau de gris auto +/-</translation>
    </message>
    <message>
        <source>显示/隐藏窗口</source>
        <translation>Fenêtre oui/non</translation>
    </message>
    <message>
        <source>提示：Mac使用本工具时，请把菜单栏设置隐藏掉</source>
        <translation>Remarque : sur Mac, masquez la barre de menus pendant l'utilisation de cet outil</translation>
    </message>
</context>
<context>
    <name>OrvPurityCtrlDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>当前灰度</source>
        <translation>Gris actuel</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>OrvTestDialog</name>
    <message>
        <source>显示屏测试工具-网格</source>
        <translation>Outil de test d'écran - grille</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Trame</translation>
    </message>
</context>
</TS>
