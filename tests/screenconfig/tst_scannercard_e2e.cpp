/*
 * Tests the receiving-card accessor end to end: requests pass through the link proxy and server to
 * a simulated controller, whose card memory and frame log are then checked. The rig is started
 * once and shared, while each test gets its own accessor. A test usually prepares card memory or a
 * fault, starts an operation, waits for its signal with a QSignalSpy, and compares the frames from
 * receiverFrames() with the expected order. Where a second signal or a further frame would be a
 * mistake, barrier() first lets the link run empty.
 */
#include "cabinetinfo.h"
#include "carddecoder.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "scanneraccessor.h"
#include "scannercardfileaccessor.h"
#include "scannercardfilemanager.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The receiving-card data accessor through the real link proxy and
// DeviceServer against the simulated controller, whose receiving cards are
// addressed by sending card, output port and card index.
namespace {
constexpr quint8 Receiver = 1; // device type
constexpr int PartSize = 1024;
constexpr int Read = 0, Write = 1; // op codes

// Address of a receiving card. Port 0xFF stands for every output port of the sending card and card
// 0xFFFF for every card on a port, so {1, 0xFF, 0xFFFF} reaches all cards of device 1 and {0, 2,
// 0xFFFF} those on port 2 of device 0.
struct Card
{
    quint8 device;
    quint8 port;
    quint16 card;
};

// The arithmetic is unsigned because callers also pass register addresses as seeds, and an
// unsigned product wraps instead of overflowing. Seed 0 gives 1, 12, 23 and so on; seed 1 starts
// at 38.
QByteArray pattern(int seed, int length)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char((unsigned(seed) * 37u + unsigned(i) * 11u + 1u) & 0xFFu);
    return out;
}

// Builds one 256-byte module record: the text cut or padded to 240 bytes, the check value of those
// 240 with its low byte first, two closing bytes, and zeros to the end. The check value has to be
// taken before anything is appended, since it covers the text part alone.
QByteArray moduleRecord(const QByteArray &text)
{
    QByteArray r = text.leftJustified(240, '\0', true);
    const quint16 sum = ScannerCardFileAccessor::getCheck(r);
    r.append(char(sum & 0xFF)).append(char(sum >> 8)).append(char(0x5A)).append(char(0xA5));
    return r.leftJustified(256, '\0');
}

// The first addresses of the frames a request of length bytes at reg takes.
QList<quint32> partAddresses(int reg, int length)
{
    QList<quint32> out;
    // One entry for each started 1024 bytes: 2500 bytes at 0x1000 give 0x1000, 0x1400 and 0x1800,
    // exactly 1024 give a single entry, and a length of 0 gives none.
    for (int at = 0; at < length; at += PartSize)
        out << quint32(reg) + quint32(at);
    return out;
}

// What identifies a frame in these tests: the card it went to and its register, without data or
// length. The comparison operator is what lets QCOMPARE check whole lists and removeAll drop an
// entry.
struct FrameKey
{
    quint8 dest;
    quint8 port;
    quint16 card;
    quint32 address;
    bool operator==(const FrameKey &o) const
    {
        return dest == o.dest && port == o.port && card == o.card && address == o.address;
    }
};
} // namespace

namespace QTest {
// QCOMPARE finds this specialisation in namespace QTest and prints frames as (1,2,4,0200009b). The
// text is allocated with qstrdup, so whoever calls it has to release it with delete[].
template<>
char *toString(const FrameKey &k)
{
    return qstrdup(QString::asprintf("(%u,%u,%u,%08x)", k.dest, k.port, k.card, k.address).toLatin1().constData());
}
} // namespace QTest

// One accessor per test runs on a rig shared by the whole class. The helper objects made by
// device(), port() and cabinet() belong to m_owner and live until cleanup(), because requests
// finish after the call that started them.
class TestScannerCardE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void configReadTakesTheCardsBlocks();
    void blockListFromFileReachesDevicesPortsAndCabinets();
    void failedBlockWriteEndsTheSequenceOnce();
    void fileBlockOutsideCardRegistersIsRefused();

    void identityAndStatusReads();
    void refusedReadReportsOnce_data();
    void refusedReadReportsOnce();
    void moduleChain_data();
    void moduleChain();

    void anglesWithRecalculation();
    void beacons();
    void cabinetInformationReadsBackAsWritten();
    void settingsWriteFailureEndsOnce_data();
    void settingsWriteFailureEndsOnce();
    void correctionTypeReportsAnswersAndRecovers();
    void correctionReadFallsBackToBackupCard();

private:
    DeviceBaseInfo *device(quint8 index);
    PortInfo *port(quint8 device, quint8 index);
    CabinetInfo *cabinet(const Card &c, quint8 angle = 0);
    // Frames of receiving cards with the given op code since the last clearLog.
    QList<FrameKey> receiverFrames(int op) const;
    ScanBoardMsg readCardRecord(const Card &c);
    QByteArray cardMemory(const Card &c, quint32 address, int length) const
    {
        return m_rig->engine()->memory(Receiver, c.device, c.port, c.card, address, length);
    }
    // Waits until every earlier request on the link has been answered: the
    // link serves one request at a time, in order.
    void barrier();

    std::unique_ptr<LinkRig> m_rig;
    ScannerCardFileAccessor *m_accessor = nullptr;
    QObject m_owner;
};

// The metatypes must be registered before a spy on signals with these argument types is created,
// or it could not record the values. Skipping here skips every test; m_rig then stays empty, which
// reset() in cleanupTestCase() accepts.
void TestScannerCardE2E::initTestCase()
{
    qRegisterMetaType<QList<HWBinDataBlockInfo *>>();
    qRegisterMetaType<QMap<int, QString>>();
    qRegisterMetaType<CabinetInfo *>();
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.11")));
    QVERIFY(m_rig->start(2, 0x6101, PartSize));
}

// Clears faults and the frame log only. What earlier tests wrote into card memory stays, so a test
// that expects zeros has to use cards whose registers no other test writes.
void TestScannerCardE2E::init()
{
    m_rig->engine()->clearFaults();
    m_rig->engine()->clearLog();
    m_accessor = new ScannerCardFileAccessor(m_rig->proxy());
}

void TestScannerCardE2E::cleanup()
{
    delete m_accessor;
    m_accessor = nullptr;
    qDeleteAll(m_owner.children());
}

void TestScannerCardE2E::cleanupTestCase() { m_rig.reset(); }

DeviceBaseInfo *TestScannerCardE2E::device(quint8 index)
{
    auto *d = new DeviceBaseInfo(0, m_rig->port(), qint8(index), false, 8);
    d->setParent(&m_owner);
    return d;
}

PortInfo *TestScannerCardE2E::port(quint8 deviceIndex, quint8 index)
{
    auto *p = new PortInfo;
    p->setParent(&m_owner);
    p->setCommPortName(m_rig->port());
    p->setDeviceID(qint8(deviceIndex));
    p->setPortIndex(index);
    return p;
}

CabinetInfo *TestScannerCardE2E::cabinet(const Card &c, quint8 angle)
{
    auto *cab = new CabinetInfo;
    cab->setParent(&m_owner);
    DeviceBaseInfo d(0, m_rig->port(), qint8(c.device), false, 8);
    cab->setDeviceinfo(&d);
    cab->setUnPortID(qint8(c.port));
    cab->setUnConnectID(c.card);
    cab->setScannerAngle(angle);
    return cab;
}

// The log also holds frames for other device types and of the other operation, so both are
// filtered out; the order is kept. Refused frames are logged like accepted ones, which is why the
// expected lists below include them.
QList<FrameKey> TestScannerCardE2E::receiverFrames(int op) const
{
    QList<FrameKey> out;
    for (const SimFrame &f : m_rig->engine()->frames()) {
        if (f.deviceType == Receiver && f.op == op)
            out << FrameKey{f.dest, f.port, f.card, f.address};
    }
    return out;
}

// Uses an accessor of its own, so its signal does not reach the spies on m_accessor. The request
// is a model identifier read of card 0,0,0, and that frame stays in the log: a test that compares
// reads after a barrier has to remove it. A failed check in here ends only this method, and the
// calling test goes on.
void TestScannerCardE2E::barrier()
{
    ScannerCardFileAccessor probe(m_rig->proxy());
    QSignalSpy done(&probe, &ScannerCardFileAccessor::signal_completedReadScannerModeID);
    QVERIFY(probe.readScannerBoardModelID(device(0), port(0, 0), cabinet({0, 0, 0})));
    QVERIFY(done.wait(10000));
}

void TestScannerCardE2E::configReadTakesTheCardsBlocks()
{
    const Card source{0, 1, 2};
    const QList<ScannerCardFileAccessor::ConfigBlockEntry> &table = ScannerCardFileAccessor::configBlockTable();
    // Entries of length 1 are not read from the card; their byte comes from the table's fixedData.
    // Only the longer blocks are therefore given content, each with its own seed.
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).length > 1)
            m_rig->engine()->setMemory(Receiver, source.device, source.port, source.card, quint32(table.at(i).reg),
                                       pattern(i, table.at(i).length));
    }
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile);
    m_accessor->readScannerBoardCfgFile(cabinet(source));
    QVERIFY(done.wait(20000));
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).toBool());
    const auto blocks = done.at(0).at(1).value<QList<HWBinDataBlockInfo *>>();
    QCOMPARE(blocks.size(), 27);

    QList<FrameKey> expected;
    for (int i = 0; i < table.size(); ++i) {
        const HWBinDataBlockInfo *block = blocks.at(i);
        QCOMPARE(block->registerAddress(), table.at(i).reg);
        QCOMPARE(block->realDataLength(), table.at(i).length);
        if (table.at(i).length == 1) {
            QCOMPARE(block->data(), QByteArray(1, char(table.at(i).fixedData)));
            continue;
        }
        // Compared with the card's memory as it ended up, not with the pattern: if two table
        // entries overlap, the later setMemory call has replaced part of the earlier block.
        QCOMPARE(block->data(), cardMemory(source, quint32(table.at(i).reg), table.at(i).length));
        for (quint32 a : partAddresses(table.at(i).reg, table.at(i).length))
            expected << FrameKey{source.device, source.port, source.card, a};
    }
    // 17 reads in table order, the one-byte blocks never read.
    QCOMPARE(receiverFrames(Read), expected);
    QVERIFY(receiverFrames(Write).isEmpty());
    // The loop above compares blocks with the table itself, so these two literal values are what
    // would reveal a changed constant in the table.
    QCOMPARE(blocks.at(0)->data(), QByteArray(1, char(0x20)));
    QCOMPARE(blocks.at(23)->data(), QByteArray(1, char(0x01)));
}

void TestScannerCardE2E::blockListFromFileReachesDevicesPortsAndCabinets()
{
    // A card's configuration as read, stored in a data file and loaded again.
    const Card source{0, 1, 2};
    const QList<ScannerCardFileAccessor::ConfigBlockEntry> &table = ScannerCardFileAccessor::configBlockTable();
    // The seeds are shifted by 50 so that this card content differs from what the read test left
    // on the same card.
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).length > 1)
            m_rig->engine()->setMemory(Receiver, source.device, source.port, source.card, quint32(table.at(i).reg),
                                       pattern(i + 50, table.at(i).length));
    }
    QSignalSpy read(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerCfgFile);
    m_accessor->readScannerBoardCfgFile(cabinet(source));
    QVERIFY(read.wait(20000));
    QVERIFY(read.at(0).at(0).toBool());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cabinet.bin"));
    ScannerCardFileManager files;
    QVERIFY(files.creatScannerCardFile(path, read.at(0).at(1).value<QList<HWBinDataBlockInfo *>>()));
    QList<HWBinDataBlockInfo *> blocks;
    QVERIFY(files.loadScannerCardFile(path, blocks));
    for (HWBinDataBlockInfo *b : qAsConst(blocks))
        b->setParent(&m_owner);
    QCOMPARE(blocks.size(), 27);

    // One whole device, one whole port, two single cabinets.
    const Card wholeDevice{1, 0xFF, 0xFFFF}, wholePort{0, 2, 0xFFFF};
    const QList<Card> singles{{0, 1, 5}, {0, 3, 0}};
    m_rig->engine()->clearLog();
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    QVERIFY(m_accessor->sendAllScannerDataPackage(blocks, {device(1)}, {port(0, 2)},
                                                  {cabinet(singles.at(0)), cabinet(singles.at(1))}));
    QVERIFY(done.wait(30000));
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).toBool());

    // Each target gets every block, block by block: device, port, cabinets.
    QList<FrameKey> expected;
    // The outer loop is over the targets: a target gets all blocks before the next one gets its
    // first. Swapping the loops would describe a sending block by block across targets, with the
    // same frames in another order.
    for (const Card &t : {wholeDevice, wholePort, singles.at(0), singles.at(1)}) {
        for (const HWBinDataBlockInfo *b : qAsConst(blocks)) {
            for (quint32 a : partAddresses(b->registerAddress(), b->realDataLength()))
                expected << FrameKey{t.device, t.port, t.card, a};
        }
    }
    QCOMPARE(receiverFrames(Write), expected);

    // Every card reached holds the blocks; a register written twice keeps
    // the later block (self-test mode ends as 0x01).
    QMap<quint32, QByteArray> last;
    // insert() replaces an earlier value for the same register, so the map ends up with what a
    // card should hold after all blocks were written in turn.
    for (const HWBinDataBlockInfo *b : qAsConst(blocks))
        last.insert(quint32(b->registerAddress()), b->data());
    QCOMPARE(last.value(CardDecoder::SelfTest), QByteArray(1, char(0x01)));
    // The first two cards are reached through the whole device 1, the third through port 2 of
    // device 0, and the last two by their own address.
    for (const Card &reached : {Card{1, 0, 7}, Card{1, 3, 0}, Card{0, 2, 9}, singles.at(0), singles.at(1)}) {
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            QCOMPARE(cardMemory(reached, it.key(), it.value().size()), it.value());
    }
    // Neighbours of the two single cabinets: card 6 beside 5 on port 1 and card 1 beside 0 on port
    // 3 must keep their zeros.
    QCOMPARE(cardMemory({0, 1, 6}, CardDecoder::ParameterBlock, 83), QByteArray(83, '\0'));
    QCOMPARE(cardMemory({0, 3, 1}, CardDecoder::GammaTable, 1024), QByteArray(1024, '\0'));
}

void TestScannerCardE2E::failedBlockWriteEndsTheSequenceOnce()
{
    QList<HWBinDataBlockInfo *> blocks;
    for (const auto &b : {qMakePair(CardDecoder::ParameterBlock, 83), qMakePair(CardDecoder::AltGammaTable, 256),
                         qMakePair(CardDecoder::GammaTable, 1024)}) {
        auto *block = new HWBinDataBlockInfo(32 + b.second, 1, b.first, b.second, 0, pattern(b.first, b.second));
        block->setParent(&m_owner);
        blocks << block;
    }
    // The card refuses the second block of the first cabinet.
    m_rig->engine()->injectFaultAt(CardDecoder::AltGammaTable, Write, SimFault{SimFault::Refuse, 3});
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    QVERIFY(m_accessor->sendAllScannerDataPackage(blocks, {}, {}, {cabinet({0, 0, 5}), cabinet({0, 0, 6})}));
    QVERIFY(done.wait(10000));
    // Writes still queued after the failure would be answered before the barrier returns, so the
    // count and the frame list are final from here on.
    barrier();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    // The refused write is the last frame: neither the third block for card 5 nor anything for
    // card 6 may follow.
    const QList<FrameKey> expected{{0, 0, 5, CardDecoder::ParameterBlock}, {0, 0, 5, CardDecoder::AltGammaTable}};
    QCOMPARE(receiverFrames(Write), expected);
    QCOMPARE(cardMemory({0, 0, 5}, CardDecoder::ParameterBlock, 83), blocks.at(0)->data());
    QCOMPARE(cardMemory({0, 0, 5}, CardDecoder::AltGammaTable, 256), QByteArray(256, '\0'));
}

void TestScannerCardE2E::fileBlockOutsideCardRegistersIsRefused()
{
    // A data file whose second block aims at the FPGA program area.
    QList<HWBinDataBlockInfo *> given;
    for (const auto &b : {qMakePair(CardDecoder::ParameterBlock, 83), qMakePair(0x08000000u, 16)}) {
        auto *block = new HWBinDataBlockInfo(32 + b.second, 1, b.first, b.second, 0, pattern(3, b.second));
        block->setParent(&m_owner);
        given << block;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("foreign.bin"));
    ScannerCardFileManager files;
    // The file manager stores and loads the foreign address without complaint; the range check
    // belongs to the accessor's sending call.
    QVERIFY(files.creatScannerCardFile(path, given));
    QList<HWBinDataBlockInfo *> blocks;
    QVERIFY(files.loadScannerCardFile(path, blocks));
    for (HWBinDataBlockInfo *b : qAsConst(blocks))
        b->setParent(&m_owner);
    QCOMPARE(blocks.size(), 2);

    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::sendScannerBinDataToRegisterAddrComplete);
    // A sending that never started is reported by the return value alone, so a caller must not
    // wait for the signal after false.
    QVERIFY(!m_accessor->sendAllScannerDataPackage(blocks, {device(0)}, {}, {cabinet({0, 0, 9})}));
    barrier();
    QCOMPARE(done.count(), 0);
    QVERIFY(receiverFrames(Write).isEmpty());
}

void TestScannerCardE2E::identityAndStatusReads()
{
    const Card c{1, 2, 4};
    SimEngine *sim = m_rig->engine();
    // Two-byte values are stored low byte first: the bytes 34 12 are read as 0x1234, and ef be
    // below as 0xBEEF.
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x00000000, QByteArray::fromHex("3412"));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x0200008B, QByteArray::fromHex("efbe"));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x020000F3, QByteArray(1, char(5)));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x0200009B, QByteArray(1, char(3)));
    QByteArray mcu(256, '\0');
    // Bytes 4 to 7 become the version text, each printed in hexadecimal without padding: 01 02 0a
    // 00 gives V1.2.a.0, and 10 00 00 01 further down gives V10.0.0.1. The name follows at byte 8
    // and ends at the first zero.
    mcu.replace(4, 4, QByteArray::fromHex("01020a00"));
    mcu.replace(8, 8, QByteArray("mcu main"));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x09000000, mcu);
    QByteArray fpga(256, '\0');
    fpga.replace(4, 4, QByteArray::fromHex("10000001"));
    fpga.replace(8, 4, QByteArray("fpga"));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x08000000, fpga);

    DeviceBaseInfo *d = device(c.device);
    PortInfo *p = port(c.device, c.port);
    CabinetInfo *cab = cabinet(c);

    QSignalSpy model(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerModeID);
    QVERIFY(m_accessor->readScannerBoardModelID(d, p, cab));
    QVERIFY(model.wait(10000));
    QCOMPARE(model.at(0), (QVariantList{true, 0x1234}));

    QSignalSpy serial(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber);
    QVERIFY(m_accessor->readScannerBoardSerialNumber(cab));
    QVERIFY(serial.wait(10000));
    QCOMPARE(serial.at(0).at(0).toBool(), true);
    QCOMPARE(serial.at(0).at(1).toInt(), 0xBEEF);
    QCOMPARE(serial.at(0).at(2).value<CabinetInfo *>(), cab);

    QSignalSpy enabled(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedEnable);
    QVERIFY(m_accessor->readScannerSmartLedEnable(d, p, cab));
    QVERIFY(enabled.wait(10000));
    QCOMPARE(enabled.at(0), (QVariantList{true, true}));

    QSignalSpy angle(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerBoardAngle);
    QVERIFY(m_accessor->readScannerBoardAngle(d, p, cab));
    QVERIFY(angle.wait(10000));
    QCOMPARE(angle.at(0), (QVariantList{true, 3}));

    QSignalSpy program(m_accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo);
    QVERIFY(m_accessor->readScannerBoardProgramInfo(cab, ScannerMcuProgram));
    // Both program reads answer with the same signal, so waiting for the first before starting the
    // second keeps the answers apart; getType() then names the last one requested.
    QVERIFY(program.wait(10000));
    QVERIFY(m_accessor->readScannerBoardProgramInfo(cab, ScannerFpgaProgram));
    QVERIFY(program.wait(10000));
    QCOMPARE(program.count(), 2);
    QCOMPARE(program.at(0).at(0).toBool(), true);
    QCOMPARE(program.at(0).at(1).value<CabinetInfo *>(), cab);
    QCOMPARE(program.at(0).at(2).toString(), QStringLiteral("V1.2.a.0"));
    QCOMPARE(program.at(0).at(3).toString(), QStringLiteral("mcu main"));
    QCOMPARE(program.at(1).at(2).toString(), QStringLiteral("V10.0.0.1"));
    QCOMPARE(program.at(1).at(3).toString(), QStringLiteral("fpga"));
    QCOMPARE(m_accessor->getType(), int(ScannerFpgaProgram));

    // Every read went to that one card.
    const QList<FrameKey> reads = receiverFrames(Read);
    QCOMPARE(reads.size(), 6);
    for (const FrameKey &k : reads) {
        const QScopedArrayPointer<char> text(QTest::toString(k));
        QVERIFY2(k.dest == c.device && k.port == c.port && k.card == c.card, text.data());
    }
}

void TestScannerCardE2E::refusedReadReportsOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("address");
    QTest::newRow("model identifier") << 0 << 0x00000000u;
    QTest::newRow("serial number") << 1 << 0x0200008Bu;
    QTest::newRow("smart module enable") << 2 << 0x020000F3u;
    QTest::newRow("mounting angle") << 3 << 0x0200009Bu;
    QTest::newRow("MCU program") << 4 << 0x09000000u;
}

void TestScannerCardE2E::refusedReadReportsOnce()
{
    QFETCH(int, kind);
    QFETCH(uint, address);
    const Card c{0, 1, 3};
    // The card holds real content, so a value that slipped past the refusal would show up as 5s
    // instead of the failure value.
    m_rig->engine()->setMemory(Receiver, c.device, c.port, c.card, address, QByteArray(256, char(5)));
    m_rig->engine()->injectFaultAt(address, Read, SimFault{SimFault::Refuse, 2});
    DeviceBaseInfo *d = device(c.device);
    PortInfo *p = port(c.device, c.port);
    CabinetInfo *cab = cabinet(c);
    // Each read ends with its signal carrying false and the failure value.
    std::unique_ptr<QSignalSpy> spy;
    QVariantList failure;
    // The spy has to exist before the read starts. The failure values differ by read: -1 for the
    // two identifiers, false for the enable state, 0 for the angle, and empty texts for the
    // program. As 0 can also be a genuine angle, a receiver must look at the first argument.
    switch (kind) {
    case 0:
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerModeID));
        QVERIFY(m_accessor->readScannerBoardModelID(d, p, cab));
        failure = {false, -1};
        break;
    case 1:
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSerialNumber));
        QVERIFY(m_accessor->readScannerBoardSerialNumber(cab));
        failure = {false, -1, QVariant::fromValue(cab)};
        break;
    case 2:
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedEnable));
        QVERIFY(m_accessor->readScannerSmartLedEnable(d, p, cab));
        failure = {false, false};
        break;
    case 3:
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerBoardAngle));
        QVERIFY(m_accessor->readScannerBoardAngle(d, p, cab));
        failure = {false, 0};
        break;
    default:
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completeReadProgramInfo));
        QVERIFY(m_accessor->readScannerBoardProgramInfo(cab, ScannerMcuProgram));
        failure = {false, QVariant::fromValue(cab), QString(), QString()};
        break;
    }
    QVERIFY(spy->wait(10000));
    barrier();
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).size(), failure.size());
    for (int i = 0; i < failure.size(); ++i) {
        if (failure.at(i).userType() == qMetaTypeId<CabinetInfo *>())
            QCOMPARE(spy->at(0).at(i).value<CabinetInfo *>(), cab);
        else
            QCOMPARE(spy->at(0).at(i), failure.at(i));
    }
}

// Bytes 2 and 3 of the reply are multiplied to get the number of modules: 1 * 3 = 3, 0x10 * 0x10 =
// 256, and 0x11 * 0xff = 4335, which is beyond the limit. A failing chain ends with exactly one
// failing signal, from the count or from the serial stage, whichever broke; a refused opening
// command counts as the serial stage.
void TestScannerCardE2E::moduleChain_data()
{
    QTest::addColumn<QByteArray>("countReply");
    QTest::addColumn<uint>("refusedAddress"); // 0: none
    QTest::addColumn<int>("countSignals");
    QTest::addColumn<bool>("countOk");
    QTest::addColumn<int>("serialSignals");
    QTest::addColumn<bool>("serialOk");
    QTest::addColumn<int>("modules"); // entries in the serial map
    QTest::addColumn<int>("recordBytesRead");

    const QByteArray three = QByteArray::fromHex("0205010300");
    QTest::newRow("three modules") << three << 0u << 1 << true << 1 << true << 3 << 3 * 256;
    QTest::newRow("no modules") << QByteArray::fromHex("0205000400") << 0u << 1 << true << 1 << true << 0 << 0;
    // 256 records of 256 bytes are 65536, exactly the space from 0x16000000 up to 0x16010000.
    QTest::newRow("the largest count the record space holds")
        << QByteArray::fromHex("0205101000") << 0u << 1 << true << 1 << true << 256 << 256 * 256;
    QTest::newRow("more modules than the record space holds")
        << QByteArray::fromHex("020511ff00") << 0u << 1 << true << 1 << false << 0 << 0;
    QTest::newRow("count reply without its marker")
        << QByteArray::fromHex("0105010300") << 0u << 1 << false << 0 << false << 0 << 0;
    QTest::newRow("refused module command") << three << 0x01000079u << 0 << false << 1 << false << 0 << 0;
    QTest::newRow("refused count read") << three << 0x03002000u << 1 << false << 0 << false << 0 << 0;
    QTest::newRow("refused record read") << three << 0x16000000u << 1 << true << 1 << false << 0 << 0;
}

void TestScannerCardE2E::moduleChain()
{
    QFETCH(QByteArray, countReply);
    QFETCH(uint, refusedAddress);
    QFETCH(int, countSignals);
    QFETCH(bool, countOk);
    QFETCH(int, serialSignals);
    QFETCH(bool, serialOk);
    QFETCH(int, modules);
    QFETCH(int, recordBytesRead);

    const Card c{1, 0, 9};
    SimEngine *sim = m_rig->engine();
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x03002000, countReply);
    // Only the middle record has a matching check value and closing bytes. The other two hold
    // filler and are reported as "----", so one module without a valid record does not fail the
    // whole read.
    QByteArray records = QByteArray(256, char(0x33)) + moduleRecord("M-0001-B") + QByteArray(256, char(0x33));
    sim->setMemory(Receiver, c.device, c.port, c.card, 0x16000000, records);
    if (refusedAddress)
        sim->injectFaultAt(refusedAddress, -1, SimFault{SimFault::Refuse, 4});

    QSignalSpy counts(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedNumber);
    QSignalSpy serials(m_accessor, &ScannerCardFileAccessor::signal_completedReadScannerSmartLedSerialNumber);
    QVERIFY(m_accessor->readModuleSerialNumber(device(c.device), port(c.device, c.port), cabinet(c)));
    // Waits for the expected total of both signals; the barrier then gives a surplus signal time
    // to arrive before the exact counts are compared.
    QTRY_COMPARE_WITH_TIMEOUT(counts.count() + serials.count(), countSignals + serialSignals, 15000);
    barrier();
    QCOMPARE(counts.count(), countSignals);
    QCOMPARE(serials.count(), serialSignals);
    if (countSignals) {
        QCOMPARE(counts.at(0).at(0).toBool(), countOk);
        if (countOk) {
            QCOMPARE(counts.at(0).at(1).toInt(), int(quint8(countReply.at(2))));
            QCOMPARE(counts.at(0).at(2).toInt(), int(quint8(countReply.at(3))));
        }
    }
    if (serialSignals) {
        QCOMPARE(serials.at(0).at(0).toBool(), serialOk);
        const auto map = serials.at(0).at(1).value<QMap<int, QString>>();
        QCOMPARE(map.size(), modules);
        if (modules == 3) {
            const QMap<int, QString> expected{{0, QStringLiteral("----")}, {1, QStringLiteral("M-0001-B")},
                                              {2, QStringLiteral("----")}};
            QCOMPARE(map, expected);
        } else if (modules > 0) {
            QCOMPARE(map.value(1), QStringLiteral("M-0001-B"));
        }
    }

    // The command that opens the chain, and the record read only within
    // the record space.
    const QList<SimFrame> frames = sim->frames();
    int command = 0;
    int recordBytes = 0;
    for (const SimFrame &f : frames) {
        if (f.deviceType != Receiver)
            continue;
        if (f.op == Write && f.address == 0x01000079) {
            ++command;
            QCOMPARE(f.data, QByteArray::fromHex("0000ffffff000020000001"));
        }
        if (f.op == Read && f.address >= 0x16000000 && f.address < 0x16010000)
            recordBytes += f.length;
        QVERIFY2(f.address < 0x16010000 || f.address >= 0x17000000, "read beyond the record space");
    }
    QCOMPARE(command, 1);
    // A refused record read is in the log with its length although it delivered nothing, so the
    // sum is not compared in that row.
    if (refusedAddress != 0x16000000)
        QCOMPARE(recordBytes, recordBytesRead);
}

void TestScannerCardE2E::anglesWithRecalculation()
{
    const Card a{0, 1, 5}, b{1, 2, 6};
    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completedSendScannerBoardAngle);
    QVERIFY(m_accessor->sendScannerBoardAgnle({cabinet(a, 2), cabinet(b, 3)}));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    // Each card gets its angle and then the recalculation command before the next card is touched.
    const QList<FrameKey> expected{{0, 1, 5, 0x0200009B}, {0, 1, 5, 0x01000012}, {1, 2, 6, 0x0200009B},
                                   {1, 2, 6, 0x01000012}};
    QCOMPARE(receiverFrames(Write), expected);
    QCOMPARE(cardMemory(a, 0x0200009B, 1), QByteArray(1, char(2)));
    QCOMPARE(cardMemory(b, 0x0200009B, 1), QByteArray(1, char(3)));

    // A refused recalculation ends the chain there with one failure.
    m_rig->engine()->clearLog();
    // The fault hits the first recalculation, that of card a. Two writes have then been made, and
    // card b still has angle 3 from the first half.
    m_rig->engine()->injectFaultAt(0x01000012, Write, SimFault{SimFault::Refuse, 1});
    QVERIFY(m_accessor->sendScannerBoardAgnle({cabinet(a, 1), cabinet(b, 1)}));
    QVERIFY(done.wait(10000));
    barrier();
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(receiverFrames(Write).size(), 2);
    QCOMPARE(cardMemory(b, 0x0200009B, 1), QByteArray(1, char(3)));
}

void TestScannerCardE2E::beacons()
{
    QSignalSpy all(m_accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus);
    QVERIFY(m_accessor->setAllCabinetBeaconStatus({device(0), device(1)}, true));
    QVERIFY(all.wait(10000));
    QCOMPARE(all.count(), 1);
    QCOMPARE(all.at(0).at(1).toBool(), true);
    const QList<FrameKey> wholeDevices{{0, 0xFF, 0xFFFF, 0x0100009B}, {1, 0xFF, 0xFFFF, 0x0100009B}};
    QCOMPARE(receiverFrames(Write), wholeDevices);
    QCOMPARE(cardMemory({0, 4, 9}, 0x0100009B, 1), QByteArray(1, char(0x05)));
    QCOMPARE(cardMemory({1, 0, 0}, 0x0100009B, 1), QByteArray(1, char(0x05)));

    QSignalSpy one(m_accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus);
    QVERIFY(m_accessor->sendBeaconStatus({cabinet({0, 1, 5})}, true));
    QVERIFY(one.wait(10000));
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.at(0).at(1).toBool(), true);
    QCOMPARE(cardMemory({0, 1, 5}, 0x0100009B, 1), QByteArray(1, char(0xA1)));
    // The card next to it keeps the byte from the whole-device write, so the single write did not
    // spread.
    QCOMPARE(cardMemory({0, 1, 6}, 0x0100009B, 1), QByteArray(1, char(0x05)));

    // Switched off again, cabinet by cabinet.
    QVERIFY(m_accessor->sendBeaconStatus({cabinet({0, 1, 5})}, false));
    QVERIFY(one.wait(10000));
    QCOMPARE(one.at(1).at(1).toBool(), true);
    QCOMPARE(cardMemory({0, 1, 5}, 0x0100009B, 1), QByteArray(1, char(0x05)));
}

// Prepares the card's parameter block and model identifier, which overwrites what was there, then
// reads the card through ScannerAccessor. When no answer comes within 10 seconds it returns a
// default record, and the caller's comparisons fail.
ScanBoardMsg TestScannerCardE2E::readCardRecord(const Card &c)
{
    // The card reader of the monitoring side, which reads the block when the
    // card's model identifier says it holds one.
    QByteArray base(512, '\0');
    base[12] = char(255);
    m_rig->engine()->setMemory(Receiver, c.device, c.port, c.card, CardDecoder::ParameterBlock, base);
    m_rig->engine()->setMemory(Receiver, c.device, c.port, c.card, 0x00000000, QByteArray::fromHex("0945"));
    ScannerAccessor reader(m_rig->proxy());
    DeviceInfo info;
    info.portCount = 4;
    reader.setDeviceMsg(info);
    QList<ScanBoardMsg> cards;
    // The record is copied inside the handler, so nothing depends on how long the pointer stays
    // valid.
    connect(&reader, &ScannerAccessor::CompleteReadScannerEventHandler, this,
            [&cards](void *, ScanBoardMsg *msg) { cards << *msg; });
    DeviceBase address;
    address.comName = m_rig->port();
    address.senderIndex = c.device;
    address.portIndex = c.port;
    address.scannerIndex = c.card;
    reader.ReadCurrentDeviceOfScanner(address);
    if (!QTest::qWaitFor([&cards] { return !cards.isEmpty(); }, 10000))
        return ScanBoardMsg();
    return cards.first();
}

void TestScannerCardE2E::cabinetInformationReadsBackAsWritten()
{
    const Card c{0, 2, 7};
    auto *record = new CabinetInDevice;
    record->setParent(&m_owner);
    record->m_strComName = m_rig->port();
    record->m_devId = c.device;
    record->m_netPort = c.port;
    record->m_connectId = c.card;
    // Whole numbers in the library's property set, fractions in the main program's.
    record->m_cabinetWeight = CabinetMeasure(5.05);
    record->m_cabinetPower = 300;
    record->m_cabinetVoltage = 220;
    record->m_cabinetSize = CabinetMeasure(500.25);
    record->m_cabinetHSize = CabinetMeasure(250.5);
    record->m_width = 128;
    record->m_height = 64;
    record->m_cabinetPointspace = CabinetMeasure(2.5);

    QSignalSpy done(m_accessor, &ScannerCardFileAccessor::signal_completeWriteCainetBaseInfo);
    QVERIFY(m_accessor->sendCabinetBaseInfo({record}));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(1).toBool(), true);
    const QByteArray stored = cardMemory(c, 0x16000000, 28);
    QCOMPARE(stored, ScannerCardFileAccessor::cabinetBaseInfoRecord(record));
    QCOMPARE(stored.left(6), QByteArray("QXCI\x01\x01"));
    QCOMPARE(cardMemory(c, 0x0100009D, 1), QByteArray(1, char(0x05)));
    // The record is written first and the flag at 0x0100009D after it; the flag row of
    // settingsWriteFailureEndsOnce() relies on the same order.
    const QList<FrameKey> expected{{0, 2, 7, 0x16000000}, {0, 2, 7, 0x0100009D}};
    QCOMPARE(receiverFrames(Write), expected);

    const ScanBoardMsg read = readCardRecord(c);
    // Compared in hundredths, so the rounding of binary fractions does not matter: 5.05 * 100
    // rounds to 505. The expected side uses the record's own member, because with whole-number
    // measures 5.05 was already cut to 5 when it was stored.
    QCOMPARE(qRound(read.cabinetWeight * 100), qRound(double(record->m_cabinetWeight) * 100));
    QCOMPARE(read.cabinetPower, 300);
    QCOMPARE(read.cabinetVoltage, 220);
    QCOMPARE(qRound(read.cabinetWidthPhysical * 100), qRound(double(record->m_cabinetSize) * 100));
    QCOMPARE(qRound(read.cabinetHeightPhysical * 100), qRound(double(record->m_cabinetHSize) * 100));
    QCOMPARE(qRound(read.cabinetPointspace * 100), qRound(double(record->m_cabinetPointspace) * 100));

    // Fractions are hundredths on both sides: 5.05 reads back as 5.05.
    ScannerCardFileAccessor::CabinetBaseValues values;
    values.weight = 5.05;
    values.power = 120;
    values.voltage = 110;
    values.size = 500.25;
    values.hSize = 250.5;
    values.width = 96;
    values.height = 96;
    values.pointSpace = 2.5;
    const QByteArray block = ScannerCardFileAccessor::cabinetBaseInfoRecord(values);
    // The weight is split into whole part and hundredths, two bytes each with the low byte first:
    // 5 and 5 for 5.05. Treating the second part as tenths would read back 5.5. The point spacing
    // takes one byte for each part, 02 and 32 hexadecimal, that is 2 and 50 hundredths for 2.5.
    QCOMPARE(block.mid(6, 4), QByteArray::fromHex("05000500"));
    QCOMPARE(block.mid(26, 2), QByteArray::fromHex("0232"));
    const Card other{0, 2, 8};
    // The block is placed straight into card memory, so the reader is checked with fractions
    // whichever property set is selected.
    m_rig->engine()->setMemory(Receiver, other.device, other.port, other.card, 0x16000000, block);
    const ScanBoardMsg fractions = readCardRecord(other);
    QCOMPARE(qRound(fractions.cabinetWeight * 100), 505);
    QCOMPARE(qRound(fractions.cabinetWidthPhysical * 100), 50025);
    QCOMPARE(qRound(fractions.cabinetHeightPhysical * 100), 25050);
    QCOMPARE(qRound(fractions.cabinetPointspace * 100), 250);
    QCOMPARE(fractions.cabinetPower, 120);
}

void TestScannerCardE2E::settingsWriteFailureEndsOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fault"); // SimFault::Kind
    QTest::addColumn<int>("writes"); // receiving-card writes issued in all
    // The second device refuses: nothing after it.
    QTest::newRow("beacon of whole devices, refused") << 0 << int(SimFault::Refuse) << 2;
    // The first card never answers: the request's own time-out ends the chain.
    QTest::newRow("beacon of a cabinet, no answer") << 1 << int(SimFault::Silent) << 1;
    // The first record's flag is refused: the second record is not written.
    QTest::newRow("cabinet information flag, refused") << 2 << int(SimFault::Refuse) << 2;
}

void TestScannerCardE2E::settingsWriteFailureEndsOnce()
{
    QFETCH(int, kind);
    QFETCH(int, fault);
    QFETCH(int, writes);
    SimEngine *sim = m_rig->engine();
    std::unique_ptr<QSignalSpy> spy;
    switch (kind) {
    case 0:
        // Faults for one register are used up in order: the first entry lets the write to device 0
        // pass, the second meets the write to device 1. The third device in the list must then not
        // be reached.
        sim->injectFaultAt(0x0100009B, Write, SimFault{SimFault::None, 0});
        sim->injectFaultAt(0x0100009B, Write, SimFault{SimFault::Kind(fault), 1});
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completeWriteAllScannerBeaconStatus));
        QVERIFY(m_accessor->setAllCabinetBeaconStatus({device(0), device(1), device(0)}, false));
        break;
    case 1:
        // The first write meets the fault at once. One frame in total also shows that a silent
        // card is not asked again.
        sim->injectFaultAt(0x0100009B, Write, SimFault{SimFault::Kind(fault), 0});
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completeWriteScannerBeaconStatus));
        QVERIFY(m_accessor->sendBeaconStatus({cabinet({1, 1, 1}), cabinet({1, 1, 2})}, true));
        break;
    default: {
        // The fault is on the flag, not on the record, so the first cabinet accounts for both
        // writes: its record and its refused flag.
        sim->injectFaultAt(0x0100009D, Write, SimFault{SimFault::Kind(fault), 1});
        QList<CabinetInDevice *> records;
        for (quint16 card : {3, 4}) {
            auto *r = new CabinetInDevice;
            r->setParent(&m_owner);
            r->m_strComName = m_rig->port();
            r->m_devId = 1;
            r->m_netPort = 1;
            r->m_connectId = card;
            records << r;
        }
        spy.reset(new QSignalSpy(m_accessor, &ScannerCardFileAccessor::signal_completeWriteCainetBaseInfo));
        QVERIFY(m_accessor->sendCabinetBaseInfo(records));
        break;
    }
    }
    QVERIFY(spy->wait(15000));
    barrier();
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).at(0).value<void *>(), static_cast<void *>(m_accessor));
    QCOMPARE(spy->at(0).at(1).toBool(), false);
    QCOMPARE(receiverFrames(Write).size(), writes);
}

void TestScannerCardE2E::correctionTypeReportsAnswersAndRecovers()
{
    const Card a{0, 0, 7}, b{0, 0, 8};
    // changeCorrectionType() takes only the value; its targets are the cabinets set here.
    m_accessor->setListDeviceBase({}, {}, {cabinet(a), cabinet(b)});
    // Two signals share this name: the one with a pointer and a bool ends a write, the one with a
    // bool and an int ends a read. QOverload picks the one to spy on.
    QSignalSpy written(m_accessor, QOverload<void *, bool>::of(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));

    // The first card refuses: the call reports what the cards answered.
    m_rig->engine()->injectFaultAt(0x02000051, Write, SimFault{SimFault::Refuse, 1});
    // Unlike the block and angle chains, a refusal does not stop this one: card b still gets the
    // value 2, and the single report is false because one of the cards refused.
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, char(2))));
    QVERIFY(written.wait(10000));
    barrier();
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.at(0).at(1).toBool(), false);
    QCOMPARE(cardMemory(a, 0x02000051, 1), QByteArray(1, '\0'));
    QCOMPARE(cardMemory(b, 0x02000051, 1), QByteArray(1, char(2)));

    // A later call is not locked out by the failure.
    m_rig->engine()->clearLog();
    QVERIFY(m_accessor->changeCorrectionType(QByteArray(1, char(3))));
    QVERIFY(written.wait(10000));
    QCOMPARE(written.count(), 2);
    QCOMPARE(written.at(1).at(1).toBool(), true);
    QCOMPARE(receiverFrames(Write).size(), 2);
    QCOMPARE(cardMemory(a, 0x02000051, 1), QByteArray(1, char(3)));
    QCOMPARE(cardMemory(b, 0x02000051, 1), QByteArray(1, char(3)));

    QSignalSpy readBack(m_accessor, QOverload<bool, int>::of(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), cabinet(a)));
    QVERIFY(readBack.wait(10000));
    QCOMPARE(readBack.at(0), (QVariantList{true, 3}));
}

void TestScannerCardE2E::correctionReadFallsBackToBackupCard()
{
    // Output port 1 of sending card 0 is backed up by port 2 of card 1.
    BackInfo relation;
    relation.mstComName = relation.slvComName = m_rig->port();
    relation.mstDevice = 0;
    relation.mstPort = 1;
    relation.slvDevice = 1;
    relation.slvPort = 2;
    m_accessor->setDeviceList({device(0), device(1)});
    m_accessor->setSysBackInfoList({&relation});
    // The backup holds 4 at the same card index, 5, behind its own device and port. This test
    // gives the value to no other card, so a 4 in the result shows that the answer came from
    // there.
    m_rig->engine()->setMemory(Receiver, 1, 2, 5, 0x02000051, QByteArray(1, char(4)));
    // One fault, so only the first read of the register is refused and the one sent to the backup
    // card is answered.
    m_rig->engine()->injectFaultAt(0x02000051, Read, SimFault{SimFault::Refuse, 1});

    QSignalSpy readBack(m_accessor, QOverload<bool, int>::of(&ScannerCardFileAccessor::signal_completedCabinetCorrectionOn));
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), cabinet({0, 1, 5})));
    QVERIFY(readBack.wait(10000));
    barrier();
    QCOMPARE(readBack.count(), 1);
    QCOMPARE(readBack.at(0), (QVariantList{true, 4}));
    const QList<FrameKey> expected{{0, 1, 5, 0x02000051}, {1, 2, 5, 0x02000051}};
    QList<FrameKey> reads = receiverFrames(Read);
    reads.removeAll(FrameKey{0, 0, 0, 0x00000000}); // the barrier's read
    QCOMPARE(reads, expected);

    // Both refuse: one failure.
    m_rig->engine()->injectFaultAt(0x02000051, Read, SimFault{SimFault::Refuse, 1}, 2);
    QVERIFY(m_accessor->readCorrectionType(device(0), port(0, 1), cabinet({0, 1, 5})));
    QVERIFY(readBack.wait(10000));
    barrier();
    // Two refused reads add one signal: the refusal by the main card is not reported on its own
    // while the backup is still to be asked.
    QCOMPARE(readBack.count(), 2);
    QCOMPARE(readBack.at(1), (QVariantList{false, -1}));
}

QTEST_MAIN(TestScannerCardE2E)
#include "tst_scannercard_e2e.moc"
