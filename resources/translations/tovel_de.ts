<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ApplyTr</name>
    <message>
        <source>设置颜色</source>
        <translation>Farbe setzen</translation>
    </message>
    <message>
        <source>设置通讯参数</source>
        <translation>Kommunikationsparameter setzen</translation>
    </message>
    <message>
        <source>切换主通道源</source>
        <translation>Quelle des Hauptkanals wechseln</translation>
    </message>
    <message>
        <source>切换副通道源</source>
        <translation>Quelle des Nebenkanals wechseln</translation>
    </message>
    <message>
        <source>设置显示模式</source>
        <translation>Anzeigemodus setzen</translation>
    </message>
    <message>
        <source>加载模板</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>设置监控阈值</source>
        <translation>Überwachungsschwellen setzen</translation>
    </message>
    <message>
        <source>设置Fn1按键指向的功能</source>
        <translation>Funktion der Fn1-Taste setzen</translation>
    </message>
    <message>
        <source>设置备份源</source>
        <translation>Backup-Quelle setzen</translation>
    </message>
    <message>
        <source>设置ADC校准</source>
        <translation>ADC-Kalibrierung setzen</translation>
    </message>
    <message>
        <source>设置VGA自动调整</source>
        <translation>VGA-Autoabgleich setzen</translation>
    </message>
    <message>
        <source>设置去隔行</source>
        <translation>Deinterlacing setzen</translation>
    </message>
    <message>
        <source>设置智能灰阶</source>
        <translation>Smart-Graustufen setzen</translation>
    </message>
    <message>
        <source>设置3D降噪</source>
        <translation>3D-Rauschminderung setzen</translation>
    </message>
    <message>
        <source>设置3D模式</source>
        <translation>3D-Modus setzen</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>3D-Einstellung</translation>
    </message>
    <message>
        <source>设置特效切换</source>
        <translation>Umschalteffekt setzen</translation>
    </message>
    <message>
        <source>硬件锁屏</source>
        <translation>Hardware-Bildschirmsperre</translation>
    </message>
    <message>
        <source>设置零帧延迟</source>
        <translation>Null-Bild-Verzögerung setzen</translation>
    </message>
    <message>
        <source>设置拼接参数</source>
        <translation>Spleißparameter setzen</translation>
    </message>
    <message>
        <source>设置主画面参数</source>
        <translation>Parameter des Hauptbilds setzen</translation>
    </message>
    <message>
        <source>设置主画面参数到其它</source>
        <translation>Parameter des Hauptbilds auf die anderen übertragen</translation>
    </message>
    <message>
        <source>设置副画面参数</source>
        <translation>Parameter des Nebenbilds setzen</translation>
    </message>
    <message>
        <source>设置排布方式</source>
        <translation>Anordnung setzen</translation>
    </message>
    <message>
        <source>设置位深</source>
        <translation>Bittiefe setzen</translation>
    </message>
    <message>
        <source>设置视频源的类型</source>
        <translation>Typ der Videoquelle setzen</translation>
    </message>
    <message>
        <source>设置EDID</source>
        <translation>EDID setzen</translation>
    </message>
    <message>
        <source>切换EDID</source>
        <translation>EDID wechseln</translation>
    </message>
    <message>
        <source>调节音量</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>启用或者禁用音频</source>
        <translation>Audio ein- oder ausschalten</translation>
    </message>
    <message>
        <source>设置音频模式</source>
        <translation>Audiomodus setzen</translation>
    </message>
    <message>
        <source>同步视频源</source>
        <translation>Videoquelle synchronisieren</translation>
    </message>
    <message>
        <source>设置PIP布局</source>
        <translation>PIP-Layout setzen</translation>
    </message>
    <message>
        <source>设置3D</source>
        <translation>3D setzen</translation>
    </message>
    <message>
        <source>设置自测试画面</source>
        <translation>Selbsttestbild setzen</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>重连设备</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>参数固化</source>
        <translation>Parameter festschreiben</translation>
    </message>
    <message>
        <source>主副画面交换</source>
        <translation>Haupt- und Nebenbild tauschen</translation>
    </message>
    <message>
        <source>设置播放操作</source>
        <translation>Wiedergabe steuern</translation>
    </message>
    <message>
        <source>设置开关声音操作</source>
        <translation>Ton ein/aus</translation>
    </message>
    <message>
        <source>设置U盘播放音量大小</source>
        <translation>Lautstärke der USB-Wiedergabe setzen</translation>
    </message>
    <message>
        <source>设置循环方式</source>
        <translation>Wiederholmodus setzen</translation>
    </message>
    <message>
        <source>设置U盘接口选择</source>
        <translation>USB-Anschluss wählen</translation>
    </message>
    <message>
        <source>设备重命名</source>
        <translation>Gerät umbenennen</translation>
    </message>
    <message>
        <source>设置镜像翻转</source>
        <translation>Spiegeln/Kippen setzen</translation>
    </message>
    <message>
        <source>设置一键备份</source>
        <translation>Ein-Tasten-Backup</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>Systemkonfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>回读所有参数失败</source>
        <translation>Zurücklesen aller Parameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>回读副画面参数失败</source>
        <translation>Zurücklesen der Parameter des Nebenbilds fehlgeschlagen</translation>
    </message>
    <message>
        <source>回读主画面参数失败</source>
        <translation>Zurücklesen der Parameter des Hauptbilds fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Tovel::AdapterSettingThread</name>
    <message>
        <source>设备未连接</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Zeitüberschreitung</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseBackupWidget</name>
    <message>
        <source>正在准备备份数据</source>
        <translation>Backup-Daten werden vorbereitet</translation>
    </message>
    <message>
        <source>请求数据中</source>
        <translation>Daten werden angefordert</translation>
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
        <source>备份失败!</source>
        <translation>Backup fehlgeschlagen!</translation>
    </message>
    <message>
        <source>开始备份数据</source>
        <translation>Daten werden gesichert</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup erfolgreich</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>备份文件保存失败</source>
        <translation>Die Backup-Datei konnte nicht gespeichert werden</translation>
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
    <name>Tovel::BrowseDeviceTreeWidget</name>
    <message>
        <source>选中设备</source>
        <translation>Gerät gewählt</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseDeviceWidget</name>
    <message>
        <source>设备</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Neues Gerät gefunden</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFirmwareWidget</name>
    <message>
        <source>请先选择程序包路径！</source>
        <translation>Bitte zuerst den Ordner des Programmpakets wählen!</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>Die Geräteparameter sind fehlerhaft; bitte das Gerät neu verbinden!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>Das Aktualisierungspaket passt nicht zum Gerät; bitte den richtigen Paketpfad wählen!</translation>
    </message>
    <message>
        <source>固件程序升级</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versionsnummer</translation>
    </message>
    <message>
        <source>程序路径</source>
        <translation>Programmpfad</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseFnKeysWidget</name>
    <message>
        <source>Fn键配置</source>
        <translation>Fn-Tasten-Konfiguration</translation>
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
        <source>将Fn键配置为:</source>
        <translation>Fn-Taste belegen mit:</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>开启双画面</source>
        <translation>Doppelbild ein</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoConrtolWidget</name>
    <message>
        <source>主画面</source>
        <translation>Hauptbild</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Nebenbild</translation>
    </message>
    <message>
        <source>画面控制</source>
        <translation>Bildsteuerung</translation>
    </message>
    <message>
        <source>画面黑屏</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>画面冻结</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>快进</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>快退</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>前USB</source>
        <translation>USB vorn</translation>
    </message>
    <message>
        <source>后USB</source>
        <translation>USB hinten</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>独立发送已开启！</source>
        <translation>Unabhängiges Senden ist eingeschaltet!</translation>
    </message>
    <message>
        <source>副画面已开启</source>
        <translation>Nebenbild ein</translation>
    </message>
    <message>
        <source>副画面已关闭</source>
        <translation>Nebenbild aus</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Titel wiederholen</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Liste wiederholen</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoPreviewWidget</name>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>光纤口</source>
        <translation>LWL</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>选择要删除的模板数据</source>
        <translation>Zu löschende Vorlage wählen</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSaveDialog</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存到模板</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateSlotDialog</name>
    <message>
        <source>模板</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoTemplateWidget</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否加载模板？</source>
        <translation>Die Vorlage laden?</translation>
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
        <source>模板参数不正确！</source>
        <translation>Falsche Vorlagenparameter!</translation>
    </message>
    <message>
        <source>是否覆盖模板？</source>
        <translation>Die Vorlage überschreiben?</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseInfoWidget</name>
    <message>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Vorlage</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseMirrorFlipWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Spiegeln und Kippen</translation>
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
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>零帧延迟已开启！</source>
        <translation>Null-Bild-Verzögerung ist bereits eingeschaltet!</translation>
    </message>
    <message>
        <source>全部网口</source>
        <translation>Alle Ports</translation>
    </message>
    <message>
        <source>自定义网口</source>
        <translation>Eigene Ports</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyAudioWidget</name>
    <message>
        <source>跟随模式</source>
        <translation>Folgemodus</translation>
    </message>
    <message>
        <source>固定模式</source>
        <translation>Fester Modus</translation>
    </message>
    <message>
        <source>启用音频输出</source>
        <translation>Audioausgabe aktivieren</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>USB源音频输出</source>
        <translation>Audioausgabe der USB-Quelle</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyColortWidget</name>
    <message>
        <source>色调</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Vorgabe</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyInputWidget</name>
    <message>
        <source>源类型</source>
        <translation>Quelltyp</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>输入源位数</source>
        <translation>Eingangs-Bittiefe</translation>
    </message>
    <message>
        <source>预设</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>源配置</source>
        <translation>Quellenkonfiguration</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Aktuelle Quelle</translation>
    </message>
    <message>
        <source>当前分辨率</source>
        <translation>Aktuelle Auflösung</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyOutputWidget</name>
    <message>
        <source>拼接带载</source>
        <translation>Spleiß-Lastbereich</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>副画面</source>
        <translation>Nebenbild</translation>
    </message>
    <message>
        <source>视频源同步</source>
        <translation>Videoquellen-Sync</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Bildversatz</translation>
    </message>
    <message>
        <source>水平偏移</source>
        <translation>Horizontaler Versatz</translation>
    </message>
    <message>
        <source>垂直偏移</source>
        <translation>Vertikaler Versatz</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyPriviewWidget</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>协议版本</source>
        <translation>Protokollversion</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>程序版本</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertySystemWidget</name>
    <message>
        <source>镜像翻转</source>
        <translation>Spiegeln und Kippen</translation>
    </message>
    <message>
        <source>镜像与翻转在工具栏的“%1”中设置。</source>
        <translation>Spiegeln und Kippen stellen Sie mit „%1“ in der Symbolleiste ein.</translation>
    </message>
    <message>
        <source>该型号在此页没有可设置的参数。</source>
        <translation>Dieses Modell hat auf dieser Seite nichts einzustellen.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>瞬切</source>
        <translation>Harter Schnitt</translation>
    </message>
    <message>
        <source>淡入淡出</source>
        <translation>Ein- und Ausblenden</translation>
    </message>
    <message>
        <source>弹出</source>
        <translation>Aufspringen</translation>
    </message>
    <message>
        <source>中心收缩</source>
        <translation>Zur Mitte schrumpfen</translation>
    </message>
    <message>
        <source>中心放大</source>
        <translation>Aus der Mitte wachsen</translation>
    </message>
    <message>
        <source>左上收缩</source>
        <translation>Nach links oben schrumpfen</translation>
    </message>
    <message>
        <source>左上放大</source>
        <translation>Von links oben wachsen</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>中等</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>较高</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>镜像翻转已开启！</source>
        <translation>Spiegeln/Kippen ist bereits eingeschaltet!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>通道切换特效</source>
        <translation>Kanal-Umschalteffekt</translation>
    </message>
    <message>
        <source>启用3D</source>
        <translation>3D aktivieren</translation>
    </message>
    <message>
        <source>3D设置</source>
        <translation>3D-Einstellungen</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Linkes Auge zuerst</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Rechtes Auge zuerst</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>上下</source>
        <translation>Oben und unten</translation>
    </message>
    <message>
        <source>左右</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>续帧</source>
        <translation>Bildfolge</translation>
    </message>
    <message>
        <source>液晶锁定</source>
        <translation>LCD-Sperre</translation>
    </message>
    <message>
        <source>智能灰阶</source>
        <translation>Smart-Graustufen</translation>
    </message>
    <message>
        <source>去隔行</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>零帧延迟</source>
        <translation>Null-Bild-Verzögerung</translation>
    </message>
    <message>
        <source>3D降噪</source>
        <translation>3D-Rauschminderung</translation>
    </message>
    <message>
        <source>VGA自动调整</source>
        <translation>VGA-Autoabgleich</translation>
    </message>
    <message>
        <source>ADC校准</source>
        <translation>ADC-Kalibrierung</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowsePropertyWidget</name>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseRestoreWidget</name>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>还原系统配置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>还原接收卡配置</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>还原发送卡配置</source>
        <translation>Sendekarte</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Das Wiederherstellen setzt das ganze System auf den Stand der Backup-Datei zurück</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>文件过大，不是备份文件，请选择正确的备份文件！</source>
        <translation>Die Datei ist zu groß für eine Backup-Datei; bitte eine richtige Backup-Datei wählen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseSourceWidget</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>该源已备份！</source>
        <translation>Diese Quelle dient bereits als Backup!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>输入源备份</source>
        <translation>Backup der Eingangsquelle</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>热备使能</source>
        <translation>Hot-Backup aktiv</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Eingangsquelle</translation>
    </message>
    <message>
        <source>备份源</source>
        <translation>Backup-Quelle</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseTestWidget</name>
    <message>
        <source>纯色</source>
        <translation>Reine Farbe</translation>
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
        <source>黑色</source>
        <translation>Schwarz</translation>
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
        <source>竖条</source>
        <translation>Vertikale Balken</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Horizontale Balken</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>水平红色渐变</source>
        <translation>Horizontaler Rotverlauf</translation>
    </message>
    <message>
        <source>水平绿色渐变</source>
        <translation>Horizontaler Grünverlauf</translation>
    </message>
    <message>
        <source>水平蓝色渐变</source>
        <translation>Horizontaler Blauverlauf</translation>
    </message>
    <message>
        <source>水平白色渐变</source>
        <translation>Horizontaler Weißverlauf</translation>
    </message>
    <message>
        <source>垂直红色渐变</source>
        <translation>Vertikaler Rotverlauf</translation>
    </message>
    <message>
        <source>垂直绿色渐变</source>
        <translation>Vertikaler Grünverlauf</translation>
    </message>
    <message>
        <source>垂直蓝色渐变</source>
        <translation>Vertikaler Blauverlauf</translation>
    </message>
    <message>
        <source>垂直白色渐变</source>
        <translation>Vertikaler Weißverlauf</translation>
    </message>
    <message>
        <source>白色横线</source>
        <translation>Weiße horizontale Linien</translation>
    </message>
    <message>
        <source>白色竖线</source>
        <translation>Weiße vertikale Linien</translation>
    </message>
    <message>
        <source>白色左斜</source>
        <translation>Weiße Diagonalen links</translation>
    </message>
    <message>
        <source>白色右斜</source>
        <translation>Weiße Diagonalen rechts</translation>
    </message>
    <message>
        <source>横竖线交叉</source>
        <translation>Gekreuzte horizontale und vertikale Linien</translation>
    </message>
    <message>
        <source>左斜右斜交叉</source>
        <translation>Gekreuzte Diagonalen</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontale Linien</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikale Linien</translation>
    </message>
    <message>
        <source>斜扫</source>
        <translation>Schräger Lauf</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 Graustufen</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>预存画面显示</source>
        <translation>Gespeichertes Bild zeigen</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Selbsttest</translation>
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
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>测试类型</source>
        <translation>Testart</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>自测参数</source>
        <translation>Selbsttest-Parameter</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseThresholdWidget</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>温度的最小值不能为空！</source>
        <translation>Die Mindesttemperatur darf nicht leer sein!</translation>
    </message>
    <message>
        <source>温度的最大值不能为空！</source>
        <translation>Die Höchsttemperatur darf nicht leer sein!</translation>
    </message>
    <message>
        <source>电压的最小值不能为空！</source>
        <translation>Die Mindestspannung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>电压的最大值不能为空！</source>
        <translation>Die Höchstspannung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>温度的最小值不能超过最大值！</source>
        <translation>Die Mindesttemperatur darf die Höchsttemperatur nicht überschreiten!</translation>
    </message>
    <message>
        <source>电压的最小值不能超过最大值！</source>
        <translation>Die Mindestspannung darf die Höchstspannung nicht überschreiten!</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Überwachungsschwellen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>正常工作的温度范围</source>
        <translation>Normaler Betriebstemperaturbereich</translation>
    </message>
    <message>
        <source>正常工作的电压范围</source>
        <translation>Normaler Betriebsspannungsbereich</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipBtnWidget</name>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>恢复</source>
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
        <source>主副交换</source>
        <translation>Haupt- und Nebenbild tauschen</translation>
    </message>
    <message>
        <source>水平分布</source>
        <translation>Horizontal verteilt</translation>
    </message>
    <message>
        <source>垂直分布</source>
        <translation>Vertikal verteilt</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>左上分布</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>左下分布</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>右上分布</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>右下分布</source>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPipWidget</name>
    <message>
        <source>主屏幕</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>副屏幕</source>
        <translation>Zweitbildschirm</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>屏体小于128*64，不支持</source>
        <translation>Bildschirm kleiner als 128*64, nicht unterstützt: </translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewPreviewWidget</name>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 个光纤口输出</source>
        <translation>%1 LWL-Ausgänge</translation>
    </message>
    <message>
        <source>%1 个网口输出</source>
        <translation>%1 Ethernet-Ausgänge</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入：%1</source>
        <translation>Eingänge: %1</translation>
    </message>
    <message>
        <source>%1（型号 0x%2）</source>
        <translation>%1 (Modell 0x%2)</translation>
    </message>
    <message>
        <source>QS17 HD</source>
        <translation>QS17 HD</translation>
    </message>
    <message>
        <source>QS17的设备介绍</source>
        <translation>Über das QS17 HD</translation>
    </message>
    <message>
        <source>JX72</source>
        <translation>JX72</translation>
    </message>
    <message>
        <source>JX72的设备介绍</source>
        <translation>Über das JX72</translation>
    </message>
    <message>
        <source>JX72A</source>
        <translation>JX72A</translation>
    </message>
    <message>
        <source>JX72A的设备介绍</source>
        <translation>Über das JX72A</translation>
    </message>
    <message>
        <source>QS15</source>
        <translation>QS15</translation>
    </message>
    <message>
        <source>QS15的设备介绍</source>
        <translation>Über das QS15</translation>
    </message>
    <message>
        <source>QS11</source>
        <translation>QS11</translation>
    </message>
    <message>
        <source>QS11的设备介绍</source>
        <translation>Über das QS11</translation>
    </message>
    <message>
        <source>QS12</source>
        <translation>QS12</translation>
    </message>
    <message>
        <source>QS12的设备介绍</source>
        <translation>Über das QS12</translation>
    </message>
    <message>
        <source>QS13/18</source>
        <translation>QS13/18</translation>
    </message>
    <message>
        <source>QS13/18的设备介绍</source>
        <translation>Über das QS13/18</translation>
    </message>
    <message>
        <source>Kivomax HD</source>
        <translation>Kivomax HD</translation>
    </message>
    <message>
        <source>Kivomax HD的设备介绍</source>
        <translation>Über das Kivomax HD</translation>
    </message>
    <message>
        <source>PL51</source>
        <translation>PL51</translation>
    </message>
    <message>
        <source>PL51的设备介绍</source>
        <translation>Über das PL51</translation>
    </message>
    <message>
        <source>PL52</source>
        <translation>PL52</translation>
    </message>
    <message>
        <source>PL52的设备介绍</source>
        <translation>Über das PL52</translation>
    </message>
    <message>
        <source>PL53</source>
        <translation>PL53</translation>
    </message>
    <message>
        <source>PL53的设备介绍</source>
        <translation>Über das PL53</translation>
    </message>
    <message>
        <source>TR61</source>
        <translation>TR61</translation>
    </message>
    <message>
        <source>TR61的设备介绍</source>
        <translation>Über das TR61</translation>
    </message>
    <message>
        <source>TR62</source>
        <translation>TR62</translation>
    </message>
    <message>
        <source>TR62的设备介绍</source>
        <translation>Über das TR62</translation>
    </message>
    <message>
        <source>TR62A</source>
        <translation>TR62A</translation>
    </message>
    <message>
        <source>TR62A的设备介绍</source>
        <translation>Über das TR62A</translation>
    </message>
    <message>
        <source>TR61E</source>
        <translation>TR61E</translation>
    </message>
    <message>
        <source>TR61E的设备介绍</source>
        <translation>Über das TR61E</translation>
    </message>
    <message>
        <source>TR62E</source>
        <translation>TR62E</translation>
    </message>
    <message>
        <source>TR62E的设备介绍</source>
        <translation>Über das TR62E</translation>
    </message>
    <message>
        <source>JX71E</source>
        <translation>JX71E</translation>
    </message>
    <message>
        <source>JX71E的设备介绍</source>
        <translation>Über das JX71E</translation>
    </message>
    <message>
        <source>JX72E</source>
        <translation>JX72E</translation>
    </message>
    <message>
        <source>JX72E的设备介绍</source>
        <translation>Über das JX72E</translation>
    </message>
    <message>
        <source>QS13 X</source>
        <translation>QS13 X</translation>
    </message>
    <message>
        <source>QS13 X的设备介绍</source>
        <translation>Über das QS13 X</translation>
    </message>
    <message>
        <source>QS13 W</source>
        <translation>QS13 W</translation>
    </message>
    <message>
        <source>QS13 W的设备介绍</source>
        <translation>Über das QS13 W</translation>
    </message>
    <message>
        <source>QS14</source>
        <translation>QS14</translation>
    </message>
    <message>
        <source>QS14的设备介绍</source>
        <translation>Über das QS14</translation>
    </message>
    <message>
        <source>QS16</source>
        <translation>QS16</translation>
    </message>
    <message>
        <source>QS16的设备介绍</source>
        <translation>Über das QS16</translation>
    </message>
</context>
<context>
    <name>Tovel::BrowseViewWidget</name>
    <message>
        <source>概览</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Ausgabe</translation>
    </message>
</context>
<context>
    <name>Tovel::ConfigurationSettingDialog</name>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>排布设置</source>
        <translation>Anordnung</translation>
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
        <source>排布方式</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>拼接宽度</source>
        <translation>Spleißbreite</translation>
    </message>
    <message>
        <source>拼接高度</source>
        <translation>Spleißhöhe</translation>
    </message>
</context>
<context>
    <name>Tovel::CustomWidget</name>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>源</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Bildwiederholrate</translation>
    </message>
</context>
<context>
    <name>Tovel::DescriptionHint</name>
    <message>
        <source>型号 %1（0x%2）的设备描述文件“%3”没有程序列表（ProgramProperty），无法读取程序版本 %4 的设备参数。请把含程序列表的该型号设备描述文件（.xml）放入文件夹 %5 后重新刷新设备。</source>
        <translation>Die Gerätebeschreibung „%3“ des Modells %1 (0x%2) hat keine Programmliste (ProgramProperty), daher lassen sich die Parameter des Geräts mit Programmversion %4 nicht lesen. Legen Sie eine Beschreibungsdatei (.xml) dieses Modells mit Programmliste in den Ordner %5 und aktualisieren Sie die Geräte.</translation>
    </message>
    <message>
        <source>型号 %1（0x%2）的程序版本 %3 低于该型号设备描述文件的最低版本 %4。请把设备程序升级到 V%4 或以上版本。</source>
        <translation>Modell %1 (0x%2) hat Programmversion %3, unter %4, der niedrigsten Version seiner Gerätebeschreibungen. Aktualisieren Sie das Geräteprogramm auf V%4 oder höher.</translation>
    </message>
    <message>
        <source>没有适合型号 %1（0x%2）程序版本 %3 的设备描述文件。请把该型号的设备描述文件（.xml）放入文件夹 %4 后重新刷新设备。</source>
        <translation>Keine Gerätebeschreibung passt zu Modell %1 (0x%2) mit Programmversion %3. Legen Sie die Beschreibungsdatei (.xml) dieses Modells in den Ordner %4 und aktualisieren Sie die Geräte.</translation>
    </message>
</context>
<context>
    <name>Tovel::DrawerItemTovel</name>
    <message>
        <source>数量</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>Tovel::EdidTiming</name>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Horizontale Austastung</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Vertikale Austastung</translation>
    </message>
    <message>
        <source>水平前肩</source>
        <translation>Horizontale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Horizontale Synchronisation</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Vertikale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Vertikale Synchronisation</translation>
    </message>
    <message>
        <source>EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试</source>
        <translation>Der EDID-Timingwert „%1“ ist %2 und liegt außerhalb des schreibbaren Bereichs 0 bis %3; ändern Sie ihn auf einen Wert in diesem Bereich und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，请减小分辨率、刷新率或消隐后重试</source>
        <translation>Der Pixeltakt des EDID-Timings ist %1 MHz und liegt außerhalb des schreibbaren Bereichs 0 bis %2 MHz; verringern Sie Auflösung, Bildwiederholrate oder Austastung und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>Tovel::InputMoreWidget</name>
    <message>
        <source>水平前肩</source>
        <translation>Horizontale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>水平消隐</source>
        <translation>Horizontale Austastung</translation>
    </message>
    <message>
        <source>水平同步</source>
        <translation>Horizontale Synchronisation</translation>
    </message>
    <message>
        <source>水平同步极性</source>
        <translation>Horizontale Sync-Polarität</translation>
    </message>
    <message>
        <source>垂直前肩</source>
        <translation>Vertikale vordere Schwarzschulter</translation>
    </message>
    <message>
        <source>垂直消隐</source>
        <translation>Vertikale Austastung</translation>
    </message>
    <message>
        <source>垂直同步</source>
        <translation>Vertikale Synchronisation</translation>
    </message>
    <message>
        <source>垂直同步极性</source>
        <translation>Vertikale Sync-Polarität</translation>
    </message>
</context>
<context>
    <name>Tovel::MainBrowseWidget</name>
    <message>
        <source>该型号的设备描述文件没有程序列表。</source>
        <translation>Die Gerätebeschreibung dieses Modells hat keine Programmliste.</translation>
    </message>
    <message>
        <source>没有该型号的设备描述文件。</source>
        <translation>Für dieses Modell gibt es keine Gerätebeschreibung.</translation>
    </message>
    <message>
        <source>同一端口各设备的程序版本不一致，请把它们升级到同一版本。</source>
        <translation>Die Geräte dieses Anschlusses haben verschiedene Programmversionen; aktualisieren Sie sie auf eine Version.</translation>
    </message>
    <message>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>Die Programmversion passt nicht, bitte aktualisieren auf </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>或以上版本。</source>
        <translation> oder neuer. </translation>
    </message>
</context>
<context>
    <name>Tovel::MainStatusBar</name>
    <message>
        <source>设备未就绪</source>
        <translation>Gerät nicht bereit</translation>
    </message>
</context>
<context>
    <name>Tovel::MainToolBar</name>
    <message>
        <source>重连设备</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>返回出厂</source>
        <translation>Werksreset</translation>
    </message>
    <message>
        <source>设备固化</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>自测试</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>监控阈值</source>
        <translation>Schwellen</translation>
    </message>
    <message>
        <source>镜像翻转</source>
        <translation>Spiegeln/Kippen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>Tovel::IDeviceDataAdapter</name>
    <message>
        <source>没有连接控制器</source>
        <translation>Kein Controller verbunden</translation>
    </message>
    <message>
        <source>没有当前设备</source>
        <translation>Kein Gerät gewählt</translation>
    </message>
    <message>
        <source>当前设备未勾选</source>
        <translation>Das aktuelle Gerät ist nicht angehakt</translation>
    </message>
</context>
<context>
    <name>Tovel::MainWindow</name>
    <message>
        <source>tovel</source>
        <translation>tovel</translation>
    </message>
    <message>
        <source>正在刷新设备，请稍候。</source>
        <translation>Geräte werden aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定返回出厂设置吗？</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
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
        <source>是否确认备份</source>
        <translation>Die Systemkonfiguration sichern von </translation>
    </message>
    <message>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>正在</source>
        <translation>Läuft: </translation>
    </message>
    <message>
        <source>，请稍候。</source>
        <translation>, bitte warten.</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Die Parameter werden in der Hardware festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Gerät wird aktualisiert:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>当前更新进度：</source>
        <translation>aktueller Fortschritt:</translation>
    </message>
    <message>
        <source>当前设备：</source>
        <translation>aktuelles Gerät: </translation>
    </message>
    <message>
        <source>没有可保存的设备</source>
        <translation>Kein Gerät zu speichern</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Ein Parameter der Konfigurationsdatei liegt außerhalb des Bereichs, den das Gerät annimmt (%1); es wurde nichts auf das Gerät geschrieben. Stellen Sie die Parameter dieses Geräts im Offline-Modus neu ein, speichern Sie sie und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>配置文件中的设备编号%1超出范围，未向设备写入参数；请在离线模式下重新添加该设备并保存参数后再试</source>
        <translation>Die Gerätenummer %1 in der Konfigurationsdatei liegt außerhalb des Bereichs; es wurden keine Parameter auf das Gerät geschrieben. Fügen Sie das Gerät im Offline-Modus erneut hinzu, speichern Sie seine Parameter und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>Speichern der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件保存失败：%1</source>
        <translation>Speichern der Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>正在%1，请稍候。</source>
        <translation>%1: läuft, bitte warten.</translation>
    </message>
    <message>
        <source>%1，请稍候。</source>
        <translation>%1, bitte warten.</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>，当前更新进度：</source>
        <translation>, aktueller Fortschritt:</translation>
    </message>
    <message>
        <source>正在%1-失败</source>
        <translation>%1 (läuft): fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1-失败</source>
        <translation>%1: fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在%1</source>
        <translation>%1: läuft</translation>
    </message>
    <message>
        <source>%1-成功</source>
        <translation>%1: erfolgreich</translation>
    </message>
    <message>
        <source>当前设备：%1</source>
        <translation>aktuelles Gerät: %1</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorAllPort</name>
    <message>
        <source>不翻转</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Oben-unten kippen</translation>
    </message>
    <message>
        <source>镜像翻转设置</source>
        <translation>Spiegeln/Kippen</translation>
    </message>
</context>
<context>
    <name>Tovel::MirrorCustomPort</name>
    <message>
        <source>不翻转</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Oben-unten kippen</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutCustomWidget</name>
    <message>
        <source>截取</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Ausgabeposition</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutMainScreenWidget</name>
    <message>
        <source>禁用缩放</source>
        <translation>Skalierung aus</translation>
    </message>
    <message>
        <source>自定义缩放</source>
        <translation>Eigene Skalierung</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Automatische Vollbildskalierung</translation>
    </message>
    <message>
        <source>画面偏移</source>
        <translation>Bildversatz</translation>
    </message>
    <message>
        <source>输出大小</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>输出位置</source>
        <translation>Ausgabeposition</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>应用至所有源</source>
        <translation>Auf alle Quellen anwenden</translation>
    </message>
    <message>
        <source>主画面</source>
        <translation>Hauptbild</translation>
    </message>
</context>
<context>
    <name>Tovel::OutPutSecondScreenWidget</name>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>截取</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>Tovel::PreinstallWidget</name>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Bildwiederholrate</translation>
    </message>
</context>
<context>
    <name>Tovel::PropertyPriviewProtocolVersion</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>Tovel::RestoreDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在还原系统配置，请稍候</source>
        <translation>Die Systemkonfiguration wird wiederhergestellt, bitte warten</translation>
    </message>
    <message>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Die Konfiguration der Empfangskarte wird wiederhergestellt, bitte warten</translation>
    </message>
    <message>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Die Konfiguration der Sendekarte wird wiederhergestellt, bitte warten</translation>
    </message>
    <message>
        <source>还原失败！</source>
        <translation>Wiederherstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>Die Hardware schreibt die Daten der Sendekarte, bitte warten.</translation>
    </message>
    <message>
        <source>还原完成</source>
        <translation>Wiederherstellen abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardAccessorEDID</name>
    <message>
        <source>不支持</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Beim Lesen der EDID war der Quelltyp nicht zu ermitteln</translation>
    </message>
    <message>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Ungültige Parameter beim Lesen der EDID: die Anzahl der Quellen ist unbekannt</translation>
    </message>
    <message>
        <source>读取位深时数据解析错误</source>
        <translation>Auswertefehler beim Lesen der Bittiefe</translation>
    </message>
    <message>
        <source>设置当前要操作的源失败</source>
        <translation>Wählen der zu bearbeitenden Quelle fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Lesen der EDID fehlgeschlagen</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Fehler beim Auswerten der Daten</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Ungültige Geräteparameter</translation>
    </message>
</context>
<context>
    <name>Tovel::SendCardforTovelAccessor</name>
    <message>
        <source>服务退出</source>
        <translation>Der Server wurde beendet</translation>
    </message>
    <message>
        <source>不支持</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>设备参数无效</source>
        <translation>Ungültige Geräteparameter</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Ungültiges Aktualisierungspaket</translation>
    </message>
    <message>
        <source>读取EDID错误</source>
        <translation>Lesen der EDID fehlgeschlagen</translation>
    </message>
    <message>
        <source>接收卡不存在</source>
        <translation>Die Empfangskarte existiert nicht</translation>
    </message>
    <message>
        <source>硬件备份过程出错</source>
        <translation>Das Hardware-Backup ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>备份数据为空</source>
        <translation>Die Backup-Daten sind leer</translation>
    </message>
    <message>
        <source>无法创建备份文件</source>
        <translation>Die Backup-Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>发送卡校验值错误</source>
        <translation>Prüfsummenfehler der Sendekarte</translation>
    </message>
    <message>
        <source>接收卡校验值错误</source>
        <translation>Prüfsummenfehler der Empfangskarte</translation>
    </message>
    <message>
        <source>文件校验出错</source>
        <translation>Dateiprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>网口个数错误</source>
        <translation>Falsche Anzahl an Ports</translation>
    </message>
    <message>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Auswerten des Master/Slave-Zustands der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>1-4网口主从状态获取错误！</source>
        <translation>Lesen des Master/Slave-Zustands der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Auswerten des Verbindungszustands der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>1-4网口连接状态获取错误！</source>
        <translation>Lesen des Verbindungszustands der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Auswerten des Master/Slave-Zustands der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口主从状态获取错误！</source>
        <translation>Lesen des Master/Slave-Zustands der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Auswerten des Verbindungszustands der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口连接状态获取错误！</source>
        <translation>Lesen des Verbindungszustands der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Auswerten des Master/Slave-Zustands der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口主从状态获取错误！</source>
        <translation>Lesen des Master/Slave-Zustands der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Auswerten des Verbindungszustands der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口状态获取错误！</source>
        <translation>Lesen des Zustands der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>1-4网口冗余解析错误！</source>
        <translation>Auswerten der Redundanz der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>1-4网口冗余获取错误！</source>
        <translation>Lesen der Redundanz der Ports 1-4 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口冗余解析错误！</source>
        <translation>Auswerten der Redundanz der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>5-8网口冗余获取错误！</source>
        <translation>Lesen der Redundanz der Ports 5-8 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口冗余解析错误！</source>
        <translation>Auswerten der Redundanz der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>9-16网口冗余获取错误！</source>
        <translation>Lesen der Redundanz der Ports 9-16 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>程序版本不匹配</source>
        <translation>Die Programmversion passt nicht</translation>
    </message>
    <message>
        <source>协议版本解析失败</source>
        <translation>Auswerten der Protokollversion fehlgeschlagen</translation>
    </message>
    <message>
        <source>协议版本读取错误</source>
        <translation>Lesen der Protokollversion fehlgeschlagen</translation>
    </message>
    <message>
        <source>程序列表为空</source>
        <translation>Die Programmliste ist leer</translation>
    </message>
    <message>
        <source>解析程序版本和备注失败</source>
        <translation>Auswerten von Programmversion und Bemerkungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取程序版本和备注失败</source>
        <translation>Lesen von Programmversion und Bemerkungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>解析色彩参数失败</source>
        <translation>Auswerten der Farbparameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取色彩参数失败</source>
        <translation>Lesen der Farbparameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>当前DVI解析错误！</source>
        <translation>Auswerten des aktuellen DVI fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前DVI获取失败！</source>
        <translation>Lesen des aktuellen DVI fehlgeschlagen!</translation>
    </message>
    <message>
        <source>解析TR设备参数失败</source>
        <translation>Auswerten der TR-Geräteparameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取TR设备参数失败</source>
        <translation>Lesen der TR-Geräteparameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>音频模式解析错误！</source>
        <translation>Auswerten des Audiomodus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>音频模式获取错误！</source>
        <translation>Lesen des Audiomodus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>获取热备解析错误！</source>
        <translation>Auswerten des Hot-Backups fehlgeschlagen!</translation>
    </message>
    <message>
        <source>获取热备获取错误！</source>
        <translation>Lesen des Hot-Backups fehlgeschlagen!</translation>
    </message>
    <message>
        <source>3D参数解析错误！</source>
        <translation>Auswerten der 3D-Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>3D模式获取错误！</source>
        <translation>Lesen des 3D-Modus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>3D状态解析错误！</source>
        <translation>Auswerten des 3D-Zustands fehlgeschlagen!</translation>
    </message>
    <message>
        <source>读取3D状态错误！</source>
        <translation>Lesen des 3D-Zustands fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设备重命名读取错误</source>
        <translation>Lesen des Gerätenamens fehlgeschlagen</translation>
    </message>
    <message>
        <source>设备名称过长</source>
        <translation>Der Gerätename ist zu lang</translation>
    </message>
    <message>
        <source>设置拼接所有参数失败</source>
        <translation>Setzen aller Spleißparameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>自测试参数无效</source>
        <translation>Ungültige Selbsttest-Parameter</translation>
    </message>
    <message>
        <source>不支持的显示模式</source>
        <translation>Nicht unterstützter Anzeigemodus</translation>
    </message>
    <message>
        <source>副画面参数无效！</source>
        <translation>Ungültige Parameter des Nebenbilds!</translation>
    </message>
    <message>
        <source>设置副画面窗体区域失败</source>
        <translation>Setzen des Nebenbildfensters fehlgeschlagen</translation>
    </message>
    <message>
        <source>设置副画面截取区域失败！</source>
        <translation>Setzen des Ausschnitts des Nebenbilds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置副画面截取开关失败！</source>
        <translation>Schalten des Ausschnitts des Nebenbilds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置副画面功能开关失败！</source>
        <translation>Schalten des Nebenbilds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置画面透明度失败！</source>
        <translation>Setzen der Bildtransparenz fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置屏幕截取区域失败！</source>
        <translation>Setzen des Bildschirmausschnitts fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置窗体区域失败</source>
        <translation>Setzen des Fensterbereichs fehlgeschlagen</translation>
    </message>
    <message>
        <source>设置缩放模式失败!</source>
        <translation>Setzen des Skalierungsmodus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>Dieses Gerät kann Audio nicht ein- oder ausschalten</translation>
    </message>
    <message>
        <source>设置温度阈值失败</source>
        <translation>Setzen der Temperaturschwellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>设置电压阈值失败</source>
        <translation>Setzen der Spannungsschwellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Setzen von Spiegeln/Kippen der Ports 1-3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Setzen von Spiegeln/Kippen der Ports 4-6 fehlgeschlagen</translation>
    </message>
    <message>
        <source>解析加载模板状态失败</source>
        <translation>Auswerten des Ladezustands der Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>读取加载模板状态失败</source>
        <translation>Lesen des Ladezustands der Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>非TR设备不支持副源操作</source>
        <translation>Nur TR-Geräte haben eine Nebenquelle</translation>
    </message>
    <message>
        <source>不支持的设备类型</source>
        <translation>Nicht unterstützter Gerätetyp</translation>
    </message>
    <message>
        <source>配置文件中的参数超出设备可接受的范围（%1），未向设备写入任何参数；请在离线模式下重新设置并保存该设备的参数后再试</source>
        <translation>Ein Parameter der Konfigurationsdatei liegt außerhalb des Bereichs, den das Gerät annimmt (%1); es wurde nichts auf das Gerät geschrieben. Stellen Sie die Parameter dieses Geräts im Offline-Modus neu ein, speichern Sie sie und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>当前输入源无法设置EDID</source>
        <translation>Für diesen Eingang lässt sich keine EDID setzen</translation>
    </message>
</context>
<context>
    <name>Tovel::SpliceShowWidget</name>
    <message>
        <source>不等分</source>
        <translation>Ungleiche Teilung</translation>
    </message>
    <message>
        <source>等分</source>
        <translation>Gleiche Teilung</translation>
    </message>
    <message>
        <source>水平总点数</source>
        <translation>Horizontale Gesamtpixel</translation>
    </message>
    <message>
        <source>垂直总点数</source>
        <translation>Vertikale Gesamtpixel</translation>
    </message>
    <message>
        <source>拼接行数</source>
        <translation>Spleißzeilen</translation>
    </message>
    <message>
        <source>拼接列数</source>
        <translation>Spleißspalten</translation>
    </message>
    <message>
        <source>带载区域位置</source>
        <translation>Position des Lastbereichs</translation>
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
        <source>水平起始</source>
        <translation>Horizontaler Start</translation>
    </message>
    <message>
        <source>垂直起始</source>
        <translation>Vertikaler Start</translation>
    </message>
    <message>
        <source>当前设备带载区域参数</source>
        <translation>Lastbereich dieses Geräts</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelMainWindow</name>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Tovel::addDeviceDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>Anzahl</translation>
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
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nichts ausgewählt!</translation>
    </message>
</context>
<context>
    <name>Tovel::helpAbout</name>
    <message>
        <source>Tovel</source>
        <translation>Tovel</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>loadProgramAcc</name>
    <message>
        <source>当前更新进度：</source>
        <translation>aktueller Fortschritt:</translation>
    </message>
    <message>
        <source>正在升级</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>正在升级设备：</source>
        <translation>Gerät wird aktualisiert:</translation>
    </message>
    <message>
        <source>升级包无效</source>
        <translation>Ungültiges Aktualisierungspaket</translation>
    </message>
    <message>
        <source>升级包无效：文件名“%1”指向程序包文件夹以外，未发送任何数据</source>
        <translation>Ungültiges Aktualisierungspaket: Der Dateiname „%1“ führt aus dem Paketordner hinaus; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>升级包无效：程序包文件夹中缺少文件%1，未发送任何数据</source>
        <translation>Ungültiges Aktualisierungspaket: Im Paketordner fehlt die Datei %1; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不是加密的程序文件，或已损坏，未发送任何数据</source>
        <translation>Ungültiges Aktualisierungspaket: Die Datei %1 ist keine geschützte Programmdatei oder ist beschädigt; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>升级包无效：文件%1不含程序数据，未发送任何数据</source>
        <translation>Ungültiges Aktualisierungspaket: Die Datei %1 enthält keine Programmdaten; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>升级包无效：文件%1无法读取，未发送任何数据</source>
        <translation>Ungültiges Aktualisierungspaket: Die Datei %1 ist nicht lesbar; nichts wurde gesendet</translation>
    </message>
</context>
<context>
    <name>Tovel::TovelStart</name>
    <message>
        <source>日志文件 %1 无法写入：
%2
程序照常运行，只是本次不记录日志。</source>
        <translation>Die Protokolldatei %1 kann nicht geschrieben werden:
%2
Das Programm arbeitet wie gewohnt, diesmal ohne Protokoll.</translation>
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
</TS>
