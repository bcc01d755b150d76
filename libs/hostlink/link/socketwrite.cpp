#include "socketwrite.h"

#include <QAbstractSocket>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>

#include <cerrno>
#endif

namespace {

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
    return sent > 0 ? qint64(sent) : 0;
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(bytes)
    return 0;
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
