#pragma once

#include "capabilityproperty.h"
#include "devicecaps_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Input source codes: the connector kind in the high four bits, the number
// of the input of that kind (0 for the kind as a whole) in the low four.
enum enumVideoSource : int {
    VideoSource_VGA = 0x00,
    VideoSource_DVI = 0x10,
    VideoSource_HDMI20 = 0x20,
    VideoSource_DP12 = 0x30,
    VideoSource_SDI = 0x40,
    VideoSource_DualDVI = 0x50,
    VideoSource_HDMI14 = 0x60,
    VideoSource_CVBS = 0x70,
    VideoSource_YPbPr = 0x80,
    VideoSource_DP = 0x90,
    VideoSource_HDMI = 0xA0,
    VideoSource_USB = 0xB0,
    VideoSource_HDBaseT = 0xC0,
};

struct ST_DeviceUnit
{
    QString name;
    int number = 0;
    int type = 0;
    int widthStep = 0;
};

// What one device model can do, as read from its capability file. The
// values are public fields and, under the same names, properties.
class DEVICECAPS_EXPORT DeviceCapability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Version READ versionProperty WRITE setVersionProperty)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int ModelID READ modelIdProperty WRITE setModelIdProperty)
    Q_PROPERTY(int DeviceType MEMBER DeviceType)
    Q_PROPERTY(int Country MEMBER Country)
    Q_PROPERTY(int RestoreFactoryTime MEMBER RestoreFactoryTime)
    Q_PROPERTY(bool IsSupportNameSetting MEMBER IsSupportNameSetting)
    Q_PROPERTY(bool IsSupportSetLanguage MEMBER IsSupportSetLanguage)
    Q_PROPERTY(bool IsSupport0220Address MEMBER IsSupport0220Address)
    Q_PROPERTY(bool IsSupportUSBAddress MEMBER IsSupportUSBAddress)
    Q_PROPERTY(bool IsSupportBackupAlone MEMBER IsSupportBackupAlone)
    Q_PROPERTY(bool IsSupport1300Address MEMBER IsSupport1300Address)
    Q_PROPERTY(bool IsSupportTovel MEMBER IsSupportTovel)
    Q_PROPERTY(bool IsSupportOfflineTovel MEMBER IsSupportOfflineTovel)
    Q_PROPERTY(bool IsSupportHWVersionFlag MEMBER IsSupportHWVersionFlag)

public:
    DeviceCapability();
    ~DeviceCapability() override;
    DeviceCapability &operator=(const DeviceCapability &other);

    // Fills m_videoSourceMap from the thirteen input records.
    void initDataForVideoSourceInput();

    // After a file was read below this record: refers to the read sub-record
    // of each of these element names where one was read, and answers which.
    QStringList takeOverReadSubRecords(const QStringList &elementNames);

    double versionProperty() const { return Version; }
    void setVersionProperty(double version)
    {
        Version = version;
        VersionStated = true;
    }

    // The model id as the file gave it, before it is held in 16 bits.
    int modelIdAsRead() const { return m_modelIdAsRead; }

    double Version = 4.4;
    // Whether the file gave the version: a record that keeps the default
    // names no version a controller could be upgraded to.
    bool VersionStated = false;
    QString Name;
    quint16 ModelID = 0;
    int DeviceType = 0;
    int Country = 0;
    int RestoreFactoryTime = 6;
    bool IsSupportNameSetting = false;
    bool IsSupportSetLanguage = false;
    bool IsSupport0220Address = false;
    bool IsSupportUSBAddress = false;
    bool IsSupportBackupAlone = true;
    bool IsSupport1300Address = false;
    bool IsSupportTovel = true;
    bool IsSupportOfflineTovel = true;
    bool IsSupportHWVersionFlag = false;

    sendProperty *m_sendProperty = nullptr;
    inputProperty *m_inputProperty = nullptr;
    OutputProperty *m_outputProperty = nullptr;
    PresetProperty *m_presetProperty = nullptr;
    WindowProperty *m_windowProperty = nullptr;
    Osdproperty *m_osdProperty = nullptr;
    protocolProperty *m_protocolProperty = nullptr;
    audioInputProperty *m_audioInputProperty = nullptr;
    SystemProperty *m_systemProperty = nullptr;
    Color *m_color = nullptr;
    TemplateProperty *m_templateProperty = nullptr;
    MonitorProperty *m_monitorProperty = nullptr;
    LCDProperty *m_lcdProperty = nullptr;
    VideoProcessProperty *m_videoProcessProperty = nullptr;
    ProgramProperty *m_programProperty = nullptr;
    DVIInput *m_dviInput = nullptr;
    CVBSInput *m_cvbsInput = nullptr;
    HDMIInput *m_hdmiInput = nullptr;
    SDIInput *m_sdiInput = nullptr;
    VGAInput *m_vgaInput = nullptr;
    DualDVIInput *m_dualDviInput = nullptr;
    DPInput *m_dpInput = nullptr;
    HDMI14Input *m_hdmi14Input = nullptr;
    HDMI20Input *m_hdmi20Input = nullptr;
    YPbPrInput *m_ypbprInput = nullptr;
    DP12Input *m_dp12Input = nullptr;
    USBInput *m_usbInput = nullptr;
    HDBaseTInput *m_hdbaseTInput = nullptr;
    SelfTestCfg *m_selfTestCfg = nullptr;
    ResolutionParam *m_resolutionParam = nullptr;
    ChannelSwitchEffect *m_channelSwitchEffect = nullptr;
    EffectType *m_effectType = nullptr;
    CharacterDiscription *m_characterDiscription = nullptr;

    QMap<enumVideoSource, ST_DeviceUnit> m_videoSourceMap;

private:
    int modelIdProperty() const { return ModelID; }
    void setModelIdProperty(int modelId)
    {
        ModelID = quint16(modelId);
        m_modelIdAsRead = modelId;
    }

    int m_modelIdAsRead = 0;

    template <class Visitor>
    void forEachSubRecord(Visitor &&visit);
};
