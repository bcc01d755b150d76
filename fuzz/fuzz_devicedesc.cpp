#include "capabilityfolder.h"
#include "devicecapabilitycollection.h"
#include "devxmlserialize.h"
#include "harnesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// The bytes are a device description the user put in the per-user folder,
// read by both readers that take that folder in. Whatever is taken from it
// holds only values within the ranges of the user's descriptions.
int fuzzOneDeviceDescription(const uint8_t *data, size_t size)
{
    static QTemporaryDir root;
    if (!root.isValid())
        return 0;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("user"));
    QDir().mkpath(program);
    QDir().mkpath(user);
    setUserCapabilityFolderForTesting(user);
    {
        QFile file(QDir(user).filePath(QStringLiteral("Fuzz.xml")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(qMin<size_t>(size, 1 << 20)));
    }
    DevXmlserialize::getInstance()->loadDevicesFromXML(program);
    for (const DeviceCapability *record : DevXmlserialize::getInstance()->getDeviceCapMap()) {
        for (const CapabilityRange &range : userCapabilityRanges()) {
            double value = 0;
            if (capabilityFieldValue(*record, range, &value) && !(value >= range.lowest && value <= range.highest))
                std::abort();
        }
    }
    DevXmlserialize::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(program);
    DeviceCapabilityCollection::deleteInstance();
    return 0;
}
