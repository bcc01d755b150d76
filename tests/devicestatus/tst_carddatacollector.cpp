/*
 * Runs the card data collector against a fake link and checks the order of its walk, the values it
 * decodes and its handling of lost cards, partner ports and missing answers. A cabinet is first
 * probed, and status and power are then read over the path that answered. The shared setup
 * connects proxy, model, collector and two signal spies; most tests then fill model and card
 * memory and let one helper start the read and check its single report. Deadlines depend on a
 * global time scale, which is put back after each test.
 */
#include "collectorfixtures.h"
#include "hardwareinteractbase.h"
#include "requestchain.h"
#include "scannerandmonitorcarddatacontroller.h"
#include "sensorrecords.h"

#include <QtTest>

using namespace CollectorFixtures;

namespace {

const QString Com = QStringLiteral("COM1");
// Tags of the three reads made for a cabinet. The tests filter the recorded requests by them and
// use them to fail or hold one kind of read.
const QString ProbeTag = QStringLiteral("ReadOnePackageSBParameters");
const QString StatusTag = QStringLiteral("ReadAllStatus");
const QString PowerTag = QStringLiteral("ReadDoubleVoltageStatus");

// A status block of the full 82 bytes; one byte less is treated as a failed read. Byte 1 is the
// temperature in steps of 0.5, so 40 decodes to 20.0.
QByteArray statusBlock(quint8 temperature)
{
    QByteArray block(82, 0);
    block[0] = char(0x80);
    block[1] = char(temperature);
    block[32] = char(0xFF);
    return block;
}

} // namespace

class TestCardDataCollector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyScreenListEndsAtOnceWithFalse();
    void walksPortsInKeyTextOrderAndDecodes();
    void lostPortMarksLaterCabinetsOffline();
    void partnerCarriesStatusAndPower();
    void bothPathsFailingOnlyOffline();
    void shortStatusBlockIsOfflineButPowerIsRead();
    void failedPowerKeepsStatusValues();
    void refusedRequestIsAFailedStep();
    void silentCardEndsAtTheDeadline();
    void deadlineCountsFromTheRequestInFlight();

private:
    // Starts a read, waits for its report and compares the result with `expected`. The spy must be
    // empty beforehand, because exactly one report is expected and the first one is examined.
    void run(bool expected);

    // These objects are created in init() and deleted in cleanup(), so each test starts with a
    // collector that has not run yet.
    FakeLinkProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
    ScannerAndMonitorCardDataCOntroller *m_collector = nullptr;
    QSignalSpy *m_done = nullptr;
    QSignalSpy *m_progress = nullptr;
};

// The spies are attached before any read starts, so a report sent while readDeviceInfo is still
// running is caught too.
void TestCardDataCollector::init()
{
    m_proxy = new FakeLinkProxy;
    m_proxy->start();
    m_model = new MonitorStoreController;
    m_collector = new ScannerAndMonitorCardDataCOntroller(m_proxy, FactoryCardData);
    m_collector->modelController = m_model;
    m_done = new QSignalSpy(m_collector, &HWDataControllerBase::signal_completedReadData);
    m_progress = new QSignalSpy(m_collector, &HWDataControllerBase::signal_resultProcess);
}

void TestCardDataCollector::cleanup()
{
    // The scale is static and would otherwise carry over into the next test. Qt Test calls
    // cleanup() after a failed test as well, so this is a better place for the reset than the end
    // of a test.
    HardwareInteractBase::setTimeScale(1.0);
    // Spies and collector go first, since they point at objects that are deleted after them.
    delete m_done;
    delete m_progress;
    delete m_collector;
    delete m_model;
    delete m_proxy;
}

// A failed check leaves only this helper; the calling test carries on with its own checks.
void TestCardDataCollector::run(bool expected)
{
    m_collector->readDeviceInfo(FactoryCardData);
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 5000);
    QCOMPARE(m_done->at(0).at(0).toBool(), expected);
    QCOMPARE(m_done->at(0).at(1).value<en_dev_Factory_Type>(), FactoryCardData);
    // Nothing more arrives after the report.
    QTest::qWait(20);
    QCOMPARE(m_done->count(), 1);
}

void TestCardDataCollector::emptyScreenListEndsAtOnceWithFalse()
{
    m_collector->readDeviceInfo(FactoryCardData);
    // Checked without waiting: with no screens the report has to come before readDeviceInfo
    // returns, and no request may be sent.
    QCOMPARE(m_done->count(), 1);
    QCOMPARE(m_done->at(0).at(0).toBool(), false);
    QCOMPARE(m_proxy->requestCount(), 0);
    QCOMPARE(m_progress->count(), 0);

    // Another type is not this collector's.
    m_collector->readDeviceInfo(FactoryErrorRate);
    QCOMPARE(m_done->count(), 1);
}

// The cabinets are listed out of order on purpose, so the recorded order can only come from the
// collector's own sorting.
void TestCardDataCollector::walksPortsInKeyTextOrderAndDecodes()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 2, 0}, {Com, 0, 10, 0}, {Com, 0, 1, 1}, {Com, 0, 1, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets) {
        // The raw temperature depends on the address: port 10 card 0 gets 10 + 10 + 0 = 20, which
        // must be read back as 10.0.
        m_proxy->memory().setBytes(receiverKey(spec), 0x0A000000, statusBlock(quint8(10 + spec.port + spec.card)));
        // Four bytes give four voltage entries; the entry at index 1 comes from the byte 00 and
        // must read as a fault.
        m_proxy->memory().setBytes(receiverKey(spec), 0x14000420, QByteArray::fromHex("01000201"));
    }
    // Set offline first, so the online state checked below must have been set by the collector.
    for (CabinetInScreenModelData *cabinet : cabinetsOf(*m_model))
        cabinet->setIsOnline(false);
    run(true);

    // Port keys "0-1" < "0-10" < "0-2"; cards in ascending order.
    QCOMPARE(targets(*m_proxy, ProbeTag),
             (QList<QList<int>>{{0, 1, 0}, {0, 1, 1}, {0, 10, 0}, {0, 2, 0}}));
    QCOMPARE(targets(*m_proxy, StatusTag), targets(*m_proxy, ProbeTag));
    QCOMPARE(targets(*m_proxy, PowerTag), targets(*m_proxy, ProbeTag));
    QCOMPARE(m_progress->count(), 4);
    QCOMPARE(m_progress->at(0).at(0).value<enum_socket_cmd_Type>(), CmdRealTimeRefresh);
    const MonitorRefreshResultMode *progress = m_model->getRefreshResult();
    QCOMPARE(progress->netIndex(), 2);
    QCOMPARE(progress->currentType(), enum_device_Type(1));
    // The progress record still says refreshing after the run's report; the collector does not
    // clear it.
    QVERIFY(progress->refreshing());

    for (const CabinetSpec &spec : cabinets) {
        CabinetInScreenModelData *cabinet = cabinetAt(*m_model, spec.device, spec.port, spec.card);
        QVERIFY(cabinet->getIsOnline());
        MonitorDataModel *scanner = cabinet->getMonitorDataModel()->scannerMonitorData();
        QCOMPARE(scanner->getTemperatureModelData()->getDTempearature(), (10 + spec.port + spec.card) * 0.5);
        QCOMPARE(scanner->getListVoltageExp().size(), 4);
        QCOMPARE(int(scanner->getListVoltageExp().at(1)->getScannerCardVoltExtState()), int(VoltExtFault));
        QVERIFY(cabinet->getMonitorDataModel()->monitorCardMonitorData()->getIsOnline());
    }
    // Every reply was released and every request sent once.
    QCOMPARE(m_proxy->requestCount(), 12);
}

// Without a partner, one silent card costs the rest of its port: card 2 goes offline without being
// probed, although it would have answered. Port 1 is read as usual.
void TestCardDataCollector::lostPortMarksLaterCabinetsOffline()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}, {Com, 0, 0, 2}, {Com, 0, 1, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().addCard(receiverKey(spec));
    // The second card of port 0 does not answer its probe; no partner.
    m_proxy->memory().removeCard(receiverKey(cabinets.at(1)));
    // Lost cabinets do not make this run a failure. The version and bit-error collectors report
    // false when cards are skipped.
    run(true);

    QVERIFY(cabinetAt(*m_model, 0, 0, 0)->getIsOnline());
    QVERIFY(!cabinetAt(*m_model, 0, 0, 1)->getIsOnline());
    QVERIFY(!cabinetAt(*m_model, 0, 0, 2)->getIsOnline());
    QVERIFY(cabinetAt(*m_model, 0, 1, 0)->getIsOnline());
    QCOMPARE(targets(*m_proxy, ProbeTag), (QList<QList<int>>{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
    // Three cabinets were probed and three progress signals came; the skipped card 2 gives none.
    QCOMPARE(m_progress->count(), 3);
}

// Card 0 fails on its own port and is then probed through device 1 port 3. Once that probe
// answers, status and power use the partner path as well. The switch holds for this card only:
// card 1 starts on its own port again.
void TestCardDataCollector::partnerCarriesStatusAndPower()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    setSendCards(m_model, {{Com, {{0x1101, 4}, {0x1101, 4}}}}, {{Com, {{0, 0, 1, 3}}}});
    // Card 0 answers only through device 1, port 3; card 1 on its own port.
    m_proxy->memory().setBytes(SimulatedCardMemory::receiver(Com, 1, 3, 0), 0x0A000000, statusBlock(40));
    m_proxy->memory().addCard(receiverKey(cabinets.at(1)));
    run(true);

    QCOMPARE(targets(*m_proxy, ProbeTag), (QList<QList<int>>{{0, 0, 0}, {1, 3, 0}, {0, 0, 1}}));
    QCOMPARE(targets(*m_proxy, StatusTag), (QList<QList<int>>{{1, 3, 0}, {0, 0, 1}}));
    QCOMPARE(targets(*m_proxy, PowerTag), (QList<QList<int>>{{1, 3, 0}, {0, 0, 1}}));
    // The values read through the partner belong to the cabinet at its own address, and the raw 40
    // appears there as 20.0.
    CabinetInScreenModelData *first = cabinetAt(*m_model, 0, 0, 0);
    QVERIFY(first->getIsOnline());
    QCOMPARE(first->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 20.0);
    // One progress record per cabinet, also for the one read through its partner.
    QCOMPARE(m_progress->count(), 2);
}

// With a partner configured, a card that is silent on both paths is lost alone. The port is not
// given up, so card 1 is still probed and found online.
void TestCardDataCollector::bothPathsFailingOnlyOffline()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    setSendCards(m_model, {{Com, {{0x1101, 4}, {0x1101, 4}}}}, {{Com, {{0, 0, 1, 3}}}});
    m_proxy->memory().addCard(receiverKey(cabinets.at(1)));
    run(true);

    QVERIFY(!cabinetAt(*m_model, 0, 0, 0)->getIsOnline());
    QVERIFY(cabinetAt(*m_model, 0, 0, 1)->getIsOnline());
    // The expected list is cut to its first three entries, so card 1 must not be probed through
    // the partner after answering on its own port.
    QCOMPARE(targets(*m_proxy, ProbeTag), (QList<QList<int>>{{0, 0, 0}, {1, 3, 0}, {0, 0, 1}, {1, 3, 1}}).mid(0, 3));
}

void TestCardDataCollector::shortStatusBlockIsOfflineButPowerIsRead()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    m_proxy->memory().addCard(receiverKey(cabinets.at(0)));
    // The reply is 81 bytes, one short of a full block.
    m_proxy->replyWhen(FakeLinkProxy::tagIs(StatusTag), statusBlock(50).left(81));
    CabinetInScreenModelData *cabinet = cabinetAt(*m_model, 0, 0, 0);
    // A marker value: the short block carries a raw 50, which would decode to 25.0, so finding
    // 12.5 afterwards shows that nothing was taken from it.
    cabinet->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(12.5);
    run(true);

    QVERIFY(!cabinet->getIsOnline());
    QCOMPARE(cabinet->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 12.5);
    // The bad status block does not stop the cabinet's remaining read.
    QCOMPARE(targets(*m_proxy, PowerTag).size(), 1);
}

// A failed power read leaves the cabinet online with its status values, raw 30 giving 15.0, and
// stores no voltage entries.
void TestCardDataCollector::failedPowerKeepsStatusValues()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().setBytes(receiverKey(spec), 0x0A000000, statusBlock(30));
    m_proxy->failWhen(FakeLinkProxy::tagIs(PowerTag), CommResults::timeout, PackageResults::timeOut, 0, 1);
    run(true);

    CabinetInScreenModelData *first = cabinetAt(*m_model, 0, 0, 0);
    QVERIFY(first->getIsOnline());
    QCOMPARE(first->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 15.0);
    QVERIFY(first->getMonitorDataModel()->scannerMonitorData()->getListVoltageExp().isEmpty());
    // The next cabinet is read as usual.
    QCOMPARE(targets(*m_proxy, PowerTag).size(), 2);
}

// The proxy refuses the request instead of letting it time out. The walk must treat this like a
// failed probe and go on, without waiting for an answer that cannot come.
void TestCardDataCollector::refusedRequestIsAFailedStep()
{
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}, {Com, 0, 1, 0}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().addCard(receiverKey(spec));
    m_proxy->refuseWhen(FakeLinkProxy::cardIs(receiverKey(cabinets.at(0))));
    run(true);

    // Refused on its own port and no partner: the port is lost.
    QVERIFY(!cabinetAt(*m_model, 0, 0, 0)->getIsOnline());
    QVERIFY(!cabinetAt(*m_model, 0, 0, 1)->getIsOnline());
    QVERIFY(cabinetAt(*m_model, 0, 1, 0)->getIsOnline());
}

void TestCardDataCollector::silentCardEndsAtTheDeadline()
{
    // Shortens the deadline so that the test need not wait for its full length.
    HardwareInteractBase::setTimeScale(0.005);
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().addCard(receiverKey(spec));
    // Only one status read is held back, so the second run further down gets its answers normally.
    m_proxy->holdWhen(FakeLinkProxy::tagIs(StatusTag), 1);
    // A request that gets no answer at all ends the whole run with false, unlike a read that is
    // reported as failed, after which the walk continues.
    run(false);
    QCOMPARE(m_proxy->heldCount(), 1);

    // The late answer is ignored, and the next read starts afresh.
    m_proxy->releaseHeld();
    QTest::qWait(20);
    QCOMPARE(m_done->count(), 1);
    // Emptied so that a count of 1 below means the second run's report.
    m_done->clear();
    m_collector->readDeviceInfo(FactoryCardData);
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->at(0).at(0).toBool(), true);
}

// Shows that the deadline starts again with each request and does not cover the walk as a whole.
void TestCardDataCollector::deadlineCountsFromTheRequestInFlight()
{
    // Half a second from each request's own send.
    HardwareInteractBase::setTimeScale(0.1);
    // Built from the collector's own timeout plus the chain's margin and scaled the same way, so
    // the test follows changes to these constants.
    const qint64 deadlineMs = HardwareInteractBase::scaledMs(ScannerAndMonitorCardDataCOntroller::RequestTimeoutMs
                                                             + RequestChain::MarginMs);
    const QList<CabinetSpec> cabinets{{Com, 0, 0, 0}, {Com, 0, 0, 1}};
    addScreen(m_model, QStringLiteral("A"), cabinets);
    for (const CabinetSpec &spec : cabinets)
        m_proxy->memory().addCard(receiverKey(spec));
    // Holds back whatever is sent, so the walk moves only when the test releases a request.
    m_proxy->holdWhen(FakeLinkProxy::any());
    QElapsedTimer walk;
    walk.start();
    m_collector->readDeviceInfo(FactoryCardData);

    // The first cabinet's three reads each answer after half their
    // deadline: together they outlast one deadline, and the walk goes on.
    // The second cabinet's probe goes out only after the third read is
    // released, so its silence is timed from that release: the test may see
    // the held probe late, never early.
    QElapsedTimer silent;
    for (int read = 1; read <= 3; ++read) {
        QTRY_VERIFY(m_proxy->heldCount() == 1);
        // The count grows by one per release, so the next request is sent only after the previous
        // one has been answered.
        QCOMPARE(m_proxy->requestCount(), read);
        QElapsedTimer held;
        held.start();
        // With a deadline of 500 ms each read is held for at least 250 ms. Three of them take at
        // least 750 ms, longer than one deadline, and still no report may come.
        QTRY_VERIFY(held.elapsed() >= deadlineMs / 2);
        QCOMPARE(m_done->count(), 0);
        // Started before the release, because the release can lead straight to the next probe; a
        // later start could measure too little.
        if (read == 3)
            silent.start();
        m_proxy->releaseHeld();
    }
    QVERIFY(walk.elapsed() > deadlineMs);
    QVERIFY(cabinetAt(*m_model, 0, 0, 0)->getIsOnline());

    // The second cabinet's probe never answers: the walk ends a deadline
    // after that probe, not sooner.
    QTRY_VERIFY(m_proxy->heldCount() == 1);
    // Three reads for the first cabinet plus the second cabinet's probe.
    QCOMPARE(m_proxy->requestCount(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 5000);
    // The 5 ms of slack allow for a timer that fires slightly early. A deadline counted from the
    // start of the walk would have ended the run far sooner.
    QVERIFY2(silent.elapsed() >= deadlineMs - 5, qPrintable(QString::number(silent.elapsed())));
    QCOMPARE(m_done->at(0).at(0).toBool(), false);
    // No further request follows the expired probe.
    QCOMPARE(m_proxy->requestCount(), 4);
}

QTEST_GUILESS_MAIN(TestCardDataCollector)
#include "tst_carddatacollector.moc"
