#include "threadwait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ThreadWait {

namespace {
struct State
{
    std::vector<int> watched;
    std::vector<pollfd> polled;
    std::shared_ptr<Waker> waker;
    quint64 missed = 0;
};
thread_local State t_state;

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
} // namespace

void watch(int descriptor)
{
    std::vector<int> &watched = t_state.watched;
    if (descriptor >= 0 && std::find(watched.begin(), watched.end(), descriptor) == watched.end())
        watched.push_back(descriptor);
}

void unwatch(int descriptor)
{
    std::vector<int> &watched = t_state.watched;
    watched.erase(std::remove(watched.begin(), watched.end(), descriptor), watched.end());
}

Outcome wait(int descriptor, int msecs)
{
    State &state = t_state;
    Waker *waker = state.waker.get();
    std::vector<pollfd> &fds = state.polled;
    fds.clear();
    fds.push_back({descriptor, POLLIN, 0}); // the awaited one is looked at first
    if (waker) {
        // Set before the look at what is pending, as a post counts before it
        // looks at the flag: one of the two sees the other.
        waker->m_waiting.store(true);
        if (waker->pending()) {
            waker->m_waiting.store(false);
            return Outcome::Other;
        }
        fds.push_back({waker->m_descriptor, POLLIN, 0});
    }
    for (int other : state.watched)
        if (other != descriptor)
            fds.push_back({other, POLLIN, 0});
    int ready;
    do {
        ready = ::poll(fds.data(), nfds_t(fds.size()), msecs);
    } while (ready < 0 && errno == EINTR);
    if (waker) {
        waker->m_waiting.store(false);
        if (ready > 0 && fds.at(1).revents) {
            quint64 count = 0;
            ssize_t n;
            do {
                n = ::read(waker->m_descriptor, &count, sizeof count);
            } while (n < 0 && errno == EINTR);
        }
    }
    if (ready <= 0) {
        if (ready == 0 && anyReadable(fds, 1))
            ++state.missed;
        return Outcome::TimedOut;
    }
    return fds.front().revents ? Outcome::Ready : Outcome::Other;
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
