#include "serverfixture.h"

#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "simcontroller.h"
#include "singleinstance.h"

#include <QtTest>

#include <memory>

namespace {

const QString SimPort = QStringLiteral("127.0.0.2:5200");
constexpr int PassMs = 8000; // a connect pass: 1 s of discovery plus the probes

struct Outcome
{
    QByteArray data;
    CommResults comm = CommResults::pending;
    PackageResults result = PackageResults::ok;
    unsigned ack = 0;
    QString tag;
};

} // namespace

class TestDeviceServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void registerWithEmptyTable();
    void connectPassListsSimulatedController();
    void secondStartExits();
    void writeSplitsIntoPartsAndReadsBack();
    void writePartsInOrderAndOneCompletion_data();
    void writePartsInOrderAndOneCompletion();
    void completionsInRequestOrder();
    void readAnsweredOnceWhateverItsTiming_data();
    void readAnsweredOnceWhateverItsTiming();
    void requestsAfterAFailureCarryOnlyTheirOwn_data();
    void requestsAfterAFailureCarryOnlyTheirOwn();
    void chainedReadsOfClientsEachInOrder_data();
    void chainedReadsOfClientsEachInOrder();
    void framesCutAnywhereAreServedInOrder_data();
    void framesCutAnywhereAreServedInOrder();
    void unknownPortCompletesInvalid();
    void cancelAnswersQueuedRequests();
    void silentControllerTimesOut();
    void clientsGetOwnCompletionsAndOneNoticeEach();
    void disconnectedClientsRequestsDoNotLeak();
    void badInput_data();
    void badInput();
    void controllerGoneMidWriteEndsItAtOnce();
    void stoppedControllerLeavesTable();
    void killedServerRestarts();
    void quitWhileACardKeepsAWriteWaiting();
    void quitThroughSingleInstanceChannel();

private:
    bool registerProxy();
    // The simulated controller, started and listed as the connect pass test
    // leaves it, unless a test before did so: each test also runs alone.
    bool simulatorListed();
    bool waitForRow(RawClient *client);
    // A new simulated controller on UDP, in place of any before it.
    bool startSimulator();
    PackageBase *submit(PackageBase *request);
    PackageRequestWriteData *makeWrite(const QString &port, quint32 address, const QByteArray &data, int timeout = 3000);
    PackageRequestReadData *makeRead(const QString &port, quint32 address, int length, int timeout = 3000);

    QTemporaryDir m_dir;
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<ServerProcess> m_server;
    OrvServerMessageProxy *m_proxy = nullptr;
    QList<Outcome> m_outcomes;
};

void TestDeviceServer::initTestCase()
{
    if (qgetenv("KIVO_NETNS") != "private")
        QSKIP("needs a private network namespace");
    QVERIFY(m_dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    m_server.reset(new ServerProcess(m_dir.path()));
    QVERIFY(m_server->start());
}

void TestDeviceServer::cleanupTestCase()
{
    if (m_proxy) {
        m_proxy->Terminate();
        delete m_proxy;
        m_proxy = nullptr;
    }
    m_server.reset();
    m_sim.reset();
}

bool TestDeviceServer::registerProxy()
{
    if (!m_proxy) {
        m_proxy = new OrvServerMessageProxy;
        m_proxy->Initalize();
    }
    QString version;
    return m_proxy->Register(QString(), &version);
}

bool TestDeviceServer::simulatorListed()
{
    if (!m_sim) {
        if (!startSimulator())
            return false;
        m_sim->engine()->setCascade(3, 0x6101, 256);
        RawClient client;
        if (!client.connectAndRegister() || !waitForRow(&client))
            return false;
    }
    return registerProxy() && QTest::qWaitFor([this] { return m_proxy->equipmentTable().contains(SimPort); });
}

bool TestDeviceServer::startSimulator()
{
    m_sim.reset(new SimController);
    SimOptions options;
    options.udp = true;
    return m_sim->start(options);
}

bool TestDeviceServer::waitForRow(RawClient *client)
{
    // The sim comes and goes between tests: ask for passes until it is listed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        client->clear();
        QSignalSpy arrived(client, &RawClient::noticesArrived);
        client->send(int(MessageIDs::connectAllEquipmentRequest));
        QElapsedTimer clock;
        clock.start();
        while (client->noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).isEmpty()) {
            const qint64 left = PassMs - clock.elapsed();
            if (left <= 0 || !arrived.wait(int(left)))
                return false;
        }
        const QString table = client->noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).last().text;
        if (table.contains(SimPort))
            return true;
    }
    return false;
}

PackageRequestWriteData *TestDeviceServer::makeWrite(const QString &port, quint32 address, const QByteArray &data,
                                                     int timeout)
{
    return new PackageRequestWriteData(port, 0xFE, 0, 0, 0, 0, quint16(address >> 16), quint16(address & 0xFFFF), 0,
                                       timeout, QStringLiteral("write"), false, data, data.size());
}

PackageRequestReadData *TestDeviceServer::makeRead(const QString &port, quint32 address, int length, int timeout)
{
    return new PackageRequestReadData(port, 0xFE, 0, 0, 0, 0, quint16(address >> 16), quint16(address & 0xFFFF), 0,
                                      timeout, QStringLiteral("read"), length);
}

PackageBase *TestDeviceServer::submit(PackageBase *request)
{
    connect(request, &PackageBase::CompleteRequestEvent, this, [this](void *, PackageBase *reply) {
        Outcome o;
        if (auto *read = qobject_cast<PackageRequestReadData *>(reply))
            o.data = read->data().left(int(read->dataLength()));
        else if (auto *write = qobject_cast<PackageRequestWriteData *>(reply))
            o.data = write->data().left(write->dataLength());
        o.comm = reply->getCommResult();
        o.result = reply->getPackResult();
        o.ack = reply->getAckCode();
        o.tag = reply->getTag();
        m_outcomes.append(o);
        delete reply;
    });
    bool sent = false;
    if (auto *read = qobject_cast<PackageRequestReadData *>(request))
        sent = m_proxy->SendRequestReadData(read);
    else if (auto *write = qobject_cast<PackageRequestWriteData *>(request))
        sent = m_proxy->SendRequestWriteData(write);
    if (!sent) {
        delete request;
        return nullptr;
    }
    return request;
}

void TestDeviceServer::registerWithEmptyTable()
{
    RawClient client;
    QVERIFY(client.connectAndRegister());
    QCOMPARE(client.noticesOf(int(NotifyTypes::registerReply)).first().text, QStringLiteral(",1.0"));

    // Unregistering answers with the one-byte payload, with or without a session.
    client.send(int(MessageIDs::unRegisterRequest));
    client.send(int(MessageIDs::unRegisterRequest));
    QTRY_COMPARE(client.noticesOf(int(NotifyTypes::unRegisterReply)).size(), 2);
}

void TestDeviceServer::connectPassListsSimulatedController()
{
    QVERIFY2(startSimulator(), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(3, 0x6101, 256);

    RawClient client;
    QVERIFY(client.connectAndRegister());
    QVERIFY(waitForRow(&client));
    const QString row = SimPort + QStringLiteral("/24833/3/000aff102030405b");
    QCOMPARE(client.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).last().text, row);
    // The pass's notices: begin all, then one begin and complete for the port.
    QCOMPARE(client.noticesOf(int(NotifyTypes::beginConnectAllEquipmentNotify)).size(), 1);
    QCOMPARE(client.noticesOf(int(NotifyTypes::beginConnectEquipmentNotify)).last().text, SimPort);
    QCOMPARE(client.noticesOf(int(NotifyTypes::completeConnectEquipmentNotify)).last().text, SimPort + "," + row);

    // A new registration gets the row in its reply.
    RawClient second;
    QVERIFY(second.connectAndRegister());
    QCOMPARE(second.noticesOf(int(NotifyTypes::registerReply)).first().text, row + QStringLiteral(",1.0"));
}

void TestDeviceServer::secondStartExits()
{
    ServerProcess second(m_dir.path());
    second.process()->start();
    QVERIFY(second.process()->waitForFinished(10000));
    QCOMPARE(second.process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process()->exitCode(), 0);
    QCOMPARE(m_server->process()->state(), QProcess::Running);
}

void TestDeviceServer::writeSplitsIntoPartsAndReadsBack()
{
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    m_sim->engine()->clearLog();

    QByteArray data(600, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + 3);
    QVERIFY(submit(makeWrite(SimPort, 0x1000, data)));
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.at(0).result, PackageResults::ok);
    QCOMPARE(m_outcomes.at(0).comm, CommResults::ok);

    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), 3);
    const quint32 addresses[] = {0x1000, 0x1100, 0x1200};
    const int lengths[] = {256, 256, 88};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(frames.at(i).address, addresses[i]);
        QCOMPARE(frames.at(i).length, lengths[i]);
        QCOMPARE(frames.at(i).op, quint8(1));
        if (i > 0)
            QCOMPARE(quint8(frames.at(i).serial), quint8(frames.at(i - 1).serial + 1));
    }

    QVERIFY(submit(makeRead(SimPort, 0x1000, 600)));
    QTRY_COMPARE(m_outcomes.size(), 2);
    QCOMPARE(m_outcomes.at(1).result, PackageResults::ok);
    QCOMPARE(m_outcomes.at(1).data, data);
}

// Each part reaches the controller once, in order; a part that fails ends
// the write there with one completion, and no later part goes out. The
// completion carries the written data, which the client supplies itself.
void TestDeviceServer::writePartsInOrderAndOneCompletion_data()
{
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("faultPart");
    QTest::addColumn<int>("comm");
    QTest::addColumn<unsigned>("ack");
    QTest::addColumn<int>("faultValue");
    QTest::addColumn<int>("sent"); // parts that reach the controller
    QTest::newRow("all parts") << int(SimFault::None) << -1 << int(CommResults::ok) << 0u << 0 << 5;
    QTest::newRow("second part refused") << int(SimFault::Refuse) << 1 << int(CommResults::ok) << 1u << 1 << 2;
    QTest::newRow("third part unanswered") << int(SimFault::Silent) << 2 << int(CommResults::timeout) << 0u << 0 << 3;
    QTest::newRow("first part refused") << int(SimFault::Refuse) << 0 << int(CommResults::ok) << 1u << 1 << 1;
    QTest::newRow("last part unanswered") << int(SimFault::Silent) << 4 << int(CommResults::timeout) << 0u << 0 << 5;
    // Answers that only look like the awaited one end the write as a parsed
    // reply would: one with a bad check sum is no answer, one of another
    // length is a length error; damage around a sound answer changes nothing.
    QTest::newRow("second answer's check sum bad")
        << int(SimFault::BadChecksum) << 1 << int(CommResults::timeout) << 0u << 0 << 2;
    QTest::newRow("third answer longer") << int(SimFault::WrongLength) << 2 << int(CommResults::lengthErr) << 0u << 2
                                         << 3;
    QTest::newRow("second answer twice") << int(SimFault::Duplicate) << 1 << int(CommResults::ok) << 0u << 0 << 5;
    QTest::newRow("garbage before the fourth answer")
        << int(SimFault::Garbage) << 3 << int(CommResults::ok) << 0u << 7 << 5;
    QTest::newRow("second answer in pieces") << int(SimFault::Split) << 1 << int(CommResults::ok) << 0u << 3 << 5;
    // An answer later than the port waits for in one go still counts.
    QTest::newRow("third answer late") << int(SimFault::Delay) << 2 << int(CommResults::ok) << 0u << 60 << 5;
}

void TestDeviceServer::writePartsInOrderAndOneCompletion()
{
    QFETCH(int, faultKind);
    QFETCH(int, faultPart);
    QFETCH(int, comm);
    QFETCH(unsigned, ack);
    QFETCH(int, faultValue);
    QFETCH(int, sent);
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    m_sim->engine()->clearLog();
    constexpr quint32 Base = 0x4000;
    constexpr int Parts = 5;
    if (faultPart >= 0)
        m_sim->engine()->injectFaultAt(Base + quint32(faultPart) * 0x100, 1,
                                       SimFault{SimFault::Kind(faultKind), faultValue});
    QByteArray data(Parts * 256 - 40, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 13 + 5);
    QVERIFY(submit(makeWrite(SimPort, Base, data, 500)));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 1, 5000);
    QCOMPARE(int(m_outcomes.at(0).comm), comm);
    QCOMPARE(m_outcomes.at(0).ack, ack);
    QCOMPARE(m_outcomes.at(0).data, data);

    // A read queued behind it completes after anything the write still had
    // to say: a second completion of the write would come first.
    QVERIFY(submit(makeRead(SimPort, 0x10, 1)));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 2, 5000);
    QCOMPARE(m_outcomes.at(1).result, PackageResults::ok);
    QCOMPARE(m_outcomes.size(), 2);

    QList<quint32> written;
    for (const SimFrame &frame : m_sim->engine()->frames()) {
        if (frame.op == 1)
            written.append(frame.address);
    }
    QList<quint32> expected;
    for (int i = 0; i < sent; ++i)
        expected.append(Base + quint32(i) * 0x100);
    QCOMPARE(written, expected);
}

// Writes of several parts, one-part writes and reads queued at once on one
// port complete in the order they were asked for, each with its own echo.
void TestDeviceServer::completionsInRequestOrder()
{
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    m_sim->engine()->clearLog();
    QList<QPair<QString, QByteArray>> asked;
    for (int i = 0; i < 6; ++i) {
        const QString tag = QStringLiteral("n%1").arg(i);
        if (i % 3 == 1) {
            PackageRequestReadData *read = makeRead(SimPort, 0x6000, 4);
            read->setTag(tag);
            QVERIFY(submit(read));
            asked.append({tag, QByteArray()});
            continue;
        }
        QByteArray data(i == 0 ? 600 : 1 + i, '\0');
        for (int k = 0; k < data.size(); ++k)
            data[k] = char(k * 7 + i * 31);
        PackageRequestWriteData *write = makeWrite(SimPort, 0x6000 + quint32(i) * 0x400, data);
        write->setTag(tag);
        QVERIFY(submit(write));
        asked.append({tag, data});
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), asked.size(), 10000);
    for (int i = 0; i < asked.size(); ++i) {
        QCOMPARE(m_outcomes.at(i).tag, asked.at(i).first);
        QCOMPARE(m_outcomes.at(i).result, PackageResults::ok);
        QCOMPARE(m_outcomes.at(i).comm, CommResults::ok);
        if (!asked.at(i).second.isEmpty())
            QCOMPARE(m_outcomes.at(i).data, asked.at(i).second);
    }
    // What reached the card is each write's own data.
    for (int i = 0; i < asked.size(); ++i) {
        if (!asked.at(i).second.isEmpty())
            QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x6000 + quint32(i) * 0x400, asked.at(i).second.size()),
                     asked.at(i).second);
    }
}

void TestDeviceServer::readAnsweredOnceWhateverItsTiming_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("comm");
    const int ok = int(CommResults::ok);
    const int timeout = int(CommResults::timeout);
    QTest::newRow("answered at once") << int(SimFault::None) << 0 << ok;
    QTest::newRow("answered after 40 ms") << int(SimFault::Delay) << 40 << ok;
    QTest::newRow("answered in three pieces") << int(SimFault::Split) << 3 << ok;
    QTest::newRow("answered twice") << int(SimFault::Duplicate) << 0 << ok;
    QTest::newRow("answered after garbage") << int(SimFault::Garbage) << 7 << ok;
    QTest::newRow("never answered") << int(SimFault::Silent) << 0 << timeout;
    QTest::newRow("answered with a bad check sum") << int(SimFault::BadChecksum) << 0 << timeout;
}

// However the card answers a read (at once, late, in pieces, twice, or not
// at all), the read completes once, the reads queued behind it complete
// after it in their order, and the port serves the next read.
void TestDeviceServer::readAnsweredOnceWhateverItsTiming()
{
    QFETCH(int, fault);
    QFETCH(int, value);
    QFETCH(int, comm);
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    const QByteArray stored("\x11\x22\x33\x44\x55\x66", 6);
    m_sim->engine()->setMemory(0, 0, 0, 0, 0x7100, stored);
    m_sim->engine()->clearFaults();
    m_sim->engine()->injectFault(SimFault{SimFault::Kind(fault), value}, 1);
    const QStringList tags = {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    for (int i = 0; i < 2; ++i) {
        PackageRequestReadData *read = makeRead(SimPort, 0x7100 + quint32(i) * 2, 2, 300);
        read->setTag(tags.at(i));
        QVERIFY(submit(read));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 2, 5000);
    PackageRequestReadData *last = makeRead(SimPort, 0x7104, 2, 300);
    last->setTag(tags.at(2));
    QVERIFY(submit(last));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 3, 5000);
    QCOMPARE(m_outcomes.at(0).tag, tags.at(0));
    QCOMPARE(int(m_outcomes.at(0).comm), comm);
    if (comm == int(CommResults::ok))
        QCOMPARE(m_outcomes.at(0).data, stored.mid(0, 2));
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(m_outcomes.at(i).tag, tags.at(i));
        QCOMPARE(m_outcomes.at(i).comm, CommResults::ok);
        QCOMPARE(m_outcomes.at(i).result, PackageResults::ok);
        QCOMPARE(m_outcomes.at(i).data, stored.mid(i * 2, 2));
    }
}

void TestDeviceServer::requestsAfterAFailureCarryOnlyTheirOwn_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("comm");
    QTest::addColumn<unsigned>("ack");
    QTest::addColumn<bool>("oneAfterAnother");
    for (const bool chained : {false, true}) {
        const char *form = chained ? ", one after another" : "";
        QTest::addRow("answered%s", form) << int(SimFault::None) << 0 << int(CommResults::ok) << 0u << chained;
        QTest::addRow("refused%s", form) << int(SimFault::Refuse) << 3 << int(CommResults::ok) << 3u << chained;
        QTest::addRow("answer too long%s", form)
            << int(SimFault::WrongLength) << 2 << int(CommResults::lengthErr) << 0u << chained;
        QTest::addRow("never answered%s", form)
            << int(SimFault::Silent) << 0 << int(CommResults::timeout) << 0u << chained;
        QTest::addRow("bad check sum%s", form)
            << int(SimFault::BadChecksum) << 0 << int(CommResults::timeout) << 0u << chained;
    }
}

// The server carries request after request in the frames of finished ones:
// after a read that failed in any way, the reads and writes queued behind it
// on the port (a read of several parts among them) complete once each, in
// their order, with their own result and bytes, and nothing of the failed
// one's answer. One after another, each sent once the one before it has
// completed, the server's records of finished reads carry the next ones:
// the failing read follows a read of many bytes, and nothing of either
// shows in the requests after it.
void TestDeviceServer::requestsAfterAFailureCarryOnlyTheirOwn()
{
    QFETCH(int, fault);
    QFETCH(int, value);
    QFETCH(int, comm);
    QFETCH(unsigned, ack);
    QFETCH(bool, oneAfterAnother);
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    QByteArray stored(700, '\0');
    for (int i = 0; i < stored.size(); ++i)
        stored[i] = char(i * 11 + 3);
    m_sim->engine()->setMemory(0, 0, 0, 0, 0x9000, stored);
    m_sim->engine()->clearFaults();
    if (oneAfterAnother) {
        PackageRequestReadData *before = makeRead(SimPort, 0x9000, 700, 300);
        before->setTag(QStringLiteral("before"));
        QVERIFY(submit(before));
        QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 1, 5000);
        QCOMPARE(m_outcomes.takeFirst().data, stored);
    }
    m_sim->engine()->injectFault(SimFault{SimFault::Kind(fault), value}, 1);
    const QByteArray written("\x5a\xa5\x0f", 3);
    struct Asked
    {
        QString tag;
        PackageBase *request;
        QByteArray data; // read back or echoed
    };
    const QList<Asked> asked = {
        {QStringLiteral("failing"), makeRead(SimPort, 0x9000, 2, 300), QByteArray()},
        {QStringLiteral("one byte"), makeRead(SimPort, 0x9010, 1, 300), stored.mid(0x10, 1)},
        {QStringLiteral("write"), makeWrite(SimPort, 0x9400, written, 300), written},
        {QStringLiteral("three parts"), makeRead(SimPort, 0x9000, 600, 300), stored.left(600)},
        {QStringLiteral("two bytes"), makeRead(SimPort, 0x9020, 2, 300), stored.mid(0x20, 2)},
    };
    for (int i = 0; i < asked.size(); ++i) {
        asked.at(i).request->setTag(asked.at(i).tag);
        QVERIFY(submit(asked.at(i).request));
        if (oneAfterAnother)
            QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), i + 1, 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), asked.size(), 5000);
    QCOMPARE(m_outcomes.at(0).tag, asked.at(0).tag);
    QCOMPARE(int(m_outcomes.at(0).comm), comm);
    QCOMPARE(m_outcomes.at(0).ack, ack);
    // The failing read holds its own bytes when it was answered well, none
    // else: never the bytes of the read before it.
    QCOMPARE(m_outcomes.at(0).data, SimFault::Kind(fault) == SimFault::None ? stored.left(2) : QByteArray());
    for (int i = 1; i < asked.size(); ++i) {
        QCOMPARE(m_outcomes.at(i).tag, asked.at(i).tag);
        QCOMPARE(m_outcomes.at(i).comm, CommResults::ok);
        QCOMPARE(m_outcomes.at(i).result, PackageResults::ok);
        QCOMPARE(m_outcomes.at(i).ack, 0u);
        QCOMPARE(m_outcomes.at(i).data, asked.at(i).data);
    }
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, 0x9400, written.size()), written);
    // Nothing more comes for any of them.
    PackageRequestReadData *probe = makeRead(SimPort, 0x9030, 1, 300);
    probe->setTag(QStringLiteral("probe"));
    QVERIFY(submit(probe));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), asked.size() + 1, 5000);
    QCOMPARE(m_outcomes.last().tag, QStringLiteral("probe"));
    QCOMPARE(m_outcomes.last().data, stored.mid(0x30, 1));
}

void TestDeviceServer::chainedReadsOfClientsEachInOrder_data()
{
    QTest::addColumn<bool>("oneLeaves");
    QTest::addColumn<int>("staying");
    QTest::newRow("two clients chaining") << false << 2;
    QTest::newRow("a third client leaves with a read in flight") << true << 2;
    QTest::newRow("fifty clients chaining at once") << false << 50;
}

// Clients that send their next read the moment a completion arrives each get
// every completion once, in their own order, and with their own bytes; a
// client that leaves with a read in flight leaves the port to the others.
void TestDeviceServer::chainedReadsOfClientsEachInOrder()
{
    QFETCH(bool, oneLeaves);
    QFETCH(int, staying);
    constexpr int Reads = 40;
    QVERIFY(simulatorListed());
    const QByteArray stored("\x0a\x1b\x2c\x3d\x4e\x5f\x60\x71", 8);
    m_sim->engine()->clearFaults();
    m_sim->engine()->setMemory(0, 0, 0, 0, 0x7200, stored);
    const int completion = int(NotifyTypes::completeRequestReadData);
    std::vector<std::unique_ptr<RawClient>> clients;
    const int count = oneLeaves ? staying + 1 : staying;
    for (int c = 0; c < count; ++c) {
        clients.push_back(std::make_unique<RawClient>());
        QVERIFY(clients.back()->connectAndRegister());
    }
    // Client c reads byte (c + serial) % 8 with serial 1, 2, ...
    const auto sendRead = [this](RawClient *client, int c, int serial) {
        std::unique_ptr<PackageRequestReadData> read(makeRead(SimPort, 0x7200 + quint32((c + serial) % 8), 1));
        read->setSerialNum(serial);
        client->send(int(MessageIDs::requestReadData), read->makePackageRequest());
    };
    for (int c = 0; c < count; ++c) {
        RawClient *client = clients.at(size_t(c)).get();
        connect(client->socket(), &QLocalSocket::readyRead, client, [client, c, sendRead] {
            const int done = client->noticesOf(completion).size();
            if (done < Reads && client->isConnected())
                sendRead(client, c, done + 1);
        });
        sendRead(client, c, 1);
    }
    if (oneLeaves) {
        RawClient *leaver = clients.back().get();
        QTRY_VERIFY(leaver->noticesOf(completion).size() >= 3);
        leaver->socket()->abort();
    }
    for (int c = 0; c < staying; ++c)
        QTRY_COMPARE_WITH_TIMEOUT(clients.at(size_t(c))->noticesOf(completion).size(), Reads, 20000);
    // A handshake's reply comes after anything the server still had for a
    // client: no read was answered twice.
    for (int c = 0; c < staying; ++c)
        clients.at(size_t(c))->send(int(MessageIDs::handshakeRequest));
    for (int c = 0; c < staying; ++c)
        QTRY_VERIFY(!clients.at(size_t(c))->noticesOf(int(NotifyTypes::handshakeDeviceServerReply)).isEmpty());
    for (int c = 0; c < staying; ++c) {
        QCOMPARE(clients.at(size_t(c))->noticesOf(completion).size(), Reads);
        const QList<RawClient::Notice> done = clients.at(size_t(c))->noticesOf(completion);
        for (int i = 0; i < Reads; ++i) {
            PackageRequestReadData reply;
            QString text = done.at(i).text;
            text.chop(QStringLiteral(",completeRequestReadData").size());
            QVERIFY2(reply.unPackageReply(text), qPrintable(text));
            QCOMPARE(int(reply.getSerialNum()), i + 1);
            QCOMPARE(reply.getCommResult(), CommResults::ok);
            QCOMPARE(reply.data(), stored.mid((c + i + 1) % 8, 1));
        }
    }
}

void TestDeviceServer::framesCutAnywhereAreServedInOrder_data()
{
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("writeSize");
    QTest::newRow("one byte at a time") << 1 << 300;
    QTest::newRow("pieces of five") << 5 << 300;
    QTest::newRow("pieces across the frame heads") << 61 << 300;
    QTest::newRow("one stream, a large write among reads") << 0 << 40000;
    QTest::newRow("pieces of 7000, a large write among reads") << 7000 << 40000;
}

// A client's stream cut at any byte, or sent at once with a frame larger than
// one receive, is served frame by frame in the order sent: each read and the
// write complete once, in order, the write's echo and memory its own data.
void TestDeviceServer::framesCutAnywhereAreServedInOrder()
{
    QVERIFY(simulatorListed());
    QFETCH(int, chunk);
    QFETCH(int, writeSize);
    RawClient client;
    QVERIFY(client.connectToServer());
    QVERIFY(waitForRow(&client));
    client.clear();
    m_sim->engine()->clearLog();

    QByteArray data(writeSize, '\0');
    for (int k = 0; k < data.size(); ++k)
        data[k] = char(k * 13 + 5);
    QByteArray stream = LinkCodec::makeFrame(int(MessageIDs::registerRequest), QString());
    const quint32 writeAt = 0x7000;
    for (int serial = 11; serial <= 14; ++serial) {
        if (serial == 13) {
            std::unique_ptr<PackageRequestWriteData> write(makeWrite(SimPort, writeAt, data));
            write->setSerialNum(serial);
            stream += LinkCodec::makeFrame(int(MessageIDs::requestWriteData), write->makePackageRequest());
        } else {
            std::unique_ptr<PackageRequestReadData> read(makeRead(SimPort, 0x1000, 2));
            read->setSerialNum(serial);
            stream += LinkCodec::makeFrame(int(MessageIDs::requestReadData), read->makePackageRequest());
        }
    }
    const int step = chunk > 0 ? chunk : stream.size();
    for (int at = 0; at < stream.size(); at += step) {
        client.sendRaw(stream.mid(at, step));
        QVERIFY(client.socket()->bytesToWrite() == 0 || client.socket()->waitForBytesWritten(3000));
    }

    const auto completions = [&client] {
        QList<RawClient::Notice> done;
        for (const RawClient::Notice &n : client.notices())
            if (n.type == int(NotifyTypes::completeRequestReadData) || n.type == int(NotifyTypes::completeRequestWriteData))
                done.append(n);
        return done;
    };
    QTRY_COMPARE_WITH_TIMEOUT(completions().size(), 4, 15000);
    const QList<RawClient::Notice> done = completions();
    for (int i = 0; i < done.size(); ++i) {
        const int serial = 11 + i;
        QVERIFY2(done.at(i).text.startsWith(QString::number(serial) + QLatin1Char(',')), qPrintable(done.at(i).text));
        QCOMPARE(done.at(i).type, int(serial == 13 ? NotifyTypes::completeRequestWriteData
                                                   : NotifyTypes::completeRequestReadData));
    }
    PackageRequestWriteData echo;
    QString replyText = done.at(2).text;
    replyText.truncate(replyText.lastIndexOf(QLatin1Char(',')));
    QVERIFY(echo.unPackageReply(replyText));
    QCOMPARE(echo.getPackResult(), PackageResults::ok);
    QCOMPARE(echo.data(), data);
    QCOMPARE(m_sim->engine()->memory(0, 0, 0, 0, writeAt, data.size()), data);
    QCOMPARE(client.noticesOf(int(NotifyTypes::registerReply)).size(), 1);
}

void TestDeviceServer::unknownPortCompletesInvalid()
{
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    m_sim->engine()->clearLog();
    QVERIFY(submit(makeRead(QStringLiteral("127.0.0.9:5200"), 0x10, 4)));
    QTRY_COMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes.at(0).result, PackageResults::invalidPort);
    QCOMPARE(m_sim->engine()->frameCount(), 0);
}

void TestDeviceServer::cancelAnswersQueuedRequests()
{
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    // The first part is held back by the controller, so the rest stays queued.
    m_sim->engine()->injectFault(SimFault{SimFault::Delay, 1500}, 1);
    for (int i = 0; i < 4; ++i)
        QVERIFY(submit(makeRead(SimPort, 0x2000 + quint32(i) * 0x10, 4)));
    QTRY_VERIFY(m_sim->engine()->frameCount() >= 1);
    QVERIFY(m_proxy->CancelServerAllSend());
    QTRY_COMPARE(m_outcomes.size(), 4);
    for (const Outcome &o : qAsConst(m_outcomes))
        QCOMPARE(o.result, PackageResults::forceCancel);
    // The server serves again once the held part has come back.
    m_outcomes.clear();
    QVERIFY(submit(makeRead(SimPort, 0x2000, 4)));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 1, 5000);
    QCOMPARE(m_outcomes.at(0).result, PackageResults::ok);
}

void TestDeviceServer::silentControllerTimesOut()
{
    QVERIFY(simulatorListed());
    m_outcomes.clear();
    m_sim->engine()->injectFault(SimFault{SimFault::Silent, 0}, 1);
    QVERIFY(submit(makeRead(SimPort, 0x3000, 4, 300)));
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes.size(), 1, 5000);
    QCOMPARE(m_outcomes.at(0).result, PackageResults::ok);
    QCOMPARE(m_outcomes.at(0).comm, CommResults::timeout);
}

void TestDeviceServer::clientsGetOwnCompletionsAndOneNoticeEach()
{
    QVERIFY(simulatorListed());
    RawClient a;
    RawClient b;
    QVERIFY(a.connectToServer());
    QVERIFY(b.connectToServer());
    a.send(int(MessageIDs::registerRequest));
    b.send(int(MessageIDs::registerRequest));
    QTRY_COMPARE(a.noticesOf(int(NotifyTypes::registerReply)).size(), 1);
    QTRY_COMPARE(b.noticesOf(int(NotifyTypes::registerReply)).size(), 1);

    std::unique_ptr<PackageRequestReadData> readA(makeRead(SimPort, 0x1000, 2));
    readA->setSerialNum(11);
    std::unique_ptr<PackageRequestReadData> readB(makeRead(SimPort, 0x1002, 2));
    readB->setSerialNum(22);
    a.send(int(MessageIDs::requestReadData), readA->makePackageRequest());
    b.send(int(MessageIDs::requestReadData), readB->makePackageRequest());
    const int completion = int(NotifyTypes::completeRequestReadData);
    QTRY_COMPARE(a.noticesOf(completion).size(), 1);
    QTRY_COMPARE(b.noticesOf(completion).size(), 1);
    QVERIFY(a.noticesOf(completion).first().text.startsWith(QStringLiteral("11,")));
    QVERIFY(a.noticesOf(completion).first().text.endsWith(QStringLiteral(",completeRequestReadData")));
    QVERIFY(b.noticesOf(completion).first().text.startsWith(QStringLiteral("22,")));

    // A pass that changes the table: each client gets one change notice.
    a.clear();
    b.clear();
    m_sim->engine()->setCascade(2, 0x6101, 256);
    a.send(int(MessageIDs::connectAllEquipmentRequest));
    const int change = int(NotifyTypes::EquipmentChangeNotify);
    QTRY_COMPARE_WITH_TIMEOUT(a.noticesOf(change).size(), 1, PassMs);
    QTRY_COMPARE(b.noticesOf(change).size(), 1);
    QVERIFY(a.noticesOf(change).first().text.contains(QStringLiteral("/24833/2/")));
    QTRY_COMPARE(a.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).size(), 1);
    QCOMPARE(b.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).size(), 1);
    QCOMPARE(a.noticesOf(change).size(), 1);
    QCOMPARE(b.noticesOf(change).size(), 1);
}

void TestDeviceServer::disconnectedClientsRequestsDoNotLeak()
{
    QVERIFY(simulatorListed());
    auto leaving = std::make_unique<RawClient>();
    QVERIFY(leaving->connectAndRegister());
    m_sim->engine()->injectFault(SimFault{SimFault::Delay, 500}, 1);
    m_sim->engine()->clearLog();
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<PackageRequestReadData> read(makeRead(SimPort, 0x1000, 2));
        read->setSerialNum(1 + i);
        leaving->send(int(MessageIDs::requestReadData), read->makePackageRequest());
    }
    QTRY_VERIFY(m_sim->engine()->frameCount() >= 1);
    leaving.reset();

    RawClient next;
    QVERIFY(next.connectAndRegister());
    std::unique_ptr<PackageRequestReadData> own(makeRead(SimPort, 0x1000, 2));
    own->setSerialNum(77);
    next.send(int(MessageIDs::requestReadData), own->makePackageRequest());
    QTRY_COMPARE_WITH_TIMEOUT(next.noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 1, 5000);
    QVERIFY(next.noticesOf(int(NotifyTypes::completeRequestReadData)).first().text.startsWith(QStringLiteral("77,")));
    // Only the part in flight and the new client's request reached the controller.
    QCOMPARE(m_sim->engine()->frameCount(), 2);
    // A second request of the new client is answered after anything the
    // link still held for the one that left: once it is in, no stray
    // answer came, and none of the dropped requests went out.
    std::unique_ptr<PackageRequestReadData> second(makeRead(SimPort, 0x1000, 2));
    second->setSerialNum(78);
    next.send(int(MessageIDs::requestReadData), second->makePackageRequest());
    QTRY_COMPARE_WITH_TIMEOUT(next.noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 2, 5000);
    QVERIFY(next.noticesOf(int(NotifyTypes::completeRequestReadData)).at(1).text.startsWith(QStringLiteral("78,")));
    QCOMPARE(m_sim->engine()->frameCount(), 3);
}

void TestDeviceServer::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closes");
    QByteArray huge("\x01\x00\x00\x02", 4); // 32 MiB declared
    QTest::newRow("oversize-length") << huge << true;
    QTest::newRow("unknown-id") << LinkCodec::makeFrame(99, QStringLiteral("x")) << false;
    QTest::newRow("id-13-and-14") << LinkCodec::makeFrame(13, QString()) + LinkCodec::makeFrame(14, "1,2,x") << false;
    QTest::newRow("high-first-byte") << LinkCodec::encodeFrame(QByteArray("\x85zz", 3)) << false;
    QTest::newRow("zero-length") << QByteArray(4, '\0') << false;
}

void TestDeviceServer::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closes);
    RawClient client;
    QVERIFY(client.connectToServer());
    client.sendRaw(bytes);
    if (closes) {
        QTRY_VERIFY(!client.isConnected());
    } else {
        // Answered with nothing but a register reply where the frame was message 0.
        client.send(int(MessageIDs::registerRequest));
        QTRY_VERIFY(!client.noticesOf(int(NotifyTypes::registerReply)).isEmpty());
        for (const RawClient::Notice &n : client.notices())
            QCOMPARE(n.type, int(NotifyTypes::registerReply));
    }
    // A request text that does not parse: package result 6 for its sender.
    RawClient parser;
    QVERIFY(parser.connectToServer());
    parser.send(int(MessageIDs::requestReadData), QStringLiteral("not,a,request"));
    QTRY_COMPARE(parser.noticesOf(int(NotifyTypes::completeRequestReadData)).size(), 1);
    const QString text = parser.noticesOf(int(NotifyTypes::completeRequestReadData)).first().text;
    QVERIFY(text.endsWith(QStringLiteral(",completeRequestReadData")));
    QCOMPARE(m_server->process()->state(), QProcess::Running);
}

// A controller that goes away while a long write is under way: the server
// ends the write as soon as the connection closes, with the port fault,
// not when the write's time-out runs out.
void TestDeviceServer::controllerGoneMidWriteEndsItAtOnce()
{
    QVERIFY2(startSimulator(), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(1, 0x6101, 1024);
    RawClient client;
    QVERIFY(client.connectAndRegister());
    QVERIFY(waitForRow(&client));
    QVERIFY(registerProxy());
    QTRY_VERIFY(m_proxy->equipmentTable().contains(SimPort));
    m_outcomes.clear();

    // 4 MiB in parts of 1024 bytes: thousands of parts, far from done when
    // the controller goes.
    const int timeOut = 20000;
    const QByteArray data(4 * 1024 * 1024, '\x3c');
    QSignalSpy frames(m_sim->engine(), &SimEngine::frameReceived);
    PackageBase *request = submit(makeWrite(SimPort, 0x100000, data, timeOut));
    QVERIFY(request);
    QSignalSpy writeDone(request, &PackageBase::CompleteRequestEvent);
    // A read queued behind it, for the same controller.
    PackageBase *read = submit(makeRead(SimPort, 0x3000, 4, timeOut));
    QVERIFY(read);
    QSignalSpy readDone(read, &PackageBase::CompleteRequestEvent);
    QVERIFY(frames.wait(5000));
    m_sim->stop();
    QElapsedTimer clock;
    clock.start();

    QVERIFY(writeDone.wait(timeOut + 5000));
    const qint64 writeElapsed = clock.elapsed();
    QVERIFY(readDone.count() == 1 || readDone.wait(timeOut + 5000));
    const qint64 readElapsed = clock.elapsed();
    QCOMPARE(m_outcomes.size(), 2);
    QCOMPARE(int(m_outcomes.at(0).comm), int(CommResults::portErr));
    QCOMPARE(int(m_outcomes.at(0).result), int(PackageResults::ok));
    QVERIFY2(writeElapsed < timeOut / 4, qPrintable(QStringLiteral("write answered after %1 ms").arg(writeElapsed)));
    QVERIFY(m_sim->engine()->frameCount() < data.size() / 1024);
    // Nobody listens there any more: the read fails at once too.
    QVERIFY(m_outcomes.at(1).comm != CommResults::ok);
    QVERIFY2(readElapsed < timeOut / 4, qPrintable(QStringLiteral("read answered after %1 ms").arg(readElapsed)));
}

void TestDeviceServer::stoppedControllerLeavesTable()
{
    QVERIFY(simulatorListed());
    RawClient client;
    QVERIFY(client.connectAndRegister());
    m_sim.reset();
    client.send(int(MessageIDs::connectAllEquipmentRequest));
    const int change = int(NotifyTypes::EquipmentChangeNotify);
    QTRY_COMPARE_WITH_TIMEOUT(client.noticesOf(change).size(), 1, 20000);
    QCOMPARE(client.noticesOf(change).first().text, QString());
    QTRY_VERIFY(!client.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).isEmpty());
    QCOMPARE(client.noticesOf(int(NotifyTypes::completeConnectAllEquipmentNotify)).last().text, QString());
}

void TestDeviceServer::killedServerRestarts()
{
    if (m_proxy) {
        m_proxy->Terminate();
        delete m_proxy;
        m_proxy = nullptr;
    }
    m_server->kill();
    // The killed server left its socket file and lock behind.
    m_server.reset(new ServerProcess(m_dir.path()));
    QVERIFY(m_server->start());
    RawClient client;
    QVERIFY(client.connectAndRegister());
    QCOMPARE(client.noticesOf(int(NotifyTypes::registerReply)).first().text, QStringLiteral(",1.0"));
}

void TestDeviceServer::quitWhileACardKeepsAWriteWaiting()
{
    // Stopped while a silent card keeps a write waiting: the server still
    // ends cleanly, and what it held for that write goes with it (a
    // sanitized build fails the exit code on a leak).
    QVERIFY2(startSimulator(), qPrintable(m_sim->errorString()));
    RawClient client;
    QVERIFY(client.connectAndRegister());
    QVERIFY(waitForRow(&client));
    QVERIFY(registerProxy());
    m_sim->engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
    const int frames = m_sim->engine()->frameCount();
    QVERIFY(submit(makeWrite(SimPort, 0x3000, QByteArray(16, '\x5a'), 30000)));
    QTRY_VERIFY(m_sim->engine()->frameCount() > frames);

    QVERIFY(SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000));
    QVERIFY(m_server->process()->waitForFinished(20000));
    QCOMPARE(m_server->process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server->process()->exitCode(), 0);

    m_proxy->Terminate();
    delete m_proxy;
    m_proxy = nullptr;
    m_sim.reset();
    m_server.reset(new ServerProcess(m_dir.path()));
    QVERIFY(m_server->start());
}

void TestDeviceServer::quitThroughSingleInstanceChannel()
{
    QVERIFY(SingleInstance::isHeld(QStringLiteral("THISISVESSASERVER")));
    QVERIFY(SingleInstance::requestQuit(QStringLiteral("THISISVESSASERVER"), 10000));
    QVERIFY(m_server->process()->waitForFinished(5000));
    QCOMPARE(m_server->process()->exitCode(), 0);
}

QTEST_MAIN(TestDeviceServer)
#include "tst_deviceserver.moc"
