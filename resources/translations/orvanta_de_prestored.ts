<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Der Dienst bearbeitet andere Anfragen; bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Keine Bildschirmdaten; Anzeigen des gespeicherten Bildes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Keine Bildschirmdaten; Speichern des Bildes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Keine Bildschirmdaten; Speichern der Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Speichern des Bildes fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Senden der Startzeit fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Senden des Anzeigemodus ohne Signal fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>In der Hardware gespeichert!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Speichern in der Hardware fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Das Bild wurde gespeichert!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Gesendet!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Hinweis ausblenden</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Bildschirmfenster ausblenden</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Gespeicherte Bilder</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Bilddauer:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Netzkabel getrennt</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Kein DVI-Signal</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Letztes Bild</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Gespeichertes Bild</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Vollbildeffekt</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Effekt je Gehäuse</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aus der Hardware wurde keine Bildschirmkonfiguration gelesen. Bildschirm konfigurieren oder neu verbinden.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Der Bildpfad darf nicht leer sein; bitte ein Bild wählen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>Das gewählte Bild lässt sich nicht laden; bitte ein anderes wählen!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Das Bild wird in der Hardware gespeichert, bitte warten.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Parameter werden gespeichert, bitte warten.</translation>
    </message>
</context>
</TS>
