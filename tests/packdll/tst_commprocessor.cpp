/*
 * Drives ThirdGenerationProcessor through requests whose answers come from a FakeDevice, and
 * checks the completions that come back. Before each test function and data row, init builds a new
 * script, completion recorder and processor. A test fills in the script, usually calls startFake
 * to bring up the worker and its transport, and then queues requests with read or BeginRequest.
 * The script is shared between the test and the transport and decides what a write returns and
 * which bytes arrive; results gather in m_done. Since completions may arrive later, most tests
 * poll for the expected count before looking at the entries.
 */
#include "commprocessor.h"
#include "fakedevice.h"
#include "runningthread.h"

#include <QElapsedTimer>
#include <QtTest>

#include <thread>

// The comm processor against a scripted transport: the receive path, the
// matching and every way a request completes.
class TestCommProcessor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void receivePath_data();
    void receivePath();
    void writesInOrder();
    void silentControllerTimesOut_data();
    void silentControllerTimesOut();
    void timeOutAfterAnotherRequest_data();
    void timeOutAfterAnotherRequest();
    void failedWriteCompletesAtOnce();
    void idlePortIsWrittenByCaller_data();
    void idlePortIsWrittenByCaller();
    void shortReplyIsLengthError();
    void writeWithoutReplyCompletesAtOnce();
    void staleReplyDoesNotSpoilNext();
    void refusedWithoutPort();
    void closedPortIsReopened();
    void terminateCancelsEveryRequestOnce();
    void destructionCancelsQueued();
    void wanLanTextNeedsColon();
    void reinitializeStartsAfresh();
    void blockingRequest();
    void runningThreadIsTheCallersOwn_data();
    void runningThreadIsTheCallersOwn();

private:
    bool startFake();
    bool read(quint8 serial, int length, int timeout = 2000, void *token = nullptr);

    // Shared, because the transport factory holds its own reference; the script therefore outlives
    // the reset in cleanup if the factory is still around.
    std::shared_ptr<FakeDevice::Script> m_script;
    Completions *m_done = nullptr;
    ThirdGenerationProcessor *m_processor = nullptr;
};

void TestCommProcessor::init()
{
    m_script = std::make_shared<FakeDevice::Script>();
    m_done = new Completions;
    m_processor = new ThirdGenerationProcessor;
    // The lambda captures this local copy by value, so it holds a reference to the script itself
    // and does not reach through the test object.
    std::shared_ptr<FakeDevice::Script> script = m_script;
    // The factory ignores the type, the address and the number it is given, so USB and COM
    // controllers alike end up on a fake driven by the same script.
    m_processor->setTransportFactory(
        [script](NotExclusiveCommProcessorBase::CommType, const QString &, int) { return new FakeDevice(script); });
}

void TestCommProcessor::cleanup()
{
    // The processor must go before the recorder: destroying it completes the requests still
    // queued, and those completions are written through the handler of m_done.
    delete m_processor;
    m_processor = nullptr;
    delete m_done;
    m_done = nullptr;
    m_script.reset();
}

// Success means that the transport object exists, not that the port is open: closedPortIsReopened
// passes here although its open fails. Script settings that matter from the first open or write
// are made before this call.
bool TestCommProcessor::startFake()
{
    if (!m_processor->InitializeUSBController(QStringLiteral("USB.Port.1.Hub.2")))
        return false;
    // The transport exists once the worker's run has made it.
    return QTest::qWaitFor([this] { return m_processor->commProcessor()->hasPort(); }, 5000);
}

// Queues a read that expects length bytes of data, with a time-out in milliseconds. False means
// that the request was refused, yet a refusal is recorded in m_done as well, so counts must
// include it.
bool TestCommProcessor::read(quint8 serial, int length, int timeout, void *token)
{
    return m_processor->BeginRequest(serial, OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0x10, 0, length,
                                     QByteArray(), 0, timeout, token, nullptr, m_done->handler());
}

void TestCommProcessor::receivePath_data()
{
    // The text picks a branch in the responder of receivePath; "whole" matches none of them and
    // falls through to the undivided frame.
    QTest::addColumn<QString>("shape");

    QTest::newRow("whole") << "whole";
    QTest::newRow("split-after-first-byte") << "split1";
    QTest::newRow("split-in-header") << "split10";
    QTest::newRow("split-in-checksum") << "splitLast";
    QTest::newRow("garbage-prefix") << "garbage";
    QTest::newRow("stale-frame-merged-before") << "merged";
    QTest::newRow("bad-checksum-then-good") << "badsum";
    QTest::newRow("oversized-head-then-good") << "oversize";
    QTest::newRow("lone-byte-then-frame") << "lone";
    QTest::newRow("empty-arrival-then-frame") << "empty";
}

void TestCommProcessor::receivePath()
{
    QFETCH(QString, shape);
    // Each element of the returned list is one arrival, so two elements test reassembly across
    // reads, while joined arrays test finding the frame inside one read.
    m_script->responder = [shape](const QByteArray &request) {
        const QByteArray frame = replyTo(request, QByteArray("\x0A\x0B\x0C", 3));
        if (shape == QLatin1String("split1"))
            return QList<QByteArray>{frame.left(1), frame.mid(1)};
        if (shape == QLatin1String("split10"))
            return QList<QByteArray>{frame.left(10), frame.mid(10)};
        // All but the last byte comes first, so the processor has to hold an almost complete frame
        // until the checksum is whole.
        if (shape == QLatin1String("splitLast"))
            return QList<QByteArray>{frame.left(frame.size() - 1), frame.right(1)};
        if (shape == QLatin1String("garbage"))
            return QList<QByteArray>{QByteArray("\x01\x02\x03") + frame};
        if (shape == QLatin1String("merged")) {
            QByteArray stale = request;
            // Byte 3 carries the serial. The request uses 0x30, so this frame answers 0x31 with
            // data EE EE EE; if matching ignored the serial, the test would see that data instead
            // of 0A 0B 0C.
            stale[3] = char(quint8(request.at(3)) + 1);
            stale = replyTo(stale, QByteArray("\xEE\xEE\xEE", 3));
            return QList<QByteArray>{stale + frame};
        }
        if (shape == QLatin1String("badsum")) {
            QByteArray bad = frame;
            // Flipping one bit guarantees a value different from the right checksum, whatever that
            // was. The good frame follows directly, so dropping everything received after a bad
            // sum would lose it.
            bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x40);
            return QList<QByteArray>{bad + frame};
        }
        if (shape == QLatin1String("oversize")) {
            QByteArray over = frame;
            // The head is altered after the frame was built, so it no longer fits the bytes that
            // follow. The parser must not wait for data that never comes, but has to move on to
            // the good frame behind it.
            over[16] = char(0x01);
            over[17] = char(0x08);
            return QList<QByteArray>{over + frame};
        }
        // The stray byte arrives alone and must not be taken for the beginning of the frame that
        // comes next.
        if (shape == QLatin1String("lone"))
            return QList<QByteArray>{QByteArray("\x07"), frame};
        // An arrival without bytes must neither complete the request nor stop the receiving.
        if (shape == QLatin1String("empty"))
            return QList<QByteArray>{QByteArray(), frame};
        return QList<QByteArray>{frame};
    };
    QVERIFY(startFake());
    QVERIFY(read(0x30, 3));
    QTRY_COMPARE(m_done->count(), 1);
    const Completions::Entry e = m_done->entries().first();
    QCOMPARE(e.serial, 0x30);
    QCOMPARE(e.result, CommResults::ok);
    QCOMPARE(e.data, QByteArray("\x0A\x0B\x0C", 3));
}

void TestCommProcessor::writesInOrder()
{
    Completions *done = m_done;
    m_script->responder = [done](const QByteArray &request) {
        // Writes and completions go into one common log, so their order relative to each other can
        // be checked.
        done->note(QStringLiteral("write %1").arg(quint8(request.at(3))));
        return QList<QByteArray>{replyTo(request, QByteArray("\x01", 1))};
    };
    QVERIFY(startFake());
    QVERIFY(read(1, 1));
    QVERIFY(read(2, 1));
    QTRY_COMPARE(m_done->count(), 2);
    // "done 1" before "write 2" is the point: although both requests were queued together, the
    // second must not reach the wire until the first has completed.
    QCOMPARE(m_done->order(),
             QStringList({QStringLiteral("write 1"), QStringLiteral("done 1"), QStringLiteral("write 2"),
                          QStringLiteral("done 2")}));
}

void TestCommProcessor::silentControllerTimesOut_data()
{
    QTest::addColumn<bool>("callerWrites");
    QTest::newRow("written by the worker") << false;
    // Nothing is posted to the worker then: its deadline clock must wake it.
    QTest::newRow("written by the caller") << true;
}

void TestCommProcessor::silentControllerTimesOut()
{
    QFETCH(bool, callerWrites);
    // A limit of 0 lets the caller's direct write be taken whole, and -1 refuses it, which leaves
    // the write to the worker.
    m_script->directLimit = callerWrites ? 0 : -1;
    QVERIFY(startFake());
    QElapsedTimer t;
    // The clock starts before the request is made, so the measured time can't be shorter than the
    // time-out unless the request really ended too early.
    t.start();
    QVERIFY(read(5, 4, 200));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 1, 3000);
    QVERIFY2(t.elapsed() >= 200, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(m_done->entries().first().result, CommResults::timeout);
    {
        // The worker uses the script too, so it is read and changed under the lock. The scope
        // releases the lock before the next request is made.
        QMutexLocker locker(&m_script->lock);
        QCOMPARE(m_script->writers.size(), 1);
        // Checks both rows at once: the writer must be this thread when callerWrites is true and
        // another one when it is false.
        QCOMPARE(m_script->writers.first() == QThread::currentThread(), callerWrites);
        // The port goes on: the next request is written and answered.
        m_script->responder = [](const QByteArray &request) {
            return QList<QByteArray>{replyTo(request, QByteArray(1, '\x42'))};
        };
    }
    QVERIFY(read(6, 1, 2000));
    QTRY_COMPARE(m_done->count(), 2);
    QCOMPARE(m_done->entries().at(1).result, CommResults::ok);
}

void TestCommProcessor::timeOutAfterAnotherRequest_data()
{
    QTest::addColumn<int>("firstTimeout");
    QTest::addColumn<int>("secondTimeout");
    // A deadline left over from the first request would end the second after about 20000 ms, far
    // beyond the upper bound of 200 + 2000 = 2200 ms.
    QTest::newRow("short after long") << 20000 << 200;
    // The opposite mistake: a leftover 200 ms deadline would end the second request well before
    // the 1500 ms that the lower bound demands.
    QTest::newRow("long after short") << 200 << 1500;
    QTest::newRow("the same") << 1000 << 1000;
}

// An answered request's reply time leaves the next one's alone: a silent
// request times out at its own time-out, never sooner and not much later.
void TestCommProcessor::timeOutAfterAnotherRequest()
{
    QFETCH(int, firstTimeout);
    QFETCH(int, secondTimeout);
    // The answer comes after the write has returned (an empty arrival
    // first), so that the first request's reply time is running.
    m_script->responder = [](const QByteArray &request) {
        // An empty list means that nothing arrives, so serial 2 stays silent. It differs from a
        // list holding an empty array, which is an arrival without bytes.
        if (quint8(request.at(3)) == 2)
            return QList<QByteArray>();
        return QList<QByteArray>{QByteArray(), replyTo(request, QByteArray(1, '\x42'))};
    };
    QVERIFY(startFake());
    // Queued together: the second goes out from the worker once the first
    // is answered.
    QElapsedTimer t;
    // Started before both requests, so the total includes the answer to the first. That keeps the
    // lower bound valid, and the 2000 ms of slack in the upper bound covers the answer and
    // scheduling.
    t.start();
    QVERIFY(read(1, 1, firstTimeout));
    QVERIFY(read(2, 1, secondTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, secondTimeout + 3000);
    QCOMPARE(m_done->entries().first().result, CommResults::ok);
    QCOMPARE(m_done->entries().at(1).result, CommResults::timeout);
    QVERIFY2(t.elapsed() >= secondTimeout, qPrintable(QString::number(t.elapsed())));
    QVERIFY2(t.elapsed() < secondTimeout + 2000, qPrintable(QString::number(t.elapsed())));
}

void TestCommProcessor::failedWriteCompletesAtOnce()
{
    m_script->writeResult = false;
    QVERIFY(startFake());
    QElapsedTimer t;
    t.start();
    QVERIFY(read(5, 4, 3000));
    QTRY_COMPARE(m_done->count(), 1);
    // A failed write and an expired clock give the same result code, so the elapsed time tells
    // them apart: under 2000 ms, the 3000 ms time-out can't have been the cause.
    QVERIFY(t.elapsed() < 2000);
    QCOMPARE(m_done->entries().first().result, CommResults::timeout);
}

void TestCommProcessor::idlePortIsWrittenByCaller_data()
{
    QTest::addColumn<int>("directLimit");
    QTest::addColumn<QStringList>("writers");

    // The second request is queued while the first is in flight: the worker writes it.
    QTest::newRow("taken whole") << 0 << QStringList{"caller", "worker"};
    QTest::newRow("refused") << -1 << QStringList{"worker", "worker"};
    // The caller gets 5 bytes of the first frame out, the worker writes the rest, and then the
    // worker writes the second frame: three writes for two requests.
    QTest::newRow("taken in part") << 5 << QStringList{"caller", "worker", "worker"};
}

void TestCommProcessor::idlePortIsWrittenByCaller()
{
    QFETCH(int, directLimit);
    QFETCH(QStringList, writers);
    m_script->directLimit = directLimit;
    m_script->responder = [](const QByteArray &request) {
        // The reply data repeats the request's serial, so an answer handed to the wrong request
        // would show in the data as well.
        return QList<QByteArray>{replyTo(request, QByteArray(1, char(request.at(3))))};
    };
    QVERIFY(startFake());

    // Both requests are made while the worker is held, so that the first
    // cannot be answered before the second is queued.
    QSemaphore held;
    // held tells the test that the worker has stopped, and release lets it go on. Both live on
    // this stack and are used by reference, so the worker must be let go before they disappear.
    QSemaphore release;
    QMetaObject::invokeMethod(
        m_processor->commProcessor(),
        [&] {
            held.release();
            release.acquire();
        },
        Qt::QueuedConnection);
    // Waits until the worker is really inside the blocking call; merely having posted it would
    // leave time for the first request to be answered.
    QVERIFY(held.tryAcquire(1, 5000));
    QVERIFY(read(1, 1, 2000));
    QVERIFY(read(2, 1, 2000));
    release.release();

    QTRY_COMPARE(m_done->count(), 2);
    const QList<Completions::Entry> done = m_done->entries();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(done.at(i).serial, i + 1);
        QCOMPARE(done.at(i).result, CommResults::ok);
        QCOMPARE(done.at(i).data, QByteArray(1, char(i + 1)));
    }
    QStringList actual;
    // Held to the end of the function, because the writers and the written pieces are both read
    // below.
    QMutexLocker locker(&m_script->lock);
    for (QThread *thread : qAsConst(m_script->writers))
        actual << (thread == QThread::currentThread() ? "caller" : "worker");
    QCOMPARE(actual, writers);
    // Pieces joined, the wire carries the two frames in order.
    const QByteArray wire = m_script->written.join();
    // The two requests differ only in their serial, so their frames have the same length and the
    // second begins at exactly half of the wire. Its serial is therefore at size / 2 + 3.
    QCOMPARE(wire.size() % 2, 0);
    QCOMPARE(quint8(wire.at(3)), quint8(1));
    QCOMPARE(quint8(wire.at(wire.size() / 2 + 3)), quint8(2));
}

void TestCommProcessor::shortReplyIsLengthError()
{
    m_script->responder = [](const QByteArray &request) {
        return QList<QByteArray>{replyTo(request, QByteArray("\x01\x02\x03\x04", 4))};
    };
    QVERIFY(startFake());
    // Eight bytes are expected and four come back. The request completes with lengthErr, and the
    // short data is still passed on to the caller.
    QVERIFY(read(9, 8));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::lengthErr);
    QCOMPARE(m_done->entries().first().data, QByteArray("\x01\x02\x03\x04", 4));
}

void TestCommProcessor::writeWithoutReplyCompletesAtOnce()
{
    QVERIFY(startFake());
    // The length of -1 asks for no reply. The script has no responder, so nothing could answer
    // this write, and its ok has to come from the writing alone.
    QVERIFY(m_processor->BeginRequest(7, OpCodeTypes::write, 0, 0, 0xFE, 0xFF, 0, 0, 0x0100, 0, 0, -1,
                                      QByteArray(1, '\0'), 1, 1500, nullptr, nullptr, m_done->handler()));
    QVERIFY(read(8, 1, 200));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, 3000);
    QCOMPARE(m_done->entries().at(0).serial, 7);
    QCOMPARE(m_done->entries().at(0).result, CommResults::ok);
    // The next one went out at once, right behind it.
    QCOMPARE(m_script->writtenFrames().size(), 2);
}

void TestCommProcessor::staleReplyDoesNotSpoilNext()
{
    // The first request's reply comes late, in front of the second's.
    auto late = std::make_shared<QByteArray>();
    m_script->responder = [late](const QByteArray &request) {
        if (late->isEmpty()) {
            *late = replyTo(request, QByteArray("\x11", 1));
            return QList<QByteArray>();
        }
        return QList<QByteArray>{*late, replyTo(request, QByteArray("\x22", 1))};
    };
    QVERIFY(startFake());
    // This overload takes no serial, so the processor assigns one. The two must differ, or the
    // late reply would match the second request; the last check of this test confirms it.
    QVERIFY(m_processor->BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 1, QByteArray(), 0, 100,
                                      nullptr, nullptr, m_done->handler()));
    QVERIFY(m_processor->BeginRequest(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 0, 0, 1, QByteArray(), 0, 2000,
                                      nullptr, nullptr, m_done->handler()));
    QTRY_COMPARE_WITH_TIMEOUT(m_done->count(), 2, 5000);
    const QList<Completions::Entry> entries = m_done->entries();
    QCOMPARE(entries.at(0).result, CommResults::timeout);
    QCOMPARE(entries.at(1).result, CommResults::ok);
    QCOMPARE(entries.at(1).data, QByteArray("\x22", 1));
    QVERIFY(entries.at(0).serial != entries.at(1).serial);
}

void TestCommProcessor::refusedWithoutPort()
{
    // An arbitrary value that is compared but never dereferenced; it shows that the caller's token
    // comes back unchanged even with a refusal.
    void *token = reinterpret_cast<void *>(0x1234);
    QVERIFY(!read(1, 1, 100, token));
    // Compared without waiting: a refusal must be reported before BeginRequest returns.
    QCOMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::portErr);
    QCOMPARE(m_done->entries().first().token, token);
}

void TestCommProcessor::closedPortIsReopened()
{
    m_script->openResult = false;
    QVERIFY(startFake());
    QVERIFY(read(1, 1, 100));
    // Still closed after the retry: the write fails, the request times out at once.
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::timeout);
    {
        QMutexLocker locker(&m_script->lock);
        m_script->openResult = true;
        m_script->responder = [](const QByteArray &request) {
            return QList<QByteArray>{replyTo(request, QByteArray("\x05", 1))};
        };
    }
    QVERIFY(read(2, 1));
    QTRY_COMPARE(m_done->count(), 2);
    QCOMPARE(m_done->entries().at(1).result, CommResults::ok);
    QMutexLocker locker(&m_script->lock);
    // One open at the start, one retry for the first request, and one for the second, which
    // succeeds: 1 + 1 + 1 = 3.
    QCOMPARE(m_script->opens, 3);
}

void TestCommProcessor::terminateCancelsEveryRequestOnce()
{
    QVERIFY(startFake());
    // The minute-long time-outs rule out expiry during the test, so a completion can come only
    // from the cancelling.
    QVERIFY(read(1, 1, 60000));
    QVERIFY(read(2, 1, 60000));
    QVERIFY(read(3, 1, 60000));
    // Once one frame is out, the first request is in flight and the other two are still queued, so
    // Terminate has to deal with both states.
    QTRY_COMPARE(m_script->writtenFrames().size(), 1);
    m_processor->Terminate();
    QTRY_COMPARE(m_done->count(), 3);
    for (const Completions::Entry &e : m_done->entries())
        QCOMPARE(e.result, CommResults::forcedCancel);
    // Stopping: further requests are refused at once.
    QVERIFY(!read(4, 1));
    QTRY_COMPARE(m_done->count(), 4);
    QTRY_VERIFY(!m_processor->commProcessor()->hasPort());
    // Leaves time for a second completion of an already cancelled request to show up before the
    // count is checked again.
    QTest::qWait(20);
    QCOMPARE(m_done->count(), 4);
    // Still one frame: the queued requests were cancelled without being written.
    QCOMPARE(m_script->writtenFrames().size(), 1);
}

void TestCommProcessor::destructionCancelsQueued()
{
    QVERIFY(startFake());
    QVERIFY(read(1, 1, 60000));
    QVERIFY(read(2, 1, 60000));
    delete m_processor;
    // Cleared so that cleanup does not delete the processor a second time.
    m_processor = nullptr;
    // No polling here: the cancellations must have been delivered by the time the destructor
    // returns.
    QCOMPARE(m_done->count(), 2);
    for (const Completions::Entry &e : m_done->entries())
        QCOMPARE(e.result, CommResults::forcedCancel);
}

void TestCommProcessor::wanLanTextNeedsColon()
{
    // Without a colon the text is turned down at once, the processor stays uninitialized, and
    // requests are refused as if there were no port.
    QVERIFY(!m_processor->InitializeWanLanController(QStringLiteral("127.0.0.2")));
    QVERIFY(!m_processor->isInitialized());
    QVERIFY(!read(1, 1));
    QCOMPARE(m_done->entries().first().result, CommResults::portErr);
}

void TestCommProcessor::reinitializeStartsAfresh()
{
    QVERIFY(startFake());
    QVERIFY(read(1, 1, 60000));
    QTRY_COMPARE(m_script->writtenFrames().size(), 1);
    // Set only after the first frame has been written, so request 1 stays unanswered and is still
    // pending when the controller is initialized again.
    m_script->responder = [](const QByteArray &request) {
        return QList<QByteArray>{replyTo(request, QByteArray("\x33", 1))};
    };
    QVERIFY(m_processor->InitializeCOMController(QStringLiteral("/dev/ttyUSB9")));
    QTRY_COMPARE(m_done->count(), 1);
    QCOMPARE(m_done->entries().first().result, CommResults::forcedCancel);
    // The new run has opened its own transport.
    QVERIFY(QTest::qWaitFor(
        [this] {
            QMutexLocker locker(&m_script->lock);
            return m_script->opens == 2;
        },
        5000));
    QCOMPARE(m_processor->commProcessor()->commType(), KivoEnumDefine::COMPort);
    QVERIFY(read(2, 1));
    QTRY_COMPARE(m_done->count(), 2);
    QCOMPARE(m_done->entries().at(1).result, CommResults::ok);
    QMutexLocker locker(&m_script->lock);
    // Two opens and one close: the old transport was closed once, and the later request used the
    // new port without opening it again.
    QCOMPARE(m_script->opens, 2);
    QCOMPARE(m_script->closes, 1);
}

void TestCommProcessor::blockingRequest()
{
    m_script->responder = [](const QByteArray &request) {
        return QList<QByteArray>{replyTo(request, QByteArray("\x61\x01", 2))};
    };
    QVERIFY(startFake());
    RecvedReplyEventArgs args;
    QVERIFY(m_processor->Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 2, 0, 2, QByteArray(), 0, 3000, &args));
    // The caller owns the reply taken out of the arguments, so the scoped pointer deletes it.
    QScopedPointer<CommPackageReplyBase> reply(args.getReply());
    QVERIFY(reply);
    QCOMPARE(reply->Resultm(), CommResults::ok);
    QCOMPARE(reply->Data(), QByteArray("\x61\x01", 2));
    // The reply must belong to the calling thread, not to the worker, because it is used and
    // deleted here.
    QCOMPARE(reply->thread(), QThread::currentThread());

    // A silent controller: the blocking call still returns, with the time-out.
    m_script->responder = nullptr;
    RecvedReplyEventArgs silent;
    // Request returns true even when the controller stays silent; the failure is found in the
    // reply's result, not in the return value.
    QVERIFY(m_processor->Request(OpCodeTypes::read, 0, 0, 0xFE, 0, 0, 0, 0, 2, 0, 2, QByteArray(), 0, 100, &silent));
    QScopedPointer<CommPackageReplyBase> timedOut(silent.getReply());
    QCOMPARE(timedOut->Resultm(), CommResults::timeout);
}

namespace {
enum class Where { Main, Worker, WorkerStartedAgain, PlainThread };

// What a thread sees: the kept answer twice (the second from the kept
// variable) and Qt's own.
struct Seen
{
    QThread *first = nullptr;
    QThread *second = nullptr;
    QThread *qt = nullptr;
};

Seen look()
{
    Seen seen;
    // runningThread is asked before Qt is, so in a thread that Qt did not start it must find the
    // answer without an earlier QThread::currentThread call here.
    seen.first = runningThread();
    seen.second = runningThread();
    seen.qt = QThread::currentThread();
    return seen;
}

class LookingThread : public QThread
{
public:
    // Written in run and read after wait has returned, so it needs no lock.
    Seen seen;

protected:
    void run() override { seen = look(); }
};
} // namespace

// Lets the enum be used as a test data column. It has to stand at global scope and before the
// first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Where)

void TestCommProcessor::runningThreadIsTheCallersOwn_data()
{
    QTest::addColumn<Where>("where");
    QTest::newRow("main thread") << Where::Main;
    QTest::newRow("a worker") << Where::Worker;
    QTest::newRow("the same worker started again") << Where::WorkerStartedAgain;
    QTest::newRow("a thread Qt did not start") << Where::PlainThread;
}

// The kept answer belongs to the thread that asks: the main thread asks
// first, so that an answer kept for the whole process would show.
void TestCommProcessor::runningThreadIsTheCallersOwn()
{
    QFETCH(Where, where);
    const Seen main = look();
    QCOMPARE(main.first, QCoreApplication::instance()->thread());
    QCOMPARE(main.second, main.first);
    Seen seen = main;
    LookingThread worker;
    switch (where) {
    case Where::Main:
        break;
    case Where::Worker:
    case Where::WorkerStartedAgain:
        worker.start();
        QVERIFY(worker.wait(5000));
        if (where == Where::WorkerStartedAgain) {
            // Emptied so that values left from the first run can't pass for the second. The
            // restarted thread must again report the same QThread object.
            worker.seen = Seen();
            worker.start();
            QVERIFY(worker.wait(5000));
        }
        seen = worker.seen;
        QCOMPARE(seen.first, &worker);
        break;
    case Where::PlainThread: {
        std::thread plain([&seen] { seen = look(); });
        // Joining first makes it certain that seen is complete. Its pointers are merely compared
        // afterwards, since the thread they describe has ended.
        plain.join();
        QVERIFY(seen.first != main.first);
        break;
    }
    }
    QVERIFY(seen.first);
    QCOMPARE(seen.first, seen.qt);
    QCOMPARE(seen.second, seen.qt);
    // Asked once more after the other threads have had their turn: their answers must not have
    // replaced the one kept for the main thread.
    QCOMPARE(runningThread(), main.first);
}

// Creates a QCoreApplication without a GUI, which the polling waits and the main thread check rely
// on. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCommProcessor)
#include "tst_commprocessor.moc"
