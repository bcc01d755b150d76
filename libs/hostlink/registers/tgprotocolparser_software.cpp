#include "tgprotocolparser.h"

#include "tgdecode_p.h"

#include <climits>

// Screen configuration, the software space and raw register access of a
// sending card, plus the special packs the program loader sends.

using namespace Hostlink::Internal;

namespace {

constexpr quint32 SoftwareSpace = 0x05000000;
constexpr quint32 HardwareScreenConfig = 0x02100000;
constexpr int HardwareScreenConfigLength = 15;

quint32 softwareAddress(int offset)
{
    // A 32-bit sum: large offsets carry into the high half.
    return SoftwareSpace + quint32(offset);
}

} // namespace

PackageRequestReadData *TGProtocolParser::readSoftwareSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, int offset, int length)
{
    return readSender(portName, destination, softwareAddress(offset), timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::writeSoftwareSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int offset, int length, const QByteArray &data)
{
    return writeSender(portName, destination, softwareAddress(offset), timeout, tag, broadcast, data, length);
}

PackageRequestWriteData *TGProtocolParser::writeSaveSendCardsParameters(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast)
{
    return writeSender(portName, destination, 0x01000001, timeout, tag, broadcast, oneByte(0x00), 1);
}

PackageRequestReadData *TGProtocolParser::readHardwareScreenConfig(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, HardwareScreenConfig, timeout, tag, HardwareScreenConfigLength);
}

bool TGProtocolParser::parseHardwareScreenConfig(PackageRequestReadData *reply, unsigned char *marker0, unsigned char *marker1, unsigned short *x, unsigned short *y, unsigned short *cabinetWidth, unsigned short *cabinetHeight, unsigned short *columns, unsigned short *rows, unsigned short *cabinetsPerPort, unsigned char *wiring)
{
    return parseAccepted(reply, HardwareScreenConfigLength, [&](PackageRequestReadData *r) {
        auto set = [](auto *out, auto value) {
            if (out)
                *out = value;
        };
        set(marker0, replyByte(r, 0));
        set(marker1, replyByte(r, 1));
        set(x, u16At(r, 2));
        set(y, u16At(r, 4));
        set(cabinetWidth, u16At(r, 6));
        set(cabinetHeight, u16At(r, 8));
        // Columns are byte 11 and rows byte 10, against the byte order.
        set(columns, quint16(replyByte(r, 11)));
        set(rows, quint16(replyByte(r, 10)));
        set(cabinetsPerPort, u16At(r, 13));
        set(wiring, replyByte(r, 12));
    });
}

PackageRequestReadData *TGProtocolParser::readHardwareScreenConfigFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, HardwareScreenConfig, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::WriteHardwareScreenConfigFlag(const QString &portName, unsigned char destination, unsigned char marker0, unsigned char marker1, bool broadcast, int timeout, const QString &tag)
{
    return writeSender(portName, destination, HardwareScreenConfig, timeout, tag, broadcast,
                       oneByte(marker0) + oneByte(marker1), 2);
}

PackageRequestReadData *TGProtocolParser::readComplexScreenFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0200004A, timeout, tag, 1);
}

bool TGProtocolParser::parseComplexScreenFlag(PackageRequestReadData *reply, bool *flag)
{
    bool value = false;
    if (!parseFlagByte(reply, value, true))
        return false;
    if (flag)
        *flag = value;
    return true;
}

PackageRequestWriteData *TGProtocolParser::WriteComplexScreenFlag(const QString &portName, unsigned char destination, bool flag, int timeout, bool broadcast, const QString &tag)
{
    return writeSender(portName, destination, 0x0200004A, timeout, tag, broadcast, flagByte(flag), 1);
}

PackageRequestWriteData *TGProtocolParser::WriteApplyScreenInfoFlag(const QString &portName, unsigned char destination, int timeout, bool broadcast, const QString &tag, const QByteArray &data)
{
    // Same register as setSender_EnableSyncAndTotalData, packed by the caller.
    return writeSender(portName, destination, 0x020000D4, timeout, tag, broadcast, data, 5);
}

PackageRequestReadData *TGProtocolParser::ReadSenderRegisterAddressData(const QString &portName, unsigned char destination, unsigned int address, int timeout, const QString &tag, unsigned int length)
{
    return readSender(portName, destination, address, timeout, tag, int(qMin<uint>(length, INT_MAX)));
}

bool TGProtocolParser::parseSenderRegisterAddressData(PackageRequestReadData *reply, unsigned int length, QByteArray *bytes)
{
    if (length > uint(INT_MAX))
        return false;
    return parsePlainBytes(reply, int(length), bytes);
}

PackageRequestWriteData *TGProtocolParser::WriteSenderRegisterAddressData(const QString &portName, unsigned char destination, unsigned int address, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSender(portName, destination, address, timeout, tag, false, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::WriteScannerRegisterAddressData(const QString &portName, unsigned char destination, int address, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return writeCard(portName, destination, ReceiverDevice, portAddress, cardIndex, quint32(address), timeout, tag,
                     false, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::WriteupdateStartspecialpack(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int address, const QByteArray &data)
{
    return writeSender(portName, destination, address, timeout, tag, broadcast, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::WriteupdateStartspecialpack(const QString &portName, unsigned char destination, DeviceTypes deviceType, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, unsigned int address, const QByteArray &data)
{
    return writeCard(portName, destination, quint8(deviceType), portAddress, cardIndex, address, timeout, tag,
                     broadcast, data, data.size());
}

PackageRequestReadData *TGProtocolParser::readspecialpack(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, DeviceTypes deviceType, int timeout, const QString &tag, unsigned int address, int length)
{
    return readCard(portName, destination, quint8(deviceType), portAddress, cardIndex, address, timeout, tag, length);
}

PackageRequestReadData *TGProtocolParser::readThresholdValueQS13X(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int address, int length)
{
    return readSender(portName, destination, address, timeout, tag, length);
}

bool TGProtocolParser::parseThresholdValueQS13X(PackageRequestReadData *reply, QByteArray *bytes, int length)
{
    return parsePlainBytes(reply, length, bytes);
}
