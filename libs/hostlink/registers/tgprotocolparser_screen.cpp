#include "tgprotocolparser.h"

#include "tgrequest_p.h"

// Screen configuration of a sending card: the DVI block, the output-port
// records, the receiving-card counts and the sync control block.

using namespace Hostlink::Internal;

namespace {

constexpr int PortRecordSize = 9;
constexpr int LastPort = 15;

// Record addresses of the three port groups: ports 0-3, 4-7 and 8-15.
quint32 portRecordAddress(int port)
{
    if (port <= 3)
        return 0x02000050u + quint32(PortRecordSize * port);
    if (port <= 7)
        return 0x0200008Cu + quint32(PortRecordSize * port);
    return 0x020000E8u + quint32(PortRecordSize * port);
}

quint32 cardCountAddress(int port, int kind)
{
    const quint32 base = port <= 7 ? 0x03100000u : 0x03100100u;
    return base + quint32(port * 32 + kind * 2);
}

PackageRequestReadData *readPortGroup(const QString &portName, unsigned char destination, int timeout,
                                      const QString &tag, int groupFirst, int groupLast, int first, int last)
{
    if (first < groupFirst || first > groupLast || last < groupFirst || last > groupLast || last < first)
        return nullptr;
    return readSender(portName, destination, portRecordAddress(first), timeout, tag,
                      (last - first + 1) * PortRecordSize);
}

PackageRequestWriteData *writePortGroup(const QString &portName, unsigned char destination, int timeout,
                                        const QString &tag, bool broadcast, int groupFirst, int groupLast,
                                        int first, QList<TGProtocolParser::PortInfo *> *ports)
{
    if (!ports || first < groupFirst || first > groupLast || first + ports->size() > groupLast + 1)
        return nullptr;
    QByteArray data;
    TGProtocolParser::PortInfoToPortData(ports, &data);
    return writeSender(portName, destination, portRecordAddress(first), timeout, tag, broadcast, data,
                       data.size());
}

} // namespace

PackageRequestWriteData *TGProtocolParser::writeDVIInfo(const QString &portName, unsigned char destination,
                                                        int timeout, const QString &tag, bool broadcast,
                                                        unsigned short width, unsigned short height,
                                                        unsigned short offsetX, unsigned short offsetY)
{
    // The card wants the cut width on a multiple of 8, then the true width last.
    const unsigned rounded = (width % 8 == 0) ? width : ((width + 8u) & ~7u);
    const QByteArray data = littleEndian(rounded, 2) + littleEndian(height, 2) + littleEndian(offsetX, 2)
        + littleEndian(offsetY, 2) + littleEndian(width, 2);
    return writeSender(portName, destination, 0x02000024, timeout, tag, broadcast, data, 10);
}

PackageRequestWriteData *TGProtocolParser::writeDVIWidth(const QString &portName, unsigned char destination,
                                                         int timeout, const QString &tag, bool broadcast,
                                                         unsigned short width)
{
    return writeSender(portName, destination, 0x0200002C, timeout, tag, broadcast, littleEndian(width, 2), 2);
}

PackageRequestWriteData *TGProtocolParser::writeDVIHeight(const QString &portName, unsigned char destination,
                                                          int timeout, const QString &tag, bool broadcast,
                                                          unsigned short height)
{
    return writeSender(portName, destination, 0x02000026, timeout, tag, broadcast, littleEndian(height, 2), 2);
}

PackageRequestReadData *TGProtocolParser::readDVIInfo(const QString &portName, unsigned char destination,
                                                      int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x02000026, timeout, tag, 8);
}

bool TGProtocolParser::parseDVIInfo(PackageRequestReadData *reply, unsigned short &width, unsigned short &height,
                                    unsigned short &offsetX, unsigned short &offsetY)
{
    if (!IsPackageIntegrated(reply, 8))
        return false;
    // The read starts at the block's height, two bytes into the block.
    height = quint16(replyField(reply, 0, 2));
    offsetX = quint16(replyField(reply, 2, 2));
    offsetY = quint16(replyField(reply, 4, 2));
    width = quint16(replyField(reply, 6, 2));
    return true;
}

PackageRequestReadData *TGProtocolParser::readsenderPortDataInFirst4Port(const QString &portName,
                                                                         unsigned char destination, int timeout,
                                                                         unsigned char firstPort,
                                                                         unsigned char lastPort, const QString &tag)
{
    return readPortGroup(portName, destination, timeout, tag, 0, 3, firstPort, lastPort);
}

PackageRequestReadData *TGProtocolParser::readsenderPortDataIn5To8Port(const QString &portName,
                                                                       unsigned char destination, int timeout,
                                                                       unsigned char firstPort,
                                                                       unsigned char lastPort, const QString &tag)
{
    return readPortGroup(portName, destination, timeout, tag, 4, 7, firstPort, lastPort);
}

PackageRequestReadData *TGProtocolParser::readsenderPortDataIn9To16Port(const QString &portName,
                                                                        unsigned char destination, int timeout,
                                                                        unsigned char firstPort,
                                                                        unsigned char lastPort, const QString &tag)
{
    return readPortGroup(portName, destination, timeout, tag, 8, LastPort, firstPort, lastPort);
}

PackageRequestWriteData *TGProtocolParser::writesenderPortDataInFirst4Port(const QString &portName,
                                                                           unsigned char destination, int timeout,
                                                                           const QString &tag, bool broadcast,
                                                                           unsigned char firstPort,
                                                                           QList<TGProtocolParser::PortInfo *> *ports)
{
    return writePortGroup(portName, destination, timeout, tag, broadcast, 0, 3, firstPort, ports);
}

PackageRequestWriteData *TGProtocolParser::writesenderPortDataIn5To8Port(const QString &portName,
                                                                         unsigned char destination, int timeout,
                                                                         const QString &tag, bool broadcast,
                                                                         unsigned char firstPort,
                                                                         QList<TGProtocolParser::PortInfo *> *ports)
{
    return writePortGroup(portName, destination, timeout, tag, broadcast, 4, 7, firstPort, ports);
}

PackageRequestWriteData *TGProtocolParser::writesenderPortDataIn9To16Port(const QString &portName,
                                                                          unsigned char destination, int timeout,
                                                                          const QString &tag, bool broadcast,
                                                                          unsigned char firstPort,
                                                                          QList<TGProtocolParser::PortInfo *> *ports)
{
    return writePortGroup(portName, destination, timeout, tag, broadcast, 8, LastPort, firstPort, ports);
}

PackageRequestReadData *TGProtocolParser::readsenderPortData(const QString &portName, unsigned char destination,
                                                             int timeout, unsigned char port, const QString &tag)
{
    if (port > LastPort)
        return nullptr;
    return readSender(portName, destination, portRecordAddress(port), timeout, tag, PortRecordSize);
}

PackageRequestWriteData *TGProtocolParser::writesenderPortData(const QString &portName, unsigned char destination,
                                                               int timeout, const QString &tag, bool broadcast,
                                                               unsigned char port, TGProtocolParser::PortInfo info)
{
    // Past port 15 the address rule runs into the input block at 0x02000178.
    if (port > LastPort)
        return nullptr;
    QList<PortInfo *> one{&info};
    QByteArray data;
    PortInfoToPortData(&one, &data);
    return writeSender(portName, destination, portRecordAddress(port), timeout, tag, broadcast, data,
                       PortRecordSize);
}

bool TGProtocolParser::parsesenderPortData(PackageRequestReadData *reply, QList<TGProtocolParser::PortInfo *> *ports)
{
    if (!reply)
        return false;
    if (reply->getCommResult() != CommResults::ok) {
        qCDebug(lcRegisters) << "CommResults::not ok";
        return false;
    }
    if (reply->getAckCode() != AckOk) {
        qCDebug(lcRegisters) << "AckResults::not ok";
        return false;
    }
    const int length = int(qMin<quint32>(reply->dataLength(), quint32(reply->data().size())));
    if (length <= 0 || !ports)
        return false;
    for (int s = 0; s < length; s += PortRecordSize) {
        auto *info = new PortInfo;
        info->enable = replyByte(reply, s) == 0;
        info->width = quint16(replyField(reply, s + 1, 2));
        info->height = quint16(replyField(reply, s + 3, 2));
        info->x = quint16(replyField(reply, s + 5, 2));
        info->y = quint16(replyField(reply, s + 7, 2));
        ports->append(info);
    }
    return true;
}

bool TGProtocolParser::PortInfoToPortData(QList<TGProtocolParser::PortInfo *> *ports, QByteArray *out)
{
    if (!ports || !out)
        return false;
    for (const PortInfo *info : qAsConst(*ports)) {
        if (!info)
            return false;
    }
    for (const PortInfo *info : qAsConst(*ports)) {
        // The card's byte is "disabled", the inverse of the flag.
        out->append(char(info->enable ? 0 : 1));
        appendLittleEndian(out, info->width, 2);
        appendLittleEndian(out, info->height, 2);
        appendLittleEndian(out, info->x, 2);
        appendLittleEndian(out, info->y, 2);
    }
    return true;
}

PackageRequestReadData *TGProtocolParser::readNumberOfCardOrScanBoardInPort(const QString &portName,
                                                                            unsigned char destination, int timeout,
                                                                            const QString &tag, int port, CardType kind)
{
    return readSender(portName, destination, cardCountAddress(port, kind), timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeNumberOfCardOrScanBoardInPort(const QString &portName,
                                                                              unsigned char destination, int timeout,
                                                                              const QString &tag, bool broadcast,
                                                                              int port, CardType kind, int count)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 2, count);
    return writeSender(portName, destination, cardCountAddress(port, kind), timeout, tag, broadcast, data, 2);
}

bool TGProtocolParser::parseNumberOfCardOrScanBoardInPort(PackageRequestReadData *reply, int &port, CardType &kind,
                                                          int *count)
{
    port = 0;
    kind = CardType(0);
    if (!IsPackageIntegrated(reply, 2))
        return false;
    if (count)
        ParseData(reply, count);
    const quint32 d = reply->address() - 0x03100000u;
    if (d < 256) {
        port = int(d / 32);
        kind = CardType((d % 32) / 2);
    } else {
        const quint32 e = reply->address() - 0x03100200u;
        port = int(e / 32) + 8;
        kind = CardType((e % 32) / 2);
    }
    return true;
}

PackageRequestWriteData *TGProtocolParser::setSender_EnableSyncAndTotalData(const QString &portName,
                                                                            unsigned char destination, int timeout,
                                                                            const QString &tag, bool broadcast,
                                                                            bool syncEnabled, unsigned int firstTotal,
                                                                            unsigned int secondTotal)
{
    const QByteArray data = QByteArray(1, char(syncEnabled ? 1 : 0)) + littleEndian(firstTotal & 0xFFFF, 2)
        + littleEndian(secondTotal & 0xFFFF, 2);
    return writeSender(portName, destination, 0x020000D4, timeout, tag, broadcast, data, 5);
}

bool TGProtocolParser::ConvertInt32ToByte(QByteArray *out, unsigned int value, unsigned char count)
{
    if (!out)
        return false;
    // Counts above 4 give zero bytes past the value.
    out->append(littleEndian(value, count));
    return true;
}
