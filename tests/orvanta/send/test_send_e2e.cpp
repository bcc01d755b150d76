/*
 * Drives one shared window, adapter and device server process against a controller simulator that
 * runs inside the test process. The setup slot builds this chain once, and most test slots lay
 * cabinets on the editor canvas, start an action on the send area, then judge it by the write
 * frames the simulator logged, the message box texts, the finish signals and the monitor pause
 * texts. State carries over from slot to slot: the card's memory, the record of the last sent
 * cabinets and sometimes the canvas itself. The declaration order is therefore part of the tests,
 * and the slot that stops the server has to stay last.
 */
#include "orvantatestpaths.h"
#include "simwindow.h"
#include "serverlaunch.h"
#include "send/hwscreentpdoaccessor.h"
#include "send/hwresetdevice.h"
#include "send/savesendcardparamaccessor.h"
#include "send/screensendarea.h"
#include "send/editorcommonfunction.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"
#include "adapter/monitorpause.h"
#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/sceneview.h"
#include "editor/screeneditorarea.h"
#include "editor/screenscene.h"
#include "mainwindow/devicearea.h"
#include "mainwindow/mainwindow.h"
#include "startup/adapterdevicelink.h"
#include "startup/screeninfpublisher.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "dialogprocessing.h"
#include "hwscreendataaccessor.h"
#include "linkcodec.h"
#include "packagerequest.h"
#include "propertyset.h"
#include "screendatasender.h"
#include "signalfiles.h"
#include "simcontroller.h"
#include "singleinstance.h"
#include "tablewidgetex.h"

#include "messageboxanswer.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Sending screens through the real DeviceServer to a simulated controller in
// a private network namespace: the refusals send nothing, a send fills the
// card's software space and screen registers between the monitoring pause
// and resume, failures end with one report, real-time sends after edits run
// one at a time, and a fresh window reloads the screens from the card.
namespace {

using ServerLaunch::launchChildServer;
using ServerLaunch::ServerKey;

constexpr quint8 Receiver = 1;
// 0x6101 is 24833 in decimal, the ModelID written into the capability file in initTestCase. The
// two must agree, or the simulated controller would report a model that the loaded capabilities do
// not describe.
constexpr int Model = 0x6101;
constexpr quint32 CardBlock = 0x02000000;
constexpr quint32 SoftSpace = 0x05000000;
constexpr quint32 Montage = 0x020000D4;
constexpr quint32 SaveFlash = 0x01000001;
constexpr quint32 DviOffsetX = 0x02000028;
constexpr quint32 DviOffsetY = 0x0200002A;

// Start content for the memory of each simulated receiver card. Loaded at CardBlock, bytes 23 and
// 25 land at 0x02000017 and 0x02000019; the other bytes stay zero.
QByteArray cardBlock()
{
    QByteArray block(512, '\0');
    block[23] = char(128);
    block[25] = char(128);
    return block;
}

quint32 addressOf(const PackageBase *p)
{
    // The high half is widened before the shift so that the result is unsigned 32-bit arithmetic.
    // High 0x0200 and low 0x0028 give 0x02000028, which is the form the simulator logs and the
    // constants above use.
    return (quint32(p->getHighAddr()) << 16) | p->getLowAddr();
}

// Canvas variants for buildLayout. Normal can be sent; each of the others leads to one of the
// refusals listed in refusalsSendNothing_data, and Conflict also serves where a test needs two
// screens on one device.
enum class Layout { Normal, Conflict, Unwired, Overload };

// Answers the coming message boxes one after the other, each box once.
class AnswersInTurn
{
public:
    // Polling is needed because a modal box blocks the code that opened it, while timers still
    // fire in the box's own event loop. The lambda captures this, so the object has to stay where
    // it was built; the connection ends with the timer member when the object goes out of scope.
    explicit AnswersInTurn(QList<MessageBoxAnswer::Action> actions) : m_actions(std::move(actions))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<CustomMessageBox *>(QApplication::activeModalWidget());
            // The box clicked last may still be the active one on the next tick, 5 ms later.
            // Comparing with it stops one box from using up two answers. Once the answers are used
            // up, a further box is left open instead of being answered by guesswork.
            if (!box || box == m_last || m_actions.isEmpty())
                return;
            m_last = box;
            // The text is read before the click, since the click may close the box and let its
            // owner delete it.
            texts << box->text();
            QTest::mouseClick(m_actions.takeFirst() == MessageBoxAnswer::Action::Ok ? box->okButton()
                                                                                   : box->cancelButton(),
                              Qt::LeftButton);
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QList<MessageBoxAnswer::Action> m_actions;
    // A QPointer turns null when the box is deleted, so a later box that happens to get the same
    // address is still taken as a new one.
    QPointer<CustomMessageBox> m_last;
    QTimer m_timer;
};

// Notes what the editor shows when the project is saved.
class SavingProject : public ProjectArea
{
public:
    explicit SavingProject(ScreenEditorArea *editor) : m_editor(editor) {}
    // There are edits to save at all times, so the reload test can expect the question about
    // saving whenever the user agrees to an update.
    bool hasUnsavedEdits() const override { return true; }
    bool saveProject() override
    {
        QStringList names;
        for (int i = 0; i < m_editor->screenCount(); ++i)
            names << m_editor->tabText(i);
        // One entry is added for each attempt, the failing ones included. The tab titles show
        // whether the save ran before or after the old tabs were replaced.
        saves << names;
        return !failSaves;
    }
    bool openProject(const QString &) override { return false; }
    bool openProjectReplacing(const QString &, const std::function<void()> &) override { return false; }
    QString projectName() const override { return QString(); }
    QString projectPath() const override { return QString(); }
    void setProjectOnline(bool) override {}
    void newProject(const QString &, bool, const QList<CabinetData *> &) override {}
    void newProjectBuilt() override {}
    void newProjectFromHardware() override {}
    // Goes straight to saveProject, so a save is recorded once whichever of the two calls the
    // window uses.
    bool saveAsking() override { return saveProject(); }
    void cleanTovelConfig() override {}
    bool fileNew() override { return false; }
    bool fileOpen() override { return false; }
    bool fileSave() override { return false; }
    bool fileSaveAs() override { return false; }
    bool fileExport() override { return false; }
    QList<QStringList> saves;
    bool failSaves = false;

private:
    ScreenEditorArea *m_editor;
};

} // namespace

// QTest::addColumn and QFETCH need their types known to Qt's meta type system. The macro
// specialises a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(MessageBoxAnswer::Action)
Q_DECLARE_METATYPE(QSize)

class TestSendE2E : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. Moving one can break another:
    // refusedWriteEndsWithOneReport needs the record and the canvas that an earlier good send
    // left, and saveToHardware works on what the tests before it left behind.
    void initTestCase();
    void cleanupTestCase();

    void noDeviceRefuses();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void sendReachesTheCard();
    void refusedWriteEndsWithOneReport();
    void portLoadLimits_data();
    void portLoadLimits();
    void dviOffsetsOfARotatingModel();
    void realTimeOfflineSendsNothing();
    void realTimeCoalescesEditsDuringARun();
    void realTimeSkipsACabinetDeletedDuringTheRun();
    void saveToHardware();
    void reloadInAFreshWindow();
    void projectLoadedPlacesFramesAndAsksForColours();
    // Last but one: the reset invalidates the card's screens.
    void cardSavesAndResetsThroughTheServer();
    void serverGoneEndsTheSend();

private:
    void buildLayout(Layout layout);
    // Takes write frames from the simulator's log, which grows until clearLog. A test that judges
    // its own writes clears the log just before the action it checks.
    QList<SimFrame> writes() const;
    // The zones and their cabinets belong to the caller, who also has to release the contents of
    // the map with ScreenDataConvertor::deleteObject. An empty list stands for a read that failed
    // or did not end in time.
    QList<ScreenDataInEditZone *> readBack(SoftSpaceScreenMap *map);
    bool sendAndWait(bool expected, MessageBoxAnswer *answer);

    QTemporaryDir m_dir;
    QTemporaryDir m_caps;
    QTemporaryDir m_signals;
    std::unique_ptr<SimControllerThread> m_sim;
    // Every server the program started, as the test's children.
    std::vector<std::unique_ptr<QProcess>> m_servers;
    QString m_port;
    DeviceDataAdapter *m_adapter = nullptr;
    std::unique_ptr<AdapterDeviceLink> m_link;
    ScreenInfPublisher *m_publisher = nullptr;
    MainWindow *m_window = nullptr;
    MainWindowDevices *m_devices = nullptr;
    ScreenEditorArea *m_editor = nullptr;
    ScreenSendArea *m_area = nullptr;
    // The texts MonitorPause wrote, in order. One send adds a stop and then a resume, so the list
    // shows both the pairing and any overlap of two runs.
    QStringList m_monitorTexts;
};

void TestSendE2E::initTestCase()
{
    // A skip in initTestCase makes Qt Test pass over all test slots but still call
    // cleanupTestCase, which is why the cleanup has to cope with a window that was never made.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid() && m_caps.isValid() && m_signals.isValid());
    // As the main program runs.
    PropertySet::setMainProgram(true);
    // Set before the server is started, because a child process inherits the environment as it
    // stands at its launch. Program and server then share one temporary folder, which goes away
    // with m_dir.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qRegisterMetaType<DeviceBaseInfo *>();
    SignalFiles::setFolderForTesting(m_signals.path());

    QFile cap(m_caps.filePath(QStringLiteral("tr61.xml")));
    QVERIFY(cap.open(QIODevice::WriteOnly));
    cap.write("<DeviceCapability>\n  <Name>TR61</Name>\n  <ModelID>24833</ModelID>\n  <DeviceType>1</DeviceType>\n"
              "  <sendProperty>\n    <NetPortCount>4</NetPortCount>\n    <RealTime>true</RealTime>\n"
              "    <SendScreenAndSave>true</SendScreenAndSave>\n  </sendProperty>\n</DeviceCapability>\n");
    cap.close();
    QVERIFY(DeviceCapabilityCollection::createInstance(m_caps.path()));

    SimOptions options;
    options.udp = true;
    options.address = QHostAddress(QStringLiteral("127.0.0.2"));
    m_sim.reset(new SimControllerThread);
    QVERIFY(m_sim->start(options));
    SimEngine *engine = m_sim->engine();
    // Two receiver cards on port 0 and one on port 1 match the Normal layout, which wires connect
    // numbers 0 and 1 on port 0 and connect number 0 on port 1. A change here has to be made in
    // buildLayout as well.
    engine->setCascade(1, Model, 1024);
    engine->setReceiverCards(0, 0, 2);
    engine->setReceiverCards(0, 1, 1);
    for (int card = 0; card < 2; ++card)
        engine->setMemory(Receiver, 0, 0, quint16(card), CardBlock, cardBlock());
    engine->setMemory(Receiver, 0, 1, 0, CardBlock, cardBlock());
    m_port = m_sim->controller()->networkPortName();

    // This setting is static and outlives the adapter's use here, so cleanupTestCase puts 1.0
    // back.
    DeviceDataAdapter::setTimeScale(0.05);
    m_adapter = DeviceDataAdapter::getInstance();
    // Has to be set before Init, which is given the path of the server to start. The vector holds
    // pointers, so a QProcess keeps its address when the vector grows, and the pointer handed to
    // the launcher stays valid after further servers are added.
    m_adapter->setServerLauncher([this](const QString &program) {
        m_servers.push_back(std::make_unique<QProcess>());
        return launchChildServer(m_servers.back().get(), program);
    });
    m_adapter->SetDeviceCapability(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    m_link.reset(new AdapterDeviceLink(m_adapter));
    DeviceLink::setInstance(m_link.get());
    QVERIFY(m_link->Init(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"))));

    m_publisher = new ScreenInfPublisher;
    m_window = new MainWindow(m_publisher);
    m_devices = new MainWindowDevices(m_window, m_adapter, m_publisher);
    m_window->setDeviceArea(m_devices);
    m_editor = new ScreenEditorArea(m_window->screenTabWidget());
    m_editor->setDeviceListProvider([this] { return m_devices->currentDevices(); });
    m_window->setEditorArea(m_editor);
    // 600000 ms is ten minutes, while a single wait in these tests lasts 30 s at most. The status
    // timeout therefore does not come due during a wait, even when the simulator answers slowly.
    m_window->setStatusTimeoutMs(600000);
    m_window->show();
    m_window->setUiVisible(true);
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    QVERIFY(!path.isEmpty());
    // The writer notes the text and also writes the real file. The note serves the exact
    // comparisons, and the file serves sendReachesTheCard, where a MonitorWatcher has to see the
    // change on disk.
    MonitorPause::instance().setWriter([this, path](const QString &text) {
        m_monitorTexts << text;
        return MonitorConfig::writeMonitorConfig(path, text);
    });

    QVERIFY(SimWindow::bringOnline(m_window, m_devices, m_adapter));
    // Drops whatever was noted while the device came online, so that noDeviceRefuses, the first
    // test, can demand an empty list.
    m_monitorTexts.clear();
    m_area = new ScreenSendArea(m_window, m_devices, m_editor, m_adapter, m_publisher);
    m_window->setHardwareArea(m_area);
}

void TestSendE2E::cleanupTestCase()
{
    // The window is null when the setup was skipped or ended early. Otherwise its area pointers
    // are cleared first, so that it holds no pointer to the editor when the editor is deleted
    // ahead of it.
    if (m_window) {
        m_window->setHardwareArea(nullptr);
        m_window->setDeviceArea(nullptr);
        m_window->setEditorArea(nullptr);
        delete m_editor;
        delete m_window;
    }
    delete m_publisher;
    SimWindow::disconnectAdapter(&m_link);
    // The adapter is disconnected before this wait, and the simulator is stopped after it. Waiting
    // matters because the destructor of a QProcess kills a process that is still running, which
    // would cut off the server's own shutdown.
    for (const auto &server : m_servers)
        server->waitForFinished(20000);
    m_servers.clear();
    m_sim.reset();
    DeviceDataAdapter::setTimeScale(1.0);
    DeviceCapabilityCollection::deleteInstance();
    ChangeCabinetManager::deleteInstace();
    SignalFiles::setFolderForTesting(QString());
}

// Screen 1: two cabinets on port 0, one on port 1. The variants add a second
// screen on port 0, drop the wiring or make port 0 carry far too much.
void TestSendE2E::buildLayout(Layout layout)
{
    m_editor->clearScreens();
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    auto make = [device](qint8 port, int connect, int x, int y, uint w = 128, uint h = 128) {
        auto *c = new CabinetInfo;
        // A negative connect number leaves device, port and connect number unset. Such a cabinet
        // has a place on the canvas but no card to receive its data, which is how the Unwired
        // layout gets to the refusal for no data.
        if (connect >= 0) {
            c->setDeviceinfo(device);
            c->setUnPortID(port);
            c->setUnConnectID(quint16(connect));
        }
        c->setPositionX(x);
        c->setPositionY(y);
        c->setWidth(w);
        c->setHeight(h);
        return c;
    };
    QList<CabinetInfo *> first;
    switch (layout) {
    case Layout::Unwired: first = {make(0, -1, 0, 0), make(0, -1, 128, 0)}; break;
    // 2000 x 1000 is 2,000,000 pixels on one port. That is far above the 812 x 812 = 659,344 that
    // portLoadLimits accepts for ethernet, but below the 1500 x 1380 = 2,070,000 accepted for
    // coaxial with 8-bit load. The row thus depends on the device keeping the lower limit.
    case Layout::Overload: first = {make(0, 0, 0, 0, 2000, 1000)}; break;
    default: first = {make(0, 0, 0, 0), make(0, 1, 128, 0), make(1, 0, 0, 128)}; break;
    }
    m_editor->addScreen(1, QString(), QStringLiteral("1"))->scene()->setCabinetDatas(first, true);
    // The list and its cabinets remain this function's to free after the call. Tests that need a
    // cabinet later must fetch it from the scene and not hold on to these pointers.
    qDeleteAll(first);
    if (layout == Layout::Conflict) {
        // Connect number 2 on port 0 follows the numbers 0 and 1 used in screen 1, so the cabinets
        // do not clash on the chain itself. The one thing wrong with the layout is that port 0
        // serves two screens.
        QList<CabinetInfo *> second{make(0, 2, 500, 500)};
        m_editor->addScreen(2, QString(), QStringLiteral("2"))->scene()->setCabinetDatas(second, true);
        qDeleteAll(second);
    }
    // The scenes were just created anew, so the send area has to watch them again. The real-time
    // tests emit signals of these scenes directly and count on the area to react.
    m_area->watchScenes();
}

// The writes a check did not expect, for its message.
static QString describe(const QList<SimFrame> &frames)
{
    QStringList out;
    for (const SimFrame &f : frames)
        out << QStringLiteral("dest %1 port %2 card %3 at 0x%4").arg(f.dest).arg(f.port).arg(f.card).arg(f.address, 8, 16, QLatin1Char('0'));
    return out.join(QStringLiteral(", "));
}

QList<SimFrame> TestSendE2E::writes() const
{
    QList<SimFrame> found;
    // The server's own address arrangement (a broadcast to 0x01000000 as it
    // takes a controller in, late on a loaded machine) is no send's.
    for (const SimFrame &f : m_sim->engine()->frames())
        if (f.op == 1 && !(f.dest == 0xFF && f.address == 0x01000000))
            found << f;
    return found;
}

bool TestSendE2E::sendAndWait(bool expected, MessageBoxAnswer *answer)
{
    // The spy is attached before the send starts, and its content is checked before waiting.
    // QSignalSpy::wait reacts to new emissions only, so a send that ended within sendToHardware
    // would otherwise be waited for in vain until the timeout.
    QSignalSpy finished(m_area, &ScreenSendArea::signal_sendFinished);
    // Prepares the answer for the box that reports the result. The box may come up after the
    // finish signal, so callers compare the texts with QTRY_COMPARE and keep the answer object
    // alive until then.
    answer->answerNext(MessageBoxAnswer::Action::Ok);
    m_area->sendToHardware();
    if (finished.isEmpty() && !finished.wait(20000))
        return false;
    // Both the number of signals and the result count: a second finish signal fails the check even
    // when its value is right.
    return finished.size() == 1 && finished.first().first().toBool() == expected;
}

void TestSendE2E::noDeviceRefuses()
{
    // A window that has seen no device refuses before anything else.
    ScreenInfPublisher publisher;
    MainWindow window(&publisher);
    // The adapter already knows the online device, but this window's device area was never told of
    // one. The refusal thus depends on the window's own list and not on the adapter.
    auto *devices = new MainWindowDevices(&window, m_adapter, &publisher);
    window.setDeviceArea(devices);
    ScreenEditorArea editor(window.screenTabWidget());
    auto *area = new ScreenSendArea(&window, devices, &editor, m_adapter, &publisher);
    m_sim->engine()->clearLog();
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    // The return value is true although the send was refused, so it cannot be used to tell whether
    // anything was sent. The box text and the empty write log show that.
    QVERIFY(area->sendToHardware());
    QCOMPARE(answer.texts, QStringList{QStringLiteral("无在线设备，不允许发送!")});
    QVERIFY2(writes().isEmpty(), qPrintable(describe(writes())));
    QVERIFY(m_monitorTexts.isEmpty());

    // Online without a device the save is refused before its progress shows.
    window.setUiVisible(true);
    answer.texts.clear();
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QVERIFY(area->saveToHardware());
    QCOMPARE(answer.texts, QStringList{QStringLiteral("无在线设备，不允许固化!")});
    QVERIFY(!window.progressDialog() || !window.progressDialog()->isVisible());
    QVERIFY2(writes().isEmpty(), qPrintable(describe(writes())));
    // Done before the locals go. They are destroyed in reverse order, the editor first, then the
    // window and last the publisher, so each one outlives the objects that were given its address.
    window.setDeviceArea(nullptr);
}

void TestSendE2E::refusalsSendNothing_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("backupRefuses");
    QTest::addColumn<QString>("text");
    QTest::newRow("port in two screens") << Layout::Conflict << false
                                         << QStringLiteral("设备同一网口下的接收卡，不能设置在不同的显示屏中!");
    QTest::newRow("no data") << Layout::Unwired << false << QStringLiteral("无数据发送!");
    // The empty text means that no message box is expected. This row is proved by the counter in
    // the backup port check instead, on a layout that could otherwise be sent.
    QTest::newRow("backup port") << Layout::Normal << true << QString();
    QTest::newRow("load answered no") << Layout::Overload << false
                                      << QStringLiteral("发送卡:%1-1,网口:1超出带载能力，是否继续？");
}

void TestSendE2E::refusalsSendNothing()
{
    QFETCH(Layout, layout);
    QFETCH(bool, backupRefuses);
    QFETCH(QString, text);
    buildLayout(layout);
    int checks = 0;
    // Replaces the real check and counts its calls, so the backup row can show that the send did
    // ask, exactly once, and stopped because of the answer.
    m_area->setBackupPortCheck([&checks, backupRefuses](const QList<ScreenDataInEditZone *> &) {
        ++checks;
        return !backupRefuses;
    });
    const QString file = MonitorConfig::getMonitorConfigFilePath();
    const QByteArray before = QFile::exists(file) ? SignalFiles::readText(file).toUtf8() : QByteArray();
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();

    MessageBoxAnswer answer;
    if (!text.isEmpty())
        answer.answerNext(MessageBoxAnswer::Action::Cancel);
    QSignalSpy finished(m_area, &ScreenSendArea::signal_sendFinished);
    m_area->sendToHardware();
    if (!text.isEmpty())
        QCOMPARE(answer.texts, QStringList{text.contains(QLatin1String("%1")) ? text.arg(m_port) : text});
    if (backupRefuses)
        QCOMPARE(checks, 1);
    // The refusal is synchronous: nothing was handed to the link.
    QCoreApplication::processEvents();
    QVERIFY(writes().isEmpty());
    QVERIFY(m_monitorTexts.isEmpty());
    QCOMPARE(SignalFiles::readText(file).toUtf8(), before);
    QVERIFY(finished.isEmpty());
    QVERIFY(!m_window->progressDialog()->isVisible());
    QVERIFY(!m_area->isSending());
    // The check refers to the local counter by reference, so it has to be taken out before this
    // function returns. Later tests then send without it.
    m_area->setBackupPortCheck(nullptr);
}

QList<ScreenDataInEditZone *> TestSendE2E::readBack(SoftSpaceScreenMap *map)
{
    HWScreenDataAccessor reader(m_adapter->linkProxy(), map);
    QSignalSpy done(&reader, &HWAccessorResData::notifySendBkResult);
    reader.setReadSoftSpaceInfo(Model, m_port, 1);
    reader.beginReadScreenDataFromSoftSpace();
    if (done.isEmpty())
        done.wait(20000);
    QList<ScreenDataInEditZone *> zones;
    // The second argument of the signal tells whether the read succeeded. The map is converted
    // only after exactly one successful report, so a partly read map never turns into zones.
    if (done.size() == 1 && done.first().at(1).toBool())
        ScreenDataConvertor::getScreenDataInEditZone(map, &zones);
    return zones;
}

void TestSendE2E::sendReachesTheCard()
{
    buildLayout(Layout::Normal);
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();
    MonitorWatcher watcher;
    QVERIFY(watcher.watcherFile(MonitorConfig::getMonitorConfigFilePath()));
    // Attached before the send so that both changes of the monitor file can be seen. The last
    // value has to be false, which means monitoring is running again.
    QSignalSpy watched(&watcher, &MonitorWatcher::siganl_stopMonitor);

    MessageBoxAnswer answer;
    QVERIFY(sendAndWait(true, &answer));
    QTRY_COMPARE(answer.texts, QStringList{QStringLiteral("屏体信息发送成功!")});
    QCOMPARE(m_monitorTexts, (QStringList{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend")}));
    QTRY_VERIFY(!watched.isEmpty() && watched.last().first().toBool() == false);
    QVERIFY(!m_window->progressDialog()->isVisible());

    // Order: software space, screen registers, flash save, montage last.
    const QList<SimFrame> all = writes();
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first().address & 0xFF000000, SoftSpace);
    // lastSoft ends as the index of the last software space write and firstOther as that of the
    // first write elsewhere. For soft, soft, register, save, montage they are 1 and 2, with save
    // at 3. firstOther above lastSoft rules out any mixing of the two groups. A kind of write that
    // never came leaves its index at -1 and fails one of the checks.
    int lastSoft = -1, firstOther = -1, save = -1;
    for (int i = 0; i < all.size(); ++i) {
        if ((all.at(i).address & 0xFF000000) == SoftSpace)
            lastSoft = i;
        else if (firstOther < 0)
            firstOther = i;
        if (all.at(i).address == SaveFlash)
            save = i;
    }
    QVERIFY(firstOther > lastSoft);
    QVERIFY(save > firstOther);
    QCOMPARE(all.last().address, Montage);
    QCOMPARE(all.last().data, QByteArray::fromHex("0080008000"));
    // The model does not rotate: its DVI offset registers are not written.
    for (const SimFrame &f : all)
        QVERIFY(f.address != DviOffsetX && f.address != DviOffsetY);

    // The screen registers the sequence names hold its data.
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    std::unique_ptr<QList<CabinetInfo *>> copies(
        EditorCommonFunction::getCabinetsByDeviceInf(m_editor->views(), device, true, true));
    // A second sender is given the same device, offset and cabinets and works out the expected
    // requests without sending them. Each request is then compared with the simulator's memory at
    // its own destination, port, card and address, so the check follows the step table when the
    // steps change.
    ScreenDataSender reference;
    reference.setMainProgramVariant(true);
    QVERIFY(reference.setDevice(device, m_area->GetDeviceDviOffset(device), copies.get(), false, false));
    int compared = 0;
    for (const QList<PackageBase *> *step : reference.stepTable()) {
        for (const PackageBase *p : *step) {
            const auto *w = static_cast<const PackageRequestWriteData *>(p);
            const QByteArray held = m_sim->engine()->memory(quint8(w->getDeviceType()), quint8(w->getDesAddr()),
                                                            w->getPortAddr(), quint16(w->getScanBoardAddr()),
                                                            addressOf(w), w->data().size());
            QCOMPARE(held.toHex(), w->data().toHex());
            ++compared;
        }
    }
    // Without this lower limit, an empty step table would pass the loops above with nothing
    // compared.
    QVERIFY(compared > 3);
    // The unique_ptr frees the list but not the cabinets in it, so these are deleted by hand.
    qDeleteAll(*copies);

    // The software space reads back as the screen sent.
    SoftSpaceScreenMap map;
    QList<ScreenDataInEditZone *> zones = readBack(&map);
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones.first()->uuid, m_editor->views().first()->scene()->getSceneUuid());
    QCOMPARE(zones.first()->cabinets.size(), 3);
    for (ScreenDataInEditZone *z : zones) {
        qDeleteAll(z->cabinets);
        delete z;
    }
    ScreenDataConvertor::deleteObject(&map);
    QCOMPARE(m_area->validHWScreenData().size(), 1);
}

void TestSendE2E::refusedWriteEndsWithOneReport()
{
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    // Taken before the canvas changes. The test needs a record from an earlier good send; with an
    // empty one the comparison at the end would prove nothing.
    const int recorded = ChangeCabinetManager::getInstace()->lastCabinets(device).size();
    QVERIFY(recorded > 0);
    // One more cabinet on port 1, but the card refuses its software space.
    QList<CabinetInfo *> more{new CabinetInfo};
    more.first()->setDeviceinfo(device);
    more.first()->setUnPortID(1);
    more.first()->setUnConnectID(1);
    more.first()->setPositionX(128);
    more.first()->setPositionY(128);
    more.first()->setWidth(128);
    more.first()->setHeight(128);
    m_editor->views().first()->scene()->setCabinetDatas(more, true);
    qDeleteAll(more);

    m_sim->engine()->injectFaultAt(SoftSpace, 1, SimFault{SimFault::Refuse, 3}, 1);
    m_monitorTexts.clear();
    MessageBoxAnswer answer;
    QVERIFY(sendAndWait(false, &answer));
    QTRY_COMPARE(answer.texts, QStringList{QStringLiteral("屏体信息发送失败!")});
    QCOMPARE(answer.titles.size(), 1);
    QCOMPARE(answer.titles.first().trimmed(), QStringLiteral("错误"));
    QVERIFY(!m_window->progressDialog()->isVisible());
    // The pause has to be undone on the failure path as well. A stop without its resume would
    // leave monitoring switched off after a failed send.
    QCOMPARE(m_monitorTexts, (QStringList{QStringLiteral("StopMonitorDataSend"), QStringLiteral("ResumeMonitorDataSend")}));
    // The record of the last good send stays for the next delta send.
    QCOMPARE(ChangeCabinetManager::getInstace()->lastCabinets(device).size(), recorded);
    m_sim->engine()->clearFaults();
}

void TestSendE2E::portLoadLimits_data()
{
    QTest::addColumn<bool>("coaxial");
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("beyond");
    QTest::newRow("coaxial 1920x1080") << true << true << QSize(1920, 1080) << true;
    QTest::newRow("coaxial 1920x1078") << true << true << QSize(1920, 1078) << false;
    // Pairs of rows close in on each limit by pixel count. Coaxial: 1500 x 1380 = 2,070,000 passes
    // and 1920 x 1080 = 2,073,600 does not. Without the 8-bit flag the limit is half: 1000 x 1035
    // = 1,035,000 passes and 1001 x 1035 = 1,036,035 does not.
    QTest::newRow("coaxial at the limit") << true << true << QSize(1500, 1380) << false;
    QTest::newRow("coaxial halved at the limit") << true << false << QSize(1000, 1035) << false;
    QTest::newRow("coaxial halved beyond") << true << false << QSize(1001, 1035) << true;
    // Ethernet: 812 x 812 = 659,344 passes and 813 x 812 = 660,156 does not. Without the 8-bit
    // flag, 575 x 573 = 329,475 passes and 575 x 574 = 330,050 does not.
    QTest::newRow("ethernet 812x812") << false << true << QSize(812, 812) << false;
    QTest::newRow("ethernet 813x812") << false << true << QSize(813, 812) << true;
    QTest::newRow("ethernet halved 575x573") << false << false << QSize(575, 573) << false;
    QTest::newRow("ethernet halved 575x574") << false << false << QSize(575, 574) << true;
}

// The port type of the device's property record and its 8-bit load flag
// decide the limit of each port; a load equal to the limit is allowed.
void TestSendE2E::portLoadLimits()
{
    QFETCH(bool, coaxial);
    QFETCH(bool, eightBit);
    QFETCH(QSize, area);
    QFETCH(bool, beyond);
    m_editor->clearScreens();
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    DevicePropertyData *record = nullptr;
    // The call fills the pointer passed in with the adapter's own record, so changing the flag
    // below changes what the load check sees. The old values are kept because the device and
    // record are shared with the tests that follow.
    m_adapter->GetSendDeviceData(device, record);
    QVERIFY(record);
    const bool oldCoaxial = record->m_coaxialFlag;
    const bool oldEightBit = device->getIsEnabled8BitLoad();
    record->m_coaxialFlag = coaxial;
    device->setIsEnabled8BitLoad(eightBit);
    // One cabinet on port 1 covers the area.
    auto *cabinet = new CabinetInfo;
    cabinet->setDeviceinfo(device);
    cabinet->setUnPortID(1);
    cabinet->setUnConnectID(0);
    cabinet->setPositionX(0);
    cabinet->setPositionY(0);
    cabinet->setWidth(uint(area.width()));
    cabinet->setHeight(uint(area.height()));
    QList<CabinetInfo *> cabinets{cabinet};
    m_editor->addScreen(1, QString(), QStringLiteral("1"))->scene()->setCabinetDatas(cabinets, true);
    qDeleteAll(cabinets);
    const bool found = m_area->isBeyondPortMaxLoadingPixels();
    // Restored before the first comparison. A failing QCOMPARE returns from the function at once
    // and would leave the changed flags to all later tests.
    record->m_coaxialFlag = oldCoaxial;
    device->setIsEnabled8BitLoad(oldEightBit);
    QCOMPARE(found, beyond);
    if (beyond) {
        QCOMPARE(m_area->beyondDevKey(), record->m_key);
        // Ports count from 0 in the data and from 1 in the texts, so port 1 shows up as number 2
        // in the question.
        QCOMPARE(m_area->beyondPort(), 1);
        QCOMPARE(m_area->loadQuestionText(), QStringLiteral("发送卡:%1-1,网口:2超出带载能力，是否继续？").arg(m_port));
        // True for a single row that goes beyond its limit, 813 x 812, so the three translations
        // are loaded and checked once instead of for each such row.
        if (!coaxial && eightBit) {
            // Each language's words of the question stand apart from the
            // port name and the numbers they are joined to.
            const QList<QPair<QString, QString>> languages{
                {QStringLiteral("en"), QStringLiteral("Sending card: %1-1, Ethernet port: 2 exceeds the load capacity. Continue?")},
                {QStringLiteral("de"), QStringLiteral("Sendekarte: %1-1, Port: 2 überschreitet die Lastgrenze. Fortfahren?")},
                {QStringLiteral("fr"), QStringLiteral("Carte émettrice : %1-1, Port : 2 dépasse la capacité de charge. Continuer ?")},
            };
            for (const auto &language : languages) {
                QTranslator translator;
                QVERIFY(translator.load(
                    QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_%1.qm")).arg(language.first)));
                QCoreApplication::installTranslator(&translator);
                const QString text = m_area->loadQuestionText();
                // Taken out before the comparison, so that a mismatch does not end the function
                // with the translator still installed. The next language then starts from the
                // untranslated texts again.
                QCoreApplication::removeTranslator(&translator);
                QCOMPARE(text, language.second.arg(m_port));
            }
        }
    }
}

// For a model that rotates, the DVI offset registers take the smallest frame
// offset when a frame leaves its edit mode and after a send.
void TestSendE2E::dviOffsetsOfARotatingModel()
{
    // The window made its own list; it comes back afterwards.
    DeviceSupportConfig *own = DeviceSupportControl::instance()->getDeviceSupport();
    DeviceSupportConfig support;
    auto *rotating = new DevicesSurpportRotation;
    rotating->setDeviceID(Model);
    rotating->prepareForSerializeData(&support);
    support.setLstDevicesSurpportRotation({rotating});
    DeviceSupportControl::instance()->setDeviceSupport(&support);
    // The destructor puts the window's list back on every way out, a failed check included. It is
    // declared after the local list and so runs before that list is destroyed, which means the
    // control never points to a dead object.
    struct Restore
    {
        DeviceSupportConfig *own;
        ~Restore() { DeviceSupportControl::instance()->setDeviceSupport(own); }
    } restore{own};

    buildLayout(Layout::Normal);
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    ScreenScene *scene = m_editor->views().first()->scene();
    DeviceControl *frame = m_editor->views().first()->deviceControl(device);
    QVERIFY(frame);
    frame->setPtOffset(QPoint(40, 30));
    // Gives the data of the latest write to the address, or an empty array when there was none.
    // The latest one counts because a send may write the same register more than once.
    auto written = [this](quint32 address) {
        QByteArray last;
        for (const SimFrame &f : writes())
            if (f.address == address)
                last = f.data;
        return last;
    };

    m_sim->engine()->clearLog();
    emit scene->signal_enterEditMode(frame, true);
    QCoreApplication::processEvents();
    QVERIFY(written(DviOffsetX).isEmpty());
    emit scene->signal_enterEditMode(frame, false);
    // Offsets travel as 16-bit values with the low byte first: 30 is 0x001E and reads 1e00, 40 is
    // 0x0028 and reads 2800. Only Y is waited for, so the check of X relies on X going out no
    // later than Y.
    QTRY_COMPARE_WITH_TIMEOUT(written(DviOffsetY), QByteArray::fromHex("1e00"), 10000);
    QCOMPARE(written(DviOffsetX), QByteArray::fromHex("2800"));
    QCOMPARE(m_area->GetDeviceDviOffset(device), QPoint(40, 30));

    // The result step of a send writes the offset again.
    frame->setPtOffset(QPoint(7, 300));
    m_sim->engine()->clearLog();
    MessageBoxAnswer answer;
    QVERIFY(sendAndWait(true, &answer));
    QTRY_COMPARE_WITH_TIMEOUT(written(DviOffsetY), QByteArray::fromHex("2c01"), 10000);
    QCOMPARE(written(DviOffsetX), QByteArray::fromHex("0700"));
    QCOMPARE(m_area->GetDeviceDviOffset(device), QPoint(7, 300));
    frame->setPtOffset(QPoint(0, 0));
}

void TestSendE2E::realTimeOfflineSendsNothing()
{
    buildLayout(Layout::Normal);
    m_window->setUiVisible(false);
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();
    QSignalSpy runs(m_area, &ScreenSendArea::signal_realTimeFinished);
    emit m_editor->views().first()->scene()->signal_screenDataChanged();
    // The refusal is synchronous: nothing was handed to the link.
    QCoreApplication::processEvents();
    QVERIFY(runs.isEmpty());
    QVERIFY(writes().isEmpty());
    QVERIFY(m_monitorTexts.isEmpty());
    // Back to online before the next test, since the real-time tests that follow would otherwise
    // see their reports ignored too.
    m_window->setUiVisible(true);
}

void TestSendE2E::realTimeCoalescesEditsDuringARun()
{
    buildLayout(Layout::Normal);
    // A first run brings the record up to the canvas.
    QSignalSpy runs(m_area, &ScreenSendArea::signal_realTimeFinished);
    ScreenScene *scene = m_editor->views().first()->scene();
    emit scene->signal_screenDataChanged();
    QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 1, 20000);

    // Move a cabinet; the card answers slowly, and three more reports come
    // while the run is on: they make exactly one more run.
    CabinetControl *moved = scene->cabinets().first();
    // The cabinet's data and its item on the canvas are moved by the same amount, so the two agree
    // whichever of them the send reads.
    moved->cabinetInfo()->setPositionX(moved->cabinetInfo()->getPosX() + 1000);
    moved->setPos(moved->pos() + QPointF(1000, 0));
    // The delay holds the run open long enough for the three later reports to arrive while it is
    // busy. With instant answers the run could end before the event loop has anything to combine.
    m_sim->engine()->setPersistentFault(SimFault{SimFault::Delay, 30});
    m_sim->engine()->clearLog();
    m_monitorTexts.clear();
    runs.clear();
    emit scene->signal_screenDataChanged();
    // Checked right after the emit with no event loop in between, so the run starts within the
    // signal itself. The next three reports therefore surely meet a running send.
    QVERIFY(m_area->isRealTimeRunning());
    emit scene->signal_screenDataChanged();
    emit scene->signal_screenDataChanged();
    emit scene->signal_screenDataChanged();
    QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 2, 30000);
    // The queued follow-up found nothing pending: no third run starts.
    QCoreApplication::processEvents();
    QVERIFY(!m_area->isRealTimeRunning());
    QCOMPARE(runs.size(), 2);
    // Clears the delay ahead of the checks below, so that a failure in one of them does not slow
    // down the tests after it.
    m_sim->engine()->setPersistentFault(SimFault{});
    QVERIFY(runs.at(0).first().toBool());
    QVERIFY(!writes().isEmpty());
    // Each run paused and resumed once, never overlapping.
    const QString stop = QStringLiteral("StopMonitorDataSend"), resume = QStringLiteral("ResumeMonitorDataSend");
    QCOMPARE(m_monitorTexts, (QStringList{stop, resume, stop, resume}));
    QCOMPARE(MonitorPause::instance().depth(), 0);

    // The writes go out in tag order: the rotation mask first.
    QCOMPARE(writes().first().address, quint32(0x020001DB));
}

void TestSendE2E::realTimeSkipsACabinetDeletedDuringTheRun()
{
    buildLayout(Layout::Normal);
    QSignalSpy runs(m_area, &ScreenSendArea::signal_realTimeFinished);
    ScreenScene *scene = m_editor->views().first()->scene();
    // The new position makes the canvas differ from the last sent record, so the first run has
    // something to write and is still busy when the cabinet is deleted.
    scene->cabinets().first()->cabinetInfo()->setPositionX(4000);
    m_sim->engine()->setPersistentFault(SimFault{SimFault::Delay, 30});
    emit scene->signal_screenDataChanged();
    QVERIFY(m_area->isRealTimeRunning());
    // The run holds copies: deleting the cabinets now is safe, and the
    // report made meanwhile sends without them.
    scene->deleteCabinet(scene->cabinets().first());
    emit scene->signal_screenDataChanged();
    QTRY_COMPARE_WITH_TIMEOUT(runs.size(), 2, 30000);
    m_sim->engine()->setPersistentFault(SimFault{});
    QVERIFY(runs.at(0).first().toBool());
    QVERIFY(runs.at(1).first().toBool());
    // The deleted cabinet is gone from what the card was last given.
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    const SentCabinets recorded = ChangeCabinetManager::getInstace()->lastCabinets(device);
    QVERIFY(!recorded.isEmpty());
    // The Normal layout has three cabinets and one was deleted, so a record of three would mean
    // the second run still sent the deleted one.
    QVERIFY(recorded.size() < 3);
}

void TestSendE2E::saveToHardware()
{
    m_sim->engine()->clearLog();
    QSignalSpy saved(m_area, &ScreenSendArea::signal_saveFinished);
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    QVERIFY(m_area->saveToHardware());
    // The progress dialog is already open when the call returns, so the save goes on in the event
    // loop and its end has to be awaited through the signal.
    QVERIFY(m_window->progressDialog()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
    QVERIFY(saved.first().first().toBool());
    QTRY_COMPARE(answer.texts, QStringList{QStringLiteral("固化成功！")});
    QVERIFY(!m_window->progressDialog()->isVisible());
    bool sawSave = false;
    for (const SimFrame &f : writes())
        sawSave = sawSave || f.address == SaveFlash;
    QVERIFY(sawSave);

    // The project's card went away: the save fails and says so, and once
    // the card is back the next save reaches it.
    const QList<DeviceBaseInfo *> project = m_devices->currentDevices();
    // Holds the old online states in the same order as the project list; the restore below pairs
    // the two by index.
    QList<quint8> states;
    for (DeviceBaseInfo *device : project) {
        states << device->getDevOnlineState();
        device->setDevOnlineState(0);
    }
    // The first pass runs with the devices marked offline and expects a failure with no flash save
    // written. At its end the states are put back, so the second pass runs the same steps and
    // expects success. The order of the two values must stay as it is.
    for (const bool gone : {true, false}) {
        m_sim->engine()->clearLog();
        saved.clear();
        answer.texts.clear();
        answer.answerNext(MessageBoxAnswer::Action::Ok);
        QVERIFY(m_area->saveToHardware());
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
        QCOMPARE(saved.first().first().toBool(), !gone);
        QTRY_COMPARE(answer.texts, QStringList{gone ? QStringLiteral("固化失败！") : QStringLiteral("固化成功！")});
        QVERIFY(!m_window->progressDialog()->isVisible());
        int saves = 0;
        for (const SimFrame &f : writes())
            saves += f.address == SaveFlash ? 1 : 0;
        QCOMPARE(saves > 0, !gone);
        // The gone flag in the loop condition limits the restore to the first pass.
        for (int i = 0; gone && i < project.size(); ++i)
            project.at(i)->setDevOnlineState(states.at(i));
    }

    // Offline the command does nothing at all.
    m_window->setUiVisible(false);
    m_sim->engine()->clearLog();
    QVERIFY(m_area->saveToHardware());
    QVERIFY(!m_window->progressDialog()->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(writes().isEmpty());
    m_window->setUiVisible(true);
}

void TestSendE2E::cardSavesAndResetsThroughTheServer()
{
    const QList<DeviceBaseInfo *> devices = m_devices->currentDevices();
    QVERIFY(!devices.isEmpty());

    // The save goes out once, to the online card, and reports once.
    m_sim->engine()->clearLog();
    SaveSendCardParamAccessor save(m_adapter->linkProxy());
    QSignalSpy saved(&save, &SaveSendCardParamAccessor::signal_allSetMesReturn);
    QVERIFY(save.SaveParameter(devices.mid(0, 1)));
    // Checked without waiting: the accessor reports before SaveParameter returns. The reset
    // further down ends later and needs a wait.
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().first().toBool());
    int saves = 0;
    for (const SimFrame &f : writes())
        saves += f.address == SaveFlash ? 1 : 0;
    QCOMPARE(saves, 1);

    // The reset writes its three steps in order; the card's screen record is invalid afterwards.
    m_sim->engine()->clearLog();
    HWResetDevice reset(m_adapter->linkProxy());
    reset.setDeviceInfo(devices.first());
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    QVERIFY(reset.resetDataSendBegin());
    QVERIFY(done.wait(30000));
    QVERIFY(done.first().first().toBool());
    QList<quint32> addresses;
    for (const SimFrame &f : writes())
        addresses << f.address;
    // Comparing the whole list also rules out any extra write. The first two addresses lie in the
    // software space and the third does not.
    QCOMPARE(addresses, (QList<quint32>{SoftSpace, 0x05065000, 0x01000002}));
}

void TestSendE2E::reloadInAFreshWindow()
{
    buildLayout(Layout::Normal);
    MessageBoxAnswer sent;
    QVERIFY(sendAndWait(true, &sent));
    QTRY_COMPARE(sent.texts.size(), 1);
    QList<QPointF> places;
    for (CabinetInfo *c : m_editor->views().first()->scene()->getAllCabinetsInCurrScreen())
        places << QPointF(c->getPosX(), c->getPosY());
    // The reload need not keep the order of the cabinets, so both lists are sorted by x and then
    // y. The Normal layout becomes (0,0), (0,128), (128,0).
    std::sort(places.begin(), places.end(), [](const QPointF &a, const QPointF &b) {
        return qMakePair(a.x(), a.y()) < qMakePair(b.x(), b.y());
    });

    // The publisher of a fresh window reads the card's screens.
    SoftSpaceScreenMap map;
    QList<ScreenDataInEditZone *> zones = readBack(&map);
    QCOMPARE(zones.size(), 1);
    // Only the number of zones matters here, so they are freed at once. The map itself stays until
    // the end of the test, because the publisher below was filled from it.
    for (ScreenDataInEditZone *z : zones) {
        qDeleteAll(z->cabinets);
        delete z;
    }
    ScreenInfPublisher stored;
    stored.updateDeviceScreenInfo(map);
    QCOMPARE(stored.getScreenData()->size(), 1);

    ScreenInfPublisher own;
    MainWindow window(&own);
    auto *devices = new MainWindowDevices(&window, m_adapter, &own);
    window.setDeviceArea(devices);
    ScreenEditorArea editor(window.screenTabWidget());
    editor.addScreen(1, QString(), QStringLiteral("old 1"));
    editor.addScreen(2, QString(), QStringLiteral("old 2"));
    SavingProject project(&editor);
    window.setProjectArea(&project);
    // This area gets the publisher that holds the card's screens, while the window and its device
    // area get an empty one. What the reload puts on the canvas can therefore only come from the
    // stored screens.
    auto *area = new ScreenSendArea(&window, devices, &editor, m_adapter, &stored);
    // Each screen tab made current is announced with the stored screen's
    // identity: the colour page and the panels take it then.
    QList<QUuid> announced;
    QTabWidget *tabs = window.screenTabWidget();
    const QMetaObject::Connection announcing = connect(tabs, &QTabWidget::currentChanged, this, [&](int tab) {
        // The old tabs become current in turn while they are removed.
        if (tab >= 0 && editor.currentView() && !tabs->tabText(tab).startsWith(QLatin1String("old")))
            announced << editor.currentView()->scene()->getSceneUuid();
    });
    // Gone before the editor and the window go.
    const auto stopAnnouncing = qScopeGuard([announcing] { disconnect(announcing); });
    {
        // "是", then "是": the project is saved while the old tabs stand.
        AnswersInTurn answers({MessageBoxAnswer::Action::Ok, MessageBoxAnswer::Action::Ok});
        area->reloadScreenDataInDevice();
        QCOMPARE(answers.texts, (QStringList{QStringLiteral("是否要更新硬件中的屏体数据到编辑区?"),
                                             QStringLiteral("是否保存编辑区的数据到文件？")}));
    }
    QCOMPARE(project.saves, (QList<QStringList>{{QStringLiteral("old 1"), QStringLiteral("old 2")}}));
    QCOMPARE(editor.screenCount(), 1);
    // Puts a second tab back, so that the count of one after the next reload shows a real
    // replacement and not the state left by the first.
    editor.addScreen(2, QString(), QStringLiteral("old 2"));
    {
        // "是", then "否": the tabs are replaced without saving.
        AnswersInTurn answers({MessageBoxAnswer::Action::Ok, MessageBoxAnswer::Action::Cancel});
        area->reloadScreenDataInDevice();
        QCOMPARE(answers.texts.size(), 2);
    }
    QCOMPARE(project.saves.size(), 1);
    QCOMPARE(editor.screenCount(), 1);
    QCOMPARE(editor.views().first()->scene()->getSceneUuid(), m_editor->views().first()->scene()->getSceneUuid());
    QVERIFY(!announced.isEmpty());
    for (const QUuid &uuid : qAsConst(announced))
        QCOMPARE(uuid, m_editor->views().first()->scene()->getSceneUuid());
    QList<QPointF> reloaded;
    for (CabinetInfo *c : editor.views().first()->scene()->getAllCabinetsInCurrScreen())
        reloaded << QPointF(c->getPosX(), c->getPosY());
    std::sort(reloaded.begin(), reloaded.end(), [](const QPointF &a, const QPointF &b) {
        return qMakePair(a.x(), a.y()) < qMakePair(b.x(), b.y());
    });
    QCOMPARE(reloaded, places);
    QCOMPARE(area->validHWScreenData().size(), 1);

    // "否" leaves the tabs, but the copy of the hardware's screens is renewed.
    editor.addScreen(2, QString(), QStringLiteral("mine"));
    {
        // One answer is enough: after a no to the first question, the question about saving must
        // not come up.
        AnswersInTurn answers({MessageBoxAnswer::Action::Cancel});
        area->reloadScreenDataInDevice();
        QCOMPARE(answers.texts.size(), 1);
    }
    QCOMPARE(editor.screenCount(), 2);
    QCOMPARE(area->validHWScreenData().size(), 1);

    // "是", then "是", and the save fails: the tabs the user wanted kept stay.
    project.failSaves = true;
    {
        AnswersInTurn answers({MessageBoxAnswer::Action::Ok, MessageBoxAnswer::Action::Ok});
        area->reloadScreenDataInDevice();
        QCOMPARE(answers.texts.size(), 2);
    }
    // The count rises from 1 to 2, so the save was tried, and its failure is what kept the tabs.
    QCOMPARE(project.saves.size(), 2);
    QCOMPARE(editor.screenCount(), 2);
    QCOMPARE(editor.tabText(1), QStringLiteral("mine"));
    QCOMPARE(area->validHWScreenData().size(), 1);
    // The project and the editor are locals declared after the window and are destroyed before it,
    // so the window's pointer to the project is cleared here.
    window.setProjectArea(nullptr);
    window.setDeviceArea(nullptr);
    ScreenDataConvertor::deleteObject(&map);
}

// After a load, each device frame stands at the offsets stored in the first
// cabinet of its screen, and the next send carries the colour values.
void TestSendE2E::projectLoadedPlacesFramesAndAsksForColours()
{
    buildLayout(Layout::Conflict);
    DeviceBaseInfo *device = m_devices->currentDevices().first();
    const QList<QPoint> stored{QPoint(40, 24), QPoint(7, 300)};
    for (int i = 0; i < 2; ++i) {
        ScreenScene *scene = m_editor->views().at(i)->scene();
        QList<CabinetInfo *> cabinets = scene->getAllCabinetsInCurrScreen();
        QVERIFY(!cabinets.isEmpty());
        for (CabinetInfo *cabinet : cabinets) {
            cabinet->setOffsetX(stored.at(i).x());
            cabinet->setOffsetY(stored.at(i).y());
        }
        DeviceControl *frame = m_editor->views().at(i)->deviceControl(device);
        QVERIFY(frame);
        // A position that neither screen has stored, so the frames can only reach the expected
        // places if projectLoaded moves them.
        frame->setPtOffset(QPoint(900, 900));
    }
    // Starts from false so that the true seen afterwards must come from projectLoaded. It is reset
    // at the end to keep later sends free of the colour values.
    m_area->setSendColour(false);
    m_area->projectLoaded();
    QVERIFY(m_area->sendColour());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_editor->views().at(i)->deviceControl(device)->ptOffset(), stored.at(i));
    m_area->setSendColour(false);
}

void TestSendE2E::serverGoneEndsTheSend()
{
    buildLayout(Layout::Normal);
    // The card goes silent; the server is stopped while the send waits.
    m_sim->engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
    m_monitorTexts.clear();
    QSignalSpy finished(m_area, &ScreenSendArea::signal_sendFinished);
    MessageBoxAnswer answer;
    answer.answerNext(MessageBoxAnswer::Action::Ok);
    // The silent card keeps the send open, which isSending confirms, so the quit request surely
    // reaches a server with a write still waiting for its answer.
    m_area->sendToHardware();
    QVERIFY(m_area->isSending());
    QVERIFY(SingleInstance::requestQuit(ServerKey, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QVERIFY(!finished.first().first().toBool());
    // The server ended cleanly, with nothing of the write it held left
    // behind (a sanitized build fails the exit code on a leak).
    QVERIFY(!m_servers.empty());
    // The server started last is the one in use; earlier entries may belong to processes that have
    // already ended.
    QProcess *server = m_servers.back().get();
    QTRY_COMPARE_WITH_TIMEOUT(server->state(), QProcess::NotRunning, 30000);
    QCOMPARE(server->exitStatus(), QProcess::NormalExit);
    QCOMPARE(server->exitCode(), 0);
    QTRY_COMPARE(answer.texts, QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY(!m_window->progressDialog()->isVisible());
    QCOMPARE(m_monitorTexts.last(), QStringLiteral("ResumeMonitorDataSend"));
    // Lets queued events run once more, so a second finish signal that was still on its way would
    // show in the count.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
    m_sim->engine()->setPersistentFault(SimFault{});
}

// The macro creates the QApplication that the windows and message boxes need. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSendE2E)
#include "test_send_e2e.moc"
