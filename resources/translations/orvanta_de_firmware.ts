<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ProgramReadBack</name>
    <message>
        <source>没有写入 %1 的权限。请检查权限或另选位置</source>
        <translation>Keine Berechtigung zum Schreiben in %1. Prüfen Sie die Berechtigungen oder wählen Sie einen anderen Ort</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的。请另选位置</source>
        <translation>Der Ort von %1 ist schreibgeschützt. Wählen Sie einen anderen Ort</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试</source>
        <translation>Der Datenträger ist voll: Der Ordner %1 kann nicht angelegt werden. Schaffen Sie Platz und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 的上级文件夹不存在。请另选位置</source>
        <translation>Der Ordner, der %1 enthalten soll, existiert nicht. Wählen Sie einen anderen Ort</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1：%2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称</source>
        <translation>%1 ist eine vorhandene Datei; die Firmware wird in einem Ordner dieses Namens gespeichert. Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>程序数据未能加密写入</source>
        <translation>die Programmdaten konnten nicht verschlüsselt geschrieben werden</translation>
    </message>
    <message>
        <source>程序自带的描述模板 %1 无法读取。请重新安装程序</source>
        <translation>Die mit dem Programm installierte Beschreibungsvorlage %1 kann nicht gelesen werden. Installieren Sie das Programm neu</translation>
    </message>
</context>
<context>
    <name>ReceiverFirmwareCommands</name>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware: %1 Datei(en), Datei %2 wird zurückgelesen, Fortschritt: %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware: %1 Datei(en), Datei %2 wird aktualisiert, Fortschritt: %3%</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Kein Gehäuse zum Zurücklesen der Firmware gewählt</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Zurücklesen der Firmware geht nur für ein Gehäuse</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Diese Empfangskarte kann keine Firmware zurücklesen</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Firmware speichern</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Firmware der Empfangskarte zurückgelesen</translation>
    </message>
    <message>
        <source>接收卡MCU程序回读失败</source>
        <translation>Zurücklesen des MCU-Programms der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>接收卡FPGA程序回读失败</source>
        <translation>Zurücklesen des FPGA-Programms der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Zurücklesen der Firmware der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Kein Gehäuse für die Firmware-Aktualisierung gewählt</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Der gewählte Ordner ist leer oder kein Firmware-Paket</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Das gewählte Firmware-Paket passt nicht zu den Geräten</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Firmware der Empfangskarte aktualisiert</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Kein Gehäuse zum Lesen der Firmware-Versionen gewählt</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Firmware-Versionen lassen sich nur für ein Gehäuse lesen</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Firmware-Versionen der Empfangskarte werden gelesen, bitte warten...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Lesen der Firmware-Versionen fehlgeschlagen</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Firmware-Versionen gelesen</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Kein Gehäuse gewählt</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Dieser Vorgang geht nur für ein Gehäuse</translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Konfiguration der Empfangskarte speichern</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Konfigurationsdatei der Empfangskarte</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Korrekturtyp gewechselt.</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Wechseln des Korrekturtyps fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: In der Paketbeschreibung %1, Zeile %2, ist %4 „%5“ des Befehls %3 nicht lesbar. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: In der Paketbeschreibung %1, Zeile %2, liegt %4 „%5“ des Befehls %3 außerhalb des Bereichs %6 bis %7. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: In der Paketbeschreibung %1, Zeile %2, ist %4 „%5“ der Datei %3 nicht lesbar. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: In der Paketbeschreibung %1, Zeile %2, ist %3 „%4“ nicht lesbar. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die Paketbeschreibung %1 ist in Zeile %2 beschädigt und nicht lesbar. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die Paketbeschreibung %1 ist nicht lesbar. Nichts wurde gesendet; bitte das Paket prüfen</translation>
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
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败：%1</source>
        <translation>Zurücklesen der Firmware der Empfangskarte fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Der Dateiname „%2“ in der Paketbeschreibung %1 führt aus dem Paketordner hinaus. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die in der Paketbeschreibung %1 genannte Datei %2 fehlt im Paketordner. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die Datei %1 des Pakets ist keine geschützte Programmdatei oder ist beschädigt. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die Datei %1 des Pakets enthält keine Programmdaten. Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包</source>
        <translation>Aktualisierung der Firmware der Empfangskarte fehlgeschlagen: Die Datei %1 des Pakets ist nicht lesbar. %2 Nichts wurde gesendet; bitte das Paket prüfen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡</source>
        <translation>Aktualisierung der Empfangskarten-Firmware fehlgeschlagen: die Karten an %1 wurden nicht aktualisiert, die an %2 schon; aktualisieren Sie die übrigen Karten erneut</translation>
    </message>
</context>
</TS>
