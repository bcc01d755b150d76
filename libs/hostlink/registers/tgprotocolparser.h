#pragma once

#include "hostlink_export.h"
#include "packagerequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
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

    // One-byte codes of the second half's registers. Decoders store 255 (or 0
    // where a register says so) for any byte outside the listed codes.
    enum AudioControl : int { AudioControl_Off = 0, AudioControl_On = 1, AudioControl_Unknown = 255 };
    enum PortSelDvi : int { PortSelDvi_1 = 1, PortSelDvi_2 = 2, PortSelDvi_3 = 3, PortSelDvi_Unknown = 255 };
    enum ZeroFrameDelay : int { ZeroFrameDelay_Clear = 0, ZeroFrameDelay_Set = 0x78 };
    enum CascadeModeofDVI : int { CascadeModeofDVI_None = 0 };
    // Selection mode of the DVI input; the system uses source codes here.
    enum DviSelectMode : int { DviSelectMode_None = 0 };
    enum ScalingMode : int { Scaling_Disabled = 0, Scaling_Custom = 1, Scaling_FullScreen = 2 };
    enum MosaicMode : int { Mosaic_Off = 0, Mosaic_Mode1 = 1, Mosaic_Mode2 = 2, Mosaic_Unknown = 255 };
    enum ChannelEffect : int {
        Effect_Off = 0, Effect_Cut, Effect_Fade, Effect_PopUp, Effect_ShrinkCentre, Effect_GrowCentre,
        Effect_ShrinkCorner, Effect_GrowCorner, Effect_Unknown = 255
    };
    enum LanguageCode : int { Language_0 = 0, Language_1 = 1, Language_Unknown = 255 };
    enum PIPLayout : int { PIPLayout_0 = 0, PIPLayout_7 = 7, PIPLayout_Unknown = 255 };
    // High nibble: kind of input; low nibble: 0 or connector 1 to 4.
    enum InputVedioSourceType : int {
        Source_VGA = 0x00, Source_DVI = 0x10, Source_HDMI20 = 0x20, Source_DP12 = 0x30, Source_SDI = 0x40,
        Source_DualLinkDVI = 0x50, Source_HDMI14 = 0x60, Source_CVBS = 0x70, Source_YPbPr = 0x80, Source_DP = 0x90,
        Source_HDMI = 0xA0, Source_USB = 0xB0, Source_Invalid = 255
    };
    enum DisplayControl : int { Display_Normal = 0, Display_Frozen, Display_Black, Display_TestPattern, Display_Unknown = 255 };
    enum NoiseReductionSetting : int {
        Noise_Off = 0, Noise_Auto, Noise_Low, Noise_Medium, Noise_High, Noise_Higher, Noise_Unknown = 255
    };
    enum VoiceMode : int { Voice_Follow = 0, Voice_Fixed = 1, Voice_Unknown = 255 };
    enum CommunicationPriority : int { Priority_0 = 0, Priority_1 = 1, Priority_Unknown = 255 };
    enum FunctionofFn : int { Fn_0 = 0, Fn_11 = 11, Fn_Unknown = 255 };
    enum PresetOperStatus : int { Preset_Pending = 1, Preset_Done = 2, Preset_Other = 3 };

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

    // ==== second half: screen configuration, software space, raw access =====

    static PackageRequestReadData *readSoftwareSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, int offset, int length);
    static PackageRequestWriteData *writeSoftwareSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int offset, int length, const QByteArray &data);
    static PackageRequestWriteData *writeSaveSendCardsParameters(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast);
    static PackageRequestReadData *readHardwareScreenConfig(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    // Rows and columns come from bytes 10 and 11, in that order of outputs: columns first.
    static bool parseHardwareScreenConfig(PackageRequestReadData *reply, unsigned char *marker0, unsigned char *marker1, unsigned short *x, unsigned short *y, unsigned short *cabinetWidth, unsigned short *cabinetHeight, unsigned short *columns, unsigned short *rows, unsigned short *cabinetsPerPort, unsigned char *wiring);
    static PackageRequestReadData *readHardwareScreenConfigFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *WriteHardwareScreenConfigFlag(const QString &portName, unsigned char destination, unsigned char marker0, unsigned char marker1, bool broadcast, int timeout, const QString &tag);
    static PackageRequestReadData *readComplexScreenFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseComplexScreenFlag(PackageRequestReadData *reply, bool *flag);
    static PackageRequestWriteData *WriteComplexScreenFlag(const QString &portName, unsigned char destination, bool flag, int timeout, bool broadcast, const QString &tag);
    static PackageRequestWriteData *WriteApplyScreenInfoFlag(const QString &portName, unsigned char destination, int timeout, bool broadcast, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *ReadSenderRegisterAddressData(const QString &portName, unsigned char destination, unsigned int address, int timeout, const QString &tag, unsigned int length);
    static bool parseSenderRegisterAddressData(PackageRequestReadData *reply, unsigned int length, QByteArray *bytes);
    static PackageRequestWriteData *WriteSenderRegisterAddressData(const QString &portName, unsigned char destination, unsigned int address, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *WriteScannerRegisterAddressData(const QString &portName, unsigned char destination, int address, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *WriteupdateStartspecialpack(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned int address, const QByteArray &data);
    static PackageRequestWriteData *WriteupdateStartspecialpack(const QString &portName, unsigned char destination, DeviceTypes deviceType, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, unsigned int address, const QByteArray &data);
    static PackageRequestReadData *readspecialpack(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, DeviceTypes deviceType, int timeout, const QString &tag, unsigned int address, int length);
    static PackageRequestReadData *readThresholdValueQS13X(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned int address, int length);
    static bool parseThresholdValueQS13X(PackageRequestReadData *reply, QByteArray *bytes, int length);

    // ==== second half: redundancy, hot backup, master/slave, backup/restore ==

    static PackageRequestWriteData *SetMasterOrSlave(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int port, bool master);
    static PackageRequestWriteData *setMasterOrSlaveForDevMaster(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int port, bool master);
    static PackageRequestReadData *readsenderMasterOrSlavePort0_3(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderMasterOrSlavePort4_7(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderMasterOrSlavePort8_15(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    // Status decoders append (true = slave); they never clear the list.
    static bool parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData *reply, QList<bool> &slaves);
    static bool parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData *reply, QList<bool> &slaves);
    static bool parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData *reply, QList<bool> &slaves);
    static bool GetIsSalve(unsigned char flag);

    static PackageRequestReadData *readsenderRedundantStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderRedundantStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderRedundantStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderPortLinkStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderPortLinkStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderPortLinkStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderLinkRedundantStatus1_4(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderLinkRedundantStatus5_8(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readsenderLinkRedundantStatus9_16(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderRedundantStatus1_4(PackageRequestReadData *reply, QList<bool> &redundant);
    static bool parsereadsenderRedundantStatus5_8(PackageRequestReadData *reply, QList<bool> &redundant);
    static bool parsereadsenderRedundantStatus9_16(PackageRequestReadData *reply, QList<bool> &redundant);
    static bool parsereadsenderPortLinkStatus1_4(PackageRequestReadData *reply, QList<bool> &linked);
    static bool parsereadsenderPortLinkStatus5_8(PackageRequestReadData *reply, QList<bool> &linked);
    static bool parsereadsenderPortLinkStatus9_16(PackageRequestReadData *reply, QList<bool> &linked);
    static bool parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked);
    static bool parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked);
    static bool parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData *reply, QList<bool> &redundant, QList<bool> &linked);

    static PackageRequestReadData *readSenderBKinfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseSenderBKinfo(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writeSenderBKinfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readHotBackUpInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, int base, int offset, int length);
    static PackageRequestWriteData *writeHotBackUpInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, int base, int offset, int length, const QByteArray &data);
    static PackageRequestWriteData *SetSender_HardWareBackupInfos(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);

    static PackageRequestWriteData *writeBackupStartEn(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readBackupFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readRestoreFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeRestoreFinishFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readRestoreWaitFinish(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readBackupFileHeader(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeBackupFileHeader(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readBackupFile(const QString &portName, unsigned char destination, int timeout, const QString &tag, int length);
    static PackageRequestWriteData *writeBackupFile(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int length);

    // ==== second half: sending-card input, DVI, EDID, audio and outputs ======

    static PackageRequestReadData *readSenderEDIDSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeSenderEDIDSpace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseSenderEDIDSpace(PackageRequestReadData *reply, QByteArray *bytes);
    // The input EDID writes reach every port and card and send the whole array.
    static PackageRequestReadData *ReadSender_InputEDIDInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *SetSender_InputEDIDInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static bool ParseSender_InputEDIDInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *ReadSender_InputEDIDCmdInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *SetSender_InputEDIDCmdInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static bool ParseSender_InputEDIDCmdInfo(PackageRequestReadData *reply, QByteArray *bytes, int *unused);
    static PackageRequestReadData *Read_ControllerBaseInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool Parse_ControllerBaseInfo(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *Read_AudioControl(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *Set_AudioControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool Parse_AudioControl(PackageRequestReadData *reply, QByteArray *bytes);
    static bool Parse_AudioControlOther(PackageRequestReadData *reply, AudioControl &control);
    static PackageRequestReadData *readDviOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeDviOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseDviOffsetX(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readDviOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeDviOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseDviOffsetY(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readMirrorFlip1_3(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeMirrorFlip1_3(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseMirrorFlip1_3(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readMirrorFlip4_6(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeMirrorFlip4_6(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseMirrorFlip4_6(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readZeroFrameDelay(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeZeroFrameDelay(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseZeroFrameDelay(PackageRequestReadData *reply, ZeroFrameDelay &delay);
    static PackageRequestReadData *readSenderMosaicorMultiSendersType(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderMosaicorMultiSendersType(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static bool parseMosaicorMultiSendersType(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderCascadeModeofDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderCascadeModeofDVI(const QString &portName, unsigned char destination, int timeout, const QString &tag, CascadeModeofDVI mode);
    static bool parseCascadeModeofDVI(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readOPTPortStatus(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseOPTPortStatus(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readSourceSingalState(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parseSourceState(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readHWVersionFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *readHDEnablePrestore(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *setHDEnable(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setHoldTime(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *writesenderLeftFirstThenRight(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestWriteData *writesenderGenlockSycnSignal(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestWriteData *writesenderThreeDModel(const QString &portName, unsigned char destination, int timeout, const QString &tag, Model3D mode);
    static PackageRequestWriteData *writesenderPortSelDvi(const QString &portName, unsigned char destination, int timeout, const QString &tag, PortSelDvi selection, int port);
    static PackageRequestWriteData *writeRotateTpFlag(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short flag);
    static PackageRequestReadData *readsenderPortSelDvi(const QString &portName, unsigned char destination, int port, int timeout, const QString &tag);
    static bool parsereadsenderPortSelDvi(PackageRequestReadData *reply, PortSelDvi &selection);
    static PackageRequestReadData *readsenderIsHasDVISignal(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderIsHasDVISignal(PackageRequestReadData *reply, bool &present);
    static PackageRequestReadData *readsenderGenlockSycnSignal(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    // Only 0x00 and 0x20 set the flag; any other byte leaves it.
    static bool parsereadsenderGenlockSycnSignal(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *readsenderLeftFirstThenRight(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderLeftFirstThenRight(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *readsenderThreeDModel(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderThreeDModel(PackageRequestReadData *reply, Model3D &mode);
    static PackageRequestReadData *readsenderCommunicationProtocol(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderCommunicationProtocol(PackageRequestReadData *reply, unsigned short &protocol);

    // ==== second half: DVI windows, source information, input-source backup ==

    static PackageRequestReadData *readsenderSourceInfoAndScreenInfo(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsesenderSourceInfoAndScreenInfo(PackageRequestReadData *reply, bool &genlock, bool &modeValid, DviSelectMode &mode, QList<unsigned char> &sources, QMap<unsigned char, bool> &signalMap, QRect &rect);
    static PackageRequestReadData *readsenderModeAndSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderModeAndSelect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool valid, DviSelectMode mode);
    static bool parsereadsenderModeAndSelect(PackageRequestReadData *reply, bool &valid, DviSelectMode &mode, QList<unsigned char> &sources);
    static PackageRequestReadData *readsenderDviAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderDviAllParas(PackageRequestReadData *reply, QRect &rect, unsigned short &value);
    static PackageRequestReadData *readsendersourcemutiparas(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsendersourcemutiparas(PackageRequestReadData *reply, unsigned short &first, unsigned short &second, QList<float> &rates, QList<QRect> &rects);
    static PackageRequestReadData *readsenderFourDvi(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderFourDvi(PackageRequestReadData *reply, QMap<unsigned char, QRect> &windows);
    static PackageRequestWriteData *writesenderDVISingelSource(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short x, unsigned short y, int index);
    static PackageRequestReadData *readsenderVideoAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesenderVideoAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char first, unsigned char second, unsigned char third, short fourth);
    static bool parsereadsenderVideoAllParas(PackageRequestReadData *reply, unsigned char &byte0, unsigned char &byte1, unsigned char &byte2, unsigned char &byte3, short &value);
    static PackageRequestReadData *readInputSourceSave(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writeInputSourceSave(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool enabled, unsigned char count, const QList<unsigned char> &sources, const QList<unsigned char> &backups);
    static bool parseInputSourceSave(PackageRequestReadData *reply, bool &enabled, unsigned char &count, QList<unsigned char> &sources, QList<unsigned char> &backups);
    static bool GetIsInputsource(unsigned char code);
    static bool isSourceSignal(unsigned char state, unsigned char mask);

    // ==== second half: receiving-card registers and commands (device type 1) =

    static PackageRequestReadFile *readSender_RedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QString &filePath);
    static PackageRequestWriteFile *writeSender_RedGammaTable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QString &filePath, int offset);
    static PackageRequestWriteData *writeSender_RedGammaTableData(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, int offset);
    static bool parseSender_RedGammaTable(PackageRequestReadFile *reply, QString &filePath);
    static PackageRequestReadData *readConfigRegister(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeConfigRegister(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static bool parseConfigRegister(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *WriteMappingFrontToScaner(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data, unsigned short length);
    static PackageRequestWriteData *WriteScanerMapping(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, bool on);
    static PackageRequestWriteData *SaveScannerFontLibToFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast);
    static PackageRequestReadData *readScanBoardSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeScanBoardSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, unsigned short width, unsigned short height);
    static bool parseScanBoardSize(PackageRequestReadData *reply, unsigned short &width, unsigned short &height);
    static PackageRequestWriteData *writeSaveScanBoardParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast);
    static PackageRequestWriteData *writeSetLockMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestWriteData *writeSetKillMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestWriteData *setSelfTestMode(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static bool parseSelfTestMode(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writeBeaconStatus(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *sendSetColorRestoreMatrixAndEnable(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *sendSetColorRestoreInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readCabinetBaseInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeCabinetBaseInfo(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *writeCabinetBaseInfoFlag(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *writeCabinetBaseInfoFlagWhileRead(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestReadData *readCorrectionType(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeCorrectionType(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setCorrectionOn(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setStoreStartingLogoImage(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setDisplayModeWhenNoSignal(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *writeColorTempRedValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *writeColorTempGreenValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *writeColorTempBlueValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *writeColorTempVRedValue(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, int value);
    static PackageRequestWriteData *setAreaCoefsOperate(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readAverMatrix(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *setCoefficientReloadFromSpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *saveCoefficientToSpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setCoefficientStore2SpiFlash(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *setCoefficientInSpiFlashErase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *SetCoefficientInIIcFlashErase(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readScannerCabinetID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *setScannerCabinetID(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readCabinetCorrectLocationSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *setCabinetCorrectLocationSize(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readBrigntnessModeParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag);
    static PackageRequestWriteData *writeBrigntnessModeParameters(const QString &portName, unsigned char destination, unsigned char portAddress, unsigned short cardIndex, int timeout, const QString &tag, bool broadcast, const QByteArray &data);

    // ==== second half: video-processor block at 0x02200000 ===================

    static PackageRequestWriteData *tr_writesenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag, ScalingMode mode);
    static PackageRequestWriteData *tr_writesenderVideoscreenoffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value);
    static PackageRequestWriteData *tr_writesenderVideoscreenoffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value);
    static PackageRequestWriteData *tr_writesenderVideoinputcutWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoinputcutHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoinputcutOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoinputcutOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value);
    static PackageRequestWriteData *tr_writesenderVideoWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, short value);
    static PackageRequestReadData *tr_readsenderVideosMosaicModel(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoMosaicModel(PackageRequestReadData *reply, MosaicMode &mode);
    static PackageRequestWriteData *tr_writesenderVideoMosaicModel(const QString &portName, unsigned char destination, int timeout, const QString &tag, MosaicMode mode);
    static PackageRequestWriteData *tr_writesenderVideoMosaicTotalWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoMosaicTotalHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAreaWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAreaHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAreaOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAreaOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoChannelEffect(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoChannelEffect(PackageRequestReadData *reply, ChannelEffect &effect);
    static PackageRequestWriteData *tr_writesenderVideoChannelEffect(const QString &portName, unsigned char destination, int timeout, const QString &tag, ChannelEffect effect);
    static PackageRequestWriteData *tr_writesenderApplyAll(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestReadData *tr_readsenderLanguageCode(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsendeLanguageCode(PackageRequestReadData *reply, LanguageCode &code);
    static PackageRequestWriteData *tr_writesenderLanguageCode(const QString &portName, unsigned char destination, int timeout, const QString &tag, LanguageCode code);
    static PackageRequestReadData *tr_readsenderVideoSource(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoSource(PackageRequestReadData *reply, InputVedioSourceType &source);
    static PackageRequestWriteData *tr_writesenderVideoSource(const QString &portName, unsigned char destination, int timeout, const QString &tag, InputVedioSourceType source);
    static PackageRequestReadData *tr_readsenderDMX(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderDMX(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderDMX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderPIPOnOff(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderPIPOnOff(PackageRequestReadData *reply, bool &on);
    static PackageRequestWriteData *tr_writesenderPIPOnOff(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestReadData *tr_readsenderInputVedioSourceofCHB(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderInputVedioSourceofCHB(PackageRequestReadData *reply, InputVedioSourceType &source);
    static PackageRequestWriteData *tr_writesenderInputVedioSourceofCHB(const QString &portName, unsigned char destination, int timeout, const QString &tag, InputVedioSourceType source);
    static PackageRequestReadData *tr_readsenderVideoPIPTransparency(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPTransparency(PackageRequestReadData *reply, unsigned char &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPTransparency(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestReadData *tr_readsenderVideoPIPWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPWindowWidth(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPWindowWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPWindowHeight(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPWindowHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPWindowOffsetX(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPWindowOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPWindowOffsetY(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPWindowOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderPIPCropEnableOrDisable(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderPIPCropEnableOrDisable(PackageRequestReadData *reply, bool &on);
    static PackageRequestWriteData *tr_writesenderPIPCropEnableOrDisable(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestReadData *tr_readsenderVideoPIPCropWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPCropWidth(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPCropWidth(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPCropHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPCropHeight(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPCropHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPCropOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPCropOffsetX(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPCropOffsetX(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPCropOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPCropOffsetY(PackageRequestReadData *reply, unsigned short &value);
    static PackageRequestWriteData *tr_writesenderVideoPIPCropOffsetY(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short value);
    static PackageRequestReadData *tr_readsenderVideoPIPLayout(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoPIPLayout(PackageRequestReadData *reply, PIPLayout &layout);
    static PackageRequestWriteData *tr_writesenderVideoPIPLayout(const QString &portName, unsigned char destination, int timeout, const QString &tag, PIPLayout layout);
    static PackageRequestWriteData *tr_writesenderWindowSwap(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderVideoscreenoffsetX_Y(const QString &portName, unsigned char destination, int timeout, const QString &tag, short x, short y);
    static PackageRequestWriteData *tr_writesenderVideoinputcutRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY);
    static PackageRequestWriteData *tr_writesenderVideoWindowRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, short offsetX, short offsetY);
    static PackageRequestWriteData *tr_writesenderVideoMosaicTotalWidthAndHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short totalWidth, unsigned short totalHeight);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAreaRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY);
    static PackageRequestWriteData *tr_writesenderVideoMosaicAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, MosaicMode mode, unsigned short totalWidth, unsigned short totalHeight, unsigned short areaWidth, unsigned short areaHeight, unsigned short areaOffsetX, unsigned short areaOffsetY);
    static PackageRequestWriteData *tr_writesenderVideoPIPWindowRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY);
    static PackageRequestWriteData *tr_writesenderVideoPIPCropRect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool enable, unsigned short width, unsigned short height, unsigned short offsetX, unsigned short offsetY);
    static PackageRequestReadData *tr_readsenderVideoMosaicTotalWidthAndHeight(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoMosaicTotalWidthAndHeight(PackageRequestReadData *reply, unsigned short &totalWidth, unsigned short &totalHeight);
    static PackageRequestReadData *tr_readsenderVideoMosaicAreaRect(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsenderVideoMosaicAreaRect(PackageRequestReadData *reply, unsigned short &width, unsigned short &height, unsigned short &offsetX, unsigned short &offsetY);
    static PackageRequestReadData *readsenderReadAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, int length);
    static bool parsereadsenderReadAllParas(PackageRequestReadData *reply, QByteArray *bytes, int length);
    static bool IsVideoSource(unsigned char code);

    // Raw-byte forms of the same registers.
    static PackageRequestWriteData *writesenderVideoscalingmode(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, unsigned char mode);
    static bool parsereadsenderVideoscalingmode(PackageRequestReadData *reply, QByteArray *bytes);
    static bool parsereadsenderVideosValue(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestReadData *readsenderVideoscreenoffset(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderVideoscreenoffset(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writesenderVideoscreenoffset(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestReadData *readsenderVideoinputcut(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderVideoinputcut(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writesenderVideoinputcut(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);
    static PackageRequestReadData *readsenderVideowindowrect(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool parsereadsenderVideowindowrect(PackageRequestReadData *reply, QByteArray *bytes);
    static PackageRequestWriteData *writesenderVideowindowrect(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool broadcast, const QByteArray &data);

    static PackageRequestWriteData *tr_writesenderApplytoALL(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *tr_readsenderDisplayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderDisplayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, DisplayControl control);
    static bool tr_parsereadsendeDisplayControl(PackageRequestReadData *reply, DisplayControl &control);
    static PackageRequestWriteData *tr_writesenderTestPatternAllParas(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char type, unsigned char pattern, unsigned char brightness, unsigned char interval, unsigned char speed);
    static PackageRequestWriteData *tr_writesenderTestPatternType(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestWriteData *tr_writesenderTheExactPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestWriteData *tr_writesenderBrightnessofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestWriteData *tr_writesenderIntervalofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestWriteData *tr_writesenderSpeedofTestPattern(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char value);
    static PackageRequestWriteData *tr_writesenderPresetLoad(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset);
    static PackageRequestWriteData *tr_writesenderPresetSave(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset);
    static PackageRequestWriteData *tr_writesenderPresetDelete(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char preset);
    static PackageRequestReadData *tr_readsenderPresetLoadState(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *tr_readsenderPresetSaveState(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *tr_readsenderPresetDeleteState(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool tr_parsereadsendePresetState(PackageRequestReadData *reply, PresetOperStatus &state);
    static PackageRequestReadData *tr_readsenderFunctionofFn1(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderFunctionofFn1(const QString &portName, unsigned char destination, int timeout, const QString &tag, FunctionofFn function);
    static bool tr_parsereadsendeFunctionofFn1(PackageRequestReadData *reply, FunctionofFn &function);
    static PackageRequestReadData *tr_readsenderFunctionofFn2(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderFunctionofFn2(const QString &portName, unsigned char destination, int timeout, const QString &tag, FunctionofFn function);
    static bool tr_parsereadsendeFunctionofFn2(PackageRequestReadData *reply, FunctionofFn &function);
    static PackageRequestReadData *tr_readsenderVoiceEnble(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderVoiceEnble(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static bool tr_parsereadsendeVoiceEnble(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *tr_readsenderVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char volume);
    static bool tr_parsereadsendeVolume(PackageRequestReadData *reply, unsigned char &volume);
    static PackageRequestReadData *tr_readsenderVoiceMode(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderVoiceMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, VoiceMode mode);
    static bool tr_parsereadsendeVoiceMode(PackageRequestReadData *reply, VoiceMode &mode);
    static PackageRequestReadData *tr_readsenderCommunicationPriority(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderCommunicationPriority(const QString &portName, unsigned char destination, int timeout, const QString &tag, CommunicationPriority priority);
    static bool tr_parsereadsendeCommunicationPriority(PackageRequestReadData *reply, CommunicationPriority &priority);
    static PackageRequestWriteData *tr_writesenderIpAddress(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *tr_writesenderSubnet1Mask(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    static PackageRequestWriteData *tr_writesenderGateway(const QString &portName, unsigned char destination, int timeout, const QString &tag, const QByteArray &data);
    // Temperature in whole degrees, voltage in tenths of a volt; 16 bits each.
    static PackageRequestWriteData *tr_writesenderLimitforTemperatureMonitor(const QString &portName, unsigned char destination, int timeout, const QString &tag, double upper, double lower);
    static PackageRequestWriteData *tr_writesenderLimitforVoltageMonitor(const QString &portName, unsigned char destination, int timeout, const QString &tag, double upper, double lower);
    static PackageRequestWriteData *tr_writesenderVGAautio(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderADC(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestReadData *tr_readsender3DSet(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesender3DSet(const QString &portName, unsigned char destination, int timeout, const QString &tag, NoiseReductionSetting setting);
    static bool tr_parsereadsende3DSet(PackageRequestReadData *reply, NoiseReductionSetting &setting);
    static PackageRequestReadData *tr_readsenderSmartGrey(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderSmartGrey(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static bool tr_parsereadsendeSmartGrey(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *tr_readsenderDeInterlace(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderDeInterlace(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static bool tr_parsereadsendeDeInterlace(PackageRequestReadData *reply, bool &on);
    static PackageRequestReadData *tr_readsenderVedioSync(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderVedioSync(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static bool tr_parsereadsenderVedioSync(PackageRequestReadData *reply, bool &on);
    // Locked only for the byte 1.
    static PackageRequestReadData *tr_readsenderHardwareLCDLockUnlock(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *tr_writesenderHardwareLCDLockUnlock(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool locked);
    static bool tr_parsereadsendeHardwareLCDLockUnlock(PackageRequestReadData *reply, bool &locked);
    static PackageRequestWriteData *tr_writesenderHardwareFactoryReset(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static PackageRequestWriteData *writesender_UdiskPlayControl(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char operation);
    static PackageRequestWriteData *writesender_UDiskPlaySound(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool on);
    static PackageRequestWriteData *writesender_UDiskPlayVolume(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char volume);
    static PackageRequestWriteData *writesender_UDiskPlayRoundMode(const QString &portName, unsigned char destination, int timeout, const QString &tag, unsigned char mode);
    static PackageRequestWriteData *writesender_UDiskInterfaceChoose(const QString &portName, unsigned char destination, int timeout, const QString &tag, bool front);
    static PackageRequestReadData *Read_coaxialportHWStateData(const QString &portName, unsigned char destination, int timeout, const QString &tag);
    static bool Parse_coaxialportHWStateData(PackageRequestReadData *reply, QByteArray *bytes, int *done);
};
