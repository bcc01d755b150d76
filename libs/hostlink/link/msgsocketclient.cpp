#include "msgsocketclient.h"

#include "linklog.h"
#include "msgthread.h"
#include "socketwrite.h"

#include <QLocalSocket>

namespace {
constexpr int kReceiveInterval = 500; // microseconds
constexpr int kConnectWaitMs = 500;
constexpr int kDisconnectWaitMs = 30000;

// Ticks when a whole frame is buffered.
MsgThread::Options onDemand()
{
    MsgThread::Options options;
    options.onDemand = true;
    return options;
}
} // namespace

MsgSocketClient::MsgSocketClient()
    : m_socket(new QLocalSocket)
    , m_receiveTicker(new MsgThread(kReceiveInterval, onDemand()))
{
    // Queued also when the wake comes from this thread (readyRead): frames
    // are handed over one per event-loop turn, never inside readyRead.
    connect(m_receiveTicker, &MsgThread::doInfo, this, &MsgSocketClient::NotifyMsg, Qt::QueuedConnection);
    m_receiveTicker->start(QThread::InheritPriority);
    m_reader.clear();
}

MsgSocketClient::~MsgSocketClient()
{
    m_receiveTicker->stopAndWait(MsgThread::DefaultStopWaitMs);
    m_receiveTicker->quit();
    delete m_receiveTicker;
    m_receiveTicker = nullptr;
    if (m_socket) {
        // A deliberate close is not a lost server.
        QObject::disconnect(m_socket, nullptr, this, nullptr);
        disconnectFromServer();
        delete m_socket;
        m_socket = nullptr;
    }
}

bool MsgSocketClient::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

bool MsgSocketClient::connectServer()
{
    if (!m_socket)
        m_socket = new QLocalSocket;
    if (m_socket->isOpen())
        return true;
    disconnectFromServer();
    m_reader.clear();
    m_socket->connectToServer(LinkCodec::serverName(), QIODevice::ReadWrite);
    if (m_socket->waitForConnected(kConnectWaitMs)) {
        qCDebug(lcLink) << "connect server ok";
        attachSocket();
        return true;
    }
    qCDebug(lcLink) << "connect server error!";
    return false;
}

void MsgSocketClient::attachSocket()
{
    QObject::disconnect(m_socket, nullptr, this, nullptr);
    connect(m_socket, &QLocalSocket::readyRead, this, &MsgSocketClient::readyRead);
    connect(m_socket, &QLocalSocket::disconnected, this, &MsgSocketClient::onSocketDisconnected);
}

bool MsgSocketClient::disconnectFromServer()
{
    if (!m_socket || !m_socket->isOpen())
        return false;
    QObject::disconnect(m_socket, &QLocalSocket::disconnected, this, &MsgSocketClient::onSocketDisconnected);
    m_socket->disconnectFromServer();
    m_socket->abort();
    if (m_socket->state() == QLocalSocket::ConnectedState)
        return m_socket->waitForDisconnected(kDisconnectWaitMs);
    return true;
}

bool MsgSocketClient::SendData(const QByteArray &payload)
{
    if (!isConnected())
        return false;
    // Out now rather than on the next event-loop turn.
    SocketWrite::writeNow(m_socket, LinkCodec::encodeFrame(payload));
    return true;
}

void MsgSocketClient::readyRead()
{
    if (!m_socket || sender() != m_socket)
        return;
    qCDebug(lcLink) << "AAAAAAA";
    // What arrived, in one piece: readAll() grows a 16 KiB buffer twice per call.
    const LinkFrameReader::Status status = m_reader.append(m_socket->read(m_socket->bytesAvailable()));
    qCDebug(lcLink) << "BBBBBBB";
    if (status == LinkFrameReader::Status::Frame)
        m_receiveTicker->wake();
    else if (status == LinkFrameReader::Status::Oversize)
        dropConnection();
}

void MsgSocketClient::NotifyMsg(bool isLast)
{
    Q_UNUSED(isLast)
    QByteArray payload;
    if (m_reader.takeFrame(&payload) != LinkFrameReader::Status::Frame)
        return;
    // One frame per tick. The tick of the next waiting frame is asked for
    // before this one is handed over, so that a receiver waiting in an event
    // loop for a later frame gets it there.
    if (m_reader.peek() == LinkFrameReader::Status::Frame && m_receiveTicker)
        m_receiveTicker->wake();
    emit receivedInfos(payload);
    qCDebug(lcLink) << "notify:MsgSocketClient";
}

void MsgSocketClient::onSocketDisconnected()
{
    // Hand over what fully arrived before the connection ended: those are
    // real answers (completions) that must win over the loss report.
    if (m_socket && m_socket->bytesAvailable() > 0)
        m_reader.append(m_socket->readAll());
    QByteArray payload;
    while (m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame)
        emit receivedInfos(payload);
    m_reader.clear();
    if (m_socket)
        QObject::disconnect(m_socket, nullptr, this, nullptr);
    emit serverLost();
}

void MsgSocketClient::dropConnection()
{
    qCWarning(lcLink) << "device server declared a frame above" << LinkCodec::MaxFrameLength
                      << "bytes; closing the connection";
    if (m_socket) {
        QObject::disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
    onSocketDisconnected();
}
