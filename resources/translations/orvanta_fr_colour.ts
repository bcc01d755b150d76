<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Activer le mode 18 bits</translation>
    </message>
    <message>
        <source>启用ZedadUzar</source>
        <translation>Activer ZedadUzar</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temp. de couleur</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Temp. de couleur perso.</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Table des températures de couleur</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>ColourPanelBase</name>
    <message>
        <source>卡没有回答这次写入：此值未确认，读取接收卡后显示卡上的值</source>
        <translation>Les cartes n'ont pas répondu à cette écriture : la valeur n'est pas confirmée ; la page montre ce que tiennent les cartes une fois la carte réceptrice relue</translation>
    </message>
</context>
<context>
    <name>ColourTab</name>
    <message>
        <source>色温模型文件 %1 中的值无法使用：%2。色温按默认模型计算；请修正该文件后重新启动程序。</source>
        <translation>Le fichier du modèle de température de couleur %1 contient des valeurs inutilisables : %2. Les températures de couleur sont calculées avec le modèle par défaut ; corrigez le fichier et redémarrez le programme.</translation>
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
        <source>发送EDID</source>
        <translation>Envoyer l'EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Changer de source</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Définir la source audio</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Définir la teinte</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Définir la saturation</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Définir le contraste</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Définir le recadrage et l'échelle</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Lire les paramètres de la carte émettrice</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Lire l'EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Définir le décalage DVI X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Définir le décalage DVI Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Définir la luminosité globale</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Définir la luminosité du rouge</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Définir la luminosité du vert</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Définir la luminosité du bleu</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Définir le gain de courant</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Définir le gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Lire les paramètres de la carte réceptrice</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Enregistrer les cartes émettrices</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Enregistrer les cartes réceptrices</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Définir la mire</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Définir le mappage</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Définir le mode 18 bits</translation>
    </message>
    <message>
        <source>设置ZedadUzar</source>
        <translation>Définir ZedadUzar</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Type de correction changé !</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Échec du changement de type de correction !</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Définir la température de couleur</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1 : réussi !</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1 : échec !</translation>
    </message>
    <message>
        <source>发送EDID-失败！所选分辨率和刷新率的像素时钟%1MHz超出EDID可写的最大值%2MHz，请降低刷新率或分辨率后重试</source>
        <translation>Envoi de l’EDID : échec ! L’horloge pixel de la résolution et de la fréquence choisies vaut %1 MHz, au-delà des %2 MHz que l’EDID peut contenir ; choisissez une fréquence ou une résolution plus basse, puis réessayez</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Luminosité R</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Luminosité G</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Luminosité B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchrone</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>Gain G</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>Gain B</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchrone</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Avancé</translation>
    </message>
</context>
</TS>
