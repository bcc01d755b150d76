#pragma once

#include "packdll_export.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class NotExclusiveCommProcessorBase;

// The transport interface of the device server core: moves bytes, keeps what
// arrived until the consumer reads it and publishes how much is waiting.
class PACKDLL_EXPORT DeviceBase : public QObject
{
    Q_OBJECT
public:
    explicit DeviceBase(QObject *parent = nullptr);
    DeviceBase(const DeviceBase &other);
    ~DeviceBase() override;

    virtual void Open();
    virtual void Close();
    // Bytes moved into `out`, 0 when nothing waits, -1 when unsupported.
    virtual int Read(QByteArray &out, int offset, int count);
    virtual bool Write(const QByteArray &frame, int offset, int count, int timeoutMs);
    // Writes from a thread other than the transport's own, straight to the
    // connection, without waiting: the bytes taken (maybe fewer than given),
    // or -1 when that is not possible now (no such way, not connected, the
    // connection refused). The caller keeps it from running alongside Write,
    // Open and Close.
    virtual qint64 writeFromAnyThread(const QByteArray &bytes);
    // Reading by the thread that wrote with writeFromAnyThread, so that the
    // transport's own thread is not woken for the answer. A descriptor to
    // poll for arrivals (a duplicate that the caller closes) and the
    // connection it belongs to; -1 where there is no such way.
    virtual int watchArrivals(quint64 *connection);
    // While set, the transport's own thread leaves arrivals to the caller.
    // Cleared by any thread; the transport's own thread then reads again.
    virtual void setCallerReads(bool callerReads);
    // Takes what arrived on `connection` into the receive buffer and emits
    // ReceiveDataEvent, on the calling thread: 0 when done, -1 when not now
    // (busy), -2 when that connection has ended or been replaced; after a
    // negative answer the caller clears setCallerReads.
    virtual int readFromAnyThread(quint64 connection);
    // On the transport's own thread: waits up to `ms` for an arrival and
    // hands it on inside this call, as the thread's event loop would (so
    // ReceiveDataEvent may come from here). False when nothing came, or
    // where the transport has no such way.
    virtual bool awaitArrival(int ms);
    virtual bool IsOpen();
    virtual void setIsStopThread(bool stop);

    QString GetName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    void setOpenState(bool open) { m_open = open; }
    int getByteToRead() const { return m_byteToRead; }
    void setByteToRead(int count) { m_byteToRead = count; }
    int getReadBufferSize() const;
    void setReadBufferSize(int size);
    int getWriteBufferSize() const { return m_writeBufferSize; }
    void setWriteBufferSize(int size) { m_writeBufferSize = size; }
    bool getIsStopThread() const { return m_stopThread; }

    // The Read contract shared by every transport; the caller holds the lock
    // that guards `buffer`.
    static int takeFromBuffer(QByteArray *buffer, QByteArray &out, int offset, int count);

    // A transport that announces its arrivals with announceArrival calls
    // the receiver's ReceivedMessage instead of emitting ReceiveDataEvent
    // (a signal per answer on the read path); null gives it back to the
    // signal. Set and cleared where the receiver's port lock is held.
    void setArrivalReceiver(NotExclusiveCommProcessorBase *receiver) { m_arrivalReceiver.store(receiver); }

signals:
    void ReceiveDataEvent(const QString &ip, int port);
    // The peer closed the connection or it failed (not a Close of ours),
    // on the transport's own thread.
    void connectionLost();

protected:
    void announceArrival(const QString &ip, int port);
    // Hands arrived bytes to the arrival receiver as they lie, instead of
    // through the receive buffer: false when there is no receiver. Only while
    // nothing waits in the buffer, so that the bytes stay in order.
    bool announceBytes(const char *data, int size);
    bool hasArrivalReceiver() const { return m_arrivalReceiver.load() != nullptr; }

private:
    std::atomic<NotExclusiveCommProcessorBase *> m_arrivalReceiver{nullptr};
    QString m_name;
    bool m_open = false;
    int m_byteToRead = 0;
    std::atomic<int> m_readBufferSize{0};
    int m_writeBufferSize = 0;
    std::atomic<bool> m_stopThread{false};
};
