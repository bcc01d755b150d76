#include "simwindow.h"
#include "scenefixture.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowbeacon.h"
#include "mainwindow/mainwindowhotbackup.h"
#include "mainwindow/tabs/tooltabs.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

// The window's beacon through the real DeviceServer to a simulated
// controller in a private network namespace: what the device page's beacon
// command writes to the cards, and that the beacon flag follows the cards'
// answers, not the presses.
namespace {

using ServerLaunch::ServerKey;

constexpr int Model = 0x6101;
constexpr quint32 Beacon = 0x0100009B;
constexpr int AllPorts = 255;
constexpr int AllCards = 0xFFFF;

using Write = QList<int>; // port, card, value

} // namespace

class TestBeaconGlue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void twoPressesLightAndPutBackTheCards();
    void nothingSelectedWritesNothing();
    void refusedWriteLeavesTheFlagOff_data();
    void refusedWriteLeavesTheFlagOff();
    void offlineRefusesAndStopsARunningBeacon();
    void laterTabStoppedFromAnotherTab();
    void closingTheWindowPutsTheCardsBack();

private:
    void press();
    QList<Write> beaconWrites() const;
    // The cabinets' own writes in card order (the selection's order is the
    // canvas's).
    static QList<Write> sortedTail(QList<Write> writes, int from);
    ScreenScene *addScreen();

    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    std::unique_ptr<SimControllerThread> m_sim;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    HardwareCommands *m_commands = nullptr;
    MainWindowBeacon *m_beacon = nullptr;
};

void TestBeaconGlue::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid() && m_caps.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();

    QVERIFY(SimWindow::loadTr61Capability(m_caps.path()));

    QVERIFY(SimWindow::startOneCardController(&m_sim));

    m_adapter = SimWindow::connectAdapter(&m_link);
    QVERIFY(m_adapter);
    MonitorPause::instance().setWriter([](const QString &) { return true; });

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_window->setStatusTimeoutMs(600000);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_editor = new ScreenEditorArea(m_window->screenTabWidget());
    m_editor->setDeviceListProvider([this] { return m_devices->currentDevices(); });
    m_window->setEditorArea(m_editor);
    m_window->show();
    m_window->setUiVisible(true);

    QVERIFY(SimWindow::bringOnline(m_window, m_devices, m_adapter));

    // As the program puts it together.
    m_beacon = MainWindowBeacon::install(m_window, m_devices, m_editor, m_adapter);
    m_commands = new HardwareCommands;
    MainWindowBeacon *beacon = m_beacon;
    m_commands->onBeacon = [beacon] { return beacon->toggle(); };
    m_window->setHardwareArea(m_commands);
    addScreen();
}

void TestBeaconGlue::cleanupTestCase()
{
    if (m_window) {
        m_window->setHardwareArea(nullptr);
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_editor;
        delete m_window;
    }
    delete m_commands;
    delete m_publisher;
    SimWindow::disconnectAdapter(&m_link);
    m_sim.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
}

void TestBeaconGlue::init()
{
    if (!m_beacon)
        QSKIP("the window is gone");
    m_sim->engine()->clearFaults();
    m_sim->engine()->clearLog();
}

void TestBeaconGlue::cleanup()
{
    // Every case leaves the cards and the flag as it found them.
    if (!m_beacon)
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!m_beacon->writer()->isWriting(), 30000);
    if (m_beacon->isBeaconOn()) {
        m_sim->engine()->clearFaults();
        press();
        QTRY_VERIFY_WITH_TIMEOUT(!m_beacon->isBeaconOn(), 30000);
    }
    for (ScreenScene *scene : m_editor->scenes())
        scene->clearSelection();
}

// The device page's beacon command, as the window receives it.
void TestBeaconGlue::press()
{
    emit m_window->toolTabs()->signal_beaconClicked();
}

QList<Write> TestBeaconGlue::beaconWrites() const
{
    QList<Write> found;
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && f.address == Beacon)
            found << Write{f.port, f.card, quint8(f.data.at(0))};
    return found;
}

QList<Write> TestBeaconGlue::sortedTail(QList<Write> writes, int from)
{
    std::sort(writes.begin() + from, writes.end());
    return writes;
}

ScreenScene *TestBeaconGlue::addScreen()
{
    const int tab = m_editor->screenCount();
    m_editor->addScreen(uchar(tab), QString(), ScreenEditorArea::defaultScreenName(tab + 1));
    m_window->screenTabWidget()->setCurrentIndex(m_window->screenTabWidget()->count() - 1);
    ScreenScene *scene = m_editor->currentView()->scene();
    // Wired to the connected device: two cards on port 0, one on port 1.
    const DeviceBaseInfo *device = m_devices->currentDevices().first();
    const QList<QPoint> cards{{0, 0}, {0, 1}, {1, 0}};
    for (int i = 0; i < cards.size(); ++i) {
        CabinetControl *cabinet = placeWiredCabinet(scene, QPointF(128 * i, 0), cards.at(i).x(), cards.at(i).y(),
                                                    device->getCommPortName());
        cabinet->cabinetInfo()->getDeviceInfo()->setDeviceID(device->getDeviceID());
    }
    scene->clearSelection();
    return scene;
}

void TestBeaconGlue::twoPressesLightAndPutBackTheCards()
{
    ScreenScene *scene = m_editor->currentView()->scene();
    const auto cabinets = scene->cabinets();
    QVERIFY(cabinets.size() >= 3);
    cabinets.at(1)->setSelected(true);
    cabinets.at(2)->setSelected(true);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);

    press();
    // The canvas blinks at once; the flag waits for the cards.
    QCOMPARE(scene->beaconCabinets().size(), 2);
    QVERIFY(!m_beacon->isBeaconOn());
    QVERIFY(changed.wait(30000));
    QCOMPARE(changed.first().first().toBool(), true);
    QVERIFY(m_beacon->isBeaconOn());
    QCOMPARE(sortedTail(beaconWrites(), 1),
             (QList<Write>{{AllPorts, AllCards, 5}, {0, 1, 161}, {1, 0, 161}}));

    m_sim->engine()->clearLog();
    press();
    QVERIFY(scene->beaconCabinets().isEmpty());
    QVERIFY(changed.wait(30000));
    QCOMPARE(changed.last().first().toBool(), false);
    QVERIFY(!m_beacon->isBeaconOn());
    QCOMPARE(beaconWrites(), (QList<Write>{{AllPorts, AllCards, 0}}));
}

void TestBeaconGlue::nothingSelectedWritesNothing()
{
    ScreenScene *scene = m_editor->currentView()->scene();
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);
    press();
    // A write starts within the press; none did.
    QVERIFY(!m_beacon->writer()->isWriting());
    QVERIFY(!m_beacon->isBeaconOn());
    QVERIFY(scene->beaconCabinets().isEmpty());
    QVERIFY(changed.isEmpty());
    QVERIFY(!m_window->statusLabel()->text().contains(QStringLiteral("该功能暂不可用")));
}

void TestBeaconGlue::refusedWriteLeavesTheFlagOff_data()
{
    QTest::addColumn<int>("passing");
    QTest::addColumn<QList<Write>>("expected");
    // The device's write refused: nothing is lit, the cards go back.
    QTest::newRow("device refused") << 0 << QList<Write>{{AllPorts, AllCards, 5}, {AllPorts, AllCards, 0}};
    // The second cabinet refused: the third is not written, the cards go back.
    QTest::newRow("cabinet refused") << 2
                                     << QList<Write>{{AllPorts, AllCards, 5}, {0, 0, 161}, {0, 1, 161},
                                                     {AllPorts, AllCards, 0}};
}

void TestBeaconGlue::refusedWriteLeavesTheFlagOff()
{
    QFETCH(int, passing);
    QFETCH(QList<Write>, expected);
    ScreenScene *scene = m_editor->currentView()->scene();
    const auto cabinets = scene->cabinets();
    for (CabinetControl *cabinet : cabinets)
        cabinet->setSelected(true);
    if (passing > 0)
        m_sim->engine()->injectFaultAt(Beacon, 1, SimFault{SimFault::None, 0}, passing);
    m_sim->engine()->injectFaultAt(Beacon, 1, SimFault{SimFault::Refuse, 1}, 1);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);

    press();
    QCOMPARE(scene->beaconCabinets().size(), cabinets.size());
    QTRY_VERIFY_WITH_TIMEOUT(!m_beacon->writer()->isWriting() && beaconWrites().size() == expected.size(), 30000);
    QVERIFY(changed.isEmpty());
    QVERIFY(!m_beacon->isBeaconOn());
    // The canvas stops blinking with the refusal.
    QVERIFY(scene->beaconCabinets().isEmpty());
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("维修模式打开失败"));
    QList<Write> seen = beaconWrites();
    QCOMPARE(seen.size(), expected.size());
    // The cabinets are written in the canvas's selection order: compare
    // the lit values and that no card was written twice.
    if (passing > 0) {
        QCOMPARE(seen.at(1).at(2), 161);
        QCOMPARE(seen.at(2).at(2), 161);
        QVERIFY(seen.at(1) != seen.at(2));
        seen[1] = expected.at(1);
        seen[2] = expected.at(2);
    }
    QCOMPARE(seen, expected);
}

void TestBeaconGlue::offlineRefusesAndStopsARunningBeacon()
{
    ScreenScene *scene = m_editor->currentView()->scene();
    scene->cabinets().first()->setSelected(true);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);
    press();
    QVERIFY(changed.wait(30000));
    QVERIFY(m_beacon->isBeaconOn());

    // The window goes offline: the devices' next report stops the beacon.
    m_sim->engine()->clearLog();
    m_window->setUiVisible(false);
    emit m_adapter->signals_updateAllDeviceCompleted(m_adapter);
    QVERIFY(scene->beaconCabinets().isEmpty());
    QVERIFY(changed.wait(30000));
    QVERIFY(!m_beacon->isBeaconOn());
    QCOMPARE(beaconWrites(), (QList<Write>{{AllPorts, AllCards, 0}}));

    // Offline, the command is refused: nothing blinks, nothing is written.
    m_sim->engine()->clearLog();
    press();
    QVERIFY(!m_beacon->writer()->isWriting());
    QVERIFY(scene->beaconCabinets().isEmpty());
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("该功能暂不可用"));
    m_window->setUiVisible(true);
}

void TestBeaconGlue::laterTabStoppedFromAnotherTab()
{
    // A tab added after the beacon was put together.
    ScreenScene *second = addScreen();
    second->cabinets().last()->setSelected(true);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);
    press();
    QVERIFY(changed.wait(30000));
    QVERIFY(m_beacon->isBeaconOn());
    QCOMPARE(sortedTail(beaconWrites(), 1), (QList<Write>{{AllPorts, AllCards, 5}, {1, 0, 161}}));

    // Back on the first tab, the press still ends the second tab's beacon.
    m_sim->engine()->clearLog();
    m_window->screenTabWidget()->setCurrentIndex(0);
    press();
    QVERIFY(second->beaconCabinets().isEmpty());
    QVERIFY(changed.wait(30000));
    QVERIFY(!m_beacon->isBeaconOn());
    QCOMPARE(beaconWrites(), (QList<Write>{{AllPorts, AllCards, 0}}));
}

void TestBeaconGlue::closingTheWindowPutsTheCardsBack()
{
    ScreenScene *scene = m_editor->currentView()->scene();
    scene->cabinets().first()->setSelected(true);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);
    press();
    QVERIFY(changed.wait(30000));
    QVERIFY(m_beacon->isBeaconOn());

    m_sim->engine()->clearLog();
    QVERIFY(m_window->close());
    QVERIFY(scene->beaconCabinets().isEmpty());
    QVERIFY(changed.wait(30000));
    QVERIFY(!m_beacon->isBeaconOn());
    QCOMPARE(beaconWrites(), (QList<Write>{{AllPorts, AllCards, 0}}));
}

QTEST_MAIN(TestBeaconGlue)
#include "test_beaconglue.moc"
