#include "sever.h"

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
// What a client may leave unread before more for it is refused.
constexpr qint64 kMaxUnsent = 64 * 1024 * 1024;

} // namespace

Sever::Sever(QObject *parent) : SeverBase(parent)
{
    m_localServer = new DescriptorListener([this](qintptr descriptor) { newConnection(descriptor); }, this);
    // Registers, firmware and factory resets are reachable through this
    // socket: the same user only.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    // In the user's own folder: no other user can take the name first.
    const QString path = LinkCodec::serverPath(&m_error);
    const bool listening = !path.isEmpty() && m_localServer->listen(path);
    if (listening)
        ThreadWait::watch(int(m_localServer->socketDescriptor())); // a new client ends a wait too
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
    ThreadWait::unwatch(int(m_localServer->socketDescriptor()));
    m_localServer->close();
    for (Client *client : qAsConst(m_sockets)) {
        closeClient(client);
        delete client;
    }
    m_sockets.clear();
}

bool Sever::isListening() const
{
    return m_localServer->isListening();
}

void Sever::StopSever()
{
    ThreadWait::unwatch(int(m_localServer->socketDescriptor()));
    if (m_localServer->isListening())
        m_localServer->close();
}

void Sever::closeClient(Client *client)
{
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
    emit DisconnectClientSocket(handle);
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
        // Behind what waits already, in order; a client that has left this
        // much unread is not reading.
        if (client->unsent.size() + qint64(sizeof head) + bytes.size() > kMaxUnsent)
            return false;
        client->unsent.append(head, int(sizeof head)).append(bytes);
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
    if (sent < sizeof head) {
        client->unsent.append(head + sent, int(sizeof head - sent)).append(bytes);
    } else {
        const size_t from = sent - sizeof head;
        client->unsent.append(bytes.constData() + from, int(size_t(bytes.size()) - from));
    }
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
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the notifier tells when there is room again
        // The connection broke: its loss comes through the read side.
        client->unsent.clear();
        break;
    }
    client->unsent = QByteArray(); // its room goes too
    client->writable->setEnabled(false);
}

bool Sever::SendData(const QByteArray &bytes)
{
    const QList<qintptr> handles = m_sockets.keys();
    for (qintptr handle : handles) {
        if (!SendData(bytes, handle))
            return false;
    }
    return true;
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
