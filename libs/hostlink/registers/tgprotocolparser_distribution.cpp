/*
 * Builds the read and write requests for cabinet layout, rotation and distribution registers, and
 * decodes the distribution replies. For list or map input, a write method has a Combine method
 * pack the values into a byte buffer, works out the register address from port and position, and
 * hands both to a request helper. The parsers recover table port and entry, or kind, from the
 * address kept in the reply, by reversing the arithmetic of the matching read method. Each read
 * and parse pair must therefore change together, as must each record size and the stride used in
 * its address.
 */
#include "tgprotocolparser.h"

#include "tgrequest_p.h"

#include <QFileInfo>

// Where each cabinet of a port's chain sits (distribution), how large it is
// (load), and how cabinets and ports are rotated; plus the distribution tables
// of device type 3.

using namespace Hostlink::Internal;

namespace {

constexpr int PortCount = 16;
constexpr quint32 DistributionBase = 0x04000000;
// One table port owns 0x1000 bytes, which at 4 bytes an entry is room for 1024 entries.
constexpr quint32 DistributionBlock = 0x1000;

// Fixed-point coordinates of the rotation records: ten-thousandths, truncated.
quint32 tenThousandths(double value)
{
    // Going through qint64 keeps negative coordinates defined, since converting a negative double
    // straight to an unsigned type is undefined. 1.5 gives 15000, and -0.5 gives -5000, stored as
    // 0xFFFFEC78.
    return quint32(qint64(value * 10000.0));
}

// Each port has a 32-byte row of 2-byte counts indexed by kind, so kind must stay below 16 or it
// reaches the next row. Ports 0-3 and 4-7 live in two separate banks, and higher ports wrap modulo
// 8. Port 5, kind 1 gives 0x04009000 + 32 + 2 = 0x04009022.
quint32 distributedCountAddress(int tablePort, int kind)
{
    const quint32 t = quint32(tablePort) % 8u;
    if (t <= 3)
        return 0x04008000u + 32u * t + 2u * quint32(kind);
    return 0x04009000u + 32u * (t - 4u) + 2u * quint32(kind);
}

} // namespace

PackageRequestWriteData *TGProtocolParser::writeEthernetPortDistribute(const QString &portName,
                                                                       unsigned char destination, unsigned char port,
                                                                       const QList<QPoint> &positions, int timeout,
                                                                       const QString &tag, bool broadcast,
                                                                       unsigned short firstPosition)
{
    QByteArray data;
    CombinePortLocData(&data, positions);
    // A position takes 4 bytes, so firstPosition lets a long chain be sent in several parts. Port
    // 2 from position 3 starts at 0x03000000 + 0x2000 + 12 = 0x0300200C. The 0x1000 stride leaves
    // 1024 positions per port; going beyond that runs into the next port.
    const quint32 address = 0x03000000u + 0x1000u * port + 4u * firstPosition;
    return writeCard(portName, destination, SenderDevice, port, 0, address, timeout, tag, broadcast, data,
                     data.size());
}

PackageRequestWriteData *TGProtocolParser::writeEthernetPortScannerBoardLoad(const QString &portName,
                                                                             unsigned char destination,
                                                                             unsigned char port, QList<QSize *> *sizes,
                                                                             int timeout, const QString &tag,
                                                                             bool broadcast,
                                                                             unsigned short firstPosition)
{
    QByteArray data;
    CombinePortSizeData(&data, sizes);
    // Uses the same port and position strides as the location table, so one firstPosition
    // addresses the same cabinet in both.
    const quint32 address = 0x03200000u + 0x1000u * port + 4u * firstPosition;
    return writeCard(portName, destination, SenderDevice, port, 0, address, timeout, tag, broadcast, data,
                     data.size());
}

// Touches only the 2-byte count of one port; port 3 is at 0x02700206. The overload taking a map
// rewrites the counts of all 16 ports.
PackageRequestWriteData *TGProtocolParser::writeEthernetPortZoneCount(const QString &portName,
                                                                      unsigned char destination, unsigned char port,
                                                                      unsigned short count, int timeout,
                                                                      const QString &tag, bool broadcast)
{
    return writeCard(portName, destination, SenderDevice, port, 0, 0x02700200u + 2u * port, timeout, tag,
                     broadcast, littleEndian(count, 2), 2);
}

// Ports absent from a non-empty map are written as zero, not left as they were.
PackageRequestWriteData *TGProtocolParser::writeEthernetPortZoneCount(const QString &portName,
                                                                      unsigned char destination,
                                                                      const QMap<unsigned char, unsigned short> &counts,
                                                                      int timeout, const QString &tag, bool broadcast)
{
    QByteArray data;
    CombinePortZoneCountData(&data, counts);
    return writeSender(portName, destination, 0x02700200, timeout, tag, broadcast, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::writeEthernetPortScannerBoardRotate(
    const QString &portName, unsigned char destination, unsigned char port, QList<float> *angles,
    QList<QPointF *> *centres, QList<QPointF *> *positions, QList<QSize *> *sizes, int timeout, const QString &tag,
    bool broadcast, unsigned short firstPosition)
{
    QByteArray data;
    CombineCabRotateData(&data, angles, centres, positions, sizes);
    // The factor 32 is the record size produced by CombineCabRotateData, and 0x2000 holds 256 such
    // records per port. Port 1 from position 2 starts at 0x02701000 + 0x2000 + 64 = 0x02703040.
    const quint32 address = 0x02701000u + 0x2000u * port + 32u * firstPosition;
    return writeCard(portName, destination, SenderDevice, port, 0, address, timeout, tag, broadcast, data,
                     data.size());
}

// A non-empty offsets map fills 16 slots of 12 bytes, so the write covers 0x02700130 up to
// 0x027001EF and ends below the zone counts at 0x02700200. Ports without an offset are zeroed.
PackageRequestWriteData *TGProtocolParser::writesenderPortOffsetDataForRotate(
    const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast,
    const QMap<unsigned char, QPointF *> &offsets, const QMap<unsigned char, QSize *> &sizes)
{
    QByteArray data;
    CombinePortOffsetData(&data, offsets, sizes);
    return writeSender(portName, destination, 0x02700130, timeout, tag, broadcast, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::writeSenderGlobalRotationControl(const QString &portName,
                                                                            unsigned char destination, int timeout,
                                                                            const QString &tag, bool on)
{
    return writeSender(portName, destination, 0x02700000, timeout, tag, false, QByteArray(1, char(on ? 0xA8 : 0x00)),
                       1);
}

// Replaces the whole port selection: a port missing from the list has its bit cleared, and an
// empty list clears all 16. Ports 0 and 3 give mask 0x0009, sent as 09 00.
PackageRequestWriteData *TGProtocolParser::writeSenderPortRotateControl(const QString &portName,
                                                                        unsigned char destination, int timeout,
                                                                        const QString &tag,
                                                                        const QList<unsigned char> &ports)
{
    // Ports outside 0-15 have no bit; a port listed twice sets its bit once.
    quint16 mask = 0;
    for (unsigned char port : ports) {
        if (port < PortCount)
            mask |= quint16(1u << port);
    }
    // The 31 bytes run from 0x02700001 to 0x0270001F, starting just after the global control byte
    // so that it keeps its value. Everything behind the two mask bytes is sent as zero, including
    // 0x02700004, the address writeSenderRecalculateRotate writes to.
    QByteArray data(31, '\0');
    data[0] = char(mask & 0xFF);
    data[1] = char(mask >> 8);
    return writeSender(portName, destination, 0x02700001, timeout, tag, false, data, 31);
}

PackageRequestWriteData *TGProtocolParser::writeSenderRecalculateRotate(const QString &portName,
                                                                        unsigned char destination, int timeout,
                                                                        const QString &tag)
{
    return writeSender(portName, destination, 0x02700004, timeout, tag, false, QByteArray(1, char(0xA8)), 1);
}

// The offset counts from the global control byte at 0x02700000, so offset 0x200 reaches the zone
// count of port 0.
PackageRequestReadData *TGProtocolParser::readRotationData(const QString &portName, unsigned char destination,
                                                           int timeout, const QString &tag, int offset, int length)
{
    return readSender(portName, destination, 0x02700000u + quint32(offset), timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::writeRotationData(const QString &portName, unsigned char destination,
                                                             int timeout, const QString &tag, int offset, int length,
                                                             const QByteArray &data)
{
    return writeSender(portName, destination, 0x02700000u + quint32(offset), timeout, tag, false, data, length);
}

// ---- distribution tables of device type 3 ----

PackageRequestReadData *TGProtocolParser::readDistributeEthernetPortScannerX(const QString &portName,
                                                                             unsigned char destination,
                                                                             unsigned char portAddress,
                                                                             unsigned short cardIndex, int timeout,
                                                                             const QString &tag,
                                                                             unsigned int tablePort,
                                                                             unsigned int entry)
{
    // The horizontal value sits 2 bytes into the entry: table port 2, entry 5 gives 0x04000000 +
    // 0x2000 + 20 + 2 = 0x04002016.
    const quint32 address = DistributionBase + DistributionBlock * tablePort + 4u * entry + 2u;
    return readCard(portName, destination, DistributionDevice, portAddress, cardIndex, address, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readDistributeEthernetPortScannerY(const QString &portName,
                                                                             unsigned char destination,
                                                                             unsigned char portAddress,
                                                                             unsigned short cardIndex, int timeout,
                                                                             const QString &tag,
                                                                             unsigned int tablePort,
                                                                             unsigned int entry)
{
    // This is 2 bytes after the horizontal value and already on the boundary where entry + 1
    // starts, which is why the parser for this value has to step back.
    const quint32 address = DistributionBase + DistributionBlock * tablePort + 4u * entry + 4u;
    return readCard(portName, destination, DistributionDevice, portAddress, cardIndex, address, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeDistributeEthernetPortScannerY(
    const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex,
    int timeout, const QString &tag, bool broadcast, unsigned int tablePort, unsigned int entry, int value)
{
    const quint32 address = DistributionBase + DistributionBlock * tablePort + 4u * entry + 4u;
    QByteArray data;
    // Only the low two bytes of the value are sent, so it should fit in 16 bits; 300 becomes 2C
    // 01.
    PatchDataWithoutUnLockCodes(&data, 2, value);
    return writeCard(portName, destination, DistributionDevice, portAddress, cardIndex, address, timeout, tag,
                     broadcast, data, 2);
}

// A null reply leaves both references untouched, whereas a reply that parseNumber rejects has
// already set them. Check the return value before using either.
bool TGProtocolParser::parseDistributeEthernetPortScannerX(PackageRequestReadData *reply, int &tablePort, int &entry,
                                                           int *value)
{
    if (!reply)
        return false;
    const quint32 d = reply->address() - DistributionBase;
    tablePort = int(d / DistributionBlock);
    // Integer division drops the 2-byte offset inside the entry: 0x04002016 leaves 0x16 = 22
    // within the block, and 22 / 4 is entry 5.
    entry = int((d % DistributionBlock) / 4);
    return parseNumber(reply, 2, value);
}

bool TGProtocolParser::parseDistributeEthernetPortScannerY(PackageRequestReadData *reply, int &tablePort, int &entry,
                                                           int *value)
{
    if (!reply)
        return false;
    // The vertical value of entry i sits 4 bytes past the entry's start, so
    // step back before decoding to give back the entry it was read for.
    const quint32 d = reply->address() - DistributionBase - 4u;
    // The step back also matters at the end of a block. Entry 1023 of table port 2 is read at
    // 0x04003000; less 4 it is 0x2FFC, which decodes to port 2, entry 1023 instead of port 3,
    // entry 0.
    tablePort = int(d / DistributionBlock);
    entry = int((d % DistributionBlock) / 4);
    return parseNumber(reply, 2, value);
}

// Reads a port's whole 4096-byte block into a file. That length is DistributionBlock and also the
// size the parser insists on, so the three values belong together.
PackageRequestReadFile *TGProtocolParser::readDistributeEthernetPortScannerXY(
    const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex,
    int timeout, const QString &tag, int tablePort, const QString &filePath)
{
    const quint32 address = DistributionBase + DistributionBlock * quint32(tablePort);
    return makeReadFileRequest(cardTarget(portName, destination, DistributionDevice, portAddress, cardIndex, address,
                                          timeout, tag),
                               4096, filePath);
}

PackageRequestWriteFile *TGProtocolParser::writeDistributeEthernetPortScannerXY(
    const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex,
    int timeout, const QString &tag, bool broadcast, int tablePort, const QString &filePath, int fileOffset)
{
    // The address is the start of the port's block whatever fileOffset is; the offset is only
    // passed on with the file path.
    const quint32 address = DistributionBase + DistributionBlock * quint32(tablePort);
    return makeWriteFileRequest(cardTarget(portName, destination, DistributionDevice, portAddress, cardIndex,
                                           address, timeout, tag),
                                broadcast, filePath, fileOffset);
}

bool TGProtocolParser::parseDistributeEthernetPortScannerXY(PackageRequestReadFile *reply, int &tablePort,
                                                            QString &filePath)
{
    tablePort = 0;
    filePath.clear();
    if (!reply)
        return false;
    // The file decides, not the transport result.
    const QFileInfo file(reply->fileNameWithPath());
    // Exactly one full block is accepted, so a shorter or longer file is refused. Both outputs
    // then stay at 0 and empty, as set above.
    if (!file.exists() || !file.isFile() || file.size() != 4096)
        return false;
    filePath = reply->fileNameWithPath();
    tablePort = int((reply->address() - DistributionBase) / DistributionBlock);
    return true;
}

PackageRequestReadData *TGProtocolParser::readDistributeNumberOfCardOrScanBoardInPort(
    const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex,
    int timeout, const QString &tag, int tablePort, CardType kind)
{
    return readCard(portName, destination, DistributionDevice, portAddress, cardIndex,
                    distributedCountAddress(tablePort, kind), timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeDistributeNumberOfCardOrScanBoardInPort(
    const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex,
    int timeout, const QString &tag, bool broadcast, int tablePort, CardType kind, int count)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 2, count);
    return writeCard(portName, destination, DistributionDevice, portAddress, cardIndex,
                     distributedCountAddress(tablePort, kind), timeout, tag, broadcast, data, 2);
}

// Reverses distributedCountAddress, so the port comes back reduced to 0-7: a count requested for
// port 9 is reported for port 1. On failure the port and kind are both zero.
bool TGProtocolParser::parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData *reply, int &tablePort,
                                                                    CardType &kind, int *count)
{
    tablePort = 0;
    kind = CardType(0);
    if (!parseNumber(reply, 2, count))
        return false;
    // The subtraction is unsigned, so an address below the first bank wraps to a huge number and
    // fails the same test. The limit 128 is four rows of 32 bytes, ports 0-3.
    const quint32 d = reply->address() - 0x04008000u;
    if (d < 128) {
        tablePort = int(d / 32);
        kind = CardType((d % 32) / 2);
    } else {
        const quint32 e = reply->address() - 0x04009000u;
        // For 0x04009022 the remainder is 34: 34 / 32 + 4 is port 5, and (34 % 32) / 2 is kind 1.
        tablePort = int(e / 32) + 4;
        kind = CardType((e % 32) / 2);
    }
    return true;
}

// ---- conversions ----

bool TGProtocolParser::CombinePortLocData(QByteArray *out, const QList<QPoint> &positions)
{
    if (!out || positions.isEmpty())
        return false;
    // Earlier content is dropped only after the input has been accepted; on a false return the
    // buffer is unchanged.
    out->clear();
    out->reserve(positions.size() * 4);
    for (const QPoint &point : positions) {
        // Each coordinate keeps its low 16 bits, so -1 is stored as FF FF and values beyond 16
        // bits lose their upper part. Point (256, 128) becomes 00 01 80 00.
        appendLittleEndian(out, quint32(point.x()), 2);
        appendLittleEndian(out, quint32(point.y()), 2);
    }
    return true;
}

// Unlike the position list, an empty size list succeeds and yields an empty buffer. The QSize
// objects are only read and stay with the caller.
bool TGProtocolParser::CombinePortSizeData(QByteArray *out, QList<QSize *> *sizes)
{
    if (!out || !sizes)
        return false;
    out->clear();
    out->reserve(sizes->size() * 4);
    for (const QSize *size : qAsConst(*sizes)) {
        // A missing size counts as an empty cabinet rather than a crash.
        appendLittleEndian(out, size ? quint32(size->width()) : 0u, 2);
        appendLittleEndian(out, size ? quint32(size->height()) : 0u, 2);
    }
    return true;
}

bool TGProtocolParser::CombinePortZoneCountData(QByteArray *out, const QMap<unsigned char, unsigned short> &counts)
{
    if (!out || counts.isEmpty())
        return false;
    out->clear();
    // Walking the ports instead of the map gives every port its fixed place, port 3 at bytes 6-7,
    // and ignores keys above 15. The result is always 32 bytes.
    for (int port = 0; port < PortCount; ++port)
        appendLittleEndian(out, counts.value(static_cast<unsigned char>(port), 0), 2);
    return true;
}

// Packs one 32-byte record per cabinet: angle 2, centre 8, position 8, size 4 and padding 10
// bytes. The four lists are parallel, so index i must mean the same cabinet in each.
bool TGProtocolParser::CombineCabRotateData(QByteArray *out, QList<float> *angles, QList<QPointF *> *centres,
                                            QList<QPointF *> *positions, QList<QSize *> *sizes)
{
    if (!out || !centres)
        return false;
    // Every cabinet needs all four values; refuse rather than read past a list.
    const int count = centres->size();
    if (!angles || !positions || !sizes || angles->size() != count || positions->size() != count
        || sizes->size() != count)
        return false;
    // All pointers are checked before the buffer is cleared, so one missing entry rejects the
    // whole set and no half-built table is left behind.
    for (int i = 0; i < count; ++i) {
        if (!centres->at(i) || !positions->at(i) || !sizes->at(i))
            return false;
    }
    out->clear();
    out->reserve(count * 32);
    for (int i = 0; i < count; ++i) {
        const float hundredths = angles->at(i) * 100.0f;
        // The angle is cut to whole hundredths and passes through qint32 so that negative angles
        // stay defined: 45.5 gives 4550, stored as C6 11, and -1.5 gives -150, stored as 6A FF.
        appendLittleEndian(out, quint32(qint32(hundredths)), 2);
        appendLittleEndian(out, tenThousandths(centres->at(i)->x()), 4);
        appendLittleEndian(out, tenThousandths(centres->at(i)->y()), 4);
        appendLittleEndian(out, tenThousandths(positions->at(i)->x()), 4);
        appendLittleEndian(out, tenThousandths(positions->at(i)->y()), 4);
        appendLittleEndian(out, quint32(sizes->at(i)->width()), 2);
        appendLittleEndian(out, quint32(sizes->at(i)->height()), 2);
        // The padding brings the 22 bytes of values up to the 32-byte stride; without it every
        // record after the first would be misplaced.
        out->append(10, '\0');
    }
    return true;
}

bool TGProtocolParser::CombinePortOffsetData(QByteArray *out, const QMap<unsigned char, QPointF *> &offsets,
                                             const QMap<unsigned char, QSize *> &sizes)
{
    if (!out || offsets.isEmpty())
        return false;
    out->clear();
    for (int port = 0; port < PortCount; ++port) {
        const QPointF *offset = offsets.value(static_cast<unsigned char>(port), nullptr);
        if (!offset) {
            // A port without an offset still fills its slot, even if it has a size, because later
            // ports are found by place alone: port 5 must begin at byte 60, register 0x0270016C.
            out->append(QByteArray(12, '\0'));
            continue;
        }
        // A port with an offset but no size gets an empty region.
        const QSize *size = sizes.value(static_cast<unsigned char>(port), nullptr);
        appendLittleEndian(out, size ? quint32(size->width()) : 0u, 2);
        appendLittleEndian(out, size ? quint32(size->height()) : 0u, 2);
        appendLittleEndian(out, tenThousandths(offset->x()), 4);
        appendLittleEndian(out, tenThousandths(offset->y()), 4);
    }
    return true;
}
