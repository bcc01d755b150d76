/*
 * Runs a real MsgSocketClient against a fake server in the same thread and checks connecting,
 * framing, delivery order and the reporting of a lost connection. A frame is a four-byte
 * little-endian length followed by the payload; SendData takes the payload and receivedInfos hands
 * one back, both without the length. Because both ends share one event loop, data moves while a
 * test waits, so tests wait for the server to accept the client before they send from its side.
 */
#include "fakelinkserver.h"
#include "msgsocketclient.h"

#include <QtTest>

class TestMsgSocketClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noServer();
    void openSocketIsKept();
    void writesOneFrame();
    void framesHandedOverInOrder_data();
    void framesHandedOverInOrder();
    void nestedLoopInReceiverGetsLaterFrames_data();
    void nestedLoopInReceiverGetsLaterFrames();
    void serverGoesAway();
    void oversizeClosesConnection();
    void framesBeyondTheSendBufferArriveWholeInOrder();
    void writeAfterTheServerWentReportsLossOnce();

private:
    QTemporaryDir m_dir;
    FakeLinkServer *m_server = nullptr;
};

void TestMsgSocketClient::initTestCase()
{
    // The socket file lives in the temporary folder: keep it private to this run.
    QVERIFY(m_dir.isValid());
    // This has to precede the first listen() in init(), since the temporary folder is looked up
    // from the environment when the socket path is formed.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

// Runs before each test and each data row, so connection counts and recorded messages start from
// zero every time.
void TestMsgSocketClient::init()
{
    m_server = new FakeLinkServer;
    QVERIFY(m_server->listen());
}

void TestMsgSocketClient::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void TestMsgSocketClient::noServer()
{
    // init() has already started the server, so it must be closed to get the situation under test.
    m_server->close();
    MsgSocketClient client;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.connectServer());
    // Bounds the failed attempt: with nobody listening, connectServer() has to give up within 1.5
    // seconds and not hold its caller for a long time-out.
    QVERIFY(timer.elapsed() < 1500);
    QVERIFY(!client.SendData(QByteArray("\x07", 1)));
}

void TestMsgSocketClient::openSocketIsKept()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->connectionCount(), 1);
    // A second call on an open connection succeeds without opening another one.
    QVERIFY(client.connectServer());
    QVERIFY(client.SendData(LinkCodec::makePayload(4, QString())));
    // Waiting for a message to make the trip gives an unwanted second connection time to show up
    // before the count is checked.
    QTRY_COMPARE(m_server->messages().size(), 1);
    QCOMPARE(m_server->connectionCount(), 1);
}

void TestMsgSocketClient::writesOneFrame()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    // The spy must exist before the write, or a message that arrives early would go uncounted.
    QSignalSpy received(m_server, &FakeLinkServer::messageReceived);
    QVERIFY(client.SendData(LinkCodec::makePayload(3, QStringLiteral("COM3"))));
    QVERIFY(received.wait());
    QCOMPARE(received.at(0).at(1).toInt(), 3);
    QCOMPARE(received.at(0).at(2).toString(), QStringLiteral("COM3"));
}

void TestMsgSocketClient::framesHandedOverInOrder_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QList<QByteArray>>("payloads");
    const QByteArray a = LinkCodec::makeFrame(11, QStringLiteral("first"));
    const QByteArray b = LinkCodec::makeFrame(9, QStringLiteral("second"));
    // mid(4) strips the length field, leaving what the receiver should be given.
    QTest::newRow("two frames in one write") << QList<QByteArray>{a + b} << QList<QByteArray>{a.mid(4), b.mid(4)};
    // The cut after 6 bytes falls inside the payload: the client first gets the length and two
    // payload bytes, and must hold them until the rest comes.
    QTest::newRow("one frame in two writes") << QList<QByteArray>{a.left(6), a.mid(6)} << QList<QByteArray>{a.mid(4)};
    // A length of zero is a complete frame, reported as one empty payload and not skipped.
    QTest::newRow("length 0") << QList<QByteArray>{QByteArray(4, '\0')} << QList<QByteArray>{QByteArray()};
}

void TestMsgSocketClient::framesHandedOverInOrder()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QList<QByteArray>, payloads);
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QList<QByteArray> got;
    connect(&client, &MsgSocketClient::receivedInfos, this, [&got](const QByteArray &p) { got.append(p); });
    for (const QByteArray &bytes : writes) {
        m_server->sendRaw(bytes);
        // Gives the first piece a chance to reach the client on its own, so that the two writes
        // are not simply read as one.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(got.size(), payloads.size());
    QCOMPARE(got, payloads);
}

void TestMsgSocketClient::nestedLoopInReceiverGetsLaterFrames_data()
{
    QTest::addColumn<bool>("together");
    // Here both frames can already be in the client's buffer when the receiver starts to wait. No
    // further bytes will arrive to trigger a read, so the client must still pass on the second
    // frame from inside the nested loop.
    QTest::newRow("second frame in the same write") << true;
    QTest::newRow("second frame written while the receiver waits") << false;
}

// A receiver that waits in an event loop of its own for a later frame (a
// completion handler asking and waiting for the next answer) gets it there.
void TestMsgSocketClient::nestedLoopInReceiverGetsLaterFrames()
{
    QFETCH(bool, together);
    const QByteArray a = LinkCodec::makeFrame(11, QStringLiteral("first"));
    const QByteArray b = LinkCodec::makeFrame(9, QStringLiteral("second"));
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QList<QByteArray> got;
    QList<QByteArray> gotInside;
    connect(&client, &MsgSocketClient::receivedInfos, this, [&](const QByteArray &p) {
        got.append(p);
        // The second frame re-enters this handler from the nested loop. It is recorded and returns
        // at once, so that only the first frame waits.
        if (got.size() != 1)
            return;
        QEventLoop loop;
        // A fallback, so that a frame that is not delivered fails the comparison below and does
        // not hang the test.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        // Queued, so that quit runs in the nested loop after the second frame has been recorded.
        // In order: got has 1 entry, the loop starts, the inner call makes it 2, quit ends the
        // loop, and gotInside copies both.
        const QMetaObject::Connection quit =
            connect(&client, &MsgSocketClient::receivedInfos, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        if (!together)
            QTimer::singleShot(0, this, [&] { m_server->sendRaw(b); });
        loop.exec();
        disconnect(quit);
        gotInside = got;
    });
    m_server->sendRaw(together ? a + b : a);
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(gotInside, (QList<QByteArray>{a.mid(4), b.mid(4)}));
}

void TestMsgSocketClient::serverGoesAway()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QList<QByteArray> got;
    bool lostAfterFrames = false;
    connect(&client, &MsgSocketClient::receivedInfos, this, [&got](const QByteArray &p) { got.append(p); });
    // Notes how many frames had been delivered at the moment of the loss; checking after the wait
    // could not show which came first.
    connect(&client, &MsgSocketClient::serverLost, this, [&] { lostAfterFrames = got.size() == 2; });
    QSignalSpy lost(&client, &MsgSocketClient::serverLost);
    // Two answers that fully arrived before the close are not lost with the connection.
    m_server->sendNotice(11, QStringLiteral("a"));
    m_server->sendNotice(12, QStringLiteral("b"));
    m_server->dropClients();
    QVERIFY(lost.wait());
    QVERIFY(lostAfterFrames);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!client.isConnected());
    QVERIFY(!client.SendData(QByteArray("\x07", 1)));
}

void TestMsgSocketClient::oversizeClosesConnection()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QSignalSpy lost(&client, &MsgSocketClient::serverLost);
    QSignalSpy serverSide(m_server, &FakeLinkServer::clientDisconnected);
    QByteArray header(4, '\0');
    // One byte above the limit, the smallest length that has to be refused.
    qToLittleEndian(quint32(LinkCodec::MaxFrameLength + 1), header.data());
    // Besides keeping the log quiet, this makes the test fail if the warning is not printed.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("declared a frame above .* closing the connection")));
    // Only 4096 bytes follow the header, far fewer than declared, so the client must decide from
    // the length alone and not wait for the body.
    m_server->sendRaw(header + QByteArray(4096, 'x'));
    QVERIFY(lost.wait());
    QVERIFY(!client.isConnected());
    // The server must see the disconnect too, which shows that the socket was really closed and
    // not just marked as lost.
    QTRY_COMPARE(serverSide.count(), 1);
}

// A frame larger than the socket's send buffer leaves in pieces as the
// server reads; frames written meanwhile queue behind it, none cut or reordered.
void TestMsgSocketClient::framesBeyondTheSendBufferArriveWholeInOrder()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QString big;
    big.reserve(10 * 1024 * 1024);
    // Running numbers make the text differ along its length, so a missing, repeated or swapped
    // piece changes the result; one repeated character would hide it.
    for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
        big += QString::number(i) + QLatin1Char('/');
    const QList<QPair<int, QString>> sent{{10, big},
                                          {3, QStringLiteral("after")},
                                          {10, big},
                                          {12, big.left(300000)},
                                          {4, QString()}};
    for (const auto &frame : sent)
        QVERIFY(client.SendData(LinkCodec::makePayload(frame.first, frame.second)));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->messages().size(), sent.size(), 15000);
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(m_server->messages().at(i).id, sent.at(i).first);
        // A plain truth check with the frame's index as message, so a failure does not try to
        // print millions of characters.
        QVERIFY2(m_server->messages().at(i).text == sent.at(i).second, qPrintable(QString::number(i)));
    }
}

// A write into a connection the server has closed is taken, and the loss is
// reported once, after the write returned.
void TestMsgSocketClient::writeAfterTheServerWentReportsLossOnce()
{
    MsgSocketClient client;
    QVERIFY(client.connectServer());
    QTRY_COMPARE(m_server->clientCount(), 1);
    QSignalSpy lost(&client, &MsgSocketClient::serverLost);
    QSignalSpy serverSide(m_server, &FakeLinkServer::clientDisconnected);
    m_server->dropClients();
    // Make sure the server's end is closed before the writes start.
    QTRY_COMPARE(serverSide.count(), 1);
    bool inside = true;
    // The flag stays true during the three writes, so a loss signalled from within SendData()
    // would fail here.
    connect(&client, &MsgSocketClient::serverLost, this, [&inside] { QVERIFY(!inside); });
    for (int i = 0; i < 3; ++i)
        client.SendData(LinkCodec::makePayload(7, QStringLiteral("x")));
    inside = false;
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY(!client.isConnected());
    QVERIFY(!client.SendData(QByteArray("\x07", 1)));
    // One more round of events gives a second report the chance to appear before the count is
    // checked again.
    QCoreApplication::processEvents();
    QCOMPARE(lost.count(), 1);
}

// Supplies the QCoreApplication whose event loop drives both socket ends, without needing a
// display.
QTEST_GUILESS_MAIN(TestMsgSocketClient)
#include "tst_msgsocketclient.moc"
