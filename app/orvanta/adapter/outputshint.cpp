/*
 * Decides from the port count whether a model can be wired and builds the message shown when it
 * cannot. forDevices looks up each device's description by model number, tests it with
 * lacksOutputs and keeps the text of the first one that fails.
 */
#include "adapter/outputshint.h"

#include "adapter/portcount.h"

#include "capabilityfolder.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"

#include <QDir>

bool OutputsHint::lacksOutputs(const DeviceCapability *capability)
{
    // A model without counts gives -1 here, so one comparison covers both "not given" and zero
    // ports.
    return !capability || PortCount::forDrawerTable(*capability, -1).count <= 0;
}

QString OutputsHint::text(const DeviceCapability *capability, int modelId)
{
    // The low 16 bits as four hex digits: 4359 becomes 0x1107.
    const QString number = QStringLiteral("0x%1").arg(modelId & 0xFFFF, 4, 16, QLatin1Char('0'));
    const QString model = capability && !capability->Name.isEmpty()
                              ? QStringLiteral("%1 (%2)").arg(capability->Name, number)
                              : number;
    // In lines that fit a message box, the folder on a line of its own.
    return tr("设备型号 %1 的描述没有给出输出口，无法连线和发送。\n请把厂家提供的该型号描述文件（.xml）放入文件夹\n%2\n然后重新启动程序。")
        .arg(model, QDir::toNativeSeparators(userCapabilityFolder()));
}

QString OutputsHint::forDevices(const QList<DeviceBaseInfo *> &devices,
                                const std::function<bool(const DeviceBaseInfo *)> &counts)
{
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> capabilities =
        collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    QString first;
    for (const DeviceBaseInfo *device : devices) {
        // An empty `counts` takes every device.
        if (counts && !counts(device))
            continue;
        const DeviceCapability *capability = capabilities.value(device->getDevModelID());
        // One device with outputs is enough to drop the message, even if an earlier one had none.
        // An unknown model gives a null description, which counts as lacking.
        if (!lacksOutputs(capability))
            return QString();
        if (first.isEmpty())
            first = text(capability, device->getDevModelID());
    }
    return first;
}
