<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Carte émettrice principale</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Port principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Carte émettrice de secours</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Port de secours</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Le port principal ne peut pas être le port de secours !</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Le port principal dépasse le nombre de ports de la carte émettrice principale !</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Le port de secours dépasse le nombre de ports de la carte émettrice de secours !</translation>
    </message>
    <message>
        <source>不能为0!</source>
        <translation>La valeur ne peut pas être 0 !</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Une carte émettrice à un seul port ne peut pas être secourue !</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Le port de secours porte un écran !</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Cette redondance existe déjà, saisissez-en une autre !</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Une carte émettrice de secours ne peut pas être principale !</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Le port principal est déjà dans la liste !</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Une carte émettrice principale ne peut pas être de secours !</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Le port de secours est déjà dans la liste !</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Secours à chaud</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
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
        <source>自适应</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Supprimer tous les appareils</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Supprimer toutes les données</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>设备</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Principal HS</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Secours actif</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Esclave</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Astuce : seuls les appareils d'un même port peuvent se secourir</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>Aucun appareil dans la zone d'édition !</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Supprimer tous les appareils ?</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Les appareils ne sont pas secourus, aucune donnée de secours !</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Effacer toutes les données de secours ?</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Actualisation de l'état des ports, veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Secours à chaud</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Carte émettrice principale</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Port principal</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Carte émettrice de secours</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Port de secours</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-clic pour modifier</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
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
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Rien n'est sélectionné !</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Supprimer les éléments choisis ?</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Effacer les paires de secours à chaud de ce port ?</translation>
    </message>
    <message>
        <source>设备序号已超过设备总数！</source>
        <translation>Le numéro d'appareil dépasse le nombre d'appareils !</translation>
    </message>
    <message>
        <source>网口序号已超过网口总数！</source>
        <translation>Le numéro de port dépasse le nombre de ports !</translation>
    </message>
    <message>
        <source>该设备已经不存在!</source>
        <translation>L'appareil n'existe plus !</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Le port principal dépasse le nombre de ports de la carte émettrice principale !</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Le port de secours dépasse le nombre de ports de la carte émettrice de secours !</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Seuls des chiffres sont permis !</translation>
    </message>
    <message>
        <source>冗余信息已存在，请重新填写!</source>
        <translation>Cette redondance existe déjà, saisissez-en une autre !</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Le port principal ne peut pas être le port de secours !</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Une carte émettrice à un seul port ne peut pas être secourue !</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>La carte émettrice principale n'existe pas !</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Le port principal est déjà dans la liste !</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Une carte émettrice de secours ne peut pas être principale !</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>La carte émettrice de secours n'existe pas !</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Le port de secours est déjà dans la liste !</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Une carte émettrice principale ne peut pas être de secours !</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Le port de secours porte un écran !</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Secours dans l'appareil</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Secours dans l'appareil (2)</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Secours entre appareils</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Secours entre appareils (2)</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Échanger maître et esclave</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Cliquez sur un appareil de la liste à gauche pour l'ajouter à la zone d'édition à droite.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Cliquez sur le bouton de secours en haut à droite d'un appareil de la zone d'édition pour le secours dans l'appareil.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Faites glisser une icône de port sur la zone de secours du même appareil pour le secours dans l'appareil.</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Faites glisser un appareil de la zone d'édition sur un autre appareil du même port de communication pour le secours entre appareils.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Faites glisser une icône de port sur un autre appareil du même port de communication pour le secours entre appareils.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Cliquez sur le bouton de bascule à droite d'un appareil pour le rendre seulement maître ou seulement esclave.</translation>
    </message>
</context>
<context>
    <name>HotBackup</name>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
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
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Ces données de secours ne peuvent pas s'afficher dans l'autre mode. En basculant, elles seront effacées. Continuer ?</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Carte émettrice </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>est configuré comme port de secours</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>L'appareil n'existe pas !</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Aucune donnée envoyée !</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Envoi et enregistrement des informations de secours dans le matériel, veuillez patienter.</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Échec de l'envoi et de l'enregistrement des informations de secours dans le matériel !</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Les informations de secours ont été envoyées et enregistrées dans le matériel !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Secours</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Supprimer l'appareil</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Définir comme maître</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Annuler le secours</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Définir comme esclave</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(porte un écran)</translation>
    </message>
</context>
<context>
    <name>HotBackupPorts::connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Nom du port : </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>ID de l'appareil : </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>ID du port de secours : </translation>
    </message>
</context>
</TS>
