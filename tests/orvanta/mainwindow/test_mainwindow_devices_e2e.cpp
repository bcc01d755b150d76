#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"

#include "adapter/devicedataadapter.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "drawer.h"
#include "draweritemcontent.h"
#include "linkcodec.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include "fakeareas.h"

#include <QLabel>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The main window's devices through the real DeviceServer and two simulated
// controllers: online mode shows them, a controller that goes away makes its
// cabinets offline and coming back online again, and the server going away
// leaves every device offline with a status message.
namespace {

constexpr quint8 Receiver = 1;
constexpr int Model = 0x6101;
constexpr quint32 CardBlock = 0x02000000;
const QString ServerKey = QStringLiteral("THISISVESSASERVER");

bool launchServer(const QString &program)
{
    if (!QProcess::startDetached(program, QStringList()))
        return false;
    return QTest::qWaitFor(
        [] {
            QLocalSocket probe;
            probe.connectToServer(LinkCodec::serverName());
            return probe.waitForConnected(50);
        },
        10000);
}

// A 128 x 128 cabinet behind every receiving card.
QByteArray cardBlock()
{
    QByteArray block(512, '\0');
    block[23] = char(128);
    block[25] = char(128);
    return block;
}

// The canvas: cabinets wired to the devices, and the online marks it gets.
class WiredEditor : public FakeEditor
{
public:
    bool hasSceneItems() const override { return true; }
    void setAllCabinetsOffline() override { online.clear(); }
    QList<DeviceCabinetEntry> cabinetsOfDevice(const DeviceBaseInfo &device) const override
    {
        return wired.value(device.getCommPortName());
    }
    void setCabinetsOnline(const DeviceBaseInfo &device, const QList<int> &ids) override
    {
        online[device.getCommPortName()] = ids;
    }

    QMap<QString, QList<DeviceCabinetEntry>> wired;
    QMap<QString, QList<int>> online;
};

DeviceCabinetEntry cabinet(int id, int port, int chain)
{
    DeviceCabinetEntry entry;
    entry.id = id;
    entry.portIndex = port;
    entry.chainPosition = quint16(chain);
    entry.width = 128;
    entry.height = 128;
    return entry;
}

} // namespace

class TestMainWindowDevicesE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlineModeShowsTheSimulatedDevices();
    void aControllerGoneMakesItsCabinetsOffline();
    void theControllerBackMakesThemOnlineAgain();
    void serverStopLeavesEveryDeviceOffline();

private:
    void startController(std::unique_ptr<SimControllerThread> *sim, const char *address, int portZeroCards);
    // Reconnects until the drawer shows the expected online marks.
    bool reconnectUntil(const QList<bool> &marks);
    QList<bool> drawerMarks() const;
    QString portOf(int item) const;

    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    QString m_server;
    std::unique_ptr<SimControllerThread> m_first;
    std::unique_ptr<SimControllerThread> m_second;
    QString m_firstPort;
    QString m_secondPort;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    WiredEditor m_editor;
};

void TestMainWindowDevicesE2E::startController(std::unique_ptr<SimControllerThread> *sim, const char *address,
                                               int portZeroCards)
{
    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QString::fromLatin1(address));
    sim->reset(new SimControllerThread);
    QVERIFY((*sim)->start(options));
    SimEngine *engine = (*sim)->engine();
    engine->setCascade(1, Model, 1024);
    engine->setReceiverCards(0, 0, portZeroCards);
    engine->setReceiverCards(0, 1, 1);
    for (int card = 0; card < portZeroCards; ++card)
        engine->setMemory(Receiver, 0, 0, quint16(card), CardBlock, cardBlock());
    engine->setMemory(Receiver, 0, 1, 0, CardBlock, cardBlock());
}

void TestMainWindowDevicesE2E::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid() && m_caps.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    m_server = QStringLiteral(ORVANTA_BIN_DIR "/DeviceServer");

    QFile cap(m_caps.filePath(QStringLiteral("tr61.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>0</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>2</NetPortCount>\n  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));

    startController(&m_first, "127.0.0.2", 2);
    startController(&m_second, "127.0.0.3", 1);
    m_firstPort = m_first->controller()->networkPortName();
    m_secondPort = m_second->controller()->networkPortName();

    DeviceDataAdapter::setTimeScale(0.05);
    m_adapter = DeviceDataAdapter::getInstance();
    m_adapter->setServerLauncher([](const QString &program) { return launchServer(program); });
    m_adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    m_link.reset(new AdapterDeviceLink(m_adapter));
    DeviceLink::setInstance(m_link.get());
    QVERIFY(m_link->Init(m_server));

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_window->setEditorArea(&m_editor);
    m_window->setStatusTimeoutMs(600000);
    m_window->show();
    m_window->setUiVisible(true);

    // The first controller: two cabinets on port 0 and one on port 1; the
    // second: one on each port, of which port 0 reports a card.
    m_editor.wired[m_firstPort] = {cabinet(1, 0, 0), cabinet(2, 0, 1), cabinet(3, 1, 0)};
    m_editor.wired[m_secondPort] = {cabinet(4, 0, 0), cabinet(5, 1, 0), cabinet(6, 0, 1)};
}

void TestMainWindowDevicesE2E::cleanupTestCase()
{
    if (m_window) {
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_window;
    }
    delete m_publisher;
    DeviceLink::setInstance(nullptr);
    m_link.reset();
    DeviceDataAdapter::deleteInstance();
    SingleInstance::requestQuit(ServerKey, 10000);
    m_second.reset();
    m_first.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
}

QList<bool> TestMainWindowDevicesE2E::drawerMarks() const
{
    QList<bool> marks;
    const QList<DrawerItem *> items = m_window->deviceDrawer()->drawerItemList();
    for (const DrawerItem *item : items)
        marks << item->getBOnline();
    return marks;
}

QString TestMainWindowDevicesE2E::portOf(int item) const
{
    return m_window->deviceDrawer()->drawerItemList().at(item)->getDevicePortName();
}

bool TestMainWindowDevicesE2E::reconnectUntil(const QList<bool> &marks)
{
    // A connect pass takes about a second of discovery; a pass that missed a
    // controller is followed by another.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QSignalSpy done(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        m_window->slot_reconnectClicked();
        if (done.wait(15000) && drawerMarks() == marks)
            return true;
        QTest::qWait(200);
    }
    return false;
}

void TestMainWindowDevicesE2E::onlineModeShowsTheSimulatedDevices()
{
    QVERIFY(reconnectUntil({true, true}));
    QCOMPARE(portOf(0), m_firstPort);
    QCOMPARE(portOf(1), m_secondPort);
    QCOMPARE(m_devices->currentDevices().size(), 2);

    // The rows show the cabinet sizes the cards reported: two 128 x 128 on
    // port 0 of the first controller as one button with the count 2.
    auto *rows = qobject_cast<DrawerItemContent *>(m_window->deviceDrawer()->drawerItemList().at(0)->getItem());
    QVERIFY(rows);
    QCOMPARE(rows->lsRowLineItems().size(), 2);
    QCOMPARE(rows->lsRowLineItems().at(0)->cabinetButtonList().size(), 1);

    // At the next tick every cabinet with a card is online; of the second
    // controller's port 0 only the first in the chain.
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.online.value(m_firstPort), (QList<int>{1, 3, 2}), 5000);
    QCOMPARE(m_editor.online.value(m_secondPort), (QList<int>{4, 5}));
}

void TestMainWindowDevicesE2E::aControllerGoneMakesItsCabinetsOffline()
{
    m_first.reset();
    QVERIFY(reconnectUntil({false, true}));
    // The device stays in the drawer, offline, in its place.
    QCOMPARE(portOf(0), m_firstPort);
    QTRY_VERIFY_WITH_TIMEOUT(!m_editor.online.contains(m_firstPort) && m_editor.online.contains(m_secondPort), 5000);
    QCOMPARE(m_editor.online.value(m_secondPort), (QList<int>{4, 5}));
}

void TestMainWindowDevicesE2E::theControllerBackMakesThemOnlineAgain()
{
    startController(&m_first, "127.0.0.2", 2);
    QVERIFY(reconnectUntil({true, true}));
    QCOMPARE(portOf(0), m_firstPort);
    QCOMPARE(m_devices->currentDevices().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.online.value(m_firstPort), (QList<int>{1, 3, 2}), 5000);
}

void TestMainWindowDevicesE2E::serverStopLeavesEveryDeviceOffline()
{
    QTest::ignoreMessage(QtWarningMsg, "connection to the device server lost");
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(drawerMarks(), (QList<bool>{false, false}), 10000);
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("服务已退出"));
    QVERIFY(!m_devices->hasReportedDevices());
    QVERIFY(!m_window->getServerState());
    QTRY_VERIFY_WITH_TIMEOUT(m_editor.online.isEmpty(), 5000);
}

QTEST_MAIN(TestMainWindowDevicesE2E)
#include "test_mainwindow_devices_e2e.moc"
