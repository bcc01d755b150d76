/*
 * Chooses the size that stands for a device's input and turns EDID data into plain rectangles. An
 * offline device is looked up by model, an online one by its current video source. A missing
 * device, data record, capability match or source ends in fallback(), so a caller cannot tell that
 * default from a real 1920 x 1080 input.
 */
#include "colour/deviceresolution.h"

#include "adapter/devicedataadapter.h"
#include "adapter/devicepropertydata.h"

#include "capabilityproperty.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"

namespace DeviceResolution {

namespace {
// EDID kinds: a list of resolutions, or one resolution.
constexpr int EdidList = 168;
constexpr int EdidSingleA = 3;
constexpr int EdidSingleB = 4;
} // namespace

QSize fallback()
{
    return QSize(1920, 1080);
}

QSize getCurrDevResolution(const DeviceBaseInfo *device, const DevicePropertyData *data,
                           const QMap<int, DeviceCapability *> &capabilities)
{
    if (!device)
        return fallback();
    if (!device->getDevOnlineState()) {
        // The match is on ModelID, not on the map's key, hence the scan. An entry of the right
        // model without a send property is passed over and the search goes on.
        for (const DeviceCapability *capability : capabilities) {
            if (capability && capability->ModelID == device->getDevModelID() && capability->m_sendProperty)
                return QSize(capability->m_sendProperty->Width, capability->m_sendProperty->Height);
        }
        return fallback();
    }
    if (!data)
        return fallback();
    const auto source = data->m_inputParam.sources.constFind(data->m_inputParam.currentSource);
    if (source == data->m_inputParam.sources.cend())
        return fallback();
    // A list of resolutions starts with its smallest key.
    return source->sourceSize();
}

QSize getCurrDevResolution(const DeviceBaseInfo *device, const DevicePropertyData *data)
{
    const DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    // Without a collection an empty map is passed: an offline device then gets the fallback, an
    // online one is not affected.
    return getCurrDevResolution(device, data,
                                collection ? collection->getDeviceCapMap() : QMap<int, DeviceCapability *>());
}

QList<QRectF> getRectList(const VideoSourceEDIDParam &edid)
{
    QList<QRectF> rects;
    // Positions in the list are dropped and sizes kept. A mode other than these three gives an
    // empty list.
    if (edid.edidMode == EdidList) {
        for (const QRect &rect : edid.rects)
            rects << QRectF(0, 0, rect.width(), rect.height());
    } else if (edid.edidMode == EdidSingleA || edid.edidMode == EdidSingleB) {
        rects << QRectF(0, 0, edid.width, edid.height);
    }
    return rects;
}

} // namespace DeviceResolution
