#include "commprocessor.h"
#include "fakedevice.h"
#include "simcontroller.h"
#include "testaddress.h"
#include "wanlancontroller.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// The network transport and a comm processor on it, against the simulated
// controller on its own loopback address.
class TestTcpLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readContract_data();
    void readContract();
    void arrivalsAppend();
    void writeSendsTheGivenRange();
    void writeWhenClosedFails();
    void openWithoutListenerThenWriteFails();

    void readsAndWritesRegisters();
    void serialNumbersCountPerPort();
    void writeWithoutReplySucceedsOnceWritten();
    void silentControllerTimesOut();
    void timeOutAfterAnsweredRequest_data();
    void timeOutAfterAnsweredRequest();
    void shortReplyIsLengthError();
    void refusedReplyKeepsAck();
    void lateReplyDoesNotSpoilNext();
    void splitAndGarbageReplies();
    void portLossCompletesOnceAndReconnects();
    void answerIsReadWhereItWasWritten();
    void heldUpWriterStillGetsTheAnswer();
    void mixedTrafficCompletesEachRequestOnce();
    void terminateCancelsOnceAndCloses();
    void blockingProbeOfCascade();

private:
    bool readRegister(quint8 dest, quint32 address, int length, int timeout = 2000);
    // Returns once the worker has finished what it was doing (connecting,
    // a pass that completed a request): the port is idle for the next write.
    static void settle(ThirdGenerationProcessor *processor);
    // A controller that answers from its own thread, for tests that block
    // this one, and a processor connected to it.
    static bool startThreaded(SimControllerThread *sim, ThirdGenerationProcessor *processor, int loopback,
                              int partSize);

    SimController *m_sim = nullptr;
    Completions *m_done = nullptr;
    ThirdGenerationProcessor *m_processor = nullptr;
};

void TestTcpLink::initTestCase()
{
    qRegisterMetaType<CommResults>();
}

void TestTcpLink::init()
{
    m_sim = new SimController;
    SimOptions options;
    options.address = uniqueLoopback(1);
    QVERIFY2(m_sim->start(options), qPrintable(m_sim->errorString()));
    m_sim->engine()->setCascade(3, 0x6101, 1024);
    m_done = new Completions;
    m_processor = new ThirdGenerationProcessor;
    QVERIFY(m_processor->InitializeWanLanController(m_sim->networkPortName()));
    QVERIFY(QTest::qWaitFor([this] { return m_processor->commProcessor()->hasPort(); }, 5000));
}

void TestTcpLink::cleanup()
{
    delete m_processor;
    m_processor = nullptr;
    delete m_done;
    m_done = nullptr;
    delete m_sim;
    m_sim = nullptr;
}

bool TestTcpLink::readRegister(quint8 dest, quint32 address, int length, int timeout)
{
    return m_processor->BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, dest, 0, 0, quint16(address >> 16),
                                     quint16(address & 0xFFFF), 0, length, QByteArray(), 0, timeout, nullptr,
                                     nullptr, m_done->handler());
}

void TestTcpLink::settle(ThirdGenerationProcessor *processor)
{
    QMetaObject::invokeMethod(processor->commProcessor(), [] {}, Qt::BlockingQueuedConnection);
}

bool TestTcpLink::startThreaded(SimControllerThread *sim, ThirdGenerationProcessor *processor, int loopback,
                                int partSize)
{
    SimOptions options;
    options.address = uniqueLoopback(loopback);
    if (!sim->start(options))
        return false;
    sim->engine()->setCascade(3, 0x6101, partSize);
    if (!processor->InitializeWanLanController(sim->controller()->networkPortName())
        || !QTest::qWaitFor([&] { return processor->commProcessor()->hasPort(); }, 5000))
        return false;
    settle(processor);
    return true;
}

void TestTcpLink::readContract_data()
{
    QTest::addColumn<int>("buffered");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("left");

    QTest::newRow("fewer-than-asked") << 40 << 100 << 40 << 0;
    QTest::newRow("more-than-asked") << 150 << 100 << 100 << 50;
    QTest::newRow("nothing-buffered") << 0 << 100 << 0 << 0;
}

void TestTcpLink::readContract()
{
    QFETCH(int, buffered);
    QFETCH(int, count);
    QFETCH(int, taken);
    QFETCH(int, left);
    WanLanController link(QStringLiteral("127.0.0.1"), 1);
    QByteArray bytes(buffered, '\0');
    for (int i = 0; i < buffered; ++i)
        bytes[i] = char(i);
    link.ReceiveMessage(QString(), 0, bytes);
    QByteArray out;
    QCOMPARE(link.Read(out, 0, count), taken);
    QCOMPARE(out, bytes.left(taken));
    QByteArray rest;
    QCOMPARE(link.Read(rest, 0, 1000), left);
    QCOMPARE(rest, bytes.mid(taken));
}

void TestTcpLink::arrivalsAppend()
{
    WanLanController link(QStringLiteral("127.0.0.1"), 1);
    QSignalSpy arrivals(&link, &DeviceBase::ReceiveDataEvent);
    link.ReceiveMessage(QString(), 0, QByteArray());
    QCOMPARE(arrivals.count(), 0);
    QCOMPARE(link.getReadBufferSize(), 0);
    link.ReceiveMessage(QString(), 0, QByteArray("abc"));
    link.ReceiveMessage(QString(), 0, QByteArray("de"));
    QCOMPARE(arrivals.count(), 2);
    QCOMPARE(link.getReadBufferSize(), 5);
    QByteArray out;
    QCOMPARE(link.Read(out, 0, 5), 5);
    QCOMPARE(out, QByteArray("abcde"));
    QCOMPARE(link.Read(out, 0, 5), 0);
}

void TestTcpLink::writeSendsTheGivenRange()
{
    QTcpServer server;
    QVERIFY(server.listen(uniqueLoopback(2), 0));
    WanLanController link(server.serverAddress().toString(), server.serverPort());
    link.Open();
    QVERIFY(link.IsOpen());
    QVERIFY(server.waitForNewConnection(2000));
    QTcpSocket *peer = server.nextPendingConnection();
    QVERIFY(link.Write(QByteArray("\x00\x01\x02\x03\x04\x05\x06", 7), 2, 3, 1000));
    QTRY_COMPARE(peer->bytesAvailable(), qint64(3));
    QCOMPARE(peer->readAll(), QByteArray("\x02\x03\x04", 3));

    // The peer goes away: the link is no longer open.
    peer->close();
    QTRY_VERIFY(!link.IsOpen());
}

void TestTcpLink::writeWhenClosedFails()
{
    WanLanController link(QStringLiteral("127.0.0.1"), 1);
    QVERIFY(!link.Write(QByteArray(20, 'x'), 0, 20, 100));
}

void TestTcpLink::openWithoutListenerThenWriteFails()
{
    // Port 1 on a loopback address of ours: nothing listens there.
    WanLanController link(uniqueLoopback(3).toString(), 1);
    link.Open();
    QVERIFY(link.IsOpen());
    QVERIFY(!link.Write(QByteArray(20, 'x'), 0, 20, 100));
}

void TestTcpLink::readsAndWritesRegisters()
{
    const QByteArray value("\x10\x20\x30\x40", 4);
    QVERIFY(m_processor->BeginRequest(OpCodeTypes::write, 0, 1, 0xFE, 0, 2, 5, 0x0200, 0x0010, 0, 0, value,
                                      value.size(), 2000, nullptr, nullptr, m_done->handler()));
    QVERIFY(m_processor->BeginRequest(OpCodeTypes::read, 0, 1, 0xFE, 0, 2, 5, 0x0200, 0x0010, 0, 6, QByteArray(),
                                      0, 2000, nullptr, nullptr, m_done->handler()));
    QTRY_COMPARE(m_done->count(), 2);
    const QList<Completions::Entry> entries = m_done->entries();
    QCOMPARE(entries.at(0).result, CommResults::ok);
    QCOMPARE(entries.at(0).data, QByteArray());
    QCOMPARE(entries.at(1).result, CommResults::ok);
    QCOMPARE(entries.at(1).data, value + QByteArray(2, '\0'));
    QCOMPARE(m_sim->engine()->memory(1, 0, 2, 5, 0x02000010, 4), value);

    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).op, quint8(1));
    QCOMPARE(frames.at(0).address, 0x02000010u);
    QCOMPARE(frames.at(0).length, 4);
    QCOMPARE(frames.at(0).card, quint16(5));
    QCOMPARE(frames.at(1).op, quint8(0));
    QCOMPARE(frames.at(1).length, 6);
    QCOMPARE(m_sim->engine()->badFrames(), 0);
}

void TestTcpLink::serialNumbersCountPerPort()
{
    for (int i = 0; i < 3; ++i)
        QVERIFY(readRegister(0, 0x100, 1));
    QTRY_COMPARE(m_done->count(), 3);
    const QList<SimFrame> frames = m_sim->engine()->frames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(quint8(frames.at(1).serial - frames.at(0).serial), quint8(1));
    QCOMPARE(quint8(frames.at(2).serial - frames.at(1).serial), quint8(1));
}

void TestTcpLink::writeWithoutReplySucceedsOnceWritten()
{
    // The address-arranging broadcast: the controller stays silent.
    QElapsedTimer t;
    t.start();
    QVERIFY(m_processor->BeginRequest(OpCodeTypes::write, 0, 0, 0xFE, 0xFF, 0, 0, 0x0100, 0x0000, 0, -1,
                                      QByteArray(1, '\0'), 1, 1500, nullptr, nullptr, m_done->handler()));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::ok);
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE(m_sim->engine()->frameCount(), 1);
    QVERIFY(!m_sim->engine()->frames().first().answered);
}

void TestTcpLink::silentControllerTimesOut()
{
    m_sim->engine()->injectFault({SimFault::Silent, 0});
    QElapsedTimer t;
    t.start();
    QVERIFY(readRegister(0, 2, 2, 300));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 3000);
    QVERIFY(t.elapsed() >= 300);
    QCOMPARE(m_done->entries().first().result, CommResults::timeout);
}

void TestTcpLink::timeOutAfterAnsweredRequest_data()
{
    QTest::addColumn<int>("answeredTimeout");
    QTest::addColumn<int>("silentTimeout");
    QTest::newRow("shorter after longer") << 5000 << 300;
    QTest::newRow("longer after shorter") << 100 << 800;
}

// The deadline of an answered request does not stand for the next one's.
void TestTcpLink::timeOutAfterAnsweredRequest()
{
    QFETCH(int, answeredTimeout);
    QFETCH(int, silentTimeout);
    QVERIFY(readRegister(0, 2, 2, answeredTimeout));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::ok);
    m_sim->engine()->injectFault({SimFault::Silent, 0});
    QElapsedTimer t;
    t.start();
    QVERIFY(readRegister(1, 2, 2, silentTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, silentTimeout + 1500);
    QVERIFY(t.elapsed() >= silentTimeout);
    QCOMPARE(m_done->entries().at(1).result, CommResults::timeout);
}

void TestTcpLink::shortReplyIsLengthError()
{
    m_sim->engine()->injectFault({SimFault::WrongLength, -1});
    QVERIFY(readRegister(0, 0x16, 8));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::lengthErr);
    QCOMPARE(m_done->entries().first().data, QByteArray::fromHex("000aff10203040"));
}

void TestTcpLink::refusedReplyKeepsAck()
{
    m_sim->engine()->injectFault({SimFault::Refuse, 3});
    QVERIFY(readRegister(0, 2, 2));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::ok);
    QCOMPARE(m_done->entries().first().ack, 3);
}

void TestTcpLink::lateReplyDoesNotSpoilNext()
{
    m_sim->engine()->injectFault({SimFault::Delay, 300});
    QVERIFY(readRegister(0, 2, 2, 100));
    QVERIFY(readRegister(1, 2, 2, 2000));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, 5000);
    QList<Completions::Entry> entries = m_done->entries();
    QCOMPARE(entries.at(0).result, CommResults::timeout);
    QCOMPARE(entries.at(1).result, CommResults::ok);
    QCOMPARE(entries.at(1).data, QByteArray("\x01\x61", 2));

    // The next one, waiting while the late reply lands, still gets its own.
    m_sim->engine()->injectFault({SimFault::Delay, 150});
    m_sim->engine()->injectFault({SimFault::Delay, 100});
    QVERIFY(readRegister(0, 0x16, 8, 50));
    QVERIFY(readRegister(2, 0x16, 8, 2000));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 4, 5000);
    entries = m_done->entries();
    QCOMPARE(entries.at(2).result, CommResults::timeout);
    QCOMPARE(entries.at(3).result, CommResults::ok);
    QCOMPARE(entries.at(3).data, QByteArray::fromHex("000aff102030405d"));
}

void TestTcpLink::splitAndGarbageReplies()
{
    m_sim->engine()->injectFault({SimFault::Split, 4});
    m_sim->engine()->injectFault({SimFault::Garbage, 5});
    m_sim->engine()->injectFault({SimFault::BadChecksum, 0});
    m_sim->engine()->injectFault({SimFault::Duplicate, 0});
    QVERIFY(readRegister(0, 6, 3));
    QVERIFY(readRegister(0, 6, 3));
    QVERIFY(readRegister(0, 6, 3, 200));
    QVERIFY(readRegister(0, 6, 3));
    QVERIFY(readRegister(0, 6, 3));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 5, 5000);
    const QList<Completions::Entry> entries = m_done->entries();
    const QByteArray part("\xA8\x00\x04", 3);
    QCOMPARE(entries.at(0).result, CommResults::ok);
    QCOMPARE(entries.at(0).data, part);
    QCOMPARE(entries.at(1).result, CommResults::ok);
    QCOMPARE(entries.at(2).result, CommResults::timeout);
    QCOMPARE(entries.at(3).result, CommResults::ok);
    // The duplicate of the fourth reply does not answer the fifth request.
    QCOMPARE(entries.at(4).result, CommResults::ok);
    QCOMPARE(entries.at(4).serial, int(m_sim->engine()->frames().at(4).serial));
}

void TestTcpLink::portLossCompletesOnceAndReconnects()
{
    // The read sent on the connection that closes ends with the port fault
    // as the connection goes, long before its own time-out.
    m_sim->engine()->injectFault({SimFault::DropConnection, 0});
    QVERIFY(readRegister(0, 2, 2, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 3000);
    QCOMPARE(m_done->entries().first().result, CommResults::portErr);
    QVERIFY(readRegister(0, 2, 2));
    QTRY_COMPARE(m_done->count(), 2);
    QCOMPARE(m_done->entries().at(1).result, CommResults::ok);
    QCOMPARE(m_sim->connectionCount(), 1);
    // The watch on the lost connection is gone; the new one is watched.
    settle(m_processor);
    QVERIFY(readRegister(0, 2, 2));
    QTRY_COMPARE(m_done->count(), 3);
    QCOMPARE(m_done->entries().at(2).result, CommResults::ok);
    QCOMPARE(m_done->entries().at(2).thread, QThread::currentThread());
}

void TestTcpLink::answerIsReadWhereItWasWritten()
{
    QThread *worker = m_processor->workerThread();
    // Idle port: this thread writes the frame and reads the answer too.
    settle(m_processor);
    QVERIFY(readRegister(0, 0x100, 1));
    QTRY_COMPARE(m_done->count(), 1);
    // The second is written here; the third waits for it, so the worker
    // takes the port over (the second's answer goes to whichever thread
    // reads first), sends the third and reads its answer.
    QVERIFY(readRegister(0, 0x100, 1));
    QVERIFY(readRegister(0, 0x100, 1));
    QTRY_COMPARE(m_done->count(), 3);
    // Idle again: back to this thread, although the worker read last.
    settle(m_processor);
    QVERIFY(readRegister(0, 0x100, 1));
    QTRY_COMPARE(m_done->count(), 4);

    const QList<Completions::Entry> entries = m_done->entries();
    const QList<QThread *> expected{QThread::currentThread(), nullptr, worker, QThread::currentThread()};
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i).result, CommResults::ok);
        if (expected.at(i))
            QVERIFY2(entries.at(i).thread == expected.at(i), qPrintable(QStringLiteral("request %1").arg(i + 1)));
    }
    QCOMPARE(m_sim->engine()->frameCount(), 4);
    QCOMPARE(m_sim->engine()->badFrames(), 0);
}

void TestTcpLink::heldUpWriterStillGetsTheAnswer()
{
    // This thread writes at once and then does not return to its event loop
    // until the completion (the controller answers from its own thread): the
    // answer waits unread until the time-out, when the worker takes it
    // rather than timing the request out.
    SimControllerThread sim;
    ThirdGenerationProcessor processor;
    QVERIFY(startThreaded(&sim, &processor, 5, 1024));

    QSemaphore done;
    RecvedReplyEventHandler *handler = m_done->handler();
    connect(
        handler, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, handler,
        [&done](void *, RecvedReplyEventArgs *) { done.release(); }, Qt::DirectConnection);
    QVERIFY(processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x100, 0, 1, QByteArray(), 0, 300,
                                   nullptr, nullptr, handler));
    QVERIFY(done.tryAcquire(1, 5000));
    QCOMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::ok);
    QCOMPARE(m_done->entries().first().thread, processor.workerThread());
    QCOMPARE(sim.engine()->frameCount(), 1);

    // A blocking request behind one whose answer this thread would read: the
    // worker reads that answer and sends the blocking one at once.
    QVERIFY(processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x100, 0, 1, QByteArray(), 0, 3000,
                                   nullptr, nullptr, m_done->handler()));
    QElapsedTimer t;
    t.start();
    RecvedReplyEventArgs args;
    QVERIFY(processor.Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 2, 0, 2, QByteArray(), 0, 3000, &args));
    QScopedPointer<CommPackageReplyBase> reply(args.getReply());
    QVERIFY(reply);
    QCOMPARE(reply->Resultm(), CommResults::ok);
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(m_done->count(), 2);
    QCOMPARE(m_done->entries().at(1).result, CommResults::ok);
}

void TestTcpLink::mixedTrafficCompletesEachRequestOnce()
{
    // Reading moves between this thread and the worker with every pattern:
    // idle writes, bursts queued behind one in flight, blocking requests,
    // and now and then a lost connection. Every request ends exactly once.
    SimControllerThread sim;
    ThirdGenerationProcessor processor;
    QVERIFY(startThreaded(&sim, &processor, 6, 1024));
    int issued = 0;
    int blockingOk = 0;
    int blockingIssued = 0;
    const auto read = [&](int tokenOffset) {
        return processor.BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x100, 0, 1, QByteArray(), 0, 500,
                                      reinterpret_cast<void *>(quintptr(tokenOffset + 1)), nullptr,
                                      m_done->handler());
    };
    const auto blocking = [&] {
        RecvedReplyEventArgs args;
        ++blockingIssued;
        if (processor.Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 2, 0, 2, QByteArray(), 0, 500, &args)) {
            QScopedPointer<CommPackageReplyBase> reply(args.getReply());
            blockingOk += reply && reply->Resultm() == CommResults::ok;
        }
    };
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 120; ++round) {
        if (round % 40 == 39)
            sim.engine()->injectFault({SimFault::DropConnection, 0});
        switch (round % 4) {
        case 0:
            QVERIFY(read(issued++));
            QTRY_COMPARE(m_done->count(), issued);
            break;
        case 1:
            for (int i = 0; i < 3; ++i)
                QVERIFY(read(issued++));
            break;
        case 2:
            blocking();
            break;
        default:
            QVERIFY(read(issued++));
            blocking();
            break;
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), issued, 10000);
    QSet<quintptr> tokens;
    int ok = 0;
    for (const Completions::Entry &e : m_done->entries()) {
        tokens.insert(quintptr(e.token));
        QVERIFY2(e.result == CommResults::ok || e.result == CommResults::portErr,
                 qPrintable(QString::number(int(e.result))));
        ok += e.result == CommResults::ok;
    }
    QCOMPARE(tokens.size(), issued); // each once
    // A loss comes when everything before it has ended: only the read whose
    // frame it swallowed fails (with the port fault), and the blocking
    // request behind it reconnects.
    QCOMPARE(issued - ok, 3);
    QCOMPARE(blockingOk, blockingIssued);
    QCOMPARE(sim.engine()->badFrames(), 0);
    // An answer left unread until its time-out still ends ok, but half a
    // second late each time: the run takes about two seconds without such
    // waits and half a minute when the blocking requests meet them.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void TestTcpLink::terminateCancelsOnceAndCloses()
{
    m_sim->engine()->setPersistentFault({SimFault::Silent, 0});
    QVERIFY(readRegister(0, 2, 2, 60000));
    QVERIFY(readRegister(1, 2, 2, 60000));
    QTRY_COMPARE(m_sim->engine()->frameCount(), 1);
    m_processor->Terminate();
    QTRY_COMPARE(m_done->count(), 2);
    for (const Completions::Entry &e : m_done->entries())
        QCOMPARE(e.result, CommResults::forcedCancel);
    QTRY_COMPARE(m_sim->connectionCount(), 0);
    QCOMPARE(m_sim->engine()->frameCount(), 1);
}

void TestTcpLink::blockingProbeOfCascade()
{
    // A blocking caller needs the controller on another thread.
    SimControllerThread sim;
    ThirdGenerationProcessor processor;
    QVERIFY(startThreaded(&sim, &processor, 4, 2048));

    int count = 0;
    for (quint8 dest = 0; dest < 10; ++dest) {
        RecvedReplyEventArgs args;
        QVERIFY(processor.Request(OpCodeTypes::read, 0, 0, 0xFE, dest, 0, 0, 0, 2, 0, 2, QByteArray(), 0, 3000,
                                  &args));
        QScopedPointer<CommPackageReplyBase> reply(args.getReply());
        auto *tg = qobject_cast<CommPackageReplyThirdGeneration *>(reply.data());
        QVERIFY(tg);
        QCOMPARE(tg->Resultm(), CommResults::ok);
        if (tg->ackCode() != 0)
            break;
        QCOMPARE(tg->Data(), QByteArray("\x01\x61", 2));
        ++count;
    }
    QCOMPARE(count, 3);
}

QTEST_GUILESS_MAIN(TestTcpLink)
#include "tst_tcplink.moc"
