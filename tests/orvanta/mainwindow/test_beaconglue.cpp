#include "onlineprogram.h"
#include "scenefixture.h"

#include "adapter/devicedataadapter.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowbeacon.h"
#include "panels/cabinetpropertyframe.h"

#include "messageboxanswer.h"

#include "devicebaseinfo.h"
#include "kvtabwidget.h"
#include "simcontroller.h"
#include "tablewidgetex.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

// The window's beacon in the program as main.cpp assembles it, through the
// real DeviceServer to a simulated controller in a private network
// namespace: what the cabinet panel's beacon button writes to the cards, and
// that the beacon flag follows the cards' answers, not the presses.
namespace {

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
    // Wires the current tab's screen to the connected device: two cards on
    // port 0, one on port 1.
    ScreenScene *wireScreen();

    OnlineProgram m_program;
    SimControllerThread *m_sim = nullptr;
    DeviceDataAdapter *m_adapter = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    QPointer<MainWindowBeacon> m_beacon;
};

void TestBeaconGlue::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    QVERIFY(m_program.startController());
    m_sim = m_program.controller();
    m_sim->engine()->setReceiverCards(0, 0, 2);
    QVERIFY(m_program.openStartPage());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Beacon"), 1, 1));
    m_window = m_program.window();
    m_window->setStatusTimeoutMs(600000);
    m_adapter = DeviceDataAdapter::getInstance();
    m_devices = m_window->findChild<MainWindowDevices *>();
    QVERIFY(m_devices && m_devices->currentDevices().size() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_devices->currentDevices().first()->getDevOnlineState(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isReadingBack(), 20000);
    m_editor = dynamic_cast<ScreenEditorArea *>(m_window->editorArea());
    QVERIFY(m_editor);
    m_beacon = m_window->findChild<MainWindowBeacon *>();
    QVERIFY(m_beacon);
    QVERIFY(m_window->findChild<CabinetPropertyFrame *>());
    wireScreen();
}

void TestBeaconGlue::cleanupTestCase()
{
    m_program.stop();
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

// The cabinet panel's beacon button, the window's one beacon command.
void TestBeaconGlue::press()
{
    m_window->findChild<CabinetPropertyFrame *>()->beaconButton()->click();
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

ScreenScene *TestBeaconGlue::wireScreen()
{
    ScreenScene *scene = m_editor->currentView()->scene();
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

    // Offline, the panel's button is off and the window's command is
    // refused: nothing blinks, nothing is written.
    m_sim->engine()->clearLog();
    QVERIFY(!m_window->findChild<CabinetPropertyFrame *>()->beaconButton()->isEnabled());
    press();
    m_window->slot_beaconBtnClicked();
    QVERIFY(!m_beacon->writer()->isWriting());
    QVERIFY(scene->beaconCabinets().isEmpty());
    QCOMPARE(m_window->statusLabel()->text(), QStringLiteral("该功能暂不可用"));
    m_window->setUiVisible(true);
}

void TestBeaconGlue::laterTabStoppedFromAnotherTab()
{
    // A tab added after the beacon was put together, from the tab bar's
    // add button.
    const int tabs = m_window->screenTabWidget()->count();
    QTest::mouseClick(m_window->screenTabWidget()->addButton(), Qt::LeftButton);
    QCOMPARE(m_window->screenTabWidget()->count(), tabs + 1);
    m_window->screenTabWidget()->setCurrentIndex(tabs);
    ScreenScene *second = wireScreen();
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
    // Closing lets the project's screens go.
    QPointer<ScreenScene> scene = m_editor->currentView()->scene();
    scene->cabinets().first()->setSelected(true);
    QSignalSpy changed(m_beacon, &MainWindowBeacon::beaconChanged);
    press();
    QVERIFY(changed.wait(30000));
    QVERIFY(m_beacon->isBeaconOn());

    m_sim->engine()->clearLog();
    // The project's unsaved question answered without saving.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QVERIFY(m_window->close());
    QVERIFY(!scene || scene->beaconCabinets().isEmpty());
    QVERIFY(changed.wait(30000));
    QVERIFY(!m_beacon->isBeaconOn());
    QCOMPARE(beaconWrites(), (QList<Write>{{AllPorts, AllCards, 0}}));
}

QTEST_MAIN(TestBeaconGlue)
#include "test_beaconglue.moc"
