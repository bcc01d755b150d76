#include "runningthread.h"

#include <QThread>

namespace {
// Initial-exec: the library is loaded with the program, so the variable sits
// in the thread's static block and is read without a call.
__attribute__((tls_model("initial-exec"))) thread_local QThread *t_running = nullptr;
} // namespace

QThread *runningThread()
{
    QThread *thread = t_running;
    if (Q_UNLIKELY(!thread)) {
        // A thread's QThread (its adopted one too) lives as long as the
        // thread runs, and the variable ends with the thread.
        thread = QThread::currentThread();
        t_running = thread;
    }
    return thread;
}
