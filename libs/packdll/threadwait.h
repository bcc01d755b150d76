#pragma once

#include "packdll_export.h"

#include <QtGlobal>

#include <memory>

// A wait a thread makes outside its event loop for one descriptor (a client's
// next message, a card's answer) that ends as soon as anything else the
// thread serves has bytes or is woken: a message another client has already
// sent never waits behind it.
namespace ThreadWait {

enum class Outcome { Ready, Other, TimedOut };

// Descriptors read on the calling thread whose bytes end its waits. Called
// on that thread only.
PACKDLL_EXPORT void watch(int descriptor);
PACKDLL_EXPORT void unwatch(int descriptor);

// Waits up to `msecs` for `descriptor` on the calling thread. Ready: the
// descriptor has bytes (or was closed); Other: something else wants the
// thread first.
PACKDLL_EXPORT Outcome wait(int descriptor, int msecs);

// Ends the wait of the thread it was taken on, from any thread: what posts
// work to that thread wakes it with this.
class PACKDLL_EXPORT Waker
{
public:
    Waker();
    ~Waker();
    Waker(const Waker &) = delete;
    Waker &operator=(const Waker &) = delete;
    void wake();
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};
// The calling thread's waker, made at the first call.
PACKDLL_EXPORT std::shared_ptr<Waker> waker();

// Waits of the calling thread that ran out while another watched descriptor
// had bytes: what a wait must never do.
PACKDLL_EXPORT quint64 missedWaits();

} // namespace ThreadWait
