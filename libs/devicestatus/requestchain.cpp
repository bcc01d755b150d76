#include "requestchain.h"

#include "devicestatuslog.h"
#include "hardwareinteractbase.h"

RequestChain::RequestChain(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this]() {
        if (!m_active)
            return;
        qCWarning(lcDeviceStatus) << "no reply before the deadline; the walk ends";
        end();
        emit deadlinePassed();
    });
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
    m_deadline.start(HardwareInteractBase::scaledMs(request->getTimeout() + MarginMs));
}

void RequestChain::markRefused(PackageBase *request)
{
    qCDebug(lcDeviceStatus) << "request refused by the link:" << request->getTag();
    request->setCommResult(CommResults::portErr);
    request->setPackResult(PackageResults::sendError);
}
