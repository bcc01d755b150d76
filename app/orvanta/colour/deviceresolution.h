#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSize>

class DeviceBaseInfo;
class DeviceCapability;
class DevicePropertyData;
struct VideoSourceEDIDParam;

// The input resolution of a device: the size its frame has on the canvas.
namespace DeviceResolution {

// 1920 x 1080 whenever nothing better is known.
QSize fallback();
// Offline: the model's width and height from its capability (the data are
// not used). Online: the size of the current video source in the data.
QSize getCurrDevResolution(const DeviceBaseInfo *device, const DevicePropertyData *data,
                           const QMap<int, DeviceCapability *> &capabilities);
// The same with the program's capability collection.
QSize getCurrDevResolution(const DeviceBaseInfo *device, const DevicePropertyData *data);
// The resolutions of an EDID description as rectangles at the origin.
QList<QRectF> getRectList(const VideoSourceEDIDParam &edid);

} // namespace DeviceResolution
