#include "monitorstorecontroller.h"
#include "socketpackagedata.h"
#include "tcpconnectionserver.h"

#include "descriptorfill.h"
#include "listenerkeeper.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QByteArray message(enum_socket_cmd_Type command, const QByteArray &json)
{
    SocketPackageData frame;
    frame.setDataLen(json.size());
    frame.setPackageData(json);
    return SocketPackageData::withLengthPrefix(frame.packSendRequest(quint8(command)));
}

// A client that cuts the server's replies.
class Client : public QObject
{
public:
    explicit Client(const QString &name)
    {
        connect(&socket, &QLocalSocket::readyRead, this, [this]() {
            buffer.append(socket.readAll());
            for (const QByteArray &bytes : buffer.takeAllFrames()) {
                SocketPackageData frame;
                if (frame.unPackageReply(bytes))
                    replies << qMakePair(int(frame.offsetCode()), frame.packageData());
            }
        });
        socket.connectToServer(name);
    }
    QLocalSocket socket;
    MonitorFrameBuffer buffer;
    QList<QPair<int, QByteArray>> replies;
};

// A client on a plain descriptor that reads only when asked.
class SilentClient
{
public:
    ~SilentClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool connectTo(const QString &name)
    {
        const QByteArray path = QFile::encodeName(name);
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof to.sun_path)
            return false;
        std::memcpy(to.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
    }
    // Whether the server closed the connection, reading what came before.
    bool closedByServer(int msecs)
    {
        for (;;) {
            pollfd readable{m_fd, POLLIN, 0};
            if (::poll(&readable, 1, msecs) <= 0)
                return false;
            static char room[1 << 20];
            const ssize_t n = ::recv(m_fd, room, sizeof room, 0);
            if (n <= 0)
                return n == 0 || errno == ECONNRESET;
        }
    }

private:
    int m_fd = -1;
};

// A reply frame of `payload` bytes, as the server sends it.
SocketPackageData replyOf(int payload)
{
    SocketPackageData frame;
    frame.setOffsetCode(int(CmdRealTimeRefresh));
    const QByteArray json(payload, 'j');
    frame.setDataLen(json.size());
    frame.setPackageData(json);
    return frame;
}

// The server's end of the client under `key`.
TCPConnectionClient *clientOf(TCPConnectionServer *server, quintptr key)
{
    const auto clients = server->findChildren<TCPConnectionClient *>(QString(), Qt::FindDirectChildrenOnly);
    for (TCPConnectionClient *client : clients) {
        if (client->descriptor() == key)
            return client;
    }
    return nullptr;
}

} // namespace

class TestWatchServerLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void socketIsOwnerOnly();
    void splitMessageHandedOnWhenComplete();
    void messagesTogetherAllHandedOn();
    void repliesReachEveryClient();
    void badClientDoesNotDisturbOthers_data();
    void badClientDoesNotDisturbOthers();
    void clientGoneUnseenDisturbsNoOther_data();
    void clientGoneUnseenDisturbsNoOther();
    void clientPastItsShareIsDisconnected_data();
    void clientPastItsShareIsDisconnected();
    void serverBoundDisconnectsTheClientHoldingMost_data();
    void serverBoundDisconnectsTheClientHoldingMost();
    void connectionsPastTheClientBoundAreClosed_data();
    void connectionsPastTheClientBoundAreClosed();
    void listenerLostToTheLimitListensAgain();
    void listenerNotToBeOpenedAgainEndsWithTheReason();

private:
    QTemporaryDir m_dir;
    QString m_name;
    ServerStub *m_stub = nullptr;
    QSignalSpy *m_requests = nullptr;
};

void TestWatchServerLink::initTestCase()
{
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    QVERIFY(m_dir.isValid());
}

void TestWatchServerLink::init()
{
    m_name = m_dir.filePath(QStringLiteral("link%1").arg(QTest::currentTestFunction()));
    m_stub = new ServerStub;
    QVERIFY(m_stub->startServer(m_name));
    m_requests = new QSignalSpy(m_stub, &ServerStub::signal_notifyCmd);
}

void TestWatchServerLink::cleanup()
{
    delete m_requests;
    delete m_stub;
}

void TestWatchServerLink::socketIsOwnerOnly()
{
    const QFileInfo info(m_name);
    QVERIFY(info.exists());
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
}

void TestWatchServerLink::splitMessageHandedOnWhenComplete()
{
    Client client(m_name);
    QVERIFY(client.socket.waitForConnected(2000));
    const QByteArray whole = message(CmdErrorRate, "{\"a\":1}");
    client.socket.write(whole.left(3));
    client.socket.flush();
    QTest::qWait(50);
    client.socket.write(whole.mid(3, 10));
    client.socket.flush();
    QTest::qWait(50);
    QCOMPARE(m_requests->count(), 0);
    client.socket.write(whole.mid(13));
    QTRY_COMPARE(m_requests->count(), 1);
    QCOMPARE(m_requests->at(0).at(0).value<enum_socket_cmd_Type>(), CmdErrorRate);
    QCOMPARE(m_requests->at(0).at(1).toByteArray(), QByteArray("{\"a\":1}"));
    // Nothing is sent to a client that has not asked.
    QVERIFY(client.replies.isEmpty());
}

void TestWatchServerLink::messagesTogetherAllHandedOn()
{
    Client client(m_name);
    QVERIFY(client.socket.waitForConnected(2000));
    client.socket.write(message(CmdSenderVersion, "") + message(CmdScannerVersion, "x")
                        + message(CmdAllVersion, "yy"));
    // Every complete frame is cut at once, in order.
    QTRY_COMPARE(m_requests->count(), 3);
    QCOMPARE(m_requests->at(0).at(0).value<enum_socket_cmd_Type>(), CmdSenderVersion);
    QCOMPARE(m_requests->at(1).at(0).value<enum_socket_cmd_Type>(), CmdScannerVersion);
    QCOMPARE(m_requests->at(2).at(0).value<enum_socket_cmd_Type>(), CmdAllVersion);
}

void TestWatchServerLink::repliesReachEveryClient()
{
    Client first(m_name);
    Client second(m_name);
    QVERIFY(first.socket.waitForConnected(2000));
    QVERIFY(second.socket.waitForConnected(2000));
    QTRY_COMPARE(TCPConnectionServer::instance()->clientCount(), 2);
    m_stub->sendMonitorData(CmdDeviceStatus, "{\"x\":2}");
    QTRY_COMPARE(first.replies.size(), 1);
    QTRY_COMPARE(second.replies.size(), 1);
    QCOMPARE(second.replies.at(0).first, int(CmdDeviceStatus));
    QCOMPARE(second.replies.at(0).second, QByteArray("{\"x\":2}"));
}

void TestWatchServerLink::badClientDoesNotDisturbOthers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("disconnect");
    QByteArray huge(4, '\0');
    qToLittleEndian<quint32>(MonitorFrameBuffer::maxFrameLength + 1, huge.data());
    QTest::newRow("frame above the cap") << huge + QByteArray(16, 'x') << false;
    QTest::newRow("garbage frame") << QByteArray::fromHex("05000000") + QByteArray("hello") << false;
    QTest::newRow("gone mid-frame") << message(CmdErrorRate, "{}").left(9) << true;
}

void TestWatchServerLink::badClientDoesNotDisturbOthers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, disconnect);
    Client bad(m_name);
    Client good(m_name);
    QVERIFY(bad.socket.waitForConnected(2000));
    QVERIFY(good.socket.waitForConnected(2000));
    QTRY_COMPARE(TCPConnectionServer::instance()->clientCount(), 2);
    bad.socket.write(bytes);
    bad.socket.flush();
    if (disconnect)
        bad.socket.disconnectFromServer();
    QTRY_COMPARE(TCPConnectionServer::instance()->clientCount(), 1);
    QCOMPARE(m_requests->count(), 0);

    good.socket.write(message(CmdUserConfigure, ""));
    QTRY_COMPARE(m_requests->count(), 1);
    m_stub->sendMonitorData(CmdUserConfigure, "{}");
    QTRY_COMPARE(good.replies.size(), 1);
}

void TestWatchServerLink::clientGoneUnseenDisturbsNoOther_data()
{
    QTest::addColumn<int>("gone");
    QTest::newRow("first client gone") << 0;
    QTest::newRow("second client gone") << 1;
    QTest::newRow("third client gone") << 2;
}

// A client gone before the server has seen it go: the broadcast's write to
// it ends that connection while the others are still to be written to.
void TestWatchServerLink::clientGoneUnseenDisturbsNoOther()
{
    QFETCH(int, gone);
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<Client>(m_name));
        QVERIFY(clients.back()->socket.waitForConnected(2000));
    }
    QTRY_COMPARE(TCPConnectionServer::instance()->clientCount(), 3);
    clients[size_t(gone)]->socket.abort();
    m_stub->sendMonitorData(CmdDeviceStatus, "{\"x\":3}");
    QTRY_COMPARE(TCPConnectionServer::instance()->clientCount(), 2);
    for (int i = 0; i < 3; ++i) {
        if (i == gone)
            continue;
        QTRY_COMPARE(clients[size_t(i)]->replies.size(), 1);
        QCOMPARE(clients[size_t(i)]->replies.at(0).second, QByteArray("{\"x\":3}"));
    }
}

// Replies a client leaves unread wait for it up to its share; one byte
// past it disconnects it at once, and the others are served on.
void TestWatchServerLink::clientPastItsShareIsDisconnected_data()
{
    QTest::addColumn<qint64>("excess");
    QTest::newRow("at its share: kept") << qint64(0);
    QTest::newRow("one byte past its share: disconnected") << qint64(1);
}

void TestWatchServerLink::clientPastItsShareIsDisconnected()
{
    QFETCH(qint64, excess);
    TCPConnectionServer *server = TCPConnectionServer::instance();
    SilentClient silent;
    QVERIFY(silent.connectTo(m_name));
    QTRY_COMPARE(server->clientCount(), 1);
    const quintptr key = server->clientKeys().first();
    // A frame's own bytes beside its payload.
    const qint64 overhead = replyOf(0).packWithLengthPrefix(int(CmdRealTimeRefresh)).size();
    const qint64 share = TCPConnectionServer::MaxUnsentPerClient;
    for (int i = 0; i < 4096 && server->unsentBytes(key) == 0; ++i)
        server->onMSGToAllAppClient(replyOf(256 * 1024));
    QVERIFY(server->unsentBytes(key) > 0);
    // Up to the share (plus the excess) with frames of at most 8 MiB; the
    // last frame is an empty one.
    qint64 left = share + excess - overhead - server->unsentBytes(key);
    QVERIFY(left >= overhead);
    while (left > 0) {
        qint64 size = qMin<qint64>(8 * 1024 * 1024, left);
        if (left - size > 0 && left - size < overhead)
            size -= overhead;
        server->onMSGToAllAppClient(replyOf(int(size - overhead)));
        left -= size;
    }
    QCOMPARE(server->unsentBytes(key), share + excess - overhead);
    server->onMSGToAllAppClient(replyOf(0));
    if (excess == 0) {
        QCOMPARE(server->unsentBytes(key), share);
        QCOMPARE(server->clientCount(), 1);
        return;
    }
    QCOMPARE(server->clientCount(), 0);
    QVERIFY(silent.closedByServer(10000));
    // The next client is served.
    Client next(m_name);
    QVERIFY(next.socket.waitForConnected(2000));
    QTRY_COMPARE(server->clientCount(), 1);
    server->onMSGToAllAppClient(replyOf(3));
    QTRY_COMPARE(next.replies.size(), 1);
}

// All clients together keep the server's bound; the byte past it
// disconnects the client that holds the most, and the reply still reaches
// the one it was on its way to.
void TestWatchServerLink::serverBoundDisconnectsTheClientHoldingMost_data()
{
    QTest::addColumn<qint64>("excess");
    QTest::newRow("at the server's bound: all kept") << qint64(0);
    QTest::newRow("one byte past it: the client holding most goes") << qint64(1);
}

void TestWatchServerLink::serverBoundDisconnectsTheClientHoldingMost()
{
    QFETCH(qint64, excess);
    TCPConnectionServer *server = TCPConnectionServer::instance();
    constexpr int Count = 5;
    std::vector<std::unique_ptr<SilentClient>> silent;
    for (int i = 0; i < Count; ++i) {
        silent.emplace_back(new SilentClient);
        QVERIFY(silent.back()->connectTo(m_name));
    }
    QTRY_COMPARE(server->clientCount(), Count);
    const QList<quintptr> keys = server->clientKeys();
    const auto allWaiting = [server, &keys]() {
        for (const quintptr key : keys) {
            if (server->unsentBytes(key) == 0)
                return false;
        }
        return true;
    };
    for (int i = 0; i < 4096 && !allWaiting(); ++i)
        server->onMSGToAllAppClient(replyOf(256 * 1024));
    QVERIFY(allWaiting());
    // The last reply is an empty frame to every client; before it, three
    // wait short of their share by that frame and two of half a share, so
    // that the reply brings all together to the bound (plus the excess)
    // when it reaches the last client.
    const qint64 frame = replyOf(0).packWithLengthPrefix(int(CmdRealTimeRefresh)).size();
    const qint64 share = TCPConnectionServer::MaxUnsentPerClient;
    static_assert(4 * TCPConnectionServer::MaxUnsentPerClient == TCPConnectionServer::MaxUnsentTotal,
                  "five clients fill the bound as laid out here");
    const QList<qint64> targets{share - frame, share - frame, share - frame, share / 2 - frame,
                                share / 2 - frame + excess};
    const QByteArray chunk(8 * 1024 * 1024, 'z');
    for (int i = 0; i < Count; ++i) {
        // Straight to that client's socket, past the bound: what waits is
        // laid out here, the bound is met by the reply below.
        TCPConnectionClient *client = clientOf(server, keys.at(i));
        QVERIFY(client);
        for (qint64 left = targets.at(i) - server->unsentBytes(keys.at(i)); left > 0; left -= chunk.size())
            client->send(chunk.left(int(qMin<qint64>(left, chunk.size()))));
        QCOMPARE(server->unsentBytes(keys.at(i)), targets.at(i));
    }
    QCOMPARE(server->unsentTotal(), TCPConnectionServer::MaxUnsentTotal - Count * frame + excess);
    server->onMSGToAllAppClient(replyOf(0));
    if (excess == 0) {
        QCOMPARE(server->unsentTotal(), TCPConnectionServer::MaxUnsentTotal);
        QCOMPARE(server->clientCount(), Count);
        return;
    }
    // The first of those holding the most.
    QCOMPARE(server->clientCount(), Count - 1);
    QVERIFY(!server->clientKeys().contains(keys.first()));
    QCOMPARE(server->unsentBytes(keys.last()), share / 2 + excess);
    QCOMPARE(server->unsentTotal(), TCPConnectionServer::MaxUnsentTotal - share + excess);
    QVERIFY(silent.front()->closedByServer(10000));
}

// Connections past the bound are closed as they come; the link listens on
// and serves a client once the others left.
void TestWatchServerLink::connectionsPastTheClientBoundAreClosed_data()
{
    QTest::addColumn<int>("connections");
    QTest::newRow("at the bound") << 4;
    QTest::newRow("one past the bound") << 5;
    QTest::newRow("many past the bound") << 100;
}

void TestWatchServerLink::connectionsPastTheClientBoundAreClosed()
{
    QFETCH(int, connections);
    constexpr int Bound = 4;
    TCPConnectionServer *server = TCPConnectionServer::instance();
    server->setMaxClients(Bound);
    std::vector<std::unique_ptr<SilentClient>> clients;
    for (int i = 0; i < connections; ++i) {
        QCoreApplication::processEvents();
        clients.emplace_back(new SilentClient);
        QVERIFY(clients.back()->connectTo(m_name));
    }
    for (int i = Bound; i < connections; ++i)
        QTRY_VERIFY2(clients.at(size_t(i))->closedByServer(0), qPrintable(QString::number(i)));
    QTRY_COMPARE(server->clientCount(), qMin(Bound, connections));
    clients.clear();
    QTRY_COMPARE(server->clientCount(), 0);
    Client next(m_name);
    QVERIFY(next.socket.waitForConnected(2000));
    next.socket.write(message(CmdSenderVersion, ""));
    QTRY_COMPARE(m_requests->count(), 1);
}

// Descriptors that run out under the server fail an accept, and Qt closes
// the listening socket and removes its file: the link listens again as
// soon as a descriptor is free, and a client is served as before.
void TestWatchServerLink::listenerLostToTheLimitListensAgain()
{
    DescriptorFill fill;
    QVERIFY2(fill.fillAndConnect(m_name), qPrintable(fill.errorString()));
    // The accept fails; the descriptor Qt then frees is the one the link
    // listens on again.
    QTRY_COMPARE(TCPConnectionServer::instance()->relistenCount(), 1);
    fill.release();
    QVERIFY(QFile::exists(m_name));
    Client next(m_name);
    QVERIFY(next.socket.waitForConnected(2000));
    next.socket.write(message(CmdSenderVersion, ""));
    QTRY_COMPARE(m_requests->count(), 1);
}

// A listening socket lost where it cannot be opened again (its folder gone)
// is tried again up to the keeper's bound; then the server ends the
// program with status 2, saying why on its standard error, and tries no
// more.
void TestWatchServerLink::listenerNotToBeOpenedAgainEndsWithTheReason()
{
    // A link in a folder of its own, to take away.
    delete m_requests;
    m_requests = nullptr;
    delete m_stub;
    const QString folder = m_dir.filePath(QStringLiteral("gone"));
    const QString aside = m_dir.filePath(QStringLiteral("aside"));
    QVERIFY(QDir().mkpath(folder));
    const QString name = folder + QStringLiteral("/link");
    m_stub = new ServerStub;
    QVERIFY(m_stub->startServer(name));
    // Taken before the descriptors run out.
    const int savedError = ::dup(2);
    QVERIFY(savedError >= 0);
    struct Restore
    {
        int savedError;
        ~Restore()
        {
            ::dup2(savedError, 2);
            ::close(savedError);
        }
    } restore{savedError};
    DescriptorFill fill;
    QVERIFY2(fill.fillAndConnect(name), qPrintable(fill.errorString()));
    QVERIFY(QDir().rename(folder, aside));
    // The accept fails and Qt closes the listener: the connections it
    // still held end.
    const auto ended = [&fill]() {
        pollfd end{fill.end(0), POLLIN, 0};
        return ::poll(&end, 1, 0) == 1 && (end.revents & (POLLHUP | POLLERR | POLLIN));
    };
    QTRY_VERIFY(ended());
    fill.release();
    // What the server says on its standard error.
    const QString said = m_dir.filePath(QStringLiteral("stderr"));
    const int sink = ::open(QFile::encodeName(said).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(sink >= 0);
    QCOMPARE(::dup2(sink, 2), 2);
    ::close(sink);
    // The server ends the program: its event loop returns the status.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(ListenerKeeper::Tries * ListenerKeeper::RetryMs + 10000);
    const int status = QCoreApplication::exec();
    ::dup2(savedError, 2);
    QCOMPARE(status, 2);
    QFile file(said);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString told = QString::fromLocal8Bit(file.readAll());
    QVERIFY2(told.startsWith(QStringLiteral("WatchServer: cannot listen on %1 again: ").arg(name)), qPrintable(told));
    QVERIFY2(told.trimmed().size() > QStringLiteral("WatchServer: cannot listen on %1 again: ").arg(name).size(),
             qPrintable(told));
    QCOMPARE(told.count(QStringLiteral("cannot listen")), 1);
    QCOMPARE(TCPConnectionServer::instance()->relistenCount(), 0);
    // With its folder back, it tries no more.
    QVERIFY(QDir().rename(aside, folder));
    QLocalSocket late;
    late.connectToServer(name);
    QVERIFY(!late.waitForConnected(500));
}

QTEST_GUILESS_MAIN(TestWatchServerLink)
#include "tst_watchserverlink.moc"
