/*
 * Measures cabinet items on the editor's screens and gathers cabinets and screens for given
 * devices. Gathering starts from a view's frame for the device: cabinetsInDevice lists the live
 * records behind it, getCabinetsByDeviceInf copies them, and the two map builders file those
 * copies by device. Screen data takes a second path: getAllScreenInfoByDevice groups live records
 * into zones, and getAllScreenRectInfo turns the zones into rectangles and frees them. List
 * pointers, cabinet copies and zones handed out are heap objects that the caller must delete.
 * Support questions go to shared lookup objects.
 */
#include "send/editorcommonfunction.h"

#include "editor/cabinetcontrol.h"
#include "editor/devicecontrol.h"
#include "editor/editortypes.h"
#include "editor/sceneview.h"
#include "editor/screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "devicesupport.h"
#include "screendataconvertor.h"

#include <QtMath>

#include <algorithm>

namespace {

// The type is tested before the cast because static_cast checks nothing, and an item list can hold
// other kinds of items. A null item and a foreign item both give nullptr, so callers need a single
// test.
const CabinetControl *asCabinet(const QGraphicsItem *item)
{
    if (!item || item->type() != EditorItem::Cabinet)
        return nullptr;
    return static_cast<const CabinetControl *>(item);
}

} // namespace

// Turns the four corners of each cabinet about its scene position and takes the extremes. A
// cabinet at (100, 50), 20 wide and 10 high, turned by 90 degrees has its corners at (100, 50),
// (100, 70), (90, 70) and (90, 50), which gives the rectangle (90, 50, 10, 20).
QRectF EditorCommonFunction::getCabinetsRectRegion(const QList<QGraphicsItem *> &items)
{
    double minX = -1, minY = -1, maxX = -1, maxY = -1;
    bool minSet = false;
    for (const QGraphicsItem *item : items) {
        const CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        const QPointF p = cabinet->scenePos();
        const double w = cabinet->getCabinetWidth(), h = cabinet->getCabinetHeight();
        const double t = cabinet->cabinetInfo()->getRotationAngle() * M_PI / 180.0;
        const double c = std::cos(t), s = std::sin(t);
        // Offsets in the cabinet's own unturned axes. The first corner is the pivot, so it stays
        // at the scene position whatever the angle.
        const QPointF offsets[4] = {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
        for (const QPointF &d : offsets) {
            const double x = d.x() * c - d.y() * s + p.x();
            const double y = d.x() * s + d.y() * c + p.y();
            // The first corner sets the minimum outright; compared with the starting -1, a
            // positive coordinate would never win.
            if (!minSet) {
                minX = x;
                minY = y;
                minSet = true;
            } else {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (!minSet)
        return QRectF(-1, -1, 0, 0);
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// Reads the stored records instead of the scene positions. The stored position is the turned
// top-left corner, so turning it back about the rotation centre gives the upright one. With a 90
// degree angle, centre (110, 55) and position (115, 45), the upright corner is (100, 50); a size
// of 20 by 10 then gives (100, 50, 20, 10).
QRectF EditorCommonFunction::getCabinetsRectRegionWithoutRotation(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return QRectF(0, 0, 0, 0);
    double minX = 30000, minY = 30000, maxX = 0, maxY = 0;
    for (const QGraphicsItem *item : items) {
        const CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        const CabinetInfo *info = cabinet->cabinetInfo();
        const double px = info->getPosX(), py = info->getPosY();
        const QPointF centre = info->getRotationCenter();
        // The minus sign undoes the turn; with a plus the corner would be turned a second time.
        const double t = -info->getRotationAngle() * M_PI / 180.0;
        const double x0 = std::cos(t) * (px - centre.x()) - std::sin(t) * (py - centre.y()) + centre.x();
        const double y0 = std::cos(t) * (py - centre.y()) + std::sin(t) * (px - centre.x()) + centre.y();
        // The size can be added directly because the sides are parallel to the axes again once the
        // corner is turned back.
        maxX = std::max(maxX, x0 + info->getWidth());
        maxY = std::max(maxY, y0 + info->getHeight());
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

// The result holds the editor's own records, not copies, so a change reaches the editor and the
// caller must not delete them. A null frame gives an empty list, and items without a record are
// skipped.
QList<CabinetInfo *> EditorCommonFunction::cabinetsInDevice(const DeviceControl *frame, bool connectedOnly)
{
    QList<CabinetInfo *> result;
    if (!frame)
        return result;
    for (QGraphicsItem *item : frame->cabinetControlsInDevice()) {
        const CabinetControl *cabinet = asCabinet(item);
        if (!cabinet || !cabinet->cabinetInfo())
            continue;
        CabinetInfo *info = cabinet->cabinetInfo();
        if (connectedOnly && !(info->isBelongDevice() && info->isConnected()))
            continue;
        result.append(info);
    }
    return result;
}

// The caller owns both the list and the copies in it. The list is never null: a null device or one
// without a frame in the views gives an empty list.
QList<CabinetInfo *> *EditorCommonFunction::getCabinetsByDeviceInf(const QList<SceneView *> &views,
                                                                   DeviceBaseInfo *device, bool connectedOnly,
                                                                   bool relative)
{
    auto *copies = new QList<CabinetInfo *>;
    if (!device)
        return copies;
    for (SceneView *view : views) {
        DeviceControl *frame = view ? view->deviceControl(device) : nullptr;
        if (!frame)
            continue;
        const QPointF l = frame->location();
        for (CabinetInfo *info : cabinetsInDevice(frame, connectedOnly)) {
            // The copy keeps the shift below away from the editor's record.
            auto *copy = new CabinetInfo(*info);
            if (relative) {
                // The record's place is its turned top-left corner, which is
                // what the card's rotation record takes; only the screen file
                // keeps the upright one.
                const QPointF centre = copy->getRotationCenter();
                // Corner and centre move by the same amount, so the distance between them, and
                // with it the turn, is kept. With the frame at (100, 50), a corner at (130, 70)
                // becomes (30, 20) and a centre at (140, 75) becomes (40, 25).
                copy->setPositionX(copy->getPosX() - l.x());
                copy->setPositionY(copy->getPosY() - l.y());
                copy->setRotationCenter(float(centre.x() - l.x()), float(centre.y() - l.y()));
            }
            copies->append(copy);
        }
    }
    return copies;
}

EditorCommonFunction::CabinetMap EditorCommonFunction::getAllCabinetByAllDeviceInf(
    const QList<SceneView *> &views, const QList<DeviceBaseInfo *> &devices, bool connectedOnly, bool relative)
{
    CabinetMap result;
    for (DeviceBaseInfo *device : devices) {
        // A device listed twice would have its first list overwritten by insert, which does not
        // free the old pointer, so that list and its copies are deleted first.
        if (QList<CabinetInfo *> *old = result.value(device, nullptr)) {
            qDeleteAll(*old);
            delete old;
        }
        result.insert(device, getCabinetsByDeviceInf(views, device, connectedOnly, relative));
    }
    return result;
}

// Works in two passes: the current screen's cabinets choose the devices, then the cabinets are
// copied from all views. The map itself is on the heap too and is returned empty, not null, when
// there is no current scene.
EditorCommonFunction::CabinetMap *EditorCommonFunction::getAllCabinetOfDevByCurSelectCabinet(
    const QList<SceneView *> &views, SceneView *current, const QList<int> &models, bool connectedOnly, bool relative)
{
    auto *result = new CabinetMap;
    if (!current || !current->scene())
        return result;
    QList<DeviceBaseInfo *> chosen;
    for (CabinetInfo *info : current->scene()->getAllCabinetsInCurrScreen()) {
        if (!info->isBelongDevice() || !info->isConnected())
            continue;
        DeviceBaseInfo *device = info->getDeviceInfo();
        // Records are compared by value, not by address, because cabinets of one device may point
        // to separate records. The first record met becomes the key.
        const bool seen = std::any_of(chosen.cbegin(), chosen.cend(),
                                      [device](const DeviceBaseInfo *d) { return *d == *device; });
        if (seen || !models.contains(device->getDevModelID()))
            continue;
        chosen.append(device);
    }
    for (DeviceBaseInfo *device : qAsConst(chosen))
        result->insert(device, getCabinetsByDeviceInf(views, device, connectedOnly, relative));
    return result;
}

// Adds to whatever out already holds, so a second call with the same map appends further zones.
// The zones are new, but their cabinet pointers are the editor's live records.
void EditorCommonFunction::getAllScreenInfoByDevice(const QList<SceneView *> &views,
                                                    const QList<DeviceBaseInfo *> &devices, ScreenZoneMap *out)
{
    if (!out)
        return;
    for (DeviceBaseInfo *device : devices) {
        for (SceneView *view : views) {
            DeviceControl *frame = view ? view->deviceControl(device) : nullptr;
            if (!frame)
                continue;
            const QList<CabinetInfo *> cabinets = cabinetsInDevice(frame, true);
            // A frame without connected cabinets makes no zone. A device therefore gets a key only
            // when it has a zone, and a zone's cabinet list is never empty.
            if (cabinets.isEmpty())
                continue;
            auto *zone = new ScreenDataInEditZone;
            zone->uuid = view->scene()->getSceneUuid();
            zone->cabinets = cabinets;
            QList<ScreenDataInEditZone *> *list = out->value(device, nullptr);
            if (!list) {
                list = new QList<ScreenDataInEditZone *>;
                out->insert(device, list);
            }
            list->append(zone);
        }
    }
}

bool EditorCommonFunction::getAllScreenRectInfo(const QList<SceneView *> &views,
                                                const QList<DeviceBaseInfo *> &devices, bool zonePosition,
                                                ScreenRectMap *out)
{
    ScreenZoneMap zones;
    getAllScreenInfoByDevice(views, devices, &zones);
    if (zones.isEmpty() || !out)
        return false;
    for (auto it = zones.cbegin(); it != zones.cend(); ++it) {
        auto *list = new QList<ScreenInfoInDevice *>;
        for (ScreenDataInEditZone *zone : qAsConst(*it.value())) {
            auto *rect = new ScreenInfoInDevice;
            rect->screenId = zone->uuid;
            // The base class must be named here: the overload for graphics items in this class
            // hides the one that takes cabinet records.
            const QRectF r = CommonFunction::getCabinetsRectRegionWithoutRotation(zone->cabinets);
            rect->width = int(r.width());
            rect->height = int(r.height());
            if (zonePosition) {
                rect->x = int(r.x());
                rect->y = int(r.y());
            } else {
                // Calling first() needs a cabinet in the list, which holds because
                // getAllScreenInfoByDevice skips empty ones.
                rect->x = zone->cabinets.first()->getOffsetX();
                rect->y = zone->cabinets.first()->getOffsetY();
            }
            list->append(rect);
        }
        // Rectangles from an earlier call are replaced, not extended. Entries of out for devices
        // that have no zone now stay as they were.
        if (QList<ScreenInfoInDevice *> *old = out->value(it.key(), nullptr)) {
            qDeleteAll(*old);
            delete old;
        }
        out->insert(it.key(), list);
        // The zones were only needed for the conversion, so they go together with their list once
        // the rectangles are stored.
        qDeleteAll(*it.value());
        delete it.value();
    }
    return true;
}

bool EditorCommonFunction::isDeviceSurpportCoaxial(int modelId)
{
    return DeviceSupportControl::instance()->isSendcardSurpportCoaxial(modelId);
}

bool EditorCommonFunction::isDeviceSurpportRotation(int modelId)
{
    return DeviceSupportControl::instance()->isDeviceSurpportRotation(modelId);
}

bool EditorCommonFunction::isScannerSurpportRotation(int modelId)
{
    return DeviceSupportControl::instance()->isScannerSurpportRotation(modelId);
}

bool EditorCommonFunction::isScannerSurpportFirmwareRead(int modelId)
{
    return DeviceSupportControl::instance()->isScannerSurpportFirmwareRead(modelId);
}

QList<DeviceBaseInfo *> EditorCommonFunction::getSupportSyncDevice(const QList<DeviceBaseInfo *> &devices)
{
    QList<DeviceBaseInfo *> result;
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return result;
    const QMap<int, DeviceCapability *> caps = collection->getDeviceCapMap();
    for (DeviceBaseInfo *device : devices) {
        // A null device or a model without a capability entry ends up as a null capability and is
        // left out.
        const DeviceCapability *cap = device ? caps.value(device->getDevModelID(), nullptr) : nullptr;
        if (cap && cap->DeviceType == 1)
            result.append(device);
    }
    return result;
}
