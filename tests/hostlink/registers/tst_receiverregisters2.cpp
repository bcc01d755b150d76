#include "registertestsupport.h"

#include <QTemporaryDir>

using namespace RegisterTest;
using P = TGProtocolParser;

namespace {

constexpr int Dest = 0;
constexpr int Port = 2;
constexpr int Card = 0x0105;

using CardRead = PackageRequestReadData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                             const QString &);
using CardGiven = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                               const QString &, const QByteArray &);
using CardGivenBroadcast = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short,
                                                        int, const QString &, bool, const QByteArray &);
using CardValue = PackageRequestWriteData *(*)(const QString &, unsigned char, unsigned char, unsigned short, int,
                                               const QString &, bool, int);

} // namespace

class TestReceiverRegisters2 : public QObject
{
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilderRow(); }
    void parsers_data();
    void parsers() { checkParserRow(); }
    void gammaTableFile();
    void gammaTableRequests();
};

void TestReceiverRegisters2::builders_data()
{
    builderColumns();
    const QString &n = portName();
    const QString &t = tag();
    const struct
    {
        const char *name;
        CardRead read;
        uint address;
        int length;
    } reads[] = {
        {"config-register", P::readConfigRegister, 0x01000019, 11},
        {"size", P::readScanBoardSize, 0x02000017, 4},
        {"self-test", P::readSelfTestMode, 0x02000101, 1},
        {"cabinet-info", P::readCabinetBaseInfo, 0x16000000, 28},
        {"correction-type", P::readCorrectionType, 0x02000051, 1},
        {"aver-matrix", P::readAverMatrix, 0x02000110, 32},
        {"cabinet-id", P::readScannerCabinetID, 0x03000680, 57},
        {"correct-location", P::readCabinetCorrectLocationSize, 0x030006E0, 20},
        {"brightness-mode", P::readBrigntnessModeParameters, 0x02000171, 1},
    };
    for (const auto &r : reads)
        addRead(r.name, r.read(n, Dest, Port, Card, Timeout, t), 1, Dest, Port, Card, r.address, r.length);

    const struct
    {
        const char *name;
        CardGiven write;
        uint address;
        int length;
    } given[] = {
        {"beacon", P::writeBeaconStatus, 0x0100009B, 1},
        {"colour-restore-matrix", P::sendSetColorRestoreMatrixAndEnable, 0x02000130, 10},
        {"colour-restore-info", P::sendSetColorRestoreInfo, 0x12009000, 256},
        {"cabinet-info", P::writeCabinetBaseInfo, 0x16000000, 28},
        {"cabinet-info-flag", P::writeCabinetBaseInfoFlag, 0x0100009D, 1},
        {"correction-type", P::writeCorrectionType, 0x02000051, 1},
        {"correction-on", P::setCorrectionOn, 0x02000051, 1},
        {"self-test/set", P::setSelfTestMode, 0x02000101, 1},
        {"starting-logo", P::setStoreStartingLogoImage, 0x01000015, 1},
        {"no-signal-mode", P::setDisplayModeWhenNoSignal, 0x02000053, 1},
        {"area-coefs", P::setAreaCoefsOperate, 0x01000024, 41},
        {"coef-reload", P::setCoefficientReloadFromSpiFlash, 0x01000006, 1},
        {"coef-save", P::saveCoefficientToSpiFlash, 0x01000004, 1},
        {"coef-store", P::setCoefficientStore2SpiFlash, 0x01000004, 1},
        {"coef-spi-erase", P::setCoefficientInSpiFlashErase, 0x01000008, 1},
        {"coef-iic-erase", P::SetCoefficientInIIcFlashErase, 0x01000009, 1},
        {"cabinet-id", P::setScannerCabinetID, 0x03000680, 57},
        {"correct-location", P::setCabinetCorrectLocationSize, 0x030006E0, 20},
    };
    for (const auto &w : given) {
        const QByteArray name(w.name);
        addWrite(name + "/write", w.write(n, Dest, Port, Card, Timeout, t, pattern(300)), 1, Dest, Port, Card,
                 w.address, false, pattern(w.length));
        addWrite(name + "/padded", w.write(n, Dest, Port, Card, Timeout, t, bytes({0x7E})), 1, Dest, Port, Card,
                 w.address, false, bytes({0x7E}) + QByteArray(w.length - 1, '\0'));
    }
    const struct
    {
        const char *name;
        CardGivenBroadcast write;
        uint address;
        int length;
    } broadcastGiven[] = {
        {"lock", P::writeSetLockMode, 0x02000102, 1},
        {"kill", P::writeSetKillMode, 0x02000100, 1},
        {"self-test/write", P::writeSelfTestMode, 0x02000101, 1},
        {"brightness-mode", P::writeBrigntnessModeParameters, 0x02000171, 1},
    };
    for (const auto &w : broadcastGiven) {
        addWrite(w.name, w.write(n, Dest, 0xFF, 0xFFFF, Timeout, t, true, bytes({0xFF, 1})), 1, Dest, 0xFF, 0xFFFF,
                 w.address, true, bytes({0xFF}));
    }
    addWrite("config-register/size", P::writeConfigRegister(n, Dest, Port, Card, Timeout, t, true, pattern(17)), 1, Dest,
             Port, Card, 0x01000019, true, pattern(17));
    addWrite("mapping-data", P::WriteMappingFrontToScaner(n, Dest, Port, Card, Timeout, t, false, pattern(100), 100), 1,
             Dest, Port, Card, 0x19000000, false, pattern(100));
    addWrite("mapping/on", P::WriteScanerMapping(n, Dest, Port, Card, Timeout, t, true, true), 1, Dest, Port, Card,
             0x01000088, true, bytes({0x05}));
    addWrite("mapping/off", P::WriteScanerMapping(n, Dest, Port, Card, Timeout, t, false, false), 1, Dest, Port, Card,
             0x01000088, false, bytes({0x01}));
    addWrite("font-lib", P::SaveScannerFontLibToFlash(n, Dest, Port, Card, Timeout, t, false), 1, Dest, Port, Card,
             0x01000079, false, bytes({0x05}));
    addWrite("save", P::writeSaveScanBoardParameters(n, Dest, Port, Card, Timeout, t, true), 1, Dest, Port, Card,
             0x01000011, true, bytes({0x00}));
    addWrite("size", P::writeScanBoardSize(n, Dest, Port, Card, Timeout, t, false, 384, 256), 1, Dest, Port, Card,
             0x02000017, false, bytes({0x80, 0x01, 0x00, 0x01}));
    addWrite("cabinet-flag-while-read", P::writeCabinetBaseInfoFlagWhileRead(n, Dest, Port, Card, Timeout, t), 1, Dest,
             Port, Card, 0x0100009D, false, bytes({0xA5}));
    addWrite("gamma-data/offset", P::writeSender_RedGammaTableData(n, Dest, Port, Card, Timeout, t, true, pattern(64),
                                                                   0x12345),
             1, Dest, Port, Card, 0x0E012345, true, pattern(64));

    const struct
    {
        const char *name;
        CardValue write;
        uint address;
    } colours[] = {
        {"red", P::writeColorTempRedValue, 0x02000002},
        {"green", P::writeColorTempGreenValue, 0x02000003},
        {"blue", P::writeColorTempBlueValue, 0x02000004},
        {"vred", P::writeColorTempVRedValue, 0x02000005},
    };
    for (const auto &c : colours) {
        const QByteArray name = QByteArray("colour-temp/") + c.name;
        addWrite(name + "/300", c.write(n, Dest, Port, Card, Timeout, t, true, 300), 1, Dest, Port, Card, c.address,
                 true, bytes({0x2C}));
        addWrite(name + "/256", c.write(n, Dest, Port, Card, Timeout, t, false, 256), 1, Dest, Port, Card, c.address,
                 false, bytes({0x00}));
        addWrite(name + "/-1", c.write(n, Dest, Port, Card, Timeout, t, false, -1), 1, Dest, Port, Card, c.address,
                 false, bytes({0xFF}));
    }
}

void TestReceiverRegisters2::parsers_data()
{
    parserColumns();
    addStandardParserRows("config-register", bytesRun(P::parseConfigRegister), 11, Form::Plain);
    addStandardParserRows("self-test", bytesRun(P::parseSelfTestMode), 1, Form::Plain);
    const ParserRun size = [](PackageRequestReadData *r, QVariant *out) {
        unsigned short width = 1, height = 2;
        const bool ok = P::parseScanBoardSize(r, width, height);
        *out = QVariantList{int(width), int(height)};
        return ok;
    };
    addParserRow("size", size, reply(bytes({0x80, 0x01, 0x00, 0x01})), true, QVariantList{384, 256});
    addParserRow("size/high-bytes", size, reply(bytes({0xFF, 0xFF, 0x90, 0x01})), true, QVariantList{65535, 400});
    addParserRow("size/short", size, reply(bytes({0x80, 0x01, 0x00})), false, QVariantList{1, 2});
    addParserRow("size/comm", size, reply(bytes({0x80, 0x01, 0x00, 0x01}), CommResults::crcErr), false,
                 QVariantList{1, 2});
}

void TestReceiverRegisters2::gammaTableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto fileOf = [&](const QString &name, int size) {
        const QString path = dir.filePath(name);
        if (size >= 0) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return QString();
            f.write(QByteArray(size, 'g'));
        }
        return path;
    };
    auto parse = [](const QString &path, CommResults comm, QString &out) {
        QScopedPointer<PackageRequestReadFile> r(
            P::readSender_RedGammaTable(portName(), Dest, Port, Card, Timeout, tag(), path));
        r->setCommResult(comm);
        return P::parseSender_RedGammaTable(r.data(), out);
    };
    QString out = "stale";
    const QString good = fileOf("good.bin", 8192);
    QVERIFY(parse(good, CommResults::ok, out));
    QCOMPARE(out, good);

    out = "stale";
    QVERIFY(!parse(fileOf("short.bin", 8191), CommResults::ok, out));
    QVERIFY(out.isEmpty());
    out = "stale";
    QVERIFY(!parse(fileOf("missing.bin", -1), CommResults::ok, out));
    QVERIFY(out.isEmpty());
    // A right-sized file from an earlier read does not make a failed read good.
    out = "stale";
    QVERIFY(!parse(good, CommResults::timeout, out));
    QVERIFY(out.isEmpty());
    QVERIFY(!P::parseSender_RedGammaTable(nullptr, out));
}

void TestReceiverRegisters2::gammaTableRequests()
{
    QScopedPointer<PackageRequestReadFile> read(
        P::readSender_RedGammaTable(portName(), Dest, Port, Card, Timeout, tag(), "/tmp/table.bin"));
    QCOMPARE(int(read->getHighAddr()), 0x0E00);
    QCOMPARE(int(read->getLowAddr()), 0x0000);
    QCOMPARE(read->getReplyDataLength(), 8192);
    QCOMPARE(read->getDeviceType(), 1);
    QCOMPARE(int(read->getPortAddr()), Port);
    QCOMPARE(int(read->getScanBoardAddr()), Card);
    QCOMPARE(read->fileNameWithPath(), QStringLiteral("/tmp/table.bin"));

    QScopedPointer<PackageRequestWriteFile> write(
        P::writeSender_RedGammaTable(portName(), Dest, Port, Card, Timeout, tag(), true, "/tmp/table.bin", 16));
    QCOMPARE(int(write->getHighAddr()), 0x0E00);
    QCOMPARE(int(write->getLowAddr()), 0x0000);
    QCOMPARE(write->getDeviceType(), 1);
    QVERIFY(write->bBroadcast());
    QCOMPARE(write->FileNameWithPaht(), QStringLiteral("/tmp/table.bin"));
}

QTEST_GUILESS_MAIN(TestReceiverRegisters2)
#include "tst_receiverregisters2.moc"
