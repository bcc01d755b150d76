#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <sys/resource.h>

#include <functional>

// A server's open descriptors and its listening socket. A server that takes
// every connection runs out of descriptors: accept() then fails, and Qt
// closes the listening socket and removes its file for good. So a server
// raises its soft limit to the hard one at its start, keeps its clients well
// below that limit, and listens again when its listener is lost all the same.
namespace DescriptorLimit {

// Descriptors a server keeps for its own work beside its clients (ports,
// controllers' sockets, files, the event loop's own).
constexpr int Reserve = 96;
// The most clients any server keeps, whatever its limit.
constexpr int MostClients = 1024;
// The fewest, however small the limit.
constexpr int FewestClients = 4;

// The soft limit of open descriptors, or -1 when it cannot be read or is
// unlimited.
inline long softLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return long(limit.rlim_cur);
}

// Raises the soft limit to the hard one; the soft limit after it.
inline long raiseToHard()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    return softLimit();
}

// The clients a server keeps under a soft limit of `limit` descriptors:
// half of what its own work leaves, so that accept() never runs out.
inline int clientBound(long limit)
{
    if (limit < 0)
        return MostClients;
    const long half = (limit - Reserve) / 2;
    return int(qBound<long>(FewestClients, half, MostClients));
}

inline int clientBound()
{
    return clientBound(softLimit());
}

} // namespace DescriptorLimit

// Watches a listening QLocalServer: when its listening socket is lost (Qt
// closes it when an accept fails) it listens on `path` again; `lost` is told
// before, `failed` with the reason when listening again fails `Tries` times
// in a row (a try each `RetryMs` and whenever check() is called, e.g. when
// a client leaves and a descriptor is free again).
class ListenerKeeper
{
public:
    static constexpr int Tries = 20;
    static constexpr int RetryMs = 500;

    ListenerKeeper(QLocalServer *server, QString path, std::function<void(qintptr)> lost,
                   std::function<void(qintptr)> listening, std::function<void(const QString &)> failed)
        : m_server(server)
        , m_path(std::move(path))
        , m_lost(std::move(lost))
        , m_listening(std::move(listening))
        , m_failed(std::move(failed))
    {
        m_retry.setInterval(RetryMs);
        QObject::connect(&m_retry, &QTimer::timeout, &m_context, [this] { check(); });
        follow();
    }
    ListenerKeeper(const ListenerKeeper &) = delete;
    ListenerKeeper &operator=(const ListenerKeeper &) = delete;
    ~ListenerKeeper() { stop(); }

    // The listening descriptor as it was when listening began (the server
    // reports -1 once Qt closed it).
    qintptr descriptor() const { return m_descriptor; }
    bool lostOnce() const { return m_lostOnce; }

    // Called before the server is closed on purpose.
    void stop()
    {
        m_stopped = true;
        m_retry.stop();
        if (m_notifierWatch)
            QObject::disconnect(m_notifierWatch);
    }

    // Whether the listener still listens; if not, tries to listen again.
    void check()
    {
        if (m_stopped || !m_server)
            return;
        // Once Qt closed it, the server neither knows its descriptor (asking
        // for it then crashes) nor says it stopped listening: its notifier
        // is what goes.
        if (m_descriptor >= 0 && m_notifier)
            return;
        if (m_descriptor >= 0) {
            m_lostOnce = true;
            const qintptr gone = m_descriptor;
            m_descriptor = -1;
            if (m_lost)
                m_lost(gone);
        }
        // Forget the name Qt kept, then listen anew.
        m_server->close();
        if (m_server->listen(m_path)) {
            m_retry.stop();
            m_failures = 0;
            follow();
            if (m_listening)
                m_listening(m_descriptor);
            return;
        }
        if (++m_failures >= Tries) {
            m_retry.stop();
            m_stopped = true;
            if (m_failed)
                m_failed(m_server->errorString());
            return;
        }
        m_retry.start();
    }

private:
    // The listener's notifier goes when Qt closes the socket: that is the
    // moment to look.
    void follow()
    {
        if (!m_server || !m_server->isListening())
            return;
        m_descriptor = m_server->socketDescriptor();
        if (m_notifierWatch)
            QObject::disconnect(m_notifierWatch);
        m_notifier = nullptr;
        const auto notifiers = m_server->findChildren<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
        for (QSocketNotifier *notifier : notifiers) {
            if (notifier->socket() == m_descriptor) {
                m_notifier = notifier;
                m_notifierWatch = QObject::connect(notifier, &QObject::destroyed, &m_context, [this] {
                    QTimer::singleShot(0, &m_context, [this] { check(); });
                });
                break;
            }
        }
    }

    // What runs later runs only while the keeper lives.
    QObject m_context;
    QPointer<QLocalServer> m_server;
    QString m_path;
    std::function<void(qintptr)> m_lost;
    std::function<void(qintptr)> m_listening;
    std::function<void(const QString &)> m_failed;
    QTimer m_retry;
    QMetaObject::Connection m_notifierWatch;
    QPointer<QSocketNotifier> m_notifier;
    qintptr m_descriptor = -1;
    int m_failures = 0;
    bool m_stopped = false;
    bool m_lostOnce = false;
};
