/*
 * Drives the device adapter from the outside, as the user interface does, and watches the signals
 * it sends back. A fake proxy supplies the controller table and logs requests, so a test can
 * provoke a missing controller, a failed read or a lost registration. Most tests follow one path:
 * connectAll() makes the adapter learn the devices, selectDevice() fills the model and makes one
 * device current, and the full read this starts has to end before further settings are counted.
 * Settings run on the adapter's own thread, so their results are waited for, while refusals are
 * checked against an empty queue. The signal logs are members, filled by connections made in
 * init() and emptied in cleanup().
 */
#include "devicedataadapterfortovel.h"
#include "devicetreeadapter.h"
#include "toveldefs.h"
#include "tovelrig.h"

#include "hardwareinteractbase.h"

#include "property/propertypages.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include "testwait.h"

#include <QtTest>

using namespace Tovel;
using namespace TovelTest;

namespace {
const QString kPort = QStringLiteral("P");
}

class TestDeviceAdapter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void deviceListFromTheControllerTable();
    void undescribedControllerIsToldOnce();
    void modelMapIsBuiltOnce();
    void capabilitiesByPolicy();
    void clearingTheModel();
    void selectionByPortAndIndex();
    void refusedSettings();
    void refusedSettingKeepsTheDeviceValue_data();
    void refusedSettingKeepsTheDeviceValue();
    void refusedCurrentDeviceOperationIsTold_data();
    void refusedCurrentDeviceOperationIsTold();
    void edidWriteReadBackKind_data();
    void edidWriteReadBackKind();
    void failedFullReadSignals_data();
    void failedFullReadSignals();
    void writeWithoutReadBackOnlyReports();
    void twoSettingsInOneTurnBothRun();
    void droppedRegistrationReportsOnThisThread();
    void treeForgetsOnlyTheSetItNames();

private:
    void connectAll();
    DeviceSendCardParas *selectDevice(int index);

    FakeLinkProxy *m_proxy = nullptr;
    DeviceDataAdapterForTovel *m_adapter = nullptr;
    // The test owns the descriptions in this map; cleanup() deletes them after the parameter sets
    // that point to them.
    CapabilityMap m_map;
    // Filled by the adapter through initAdapterModel(), or by hand in one test. Either way the
    // sets belong to the test and are deleted in cleanup().
    DeviceModelMap m_model;
    QList<ST_OperationRes> m_results;
    // Settings that ran to their end on the setting thread. A refused setting leaves no entry
    // here, which is how the refusal tests tell the two apart.
    QList<ST_AdapterSetting> m_ended;
    // Each announcement of the current device in order. A null entry means that the adapter
    // announced that there is none, so null entries count in comparisons.
    QList<DeviceSendCardParas *> m_announced;
    QList<DeviceSendCardParas *> m_failed;
};

// Builds a fresh adapter for each test. The table and the three cards are in place before the
// adapter is started on the proxy, and the description is in the map before the adapter gets it.
// The logging connections come last, so they hold nothing from the set-up.
void TestDeviceAdapter::init()
{
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.02));
    DEVICE_ISONLINE = true;
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    setTable(*m_proxy, kPort, 4359, 3);
    // One simulated card for each device the table row promises; the indexes 0 to 2 have to match
    // the count of 3 above.
    for (int i = 0; i < 3; ++i)
        m_proxy->memory().addCard(SimulatedCardMemory::sender(kPort, quint8(i)));
    DeviceCapability *c = makeCapability(this, 4359, 4.0, 4, false);
    m_map.insert(ST_DeviceCabiltyKey::of(c), c);
    m_adapter = DeviceDataAdapterForTovel::getInstance();
    m_adapter->initServerOn(m_proxy);
    m_adapter->initAdapterCapability(m_map);
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    connect(m_adapter->settingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [this](const ST_AdapterSetting &s, bool) { m_ended.append(s); });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas *set) { m_announced.append(set); });
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheivedFailed, this,
            [this](DeviceSendCardParas *set) { m_failed.append(set); });
}

// Takes things down in order of use: the adapter first, because it works on the proxy and the
// sets, then the proxy, then the sets, and the descriptions last. It runs after a failed test too,
// so the global switches are restored here and not at the end of the tests.
void TestDeviceAdapter::cleanup()
{
    DeviceDataAdapterForTovel::deleteInstance();
    // No event loop runs between tests, so objects left to deleteLater() would otherwise live on
    // past the proxy.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_proxy;
    for (auto &port : m_model)
        qDeleteAll(port);
    m_model.clear();
    // The descriptions also have this test object as parent. Deleting one takes it off its
    // parent's list, so it is not deleted a second time.
    qDeleteAll(m_map);
    m_map.clear();
    // The logs hold plain pointers to sets that have just been deleted, so they must not reach the
    // next test.
    m_results.clear();
    m_ended.clear();
    m_announced.clear();
    m_failed.clear();
    DEVICE_ISONLINE = true;
    HardwareInteractBase::setTimeScale(1.0);
}

// Plays the proxy's report that its controllers are connected and waits for the device list that
// follows. It expects exactly three devices, so it has to run before a test changes the table set
// in init().
void TestDeviceAdapter::connectAll()
{
    QList<DeviceBaseInfo> update;
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this,
            [&](const QList<DeviceBaseInfo> &list) { update = list; });
    emit m_proxy->CompleteConnectAllController(m_proxy, nullptr);
    WAIT_COMPARE(update.size(), 3);
}

// Makes a device current the way a user does, ticked and selected. Call connectAll() first and
// keep the index within 0 to 2: without a controller the model stays empty, value() gives null and
// the next line would use it. While online this also starts a full read, which later adds one
// entry to m_ended; tests that count settings wait for that entry first.
DeviceSendCardParas *TestDeviceAdapter::selectDevice(int index)
{
    m_adapter->initAdapterModel(m_model);
    DeviceSendCardParas *set = m_model.value(kPort).value(index);
    // The tick has to be set before the selection, because settings on a current device that is
    // not ticked are refused.
    set->m_bSelected = true;
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    return set;
}

void TestDeviceAdapter::deviceListFromTheControllerTable()
{
    // The list starts with one dummy entry to show that an empty controller table leaves the
    // caller's list as it was, not cleared.
    QList<DeviceBaseInfo> before{DeviceBaseInfo()};
    m_proxy->setEquipmentTable({});
    m_adapter->GetSendDeviceList(before);
    QCOMPARE(before.size(), 1);

    auto *first = new EquipmentInfo;
    first->setModuleID(4359);
    first->setEquipTypeCount(3);
    auto *unknown = new EquipmentInfo;
    unknown->setModuleID(0x1234);
    unknown->setEquipTypeCount(2);
    auto *second = new EquipmentInfo;
    second->setModuleID(4359);
    second->setEquipTypeCount(1);
    m_proxy->setEquipmentTable({{"B", second}, {"A", first}, {"C", unknown}});
    QList<DeviceBaseInfo> list;
    m_adapter->GetSendDeviceList(list);
    // Port A gives three devices and port B one. The two on port C are left out, as model 0x1234
    // has no description. The rows were inserted with B first, yet the list comes out in port
    // order.
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0).getCommPortName(), QStringLiteral("A"));
    // The index counts within the port: the third entry is device 2 on port A, and B would start
    // at 0 again.
    QCOMPARE(int(list.at(2).getDeviceID()), 2);
    QCOMPARE(list.at(3).getCommPortName(), QStringLiteral("B"));
    for (const DeviceBaseInfo &d : list) {
        QCOMPARE(d.getDevModelID(), 4359);
        // The port count comes from the description made in init(), which has four network ports;
        // the table rows do not carry it.
        QCOMPARE(int(d.getPortCount()), 4);
    }
}

// A controller left out of the list for want of a description is asked for
// its program version once, and the adapter names model and version.
void TestDeviceAdapter::undescribedControllerIsToldOnce()
{
    QList<QPair<int, QString>> told;
    connect(m_adapter, &IDeviceDataAdapter::sig_undescribedController, this,
            [&told](int model, const QString &version) { told.append({model, version}); });
    // Counts the reads of the program version register on one port, taken from the proxy's log.
    // The log is not cleared in this test, so the count covers both readings of the list.
    const auto versionReads = [this](const QString &port) {
        int n = 0;
        for (const FakeRequest &r : m_proxy->requests())
            n += (!r.write && r.address == 0x00000004 && r.comName == port) ? 1 : 0;
        return n;
    };
    for (const QString &port : {QStringLiteral("C"), QStringLiteral("D")}) {
        m_proxy->memory().addCard(SimulatedCardMemory::sender(port, 0));
        // The version is stored low byte first and told as high byte, dot, low byte, both in
        // decimal: 0x0512 gives 5 and 0x12, which is 18, so "5.18".
        m_proxy->memory().setBytes(SimulatedCardMemory::sender(port, 0), 0x00000004, le16(0x0512));
    }
    auto *described = new EquipmentInfo;
    described->setModuleID(4359);
    described->setEquipTypeCount(1);
    auto *unknown = new EquipmentInfo;
    unknown->setModuleID(0x1234);
    unknown->setEquipTypeCount(2);
    m_proxy->setEquipmentTable({{"A", described}, {"C", unknown}});
    QList<DeviceBaseInfo> list;
    m_adapter->GetSendDeviceList(list);
    QCOMPARE(list.size(), 1);
    WAIT_COMPARE(told.size(), 1);
    QCOMPARE(told.first(), qMakePair(0x1234, QStringLiteral("5.18")));

    // Reading the list again while the controller stays asks it nothing
    // more; a newly connected one is asked (and answered after it).
    auto *another = new EquipmentInfo;
    another->setModuleID(0x1235);
    another->setEquipTypeCount(1);
    // New rows are copied from the old ones before setEquipmentTable() replaces the table, so the
    // old pointers are not handed over twice.
    auto *same = new EquipmentInfo(*unknown);
    auto *first = new EquipmentInfo(*described);
    m_proxy->setEquipmentTable({{"A", first}, {"C", same}, {"D", another}});
    m_adapter->GetSendDeviceList(list);
    QCOMPARE(list.size(), 1);
    WAIT_COMPARE(told.size(), 2);
    QCOMPARE(told.last(), qMakePair(0x1235, QStringLiteral("5.18")));
    // Port D answered last, so by now a second question to port C would be in the log as well.
    QCOMPARE(versionReads(QStringLiteral("C")), 1);
    QCOMPARE(versionReads(QStringLiteral("D")), 1);
}

void TestDeviceAdapter::modelMapIsBuiltOnce()
{
    // No controller yet: the model stays empty.
    m_adapter->initAdapterModel(m_model);
    QVERIFY(m_model.isEmpty());
    connectAll();
    m_adapter->initAdapterModel(m_model);
    QCOMPARE(m_model.value(kPort).size(), 3);
    DeviceSendCardParas *set = m_model.value(kPort).value(1);
    QVERIFY(set && !set->m_bOffline);
    // The set points to the very description in the map, not to a copy. Tests that change the
    // description through m_map therefore change what the device sees.
    QCOMPARE(set->m_pCapability, m_map.first());
    // A map the tree already filled gets nothing added.
    m_adapter->initAdapterModel(m_model);
    QCOMPARE(m_model.value(kPort).size(), 3);
    // The same pointer is expected, not just the same count: replacing the set would leave pages
    // and the selection with a stale one.
    QCOMPARE(m_model.value(kPort).value(1), set);
}

// With two descriptions of one model the two ways of asking differ. The model map takes the higher
// version, 2.0, while GetDeviceInfo() answers with version 1.0. Code that needs the same
// description in both places cannot mix them.
void TestDeviceAdapter::capabilitiesByPolicy()
{
    DeviceCapability *v1 = makeCapability(this, 77, 1.0, 4, false);
    DeviceCapability *v2 = makeCapability(this, 77, 2.0, 4, false);
    CapabilityMap map = m_map;
    map.insert(ST_DeviceCabiltyKey::of(v1), v1);
    map.insert(ST_DeviceCabiltyKey::of(v2), v2);
    m_adapter->initAdapterCapability(map);
    setTable(*m_proxy, kPort, 77, 1);
    connect(m_adapter, &IDeviceDataAdapter::sig_completeConnectAllControllerUpdate, this, [] {});
    emit m_proxy->CompleteConnectAllController(m_proxy, nullptr);
    m_adapter->initAdapterModel(m_model);
    QCOMPARE(m_model.value(kPort).value(0)->m_pCapability, v2);
    Tovel::DeviceBase address;
    address.comName = kPort;
    address.senderIndex = 0;
    QCOMPARE(m_adapter->GetDeviceInfo(address), v1);
    map.remove(ST_DeviceCabiltyKey::of(v1));
    map.remove(ST_DeviceCabiltyKey::of(v2));
    m_map = map;
}

// Clearing keeps the current device while the given map still contains its set, and drops it once
// the set is gone. The kept device is announced again; a dropped one is announced as null.
void TestDeviceAdapter::clearingTheModel()
{
    connectAll();
    DeviceSendCardParas *set = selectDevice(0);
    m_announced.clear();
    // The key of the current device is there but its set is null, which has to count as gone.
    DeviceModelMap nulls{{kPort, {{0, nullptr}}}};
    m_adapter->clearAdapterModel(nulls);
    QCOMPARE(m_announced, QList<DeviceSendCardParas *>{nullptr});
    QVERIFY(!m_adapter->currentDeviceParas());

    // The adapter last saw the map of nulls, so it gets the real one again before the device can
    // be selected from it.
    m_adapter->initAdapterModel(m_model);
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    m_announced.clear();
    m_adapter->clearAdapterModel(m_model);
    QCOMPARE(m_announced.last(), set);
    // Removed from a copy only: m_model keeps the set, so cleanup() can still delete it.
    DeviceModelMap without = m_model;
    without[kPort].remove(0);
    m_adapter->clearAdapterModel(without);
    QCOMPARE(m_announced.last(), nullptr);
    QVERIFY(!m_adapter->currentDeviceParas());
    // The address that requests go to is emptied together with the current device, so nothing
    // later is sent to the old port.
    QCOMPARE(m_adapter->GetSendSenderDevice().comName, QString());
}

// Runs offline, so the selection is announced at once with the set and no wait for a read is
// needed.
void TestDeviceAdapter::selectionByPortAndIndex()
{
    DEVICE_ISONLINE = false;
    // Two traps for the lookup: the port is written "p" here but "P" in the map, and index 200
    // does not fit a signed char and turns into 200 - 256 = -56.
    auto *set = new DeviceSendCardParas(DeviceBaseInfo(4359, "p", static_cast<signed char>(200), true, 4), false);
    // The key has to be the wrapped value -56, the same number the device information carries.
    m_model[kPort].insert(-56, set);
    m_adapter->initAdapterModel(m_model);
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    QList<DeviceBaseInfo> ticked{set->m_deviceInfo};
    m_adapter->GetSendDeviceParasList(ticked, selection);
    QCOMPARE(m_adapter->currentDeviceParas(), set);
    QCOMPARE(m_announced, QList<DeviceSendCardParas *>{set});

    // A selection without a set takes the current device away silently: no announcement, not even
    // a null one.
    DeviceSendCardAssociateBase none;
    m_announced.clear();
    m_adapter->GetSendDeviceParasList(ticked, none);
    QVERIFY(m_announced.isEmpty());
    QVERIFY(!m_adapter->currentDeviceParas());
}

void TestDeviceAdapter::refusedSettings()
{
    connectAll();
    DeviceSendCardParas *set = selectDevice(0);
    WAIT_COMPARE(m_ended.size(), 1);
    // Not ticked: refused, whichever device the setting names.
    set->m_bSelected = false;
    // The setting names device 1 while the current one is device 0. The tick of the current device
    // decides, so the named device does not save it.
    QVERIFY(!m_adapter->addDataAdapter(m_model.value(kPort).value(1)->m_deviceInfo, TagApply_Save, RollBack_None, 0));
    set->m_bSelected = true;
    m_proxy->setEquipmentTable({});
    QVERIFY(!m_adapter->addDataAdapter(set->m_deviceInfo, TagApply_Save, RollBack_None, 0));
    QCOMPARE(m_adapter->settingThread()->queuedCount(), 0);
    // setCommunication() is not asked for a result here; the empty queue is the evidence that it
    // was refused too.
    m_adapter->setCommunication(set->m_deviceInfo, set->m_pCommuParas);
    QCOMPARE(m_adapter->settingThread()->queuedCount(), 0);
}

void TestDeviceAdapter::refusedSettingKeepsTheDeviceValue_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("setting");
    // Four settings, each under three reasons for a refusal, give twelve rows. Two of them change
    // the parameter group directly and two go through a page.
    for (const char *setting : {"audio switch", "volume", "colour", "rename"}) {
        const QString name = QString::fromLatin1(setting);
        QTest::addRow("%s, no current device", setting) << int(IDeviceDataAdapter::Refusal::NoCurrentDevice) << name;
        QTest::addRow("%s, no controller", setting) << int(IDeviceDataAdapter::Refusal::NoController) << name;
        QTest::addRow("%s, current not ticked", setting) << int(IDeviceDataAdapter::Refusal::CurrentNotTicked) << name;
    }
}

// A page's change that cannot be sent is told with its reason, the group
// keeps the device's value (also a group the page changed whole before it
// sent it) and the current device is shown again, the page with that value.
void TestDeviceAdapter::refusedSettingKeepsTheDeviceValue()
{
    QFETCH(int, why);
    QFETCH(QString, setting);
    const auto reason = IDeviceDataAdapter::Refusal(why);
    connectAll();
    DeviceSendCardParas *set = nullptr;
    // The model is filled but nothing is selected, so the set exists without being current. The
    // other reasons select first and wait for the full read, so that its results are not counted
    // as the refusal's.
    if (reason == IDeviceDataAdapter::Refusal::NoCurrentDevice) {
        m_adapter->initAdapterModel(m_model);
        set = m_model.value(kPort).value(0);
    } else {
        set = selectDevice(0);
        WAIT_COMPARE(m_ended.size(), 1);
    }
    if (!set->m_pCapability)
        set->m_pCapability = m_map.first();
    // Contrast and renaming are switched on before the pages are given the device, as those two
    // rows work through the pages' own controls.
    set->m_pCapability->m_color->Contrast = true;
    set->m_pCapability->IsSupportNameSetting = true;
    set->m_pColorParas->Contrast = 50;
    set->m_pPropertyParas->setDeviceName(QStringLiteral("Brellin"));
    // The condition for the refusal is created only now, after the selection; set earlier, it
    // would have stopped the device from becoming current properly.
    if (reason == IDeviceDataAdapter::Refusal::CurrentNotTicked)
        set->m_bSelected = false;
    if (reason == IDeviceDataAdapter::Refusal::NoController)
        m_proxy->setEquipmentTable({});
    // Selecting and reading have already reported and announced. Clearing here leaves just what
    // the refusal itself sends.
    m_results.clear();
    m_announced.clear();
    DeviceSendCardAssociateBase selection;
    selection.m_pDeviceSendCardParas = set;
    BrowsePropertyColortWidget colourPage;
    BrowsePropertyPriviewWidget propertyPage;
    colourPage.updateWidgetUI();
    colourPage.slotCurrentDeviceChange(&selection);
    propertyPage.updateWidgetUI();
    propertyPage.slotCurrentDeviceChange(&selection);
    // As the main window: the announced device is shown on the pages.
    connect(m_adapter, &IDeviceDataAdapter::sigGetSendDeviceParasListAcheived, &colourPage,
            [&](DeviceSendCardParas *shown) {
                // The page is given a new selection around the announced set. The connection has
                // the local page as its context, so it ends with this test and does not outlast
                // what it captures.
                DeviceSendCardAssociateBase again;
                again.m_pDeviceSendCardParas = shown;
                colourPage.slotCurrentDeviceChange(&again);
                propertyPage.slotCurrentDeviceChange(&again);
            });
    // Both starting values are read from the set, not assumed, so the switch is toggled and the
    // volume moved whatever the defaults are.
    const bool before = set->m_pAudioParas->getAudioOpen();
    const int volumeBefore = set->m_pAudioParas->getVolume();
    enum_TagApply tag = TagApply_AudioOpen;
    if (setting == QLatin1String("volume")) {
        set->m_pAudioParas->setVolume(volumeBefore + 5);
        tag = TagApply_Volume;
    } else if (setting == QLatin1String("colour")) {
        // 64 differs from the device's 50, so an edit that survived the refusal would be seen both
        // in the group and on the page.
        colourPage.contrastRow().spin->setValue(64);
        colourPage.slot_applayBtnClicked();
        tag = TagApply_Color;
    } else if (setting == QLatin1String("rename")) {
        propertyPage.nameEdit()->setText(QStringLiteral("Nova"));
        propertyPage.show();
        QTest::mouseClick(propertyPage.changeButton(), Qt::LeftButton);
        tag = TagApply_Rename;
    } else {
        set->m_pAudioParas->setAudioOpen(!before);
    }
    // Checked before any wait: the groups must have the device's values back by the time the
    // change returns, while the report may come later.
    QCOMPARE(set->m_pAudioParas->getAudioOpen(), before);
    QCOMPARE(set->m_pAudioParas->getVolume(), volumeBefore);
    QCOMPARE(set->m_pColorParas->getContrast(), 50);
    QCOMPARE(set->m_pPropertyParas->getDeviceName(), QStringLiteral("Brellin"));
    QCOMPARE(m_adapter->settingThread()->queuedCount(), 0);
    WAIT_COMPARE(m_results.size(), 1);
    QCOMPARE(m_results.first().m_eTag, tag);
    QVERIFY(!m_results.first().m_bSuccess);
    QVERIFY(!m_results.first().m_bRunning);
    QCOMPARE(m_results.first().m_strMessage, IDeviceDataAdapter::refusalText(reason));
    // Without a current device there is nothing to show again, so no announcement is expected in
    // that case.
    const QList<DeviceSendCardParas *> shown =
        reason == IDeviceDataAdapter::Refusal::NoCurrentDevice ? QList<DeviceSendCardParas *>() : QList<DeviceSendCardParas *>{set};
    QCOMPARE(m_announced, shown);
    if (!shown.isEmpty()) {
        QCOMPARE(colourPage.contrastRow().spin->value(), 50);
        QCOMPARE(propertyPage.nameEdit()->text(), QStringLiteral("Brellin"));
    }
}

void TestDeviceAdapter::refusedCurrentDeviceOperationIsTold_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<int>("tag");
    // Six operations under two reasons give twelve rows. These work on the current device, so a
    // missing current device is not among the reasons.
    const struct
    {
        const char *name;
        enum_TagApply tag;
    } operations[] = {{"refresh", TagApply_Refresh},
                      {"factory reset", TagApply_RestoreFactory},
                      {"save to the device", TagApply_Save},
                      {"picture swap", TagApply_WindowSwap},
                      {"one-key backup", TagApply_OneKeyBackup},
                      {"restore", TagApply_RestoreConfig}};
    for (const auto &op : operations) {
        QTest::addRow("%s, no controller", op.name) << int(IDeviceDataAdapter::Refusal::NoController) << int(op.tag);
        QTest::addRow("%s, current not ticked", op.name)
            << int(IDeviceDataAdapter::Refusal::CurrentNotTicked) << int(op.tag);
    }
}

// The tool bar's refresh, factory reset and save, the picture swap, the
// one-key backup and the restore, on a current device that cannot be
// reached: told with the reason, like every other setting.
void TestDeviceAdapter::refusedCurrentDeviceOperationIsTold()
{
    QFETCH(int, why);
    QFETCH(int, tag);
    const auto reason = IDeviceDataAdapter::Refusal(why);
    connectAll();
    DeviceSendCardParas *set = selectDevice(0);
    // The full read of the selection is itself a refresh. It has to be over before the table is
    // emptied or the tick removed, or it could be taken for the refresh under test.
    WAIT_COMPARE(m_ended.size(), 1);
    if (reason == IDeviceDataAdapter::Refusal::CurrentNotTicked)
        set->m_bSelected = false;
    else
        m_proxy->setEquipmentTable({});
    m_results.clear();
    switch (enum_TagApply(tag)) {
    case TagApply_Refresh: m_adapter->UpdateDeviceInfo(); break;
    case TagApply_RestoreFactory: m_adapter->restoreFactory(); break;
    case TagApply_Save: m_adapter->apply_save(); break;
    case TagApply_OneKeyBackup: m_adapter->setOneKeyBackup(set->m_deviceInfo, true); break;
    case TagApply_RestoreConfig: m_adapter->restoreConfig(set->m_deviceInfo, 0); break;
    // Stands for the picture swap, the one operation of the table without a case of its own.
    default: m_adapter->apply_WindowSwap(); break;
    }
    QCOMPARE(m_adapter->settingThread()->queuedCount(), 0);
    WAIT_COMPARE(m_results.size(), 1);
    QCOMPARE(int(m_results.first().m_eTag), tag);
    QVERIFY(!m_results.first().m_bSuccess);
    QCOMPARE(m_results.first().m_strMessage, IDeviceDataAdapter::refusalText(reason));
    // Still the one entry from the selection: the refused operation never ran on the setting
    // thread.
    QCOMPARE(m_ended.size(), 1);
}

void TestDeviceAdapter::edidWriteReadBackKind_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("described");
    QTest::addColumn<int>("kind");
    // Only a listed source that spans more than one port is followed by a full read; the other
    // rows read back just the EDID. A missing entry and a missing description both fall back to
    // the small read.
    QTest::newRow("spliced source") << 2 << true << int(RollBack_ReadAll);
    QTest::newRow("single port") << 1 << true << int(RollBack_EDID);
    QTest::newRow("not listed") << 0 << true << int(RollBack_EDID);
    QTest::newRow("no description") << 2 << false << int(RollBack_EDID);
}

void TestDeviceAdapter::edidWriteReadBackKind()
{
    QFETCH(int, ports);
    QFETCH(bool, described);
    QFETCH(int, kind);
    connectAll();
    DeviceSendCardParas *set = selectDevice(0);
    WAIT_COMPARE(m_ended.size(), 1);
    // The set shares this description, so the source becomes known to the device at once. Zero
    // ports means that the entry is left out altogether. The description is made anew for each
    // test, so the entry does not carry over.
    if (ports > 0)
        m_map.first()->m_videoSourceMap.insert(VideoSource_DualDVI, ST_DeviceUnit{"DualDVI", ports, 1, 1});
    if (!described)
        set->m_pCapability = nullptr;
    set->m_pInputParas->setInputParas(VideoSource_DualDVI);
    // The first entry is the full read of the selection, so the EDID write is the second and the
    // last.
    WAIT_COMPARE(m_ended.size(), 2);
    QCOMPARE(m_ended.last().m_eTagApply, TagApply_SetInputParas);
    QCOMPARE(int(m_ended.last().m_eRollBack), kind);
    QCOMPARE(m_ended.last().m_iValue, int(VideoSource_DualDVI));
}

void TestDeviceAdapter::failedFullReadSignals_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

// A failed full read names the set in the failure signal in both modes, but the announcement
// differs: online the device is withdrawn with null, offline the set is shown all the same. The
// first read runs online in both rows, and the mode is switched only for the second.
void TestDeviceAdapter::failedFullReadSignals()
{
    QFETCH(bool, online);
    connectAll();
    DeviceSendCardParas *set = selectDevice(1);
    // The full read fails: nothing in the described model's program list.
    WAIT_COMPARE(m_ended.size(), 1);
    QCOMPARE(m_ended.first().m_eTagApply, TagApply_Refresh);
    QCOMPARE(m_failed, QList<DeviceSendCardParas *>{set});
    QCOMPARE(m_announced, QList<DeviceSendCardParas *>{nullptr});

    DEVICE_ISONLINE = online;
    m_failed.clear();
    m_announced.clear();
    m_adapter->UpdateDeviceInfo();
    WAIT_COMPARE(m_ended.size(), 2);
    QCOMPARE(m_failed, QList<DeviceSendCardParas *>{set});
    // The set is still there after the first failure, so UpdateDeviceInfo() can try the same
    // device again.
    QCOMPARE(m_announced, QList<DeviceSendCardParas *>{online ? nullptr : set});
}

// A save changes nothing that would have to be read again, so it ends with reports only and the
// current device is not announced anew.
void TestDeviceAdapter::writeWithoutReadBackOnlyReports()
{
    connectAll();
    selectDevice(0);
    WAIT_COMPARE(m_ended.size(), 1);
    m_announced.clear();
    m_failed.clear();
    m_results.clear();
    m_adapter->apply_save();
    WAIT_COMPARE(m_ended.size(), 2);
    // The two lists are expected to stay empty, which cannot be waited for; this gives a late
    // signal time to arrive.
    QTest::qWait(20);
    QVERIFY(m_announced.isEmpty() && m_failed.isEmpty());
    // First the report that the save is running, then the one that it ended well.
    QCOMPARE(m_results.size(), 2);
    QVERIFY(m_results.at(0).m_bRunning);
    QCOMPARE(m_results.at(1).m_eTag, TagApply_Save);
    QVERIFY(m_results.at(1).m_bSuccess && !m_results.at(1).m_bRunning);
}

// Both settings are made without returning to the event loop in between. The second must neither
// replace the first nor overtake it.
void TestDeviceAdapter::twoSettingsInOneTurnBothRun()
{
    connectAll();
    DeviceSendCardParas *set = selectDevice(2);
    WAIT_COMPARE(m_ended.size(), 1);
    m_adapter->apply_save();
    set->m_pColorParas->setColor();
    WAIT_COMPARE(m_ended.size(), 3);
    QCOMPARE(m_ended.at(1).m_eTagApply, TagApply_Save);
    QCOMPARE(m_ended.at(2).m_eTagApply, TagApply_Color);
    // The setting carries the device's own colour group, not a copy, so the group has to live
    // until the setting has ended.
    QCOMPARE(m_ended.at(2).m_pColorParas, set->m_pColorParas);
}

void TestDeviceAdapter::droppedRegistrationReportsOnThisThread()
{
    connectAll();
    QThread *seenOn = nullptr;
    int dropped = 0;
    connect(m_adapter, &IDeviceDataAdapter::signal_NotifyCompletedApply, this,
            [&](const ST_OperationRes &r) {
                if (r.m_strMessage == QStringLiteral("服务退出"))
                    seenOn = QThread::currentThread();
            });
    connect(m_adapter, &IDeviceDataAdapter::sig_notifyRegisterErrEvent, this, [&] { ++dropped; });
    // The proxy's signal is sent from a foreign thread on purpose. wait() blocks this thread
    // meanwhile, so anything queued for it is delivered only in the wait below.
    QThread *other = QThread::create([this] { emit m_proxy->NotifyRegisterErrEvent(m_proxy, nullptr); });
    other->start();
    other->wait();
    delete other;
    WAIT_COMPARE(dropped, 1);
    QCOMPARE(seenOn, QThread::currentThread());
    int exits = 0;
    for (const ST_OperationRes &r : qAsConst(m_results))
        exits += r.m_strMessage == QStringLiteral("服务退出") ? 1 : 0;
    // One lost registration gives exactly one exit report, although the connection from init() and
    // the one above both listen.
    QCOMPARE(exits, 1);
}

// The device tree's side of the adapter, as the product wires it: a set the
// tree drops stops being current only while it still is; a device made
// current since then stays current.
void TestDeviceAdapter::treeForgetsOnlyTheSetItNames()
{
    // The tree adapter has to reach the same adapter object that init() set up, or the calls below
    // would act on another one.
    connectAll();
    DeviceTreeAdapter *tree = deviceTreeAdapter();
    QCOMPARE(tree->notifier(), static_cast<IDeviceDataAdapter *>(m_adapter));
    DeviceSendCardParas *first = selectDevice(0);
    QCOMPARE(m_adapter->currentDeviceParas(), first);
    DeviceSendCardParas *second = selectDevice(1);
    QCOMPARE(m_adapter->currentDeviceParas(), second);

    // The first set stopped being current when the second was selected, so forgetting it, or null,
    // must change nothing.
    tree->forgetCurrentDevice(first);
    QCOMPARE(m_adapter->currentDeviceParas(), second);
    tree->forgetCurrentDevice(nullptr);
    QCOMPARE(m_adapter->currentDeviceParas(), second);
    tree->forgetCurrentDevice(second);
    QVERIFY(!m_adapter->currentDeviceParas());
    // Both selections started full reads that this test does not wait for. They have to be
    // finished before cleanup() deletes the sets they work on.
    WAIT_VERIFY(!m_adapter->settingThread()->isBusy());
}

// The property pages are widgets and need a full application object, which the guiless variant
// does not create.
QTEST_MAIN(TestDeviceAdapter)
#include "tst_deviceadapter.moc"
