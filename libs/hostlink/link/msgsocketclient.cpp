#include "msgsocketclient.h"

#include "linklog.h"
#include "msgthread.h"
#include "socketwrite.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QScopedValueRollback>

namespace {
constexpr int kReceiveInterval = 500; // microseconds
constexpr int kConnectWaitMs = 500;
constexpr int kDisconnectWaitMs = 30000;
// An answer awaited on the socket: how long for one, and for all that are
// awaited from one readyRead, so that the thread's other events (a user's
// input) wait no longer than that. A later answer comes through the event
// loop as before.
constexpr int kAnswerWaitMs = 3;
constexpr int kAnswerWaitBudgetMs = 8;
constexpr int kAnswersAwaitedAtOnce = 64;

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
    // The ticked path is queued, also when the wake comes from this thread:
    // it serves frames that arrive while a receiver of a frame handed over
    // from readyRead runs an event loop of its own, where the socket does not
    // raise readyRead again.
    connect(m_receiveTicker, &MsgThread::doInfo, this, &MsgSocketClient::NotifyMsg, Qt::QueuedConnection);
    m_receiveTicker->start(QThread::InheritPriority);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MsgSocketClient::pullDuringHandover);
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
    SocketWrite::widenSendBuffer(m_socket->socketDescriptor());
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
    // Out now rather than on the next event-loop turn. A frame that comes in
    // meanwhile is handed over after the write, not inside it.
    QScopedValueRollback<bool> writing(m_writing, true);
    SocketWrite::writeNow(m_socket, LinkCodec::frameHead(payload.size()), payload);
    return true;
}

void MsgSocketClient::readyRead()
{
    if (!m_socket || sender() != m_socket)
        return;
    const LinkFrameReader::Status status = pullArrived();
    if (status == LinkFrameReader::Status::Oversize) {
        dropConnection();
        return;
    }
    if (status != LinkFrameReader::Status::Frame)
        return;
    // Inside a write or a handover the ticked path takes it.
    if (m_writing || m_handingOver > 0) {
        m_receiveTicker->wake();
        return;
    }
    // Handed over here, without a self-sent event and another event-loop turn.
    if (handOverBuffered())
        awaitAnswers();
}

bool MsgSocketClient::handOverBuffered()
{
    QPointer<MsgSocketClient> self(this);
    QByteArray payload;
    while (self && !m_writing && m_reader.takeFrame(&payload) == LinkFrameReader::Status::Frame) {
        ++m_handingOver;
        emit receivedInfos(payload);
        if (self)
            --m_handingOver;
    }
    if (!self)
        return false;
    if (m_reader.peek() == LinkFrameReader::Status::Frame) {
        m_receiveTicker->wake();
        return false;
    }
    return true;
}

void MsgSocketClient::awaitAnswers()
{
    // Only from the outermost readyRead: inside a write, a handover or a
    // receiver's own event loop the usual ways stay.
    if (m_awaiting || m_writing || m_handingOver > 0 || !m_answerAwaited)
        return;
    QPointer<MsgSocketClient> self(this);
    m_awaiting = true;
    const QDeadlineTimer budget(kAnswerWaitBudgetMs);
    for (int answers = 0; answers < kAnswersAwaitedAtOnce; ++answers) {
        if (!m_socket || !isConnected() || !m_answerAwaited())
            break;
        const qint64 left = budget.remainingTime();
        if (left <= 0)
            break;
        // The socket does not raise readyRead inside this one.
        const bool arrived = m_socket->waitForReadyRead(int(qMin<qint64>(left, kAnswerWaitMs)));
        if (!self)
            return;
        if (!arrived || !m_socket)
            break;
        const LinkFrameReader::Status status = pullArrived();
        if (status == LinkFrameReader::Status::Oversize) {
            m_awaiting = false;
            dropConnection();
            return;
        }
        if (status == LinkFrameReader::Status::Frame && !handOverBuffered()) {
            if (self)
                m_awaiting = false;
            return;
        }
    }
    m_awaiting = false;
}

LinkFrameReader::Status MsgSocketClient::pullArrived()
{
    // What the socket holds, copied once, straight into the frame reader's
    // buffer (a data write's completion is a megabyte).
    LinkFrameReader::Status status = m_reader.peek();
    qint64 available;
    while (status != LinkFrameReader::Status::Oversize && (available = m_socket->bytesAvailable()) > 0) {
        int room = 0;
        char *space = m_reader.tail(int(qMin<qint64>(available, LinkCodec::MaxFrameLength)), &room);
        const qint64 n = m_socket->read(space, qMin<qint64>(room, available));
        status = m_reader.commitTail(int(qMax<qint64>(0, n)));
        if (n <= 0)
            break;
    }
    return status;
}

void MsgSocketClient::pullDuringHandover()
{
    // An event loop run by a receiver of a handed-over frame is about to wait:
    // what the socket kept without raising readyRead goes the ticked way.
    if (m_handingOver == 0 || !m_socket || !m_socket->isOpen())
        return;
    if (m_socket->bytesAvailable() > 0) {
        const LinkFrameReader::Status status = pullArrived();
        if (status == LinkFrameReader::Status::Oversize) {
            dropConnection();
            return;
        }
    }
    if (m_reader.peek() == LinkFrameReader::Status::Frame && !m_tickAsked) {
        m_tickAsked = true;
        m_receiveTicker->wake();
    }
}

void MsgSocketClient::NotifyMsg(bool isLast)
{
    Q_UNUSED(isLast)
    m_tickAsked = false;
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
