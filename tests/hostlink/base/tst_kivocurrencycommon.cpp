/*
 * Pins the behaviour of a set of static helpers: BCD and version text, EDID checksums, frame
 * rates, card type limits, file access, program folders and gamma curves. Most tests call a helper
 * with fixed input and compare the exact result, including the value that stands for failure. The
 * program tests build a temporary folder with a dictionary and a scrambled binary, then let the
 * helper find the version through them. The curve tests check properties such as order, bit depth
 * and end points, since those hold for all parameter rows.
 */
#include "kivocurrencycommon.h"

#include <QtTest>

#include <memory>

using K = KivoCurrencyCommon;

class TestKivoCurrencyCommon : public QObject
{
    Q_OBJECT
private slots:
    void bcd();
    void versionAndRemarks();
    void edidChecksum();
    void frameRates();
    void cardTypes();
    void resolutionLimit_data();
    void resolutionLimit();
    void fileHelpers();
    void programEdition();
    void programEditionRefusesOutsideNames_data();
    void programEditionRefusesOutsideNames();
    void gammaCurve_data();
    void gammaCurve();
    void gammaLowGrayBase();
    void gammaTables();
};

void TestKivoCurrencyCommon::bcd()
{
    // The two decimal digits become the two hex digits, so 45 gives 0x45. A byte holds two such
    // digits, which is why 99 is the last good input and 100 gives -1.
    QCOMPARE(K::DectoBCD(45), 0x45);
    QCOMPARE(K::DectoBCD(0), 0);
    QCOMPARE(K::DectoBCD(99), 0x99);
    QCOMPARE(K::DectoBCD(100), -1);
    QCOMPARE(K::BCDtoDec(0x45), 45);
    // Digits above the low byte are dropped: 0x145 reads as 45, with no error.
    QCOMPARE(K::BCDtoDec(0x145), 45);
}

void TestKivoCurrencyCommon::versionAndRemarks()
{
    // Bytes print as lower-case hex without leading zeros, joined by dots: 0x0A becomes a, and
    // 0x10 in the next check becomes 10, not 16.
    QCOMPARE(K::GetVerInfo(QByteArray("\x01\x02\x0A\xFF", 4)), QStringLiteral("1.2.a.ff"));
    QCOMPARE(K::GetVerInfo(QByteArray("\x00\x10", 2)), QStringLiteral("0.10"));
    QCOMPARE(K::GetVerInfo(QByteArray()), QString());
    // Text ends at the first zero byte, so the C behind it is lost. The explicit length 4 is
    // needed to get that zero into the array at all.
    QCOMPARE(K::GetRemarks(QByteArray("AB\0C", 4)), QStringLiteral("AB"));
    // Checked with isNull because QCOMPARE treats a null and an empty string as equal.
    QVERIFY(K::GetRemarks(QByteArray()).isNull());
    QCOMPARE(K::GetRemarks(QByteArray("\xE4\xBD\xA0", 3)), QString::fromUtf8("\xE4\xBD\xA0"));
}

void TestKivoCurrencyCommon::edidChecksum()
{
    QByteArray block(128, '\0');
    block[0] = char(0xFF);
    block[1] = char(0xF4); // 0x1F3 in all
    QVERIFY(K::CalculateSum(&block));
    // The last byte brings the block's sum to a multiple of 256: 0x1F3 leaves 0xF3, and 0xF3 +
    // 0x0D = 0x100.
    QCOMPARE(quint8(block.at(127)), quint8(0x0D));

    // Two blocks get a checksum each. 127 ones sum to 127, so byte 127 and byte 255 must both
    // become 129 to reach 256.
    QByteArray two(256, '\x01');
    QVERIFY(K::CalculateSum(&two));
    int first = 0;
    int second = 0;
    for (int i = 0; i < 128; ++i) {
        // The cast matters where char is signed: 129 would otherwise be added as -127.
        first += quint8(two.at(i));
        second += quint8(two.at(128 + i));
    }
    QCOMPARE(first % 256, 0);
    QCOMPARE(second % 256, 0);

    // One byte short of a block: the call fails and must not have touched the data.
    QByteArray shortBlock(127, '\x05');
    QVERIFY(!K::CalculateSum(&shortBlock));
    QCOMPARE(shortBlock, QByteArray(127, '\x05'));
}

void TestKivoCurrencyCommon::frameRates()
{
    QCOMPARE(K::GetInputFrequencyValue(K::Fre85), 85.0);
    QCOMPARE(K::GetInputFrequencyValue(K::EquipFreType(10)), -1.0);
    bool ok = false;
    QCOMPARE(K::GetInputFrequencyEnum(120, &ok), K::Fre120);
    QVERIFY(ok);
    // An unlisted rate still returns a usable-looking value, Fre60, so callers have to look at ok
    // to notice that 59 was not found.
    QCOMPARE(K::GetInputFrequencyEnum(59, &ok), K::Fre60);
    QVERIFY(!ok);
}

void TestKivoCurrencyCommon::cardTypes()
{
    // Two different model numbers lead to the same card type, so the mapping cannot be reversed.
    QCOMPARE(K::modelIdToQXCarType(0x7101), KivoEnumDefine::QS11);
    QCOMPARE(K::modelIdToQXCarType(0x1102), KivoEnumDefine::QS11);
    QCOMPARE(K::modelIdToQXCarType(0x7102), KivoEnumDefine::RW82);
    // Bits above the low 16 are ignored: 0x16101 is looked up as 0x6101.
    QCOMPARE(K::modelIdToQXCarType(0x10000 | 0x6101), KivoEnumDefine::KivomaxHD);
    QVERIFY(K::IsRWCardType(0x7103));
    QVERIFY(!K::IsRWCardType(0x7101));
    QCOMPARE(K::getRWCMaxOuputCount(KivoEnumDefine::RW82), 2);
    QCOMPARE(K::getRWCMaxOuputCount(KivoEnumDefine::RW83), 3);
    QCOMPARE(K::getRWCMaxOuputCount(KivoEnumDefine::TR62), 4);
    QCOMPARE(K::getRWCMaxScreenCount(KivoEnumDefine::TR62), 225);
    QCOMPARE(K::getRWCMaxWindowsCount(KivoEnumDefine::RW82), 3);
    // A card type outside the RW group gives 0 here, not an error.
    QCOMPARE(K::getRWCInputSourceCount(KivoEnumDefine::QS11), 0);
    QVERIFY(K::IsSupportLoadProgram(KivoEnumDefine::RW82, K::ProgramType6));
    QVERIFY(!K::IsSupportLoadProgram(KivoEnumDefine::RW82, K::ProgramType1));
    QVERIFY(!K::IsSupportLoadProgram(KivoEnumDefine::RW83, K::ProgramType0));
}

void TestKivoCurrencyCommon::resolutionLimit_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("expected");
    // (1920 + 0) x (1080 + 0) x 60 / 10000 = 12441, whole hundreds 124
    QTest::newRow("below limit") << 60.0 << QVector<int>{1920, 1080, 0, 0} << 125 << true;
    // The limit itself is already too much: 124 has to be below the limit, and 124 is not below
    // 124.
    QTest::newRow("at limit") << 60.0 << QVector<int>{1920, 1080, 0, 0} << 124 << false;
    // A negative product is refused although it is smaller than the limit, so a plain less-than
    // test would not do.
    QTest::newRow("negative product") << 60.0 << QVector<int>{-1920, 1080, 0, 0} << 1000 << false;
}

void TestKivoCurrencyCommon::resolutionLimit()
{
    QFETCH(double, rate);
    QFETCH(QVector<int>, sizes);
    QFETCH(int, limit);
    QFETCH(bool, expected);
    QCOMPARE(K::IsSupportThisRelution(rate, sizes[0], sizes[1], sizes[2], sizes[3], limit), expected);
}

void TestKivoCurrencyCommon::fileHelpers()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    // Saving needs an existing file: a missing one gives false and is not created.
    QVERIFY(!K::SaveFile(missing, QByteArray("abc")));
    QVERIFY(!QFile::exists(missing));

    const QString path = dir.filePath(QStringLiteral("ten.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    // Closed before the helpers open the same path, so the ten digits are on disk by then.
    file.close();
    QVERIFY(K::SaveFile(path, QByteArray("abc")));
    QByteArray content;
    QVERIFY(K::GetFileValue(path, &content));
    // Saving overwrites from the start and does not shorten the file: three new bytes replace 012,
    // and 3456789 stays behind them.
    QCOMPARE(content, QByteArray("abc3456789"));
    QVERIFY(K::OpenFile(path, &content));
    QCOMPARE(content, QByteArray("abc3456789"));
    QVERIFY(K::GetDisplayInfo(&content, path));
    QVERIFY(!K::GetDisplayInfo(&content, QString()));
    QVERIFY(!K::GetFileValue(missing, &content));
}

// A failed QVERIFY in here returns from this helper only, and the calling test runs on, already
// marked as failed. The file is flushed and closed when the local QFile goes out of scope.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// XOR with one key byte undoes itself, so the same operation turns plain content into file content
// and back.
static QByteArray scrambled(const QByteArray &plain)
{
    QByteArray out = plain;
    for (char &c : out)
        c = char(quint8(c) ^ K::ProgramFileScrambleKey);
    return out;
}

void TestKivoCurrencyCommon::programEdition()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KivoDictionary.xml")),
              "<Dictionary>\n"
              "  <SenderModel>1101</SenderModel>\n"
              "  <SenderModel>6106</SenderModel>\n"
              "  <StrFileName>mcu.bin</StrFileName>\n"
              "  <StrFileName>fpga.bin</StrFileName>\n"
              "  <StrFileName>lib.bin</StrFileName>\n"
              "  <StrFileName>main.bin</StrFileName>\n"
              "  <Other>ignored</Other>\n"
              "</Dictionary>\n");
    // Bytes 4 to 7 of the plain content carry the version, here 02 00 0b 10. The length 12 is
    // given because the content starts with zero bytes. The other three files named in the
    // dictionary are not created, so finding the version must not depend on them.
    writeFile(dir.filePath(QStringLiteral("main.bin")), scrambled(QByteArray("\0\0\0\0\x02\x00\x0b\x10rest", 12)));

    int model = 0;
    QStringList names;
    QVERIFY(K::GetPropertyFileValue(dir.filePath(QStringLiteral("KivoDictionary.xml")), &model, &names));
    // Model text is read as hex, and with two SenderModel entries the later one wins.
    QCOMPARE(model, 0x6106);
    // Names keep their order in the dictionary. That order carries meaning, since the fourth name
    // is the file whose version is read.
    QCOMPARE(names, (QStringList{"mcu.bin", "fpga.bin", "lib.bin", "main.bin"}));

    QString version;
    // Reset so that the model found by the earlier call cannot satisfy the check below.
    model = 0;
    QVERIFY(K::GetProgramEdition(dir.path(), &version, &model));
    QCOMPARE(version, QStringLiteral("2.0.b.10"));
    QCOMPARE(model, 0x6106);

    QByteArray unscrambled;
    QVERIFY(K::EncryptionOrDecryption(dir.filePath(QStringLiteral("main.bin")), K::ProgramFileScrambleKey,
                                      &unscrambled));
    QVERIFY(unscrambled.endsWith("rest"));

    QTemporaryDir empty;
    QVERIFY(!K::GetProgramEdition(empty.path(), &version, &model));
}

// The fourth name is the one that gets opened, so it has to be a bare file name. The rows cover
// parent and sub folders, an absolute path, a backslash as separator and a lone dot dot.
void TestKivoCurrencyCommon::programEditionRefusesOutsideNames_data()
{
    QTest::addColumn<QString>("fourthName");
    QTest::newRow("parent folder") << "../secret.bin";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("sub folder") << "sub/main.bin";
    QTest::newRow("backslash") << "sub\\main.bin";
    QTest::newRow("dot dot alone") << "..";
}

void TestKivoCurrencyCommon::programEditionRefusesOutsideNames()
{
    QFETCH(QString, fourthName);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KivoDictionary.xml")),
              QStringLiteral("<SenderModel>6101</SenderModel>\n<StrFileName>a</StrFileName>\n"
                             "<StrFileName>b</StrFileName>\n<StrFileName>c</StrFileName>\n"
                             "<StrFileName>%1</StrFileName>\n")
                  .arg(fourthName)
                  .toUtf8());
    QString version;
    int model = 0;
    // QtTest fails the test if this warning does not arrive. That tells a refusal because of the
    // name apart from a file that merely could not be opened.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside its folder")));
    QVERIFY(!K::GetProgramEdition(dir.path(), &version, &model));
}

void TestKivoCurrencyCommon::gammaCurve_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<bool>("reshape");
    QTest::addColumn<bool>("blended");
    QTest::newRow("plain 2.2 16 bit") << 2.2 << 16 << 1.0 << false << false;
    QTest::newRow("reshaped low gray") << 2.8 << 14 << 1.0 << true << false;
    QTest::newRow("blended lift") << 2.2 << 16 << 1.0 << false << true;
    QTest::newRow("8 bit") << 2.2 << 8 << 1.0 << false << false;
    QTest::newRow("half brightness") << 2.2 << 16 << 0.5 << false << false;
    QTest::newRow("linear") << 1.0 << 16 << 1.0 << false << false;
}

void TestKivoCurrencyCommon::gammaCurve()
{
    QFETCH(double, gamma);
    QFETCH(int, bits);
    QFETCH(double, brightness);
    QFETCH(bool, reshape);
    QFETCH(bool, blended);
    int count = 0;
    // The caller owns the returned array. It is held as int[] so that it is released with
    // delete[].
    std::unique_ptr<int[]> curve(K::CountGammaCurve(&count, gamma, bits, brightness, reshape, blended, 0));
    QCOMPARE(count, 256);
    // Values are on a 16-bit scale, and a smaller depth leaves the low bits clear: 14 bits give
    // mask 3, 8 bits give 255, and 16 bits give 0, which lets any value pass.
    const int mask = (1 << (16 - bits)) - 1;
    for (int i = 0; i < 256; ++i) {
        QVERIFY2(curve[i] >= 0 && curve[i] <= 65535, qPrintable(QString::number(i)));
        QCOMPARE(curve[i] & mask, 0);
        if (i > 0)
            QVERIFY2(curve[i] >= curve[i - 1], qPrintable(QStringLiteral("not rising at %1").arg(i)));
    }
    QCOMPARE(curve[0], 0);
    // The expected top entry is cut to the same depth. Half brightness gives 32767 at 16 bits, and
    // 8 bits give 65280. The next check allows one step of that depth for rounding.
    const int full = int(65535 * brightness) & ~mask;
    QVERIFY(qAbs(curve[255] - full) <= mask + 1);

    // A limit caps every entry.
    std::unique_ptr<int[]> limited(K::CountGammaCurve(&count, gamma, bits, brightness, reshape, blended, 1000));
    for (int i = 0; i < 256; ++i)
        QVERIFY(limited[i] <= 1000);
}

void TestKivoCurrencyCommon::gammaLowGrayBase()
{
    // At 16 bits the low gray mode picks the base, while the 14-bit rows get theirs from the gray
    // realize value. A depth of 17 falls back to 0, meaning no lift.
    QCOMPARE(K::GetGammaBaseParameters(16, K::LowGrayMode1, K::GrayRealize0), 4);
    QCOMPARE(K::GetGammaBaseParameters(16, K::LowGrayMode2, K::GrayRealize0), 8);
    QCOMPARE(K::GetGammaBaseParameters(14, K::LowGrayOff, K::GrayRealize3), 16);
    QCOMPARE(K::GetGammaBaseParameters(14, K::LowGrayOff, K::GrayRealize1), 0);
    QCOMPARE(K::GetGammaBaseParameters(17, K::LowGrayMode1, K::GrayRealize0), 0);

    int count = 0;
    std::unique_ptr<int[]> plain(K::CountGammaCurve(&count, 2.2, 16, 1.0, false, false, 0));
    std::unique_ptr<int[]> lifted(
        K::CountGammaCurve(&count, 2.2, 16, 1.0, false, false, K::LowGrayMode2, K::GrayRealize0, 0));
    int firstNonZero = 0;
    while (plain[firstNonZero] == 0)
        ++firstNonZero;
    // The first non-zero entry becomes the base itself, without its plain value added. The entry
    // after it is its plain value plus 8, and the top entry is not raised, so full brightness
    // stays the same.
    QCOMPARE(lifted[firstNonZero], 8);
    QCOMPARE(lifted[firstNonZero + 1], plain[firstNonZero + 1] + 8);
    QCOMPARE(lifted[255], plain[255]);
}

void TestKivoCurrencyCommon::gammaTables()
{
    const int curve[3] = {0x1234, 0, 0xFFFF};
    QByteArray out;
    K::GetGammaTable(curve, 3, &out);
    // Entries go out as two bytes, low byte first: 0x1234 becomes 34 12.
    QCOMPARE(out, QByteArray("\x34\x12\x00\x00\xFF\xFF", 6));
    // The byte array overload widens instead: the input byte comes first, followed by a zero high
    // byte.
    QCOMPARE(K::GetGammaTable(QByteArray("\x01\x02", 2)), QByteArray("\x01\x00\x02\x00", 4));

    const QByteArray table = K::GetGammaValue(0, 0, 2.2);
    QCOMPARE(table.size(), 256);
    QCOMPARE(quint8(table.at(0)), quint8(0));
    QCOMPARE(quint8(table.at(255)), quint8(255));
    for (int i = 1; i < 256; ++i)
        QVERIFY(quint8(table.at(i)) >= quint8(table.at(i - 1)));
    // Before the start the low value, from the end on the high value.
    const QByteArray window = K::GetGammaValue(10, 20, 0x1000, 0x8000, 1.0);
    QCOMPARE(quint8(window.at(9)), quint8(0x10));
    QCOMPARE(quint8(window.at(10)), quint8(0x10));
    QCOMPARE(quint8(window.at(20)), quint8(0x80));
    QCOMPARE(quint8(window.at(255)), quint8(0x80));
    // With the end before the start, entry 150 already lies past the end and takes the high value,
    // so swapped bounds must not break the calculation.
    const QByteArray reversed = K::GetGammaValue(200, 100, 0, 0xFFFF, 1.0);
    QCOMPARE(quint8(reversed.at(150)), quint8(0xFF));
}

QTEST_GUILESS_MAIN(TestKivoCurrencyCommon)
#include "tst_kivocurrencycommon.moc"
