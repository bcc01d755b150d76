/*
 * Converts screens between the editing form, where a cabinet carries its own device and an
 * absolute position, and the stored form, where each device has a list of screens with positions
 * relative to an origin. Towards the devices, cabinets are grouped by port name and device ID
 * under one copied device record. On the way back, devices are visited in a fixed order, compact
 * screens are expanded into cabinets, and screens with the same UUID text merge into one zone.
 * Both directions allocate their results with new and add them to the caller's container without
 * clearing it; deleteObject frees a whole stored map.
 */
#include "screendataconvertor.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "isoftspaceoperbase.h"
#include "screenconfiglog.h"

#include <QHash>
#include <QPair>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Joins port name and ID with a dash, so ID 2 on port COM3 gives "COM3-2".
QString deviceKey(const DeviceBaseInfo *device)
{
    return device->getCommPortName() + QLatin1Char('-') + QString::number(int(device->getDeviceID()));
}

// Port name and index: the key without building its text for every cabinet.
using DeviceKey = QPair<QString, int>;

// Borrowed pointers to one entry of the output map, which keeps holding both objects; dropping a
// slot frees nothing.
struct DeviceSlot
{
    DeviceBaseInfo *device = nullptr;
    QList<ScreenDataInSoftSpace *> *screens = nullptr;
};

// Offsets beyond any 16-bit position only need to keep their low bits.
quint16 relativePosition(double value, int origin)
{
    // Truncation goes towards zero, so an offset of -0.5 is stored as 0 and 100.7 as 100.
    const double d = std::trunc(value - origin);
    // NaN and infinity have no integer value, and converting them would be undefined, so they are
    // stored as 0.
    if (!std::isfinite(d))
        return 0;
    // fmod keeps the sign and the step through qint64 makes the wrap to 16 bits well defined:
    // 70000 becomes 4464 and -10 becomes 65526.
    return quint16(qint64(std::fmod(d, 65536.0)));
}

// One call's worth of forward conversion for the cabinets of one screen.
// Known keys carry the device records made so far in this conversion, so a
// device keeps a single key across all zones.
void appendScreenCabinets(const QUuid &uuid, const QList<CabinetInfo *> &cabinets,
                          QMap<DeviceBaseInfo *, QPoint> *points, bool skipOffline,
                          QHash<DeviceKey, DeviceSlot> &known, SoftSpaceScreenMap *out)
{
    const QString uuidText = uuid.toString();
    for (CabinetInfo *cabinet : cabinets) {
        if (!cabinet)
            continue;
        DeviceBaseInfo *device = cabinet->getDeviceInfo();
        // Only the edit-zone conversion asks for this; the plain cabinet list keeps its offline
        // devices.
        if (skipOffline && device->getDevOnlineState() == 0)
            continue;
        // Copy only for a new key: the copy would equal the device anyway.
        const DeviceKey key(device->getCommPortName(), int(device->getDeviceID()));
        // The output map is keyed by pointer and can't tell that two cabinets have equal devices;
        // this lookup by port name and ID is what keeps them together.
        auto it = known.find(key);
        if (it == known.end()) {
            DeviceSlot slot;
            slot.device = new DeviceBaseInfo(*device);
            slot.screens = new QList<ScreenDataInSoftSpace *>;
            out->insert(slot.device, slot.screens);
            it = known.insert(key, slot);
        }
        QList<ScreenDataInSoftSpace *> *screens = it->screens;
        // Only the last record is compared. Within one call the UUID is fixed, so all of a
        // device's cabinets land in one record; a following zone with another UUID opens a new
        // one.
        if (screens->isEmpty() || screens->last()->m_uuid != uuid) {
            auto *screen = new ScreenDataInSoftSpace;
            screen->setUuidText(uuidText);
            screen->m_scrType = ScreenDataInSoftSpace::Complex;
            // The origin is looked up once, when the record is made, and every cabinet added to
            // the record is measured from it. Without points it is (0, 0).
            const QPoint point = points ? ScreenDataConvertor::GetDevivePoint(points, device) : QPoint();
            screen->m_scrX = point.x();
            screen->m_scrY = point.y();
            screens->append(screen);
        }
        ScreenDataInSoftSpace *screen = screens->last();
        auto *stored = new CabinetInDevice;
        // Uses the origin as the record holds it, since the way back adds those same two fields to
        // the stored position.
        ScreenDataConvertor::getCabinet(cabinet, QPoint(screen->m_scrX, screen->m_scrY), stored);
        screen->m_cabinetList.append(stored);
    }
}

// The cabinets of one port-load record, in wiring order.
void expandPortLoad(ScreenDataInSoftSpace *screen, const OnePortLoadInfo *load, DeviceBaseInfo *rotationDevice,
                    ScreenDataConvertor::ExpansionOptions options)
{
    // 64-bit: far corners of 16-bit cells in 16-bit sizes overflow an int.
    const qint64 w = screen->m_cabinetWidth;
    const qint64 h = screen->m_cabinetHeight;
    int startCol = load->m_startCabCol;
    int endCol = load->m_endCabCol;
    // Under this rule the recorded columns are ignored and the load spans the full width of the
    // screen; the recorded rows still apply.
    if (options & ScreenDataConvertor::ScreenRowsRule) {
        startCol = 0;
        endCol = int(screen->m_cabinetCol) - 1;
    }
    const int startRow = load->m_startCabRow;
    const int endRow = load->m_endCabRow;
    // Both ends are inclusive: columns 2 to 4 and rows 0 to 1 give 3 * 2 = 6 cabinets. An end just
    // before its start gives 0, and the record adds nothing.
    const qint64 n = qint64(endCol - startCol + 1) * qint64(endRow - startRow + 1);
    if (n <= 0)
        return;
    // Checked before anything is reserved or allocated, so a corrupt record can't exhaust memory.
    // The record is dropped whole, not cut down to the limit.
    if (n > ScreenDataConvertor::MaxCabinetsPerPortLoad) {
        qCWarning(lcScreenConfig) << "port load of port" << int(load->m_port) << "claims" << n << "cabinets; ignored";
        return;
    }

    // x1 and y1 lie just past the area: columns 2 to 4 at width 128 give x0 = 256 and x1 = 640, so
    // a start from the right is at 640 - 128 = 512.
    const qint64 x0 = startCol * w, x1 = (endCol + 1) * w;
    const qint64 y0 = startRow * h, y1 = (endRow + 1) * h;
    // An unknown pattern is wired as rows from the top left rather than rejected, so its cabinets
    // still appear.
    int type = int(load->m_lineType);
    if (type < 0 || type > 7)
        type = OnePortLoadInfo::LeftTop_Horizontal;
    const bool horizontal = type <= OnePortLoadInfo::RightBottom_Horizontal;
    // Patterns 0-3: start corner decides left/right and top/bottom;
    // patterns 4-7 likewise.
    const bool fromRight = type == 2 || type == 3 || type == 6 || type == 7;
    const bool fromBottom = type == 1 || type == 3 || type == 5 || type == 7;
    qint64 x = fromRight ? x1 - w : x0;
    qint64 y = fromBottom ? y1 - h : y0;
    // Direction along the line: +1 rightwards/downwards, -1 leftwards/upwards.
    int dir = horizontal ? (fromRight ? -1 : 1) : (fromBottom ? -1 : 1);
    // The way the lines advance: rows go down from a top start, columns go
    // right from a left start.
    const qint64 lineStep = horizontal ? (fromBottom ? -h : h) : (fromRight ? -w : w);

    // The name comes from the rotation device; if TakePortName is set without one, the cabinets
    // get an empty port name.
    const QString portName = (options & ScreenDataConvertor::TakePortName) && rotationDevice
                                 ? rotationDevice->getCommPortName()
                                 : QString();
    screen->m_cabinetList.reserve(screen->m_cabinetList.size() + int(n));
    for (qint64 i = 0; i < n; ++i) {
        auto *cabinet = new CabinetInDevice;
        cabinet->m_devId = screen->m_deviceId;
        cabinet->m_netPort = load->m_port;
        // Position in the wiring order, starting again at 0 for each port-load record.
        cabinet->m_connectId = uint(i);
        // Positions are computed in 64 bits and only their low 16 bits are stored.
        cabinet->m_xPos = quint16(x);
        cabinet->m_yPos = quint16(y);
        cabinet->m_width = uint(w);
        cabinet->m_height = uint(h);
        // A rotation device makes the screen Complex, because its cabinets now carry rotation that
        // the compact form can't regenerate. parseCabinetsForSimplyScreen tests the type only on
        // entry, so the remaining loads of the same run are still expanded, but a later call
        // leaves the screen alone.
        if (rotationDevice) {
            cabinet->m_rotationAngle = load->m_rotationAngle;
            cabinet->m_rotationCenterX = load->m_rotationCenterX;
            cabinet->m_rotationCenterY = load->m_rotationCenterY;
            screen->m_scrType = ScreenDataInSoftSpace::Complex;
        }
        if (options & ScreenDataConvertor::TakePortName)
            cabinet->m_strComName = portName;
        screen->m_cabinetList.append(cabinet);

        // The wiring snakes: at the end of a line the position stays in the same column, moves one
        // row on and turns round. With 3 columns of 128 from the top left, x runs 0, 128, 256,
        // then 256, 128, 0 on the next row. With a single column each step hits the edge, so x
        // stays put and only y advances.
        if (horizontal) {
            const qint64 next = x + dir * w;
            if (next >= x0 && next < x1) {
                x = next;
            } else {
                x = next >= x1 ? x1 - w : x0;
                dir = next >= x1 ? -1 : 1;
                y += lineStep;
            }
        } else {
            // The same snake with the axes swapped: y runs within the column and x moves on when
            // the column ends.
            const qint64 next = y + dir * h;
            if (next >= y0 && next < y1) {
                y = next;
            } else {
                y = next >= y1 ? y1 - h : y0;
                dir = next >= y1 ? -1 : 1;
                x += lineStep;
            }
        }
    }
}

} // namespace

// Null zones are skipped and offline devices left out, so true means only that both pointers were
// given; the map may have gained nothing.
bool ScreenDataConvertor::getScreenDataInSoftSpace(QList<ScreenDataInEditZone *> *zones, SoftSpaceScreenMap *out)
{
    if (!zones || !out)
        return false;
    // Shared by all zones of this call, so a device used in several zones gets one key with
    // several screens. It starts empty: devices already in `out` from an earlier call are not
    // recognised and get a second key.
    QHash<DeviceKey, DeviceSlot> known;
    for (ScreenDataInEditZone *zone : qAsConst(*zones)) {
        if (zone)
            appendScreenCabinets(zone->uuid, zone->cabinets, &zone->devicePoints, true, known, out);
    }
    return true;
}

bool ScreenDataConvertor::getScreenCabinetDataInSoftSpace(QList<CabinetInfo *> *cabinets, SoftSpaceScreenMap *out)
{
    if (!cabinets || !out)
        return false;
    QHash<DeviceKey, DeviceSlot> known;
    // The whole list becomes one new screen with a fresh UUID on every call, so converting the
    // same cabinets twice gives two different screens. Positions are relative to (0, 0).
    appendScreenCabinets(QUuid::createUuid(), *cabinets, nullptr, false, known, out);
    return true;
}

// Changes its input: a compact screen without cabinets is expanded in place, and stays expanded in
// `in` afterwards.
bool ScreenDataConvertor::getScreenDataInEditZone(SoftSpaceScreenMap *in, QList<ScreenDataInEditZone *> *out)
{
    if (!in || !out)
        return false;
    // Serves only to find a zone by its text; the order of `out` is the order in which the zones
    // are first met.
    QHash<QString, ScreenDataInEditZone *> zones;
    // The map itself is ordered by pointer value, which differs from run to run; the sorted list
    // makes the order of zones and cabinets repeatable.
    for (DeviceBaseInfo *device : orderedDevices(*in)) {
        const QList<ScreenDataInSoftSpace *> *screens = in->value(device);
        if (!device || !screens)
            continue;
        for (ScreenDataInSoftSpace *screen : *screens) {
            if (!screen)
                continue;
            // A screen that already has cabinets is taken as it is, so converting the same map
            // again doesn't rebuild them.
            if (screen->m_scrType == ScreenDataInSoftSpace::Simply && screen->m_cabinetList.isEmpty()) {
                parseCabinetsForSimplyScreen(
                    screen, CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? device : nullptr);
            }
            const QString text = screen->uuidText();
            ScreenDataInEditZone *zone = zones.value(text);
            if (!zone) {
                zone = new ScreenDataInEditZone;
                zone->uuid = QUuid(text);
                zone->idText = text;
                zones.insert(text, zone);
                out->append(zone);
            }
            QPoint origin(screen->m_scrX, screen->m_scrY);
            zone->cabinets.reserve(zone->cabinets.size() + screen->m_cabinetList.size());
            for (CabinetInDevice *stored : qAsConst(screen->m_cabinetList)) {
                auto *cabinet = new CabinetInfo;
                // The screen's origin is added back here, which is why screens of several devices
                // can share one zone in absolute coordinates.
                getCabinet(stored, device, &origin, cabinet);
                zone->cabinets.append(cabinet);
            }
            if (!zone->cabinets.isEmpty()) {
                DeviceBaseInfo *first = zone->cabinets.first()->getDeviceInfo();
                if (!zone->devicePoints.contains(first))
                    zone->devicePoints.insert(first, origin);
            }
        }
    }
    return true;
}

// Null devices go last. Port names compare as text, so COM10 comes before COM3, and IDs compare as
// unsigned bytes, so an ID held as -1 counts as 255 and follows 127.
QList<DeviceBaseInfo *> ScreenDataConvertor::orderedDevices(const SoftSpaceScreenMap &map)
{
    QList<DeviceBaseInfo *> devices = map.keys();
    // Devices with equal port and ID count as equal to the sort and keep the map's order.
    std::stable_sort(devices.begin(), devices.end(), [](const DeviceBaseInfo *a, const DeviceBaseInfo *b) {
        // Two nulls must compare as not less in either direction, or the sort's ordering
        // requirement would be broken.
        if (!a || !b)
            return a && !b;
        const int byPort = a->getCommPortName().compare(b->getCommPortName());
        if (byPort != 0)
            return byPort < 0;
        return quint8(a->getDeviceID()) < quint8(b->getDeviceID());
    });
    return devices;
}

// Rebuilds the cabinet list from the port loads. Existing cabinets are deleted first, so pointers
// to them must not be kept across the call; screens of any other type are left untouched.
void ScreenDataConvertor::parseCabinetsForSimplyScreen(ScreenDataInSoftSpace *screen, DeviceBaseInfo *rotationDevice,
                                                       ExpansionOptions options)
{
    if (!screen || screen->m_scrType != ScreenDataInSoftSpace::Simply)
        return;
    qDeleteAll(screen->m_cabinetList);
    screen->m_cabinetList.clear();

    const int cols = screen->m_portCols;
    const int rows = screen->m_portRows;
    // A copy of the pointer list: it still reaches the records after the screen's own list has
    // been cleared below.
    const QList<OnePortLoadInfo *> loads = screen->m_portLoadList;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Loads are stored column by column: with 3 rows, column 1 and row 2 is entry 1 * 3 +
            // 2 = 5.
            const int index = c * rows + r;
            // A list shorter than columns times rows is accepted. The break leaves only the inner
            // loop, but later columns start at higher indexes and stop at once.
            if (index >= loads.size())
                break;
            if (const OnePortLoadInfo *load = loads.at(index))
                expandPortLoad(screen, load, rotationDevice, options);
        }
    }

    // Without this option the screen keeps its port loads next to the expanded cabinets. The list
    // is emptied before the records are deleted, so the screen never points at freed ones.
    if (options & DropPortLoads) {
        screen->m_portLoadList.clear();
        qDeleteAll(loads);
    }
}

void ScreenDataConvertor::getCabinet(CabinetInfo *cabinet, QPoint origin, CabinetInDevice *out)
{
    if (!cabinet || !out)
        return;
    // A negative ID widens to a large unsigned value here. StoredCabinet::of keeps its low byte
    // and the way back casts that to qint8, so -1 passes through 255 and returns as -1.
    out->m_devId = uint(int(cabinet->getDeviceInfo()->getDeviceID()));
    out->m_netPort = uint(int(cabinet->getUnPortID()));
    out->m_connectId = cabinet->getUnConnectID();
    // The position is that of the unrotated rectangle, because angle and centre are stored
    // separately and would otherwise count twice.
    const QRectF r = CommonFunction::getCabinetsRectRegionWithoutRotation(QList<CabinetInfo *>{cabinet});
    out->m_xPos = relativePosition(r.x(), origin.x());
    out->m_yPos = relativePosition(r.y(), origin.y());
    qCDebug(lcScreenConfig).noquote() << QStringLiteral("Cabinet:%1-%2%3## X,Y:%4-%5")
                                             .arg(int(out->m_devId))
                                             .arg(int(out->m_netPort))
                                             .arg(out->m_connectId)
                                             .arg(out->m_xPos)
                                             .arg(out->m_yPos);
    out->m_width = cabinet->getWidth();
    out->m_height = cabinet->getHeight();
    out->m_rotationAngle = cabinet->getRotationAngle();
    const QPointF centre = cabinet->getRotationCenter();
    out->m_rotationCenterX = centre.x();
    out->m_rotationCenterY = centre.y();
    out->m_groupId = quint8(cabinet->getGroupID());
    out->m_groupName = cabinet->getGroupName();
    out->m_groupColor = cabinet->getGroupColor();
    out->m_groupAngle = cabinet->getGroupAngle();
    out->m_groupCenterX = cabinet->getGroupCenterX();
    out->m_groupCenterY = cabinet->getGroupCenterY();
    out->m_groupX = cabinet->getGroupPosX();
    out->m_groupY = cabinet->getGroupPosY();
    out->m_groupWidth = cabinet->getGroupWidth();
    out->m_groupHeight = cabinet->getGroupHeight();
    out->m_cabinetSize = cabinet->getCabinetsize();
    out->m_cabinetHSize = cabinet->getCabinetHsize();
    out->m_cabinetWeight = cabinet->getCabinetweight();
    out->m_cabinetPower = cabinet->getCabinetpower();
    out->m_cabinetPointspace = cabinet->getCabinetPointspace();
    out->m_screenName = cabinet->getScreenName();
    out->m_cabinetFactory = cabinet->getFactory();
    out->m_cabinetName = cabinet->getCabinetName();
    out->m_cabinetConfigFilePath = cabinet->getCabinetConfigPath();
}

// Copies a stored record into the compact form that the last getCabinet overload reads, narrowing
// some fields on the way.
StoredCabinet StoredCabinet::of(const CabinetInDevice &stored)
{
    StoredCabinet c;
    c.groupName = stored.m_groupName;
    c.screenName = stored.m_screenName;
    c.factory = stored.m_cabinetFactory;
    c.name = stored.m_cabinetName;
    c.configPath = stored.m_cabinetConfigFilePath;
    c.groupAngle = stored.m_groupAngle;
    c.groupCenterX = stored.m_groupCenterX;
    c.groupCenterY = stored.m_groupCenterY;
    c.groupX = stored.m_groupX;
    c.groupY = stored.m_groupY;
    c.place.width = stored.m_width;
    c.place.height = stored.m_height;
    c.groupColor = stored.m_groupColor;
    c.groupWidth = stored.m_groupWidth;
    c.groupHeight = stored.m_groupHeight;
    c.place.rotationAngle = float(stored.m_rotationAngle);
    c.place.rotationCenterX = float(stored.m_rotationCenterX);
    c.place.rotationCenterY = float(stored.m_rotationCenterY);
    c.size = stored.m_cabinetSize;
    c.hSize = stored.m_cabinetHSize;
    c.weight = stored.m_cabinetWeight;
    c.power = stored.m_cabinetPower;
    c.pointspace = stored.m_cabinetPointspace;
    c.place.x = stored.m_xPos;
    c.place.y = stored.m_yPos;
    // Wider values are cut to the field's size: a connect index of 70000 is kept as 4464.
    c.place.connect = quint16(stored.m_connectId & 0xFFFF);
    c.place.deviceId = quint8(stored.m_devId & 0xFF);
    c.place.port = quint8(stored.m_netPort & 0xFF);
    c.groupId = stored.m_groupId;
    return c;
}

// A null origin counts as (0, 0). If any other pointer is null, `out` stays unchanged.
void ScreenDataConvertor::getCabinet(CabinetInDevice *stored, DeviceBaseInfo *device, QPoint *origin,
                                     CabinetInfo *out)
{
    if (!stored || !device || !out)
        return;
    getCabinet(StoredCabinet::of(*stored), *device, origin ? *origin : QPoint(0, 0), out);
}

void ScreenDataConvertor::getCabinet(const StoredCabinet &stored, const DeviceBaseInfo &device, QPoint origin,
                                     CabinetInfo *out)
{
    if (!out)
        return;
    // The record's own device ID replaces the one of `device`; working on a copy leaves the
    // caller's device as it was.
    DeviceBaseInfo copy(device);
    copy.setDeviceID(qint8(stored.place.deviceId));
    out->setDeviceinfo(&copy);
    // Adding in double keeps the sum from wrapping at 16 bits: stored 65000 with origin 1000 gives
    // 66000.
    out->setPositionX(double(stored.place.x) + origin.x());
    out->setPositionY(double(stored.place.y) + origin.y());
    out->setWidth(stored.place.width);
    out->setHeight(stored.place.height);
    out->setUnPortID(qint8(stored.place.port));
    out->setUnConnectID(stored.place.connect);
    out->setRotationAngle(stored.place.rotationAngle);
    out->setRotationCenter(stored.place.rotationCenterX, stored.place.rotationCenterY);
    out->setGroupID(stored.groupId);
    out->setGroupColor(stored.groupColor);
    out->setGroupName(stored.groupName);
    out->setGroupAngle(stored.groupAngle);
    out->setGroupCenterX(stored.groupCenterX);
    out->setGroupCenterY(stored.groupCenterY);
    out->setGroupPosX(stored.groupX);
    out->setGroupPosY(stored.groupY);
    out->setGroupWidth(stored.groupWidth);
    out->setGroupHeight(stored.groupHeight);
    out->setCabinetsize(stored.size);
    out->setCabinetHsize(stored.hSize);
    out->setCabinetweight(stored.weight);
    out->setCabinetpower(stored.power);
    out->setCabinetPointspace(stored.pointspace);
    out->setScreenName(stored.screenName);
    out->setFactory(stored.factory);
    out->setCabinetName(stored.name);
    out->setCabinetConfigPath(stored.configPath);
}

// Keys are compared by value, since a cabinet's device is usually a different object from the key.
// The first match in map order wins, and no match gives (0, 0), which can't be told from a stored
// (0, 0).
QPoint ScreenDataConvertor::GetDevivePoint(QMap<DeviceBaseInfo *, QPoint> *points, DeviceBaseInfo *device)
{
    if (!points || !device)
        return QPoint(0, 0);
    for (auto it = points->cbegin(); it != points->cend(); ++it) {
        if (it.key() && *it.key() == *device)
            return it.value();
    }
    return QPoint(0, 0);
}

// Returns the "port-ID" text and hands out a new copy of the device that the caller must delete. A
// null device gives an empty text and a null copy.
QString ScreenDataConvertor::getSavedDevInfoString(DeviceBaseInfo *device, DeviceBaseInfo *&copy)
{
    if (!device) {
        copy = nullptr;
        return QString();
    }
    copy = new DeviceBaseInfo(*device);
    return deviceKey(device);
}

// Frees the keys, the lists and their screens, but not the map object, which ends up empty and can
// be filled again.
void ScreenDataConvertor::deleteObject(SoftSpaceScreenMap *map)
{
    if (!map)
        return;
    while (!map->isEmpty()) {
        auto it = map->begin();
        DeviceBaseInfo *device = it.key();
        QList<ScreenDataInSoftSpace *> *screens = it.value();
        // The entry leaves the map before its objects are freed, so the map never holds a dangling
        // key; the loop then starts over from begin() because erasing invalidated the iterator.
        map->erase(it);
        if (screens) {
            for (ScreenDataInSoftSpace *screen : qAsConst(*screens)) {
                if (screen) {
                    screen->deleteAll();
                    delete screen;
                }
            }
            delete screens;
        }
        delete device;
    }
}
