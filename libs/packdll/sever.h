#pragma once

#include "linkcodec.h"
#include "packdll_export.h"

#include <QByteArray>
#include <QList>
#include <QLocalSocket>
#include <QMap>
#include <QObject>

class QLocalServer;

// The device server's listening end of the device link, as the server stub
// sees it.
class PACKDLL_EXPORT SeverBase : public QObject
{
    Q_OBJECT
public:
    explicit SeverBase(QObject *parent = nullptr) : QObject(parent) {}
    ~SeverBase() override;

    virtual bool SendData(const QByteArray &bytes, qintptr handle);
    virtual bool SendData(const QByteArray &bytes);
    virtual void StopSever() {}

signals:
    void SeverlistenError(bool isListen, const QString &str);
    void ReceivedData(qintptr ID, int msgPara, const QByteArray &data, int lParam);
    void ConnectClientNumber(qintptr connectIndex);
    void DisconnectClientSocket(qintptr connectIndex);
};

// One cut client message.
struct RecivedData
{
    qintptr ID = 0;
    int msgPara = 0;
    QByteArray data;
    int lParam = 0;
};

// The local socket "kivoSver". Each client connection gets a handle of its
// own that is never reused while the server runs, so that nothing meant for
// a client that left reaches a later one on the same descriptor. Only the
// same user may connect. A frame that declares more than 16 MiB closes its
// connection. Cut messages are handed on one per event-loop turn, in order.
class PACKDLL_EXPORT Sever : public SeverBase
{
    Q_OBJECT
public:
    explicit Sever(QObject *parent = nullptr);
    ~Sever() override;

    bool SendData(const QByteArray &bytes, qintptr handle) override;
    bool SendData(const QByteArray &bytes) override;
    void StopSever() override;

    bool isListening() const;
    QString errorString() const { return m_error; }
    int clientCount() const { return m_sockets.size(); }
    // Upper bound of the wait for one client's bytes to be written.
    void setWriteTimeout(int msecs) { m_writeTimeout = msecs; }

    static bool ArrayCopy(const QByteArray &source, int firstIndex, QByteArray *destination, int startIndex,
                          int length);

private:
    struct Client
    {
        QLocalSocket *socket = nullptr;
        LinkFrameReader reader;
    };

    void newConnection();
    void readyRead(qintptr handle);
    void DisconnectSocket(qintptr handle);
    void NotifyThreadFun();
    void scheduleHandOn();
    bool takeFrames(qintptr handle, Client *client);

    QLocalServer *m_localServer = nullptr;
    QMap<qintptr, Client *> m_sockets;
    QList<RecivedData> m_received;
    qintptr m_nextHandle = 1;
    bool m_handOnQueued = false;
    bool m_handingOn = false;
    int m_writeTimeout = 30000;
    QString m_error;
};
