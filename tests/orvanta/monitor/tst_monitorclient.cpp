#include "fakemonitorserver.h"

#include "adapter/devicedataadapter.h"
#include "adapter/monitorpause.h"
#include "devicemonitorwidget.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "errorratecheck.h"
#include "monitorconfigwidget.h"
#include "versioninfo.h"
#include "kvtabwidget.h"
#include "monitor/monitorclientproxy.h"
#include "monitor/monitoringglue.h"
#include "monitor/processinitiation.h"
#include "monitormodelbuilder.h"
#include "monitorstorecontroller.h"
#include "monitorview.h"
#include "realtimemonitor.h"
#include "refreshrecords.h"
#include "sendcardmodel.h"
#include "serializecontroller.h"
#include "singleinstance.h"
#include "toolbuttons.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

#include <memory>

using namespace MonitorModelBuilder;

namespace {

const QByteArray FirstMessage = QByteArray::fromHex("11000000000002000000000d000000000025212125");

struct Status
{
    QList<QPair<QString, bool>> messages;
    MonitoringGlue::StatusBarMessage callback()
    {
        return [this](const QString &text, bool failed) { messages << qMakePair(text, failed); };
    }
};

QByteArray screenPayload(const QStringList &screens)
{
    MonitorStoreController source;
    for (const QString &name : screens) {
        QList<CabinetInScreenModelData *> cabinets;
        for (int i = 0; i < 3; ++i) {
            CabinetInScreenModelData *record = cabinet(i * 128, 0, 128, 128, i);
            record->setStrComName(QStringLiteral("COM3"));
            cabinets << record;
        }
        addScreen(&source, name, cabinets);
    }
    SerializeController serializer;
    serializer.setModelController(&source);
    return serializer.serializeScreenData();
}

// A refresh result record as the server sends it: progress while it reads,
// its failure record (neither refreshing nor successful) when it ends a
// command with devices or cards it could not read.
QByteArray refreshRecord(bool refreshing)
{
    MonitorStoreController source;
    source.getRefreshResult()->setStrComName(QStringLiteral("COM3"));
    source.getRefreshResult()->setRefreshing(refreshing);
    source.getRefreshResult()->setRefreshSuccessfull(false);
    SerializeController serializer;
    serializer.setModelController(&source);
    return serializer.serializeRefreshResultMode();
}

// The first value of key anywhere in a JSON tree.
QJsonValue findValue(const QJsonValue &value, const QString &key)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(key))
            return object.value(key);
        for (const QJsonValue &child : object) {
            const QJsonValue found = findValue(child, key);
            if (!found.isUndefined())
                return found;
        }
    } else if (value.isArray()) {
        for (const QJsonValue &child : value.toArray()) {
            const QJsonValue found = findValue(child, key);
            if (!found.isUndefined())
                return found;
        }
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

class TestMonitorClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void glueStartsAndFollowsTheReplyChain();
    void framesJoinedAndSplit();
    void oversizedFrameClosesAndAwaitedFailOnce();
    void noServerFailsInTimeThenReaches();
    void foreignSocketIsNotUsed();
    void progressText_data();
    void progressText();
    void savingTwiceLeavesOneFile();
    void failedStartIsAFailedRefreshAndRetried();
    void serverNeverReadyFailsEveryRequest_data();
    void serverNeverReadyFailsEveryRequest();
    void toolTabCommands();
    void pageRequestStartsTheService_data();
    void pageRequestStartsTheService();
    void readsWaitForTheReconnection();
    void everyPageRefreshFirstAfterAnOpen_data();
    void everyPageRefreshFirstAfterAnOpen();
    void readAskedWhileAWindowPausesSaysSo_data();
    void readAskedWhileAWindowPausesSaysSo();
    void serverFailureRecordEndsTheCommand_data();
    void serverFailureRecordEndsTheCommand();
    void damagedConfigurationIsToldAndKeptAside();
    void configurationAnswerKeepsEditsMadeMeanwhile_data();
    void configurationAnswerKeepsEditsMadeMeanwhile();

private:
    std::unique_ptr<MonitoringGlue> makeGlue(MonitorStoreController *store, Status *status);

    QTemporaryDir m_dir;
    std::unique_ptr<FakeMonitorServer> m_server;
};

void TestMonitorClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    // Ten seconds of waiting become one: shorter, and a loaded machine does
    // not start the stand-in server and answer its probe in time.
    DeviceDataAdapter::setTimeScale(0.1);
    ProcessInitiation *starter = ProcessInitiation::instance();
    starter->setServerKey(QStringLiteral("THISISMONITORSERVER-test"));
    starter->setServerProgram(QStringLiteral("/bin/true"));
}

void TestMonitorClient::init()
{
    m_server = std::make_unique<FakeMonitorServer>();
}

void TestMonitorClient::cleanup()
{
    m_server.reset();
    ProcessInitiation::instance()->setServerProgram(QStringLiteral("/bin/true"));
}

std::unique_ptr<MonitoringGlue> TestMonitorClient::makeGlue(MonitorStoreController *store, Status *status)
{
    auto glue = std::make_unique<MonitoringGlue>(store, nullptr, status->callback());
    glue->setMonitorConfigFilePath(m_dir.filePath(QStringLiteral("data/config.cfg")));
    return glue;
}

void TestMonitorClient::glueStartsAndFollowsTheReplyChain()
{
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    glue->setCurrentMonitorType(MonitorRealTime);
    MonitorWidget toolTab;
    glue->setToolTab(&toolTab);
    const QList<KVToolButton *> serviceButtons{toolTab.getErrorRateTestToolBtn(), toolTab.getVersionInfoToolBtn(),
                                               toolTab.getMonitorConfigureToolBtn(),
                                               toolTab.getIntelligentControlToolBtn(), toolTab.getEmailWarningToolBtn()};
    for (KVToolButton *button : serviceButtons)
        QVERIFY(!button->isEnabled());

    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QVERIFY(glue->isServiceStarting());
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    // The started service offers the tab's other pages.
    for (KVToolButton *button : serviceButtons)
        QVERIFY(button->isEnabled());
    QVERIFY(toolTab.getRealTimeMonitorToolBtn()->isEnabled());
    // A second start request while running asks for a refresh instead.
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    QCOMPARE(m_server->raw().left(FirstMessage.size()), FirstMessage);
    QCOMPARE(m_server->connections(), 2); // the start's probe, then the link

    // The devices are connected again: a real-time refresh follows.
    m_server->send(FakeMonitorServer::reply(CmdReconnectDevice));
    QTRY_COMPARE(m_server->commands().size(), 4);
    QCOMPARE(m_server->commands().last(), int(CmdRealTimeRefresh));

    // Its reply rebuilds the pages: a tab per screen on both data pages.
    m_server->send(FakeMonitorServer::reply(CmdRealTimeRefresh, screenPayload({QStringLiteral("Hall"), QStringLiteral("Gate")})));
    QTRY_COMPARE(view->realTimePage()->tabWidget()->count(), 2);
    QTRY_COMPARE(view->errorRatePage()->canvasViews().size(), 2);
    QTRY_VERIFY(!status.messages.isEmpty());
    QCOMPARE(status.messages.last(), qMakePair(QStringLiteral("实时监控刷新成功!"), false));

    // Hot backup and refresh results are never requested.
    store.refreshData(CmdHotBackup);
    store.refreshData(CmdRefreshResult);
    store.refreshData(CmdAllVersion);
    QTRY_COMPARE(m_server->commands().size(), 5);
    QCOMPARE(m_server->commands().last(), int(CmdAllVersion));
}

void TestMonitorClient::framesJoinedAndSplit()
{
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    MonitorClientProxy proxy;
    proxy.setModelController(&store);
    proxy.initModelData();
    QSignalSpy applied(&proxy, &MonitorClientProxy::singal_sendToModel);
    proxy.sendCmd(CmdAllVersion);
    QTRY_COMPARE(m_server->commands().size(), 1);
    m_server->send(FakeMonitorServer::reply(CmdSenderVersion) + FakeMonitorServer::reply(CmdScannerVersion));
    const QByteArray split = FakeMonitorServer::reply(CmdAllVersion);
    QTRY_COMPARE(applied.size(), 2);
    m_server->send(split.left(3));
    QTest::qWait(20); // let the first piece arrive alone
    m_server->send(split.mid(3, 9));
    QTest::qWait(20);
    QCOMPARE(applied.size(), 2);
    m_server->send(split.mid(12));
    QTRY_COMPARE(applied.size(), 3);
    QList<int> order;
    for (const QList<QVariant> &args : qAsConst(applied)) {
        QVERIFY(args.at(0).toBool());
        order << int(args.at(1).value<enum_socket_cmd_Type>());
    }
    QCOMPARE(order, (QList<int>{CmdSenderVersion, CmdScannerVersion, CmdAllVersion}));
    QVERIFY(proxy.awaitedCommands().isEmpty());
}

void TestMonitorClient::oversizedFrameClosesAndAwaitedFailOnce()
{
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    MonitorClientProxy proxy;
    proxy.setModelController(&store);
    proxy.initModelData();
    QSignalSpy applied(&proxy, &MonitorClientProxy::singal_sendToModel);
    proxy.sendCmd(CmdRealTimeRefresh);
    proxy.sendCmd(CmdErrorRate);
    proxy.sendCmd(CmdRealTimeRefresh);
    QTRY_COMPARE(m_server->commands().size(), 3);
    QByteArray huge(4, 0);
    qToLittleEndian<quint32>(64u * 1024u * 1024u + 1u, huge.data());
    m_server->send(huge);
    QTRY_COMPARE(m_server->disconnects(), 1);
    QTRY_COMPARE(applied.size(), 2);
    QTest::qWait(50);
    QCOMPARE(applied.size(), 2);
    QCOMPARE(applied.at(0), (QList<QVariant>{false, QVariant::fromValue(CmdRealTimeRefresh)}));
    QCOMPARE(applied.at(1), (QList<QVariant>{false, QVariant::fromValue(CmdErrorRate)}));
    // The link comes back by itself.
    QTRY_COMPARE(m_server->connections(), 2);
}

void TestMonitorClient::noServerFailsInTimeThenReaches()
{
    MonitorStoreController store;
    MonitorClientProxy proxy;
    proxy.setModelController(&store);
    proxy.initModelData();
    QSignalSpy applied(&proxy, &MonitorClientProxy::singal_sendToModel);
    QElapsedTimer timer;
    timer.start();
    proxy.sendCmd(CmdRealTimeRefresh);
    QVERIFY(timer.elapsed() < 100); // nothing waits on the caller
    QTRY_COMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0), (QList<QVariant>{false, QVariant::fromValue(CmdRealTimeRefresh)}));
    QCOMPARE(proxy.queuedCount(), 0);

    QVERIFY(m_server->listen());
    proxy.sendCmd(CmdAllVersion);
    QTRY_COMPARE(m_server->commands(), QList<int>{CmdAllVersion});
    QCOMPARE(applied.size(), 1);
}

void TestMonitorClient::foreignSocketIsNotUsed()
{
    // A name that is not a socket of this user is never connected to.
    const QString name = m_dir.filePath(QStringLiteral("notasocket"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(MonitorMsgSocketClient::socketOwnedByUser(name));
    QVERIFY(!MonitorMsgSocketClient::socketOwnedByUser(QStringLiteral("/etc/passwd")) || ::getuid() == 0);
    QVERIFY(!MonitorMsgSocketClient::socketOwnedByUser(QStringLiteral("no-such-name")));
    // In the user's folder of the temporary folder, named with the user id.
    QCOMPARE(MonitorMsgSocketClient::socketPath(QStringLiteral("kivoVigilSver2.0")),
             QDir(m_dir.path()).filePath(QStringLiteral("orvanta-%1/kivoVigilSver2.0").arg(::geteuid())));
}

void TestMonitorClient::progressText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("receiving card") << 1 << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, 输出口序号 - 2, 接收卡序号 - 5");
    QTest::newRow("sending card") << 0 << QStringLiteral("正在刷新：通信口 - COM3, 设备序号 - 1, ");
}

void TestMonitorClient::progressText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    MonitorRefreshResultMode result;
    result.setStrComName(QStringLiteral("COM3"));
    result.setDeviceId(0);
    result.setCurrentTypes(type);
    result.setNetIndex(1);
    result.setConnectIndex(4);
    store.setRefreshResult(&result);
    glue->slot_notiftyMonitorDataProcess(CmdRefreshResult);
    glue->slot_notiftyMonitorDataProcess(CmdRealTimeRefresh);
    QCOMPARE(status.messages.size(), 1);
    QCOMPARE(status.messages.first(), qMakePair(text, false));
}

void TestMonitorClient::savingTwiceLeavesOneFile()
{
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    const QString dataDir = m_dir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataDir);
    const QString systemFile = m_dir.filePath(QStringLiteral("data/Datas/config.cfg"));
    QDir().mkpath(QFileInfo(systemFile).path());
    QFile system(systemFile);
    QVERIFY(system.open(QIODevice::WriteOnly));
    system.write("<SystemConfig/>");
    system.close();

    store.getMonitorConfigData()->setRefreshCycle(1111);
    glue->slot_saveMonitorConfigXML();
    store.getMonitorConfigData()->setRefreshCycle(2222);
    glue->slot_saveMonitorConfigXML();
    QCOMPARE(status.messages.size(), 2);
    QCOMPARE(status.messages.last(), qMakePair(QStringLiteral("监控配置信息保存成功！"), false));
    QCOMPARE(QDir(dataDir).entryList(QDir::Files), QStringList{QStringLiteral("config.cfg")});
    QFile saved(glue->monitorConfigFilePath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray json = saved.readAll();
    QVERIFY(json.contains("2222"));
    QVERIFY(!json.contains("1111"));
    QVERIFY(system.open(QIODevice::ReadOnly));
    QCOMPARE(system.readAll(), QByteArray("<SystemConfig/>"));

    // A folder in the file's place: the failure is said.
    glue->setMonitorConfigFilePath(dataDir);
    glue->slot_saveMonitorConfigXML();
    QVERIFY(status.messages.last().second);
    const QString told = status.messages.last().first;
    QVERIFY2(told.startsWith(QStringLiteral("监控配置信息保存失败：")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(dataDir)) && told.contains(QStringLiteral("不是普通文件")),
             qPrintable(told));
}

void TestMonitorClient::failedStartIsAFailedRefreshAndRetried()
{
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    ProcessInitiation::instance()->setServerProgram(m_dir.filePath(QStringLiteral("missing/WatchServer")));

    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    glue->slot_startService(); // ignored while the first start runs
    QTRY_VERIFY(!status.messages.isEmpty());
    QCOMPARE(status.messages.size(), 1);
    QCOMPARE(status.messages.first(), qMakePair(QStringLiteral("实时监控刷新失败!"), true));
    QVERIFY(!glue->isServiceStarted());
    QVERIFY(!glue->isServiceStarting());
    QVERIFY(!view->realTimePage()->progressDialog()->isVisible());

    // The server program is in place now: the next refresh starts it.
    ProcessInitiation::instance()->setServerProgram(QStringLiteral("/bin/true"));
    QVERIFY(m_server->listen());
    QTest::mouseClick(view->realTimePage()->devicePanel()->refreshButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands().size(), 3);

    // A server that does not come up in time fails the same way.
    ProcessInitiation *starter = ProcessInitiation::instance();
    m_server->close();
    QSignalSpy finished(starter, &ProcessInitiation::signal_finished);
    QVERIFY(starter->startMonitorSever(QStringLiteral("monitorServer/Server/Server/WatchServer.app")));
    QVERIFY(!starter->startMonitorSever(QStringLiteral("WatchServer")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
    QCOMPARE(finished.first().at(0).toBool(), false);
}

// The server's socket goes away between the start's probe and the link, or
// the server stays but never says its devices are connected: the start's
// requests fail in time, so does the refresh waiting on them and a page's
// request made meanwhile; the next refresh starts the server again.
void TestMonitorClient::serverNeverReadyFailsEveryRequest_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("socket gone") << true;
    QTest::newRow("devices never connected") << false;
}

void TestMonitorClient::serverNeverReadyFailsEveryRequest()
{
    QFETCH(bool, gone);
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    if (!gone)
        glue->setReadyWait(500);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    QMetaObject::Connection closing = connect(ProcessInitiation::instance(), &ProcessInitiation::signal_finished,
                                              this, [this, gone](bool ok) {
                                                  if (ok && gone)
                                                      m_server->close();
                                              });
    QSignalSpy versions(&store, &MonitorStoreController::signal_versionInfoModelNotifyData);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    disconnect(closing);
    store.refreshData(CmdAllVersion);

    QTRY_VERIFY(!status.messages.isEmpty());
    QCOMPARE(status.messages.first(), qMakePair(QStringLiteral("实时监控刷新失败!"), true));
    QVERIFY(!view->realTimePage()->progressDialog()->isVisible());
    QTRY_COMPARE(versions.size(), 1);
    QCOMPARE(versions.first(), (QList<QVariant>{false, QVariant::fromValue(CmdAllVersion)}));
    QVERIFY(!glue->isServiceStarted());

    // The next refresh starts the service and reaches the server.
    if (gone)
        QVERIFY(m_server->listen());
    const int before = m_server->commands().size();
    QTest::mouseClick(view->realTimePage()->devicePanel()->refreshButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000);
    QTRY_COMPARE(m_server->commands().mid(before),
                 (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
}

void TestMonitorClient::toolTabCommands()
{
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    QVERIFY(glue->monitorCommand(MonitoringArea::ErrorRate)); // no view yet: nothing
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QCOMPARE(glue->createMonitorView(window.get()), view);
    QVERIFY(glue->monitorCommand(MonitoringArea::VersionInfo));
    QVERIFY(!view->versionPage()->isHidden());
    QVERIFY(glue->monitorCommand(MonitoringArea::Configure));
    QVERIFY(!view->configPage()->isHidden());
    QVERIFY(glue->monitorCommand(MonitoringArea::IntelligentControl));
    QVERIFY(glue->monitorCommand(MonitoringArea::EmailWarning));
    QVERIFY(!view->configPage()->isHidden());
    QVERIFY(glue->monitorCommand(MonitoringArea::ErrorRate));
    QVERIFY(!view->errorRatePage()->isHidden());
    QVERIFY(glue->monitorCommand(MonitoringArea::RealTime));
    QVERIFY(!view->realTimePage()->isHidden());
    QVERIFY(status.messages.isEmpty());
}

// A page's read while no service runs (a new project, before any
// real-time refresh) starts the service and reaches the server once the
// devices are connected, instead of failing without a reason; no real-time
// refresh goes with it, whose result would replace the page's.
void TestMonitorClient::pageRequestStartsTheService_data()
{
    QTest::addColumn<int>("cmd");
    QTest::newRow("all versions") << int(CmdAllVersion);
    QTest::newRow("sending-card versions") << int(CmdSenderVersion);
    QTest::newRow("receiving-card versions") << int(CmdScannerVersion);
    QTest::newRow("error rates") << int(CmdErrorRate);
}

void TestMonitorClient::pageRequestStartsTheService()
{
    QFETCH(int, cmd);
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    QVERIFY(glue->createMonitorView(window.get()));
    QSignalSpy versions(&store, &MonitorStoreController::signal_versionInfoModelNotifyData);
    QSignalSpy errorRates(&store, &MonitorStoreController::signal_errorRateModelNotifyData);
    store.refreshData(enum_socket_cmd_Type(cmd));
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    m_server->send(FakeMonitorServer::reply(CmdReconnectDevice));
    QTRY_COMPARE(m_server->commands().size(), 4);
    QCOMPARE(m_server->commands().mid(3), (QList<int>{cmd}));
    // Nothing failed on the way.
    QVERIFY(versions.isEmpty());
    QVERIFY(errorRates.isEmpty());
}

void TestMonitorClient::everyPageRefreshFirstAfterAnOpen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    // The page's own read: after the real-time refresh the error-rate page
    // asks for the screens, alone for the versions page; none on the
    // real-time page.
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("text");
    QTest::newRow("real-time page") << int(MonitorRealTime) << QStringLiteral("hint") << -1
                                    << QStringLiteral("实时监控刷新成功!");
    QTest::newRow("error-rate page") << int(MonitorErrorRate) << QStringLiteral("refresh") << int(CmdErrorRate)
                                     << QStringLiteral("误码率信息刷新成功！");
    QTest::newRow("versions page, all") << int(MonitorVersionInfo) << QStringLiteral("all") << int(CmdAllVersion)
                                        << QStringLiteral("版本信息刷新成功！");
    QTest::newRow("versions page, sending cards") << int(MonitorVersionInfo) << QStringLiteral("sending")
                                                  << int(CmdSenderVersion) << QStringLiteral("发送卡版本信息刷新成功！");
    QTest::newRow("versions page, receiving cards") << int(MonitorVersionInfo) << QStringLiteral("receiving")
                                                    << int(CmdScannerVersion)
                                                    << QStringLiteral("接收卡版本信息刷新成功！");
}

// A project was just opened (what was read before is forgotten, the
// service not running): the first thing the user presses is one page's
// Refresh. Each starts the service itself, waits for the link, and ends with
// its own result in the status line and its progress dialog gone.
void TestMonitorClient::everyPageRefreshFirstAfterAnOpen()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, read);
    QFETCH(QString, text);
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    window->show();
    glue->stopService();
    glue->setCurrentMonitorType(page);

    Dialog_Processing *dialog = nullptr;
    if (button == QLatin1String("hint")) {
        dialog = view->realTimePage()->progressDialog();
        QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    } else if (button == QLatin1String("refresh")) {
        dialog = view->errorRatePage()->progressDialog();
        QCOMPARE(view->errorRatePage()->tabWidget()->count(), 0);
        QTest::mouseClick(view->errorRatePage()->refreshButton(), Qt::LeftButton);
    } else {
        VersionInfo *versions = view->versionPage();
        dialog = versions->progressDialog();
        QAbstractButton *pressed = versions->refreshAllButton();
        if (button == QLatin1String("sending"))
            pressed = versions->senderRefreshButton();
        else if (button == QLatin1String("receiving"))
            pressed = versions->receiverRefreshButton();
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    m_server->send(FakeMonitorServer::reply(CmdReconnectDevice));
    const QList<int> asked = read == CmdErrorRate || read < 0 ? QList<int>{CmdRealTimeRefresh} : QList<int>{read};
    QTRY_COMPARE(m_server->commands().mid(3), asked);
    const QByteArray screens = screenPayload({QStringLiteral("Hall")});
    const QByteArray realTime = FakeMonitorServer::reply(CmdDeviceStatus) + FakeMonitorServer::reply(CmdRealTimeRefresh, screens);
    // The versions page's read comes alone: the monitoring server serves a
    // page's read before a real-time refresh queued with it, whose result
    // would then stand last in the status line.
    if (asked.contains(CmdRealTimeRefresh))
        m_server->send(realTime);
    if (read == CmdErrorRate) {
        // The screens are known now: the check of the first one is asked.
        QTRY_COMPARE(m_server->commands().mid(3), (QList<int>{CmdRealTimeRefresh, CmdErrorRate}));
        QCOMPARE(view->errorRatePage()->tabWidget()->count(), 1);
        m_server->send(FakeMonitorServer::reply(CmdErrorRate, screens));
    } else if (read >= 0) {
        MonitorStoreController source;
        auto *sender = new FirmwareVersionInfo;
        sender->setDeviceType(0);
        sender->setStePortName(QStringLiteral("COM3"));
        sender->setDeviceName(QStringLiteral("Plain"));
        auto *receiver = new FirmwareVersionInfo;
        receiver->setDeviceType(1);
        receiver->setStePortName(QStringLiteral("COM3"));
        source.setListFirmwareVersionInfo({sender, receiver});
        SerializeController serializer;
        serializer.setModelController(&source);
        m_server->send(FakeMonitorServer::reply(enum_socket_cmd_Type(read), serializer.serializeDeviceInfo()));
    }
    QTRY_VERIFY(!status.messages.isEmpty() && status.messages.last() == qMakePair(text, false));
    QTRY_VERIFY(!dialog->isVisible());
}

void TestMonitorClient::readAskedWhileAWindowPausesSaysSo_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("firstRefresh"); // the real-time page's first click
    QTest::newRow("real-time page's first refresh") << int(CmdRealTimeRefresh) << true;
    QTest::newRow("real-time refresh") << int(CmdRealTimeRefresh) << false;
    QTest::newRow("error rates") << int(CmdErrorRate) << false;
    QTest::newRow("all versions") << int(CmdAllVersion) << false;
    QTest::newRow("receiving-card versions") << int(CmdScannerVersion) << false;
}

// A window keeps the monitoring paused while it is open (the server holds
// every read then): a read asked meanwhile fails at once, says which window
// and what to do, and brings that window forward, instead of waiting
// unseen. Once the window closed, the same read starts the service.
void TestMonitorClient::readAskedWhileAWindowPausesSaysSo()
{
    QFETCH(int, cmd);
    QFETCH(bool, firstRefresh);
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    glue->setCurrentMonitorType(MonitorRealTime);

    MonitorPause &pause = MonitorPause::instance();
    int broughtForward = 0;
    const int owner = 0;
    pause.pause();
    pause.setHolder(&owner, {[] { return QStringLiteral("热备份"); }, [&broughtForward] { ++broughtForward; }});
    bool paused = true;
    const auto unpause = [&] {
        if (!std::exchange(paused, false))
            return;
        pause.clearHolder(&owner);
        pause.resume();
    };
    const auto atEnd = qScopeGuard(unpause);

    QSignalSpy realTime(&store, &MonitorStoreController::signal_realTimeModelNotifyData);
    QSignalSpy errorRates(&store, &MonitorStoreController::signal_errorRateModelNotifyData);
    QSignalSpy versions(&store, &MonitorStoreController::signal_versionInfoModelNotifyData);
    const auto ended = [&] {
        QList<QPair<int, bool>> all;
        for (const QSignalSpy *spy : {&realTime, &errorRates, &versions}) {
            for (const QList<QVariant> &args : *spy)
                all << qMakePair(int(args.at(1).value<enum_socket_cmd_Type>()), args.at(0).toBool());
        }
        return all;
    };
    if (firstRefresh)
        QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    else
        store.refreshData(enum_socket_cmd_Type(cmd));
    QTRY_COMPARE(broughtForward, 1);
    QVERIFY(!status.messages.isEmpty());
    QCOMPARE(status.messages.last(),
             qMakePair(QStringLiteral("监控已暂停：“热备份”窗口打开期间不读取卡。请关闭该窗口后再刷新。"), true));
    QCOMPARE(ended(), (QList<QPair<int, bool>>{{cmd, false}}));
    QVERIFY(!glue->isServiceStarting() && !glue->isServiceStarted());
    QCOMPARE(m_server->connections(), 0);

    // The window closed: the same request is served.
    unpause();
    if (firstRefresh)
        view->realTimePage()->slot_refreshRealTimeData();
    else
        store.refreshData(enum_socket_cmd_Type(cmd));
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    QCOMPARE(broughtForward, 1);
}

// The server is reached but has not connected its devices yet: the pages'
// reads wait for its answer to the reconnection (the real-time refresh it
// brings serves the one asked meanwhile); the configuration goes at once.
void TestMonitorClient::readsWaitForTheReconnection()
{
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    QSignalSpy versions(&store, &MonitorStoreController::signal_versionInfoModelNotifyData);
    QSignalSpy errorRates(&store, &MonitorStoreController::signal_errorRateModelNotifyData);
    for (enum_socket_cmd_Type cmd : {CmdRealTimeRefresh, CmdErrorRate, CmdAllVersion, CmdRealTimeRefresh,
                                     CmdAllVersion, CmdMonitorConfig})
        store.refreshData(cmd);
    QTRY_COMPARE(m_server->commands().size(), 4);
    QCOMPARE(m_server->commands().last(), int(CmdMonitorConfig));
    QVERIFY(!glue->isServiceReady());

    m_server->send(FakeMonitorServer::reply(CmdReconnectDevice));
    QTRY_COMPARE(m_server->commands().size(), 7);
    QCOMPARE(m_server->commands().mid(4), (QList<int>{CmdRealTimeRefresh, CmdErrorRate, CmdAllVersion}));
    QVERIFY(glue->isServiceReady());
    QVERIFY(versions.isEmpty());
    QVERIFY(errorRates.isEmpty());
    // Ready: a read goes at once, and nothing held went twice before it.
    store.refreshData(CmdSenderVersion);
    QTRY_COMPARE(m_server->commands().size(), 8);
    QCOMPARE(m_server->commands().mid(4), (QList<int>{CmdRealTimeRefresh, CmdErrorRate, CmdAllVersion, CmdSenderVersion}));
}

// The server ends a command it could not read in full with its failure
// record and then the command's own reply: the page shows what came, hides
// its progress dialog and says the read failed, what did not answer and what
// to do; the next clean reply is a success again.
void TestMonitorClient::serverFailureRecordEndsTheCommand_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("text");
    QTest::newRow("real-time, a card not read") << int(CmdRealTimeRefresh) << true
                                                << QStringLiteral("实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。");
    QTest::newRow("real-time, progress only") << int(CmdRealTimeRefresh) << false << QStringLiteral("实时监控刷新成功!");
    QTest::newRow("error rates, deadline passed") << int(CmdErrorRate) << true
                                                  << QStringLiteral("误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。");
    QTest::newRow("error rates, progress only") << int(CmdErrorRate) << false << QStringLiteral("误码率信息刷新成功！");
    QTest::newRow("versions, a device not read") << int(CmdAllVersion) << true
                                                 << QStringLiteral("版本信息刷新失败！部分设备或接收卡没有应答，请检查其连接后再刷新。");
    QTest::newRow("versions, progress only") << int(CmdAllVersion) << false << QStringLiteral("版本信息刷新成功！");
    QTest::newRow("sending-card versions, a device not read")
        << int(CmdSenderVersion) << true << QStringLiteral("发送卡版本信息刷新失败！部分设备没有应答，请检查其连接后再刷新。");
    QTest::newRow("receiving-card versions, a card not read")
        << int(CmdScannerVersion) << true << QStringLiteral("接收卡版本信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。");
}

void TestMonitorClient::serverFailureRecordEndsTheCommand()
{
    QFETCH(int, cmd);
    QFETCH(bool, failed);
    QFETCH(QString, text);
    QVERIFY(m_server->listen());
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands().size(), 3);
    m_server->send(FakeMonitorServer::reply(CmdReconnectDevice));
    QTRY_COMPARE(m_server->commands().size(), 4);
    const QByteArray screens = screenPayload({QStringLiteral("Hall"), QStringLiteral("Gate")});
    Dialog_Processing *dialog = view->realTimePage()->progressDialog();
    QByteArray ending = FakeMonitorServer::reply(CmdDeviceStatus) + FakeMonitorServer::reply(CmdRealTimeRefresh, screens);
    if (cmd != CmdRealTimeRefresh) {
        m_server->send(ending);
        QTRY_COMPARE(view->realTimePage()->tabWidget()->count(), 2);
        QTRY_COMPARE(status.messages.size(), 1);
        if (cmd == CmdErrorRate) {
            dialog = view->errorRatePage()->progressDialog();
            ending = FakeMonitorServer::reply(CmdErrorRate, screens);
        } else {
            // The one sending device the server did read.
            MonitorStoreController source;
            auto *version = new FirmwareVersionInfo;
            version->setDeviceType(0);
            version->setStePortName(QStringLiteral("COM3"));
            version->setDeviceName(QStringLiteral("Plain"));
            source.setListFirmwareVersionInfo({version});
            SerializeController serializer;
            serializer.setModelController(&source);
            dialog = view->versionPage()->progressDialog();
            ending = FakeMonitorServer::reply(cmd, serializer.serializeDeviceInfo());
        }
        dialog->showNormal();
        store.refreshData(enum_socket_cmd_Type(cmd));
        QTRY_COMPARE(m_server->commands().size(), 5);
    }
    QVERIFY(glue->proxy()->awaitedCommands().contains(cmd));
    const int before = status.messages.size();
    QByteArray replies = FakeMonitorServer::reply(CmdRefreshResult, refreshRecord(true));
    if (failed)
        replies += FakeMonitorServer::reply(CmdRefreshResult, refreshRecord(false));
    m_server->send(replies + ending);
    QTRY_VERIFY(status.messages.size() > before && !status.messages.last().first.startsWith(QStringLiteral("正在刷新")));
    QCOMPARE(status.messages.last(), qMakePair(text, failed));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!glue->proxy()->awaitedCommands().contains(cmd));
    // What was read is shown all the same.
    QCOMPARE(view->realTimePage()->tabWidget()->count(), 2);

    // The failure was that command's: the next read is judged on its own.
    if (cmd == CmdRealTimeRefresh) {
        const int count = status.messages.size();
        m_server->send(FakeMonitorServer::reply(CmdDeviceStatus) + FakeMonitorServer::reply(CmdRealTimeRefresh, screens));
        QTRY_VERIFY(status.messages.size() > count);
        QCOMPARE(status.messages.last(), qMakePair(QStringLiteral("实时监控刷新成功!"), false));
    }
}

// The server answers the configuration the start sent once it takes the
// request, which can be long after it was sent: an edit made meanwhile stays
// and is what a save writes; with no edit the server's configuration is
// taken.
void TestMonitorClient::configurationAnswerKeepsEditsMadeMeanwhile_data()
{
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("kept");
    QTest::newRow("edited meanwhile") << 7 << 0 << 7;
    QTest::newRow("not edited") << -1 << 3 << 3;
}

void TestMonitorClient::configurationAnswerKeepsEditsMadeMeanwhile()
{
    QFETCH(int, edited);
    QFETCH(int, answered);
    QFETCH(int, kept);
    QVERIFY(m_server->listen());
    QFile::remove(m_dir.filePath(QStringLiteral("data/config.cfg")));
    MonitorStoreController store;
    QCOMPARE(store.getMonitorConfigData()->getRetryTime(), 0);
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    QTRY_COMPARE(m_server->commands(), (QList<int>{CmdUserConfigure, CmdMonitorConfig, CmdReconnectDevice}));
    if (edited >= 0)
        store.getMonitorConfigData()->setRetryTime(edited);

    MonitorStoreController server;
    server.getMonitorConfigData()->setRetryTime(answered);
    SerializeController writer;
    writer.setModelController(&server);
    QSignalSpy applied(glue->proxy(), &MonitorClientProxy::singal_sendToModel);
    m_server->send(FakeMonitorServer::reply(CmdMonitorConfig, writer.serializeConfigData()));
    QTRY_COMPARE(applied.size(), 1);
    QCOMPARE(applied.first().at(1).value<enum_socket_cmd_Type>(), CmdMonitorConfig);
    QCOMPARE(store.getMonitorConfigData()->getRetryTime(), kept);

    glue->slot_saveMonitorConfigXML();
    QCOMPARE(status.messages.last(), qMakePair(QStringLiteral("监控配置信息保存成功！"), false));
    QFile file(m_dir.filePath(QStringLiteral("data/config.cfg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument saved = QJsonDocument::fromJson(file.readAll());
    QVERIFY(!saved.isNull());
    QCOMPARE(findValue(saved.object(), QStringLiteral("RetryTime")).toInt(-1), kept);
}

// A monitoring configuration file that does not parse: the service starts
// with the defaults, the status line says where the file went, and a save
// writes a new file beside the kept one instead of over it.
void TestMonitorClient::damagedConfigurationIsToldAndKeptAside()
{
    QVERIFY(m_server->listen());
    const QString path = m_dir.filePath(QStringLiteral("data/config.cfg"));
    const QString kept = path + QStringLiteral(".unreadable");
    QFile::remove(kept);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray damaged = "{\"key\":\"QObject\",\"children\":[{\"key\":\"Monitor_Config_Data_Name\",\"prop";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(damaged), damaged.size());
    }
    MonitorStoreController store;
    Status status;
    auto glue = makeGlue(&store, &status);
    std::unique_ptr<QWidget> window(new QWidget);
    auto *view = qobject_cast<MonitorView *>(glue->createMonitorView(window.get()));
    QVERIFY(view);
    QTest::mouseClick(view->realTimePage()->hintLabel(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(glue->isServiceStarted(), 30000); // a process start, slow on a loaded machine
    const auto told = std::find_if(status.messages.cbegin(), status.messages.cend(), [](const QPair<QString, bool> &m) {
        return m.first.startsWith(QStringLiteral("监控配置文件无法读取"));
    });
    QVERIFY(told != status.messages.cend());
    QVERIFY(told->second);
    QVERIFY2(told->first.contains(QDir::toNativeSeparators(kept)), qPrintable(told->first));
    QCOMPARE(store.getMonitorConfigData()->getRefreshCycle(), 60000);

    glue->slot_saveMonitorConfigXML();
    QCOMPARE(status.messages.last(), qMakePair(QStringLiteral("监控配置信息保存成功！"), false));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!QJsonDocument::fromJson(saved.readAll()).isNull());
}

QTEST_MAIN(TestMonitorClient)
#include "tst_monitorclient.moc"
