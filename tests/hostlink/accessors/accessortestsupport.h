#pragma once

#include "fakelinkproxy.h"
#include "hardwareinteractbase.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Takes the result records a spy on OnNotifyCompletedEvent caught; the test owns them.
inline QList<QSharedPointer<ResultDataOfDevice>> takeResults(QSignalSpy &spy)
{
    QList<QSharedPointer<ResultDataOfDevice>> out;
    for (const QList<QVariant> &args : qAsConst(spy)) {
        auto *base = args.at(0).value<ResultDataBase *>();
        auto *device = qobject_cast<ResultDataOfDevice *>(base);
        if (!device)
            delete base;
        else
            out << QSharedPointer<ResultDataOfDevice>(device);
    }
    spy.clear();
    return out;
}

inline QList<FakeRequest> requestsTagged(const FakeLinkProxy &proxy, const QString &tag)
{
    QList<FakeRequest> out;
    const QList<FakeRequest> all = proxy.requests();
    for (const FakeRequest &r : all) {
        if (r.tag == tag)
            out << r;
    }
    return out;
}

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Ends the test program when the guarded step never returns: a dead lock
// must fail the run, not stall it.
class HangWatchdog
{
public:
    HangWatchdog(int ms, const char *what)
        : m_thread([this, ms, what] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; }))
                qFatal("%s did not return within %d ms", what, ms);
        })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

// A fake link that answers inside the send call itself, on the caller's
// thread (it must not be started).
class AnswerAtOnceProxy : public FakeLinkProxy
{
public:
    bool SendRequestReadData(PackageRequestReadData *request) override
    {
        return answered(FakeLinkProxy::SendRequestReadData(request));
    }
    bool SendRequestWriteData(PackageRequestWriteData *request) override
    {
        return answered(FakeLinkProxy::SendRequestWriteData(request));
    }

private:
    bool answered(bool accepted)
    {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return accepted;
    }
};
