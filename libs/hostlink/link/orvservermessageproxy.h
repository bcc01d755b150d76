#pragma once

#include "hostlink_export.h"
#include "iorvserverbaseproxy.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>

class MsgSocketClient;
class MsgThread;
class PendingRequestList;

// Serialisation of requests on the link: text (the only one built) or bytes.
enum PackageType : int { TextPackageType = 0, BinaryPackageType = 1 };

// Baud rates a client could ask the device server for; no request carries it.
enum class ServerComBaudRateType : int { baud115200 = 0, baud1048576 = 1 };

// The client end of the device link: queues client messages and writes one
// per send tick, keeps every submitted request pending until its completion
// arrives, works off the server's request notices on the notify tick and
// keeps the controller table the server reports.
//
// Locks: send queue, notify queue, pending list, controller table (and two
// small ones for the tickers and the version text); no code holds two, and
// no signal is raised with one held, so a completion handler may submit the
// next request.
class HOSTLINK_EXPORT OrvServerMessageProxy : public IOrvServerBaseProxy
{
    Q_OBJECT
public:
    OrvServerMessageProxy();
    OrvServerMessageProxy(PackageType type, bool flag);
    ~OrvServerMessageProxy() override;

    void Initalize() override;
    void Terminate() override;
    bool ConnectController() override;
    bool ConnectController(const QString &portName) override;
    bool SendRequestReadData(PackageRequestReadData *request) override;
    bool SendRequestReadFile(PackageRequestReadFile *request) override;
    bool SendRequestReadMemData(PackageRequestReadMemData *request) override;
    bool SendRequestWriteData(PackageRequestWriteData *request) override;
    bool SendRequestWriteFile(PackageRequestWriteFile *request) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData *request) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(const QString &portName) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *request, int *result) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *request, int *result) override;
    bool SendRequestOrder(SpecialPackageRequest *request) override;

    // Waits up to about 5 s; runs the calling thread's events meanwhile.
    bool Register(const QString &name, QString *serverVersion);
    bool UnRegister();
    bool isRegisted() const { return m_registered.load(); }
    void setBRegisted(bool registered);
    QString ServerVer() const;

    EquipmentMap equipmentTable() const { return EquipmentTable(); }
    PackageType packageType() const { return m_packageType; }
    void setPackageType(PackageType type) { m_packageType = type; }
    void IsHighSpeed(bool highSpeed);
    void ReConnectServer();

    bool MatchRequest(unsigned serial, WndPackageBase *record);
    // Completion notice type and reply text of a request of the six kinds.
    static void ParsePackageInfo(PackageBase *package, NotifyTypes *type, QString *text);
    // Message id and request text that carry a package to the server.
    // A data write's text only when `dataWriteText` (its sender writes the bytes itself).
    static void ParseSendPackageInfo(PackageBase *package, MessageIDs *id, QString *text, bool dataWriteText = true);
    static bool GetInfo(const QString &text, QString *value);
    static bool DeletcPackage(PackageBase *package);
    bool SendChangebaudRate(const QString &port, ServerComBaudRateType rate);
    void CheckServerRestart() {}
    void OnBroadcastRecvedReply(void *, CompletePackageRequestEventArgs *) {}
    void TimeOut(bool) {}

    // Number of submitted requests still waiting for their completion.
    int pendingCount() const;

public slots:
    void OnReceiveMessage(const QByteArray &payload);
    void SendThreadFun(bool isLast);
    void NotifyThreadFun(bool isLast);
    void on_beginSendThreadRun();
    void OnCompleteConnectEquipment(void *sender, const QString &port);
    void OnNotifyRegisterErr(void *sender, const QString &info);
    void OnBeginConnectAllController(void *sender);
    void OnCompleteConnectAllControllerr(void *sender);
    void OnBeginConnectEquipment(void *sender, const QString &port);
    void OnEquipmentChangeEvent(void *sender);

signals:
    // Raised whenever the registered flag changes (for Register's wait).
    void registeredChanged(bool registered);

protected:
    bool event(QEvent *e) override;

private:
    bool SendPackageMessage(PackageBase *package);
    bool queueCommand(MessageIDs id, const QString &text);
    bool ParseEquipmentTable(const QString &text);
    void handleNotice(NotifyStruct *notice);
    // `text`: a completion's bytes behind its type byte, for the kinds read
    // from the bytes (null for the others).
    void handleNotice(int type, const QString &info, const char *text, int size);
    // A frame's payload from the socket client; `whole` holds it when not null.
    void receive(const char *payload, int size, const QByteArray *whole);
    static void receiveFrame(void *proxy, const char *payload, int size, const QByteArray *whole);
    void handleCompletion(int type, const QString &text);
    void completeReply(PackageBase *reply);
    void handleBroadcast(const QString &text);
    void drainNotifyQueue();
    void completeRequest(PackageBase *package, PackageBase *reply);
    // Raises the completion and deletes the package, unless a receiver did.
    static void deliverCompletion(void *sender, PackageBase *package, PackageBase *reply);
    void failRequest(PackageBase *package, PackageResults result);
    void failRequests(const QList<PackageBase *> &packages, PackageResults result);
    // Empties the three queues; the dropped requests complete with `result`.
    void dropQueuedWork(PackageResults result);
    void onServerLost();
    void setRegistered(bool registered);
    void setServerVersion(const QString &version);
    void sendQueued();
    // The socket client when a message may be written at once, else null.
    MsgSocketClient *directSendClient() const;
    // A message submitted on another thread, written at once from there
    // when nothing is queued before it; false when it must be queued.
    bool writeFromCaller(const char *payload, int size);
    void wakeSendTicker();
    void wakeNotifyTicker();
    void postSignal(int type, void *argument);
    // A written request waits for its answer, and nothing else is queued.
    bool answerAwaited() const;

    std::atomic<bool> m_socketOpen{false};
    // An open of the socket was asked for (start of the send ticker or
    // Register) and has not run yet. Both ask through queued events, and the
    // ticker's may arrive late: only one of them opens, and none after a loss.
    std::atomic<bool> m_openWanted{false};
    std::atomic<bool> m_terminated{false};
    std::atomic<bool> m_sendStopped{false};
    std::atomic<bool> m_keepConnection{false};
    std::atomic<bool> m_registered{false};
    std::atomic<bool> m_inRegister{false};
    // A message is being written by sendQueued (this object's thread only).
    bool m_inDirectSend = false;
    std::atomic<MsgSocketClient *> m_socketClient{nullptr};
    // Held by writeFromCaller, by the send tick's write and wherever the
    // socket client is let go: a write from another thread never meets a
    // client being deleted, nor overtakes a message the tick took first.
    QMutex m_wireLock;
    PackageType m_packageType = TextPackageType;

    mutable QMutex m_tickerLock;
    MsgThread *m_notifyTicker = nullptr;
    MsgThread *m_sendTicker = nullptr;

    mutable QMutex m_sendLock;
    QList<NotifyStruct *> m_sendQueue;
    mutable QMutex m_notifyLock;
    QList<NotifyStruct *> m_notifyQueue;
    // The two queues' sizes, set under their locks and read without them
    // where a look is enough (is anything queued before this?).
    std::atomic<int> m_sendQueued{0};
    std::atomic<int> m_notifyQueued{0};
    mutable QMutex m_pendingLock;
    std::unique_ptr<PendingRequestList> m_pending;
    mutable QMutex m_versionLock;
    QString m_serverVersion;
};
