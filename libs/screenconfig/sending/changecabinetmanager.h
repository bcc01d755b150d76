#pragma once

#include "commonfunction.h"
#include "screenconfig_export.h"
#include "sentcabinet.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPair>
#include <QSet>
#include <QVector>

class CabinetInfo;
class DeviceBaseInfo;

// Remembers per device the cabinets (compact records of them, SentCabinet)
// and the DVI offset last sent to it and tells what changed since. One instance per process, used from one thread.
class SCREENCONFIG_EXPORT ChangeCabinetManager : public QObject
{
    Q_OBJECT
public:
    // Change kinds, in the order of the comparison's tests.
    enum ChangeKind {
        CabinetsAdded = 0,
        CabinetsRemoved = 1,
        PositionChanged = 2,
        ConnectionChanged = 3,
        RotationChanged = 4,
        NoChange = 5,
    };

    static ChangeCabinetManager *getInstace();
    static void deleteInstace();

    DeviceBaseInfo *getRealDeviceBaseInfo(DeviceBaseInfo *device) const;
    void updateLastCabinetInfByDevice(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets);
    void updateAllCabinet(QMap<DeviceBaseInfo *, QList<CabinetInfo *> *> devices);
    void addCabinetInfByDevice(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets);
    void deleteCabinetInfByDevice(DeviceBaseInfo *device);
    void deleteAllCabientInf();
    void updateDviOffset(DeviceBaseInfo *device, QPoint offset);
    bool isDviOffsetChange(DeviceBaseInfo *device, QPoint offset) const;
    bool isSupportRotateByDevice(DeviceBaseInfo *device) const;

    // The kind of the last change found; changed receives the cabinets to send.
    int getChangeCabinetInfo(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets, QList<CabinetInfo *> &changed);
    QList<CabinetInfo *> getAddOrDeleteCabientInf(QList<CabinetInfo *> recorded, QList<CabinetInfo *> cabinets);
    int getDiffCabinetInfo(const CabinetGroupByPort &recorded, const CabinetGroupByPort &cabinets,
                           QList<CabinetInfo *> &changed);
    int getSingleCabinetChangeType(CabinetInfo *cabinet, CabinetInfo *recorded);
    int getSingleCabinetChangeType(const CabinetInfo *cabinet, const SentCabinet *recorded);

    // Every kind of change found (empty: nothing changed), so that a delta
    // send can cover all of them, not only the last one. vacatedPorts
    // receives the ports that held cabinets in the record and hold none now.
    QSet<int> getChangeCabinetKinds(DeviceBaseInfo *device, const QList<CabinetInfo *> &cabinets,
                                    QList<CabinetInfo *> &changed, QList<quint8> *vacatedPorts = nullptr);
    // The same, for a caller that has both sides grouped by port already:
    // `recorded` groups lastCabinets(device), `grouped` groups `cabinets`.
    QSet<int> getChangeCabinetKinds(DeviceBaseInfo *device, const SentGroupByPort &recorded,
                                    const QList<CabinetInfo *> &cabinets, const CabinetGroupByPort &grouped,
                                    QList<CabinetInfo *> &changed, QList<quint8> *vacatedPorts = nullptr);
    // As updateLastCabinetInfByDevice, with the records made already.
    void recordSentCabinets(DeviceBaseInfo *device, const SentCabinets &cabinets);
    // Changes with every new or replaced record of a device; 0 when it has none.
    quint64 recordStamp(DeviceBaseInfo *device) const;
    // Puts the given records at their places in the record of the device,
    // which must still be the one stamped `stamp`; otherwise the device is
    // forgotten, as the card's state is then not known here.
    void replaceLastCabinets(DeviceBaseInfo *device, quint64 stamp, const QVector<QPair<int, SentCabinet>> &cabinets);
    // The recorded cabinets of a device; empty when none.
    SentCabinets lastCabinets(DeviceBaseInfo *device) const;
    bool hasRecord(DeviceBaseInfo *device) const { return getRealDeviceBaseInfo(device) != nullptr; }
    // Forgets the cabinets and the DVI offset of a device whose send failed:
    // the card's state is unknown, so the next comparison reports everything.
    void forgetDevice(DeviceBaseInfo *device);

private:
    ChangeCabinetManager() = default;
    ~ChangeCabinetManager() override;

    template <typename Recorded>
    int diff(const Recorded &recorded, const CabinetGroupByPort &cabinets, QList<CabinetInfo *> &changed,
             QSet<int> *kinds);
    void insertRecord(DeviceBaseInfo *key, const SentCabinets &cabinets);
    DeviceBaseInfo *offsetKey(DeviceBaseInfo *device) const;

    static ChangeCabinetManager *m_pInstance;

    QMap<DeviceBaseInfo *, SentCabinets> m_lastCabinets;
    QMap<DeviceBaseInfo *, QPoint *> m_dviOffsets;
    QMap<DeviceBaseInfo *, bool> m_rotatedDevices;
    QMap<DeviceBaseInfo *, quint64> m_stamps;
    quint64 m_lastStamp = 0;
};
