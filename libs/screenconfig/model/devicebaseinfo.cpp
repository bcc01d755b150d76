/*
 * Implements the records for a device and for one of its ports: construction, copying, comparison
 * and the name lookup by model. Copying is written out by hand because QObject can't be copied.
 * The owner's stamp stays out of it, so a copy starts without an owner, while an assigned record
 * keeps its own and reports the change to it.
 */
#include "devicebaseinfo.h"

#include "devicecapabilitycollection.h"

#include <devicecapability.h>

DeviceBaseInfo::DeviceBaseInfo() = default;

DeviceBaseInfo::DeviceBaseInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort,
                               quint8 portCount)
{
    // Looks the name up at once, so the capability collection must exist by now; otherwise the
    // name ends up empty, not "NA".
    setDevModelID(modelId);
    m_portName = portName;
    m_deviceId = deviceId;
    m_hasChildPort = hasChildPort;
    m_portCount = portCount;
}

DeviceBaseInfo::DeviceBaseInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort,
                               quint8 portCount, quint8 connectCount, quint8 onlineState)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount)
{
    m_connectCount = connectCount;
    // Stored signed and cast back by getDevOnlineState: 200 is kept as -56 and read as 200, while
    // the OnlineState property shows -56.
    m_onlineState = qint8(onlineState);
}

// Starts a fresh QObject: parent, object name and connections don't come along. A new member has
// to be added here and in copyFrom.
DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo &other)
    : QObject()
    , m_portName(other.m_portName)
    , m_deviceId(other.m_deviceId)
    , m_hasChildPort(other.m_hasChildPort)
    , m_portCount(other.m_portCount)
    , m_deviceName(other.m_deviceName)
    , m_deviceType(other.m_deviceType)
    , m_connectCount(other.m_connectCount)
    , m_onlineState(other.m_onlineState)
    , m_enabled8BitLoad(other.m_enabled8BitLoad)
    , m_refreshValue(other.m_refreshValue)
    , m_lowLatency(other.m_lowLatency)
    , m_3dSwitch(other.m_3dSwitch)
    , m_widthActive(other.m_widthActive)
    , m_heightActive(other.m_heightActive)
{
}

DeviceBaseInfo &DeviceBaseInfo::operator=(const DeviceBaseInfo &other)
{
    // Assigning a record to itself changes nothing, so it must not give the owner a new stamp.
    if (this != &other)
        copyFrom(other);
    return *this;
}

DeviceBaseInfo::~DeviceBaseInfo() = default;

// Keep to the members the copy constructor takes.
void DeviceBaseInfo::copyFrom(const DeviceBaseInfo &other)
{
    m_portName = other.m_portName;
    m_deviceId = other.m_deviceId;
    m_hasChildPort = other.m_hasChildPort;
    m_portCount = other.m_portCount;
    m_deviceName = other.m_deviceName;
    m_deviceType = other.m_deviceType;
    m_connectCount = other.m_connectCount;
    m_onlineState = other.m_onlineState;
    m_enabled8BitLoad = other.m_enabled8BitLoad;
    m_refreshValue = other.m_refreshValue;
    m_lowLatency = other.m_lowLatency;
    m_3dSwitch = other.m_3dSwitch;
    m_widthActive = other.m_widthActive;
    m_heightActive = other.m_heightActive;
    touched();
}

// Records that differ in name, online state or settings still compare equal, so this can't be used
// to detect changes.
bool DeviceBaseInfo::operator==(const DeviceBaseInfo &other) const
{
    return m_deviceType == other.m_deviceType && m_portName == other.m_portName
           && m_deviceId == other.m_deviceId;
}

void DeviceBaseInfo::setDevModelID(int modelId)
{
    m_deviceType = modelId;
    // Cleared first, so that an unknown model doesn't keep the name of the previous one.
    m_deviceName.clear();
    touched();
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return;
    const QMap<int, DeviceCapability *> caps = collection->getDeviceCapMap();
    for (const DeviceCapability *cap : caps) {
        // The cast limits the left side to 0 to 65535, so a model of -1 finds no name. The first
        // match in key order wins.
        if (cap && int(quint16(cap->ModelID)) == modelId) {
            m_deviceName = cap->Name;
            return;
        }
    }
}

PortInfo::PortInfo(int modelId, const QString &portName, qint8 deviceId, bool hasChildPort, quint8 portCount,
                   quint8 portIndex)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount), m_portIndex(portIndex)
{
}

PortInfo::PortInfo(const PortInfo &other) : DeviceBaseInfo(other), m_portIndex(other.m_portIndex) {}

PortInfo &PortInfo::operator=(const PortInfo &other)
{
    // The base part checks for self-assignment and reports the change to the owner.
    DeviceBaseInfo::operator=(other);
    m_portIndex = other.m_portIndex;
    return *this;
}

// Also compares the port index and port count. It hides the base operator rather than overriding
// it: compared through DeviceBaseInfo references, two ports of one device are equal.
bool PortInfo::operator==(const PortInfo &other) const
{
    return m_portIndex == other.m_portIndex && getCommPortName() == other.getCommPortName()
           && getDeviceID() == other.getDeviceID() && getDevModelID() == other.getDevModelID()
           && getPortCount() == other.getPortCount() && isHasChildPort() && other.isHasChildPort();
}
