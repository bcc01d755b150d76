#include "sever.h"

#include "listenerkeeper.h"
#include "packdll_log.h"
#include "socketwrite.h"
#include "threadwait.h"

#include <QLocalServer>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

SeverBase::~SeverBase() = default;

bool SeverBase::SendData(const QByteArray &, qintptr)
{
    return false;
}

bool SeverBase::SendData(const QByteArray &)
{
    return false;
}

namespace {

// Hands each accepted descriptor over as it is, without a socket object.
class DescriptorListener : public QLocalServer
{
public:
    DescriptorListener(std::function<void(qintptr)> accepted, QObject *parent)
        : QLocalServer(parent), m_accepted(std::move(accepted))
    {
    }

protected:
    void incomingConnection(quintptr descriptor) override { m_accepted(qintptr(descriptor)); }

private:
    std::function<void(qintptr)> m_accepted;
};

constexpr int kReceiveRoom = 16 * 1024;
// Messages below this size are copied into a kept room; larger ones (data
// writes) are taken as the reader hands them over.
constexpr int KeptMessageRoom = 64 * 1024;
// Messages read in a row after an answer before the event loop runs again,
// and how long the next one is waited for. The wait is longer than the
// scheduler's tick (4 ms at 250 Hz): a shorter one becomes the CPU's next
// timer event and reprograms the timer at every wait and cancel, which costs
// microseconds a read under a hypervisor; a longer one queues behind the tick
// (Sever::m_awaitMs). It ends as soon as another client, a card's answer or a completion from a
// port's worker wants the thread.
constexpr int kAwaitedMessages = 16;

} // namespace

Sever::Sever(QObject *parent) : SeverBase(parent), m_maxClients(DescriptorLimit::clientBound())
{
    m_localServer = new DescriptorListener([this](qintptr descriptor) { newConnection(descriptor); }, this);
    // Registers, firmware and factory resets are reachable through this
    // socket: the same user only.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    // In the user's own folder: no other user can take the name first.
    const QString path = LinkCodec::serverPath(&m_error);
    const bool listening = !path.isEmpty() && m_localServer->listen(path);
    if (listening) {
        m_listenDescriptor = m_localServer->socketDescriptor();
        ThreadWait::watch(int(m_listenDescriptor)); // a new client ends a wait too
        m_keeper = new ListenerKeeper(
            m_localServer, path,
            [this](qintptr gone) {
                qCWarning(lcPackDll) << "the local socket stopped listening (" << m_localServer->errorString()
                                     << "); listening again";
                ThreadWait::unwatch(int(gone));
                m_listenDescriptor = -1;
            },
            [this](qintptr now) {
                m_listenDescriptor = now;
                ThreadWait::watch(int(now));
                ++m_relistens;
                qCInfo(lcPackDll) << "the local socket listens again";
            },
            [this](const QString &error) {
                m_error = error;
                qCWarning(lcPackDll) << "the local socket cannot listen again:" << error;
                emit SeverlistenError(false, QStringLiteral("sever listen error!"));
            });
    }
    if (listening) {
        emit SeverlistenError(true, QStringLiteral("sever listen successfull!"));
    } else {
        if (!path.isEmpty())
            m_error = m_localServer->errorString();
        qCWarning(lcPackDll) << "local server not listening:" << m_error;
        emit SeverlistenError(false, QStringLiteral("sever listen error!"));
    }
}

Sever::~Sever()
{
    // The descriptor listened on, never the one of a server Qt closed.
    if (m_keeper)
        m_keeper->stop();
    if (m_listenDescriptor >= 0)
        ThreadWait::unwatch(int(m_listenDescriptor));
    m_listenDescriptor = -1;
    m_localServer->close();
    delete m_keeper;
    m_keeper = nullptr;
    for (Client *client : qAsConst(m_sockets)) {
        closeClient(client);
        delete client;
    }
    m_sockets.clear();
}

bool Sever::isListening() const
{
    // Qt still says it listens once it closed the socket.
    return m_localServer->isListening() && m_listenDescriptor >= 0;
}

void Sever::StopSever()
{
    if (m_keeper)
        m_keeper->stop();
    if (m_listenDescriptor >= 0)
        ThreadWait::unwatch(int(m_listenDescriptor));
    m_listenDescriptor = -1;
    if (m_localServer->isListening())
        m_localServer->close();
}

qint64 Sever::unsentBytes(qintptr handle) const
{
    const Client *client = m_sockets.value(handle);
    return client ? client->unsent.size() : 0;
}

void Sever::dropUnsent(Client *client)
{
    m_unsentTotal -= client->unsent.size();
    client->unsent = QByteArray();
}

void Sever::closeClient(Client *client)
{
    dropUnsent(client);
    ThreadWait::unwatch(client->descriptor);
    delete client->notifier;
    client->notifier = nullptr;
    delete client->writable;
    client->writable = nullptr;
    if (client->descriptor >= 0)
        ::close(client->descriptor);
    client->descriptor = -1;
}

void Sever::newConnection(qintptr descriptor)
{
    const int fd = int(descriptor);
    if (m_maxClients > 0 && m_sockets.size() >= m_maxClients) {
        // Closed at once: its end sees the connection end, and the
        // descriptors left keep the listening socket alive.
        ::close(fd);
        if (m_refused++ % 100 == 0)
            qCWarning(lcPackDll) << "already" << m_sockets.size() << "clients; a new connection is closed";
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    const qintptr handle = m_nextHandle++;
    auto *client = new Client;
    client->descriptor = fd;
    ThreadWait::watch(fd);
    SocketWrite::widenSendBuffer(descriptor);
    client->notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(client->notifier, &QSocketNotifier::activated, this, [this, handle] { readyRead(handle); });
    m_sockets.insert(handle, client);
    emit ConnectClientNumber(handle);
    // Bytes that came with the connection raise the notifier in the next turn.
}

void Sever::readyRead(qintptr handle)
{
    Client *client = m_sockets.value(handle);
    if (!client || client->descriptor < 0)
        return;
    if (!m_handingOn)
        m_answered = 0; // an answer of an earlier turn awaits nothing
    bool ended = false;
    LinkFrameReader::Status status = LinkFrameReader::Status::NeedMore;
    for (;;) {
        int room = 0;
        char *space = client->reader.tail(kReceiveRoom, &room);
        const ssize_t n = ::recv(client->descriptor, space, size_t(room), MSG_DONTWAIT);
        status = client->reader.commitTail(n > 0 ? int(n) : 0);
        if (n > 0) {
            // A short receive took all there was; the notifier tells of more.
            if (n < room || status == LinkFrameReader::Status::Oversize)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        ended = true; // the client closed, or the connection broke
        break;
    }
    if (status == LinkFrameReader::Status::Oversize) {
        // Whole frames before the oversize one are still handed on.
        takeFrames(handle, client);
        qCWarning(lcPackDll) << "frame length above the limit, closing client" << handle;
        scheduleHandOn();
        DisconnectSocket(handle);
        return;
    }
    const bool cut = takeFrames(handle, client);
    QPointer<Sever> self(this);
    if (cut) {
        // The first message goes on in this turn (a request then reaches its
        // port without another pass through the event loop); the rest follow
        // one per turn. Bytes read inside a hand-on (a handler can run an
        // event loop of its own) wait for their turn instead of nesting.
        if (m_handingOn || m_handOnQueued)
            scheduleHandOn();
        else
            NotifyThreadFun();
    }
    // The loss is told after the message that came with it.
    if (ended && self)
        DisconnectSocket(handle);
    if (self)
        awaitNextMessages();
}

void Sever::awaitNextMessages()
{
    if (m_awaiting || m_handingOn)
        return;
    m_awaiting = true;
    QPointer<Sever> self(this);
    for (int i = 0; i < kAwaitedMessages; ++i) {
        const qintptr handle = m_answered;
        m_answered = 0;
        // What is already cut, or queued for the loop, goes first.
        if (!handle || !m_received.empty() || m_handOnQueued)
            break;
        Client *client = m_sockets.value(handle);
        if (!client || client->descriptor < 0)
            break;
        if (ThreadWait::wait(client->descriptor, m_awaitMs) != ThreadWait::Outcome::Ready)
            break;
        readyRead(handle);
        if (!self)
            return;
    }
    m_answered = 0;
    m_awaiting = false;
}

bool Sever::takeFrames(qintptr handle, Client *client)
{
    QByteArray text;
    bool cut = false;
    const char *payload = nullptr;
    int size = 0;
    while (client->reader.peekFrame(&payload, &size) == LinkFrameReader::Status::Frame) {
        int type = 0; // an empty payload is message 0 with no text
        if (size < KeptMessageRoom) {
            // The text comes apart from its type byte, copied into the room
            // the last message left.
            const int n = qMax(0, size - 1);
            if (size > 0)
                type = int(qint8(payload[0]));
            text = std::move(m_spareMessage);
            m_spareMessage = QByteArray();
            text.resize(n);
            if (n > 0)
                std::memcpy(text.data(), payload + 1, size_t(n));
            client->reader.dropFrame();
        } else if (client->reader.takeFrame(&text, &type) != LinkFrameReader::Status::Frame) {
            break; // a data write's megabyte may be handed over in place
        }
        RecivedData message;
        message.ID = handle;
        message.msgPara = type;
        message.data = std::move(text);
        text = QByteArray();
        message.lParam = int(handle);
        m_received.push_back(std::move(message));
        cut = true;
    }
    return cut;
}

void Sever::scheduleHandOn()
{
    if (m_handOnQueued || m_received.empty())
        return;
    m_handOnQueued = true;
    QMetaObject::invokeMethod(this, &Sever::NotifyThreadFun, Qt::QueuedConnection);
}

void Sever::NotifyThreadFun()
{
    m_handOnQueued = false;
    if (m_received.empty())
        return;
    // One message per turn, so that a client's burst does not starve the
    // rest of the server's event loop.
    RecivedData message = std::move(m_received.front());
    m_received.pop_front();
    QPointer<Sever> self(this);
    const bool outer = m_handingOn; // a handler's own event loop can run the next turn
    m_handingOn = true;
    if (m_handler)
        m_handler(message.ID, message.msgPara, message.data, message.lParam);
    else
        emit ReceivedData(message.ID, message.msgPara, message.data, message.lParam);
    if (!self)
        return;
    m_handingOn = outer;
    // Its room serves the next message unless the handler kept the bytes.
    if (message.data.isDetached() && message.data.capacity() < KeptMessageRoom && m_spareMessage.isNull())
        m_spareMessage = std::move(message.data);
    scheduleHandOn();
}

void Sever::DisconnectSocket(qintptr handle)
{
    Client *client = m_sockets.take(handle);
    if (!client)
        return;
    closeClient(client);
    delete client;
    // A descriptor is free again: a listener lost for the want of one
    // listens again now.
    if (m_keeper)
        m_keeper->check();
    emit DisconnectClientSocket(handle);
}

bool Sever::makeRoomFor(qintptr handle, qint64 bytes)
{
    const auto drop = [this](qintptr gone, const char *why) {
        Client *client = m_sockets.take(gone);
        if (!client)
            return;
        qCWarning(lcPackDll) << "client" << gone << "does not read its answers (" << client->unsent.size()
                             << "bytes unread," << why << "); disconnected";
        closeClient(client);
        delete client;
        // Its messages not handed on yet go with it.
        m_received.erase(std::remove_if(m_received.begin(), m_received.end(),
                                        [gone](const RecivedData &message) { return message.ID == gone; }),
                         m_received.end());
        // Told from the event loop: the sender of this answer may be
        // walking the sessions the loss removes.
        QMetaObject::invokeMethod(
            this, [this, gone] { emit DisconnectClientSocket(gone); }, Qt::QueuedConnection);
    };
    Client *client = m_sockets.value(handle);
    if (!client)
        return false;
    if (client->unsent.size() + bytes > MaxUnsentPerClient) {
        drop(handle, "past its share");
        return false;
    }
    while (m_unsentTotal + bytes > MaxUnsentTotal) {
        // The client holding the most goes first.
        qintptr most = handle;
        qint64 held = client->unsent.size();
        for (auto it = m_sockets.cbegin(); it != m_sockets.cend(); ++it) {
            if (it.value()->unsent.size() > held) {
                held = it.value()->unsent.size();
                most = it.key();
            }
        }
        drop(most, "the server's bound reached");
        if (most == handle)
            return false;
    }
    return true;
}

bool Sever::SendData(const QByteArray &bytes, qintptr handle)
{
    Client *client = m_sockets.value(handle);
    if (!client || client->descriptor < 0)
        return false;
    if (m_handingOn)
        m_answered = handle;
    // The frame's length head as LinkCodec::frameHead lays it out, without
    // an allocation of its own.
    const quint32 size = quint32(bytes.size());
    char head[4] = {char(size & 0xFF), char((size >> 8) & 0xFF), char((size >> 16) & 0xFF), char((size >> 24) & 0xFF)};
    static_assert(sizeof head == LinkCodec::LengthBytes, "the link's length head");
    if (!client->unsent.isEmpty()) {
        // Behind what waits already, in order.
        if (!makeRoomFor(handle, qint64(sizeof head) + bytes.size()))
            return false;
        client->unsent.append(head, int(sizeof head)).append(bytes);
        m_unsentTotal += qint64(sizeof head) + bytes.size();
        return true;
    }
    iovec parts[2] = {{head, sizeof head},
                      {const_cast<char *>(bytes.constData()), size_t(bytes.size())}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    size_t sent = 0;
    for (;;) {
        const ssize_t n = ::sendmsg(client->descriptor, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            sent = size_t(n);
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        break;
    }
    const size_t total = sizeof head + size_t(bytes.size());
    if (sent == total)
        return true; // as a rule: the frame left at once
    // The rest goes out as the client reads.
    if (!makeRoomFor(handle, qint64(total - sent)))
        return false;
    if (sent < sizeof head) {
        client->unsent.append(head + sent, int(sizeof head - sent)).append(bytes);
    } else {
        const size_t from = sent - sizeof head;
        client->unsent.append(bytes.constData() + from, int(size_t(bytes.size()) - from));
    }
    m_unsentTotal += qint64(total - sent);
    if (!client->writable) {
        client->writable = new QSocketNotifier(qintptr(client->descriptor), QSocketNotifier::Write, this);
        connect(client->writable, &QSocketNotifier::activated, this, [this, handle] { writeUnsent(handle); });
    }
    client->writable->setEnabled(true);
    return true;
}

void Sever::writeUnsent(qintptr handle)
{
    Client *client = m_sockets.value(handle);
    if (!client || client->descriptor < 0 || !client->writable)
        return;
    while (!client->unsent.isEmpty()) {
        const ssize_t n = ::send(client->descriptor, client->unsent.constData(), size_t(client->unsent.size()),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            client->unsent.remove(0, int(n));
            m_unsentTotal -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the notifier tells when there is room again
        // The connection broke: its loss comes through the read side.
        break;
    }
    dropUnsent(client); // its room goes too
    client->writable->setEnabled(false);
}

bool Sever::SendData(const QByteArray &bytes)
{
    // Every client gets it, whichever one failed before it.
    const QList<qintptr> handles = m_sockets.keys();
    bool all = true;
    for (qintptr handle : handles)
        all = SendData(bytes, handle) && all;
    return all;
}

bool Sever::ArrayCopy(const QByteArray &source, int firstIndex, QByteArray *destination, int startIndex, int length)
{
    if (length < 1)
        return true;
    if (!destination || firstIndex < 0 || startIndex < 0 || source.size() < firstIndex + length)
        return false;
    if (destination->size() < startIndex + length)
        destination->resize(startIndex + length);
    memcpy(destination->data() + startIndex, source.constData() + firstIndex, size_t(length));
    return true;
}
