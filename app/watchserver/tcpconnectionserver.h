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
    ~TCPConnectionServer() override;

    QMap<quintptr, TCPConnectionClient *> m_clients;
    QLocalServer *m_server = nullptr;
    ListenerKeeper *m_keeper = nullptr;
    quintptr m_nextDescriptor = 1;
    int m_maxClients = 0;
    quint64 m_refused = 0;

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
