#include "linkcodec.h"
#include "orvserverstub.h"
#include "sever.h"
#include "threadwait.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <thread>

// The server stub's notice ticks (raised when a notice is queued, never
// while the server is idle) and the sessions its messages make.
class TestServerStub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ticksOnlyForQueuedNotices();
    void messageOfLeftClientIsDropped_data();
    void messageOfLeftClientIsDropped();
    void messagesCarryOnlyTheirOwnBytes_data();
    void messagesCarryOnlyTheirOwnBytes();
    void waitForOneClientNeverHoldsAnother_data();
    void waitForOneClientNeverHoldsAnother();
    void clientThatDoesNotReadHoldsUpNoOther();

private:
    QTemporaryDir m_dir;
};

namespace {

// A raw link client that waits for one notice type at a time.
class RawClient
{
public:
    bool connectToServer()
    {
        m_socket.connectToServer(LinkCodec::serverPath());
        return m_socket.waitForConnected(3000);
    }
    void send(MessageIDs id, const QString &text = QString())
    {
        m_socket.write(LinkCodec::makeFrame(int(id), text));
        m_socket.flush();
    }
    // Runs the test's event loop (the stub's thread) until the notice came.
    bool waitFor(NotifyTypes type)
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            m_reader.append(m_socket.readAll());
            QByteArray payload;
            while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
                int got = -1;
                LinkCodec::payloadType(payload, &got);
                if (got == int(type))
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return false;
    }

private:
    QLocalSocket m_socket;
    LinkFrameReader m_reader;
};

// A client on a thread of its own, with blocking socket calls: it answers
// the server at once, also while the server's thread waits outside its
// event loop.
class ThreadClient
{
public:
    ~ThreadClient() { close(); }
    bool connectToServer()
    {
        const QByteArray path = QFile::encodeName(LinkCodec::serverPath());
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof to.sun_path)
            return false;
        std::memcpy(to.sun_path, path.constData(), size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
    }
    bool send(const QByteArray &payload)
    {
        const QByteArray frame = LinkCodec::encodeFrame(payload);
        qsizetype done = 0;
        while (done < frame.size()) {
            const ssize_t n = ::send(m_fd, frame.constData() + done, size_t(frame.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    // The next answer, or a null array after `msecs` without one.
    QByteArray answer(int msecs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(msecs);
        QByteArray payload;
        while (m_reader.takeFrame(&payload) != LinkFrameReader::Status::Frame) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd readable{m_fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) <= 0)
                return QByteArray();
            char room[65536];
            const ssize_t n = ::recv(m_fd, room, sizeof room, 0);
            if (n <= 0)
                return QByteArray();
            m_reader.append(QByteArray(room, int(n)));
        }
        return payload.isNull() ? QByteArray("") : payload;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    LinkFrameReader m_reader;
};

} // namespace

void TestServerStub::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The local socket's file goes to the temporary folder: one of our own.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

void TestServerStub::ticksOnlyForQueuedNotices()
{
    OrvServerStub stub;
    stub.Initalize();
    stub.runThread();
    // The first tick opens the local server.
    QTRY_VERIFY(stub.server());
    QCOMPARE(stub.notifyTickCount(), quint64(1));

    RawClient client;
    QVERIFY(client.connectToServer());
    client.send(MessageIDs::registerRequest);
    QVERIFY(client.waitFor(NotifyTypes::registerReply));
    QCOMPARE(stub.notifyTickCount(), quint64(2));
    client.send(MessageIDs::handshakeRequest);
    QVERIFY(client.waitFor(NotifyTypes::handshakeDeviceServerReply));
    QCOMPARE(stub.notifyTickCount(), quint64(3));

    // Idle for many notice periods: no tick reaches the stub's thread.
    QTest::qWait(5 * OrvServerStub::NotifyTickMicroseconds / 1000);
    QCOMPARE(stub.notifyTickCount(), quint64(3));
}

void TestServerStub::messageOfLeftClientIsDropped_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("connected: registered by its first request") << false;
    // The local server hands on what it cut before the loss was reported.
    QTest::newRow("left before the message was handed on") << true;
}

void TestServerStub::messageOfLeftClientIsDropped()
{
    QFETCH(bool, left);
    OrvServerStub stub;
    const qintptr handle = 4242;
    stub.HasConnectClientNumber(handle);
    if (left)
        stub.DisconnectClientSocket(handle);
    stub.ReceivedClientData(handle, int(MessageIDs::cancelAllSendRequest), QByteArray(), 0);
    QCOMPARE(stub.CheckIsRegisted(DATASTRUCT{handle, QString()}), !left);
}

void TestServerStub::messagesCarryOnlyTheirOwnBytes_data()
{
    QTest::addColumn<bool>("oneWrite");
    QTest::addColumn<bool>("handlerKeeps");
    QTest::newRow("one message a write") << false << false;
    QTest::newRow("all in one write") << true << false;
    QTest::newRow("one a write, the handler keeping the bytes") << false << true;
    QTest::newRow("all in one write, the handler keeping the bytes") << true << true;
}

// The local server hands each client message on with exactly its own bytes,
// after longer and shorter ones, an empty one and one above the room it
// keeps between messages, and whether or not a handler keeps the bytes.
void TestServerStub::messagesCarryOnlyTheirOwnBytes()
{
    QFETCH(bool, oneWrite);
    QFETCH(bool, handlerKeeps);
    const auto pattern = [](int size, int seed) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(seed + i * 31 + i / 253);
        return bytes;
    };
    const QList<QPair<int, QByteArray>> sent = {
        {7, pattern(3000, 1)}, {7, pattern(3, 2)},  {12, QByteArray()},  {0, QByteArray()},
        {9, pattern(70000, 3)}, {7, pattern(10, 4)}, {-3, pattern(1, 5)}, {7, pattern(2999, 6)},
    };
    Sever server;
    QVERIFY(server.isListening());
    QList<QPair<int, QByteArray>> received;
    QList<QByteArray> kept;
    server.setMessageHandler([&](qintptr, int type, const QByteArray &data, int) {
        // Compared as they arrive: a later message must not change them.
        received.append({type, QByteArray(data.constData(), data.size())});
        if (handlerKeeps)
            kept.append(data);
    });
    QLocalSocket socket;
    socket.connectToServer(LinkCodec::serverPath());
    QVERIFY(socket.waitForConnected(3000));
    QByteArray all;
    for (const auto &message : sent) {
        // An empty payload is message 0 with no text.
        const QByteArray payload =
            message.first == 0 ? QByteArray() : QByteArray(1, char(message.first)) + message.second;
        const QByteArray frame = LinkCodec::encodeFrame(payload);
        if (oneWrite) {
            all += frame;
            continue;
        }
        socket.write(frame);
        socket.flush();
        const int count = received.size() + 1;
        QTRY_COMPARE(received.size(), count);
    }
    if (oneWrite) {
        socket.write(all);
        socket.flush();
    }
    QTRY_COMPARE(received.size(), sent.size());
    QCOMPARE(received, sent);
    if (handlerKeeps) {
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(kept.at(i), sent.at(i).second);
    }
}

void TestServerStub::waitForOneClientNeverHoldsAnother_data()
{
    QTest::addColumn<int>("chained");   // A's messages, each sent the moment its answer came
    QTest::addColumn<int>("size");      // the bytes of each of A's messages
    QTest::addColumn<int>("bAfter");    // B sends once A's answer of this number came
    QTest::addColumn<int>("silent");    // more clients that send once and then stay silent
    QTest::addColumn<bool>("bLate");    // B connects only when it sends
    QTest::newRow("A reads once and stops, then B") << 1 << 12 << 1 << 0 << false;
    QTest::newRow("A reads once and stops, then B connects and reads") << 1 << 12 << 1 << 0 << true;
    QTest::newRow("A writes once and stops, then B") << 1 << 100000 << 1 << 0 << false;
    QTest::newRow("A chains 16 reads, B reads once amid them") << 16 << 12 << 4 << 0 << false;
    QTest::newRow("A and two more read once and stop, then B") << 1 << 12 << 1 << 2 << false;
}

// After it answers a client, the server waits a moment for that client's
// next message outside its event loop. A message another client has sent
// meanwhile ends that wait: it is answered long before the wait would have
// run out, and every message is answered once, in its client's order.
void TestServerStub::waitForOneClientNeverHoldsAnother()
{
    QFETCH(int, chained);
    QFETCH(int, size);
    QFETCH(int, bAfter);
    QFETCH(int, silent);
    QFETCH(bool, bLate);
    constexpr int WaitMs = 3000;
    Sever server;
    QVERIFY(server.isListening());
    server.setNextMessageWait(WaitMs);
    server.setMessageHandler([&server](qintptr id, int type, const QByteArray &data, int) {
        // Answered while it is handed on, as the server answers a read.
        server.SendData(QByteArray(1, char(type)).append(data), id);
    });
    const auto message = [size](int client, int i) -> QByteArray {
        QByteArray bytes(size, char('a' + client));
        bytes[0] = char(i);
        return QByteArray(1, char(7)) + bytes;
    };
    const quint64 missedBefore = ThreadWait::missedWaits();
    std::atomic<int> aAnswered{0};
    std::atomic<bool> bDone{false};
    std::atomic<bool> bConnected{false};
    std::atomic<int> finished{0};
    std::atomic<int> wrongAnswers{0};
    std::atomic<qint64> bMs{-1};
    const int clients = 2 + silent;
    std::vector<std::thread> threads;
    // A and the silent ones: they send, take their answers and keep their
    // connection open without a word until B is answered.
    for (int c = 0; c < 1 + silent; ++c) {
        threads.emplace_back([&, c] {
            ThreadClient client;
            const auto start = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!bConnected && std::chrono::steady_clock::now() < start)
                std::this_thread::yield();
            if (client.connectToServer()) {
                const int count = c == 0 ? chained : 1;
                for (int i = 1; i <= count; ++i) {
                    if (!client.send(message(c, i)) || client.answer(10000) != message(c, i)) {
                        ++wrongAnswers;
                        break;
                    }
                    if (c == 0)
                        aAnswered = i;
                }
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!bDone && std::chrono::steady_clock::now() < end)
                    std::this_thread::yield();
            } else {
                ++wrongAnswers;
            }
            ++finished;
        });
    }
    threads.emplace_back([&] {
        ThreadClient client;
        bool connected = bLate || client.connectToServer();
        bConnected = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (aAnswered < bAfter && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        if (bLate)
            connected = client.connectToServer();
        if (connected) {
            const auto sent = std::chrono::steady_clock::now();
            const QByteArray wanted = message(9, 1);
            const bool right = client.send(wanted) && client.answer(10000) == wanted;
            bMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
            wrongAnswers += !right;
        } else {
            ++wrongAnswers;
        }
        bDone = true;
        ++finished;
    });
    QTRY_COMPARE_WITH_TIMEOUT(finished.load(), clients, 30000);
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(wrongAnswers.load(), 0);
    QCOMPARE(aAnswered.load(), chained);
    // Well within the wait: B was not held by it.
    QVERIFY2(bMs >= 0 && bMs < WaitMs / 2, qPrintable(QStringLiteral("B answered after %1 ms").arg(bMs.load())));
    QCOMPARE(ThreadWait::missedWaits(), missedBefore);
}

// Answers pile up for a client that does not read: they wait for it
// without holding the server, which answers another client at once, and
// reach the first, whole and in order, once it reads again.
void TestServerStub::clientThatDoesNotReadHoldsUpNoOther()
{
    Sever server;
    QVERIFY(server.isListening());
    QList<qintptr> handles;
    connect(&server, &SeverBase::ConnectClientNumber, this, [&handles](qintptr handle) { handles.append(handle); });
    server.setMessageHandler([&server](qintptr id, int type, const QByteArray &data, int) {
        server.SendData(QByteArray(1, char(type)).append(data), id);
    });
    ThreadClient sleeper;
    QVERIFY(sleeper.connectToServer());
    QTRY_COMPARE(handles.size(), 1);
    // Far more than any socket buffer holds.
    QList<QByteArray> frames;
    for (int i = 0; i < 64; ++i) {
        QByteArray frame(128 * 1024, char(i));
        frame[0] = char(9);
        frames.append(frame);
    }
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray &frame : qAsConst(frames))
        QVERIFY(server.SendData(frame, handles.first()));
    QVERIFY2(clock.elapsed() < 2000, "the server waited for a client that does not read");

    std::atomic<bool> answered{false};
    std::thread other([&answered] {
        ThreadClient client;
        const QByteArray message = QByteArray(1, char(7)) + QByteArray("asks");
        answered = client.connectToServer() && client.send(message) && client.answer(10000) == message;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered.load(), 10000);
    other.join();

    std::atomic<int> whole{0};
    std::thread reader([&] {
        for (const QByteArray &frame : qAsConst(frames)) {
            if (sleeper.answer(10000) != frame)
                break;
            ++whole;
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(whole.load(), int(frames.size()), 20000);
    reader.join();
}

QTEST_GUILESS_MAIN(TestServerStub)
#include "tst_serverstub.moc"
