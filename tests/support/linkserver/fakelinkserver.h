#pragma once

#include "linkcodec.h"
#include "packagebase.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// A device server stand-in on the local socket: it speaks the link's frames,
// records every client message and answers registration and requests by
// script. Lives in one thread (it may be moved to its own); every call is
// made in that thread.
class FakeLinkServer : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        int client = 0;
        int id = 0;
        QString text;
    };

    // Called with every request (ids 7 to 12) and its reply, already filled
    // with the request fields and a successful outcome (a data read carries
    // replyDataLength bytes, byte i being (lowAddr + i) & 0xFF). Change the
    // reply as the test needs; return false to leave the request unanswered.
    using Replier = std::function<bool(int messageId, PackageBase *reply)>;

    explicit FakeLinkServer(QObject *parent = nullptr);
    ~FakeLinkServer() override;

    // Listens on `name` (the device server's name by default), replacing a
    // stale socket file; reachable by the same user only.
    Q_INVOKABLE bool listen(const QString &name = LinkCodec::serverName());
    // Stops listening and closes every client connection (bytes written before still arrive).
    Q_INVOKABLE void close();

    void setVersion(const QString &version) { m_version = version; }
    void setTable(const QList<LinkTableRow> &rows) { m_rows = rows; }
    QString tableText() const { return LinkCodec::SerializationEquipmentTable(m_rows); }
    // Answer message 0 with notice 0 (on by default).
    void setAutoRegister(bool on) { m_autoRegister = on; }
    // Answer requests with their completion notice (on by default).
    void setAutoComplete(bool on) { m_autoComplete = on; }
    void setReplier(const Replier &replier) { m_replier = replier; }

    // Notice to one client, or to every client with -1.
    void sendNotice(int type, const QString &text, int client = -1);
    // Bytes as they are, for split, merged or malformed frames.
    void sendRaw(const QByteArray &bytes, int client = -1);
    // Answers a recorded request now (after the replier, if any, adjusted it).
    bool completeRequest(const Message &request, const std::function<void(PackageBase *)> &adjust = {});
    // The completion notice text that answers a request text.
    QString completionText(int messageId, const QString &requestText,
                           const std::function<void(PackageBase *)> &adjust = {}) const;
    Q_INVOKABLE void dropClients();

    int clientCount() const { return m_clients.size(); }
    int connectionCount() const { return m_connections; }
    int oversizeCount() const { return m_oversize; }
    // The id of the newest client, -1 when none is connected.
    int lastClient() const;
    QList<Message> messages() const { return m_messages; }
    QList<Message> messagesWithId(int id) const;
    void clearMessages() { m_messages.clear(); }
    // Keep no message records (benchmarks).
    void setRecording(bool on) { m_recording = on; }

signals:
    void clientConnected(int client);
    void clientDisconnected(int client);
    void messageReceived(int client, int id, const QString &text);

private:
    struct Client
    {
        QLocalSocket *socket = nullptr;
        LinkFrameReader reader;
    };

    void onNewConnection();
    void onReadyRead(int client);
    void onDisconnected(int client);
    void handleMessage(int client, const QByteArray &payload);
    PackageBase *makeReply(int messageId, const QString &requestText) const;

    QLocalServer *m_server = nullptr;
    QHash<int, Client *> m_clients;
    QList<Message> m_messages;
    QString m_version = QStringLiteral("1.0");
    QList<LinkTableRow> m_rows;
    Replier m_replier;
    bool m_autoRegister = true;
    bool m_autoComplete = true;
    bool m_recording = true;
    int m_nextClient = 1;
    int m_connections = 0;
    int m_oversize = 0;
};
