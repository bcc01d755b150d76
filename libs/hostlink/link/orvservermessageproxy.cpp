#include "orvservermessageproxy.h"

#include "linklog.h"
#include "msgsocketclient.h"
#include "msgthread.h"
#include "myevent.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr int kNotifyInterval = 1000; // microseconds
constexpr int kSendInterval = 1500;   // microseconds
constexpr int kRegisterWaitMs = 5000;
} // namespace

// The pending requests, oldest first. A request is its package: no record
// of its own. Kept in one array whose memory is reused from one request to
// the next, so that a request costs no allocation here. Serial numbers come
// from a rising counter, so the array is ordered by them as a rule and a
// completion finds its request by a binary search; once a request breaks
// that order (a caller's own number), the search goes from the newest back
// until the list has emptied.
class PendingRequestList : public PackageBase::LinkHolder
{
public:
    // `lock` guards the list; a package deleted while pending takes it.
    explicit PendingRequestList(QMutex *lock) : m_lock(lock) {}

    // A package its caller deleted before its completion: its completion
    // then finds no request.
    void packageGone(PackageBase *package) override
    {
        QMutexLocker locker(m_lock);
        takeByPackage(package);
    }

    // `sentData`: what a data write sent, for reading its echo.
    void append(PackageBase *package, const QByteArray &sentData = QByteArray())
    {
        const quint32 serial = package->getSerialNum();
        if (size() > 0 && serial <= m_entries.back().serial)
            m_ascending = false;
        m_entries.push_back(Entry{package, serial, sentData});
        package->setLinkHolder(this);
        m_size.store(size(), std::memory_order_relaxed);
    }

    // What the data write a completion of `serial` belongs to sent.
    QByteArray sentDataOf(quint32 serial) const
    {
        const int at = newestWithSerial(serial);
        return at < 0 ? QByteArray() : m_entries[size_t(at)].sentData;
    }

    bool containsSerial(quint32 serial) const { return newestWithSerial(serial) >= 0; }
    bool containsPackage(PackageBase *package) const { return package->isLinkPending(); }
    int size() const { return int(m_entries.size() - m_head); }
    // The size as last set under the lock, for a look without it.
    int sizeSeen() const { return m_size.load(std::memory_order_relaxed); }

    PackageBase *takeNewestBySerial(quint32 serial) { return take(newestWithSerial(serial)); }

    // Compares addresses only: `package` may be gone already.
    PackageBase *takeByPackage(PackageBase *package)
    {
        for (size_t i = m_head; i < m_entries.size(); ++i) {
            if (m_entries[i].package == package)
                return take(int(i));
        }
        return nullptr;
    }

    QList<PackageBase *> takeAll()
    {
        QList<PackageBase *> all;
        all.reserve(size());
        for (size_t i = m_head; i < m_entries.size(); ++i) {
            m_entries[i].package->setLinkHolder(nullptr);
            all.append(m_entries[i].package);
        }
        m_entries.clear();
        m_head = 0;
        m_ascending = true;
        m_size.store(0, std::memory_order_relaxed);
        return all;
    }

private:
    struct Entry
    {
        PackageBase *package;
        quint32 serial;
        QByteArray sentData;
    };

    // Index of the newest request with `serial`, or -1.
    int newestWithSerial(quint32 serial) const
    {
        const auto first = m_entries.begin() + std::ptrdiff_t(m_head);
        if (m_ascending) {
            const auto it = std::lower_bound(first, m_entries.end(), serial,
                                             [](const Entry &entry, quint32 value) { return entry.serial < value; });
            return it != m_entries.end() && it->serial == serial ? int(it - m_entries.begin()) : -1;
        }
        for (size_t i = m_entries.size(); i > m_head; --i) {
            if (m_entries[i - 1].serial == serial)
                return int(i - 1);
        }
        return -1;
    }

    PackageBase *take(int at)
    {
        if (at < 0)
            return nullptr;
        PackageBase *package = m_entries[size_t(at)].package;
        package->setLinkHolder(nullptr);
        if (size_t(at) == m_head) {
            // The oldest, the usual case: its place is left behind.
            m_entries[m_head] = Entry{nullptr, 0, QByteArray()};
            ++m_head;
        } else {
            m_entries.erase(m_entries.begin() + at);
        }
        if (m_head == m_entries.size()) {
            m_entries.clear(); // keeps the memory
            m_head = 0;
            m_ascending = true;
        } else if (m_head >= 64 && m_head * 2 >= m_entries.size()) {
            m_entries.erase(m_entries.begin(), m_entries.begin() + std::ptrdiff_t(m_head));
            m_head = 0;
        }
        m_size.store(size(), std::memory_order_relaxed);
        return package;
    }

    QMutex *m_lock;
    std::vector<Entry> m_entries;
    size_t m_head = 0; // entries before it are taken
    bool m_ascending = true;
    std::atomic<int> m_size{0};
};

namespace {

QByteArray payloadOf(const NotifyStruct *message)
{
    const QByteArray made = message->linkPayload();
    return made.isEmpty() ? LinkCodec::makePayload(int(message->sendID()), message->info()) : made;
}

// A new, empty reply object of the kind a completion notice names.
PackageBase *newReplyFor(int type)
{
    switch (NotifyTypes(type)) {
    case NotifyTypes::completeRequestReadData:
        return new PackageRequestReadData();
    case NotifyTypes::completeRequestReadFile:
        return new PackageRequestReadFile();
    case NotifyTypes::completeRequestReadMemData:
        return new PackageRequestReadMemData();
    case NotifyTypes::completeRequestWriteData:
        return new PackageRequestWriteData();
    case NotifyTypes::completeRequestWriteFile:
        return new PackageRequestWriteFile();
    default:
        // A memory write has no default-constructed form: its reply is a plain package.
        return new PackageBase();
    }
}

void fillReply(PackageBase *reply, int type, const QString &text)
{
    switch (NotifyTypes(type)) {
    case NotifyTypes::completeRequestReadData:
        static_cast<PackageRequestReadData *>(reply)->unPackageReply(text);
        break;
    case NotifyTypes::completeRequestReadFile:
        static_cast<PackageRequestReadFile *>(reply)->unPackageReply(text);
        break;
    case NotifyTypes::completeRequestReadMemData:
        static_cast<PackageRequestReadMemData *>(reply)->unPackageReply(text);
        break;
    case NotifyTypes::completeRequestWriteData:
        static_cast<PackageRequestWriteData *>(reply)->unPackageReply(text);
        break;
    case NotifyTypes::completeRequestWriteFile:
        static_cast<PackageRequestWriteFile *>(reply)->unPackageReply(text);
        break;
    default:
        reply->unPackageReply(text);
        break;
    }
}

// Fills a reply object from the request text of the package it answers.
void fillReplyFromRequest(PackageBase *reply, int type, const QString &requestText)
{
    switch (NotifyTypes(type)) {
    case NotifyTypes::completeRequestReadData:
        static_cast<PackageRequestRead *>(reply)->unPackageRequest(requestText);
        break;
    case NotifyTypes::completeRequestReadFile:
        static_cast<PackageRequestReadFile *>(reply)->unPackageRequest(requestText);
        break;
    case NotifyTypes::completeRequestReadMemData:
        static_cast<PackageRequestReadMemData *>(reply)->unPackageRequest(requestText);
        break;
    case NotifyTypes::completeRequestWriteData:
        static_cast<PackageRequestWriteData *>(reply)->unPackageRequest(requestText);
        break;
    case NotifyTypes::completeRequestWriteFile:
        static_cast<PackageRequestWriteFile *>(reply)->unPackageRequest(requestText);
        break;
    default:
        reply->unPackage(requestText);
        break;
    }
}

} // namespace

OrvServerMessageProxy::OrvServerMessageProxy()
    : OrvServerMessageProxy(TextPackageType, false)
{
}

OrvServerMessageProxy::OrvServerMessageProxy(PackageType type, bool flag)
    : m_packageType(type)
    , m_pending(new PendingRequestList(&m_pendingLock))
{
    Q_UNUSED(flag)
    qRegisterMetaType<PackageBase *>();
    qRegisterMetaType<BeginPackageRequestEventArgs *>();
    qRegisterMetaType<CompletePackageRequestEventArgs *>();
    qRegisterMetaType<NotifyRegisterErrorEventArgs *>();
    qRegisterMetaType<ConnectEquipmentEventArgs *>();
    qRegisterMetaType<EventArgs *>();
}

OrvServerMessageProxy::~OrvServerMessageProxy()
{
    MsgThread *notifyTicker = nullptr;
    MsgThread *sendTicker = nullptr;
    {
        QMutexLocker locker(&m_tickerLock);
        std::swap(notifyTicker, m_notifyTicker);
        std::swap(sendTicker, m_sendTicker);
    }
    delete notifyTicker;
    delete sendTicker;
    {
        QMutexLocker wire(&m_wireLock);
        delete m_socketClient.exchange(nullptr);
    }
    qDeleteAll(m_sendQueue);
    qDeleteAll(m_notifyQueue);
    // Pending packages go with the list: their callers lost them to the link.
    qDeleteAll(m_pending->takeAll());
}

// ---- life -------------------------------------------------------------------

void OrvServerMessageProxy::Initalize()
{
    bool running = false;
    {
        QMutexLocker locker(&m_tickerLock);
        running = (m_notifyTicker && !m_notifyTicker->stop()) || (m_sendTicker && !m_sendTicker->stop());
    }
    if (running)
        Terminate();

    m_terminated = false;
    // Both tickers tick when their queue gets work (wakeNotifyTicker,
    // wakeSendTicker), not at their period.
    MsgThread::Options onDemand;
    onDemand.onDemand = true;
    auto *notifyTicker = new MsgThread(kNotifyInterval, onDemand);
    connect(notifyTicker, &MsgThread::doInfo, this, &OrvServerMessageProxy::NotifyThreadFun, Qt::QueuedConnection);

    m_sendStopped = false;
    m_openWanted = true;
    auto *sendTicker = new MsgThread(kSendInterval, onDemand);
    m_keepConnection = true;
    connect(sendTicker, &MsgThread::doInfo, this, &OrvServerMessageProxy::SendThreadFun, Qt::QueuedConnection);
    connect(sendTicker, &MsgThread::begionRunEvent, this, &OrvServerMessageProxy::on_beginSendThreadRun,
            Qt::QueuedConnection);
    {
        QMutexLocker locker(&m_tickerLock);
        m_notifyTicker = notifyTicker;
        m_sendTicker = sendTicker;
    }
    notifyTicker->start(QThread::InheritPriority);
    sendTicker->start(QThread::InheritPriority);
}

void OrvServerMessageProxy::Terminate()
{
    if (m_terminated.exchange(true))
        return;
    m_sendStopped = true;

    MsgThread *notifyTicker = nullptr;
    MsgThread *sendTicker = nullptr;
    {
        QMutexLocker locker(&m_tickerLock);
        std::swap(notifyTicker, m_notifyTicker);
        std::swap(sendTicker, m_sendTicker);
    }
    if (notifyTicker) {
        notifyTicker->stopAndWait(MsgThread::DefaultStopWaitMs);
        notifyTicker->quit();
        notifyTicker->deleteLater();
    }
    if (sendTicker) {
        sendTicker->stopAndWait(MsgThread::DefaultStopWaitMs);
        sendTicker->quit();
        delete sendTicker;
    }
    dropQueuedWork(PackageResults::cancel);
    releaseEquipmentTable();
}

// ---- registration -------------------------------------------------------------

bool OrvServerMessageProxy::Register(const QString &name, QString *serverVersion)
{
    Q_UNUSED(name)
    // The wait below runs the caller's events; a second Register from one of
    // them must not start a wait inside the first.
    if (m_inRegister.exchange(true))
        return false;

    setRegistered(false);
    dropQueuedWork(PackageResults::cancel);
    if (!m_socketOpen) {
        QMutexLocker locker(&m_tickerLock);
        m_openWanted = true;
        if (m_sendTicker)
            m_sendTicker->on_BegionRunEvent();
    }
    queueCommand(MessageIDs::registerRequest, QString());

    if (!m_registered) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &OrvServerMessageProxy::registeredChanged, &loop, [&loop](bool registered) {
            if (registered)
                loop.quit();
        });
        if (!m_registered) {
            deadline.start(kRegisterWaitMs);
            loop.exec();
        }
    }

    if (serverVersion)
        *serverVersion = ServerVer();
    m_inRegister = false;
    return m_registered;
}

bool OrvServerMessageProxy::UnRegister()
{
    if (!m_registered)
        return true;
    if (!m_socketClient.load())
        return false;
    m_keepConnection = false;
    setRegistered(false);
    releaseEquipmentTable();
    m_socketOpen = false;
    // The send tick closes the connection.
    wakeSendTicker();
    return true;
}

void OrvServerMessageProxy::setBRegisted(bool registered)
{
    setRegistered(registered);
}

void OrvServerMessageProxy::setRegistered(bool registered)
{
    const bool before = m_registered.exchange(registered);
    if (before != registered)
        emit registeredChanged(registered);
}

QString OrvServerMessageProxy::ServerVer() const
{
    QMutexLocker locker(&m_versionLock);
    return m_serverVersion;
}

void OrvServerMessageProxy::setServerVersion(const QString &version)
{
    QMutexLocker locker(&m_versionLock);
    m_serverVersion = version;
}

// ---- commands and requests ----------------------------------------------------

bool OrvServerMessageProxy::queueCommand(MessageIDs id, const QString &text)
{
    auto *message = new NotifyStruct;
    message->setSendID(id);
    message->setInfo(text);
    int length = 0;
    {
        QMutexLocker locker(&m_sendLock);
        m_sendQueue.append(message);
        length = m_sendQueue.size();
        m_sendQueued = length;
    }
    qCDebug(lcLink) << "send queue length:" << length;
    sendQueued();
    return true;
}

bool OrvServerMessageProxy::ConnectController()
{
    return m_registered && queueCommand(MessageIDs::connectAllEquipmentRequest, QString());
}

bool OrvServerMessageProxy::ConnectController(const QString &portName)
{
    return m_registered && !portName.isEmpty() && queueCommand(MessageIDs::connectEquipmentRequest, portName);
}

bool OrvServerMessageProxy::CancelServerAllSend()
{
    return m_registered && queueCommand(MessageIDs::cancelAllSendRequest, QString());
}

bool OrvServerMessageProxy::CancelServerSend(const QString &portName)
{
    return m_registered && queueCommand(MessageIDs::cancelPortSendRequest, portName);
}

bool OrvServerMessageProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *request, int *result)
{
    Q_UNUSED(request)
    if (!m_registered)
        return false;
    if (result)
        *result = 1;
    return true;
}

bool OrvServerMessageProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *request, int *result)
{
    return SendStartRequestSpecialPacke(request, result);
}

bool OrvServerMessageProxy::SendRequestOrder(SpecialPackageRequest *request)
{
    if (!request || !m_registered)
        return false;
    return queueCommand(MessageIDs::requestOrder, request->MakePackage());
}

bool OrvServerMessageProxy::SendRequestReadData(PackageRequestReadData *request)
{
    return request && m_registered && request->getReplyDataLength() > 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendRequestReadFile(PackageRequestReadFile *request)
{
    return request && m_registered && request->getReplyDataLength() > 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendRequestReadMemData(PackageRequestReadMemData *request)
{
    return request && m_registered && request->getReplyDataLength() > 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendRequestWriteData(PackageRequestWriteData *request)
{
    return request && m_registered && request->dataLength() >= 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendRequestWriteFile(PackageRequestWriteFile *request)
{
    if (!request || !m_registered)
        return false;
    const QFileInfo file(request->FileNameWithPaht());
    return file.exists() && file.size() > 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendRequestWriteMemData(PackageRequestWriteMemData *request)
{
    return request && m_registered && request->validDataLength() >= 0 && SendPackageMessage(request);
}

bool OrvServerMessageProxy::SendPackageMessage(PackageBase *package)
{
    MessageIDs id = MessageIDs::requestReadData;
    QString text;
    QByteArray payload;
    // A data read, the most frequent request, is written straight into the
    // link's bytes, without a text made first: on the stack when it fits.
    constexpr int ReadRoom = 1024;
    char readBytes[ReadRoom];
    int readSize = 0;
    auto *read = package && package->getPackageType() == PackTypes::read ? qobject_cast<PackageRequestReadData *>(package)
                                                                         : nullptr;
    if (read && read->getReadType() == ReadTypes::data) {
        const int room = 1 + read->packageRequestLatin1Room();
        char *const begin = room <= ReadRoom ? readBytes : nullptr;
        if (begin) {
            begin[0] = char(id);
            readSize = int(read->writePackageRequestLatin1(begin + 1) - begin);
        } else {
            payload.reserve(room);
            payload.append(char(id));
            read->appendPackageRequestLatin1(&payload);
        }
    } else {
        ParseSendPackageInfo(package, &id, &text, false);
    }

    // The data field goes straight into the link's bytes; what it was
    // written for is kept with the request, so that its echo is checked
    // against it instead of read.
    QByteArray sent;
    if (id == MessageIDs::requestWriteData) {
        auto *write = static_cast<PackageRequestWriteData *>(package);
        payload.append(char(id));
        write->appendPackageRequestLatin1(&payload);
        sent = write->data().left(qMax(0, write->dataLength()));
    }
    // Pending before queued: a write failure on the send tick must find the record.
    {
        QMutexLocker locker(&m_pendingLock);
        // The same package twice would complete (and be deleted) twice.
        if (m_pending->containsPackage(package))
            return false;
        m_pending->append(package, sent);
    }
    // Asked from another thread: written from there when nothing waits
    // before it, without waking this object's thread to write it.
    if (QThread::currentThread() != thread()) {
        const QByteArray whole =
            readSize > 0 || !payload.isEmpty() ? QByteArray() : LinkCodec::makePayload(int(id), text);
        const char *bytes = readSize > 0 ? readBytes : !payload.isEmpty() ? payload.constData() : whole.constData();
        const int size = readSize > 0 ? readSize : !payload.isEmpty() ? payload.size() : whole.size();
        if (writeFromCaller(bytes, size))
            return true;
    }
    // Nothing queued before it: out now, without a queue record.
    if (MsgSocketClient *client = directSendClient()) {
        const bool queued = m_sendQueued.load(std::memory_order_relaxed) > 0;
        if (!queued) {
            m_inDirectSend = true;
            if (readSize > 0)
                client->SendData(readBytes, readSize);
            else
                client->SendData(!payload.isEmpty() ? payload : LinkCodec::makePayload(int(id), text));
            m_inDirectSend = false;
            return true;
        }
    }
    if (readSize > 0)
        payload = QByteArray(readBytes, readSize);
    auto *message = new NotifyStruct;
    message->setSendID(id);
    message->setPacke(package);
    if (!payload.isEmpty())
        message->setLinkPayload(payload);
    else
        message->setInfo(text);
    {
        QMutexLocker locker(&m_sendLock);
        m_sendQueue.append(message);
        m_sendQueued = m_sendQueue.size();
    }
    sendQueued();
    return true;
}

bool OrvServerMessageProxy::writeFromCaller(const char *payload, int size)
{
    QMutexLocker wire(&m_wireLock);
    MsgSocketClient *client = m_socketClient.load();
    if (!client || !m_socketOpen || !m_keepConnection || m_sendStopped || m_terminated
        || m_sendQueued.load(std::memory_order_relaxed) > 0)
        return false;
    return client->sendWholeNow(payload, size);
}

MsgSocketClient *OrvServerMessageProxy::directSendClient() const
{
    // On this object's thread a message with nothing queued before it is
    // written at once rather than one event-loop turn later on the send tick.
    // Only on a live connection: a refused write fails its request, and that
    // must not happen inside the caller's submit.
    MsgSocketClient *client = m_socketClient.load();
    if (QThread::currentThread() != thread() || m_inDirectSend || !client || !client->isConnected()
        || !m_socketOpen || !m_keepConnection || m_sendStopped)
        return nullptr;
    return client;
}

void OrvServerMessageProxy::sendQueued()
{
    MsgSocketClient *client = directSendClient();
    if (!client) {
        wakeSendTicker();
        return;
    }
    NotifyStruct *message = nullptr;
    {
        QMutexLocker locker(&m_sendLock);
        if (m_sendQueue.size() == 1) {
            message = m_sendQueue.takeFirst();
            m_sendQueued = 0;
        }
    }
    if (!message) {
        wakeSendTicker();
        return;
    }
    // A connection found broken by this write is reported after the caller's
    // submit has returned (onServerLost).
    m_inDirectSend = true;
    client->SendData(payloadOf(message));
    m_inDirectSend = false;
    qCDebug(lcLink) << "sendId:" << int(message->sendID());
    delete message;
}

void OrvServerMessageProxy::ParseSendPackageInfo(PackageBase *package, MessageIDs *id, QString *text,
                                                 bool dataWriteText)
{
    *id = MessageIDs::requestReadData;
    text->clear();
    if (!package)
        return;
    if (package->getPackageType() == PackTypes::read) {
        if (auto *read = qobject_cast<PackageRequestReadData *>(package)) {
            if (read->getReadType() == ReadTypes::data) {
                *text = static_cast<PackageRequestRead *>(read)->makePackageRequest();
            }
        } else if (auto *file = qobject_cast<PackageRequestReadFile *>(package)) {
            *id = MessageIDs::requestReadFile;
            *text = file->makePackageRequest();
        } else if (auto *memory = qobject_cast<PackageRequestReadMemData *>(package)) {
            *id = MessageIDs::requestReadMemData;
            *text = memory->makePackageRequest();
        }
    } else if (package->getPackageType() == PackTypes::write) {
        if (auto *data = qobject_cast<PackageRequestWriteData *>(package)) {
            *id = MessageIDs::requestWriteData;
            if (dataWriteText)
                *text = data->makePackageRequest();
        } else if (auto *file = qobject_cast<PackageRequestWriteFile *>(package)) {
            *id = MessageIDs::requestWriteFile;
            *text = file->makePackageRequest();
        } else if (auto *memory = qobject_cast<PackageRequestWriteMemData *>(package)) {
            *id = MessageIDs::requestWriteMemData;
            *text = memory->makePackageRequest();
        }
    }
}

void OrvServerMessageProxy::ParsePackageInfo(PackageBase *package, NotifyTypes *type, QString *text)
{
    *type = NotifyTypes::completeRequestBroadcastReply;
    text->clear();
    if (!package)
        return;
    if (package->getPackageType() == PackTypes::read) {
        if (auto *data = qobject_cast<PackageRequestReadData *>(package)) {
            *type = NotifyTypes::completeRequestReadData;
            *text = data->makePackageReply();
        } else if (auto *file = qobject_cast<PackageRequestReadFile *>(package)) {
            *type = NotifyTypes::completeRequestReadFile;
            *text = file->makePackageReply();
        } else if (auto *memory = qobject_cast<PackageRequestReadMemData *>(package)) {
            *type = NotifyTypes::completeRequestReadMemData;
            *text = memory->makePackageReply();
        }
    } else if (package->getPackageType() == PackTypes::write) {
        if (auto *data = qobject_cast<PackageRequestWriteData *>(package)) {
            *type = NotifyTypes::completeRequestWriteData;
            *text = data->makePackageReply();
        } else if (auto *file = qobject_cast<PackageRequestWriteFile *>(package)) {
            *type = NotifyTypes::completeRequestWriteFile;
            *text = file->makePackageReply();
        } else if (auto *memory = qobject_cast<PackageRequestWriteMemData *>(package)) {
            *type = NotifyTypes::completeRequestWriteMemData;
            *text = memory->makePackageReply();
        }
    }
}

// ---- ticks ------------------------------------------------------------------------

void OrvServerMessageProxy::on_beginSendThreadRun()
{
    if (!m_openWanted.exchange(false))
        return;
    m_socketOpen = false;
    MsgSocketClient *client = m_socketClient.load();
    if (!client) {
        client = new MsgSocketClient;
        m_socketClient = client;
        m_keepConnection = true;
        connect(client, &MsgSocketClient::receivedInfos, this, &OrvServerMessageProxy::OnReceiveMessage);
        connect(client, &MsgSocketClient::serverLost, this, &OrvServerMessageProxy::onServerLost);
        client->setAnswerAwaited([this] { return answerAwaited(); });
        // Frames come straight here rather than through the signal, which
        // takes them again once the client is let go.
        client->setFrameSink(&OrvServerMessageProxy::receiveFrame, this);
    }
    const bool open = client->connectServer();
    m_socketOpen = open;
    setIsRegisted(open);
    setRegistered(open);
    // What was queued while the socket was not there.
    wakeSendTicker();
}

void OrvServerMessageProxy::SendThreadFun(bool isLast)
{
    NotifyStruct *message = nullptr;
    bool more = false;
    bool written = false;
    {
        QMutexLocker wire(&m_wireLock);
        MsgSocketClient *client = m_socketClient.load();
        if (client && (!m_keepConnection || isLast)) {
            m_socketClient = nullptr;
            client->setFrameSink(nullptr, nullptr);
            client->disconnectFromServer();
            // Deferred: a receiver that runs a nested event loop may be inside one of its signals.
            client->deleteLater();
            return;
        }
        if (!client || m_sendStopped)
            return;
        {
            QMutexLocker locker(&m_sendLock);
            if (m_sendQueue.isEmpty())
                return;
            message = m_sendQueue.takeFirst();
            more = !m_sendQueue.isEmpty();
            m_sendQueued = m_sendQueue.size();
        }
        written = client->SendData(payloadOf(message));
    }
    qCDebug(lcLink) << "sendId:" << int(message->sendID());
    if (!written && message->packe()) {
        // The request never reached the server: it fails now instead of waiting forever.
        PackageBase *record = nullptr;
        {
            QMutexLocker locker(&m_pendingLock);
            record = m_pending->takeByPackage(message->packe());
        }
        if (record)
            failRequest(record, PackageResults::messageDisconnect);
    }
    delete message;
    if (more)
        wakeSendTicker();
}

void OrvServerMessageProxy::NotifyThreadFun(bool isLast)
{
    Q_UNUSED(isLast)
    drainNotifyQueue();
}

void OrvServerMessageProxy::drainNotifyQueue()
{
    while (!m_terminated) {
        NotifyStruct *notice = nullptr;
        {
            QMutexLocker locker(&m_notifyLock);
            if (m_notifyQueue.isEmpty())
                return;
            notice = m_notifyQueue.takeFirst();
            m_notifyQueued = m_notifyQueue.size();
        }
        handleNotice(notice);
        delete notice;
    }
}

void OrvServerMessageProxy::handleNotice(NotifyStruct *notice)
{
    const QByteArray payload = notice->linkPayload();
    handleNotice(int(notice->notify()), notice->info(), payload.isEmpty() ? nullptr : payload.constData() + 1,
                 payload.size() - 1);
}

void OrvServerMessageProxy::handleNotice(int type, const QString &info, const char *text, int size)
{
    if (type == int(NotifyTypes::completeRequestWriteData) && text) {
        auto *reply = new PackageRequestWriteData;
        // The serial number leads the text.
        const char *comma = static_cast<const char *>(std::memchr(text, ',', size_t(size)));
        bool numbered = false;
        const quint32 serial = comma ? QByteArray::fromRawData(text, int(comma - text)).toUInt(&numbered) : 0;
        QByteArray sent;
        if (numbered) {
            QMutexLocker locker(&m_pendingLock);
            sent = m_pending->sentDataOf(serial);
        }
        reply->unPackageReplyLatin1(text, size, sent);
        completeReply(reply);
    } else if (type == int(NotifyTypes::completeRequestReadData) && text) {
        auto *reply = new PackageRequestReadData;
        reply->unPackageReplyLatin1(text, size);
        completeReply(reply);
    } else if (type >= int(NotifyTypes::completeRequestReadData) && type <= int(NotifyTypes::completeRequestWriteMemData))
        handleCompletion(type, info);
    else if (type == int(NotifyTypes::completeRequestBroadcastReply))
        handleBroadcast(info);
}

void OrvServerMessageProxy::handleCompletion(int type, const QString &text)
{
    PackageBase *reply = newReplyFor(type);
    fillReply(reply, type, text);
    completeReply(reply);
}

void OrvServerMessageProxy::completeReply(PackageBase *reply)
{
    PackageBase *record = nullptr;
    {
        QMutexLocker locker(&m_pendingLock);
        record = m_pending->takeNewestBySerial(reply->getSerialNum());
    }
    if (!record) {
        qCDebug(lcLink) << "completion for no pending request, serial" << reply->getSerialNum();
        delete reply;
        return;
    }
    completeRequest(record, reply);
}

void OrvServerMessageProxy::handleBroadcast(const QString &text)
{
    QString replyText;
    int kind = 0;
    if (!LinkCodec::parseBroadcastReply(text, &replyText, &kind)) {
        qCDebug(lcLink) << "broadcast reply without its kind dropped";
        return;
    }
    if (kind < int(NotifyTypes::completeRequestReadData) || kind > int(NotifyTypes::completeRequestWriteMemData))
        kind = int(NotifyTypes::completeRequestBroadcastReply);
    PackageBase *reply = newReplyFor(kind);
    fillReply(reply, kind, replyText);
    CompletePackageRequestEventArgs args;
    args.setRequest(reply);
    CallBackBroadcastRecvedReplyEvent(this, &args);
    reply->deleteLater();
}

void OrvServerMessageProxy::completeRequest(PackageBase *package, PackageBase *reply)
{
    reply->setUserToken(package->getUserToken());
    if (package->completedInOwnThread() && package->thread() != QThread::currentThread()) {
        PackageBase::postCompletion(package, this, reply, &OrvServerMessageProxy::deliverCompletion);
        return;
    }
    deliverCompletion(this, package, reply);
}

void OrvServerMessageProxy::deliverCompletion(void *sender, PackageBase *package, PackageBase *reply)
{
    // A receiver may delete the package itself inside its completion; it is
    // then not deleted a second time here.
    struct Watch : PackageBase::LinkHolder
    {
        explicit Watch(PackageBase *watched) : package(watched) { package->setLinkHolder(this); }
        ~Watch()
        {
            if (!gone)
                package->setLinkHolder(nullptr);
        }
        void packageGone(PackageBase *) override { gone = true; }
        PackageBase *package;
        bool gone = false;
    } watch(package);
    // The reply goes with the completion: a receiver in another thread that
    // goes before its queued call runs, or no receiver at all, frees it.
    try {
        emit package->CompleteRequestEvent(sender, reply);
    } catch (const QString &error) {
        qCWarning(lcLink) << "completion receiver failed:" << error;
    }
    if (watch.gone)
        return;
    package->setLinkHolder(nullptr);
    watch.gone = true;
    PackageBase::clear(package);
}

void OrvServerMessageProxy::failRequest(PackageBase *package, PackageResults result)
{
    NotifyTypes type = NotifyTypes::completeRequestBroadcastReply;
    QString unused;
    ParsePackageInfo(package, &type, &unused);
    MessageIDs id = MessageIDs::requestReadData;
    QString requestText;
    ParseSendPackageInfo(package, &id, &requestText);

    PackageBase *reply = newReplyFor(int(type));
    fillReplyFromRequest(reply, int(type), requestText);
    reply->setSerialNum(int(package->getSerialNum()));
    // No transport result: the request never got an answer.
    reply->setCommResult(CommResults::pending);
    reply->setPackResult(result);
    completeRequest(package, reply);
}

void OrvServerMessageProxy::failRequests(const QList<PackageBase *> &packages, PackageResults result)
{
    for (PackageBase *package : packages)
        failRequest(package, result);
}

void OrvServerMessageProxy::dropQueuedWork(PackageResults result)
{
    QList<NotifyStruct *> sends;
    QList<NotifyStruct *> notices;
    QList<PackageBase *> pending;
    {
        QMutexLocker locker(&m_sendLock);
        sends.swap(m_sendQueue);
        m_sendQueued = 0;
    }
    {
        QMutexLocker locker(&m_notifyLock);
        notices.swap(m_notifyQueue);
        m_notifyQueued = 0;
    }
    {
        QMutexLocker locker(&m_pendingLock);
        pending = m_pending->takeAll();
    }
    qDeleteAll(sends);
    qDeleteAll(notices);
    failRequests(pending, result);
}

void OrvServerMessageProxy::onServerLost()
{
    if (m_inDirectSend) {
        QMetaObject::invokeMethod(this, &OrvServerMessageProxy::onServerLost, Qt::QueuedConnection);
        return;
    }
    qCWarning(lcLink) << "connection to the device server lost";
    m_openWanted = false;
    m_socketOpen = false;
    setIsRegisted(false);
    setRegistered(false);
    setServerVersion(QString());
    releaseEquipmentTable();
    MsgSocketClient *lost = nullptr;
    {
        QMutexLocker wire(&m_wireLock);
        lost = m_socketClient.exchange(nullptr);
    }
    if (lost) {
        lost->setFrameSink(nullptr, nullptr);
        lost->deleteLater();
    }
    // Completions that arrived before the loss are real answers: hand them out first.
    drainNotifyQueue();
    QList<NotifyStruct *> sends;
    QList<PackageBase *> pending;
    {
        QMutexLocker locker(&m_sendLock);
        sends.swap(m_sendQueue);
        m_sendQueued = 0;
    }
    {
        QMutexLocker locker(&m_pendingLock);
        pending = m_pending->takeAll();
    }
    qDeleteAll(sends);
    failRequests(pending, PackageResults::disConnect);
}

// ---- receiving ----------------------------------------------------------------------

void OrvServerMessageProxy::OnReceiveMessage(const QByteArray &payload)
{
    receive(payload.constData(), payload.size(), &payload);
}

void OrvServerMessageProxy::receiveFrame(void *proxy, const char *payload, int size, const QByteArray *whole)
{
    static_cast<OrvServerMessageProxy *>(proxy)->receive(payload, size, whole);
}

void OrvServerMessageProxy::receive(const char *payload, int size, const QByteArray *whole)
{
    if (size <= 0)
        return;
    const int type = int(qint8(payload[0]));
    // A data write's completion echoes its data, and reads are the most
    // frequent: both are parsed from the bytes.
    const bool bulk =
        type == int(NotifyTypes::completeRequestWriteData) || type == int(NotifyTypes::completeRequestReadData);
    const QString text = bulk || size == 1 ? QString() : QString::fromLatin1(payload + 1, size - 1);

    switch (type) {
    case int(NotifyTypes::registerReply): {
        QString table;
        QString version;
        LinkCodec::parseRegisterReply(text, &table, &version);
        setServerVersion(version);
        ParseEquipmentTable(table);
        setRegistered(true);
        break;
    }
    case int(NotifyTypes::unRegisterReply):
    case int(NotifyTypes::notRegisterNotify):
    case int(NotifyTypes::removeRegisterNotify):
        setRegistered(false);
        setServerVersion(QString());
        releaseEquipmentTable();
        if (type == int(NotifyTypes::removeRegisterNotify))
            OnNotifyRegisterErr(this, QStringLiteral("3"));
        break;
    case int(NotifyTypes::handshakeDeviceServerReply):
        break;
    case int(NotifyTypes::beginConnectEquipmentNotify):
        OnBeginConnectEquipment(this, text);
        break;
    case int(NotifyTypes::completeConnectEquipmentNotify): {
        QString port;
        QString table;
        LinkCodec::parseConnectEquipmentReply(text, &port, &table);
        ParseEquipmentTable(table);
        if (!port.isEmpty())
            OnCompleteConnectEquipment(this, port);
        break;
    }
    case int(NotifyTypes::beginConnectAllEquipmentNotify):
        OnBeginConnectAllController(this);
        break;
    case int(NotifyTypes::completeConnectAllEquipmentNotify):
        qCDebug(lcLink) << "completeConnectAllEquipmentNotify";
        ParseEquipmentTable(text);
        OnCompleteConnectAllControllerr(this);
        break;
    case int(NotifyTypes::EquipmentChangeNotify):
        ParseEquipmentTable(text);
        OnEquipmentChangeEvent(this);
        break;
    default:
        if (type >= int(NotifyTypes::beginRequestReply) && type <= int(NotifyTypes::completeRequestBroadcastReply)) {
            // Nothing waits before it: worked off at once, without a queued
            // record (the usual case of a completion).
            if (QThread::currentThread() == thread() && !m_inDirectSend && !m_terminated) {
                if (m_notifyQueued.load(std::memory_order_relaxed) == 0) {
                    handleNotice(type, text, bulk ? payload + 1 : nullptr, size - 1);
                    break;
                }
            }
            auto *notice = new NotifyStruct;
            notice->setNotify(NotifyTypes(type));
            if (bulk)
                notice->setLinkPayload(whole ? *whole : QByteArray(payload, size));
            else
                notice->setInfo(text);
            {
                QMutexLocker locker(&m_notifyLock);
                m_notifyQueue.append(notice);
                m_notifyQueued = m_notifyQueue.size();
            }
            // Frames come in on the receive tick, in this object's thread and
            // never inside the socket's readyRead: the notice is worked off
            // here, one event-loop turn sooner than on the notify tick. Not
            // while a submit writes (a connection ending then hands over its
            // last frames): completions never run inside a submit.
            if (QThread::currentThread() == thread() && !m_inDirectSend)
                drainNotifyQueue();
            else
                wakeNotifyTicker();
        }
        break;
    }
}

bool OrvServerMessageProxy::ParseEquipmentTable(const QString &text)
{
    if (text.isEmpty()) {
        releaseEquipmentTable();
        return false;
    }
    EquipmentMap table;
    const QList<LinkTableRow> rows = LinkCodec::ParseEquipmentTable(text);
    for (const LinkTableRow &row : rows) {
        auto *info = new EquipmentInfo;
        info->setModuleID(row.moduleId);
        info->setEquipTypeCount(int(row.deviceCount));
        info->setFirstSenderSN(row.firstSenderSN);
        delete table.value(row.port, nullptr);
        table.insert(row.port, info);
    }
    replaceEquipmentTable(table);
    return true;
}

// ---- connection signals -------------------------------------------------------------

namespace {

// A connection notice for the proxy's own thread. It owns its argument, so
// that notices still queued when the proxy goes are freed with it.
class ConnectionNoticeEvent : public MyEvent
{
public:
    ConnectionNoticeEvent(int type, OrvServerMessageProxy *proxy, void *argument)
        : MyEvent(QEvent::Type(type), proxy, proxy, argument)
    {
    }
    ~ConnectionNoticeEvent() override
    {
        const int kind = type();
        if (kind == MyEvent::m_NotifyRegisterErrEvent)
            delete static_cast<NotifyRegisterErrorEventArgs *>(argument);
        else if (kind == MyEvent::m_BeginConnectEquipment || kind == MyEvent::m_CompleteConnectEquipment)
            delete static_cast<ConnectEquipmentEventArgs *>(argument);
        else
            delete static_cast<EventArgs *>(argument);
    }
};

} // namespace

void OrvServerMessageProxy::postSignal(int type, void *argument)
{
    QCoreApplication::postEvent(this, new ConnectionNoticeEvent(type, this, argument), 1);
}

void OrvServerMessageProxy::OnCompleteConnectEquipment(void *sender, const QString &port)
{
    Q_UNUSED(sender)
    auto *args = new ConnectEquipmentEventArgs;
    args->setPortNam(port);
    postSignal(MyEvent::m_CompleteConnectEquipment, args);
}

void OrvServerMessageProxy::OnNotifyRegisterErr(void *sender, const QString &info)
{
    Q_UNUSED(sender)
    auto *args = new NotifyRegisterErrorEventArgs;
    args->setErrInfo(info);
    postSignal(MyEvent::m_NotifyRegisterErrEvent, args);
}

void OrvServerMessageProxy::OnBeginConnectAllController(void *sender)
{
    Q_UNUSED(sender)
    postSignal(MyEvent::m_BeginConnectAllController, new EventArgs);
}

void OrvServerMessageProxy::OnCompleteConnectAllControllerr(void *sender)
{
    Q_UNUSED(sender)
    postSignal(MyEvent::m_CompleteConnectAllController, new EventArgs);
}

void OrvServerMessageProxy::OnBeginConnectEquipment(void *sender, const QString &port)
{
    ConnectEquipmentEventArgs args;
    args.setPortNam(port);
    emit BeginConnectEquipment(sender, &args);
}

void OrvServerMessageProxy::OnEquipmentChangeEvent(void *sender)
{
    EventArgs args;
    emit EquipmentChangeEvent(sender, &args);
}

bool OrvServerMessageProxy::event(QEvent *e)
{
    // Queued calls and deferred deletes come here too.
    auto *me = dynamic_cast<MyEvent *>(e);
    if (!me)
        return IOrvServerBaseProxy::event(e);
    const int type = e->type();
    if (type == MyEvent::m_NotifyRegisterErrEvent) {
        auto *args = static_cast<NotifyRegisterErrorEventArgs *>(me->argument);
        emit NotifyRegisterErrEvent(this, args);
        return true;
    }
    if (type == MyEvent::m_BeginConnectEquipment || type == MyEvent::m_CompleteConnectEquipment) {
        auto *args = static_cast<ConnectEquipmentEventArgs *>(me->argument);
        if (type == MyEvent::m_BeginConnectEquipment)
            emit BeginConnectEquipment(this, args);
        else
            emit CompleteConnectEquipment(this, args);
        return true;
    }
    if (type == MyEvent::m_BeginConnectAllController || type == MyEvent::m_CompleteConnectAllController
        || type == MyEvent::m_EquipmentChangeEvent) {
        auto *args = static_cast<EventArgs *>(me->argument);
        if (type == MyEvent::m_BeginConnectAllController)
            emit BeginConnectAllController(this, args);
        else if (type == MyEvent::m_CompleteConnectAllController)
            emit CompleteConnectAllController(this, args);
        else
            emit EquipmentChangeEvent(this, args);
        return true;
    }
    if (type == MyEvent::m_CompleteRequestEvent) {
        auto *package = static_cast<PackageBase *>(me->target);
        auto *reply = static_cast<PackageBase *>(me->argument);
        if (package)
            emit package->CompleteRequestEvent(me->sender, reply);
        return true;
    }
    if (type == MyEvent::m_BeginRequestEvent)
        return true;
    return IOrvServerBaseProxy::event(e);
}

// ---- small helpers -----------------------------------------------------------------

void OrvServerMessageProxy::wakeSendTicker()
{
    QMutexLocker locker(&m_tickerLock);
    if (m_sendTicker)
        m_sendTicker->wake();
}

void OrvServerMessageProxy::wakeNotifyTicker()
{
    QMutexLocker locker(&m_tickerLock);
    if (m_notifyTicker)
        m_notifyTicker->wake();
}

void OrvServerMessageProxy::IsHighSpeed(bool highSpeed)
{
    QMutexLocker locker(&m_tickerLock);
    if (m_notifyTicker)
        m_notifyTicker->IsHighSpeed(highSpeed);
    if (m_sendTicker)
        m_sendTicker->IsHighSpeed(highSpeed);
}

void OrvServerMessageProxy::ReConnectServer()
{
    QMutexLocker locker(&m_tickerLock);
    if (m_sendTicker)
        m_sendTicker->on_BegionRunEvent();
}

bool OrvServerMessageProxy::MatchRequest(unsigned serial, WndPackageBase *record)
{
    Q_UNUSED(record)
    qCDebug(lcLink) << "MatchRequest-->getSerialNum:" << serial;
    QMutexLocker locker(&m_pendingLock);
    const bool found = m_pending->containsSerial(serial);
    if (found)
        qCDebug(lcLink) << "request-->getSerialNum:" << serial;
    return found;
}

bool OrvServerMessageProxy::answerAwaited() const
{
    // Every pending request was written: its answer is what comes next. A
    // look at the sizes is enough: a wrong guess costs one short wait.
    if (m_terminated || !m_socketOpen || m_inDirectSend)
        return false;
    return m_pending->sizeSeen() > 0 && m_sendQueued.load(std::memory_order_relaxed) == 0
        && m_notifyQueued.load(std::memory_order_relaxed) == 0;
}

int OrvServerMessageProxy::pendingCount() const
{
    QMutexLocker locker(&m_pendingLock);
    return m_pending->size();
}

bool OrvServerMessageProxy::GetInfo(const QString &text, QString *value)
{
    const QStringList pieces = text.split(QLatin1Char('>'));
    if (pieces.size() < 2)
        return false;
    const QString &second = pieces.at(1);
    *value = second.left(second.lastIndexOf(QLatin1Char('<')));
    return true;
}

bool OrvServerMessageProxy::DeletcPackage(PackageBase *package)
{
    if (!package)
        return false;
    const QMetaObject *meta = package->metaObject();
    if (meta == &PackageRequestReadData::staticMetaObject || meta == &PackageRequestReadFile::staticMetaObject
        || meta == &PackageRequestReadMemData::staticMetaObject || meta == &PackageRequestWriteData::staticMetaObject
        || meta == &PackageRequestWriteFile::staticMetaObject
        || meta == &PackageRequestWriteMemData::staticMetaObject) {
        delete package;
        return true;
    }
    return false;
}

bool OrvServerMessageProxy::SendChangebaudRate(const QString &port, ServerComBaudRateType rate)
{
    Q_UNUSED(port)
    Q_UNUSED(rate)
    return true;
}
