#include "hwdatacontrollerbase.h"
#include "monitorstorecontroller.h"
#include "sendcardmodel.h"

#include <QtTest>

namespace {

// A collector that has nothing to read: it reports at once, like a real one
// with an empty model does.
class ImmediateCollector : public HWDataControllerBase
{
    Q_OBJECT
public:
    using HWDataControllerBase::HWDataControllerBase;
    int reads = 0;

public slots:
    void readDeviceInfo(en_dev_Factory_Type type) override
    {
        if (type != factoryType)
            return;
        ++reads;
        emit signal_completedReadData(false, factoryType);
    }
};

SendCardPortModelData *port(const QString &name, const QStringList &devices)
{
    auto *result = new SendCardPortModelData;
    result->setStrCommPortName(name);
    QList<DeviceModelData *> units;
    for (const QString &device : devices) {
        auto *unit = new DeviceModelData;
        unit->setStrSN(device);
        units.append(unit);
    }
    result->setListModelSendCardUnit(units);
    return result;
}

} // namespace

class TestCollectorBase : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyItsOwnType();
    void devDataListFollowsPortNameOrder();
    void devDataListIsEmptyWithoutModel();
    void copiesKeepProxyAndType();
};

void TestCollectorBase::readsOnlyItsOwnType()
{
    ImmediateCollector collector(FactoryErrorRate);
    QSignalSpy completed(&collector, &HWDataControllerBase::signal_completedReadData);
    QSignalSpy progress(&collector, &HWDataControllerBase::signal_resultProcess);

    for (en_dev_Factory_Type other : {FactoryHotBackup, FactoryCardData, FactorySourceState})
        collector.readDeviceInfo(other);
    QCOMPARE(collector.reads, 0);
    QCOMPARE(completed.count(), 0);

    collector.readDeviceInfo(FactoryErrorRate);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.at(0).at(1).value<en_dev_Factory_Type>(), FactoryErrorRate);
    QCOMPARE(progress.count(), 0);
}

void TestCollectorBase::devDataListFollowsPortNameOrder()
{
    MonitorStoreController controller;
    SendCardModelData sendCards;
    QMap<QString, SendCardPortModelData *> ports;
    ports.insert(QStringLiteral("COM3"), port(QStringLiteral("COM3"), {QStringLiteral("c"), QStringLiteral("d")}));
    ports.insert(QStringLiteral("COM10"), port(QStringLiteral("COM10"), {QStringLiteral("a"), QStringLiteral("b")}));
    sendCards.setMapModelSendCardPort(ports, true);
    controller.setSendCardModelData(&sendCards);

    ImmediateCollector collector(FactoryHotBackup);
    collector.modelController = &controller;
    const QList<DeviceModelData *> devices = collector.devDataList();
    QStringList names;
    for (const DeviceModelData *device : devices)
        names << device->getStrSN();
    QCOMPARE(names, QStringList({"a", "b", "c", "d"}));

    // The model's own records, not copies.
    const QList<DeviceModelData *> own = controller.getSendCardModelData()
        ->getMapModelSendCardPort().value(QStringLiteral("COM10"))->getListModelSendCardUnit();
    QCOMPARE(devices.at(0), own.at(0));
}

void TestCollectorBase::devDataListIsEmptyWithoutModel()
{
    ImmediateCollector collector(FactoryHotBackup);
    QVERIFY(collector.devDataList().isEmpty());
}

void TestCollectorBase::copiesKeepProxyAndType()
{
    auto *proxy = reinterpret_cast<IOrvServerBaseProxy *>(this);
    MonitorStoreController controller;
    ImmediateCollector source(proxy, FactoryCardData);
    source.modelController = &controller;

    ImmediateCollector copy(source);
    QCOMPARE(copy.serverProxy, proxy);
    QCOMPARE(copy.factoryType, FactoryCardData);
    QVERIFY(!copy.modelController);

    MonitorStoreController other;
    ImmediateCollector assigned(FactoryHotBackup);
    assigned.modelController = &other;
    assigned = source;
    QCOMPARE(assigned.serverProxy, proxy);
    QCOMPARE(assigned.factoryType, FactoryCardData);
    QCOMPARE(assigned.modelController, &other);
}

QTEST_GUILESS_MAIN(TestCollectorBase)
#include "tst_collectorbase.moc"
