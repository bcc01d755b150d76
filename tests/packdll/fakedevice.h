#pragma once

#include "commprocessor.h"
#include "devicebase.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <functional>
#include <memory>

// A scripted transport for the comm processor: records what was written and
// delivers scripted arrivals, one arrival per processor read.
class FakeDevice : public DeviceBase
{
    Q_OBJECT
public:
    struct Script
    {
        QMutex lock;
        QList<QByteArray> written;
        QList<QThread *> writers; // the thread of each entry of `written`
        // Writes from other threads: refused when negative (like a transport
        // without that way in), else the most bytes taken at once (0: all).
        int directLimit = -1;
        bool openResult = true;
        bool writeResult = true;
        int opens = 0;
        int closes = 0;
        // Called on the worker thread with each written frame; returns the
        // arrivals to deliver, in order.
        std::function<QList<QByteArray>(const QByteArray &frame)> responder;
        FakeDevice *device = nullptr;

        QList<QByteArray> writtenFrames()
        {
            QMutexLocker locker(&lock);
            return written;
        }
    };

    explicit FakeDevice(std::shared_ptr<Script> script) : m_script(std::move(script))
    {
        QMutexLocker locker(&m_script->lock);
        m_script->device = this;
    }
    ~FakeDevice() override
    {
        QMutexLocker locker(&m_script->lock);
        if (m_script->device == this)
            m_script->device = nullptr;
    }

    void Open() override
    {
        QMutexLocker locker(&m_script->lock);
        ++m_script->opens;
        setOpenState(m_script->openResult);
    }
    void Close() override
    {
        QMutexLocker locker(&m_script->lock);
        ++m_script->closes;
        setOpenState(false);
    }
    bool Write(const QByteArray &frame, int offset, int count, int) override
    {
        std::function<QList<QByteArray>(const QByteArray &)> responder;
        const QByteArray bytes = frame.mid(offset, count);
        QByteArray whole;
        {
            QMutexLocker locker(&m_script->lock);
            if (!IsOpen() || !m_script->writeResult)
                return false;
            m_script->written.append(bytes);
            m_script->writers.append(QThread::currentThread());
            responder = m_script->responder;
            // The rest of a frame that another thread began.
            whole = m_begun + bytes;
            m_begun.clear();
        }
        if (responder)
            deliver(responder(whole));
        return true;
    }
    qint64 writeFromAnyThread(const QByteArray &bytes) override
    {
        std::function<QList<QByteArray>(const QByteArray &)> responder;
        QByteArray taken;
        {
            QMutexLocker locker(&m_script->lock);
            if (m_script->directLimit < 0 || !IsOpen() || !m_script->writeResult)
                return -1;
            taken = m_script->directLimit == 0 ? bytes : bytes.left(m_script->directLimit);
            m_script->written.append(taken);
            m_script->writers.append(QThread::currentThread());
            if (taken.size() < bytes.size()) {
                m_begun = taken;
                return taken.size();
            }
            responder = m_script->responder;
        }
        if (responder) {
            // Arrivals come on the transport's own thread, as from a socket.
            const QList<QByteArray> arrivals = responder(taken);
            QMetaObject::invokeMethod(this, [this, arrivals] { deliver(arrivals); }, Qt::QueuedConnection);
        }
        return taken.size();
    }
    int Read(QByteArray &out, int offset, int count) override
    {
        int n;
        {
            QMutexLocker locker(&m_bufferLock);
            n = takeFromBuffer(&m_buffer, out, offset, count);
        }
        if (!m_pending.isEmpty()) {
            // The next piece comes only after this one was handled.
            QMetaObject::invokeMethod(
                this, [this] { if (!m_pending.isEmpty()) arrive(m_pending.takeFirst()); }, Qt::QueuedConnection);
        }
        return n;
    }

    void deliver(const QList<QByteArray> &arrivals)
    {
        if (arrivals.isEmpty())
            return;
        m_pending += arrivals.mid(1);
        arrive(arrivals.first());
    }
    void arrive(const QByteArray &bytes)
    {
        {
            QMutexLocker locker(&m_bufferLock);
            m_buffer.append(bytes);
            setReadBufferSize(m_buffer.size());
        }
        emit ReceiveDataEvent(QString(), 0);
        if (bytes.isEmpty() && !m_pending.isEmpty()) {
            // Nothing to read: the processor will not ask, so go on by itself.
            QMetaObject::invokeMethod(
                this, [this] { if (!m_pending.isEmpty()) arrive(m_pending.takeFirst()); }, Qt::QueuedConnection);
        }
    }

private:
    std::shared_ptr<Script> m_script;
    QByteArray m_begun; // under the script's lock
    QMutex m_bufferLock;
    QByteArray m_buffer;
    QList<QByteArray> m_pending;
};

// Records every completion delivered through the handlers it makes.
class Completions : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        int serial = -1;
        CommResults result = CommResults::pending;
        QByteArray data;
        int ack = -1;
        void *token = nullptr;
        QThread *thread = nullptr; // where the completion was made
    };

    ~Completions() override { qDeleteAll(m_requests); }

    RecvedReplyEventHandler *handler()
    {
        auto *h = new RecvedReplyEventHandler;
        connect(
            h, &RecvedReplyEventHandler::CallBackRecvedReplyEventHandler, h,
            [this](void *, RecvedReplyEventArgs *args) { record(args); }, Qt::DirectConnection);
        return h;
    }

    void record(RecvedReplyEventArgs *args)
    {
        Entry e;
        e.thread = QThread::currentThread();
        auto *request = qobject_cast<CommPackageRequestThirdGeneration *>(args->Request());
        if (request) {
            e.serial = request->serialNum();
            e.token = request->Object();
        }
        if (CommPackageReplyBase *reply = args->getReply()) {
            e.result = reply->Resultm();
            e.data = reply->Data();
            if (auto *tg = qobject_cast<CommPackageReplyThirdGeneration *>(reply))
                e.ack = tg->ackCode();
        }
        QMutexLocker locker(&m_lock);
        m_entries.append(e);
        m_order.append(QStringLiteral("done %1").arg(e.serial));
        if (request && !m_requests.contains(request))
            m_requests.append(request);
    }

    void note(const QString &event)
    {
        QMutexLocker locker(&m_lock);
        m_order.append(event);
    }

    int count()
    {
        QMutexLocker locker(&m_lock);
        return m_entries.size();
    }
    QList<Entry> entries()
    {
        QMutexLocker locker(&m_lock);
        return m_entries;
    }
    QStringList order()
    {
        QMutexLocker locker(&m_lock);
        return m_order;
    }

private:
    QMutex m_lock;
    QList<Entry> m_entries;
    QStringList m_order;
    QList<CommPackageRequestBase *> m_requests;
};

// The reply a controller would give to `request`, with `data` and `ack`.
inline QByteArray replyTo(const QByteArray &request, const QByteArray &data, quint8 ack = 0)
{
    CommPackageRequestThirdGeneration parsed(request, 0, request.size());
    CommPackageReplyThirdGeneration reply(parsed.serialNum(), parsed.opCode(), ack, parsed.deviceType(),
                                          parsed.desAddr(), parsed.scrAddr(), parsed.portAddr(),
                                          parsed.scanBoardAddr(), parsed.highAddr(), parsed.lowAddr(),
                                          parsed.reserved2(), data, data.size());
    return reply.Datagram();
}
