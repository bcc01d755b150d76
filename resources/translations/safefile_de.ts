<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 不存在。</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 超出了系统允许的文件大小，未能保存，原来的文件保持不变。</source>
        <translation>%1 würde die vom System erlaubte Dateigröße überschreiten: Die Datei wurde nicht gespeichert, die bisherige ist unverändert.</translation>
    </message>
    <message>
        <source>%1 未能保存（%2），原来的文件保持不变。</source>
        <translation>%1 wurde nicht gespeichert (%2); die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法读取。</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird beim Speichern nicht ersetzt.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>没有读取 %1 的权限。
请检查文件的权限。</source>
        <translation>Keine Berechtigung, %1 zu lesen.
Prüfen Sie die Rechte der Datei.</translation>
    </message>
    <message>
        <source>磁盘空间不足，%1 未能保存，原来的文件保持不变。
请腾出空间后再保存。</source>
        <translation>Nicht genug Speicherplatz: %1 wurde nicht gespeichert, die bisherige Datei ist unverändert.
Geben Sie Platz frei und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的，未能保存。
请保存到其他位置。</source>
        <translation>%1 liegt an einem schreibgeschützten Ort und wurde nicht gespeichert.
Speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>没有写入 %1 的权限，未能保存。
请检查权限或保存到其他位置。</source>
        <translation>Keine Berechtigung, %1 zu schreiben: Die Datei wurde nicht gespeichert.
Prüfen Sie die Rechte oder speichern Sie an einem anderen Ort.</translation>
    </message>
    <message>
        <source>%1 是指向不存在位置的链接，不能用保存替换它。
请选择其他文件名。</source>
        <translation>%1 ist eine Verknüpfung zu einem Ort, der nicht existiert; Speichern ersetzt sie nicht.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 大于此类文件允许的 %2 字节，不是正确的文件，未读取。</source>
        <translation>%1 ist größer als die %2 Bytes, die eine solche Datei haben darf: keine gültige Datei, sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 不是普通文件（是文件夹、设备或管道），无法写入。
请移走它。</source>
        <translation>%1 ist keine normale Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und kann nicht beschrieben werden.
Entfernen Sie sie.</translation>
    </message>
</context>
</TS>
