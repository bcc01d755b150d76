#include "hardwareinteractbase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {
std::atomic<double> g_timeScale{1.0};
}

// What the completions in flight know of their receiver: cleared under the
// lock as the receiver goes, so another thread never posts to a freed object.
struct HardwareInteractBase::Delivery
{
    QMutex mutex;
    HardwareInteractBase *receiver = nullptr;
};

HardwareInteractBase::HardwareInteractBase()
    : m_delivery(std::make_shared<Delivery>())
{
    m_delivery->receiver = this;
}

HardwareInteractBase::HardwareInteractBase(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase()
{
    m_proxy = proxy;
}

HardwareInteractBase::HardwareInteractBase(const HardwareInteractBase &other)
    : HardwareInteractBase()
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

HardwareInteractBase::~HardwareInteractBase()
{
    QMutexLocker lock(&m_delivery->mutex);
    m_delivery->receiver = nullptr;
}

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

void HardwareInteractBase::deliverCompletion(const std::shared_ptr<Delivery> &delivery,
                                             const std::function<void()> &call)
{
    QMutexLocker lock(&delivery->mutex);
    HardwareInteractBase *receiver = delivery->receiver;
    if (!receiver)
        return;
    if (QThread::currentThread() == receiver->thread()) {
        lock.unlock();
        if (receiver->m_submitting > 0)
            QMetaObject::invokeMethod(receiver, call, Qt::QueuedConnection);
        else
            call();
        return;
    }
    // Posted while the lock keeps the receiver, waited for outside it: the
    // receiver's thread may be freeing it and must not wait for us. The wait
    // ends when the posted call is gone, run or dropped with its receiver.
    struct Release
    {
        explicit Release(QSemaphore *semaphore) : done(semaphore) {}
        Release(const Release &) = delete;
        Release &operator=(const Release &) = delete;
        ~Release() { done->release(); }
        QSemaphore *done;
    };
    QSemaphore done;
    auto release = std::make_shared<Release>(&done);
    QMetaObject::invokeMethod(
        receiver, [call, release] { call(); }, Qt::QueuedConnection);
    release.reset();
    lock.unlock();
    done.acquire();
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
