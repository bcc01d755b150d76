#include "tgprotocolparser.h"

#include "tgdecode_p.h"

#include <QFileInfo>

// Single registers and commands of a receiving card (device type 1): gamma
// table, driver-chip register, mapping, size, save/lock/kill/self-test,
// beacon, colour restore, cabinet information, correction, colour
// temperature and the coefficient commands.

using namespace Hostlink::Internal;

namespace {

constexpr quint32 RedGammaTable = 0x0E000000;
constexpr int RedGammaTableLength = 8192;

PackageRequestReadData *cardRead(const QString &portName, unsigned char destination, unsigned char portAddress,
                                 unsigned short cardIndex, quint32 address, int timeout, const QString &tag,
                                 int length)
{
    return readCard(portName, destination, ReceiverDevice, portAddress, cardIndex, address, timeout, tag, length);
}

PackageRequestWriteData *cardWrite(const QString &portName, unsigned char destination, unsigned char portAddress,
                                   unsigned short cardIndex, quint32 address, int timeout, const QString &tag,
                                   bool broadcast, const QByteArray &data, int length)
{
    return writeCard(portName, destination, ReceiverDevice, portAddress, cardIndex, address, timeout, tag, broadcast,
                     data, length);
}

} // namespace

// ---- red gamma table -----------------------------------------------------------------

PackageRequestReadFile *TGProtocolParser::readSender_RedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &filePath)
{
    return makeReadFileRequest(cardTarget(portName, destination, ReceiverDevice, portAddress, cardIndex, RedGammaTable,
                                          timeout, tag),
                               RedGammaTableLength, filePath);
}

PackageRequestWriteFile *TGProtocolParser::writeSender_RedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QString &filePath, int offset)
{
    return makeWriteFileRequest(cardTarget(portName, destination, ReceiverDevice, portAddress, cardIndex,
                                           RedGammaTable, timeout, tag),
                                broadcast, filePath, offset);
}

PackageRequestWriteData *TGProtocolParser::writeSender_RedGammaTableData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int offset)
{
    return cardWrite(portName, destination, portAddress, cardIndex, RedGammaTable + quint32(offset), timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::parseSender_RedGammaTable(PackageRequestReadFile *reply, QString &filePath)
{
    filePath.clear();
    // A file of the right size left by an earlier read must not pass for this
    // one, so the read itself has to have succeeded.
    if (!reply || !reply->isPackageSuccess())
        return false;
    const QFileInfo file(reply->fileNameWithPath());
    if (!file.isFile() || file.size() != RedGammaTableLength)
        return false;
    filePath = reply->fileNameWithPath();
    return true;
}

// ---- driver-chip register, mapping, size and commands ------------------------------------

PackageRequestReadData *TGProtocolParser::readConfigRegister(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x01000019, timeout, tag, 11);
}

PackageRequestWriteData *TGProtocolParser::writeConfigRegister(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000019, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::parseConfigRegister(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 11, bytes);
}

PackageRequestWriteData *TGProtocolParser::WriteMappingFrontToScaner(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, unsigned short length)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x19000000, timeout, tag, broadcast, data, length);
}

PackageRequestWriteData *TGProtocolParser::WriteScanerMapping(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, bool on)
{
    // Off is 0x01, not 0x00.
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000088, timeout, tag, broadcast, flagByte(on, 0x05, 0x01), 1);
}

PackageRequestWriteData *TGProtocolParser::SaveScannerFontLibToFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000079, timeout, tag, broadcast, oneByte(0x05), 1);
}

PackageRequestReadData *TGProtocolParser::readScanBoardSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x02000017, timeout, tag, 4);
}

PackageRequestWriteData *TGProtocolParser::writeScanBoardSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, unsigned short width, unsigned short height)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000017, timeout, tag, broadcast, le16(width) + le16(height), 4);
}

bool TGProtocolParser::parseScanBoardSize(PackageRequestReadData *reply, unsigned short &width, unsigned short &height)
{
    return parseAccepted(reply, 4, [&](PackageRequestReadData *r) {
        width = u16At(r, 0);
        height = u16At(r, 2);
    });
}

PackageRequestWriteData *TGProtocolParser::writeSaveScanBoardParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000011, timeout, tag, broadcast, oneByte(0x00), 1);
}

PackageRequestWriteData *TGProtocolParser::writeSetLockMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000102, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData *TGProtocolParser::writeSetKillMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000100, timeout, tag, broadcast, data, 1);
}

PackageRequestReadData *TGProtocolParser::readSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x02000101, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000101, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return writeSelfTestMode(portName, destination, portAddress, cardIndex, timeout, tag, false, data);
}

bool TGProtocolParser::parseSelfTestMode(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parsePlainBytes(reply, 1, bytes);
}

PackageRequestWriteData *TGProtocolParser::writeBeaconStatus(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x0100009B, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::sendSetColorRestoreMatrixAndEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000130, timeout, tag, false, data, 10);
}

PackageRequestWriteData *TGProtocolParser::sendSetColorRestoreInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x12009000, timeout, tag, false, data, 256);
}

// ---- cabinet information and correction ------------------------------------------------

PackageRequestReadData *TGProtocolParser::readCabinetBaseInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x16000000, timeout, tag, 28);
}

PackageRequestWriteData *TGProtocolParser::writeCabinetBaseInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x16000000, timeout, tag, false, data, 28);
}

PackageRequestWriteData *TGProtocolParser::writeCabinetBaseInfoFlag(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x0100009D, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::writeCabinetBaseInfoFlagWhileRead(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return writeCabinetBaseInfoFlag(portName, destination, portAddress, cardIndex, timeout, tag, oneByte(0xA5));
}

PackageRequestReadData *TGProtocolParser::readCorrectionType(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x02000051, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeCorrectionType(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000051, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setCorrectionOn(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return writeCorrectionType(portName, destination, portAddress, cardIndex, timeout, tag, data);
}

PackageRequestWriteData *TGProtocolParser::setStoreStartingLogoImage(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000015, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setDisplayModeWhenNoSignal(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000053, timeout, tag, false, data, 1);
}

// ---- colour temperature: the brightness registers of the parameter block ----------------

PackageRequestWriteData *TGProtocolParser::writeColorTempRedValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return writeRedBrightness(portName, destination, portAddress, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData *TGProtocolParser::writeColorTempGreenValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return writeGreenBrightness(portName, destination, portAddress, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData *TGProtocolParser::writeColorTempBlueValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    return writeBlueBrightness(portName, destination, portAddress, cardIndex, timeout, tag, broadcast, value);
}

PackageRequestWriteData *TGProtocolParser::writeColorTempVRedValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 1, value);
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000005, timeout, tag, broadcast, data, 1);
}

// ---- coefficient commands -------------------------------------------------------------

PackageRequestWriteData *TGProtocolParser::setAreaCoefsOperate(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000024, timeout, tag, false, data, 41);
}

PackageRequestReadData *TGProtocolParser::readAverMatrix(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x02000110, timeout, tag, 32);
}

PackageRequestWriteData *TGProtocolParser::setCoefficientReloadFromSpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000006, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::saveCoefficientToSpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000004, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setCoefficientStore2SpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return saveCoefficientToSpiFlash(portName, destination, portAddress, cardIndex, timeout, tag, data);
}

PackageRequestWriteData *TGProtocolParser::setCoefficientInSpiFlashErase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000008, timeout, tag, false, data, 1);
}

PackageRequestWriteData *TGProtocolParser::SetCoefficientInIIcFlashErase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x01000009, timeout, tag, false, data, 1);
}

PackageRequestReadData *TGProtocolParser::readScannerCabinetID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x03000680, timeout, tag, 57);
}

PackageRequestWriteData *TGProtocolParser::setScannerCabinetID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x03000680, timeout, tag, false, data, 57);
}

PackageRequestReadData *TGProtocolParser::readCabinetCorrectLocationSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x030006E0, timeout, tag, 20);
}

PackageRequestWriteData *TGProtocolParser::setCabinetCorrectLocationSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x030006E0, timeout, tag, false, data, 20);
}

PackageRequestReadData *TGProtocolParser::readBrigntnessModeParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return cardRead(portName, destination, portAddress, cardIndex, 0x02000171, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::writeBrigntnessModeParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return cardWrite(portName, destination, portAddress, cardIndex, 0x02000171, timeout, tag, broadcast, data, 1);
}
