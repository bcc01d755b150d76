/*
 * Checks when MsgThread ticks: periodically, on a wake, and once more at a stop, with options that
 * change each of these. The ticks are emitted by the worker thread and queued to a log in the test
 * thread. They may therefore still be pending when the worker has ended, so tests process events
 * before judging the log.
 */
#include "msgthread.h"

#include <QtTest>

class TestMsgThread : public QObject
{
    Q_OBJECT
private slots:
    void lastTickOnce();
    void wakeComesBeforeThePeriod();
    void serverOrderStoppedBeforeRun();
    void withoutFinalTick();
    void onDemandTicksOnlyOnWake();
    void onDemandStoppedBeforeRun();
};

namespace {
// Records the ticks in the receiving (test) thread, as a ticker's users do.
class TickLog : public QObject
{
public:
    // Needs no lock: queued delivery runs onTick() in the thread the log lives in, not in the
    // ticker's.
    QList<bool> ticks;
    void onTick(bool last) { ticks.append(last); }
};
} // namespace

void TestMsgThread::lastTickOnce()
{
    // The period is in microseconds, so this is 0.2 ms and three ticks come quickly.
    MsgThread ticker(200);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    QSignalSpy begun(&ticker, &MsgThread::begionRunEvent);
    ticker.start();
    QTRY_VERIFY(log.ticks.size() >= 3);
    QVERIFY(ticker.stopAndWait(1000));
    QTRY_VERIFY(!log.ticks.isEmpty() && log.ticks.last());
    QCOMPARE(log.ticks.count(true), 1);
    // The begin signal belongs to the run, not to the single tick.
    QCOMPARE(begun.count(), 1);
}

void TestMsgThread::wakeComesBeforeThePeriod()
{
    // A 60 s period: only a wake can bring the second tick within the test.
    MsgThread ticker(60 * 1000 * 1000);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    ticker.start();
    // The first tick comes at the start, without waiting out a period.
    QTRY_COMPARE(log.ticks.size(), 1);
    QElapsedTimer timer;
    timer.start();
    ticker.wake();
    QTRY_COMPARE(log.ticks.size(), 2);
    QVERIFY(timer.elapsed() < 2000);
    // A stop wakes the wait too.
    QVERIFY(ticker.stopAndWait(2000));
    QTRY_COMPARE(log.ticks.size(), 3);
    QCOMPARE(log.ticks.last(), true);
}

void TestMsgThread::serverOrderStoppedBeforeRun()
{
    MsgThread::Options options;
    options.stopCheck = MsgThread::StopCheck::BeforeEachTick;
    MsgThread ticker(1000, options);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    // The stop is set before the thread exists and start() must not clear it. With the check
    // placed before each tick, the log holds the final tick and no ordinary one.
    ticker.setStop(true);
    ticker.start();
    QVERIFY(ticker.wait(2000));
    QTRY_COMPARE(log.ticks, QList<bool>{true});
}

void TestMsgThread::withoutFinalTick()
{
    MsgThread::Options options;
    options.finalTick = false;
    MsgThread ticker(100, options);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    ticker.start();
    QTRY_VERIFY(!log.ticks.isEmpty());
    QVERIFY(ticker.stopAndWait(1000));
    // The thread has ended, so nothing new can be posted; this delivers what is still queued,
    // including a final tick if one had been sent by mistake.
    QCoreApplication::processEvents();
    QCOMPARE(log.ticks.count(true), 0);
}

void TestMsgThread::onDemandTicksOnlyOnWake()
{
    MsgThread::Options options;
    options.onDemand = true;
    MsgThread ticker(100, options);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    ticker.start();
    QTRY_COMPARE(log.ticks.size(), 1); // the first tick
    // Many periods without work: no tick.
    QTest::qWait(20);
    QCOMPARE(log.ticks.size(), 1);
    QCOMPARE(ticker.tickCount(), quint64(1));
    ticker.wake();
    // Two wakes in a row must give two ticks and not merge into one: 1 + 2 = 3.
    ticker.wake();
    QTRY_COMPARE(log.ticks.size(), 3);
    QVERIFY(ticker.stopAndWait(1000));
    ticker.wake(); // after the stop: nothing
    QTRY_COMPARE(log.ticks.size(), 4);
    QCoreApplication::processEvents();
    QCOMPARE(log.ticks, (QList<bool>{false, false, false, true}));
    // The final tick counts too: one at the start, two from wakes and one from the stop make 4.
    QCOMPARE(ticker.tickCount(), quint64(4));
}

void TestMsgThread::onDemandStoppedBeforeRun()
{
    MsgThread::Options options;
    options.onDemand = true;
    options.stopCheck = MsgThread::StopCheck::BeforeEachTick;
    MsgThread ticker(1000, options);
    TickLog log;
    connect(&ticker, &MsgThread::doInfo, &log, &TickLog::onTick, Qt::QueuedConnection);
    // Even the tick that on-demand mode gives at the start is dropped when the stop comes first,
    // leaving just the final one.
    ticker.setStop(true);
    ticker.start();
    QVERIFY(ticker.wait(2000));
    QTRY_COMPARE(log.ticks, QList<bool>{true});
}

QTEST_GUILESS_MAIN(TestMsgThread)
#include "tst_msgthread.moc"
