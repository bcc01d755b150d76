#include "collectorfixtures.h"
#include "devicecapabilitycollection.h"
#include "devicesourcestatecontrollrt.h"
#include "hardwareinteractbase.h"
#include "sendercardinfocontroller.h"

#include <QtTest>

using namespace CollectorFixtures;

namespace {

const QString Com = QStringLiteral("COM1");
constexpr int Plain = 0x1101;       // two programs, no input property
constexpr int Hdmi14 = 0x1107;      // hardware version flag
constexpr int Hdmi20 = 0x1104;
constexpr int Tr = 0x1105;          // parameter block of 498 bytes, 4K flags
constexpr int Switching = 0x1200;   // input switching
constexpr int NoPrograms = 0x1300;

CardKey senderKey(int index)
{
    return SimulatedCardMemory::sender(Com, quint8(index));
}

QByteArray sourceBlock(quint8 byte2, quint8 byte3, quint8 byte45)
{
    QByteArray block(46, 0);
    block[2] = char(byte2);
    block[3] = char(byte3);
    block[45] = char(byte45);
    return block;
}

} // namespace

class TestSenderCollectors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionsPerDevice();
    void versionsEmptyListCompletesAtOnce();
    void refreshVersionReportsOnce();
    void sourceCodes_data();
    void sourceCodes();
    void hardwareVersionFlag_data();
    void hardwareVersionFlag();
    void parameterBlockAnd4KFlags_data();
    void parameterBlockAnd4KFlags();
    void failedReadMeansNoSource();
    void sourceWalkEnds();

private:
    DeviceModelData *device(int index) const;

    QTemporaryDir m_caps;
    FakeLinkProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
};

void TestSenderCollectors::initTestCase()
{
    const QString dir = m_caps.path();
    QVERIFY(writeCapability(dir, Plain, QStringLiteral("Plain"),
                            "  <ProgramProperty><Content>MCU#04000004|FPGA#1000</Content></ProgramProperty>\n"));
    QVERIFY(writeCapability(dir, Hdmi14, QStringLiteral("H14"),
                            "  <IsSupportHWVersionFlag>true</IsSupportHWVersionFlag>\n"
                            "  <ProgramProperty><Content></Content></ProgramProperty>\n"));
    QVERIFY(writeCapability(dir, Hdmi20, QStringLiteral("H20"),
                            "  <inputProperty><SupportInputSwitch>false</SupportInputSwitch></inputProperty>\n"));
    QVERIFY(writeCapability(dir, Tr, QStringLiteral("TR"),
                            "  <IsSupport0220Address>true</IsSupport0220Address>\n"
                            "  <IsSupportUSBAddress>true</IsSupportUSBAddress>\n"));
    QVERIFY(writeCapability(dir, Switching, QStringLiteral("SW"),
                            "  <inputProperty><SupportInputSwitch>true</SupportInputSwitch></inputProperty>\n"));
    QVERIFY(writeCapability(dir, NoPrograms, QStringLiteral("NP")));
    QVERIFY(DeviceCapabilityCollection::createInstance(dir));
}

void TestSenderCollectors::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_model = new MonitorStoreController;
}

void TestSenderCollectors::cleanup()
{
    HardwareInteractBase::setTimeScale(1.0);
    delete m_model;
    delete m_proxy;
}

DeviceModelData *TestSenderCollectors::device(int index) const
{
    return m_model->getSendCardModelData()->getMapModelSendCardPort().value(Com)->getListModelSendCardUnit().at(index);
}

void TestSenderCollectors::versionsPerDevice()
{
    setSendCards(m_model, {{Com, {{Plain, 4}, {0x7777, 4}, {NoPrograms, 4}, {Hdmi14, 4}, {Plain, 4}}}});
    // Device 0: MCU block good, FPGA block one byte short. Device 4: both good.
    m_proxy->memory().setBytes(senderKey(0), 0x04000000, programBlock(QByteArray::fromHex("000a10ff"), "mcu"));
    m_proxy->memory().setBytes(senderKey(4), 0x04000000, programBlock(QByteArray::fromHex("01020304"), ""));
    m_proxy->memory().setBytes(senderKey(4), 0x00000FFC, programBlock(QByteArray::fromHex("05060708"), "f"));
    m_proxy->replyWhen(
        [](const FakeRequest &r) { return r.destination == 0 && r.address == 0x0FFC; }, QByteArray(255, 1));

    SenderCardInfoController collector(m_proxy, FactorySenderInfo);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySenderInfo);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(1).value<en_dev_Factory_Type>(), FactorySenderInfo);
    // One block was malformed: the read says so.
    QCOMPARE(done.at(0).at(0).toBool(), false);

    QList<quint32> addresses;
    for (const FakeRequest &r : m_proxy->requests())
        addresses << r.address;
    QCOMPARE(addresses, (QList<quint32>{0x04000000, 0x0FFC, 0x04000000, 0x0FFC}));

    const QList<FirmwareVersionInfo *> versions = m_model->getListFirmwareVersionInfo();
    // Device 1 has no description: no record. Device 2 lists no programs.
    QCOMPARE(versions.size(), 4);
    QCOMPARE(versions.at(0)->getDeviceName(), QStringLiteral("Plain"));
    QCOMPARE(versions.at(0)->getListProgramInfo().size(), 1);
    QCOMPARE(versions.at(0)->getListProgramInfo().at(0)->getVersionName(), QStringLiteral("MCU"));
    QCOMPARE(versions.at(0)->getListProgramInfo().at(0)->getStrFrimware(), QStringLiteral("V0.a.10.ff"));
    QCOMPARE(versions.at(0)->getListProgramInfo().at(0)->getStrMark(), QStringLiteral("mcu"));
    QCOMPARE(versions.at(0)->getDeviceType(), 0);
    QCOMPARE(versions.at(1)->getDeviceName(), QStringLiteral("NP"));
    QVERIFY(versions.at(1)->getListProgramInfo().isEmpty());
    QCOMPARE(versions.at(2)->getDeviceName(), QStringLiteral("H14"));
    QVERIFY(versions.at(2)->getListProgramInfo().isEmpty());
    // A record without any block read still names its device and port.
    const QList<int> indexes{0, 2, 3, 4};
    for (int i = 0; i < versions.size(); ++i) {
        QCOMPARE(int(versions.at(i)->getIDeviceID()), indexes.at(i));
        QCOMPARE(versions.at(i)->getStrPortName(), Com);
        QCOMPARE(versions.at(i)->getDeviceType(), 0);
    }
    QCOMPARE(versions.at(1)->getModeID(), NoPrograms);
    QCOMPARE(versions.at(2)->getModeID(), Hdmi14);
    QCOMPARE(versions.at(3)->getDeviceName(), QStringLiteral("Plain"));
    QCOMPARE(int(versions.at(3)->getIDeviceID()), 4);
    QCOMPARE(versions.at(3)->getListProgramInfo().at(1)->getStrFrimware(), QStringLiteral("V5.6.7.8"));
    QCOMPARE(versions.at(3)->getListProgramInfo().at(0)->getStrMark(), QString());
}

void TestSenderCollectors::versionsEmptyListCompletesAtOnce()
{
    SenderCardInfoController collector(m_proxy, FactorySenderInfo);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySenderInfo);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(m_model->getListFirmwareVersionInfo().isEmpty());
}

void TestSenderCollectors::refreshVersionReportsOnce()
{
    setSendCards(m_model, {{Com, {{Plain, 4}}}});
    m_proxy->memory().addCard(senderKey(0));
    RefreshDevVersion collector(m_proxy, FactoryRefreshVersion);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySenderInfo);
    QCOMPARE(done.count(), 0);
    collector.readDeviceInfo(FactoryRefreshVersion);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(1).value<en_dev_Factory_Type>(), FactoryRefreshVersion);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(m_model->getListFirmwareVersionInfo().size(), 1);
    QTest::qWait(20);
    QCOMPARE(done.count(), 1);
}

void TestSenderCollectors::sourceCodes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("type");
    QTest::newRow("HDMI") << Plain << sourceBlock(0x5A, 5, 0) << 160;
    QTest::newRow("HDMI 1.4 model") << Hdmi14 << sourceBlock(0x5A, 5, 0) << 96;
    QTest::newRow("HDMI 2.0 model") << Hdmi20 << sourceBlock(0x5A, 5, 0) << 32;
    QTest::newRow("SDI") << Plain << sourceBlock(0x5A, 1, 0) << 64;
    QTest::newRow("dual DVI") << Plain << sourceBlock(0x5A, 97, 0) << 80;
    QTest::newRow("other code") << Plain << sourceBlock(0x5A, 33, 0) << 16;
    QTest::newRow("switching, last signal wins") << Switching << sourceBlock(0, 0, 0x41) << 144;
    QTest::newRow("switching, no signal") << Switching << sourceBlock(0, 0, 0) << 255;
    QTest::newRow("not switching") << Hdmi20 << sourceBlock(0, 0, 0x41) << 255;
}

void TestSenderCollectors::sourceCodes()
{
    QFETCH(int, model);
    QFETCH(QByteArray, block);
    QFETCH(int, type);
    setSendCards(m_model, {{Com, {{model, 4}}}});
    m_proxy->memory().setBytes(senderKey(0), 0x02000017, QByteArray(1, 1));
    m_proxy->memory().setBytes(senderKey(0), 0x02000020, block);
    DeviceSourceStateControllrt collector(m_proxy, FactorySourceState);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySourceState);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(device(0)->getSignalSource()->getSignalType(), type);
    QCOMPARE(device(0)->getSignalSource()->getStatusType(), 1);
}

void TestSenderCollectors::hardwareVersionFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("0x98") << 0x98 << false << true;
    QTest::newRow("0xFF") << 0xFF << false << true;
    QTest::newRow("0x89") << 0x89 << true << false;
    QTest::newRow("0x00 keeps") << 0x00 << true << true;
}

void TestSenderCollectors::hardwareVersionFlag()
{
    QFETCH(int, flag);
    QFETCH(bool, before);
    QFETCH(bool, after);
    setSendCards(m_model, {{Com, {{Hdmi14, 4}}}});
    device(0)->setIsHighVersion(before);
    m_proxy->memory().setBytes(senderKey(0), 0x00000044, QByteArray(1, char(flag)));
    DeviceSourceStateControllrt collector(m_proxy, FactorySourceState);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySourceState);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(device(0)->getIsHighVersion(), after);
    QStringList tags;
    for (const FakeRequest &r : m_proxy->requests())
        tags << r.tag;
    QCOMPARE(tags, (QStringList{"readHWVersionFlag", "readsenderIsHasDVISignal", "readsenderSourceInfoAndScreenInfo"}));
}

void TestSenderCollectors::parameterBlockAnd4KFlags_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::newRow("dual DVI with its flag") << 0x50 << 0x04 << 0x50 << 1;
    QTest::newRow("SDI without its flag") << 0x40 << 0x04 << 0x40 << 0;
    QTest::newRow("numbered input kept") << 0x12 << 0x00 << 0x12 << 0;
    QTest::newRow("no video source") << 0xC0 << 0x7F << 255 << 0;
}

void TestSenderCollectors::parameterBlockAnd4KFlags()
{
    QFETCH(int, source);
    QFETCH(int, flags);
    QFETCH(int, type);
    QFETCH(int, status);
    setSendCards(m_model, {{Com, {{Tr, 4}}}});
    QByteArray block(498, 0);
    block[45] = char(source);
    block[236] = 1;
    block[237] = 1;
    m_proxy->memory().setBytes(senderKey(0), 0x02200000, block);
    m_proxy->memory().setBytes(senderKey(0), 0x0200004D, QByteArray(1, char(flags)));
    DeviceSourceStateControllrt collector(m_proxy, FactorySourceState);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySourceState);
    QTRY_COMPARE(done.count(), 1);
    const SignalSourceModelData *signal = device(0)->getSignalSource();
    QCOMPARE(signal->getSignalType(), type);
    QCOMPARE(signal->getStatusType(), status);
    QCOMPARE(signal->getIStatusBackup(), 1);
    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.at(2).length, 498);
    QCOMPARE(requests.at(3).address, 0x0200004Du);
}

void TestSenderCollectors::failedReadMeansNoSource()
{
    setSendCards(m_model, {{Com, {{Plain, 4}, {Plain, 4}}}});
    for (int i = 0; i < 2; ++i) {
        m_proxy->memory().setBytes(senderKey(i), 0x02000017, QByteArray(1, 1));
        m_proxy->memory().setBytes(senderKey(i), 0x02000020, sourceBlock(0x5A, 5, 0));
    }
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.destination == 0 && r.address == 0x02000020; }, CommResults::timeout,
        PackageResults::timeOut);
    DeviceSourceStateControllrt collector(m_proxy, FactorySourceState);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    QSignalSpy progress(&collector, &HWDataControllerBase::signal_resultProcess);
    collector.readDeviceInfo(FactorySourceState);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(collector.lastRunPartial());
    QCOMPARE(device(0)->getSignalSource()->getSignalType(), 255);
    QCOMPARE(device(0)->getSignalSource()->getStatusType(), 0);
    QCOMPARE(device(1)->getSignalSource()->getSignalType(), 160);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(m_model->getRefreshResult()->getReadTypes(), 8);
    QCOMPARE(m_model->getRefreshResult()->deviceId(), 1);
}

void TestSenderCollectors::sourceWalkEnds()
{
    DeviceSourceStateControllrt collector(m_proxy, FactorySourceState);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySourceState);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);

    // Devices without a description: no read, no progress, true.
    setSendCards(m_model, {{Com, {{0x7777, 4}, {0x7778, 4}}}});
    QSignalSpy progress(&collector, &HWDataControllerBase::signal_resultProcess);
    collector.readDeviceInfo(FactorySourceState);
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), true);
    QCOMPARE(progress.count(), 0);

    // A card that never answers ends the walk at the deadline.
    HardwareInteractBase::setTimeScale(0.005);
    setSendCards(m_model, {{Com, {{Plain, 4}}}});
    m_proxy->holdWhen(FakeLinkProxy::any());
    collector.readDeviceInfo(FactorySourceState);
    QTRY_COMPARE(done.count(), 3);
    QCOMPARE(done.at(2).at(0).toBool(), false);
    m_proxy->releaseHeld();
    QTest::qWait(20);
    QCOMPARE(done.count(), 3);
}

QTEST_GUILESS_MAIN(TestSenderCollectors)
#include "tst_sendercollectors.moc"
