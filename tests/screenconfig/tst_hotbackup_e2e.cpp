#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "oldsoftspacebackoper.h"
#include "reduconfigaccessor.h"
#include "scannercardfileaccessor.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QtTest>

// The hot-backup area and the redundancy set-up through the real link proxy
// and DeviceServer against a simulated cascade of two sending cards.
namespace {
constexpr quint8 Sender = 0; // device type
constexpr int Read = 0, Write = 1;
constexpr int PortCount = 4;
constexpr quint32 AreaAddress = 0x05065000;

struct AreaOutcome
{
    int calls = 0;
    bool success = false;
};

void areaDone(void *, HardwareOperResultEventArgs result, void *user)
{
    auto *o = static_cast<AreaOutcome *>(user);
    ++o->calls;
    o->success = result.success;
}

struct ReduOutcome
{
    int calls = 0;
    bool ok = false;
    QString port;
};

void reduDone(void *, QString portName, bool ok, void *user)
{
    auto *o = static_cast<ReduOutcome *>(user);
    ++o->calls;
    o->ok = ok;
    o->port = portName;
}

QByteArray pattern(int seed, int length)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char((seed * 29 + i * 7 + 3) & 0xFF);
    return out;
}
} // namespace

class TestHotBackupE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void backupAreaWrittenAndReadBack();
    void backupAreaOnLaterCardIsNotRead();
    void damagedBackupAreaGivesNoRelations();

    void redundancyCopiesPortsAndWritesTable_data();
    void redundancyCopiesPortsAndWritesTable();
    void failedWriteIsReported_data();
    void failedWriteIsReported();

private:
    BackInfo *relation(int mstDevice, int mstPort, int slvDevice, int slvPort);
    QByteArray senderMemory(quint8 card, quint32 address, int length) const
    {
        return m_rig->engine()->memory(Sender, card, 0, 0, address, length);
    }
    // Sending-card frames with the given op code at address since the last clearLog.
    int framesAt(quint32 address, int op) const;
    bool readArea(quint8 deviceId, AreaOutcome &outcome, QList<BackInfo *> &relations);
    void preloadMainCard(int portCount);
    // Waits until every earlier request on the link has been answered.
    void barrier();

    std::unique_ptr<LinkRig> m_rig;
    QList<BackInfo *> m_relations;
    QByteArray m_params, m_counts, m_positions;
};

void TestHotBackupE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.12")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
}

void TestHotBackupE2E::init()
{
    m_rig->engine()->clearFaults();
    m_rig->engine()->clearLog();
}

void TestHotBackupE2E::cleanup()
{
    qDeleteAll(m_relations);
    m_relations.clear();
}

void TestHotBackupE2E::cleanupTestCase() { m_rig.reset(); }

BackInfo *TestHotBackupE2E::relation(int mstDevice, int mstPort, int slvDevice, int slvPort)
{
    auto *b = new BackInfo;
    b->mstComName = b->slvComName = m_rig->port();
    b->mstDevice = quint8(mstDevice);
    b->mstPort = quint8(mstPort);
    b->slvDevice = quint8(slvDevice);
    b->slvPort = quint8(slvPort);
    m_relations << b;
    return b;
}

int TestHotBackupE2E::framesAt(quint32 address, int op) const
{
    int n = 0;
    for (const SimFrame &f : m_rig->engine()->frames())
        n += f.deviceType == Sender && f.op == op && f.address == address ? 1 : 0;
    return n;
}

void TestHotBackupE2E::barrier()
{
    // A one-request read through the same link.
    ScannerCardFileAccessor probe(m_rig->proxy());
    QSignalSpy done(&probe, &ScannerCardFileAccessor::signal_completedReadScannerModeID);
    DeviceBaseInfo device(0, m_rig->port(), 0, false, 8);
    PortInfo port;
    port.setCommPortName(m_rig->port());
    port.setDeviceID(0);
    port.setPortIndex(0);
    CabinetInfo cabinet;
    cabinet.setDeviceinfo(&device);
    cabinet.setUnPortID(0);
    cabinet.setUnConnectID(0);
    QVERIFY(probe.readScannerBoardModelID(&device, &port, &cabinet));
    QVERIFY(done.wait(10000));
}

bool TestHotBackupE2E::readArea(quint8 deviceId, AreaOutcome &outcome, QList<BackInfo *> &relations)
{
    DeviceBaseInfo device(0, m_rig->port(), qint8(deviceId), false, PortCount);
    auto *reader = new OldSoftspaceOperBackUp(m_rig->proxy());
    reader->setDevice(&device);
    if (!reader->beginReadSSFlagBackup(&areaDone, &outcome)) {
        delete reader;
        return false;
    }
    const bool ended = QTest::qWaitFor([&outcome] { return outcome.calls > 0; }, 10000);
    relations = reader->getBkInfoList();
    delete reader;
    return ended;
}

void TestHotBackupE2E::backupAreaWrittenAndReadBack()
{
    QList<BackInfo *> link{relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    QMap<QString, QList<BackInfo *> *> map{{m_rig->port(), &link}};
    DeviceBaseInfo device(0, m_rig->port(), 0, false, PortCount);
    OldSoftspaceOperBackUp writer(m_rig->proxy());
    writer.setDevice(&device);
    QVERIFY(writer.cvertDataToBA(m_rig->port(), map, true));
    AreaOutcome written;
    QVERIFY(writer.beginWriteSoftSpaceBackup(&areaDone, &written));
    QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, 10000);
    QVERIFY(written.success);

    // The area of the example: 42 bytes, body length 32, check 40.
    const QByteArray area = senderMemory(0, AreaAddress, 42);
    QCOMPARE(area, writer.areaBytes());
    QCOMPARE(area.left(4), QByteArray("REDU"));
    QCOMPARE(area.mid(6, 4), QByteArray::fromHex("28002000"));
    QCOMPARE(area.mid(10, 16), QByteArray::fromHex("00000000010000000100000001000000"));
    QCOMPARE(senderMemory(1, AreaAddress, 4), QByteArray(4, '\0'));

    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(0, outcome, read));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.success);
    QCOMPARE(read.size(), 2);
    m_relations << read;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read.at(i)->mstComName, m_rig->port());
        QCOMPARE(read.at(i)->slvComName, m_rig->port());
        QVERIFY(read.at(i)->guid.isEmpty());
        QCOMPARE(int(read.at(i)->mstDevice), int(link.at(i)->mstDevice));
        QCOMPARE(int(read.at(i)->mstPort), int(link.at(i)->mstPort));
        QCOMPARE(int(read.at(i)->slvDevice), int(link.at(i)->slvDevice));
        QCOMPARE(int(read.at(i)->slvPort), int(link.at(i)->slvPort));
    }
    // Flag, head and body: three reads of the first card.
    QCOMPARE(framesAt(0x05000000, Read), 1);
    QCOMPARE(framesAt(AreaAddress, Read), 1);
    QCOMPARE(framesAt(AreaAddress + 8, Read), 1);
}

void TestHotBackupE2E::backupAreaOnLaterCardIsNotRead()
{
    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(1, outcome, read));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.success);
    QVERIFY(read.isEmpty());
    QCOMPARE(framesAt(0x05000000, Read), 1);
    QCOMPARE(framesAt(AreaAddress, Read), 0);
}

void TestHotBackupE2E::damagedBackupAreaGivesNoRelations()
{
    QList<BackInfo *> link{relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    QMap<QString, QList<BackInfo *> *> map{{m_rig->port(), &link}};
    OldSoftspaceOperBackUp builder(m_rig->proxy());
    QVERIFY(builder.cvertDataToBA(m_rig->port(), map, true));
    QByteArray area = builder.areaBytes();
    area[14] = char(3); // main port of the first record
    m_rig->engine()->setMemory(Sender, 0, 0xFF, 0xFFFF, AreaAddress, area);

    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(0, outcome, read));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.success);
    QVERIFY(read.isEmpty());
}

void TestHotBackupE2E::preloadMainCard(int portCount)
{
    const bool wide = portCount > 8;
    m_params = pattern(1, wide ? 512 : 256);
    m_counts = pattern(2, wide ? 768 : 512);
    m_positions = pattern(3, 4096 * portCount);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, 0x02000000, m_params);
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, 0x03100000, m_counts);
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, 0x03000000, m_positions);
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, 0x02000000, QByteArray(m_params.size(), '\0'));
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, 0x03100000, QByteArray(m_counts.size(), '\0'));
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, 0x03000000, QByteArray(m_positions.size(), '\0'));
    sim->setMemory(Sender, 0xFF, 0xFF, 0xFFFF, 0x02300000, QByteArray(32, '\0'));
}

void TestHotBackupE2E::redundancyCopiesPortsAndWritesTable_data()
{
    QTest::addColumn<int>("portCount");
    QTest::addColumn<int>("crossPort"); // the port backed up on the other card
    QTest::newRow("four ports") << 4 << 2;
    // Second parameter block, 768-byte count table, 64 KiB of positions.
    QTest::newRow("sixteen ports") << 16 << 9;
}

void TestHotBackupE2E::redundancyCopiesPortsAndWritesTable()
{
    QFETCH(int, portCount);
    QFETCH(int, crossPort);
    preloadMainCard(portCount);
    // Port 0 of card 0 backed up by its port 1; the cross port by the same
    // port of card 1.
    QList<BackInfo *> link{relation(0, 0, 0, 1), relation(0, crossPort, 1, crossPort)};
    auto *accessor = new ReduConfigAccessor(m_rig->proxy());
    accessor->setCurrentPortName(m_rig->port());
    accessor->setCurrentDevicePortCount(portCount);
    ReduOutcome outcome;
    QVERIFY(accessor->sendReduInfo(&link, &reduDone, &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 20000);
    barrier();
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.port, m_rig->port());
    delete accessor;

    int flag = 0, loc = 0, count = 0, length = 0;
    auto flagAt = [&](int port) { ReduConfigAccessor::getHotBackFlagStartIndex(port, flag, length); return flag; };
    auto locAt = [&](int port) { ReduConfigAccessor::getPortLocSizeStartIndex(port, loc, length); return loc; };
    auto countAt = [&](int port) { ReduConfigAccessor::getCardNumberStartIndex(port, count, length); return count; };

    // The main card as read: its main ports marked master (0x00).
    QByteArray mainParams = m_params;
    mainParams[flagAt(0)] = '\0';
    mainParams[flagAt(crossPort)] = '\0';

    // Card 0 backs up itself: port 1 takes port 0's settings.
    QByteArray params0 = mainParams;
    params0[flagAt(1)] = char(0x80);
    params0.replace(locAt(1), 9, mainParams.mid(locAt(0), 9));
    QByteArray counts0 = m_counts;
    counts0.replace(countAt(1), 32, m_counts.mid(countAt(0), 32));
    QByteArray positions0 = m_positions;
    positions0.replace(4096, 4096, m_positions.mid(0, 4096));
    QCOMPARE(senderMemory(0, 0x02000000, m_params.size()), params0);
    QCOMPARE(senderMemory(0, 0x03100000, m_counts.size()), counts0);
    QCOMPARE(senderMemory(0, 0x03000000, m_positions.size()), positions0);

    // Card 1 becomes a copy of card 0 with the cross port flagged as backup.
    QByteArray params1 = mainParams;
    params1[flagAt(crossPort)] = char(0x80);
    QCOMPARE(senderMemory(1, 0x02000000, m_params.size()), params1);
    QCOMPARE(senderMemory(1, 0x03100000, m_counts.size()), m_counts);
    QCOMPARE(senderMemory(1, 0x03000000, m_positions.size()), m_positions);

    // The hardware backup table of the two-card link holds the one relation
    // inside card 0: 9A, N = 2, (offset 9, 1 relation), (offset 13, none).
    QCOMPARE(senderMemory(0, 0x02300000, 14), QByteArray::fromHex("9a0200090001" "0d0000" "00000001" "00"));
    QCOMPARE(framesAt(0x02300000, Write), 1);
    const QList<SimFrame> frames = m_rig->engine()->frames();
    for (const SimFrame &f : frames) {
        if (f.address == 0x02300000)
            QCOMPARE(int(f.dest), 0xFF);
    }
}

void TestHotBackupE2E::failedWriteIsReported_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("tableWritten");
    // Port 0's flag: the first of two master writes, not the last.
    QTest::newRow("intermediate master flag") << 0x02000018u << Write << false;
    QTest::newRow("main card read") << 0x03100000u << Read << false;
    // Card 0's parameters: one of the backup writes before the last one.
    QTest::newRow("intermediate backup card write") << 0x02000000u << Write << false;
    QTest::newRow("hardware backup table") << 0x02300000u << Write << true;
}

void TestHotBackupE2E::failedWriteIsReported()
{
    QFETCH(uint, address);
    QFETCH(int, op);
    QFETCH(bool, tableWritten);
    preloadMainCard(PortCount);
    QList<BackInfo *> link{relation(0, 0, 0, 1), relation(0, 2, 1, 2)};
    m_rig->engine()->injectFaultAt(address, op, SimFault{SimFault::Refuse, 2});
    auto *accessor = new ReduConfigAccessor(m_rig->proxy());
    accessor->setCurrentPortName(m_rig->port());
    accessor->setCurrentDevicePortCount(PortCount);
    ReduOutcome outcome;
    QVERIFY(accessor->sendReduInfo(&link, &reduDone, &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 20000);
    barrier();
    delete accessor;
    QCOMPARE(outcome.calls, 1);
    QCOMPARE(outcome.ok, false);
    QCOMPARE(framesAt(0x02300000, Write), tableWritten ? 1 : 0);
}

QTEST_MAIN(TestHotBackupE2E)
#include "tst_hotbackup_e2e.moc"
