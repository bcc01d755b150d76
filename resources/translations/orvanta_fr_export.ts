<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出目录创建失败！
%1</source>
        <translation>Le dossier d'exportation n'a pas pu être créé !
%1</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹。</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>设备关系表导出失败：%1</source>
        <translation>Échec de l'export de la table des appareils : %1</translation>
    </message>
    <message>
        <source>屏体图导出失败：%1</source>
        <translation>Échec de l'export des images de l'écran : %1</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Nom appareil</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <source>存储路径</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Logo de la société</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Rapport conseillé 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Couleur du caisson</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Appareil-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Table des connexions et couleurs des appareils</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Table de redondance des appareils</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Choisissez un chemin d'enregistrement !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Le nom de la société est trop long. Saisissez-le à nouveau !</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Le nom de la société est vide. Continuer ?</translation>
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
        <source>公司logo为空，是否继续？</source>
        <translation>Le logo de la société est vide. Continuer ?</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Dossier </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>导出目录创建失败！</source>
        <translation>Impossible de créer le dossier d'export !</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Export des informations des appareils et de l'écran, veuillez patienter.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exporté dans le dossier </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Échec de l'export de la table des appareils</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Échec de l'export des images de l'écran</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - n° de carte émettrice</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - n° de sortie</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - n° de carte réceptrice</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - angle de rotation</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - taille du caisson</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Taux de compression</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Charge de l'écran : </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Pixels réellement chargés : </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Largeur chargée en pixels : </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Hauteur chargée en pixels : </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Tension : </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Poids : </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: l'image exportée dépasse la limite de 5000*5000 et sera réduite. Continuer ?</translation>
    </message>
</context>
</TS>
