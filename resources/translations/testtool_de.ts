<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>Das Programm kann nicht starten: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>高级设置</source>
        <translation>Erweitert</translation>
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
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>行起始数</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>列起始数</source>
        <translation>Erste Kolonne</translation>
    </message>
    <message>
        <source>模块线宽</source>
        <translation>Modul-Linienbreite</translation>
    </message>
    <message>
        <source>扫描版线宽</source>
        <translation>Scan-Linienbreite</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Kursiv</translation>
    </message>
</context>
<context>
    <name>ColorButtons</name>
    <message>
        <source>红</source>
        <translation>R</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>G</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>B</translation>
    </message>
    <message>
        <source>白</source>
        <translation>W</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>青</source>
        <translation>C</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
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
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>DrawContainer</name>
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
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source> 隐藏</source>
        <translation> Aus</translation>
    </message>
    <message>
        <source>[Home]:显示/隐藏窗口右下角处提示
[End]:显示/隐藏窗口中心处提示
[PageUp]:功能向上切换
[PageDown]:功能向下切换
[Shift+↑↓←→]:窗口大小
[Shift+F/双击]:全屏/取消全屏
[Ctrl+↑↓←→]:窗口位置
[↑↓←→]:灰度调节
[Enter/Backspace]:自动增加/减少灰度
[Shift+H]:显示/隐藏窗口
</source>
        <translation>[Home]:Hinweise unten rechts ein/aus
[End]:Hinweise in der Mitte ein/aus
[PageUp]:Vorheriges Muster
[PageDown]:Nächstes Muster
[Shift+↑↓←→]:Fenstergröße
[Shift+F/Doppelklick]:Vollbild ein/aus
[Ctrl+↑↓←→]:Fensterposition
[↑↓←→]:Graustufe
[Enter/Backspace]:Graustufe automatisch auf/ab
[Shift+H]:Fenster ein/aus
</translation>
    </message>
    <message>
        <source>窗口信息：</source>
        <translation>Fenster:</translation>
    </message>
</context>
<context>
    <name>DrawCtrlForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>GradualChangeCtrlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>32级</source>
        <translation>32 Stufen</translation>
    </message>
    <message>
        <source>64级</source>
        <translation>64 Stufen</translation>
    </message>
    <message>
        <source>128级</source>
        <translation>128 Stufen</translation>
    </message>
    <message>
        <source>256级</source>
        <translation>256 Stufen</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <source>从右到左</source>
        <translation>Rechts nach links</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Links nach rechts</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Positionieren</translation>
    </message>
    <message>
        <source>模块行数</source>
        <translation>Modulzeilen</translation>
    </message>
    <message>
        <source>模块高度</source>
        <translation>Modulhöhe</translation>
    </message>
    <message>
        <source>模块列数</source>
        <translation>Modulspalten</translation>
    </message>
    <message>
        <source>模块宽度</source>
        <translation>Modulbreite</translation>
    </message>
    <message>
        <source>纯色背景</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>扫描板颜色</source>
        <translation>Scankarte</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>模块线颜色</source>
        <translation>Modullinien</translation>
    </message>
    <message>
        <source>选择背景图</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.png *.bmp)</source>
        <translation>Bilder (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。</source>
        <translation>Die gewählte Datei ist kein darstellbares Bild (oder hat mehr als 100 Millionen Pixel); das Hintergrundbild bleibt unverändert. Bitte ein JPG-, PNG- oder BMP-Bild wählen.</translation>
    </message>
    <message>
        <source>背景图已用于本次测试，但未能保存，下次启动时不会再显示它。
%1</source>
        <translation>Das Hintergrundbild wird für diesen Test verwendet, konnte aber nicht gespeichert werden: Beim nächsten Start wird es nicht mehr angezeigt.
%1</translation>
    </message>
    <message>
        <source>所选文件未能读取，背景图未改变。
%1</source>
        <translation>Die gewählte Datei konnte nicht gelesen werden; das Hintergrundbild bleibt unverändert.
%1</translation>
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
    <name>MainWindow</name>
    <message>
        <source>窗口</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Rein</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Positionieren</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>显示屏测试工具-Brellin</source>
        <translation>Bildschirm-Testwerkzeug - Brellin</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设置无法保存：%1
下次启动时将使用上次保存的设置。</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1
Beim nächsten Start gelten die zuvor gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>设置无法读取：%1
本次使用默认设置，结束时不保存更改，该文件保持原样。
修复或移走该文件后重新启动，设置才会保存。</source>
        <translation>Die Einstellungen konnten nicht gelesen werden: %1
Dieser Lauf verwendet die Standardeinstellungen und speichert beim Beenden keine Änderungen; die Datei bleibt, wie sie ist.
Reparieren Sie die Datei oder verschieben Sie sie und starten Sie erneut, damit Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。
结束时将保存为新的设置文件。</source>
        <translation>Die Einstellungsdatei %1 enthält beschädigten Inhalt: Die lesbaren Einstellungen werden verwendet, die übrigen sind Standardwerte.
Beim Beenden wird eine neue Einstellungsdatei gespeichert.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MixSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>网格设置</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>线条间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>混测设置</source>
        <translation>Mischtest</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Schräg L</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Schräg R</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>混测设置：请至少选中一项！</source>
        <translation>Mischtest: bitte mindestens einen Eintrag wählen!</translation>
    </message>
</context>
<context>
    <name>OrvAboutWidget</name>
    <message>
        <source>Orvanta——LED显示屏软件专家</source>
        <translation>Orvanta - Software für LED-Bildschirme</translation>
    </message>
    <message>
        <source>1.LED显示屏控制系统</source>
        <translation>1. Steuersysteme für LED-Bildschirme</translation>
    </message>
    <message>
        <source>2.LED显示屏逐点校正系统</source>
        <translation>2. Pixelkalibrierung für LED-Bildschirme</translation>
    </message>
    <message>
        <source>3.LED显示屏行业应用软件</source>
        <translation>3. Anwendungssoftware für LED-Bildschirme</translation>
    </message>
    <message>
        <source>技术支持：请联系您的供应商</source>
        <translation>Support: über Ihren Lieferanten</translation>
    </message>
</context>
<context>
    <name>OrvGridCtrlDialog</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Schräg L</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Schräg R</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>混测</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>OrvHelperCtrlWidget</name>
    <message>
        <source>[Home]</source>
        <translation>[Home]</translation>
    </message>
    <message>
        <source>[End]</source>
        <translation>[End]</translation>
    </message>
    <message>
        <source>[PageUp]</source>
        <translation>[Bild↑]</translation>
    </message>
    <message>
        <source>[PageDown]</source>
        <translation>[Bild↓]</translation>
    </message>
    <message>
        <source>[Shift+↑↓←→]</source>
        <translation>[Shift+↑↓←→]</translation>
    </message>
    <message>
        <source>[Shift+F/双击]</source>
        <translation>[Shift+F/2×Klick]</translation>
    </message>
    <message>
        <source>[Ctrl+↑↓←→]</source>
        <translation>[Strg+↑↓←→]</translation>
    </message>
    <message>
        <source>[↑↓←→]</source>
        <translation>[↑↓←→]</translation>
    </message>
    <message>
        <source>[Enter/Backspace]</source>
        <translation>[Enter/Rücktaste]</translation>
    </message>
    <message>
        <source>[Shift+H]</source>
        <translation>[Shift+H]</translation>
    </message>
    <message>
        <source>显示/隐藏窗口右下角处提示</source>
        <translation>Hinweise unten rechts ein/aus</translation>
    </message>
    <message>
        <source>显示/隐藏窗口中心处提示</source>
        <translation>Hinweise in der Mitte ein/aus</translation>
    </message>
    <message>
        <source>功能向上切换</source>
        <translation>Vorheriges Muster</translation>
    </message>
    <message>
        <source>功能向下切换</source>
        <translation>Nächstes Muster</translation>
    </message>
    <message>
        <source>窗口大小</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>全屏/取消全屏</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>窗口位置</source>
        <translation>Fensterposition</translation>
    </message>
    <message>
        <source>灰度调节</source>
        <translation>Graustufe</translation>
    </message>
    <message>
        <source>自动增加/减少灰度</source>
        <translation>Graustufe automatisch auf/ab</translation>
    </message>
    <message>
        <source>显示/隐藏窗口</source>
        <translation>Fenster ein/aus</translation>
    </message>
    <message>
        <source>提示：Mac使用本工具时，请把菜单栏设置隐藏掉</source>
        <translation>Hinweis: auf einem Mac die Menüleiste ausblenden, solange dieses Werkzeug läuft</translation>
    </message>
</context>
<context>
    <name>OrvPurityCtrlDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>当前灰度</source>
        <translation>Graustufe</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>OrvTestDialog</name>
    <message>
        <source>显示屏测试工具-网格</source>
        <translation>Bildschirm-Testwerkzeug - Raster</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Raster</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message numerus="yes">
        <source>本地通讯所用的文件夹 %1 的路径太长，本地套接字的地址放不下，超出 %n 个字节。
请把 XDG_RUNTIME_DIR（未设置时为 TMPDIR）设为路径至少短这么多的文件夹，然后再启动软件。</source>
        <translation><numerusform>Der Pfad des Ordners der lokalen Verbindungen %1 passt nicht in die Adresse eines lokalen Sockets: er ist %n Byte zu lang.
Setzen Sie XDG_RUNTIME_DIR (wo nicht gesetzt, TMPDIR) auf einen Ordner mit einem mindestens so viel kürzeren Pfad und starten Sie das Programm dann erneut.</numerusform><numerusform>Der Pfad des Ordners der lokalen Verbindungen %1 passt nicht in die Adresse eines lokalen Sockets: er ist %n Byte zu lang.
Setzen Sie XDG_RUNTIME_DIR (wo nicht gesetzt, TMPDIR) auf einen Ordner mit einem mindestens so viel kürzeren Pfad und starten Sie das Programm dann erneut.</numerusform></translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 无法创建（%2）。
请把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Der Ordner der lokalen Verbindungen %1 kann nicht angelegt werden (%2).
Setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten dürfen (Modus 0700), und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>无法查看它（%1）</source>
        <translation>er kann nicht untersucht werden (%1)</translation>
    </message>
    <message>
        <source>它是一个链接，不是文件夹</source>
        <translation>er ist eine Verknüpfung, kein Ordner</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>它属于另一个用户（%1）</source>
        <translation>er gehört einem anderen Benutzer (%1)</translation>
    </message>
    <message>
        <source>其他用户也能进入它（权限 %1）</source>
        <translation>andere Benutzer können ihn betreten (Modus %1)</translation>
    </message>
    <message>
        <source>本地通讯所用的文件夹 %1 不能使用：%2。
请删除它，或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Der Ordner der lokalen Verbindungen %1 ist nicht verwendbar: %2.
Entfernen Sie ihn oder setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten können (Modus 0700), und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>无法写入它，请检查其所在磁盘是否还有空间</source>
        <translation>sie konnte nicht geschrieben werden; prüfen Sie, ob auf ihrem Datenträger Platz ist</translation>
    </message>
    <message>
        <source>没有在其文件夹中写入的权限</source>
        <translation>es fehlt das Recht, in ihren Ordner zu schreiben</translation>
    </message>
    <message>
        <source>其所在磁盘已满，请释放一些空间</source>
        <translation>ihr Datenträger ist voll; geben Sie dort Speicherplatz frei</translation>
    </message>
    <message>
        <source>锁文件 %1 无法创建：%2。
或把 XDG_RUNTIME_DIR 设为只有您能进入的文件夹（权限 0700），然后再启动软件。</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2.
Oder setzen Sie XDG_RUNTIME_DIR auf einen Ordner, den nur Sie betreten können (Modus 0700), und starten Sie die Software erneut.</translation>
    </message>
</context>
</TS>
