/*
 * Runs the built WatchServer as a child process against a simulated controller and checks what a
 * monitoring client gets over the local link. Requests go out through m_client; the readyRead
 * handler set up in initTestCase() turns the incoming bytes into pairs of command and payload in
 * m_replies. The tests wait on that list and feed the payloads through a SerializeController into
 * a fresh model, whose values they compare with what was put into the simulator. The test slots
 * share one server, one connection and one simulator and run in the order of their declaration, so
 * each starts from the state the previous one left, and the quit test has to stay last.
 */
#include "orvantatestpaths.h"
#include "devicebaseinfo.h"
#include "devicecapabilitycollection.h"
#include "devicerecords.h"
#include "fakelinkproxy.h"
#include "hwdevicebkdataaccessor.h"
#include "hwscreendataaccessor.h"
#include "isoftspaceoperbase.h"
#include "localsocketplace.h"
#include "monitorstorecontroller.h"
#include "sensorrecords.h"
#include "serializecontroller.h"
#include "simcontroller.h"
#include "simengine.h"
#include "singleinstance.h"
#include "socketpackagedata.h"
#include "threadsatexit.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int Model = 4355; // QS15, one of the shipped descriptions
// The two keys name running instances for SingleInstance, which asks them to quit and tells
// whether they are held. They and LinkName must equal the names the programs themselves use, or
// the waits below run into their timeouts.
const QString ServerKey = QStringLiteral("THISISMONITORSERVER");
const QString DeviceServerKey = QStringLiteral("THISISVESSASERVER");
const QString LinkName = QStringLiteral("kivoVigilSver2.0");

// Builds a request without payload. The length prefix lets the receiver cut the byte stream into
// frames again.
QByteArray message(enum_socket_cmd_Type command)
{
    SocketPackageData frame;
    return SocketPackageData::withLengthPrefix(frame.packSendRequest(quint8(command)));
}

// Byte 1 holds the temperature in steps of half a degree: 41 is read back as 20.5 in
// refreshBringsTheSimulatedValues().
QByteArray statusBlock(quint8 halfDegrees)
{
    QByteArray block(82, 0);
    block[0] = char(0x80);
    block[1] = char(halfDegrees);
    block[32] = char(0xFF);
    return block;
}

} // namespace

// WatchServer with the real DeviceServer and the simulated controller, in a
// network namespace of its own; a client on the monitoring link.
class TestWatchServerE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refreshBringsTheSimulatedValues();
    void refreshWritesNoDebugLines();
    void silentCardEndsTheRefreshOnce();
    void controllerGoneAndBack();
    void deviceServerGoingAwayIsReportedOnce();
    void deviceServerBackServesAgain();
    void reconnectionAfterDeviceServerRestart_data();
    void reconnectionAfterDeviceServerRestart();
    void secondStartEndsAtOnce();
    void quitThroughItsChannel();

private:
    void storeSoftwareSpace();
    bool waitForReply(int command, int timeoutMs);
    int repliesOf(int command) const;
    bool onlineScreenIn(const QList<QPair<int, QByteArray>> &replies) const;
    QString threadsReport() const { return m_dir.filePath(QStringLiteral("threads-at-exit")); }

    // Declared first and therefore destroyed last of the members, so the folder outlives the
    // client and the server process that use files in it.
    QTemporaryDir m_dir;
    // A child of this object, which deletes it. controllerGoneAndBack() stops and starts the same
    // instance.
    SimController *m_sim = nullptr;
    QProcess m_server;
    QLocalSocket m_client;
    MonitorFrameBuffer m_buffer;
    // In order of arrival, and filled only while the event loop runs. A test clears it before it
    // asks, because an older reply with the same command would otherwise count as the answer.
    QList<QPair<int, QByteArray>> m_replies;
    // Everything the server wrote to stderr so far. Reading takes the bytes out of the process, so
    // the handler and the direct reads in the tests can both append here without doubling a line.
    QByteArray m_serverErrors;
};

void TestWatchServerE2E::initTestCase()
{
    // Skipping in initTestCase() skips all test slots. Whoever launches the test sets the
    // variable; nothing here creates the namespace.
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(m_dir.isValid());
    // Locks, channels and the link socket live in the test's own folder.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    // Set before systemEnvironment() is copied for the server below, so that the test and the
    // processes it starts work with the same folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    QVERIFY(DeviceCapabilityCollection::createInstance(QString(ORVANTA_BIN_DIR + QStringLiteral("/Devices/"))));

    m_sim = new SimController(this);
    SimOptions options;
    options.udp = true;
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    SimEngine *engine = m_sim->engine();
    // The refresh test counts on this setup: two devices on the port and three receiving cards.
    engine->setCascade(2, Model, 1024);
    engine->setReceiverCards(0, 0, 3);
    engine->setReceiverCards(1, 0, 0);
    // Each card gets its own value, 40, 41 and 42, which reads as 20.0, 20.5 and 21.0 degrees, so
    // mixed-up cards would show in the refresh test.
    for (quint16 card = 0; card < 3; ++card)
        engine->setMemory(1, 0, 0, card, 0x0A000000, statusBlock(quint8(40 + card)));
    // Device 0 has an HDMI source with a signal.
    QByteArray source(46, 0);
    source[2] = char(0x5A);
    source[3] = char(5);
    engine->setMemory(0, 0, 0, 0, 0x02000020, source);
    engine->setMemory(0, 0, 0, 0, 0x02000017, QByteArray(1, 1));
    // Done before the server starts, so that its first refresh can already find the stored screen.
    storeSoftwareSpace();

    // One read may end inside a frame or bring several, so the bytes go through m_buffer and only
    // whole frames are unpacked. A frame that does not unpack as a reply is left out of m_replies.
    connect(&m_client, &QLocalSocket::readyRead, this, [this]() {
        m_buffer.append(m_client.readAll());
        for (const QByteArray &bytes : m_buffer.takeAllFrames()) {
            SocketPackageData frame;
            if (frame.unPackageReply(bytes))
                m_replies << qMakePair(int(frame.offsetCode()), frame.packageData());
        }
    });
    m_server.setProgram(QString(ORVANTA_BIN_DIR + QStringLiteral("/WatchServer")));
    // Started as a user starts it: no logging rules of the test run, and
    // every line marked with its kind.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_LOGGING_CONF"));
    // With the type first, a debug line starts with "debug ", which is what
    // refreshWritesNoDebugLines() looks for.
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
    // Changes the environment, so it has to come before the environment is handed to the process.
    // quitThroughItsChannel() reads the report.
    ThreadsAtExit::watch(&env, threadsReport());
    m_server.setProcessEnvironment(env);
    connect(&m_server, &QProcess::readyReadStandardError, this,
            [this]() { m_serverErrors += m_server.readAllStandardError(); });
    m_server.start();
    QVERIFY(m_server.waitForStarted(5000));
    // waitForStarted() only tells that the process runs. The socket's file appears once the server
    // has set up its link, and only then is connecting worth trying.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(LocalSocketPlace::path(LinkName)), 15000);
    m_client.connectToServer(LocalSocketPlace::path(LinkName));
    QVERIFY(m_client.waitForConnected(5000));
}

void TestWatchServerE2E::cleanupTestCase()
{
    // Normally the last test has already ended the server; this is for a run in which that test
    // failed or was not selected.
    if (m_server.state() != QProcess::NotRunning) {
        SingleInstance::requestQuit(ServerKey, 10000);
        m_server.waitForFinished(5000);
    }
    // The device server is not held in a QProcess of this test, so it can only be asked to quit
    // through its channel. Without this it could outlive the run.
    SingleInstance::requestQuit(DeviceServerKey, 10000);
}

void TestWatchServerE2E::storeSoftwareSpace()
{
    // The screen and relation areas as the configuration program writes them,
    // made on the fake link and copied into the simulated sending card.
    FakeLinkProxy fake;
    fake.start();
    // The stored areas carry the simulator's own port name, so that they match the port the server
    // finds.
    const QString com = m_sim->networkPortName();
    for (quint8 card : {quint8(0), quint8(1), quint8(255)})
        fake.memory().addCard(SimulatedCardMemory::sender(com, card));
    DeviceBaseInfo card0(Model, com, 0, true, 4);
    auto *screen = new ScreenDataInSoftSpace;
    screen->setUuidText(QUuid::createUuid().toString());
    screen->m_scrType = ScreenDataInSoftSpace::Complex;
    // Three cabinets side by side at x = 0, 128 and 256. m_connectId is the number of the
    // receiving card, which ties each cabinet to the temperature set for that card in
    // initTestCase().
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
    }
    SoftSpaceScreenMap screens{{&card0, new QList<ScreenDataInSoftSpace *>{screen}}};
    {
        // The writer works on pointers to screens and card0, so it lives in a scope of its own
        // that ends before they are freed. The spy is created before the write starts, so an early
        // notification is not missed.
        HWScreenDataAccessor writer(&fake, &screens);
        QSignalSpy done(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeScreenDataToSoftwareSpace();
        QTRY_COMPARE(done.size(), 1);
    }
    screen->deleteAll();
    delete screen;
    // The map holds only pointers; the list made for it has to be deleted by hand.
    delete screens.value(&card0);
    QList<BackInfo *> relations{new BackInfo{QString(), com, 0, 1, com, 1, 1}};
    HWDeviceBkDataAccessor::RelationMap relationMap{{com, &relations}};
    {
        HWDeviceBkDataAccessor writer(&fake, {{com, new DeviceBaseInfo(Model, com, 0, true, 4)}}, &relationMap);
        QSignalSpy done(&writer, &HWAccessorResData::notifySendBkResult);
        writer.writeDeviceBkToSoftwareSpace();
        QTRY_COMPARE(done.size(), 1);
    }
    qDeleteAll(relations);
    // Replays the recorded writes in their order, so a later write to the same address wins, as on
    // a real card. Only those for device type 0 and destination 0 are taken, which is the
    // simulated sending card at the start of the cascade; the rest is dropped.
    for (const FakeRequest &request : fake.requests()) {
        if (request.write && request.deviceType == 0 && request.destination == 0)
            m_sim->engine()->setMemory(0, 0, 0, 0, request.address, request.data);
    }
    fake.stop();
}

// Looks through the replies already received before it waits, so it returns at once if a match is
// there. It stops at the first match and says nothing about repeats; tests that care about those
// wait a little longer and count. The wait runs the event loop, without which no reply would
// arrive.
bool TestWatchServerE2E::waitForReply(int command, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        for (const auto &reply : qAsConst(m_replies)) {
            if (reply.first == command)
                return true;
        }
        QTest::qWait(20);
    }
    return false;
}

int TestWatchServerE2E::repliesOf(int command) const
{
    return int(std::count_if(m_replies.begin(), m_replies.end(),
                             [command](const QPair<int, QByteArray> &reply) { return reply.first == command; }));
}

// Replays the replies into an empty model and judges the state after the last one. The count of
// three is checked first because std::all_of is also true for an empty list, so a screen without
// cabinets would pass as online.
bool TestWatchServerE2E::onlineScreenIn(const QList<QPair<int, QByteArray>> &replies) const
{
    MonitorStoreController model;
    SerializeController serializer;
    serializer.setModelController(&model);
    for (const auto &reply : replies)
        serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(reply.first), reply.second);
    const QList<ScreenUnitModelData *> screens = model.getScreenModeData()->getListScreenUnitModelData();
    if (screens.isEmpty())
        return false;
    const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
    return cabinets.size() == 3
        && std::all_of(cabinets.begin(), cabinets.end(),
                       [](const CabinetInScreenModelData *cabinet) { return cabinet->getIsOnline(); });
}

void TestWatchServerE2E::refreshBringsTheSimulatedValues()
{
    // The first connection pass found the devices and refreshed once already;
    // this refresh is the client's own.
    QVERIFY(waitForReply(CmdRealTimeRefresh, 30000));
    m_replies.clear();
    QElapsedTimer timer;
    timer.start();
    m_client.write(message(CmdRealTimeRefresh));
    QVERIFY(waitForReply(CmdRealTimeRefresh, 30000));
    qInfo("refresh of one sending card with 3 receiving cards answered in %lld ms", timer.elapsed());

    MonitorStoreController model;
    SerializeController serializer;
    serializer.setModelController(&model);
    QList<int> order;
    int progress = 0;
    for (const auto &reply : qAsConst(m_replies)) {
        order << reply.first;
        progress += reply.first == CmdRefreshResult;
        serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(reply.first), reply.second);
    }
    QVERIFY(progress >= 1);
    // CmdRealTimeRefresh closes a refresh, directly after the device status. That is why waiting
    // for it is enough to have the other replies too.
    QCOMPARE(order.mid(order.size() - 2), (QList<int>{CmdDeviceStatus, CmdRealTimeRefresh}));
    // A clean refresh: every result reply is progress, none a failure.
    for (const auto &reply : qAsConst(m_replies)) {
        if (reply.first != CmdRefreshResult)
            continue;
        // A new model for each reply: in a shared one a later result would cover an earlier
        // failure.
        MonitorStoreController one;
        SerializeController reader;
        reader.setModelController(&one);
        reader.monitorClientDeserializeJsonData(CmdRefreshResult, reply.second);
        QVERIFY(one.getRefreshResult()->refreshing());
    }

    const QMap<QString, SendCardPortModelData *> ports = model.getSendCardModelData()->getMapModelSendCardPort();
    QCOMPARE(ports.keys(), QStringList{m_sim->networkPortName()});
    const QList<DeviceModelData *> devices = ports.first()->getListModelSendCardUnit();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0)->getSignalSource()->getSignalType(), 160);
    QCOMPARE(devices.at(0)->getSignalSource()->getStatusType(), 1);
    QCOMPARE(ports.first()->getListModelSendCardRedundancy().size(), 1);

    const QList<ScreenUnitModelData *> screens = model.getScreenModeData()->getListScreenUnitModelData();
    QCOMPARE(screens.size(), 1);
    const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
    QCOMPARE(cabinets.size(), 3);
    for (const CabinetInScreenModelData *cabinet : cabinets) {
        QVERIFY(cabinet->getIsOnline());
        // For card 2 this is (40 + 2) * 0.5 = 21.0.
        QCOMPARE(cabinet->getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->getDTempearature(),
                 (40 + cabinet->getConnnectID()) * 0.5);
    }
}

void TestWatchServerE2E::refreshWritesNoDebugLines()
{
    // The start and two full refreshes are behind; debug output is for a
    // developer who switches it on.
    QCoreApplication::processEvents();
    // Fetches what the process has written but the handler has not yet collected.
    m_serverErrors += m_server.readAllStandardError();
    QVERIFY(m_server.state() == QProcess::Running);
    QStringList debug;
    for (const QByteArray &line : m_serverErrors.split('\n')) {
        if (line.startsWith("debug "))
            debug << QString::fromUtf8(line);
    }
    QVERIFY2(debug.isEmpty(), qPrintable(QStringLiteral("%1 debug lines, the first: %2")
                                             .arg(debug.size())
                                             .arg(debug.value(0))));
}

void TestWatchServerE2E::silentCardEndsTheRefreshOnce()
{
    // The second card's status block never comes: that port is lost for
    // this refresh, and the refresh ends with one set of replies.
    m_replies.clear();
    // 0x0A000000 is the address at which initTestCase() stored the status blocks, so the fault
    // hits the status read.
    m_sim->engine()->injectFaultAt(0x0A000000, 0, SimFault{SimFault::Silent, 0}, 2);
    m_client.write(message(CmdRealTimeRefresh));
    QVERIFY(waitForReply(CmdRealTimeRefresh, 30000));
    // Leaves time for a second set of replies to arrive; without the pause the counts below could
    // be 1 merely because the repeat was still on its way.
    QTest::qWait(200);
    QList<int> order;
    MonitorStoreController model;
    SerializeController serializer;
    serializer.setModelController(&model);
    for (const auto &reply : qAsConst(m_replies)) {
        order << reply.first;
        serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(reply.first), reply.second);
    }
    QCOMPARE(order.count(CmdRealTimeRefresh), 1);
    QCOMPARE(order.count(CmdDeviceStatus), 1);
    // The screen is the one storeSoftwareSpace() stored.
    const QList<ScreenUnitModelData *> screens = model.getScreenModeData()->getListScreenUnitModelData();
    QVERIFY2(!screens.isEmpty(), "no screen in the refresh: run storeSoftwareSpace first");
    const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
    QCOMPARE(cabinets.size(), 3);
    // All three cabinets must be offline, not just the one whose card stayed silent, because the
    // port is given up as a whole.
    for (const CabinetInScreenModelData *cabinet : cabinets)
        QVERIFY(!cabinet->getIsOnline());
    // The simulator is shared, and the tests that follow need the cards to answer again.
    m_sim->engine()->clearFaults();
}

void TestWatchServerE2E::controllerGoneAndBack()
{
    // Asks for a refresh and packs the outcome into one list: entry 0 is true if the refresh has
    // finished, entry 1 if it succeeded, and then comes one entry per cabinet, true if online.
    // With three cabinets a complete answer has 2 + 3 = 5 entries. An empty list means that no
    // answer came in time.
    const auto refreshed = [this]() {
        m_replies.clear();
        m_client.write(message(CmdRealTimeRefresh));
        if (!waitForReply(CmdRealTimeRefresh, 40000))
            return QList<bool>{};
        QList<bool> online;
        MonitorStoreController model;
        SerializeController serializer;
        serializer.setModelController(&model);
        for (const auto &reply : qAsConst(m_replies))
            serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(reply.first), reply.second);
        online << !model.getRefreshResult()->refreshing() << model.getRefreshResult()->refreshSuccessfull();
        for (const ScreenUnitModelData *screen : model.getScreenModeData()->getListScreenUnitModelData()) {
            for (const CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion())
                online << cabinet->getIsOnline();
        }
        return online;
    };
    // The controller is switched off: the refresh fails and shows nothing
    // of what it read before as read now.
    m_sim->stop();
    const QList<bool> gone = refreshed();
    QVERIFY(!gone.isEmpty());
    // Entry 0 is left out because a failed refresh has finished too. Neither the success entry nor
    // a cabinet may be true.
    QVERIFY2(!gone.mid(1).contains(true), qPrintable(QStringLiteral("%1 values").arg(gone.size())));
    // Switched on again: the next refreshes read it.
    SimOptions options;
    options.udp = true;
    // Neither the cascade nor the memory is set again: the test relies on the engine keeping both
    // while the simulator is stopped.
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    bool back = false;
    // Up to three rounds, since the first refresh after the return may still fail. A round counts
    // once all five entries are there and the three cabinets, from index 2 on, are online.
    for (int round = 0; round < 3 && !back; ++round) {
        const QList<bool> again = refreshed();
        back = again.size() == 5 && !again.mid(2).contains(false);
    }
    QVERIFY(back);
}

void TestWatchServerE2E::deviceServerGoingAwayIsReportedOnce()
{
    QVERIFY(SingleInstance::requestQuit(DeviceServerKey, 10000));
    // Gives the monitoring server time to notice that its link is closed before it is asked for
    // something.
    QTest::qWait(300);
    m_replies.clear();
    m_client.write(message(CmdSenderVersion));
    // The version read cannot reach any card: one failed result, and the
    // server keeps serving.
    QVERIFY(waitForReply(CmdSenderVersion, 30000));
    // A repeated answer would arrive in this pause and raise the count to 2.
    QTest::qWait(200);
    int versions = 0;
    for (const auto &reply : qAsConst(m_replies))
        versions += reply.first == CmdSenderVersion;
    QCOMPARE(versions, 1);
    m_replies.clear();
    // A request that must be answered even with no device server, which shows that the server
    // still handles its client.
    m_client.write(message(CmdUserConfigure));
    QVERIFY(waitForReply(CmdUserConfigure, 15000));
    QCOMPARE(m_server.state(), QProcess::Running);
}

void TestWatchServerE2E::deviceServerBackServesAgain()
{
    // The main program starts the device server again after it went away;
    // the monitoring server, still running, must read the cards again
    // instead of failing every refresh until it is restarted itself.
    QVERIFY(QProcess::startDetached(QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer")), {}));
    // The device server was started detached, so its socket's file is the sign that it is up. A
    // refresh asked for earlier could still find nobody to connect to.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(LocalSocketPlace::path(QStringLiteral("kivoSver"))), 15000);
    m_replies.clear();
    m_client.write(message(CmdRealTimeRefresh));
    // The request finds the server back; the connect pass that follows
    // rebuilds the device list, and its refresh reaches every client.
    const auto freshScreen = [this]() {
        MonitorStoreController model;
        SerializeController serializer;
        serializer.setModelController(&model);
        for (const auto &reply : qAsConst(m_replies)) {
            serializer.monitorClientDeserializeJsonData(enum_socket_cmd_Type(reply.first), reply.second);
            // The model is judged only where a refresh ends, and any good refresh is enough. An
            // earlier one that failed while the link was being set up again therefore does no
            // harm, unlike in onlineScreenIn(), which looks at the final state alone.
            if (reply.first != CmdRealTimeRefresh)
                continue;
            const QList<ScreenUnitModelData *> screens = model.getScreenModeData()->getListScreenUnitModelData();
            if (screens.isEmpty())
                continue;
            const QList<CabinetInScreenModelData *> cabinets = screens.at(0)->getListModelScanCardUnion();
            if (cabinets.size() == 3
                && std::all_of(cabinets.begin(), cabinets.end(),
                               [](const CabinetInScreenModelData *cabinet) { return cabinet->getIsOnline(); }))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(freshScreen() || m_server.state() != QProcess::Running, 40000);
    // The wait above also ends when the server has died, so that a crash does not cost the full 40
    // seconds. Asking once more tells the two cases apart.
    const bool fresh = freshScreen();
    m_serverErrors += m_server.readAllStandardError();
    QVERIFY2(fresh, qPrintable(QStringLiteral("no refresh after the device server came back read the cards; the server said: ")
                                   + QString::fromUtf8(m_serverErrors.right(800))));
}

void TestWatchServerE2E::reconnectionAfterDeviceServerRestart_data()
{
    // Each row first stops the device server and later starts it again, so the second row finds it
    // running as the first one left it.
    QTest::addColumn<bool>("askedWhileGone");
    // As the main program does at every start of its monitoring service.
    QTest::newRow("asked once the device server is back") << false;
    QTest::newRow("asked while it is still gone") << true;
}

void TestWatchServerE2E::reconnectionAfterDeviceServerRestart()
{
    QFETCH(bool, askedWhileGone);
    // Registration, the controllers' connect pass and one refresh of three
    // cards take a few seconds; the main program gives up after 60.
    constexpr int ConnectPassMs = 20000;
    const QString deviceServer = QString(ORVANTA_BIN_DIR + QStringLiteral("/DeviceServer"));
    const QString deviceLink = LocalSocketPlace::path(QStringLiteral("kivoSver"));
    // Collects what is still unread before quoting the last 1200 bytes, so that a failure message
    // includes the server's latest lines.
    const auto serverSaid = [this]() -> QString {
        m_serverErrors += m_server.readAllStandardError();
        return QStringLiteral("; the server said: ") + QString::fromUtf8(m_serverErrors.right(1200));
    };
    // Ends replies to what was asked before it: the link keeps their order.
    const auto settle = [this]() {
        m_client.write(message(CmdUserConfigure));
        // Counting after the write is still in time: replies are added only while the event loop
        // runs, and that starts with the wait below. An answer to an earlier CmdUserConfigure is
        // thus part of the starting count if it has already been received.
        const int before = repliesOf(CmdUserConfigure);
        return QTest::qWaitFor([&]() { return repliesOf(CmdUserConfigure) > before; }, 15000);
    };

    QVERIFY(SingleInstance::requestQuit(DeviceServerKey, 10000));
    // The quit request alone does not prove that the link is gone. If the old file were still
    // there, the later wait for it to appear would end at once.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(deviceLink), 10000);
    // A refresh while it is gone fails, and says so.
    m_replies.clear();
    m_client.write(message(CmdRealTimeRefresh));
    QVERIFY2(waitForReply(CmdRealTimeRefresh, 30000), qPrintable(QStringLiteral("no refresh answer") + serverSaid()));
    QVERIFY(!onlineScreenIn(m_replies));

    if (askedWhileGone) {
        // Answered at once with the failure, not when some later pass ends.
        m_replies.clear();
        m_client.write(message(CmdReconnectDevice));
        QVERIFY2(waitForReply(CmdReconnectDevice, ConnectPassMs),
                 qPrintable(QStringLiteral("the reconnection asked while the device server was gone was not answered")
                            + serverSaid()));
        // Once this later request is answered, a second answer to the reconnection would have come
        // before it, so the count below is final.
        QVERIFY(settle());
        QCOMPARE(repliesOf(CmdReconnectDevice), 1);
        MonitorStoreController model;
        SerializeController serializer;
        serializer.setModelController(&model);
        bool failed = false;
        for (const auto &reply : qAsConst(m_replies)) {
            // Only results that came before the reconnection's answer belong to it. One of them
            // that has finished without success is enough; a result that merely reports progress
            // does not count.
            if (reply.first == CmdReconnectDevice)
                break;
            if (reply.first != CmdRefreshResult)
                continue;
            serializer.monitorClientDeserializeJsonData(CmdRefreshResult, reply.second);
            failed = failed
                || (!model.getRefreshResult()->refreshing() && !model.getRefreshResult()->refreshSuccessfull());
        }
        QVERIFY2(failed, "the reconnection's answer carries no failure");
    }

    QVERIFY(QProcess::startDetached(deviceServer, {}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(deviceLink), 15000);
    m_replies.clear();
    if (askedWhileGone) {
        // The next request registers again by itself and reads the cards.
        m_client.write(message(CmdRealTimeRefresh));
        QTRY_VERIFY_WITH_TIMEOUT(onlineScreenIn(m_replies) || m_server.state() != QProcess::Running, ConnectPassMs);
        QVERIFY2(onlineScreenIn(m_replies), qPrintable(QStringLiteral("the cards were not read again") + serverSaid()));
        // This row ends without another reconnection request, since it is meant to show that a
        // plain refresh is enough to get the cards back.
        return;
    }
    m_client.write(message(CmdReconnectDevice));
    QVERIFY2(waitForReply(CmdReconnectDevice, ConnectPassMs),
             qPrintable(QStringLiteral("the reconnection was not answered") + serverSaid()));
    // Marks where the replies after the reconnection begin. With 4 replies received so far, mid(4)
    // leaves out those four, so a screen read during the reconnection cannot pass for the result
    // of the refresh asked for next.
    const int reconnectAt = int(m_replies.size());
    m_client.write(message(CmdRealTimeRefresh));
    // The connect pass's own refresh comes too; the client's is the last.
    QTRY_VERIFY_WITH_TIMEOUT(onlineScreenIn(m_replies.mid(reconnectAt)) || m_server.state() != QProcess::Running,
                             ConnectPassMs);
    QVERIFY2(onlineScreenIn(m_replies.mid(reconnectAt)),
             qPrintable(QStringLiteral("the refresh after the reconnection did not read the cards") + serverSaid()));
    // Lets late replies come in before the reconnection's answers are counted.
    QVERIFY(settle());
    QCOMPARE(repliesOf(CmdReconnectDevice), 1);
}

void TestWatchServerE2E::secondStartEndsAtOnce()
{
    QProcess second;
    // The process inherits the test's environment and with it the same folder for locks, so it
    // meets the instance that is already running.
    second.start(QString(ORVANTA_BIN_DIR + QStringLiteral("/WatchServer")), {});
    QVERIFY(second.waitForFinished(10000));
    // Giving way to a running instance counts as success, and the first server must not be
    // disturbed by it.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(m_server.state(), QProcess::Running);
}

void TestWatchServerE2E::quitThroughItsChannel()
{
    QVERIFY(SingleInstance::requestQuit(ServerKey, 15000));
    // A granted quit request does not mean that the process has ended. The exit status, the lock,
    // the socket's file and the thread report can be judged only after that.
    QVERIFY(m_server.waitForFinished(10000));
    // Tells an orderly end from a crash, for which the exit code alone would mean nothing.
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server.exitCode(), 0);
    QVERIFY(!SingleInstance::isHeld(ServerKey));
    QVERIFY(!QFileInfo::exists(LocalSocketPlace::path(LinkName)));
    // Its link to the device server and the link's threads ended first.
    const QStringList left = ThreadsAtExit::left(threadsReport());
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still running: ") + left.join(QStringLiteral(", "))));
}

// Runs with a QCoreApplication, which provides the event loop for sockets and processes without
// needing a display. The moc output is included because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestWatchServerE2E)
#include "tst_watchserver_e2e.moc"
