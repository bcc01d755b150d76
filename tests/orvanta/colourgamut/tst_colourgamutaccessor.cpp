/*
 * Checks the bytes that ColourGamutAccessor packs and decodes, and the request runs it makes
 * through a fake link. The byte tests call its packing and decoding directly with a filled
 * ColorRestoreInfo. The run tests set targets, start a write, save or read-back, and compare the
 * logged requests and the number and result of completion signals. Each test gets a fresh proxy
 * and accessor, and the proxy can be told to fail, refuse or hold chosen requests.
 */
#include "colourgamut/colorrestorecalcultor.h"
#include "colourgamut/colourgamutaccessor.h"
#include "colourgamut/colourgamutdata.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "fakelinkproxy.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString Com = QStringLiteral("127.0.0.2:5200");
constexpr quint32 RecordRegister = 0x02000130;
constexpr quint32 BlockRegister = 0x12009000;
constexpr quint32 SaveRegister = 0x01000011;

// Fills in the preset original gamut, PAL as target and the matrix computed from the two. The
// matrix comes out as 108 51 7 0, 3 169 3 0, 1 7 75 0 and four zeros, the numbers behind the
// expected bytes in the tests below.
void fillInfo(ColorRestoreInfo *info)
{
    InherentRGBCIE::fillPresetOriginal(info->getOrigannalCIE());
    InherentRGBCIE::fillPresetTarget(RGBCIEType::PAL, info->getTargetCIE());
    info->setRGBCIEType(RGBCIEType::PAL);
    QList<quint16> matrix;
    ColorRestoreCalcultor::adjustMatrixFor(info->getOrigannalCIE(), info->getTargetCIE(), &matrix);
    info->setLsAdjustMatrix(matrix);
}

} // namespace

// The colour restore block and record bytes, and the accessor's request runs
// on the fake link.
class tst_ColourGamutAccessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blockBytes();
    void blockFieldLimits();
    void blockReadAndWrittenBackUnchanged();
    void recordBytes_data();
    void recordBytes();
    void decode_data();
    void decode();
    void targetsInListOrder();
    void writeRunSendsAndReportsOnce();
    void writeRunFailures_data();
    void writeRunFailures();
    void emptyTargetsFailAtOnce();
    void overlappingRunsReportOnceEach();
    void saveRuns();
    void readBack_data();
    void readBack();
    void readBackKeepsTheAddress();

private:
    CabinetInfo *cabinet(qint8 device, qint8 port, quint16 connect);
    QList<FakeRequest> requestsTo(quint32 address) const;

    // The accessor holds a raw pointer to the proxy. Declared after it, the accessor is also
    // destroyed first if cleanup has not run.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<ColourGamutAccessor> m_accessor;
    QList<CabinetInfo *> m_cabinets;
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
};

void tst_ColourGamutAccessor::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_accessor.reset(new ColourGamutAccessor(m_proxy.get()));
}

void tst_ColourGamutAccessor::cleanup()
{
    // The accessor goes before the proxy it points to, and both go before the cabinets, devices
    // and ports that were handed to the accessor.
    m_accessor.reset();
    m_proxy.reset();
    qDeleteAll(m_cabinets);
    qDeleteAll(m_devices);
    qDeleteAll(m_ports);
    m_cabinets.clear();
    m_devices.clear();
    m_ports.clear();
}

// Makes an online cabinet owned by the fixture and enters a card at the same address in the
// proxy's memory. It needs the proxy from init, and a test that deletes the cabinet itself must
// first take it out of m_cabinets.
CabinetInfo *tst_ColourGamutAccessor::cabinet(qint8 device, qint8 port, quint16 connect)
{
    const DeviceBaseInfo info(0x6101, Com, device, true, 4);
    auto *cab = new CabinetInfo;
    cab->setDeviceinfo(&info);
    cab->setUnPortID(port);
    cab->setUnConnectID(connect);
    cab->setToOnLine(true);
    m_proxy->memory().addCard(SimulatedCardMemory::receiver(Com, quint8(device), quint8(port), connect));
    m_cabinets << cab;
    return cab;
}

QList<FakeRequest> tst_ColourGamutAccessor::requestsTo(quint32 address) const
{
    QList<FakeRequest> out;
    for (const FakeRequest &r : m_proxy->requests()) {
        if (r.address == address)
            out << r;
    }
    return out;
}

void tst_ColourGamutAccessor::blockBytes()
{
    ColorRestoreInfo info;
    fillInfo(&info);
    info.getOrigannalCIE()->getRLed()->setProperty("Cx", 0.64);
    info.getOrigannalCIE()->getGLed()->setLum(1234.56);
    info.getOrigannalCIE()->getBLed()->setCx(0.0003);
    const QByteArray block = ColourGamutAccessor::packColorRestoreInfoData(&info);
    QCOMPARE(block.size(), 256);
    // Four marker bytes, then the kind: 00 for PAL, 01 for NTSC and FF for Custom, as the end of
    // this test shows. Bytes 5 to 15 are filler.
    QCOMPARE(block.left(5), QByteArray::fromHex("4763096d00"));
    QCOMPARE(block.mid(5, 11), QByteArray(11, char(0xFF)));
    // Values are little-endian 16-bit numbers. Red x of the original gamut is 0.64 x 10000 = 6400
    // = 0x1900, stored as 00 19.
    QCOMPARE(block.mid(16, 2), QByteArray::fromHex("0019"));
    // The original gamut takes bytes 16 to 39: eight x and y values, then four luminances from
    // byte 32, so green's luminance is at 34. 1234.56 in tenths is 12345.6, and the fraction is
    // dropped.
    QCOMPARE(block.mid(34, 2), QByteArray::fromHex("3930")); // 12345
    QCOMPARE(block.mid(24, 2), QByteArray::fromHex("0300"));  // 0.0003 x 10000 is 2.99...: still 3
    // The matrix takes bytes 64 to 95 as sixteen 16-bit entries, all four columns included; the
    // rest of the block is filler.
    QCOMPARE(block.mid(64, 6), QByteArray::fromHex("6c0033000700"));
    QCOMPARE(block.mid(96), QByteArray(160, char(0xFF)));
    QVERIFY(ColourGamutAccessor::packColorRestoreInfoData(nullptr).isEmpty());

    info.setRGBCIEType(RGBCIEType::NTSC);
    QCOMPARE(uchar(ColourGamutAccessor::packColorRestoreInfoData(&info).at(4)), uchar(0x01));
    info.setRGBCIEType(RGBCIEType::Custom);
    QCOMPARE(uchar(ColourGamutAccessor::packColorRestoreInfoData(&info).at(4)), uchar(0xFF));
}

void tst_ColourGamutAccessor::blockFieldLimits()
{
    ColorRestoreInfo info;
    fillInfo(&info);
    info.getTargetCIE()->getWLed()->setLum(7000);
    info.getTargetCIE()->getRLed()->setProperty("Cx", -0.1);
    info.getTargetCIE()->getGLed()->setProperty("Y", std::nan(""));
    QList<quint16> matrix = info.lsAdjustMatrix();
    matrix[0] = 256;
    info.setLsAdjustMatrix(matrix);
    const QByteArray block = ColourGamutAccessor::packColorRestoreInfoData(&info);
    // 7000 in tenths is 70000, beyond 16 bits, so white's luminance stops at 65535. The negative x
    // and the NaN luminance below become 0.
    QCOMPARE(block.mid(62, 2), QByteArray::fromHex("ffff"));
    QCOMPARE(block.mid(40, 2), QByteArray::fromHex("0000"));
    QCOMPARE(block.mid(58, 2), QByteArray::fromHex("0000"));
    // 256 fits a 16-bit entry and is kept whole here, while the record has one byte per entry and
    // has to cap it at 255.
    QCOMPARE(block.mid(64, 2), QByteArray::fromHex("0001"));
}

// Every read-back ends in a write of what was read: each value a card can
// hold must come back as it held it, or nobody's value would move one step
// at each opening of the dialog.
void tst_ColourGamutAccessor::blockReadAndWrittenBackUnchanged()
{
    QByteArray block(256, char(0xFF));
    // Kind FF makes the block Custom, so the values come from the bytes filled in below and not
    // from a named preset.
    block.replace(0, 5, QByteArray::fromHex("4763096dff"));
    const auto fill = [&block](int chromaticity, int luminance) {
        // x and y of R, G, B, W of both gamuts in ten-thousandths, then
        // their luminances in tenths.
        for (int base : {16, 40}) {
            // Writes the low byte first. For base 16, luminance 1000 (0x03E8) goes to bytes 32 to
            // 39 as four pairs E8 03.
            for (int i = 0; i < 12; ++i) {
                const int value = i < 8 ? chromaticity : luminance;
                block[base + 2 * i] = char(value & 0xFF);
                block[base + 2 * i + 1] = char(value >> 8);
            }
        }
    };
    QStringList moved;
    // QVERIFY returns from this lambda alone, so after a failure the loops go on. Just the 48
    // gamut bytes are compared, and at most ten differences are kept to hold the message short.
    const auto check = [&](int chromaticity, int luminance) {
        fill(chromaticity, luminance);
        m_accessor->parasColorRestoreInfo(block);
        QVERIFY(m_accessor->getColorRestoreInfo()->isEverSetted());
        const QByteArray again = ColourGamutAccessor::packColorRestoreInfoData(m_accessor->getColorRestoreInfo());
        if (again.mid(16, 48) != block.mid(16, 48) && moved.size() < 10)
            moved << QStringLiteral("x/y %1, luminance %2 -> %3")
                         .arg(chromaticity)
                         .arg(luminance)
                         .arg(QString::fromLatin1(again.mid(16, 48).toHex()));
    };
    // Every chromaticity from 0.0001 to 1, every luminance from 0 to 6553.5.
    for (int code = 1; code <= 10000; ++code)
        check(code, 1000);
    for (int code = 0; code <= 0xFFFF; ++code)
        check(3000, code);
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String("; "))));
}

void tst_ColourGamutAccessor::recordBytes_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QList<quint16>>("matrix");
    QTest::addColumn<QByteArray>("expected");
    // The record takes the first three entries of the first three rows of four. The fourth column
    // and fourth row are left out, so ten bytes suffice with the switch in front.
    const QList<quint16> pal{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0};
    QTest::newRow("on") << true << pal << QByteArray::fromHex("026c330703a90301074b");
    QTest::newRow("off") << false << pal << QByteArray::fromHex("ff6c330703a90301074b");
    // 1.0 (256) and more send the byte's top, negatives 0.
    QTest::newRow("limits") << true << QList<quint16>{256, 65460, 300, 9, 255, 0, 1, 9, 2, 3, 4, 9}
                            << QByteArray::fromHex("02ff00ffff0001020304");
}

void tst_ColourGamutAccessor::recordBytes()
{
    QFETCH(bool, enable);
    QFETCH(QList<quint16>, matrix);
    QFETCH(QByteArray, expected);
    ColorRestoreInfo info;
    info.setLsAdjustMatrix(matrix);
    QCOMPARE(ColourGamutAccessor::packMatrixAndEnable(&info, enable), expected);
}

void tst_ColourGamutAccessor::decode_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("everSet");
    QTest::addColumn<bool>("changed");

    ColorRestoreInfo info;
    fillInfo(&info);
    info.setRGBCIEType(RGBCIEType::NTSC);
    const QByteArray good = ColourGamutAccessor::packColorRestoreInfoData(&info);
    QTest::newRow("written") << good << true << true;
    QByteArray kind = good;
    // An unknown kind does not spoil the block: its values are taken over and the type becomes
    // Custom.
    kind[4] = char(0x05);
    QTest::newRow("kind-5-is-custom") << kind << true << true;
    QByteArray marker = good;
    marker[0] = char(0x48);
    QTest::newRow("no-marker") << marker << false << false;
    QByteArray zeroY = good;
    // Bytes 18 and 19 are red y of the original gamut. One zero y is enough to have the whole
    // block rejected.
    zeroY[18] = zeroY[19] = 0;
    QTest::newRow("unusable-gamut") << zeroY << false << false;
    QTest::newRow("short") << good.left(3) << false << false;
}

void tst_ColourGamutAccessor::decode()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, everSet);
    QFETCH(bool, changed);
    ColorRestoreInfo info;
    // Starts from recognisable values, so that a rejected block can be seen to clear the ever-set
    // flag while leaving gamut and matrix untouched.
    info.setIsEverSetted(true);
    info.getOrigannalCIE()->getRLed()->setCx(0.5);
    info.setLsAdjustMatrix({1, 2});
    ColourGamutAccessor::decodeColorRestoreInfo(block, &info);
    QCOMPARE(info.isEverSetted(), everSet);
    if (!changed) {
        QCOMPARE(info.getOrigannalCIE()->getRLed()->Cx(), 0.5);
        QCOMPARE(info.lsAdjustMatrix(), (QList<quint16>{1, 2}));
        return;
    }
    QCOMPARE(info.getOrigannalCIE()->getRLed()->Cx(), 0.675);
    QCOMPARE(info.getOrigannalCIE()->getWLed()->Lum(), 3000.0);
    QCOMPARE(info.getTargetCIE()->getGLed()->Lum(), 1378.7); // tenths on the card
    QCOMPARE(info.getRGBCIEType(), uchar(block.at(4)) == 0x01 ? RGBCIEType::NTSC : RGBCIEType::Custom);
    QCOMPARE(info.lsAdjustMatrix(), (QList<quint16>{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0}));
    // A 16-bit entry comes back whole.
    QByteArray wide = block;
    // Little-endian 00 01 is 256, a value that would come back as 0 if just the low byte were
    // read.
    wide[64] = 0;
    wide[65] = 1;
    ColourGamutAccessor::decodeColorRestoreInfo(wide, &info);
    QCOMPARE(info.lsAdjustMatrix().first(), quint16(256));
}

void tst_ColourGamutAccessor::targetsInListOrder()
{
    m_devices << new DeviceBaseInfo(0x6101, Com, 2, true, 4);
    m_ports << new PortInfo(0x6101, Com, 1, true, 4, 3);
    // The list ends in a null cabinet, which must be skipped: three targets come out of four
    // entries. Sending cards come first, then ports, then cabinets.
    m_accessor->setListDeviceBase(m_devices, m_ports, {cabinet(0, 1, 7), nullptr});
    const QList<DeviceBase> t = m_accessor->targets();
    // A level that is not narrowed down has all bits set: port 0xFF for a whole sending card, card
    // 0xFFFF for a whole port.
    QCOMPARE(t.size(), 3);
    QCOMPARE(std::make_tuple(int(t[0].senderIndex), int(t[0].portIndex), int(t[0].scannerIndex)),
             std::make_tuple(2, 0xFF, 0xFFFF));
    QCOMPARE(std::make_tuple(int(t[1].senderIndex), int(t[1].portIndex), int(t[1].scannerIndex)),
             std::make_tuple(1, 3, 0xFFFF));
    QCOMPARE(std::make_tuple(int(t[2].senderIndex), int(t[2].portIndex), int(t[2].scannerIndex)),
             std::make_tuple(0, 1, 7));
    QCOMPARE(t[2].comName, Com);
}

void tst_ColourGamutAccessor::writeRunSendsAndReportsOnce()
{
    ColorRestoreInfo info;
    fillInfo(&info);
    m_accessor->setListDeviceBase({}, {}, {cabinet(0, 0, 0), cabinet(0, 1, 2)});
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, true));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().at(1).toBool(), true);
    // Gives a second report time to arrive; without the pause the count below could not catch one.
    QTest::qWait(20);
    QCOMPARE(done.size(), 1);

    const QList<FakeRequest> all = m_proxy->requests();
    // Two requests per target, record before block. The last block of the run alone bears the
    // _complete tag, here request 3 at card 2.
    QCOMPARE(all.size(), 4);
    QCOMPARE(all[0].address, RecordRegister);
    QCOMPARE(all[0].data, QByteArray::fromHex("026c330703a90301074b"));
    QCOMPARE(all[0].tag, QStringLiteral("SetColorRestoreMatrixAndEnable"));
    QCOMPARE(all[1].address, BlockRegister);
    QCOMPARE(all[1].tag, QStringLiteral("scannerSendColorRestoreInfo"));
    QCOMPARE(all[3].tag, QStringLiteral("scannerSendColorRestoreInfo_complete"));
    QCOMPARE(int(all[3].card), 2);
    QCOMPARE(all[1].data, ColourGamutAccessor::packColorRestoreInfoData(&info));
    QCOMPARE(all[1].timeout, 3000);
}

void tst_ColourGamutAccessor::writeRunFailures_data()
{
    // With two targets the indexes are 0 and 1 for the record and block of the first, 2 and 3 for
    // those of the second.
    QTest::addColumn<int>("failing"); // index of the failing request
    QTest::addColumn<bool>("refuse");
    QTest::newRow("first-matrix-fails") << 0 << false;
    QTest::newRow("earlier-block-fails") << 1 << false;
    QTest::newRow("last-block-fails") << 3 << false;
    QTest::newRow("refused") << 2 << true;
}

void tst_ColourGamutAccessor::writeRunFailures()
{
    QFETCH(int, failing);
    QFETCH(bool, refuse);
    ColorRestoreInfo info;
    fillInfo(&info);
    m_accessor->setListDeviceBase({}, {}, {cabinet(0, 0, 0), cabinet(0, 1, 2)});
    // Counts the requests the matcher is asked about and hits the one with the wanted index. The
    // count is shared because copying a std::function copies what it captures, and copies must not
    // count apart.
    auto counter = std::make_shared<int>(0);
    const FakeLinkProxy::Matcher nth = [counter, failing](const FakeRequest &) { return (*counter)++ == failing; };
    if (refuse)
        m_proxy->refuseWhen(nth);
    else
        m_proxy->failWhen(nth, CommResults::timeout, PackageResults::timeOut);
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, true));
    // A refusal is reported before the call returns, so wait() would look for a second signal and
    // time out. The call itself still returns true.
    if (refuse)
        QCOMPARE(done.size(), 1); // at once
    else
        QVERIFY(done.wait(5000));
    // Requests that were already out may still be answered in this time; they must not lead to
    // another report.
    QTest::qWait(30);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), false);

    // The next run starts afresh.
    m_proxy->clearRules();
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, true));
    QVERIFY(done.wait(5000));
    QCOMPARE(done.last().at(1).toBool(), true);
}

void tst_ColourGamutAccessor::emptyTargetsFailAtOnce()
{
    ColorRestoreInfo info;
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    // Without info the call returns false and stays silent. With info but no targets it returns
    // true and reports failure through the signal before returning. Saving without targets returns
    // false, and none of the three sends a request.
    QVERIFY(!m_accessor->setColorRestoreInfoToHW(nullptr, true));
    QCOMPARE(done.size(), 0);
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, true));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(1).toBool(), false);
    QVERIFY(!m_accessor->sendSaveRestoreInfoToHW());
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_ColourGamutAccessor::overlappingRunsReportOnceEach()
{
    ColorRestoreInfo info;
    fillInfo(&info);
    m_accessor->setListDeviceBase({}, {}, {cabinet(0, 0, 0), cabinet(0, 1, 2)});
    // The first run's last block write fails; the second run is clean.
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("scannerSendColorRestoreInfo_complete")),
                      CommResults::timeout, PackageResults::timeOut, 0, 1);
    QSignalSpy done(m_accessor.get(), &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo);
    // Both runs start without a return to the event loop in between, so they overlap. The failure
    // has to stay with the first run and be neither lost nor carried into the second.
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, true));
    QVERIFY(m_accessor->setColorRestoreInfoToHW(&info, false));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 5000);
    QTest::qWait(20);
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0).at(1).toBool(), false);
    QCOMPARE(done.at(1).at(1).toBool(), true);
}

void tst_ColourGamutAccessor::saveRuns()
{
    m_accessor->setListDeviceBase({}, {}, {cabinet(0, 0, 0), cabinet(0, 1, 2), cabinet(1, 0, 0)});
    QSignalSpy saved(m_accessor.get(), &ColourGamutAccessor::signal_completedSaveScanBoardParameters);
    // The rule applies once and hits the first save, since the last one has a different tag. The
    // remaining saves are still sent, but the run as a whole reports false.
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("scannerSaveColorRestoreInfo")), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);
    QVERIFY(m_accessor->sendSaveRestoreInfoToHW());
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.first().at(1).toBool(), false);
    const QList<FakeRequest> saves = requestsTo(SaveRegister);
    QCOMPARE(saves.size(), 3);
    QCOMPARE(saves.last().tag, QStringLiteral("scannerSaveColorRestoreInfo_complete"));
    QCOMPARE(saves.first().data, QByteArray(1, '\0'));
    QVERIFY(!saves.first().broadcast);

    // The failure of the previous run must not linger: this run has used up the rule and reports
    // success.
    QVERIFY(m_accessor->sendSaveRestoreInfoToHW());
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.last().at(1).toBool(), true);
    QTest::qWait(20);
    QCOMPARE(saved.size(), 2);
}

void tst_ColourGamutAccessor::readBack_data()
{
    QTest::addColumn<QByteArray>("switchByte");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QString>("failTag");
    QTest::addColumn<int>("switchSignal"); // -1 none, else its result
    QTest::addColumn<int>("infoSignal");
    // Just 02 counts as on. A successful read-back reports through the info signal alone; the
    // switch signal appears when the switch read fails, and then no info signal follows.
    QTest::newRow("on") << QByteArray(1, char(0x02)) << true << QString() << -1 << 1;
    QTest::newRow("one-is-off") << QByteArray(1, char(0x01)) << false << QString() << -1 << 1;
    QTest::newRow("ff-is-off") << QByteArray(1, char(0xFF)) << false << QString() << -1 << 1;
    QTest::newRow("switch-fails") << QByteArray(1, char(0x02)) << false << QStringLiteral("scannerColorRestoreSwitch")
                                  << 0 << -1;
    // The switch was read before the block failed, so it keeps its value and the failure comes
    // through the info signal.
    QTest::newRow("block-fails") << QByteArray(1, char(0x02)) << true << QStringLiteral("scannerColorRestoreInfo")
                                 << -1 << 0;
}

void tst_ColourGamutAccessor::readBack()
{
    QFETCH(QByteArray, switchByte);
    QFETCH(bool, switchOn);
    QFETCH(QString, failTag);
    QFETCH(int, switchSignal);
    QFETCH(int, infoSignal);
    ColorRestoreInfo written;
    fillInfo(&written);
    const CardKey key = SimulatedCardMemory::receiver(Com, 0, 1, 2);
    m_proxy->memory().setBytes(key, RecordRegister, switchByte);
    m_proxy->memory().setBytes(key, BlockRegister, ColourGamutAccessor::packColorRestoreInfoData(&written));
    if (!failTag.isEmpty())
        m_proxy->failWhen(FakeLinkProxy::tagIs(failTag), CommResults::timeout, PackageResults::timeOut);

    QSignalSpy switched(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreSwitch);
    QSignalSpy info(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    QVERIFY(!m_accessor->getInfoFromHW(nullptr));
    QVERIFY(m_accessor->getInfoFromHW(cabinet(0, 1, 2)));
    // Waits for the sum of both signals, because which of them comes depends on the row; exactly
    // one is expected.
    QTRY_COMPARE_WITH_TIMEOUT(switched.size() + info.size(), 1, 5000);
    QCOMPARE(switched.isEmpty() ? -1 : int(switched.first().at(1).toBool()), switchSignal);
    QCOMPARE(info.isEmpty() ? -1 : int(info.first().at(1).toBool()), infoSignal);
    QCOMPARE(m_accessor->getColorRestoreSwitch(), switchOn);
    if (infoSignal == 1) {
        QVERIFY(m_accessor->getColorRestoreInfo()->isEverSetted());
        // Values come back as the card keeps them (tenths and ten-thousandths).
        QCOMPARE(m_accessor->getColorRestoreInfo()->getTargetCIE()->getRLed()->Cx(), 0.64);
        QCOMPARE(m_accessor->getColorRestoreInfo()->getOrigannalCIE()->getGLed()->Lum(), 1800.0);
        QCOMPARE(m_accessor->getColorRestoreInfo()->lsAdjustMatrix(), written.lsAdjustMatrix());
    }
}

void tst_ColourGamutAccessor::readBackKeepsTheAddress()
{
    // Holds the answer to the switch read, the first of the two reads, so that the cabinet can be
    // deleted between them.
    m_proxy->holdWhen(FakeLinkProxy::addressIs(RecordRegister));
    auto *cab = cabinet(1, 2, 5);
    QVERIFY(m_accessor->getInfoFromHW(cab));
    // The cabinet goes away while the switch read is under way.
    m_cabinets.removeAll(cab);
    delete cab;
    QSignalSpy info(m_accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo);
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 1, 2, 5), RecordRegister, QByteArray(1, char(2)));
    m_proxy->releaseHeld();
    QVERIFY(info.wait(5000));
    const QList<FakeRequest> blocks = requestsTo(BlockRegister);
    // The block read starts after the cabinet is gone, so its address must have been kept from the
    // beginning of the run and not fetched from the cabinet again.
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(std::make_tuple(int(blocks[0].destination), int(blocks[0].port), int(blocks[0].card)),
             std::make_tuple(1, 2, 5));
}

// No widgets are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_ColourGamutAccessor)
#include "tst_colourgamutaccessor.moc"
