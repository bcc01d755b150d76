#pragma once

#include "otherparas.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace Tovel {

class DeviceSendCardParas;
class MosaicParas;
class ScalingParas;
class PipParas;

// Operation of a queued setting and of every apply result. Stored values.
enum enum_TagApply : int {
    TagApply_Color = 0,
    TagApply_Communication = 1,
    TagApply_VideoSourceCHA = 2,
    TagApply_VideoSourceCHB = 3,
    TagApply_DisplayControl = 4,
    TagApply_LoadTemplate = 5,
    TagApply_SaveTemplate = 6,
    TagApply_DeleteTemplate = 7,
    TagApply_Threshold = 8,
    TagApply_FnKey = 9,
    TagApply_SourceBackup = 10,
    TagApply_ADCAdjust = 11,
    TagApply_VGAAdjust = 12,
    TagApply_DeInterlace = 13,
    TagApply_SmartGrey = 14,
    TagApply_3DDenoise = 15,
    TagApply_3DMode = 16,
    TagApply_3DLeftFirstThenRight = 17,
    TagApply_ChannelEffect = 18,
    TagApply_HardwareLCDLock = 19,
    TagApply_ZeroFrameDelay = 20,
    TagApply_Mosaic = 21,
    TagApply_Scaling = 22,
    TagApply_ScalingOther = 23,
    TagApply_Pip = 24,
    TagApply_Splices = 25,
    TagApply_DataBits = 26,
    TagApply_DviMode = 27,
    TagApply_SetInputParas = 28,
    TagApply_SwitchInputParas = 29,
    TagApply_Volume = 30,
    TagApply_AudioOpen = 31,
    TagApply_VoiceMode = 32,
    TagApply_Sync = 33,
    TagApply_PIPLayout = 34,
    TagApply_3DOpen = 35,
    TagApply_SelfTest = 36,
    TagApply_SelfTestOther = 37,
    TagApply_Refresh = 38,
    TagApply_RestoreFactory = 39,
    TagApply_Update = 40,
    TagApply_Reconnect = 41,
    TagApply_Save = 42,
    TagApply_WindowSwap = 43,
    TagApply_DiskPlayControl = 44,
    TagApply_DiskVolumeState = 45,
    TagApply_DiskVolume = 46,
    TagApply_DiskPlayRoundMode = 47,
    TagApply_DiskInterface = 48,
    TagApply_Rename = 49,
    TagApply_MirrorFlip = 50,
    TagApply_OneKeyBackup = 51,
    TagApply_RestoreConfig = 52,
    TagApply_TovelData = 53,
    TagApply_None = 54,
};

// What follows a successful write on one device.
enum enum_RollBack : int {
    RollBack_ReadAll = 0,
    RollBack_Pip = 1,
    RollBack_Scaling = 2,
    RollBack_EDID = 3,
    RollBack_NoneNext = 4,
    RollBack_ReadAllFactory = 5,
    RollBack_None = 6,
};

// One queued setting. The pointers point into the device's parameter set.
struct ST_AdapterSetting
{
    enum_TagApply m_eTagApply = TagApply_None;
    enum_RollBack m_eRollBack = RollBack_None;
    DeviceSendCardParas *m_pDeviceParas = nullptr;
    colorParas *m_pColorParas = nullptr;
    thresholdParas *m_pThresholdParas = nullptr;
    selfTestParas *m_pSelfTestParas = nullptr;
    selfTestParasTROther *m_pSelfTestParasOther = nullptr;
    PipParas *m_pPipParas = nullptr;
    MosaicParas *m_pMosaicParas = nullptr;
    ScalingParas *m_pScalingParas = nullptr;
    QList<SourceBackup> m_listSourceBackup;
    int m_iValue = 0;
    bool m_bValue = false;
    propertyParas *m_pPropertyParas = nullptr;
    MirrorFlipParas *m_pMirrorFlipParas = nullptr;
    // Set by the queue: only the first end of this run of the setting counts.
    quint64 m_uGeneration = 0;
};

// One apply notification for the main window.
struct ST_OperationRes
{
    enum_TagApply m_eTag = TagApply_None;
    bool m_bSuccess = true;
    bool m_bRunning = false;
    bool m_bQuiet = true;
    bool m_bProgress = false;
    QString m_strMessage;
    QString m_strDevice;
};

struct ApplyTr
{
    Q_DECLARE_TR_FUNCTIONS(ApplyTr)
public:
    // Title under which the main window reports a tag.
    static QString title(enum_TagApply tag);
    // Text that names the read-back of a kind that failed; empty for kind 3
    // and for the kinds that read nothing back.
    static QString rollbackFailure(enum_RollBack kind);
};

// Seconds to wait after a successful write before its read-back (kind 5 has
// its own source and is answered 5 here); 0 when the kind reads nothing back.
int rollbackDelaySeconds(enum_RollBack kind);

} // namespace Tovel
