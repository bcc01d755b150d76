/*
 * Checks how colour gamut results are written and read, as plain XML and as encrypted Base64
 * files. sampleInfo builds one object with awkward values and xmlOf turns it into text, which the
 * tests inspect or alter before reading it back. SerializeColorGamutInfo handles the XML and may
 * throw NullDomNodeException when a node is missing; ColorGamutInfoOpertion wraps it with
 * encryption and answers such input with null. A loaded object belongs to the caller, hence the
 * unique_ptr around the load calls.
 */
#include "multibatch/colorgamutinfofile.h"
#include "multibatch/textcipher.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<ColorGamutInfo> sampleInfo()
{
    auto info = std::make_unique<ColorGamutInfo>();
    for (int i = 0; i < 2; ++i) {
        // The names hold non-ASCII letters and characters that XML must escape, since they serve
        // as map keys and as text.
        const QString name = i == 0 ? QStringLiteral("批次 A&B") : QStringLiteral("b<2>");
        auto *g = new BatchAdjustColorGamut;
        // More decimals than the file keeps: values are written with four, so this reads back as
        // 0.1235 and the luminance below as 900.5556.
        g->RedCx = 0.123456;
        g->RedCy = 0.33;
        g->RedLum = 900.55555;
        g->GreenCx = 0.17;
        g->GreenCy = 0.74;
        g->GreenLum = 1800 + i;
        g->BlueCx = 0.13;
        g->BlueCy = 0.08;
        g->BlueLum = 300;
        info->BatchColorGamut.insert(name, g);
        auto *c = new BatchCoefficient;
        c->redRCoef = 2047;
        c->greenGCoef = 2000 - i;
        c->blueBCoef = 1;
        // Keys 3 and 4 rather than 0 and 1, so that a reader which merely counted the items would
        // be noticed.
        info->ExtendCoefResult.insert(i + 3, c);
        info->DicBatchName.insert(i + 3, name);
        auto *s = new BatchStateData;
        s->AllScreenSize = QSize(1920, 1080);
        // A negative coordinate, to show that the sign survives.
        s->AllScreenStartPoint = QPoint(-5, 7);
        s->SerialPort = QStringLiteral("192.168.0.10:5200");
        s->ScreenIndex = 1;
        s->StartX = 64;
        s->StartY = 32;
        s->SelectWidth = 128;
        s->SelectHeight = 96;
        // Luminance and StrVersion stay at the defaults for green, 1800 and "Green", which
        // roundTrip expects.
        auto *entry = GunMeasurementPrecision::getDefaultGunMeasurementPrecision(Gun_Green);
        entry->Cx = 0.1234567f;
        s->GunMeasurementPrecisionList.append(entry);
        auto *odd = GunMeasurementPrecision::getDefaultGunMeasurementPrecision(Gun_Blue);
        // Deliberately outside the known colours 0 to 2, to reach the empty colour tag.
        odd->GMPColor = 5;
        s->GunMeasurementPrecisionList.append(odd);
        info->BatchSData.insert(i + 3, s);
    }
    // ExtendCG is not created here; a new ColorGamutInfo already has one.
    info->ExtendCG->RedCx = 0.64;
    info->ExtendCG->BlueLum = 250.5;
    return info;
}

QString xmlOf(const ColorGamutInfo &info)
{
    // The unencrypted text, so that tests can search and edit the tags.
    SerializeColorGamutInfo s;
    return s.saveToXmlString(info);
}

} // namespace

class tst_ColorGamutInfoFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void documentLayout();
    void emptyMaps();
    void lenientReading();
    void refusals_data();
    void refusals();
    void badFiles_data();
    void badFiles();
    void oversizedFile();
    void unwritablePath();
    void exceptionMessage();

private:
    // Shared by the tests and removed with the test object. The tests use different file names,
    // and rows that reuse one truncate it first.
    QTemporaryDir m_dir;
};

void tst_ColorGamutInfoFile::roundTrip()
{
    const auto info = sampleInfo();
    const QString path = m_dir.filePath(QStringLiteral("result.lxy"));
    ColorGamutInfoOpertion op;
    QVERIFY(op.saveToXmlFile(path, *info));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(!content.contains('\n'));
    // One unbroken line of Base64 letters with optional padding at the end. XML left unencrypted
    // would fail here on its angle brackets.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(QString::fromLatin1(content)).hasMatch());

    std::unique_ptr<ColorGamutInfo> back(op.loadFromXmlFile(path));
    QVERIFY(back);
    QCOMPARE(back->BatchColorGamut.keys(), info->BatchColorGamut.keys());
    const BatchAdjustColorGamut *g = back->BatchColorGamut.value(QStringLiteral("批次 A&B"));
    QCOMPARE(g->RedCx, 0.1235);
    QCOMPARE(g->RedLum, 900.5556);
    QCOMPARE(g->BlueCy, 0.08);
    QCOMPARE(back->BatchColorGamut.value(QStringLiteral("b<2>"))->GreenLum, 1801.0);
    QCOMPARE(back->ExtendCoefResult.keys(), (QList<int>{3, 4}));
    // The second sample has i = 1: key 1 + 3 = 4 and coefficient 2000 - 1 = 1999.
    QCOMPARE(back->ExtendCoefResult.value(4)->greenGCoef, 1999);
    QCOMPARE(back->ExtendCoefResult.value(3)->redRCoef, 2047);
    QCOMPARE(back->DicBatchName, info->DicBatchName);
    QCOMPARE(back->ExtendCG->RedCx, 0.64);
    QCOMPARE(back->ExtendCG->BlueLum, 250.5);
    const BatchStateData *s = back->BatchSData.value(3);
    // This holds although the first entry's Cx was rounded and the second entry's colour changed,
    // so the equality does not vouch for the measurement entries. They are checked one by one
    // below.
    QVERIFY(*s == *info->BatchSData.value(3));
    QCOMPARE(s->AllScreenStartPoint, QPoint(-5, 7));
    QCOMPARE(s->GunMeasurementPrecisionList.size(), 2);
    const GunMeasurementPrecision *e = s->GunMeasurementPrecisionList.at(0);
    QCOMPARE(e->GMPColor, 1);
    // Both sides are float: the stored 0.1234567f was written as 0.1235 and narrowed again on
    // reading.
    QCOMPARE(e->Cx, float(0.1235));
    QCOMPARE(e->Lum, 1800.0f);
    QCOMPARE(e->StrVersion, QStringLiteral("Green"));
    // A colour number outside 0..2 is written empty and reads as red.
    QCOMPARE(s->GunMeasurementPrecisionList.at(1)->GMPColor, 0);
}

void tst_ColorGamutInfoFile::documentLayout()
{
    const auto info = sampleInfo();
    const QString xml = xmlOf(*info);
    QVERIFY(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    QVERIFY(xml.contains(QLatin1String("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")));
    // The leading space shows that the document is indented.
    QVERIFY(xml.contains(QLatin1String(" <StrVersion>1.0.1</StrVersion>")));
    QVERIFY(xml.contains(QLatin1String("<RedCx>0.1235</RedCx>")));
    // The colour number 5 gives an empty element, which may be spelled in either way.
    QVERIFY(xml.contains(QLatin1String("<Color></Color>")) || xml.contains(QLatin1String("<Color/>")));
    // The opening bracket must be escaped inside text; for the closing one XML allows both forms.
    QVERIFY(xml.contains(QLatin1String("<string>b&lt;2></string>")) || xml.contains(QLatin1String("<string>b&lt;2&gt;</string>")));
    // The sections must follow in this order. The last tag includes its value because the
    // measurement entries have StrVersion tags of their own.
    const QStringList order{QStringLiteral("<BatchColorGamut>"), QStringLiteral("<ExtendCoefResult>"),
                            QStringLiteral("<DicBatchName>"), QStringLiteral("<ExtendCG>"),
                            QStringLiteral("<BatchSData>"), QStringLiteral("<StrVersion>1.0.1")};
    int at = 0;
    for (const QString &tag : order) {
        const int next = xml.indexOf(tag, at);
        // The search goes on from the previous tag. A tag that is absent or comes too early gives
        // -1 and fails; the first is beyond 0 because the XML declaration precedes it.
        QVERIFY2(next > at, qPrintable(tag));
        at = next;
    }
}

void tst_ColorGamutInfoFile::emptyMaps()
{
    ColorGamutInfo info;
    const QString xml = xmlOf(info);
    // An empty map still writes its element, in the short form, and unset numbers are written as
    // 0.0000.
    for (const char *tag : {"<BatchColorGamut/>", "<ExtendCoefResult/>", "<DicBatchName/>", "<BatchSData/>"})
        QVERIFY2(xml.contains(QLatin1String(tag)), tag);
    QVERIFY(xml.contains(QLatin1String("<BlueCy>0.0000</BlueCy>")));
    SerializeColorGamutInfo s;
    std::unique_ptr<ColorGamutInfo> back(s.loadFromXmlString(xml));
    QVERIFY(back);
    QVERIFY(back->BatchColorGamut.isEmpty() && back->ExtendCoefResult.isEmpty()
            && back->DicBatchName.isEmpty() && back->BatchSData.isEmpty());
}

// Value tags in any letter case and a root of another name are read; a
// missing section gives an empty map; section names must match exactly.
void tst_ColorGamutInfoFile::lenientReading()
{
    QString xml = xmlOf(*sampleInfo());
    // This also renames the tag inside ExtendCG, so the 0.64 read below proves that the letter
    // case of value tags is ignored.
    xml.replace(QLatin1String("<RedCx>"), QLatin1String("<REDCX>")).replace(QLatin1String("</RedCx>"), QLatin1String("</REDCX>"));
    xml.replace(QLatin1String("ColorGamutInfo"), QLatin1String("OtherRoot"));
    const int from = xml.indexOf(QLatin1String("<BatchColorGamut>"));
    // The length of the closing tag is added so that the cut takes the whole section and the XML
    // stays well formed.
    const int to = xml.indexOf(QLatin1String("</BatchColorGamut>")) + int(qstrlen("</BatchColorGamut>"));
    xml.remove(from, to - from);
    // A section in the wrong case counts as missing: its map comes back empty and reading goes on.
    xml.replace(QLatin1String("DicBatchName"), QLatin1String("dicbatchname"));
    SerializeColorGamutInfo s;
    std::unique_ptr<ColorGamutInfo> back(s.loadFromXmlString(xml));
    QVERIFY(back);
    QVERIFY(back->BatchColorGamut.isEmpty());
    QVERIFY(back->DicBatchName.isEmpty());
    QCOMPARE(back->ExtendCG->RedCx, 0.64);
    QCOMPARE(back->BatchSData.size(), 2);

    // A repeated key replaces the earlier entry; other children are skipped.
    ColorGamutInfo twice;
    twice.DicBatchName.insert(1, QStringLiteral("first"));
    QString dup = xmlOf(twice);
    const QString item = QStringLiteral("<item><key><int>1</int></key><value><string>second</string></value></item><other/>");
    // Inserted just before the closing tag, so the new item follows "first" under the same key 1.
    // The later one wins and the map keeps one entry.
    dup.replace(QLatin1String("</DicBatchName>"), item + QLatin1String("</DicBatchName>"));
    std::unique_ptr<ColorGamutInfo> merged(s.loadFromXmlString(dup));
    QVERIFY(merged);
    QCOMPARE(merged->DicBatchName.value(1), QStringLiteral("second"));
    QCOMPARE(merged->DicBatchName.size(), 1);
}

void tst_ColorGamutInfoFile::refusals_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("throws");
    QTest::newRow("missing-ExtendCG") << "<ExtendCG>" << "<ExtendCGx>" << true;
    // A required value that is absent raises the exception, while a value that is present but
    // unacceptable makes the reader return null.
    QTest::newRow("missing-SelectHeight") << "<SelectHeight>96</SelectHeight>" << "" << true;
    QTest::newRow("missing-X") << "<X>-5</X>" << "" << true;
    // Number parsing accepts "inf" and "nan", so finiteness has to be checked separately.
    QTest::newRow("not-finite") << "<RedLum>900.5556</RedLum>" << "<RedLum>inf</RedLum>" << false;
    QTest::newRow("nan") << "<GreenCy>0.7400</GreenCy>" << "<GreenCy>nan</GreenCy>" << false;
    // Coefficients run from 0 to 2047; this row and the next lie one step beyond either end.
    QTest::newRow("coefficient-high") << "<redRCoef>2047</redRCoef>" << "<redRCoef>2048</redRCoef>" << false;
    QTest::newRow("coefficient-negative") << "<blueBCoef>1</blueBCoef>" << "<blueBCoef>-1</blueBCoef>" << false;
    QTest::newRow("negative-index") << "<int>3</int>" << "<int>-3</int>" << false;
    QTest::newRow("long-text") << "<SerialPort>192.168.0.10:5200</SerialPort>"
                               << QStringLiteral("<SerialPort>%1</SerialPort>").arg(QString(1025, QLatin1Char('x')))
                               << false;
    // A document type declaration is refused even though its entity is never used.
    QTest::newRow("doctype") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             << "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\">]>" << false;
}

void tst_ColorGamutInfoFile::refusals()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, throws);
    QString xml = xmlOf(*sampleInfo());
    // Guards against a row whose text no longer occurs in the sample; it would otherwise test an
    // unaltered document.
    QVERIFY(xml.contains(from));
    // Replaces the first occurrence alone: for negative-index that is the key in ExtendCoefResult,
    // while the same key in later maps stays 3.
    xml.replace(xml.indexOf(from), from.size(), to);

    SerializeColorGamutInfo s;
    if (throws)
        QVERIFY_EXCEPTION_THROWN(s.loadFromXmlString(xml), NullDomNodeException);
    else
        QVERIFY(!std::unique_ptr<ColorGamutInfo>(s.loadFromXmlString(xml)));

    // Through the file no exception escapes.
    ColorGamutInfoOpertion op;
    const QString path = m_dir.filePath(QStringLiteral("refused.lxy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Encrypted in the regular way, so that the file gets past decryption and the refusal comes
    // from the altered XML. Base64 is plain ASCII, so toLatin1 loses nothing.
    file.write(op.encryptToBase64(xml).toLatin1());
    // Closing flushes the data before the file is opened again for reading.
    file.close();
    QVERIFY(!std::unique_ptr<ColorGamutInfo>(op.loadFromXmlFile(path)));
}

void tst_ColorGamutInfoFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not-base64") << QByteArray("this is no base64 text! <ColorGamutInfo/>");
    // XML that is not encrypted is refused here, while SerializeColorGamutInfo reads such files
    // directly.
    QTest::newRow("plain-xml") << QByteArray("<ColorGamutInfo><ExtendCG/></ColorGamutInfo>");
    QTest::newRow("other-key") << QByteArray("pAspuP4G5NLQOQcTZsAM9Q==");
}

void tst_ColorGamutInfoFile::badFiles()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("bad.lxy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    ColorGamutInfoOpertion op;
    QVERIFY(!std::unique_ptr<ColorGamutInfo>(op.loadFromXmlFile(path)));
    // A file that does not exist gives null as well, like unreadable content.
    QVERIFY(!std::unique_ptr<ColorGamutInfo>(op.loadFromXmlFile(m_dir.filePath(QStringLiteral("missing.lxy")))));
}

void tst_ColorGamutInfoFile::oversizedFile()
{
    const auto info = sampleInfo();
    const QString path = m_dir.filePath(QStringLiteral("big.lxy"));
    ColorGamutInfoOpertion op;
    QVERIFY(op.saveToXmlFile(path, *info));
    // Loading works before the file grows, so the later null is due to the added bytes.
    QVERIFY(std::unique_ptr<ColorGamutInfo>(op.loadFromXmlFile(path)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // MaxFileSize bytes on top of a valid file put it over the limit, whatever the size of the
    // original.
    file.write(QByteArray(ColorGamutInfoOpertion::MaxFileSize, 'A'));
    file.close();
    QVERIFY(!std::unique_ptr<ColorGamutInfo>(op.loadFromXmlFile(path)));
}

void tst_ColorGamutInfoFile::unwritablePath()
{
    ColorGamutInfoOpertion op;
    // Saving does not create missing folders; it returns false.
    QVERIFY(!op.saveToXmlFile(m_dir.filePath(QStringLiteral("no/such/folder/x.lxy")), ColorGamutInfo()));
    SerializeColorGamutInfo s;
    QVERIFY(!s.saveToXmlFile(ColorGamutInfo(), m_dir.filePath(QStringLiteral("no/such/folder/x.xml"))));
    const QString plain = m_dir.filePath(QStringLiteral("plain.xml"));
    // The two classes take path and data in opposite order. This save succeeds in an existing
    // folder, which ties the failures above to the path.
    QVERIFY(s.saveToXmlFile(*sampleInfo(), plain));
    QVERIFY(std::unique_ptr<ColorGamutInfo>(s.loadFromXmlFile(plain)));
}

void tst_ColorGamutInfoFile::exceptionMessage()
{
    SerializeColorGamutInfo s;
    try {
        s.loadFromXmlString(QStringLiteral("<ColorGamutInfo/>"));
        // Reached only if nothing was thrown.
        QFAIL("no exception");
    } catch (const NullDomNodeException &e) {
        // Missing maps are tolerated, so the first node missed in an empty root is a required
        // number. The message names RedLum, so reading another value first would change this text.
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("NullDomNodeException: func: getNodeText(); error: not find node:RedLum"));
    }
}

// Files and XML need no display, so a core application is enough.
QTEST_GUILESS_MAIN(tst_ColorGamutInfoFile)
#include "tst_colorgamutinfofile.moc"
