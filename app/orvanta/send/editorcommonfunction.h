#pragma once

#include "commonfunction.h"
#include "screeninfoindevice.h"

#include <QList>
#include <QMap>
#include <QRectF>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceControl;
class QGraphicsItem;
class SceneView;
class ScreenDataInEditZone;

// The main program's geometry over the editor's own objects (screen views,
// device frames, cabinet items) and its device-support answers, which come
// from the device support list instead of the library's fixed lists.
// Stateless; user-interface thread.
class EditorCommonFunction : public CommonFunction
{
public:
    using CabinetMap = QMap<DeviceBaseInfo *, QList<CabinetInfo *> *>;
    using ScreenRectMap = QMap<DeviceBaseInfo *, QList<ScreenInfoInDevice *> *>;
    using ScreenZoneMap = QMap<DeviceBaseInfo *, QList<ScreenDataInEditZone *> *>;

    // Rectangle of the cabinet items as displayed; (-1, -1, 0, 0) without any.
    static QRectF getCabinetsRectRegion(const QList<QGraphicsItem *> &items);
    // The same with every cabinet turned back to its unrotated place;
    // (0, 0, 0, 0) for an empty list.
    static QRectF getCabinetsRectRegionWithoutRotation(const QList<QGraphicsItem *> &items);

    // The records of a frame's cabinet items in the frame's order; with
    // connectedOnly only those that belong to a device and are connected.
    static QList<CabinetInfo *> cabinetsInDevice(const DeviceControl *frame, bool connectedOnly);

    // New copies of the device's cabinets from every view that has a frame
    // of it; relative: placed against the frame's device area, at
    // their turned top-left corners.
    static QList<CabinetInfo *> *getCabinetsByDeviceInf(const QList<SceneView *> &views, DeviceBaseInfo *device,
                                                        bool connectedOnly, bool relative);
    static CabinetMap getAllCabinetByAllDeviceInf(const QList<SceneView *> &views,
                                                  const QList<DeviceBaseInfo *> &devices, bool connectedOnly,
                                                  bool relative);
    // Devices of the current screen whose model is listed, each with its
    // cabinets of all screens. The keys are the cabinets' own device records.
    static CabinetMap *getAllCabinetOfDevByCurSelectCabinet(const QList<SceneView *> &views, SceneView *current,
                                                            const QList<int> &models, bool connectedOnly,
                                                            bool relative);
    static void getAllScreenInfoByDevice(const QList<SceneView *> &views, const QList<DeviceBaseInfo *> &devices,
                                         ScreenZoneMap *out);
    // True when some device carries a screen; zonePosition: x and y from the
    // zone, else the offset stored in the screen's first cabinet.
    static bool getAllScreenRectInfo(const QList<SceneView *> &views, const QList<DeviceBaseInfo *> &devices,
                                     bool zonePosition, ScreenRectMap *out);

    // Device support list answers; false without a loaded list.
    static bool isDeviceSurpportCoaxial(int modelId);
    static bool isDeviceSurpportRotation(int modelId);
    static bool isScannerSurpportRotation(int modelId);
    static bool isScannerSurpportFirmwareRead(int modelId);
    // Devices whose model's capability has DeviceType 1, in list order.
    static QList<DeviceBaseInfo *> getSupportSyncDevice(const QList<DeviceBaseInfo *> &devices);
};
