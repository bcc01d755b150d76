#pragma once

#include "devicestatus_export.h"
#include "iorvserverbaseproxy.h"
#include "packagerequest.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

// One request in flight at a time for a collector or an accessor walk. A
// request the proxy refuses comes back to the same slot, on the next turn of
// the event loop, as a failed reply of that step; every request has a
// deadline (its own time-out plus a margin) so that a reply that never comes
// ends the walk instead of stalling it. Replies of an older request or of an
// ended walk are recognised by the token carried in the user token.
//
// The timer behind the deadlines is not set again for every request (a walk
// sends thousands, each answered in well under a millisecond): it runs on
// from an earlier request and, when it fires before the current request's
// deadline, is set for what is left of it.
class DEVICESTATUS_EXPORT RequestChain : public QObject
{
    Q_OBJECT
public:
    static constexpr int MarginMs = 2000;

    explicit RequestChain(QObject *parent = nullptr);

    void begin();
    // Stops the deadline; replies still on their way are no longer accepted.
    void end();
    bool isActive() const { return m_active; }

    // The reply answers the request now outstanding in an active walk.
    bool accept(const PackageBase *reply) const;

    template<typename Receiver>
    bool sendRead(IOrvServerBaseProxy *proxy, PackageRequestReadData *request, Receiver *receiver,
                  void (Receiver::*slot)(void *, PackageBase *))
    {
        prepare(request);
        completeNear(request, receiver);
        connect(request, &PackageBase::CompleteRequestEvent, receiver, slot);
        if (proxy && proxy->SendRequestReadData(request))
            return true;
        deliverRefused(request, receiver, slot);
        return false;
    }

    template<typename Receiver>
    bool sendWrite(IOrvServerBaseProxy *proxy, PackageRequestWriteData *request, Receiver *receiver,
                   void (Receiver::*slot)(void *, PackageBase *))
    {
        prepare(request);
        completeNear(request, receiver);
        connect(request, &PackageBase::CompleteRequestEvent, receiver, slot);
        if (proxy && proxy->SendRequestWriteData(request))
            return true;
        deliverRefused(request, receiver, slot);
        return false;
    }

signals:
    void deadlinePassed();

private:
    void prepare(PackageBase *request);
    // The receiver is the completion's only one: where it lives with the
    // request, the completion is raised there and calls it directly.
    static void completeNear(PackageBase *request, const QObject *receiver)
    {
        request->setCompletedInOwnThread(receiver->thread() == request->thread());
    }
    void deadlineTimerFired();
    void armFor(const QDeadlineTimer &due);
    static void markRefused(PackageBase *request);

    template<typename Receiver>
    void deliverRefused(PackageBase *request, Receiver *receiver, void (Receiver::*slot)(void *, PackageBase *))
    {
        disconnect(request, &PackageBase::CompleteRequestEvent, receiver, slot);
        markRefused(request);
        // Queued, so that a walk over many refused requests does not recurse;
        // the queued call owns the request until it runs.
        const CompletedReply reply(request);
        QMetaObject::invokeMethod(
            receiver, [receiver, slot, reply]() { (receiver->*slot)(nullptr, reply); }, Qt::QueuedConnection);
    }

    QTimer m_deadline;
    // When the request in flight is due, and when the timer fires.
    QDeadlineTimer m_due;
    QDeadlineTimer m_armedUntil;
    quint64 m_token = 0;
    bool m_active = false;
};
