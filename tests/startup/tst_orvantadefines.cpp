/*
 * Checks the shared string constants and the helpers that read a text file or a style sheet. The
 * constants are compared with byte counts and with the standard folders of the platform. The
 * readers get small files written into a temporary folder, and a null string is their sign for a
 * file that could not be read.
 */
#include "orvantadefines.h"
#include "readfiletostring.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class tst_OrvantaDefines : public QObject
{
    Q_OBJECT

private slots:
    void displayNamesAreUtf8();
    void configFolderJoinsWithOneSeparator();
    void tempPathIsFixedBeforeTheApplication();
    void readFileToString_data();
    void readFileToString();
    void styleSheetTakesTheFontList();
    void readMissingFileIsNull();
};

void tst_OrvantaDefines::displayNamesAreUtf8()
{
    // Two Chinese characters of three bytes each and the seven of (zh-cn) make 13; a source read
    // in another encoding would give another count.
    QCOMPARE(SYS_LANG_ZH_CN.toUtf8().size(), 13);
    QCOMPARE(SYS_LANG_RU.toUtf8().size(), 18);
    QCOMPARE(SYS_LANG_ZH_CN.toUtf8(), QByteArray("\xe4\xb8\xad\xe6\x96\x87(zh-cn)"));
}

void tst_OrvantaDefines::configFolderJoinsWithOneSeparator()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = appData + SYS_CONFIG_FILE_PATH;
    // Holds when the constant brings the leading slash and the folder before it ends without one.
    QVERIFY(!folder.contains(QLatin1String("//")));
    QVERIFY(folder.endsWith(QLatin1String("/Datas")));
}

void tst_OrvantaDefines::tempPathIsFixedBeforeTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("SomethingElse"));
    QCOMPARE(SYS_PROJECT_TEMP_PATH, QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    QVERIFY(!SYS_PROJECT_TEMP_PATH.isEmpty());
}

void tst_OrvantaDefines::readFileToString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("a { color: red; }") << QStringLiteral("a { color: red; }");
    QTest::newRow("utf-8") << QByteArray("\xe4\xb8\xad") << QStringLiteral("中");
    // Six bytes become four characters: each carriage return before a line feed is dropped.
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    // The length is passed because the constructor would otherwise stop at the zero byte; five
    // bytes reach the file, two characters come back.
    QTest::newRow("zero byte ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    QTest::newRow("empty file") << QByteArray() << QString(QLatin1String(""));
}

void tst_OrvantaDefines::readFileToString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("style.css")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The member function of the same name hides the free one, hence the leading colons.
    const QString read = ::readFileToString(file.fileName());
    QCOMPARE(read, text);
    // QString compares null and empty as equal, so the comparison above cannot tell an empty file
    // from a failed read.
    QVERIFY(!read.isNull());
}

void tst_OrvantaDefines::styleSheetTakesTheFontList()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("style.css")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The placeholder stands twice, once after a font size, and both places must be replaced.
    file.write("QLabel{font-family: @uiFontFamilies;}\nQPushButton{font: 12pt @uiFontFamilies;}");
    file.close();
    QCOMPARE(::readStyleSheet(file.fileName()),
             QStringLiteral("QLabel{font-family: \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}\n"
                            "QPushButton{font: 12pt \"Noto Sans CJK SC\", \"DejaVu Sans\", sans-serif;}"));
}

void tst_OrvantaDefines::readMissingFileIsNull()
{
    QVERIFY(::readFileToString(QStringLiteral("/no/such/file.css")).isNull());
}

QTEST_GUILESS_MAIN(tst_OrvantaDefines)
#include "tst_orvantadefines.moc"
