#pragma once

#include "d2xxapi.h"
#include "devicebase.h"
#include "packdll_export.h"

#include <QMutex>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>

// Serial discovery: QSerialPort ports that answer the probe frame, then the
// FTDI adapters.
class PACKDLL_EXPORT ComDeviceEnumrator : public QObject
{
    Q_OBJECT
public:
    explicit ComDeviceEnumrator(QObject *parent = nullptr);
    ~ComDeviceEnumrator() override;

    QStringList GetComDeviceList() const;

private:
    int m_unused = 0;
    QStringList m_unusedList;
};

class PACKDLL_EXPORT ComCommonDeviceEnumerator : public QObject
{
    Q_OBJECT
public:
    static constexpr int Baud = 115200;
    static constexpr int ProbeWaitMs = 500;
    static constexpr quint8 ProbeSerial = 0x90;

    static ComCommonDeviceEnumerator *getInstance();
    static void destroyInstance();

    // Ports of the platform's catalog that answered the probe with any byte.
    QStringList getComDevices();
    // The probe: a read of 6 bytes at address 0 with serial number 0x90.
    static QByteArray probeFrame();
    void delayTimeout(int ms);

public slots:
    void slot_recieveSerialPortData();
    void slot_test(QSerialPort::SerialPortError error);

private:
    ComCommonDeviceEnumerator() = default;
    bool probePort(const QString &name);

    QString m_prefix = QStringLiteral("cu.");
    bool m_received = false;
    bool m_probing = false;
};

class PACKDLL_EXPORT ComFT232RQDeviceEnumerator : public QObject
{
    Q_OBJECT
public:
    static ComFT232RQDeviceEnumerator *getInstance();
    static void destroyInstance();

    QStringList getDev();
    QStringList getComDevices();
    QStringList getComList() const;

private:
    ComFT232RQDeviceEnumerator() = default;
    mutable QMutex m_lock;
    QStringList m_list;
};

// Serial transport through QSerialPort.
class PACKDLL_EXPORT ComCommonController : public DeviceBase
{
    Q_OBJECT
public:
    explicit ComCommonController(DeviceBase *owner);
    ~ComCommonController() override;

    void Open() override;
    void Close() override;
    int Read(QByteArray &out, int offset, int count) override;
    bool Write(const QByteArray &frame, int offset, int count, int timeoutMs) override;
    bool IsOpen() override { return m_isOpen; }

    void setPortName(const QString &name) { m_port->setPortName(name); }
    void setBaseObj(DeviceBase *owner) { m_owner = owner; }

public slots:
    void slot_readData();

private:
    QSerialPort *m_port;
    bool m_isOpen = false;
    QMutex m_bufferLock;
    QByteArray m_buffer;
    DeviceBase *m_owner;
};

// Serial transport of an FTDI adapter, polled through the D2XX-shaped calls.
class PACKDLL_EXPORT ComFT232RQController : public DeviceBase
{
    Q_OBJECT
public:
    static constexpr const char *Prefix = "cu.usbserail-";
    static constexpr int PrefixLength = 13;
    static constexpr int Baud = 1048576;
    static constexpr int ReadTimeoutMs = 5;
    static constexpr int WriteTimeoutMs = 200;
    static constexpr int ReadChunk = 1024;
    static constexpr int PollIntervalMs = 50;

    explicit ComFT232RQController(DeviceBase *owner);
    ~ComFT232RQController() override;

    void Open() override;
    void Close() override;
    int Read(QByteArray &out, int offset, int count) override;
    bool Write(const QByteArray &frame, int offset, int count, int timeoutMs) override;

    void setPortName(const QString &name);
    void stopTimer() { m_pollTimer->stop(); }
    bool isPolling() const { return m_pollTimer->isActive(); }

public slots:
    void slot_timeOut();

private:
    D2xxApi *m_api;
    bool m_busy = false;
    QString m_portName;
    D2xxApi::Handle m_handle = nullptr;
    QMutex m_bufferLock;
    QByteArray m_buffer;
    DeviceBase *m_owner;
    QTimer *m_pollTimer;
};

// Serial transport facade: FTDI when the FTDI enumerator listed the name in
// its last pass, QSerialPort otherwise.
class PACKDLL_EXPORT ComController : public DeviceBase
{
    Q_OBJECT
public:
    explicit ComController(const QString &portName);
    ~ComController() override;

    void Open() override;
    void Close() override;
    int Read(QByteArray &out, int offset, int count) override;
    bool Write(const QByteArray &frame, int offset, int count, int timeoutMs) override;
    bool IsOpen() override;
    void setIsStopThread(bool stop) override;

    void getPortList() {}
    DeviceBase *inner() const { return m_inner; }

private:
    void initComInstance();

    DeviceBase *m_inner = nullptr;
};
