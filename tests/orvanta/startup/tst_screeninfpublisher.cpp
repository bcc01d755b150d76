/*
 * Runs a ScreenInfPublisher against a fake device link and simulated cards, and checks which
 * screens it publishes and when it announces them. A typical test stores screens on the cards,
 * sets the connected devices on the link and calls connectAll; the publisher then reads the cards,
 * merges the parts of a screen that lie on several devices, and emits signal_DataChanged. Other
 * tests hand it a map of screens directly, which is announced without a read. Each test gets a new
 * proxy, link and publisher, while the capability data is set up once for all of them.
 */
#include "cabinetinfo.h"
#include "startup/screeninfpublisher.h"
#include "startuptestsupport.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace StartupTest;

namespace {
const QString ComA = QStringLiteral("COM3");
const QString ComB = QStringLiteral("COM4");
}

class tst_ScreenInfPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstConnectReadsMergesAndAnnounces();
    void unchangedOrReorderedAnnouncesAtOnce_data();
    void unchangedOrReorderedAnnouncesAtOnce();
    void reConnectReadsAgainWithSponsor();
    void allDevicesGoneEmptiesAtOnce();
    void requestsDuringReadAreRefused();
    void failedDeviceIsMissingAndReported();
    void screensOutliveThePublishersList();
    void givenMapIsAnnouncedLikeARead();
    void givenMapReplacesOnlyItsDevicesScreens();
    void screensWithoutUuidKeepTheirIds_data();
    void screensWithoutUuidKeepTheirIds();
    void keptDevicesScreensStayWhereTheyWere_data();
    void keptDevicesScreensStayWhereTheyWere();
    void madeScreensGoWithTheirLastHolder();

private:
    // Three devices on COM3 store screen U (one cabinet each); device 0 also
    // stores screen V.
    void storeThreeDeviceScreen();
    bool waitAnnouncement(QSignalSpy &spy, int count = 1);

    QTemporaryDir m_caps;
    // These three are made in init() and deleted in cleanup(), so no cards, rules or announced
    // screens pass from one test to the next.
    FakeLinkProxy *m_proxy = nullptr;
    FakeDeviceLink *m_link = nullptr;
    ScreenInfPublisher *m_publisher = nullptr;
    // Ids of screens U and V as stored on the cards; new ones are made whenever screens are
    // stored.
    QString m_u;
    QString m_v;
};

void tst_ScreenInfPublisher::initTestCase()
{
    // The files have to exist before createInstance is given their folder.
    QVERIFY(writeCapabilities(m_caps.path()));
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
}

void tst_ScreenInfPublisher::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    // The cards exist on both ports from the start, but a test sees just the devices it also puts
    // on the link with setCascade or addCascade.
    addCards(m_proxy, ComA, 3);
    addCards(m_proxy, ComB, 1);
    m_link = new FakeDeviceLink;
    m_link->proxy = m_proxy;
    // Set before the publisher is made, so that the publisher meets the fake link from its
    // constructor on.
    DeviceLink::setInstance(m_link);
    m_publisher = new ScreenInfPublisher;
}

void tst_ScreenInfPublisher::cleanup()
{
    // Taken down in the reverse order: the publisher goes while its link still exists, the
    // instance is cleared before the link it points to is deleted, and the proxy goes last because
    // the link holds a pointer to it.
    delete m_publisher;
    DeviceLink::setInstance(nullptr);
    delete m_link;
    m_proxy->stop();
    delete m_proxy;
}

void tst_ScreenInfPublisher::storeThreeDeviceScreen()
{
    m_u = QUuid::createUuid().toString();
    m_v = QUuid::createUuid().toString();
    SoftSpaceScreenMap map;
    for (int i = 0; i < 3; ++i) {
        // The three parts of U stand side by side at x 0, 128 and 256. Only the part on device 0
        // has the name "Hall", so the name of the merged screen has to be found among its parts.
        auto *screens = new QList<ScreenDataInSoftSpace *>{
            storedScreen(m_u, {storedCabinet(0, 0, i * 128, 0, i == 0 ? QStringLiteral("Hall") : QString())})};
        // V is on port 1 of device 0, apart from U on port 0.
        if (i == 0)
            screens->append(storedScreen(m_v, {storedCabinet(1, 0, 0, 0)}));
        map.insert(new DeviceBaseInfo(Model, ComA, qint8(i), true, 4, 3, 1), screens);
    }
    QVERIFY(storeScreens(m_proxy, map));
}

bool tst_ScreenInfPublisher::waitAnnouncement(QSignalSpy &spy, int count)
{
    // Runs the event loop while waiting, which the read needs in order to go on. More
    // announcements than asked for also pass, so a test that expects exactly one checks the spy's
    // size afterwards.
    return QTest::qWaitFor([&] { return spy.size() >= count; }, 5000);
}

void tst_ScreenInfPublisher::firstConnectReadsMergesAndAnnounces()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    // Both spies are attached before connectAll, because signal_readScreenData is emitted within
    // that call.
    QSignalSpy reads(m_publisher, &ScreenInfPublisher::signal_readScreenData);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    // Cleared first, so that the check below proves that connecting sets it.
    CommonFunctionFlags::isFirstLoad = false;
    m_link->connectAll();
    QVERIFY(m_publisher->isReading());
    QCOMPARE(reads.size(), 1);
    QVERIFY(CommonFunctionFlags::isFirstLoad);
    QVERIFY(waitAnnouncement(changed));
    QCOMPARE(changed.size(), 1);
    // Argument 1 is the sponsor of a reconnection, null here as nobody asked for one. Argument 3
    // is true here and when all devices vanish, and false when the same devices come back.
    const QList<QVariant> args = changed.first();
    QCOMPARE(args.at(1).value<void *>(), nullptr);
    QCOMPARE(args.at(2).toBool(), true);
    QCOMPARE(args.at(3).toBool(), true);
    QCOMPARE(m_publisher->getDeviceList()->size(), 3);
    // U stored on three devices is one screen with the cabinets of all three.
    QList<ScreenDataInEditZone *> screens = *m_publisher->getScreenData();
    QCOMPARE(screens.size(), 2);
    // The order of the two screens is not relied on; U is found by its id.
    ScreenDataInEditZone *u = screens.at(0)->uuid == QUuid(m_u) ? screens.at(0) : screens.at(1);
    QCOMPARE(u->uuid, QUuid(m_u));
    QCOMPARE(u->cabinets.size(), 3);
    // Three cabinets could still come from one device, so their device ids are collected as well.
    QSet<int> devices;
    for (const CabinetInfo *c : u->cabinets)
        devices << c->getDeviceInfo()->getDeviceID();
    QCOMPARE(devices, (QSet<int>{0, 1, 2}));
    QVERIFY(m_publisher->lastReadFailures().isEmpty());
    QVERIFY(!m_publisher->isReading());
}

void tst_ScreenInfPublisher::unchangedOrReorderedAnnouncesAtOnce_data()
{
    QTest::addColumn<bool>("reorder");
    QTest::newRow("same order") << false;
    QTest::newRow("reordered") << true;
}

void tst_ScreenInfPublisher::unchangedOrReorderedAnnouncesAtOnce()
{
    QFETCH(bool, reorder);
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    m_link->addCascade(ComB, Model, 1);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    const int screens = m_publisher->getScreenData()->size();
    QCOMPARE(screens, 2);
    // The baseline for the second connect: a single further request to the cards would show that
    // they were read again.
    const int requests = m_proxy->requestCount();

    // The same four devices in another order must count as unchanged.
    if (reorder)
        std::reverse(m_link->devices.begin(), m_link->devices.end());
    changed.clear();
    m_link->connectAll();
    // At once, without a read.
    QCOMPARE(changed.size(), 1);
    // Still announced, although nothing was read, so that listeners hear of every connect; no
    // sponsor is given.
    QCOMPARE(changed.first().at(1).value<void *>(), nullptr);
    QCOMPARE(changed.first().at(2).toBool(), true);
    QCOMPARE(changed.first().at(3).toBool(), false);
    QVERIFY(!m_publisher->isReading());
    QCOMPARE(m_proxy->requestCount(), requests);
    QCOMPARE(m_publisher->getScreenData()->size(), screens);
}

void tst_ScreenInfPublisher::reConnectReadsAgainWithSponsor()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    changed.clear();
    const int requests = m_proxy->requestCount();

    // Only its address matters: it is a token that must come back unchanged in the announcement.
    int sponsor = 0;
    m_publisher->reConnect(&sponsor);
    m_publisher->reConnect(this); // pending: ignored
    QCOMPARE(m_link->reconnects, 1);
    QVERIFY(m_publisher->isReconnecting());
    // The fake link merely counts the reconnect request, so the test plays the devices coming
    // back.
    m_link->connectAll();
    // The devices are the same as before, yet a read starts: an asked-for reconnection does not
    // take the shortcut of an unchanged connect.
    QVERIFY(m_publisher->isReading());
    QVERIFY(waitAnnouncement(changed));
    QCOMPARE(changed.first().at(1).value<void *>(), static_cast<void *>(&sponsor));
    QCOMPARE(changed.first().at(3).toBool(), false);
    QVERIFY(m_proxy->requestCount() > requests);
    QCOMPARE(m_publisher->getScreenData()->size(), 2);
}

void tst_ScreenInfPublisher::allDevicesGoneEmptiesAtOnce()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    changed.clear();

    m_link->devices.clear();
    // With no device left there is nothing to read, so the announcement comes within this call and
    // both lists are already empty.
    m_link->connectAll();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(3).toBool(), true);
    QVERIFY(m_publisher->getDeviceList()->isEmpty());
    QVERIFY(m_publisher->getScreenData()->isEmpty());
}

void tst_ScreenInfPublisher::requestsDuringReadAreRefused()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    // Every request is held back, which keeps the read unfinished for as long as the test needs.
    m_proxy->holdWhen(FakeLinkProxy::any());
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    QSignalSpy reads(m_publisher, &ScreenInfPublisher::signal_readScreenData);
    m_link->connectAll();
    QVERIFY(m_publisher->isReading());

    // A reconnection would be lost in the read: refused, so the refresh
    // button still works afterwards.
    m_publisher->reConnect(this);
    QCOMPARE(m_link->reconnects, 0);
    QVERIFY(!m_publisher->isReconnecting());
    // No second signal_readScreenData: a refresh is refused during a read just as a reconnection
    // is.
    m_publisher->refreshData(this);
    QCOMPARE(reads.size(), 1);
    m_link->connectAll(); // ignored while reading
    QCOMPARE(reads.size(), 1);

    // Clearing the rules lets later requests through, but those already held stay held until
    // releaseHeld. With the rule still in place the next request of the read would be caught
    // again.
    m_proxy->clearRules();
    QTRY_VERIFY_WITH_TIMEOUT(m_proxy->heldCount() > 0, 5000);
    m_proxy->releaseHeld();
    QVERIFY(waitAnnouncement(changed));
    QCOMPARE(changed.size(), 1);
    // The refusal left no pending state behind: the same call now reaches the link.
    m_publisher->reConnect(this);
    QCOMPARE(m_link->reconnects, 1);
}

void tst_ScreenInfPublisher::failedDeviceIsMissingAndReported()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    m_link->addCascade(ComB, Model, 1);
    // The one card on COM4 times out, while the three on COM3 answer normally.
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(ComB, 0)), CommResults::timeout,
                      PackageResults::timeOut);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    // One failed device does not spoil the read: U and V, both on COM3, are published, and the
    // failure is reported by its port.
    QCOMPARE(m_publisher->getScreenData()->size(), 2);
    QCOMPARE(m_publisher->lastReadFailures(), QStringList{ComB});
}

void tst_ScreenInfPublisher::screensOutliveThePublishersList()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    // The shared pointers keep the screens and their cabinets alive after the publisher has
    // dropped its own list.
    const QList<QSharedPointer<ScreenDataInEditZone>> held = m_publisher->sharedScreenData();
    QCOMPARE(held.size(), 2);
    m_publisher->DeleteScreenDataList();
    QVERIFY(m_publisher->getScreenData()->isEmpty());
    // A listener that kept them still reads them.
    int cabinets = 0;
    for (const auto &screen : held)
        cabinets += screen->cabinets.size();
    // Three cabinets of U and one of V.
    QCOMPARE(cabinets, 4);
}

void tst_ScreenInfPublisher::givenMapIsAnnouncedLikeARead()
{
    DeviceBaseInfo device(Model, ComA, 0, true, 4, 1, 1);
    const QString u = QUuid::createUuid().toString();
    QList<ScreenDataInSoftSpace *> screens{storedScreen(u, {storedCabinet(0, 0, 0, 0), storedCabinet(0, 1, 128, 0)})};
    SoftSpaceScreenMap map{{&device, &screens}};
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    // No link or card takes part here: the announcement comes within the call, so there is nothing
    // to wait for.
    m_publisher->updateDeviceScreenInfo(map);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_publisher->getScreenData()->size(), 1);
    QCOMPARE(m_publisher->getScreenData()->first()->cabinets.size(), 2);
    // The map stays the caller's.
    QCOMPARE(screens.size(), 1);
    // The publisher took copies, so the caller still has to free its own screens.
    qDeleteAll(screens);
}

void tst_ScreenInfPublisher::givenMapReplacesOnlyItsDevicesScreens()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    QCOMPARE(m_publisher->getScreenData()->size(), 2);

    // A send wrote screen W to device 2 only: U keeps devices 0 and 1, V stays.
    const auto summary = [this] {
        // Gives one text per screen, the id followed by the device of each cabinet, such as
        // "{id}:0,1". The order of screens and of cabinets is part of the comparison.
        QStringList screens;
        for (const ScreenDataInEditZone *screen : qAsConst(*m_publisher->getScreenData())) {
            QStringList devices;
            for (const CabinetInfo *cabinet : screen->cabinets)
                devices << QString::number(cabinet->getDeviceInfo()->getDeviceID());
            screens << screen->uuid.toString() + QLatin1Char(':') + devices.join(QLatin1Char(','));
        }
        return screens;
    };
    const QString w = QUuid::createUuid().toString();
    DeviceBaseInfo device(Model, ComA, 2, true, 4, 3, 1);
    QList<ScreenDataInSoftSpace *> screens{storedScreen(w, {storedCabinet(0, 1, 0, 0)})};
    SoftSpaceScreenMap map{{&device, &screens}};
    // Device 2 now has W alone, so its part of U is dropped, and the new screen is listed after
    // the kept ones.
    m_publisher->updateDeviceScreenInfo(map);
    qDeleteAll(screens);
    QCOMPARE(summary(), (QStringList{m_u + QStringLiteral(":0,1"), m_v + QStringLiteral(":0"), w + QStringLiteral(":2")}));

    // Written again, device 2 holds only what it was given last.
    const QString x = QUuid::createUuid().toString();
    // The list still holds the pointers just deleted, so it is filled anew before the map is used
    // again.
    screens = {storedScreen(x, {storedCabinet(0, 0, 0, 0)})};
    map = {{&device, &screens}};
    m_publisher->updateDeviceScreenInfo(map);
    qDeleteAll(screens);
    // W is gone with its last device, while U and V are untouched by the second write too.
    QCOMPARE(summary(), (QStringList{m_u + QStringLiteral(":0,1"), m_v + QStringLiteral(":0"), x + QStringLiteral(":2")}));
}

// A card's screen id that reads as no uuid still tells its screen from
// another's: two such ids are two screens, one id on two cards is one.
void tst_ScreenInfPublisher::screensWithoutUuidKeepTheirIds_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("listed");
    QTest::newRow("two ids") << QStringLiteral("hall") << QStringLiteral("stage") << 2;
    QTest::newRow("one id on both") << QStringLiteral("hall") << QStringLiteral("hall") << 1;
}

void tst_ScreenInfPublisher::screensWithoutUuidKeepTheirIds()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, listed);
    DeviceBaseInfo a(Model, ComA, 0, true, 4, 2, 1);
    DeviceBaseInfo b(Model, ComA, 1, true, 4, 2, 1);
    // The parts do not overlap, at x 0 and x 128, so only the ids decide between one screen and
    // two.
    QList<ScreenDataInSoftSpace *> onA{storedScreen(first, {storedCabinet(0, 0, 0, 0)})};
    QList<ScreenDataInSoftSpace *> onB{storedScreen(second, {storedCabinet(0, 0, 128, 0)})};
    SoftSpaceScreenMap map{{&a, &onA}, {&b, &onB}};
    m_publisher->updateDeviceScreenInfo(map);
    qDeleteAll(onA);
    qDeleteAll(onB);
    QCOMPARE(m_publisher->getScreenData()->size(), listed);
    int cabinets = 0;
    for (const ScreenDataInEditZone *screen : qAsConst(*m_publisher->getScreenData())) {
        // Both ids read as a null uuid, so comparing uuids alone would merge "hall" and "stage"
        // into one screen.
        QVERIFY(screen->uuid.isNull());
        cabinets += screen->cabinets.size();
    }
    // One screen with two cabinets or two screens with one: in both rows no cabinet may get lost.
    QCOMPARE(cabinets, 2);
}

void tst_ScreenInfPublisher::keptDevicesScreensStayWhereTheyWere_data()
{
    QTest::addColumn<int>("written");
    QTest::newRow("the first device written") << 0;
    QTest::newRow("a middle device written") << 1;
    QTest::newRow("the last device written") << 2;
}

// A send that writes one device leaves the other devices' parts of a shared
// screen as the read gave them: at their stored places beyond their
// screen's origin, in device order, the screen's origin that of its first
// device.
void tst_ScreenInfPublisher::keptDevicesScreensStayWhereTheyWere()
{
    QFETCH(int, written);
    m_u = QUuid::createUuid().toString();
    // The origins differ in both directions, so a part placed by another device's origin lands
    // visibly wrong.
    const QPoint origins[3] = {QPoint(40, 30), QPoint(7, 300), QPoint(1000, 2)};
    // With `only` at -1 the map holds all three devices, otherwise just that one. Each device gets
    // two cabinets, one above the other at y 64 and 128, and `shift` moves them to the right.
    const auto storedMap = [&](int only, int shift) {
        SoftSpaceScreenMap map;
        for (int i = 0; i < 3; ++i) {
            if (only >= 0 && i != only)
                continue;
            ScreenDataInSoftSpace *u = storedScreen(m_u, {storedCabinet(0, 0, i * 128 + shift, 64),
                                                          storedCabinet(0, 1, i * 128 + shift, 128)});
            u->m_scrX = origins[i].x();
            u->m_scrY = origins[i].y();
            map.insert(new DeviceBaseInfo(Model, ComA, qint8(i), true, 4, 3, 1),
                       new QList<ScreenDataInSoftSpace *>{u});
        }
        return map;
    };
    SoftSpaceScreenMap all = storedMap(-1, 0);
    QVERIFY(storeScreens(m_proxy, all));
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));

    // Device `written` is sent its part moved 16 pixels to the right.
    SoftSpaceScreenMap sent = storedMap(written, 16);
    m_publisher->updateDeviceScreenInfo(sent);
    // This map was built with new, keys and lists included, and is freed once the publisher has
    // taken what it needs.
    ScreenDataConvertor::deleteObject(&sent);

    QCOMPARE(m_publisher->getScreenData()->size(), 1);
    const ScreenDataInEditZone *u = m_publisher->getScreenData()->first();
    QCOMPARE(u->uuid, QUuid(m_u));
    QCOMPARE(u->cabinets.size(), 6);
    // Two cabinets per device, in device order even when a middle device was written last. For i =
    // 3 with device 1 written: device 1, cabinet 1, x = 7 + 128 + 16 = 151 and y = 300 + 64 * 2 =
    // 428.
    for (int i = 0; i < 6; ++i) {
        const CabinetInfo *c = u->cabinets.at(i);
        const int device = i / 2;
        const int shift = device == written ? 16 : 0;
        QCOMPARE(int(c->getDeviceInfo()->getDeviceID()), device);
        QCOMPARE(int(c->getUnConnectID()), i % 2);
        QCOMPARE(c->getPosX(), double(origins[device].x() + device * 128 + shift));
        QCOMPARE(c->getPosY(), double(origins[device].y() + 64 * (1 + i % 2)));
    }
    // The merged screen has a single origin, that of device 0, also when device 0 is the one
    // written.
    QCOMPARE(u->devicePoints.size(), 1);
    QCOMPARE(u->devicePoints.first(), origins[0]);
}

// Held, the screens are made again at every change; once the last holder
// lets go their cabinets are freed, and the start page's summary and a
// later ask come from what the cards hold, at the same places.
void tst_ScreenInfPublisher::madeScreensGoWithTheirLastHolder()
{
    storeThreeDeviceScreen();
    m_link->setCascade(ComA, Model, 3);
    QSignalSpy changed(m_publisher, &ScreenInfPublisher::signal_DataChanged);
    m_link->connectAll();
    QVERIFY(waitAnnouncement(changed));
    // One line per cabinet: screen id, device:port:cabinet, position, size and the cabinet's
    // screen name. Comparing these lines shows whether screens made at different times are the
    // same. It asks the publisher for the list anew at each call.
    const auto places = [this] {
        QStringList out;
        for (const ScreenDataInEditZone *screen : qAsConst(*m_publisher->getScreenData())) {
            for (const CabinetInfo *c : screen->cabinets) {
                out << QStringLiteral("%1 %2:%3:%4 %5,%6 %7x%8 %9")
                           .arg(screen->idText)
                           .arg(int(c->getDeviceInfo()->getDeviceID()))
                           .arg(int(c->getUnPortID()))
                           .arg(int(c->getUnConnectID()))
                           .arg(c->getPosX())
                           .arg(c->getPosY())
                           .arg(c->getWidth())
                           .arg(c->getHeight())
                           .arg(c->getScreenName());
            }
        }
        return out;
    };
    // Two holders, so that the first release can be shown to free nothing.
    m_publisher->retainScreenData();
    m_publisher->retainScreenData();
    // This pointer is used again after the update below without a new call, which is valid only
    // while the screens are retained.
    QList<ScreenDataInEditZone *> *held = m_publisher->getScreenData();
    QCOMPARE(held->size(), 2);

    // A send to device 2 moves its part of U to x 512: the held list has it
    // without being asked again.
    DeviceBaseInfo two(Model, ComA, 2, true, 4, 3, 1);
    QList<ScreenDataInSoftSpace *> onTwo{storedScreen(m_u, {storedCabinet(0, 0, 512, 0)})};
    SoftSpaceScreenMap map{{&two, &onTwo}};
    m_publisher->updateDeviceScreenInfo(map);
    qDeleteAll(onTwo);
    QCOMPARE(held->size(), 2);
    const QStringList sent = places();
    // The blank at the end stands before an empty name: the cabinet sent here has none.
    QVERIFY2(sent.contains(m_u + QStringLiteral(" 2:0:0 512,0 128x64 ")), qPrintable(sent.join(QLatin1Char('\n'))));
    // The part of U on device 2 was replaced, not added: three cabinets of U and one of V.
    QCOMPARE(sent.size(), 4);

    // A QPointer turns null when its object is destroyed, which tells when the cabinets are really
    // freed. From the second release on, `held` is not read any more.
    QPointer<CabinetInfo> made(held->first()->cabinets.first());
    m_publisher->releaseScreenData();
    QVERIFY(!made.isNull());
    m_publisher->releaseScreenData();
    QVERIFY(made.isNull());

    // Keyed by id, as the order of the summary is not relied on. It is asked for while no made
    // screens exist.
    QMap<QString, ScreenInfPublisher::ListedScreen> listed;
    for (const ScreenInfPublisher::ListedScreen &screen : m_publisher->listedScreens())
        listed.insert(screen.idText, screen);
    QCOMPARE(listed.size(), 2);
    // U: devices 0 and 1 at x 0 and 128, device 2 at 512, each 128 x 64.
    QCOMPARE(listed.value(m_u).name, QStringLiteral("Hall"));
    // The size spans from the leftmost to the rightmost edge, with the gap between x 256 and 512
    // counted: 640 x 64.
    QCOMPARE(listed.value(m_u).size, QSize(512 + 128, 64));
    QCOMPARE(listed.value(m_u).cabinets, 3);
    QCOMPARE(listed.value(m_v).name, QString());
    QCOMPARE(listed.value(m_v).size, QSize(128, 64));
    QCOMPARE(listed.value(m_v).cabinets, 1);
    // Asking again after the last release makes the screens anew, with the position sent to device
    // 2 still in them.
    QCOMPARE(places(), sent);
}

QTEST_MAIN(tst_ScreenInfPublisher)
#include "tst_screeninfpublisher.moc"
