#include "threadwait.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ThreadWait {

namespace {
// The watched descriptors stay registered with one epoll set per thread, so
// that a wait costs the same however many clients and cards the thread
// serves (a poll registers and unregisters every one of them at each sleep).
// Where a descriptor cannot join the set, the waits poll the list instead.
struct State
{
    ~State()
    {
        if (epoll >= 0)
            ::close(epoll);
    }

    std::vector<int> watched;
    std::vector<pollfd> polled;
    std::shared_ptr<Waker> waker;
    int epoll = -2; // -2: not made yet; -1: none to be had
    int wakerInSet = -1;
    int unregistered = 0; // watched descriptors the set refused
    quint64 missed = 0;
};
thread_local State t_state;

int epollOf(State &state)
{
    if (state.epoll == -2)
        state.epoll = ::epoll_create1(EPOLL_CLOEXEC);
    return state.epoll;
}

bool join(State &state, int descriptor)
{
    const int set = epollOf(state);
    if (set < 0)
        return false;
    epoll_event entry{};
    entry.events = EPOLLIN;
    entry.data.fd = descriptor;
    if (::epoll_ctl(set, EPOLL_CTL_ADD, descriptor, &entry) == 0)
        return true;
    return errno == EEXIST && ::epoll_ctl(set, EPOLL_CTL_MOD, descriptor, &entry) == 0;
}

void leave(State &state, int descriptor)
{
    if (state.epoll >= 0) {
        epoll_event entry{}; // kernels before 2.6.9 want one
        ::epoll_ctl(state.epoll, EPOLL_CTL_DEL, descriptor, &entry);
    }
}

bool anyReadable(std::vector<pollfd> &fds, size_t from)
{
    if (fds.size() <= from)
        return false;
    int ready;
    do {
        ready = ::poll(fds.data() + from, nfds_t(fds.size() - from), 0);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void drain(int descriptor)
{
    quint64 count = 0;
    ssize_t n;
    do {
        n = ::read(descriptor, &count, sizeof count);
    } while (n < 0 && errno == EINTR);
}

Outcome pollWait(State &state, int descriptor, int wakerDescriptor, int msecs)
{
    std::vector<pollfd> &fds = state.polled;
    fds.clear();
    fds.push_back({descriptor, POLLIN, 0}); // the awaited one is looked at first
    if (wakerDescriptor >= 0)
        fds.push_back({wakerDescriptor, POLLIN, 0});
    for (int other : state.watched)
        if (other != descriptor)
            fds.push_back({other, POLLIN, 0});
    int ready;
    do {
        ready = ::poll(fds.data(), nfds_t(fds.size()), msecs);
    } while (ready < 0 && errno == EINTR);
    if (ready > 0 && wakerDescriptor >= 0 && fds.at(1).revents)
        drain(wakerDescriptor);
    if (ready <= 0) {
        if (ready == 0 && anyReadable(fds, 1))
            ++state.missed;
        return Outcome::TimedOut;
    }
    return fds.front().revents ? Outcome::Ready : Outcome::Other;
}

Outcome setWait(State &state, int descriptor, int wakerDescriptor, int msecs)
{
    const bool watched =
        std::find(state.watched.begin(), state.watched.end(), descriptor) != state.watched.end();
    // An awaited descriptor nobody watches joins for this wait alone.
    if (!watched && !join(state, descriptor))
        return pollWait(state, descriptor, wakerDescriptor, msecs);
    epoll_event ready[32];
    int n;
    do {
        n = ::epoll_wait(state.epoll, ready, int(sizeof ready / sizeof *ready), msecs);
    } while (n < 0 && errno == EINTR);
    bool awaited = false;
    for (int i = 0; i < n; ++i) {
        if (ready[i].data.fd == descriptor)
            awaited = true;
        else if (ready[i].data.fd == wakerDescriptor)
            drain(wakerDescriptor);
    }
    if (n == 0) {
        // Anything else that turned readable as the time ran out was missed.
        epoll_event late[32];
        int m;
        do {
            m = ::epoll_wait(state.epoll, late, int(sizeof late / sizeof *late), 0);
        } while (m < 0 && errno == EINTR);
        for (int i = 0; i < m; ++i)
            if (late[i].data.fd != descriptor) {
                ++state.missed;
                break;
            }
    }
    if (!watched)
        leave(state, descriptor);
    if (n <= 0)
        return Outcome::TimedOut;
    return awaited ? Outcome::Ready : Outcome::Other;
}
} // namespace

void watch(int descriptor)
{
    State &state = t_state;
    std::vector<int> &watched = state.watched;
    if (descriptor < 0 || std::find(watched.begin(), watched.end(), descriptor) != watched.end())
        return;
    watched.push_back(descriptor);
    if (!join(state, descriptor))
        ++state.unregistered;
}

void unwatch(int descriptor)
{
    State &state = t_state;
    std::vector<int> &watched = state.watched;
    const auto it = std::find(watched.begin(), watched.end(), descriptor);
    if (it == watched.end())
        return;
    watched.erase(it);
    // Before the descriptor closes: a set keeps a descriptor whose file
    // another descriptor still holds open.
    leave(state, descriptor);
    // Which one was refused is not kept; the set is made again from the list.
    if (state.unregistered > 0 && state.epoll >= 0) {
        ::close(state.epoll);
        state.epoll = -2;
        state.wakerInSet = -1;
        state.unregistered = 0;
        for (int other : watched)
            if (!join(state, other))
                ++state.unregistered;
    }
}

Outcome wait(int descriptor, int msecs)
{
    State &state = t_state;
    Waker *waker = state.waker.get();
    int wakerDescriptor = -1;
    if (waker) {
        // Set before the look at what is pending, as a post counts before it
        // looks at the flag: one of the two sees the other.
        waker->m_waiting.store(true);
        if (waker->pending()) {
            waker->m_waiting.store(false);
            return Outcome::Other;
        }
        wakerDescriptor = waker->m_descriptor;
    }
    if (wakerDescriptor >= 0 && state.wakerInSet != wakerDescriptor && state.unregistered == 0
        && join(state, wakerDescriptor))
        state.wakerInSet = wakerDescriptor;
    const bool inSet = state.unregistered == 0 && state.epoll >= 0
                       && (wakerDescriptor < 0 || state.wakerInSet == wakerDescriptor);
    const Outcome outcome = inSet ? setWait(state, descriptor, wakerDescriptor, msecs)
                                  : pollWait(state, descriptor, wakerDescriptor, msecs);
    if (waker)
        waker->m_waiting.store(false);
    return outcome;
}

Waker::Waker() : m_descriptor(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Waker::~Waker()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void Waker::posted()
{
    m_posted.fetch_add(1);
    if (m_descriptor < 0 || !m_waiting.load())
        return;
    const quint64 one = 1;
    ssize_t n;
    do {
        n = ::write(m_descriptor, &one, sizeof one);
    } while (n < 0 && errno == EINTR);
    // EAGAIN: the counter is full, so the wait is woken anyway.
}

std::shared_ptr<Waker> waker()
{
    std::shared_ptr<Waker> &kept = t_state.waker;
    if (!kept)
        kept = std::make_shared<Waker>();
    return kept;
}

quint64 missedWaits()
{
    return t_state.missed;
}

} // namespace ThreadWait
