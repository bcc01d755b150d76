<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Tipp: als Tastenkürzel nicht möglich.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Tipp: diese Taste ist bereits belegt.</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>亮暗线调节</source>
        <translation>Nahtkorrektur</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Anzeigefarbe</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Korrektur aus</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Helligkeitskorrektur</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Hauptanzeige</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Erweiterte Anzeige</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Anzeigeposition</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Gewählten Bereich einstellen</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Gamma aktivieren</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>In Echtzeit senden</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>In Benutzerbereich schreiben</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>In Werksbereich schreiben</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Werksbereich laden</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Benutzerbereich laden</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Einstellen beenden</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Alle Nahteffekte löschen</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Gewählten Nahteffekt löschen</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Auswahlbereich aus/ein</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Ausgabefenster zeigen</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Nummern zeigen</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Auswahl gestrichelt</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Gehäusemodus</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Modulmodus</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Zeilen und Spalten</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Zeilenwahl</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Spaltenwahl</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Einseitige Wahl</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Beidseitige Wahl</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Unbearbeitet</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Eingestellt</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Eingestellt und gewählt</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialisierung.</translation>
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
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Tipp: die gewählten Nahteffekte werden gelöscht, bitte warten.</translation>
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
        <source>初始化失败！</source>
        <translation>Initialisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Lokale Nahtdaten der Bildschirme sind vorhanden. Laden?</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Tipp: Senden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Tipp: keine Naht einzustellen.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Tipp: wird gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Tipp: </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> erneut drücken, um die gewählten Nahteffekte zu löschen.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Die gewählten Nahteffekte löschen?</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Tipp: Löschen der gewählten Nahteffekte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> erneut drücken, um alle Nahteffekte zu löschen.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Alle Nahteffekte löschen?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Tipp: Löschen aller Nahteffekte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Wird gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Festschreiben?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Wird festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>In den Benutzerbereich festschreiben?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>In den Werksbereich festschreiben?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Wird in den Werksbereich geschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Laden des Werksbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Laden des Benutzerbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Einstellen wird beendet, bitte warten.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Beenden des Einstellens fehlgeschlagen!</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Tipp: Löschen aller Nahteffekte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Tipp: Löschen der gewählten Nahteffekte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>In den Benutzerbereich geschrieben!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Festgeschrieben!</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Festschreiben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>In den Werksbereich geschrieben!</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Schreiben in den Werksbereich fehlgeschlagen!</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Der Werksbereich wurde geladen!</translation>
    </message>
    <message>
        <source>查看工厂区失败！</source>
        <translation>Laden des Werksbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>Der Benutzerbereich wurde geladen!</translation>
    </message>
    <message>
        <source>查看用户区失败！</source>
        <translation>Laden des Benutzerbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Wechseln des Korrekturtyps fehlgeschlagen!</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Speichern fehlgeschlagen: zuerst die Parameter der Nahtkorrektur festschreiben.</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Keine Parameter der Nahtkorrektur: Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Die Daten der Nahtkorrektur wurden gespeichert.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Die Einstelldaten sind nicht gesendet. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Die gesendeten Daten sind nicht festgeschrieben. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Die festgeschriebenen Daten sind nicht gespeichert. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Die gesendeten Daten sind nicht festgeschrieben. In den Benutzer- oder den Werksbereich schreiben?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Benutzerbereich</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Werksbereich</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Schließen ohne Festschreiben</translation>
    </message>
    <message>
        <source>固化失败：接收卡中没有亮暗线调节数据。请先调节亮暗线，发送成功后再固化。</source>
        <translation>Festschreiben fehlgeschlagen: die Empfangskarten halten keinen Naht-Abgleich. Erst die Nähte abgleichen und festschreiben, wenn sie gesendet sind.</translation>
    </message>
    <message>
        <source>发送失败：箱体 %1 的接收卡没有接受数据（输出口 %2 第 %3 张接收卡起），请按实际的接收卡连线。</source>
        <translation>Senden fehlgeschlagen: die Empfangskarten der Gehäuse %1 haben die Daten nicht angenommen (Ausgang %2, ab Empfangskarte %3). Die Verkabelung den Karten anpassen.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Nahtdateien</translation>
    </message>
    <message>
        <source>亮暗线调节数据未能写入工作文件：%1</source>
        <translation>Die Daten der Nahtkorrektur konnten nicht in ihre Arbeitsdatei geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 的亮暗线调节数据是在另一种箱体连接或尺寸下保存的，与当前显示屏不符，未加载，也不会发送。数据文件已保留：恢复原来的箱体连接后再次打开即可继续上次的调节；或者在当前连接下重新调节（新的调节会替换这些文件）。</source>
        <translation>Die Daten der Nahtkorrektur von %1 wurden für eine andere Verkabelung oder Größe der Gehäuse gespeichert und passen nicht zum jetzigen Bildschirm: Sie wurden nicht geladen, und nichts davon wird gesendet. Die Dateien bleiben erhalten: Gehäuse wieder wie zuvor verkabeln und die Nahtkorrektur erneut öffnen, um fortzufahren, oder mit der jetzigen Verkabelung neu korrigieren (die neue Korrektur ersetzt diese Dateien).</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败：%1</source>
        <translation>Die Daten der Nahtkorrektur wurden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>恢复亮暗线</source>
        <translation>Nahtkorrektur wiederherstellen</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Nahtkorrekturdatei</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Geräte in der Datei</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Geräte online</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Tipp: die Geräte der Datei weichen von denen des aktuellen Bildschirms ab; vor dem Wiederherstellen zuordnen</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Bitte eine gültige Nahtkorrekturdatei wählen.</translation>
    </message>
    <message>
        <source>亮暗线调节文件与当前显示屏不符，无法还原.</source>
        <translation>Die Nahtkorrekturdatei passt nicht zum aktuellen Bildschirm und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Bitte zuerst rückgängig machen.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Die Nahtkorrektur wird wiederhergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Wiederherstellen der Nahtkorrektur fehlgeschlagen.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Bitte zuerst wiederherstellen.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Wiederherstellen der Nahtkorrektur wird zurückgenommen, bitte warten.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Zurücknehmen der Nahtkorrektur fehlgeschlagen.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Nahtkorrektur wiederhergestellt.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Wiederherstellen der Nahtkorrektur zurückgenommen.</translation>
    </message>
    <message>
        <source>亮暗线文件</source>
        <translation>Nahtdateien</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Hinweise ausblenden</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Erweiterter Bildschirm</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Spiegelmodus</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Ausgabefenster ausblenden</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Pixeldetails</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>SeamDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Diesen Wert auf die Seiten aller Gehäuse anwenden?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Die Geräte haben sich geändert. Zum Neuverbinden hier klicken oder diese Leiste schließen.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>In Ansicht einpassen</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>模式选择</source>
        <translation>Modusauswahl</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Nahtauswahl (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Nahteinstellung</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Gewählten Nahteffekt löschen</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Alle Nahteffekte löschen</translation>
    </message>
    <message>
        <source>快捷键设置</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <source>命令</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Das Kürzel der Modusauswahl darf nicht leer sein!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Das Kürzel der Modusauswahl ist ungültig!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Das Kürzel der Modusauswahl ist bereits belegt!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Das Kürzel der Nahtauswahl darf nicht leer sein!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Das Kürzel der Nahtauswahl ist bereits belegt!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Das Kürzel der Nahtauswahl ist ungültig!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Das Kürzel der Nahteinstellung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Das Kürzel der Nahteinstellung ist ungültig!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Das Kürzel der Nahteinstellung ist bereits belegt!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Das Kürzel zum Löschen des gewählten Nahteffekts darf nicht leer sein!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Das Kürzel zum Löschen des gewählten Nahteffekts ist ungültig!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Das Kürzel zum Löschen des gewählten Nahteffekts ist bereits belegt!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Das Kürzel zum Löschen aller Nahteffekte darf nicht leer sein!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Das Kürzel zum Löschen aller Nahteffekte ist ungültig!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Das Kürzel zum Löschen aller Nahteffekte ist bereits belegt!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>In Zonen teilen</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>屏显颜色</source>
        <translation>Anzeigefarbe</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
</context>
</TS>
