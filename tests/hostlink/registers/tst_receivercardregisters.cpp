#include "registertestsupport.h"

#include <QTemporaryDir>

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 1;
constexpr int PortAddr = 6;
constexpr int Card = 0x0203;

using CardRead = PackageRequestReadData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                             const QString &);
using OwnOrderRead = PackageRequestReadData *(*)(const QString &, unsigned char, int, unsigned char, unsigned short,
                                                 const QString &);
using ValueWrite = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                                const QString &, bool, int);

PackageRequestReadData *read(CardRead fn)
{
    return fn(portName(), Dest, PortAddr, Card, Timeout, tag());
}

PackageRequestReadData *read(OwnOrderRead fn)
{
    return fn(portName(), Dest, Timeout, PortAddr, Card, tag());
}

} // namespace

class TestReceiverCardRegisters : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void smartLedSerialNumberTimeout();
    void fileRequests();
    void parsers_data();
    void parsers() { checkParserRow(); }
    void gammaTableFileParser();
};

void TestReceiverCardRegisters::builders_data()
{
    builderColumns();
    const struct
    {
        const char *name;
        CardRead read;
        ValueWrite write;
        uint address;
    } values[] = {
        {"gamma", P::readGamma, P::writeGamma, 0x02000000},
        {"global-brightness", P::readGlobalBrightness, P::writeGlobalBrightness, 0x02000001},
        {"red-brightness", P::readRedBrightness, P::writeRedBrightness, 0x02000002},
        {"green-brightness", P::readGreenBrightness, P::writeGreenBrightness, 0x02000003},
        {"blue-brightness", P::readBlueBrightness, P::writeBlueBrightness, 0x02000004},
        {"red-gain", P::readRgain, P::writeRgain, 0x0200005D},
        {"green-gain", P::readGgain, P::writeGgain, 0x0200005E},
        {"blue-gain", P::readBgain, P::writeBgain, 0x0200005F},
    };
    for (const auto &v : values) {
        const QByteArray name(v.name);
        addRead(name + "/read", read(v.read), 1, Dest, PortAddr, Card, v.address, 1);
        addWrite(name + "/write-low-byte", v.write(portName(), Dest, PortAddr, Card, Timeout, tag(), true, 0x1FF), 1,
                 Dest, PortAddr, Card, v.address, true, bytes({0xFF}));
    }

    const struct
    {
        const char *name;
        CardRead read;
        uint address;
        int length;
    } reads[] = {
        {"parameter-block", P::readScannerBase, 0x02000000, 512},
        {"serial-number", P::readScannerSerialNumber, 0x0200008B, 2},
        {"board-angle", P::readScannerBoardAngle, 0x0200009B, 1},
        {"smart-led-enable", P::readScannerSmartLedEnable, 0x020000F3, 1},
        {"colour-restore-switch", P::readColorRestoreSwitch, 0x02000130, 1},
        {"model-id", P::readScannerModeID, 0x00000000, 2},
        {"smart-led-number", P::readScannerSmartLedNumber, 0x03002000, 5},
        {"red-gamma-table", P::readRedGammaTable, 0x05000000, 1024},
        {"fpga-info", P::readScannerFPGAInfo, 0x08000000, 256},
        {"mcu-info", P::readScannerMCUinfo, 0x09000000, 256},
        {"colour-restore-info", P::readColorRestoreInfo, 0x12009000, 256},
    };
    for (const auto &r : reads)
        addRead(r.name, read(r.read), 1, Dest, PortAddr, Card, r.address, r.length);
    addRead("bit-error-rate", read(P::ReadBitErrorRateData), 1, Dest, PortAddr, Card, 0x0200014B, 2);
    addRead("status-block", read(P::ReadAllStatus), 1, Dest, PortAddr, Card, 0x0A000000, 82);
    addRead("double-voltage", read(P::ReadDoubleVoltageStatus), 1, Dest, PortAddr, Card, 0x14000420, 4);
    addRead("parameter-block-part",
            P::ReadOnePackageSBParameters(portName(), Dest, Timeout, PortAddr, Card, tag(), 200), 1, Dest, PortAddr,
            Card, 0x02000000, 200);

    const QByteArray block = pattern(512);
    addWrite("parameter-block/write",
             P::writeScannerBase(portName(), Dest, PortAddr, Card, Timeout, tag(), true, block), 1, Dest, PortAddr,
             Card, 0x02000000, true, block);
    addWrite("board-angle/write-first-byte",
             P::writeScannerBoardAngle(portName(), Dest, PortAddr, Card, Timeout, tag(), false, bytes({90, 1, 2})), 1,
             Dest, PortAddr, Card, 0x0200009B, false, bytes({90}));
    addWrite("18-bit/on", P::writeScanner18BitEnable(portName(), Dest, PortAddr, Card, Timeout, tag(), true), 1, Dest,
             PortAddr, Card, 0x0200019C, false, bytes({5}));
    addWrite("18-bit/off", P::writeScanner18BitEnable(portName(), Dest, PortAddr, Card, Timeout, tag(), false), 1,
             Dest, PortAddr, Card, 0x0200019C, false, bytes({0}));
    addWrite("clear-view/on-3-minus-2",
             P::setZedadUzarInfo(portName(), Dest, PortAddr, Card, Timeout, tag(), true, 3, -2), 1, Dest, PortAddr,
             Card, 0x0200019D, false, bytes({0x05, 0x03, 0x82}));
    addWrite("clear-view/off-0-5", P::setZedadUzarInfo(portName(), Dest, PortAddr, Card, Timeout, tag(), false, 0, 5),
             1, Dest, PortAddr, Card, 0x0200019D, false, bytes({0x00, 0x00, 0x05}));
    addWrite("clear-view/levels-176-minus-24",
             P::setZedadUzarInfo(portName(), Dest, PortAddr, Card, Timeout, tag(), true, 176, -24), 1, Dest, PortAddr,
             Card, 0x0200019D, false, bytes({0x05, 0xB0, 0x98}));
    addWrite("recalculate", P::writeScannerBoardRecalculateCmd(portName(), Dest, PortAddr, Card, Timeout, tag()), 1,
             Dest, PortAddr, Card, 0x01000012, false, bytes({0}));
    addWrite("bit-error-clear",
             P::WriteBitErrorRateClearData(portName(), Dest, PortAddr, Card, Timeout, tag(), bytes({0x5A, 0x01})), 1,
             Dest, PortAddr, Card, 0x01000076, false, bytes({0x5A}));
    addWrite("module-operation",
             P::writeScannerMoudleOperCmd(portName(), Dest, PortAddr, Card, Timeout, tag(), true, pattern(14)), 1,
             Dest, PortAddr, Card, 0x01000079, true, pattern(11));
    addWrite("module-operation-short-padded",
             P::writeScannerMoudleOperCmd(portName(), Dest, PortAddr, Card, Timeout, tag(), false, pattern(4)), 1,
             Dest, PortAddr, Card, 0x01000079, false, pattern(4) + QByteArray(7, '\0'));
    addWrite("red-gamma-table/write",
             P::writeRedGammaTable(portName(), Dest, PortAddr, Card, Timeout, tag(), false, pattern(1024)), 1, Dest,
             PortAddr, Card, 0x05000000, false, pattern(1024));
    addWrite("red-gamma-table/part-at-512",
             P::writeRedGammaTableData(portName(), Dest, PortAddr, Card, Timeout, tag(), true, pattern(512), 512), 1,
             Dest, PortAddr, Card, 0x05000200, true, pattern(512));
    addRead("smart-led-serials",
            P::readScannerSmartLedSerialNumber(portName(), Dest, PortAddr, Card, 28, Timeout, tag()), 1, Dest,
            PortAddr, Card, 0x16000000, 28);
}

void TestReceiverCardRegisters::smartLedSerialNumberTimeout()
{
    // The length comes before the time-out in this builder.
    QScopedPointer<PackageRequestReadData> r(
        P::readScannerSmartLedSerialNumber(portName(), Dest, PortAddr, Card, 28, 5000, tag()));
    QCOMPARE(r->getReplyDataLength(), 28);
    QCOMPARE(r->getTimeout(), 5000);
}

void TestReceiverCardRegisters::fileRequests()
{
    QScopedPointer<PackageRequestReadFile> readFile(
        P::readRedGammaTable(portName(), Dest, PortAddr, Card, Timeout, tag(), QStringLiteral("/tmp/red.bin")));
    QCOMPARE(readFile->getReplyDataLength(), 1024);
    QCOMPARE(readFile->fileNameWithPath(), QStringLiteral("/tmp/red.bin"));
    QCOMPARE(readFile->getDeviceType(), 1);
    QCOMPARE(int(readFile->getPortAddr()), PortAddr);
    QCOMPARE(int(readFile->getScanBoardAddr()), Card);
    QCOMPARE(readFile->address(), 0x05000000u);
    QCOMPARE(int(readFile->getScrAddr()), 0xFE);

    QScopedPointer<PackageRequestWriteFile> writeFile(P::writeRedGammaTable(
        portName(), Dest, PortAddr, Card, Timeout, tag(), true, QStringLiteral("/tmp/red.bin"), 16));
    QCOMPARE(writeFile->FileNameWithPaht(), QStringLiteral("/tmp/red.bin"));
    QCOMPARE(writeFile->Offset(), 16);
    QVERIFY(writeFile->bBroadcast());
    QCOMPARE(writeFile->getDeviceType(), 1);
    QCOMPARE(writeFile->address(), 0x05000000u);
}

void TestReceiverCardRegisters::parsers_data()
{
    parserColumns();
    const struct
    {
        const char *name;
        NumberParser parse;
    } numbers[] = {
        {"gamma", P::parseGamma},
        {"global-brightness", P::parseGlobalBrightness},
        {"red-brightness", P::parseRedBrightness},
        {"green-brightness", P::parseGreenBrightness},
        {"blue-brightness", P::parseBlueBrightness},
        {"red-gain", P::parseRgain},
        {"green-gain", P::parseGgain},
        {"blue-gain", P::parseBgain},
    };
    for (const auto &n : numbers)
        addStandardParserRows(n.name, numberRun(n.parse), 1, Form::Number);
    addStandardParserRows("parameter-block", bytesRun(P::parseScannerBase), 512, Form::Plain);
    addStandardParserRows("bit-error-rate", bytesRun(P::ParseBitErrorRateData), 2, Form::Plain);

    // The gamma table's data form looks at the bytes only.
    const ParserRun gamma = [](PackageRequestReadData *r, QVariant *out) {
        *out = QVariant();
        return P::parseRedGammaTable(r);
    };
    addParserRow("red-gamma/1024", gamma, reply(pattern(1024)), true, QVariant());
    addParserRow("red-gamma/1024-ack-refused", gamma, reply(pattern(1024), CommResults::ok, 3), true, QVariant());
    addParserRow("red-gamma/1023", gamma, reply(pattern(1023)), false, QVariant());
    addParserRow("red-gamma/1025", gamma, reply(pattern(1025)), false, QVariant());
    addParserRow("red-gamma/stated-but-not-held", gamma, reply(pattern(10), CommResults::ok, 0, 1024), false,
                 QVariant());
}

void TestReceiverCardRegisters::gammaTableFileParser()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto check = [&](const QString &path, bool accepted) {
        QScopedPointer<PackageRequestReadFile> r(
            P::readRedGammaTable(portName(), Dest, PortAddr, Card, Timeout, tag(), path));
        r->setCommResult(CommResults::timeout); // the file decides, not the result
        QString got = QStringLiteral("stale");
        QCOMPARE(P::parseRedGammaTable(r.data(), got), accepted);
        QCOMPARE(got, accepted ? path : QString());
    };
    const auto writeFile = [&](const QString &name, int size) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(pattern(size));
        return dir.filePath(name);
    };
    check(writeFile(QStringLiteral("exact.bin"), 1024), true);
    check(writeFile(QStringLiteral("short.bin"), 1023), false);
    check(writeFile(QStringLiteral("long.bin"), 1025), false);
    check(dir.filePath(QStringLiteral("missing.bin")), false);
    check(dir.path(), false);
}

QTEST_GUILESS_MAIN(TestReceiverCardRegisters)
#include "tst_receivercardregisters.moc"
