/*
 * Finds the controller on the USB bus and exchanges frames with it through the shared UsbBackend.
 * The text built by portName is the key between the two halves: enumeration hands it out, and Open
 * parses port and bus back out of it. Opening takes a backend context, then a handle, then an
 * interface, and Close gives them back in reverse. Write runs a whole exchange on the calling
 * thread: command wrapper, frame, reply. A reply lands in m_buffer under m_bufferLock, is
 * announced by ReceiveDataEvent and is fetched with Read.
 */
#include "usbcontroller.h"

#include "packdll_log.h"

#include <QDateTime>
#include <QRandomGenerator>

// Port 3 on bus 1 gives "USB.Port.3.Hub.1". FindFixedDevice splits this at the dots and reads
// fields 2 and 4, so a change of layout must be made in both places.
QString UsbDeviceEnumerator::portName(int port, int bus)
{
    return QStringLiteral("USB.Port.%1.Hub.%2").arg(port).arg(bus);
}

QStringList UsbDeviceEnumerator::GetUsbDeviceList()
{
    QStringList names;
    UsbBackend *usb = UsbBackend::instance();
    if (!usb->acquireContext())
        return names;
    QVector<UsbBackend::Device> list;
    if (!usb->getDeviceList(&list)) {
        usb->releaseContext();
        return names;
    }
    for (const UsbBackend::Device &d : qAsConst(list)) {
        if (d.descriptorOk && d.vendorId == VendorId && d.productId == ProductId) {
            const QString name = portName(d.port, d.bus);
            qCDebug(lcPackDllUsb) << name;
            names.append(name);
        }
    }
    usb->freeDeviceList(&list);
    usb->releaseContext();
    return names;
}

QByteArray UsbCmdMaker::MakeWritePackCmd(int length, QByteArray block)
{
    // fill also resizes, so whatever length the caller passed, the block is 31 zero bytes from
    // here on. The bytes not set below rely on that.
    block.fill('\0', WrapperLength);
    block[0] = 'U';
    block[1] = 'S';
    block[2] = 'B';
    block[3] = 'C';
    QRandomGenerator tagSource(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
    const quint32 tag = tagSource.generate();
    const quint32 len = quint32(length);
    // Tag and length are stored lowest byte first: a length of 300 (0x12C) becomes 2C 01 00 00 in
    // bytes 8 to 11.
    for (int i = 0; i < 4; ++i) {
        block[4 + i] = char((tag >> (8 * i)) & 0xFF);
        block[8 + i] = char((len >> (8 * i)) & 0xFF);
    }
    block[12] = 0x00;
    block[13] = 0x00;
    block[14] = 0x10;
    block[15] = char(0xA2);
    block[22] = 0x01;
    return block;
}

UsbController::UsbController() : m_backend(UsbBackend::instance()) {}

UsbController::UsbController(const QString &portName) : m_backend(UsbBackend::instance()), m_portName(portName) {}

UsbController::~UsbController()
{
    Close();
}

void UsbController::Open()
{
    findDevice();
}

// Success is judged by the open state alone, which FindFixedDevice sets once an interface is
// claimed. In any other outcome the closing Close gives back what is still held, so a failed open
// keeps neither handle nor context.
void UsbController::findDevice()
{
    if (m_handle)
        Close();
    QVector<UsbBackend::Device> list;
    if (!m_backend->acquireContext()) {
        setOpenState(false);
        return;
    }
    m_hasContext = true;
    if (!m_backend->getDeviceList(&list)) {
        setOpenState(false);
        m_backend->releaseContext();
        m_hasContext = false;
        return;
    }
    FindFixedDevice(&list);
    // FindFixedDevice returns without freeing the list when no device matches; that case is
    // covered here.
    if (!list.isEmpty())
        m_backend->freeDeviceList(&list);
    if (IsOpen())
        return;
    Close();
    qCDebug(lcPackDllUsb) << "open port error.";
}

void UsbController::FindFixedDevice(QVector<UsbBackend::Device> *list)
{
    const QStringList parts = m_portName.split(QLatin1Char('.'));
    // A missing or non-numeric field reads as 0, so a controller built without a name looks for
    // port 0 on bus 0.
    const int wantedPort = parts.value(2).toInt();
    const int wantedBus = parts.value(4).toInt();
    const UsbBackend::Device *found = nullptr;
    for (const UsbBackend::Device &d : qAsConst(*list)) {
        if (d.bus == wantedBus && d.port == wantedPort && d.descriptorOk
            && d.productId == UsbDeviceEnumerator::ProductId && d.vendorId == UsbDeviceEnumerator::VendorId) {
            found = &d;
            break;
        }
    }
    if (!found)
        return;
    qCDebug(lcPackDllUsb) << "bus:" << found->bus << " port:" << found->port;
    UsbBackend::Handle handle = nullptr;
    if (m_backend->open(*found, &handle) != 0 || !handle) {
        setOpenState(false);
        m_backend->freeDeviceList(list);
        // The context is released here, and the cleared flag keeps the Close that follows in
        // findDevice from releasing it a second time.
        m_backend->releaseContext();
        m_hasContext = false;
        return;
    }
    m_handle = handle;
    int interfaces = 0;
    int configuration = 0;
    m_backend->configDescriptor(*found, &interfaces, &configuration);
    // `found` points into the list, so the list may go only after the descriptor has been read;
    // from here on the handle is used instead.
    m_backend->freeDeviceList(list);
    const int rc = m_backend->setConfiguration(m_handle, configuration);
    if (rc != 0)
        qCDebug(lcPackDllUsb) << "libusb_set_configuration:" << rc;
    // Must precede the claims: libusb then detaches a kernel driver from an interface as it is
    // claimed.
    m_backend->setAutoDetachKernelDriver(m_handle, true);
    qCDebug(lcPackDllUsb) << "m_interface:" << m_interface;
    // The first interface that can be claimed wins and is remembered for Close. If 0 is busy and 1
    // is free, m_interface becomes 1.
    for (int i = 0; i < interfaces; ++i) {
        const int claim = m_backend->claimInterface(m_handle, i);
        if (claim == 0) {
            m_interface = i;
            setOpenState(true);
            return;
        }
        setOpenState(false);
        qCDebug(lcPackDllUsb) << "libusb_claim_interface:" << claim;
    }
}

// Each resource is given back only if held and then marked as gone, so repeated calls do no harm.
// The handle has to be closed before the context it was opened in.
void UsbController::Close()
{
    setOpenState(false);
    if (m_handle) {
        m_backend->releaseInterface(m_handle, m_interface);
        m_backend->close(m_handle);
        m_handle = nullptr;
    }
    if (m_hasContext) {
        m_backend->releaseContext();
        m_hasContext = false;
    }
}

// Only marks the device closed: handle and context stay held until Close or the next Open.
void UsbController::failTransfer()
{
    m_backend->clearHalt(m_handle, EndpointOut);
    setOpenState(false);
}

int UsbController::SendCmd(UsbBackend::Handle handle, int length)
{
    QByteArray cmd = UsbCmdMaker::MakeWritePackCmd(length, QByteArray(UsbCmdMaker::WrapperLength, '\0'));
    int transferred = 0;
    const int rc = m_backend->bulkTransfer(handle, EndpointOut, reinterpret_cast<unsigned char *>(cmd.data()),
                                           cmd.size(), &transferred, CommandTimeoutMs);
    if (rc != 0)
        failTransfer();
    qCDebug(lcPackDllUsb) << "cmd:" << transferred << rc;
    return rc;
}

bool UsbController::Write(const QByteArray &frame, int, int count, int timeoutMs)
{
    if (!IsOpen() || !m_handle)
        return false;
    // `count` bytes go out of m_out, so it must fit the frame as well as the buffer; beyond the
    // frame's end, bytes of an earlier transfer would be sent.
    if (count > TransferBufferSize || count > frame.size() || count < 0) {
        qCWarning(lcPackDllUsb) << "frame too long for the transfer buffer:" << count;
        return false;
    }
    qCDebug(lcPackDllUsb) << "length:" << count;
    if (SendCmd(m_handle, count) < 0) {
        qCDebug(lcPackDllUsb) << "send cmd err";
        return false;
    }
    if (!IsOpen())
        return false;
    memcpy(m_out, frame.constData(), size_t(qMin(frame.size(), TransferBufferSize)));
    const unsigned int timeout = unsigned(qMax(0, timeoutMs));
    int transferred = 0;
    int rc = m_backend->bulkTransfer(m_handle, EndpointOut, m_out, count, &transferred, timeout);
    if (rc != 0) {
        failTransfer();
        qCDebug(lcPackDllUsb) << "send data err" << rc;
        return false;
    }
    // A 128-byte frame sent whole fills two 64-byte packets exactly, so an empty transfer marks
    // its end. A 130-byte frame ends in a short packet and needs none.
    if (frame.size() > 0 && frame.size() % 64 == 0) {
        rc = m_backend->bulkTransfer(m_handle, EndpointOut, m_out, 0, &transferred, timeout);
        if (rc != 0) {
            failTransfer();
            qCDebug(lcPackDllUsb) << "send special data err" << rc;
            return false;
        }
    }
    qCDebug(lcPackDllUsb) << "Write:" << frame.toHex();
    // A failed read, or data not starting with AA 55, uses up one attempt and leaves the device
    // open. Each read may last the full timeout, so five attempts at 200 ms can take about a
    // second. The result is true even if no reply came: it tells only that the frame went out.
    for (int attempt = 0; attempt < m_readAttempts; ++attempt) {
        int got = 0;
        rc = m_backend->bulkTransfer(m_handle, EndpointIn, m_in, TransferBufferSize, &got, timeout);
        if (rc != 0) {
            qCDebug(lcPackDllUsb) << "read data err" << rc;
            continue;
        }
        if (got >= 2 && m_in[0] == 0xAA && m_in[1] == 0x55) {
            ParseHWData(m_in, got);
            qCDebug(lcPackDllUsb) << "read data  :anasys:" << rc;
            break;
        }
    }
    return true;
}

void UsbController::ParseHWData(const unsigned char *bytes, int n)
{
    {
        QMutexLocker locker(&m_bufferLock);
        m_buffer.append(reinterpret_cast<const char *>(bytes), n);
        setReadBufferSize(m_buffer.size());
        qCDebug(lcPackDllUsb) << "Read:" << m_buffer.toHex();
    }
    // Emitted after the lock is released: a directly connected receiver may call Read, which takes
    // the same non-recursive mutex and would deadlock.
    emit ReceiveDataEvent(QString(), 0);
}

int UsbController::Read(QByteArray &out, int offset, int count)
{
    QMutexLocker locker(&m_bufferLock);
    return takeFromBuffer(&m_buffer, out, offset, count);
}

bool UsbController::ExchangeWriteData(const QByteArray &bytes)
{
    if (bytes.size() > TransferBufferSize)
        return false;
    memcpy(m_out, bytes.constData(), size_t(bytes.size()));
    return true;
}
