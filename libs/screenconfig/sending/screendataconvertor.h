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

// A cabinet as a card stores it, held as a plain value: what a list of the
// cards' screens keeps without an object (and a device record) per cabinet.
// Taken from a stored record, it makes the same cabinet the record makes.
struct SCREENCONFIG_EXPORT StoredCabinet
{
    static StoredCabinet of(const CabinetInDevice &stored);

    // What tells a cabinet from the others of its kind: where it is and how
    // it is reached. The rest is the cabinet's look, which many share.
    struct Place
    {
        // As the cabinet takes them.
        float rotationAngle = 0;
        float rotationCenterX = 0;
        float rotationCenterY = 0;
        uint width = 0;
        uint height = 0;
        quint16 x = 0;
        quint16 y = 0;
        quint16 connect = 0;
        quint8 deviceId = 0;
        quint8 port = 0;
    };
    Place place;

    QString groupName;
    QString screenName;
    QString factory;
    QString name;
    QString configPath;
    double groupAngle = 0;
    double groupCenterX = 0;
    double groupCenterY = 0;
    double groupX = 0;
    double groupY = 0;
    uint groupColor = 0;
    int groupWidth = 0;
    int groupHeight = 0;
    float size = 0;
    float hSize = 0;
    float weight = 0;
    float power = 0;
    float pointspace = 0;
    quint8 groupId = 0;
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
    // The same from a held value: the device's record with the stored device
    // index, the position against the origin.
    static void getCabinet(const StoredCabinet &stored, const DeviceBaseInfo &device, QPoint origin,
                           CabinetInfo *out);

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
