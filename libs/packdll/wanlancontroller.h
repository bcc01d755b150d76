#pragma once

#include "devicebase.h"
#include "packdll_export.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QObject>

#include <atomic>

class QTcpSocket;

// TCP connection of a network controller.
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
    // descriptor of the connection when nothing of this socket's own waits
    // to be written. Bytes taken, or -1.
    qint64 writeFromAnyThread(const QByteArray &bytes);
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
    void readMessage(const QString &ip, int port, const QByteArray &data);
    void ReadErrorMsg(QAbstractSocket::SocketError error);
    void DisConnectedTcp(const QString &ip, int port);

public slots:
    void ReadData();
    void DisConnected();
    void readError(QAbstractSocket::SocketError error);

private:
    bool connectSocket();
    // Takes a second descriptor of the connection, or drops it (-1).
    void setSpareDescriptor(qintptr descriptor);

    QTcpSocket *m_socket = nullptr;
    // A duplicate of the socket's descriptor, so that another thread's write
    // never meets a descriptor this thread has closed (and its number reused).
    QMutex m_spareLock;
    int m_spare = -1;
    // Nothing waits in the socket's own buffer: another thread may write.
    std::atomic<bool> m_spareUsable{false};
    bool m_connected = false;
    QMutex m_readLock;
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

    QString ip() const { return m_ip; }
    int port() const { return m_port; }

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
