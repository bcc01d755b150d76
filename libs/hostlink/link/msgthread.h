#pragma once

#include "hostlink_export.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// A ticker: a thread that only raises `doInfo` at a fixed interval so that
// its receiver does its periodic work in its own thread (connections from a
// ticker are queued). The interval is the longest wait between two ticks;
// wake() brings the next tick at once, so queued work does not wait for the
// period to run out.
// A ticker on demand ticks only when work is queued: wake() raises the tick
// itself, from the waking thread, so the receiver's thread gets it without a
// detour through the ticker's thread; the ticker's thread raises just the
// first and the last tick and otherwise sleeps. An idle receiver is then
// never woken.
class HOSTLINK_EXPORT MsgThread : public QThread
{
    Q_OBJECT
public:
    // Where the stop flag is tested: after each tick (the link client's
    // loop: the first tick comes at once and at least one tick happens), or
    // before each pass (the device server's loop: a ticker stopped before it
    // runs raises no ordinary tick).
    enum class StopCheck { AfterEachTick, BeforeEachTick };

    struct Options
    {
        StopCheck stopCheck = StopCheck::AfterEachTick;
        // Raise one last `doInfo(true)` when the loop ends.
        bool finalTick = true;
        // Tick only on wake() (see above); the interval is then not used.
        bool onDemand = false;
    };

    explicit MsgThread(int interval, QObject *parent = nullptr);
    MsgThread(int interval, const Options &options, QObject *parent = nullptr);
    ~MsgThread() override;

    void on_BegionRunEvent();

    bool stop() const { return m_stop.load(); }
    void setStop(bool stop);
    int interval() const { return m_interval.load(); }
    void setInterval(int microseconds);
    void IsHighSpeed(bool highSpeed) { m_highSpeed = highSpeed; }
    Options options() const { return m_options; }

    // Ends the current wait early; a wake while no wait runs makes the next
    // wait return at once. On demand: raises one tick now, unless the ticker
    // was asked to stop. Safe from any thread.
    void wake();

    // Number of `doInfo` ticks raised so far, the last one included.
    quint64 tickCount() const { return m_ticks.load(); }

    // Sets the stop flag, wakes the loop and waits up to `msecs` for the
    // thread to end. True when it ended.
    bool stopAndWait(int msecs);
    // How long the link's owners wait for a ticker to end.
    static constexpr int DefaultStopWaitMs = 1000;

signals:
    void doInfo(bool isLast);
    void begionRunEvent();

protected:
    void run() override;

private:
    void waitInterval();
    void tick(bool isLast);

    const Options m_options;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_interval;
    std::atomic<bool> m_highSpeed{false};
    QMutex m_wakeLock;
    QWaitCondition m_wakeCondition;
    bool m_wakePending = false;
    // Orders ticks raised by wake() against the last tick.
    QRecursiveMutex m_tickLock;
    bool m_lastTickDone = false;
    std::atomic<quint64> m_ticks{0};
};
