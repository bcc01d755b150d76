#pragma once

#include "cabinetbounds.h"
#include "screenconfig_export.h"
#include "screeninfoindevice.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <devicerecords.h>

class CabinetInfo;
class DeviceBaseInfo;

// Port → (chain key → cabinet); the inner maps belong to the caller.
using CabinetGroupByPort = QMap<quint8, QMap<quint16, CabinetInfo *> *>;
// Port → load size; the sizes belong to the caller.
using PortLoadMap = QMap<quint8, QSize *>;

// Rules several parts apply to lists of cabinets, devices and hot-backup
// relations. Stateless.
class SCREENCONFIG_EXPORT CommonFunction : public QObject
{
public:
    static CabinetGroupByPort getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets);
    static CabinetGroupByPort getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets, bool &anyRotated);
    static CabinetGroupByPort getCabinetGroupByPort(const QList<CabinetInfo *> &cabinets, QList<quint8> &rotatedPorts);
    static void deleteCabinetGroupByPort(CabinetGroupByPort groups);

    static QRectF getCabinetsRectRegionNormal(const QList<CabinetInfo *> &cabinets);
    static QRectF getCabinetsRectRegionWithoutRotation(const QList<CabinetInfo *> &cabinets);
    static QRectF getCabinetsRectRegion(const QList<CabinetInfo *> &cabinets);
    static bool getZoneNormal(const QList<CabinetInfo *> &cabinets, QPoint &point, QSize &size);
    static bool getZone(const QList<CabinetInfo *> &cabinets, QPoint &point, QSize &size);

    static PortLoadMap getAllPortLoadSizeByCabinet(const CabinetGroupByPort &groups);
    static int getPortLoading(const PortLoadMap &loads, int port, QSize &size);
    static QPointF calculatePositionAfterRotation(const QPointF &point, const QPointF &centre, double angle);

    static bool isDeviceSurpportRotation(int modelId);
    static bool isScannerSurpportRotation(int modelId);
    static bool isScannerSurpportFirmwareRead(int modelId);
    static QList<DeviceBaseInfo *> getSupportSyncDevice(const QList<DeviceBaseInfo *> &devices);

    static QList<DeviceBaseInfo *> getSlvDeviceList(const QMap<QString, QList<BackInfo *> *> &relations,
                                                    const QList<DeviceBaseInfo *> &devices);
    // Fills backup only when a relation matches.
    static bool getBackupDeviceInfo(const DeviceBase &master, DeviceBase &backup, const QList<BackInfo *> &relations);
    static bool deviceIsExit(const QList<DeviceBaseInfo *> &devices, const DeviceBase &address);
    static QList<BackInfo> getDeviceBackupInfo(const QList<BackInfo *> &relations);

    static void deleteCabinetList(const QList<CabinetInfo *> &cabinets);
    static void deleteCabinetMap(const QMap<DeviceBaseInfo *, QList<CabinetInfo *> *> &cabinets);
    // Deletes every record and every list; the device records stay.
    static void deleteAllScreenRectInfo(const QMap<DeviceBaseInfo *, QList<ScreenInfoInDevice *> *> &screens);
};

// Removes a folder and everything in it. Symbolic links are removed as links,
// never followed, and permissions change only on files inside the folder.
SCREENCONFIG_EXPORT bool deleteDir(const QString &path);
// False when anything exists at the path; otherwise creates that one folder.
SCREENCONFIG_EXPORT bool createDir(const QString &path);

class SCREENCONFIG_EXPORT FileManagerFunction
{
public:
    FileManagerFunction() = default;
};
