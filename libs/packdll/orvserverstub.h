#pragma once

#include "commpackage.h"
#include "linkcodec.h"
#include "linkrecords.h"
#include "packdll_export.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>

class ControllerProcessor;
class MsgThread;
class PackageRequestReadData;
class PartWriteFrame;
class QTimer;
class SeverBase;
class ThirdGenerationProcessor;

// One registered client: its connection handle on the local server.
class PACKDLL_EXPORT WndSession : public QObject
{
    Q_OBJECT
public:
    WndSession() = default;
    WndSession(qintptr handle, const QString &name) : m_handle(handle), m_name(name) {}
    WndSession(const WndSession &other) : QObject(), m_handle(other.m_handle), m_name(other.m_name), m_errCounter(other.m_errCounter) {}

    qintptr wndHandle() const { return m_handle; }
    QString wndName() const { return m_name; }
    int errCounter() const { return m_errCounter; }
    void setErrCounter(int count) { m_errCounter = count; }

private:
    qintptr m_handle = 0;
    QString m_name;
    int m_errCounter = 0;
};

// Sender and text of one client message.
struct DATASTRUCT
{
    qintptr handle = 0;
    QString text;
};

// The device server's end of the device link: client sessions, one request
// queue for every client and controller (one request and one part in flight
// in the whole server), the parts sent through the controllers' frame
// processors, and the notices back to the clients.
// Everything runs on the thread that owns the stub; the tickers only wake it.
class PACKDLL_EXPORT OrvServerStub : public QObject, private AnswerTaker
{
    Q_OBJECT
public:
    static constexpr int MaxSendFailures = 5;
    static constexpr int NotifyTickMicroseconds = 10000;
    static constexpr int ExclusiveTickMs = 500;

    explicit OrvServerStub(ControllerProcessor *processor, QObject *parent = nullptr);
    OrvServerStub();
    ~OrvServerStub() override;

    void Initalize();
    void runThread();
    void Terminate();
    void CloseThread();
    void CloseSever();

    // Connect reports; the handle argument is not used.
    void SendBeginConnectEquipment(const QString &port, qint64 handle);
    void SendCompleteConnectEquipment(const QString &port, qint64 handle);
    void SendBeginConnectAllEquipment(qint64 handle);
    void SendCompleteConnectAllEquipment(qint64 handle);
    void SendEquipmentChange(qint64 handle);
    void SendConnetctEquip(int type, const QString &text, qint64 handle);
    void SendInfo(int type, const QString &text, qint64 handle, const QByteArray &payload = QByteArray());
    bool SendCommand(qint64 handle, const QString &name, int type, const QString &text);
    QString SerializationEquipmentTable() const;
    static QString GetNotifyTypes(int type) { return LinkCodec::GetNotifyTypes(type); }

    bool CheckIsRegisted(const DATASTRUCT &message) const;
    void CheckRegisted(const DATASTRUCT &message);
    void setAllowAutoConnect(bool allow);
    bool AllowAutoConnect() const { return m_allowAutoConnect; }

    void CancelServerAllPackageSend();
    void CancelServerPackageSendOfPort(const QString &port);
    int EndsWithID() const;

    SeverBase *server() const { return m_server; }
    int sessionCount() const { return m_sessions.size(); }
    int queuedCount() const { return m_pendingPackages.size(); }
    bool isSending() const { return m_sending; }
    bool isExclusive() const { return m_exclusive; }
    quint32 partCounter() const { return m_partSerial; }
    // A single-part data read alone in the queue has its card's sound answer
    // taken where the port reads it (the default); off, every answer goes
    // through a reply record and the completion handler. Both end in the
    // same judge and completion writer.
    void setAnswersTakenInPlace(bool taken) { m_answersInPlace = taken; }
    quint64 answersTakenInPlace() const { return m_answersTaken; }
    // Notify ticks raised so far; they come only when there is work.
    quint64 notifyTickCount() const;

signals:
    // The local socket could not be opened; the server cannot serve.
    void listenFailed(const QString &error);

public slots:
    void ReceivedClientData(qintptr ID, int msgPara, const QByteArray &data, int lParam);
    void HasConnectClientNumber(qintptr connectIndex);
    void DisconnectClientSocket(qintptr connectIndex);
    void NotifyThreadFun(bool isStopThread);

private slots:
    void BeginRequestCallback(void *sender, BeginRequestEventArgs *args);
    void CompleteRequestReadCallback(void *sender, RecvedReplyEventArgs *args);
    void CompleteRequestWriteCallback(void *sender, RecvedReplyEventArgs *args);
    void TimerTick();

private:
    // One queued request and the client that sent it.
    struct QueuedRequest
    {
        qint64 handle = 0;
        PackageBase *request = nullptr;
        // Its completion's kind (ParsePackageInfo), found when it was queued.
        int notifyType = 0;
        qint64 wndHandle() const { return handle; }
        PackageBase *package() const { return request; }
    };
    // A notice on its way to one client: its text, or the link bytes made
    // ahead (which then travel as they are).
    struct Notice
    {
        int type = 0;
        QString text;
        QByteArray payload;
        qint64 handle = 0;
    };

    // A data write comes as its Latin-1 bytes (`text` is then not used).
    void acceptRequest(int id, const QString &text, const QByteArray &bytes, qintptr sender);
    void SendNextPacke();
    PackageResults ReadPart(int partIndex, QueuedRequest *entry);
    PackageResults WritePart(int partIndex, QueuedRequest *entry);
    PackageResults WriteParts(int partIndex, QueuedRequest *entry, ThirdGenerationProcessor *processor);
    // No part of the entry's write goes out after the one in flight.
    void stopPartWrite(QueuedRequest *entry);
    using ReplySlot = void (OrvServerStub::*)(void *, RecvedReplyEventArgs *);
    // The completion handler of the slot's kind, made once and given to
    // every frame of that kind.
    RecvedReplyEventHandler *completionFor(ReplySlot slot);
    bool preparePart(int partIndex, PackageBase *request, QPartInfo *part, ThirdGenerationProcessor **processor);
    void completeEntry(QueuedRequest *entry);
    void finishReply(CommPackageRequestBase *frame, QueuedRequest *entry, bool nextStarted);
    // The end of a read's part, either way its answer came: `data` holds the
    // answer's `count` bytes when `result` is ok.
    void finishReadPart(CommPackageRequestBase *frame, CommResults result, quint8 ack, const QByteArray &data,
                        int count);
    QThread *answerThread() const override;
    bool takeAnswer(CommPackageRequestBase *frame, const QByteArray &bytes, int start, int length) override;
    void deliverTakenAnswer(CommPackageRequestBase *frame) override;
    void retireFrame(CommPackageRequestBase *frame);
    CommPackageRequestThirdGeneration *takeSpareFrame();
    // `now`: nothing may reach a card before this completion's turn would
    // come, so that with no notice waiting it is sent at once.
    void SendCompleteRequest(PackageBase *request, int notifyType, qint64 handle, bool now = false);
    // Sends a completion's link bytes to its client's session now, when no
    // notice waits before it; false when it is left to the notices' way.
    bool sendCompletionNow(const QByteArray &payload, qint64 handle);
    // A send to session `index` went out or failed; enough failures in a
    // row end the session.
    void countSent(int index, bool sent);
    void SendBeginRequest(CommPackageRequestBase *frame);
    static void ParsePackageInfo(PackageBase *request, int *notifyType);
    void RemoveCurrentPack(QueuedRequest *entry);
    bool CheckPackageRemoved(QueuedRequest *entry) const;
    void releaseEntry(QueuedRequest *entry);
    void enterExclusive(const QString &text);
    void leaveExclusive(const QString &text);
    static void exclusiveParameters(const QString &text, int *kind, quint16 *timeout);
    void createServer();
    void deliverNotices();
    void wakeNotifier();

    ControllerProcessor *m_processor = nullptr;
    QString m_version = QStringLiteral("1.0");
    SeverBase *m_server = nullptr;
    MsgThread *m_notifyTicker = nullptr;
    std::deque<Notice> m_notices;
    bool m_noticePending = false;
    QList<WndSession *> m_sessions;
    QList<qint64> m_connectedClients;
    bool m_allowAutoConnect = true;
    bool m_closing = false;
    bool m_deliveryRunning = false;
    // A port's reply is being handled: notices raised meanwhile go out at
    // its end (finishReply), so they need no notice tick.
    bool m_inReplyTurn = false;

    QList<QueuedRequest *> m_pendingPackages;
    bool m_sending = false;
    QueuedRequest *m_inFlight = nullptr;
    // The last finished frame, deleted when the next one finishes.
    CommPackageRequestBase *m_retiredFrame = nullptr;
    // A finished frame made ready to carry the next request (recycle).
    CommPackageRequestThirdGeneration *m_spareFrame = nullptr;
    RecvedReplyEventHandler *m_readCompletion = nullptr;
    bool m_answersInPlace = true;
    // The frame whose answer was taken in place and is still to be handed on,
    // with that answer's data and acknowledgement.
    CommPackageRequestBase *m_takenFrame = nullptr;
    QByteArray m_takenData;
    quint8 m_takenAck = 0;
    quint64 m_answersTaken = 0;
    RecvedReplyEventHandler *m_writeCompletion = nullptr;
    quint32 m_partSerial = 0;
    QPartInfo m_partInfo;
    // A finished data read's record, to be filled by the next one's text.
    PackageRequestReadData *m_spareRead = nullptr;
    // A released queue entry, to carry the next request.
    QueuedRequest *m_spareEntry = nullptr;
    // The last completion's link bytes: their room serves the next one once
    // its notice has gone out (a notice still waiting keeps its own copy).
    QByteArray m_completionBytes;
    // The frame of the data write whose parts the port's worker is sending.
    PartWriteFrame *m_partWrite = nullptr;
    quint8 m_expectedAck = 0;
    bool m_exclusive = false;
    int m_exclusiveKind = 0;
    quint16 m_exclusiveTimeout = 1000;
    QElapsedTimer m_exclusiveClock;
    qint64 m_exclusiveStart = 0;
    QTimer *m_exclusiveTimer = nullptr;
};
