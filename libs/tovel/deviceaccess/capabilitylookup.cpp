/*
 * Builds keys for device descriptions and searches the map by model. QMap iterates in key order,
 * version first, so the versions of one model are met in ascending order; each search relies on
 * this.
 */
#include "capabilitylookup.h"

#include "devicecapability.h"

namespace Tovel {

ST_DeviceCabiltyKey ST_DeviceCabiltyKey::of(const DeviceCapability *capability)
{
    ST_DeviceCabiltyKey key;
    if (!capability)
        return key;
    // Rounds to six significant digits, so 4.0999999 becomes 4.1 and compares equal to a key made
    // from 4.1.
    key.m_dVersion = QString::number(capability->Version, 'g', 6).toDouble();
    key.m_iModelID = int(quint16(capability->ModelID));
    return key;
}

DeviceCapability *findCapability(const CapabilityMap &map, int modelId, CapabilityPolicy policy, double version)
{
    DeviceCapability *found = nullptr;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().m_iModelID != modelId || !it.value())
            continue;
        switch (policy) {
        case CapabilityPolicy::Lowest:
            return it.value();
        case CapabilityPolicy::Highest:
            // Later hits overwrite earlier ones: with versions 1.0, 2.0 and 3.0 and a limit of
            // 2.5, HighestNotAbove ends on 2.0.
            found = it.value();
            break;
        case CapabilityPolicy::HighestNotAbove:
            if (it.key().m_dVersion <= version)
                found = it.value();
            break;
        }
    }
    return found;
}

DeviceCapability *findLowestAbove(const CapabilityMap &map, int modelId, double version)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().m_iModelID == modelId && it.value() && it.value()->VersionStated
            && it.key().m_dVersion > version)
            return it.value();
    }
    return nullptr;
}

} // namespace Tovel
