#pragma once

#include "devicebase.h"
#include "packdll_export.h"
#include "usbbackend.h"

#include <QMutex>
#include <QStringList>

class PACKDLL_EXPORT UsbDeviceEnumerator
{
public:
    static constexpr quint16 VendorId = 0x0483;
    static constexpr quint16 ProductId = 0x5720;

    // "USB.Port.<port>.Hub.<bus>" of every attached controller, in libusb's order.
    static QStringList GetUsbDeviceList();
    static QString portName(int port, int bus);
};

class PACKDLL_EXPORT UsbCmdMaker
{
public:
    static constexpr int WrapperLength = 31;
    // The 31-byte command block wrapper announcing `length` frame bytes.
    static QByteArray MakeWritePackCmd(int length, QByteArray block);
};

// USB transport: a command block wrapper, the frame, a zero-length packet
// when needed, then up to five reads for the reply.
class PACKDLL_EXPORT UsbController : public DeviceBase
{
    Q_OBJECT
public:
    static constexpr int TransferBufferSize = 4096;
    static constexpr unsigned char EndpointOut = 0x01;
    static constexpr unsigned char EndpointIn = 0x81;
    static constexpr unsigned int CommandTimeoutMs = 1000;

    UsbController();
    explicit UsbController(const QString &portName);
    ~UsbController() override;

    void Open() override;
    void Close() override;
    int Read(QByteArray &out, int offset, int count) override;
    bool Write(const QByteArray &frame, int offset, int count, int timeoutMs) override;

    QString portName() const { return m_portName; }
    int interfaceNumber() const { return m_interface; }
    bool ExchangeWriteData(const QByteArray &bytes);

private:
    void findDevice();
    void FindFixedDevice(QVector<UsbBackend::Device> *list);
    int SendCmd(UsbBackend::Handle handle, int length);
    void ParseHWData(const unsigned char *bytes, int n);
    void failTransfer();

    UsbBackend *m_backend;
    UsbBackend::Handle m_handle = nullptr;
    bool m_hasContext = false;
    int m_interface = 0;
    unsigned char m_out[TransferBufferSize] = {};
    unsigned char m_in[TransferBufferSize] = {};
    QMutex m_bufferLock;
    QByteArray m_buffer;
    QString m_portName;
    int m_readAttempts = 5;
};
