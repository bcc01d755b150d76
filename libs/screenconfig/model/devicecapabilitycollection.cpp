#include "devicecapabilitycollection.h"

#include "capabilityfolder.h"
#include "devicecapability.h"

DeviceCapabilityCollection *DeviceCapabilityCollection::s_instance = nullptr;

namespace {

QObject *createAudioInputProperty() { return new audioInputProperty; }
QObject *createInputProperty() { return new inputProperty; }
QObject *createProtocolProperty() { return new protocolProperty; }
QObject *createSendProperty() { return new sendProperty; }
QObject *createSettingProperty() { return new SystemProperty; }
QObject *createColor() { return new Color; }
QObject *createTemplateProperty() { return new TemplateProperty; }
QObject *createMonitorProperty() { return new MonitorProperty; }
QObject *createSLCDProperty() { return new LCDProperty; }
QObject *createVideoProcessProperty() { return new VideoProcessProperty; }
QObject *createProgramProperty() { return new ProgramProperty; }
QObject *createSDVIInput() { return new DVIInput; }
QObject *createCVBSInput() { return new CVBSInput; }
QObject *createHDMIInput() { return new HDMIInput; }
QObject *createSDIInput() { return new SDIInput; }
QObject *createVGAInput() { return new VGAInput; }
QObject *createDualDVIInput() { return new DualDVIInput; }
QObject *createDPInput() { return new DPInput; }
QObject *createDP12Input() { return new DP12Input; }
QObject *createHDMI14Input() { return new HDMI14Input; }
QObject *createHDMI20Input() { return new HDMI20Input; }
QObject *createYPbPrInput() { return new YPbPrInput; }
QObject *createUSBInput() { return new USBInput; }
QObject *createSelfTestCfg() { return new SelfTestCfg; }
QObject *createResolutionParam() { return new ResolutionParam; }
QObject *createChannelSwitchEffect() { return new ChannelSwitchEffect; }

Serializer::ObjectFactory collectionFactory()
{
    Serializer::ObjectFactory factory;
    factory[QStringLiteral("audioInputProperty")] = createAudioInputProperty;
    factory[QStringLiteral("inputProperty")] = createInputProperty;
    factory[QStringLiteral("protocolProperty")] = createProtocolProperty;
    factory[QStringLiteral("sendProperty")] = createSendProperty;
    factory[QStringLiteral("SystemProperty")] = createSettingProperty;
    factory[QStringLiteral("Color")] = createColor;
    factory[QStringLiteral("TemplateProperty")] = createTemplateProperty;
    factory[QStringLiteral("MonitorProperty")] = createMonitorProperty;
    factory[QStringLiteral("LCDProperty")] = createSLCDProperty;
    factory[QStringLiteral("VideoProcessProperty")] = createVideoProcessProperty;
    factory[QStringLiteral("ProgramProperty")] = createProgramProperty;
    factory[QStringLiteral("DVIInput")] = createSDVIInput;
    factory[QStringLiteral("CVBSInput")] = createCVBSInput;
    factory[QStringLiteral("HDMIInput")] = createHDMIInput;
    factory[QStringLiteral("SDIInput")] = createSDIInput;
    factory[QStringLiteral("VGAInput")] = createVGAInput;
    factory[QStringLiteral("DualDVIInput")] = createDualDVIInput;
    factory[QStringLiteral("DPInput")] = createDPInput;
    factory[QStringLiteral("DP12Input")] = createDP12Input;
    factory[QStringLiteral("HDMI14Input")] = createHDMI14Input;
    factory[QStringLiteral("HDMI20Input")] = createHDMI20Input;
    factory[QStringLiteral("YPbPrInput")] = createYPbPrInput;
    factory[QStringLiteral("USBInput")] = createUSBInput;
    factory[QStringLiteral("SelfTestScreen")] = createSelfTestCfg;
    factory[QStringLiteral("ResolutionParam")] = createResolutionParam;
    factory[QStringLiteral("SwitchEffect")] = createChannelSwitchEffect;
    return factory;
}

} // namespace

DeviceCapabilityCollection *DeviceCapabilityCollection::createInstance(const QString &folder)
{
    if (!s_instance) {
        s_instance = new DeviceCapabilityCollection;
        s_instance->loadDevicesFromXML(folder);
    }
    return s_instance;
}

DeviceCapabilityCollection *DeviceCapabilityCollection::getInstance()
{
    return s_instance;
}

void DeviceCapabilityCollection::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DeviceCapabilityCollection::~DeviceCapabilityCollection()
{
    qDeleteAll(m_deviceCapMap);
    qDeleteAll(m_replaced);
}

void DeviceCapabilityCollection::loadDevicesFromXML(const QString &folder)
{
    readCapabilityFolders(folder, collectionFactory(), [this](DeviceCapability *record) {
        const int modelId = record->ModelID;
        const auto existing = m_deviceCapMap.constFind(modelId);
        if (existing != m_deviceCapMap.constEnd())
            m_replaced.append(existing.value());
        m_deviceCapMap.insert(modelId, record);
    });
}

QMap<int, DeviceCapability *> DeviceCapabilityCollection::getDeviceCapMap() const
{
    return m_deviceCapMap;
}
