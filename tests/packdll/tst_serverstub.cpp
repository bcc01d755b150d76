#include "linkcodec.h"
#include "orvserverstub.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

// The server stub's notice ticks: raised when a notice is queued, never
// while the server is idle.
class TestServerStub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ticksOnlyForQueuedNotices();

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

QTEST_GUILESS_MAIN(TestServerStub)
#include "tst_serverstub.moc"
