#pragma once

#include "screenconfig_export.h"

#include <QList>
#include <QMap>
#include <QString>

class DeviceCapability;

// The process-wide capability records keyed by model identifier alone,
// loaded once from a folder of capability files and then from the user's own
// folder, whose files win for the same model. Output, preset, window,
// on-screen display, effect and HDBaseT descriptions are not taken from the
// files: those sub-records keep their defaults.
class SCREENCONFIG_EXPORT DeviceCapabilityCollection
{
public:
    // Creates and loads the collection on the first call; later calls return
    // it unchanged and do not read their folder.
    static DeviceCapabilityCollection *createInstance(const QString &folder);
    static DeviceCapabilityCollection *getInstance();
    static void deleteInstance();

    // The records stay the collection's.
    QMap<int, DeviceCapability *> getDeviceCapMap() const;

private:
    DeviceCapabilityCollection() = default;
    ~DeviceCapabilityCollection();
    Q_DISABLE_COPY(DeviceCapabilityCollection)

    void loadDevicesFromXML(const QString &folder);

    QMap<int, DeviceCapability *> m_deviceCapMap;
    // Records replaced by a later file for the same model live as long as
    // the collection, for holders of earlier copies of the map.
    QList<DeviceCapability *> m_replaced;

    static DeviceCapabilityCollection *s_instance;
};
