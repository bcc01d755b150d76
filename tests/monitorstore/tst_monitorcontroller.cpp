/*
 * Checks MonitorStoreController through its public calls and signals. Many tests start from a
 * Fixture, whose constructor loads one screen with one cabinet and lets the controller create the
 * matching configurations. Table tests take their rows from the function with the _data suffix; a
 * statistics row carries a function that changes the Fixture before the counts are taken. Several
 * tests compare addresses or watch a record through a QPointer, to see which records stay in place
 * and which are destroyed. The last two tests clear the controller with forgetReadData and check
 * what goes and what stays.
 */
#include "devicecapability.h"
#include "devxmlserialize.h"
#include "modelbuilders.h"
#include "monitorstorecontroller.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// One controller with one screen "S" of one online cabinet (COM3, device 0,
// port 1, chain 2) and its screen and cabinet configurations.
struct Fixture
{
    MonitorStoreController controller;
    // The four pointers refer to records held by the controller and are not deleted here. They go
    // stale when a test makes the controller drop the record, as reconcileScreens does with
    // screenConfig.
    ScreenUnitModelData *screen = nullptr;
    CabinetInScreenModelData *cabinet = nullptr;
    ScreenMonitorConfig *screenConfig = nullptr;
    CabinetMonitorConfig *cabinetConfig = nullptr;

    // Builds from the inside out: cabinet, unit, screen list. The configurations come last,
    // because the controller derives them from the screens it already holds.
    Fixture()
    {
        auto *cab = new CabinetInScreenModelData;
        cab->setStrComName("COM3");
        cab->setDeviceID(0);
        cab->setNetPortID(1);
        cab->setConnnectID(2);
        cab->setIsOnline(true);
        auto *unit = new ScreenUnitModelData;
        unit->setStrScreenName("S");
        QList<CabinetInScreenModelData *> cabinets{cab};
        unit->setListModelScanCardUnion(cabinets);
        QList<ScreenUnitModelData *> screens{unit};
        controller.getScreenModeData()->setListScreenUnitModelData(screens, false);
        screen = unit;
        // Read back from the unit, so that the pointer is the cabinet the unit really lists.
        cabinet = unit->getListModelScanCardUnion().at(0);
        // The first call makes the configuration of the screen and the second adds the missing
        // cabinets to it, so the order counts. The lookups below would find nothing before both
        // have run.
        controller.initMonitorConfigData();
        controller.initMonitorCabinetInfo();
        screenConfig = controller.getScreenMonitorConfig("S");
        cabinetConfig = controller.getCabinetMonitorConfig(cabinet);
    }
    MonitorDataModel *receiving() const { return cabinet->getMonitorDataModel()->scannerMonitorData(); }
    MonitorDataModel *monitorCard() const { return cabinet->getMonitorDataModel()->monitorCardMonitorData(); }
    MonitorDataModel *hub() const { return cabinet->getMonitorDataModel()->hubMonitorData(); }
    // Edits a copy of the feature record and hands it back to the controller. The new property
    // goes to the front, ahead of an older one for the same feature; averages depends on this when
    // it opens the hub feature and then closes it.
    void setFeature(enum_userConfigure_type feature, bool open)
    {
        UserConfigureInfo features(*controller.getUserConfigureInfo());
        QList<ConfigureProperty *> list = features.getListConfigureProperty();
        auto *property = new ConfigureProperty;
        property->setConfigureID(feature);
        property->setIsOpen(open);
        list.prepend(property);
        features.setListConfigureProperty(list);
        // The temporary goes before features is used again, so this relies on
        // setListConfigureProperty storing copies.
        delete property;
        controller.setUserConfigureInfo(&features);
    }
    // (warning, no warning, error) of one entry after a statistics run.
    QList<int> counts(enum_collectType type)
    {
        // Runs the statistics anew at each call, so a change made to the fixture just before is
        // counted.
        controller.initMonitorStatisticsModelData();
        for (const MonitorStatisticsModelData *entry : screen->getListMonitorStatisticsModelData()) {
            if (entry->getECollectType() == type)
                return {entry->getWarningData(), entry->getNoWarningData(), entry->getErrorData()};
        }
        // An empty list never equals three expected numbers, so a missing entry fails the
        // comparison instead of passing for three zeros.
        return {};
    }
};

// Sets the valid flag together with the value, since an invalid reading is judged by other rules
// than its number.
void setTemperature(MonitorDataModel *set, double value)
{
    set->getTemperatureModelData()->setDTempearature(value);
    set->getTemperatureModelData()->setIsValid(true);
}

// The fan index is the position in the list: {2999} gives a single fan with index 0. An empty list
// leaves the set without fans.
void setFans(MonitorDataModel *set, const QList<int> &velocities)
{
    QList<FansModelData *> fans;
    for (int i = 0; i < velocities.size(); ++i) {
        fans << new FansModelData;
        fans.last()->setFanIndex(i);
        fans.last()->setFanVeloty(velocities[i]);
        fans.last()->setIsValid(true);
    }
    set->setListFanInfo(fans);
}

} // namespace

using Setup = std::function<void(Fixture &)>;
// Lets a Setup travel through the test table, since addColumn and QFETCH need a type known to Qt's
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Setup)

// The monitoring model controller: notifications per reply, lookups,
// statistics, device states, configuration reconcile and monitored inputs.
class TestMonitorController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test itself but supplies the rows for the slot of the same name without the suffix.
    void notifications_data();
    void notifications();
    void refreshRequest();
    void lookups();
    void settersKeepAddresses();
    void copiesAreIndependent();
    void versionListReplacement();
    void statistics_data();
    void statistics();
    void statisticsScreens();
    void averages();
    void deviceStatus_data();
    void deviceStatus();
    void deviceStatusStopsAtMissingSignal();
    void reconcileScreens();
    void reconcileCabinets();
    void monitoredInputs();
    void forgetLeavesNothingRead();
    void forgottenInputsComeFromTheNextCards();
};

// A row holds the command received, the signal expected and the command that signal carries. An
// empty signal name means that none of the four watched signals may come, and -1 is then not
// looked at.
void TestMonitorController::notifications_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("carried");
    QTest::newRow("2") << 2 << "realTime" << 2;
    QTest::newRow("3") << 3 << "errorRate" << 3;
    QTest::newRow("4") << 4 << "version" << 4;
    QTest::newRow("6") << 6 << "version" << 6;
    QTest::newRow("10") << 10 << "realTime" << 10;
    // Among the rows with a signal this is the one where the command changes on the way: 11 comes
    // in and 2 goes out.
    QTest::newRow("11 as a real-time refresh") << 11 << "realTime" << 2;
    QTest::newRow("12") << 12 << "process" << 12;
    for (int cmd : {0, 1, 7, 9, 13, 15, 16, 200})
        QTest::newRow(qPrintable(QString::number(cmd))) << cmd << "" << -1;
}

void TestMonitorController::notifications()
{
    QFETCH(int, cmd);
    QFETCH(QString, signal);
    QFETCH(int, carried);
    MonitorStoreController controller;
    // The spies have to exist before the slot is called, because a QSignalSpy records only what is
    // emitted after its construction.
    QSignalSpy realTime(&controller, &MonitorStoreController::signal_realTimeModelNotifyData);
    QSignalSpy errorRate(&controller, &MonitorStoreController::signal_errorRateModelNotifyData);
    QSignalSpy version(&controller, &MonitorStoreController::signal_versionInfoModelNotifyData);
    QSignalSpy process(&controller, &MonitorStoreController::signal_notiftyMonitorDataProcess);
    controller.slot_receiveMPNotifyData(false, enum_socket_cmd_Type(cmd));

    const QMap<QString, QSignalSpy *> spies{{"realTime", &realTime}, {"errorRate", &errorRate}, {"version", &version},
                                            {"process", &process}};
    // Checks the four counts and not just the expected one, so a surplus signal fails the row as
    // well as a missing one.
    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(it.value()->size(), it.key() == signal ? 1 : 0);
    // This signal has the command as its first argument. The other three carry the flag passed to
    // the slot first and the command second.
    if (signal == "process") {
        QCOMPARE(process.at(0).at(0).value<enum_socket_cmd_Type>(), enum_socket_cmd_Type(carried));
    } else if (!signal.isEmpty()) {
        QCOMPARE(spies[signal]->at(0).at(0).toBool(), false);
        QCOMPARE(spies[signal]->at(0).at(1).value<enum_socket_cmd_Type>(), enum_socket_cmd_Type(carried));
    }
}

void TestMonitorController::refreshRequest()
{
    MonitorStoreController controller;
    QSignalSpy spy(&controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    controller.refreshData(CmdScannerVersion);
    // Read straight after the call, so refreshData has to emit before it returns; no event loop
    // runs in between.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<enum_socket_cmd_Type>(), CmdScannerVersion);

    // The main program connects it queued.
    QSignalSpy queued(&controller, &MonitorStoreController::signal_versionInfoModelNotifyData);
    // A queued call stores its arguments until the event loop runs, which Qt can do only for
    // registered types. Without a registered enum_socket_cmd_Type the call would not be queued and
    // the wait below would run out.
    QMetaObject::invokeMethod(&controller, "slot_receiveMPNotifyData", Qt::QueuedConnection, Q_ARG(bool, true),
                              Q_ARG(enum_socket_cmd_Type, CmdAllVersion));
    // Runs the event loop until the signal comes, or fails after five seconds.
    QVERIFY(queued.wait(5000));
}

void TestMonitorController::lookups()
{
    Fixture f;
    QList<ScreenMonitorConfig *> configs = f.controller.getMonitorConfigData()->getLsScreenConfigData();
    auto *second = new ScreenMonitorConfig;
    second->setStrScreenName("S");
    configs.append(second);
    // The old entry stays in the new list, so f.screenConfig and f.cabinetConfig have to survive
    // this call; both are compared below.
    f.controller.getMonitorConfigData()->setLsScreenConfigData(configs, false);
    // Of two configurations with the same name the first one is returned, the opposite of the
    // cabinet lookup further down.
    QCOMPARE(f.controller.getScreenMonitorConfig("S"), configs.at(0));
    QVERIFY(!f.controller.getScreenMonitorConfig("none"));
    QCOMPARE(f.controller.getScreenUnitModelData("S"), f.screen);

    // A match in a later screen configuration wins; all 16 bits compared.
    QVERIFY(f.controller.getCabinetMonitorConfig(f.cabinet) == f.cabinetConfig);
    // Repeats the four parts of the fixture cabinet's address: COM3, device 0, port 1, chain 2.
    // Until it is added, the second configuration is empty and the first one supplies the match.
    auto *later = new CabinetMonitorConfig;
    later->setStrCommPortName("COM3");
    later->setDeviceID(0);
    later->setNetportID(1);
    later->setConnectID(2);
    QList<CabinetMonitorConfig *> entries{later};
    second->setListCabinetsInScreen(entries, false);
    QCOMPARE(f.controller.getCabinetMonitorConfig(f.cabinet), later);
    // Now neither configuration has an entry for chain 300, and the lookup returns null instead of
    // a near match.
    f.cabinet->setConnnectID(300);
    QVERIFY(!f.controller.getCabinetMonitorConfig(f.cabinet));
    later->setConnectID(300);
    QCOMPARE(f.controller.getCabinetMonitorConfig(f.cabinet), later);
    // 44 is the low byte of 300 (300 - 256), so a comparison cut to 8 bits would find this entry.
    later->setConnectID(44);
    QVERIFY(!f.controller.getCabinetMonitorConfig(f.cabinet));
    QVERIFY(!f.controller.getCabinetMonitorConfig(nullptr));

    // The average belongs to no single sensor set, so asking for it gives null, while the hub
    // source gives the hub's set of the same cabinet.
    QVERIFY(!f.controller.getMonitorData(f.cabinet->getMonitorDataModel(), SourceAverage));
    QCOMPARE(f.controller.getMonitorData(f.cabinet->getMonitorDataModel(), SourceHub), f.hub());
    QVERIFY(!f.controller.getIsSupportType(FeatureDoor));
    f.setFeature(FeatureDoor, true);
    QVERIFY(f.controller.getIsSupportType(FeatureDoor));

    // The null entry has to be skipped. Fan index 3 sits at position 1, which shows that the
    // search goes by the stored index and not by the position.
    QList<FansModelData *> fans{nullptr, new FansModelData};
    fans[1]->setFanIndex(3);
    QCOMPARE(f.controller.getFansModelData(3, fans), fans[1]);
    QVERIFY(!f.controller.getFansModelData(0, fans));
    // This list was never handed to the controller, so the fan is deleted here.
    delete fans[1];
}

void TestMonitorController::settersKeepAddresses()
{
    MonitorStoreController controller;
    MonitorConfigData *live = controller.getMonitorConfigData();
    MonitorConfigData *saved = controller.getTempMonitorConfigData();
    MonitorConfigData given;
    given.setRefreshCycle(1234);
    // One call writes the values into both the live and the saved configuration. The two objects
    // stay where they are, so pointers fetched earlier remain usable and show the new values.
    controller.setMonitorConfigData(&given);
    QCOMPARE(controller.getMonitorConfigData(), live);
    QCOMPARE(controller.getTempMonitorConfigData(), saved);
    QCOMPARE(live->getRefreshCycle(), 1234);
    QCOMPARE(saved->getRefreshCycle(), 1234);
}

void TestMonitorController::copiesAreIndependent()
{
    Fixture f;
    // The caller owns the returned copy, which is why it goes into a unique_ptr.
    std::unique_ptr<ScreenModelData> copy(f.controller.getScreenModeDataForClient());
    QVERIFY(copy->getListScreenUnitModelData().at(0) != f.screen);
    QVERIFY(copy->getListScreenUnitModelData().at(0)->getListModelScanCardUnion().at(0) != f.cabinet);
    // The copy goes first and the fixture's screen is read afterwards: destroying the copy must
    // not take the original cabinets with it.
    copy.reset();
    QCOMPARE(f.screen->getListModelScanCardUnion().size(), 1);

    // Held on the heap so that it can be destroyed before the copy is read; the copy then has to
    // live on records of its own.
    auto original = std::make_unique<MonitorStoreController>();
    original->setListFirmwareVersionInfo({new FirmwareVersionInfo});
    original->getListFirmwareVersionInfo().at(0)->setDeviceName("D");
    MonitorStoreController copied(*original);
    original.reset();
    QCOMPARE(copied.getListFirmwareVersionInfo().size(), 1);
    QCOMPARE(copied.getListFirmwareVersionInfo().at(0)->getDeviceName(), QStringLiteral("D"));
    // An assignment that cleared its own list before copying from the source would leave nothing
    // here.
    copied = qAsConst(copied); // to itself
    QCOMPARE(copied.getListFirmwareVersionInfo().size(), 1);
}

void TestMonitorController::versionListReplacement()
{
    MonitorStoreController controller;
    // A QPointer turns null when its object is deleted, which makes the fate of the record visible
    // without touching it.
    QPointer<FirmwareVersionInfo> first(new FirmwareVersionInfo);
    controller.setListFirmwareVersionInfo({first});
    QList<FirmwareVersionInfo *> extended = controller.getListFirmwareVersionInfo();
    extended.append(new FirmwareVersionInfo);
    // The new list contains the old record again, so the setter may delete only what is no longer
    // listed; deleting the whole old list would destroy first while it is still in use.
    controller.setListFirmwareVersionInfo(extended);
    QVERIFY(!first.isNull());
    controller.setListFirmwareVersionInfo({new FirmwareVersionInfo});
    QVERIFY(first.isNull()); // the controller's records are not left behind
    controller.deleteListFirmwareVersionInfo();
    QVERIFY(controller.getListFirmwareVersionInfo().isEmpty());
}

void TestMonitorController::statistics_data()
{
    QTest::addColumn<Setup>("setup");
    // The number of the entry to read; statistics casts it to enum_collectType.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("expected"); // warning, no warning, error

    // Shared by the next two rows: 40.0 on the receiving card and 50.0 on the monitor card give an
    // average of 45.0.
    const Setup average = [](Fixture &f) {
        f.screenConfig->getTempretureConfigInfo()->setDataSource(SourceAverage);
        setTemperature(f.receiving(), 40.0);
        setTemperature(f.monitorCard(), 50.0);
    };
    // The setup captures average by value, because it runs in statistics, after this function and
    // its locals have ended.
    QTest::newRow("average 45.0 above 44.9") << Setup([average](Fixture &f) {
        average(f);
        f.screenConfig->getTempretureConfigInfo()->setThresholdVal(44.9);
    }) << 1000 << QList<int>{1, 0, 0};
    // Equal to the threshold is not yet a warning; the reading has to be above it.
    QTest::newRow("average 45.0 at 45.0") << Setup([average](Fixture &f) {
        average(f);
        f.screenConfig->getTempretureConfigInfo()->setThresholdVal(45.0);
    }) << 1000 << QList<int>{0, 1, 0};
    // Zero is above -100, so an average that fell back to 0 would warn here. averages shows that
    // the result without a valid reading is NaN instead.
    QTest::newRow("average without valid source") << Setup([](Fixture &f) {
        f.screenConfig->getTempretureConfigInfo()->setDataSource(SourceAverage);
        f.screenConfig->getTempretureConfigInfo()->setThresholdVal(-100);
    }) << 1000 << QList<int>{0, 1, 0};
    // The untouched fixture has no valid reading, and for a card that is expected to be there this
    // counts as a warning.
    QTest::newRow("invalid receiving-card temperature") << Setup([](Fixture &) {}) << 1000 << QList<int>{1, 0, 0};
    // With a monitor card count of 0 there is no card to read, so its invalid record does not
    // warn, unlike the invalid receiving card in the row before.
    QTest::newRow("monitor card ruled out") << Setup([](Fixture &f) {
        f.screenConfig->getTempretureConfigInfo()->setDataSource(SourceMonitorCard);
        f.screenConfig->getHumidityConfigInfo()->setDataSource(SourceMonitorCard);
        f.screenConfig->getVoltageConfigInfo()->setDataSource(SourceMonitorCard);
        f.cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    }) << 1000 << QList<int>{0, 1, 0};
    QTest::newRow("monitor card ruled out, humidity") << Setup([](Fixture &f) {
        f.cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    }) << 1002 << QList<int>{0, 1, 0};
    QTest::newRow("monitor card ruled out, voltage") << Setup([](Fixture &f) {
        f.screenConfig->getVoltageConfigInfo()->setDataSource(SourceMonitorCard);
        f.cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    }) << 1004 << QList<int>{0, 1, 0};

    // Returns the setup for one voltage on the receiving card. The value is captured by copy,
    // since the setup runs later.
    const auto voltage = [](double value) {
        return Setup([value](Fixture &f) {
            f.receiving()->getVoltageModelData()->setDVoltage(value);
            f.receiving()->getVoltageModelData()->setIsValid(true);
        });
    };
    // An error takes the place of the warning: 3.3 is also under the lower warning limit of 3.8,
    // yet the cabinet is counted once, as an error.
    QTest::newRow("voltage 3.3 below 3.4") << voltage(3.3) << 1004 << QList<int>{0, 0, 1};
    // Both warning limits belong to the warning range, unlike the temperature threshold, where an
    // equal value passes.
    QTest::newRow("voltage at the lower warning") << voltage(3.8) << 1004 << QList<int>{1, 0, 0};
    QTest::newRow("voltage at the upper warning") << voltage(5.5) << 1004 << QList<int>{1, 0, 0};
    QTest::newRow("voltage inside") << voltage(5.0) << 1004 << QList<int>{0, 1, 0};

    // The velocity is divided by the pulses and compared with the threshold of 1500.
    const auto fan = [](int velocity, int pulses) {
        return Setup([velocity, pulses](Fixture &f) {
            f.screenConfig->setThresholdPaulsNum(1500);
            f.cabinetConfig->getFanConfigInfo()->setPaulsNum(pulses);
            setFans(f.monitorCard(), {velocity});
        });
    };
    // 2999 / 2 is below 1500 with or without the fraction, and 3000 / 2 is exactly 1500, which is
    // enough.
    QTest::newRow("fan 2999 / 2") << fan(2999, 2) << 1003 << QList<int>{1, 0, 0};
    QTest::newRow("fan 3000 / 2") << fan(3000, 2) << 1003 << QList<int>{0, 1, 0};
    // Taking 0 as 1 avoids a division by zero: 1500 / 1 reaches the threshold. In the next row
    // 1499 / 1 misses it by one.
    QTest::newRow("fan pulses 0 count as 1") << fan(1500, 0) << 1003 << QList<int>{0, 1, 0};
    QTest::newRow("fan pulses -3 count as 1") << fan(1499, -3) << 1003 << QList<int>{1, 0, 0};

    // The fault comes from the channel's state; its voltage value is left as constructed.
    QTest::newRow("power supply fault on the receiving card") << Setup([](Fixture &f) {
        f.cabinetConfig->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
        QList<VoltageExpModelData *> channels{new VoltageExpModelData};
        channels[0]->setIsValid(true);
        channels[0]->setScannerCardVoltExtState(VoltExtFault);
        f.receiving()->setListVoltageExp(channels);
    }) << 1005 << QList<int>{0, 0, 1};
    // The data source is not set, so the monitor card's channels are judged by default. 3.6 is low
    // enough for a warning but not for an error.
    QTest::newRow("power supply low on the monitor card") << Setup([](Fixture &f) {
        QList<VoltageExpModelData *> channels{new VoltageExpModelData};
        channels[0]->setIsValid(true);
        channels[0]->setVoltageExtIndex(2);
        channels[0]->setVoltageExtValue(3.6);
        f.monitorCard()->setListVoltageExp(channels);
    }) << 1005 << QList<int>{1, 0, 0};
    // A set without channels gives no warning, whereas an invalid temperature or door record does.
    QTest::newRow("power supply missing channels") << Setup([](Fixture &) {}) << 1005 << QList<int>{0, 1, 0};

    QTest::newRow("invalid door") << Setup([](Fixture &) {}) << 1006 << QList<int>{1, 0, 0};
    // Setting the valid flag is enough: the status is left as constructed and counts as closed.
    QTest::newRow("closed door") << Setup([](Fixture &f) { f.monitorCard()->getGateModelData()->setIsValid(true); })
                                 << 1006 << QList<int>{0, 1, 0};
    QTest::newRow("smoke") << Setup([](Fixture &f) {
        f.monitorCard()->getSmokeModelData()->setIsValid(true);
        f.monitorCard()->getSmokeModelData()->setStausSmoke(true);
    }) << 1001 << QList<int>{1, 0, 0};
    // The numbers count cabinets, not cables, so two bad cables in one cabinet give 1.
    QTest::newRow("two bad cables count once") << Setup([](Fixture &f) {
        QList<CableConnectModelData *> cables{new CableConnectModelData, new CableConnectModelData};
        f.monitorCard()->setListCableConnectModelData(cables);
    }) << 1010 << QList<int>{1, 0, 0};
    // The five cable flags are set to true and the one colour group keeps its constructed flags,
    // so the warning can come only from the group. The braced list of member pointers compiles
    // only while the five setters share one signature.
    QTest::newRow("good cable, one bad colour group") << Setup([](Fixture &f) {
        auto *cable = new CableConnectModelData;
        for (auto set : {&CableConnectModelData::setBIsABCDOk, &CableConnectModelData::setBIsCtrlOk,
                         &CableConnectModelData::setBIsDCLKOk, &CableConnectModelData::setBIsLatchOk,
                         &CableConnectModelData::setBIsOEOk})
            (cable->*set)(true);
        QList<OneGroupRGBStatus *> groups{new OneGroupRGBStatus};
        cable->setLsRGBStatus(groups, true);
        QList<CableConnectModelData *> cables{cable};
        f.monitorCard()->setListCableConnectModelData(cables);
    }) << 1010 << QList<int>{1, 0, 0};
    // The chain position changes after the configurations were made, so none matches any more. The
    // invalid temperature, which would warn in a configured cabinet, then counts as no warning.
    QTest::newRow("cabinet without configuration") << Setup([](Fixture &f) {
        f.cabinet->setConnnectID(9);
    }) << 1000 << QList<int>{0, 1, 0};
    QTest::newRow("connection") << Setup([](Fixture &) {}) << 1014 << QList<int>{0, 1, 0};
}

void TestMonitorController::statistics()
{
    QFETCH(Setup, setup);
    QFETCH(int, type);
    QFETCH(QList<int>, expected);
    // A new Fixture for each row keeps the changes of one setup out of the next.
    Fixture f;
    setup(f);
    QCOMPARE(f.counts(enum_collectType(type)), expected);
}

void TestMonitorController::statisticsScreens()
{
    Fixture f;
    f.controller.initMonitorStatisticsModelData();
    QList<int> order;
    for (const MonitorStatisticsModelData *entry : f.screen->getListMonitorStatisticsModelData())
        order << entry->getCollectType();
    // The sequence itself is checked: the connection entry comes first and the others do not
    // follow in numeric order.
    QCOMPARE(order, (QList<int>{1014, 1000, 1002, 1004, 1003, 1005, 1006, 1001, 1010}));

    // All offline: the connection entry alone.
    f.cabinet->setIsOnline(false);
    // The offline cabinet is an error in the connection entry, and no entries are made for sensor
    // values that cannot be current.
    QCOMPARE(f.counts(CollectConnection), (QList<int>{0, 0, 1}));
    QCOMPARE(f.screen->getListMonitorStatisticsModelData().size(), 1);

    // A screen without configuration keeps what it had.
    const QList<MonitorStatisticsModelData *> kept = f.screen->getListMonitorStatisticsModelData();
    // Configurations are found by screen name, so after the renaming screen "S" has none.
    f.screenConfig->setStrScreenName("other");
    f.controller.initMonitorStatisticsModelData();
    // Compares pointers, so the entries must be the same objects and not rebuilt ones with equal
    // numbers.
    QCOMPARE(f.screen->getListMonitorStatisticsModelData(), kept);

    // A configured screen without cabinets ends with none.
    f.screenConfig->setStrScreenName("S");
    // A configured screen is worked through even when it is empty, so the old entries are removed
    // instead of being kept as above.
    QList<CabinetInScreenModelData *> none;
    f.screen->setListModelScanCardUnion(none);
    f.controller.initMonitorStatisticsModelData();
    QVERIFY(f.screen->getListMonitorStatisticsModelData().isEmpty());
}

void TestMonitorController::averages()
{
    Fixture f;
    f.setFeature(FeatureHub, true);
    f.monitorCard()->getHumidityModelData()->setHumidity(60.0);
    f.monitorCard()->getHumidityModelData()->setIsValid(true);
    f.hub()->getHumidityModelData()->setHumidity(70.0);
    f.hub()->getHumidityModelData()->setIsValid(true);
    f.receiving()->getHumidityModelData()->setHumidity(10.0);
    f.receiving()->getHumidityModelData()->setIsValid(true);
    // (60 + 70) / 2 = 65. The receiving card's valid 10 stays out of the humidity average; with it
    // the result would be about 46.7. For temperature the receiving card does count, as the
    // average rows of statistics_data show.
    QCOMPARE(f.controller.getTempAvergeValue(f.cabinet, CollectHumidity), 65.0);
    f.setFeature(FeatureHub, false);
    // With the hub feature closed the hub's 70 drops out although its record is still valid, which
    // leaves 60 alone.
    QCOMPARE(f.controller.getTempAvergeValue(f.cabinet, CollectHumidity), 60.0);
    // No temperature record is valid here, and that gives NaN. It has to be asked for with isnan,
    // because NaN is not equal to itself.
    QVERIFY(std::isnan(f.controller.getTempAvergeValue(f.cabinet, CollectTemperature)));
    // Voltage and a missing cabinet give 0.0 and not NaN, so a caller cannot test the two cases
    // alike.
    QCOMPARE(f.controller.getTempAvergeValue(f.cabinet, CollectVoltage), 0.0);
    QCOMPARE(f.controller.getTempAvergeValue(nullptr, CollectTemperature), 0.0);
}

void TestMonitorController::deviceStatus_data()
{
    QTest::addColumn<bool>("collectInput");
    QTest::addColumn<bool>("collectHotBackup");
    QTest::addColumn<int>("statusType");
    QTest::addColumn<bool>("redundant");
    QTest::addColumn<int>("expected");
    // Status type 0 means no signal. The expected value is 2 with both conditions, 3 for no signal
    // alone and 1 for redundancy alone; 7 is the value set beforehand and means that nothing was
    // written.
    QTest::newRow("no signal, redundant") << true << true << 0 << true << 2;
    // The device is redundant in this row too, but with the collection switched off this is
    // ignored and 3 remains.
    QTest::newRow("no signal, redundancy not collected") << true << false << 0 << true << 3;
    QTest::newRow("redundant only") << true << true << 1 << true << 1;
    QTest::newRow("neither keeps the status") << true << true << 1 << false << 7;
    // Status type 0 has no effect while the input is not collected, just as redundancy has none
    // when that is switched off.
    QTest::newRow("input not collected") << false << true << 0 << false << 7;
    QTest::newRow("not read yet") << true << true << 3 << false << 7;
}

void TestMonitorController::deviceStatus()
{
    QFETCH(bool, collectInput);
    QFETCH(bool, collectHotBackup);
    QFETCH(int, statusType);
    QFETCH(bool, redundant);
    QFETCH(int, expected);
    MonitorStoreController controller;
    controller.getMonitorConfigData()->getSignalSourceConfig()->setIsCollect(collectInput);
    controller.getMonitorConfigData()->setIsCollectHotbackupStatus(collectHotBackup);
    auto *device = new DeviceModelData;
    device->setDeviceStatusValue(7);
    device->getSignalSource()->setStatusType(statusType);
    // Only the second of the two ports can be redundant: one such port is enough for the device,
    // and the search must not stop at the first.
    QList<NetPortHotBackupStatus *> ports{new NetPortHotBackupStatus, new NetPortHotBackupStatus};
    ports[1]->setIsRedundant(redundant);
    device->setLsNetPortRedundancyStatus(ports);
    auto *port = new SendCardPortModelData;
    QList<DeviceModelData *> devices{device};
    port->setListModelSendCardUnit(devices);
    QMap<QString, SendCardPortModelData *> map{{"COM1", port}};
    controller.getSendCardModelData()->setMapModelSendCardPort(map, false);
    controller.initDeviceStatus();
    QCOMPARE(port->getListModelSendCardUnit().at(0)->getDeviceStatusValue(), expected);
}

void TestMonitorController::deviceStatusStopsAtMissingSignal()
{
    MonitorStoreController controller;
    auto *port = new SendCardPortModelData;
    QList<DeviceModelData *> devices{new DeviceModelData, new DeviceModelData};
    port->setListModelSendCardUnit(devices);
    QMap<QString, SendCardPortModelData *> map{{"COM1", port}};
    controller.getSendCardModelData()->setMapModelSendCardPort(map, false);
    DeviceModelData *first = port->getListModelSendCardUnit().at(0);
    DeviceModelData *second = port->getListModelSendCardUnit().at(1);
    SignalSourceModelData *own = first->getSignalSource();
    first->setignalSource(nullptr); // refused: a device always has its input record
    QCOMPARE(first->getSignalSource(), own);
    // The first device keeps its status type as constructed; the second has no signal, so the
    // result shows that the pass reaches devices after the first. It also relies on input
    // collection being on by default.
    second->getSignalSource()->setStatusType(0);
    controller.initDeviceStatus();
    QCOMPARE(second->getDeviceStatus(), DeviceStatusNoSignal);
}

void TestMonitorController::reconcileScreens()
{
    Fixture f;
    QCOMPARE(f.controller.getMonitorConfigData()->getLsScreenConfigData().size(), 1);
    QCOMPARE(f.screenConfig->getStrScreenName(), QStringLiteral("S"));
    QCOMPARE(f.screenConfig->getStrKeyName(), QStringLiteral("S"));
    QCOMPARE(f.screenConfig->getListCabinetsInScreen().size(), 1);

    // The user saves a changed threshold; the screen vanishes, then returns.
    f.screenConfig->setThresholdPaulsNum(777);
    // The controller is given its own live configuration. This puts the changed 777 into the saved
    // one as well, from where it is fetched below.
    f.controller.setMonitorConfigData(f.controller.getMonitorConfigData());
    QPointer<ScreenMonitorConfig> gone(f.screenConfig);
    const QList<ScreenUnitModelData *> screens = f.controller.getScreenModeData()->getListScreenUnitModelData();
    QList<ScreenUnitModelData *> empty;
    // Passing false has to leave the replaced screen alive, since the test lists it again later
    // and deletes it at the end.
    f.controller.getScreenModeData()->setListScreenUnitModelData(empty, false);
    auto *other = new ScreenUnitModelData;
    other->setStrScreenName("T");
    QList<ScreenUnitModelData *> onlyOther{other};
    f.controller.getScreenModeData()->setListScreenUnitModelData(onlyOther, false);
    f.controller.initMonitorConfigData();
    // The configuration of the vanished screen is destroyed and not just unlisted, so
    // f.screenConfig must not be used from here on.
    QVERIFY(gone.isNull());
    QCOMPARE(f.controller.getMonitorConfigData()->getLsScreenConfigData().size(), 1);
    // Screen "T" starts with the default of 1000 and does not inherit the 777 of "S".
    QCOMPARE(f.controller.getMonitorConfigData()->getLsScreenConfigData().at(0)->getThresholdPaulsNum(), 1000);

    QList<ScreenUnitModelData *> back{screens.at(0), other};
    f.controller.getScreenModeData()->setListScreenUnitModelData(back, false);
    f.controller.initMonitorConfigData();
    // The live entry of "S" was destroyed above, so 777 can come only from the saved
    // configuration.
    QCOMPARE(f.controller.getScreenMonitorConfig("S")->getThresholdPaulsNum(), 777);
    QCOMPARE(f.controller.getMonitorConfigData()->getLsScreenConfigData().size(), 2);

    // No screens at all: no configuration, even with a saved one.
    f.controller.getScreenModeData()->setListScreenUnitModelData(empty, false);
    f.controller.initMonitorConfigData();
    QVERIFY(f.controller.getMonitorConfigData()->getLsScreenConfigData().isEmpty());
    // The controller lists neither screen any more, so they are deleted here.
    qDeleteAll(back);
}

void TestMonitorController::reconcileCabinets()
{
    Fixture f;
    // Two fans instead of the default four mark this entry: a kept configuration still says 2, a
    // newly made one says 4.
    f.cabinetConfig->getFanConfigInfo()->setFanCount(2);
    // Cabinet and configuration move to the same new chain position, so the addresses still agree
    // and the entry has to be kept.
    f.cabinet->setConnnectID(300);
    f.cabinetConfig->setConnectID(300);
    f.controller.initMonitorConfigData();
    f.controller.initMonitorCabinetInfo();
    QCOMPARE(f.screenConfig->getListCabinetsInScreen().size(), 1);
    QCOMPARE(int(f.screenConfig->getListCabinetsInScreen().at(0)->getFanConfigInfo()->getFanCount()), 2);

    // Moved to another output port: a new default configuration.
    f.cabinet->setNetPortID(2);
    // The port now differs, so this call removes the entry, and initMonitorCabinetInfo below then
    // adds one with default values. The fan count of 2 is lost with the old entry.
    f.controller.initMonitorConfigData();
    QVERIFY(f.screenConfig->getListCabinetsInScreen().isEmpty());
    f.controller.initMonitorCabinetInfo();
    QCOMPARE(f.screenConfig->getListCabinetsInScreen().size(), 1);
    QCOMPARE(int(f.screenConfig->getListCabinetsInScreen().at(0)->getNetportID()), 2);
    QCOMPARE(int(f.screenConfig->getListCabinetsInScreen().at(0)->getFanConfigInfo()->getFanCount()), 4);

    // A second screen configuration of the same name: both completed.
    QList<ScreenMonitorConfig *> configs = f.controller.getMonitorConfigData()->getLsScreenConfigData();
    auto *twin = new ScreenMonitorConfig;
    twin->setStrScreenName("S");
    configs.append(twin);
    f.controller.getMonitorConfigData()->setLsScreenConfigData(configs, false);
    // Only the com name and the chain position are set; the other parts of the address keep their
    // constructed values.
    auto *added = new CabinetInScreenModelData;
    added->setStrComName("COM3");
    added->setConnnectID(7);
    // The list takes a copy of the fixture cabinet, and f.cabinet is not used after this.
    QList<CabinetInScreenModelData *> cabinets{new CabinetInScreenModelData(*f.cabinet), added};
    f.screen->setListModelScanCardUnion(cabinets);
    f.controller.initMonitorCabinetInfo();
    // The first configuration already had one of the two cabinets, so only chain 7 is appended.
    // The twin was empty and receives both.
    QCOMPARE(f.screenConfig->getListCabinetsInScreen().size(), 2);
    QCOMPARE(int(f.screenConfig->getListCabinetsInScreen().at(1)->getConnectID()), 7);
    QCOMPARE(twin->getListCabinetsInScreen().size(), 2);
}

void TestMonitorController::monitoredInputs()
{
    // One model described in two versions, and one without description.
    auto older = std::make_unique<DeviceCapability>();
    // The numbers after the name begin with the input count and the type, the two values the
    // expected list below depends on.
    older->m_videoSourceMap[VideoSource_DVI] = ST_DeviceUnit{QStringLiteral("DVI"), 2, 1, 0};
    older->m_videoSourceMap[VideoSource_HDMI] = ST_DeviceUnit{QStringLiteral("HDMI"), 2, 0, 0};
    older->m_videoSourceMap[VideoSource_USB] = ST_DeviceUnit{QStringLiteral("USB"), 0, 0, 0};
    auto newer = std::make_unique<DeviceCapability>();
    newer->m_videoSourceMap[VideoSource_SDI] = ST_DeviceUnit{QStringLiteral("SDI"), 1, 0, 0};
    MonitorStoreController::DeviceCapabilityMap capabilities;
    // The map holds plain pointers; the two unique_ptrs above own the descriptions and must
    // outlive it. Version 4.0 sorts before 5.0, and the inputs come out in that order.
    capabilities.insert(ST_DeviceTypeKey{4.0, 4355}, older.get());
    capabilities.insert(ST_DeviceTypeKey{5.0, 4355}, newer.get());

    MonitorStoreController controller;
    // The function refers to the local map, which is declared before the controller and therefore
    // outlives it.
    controller.setDeviceCapabilitySource([&capabilities] { return capabilities; });
    // The descriptions alone give no inputs; the list needs send cards to apply them to.
    controller.initSignalSourceModel();
    QVERIFY(controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig().isEmpty());

    auto *known = new DeviceModelData;
    known->setModelID(4355);
    known->setDeviceId(1);
    known->setStrCommPortName("COM1");
    // Model 1 has no description, so this device must add nothing to the list.
    auto *unknown = new DeviceModelData;
    unknown->setModelID(1);
    auto *port = new SendCardPortModelData;
    QList<DeviceModelData *> devices{known, unknown};
    port->setListModelSendCardUnit(devices);
    QMap<QString, SendCardPortModelData *> map{{"COM1", port}};
    controller.getSendCardModelData()->setMapModelSendCardPort(map, true);
    // The reply to a device status request is what builds the list; the test does not call
    // initSignalSourceModel again.
    controller.slot_receiveMPNotifyData(true, CmdDeviceStatus);

    const QList<SignalSourceTypeConfig *> inputs = controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
    // Written as com name, device, signal index and source type. The index runs on through one
    // description and starts again with the next: DVI 0, HDMI 1 and 2, then SDI 0.
    QStringList seen;
    for (const SignalSourceTypeConfig *input : inputs)
        seen << QStringLiteral("%1/%2/%3/%4").arg(input->getStrCommPortName()).arg(input->getDeviceID()).arg(input->getSignalIndex()).arg(input->getVideoSourceType());
    // DVI (Type 1) once, HDMI twice, USB (Number 0) never; the SDI of the
    // later version is not in the first description: source type 255.
    QCOMPARE(seen, (QStringList{"COM1/1/0/16", "COM1/1/1/160", "COM1/1/2/160", "COM1/1/0/255"}));
    // The name has to match exactly, including case. An unknown name and an unknown model both
    // give 255.
    QCOMPARE(controller.getSignalSourceName(4355, "HDMI"), 160);
    QCOMPARE(controller.getSignalSourceName(4355, "hdmi"), 255);
    QCOMPARE(controller.getSignalSourceName(99, "HDMI"), 255);

    // A list that holds entries stays as it is.
    controller.slot_receiveMPNotifyData(true, CmdDeviceStatus);
    // Compares pointers, so the second reply must not even rebuild the same entries.
    QCOMPARE(controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig(), inputs);
}

// A closed project: the store itself holds nothing the server read for it,
// and the records it handed out are gone, so no view may keep them; the
// configuration stays.
void TestMonitorController::forgetLeavesNothingRead()
{
    MonitorStoreController controller;
    ModelBuilders::fillAll(controller);
    // fillAll does not touch the hot backup model, so one pair is added by hand; otherwise its
    // emptiness at the end would prove nothing.
    QList<BackInfoModelData *> pairs{new BackInfoModelData};
    pairs.first()->setMstComName(QStringLiteral("COM1"));
    controller.getHotBackupModelData()->setListModelSendCardRedundancy(pairs);
    qDeleteAll(pairs);
    QPointer<FirmwareVersionInfo> version(controller.getListFirmwareVersionInfo().first());
    QPointer<DeviceModelData> device(
        controller.getSendCardModelData()->getMapModelSendCardPort().first()->getListModelSendCardUnit().first());
    QPointer<ScreenUnitModelData> screen(controller.getScreenModeData()->getListScreenUnitModelData().first());
    // Makes sure that there is something to forget, since the checks after the call would also
    // pass on an empty controller.
    QVERIFY(version && device && screen);
    QVERIFY(!controller.getHotBackupModelData()->getListModelSendCardRedundancy().isEmpty());

    controller.forgetReadData();

    QVERIFY(controller.getScreenModeData()->getListScreenUnitModelData().isEmpty());
    QVERIFY(controller.getSendCardModelData()->getMapModelSendCardPort().isEmpty());
    QVERIFY(controller.getListFirmwareVersionInfo().isEmpty());
    QVERIFY(controller.getHotBackupModelData()->getListModelSendCardRedundancy().isEmpty());
    // Compared with a newly constructed record, not with a fixed number; fillAll had set the count
    // to 12.
    QCOMPARE(controller.getErrorRateModelData()->getSecondErrorCount(), ErrorRateModelData().getSecondErrorCount());
    const MonitorRefreshResultMode *progress = controller.getRefreshResult();
    // fillAll had put COM1, 3 and 9 into these three fields.
    QCOMPARE(progress->strComName(), QString());
    QCOMPARE(progress->netIndex(), 0);
    QCOMPARE(progress->connectIndex(), 0);
    QVERIFY(version.isNull());
    QVERIFY(device.isNull());
    QVERIFY(screen.isNull());
    // The user's configuration is not the cards'.
    QCOMPARE(controller.getMonitorConfigData()->getRefreshCycle(), 30000);
    // The two screen configurations and the one input below were set by fillConfig, not built from
    // the cards, so they have to remain.
    QCOMPARE(controller.getMonitorConfigData()->getLsScreenConfigData().size(), 2);
    QCOMPARE(controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig().size(), 1);
}

// The monitored inputs built from a project's cards go with them: the next
// project's list is built from its own cards. A list the user chose stays.
void TestMonitorController::forgottenInputsComeFromTheNextCards()
{
    auto hdmi = std::make_unique<DeviceCapability>();
    // One HDMI input, so each device gives exactly one entry, with signal index 0.
    hdmi->m_videoSourceMap[VideoSource_HDMI] = ST_DeviceUnit{QStringLiteral("HDMI"), 1, 0, 0};
    MonitorStoreController::DeviceCapabilityMap capabilities;
    capabilities.insert(ST_DeviceTypeKey{4.0, 4355}, hdmi.get());
    // Plays the opening of a project: replaces the send cards with one port holding the given
    // number of devices, then reports the device status, which builds the inputs.
    const auto cardsOn = [](MonitorStoreController &controller, const QString &com, int devices) {
        QList<DeviceModelData *> list;
        for (int d = 0; d < devices; ++d) {
            list << new DeviceModelData;
            list.last()->setModelID(4355);
            list.last()->setDeviceId(d);
            list.last()->setStrCommPortName(com);
        }
        auto *port = new SendCardPortModelData;
        port->setListModelSendCardUnit(list);
        QMap<QString, SendCardPortModelData *> map{{com, port}};
        controller.getSendCardModelData()->setMapModelSendCardPort(map, true);
        controller.slot_receiveMPNotifyData(true, CmdDeviceStatus);
    };
    const auto inputs = [](MonitorStoreController &controller) {
        QStringList seen;
        for (const SignalSourceTypeConfig *input :
             controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig())
            seen << QStringLiteral("%1/%2/%3").arg(input->getStrCommPortName()).arg(input->getDeviceID()).arg(input->getSignalIndex());
        return seen;
    };

    MonitorStoreController controller;
    controller.setDeviceCapabilitySource([&capabilities] { return capabilities; });
    cardsOn(controller, QStringLiteral("127.0.0.2:5200"), 2);
    QCOMPARE(inputs(controller), (QStringList{"127.0.0.2:5200/0/0", "127.0.0.2:5200/1/0"}));
    // The built entries have to go here, because a list that is not empty is left alone at the
    // next status reply and would still name the old port.
    controller.forgetReadData();
    QCOMPARE(inputs(controller), QStringList());
    cardsOn(controller, QStringLiteral("127.0.0.3:5200"), 1);
    QCOMPARE(inputs(controller), QStringList{"127.0.0.3:5200/0/0"});

    // The user chose another input: the choice stays over a close.
    QList<SignalSourceTypeConfig *> chosen{new SignalSourceTypeConfig};
    chosen.first()->setStrCommPortName(QStringLiteral("127.0.0.3:5200"));
    chosen.first()->setDeviceID(0);
    chosen.first()->setDevModelID(4355);
    // The cards give only signal index 0, so index 1 tells the user's choice from a built entry.
    chosen.first()->setSignalIndex(1);
    SignalSourceConfig *sources = controller.getMonitorConfigData()->getSignalSourceConfig();
    // The old entries are noted before they are replaced and deleted only when the configuration
    // no longer lists them.
    const QList<SignalSourceTypeConfig *> before = sources->getListSourceTypeConfig();
    sources->setListSourceTypeConfig(chosen, false);
    qDeleteAll(before);
    // The same call that emptied the built list above has to leave this one as it is.
    controller.forgetReadData();
    QCOMPARE(inputs(controller), QStringList{"127.0.0.3:5200/0/1"});
}

// Supplies a main function with a core application and no GUI, which gives the queued call in
// refreshRequest its event loop. The moc output is included after it because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestMonitorController)
#include "tst_monitorcontroller.moc"
