// The master/slave and port redundancy accessors against simulated cards.
#include "fakelinkproxy.h"
#include "hotbackupfixture.h"

#include "hotbackup/senderredundancyaccessors.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(QList<quint32>)

namespace {
using Results = QMap<DeviceBaseInfo *, bool>;
using States = QMap<DeviceBaseInfo *, enumDevMStypeReult>;
const QString kCom = QStringLiteral("COM1");
constexpr quint32 FlagAddress = 0x0200009D;
constexpr quint32 SaveAddress = 0x01000001;
// The write tests show how the groups divide the ports: group 1 takes four bytes for ports 1 to 4,
// group 2 four for ports 5 to 8 and group 3 eight for ports 9 to 16, one byte per port.
constexpr quint32 Group1Address = 0x02000018;
constexpr quint32 Group2Address = 0x02000098;
constexpr quint32 Group3Address = 0x02000100;
constexpr quint32 Status1Address = 0x0200001E;
constexpr quint32 Status2Address = 0x0200009E;
constexpr quint32 Status3Address = 0x02000120;

CardKey senderKey(int index)
{
    return SimulatedCardMemory::sender(kCom, quint8(index));
}

// Keeps the order of sending, so comparing the result checks the sequence as well as the set of
// addresses.
QList<quint32> addressesOf(const QList<FakeRequest> &requests)
{
    QList<quint32> out;
    for (const FakeRequest &r : requests)
        out << r.address;
    return out;
}
} // namespace

class TestHotBackupAccessors : public QObject
{
    Q_OBJECT
private:
    FakeLinkProxy *m_proxy = nullptr;

    // Gives the simulated card and the device object the same index, so requests for the device
    // reach this memory. An offline card gets memory too, so that only its online flag can keep
    // the accessor from reading it.
    DeviceBaseInfo *card(HotBackupFixture &f, int index, int ports, bool online = true)
    {
        m_proxy->memory().addCard(senderKey(index));
        return f.device(kCom, index, ports, 0x1111, online ? 1 : 0);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<States>();
        qRegisterMetaType<Results>();
        // The port states travel by reference; the spy copies them.
        qRegisterMetaType<PortLinkStateMap>("PortLinkStateMap&");
    }
    // Runs before every data row too, so memory, request log and failure rules start afresh each
    // time.
    void init()
    {
        m_proxy = new FakeLinkProxy;
        m_proxy->start();
    }
    void cleanup()
    {
        // Runs after a failed check as well, so a shortened time scale cannot leak into the next
        // test. Accessors and the fixture are locals of the test and are gone before the proxy is
        // deleted.
        HardwareInteractBase::setTimeScale(1.0);
        delete m_proxy;
        m_proxy = nullptr;
    }

    void writeSequence_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<quint32>>("addresses");
        QTest::addColumn<int>("portByte");
        QTest::addColumn<int>("flag");
        // The slave state sends 0x80 for every port and 0xA5 as flag; the other two states send
        // 0x00 for the ports and differ only in the flag, 0x5A or 0xFF. The addresses are in
        // sending order: port groups, then the flag, then the save.
        QTest::newRow("16-port slave") << 16 << 1
                                       << QList<quint32>{Group1Address, Group2Address, Group3Address, FlagAddress,
                                                         SaveAddress}
                                       << 0x80 << 0xA5;
        QTest::newRow("4-port master") << 4 << 0 << QList<quint32>{Group1Address, FlagAddress, SaveAddress} << 0x00
                                       << 0x5A;
        QTest::newRow("8 ports, no state") << 8 << 255
                                           << QList<quint32>{Group1Address, Group2Address, FlagAddress, SaveAddress}
                                           << 0x00 << 0xFF;
    }

    void writeSequence()
    {
        QFETCH(int, ports);
        QFETCH(int, state);
        QFETCH(QList<quint32>, addresses);
        QFETCH(int, portByte);
        QFETCH(int, flag);
        HotBackupFixture f;
        DeviceBaseInfo *device = card(f, 0, ports);
        SingleSenderRedunantAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn);
        accessor.setDevBKResultMap({{device, enumDevMStypeReult(state)}});
        accessor.setInfoData();
        QVERIFY(done.wait());
        const auto results = done.at(0).at(0).value<Results>();
        QCOMPARE(results, (Results{{device, true}}));
        const QList<FakeRequest> requests = m_proxy->requests();
        QCOMPARE(addressesOf(requests), addresses);
        for (const FakeRequest &r : requests) {
            QVERIFY(r.write);
            QVERIFY(!r.broadcast);
            // The data of the save request is not checked. For 16 ports the groups carry 4, 4 and
            // 8 bytes.
            if (r.address == FlagAddress)
                QCOMPARE(r.data, QByteArray(1, char(flag)));
            else if (r.address != SaveAddress)
                QCOMPARE(r.data, QByteArray(r.address == Group3Address ? 8 : 4, char(portByte)));
        }
        QCOMPARE(m_proxy->memory().bytes(senderKey(0), FlagAddress, 1), QByteArray(1, char(flag)));
        // Runs the event loop once more, so that a second done signal queued behind the first
        // would be counted.
        QTest::qWait(0);
        QCOMPARE(done.count(), 1);
    }

    void writeStopsAtTheFirstFailingRequest_data()
    {
        QTest::addColumn<quint32>("failing");
        // Four-port cards need just three requests, group 1, flag and save, so the rows make each
        // step of the write fail once.
        QTest::newRow("port group") << Group1Address;
        QTest::newRow("backup flag") << FlagAddress;
        QTest::newRow("parameter save") << SaveAddress;
    }

    void writeStopsAtTheFirstFailingRequest()
    {
        QFETCH(quint32, failing);
        HotBackupFixture f;
        DeviceBaseInfo *first = card(f, 0, 4);
        DeviceBaseInfo *second = card(f, 1, 4);
        // Comm and package results both read ok here, so the accessor has to look beyond these two
        // to notice the failure.
        m_proxy->failWhen(
            [failing](const FakeRequest &r) { return r.destination == 0 && r.address == failing; },
            CommResults::ok, PackageResults::ok, 1, 1);
        SingleSenderRedunantAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn);
        accessor.setDevBKResultMap({{first, DevMSTypeMaster}, {second, DevMSTypeSlave}});
        accessor.setInfoData();
        QVERIFY(done.wait());
        const Results results = done.at(0).at(0).value<Results>();
        // The failing card is reported as false, and the second card is missing from the map
        // instead of being listed as failed, because its turn never came.
        QCOMPARE(results.keys(), QList<DeviceBaseInfo *>{first});
        QCOMPARE(results.value(first), false);
        for (const FakeRequest &r : m_proxy->requests())
            QCOMPARE(int(r.destination), 0);
        QTest::qWait(0);
        QCOMPARE(done.count(), 1);
    }

    void emptyWriteReportsAtOnce()
    {
        SingleSenderRedunantAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn);
        accessor.setInfoData();
        // No wait before this check: with nothing to write, the signal has to come from within
        // setInfoData itself.
        QCOMPARE(done.count(), 1);
        QVERIFY(done.at(0).at(0).value<Results>().isEmpty());
        QCOMPARE(m_proxy->requestCount(), 0);
    }

    // Offline cards are not read, and a failing card does not hide later ones.
    void readVisitsOnlineCardsAndGoesOn()
    {
        HotBackupFixture f;
        DeviceBaseInfo *offline = card(f, 0, 4, false);
        DeviceBaseInfo *twoBytes = card(f, 1, 4);
        DeviceBaseInfo *master = card(f, 2, 4);
        DeviceBaseInfo *slave = card(f, 3, 4);
        DeviceBaseInfo *unknown = card(f, 4, 4);
        // 0x5A reads as master and 0xA5 as slave. 0x33 is neither and counts as no state, not as a
        // failed read.
        m_proxy->memory().setBytes(senderKey(2), FlagAddress, QByteArray(1, char(0x5A)));
        m_proxy->memory().setBytes(senderKey(3), FlagAddress, QByteArray(1, char(0xA5)));
        m_proxy->memory().setBytes(senderKey(4), FlagAddress, QByteArray(1, char(0x33)));
        // Two bytes come back where the other cards give one. Each would pass as master, so the
        // card has to be failed on length alone.
        m_proxy->replyWhen(FakeLinkProxy::cardIs(senderKey(1)), QByteArray(2, char(0x5A)));
        SingleSenderRedunantAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SingleSenderRedunantAccessor::signal_allMesReturn);
        accessor.setDevList({offline, twoBytes, master, slave, unknown});
        accessor.readInfoData();
        QVERIFY(done.wait());
        const auto states = done.at(0).at(0).value<States>();
        QCOMPARE(states, (States{
                             {master, DevMSTypeMaster}, {slave, DevMSTypeSlave}, {unknown, DevMSTypeNone}}));
        // The offline card appears neither among the states nor among the failed ones, as it was
        // skipped and not tried.
        QCOMPARE(accessor.failedDevices(), QList<DeviceBaseInfo *>{twoBytes});
        for (const FakeRequest &r : m_proxy->requests())
            QVERIFY(r.destination != 0);
    }

    // An empty read differs from an empty write: it stays silent, so a caller must not wait for a
    // done signal.
    void emptyReadSendsAndEmitsNothing()
    {
        SingleSenderRedunantAccessor roles(m_proxy);
        QSignalSpy rolesDone(&roles, &SingleSenderRedunantAccessor::signal_allMesReturn);
        roles.readInfoData();
        SenderPortStateAccessor ports(m_proxy);
        QSignalSpy portsDone(&ports, &SenderPortStateAccessor::signal_allPortMesReturn);
        ports.readPortInfoData();
        QTest::qWait(0);
        QCOMPARE(rolesDone.count(), 0);
        QCOMPARE(portsDone.count(), 0);
        QCOMPARE(m_proxy->requestCount(), 0);
    }

    // A card that never answers, or a request the link refuses, ends its step.
    void silentOrRefusedCardsEndTheRun_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("silent") << false;
        QTest::newRow("refused") << true;
    }

    void silentOrRefusedCardsEndTheRun()
    {
        QFETCH(bool, refused);
        // Shrinks the waiting times of the hardware layer, so that a held request is given up in a
        // fraction of the normal time.
        HardwareInteractBase::setTimeScale(0.005);
        HotBackupFixture f;
        DeviceBaseInfo *first = card(f, 0, 4);
        DeviceBaseInfo *second = card(f, 1, 4);
        m_proxy->memory().setBytes(senderKey(1), FlagAddress, QByteArray(1, char(0xA5)));
        if (refused)
            m_proxy->refuseWhen(FakeLinkProxy::cardIs(senderKey(0)));
        else
            m_proxy->holdWhen(FakeLinkProxy::cardIs(senderKey(0)));

        SingleSenderRedunantAccessor read(m_proxy);
        QSignalSpy readDone(&read, &SingleSenderRedunantAccessor::signal_allMesReturn);
        read.setDevList({first, second});
        read.readInfoData();
        // The signal may already have come from within readInfoData, and wait() would then look
        // for another one, so the count is checked first.
        QVERIFY(readDone.count() == 1 || readDone.wait());
        QCOMPARE(readDone.at(0).at(0).value<States>(),
                 (States{{second, DevMSTypeSlave}}));
        // Reading goes past the dead card to the second one, whereas the write below stops there
        // and leaves the second card out of its result.
        QCOMPARE(read.failedDevices(), QList<DeviceBaseInfo *>{first});

        SingleSenderRedunantAccessor write(m_proxy);
        QSignalSpy writeDone(&write, &SingleSenderRedunantAccessor::signal_allSetMesReturn);
        write.setDevBKResultMap({{first, DevMSTypeMaster}, {second, DevMSTypeSlave}});
        write.setInfoData();
        QVERIFY(writeDone.count() == 1 || writeDone.wait());
        QCOMPARE(writeDone.at(0).at(0).value<Results>(),
                 (Results{{first, false}}));

        SenderPortStateAccessor ports(m_proxy);
        QSignalSpy portsDone(&ports, &SenderPortStateAccessor::signal_allPortMesReturn);
        ports.setDevList({first, second});
        ports.readPortInfoData();
        QVERIFY(portsDone.count() == 1 || portsDone.wait());
        const auto states = portsDone.at(0).at(0).value<PortLinkStateMap>();
        QCOMPARE(states.keys(), QList<DeviceBaseInfo *>{second});
        QCOMPARE(ports.failedDevices(), QList<DeviceBaseInfo *>{first});
        // The held replies arrive only now, when their requests are given up but the accessors
        // still exist. None of them may report done again.
        if (!refused)
            m_proxy->releaseHeld();
        QTest::qWait(10);
        QCOMPARE(readDone.count(), 1);
        QCOMPARE(writeDone.count(), 1);
        QCOMPARE(portsDone.count(), 1);
    }

    void portStateDecode()
    {
        HotBackupFixture f;
        DeviceBaseInfo *device = card(f, 0, 16);
        // State byte 1000 1010, status byte 0000 0101.
        m_proxy->memory().setBytes(senderKey(0), Status1Address, QByteArray::fromHex("8A05"));
        // Ports 13-16 all taken over and all linked.
        m_proxy->memory().setBytes(senderKey(0), Status3Address, QByteArray::fromHex("00AA00000000000F"));
        // In the state byte each port has two bits, lowest port first: 0x8A holds 10, 10, 00, 10
        // for ports 1 to 4, and 10 is taken over. The status byte has one bit per port, so 0x05
        // means ports 1 and 3 are linked. In the eight-byte block the second byte, 0xAA, covers
        // the state of ports 13 to 16, and the last, 0x0F, their links.
        SenderPortStateAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SenderPortStateAccessor::signal_allPortMesReturn);
        accessor.setDevList({device});
        accessor.readPortInfoData();
        QVERIFY(done.wait());
        const QMap<int, LinkBKinfo> states = done.at(0).at(0).value<PortLinkStateMap>().value(device);
        QCOMPARE(states.size(), 16);
        // Indexes count from 0, so port 1 is entry 0. Entries 4 to 7 belong to the block at
        // Status2Address, which the test leaves unset.
        const bool redundant[16] = {true, true, false, true, false, false, false, false,
                                    false, false, false, false, true, true, true, true};
        const int linked[16] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        for (int port = 0; port < 16; ++port) {
            QCOMPARE(states.value(port).isRedundant, redundant[port]);
            QCOMPARE(states.value(port).result, linked[port]);
        }
    }

    void portStateReadsEveryPort_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QList<quint32>>("addresses");
        // A block is read as soon as one of its ports exists, so 6 ports need two blocks and 12
        // need three.
        QTest::newRow("3 ports") << 3 << QList<quint32>{Status1Address};
        QTest::newRow("6 ports") << 6 << QList<quint32>{Status1Address, Status2Address};
        QTest::newRow("8 ports") << 8 << QList<quint32>{Status1Address, Status2Address};
        QTest::newRow("12 ports") << 12 << QList<quint32>{Status1Address, Status2Address, Status3Address};
        QTest::newRow("16 ports") << 16 << QList<quint32>{Status1Address, Status2Address, Status3Address};
    }

    void portStateReadsEveryPort()
    {
        QFETCH(int, ports);
        QFETCH(QList<quint32>, addresses);
        HotBackupFixture f;
        DeviceBaseInfo *device = card(f, 0, ports);
        SenderPortStateAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SenderPortStateAccessor::signal_allPortMesReturn);
        accessor.setDevList({device});
        accessor.readPortInfoData();
        QVERIFY(done.wait());
        QCOMPARE(addressesOf(m_proxy->requests()), addresses);
        // Only real ports are reported: with 6 ports the second block could describe eight, but
        // the map ends after six entries.
        QCOMPARE(done.at(0).at(0).value<PortLinkStateMap>().value(device).size(), ports);
    }

    void portStateFailedCardIsSkipped()
    {
        HotBackupFixture f;
        DeviceBaseInfo *big = card(f, 0, 16);
        DeviceBaseInfo *small = card(f, 1, 4);
        m_proxy->memory().setBytes(senderKey(1), Status1Address, QByteArray::fromHex("0201"));
        // The rule names an address and no card, yet it can only hit the 16-port one, since a
        // 4-port card reads just the first block.
        m_proxy->failWhen(FakeLinkProxy::addressIs(Status3Address), CommResults::timeout, PackageResults::timeOut);
        SenderPortStateAccessor accessor(m_proxy);
        QSignalSpy done(&accessor, &SenderPortStateAccessor::signal_allPortMesReturn);
        accessor.setDevList({big, small});
        accessor.readPortInfoData();
        QVERIFY(done.wait());
        const PortLinkStateMap states = done.at(0).at(0).value<PortLinkStateMap>();
        // The third block of the big card fails after the first two were read, and its partial
        // states are dropped rather than reported.
        QCOMPARE(states.keys(), QList<DeviceBaseInfo *>{small});
        QCOMPARE(states.value(small).keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(states.value(small).value(0).result, 1);
        QCOMPARE(states.value(small).value(0).isRedundant, true);
        QCOMPARE(accessor.failedDevices(), QList<DeviceBaseInfo *>{big});
    }
};

QTEST_MAIN(TestHotBackupAccessors)
#include "tst_hotbackupaccessors.moc"
