#pragma once

#include "devicebaseinfo.h"
#include "inputoutputparas.h"
#include "otherparas.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DeviceCapability;

namespace Tovel {

// Everything the plug-in knows of one controller: its identity, its model's
// capability description and one group per kind of parameter.
class DeviceSendCardParas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Version MEMBER Version)

public:
    DeviceSendCardParas();
    DeviceSendCardParas(const DeviceBaseInfo &info, bool offline);
    ~DeviceSendCardParas() override;

    DeviceSendCardParas &operator=(const DeviceSendCardParas &other);

    void setInputParas(inputParas *other);
    void setOutputParas(outputParas *other);
    void setColorParas(colorParas *other);
    void setSystemParas(systemParas *other);
    void setAudioParas(AudioParas *other);
    void setThresholdParas(thresholdParas *other);
    void setMirrorFlipParas(MirrorFlipParas *other);
    void setDeviceBaseInfo(DeviceBaseInfo *info);
    void prepareForSerializeData(QObject *parent);

    QString Version;
    bool m_bSelected = false;
    bool m_bVersionMatched = false;
    // Why the last full read found no description to read the controller
    // with, and the program version it read then (empty when none is missing).
    enum class DescriptionGap {
        None,
        VersionBelow,  // only descriptions of higher versions
        NoModel,       // no description of the model at all
        NoProgramList, // the description lacks the program list
        VersionDiffers // an associated controller runs another version
    };
    DescriptionGap m_eDescriptionGap = DescriptionGap::None;
    QString m_strUndescribedVersion;
    bool m_bOffline = false;
    DeviceBaseInfo m_deviceInfo;
    DeviceCapability *m_pCapability = nullptr;
    infoParas *m_pInfoParas = nullptr;
    controlParas *m_pControlParas = nullptr;
    templateParas *m_pTemplateParas = nullptr;
    propertyParas *m_pPropertyParas = nullptr;
    inputParas *m_pInputParas = nullptr;
    outputParas *m_pOutputParas = nullptr;
    colorParas *m_pColorParas = nullptr;
    commuParas *m_pCommuParas = nullptr;
    systemParas *m_pSystemParas = nullptr;
    AudioParas *m_pAudioParas = nullptr;
    firmwareParas *m_pFirmwareParas = nullptr;
    thresholdParas *m_pThresholdParas = nullptr;
    FnParas *m_pFnParas = nullptr;
    sourceParas *m_pSourceParas = nullptr;
    selfTestParas *m_pSelfTestParas = nullptr;
    selfTestParasTROther *m_pSelfTestParasOther = nullptr;
    UDiskParas *m_pUDiskParas = nullptr;
    MirrorFlipParas *m_pMirrorFlipParas = nullptr;
    DeviceBaseInfo *m_pFileDeviceInfo = nullptr;
};

// Creation functions of the configuration-file reader, by class name.
using ParasFactory = std::function<QObject *()>;
QMap<QString, ParasFactory> tovelConfigFactories();
QObject *creatDeviceSendCardParas();
QObject *creatDeviceBaseInfo();
QObject *creatinputParas();
QObject *creatInputSourceParam();
QObject *creatInputSourceEDIDParam();
QObject *creatoutputParas();
QObject *creatMosaicParas();
QObject *creatScalingParas();
QObject *creatPipParas();
QObject *creatcolorParas();
QObject *creatsystemParas();
QObject *creatAudioParas();
QObject *creatthresholdParas();
QObject *creatMirrorFlipParas();

// Capability records the plug-in's capability reader creates with its own
// start values.
QObject *createDVIInput();
QObject *createHDBaseTInput();
QObject *createCharacterDiscription();

} // namespace Tovel
