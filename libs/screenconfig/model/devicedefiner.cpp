#include "devicedefiner.h"

#include "devicebaseinfo.h"

namespace {
constexpr int NewLayoutModel = 0x1103;
}

bool DeviceModelIDDefiner::isNewSoftwareSpace(int modelId)
{
    return modelId == NewLayoutModel;
}

void DeviceModelIDDefiner::isSaveSoftwareSpace(DeviceBaseInfo *device, bool &save, bool &isNew)
{
    if (!device)
        return;
    if (device->getDevModelID() == NewLayoutModel) {
        isNew = true;
        save = true;
        return;
    }
    isNew = false;
    // Cards behind the first one of a cascade keep no old-layout space.
    save = !(qint8(device->getDeviceID()) > 0);
}
