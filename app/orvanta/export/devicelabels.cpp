/*
 * Looks up a model's name in the capability collection by linear search and builds the numbered
 * device names.
 */
#include "devicelabels.h"

#include "devicecapability.h"
#include "devicecapabilitycollection.h"

QString DeviceLabels::modelName(int modelId)
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return QString();
    const QMap<int, DeviceCapability *> caps = collection->getDeviceCapMap();
    for (auto it = caps.cbegin(); it != caps.cend(); ++it) {
        if (it.value() && int(it.value()->ModelID) == modelId)
            return it.value()->Name;
    }
    return QString();
}

// Index 0 of "A" gives "A-1". A byte of 255 arrives as -1 and gives "A-0".
QString DeviceLabels::nameWithIndex(const QString &name, qint8 deviceId)
{
    return name + QLatin1Char('-') + QString::number(int(deviceId) + 1);
}
