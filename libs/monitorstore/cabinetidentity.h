#pragma once

#include "monitorconfig.h"
#include "screenmodel.h"

#include <QHash>
#include <QString>

// A cabinet's identity across the screen model, the monitoring configuration
// and the version records: communication port name, device, output port and
// chain position (all 16 bits).
struct CabinetIdentity
{
    QString comName;
    quint8 device = 0;
    quint8 port = 0;
    quint16 connect = 0;

    static CabinetIdentity of(const CabinetInScreenModelData &cabinet)
    {
        return {cabinet.getStrComName(), cabinet.getDeviceID(), cabinet.getNetPortID(), cabinet.getConnnectID()};
    }
    static CabinetIdentity of(const CabinetMonitorConfig &config)
    {
        return {config.getStrCommPortName(), config.getDeviceID(), config.getNetportID(), config.getConnectID()};
    }
    bool operator==(const CabinetIdentity &other) const
    {
        return device == other.device && port == other.port && connect == other.connect && comName == other.comName;
    }
};

inline uint qHash(const CabinetIdentity &identity, uint seed = 0)
{
    return qHash(identity.comName, seed) ^ (uint(identity.device) << 24 | uint(identity.port) << 16 | identity.connect);
}
