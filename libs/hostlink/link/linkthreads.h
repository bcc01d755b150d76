#pragma once

#include "hostlink_export.h"

#include <functional>

class QObject;
class QThread;

namespace LinkThreads {

// Runs `work` in the thread `object` lives in and returns once it has run;
// at once when that is this thread or a thread that no longer runs. While it
// waits, the calls that thread hands to this one, blocking, are delivered:
// it may be handing over a completion at this very moment, and the two
// threads would wait for each other forever.
HOSTLINK_EXPORT void runInThreadOf(QObject *object, const std::function<void()> &work);

// Moves `object` from the link thread it lives in back to `home`, so that
// the link thread can end without taking the object's event handling with it.
HOSTLINK_EXPORT void bringHome(QObject *object, QThread *home);

} // namespace LinkThreads
