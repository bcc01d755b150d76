#include "commpackage.h"

#include "packdll_log.h"
#include "runningthread.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QThread>

#include <cstring>

namespace {

QAtomicInteger<quint32> g_requestSerial(0);

constexpr quint8 RequestHead0 = 0x55;
constexpr quint8 RequestHead1 = 0xAA;
constexpr quint8 ReplyHead0 = 0xAA;
constexpr quint8 ReplyHead1 = 0x55;

// Lays out one frame of either direction into `out`; only the head differs.
void layoutInto(quint8 head0, quint8 head1, quint8 ackCode, quint8 serialNum, quint8 scrAddr, quint8 desAddr,
                quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr, quint8 opCode, quint8 reserved2,
                quint16 lowAddr, quint16 highAddr, quint16 lengthField, const char *data, int available,
                int dataLength, QByteArray *out)
{
    const int n = qMax(0, dataLength);
    const int total = n + CommPackageBase::FrameOverhead;
    // Same size and held by nobody else: the buffer is written in place.
    out->resize(total);
    auto *bytes = reinterpret_cast<quint8 *>(out->data());
    bytes[0] = head0;
    bytes[1] = head1;
    bytes[2] = ackCode;
    bytes[3] = serialNum;
    bytes[4] = scrAddr;
    bytes[5] = desAddr;
    bytes[6] = deviceType;
    bytes[7] = portAddr;
    bytes[8] = quint8(scanBoardAddr & 0xFF);
    bytes[9] = quint8(scanBoardAddr >> 8);
    bytes[10] = opCode;
    bytes[11] = reserved2;
    bytes[12] = quint8(lowAddr & 0xFF);
    bytes[13] = quint8(lowAddr >> 8);
    bytes[14] = quint8(highAddr & 0xFF);
    bytes[15] = quint8(highAddr >> 8);
    bytes[16] = quint8(lengthField & 0xFF);
    bytes[17] = quint8(lengthField >> 8);
    // One copy of the data (the rest is 0) and one pass for the sum: a
    // byte-wise loop through the array's checked accessors was most of a
    // part's cost on the main thread.
    const int copied = data ? qBound(0, available, n) : 0;
    if (copied > 0)
        std::memcpy(bytes + CommPackageBase::HeaderLength, data, size_t(copied));
    if (copied < n)
        std::memset(bytes + CommPackageBase::HeaderLength + copied, 0, size_t(n - copied));
    quint32 sum = 0x5555;
    const quint8 *p = bytes + 2;
    for (const quint8 *end = p + CommPackageBase::HeaderLength - 2 + n; p != end; ++p)
        sum += *p;
    bytes[CommPackageBase::HeaderLength + n] = quint8(sum & 0xFF);
    bytes[CommPackageBase::HeaderLength + n + 1] = quint8((sum >> 8) & 0xFF);
}

void layoutFrame(quint8 head0, quint8 head1, quint8 ackCode, quint8 serialNum, quint8 scrAddr, quint8 desAddr,
                 quint8 deviceType, quint8 portAddr, quint16 scanBoardAddr, quint8 opCode, quint8 reserved2,
                 quint16 lowAddr, quint16 highAddr, quint16 lengthField, const QByteArray &data, int dataLength,
                 QByteArray *frame, int *frameLength)
{
    QByteArray out;
    layoutInto(head0, head1, ackCode, serialNum, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr, opCode,
               reserved2, lowAddr, highAddr, lengthField, data.constData(), data.size(), dataLength, &out);
    if (frameLength)
        *frameLength = out.size();
    if (frame)
        *frame = out;
}

int findHead(const QByteArray &bytes, int position, int length, quint8 head0, quint8 head1)
{
    if (length - position >= 2 && CommPackageBase::byteAt(bytes, position) == head0
        && CommPackageBase::byteAt(bytes, position + 1) == head1)
        return 2;
    if (position == length - 1 && CommPackageBase::byteAt(bytes, position) == head0)
        return 1;
    return 3;
}

} // namespace

void CommPackageBase::copyRange(QByteArray *to, const QByteArray &from, int start, int length)
{
    if (start < 0 || length < 0 || start > from.size() - length) {
        *to = from.mid(start, length);
        return;
    }
    to->resize(length);
    if (length > 0)
        std::memcpy(to->data(), from.constData() + start, size_t(length));
}

RecvedRequestEventArgs::~RecvedRequestEventArgs() = default;
RecvedReplyEventArgs::~RecvedReplyEventArgs() = default;
BeginRequestEventArgs::~BeginRequestEventArgs() = default;
RecvedReplyEventHandler::~RecvedReplyEventHandler() = default;
AnswerTaker::~AnswerTaker() = default;
BeginRequestEventHandler::~BeginRequestEventHandler() = default;

RecvedReplyEventHandler *RecvedReplyEventHandler::makeShared()
{
    auto *handler = new RecvedReplyEventHandler;
    handler->m_shared = true;
    return handler;
}

void RecvedReplyEventHandler::letGo()
{
    // Through the event loop: the last holder may be a request deleted on a
    // port's thread, or inside this handler's own signal.
    if (!m_holders.deref())
        deleteLater();
}

void RecvedReplyEventHandler::setCallOn(QThread *thread, std::function<void(void *, RecvedReplyEventArgs *)> call)
{
    if (!thread) {
        m_callThread.storeRelease(nullptr);
        return;
    }
    m_call = std::move(call);
    m_callThread.storeRelease(thread);
}

void RecvedReplyEventHandler::CallBack(void *, RecvedReplyEventArgs *args)
{
    QThread *const thread = m_callThread.loadAcquire();
    if (thread && thread == runningThread()) {
        m_call(this, args);
        return;
    }
    if (!thread && m_orphanCall) {
        m_orphanCall(args);
        return;
    }
    emit CallBackRecvedReplyEventHandler(this, args);
}

void BeginRequestEventHandler::CallBack(void *sender, BeginRequestEventArgs *args)
{
    emit CallBackBeginRequestEventHandler(sender, args);
}

// ---------------------------------------------------------------------------

CommPackageBase::CommPackageBase(QObject *parent) : QObject(parent) {}

CommPackageBase::CommPackageBase(const QByteArray &bytes, int start, int length) : QObject(nullptr)
{
    m_datagram = bytes.mid(start, qMax(0, length));
    m_datagramLength = length;
    m_result = CommPackageBase::ReviseOk(bytes, start, length) ? CommResults::ok : CommResults::crcErr;
}

CommPackageBase::CommPackageBase(const CommPackageBase &other)
    : QObject(nullptr),
      m_data(other.m_data),
      m_dataLength(other.m_dataLength),
      m_datagram(other.m_datagram),
      m_datagramLength(other.m_datagramLength),
      m_result(other.m_result),
      m_object(other.m_object)
{
}

CommPackageBase &CommPackageBase::operator=(const CommPackageBase &other)
{
    m_data = other.m_data;
    m_dataLength = other.m_dataLength;
    m_datagram = other.m_datagram;
    m_datagramLength = other.m_datagramLength;
    m_result = other.m_result;
    m_object = other.m_object;
    return *this;
}

CommPackageBase::~CommPackageBase() = default;

CommPackageBase *CommPackageBase::UnPackage(const QByteArray &, int, int)
{
    return nullptr;
}

int CommPackageBase::GetIntactDatagram(const QByteArray &, int &, int, void *, int &)
{
    return 3;
}

quint16 CommPackageBase::checksum(const QByteArray &bytes, int first, int count)
{
    quint32 sum = 0x5555;
    const int size = bytes.size();
    const auto *data = reinterpret_cast<const quint8 *>(bytes.constData());
    if (first >= 0 && count >= 0 && first <= size - count) {
        // All inside: no test a byte.
        for (const quint8 *p = data + first, *end = p + count; p != end; ++p)
            sum += *p;
        return quint16(sum & 0xFFFF);
    }
    for (int i = first; i < first + count; ++i)
        sum += (i >= 0 && i < size) ? data[i] : 0;
    return quint16(sum & 0xFFFF);
}

void CommPackageBase::CacuRevise(const QByteArray &bytes, int first, int count, int *sum)
{
    if (!sum)
        return;
    quint32 total = 0x5555;
    for (int i = first; i < first + count; ++i)
        total += byteAt(bytes, i);
    *sum = int(total);
}

bool CommPackageBase::ReviseOk(const QByteArray &bytes, int start, int length)
{
    const quint16 sum = checksum(bytes, start + 2, length - 4);
    const quint16 stored = quint16(byteAt(bytes, start + length - 2) + 256 * byteAt(bytes, start + length - 1));
    return stored == sum;
}

// ---------------------------------------------------------------------------

CommPackageRequestBase::CommPackageRequestBase(QObject *parent) : CommPackageBase(parent) {}

CommPackageRequestBase::CommPackageRequestBase(const CommPackageRequestBase &other)
    : CommPackageBase(other),
      m_waitDataLength(other.m_waitDataLength),
      m_timeOut(other.m_timeOut),
      m_isReplyed(other.m_isReplyed),
      m_isSended(other.m_isSended),
      m_completeRequest(other.m_completeRequest),
      m_beginRequest(other.m_beginRequest)
{
}

CommPackageRequestBase &CommPackageRequestBase::operator=(const CommPackageRequestBase &other)
{
    CommPackageBase::operator=(other);
    m_waitDataLength = other.m_waitDataLength;
    m_timeOut = other.m_timeOut;
    m_isReplyed = other.m_isReplyed;
    m_isSended = other.m_isSended;
    m_completeRequest = other.m_completeRequest;
    m_beginRequest = other.m_beginRequest;
    return *this;
}

CommPackageRequestBase::~CommPackageRequestBase() = default;

void CommPackageRequestBase::OnBeginRequest(void *, CommPackageRequestBase *) {}

void CommPackageRequestBase::OnRecvedReply(void *, CommPackageRequestBase *, CommPackageReplyBase *reply)
{
    // Nobody takes this reply.
    delete reply;
}

// ---------------------------------------------------------------------------

CommPackageReplyBase::CommPackageReplyBase(QObject *parent) : CommPackageBase(parent) {}

CommPackageReplyBase::CommPackageReplyBase(CommResults result) : CommPackageBase(nullptr)
{
    setResultm(result);
}

CommPackageReplyBase::CommPackageReplyBase(const QByteArray &bytes, int start, int length)
    : CommPackageBase(bytes, start, length)
{
}

CommPackageReplyBase::CommPackageReplyBase(const CommPackageReplyBase &other) : CommPackageBase(other) {}

CommPackageReplyBase &CommPackageReplyBase::operator=(const CommPackageReplyBase &other)
{
    CommPackageBase::operator=(other);
    return *this;
}

CommPackageReplyBase::~CommPackageReplyBase() = default;

// ---------------------------------------------------------------------------

CommPackageRequestThirdGeneration::CommPackageRequestThirdGeneration()
    : m_createdAt(QDateTime::currentMSecsSinceEpoch())
{
}

CommPackageRequestThirdGeneration::CommPackageRequestThirdGeneration(
    OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr, quint8 desAddr, quint8 portAddr,
    quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2, int replyDataLength,
    const QByteArray &data, int dataLength, int timeOut, BeginRequestEventHandler *begin,
    RecvedReplyEventHandler *complete)
    : m_createdAt(QDateTime::currentMSecsSinceEpoch())
{
    AssignmentPackage(opCode, ackCode, deviceType, drawSerialNumber(), scrAddr, desAddr, portAddr, scanBoardAddr,
                      highAddr, lowAddr, reserved2, replyDataLength, data, dataLength, timeOut, begin, complete);
}

CommPackageRequestThirdGeneration::CommPackageRequestThirdGeneration(
    quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr, quint8 desAddr,
    quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2,
    int replyDataLength, const QByteArray &data, int dataLength, int timeOut, BeginRequestEventHandler *begin,
    RecvedReplyEventHandler *complete)
    : m_createdAt(QDateTime::currentMSecsSinceEpoch())
{
    AssignmentPackage(opCode, ackCode, deviceType, serialNum, scrAddr, desAddr, portAddr, scanBoardAddr, highAddr,
                      lowAddr, reserved2, replyDataLength, data, dataLength, timeOut, begin, complete);
}

CommPackageRequestThirdGeneration::CommPackageRequestThirdGeneration(const QByteArray &bytes, int start, int)
    : m_createdAt(QDateTime::currentMSecsSinceEpoch())
{
    m_ackCode = byteAt(bytes, start + 2);
    m_serialNum = byteAt(bytes, start + 3);
    m_scrAddr = byteAt(bytes, start + 4);
    m_desAddr = byteAt(bytes, start + 5);
    m_deviceType = byteAt(bytes, start + 6);
    m_portAddr = byteAt(bytes, start + 7);
    m_scanBoardAddr = wordAt(bytes, start + 8);
    m_opCode = OpCodeTypes(byteAt(bytes, start + 10));
    m_reserved2 = byteAt(bytes, start + 11);
    m_lowAddr = wordAt(bytes, start + 12);
    m_highAddr = wordAt(bytes, start + 14);
    const int length = wordAt(bytes, start + 16);
    if (m_opCode == OpCodeTypes::write) {
        setDataLength(length);
        setData(bytes.mid(start + HeaderLength, length));
    } else {
        m_replyDataLength = length;
    }
}

CommPackageRequestThirdGeneration::CommPackageRequestThirdGeneration(const CommPackageRequestThirdGeneration &other)
    : CommPackageRequestBase(other)
{
    copyFields(other);
}

void CommPackageRequestThirdGeneration::copyFields(const CommPackageRequestThirdGeneration &other)
{
    m_opCode = other.m_opCode;
    m_ackCode = other.m_ackCode;
    m_deviceType = other.m_deviceType;
    m_serialNum = other.m_serialNum;
    m_scrAddr = other.m_scrAddr;
    m_desAddr = other.m_desAddr;
    m_portAddr = other.m_portAddr;
    m_scanBoardAddr = other.m_scanBoardAddr;
    m_highAddr = other.m_highAddr;
    m_lowAddr = other.m_lowAddr;
    m_reserved2 = other.m_reserved2;
    m_replyDataLength = other.m_replyDataLength;
    m_createdAt = other.m_createdAt;
    // Handlers and records stay with the original, which owns them.
}

CommPackageRequestThirdGeneration::~CommPackageRequestThirdGeneration()
{
    if (m_reply) {
        if (CommPackageReplyBase *reply = m_reply->getReply())
            reply->deleteLater();
        m_reply->deleteLater();
    }
    if (m_begin)
        m_begin->deleteLater();
    if (m_spareReply)
        m_spareReply->deleteLater();
    if (m_beginRequestEvent)
        m_beginRequestEvent->deleteLater();
    if (m_completeRequestEvent) {
        if (m_completeRequestEvent->isShared())
            m_completeRequestEvent->letGo();
        else
            m_completeRequestEvent->deleteLater();
    }
}

quint8 CommPackageRequestThirdGeneration::drawSerialNumber()
{
    return quint8(g_requestSerial.fetchAndAddRelaxed(1) % 255);
}

void CommPackageRequestThirdGeneration::AssignmentPackage(
    OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 serialNum, quint8 scrAddr, quint8 desAddr,
    quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2,
    int replyDataLength, const QByteArray &data, int dataLength, int timeOut, BeginRequestEventHandler *begin,
    RecvedReplyEventHandler *complete)
{
    m_opCode = opCode;
    m_ackCode = ackCode;
    m_deviceType = deviceType;
    m_serialNum = serialNum;
    m_scrAddr = scrAddr;
    m_desAddr = desAddr;
    m_portAddr = portAddr;
    m_scanBoardAddr = scanBoardAddr;
    m_highAddr = highAddr;
    m_lowAddr = lowAddr;
    m_reserved2 = reserved2;
    m_replyDataLength = replyDataLength;

    if (opCode == OpCodeTypes::read) {
        if (m_replyDataLength < 0)
            m_replyDataLength = 0;
        setWaitDataLength(m_replyDataLength + FrameOverhead);
        if (!dataBuffer()->isNull())
            setData(QByteArray());
        setDataLength(0);
    } else {
        setWaitDataLength(replyDataLength < 0 ? 0 : FrameOverhead);
        setData(dataLength > 0 ? data.left(dataLength) : QByteArray());
        m_replyDataLength = 0;
        setDataLength(qMax(0, dataLength));
    }
    setTimeOut(timeOut);

    // MakePackage's bytes, laid out in the buffer this frame has (a frame
    // used again keeps its allocation).
    const bool write = m_opCode == OpCodeTypes::write;
    const int n = write ? qMax(0, DataLength()) : 0;
    const QByteArray &payload = *dataBuffer();
    QByteArray *frame = datagramBuffer();
    layoutInto(RequestHead0, RequestHead1, m_ackCode, m_serialNum, m_scrAddr, m_desAddr, m_deviceType, m_portAddr,
               m_scanBoardAddr, quint8(m_opCode), m_reserved2, m_lowAddr, m_highAddr,
               quint16(write ? n : qMax(0, m_replyDataLength)), payload.constData(), payload.size(), n, frame);
    setDatagramLength(frame->size());

    m_beginRequestEvent = begin;
    if (complete && complete->isShared() && complete != m_completeRequestEvent)
        complete->hold();
    m_completeRequestEvent = complete;
    setBeginRequest(begin);
    setCompleteRequest(complete);
}

void CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType,
                                                    quint8 serialNum, quint8 scrAddr, quint8 desAddr,
                                                    quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                                                    quint16 lowAddr, quint8 reserved2, int replyDataLength,
                                                    const QByteArray &data, int dataLength, QByteArray *frame,
                                                    int *frameLength)
{
    const bool write = opCode == OpCodeTypes::write;
    const int n = write ? qMax(0, dataLength) : 0;
    const quint16 lengthField = quint16(write ? n : qMax(0, replyDataLength));
    layoutFrame(RequestHead0, RequestHead1, ackCode, serialNum, scrAddr, desAddr, deviceType, portAddr,
                scanBoardAddr, quint8(opCode), reserved2, lowAddr, highAddr, lengthField, data, n, frame,
                frameLength);
}

CommPackageBase *CommPackageRequestThirdGeneration::UnPackage(const QByteArray &bytes, int start, int length)
{
    return new CommPackageRequestThirdGeneration(bytes, start, length);
}

bool CommPackageRequestThirdGeneration::ReviseOk(const QByteArray &bytes, int start, int length)
{
    return CommPackageBase::ReviseOk(bytes, start, length);
}

void CommPackageRequestThirdGeneration::OnBeginRequest(void *sender, CommPackageRequestBase *request)
{
    if (!m_beginRequestEvent)
        return;
    if (!m_begin) {
        m_begin = new BeginRequestEventArgs;
        m_begin->setRequest(request);
        if (thread() != m_begin->thread())
            m_begin->moveToThread(thread());
    }
    m_beginRequestEvent->CallBack(sender, m_begin);
}

void CommPackageRequestThirdGeneration::OnRecvedReply(void *sender, CommPackageRequestBase *request,
                                                      CommPackageReplyBase *reply)
{
    if (!m_completeRequestEvent) {
        delete reply;
        return;
    }
    QThread *home = thread();
    if (m_reply && !m_reply->getReply() && !m_begin && !m_beginRequestEvent && m_reply->thread() == home) {
        // A frame used again (recycle) fills the completion record it kept.
        m_reply->setRequest(request);
        m_reply->setReply(reply);
        if (reply && home != runningThread() && reply->thread() == runningThread())
            reply->moveToThread(home);
        m_completeRequestEvent->CallBack(sender, m_reply);
        return;
    }
    // The records live with the request so that its owner may delete them
    // together, whatever thread completed it.
    auto *args = new RecvedReplyEventArgs;
    args->setRequest(request);
    args->setReply(reply);
    // The begin record only for a frame that has someone to tell.
    BeginRequestEventArgs *begin = nullptr;
    if (m_beginRequestEvent) {
        begin = new BeginRequestEventArgs;
        begin->setRequest(request);
    }
    if (home != runningThread()) {
        args->moveToThread(home);
        if (begin)
            begin->moveToThread(home);
        if (reply && reply->thread() == runningThread())
            reply->moveToThread(home);
    }
    if (m_reply) {
        delete m_reply->getReply();
        delete m_reply;
    }
    delete m_begin;
    m_reply = args;
    m_begin = begin;
    // Last statement: the owner may release the request from inside the call.
    m_completeRequestEvent->CallBack(sender, args);
}

void CommPackageRequestThirdGeneration::rewriteWrite(quint8 serialNum, quint16 highAddr, quint16 lowAddr,
                                                     const char *data, int available, int length)
{
    m_serialNum = serialNum;
    m_highAddr = highAddr;
    m_lowAddr = lowAddr;
    // The part's bytes are only in the frame.
    setData(QByteArray());
    setDataLength(qMax(0, length));
    QByteArray *frame = datagramBuffer();
    layoutInto(RequestHead0, RequestHead1, m_ackCode, m_serialNum, m_scrAddr, m_desAddr, m_deviceType, m_portAddr,
               m_scanBoardAddr, quint8(OpCodeTypes::write), m_reserved2, m_lowAddr, m_highAddr,
               quint16(qMax(0, length)), data, available, length, frame);
    setDatagramLength(frame->size());
    setIsSended(false);
    setIsReplyed(false);
}

CommPackageReplyBase *CommPackageRequestThirdGeneration::takeReply()
{
    if (!m_reply)
        return nullptr;
    CommPackageReplyBase *reply = m_reply->getReply();
    m_reply->setReply(nullptr);
    return reply;
}

void CommPackageRequestThirdGeneration::recycle()
{
    // The completion record stays to be filled again, and a plain reply to
    // be parsed into again (takeSpareReply).
    if (m_reply) {
        CommPackageReplyBase *reply = m_reply->getReply();
        if (!m_spareReply && reply && reply->metaObject() == &CommPackageReplyThirdGeneration::staticMetaObject
            && reply->thread() == thread())
            m_spareReply = static_cast<CommPackageReplyThirdGeneration *>(reply);
        else
            delete reply;
        m_reply->setReply(nullptr);
        m_reply->setRequest(nullptr);
    }
    dropHandlers();
    setIsSended(false);
    setIsReplyed(false);
    setResultm(CommResults::pending);
    setObject(nullptr);
    setTakesAnswerInPlace(false);
    // createdAt stays the frame's own: nothing times a request by it, and a
    // clock call on every read is not free.
}

bool CommPackageRequestThirdGeneration::isSoundAnswer(const QByteArray &bytes, int start, int length,
                                                      quint8 expectedAck) const
{
    if (length != WaitDataLength() || start < 0 || length < FrameOverhead || start > bytes.size() - length)
        return false;
    const auto *frame = reinterpret_cast<const quint8 *>(bytes.constData()) + start;
    // A reply's head, an operation a reply may carry, this frame's serial
    // number and the acknowledgement awaited.
    if (frame[0] != ReplyHead0 || frame[1] != ReplyHead1 || frame[10] >= 2 || frame[3] != serialNum()
        || frame[2] != expectedAck)
        return false;
    const quint16 stored = quint16(frame[length - 2] | (frame[length - 1] << 8));
    return checksum(bytes, start + 2, length - 4) == stored;
}

CommPackageReplyThirdGeneration *CommPackageRequestThirdGeneration::takeSpareReply()
{
    CommPackageReplyThirdGeneration *reply = m_spareReply;
    m_spareReply = nullptr;
    return reply;
}

void CommPackageRequestThirdGeneration::deleteRecordsNow()
{
    delete m_spareReply;
    m_spareReply = nullptr;
    if (m_reply) {
        delete m_reply->getReply();
        delete m_reply;
        m_reply = nullptr;
    }
    dropHandlers();
}

void CommPackageRequestThirdGeneration::dropHandlers()
{
    delete m_begin;
    m_begin = nullptr;
    delete m_beginRequestEvent;
    m_beginRequestEvent = nullptr;
    // Let go as on deletion; AssignmentPackage holds the next one.
    if (m_completeRequestEvent && m_completeRequestEvent->isShared())
        m_completeRequestEvent->letGo();
    else
        delete m_completeRequestEvent;
    m_completeRequestEvent = nullptr;
    setBeginRequest(nullptr);
    setCompleteRequest(nullptr);
}

int CommPackageRequestThirdGeneration::FindPackHead(const QByteArray &bytes, int position, int length) const
{
    return findHead(bytes, position, length, RequestHead0, RequestHead1);
}

int CommPackageRequestThirdGeneration::GetIntactDatagram(const QByteArray &bytes, int *position, int length,
                                                         void *, int *frameLength) const
{
    const int p = *position;
    *frameLength = 0;
    if (length - p < FrameOverhead)
        return 1;
    if (byteAt(bytes, p) != RequestHead0 || byteAt(bytes, p + 1) != RequestHead1)
        return 3;
    int total;
    switch (byteAt(bytes, p + 10)) {
    case 0:
        total = FrameOverhead;
        break;
    case 1:
        total = FrameOverhead + wordAt(bytes, p + 16);
        break;
    default:
        return 3;
    }
    *frameLength = total;
    return p + total > length ? 1 : 0;
}

// ---------------------------------------------------------------------------

CommPackageReplyThirdGeneration::CommPackageReplyThirdGeneration() = default;

CommPackageReplyThirdGeneration::CommPackageReplyThirdGeneration(const QByteArray &bytes, int start, int length)
    : CommPackageReplyBase(bytes, start, length)
{
    parseFields(bytes, start);
}

void CommPackageReplyThirdGeneration::parseFields(const QByteArray &bytes, int start)
{
    if (Resultm() == CommResults::crcErr)
        return;
    // The header read in place; a header cut short reads as 0 past the end.
    quint8 cut[HeaderLength];
    const quint8 *h = cut;
    if (start >= 0 && start <= bytes.size() - HeaderLength) {
        h = reinterpret_cast<const quint8 *>(bytes.constData()) + start;
    } else {
        for (int i = 0; i < HeaderLength; ++i)
            cut[i] = byteAt(bytes, start + i);
    }
    const auto word = [h](int at) { return quint16(h[at] | (h[at + 1] << 8)); };
    const quint8 op = h[10];
    if (op >= 2) {
        setResultm(CommResults::codeErr);
        return;
    }
    m_code = OpCodeTypes(op);
    m_ackCode = h[2];
    m_serialNum = h[3];
    m_scrAddr = h[4];
    m_desAddr = h[5];
    m_deviceType = h[6];
    m_portAddr = h[7];
    m_scanBoardAddr = word(8);
    m_reserved2 = h[11];
    m_lowAddr = word(12);
    m_highAddr = word(14);
    const int n = word(16);
    setDataLength(n);
    if (n > 0)
        copyRange(dataBuffer(), bytes, start + HeaderLength, n);
    else
        setData(QByteArray());
}

void CommPackageReplyThirdGeneration::parseAgain(const QByteArray &bytes, int start, int length)
{
    // What the parsing constructor starts from.
    m_code = OpCodeTypes::read;
    m_ackCode = 0;
    m_deviceType = 0;
    m_serialNum = 0;
    m_scrAddr = 0;
    m_desAddr = 0;
    m_portAddr = 0;
    m_scanBoardAddr = 0;
    m_highAddr = 0;
    m_lowAddr = 0;
    m_reserved2 = 0;
    setObject(nullptr);
    setDataLength(0);
    copyRange(datagramBuffer(), bytes, start, qMax(0, length));
    setDatagramLength(length);
    setResultm(CommPackageBase::ReviseOk(bytes, start, length) ? CommResults::ok : CommResults::crcErr);
    parseFields(bytes, start);
    // A frame refused by its sum or code carries no data.
    if (Resultm() != CommResults::ok)
        setData(QByteArray());
}

CommPackageReplyThirdGeneration::CommPackageReplyThirdGeneration(
    quint8 serialNum, OpCodeTypes code, quint8 ackCode, quint8 deviceType, quint8 scrAddr, quint8 desAddr,
    quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2,
    const QByteArray &data, int dataLength)
    : m_code(code),
      m_ackCode(ackCode),
      m_deviceType(deviceType),
      m_serialNum(serialNum),
      m_scrAddr(scrAddr),
      m_desAddr(desAddr),
      m_portAddr(portAddr),
      m_scanBoardAddr(scanBoardAddr),
      m_highAddr(highAddr),
      m_lowAddr(lowAddr),
      m_reserved2(reserved2)
{
    const int n = qMax(0, dataLength);
    setData(data.left(n));
    setDataLength(n);
    QByteArray frame;
    int frameLength = 0;
    MakePackage(serialNum, code, ackCode, deviceType, scrAddr, desAddr, portAddr, scanBoardAddr, highAddr, lowAddr,
                reserved2, data, n, &frame, &frameLength);
    setDatagram(frame);
    setDatagramLength(frameLength);
}

CommPackageReplyThirdGeneration::CommPackageReplyThirdGeneration(const CommPackageReplyThirdGeneration &other)
    : CommPackageReplyBase(other)
{
    copyFields(other);
}

void CommPackageReplyThirdGeneration::copyFields(const CommPackageReplyThirdGeneration &other)
{
    m_code = other.m_code;
    m_ackCode = other.m_ackCode;
    m_deviceType = other.m_deviceType;
    m_serialNum = other.m_serialNum;
    m_scrAddr = other.m_scrAddr;
    m_desAddr = other.m_desAddr;
    m_portAddr = other.m_portAddr;
    m_scanBoardAddr = other.m_scanBoardAddr;
    m_highAddr = other.m_highAddr;
    m_lowAddr = other.m_lowAddr;
    m_reserved2 = other.m_reserved2;
}

CommPackageReplyThirdGeneration::~CommPackageReplyThirdGeneration()
{
    qCDebug(lcPackDll) << "CommPackageReplyThirdGeneration调用释放";
}

void CommPackageReplyThirdGeneration::MakePackage(quint8 serialNum, OpCodeTypes code, quint8 ackCode,
                                                  quint8 deviceType, quint8 scrAddr, quint8 desAddr, quint8 portAddr,
                                                  quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                                                  quint8 reserved2, const QByteArray &data, int dataLength,
                                                  QByteArray *frame, int *frameLength)
{
    const int n = qMax(0, dataLength);
    layoutFrame(ReplyHead0, ReplyHead1, ackCode, serialNum, scrAddr, desAddr, deviceType, portAddr, scanBoardAddr,
                quint8(code), reserved2, lowAddr, highAddr, quint16(n), data, n, frame, frameLength);
}

CommPackageBase *CommPackageReplyThirdGeneration::UnPackage(const QByteArray &bytes, int start, int length)
{
    return new CommPackageReplyThirdGeneration(bytes, start, length);
}

bool CommPackageReplyThirdGeneration::ReviseOk(const QByteArray &bytes, int start, int length)
{
    return CommPackageBase::ReviseOk(bytes, start, length);
}

int CommPackageReplyThirdGeneration::FindPackHead(const QByteArray &bytes, int position, int length) const
{
    return findHead(bytes, position, length, ReplyHead0, ReplyHead1);
}

int CommPackageReplyThirdGeneration::GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *,
                                                       int *frameLength) const
{
    const int p = *position;
    *frameLength = 0;
    if (length - p < FrameOverhead)
        return 1;
    if (byteAt(bytes, p) != ReplyHead0 || byteAt(bytes, p + 1) != ReplyHead1)
        return 3;
    const int n = wordAt(bytes, p + 16);
    if (n > MaxReplyDataLength)
        return 3;
    *frameLength = n + FrameOverhead;
    return p + *frameLength > length ? 1 : 0;
}
