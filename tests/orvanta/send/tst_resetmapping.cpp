/*
 * Checks HWResetDevice, which sends three writes one after another and stops at the first that
 * fails, and MappingDisplay, whose on/off flag changes only when a write was taken. The reset
 * tests compare the requests recorded by a fake link with a table of expected steps, and the
 * outcome with the completion signal. The mapping tests need no link: hooks report the online
 * state, record the selection and decide whether a write is taken.
 */
#include "send/hwresetdevice.h"
#include "send/mappingdisplay.h"

#include "devicebaseinfo.h"
#include "fakelinkproxy.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The factory reset's three writes against the fake link, and the mapping
// flag that follows only issued writes.
namespace {

const QString Port = QStringLiteral("COM3");
constexpr quint8 Id = 2;

} // namespace

class TestResetMapping : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resetSteps_data();
    void resetSteps();
    void resetWithoutDevice();

    void mappingFlag();
    void portMappingSetsTheFlag();

private:
    std::unique_ptr<FakeLinkProxy> m_proxy;
    std::unique_ptr<DeviceBaseInfo> m_device;
};

void TestResetMapping::initTestCase()
{
    qRegisterMetaType<void *>("void*");
    // The completion signal carries this pointer, and resetSteps() reads it back from the spy's
    // QVariant.
    qRegisterMetaType<DeviceBaseInfo *>("DeviceBaseInfo*");
}

void TestResetMapping::init()
{
    m_proxy.reset(new FakeLinkProxy);
    m_proxy->start();
    m_proxy->memory().addCard(SimulatedCardMemory::sender(Port, Id));
    // Has the same port and id as the card added above; the requests are later checked against
    // both.
    m_device.reset(new DeviceBaseInfo(0x6101, Port, qint8(Id), true, 4, 0, 1));
}

void TestResetMapping::cleanup()
{
    m_proxy->stop();
    m_proxy.reset();
    m_device.reset();
}

void TestResetMapping::resetSteps_data()
{
    // An empty tag means that no step is disturbed. The sent column counts the disturbed step as
    // well, since the link records a request even when it refuses it.
    QTest::addColumn<QString>("failingTag");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("result");
    QTest::newRow("all good") << QString() << false << 3 << true;
    QTest::newRow("step 1 fails") << QStringLiteral("ResetSoftSpaceFlag") << false << 1 << false;
    QTest::newRow("step 2 fails") << QStringLiteral("ResetBackupFlag") << false << 2 << false;
    QTest::newRow("step 3 fails") << QStringLiteral("ResetDeviceFlag") << false << 3 << false;
    // Refused means that the link does not take the write at all. Step 1 has no such row, because
    // the start call itself then returns false; resetWithoutDevice() covers that.
    QTest::newRow("step 2 refused") << QStringLiteral("ResetBackupFlag") << true << 2 << false;
    QTest::newRow("step 3 refused") << QStringLiteral("ResetDeviceFlag") << true << 3 << false;
}

void TestResetMapping::resetSteps()
{
    QFETCH(QString, failingTag);
    QFETCH(bool, refuse);
    QFETCH(int, sent);
    QFETCH(bool, result);
    if (!failingTag.isEmpty()) {
        // A failed write is taken and answered later with an unsuccessful result, whereas a
        // refused one never starts. Both have to end the reset with a single report.
        if (refuse)
            m_proxy->refuseWhen(FakeLinkProxy::tagIs(failingTag));
        else
            m_proxy->failWhen(FakeLinkProxy::tagIs(failingTag), CommResults::ok, PackageResults::ok, 1);
    }

    HWResetDevice reset(m_proxy.get());
    reset.setDeviceInfo(m_device.get());
    // Attached before the start, so that no report is lost.
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    QVERIFY(reset.resetDataSendBegin());
    QVERIFY(done.wait(5000));
    QVERIFY(!done.wait(200)); // one report only
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), result);
    QCOMPARE(done.at(0).at(1).value<DeviceBaseInfo *>(), m_device.get());

    struct Step
    {
        // One expected request. A reserved2 of -1 means that port, card and reserved2 are not
        // compared for that step.
        QString tag;
        quint32 address;
        QByteArray data;
        int timeout;
        quint8 port;
        quint16 card;
        int reserved2;
    };
    const QList<Step> steps{
        {QStringLiteral("ResetSoftSpaceFlag"), 0x05000000, QByteArray("0000"), 5000, 0, 0, -1},
        {QStringLiteral("ResetBackupFlag"), 0x05065000, QByteArray("0000"), 5000, 0, 0, -1},
        {QStringLiteral("ResetDeviceFlag"), 0x01000002, QByteArray(1, '\1'), 12000, 255, 0xFFFF, 7},
    };
    const QList<FakeRequest> requests = m_proxy->requests();
    // Stops the test on a wrong count, so steps.at(i) below cannot run past the three entries.
    QCOMPARE(requests.size(), sent);
    for (int i = 0; i < requests.size(); ++i) {
        const FakeRequest &r = requests.at(i);
        const Step &s = steps.at(i);
        QCOMPARE(r.tag, s.tag);
        QVERIFY(r.write);
        QVERIFY(!r.broadcast);
        QCOMPARE(r.comName, Port);
        QCOMPARE(int(r.destination), int(Id));
        QCOMPARE(r.address, s.address);
        QCOMPARE(r.data, s.data);
        QCOMPARE(r.timeout, s.timeout);
        if (s.reserved2 >= 0) {
            QCOMPARE(int(r.port), int(s.port));
            QCOMPARE(int(r.card), int(s.card));
            QCOMPARE(r.reserved2, s.reserved2);
        }
    }
}

void TestResetMapping::resetWithoutDevice()
{
    HWResetDevice reset(m_proxy.get());
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    // Without a device the start fails before anything reaches the link. That is why the count at
    // the end is 1 and not 2.
    QVERIFY(!reset.resetDataSendBegin());
    m_proxy->refuseWhen(FakeLinkProxy::any());
    reset.setDeviceInfo(m_device.get());
    // Step 1 refused: the caller reports, no signal follows.
    QVERIFY(!reset.resetDataSendBegin());
    QVERIFY(!done.wait(200));
    QCOMPARE(m_proxy->requestCount(), 1);
}

void TestResetMapping::mappingFlag()
{
    bool online = false;
    bool writeTaken = true;
    QList<bool> writes;
    QList<int> selected;
    MappingDisplay::Hooks hooks;
    // The hooks capture by reference, so changing online or writeTaken between calls changes what
    // the next toggle meets.
    hooks.isOnline = [&] { return online; };
    hooks.select = [&](const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports) {
        selected << devices.size() << ports.size();
    };
    hooks.write = [&](bool on) {
        writes << on;
        return writeTaken;
    };
    MappingDisplay mapping(hooks);
    const QList<DeviceBaseInfo *> panel{m_device.get()};

    // Offline: no write, the flag stays in step with the screen.
    QVERIFY(!mapping.toggle(panel));
    QVERIFY(!mapping.isOn());
    QVERIFY(writes.isEmpty());

    online = true;
    QVERIFY(mapping.toggle(panel));
    QVERIFY(mapping.isOn());
    // One device and no port. The list holds only this pair, so the offline attempt did not select
    // anything.
    QCOMPARE(selected, (QList<int>{1, 0}));

    // A write the link did not take keeps the flag.
    writeTaken = false;
    QVERIFY(!mapping.toggle(panel));
    QVERIFY(mapping.isOn());
    writeTaken = true;
    QVERIFY(mapping.toggle(panel));
    QVERIFY(!mapping.isOn());
    // The refused switch-off reached the hook too, so false appears twice although the flag
    // changed only once.
    QCOMPARE(writes, (QList<bool>{true, false, false}));
}

void TestResetMapping::portMappingSetsTheFlag()
{
    QList<bool> writes;
    // Filled with a copy inside the hook, so the checks do not depend on how long the port pointer
    // stays valid.
    PortInfo seen;
    QList<int> selected;
    MappingDisplay::Hooks hooks;
    hooks.isOnline = [] { return true; };
    hooks.select = [&](const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports) {
        selected << devices.size() << ports.size();
        if (!ports.isEmpty())
            seen = *ports.first();
    };
    hooks.write = [&](bool on) {
        writes << on;
        return true;
    };
    MappingDisplay mapping(hooks);
    QVERIFY(mapping.openPortMapping(m_device.get(), 3));
    QVERIFY(mapping.isOn());
    QCOMPARE(seen.getCommPortName(), Port);
    QCOMPARE(int(seen.getDeviceID()), int(Id));
    QCOMPARE(int(seen.getPortIndex()), 3);
    // No device and one port: the counterpart of the {1, 0} a panel toggle selects.
    QCOMPARE(selected, (QList<int>{0, 1}));
    // The next button press switches all devices off.
    QVERIFY(mapping.toggle({m_device.get()}));
    QVERIFY(!mapping.isOn());
    QCOMPARE(writes, (QList<bool>{true, false}));
    // The list keeps growing: the port selection first, then one device without ports from the
    // toggle.
    QCOMPARE(selected, (QList<int>{0, 1, 1, 0}));
}

QTEST_MAIN(TestResetMapping)
#include "tst_resetmapping.moc"
