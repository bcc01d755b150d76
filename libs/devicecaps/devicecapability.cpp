#include "devicecapability.h"

#include <type_traits>

template <class Visitor>
void DeviceCapability::forEachSubRecord(Visitor &&visit)
{
    // Member order of the record; the element name under which a file gives
    // each kind (none for the character record, which no file sets).
    visit(m_sendProperty, "sendProperty");
    visit(m_inputProperty, "inputProperty");
    visit(m_outputProperty, "outputProperty");
    visit(m_presetProperty, "presetProperty");
    visit(m_windowProperty, "windowProperty");
    visit(m_osdProperty, "OSDProperty");
    visit(m_protocolProperty, "protocolProperty");
    visit(m_audioInputProperty, "audioInputProperty");
    visit(m_systemProperty, "SystemProperty");
    visit(m_color, "Color");
    visit(m_templateProperty, "TemplateProperty");
    visit(m_monitorProperty, "MonitorProperty");
    visit(m_lcdProperty, "LCDProperty");
    visit(m_videoProcessProperty, "VideoProcessProperty");
    visit(m_programProperty, "ProgramProperty");
    visit(m_dviInput, "DVIInput");
    visit(m_cvbsInput, "CVBSInput");
    visit(m_hdmiInput, "HDMIInput");
    visit(m_sdiInput, "SDIInput");
    visit(m_vgaInput, "VGAInput");
    visit(m_dualDviInput, "DualDVIInput");
    visit(m_dpInput, "DPInput");
    visit(m_hdmi14Input, "HDMI14Input");
    visit(m_hdmi20Input, "HDMI20Input");
    visit(m_ypbprInput, "YPbPrInput");
    visit(m_dp12Input, "DP12Input");
    visit(m_usbInput, "USBInput");
    visit(m_hdbaseTInput, "HDBaseTInput");
    visit(m_selfTestCfg, "SelfTestScreen");
    visit(m_resolutionParam, "ResolutionParam");
    visit(m_channelSwitchEffect, "SwitchEffect");
    visit(m_effectType, "EffectType");
    visit(m_characterDiscription, nullptr);
}

DeviceCapability::DeviceCapability()
{
    forEachSubRecord([this](auto *&member, const char *) {
        member = new std::remove_reference_t<decltype(*member)>(this);
    });
}

DeviceCapability::~DeviceCapability()
{
    forEachSubRecord([](auto *&member, const char *) {
        delete member;
        member = nullptr;
    });
}

DeviceCapability &DeviceCapability::operator=(const DeviceCapability &other)
{
    if (&other == this)
        return *this;
    Version = other.Version;
    VersionStated = other.VersionStated;
    Name = other.Name;
    ModelID = other.ModelID;
    m_modelIdAsRead = other.m_modelIdAsRead;
    DeviceType = other.DeviceType;
    Country = other.Country;
    IsSupportNameSetting = other.IsSupportNameSetting;
    IsSupportSetLanguage = other.IsSupportSetLanguage;
    IsSupport0220Address = other.IsSupport0220Address;
    IsSupportUSBAddress = other.IsSupportUSBAddress;
    IsSupportBackupAlone = other.IsSupportBackupAlone;
    IsSupport1300Address = other.IsSupport1300Address;
    IsSupportTovel = other.IsSupportTovel;
    IsSupportOfflineTovel = other.IsSupportOfflineTovel;
    IsSupportHWVersionFlag = other.IsSupportHWVersionFlag;
    RestoreFactoryTime = other.RestoreFactoryTime;

    // Values into this record's own sub-records; no object is taken over.
    auto &source = const_cast<DeviceCapability &>(other);
    QVector<QObject *> sources;
    source.forEachSubRecord([&sources](auto *&member, const char *) { sources.append(member); });
    int index = 0;
    forEachSubRecord([this, &sources, &index](auto *&member, const char *) {
        using Record = std::remove_reference_t<decltype(*member)>;
        *member = *static_cast<const Record *>(sources.at(index++));
        if (member->parent() != this)
            member->setParent(this);
    });
    m_videoSourceMap = other.m_videoSourceMap;
    return *this;
}

QStringList DeviceCapability::takeOverReadSubRecords(const QStringList &elementNames)
{
    QStringList found;
    forEachSubRecord([this, &elementNames, &found](auto *&member, const char *elementName) {
        using Record = std::remove_reference_t<decltype(*member)>;
        if (!elementName)
            return;
        const QString name = QString::fromLatin1(elementName);
        if (!elementNames.contains(name))
            return;
        // Direct children first, then deeper, in child order.
        if (Record *read = findChild<Record *>(name)) {
            // One nested in another taken element would go with that one
            // and again as itself: each taken record is owned by this alone.
            if (read->parent() != this)
                read->setParent(this);
            member = read;
            found.append(name);
        }
    });
    return found;
}

void DeviceCapability::initDataForVideoSourceInput()
{
    struct Kind
    {
        const InputConnectorProperty *input;
        int baseCode;
        const char *name;
    };
    const Kind kinds[] = {
        {m_dviInput, VideoSource_DVI, "DVI"},
        {m_cvbsInput, VideoSource_CVBS, "CVBS"},
        {m_hdmiInput, VideoSource_HDMI, "HDMI"},
        {m_sdiInput, VideoSource_SDI, "SDI"},
        {m_vgaInput, VideoSource_VGA, "VGA"},
        {m_dualDviInput, VideoSource_DualDVI, "DualDVI"},
        {m_dpInput, VideoSource_DP, "DP"},
        {m_dp12Input, VideoSource_DP12, "DP1.2"},
        {m_hdmi14Input, VideoSource_HDMI14, "HDMI1.4"},
        {m_hdmi20Input, VideoSource_HDMI20, "HDMI2.0"},
        {m_ypbprInput, VideoSource_YPbPr, "YPbPr"},
        {m_usbInput, VideoSource_USB, "USB"},
        {m_hdbaseTInput, VideoSource_HDBaseT, "HDBaseT"},
    };
    // A kind owns the sixteen codes of its high four bits; inputs beyond the
    // fifteenth would fall into the next kind's codes and are left out.
    constexpr int kMaxNumbered = 15;
    for (const Kind &kind : kinds) {
        if (!kind.input)
            continue;
        const int n = kind.input->Number;
        const int type = kind.input->Type;
        const int step = kind.input->WidthStep;
        const QString baseName = QString::fromLatin1(kind.name);
        if (n == 1) {
            m_videoSourceMap.insert(enumVideoSource(kind.baseCode), {baseName, n, type, step});
        } else if (type == 0) {
            for (int i = 1; i <= qMin(n, kMaxNumbered); ++i)
                m_videoSourceMap.insert(enumVideoSource(kind.baseCode + i), {baseName + QString::number(i), 1, type, step});
        } else if (type == 1) {
            m_videoSourceMap.insert(enumVideoSource(kind.baseCode), {baseName, n, type, step});
        }
    }
}
