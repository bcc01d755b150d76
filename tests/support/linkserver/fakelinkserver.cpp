/*
 * Accepts local socket clients, cuts their bytes into frames and answers them. Each client is
 * known by a number whose record in m_clients holds its socket and its partly read frame. Bytes go
 * from onReadyRead() to handleMessage(), which records and announces the message and then may
 * answer it; an answer is built as a request object, turned to text, framed and written by
 * sendRaw(). Slots and repliers run in the middle of this path and may drop clients, so the code
 * looks a client up by number again after calling out.
 */
#include "fakelinkserver.h"

#include "localsocketplace.h"
#include "packagerequest.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

FakeLinkServer::FakeLinkServer(QObject *parent)
    : QObject(parent)
{
}

FakeLinkServer::~FakeLinkServer()
{
    // Frees the Client records too: they are plain structs, which the deletion of child objects
    // would not reach.
    close();
}

// After a false return the server object stays allocated without listening; the next listen() or
// close() deletes it.
bool FakeLinkServer::listen(const QString &name)
{
    close();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &FakeLinkServer::onNewConnection);
    // Where the programs look for it: the user's folder of local sockets.
    const QString path = LocalSocketPlace::path(name);
    if (path.isEmpty())
        return false;
    // A socket file left by a process that ended abruptly would make listen() fail because the
    // address is in use.
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void FakeLinkServer::close()
{
    // First: the accepted sockets are children of the listening server and
    // go with it.
    dropClients();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

void FakeLinkServer::dropClients()
{
    // A copy of the keys, since the loop takes entries out of the hash.
    const QList<int> ids = m_clients.keys();
    for (int id : ids) {
        Client *client = m_clients.take(id);
        QLocalSocket *socket = client->socket;
        // Cut off before the socket closes, so that onDisconnected() does not run as well and
        // clientDisconnected is emitted once, below.
        QObject::disconnect(socket, nullptr, this, nullptr);
        // Graceful: what was written still reaches the client before the close.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The deletion is connected before this call because, with nothing left to write,
        // disconnected can be emitted inside it.
        socket->disconnectFromServer();
        delete client;
        emit clientDisconnected(id);
    }
}

int FakeLinkServer::lastClient() const
{
    // The hash has no order, but numbers only grow, so the largest key is the newest client: with
    // 2 and 5 connected the result is 5.
    int last = -1;
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it)
        last = qMax(last, it.key());
    return last;
}

QList<FakeLinkServer::Message> FakeLinkServer::messagesWithId(int id) const
{
    QList<Message> found;
    for (const Message &m : m_messages) {
        if (m.id == id)
            found.append(m);
    }
    return found;
}

void FakeLinkServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Numbers start at 1 and are not reused, even after a new listen(), so a late call with an
        // old number finds no client.
        const int id = m_nextClient++;
        auto *client = new Client;
        client->socket = socket;
        m_clients.insert(id, client);
        ++m_connections;
        connect(socket, &QLocalSocket::readyRead, this, [this, id] { onReadyRead(id); });
        connect(socket, &QLocalSocket::disconnected, this, [this, id] { onDisconnected(id); });
        emit clientConnected(id);
        // Bytes that came before readyRead was connected would raise no signal here, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            onReadyRead(id);
    }
}

void FakeLinkServer::onReadyRead(int id)
{
    Client *client = m_clients.value(id);
    if (!client)
        return;
    // A frame may arrive in pieces; the reader keeps an unfinished one until the next call.
    client->reader.append(client->socket->readAll());
    QByteArray payload;
    for (;;) {
        const LinkFrameReader::Status status = client->reader.takeFrame(&payload);
        if (status == LinkFrameReader::Status::Frame) {
            handleMessage(id, payload);
            // A handler may have dropped the client.
            client = m_clients.value(id);
            if (!client)
                return;
            continue;
        }
        if (status == LinkFrameReader::Status::Oversize) {
            ++m_oversize;
            // Removed and disconnected before abort(), which would otherwise lead to
            // onDisconnected() and a second clientDisconnected.
            m_clients.remove(id);
            QObject::disconnect(client->socket, nullptr, this, nullptr);
            client->socket->abort();
            // Deleted later because this code may be running inside a signal of that same socket.
            client->socket->deleteLater();
            delete client;
            emit clientDisconnected(id);
        }
        return;
    }
}

void FakeLinkServer::onDisconnected(int id)
{
    Client *client = m_clients.take(id);
    if (!client)
        return;
    client->socket->deleteLater();
    delete client;
    emit clientDisconnected(id);
}

void FakeLinkServer::handleMessage(int client, const QByteArray &payload)
{
    int id = 0; // a frame of length 0 counts as a registration, as on the real server
    LinkCodec::payloadType(payload, &id);
    const QString text = LinkCodec::payloadText(payload);
    Message message{client, id, text};
    if (m_recording)
        m_messages.append(message);
    // Emitted after recording and before any automatic answer: a slot already finds the message in
    // messages(), and can still switch the answer off for it.
    emit messageReceived(client, id, text);

    if (id == int(MessageIDs::registerRequest) && m_autoRegister) {
        sendNotice(int(NotifyTypes::registerReply), LinkCodec::makeRegisterReply(tableText(), m_version), client);
    } else if (id >= int(MessageIDs::requestReadData) && id <= int(MessageIDs::requestWriteMemData)
               && m_autoComplete) {
        completeRequest(message);
    }
}

// The caller owns the result, which is null for ids outside 7 to 12.
PackageBase *FakeLinkServer::makeReply(int messageId, const QString &requestText) const
{
    PackageBase *reply = nullptr;
    switch (MessageIDs(messageId)) {
    case MessageIDs::requestReadData: {
        auto *read = new PackageRequestReadData;
        read->unPackageRequest(requestText);
        QByteArray data(read->getReplyDataLength(), '\0');
        // Only the low byte of the address is kept: a read of 4 bytes from 0x1FE gives FE FF 00
        // 01.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char((read->getLowAddr() + i) & 0xFF);
        read->setData(data);
        read->setDataLength(unsigned(data.size()));
        reply = read;
        break;
    }
    case MessageIDs::requestReadFile: {
        auto *read = new PackageRequestReadFile;
        read->unPackageRequest(requestText);
        reply = read;
        break;
    }
    case MessageIDs::requestReadMemData: {
        auto *read = new PackageRequestReadMemData;
        read->unPackageRequest(requestText);
        reply = read;
        break;
    }
    case MessageIDs::requestWriteData: {
        auto *write = new PackageRequestWriteData;
        write->unPackageRequest(requestText);
        reply = write;
        break;
    }
    case MessageIDs::requestWriteFile: {
        auto *write = new PackageRequestWriteFile;
        write->unPackageRequest(requestText);
        reply = write;
        break;
    }
    case MessageIDs::requestWriteMemData: {
        auto *write = new PackageRequestWriteMemData(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), false, 0, 0);
        write->unPackageRequest(requestText);
        reply = write;
        break;
    }
    default:
        return nullptr;
    }
    reply->setCommResult(CommResults::ok);
    reply->setPackResult(PackageResults::ok);
    reply->setAckCode(0);
    return reply;
}

QString FakeLinkServer::completionText(int messageId, const QString &requestText,
                                       const std::function<void(PackageBase *)> &adjust) const
{
    std::unique_ptr<PackageBase> reply(makeReply(messageId, requestText));
    if (!reply)
        return QString();
    // Runs before the text is made, so changes to the reply show up in it.
    if (adjust)
        adjust(reply.get());
    QString text;
    // Each cast matches the class makeReply() created for the same id; the default can only be
    // requestWriteMemData, as other ids gave null above.
    switch (MessageIDs(messageId)) {
    case MessageIDs::requestReadData:
        text = static_cast<PackageRequestReadData *>(reply.get())->makePackageReply();
        break;
    case MessageIDs::requestReadFile:
        text = static_cast<PackageRequestReadFile *>(reply.get())->makePackageReply();
        break;
    case MessageIDs::requestReadMemData:
        text = static_cast<PackageRequestReadMemData *>(reply.get())->makePackageReply();
        break;
    case MessageIDs::requestWriteData:
        text = static_cast<PackageRequestWriteData *>(reply.get())->makePackageReply();
        break;
    case MessageIDs::requestWriteFile:
        text = static_cast<PackageRequestWriteFile *>(reply.get())->makePackageReply();
        break;
    default:
        text = static_cast<PackageRequestWriteMemData *>(reply.get())->makePackageReply();
        break;
    }
    // Completion notices 11 to 16 follow messages 7 to 12 in order.
    return LinkCodec::appendCompletionSuffix(text, messageId + 4);
}

// The replier goes first, so `adjust` has the last word; it runs even when the replier declines to
// answer. True means that the notice was handed to sendNotice(), not that the client was still
// connected.
bool FakeLinkServer::completeRequest(const Message &request, const std::function<void(PackageBase *)> &adjust)
{
    bool answer = true;
    const QString text = completionText(request.id, request.text, [&](PackageBase *reply) {
        if (m_replier)
            answer = m_replier(request.id, reply);
        if (adjust)
            adjust(reply);
    });
    if (!answer || text.isEmpty())
        return false;
    // Request 7 is answered by notice 11, request 12 by notice 16.
    sendNotice(request.id + 4, text, request.client);
    return true;
}

void FakeLinkServer::sendNotice(int type, const QString &text, int client)
{
    sendRaw(LinkCodec::makeFrame(type, text), client);
}

void FakeLinkServer::sendRaw(const QByteArray &bytes, int client)
{
    // A number with no client writes nothing and reports nothing; 0 is such a number, as clients
    // count from 1.
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it) {
        if (client < 0 || it.key() == client)
            it.value()->socket->write(bytes);
    }
}
