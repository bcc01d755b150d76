<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Le service traite d'autres demandes ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Aucune donnée d'écran ; affichage de l'image enregistrée impossible !</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Aucune donnée d'écran ; enregistrement de l'image impossible !</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Aucune donnée d'écran ; enregistrement des paramètres impossible !</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Échec de l'enregistrement de l'image ! Réessayez !</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Échec de l'envoi de l'heure de démarrage ! Réessayez !</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Échec de l'envoi du mode sans signal ! Réessayez !</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Enregistré dans le matériel !</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Échec de l'enregistrement dans le matériel ! Réessayez !</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>L'image a été enregistrée !</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Envoyé !</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer l'astuce</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer la fenêtre d'écran</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Images enregistrées</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Image de démarrage</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Durée d'image :</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Câble réseau coupé</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Pas de signal DVI</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Dernière image</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Effet plein écran</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Effet par caisson</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aucune configuration d'écran lue dans le matériel. Configurez l'écran ou reconnectez-vous.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Le chemin de l'image ne doit pas être vide ; choisissez une image !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>L'image choisie ne peut pas être chargée ; choisissez-en une autre !</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Enregistrement de l'image dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Enregistrement des paramètres, veuillez patienter.</translation>
    </message>
</context>
</TS>
