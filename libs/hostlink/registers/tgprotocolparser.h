#pragma once

#include "hostlink_export.h"
#include "packagerequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

// The register map of third-generation controllers: one static builder per
// register operation (a new request package the caller owns until it hands it
// to the link proxy) and one parser per read (checks the completed reply and
// extracts the value). No state; any thread may call it.
class HOSTLINK_EXPORT TGProtocolParser : public QObject
{
    Q_OBJECT
public:
    // Index of a 2-byte card counter inside an output port's 32-byte block;
    // kind 0 counts the receiving cards.
    enum CardType : int { ScanBoard = 0 };

    // 3D model byte of the 3D settings register; 0 stands for any other code.
    enum Model3D : int { Model3D_Other = 0, Model3D_8 = 8, Model3D_24 = 24 };

    // One output port's region as the sending card cuts it from its window.
    struct PortInfo
    {
        bool enable = false;
        quint16 x = 0;
        quint16 y = 0;
        quint16 width = 0;
        quint16 height = 0;
    };

    TGProtocolParser() = delete;

    // ---- conventions shared by every register ------------------------------

    // The acceptance test of every parser: transport ok, acknowledgement 0 and
    // exactly `length` data bytes stated by the reply.
    static bool IsPackageIntegrated(PackageRequestReadData *reply, int length);
    // The reply's data as a little-endian number (at most 4 bytes count);
    // returns the reply's data length.
    static int ParseData(PackageRequestReadData *reply, int *value);
    // The reply's data bytes, sized to its stated length (missing bytes 0);
    // returns the reply's data length.
    static int ParseBytes(PackageRequestReadData *reply, QByteArray *bytes);
    static void PatchDataWithoutUnLockCodes(QByteArray *data, int count, int value);
    static bool DeletcPackage(PackageBase *package);

    // ---- video-processor control registers ---------------------------------

    static PackageRequestReadData *Read_VideoControlFPGAStatusData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlFPGAStatusData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlFPGAStatusData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlEffectData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlEffectData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlEffectData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlSwitchTimeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlSwitchTimeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlSwitchTimeData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlTestPatternData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlTestPatternData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlTestPatternData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlDisplayModeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlDisplayModeData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlDisplayModeData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlCommunicationData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlCommunicationData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlCommunicationData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlCutLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlCutLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlCutLogoData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlSwitchOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlSwitchOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlSwitchOSDData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    // The preset is read at the first frame record and written elsewhere.
    static PackageRequestReadData *Read_VideoControlPresetData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlPresetData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlPresetData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlInputResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count);
    static PackageRequestWriteData *Set_VideoControlInputResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlInputResolutionData(PackageRequestReadData *reply, int count, QByteArray *bytes);

    static PackageRequestReadData *Read_VideoControlFrmTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlFrmTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlFrmTotalData(PackageRequestReadData *reply, int *value);

    static PackageRequestReadData *Read_VideoControlFrmData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count);
    static PackageRequestWriteData *Set_VideoControlFrmData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlFrmData(PackageRequestReadData *reply, int count, QByteArray *bytes);

    static PackageRequestReadData *Read_VideoControlFrmInputSourceCropTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlFrmInputSourceCropTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    // Sets the value to 0 on a rejected reply.
    static bool Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData *reply, int *value);

    static PackageRequestReadData *Read_VideoControlFrmInputSourceCropData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count);
    static PackageRequestWriteData *Set_VideoControlFrmInputSourceCropData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData *reply, int count, QByteArray *bytes);

    static PackageRequestReadData *Read_VideoControlScreenTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlScreenTotalData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlScreenTotalData(PackageRequestReadData *reply, QByteArray *bytes);

    static PackageRequestReadData *Read_VideoControlScreenData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count);
    static PackageRequestWriteData *Set_VideoControlScreenData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlScreenData(PackageRequestReadData *reply, int count, QByteArray *bytes);

    static PackageRequestReadData *Read_VideoControlResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlResolutionData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlResolutionData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlImageQualityAdjustmentData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int count);
    static PackageRequestWriteData *Set_VideoControlImageQualityAdjustmentData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData *reply, int count, QByteArray *bytes);

    // On-screen display and load logo share one address; the second read form
    // and the exact parser take the length from the caller. The loose parsers
    // accept any reply that carries data.
    static PackageRequestReadData *Read_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *Read_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length);
    static PackageRequestWriteData *Set_VideoControlOSDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlOSDData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *unused);
    static bool Parse_VideoControlOSDData(const PackageRequestReadData &reply, QByteArray *bytes, int *length);

    static PackageRequestReadData *Read_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *Read_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length);
    static PackageRequestWriteData *Set_VideoControlLoadLogoData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *unused);
    static bool Parse_VideoControlLoadLogoData(const PackageRequestReadData &reply, QByteArray *bytes, int *length);

    // Image adjustment of the sending card; the writes send the register's
    // length (contrast 1, saturation 1, hue 2).
    static PackageRequestReadData *Read_VideoContrastData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoContrastData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoContrastData(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *Read_VideoSaturationData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoSaturationData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoSaturationData(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *Read_VideoHueData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoHueData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoHueData(PackageRequestReadData *reply, QByteArray *bytes);
    // The 32 bytes from 0x13050000: contrast at byte 2, saturation at 4, hue at 5-6.
    static PackageRequestReadData *Read_VideoAllData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool Parse_VideoAllData(PackageRequestReadData *reply, QByteArray *bytes);

    static PackageRequestReadData *ReadSender_InputBackupInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *SetSender_InputBackupInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static bool ParseSender_InputBackupInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    // ---- device rename and file transfer -----------------------------------

    static PackageRequestWriteData *setEnabledDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *setDeviceRenameFileNumberData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *setDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *ReadDeviceRenameData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *setDeviceRenameFilePseudoData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestWriteData *setFileSendCompleted(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);

    // ---- sending-card program information, reset and factory values --------

    static PackageRequestReadData *ReadSender_McuProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_McuProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_McuProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_McuProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_McuProgramRemarks(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_McuProgramRemarks(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_FPGA_ProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *ReadSender_FPGA_8028ProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_FPGA_8028ProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_FPGA_8028ProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_FPGA_8028ProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_FPGA_8028ProgramRemarks(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_FPGA_8028ProgramRemarks(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_ImageProgramInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_ImageProgramInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_ImageProgramEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_ImageProgramEdition(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_ImageProgramTailEdition(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_ImageProgramTailEdition(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    // `address` is that of the block's version bytes; the block starts 4 earlier.
    static PackageRequestReadData *ReadSender_ProgramInfo(unsigned int address, const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool ParseSender_ProgramInfo(PackageRequestReadData *reply, QByteArray &version, QString &remarks);

    static PackageRequestWriteData *SetSender_Mcu(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data);
    static PackageRequestWriteData *SetSender8028_FPGA(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data);
    static PackageRequestWriteData *SetSender_ImageFileData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int offset, const QByteArray &data);
    static PackageRequestWriteData *SetSender_AllFileProgramLength(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int length);
    static PackageRequestWriteData *SetSender_CurrentFileProgramLength(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int length);
    static PackageRequestWriteData *Set_ReturnFactoryValuesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast);
    static PackageRequestWriteData *SetSender_Reset(const QString &portName, int timeout, const QString &tag);

    // ---- video-processor scene, EDID and name registers --------------------

    static PackageRequestReadData *Read_VideoControlSwitchScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlSwitchScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlSwitchScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlSolidifyScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlSolidifyScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlSolidifyScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlScenesStateData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *Read_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int length);
    static PackageRequestWriteData *Set_VideoControlScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlScenesData(PackageRequestReadData *reply, QByteArray *bytes, int length, int *unused);
    static bool Parse_VideoControlScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlTimeTableOfScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_VideoControlTimeTableOfScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);

    static PackageRequestReadData *Read_VideoControlReNameScenesStateData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static bool Parse_VideoControlReNameScenesStateData(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestWriteData *Set_VideoControlReNameScenesEndData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast);

    // Scene names live one per 4096-byte slot; a read returns a slot's first 256 bytes.
    static PackageRequestReadData *Read_VideoControlReNameScenesDontHaveCharacterLibraryData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int index);
    static PackageRequestWriteData *Set_VideoControlReNameScenesData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int index, const QByteArray &data);
    static bool Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData *reply, QByteArray *bytes);

    // Input-source names are 128-byte records; the write always starts at the first.
    static PackageRequestReadData *Read_VideoControlReNameInputSourceData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int first, int count);
    static PackageRequestWriteData *Set_VideoControlReNameInputSourceData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_VideoControlReNameInputSourceData(PackageRequestReadData *reply, QByteArray *bytes, int *unused, int count);

    // EDID blocks of 256 bytes per input source; a read of index i asks for
    // (i + 1) blocks and is parsed with count i + 1.
    static unsigned int GetEdidAddress(const QString &source, int index);
    static PackageRequestReadData *Read_VideoControlEDIDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &source, int index);
    static PackageRequestWriteData *Set_VideoControlEDIDData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, const QString &source, int index);
    static bool Parse_VideoControlEDIDData(PackageRequestReadData *reply, QByteArray *bytes, int count);

    // ---- sending-card screen configuration ---------------------------------

    static PackageRequestWriteData *writeDVIInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY);
    static PackageRequestWriteData *writeDVIWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned short width);
    static PackageRequestWriteData *writeDVIHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned short height);
    static PackageRequestReadData *readDVIInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseDVIInfo(PackageRequestReadData *reply, unsigned short &width, unsigned short &height, unsigned short &offsetX, unsigned short &offsetY);

    // Group readers and writers return null when the ports leave their group.
    static PackageRequestReadData *readsenderPortDataInFirst4Port(const QString &portName, unsigned char destination, int timeout, unsigned char firstPort, unsigned char lastPort, const QString &tag);
    static PackageRequestReadData *readsenderPortDataIn5To8Port(const QString &portName, unsigned char destination, int timeout, unsigned char firstPort, unsigned char lastPort, const QString &tag);
    static PackageRequestReadData *readsenderPortDataIn9To16Port(const QString &portName, unsigned char destination, int timeout, unsigned char firstPort, unsigned char lastPort, const QString &tag);
    static PackageRequestWriteData *writesenderPortDataInFirst4Port(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char firstPort, QList<TGProtocolParser::PortInfo *> *ports);
    static PackageRequestWriteData *writesenderPortDataIn5To8Port(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char firstPort, QList<TGProtocolParser::PortInfo *> *ports);
    static PackageRequestWriteData *writesenderPortDataIn9To16Port(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char firstPort, QList<TGProtocolParser::PortInfo *> *ports);
    // Null for a port above 15 (its record address would fall into the input block).
    static PackageRequestReadData *readsenderPortData(const QString &portName, unsigned char destination, int timeout, unsigned char port, const QString &tag);
    static PackageRequestWriteData *writesenderPortData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char port, TGProtocolParser::PortInfo info);
    // Appends one new record per 9 data bytes; the caller owns and deletes them.
    static bool parsesenderPortData(PackageRequestReadData *reply, QList<TGProtocolParser::PortInfo *> *ports);
    static bool PortInfoToPortData(QList<TGProtocolParser::PortInfo *> *ports, QByteArray *out);

    static PackageRequestReadData *readNumberOfCardOrScanBoardInPort(const QString &portName, unsigned char destination, int timeout, const QString &tag, int port, CardType kind);
    static PackageRequestWriteData *writeNumberOfCardOrScanBoardInPort(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int port, CardType kind, int count);
    static bool parseNumberOfCardOrScanBoardInPort(PackageRequestReadData *reply, int &port, CardType &kind, int *count);

    static PackageRequestWriteData *setSender_EnableSyncAndTotalData(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, bool syncEnabled, unsigned int firstTotal, unsigned int secondTotal);
    static bool ConvertInt32ToByte(QByteArray *out, unsigned int value, unsigned char count);

    // ---- receiving-card parameter registers (device type 1) ----------------

    static PackageRequestReadData *readGamma(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeGamma(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseGamma(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readGlobalBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeGlobalBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseGlobalBrightness(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readRedBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeRedBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseRedBrightness(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readGreenBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeGreenBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseGreenBrightness(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readBlueBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeBlueBrightness(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseBlueBrightness(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readRgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeRgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseRgain(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readGgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeGgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseGgain(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readBgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeBgain(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseBgain(PackageRequestReadData *reply, int *value);

    static PackageRequestReadData *readScannerBase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeScannerBase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseScannerBase(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *ReadOnePackageSBParameters(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag, int length);

    static PackageRequestReadData *readScannerSerialNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *readScannerBoardAngle(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeScannerBoardAngle(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readScannerSmartLedEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *readColorRestoreSwitch(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *ReadBitErrorRateData(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag);
    static bool ParseBitErrorRateData(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writeScanner18BitEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool on);
    static PackageRequestWriteData *setZedadUzarInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool on, int firstValue, int secondValue);
    static PackageRequestReadData *readScannerModeID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeScannerBoardRecalculateCmd(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *WriteBitErrorRateClearData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *writeScannerMoudleOperCmd(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readScannerSmartLedNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);

    static PackageRequestReadData *readRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadFile *readRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &filePath);
    static PackageRequestWriteData *writeRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestWriteFile *writeRedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QString &filePath, int fileOffset);
    static PackageRequestWriteData *writeRedGammaTableData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int offset);
    // These two look at the bytes (or the file) only, not at the results.
    static bool parseRedGammaTable(PackageRequestReadData *reply);
    static bool parseRedGammaTable(PackageRequestReadFile *reply, QString &filePath);

    static PackageRequestReadData *readScannerFPGAInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *readScannerMCUinfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *ReadAllStatus(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag);
    static PackageRequestReadData *readColorRestoreInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *ReadDoubleVoltageStatus(const QString &portName, unsigned char destination, int timeout, unsigned char portAddress, unsigned short cardIndex, const QString &tag);
    static PackageRequestReadData *readScannerSmartLedSerialNumber(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int length, int timeout, const QString &tag);

    // ---- sending-card input registers --------------------------------------

    static PackageRequestReadData *readDisplayMode(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseDisplayMode(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readDviMode(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeDviMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseDviMode(PackageRequestReadData *reply, int *value);
    static PackageRequestReadData *readDviSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeDviSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int value);
    static bool parseDviSelect(PackageRequestReadData *reply, int *value);
    static bool parseDviSelect(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderEdidinterlacedflag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsesenderEdidinterlacedflag(PackageRequestReadData *reply, bool &interlaced);
    static PackageRequestReadData *readSenderEnable3DStateSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeSenderEnable3DStateSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, bool on);
    static bool parseSenderEnable3DStateSpace(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *readSenderThreeDPerSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeSenderThreeDPerSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseSenderThreeDPerSpace(PackageRequestReadData *reply, QByteArray *bytes);
    static bool parseSenderThreeDPerSpaceOther(PackageRequestReadData *reply, bool &on, Model3D &model);
    static PackageRequestReadData *readsenderChannelDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderChannelDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parsesenderChannelDVI(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderDVI1(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderDVI1(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parsesenderDVI1(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderDVI2(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderDVI2(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parsesenderDVI2(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderSourceType(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderSourceType(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parsesenderSourceType(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *ReadDviOf4KInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *WriteDviOf4KInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseDviOf4KInfo(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseHDEnable(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderVideosValue(const QString &portName, unsigned char destination, int timeout, const QString &tag);

    // ---- cabinet distribution and rotation ---------------------------------

    static PackageRequestWriteData *writeEthernetPortDistribute(const QString &portName, unsigned char destination, unsigned char port, const QList<QPoint> &positions, int timeout, const QString &tag, bool broadcast, unsigned short firstPosition);
    static PackageRequestWriteData *writeEthernetPortScannerBoardLoad(const QString &portName, unsigned char destination, unsigned char port, QList<QSize *> *sizes, int timeout, const QString &tag, bool broadcast, unsigned short firstPosition);
    static PackageRequestWriteData *writeEthernetPortZoneCount(const QString &portName, unsigned char destination, unsigned char port, unsigned short count, int timeout, const QString &tag, bool broadcast);
    static PackageRequestWriteData *writeEthernetPortZoneCount(const QString &portName, unsigned char destination, const QMap<unsigned char, unsigned short> &counts, int timeout, const QString &tag, bool broadcast);
    static PackageRequestWriteData *writeEthernetPortScannerBoardRotate(const QString &portName, unsigned char destination, unsigned char port, QList<float> *angles, QList<QPointF *> *centres, QList<QPointF *> *positions, QList<QSize *> *sizes, int timeout, const QString &tag, bool broadcast, unsigned short firstPosition);
    static PackageRequestWriteData *writesenderPortOffsetDataForRotate(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QMap<unsigned char, QPointF *> &offsets, const QMap<unsigned char, QSize *> &sizes);
    static PackageRequestWriteData *writeSenderGlobalRotationControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestWriteData *writeSenderPortRotateControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QList<unsigned char> &ports);
    static PackageRequestWriteData *writeSenderRecalculateRotate(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readRotationData(const QString &portName, unsigned char destination, int timeout, const QString &tag, int offset, int length);
    static PackageRequestWriteData *writeRotationData(const QString &portName, unsigned char destination, int timeout, const QString &tag, int offset, int length, const QByteArray &data);

    // Distribution tables of device type 3.
    static PackageRequestReadData *readDistributeEthernetPortScannerX(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, unsigned int tablePort, unsigned int entry);
    static PackageRequestReadData *readDistributeEthernetPortScannerY(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, unsigned int tablePort, unsigned int entry);
    static PackageRequestWriteData *writeDistributeEthernetPortScannerY(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, unsigned int tablePort, unsigned int entry, int value);
    static bool parseDistributeEthernetPortScannerX(PackageRequestReadData *reply, int &tablePort, int &entry, int *value);
    static bool parseDistributeEthernetPortScannerY(PackageRequestReadData *reply, int &tablePort, int &entry, int *value);
    static PackageRequestReadFile *readDistributeEthernetPortScannerXY(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int tablePort, const QString &filePath);
    static PackageRequestWriteFile *writeDistributeEthernetPortScannerXY(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int tablePort, const QString &filePath, int fileOffset);
    static bool parseDistributeEthernetPortScannerXY(PackageRequestReadFile *reply, int &tablePort, QString &filePath);
    static PackageRequestReadData *readDistributeNumberOfCardOrScanBoardInPort(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, int tablePort, CardType kind);
    static PackageRequestWriteData *writeDistributeNumberOfCardOrScanBoardInPort(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int tablePort, CardType kind, int count);
    static bool parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData *reply, int &tablePort, CardType &kind, int *count);

    static bool CombinePortLocData(QByteArray *out, const QList<QPoint> &positions);
    static bool CombinePortSizeData(QByteArray *out, QList<QSize *> *sizes);
    static bool CombinePortZoneCountData(QByteArray *out, const QMap<unsigned char, unsigned short> &counts);
    static bool CombineCabRotateData(QByteArray *out, QList<float> *angles, QList<QPointF *> *centres, QList<QPointF *> *positions, QList<QSize *> *sizes);
    static bool CombinePortOffsetData(QByteArray *out, const QMap<unsigned char, QPointF *> &offsets, const QMap<unsigned char, QSize *> &sizes);
};
