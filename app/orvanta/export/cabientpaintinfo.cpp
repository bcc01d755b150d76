/*
 * Gives the paint record its ownership of the device record: copying duplicates the device, and
 * assigning or destroying releases the old one with deleteLater, which frees it once control is
 * back in the event loop.
 */
#include "cabientpaintinfo.h"

#include "devicebaseinfo.h"

namespace {
DeviceBaseInfo *copyDevice(const DeviceBaseInfo *device)
{
    return device ? new DeviceBaseInfo(*device) : nullptr;
}
} // namespace

CabientPaintInfo::CabientPaintInfo(const CabientPaintInfo &other)
    : x(other.x)
    , y(other.y)
    , width(other.width)
    , height(other.height)
    , device(copyDevice(other.device))
    , port(other.port)
    , connect(other.connect)
    , color(other.color)
    , rotateCenterX(other.rotateCenterX)
    , rotateCenterY(other.rotateCenterY)
    , angle(other.angle)
    , rotateCenterType(other.rotateCenterType)
    , screenName(other.screenName)
{
}

CabientPaintInfo &CabientPaintInfo::operator=(const CabientPaintInfo &other)
{
    if (this == &other)
        return *this;
    // The new copy is made before the old device is released, so the record does not point at a
    // device that is already scheduled for deletion.
    DeviceBaseInfo *previous = device;
    device = copyDevice(other.device);
    if (previous)
        previous->deleteLater();
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    port = other.port;
    connect = other.connect;
    color = other.color;
    rotateCenterX = other.rotateCenterX;
    rotateCenterY = other.rotateCenterY;
    angle = other.angle;
    rotateCenterType = other.rotateCenterType;
    screenName = other.screenName;
    return *this;
}

CabientPaintInfo::~CabientPaintInfo()
{
    if (device)
        device->deleteLater();
}

// Deletes the records but not the devices used as keys. The map is const and keeps its pointers,
// so the caller must not read the records through it afterwards.
void deleteCabinetPaintMap(const CabinetPaintMap &map)
{
    for (const QMap<int, QList<CabientPaintInfo *>> &ports : map) {
        for (const QList<CabientPaintInfo *> &records : ports)
            qDeleteAll(records);
    }
}
