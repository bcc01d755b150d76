#include "sever.h"

#include "packdll_log.h"
#include "socketwrite.h"

#include <QLocalServer>
#include <QPointer>

SeverBase::~SeverBase() = default;

bool SeverBase::SendData(const QByteArray &, qintptr)
{
    return false;
}

bool SeverBase::SendData(const QByteArray &)
{
    return false;
}

Sever::Sever(QObject *parent) : SeverBase(parent)
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &Sever::newConnection);
    // Registers, firmware and factory resets are reachable through this
    // socket: the same user only.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    const bool listening = m_localServer->listen(LinkCodec::serverName());
    if (listening) {
        emit SeverlistenError(true, QStringLiteral("sever listen successfull!"));
    } else {
        m_error = m_localServer->errorString();
        qCWarning(lcPackDll) << "local server not listening:" << m_error;
        emit SeverlistenError(false, QStringLiteral("sever listen error!"));
    }
}

Sever::~Sever()
{
    m_localServer->close();
    for (Client *client : qAsConst(m_sockets)) {
        client->socket->disconnect(this);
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
    if (m_localServer->isListening())
        m_localServer->close();
}

void Sever::newConnection()
{
    while (QLocalSocket *socket = m_localServer->nextPendingConnection()) {
        const qintptr handle = m_nextHandle++;
        auto *client = new Client;
        client->socket = socket;
        SocketWrite::widenSendBuffer(socket->socketDescriptor());
        m_sockets.insert(handle, client);
        connect(socket, &QLocalSocket::readyRead, this, [this, handle] { readyRead(handle); });
        connect(socket, &QLocalSocket::disconnected, this, [this, handle] { DisconnectSocket(handle); });
        connect(socket, &QLocalSocket::stateChanged, this, [this, handle](QLocalSocket::LocalSocketState state) {
            if (state == QLocalSocket::UnconnectedState || state == QLocalSocket::ClosingState)
                DisconnectSocket(handle);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        emit ConnectClientNumber(handle);
        // Bytes that came with the connection.
        if (socket->bytesAvailable() > 0)
            readyRead(handle);
    }
}

void Sever::readyRead(qintptr handle)
{
    Client *client = m_sockets.value(handle);
    if (!client)
        return;
    // What arrived, in one piece: readAll() grows a 16 KiB buffer twice per call.
    const QByteArray bytes = client->socket->read(client->socket->bytesAvailable());
    if (client->reader.append(bytes) == LinkFrameReader::Status::Oversize) {
        // Whole frames before the oversize one are still handed on.
        takeFrames(handle, client);
        qCWarning(lcPackDll) << "frame length above the limit, closing client" << handle;
        scheduleHandOn();
        client->socket->abort();
        return;
    }
    const bool cut = takeFrames(handle, client);
    qCDebug(lcPackDll) << "DataLength::" << client->reader.bufferedBytes();
    if (!cut)
        return;
    // The first message goes on in this turn (a request then reaches its
    // port without another pass through the event loop); the rest follow one
    // per turn. Bytes read inside a hand-on (a handler waiting for its reply
    // to be written can read more) wait for their turn instead of nesting.
    if (m_handingOn || m_handOnQueued)
        scheduleHandOn();
    else
        NotifyThreadFun();
}

bool Sever::takeFrames(qintptr handle, Client *client)
{
    QByteArray payload;
    bool cut = false;
    while (client->reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
        RecivedData message;
        message.ID = handle;
        int type = 0; // an empty payload is message 0 with no text
        LinkCodec::payloadType(payload, &type);
        message.msgPara = type;
        // In place: a data write's payload is a megabyte.
        payload.remove(0, 1);
        message.data = payload;
        message.lParam = int(handle);
        m_received.append(message);
        cut = true;
    }
    return cut;
}

void Sever::scheduleHandOn()
{
    if (m_handOnQueued || m_received.isEmpty())
        return;
    m_handOnQueued = true;
    QMetaObject::invokeMethod(this, &Sever::NotifyThreadFun, Qt::QueuedConnection);
}

void Sever::NotifyThreadFun()
{
    m_handOnQueued = false;
    if (m_received.isEmpty())
        return;
    // One message per turn, so that a client's burst does not starve the
    // rest of the server's event loop.
    const RecivedData message = m_received.takeFirst();
    QPointer<Sever> self(this);
    const bool outer = m_handingOn; // a handler's own event loop can run the next turn
    m_handingOn = true;
    emit ReceivedData(message.ID, message.msgPara, message.data, message.lParam);
    if (!self)
        return;
    m_handingOn = outer;
    scheduleHandOn();
}

void Sever::DisconnectSocket(qintptr handle)
{
    Client *client = m_sockets.take(handle);
    if (!client)
        return;
    client->socket->disconnect(this);
    if (client->socket->state() != QLocalSocket::UnconnectedState)
        client->socket->abort();
    client->socket->deleteLater();
    delete client;
    emit DisconnectClientSocket(handle);
}

bool Sever::SendData(const QByteArray &bytes, qintptr handle)
{
    Client *client = m_sockets.value(handle);
    if (!client)
        return false;
    QLocalSocket *socket = client->socket;
    if (socket->state() != QLocalSocket::ConnectedState || !socket->isOpen())
        return false;
    if (!SocketWrite::writeNow(socket, LinkCodec::frameHead(bytes.size()), bytes))
        return false;
    // Most frames leave at once; the wait matters only for a client that
    // does not read.
    while (socket->bytesToWrite() > 0) {
        if (!socket->waitForBytesWritten(m_writeTimeout))
            return false;
    }
    return true;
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
