#include "devxmlserialize.h"

#include "capabilityfolder.h"
#include "devicecapability.h"

DevXmlserialize *DevXmlserialize::s_instance = nullptr;

namespace {

QObject *createAudioInputPropertyMonitor() { return new audioInputProperty; }
QObject *createInputPropertyMonitor() { return new inputProperty; }
QObject *createOutputPropertyMonitor() { return new OutputProperty; }
QObject *createPresetPropertyMonitor() { return new PresetProperty; }
QObject *createWindowPropertyMonitor() { return new WindowProperty; }
QObject *createOSDPropertyMonitor() { return new Osdproperty; }
QObject *createEffectTypeMonitor() { return new EffectType; }
QObject *createProtocolPropertyMonitor() { return new protocolProperty; }
QObject *createSendPropertyMonitor() { return new sendProperty; }
QObject *createSettingPropertyMonitor() { return new SystemProperty; }
QObject *createColorMonitor() { return new Color; }
QObject *createTemplatePropertyMonitor() { return new TemplateProperty; }
QObject *createMonitorPropertyMonitor() { return new MonitorProperty; }
QObject *createSLCDPropertyMonitor() { return new LCDProperty; }
QObject *createVideoProcessPropertyMonitor() { return new VideoProcessProperty; }
QObject *createProgramPropertyMonitor() { return new ProgramProperty; }
QObject *createSDVIInputMonitor() { return new DVIInput; }
QObject *createCVBSInputMonitor() { return new CVBSInput; }
QObject *createHDMIInputMonitor() { return new HDMIInput; }
QObject *createSDIInputMonitor() { return new SDIInput; }
QObject *createVGAInputMonitor() { return new VGAInput; }
QObject *createDualDVIInputMonitor() { return new DualDVIInput; }
QObject *createDPInputMonitor() { return new DPInput; }
QObject *createDP12InputMonitor() { return new DP12Input; }
QObject *createHDMI14InputMonitor() { return new HDMI14Input; }
QObject *createHDMI20InputMonitor() { return new HDMI20Input; }
QObject *createYPbPrInputMonitor() { return new YPbPrInput; }
QObject *createUSBInputMonitor() { return new USBInput; }
QObject *createHDBaseTInputMonitor() { return new HDBaseTInput; }
QObject *createSelfTestCfgMonitor() { return new SelfTestCfg; }
QObject *createResolutionParamMonitor() { return new ResolutionParam; }
QObject *createChannelSwitchEffectMonitor() { return new ChannelSwitchEffect; }

Serializer::ObjectFactory capabilityFactory()
{
    Serializer::ObjectFactory factory;
    factory[QStringLiteral("audioInputProperty")] = createAudioInputPropertyMonitor;
    factory[QStringLiteral("inputProperty")] = createInputPropertyMonitor;
    factory[QStringLiteral("outputProperty")] = createOutputPropertyMonitor;
    factory[QStringLiteral("presetProperty")] = createPresetPropertyMonitor;
    factory[QStringLiteral("windowProperty")] = createWindowPropertyMonitor;
    factory[QStringLiteral("OSDProperty")] = createOSDPropertyMonitor;
    factory[QStringLiteral("EffectType")] = createEffectTypeMonitor;
    factory[QStringLiteral("protocolProperty")] = createProtocolPropertyMonitor;
    factory[QStringLiteral("sendProperty")] = createSendPropertyMonitor;
    factory[QStringLiteral("SystemProperty")] = createSettingPropertyMonitor;
    factory[QStringLiteral("Color")] = createColorMonitor;
    factory[QStringLiteral("TemplateProperty")] = createTemplatePropertyMonitor;
    factory[QStringLiteral("MonitorProperty")] = createMonitorPropertyMonitor;
    factory[QStringLiteral("LCDProperty")] = createSLCDPropertyMonitor;
    factory[QStringLiteral("VideoProcessProperty")] = createVideoProcessPropertyMonitor;
    factory[QStringLiteral("ProgramProperty")] = createProgramPropertyMonitor;
    factory[QStringLiteral("DVIInput")] = createSDVIInputMonitor;
    factory[QStringLiteral("CVBSInput")] = createCVBSInputMonitor;
    factory[QStringLiteral("HDMIInput")] = createHDMIInputMonitor;
    factory[QStringLiteral("SDIInput")] = createSDIInputMonitor;
    factory[QStringLiteral("VGAInput")] = createVGAInputMonitor;
    factory[QStringLiteral("DualDVIInput")] = createDualDVIInputMonitor;
    factory[QStringLiteral("DPInput")] = createDPInputMonitor;
    factory[QStringLiteral("DP12Input")] = createDP12InputMonitor;
    factory[QStringLiteral("HDMI14Input")] = createHDMI14InputMonitor;
    factory[QStringLiteral("HDMI20Input")] = createHDMI20InputMonitor;
    factory[QStringLiteral("YPbPrInput")] = createYPbPrInputMonitor;
    factory[QStringLiteral("USBInput")] = createUSBInputMonitor;
    factory[QStringLiteral("HDBaseTInput")] = createHDBaseTInputMonitor;
    factory[QStringLiteral("SelfTestScreen")] = createSelfTestCfgMonitor;
    factory[QStringLiteral("ResolutionParam")] = createResolutionParamMonitor;
    factory[QStringLiteral("SwitchEffect")] = createChannelSwitchEffectMonitor;
    return factory;
}

} // namespace

DevXmlserialize *DevXmlserialize::getInstance()
{
    if (!s_instance)
        s_instance = new DevXmlserialize;
    return s_instance;
}

void DevXmlserialize::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DevXmlserialize::~DevXmlserialize()
{
    qDeleteAll(m_deviceCapMap);
    qDeleteAll(m_replaced);
}

void DevXmlserialize::loadDevicesFromXML(const QString &folder)
{
    readCapabilityFolders(folder, capabilityFactory(), [this](DeviceCapability *record) {
        // The version as six significant digits, so that 4.4000001 and 4.4 are one key.
        ST_DeviceTypeKey key;
        key.version = QString::number(record->Version, 'g', 6).toDouble();
        key.modelId = record->ModelID;
        const auto existing = m_deviceCapMap.constFind(key);
        if (existing != m_deviceCapMap.constEnd())
            m_replaced.append(existing.value());
        m_deviceCapMap.insert(key, record);
    });
}

QMap<ST_DeviceTypeKey, DeviceCapability *> DevXmlserialize::getDeviceCapMap() const
{
    return m_deviceCapMap;
}
