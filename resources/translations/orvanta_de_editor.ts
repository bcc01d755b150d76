<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
</context>
<context>
    <name>PortLoadControls</name>
    <message>
        <source>带载正常</source>
        <translation>Last normal</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> Ausgang/Ausgänge über der Last</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Der aktuelle Bildschirm ist für Bearbeitung gesperrt; Verkabelung nicht möglich.</translation>
    </message>
</context>
<context>
    <name>ScreenEditorArea</name>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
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
        <translation>Die gewählten Gehäuse gehören zu keinem Gerät; um die Verkabelung zwischen ihnen zu trennen, die Verkabelung wählen</translation>
    </message>
    <message>
        <source>所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。</source>
        <translation>Die gewählten Gehäuse haben keine Verkabelung und hängen an keinem Ausgang eines Geräts: Es gibt keine Verbindung zum Löschen.</translation>
    </message>
    <message>
        <source>选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线</source>
        <translation>Die gewählten Gehäuse gehören zu keinem Gerät; um die Verkabelung zwischen ihnen umzukehren, eine einzelne Verkabelung wählen</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Arbeitsfläche 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bearbeitung sperren</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Verkabelung zeigen</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Empfangskarten-Nr.</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Bereiche einklappen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Parameter aktualisieren</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Parameter zurücklesen</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Gehäuse-Info</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Die Gehäusegrößen unterscheiden sich; Ersetzen nicht möglich.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>Den aktuellen Bildschirm leeren?</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Kein Gehäuse gewählt; keine Verkabelung möglich.</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Einige Gehäuse überschreiten die aktuelle Auflösung und werden nicht verkabelt.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Einige Gehäuse überschreiten die Last des aktuellen Ports und werden nicht verkabelt.</translation>
    </message>
    <message>
        <source>已连线的箱体留在原网口上，要连到当前网口请先断开其连线。</source>
        <translation>Verkabelte Gehäuse bleiben an ihrem eigenen Port; trennen Sie ihre Verkabelung, um sie mit dem aktuellen Port zu verbinden.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Kein Gehäuse und keine Verkabelung gewählt; nichts zu trennen</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Kein Gehäuse und keine Verkabelung gewählt; nichts umzukehren</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Nur aufeinanderfolgende Gehäuse oder eine einzelne Verkabelung lassen sich umkehren.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Die Verkabelung eines einzelnen Gehäuses lässt sich nicht umkehren.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Zu viele Gehäuse gewählt: Ausrichten wirkt auf höchstens 512 Gehäuse.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Zurücklesen der Firmware der Empfangskarte geht nur für ein Gehäuse.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Dieser Gruppenname existiert bereits, bitte einen anderen eingeben!</translation>
    </message>
    <message>
        <source>当前已经添加%1个箱体,单屏最多只能添加%2个箱体,最后一次添加箱体操作撤销。</source>
        <translation>%1 Gehäuse hinzugefügt, ein Bildschirm fasst höchstens %2 Gehäuse: das letzte Hinzufügen wurde rückgängig gemacht.</translation>
    </message>
</context>
</TS>
