/*
 * Runs the monitoring client end to end against a simulated controller and checks what its
 * real-time page draws. initTestCase starts the simulator and has storeSoftwareSpace put one
 * screen into its sending card, noting the expected cabinets in m_stored. Each test then builds a
 * Monitoring of its own, clicks through the page and waits on the event loop until the widgets
 * show the stored state. The servers live on between the tests, so cleanupTestCase asks them to
 * quit.
 */
#include "orvantatestpaths.h"
#include "adapter/devicedataadapter.h"
#include "buttonwithline.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicemonitorwidget.h"
#include "devicerecords.h"
#include "fakelinkproxy.h"
#include "hwscreendataaccessor.h"
#include "isoftspaceoperbase.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "monitor/monitoringglue.h"
#include "monitor/processinitiation.h"
#include "monitorstorecontroller.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "screenmonitorwidget.h"
#include "cabinetbaseitem.h"
#include "screenmodel.h"
#include "dialogprocessing.h"
#include "simcontroller.h"
#include "simengine.h"
#include "singleinstance.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr int Model = 4355;
// The keys by which cleanupTestCase addresses the two servers when it asks them to quit.
const QString ServerKey = QStringLiteral("THISISMONITORSERVER");
const QString DeviceServerKey = QStringLiteral("THISISVESSASERVER");

// "device/output/card (x, y)" of every cabinet a real-time view draws,
// sorted.
QStringList drawnCabinets(RealTimeMonitor *page)
{
    QStringList drawn;
    for (ScreenMonitorWidget *screen : page->screenViews()) {
        for (CabinetBaseItem *item : screen->cabinetItems()) {
            const CabinetInScreenModelData *c = item->getCabinetInfo();
            // An item without cabinet data is left out, so it shows up as a missing entry in the
            // comparison.
            if (c)
                drawn << QStringLiteral("%1/%2/%3 (%4, %5)")
                             .arg(int(c->getDeviceID()))
                             .arg(int(c->getNetPortID()))
                             .arg(int(c->getConnnectID()))
                             .arg(c->getXPos())
                             .arg(c->getYPos());
        }
    }
    // Sorting makes the result independent of drawing order. The sort is by text, so card 10 would
    // come before card 2; m_stored is not sorted and matches because its card numbers have one
    // digit.
    drawn.sort();
    return drawn;
}

// The main window's monitoring share with its view in a window of its own.
struct Monitoring
{
    explicit Monitoring(const QString &configFile)
        : glue(&store, nullptr, [this](const QString &text, bool failed) { messages << qMakePair(text, failed); })
    {
        glue.setMonitorConfigFilePath(configFile);
        // The ProcessInitiation instance is shared, so the program path has to be set before
        // anything asks for the service to start.
        ProcessInitiation::instance()->setServerProgram(QString(ORVANTA_BIN_DIR + QStringLiteral("/WatchServer")));
        window.resize(1400, 900);
        // The cast gives null if the glue returns another kind of widget. The tests check view
        // before they use it, and page() relies on that.
        view = qobject_cast<MonitorView *>(glue.createMonitorView(&window));
        glue.setCurrentMonitorType(MonitorRealTime);
        // Children of a hidden window are not visible, and the second test checks the visibility
        // of the refresh button.
        window.show();
    }
    RealTimeMonitor *page() const { return view->realTimePage(); }

    // The order of these members matters: glue takes the address of store and a callback that
    // appends to messages, so both are constructed before it and destroyed after it. The window
    // comes later still, so it and its child view go before the glue.
    MonitorStoreController store;
    QList<QPair<QString, bool>> messages;
    MonitoringGlue glue;
    QWidget window;
    MonitorView *view = nullptr;
};

} // namespace

// The main program's monitoring client starts the real WatchServer, which
// reaches the simulated controller through the real DeviceServer; all of it
// in a private network namespace.
class TestMonitorClientE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstRefreshShowsTheStoredScreenAndDevices();
    void refreshWhileTheNextServerStartsShowsTheStoredScreen();

private:
    void storeSoftwareSpace();

    QTemporaryDir m_dir;
    SimController *m_sim = nullptr;
    // What storeSoftwareSpace wrote, as drawnCabinets gives it.
    QStringList m_stored;
};

void TestMonitorClientE2E::initTestCase()
{
    // A skip here skips the tests, but cleanupTestCase still runs and therefore repeats the check.
    // Without it, the quit requests could reach servers running outside the test.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    // Registration by name lets the enum be carried in queued signals.
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(m_dir.isValid());
    // Set before a server is started, so that the child processes inherit the paths and keep their
    // files inside m_dir.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    QVERIFY(DeviceCapabilityCollection::createInstance(QString(ORVANTA_BIN_DIR + QStringLiteral("/Devices/"))));

    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    SimEngine *engine = m_sim->engine();
    // Two sending cards, which the first test finds again as two device buttons. The first has
    // three receiving cards on its first port, one for each stored cabinet; the second has none.
    engine->setCascade(2, Model, 1024);
    engine->setReceiverCards(0, 0, 3);
    engine->setReceiverCards(1, 0, 0);
    QByteArray status(82, 0);
    status[0] = char(0x80);
    status[1] = char(60);
    status[32] = char(0xFF);
    // Cards 0 to 2 are the three just announced; they share one status block, whose unset bytes
    // stay zero.
    for (quint16 card = 0; card < 3; ++card)
        engine->setMemory(1, 0, 0, card, 0x0A000000, status);
    storeSoftwareSpace();
}

void TestMonitorClientE2E::cleanupTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        return;
    // The monitoring server goes first because it works through the device server.
    SingleInstance::requestQuit(ServerKey, 10000);
    SingleInstance::requestQuit(DeviceServerKey, 10000);
}

void TestMonitorClientE2E::storeSoftwareSpace()
{
    // The screen as the configuration program writes it into the sending
    // card, made on the fake link and copied into the simulated card.
    FakeLinkProxy fake;
    fake.start();
    const QString com = m_sim->networkPortName();
    for (quint8 card : {quint8(0), quint8(1), quint8(255)})
        fake.memory().addCard(SimulatedCardMemory::sender(com, card));
    // The map below uses the address of card0 as its key, so card0 has to outlive the map.
    DeviceBaseInfo card0(Model, com, 0, true, 4);
    auto *screen = new ScreenDataInSoftSpace;
    screen->setUuidText(QUuid::createUuid().toString());
    screen->m_scrType = ScreenDataInSoftSpace::Complex;
    // Three cabinets in a row at x = 0, 128 and 256. m_yPos keeps its default, which m_stored
    // expects to be 0.
    for (uint i = 0; i < 3; ++i) {
        auto *cabinet = new CabinetInDevice;
        cabinet->m_devId = 0;
        cabinet->m_netPort = 0;
        cabinet->m_connectId = i;
        cabinet->m_xPos = quint16(128 * i);
        cabinet->m_width = 128;
        cabinet->m_height = 128;
        cabinet->m_screenName = QStringLiteral("Hall");
        screen->m_cabinetList << cabinet;
        // Must keep the format of drawnCabinets; the second cabinet gives "0/0/1 (128, 0)".
        m_stored << QStringLiteral("0/0/%1 (%2, 0)").arg(i).arg(128 * i);
    }
    SoftSpaceScreenMap screens{{&card0, new QList<ScreenDataInSoftSpace *>{screen}}};
    {
        // The inner scope destroys the writer before the screens it points to are deleted. The spy
        // exists before the write starts, so an early result is counted too.
        HWScreenDataAccessor writer(&fake, &screens);
        QSignalSpy done(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QTRY_COMPARE(done.size(), 1);
    }
    screen->deleteAll();
    delete screen;
    // The map and the list hold plain pointers and free nothing themselves.
    delete screens.value(&card0);
    // Replays the recorded writes in their order. Reads, and writes to another device type or
    // destination, are dropped, so only the first sending card receives the screen.
    for (const FakeRequest &request : fake.requests()) {
        if (request.write && request.deviceType == 0 && request.destination == 0)
            m_sim->engine()->setMemory(0, 0, 0, 0, request.address, request.data);
    }
    fake.stop();
}

void TestMonitorClientE2E::firstRefreshShowsTheStoredScreenAndDevices()
{
    Monitoring monitoring(m_dir.filePath(QStringLiteral("data/config.cfg")));
    MonitorView *view = monitoring.view;
    QVERIFY(view);

    // The click on the hint starts the service. The waits below run the event loop, without which
    // no reply from the server would be handled.
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(monitoring.glue.isServiceStarted(), 40000);
    // The server answers the reconnection, the client asks for the screens.
    KVTabWidget *tabs = view->realTimePage()->tabWidget();
    QTRY_VERIFY_WITH_TIMEOUT(tabs->count() == 1, 60000);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Hall"));
    DeviceMonitorInfoWidget *devices = view->realTimePage()->devicePanel()->infoWidget();
    QTRY_COMPARE_WITH_TIMEOUT(devices->deviceButtons().size(), 2, 60000);
    QVERIFY(devices->deviceButtons().first()->toolButton()->text().endsWith(QStringLiteral("-1")));
    // The glue reports through the callback given in Monitoring; false means that the message is
    // no failure.
    QVERIFY(monitoring.messages.contains(qMakePair(QStringLiteral("实时监控刷新成功!"), false)));
}

// A project closed after its real-time refresh, and the real-time page of
// the next one shown: a new server starts in the background. A refresh asked
// while it still registers with the device server and connects the
// controllers shows what the card holds, not "no screen on the devices".
void TestMonitorClientE2E::refreshWhileTheNextServerStartsShowsTheStoredScreen()
{
    Monitoring monitoring(m_dir.filePath(QStringLiteral("data/config.cfg")));
    QVERIFY(monitoring.view);
    RealTimeMonitor *page = monitoring.page();
    QTest::mouseClick(page->hintLabel(), Qt::LeftButton);
    // Waiting for the drawing itself covers server start, device connection and reading in one
    // step.
    QTRY_COMPARE_WITH_TIMEOUT(drawnCabinets(page), m_stored, 90000);

    monitoring.glue.stopService();
    QVERIFY(drawnCabinets(page).isEmpty());
    // A precondition for the next step: with automatic refresh on, showing the real-time area
    // starts a server without a click.
    QVERIFY(monitoring.store.getMonitorConfigData()->getIsAutoRefresh());
    QVERIFY(monitoring.glue.monitorCommand(MonitoringArea::RealTime));
    QTRY_VERIFY_WITH_TIMEOUT(monitoring.glue.isServiceStarted(), 40000);
    // The server is up; its devices take seconds more.
    QVERIFY(!monitoring.glue.isServiceReady());
    // Created before the click so that no outcome is missed. The first outcome is judged, since an
    // early failure must not be hidden by a later success.
    QSignalSpy outcomes(page, &RealTimeMonitor::signal_refreshNotifyResult);
    QPushButton *refresh = page->devicePanel()->refreshButton();
    QVERIFY(refresh->isVisible() && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!outcomes.isEmpty(), 60000);
    // The text is compared before the flag, so a failed refresh prints its message in the test
    // log.
    QCOMPARE(outcomes.first().at(1).toString(), QStringLiteral("实时监控刷新成功!"));
    QVERIFY(outcomes.first().at(0).toBool());
    QCOMPARE(drawnCabinets(page), m_stored);
    QVERIFY(!page->progressDialog()->isVisible());
}

// Widgets need a full QApplication, hence not the guiless variant.
QTEST_MAIN(TestMonitorClientE2E)
#include "tst_monitorclient_e2e.moc"
