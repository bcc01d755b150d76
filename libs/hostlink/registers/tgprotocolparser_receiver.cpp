#include "tgprotocolparser.h"

#include "tgrequest_p.h"

#include <QFileInfo>

// Registers of one receiving card (device type 1), reached through a sending
// card's output port: the parameter block and its single registers, identity,
// status, smart-LED, colour restore, the red gamma table and commands.

using namespace Hostlink::Internal;

namespace {

PackageRequestReadData *receiverRead(const QString &portName, unsigned char destination, unsigned char portAddress,
                                     unsigned short cardIndex, quint32 address, int timeout, const QString &tag,
                                     int length)
{
    return readCard(portName, destination, ReceiverDevice, portAddress, cardIndex, address, timeout, tag, length);
}

PackageRequestWriteData *receiverWrite(const QString &portName, unsigned char destination, unsigned char portAddress,
                                       unsigned short cardIndex, quint32 address, int timeout, const QString &tag,
                                       bool broadcast, const QByteArray &data, int length)
{
    return writeCard(portName, destination, ReceiverDevice, portAddress, cardIndex, address, timeout, tag, broadcast,
                     data, length);
}

PackageRequestWriteData *receiverValueWrite(const QString &portName, unsigned char destination,
                                            unsigned char portAddress, unsigned short cardIndex, quint32 address,
                                            int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    TGProtocolParser::PatchDataWithoutUnLockCodes(&data, 1, value);
    return receiverWrite(portName, destination, portAddress, cardIndex, address, timeout, tag, broadcast, data, 1);
}

} // namespace


PackageRequestReadData *TGProtocolParser::readGamma(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000000, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeGamma(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x02000000, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseGamma(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readGlobalBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000001, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeGlobalBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x02000001, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseGlobalBrightness(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readRedBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000002, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeRedBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x02000002, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseRedBrightness(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readGreenBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000003, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeGreenBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x02000003, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseGreenBrightness(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readBlueBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000004, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeBlueBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x02000004, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseBlueBrightness(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readRgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200005D, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeRgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x0200005D, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseRgain(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readGgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200005E, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeGgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x0200005E, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseGgain(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readBgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200005F, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::writeBgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return receiverValueWrite(portName, destination, portAddress, cardIndex, 0x0200005F, timeout, tag, broadcast, value);
}
bool TGProtocolParser::parseBgain(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::readScannerBase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000000, timeout, tag, 512);
}

PackageRequestWriteData *TGProtocolParser::writeScannerBase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x02000000, timeout, tag, broadcast, data, data.size());
}
bool TGProtocolParser::parseScannerBase(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 512, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadOnePackageSBParameters(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag, int length)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000000, timeout, tag, length);
}

PackageRequestReadData *TGProtocolParser::readScannerSerialNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200008B, timeout, tag, 2);
}

PackageRequestReadData *TGProtocolParser::readScannerBoardAngle(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200009B, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeScannerBoardAngle(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x0200009B, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData *TGProtocolParser::readScannerSmartLedEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x020000F3, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::readColorRestoreSwitch(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x02000130, timeout, tag, 1);
}

PackageRequestReadData *TGProtocolParser::ReadBitErrorRateData(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0200014B, timeout, tag, 2);
}

bool TGProtocolParser::ParseBitErrorRateData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 2, bytes);
}

PackageRequestWriteData *TGProtocolParser::writeScanner18BitEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool on)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x0200019C, timeout, tag, false,
                         QByteArray(1, char(on ? 5 : 0)), 1);
}

PackageRequestWriteData *TGProtocolParser::setZedadUzarInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool on, int firstValue, int secondValue)
{
    // The second value travels as sign and magnitude.
    const unsigned magnitude = secondValue < 0 ? 0u - unsigned(secondValue) : unsigned(secondValue);
    QByteArray data(3, '\0');
    data[0] = char(on ? 5 : 0);
    data[1] = char(firstValue & 0xFF);
    data[2] = char((magnitude & 0xFF) | (secondValue < 0 ? 0x80u : 0u));
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x0200019D, timeout, tag, false, data, 3);
}

PackageRequestReadData *TGProtocolParser::readScannerModeID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x00000000, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::writeScannerBoardRecalculateCmd(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x01000012, timeout, tag, false,
                         QByteArray(1, char(0x00)), 1);
}

PackageRequestWriteData *TGProtocolParser::WriteBitErrorRateClearData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x01000076, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::writeScannerMoudleOperCmd(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x01000079, timeout, tag, broadcast, data, 11);
}

PackageRequestReadData *TGProtocolParser::readScannerSmartLedNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x03002000, timeout, tag, 5);
}


// ---- red gamma table ----

PackageRequestReadData *TGProtocolParser::readRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x05000000, timeout, tag, 1024);
}

PackageRequestReadFile *TGProtocolParser::readRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &filePath)
{
    return makeReadFileRequest(cardTarget(portName, destination, ReceiverDevice, portAddress, cardIndex, 0x05000000,
                                          timeout, tag),
                               1024, filePath);
}

PackageRequestWriteData *TGProtocolParser::writeRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x05000000, timeout, tag, broadcast, data,
                         data.size());
}

PackageRequestWriteFile *TGProtocolParser::writeRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QString &filePath, int fileOffset)
{
    return makeWriteFileRequest(cardTarget(portName, destination, ReceiverDevice, portAddress, cardIndex, 0x05000000,
                                           timeout, tag),
                                broadcast, filePath, fileOffset);
}

PackageRequestWriteData *TGProtocolParser::writeRedGammaTableData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int offset)
{
    return receiverWrite(portName, destination, portAddress, cardIndex, 0x05000000u + quint32(offset), timeout, tag,
                         broadcast, data, data.size());
}

bool TGProtocolParser::parseRedGammaTable(PackageRequestReadData *reply)
{
    // Only the bytes decide; the caller has already looked at the results.
    return reply && reply->dataLength() == 1024 && reply->data().size() >= 1024;
}

bool TGProtocolParser::parseRedGammaTable(PackageRequestReadFile *reply, QString &filePath)
{
    filePath.clear();
    if (!reply)
        return false;
    const QFileInfo file(reply->fileNameWithPath());
    if (!file.exists() || !file.isFile() || file.size() != 1024)
        return false;
    filePath = reply->fileNameWithPath();
    return true;
}


PackageRequestReadData *TGProtocolParser::readScannerFPGAInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x08000000, timeout, tag, 256);
}

PackageRequestReadData *TGProtocolParser::readScannerMCUinfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x09000000, timeout, tag, 256);
}

PackageRequestReadData *TGProtocolParser::ReadAllStatus(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x0A000000, timeout, tag, 82);
}

PackageRequestReadData *TGProtocolParser::readColorRestoreInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x12009000, timeout, tag, 256);
}

PackageRequestReadData *TGProtocolParser::ReadDoubleVoltageStatus(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x14000420, timeout, tag, 4);
}

PackageRequestReadData *TGProtocolParser::readScannerSmartLedSerialNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int length, int timeout, const QString &tag)
{
    return receiverRead(portName, destination, portAddress, cardIndex, 0x16000000, timeout, tag, length);
}
