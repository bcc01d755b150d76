// Master/slave states and port redundancy states through the real link
// proxy and DeviceServer against a simulated cascade of two sending cards.
#include "devicebaseinfo.h"
#include "hotbackup/hotbackupsendworkflow.h"
#include "hotbackup/senderredundancyaccessors.h"
#include "serverfixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Results = QMap<DeviceBaseInfo *, bool>;
using States = QMap<DeviceBaseInfo *, enumDevMStypeReult>;
constexpr quint8 Sender = 0; // device type
constexpr quint32 FlagAddress = 0x0200009D;
constexpr quint32 Group1Address = 0x02000018;
constexpr quint32 Group2Address = 0x02000098;
constexpr quint32 Group3Address = 0x02000100;
constexpr quint32 Status1Address = 0x0200001E;
constexpr quint32 Status3Address = 0x02000120;
} // namespace

// The cards' memory lives in simulators shared by all tests and outlasts each of them, so a test
// must set or overwrite whatever it relies on.
class TestHotBackupAccessorsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so no simulator is started outside
        // the private namespace.
        if (qgetenv("KIVO_NETNS") != "private")
            QSKIP("needs a private network namespace");
        qRegisterMetaType<States>();
        qRegisterMetaType<Results>();
        // The port states travel by reference; the spy copies them.
        qRegisterMetaType<PortLinkStateMap>("PortLinkStateMap&");
        // A second controller of one card, found by the same connect pass.
        m_single.reset(new SimController);
        // This controller must be running before the rig starts below, or the rig's connect pass
        // could not find it.
        SimOptions options;
        options.address = QHostAddress(QStringLiteral("127.0.0.15"));
        options.udp = true;
        QVERIFY(m_single->start(options));
        m_single->engine()->setCascade(1, 0x6101, 1024);
        m_rig.reset(new LinkRig(QStringLiteral("127.0.0.14")));
        QVERIFY(m_rig->start(2, 0x6101, 1024));
    }
    void cleanupTestCase()
    {
        // The rig holds the link proxy, so it goes before the controller that the proxy talks to.
        // After a skip both pointers are null and reset does nothing.
        m_rig.reset();
        m_single.reset();
    }

    void statesWrittenAreReadBackAndCleared()
    {
        // The third argument is the card index, the fifth the port count and the last the online
        // flag, without which the read would pass the card over.
        DeviceBaseInfo master(0x6101, m_rig->port(), 0, false, 16, 1, 1);
        DeviceBaseInfo slave(0x6101, m_rig->port(), 1, false, 16, 1, 1);

        QCOMPARE(write({{&master, DevMSTypeMaster}, {&slave, DevMSTypeSlave}}),
                 (Results{{&master, true}, {&slave, true}}));
        QCOMPARE(memory(0, FlagAddress, 1), QByteArray::fromHex("5A"));
        QCOMPARE(memory(1, FlagAddress, 1), QByteArray::fromHex("A5"));
        QCOMPARE(memory(1, Group1Address, 4), QByteArray(4, char(0x80)));
        QCOMPARE(memory(1, Group2Address, 4), QByteArray(4, char(0x80)));
        // With 16 ports all three groups are written: 0x80 for each port of the slave, 0x00 for
        // each of the master.
        QCOMPARE(memory(1, Group3Address, 8), QByteArray(8, char(0x80)));
        QCOMPARE(memory(0, Group3Address, 8), QByteArray(8, '\0'));

        // A fresh reader, as after a new start of the program.
        DeviceBaseInfo masterAgain(0x6101, m_rig->port(), 0, false, 16, 1, 1);
        DeviceBaseInfo slaveAgain(0x6101, m_rig->port(), 1, false, 16, 1, 1);
        // New device objects for the same cards make sure that the states come from the hardware
        // and not from the objects used for writing.
        QCOMPARE(read({&masterAgain, &slaveAgain}),
                 (States{{&masterAgain, DevMSTypeMaster},
                                                             {&slaveAgain, DevMSTypeSlave}}));

        // No state clears the flag and the port bytes.
        QCOMPARE(write({{&slave, DevMSTypeNone}}), (Results{{&slave, true}}));
        QCOMPARE(memory(1, FlagAddress, 1), QByteArray::fromHex("FF"));
        QCOMPARE(memory(1, Group3Address, 8), QByteArray(8, '\0'));
        QCOMPARE(read({&slaveAgain}), (States{{&slaveAgain, DevMSTypeNone}}));
    }

    void refusedFlagWriteStopsTheRun()
    {
        DeviceBaseInfo first(0x6101, m_rig->port(), 0, false, 4, 1, 1);
        DeviceBaseInfo second(0x6101, m_rig->port(), 1, false, 4, 1, 1);
        // One refusal is enough: the run ends at the first card, so the second one is not listed
        // in the results at all.
        m_rig->engine()->injectFaultAt(FlagAddress, 1, SimFault{SimFault::Refuse, 1}, 1);
        QCOMPARE(write({{&first, DevMSTypeSlave}, {&second, DevMSTypeMaster}}),
                 (Results{{&first, false}}));
        m_rig->engine()->clearFaults();
    }

    void portStatesOfEveryPort()
    {
        DeviceBaseInfo big(0x6101, m_rig->port(), 0, false, 12, 1, 1);
        DeviceBaseInfo small(0x6101, m_rig->port(), 1, false, 4, 1, 1);
        // On card 0, 0x8A gives the bit pairs 10, 10, 00, 10 from port 0 up, and 0x05 links ports
        // 0 and 2. In the eight-byte block the state of ports 8 to 11 is in byte 0 and their link
        // in byte 6, so 02 and 01 mean that port 8 is taken over and linked.
        m_rig->engine()->setMemory(Sender, 0, 0, 0, Status1Address, QByteArray::fromHex("8A05"));
        m_rig->engine()->setMemory(Sender, 0, 0, 0, Status3Address, QByteArray::fromHex("0200000000000100"));
        SenderPortStateAccessor accessor(m_rig->proxy());
        QSignalSpy done(&accessor, &SenderPortStateAccessor::signal_allPortMesReturn);
        accessor.setDevList({&big, &small});
        accessor.readPortInfoData();
        QVERIFY(done.wait(20000));
        const PortLinkStateMap states = done.at(0).at(0).value<PortLinkStateMap>();
        QCOMPARE(states.value(&big).size(), 12);
        QCOMPARE(states.value(&small).size(), 4);
        QVERIFY(states.value(&big).value(0).isRedundant);
        QCOMPARE(states.value(&big).value(0).result, 1);
        QVERIFY(!states.value(&big).value(2).isRedundant);
        QVERIFY(states.value(&big).value(8).isRedundant);
        QCOMPARE(states.value(&big).value(8).result, 1);
        QVERIFY(!states.value(&big).value(9).isRedundant);
    }

    // Relations confirmed in an editor reach the cards and come back in a new
    // session; written empty, they are gone from the cards.
    void workflowWritesAndReadsBack()
    {
        // writeRelations checks m_messages, so this hook has to be in place before the first call.
        // It captures this and is taken out again at the end.
        HotBackup::setMessageHooks([this](QWidget *, const QString &, const QString &text) { m_messages << text; },
                                   {});
        DeviceBaseInfo card0(0x6101, m_rig->port(), 0, false, 4, 1, 1);
        DeviceBaseInfo card1(0x6101, m_rig->port(), 1, false, 4, 1, 1);
        // The standard splice inside card 0; card 1 stands alone as a master.
        QList<BackInfo> relations;
        for (int p = 0; p < 2; ++p) {
            BackInfo r;
            r.mstComName = r.slvComName = m_rig->port();
            r.mstDevice = 0;
            r.mstPort = qint8(p);
            r.slvDevice = 0;
            r.slvPort = qint8(p + 2);
            relations << r;
        }
        QVERIFY(writeRelations({&card0, &card1}, relations, {{&card0, DevMSTypeNone}, {&card1, DevMSTypeMaster}}));
        // The relations lie in their own block, which starts with the text REDU, while the role
        // goes into the flag. Card 0 holds relations and still has no role, hence 0xFF.
        QCOMPARE(memory(0, 0x05065000, 4), QByteArray("REDU"));
        QCOMPARE(memory(0, FlagAddress, 1), QByteArray::fromHex("FF"));
        QCOMPARE(memory(1, FlagAddress, 1), QByteArray::fromHex("5A"));

        DeviceBaseInfo card0Again(0x6101, m_rig->port(), 0, false, 4, 1, 1);
        DeviceBaseInfo card1Again(0x6101, m_rig->port(), 1, false, 4, 1, 1);
        {
            HotBackupSendWorkflow reader(m_rig->proxy());
            QVERIFY(readStored(&reader, {&card0Again, &card1Again}));
            QCOMPARE(storedOnRigPort(reader), relations);
            QCOMPARE(reader.devMStypeMap(),
                     (DeviceRoleMap{{&card0Again, DevMSTypeNone}, {&card1Again, DevMSTypeMaster}}));
            // Both relations have card 0 as master and as slave, so dropping that card's data
            // leaves the map empty.
            reader.removeDataAfterReset(&card0Again);
            QVERIFY(reader.getBackInfoMap().isEmpty());
        }

        // An empty list under the port name is what clears the stored relations; the roles are set
        // to none for both cards.
        QVERIFY(writeRelations({&card0, &card1}, {}, {{&card0, DevMSTypeNone}, {&card1, DevMSTypeNone}}));
        HotBackupSendWorkflow reader(m_rig->proxy());
        QVERIFY(readStored(&reader, {&card0Again, &card1Again}));
        const QList<BackInfo *> *left = reader.getBackInfoMap().value(m_rig->port(), nullptr);
        QVERIFY(!left || left->isEmpty());
        QCOMPARE(reader.devMStypeMap().value(&card1Again), DevMSTypeNone);
        HotBackup::setMessageHooks({}, {});
    }

    // The hot-backup step of a screen send with a pair on one controller and
    // a second controller without relations: the pair reaches its cards and
    // the step succeeds; the other controller is not written.
    void screenSendStepBesideAPortWithoutRelations()
    {
        const QString single = m_single->networkPortName();
        // The rig's own connect pass may already have found the controller. If not, up to three
        // more passes run, each given 8 seconds, and the wait ends as soon as the table has its
        // port.
        bool found = m_rig->proxy()->equipmentTable().contains(single);
        for (int attempt = 0; attempt < 3 && !found; ++attempt) {
            QVERIFY(m_rig->proxy()->ConnectController());
            found = QTest::qWaitFor([&] { return m_rig->proxy()->equipmentTable().contains(single); }, 8000);
        }
        QVERIFY2(found, "the second controller was not found");
        // Snapshot for the comparison after the send. The same area of the rig's card 0 is cleared
        // next, so that a REDU found there later can only come from this send.
        const QByteArray untouched = m_single->engine()->memory(Sender, 0, 0, 0, 0x05065000, 16);
        m_rig->engine()->setMemory(Sender, 0, 0, 0, 0x05065000, QByteArray(16, '\0'));

        DeviceBaseInfo card0(0x6101, m_rig->port(), 0, false, 2, 1, 1);
        DeviceBaseInfo card1(0x6101, m_rig->port(), 1, false, 2, 1, 1);
        DeviceBaseInfo alone(0x6101, single, 0, false, 2, 1, 1);
        // Card 0's outputs backed by card 1's, as the graphical editor pairs them.
        QList<BackInfo> pair;
        for (int p = 0; p < 2; ++p) {
            BackInfo r;
            r.mstComName = r.slvComName = m_rig->port();
            r.mstDevice = 0;
            r.mstPort = qint8(p);
            r.slvDevice = 1;
            r.slvPort = qint8(p);
            pair << r;
        }
        auto *list = new QList<BackInfo *>;
        for (const BackInfo &r : pair)
            list->append(new BackInfo(r));
        HotBackupSendWorkflow flow(m_rig->proxy());
        QStringList montage;
        HotBackupSendWorkflow::Hooks hooks;
        // Receives the devices that act as backup. Ports 0 and 1 of card 0 both have card 1 behind
        // them, yet the card must be named just once, as the port name and /1.
        hooks.montageControl = [&montage](const QList<DeviceBaseInfo *> &backups) {
            for (const DeviceBaseInfo *d : backups)
                montage << d->getCommPortName() + QLatin1Char('/') + QString::number(d->getDeviceID());
        };
        flow.setHooks(hooks);
        flow.setDevices({&card0, &card1, &alone}, {&card0, &card1, &alone});
        flow.setOnline(true);
        flow.setBackInfoMap({{m_rig->port(), list}});
        // Emptied just before the step, so the frames checked below belong to it alone.
        m_single->engine()->clearLog();
        QList<bool> answers;
        flow.writeForScreenSend([&answers](bool ok) { answers << ok; });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QVERIFY2(answers.first(), "the hot-backup step of the send failed");
        QCOMPARE(montage, QStringList{m_rig->port() + QStringLiteral("/1")});
        QCOMPARE(memory(0, 0x05065000, 4), QByteArray("REDU"));
        // Reading the other controller is allowed; only operation 1, the write, is not.
        for (const SimFrame &frame : m_single->engine()->frames())
            QVERIFY2(frame.op != 1, "the controller without relations was written");
        QCOMPARE(m_single->engine()->memory(Sender, 0, 0, 0, 0x05065000, 16), untouched);

        // A fresh reader finds the pair on its port.
        DeviceBaseInfo card0Again(0x6101, m_rig->port(), 0, false, 2, 1, 1);
        DeviceBaseInfo card1Again(0x6101, m_rig->port(), 1, false, 2, 1, 1);
        HotBackupSendWorkflow reader(m_rig->proxy());
        QVERIFY(readStored(&reader, {&card0Again, &card1Again}));
        QCOMPARE(storedOnRigPort(reader), pair);
    }

private:
    // Reads the relations stored in the cards, as a freshly started program does.
    static bool readStored(HotBackupSendWorkflow *reader, const QList<DeviceBaseInfo *> &cards)
    {
        reader->setDevices(cards, cards);
        QSignalSpy stored(reader, &HotBackupSendWorkflow::readBackStored);
        reader->loadSoftSpaceBkInfo();
        // Done when three readBackStored signals have come; a fourth one seen by then fails the
        // check, and so does running into the 30 second limit.
        return QTest::qWaitFor([&stored] { return stored.count() >= 3; }, 30000) && stored.count() == 3;
    }

    QList<BackInfo> storedOnRigPort(const HotBackupSendWorkflow &reader) const
    {
        // Copies the records by value, so they can be compared with the relations written and do
        // not depend on the reader's pointers.
        QList<BackInfo> read;
        if (const QList<BackInfo *> *list = reader.getBackInfoMap().value(m_rig->port(), nullptr))
            for (const BackInfo *r : *list)
                read << *r;
        return read;
    }

    bool writeRelations(const QList<DeviceBaseInfo *> &devices, const QList<BackInfo> &relations,
                        const DeviceRoleMap &roles)
    {
        m_messages.clear();
        HotBackupSendWorkflow flow(m_rig->proxy());
        HotBackupSendWorkflow::Hooks hooks;
        // Takes the place of the parameter save and reports success at once through done, so the
        // flow continues without a real save.
        hooks.saveParameters = [](const QList<DeviceBaseInfo *> &, std::function<void(bool)> done) {
            done(true);
            return true;
        };
        flow.setHooks(hooks);
        flow.setDevices(devices, devices);
        flow.setOnline(true);
        QSignalSpy finished(&flow, &HotBackupSendWorkflow::writeFinished);
        auto *list = new QList<BackInfo *>;
        for (const BackInfo &r : relations)
            list->append(new BackInfo(r));
        flow.slot_backInfoData({{m_rig->port(), list}}, roles);
        // The signal can come during the slot call itself, and wait() would then miss it.
        if (!finished.count() && !finished.wait(30000))
            return false;
        // Exactly one message, the success text, must have reached the hook; any other beside it
        // makes the write count as failed.
        return finished.at(0).at(0).toBool()
               && m_messages == QStringList{QStringLiteral("发送并固化备份信息到硬件成功!")};
    }

    QByteArray memory(quint8 card, quint32 address, int length) const
    {
        return m_rig->engine()->memory(Sender, card, 0, 0, address, length);
    }

    // Must not be called with an empty map: the accessor then signals from within setInfoData,
    // before the wait begins, and the call would run into the time limit. On a timeout the empty
    // result fails the caller's comparison.
    Results write(const States &states)
    {
        SingleSenderRedunantAccessor accessor(m_rig->proxy());
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn);
        accessor.setDevBKResultMap(states);
        accessor.setInfoData();
        if (!done.wait(20000))
            return {};
        return done.at(0).at(0).value<Results>();
    }

    // Needs at least one device, as the accessor sends no signal for an empty list.
    States read(const QList<DeviceBaseInfo *> &devices)
    {
        SingleSenderRedunantAccessor accessor(m_rig->proxy());
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allMesReturn);
        accessor.setDevList(devices);
        accessor.readInfoData();
        if (!done.wait(20000))
            return {};
        return done.at(0).at(0).value<States>();
    }

    std::unique_ptr<SimController> m_single;
    std::unique_ptr<LinkRig> m_rig;
    QStringList m_messages;
};

QTEST_MAIN(TestHotBackupAccessorsE2E)
#include "tst_hotbackupaccessors_e2e.moc"
