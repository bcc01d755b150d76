/*
 * Writes backup relations to simulated sending cards, then compares card memory and logged frames
 * with expected images. One LinkRig serves the whole class; init() clears its faults and frame log
 * but not the card memory, so a test that depends on certain contents sets them first. Operations
 * end in a callback that fills an outcome struct, which a test waits on while events are
 * processed. Relations made or read back are collected in m_relations, which cleanup() empties.
 */
#include "cabinetinfo.h"
#include "carddecoder.h"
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
using namespace CardDecoder;
constexpr quint8 Sender = SendingCard;
// The op codes as they appear in the logged frames, used for counting frames and for placing
// faults.
constexpr int Read = 0, Write = 1;
constexpr int PortCount = 4;

// Counts the callbacks instead of noting that one came, so that a second completion of the same
// operation is noticed. It has to outlive the operation, which holds only a bare pointer to it.
struct AreaOutcome
{
    int calls = 0;
    bool success = false;
};

void areaDone(void *, HardwareOperResultEventArgs result, void *user)
{
    // The cast is unchecked: whoever passes areaDone has to pass an AreaOutcome with it.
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

// Same scheme as areaDone, for the accessor's callback; user must point to a ReduOutcome.
void reduDone(void *, QString portName, bool ok, void *user)
{
    auto *o = static_cast<ReduOutcome *>(user);
    ++o->calls;
    o->ok = ok;
    o->port = portName;
}

// Repeatable bytes that depend on the seed, so images made with different seeds differ at the same
// offset: seeds 1, 2 and 3 begin with 32, 61 and 90.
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
    // A skip in initTestCase() skips the tests of the whole class, so none of them runs with an
    // empty m_rig.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    m_rig.reset(new LinkRig(QStringLiteral("127.0.0.12")));
    QVERIFY(m_rig->start(2, 0x6101, 1024));
}

void TestHotBackupE2E::init()
{
    // A fault or frame left from the previous test would distort the next one; framesAt() counts
    // from this point on.
    m_rig->engine()->clearFaults();
    m_rig->engine()->clearLog();
}

void TestHotBackupE2E::cleanup()
{
    // Runs after a failed test too, which is why relations are registered as soon as they exist.
    qDeleteAll(m_relations);
    m_relations.clear();
}

void TestHotBackupE2E::cleanupTestCase() { m_rig.reset(); }

// m_relations owns the new object and the caller borrows it until cleanup(). Both sides get the
// rig's port name, since the two cards hang on one link.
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
    // The conditional covers the whole chain of tests, so a frame adds 1 when type, op code and
    // address all match. The destination card isn't compared.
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
    // A failed check in here returns from barrier() and not from the test that called it.
    QVERIFY(probe.readScannerBoardModelID(&device, &port, &cabinet));
    QVERIFY(done.wait(10000));
}

// Returns false when the read was refused or no callback came within the time limit. The relations
// handed back belong to the caller, so they are fetched before the reader is deleted.
bool TestHotBackupE2E::readArea(quint8 deviceId, AreaOutcome &outcome, QList<BackInfo *> &relations)
{
    DeviceBaseInfo device(0, m_rig->port(), qint8(deviceId), false, PortCount);
    auto *reader = new OldSoftspaceOperBackUp(m_rig->proxy());
    reader->setDevice(&device);
    if (!reader->beginReadSSFlagBackup(&areaDone, &outcome)) {
        delete reader;
        return false;
    }
    // Waiting this way keeps the event loop running, so the link can deliver its answers.
    const bool ended = QTest::qWaitFor([&outcome] { return outcome.calls > 0; }, 10000);
    relations = reader->getBkInfoList();
    delete reader;
    return ended;
}

void TestHotBackupE2E::backupAreaWrittenAndReadBack()
{
    QList<BackInfo *> link{relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    // The map refers to the local list, so the list has to stay alive while the map is in use.
    QMap<QString, QList<BackInfo *> *> map{{m_rig->port(), &link}};
    DeviceBaseInfo device(0, m_rig->port(), 0, false, PortCount);
    OldSoftspaceOperBackUp writer(m_rig->proxy());
    writer.setDevice(&device);
    // Turns the relations into the bytes of the area, so it has to come before the write that
    // sends them.
    QVERIFY(writer.cvertDataToBA(m_rig->port(), map, true));
    AreaOutcome written;
    QVERIFY(writer.beginWriteSoftSpaceBackup(&areaDone, &written));
    QTRY_COMPARE_WITH_TIMEOUT(written.calls, 1, 10000);
    QVERIFY(written.success);

    // The first card's area holds both relations, its body length and check
    // agreeing; the second card's has none.
    QList<BackupRelation> held;
    QString error;
    QVERIFY2(backupArea(m_rig->engine(), 0, &held, &error), qPrintable(error));
    QCOMPARE(held, (QList<BackupRelation>{{0, 1, 1, 1}, {0, 2, 1, 2}}));
    QCOMPARE(senderMemory(1, BackupArea, 4), QByteArray(4, '\0'));

    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(0, outcome, read));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.success);
    QCOMPARE(read.size(), 2);
    // Registered before the comparisons below, because a failing one leaves the test at once and
    // cleanup() then still frees them.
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
    QCOMPARE(framesAt(SoftwareSpace, Read), 1);
    QCOMPARE(framesAt(BackupArea, Read), 1);
    // The body starts right behind the 8-byte head and is fetched by a request of its own.
    QCOMPARE(framesAt(BackupArea + 8, Read), 1);
}

void TestHotBackupE2E::backupAreaOnLaterCardIsNotRead()
{
    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(1, outcome, read));
    QCOMPARE(outcome.calls, 1);
    // A read for the second card succeeds with an empty list after fetching just the flag; the
    // backup area isn't asked for.
    QVERIFY(outcome.success);
    QVERIFY(read.isEmpty());
    QCOMPARE(framesAt(SoftwareSpace, Read), 1);
    QCOMPARE(framesAt(BackupArea, Read), 0);
}

void TestHotBackupE2E::damagedBackupAreaGivesNoRelations()
{
    QList<BackInfo *> link{relation(0, 1, 1, 1), relation(0, 2, 1, 2)};
    QMap<QString, QList<BackInfo *> *> map{{m_rig->port(), &link}};
    OldSoftspaceOperBackUp builder(m_rig->proxy());
    QVERIFY(builder.cvertDataToBA(m_rig->port(), map, true));
    QByteArray area = builder.areaBytes();
    // Changes the port from 1 to 3 after the area was built, so the check value stored in it still
    // belongs to the old bytes.
    area[14] = char(3); // main port of the first record
    m_rig->engine()->setMemory(Sender, 0, 0xFF, 0xFFFF, BackupArea, area);

    AreaOutcome outcome;
    QList<BackInfo *> read;
    QVERIFY(readArea(0, outcome, read));
    QCOMPARE(outcome.calls, 1);
    QVERIFY(!outcome.success);
    // The read fails as a whole: the undamaged second relation isn't delivered either.
    QVERIFY(read.isEmpty());
}

// Gives card 0 known images and zeroes the same ranges on card 1, so that whatever is found there
// later was written by the accessor. More than 8 ports need larger parameter and count images.
void TestHotBackupE2E::preloadMainCard(int portCount)
{
    const bool wide = portCount > 8;
    m_params = pattern(1, wide ? 512 : 256);
    m_counts = pattern(2, wide ? 768 : 512);
    m_positions = pattern(3, PortTableSize * portCount);
    SimEngine *sim = m_rig->engine();
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, ParameterBlock, m_params);
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, CardCounts, m_counts);
    sim->setMemory(Sender, 0, 0xFF, 0xFFFF, Distribution, m_positions);
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, ParameterBlock, QByteArray(m_params.size(), '\0'));
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, CardCounts, QByteArray(m_counts.size(), '\0'));
    sim->setMemory(Sender, 1, 0xFF, 0xFFFF, Distribution, QByteArray(m_positions.size(), '\0'));
    // Zeroed on every card, so that a table left by an earlier row can't pass for a new one.
    sim->setMemory(Sender, 0xFF, 0xFF, 0xFFFF, HardwareBackupTable, QByteArray(32, '\0'));
}

void TestHotBackupE2E::redundancyCopiesPortsAndWritesTable_data()
{
    QTest::addColumn<int>("portCount");
    QTest::addColumn<int>("crossPort"); // the port backed up on the other card
    // The two rows differ in more than size: port 2 lies among the first eight ports, while port 9
    // needs the wider images.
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
    // The callback comes through the event loop, so the outcome is polled.
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 20000);
    // A late second callback would come before the probe's answer, so the count is compared again
    // afterwards. The accessor is deleted only then.
    barrier();
    QCOMPARE(outcome.calls, 1);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.port, m_rig->port());
    delete accessor;

    // Where an output's settings lie in the three images.
    auto flagAt = [](int port) { return backupFlagOffset(port); };
    auto locAt = [](int port) { return int(portRecordAddress(port) - ParameterBlock); };
    auto countAt = [](int port) { return int(cardCountAddress(port) - CardCounts); };
    auto placesAt = [](int port) { return int(distributionAddress(port) - Distribution); };

    // The main card as read: its main ports marked master (0x00).
    QByteArray mainParams = m_params;
    mainParams[flagAt(0)] = char(MainOutput);
    mainParams[flagAt(crossPort)] = char(MainOutput);

    // Card 0 backs up itself: port 1 takes port 0's settings.
    QByteArray params0 = mainParams;
    params0[flagAt(1)] = char(BackupOutput);
    // Replaces a record with one of equal length, so the offsets behind it stay valid. Port 1's
    // flag is set separately and isn't copied from port 0, which is marked as master.
    params0.replace(locAt(1), PortRecordSize, mainParams.mid(locAt(0), PortRecordSize));
    QByteArray counts0 = m_counts;
    // Port 1 drives the same cabinets as port 0 when it takes over, so it needs the same count
    // and, below, the same positions.
    counts0.replace(countAt(1), CardCountSize, m_counts.mid(countAt(0), CardCountSize));
    QByteArray positions0 = m_positions;
    positions0.replace(placesAt(1), PortTableSize, m_positions.mid(placesAt(0), PortTableSize));
    QCOMPARE(senderMemory(0, ParameterBlock, m_params.size()), params0);
    QCOMPARE(senderMemory(0, CardCounts, m_counts.size()), counts0);
    QCOMPARE(senderMemory(0, Distribution, m_positions.size()), positions0);

    // Card 1 becomes a copy of card 0 with the cross port flagged as backup.
    QByteArray params1 = mainParams;
    // Starting from card 0's image, this overwrites the master mark of the cross port. Port 0
    // keeps its master mark on card 1 as well.
    params1[flagAt(crossPort)] = char(BackupOutput);
    QCOMPARE(senderMemory(1, ParameterBlock, m_params.size()), params1);
    // The cross port is backed up by the port of the same number, so counts and positions are
    // copied without being moved between ports.
    QCOMPARE(senderMemory(1, CardCounts, m_counts.size()), m_counts);
    QCOMPARE(senderMemory(1, Distribution, m_positions.size()), m_positions);

    // The hardware backup table of the two-card link holds the one relation
    // inside card 0, written once to every card of the link.
    int cards = 0;
    QList<BackupRelation> table;
    QString error;
    QVERIFY2(hardwareBackupTable(m_rig->engine(), &cards, &table, &error), qPrintable(error));
    QCOMPARE(cards, 2);
    // The relation between the two cards is left out of this table.
    QCOMPARE(table, (QList<BackupRelation>{{0, 0, 0, 1}}));
    QCOMPARE(framesAt(HardwareBackupTable, Write), 1);
    const QList<SimFrame> frames = m_rig->engine()->frames();
    for (const SimFrame &f : frames) {
        if (f.address == HardwareBackupTable)
            QCOMPARE(int(f.dest), 0xFF);
    }
}

void TestHotBackupE2E::failedWriteIsReported_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("op");
    // Tells whether a write to the table shows up in the log. After an earlier failure the
    // sequence must stop before it gets that far.
    QTest::addColumn<bool>("tableWritten");
    // Port 0's flag: the first of two master writes, not the last.
    QTest::newRow("intermediate master flag") << uint(ParameterBlock + backupFlagOffset(0)) << Write << false;
    QTest::newRow("main card read") << uint(CardCounts) << Read << false;
    // Card 0's parameters: one of the backup writes before the last one.
    QTest::newRow("intermediate backup card write") << uint(ParameterBlock) << Write << false;
    // True although the write is refused, because the frame was sent and logged before the
    // refusal.
    QTest::newRow("hardware backup table") << uint(HardwareBackupTable) << Write << true;
}

void TestHotBackupE2E::failedWriteIsReported()
{
    QFETCH(uint, address);
    QFETCH(int, op);
    QFETCH(bool, tableWritten);
    preloadMainCard(PortCount);
    QList<BackInfo *> link{relation(0, 0, 0, 1), relation(0, 2, 1, 2)};
    // Placed after the preload and before the sequence starts, so that it meets the accessor's own
    // request.
    m_rig->engine()->injectFaultAt(address, op, SimFault{SimFault::Refuse, 2});
    auto *accessor = new ReduConfigAccessor(m_rig->proxy());
    accessor->setCurrentPortName(m_rig->port());
    accessor->setCurrentDevicePortCount(PortCount);
    ReduOutcome outcome;
    QVERIFY(accessor->sendReduInfo(&link, &reduDone, &outcome));
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 20000);
    // Lets anything still under way finish, so that a second callback or a table write sent after
    // the failure would show in the checks below.
    barrier();
    delete accessor;
    QCOMPARE(outcome.calls, 1);
    // Failures in the middle have to reach the final result, even if later writes would have
    // succeeded.
    QCOMPARE(outcome.ok, false);
    QCOMPARE(framesAt(HardwareBackupTable, Write), tableWritten ? 1 : 0);
}

QTEST_MAIN(TestHotBackupE2E)
#include "tst_hotbackup_e2e.moc"
