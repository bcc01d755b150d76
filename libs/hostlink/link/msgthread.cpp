#include "msgthread.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QMutexLocker>

#include <chrono>

MsgThread::MsgThread(int interval, QObject *parent)
    : MsgThread(interval, Options(), parent)
{
}

MsgThread::MsgThread(int interval, const Options &options, QObject *parent)
    : QThread(parent)
    , m_options(options)
    , m_interval(interval)
{
}

MsgThread::~MsgThread()
{
    // An owner that forgot to stop the ticker must not leave a running thread
    // behind a deleted object.
    if (isRunning()) {
        stopAndWait(-1);
    }
}

void MsgThread::on_BegionRunEvent()
{
    emit begionRunEvent();
}

void MsgThread::setStop(bool stop)
{
    m_stop.store(stop);
    if (stop) {
        QMutexLocker locker(&m_wakeLock);
        m_wakePending = true;
        m_wakeCondition.wakeOne();
    }
}

void MsgThread::setInterval(int microseconds)
{
    m_interval.store(microseconds);
}

void MsgThread::wake()
{
    if (m_options.onDemand) {
        if (!m_stop.load())
            tick(false);
        return;
    }
    QMutexLocker locker(&m_wakeLock);
    m_wakePending = true;
    m_wakeCondition.wakeOne();
}

bool MsgThread::stopAndWait(int msecs)
{
    setStop(true);
    if (!isRunning())
        return true;
    return msecs < 0 ? wait() : wait(QDeadlineTimer(msecs));
}

void MsgThread::waitInterval()
{
    QMutexLocker locker(&m_wakeLock);
    if (!m_wakePending && !m_stop.load()) {
        const auto period = std::chrono::microseconds(qMax(0, m_interval.load()));
        m_wakeCondition.wait(&m_wakeLock, QDeadlineTimer(period, Qt::PreciseTimer));
    }
    m_wakePending = false;
}

void MsgThread::tick(bool isLast)
{
    QMutexLocker locker(&m_tickLock);
    if (m_lastTickDone)
        return; // nothing follows the last tick
    if (isLast)
        m_lastTickDone = true;
    m_ticks.fetch_add(1);
    emit doInfo(isLast);
}

void MsgThread::run()
{
    emit begionRunEvent();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (m_options.onDemand) {
        if (m_options.stopCheck == StopCheck::AfterEachTick || !m_stop.load())
            tick(false);
        // Nothing to do until the stop: the ticks come from wake().
        QMutexLocker locker(&m_wakeLock);
        while (!m_stop.load())
            m_wakeCondition.wait(&m_wakeLock);
        m_wakePending = false;
    } else if (m_options.stopCheck == StopCheck::AfterEachTick) {
        do {
            tick(false);
            waitInterval();
            if (dispatcher)
                dispatcher->processEvents(QEventLoop::AllEvents);
        } while (!m_stop.load());
    } else {
        while (!m_stop.load()) {
            if (dispatcher)
                dispatcher->processEvents(QEventLoop::AllEvents);
            tick(false);
            waitInterval();
        }
    }
    if (m_options.finalTick) {
        tick(true);
    } else {
        QMutexLocker locker(&m_tickLock);
        m_lastTickDone = true;
    }
}
