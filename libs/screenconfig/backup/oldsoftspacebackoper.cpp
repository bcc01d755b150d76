/*
 * Builds, writes and reads back the byte area that keeps the hot-backup relations of one link. For
 * a write, cvertDataToBA fills m_areaBytes and beginWriteSoftSpaceBackup then sends it in one
 * request. A read is a chain in which one reply starts the next request: an optional flag read,
 * the 10-byte head, then the body whose length the head gave. Completions are told apart by their
 * tag, and their values are copied before the reply is released. setDevice has to come first,
 * because the start methods return false without a device.
 */
#include "oldsoftspacebackoper.h"

#include "devicebaseinfo.h"
#include "iorvserverbaseproxy.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

namespace {

// Bytes 0-3 of the area. After them come, low byte first, the area field (4-5), the check (6-7)
// and the body length (8-9); the 16-byte records start at byte 10.
const QByteArray AreaMagic = QByteArrayLiteral("REDU");

void putU16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

quint16 u16At(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes.at(at)) | (quint8(bytes.at(at + 1)) << 8));
}

void appendU32(QByteArray &bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

OldSoftspaceOperBackUp::OldSoftspaceOperBackUp(IOrvServerBaseProxy *proxy)
    : m_proxy(proxy)
{
}

OldSoftspaceOperBackUp::~OldSoftspaceOperBackUp() = default;

bool OldSoftspaceOperBackUp::IsOldSoftSpace(const QByteArray &bytes)
{
    return bytes.size() >= 4 && bytes.startsWith(AreaMagic);
}

// A plain 16-bit sum of the bytes, wrapping at 65536, not a polynomial CRC: 01 FF 02 gives 258. A
// start outside the array gives 0, and a negative count sums nothing.
quint16 OldSoftspaceOperBackUp::CaculateCRC(const QByteArray &bytes, int start, int count)
{
    quint16 sum = 0;
    if (start < 0 || start >= bytes.size())
        return 0;
    // Added in 64 bits so that start + count cannot overflow, then clipped to the array;
    // cvertDataToBA relies on the clip when it passes the full size as the count.
    const int end = int(qMin<qint64>(qint64(start) + qMax(count, 0), bytes.size()));
    for (int i = start; i < end; ++i)
        sum = quint16(sum + quint8(bytes.at(i)));
    return sum;
}

// wholeLength decides where the check starts: at byte 8, taking in the length field, or at byte
// 10, records only. cvertByteToBkInfo sums the length field too, so an area with records reads
// back only when it was built with wholeLength true. Two relations make an area of 42 bytes whose
// length field holds 32.
bool OldSoftspaceOperBackUp::cvertDataToBA(const QString &portName, QMap<QString, QList<BackInfo *> *> &relations,
                                           bool wholeLength)
{
    m_areaBytes.clear();
    const QList<BackInfo *> *list = relations.value(portName, nullptr);
    if (!list)
        return false;
    m_areaBytes = AreaMagic;
    m_areaBytes.append(QByteArray(HeadLength - 4, '\0'));
    // Zero unless this object has decoded a head before; then the field that was read is written
    // back.
    putU16(m_areaBytes, 4, m_areaField);
    for (const BackInfo *info : *list) {
        if (!info)
            continue;
        // Indexes are single bytes on the cards.
        appendU32(m_areaBytes, quint8(info->mstDevice));
        appendU32(m_areaBytes, quint8(info->mstPort));
        appendU32(m_areaBytes, quint8(info->slvDevice));
        appendU32(m_areaBytes, quint8(info->slvPort));
    }
    // Taken from the bytes appended, not from the list size, because null entries are skipped. An
    // empty list gives 0, which the reader accepts as an area without relations. The 16 bits have
    // room for 4095 records.
    putU16(m_areaBytes, 8, quint16(m_areaBytes.size() - HeadLength));
    // Has to follow the length field, which is part of the sum when wholeLength is true. The
    // check's own bytes 6-7 lie before both start points, so they are not summed.
    m_check = CaculateCRC(m_areaBytes, wholeLength ? 8 : HeadLength, m_areaBytes.size());
    putU16(m_areaBytes, 6, m_check);
    return true;
}

bool OldSoftspaceOperBackUp::beginWriteSoftSpaceBackup(HardwareOperCallback callback, void *user)
{
    if (m_areaBytes.isEmpty() || !m_device || !m_proxy)
        return false;
    m_writeCallback = callback;
    m_writeUser = user;
    PackageRequestWriteData *request = TGProtocolParser::writeHotBackUpInfo(
        m_device->getCommPortName(), quint8(m_device->getDeviceID()), Timeout, m_writeTag, false, AreaBase, 0,
        m_areaBytes.size(), m_areaBytes);
    if (!request)
        return false;
    // Connected before sending so that a quick completion is not missed. A refused request is
    // still this object's to release.
    connect(request, &PackageBase::CompleteRequestEvent, this, &OldSoftspaceOperBackUp::onCompleteWriteRequest);
    if (!m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

void OldSoftspaceOperBackUp::onCompleteWriteRequest(void *, PackageBase *reply)
{
    if (!reply)
        return;
    if (reply->getTag() != m_writeTag) {
        PackageBase::clear(reply);
        return;
    }
    const bool success = reply->isPackageSuccess();
    const HardwareOperResultEventArgs result = resultOf(success, reply);
    PackageBase::clear(reply);
    if (m_writeCallback)
        m_writeCallback(this, result, m_writeUser); // may delete this
}

bool OldSoftspaceOperBackUp::sendRead(PackageRequestReadData *request,
                                      void (OldSoftspaceOperBackUp::*slot)(void *, PackageBase *))
{
    if (!request)
        return false;
    connect(request, &PackageBase::CompleteRequestEvent, this, slot);
    if (!m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

bool OldSoftspaceOperBackUp::beginReadSoftSpaceBackupHead(HardwareOperCallback callback, void *user)
{
    if (!m_device || !m_proxy)
        return false;
    m_headCallback = callback;
    m_headUser = user;
    // Drops the pointers only; records of an earlier read belong to whoever took them through
    // getBkInfoList.
    m_relations.clear();
    return sendRead(TGProtocolParser::readHotBackUpInfo(m_device->getCommPortName(), quint8(m_device->getDeviceID()),
                                                        Timeout, m_headTag, AreaBase, 0, HeadLength),
                    &OldSoftspaceOperBackUp::onCompleteReadRequest);
}

// The length field is fetched a second time because the check covers it: a body length of 32 asks
// for 34 bytes.
bool OldSoftspaceOperBackUp::readBackUpData()
{
    // From area byte 8: the body length field, then the records.
    return sendRead(TGProtocolParser::readHotBackUpInfo(m_device->getCommPortName(), quint8(m_device->getDeviceID()),
                                                        Timeout, m_bodyTag, AreaBase, 8, m_bodyLength + 2),
                    &OldSoftspaceOperBackUp::onCompleteReadRequest);
}

bool OldSoftspaceOperBackUp::cvertByteToBkInfo(const QByteArray &body, quint16 bodyLength, quint16 check,
                                               const QString &portName, QList<BackInfo *> &relations)
{
    // All checks come before the first allocation, so a failure leaves relations untouched. With
    // bodyLength 32 the body must be 34 bytes, and its two records start at 2 and 18.
    if (body.size() != bodyLength + 2 || CaculateCRC(body, 0, body.size()) != check)
        return false;
    const int recordBytes = body.size() - 2;
    if (recordBytes <= 0 || recordBytes % RecordLength != 0)
        return false;
    for (int at = 2; at < body.size(); at += RecordLength) {
        auto *info = new BackInfo;
        info->mstComName = portName;
        info->slvComName = portName;
        // Each index is stored as 32 bits, low byte first, hence the steps of 4; only the low byte
        // is taken back.
        info->mstDevice = qint8(quint8(body.at(at)));
        info->mstPort = qint8(quint8(body.at(at + 4)));
        info->slvDevice = qint8(quint8(body.at(at + 8)));
        info->slvPort = qint8(quint8(body.at(at + 12)));
        relations.append(info);
    }
    return true;
}

// Serves the head and the body of a read. The flag reply requested by ReadSoftSpaceBkInfo also
// arrives here, matches neither tag and is just released.
void OldSoftspaceOperBackUp::onCompleteReadRequest(void *, PackageBase *reply)
{
    if (!reply)
        return;
    const QString tag = reply->getTag();
    if (tag != m_headTag && tag != m_bodyTag) {
        PackageBase::clear(reply);
        return;
    }
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    const QByteArray bytes = read ? read->data() : QByteArray();
    const bool ok = reply->isPackageSuccess();
    const HardwareOperResultEventArgs failed = resultOf(false, reply);
    PackageBase::clear(reply);

    if (tag == m_headTag) {
        if (!cvertDataToHead(bytes)) {
            // A failed read reports what went wrong with it, not the generic failure.
            if (m_headCallback)
                m_headCallback(this, ok ? resultOf(false, nullptr) : failed, m_headUser);
            return;
        }
        if (!ok) {
            if (m_headCallback)
                m_headCallback(this, failed, m_headUser);
            return;
        }
        // No body request is sent for an empty area; the relations were cleared at the start, so
        // success comes with an empty list.
        if (m_bodyLength == 0) {
            sendReadOperResult(true, nullptr);
            return;
        }
        // The start has already returned true, so a refused second request can only be reported
        // through the callback.
        if (!readBackUpData())
            sendReadOperResult(false, nullptr);
        return;
    }

    if (!ok) {
        if (m_headCallback)
            m_headCallback(this, failed, m_headUser);
        return;
    }
    sendReadOperResult(cvertDataToBody(bytes), nullptr);
}

bool OldSoftspaceOperBackUp::cvertDataToHead(const QByteArray &bytes)
{
    // Replaces any area built in this object, so a read must not come between building and
    // writing.
    m_areaBytes = bytes;
    if (!IsOldSoftSpace(bytes)) {
        m_areaBytes.clear();
        return false;
    }
    if (bytes.size() < HeadLength)
        return false;
    m_areaField = u16At(bytes, 4);
    m_check = u16At(bytes, 6);
    m_bodyLength = u16At(bytes, 8);
    return true;
}

bool OldSoftspaceOperBackUp::cvertDataToBody(const QByteArray &bytes)
{
    QList<BackInfo *> relations;
    if (!cvertByteToBkInfo(bytes, m_bodyLength, m_check, m_device ? m_device->getCommPortName() : QString(),
                           relations))
        return false;
    m_relations = relations;
    return true;
}

bool OldSoftspaceOperBackUp::ReadSoftSpaceBkInfo()
{
    if (!m_device || !m_proxy)
        return false;
    return sendRead(TGProtocolParser::readSoftwareSpace(m_device->getCommPortName(), quint8(m_device->getDeviceID()),
                                                        Timeout, m_flagTag, 0, FlagLength),
                    &OldSoftspaceOperBackUp::onCompleteReadRequest);
}

void OldSoftspaceOperBackUp::onCompleteReadRequestHead(void *, PackageBase *) {}

void OldSoftspaceOperBackUp::onCompleteWriteRequestSSFlag(void *, PackageBase *) {}

void OldSoftspaceOperBackUp::onCompleteWriteRequestHead(void *, PackageBase *reply)
{
    PackageBase::clear(reply);
}

void OldSoftspaceOperBackUp::connectPackageCompleteSignal(bool read, PackageBase *package)
{
    if (!package)
        return;
    if (read)
        connect(package, &PackageBase::CompleteRequestEvent, this, &OldSoftspaceOperBackUp::onCompleteReadRequest);
    else
        connect(package, &PackageBase::CompleteRequestEvent, this, &OldSoftspaceOperBackUp::onCompleteWriteRequest);
}

void OldSoftspaceOperBackUp::connectPackageCompleteSignalHead(bool read, PackageBase *package)
{
    if (!package)
        return;
    if (read)
        connect(package, &PackageBase::CompleteRequestEvent, this,
                &OldSoftspaceOperBackUp::onCompleteReadRequestHead);
    else
        connect(package, &PackageBase::CompleteRequestEvent, this,
                &OldSoftspaceOperBackUp::onCompleteWriteRequestHead);
}

void OldSoftspaceOperBackUp::connectSignalSSFlag(bool read, PackageBase *package)
{
    if (!package)
        return;
    if (read)
        connect(package, &PackageBase::CompleteRequestEvent, this,
                &OldSoftspaceOperBackUp::onCompleteReadRequestSSFlag);
    else
        connect(package, &PackageBase::CompleteRequestEvent, this,
                &OldSoftspaceOperBackUp::onCompleteWriteRequestSSFlag);
}

void OldSoftspaceOperBackUp::disConnectPackageCompleteSignal(PackageBase *package)
{
    // The null slot removes every connection of this signal to this object, whichever of the
    // connect methods made it.
    if (package)
        disconnect(package, &PackageBase::CompleteRequestEvent, this, nullptr);
}

// Keeps its caller in m_outerCallback, apart from m_headCallback, because the head read that may
// follow installs its own callback, ReadSoftSpaceBkCallback, which passes the result on to the
// outer one.
bool OldSoftspaceOperBackUp::beginReadSSFlagBackup(HardwareOperCallback callback, void *user)
{
    if (!m_device || !m_proxy)
        return false;
    m_outerCallback = callback;
    m_outerUser = user;
    return sendRead(TGProtocolParser::readSoftwareSpace(m_device->getCommPortName(), quint8(m_device->getDeviceID()),
                                                        Timeout, m_flagTag, 0, FlagLength),
                    &OldSoftspaceOperBackUp::onCompleteReadRequestSSFlag);
}

void OldSoftspaceOperBackUp::onCompleteReadRequestSSFlag(void *, PackageBase *reply)
{
    if (!reply)
        return;
    if (reply->getTag() != m_flagTag) {
        PackageBase::clear(reply);
        return;
    }
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    // Only the arrival of at least 4 bytes counts; their value is not looked at.
    const bool ok = reply->isPackageSuccess() && read && read->data().size() >= 4;
    const HardwareOperResultEventArgs failed = resultOf(false, reply);
    PackageBase::clear(reply);
    if (!ok) {
        if (m_outerCallback)
            m_outerCallback(this, failed, m_outerUser);
        return;
    }
    // The id is compared as a signed byte: 0 and 128 to 255 (-128 to -1) go on to the head read,
    // while 1 to 127 report success at once without reading relations.
    if (qint8(m_device->getDeviceID()) < 1) {
        // Only the first card of a link holds the area.
        if (!beginReadSoftSpaceBackupHead(&OldSoftspaceOperBackUp::ReadSoftSpaceBkCallback, this) && m_outerCallback)
            m_outerCallback(this, resultOf(false, nullptr), m_outerUser);
        return;
    }
    if (m_outerCallback)
        m_outerCallback(this, resultOf(true, nullptr), m_outerUser);
}

void OldSoftspaceOperBackUp::ReadSoftSpaceBkCallback(void *, HardwareOperResultEventArgs result, void *user)
{
    auto *self = static_cast<OldSoftspaceOperBackUp *>(user);
    if (self && self->m_outerCallback)
        self->m_outerCallback(self, result, self->m_outerUser);
}

// With a reply, its codes are copied whatever success says. Without one, fixed codes are filled
// in, so that a local outcome such as a failed sum check still yields a complete result.
HardwareOperResultEventArgs OldSoftspaceOperBackUp::resultOf(bool success, const PackageBase *reply)
{
    HardwareOperResultEventArgs r;
    r.success = success;
    r.fromNewLayout = false;
    if (reply) {
        r.commResult = int(reply->getCommResult());
        r.packageResult = int(reply->getPackResult());
        r.ackCode = reply->getAckCode();
    } else {
        r.commResult = 1;
        r.packageResult = success ? 0 : 245;
        r.ackCode = 0;
    }
    return r;
}

void OldSoftspaceOperBackUp::sendReadOperResult(bool success, const PackageBase *reply)
{
    if (m_headCallback)
        m_headCallback(this, resultOf(success, reply), m_headUser);
}

void OldSoftspaceOperBackUp::sendWriteOperResult(bool success, const PackageBase *reply)
{
    if (m_writeCallback)
        m_writeCallback(this, resultOf(success, reply), m_writeUser);
}
