#include "commprocessor.h"

#include "comcontroller.h"
#include "packdll_log.h"
#include "runningthread.h"
#include "threadwait.h"
#include "usbcontroller.h"
#include "wanlancontroller.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#endif
#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>
#endif

#include <cerrno>

#include <chrono>
#include <memory>

namespace {
// The port whose answer this thread awaits: it wrote the request at once and
// reads the answer itself.
struct CallerState
{
    QPointer<NotExclusiveCommProcessorBase> answerAwaited;
    bool awaitingAnswers = false;
    bool deliveringOnCaller = false;
};
// In one record, initial-exec (the library is loaded with the program): a
// look-up of a thread's variable in a shared library is otherwise a call.
__attribute__((tls_model("initial-exec"))) thread_local CallerState t_caller;

// Answers a caller's thread waits for in a row before its event loop runs
// again, and how long it waits for each. The card answers within tens of
// microseconds; the wait only keeps the thread from a pass of its loop. It is
// longer than the scheduler's tick, so that arming and cancelling it does not
// reprogram the CPU's timer (see the server's wait for the next message).
constexpr int CallerAnswers = 16;
constexpr int CallerAnswerWaitMs = 5;
} // namespace

// Watches a network port's connection on the thread that writes to it at
// once, so that the answer is read there too and the worker is not woken.
class CallerReader : public QObject
{
public:
    CallerReader(NotExclusiveCommProcessorBase *owner, int descriptor, quint64 connection)
        : m_owner(owner), m_descriptor(descriptor), m_connection(connection),
          m_notifier(new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            {
                QMutexLocker locker(&m_ownerLock);
                if (m_owner)
                    m_owner->onCallerReadable(this);
                else
                    m_notifier->setEnabled(false);
            }
            // A completion handed on above may have written the next request.
            NotExclusiveCommProcessorBase::awaitAnswersOnCaller();
        });
    }
    ~CallerReader() override
    {
        if (m_watched)
            ThreadWait::unwatch(m_descriptor);
        delete m_notifier;
#ifdef Q_OS_UNIX
        ::close(m_descriptor);
#endif
    }

    // The processor is going; any thread.
    void detach()
    {
        QMutexLocker locker(&m_ownerLock);
        m_owner = nullptr;
    }
    quint64 connection() const { return m_connection; }
    int descriptor() const { return m_descriptor; }
    // On the reader's own thread, as its notifier.
    void setWatching(bool watching)
    {
        if (m_notifier->isEnabled() != watching)
            m_notifier->setEnabled(watching);
        // Its answer ends the thread's other waits (a client's next message).
        if (m_watched != watching) {
            m_watched = watching;
            if (watching)
                ThreadWait::watch(m_descriptor);
            else
                ThreadWait::unwatch(m_descriptor);
        }
    }

private:
    QRecursiveMutex m_ownerLock; // detach may come from inside the call it guards
    NotExclusiveCommProcessorBase *m_owner;
    int m_descriptor;
    quint64 m_connection;
    QSocketNotifier *m_notifier;
    bool m_watched = false;
};

NotExclusiveCommProcessorBase::NotExclusiveCommProcessorBase(UnPackager *unpacker, QObject *parent)
    : QObject(parent), m_unpacker(unpacker)
{
}

NotExclusiveCommProcessorBase::~NotExclusiveCommProcessorBase()
{
    // The thread has ended: nothing else touches the lists any more.
    QList<CommPackageRequestBase *> pending;
    {
        QMutexLocker locker(&m_listLock);
        m_stop = true;
        pending = m_sendList;
        m_sendList.clear();
        m_waitList.clear();
    }
    m_inFlight = nullptr;
    for (CommPackageRequestBase *request : qAsConst(pending))
        completeWith(request, CommResults::forcedCancel);
    if (m_port) {
        m_port->setArrivalReceiver(nullptr);
        if (m_port->IsOpen())
            CloseComm(m_port);
        delete m_port;
        m_port = nullptr;
    }
    delete m_deadlineNotifier;
#ifdef Q_OS_LINUX
    if (m_deadlineFd >= 0)
        ::close(m_deadlineFd);
#endif
    if (m_callerReader) {
        m_callerReader->detach();
        if (m_callerReader->thread() == runningThread())
            delete m_callerReader;
        else
            m_callerReader->deleteLater();
        m_callerReader = nullptr;
    }
}

bool NotExclusiveCommProcessorBase::Initialize(const QString &name, int port)
{
    QMutexLocker locker(&m_listLock);
    m_portName = name;
    m_networkPort = port;
    m_commType = KivoEnumDefine::WanLanNet;
    m_portPending = true;
    return true;
}

bool NotExclusiveCommProcessorBase::InitializeUsb(const QString &name)
{
    QMutexLocker locker(&m_listLock);
    m_portName = name;
    m_commType = KivoEnumDefine::UsbDevice;
    m_portPending = true;
    return true;
}

bool NotExclusiveCommProcessorBase::InitializeCom(const QString &name)
{
    QMutexLocker locker(&m_listLock);
    m_portName = name;
    m_commType = KivoEnumDefine::COMPort;
    m_portPending = true;
    return true;
}

void NotExclusiveCommProcessorBase::setTransportFactory(TransportFactory factory)
{
    QMutexLocker locker(&m_listLock);
    m_factory = std::move(factory);
}

QString NotExclusiveCommProcessorBase::portName() const
{
    QMutexLocker locker(&m_listLock);
    return m_portName;
}

NotExclusiveCommProcessorBase::CommType NotExclusiveCommProcessorBase::commType() const
{
    QMutexLocker locker(&m_listLock);
    return m_commType;
}

void NotExclusiveCommProcessorBase::Terminate()
{
    {
        QMutexLocker locker(&m_listLock);
        m_stop = true;
    }
    // The worker owns the request in flight; it cancels on its own thread so
    // that no request is touched by two threads.
    QMetaObject::invokeMethod(this, &NotExclusiveCommProcessorBase::cancelAll, Qt::QueuedConnection);
}

void NotExclusiveCommProcessorBase::stop()
{
    {
        QMutexLocker locker(&m_listLock);
        m_stop = true;
    }
    cancelAll();
    emit stopped();
}

void NotExclusiveCommProcessorBase::CloseThread()
{
    QMutexLocker locker(&m_listLock);
    m_stop = true;
}

void NotExclusiveCommProcessorBase::cancelAll()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    if (!m_stop)
        return; // a new run started since
    QList<CommPackageRequestBase *> pending;
    {
        QMutexLocker locker(&m_listLock);
        pending = m_sendList;
        m_sendList.clear();
        m_waitList.clear();
    }
    m_inFlight = nullptr;
    m_writeRest.clear();
    if (m_replyTimer)
        m_replyTimer->stop();
    for (CommPackageRequestBase *request : qAsConst(pending))
        completeWith(request, CommResults::forcedCancel);
    ClosePort();
}

void NotExclusiveCommProcessorBase::onConnectionLost()
{
    // Met on the worker, maybe inside a write or a read of its own: the
    // request being written is then settled here, and the loops it returns
    // to find nothing in flight. Requests not yet written stay queued; the
    // next of them opens the port again.
    QMutexLocker pumpLocker(&m_pumpLock);
    if (m_stop)
        return; // stopping cancels them all anyway
    QList<CommPackageRequestBase *> sent;
    bool queued;
    {
        QMutexLocker locker(&m_listLock);
        for (CommPackageRequestBase *request : qAsConst(m_waitList)) {
            if (!request->IsReplyed())
                sent.append(request);
        }
        queued = !m_sendList.isEmpty();
    }
    for (CommPackageRequestBase *request : {m_inFlight, m_writing}) {
        if (request && !request->IsReplyed() && !sent.contains(request))
            sent.append(request);
    }
    m_writeRest.clear();
    if (!sent.isEmpty())
        qCWarning(lcPackDll) << "connection to" << portName() << "lost;" << sent.size()
                             << "request(s) sent on it end with portErr";
    for (CommPackageRequestBase *request : qAsConst(sent)) {
        forget(request);
        completeWith(request, CommResults::portErr);
    }
    if (queued)
        schedulePump();
}

bool NotExclusiveCommProcessorBase::SendRequest(CommPackageRequestBase *request)
{
    return queueRequest(request, true);
}

bool NotExclusiveCommProcessorBase::SendBlockingRequest(CommPackageRequestBase *request)
{
    return queueRequest(request, false);
}

bool NotExclusiveCommProcessorBase::queueRequest(CommPackageRequestBase *request, bool callerMayRead)
{
    if (!request)
        return false;
    CommResults refusal = CommResults::pending;
    {
        QMutexLocker locker(&m_listLock);
        // A request made right after the port was initialised (the first
        // probe of a port just found) waits for the worker to take the port.
        if (!m_hasPort && !m_portPending)
            refusal = CommResults::portErr;
        else if (m_stop)
            refusal = CommResults::forcedCancel;
        else
            m_sendList.append(request);
    }
    if (refusal != CommResults::pending) {
        completeWith(request, refusal);
        return false;
    }
    const bool ownThread = runningThread() == thread();
    if (ownThread && (m_pumping || m_isReceiving)) {
        // Queued from a completion on the port's own thread: the running
        // loop or receive pass sends it next.
        m_pumpWanted = true;
        return true;
    }
    if (!ownThread && writeAtOnce(request, callerMayRead))
        return true;
    schedulePump();
    return true;
}

// Waking the worker only to write costs a thread hand-off on every request's
// path; when the port is idle the caller writes the frame itself. The reply
// is timed on the worker; on a network port it is read and matched on the
// caller's thread too, which then hands the completion on without waking the
// worker at all.
bool NotExclusiveCommProcessorBase::writeAtOnce(CommPackageRequestBase *request, bool callerMayRead)
{
    // Requests without a reply complete as soon as they are written: the worker's.
    if (request->WaitDataLength() <= 0 || !m_pumpLock.tryLock())
        return false;
    const auto unlock = qScopeGuard([this] { m_pumpLock.unlock(); });
    // m_isReceiving: queued from a completion of this thread's own read.
    if (m_pumping || m_isReceiving || m_inFlight || !m_writeRest.isEmpty() || !m_port || m_stop
        || !m_port->IsOpen())
        return false;
    {
        QMutexLocker locker(&m_listLock);
        if (m_sendList.isEmpty() || m_sendList.first() != request)
            return false;
        m_waitList.append(request);
    }
    request->setIsSended(true);
    // Watching before the write: the answer may come at once.
    const bool callerReads = callerMayRead && watchOnCaller();
    // The frame's buffer as it is when it holds the frame alone (as a rule).
    const QByteArray &datagram = request->datagramBytes();
    QByteArray cut;
    const QByteArray &frame =
        datagram.size() == request->DatagramLength() ? datagram : (cut = datagram.left(request->DatagramLength()));
    const qint64 sent = m_port->writeFromAnyThread(frame);
    if (sent <= 0) {
        // Not now: the worker writes it its usual way (and meets the error).
        request->setIsSended(false);
        QMutexLocker locker(&m_listLock);
        m_waitList.removeOne(request);
        return false;
    }
    m_inFlight = request;
    m_sentAt.start();
    if (sent < frame.size())
        m_writeRest = frame.mid(int(sent));
    else
        m_writeRest.clear();
    if (callerReads && m_writeRest.isEmpty())
        t_caller.answerAwaited = this;
    // Posting to the worker would wake it now, only to wait again for the
    // reply; the deadline clock wakes it only if the reply is late.
    if (!m_writeRest.isEmpty() || !armDeadline(request->TimeOut() + 1, m_sentAt.msecsSinceReference()))
        QMetaObject::invokeMethod(this, &NotExclusiveCommProcessorBase::finishWriteAtOnce, Qt::QueuedConnection);
    return true;
}

bool NotExclusiveCommProcessorBase::watchOnCaller()
{
    if (m_callerReader && m_callerReader->thread() != runningThread())
        return false; // one thread reads besides the worker: the first that wrote
    if (!m_callerReader) {
        if (!QAbstractEventDispatcher::instance())
            return false; // nothing here would ever watch
        quint64 connection = 0;
        const int descriptor = m_port->watchArrivals(&connection);
        if (descriptor < 0)
            return false;
        m_callerReader = new CallerReader(this, descriptor, connection);
    }
    m_callerReader->setWatching(true);
    m_port->setCallerReads(true);
    return true;
}

void NotExclusiveCommProcessorBase::onCallerReadable(CallerReader *reader)
{
    if (!m_pumpLock.tryLock()) {
        // The worker is at the port: it reads from here on.
        reader->setWatching(false);
        QMetaObject::invokeMethod(this, &NotExclusiveCommProcessorBase::takeBackReading, Qt::QueuedConnection);
        return;
    }
    {
        const auto unlock = qScopeGuard([this] { m_pumpLock.unlock(); });
        if (reader != m_callerReader) {
            reader->setWatching(false);
            return;
        }
        // The bytes go through ReceivedMessage on this thread, in order with
        // what the worker took before.
        m_callerPass = runningThread();
        const int taken = m_port ? m_port->readFromAnyThread(reader->connection()) : -1;
        m_callerPass = nullptr;
        if (taken < 0) {
            // Not now (the worker reads), or the connection has gone (the
            // worker meets the loss, and the next write here watches the new one).
            reader->setWatching(false);
            if (!m_port || taken < -1)
                retireCallerReader();
            if (m_port)
                m_port->setCallerReads(false);
        }
    }
    deliverCallerCompletions();
}

namespace {

// Answers to a data write's parts the worker waits for itself in one go,
// and how long it waits for each.
constexpr int InlineAnswers = 64;
constexpr int InlineAnswerWaitMs = 5;

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

bool NotExclusiveCommProcessorBase::deliveringOnCaller()
{
    return t_caller.deliveringOnCaller;
}

void NotExclusiveCommProcessorBase::awaitAnswersOnCaller()
{
    CallerState &state = t_caller;
    bool &awaiting = state.awaitingAnswers;
    if (awaiting)
        return; // the outer wait goes on
    QPointer<NotExclusiveCommProcessorBase> &awaited = state.answerAwaited;
    if (!awaited)
        return;
    awaiting = true;
    for (int i = 0; i < CallerAnswers; ++i) {
        const QPointer<NotExclusiveCommProcessorBase> port = awaited;
        awaited = nullptr;
        if (!port || !port->awaitAnswerOnCaller())
            break;
    }
    awaited = nullptr;
    awaiting = false;
}

bool NotExclusiveCommProcessorBase::awaitAnswerOnCaller()
{
#ifdef Q_OS_UNIX
    CallerReader *reader = nullptr;
    int descriptor = -1;
    {
        if (!m_pumpLock.tryLock())
            return false; // the worker is at the port
        const auto unlock = qScopeGuard([this] { m_pumpLock.unlock(); });
        reader = m_callerReader;
        if (!reader || reader->thread() != runningThread() || !m_inFlight || m_inFlight->IsReplyed()
            || m_stop || !m_port)
            return false;
        descriptor = reader->descriptor();
    }
    // A client's message or another port's answer ends the wait: it is
    // served by the event loop, and this answer with it.
    if (ThreadWait::wait(descriptor, CallerAnswerWaitMs) != ThreadWait::Outcome::Ready)
        return false;
    // Only this thread retires its reader, and only in here.
    onCallerReadable(reader);
    return true;
#else
    return false;
#endif
}

void NotExclusiveCommProcessorBase::deliverCallerCompletions()
{
    if (m_callerCompletions.empty())
        return;
    QPointer<NotExclusiveCommProcessorBase> self(this);
    bool &delivering = t_caller.deliveringOnCaller;
    while (self && !m_callerCompletions.empty()) {
        const CallerCompletion next = m_callerCompletions.front();
        m_callerCompletions.pop_front();
        const bool outer = delivering;
        delivering = true;
        if (next.takenInPlace) {
            // Its taker has not gone since it took the answer (both on this
            // thread, in this call); a handler let go of meanwhile has none.
            RecvedReplyEventHandler *handler = next.request->completeRequest();
            if (AnswerTaker *taker = handler ? handler->answerTaker() : nullptr)
                taker->deliverTakenAnswer(next.request);
        } else
            next.request->OnRecvedReply(this, next.request, next.reply);
        delivering = outer;
    }
}

void NotExclusiveCommProcessorBase::retireCallerReader()
{
    if (!m_callerReader)
        return;
    m_callerReader->detach();
    m_callerReader->deleteLater(); // maybe inside its own signal
    m_callerReader = nullptr;
}

void NotExclusiveCommProcessorBase::takeBackReading()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    if (m_port)
        m_port->setCallerReads(false);
}

bool NotExclusiveCommProcessorBase::armDeadline(int ms, qint64 now)
{
#ifdef Q_OS_LINUX
    if (m_deadlineFd < 0)
        return false;
    ms = qMax(1, ms);
    // Armed already to go off before this deadline and not yet gone off: it
    // stays. Going off early costs nothing (onReplyTimer waits out the rest),
    // and one request after another then needs no clock call each.
    if (now < 0)
        now = monotonicMs();
    const qint64 due = now + ms;
    if (m_deadlineDue > now && m_deadlineDue <= due)
        return true;
    itimerspec spec{};
    spec.it_value.tv_sec = ms / 1000;
    spec.it_value.tv_nsec = long(ms % 1000) * 1000000L;
    if (::timerfd_settime(m_deadlineFd, 0, &spec, nullptr) != 0)
        return false;
    m_deadlineDue = due;
    return true;
#else
    Q_UNUSED(ms)
    Q_UNUSED(now)
    return false;
#endif
}

void NotExclusiveCommProcessorBase::onDeadline()
{
#ifdef Q_OS_LINUX
    quint64 expirations = 0;
    if (::read(m_deadlineFd, &expirations, sizeof expirations) < 0)
        return; // re-armed or already read
    {
        QMutexLocker pumpLocker(&m_pumpLock);
        m_deadlineDue = 0;
    }
#endif
    // The request it was armed for may be long answered: onReplyTimer looks.
    onReplyTimer();
}

void NotExclusiveCommProcessorBase::finishWriteAtOnce()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    CommPackageRequestBase *request = m_inFlight;
    if (!m_writeRest.isEmpty()) {
        const QByteArray rest = m_writeRest;
        m_writeRest.clear();
        if (!request || !m_port)
            return;
        // A reply met inside the write leaves the next request to this pass.
        m_pumping = true;
        const bool written = writeFor(request, rest, 0, rest.size());
        m_pumping = false;
        if (!written) {
            pump();
            return;
        }
        m_sentAt.start();
    }
    if (request && m_replyTimer)
        m_replyTimer->start(int(qMax<qint64>(0, request->TimeOut() - m_sentAt.elapsed())) + 1);
}

bool NotExclusiveCommProcessorBase::SendReply(const CommPackageReplyBase &)
{
    return false;
}

bool NotExclusiveCommProcessorBase::MatchRequestReply(CommPackageRequestBase *, CommPackageReplyBase *)
{
    return true;
}

void NotExclusiveCommProcessorBase::setPort(DeviceBase *port)
{
    QMutexLocker pumpLocker(&m_pumpLock);
    m_port = port;
    QMutexLocker locker(&m_listLock);
    m_hasPort = port != nullptr;
}

void NotExclusiveCommProcessorBase::run()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    if (!m_replyTimer) {
        m_replyTimer = new QTimer(this);
        m_replyTimer->setSingleShot(true);
        m_replyTimer->setTimerType(Qt::PreciseTimer);
        connect(m_replyTimer, &QTimer::timeout, this, &NotExclusiveCommProcessorBase::onReplyTimer);
    }
#ifdef Q_OS_LINUX
    if (m_deadlineFd < 0) {
        m_deadlineFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_deadlineFd >= 0) {
            m_deadlineNotifier = new QSocketNotifier(qintptr(m_deadlineFd), QSocketNotifier::Read, this);
            connect(m_deadlineNotifier, &QSocketNotifier::activated, this, &NotExclusiveCommProcessorBase::onDeadline);
        }
    }
#endif
    if (m_port)
        ClosePort();

    QString name;
    int networkPort;
    CommType type;
    TransportFactory factory;
    {
        QMutexLocker locker(&m_listLock);
        name = m_portName;
        networkPort = m_networkPort;
        type = m_commType;
        factory = m_factory;
    }
    DeviceBase *port = nullptr;
    if (factory) {
        port = factory(type, name, networkPort);
    } else {
        switch (type) {
        case KivoEnumDefine::COMPort: {
            auto *com = new ComController(name);
            com->setIsStopThread(false);
            port = com;
            break;
        }
        case KivoEnumDefine::WanLanNet:
            port = new WanLanController(name, networkPort);
            break;
        case KivoEnumDefine::UsbDevice:
            port = new UsbController(name);
            break;
        default:
            break;
        }
    }
    if (!port) {
        QList<CommPackageRequestBase *> waiting;
        {
            QMutexLocker locker(&m_listLock);
            m_portPending = false;
            waiting = m_sendList;
            m_sendList.clear();
        }
        for (CommPackageRequestBase *request : qAsConst(waiting))
            completeWith(request, CommResults::portErr);
        return;
    }
    // The transport lives on this thread: arrivals are handled as they are
    // signalled, without another pass through the event loop.
    connect(port, &DeviceBase::ReceiveDataEvent, this, &NotExclusiveCommProcessorBase::ReceivedMessage,
            Qt::DirectConnection);
    connect(port, &DeviceBase::connectionLost, this, &NotExclusiveCommProcessorBase::onConnectionLost,
            Qt::DirectConnection);
    // Transports that can call it directly do so instead of the signal.
    port->setArrivalReceiver(this);
    m_port = port;
    {
        QMutexLocker locker(&m_listLock);
        m_hasPort = true;
        m_portPending = false;
        m_stop = false;
    }
    // A failed open is not final: the port is tried again before each request.
    port->Open();
    pump();
}

bool NotExclusiveCommProcessorBase::OpenComm(DeviceBase *port)
{
    if (!port)
        return false;
    if (port->IsOpen())
        return true;
    port->Open();
    return true;
}

void NotExclusiveCommProcessorBase::CloseComm(DeviceBase *port)
{
    QMutexLocker pumpLocker(&m_pumpLock);
    if (!port)
        return;
    if (commType() == KivoEnumDefine::COMPort)
        port->setIsStopThread(true);
    port->Close();
}

void NotExclusiveCommProcessorBase::ClosePort()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    {
        QMutexLocker locker(&m_listLock);
        m_hasPort = false;
    }
    if (!m_port)
        return;
    if (m_port->IsOpen())
        CloseComm(m_port);
    m_port->setArrivalReceiver(nullptr);
    disconnect(m_port, nullptr, this, nullptr);
    m_port->deleteLater();
    m_port = nullptr;
}

void NotExclusiveCommProcessorBase::schedulePump()
{
    if (m_pumpQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pumpQueued = false;
            pump();
        },
        Qt::QueuedConnection);
}

void NotExclusiveCommProcessorBase::forget(CommPackageRequestBase *request)
{
    {
        // The request in flight heads both lists as a rule.
        QMutexLocker locker(&m_listLock);
        if (!m_sendList.isEmpty() && m_sendList.first() == request)
            m_sendList.removeFirst();
        else
            m_sendList.removeOne(request);
        if (!m_waitList.isEmpty() && m_waitList.first() == request)
            m_waitList.removeFirst();
        else
            m_waitList.removeOne(request);
    }
    if (m_inFlight == request) {
        // The reply timer is left to run: the next request in flight takes
        // it over when it is not due later than that one's time-out (a
        // data write's parts all do), and onReplyTimer finds nothing in
        // flight or judges the request by its own send time. Stopping and
        // starting it cost each part a timer registration.
        m_inFlight = nullptr;
    }
    if (m_writing == request)
        m_writingAnswered = true;
}

bool NotExclusiveCommProcessorBase::markAnswered(CommPackageRequestBase *request)
{
    // A listed request is completed only under the pump lock (the worker's
    // passes, its time-outs and cancel, a caller's write and read); one
    // refused before it was listed has no other owner yet.
    if (request->IsReplyed())
        return false;
    request->setIsReplyed(true);
    return true;
}

bool NotExclusiveCommProcessorBase::complete(CommPackageRequestBase *request, CommPackageReplyBase *reply)
{
    if (!markAnswered(request)) {
        delete reply;
        return false;
    }
    // A data write's next part goes on from the worker, as it does when the
    // part's answer is handed on in the pass.
    if (m_callerPass && m_callerPass == runningThread() && !request->isPartWrite()) {
        m_callerCompletions.push_back(CallerCompletion{request, reply, false});
        return true;
    }
    request->OnRecvedReply(this, request, reply);
    return true;
}

void NotExclusiveCommProcessorBase::completeWith(CommPackageRequestBase *request, CommResults result)
{
    complete(request, new CommPackageReplyBase(result));
}

void NotExclusiveCommProcessorBase::pump()
{
    // A transport may deliver the reply inside its write; the loop below
    // then goes on by itself.
    QMutexLocker pumpLocker(&m_pumpLock);
    if (m_pumping)
        return;
    m_pumping = true;
    m_pumpWanted = false;
    // At the port now, the worker reads what comes and what waits unread: a
    // request queued behind one answered to a caller that is held up (a
    // blocking request, say) goes out without waiting for its time-out.
    if (m_port)
        m_port->setCallerReads(false);
    pumpLoop();
    m_pumping = false;
}

bool NotExclusiveCommProcessorBase::writeFor(CommPackageRequestBase *request, const QByteArray &bytes, int offset,
                                            int count)
{
    bool written;
    m_writing = request;
    m_writingAnswered = false;
    {
        QMutexLocker locker(&m_writeLock);
        written = m_port->Write(bytes, offset, count, request->TimeOut());
    }
    m_writing = nullptr;
    if (m_writingAnswered)
        return false; // answered during the write; its owner may have released it
    if (!written && !m_stop) { // a stopping port cancels it with the rest
        forget(request);
        completeWith(request, CommResults::timeout);
    }
    return written;
}

void NotExclusiveCommProcessorBase::pumpLoop()
{
    while (!m_inFlight) {
        if (m_stop)
            return;
        CommPackageRequestBase *request = nullptr;
        {
            QMutexLocker locker(&m_listLock);
            if (m_sendList.isEmpty())
                return;
            request = m_sendList.first();
        }
        if (request->IsReplyed()) {
            forget(request);
            continue;
        }
        if (!OpenComm(m_port)) {
            forget(request);
            completeWith(request, CommResults::portErr);
            continue;
        }
        request->setIsSended(true);
        const bool waits = request->WaitDataLength() > 0;
        if (waits) {
            // Listed before the write, so that an early reply finds it.
            QMutexLocker locker(&m_listLock);
            m_waitList.append(request);
        }
        if (!writeFor(request, request->Datagram(), 0, request->DatagramLength()))
            continue; // settled; a stopping port returns at the top
        if (!waits) {
            forget(request);
            completeWith(request, CommResults::ok);
            continue;
        }
        m_inFlight = request;
        m_sentAt.start();
        const int due = qMax(0, request->TimeOut()) + 1;
        if (!m_replyTimer->isActive() || m_replyTimer->remainingTime() > due)
            m_replyTimer->start(due);
    }
}

void NotExclusiveCommProcessorBase::onReplyTimer()
{
    QMutexLocker pumpLocker(&m_pumpLock);
    CommPackageRequestBase *request = m_inFlight;
    if (!request)
        return;
    const qint64 elapsed = m_sentAt.elapsed();
    if (elapsed <= request->TimeOut()) {
        m_replyTimer->start(int(request->TimeOut() - elapsed) + 1);
        return;
    }
    // The caller's thread may be held up with the answer waiting unread:
    // what has arrived still counts.
    if (m_port) {
        m_port->setCallerReads(false);
        if (m_inFlight != request) {
            pump();
            return;
        }
    }
    qCDebug(lcPackDll) << "------------------------------------------------";
    qCDebug(lcPackDll) << "QQQQQQQQQ_delta :" << elapsed;
    qCDebug(lcPackDll) << "QQQQQQQQQ_timeout :" << request->TimeOut();
    qCDebug(lcPackDll) << "------------------------------------------------";
    forget(request);
    completeWith(request, CommResults::timeout);
    pump();
}

void NotExclusiveCommProcessorBase::ReceivedMessage(const QString &, int)
{
    receiveArrival(nullptr, 0);
}

void NotExclusiveCommProcessorBase::ReceivedBytes(const char *data, int size)
{
    if (data && size > 0)
        receiveArrival(data, size);
}

void NotExclusiveCommProcessorBase::receiveArrival(const char *data, int count)
{
    QMutexLocker pumpLocker(&m_pumpLock);
    if (!m_port)
        return; // the port was closed while the arrival was queued
    m_isReceiving = true;
    const bool ownThread = runningThread() == thread();
    // The pump lock held above is the only guard the receive buffers need:
    // they are touched nowhere else.
    {
        const int size = data ? count : m_port->getReadBufferSize();
        if (size > 0) {
            // Taken into a buffer kept from arrival to arrival (it never
            // shrinks: its room is reserved), then behind what an earlier
            // arrival left unfinished.
            int n;
            if (data) {
                m_disposeBuf.reserve(m_disposeCount + size);
                m_disposeBuf.truncate(m_disposeCount);
                m_disposeBuf.append(data, size);
                n = size;
            } else if (m_disposeCount == 0) {
                // Nothing left over from before: read straight into the bytes parsed.
                m_disposeBuf.truncate(0);
                n = m_port->Read(m_disposeBuf, 0, size);
            } else {
                n = m_port->Read(m_arrivalBuf, 0, size);
                if (n > 0) {
                    m_disposeBuf.truncate(m_disposeCount);
                    m_disposeBuf.append(m_arrivalBuf.constData(), n);
                }
            }
            if (n > 0) {
                m_disposeCount += n;
                m_partialBuf.clear();
                m_partialCount = 0;
                DisposeData(m_disposeBuf, m_disposeCount, &m_partialBuf, &m_partialCount);
                if (m_partialCount > 0)
                    m_disposeBuf = m_partialBuf.left(m_partialCount);
                else
                    m_disposeBuf.truncate(0);
                m_disposeCount = m_partialCount;
            }
        }
    }
    m_isReceiving = false;
    if (m_pumpWanted) {
        m_pumpWanted = false;
        if (ownThread) {
            pump();
        } else {
            // Read on the caller's thread: the worker sends what is queued.
            QMutexLocker locker(&m_listLock);
            if (!m_sendList.isEmpty())
                schedulePump();
        }
    }
    // The answer to a data write's next part comes within a moment: the
    // worker waits for it here rather than in a pass of its event loop,
    // for a few parts at a time, so that what is posted to it still runs
    // between them. An answer that is late is left to the event loop and
    // the reply timer.
    if (m_awaitingInline || !ownThread)
        return;
    m_awaitingInline = true;
    for (int part = 0; part < InlineAnswers && m_port && !m_stop; ++part) {
        auto *parts = m_inFlight && m_inFlight->isPartWrite() ? static_cast<PartWriteFrame *>(m_inFlight) : nullptr;
        if (!parts || !parts->IsSended() || parts->IsReplyed() || !m_port->awaitArrival(InlineAnswerWaitMs))
            break;
    }
    m_awaitingInline = false;
}

void NotExclusiveCommProcessorBase::DisposeData(const QByteArray &data, int count, QByteArray *partial,
                                                int *partialCount)
{
    int p = 0;
    while (p < count) {
        CommPackageRequestBase *waiting = nullptr;
        {
            QMutexLocker locker(&m_listLock);
            while (!m_waitList.isEmpty() && m_waitList.first()->IsReplyed())
                m_waitList.removeFirst();
            if (!m_waitList.isEmpty())
                waiting = m_waitList.first();
        }
        int position = p;
        int frameLength = 0;
        const int result = m_unpacker->GetIntactDatagram(data, &position, count, waiting, &frameLength);
        if (result == UnPackager::NoFrame)
            return;
        if (result == UnPackager::NeedMore) {
            *partialCount = count - position;
            partial->append(data.constData() + position, count - position);
            return;
        }
        // A data write's part answered well goes on to the next part without
        // a reply record; the queueing below is the one its completion makes.
        if (waiting && waiting->IsSended() && !waiting->IsReplyed()) {
            auto *parts = waiting->isPartWrite() ? static_cast<PartWriteFrame *>(waiting) : nullptr;
            if (parts && parts->takeAnswerInPlace(data, position, frameLength)) {
                forget(waiting);
                SendRequest(parts);
                m_pumpWanted = true;
                p = position + frameLength;
                continue;
            }
        }
        // A sound answer read on its owner's thread is taken there as it
        // lies, handed on once the port's locks are let go.
        AnswerTaker *taker = waiting && m_callerPass && waiting->takesAnswerInPlace() && waiting->completeRequest()
                                 ? waiting->completeRequest()->answerTaker()
                                 : nullptr;
        if (taker && waiting->IsSended() && !waiting->IsReplyed() && !waiting->isPartWrite()
            && m_callerPass == runningThread() && taker->answerThread() == m_callerPass
            && taker->takeAnswer(waiting, data, position, frameLength)) {
            forget(waiting);
            if (markAnswered(waiting))
                m_callerCompletions.push_back(CallerCompletion{waiting, nullptr, true});
            m_pumpWanted = true;
            p = position + frameLength;
            continue;
        }
        CommPackageBase *frame = m_unpacker->UnPackageFor(waiting, data, position, frameLength);
        auto *reply = qobject_cast<CommPackageReplyBase *>(frame);
        if (!frame || frame->Resultm() != CommResults::ok || !reply) {
            delete frame;
            p = position + 1;
            continue;
        }
        if (waiting && waiting->IsSended() && !waiting->IsReplyed() && MatchRequestReply(waiting, reply)) {
            // Only the matched request leaves the wait list.
            forget(waiting);
            complete(waiting, reply);
            m_pumpWanted = true;
        } else {
            delete reply;
        }
        p = position + frameLength;
    }
}

// ---------------------------------------------------------------------------

ThirdGenerationCommProcessor::~ThirdGenerationCommProcessor() = default;

bool ThirdGenerationCommProcessor::MatchRequestReply(CommPackageRequestBase *request, CommPackageReplyBase *reply)
{
    auto *tgRequest = qobject_cast<CommPackageRequestThirdGeneration *>(request);
    auto *tgReply = qobject_cast<CommPackageReplyThirdGeneration *>(reply);
    if (!tgRequest || !tgReply)
        return false;
    qCDebug(lcPackDll) << "TGReply->serialNum ()" << tgReply->serialNum();
    qCDebug(lcPackDll) << "TGRequest->serialNum ()" << tgRequest->serialNum();
    if (tgReply->serialNum() != tgRequest->serialNum())
        return false;
    if (request->WaitDataLength() != reply->DatagramLength())
        reply->setResultm(CommResults::lengthErr);
    return true;
}

void ThirdGenerationCommProcessor::CloseComm()
{
    NotExclusiveCommProcessorBase::CloseComm(port());
}

// ---------------------------------------------------------------------------

ThirdGenerationProcessor::ThirdGenerationProcessor(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<RecvedRequestEventArgs>("RecvedRequestEventArgs");
    qRegisterMetaType<CommPackageRequestBase>("CommPackageRequestBase");
    qRegisterMetaType<CommPackageReplyBase>("CommPackageReplyBase");
    qRegisterMetaType<RecvedReplyEventArgs>("RecvedReplyEventArgs");
    qRegisterMetaType<BeginRequestEventArgs>("BeginRequestEventArgs");
    qRegisterMetaType<RecvedReplyEventArgs *>();
    qRegisterMetaType<BeginRequestEventArgs *>();

    m_unpacker = new UnPackagerThirdGeneration;
    m_processor = new ThirdGenerationCommProcessor(m_unpacker);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("PackDllPort"));
    m_processor->moveToThread(m_thread);
    connect(this, &ThirdGenerationProcessor::Run, m_processor, &NotExclusiveCommProcessorBase::run);
    connect(m_processor, &NotExclusiveCommProcessorBase::stopped, m_thread, &QThread::quit, Qt::DirectConnection);
    connect(m_processor, &NotExclusiveCommProcessorBase::OnRecvedRequest, this,
            &ThirdGenerationProcessor::OnRecvedRequests);
    m_thread->start(QThread::InheritPriority);
}

ThirdGenerationProcessor::~ThirdGenerationProcessor()
{
    m_processor->CloseThread();
    if (m_thread->isRunning()) {
        QMetaObject::invokeMethod(m_processor, &NotExclusiveCommProcessorBase::stop, Qt::QueuedConnection);
        if (!m_thread->wait(3000)) {
            // Still inside a blocking transfer: leave it rather than free what it uses.
            qCWarning(lcPackDll) << "port thread did not stop in time:" << m_processor->portName();
            return;
        }
    }
    delete m_processor;
    delete m_thread;
    delete m_unpacker;
}

bool ThirdGenerationProcessor::start(bool initialized)
{
    m_initialized = initialized;
    emit Run();
    return initialized;
}

bool ThirdGenerationProcessor::InitializeWanLanController(const QString &text)
{
    if (m_initialized) {
        m_processor->Terminate();
        m_initialized = false;
    }
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    bool ok = false;
    int port = parts.at(1).toInt(&ok, 10);
    if (!ok)
        port = 0;
    return start(m_processor->Initialize(parts.at(0), port));
}

bool ThirdGenerationProcessor::InitializeUSBController(const QString &name)
{
    if (m_initialized) {
        m_processor->Terminate();
        m_initialized = false;
    }
    return start(m_processor->InitializeUsb(name));
}

bool ThirdGenerationProcessor::InitializeCOMController(const QString &name)
{
    if (m_initialized) {
        m_processor->Terminate();
        m_initialized = false;
    }
    return start(m_processor->InitializeCom(name));
}

void ThirdGenerationProcessor::Terminate()
{
    m_processor->Terminate();
    m_initialized = false;
}

quint8 ThirdGenerationProcessor::nextSerialNumber()
{
    return quint8(m_serial.fetch_add(1) % 255);
}

void ThirdGenerationProcessor::setTransportFactory(NotExclusiveCommProcessorBase::TransportFactory factory)
{
    m_processor->setTransportFactory(std::move(factory));
}

bool ThirdGenerationProcessor::BeginRequest(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                                            quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                                            quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                            int replyDataLength, const QByteArray &data, int dataLength,
                                            int timeOut, void *token, BeginRequestEventHandler *begin,
                                            RecvedReplyEventHandler *complete)
{
    return BeginRequest(nextSerialNumber(), opCode, ackCode, deviceType, scrAddr, desAddr, portAddr, scanBoardAddr,
                        highAddr, lowAddr, reserved2, replyDataLength, data, dataLength, timeOut, token, begin,
                        complete);
}

bool ThirdGenerationProcessor::BeginRequest(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode,
                                            quint8 deviceType, quint8 scrAddr, quint8 desAddr, quint8 portAddr,
                                            quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                                            quint8 reserved2, int replyDataLength, const QByteArray &data,
                                            int dataLength, int timeOut, void *token,
                                            BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete,
                                            CommPackageRequestThirdGeneration *reuse, bool answerInPlace)
{
    CommPackageRequestThirdGeneration *request = reuse;
    if (request) {
        request->AssignmentPackage(opCode, ackCode, deviceType, serialNum, scrAddr, desAddr, portAddr, scanBoardAddr,
                                   highAddr, lowAddr, reserved2, replyDataLength, data, dataLength, timeOut, begin,
                                   complete);
    } else {
        request = new CommPackageRequestThirdGeneration(serialNum, opCode, ackCode, deviceType, scrAddr, desAddr,
                                                        portAddr, scanBoardAddr, highAddr, lowAddr, reserved2,
                                                        replyDataLength, data, dataLength, timeOut, begin, complete);
    }
    request->setObject(token);
    request->setTakesAnswerInPlace(answerInPlace);
    return m_processor->SendRequest(request);
}

PartWriteFrame *ThirdGenerationProcessor::BeginPartWrite(const PartWritePlan &plan, quint8 deviceType,
                                                        quint8 scrAddr, quint8 desAddr, quint8 portAddr,
                                                        quint16 scanBoardAddr, quint8 reserved2, int timeOut,
                                                        void *token, BeginRequestEventHandler *begin,
                                                        RecvedReplyEventHandler *complete)
{
    if (!m_processor || plan.partSize <= 0 || plan.firstPart < 0 || plan.firstPart >= plan.partCount)
        return nullptr;
    auto *frame = new PartWriteFrame(m_processor, plan, 0, deviceType, scrAddr, desAddr, portAddr, scanBoardAddr,
                                     reserved2, timeOut, begin, complete);
    frame->setObject(token);
    m_processor->SendRequest(frame);
    return frame;
}

bool ThirdGenerationProcessor::Request(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                                       quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                                       quint16 lowAddr, quint8 reserved2, int replyDataLength,
                                       const QByteArray &data, int dataLength, int timeOut,
                                       RecvedReplyEventArgs *args)
{
    return Request(nextSerialNumber(), opCode, ackCode, deviceType, scrAddr, desAddr, portAddr, scanBoardAddr,
                   highAddr, lowAddr, reserved2, replyDataLength, data, dataLength, timeOut, args);
}

bool ThirdGenerationProcessor::Request(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType,
                                       quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                                       quint16 highAddr, quint16 lowAddr, quint8 reserved2, int replyDataLength,
                                       const QByteArray &data, int dataLength, int timeOut,
                                       RecvedReplyEventArgs *args)
{
    if (runningThread() == m_thread) {
        qCWarning(lcPackDll) << "blocking request on the port's own thread refused";
        return false;
    }
    auto *handler = new RecvedReplyEventHandler;
    auto done = std::make_shared<QSemaphore>(0);
    connect(
        handler, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, handler,
        [done](void *, RecvedReplyEventArgs *) { done->release(); }, Qt::DirectConnection);
    auto *request = new CommPackageRequestThirdGeneration(serialNum, opCode, ackCode, deviceType, scrAddr, desAddr,
                                                          portAddr, scanBoardAddr, highAddr, lowAddr, reserved2,
                                                          replyDataLength, data, dataLength, timeOut, nullptr,
                                                          handler);
    if (!m_processor->SendBlockingRequest(request)) {
        delete request;
        return false;
    }
    // The worker completes every queued request, at the latest by its
    // time-out; a transport blocked far beyond that (USB makes up to five
    // reads per write) must not hang the caller for ever. The request is then
    // left to the worker, which still completes it.
    const int deadline = qMax(0, timeOut) * 6 + UsbController::CommandTimeoutMs + 10000;
    if (!done->tryAcquire(1, deadline)) {
        qCWarning(lcPackDll) << "no completion within" << deadline << "ms on" << m_processor->portName();
        return false;
    }
    if (args)
        args->setReply(request->takeReply());
    request->deleteLater();
    return true;
}

bool ThirdGenerationProcessor::BeginReply(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType,
                                          quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                                          quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                          const QByteArray &data, int dataLength)
{
    CommPackageReplyThirdGeneration reply(serialNum, opCode, ackCode, deviceType, scrAddr, desAddr, portAddr,
                                          scanBoardAddr, highAddr, lowAddr, reserved2, data, dataLength);
    return m_processor->SendReply(CommPackageReplyBase(reply));
}

void ThirdGenerationProcessor::CloseComm()
{
    ThirdGenerationCommProcessor *processor = m_processor;
    QMetaObject::invokeMethod(
        processor, [processor] { processor->CloseComm(); }, Qt::QueuedConnection);
}

void ThirdGenerationProcessor::OnRecvedRequests(void *, const RecvedRequestEventArgs &args)
{
    emit OnRecvedRequest(this, RecvedRequestEventArgs(args));
}

// ---------------------------------------------------------------------------

PartWriteFrame::PartWriteFrame(NotExclusiveCommProcessorBase *port, const PartWritePlan &plan, quint8 ackCode,
                               quint8 deviceType, quint8 scrAddr, quint8 desAddr, quint8 portAddr,
                               quint16 scanBoardAddr, quint8 reserved2, int timeOut,
                               BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete)
    : CommPackageRequestThirdGeneration(plan.firstSerial, OpCodeTypes::write, ackCode, deviceType, scrAddr, desAddr,
                                        portAddr, scanBoardAddr, 0, 0, reserved2, plan.broadcast ? -1 : 0,
                                        QByteArray(), 0, timeOut, begin, complete),
      m_port(port),
      m_plan(plan),
      m_part(plan.firstPart)
{
    markPartWrite();
    layoutPart();
}

PartWriteFrame::~PartWriteFrame() = default;

void PartWriteFrame::layoutPart()
{
    const int part = m_part;
    const qint64 offset = qint64(part) * m_plan.partSize;
    const int length = part == m_plan.partCount - 1 ? int(qMax<qint64>(0, m_plan.total - offset)) : m_plan.partSize;
    const quint32 address = m_plan.address + quint32(offset);
    const int available = int(qBound<qint64>(0, m_plan.data.size() - offset, length));
    rewriteWrite(quint8((m_plan.firstSerial + (part - m_plan.firstPart)) & 0xFF), quint16(address >> 16),
                 quint16(address & 0xFFFF), m_plan.data.constData() + (available > 0 ? offset : 0), available,
                 length);
}

bool PartWriteFrame::sendNext(CommPackageReplyBase *reply)
{
    if (m_stopped || !reply || reply->Resultm() != CommResults::ok || m_part + 1 >= m_plan.partCount)
        return false;
    if (!m_plan.broadcast) {
        auto *answer = qobject_cast<CommPackageReplyThirdGeneration *>(reply);
        if (!answer || answer->ackCode() != m_plan.expectedAck)
            return false;
    }
    ++m_part;
    layoutPart();
    // Queued from the completion on the port's thread, the part goes out as
    // soon as this pass over the arrivals ends; a refusal completes this
    // frame again, through here, as the end of the write.
    m_port->SendRequest(this);
    return true;
}

bool PartWriteFrame::takeAnswerInPlace(const QByteArray &bytes, int start, int length)
{
    if (m_stopped || m_plan.broadcast || m_part + 1 >= m_plan.partCount
        || !isSoundAnswer(bytes, start, length, m_plan.expectedAck))
        return false;
    ++m_part;
    layoutPart();
    return true;
}

void PartWriteFrame::OnRecvedReply(void *sender, CommPackageRequestBase *request, CommPackageReplyBase *reply)
{
    if (sendNext(reply)) {
        delete reply;
        return;
    }
    CommPackageRequestThirdGeneration::OnRecvedReply(sender, request, reply);
}
