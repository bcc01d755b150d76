<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Haupt-Sendekarte</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Haupt-Port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup-Sendekarte</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup-Port</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Haupt-Port und Backup-Port dürfen nicht gleich sein!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Der Haupt-Port überschreitet die Portanzahl der Haupt-Sendekarte!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Der Backup-Port überschreitet die Portanzahl der Backup-Sendekarte!</translation>
    </message>
    <message>
        <source>不能为0!</source>
        <translation>Der Wert darf nicht 0 sein!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Eine Sendekarte mit einem Port kann nicht gesichert werden!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Am Backup-Port hängt ein Bildschirm!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Diese Redundanz besteht bereits, bitte eine andere eingeben!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Eine Backup-Sendekarte kann keine Haupt-Sendekarte sein!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Der Haupt-Port ist bereits in der Liste!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Eine Haupt-Sendekarte kann keine Backup-Sendekarte sein!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Der Backup-Port ist bereits in der Liste!</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <source>删除所有设备</source>
        <translation>Alle Geräte löschen</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Hauptport aus</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Backupport an</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Master-Gerät</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Slave-Gerät</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Tipp: nur Geräte desselben Anschlusses können sich gegenseitig sichern</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>Im Bearbeitungsbereich ist kein Gerät!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Alle Geräte löschen?</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Die Geräte sind nicht gesichert, es gibt keine Backup-Daten!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Alle Backup-Daten löschen?</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Portzustände werden aktualisiert, bitte warten.</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Haupt-Sendekarte</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Haupt-Port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup-Sendekarte</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup-Port</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doppelklick zum Bearbeiten</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nichts ausgewählt!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Die gewählten Einträge löschen?</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Die Hot-Backup-Paare dieses Ports löschen?</translation>
    </message>
    <message>
        <source>设备序号已超过设备总数！</source>
        <translation>Die Gerätenummer überschreitet die Geräteanzahl!</translation>
    </message>
    <message>
        <source>网口序号已超过网口总数！</source>
        <translation>Die Portnummer überschreitet die Portanzahl!</translation>
    </message>
    <message>
        <source>该设备已经不存在!</source>
        <translation>Das Gerät existiert nicht mehr!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Der Haupt-Port überschreitet die Portanzahl der Haupt-Sendekarte!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Der Backup-Port überschreitet die Portanzahl der Backup-Sendekarte!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Nur Ziffern sind erlaubt!</translation>
    </message>
    <message>
        <source>冗余信息已存在，请重新填写!</source>
        <translation>Diese Redundanz besteht bereits, bitte eine andere eingeben!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Haupt-Port und Backup-Port dürfen nicht gleich sein!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Eine Sendekarte mit einem Port kann nicht gesichert werden!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>Die Haupt-Sendekarte existiert nicht!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Der Haupt-Port ist bereits in der Liste!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Eine Backup-Sendekarte kann keine Haupt-Sendekarte sein!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>Die Backup-Sendekarte existiert nicht!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Der Backup-Port ist bereits in der Liste!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Eine Haupt-Sendekarte kann keine Backup-Sendekarte sein!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Am Backup-Port hängt ein Bildschirm!</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Backup im Gerät</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Backup im Gerät (2)</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Backup zwischen Geräten</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Backup zwischen Geräten (2)</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Master und Slave tauschen</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Ein Gerät in der Geräteliste links anklicken, um es dem Bearbeitungsbereich rechts hinzuzufügen.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Die Backup-Schaltfläche oben rechts an einem Gerät im Bearbeitungsbereich anklicken, um im Gerät zu sichern.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Ein Port-Symbol auf den Backup-Bereich desselben Geräts ziehen, um im Gerät zu sichern.</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Ein Gerät im Bearbeitungsbereich auf ein anderes Gerät desselben Anschlusses ziehen, um zwischen Geräten zu sichern.</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Ein Port-Symbol auf ein anderes Gerät desselben Anschlusses ziehen, um zwischen Geräten zu sichern.</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Die Umschalt-Schaltfläche rechts an einem Gerät anklicken, um es nur zum Master oder nur zum Slave zu machen.</translation>
    </message>
</context>
<context>
    <name>HotBackup</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Diese Backup-Daten lassen sich im anderen Modus nicht zeigen. Beim Umschalten werden sie gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sendekarte </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, Port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>ist als Backup-Port konfiguriert</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>Das Gerät existiert nicht!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Keine Daten gesendet!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Die Backup-Informationen werden an die Hardware gesendet und gespeichert, bitte warten.</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Senden und Speichern der Backup-Informationen in der Hardware fehlgeschlagen!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Die Backup-Informationen wurden an die Hardware gesendet und gespeichert!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Gerät löschen</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Als Master festlegen</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Backup aufheben</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Als Slave festlegen</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(mit Bildschirm)</translation>
    </message>
</context>
<context>
    <name>HotBackupPorts::connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Portname: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Geräte-ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>Backup-Port-ID: </translation>
    </message>
</context>
</TS>
