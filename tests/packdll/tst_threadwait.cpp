#include "threadwait.h"

#include <QTemporaryFile>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

// A thread's wait for one descriptor ends as soon as anything else the
// thread watches has bytes, and only then.
class TestThreadWait : public QObject
{
    Q_OBJECT

private slots:
    void endsOnWhatWantsTheThread_data();
    void endsOnWhatWantsTheThread();
    void aDescriptorLeftIsNoLongerHeard();
    void aPostFromAnotherThreadEndsTheWait();
};

namespace {
struct Pair
{
    Pair() { QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) == 0); }
    ~Pair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    void send() const { QCOMPARE(::write(ends[1], "x", 1), ssize_t(1)); }
    int ends[2] = {-1, -1};
};
} // namespace

void TestThreadWait::endsOnWhatWantsTheThread_data()
{
    QTest::addColumn<bool>("awaitedHasBytes");
    QTest::addColumn<bool>("otherHasBytes");
    QTest::addColumn<bool>("awaitedWatched");
    QTest::addColumn<bool>("fileWatched"); // a descriptor no epoll set takes
    QTest::addColumn<int>("outcome");
    const int ready = int(ThreadWait::Outcome::Ready);
    const int other = int(ThreadWait::Outcome::Other);
    const int timedOut = int(ThreadWait::Outcome::TimedOut);
    QTest::newRow("its own bytes") << true << false << true << false << ready;
    QTest::newRow("both have bytes") << true << true << true << false << ready;
    QTest::newRow("another's bytes") << false << true << true << false << other;
    QTest::newRow("nothing") << false << false << true << false << timedOut;
    QTest::newRow("awaited not watched, its bytes") << true << false << false << false << ready;
    QTest::newRow("awaited not watched, another's") << false << true << false << false << other;
    QTest::newRow("awaited not watched, nothing") << false << false << false << false << timedOut;
    // A regular file always reads as ready: the waits poll the list then.
    QTest::newRow("a file watched, its bytes") << true << false << true << true << ready;
    QTest::newRow("a file watched") << false << false << true << true << other;
}

void TestThreadWait::endsOnWhatWantsTheThread()
{
    QFETCH(bool, awaitedHasBytes);
    QFETCH(bool, otherHasBytes);
    QFETCH(bool, awaitedWatched);
    QFETCH(bool, fileWatched);
    QFETCH(int, outcome);
    Pair awaited;
    Pair other;
    QTemporaryFile file;
    QVERIFY(file.open());
    const int fileDescriptor = int(file.handle());
    if (awaitedWatched)
        ThreadWait::watch(awaited.ends[0]);
    ThreadWait::watch(other.ends[0]);
    if (fileWatched)
        ThreadWait::watch(fileDescriptor);
    if (awaitedHasBytes)
        awaited.send();
    if (otherHasBytes)
        other.send();
    const quint64 missed = ThreadWait::missedWaits();
    QElapsedTimer clock;
    clock.start();
    const bool timesOut = outcome == int(ThreadWait::Outcome::TimedOut);
    const ThreadWait::Outcome got = ThreadWait::wait(awaited.ends[0], timesOut ? 20 : 10000);
    const qint64 took = clock.elapsed();
    ThreadWait::unwatch(awaited.ends[0]);
    ThreadWait::unwatch(other.ends[0]);
    ThreadWait::unwatch(fileDescriptor);
    QCOMPARE(int(got), outcome);
    if (!timesOut)
        QVERIFY2(took < 5000, qPrintable(QString::number(took))); // ended on the bytes, not the time
    QCOMPARE(ThreadWait::missedWaits(), missed);

    // With the file gone the set serves the waits again.
    if (fileWatched) {
        other.send();
        ThreadWait::watch(other.ends[0]);
        QCOMPARE(int(ThreadWait::wait(awaited.ends[0], 10000)),
                 int(awaitedHasBytes ? ThreadWait::Outcome::Ready : ThreadWait::Outcome::Other));
        ThreadWait::unwatch(other.ends[0]);
    }
}

void TestThreadWait::aDescriptorLeftIsNoLongerHeard()
{
    Pair awaited;
    {
        Pair gone;
        ThreadWait::watch(gone.ends[0]);
        ThreadWait::watch(awaited.ends[0]);
        gone.send();
        QCOMPARE(ThreadWait::wait(awaited.ends[0], 10000), ThreadWait::Outcome::Other);
        ThreadWait::unwatch(gone.ends[0]);
    }
    // A descriptor of the same number, opened since, is nobody's to hear.
    Pair reused;
    reused.send();
    QCOMPARE(ThreadWait::wait(awaited.ends[0], 20), ThreadWait::Outcome::TimedOut);
    awaited.send();
    QCOMPARE(ThreadWait::wait(awaited.ends[0], 10000), ThreadWait::Outcome::Ready);
    ThreadWait::unwatch(awaited.ends[0]);
}

void TestThreadWait::aPostFromAnotherThreadEndsTheWait()
{
    Pair awaited;
    ThreadWait::watch(awaited.ends[0]);
    const std::shared_ptr<ThreadWait::Waker> waker = ThreadWait::waker();
    // Pending work: no wait at all.
    waker->posted();
    QCOMPARE(ThreadWait::wait(awaited.ends[0], 5000), ThreadWait::Outcome::Other);
    waker->handled();
    // A post while the thread waits wakes it.
    std::thread poster([waker] { waker->posted(); });
    QElapsedTimer clock;
    clock.start();
    ThreadWait::Outcome got = ThreadWait::wait(awaited.ends[0], 5000);
    // The post may have come before the wait began: the next one sees it.
    if (got == ThreadWait::Outcome::TimedOut)
        got = ThreadWait::wait(awaited.ends[0], 5000);
    poster.join();
    waker->handled();
    QCOMPARE(got, ThreadWait::Outcome::Other);
    QVERIFY(clock.elapsed() < 4000);
    // Handled: the thread waits again, and its own bytes end the wait.
    awaited.send();
    QCOMPARE(ThreadWait::wait(awaited.ends[0], 5000), ThreadWait::Outcome::Ready);
    ThreadWait::unwatch(awaited.ends[0]);
}

QTEST_GUILESS_MAIN(TestThreadWait)
#include "tst_threadwait.moc"
