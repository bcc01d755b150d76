/*
 * Keeps the one process-wide link pointer, null until set, and the first-load flag.
 */
#include "devicelink.h"

namespace {
DeviceLink *s_link = nullptr;
}

namespace CommonFunctionFlags {
bool isFirstLoad = false;
}

DeviceLink *DeviceLink::instance()
{
    return s_link;
}

void DeviceLink::setInstance(DeviceLink *link)
{
    s_link = link;
}
