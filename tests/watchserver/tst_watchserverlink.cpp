#include "monitorstorecontroller.h"
#include "socketpackagedata.h"
#include "tcpconnectionserver.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestWatchServerLink)
#include "tst_watchserverlink.moc"
