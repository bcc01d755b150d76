#include "wanlancontroller.h"

#include "packdll_log.h"
#include "socketwrite.h"

#include <QHostAddress>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

TcpClient::TcpClient(QObject *parent) : QObject(parent), m_socket(new QTcpSocket(this))
{
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 500);
    connect(m_socket, &QTcpSocket::readyRead, this, &TcpClient::ReadData);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &TcpClient::readError);
    connect(m_socket, &QTcpSocket::disconnected, this, &TcpClient::DisConnected);
}

TcpClient::~TcpClient()
{
    setSpareDescriptor(-1);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

bool TcpClient::connectSocket()
{
    setSpareDescriptor(-1);
    m_socket->connectToHost(QHostAddress(m_ip), quint16(m_port), QIODevice::ReadWrite);
    m_connected = m_socket->waitForConnected(ConnectTimeoutMs);
    if (m_connected) {
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_localAddress = m_socket->localAddress().toString();
        m_localPort = m_socket->localPort();
        setSpareDescriptor(m_socket->socketDescriptor());
    }
    return m_connected;
}

void TcpClient::setSpareDescriptor(qintptr descriptor)
{
    QMutexLocker locker(&m_spareLock);
    m_spareUsable = false;
#ifdef Q_OS_UNIX
    if (m_spare >= 0)
        ::close(m_spare);
    m_spare = descriptor >= 0 ? ::fcntl(int(descriptor), F_DUPFD_CLOEXEC, 0) : -1;
    m_spareUsable = m_spare >= 0;
#else
    Q_UNUSED(descriptor)
#endif
}

qint64 TcpClient::writeFromAnyThread(const QByteArray &bytes)
{
    if (!m_spareUsable || !m_spareLock.tryLock())
        return -1;
    qint64 sent = -1;
    if (m_spare >= 0 && m_spareUsable)
        sent = SocketWrite::sendNow(m_spare, bytes);
    m_spareLock.unlock();
    return sent > 0 ? sent : -1;
}

bool TcpClient::Connect(const QString &ip, int port)
{
    m_ip = ip;
    m_port = port;
    return connectSocket();
}

bool TcpClient::WriteData(const QByteArray &data, int timeoutMs)
{
    if (!m_socket)
        return false;
    if (m_socket->state() != QAbstractSocket::ConnectedState || !m_connected) {
        m_socket->abort();
        if (!connectSocket())
            return false;
    }
    m_spareUsable = false;
    if (!SocketWrite::writeNow(m_socket, data))
        return false;
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(qMax(1, timeoutMs)))
            return false;
    }
    // All flushed: the spare descriptor cannot overtake anything now.
    m_spareUsable = m_spare >= 0 && m_socket->state() == QAbstractSocket::ConnectedState;
    return true;
}

void TcpClient::ReadData()
{
    QByteArray bytes;
    {
        QMutexLocker locker(&m_readLock);
        // What arrived, in one piece: readAll() grows a 16 KiB buffer twice per call.
        bytes = m_socket->read(m_socket->bytesAvailable());
    }
    emit readMessage(m_localAddress, m_localPort, bytes);
}

void TcpClient::DisConnected()
{
    setSpareDescriptor(-1);
    m_connected = false;
    emit DisConnectedTcp(m_socket->localAddress().toString(), m_socket->localPort());
}

void TcpClient::readError(QAbstractSocket::SocketError error)
{
    emit ReadErrorMsg(error);
}

bool TcpClient::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TcpClient::setReadBufferSize(int size)
{
    if (m_socket)
        m_socket->setReadBufferSize(size);
}

int TcpClient::getReadBufferSize() const
{
    return m_socket ? int(m_socket->readBufferSize()) : 1024;
}

void TcpClient::setKeepAliveInterval(int value)
{
    if (m_socket)
        m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, value);
}

bool TcpClient::waitForConnected(int ms)
{
    return m_socket && m_socket->waitForConnected(ms);
}

void TcpClient::disconnectFromHost()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

bool TcpClient::waitForDisconnected(int ms)
{
    return m_socket && m_socket->waitForDisconnected(ms);
}

void TcpClient::disconnected()
{
    if (m_socket)
        m_socket->disconnect();
}

// ---------------------------------------------------------------------------

WanLanController::WanLanController() = default;

WanLanController::WanLanController(const QString &ip, int port) : m_ip(ip), m_port(port) {}

WanLanController::~WanLanController()
{
    dropClient();
}

void WanLanController::dropClient()
{
    if (!m_client)
        return;
    m_client->disconnected();
    m_client->disconnect(this);
    m_client->disconnectFromHost();
    m_client->deleteLater();
    m_client = nullptr;
}

void WanLanController::Open()
{
    // Deferred: Open may run from inside a signal of the old client.
    dropClient();
    m_client = new TcpClient(this);
    connect(m_client, &TcpClient::readMessage, this, &WanLanController::ReceiveMessage);
    connect(m_client, &TcpClient::DisConnectedTcp, this, &WanLanController::DisConnected);
    m_client->Connect(m_ip, m_port);
    // A connection that did not come up is retried by the next write.
    setOpenState(true);
}

void WanLanController::Close()
{
    setOpenState(false);
    dropClient();
}

int WanLanController::Read(QByteArray &out, int offset, int count)
{
    QMutexLocker locker(&m_bufferLock);
    return takeFromBuffer(&m_buffer, out, offset, count);
}

qint64 WanLanController::writeFromAnyThread(const QByteArray &bytes)
{
    if (!IsOpen() || !m_client)
        return -1;
    const qint64 sent = m_client->writeFromAnyThread(bytes);
    if (sent > 0)
        qCDebug(lcPackDll) << "Write:" << bytes.left(int(sent)).toHex();
    return sent;
}

bool WanLanController::Write(const QByteArray &frame, int offset, int count, int timeoutMs)
{
    if (!IsOpen() || !m_client)
        return false;
    const QByteArray bytes = frame.left(offset + count).mid(offset);
    qCDebug(lcPackDll) << "Write:" << bytes.toHex();
    return m_client->WriteData(bytes, timeoutMs);
}

void WanLanController::ReceiveMessage(const QString &, int, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    {
        QMutexLocker locker(&m_bufferLock);
        m_buffer.append(bytes);
        setReadBufferSize(m_buffer.size());
        qCDebug(lcPackDll) << "read:" << m_buffer.toHex();
    }
    emit ReceiveDataEvent(m_ip, m_port);
}

void WanLanController::DisConnected(const QString &, int)
{
    setOpenState(false);
}
