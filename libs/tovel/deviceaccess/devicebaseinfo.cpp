/*
 * Implements construction, copying and comparison of controller identities. QObject itself cannot
 * be copied, so a copy starts as a fresh QObject without parent or connections, and the assignment
 * operator carries over the chosen fields. The copy constructors rest on that operator, so a new
 * field has to be added there to survive a copy.
 */
#include "devicebaseinfo.h"

namespace Tovel {

DeviceBaseInfo::DeviceBaseInfo() = default;

DeviceBaseInfo::DeviceBaseInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount)
    : m_iModelId(modelId), m_strPortName(portName), m_cDeviceId(deviceId), m_bHasChildPort(hasChildPort),
      m_ucPortCount(portCount)
{
}

DeviceBaseInfo::DeviceBaseInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
                               unsigned char portCount, const QList<signed char> &associateIds)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount)
{
    m_listAssociateID = associateIds;
}

DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo &other) : QObject()
{
    *this = other;
}

// The protocol-version flag belongs to the record it was found on.
DeviceBaseInfo &DeviceBaseInfo::operator=(const DeviceBaseInfo &other)
{
    if (this == &other)
        return *this;
    m_iModelId = other.m_iModelId;
    m_strPortName = other.m_strPortName;
    m_cDeviceId = other.m_cDeviceId;
    m_bHasChildPort = other.m_bHasChildPort;
    m_ucPortCount = other.m_ucPortCount;
    m_strDeviceName = other.m_strDeviceName;
    m_listAssociateID = other.m_listAssociateID;
    return *this;
}

DeviceBaseInfo::~DeviceBaseInfo() = default;

// Name, port count and child-port flag do not take part, so a renamed controller still equals its
// earlier record. The port name is compared with case, and the associated ids must match in order
// too.
bool DeviceBaseInfo::operator==(const DeviceBaseInfo &other) const
{
    return m_iModelId == other.m_iModelId && m_strPortName == other.m_strPortName
           && m_cDeviceId == other.m_cDeviceId && m_listAssociateID == other.m_listAssociateID;
}

PortInfo::PortInfo(int modelId, const QString &portName, signed char deviceId, bool hasChildPort,
                   unsigned char portCount, unsigned char portIndex)
    : DeviceBaseInfo(modelId, portName, deviceId, hasChildPort, portCount), m_ucPortIndex(portIndex)
{
}

// The base copy leaves the index alone, so it is set here. PortInfo adds no comparison of its own:
// two ports of one controller compare equal.
PortInfo::PortInfo(const PortInfo &other) : DeviceBaseInfo(other), m_ucPortIndex(other.m_ucPortIndex) {}

PortInfo &PortInfo::operator=(const PortInfo &other)
{
    DeviceBaseInfo::operator=(other);
    m_ucPortIndex = other.m_ucPortIndex;
    return *this;
}

} // namespace Tovel
