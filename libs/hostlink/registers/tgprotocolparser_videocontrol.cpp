#include "tgprotocolparser.h"

#include "tgrequest_p.h"

// Registers of the video processor: control, image, scenes, EDID and names.
// Writes carry the caller's bytes whatever their number; reads ask for the
// register's length (or count records of its record size).

using namespace Hostlink::Internal;

// ---- video-processor control registers (device type 0, card shapes) ----


PackageRequestReadData *TGProtocolParser::Read_VideoControlFPGAStatusData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000000, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlFPGAStatusData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlFPGAStatusData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlEffectData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000001, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlEffectData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000001, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlEffectData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlSwitchTimeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000002, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlSwitchTimeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000002, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlSwitchTimeData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 2, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlTestPatternData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000004, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlTestPatternData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000004, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlTestPatternData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlDisplayModeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000004, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlDisplayModeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000004, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlDisplayModeData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlCommunicationData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000006, timeout, tag, 24);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlCommunicationData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000006, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlCommunicationData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 24, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlCutLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x1300001E, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlCutLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x1300001E, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlCutLogoData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlSwitchOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x1300001F, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlSwitchOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x1300001F, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlSwitchOSDData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

// The preset is read at the first frame record but written at its own register.

PackageRequestReadData *TGProtocolParser::Read_VideoControlPresetData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13020001, timeout, tag, 2);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlPresetData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x1300003E, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlPresetData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 2, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlInputResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13010000, timeout, tag, count * 32);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlInputResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13010000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlInputResolutionData(PackageRequestReadData *reply, int count, QByteArray *bytes)
{
    return parseBytesForm(reply, count * 32, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlFrmTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13020000, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlFrmTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13020000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlFrmTotalData(PackageRequestReadData *reply, int *value)
{
    return parseNumber(reply, 1, value);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlFrmData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13020001, timeout, tag, count * 47);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlFrmData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13020001, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlFrmData(PackageRequestReadData *reply, int count, QByteArray *bytes)
{
    return parseBytesForm(reply, count * 47, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlFrmInputSourceCropTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13024000, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlFrmInputSourceCropTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13024000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData *reply, int *value)
{
    if (parseNumber(reply, 1, value))
        return true;
    if (value)
        *value = 0;
    return false;
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlFrmInputSourceCropData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13024001, timeout, tag, count * 175);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlFrmInputSourceCropData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13024001, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData *reply, int count, QByteArray *bytes)
{
    return parseBytesForm(reply, count * 175, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlScreenTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13030000, timeout, tag, 16);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlScreenTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13030000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlScreenTotalData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 16, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlScreenData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13030010, timeout, tag, count * 12);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlScreenData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13030010, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlScreenData(PackageRequestReadData *reply, int count, QByteArray *bytes)
{
    return parseBytesForm(reply, count * 12, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13040000, timeout, tag, 256);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13040000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlResolutionData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlImageQualityAdjustmentData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13050000, timeout, tag, count * 16);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlImageQualityAdjustmentData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13050000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData *reply, int count, QByteArray *bytes)
{
    return parseBytesForm(reply, count * 16, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, 48);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlOSDData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *)
{
    return parseBytesForm(reply, length, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, 32);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13070000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlLoadLogoData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *)
{
    return parseBytesForm(reply, length, bytes);
}

bool TGProtocolParser::Parse_VideoControlOSDData(const PackageRequestReadData &reply, QByteArray *bytes, int *length)
{
    if (!parseLooseBytes(&reply, bytes))
        return false;
    if (length)
        *length = reply.getReplyDataLength();
    return true;
}

bool TGProtocolParser::Parse_VideoControlLoadLogoData(const PackageRequestReadData &reply, QByteArray *bytes, int *)
{
    return parseLooseBytes(&reply, bytes);
}


// ---- image adjustment and input backup (sender shapes) ----


PackageRequestReadData *TGProtocolParser::Read_VideoContrastData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13050002, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoContrastData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x13050002, timeout, tag, broadcast, data, 1);
}
bool TGProtocolParser::Parse_VideoContrastData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoSaturationData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13050004, timeout, tag, 1);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoSaturationData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x13050004, timeout, tag, broadcast, data, 1);
}
bool TGProtocolParser::Parse_VideoSaturationData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoHueData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13050005, timeout, tag, 2);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoHueData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeSender(portName, destination, 0x13050005, timeout, tag, broadcast, data, 2);
}
bool TGProtocolParser::Parse_VideoHueData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 2, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoAllData(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13050000, timeout, tag, 32);
}
bool TGProtocolParser::Parse_VideoAllData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 32, bytes);
}
PackageRequestReadData *TGProtocolParser::ReadSender_InputBackupInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag)
{
    return readSender(portName, destination, 0x13120000, timeout, tag, 256);
}
PackageRequestWriteData *TGProtocolParser::SetSender_InputBackupInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data)
{
    return makeWriteRequest(cardTarget(portName, destination, SenderDevice, EveryPort, EveryCard, 0x13120000, timeout, tag), false, data);
}
bool TGProtocolParser::ParseSender_InputBackupInfo(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 256, bytes);
}


// ---- scenes, EDID and names (device type 0, card shapes) ----


PackageRequestReadData *TGProtocolParser::Read_VideoControlSwitchScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000020, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlSwitchScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13000020, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlSwitchScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlSolidifyScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100000, timeout, tag, 1);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlSolidifyScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlSolidifyScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 1, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100000, timeout, tag, 32);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlScenesStateData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 32, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100020, timeout, tag, 255);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100020, timeout, tag, length);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13100020, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *)
{
    return parseBytesForm(reply, length, bytes);
}
bool TGProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseLooseBytes(reply, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlTimeTableOfScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13110000, timeout, tag, 128);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlTimeTableOfScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13110000, timeout, tag, broadcast, data, data.size());
}

bool TGProtocolParser::Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 128, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlReNameScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13200000, timeout, tag, 32);
}

bool TGProtocolParser::Parse_VideoControlReNameScenesStateData(PackageRequestReadData *reply, QByteArray *bytes, int *)
{
    return parseBytesForm(reply, 32, bytes);
}

PackageRequestWriteData *TGProtocolParser::Set_VideoControlReNameScenesEndData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13200FFF, timeout, tag, broadcast, QByteArray(1, char(0xC5)), 1);
}

static quint32 sceneNameAddress(int index)
{
    return 0x13201000u + quint32(index) * 0x1000u;
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int index)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, sceneNameAddress(index), timeout, tag, 256);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoControlReNameScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int index, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, sceneNameAddress(index), timeout, tag, broadcast, data, data.size());
}
bool TGProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData *reply, QByteArray *bytes)
{
    return parseBytesForm(reply, 256, bytes);
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlReNameInputSourceData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int first, int count)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13300000u + quint32(first) * 128u, timeout, tag, count * 128);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoControlReNameInputSourceData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, 0x13300000, timeout, tag, broadcast, data, data.size());
}
bool TGProtocolParser::Parse_VideoControlReNameInputSourceData(PackageRequestReadData *reply, QByteArray *bytes, int *, int count)
{
    return parseBytesForm(reply, count * 128, bytes);
}

unsigned int TGProtocolParser::GetEdidAddress(const QString &source, int index)
{
    quint32 base = 0x13014000;
    if (source == QLatin1String("HDMI"))
        base = 0x13015000;
    else if (source == QLatin1String("VGA"))
        base = 0x13016000;
    return index >= 0 ? base + quint32(index) * 256u : base;
}

PackageRequestReadData *TGProtocolParser::Read_VideoControlEDIDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &source, int index)
{
    return readCard(portName, destination, SenderDevice, portAddress, cardIndex, GetEdidAddress(source, index), timeout, tag, (index + 1) * 256);
}
PackageRequestWriteData *TGProtocolParser::Set_VideoControlEDIDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, const QString &source, int index)
{
    return writeCard(portName, destination, SenderDevice, portAddress, cardIndex, GetEdidAddress(source, index), timeout, tag, broadcast, data, data.size());
}
bool TGProtocolParser::Parse_VideoControlEDIDData(PackageRequestReadData *reply, QByteArray *bytes, int count)
{
    return parseBytesForm(reply, count * 256, bytes);
}
