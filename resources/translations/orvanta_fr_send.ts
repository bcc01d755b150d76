<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ScreenSendArea</name>
    <message>
        <source>同轴口:</source>
        <translation> Port coaxial : </translation>
    </message>
    <message>
        <source>网口:</source>
        <translation> Port : </translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Carte émettrice : </translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> dépasse la capacité de charge. Continuer ?</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Aucun appareil en ligne ; envoi impossible !</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Les cartes réceptrices d'un même port d'un appareil ne peuvent pas être dans des écrans différents !</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Aucune donnée à envoyer !</translation>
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
        <source>是否发送接收卡配置文件？</source>
        <translation>Envoyer les fichiers de configuration des cartes réceptrices ?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Envoi des informations de l'écran, veuillez patienter.</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Informations de l'écran envoyées avec succès !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Échec de l'envoi des informations de l'écran !</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Aucun appareil en ligne ; enregistrement dans le matériel impossible !</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Enregistrement des informations du matériel, veuillez patienter...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Enregistré dans le matériel !</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Échec de l'enregistrement dans le matériel !</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Les cartes réceptrices d'un même port d'un appareil ne peuvent pas être dans des écrans différents ; échec de l'envoi en direct !</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Charger dans l'éditeur les données d'écran stockées dans le matériel ?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Enregistrer d'abord les données de l'éditeur dans un fichier ?</translation>
    </message>
    <message>
        <source>设备中没有读到屏体数据，编辑区保持不变。发送屏体后，设备会保存它。</source>
        <translation>Aucune donnée d'écran n'a été lue dans les appareils ; l'éditeur reste tel quel. Les appareils gardent un écran une fois qu'il est envoyé.</translation>
    </message>
</context>
</TS>
