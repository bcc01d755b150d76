#pragma once

#include "devicebase.h"
#include "packdll_export.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QObject>

#include <atomic>

class QSocketNotifier;

// TCP connection of a network controller, on a plain descriptor: another
// thread may then write to it and read from it (a second descriptor of the
// connection) without a hand-off to this client's thread.
class WanLanController;

class PACKDLL_EXPORT TcpClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 2000;

    explicit TcpClient(QObject *parent = nullptr);
    ~TcpClient() override;

    bool Connect(const QString &ip, int port);
    // Sends the bytes; true once they are written. A reply is the comm
    // processor's business and is timed there.
    bool WriteData(const QByteArray &data, int timeoutMs);
    // Any thread, never alongside WriteData: sends through a second
    // descriptor of the connection without waiting. Bytes taken, or -1.
    qint64 writeFromAnyThread(const QByteArray &bytes);

    // Reading by another thread. While `callerReads` holds, this client's
    // own thread leaves arrivals alone (its watch goes quiet at the next
    // one) and the thread that polls a descriptor from `watchDescriptor`
    // takes them with `readFromAnyThread`.
    void setCallerReads(bool callerReads);
    // A new duplicate of the connection's descriptor for the caller to poll
    // (and close), or -1; `connection` names the connection it belongs to.
    int watchDescriptor(quint64 *connection);
    // Any thread: takes what arrived and emits readMessage on the calling
    // thread. 0 when done (or nothing waited); -1 when it cannot read now
    // (busy, or the caller does not read now); -2 when the connection is
    // another or has ended: this client's own thread then reads, and meets
    // the loss if there is one.
    int readFromAnyThread(quint64 connection);
    // This client's thread: waits up to `ms` for the connection to become
    // readable and then reads as an arrival signal would. False when
    // nothing came, the caller reads, or there is no connection.
    bool awaitArrival(int ms);

    // Takes what arrives, in place of the read signal (then not emitted);
    // null gives it back to the signal. Any thread.
    void setReceiver(WanLanController *receiver) { m_receiver.storeRelease(receiver); }

    bool IsConnected() const;
    void setReadBufferSize(int size);
    int getReadBufferSize() const;
    void setKeepAliveInterval(int value);
    bool waitForConnected(int ms);
    void disconnectFromHost();
    bool waitForDisconnected(int ms);
    // Removes every signal connection of the socket.
    void disconnected();
    void updateStatus() {}

signals:
    // `data` may point into the reader's stack: connect directly and copy
    // what is kept.
    void readMessage(const QString &ip, int port, const QByteArray &data);
    void ReadErrorMsg(QAbstractSocket::SocketError error);
    void DisConnectedTcp(const QString &ip, int port);

public slots:
    void ReadData();
    void DisConnected();
    void readError(QAbstractSocket::SocketError error);

private:
    bool connectSocket();
    void closeSocket();
    void setWatching(bool watching);
    // Reads what waits on `descriptor` and hands it on; the caller holds the
    // read lock. Bytes, 0 nothing waits, -1 closed or failed (errno in `error`).
    int takeArrivals(int descriptor, int *error);

    int m_socket = -1;
    QAtomicPointer<WanLanController> m_receiver;
    QSocketNotifier *m_readNotifier = nullptr;
    bool m_signalsCut = false;
    quint64 m_connection = 0;
    // A duplicate of the descriptor for other threads, so that their use
    // never meets a descriptor this thread has closed (and its number reused).
    QMutex m_spareLock;
    int m_spare = -1;
    std::atomic<bool> m_callerReads{false};
    bool m_connected = false;
    int m_readBufferSize = 0;
    int m_keepAlive = 500;
    // Taking bytes and handing them on is one step, so that two threads
    // reading in turn keep the order of arrival.
    QMutex m_readLock;
    bool m_inOwnRead = false; // this thread's ReadData holds the read lock
    int m_port = 0;
    QString m_ip;
    // This end's address and port, taken once per connection for the read signal.
    QString m_localAddress;
    int m_localPort = 0;
};

// Network transport: one TCP connection to a controller's port 5200.
class PACKDLL_EXPORT WanLanController : public DeviceBase
{
    Q_OBJECT
public:
    WanLanController();
    WanLanController(const QString &ip, int port);
    ~WanLanController() override;

    void Open() override;
    void Close() override;
    int Read(QByteArray &out, int offset, int count) override;
    bool Write(const QByteArray &frame, int offset, int count, int timeoutMs) override;
    qint64 writeFromAnyThread(const QByteArray &bytes) override;
    int watchArrivals(quint64 *connection) override;
    void setCallerReads(bool callerReads) override;
    int readFromAnyThread(quint64 connection) override;
    bool awaitArrival(int ms) override;

    QString ip() const { return m_ip; }
    int port() const { return m_port; }

    // What the connection brought, from any thread: kept for Read, then
    // announced.
    void receiveBytes(const char *data, int size);

public slots:
    void ReceiveMessage(const QString &ip, int port, const QByteArray &bytes);
    void DisConnected(const QString &ip, int port);

private:
    void dropClient();

    TcpClient *m_client = nullptr;
    QString m_ip;
    int m_port = 0;
    QByteArray m_buffer;
    QMutex m_bufferLock;
};
