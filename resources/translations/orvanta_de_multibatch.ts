<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Chargenname</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Chargenname:</translation>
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
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>参考批次</source>
        <translation>Referenzcharge</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Abgleichmodus</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Helligkeit Rot</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Helligkeit Grün</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Helligkeit Blau</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>平衡匹配</source>
        <translation>Abgleich zuordnen</translation>
    </message>
    <message>
        <source>自动平衡</source>
        <translation>Automatischer Abgleich</translation>
    </message>
    <message>
        <source>分量差异</source>
        <translation>Anteilsdifferenz</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>开始平衡</source>
        <translation>Abgleich starten</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Koeffizienten werden hochgeladen, bitte warten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Hochladen der Korrekturkoeffizienten fehlgeschlagen.</translation>
    </message>
    <message>
        <source>取消未能把平衡调整前的系数写回接收卡，接收卡上仍是本次调整的系数。请检查设备连接后重新打开平衡调整，打开时会再次写入调整前的系数。</source>
        <translation>Beim Abbrechen konnten die Koeffizienten von vor dem Abgleich nicht auf die Empfangskarten zurückgeschrieben werden; die Empfangskarten enthalten noch die Koeffizienten dieses Abgleichs. Bitte die Geräteverbindung prüfen und den Abgleich erneut öffnen: Beim Öffnen werden die früheren Koeffizienten wieder geschrieben.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Umwandeln des Abgleichmodus fehlgeschlagen.</translation>
    </message>
    <message>
        <source>是否将当前调整系数撤回到初始值？</source>
        <translation>Die aktuellen Koeffizienten auf ihre Anfangswerte zurücknehmen?</translation>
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
        <source>屏幕效果是否满意？</source>
        <translation>Ist die Bildschirmwirkung zufriedenstellend?</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Dieser Name existiert bereits.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Der Name darf keine Sonderzeichen enthalten.</translation>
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
    <name>BatchNameDialogBase</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <source>样本批次%1</source>
        <translation>Probecharge %1</translation>
    </message>
</context>
<context>
    <name>GamutTriangle</name>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>多批次调节</source>
        <translation>Mehrchargen-Abgleich</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <source>手动调整</source>
        <translation>Manueller Abgleich</translation>
    </message>
    <message>
        <source>应用文件调整</source>
        <translation>Abgleich aus Datei</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Der Dateipfad ist leer, bitte neu wählen.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Initialisierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Farbraumdatei</translation>
    </message>
    <message>
        <source>此文件是批次会话文件，不含已调整的批次。请选择手动调整，在其中导入此文件。</source>
        <translation>Diese Datei ist eine Chargen-Sitzung und enthält keine abgeglichene Charge. Wählen Sie „Manueller Abgleich“ und importieren Sie die Datei dort.</translation>
    </message>
    <message>
        <source>此文件不含已调整的批次。</source>
        <translation>Die Datei enthält keine abgeglichene Charge.</translation>
    </message>
    <message>
        <source>无法读取色域文件%1：它不是多批次调节保存的色域文件，或已损坏。请选择多批次调节保存的色域文件。</source>
        <translation>Die Farbraumdatei %1 kann nicht gelesen werden: Sie ist keine von der Mehrchargen-Anpassung gespeicherte Farbraumdatei oder sie ist beschädigt. Wählen Sie eine von der Mehrchargen-Anpassung gespeicherte Farbraumdatei.</translation>
    </message>
    <message>
        <source>色域文件%1不存在，请重新选择。</source>
        <translation>Die Farbraumdatei %1 existiert nicht. Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>此文件有%1个批次，最多可用%2个。</source>
        <translation>Die Datei enthält %1 Chargen; höchstens %2 können verwendet werden.</translation>
    </message>
    <message>
        <source>批次名“%1”超过%2个字符，无法使用。</source>
        <translation>Der Chargenname „%1“ ist länger als %2 Zeichen und kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>此文件中批次“%1”没有可用的调整结果系数（缺失或不可逆）。请选择多批次调节保存的完整色域文件。</source>
        <translation>Charge „%1“ in dieser Datei hat keine brauchbaren Ergebniskoeffizienten (fehlend oder nicht invertierbar). Bitte wählen Sie eine vollständige, vom Mehrchargen-Abgleich gespeicherte Farbraumdatei.</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>多批次调节</source>
        <translation>Mehrchargen-Abgleich</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>预览窗口</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Auf Karten speichern</translation>
    </message>
    <message>
        <source>屏幕显示</source>
        <translation>Bildschirmanzeige</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>正在固化...</source>
        <translation>Wird auf den Karten gespeichert...</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Die Koeffizienten wurden auf den Karten gespeichert.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Speichern der Koeffizienten auf den Karten fehlgeschlagen.</translation>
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
        <source>XML文件</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>导入失败：不是批次会话文件！</source>
        <translation>Import fehlgeschlagen: keine Chargen-Sitzungsdatei!</translation>
    </message>
    <message>
        <source>导入失败！</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>导入失败：文件%1中%2的值%3超出%4至%5的范围。当前会话未改变，请检查该文件！</source>
        <translation>Import fehlgeschlagen: In der Datei %1 liegt der Wert %3 von %2 außerhalb des Bereichs %4 bis %5. Die aktuelle Sitzung bleibt unverändert; bitte die Datei prüfen!</translation>
    </message>
    <message>
        <source>区域数据不正确，请重新设置！</source>
        <translation>Die Bereichsdaten passen nicht zu den Bildschirmen, bitte die Bereiche neu setzen!</translation>
    </message>
    <message>
        <source>发生异常！</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>无法保存调整数据！</source>
        <translation>Die Abgleichdaten können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>保存失败！</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>保存失败：%1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>色域文件</source>
        <translation>Farbraumdatei</translation>
    </message>
    <message>
        <source>批次会话尚未保存，是否保存？</source>
        <translation>Die Chargen-Sitzung ist nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正在与接收卡通信：请等这一步结束后再关闭窗口。</source>
        <translation>Die Empfangskarten werden gerade angesprochen: Bitte warten Sie, bis dieser Schritt beendet ist, und schließen Sie dann das Fenster.</translation>
    </message>
    <message>
        <source>调整进行中，无法导入：请先取消勾选“开始调整”以结束调整（原始系数将写回接收卡），再导入。</source>
        <translation>Der Abgleich läuft, daher kann nichts importiert werden: Beenden Sie ihn zuerst, indem Sie „Abgleich beginnen“ abwählen (die ursprünglichen Koeffizienten werden in die Empfangskarten zurückgeschrieben), und importieren Sie dann.</translation>
    </message>
    <message>
        <source>批次“%1”的调整结果系数不可逆，无法保存：请调整该批次的系数后再保存。</source>
        <translation>Die Ergebniskoeffizienten der Charge „%1“ sind nicht invertierbar und können nicht gespeichert werden: Passen Sie die Koeffizienten dieser Charge an und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>%1，C-%2，P-%3，RV-%4</source>
        <translation>%1, C-%2, P-%3, RV-%4</translation>
    </message>
    <message>
        <source>批次“%1”有一个区域不含矩形。</source>
        <translation>Ein Bereich der Charge „%1“ enthält kein Rechteck.</translation>
    </message>
    <message>
        <source>批次“%1”的区域所在的接收卡（%2）不在当前调整的屏幕中。</source>
        <translation>Die Empfangskarte eines Bereichs der Charge „%1“ (%2) gehört zu keinem der abgeglichenen Bildschirme.</translation>
    </message>
    <message>
        <source>批次“%1”在接收卡（%2）上的区域超出该箱体的%3×%4像素。</source>
        <translation>Die Bereiche der Charge „%1“ auf der Empfangskarte %2 überschreiten die %3×%4 Pixel ihres Gehäuses.</translation>
    </message>
    <message>
        <source>所调整的屏幕中没有连接到发送卡的箱体，没有可固化的接收卡。</source>
        <translation>Kein Gehäuse der abgeglichenen Bildschirme ist mit einer Sendekarte verbunden; es gibt keine Empfangskarte zum Speichern.</translation>
    </message>
    <message>
        <source>有接收卡没有确认把系数保存到闪存：请检查接收卡的连接后再点击“固化”。</source>
        <translation>Eine Empfangskarte hat das Speichern der Koeffizienten im Flash nicht bestätigt: Prüfen Sie die Verbindungen der Empfangskarten und klicken Sie dann erneut auf „Auf Karten speichern“.</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>自动切换</source>
        <translation>Autowechsel</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>效果预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>开始调整</source>
        <translation>Abgleich beginnen</translation>
    </message>
    <message>
        <source>调整模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>平衡</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>色温调整</source>
        <translation>Farbtemperatur-Abgleich</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Parameterabgleich</translation>
    </message>
    <message>
        <source>应用调整效果</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>撤回全部调整</source>
        <translation>Alles zurücknehmen</translation>
    </message>
    <message>
        <source>正在调整参数，请稍候。</source>
        <translation>Parameter werden angepasst, bitte warten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法开始调整。</source>
        <translation>Der Abgleich kann nicht beginnen.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭将取消所有调整数据，是否继续？</source>
        <translation>Schließen verwirft alle Abgleichdaten. Fortfahren?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正在恢复参数，请稍候。</source>
        <translation>Parameter werden wiederhergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>上传校正系数失败。</source>
        <translation>Hochladen der Korrekturkoeffizienten fehlgeschlagen.</translation>
    </message>
    <message>
        <source>调整模式转换失败。</source>
        <translation>Umwandeln des Abgleichmodus fehlgeschlagen.</translation>
    </message>
    <message>
        <source>正在上传系数，请稍候。</source>
        <translation>Koeffizienten werden hochgeladen, bitte warten.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。</source>
        <translation>Kein Anwendungsbereich, bitte einen hinzufügen.</translation>
    </message>
    <message>
        <source>正在撤销调整参数，请稍候。</source>
        <translation>Abgleich wird zurückgenommen, bitte warten.</translation>
    </message>
    <message>
        <source>当前调整参数不符合要求，请重新调整。</source>
        <translation>Die aktuellen Abgleichparameter sind unbrauchbar. Bitte neu abgleichen.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>上一个操作尚未结束，请稍候再试。</source>
        <translation>Der vorige Vorgang läuft noch; bitte gleich erneut versuchen.</translation>
    </message>
    <message>
        <source>批次“%1”没有样本区域：请在批次列表中选中它，在屏幕视图中选择箱体，然后点击“添加到样本区域”。</source>
        <translation>Charge „%1“ hat keinen Probenbereich: in der Chargenliste wählen, in der Bildschirm-Ansicht Gehäuse auswählen, dann „+ Probe“ klicken.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色测量值为 0：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>Der Messwert %2 von Charge „%1“ ist 0: unter „Ausgangswerte“ Helligkeit, Cx und Cy eingeben.</translation>
    </message>
    <message>
        <source>多批次调节至少需要两个批次：请用批次列表的“添加”按钮新建批次，并为每个批次添加样本区域。</source>
        <translation>Der Mehrchargen-Abgleich braucht mindestens zwei Chargen: mit „Hinzufügen“ der Chargenliste eine Charge anlegen und jeder Charge einen Probenbereich geben.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色坐标不在%2色范围内：请检查“原始值设置”中的 Cx 和 Cy。</source>
        <translation>Die Farbkoordinate %2 von Charge „%1“ liegt außerhalb des Bereichs %2: Cx und Cy unter „Ausgangswerte“ prüfen.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡没有返回校正系数：请检查该接收卡的连接后再试。</source>
        <translation>Die Empfangskarte des Probenbereichs von Charge „%1“ hat keine Koeffizienten gemeldet: ihre Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>批次“%1”样本区域的接收卡中的校正系数无法使用：请先恢复该接收卡的校正系数后再试。</source>
        <translation>Die Koeffizienten der Empfangskarte im Probenbereich von Charge „%1“ sind unbrauchbar: zuerst die Koeffizienten dieser Karte wiederherstellen, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>无法由各批次的测量值算出起始系数：请检查“原始值设置”中的亮度、Cx 和 Cy。</source>
        <translation>Aus den Messwerten der Chargen folgen keine Startkoeffizienten: Helligkeit, Cx und Cy unter „Ausgangswerte“ prüfen.</translation>
    </message>
    <message>
        <source>接收卡没有接受起始系数：请检查接收卡的连接后再试。</source>
        <translation>Die Empfangskarten haben die Startkoeffizienten nicht angenommen: ihre Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>没有应用区域，请添加应用区域。调整中无法添加时，请先结束调整。</source>
        <translation>Kein Anwendungsbereich, bitte einen hinzufügen. Lässt er sich während des Abgleichs nicht hinzufügen, zuerst den Abgleich beenden.</translation>
    </message>
    <message>
        <source>未能把原始系数写回全部接收卡，调整仍在进行：请检查接收卡的连接，然后再次取消勾选“开始调整”。</source>
        <translation>Die ursprünglichen Koeffizienten konnten nicht in alle Empfangskarten zurückgeschrieben werden, der Abgleich läuft daher weiter: Prüfen Sie die Verbindungen der Empfangskarten und wählen Sie „Abgleich beginnen“ erneut ab.</translation>
    </message>
    <message>
        <source>批次“%1”的%2色没有测量值：请在“原始值设置”中输入它的亮度、Cx 和 Cy。</source>
        <translation>Für %2 der Charge „%1“ gibt es keinen Messwert: unter „Ausgangswerte“ Helligkeit, Cx und Cy eingeben.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加到样本区域</source>
        <translation>+ Probe</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− Probe</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ Anwendung</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Anwendung</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Chargenname</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>不能删除。</source>
        <translation>Kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前所选批次的信息？</source>
        <translation>Die Informationen der gewählten Charge löschen?</translation>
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
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>原始值设置</source>
        <translation>Ausgangswerte</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Farbmessgerät</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Farbmessgenauigkeit</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>当前批次样本区域</source>
        <translation>Probe: diese Charge</translation>
    </message>
    <message>
        <source>当前批次应用区域</source>
        <translation>Anwendung: diese Charge</translation>
    </message>
    <message>
        <source>当前批次已调整区域</source>
        <translation>Abgeglichen: diese Charge</translation>
    </message>
    <message>
        <source>其他批次样本区域</source>
        <translation>Probe: andere</translation>
    </message>
    <message>
        <source>其他批次应用区域</source>
        <translation>Anwendung: andere</translation>
    </message>
    <message>
        <source>其他批次已调整区域</source>
        <translation>Abgeglichen: andere</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Kein Farbmessgerät</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Andere Farbmessgeräte</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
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
        <source>适合窗口</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>添加到样本区域</source>
        <translation>+ Probe</translation>
    </message>
    <message>
        <source>移除样本区域</source>
        <translation>− Probe</translation>
    </message>
    <message>
        <source>添加到应用区域</source>
        <translation>+ Anwendung</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Anwendung</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>灯板尺寸</source>
        <translation>Modulgröße</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doppelklick für Details</translation>
    </message>
</context>
<context>
    <name>Orvanta::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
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
        <translation>Gespiegelter Bildschirm</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Vorschaufenster ausblenden</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>红色系数</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色系数</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色系数</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>红亮度</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿分量</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝分量</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>红分量</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Charge umbenennen</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Umbenennen:</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>红亮度</source>
        <translation>Helligkeit Rot</translation>
    </message>
    <message>
        <source>绿亮度</source>
        <translation>Helligkeit Grün</translation>
    </message>
    <message>
        <source>蓝亮度</source>
        <translation>Helligkeit Blau</translation>
    </message>
</context>
</TS>
