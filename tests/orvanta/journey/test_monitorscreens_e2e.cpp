// The real-time monitoring page with two screens on two controllers, as a
// user meets it after sending them: the program starts the real WatchServer,
// which reads the simulated controllers through the real DeviceServer, all
// in a private network namespace. The first screen lies on the second
// controller; the second is a 2 x 2 screen spread over the first
// controller's cascade, each sending card with its own input, so that both
// cards place their cabinets at the same spots of their inputs. Then the
// project is closed and another one opened: the monitoring of the first no
// longer reaches the window.
#include "onlineprogram.h"
#include "carddecoder.h"
#include "monitorblocks.h"

#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/tabs/edittoolwidget.h"
#include "mainwindow/tabs/tooltabs.h"
#include "shell/monitorwidget.h"

#include "messageboxanswer.h"

#include "cabinetbaseitem.h"
#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicemonitorwidget.h"
#include "kvtabwidget.h"
#include "monitorconfigwidget.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "screenmonitorwidget.h"
#include "sensorrecords.h"
#include "simengine.h"
#include "tablewidgetex.h"

#include "elidingcontrols.h"

#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

using MonitorBlocks::statusBlock;
using MonitorBlocks::Receiver;
using MonitorBlocks::StatusBlock;

const QString CascadePort = QStringLiteral("127.0.0.2:5200");
const QString SinglePort = QStringLiteral("127.0.0.3:5200");

// The temperature a card of the cascade reports, in half degrees.
quint8 cascadeHalfDegrees(int sender, int port)
{
    return quint8(40 + 20 * sender + 10 * port);
}

// "port/device/output (x, y) t°" of every cabinet a screen view draws, its
// place taken from the screen's top left cabinet, sorted.
QStringList drawnCabinets(ScreenMonitorWidget *screen)
{
    QStringList drawn;
    if (!screen)
        return drawn;
    const QList<CabinetBaseItem *> items = screen->cabinetItems();
    QPointF origin(1e9, 1e9);
    for (CabinetBaseItem *item : items) {
        origin.setX(std::min(origin.x(), item->pos().x()));
        origin.setY(std::min(origin.y(), item->pos().y()));
    }
    for (CabinetBaseItem *item : items) {
        CabinetInScreenModelData *cabinet = item->getCabinetInfo();
        if (!cabinet)
            continue;
        const QPointF at = item->pos() - origin;
        const double t = cabinet->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature();
        drawn << QStringLiteral("%1/%2/%3 (%4, %5) %6")
                     .arg(cabinet->getStrComName())
                     .arg(cabinet->getDeviceID())
                     .arg(cabinet->getNetPortID())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(t);
    }
    drawn.sort();
    return drawn;
}

} // namespace

class TestMonitorScreensE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cascadeScreenShowsEveryCabinet();
    void tabsKeepTheProjectsOrder();
    void closedProjectsRefreshesStayAway();
    void nextProjectsPageShowsOnlyItsOwn();

private:
    MonitorView *view() const { return qobject_cast<MonitorView *>(m_window->monitorView()); }
    MonitorWidget *monitorTab() const
    {
        m_window->menuTabWidget()->setCurrentIndex(MainWindow::MonitorTab);
        return m_window->toolTabs()->monitorPage();
    }
    ScreenEditorArea *editor() const { return dynamic_cast<ScreenEditorArea *>(m_window->editorArea()); }
    // The controller each of the project's screens lies on, in tab order.
    QStringList projectScreens() const
    {
        QStringList ports;
        for (int tab = 0; tab < editor()->screenCount(); ++tab) {
            const QList<CabinetInfo *> laid = editor()->viewAt(tab)->scene()->getAllCabinetsInCurrScreen();
            ports << (laid.isEmpty() ? QString() : laid.first()->getDeviceInfo()->getCommPortName());
        }
        return ports;
    }
    // The controller of each real-time tab's cabinets, in tab order.
    QStringList monitorScreens() const
    {
        QStringList ports;
        for (ScreenMonitorWidget *screen : view()->realTimePage()->screenViews()) {
            const QList<CabinetBaseItem *> items = screen->cabinetItems();
            ports << (items.isEmpty() || !items.first()->getCabinetInfo()
                          ? QString()
                          : items.first()->getCabinetInfo()->getStrComName());
        }
        return ports;
    }
    QStringList monitorTabs() const
    {
        QStringList texts;
        KVTabWidget *tabs = view()->realTimePage()->tabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    // A refresh from the device panel, as a user asks for one.
    bool refreshFromPanel()
    {
        RealTimeMonitor *page = view()->realTimePage();
        QSignalSpy reported(page, &RealTimeMonitor::signal_refreshNotifyResult);
        QTest::mouseClick(page->devicePanel()->refreshButton(), Qt::LeftButton);
        return reported.wait(90000) && reported.first().at(0).toBool();
    }
    SimEngine *cascade() const { return m_program.controller()->engine(); }

    OnlineProgram m_program;
    std::unique_ptr<SimControllerThread> m_single;
    MainWindow *m_window = nullptr;
};

void TestMonitorScreensE2E::initTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        QSKIP("needs a private network namespace");
    QVERIFY(m_program.prepare());
    // The monitoring server reads the descriptions of the user's folder.
    const QString folder = m_program.home().filePath(QStringLiteral("data/KivoOrv 2012/Devices"));
    QVERIFY(QDir().mkpath(folder));
    QFile description(folder + QStringLiteral("/KivomaxHD.xml"));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Name>TR61</Name>"
                      "<ModelID>24833</ModelID><sendProperty><NetPortCount>2</NetPortCount></sendProperty>"
                      "</DeviceCapability>\n");
    description.close();
    QVERIFY(m_program.startController(2));
    QVERIFY(startSimulatedController(&m_single, QStringLiteral("127.0.0.3"), 1));
    for (quint8 sender = 0; sender < 2; ++sender) {
        for (quint8 port = 0; port < 2; ++port)
            cascade()->setMemory(Receiver, sender, port, 0, StatusBlock,
                                 statusBlock(cascadeHalfDegrees(sender, port)));
    }
    for (quint8 port = 0; port < 2; ++port)
        m_single->engine()->setMemory(Receiver, 0, port, 0, StatusBlock, statusBlock(quint8(100 + 10 * port)));
    QVERIFY(m_program.openStartPage(2));
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Halls"), 2, 1));
    m_window = m_program.window();
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    WAIT_COMPARE_WITH_TIMEOUT(area->currentDevices().size(), 3, 30000);
    DeviceBaseInfo *single = nullptr;
    QList<DeviceBaseInfo *> senders({nullptr, nullptr});
    for (DeviceBaseInfo *device : area->currentDevices()) {
        if (device->getCommPortName() == SinglePort)
            single = device;
        else if (device->getCommPortName() == CascadePort && device->getDeviceID() < 2)
            senders[device->getDeviceID()] = device;
    }
    QVERIFY(single && senders.at(0) && senders.at(1));

    // The first screen: one cabinet on each output of the single card.
    QList<CabinetInfo *> cabinets{MonitorBlocks::cabinetOn(single, 0, 0, 0),
                                  MonitorBlocks::cabinetOn(single, 1, 128, 0)};
    editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    // The second: the first card's outputs on top, the second card's below.
    TableWidgetEx *tabs = m_window->screenTabWidget();
    QTest::mouseClick(tabs->addButton(), Qt::LeftButton);
    QCOMPARE(editor()->screenCount(), 2);
    QCOMPARE(tabs->currentIndex(), 1);
    cabinets.clear();
    for (int sender = 0; sender < 2; ++sender) {
        for (int port = 0; port < 2; ++port)
            cabinets << MonitorBlocks::cabinetOn(senders.at(sender), port, 128.0 * port, 128.0 * sender);
    }
    editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QCOMPARE(editor()->currentView()->scene()->getAllCabinetsInCurrScreen().size(), 4);

    // Sent from the edit tab with the second screen current.
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    m_window->menuTabWidget()->setCurrentIndex(MainWindow::EditTab);
    QTest::mouseClick(m_window->toolTabs()->editPage()->sendButton(), Qt::LeftButton);
    WAIT_COMPARE_WITH_TIMEOUT(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")}, 60000);
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);

    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    QVERIFY(view());
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    WAIT_VERIFY_WITH_TIMEOUT(page->tabWidget()->count() == 2, 90000);
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("实时监控刷新成功!"), 30000);
}

void TestMonitorScreensE2E::cleanupTestCase()
{
    if (!OnlineProgram::inPrivateNamespace())
        return;
    SingleInstance::requestQuit(QStringLiteral("THISISMONITORSERVER"), 10000);
    m_program.stop();
    m_single.reset();
}

void TestMonitorScreensE2E::cascadeScreenShowsEveryCabinet()
{
    RealTimeMonitor *page = view()->realTimePage();
    const int at = monitorScreens().indexOf(CascadePort);
    QVERIFY2(at >= 0, qPrintable(monitorScreens().join(QLatin1Char(','))));
    // Where each cabinet was laid out, with its card's temperature.
    QStringList wanted;
    for (int sender = 0; sender < 2; ++sender) {
        for (int port = 0; port < 2; ++port)
            wanted << QStringLiteral("%1/%2/%3 (%4, %5) %6")
                          .arg(CascadePort)
                          .arg(sender)
                          .arg(port)
                          .arg(128 * port)
                          .arg(128 * sender)
                          .arg(cascadeHalfDegrees(sender, port) / 2.0);
    }
    wanted.sort();
    QCOMPARE(drawnCabinets(page->screenViews().value(at)), wanted);

    // A refresh keeps them so.
    QVERIFY(refreshFromPanel());
    QCOMPARE(drawnCabinets(page->screenViews().value(monitorScreens().indexOf(CascadePort))), wanted);
}

void TestMonitorScreensE2E::tabsKeepTheProjectsOrder()
{
    // The first screen lies on the controller that answers second.
    const QStringList project = projectScreens();
    QCOMPARE(project, (QStringList{SinglePort, CascadePort}));
    QCOMPARE(monitorScreens(), project);
    const QStringList tabs = monitorTabs();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(refreshFromPanel());
        QCOMPARE(monitorScreens(), project);
        QCOMPARE(monitorTabs(), tabs);
    }
    // The tab shown is the screen clicked, also after a refresh.
    RealTimeMonitor *page = view()->realTimePage();
    QTabBar *bar = page->tabWidget()->findChild<QTabBar *>();
    QVERIFY(bar);
    for (int tab : {1, 0}) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        QCOMPARE(page->tabWidget()->currentIndex(), tab);
        QVERIFY(refreshFromPanel());
        QCOMPARE(page->tabWidget()->currentIndex(), tab);
        QCOMPARE(monitorScreens().value(page->tabWidget()->currentIndex()), project.at(tab));
    }
}

void TestMonitorScreensE2E::closedProjectsRefreshesStayAway()
{
    // The server refreshes by itself every 30 s, as set on the configuration page.
    QTest::mouseClick(monitorTab()->getMonitorConfigureToolBtn(), Qt::LeftButton);
    MonitorConfigWidget *config = view()->configPage();
    WAIT_VERIFY(config->isVisible());
    QVERIFY(config->autoRefreshBox()->isChecked());
    config->periodBox()->setValue(30);
    emit config->periodBox()->editingFinished();

    // The project is closed without saving and a new offline one opened.
    MessageBoxAnswer answer;
    if (m_window->projectArea()->hasUnsavedEdits())
        answer.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
    QVERIFY(m_window->close());
    WAIT_VERIFY(m_program.page()->isVisible());
    QVERIFY(m_program.newOfflineProject(this, QStringLiteral("Next")));
    m_window->slot_cancelStatusBar();

    // The server's next timed refresh reads the cards' states.
    int reads = 0;
    QObject watching;
    connect(cascade(), &SimEngine::frameReceived, &watching, [&reads](const SimFrame &frame) {
        if (frame.address == StatusBlock && frame.op == 0)
            ++reads;
    });
    WAIT_VERIFY_WITH_TIMEOUT(reads > 0, 90000);
    // Its outcome would follow within a few of the link's ticks.
    const bool posted = TestTime::waitUntil(
        [this] { return m_window->statusLabel()->text() == QStringLiteral("实时监控刷新成功!"); }, 15000);
    QVERIFY2(!posted, "the closed project's monitoring reported into the next project");
}

// After the closed project and the offline one, a new online project on
// the single controller, sent: its real-time page shows nothing of the
// projects before, and with auto refresh ticked reads this one's screens
// without a click on Refresh.
void TestMonitorScreensE2E::nextProjectsPageShowsOnlyItsOwn()
{
    MessageBoxAnswer closing;
    if (m_window->projectArea()->hasUnsavedEdits())
        closing.answerNext(MessageBoxAnswer::Action::Ok); // "不保存"
    QVERIFY(m_window->close());
    WAIT_VERIFY(m_program.page()->isVisible());
    QVERIFY(m_program.newOnlineProject(this, QStringLiteral("Lobby"), 2, 1));
    QVERIFY(TestTime::waitUntil([] { return !DeviceDataAdapter::getInstance()->isReadingBack(); }, 60000));
    WAIT_VERIFY_WITH_TIMEOUT(!m_window->progressDialog()->isVisible(), 20000);
    auto *area = m_window->findChild<MainWindowDevices *>();
    QVERIFY(area);
    DeviceBaseInfo *single = nullptr;
    for (DeviceBaseInfo *device : area->currentDevices())
        single = device->getCommPortName() == SinglePort ? device : single;
    QVERIFY(single);
    QList<CabinetInfo *> cabinets{MonitorBlocks::cabinetOn(single, 0, 0, 0),
                                  MonitorBlocks::cabinetOn(single, 1, 128, 0)};
    editor()->currentView()->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    QVERIFY(sendAndSettle(m_window));
    m_window->slot_cancelStatusBar();

    QTest::mouseClick(monitorTab()->getRealTimeMonitorToolBtn(), Qt::LeftButton);
    RealTimeMonitor *page = view()->realTimePage();
    WAIT_VERIFY(page->isVisible());
    QCOMPARE(monitorTabs(), QStringList());
    // Nothing of this project read yet: the page says how to read it.
    QVERIFY(page->hintLabel());
    WAIT_COMPARE_WITH_TIMEOUT(m_window->statusLabel()->text(), QStringLiteral("实时监控刷新成功!"), 90000);
    QVERIFY(!monitorScreens().isEmpty());
    QCOMPARE(monitorScreens().first(), SinglePort);
}

QTEST_MAIN(TestMonitorScreensE2E)
#include "test_monitorscreens_e2e.moc"
