/*
 * Gives transports their default behaviour, mostly "not supported" answers that a subclass
 * overrides, plus the shared helpers: one moves waiting bytes to a reader, two route arrivals to
 * the installed receiver or tell the transport there is none.
 */
#include "devicebase.h"

#include "commprocessor.h"

DeviceBase::DeviceBase(QObject *parent) : QObject(parent) {}

// A QObject cannot be copied, so the copy gets a fresh base without parent or signal connections;
// the arrival receiver and the stop flag also start at their defaults.
DeviceBase::DeviceBase(const DeviceBase &other)
    : QObject(nullptr),
      m_name(other.m_name),
      m_open(other.m_open),
      m_byteToRead(other.m_byteToRead),
      m_readBufferSize(other.m_readBufferSize.load()),
      m_writeBufferSize(other.m_writeBufferSize)
{
}

DeviceBase::~DeviceBase() = default;

void DeviceBase::Open() {}

void DeviceBase::Close() {}

int DeviceBase::Read(QByteArray &, int, int)
{
    return -1;
}

bool DeviceBase::Write(const QByteArray &, int, int, int)
{
    return true;
}

qint64 DeviceBase::writeFromAnyThread(const QByteArray &)
{
    return -1;
}

int DeviceBase::watchArrivals(quint64 *)
{
    return -1;
}

void DeviceBase::setCallerReads(bool) {}

bool DeviceBase::awaitArrival(int)
{
    return false;
}

int DeviceBase::readFromAnyThread(quint64)
{
    return -1;
}

bool DeviceBase::IsOpen()
{
    return m_open;
}

void DeviceBase::setIsStopThread(bool stop)
{
    m_stopThread = stop;
}

int DeviceBase::getReadBufferSize() const
{
    return m_readBufferSize;
}

void DeviceBase::setReadBufferSize(int size)
{
    m_readBufferSize = size;
}

// Takes from the front of buffer and writes at offset in out, growing out when needed; bytes of
// out before offset stay as they are. With 10 waiting, offset 0 and count 4, it returns 4 and
// leaves 6.
int DeviceBase::takeFromBuffer(QByteArray *buffer, QByteArray &out, int offset, int count)
{
    const int b = buffer->size();
    int n = qMin(count, b - offset);
    n = qMin(n, b);
    if (n <= 0)
        return 0;
    if (out.size() < offset + n)
        out.resize(offset + n);
    memcpy(out.data() + offset, buffer->constData(), size_t(n));
    buffer->remove(0, n);
    return n;
}

void DeviceBase::announceArrival(const QString &ip, int port)
{
    if (NotExclusiveCommProcessorBase *receiver = m_arrivalReceiver.load())
        receiver->ReceivedMessage(ip, port);
    else
        emit ReceiveDataEvent(ip, port);
}

bool DeviceBase::announceBytes(const char *data, int size)
{
    NotExclusiveCommProcessorBase *receiver = m_arrivalReceiver.load();
    if (!receiver)
        return false;
    receiver->ReceivedBytes(data, size);
    return true;
}
