/*
 * Builds read, write and file requests from a register target and takes little-endian fields or
 * byte runs back out of replies. The four make functions pass the same leading arguments: the
 * fixed host address, the target's card addressing, the register address as two 16-bit halves,
 * then timeout and tag. On the reply side, replyByte, replyField and heldBytes clip to what the
 * reply holds, while parseNumber, parseBytesForm and parsePlainBytes first let TGProtocolParser
 * check it against the expected length.
 */
#include "tgrequest_p.h"

#include "tgprotocolparser.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcRegisters, "orvanta.hostlink.registers", QtWarningMsg)

namespace Hostlink {
namespace Internal {

RegisterTarget senderTarget(const QString &portName, quint8 destination, quint32 address, int timeout,
                            const QString &tag)
{
    return cardTarget(portName, destination, SenderDevice, 0, 0, address, timeout, tag);
}

RegisterTarget cardTarget(const QString &portName, quint8 destination, quint8 deviceType, quint8 portAddress,
                          quint16 cardIndex, quint32 address, int timeout, const QString &tag)
{
    RegisterTarget target;
    target.portName = portName;
    target.destination = destination;
    target.deviceType = deviceType;
    target.portAddress = portAddress;
    target.cardIndex = cardIndex;
    target.address = address;
    target.timeout = timeout;
    target.tag = tag;
    return target;
}

// The request carries the address as two halves: 0x04000010 goes out as 0x0400 and 0x0010.
static quint16 highHalf(quint32 address) { return quint16(address >> 16); }
static quint16 lowHalf(quint32 address) { return quint16(address & 0xFFFF); }

PackageRequestReadData *makeReadRequest(const RegisterTarget &t, int length)
{
    // Created with new and not kept here, so the pointer belongs to the caller from this point on.
    return new PackageRequestReadData(t.portName, HostAddress, t.destination, t.deviceType, t.portAddress,
                                      t.cardIndex, highHalf(t.address), lowHalf(t.address), ReservedByte,
                                      t.timeout, t.tag, qMax(0, length));
}

PackageRequestWriteData *makeWriteRequest(const RegisterTarget &t, bool broadcast, const QByteArray &data,
                                          int length)
{
    // data is handed over at its own size beside the clamped length; nothing is trimmed or padded
    // here.
    return new PackageRequestWriteData(t.portName, HostAddress, t.destination, t.deviceType, t.portAddress,
                                       t.cardIndex, highHalf(t.address), lowHalf(t.address), ReservedByte,
                                       t.timeout, t.tag, broadcast, data, qMax(0, length));
}

PackageRequestReadFile *makeReadFileRequest(const RegisterTarget &t, int length, const QString &filePath)
{
    return new PackageRequestReadFile(t.portName, HostAddress, t.destination, t.deviceType, t.portAddress,
                                      t.cardIndex, highHalf(t.address), lowHalf(t.address), ReservedByte,
                                      t.timeout, t.tag, qMax(0, length), filePath);
}

PackageRequestWriteFile *makeWriteFileRequest(const RegisterTarget &t, bool broadcast, const QString &filePath,
                                              int fileOffset)
{
    // Unlike the lengths above, fileOffset is passed on unclamped.
    return new PackageRequestWriteFile(t.portName, HostAddress, t.destination, t.deviceType, t.portAddress,
                                       t.cardIndex, highHalf(t.address), lowHalf(t.address), ReservedByte,
                                       t.timeout, t.tag, broadcast, filePath, fileOffset);
}

QByteArray littleEndian(quint64 value, int count)
{
    QByteArray bytes(qMax(0, count), '\0');
    // Stops at 8 because shifting a 64-bit value by 64 or more is undefined; later bytes keep
    // their zero fill. 0x1234 with count 4 gives 34 12 00 00.
    for (int i = 0; i < count && i < 8; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

void appendLittleEndian(QByteArray *out, quint64 value, int count)
{
    // Runs to the full count, so the bytes past the eighth must be appended as explicit zeros. out
    // must not be null.
    for (int i = 0; i < count; ++i)
        out->append(char(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
}

quint8 replyByte(const PackageRequestReadData *reply, int index)
{
    if (!reply || index < 0)
        return 0;
    const QByteArray data = reply->data();
    // Both limits count: the array may be shorter or longer than the stated length. index is not
    // negative here, so the unsigned cast keeps its value.
    if (index >= data.size() || quint32(index) >= reply->dataLength())
        return 0;
    return quint8(data.at(index));
}

quint32 replyField(const PackageRequestReadData *reply, int start, int count)
{
    quint32 value = 0;
    // Four bytes fill the 32-bit result, so a larger count adds nothing. Bytes 10 27 (hex) with
    // count 2 give 0x2710, which is 10000.
    for (int i = 0; i < count && i < 4; ++i)
        value |= quint32(replyByte(reply, start + i)) << (8 * i);
    return value;
}

QByteArray heldBytes(const PackageRequestReadData *reply)
{
    if (!reply)
        return QByteArray();
    const QByteArray data = reply->data();
    // Compared as qint64 so that a large unsigned length cannot turn negative. Stating 8 but
    // holding 5 gives 5 bytes; stating 4 but holding 6 gives 4.
    return data.left(int(qMin<qint64>(reply->dataLength(), data.size())));
}

bool parseNumber(PackageRequestReadData *reply, int length, int *value)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    // With a null value the call is only a check of the reply.
    if (value)
        TGProtocolParser::ParseData(reply, value);
    return true;
}

bool parseBytesForm(PackageRequestReadData *reply, int length, QByteArray *bytes)
{
    // Cleared before the check, so a rejected reply cannot leave bytes of an earlier one behind.
    if (bytes)
        bytes->clear();
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    if (bytes) {
        // ParseBytes is given an array already set to length zero bytes, whatever the caller
        // passed in.
        bytes->fill('\0', length);
        TGProtocolParser::ParseBytes(reply, bytes);
    }
    return true;
}

bool parsePlainBytes(PackageRequestReadData *reply, int length, QByteArray *bytes)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    // The caller's array goes in with its present size and content, unlike in parseBytesForm.
    if (bytes)
        TGProtocolParser::ParseBytes(reply, bytes);
    return true;
}

bool parseLooseBytes(const PackageRequestReadData *reply, QByteArray *bytes)
{
    if (bytes)
        bytes->clear();
    // No expected length is checked: one held byte is enough. A null reply comes back as empty and
    // so fails below.
    const QByteArray held = heldBytes(reply);
    if (held.isEmpty())
        return false;
    if (bytes)
        *bytes = held;
    return true;
}

} // namespace Internal
} // namespace Hostlink
