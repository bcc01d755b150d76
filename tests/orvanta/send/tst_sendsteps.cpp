/*
 * Runs two senders against the fake link: HWAccessorSender, a shared instance that makes one
 * montage write per device, and HWScreenTPDOAccessor, which sends whole sets of lists device by
 * device. Runs with something to send continue in the event loop, so a test starts one, waits on a
 * QSignalSpy for the completion signal and then reads the recorded requests. Each test begins with
 * a new proxy and three devices with the IDs 0 to 2, each with a simulated card. The real-time
 * tests add a capability map and cabinet lists of their own.
 */
#include "send/hwaccessorsender.h"
#include "send/hwscreentpdoaccessor.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "capabilityproperty.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "fakelinkproxy.h"
#include "screendatasender.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The montage sender's writes, tags and report, and the real-time accessor's
// run over several devices, against the in-process fake link.
namespace {

constexpr quint32 Montage = 0x020000D4;
constexpr int Model = 0x6101;
const QString Port = QStringLiteral("A1");

// One row on port 0, at x 0, 128, 256 and so on. The caller owns the list and its records; the
// tests free both through CommonFunction::deleteCabinetMap(). A different count makes a changed
// screen.
QList<CabinetInfo *> *wiredCabinets(DeviceBaseInfo *device, int count)
{
    auto *list = new QList<CabinetInfo *>;
    for (int i = 0; i < count; ++i) {
        auto *c = new CabinetInfo;
        c->setDeviceinfo(device);
        c->setUnPortID(0);
        c->setUnConnectID(quint16(i));
        c->setPositionX(i * 128);
        c->setPositionY(0);
        c->setWidth(128);
        c->setHeight(128);
        list->append(c);
    }
    return list;
}

} // namespace

class TestSendSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void montageTags_data();
    void montageTags();
    void montageReportsOnlyTheLastWrite_data();
    void montageReportsOnlyTheLastWrite();
    void montageKeepsItsFirstProxy();
    void realTimeRunStopsAtAFailingDevice();
    void realTimeEmptyRunCompletesAtOnce();
    void realTimeRunThatGoesFirstHearsNothing();

private:
    std::unique_ptr<FakeLinkProxy> m_proxy;
    QList<DeviceBaseInfo *> m_devices;
};

void TestSendSteps::initTestCase()
{
    // The completion signal of the real-time accessor carries a void * as its first argument,
    // which the signal spies have to store.
    qRegisterMetaType<void *>("void*");
}

void TestSendSteps::cleanupTestCase()
{
    ChangeCabinetManager::deleteInstace();
}

void TestSendSteps::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    for (int d = 0; d < 3; ++d) {
        m_devices << new DeviceBaseInfo(Model, Port, qint8(d), true, 4);
        m_proxy->memory().addCard(SimulatedCardMemory::sender(Port, quint8(d)));
    }
}

void TestSendSteps::cleanup()
{
    // The shared sender keeps the proxy it was first given. It has to go before that proxy does,
    // and the next test can then create one with its own proxy.
    HWAccessorSender::deleteInstance();
    m_proxy->stop();
    m_proxy.reset();
    qDeleteAll(m_devices);
    m_devices.clear();
}

void TestSendSteps::montageTags_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("tags");
    const QString mid = QStringLiteral("screenMontageCtrl"), last = QStringLiteral("screenMontageCtrlComplete");
    // An empty list causes neither a write nor a report.
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("one") << 1 << QStringList{last};
    QTest::newRow("three") << 3 << QStringList{mid, mid, last};
}

void TestSendSteps::montageTags()
{
    QFETCH(int, count);
    QFETCH(QStringList, tags);
    HWAccessorSender *sender = HWAccessorSender::getInstance(m_proxy.get());
    QSignalSpy done(sender, &HWAccessorSender::signal_completedScreenMontageCtrl);
    sender->screenMontageCtrlForAllDevInf(m_devices.mid(0, count));
    // wait() sees signals that arrive after it is called, so the report has to come from the event
    // loop. With no devices it would sit out the five seconds and fail.
    if (count > 0)
        QVERIFY(done.wait(5000));
    QCOMPARE(done.size(), count > 0 ? 1 : 0);

    const QList<FakeRequest> requests = m_proxy->requests();
    QCOMPARE(requests.size(), count);
    QStringList seen;
    for (int i = 0; i < requests.size(); ++i) {
        const FakeRequest &r = requests.at(i);
        seen << r.tag;
        // In list order; synchronous display off, 128 x 128.
        QCOMPARE(int(r.destination), i);
        QCOMPARE(r.address, Montage);
        QVERIFY(r.write);
        QCOMPARE(r.data, QByteArray::fromHex("0080008000"));
        QCOMPARE(r.timeout, 3000);
        // Looks at the card's memory as well: the write has to arrive there, not just be recorded
        // as a request.
        QCOMPARE(m_proxy->memory().bytes(r.key(), Montage, 5), QByteArray::fromHex("0080008000"));
    }
    QCOMPARE(seen, tags);
}

void TestSendSteps::montageReportsOnlyTheLastWrite_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("result");
    // The failure of an earlier write does not show in the report.
    QTest::newRow("first fails") << 0 << true;
    QTest::newRow("last fails") << 2 << false;
}

void TestSendSteps::montageReportsOnlyTheLastWrite()
{
    QFETCH(int, failing);
    QFETCH(bool, result);
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, quint8(failing))),
                      CommResults::timeout);
    HWAccessorSender *sender = HWAccessorSender::getInstance(m_proxy.get());
    QSignalSpy done(sender, &HWAccessorSender::signal_completedScreenMontageCtrl);
    sender->screenMontageCtrlForAllDevInf(m_devices);
    QVERIFY(done.wait(5000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toBool(), result);
    // All three devices are written to in both rows, so a failed first write does not end the run.
    QCOMPARE(m_proxy->requestCount(), 3);
}

void TestSendSteps::montageKeepsItsFirstProxy()
{
    FakeLinkProxy other;
    HWAccessorSender *first = HWAccessorSender::getInstance(m_proxy.get());
    // The argument counts when the instance is created; later calls return the same object
    // whatever proxy they pass.
    QCOMPARE(HWAccessorSender::getInstance(&other), first);
    QSignalSpy done(first, &HWAccessorSender::signal_completedScreenMontageCtrl);
    first->screenMontageCtrlForAllDevInf({m_devices.first()});
    QVERIFY(done.wait(5000));
    QCOMPARE(m_proxy->requestCount(), 1);
    QCOMPARE(other.requestCount(), 0);
}

// Three real-time devices, sent in the map's key order; the second of them
// fails its first list: the run ends with false and the third gets nothing.
void TestSendSteps::realTimeRunStopsAtAFailingDevice()
{
    DeviceCapability cap;
    cap.ModelID = quint16(Model);
    cap.m_sendProperty->RealTime = true;
    // Looked up by model ID. The map points to the local capability, which is declared before the
    // accessor and so outlives it.
    QMap<int, DeviceCapability *> caps{{Model, &cap}};

    HWScreenTPDOAccessor::CabinetMap cabinets;
    HWScreenTPDOAccessor::OffsetMap offsets;
    for (DeviceBaseInfo *device : qAsConst(m_devices)) {
        cabinets.insert(device, wiredCabinets(device, 2));
        offsets.insert(device, QPoint(40, 30));
    }
    // The keys are pointers, so the map sorts by address and not by device ID. The order is
    // therefore read from the map rather than taken to be 0, 1, 2.
    QList<int> order;
    for (const DeviceBaseInfo *device : cabinets.keys())
        order << device->getDeviceID();
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, quint8(order.at(1)))),
                      CommResults::timeout);

    HWScreenTPDOAccessor accessor(m_proxy.get(), caps);
    QSignalSpy done(&accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete);
    // The accessor works with these very maps, as the getters at the end show, so they have to
    // live until the run is over.
    accessor.startSendScreenData(&cabinets, &offsets);
    QVERIFY(done.wait(10000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<void *>(), static_cast<void *>(&accessor));
    QVERIFY(!done.first().at(1).toBool());
    // Gives a possible second report the chance to arrive before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(done.size(), 1);

    QSet<int> cards;
    QString firstTag;
    for (const FakeRequest &r : m_proxy->requests()) {
        cards.insert(r.destination);
        if (r.destination == order.at(0) && firstTag.isEmpty())
            firstTag = r.tag;
    }
    // The device at position 2 is missing, and the one at position 0 is there although the run
    // failed later.
    QCOMPARE(cards, (QSet<int>{order.at(0), order.at(1)}));
    // The rotation mask goes out before every other list.
    QCOMPARE(firstTag, ScreenDataSender::TagRotateCmdMask);
    QCOMPARE(accessor.getSendCabinet(), &cabinets);
    QCOMPARE(accessor.getDviOffset(), &offsets);
    CommonFunction::deleteCabinetMap(cabinets);
}

void TestSendSteps::realTimeEmptyRunCompletesAtOnce()
{
    HWScreenTPDOAccessor accessor(m_proxy.get(), {});
    QSignalSpy done(&accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete);
    HWScreenTPDOAccessor::CabinetMap cabinets;
    HWScreenTPDOAccessor::OffsetMap offsets;
    // The signal is sent inside this call, so the spy has to exist before it and no wait follows.
    accessor.startSendScreenData(&cabinets, &offsets);
    QCOMPARE(done.size(), 1);
    QVERIFY(done.first().at(1).toBool());
    QCOMPARE(m_proxy->requestCount(), 0);
}

// The run is dropped while a card has not answered (the window closed): the
// sender under way finishes its own lists and goes on to no other device.
void TestSendSteps::realTimeRunThatGoesFirstHearsNothing()
{
    DeviceCapability cap;
    cap.ModelID = quint16(Model);
    cap.m_sendProperty->RealTime = true;
    const QMap<int, DeviceCapability *> caps{{Model, &cap}};
    const auto requestsTo = [this](int card) {
        int n = 0;
        // Counts everything since init(), over all runs of the test, so later checks compare with
        // an earlier count.
        for (const FakeRequest &r : m_proxy->requests())
            n += r.destination == card ? 1 : 0;
        return n;
    };
    // Nothing sent before: each device gets its whole lists.
    ChangeCabinetManager::deleteInstace();
    // What one device's lists take, from a whole run on the third device.
    const auto runOnThird = [&](int count) {
        // The third device takes no part in the dropped run, so its requests can be told apart
        // from those of the other two.
        HWScreenTPDOAccessor::CabinetMap cabinets{{m_devices.at(2), wiredCabinets(m_devices.at(2), count)}};
        HWScreenTPDOAccessor::OffsetMap offsets{{m_devices.at(2), QPoint(40, 30)}};
        HWScreenTPDOAccessor run(m_proxy.get(), caps);
        QSignalSpy done(&run, &HWScreenTPDOAccessor::signal_sendScreenDataComplete);
        run.startSendScreenData(&cabinets, &offsets);
        // A run that ends inside the start call has already sent its signal, and wait() alone
        // would miss it.
        const bool ended = !done.isEmpty() || done.wait(10000);
        CommonFunction::deleteCabinetMap(cabinets);
        return ended && done.size() == 1 && done.first().at(1).toBool();
    };
    QVERIFY(runOnThird(2));
    const int perDevice = requestsTo(2);
    // With a single request per device, the held one would be all there is, and nothing could show
    // that the sender carries on after its release.
    QVERIFY(perDevice > 1);

    HWScreenTPDOAccessor::CabinetMap cabinets;
    HWScreenTPDOAccessor::OffsetMap offsets;
    for (DeviceBaseInfo *device : m_devices.mid(0, 2)) {
        cabinets.insert(device, wiredCabinets(device, 2));
        offsets.insert(device, QPoint(40, 30));
    }
    // First and second in the map's order, which is the order of sending.
    const int first = cabinets.firstKey()->getDeviceID(), second = cabinets.lastKey()->getDeviceID();
    // Holds one request; those after it are answered as usual.
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    // On the heap, so that it can be deleted in the middle of the run.
    auto *accessor = new HWScreenTPDOAccessor(m_proxy.get(), caps);
    QSignalSpy done(accessor, &HWScreenTPDOAccessor::signal_sendScreenDataComplete);
    accessor->startSendScreenData(&cabinets, &offsets);
    // The accessor may be deleted once its first request is known to be waiting.
    QTRY_COMPARE(m_proxy->heldCount(), 1);
    delete accessor;
    m_proxy->releaseHeld(-1);
    // The first device has two cabinets like the measured run, so the full number of requests
    // shows that its lists were finished without the accessor.
    QTRY_COMPARE(requestsTo(first), perDevice);
    // A run started now (a changed screen, so that it sends) ends after the
    // dropped sender's last answer came.
    const int before = requestsTo(2);
    // Three cabinets, because the third device already received a screen with two.
    QVERIFY(runOnThird(3));
    QVERIFY(requestsTo(2) > before);
    // The spy outlives the accessor it watched, and its empty record shows that no report came
    // before or after the deletion.
    QCOMPARE(done.size(), 0);
    QCOMPARE(requestsTo(second), 0);
    CommonFunction::deleteCabinetMap(cabinets);
}

QTEST_MAIN(TestSendSteps)
#include "tst_sendsteps.moc"
