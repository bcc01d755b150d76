#pragma once

#include "devicerecords.h"
#include "hostlink_export.h"
#include "iorvserverbaseproxy.h"
#include "packagerequest.h"
#include "resultdata.h"

#include <QObject>

#include <functional>
#include <memory>

// Base of every device accessor: holds the process-wide link proxy (not
// owned) and reports finished operations with OnNotifyCompletedEvent.
//
// The helpers below keep every sequence to one report: a request the proxy
// refuses is deleted and reported by the caller at once, blocking waits have
// deadlines and cannot be entered twice, and an operation token carried in
// the request's user token lets a slot ignore completions of older runs.
class HOSTLINK_EXPORT HardwareInteractBase : public QObject
{
    Q_OBJECT
public:
    HardwareInteractBase();
    explicit HardwareInteractBase(IOrvServerBaseProxy *proxy);
    HardwareInteractBase(const HardwareInteractBase &other);
    HardwareInteractBase &operator=(const HardwareInteractBase &other);
    ~HardwareInteractBase() override;

    IOrvServerBaseProxy *serverProxy() const { return m_proxy; }
    void NotifyCompletedEvent(ResultDataBase *resultData);

    // Factor applied to every deadline of the accessors (1.0 in the product;
    // tests make waits short with a small factor instead of sleeping).
    static void setTimeScale(double scale);
    static double timeScale();
    static int scaledMs(int ms);

    // A new result record filled as every accessor reports: type, then the
    // results of the request (when given), the write flag and the operation flag.
    static ResultDataOfDevice *makeResult(EResultType type, const PackageBase *request, bool isWrite,
                                          ResultFlag flag);
    // makeResult, then NotifyCompletedEvent.
    void reportResult(EResultType type, const PackageBase *request, bool isWrite, ResultFlag flag);
    // Reports a request the proxy refused: the type ends as packErr/sendError.
    void reportRefused(bool isWrite, ResultFlag flag);

    // True while a blocking wait of this accessor runs; operations that wait
    // refuse to start then.
    bool isWaiting() const { return m_waiting; }

signals:
    void OnNotifyCompletedEvent(ResultDataBase *resultData);

protected:
    // Hands a request to the proxy with its completion connected to slot and
    // the token in its user token. A refused or null request is deleted and
    // false returned; no completion follows then.
    template<typename Receiver>
    bool submitRead(PackageRequestReadData *request, void (Receiver::*slot)(void *, PackageBase *),
                    Qt::ConnectionType type, quint64 token = 0)
    {
        if (!prepare(request, token))
            return false;
        connectCompletion(request, slot, type);
        return handOver(request, m_proxy && submitting([&] { return m_proxy->SendRequestReadData(request); }));
    }
    template<typename Receiver>
    bool submitWrite(PackageRequestWriteData *request, void (Receiver::*slot)(void *, PackageBase *),
                     Qt::ConnectionType type, quint64 token = 0)
    {
        if (!prepare(request, token))
            return false;
        connectCompletion(request, slot, type);
        return handOver(request, m_proxy && submitting([&] { return m_proxy->SendRequestWriteData(request); }));
    }

    // Processes events until done() holds or the (scaled) deadline passes;
    // true when done. Returns false at once when a wait already runs.
    bool waitUntil(const std::function<bool()> &done, int deadlineMs);

    // A fresh token for a new run of an operation.
    quint64 nextToken() { return ++m_lastToken; }
    static quint64 tokenOf(const PackageBase *request);

    bool m_flag1 = false;
    bool m_flag2 = false;
    bool m_flag3 = false;

private:
    // A blocking hand-over waits for this object's thread to run the slot; a
    // completion emitted on that very thread would wait for itself for ever.
    // So a blocking completion is blocking only from another thread, a direct
    // call on this one, and posted when it comes inside the submit itself
    // (the caller counts its request as handed over only once the submit
    // returns).
    template<typename Receiver>
    void connectCompletion(PackageBase *request, void (Receiver::*slot)(void *, PackageBase *),
                           Qt::ConnectionType type)
    {
        auto *receiver = static_cast<Receiver *>(this);
        if (type != Qt::BlockingQueuedConnection) {
            connect(request, &PackageBase::CompleteRequestEvent, receiver, slot, type);
            return;
        }
        // The completion comes on the link's thread while the receiver may be
        // going on its own, so neither the connection nor the lambda hangs on
        // the receiver: the connection lives with the request (a direct one
        // with the receiver as context races with the receiver's end), and the
        // lambda reaches the receiver only through the shared delivery record,
        // which the receiver clears as it goes. The holder goes with the call,
        // so a call that never runs still frees the reply.
        const std::shared_ptr<Delivery> delivery = m_delivery;
        connect(
            request, &PackageBase::CompleteRequestEvent, request,
            [delivery, receiver, slot](void *sender, CompletedReply reply) {
                deliverCompletion(delivery, [receiver, slot, sender, reply] { (receiver->*slot)(sender, reply); });
            },
            Qt::DirectConnection);
    }
    struct Delivery;
    static void deliverCompletion(const std::shared_ptr<Delivery> &delivery, const std::function<void()> &call);
    bool submitting(const std::function<bool()> &send);

    bool prepare(PackageBase *request, quint64 token);
    static bool handOver(PackageBase *request, bool accepted);

    IOrvServerBaseProxy *m_proxy = nullptr;
    bool m_waiting = false;
    int m_submitting = 0;
    quint64 m_lastToken = 0;
    std::shared_ptr<Delivery> m_delivery;
};
