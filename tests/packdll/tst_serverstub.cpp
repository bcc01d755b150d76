#include "linkcodec.h"
#include "orvserverstub.h"
#include "sever.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestServerStub)
#include "tst_serverstub.moc"
