/*
 * Reads a card's screen block through the proxy and builds one simple screen from it, split into
 * the areas its ports load. The work is a chain of asynchronous requests: each completion slot
 * decodes its reply, then either sends the next read or ends the chain with
 * readScreenConfigComplete. For models that rotate, the rotation block follows the screen block,
 * with the two DVI offsets read in between in the main program's variant. Proxy and device must be
 * set before a read starts. A start method that returns false has sent nothing and emits no signal
 * itself.
 */
#include "hardwarescreenconfigoper.h"

#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "screenconfiglog.h"
#include "softspacebytes.h"

#include <iorvserverbaseproxy.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

using SoftSpaceBytes::bytesToUint;

HardwareScreenConfigOper::HardwareScreenConfigOper(QObject *parent) : QObject(parent) {}

// The screen handed out by getScreen ends here too; the proxy is not owned and stays.
HardwareScreenConfigOper::~HardwareScreenConfigOper()
{
    delete m_screen;
    delete m_device;
}

// Keeps a copy of the device, so later changes to the caller's object are not seen. With a null
// device the reads and the flag write return false.
void HardwareScreenConfigOper::SetProxyAndDevice(IOrvServerBaseProxy *proxy, DeviceBaseInfo *device)
{
    m_proxy = proxy;
    delete m_device;
    m_device = device ? new DeviceBaseInfo(*device) : nullptr;
}

// The previous screen is deleted even if the new read cannot start, so a pointer taken from
// getScreen earlier must not be used after this call.
bool HardwareScreenConfigOper::beginReadScreenConfig()
{
    delete m_screen;
    m_screen = nullptr;
    m_hasScreen = false;
    if (!m_proxy || !m_device)
        return false;
    PackageRequestReadData *request = TGProtocolParser::readHardwareScreenConfig(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), m_timeout, m_readTag);
    // Connected before sending, so that a quick completion is not missed.
    connect(request, &PackageBase::CompleteRequestEvent, this, &HardwareScreenConfigOper::onCompleteReadRequest);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// The flags are reset before the checks, so a call that fails leaves no rotation from an earlier
// read. A model that cannot rotate gives false, which the completion slots turn into a failed
// result.
bool HardwareScreenConfigOper::readRotationFlag()
{
    m_wholeRotation = false;
    m_portRotation = false;
    if (!m_device || !m_proxy || !CommonFunction::isDeviceSurpportRotation(m_device->getDevModelID()))
        return false;
    PackageRequestReadData *request = TGProtocolParser::readRotationData(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), m_timeout, m_rotationTag, 0, 512);
    connect(request, &PackageBase::CompleteRequestEvent, this,
            &HardwareScreenConfigOper::slot_readRotationFlagComplete);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// True means only that the proxy took the request; how the write ended is logged, not signalled.
bool HardwareScreenConfigOper::setScreenConfigFlag()
{
    if (!m_proxy || !m_device)
        return false;
    PackageRequestWriteData *request = TGProtocolParser::WriteHardwareScreenConfigFlag(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), 0x55, 0x00, false, m_timeout, m_flagTag);
    // Nobody waits for this write, and its writer usually goes right after
    // the send (the software space writer is deleted with its result). A
    // completion queued from the link's thread to a receiver that ends on its
    // own thread meanwhile can leave the connection's slot behind, so the
    // completion does not hang on this object: it lives with the request and
    // runs where the link completes.
    const QString tag = m_flagTag;
    // The tag is captured as a copy because the lambda may run after this object is gone; it must
    // not use members.
    connect(
        request, &PackageBase::CompleteRequestEvent, request,
        [tag](void *, CompletedReply completed) {
            PackageBase *reply = completed;
            if (reply && reply->getTag() == tag)
                qCDebug(lcScreenConfig) << "配屏标志写完成......";
            PackageBase::clear(reply);
        },
        Qt::DirectConnection);
    if (!m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Codes 0 to 6 index the table, 2 giving RightTop_Horizontal; 7 and anything above it give
// RightBottom_Vertical.
OnePortLoadInfo::LineConnectType HardwareScreenConfigOper::GetScanBoardConnectType(quint8 code)
{
    static const OnePortLoadInfo::LineConnectType table[7] = {
        OnePortLoadInfo::LeftTop_Horizontal,  OnePortLoadInfo::LeftTop_Vertical,
        OnePortLoadInfo::RightTop_Horizontal, OnePortLoadInfo::RightTop_Vertical,
        OnePortLoadInfo::LeftBottom_Horizontal, OnePortLoadInfo::LeftBottom_Vertical,
        OnePortLoadInfo::RightBottom_Horizontal};
    return code < 7 ? table[code] : OnePortLoadInfo::RightBottom_Vertical;
}

// Tests the enum's numeric value, not the card's code, in which horizontal and vertical alternate.
// It depends on the horizontal types holding the values 0 to 3.
bool HardwareScreenConfigOper::IsConnectHorizontal(OnePortLoadInfo::LineConnectType type)
{
    return int(type) >= 0 && int(type) <= 3;
}

void HardwareScreenConfigOper::emitResult(bool success)
{
    HardwareOperResultEventArgs res;
    res.success = success;
    emit readScreenConfigComplete(this, res);
}

// The reply stays with the caller, who clears it. On false there is no screen, as the old one is
// dropped first.
bool HardwareScreenConfigOper::parseHardwareScreen(PackageBase *reply)
{
    delete m_screen;
    m_screen = nullptr;
    m_hasScreen = false;
    m_hasOffset = false;
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    unsigned char b0 = 0, b1 = 0, code = 0;
    unsigned short x = 0, y = 0, width = 0, height = 0, columns = 0, rows = 0, perPort = 0;
    if (!read
        || !TGProtocolParser::parseHardwareScreenConfig(read, &b0, &b1, &x, &y, &width, &height, &columns, &rows,
                                                        &perPort, &code))
        return false;
    // Rows and columns are divisors below, so zeros must be turned away here.
    if (b0 != 1 || b1 != 0x55 || !width || !height || !rows || !columns || !perPort)
        return false;
    m_hasScreen = true;
    m_screen = new ScreenDataInSoftSpace;
    m_screen->m_scrType = ScreenDataInSoftSpace::Simply;
    m_screen->m_virMode = ScreenDataInSoftSpace::Disable;
    m_screen->m_scrX = x;
    m_screen->m_scrY = y;
    m_screen->m_cabinetWidth = width;
    m_screen->m_cabinetHeight = height;
    m_screen->m_cabinetRow = rows;
    m_screen->m_cabinetCol = columns;
    m_screen->m_deviceId = m_device ? quint8(m_device->getDeviceID()) : 0;
    const OnePortLoadInfo::LineConnectType type = GetScanBoardConnectType(code);
    const bool horizontal = IsConnectHorizontal(type);
    // Whole rows (or columns) per port. With 10 rows, 8 columns and 32 cabinets per port, bands is
    // 4: port 0 takes rows 0-3, port 1 rows 4-7, and port 2 would reach row 11 but is cut to 9,
    // which makes 3 port rows and 1 port column.
    const int bands = horizontal ? perPort / columns : perPort / rows;
    const int last = horizontal ? rows - 1 : columns - 1;
    for (int p = 0;; ++p) {
        auto *load = new OnePortLoadInfo;
        load->m_lineType = type;
        load->m_port = quint8(p);
        const quint16 start = quint16(p * bands);
        // If a port holds less than one line, bands is 0 and end wraps to 65535, so port 0 takes
        // the whole screen and the loop ends.
        const quint16 end = quint16(start + bands - 1);
        const bool isLast = end >= last;
        if (horizontal) {
            load->m_startCabCol = 0;
            load->m_endCabCol = quint16(columns - 1);
            load->m_startCabRow = start;
            load->m_endCabRow = isLast ? quint16(last) : end;
        } else {
            load->m_startCabRow = 0;
            load->m_endCabRow = quint16(rows - 1);
            load->m_startCabCol = start;
            load->m_endCabCol = isLast ? quint16(last) : end;
        }
        m_screen->m_portLoadList.append(load);
        if (isLast) {
            m_screen->m_portCols = quint8(horizontal ? 1 : p + 1);
            m_screen->m_portRows = quint8(horizontal ? p + 1 : 1);
            break;
        }
    }
    return true;
}

// A reply with another tag is dropped without a result. For a model that rotates, the result is
// emitted later, by the slots of the follow-up reads.
void HardwareScreenConfigOper::onCompleteReadRequest(void *, PackageBase *reply)
{
    if (!reply || reply->getTag() != m_readTag) {
        PackageBase::clear(reply);
        return;
    }
    const bool ok = reply->isPackageSuccess() && parseHardwareScreen(reply);
    // Only after parsing, which still reads the reply.
    PackageBase::clear(reply);
    if (!ok)
        return emitResult(false);
    if (m_device && CommonFunction::isDeviceSurpportRotation(m_device->getDevModelID())) {
        // A refused rotation read still ends the read, as a failure.
        if (!(m_mainVariant ? readDviOffsetX() : readRotationFlag()))
            emitResult(false);
        return;
    }
    emitResult(true);
}

// The tag chooses the request and also tells the shared completion slot which offset has arrived.
bool HardwareScreenConfigOper::readDviOffset(const QString &tag)
{
    if (!m_device || !m_proxy)
        return false;
    const bool x = tag == m_dviXTag;
    PackageRequestReadData *request =
        x ? TGProtocolParser::readDviOffsetX(m_device->getCommPortName(), quint8(m_device->getDeviceID()), m_timeout, tag)
          : TGProtocolParser::readDviOffsetY(m_device->getCommPortName(), quint8(m_device->getDeviceID()), m_timeout, tag);
    connect(request, &PackageBase::CompleteRequestEvent, this, &HardwareScreenConfigOper::slot_readDviOffsetComplete);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Its completion goes on to the Y offset and then to the rotation block, also when called from
// outside.
bool HardwareScreenConfigOper::readDviOffsetX()
{
    return readDviOffset(m_dviXTag);
}

// Started here, the chain keeps the X offset it already has.
bool HardwareScreenConfigOper::readDviOffsetY()
{
    return readDviOffset(m_dviYTag);
}

// The offset is two bytes, low byte first: 0x2C 0x01 gives 44 + 256 = 300, and 0x2C alone gives
// 44.
void HardwareScreenConfigOper::slot_readDviOffsetComplete(void *, PackageBase *reply)
{
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    if (!read || !read->isPackageSuccess()) {
        PackageBase::clear(reply);
        return emitResult(false);
    }
    // Tag and data are copied out because the reply is cleared before they are used.
    const QString tag = read->getTag();
    const QByteArray bytes = read->data();
    PackageBase::clear(reply);
    // Missing bytes count as 0.
    const qint32 value = (bytes.size() > 0 ? quint8(bytes[0]) : 0) + 256 * (bytes.size() > 1 ? quint8(bytes[1]) : 0);
    if (tag == m_dviXTag) {
        m_dviOffsetX = value;
        if (!readDviOffsetY())
            emitResult(false);
    } else if (tag == m_dviYTag) {
        m_dviOffsetY = value;
        if (!readRotationFlag())
            emitResult(false);
    } else {
        emitResult(false);
    }
}

// Byte 0 marks a filled block, bytes 1-2 hold the port mask, byte 3 marks a whole-screen rotation
// and bytes 16-31 mark the single ports. A whole-screen rotation wins: the port entries are then
// not read.
void HardwareScreenConfigOper::slot_readRotationFlagComplete(void *, PackageBase *reply)
{
    m_wholeRotation = false;
    m_portRotation = false;
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    if (!read || !read->isPackageSuccess()) {
        PackageBase::clear(reply);
        return emitResult(false);
    }
    QByteArray bytes = read->data();
    PackageBase::clear(reply);
    // Padding a short reply with zeros keeps the fixed offsets below in range; missing markers
    // then read as not set.
    bytes.append(QByteArray(qMax(0, 512 - bytes.size()), '\0'));
    const quint8 marker = 0xA8;
    // No marker means no rotation, which is a successful read.
    if (quint8(bytes[0]) != marker)
        return emitResult(true);
    const quint16 mask = quint16(bytesToUint(bytes, 1, 2));
    if (quint8(bytes[3]) == marker) {
        m_wholeRotation = true;
        // Angles are signed hundredths: 0xEE6C is -4500 as qint16, so -45 degrees; without the
        // cast it would be 610.36. Centres are signed ten-thousandths.
        m_wholeAngle = qint16(bytesToUint(bytes, 32, 2)) / 100.0;
        m_wholeCentreX = qint32(bytesToUint(bytes, 34, 4)) / 10000.0;
        m_wholeCentreY = qint32(bytesToUint(bytes, 38, 4)) / 10000.0;
        setRotationParasToCabinets();
        return emitResult(true);
    }
    // A marked block that names neither the whole screen nor a port ends as a failure.
    if (mask == 0)
        return emitResult(false);
    // Ports rotated in an earlier read must not carry over.
    m_portAngles.clear();
    m_portCentres.clear();
    m_rotatedPorts = 0;
    for (int i = 0; i < 16; ++i) {
        // A port counts only if both its marker byte and its mask bit are set.
        if (quint8(bytes[16 + i]) != marker || !(mask & (1u << i)))
            continue;
        m_portRotation = true;
        m_rotatedPorts |= quint16(1u << i);
        // Each port has 16 bytes from 48 on: port 2 starts at 80, with the angle in 80-81, x in
        // 82-85 and y in 86-89.
        const int base = 48 + 16 * i;
        m_portAngles.insert(uchar(i), qint16(bytesToUint(bytes, base, 2)) / 100.0);
        QPointF centre(qint32(bytesToUint(bytes, base + 2, 4)) / 10000.0, qint32(bytesToUint(bytes, base + 6, 4)) / 10000.0);
        // Needs both offsets, which is why they are read before this block. With an offset of 300,
        // a centre of 128 becomes 328.
        if (m_mainVariant)
            centre += QPointF(m_centreBase - m_dviOffsetX, m_centreBase - m_dviOffsetY);
        m_portCentres.insert(uchar(i), centre);
    }
    // Done before the signal, so a receiver finds the angles already in the screen.
    setRotationParasToCabinets();
    emitResult(true);
}

// Writes to the port loads of the screen; without a parsed screen, as when the rotation is read
// alone, it does nothing.
void HardwareScreenConfigOper::setRotationParasToCabinets()
{
    if (!m_screen)
        return;
    for (OnePortLoadInfo *load : qAsConst(m_screen->m_portLoadList)) {
        if (m_wholeRotation) {
            load->m_isWholeScreenRotation = true;
            load->m_rotationAngle = m_wholeAngle;
            // The middle of the screen: 4 columns of width 128 give 256.
            load->m_rotationCenterX = m_screen->m_cabinetCol * m_screen->m_cabinetWidth * 0.5;
            load->m_rotationCenterY = m_screen->m_cabinetRow * m_screen->m_cabinetHeight * 0.5;
        } else {
            load->m_isWholeScreenRotation = false;
            // A port without an entry keeps the angle and centre its load already has.
            if (m_portAngles.contains(load->m_port)) {
                load->m_rotationAngle = m_portAngles.value(load->m_port);
                const QPointF centre = m_portCentres.value(load->m_port, QPointF(0, 0));
                load->m_rotationCenterX = centre.x();
                load->m_rotationCenterY = centre.y();
            }
        }
    }
}
