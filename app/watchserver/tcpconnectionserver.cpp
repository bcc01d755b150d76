#include "tcpconnectionserver.h"

#include "listenerkeeper.h"
#include "localsocketplace.h"
#include "socketwrite.h"

#include "watchserverlog.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>

// ---------------------------------------------------------------------------
// TCPConnectionClient

TCPConnectionClient::TCPConnectionClient(QLocalSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    connect(socket, &QLocalSocket::readyRead, this, &TCPConnectionClient::slot_ReadyRead);
}

TCPConnectionClient::~TCPConnectionClient()
{
    unInit();
}

void TCPConnectionClient::unInit()
{
    if (!m_socket)
        return;
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->close();
    m_socket = nullptr;
}

void TCPConnectionClient::slot_ReadyRead()
{
    if (!m_socket || sender() != m_socket)
        return;
    if (!m_buffer.append(m_socket->readAll())) {
        qCWarning(lcWatchServer) << "frame above the limit; client closed";
        m_socket->abort();
        return;
    }
    for (const QByteArray &bytes : m_buffer.takeAllFrames()) {
        SocketPackageData frame;
        if (!frame.unPackageReply(bytes)) {
            qCWarning(lcWatchServer) << "malformed frame; client closed";
            m_buffer.clear();
            if (m_socket)
                m_socket->abort();
            return;
        }
        emit notify_Pack(&frame);
        if (!m_socket)
            return;
    }
}

void TCPConnectionClient::onMSGToAppClient(const SocketPackageData &frame)
{
    send(frame.packWithLengthPrefix(frame.offsetCode()));
}

void TCPConnectionClient::send(const QByteArray &bytes)
{
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    // Straight to the descriptor as far as it takes the bytes; the rest is
    // written by the event loop, so a slow client does not hold the others up.
    SocketWrite::writeNow(m_socket, bytes);
}

qint64 TCPConnectionClient::unsentBytes() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

// ---------------------------------------------------------------------------
// TCPConnectionServer

TCPConnectionServer *TCPConnectionServer::s_instance = nullptr;
QMutex TCPConnectionServer::s_lock;

TCPConnectionServer *TCPConnectionServer::instance()
{
    if (!s_instance) {
        QMutexLocker locker(&s_lock);
        if (!s_instance)
            s_instance = new TCPConnectionServer;
    }
    return s_instance;
}

void TCPConnectionServer::releaseinstance()
{
    QMutexLocker locker(&s_lock);
    delete s_instance;
    s_instance = nullptr;
}

TCPConnectionServer::~TCPConnectionServer()
{
    unInit();
    qDeleteAll(m_clients);
    m_clients.clear();
    delete m_keeper;
    delete m_server;
}

bool TCPConnectionServer::init(const QString &name)
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer;
    connect(m_server, &QLocalServer::newConnection, this, &TCPConnectionServer::newConnection);
    // Owner only: the link carries configuration and commands for the cards.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // In the user's own folder: no other user can take the name first.
    QString error;
    const QString path = LocalSocketPlace::path(name, &error);
    if (path.isEmpty()) {
        qCWarning(lcWatchServer).noquote() << "cannot listen on" << name << error;
        return false;
    }
    if (!m_server->listen(path)) {
        qCWarning(lcWatchServer) << "cannot listen on" << path << m_server->errorString();
        return false;
    }
    m_maxClients = DescriptorLimit::clientBound();
    // Qt closes the socket when an accept fails: it listens again, or the
    // server ends with the reason rather than serve nobody.
    m_keeper = new ListenerKeeper(
        m_server, path,
        [this](qintptr) {
            qCWarning(lcWatchServer) << "the monitoring link stopped listening (" << m_server->errorString()
                                     << "); listening again";
        },
        [this](qintptr) {
            ++m_relistens;
            qCInfo(lcWatchServer) << "the monitoring link listens again";
        },
        [path](const QString &error) {
            std::fprintf(stderr, "WatchServer: cannot listen on %s again: %s\n", qPrintable(path), qPrintable(error));
            QCoreApplication::exit(2);
        });
    return true;
}

void TCPConnectionServer::unInit()
{
    if (m_keeper)
        m_keeper->stop();
    if (m_server) {
        disconnect(m_server, nullptr, this, nullptr);
        m_server->close();
    }
    const QList<TCPConnectionClient *> clients = m_clients.values();
    for (TCPConnectionClient *client : clients) {
        // Closing would report the disconnect back into the map.
        if (client->socket())
            disconnect(client->socket(), nullptr, this, nullptr);
        client->unInit();
    }
}

void TCPConnectionServer::newConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_maxClients > 0 && m_clients.size() >= m_maxClients) {
            // Closed at once: the descriptors left keep the link listening.
            if (m_refused++ % 100 == 0)
                qCWarning(lcWatchServer) << "already" << m_clients.size() << "clients; a new connection is closed";
            socket->abort();
            delete socket;
            continue;
        }
        // A screen reply of a large wall is megabytes: it then leaves in one
        // call, not in a pass of the event loop per 200 KiB the client reads.
        SocketWrite::widenSendBuffer(socket->socketDescriptor());
        auto *client = new TCPConnectionClient(socket, this);
        // Keys are our own running numbers, never reused.
        const quintptr key = m_nextDescriptor++;
        client->setDescriptor(key);
        socket->setProperty("watchServerKey", QVariant::fromValue<qulonglong>(key));
        connect(socket, &QLocalSocket::disconnected, this, &TCPConnectionServer::slot_disconnectSocket);
        m_clients.insert(key, client);
        connect(client, &TCPConnectionClient::notify_Pack, this, &TCPConnectionServer::notify_Pack);
    }
}

void TCPConnectionServer::slot_disconnectSocket()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        return;
    const quintptr key = quintptr(socket->property("watchServerKey").toULongLong());
    TCPConnectionClient *client = m_clients.take(key);
    if (!client)
        return;
    client->unInit();
    client->deleteLater();
    socket->deleteLater();
    // A descriptor is free again.
    if (m_keeper)
        m_keeper->check();
}

qint64 TCPConnectionServer::unsentBytes(quintptr key) const
{
    const TCPConnectionClient *client = m_clients.value(key, nullptr);
    return client ? client->unsentBytes() : 0;
}

qint64 TCPConnectionServer::unsentTotal() const
{
    qint64 total = 0;
    for (const TCPConnectionClient *client : m_clients)
        total += client->unsentBytes();
    return total;
}

bool TCPConnectionServer::makeRoomFor(quintptr key, qint64 bytes)
{
    const auto drop = [this](quintptr gone, const char *why) {
        TCPConnectionClient *client = m_clients.take(gone);
        if (!client)
            return;
        qCWarning(lcWatchServer) << "client" << gone << "does not read its replies (" << client->unsentBytes()
                                 << "bytes unread," << why << "); disconnected";
        QLocalSocket *socket = client->socket();
        if (socket) {
            disconnect(socket, nullptr, this, nullptr);
            // Closed now, not once what waits is written.
            socket->abort();
        }
        client->unInit();
        client->deleteLater();
        if (socket)
            socket->deleteLater();
    };
    TCPConnectionClient *client = m_clients.value(key, nullptr);
    if (!client)
        return false;
    if (client->unsentBytes() + bytes > MaxUnsentPerClient) {
        drop(key, "past its share");
        return false;
    }
    qint64 total = unsentTotal();
    while (total + bytes > MaxUnsentTotal) {
        // The client holding the most goes first.
        quintptr most = key;
        qint64 held = client->unsentBytes();
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            if (it.value()->unsentBytes() > held) {
                held = it.value()->unsentBytes();
                most = it.key();
            }
        }
        drop(most, "the server's bound reached");
        if (most == key)
            return false;
        total -= held;
    }
    return true;
}

void TCPConnectionServer::onMSGToAllAppClient(const SocketPackageData &frame)
{
    const QByteArray bytes = frame.packWithLengthPrefix(frame.offsetCode());
    // A write that finds its client gone ends that connection at once, and
    // the client leaves the map while this walks it: walk a copy of the keys.
    const QList<quintptr> keys = m_clients.keys();
    for (const quintptr key : keys) {
        TCPConnectionClient *client = m_clients.value(key, nullptr);
        if (!client)
            continue;
        // Behind bytes that wait already, all of these wait too.
        if (client->unsentBytes() > 0 && !makeRoomFor(key, bytes.size()))
            continue;
        client->send(bytes);
        // What the descriptor did not take of a first frame waits as well.
        if (m_clients.contains(key) && client->unsentBytes() > 0)
            makeRoomFor(key, 0);
    }
}
// ---------------------------------------------------------------------------
// ServerStub

ServerStub::ServerStub(QObject *parent)
    : QObject(parent)
{
}

ServerStub::~ServerStub()
{
    TCPConnectionServer::releaseinstance();
}

bool ServerStub::startServer(const QString &name)
{
    TCPConnectionServer *server = TCPConnectionServer::instance();
    connect(server, &TCPConnectionServer::notify_Pack, this, &ServerStub::notify_Pack, Qt::UniqueConnection);
    return server->init(name);
}

void ServerStub::notify_Pack(SocketPackageData *frame)
{
    if (!frame)
        return;
    emit signal_notifyCmd(enum_socket_cmd_Type(frame->offsetCode()), frame->packageData());
}

void ServerStub::sendMonitorData(enum_socket_cmd_Type type, const QByteArray &json)
{
    SocketPackageData frame;
    frame.setOffsetCode(int(type));
    frame.setDataLen(json.size());
    frame.setPackageData(json);
    TCPConnectionServer::instance()->onMSGToAllAppClient(frame);
}
