<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Nom du lot</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Nom du lot :</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>平衡调整</source>
        <translation>Équilibrage</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>参考批次</source>
        <translation>Lot de référence</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Mode d'ajustement</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Luminosité rouge</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Composante verte</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Composante bleue</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Composante rouge</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Luminosité verte</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Luminosité bleue</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>平衡匹配</source>
        <translation>Appariement</translation>
    </message>
    <message>
        <source>自动平衡</source>
        <translation>Équilibrage automatique</translation>
    </message>
    <message>
        <source>分量差异</source>
        <translation>Écart des composantes</translation>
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
        <source>开始平衡</source>
        <translation>Lancer l'équilibrage</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Envoi des coefficients, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Échec de l'envoi des coefficients de correction.</translation>
    </message>
    <message>
        <source>取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。</source>
        <translation>L'annulation n'a pas pu réécrire sur les cartes réceptrices les coefficients d'avant l'équilibrage ; les cartes réceptrices gardent les coefficients de cet équilibrage. Vérifiez la connexion de l'appareil, puis rouvrez l'équilibrage : son ouverture réécrit les coefficients précédents.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Échec du changement de mode d'ajustement.</translation>
    </message>
    <message>
        <source>是否将当前调整系数撤回到初始值？</source>
        <translation>Ramener les coefficients actuels à leurs valeurs initiales ?</translation>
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
        <source>屏幕效果是否满意？</source>
        <translation>Le rendu de l'écran vous convient-il ?</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>Le nom ne doit pas être vide.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Le nom ne doit pas contenir de caractères spéciaux.</translation>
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
    <name>BatchNameDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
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
        <source>样本批次%1</source>
        <translation>Lot échantillon %1</translation>
    </message>
</context>
<context>
    <name>GamutTriangle</name>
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
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>多批次调节</source>
        <translation>Ajustement multi-lots</translation>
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
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>手动调整</source>
        <translation>Ajustement manuel</translation>
    </message>
    <message>
        <source>应用文件调整</source>
        <translation>Ajuster depuis un fichier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Le chemin du fichier est vide, choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Échec de l'initialisation.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Fichier de gamut</translation>
    </message>
    <message>
        <source>此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。</source>
        <translation>Ce fichier est une session de lots et ne contient aucun lot ajusté. Choisissez Ajustement manuel et importez-y le fichier.</translation>
    </message>
    <message>
        <source>此文件不含已调整的批次。</source>
        <translation>Le fichier ne contient aucun lot ajusté.</translation>
    </message>
    <message>
        <source>无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。</source>
        <translation>Le fichier de gamut %1 ne peut pas être lu : ce n'est pas un fichier de gamut enregistré par l'ajustement multi-lots, ou il est endommagé. Choisissez un fichier de gamut enregistré par l'ajustement multi-lots.</translation>
    </message>
    <message>
        <source>色域文件%1不存在，请重新选择。</source>
        <translation>Le fichier de gamut %1 n'existe pas. Choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>此文件有%1个批次，最多可用%2个。</source>
        <translation>Le fichier contient %1 lots ; %2 au plus peuvent être utilisés.</translation>
    </message>
    <message>
        <source>批次名“%1”超过%2个字符，无法使用。</source>
        <translation>Le nom de lot « %1 » dépasse %2 caractères et ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。</source>
        <translation>Le lot « %1 » de ce fichier n’a pas de coefficients de résultat utilisables (absents ou non inversibles). Choisissez un fichier de gamut complet enregistré par l’ajustement multi-lots.</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>多批次调节</source>
        <translation>Ajustement multi-lots</translation>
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
        <source>预览窗口</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Écrire aux cartes</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Affichage de l'écran</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Type de correction</translation>
    </message>
    <message>
        <source>正在固化...</source>
        <translation>Enregistrement sur les cartes...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Les coefficients ont été enregistrés sur les cartes.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Échec de l'enregistrement des coefficients sur les cartes.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Fichier XML</translation>
    </message>
    <message>
        <source>导入失败：不是批次会话文件！</source>
        <translation>Échec de l'import : ce n'est pas un fichier de session de lots !</translation>
    </message>
    <message>
        <source>导入失败！</source>
        <translation>Échec de l'import !</translation>
    </message>
    <message>
        <source>导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！</source>
        <translation>Échec de l'import : dans le fichier %1, la valeur %3 de %2 est hors de la plage %4 à %5. La session en cours est inchangée ; vérifiez le fichier !</translation>
    </message>
    <message>
        <source>区域数据不正确，请重新设置！</source>
        <translation>Les données de zones ne correspondent pas aux écrans, redéfinissez les zones !</translation>
    </message>
    <message>
        <source>发生异常！</source>
        <translation>Une erreur est survenue !</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Échec de l'export : %1</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>无法保存调整数据！</source>
        <translation>Impossible d'enregistrer les données d'ajustement !</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Échec de l'enregistrement !</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Échec de l'enregistrement : %1</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Fichier de gamut</translation>
    </message>
    <message>
        <source>批次会话尚未保存，是否保存？</source>
        <translation>La session de lots n'est pas enregistrée. L'enregistrer ?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正在与接收卡通信：请等这一步结束后再关闭窗口。</source>
        <translation>Communication avec les cartes réceptrices en cours : attendez la fin de cette étape, puis fermez la fenêtre.</translation>
    </message>
    <message>
        <source>调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。</source>
        <translation>L’ajustement est en cours, rien ne peut être importé : terminez-le d’abord en décochant « Lancer l’ajustement » (les coefficients d’origine sont réécrits dans les cartes réceptrices), puis importez.</translation>
    </message>
    <message>
        <source>批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。</source>
        <translation>Les coefficients de résultat du lot « %1 » ne sont pas inversibles et ne peuvent pas être enregistrés : ajustez les coefficients de ce lot, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1，C-%2，P-%3，RV-%4</source>
        <translation>%1, C-%2, P-%3, RV-%4</translation>
    </message>
    <message>
        <source>批次“%1”有一个区域不含矩形。</source>
        <translation>Une zone du lot « %1 » ne contient aucun rectangle.</translation>
    </message>
    <message>
        <source>批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。</source>
        <translation>La carte réceptrice d’une zone du lot « %1 » (%2) ne fait pas partie des écrans ajustés.</translation>
    </message>
    <message>
        <source>批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。</source>
        <translation>Les zones du lot « %1 » sur la carte réceptrice %2 dépassent les %3×%4 pixels de son caisson.</translation>
    </message>
    <message>
        <source>所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。</source>
        <translation>Aucun caisson des écrans ajustés n’est relié à une carte émettrice : il n’y a aucune carte réceptrice où enregistrer.</translation>
    </message>
    <message>
        <source>有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。</source>
        <translation>Une carte réceptrice n’a pas confirmé l’enregistrement des coefficients dans sa mémoire flash : vérifiez les connexions des cartes réceptrices, puis cliquez à nouveau sur « Écrire aux cartes ».</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>自动切换</source>
        <translation>Bascule auto</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>开始调整</source>
        <translation>Lancer l'ajustement</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>色温调整</source>
        <translation>Ajustement de la température de couleur</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Ajustement des paramètres</translation>
    </message>
    <message>
        <source>应用调整效果</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>撤回全部调整</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>正在调整参数，请稍候。</source>
        <translation>Ajustement des paramètres, veuillez patienter.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>无法开始调整。</source>
        <translation>Impossible de lancer l'ajustement.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭将取消所有调整数据，是否继续？</source>
        <translation>Fermer annule toutes les données d'ajustement. Continuer ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正在恢复参数，请稍候。</source>
        <translation>Restauration des paramètres, veuillez patienter.</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Échec de l'envoi des coefficients de correction.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Échec du changement de mode d'ajustement.</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Envoi des coefficients, veuillez patienter.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。</source>
        <translation>Aucune zone d'application, ajoutez-en une.</translation>
    </message>
    <message>
        <source>正在撤销调整参数，请稍候。</source>
        <translation>Retrait de l'ajustement, veuillez patienter.</translation>
    </message>
    <message>
        <source>当前调整参数不符合要求，请重新调整。</source>
        <translation>Les paramètres d'ajustement actuels sont inutilisables. Ajustez à nouveau.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>红</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>上一个操作尚未结束，请稍候再试。</source>
        <translation>L'opération précédente n'est pas terminée ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。</source>
        <translation>Le lot « %1 » n'a pas de zone d'échantillon : sélectionnez-le dans la liste des lots, choisissez des caissons dans la vue de l'écran, puis cliquez sur « + échantillon ».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>La mesure %2 du lot « %1 » vaut 0 : saisissez sa luminosité, Cx et Cy dans « Valeurs d'origine ».</translation>
    </message>
    <message>
        <source>多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。</source>
        <translation>Un ajustement multi-lots demande au moins deux lots : créez un lot avec le bouton « Ajouter » de la liste et donnez une zone d'échantillon à chaque lot.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。</source>
        <translation>La chromaticité %2 du lot « %1 » est hors du domaine %2 : vérifiez Cx et Cy dans « Valeurs d'origine ».</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。</source>
        <translation>La carte réceptrice de la zone d'échantillon du lot « %1 » n'a pas rendu ses coefficients : vérifiez sa connexion et réessayez.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。</source>
        <translation>Les coefficients de la carte réceptrice de la zone d'échantillon du lot « %1 » sont inutilisables : rétablissez d'abord ses coefficients, puis réessayez.</translation>
    </message>
    <message>
        <source>无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。</source>
        <translation>Les mesures des lots ne donnent pas de coefficients de départ : vérifiez la luminosité, Cx et Cy dans « Valeurs d'origine ».</translation>
    </message>
    <message>
        <source>接收卡没有接受起始系数：请检查接收卡的连接后再试。</source>
        <translation>Les cartes réceptrices n'ont pas accepté les coefficients de départ : vérifiez leur connexion et réessayez.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。</source>
        <translation>Aucune zone d'application, ajoutez-en une. Si l'ajout est impossible pendant l'ajustement, terminez d'abord l'ajustement.</translation>
    </message>
    <message>
        <source>未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。</source>
        <translation>Les coefficients d’origine n’ont pas pu être réécrits dans toutes les cartes réceptrices, l’ajustement continue donc : vérifiez les connexions des cartes réceptrices, puis décochez à nouveau « Lancer l’ajustement ».</translation>
    </message>
    <message>
        <source>批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>Le lot « %1 » n’a pas de mesure %2 : saisissez sa luminosité, Cx et Cy dans « Valeurs d’origine ».</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加到样本区域</source>
        <translation>+ échantillon</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− échantillon</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ application</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− application</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Nom du lot</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>不能删除。</source>
        <translation>Impossible de le retirer.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前所选批次的信息？</source>
        <translation>Supprimer les informations du lot choisi ?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>原始值设置</source>
        <translation>Valeurs d'origine</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorimètre</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Précision de chromaticité</translation>
    </message>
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
        <source>颜色说明</source>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>当前批次样本区域</source>
        <translation>Échantillon du lot actuel</translation>
    </message>
    <message>
        <source>当前批次应用区域</source>
        <translation>Application du lot actuel</translation>
    </message>
    <message>
        <source>当前批次已调整区域</source>
        <translation>Zone ajustée du lot actuel</translation>
    </message>
    <message>
        <source>其他批次样本区域</source>
        <translation>Échantillon des autres lots</translation>
    </message>
    <message>
        <source>其他批次应用区域</source>
        <translation>Application des autres lots</translation>
    </message>
    <message>
        <source>其他批次已调整区域</source>
        <translation>Zone ajustée des autres lots</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Sans colorimètre</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Autres colorimètres</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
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
        <source>适合窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>添加到样本区域</source>
        <translation>+ échantillon</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− échantillon</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ application</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− application</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Carte réceptrice</translation>
    </message>
    <message>
        <source>灯板尺寸</source>
        <translation>Taille du module</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-clic pour les détails</translation>
    </message>
</context>
<context>
    <name>Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>masquer les astuces</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>écran étendu</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>écran dupliqué</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>masquer l'aperçu</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>红色系数</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿色系数</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝色系数</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Renommer le lot</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Renommer :</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>红亮度</source>
        <translation>Luminosité rouge</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Luminosité verte</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Luminosité bleue</translation>
    </message>
</context>
</TS>
