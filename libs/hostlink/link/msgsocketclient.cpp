#include "msgsocketclient.h"

#include "linklog.h"
#include "localsocketplace.h"
#include "msgthread.h"
#include "socketwrite.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QLocalSocket>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>

namespace {
constexpr int kReceiveInterval = 500; // microseconds
constexpr int kConnectWaitMs = 500;
// An answer awaited on the socket: how long for one, and for all that are
// awaited from one readyRead, so that the thread's other events (a user's
// input) wait no longer than that. A later answer comes through the event
// loop as before. A wait shorter than the scheduler's tick (4 ms at 250 Hz)
// would be the CPU's next timer event, reprogrammed at every wait and cancel:
// microseconds a read under a hypervisor.
constexpr int kAnswerWaitMs = 5;
constexpr int kAnswerWaitBudgetMs = 10;
constexpr int kAnswersAwaitedAtOnce = 64;

// Calls the client straight from its event, without the two activated
// signals a notifier raises (one pass of the event loop per answer).
class ReadNotifier : public QSocketNotifier
{
public:
    ReadNotifier(int descriptor, MsgSocketClient *client)
        : QSocketNotifier(descriptor, QSocketNotifier::Read, client)
        , m_client(client)
    {
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::SockAct || e->type() == QEvent::SockClose) {
            // May end the client and this notifier with it: nothing after.
            m_client->readyRead();
            return true;
        }
        return QSocketNotifier::event(e);
    }

private:
    MsgSocketClient *const m_client;
};

// Ticks when a whole frame is buffered.
MsgThread::Options onDemand()
{
    MsgThread::Options options;
    options.onDemand = true;
    return options;
}
} // namespace

MsgSocketClient::MsgSocketClient()
    : m_receiveTicker(new MsgThread(kReceiveInterval, onDemand()))
{
    // The ticked path is queued, also when the wake comes from this thread:
    // it serves frames that arrive while a receiver of a frame handed over
    // from readyRead runs an event loop of its own.
    connect(m_receiveTicker, &MsgThread::doInfo, this, &MsgSocketClient::NotifyMsg, Qt::QueuedConnection);
    m_receiveTicker->start(QThread::InheritPriority);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MsgSocketClient::beforeBlocking);
    m_reader.clear();
}

MsgSocketClient::~MsgSocketClient()
{
    for (AliveGuard *guard = m_guards; guard; guard = guard->m_next)
        guard->m_client = nullptr;
    m_guards = nullptr;
    m_receiveTicker->stopAndWait(MsgThread::DefaultStopWaitMs);
    m_receiveTicker->quit();
    delete m_receiveTicker;
    m_receiveTicker = nullptr;
    // A deliberate close is not a lost server.
    closeDescriptor();
}

bool MsgSocketClient::isConnected() const
{
    return m_fd >= 0 && !m_peerClosed;
}

bool MsgSocketClient::connectServer()
{
    // Open until its end has been reported, as a socket stays open until its
    // disconnection has been handled.
    if (m_fd >= 0)
        return true;
    disconnectFromServer();
    m_reader.clear();
    // The local socket finds the server's socket file as the server names it,
    // and waits for the connection; the descriptor is then this object's own.
    QString error;
    const QString path = LinkCodec::serverPath(&error);
    if (path.isEmpty()) {
        qCWarning(lcLink).noquote() << "connect server error:" << error;
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (socket.waitForConnected(kConnectWaitMs)) {
        // Requests carry what is written to the user's cards: another user's
        // server gets none of them.
        if (!LocalSocketPlace::peerIsThisUser(socket.socketDescriptor(), &error)) {
            socket.abort();
            qCWarning(lcLink).noquote() << "connect server error:" << error;
            return false;
        }
        const int descriptor = ::fcntl(int(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        socket.abort();
        if (descriptor >= 0) {
            qCDebug(lcLink) << "connect server ok";
            attachSocket(descriptor);
            return true;
        }
    }
    qCDebug(lcLink) << "connect server error!";
    return false;
}

void MsgSocketClient::attachSocket(int descriptor)
{
    QMutexLocker wire(&m_wireLock);
    m_fd = descriptor;
    m_peerClosed = false;
    m_unsent.clear();
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    SocketWrite::widenSendBuffer(m_fd);
    m_readNotifier = new ReadNotifier(m_fd, this);
    m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &MsgSocketClient::writeQueued);
}

void MsgSocketClient::closeDescriptor()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    QMutexLocker wire(&m_wireLock);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_unsent.clear();
}

bool MsgSocketClient::disconnectFromServer()
{
    if (m_fd < 0)
        return false;
    closeDescriptor();
    m_peerClosed = false;
    return true;
}

bool MsgSocketClient::SendData(const QByteArray &payload)
{
    return SendData(payload.constData(), payload.size());
}

bool MsgSocketClient::SendData(const char *payload, int size)
{
    if (!isConnected())
        return false;
    // Out now rather than on the next event-loop turn. A frame that comes in
    // meanwhile is handed over after the write, not inside it.
    QScopedValueRollback<bool> writing(m_writing, true);
    QMutexLocker wire(&m_wireLock);
    const quint32 length = quint32(size);
    char head[LinkCodec::LengthBytes] = {char(length & 0xFF), char((length >> 8) & 0xFF), char((length >> 16) & 0xFF),
                                         char((length >> 24) & 0xFF)};
    const int headSize = LinkCodec::LengthBytes;
    qint64 sent = 0;
    if (m_unsent.isEmpty()) {
        iovec parts[2] = {{head, size_t(headSize)}, {const_cast<char *>(payload), size_t(size)}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = size == 0 ? 1 : 2;
        ssize_t n;
        do {
            n = ::sendmsg(m_fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // Reported once the caller's submit has returned, as a socket
            // reports a broken connection.
            m_peerClosed = true;
            QMetaObject::invokeMethod(this, &MsgSocketClient::peerGone, Qt::QueuedConnection);
            return true;
        }
        sent = qMax<qint64>(0, n);
    }
    m_wroteSinceWait = true;
    const qint64 total = headSize + size;
    if (sent < total) {
        if (sent < headSize) {
            m_unsent.append(head + sent, int(headSize - sent));
            m_unsent.append(payload, size);
        } else {
            m_unsent.append(payload + (sent - headSize), int(total - sent));
        }
        m_writeNotifier->setEnabled(true);
    }
    return true;
}

bool MsgSocketClient::sendWholeNow(const char *payload, int size)
{
    QMutexLocker wire(&m_wireLock);
    if (m_fd < 0 || !m_unsent.isEmpty())
        return false;
    const quint32 length = quint32(size);
    char head[LinkCodec::LengthBytes] = {char(length & 0xFF), char((length >> 8) & 0xFF), char((length >> 16) & 0xFF),
                                         char((length >> 24) & 0xFF)};
    const qint64 total = LinkCodec::LengthBytes + size;
    iovec parts[2] = {{head, size_t(LinkCodec::LengthBytes)}, {const_cast<char *>(payload), size_t(size)}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size == 0 ? 1 : 2;
    ssize_t n;
    do {
        n = ::sendmsg(m_fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    // Nothing taken (full, or an error this object's thread then sees on
    // its own write): the caller hands the frame over.
    if (n <= 0)
        return false;
    if (n < total) {
        // The rest goes from this object's thread, before anything else.
        if (n < LinkCodec::LengthBytes) {
            m_unsent.append(head + n, int(LinkCodec::LengthBytes - n));
            m_unsent.append(payload, size);
        } else {
            m_unsent.append(payload + (n - LinkCodec::LengthBytes), int(total - n));
        }
        QMetaObject::invokeMethod(this, &MsgSocketClient::writeQueued, Qt::QueuedConnection);
    }
    return true;
}

void MsgSocketClient::writeQueued()
{
    bool broken = false;
    {
        QMutexLocker wire(&m_wireLock);
        if (m_fd < 0 || m_unsent.isEmpty()) {
            if (m_writeNotifier)
                m_writeNotifier->setEnabled(false);
            return;
        }
        ssize_t n;
        do {
            n = ::send(m_fd, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        broken = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
        if (n > 0)
            m_unsent.remove(0, int(n));
        // Also the rest of a frame another thread began.
        if (m_writeNotifier)
            m_writeNotifier->setEnabled(!broken && !m_unsent.isEmpty());
    }
    if (broken) {
        m_peerClosed = true;
        peerGone();
    }
}

void MsgSocketClient::readyRead()
{
    if (m_fd < 0)
        return;
    LinkFrameReader::Status status;
    if (!pullOrEnd(&status))
        return;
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

bool MsgSocketClient::takeFrame(TakenFrame *frame)
{
    const char *data = nullptr;
    int size = 0;
    if (m_reader.peekFrame(&data, &size) != LinkFrameReader::Status::Frame)
        return false;
    if (m_sink && size <= TakenFrame::SmallBytes) {
        std::memcpy(frame->small, data, size_t(size));
        m_reader.dropFrame();
        frame->whole = QByteArray();
        frame->data = frame->small;
    } else {
        m_reader.takeFrame(&frame->whole);
        frame->data = frame->whole.constData();
    }
    frame->size = size;
    return true;
}

void MsgSocketClient::handOver(const TakenFrame &frame)
{
    // Read before the call: the receiver may end this object.
    const FrameSink sink = m_sink;
    void *const context = m_sinkContext;
    const bool small = frame.data == frame.small;
    if (sink)
        sink(context, frame.data, frame.size, small ? nullptr : &frame.whole);
    else
        emit receivedInfos(small ? QByteArray(frame.data, frame.size) : frame.whole);
}

bool MsgSocketClient::handOverBuffered()
{
    AliveGuard self(this);
    TakenFrame frame;
    while (self && !m_writing && takeFrame(&frame)) {
        ++m_handingOver;
        handOver(frame);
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
    // Only outside a write, a handover or a receiver's own event loop: the
    // usual ways stay there.
    m_wroteSinceWait = false;
    if (m_awaiting || m_writing || m_handingOver > 0 || !m_answerAwaited || !isConnected() || !m_answerAwaited())
        return;
    AliveGuard self(this);
    m_awaiting = true;
    // The steady clock read straight: one call a wait.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kAnswerWaitBudgetMs);
    for (int answers = 0; answers < kAnswersAwaitedAtOnce; ++answers) {
        // Asked before the loop for the first answer.
        if (answers > 0 && (!isConnected() || !m_answerAwaited()))
            break;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        // A frame written by a receiver below asks for the next wait.
        m_wroteSinceWait = false;
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(qMin<qint64>(left, kAnswerWaitMs)));
        if (ready <= 0)
            break;
        const LinkFrameReader::Status status = pullArrived();
        if (status == LinkFrameReader::Status::Oversize) {
            m_awaiting = false;
            dropConnection();
            return;
        }
        if (m_peerClosed) {
            m_awaiting = false;
            peerGone();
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

bool MsgSocketClient::pullOrEnd(LinkFrameReader::Status *status)
{
    *status = pullArrived();
    if (*status == LinkFrameReader::Status::Oversize) {
        dropConnection();
        return false;
    }
    if (m_peerClosed) {
        peerGone();
        return false;
    }
    return true;
}

LinkFrameReader::Status MsgSocketClient::pullArrived()
{
    // Received straight into the frame reader's buffer, until the socket has
    // nothing more (a data write's completion is a megabyte).
    LinkFrameReader::Status status = m_reader.peek();
    while (m_fd >= 0 && !m_peerClosed && status != LinkFrameReader::Status::Oversize) {
        int room = 0;
        char *space = m_reader.tail(64 * 1024, &room);
        ssize_t n;
        do {
            n = ::recv(m_fd, space, size_t(room), MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        status = m_reader.commitTail(int(qMax<ssize_t>(0, n)));
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            m_peerClosed = true;
        if (n < room)
            break;
    }
    return status;
}

void MsgSocketClient::beforeBlocking()
{
    if (m_handingOver == 0) {
        // A caller that wrote a request and now waits in an event loop for
        // its completion gets it from here, without a pass of the loop for
        // the socket's notice and another for the caller's own quit. Once
        // per frame written, for a few milliseconds at most: an answer that
        // takes longer comes through the event loop as before.
        if (m_wroteSinceWait)
            awaitAnswers();
        return;
    }
    // An event loop run by a receiver of a handed-over frame is about to wait:
    // what arrived meanwhile goes the ticked way.
    if (m_fd < 0)
        return;
    LinkFrameReader::Status status;
    if (!pullOrEnd(&status))
        return;
    if (m_reader.peek() == LinkFrameReader::Status::Frame && !m_tickAsked) {
        m_tickAsked = true;
        m_receiveTicker->wake();
    }
}

void MsgSocketClient::NotifyMsg(bool isLast)
{
    Q_UNUSED(isLast)
    m_tickAsked = false;
    TakenFrame frame;
    if (!takeFrame(&frame))
        return;
    // One frame per tick. The tick of the next waiting frame is asked for
    // before this one is handed over, so that a receiver waiting in an event
    // loop for a later frame gets it there.
    if (m_reader.peek() == LinkFrameReader::Status::Frame && m_receiveTicker)
        m_receiveTicker->wake();
    handOver(frame);
    qCDebug(lcLink) << "notify:MsgSocketClient";
}

void MsgSocketClient::peerGone()
{
    // Once per connection: the end is seen by reading or by writing.
    if (m_fd < 0 || !m_peerClosed)
        return;
    onSocketDisconnected();
}

void MsgSocketClient::onSocketDisconnected()
{
    // Hand over what fully arrived before the connection ended: those are
    // real answers (completions) that must win over the loss report.
    if (m_readNotifier)
        m_readNotifier->setEnabled(false);
    m_peerClosed = false;
    pullArrived();
    closeDescriptor();
    m_peerClosed = false;
    AliveGuard self(this);
    TakenFrame frame;
    while (self && takeFrame(&frame))
        handOver(frame);
    if (!self)
        return;
    m_reader.clear();
    emit serverLost();
}

void MsgSocketClient::dropConnection()
{
    qCWarning(lcLink) << "device server declared a frame above" << LinkCodec::MaxFrameLength
                      << "bytes; closing the connection";
    closeDescriptor();
    m_peerClosed = false;
    onSocketDisconnected();
}
