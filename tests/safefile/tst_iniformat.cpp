// Settings files are read from their bytes and saved where they lie: the
// keys must be what QSettings reads from the same text, the text what
// QSettings reads back as the same keys, and no other folder may be needed.

#include "iniformat.h"
#include "safefile.h"
#include "savefault.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

Q_DECLARE_METATYPE(QVariantMap)

namespace {

// Builds the text of a failure message. Bytes are shown as hex, so a zero byte stays visible: the
// bytes 0 and 1 read "QByteArray:0001". A type with no string form, such as QRect, leaves nothing
// after the colon, but its name still tells what came.
QString typeAndValue(const QVariant &v)
{
    QString text;
    if (v.userType() == QMetaType::QByteArray)
        text = QString::fromLatin1(v.toByteArray().toHex());
    else if (v.userType() == QMetaType::QStringList)
        text = v.toStringList().join(QStringLiteral("|"));
    else
        text = v.toString();
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName() ? v.typeName() : "invalid"), text);
}

// Equal keys, and values of one type and one value each.
bool sameMaps(const QVariantMap &actual, const QVariantMap &expected, QString *difference)
{
    // QMap gives its keys sorted, so the order of insertion plays no part. Equal keys are also
    // what the loop below rests on: value() gives an invalid variant for a missing key, which
    // would pass for a stored invalid one.
    if (actual.keys() != expected.keys()) {
        *difference = QStringLiteral("keys %1 instead of %2")
                          .arg(QStringList(actual.keys()).join(QLatin1Char(',')),
                               QStringList(expected.keys()).join(QLatin1Char(',')));
        return false;
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant &got = actual.value(it.key());
        // The types are compared first because QVariant's own comparison converts: the number 42
        // and the text "42" would count as equal.
        if (got.userType() != it.value().userType() || got != it.value()) {
            *difference = QStringLiteral("%1: %2 instead of %3").arg(it.key(), typeAndValue(got), typeAndValue(it.value()));
            return false;
        }
    }
    return true;
}

// What QSettings itself reads from a file: its keys and whether it found
// lines that are not the format's.
QVariantMap readByQSettings(const QString &path, const char *codec, bool *wellFormed = nullptr)
{
    // QSettings keeps what it read of a name for the process: a new name
    // for every read makes it read the file's bytes.
    static int reads = 0;
    // For settings.ini the first read of the process uses settings.ini.read-1.ini, the next one
    // read-2. The copy lies in the same folder as the file itself.
    const QString fresh = QStringLiteral("%1.read-%2.ini").arg(path).arg(++reads);
    // A failed copy comes back as a map with a key of its own, so the caller's comparison fails
    // and its message shows the path instead of seeming to be an empty file.
    if (!QFile::copy(path, fresh))
        return {{QStringLiteral("copy failed"), fresh}};
    QSettings settings(fresh, QSettings::IniFormat);
    // The codec has to be set before any key or value is asked for. A null codec leaves QSettings
    // with its default, which is a case of its own in these tests.
    if (codec)
        settings.setIniCodec(codec);
    QVariantMap values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    if (wellFormed)
        *wellFormed = settings.status() == QSettings::NoError;
    // Callers check that nothing stays beside the settings file, so the copy must go. Nothing was
    // set on the settings object, so its destructor has nothing to write and does not bring the
    // file back.
    QFile::remove(fresh);
    return values;
}

QByteArray writtenByQSettings(const QString &path, const QVariantMap &values, const char *codec)
{
    {
        QSettings settings(path, QSettings::IniFormat);
        if (codec)
            settings.setIniCodec(codec);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    // The inner block has ended by now: the destructor of QSettings wrote the values to the file.
    // Reading inside the block could find the file missing or old.
    return SaveFault::fileBytes(path);
}

} // namespace

// Uses QSettings as the measure for SafeFile. The first two tests compare the parsing and
// formatting of text in both directions, the last two read and save real files under bad
// conditions. No expected values are written down for the format itself: they are read by
// QSettings during the run.
class TestIniFormat : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each row starts with an
    // empty folder and fixed names such as settings.ini cannot meet a file from an earlier row.
    void init();
    void keysAndValuesAsQSettingsKeepsThem_data();
    void keysAndValuesAsQSettingsKeepsThem();
    void textsReadAsQSettingsReadsThem_data();
    void textsReadAsQSettingsReadsThem();
    void settingsNeedNoTemporaryFolder_data();
    void settingsNeedNoTemporaryFolder();
    void failedReadNamesTheUsersFile();

private:
    // Assigning a new folder in init() deletes the one before, with all its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFormat::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFormat::keysAndValuesAsQSettingsKeepsThem_data()
{
    QTest::addColumn<QVariantMap>("values");
    // An empty name stands for "no codec"; the test turns it into a null pointer.
    QTest::addColumn<QByteArray>("codec");
    // Each text has something that the format must escape or quote. "@Rect(1 2 3 4)" must come
    // back as text and not as a rectangle, since a leading @ marks a typed value. In "zero" and
    // "hexAfterEscape" hex digits follow a character that may be written as a hex escape: a reader
    // taking all digits would swallow them.
    const QVariantMap texts{
        {QStringLiteral("plain"), QStringLiteral("English")},
        {QStringLiteral("spaces"), QStringLiteral("  around  ")},
        {QStringLiteral("separators"), QStringLiteral("a,b;c=d")},
        {QStringLiteral("quotes"), QStringLiteral("say \"hi\" \\ back\\slash")},
        {QStringLiteral("controls"), QStringLiteral("line\nnext\ttab\r\a\b\f\v\x01end")},
        {QStringLiteral("zero"), QString(QString(QChar(0)) + QStringLiteral("0f"))},
        {QStringLiteral("at"), QStringLiteral("@Rect(1 2 3 4)")},
        {QStringLiteral("atat"), QStringLiteral("@@twice")},
        {QStringLiteral("hexAfterEscape"), QString(QStringLiteral("\x7f") + QStringLiteral("abc"))},
        {QStringLiteral("chinese"), QStringLiteral("简体中文")},
        {QStringLiteral("latin"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e")},
        {QStringLiteral("empty"), QString()},
    };
    // The length of "bytes" is given because its data starts with a zero byte, where a plain
    // literal would end. The 12 covers the 11 bytes written and the literal's closing zero. Lists
    // are here with none, one and several entries, as the format has no brackets to tell a list of
    // one from a single value.
    const QVariantMap types{
        {QStringLiteral("int"), 42},
        {QStringLiteral("negative"), -7},
        {QStringLiteral("bool"), true},
        {QStringLiteral("double"), 0.1},
        {QStringLiteral("big"), qlonglong(1) << 40},
        {QStringLiteral("bytes"), QByteArray("\x00\x01\xff(bin)ary", 12)},
        {QStringLiteral("rect"), QRect(-1, 2, 300, 4)},
        {QStringLiteral("size"), QSize(1920, 1080)},
        {QStringLiteral("point"), QPoint(-5, 6)},
        {QStringLiteral("colour"), QColor(10, 20, 30)},
        {QStringLiteral("noList"), QStringList()},
        {QStringLiteral("oneList"), QStringList{QStringLiteral("only")}},
        {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c,d"),
                                             QStringLiteral("@e")}},
        {QStringLiteral("variants"), QVariantList{1, QStringLiteral("two"), QSize(3, 4)}},
        {QStringLiteral("oneVariant"), QVariantList{QStringLiteral("alone")}},
        {QStringLiteral("invalid"), QVariant()},
    };
    // A key without a slash belongs to the section [General]. A group that is itself called
    // General, in whatever case, therefore needs an escaped section name, or its keys would lose
    // their group when read back.
    const QVariantMap keys{
        {QStringLiteral("Language"), QStringLiteral("English")},
        {QStringLiteral("setting/gridSpeed"), 3},
        {QStringLiteral("setting/deeper/still"), QStringLiteral("x")},
        {QStringLiteral("General/inGeneral"), QStringLiteral("escaped section")},
        {QStringLiteral("general/lower"), QStringLiteral("escaped too")},
        {QStringLiteral("with space/and%percent"), QStringLiteral("k")},
        {QStringLiteral("Schlüssel/键"), QStringLiteral("v")},
        {QStringLiteral("a.b-c_d"), QStringLiteral("kept")},
    };
    // QSettings writes a character beyond the first plane as two escapes
    // without a codec, and loses it with one.
    QVariantMap escapedTexts = texts;
    escapedTexts.insert(QStringLiteral("beyondPlane"), QString::fromUtf8("\xf0\x9f\x98\x80 smile"));
    // Three tables under two codecs give six rows; the tag keeps their names apart.
    for (const char *codec : {"", "UTF-8"}) {
        const QByteArray name = codec;
        const QByteArray tag = name.isEmpty() ? QByteArrayLiteral(" (no codec)") : QByteArrayLiteral(" (UTF-8)");
        QTest::newRow(QByteArray("texts" + tag).constData()) << (name.isEmpty() ? escapedTexts : texts) << name;
        QTest::newRow(QByteArray("types" + tag).constData()) << types << name;
        QTest::newRow(QByteArray("keys and sections" + tag).constData()) << keys << name;
    }
}

void TestIniFormat::keysAndValuesAsQSettingsKeepsThem()
{
    QFETCH(QVariantMap, values);
    QFETCH(QByteArray, codec);
    const char *codecName = codec.isEmpty() ? nullptr : codec.constData();
    const QString path = m_dir->filePath(QStringLiteral("settings.ini"));
    const QByteArray text = writtenByQSettings(path, values, codecName);
    QVERIFY(!text.isEmpty());
    // The parser is held to what QSettings reads back, not to the values that went in: the number
    // 42, for one, comes back from an INI file as the text "42".
    const QVariantMap expected = readByQSettings(path, codecName);
    // Makes sure that QSettings itself kept every key, the invalid value included. Otherwise both
    // sides could lack the same key and still compare as equal.
    QCOMPARE(expected.size(), values.size());

    // QSettings' own text reads as QSettings reads it.
    QVariantMap parsed;
    QVERIFY(SafeFile::parseIni(text, codecName, &parsed));
    QString difference;
    QVERIFY2(sameMaps(parsed, expected, &difference), qPrintable(difference));

    // The text written here reads back in QSettings as its own did.
    const QString ours = m_dir->filePath(QStringLiteral("ours.ini"));
    // The bytes may differ from those of QSettings; only the keys and values read from them count.
    QVERIFY(SaveFault::putFile(ours, SafeFile::formatIni(values, codecName)));
    bool wellFormed = false;
    const QVariantMap back = readByQSettings(ours, codecName, &wellFormed);
    QVERIFY(wellFormed);
    QVERIFY2(sameMaps(back, expected, &difference), qPrintable(difference));
}

// Texts as a person or another program might write them, some of them broken. A row has no
// expected result, so a new one needs only its text.
void TestIniFormat::textsReadAsQSettingsReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("comments and blank lines") << QByteArray("; a note\n\n[General]\n;another\nLanguage=English\n\n");
    QTest::newRow("no section") << QByteArray("Language=Deutsch\nOther = spaced value  \n");
    QTest::newRow("crlf") << QByteArray("[General]\r\nLanguage=English\r\n[s]\r\nk=v\r\n");
    QTest::newRow("no last newline") << QByteArray("[s]\nk=v");
    QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf[General]\nLanguage=\xe7\xae\x80\xe4\xbd\x93\n");
    // The literal is split before the "e", which is a hex digit and would otherwise be taken into
    // the escape. The bytes are not valid UTF-8, so the two codecs may read them differently.
    QTest::newRow("raw latin-1") << QByteArray("k=Gr\xfc\xdf" "e\n");
    QTest::newRow("quoted") << QByteArray("k=\"a, b\" , \"c\"\nq=  \"  x  \"  \nr=\"open\n");
    QTest::newRow("lists") << QByteArray("l=a, b ,c\nm=@Size(1 2), x\nn=@@a, b\n");
    // Two backslashes here are one in the file. A backslash at the end of a line joins the next
    // line to the value, so cont is spread over two lines.
    QTest::newRow("escapes") << QByteArray("e=\\x4e2d\\x6587 \\101\\n\\q\\\"\ncont=first \\\nsecond\n");
    QTest::newRow("trailing comment") << QByteArray("k=value ; a note\n");
    QTest::newRow("repeated key and section") << QByteArray("[s]\nk=1\n[t]\nj=2\n[s]\nk=3\n");
    // In a key %20 is a space, %U4E2D a character by its code, and a backslash separates groups as
    // a slash does. %zz is no valid escape.
    QTest::newRow("escaped keys") << QByteArray("[a%20b]\nc\\d=1\n%U4E2D=2\n%zz=3\n[%General]\ng=4\n[GENERAL]\nh=5\n");
    QTest::newRow("special values") << QByteArray("r=@Rect(1 2 3)\np=@Point(7 8)\ni=@Invalid()\ns=@String(x)\nb=@ByteArray(\\0z)\n");
    QTest::newRow("line without equals") << QByteArray("[s]\nk=1\nnot a setting\nj=2\n");
    QTest::newRow("section not closed") << QByteArray("[s\nk=1\n[t]\nj=2\n");
    QTest::newRow("empty") << QByteArray();
}

void TestIniFormat::textsReadAsQSettingsReadsThem()
{
    QFETCH(QByteArray, text);
    const QString path = m_dir->filePath(QStringLiteral("text.ini"));
    QVERIFY(SaveFault::putFile(path, text));
    // The cast gives both entries one type; a bare nullptr beside a string literal would not let
    // the compiler deduce the list.
    for (const char *codec : {static_cast<const char *>(nullptr), "UTF-8"}) {
        bool wellFormed = false;
        const QVariantMap expected = readByQSettings(path, codec, &wellFormed);
        QVariantMap parsed;
        // The verdict must agree, not be true: for a malformed text both sides have to say so. The
        // keys are compared below in that case too, so parseIni has to deliver the readable lines
        // even when it returns false.
        QCOMPARE(SafeFile::parseIni(text, codec, &parsed), wellFormed);
        QString difference;
        QVERIFY2(sameMaps(parsed, expected, &difference), qPrintable(difference));
    }
}

void TestIniFormat::settingsNeedNoTemporaryFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file in its place") << QStringLiteral("file");
    QTest::newRow("full disk") << QStringLiteral("full");
}

// With the temporary folder unusable, a settings file reads and saves as
// ever: nothing of it goes anywhere but to its own place.
void TestIniFormat::settingsNeedNoTemporaryFolder()
{
    QFETCH(QString, kind);
    QString temporary = m_dir->filePath(QStringLiteral("temporary"));
    // Declared for both rows, but mounted only for the full disk. It stands before the Restore
    // object, so TMPDIR is set back before the disk is taken down.
    SaveFault::TinyDisk disk;
    if (kind == QLatin1String("file")) {
        // A plain file with the name of the temporary folder: nothing can be created below it.
        QVERIFY(SaveFault::putFile(temporary, "not a folder"));
    } else if (kind == QLatin1String("full")) {
        QVERIFY(QDir().mkpath(temporary));
        QString why;
        if (!disk.mount(temporary, 64 * 1024, &why))
            QSKIP(qPrintable(QStringLiteral("no full disk to test on: %1").arg(why)));
        QVERIFY(disk.fill());
    }
    // Lies outside the temporary path, so it keeps its room when that disk is full, and it holds
    // just the one file whose folder is listed at the end.
    const QString settingsFolder = m_dir->filePath(QStringLiteral("settings folder"));
    QVERIFY(QDir().mkpath(settingsFolder));
    const QString path = settingsFolder + QStringLiteral("/Language.ini");
    QVERIFY(SaveFault::putFile(path, "[General]\nLanguage=Deutsch\n[setting]\ngridSpeed=4\n"));

    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // Puts TMPDIR back also when a failed check returns early. Without it, init() would try to
    // make the next row's folder in the unusable place.
    struct Restore
    {
        QByteArray value;
        ~Restore() { qputenv("TMPDIR", value); }
    } restore{oldTemporary};
    // Proves that the folder really is unusable before anything is concluded from it. A full disk
    // may still let a folder be made, so there a write of 8192 bytes has to fail.
    if (kind != QLatin1String("full"))
        QVERIFY(!QTemporaryDir().isValid());
    else
        QVERIFY(!SaveFault::putFile(temporary + QStringLiteral("/more"), QByteArray(8192, 'm')));

    QVariantMap values;
    QString reason;
    QVERIFY2(SafeFile::readIni(path, 64 * 1024, &values, &reason), qPrintable(reason));
    QCOMPARE(values.value(QStringLiteral("Language")).toString(), QStringLiteral("Deutsch"));
    // Only this key changes; gridSpeed goes through the save untouched and must still be 4 when
    // IniFile loads the file below.
    values.insert(QStringLiteral("Language"), QStringLiteral("English"));
    QVERIFY2(SafeFile::writeIni(path, values, &reason), qPrintable(reason));
    QCOMPARE(readByQSettings(path, nullptr).value(QStringLiteral("Language")).toString(), QStringLiteral("English"));

    {
        SafeFile::IniFile file(path, 64 * 1024, "UTF-8");
        QVERIFY2(file.load(&reason), qPrintable(reason));
        QVERIFY(!file.damaged());
        QCOMPARE(file.settings()->value(QStringLiteral("setting/gridSpeed")).toInt(), 4);
        file.settings()->setValue(QStringLiteral("setting/gridSpeed"), 5);
        file.settings()->setValue(QStringLiteral("setting/name"), QStringLiteral("网格"));
        // The changes made through settings() are saved by this explicit call, whose result is
        // checked. The file is then read from outside, once the object is gone.
        QVERIFY2(file.save(&reason), qPrintable(reason));
    }
    const QVariantMap saved = readByQSettings(path, "UTF-8");
    QCOMPARE(saved.value(QStringLiteral("setting/gridSpeed")).toString(), QStringLiteral("5"));
    QCOMPARE(saved.value(QStringLiteral("setting/name")).toString(), QStringLiteral("网格"));
    QCOMPARE(saved.value(QStringLiteral("Language")).toString(), QStringLiteral("English"));
    // Nothing was left beside the file.
    QCOMPARE(SaveFault::folderEntries(settingsFolder), QStringList{QStringLiteral("Language.ini")});
}

// A settings file that cannot be read is told as the user's own file that
// could not be read, never as a save of some other file.
void TestIniFormat::failedReadNamesTheUsersFile()
{
    const QString path = m_dir->filePath(QStringLiteral("Language.ini"));
    // A folder with the file's name cannot be read as a file by any user, while withdrawn
    // permissions would not stop an administrator.
    QVERIFY(QDir().mkpath(path));
    QString reason;
    QVariantMap values;
    QVERIFY(!SafeFile::readIni(path, 64 * 1024, &values, &reason));
    QVERIFY2(reason.contains(QDir::toNativeSeparators(path)), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("无法读取")), qPrintable(reason));
    SafeFile::IniFile file(path, 64 * 1024);
    QString loadReason;
    QVERIFY(!file.load(&loadReason));
    // Both ways of reading must give the same message, word for word.
    QCOMPARE(loadReason, reason);
}

// Runs without a window system; QColor, QRect and the like are plain values that need no GUI
// application.
QTEST_GUILESS_MAIN(TestIniFormat)
#include "tst_iniformat.moc"
