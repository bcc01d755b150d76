#pragma once

#include "linkcodec.h"
#include "packdll_export.h"

#include <QByteArray>
#include <QMap>
#include <QObject>

#include <deque>
#include <functional>

class ListenerKeeper;
class QLocalServer;
class QSocketNotifier;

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
// Connections are read and written on their descriptors: a request costs one
// receive and its answer one send, with no size query and no copy through a
// socket object's buffer. A client answered while its message was handed on
// is likely to send its next one at once: that one is waited for a moment
// and read here, without a pass of the event loop, unless another client's
// message or a card's answer comes first.
// Answers a client has not read wait here, up to its share; the whole
// server's unread bytes have a bound too. A client that passes its share, or
// holds the most when the whole bound is reached, is disconnected at once,
// as a controller gone is, so that its end fails what it still waits for
// instead of waiting for answers that were dropped. Connections beyond
// maxClients() are closed as they come, so that the descriptors never run
// out; a listening socket lost all the same is opened again.
class PACKDLL_EXPORT Sever : public SeverBase
{
    Q_OBJECT
public:
    // What one client may leave unread, and all clients together.
    static constexpr qint64 MaxUnsentPerClient = 64 * 1024 * 1024;
    static constexpr qint64 MaxUnsentTotal = 256 * 1024 * 1024;

    explicit Sever(QObject *parent = nullptr);
    ~Sever() override;

    bool SendData(const QByteArray &bytes, qintptr handle) override;
    bool SendData(const QByteArray &bytes) override;
    void StopSever() override;

    bool isListening() const;
    QString errorString() const { return m_error; }
    int clientCount() const { return int(m_sockets.size()); }
    // Clients kept at once (from the descriptor limit at the start).
    int maxClients() const { return m_maxClients; }
    void setMaxClients(int count) { m_maxClients = count; }
    // Bytes not yet taken by one client, and by all.
    qint64 unsentBytes(qintptr handle) const;
    qint64 unsentTotal() const { return m_unsentTotal; }
    // Connections closed because the server held maxClients() already.
    quint64 refusedConnections() const { return m_refused; }
    // Times the listening socket was lost and opened again.
    int relistenCount() const { return m_relistens; }
    // How long an answered client's next message is waited for.
    void setNextMessageWait(int msecs) { m_awaitMs = msecs; }
    // Cut messages go to `handler` by a plain call instead of the signal.
    void setMessageHandler(std::function<void(qintptr, int, const QByteArray &, int)> handler)
    {
        m_handler = std::move(handler);
    }

    static bool ArrayCopy(const QByteArray &source, int firstIndex, QByteArray *destination, int startIndex,
                          int length);

private:
    struct Client
    {
        int descriptor = -1;
        QSocketNotifier *notifier = nullptr;
        LinkFrameReader reader;
        // Frames a client has not taken yet wait here, not in the thread:
        // a client that stops reading holds up no other.
        QByteArray unsent;
        QSocketNotifier *writable = nullptr;
    };

    void newConnection(qintptr descriptor);
    void readyRead(qintptr handle);
    void DisconnectSocket(qintptr handle);
    void NotifyThreadFun();
    void scheduleHandOn();
    bool takeFrames(qintptr handle, Client *client);
    void awaitNextMessages();
    void closeClient(Client *client);
    void writeUnsent(qintptr handle);
    // Leaves room for `bytes` more for `handle`; false when that client is
    // the one disconnected for it.
    bool makeRoomFor(qintptr handle, qint64 bytes);
    void dropUnsent(Client *client);

    QLocalServer *m_localServer = nullptr;
    ListenerKeeper *m_keeper = nullptr;
    qintptr m_listenDescriptor = -1;
    int m_maxClients = 0;
    quint64 m_refused = 0;
    int m_relistens = 0;
    qint64 m_unsentTotal = 0;
    QMap<qintptr, Client *> m_sockets;
    std::deque<RecivedData> m_received;
    // The room of a message handed on and let go of by its handler, to
    // carry the next one (a client's messages are mostly a few dozen bytes).
    QByteArray m_spareMessage;
    std::function<void(qintptr, int, const QByteArray &, int)> m_handler;
    qintptr m_nextHandle = 1;
    bool m_handOnQueued = false;
    bool m_handingOn = false;
    bool m_awaiting = false;
    // The client last answered while a message was being handed on.
    qintptr m_answered = 0;
    int m_awaitMs = 5;
    QString m_error;
};
