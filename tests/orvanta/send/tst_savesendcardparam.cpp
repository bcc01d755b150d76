/*
 * Gives SaveSendCardParamAccessor lists of devices whose cards exist in the fake link's memory,
 * then compares the requests the link recorded with the expected ones. init() starts a new proxy
 * for each test, devices() creates the devices together with their simulated cards, and cleanup()
 * takes it all down again. Rules that make a card fail, refuse or stay silent have to be set on
 * the proxy before SaveParameter() is called, because the whole run takes place inside that call.
 */
#include "send/savesendcardparamaccessor.h"

#include "devicebaseinfo.h"
#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The parameter save of a list of sending cards against the in-process fake
// link: which cards are asked, in which order and with which tags, where the
// run stops and that it reports exactly once.
namespace {

constexpr quint32 SaveAddress = 0x01000001;
constexpr int Model = 0x6101;
const QString Port = QStringLiteral("A1");
// Mid goes with a save that another online card follows, Last with the save of the last online
// card.
const QString Mid = QStringLiteral("saveCmd");
const QString Last = QStringLiteral("writeSaveParameters");

} // namespace

class TestSaveSendCardParam : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void run_data();
    void run();
    void unansweredCardEndsTheRunOnce();
    void accessorRunsAgain();

private:
    QList<DeviceBaseInfo *> devices(const QList<int> &onlineStates);

    // The accessors hold this as a raw pointer. They are locals of the test functions, so they are
    // gone before cleanup() destroys the proxy.
    std::unique_ptr<FakeLinkProxy> m_proxy;
    QList<DeviceBaseInfo *> m_devices;
};

void TestSaveSendCardParam::initTestCase()
{
    qRegisterMetaType<void *>("void*");
}

void TestSaveSendCardParam::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
}

void TestSaveSendCardParam::cleanup()
{
    // The scale is static and would carry over into the next test. It is set back here because a
    // failed check leaves a test function early.
    HardwareInteractBase::setTimeScale(1.0);
    m_proxy->stop();
    m_proxy.reset();
    qDeleteAll(m_devices);
    // qDeleteAll() leaves the pointers in the list. Without clear() the next devices() call would
    // return them again, dangling.
    m_devices.clear();
}

// Appends to m_devices and returns the whole list, so a test calls it once. The devices stay owned
// by the fixture.
QList<DeviceBaseInfo *> TestSaveSendCardParam::devices(const QList<int> &onlineStates)
{
    for (int i = 0; i < onlineStates.size(); ++i) {
        // Device IDs 10, 11, ... so that the index written is not the list index.
        auto *device = new DeviceBaseInfo(Model, Port, qint8(10 + i), true, 4, 0, quint8(onlineStates.at(i)));
        // Offline devices get a card too, so a missing request comes from the online state and not
        // from an absent card.
        m_proxy->memory().addCard(SimulatedCardMemory::sender(Port, quint8(10 + i)));
        m_devices << device;
    }
    return m_devices;
}

void TestSaveSendCardParam::run_data()
{
    QTest::addColumn<QList<int>>("online");
    QTest::addColumn<int>("failing");  // device ID whose save fails, -1 none
    QTest::addColumn<int>("refusing"); // device ID whose save the link refuses, -1 none
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("result");

    QTest::newRow("one card") << QList<int>{1} << -1 << -1 << QList<int>{10} << QStringList{Last} << true;
    QTest::newRow("three cards") << QList<int>{1, 1, 1} << -1 << -1 << QList<int>{10, 11, 12}
                                 << QStringList{Mid, Mid, Last} << true;
    // Card 11 still carries Mid, since card 12 would have followed; the failure then keeps 12 from
    // being asked.
    QTest::newRow("second fails") << QList<int>{1, 1, 1} << 11 << -1 << QList<int>{10, 11}
                                  << QStringList{Mid, Mid} << false;
    QTest::newRow("last fails") << QList<int>{1, 1} << 11 << -1 << QList<int>{10, 11} << QStringList{Mid, Last}
                                << false;
    // The states 1, 0, 1, 0 leave cards 10 and 12. Card 12 gets Last although an offline device
    // still follows it in the list.
    QTest::newRow("offline skipped") << QList<int>{1, 0, 1, 0} << -1 << -1 << QList<int>{10, 12}
                                     << QStringList{Mid, Last} << true;
    // A refused request is recorded as well, which is why card 10 counts as asked.
    QTest::newRow("first refused") << QList<int>{1, 1} << -1 << 10 << QList<int>{10} << QStringList{Mid} << false;
    QTest::newRow("last refused") << QList<int>{1, 1} << -1 << 11 << QList<int>{10, 11} << QStringList{Mid, Last}
                                  << false;
    // Nothing was saved: the caller must not take the relations for kept.
    QTest::newRow("no online card") << QList<int>{0, 2} << -1 << -1 << QList<int>{} << QStringList{} << false;
    // SaveParameter() returns true here too; the false arrives through the signal.
    QTest::newRow("empty list") << QList<int>{} << -1 << -1 << QList<int>{} << QStringList{} << false;
}

void TestSaveSendCardParam::run()
{
    QFETCH(QList<int>, online);
    QFETCH(int, failing);
    QFETCH(int, refusing);
    QFETCH(QList<int>, asked);
    QFETCH(QStringList, tags);
    QFETCH(bool, result);

    const QList<DeviceBaseInfo *> list = devices(online);
    if (failing >= 0)
        m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, quint8(failing))),
                          CommResults::ok, PackageResults::ok, 1);
    if (refusing >= 0)
        m_proxy->refuseWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, quint8(refusing))));

    SaveSendCardParamAccessor accessor(m_proxy.get());
    QSignalSpy done(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    // True says nothing about the saves themselves: the rows that expect a false report pass this
    // check as well.
    QVERIFY(accessor.SaveParameter(list));
    // The run has ended when the call returns, with its one report.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), result);

    const QList<FakeRequest> requests = m_proxy->requests();
    QList<int> seenCards;
    QStringList seenTags;
    for (const FakeRequest &r : requests) {
        seenCards << int(r.destination);
        seenTags << r.tag;
        QVERIFY(r.write);
        QVERIFY(!r.broadcast);
        QCOMPARE(r.comName, Port);
        QCOMPARE(r.deviceType, 0);
        QCOMPARE(r.address, SaveAddress);
        QCOMPARE(r.data, QByteArray(1, '\0'));
        QCOMPARE(r.timeout, 3000);
    }
    // Compared as lists, so a repeated or swapped request fails the test, not just a missing one.
    QCOMPARE(seenCards, asked);
    QCOMPARE(seenTags, tags);
}

void TestSaveSendCardParam::unansweredCardEndsTheRunOnce()
{
    const QList<DeviceBaseInfo *> list = devices({1, 1});
    m_proxy->holdWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, 10)));
    // A two-hundredth of the normal scale, so that the wait for the held answer ends soon.
    HardwareInteractBase::setTimeScale(0.005);

    SaveSendCardParamAccessor accessor(m_proxy.get());
    QSignalSpy done(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    QVERIFY(accessor.SaveParameter(list));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(m_proxy->requestCount(), 1);

    // The late answer of the card is dropped: no second report, no next card.
    QCOMPARE(m_proxy->heldCount(), 1);
    m_proxy->releaseHeld(-1);
    QTRY_COMPARE(m_proxy->heldCount(), 0);
    // wait() runs the event loop and returns false if no signal came within 200 ms.
    QVERIFY(!done.wait(200));
    QCOMPARE(m_proxy->requestCount(), 1);
}

void TestSaveSendCardParam::accessorRunsAgain()
{
    const QList<DeviceBaseInfo *> list = devices({1, 1});
    // The final 1 limits the rule to one request. The first run stops at card 10 after one
    // request, the second asks both cards, which makes three in all.
    m_proxy->failWhen(FakeLinkProxy::cardIs(SimulatedCardMemory::sender(Port, 10)), CommResults::timeout,
                      PackageResults::timeOut, 0, 1);

    SaveSendCardParamAccessor accessor(m_proxy.get());
    QSignalSpy done(&accessor, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    QVERIFY(accessor.SaveParameter(list));
    QVERIFY(accessor.SaveParameter(list));
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(done.at(1).at(0).toBool(), true);
    QCOMPARE(m_proxy->requestCount(), 3);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// it.
QTEST_MAIN(TestSaveSendCardParam)
#include "tst_savesendcardparam.moc"
