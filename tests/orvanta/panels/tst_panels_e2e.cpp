#include "orvantatestpaths.h"
#include "../adapter/serverlaunch.h"

#include "panels/cabinetpropertyframe.h"
#include "panels/inputadjustframes.h"

#include "adapter/devicedataadapter.h"
#include "comboboxex.h"
#include "devicecapability.h"
#include "inputcontrols.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The panels' writes through the real device adapter and DeviceServer to a
// simulated controller: contrast, hue and saturation each change only their
// own register, and the test pattern reaches the cards only online.
namespace {

constexpr quint8 Sender = 0;
constexpr quint8 Receiver = 1;
constexpr int Model = 0x6101;
constexpr quint32 ContrastRegister = 0x13050002;
constexpr quint32 SaturationRegister = 0x13050004;
constexpr quint32 HueRegister = 0x13050005;
constexpr quint32 SelfTestRegister = 0x02000101;

} // namespace

class TestPanelsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachColourValueKeepsTheOtherTwo();
    void testPatternReachesTheCardsOnlyOnline();

private:
    QByteArray colourRegisters() const;
    bool waitForResult(QSignalSpy &spy, int count);

    QTemporaryDir m_dir;
    std::unique_ptr<SimControllerThread> m_sim;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;
};

void TestPanelsE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    qRegisterMetaType<ResultDataOfDevice *>();

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    m_sim.reset(new SimControllerThread);
    QVERIFY(m_sim->start(options));
    m_sim->engine()->setCascade(1, Model, 1024);
    m_sim->engine()->setReceiverCards(0, 0, 1);
    m_sim->engine()->setMemory(Sender, 0, 0, 0, ContrastRegister, QByteArray(1, char(33)));
    m_sim->engine()->setMemory(Sender, 0, 0, 0, SaturationRegister, QByteArray(1, char(66)));
    m_sim->engine()->setMemory(Sender, 0, 0, 0, HueRegister, QByteArray(2, '\0'));

    DeviceDataAdapter::setTimeScale(0.05);
    m_adapter = DeviceDataAdapter::getInstance();
    m_adapter->setServerLauncher([](const QString &program) { return ServerLaunch::launchServer(program); });
    QMap<int, DeviceCapability *> caps;
    auto *capability = new DeviceCapability;
    capability->ModelID = Model;
    capability->m_sendProperty->setNetCount(2);
    caps.insert(Model, capability);
    m_adapter->SetDeviceCapability(caps);
    delete capability;
    QVERIFY(m_adapter->Init(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"))));
    // A connect pass takes about a second of discovery; ask again when it missed.
    bool listed = false;
    for (int attempt = 0; attempt < 4 && !listed; ++attempt) {
        listed = QTest::qWaitFor(
            [this] {
                QList<DeviceBaseInfo *> devices;
                m_adapter->GetSendDeviceList(&devices);
                if (devices.size() == 1)
                    m_device.reset(new DeviceBaseInfo(*devices.first()));
                const int n = devices.size();
                qDeleteAll(devices);
                return n == 1;
            },
            6000);
        if (!listed)
            m_adapter->ReconnectDevice();
    }
    QVERIFY(listed);
    QCOMPARE(m_device->getCommPortName(), m_sim->controller()->networkPortName());
}

void TestPanelsE2E::cleanupTestCase()
{
    if (m_adapter) {
        DeviceDataAdapter::deleteInstance();
        m_adapter = nullptr;
        SingleInstance::requestQuit(ServerLaunch::ServerKey, 10000);
    }
    m_sim.reset();
    DeviceDataAdapter::setTimeScale(1.0);
}

QByteArray TestPanelsE2E::colourRegisters() const
{
    SimEngine *sim = m_sim->engine();
    return sim->memory(Sender, 0, 0, 0, ContrastRegister, 1) + sim->memory(Sender, 0, 0, 0, SaturationRegister, 1)
        + sim->memory(Sender, 0, 0, 0, HueRegister, 2);
}

bool TestPanelsE2E::waitForResult(QSignalSpy &spy, int count)
{
    const bool done = QTest::qWaitFor([&] { return spy.size() >= count; }, 10000);
    for (const QList<QVariant> &args : spy) {
        if (auto *result = args.at(1).value<ResultDataOfDevice *>()) {
            if (result->resultType() != EResultType::ok)
                qWarning("a write failed");
        }
    }
    return done;
}

void TestPanelsE2E::eachColourValueKeepsTheOtherTwo()
{
    InputParamAdjustFrame frame;
    frame.setCurrentDeviceInfo(m_device.get());
    frame.setCurrentVideoSource(VideoSource_HDMI);
    DevicePropertyData data;
    data.m_inputParam.currentSource = VideoSource_HDMI;
    VideoSourceParam shown;
    shown.m_contrast = 33;
    shown.m_saturation = 66;
    data.m_inputParam.sources.insert(VideoSource_HDMI, shown);
    frame.updateData(&data);
    frame.setIsOnline(true);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QSignalSpy results(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent);
    // Hue typed into its box.
    frame.hueBox()->setFocus();
    frame.hueBox()->selectAll();
    QTest::keyClicks(frame.hueBox(), QStringLiteral("25"));
    QTest::keyClick(frame.hueBox(), Qt::Key_Return);
    QVERIFY(waitForResult(results, 1));
    QByteArray expected = QByteArray(1, char(33)) + QByteArray(1, char(66)) + QByteArray("\x19\x00", 2);
    QCOMPARE(colourRegisters(), expected);

    // Contrast from a slider release.
    frame.contrastSlider()->setValue(50);
    QTest::mouseRelease(frame.contrastSlider(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(waitForResult(results, 2));
    expected[0] = char(50);
    QCOMPARE(colourRegisters(), expected);

    frame.saturationSlider()->setValue(80);
    QTest::mouseRelease(frame.saturationSlider(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(waitForResult(results, 3));
    expected[1] = char(80);
    QCOMPARE(colourRegisters(), expected);
    QVERIFY(!results.wait(300));
    QCOMPARE(results.size(), 3); // one write per release
    for (const QList<QVariant> &args : results)
        delete args.at(1).value<ResultDataOfDevice *>();
}

void TestPanelsE2E::testPatternReachesTheCardsOnlyOnline()
{
    CabinetPropertyFrame panel;
    panel.setColorAdjustDevList({m_device.get()});
    SimEngine *sim = m_sim->engine();
    auto selfTests = [sim] {
        QList<int> values;
        for (const SimFrame &f : sim->frames()) {
            if (f.deviceType == Receiver && f.op == 1 && f.address == SelfTestRegister && !f.data.isEmpty())
                values << quint8(f.data.at(0));
        }
        return values;
    };
    sim->clearLog();
    panel.testPatternBox()->setCurrentIndex(1);
    QVERIFY(!QTest::qWaitFor([&] { return !selfTests().isEmpty(); }, 500));

    QSignalSpy results(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent);
    panel.setIsOnline(true);
    panel.testPatternBox()->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(selfTests().contains(2), 10000);
    panel.testPatternBox()->setCurrentIndex(9);
    QTRY_VERIFY_WITH_TIMEOUT(selfTests().contains(10), 10000);
    panel.testPatternBox()->setCurrentIndex(0);
    QTRY_VERIFY_WITH_TIMEOUT(selfTests().endsWith(0), 10000);
    QCOMPARE(panel.testPatternBox()->currentIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(results.size() >= 3, 10000);
    for (const QList<QVariant> &args : results)
        delete args.at(1).value<ResultDataOfDevice *>();
}

QTEST_MAIN(TestPanelsE2E)
#include "tst_panels_e2e.moc"
