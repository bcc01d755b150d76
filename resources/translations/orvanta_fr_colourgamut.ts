<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Enregistrer le gamut</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Nom du gamut</translation>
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
        <source>色域信息名称不能为空！</source>
        <translation>Le nom du gamut ne doit pas être vide !</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Un gamut de ce nom existe déjà, choisissez un autre nom !</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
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
        <source>色域设置</source>
        <translation>Réglages du gamut</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Arrêt</translation>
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
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Désactiver la correction de gamut</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Activer la correction de gamut</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Tracer le lieu de Planck et les temp. de couleur</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Gamut d'origine</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Gamut cible</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Temp. de couleur</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Enregistrer sur les cartes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Actualisation, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Échec de la lecture des informations de restitution des couleurs !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Aucune information de restitution des couleurs n'a été définie, définissez-la !</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>10 gamuts au plus peuvent être ajoutés !</translation>
    </message>
    <message>
        <source>保存色域信息失败！</source>
        <translation>Échec de l'enregistrement du gamut !</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Le gamut cible sort du gamut d'origine, faites glisser le gamut cible sur le diagramme pour l'ajuster !</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Correction de gamut définie !</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Échec de la correction de gamut !</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Aucun appareil en ligne, enregistrement sur les cartes impossible !</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Enregistrement sur les cartes, veuillez patienter.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Échec de l'enregistrement sur les cartes !</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Correction de gamut enregistrée sur les cartes !</translation>
    </message>
    <message>
        <source>专家配置文件</source>
        <translation>Fichier de configuration expert</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Le fichier n'existe pas !</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Le chargement remplace tous les paramètres actuels. Continuer ?</translation>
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
        <source>导入配置文件失败！</source>
        <translation>Échec de l'import du fichier de configuration !</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Fichier de configuration importé !</translation>
    </message>
    <message>
        <source>正在发送，请稍候。</source>
        <translation>Envoi, veuillez patienter.</translation>
    </message>
    <message>
        <source>导出配置文件失败：%1</source>
        <translation>Échec de l'export du fichier de configuration : %1</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>色域设置</source>
        <translation>Réglages du gamut</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Le gamut cible sort du gamut d'origine, faites glisser le gamut cible sur le diagramme pour l'ajuster !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Échec du réglage !</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Correction de gamut définie !</translation>
    </message>
</context>
</TS>
