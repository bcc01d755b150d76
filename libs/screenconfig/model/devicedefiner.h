#pragma once

#include "screenconfig_export.h"

class DeviceBaseInfo;

// Which device models keep the new software-space layout, and which cards
// store a software space at all.
class SCREENCONFIG_EXPORT DeviceModelIDDefiner
{
public:
    static bool isNewSoftwareSpace(int modelId);
    static void isSaveSoftwareSpace(DeviceBaseInfo *device, bool &save, bool &isNew);
};
