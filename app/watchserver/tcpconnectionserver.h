#pragma once

#include "monitorenums.h"
#include "socketpackagedata.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>

class ListenerKeeper;
class QLocalServer;
#include <QLocalSocket>

// One accepted monitoring client. Every complete frame is cut as soon as its
// bytes are in; a frame above the cap, or a frame the parser refuses, closes
// this client only.
class TCPConnectionClient : public QObject
{
    Q_OBJECT
public:
    TCPConnectionClient(QLocalSocket *socket, QObject *parent);
    ~TCPConnectionClient() override;

    void unInit();
    void onMSGToAppClient(const SocketPackageData &frame);
    void send(const QByteArray &bytes);
    qint64 unsentBytes() const;
    QLocalSocket *socket() const { return m_socket; }
    quintptr descriptor() const { return m_descriptor; }
    void setDescriptor(quintptr descriptor) { m_descriptor = descriptor; }

public slots:
    void slot_ReadyRead();

signals:
    void notify_Pack(SocketPackageData *frame);

private:
    QPointer<QLocalSocket> m_socket;
    quintptr m_descriptor = 0;
    MonitorFrameBuffer m_buffer;
};

// The local socket server of the monitoring link, one per process.
class TCPConnectionServer : public QObject
{
    Q_OBJECT
public:
    static TCPConnectionServer *instance();
    static void releaseinstance();

    // Listens on the name; false when it cannot (the reason is logged).
    bool init(const QString &name = QStringLiteral("kivoVigilSver2.0"));
    void unInit();
    void onMSGToAllAppClient(const SocketPackageData &frame);
    int clientCount() const { return m_clients.size(); }
    // What one client may leave unread, and all clients together; past it
    // a client is disconnected at once (the one holding most, for the
    // whole bound), so that a client that stops reading pins no memory.
    static constexpr qint64 MaxUnsentPerClient = 64 * 1024 * 1024;
    static constexpr qint64 MaxUnsentTotal = 256 * 1024 * 1024;
    qint64 unsentBytes(quintptr key) const;
    qint64 unsentTotal() const;
    QList<quintptr> clientKeys() const { return m_clients.keys(); }
    // Times the listening socket was lost and opened again.
    int relistenCount() const { return m_relistens; }
    // Clients kept at once (from the descriptor limit); connections beyond
    // are closed as they come, so that the descriptors never run out.
    int maxClients() const { return m_maxClients; }
    void setMaxClients(int count) { m_maxClients = count; }

public slots:
    void newConnection();
    void slot_disconnectSocket();

signals:
    void notify_Pack(SocketPackageData *frame);

private:
    TCPConnectionServer() = default;
    // Room for `bytes` more for `key`; false when that client is the one
    // disconnected for it.
    bool makeRoomFor(quintptr key, qint64 bytes);
    ~TCPConnectionServer() override;

    QMap<quintptr, TCPConnectionClient *> m_clients;
    QLocalServer *m_server = nullptr;
    ListenerKeeper *m_keeper = nullptr;
    quintptr m_nextDescriptor = 1;
    int m_maxClients = 0;
    quint64 m_refused = 0;
    int m_relistens = 0;

    static TCPConnectionServer *s_instance;
    static QMutex s_lock;
};

// Turns received frames into requests and sends replies to every client.
class ServerStub : public QObject
{
    Q_OBJECT
public:
    explicit ServerStub(QObject *parent = nullptr);
    ~ServerStub() override;

    bool startServer(const QString &name = QStringLiteral("kivoVigilSver2.0"));

public slots:
    void notify_Pack(SocketPackageData *frame);
    void sendMonitorData(enum_socket_cmd_Type type, const QByteArray &json);

signals:
    void signal_notifyCmd(enum_socket_cmd_Type type, const QByteArray &josnData);
};
