#pragma once

#include "screenconfig_export.h"

#include <QFlags>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QUuid>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class ScreenDataInSoftSpace;

// One edited screen as the editor hands it over. Records made by a
// conversion, and the cabinets in them, belong to the caller.
class SCREENCONFIG_EXPORT ScreenDataInEditZone
{
public:
    QUuid uuid;
    // The id as a card stores it: screens whose ids read as no uuid are
    // still told apart by it.
    QString idText;
    // Origin (canvas pixels) against which a device's cabinet positions are stored.
    QMap<DeviceBaseInfo *, QPoint> devicePoints;
    // Every cabinet of the screen, of all devices.
    QList<CabinetInfo *> cabinets;
};

// Device → the screens it stores. Device records, lists and screens belong to
// whoever made the map; release maps made here with deleteObject.
using SoftSpaceScreenMap = QMap<DeviceBaseInfo *, QList<ScreenDataInSoftSpace *> *>;

// Converts edited screens into per-device screen data and back. Stateless.
class SCREENCONFIG_EXPORT ScreenDataConvertor
{
public:
    // How a simple screen is expanded into cabinets. The default is the rule
    // of this library's read-back; the other users add options:
    //  - the screen data accessor's monitoring read passes its device and
    //    TakePortName | DropPortLoads;
    //  - the main program's older rule is ScreenRowsRule.
    enum ExpansionOption {
        NoExpansionOption = 0,
        // Each new cabinet gets the device's communication port name in its
        // port-name field (needs the device argument).
        TakePortName = 0x1,
        // The port-load records are deleted once the cabinets exist.
        DropPortLoads = 0x2,
        // Every port-load record covers its rows across the whole screen
        // (columns 0 to CabinetCol - 1) instead of its own column range.
        ScreenRowsRule = 0x4,
    };
    Q_DECLARE_FLAGS(ExpansionOptions, ExpansionOption)

    // A port can address no more cabinets than its 16-bit chain index allows;
    // a port-load record claiming more is malformed and yields none.
    static constexpr int MaxCabinetsPerPortLoad = 65535;

    ScreenDataConvertor() = default;

    // Per device, one complex screen entry per zone with cabinets on it, in
    // zone order. Offline devices are skipped. False when a pointer is null.
    static bool getScreenDataInSoftSpace(QList<ScreenDataInEditZone *> *zones, SoftSpaceScreenMap *out);
    // As above for one screen of the given cabinets with a new uuid, origin
    // (0, 0) and offline devices kept.
    static bool getScreenCabinetDataInSoftSpace(QList<CabinetInfo *> *cabinets, SoftSpaceScreenMap *out);
    // Zones merged by UUID over all devices of the map; simple screens
    // without cabinets are expanded inside the map first.
    static bool getScreenDataInEditZone(SoftSpaceScreenMap *in, QList<ScreenDataInEditZone *> *out);

    // Replaces the cabinets of a Simply screen by those its port-load records
    // describe. With a device, the cabinets take the ports' rotation and the
    // screen becomes Complex.
    static void parseCabinetsForSimplyScreen(ScreenDataInSoftSpace *screen, DeviceBaseInfo *rotationDevice,
                                             ExpansionOptions options = NoExpansionOption);

    static void getCabinet(CabinetInfo *cabinet, QPoint origin, CabinetInDevice *out);
    static void getCabinet(CabinetInDevice *stored, DeviceBaseInfo *device, QPoint *origin, CabinetInfo *out);

    // The point of the first key equal to the device; (0, 0) when none.
    static QPoint GetDevivePoint(QMap<DeviceBaseInfo *, QPoint> *points, DeviceBaseInfo *device);
    // Port name, "-" and device index; copy becomes a new record equal to the
    // device, owned by the caller.
    static QString getSavedDevInfoString(DeviceBaseInfo *device, DeviceBaseInfo *&copy);
    static void deleteObject(SoftSpaceScreenMap *map);
    // The map's devices by port name, then device index: the map itself is
    // ordered by record address, which changes from read to read.
    static QList<DeviceBaseInfo *> orderedDevices(const SoftSpaceScreenMap &map);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ScreenDataConvertor::ExpansionOptions)
