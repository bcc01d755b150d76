<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>PortLoadControls</name>
    <message>
        <source>带载正常</source>
        <translation>Tout est normal</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> sortie(s) en surcharge</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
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
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>L'écran actuel est verrouillé ; câblage impossible.</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Écran</translation>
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
    <name>ScreenScene</name>
    <message>
        <source>选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线</source>
        <translation>Les caissons choisis n'appartiennent à aucun appareil ; pour couper le câblage entre eux, choisissez le câblage</translation>
    </message>
    <message>
        <source>所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。</source>
        <translation>Les caissons choisis n'ont aucun câblage et ne sont sur aucune sortie d'un appareil : il n'y a aucune connexion à supprimer.</translation>
    </message>
    <message>
        <source>选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线</source>
        <translation>Les caissons choisis n'appartiennent à aucun appareil ; pour inverser le câblage entre eux, choisissez une seule liaison de câblage</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Canevas 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Afficher le câblage</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>N° carte réceptrice</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Réduire les panneaux</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Ajuster</translation>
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
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Supprimer la liaison</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Mettre à jour les paramètres</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Relire les paramètres</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Infos du caisson</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Les tailles des caissons diffèrent ; remplacement impossible.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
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
        <source>是否清空当前屏幕?</source>
        <translation>Vider l'écran actuel ?</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Aucun caisson choisi ; câblage impossible.</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Des caissons dépassent la résolution actuelle et ne sont pas câblés.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Des caissons dépassent la charge du port actuel et ne sont pas câblés.</translation>
    </message>
    <message>
        <source>已连线的箱体留在原网口上，要连到当前网口请先断开其连线。</source>
        <translation>Les caissons câblés restent sur leur propre port ; supprimez leur câblage pour les relier au port actuel.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Aucun caisson ni câblage choisi ; rien à déconnecter</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Aucun caisson ni câblage choisi ; rien à inverser</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Seul le câblage de caissons consécutifs ou une seule liaison peut être inversé.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Le câblage d'un seul caisson ne peut pas être inversé.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Trop de caissons choisis : l'alignement porte sur 512 caissons au plus.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>La relecture du micrologiciel de la carte réceptrice ne porte que sur un caisson.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Ce nom de groupe existe déjà, saisissez-en un autre !</translation>
    </message>
    <message>
        <source>当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。</source>
        <translation>%1 caissons ajoutés, un écran en compte au plus %2 : le dernier ajout de caissons a été annulé.</translation>
    </message>
</context>
</TS>
