#pragma once

#include "packdll_export.h"
#include "packagebase.h"

#include <QByteArray>
#include <QMetaType>
#include <QAtomicInt>
#include <QObject>

#include <functional>

// Operation of a third-generation frame.
enum class OpCodeTypes : quint8 { read = 0, write = 1 };

class CommPackageRequestBase;
class CommPackageReplyBase;
class CommPackageReplyThirdGeneration;
class RecvedReplyEventHandler;
class BeginRequestEventHandler;
class QThread;

// An owner that takes the sound answer of its frame where the port reads it,
// without a reply record or the completion's call: the port asks takeAnswer
// while it holds its locks (on answerThread() only) and, once it has let go
// of them, hands the answer on with deliverTakenAnswer. Any answer it does
// not take goes the usual way. It is found through the frame's completion
// handler, which outlives it (the owner clears it there when it goes).
class PACKDLL_EXPORT AnswerTaker
{
public:
    virtual ~AnswerTaker();
    virtual QThread *answerThread() const = 0;
    virtual bool takeAnswer(CommPackageRequestBase *frame, const QByteArray &bytes, int start, int length) = 0;
    virtual void deliverTakenAnswer(CommPackageRequestBase *frame) = 0;
};

// Completion records. None owns what it points to.
class PACKDLL_EXPORT RecvedRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit RecvedRequestEventArgs(QObject *parent = nullptr) : QObject(parent) {}
    RecvedRequestEventArgs(const RecvedRequestEventArgs &other) : QObject(nullptr), m_request(other.m_request) {}
    RecvedRequestEventArgs &operator=(const RecvedRequestEventArgs &other)
    {
        m_request = other.m_request;
        return *this;
    }
    ~RecvedRequestEventArgs() override;

    CommPackageRequestBase *Request() const { return m_request; }
    void setRequest(CommPackageRequestBase *request) { m_request = request; }

private:
    CommPackageRequestBase *m_request = nullptr;
};

class PACKDLL_EXPORT RecvedReplyEventArgs : public RecvedRequestEventArgs
{
    Q_OBJECT
public:
    explicit RecvedReplyEventArgs(QObject *parent = nullptr) : RecvedRequestEventArgs(parent) {}
    RecvedReplyEventArgs(const RecvedReplyEventArgs &other) : RecvedRequestEventArgs(other), m_reply(other.m_reply) {}
    RecvedReplyEventArgs &operator=(const RecvedReplyEventArgs &other)
    {
        RecvedRequestEventArgs::operator=(other);
        m_reply = other.m_reply;
        return *this;
    }
    ~RecvedReplyEventArgs() override;

    CommPackageReplyBase *getReply() const { return m_reply; }
    void setReply(CommPackageReplyBase *reply) { m_reply = reply; }

private:
    CommPackageReplyBase *m_reply = nullptr;
};

class PACKDLL_EXPORT BeginRequestEventArgs : public RecvedRequestEventArgs
{
    Q_OBJECT
public:
    explicit BeginRequestEventArgs(QObject *parent = nullptr) : RecvedRequestEventArgs(parent) {}
    BeginRequestEventArgs(const BeginRequestEventArgs &other) : RecvedRequestEventArgs(other) {}
    BeginRequestEventArgs &operator=(const BeginRequestEventArgs &other)
    {
        RecvedRequestEventArgs::operator=(other);
        return *this;
    }
    ~BeginRequestEventArgs() override;
};

// A caller learns of a completion by connecting to the handler's signal and
// giving the handler to the request.
class PACKDLL_EXPORT RecvedReplyEventHandler : public QObject
{
    Q_OBJECT
public:
    explicit RecvedReplyEventHandler(QObject *parent = nullptr) : QObject(parent) {}
    ~RecvedReplyEventHandler() override;

    void CallBack(void *sender, RecvedReplyEventArgs *args);

    // A handler that one owner gives to request after request, instead of a
    // new one each time: made with makeShared (no parent), counted by the
    // requests that hold it and by its owner, and deleted when the last of
    // them lets go (the owner by letGo, after disconnecting it).
    static RecvedReplyEventHandler *makeShared();
    bool isShared() const { return m_shared; }
    void hold() { m_holders.ref(); }
    void letGo();
    // CallBack on `thread` calls `call` instead of emitting the signal (a
    // completion handed on in its owner's thread then costs no signal). Set
    // before any request holds the handler; a null thread ends it.
    void setCallOn(QThread *thread, std::function<void(void *, RecvedReplyEventArgs *)> call);
    // Who takes in place the answers of this handler's frames that allow it
    // (CommPackageRequestBase::takesAnswerInPlace); set and cleared on the
    // taker's thread, asked only there.
    AnswerTaker *answerTaker() const { return m_answerTaker; }
    void setAnswerTaker(AnswerTaker *taker) { m_answerTaker = taker; }
    // Once its owner has gone: a completion that comes without a call
    // thread is handed to `call` (which frees what the owner left in
    // flight) instead of the signal. Set before setCallOn(nullptr).
    void setOrphanCall(std::function<void(RecvedReplyEventArgs *)> call) { m_orphanCall = std::move(call); }

signals:
    void CallBackRecvedReplyEventHandler(void *sender, RecvedReplyEventArgs *args);

private:
    bool m_shared = false;
    QAtomicInt m_holders{1};
    QAtomicPointer<QThread> m_callThread;
    std::function<void(void *, RecvedReplyEventArgs *)> m_call;
    std::function<void(RecvedReplyEventArgs *)> m_orphanCall;
    AnswerTaker *m_answerTaker = nullptr;
};

class PACKDLL_EXPORT BeginRequestEventHandler : public QObject
{
    Q_OBJECT
public:
    explicit BeginRequestEventHandler(QObject *parent = nullptr) : QObject(parent) {}
    ~BeginRequestEventHandler() override;

    void CallBack(void *sender, BeginRequestEventArgs *args);

signals:
    void CallBackBeginRequestEventHandler(void *sender, BeginRequestEventArgs *args);
};

// What every frame has: bytes, payload, transport result and an owner token.
class PACKDLL_EXPORT CommPackageBase : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeaderLength = 18;
    static constexpr int FrameOverhead = 20;
    static constexpr int MaxReplyDataLength = 2048;

    explicit CommPackageBase(QObject *parent = nullptr);
    // The base parse: keeps the bytes and checks the sum.
    CommPackageBase(const QByteArray &bytes, int start, int length);
    CommPackageBase(const CommPackageBase &other);
    CommPackageBase &operator=(const CommPackageBase &other);
    ~CommPackageBase() override;

    QByteArray Data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }
    int DataLength() const { return m_dataLength; }
    void setDataLength(int length) { m_dataLength = length; }
    QByteArray Datagram() const { return m_datagram; }
    const QByteArray &datagramBytes() const { return m_datagram; }
    void setDatagram(const QByteArray &datagram) { m_datagram = datagram; }
    int DatagramLength() const { return m_datagramLength; }
    void setDatagramLength(int length) { m_datagramLength = length; }
    CommResults Resultm() const { return m_result; }
    void setResultm(CommResults result) { m_result = result; }
    void *Object() const { return m_object; }
    void setObject(void *object) { m_object = object; }

    virtual CommPackageBase *UnPackage(const QByteArray &bytes, int start, int length);
    virtual int GetIntactDatagram(const QByteArray &bytes, int &start, int length, void *hint, int &frameLength);
    virtual void CacuRevise(const QByteArray &bytes, int first, int count, int *sum);
    virtual bool ReviseOk(const QByteArray &bytes, int start, int length);

    // A byte at or beyond the end reads as 0.
    static quint8 byteAt(const QByteArray &bytes, int index)
    {
        return index >= 0 && index < bytes.size() ? quint8(bytes.at(index)) : 0;
    }
    static quint16 wordAt(const QByteArray &bytes, int index)
    {
        return quint16(byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8));
    }
    // The 16-bit check sum of bytes [first, first + count).
    static quint16 checksum(const QByteArray &bytes, int first, int count);
    // `*to = from.mid(start, length)`, in `*to`'s own buffer when it can.
    static void copyRange(QByteArray *to, const QByteArray &from, int start, int length);

protected:
    QByteArray *datagramBuffer() { return &m_datagram; }
    QByteArray *dataBuffer() { return &m_data; }

private:
    QByteArray m_data;
    int m_dataLength = 0;
    QByteArray m_datagram;
    int m_datagramLength = 0;
    CommResults m_result = CommResults::pending;
    void *m_object = nullptr;
};

// What a request needs while it is queued and in flight.
class PACKDLL_EXPORT CommPackageRequestBase : public CommPackageBase
{
    Q_OBJECT
public:
    explicit CommPackageRequestBase(QObject *parent = nullptr);
    CommPackageRequestBase(const CommPackageRequestBase &other);
    CommPackageRequestBase &operator=(const CommPackageRequestBase &other);
    ~CommPackageRequestBase() override;

    int WaitDataLength() const { return m_waitDataLength; }
    void setWaitDataLength(int length) { m_waitDataLength = length; }
    int TimeOut() const { return m_timeOut; }
    void setTimeOut(int ms) { m_timeOut = ms; }
    bool IsReplyed() const { return m_isReplyed; }
    void setIsReplyed(bool replied) { m_isReplyed = replied; }
    bool IsSended() const { return m_isSended; }
    void setIsSended(bool sent) { m_isSended = sent; }
    RecvedReplyEventHandler *completeRequest() const { return m_completeRequest; }
    void setCompleteRequest(RecvedReplyEventHandler *handler) { m_completeRequest = handler; }
    BeginRequestEventHandler *beginRequest() const { return m_beginRequest; }
    void setBeginRequest(BeginRequestEventHandler *handler) { m_beginRequest = handler; }

    virtual void OnBeginRequest(void *sender, CommPackageRequestBase *request);
    virtual void OnRecvedReply(void *sender, CommPackageRequestBase *request, CommPackageReplyBase *reply);

    // A data write's frame that sends its parts itself (PartWriteFrame):
    // told without a cast on every answer's path.
    bool isPartWrite() const { return m_partWrite; }

    // Whether this frame's answer may be taken in place by its completion
    // handler's answer taker; otherwise it goes the usual way only.
    bool takesAnswerInPlace() const { return m_answerInPlace; }
    void setTakesAnswerInPlace(bool inPlace) { m_answerInPlace = inPlace; }

protected:
    // Only PartWriteFrame's constructor; copies do not take it.
    void markPartWrite() { m_partWrite = true; }

private:
    bool m_partWrite = false;
    bool m_answerInPlace = false;
    int m_waitDataLength = 0;
    int m_timeOut = 0;
    bool m_isReplyed = false;
    bool m_isSended = false;
    RecvedReplyEventHandler *m_completeRequest = nullptr;
    BeginRequestEventHandler *m_beginRequest = nullptr;
};

class PACKDLL_EXPORT CommPackageReplyBase : public CommPackageBase
{
    Q_OBJECT
public:
    explicit CommPackageReplyBase(QObject *parent = nullptr);
    // A reply that carries only a result.
    explicit CommPackageReplyBase(CommResults result);
    CommPackageReplyBase(const QByteArray &bytes, int start, int length);
    CommPackageReplyBase(const CommPackageReplyBase &other);
    CommPackageReplyBase &operator=(const CommPackageReplyBase &other);
    ~CommPackageReplyBase() override;
};

class PACKDLL_EXPORT CommPackageRequestThirdGeneration : public CommPackageRequestBase
{
    Q_OBJECT
public:
    CommPackageRequestThirdGeneration();
    // Draws its serial number from a process-wide counter.
    CommPackageRequestThirdGeneration(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                                      quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                                      quint16 lowAddr, quint8 reserved2, int replyDataLength,
                                      const QByteArray &data, int dataLength, int timeOut,
                                      BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete);
    CommPackageRequestThirdGeneration(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType,
                                      quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                                      quint16 highAddr, quint16 lowAddr, quint8 reserved2, int replyDataLength,
                                      const QByteArray &data, int dataLength, int timeOut,
                                      BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete);
    // A request received from a controller: fields only, never ok.
    CommPackageRequestThirdGeneration(const QByteArray &bytes, int start, int length);
    CommPackageRequestThirdGeneration(const CommPackageRequestThirdGeneration &other);
    ~CommPackageRequestThirdGeneration() override;

    // Next serial of the process-wide counter: 0 .. 254, then 0 again.
    static quint8 drawSerialNumber();

    void AssignmentPackage(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 serialNum,
                           quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                           quint16 highAddr, quint16 lowAddr, quint8 reserved2, int replyDataLength,
                           const QByteArray &data, int dataLength, int timeOut,
                           BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete);
    static void MakePackage(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 serialNum,
                            quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                            quint16 highAddr, quint16 lowAddr, quint8 reserved2, int replyDataLength,
                            const QByteArray &data, int dataLength, QByteArray *frame, int *frameLength);

    CommPackageBase *UnPackage(const QByteArray &bytes, int start, int length) override;
    bool ReviseOk(const QByteArray &bytes, int start, int length) override;
    void OnBeginRequest(void *sender, CommPackageRequestBase *request) override;
    void OnRecvedReply(void *sender, CommPackageRequestBase *request, CommPackageReplyBase *reply) override;

    int FindPackHead(const QByteArray &bytes, int position, int length) const;
    int GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *hint, int *frameLength) const;
    using CommPackageBase::GetIntactDatagram;

    OpCodeTypes opCode() const { return m_opCode; }
    void setOpCode(OpCodeTypes op) { m_opCode = op; }
    quint8 ackCode() const { return m_ackCode; }
    void setAckCode(quint8 v) { m_ackCode = v; }
    quint8 deviceType() const { return m_deviceType; }
    void setDeviceType(quint8 v) { m_deviceType = v; }
    quint8 serialNum() const { return m_serialNum; }
    void setSerialNum(quint8 v) { m_serialNum = v; }
    quint8 scrAddr() const { return m_scrAddr; }
    void setScrAddr(quint8 v) { m_scrAddr = v; }
    quint8 desAddr() const { return m_desAddr; }
    void setDesAddr(quint8 v) { m_desAddr = v; }
    quint8 portAddr() const { return m_portAddr; }
    void setPortAddr(quint8 v) { m_portAddr = v; }
    quint16 scanBoardAddr() const { return m_scanBoardAddr; }
    void setScanBoardAddr(quint16 v) { m_scanBoardAddr = v; }
    quint16 highAddr() const { return m_highAddr; }
    void setHighAddr(quint16 v) { m_highAddr = v; }
    quint16 lowAddr() const { return m_lowAddr; }
    void setLowAddr(quint16 v) { m_lowAddr = v; }
    quint8 reserved2() const { return m_reserved2; }
    void setReserved2(quint8 v) { m_reserved2 = v; }
    int replyDataLength() const { return m_replyDataLength; }
    void setReplyDataLength(int v) { m_replyDataLength = v; }
    qint64 createdAt() const { return m_createdAt; }
    BeginRequestEventHandler *beginRequestEvent() const { return m_beginRequestEvent; }
    RecvedReplyEventHandler *completeRequestEvent() const { return m_completeRequestEvent; }

    // The completion record made by OnRecvedReply, with the reply it holds
    // (both owned by the request), and the begin record.
    RecvedReplyEventArgs *reply() const { return m_reply; }
    BeginRequestEventArgs *begin() const { return m_begin; }
    // Hands the reply over to the caller: the request no longer releases it.
    CommPackageReplyBase *takeReply();
    // Makes this write request the write of other bytes at another address,
    // in the frame buffer it has (no allocation when nothing else holds
    // it): `length` bytes, of which the first `available` come from `data`,
    // the rest 0. Only while the request is queued nowhere.
    void rewriteWrite(quint8 serialNum, quint16 highAddr, quint16 lowAddr, const char *data, int available,
                      int length);
    // Makes a finished frame ready for AssignmentPackage, as a new one: its
    // reply and handlers go, its completion record and frame buffer stay.
    // Only on its thread, and only when nothing refers to it any more (as
    // for deleteRecordsNow and deletion).
    void recycle();
    // Deletes the reply, the records and the handlers now rather than
    // through the event loop (the destructor's way). Only on their thread,
    // and only when none of them is signalling or has a call still queued.
    void deleteRecordsNow();
    // The reply of this frame's last answer, kept by recycle() to be parsed
    // into again: the caller owns it. Null when there is none.
    CommPackageReplyThirdGeneration *takeSpareReply();
    // Whether the frame of `length` bytes at `start` is a sound answer of
    // this frame carrying `expectedAck`: as a parsed reply would be judged
    // good on every step (its check sum and op code, this frame's serial
    // number, the awaited length, the acknowledgement). Anything else is
    // for the reply's usual way to judge.
    bool isSoundAnswer(const QByteArray &bytes, int start, int length, quint8 expectedAck) const;

private:
    void copyFields(const CommPackageRequestThirdGeneration &other);
    // The begin and completion handlers and their records.
    void dropHandlers();

    OpCodeTypes m_opCode = OpCodeTypes::read;
    quint8 m_ackCode = 0;
    quint8 m_deviceType = 0;
    quint8 m_serialNum = 0;
    quint8 m_scrAddr = 0;
    quint8 m_desAddr = 0;
    quint8 m_portAddr = 0;
    quint16 m_scanBoardAddr = 0;
    quint16 m_highAddr = 0;
    quint16 m_lowAddr = 0;
    quint8 m_reserved2 = 0;
    int m_replyDataLength = 0;
    qint64 m_createdAt = 0;
    BeginRequestEventHandler *m_beginRequestEvent = nullptr;
    RecvedReplyEventHandler *m_completeRequestEvent = nullptr;
    RecvedReplyEventArgs *m_reply = nullptr;
    BeginRequestEventArgs *m_begin = nullptr;
    CommPackageReplyThirdGeneration *m_spareReply = nullptr;
};

class PACKDLL_EXPORT CommPackageReplyThirdGeneration : public CommPackageReplyBase
{
    Q_OBJECT
public:
    CommPackageReplyThirdGeneration();
    CommPackageReplyThirdGeneration(const QByteArray &bytes, int start, int length);
    CommPackageReplyThirdGeneration(quint8 serialNum, OpCodeTypes code, quint8 ackCode, quint8 deviceType,
                                    quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                                    quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                                    const QByteArray &data, int dataLength);
    CommPackageReplyThirdGeneration(const CommPackageReplyThirdGeneration &other);
    ~CommPackageReplyThirdGeneration() override;
    // Becomes what the parsing constructor makes of these bytes, in the
    // buffers it has (no allocation when nothing else holds them).
    void parseAgain(const QByteArray &bytes, int start, int length);

    static void MakePackage(quint8 serialNum, OpCodeTypes code, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                            quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr,
                            quint16 lowAddr, quint8 reserved2, const QByteArray &data, int dataLength,
                            QByteArray *frame, int *frameLength);

    CommPackageBase *UnPackage(const QByteArray &bytes, int start, int length) override;
    bool ReviseOk(const QByteArray &bytes, int start, int length) override;

    int FindPackHead(const QByteArray &bytes, int position, int length) const;
    int GetIntactDatagram(const QByteArray &bytes, int *position, int length, void *hint, int *frameLength) const;
    using CommPackageBase::GetIntactDatagram;

    OpCodeTypes code() const { return m_code; }
    void setCode(OpCodeTypes v) { m_code = v; }
    quint8 ackCode() const { return m_ackCode; }
    void setAckCode(quint8 v) { m_ackCode = v; }
    quint8 deviceType() const { return m_deviceType; }
    void setDeviceType(quint8 v) { m_deviceType = v; }
    quint8 serialNum() const { return m_serialNum; }
    void setSerialNum(quint8 v) { m_serialNum = v; }
    quint8 scrAddr() const { return m_scrAddr; }
    void setScrAddr(quint8 v) { m_scrAddr = v; }
    quint8 desAddr() const { return m_desAddr; }
    void setDesAddr(quint8 v) { m_desAddr = v; }
    quint8 portAddr() const { return m_portAddr; }
    void setPortAddr(quint8 v) { m_portAddr = v; }
    quint16 scanBoardAddr() const { return m_scanBoardAddr; }
    void setScanBoardAddr(quint16 v) { m_scanBoardAddr = v; }
    quint16 highAddr() const { return m_highAddr; }
    void setHighAddr(quint16 v) { m_highAddr = v; }
    quint16 lowAddr() const { return m_lowAddr; }
    void setLowAddr(quint16 v) { m_lowAddr = v; }
    quint8 reserved2() const { return m_reserved2; }
    void setReserved2(quint8 v) { m_reserved2 = v; }

private:
    void copyFields(const CommPackageReplyThirdGeneration &other);
    void parseFields(const QByteArray &bytes, int start);

    OpCodeTypes m_code = OpCodeTypes::read;
    quint8 m_ackCode = 0;
    quint8 m_deviceType = 0;
    quint8 m_serialNum = 0;
    quint8 m_scrAddr = 0;
    quint8 m_desAddr = 0;
    quint8 m_portAddr = 0;
    quint16 m_scanBoardAddr = 0;
    quint16 m_highAddr = 0;
    quint16 m_lowAddr = 0;
    quint8 m_reserved2 = 0;
};

Q_DECLARE_METATYPE(OpCodeTypes)
Q_DECLARE_METATYPE(RecvedRequestEventArgs)
Q_DECLARE_METATYPE(RecvedReplyEventArgs)
Q_DECLARE_METATYPE(BeginRequestEventArgs)
Q_DECLARE_METATYPE(CommPackageRequestBase)
Q_DECLARE_METATYPE(CommPackageReplyBase)
