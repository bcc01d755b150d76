/*
 * Runs SoftwareSpaceController against a simulated link and checks what one read leaves in the
 * monitor model. Each test gets a fresh proxy and model from init(); storeScreen() and
 * storeRelations() then fill the simulated card memory through the real writers, setTable() and
 * setSendCards() say which devices exist, and readDeviceInfo() starts the run. Its end is seen
 * through signal_completedReadData, whose first argument is the success flag. The storing helpers
 * must run before the read, and they empty the proxy's request log so that later address checks
 * see the collector's traffic alone.
 */
#include "collectorfixtures.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicerecords.h"
#include "hwdevicebkdataaccessor.h"
#include "hwscreendataaccessor.h"
#include "isoftspaceoperbase.h"
#include "softwarespacecontroller.h"

#include <QtTest>

using namespace CollectorFixtures;

namespace {

const QString ComA = QStringLiteral("COM1");
const QString ComB = QStringLiteral("COM2");
// Has to be the same number in the capability XML, the equipment table and the send cards: a link
// whose table entry carries another model, such as 0x2000, gets no screen read.
constexpr int NewLayoutModel = 4355;
// Lower bound of the addresses the tests treat as screen data. The upper bound, exclusive, is
// 0x05065000, where the range checked for relation reads begins; that leaves 0x65000 = 413696
// bytes for screens.
constexpr quint32 SoftSpaceBase = 0x05000000;
const QString Guid = QStringLiteral("{6f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b}");

} // namespace

class TestSoftwareSpaceCollector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyTableCompletesBeforeReturning();
    void readsScreensAndRelations();
    void oneFailingDeviceKeepsTheScreens_data();
    void oneFailingDeviceKeepsTheScreens();

private:
    void storeScreen();
    void storeRelations();
    void setTable(const QList<std::tuple<QString, int, int>> &rows);

    // Holds the capability file for the whole run; QTemporaryDir deletes the directory when the
    // test object is destroyed.
    QTemporaryDir m_caps;
    // Created by init() and deleted by cleanup(), so stored memory, logged requests and failure
    // rules do not carry over into the next test.
    FakeLinkProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
};

void TestSoftwareSpaceCollector::initTestCase()
{
    QFile f(m_caps.filePath(QStringLiteral("a.xml")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<DeviceCapability>\n  <Version>1.0</Version>\n  <Name>m</Name>\n  <ModelID>"
            + QByteArray::number(NewLayoutModel) + "</ModelID>\n  <DeviceType>0</DeviceType>\n</DeviceCapability>\n");
    // Closing flushes the buffered text to disk; without it createInstance() could read an empty
    // or cut-off file.
    f.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
}

void TestSoftwareSpaceCollector::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    for (const QString &com : {ComA, ComB}) {
        for (quint8 card : {quint8(0), quint8(1), quint8(255)})
            m_proxy->memory().addCard(SimulatedCardMemory::sender(com, card));
    }
    m_model = new MonitorStoreController;
}

void TestSoftwareSpaceCollector::cleanup()
{
    // Collectors and writers are locals of the tests and helpers, so they are gone by now and no
    // longer use either object.
    delete m_model;
    delete m_proxy;
}

// Replaces the proxy's equipment table. A row is link name, model number and device count, for
// example COM1, 4355, 2 for a link with two cards; the link name is the key, so it should appear
// once.
void TestSoftwareSpaceCollector::setTable(const QList<std::tuple<QString, int, int>> &rows)
{
    IOrvServerBaseProxy::EquipmentMap table;
    for (const auto &row : rows) {
        auto *info = new EquipmentInfo;
        info->setModuleID(quint16(std::get<1>(row)));
        info->setEquipTypeCount(std::get<2>(row));
        table.insert(std::get<0>(row), info);
    }
    m_proxy->setEquipmentTable(table);
}

void TestSoftwareSpaceCollector::storeScreen()
{
    // One screen at (100, 50) stored on both cards of link A.
    DeviceBaseInfo card0(NewLayoutModel, ComA, 0, true, 4);
    DeviceBaseInfo card1(NewLayoutModel, ComA, 1, true, 4);
    // Shared by both copies so that the reader can join them: one screen with two cabinets is
    // expected back, not two screens.
    const QString uuid = QUuid::createUuid().toString();
    auto stored = [&uuid](int device, int x) {
        auto *cabinet = new CabinetInDevice;
        cabinet->m_devId = uint(device);
        cabinet->m_netPort = 1;
        cabinet->m_connectId = 0;
        // Offset from the screen's origin. The reader is expected to give 100 + 64 = 164 for card
        // 0 and 100 + 128 = 228 for card 1; the y offset is not set here and the expected y is the
        // screen's own 50.
        cabinet->m_xPos = quint16(x);
        cabinet->m_width = 64;
        cabinet->m_height = 64;
        cabinet->m_screenName = QStringLiteral("Hall");
        auto *screen = new ScreenDataInSoftSpace;
        screen->setUuidText(uuid);
        screen->m_scrType = ScreenDataInSoftSpace::Complex;
        screen->m_scrX = 100;
        screen->m_scrY = 50;
        screen->m_cabinetList = {cabinet};
        return screen;
    };
    SoftSpaceScreenMap toWrite{{&card0, new QList<ScreenDataInSoftSpace *>{stored(0, 64)}},
                               {&card1, new QList<ScreenDataInSoftSpace *>{stored(1, 128)}}};
    {
        // The result arrives by signal, so it is waited for with the event loop running. The
        // enclosing block ends the writer's life before the lists it received by pointer are
        // deleted.
        HWScreenDataAccessor writer(m_proxy, &toWrite);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QTRY_COMPARE(spy.size(), 1);
    }
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(toWrite)) {
        for (ScreenDataInSoftSpace *screen : qAsConst(*list)) {
            screen->deleteAll();
            delete screen;
        }
        delete list;
    }
    m_proxy->clearRequests();
}

void TestSoftwareSpaceCollector::storeRelations()
{
    auto *relation = new BackInfo;
    relation->guid = Guid;
    relation->mstComName = ComB;
    relation->mstDevice = 0;
    relation->mstPort = 2;
    relation->slvComName = ComB;
    relation->slvDevice = 1;
    relation->slvPort = -1;
    // The copy keeps devices and ports; a new guid and both link names set to COM1 make it a
    // separate relation that must not turn up under COM2.
    auto *own = new BackInfo(*relation);
    own->guid = QUuid::createUuid().toString();
    own->mstComName = own->slvComName = ComA;
    QList<BackInfo *> list{relation};
    QList<BackInfo *> listA{own};
    HWDeviceBkDataAccessor::RelationMap relations{{ComA, &listA}, {ComB, &list}};
    HWDeviceBkDataAccessor::DeviceMap devices{{ComA, new DeviceBaseInfo(NewLayoutModel, ComA, 0, true, 4)},
                                              {ComB, new DeviceBaseInfo(NewLayoutModel, ComB, 0, true, 4)}};
    {
        HWDeviceBkDataAccessor writer(m_proxy, devices, &relations);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeDeviceBkToSoftwareSpace();
        QTRY_COMPARE(spy.size(), 1);
        // The second signal argument is the outcome. Checking it here reports a failed write where
        // it happens, not later as a missing relation.
        QCOMPARE(spy.first().at(1).toBool(), true);
    }
    qDeleteAll(list);
    qDeleteAll(listA);
    m_proxy->clearRequests();
}

void TestSoftwareSpaceCollector::emptyTableCompletesBeforeReturning()
{
    // Held beforehand so that the empty list at the end proves the read cleared it. The equipment
    // table is left unset, which is the empty case under test.
    addScreen(m_model, QStringLiteral("old"), {{ComA, 0, 0, 0}});
    SoftwareSpaceController collector(m_proxy, FactorySoftwareSpace);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySoftwareSpace);
    // A plain QCOMPARE, not QTRY_COMPARE: the signal has to be emitted while readDeviceInfo() is
    // still running, with no event loop in between.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(done.at(0).at(1).value<en_dev_Factory_Type>(), FactorySoftwareSpace);
    QVERIFY(m_model->getScreenModeData()->getListScreenUnitModelData().isEmpty());
    QCOMPARE(m_proxy->requestCount(), 0);
}

void TestSoftwareSpaceCollector::readsScreensAndRelations()
{
    storeScreen();
    storeRelations();
    // Link B's model matches no device of the model: its screens are not read.
    setTable({{ComA, NewLayoutModel, 2}, {ComB, 0x2000, 1}});
    setSendCards(m_model, {{ComA, {{NewLayoutModel, 4}, {NewLayoutModel, 4}}}});

    SoftwareSpaceController collector(m_proxy, FactorySoftwareSpace);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySoftwareSpace);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);

    const QList<ScreenUnitModelData *> screens = m_model->getScreenModeData()->getListScreenUnitModelData();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.at(0)->getStrScreenName(), QStringLiteral("Hall"));
    QVERIFY(screens.at(0)->getCheckValue() != 0);
    const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
    QCOMPARE(cabinets.size(), 2);
    // Looked up with 0, 1, 0, the device, net port and connection that storeScreen() gave the
    // cabinet of card 0.
    CabinetInScreenModelData *first = cabinetAt(*m_model, 0, 1, 0);
    QVERIFY(first);
    QCOMPARE(first->getXPos(), 164.0);
    QCOMPARE(first->getYPos(), 50.0);
    QCOMPARE(first->getStrComName(), ComA);
    QCOMPARE(first->getDeviceModelId(), NewLayoutModel);
    QCOMPARE(cabinetAt(*m_model, 1, 1, 0)->getXPos(), 228.0);

    for (const FakeRequest &r : m_proxy->requests()) {
        // Only screen addresses are barred for COM2. Its relation lies from 0x05065000 on and
        // still has to be read for the checks below.
        if (r.comName == ComB)
            QVERIFY2(r.address < SoftSpaceBase || r.address >= 0x05065000, "link B's screens were read");
    }
    // Link B's relation lands in a new port record that holds only it.
    const QMap<QString, SendCardPortModelData *> ports = m_model->getSendCardModelData()->getMapModelSendCardPort();
    QVERIFY(ports.contains(ComB));
    QVERIFY(ports.value(ComB)->getListModelSendCardUnit().isEmpty());
    const QList<BackInfoModelData *> relations = ports.value(ComB)->getListModelSendCardRedundancy();
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.at(0)->getMstComName(), ComB);
    QCOMPARE(relations.at(0)->getMstPort(), 2);
    QCOMPARE(relations.at(0)->getSlvDevice(), 1);
    QCOMPARE(relations.at(0)->getSlvPort(), -1);
    QCOMPARE(ports.value(ComA)->getListModelSendCardUnit().size(), 2);
    QCOMPARE(ports.value(ComA)->getListModelSendCardRedundancy().size(), 1);
}

void TestSoftwareSpaceCollector::oneFailingDeviceKeepsTheScreens_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::newRow("screens held stay") << true << QStringLiteral("old") << 0;
    // A real-time refresh starts from none: the readable card's screen is
    // taken, not hidden by the card that failed (a card never sent to).
    QTest::newRow("none held: the others' screens") << false << QStringLiteral("Hall") << 164;
}

// Card 1 times out while card 0 stays readable. With a screen held, the model keeps it unchanged
// at x 0; with none, card 0's copy is taken alone, which gives one cabinet at 100 + 64 = 164.
void TestSoftwareSpaceCollector::oneFailingDeviceKeepsTheScreens()
{
    QFETCH(bool, held);
    QFETCH(QString, name);
    QFETCH(int, x);
    storeScreen();
    setTable({{ComA, NewLayoutModel, 2}});
    setSendCards(m_model, {{ComA, {{NewLayoutModel, 4}, {NewLayoutModel, 4}}}});
    if (held)
        addScreen(m_model, QStringLiteral("old"), {{ComA, 0, 0, 0}});
    // Set after storeScreen() because the condition does not look at r.write: installed earlier,
    // it would match the writes to card 1 as well.
    m_proxy->failWhen(
        [](const FakeRequest &r) { return r.destination == 1 && r.address >= SoftSpaceBase && r.address < 0x05065000; },
        CommResults::timeout, PackageResults::timeOut);

    SoftwareSpaceController collector(m_proxy, FactorySoftwareSpace);
    collector.modelController = m_model;
    QSignalSpy done(&collector, &HWDataControllerBase::signal_completedReadData);
    collector.readDeviceInfo(FactorySoftwareSpace);
    QTRY_COMPARE(done.count(), 1);
    // Reported, not hidden as success; the relations phase still ran.
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(collector.lastRunPartial());
    const QList<ScreenUnitModelData *> screens = m_model->getScreenModeData()->getListScreenUnitModelData();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.at(0)->getStrScreenName(), name);
    const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
    QCOMPARE(cabinets.size(), 1);
    QCOMPARE(int(cabinets.at(0)->getXPos()), x);
    // Writes are left out, so only a read at or beyond the end of the screen range counts.
    bool backupRead = false;
    for (const FakeRequest &r : m_proxy->requests())
        backupRead = backupRead || (!r.write && r.address >= 0x05065000);
    QVERIFY(backupRead);
}

// The tests wait on signals but open no windows, so an application object without GUI is enough.
QTEST_GUILESS_MAIN(TestSoftwareSpaceCollector)
#include "tst_softwarespacecollector.moc"
