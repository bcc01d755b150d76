#pragma once

#include "monitorenums.h"
#include "socketpackagedata.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class MonitorStoreController;
class QLocalSocket;
class QTimer;
class SerializeController;

// The main program's end of the monitoring link "kivoVigilSver2.0". It never
// waits on the socket: it connects in the background, only to a socket file
// that belongs to the current user, and cuts every complete frame as soon
// as its bytes are in (a declared length above the cap closes the link).
class MonitorMsgSocketClient : public QObject
{
    Q_OBJECT
public:
    explicit MonitorMsgSocketClient(const QString &serverName = QStringLiteral("kivoVigilSver2.0"),
                                    QObject *parent = nullptr);
    ~MonitorMsgSocketClient() override;

    // Starts connecting unless connected or connecting; true when connected.
    bool connectServer();
    // Writes one frame behind its length; false when not connected.
    bool sendData(const QByteArray &frame);
    bool isConnected() const;
    void disconnectServer();

    // The file the server name stands for (in the user's folder of local
    // sockets; empty when that folder is refused), and whether it is ours to
    // use.
    static QString socketPath(const QString &serverName, QString *error = nullptr);
    static bool socketOwnedByUser(const QString &serverName);

signals:
    void signal_receiveMsg(const QByteArray &infos);
    void signal_connected();
    // A connect attempt that failed, or a link that was lost.
    void signal_disconnected(bool wasConnected);

private:
    void slot_readData();
    void onError();

    QString m_serverName;
    QLocalSocket *m_socket = nullptr;
    MonitorFrameBuffer m_buffer;
    bool m_connected = false;
    bool m_connecting = false;
};

// Queues the main program's monitoring requests, sends them in order as soon
// as the link is up, and applies every reply to the model as it arrives.
// While the server cannot be reached it keeps the requests and retries with
// back-off (0.5 s doubling to 5 s). A request not sent within 10 s, and each
// command still awaiting its reply when the link is lost, is reported once
// as failed. The waits follow the program's time scale.
class MonitorClientProxy : public QObject
{
    Q_OBJECT
public:
    explicit MonitorClientProxy(const QString &serverName = QStringLiteral("kivoVigilSver2.0"),
                                QObject *parent = nullptr);
    ~MonitorClientProxy() override;

    void setModelController(MonitorStoreController *controller) { m_controller = controller; }
    MonitorStoreController *modelController() const { return m_controller; }
    void initModelData();

    void sendCmd(enum_socket_cmd_Type cmd);
    // The frame of a request; sent, when given, gets its payload.
    QByteArray packSendRequest(enum_socket_cmd_Type cmd, QByteArray *sent = nullptr);
    bool deserializeJsonData(const SocketPackageData &package);

    // Gives the link up for good: stops retrying and reports every request
    // still queued once as failed.
    void abandon();

    bool isConnected() const { return m_client && m_client->isConnected(); }
    int queuedCount() const { return m_queue.size(); }
    QSet<int> awaitedCommands() const { return m_awaited; }

    static constexpr int FirstRetryMs = 500;
    static constexpr int LastRetryMs = 5000;
    static constexpr int SendDeadlineMs = 10000;

signals:
    void singal_sendToModel(bool res, enum_socket_cmd_Type type);
    // A link that was up went down (the server closed it or ended), after
    // the commands awaiting replies were reported.
    void signal_linkLost();

public slots:
    void slot_receiveMsg(const QByteArray &data);

private:
    struct Request
    {
        int command = 0;
        QByteArray frame;
        QByteArray payload;
        QElapsedTimer queued;
    };

    void flush();
    void onConnected();
    void onDisconnected(bool wasConnected);
    void scheduleRetry();
    void checkDeadlines();
    static int scaled(int ms);

    MonitorMsgSocketClient *m_client = nullptr;
    SerializeController *m_serializer = nullptr;
    MonitorStoreController *m_controller = nullptr;
    QList<Request> m_queue;
    QSet<int> m_awaited;
    // The configurations this link sent, oldest first: the server answers
    // each with its own configuration once it takes the request.
    QList<QByteArray> m_configsSent;
    QTimer *m_retryTimer = nullptr;
    QTimer *m_deadlineTimer = nullptr;
    int m_retryMs = FirstRetryMs;
};
