/*
 * Feeds raw request frames straight into a SimEngine, with no socket between, and compares the
 * replies, the stored memory and the frame counters. Before each test, init makes a fresh engine,
 * hooks its replies to m_replies and opens the stream that the test feeds. The tests look at
 * m_replies right after feed, with no event loop in between, so they count on the engine answering
 * inside that call. The last test leaves the engine aside and runs the simcontroller program as a
 * process.
 */
#include "orvantatestpaths.h"
#include "commpackage.h"
#include "simcontroller.h"
#include "testaddress.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The simulated controller itself: later tests rely on what it answers.
class TestSimController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void parsesSplitMergedAndGarbage();
    void broadcastWriteReachesEveryDevice();
    void refusedWriteChangesNothing();
    void arrangeWriteIsSilent();
    void cascadeEndsWithRefusal();
    void clearedMemoryKeepsTheCascade();
    void programRunsUntilStdinCloses();

private:
    // Builds a frame from sender 0xFE and splits the address into two 16-bit halves: 0x01000000
    // goes out as 0x0100 and 0x0000.
    QByteArray request(quint8 serial, OpCodeTypes op, quint8 dest, quint32 address, int length,
                       const QByteArray &data = QByteArray(), quint8 port = 0, quint16 card = 0);
    QList<QByteArray> m_replies;
    SimEngine *m_engine = nullptr;
    int m_stream = 0;
};

void TestSimController::init()
{
    m_engine = new SimEngine;
    m_replies.clear();
    // Engine and test share a thread, so the lambda runs directly during the emit and replies
    // stand in the order they were sent.
    connect(m_engine, &SimEngine::reply, this, [this](int, const QByteArray &bytes) { m_replies.append(bytes); });
    m_stream = m_engine->openStream();
}

void TestSimController::cleanup()
{
    delete m_engine;
    m_engine = nullptr;
}

QByteArray TestSimController::request(quint8 serial, OpCodeTypes op, quint8 dest, quint32 address, int length,
                                      const QByteArray &data, quint8 port, quint16 card)
{
    CommPackageRequestThirdGeneration r(serial, op, 0, 0, 0xFE, dest, port, card, quint16(address >> 16),
                                        quint16(address & 0xFFFF), 0, length, data, data.size(), 100, nullptr,
                                        nullptr);
    return r.Datagram();
}

void TestSimController::parsesSplitMergedAndGarbage()
{
    const QByteArray a = request(1, OpCodeTypes::read, 0, 0x10, 3);
    const QByteArray b = request(2, OpCodeTypes::read, 0, 0x10, 5);
    QByteArray bad = request(3, OpCodeTypes::read, 0, 0x10, 1);
    // One flipped bit is enough to make the frame bad: it gets no reply and raises badFrames, not
    // frameCount.
    bad[19] = char(bad.at(19) ^ 1);
    // Two stray bytes come ahead of the first seven bytes of a, so no whole frame has arrived yet.
    m_engine->feed(m_stream, QByteArray("\x01\x55") + a.left(7));
    QCOMPARE(m_replies.size(), 0);
    // One call brings the rest of a, the damaged frame and b; b must still be found after the
    // damage.
    m_engine->feed(m_stream, a.mid(7) + bad + b);
    QCOMPARE(m_replies.size(), 2);
    CommPackageReplyThirdGeneration first(m_replies.at(0), 0, m_replies.at(0).size());
    QCOMPARE(first.Resultm(), CommResults::ok);
    QCOMPARE(first.serialNum(), quint8(1));
    QCOMPARE(first.DataLength(), 3);
    CommPackageReplyThirdGeneration second(m_replies.at(1), 0, m_replies.at(1).size());
    QCOMPARE(second.serialNum(), quint8(2));
    QCOMPARE(second.DataLength(), 5);
    QCOMPARE(m_engine->badFrames(), 1);
    QCOMPARE(m_engine->frameCount(), 2);
}

void TestSimController::broadcastWriteReachesEveryDevice()
{
    // The second byte is there to show that the one-byte broadcast leaves its neighbour alone.
    m_engine->setMemory(0, 0, 2, 7, 0x100, QByteArray("\x01\x01", 2));
    m_engine->feed(m_stream, request(1, OpCodeTypes::write, 0xFF, 0x100, 0, QByteArray("\x09", 1), 0xFF, 0xFFFF));
    QCOMPARE(m_engine->memory(0, 0, 2, 7, 0x100, 2), QByteArray("\x09\x01", 2));
    // This device was never written by itself, yet it must show the broadcast value.
    QCOMPARE(m_engine->memory(0, 5, 1, 3, 0x100, 1), QByteArray("\x09", 1));
    // A later write to one device wins over the broadcast for that device.
    m_engine->feed(m_stream, request(2, OpCodeTypes::write, 5, 0x100, 0, QByteArray("\x04", 1), 1, 3));
    QCOMPARE(m_engine->memory(0, 5, 1, 3, 0x100, 1), QByteArray("\x04", 1));
    QCOMPARE(m_engine->memory(0, 0, 2, 7, 0x100, 1), QByteArray("\x09", 1));
}

void TestSimController::refusedWriteChangesNothing()
{
    // The 2 given here comes back as the ack code of the refused reply.
    m_engine->injectFault({SimFault::Refuse, 2});
    m_engine->feed(m_stream, request(1, OpCodeTypes::write, 0, 0x20, 0, QByteArray("\x07", 1)));
    QCOMPARE(m_engine->memory(0, 0, 0, 0, 0x20, 1), QByteArray(1, '\0'));
    CommPackageReplyThirdGeneration reply(m_replies.at(0), 0, m_replies.at(0).size());
    QCOMPARE(reply.ackCode(), quint8(2));
    QCOMPARE(reply.DataLength(), 0);
}

void TestSimController::arrangeWriteIsSilent()
{
    m_engine->feed(m_stream, request(1, OpCodeTypes::write, 0xFF, 0x01000000, 0, QByteArray(1, '\0')));
    QCOMPARE(m_replies.size(), 0);
    // The engine still records a frame it doesn't answer, so silence can be told from loss.
    QCOMPARE(m_engine->frames().first().answered, false);
}

void TestSimController::cascadeEndsWithRefusal()
{
    m_engine->setCascade(2, 0x6101, 4096);
    // With a cascade of 2, devices 0 and 1 exist and dest 2 is the first one past the end.
    for (quint8 dest = 0; dest < 3; ++dest)
        m_engine->feed(m_stream, request(dest, OpCodeTypes::read, dest, 0x06, 3));
    QCOMPARE(m_replies.size(), 3);
    CommPackageReplyThirdGeneration d0(m_replies.at(0), 0, m_replies.at(0).size());
    // 4096 is 0x1000 and is sent low byte first, as 00 10 after the A8. The explicit size is
    // needed because the literal holds a zero byte.
    QCOMPARE(d0.Data(), QByteArray("\xA8\x00\x10", 3));
    CommPackageReplyThirdGeneration d2(m_replies.at(2), 0, m_replies.at(2).size());
    QCOMPARE(d2.ackCode(), quint8(1));
    // Unlike a refused write, the refused read still carries the three bytes asked for.
    QCOMPARE(d2.DataLength(), 3);
}

// A cleared engine forgets what was written and still answers its probes.
void TestSimController::clearedMemoryKeepsTheCascade()
{
    m_engine->setCascade(2, 0x6101, 4096);
    m_engine->setMemory(1, 1, 0, 0, 0x02000000, QByteArray("\x10\x20", 2));
    m_engine->clearMemory();
    QCOMPARE(m_engine->memory(1, 1, 0, 0, 0x02000000, 2), QByteArray(2, '\0'));
    for (quint8 dest = 0; dest < 2; ++dest)
        m_engine->feed(m_stream, request(dest, OpCodeTypes::read, dest, 0x06, 3));
    QCOMPARE(m_replies.size(), 2);
    CommPackageReplyThirdGeneration d1(m_replies.at(1), 0, m_replies.at(1).size());
    QCOMPARE(d1.Data(), QByteArray("\xA8\x00\x10", 3));
    // The model 0x6101 is stored low byte first, hence 01 61.
    QCOMPARE(m_engine->memory(0, 1, 0, 0, SimEngine::ModelAddress, 2), QByteArray("\x01\x61", 2));
}

void TestSimController::programRunsUntilStdinCloses()
{
    QProcess program;
    program.start(QString(ORVANTA_BIN_DIR + QStringLiteral("/simcontroller")),
                  {QStringLiteral("--address"), uniqueLoopback(5).toString(), QStringLiteral("--pty"),
                   QStringLiteral("--cascade"), QStringLiteral("2")});
    QVERIFY(program.waitForStarted());
    QByteArray output;
    // The macro evaluates this expression repeatedly, so each pass appends only newly arrived
    // output and a line split between reads is still found.
    QTRY_VERIFY_WITH_TIMEOUT((output += program.readAllStandardOutput()).contains("ready\n"), 5000);
    QVERIFY(output.startsWith("tcp " + uniqueLoopback(5).toString().toLatin1() + ":5200\n"));
    QVERIFY(output.contains("pty /dev/pts/"));
    // Closing the program's standard input is the only stop signal it gets; it must then exit by
    // itself with code 0.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSimController)
#include "tst_simcontroller.moc"
