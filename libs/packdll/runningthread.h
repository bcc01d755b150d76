#pragma once

#include "packdll_export.h"

class QThread;

// The QThread of the calling thread, as QThread::currentThread() gives it.
// That look-up goes through Qt's thread data on every call, and a read asks
// for it about ten times on its way through the server; this one keeps the
// answer in a variable of the calling thread.
PACKDLL_EXPORT QThread *runningThread();
