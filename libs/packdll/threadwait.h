#pragma once

#include "packdll_export.h"

#include <QtGlobal>

#include <atomic>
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

// Work posted to the thread it was taken on from other threads: while any
// is pending that thread does not wait, and a post wakes its wait.
class PACKDLL_EXPORT Waker
{
public:
    Waker();
    ~Waker();
    Waker(const Waker &) = delete;
    Waker &operator=(const Waker &) = delete;
    // Any thread, once the work is posted.
    void posted();
    // The waker's thread, as the posted work runs.
    void handled() { m_handled.fetch_add(1); }

private:
    friend Outcome wait(int descriptor, int msecs);
    bool pending() const { return m_posted.load() != m_handled.load(); }

    int m_descriptor = -1;
    std::atomic<quint64> m_posted{0};
    std::atomic<quint64> m_handled{0};
    std::atomic<bool> m_waiting{false};
};
// The calling thread's waker, made at the first call.
PACKDLL_EXPORT std::shared_ptr<Waker> waker();

// Waits of the calling thread that ran out while another watched descriptor
// had bytes: what a wait must never do.
PACKDLL_EXPORT quint64 missedWaits();

} // namespace ThreadWait
