/*
 * Carries frames to a network controller over a non-blocking TCP socket and collects what comes
 * back. WanLanController owns one TcpClient at a time and replaces it on each Open; the client
 * connects, sends and reads, and passes arrivals straight to receiveBytes. Normally a socket
 * notifier on the client's thread drives the reading, but another thread can take over through
 * setCallerReads, using a duplicate descriptor. m_spareLock guards that duplicate and the
 * connection number, m_readLock keeps arrivals in order, and m_bufferLock guards the bytes waiting
 * for Read. A lost connection leaves the client in place, and its next WriteData connects again.
 */
#include "wanlancontroller.h"

#include "packdll_log.h"
#include "runningthread.h"
#include "socketwrite.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QAbstractSocket::SocketError socketError(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QAbstractSocket::ConnectionRefusedError;
    case ETIMEDOUT:
        return QAbstractSocket::SocketTimeoutError;
    case ECONNRESET:
    case EPIPE:
        return QAbstractSocket::RemoteHostClosedError;
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
        return QAbstractSocket::NetworkError;
    case EACCES:
    case EPERM:
        return QAbstractSocket::SocketAccessError;
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
        return QAbstractSocket::SocketResourceError;
    default:
        return QAbstractSocket::UnknownSocketError;
    }
}

// Waits for `events` on the descriptor until the deadline; false on time-out.
bool waitFor(int descriptor, short events, const QDeadlineTimer &deadline)
{
    // The remaining time is worked out anew on each pass, so interruptions by signals do not
    // stretch the wait. poll also returns for an error or hang-up, so true only means that the
    // caller should look: connectSocket reads SO_ERROR, WriteData tries send again.
    for (;;) {
        pollfd entry{descriptor, events, 0};
        const int r = ::poll(&entry, 1, int(qMin<qint64>(deadline.remainingTime(), INT_MAX)));
        if (r > 0)
            return true;
        if (r == 0 || errno != EINTR)
            return false;
    }
}

// Shared by all clients, so a number is not given to two connections of the process. The first is
// 1, which leaves 0 to mean "no connection".
std::atomic<quint64> connectionCount{0};

} // namespace

TcpClient::TcpClient(QObject *parent) : QObject(parent) {}

TcpClient::~TcpClient()
{
    m_signalsCut = true;
    closeSocket();
}

// Runs for Connect and again from WriteData after a loss. It blocks the calling thread for up to
// ConnectTimeoutMs, and members describing the new connection are set only once it is up.
bool TcpClient::connectSocket()
{
    closeSocket();
    // QHostAddress parses literal addresses and does no name lookup, so a host name ends in
    // HostNotFoundError below.
    const QHostAddress address(m_ip);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(quint16(m_port));
        // toIPv4Address gives host byte order and needs htonl; the IPv6 bytes further down are in
        // network order already and are copied as they are.
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(quint16(m_port));
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        length = sizeof(sockaddr_in6);
    } else {
        emit ReadErrorMsg(QAbstractSocket::HostNotFoundError);
        return false;
    }
    const int descriptor = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        emit ReadErrorMsg(socketError(errno));
        return false;
    }
    const int one = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const int keepAlive = m_keepAlive != 0;
    ::setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &keepAlive, sizeof keepAlive);

    int error = 0;
    int r;
    do {
        r = ::connect(descriptor, reinterpret_cast<sockaddr *>(&storage), length);
    } while (r < 0 && errno == EINTR);
    // A non-blocking connect reports its outcome later: the socket becomes writable on failure as
    // well as on success, and only SO_ERROR tells which it was.
    if (r < 0 && errno == EINPROGRESS) {
        if (waitFor(descriptor, POLLOUT, QDeadlineTimer(ConnectTimeoutMs))) {
            socklen_t size = sizeof error;
            if (::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) < 0)
                error = errno;
        } else {
            error = ETIMEDOUT;
        }
    } else if (r < 0) {
        error = errno;
    }
    if (error != 0) {
        ::close(descriptor);
        emit ReadErrorMsg(socketError(error));
        return false;
    }

    sockaddr_storage local{};
    socklen_t localLength = sizeof local;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr *>(&local), &localLength) == 0) {
        const QHostAddress localAddress(reinterpret_cast<sockaddr *>(&local));
        m_localAddress = localAddress.toString();
        m_localPort = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&local)->sin6_port
                                                        : reinterpret_cast<sockaddr_in *>(&local)->sin_port);
    }
    m_socket = descriptor;
    m_connected = true;
    m_readNotifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &TcpClient::ReadData);
    QMutexLocker locker(&m_spareLock);
    m_connection = ++connectionCount;
    // If the duplication fails, m_spare stays negative: other threads are then refused, while this
    // client's own thread reads and writes as usual.
    m_spare = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    return true;
}

// Emits nothing itself; callers that want the loss announced call DisConnected afterwards. Every
// part is checked first, so it also runs on a client that is already closed.
void TcpClient::closeSocket()
{
    {
        // Waits for a thread that is just sending or reading through the duplicate, so the
        // descriptor is not closed under it.
        QMutexLocker locker(&m_spareLock);
        if (m_spare >= 0)
            ::close(m_spare);
        m_spare = -1;
        m_connection = 0;
    }
    // A new connection starts out read by this client's own thread, until setCallerReads(true) is
    // called again.
    m_callerReads = false;
    if (m_readNotifier) {
        m_readNotifier->setEnabled(false);
        // Maybe inside its own signal.
        m_readNotifier->deleteLater();
        m_readNotifier = nullptr;
    }
    if (m_socket >= 0) {
        // Down for every duplicate too: a reader elsewhere sees the end.
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_socket = -1;
    }
    m_connected = false;
}

// To be called on this client's thread, since a socket notifier may not be switched from another
// one.
void TcpClient::setWatching(bool watching)
{
    if (m_readNotifier && m_readNotifier->isEnabled() != watching)
        m_readNotifier->setEnabled(watching);
}

// Does not wait for the lock: if the connection is being closed or another thread is using the
// duplicate, the caller gets -1 at once. A send that took nothing is reported as -1 too.
qint64 TcpClient::writeFromAnyThread(const QByteArray &bytes)
{
    if (!m_spareLock.tryLock())
        return -1;
    qint64 sent = -1;
    if (m_spare >= 0)
        sent = SocketWrite::sendNow(m_spare, bytes);
    m_spareLock.unlock();
    return sent > 0 ? sent : -1;
}

void TcpClient::setCallerReads(bool callerReads)
{
    // Only the change from true to false goes on. exchange makes that decision atomic, so of two
    // threads giving reading back at once, one resumes the watch.
    if (m_callerReads.exchange(callerReads) == callerReads || callerReads)
        return; // set: this thread's watch goes quiet at the next arrival
    // Back to this thread, which takes at once what may wait.
    const auto resume = [this] {
        // The call may have been queued, and another thread may have claimed the reading again
        // before it runs.
        if (m_callerReads)
            return;
        setWatching(true);
        ReadData();
    };
    if (runningThread() == thread())
        resume();
    else
        QMetaObject::invokeMethod(this, resume, Qt::QueuedConnection);
}

int TcpClient::watchDescriptor(quint64 *connection)
{
    // Number and duplicate are taken under one lock, so they belong to the same connection. The
    // caller later shows the number to readFromAnyThread, which refuses it once the client has
    // reconnected.
    QMutexLocker locker(&m_spareLock);
    if (m_spare < 0)
        return -1;
    if (connection)
        *connection = m_connection;
    return ::fcntl(m_spare, F_DUPFD_CLOEXEC, 0);
}

// Bytes that came before the end of the connection are still handed on before -1 is returned. An
// orderly close leaves 0 in `error`, which the callers report as RemoteHostClosedError.
int TcpClient::takeArrivals(int descriptor, int *error)
{
    QByteArray bytes;
    bool ended = false;
    char chunk[4096];
    int single = 0;
    for (;;) {
        ssize_t n;
        do {
            n = ::recv(descriptor, chunk, sizeof chunk, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            if (bytes.isEmpty() && size_t(n) < sizeof chunk) {
                // All there was in one receive (an answer, as a rule): handed
                // on from the stack, as the receivers copy what they keep.
                single = int(n);
                break;
            }
            bytes.append(chunk, int(n));
            // A receive that does not fill the chunk ends the loop without another call. Of 5000
            // waiting bytes, the first receive takes 4096 and the second 904, which stops it; an
            // end of the connection behind them is met on the next read.
            if (size_t(n) < sizeof chunk)
                break;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        *error = n < 0 ? errno : 0;
        ended = true;
        break;
    }
    // Handed on under the read lock: bytes taken by another thread next
    // come after these.
    const char *const taken = single ? chunk : bytes.constData();
    const int size = single ? single : bytes.size();
    if (size > 0) {
        if (WanLanController *receiver = m_receiver.loadAcquire())
            receiver->receiveBytes(taken, size);
        else
            emit readMessage(m_localAddress, m_localPort, single ? QByteArray::fromRawData(chunk, single) : bytes);
    }
    return ended ? -1 : size;
}

int TcpClient::readFromAnyThread(quint64 connection)
{
    if (!m_callerReads || !m_spareLock.tryLock())
        return -1;
    // The spare lock is held until the receiver has returned, so closeSocket on the client's
    // thread waits for it. A receiver running here must therefore not close the client itself.
    const auto unlockSpare = qScopeGuard([this] { m_spareLock.unlock(); });
    if (m_spare < 0 || connection != m_connection)
        return -2;
    // Must not wait: ReadData holds the read lock while its receiver may close the socket, and
    // closeSocket waits for the spare lock held here. Two blocking locks would deadlock.
    if (!m_readLock.tryLock())
        return -1;
    const auto unlockRead = qScopeGuard([this] { m_readLock.unlock(); });
    int error = 0;
    return takeArrivals(m_spare, &error) < 0 ? -2 : 0;
}

bool TcpClient::awaitArrival(int ms)
{
    if (m_socket < 0 || m_callerReads)
        return false;
    pollfd entry{m_socket, POLLIN, 0};
    int r;
    do {
        r = ::poll(&entry, 1, ms);
    } while (r < 0 && errno == EINTR);
    if (r <= 0)
        return false;
    // m_inOwnRead tells a call from the event loop's level from one made inside a receiver. In the
    // latter case ReadData would lock m_readLock a second time on the same thread and hang.
    if (!m_inOwnRead) {
        ReadData();
        return true;
    }
    // Called from what this thread's read handed on, which holds the read
    // lock: these bytes are taken here and come after those.
    int error = 0;
    const int n = takeArrivals(m_socket, &error);
    if (n < 0) {
        readError(error ? socketError(error) : QAbstractSocket::RemoteHostClosedError);
        closeSocket();
        DisConnected();
        return false;
    }
    return n > 0;
}

bool TcpClient::Connect(const QString &ip, int port)
{
    m_ip = ip;
    m_port = port;
    return connectSocket();
}

bool TcpClient::WriteData(const QByteArray &data, int timeoutMs)
{
    if (m_socket < 0 || !m_connected) {
        if (!connectSocket())
            return false;
    }
    // At least 1 ms, because QDeadlineTimer takes -1 as "never expires".
    const QDeadlineTimer deadline(qMax(1, timeoutMs));
    const char *p = data.constData();
    size_t left = size_t(data.size());
    while (left > 0) {
        ssize_t n;
        do {
            // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise
            // SIGPIPE, which by default ends the process; this way send fails with EPIPE.
            n = ::send(m_socket, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            p += n;
            left -= size_t(n);
            continue;
        }
        // The socket's send buffer is full. The deadline covers the whole frame, not each wait,
        // and running out of time leaves the connection open, unlike the errors below.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(m_socket, POLLOUT, deadline)) {
                emit ReadErrorMsg(QAbstractSocket::SocketTimeoutError);
                return false;
            }
            continue;
        }
        // The peer is gone: the next request connects again.
        const int error = errno;
        readError(socketError(error));
        closeSocket();
        DisConnected();
        return false;
    }
    return true;
}

void TcpClient::ReadData()
{
    if (m_socket < 0)
        return;
    if (m_callerReads) {
        // The notifier keeps firing for as long as bytes wait, so it is switched off until
        // setCallerReads(false) turns it on again; otherwise this thread would spin while the
        // other one gets to reading.
        setWatching(false);
        return;
    }
    int error = 0;
    int n;
    {
        // The lock ends with this block, before the loss is reported, so handlers of those signals
        // run without it.
        QMutexLocker locker(&m_readLock);
        m_inOwnRead = true;
        n = takeArrivals(m_socket, &error);
        m_inOwnRead = false;
    }
    if (n >= 0 || m_socket < 0)
        return; // (a reply handled above may have closed it already)
    readError(error ? socketError(error) : QAbstractSocket::RemoteHostClosedError);
    closeSocket();
    DisConnected();
}

void TcpClient::DisConnected()
{
    m_connected = false;
    if (!m_signalsCut)
        emit DisConnectedTcp(m_localAddress, m_localPort);
}

void TcpClient::readError(QAbstractSocket::SocketError error)
{
    if (!m_signalsCut)
        emit ReadErrorMsg(error);
}

bool TcpClient::IsConnected() const
{
    return m_socket >= 0 && m_connected;
}

void TcpClient::setReadBufferSize(int size)
{
    m_readBufferSize = size;
}

int TcpClient::getReadBufferSize() const
{
    return m_socket >= 0 ? m_readBufferSize : 1024;
}

// Only zero or non-zero matters: it switches SO_KEEPALIVE off or on and sets no interval. The
// value is kept for later connections too.
void TcpClient::setKeepAliveInterval(int value)
{
    m_keepAlive = value;
    if (m_socket >= 0) {
        const int on = value != 0;
        ::setsockopt(m_socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    }
}

bool TcpClient::waitForConnected(int)
{
    // Connect waits already.
    return IsConnected();
}

void TcpClient::disconnectFromHost()
{
    // Noted before closing, so that a client without a connection does not announce a loss.
    const bool wasConnected = m_socket >= 0;
    closeSocket();
    if (wasConnected)
        DisConnected();
}

bool TcpClient::waitForDisconnected(int)
{
    return m_socket < 0;
}

// Cuts no Qt connections but sets a flag that DisConnected and readError test. Nothing resets it,
// so the client is meant to be discarded afterwards.
void TcpClient::disconnected()
{
    m_signalsCut = true;
    setWatching(false);
}

// ---------------------------------------------------------------------------

// The arrivals' buffer keeps its room when emptied (a reserved capacity
// survives a removal of all it holds): no allocation per answer.
constexpr int ArrivalRoom = 4096;

WanLanController::WanLanController()
{
    m_buffer.reserve(ArrivalRoom);
}

WanLanController::WanLanController(const QString &ip, int port) : m_ip(ip), m_port(port)
{
    m_buffer.reserve(ArrivalRoom);
}

WanLanController::~WanLanController()
{
    dropClient();
}

// The order matters: signals are silenced and the receiver is taken away before the socket closes.
// Otherwise the close would come back through DisConnected and emit connectionLost for a
// deliberate one. deleteLater is used because a signal of this client may still be on the stack.
void WanLanController::dropClient()
{
    if (!m_client)
        return;
    m_client->disconnected();
    m_client->setReceiver(nullptr);
    m_client->disconnect(this);
    m_client->disconnectFromHost();
    m_client->deleteLater();
    m_client = nullptr;
}

void WanLanController::Open()
{
    // Deferred: Open may run from inside a signal of the old client.
    dropClient();
    m_client = new TcpClient(this);
    // Called directly: bytes another thread takes are in the buffer when it
    // goes on, and no signal is paid per answer.
    m_client->setReceiver(this);
    connect(m_client, &TcpClient::DisConnectedTcp, this, &WanLanController::DisConnected);
    m_client->Connect(m_ip, m_port);
    // A connection that did not come up is retried by the next write.
    setOpenState(true);
}

void WanLanController::Close()
{
    setOpenState(false);
    dropClient();
}

int WanLanController::Read(QByteArray &out, int offset, int count)
{
    QMutexLocker locker(&m_bufferLock);
    return takeFromBuffer(&m_buffer, out, offset, count);
}

qint64 WanLanController::writeFromAnyThread(const QByteArray &bytes)
{
    if (!IsOpen() || !m_client)
        return -1;
    const qint64 sent = m_client->writeFromAnyThread(bytes);
    if (sent > 0)
        qCDebug(lcPackDll) << "Write:" << bytes.left(int(sent)).toHex();
    return sent;
}

int WanLanController::watchArrivals(quint64 *connection)
{
    return IsOpen() && m_client ? m_client->watchDescriptor(connection) : -1;
}

void WanLanController::setCallerReads(bool callerReads)
{
    if (m_client)
        m_client->setCallerReads(callerReads);
}

int WanLanController::readFromAnyThread(quint64 connection)
{
    // -2 sends the caller back to letting the client's own thread read, as for a connection that
    // has ended.
    return IsOpen() && m_client ? m_client->readFromAnyThread(connection) : -2;
}

bool WanLanController::awaitArrival(int ms)
{
    return IsOpen() && m_client && m_client->awaitArrival(ms);
}

bool WanLanController::Write(const QByteArray &frame, int offset, int count, int timeoutMs)
{
    if (!IsOpen() || !m_client)
        return false;
    // With offset 2 and count 3, left(5) and mid(2) give bytes 2 to 4. A range beyond the frame's
    // end is cut short, not refused.
    const QByteArray bytes = frame.left(offset + count).mid(offset);
    qCDebug(lcPackDll) << "Write:" << bytes.toHex();
    return m_client->WriteData(bytes, timeoutMs);
}

void WanLanController::ReceiveMessage(const QString &, int, const QByteArray &bytes)
{
    receiveBytes(bytes.constData(), bytes.size());
}

void WanLanController::receiveBytes(const char *data, int size)
{
    if (size <= 0)
        return;
    bool direct;
    {
        QMutexLocker locker(&m_bufferLock);
        // Nothing waits unread: the bytes go to the port's receiver as they
        // lie, without a copy into the buffer and out again.
        direct = m_buffer.isEmpty() && hasArrivalReceiver();
        if (!direct) {
            m_buffer.append(data, size);
            setReadBufferSize(m_buffer.size());
        }
        qCDebug(lcPackDll) << "read:" << (direct ? QByteArray(data, size) : m_buffer).toHex();
    }
    if (direct) {
        if (announceBytes(data, size))
            return;
        // The receiver went meanwhile: the buffer and the signal, as ever.
        QMutexLocker locker(&m_bufferLock);
        m_buffer.append(data, size);
        setReadBufferSize(m_buffer.size());
    }
    // Announced with the lock released, so that a receiver can call Read from inside the
    // announcement.
    announceArrival(m_ip, m_port);
}

// Reached only when the connection is lost, as dropClient silences the client first. The client is
// kept, but Write refuses until the state is open again.
void WanLanController::DisConnected(const QString &, int)
{
    setOpenState(false);
    emit connectionLost();
}
