#pragma once

#include "simengine.h"

#include <QHostAddress>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QThread;
class QUdpSocket;

struct SimOptions
{
    QHostAddress address = QHostAddress(QStringLiteral("127.0.0.2"));
    quint16 tcpPort = 5200;
    bool tcp = true;
    bool udp = false;      // answers broadcast "rqProMI:" on UDP port 3800 from `address`
    quint16 udpPort = 3800;
    bool pty = false;      // a pseudo-terminal in raw mode
    QString ptyLink;       // optional symbolic link to the pty's path
};

// The simulated controller: one engine behind TCP, UDP discovery and
// pseudo-terminal front ends. Lives on the thread that calls start().
class SimController : public QObject
{
    Q_OBJECT
public:
    explicit SimController(QObject *parent = nullptr);
    ~SimController() override;

    bool start(const SimOptions &options);
    void stop();

    SimEngine *engine() { return &m_engine; }
    const SimOptions &options() const { return m_options; }
    // "<address>:<port>", the name under which the device server lists it.
    QString networkPortName() const;
    QString ptyPath() const { return m_ptyLink.isEmpty() ? m_ptyPath : m_ptyLink; }
    int connectionCount() const;
    QString errorString() const { return m_error; }

private:
    void onNewConnection();
    void onUdp();
    void onPtyReadable();

    SimEngine m_engine;
    SimOptions m_options;
    QTcpServer *m_server = nullptr;
    QHash<int, QTcpSocket *> m_sockets;
    QUdpSocket *m_udp = nullptr;
    QUdpSocket *m_udpAnswer = nullptr;
    int m_ptyMaster = -1;
    int m_ptySlave = -1;
    int m_ptyStream = 0;
    QSocketNotifier *m_ptyNotifier = nullptr;
    QString m_ptyPath;
    QString m_ptyLink;
    QString m_error;
};

// Runs a SimController on a thread of its own, for callers that block their
// own thread while talking to it.
class SimControllerThread
{
public:
    SimControllerThread();
    ~SimControllerThread();

    bool start(const SimOptions &options);
    SimController *controller() { return m_controller; }
    SimEngine *engine() { return m_controller->engine(); }

private:
    QThread *m_thread;
    SimController *m_controller;
};
