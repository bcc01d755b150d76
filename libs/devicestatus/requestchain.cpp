#include "requestchain.h"

#include "devicestatuslog.h"
#include "hardwareinteractbase.h"

RequestChain::RequestChain(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &RequestChain::deadlineTimerFired);
}

void RequestChain::deadlineTimerFired()
{
    if (!m_active)
        return;
    if (!m_due.hasExpired()) {
        // Set for an earlier request: the one in flight still has time.
        armFor(m_due);
        return;
    }
    qCWarning(lcDeviceStatus) << "no reply before the deadline; the walk ends";
    end();
    emit deadlinePassed();
}

void RequestChain::armFor(const QDeadlineTimer &due)
{
    m_armedUntil = due;
    m_deadline.start(int(qMax<qint64>(1, due.remainingTime())));
}

void RequestChain::begin()
{
    m_active = true;
    ++m_token;
}

void RequestChain::end()
{
    m_active = false;
    ++m_token;
    m_deadline.stop();
}

bool RequestChain::accept(const PackageBase *reply) const
{
    return m_active && reply && quint64(quintptr(reply->getUserToken())) == m_token;
}

void RequestChain::prepare(PackageBase *request)
{
    ++m_token;
    request->setUserToken(reinterpret_cast<void *>(quintptr(m_token)));
    m_due = QDeadlineTimer(HardwareInteractBase::scaledMs(request->getTimeout() + MarginMs), Qt::PreciseTimer);
    // Set again only when it would fire after this request is due.
    if (!m_deadline.isActive() || m_due.deadlineNSecs() < m_armedUntil.deadlineNSecs())
        armFor(m_due);
}

void RequestChain::markRefused(PackageBase *request)
{
    qCDebug(lcDeviceStatus) << "request refused by the link:" << request->getTag();
    request->setCommResult(CommResults::portErr);
    request->setPackResult(PackageResults::sendError);
}
