/*
 * Drives AdapterSettingThread, with a real SendCardforTovelAccessor, against a fake link and a
 * simulated card memory, and checks which requests go out and how each setting ends. A test hands
 * devices to the queue through startQueue(), appends settings and calls startExcuteCmd(), then
 * waits in the event loop until enough ends have been collected. Slots connected in init() fill
 * the lists that the checks read, so nothing may be judged before those waits. Faults are injected
 * by telling the proxy to hold or refuse requests. The time scale is set through a static call and
 * therefore has to be restored after each test.
 */
#include "adaptersettingthread.h"
#include "tovelrig.h"

#include "edidcodec.h"
#include "hardwareinteractbase.h"
#include "inputoutputparas.h"
#include "sendcardaccessoredid.h"

#include "testwait.h"

#include <QtTest>

#include <memory>

using namespace Tovel;
using namespace TovelTest;

namespace {
// One finished setting as the queue reported it. Entries are kept in the order of finishing, so an
// index into m_ends also checks the sequence.
struct End
{
    enum_TagApply tag;
    bool ok;
};
} // namespace

// QtTest calls init() before and cleanup() after every test function, and again for each data row,
// all on this one object. Members therefore survive from test to test unless cleanup() resets
// them.
class TestSettingsQueue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // QtTest pairs this with targets() by the _data suffix and runs targets() once for each row.
    void targets_data();
    void targets();
    void refreshAndTemplateLoadGoToTheCurrentDeviceAlone();
    void communicationEndsAtOnceAndFnKeysAreUnsupported();
    void refusedRequestFailsAtOnce();
    void lostReplyTimesOut();
    void lateCompletionIsIgnored();
    void inputWriteThatTimedOutWritesNoMore();
    void settingsMadeWhileOneRunsWaitInOrder();
    void waitingSettingOfTheSameTagIsReplaced();
    void endInsideTheHandOverStartsTheNextFromTheEventLoop();
    void factoryResetCarriesItsMarkAndWaits();
    void failedReadBackFailsTheSetting();

private:
    void startQueue(const QList<DeviceBaseInfo> &devices, const DeviceBaseInfo &current);
    ST_AdapterSetting setting(enum_TagApply tag, enum_RollBack kind) const;
    bool linkHandedOverAll();

    FakeLinkProxy *m_proxy = nullptr;
    SendCardforTovelAccessor *m_driver = nullptr;
    AdapterSettingThread *m_queue = nullptr;
    QList<End> m_ends;
    // Notices from both the queue and the driver, start notices included, in order of arrival.
    // first() is thus normally a start and last() the final outcome.
    QList<ST_OperationRes> m_results;
    // The driver's address at the moment each write ended; m_readBacks holds the same for
    // read-backs.
    QList<Tovel::DeviceBase> m_writeEnds;
    QList<Tovel::DeviceBase> m_readBacks;
};

void TestSettingsQueue::init()
{
    // Shrinks the program's waits, so that a timeout of nominally 30000 ms passes within a test's
    // waiting time.
    HardwareInteractBase::setTimeScale(TestTime::programScale(0.02));
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    setTable(*m_proxy, "P", 4359, 3);
    for (int i = 0; i < 3; ++i)
        m_proxy->memory().addCard(SimulatedCardMemory::sender("P", quint8(i)));
    // 255 is the broadcast destination. The simulated memory gets a card there as well, next to
    // senders 0 to 2.
    m_proxy->memory().addCard(SimulatedCardMemory::sender("P", 255));
    m_driver = new SendCardforTovelAccessor(m_proxy);
    // The address has to be taken inside the slot, because the driver moves on to another one for
    // the next write or read-back. Connecting here, before startQueue() gives the driver to the
    // queue, puts this slot ahead of any the queue connects later.
    connect(m_driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            [this](enum_TagApply, bool) { m_writeEnds.append(m_driver->currentAddress()); });
    connect(m_driver, &SendCardforTovelAccessor::sig_compltedExcuteAdapterRollback, this,
            [this](enum_TagApply, bool) { m_readBacks.append(m_driver->currentAddress()); });
    m_queue = new AdapterSettingThread;
    connect(m_queue, &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [this](const ST_AdapterSetting &s, bool ok) { m_ends.append({s.m_eTagApply, ok}); });
    connect(m_queue, &AdapterSettingThread::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
    connect(m_driver, &SendCardforTovelAccessor::signal_NotifyCompletedApply, this,
            [this](const ST_OperationRes &r) { m_results.append(r); });
}

void TestSettingsQueue::cleanup()
{
    // Reverse order of creation: the queue was given the driver, and the driver was built on the
    // proxy, so each user goes before what it uses.
    delete m_queue;
    delete m_driver;
    delete m_proxy;
    m_ends.clear();
    m_results.clear();
    m_writeEnds.clear();
    m_readBacks.clear();
    HardwareInteractBase::setTimeScale(1.0);
}

// Passes an empty DeviceModelMap, so the queue has no description of the device.
// failedReadBackFailsTheSetting() depends on that.
void TestSettingsQueue::startQueue(const QList<DeviceBaseInfo> &devices, const DeviceBaseInfo &current)
{
    m_queue->setDeviceBase(current);
    m_queue->setDeviceParas(m_driver, DeviceModelMap(), devices);
}

// Fills in only the tag and the read-back kind. Tests that need a value set m_iValue on the copy
// they get.
ST_AdapterSetting TestSettingsQueue::setting(enum_TagApply tag, enum_RollBack kind) const
{
    ST_AdapterSetting s;
    s.m_eTagApply = tag;
    s.m_eRollBack = kind;
    return s;
}

void TestSettingsQueue::targets_data()
{
    QTest::addColumn<int>("devicesOnPort");
    QTest::addColumn<QList<signed char>>("associated");
    QTest::addColumn<int>("current");
    // Expected destination of each request, in sending order.
    QTest::addColumn<QList<int>>("written");
    // Expected leadingIndex at the end of each write. It follows the current device and not the
    // destination: with 0 and 2 ticked and 2 current, the writes go to 0 and 2 but both carry 2.
    QTest::addColumn<QList<int>>("leading");
    QTest::newRow("all ticked: one broadcast") << 3 << QList<signed char>{0, 1, 2} << 1 << QList<int>{255}
                                               << QList<int>{1};
    QTest::newRow("some ticked: one write each") << 3 << QList<signed char>{0, 2} << 2 << QList<int>{0, 2}
                                                 << QList<int>{2, 2};
    QTest::newRow("none ticked: the device itself") << 3 << QList<signed char>{} << 1 << QList<int>{1}
                                                    << QList<int>{1};
    QTest::newRow("no device listed: broadcast") << 0 << QList<signed char>{} << 1 << QList<int>{255}
                                                 << QList<int>{1};
}

void TestSettingsQueue::targets()
{
    QFETCH(int, devicesOnPort);
    QFETCH(QList<signed char>, associated);
    QFETCH(int, current);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, leading);
    DeviceBaseInfo device(4359, "P", static_cast<signed char>(current), true, 4, associated);
    startQueue(devicesOn("P", 4359, devicesOnPort), device);
    // A save with a picture read-back after every write.
    m_queue->append(setting(TagApply_Save, RollBack_Pip));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 1);
    QVERIFY(m_ends.first().ok);
    // Collects every request the proxy saw. The comparison with the written list therefore also
    // shows that this kind of read-back sends no request of its own here.
    QList<int> destinations;
    for (const FakeRequest &r : m_proxy->requests())
        destinations.append(r.destination);
    QCOMPARE(destinations, written);
    QCOMPARE(m_writeEnds.size(), written.size());
    for (int i = 0; i < written.size(); ++i)
        QCOMPARE(int(m_writeEnds.at(i).leadingIndex), leading.at(i));
    // Each write is read back, always from the current device.
    QCOMPARE(m_readBacks.size(), written.size());
    for (const Tovel::DeviceBase &readBack : qAsConst(m_readBacks)) {
        QCOMPARE(int(readBack.senderIndex), current);
        QCOMPARE(int(readBack.leadingIndex), current);
    }
    QCOMPARE(m_results.first().m_bRunning, true);
    QCOMPARE(m_results.first().m_eTag, TagApply_Save);
    QVERIFY(!m_queue->isBusy());
}

// All three devices are associated, which for a save gives one broadcast to 255, as in the first
// row of targets_data(). These two tags must ignore the association and address sender 2 only.
void TestSettingsQueue::refreshAndTemplateLoadGoToTheCurrentDeviceAlone()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 2, true, 4, {0, 1, 2}));
    m_queue->append(setting(TagApply_LoadTemplate, RollBack_ReadAll));
    m_queue->append(setting(TagApply_Refresh, RollBack_None));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 2);
    QCOMPARE(m_writeEnds.size(), 2);
    for (const Tovel::DeviceBase &address : qAsConst(m_writeEnds))
        QCOMPARE(int(address.senderIndex), 2);
}

// Neither tag reaches the link. Communication succeeds without the read-back it asks for, while
// FnKey fails with a message of its own.
void TestSettingsQueue::communicationEndsAtOnceAndFnKeysAreUnsupported()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4, {0, 1}));
    m_queue->append(setting(TagApply_Communication, RollBack_ReadAll));
    m_queue->append(setting(TagApply_FnKey, RollBack_None));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 2);
    QVERIFY(m_ends.at(0).ok);
    QVERIFY(!m_ends.at(1).ok);
    QCOMPARE(m_proxy->requestCount(), 0);
    QVERIFY(m_readBacks.isEmpty());
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("不支持"));
}

void TestSettingsQueue::refusedRequestFailsAtOnce()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    m_proxy->refuseWhen(FakeLinkProxy::any(), 1);
    m_queue->append(setting(TagApply_Save, RollBack_None));
    // Needs no request, so its success shows that the queue went on after the refused save.
    m_queue->append(setting(TagApply_Communication, RollBack_None));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 2);
    QVERIFY(!m_ends.at(0).ok);
    // A failure ends only its own setting.
    QCOMPARE(m_ends.at(1).tag, TagApply_Communication);
    QVERIFY(m_ends.at(1).ok);
}

void TestSettingsQueue::lostReplyTimesOut()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    m_proxy->holdWhen(FakeLinkProxy::any());
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    // The nominal figure is reported, regardless of the time scale set in init().
    QCOMPARE(m_queue->timeOutMs(), 30000);
    WAIT_COMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    const ST_OperationRes timeout = m_results.last();
    QCOMPARE(timeout.m_strMessage, QStringLiteral("超时"));
    // The closing notice of a timeout must be a visible failure: neither success, nor still
    // running, nor quiet.
    QVERIFY(!timeout.m_bSuccess && !timeout.m_bRunning && !timeout.m_bQuiet);
    QVERIFY(!m_queue->isBusy());
}

void TestSettingsQueue::lateCompletionIsIgnored()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    // The count of 1 holds the first save's request only. The second save is answered normally and
    // can succeed while the first reply is still outstanding.
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 1);
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 2);
    QVERIFY(m_ends.at(1).ok);
    // The first write's answer arrives after its setting ended.
    m_proxy->releaseHeld();
    // Keeps the event loop running so that the released reply can be delivered. Without it the
    // unchanged count would prove nothing.
    QTest::qWait(100);
    QCOMPARE(m_ends.size(), 2);
    QVERIFY(!m_queue->isBusy());
}

// The link's thread hands a reply over and waits until this thread has run
// it; an echo it posts afterwards therefore arrives after every reply it had
// been given before.
bool TestSettingsQueue::linkHandedOverAll()
{
    // Shared ownership keeps the flag alive if the wait gives up after 5000 ms and the echo still
    // runs later. A captured reference to a local would dangle then.
    auto echoed = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        m_proxy, [this, echoed] { QMetaObject::invokeMethod(this, [echoed] { *echoed = true; }); },
        Qt::QueuedConnection);
    return TestTime::waitUntil([echoed] { return *echoed; }, 5000);
}

// Stalls a write of several steps in its middle by holding the EDID read, lets the setting time
// out, then delivers the EDID. The abandoned sequence must not resume, since it would write for a
// setting already reported as failed.
void TestSettingsQueue::inputWriteThatTimedOutWritesNoMore()
{
    // One DVI input whose EDID the card holds: select, read, select, write,
    // data bits.
    auto *set = new DeviceSendCardParas(DeviceBaseInfo(4359, "P", 0, true, 4), false);
    // Owned by the test object, so it outlives cleanup() and the driver that is given it.
    set->setParent(this);
    set->m_pCapability = makeCapability(set, 4359, 4.0, 4, true);
    // Source 16 must be the same key here, in m_mapInputSource and in the setting's m_iValue, as
    // that is how the three refer to one input.
    set->m_pCapability->m_videoSourceMap.insert(enumVideoSource(16), ST_DeviceUnit{QStringLiteral("DVI"), 1, 0, 1});
    auto *param = new InputSourceParam;
    param->setParent(set->m_pInputParas);
    param->m_iDataBits = 120;
    set->m_pInputParas->m_mapInputSource.insert(enumVideoSource(16), param);
    QByteArray edid(256, '\0');
    // 1920x1080 at 60 Hz: the totals are 1920 + 280 = 2200 and 1080 + 45 = 1125, and a clock of
    // 14850 in EDID's 10 kHz units is 148.5 MHz, which divided by 2200 x 1125 gives 60.
    EdidTiming t;
    t.pixelClock = 14850;
    t.hActive = 1920;
    t.hBlank = 280;
    t.vActive = 1080;
    t.vBlank = 45;
    QVERIFY(encodeFirstTiming(edid, t));
    m_proxy->memory().setBytes(SimulatedCardMemory::sender("P", 0), 0x08000000, edid);
    m_driver->edidAccessor()->initDeviceParasData(set);
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    // Matches only a read at the address where the EDID was stored above. The selection before it
    // passes, so the sequence is already under way when it stalls.
    m_proxy->holdWhen([](const FakeRequest &r) { return !r.write && r.address == 0x08000000; }, 1);
    ST_AdapterSetting input = setting(TagApply_SetInputParas, RollBack_None);
    input.m_iValue = 16;
    m_queue->append(input);
    m_queue->startExcuteCmd();
    WAIT_COMPARE_WITH_TIMEOUT(m_ends.size(), 1, 10000);
    QVERIFY(!m_ends.first().ok);
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("超时"));
    QCOMPARE(m_proxy->heldCount(), 1);
    // Snapshots taken after the timeout but before the release, so any later growth can come only
    // from the late reply.
    const int sent = m_proxy->requestCount();
    const int told = m_results.size();

    // The EDID comes after all: nothing more is written or reported.
    m_proxy->releaseHeld();
    // Waits for proof that the reply has been processed instead of for a fixed time, which makes
    // the unchanged counts below conclusive.
    QVERIFY(linkHandedOverAll());
    QCOMPARE(m_proxy->requestCount(), sent);
    QCOMPARE(m_results.size(), told);
    QCOMPARE(m_ends.size(), 1);
}

void TestSettingsQueue::settingsMadeWhileOneRunsWaitInOrder()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    m_queue->append(setting(TagApply_Communication, RollBack_None));
    // Called while the save is still running. It must neither start the second setting alongside
    // nor lose it.
    m_queue->startExcuteCmd();
    QVERIFY(m_queue->isBusy());
    WAIT_COMPARE(m_ends.size(), 2);
    QCOMPARE(m_ends.at(0).tag, TagApply_Save);
    QCOMPARE(m_ends.at(1).tag, TagApply_Communication);
}

void TestSettingsQueue::waitingSettingOfTheSameTagIsReplaced()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    // Keeps the save running, so that both volume settings meet in the waiting part of the queue.
    m_proxy->holdWhen(FakeLinkProxy::any(), 1);
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    ST_AdapterSetting older = setting(TagApply_Volume, RollBack_None);
    older.m_iValue = 10;
    ST_AdapterSetting newer = older;
    newer.m_iValue = 20;
    m_queue->append(older);
    m_queue->append(newer);
    // Three settings were appended, but the newer volume took the older one's place: the running
    // save and one volume remain.
    QCOMPARE(m_queue->queuedCount(), 2);
    m_proxy->releaseHeld();
    WAIT_COMPARE(m_ends.size(), 2);
}

// Communication ends synchronously, inside startExcuteCmd(). Starting the next setting from there
// would nest one hand-over in another, so only one start may be seen when the call returns.
void TestSettingsQueue::endInsideTheHandOverStartsTheNextFromTheEventLoop()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4));
    int startsSeen = 0;
    connect(m_queue, &AdapterSettingThread::signal_NotifyCompletedApply, this, [&](const ST_OperationRes &r) {
        // The signal also reports ends, so only notices marked as running count as starts.
        if (r.m_bRunning)
            ++startsSeen;
    });
    m_queue->append(setting(TagApply_Communication, RollBack_None));
    m_queue->append(setting(TagApply_Save, RollBack_None));
    m_queue->startExcuteCmd();
    // The first ended inside its hand-over; the second waits for the loop.
    QCOMPARE(m_ends.size(), 1);
    QCOMPARE(startsSeen, 1);
    WAIT_COMPARE(m_ends.size(), 2);
    QCOMPARE(startsSeen, 2);
}

void TestSettingsQueue::factoryResetCarriesItsMarkAndWaits()
{
    DeviceCapability *model4357 = makeCapability(this, 4357, 4.0, 4, false);
    DeviceCapability *model4359 = makeCapability(this, 4359, 4.0, 4, true);
    // The wait depends on the model: 45000 ms for 4357 and 4355, but 15000 ms for 4359 and when no
    // capability is given.
    QCOMPARE(SendCardforTovelAccessor::resetWaitMs(model4357), 45000);
    QCOMPARE(SendCardforTovelAccessor::resetWaitMs(makeCapability(this, 4355, 4.0, 4, false)), 45000);
    QCOMPARE(SendCardforTovelAccessor::resetWaitMs(model4359), 15000);
    QCOMPARE(SendCardforTovelAccessor::resetWaitMs(nullptr), 15000);

    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 1, true, 4));
    m_queue->append(setting(TagApply_RestoreFactory, RollBack_None));
    m_queue->startExcuteCmd();
    // The queue's limit must cover the reply time plus the wait after the reset, here 45000 ms
    // together. With 30000 alone, the setting could time out during a normal reset.
    QCOMPARE(m_queue->timeOutMs(), 30000 + 15000);
    // Waits for the request and not for the end, so that the check for an empty m_ends below falls
    // within the reset's wait.
    WAIT_COMPARE(m_proxy->requestCount(), 1);
    const FakeRequest reset = m_proxy->requests().first();
    QCOMPARE(reset.address, 0x01000002u);
    QCOMPARE(reset.reserved2, 7);
    QCOMPARE(reset.timeout, 30000);
    QCOMPARE(int(reset.destination), 1);
    QCOMPARE(int(reset.port), 255);
    QCOMPARE(int(reset.card), 0xFFFF);
    // The end waits the reset's time after the reply (scaled here).
    QVERIFY(m_ends.isEmpty());
    WAIT_COMPARE(m_ends.size(), 1);
    QVERIFY(m_ends.first().ok);
}

// Devices 0 and 1 of three are associated, which would normally mean two writes. The read-back
// after the first one fails, so the second must never be sent.
void TestSettingsQueue::failedReadBackFailsTheSetting()
{
    startQueue(devicesOn("P", 4359, 3), DeviceBaseInfo(4359, "P", 0, true, 4, {0, 1}));
    // A full read-back without a described device fails at once.
    m_queue->append(setting(TagApply_Save, RollBack_ReadAll));
    m_queue->startExcuteCmd();
    WAIT_COMPARE(m_ends.size(), 1);
    QVERIFY(!m_ends.first().ok);
    // Only the first associated device was written.
    QCOMPARE(m_proxy->requestCount(), 1);
    QCOMPARE(m_results.last().m_strMessage, QStringLiteral("回读所有参数失败"));
}

// Runs the tests under a QCoreApplication, which provides the event loop the queue and the waits
// need without a display. The moc include below is required because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(TestSettingsQueue)
#include "tst_settingsqueue.moc"
