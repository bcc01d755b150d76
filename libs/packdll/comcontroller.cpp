#include "comcontroller.h"

#include "commpackage.h"
#include "packdll_log.h"
#include "serialportcatalog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace {
ComCommonDeviceEnumerator *g_common = nullptr;
ComFT232RQDeviceEnumerator *g_ftdi = nullptr;
QMutex g_instanceLock;
} // namespace

ComDeviceEnumrator::ComDeviceEnumrator(QObject *parent) : QObject(parent) {}

ComDeviceEnumrator::~ComDeviceEnumrator()
{
    ComCommonDeviceEnumerator::destroyInstance();
    ComFT232RQDeviceEnumerator::destroyInstance();
}

QStringList ComDeviceEnumrator::GetComDeviceList() const
{
    QStringList names = ComCommonDeviceEnumerator::getInstance()->getComDevices();
    names += ComFT232RQDeviceEnumerator::getInstance()->getComDevices();
    return names;
}

// ---------------------------------------------------------------------------

ComCommonDeviceEnumerator *ComCommonDeviceEnumerator::getInstance()
{
    QMutexLocker locker(&g_instanceLock);
    if (!g_common)
        g_common = new ComCommonDeviceEnumerator;
    return g_common;
}

void ComCommonDeviceEnumerator::destroyInstance()
{
    QMutexLocker locker(&g_instanceLock);
    delete g_common;
    g_common = nullptr;
}

QByteArray ComCommonDeviceEnumerator::probeFrame()
{
    QByteArray frame;
    int length = 0;
    CommPackageRequestThirdGeneration::MakePackage(OpCodeTypes::read, 0, 0, ProbeSerial, 0xFE, 0, 0, 0, 0, 0, 0, 6,
                                                   QByteArray(), 0, &frame, &length);
    return frame;
}

bool ComCommonDeviceEnumerator::probePort(const QString &name)
{
    QSerialPort port;
    port.setPortName(name);
    port.setParity(QSerialPort::NoParity);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setBaudRate(Baud, QSerialPort::AllDirections);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    port.write(probeFrame());
    // Wait for the first byte or the end of the window; the thread's other
    // work goes on meanwhile, as the probe runs on the main thread.
    QEventLoop loop;
    QTimer window;
    window.setSingleShot(true);
    connect(&window, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&port, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    window.start(ProbeWaitMs);
    if (port.bytesAvailable() == 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool answered = port.bytesAvailable() > 0 || port.waitForReadyRead(0);
    port.close();
    return answered && SerialPortCatalog::isListedName(name);
}

QStringList ComCommonDeviceEnumerator::getComDevices()
{
    QStringList names;
    if (m_probing) {
        qCWarning(lcPackDllSerial) << "serial probe already running";
        return names;
    }
    m_probing = true;
    const QStringList candidates = SerialPortCatalog::candidatePorts();
    for (const QString &name : candidates) {
        qCDebug(lcPackDllSerial) << "com:::::" << name;
        if (probePort(name))
            names.append(name);
    }
    qCDebug(lcPackDllSerial) << "******************_end";
    m_probing = false;
    return names;
}

void ComCommonDeviceEnumerator::delayTimeout(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(qMax(ms, 10), &loop, &QEventLoop::quit);
    loop.exec();
}

void ComCommonDeviceEnumerator::slot_recieveSerialPortData()
{
    m_received = true;
}

void ComCommonDeviceEnumerator::slot_test(QSerialPort::SerialPortError) {}

// ---------------------------------------------------------------------------

ComFT232RQDeviceEnumerator *ComFT232RQDeviceEnumerator::getInstance()
{
    QMutexLocker locker(&g_instanceLock);
    if (!g_ftdi)
        g_ftdi = new ComFT232RQDeviceEnumerator;
    return g_ftdi;
}

void ComFT232RQDeviceEnumerator::destroyInstance()
{
    QMutexLocker locker(&g_instanceLock);
    delete g_ftdi;
    g_ftdi = nullptr;
}

QStringList ComFT232RQDeviceEnumerator::getDev()
{
    QStringList names;
    QList<QByteArray> serials;
    if (D2xxApi::instance()->listDevices(&serials) != D2xxApi::FT_OK)
        return names;
    for (const QByteArray &serial : qAsConst(serials))
        names.append(QLatin1String(ComFT232RQController::Prefix) + QString::fromLatin1(serial));
    return names;
}

QStringList ComFT232RQDeviceEnumerator::getComDevices()
{
    const QStringList names = getDev();
    QMutexLocker locker(&m_lock);
    m_list = names;
    return names;
}

QStringList ComFT232RQDeviceEnumerator::getComList() const
{
    QMutexLocker locker(&m_lock);
    return m_list;
}

// ---------------------------------------------------------------------------

ComCommonController::ComCommonController(DeviceBase *owner) : m_port(new QSerialPort(this)), m_owner(owner) {}

ComCommonController::~ComCommonController()
{
    m_port->disconnect(this);
    if (m_port->isOpen())
        m_port->close();
}

void ComCommonController::Open()
{
    qCDebug(lcPackDllSerial) << "******************" << "virtual void ComCommonController::Open()";
    if (m_port->isOpen())
        m_port->close();
    m_port->setPortName(GetName());
    bool open = m_port->open(QIODevice::ReadWrite);
    open = m_port->setBaudRate(ComCommonDeviceEnumerator::Baud, QSerialPort::AllDirections) && open;
    open = m_port->setStopBits(QSerialPort::OneStop) && open;
    open = m_port->setDataBits(QSerialPort::Data8) && open;
    open = m_port->setFlowControl(QSerialPort::NoFlowControl) && open;
    m_isOpen = open;
    if (!open)
        m_port->close();
    m_port->disconnect(this);
    connect(m_port, &QSerialPort::readyRead, this, &ComCommonController::slot_readData);
}

void ComCommonController::Close()
{
    qCDebug(lcPackDllSerial) << "******************" << "virtual void ComCommonController::Close()";
    m_port->disconnect(this);
    m_port->close();
    m_isOpen = false;
}

void ComCommonController::slot_readData()
{
    // What arrived, in one piece: readAll() grows a 16 KiB buffer twice per call.
    const QByteArray bytes = m_port->read(m_port->bytesAvailable());
    if (bytes.isEmpty())
        return;
    {
        // Appended: two arrivals before a read must both be kept.
        QMutexLocker locker(&m_bufferLock);
        m_buffer.append(bytes);
        if (m_owner)
            m_owner->setReadBufferSize(m_buffer.size());
        setReadBufferSize(m_buffer.size());
    }
    if (m_owner)
        emit m_owner->ReceiveDataEvent(QString(), 0);
    else
        emit ReceiveDataEvent(QString(), 0);
}

int ComCommonController::Read(QByteArray &out, int offset, int count)
{
    if (!m_isOpen)
        return -1;
    QMutexLocker locker(&m_bufferLock);
    return takeFromBuffer(&m_buffer, out, offset, count);
}

bool ComCommonController::Write(const QByteArray &frame, int offset, int count, int)
{
    if (!m_isOpen)
        return false;
    const QByteArray bytes = frame.left(offset + count).mid(offset);
    return m_port->write(bytes) == bytes.size();
}

// ---------------------------------------------------------------------------

ComFT232RQController::ComFT232RQController(DeviceBase *owner)
    : m_api(D2xxApi::instance()), m_owner(owner), m_pollTimer(new QTimer(this))
{
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &ComFT232RQController::slot_timeOut);
}

ComFT232RQController::~ComFT232RQController()
{
    Close();
}

void ComFT232RQController::setPortName(const QString &name)
{
    if (name.startsWith(QLatin1String(Prefix)))
        m_portName = name;
}

void ComFT232RQController::Open()
{
    const QString name = GetName();
    if (!name.startsWith(QLatin1String(Prefix)))
        return;
    m_portName = name;
    if (IsOpen())
        Close();
    const QByteArray serial = name.mid(PrefixLength).toLatin1();
    D2xxApi::Handle handle = nullptr;
    if (m_api->openEx(serial, &handle) != D2xxApi::FT_OK || !handle) {
        if (handle)
            m_api->close(handle);
        setOpenState(false);
        return;
    }
    m_handle = handle;
    if (m_api->setBaudRate(m_handle, Baud) != D2xxApi::FT_OK
        || m_api->setDataCharacteristics(m_handle, 8, 0, 0) != D2xxApi::FT_OK
        || m_api->setTimeouts(m_handle, ReadTimeoutMs, WriteTimeoutMs) != D2xxApi::FT_OK) {
        setOpenState(false);
        return;
    }
    setOpenState(true);
}

void ComFT232RQController::Close()
{
    m_pollTimer->stop();
    if (m_handle) {
        m_api->close(m_handle);
        m_handle = nullptr;
    }
    setOpenState(false);
}

bool ComFT232RQController::Write(const QByteArray &frame, int, int count, int)
{
    if (!IsOpen() || !m_handle)
        return false;
    int written = 0;
    if (m_api->write(m_handle, frame.constData(), qMin(count, frame.size()), &written) != D2xxApi::FT_OK)
        return false;
    m_pollTimer->start();
    slot_timeOut();
    return true;
}

void ComFT232RQController::slot_timeOut()
{
    if (m_busy)
        return;
    if (getIsStopThread()) {
        m_pollTimer->stop();
        return;
    }
    if (!m_handle)
        return;
    m_busy = true;
    int waiting = 0;
    if (m_api->getQueueStatus(m_handle, &waiting) == D2xxApi::FT_OK && waiting > 0) {
        const int n = qMin(waiting, ReadChunk);
        QByteArray chunk(n, '\0');
        int got = 0;
        if (m_api->read(m_handle, chunk.data(), n, &got) == D2xxApi::FT_OK && got > 0) {
            {
                QMutexLocker locker(&m_bufferLock);
                m_buffer.append(chunk.constData(), got);
                // The whole buffer, so that earlier bytes are not left behind.
                if (m_owner)
                    m_owner->setReadBufferSize(m_buffer.size());
                setReadBufferSize(m_buffer.size());
            }
            if (m_owner)
                emit m_owner->ReceiveDataEvent(m_portName, 0);
            else
                emit ReceiveDataEvent(m_portName, 0);
        }
    }
    m_busy = false;
}

int ComFT232RQController::Read(QByteArray &out, int offset, int count)
{
    if (!IsOpen())
        return -1;
    QMutexLocker locker(&m_bufferLock);
    return takeFromBuffer(&m_buffer, out, offset, count);
}

// ---------------------------------------------------------------------------

ComController::ComController(const QString &portName)
{
    setName(portName);
    initComInstance();
}

ComController::~ComController()
{
    if (m_inner && m_inner->IsOpen())
        m_inner->Close();
    delete m_inner;
}

void ComController::initComInstance()
{
    const QStringList ftdi = ComFT232RQDeviceEnumerator::getInstance()->getComList();
    if (ftdi.contains(GetName()))
        m_inner = new ComFT232RQController(this);
    else
        m_inner = new ComCommonController(this);
    m_inner->setParent(this);
    m_inner->setName(GetName());
}

void ComController::Open()
{
    if (!m_inner)
        return;
    m_inner->Open();
    setOpenState(m_inner->IsOpen());
}

void ComController::Close()
{
    if (m_inner && m_inner->IsOpen())
        m_inner->Close();
    setOpenState(false);
}

int ComController::Read(QByteArray &out, int offset, int count)
{
    return m_inner && m_inner->IsOpen() ? m_inner->Read(out, offset, count) : 0;
}

bool ComController::Write(const QByteArray &frame, int offset, int count, int timeoutMs)
{
    return m_inner && m_inner->IsOpen() ? m_inner->Write(frame, offset, count, timeoutMs) : false;
}

bool ComController::IsOpen()
{
    return m_inner && m_inner->IsOpen();
}

void ComController::setIsStopThread(bool stop)
{
    DeviceBase::setIsStopThread(stop);
    if (m_inner)
        m_inner->setIsStopThread(stop);
}
