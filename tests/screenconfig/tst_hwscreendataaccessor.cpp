/*
 * Drives the screen data accessor through its write run, its read run, the merging of screens read
 * from several cards and the montage control, against a fake proxy with simulated cards. A write
 * run passes through three phases, software space, screen layout steps and save, and the tests
 * tell the phases apart by address and tag in the request log. A phase starts after all results of
 * the one before are in, and a failure ends the run with one report. The software space map and
 * the screen parameters are keyed by device pointers. Who frees them differs from test to test, so
 * each test says what it hands over.
 */
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "fakelinkproxy.h"
#include "hwscreendataaccessor.h"
#include "serializer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

const QString ComA = QStringLiteral("COM3");
const QString ComB = QStringLiteral("COM4");
constexpr int NewLayoutModel = 4355;
constexpr quint32 SoftSpaceBase = 0x05000000;
constexpr quint32 BackupArea = 0x05065000;
const QString SyncTag = QStringLiteral("WriteSyncControlInfo");
const QString SaveTag = QStringLiteral("writeSaveSendCardsParameters");

// The range includes its start and excludes its end: 0x05064FFF still counts as software space,
// 0x05065000 belongs to the backup area.
bool isSoftSpaceWrite(const FakeRequest &r)
{
    return r.write && r.address >= SoftSpaceBase && r.address < BackupArea;
}

// Synchronous control and the save command form one phase, so both tags count as saving.
bool isSavePhase(const FakeRequest &r)
{
    return r.tag == SyncTag || r.tag == SaveTag;
}

// The screen layout steps of a sending card; everything else phase B sends.
bool isScreenStep(const FakeRequest &r)
{
    // Layout steps are found by exclusion. Any new kind of write the accessor sends counts as a
    // layout step until it is excluded here, which would shift the order checks below.
    return r.write && !isSoftSpaceWrite(r) && !isSavePhase(r) && r.address != 0x02100000;
}

// Builds a cabinet as the software space stores it. Positions are narrowed to quint16, so x and y
// must lie within 0 to 65535. The device fields (link name, model, device id) are not set, which
// lets the tests see who fills them in.
CabinetInDevice *storedCabinet(int port, int connect, int x, int y, const QString &name = QString())
{
    auto *c = new CabinetInDevice;
    c->m_netPort = uint(port);
    c->m_connectId = uint(connect);
    c->m_xPos = quint16(x);
    c->m_yPos = quint16(y);
    c->m_width = 128;
    c->m_height = 128;
    c->m_screenName = name;
    return c;
}

// The origin x matters to the merge, which recalculates cabinet positions against it. The cabinet
// pointers go into the screen's list as they are, not as copies.
ScreenDataInSoftSpace *screen(const QString &uuid, const QList<CabinetInDevice *> &cabinets, int x = 0)
{
    auto *s = new ScreenDataInSoftSpace;
    s->setUuidText(uuid);
    s->m_scrType = ScreenDataInSoftSpace::Complex;
    s->m_scrX = x;
    s->m_cabinetList = cabinets;
    return s;
}

// The counterpart of storedCabinet for the screen parameters: the same geometry in the other
// record type, which the layout steps are built from.
CabinetInfo *cabinet(int port, int connect, int x, int y)
{
    auto *c = new CabinetInfo;
    c->setUnPortID(qint8(port));
    c->setUnConnectID(quint16(connect));
    c->setPositionX(x);
    c->setPositionY(y);
    c->setWidth(128);
    c->setHeight(128);
    return c;
}

// Takes the signal argument as the spy recorded it. It holds pointers to the failure records, so
// the records must still exist when this is called.
QList<int> kindsOf(const QVariant &records)
{
    QList<int> kinds;
    for (const DataSendRes *r : records.value<QList<DataSendRes *>>())
        kinds << r->kind;
    return kinds;
}

QStringList portsOf(const QVariant &records)
{
    QStringList ports;
    for (const DataSendRes *r : records.value<QList<DataSendRes *>>())
        ports << r->portName;
    return ports;
}

// Lists one name per cabinet, because a screen's name is stored in its cabinets and not in the
// screen record.
QStringList namesOf(const ScreenDataInSoftSpace *s)
{
    QStringList names;
    for (const CabinetInDevice *c : s->m_cabinetList)
        names << c->m_screenName;
    return names;
}

// Clears the list after deleting, so that no dangling pointers stay behind in the caller's
// variable.
void freeScreens(QList<ScreenDataInSoftSpace *> &screens)
{
    qDeleteAll(screens);
    screens.clear();
}

} // namespace

class tst_HWScreenDataAccessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyMapReportsAtOnce();
    void threePhasesAcrossTwoDevices();
    void failuresEndTheRun_data();
    void failuresEndTheRun();
    void noScreenParameters();
    void resetOnlySendsNothing();
    void montage_data();
    void montage();
    void readRunReadsEveryCard();
    void writeThenReadMergesByUuid();
    void mergeByUuidAndNaming();
    void checkValueFollowsNames();
    void deleteSoftSpaceMapEmpties();
    void flatListsGroupByDevice();
    void endedRunReadsNothingItWasGiven_data();
    void endedRunReadsNothingItWasGiven();
    void answersAfterTheAccessorIsGone_data();
    void answersAfterTheAccessorIsGone();

private:
    // Waits for the one report of a run; false on none or a second one.
    bool waitOnce(QSignalSpy &spy, int timeout = 10000);
    // Sets up one screen spread over both devices; the flags choose which device is saved in the
    // third phase.
    void fillWriteRun(bool saveA, bool saveB);

    FakeLinkProxy *m_proxy = nullptr;
    // The fixture owns both devices. A test that lets the accessor delete them has to set the
    // pointer to null, or cleanup would delete the object twice.
    DeviceBaseInfo *m_devA = nullptr;
    DeviceBaseInfo *m_devB = nullptr;
    SoftSpaceScreenMap m_softSpace;
    QMap<DeviceBaseInfo *, ScreenData *> m_params;
    // Holds the capability files and is removed together with the test object.
    QTemporaryDir m_caps;
};

// Runs once for the whole class, because the capability collection is a single shared instance
// that all tests use.
void tst_HWScreenDataAccessor::initTestCase()
{
    // Capability records for the montage: type 0, the HD model, and another type.
    auto write = [this](const QString &file, int model, int type) {
        QFile f(m_caps.filePath(file));
        // QVERIFY returns from the lambda here, not from the test function. A file that could not
        // be opened is recorded as a failure, and the record count at the end would be short by
        // one.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The model id is written in decimal, so 0x6101 appears in the file as 24833 and 0x2000 as
        // 8192.
        f.write("<DeviceCapability>\n  <Version>1.0</Version>\n  <Name>m</Name>\n  <ModelID>"
                + QByteArray::number(model) + "</ModelID>\n  <DeviceType>" + QByteArray::number(type)
                + "</DeviceType>\n</DeviceCapability>\n");
    };
    write(QStringLiteral("a.xml"), NewLayoutModel, 0);
    write(QStringLiteral("b.xml"), 0x6101, 5);
    write(QStringLiteral("c.xml"), 0x2000, 3);
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));
    QCOMPARE(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().size(), 3);
}

void tst_HWScreenDataAccessor::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    for (const QString &com : {ComA, ComB}) {
        for (quint8 card : {quint8(0), quint8(1), quint8(2)}) {
            // Each sending card gets an entry of its own, four entries with a port number, and two
            // receiving cards per port. That makes 1 + 4 + 8 = 13 calls per card and 39 per link.
            m_proxy->memory().addCard(SimulatedCardMemory::sender(com, card));
            for (quint8 port = 0; port < 4; ++port) {
                // Per-port tables go to the sending card with the port as address.
                CardKey perPort = SimulatedCardMemory::sender(com, card);
                perPort.port = port;
                m_proxy->memory().addCard(perPort);
                // The receiving cards that get their cabinet size.
                for (quint16 index = 0; index < 2; ++index)
                    m_proxy->memory().addCard(SimulatedCardMemory::receiver(com, card, port, index));
            }
        }
    }
    m_devA = new DeviceBaseInfo(NewLayoutModel, ComA, 0, true, 4);
    m_devB = new DeviceBaseInfo(NewLayoutModel, ComB, 0, true, 4);
}

void tst_HWScreenDataAccessor::cleanup()
{
    m_proxy->stop();
    delete m_proxy;
    // Deletes the lists and their screens but not the keys. The keys are the fixture's devices,
    // deleted at the end, or objects a test has to free itself.
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(m_softSpace)) {
        qDeleteAll(*list);
        delete list;
    }
    m_softSpace.clear();
    // The cabinets are deleted separately before their ScreenData, so the lists must hold valid
    // pointers again by the time a test ends.
    for (ScreenData *data : qAsConst(m_params)) {
        qDeleteAll(data->cabinets);
        delete data;
    }
    m_params.clear();
    delete m_devA;
    delete m_devB;
}

// A run must report exactly once. The wait ends with the first report, then 100 ms more are given
// for a second one, whose arrival makes the result false.
bool tst_HWScreenDataAccessor::waitOnce(QSignalSpy &spy, int timeout)
{
    if (!QTest::qWaitFor([&] { return spy.size() > 0; }, timeout))
        return false;
    // Answers still under way must not bring a second report.
    return !QTest::qWaitFor([&] { return spy.size() > 1; }, 100);
}

// Both devices hold a part of the same screen under one UUID. The first has cabinets at x 0 and
// 128, the second has one cabinet on port 1 and starts at 256, both as the screen's origin and as
// the offset in the parameters. With both flags false the save phase has no device to work on.
void tst_HWScreenDataAccessor::fillWriteRun(bool saveA, bool saveB)
{
    const QString u = QUuid::createUuid().toString();
    m_softSpace.insert(m_devA, new QList<ScreenDataInSoftSpace *>{
                                   screen(u, {storedCabinet(0, 0, 0, 0), storedCabinet(0, 1, 128, 0)})});
    m_softSpace.insert(m_devB, new QList<ScreenDataInSoftSpace *>{screen(u, {storedCabinet(1, 0, 0, 0)}, 256)});
    auto *a = new ScreenData;
    a->cabinets = {cabinet(0, 0, 0, 0), cabinet(0, 1, 128, 0)};
    a->sendScreenAndSave = saveA;
    auto *b = new ScreenData;
    b->cabinets = {cabinet(1, 0, 0, 0)};
    b->dviOffset = QPoint(256, 0);
    b->sendScreenAndSave = saveB;
    m_params.insert(m_devA, a);
    m_params.insert(m_devB, b);
}

// The send's caller frees the screen parameters once the run reported, and
// may open a box meanwhile: no sender is built from them after the report.
// Each parameter's cabinets are replaced by one that cannot be read then.
void tst_HWScreenDataAccessor::endedRunReadsNothingItWasGiven_data()
{
    QTest::addColumn<bool>("deviceless");
    QTest::newRow("a card without its device, reported at once") << true;
    QTest::newRow("software space refused") << false;
}

void tst_HWScreenDataAccessor::endedRunReadsNothingItWasGiven()
{
    QFETCH(bool, deviceless);
    fillWriteRun(false, false);
    if (deviceless) {
        // The map filled above is emptied first, since its lists would otherwise be lost. The
        // single entry with a null key then makes the run fail without any request.
        for (QList<ScreenDataInSoftSpace *> *list : qAsConst(m_softSpace)) {
            qDeleteAll(*list);
            delete list;
        }
        m_softSpace.clear();
        m_softSpace.insert(nullptr, new QList<ScreenDataInSoftSpace *>);
    } else {
        m_proxy->refuseWhen([](const FakeRequest &r) { return isSoftSpaceWrite(r); });
    }
    // Nothing can be read at address 16, so a sender built from this cabinet would crash the test
    // instead of passing unnoticed.
    auto *unreadable = reinterpret_cast<CabinetInfo *>(quintptr(16));
    QHash<ScreenData *, QList<CabinetInfo *>> kept;
    // The parameter map is passed by value, yet its ScreenData pointers are the same objects. A
    // change to their cabinets after the report is therefore visible to the accessor.
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    // Accessor and test live in one thread, so the lambda runs within the emission itself, before
    // any work queued for later. It refers to locals declared before the accessor, which therefore
    // outlive the connection.
    connect(&accessor, &HWAccessorResData::notifySendBkResult, this, [&] {
        for (ScreenData *data : qAsConst(m_params)) {
            kept.insert(data, data->cabinets);
            data->cabinets = {unreadable};
        }
    });
    accessor.writeScreenDataToSoftwareSpace();
    QVERIFY(waitOnce(spy));
    // Deferred work would run from posted events. The loop below delivers them six times for two
    // parameters (2 * 2 + 2), which gives each device more than one turn to start a build it
    // should not.
    QCOMPARE(spy.first().at(1).toBool(), false);
    // Every turn a build could take.
    for (int turn = 0; turn < 2 * m_params.size() + 2; ++turn)
        QCoreApplication::sendPostedEvents();
    // The real cabinets go back before cleanup, which deletes every pointer in these lists and
    // must not meet address 16.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        it.key()->cabinets = it.value();
}

void tst_HWScreenDataAccessor::emptyMapReportsAtOnce()
{
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.writeScreenDataToSoftwareSpace();
    // The report is there before the call returns, without an event loop. An empty job counts as
    // success and leaves the screen parameters unused.
    QCOMPARE(spy.size(), 1);
    QVERIFY(kindsOf(spy.first().at(0)).isEmpty());
    QCOMPARE(spy.first().at(1).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_HWScreenDataAccessor::threePhasesAcrossTwoDevices()
{
    fillWriteRun(true, true);
    // The cards take their time to save: no report before they answered.
    m_proxy->holdWhen(FakeLinkProxy::tagIs(SaveTag));
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.writeScreenDataToSoftwareSpace();
    // Both saves are held at the same time, so the second device is served without waiting for the
    // first one's answer. The absence of a report then shows that sending alone does not end the
    // run.
    QTRY_COMPARE_WITH_TIMEOUT(m_proxy->heldCount(), 2, 10000);
    QCOMPARE(spy.size(), 0);
    m_proxy->releaseHeld();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), true);

    const QList<FakeRequest> all = m_proxy->requests();
    // Start values for kinds not yet met: a last index of -1 and a first index past the end. The
    // order checks would also pass on missing kinds, so the sets of links and the number of saves
    // are compared too.
    int lastSoftSpace = -1, firstStep = all.size(), lastStep = -1, firstSave = all.size();
    QSet<QString> softSpaceLinks, stepLinks;
    QList<FakeRequest> saves;
    for (int i = 0; i < all.size(); ++i) {
        const FakeRequest &r = all.at(i);
        // The three tests exclude each other, so each request falls into at most one group. Reads
        // and the one address left out by isScreenStep fall into none.
        if (isSoftSpaceWrite(r)) {
            lastSoftSpace = i;
            softSpaceLinks << r.comName;
        } else if (isSavePhase(r)) {
            firstSave = qMin(firstSave, i);
            saves << r;
        } else if (isScreenStep(r)) {
            firstStep = qMin(firstStep, i);
            lastStep = i;
            stepLinks << r.comName;
        }
    }
    QCOMPARE(softSpaceLinks, (QSet<QString>{ComA, ComB}));
    QCOMPARE(stepLinks, (QSet<QString>{ComA, ComB}));
    // The order holds across links: no layout step goes to either device before the last software
    // space write to both, and no save before the last layout step.
    QVERIFY(lastSoftSpace < firstStep);
    QVERIFY(lastStep < firstSave);
    // Per device in key order: synchronous control, then save.
    QCOMPARE(saves.size(), 4);
    // The parameter map is sorted by the address of its device objects, which can change from run
    // to run. The expected order is taken from the same comparison instead of assuming that COM3
    // comes first.
    const QString first = m_devA < m_devB ? ComA : ComB;
    const QString second = first == ComA ? ComB : ComA;
    const QList<QPair<QString, QString>> expected{{first, SyncTag}, {first, SaveTag}, {second, SyncTag},
                                                  {second, SaveTag}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(saves.at(i).comName, expected.at(i).first);
        QCOMPARE(saves.at(i).tag, expected.at(i).second);
        QCOMPARE(saves.at(i).timeout, 3000);
        QVERIFY(!saves.at(i).broadcast);
    }
    // The payloads are checked byte for byte on the first device's pair; the loop above covers
    // link, tag, timeout and addressing of all four.
    QCOMPARE(saves.at(0).address, 0x020000D4u);
    QCOMPARE(saves.at(0).data, QByteArray::fromHex("0080008000"));
    QCOMPARE(saves.at(1).address, 0x01000001u);
    QCOMPARE(saves.at(1).data, QByteArray::fromHex("00"));
    // The software space of each card now holds the new layout.
    for (DeviceBaseInfo *d : {m_devA, m_devB})
        QCOMPARE(m_proxy->memory().bytes(SimulatedCardMemory::sender(d->getCommPortName(), 0), SoftSpaceBase, 4),
                 QByteArrayLiteral("QXSD"));
}

void tst_HWScreenDataAccessor::failuresEndTheRun_data()
{
    // A is the software space, B the layout steps, C the save command and S the synchronous
    // control sent before it. With refuse set the request cannot start; without it the request
    // starts and times out.
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("software space fails") << "A" << int(DataSendRes::SoftSpaceWriteFailed) << false;
    QTest::newRow("software space refused") << "A" << int(DataSendRes::SoftSpaceWriteFailed) << true;
    QTest::newRow("screen steps fail") << "B" << int(DataSendRes::ScreenParamFailed) << false;
    QTest::newRow("screen steps refused") << "B" << int(DataSendRes::ScreenParamFailed) << true;
    QTest::newRow("save fails") << "C" << int(DataSendRes::SaveToFlashFailed) << false;
    QTest::newRow("save refused") << "C" << int(DataSendRes::SaveToFlashFailed) << true;
    // Synchronous control belongs to the save phase, so its failure is reported under the same
    // kind as a failed save.
    QTest::newRow("synchronous control fails") << "S" << int(DataSendRes::SaveToFlashFailed) << false;
}

void tst_HWScreenDataAccessor::failuresEndTheRun()
{
    QFETCH(QString, phase);
    QFETCH(int, kind);
    QFETCH(bool, refuse);
    // Both devices ask for saving, otherwise the last phase would be skipped and its rows could
    // not fail.
    fillWriteRun(true, true);
    // Each rule matches the second link alone. The first link succeeds throughout, so exactly one
    // failure record naming COM4 is expected, even where several requests to that link fail.
    FakeLinkProxy::Matcher match;
    if (phase == QLatin1String("A"))
        match = [](const FakeRequest &r) { return r.comName == ComB && isSoftSpaceWrite(r); };
    else if (phase == QLatin1String("B"))
        match = [](const FakeRequest &r) { return r.comName == ComB && isScreenStep(r); };
    else if (phase == QLatin1String("C"))
        match = [](const FakeRequest &r) { return r.comName == ComB && r.tag == SaveTag; };
    else
        match = [](const FakeRequest &r) { return r.comName == ComB && r.tag == SyncTag; };
    if (refuse)
        m_proxy->refuseWhen(match);
    else
        m_proxy->failWhen(match, CommResults::timeout, PackageResults::timeOut);

    HWScreenDataAccessor accessor(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.writeScreenDataToSoftwareSpace();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(spy.first().at(0)), QList<int>{kind});
    QCOMPARE(portsOf(spy.first().at(0)), QStringList{ComB});

    // A failed phase starts no later one.
    const QList<FakeRequest> all = m_proxy->requests();
    // For a failure in B, steps are found in the log but no saves; for C and S both are found, and
    // for A neither. The first link's requests make this hold for refused requests too.
    const bool anyStep = std::any_of(all.cbegin(), all.cend(), isScreenStep);
    const bool anySave = std::any_of(all.cbegin(), all.cend(), isSavePhase);
    QCOMPARE(anyStep, phase != QLatin1String("A"));
    QCOMPARE(anySave, phase == QLatin1String("C") || phase == QLatin1String("S"));
}

void tst_HWScreenDataAccessor::noScreenParameters()
{
    fillWriteRun(false, false);
    // The screen parameters are left out. The software space is still written, and the run fails
    // when the second phase finds nothing to send.
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.writeScreenDataToSoftwareSpace();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(spy.first().at(0)), QList<int>{DataSendRes::ScreenParamFailed});
    // One record with an empty port name: the failure belongs to the run as a whole and not to a
    // certain link.
    QCOMPARE(portsOf(spy.first().at(0)), QStringList{QString()});

    // Without any device to save, phase B ends the run with success.
    m_proxy->clearRequests();
    // The same maps serve a second accessor, so the first run neither emptied nor took them over.
    // The request log was cleared so that the check for saves covers this run alone.
    HWScreenDataAccessor second(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy2(&second, &HWAccessorResData::notifySendBkResult);
    second.writeScreenDataToSoftwareSpace();
    QVERIFY(waitOnce(spy2));
    QCOMPARE(spy2.first().at(1).toBool(), true);
    const QList<FakeRequest> all = m_proxy->requests();
    QVERIFY(std::none_of(all.cbegin(), all.cend(), isSavePhase));
}

void tst_HWScreenDataAccessor::resetOnlySendsNothing()
{
    fillWriteRun(true, true);
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace, m_params);
    // With true, the call sets up the counters for a phase without starting it: two devices give
    // an expected count of 2, nothing has been received, and the false tells that nothing was
    // started.
    QVERIFY(!accessor.sendDeviceScreenParam(true));
    QCOMPARE(accessor.expectedCount(), 2);
    QCOMPARE(accessor.receivedCount(), 0);
    QCOMPARE(m_proxy->requestCount(), 0);
}

void tst_HWScreenDataAccessor::montage_data()
{
    QTest::addColumn<int>("failAt"); // index of the failing request, -1 none
    QTest::addColumn<bool>("result");
    QTest::newRow("all answer") << -1 << true;
    QTest::newRow("the last fails") << 1 << false;
    QTest::newRow("an earlier one fails") << 0 << false;
}

void tst_HWScreenDataAccessor::montage()
{
    QFETCH(int, failAt);
    QFETCH(bool, result);
    // These two devices are local objects, so the accessor must not delete the list it is given.
    // Their models match the capability records of types 5 and 3 written in initTestCase.
    DeviceBaseInfo hd(0x6101, ComB, 1, true, 4);
    DeviceBaseInfo other(0x2000, ComB, 2, true, 4);
    // The index can be turned into a link because each of the two requests goes to a different
    // one: index 0 to COM3 and index 1 to COM4.
    if (failAt >= 0) {
        const QString com = failAt == 0 ? ComA : ComB;
        m_proxy->failWhen([com](const FakeRequest &r) { return r.comName == com; }, CommResults::timeout,
                          PackageResults::timeOut);
    }
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    // Montage control reports through a signal of its own that carries a single bool and no
    // failure records.
    QSignalSpy spy(&accessor, &HWScreenDataAccessor::signal_completedScreenMontageCtrl);
    accessor.screenMontageCtrlForAllDevInf({m_devA, &hd, &other});
    QVERIFY(waitOnce(spy));
    // The failure at index 0 is followed by a request that succeeds. The result must still be
    // false, so an earlier failure has to be kept until the last answer.
    QCOMPARE(spy.first().at(0).toBool(), result);
    const QList<FakeRequest> all = m_proxy->requests();
    // Three devices give two requests, since the device with the type 3 record is skipped. The
    // last request sent carries the tag ending in Complete, which marks the end of the series.
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).tag, QStringLiteral("screenMontageCtrl"));
    QCOMPARE(all.at(0).comName, ComA);
    QCOMPARE(all.at(1).tag, QStringLiteral("screenMontageCtrlComplete"));
    QCOMPARE(int(all.at(1).destination), 1);
    QCOMPARE(all.at(1).address, 0x020000D4u);
    QCOMPARE(all.at(1).data, QByteArray::fromHex("0080008000"));

    // No qualifying device: nothing is sent and nothing reported.
    spy.clear();
    // The log was not cleared, so an unchanged count of 2 means that this call added no request. A
    // caller must not wait for the signal when no device qualifies.
    accessor.screenMontageCtrlForAllDevInf({&other});
    QCOMPARE(m_proxy->requestCount(), 2);
    QCOMPARE(spy.size(), 0);
}

void tst_HWScreenDataAccessor::readRunReadsEveryCard()
{
    // Three cards of one link hold one screen each.
    QList<DeviceBaseInfo *> cards;
    SoftSpaceScreenMap toWrite;
    for (int i = 0; i < 3; ++i) {
        // The three cards differ in their device index alone; model and link are the same, as for
        // cards chained on one port.
        cards << new DeviceBaseInfo(NewLayoutModel, ComA, qint8(i), true, 4);
        toWrite.insert(cards.last(), new QList<ScreenDataInSoftSpace *>{
                                         screen(QUuid::createUuid().toString(), {storedCabinet(0, 0, 0, 0)})});
    }
    {
        // Without screen parameters this run reports the missing second phase as a failure. That
        // is of no interest here, so the report is awaited but its result is not checked.
        HWScreenDataAccessor writer(m_proxy, &toWrite);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QVERIFY(waitOnce(spy));
    }
    ScreenDataConvertor::deleteObject(&toWrite);
    // Drops the writer's requests, so the destinations collected below come from the read run.
    m_proxy->clearRequests();

    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(ComA, 1)), CommResults::timeout,
                      PackageResults::timeOut);
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    // The read run gets no device list. It is told model, link and number of cards, and makes the
    // device records itself: a count of 3 stands for the cards 0, 1 and 2.
    accessor.setReadSoftSpaceInfo(NewLayoutModel, ComA, 3);
    QSignalSpy spy(&accessor, &HWAccessorResData::notifySendBkResult);
    accessor.beginReadScreenDataFromSoftSpace();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(kindsOf(spy.first().at(0)), QList<int>{DataSendRes::SoftSpaceReadFailed});
    QCOMPARE(portsOf(spy.first().at(0)), QStringList{ComA});
    // A card may be asked more than once, so a set is used to count each destination once.
    QSet<int> read;
    for (const FakeRequest &r : m_proxy->requests())
        read << r.destination;
    QCOMPARE(read, (QSet<int>{0, 1, 2}));
    // The other cards were still read.
    QSet<int> stored;
    // The failed card gets no entry in the map, not even an empty one. The middle card was chosen
    // to fail, so the run demonstrably goes on after a failure.
    for (const DeviceBaseInfo *d : m_softSpace.keys())
        stored << d->getDeviceID();
    QCOMPARE(stored, (QSet<int>{0, 2}));
    // The read run created the keys as well, and cleanup does not delete keys. Emptying the map
    // here frees them and leaves nothing for cleanup.
    accessor.deleteSoftSpaceMap();
}

void tst_HWScreenDataAccessor::writeThenReadMergesByUuid()
{
    // Two cards of one link share screen U; the second also holds a simple
    // screen V of one port with 2 x 1 cabinets.
    DeviceBaseInfo card0(NewLayoutModel, ComA, 0, true, 4);
    DeviceBaseInfo card1(NewLayoutModel, ComA, 1, true, 4);
    const QString u = QUuid::createUuid().toString();
    const QString v = QUuid::createUuid().toString();
    // A simple screen is stored without cabinets. It describes them by a size and by the range of
    // columns and rows each port covers.
    auto *simple = screen(v, {});
    simple->m_scrType = ScreenDataInSoftSpace::Simply;
    simple->m_portCols = 1;
    simple->m_portRows = 1;
    simple->m_cabinetWidth = 100;
    simple->m_cabinetHeight = 50;
    auto *load = new OnePortLoadInfo;
    load->m_port = 2;
    // The end column is inclusive: with the other range fields at their defaults, the columns 0
    // and 1 give the two cabinets expected after reading.
    load->m_endCabCol = 1;
    simple->m_portLoadList.append(load);
    SoftSpaceScreenMap toWrite{
        {&card0, new QList<ScreenDataInSoftSpace *>{screen(u, {storedCabinet(0, 0, 0, 0, QStringLiteral("Hall")),
                                                               storedCabinet(0, 1, 128, 0)})}},
        {&card1, new QList<ScreenDataInSoftSpace *>{screen(u, {storedCabinet(1, 0, 256, 0)}), simple}},
    };
    {
        HWScreenDataAccessor writer(m_proxy, &toWrite);
        QSignalSpy spy(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QVERIFY(waitOnce(spy));
        // No screen parameters: the run itself reports the missing phase B.
        QCOMPARE(kindsOf(spy.first().at(0)), QList<int>{DataSendRes::ScreenParamFailed});
    }
    // The keys are local objects here, so the lists and screens are deleted by hand and the keys
    // left alone.
    for (QList<ScreenDataInSoftSpace *> *list : qAsConst(toWrite)) {
        qDeleteAll(*list);
        delete list;
    }

    HWScreenDataAccessor reader(m_proxy, &m_softSpace);
    reader.setReadSoftSpaceInfo(NewLayoutModel, ComA, 2);
    QSignalSpy spy(&reader, &HWAccessorResData::notifySendBkResult);
    reader.beginReadScreenDataFromSoftSpace();
    QVERIFY(waitOnce(spy));
    QCOMPARE(spy.first().at(1).toBool(), true);
    QCOMPARE(m_softSpace.size(), 2);

    QList<ScreenDataInSoftSpace *> merged;
    reader.getSoftSpaceMapByEveryScreen(merged);
    QCOMPARE(merged.size(), 2);
    // The merged screens are told apart by UUID, so the test does not depend on their order in the
    // list.
    ScreenDataInSoftSpace *mu = merged.at(0)->uuidText() == u ? merged.at(0) : merged.at(1);
    ScreenDataInSoftSpace *mv = mu == merged.at(0) ? merged.at(1) : merged.at(0);
    QCOMPARE(mu->uuidText(), u);
    // Two cabinets come from card 0 and one from card 1, joined under one UUID.
    QCOMPARE(mu->m_cabinetList.size(), 3);
    // Both cabinets of card 0 are on port 0 and fall together in the set, so three cabinets leave
    // two pairs. The device id is not set when writing; it tells which card a cabinet was read
    // from.
    QSet<QPair<uint, uint>> cabinets;
    for (const CabinetInDevice *c : mu->m_cabinetList) {
        cabinets << qMakePair(c->m_devId, c->m_netPort);
        // Link name and model were not set when writing either. They must be filled in from the
        // device the cabinet was read from.
        QCOMPARE(c->m_strComName, ComA);
        QCOMPARE(c->m_deviceModelId, NewLayoutModel);
    }
    QCOMPARE(cabinets, (QSet<QPair<uint, uint>>{{0, 0}, {1, 1}}));
    // The simple screen was expanded on reading: complex, cabinets of port 2
    // with the device's port name, no port loads left.
    QCOMPARE(mv->m_scrType, ScreenDataInSoftSpace::Complex);
    QVERIFY(mv->m_portLoadList.isEmpty());
    QCOMPARE(mv->m_cabinetList.size(), 2);
    for (const CabinetInDevice *c : mv->m_cabinetList) {
        QCOMPARE(c->m_netPort, 2u);
        QCOMPARE(c->m_strComName, ComA);
        QCOMPARE(c->m_deviceModelId, NewLayoutModel);
    }
    // Naming: U keeps "Hall" only when its first cabinet carried it.
    QVERIFY(mv->m_cabinetList.first()->m_screenName.startsWith(QStringLiteral("Screen (S-")));
    // The merged screens are copies that belong to the caller, while the map still holds the
    // records that were read. Each side is therefore freed on its own.
    freeScreens(merged);
    reader.deleteSoftSpaceMap();
}

void tst_HWScreenDataAccessor::mergeByUuidAndNaming()
{
    // Device 0: U (a, b) and W; device 1: U (c) and X. First-cabinet names:
    // U "", W "A", X "A".
    const QString u = QStringLiteral("{00000000-0000-0000-0000-00000000000a}");
    const QString w = QStringLiteral("{00000000-0000-0000-0000-00000000000b}");
    const QString x = QStringLiteral("{00000000-0000-0000-0000-00000000000c}");
    // The two parts of U differ in origin, 11 and 22, and just one of them has the column count
    // set below, so the merged record shows which part its properties came from.
    auto *u0 = screen(u, {storedCabinet(0, 0, 0, 0), storedCabinet(0, 1, 128, 0)}, 11);
    u0->m_cabinetCol = 7;
    auto *u1 = screen(u, {storedCabinet(1, 0, 256, 0)}, 22);
    auto *load = new OnePortLoadInfo;
    load->m_port = 5;
    u1->m_portLoadList.append(load);
    // This device is on the heap because deleteSoftSpaceMap deletes the map's keys at the end of
    // the test.
    DeviceBaseInfo *second = new DeviceBaseInfo(0x2000, ComA, 1, true, 4);
    m_softSpace.insert(m_devA, new QList<ScreenDataInSoftSpace *>{
                                   u0, screen(w, {storedCabinet(2, 0, 0, 0, QStringLiteral("A"))})});
    m_softSpace.insert(second, new QList<ScreenDataInSoftSpace *>{
                                   u1, screen(x, {storedCabinet(3, 0, 0, 0, QStringLiteral("A")),
                                                  storedCabinet(3, 1, 0, 0, QStringLiteral("A"))})});

    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    QList<ScreenDataInSoftSpace *> out{nullptr}; // appended to, not replaced
    accessor.getSoftSpaceMapByEveryScreen(out);
    // The null entry put in beforehand stays in front and three merged screens follow: four map
    // entries become three because U occurs twice.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.at(0), nullptr);
    out.removeFirst();

    // Order of first occurrence by port name and device index, wherever the
    // records lie in memory.
    QCOMPARE((QStringList{out.at(0)->uuidText(), out.at(1)->uuidText(), out.at(2)->uuidText()}),
             (QStringList{u, w, x}));
    const ScreenDataInSoftSpace *mu = out.at(0);
    QCOMPARE(mu->m_cabinetList.size(), 3);
    // The port load was attached to the part on device 1, so the merge must collect port loads
    // from later parts as well, although the other properties come from the first.
    QCOMPARE(mu->m_portLoadList.size(), 1);
    QCOMPARE(mu->m_portLoadList.first()->m_port, quint8(5));
    QCOMPARE(int(mu->m_cabinetCol), 7); // the properties of the entry met first
    // Each device's cabinets keep their place against the smallest origin:
    // device 1 stores its cabinet at 256 from its origin 22.
    QCOMPARE(mu->m_scrX, 11);
    // Device 0 lies at the smallest origin, 11, and keeps 0 and 128. The cabinet of device 1
    // stands at 22 + 256 = 278 in absolute terms, which is 267 from 11. Sorting leaves the order
    // of the cabinets open.
    QList<int> xs;
    for (const CabinetInDevice *c : mu->m_cabinetList)
        xs << c->m_xPos;
    std::sort(xs.begin(), xs.end());
    QCOMPARE(xs, (QList<int>{0, 128, 256 + 22 - 11}));
    // Port 0 was used on the first device and port 1 on the second, so the port tells which model
    // the merged cabinet must carry.
    for (const CabinetInDevice *c : mu->m_cabinetList)
        QCOMPARE(c->m_deviceModelId, c->m_netPort == 0 ? NewLayoutModel : 0x2000);
    // The copies are the caller's: the map's records are untouched.
    QVERIFY(!m_softSpace.value(m_devA)->first()->m_cabinetList.contains(mu->m_cabinetList.first()));

    // U: empty name -> "Screen (S-1)"; the second screen named A renames the
    // third: "A(S-2)"; the third then finds no other screen of its name.
    QCOMPARE(namesOf(out.at(0)), QStringList(QVector<QString>(3, QStringLiteral("Screen (S-1)")).toList()));
    QCOMPARE(namesOf(out.at(1)).first(), QStringLiteral("A"));
    // Both cabinets of X get the new name, not just the first. The number is 2 because naming U
    // has already used 1.
    QCOMPARE(namesOf(out.at(2)), QStringList(QVector<QString>(out.at(2)->m_cabinetList.size(), QStringLiteral("A(S-2)")).toList()));

    // A second call numbers from 1 again.
    QList<ScreenDataInSoftSpace *> again;
    accessor.getSoftSpaceMapByEveryScreen(again);
    QCOMPARE(namesOf(again.at(0)).first(), QStringLiteral("Screen (S-1)"));
    freeScreens(again);
    freeScreens(out);
    accessor.deleteSoftSpaceMap(); // deletes the keys too
    // This device was a key of the map and is gone. Deleting a null pointer does nothing, so
    // cleanup can go on as usual.
    m_devA = nullptr;
}

void tst_HWScreenDataAccessor::checkValueFollowsNames()
{
    const QString u = QStringLiteral("{00000000-0000-0000-0000-00000000000a}");
    const QString w = QStringLiteral("{00000000-0000-0000-0000-00000000000b}");
    m_softSpace.insert(m_devA, new QList<ScreenDataInSoftSpace *>{
                                   screen(u, {storedCabinet(0, 0, 0, 0, QStringLiteral("B"))}),
                                   screen(w, {storedCabinet(1, 0, 0, 0, QStringLiteral("B"))})});
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    QList<ScreenDataInSoftSpace *> out;
    accessor.getSoftSpaceMapByEveryScreen(out);
    QCOMPARE(out.size(), 2);
    // The second screen was renamed (by the first one's naming step) before
    // its check value was taken; the first one kept its name.
    QCOMPARE(namesOf(out.at(0)), QStringList{QStringLiteral("B")});
    // The suffix has number 1 because the first screen brought its own name and used none.
    QCOMPARE(namesOf(out.at(1)), QStringList{QStringLiteral("B(S-1)")});

    // The check value is the byte sum of the screen's compact JSON text. The
    // texts below are written out from the records' properties and defaults
    // (cabinetpower 0.01 as a float) in the serialiser's JSON layout: the
    // screen as the only child of a plain holder, keys sorted.
    const auto cabinetJson = [](int port, const char *name) -> QByteArray {
        // The text must match to the byte, including key order and the absence of spaces, since
        // one different character changes the sum. The float 0.01 turns into 0.009999999776482582
        // when widened to double, so writing 0.01 here would give another value.
        return QByteArrayLiteral("{\"key\":\"CabinetInDevice\",\"properties\":{"
                                 "\"CabinetConfigFilePath\":\"\",\"CabinetFactory\":\"\",\"CabinetName\":\"\","
                                 "\"ConnectID\":0,\"DevID\":0,\"GroupAngle\":0,\"GroupCenterX\":0,"
                                 "\"GroupCenterY\":0,\"GroupColor\":0,\"GroupHeihgt\":0,\"GroupID\":0,"
                                 "\"GroupName\":\"\",\"GroupWidth\":0,\"GroupX\":0,\"GroupY\":0,\"Height\":128,"
                                 "\"NetPort\":")
            + QByteArray::number(port)
            + QByteArrayLiteral(",\"RotationAngle\":0,\"RotationCenterX\":0,\"RotationCenterY\":0,"
                                "\"ScreenName\":\"")
            + QByteArray(name)
            + QByteArrayLiteral("\",\"Width\":128,\"XPos\":0,\"YPos\":0,\"cabinetHsize\":50,"
                                "\"cabinetPointspace\":1,\"cabinetpower\":0.009999999776482582,"
                                "\"cabinetsize\":50,\"cabinetweight\":5}}");
    };
    const auto screenJson = [](const QByteArray &cabinet, const QString &uuid) -> QByteArray {
        // The sum covers the holder object around the screen too, not just the screen's own text.
        return QByteArrayLiteral("{\"children\":[{\"children\":[") + cabinet
            + QByteArrayLiteral("],\"key\":\"ScreenDataInSoftSpace\",\"properties\":{\"CabinetCol\":0,"
                                "\"CabinetHeight\":0,\"CabinetRow\":0,\"CabinetWidth\":0,\"DeviceID\":0,"
                                "\"PortCols\":0,\"PortRows\":0,\"ScrType\":\"Complex\",\"ScrX\":0,\"ScrY\":0,"
                                "\"UUID\":\"")
            + uuid.toLatin1() + QByteArrayLiteral("\",\"VirMode\":\"Disable\"}}],\"key\":\"QObject\"}");
    };
    const auto byteSum = [](const QByteArray &text) {
        // The cast keeps bytes above 127 from counting as negative where char is signed. For
        // example, "(S-1)" gives 40 + 83 + 45 + 49 + 41 = 258, the amount by which the rename
        // raises the second screen's value.
        int sum = 0;
        for (char c : text)
            sum += quint8(c);
        return sum;
    };
    QCOMPARE(out.at(0)->m_checkValue, byteSum(screenJson(cabinetJson(0, "B"), u)));
    QCOMPARE(out.at(1)->m_checkValue, byteSum(screenJson(cabinetJson(1, "B(S-1)"), w)));
    // Taken before the rename it would differ by the bytes of "(S-1)".
    QCOMPARE(out.at(1)->m_checkValue - byteSum(screenJson(cabinetJson(1, "B"), w)), byteSum("(S-1)"));
    // The map keeps its own records and its key is the fixture's device, so cleanup frees both.
    freeScreens(out);
}

void tst_HWScreenDataAccessor::deleteSoftSpaceMapEmpties()
{
    // A copy of the device serves as key, because the call under test deletes the keys and the
    // fixture's own device has to survive it.
    m_softSpace.insert(new DeviceBaseInfo(*m_devA), new QList<ScreenDataInSoftSpace *>{
                                                        screen(QUuid::createUuid().toString(),
                                                               {storedCabinet(0, 0, 0, 0)})});
    HWScreenDataAccessor accessor(m_proxy, &m_softSpace);
    accessor.deleteSoftSpaceMap();
    QVERIFY(m_softSpace.isEmpty());
    // Calling it again on the emptied map must do nothing, so callers need not keep track of
    // whether it has already been emptied.
    accessor.deleteSoftSpaceMap();
    QVERIFY(m_softSpace.isEmpty());
}

void tst_HWScreenDataAccessor::flatListsGroupByDevice()
{
    // Sets the three fields by which the flat lists are grouped: device index, link name and
    // model. Unlike the stored records above, these cabinets already know their device.
    auto on = [](int dev, int port, int x) {
        CabinetInDevice *c = storedCabinet(port, 0, x, 0);
        c->m_devId = uint(dev);
        c->m_strComName = ComA;
        c->m_deviceModelId = NewLayoutModel;
        return c;
    };
    const QString a = QUuid::createUuid().toString();
    const QString b = QUuid::createUuid().toString();
    // Screen a has cabinets on devices 0 and 1, screen b on device 0 alone. Device 0 must
    // therefore end up with both screens and device 1 with a.
    QList<ScreenDataInSoftSpace *> screens{screen(a, {on(0, 0, 0), on(0, 1, 128), on(1, 0, 256)}),
                                           screen(b, {on(0, 2, 0)})};
    ScreenDataOut out;
    out.cabinets = {on(0, 0, 10), on(1, 3, 20)};
    out.dviOffset = QPoint(5, 6);
    out.sendScreenAndSave = true;

    // This constructor builds its own map and parameters from flat lists. The test reads them
    // through the getters and does not free them.
    HWScreenDataAccessor accessor(m_proxy, screens, {&out});
    const SoftSpaceScreenMap *map = accessor.getSoftSpaceMap();
    // Four cabinets lie on two different devices, so the map has two keys, not one for each
    // cabinet or screen.
    QCOMPARE(map->size(), 2);
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        QCOMPARE(it.key()->getCommPortName(), ComA);
        QCOMPARE(it.key()->getDevModelID(), NewLayoutModel);
        QStringList uuids;
        for (const ScreenDataInSoftSpace *s : *it.value()) {
            uuids << s->uuidText();
            QVERIFY(!screens.contains(const_cast<ScreenDataInSoftSpace *>(s))); // copies
        }
        QCOMPARE(uuids, it.key()->getDeviceID() == 0 ? (QStringList{a, b}) : (QStringList{a}));
        // Device 1 carries one of the three cabinets, yet it gets the complete screen, so code
        // that reads this map cannot take the cabinets under a key to be that device's own.
        QCOMPARE(it.value()->first()->m_cabinetList.size(), 3); // the whole screen
    }

    const QMap<DeviceBaseInfo *, ScreenData *> params = accessor.getScreenParamMap();
    QCOMPARE(params.size(), 2);
    QSet<int> devices;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        devices << it.key()->getDeviceID();
        // Both devices point to the same ScreenData object. Code that frees this map has to delete
        // that object once, not once per key.
        QCOMPARE(it.value(), params.first()); // one record for the screen
        QCOMPARE(it.value()->dviOffset, QPoint(5, 6));
        QVERIFY(it.value()->sendScreenAndSave);
        // The parameters likewise hold the cabinets of both devices. They are converted to the
        // other record type with port, position and link name kept: the second is on port 3 at x
        // 20.
        QCOMPARE(it.value()->cabinets.size(), 2);
        QCOMPARE(it.value()->cabinets.at(1)->getUnPortID(), qint8(3));
        QCOMPARE(it.value()->cabinets.at(1)->getPositionX(), 20);
        QCOMPARE(it.value()->cabinets.at(1)->getStrCommPortName(), ComA);
    }
    QCOMPARE(devices, (QSet<int>{0, 1}));
    // The lists given to the constructor still belong to the test, and the accessor holds separate
    // objects, so freeing them here does not touch its map.
    freeScreens(screens);
    qDeleteAll(out.cabinets);
}

void tst_HWScreenDataAccessor::answersAfterTheAccessorIsGone_data()
{
    QTest::addColumn<QString>("phase");
    QTest::newRow("read run") << "read";
    QTest::newRow("software space") << "A";
    QTest::newRow("screen steps") << "B";
}

// The cards answer after the accessor was deleted (a window closed during
// a run): the answers free the operations and reach nothing else.
void tst_HWScreenDataAccessor::answersAfterTheAccessorIsGone()
{
    // The read row needs no data to write, so both maps stay empty for it. The other two rows pick
    // the phase whose answers are held back.
    QFETCH(QString, phase);
    if (phase != QLatin1String("read"))
        fillWriteRun(false, false);
    auto *accessor = new HWScreenDataAccessor(m_proxy, &m_softSpace, m_params);
    QSignalSpy spy(accessor, &HWAccessorResData::notifySendBkResult);
    if (phase == QLatin1String("read")) {
        m_proxy->holdWhen(FakeLinkProxy::any());
        accessor->setReadSoftSpaceInfo(NewLayoutModel, ComA, 3);
        accessor->beginReadScreenDataFromSoftSpace();
    } else {
        // Holding the software space writes stops the run in its first phase. Holding the layout
        // steps lets the first phase finish, so the accessor is deleted in the middle of the
        // second.
        if (phase == QLatin1String("A"))
            m_proxy->holdWhen([](const FakeRequest &r) { return isSoftSpaceWrite(r); });
        else
            m_proxy->holdWhen([](const FakeRequest &r) { return isScreenStep(r); });
        accessor->writeScreenDataToSoftwareSpace();
    }
    // The accessor may be deleted once a request is under way. In the layout step row this takes
    // until the software space has been written, hence the long limit.
    QTRY_VERIFY_WITH_TIMEOUT(m_proxy->heldCount() > 0, 10000);
    delete accessor;
    // The rule would otherwise also hold the requests of the run below, and that run could never
    // report.
    m_proxy->clearRules();
    m_proxy->releaseHeld();

    // The link answers in order: a later run's report comes after the
    // answers to the gone accessor's requests were handed over.
    SoftSpaceScreenMap read;
    // The later run reads into a map of its own, so m_softSpace keeps whatever the deleted
    // accessor left in it for cleanup.
    HWScreenDataAccessor next(m_proxy, &read);
    next.setReadSoftSpaceInfo(NewLayoutModel, ComA, 1);
    QSignalSpy nextSpy(&next, &HWAccessorResData::notifySendBkResult);
    next.beginReadScreenDataFromSoftSpace();
    QVERIFY(waitOnce(nextSpy));
    // The spy outlives the object it watches and keeps its count. Zero means that neither the
    // deletion nor a late answer brought a report.
    QCOMPARE(spy.size(), 0);
    ScreenDataConvertor::deleteObject(&read);
}

QTEST_GUILESS_MAIN(tst_HWScreenDataAccessor)
#include "tst_hwscreendataaccessor.moc"
