#pragma once

#include "screenconfig_export.h"

#include <QList>
#include <QMap>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// Splits a selection of cabinets into the largest units receiving-card data
// can be sent to: whole devices, whole output ports and single cabinets.
// Device records, loading maps and the cabinet list stay with the caller.
class SCREENCONFIG_EXPORT CabinetsReassemble
{
public:
    explicit CabinetsReassemble(QList<DeviceBaseInfo *> *devices);
    ~CabinetsReassemble();
    CabinetsReassemble(const CabinetsReassemble &) = delete;
    CabinetsReassemble &operator=(const CabinetsReassemble &) = delete;

    // Port name, "-" and the signed device ID (no device: -1).
    static QString GetDeviceKey(DeviceBaseInfo *device);
    // Loading: output port → number of cabinets on it.
    void SetDevicePortLoading(DeviceBaseInfo *device, QMap<int, int> *loading);
    void SetCabinets(QList<CabinetInfo *> *cabinets);
    // Appends to the three lists. Keys are ordered as strings, so on one
    // link device 10 comes before device 2. The PortInfo records are new and
    // belong to the caller.
    void GetAssembleInfo(QList<DeviceBaseInfo *> *devices, QList<PortInfo *> *ports, QList<CabinetInfo *> *cabinets);
    static int GetDeviceLoadCnt(QMap<int, int> *loading);

private:
    QMap<QString, DeviceBaseInfo *> *m_deviceMap;
    QMap<QString, QMap<int, int> *> *m_portLoading;
    QList<CabinetInfo *> *m_cabinets = nullptr;
};
