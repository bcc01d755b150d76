#include "linkcodec.h"
#include "orvserverstub.h"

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
        m_socket.connectToServer(LinkCodec::serverName());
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

QTEST_GUILESS_MAIN(TestServerStub)
#include "tst_serverstub.moc"
