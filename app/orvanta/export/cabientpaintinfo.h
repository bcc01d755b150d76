#pragma once

#include "cabinetinfo.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

class DeviceBaseInfo;

// One cabinet as an exported layout picture draws it: position and size in
// picture pixels, its card, port and chain position, fill colour and angle.
// The record owns its device record: a copy gets a device record of its own.
struct CabientPaintInfo
{
    CabientPaintInfo() = default;
    CabientPaintInfo(const CabientPaintInfo &other);
    CabientPaintInfo &operator=(const CabientPaintInfo &other);
    ~CabientPaintInfo();

    qint32 x = 0;
    qint32 y = 0;
    quint32 width = 64;
    quint32 height = 64;
    DeviceBaseInfo *device = nullptr;
    quint8 port = 255;
    quint16 connect = 65535;
    QColor color;
    double rotateCenterX = 0;
    double rotateCenterY = 0;
    double angle = 0;
    CabinetInfo::enumRotatePoint rotateCenterType = CabinetInfo::enumRotatePoint(1);
    QString screenName;
};

// Per sending card, per output port, the port's cabinets in screen order.
using CabinetPaintMap = QMap<DeviceBaseInfo *, QMap<int, QList<CabientPaintInfo *>>>;

// The chain key of one cabinet: ordered, and equal, by chain position alone.
struct CabinetChainKey
{
    quint8 port = 255;
    quint16 connect = 65535;

    bool operator<(const CabinetChainKey &other) const { return connect < other.connect; }
};

// Deletes every record of the map.
void deleteCabinetPaintMap(const CabinetPaintMap &map);
