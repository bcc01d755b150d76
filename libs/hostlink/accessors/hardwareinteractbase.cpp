#include "hardwareinteractbase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {
std::atomic<double> g_timeScale{1.0};
}

HardwareInteractBase::HardwareInteractBase() = default;

HardwareInteractBase::HardwareInteractBase(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
{
}

HardwareInteractBase::HardwareInteractBase(const HardwareInteractBase &other)
    : QObject()
{
    *this = other;
}

HardwareInteractBase &HardwareInteractBase::operator=(const HardwareInteractBase &other)
{
    m_flag1 = other.m_flag1;
    m_flag2 = other.m_flag2;
    m_flag3 = other.m_flag3;
    m_proxy = other.m_proxy;
    return *this;
}

HardwareInteractBase::~HardwareInteractBase() = default;

void HardwareInteractBase::NotifyCompletedEvent(ResultDataBase *resultData)
{
    emit OnNotifyCompletedEvent(resultData);
}

void HardwareInteractBase::setTimeScale(double scale)
{
    g_timeScale.store(scale > 0 ? scale : 1.0);
}

double HardwareInteractBase::timeScale()
{
    return g_timeScale.load();
}

int HardwareInteractBase::scaledMs(int ms)
{
    if (ms <= 0)
        return 0;
    const double scaled = ms * g_timeScale.load();
    return scaled < 1.0 ? 1 : int(scaled);
}

ResultDataOfDevice *HardwareInteractBase::makeResult(EResultType type, const PackageBase *request,
                                                     bool isWrite, ResultFlag flag)
{
    auto *result = new ResultDataOfDevice;
    result->setResultType(type);
    result->setResultsOf(request);
    result->setIsWrite(isWrite);
    if (flag)
        result->*flag = true;
    return result;
}

void HardwareInteractBase::reportResult(EResultType type, const PackageBase *request, bool isWrite,
                                        ResultFlag flag)
{
    NotifyCompletedEvent(makeResult(type, request, isWrite, flag));
}

void HardwareInteractBase::reportRefused(bool isWrite, ResultFlag flag)
{
    ResultDataOfDevice *result = makeResult(EResultType::failed, nullptr, isWrite, flag);
    result->setPackageResult(PackageResults::sendError);
    NotifyCompletedEvent(result);
}

bool HardwareInteractBase::waitUntil(const std::function<bool()> &done, int deadlineMs)
{
    if (m_waiting)
        return false;
    m_waiting = true;
    QDeadlineTimer deadline(scaledMs(deadlineMs));
    // The timer only wakes the wait at the deadline; completions wake it too.
    QTimer wake;
    wake.setSingleShot(true);
    while (!done() && !deadline.hasExpired()) {
        wake.start(int(qMax<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    m_waiting = false;
    return done();
}

quint64 HardwareInteractBase::tokenOf(const PackageBase *request)
{
    return request ? quint64(quintptr(request->getUserToken())) : 0;
}

void HardwareInteractBase::deliverCompletion(const std::function<void()> &call)
{
    if (QThread::currentThread() != thread())
        QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
    else if (m_submitting > 0)
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    else
        call();
}

bool HardwareInteractBase::submitting(const std::function<bool()> &send)
{
    ++m_submitting;
    const bool accepted = send();
    --m_submitting;
    return accepted;
}

bool HardwareInteractBase::prepare(PackageBase *request, quint64 token)
{
    if (!request)
        return false;
    if (token)
        request->setUserToken(reinterpret_cast<void *>(quintptr(token)));
    return true;
}

bool HardwareInteractBase::handOver(PackageBase *request, bool accepted)
{
    if (!accepted)
        PackageBase::clear(request);
    return accepted;
}
