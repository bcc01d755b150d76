/*
 * Offers a frame to the kernel through the socket's descriptor first, then hands the unsent tail
 * to Qt's own write. The direct send is tried only on a connected socket whose Qt buffer is empty,
 * since new bytes would otherwise overtake queued ones. The count of bytes sent links the two
 * steps: the Qt write starts at that offset. Off Unix the count stays 0 and the whole frame goes
 * through Qt.
 */
#include "socketwrite.h"

#include <QAbstractSocket>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#endif

namespace {

// True means that Qt accepted the tail, not that the peer has it: what flush() cannot push out
// stays in the socket's buffer. A fully sent frame returns before touching the socket.
template <typename Socket>
bool writeRest(Socket *socket, const QByteArray &bytes, qint64 sent)
{
    const qint64 rest = bytes.size() - sent;
    if (rest <= 0)
        return true;
    if (socket->write(bytes.constData() + sent, rest) != rest)
        return false;
    socket->flush();
    return true;
}

} // namespace

namespace SocketWrite {

qint64 sendNow(qintptr descriptor, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    if (descriptor < 0 || bytes.isEmpty())
        return 0;
    ssize_t sent;
    do {
        // No SIGPIPE for a peer that has gone: the caller's own way of
        // writing then meets the error and reports it.
        sent = ::send(int(descriptor), bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    // A full send buffer and a real error both give 0, so the caller passes the whole frame to Qt.
    return sent > 0 ? qint64(sent) : 0;
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(bytes)
    return 0;
#endif
}

void widenSendBuffer(qintptr descriptor)
{
#ifdef Q_OS_UNIX
    if (descriptor < 0)
        return;
    const int bytes = 4 * 1024 * 1024;
    ::setsockopt(int(descriptor), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
#else
    Q_UNUSED(descriptor)
#endif
}

bool writeNow(QLocalSocket *socket, const QByteArray &bytes)
{
    if (!socket)
        return false;
    qint64 sent = 0;
    if (socket->bytesToWrite() == 0 && socket->state() == QLocalSocket::ConnectedState)
        sent = sendNow(socket->socketDescriptor(), bytes);
    return writeRest(socket, bytes, sent);
}

bool writeNow(QLocalSocket *socket, const QByteArray &head, const QByteArray &body)
{
    if (!socket)
        return false;
    qint64 sent = 0;
#ifdef Q_OS_UNIX
    if (socket->bytesToWrite() == 0 && socket->state() == QLocalSocket::ConnectedState
        && socket->socketDescriptor() >= 0) {
        // iovec has no const form; sendmsg only reads these buffers.
        iovec parts[2] = {{const_cast<char *>(head.constData()), size_t(head.size())},
                          {const_cast<char *>(body.constData()), size_t(body.size())}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = 2;
        ssize_t n;
        do {
            n = ::sendmsg(int(socket->socketDescriptor()), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        sent = n > 0 ? qint64(n) : 0;
    }
#endif
    // The count runs across both parts. With a head of 10 and a body of 100, 4 sent leaves 6 head
    // bytes and the whole body; 30 sent leaves the body from offset 20.
    if (sent < head.size()) {
        if (!writeRest(socket, head, sent))
            return false;
        sent = 0;
    } else {
        sent -= head.size();
    }
    return writeRest(socket, body, sent);
}

bool writeNow(QAbstractSocket *socket, const QByteArray &bytes)
{
    if (!socket)
        return false;
    qint64 sent = 0;
    // Plain TCP only: an encrypting socket's descriptor carries its own records.
    if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState
        && socket->socketType() == QAbstractSocket::TcpSocket && !socket->inherits("QSslSocket"))
        sent = sendNow(socket->socketDescriptor(), bytes);
    return writeRest(socket, bytes, sent);
}

} // namespace SocketWrite
