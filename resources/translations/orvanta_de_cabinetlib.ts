<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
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
        <source>参数错误！</source>
        <translation>Parameterfehler!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>制造商和箱体名称不能相同</source>
        <translation>Ein Gehäuse dieses Herstellers und Namens gibt es bereits</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Bitte ein Gehäuse hinzufügen!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Gehäuse-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Gehäusedatei</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Gehäusename</translation>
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
        <source>请选择制造商!</source>
        <translation>Bitte einen Hersteller wählen!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Der Herstellername darf nur Ziffern, Buchstaben, Unterstriche und Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Der Gehäusename darf nicht leer sein!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Der Gehäusename darf nur Ziffern, Buchstaben, Unterstriche und Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Die Gehäusedatei darf nicht leer sein!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Die Gehäusedatei existiert nicht!</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Gehäuse hinzufügen</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Gehäuseauswahl</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Bildschirmgröße</translation>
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
    <name>CabinetDialogs</name>
    <message>
        <source>箱体库文件无法读取，也无法移到一旁，为免覆盖已保持原样：%1</source>
        <translation>Die Gehäusebibliotheksdatei kann weder gelesen noch beiseitegelegt werden; sie bleibt unverändert, statt überschrieben zu werden: %1</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替；该文件也无法移到一旁，已保持原样，本次运行中的箱体库更改不会保存。
%1
请检查该文件夹的权限和剩余空间，关闭程序后修复该文件或换成备份，再重新启动。</source>
        <translation>Die Gehäusebibliotheksdatei kann nicht gelesen werden; ein Standard-Gehäusetyp steht vorerst für Ihre Typen. Die Datei kann auch nicht beiseitegelegt werden und bleibt unverändert; Änderungen an der Gehäusebibliothek werden in dieser Sitzung nicht gespeichert.
%1
Prüfen Sie die Rechte und den freien Platz des Ordners; schließen Sie dann das Programm, reparieren Sie die Datei oder setzen Sie eine Sicherung an ihre Stelle, und starten Sie neu.</translation>
    </message>
    <message>
        <source>箱体库文件无法读取，箱体类型暂以默认箱体代替。
原文件已保存为：%1
要找回箱体类型，请关闭程序，修复该文件或换成备份，改名为 %2 后重新启动。</source>
        <translation>Die Gehäusebibliotheksdatei kann nicht gelesen werden; ein Standard-Gehäusetyp steht vorerst für Ihre Typen.
Die ursprüngliche Datei wurde aufbewahrt als: %1
Um Ihre Typen zurückzuholen, schließen Sie das Programm, reparieren Sie diese Datei oder nehmen Sie eine Sicherung, benennen Sie sie in %2 um und starten Sie neu.</translation>
    </message>
    <message>
        <source>箱体库未能保存，此次更改只在本次运行中有效。
%1</source>
        <translation>Die Gehäusebibliothek konnte nicht gespeichert werden; diese Änderung gilt nur bis zum Ende des Programms.
%1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Gehäusedatei</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Aus .rcfgx-Datei</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>  名称</source>
        <translation>  Name</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>B</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Der Hersteller darf nicht leer sein!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Der Hersteller darf nur Ziffern, Buchstaben, Unterstriche und chinesische Zeichen enthalten!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Der Pixelabstand passt nicht zur Größe. Fortfahren?</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>Das Paket passt nicht zur Größe des Gehäuses</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Der Gehäusename existiert bereits!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Bitte eine .rcfgx-Datei wählen</translation>
    </message>
    <message>
        <source>制造商和名称不能包含“/”、“\”或“..”!</source>
        <translation>Hersteller und Name dürfen kein „/“, „\“ oder „..“ enthalten!</translation>
    </message>
    <message>
        <source>箱体文件复制失败!</source>
        <translation>Die Gehäusedatei konnte nicht kopiert werden!</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>箱体导出失败，以下箱体文件未能复制到所选目录：
%1</source>
        <translation>Nicht alle Gehäuse wurden exportiert; diese Gehäusedateien konnten nicht in den gewählten Ordner kopiert werden:
%1</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Gehäuse verwalten</translation>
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
        <source>导出选中箱体</source>
        <translation>Gewählte Gehäuse exportieren</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Alle Gehäuse exportieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Gehäuse hinzufügen</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Mehrere Gehäuse können nicht zugleich bearbeitet werden</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Bitte das zu bearbeitende Gehäuse wählen</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Gehäuse bearbeiten</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Bitte die zu löschenden Gehäuse wählen</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Nicht alle Gehäuse können gelöscht werden</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Die gewählten Gehäuse löschen?</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Die exportierten Gehäuse haben keine Konfigurationsdatei</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Über der optimalen Last</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Smart-Modus</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Gehäuseauswahl</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normalmodus</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Gehäuseauswahl</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Bildschirmgröße</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Maximale Gerätelast</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Verkabelung</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Bildschirmgröße</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Maximale Gerätelast</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Verkabelung</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Projekt anlegen</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Projektname</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Pfad</translation>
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
        <source>箱体管理</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Geräteauswahl</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Max. Breite</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Verkabeln</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Der Name darf nur Ziffern, Buchstaben, Unterstriche und chinesische Zeichen enthalten!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Der Ordner darf nicht leer sein!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Der Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>工程文件 </source>
        <translation>Projektdatei </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existiert bereits. Ersetzen?</translation>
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
        <source>工程</source>
        <translation>Projekt</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Gehäuse horiz.</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Gehäusezeilen</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Gehäusedatei</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>参数更新</source>
        <translation>Parameter aktualisieren</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Aus lokaler rcfgx-Datei</translation>
    </message>
    <message>
        <source>来自网络</source>
        <translation>Aus dem Netzwerk</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Der Dateipfad darf nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>ScreenStructor</name>
    <message>
        <source>箱体%1×%2大于设备的最大带载%3×%4，未生成屏体。请调大最大带载，或选用更小的箱体。</source>
        <translation>Das Gehäuse %1×%2 ist größer als die maximale Last %3×%4 des Geräts; kein Bildschirm wurde erstellt. Erhöhen Sie die maximale Last oder wählen Sie ein kleineres Gehäuse.</translation>
    </message>
    <message>
        <source>箱体%1×%2的像素超出一个输出口的带载，未生成屏体。请选用更小的箱体。</source>
        <translation>Ein Gehäuse %1×%2 hat mehr Pixel, als ein Ausgang trägt; kein Bildschirm wurde erstellt. Wählen Sie ein kleineres Gehäuse.</translation>
    </message>
    <message>
        <source>屏体需要%1台设备，最多只能编号%2台，未生成屏体。请减少箱体行列数，或调大最大带载。</source>
        <translation>Der Bildschirm braucht %1 Geräte, höchstens %2 lassen sich nummerieren; kein Bildschirm wurde erstellt. Verwenden Sie weniger Gehäusespalten und -zeilen oder erhöhen Sie die maximale Last.</translation>
    </message>
</context>
</TS>
