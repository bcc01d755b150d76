#include "tgprotocolparser.h"

#include "kivocurrencycommon.h"
#include "tgrequest_p.h"

// Device rename, program information blocks, program data and the two device
// commands (reset, factory values). All device type 0.

using namespace Hostlink::Internal;

// ---- device rename and file transfer ----

PackageRequestWriteData *TGProtocolParser::setEnabledDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 1, value);
    return writeSender(portName, destination, 0x0F800000, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setDeviceRenameFileNumberData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value)
{
    QByteArray data;
    PatchDataWithoutUnLockCodes(&data, 1, value);
    return writeSender(portName, destination, 0x0F800001, timeout, tag, broadcast, data, 1);
}

PackageRequestWriteData *TGProtocolParser::setDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0F800100, timeout, tag, broadcast, data, data.size());
}

PackageRequestReadData *TGProtocolParser::ReadDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x0F800100, timeout, tag, 64);
}

PackageRequestWriteData *TGProtocolParser::setDeviceRenameFilePseudoData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0F801000, timeout, tag, broadcast, data, data.size());
}

PackageRequestWriteData *TGProtocolParser::setFileSendCompleted(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x0FF00001, timeout, tag, broadcast, data, data.size());
}

// ---- program information ----


PackageRequestReadData *TGProtocolParser::ReadSender_McuProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04000000, timeout, tag, 256);
}

bool TGProtocolParser::ParseSender_McuProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_McuProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04000004, timeout, tag, 4);
}

bool TGProtocolParser::ParseSender_McuProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 4, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_McuProgramRemarks(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04000008, timeout, tag, 248);
}

bool TGProtocolParser::ParseSender_McuProgramRemarks(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 248, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_FPGA_ProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04100000, timeout, tag, 256);
}

PackageRequestReadData *TGProtocolParser::ReadSender_FPGA_8028ProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04500000, timeout, tag, 256);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_FPGA_8028ProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04500004, timeout, tag, 4);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 4, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_FPGA_8028ProgramRemarks(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x04500008, timeout, tag, 248);
}

bool TGProtocolParser::ParseSender_FPGA_8028ProgramRemarks(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 248, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_ImageProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x06000000, timeout, tag, 256);
}

bool TGProtocolParser::ParseSender_ImageProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_ImageProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x06000004, timeout, tag, 4);
}

bool TGProtocolParser::ParseSender_ImageProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 4, bytes);
}

PackageRequestReadData *TGProtocolParser::ReadSender_ImageProgramTailEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x067FF000, timeout, tag, 4);
}

bool TGProtocolParser::ParseSender_ImageProgramTailEdition(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 4, bytes);
}


PackageRequestReadData *TGProtocolParser::ReadSender_ProgramInfo(unsigned int address, const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, quint32(address) - 4u, timeout, tag, 256);
}

bool TGProtocolParser::ParseSender_ProgramInfo(PackageRequestReadData *reply, QByteArray &version, QString &remarks)
{
    if (!IsPackageIntegrated(reply, 256))
        return false;
    version.resize(4);
    for (int i = 0; i < 4; ++i)
        version[i] = char(replyByte(reply, 4 + i));
    const QByteArray remarkBytes = heldBytes(reply).mid(8, 248);
    remarks.prepend(KivoCurrencyCommon::GetRemarks(remarkBytes));
    return true;
}

// ---- program data and lengths (every port, every card) ----

static PackageRequestWriteData *programWrite(const QString &portName, unsigned char destination, quint32 address,
                                             int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return makeWriteRequest(cardTarget(portName, destination, SenderDevice, EveryPort, EveryCard, address, timeout, tag),
                            broadcast, data);
}

PackageRequestWriteData *TGProtocolParser::SetSender_Mcu(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data)
{
    return programWrite(portName, destination, 0x04000000u + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData *TGProtocolParser::SetSender8028_FPGA(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data)
{
    return programWrite(portName, destination, 0x04500000u + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData *TGProtocolParser::SetSender_ImageFileData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data)
{
    return programWrite(portName, destination, 0x06000000u + offset, timeout, tag, broadcast, data);
}

PackageRequestWriteData *TGProtocolParser::SetSender_AllFileProgramLength(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int length)
{
    return programWrite(portName, destination, 0x01F00000, timeout, tag, false, littleEndian(length, 4));
}

PackageRequestWriteData *TGProtocolParser::SetSender_CurrentFileProgramLength(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int length)
{
    return programWrite(portName, destination, 0x01F00004, timeout, tag, false, littleEndian(length, 4));
}

// ---- device commands ----

PackageRequestWriteData *TGProtocolParser::Set_ReturnFactoryValuesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x01000002, timeout, tag, broadcast,
                     QByteArray(1, char(0x01)), 1);
}

PackageRequestWriteData *TGProtocolParser::SetSender_Reset(const QString &portName, int timeout, const QString &tag)
{
    return writeCard(portName, EverySender, SenderDevice, EveryPort, EveryCard, 0x04080000, timeout, tag, false,
                     QByteArray(1, char(0x00)), 1);
}
