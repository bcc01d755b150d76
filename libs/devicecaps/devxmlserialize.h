#pragma once

#include "devicecaps_export.h"

#include <QList>
#include <QMap>
#include <QString>

class DeviceCapability;

struct DEVICECAPS_EXPORT ST_DeviceTypeKey
{
    double version = 45.0;
    int modelId = 0;

    bool operator<(const ST_DeviceTypeKey &other) const
    {
        return version < other.version || (version == other.version && modelId < other.modelId);
    }
    bool operator==(const ST_DeviceTypeKey &other) const
    {
        return version == other.version && modelId == other.modelId;
    }
};

// The process-wide loader of the device capability files: one record per
// description version and model.
class DEVICECAPS_EXPORT DevXmlserialize
{
public:
    static DevXmlserialize *getInstance();
    static void deleteInstance();

    // Adds or replaces the records of every capability file of the folder,
    // then of the user's own folder (userCapabilityFolder), which wins.
    void loadDevicesFromXML(const QString &folder);
    // The records stay the loader's.
    QMap<ST_DeviceTypeKey, DeviceCapability *> getDeviceCapMap() const;

private:
    DevXmlserialize() = default;
    ~DevXmlserialize();
    Q_DISABLE_COPY(DevXmlserialize)

    QMap<ST_DeviceTypeKey, DeviceCapability *> m_deviceCapMap;
    // Records replaced by a later file: holders of earlier copies of the map
    // may still use them, so they live as long as the loader.
    QList<DeviceCapability *> m_replaced;

    static DevXmlserialize *s_instance;
};
