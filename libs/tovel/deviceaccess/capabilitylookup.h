#pragma once

#include <QMap>

class DeviceCapability;

namespace Tovel {

// Key of every capability map of the plug-in: program version, then model id.
struct ST_DeviceCabiltyKey
{
    double m_dVersion = 45.0;
    int m_iModelID = 0;

    bool operator<(const ST_DeviceCabiltyKey &o) const
    {
        return m_dVersion < o.m_dVersion || (m_dVersion == o.m_dVersion && m_iModelID < o.m_iModelID);
    }
    bool operator==(const ST_DeviceCabiltyKey &o) const
    {
        return m_dVersion == o.m_dVersion && m_iModelID == o.m_iModelID;
    }

    // The key the main window makes for a loaded description.
    static ST_DeviceCabiltyKey of(const DeviceCapability *capability);
};

using CapabilityMap = QMap<ST_DeviceCabiltyKey, DeviceCapability *>;

// Which description of a model a lookup takes when several versions exist.
enum class CapabilityPolicy {
    Highest,             // the greatest version
    Lowest,              // the smallest version
    HighestNotAbove,     // the greatest version not above the given one
};

// The description of `modelId` that `policy` picks (with `version` for
// HighestNotAbove); null descriptions are skipped; null when none fits.
DeviceCapability *findCapability(const CapabilityMap &map, int modelId, CapabilityPolicy policy,
                                 double version = 0.0);
// The lowest description of the model above `version` whose file states its
// version, for a controller no description fits: the version to upgrade to.
// A description that keeps the default version names none.
DeviceCapability *findLowestAbove(const CapabilityMap &map, int modelId, double version);

} // namespace Tovel
