#include "collectorfixtures.h"
#include "hotbackstatuscontroller.h"
#include "senderbackupaccessors.h"

#include <QtTest>

using namespace CollectorFixtures;

namespace {

const QString Com = QStringLiteral("COM1");

CardKey senderKey(int index)
{
    return SimulatedCardMemory::sender(Com, quint8(index));
}

QList<DeviceModelData *> devicesOf(const MonitorStoreController &model)
{
    return model.getSendCardModelData()->getMapModelSendCardPort().value(Com)->getListModelSendCardUnit();
}

} // namespace

class TestHotBackupCollector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noDeviceReportsFalseAndSendsNothing();
    void rolesAndPortStates_data();
    void rolesAndPortStates();
    void failedRoleReadGoesOnAndIsPartial();
    void failedGroupReadSkipsOnlyThatDevice();
    void writeWalkChainsFlagsRoleAndSave();
    void writeWalkStopsAtFirstFailure();

private:
    FakeLinkProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
};

void TestHotBackupCollector::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_model = new MonitorStoreController;
}

void TestHotBackupCollector::cleanup()
{
    delete m_model;
    delete m_proxy;
}

void TestHotBackupCollector::noDeviceReportsFalseAndSendsNothing()
{
    HotbackStatusController collector(m_proxy, FactoryHotBackup);
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryHotBackup);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    collector.modelController = m_model;
    collector.readDeviceInfo(FactoryHotBackup);
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void TestHotBackupCollector::rolesAndPortStates_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<int>("statuses");
    const QString t1 = QStringLiteral("RedundantStatus1_4");
    const QString t2 = QStringLiteral("RedundantStatus5_8");
    const QString t3 = QStringLiteral("RedundantStatus9_16");
    QTest::newRow("3 ports") << 3 << QStringList{t1} << 3;
    QTest::newRow("6 ports") << 6 << QStringList{t1, t2} << 6;
    QTest::newRow("10 ports") << 10 << QStringList{t1, t2, t3} << 10;
    QTest::newRow("20 ports") << 20 << QStringList{t1, t2, t3} << 16;
    QTest::newRow("0 ports") << 0 << QStringList{} << 0;
}

void TestHotBackupCollector::rolesAndPortStates()
{
    QFETCH(int, ports);
    QFETCH(QStringList, tags);
    QFETCH(int, statuses);
    setSendCards(m_model, {{Com, {{0x1101, ports}, {0x1101, 4}, {0x1101, 4}}}});
    m_proxy->memory().setBytes(senderKey(0), 0x0200009D, QByteArray(1, char(0x5A)));
    m_proxy->memory().setBytes(senderKey(1), 0x0200009D, QByteArray(1, char(0xA5)));
    m_proxy->memory().setBytes(senderKey(2), 0x0200009D, QByteArray(1, char(0x00)));
    // Port 0: field 2 (redundant) and linked; port 1: field 1, not linked.
    m_proxy->memory().setBytes(senderKey(0), 0x0200001E, QByteArray::fromHex("0601"));
    m_proxy->memory().setBytes(senderKey(0), 0x02000120, QByteArray::fromHex("0200000000000100"));

    HotbackStatusController collector(m_proxy, FactoryHotBackup);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryHotBackup);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(done.at(0).at(1).value<en_dev_Factory_Type>(), FactoryHotBackup);

    const QList<DeviceModelData *> devices = devicesOf(*m_model);
    QCOMPARE(devices.at(0)->getDeviceHotBackupType(), 0);
    QCOMPARE(devices.at(1)->getDeviceHotBackupType(), 1);
    QCOMPARE(devices.at(2)->getDeviceHotBackupType(), 255);

    QStringList sent;
    for (const FakeRequest &request : m_proxy->requests()) {
        if (request.destination == 0 && request.tag.startsWith(QLatin1String("Redundant")))
            sent << request.tag;
    }
    QCOMPARE(sent, tags);
    const QList<NetPortHotBackupStatus *> list = devices.at(0)->getLsNetPortRedundancyStatus();
    QCOMPARE(list.size(), statuses);
    if (statuses > 0) {
        QCOMPARE(list.at(0)->getIsRedundant(), true);
        QCOMPARE(int(list.at(0)->getResult()), 1);
        QCOMPARE(list.at(1)->getIsRedundant(), false);
        QCOMPARE(int(list.at(1)->getResult()), 0);
    }
    if (statuses > 8) {
        QCOMPARE(list.at(8)->getIsRedundant(), true);
        QCOMPARE(int(list.at(8)->getResult()), 1);
    }
    QCOMPARE(devices.at(1)->getLsNetPortRedundancyStatus().size(), 4);
}

void TestHotBackupCollector::failedRoleReadGoesOnAndIsPartial()
{
    setSendCards(m_model, {{Com, {{0x1101, 4}, {0x1101, 4}, {0x1101, 4}}}});
    devicesOf(*m_model).at(1)->setDeviceHotBackupType(DeviceHotBackupSlave);
    for (int i = 0; i < 3; ++i)
        m_proxy->memory().setBytes(senderKey(i), 0x0200009D, QByteArray(1, char(0x5A)));
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.destination == 1 && r.tag == QLatin1String("readSenderBKinfoSpace"); },
        CommResults::timeout, PackageResults::timeOut);

    HotbackStatusController collector(m_proxy, FactoryHotBackup);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactoryHotBackup);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(collector.lastRunPartial());
    const QList<DeviceModelData *> devices = devicesOf(*m_model);
    QCOMPARE(devices.at(0)->getDeviceHotBackupType(), 0);
    QCOMPARE(devices.at(1)->getDeviceHotBackupType(), 1);
    QCOMPARE(devices.at(2)->getDeviceHotBackupType(), 0);
    // The port states were still read, for every device.
    QCOMPARE(devices.at(2)->getLsNetPortRedundancyStatus().size(), 4);
}

void TestHotBackupCollector::failedGroupReadSkipsOnlyThatDevice()
{
    setSendCards(m_model, {{Com, {{0x1101, 8}, {0x1101, 4}}}});
    QList<NetPortHotBackupStatus *> previous{new NetPortHotBackupStatus, new NetPortHotBackupStatus};
    devicesOf(*m_model).at(0)->setLsNetPortRedundancyStatus(previous);
    m_proxy->memory().setBytes(senderKey(0), 0x0200001E, QByteArray::fromHex("0200"));
    m_proxy->memory().setBytes(senderKey(1), 0x0200001E, QByteArray::fromHex("000f"));
    m_proxy->failWhen(FakeLinkProxy::tagIs(QStringLiteral("RedundantStatus5_8")), CommResults::timeout,
                      PackageResults::timeOut);

    SenderPortStateAccessor accessor(m_proxy);
    accessor.setDevList(devicesOf(*m_model));
    QMap<DeviceModelData *, QMap<int, LinkBKinfo>> result;
    int reports = 0;
    connect(&accessor, &SenderPortStateAccessor::signal_allPortMesReturn, this,
            [&](QMap<DeviceModelData *, QMap<int, LinkBKinfo>> &states) {
                result = states;
                ++reports;
            });
    QVERIFY(accessor.readPortInfoData());
    QTRY_COMPARE(reports, 1);
    QCOMPARE(result.size(), 1);
    const QMap<int, LinkBKinfo> second = result.value(devicesOf(*m_model).at(1));
    QCOMPARE(second.size(), 4);
    for (const LinkBKinfo &info : second) {
        QCOMPARE(int(info.result), 1);
        QCOMPARE(info.isRedundant, false);
    }
    QCOMPARE(accessor.failedDevices(), QList<DeviceModelData *>{devicesOf(*m_model).at(0)});
}

void TestHotBackupCollector::writeWalkChainsFlagsRoleAndSave()
{
    setSendCards(m_model, {{Com, {{0x1101, 8}, {0x1101, 8}}}});
    const QList<DeviceModelData *> devices = devicesOf(*m_model);
    for (int i = 0; i < 2; ++i)
        m_proxy->memory().addCard(senderKey(i));
    SingleSenderRedunantAccessor accessor(m_proxy);
    QMap<DeviceModelData *, bool> results;
    int reports = 0;
    connect(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn, this,
            [&](QMap<DeviceModelData *, bool> &r) {
                results = r;
                ++reports;
            });
    accessor.setDevBKResultMap({{devices.at(0), DevMSTypeMaster}, {devices.at(1), DevMSTypeSlave}});
    accessor.writeNextDeviceData();
    QTRY_COMPARE(reports, 1);
    QCOMPARE(results.value(devices.at(0)), true);
    QCOMPARE(results.value(devices.at(1)), true);

    QStringList order;
    for (const FakeRequest &r : m_proxy->requests())
        order << QStringLiteral("%1:%2:%3").arg(r.destination).arg(r.address, 8, 16, QLatin1Char('0')).arg(QString::fromLatin1(r.data.toHex()));
    // The device ordering of the map is by pointer; compare per device.
    for (int i = 0; i < 2; ++i) {
        const QString fill = i == 0 ? QStringLiteral("00") : QStringLiteral("80");
        const QStringList expected{
            QStringLiteral("%1:02000018:%2").arg(i).arg(fill.repeated(4)),
            QStringLiteral("%1:02000098:%2").arg(i).arg(fill.repeated(4)),
            QStringLiteral("%1:0200009d:%2").arg(i).arg(i == 0 ? QStringLiteral("5a") : QStringLiteral("a5")),
            QStringLiteral("%1:01000001:00").arg(i)};
        QStringList own;
        for (const QString &line : order) {
            if (line.startsWith(QString::number(i) + QLatin1Char(':')))
                own << line;
        }
        QCOMPARE(own, expected);
    }
    QCOMPARE(m_proxy->memory().bytes(senderKey(1), 0x0200009D, 1), QByteArray(1, char(0xA5)));
}

void TestHotBackupCollector::writeWalkStopsAtFirstFailure()
{
    setSendCards(m_model, {{Com, {{0x1101, 4}}}});
    const QList<DeviceModelData *> devices = devicesOf(*m_model);
    m_proxy->memory().addCard(senderKey(0));
    m_proxy->failWhen(FakeLinkProxy::addressIs(0x0200009D), CommResults::ok, PackageResults::ok, 1);
    SingleSenderRedunantAccessor accessor(m_proxy);
    QMap<DeviceModelData *, bool> results;
    int reports = 0;
    connect(&accessor, &SingleSenderRedunantAccessor::signal_allSetMesReturn, this,
            [&](QMap<DeviceModelData *, bool> &r) {
                results = r;
                ++reports;
            });
    accessor.setDevBKResultMap({{devices.at(0), DevMSTypeMaster}});
    accessor.writeNextDeviceData();
    QTRY_COMPARE(reports, 1);
    QCOMPARE(results.value(devices.at(0), true), false);
    // The save is never sent after a refused role byte.
    for (const FakeRequest &r : m_proxy->requests())
        QVERIFY(r.address != 0x01000001);
    QTest::qWait(20);
    QCOMPARE(reports, 1);
}

QTEST_GUILESS_MAIN(TestHotBackupCollector)
#include "tst_hotbackupcollector.moc"
