/*
 * Converts gamut settings to and from a 256-byte card block and exchanges them with the receiving
 * cards. A read-back is a chain: getInfoFromHW() asks for the switch, and its completion asks for
 * the block. A write sends each target two packages, a save sends one. Packages carry a token, by
 * which completions are matched to the current read or to a counted run, so late replies from an
 * earlier request are dropped. Results are reported by signals, a run giving one signal for all
 * its targets.
 */
#include "colourgamut/colourgamutaccessor.h"

#include "colourgamut/colourgamutdata.h"
#include "colourgamut/colourgamutlog.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "packagerequest.h"
#include "tgprotocolparser.h"

#include <cmath>

namespace {

// The read completions compare their tags with the first two constants. Completions of writes and
// saves go by token alone.
const QString kSwitchTag = QStringLiteral("scannerColorRestoreSwitch");
const QString kInfoTag = QStringLiteral("scannerColorRestoreInfo");
const QString kMatrixTag = QStringLiteral("SetColorRestoreMatrixAndEnable");
const QString kSendTag = QStringLiteral("scannerSendColorRestoreInfo");
const QString kSendLastTag = QStringLiteral("scannerSendColorRestoreInfo_complete");
const QString kSaveTag = QStringLiteral("scannerSaveColorRestoreInfo");
const QString kSaveLastTag = QStringLiteral("scannerSaveColorRestoreInfo_complete");

// These bytes open a packed block; decodeColorRestoreInfo() takes a block without them as never
// set.
const uchar kMagic[4] = {0x47, 0x63, 0x09, 0x6D};

// A block field: the product truncated toward zero and kept inside 16 bits.
// A product a rounding error below a whole number (0.0003 x 10000 is
// 2.99...) counts as that number: a value read from a card and written back
// unchanged would otherwise lose a step at each write.
quint16 fieldValue(double value, double factor)
{
    const double product = value * factor + 1e-6;
    // Negative values, NaN and both infinities become 0; positive infinity does not go to the top
    // of the range.
    if (!std::isfinite(product) || product <= 0.0)
        return 0;
    // With factor 10 the top is reached at a luminance of 6553.5, with factor 10000 at a
    // coordinate of 6.5535.
    if (product >= 65535.0)
        return 0xFFFF;
    return quint16(product);
}

// What a finished read hands over; the package itself is released.
struct ReadReply
{
    quint64 token = 0;
    bool success = false;
    QString tag;
    QByteArray data;
};

// All that is needed later is copied out before the package is cleared, as it must not be used
// afterwards.
ReadReply takeReadReply(PackageBase *package, quint64 token)
{
    ReadReply reply;
    reply.token = token;
    reply.success = package->isPackageSuccess();
    reply.tag = package->getTag();
    // A package of another type leaves the data empty, which the size checks of both read
    // completions refuse.
    if (auto *read = dynamic_cast<PackageRequestReadData *>(package))
        reply.data = read->data();
    PackageBase::clear(package);
    return reply;
}

// Low byte first: 0x1900 is stored as 00 19. The block must already reach offset + 1.
void putWord(QByteArray &block, int offset, quint16 value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

uchar byteAt(const QByteArray &block, int offset)
{
    // Bytes past the end read as 0, so a short block can be decoded without reading outside it.
    return offset < block.size() ? uchar(block.at(offset)) : 0;
}

ushort wordAt(const QByteArray &block, int offset)
{
    return ColourGamutAccessor::getTrueVakue(byteAt(block, offset), byteAt(block, offset + 1));
}

// This order, R, G, B, W, fixes the layout of the block; decodeGamut() lists its points the same
// way.
QList<const CIEValue *> pointsOf(const RGBCIE *gamut)
{
    return {gamut->getRLed(), gamut->getGLed(), gamut->getBLed(), gamut->getWLed()};
}

// Offsets of one gamut: x, y of R, G, B, W, then the four luminances.
void packGamut(QByteArray &block, int base, const RGBCIE *gamut)
{
    // A missing or incomplete gamut leaves its 24 bytes as the caller filled them.
    if (!gamut || !gamut->isComplete())
        return;
    const QList<const CIEValue *> points = pointsOf(gamut);
    for (int i = 0; i < 4; ++i) {
        // With base 16 the x of green (i = 1) is at 20, its y at 22 and its luminance at 34. A red
        // x of 0.64 is stored as 6400 at offset 16.
        putWord(block, base + 4 * i, fieldValue(points.at(i)->Cx(), 10000.0));
        putWord(block, base + 4 * i + 2, fieldValue(points.at(i)->Cy(), 10000.0));
        putWord(block, base + 16 + 2 * i, fieldValue(points.at(i)->Lum(), 10.0));
    }
}

void decodeGamut(const QByteArray &block, int base, RGBCIE *gamut, const char *prefix)
{
    // The pointers lead into the caller's gamut, whose four points must exist; the loop overwrites
    // them without judging the values.
    CIEValue *points[4] = {gamut->getRLed(), gamut->getGLed(), gamut->getBLed(), gamut->getWLed()};
    const char names[4] = {'R', 'G', 'B', 'W'};
    for (int i = 0; i < 4; ++i) {
        const double x = double(float(wordAt(block, base + 4 * i)) / 10000.0f);
        const double y = double(float(wordAt(block, base + 4 * i + 2)) / 10000.0f);
        const double lum = double(float(wordAt(block, base + 16 + 2 * i)) / 10.0f);
        points[i]->setCx(x);
        points[i]->setCy(y);
        points[i]->setLum(lum);
        qCDebug(lcColourGamut).nospace() << prefix << names[i] << "Cx...." << x << "..." << prefix << names[i]
                                         << "Cy..." << y << "..." << prefix << names[i] << "Lum..." << lum;
    }
}

// The signed device number is stored as an unsigned byte, so -1 becomes 255.
DeviceBase target(const QString &port, qint8 device, quint8 portIndex, quint16 card)
{
    DeviceBase d;
    d.comName = port;
    d.senderIndex = quint8(device);
    d.portIndex = portIndex;
    d.scannerIndex = card;
    return d;
}

} // namespace

ColourGamutAccessor::ColourGamutAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy), m_pColorRestoreInfo(new ColorRestoreInfo)
{
}

ColourGamutAccessor::~ColourGamutAccessor()
{
    delete m_pColorRestoreInfo;
}

void ColourGamutAccessor::setListDeviceBase(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                            const QList<CabinetInfo *> &cabinets)
{
    // The list is replaced, not extended. A device entry carries 0xFF and 0xFFFF in place of port
    // and card, a port entry 0xFFFF in place of the card. Null entries and cabinets without a
    // device are dropped. Entries are not merged, so a cabinet whose device is also listed is
    // addressed twice.
    m_targets.clear();
    for (const DeviceBaseInfo *device : devices) {
        if (device)
            m_targets << target(device->getCommPortName(), device->getDeviceID(), 0xFF, 0xFFFF);
    }
    for (const PortInfo *port : ports) {
        if (port)
            m_targets << target(port->getCommPortName(), port->getDeviceID(), port->getPortIndex(), 0xFFFF);
    }
    for (const CabinetInfo *cabinet : cabinets) {
        const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        if (device)
            m_targets << target(device->getCommPortName(), device->getDeviceID(), quint8(cabinet->getUnPortID()),
                                cabinet->getUnConnectID());
    }
}

bool ColourGamutAccessor::readColorRestoreSwitch(const QString &port, uchar device, uchar portIndex, ushort card,
                                                 int timeout, const QString &tag)
{
    // The request goes out under the current read token, which getInfoFromHW() renews at the start
    // of a read-back; both reads of the chain share it.
    return submitRead(TGProtocolParser::readColorRestoreSwitch(port, device, portIndex, card, timeout, tag),
                      &ColourGamutAccessor::slot_completedReadColorRestoreSwitch, Qt::AutoConnection, m_readToken);
}

bool ColourGamutAccessor::readColorRestoreInfo(const QString &port, uchar device, uchar portIndex, ushort card,
                                               int timeout, const QString &tag)
{
    return submitRead(TGProtocolParser::readColorRestoreInfo(port, device, portIndex, card, timeout, tag),
                      &ColourGamutAccessor::slot_completedReadColorRestoreInfo, Qt::AutoConnection, m_readToken);
}

bool ColourGamutAccessor::SendSetColorRestoreMatrixAndEnable(const QString &port, uchar device, uchar portIndex,
                                                             ushort card, int timeout, const QString &tag,
                                                             const QByteArray &data)
{
    // Uses the current write token. A completion is counted only if that token has an entry in
    // m_writeRuns, which setColorRestoreInfoToHW() makes beforehand.
    return submitWrite(
        TGProtocolParser::sendSetColorRestoreMatrixAndEnable(port, device, portIndex, card, timeout, tag, data),
        &ColourGamutAccessor::slot_completedSendSetColorRestoreMatrixAndEnable, Qt::AutoConnection, m_writeToken);
}

bool ColourGamutAccessor::SendSetColorRestoreInfo(const QString &port, uchar device, uchar portIndex, ushort card,
                                                  int timeout, const QString &tag, const QByteArray &data)
{
    return submitWrite(TGProtocolParser::sendSetColorRestoreInfo(port, device, portIndex, card, timeout, tag, data),
                       &ColourGamutAccessor::slot_completedSendSetColorRestoreInfo, Qt::AutoConnection,
                       m_writeToken);
}

// ---- the two formats

QByteArray ColourGamutAccessor::packColorRestoreInfoData(const ColorRestoreInfo *info)
{
    if (!info)
        return QByteArray();
    // Starting from 0xFF gives every byte that is not written a fixed value. The layout is 4
    // opening bytes, the type at 4, the original gamut at 16, the target at 40 and the matrix from
    // 64.
    QByteArray block(256, char(0xFF));
    for (int i = 0; i < 4; ++i)
        block[i] = char(kMagic[i]);
    switch (info->getRGBCIEType()) {
    case RGBCIEType::NTSC: block[4] = char(0x01); break;
    case RGBCIEType::PAL: block[4] = char(0x00); break;
    // A custom gamut shares 0xFF with the filler; the decoder reads any value but 0 and 1 as
    // custom.
    default: block[4] = char(0xFF); break;
    }
    packGamut(block, 16, info->getOrigannalCIE());
    packGamut(block, 40, info->getTargetCIE());
    const QList<quint16> matrix = info->lsAdjustMatrix();
    // The usual 16 entries fill bytes 64 to 95. The second condition stops a longer list at the
    // end of the block, after 96 entries.
    for (int i = 0; i < matrix.size() && 64 + 2 * i + 1 < block.size(); ++i)
        putWord(block, 64 + 2 * i, matrix.at(i));
    return block;
}

QByteArray ColourGamutAccessor::packMatrixAndEnable(const ColorRestoreInfo *info, bool enable)
{
    QByteArray record;
    // 0x02 means on, the same value the switch read-back tests for. The coefficients follow in
    // either case, so switching off still sends them.
    record.append(char(enable ? 0x02 : 0xFF));
    if (!info)
        return record;
    const QList<quint16> matrix = info->lsAdjustMatrix();
    // Picks the 3x3 part out of the 4x4 matrix: entries 0 to 2, 4 to 6 and 8 to 10. With the
    // switch byte a full record has 10 bytes; an empty matrix leaves the switch byte alone.
    for (int i = 0; i < matrix.size() && i <= 10; ++i) {
        if (i == 3 || i == 7)
            continue;
        // One byte per coefficient: 1.0 (256) and above is the byte's top, a
        // negative entry (two's complement above 0x7FFF) is 0.
        const qint16 entry = qint16(matrix.at(i));
        record.append(char(entry < 0 ? 0 : qMin<int>(entry, 0xFF)));
    }
    return record;
}

void ColourGamutAccessor::decodeColorRestoreInfo(const QByteArray &block, ColorRestoreInfo *info)
{
    if (!info)
        return;
    // The size is tested first, since the comparison reads four bytes. On a mismatch just the flag
    // changes and the other values in info stay as they were.
    if (block.size() < 4 || !std::equal(kMagic, kMagic + 4, reinterpret_cast<const uchar *>(block.constData()))) {
        info->setIsEverSetted(false);
        return;
    }
    // Decoding goes into a local record, so an unusable block cannot leave info half overwritten.
    ColorRestoreInfo decoded;
    const uchar kind = byteAt(block, 4);
    decoded.setRGBCIEType(kind == 0x01 ? RGBCIEType::NTSC : kind == 0x00 ? RGBCIEType::PAL : RGBCIEType::Custom);
    decodeGamut(block, 16, decoded.getOrigannalCIE(), "");
    decodeGamut(block, 40, decoded.getTargetCIE(), "target");
    if (!isUsableGamut(decoded.getOrigannalCIE()) || !isUsableGamut(decoded.getTargetCIE())) {
        // Nothing the correction could be computed from: as if never set.
        info->setIsEverSetted(false);
        return;
    }
    QList<quint16> matrix;
    // Reads back the 16 words from bytes 64 to 95 as they are, without checking them against the
    // two gamuts.
    for (int i = 0; i < 16; ++i)
        matrix << wordAt(block, 64 + 2 * i);
    info->setIsEverSetted(true);
    info->setRGBCIEType(decoded.getRGBCIEType());
    *info->getOrigannalCIE() = *decoded.getOrigannalCIE();
    *info->getTargetCIE() = *decoded.getTargetCIE();
    info->setLsAdjustMatrix(matrix);
}

void ColourGamutAccessor::parasColorRestoreInfo(const QByteArray &block)
{
    decodeColorRestoreInfo(block, m_pColorRestoreInfo);
}

// ---- read-back

bool ColourGamutAccessor::getInfoFromHW(const CabinetInfo *cabinet)
{
    const DeviceBaseInfo *device = cabinet ? cabinet->getDeviceInfo() : nullptr;
    // A false return means that nothing was requested and no signal will follow.
    if (!device)
        return false;
    // The address is kept as a copy because the second read is sent later, from the first one's
    // completion, where the cabinet is not at hand.
    m_readCabinet = target(device->getCommPortName(), device->getDeviceID(), quint8(cabinet->getUnPortID()),
                           cabinet->getUnConnectID());
    // The new token must be set before the request is made; replies to an earlier read-back then
    // no longer match and are ignored.
    m_readToken = nextToken();
    const DeviceBase &c = m_readCabinet;
    return readColorRestoreSwitch(c.comName, c.senderIndex, c.portIndex, c.scannerIndex, kTimeoutMs, kSwitchTag);
}

void ColourGamutAccessor::slot_completedReadColorRestoreSwitch(void *, PackageBase *package)
{
    if (!package)
        return;
    // tokenOf() is evaluated before the call, while the package still exists.
    const ReadReply reply = takeReadReply(package, tokenOf(package));
    if (reply.token != m_readToken || reply.tag != kSwitchTag)
        return;
    const QByteArray &data = reply.data;
    // A failed switch read ends the chain, and the block is not requested. On success no signal is
    // sent from here; the outcome arrives with the block's signal.
    if (!reply.success || data.size() != 1) {
        emit signal_completedReadColorRestoreSwitch(this, false);
        return;
    }
    // Any byte other than 0x02 counts as off.
    m_colorRestoreSwitch = uchar(data.at(0)) == 0x02;
    const DeviceBase &c = m_readCabinet;
    // If the link refuses the second read no completion will come, so the failure is reported at
    // once.
    if (!readColorRestoreInfo(c.comName, c.senderIndex, c.portIndex, c.scannerIndex, kTimeoutMs, kInfoTag))
        emit signal_completedReadColorRestoreInfo(this, false);
}

void ColourGamutAccessor::slot_completedReadColorRestoreInfo(void *, PackageBase *package)
{
    if (!package)
        return;
    const ReadReply reply = takeReadReply(package, tokenOf(package));
    if (reply.token != m_readToken || reply.tag != kInfoTag)
        return;
    const QByteArray &data = reply.data;
    // A partial block is refused here, before it can touch the stored settings.
    if (!reply.success || data.size() != 256) {
        emit signal_completedReadColorRestoreInfo(this, false);
        return;
    }
    // The signal's true means that the block arrived whole. Whether it held usable settings is
    // told by the ever-set flag of the stored record.
    parasColorRestoreInfo(data);
    emit signal_completedReadColorRestoreInfo(this, true);
}

// ---- writes

bool ColourGamutAccessor::setColorRestoreInfoToHW(const ColorRestoreInfo *info, bool enable)
{
    // False is returned for a missing info alone. Other failures return true and are reported by
    // the signal, which can be sent before this method returns.
    if (!info)
        return false;
    // Both packages are built once, ahead of the loop, so all targets get identical bytes.
    const QByteArray record = packMatrixAndEnable(info, enable);
    const QByteArray block = packColorRestoreInfoData(info);
    if (m_targets.isEmpty()) {
        // Nothing addressed is nothing written: the caller hears of it.
        emit signal_completedSendSetColorRestoreInfo(this, false);
        return true;
    }
    // The token is set before the first send, because both send methods read it from the member.
    m_writeToken = nextToken();
    Run &run = m_writeRuns[m_writeToken];
    for (int i = 0; i < m_targets.size(); ++i) {
        const DeviceBase &t = m_targets.at(i);
        // The closing tag goes on the last target's block; the matrix packages all carry the same
        // tag.
        const QString tag = i == m_targets.size() - 1 ? kSendLastTag : kSendTag;
        bool sent = SendSetColorRestoreMatrixAndEnable(t.comName, t.senderIndex, t.portIndex, t.scannerIndex,
                                                       kTimeoutMs, kMatrixTag, record);
        if (sent) {
            // The count covers packages the link has accepted, two per target: three targets wait
            // for six completions.
            ++run.pending;
            sent = SendSetColorRestoreInfo(t.comName, t.senderIndex, t.portIndex, t.scannerIndex, kTimeoutMs, tag,
                                           block);
        }
        if (!sent) {
            // The run ends here; completions of what was already queued are ignored.
            qCWarning(lcColourGamut) << "colour restore write refused by the link";
            // This ends the life of the run reference, so the loop must not go on after it.
            m_writeRuns.remove(m_writeToken);
            emit signal_completedSendSetColorRestoreInfo(this, false);
            return true;
        }
        ++run.pending;
    }
    return true;
}

void ColourGamutAccessor::writeCompleted(PackageBase *package)
{
    if (!package)
        return;
    // Token and result are read before the package is cleared.
    const quint64 token = tokenOf(package);
    const bool success = package->isPackageSuccess();
    PackageBase::clear(package);
    // Looking up with find() matters: operator[] would make a new run for a late completion of one
    // already removed.
    auto it = m_writeRuns.find(token);
    if (it == m_writeRuns.end())
        return;
    // A failure sticks: later successes cannot turn the result back to true.
    it->result = it->result && success;
    if (--it->pending > 0)
        return;
    // The result is copied before the entry is erased, and the entry is erased before the signal,
    // so a slot that starts another write finds this run already gone.
    const bool result = it->result;
    m_writeRuns.erase(it);
    emit signal_completedSendSetColorRestoreInfo(this, result);
}

void ColourGamutAccessor::slot_completedSendSetColorRestoreMatrixAndEnable(void *, PackageBase *package)
{
    writeCompleted(package);
}

void ColourGamutAccessor::slot_completedSendSetColorRestoreInfo(void *, PackageBase *package)
{
    writeCompleted(package);
}

// ---- save

bool ColourGamutAccessor::sendSaveRestoreInfoToHW()
{
    // Unlike a write, a save without targets returns false and sends no signal.
    if (m_targets.isEmpty())
        return false;
    // The token is local and passed straight to submitWrite(), so a save leaves the current write
    // token alone.
    const quint64 token = nextToken();
    Run &run = m_saveRuns[token];
    for (int i = 0; i < m_targets.size(); ++i) {
        const DeviceBase &t = m_targets.at(i);
        const QString tag = i == m_targets.size() - 1 ? kSaveLastTag : kSaveTag;
        PackageRequestWriteData *request = TGProtocolParser::writeSaveScanBoardParameters(
            t.comName, t.senderIndex, t.portIndex, t.scannerIndex, kTimeoutMs, tag, false);
        if (!submitWrite(request, &ColourGamutAccessor::slot_completedSaveScanBoardParameters, Qt::AutoConnection,
                         token)) {
            qCWarning(lcColourGamut) << "save command refused by the link";
            // Once the run is removed, completions of save commands already queued find no entry
            // and are dropped, so the failure is reported once.
            m_saveRuns.remove(token);
            emit signal_completedSaveScanBoardParameters(this, false);
            return true;
        }
        ++run.pending;
    }
    return true;
}

void ColourGamutAccessor::slot_completedSaveScanBoardParameters(void *, PackageBase *package)
{
    if (!package)
        return;
    const quint64 token = tokenOf(package);
    const bool success = package->isPackageSuccess();
    PackageBase::clear(package);
    // Counts like writeCompleted() but in its own map and with its own signal, so a save and a
    // write under way together do not mix. Each target adds one completion here, not two.
    auto it = m_saveRuns.find(token);
    if (it == m_saveRuns.end())
        return;
    it->result = it->result && success;
    if (--it->pending > 0)
        return;
    const bool result = it->result;
    m_saveRuns.erase(it);
    emit signal_completedSaveScanBoardParameters(this, result);
}
