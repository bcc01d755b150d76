#pragma once

#include "commpackage.h"
#include "devicebase.h"
#include "kivoenumdefine.h"
#include "packdll_export.h"
#include "unpackager.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>

#include <atomic>
#include <deque>
#include <functional>

class CallerReader;
class QSocketNotifier;
class QThread;
class QTimer;

// The worker of one controller port: queues requests, writes them one at a
// time, reassembles reply frames and completes every request exactly once.
// It lives on its own thread and waits on events only: a queued request, an
// arrival on the transport or the reply time-out. An idle port is written by
// the caller's thread instead, and a network port's answer then read there
// too; the worker takes the port back whenever it has work at it.
class PACKDLL_EXPORT NotExclusiveCommProcessorBase : public QObject
{
    Q_OBJECT
public:
    using CommType = KivoEnumDefine::EquipmentCommunicationType;
    // Makes the transport for a port; tests install one that makes fakes.
    using TransportFactory = std::function<DeviceBase *(CommType type, const QString &name, int port)>;

    explicit NotExclusiveCommProcessorBase(UnPackager *unpacker, QObject *parent = nullptr);
    ~NotExclusiveCommProcessorBase() override;

    virtual bool Initialize(const QString &name, int port);
    virtual bool InitializeUsb(const QString &name);
    virtual bool InitializeCom(const QString &name);
    // Stops the port: every queued request, also the one in flight, is
    // completed with forcedCancel on the worker's thread, then the port closes.
    virtual void Terminate();
    // Any thread. False when the request was completed at once (portErr
    // without a port, forcedCancel while stopping).
    virtual bool SendRequest(CommPackageRequestBase *request);
    // For a caller that blocks until the completion: its thread cannot read
    // the answer meanwhile, so the worker does.
    bool SendBlockingRequest(CommPackageRequestBase *request);
    virtual bool SendReply(const CommPackageReplyBase &reply);
    virtual void DisposeData(const QByteArray &data, int count, QByteArray *partial, int *partialCount);
    virtual bool MatchRequestReply(CommPackageRequestBase *request, CommPackageReplyBase *reply);

    bool OpenComm(DeviceBase *port);
    void CloseComm(DeviceBase *port);
    void ClosePort();
    void CloseThread();

    void setTransportFactory(TransportFactory factory);
    QString portName() const;
    CommType commType() const;
    bool hasPort() const { return m_hasPort; }

signals:
    void OnRecvedRequest(void *sender, const RecvedRequestEventArgs &args);
    // The worker has cancelled what was queued and closed its port.
    void stopped();

public slots:
    void run();
    void ReceivedMessage(const QString &ip, int port);
    // The same for bytes the transport hands over as they lie (its receive
    // buffer holding nothing before them).
    void ReceivedBytes(const char *data, int size);
    // Terminates and reports `stopped`; the facade's way to end the thread.
    void stop();

    DeviceBase *port() const { return m_port; }
    void setPort(DeviceBase *port);
    QByteArray recvBuf() const { return m_recvBuf; }
    void setRecvBuf(const QByteArray &bytes) { m_recvBuf = bytes; }
    QByteArray partialBuf() const { return m_partialBuf; }
    void setPartialBuf(const QByteArray &bytes) { m_partialBuf = bytes; }
    QByteArray disposeBuf() const { return m_disposeBuf; }
    void setDisposeBuf(const QByteArray &bytes) { m_disposeBuf = bytes; }
    bool isReceiving() const { return m_isReceiving; }
    void setIsReceiving(bool receiving) { m_isReceiving = receiving; }

    // True on a caller's thread while it hands on completions of answers it
    // read itself, outside the port's locks: an owner on that thread may take
    // them at once instead of through its event loop.
    static bool deliveringOnCaller();
    // On a caller's thread, once it has handed on what it was given: the
    // answers to requests it wrote at once are waited for here, a moment
    // each and a few in a row, and read as its event loop would read them,
    // instead of in a pass of that loop each. An answer that is late, or a
    // port the worker is at, is left to the event loop.
    static void awaitAnswersOnCaller();

private:
    friend class CallerReader;

    void pump();
    void pumpLoop();
    // ReceivedMessage's work: `data` null, the arrival is read from the
    // port's buffer; else it is those `size` bytes.
    void receiveArrival(const char *data, int size);
    bool queueRequest(CommPackageRequestBase *request, bool callerMayRead);
    // On the caller's thread, when the port is idle and `request` heads the
    // queue: writes it at once instead of waking the worker to do so, and,
    // where the transport allows and `callerMayRead`, reads the answer there.
    bool writeAtOnce(CommPackageRequestBase *request, bool callerMayRead);
    // On the caller's thread, under the pump lock: arrivals of the port's
    // connection are watched and read here until the worker takes them back.
    bool watchOnCaller();
    // The caller's watch saw arrivals (on the caller's thread).
    void onCallerReadable(CallerReader *reader);
    // Waits a moment for the answer to the request this thread wrote at
    // once and reads it; false when none came or this thread may not.
    bool awaitAnswerOnCaller();
    void retireCallerReader();
    void deliverCallerCompletions();
    // On the worker: arrivals are read here again.
    void takeBackReading();
    // On the worker: what the caller's write left over, and the reply timer.
    void finishWriteAtOnce();
    // Any thread: the worker's reply time-out, without waking the worker.
    // False where there is no such clock.
    // `now`: the steady clock in ms when the caller has just read it (the
    // send time's clock is the same), else read here.
    bool armDeadline(int ms, qint64 now = -1);
    void onDeadline();
    // Writes bytes of the request in flight. False when that settled it:
    // answered during the write, or failed (completed with timeout unless
    // the port is stopping).
    bool writeFor(CommPackageRequestBase *request, const QByteArray &bytes, int offset, int count);
    void schedulePump();
    void cancelAll();
    // The transport's connection is gone: what was sent on it ends now with
    // portErr instead of at its time-out.
    void onConnectionLost();
    void onReplyTimer();
    // Test-and-set of the answered mark, then the completion; false when the
    // request had already been completed.
    bool complete(CommPackageRequestBase *request, CommPackageReplyBase *reply);
    // The test-and-set alone: false when the request had already been completed.
    bool markAnswered(CommPackageRequestBase *request);
    void completeWith(CommPackageRequestBase *request, CommResults result);
    void forget(CommPackageRequestBase *request);

    DeviceBase *m_port = nullptr;
    UnPackager *m_unpacker;
    QByteArray m_disposeBuf;
    int m_disposeCount = 0;
    QByteArray m_partialBuf;
    int m_partialCount = 0;
    QByteArray m_recvBuf;
    QByteArray m_arrivalBuf;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_hasPort{false};
    // Initialised, the worker not yet at its port: requests wait for it.
    bool m_portPending = false;
    bool m_isReceiving = false;
    QList<CommPackageRequestBase *> m_sendList;
    QList<CommPackageRequestBase *> m_waitList;
    mutable QMutex m_listLock;
    QMutex m_writeLock;
    std::atomic<bool> m_pumpQueued{false};
    QString m_portName;
    int m_networkPort = 0;
    CommType m_commType = KivoEnumDefine::WanLanNet;
    TransportFactory m_factory;

    // The state of the request in flight and the port belong to the worker;
    // a caller's thread touches them only in writeAtOnce and when it reads an
    // answer, under this lock, which the worker holds in each of its passes
    // (the caller only tries it).
    QRecursiveMutex m_pumpLock;
    // Completions met in a caller's read pass, handed on once it has let go
    // of the lock (the next request may then be written at once again).
    QThread *m_callerPass = nullptr;
    struct CallerCompletion
    {
        CommPackageRequestBase *request;
        CommPackageReplyBase *reply;
        bool takenInPlace; // by the request's answer taker; no reply
    };
    std::deque<CallerCompletion> m_callerCompletions;
    QByteArray m_writeRest; // left over by a write at once, for the worker
    CommPackageRequestBase *m_inFlight = nullptr;
    CommPackageRequestBase *m_writing = nullptr; // being written; may be answered meanwhile
    bool m_writingAnswered = false;
    bool m_pumping = false;
    bool m_pumpWanted = false;
    bool m_awaitingInline = false; // the worker waits for a data write's answer itself
    QElapsedTimer m_sentAt;
    QTimer *m_replyTimer = nullptr;
    int m_deadlineFd = -1;
    // When the armed deadline goes off (steady clock, ms); 0: not armed.
    qint64 m_deadlineDue = 0;
    QSocketNotifier *m_deadlineNotifier = nullptr;
    CallerReader *m_callerReader = nullptr; // lives on the caller's thread
};

class PACKDLL_EXPORT ThirdGenerationCommProcessor : public NotExclusiveCommProcessorBase
{
    Q_OBJECT
public:
    explicit ThirdGenerationCommProcessor(UnPackager *unpacker, QObject *parent = nullptr)
        : NotExclusiveCommProcessorBase(unpacker, parent)
    {
    }
    ~ThirdGenerationCommProcessor() override;

    // Same serial number: a match; a frame of another length is lengthErr.
    bool MatchRequestReply(CommPackageRequestBase *request, CommPackageReplyBase *reply) override;
    void CloseComm();
};

// What a data write of several parts needs to make each of its frames.
struct PartWritePlan
{
    QByteArray data;
    quint32 address = 0; // of part 0
    int partSize = 0;
    int partCount = 0;
    qint64 total = 0; // bytes over all parts; the last part has the rest
    int firstPart = 0;
    quint8 firstSerial = 0; // of firstPart; one more for each part after it
    quint8 expectedAck = 0;
    bool broadcast = false; // no answer awaited: every part goes out
};

// The frame of a data write sent part after part: when part i is answered
// well, part i+1 goes out from the thread that read that answer, in the
// same frame buffer, so that one frame is in flight at the port and nobody
// else is woken between parts. Its owner hears only the end: the last part's
// completion, or that of the first part that failed, or of the part in
// flight when the write was stopped.
class PACKDLL_EXPORT PartWriteFrame : public CommPackageRequestThirdGeneration
{
    Q_OBJECT
public:
    PartWriteFrame(NotExclusiveCommProcessorBase *port, const PartWritePlan &plan, quint8 ackCode,
                   quint8 deviceType, quint8 scrAddr, quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr,
                   quint8 reserved2, int timeOut, BeginRequestEventHandler *begin,
                   RecvedReplyEventHandler *complete);
    ~PartWriteFrame() override;

    // The part this frame carries now (the last one sent).
    int partIndex() const { return m_part; }
    // Any thread: no part after the one in flight goes out.
    void stop() { m_stopped = true; }

    void OnRecvedReply(void *sender, CommPackageRequestBase *request, CommPackageReplyBase *reply) override;

    // On the port, for the frame of `length` bytes at `start`, found where
    // this frame's answer is awaited: when it is a sound answer of the part
    // in flight that lets the write go on (the check sum, the serial number,
    // the length and the acknowledgement as a parsed reply would be judged),
    // lays out the next part and returns true. Anything else is left to the
    // reply's usual way.
    bool takeAnswerInPlace(const QByteArray &bytes, int start, int length);

private:
    void layoutPart();
    bool sendNext(CommPackageReplyBase *reply);

    NotExclusiveCommProcessorBase *m_port;
    PartWritePlan m_plan;
    std::atomic<int> m_part{0};
    std::atomic<bool> m_stopped{false};
};

// What the rest of the device server uses: one port's worker, its unpacker
// and its thread.
class PACKDLL_EXPORT ThirdGenerationProcessor : public QObject
{
    Q_OBJECT
public:
    explicit ThirdGenerationProcessor(QObject *parent = nullptr);
    ~ThirdGenerationProcessor() override;

    bool InitializeWanLanController(const QString &text);
    bool InitializeUSBController(const QString &name);
    bool InitializeCOMController(const QString &name);
    void Terminate();
    bool isInitialized() const { return m_initialized; }

    // Queues a request; its completion comes through `complete` (which, like
    // `begin`, the request then owns). The caller owns the request and
    // releases it after the completion (RecvedReplyEventArgs::Request()).
    // `reuse`, a finished frame of the caller's made ready by recycle(),
    // carries the request instead of a new one.
    bool BeginRequest(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr, quint8 desAddr,
                      quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                      int replyDataLength, const QByteArray &data, int dataLength, int timeOut, void *token,
                      BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete);
    bool BeginRequest(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                      quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                      quint8 reserved2, int replyDataLength, const QByteArray &data, int dataLength, int timeOut,
                      void *token, BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete,
                      CommPackageRequestThirdGeneration *reuse = nullptr, bool answerInPlace = false);
    // Queues the write of parts plan.firstPart .. partCount - 1, part after
    // part (PartWriteFrame); the frame, owned by the caller as with
    // BeginRequest, or null when none could be made.
    PartWriteFrame *BeginPartWrite(const PartWritePlan &plan, quint8 deviceType, quint8 scrAddr, quint8 desAddr,
                                   quint8 portAddr, quint16 scanBoardAddr, quint8 reserved2, int timeOut,
                                   void *token, BeginRequestEventHandler *begin, RecvedReplyEventHandler *complete);
    // Blocking: returns once the request is completed; never on the worker's
    // thread. On true the caller owns `args->getReply()`.
    bool Request(OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr, quint8 desAddr,
                 quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr, quint8 reserved2,
                 int replyDataLength, const QByteArray &data, int dataLength, int timeOut,
                 RecvedReplyEventArgs *args);
    bool Request(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                 quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                 quint8 reserved2, int replyDataLength, const QByteArray &data, int dataLength, int timeOut,
                 RecvedReplyEventArgs *args);
    bool BeginReply(quint8 serialNum, OpCodeTypes opCode, quint8 ackCode, quint8 deviceType, quint8 scrAddr,
                    quint8 desAddr, quint8 portAddr, quint16 scanBoardAddr, quint16 highAddr, quint16 lowAddr,
                    quint8 reserved2, const QByteArray &data, int dataLength);
    void CloseComm();

    // This port's frame serial numbers: 0 .. 254, then 0 again.
    quint8 nextSerialNumber();

    ThirdGenerationCommProcessor *commProcessor() const { return m_processor; }
    QThread *workerThread() const { return m_thread; }
    void setTransportFactory(NotExclusiveCommProcessorBase::TransportFactory factory);

signals:
    void Run();
    void OnRecvedRequest(void *sender, const RecvedRequestEventArgs &args);

public slots:
    void OnRecvedRequests(void *sender, const RecvedRequestEventArgs &args);
    void RecvedReplyCallback() {}
    void OnBeginRequest() {}
    void OnRecvedReply() {}

private:
    bool start(bool initialized);

    ThirdGenerationCommProcessor *m_processor = nullptr;
    bool m_initialized = false;
    UnPackagerThirdGeneration *m_unpacker = nullptr;
    QThread *m_thread = nullptr;
    std::atomic<quint32> m_serial{0};
};
