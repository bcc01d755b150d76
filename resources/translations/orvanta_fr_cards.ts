<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>BeaconRotation</name>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Modification de l'angle de la carte réceptrice, veuillez patienter.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Angle de la carte réceptrice modifié</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Échec de la modification de l'angle de la carte réceptrice</translation>
    </message>
</context>
<context>
    <name>CabinetParamUpdate</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Des caissons de types différents ne peuvent pas être mis à jour ensemble</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Paramètres mis à jour</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Paramètres mis à jour.</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Échec de la mise à jour des paramètres !</translation>
    </message>
    <message>
        <source>以下通信口的接收卡未能保存参数：%1</source>
        <translation>Les cartes réceptrices de ces ports de communication n'ont pas enregistré leurs paramètres : %1</translation>
    </message>
</context>
<context>
    <name>CardChainWiring</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>屏体信息发送失败!</source>
        <translation>Échec de l'envoi des informations de l'écran !</translation>
    </message>
</context>
<context>
    <name>ColourCabinetChain</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Échec de l'envoi des paramètres hors ligne !</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Informations de l'écran envoyées !</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Envoyer les fichiers de configuration des cartes réceptrices ?</translation>
    </message>
</context>
<context>
    <name>FactoryResetWorkflow</name>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Après le retour aux réglages d'usine, les écrans et la redondance doivent être reconfigurés.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Rendre à </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> ses réglages d'usine ?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Aucun appareil en ligne ou aucun appareil choisi.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>Retour de l'appareil aux réglages d'usine, veuillez patienter.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Réglages d'usine rétablis !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Échec du retour aux réglages d'usine !</translation>
    </message>
</context>
<context>
    <name>ReceivingCardFiles</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Fichier non valide, choisissez un fichier rcfgx !</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Échec de la mise à jour des paramètres</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Échec de la mise à jour des paramètres !</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Mise à jour des paramètres des cartes réceptrices, veuillez patienter.</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Lecture des paramètres des cartes réceptrices, veuillez patienter.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Paramètres lus</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Échec de la lecture des paramètres</translation>
    </message>
    <message>
        <source>读取参数失败：%1</source>
        <translation>Échec de la lecture des paramètres : %1</translation>
    </message>
    <message>
        <source>临时文件夹无法创建</source>
        <translation>le dossier temporaire ne peut pas être créé</translation>
    </message>
</context>
</TS>
