/*
 * Runs work in an object's own thread by posting a queued call and waiting on a semaphore. Moving
 * an object home takes the same route, since Qt lets only the object's current thread push it
 * elsewhere.
 */
#include "linkthreads.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace LinkThreads {

void runInThreadOf(QObject *object, const std::function<void()> &work)
{
    QThread *thread = object ? object->thread() : nullptr;
    if (!thread || thread == QThread::currentThread() || !thread->isRunning()) {
        work();
        return;
    }
    // Shared with the lambda, so the semaphore outlives a release() still finishing after the
    // waiter returns.
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        object,
        [work, done] {
            work();
            done->release();
        },
        Qt::QueuedConnection);
    // Waits in 5 ms slices, delivering this thread's posted calls between them.
    while (!done->tryAcquire(1, 5))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void bringHome(QObject *object, QThread *home)
{
    if (!object || !home || object->thread() == home)
        return;
    runInThreadOf(object, [object, home] { object->moveToThread(home); });
}

} // namespace LinkThreads
