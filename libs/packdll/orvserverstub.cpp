#include "orvserverstub.h"

#include "commprocessor.h"
#include "controllerprocessor.h"
#include "msgthread.h"
#include "packdll_log.h"
#include "runningthread.h"
#include "threadwait.h"
#include "packagerequest.h"
#include "requestbounds.h"
#include "sever.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <memory>

namespace {

// The server never looks at a client's file: a file write has no size here.
class ServerWriteFileRequest : public PackageRequestWriteFile
{
public:
    int getPackageDataLength() override { return 0; }
};

// `object` as a T, or null: an object of exactly that class (a data read,
// a finished frame: the most frequent) is told without the cast's walk.
template <typename T>
T *exactlyOrCast(QObject *object)
{
    if (object->metaObject() == &T::staticMetaObject)
        return static_cast<T *>(object);
    return qobject_cast<T *>(object);
}

PackageRequestReadData *asDataRead(PackageBase *request)
{
    return exactlyOrCast<PackageRequestReadData>(request);
}

int readKindOf(PackageBase *request)
{
    if (request->metaObject() == &PackageRequestReadData::staticMetaObject)
        return int(static_cast<PackageRequestReadData *>(request)->getReadType());
    if (auto *read = qobject_cast<PackageRequestRead *>(request))
        return int(read->getReadType());
    return 0;
}

int writeKindOf(PackageBase *request)
{
    if (auto *write = qobject_cast<PackageRequestWrite *>(request))
        return int(write->writeType());
    return 0;
}

QString replyTextOf(PackageBase *request)
{
    if (auto *r = qobject_cast<PackageRequestReadData *>(request))
        return r->makePackageReply();
    if (auto *r = qobject_cast<PackageRequestReadFile *>(request))
        return r->makePackageReply();
    if (auto *r = qobject_cast<PackageRequestReadMemData *>(request))
        return r->makePackageReply();
    if (auto *r = qobject_cast<PackageRequestWriteData *>(request))
        return r->makePackageReply();
    if (auto *r = qobject_cast<PackageRequestWriteFile *>(request))
        return r->makePackageReply();
    if (auto *r = qobject_cast<PackageRequestWriteMemData *>(request))
        return r->makePackageReply();
    return QString();
}

// What a data read holds before its text is parsed.
const PackageRequestReadData &blankRead()
{
    static const PackageRequestReadData blank;
    return blank;
}

// A request of the kind of message `id`, filled from its text (a data write
// from its Latin-1 bytes); null when the text does not parse (the request is then returned through `rejected`).
// A data read takes `*spareRead` when there is one, made blank first.
PackageBase *parseRequest(int id, const QString &text, const QByteArray &bytes, PackageBase **rejected,
                          PackageRequestReadData **spareRead)
{
    PackageBase *request = nullptr;
    bool ok = false;
    switch (MessageIDs(id)) {
    case MessageIDs::requestReadData: {
        PackageRequestReadData *r = *spareRead;
        *spareRead = nullptr;
        if (r)
            *r = blankRead();
        else
            r = new PackageRequestReadData;
        ok = r->unPackageRequestLatin1(bytes.constData(), bytes.size());
        request = r;
        break;
    }
    case MessageIDs::requestReadFile: {
        auto *r = new PackageRequestReadFile;
        ok = r->unPackageRequest(text);
        request = r;
        break;
    }
    case MessageIDs::requestReadMemData: {
        auto *r = new PackageRequestReadMemData;
        ok = r->unPackageRequest(text);
        request = r;
        break;
    }
    case MessageIDs::requestWriteData: {
        auto *r = new PackageRequestWriteData;
        ok = r->unPackageRequestLatin1(bytes.constData(), bytes.size());
        request = r;
        break;
    }
    case MessageIDs::requestWriteFile: {
        auto *r = new ServerWriteFileRequest;
        ok = r->unPackageRequest(text);
        request = r;
        break;
    }
    case MessageIDs::requestWriteMemData: {
        auto *r = new PackageRequestWriteMemData(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), false, 0, 0);
        ok = r->unPackageRequest(text);
        request = r;
        break;
    }
    default:
        break;
    }
    if (!ok) {
        *rejected = request;
        return nullptr;
    }
    *rejected = nullptr;
    return request;
}

} // namespace

OrvServerStub::OrvServerStub(ControllerProcessor *processor, QObject *parent) : QObject(parent), m_processor(processor)
{
    qRegisterMetaType<RecvedRequestEventArgs>("RecvedRequestEventArgs");
    qRegisterMetaType<PackageBase *>();
    qRegisterMetaType<RecvedReplyEventArgs *>();
    qRegisterMetaType<BeginRequestEventArgs *>();
}

OrvServerStub::OrvServerStub() : QObject(nullptr) {}

OrvServerStub::~OrvServerStub()
{
    if (m_notifyTicker) {
        m_notifyTicker->disconnect(this);
        m_notifyTicker->stopAndWait(5000);
        delete m_notifyTicker;
        m_notifyTicker = nullptr;
    }
    if (m_exclusiveTimer) {
        m_exclusiveTimer->stop();
        delete m_exclusiveTimer;
        m_exclusiveTimer = nullptr;
    }
    delete m_server;
    m_server = nullptr;
    retireFrame(nullptr);
    if (CommPackageRequestThirdGeneration *spare = takeSpareFrame()) {
        spare->deleteRecordsNow();
        delete spare;
    }
    // Frames still queued on a port keep theirs until they go. The entry of
    // the part in flight lives on for that frame (a data write's worker
    // reads its parts meanwhile): the frame's completion, its last use,
    // frees both.
    const auto inFlight = std::make_shared<std::atomic<QueuedRequest *>>(m_inFlight);
    const auto orphan = [inFlight](RecvedReplyEventArgs *args) {
        CommPackageRequestBase *frame = args ? args->Request() : nullptr;
        if (!frame)
            return;
        QueuedRequest *entry = static_cast<QueuedRequest *>(frame->Object());
        if (entry && inFlight->compare_exchange_strong(entry, nullptr)) {
            // Maybe on the port's thread: the request goes on its own.
            if (entry->request)
                entry->request->deleteLater();
            delete entry;
        }
        frame->setObject(nullptr);
        frame->deleteLater();
    };
    for (RecvedReplyEventHandler *kept : {m_readCompletion, m_writeCompletion}) {
        if (kept) {
            kept->setOrphanCall(orphan);
            kept->setCallOn(nullptr, nullptr);
            kept->setAnswerTaker(nullptr);
            kept->disconnect(this);
            kept->letGo();
        }
    }
    qDeleteAll(m_sessions);
    for (QueuedRequest *entry : qAsConst(m_pendingPackages)) {
        if (entry != m_inFlight)
            releaseEntry(entry);
    }
    delete m_spareRead;
    m_spareRead = nullptr;
    delete m_spareEntry;
    m_spareEntry = nullptr;
}

void OrvServerStub::Initalize()
{
    if (m_exclusiveTimer)
        return;
    m_exclusiveTimer = new QTimer;
    connect(m_exclusiveTimer, &QTimer::timeout, this, &OrvServerStub::TimerTick);
}

void OrvServerStub::runThread()
{
    if (m_notifyTicker)
        return;
    MsgThread::Options options;
    options.stopCheck = MsgThread::StopCheck::BeforeEachTick;
    // Ticks when a notice is queued, from the queuing (this) thread: a
    // completion goes out in the next event-loop turn and an idle server
    // is never woken.
    options.onDemand = true;
    m_notifyTicker = new MsgThread(NotifyTickMicroseconds, options);
    connect(m_notifyTicker, &MsgThread::doInfo, this, &OrvServerStub::NotifyThreadFun, Qt::QueuedConnection);
    m_notifyTicker->start(QThread::InheritPriority);
}

void OrvServerStub::Terminate()
{
    m_closing = true;
    m_noticePending = true;
    m_notices.clear();
    const QList<QueuedRequest *> queued = m_pendingPackages;
    m_pendingPackages.clear();
    for (QueuedRequest *entry : queued) {
        stopPartWrite(entry);
        releaseEntry(entry);
    }
    qDeleteAll(m_sessions);
    m_sessions.clear();
    m_sending = false;
    if (m_exclusiveTimer) {
        m_exclusiveTimer->stop();
        delete m_exclusiveTimer;
        m_exclusiveTimer = nullptr;
    }
}

void OrvServerStub::CloseThread()
{
    m_closing = true;
    m_noticePending = true;
}

void OrvServerStub::CloseSever()
{
    if (m_server)
        m_server->deleteLater();
    m_server = nullptr;
}

// --- notices ---------------------------------------------------------------

void OrvServerStub::SendBeginConnectEquipment(const QString &port, qint64 handle)
{
    SendConnetctEquip(int(NotifyTypes::beginConnectEquipmentNotify), port, handle);
}

void OrvServerStub::SendCompleteConnectEquipment(const QString &port, qint64 handle)
{
    SendConnetctEquip(int(NotifyTypes::completeConnectEquipmentNotify),
                      LinkCodec::makeConnectEquipmentReply(port, SerializationEquipmentTable()), handle);
}

void OrvServerStub::SendBeginConnectAllEquipment(qint64 handle)
{
    SendConnetctEquip(int(NotifyTypes::beginConnectAllEquipmentNotify), QString(), handle);
}

void OrvServerStub::SendCompleteConnectAllEquipment(qint64 handle)
{
    SendConnetctEquip(int(NotifyTypes::completeConnectAllEquipmentNotify), SerializationEquipmentTable(), handle);
}

void OrvServerStub::SendEquipmentChange(qint64 handle)
{
    SendConnetctEquip(int(NotifyTypes::EquipmentChangeNotify), SerializationEquipmentTable(), handle);
}

void OrvServerStub::SendConnetctEquip(int type, const QString &text, qint64)
{
    for (qint64 client : qAsConst(m_connectedClients))
        SendInfo(type, text, client);
}

void OrvServerStub::SendInfo(int type, const QString &text, qint64 handle, const QByteArray &payload)
{
    if (m_sessions.isEmpty())
        return;
    m_notices.push_back(Notice{type, text, payload, qint64(qint32(handle))});
    m_noticePending = true;
    if (!m_inReplyTurn)
        wakeNotifier();
}

quint64 OrvServerStub::notifyTickCount() const
{
    return m_notifyTicker ? m_notifyTicker->tickCount() : 0;
}

void OrvServerStub::wakeNotifier()
{
    if (m_notifyTicker)
        m_notifyTicker->wake();
}

bool OrvServerStub::SendCommand(qint64 handle, const QString &, int type, const QString &text)
{
    if (!m_server)
        return false;
    return m_server->SendData(LinkCodec::makePayload(type, text), qintptr(handle));
}

QString OrvServerStub::SerializationEquipmentTable() const
{
    QList<LinkTableRow> rows;
    if (!m_processor)
        return QString();
    const ControllerProcessor::EquipmentTable table = m_processor->equipmentTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        LinkTableRow row;
        row.port = it.key();
        row.moduleId = it.value()->moduleID();
        row.deviceCount = quint32(qMax(0, it.value()->equipTypeCount()));
        row.firstSenderSN = it.value()->firstSenderSN();
        rows.append(row);
    }
    return LinkCodec::SerializationEquipmentTable(rows);
}

bool OrvServerStub::CheckIsRegisted(const DATASTRUCT &message) const
{
    for (const WndSession *session : m_sessions) {
        if (session->wndHandle() == message.handle)
            return true;
    }
    return false;
}

void OrvServerStub::CheckRegisted(const DATASTRUCT &message)
{
    if (!CheckIsRegisted(message))
        m_sessions.append(new WndSession(message.handle, message.text));
}

void OrvServerStub::setAllowAutoConnect(bool allow)
{
    m_allowAutoConnect = allow;
    if (m_processor)
        m_processor->setAllowCurrReconnect(allow);
}

void OrvServerStub::createServer()
{
    auto *server = new Sever;
    m_server = server;
    // A plain call: the messages are handed on in this thread.
    server->setMessageHandler([this](qintptr id, int message, const QByteArray &data, int lParam) {
        ReceivedClientData(id, message, data, lParam);
    });
    connect(server, &SeverBase::ConnectClientNumber, this, &OrvServerStub::HasConnectClientNumber);
    connect(server, &SeverBase::DisconnectClientSocket, this, &OrvServerStub::DisconnectClientSocket);
    if (!server->isListening())
        emit listenFailed(server->errorString());
    // A listening socket lost later and not to be opened again.
    connect(server, &SeverBase::SeverlistenError, this, [this, server](bool listening, const QString &) {
        if (!listening)
            emit listenFailed(server->errorString());
    });
}

void OrvServerStub::NotifyThreadFun(bool isStopThread)
{
    if (!m_server && !isStopThread && !m_closing)
        createServer();
    if (isStopThread) {
        CloseSever();
        return;
    }
    if (m_closing || m_sessions.isEmpty() || m_notices.empty() || m_deliveryRunning)
        return;
    deliverNotices();
}

void OrvServerStub::deliverNotices()
{
    QPointer<OrvServerStub> self(this);
    while (!m_notices.empty() && !m_closing) {
        m_deliveryRunning = true;
        const Notice notice = std::move(m_notices.front());
        m_notices.pop_front();
        const int type = notice.type;
        // A payload made ahead already carries its completion suffix.
        QString text = notice.text;
        if (notice.payload.isEmpty() && type >= int(NotifyTypes::completeRequestReadData)
            && type <= int(NotifyTypes::completeRequestWriteMemData))
            text = LinkCodec::appendCompletionSuffix(text, type);
        const bool begin = type == int(NotifyTypes::beginRequestReply);
        const int sendType = begin ? int(NotifyTypes::beginRequestBroadcastReply) : type;
        for (int i = 0; i < m_sessions.size(); ++i) {
            WndSession *session = m_sessions.at(i);
            if (session->wndHandle() != qintptr(qint32(notice.handle)))
                continue;
            const bool sent = notice.payload.isEmpty()
                                  ? SendCommand(session->wndHandle(), session->wndName(), sendType, text)
                                  : m_server && m_server->SendData(notice.payload, qintptr(session->wndHandle()));
            // What went out starts the failures' count again; a begin's own
            // reply failing after its broadcast counts as one.
            if (sent)
                session->setErrCounter(0);
            countSent(i, sent && (!begin || SendCommand(session->wndHandle(), session->wndName(), type, text)));
            break;
        }
        if (!self)
            return;
        m_deliveryRunning = false;
    }
    m_deliveryRunning = false;
}

void OrvServerStub::countSent(int index, bool sent)
{
    WndSession *session = m_sessions.at(index);
    if (sent) {
        session->setErrCounter(0);
        return;
    }
    session->setErrCounter(session->errCounter() + 1);
    if (session->errCounter() >= MaxSendFailures) {
        SendCommand(session->wndHandle(), session->wndName(), int(NotifyTypes::removeRegisterNotify), QString());
        m_sessions.removeAt(index);
        delete session;
    }
}

bool OrvServerStub::sendCompletionNow(const QByteArray &payload, qint64 handle)
{
    if (m_closing || m_deliveryRunning || !m_notices.empty() || !m_server)
        return false;
    const qintptr client = qintptr(qint32(handle));
    for (int i = 0; i < m_sessions.size(); ++i) {
        if (m_sessions.at(i)->wndHandle() == client) {
            countSent(i, m_server->SendData(payload, client));
            return true;
        }
    }
    return false;
}

// --- client messages -------------------------------------------------------

void OrvServerStub::HasConnectClientNumber(qintptr connectIndex)
{
    if (!m_connectedClients.contains(connectIndex))
        m_connectedClients.append(connectIndex);
}

void OrvServerStub::DisconnectClientSocket(qintptr connectIndex)
{
    for (int i = m_sessions.size() - 1; i >= 0; --i) {
        if (m_sessions.at(i)->wndHandle() == connectIndex)
            delete m_sessions.takeAt(i);
    }
    // Handles are never reused, so a handle that left gets no more notices.
    m_connectedClients.removeAll(connectIndex);
    // Nobody waits for the requests of a client that left.
    const QList<QueuedRequest *> queued = m_pendingPackages;
    for (QueuedRequest *entry : queued) {
        if (entry->wndHandle() == connectIndex)
            RemoveCurrentPack(entry);
    }
}

void OrvServerStub::ReceivedClientData(qintptr ID, int msgPara, const QByteArray &data, int lParam)
{
    if (m_closing)
        return;
    // Messages cut before their client left are handed on after its loss was
    // reported; like its queued requests, they are dropped (handles are never
    // reused, so nobody would get their answers).
    if (!m_connectedClients.contains(ID))
        return;
    // A data write's text is a megabyte of data field, and a data read is
    // the message that comes most often: both are parsed from the bytes,
    // and made a string only to name a new session.
    const bool bulk = msgPara == int(MessageIDs::requestWriteData) || msgPara == int(MessageIDs::requestReadData);
    const QString text = bulk ? QString() : QString::fromLatin1(data);
    DATASTRUCT message{ID, text};
    // A known sender costs one look through the sessions; a new one is
    // named from its message's text.
    if (msgPara >= 3 && msgPara <= 12 && !CheckIsRegisted(message)) {
        if (bulk)
            message.text = QString::fromLatin1(data);
        CheckRegisted(message);
    }
    switch (msgPara) {
    case int(MessageIDs::registerRequest): {
        if (!CheckIsRegisted(message))
            m_sessions.append(new WndSession(ID, QString::number(qint32(ID))));
        SendInfo(int(NotifyTypes::registerReply), LinkCodec::makeRegisterReply(SerializationEquipmentTable(), m_version),
                 ID);
        break;
    }
    case int(MessageIDs::unRegisterRequest):
        for (int i = 0; i < m_sessions.size(); ++i) {
            if (m_sessions.at(i)->wndHandle() == ID) {
                delete m_sessions.takeAt(i);
                break;
            }
        }
        if (m_server)
            m_server->SendData(QByteArray(1, char(NotifyTypes::unRegisterReply)), ID);
        break;
    case int(MessageIDs::handshakeRequest):
        if (CheckIsRegisted(message))
            SendInfo(int(NotifyTypes::handshakeDeviceServerReply), QString::number(qint64(ID)), lParam);
        break;
    case int(MessageIDs::connectEquipmentRequest):
        if (m_allowAutoConnect && m_processor)
            m_processor->ConnectEquipment(text);
        else
            SendCompleteConnectEquipment(text, 0);
        break;
    case int(MessageIDs::connectAllEquipmentRequest):
        if (m_allowAutoConnect && m_processor)
            m_processor->ConnectEquipment(false);
        else
            SendCompleteConnectAllEquipment(0);
        break;
    case int(MessageIDs::cancelAllSendRequest):
        CancelServerAllPackageSend();
        break;
    case int(MessageIDs::cancelPortSendRequest):
        CancelServerPackageSendOfPort(text);
        break;
    case int(MessageIDs::requestReadData):
    case int(MessageIDs::requestReadFile):
    case int(MessageIDs::requestReadMemData):
    case int(MessageIDs::requestWriteData):
    case int(MessageIDs::requestWriteFile):
    case int(MessageIDs::requestWriteMemData):
        acceptRequest(msgPara, text, data, ID);
        // A request written to an idle port at once has its answer read
        // here, without another pass of the event loop.
        NotExclusiveCommProcessorBase::awaitAnswersOnCaller();
        break;
    case int(MessageIDs::beginSpecialPackRequest):
        enterExclusive(text);
        break;
    case int(MessageIDs::endSpecialPackRequest):
        leaveExclusive(text);
        break;
    default:
        break; // 13, 14 and unknown ids: no reply
    }
}

// --- request queue ---------------------------------------------------------

void OrvServerStub::acceptRequest(int id, const QString &text, const QByteArray &bytes, qintptr sender)
{
    PackageBase *rejected = nullptr;
    PackageBase *request = parseRequest(id, text, bytes, &rejected, &m_spareRead);
    const bool isRead = id <= int(MessageIDs::requestReadMemData);
    // A number no client can ask would be acted on cut to its field's
    // width (another card, another kind): refused as a text that does not
    // parse.
    if (request) {
        // The text the reader read: a data read's and write's bytes, the
        // others' text.
        const QString refused = RequestBounds::refusal(id, text.isNull() ? bytes : text.toLatin1());
        if (!refused.isEmpty()) {
            qCWarning(lcPackDll).noquote() << "request" << id << "of client" << sender << "refused:" << refused;
            rejected = request;
            request = nullptr;
        }
    }
    if (!request) {
        // Answered with the request's own kind, whatever it could parse.
        if (!rejected)
            return;
        rejected->setPackResult(PackageResults::parseFailure);
        const int type = isRead ? int(NotifyTypes::completeRequestReadData) + (id - int(MessageIDs::requestReadData))
                                : int(NotifyTypes::completeRequestWriteData) + (id - int(MessageIDs::requestWriteData));
        SendCompleteRequest(rejected, type, sender);
        delete rejected;
        return;
    }
    int type = 0;
    ParsePackageInfo(request, &type);
    if (!m_processor || !m_processor->equipmentRow(request->getPortName())) {
        request->setPackResult(PackageResults::invalidPort);
        SendCompleteRequest(request, type, sender);
        delete request;
        return;
    }
    QueuedRequest *entry = m_spareEntry ? m_spareEntry : new QueuedRequest;
    m_spareEntry = nullptr;
    *entry = QueuedRequest{qint64(sender), request, type};
    if (m_exclusive && int(request->getReserved2()) == m_exclusiveKind)
        m_pendingPackages.insert(EndsWithID() + 1, entry);
    else
        m_pendingPackages.append(entry);
    if (!m_sending)
        SendNextPacke();
}

int OrvServerStub::EndsWithID() const
{
    int count = 0;
    for (const QueuedRequest *entry : m_pendingPackages) {
        if (int(entry->package()->getReserved2()) == m_exclusiveKind)
            ++count;
    }
    return count - 1;
}

void OrvServerStub::ParsePackageInfo(PackageBase *request, int *notifyType)
{
    if (request->getPackageType() == PackTypes::read)
        *notifyType = int(NotifyTypes::completeRequestReadData) + readKindOf(request);
    else
        *notifyType = int(NotifyTypes::completeRequestWriteData) + writeKindOf(request);
}

namespace {
// ",<notice name>": the completion's suffix, in Latin-1, made once a kind.
const QByteArray &completionSuffix(int notifyType)
{
    constexpr int First = int(NotifyTypes::completeRequestReadData);
    constexpr int Last = int(NotifyTypes::completeRequestWriteMemData);
    if (notifyType < First || notifyType > Last) {
        thread_local QByteArray other;
        other = ',' + LinkCodec::GetNotifyTypes(notifyType).toLatin1();
        return other;
    }
    static const QByteArray suffixes[Last - First + 1] = {
        ',' + LinkCodec::GetNotifyTypes(First).toLatin1(),     ',' + LinkCodec::GetNotifyTypes(First + 1).toLatin1(),
        ',' + LinkCodec::GetNotifyTypes(First + 2).toLatin1(), ',' + LinkCodec::GetNotifyTypes(First + 3).toLatin1(),
        ',' + LinkCodec::GetNotifyTypes(First + 4).toLatin1(), ',' + LinkCodec::GetNotifyTypes(First + 5).toLatin1(),
    };
    static_assert(Last - First + 1 == 6, "the six completion kinds");
    return suffixes[notifyType - First];
}
} // namespace

void OrvServerStub::SendCompleteRequest(PackageBase *request, int notifyType, qint64 handle, bool now)
{
    // The completion's link bytes are made here, once, with their suffix:
    // delivery then sends them as they are.
    const QByteArray &suffix = completionSuffix(notifyType);
    QByteArray &payload = m_completionBytes;
    // Emptied in place (its room is reserved) unless a notice still holds
    // it; the room of a long read's completion is not kept.
    constexpr int KeptRoom = 64 * 1024;
    if (payload.capacity() > KeptRoom)
        payload = QByteArray();
    payload.resize(0);
    auto *read = asDataRead(request);
    // A read's completion reserves its own room (its numbers' room leaves
    // more than a suffix spare).
    if (!read)
        payload.reserve(1 + suffix.size() + 160 + request->getPortName().size() + request->getTag().size());
    if (read) {
        // Written in place in one pass: kind, text and suffix. The room is
        // reserved, so that cutting the bytes to their end keeps it.
        const int room = 1 + read->packageReplyLatin1Room() + suffix.size();
        payload.reserve(room);
        payload.resize(room);
        char *const begin = payload.data();
        *begin = char(notifyType);
        char *end = read->writePackageReplyLatin1(begin + 1);
        std::memcpy(end, suffix.constData(), size_t(suffix.size()));
        end += suffix.size();
        payload.truncate(int(end - begin));
        qCDebug(lcPackDll) << "SendCompleteRequest: " << payload.mid(1);
        if (now && sendCompletionNow(payload, handle))
            return;
        SendInfo(notifyType, QString(), handle, payload);
        return;
    }
    payload.append(char(notifyType));
    if (auto *write = qobject_cast<PackageRequestWriteData *>(request)) {
        // Its echoed data field is written straight into the link's bytes.
        write->appendPackageReplyLatin1(&payload);
    } else {
        const QString text = replyTextOf(request);
        payload.reserve(1 + text.size() + 32);
        payload.append(text.toLatin1());
    }
    payload.append(suffix);
    if (now && sendCompletionNow(payload, handle))
        return;
    SendInfo(notifyType, QString(), handle, payload);
}

void OrvServerStub::SendBeginRequest(CommPackageRequestBase *frame)
{
    auto *entry = static_cast<QueuedRequest *>(frame->Object());
    if (!entry || !CheckPackageRemoved(entry))
        return;
    SendInfo(int(NotifyTypes::beginRequestReply), entry->package()->makePackageReply(), entry->wndHandle());
}

bool OrvServerStub::CheckPackageRemoved(QueuedRequest *entry) const
{
    return m_pendingPackages.contains(entry);
}

void OrvServerStub::releaseEntry(QueuedRequest *entry)
{
    if (!entry)
        return;
    // The entry of the part in flight lives until that part's reply is handled.
    if (entry == m_inFlight)
        return;
    // A data read's record carries the next one (a port's reads follow one
    // another); nothing refers to it any more once its entry goes.
    PackageBase *request = entry->package();
    if (!m_spareRead && request && request->metaObject() == &PackageRequestReadData::staticMetaObject)
        m_spareRead = static_cast<PackageRequestReadData *>(request);
    else
        delete request;
    // Nothing refers to the entry either: the lists and frames let go of it
    // before it is released.
    if (!m_spareEntry) {
        *entry = QueuedRequest{};
        m_spareEntry = entry;
    } else {
        delete entry;
    }
}

void OrvServerStub::RemoveCurrentPack(QueuedRequest *entry)
{
    stopPartWrite(entry);
    m_pendingPackages.removeOne(entry);
    releaseEntry(entry);
}

void OrvServerStub::completeEntry(QueuedRequest *entry)
{
    if (!CheckPackageRemoved(entry))
        return;
    // Alone in the queue, nothing goes to the card before its completion
    // would have gone out: with no notice waiting, it goes out now.
    SendCompleteRequest(entry->package(), entry->notifyType, entry->wndHandle(), m_pendingPackages.size() == 1);
    RemoveCurrentPack(entry);
}

void OrvServerStub::SendNextPacke()
{
    while (!m_closing) {
        if (m_pendingPackages.isEmpty()) {
            m_sending = false;
            return;
        }
        QueuedRequest *head = m_pendingPackages.first();
        if (m_exclusive && int(head->package()->getReserved2()) != m_exclusiveKind) {
            m_sending = false;
            return;
        }
        m_sending = true;
        const PackageResults result = head->package()->getPackageType() == PackTypes::write ? WritePart(0, head)
                                                                                           : ReadPart(0, head);
        if (result == PackageResults::ok)
            return;
        PackageBase *request = head->package();
        request->setPackResult(result);
        request->setCommResult(CommResults::ok);
        request->setAckCode(0);
        completeEntry(head);
    }
    m_sending = false;
}

bool OrvServerStub::preparePart(int partIndex, PackageBase *request, QPartInfo *part,
                                ThirdGenerationProcessor **processor)
{
    SeverEquipmentInfo *row = m_processor ? m_processor->equipmentRow(request->getPortName()) : nullptr;
    int size = row ? row->packageMaxSize() : ControllerProcessor::DefaultPartSize;
    // A row being probed may hold 0 for a moment.
    if (size <= 0)
        size = ControllerProcessor::DefaultPartSize;
    request->setMaxPartSize(size);
    request->setCurPartIndex(partIndex);
    part->partIndex = partIndex;
    *processor = row ? row->TGProcessor() : nullptr;
    return true;
}

PackageResults OrvServerStub::ReadPart(int partIndex, QueuedRequest *entry)
{
    PackageBase *request = entry->package();
    // Every field is set below: one record serves part after part.
    QPartInfo &part = m_partInfo;
    ThirdGenerationProcessor *processor = nullptr;
    preparePart(partIndex, request, &part, &processor);
    if (!request->getPartInfo(&part))
        return PackageResults::parsePackAddrFailure;
    if (!processor)
        return PackageResults::invalidPort;
    // No begin handler: the frames never raise their begin.
    auto *complete = completionFor(&OrvServerStub::CompleteRequestReadCallback);
    m_inFlight = entry;
    processor->BeginRequest(quint8(m_partSerial++ & 0xFF), OpCodeTypes::read, 0, quint8(request->getDeviceType()),
                            request->getScrAddr(), quint8(request->getDesAddr()), request->getPortAddr(),
                            quint16(request->getScanBoardAddr()), quint16(part.highAddr), quint16(part.lowAddr),
                            quint8(request->getReserved2()), part.length, QByteArray(), 0, request->getTimeout(),
                            entry, nullptr, complete, takeSpareFrame(), request->getPartCount() == 1);
    return PackageResults::ok;
}

PackageResults OrvServerStub::WritePart(int partIndex, QueuedRequest *entry)
{
    PackageBase *request = entry->package();
    // Every field is set below: one record serves part after part.
    QPartInfo &part = m_partInfo;
    ThirdGenerationProcessor *processor = nullptr;
    preparePart(partIndex, request, &part, &processor);
    QByteArray data;
    part.highAddr = request->getHighAddr();
    part.lowAddr = request->getLowAddr();
    part.length = 0;
    if (auto *write = qobject_cast<PackageRequestWriteData *>(request)) {
        if (!request->getPartInfo(&part))
            return PackageResults::parsePackAddrFailure;
        if (processor && partIndex + 1 < request->getPartCount())
            return WriteParts(partIndex, entry, processor);
        data = write->data().mid(partIndex * request->getMaxPartSize(), part.length);
        if (data.size() < part.length)
            data.append(QByteArray(part.length - data.size(), '\0'));
    }
    // File and memory writes carry no data of their own here.
    if (!processor)
        return PackageResults::invalidPort;
    auto *write = qobject_cast<PackageRequestWrite *>(request);
    const bool broadcast = write && write->bBroadcast();
    auto *complete = completionFor(&OrvServerStub::CompleteRequestWriteCallback);
    m_inFlight = entry;
    processor->BeginRequest(quint8(m_partSerial++ & 0xFF), OpCodeTypes::write, 0, quint8(request->getDeviceType()),
                            request->getScrAddr(), quint8(request->getDesAddr()), request->getPortAddr(),
                            quint16(request->getScanBoardAddr()), quint16(part.highAddr), quint16(part.lowAddr),
                            quint8(request->getReserved2()), broadcast ? -1 : 0, data, data.size(),
                            request->getTimeout(), entry, nullptr, complete, takeSpareFrame());
    return PackageResults::ok;
}

// The rest of a data write goes part after part from the port's worker,
// which hands back only the write's end.
PackageResults OrvServerStub::WriteParts(int partIndex, QueuedRequest *entry, ThirdGenerationProcessor *processor)
{
    auto *request = static_cast<PackageRequestWriteData *>(entry->package());
    PartWritePlan plan;
    plan.data = request->data();
    plan.address = request->address();
    plan.partSize = request->getMaxPartSize();
    plan.partCount = request->getPartCount();
    plan.total = request->getPackageDataLength();
    plan.firstPart = partIndex;
    plan.firstSerial = quint8(m_partSerial & 0xFF);
    plan.expectedAck = m_expectedAck;
    plan.broadcast = request->bBroadcast();
    auto *complete = completionFor(&OrvServerStub::CompleteRequestWriteCallback);
    m_inFlight = entry;
    PartWriteFrame *frame = processor->BeginPartWrite(
        plan, quint8(request->getDeviceType()), request->getScrAddr(), quint8(request->getDesAddr()),
        request->getPortAddr(), quint16(request->getScanBoardAddr()), quint8(request->getReserved2()),
        request->getTimeout(), entry, nullptr, complete);
    if (!frame) {
        m_inFlight = nullptr;
        delete complete;
        return PackageResults::invalidPort;
    }
    ++m_partSerial;
    m_partWrite = frame;
    return PackageResults::ok;
}

// A completion comes from the port's worker or, for an answer this thread
// read itself, from this thread once the port's locks are let go: that one is
// taken at once, the others in this thread's next event-loop turn.
RecvedReplyEventHandler *OrvServerStub::completionFor(ReplySlot slot)
{
    RecvedReplyEventHandler *&kept =
        slot == &OrvServerStub::CompleteRequestReadCallback ? m_readCompletion : m_writeCompletion;
    if (kept)
        return kept;
    // A handler and a connection per frame cost the main thread more than
    // the frame's own work; the slots tell the frames apart by their entry.
    auto *complete = RecvedReplyEventHandler::makeShared();
    kept = complete;
    // A completion posted from a port's worker ends this thread's wait for a
    // client's next message.
    std::shared_ptr<ThreadWait::Waker> waker = runningThread() == thread() ? ThreadWait::waker() : nullptr;
    const auto deliver = [this, slot, waker](void *sender, RecvedReplyEventArgs *args) {
        const bool here = runningThread() == thread();
        if (here && NotExclusiveCommProcessorBase::deliveringOnCaller()) {
            (this->*slot)(sender, args);
            return;
        }
        if (here || !waker) {
            QMetaObject::invokeMethod(
                this, [this, slot, sender, args] { (this->*slot)(sender, args); }, Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, slot, sender, args, waker] {
                waker->handled();
                (this->*slot)(sender, args);
            },
            Qt::QueuedConnection);
        waker->posted();
    };
    // On this thread without the signal.
    complete->setCallOn(thread(), deliver);
    if (slot == &OrvServerStub::CompleteRequestReadCallback)
        complete->setAnswerTaker(this);
    connect(complete, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, this, deliver,
            Qt::DirectConnection);
    return complete;
}

void OrvServerStub::stopPartWrite(QueuedRequest *entry)
{
    if (m_partWrite && entry == m_inFlight)
        m_partWrite->stop();
}

void OrvServerStub::BeginRequestCallback(void *, BeginRequestEventArgs *args)
{
    if (!args || !args->Request() || m_closing)
        return;
    auto *entry = static_cast<QueuedRequest *>(args->Request()->Object());
    if (entry && entry == m_inFlight && entry->package()->getCurPartIndex() == 0)
        SendBeginRequest(args->Request());
}

// A finished frame is kept until the next one finishes, then deleted with
// its records at once: the port's worker may still be returning from the
// emit that queued its completion, and by the next completion it has long
// moved on. Deleting through the event loop cost the main thread two extra
// passes per request (the frame's and then its records').
// Rather than deleted, one plain frame is kept to carry the next request:
// a read then makes no frame, frame buffer or completion record of its own.
void OrvServerStub::retireFrame(CommPackageRequestBase *frame)
{
    if (frame == m_retiredFrame)
        return;
    if (m_retiredFrame) {
        auto *tg = exactlyOrCast<CommPackageRequestThirdGeneration>(m_retiredFrame);
        if (tg && !m_spareFrame && frame
            && tg->metaObject() == &CommPackageRequestThirdGeneration::staticMetaObject) {
            tg->recycle();
            m_spareFrame = tg;
        } else {
            if (tg)
                tg->deleteRecordsNow();
            delete m_retiredFrame;
        }
    }
    m_retiredFrame = frame;
}

CommPackageRequestThirdGeneration *OrvServerStub::takeSpareFrame()
{
    CommPackageRequestThirdGeneration *frame = m_spareFrame;
    m_spareFrame = nullptr;
    return frame;
}

void OrvServerStub::finishReply(CommPackageRequestBase *frame, QueuedRequest *entry, bool nextStarted)
{
    if (!nextStarted) {
        if (entry == m_inFlight)
            m_inFlight = nullptr;
        // A cancelled entry was kept only for this reply.
        if (!CheckPackageRemoved(entry))
            releaseEntry(entry);
        SendNextPacke();
        // The completion goes out in this turn, with the next part already
        // on its way.
        if (!m_closing && !m_sessions.isEmpty() && !m_notices.empty() && !m_deliveryRunning)
            deliverNotices();
    }
    m_inReplyTurn = false;
    // What could not go out now waits for the notice tick.
    if (!m_notices.empty())
        wakeNotifier();
    retireFrame(frame);
}

void OrvServerStub::CompleteRequestReadCallback(void *, RecvedReplyEventArgs *args)
{
    if (!args || !args->Request())
        return;
    CommPackageReplyBase *reply = args->getReply();
    const CommResults result = reply ? reply->Resultm() : CommResults::portErr;
    auto *tgReply = qobject_cast<CommPackageReplyThirdGeneration *>(reply);
    const quint8 ack = tgReply ? tgReply->ackCode() : 0;
    finishReadPart(args->Request(), result, ack, reply ? reply->Data() : QByteArray(), reply ? reply->DataLength() : 0);
}

QThread *OrvServerStub::answerThread() const
{
    return thread();
}

// On the port's read, under its locks: only the sound answer of a read's
// only part, the read alone in the queue, is taken; the rest is left to the
// reply's way. Nothing here changes the queue.
bool OrvServerStub::takeAnswer(CommPackageRequestBase *frame, const QByteArray &bytes, int start, int length)
{
    auto *entry = static_cast<QueuedRequest *>(frame->Object());
    if (!m_answersInPlace || m_closing || m_takenFrame || !entry || entry != m_inFlight
        || m_pendingPackages.size() != 1 || m_pendingPackages.first() != entry || frame->isPartWrite()
        || frame->completeRequest() != m_readCompletion || !m_readCompletion
        || frame->metaObject() != &CommPackageRequestThirdGeneration::staticMetaObject)
        return false;
    auto *tg = static_cast<CommPackageRequestThirdGeneration *>(frame);
    if (!tg->isSoundAnswer(bytes, start, length, m_expectedAck))
        return false;
    const int count = length - CommPackageBase::FrameOverhead;
    m_takenData.resize(count);
    std::memcpy(m_takenData.data(), bytes.constData() + start + CommPackageBase::HeaderLength, size_t(count));
    m_takenAck = quint8(bytes.at(start + 2));
    m_takenFrame = frame;
    return true;
}

void OrvServerStub::deliverTakenAnswer(CommPackageRequestBase *frame)
{
    if (frame != m_takenFrame)
        return;
    m_takenFrame = nullptr;
    ++m_answersTaken;
    finishReadPart(frame, CommResults::ok, m_takenAck, m_takenData, m_takenData.size());
}

void OrvServerStub::finishReadPart(CommPackageRequestBase *frame, CommResults result, quint8 ack,
                                   const QByteArray &answer, int count)
{
    auto *entry = static_cast<QueuedRequest *>(frame->Object());
    if (!entry || entry != m_inFlight) {
        frame->deleteLater();
        return;
    }
    if (m_closing) {
        m_inFlight = nullptr;
        releaseEntry(entry);
        frame->deleteLater();
        return;
    }
    m_inReplyTurn = true;
    PackageBase *request = entry->package();
    bool nextStarted = false;
    if (result != CommResults::ok) {
        qCDebug(lcPackDll) << "*** read data failed, the result is :" << int(result);
        request->setPackResult(PackageResults::ok);
        request->setCommResult(result);
        completeEntry(entry);
    } else if (ack != m_expectedAck) {
        request->setPackResult(PackageResults::ok);
        request->setCommResult(result);
        request->setAckCode(ack);
        completeEntry(entry);
    } else {
        const int i = request->getCurPartIndex();
        if (auto *read = asDataRead(request)) {
            read->setDataLength(unsigned(read->getReplyDataLength()));
            const int n = count;
            if (n > 0 && i == 0 && read->data().isEmpty()) {
                // The first part of a fresh read: its data as the card gave it.
                read->setData(answer.left(n));
            } else if (n > 0) {
                QByteArray data = read->data();
                const int offset = i * request->getMaxPartSize();
                if (data.size() < offset)
                    data.append(QByteArray(offset - data.size(), '\0'));
                data.replace(offset, qMin(n, qMax(0, data.size() - offset)), answer.left(n));
                read->setData(data);
            }
        }
        const bool hasRow = m_processor && m_processor->equipmentRow(request->getPortName());
        if (!hasRow) {
            request->setPackResult(PackageResults::invalidPort);
            completeEntry(entry);
        } else if (i + 1 >= request->getPartCount() || !CheckPackageRemoved(entry)) {
            request->setPackResult(PackageResults::ok);
            request->setCommResult(CommResults::ok);
            request->setAckCode(ack);
            completeEntry(entry);
        } else {
            const PackageResults next = ReadPart(i + 1, entry);
            if (next == PackageResults::ok) {
                nextStarted = true;
            } else {
                request->setPackResult(next);
                request->setCommResult(CommResults::ok);
                request->setAckCode(ack);
                completeEntry(entry);
            }
        }
    }
    finishReply(frame, entry, nextStarted);
}

void OrvServerStub::CompleteRequestWriteCallback(void *, RecvedReplyEventArgs *args)
{
    if (!args || !args->Request())
        return;
    if (args->Request() == m_partWrite)
        m_partWrite = nullptr;
    auto *entry = static_cast<QueuedRequest *>(args->Request()->Object());
    CommPackageReplyBase *reply = args->getReply();
    if (!entry || entry != m_inFlight) {
        args->Request()->deleteLater();
        return;
    }
    if (m_closing) {
        m_inFlight = nullptr;
        releaseEntry(entry);
        args->Request()->deleteLater();
        return;
    }
    m_inReplyTurn = true;
    PackageBase *request = entry->package();
    if (auto *parts = qobject_cast<PartWriteFrame *>(args->Request())) {
        // The parts the worker sent after the first took a serial each.
        const int last = parts->partIndex();
        m_partSerial += quint32(qMax(0, last - request->getCurPartIndex()));
        request->setCurPartIndex(last);
    }
    const CommResults result = reply ? reply->Resultm() : CommResults::portErr;
    auto *tgReply = qobject_cast<CommPackageReplyThirdGeneration *>(reply);
    const quint8 ack = tgReply ? tgReply->ackCode() : 0;
    auto *write = qobject_cast<PackageRequestWrite *>(request);
    const bool broadcast = write && write->bBroadcast();
    bool nextStarted = false;
    if (result != CommResults::ok) {
        qCDebug(lcPackDll) << "*** write data failed, the result is :" << int(result);
        request->setPackResult(PackageResults::ok);
        request->setCommResult(result);
        completeEntry(entry);
    } else if (broadcast || ack == m_expectedAck) {
        if (broadcast) {
            request->setPackResult(PackageResults::ok);
            request->setCommResult(CommResults::ok);
            request->setAckCode(0);
        }
        const bool hasRow = m_processor && m_processor->equipmentRow(request->getPortName());
        const int i = request->getCurPartIndex();
        if (!hasRow) {
            request->setPackResult(PackageResults::invalidPort);
            completeEntry(entry);
        } else if (i + 1 >= request->getPartCount() || !CheckPackageRemoved(entry)) {
            request->setPackResult(PackageResults::ok);
            request->setCommResult(CommResults::ok);
            request->setAckCode(0);
            completeEntry(entry);
        } else {
            const PackageResults next = WritePart(i + 1, entry);
            if (next == PackageResults::ok) {
                nextStarted = true;
            } else {
                request->setPackResult(next);
                request->setCommResult(CommResults::ok);
                request->setAckCode(0);
                completeEntry(entry);
            }
        }
    } else {
        request->setPackResult(PackageResults::ok);
        request->setCommResult(result);
        request->setAckCode(ack);
        completeEntry(entry);
    }
    finishReply(args->Request(), entry, nextStarted);
}

void OrvServerStub::CancelServerAllPackageSend()
{
    const QList<QueuedRequest *> queued = m_pendingPackages;
    for (QueuedRequest *entry : queued) {
        entry->package()->setPackResult(PackageResults::forceCancel);
        int type = 0;
        ParsePackageInfo(entry->package(), &type);
        SendCompleteRequest(entry->package(), type, entry->wndHandle());
    }
    m_pendingPackages.clear();
    for (QueuedRequest *entry : queued) {
        stopPartWrite(entry);
        releaseEntry(entry);
    }
    m_exclusive = false;
    if (m_exclusiveKind == 5)
        setAllowAutoConnect(true);
}

void OrvServerStub::CancelServerPackageSendOfPort(const QString &port)
{
    const QList<QueuedRequest *> queued = m_pendingPackages;
    for (QueuedRequest *entry : queued) {
        if (entry->package()->getPortName() != port)
            continue;
        entry->package()->setPackResult(PackageResults::forceCancel);
        int type = 0;
        ParsePackageInfo(entry->package(), &type);
        SendCompleteRequest(entry->package(), type, entry->wndHandle());
        RemoveCurrentPack(entry);
    }
}

// --- exclusive mode --------------------------------------------------------

void OrvServerStub::exclusiveParameters(const QString &text, int *kind, quint16 *timeout)
{
    // The client names kind and time-out in the message text ("id,timeout,text").
    SpecialPackageRequest special;
    if (special.UnPackage(text)) {
        *kind = special.id();
        *timeout = special.timeOut();
    } else {
        *kind = 0;
        *timeout = 1000;
    }
}

void OrvServerStub::enterExclusive(const QString &text)
{
    if (m_exclusive)
        return;
    const QString refused = RequestBounds::refusal(int(MessageIDs::beginSpecialPackRequest), text.toLatin1());
    if (!refused.isEmpty()) {
        qCWarning(lcPackDll).noquote() << "exclusive mode refused:" << refused;
        return;
    }
    exclusiveParameters(text, &m_exclusiveKind, &m_exclusiveTimeout);
    if (m_exclusiveKind == 5)
        setAllowAutoConnect(false);
    m_exclusive = true;
    m_exclusiveClock.start();
    m_exclusiveStart = 0;
    if (m_exclusiveTimer)
        m_exclusiveTimer->start(ExclusiveTickMs);
}

void OrvServerStub::leaveExclusive(const QString &text)
{
    if (!m_exclusive)
        return;
    m_exclusive = false;
    if (m_exclusiveTimer)
        m_exclusiveTimer->stop();
    int kind = 0;
    exclusiveParameters(text, &kind, &m_exclusiveTimeout);
    if (kind == 5 || m_exclusiveKind == 5)
        setAllowAutoConnect(true);
    m_exclusiveKind = 0;
    if (!m_sending)
        SendNextPacke();
}

void OrvServerStub::TimerTick()
{
    if (!m_exclusiveClock.isValid())
        return;
    if (m_exclusiveClock.elapsed() - m_exclusiveStart <= qint64(m_exclusiveTimeout) * 1000)
        return;
    m_exclusive = false;
    m_exclusiveStart = 0;
    if (m_exclusiveTimer)
        m_exclusiveTimer->stop();
    if (m_exclusiveKind == 5)
        setAllowAutoConnect(true);
    m_exclusiveKind = 0;
    if (!m_sending)
        SendNextPacke();
}
