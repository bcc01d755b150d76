#pragma once

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QString>

// A cabinet of the given size at (x, y), wired to a receiving card.
inline CabinetInfo *seamCabinet(const QString &port, qint8 device, qint8 outPort, quint16 connect, int x = 0,
                                int y = 0, uint width = 64, uint height = 64)
{
    auto *cabinet = new CabinetInfo;
    const DeviceBaseInfo info(0x6101, port, device, true, 4);
    cabinet->setDeviceinfo(&info);
    cabinet->setUnPortID(outPort);
    cabinet->setUnConnectID(connect);
    cabinet->setPositionX(x);
    cabinet->setPositionY(y);
    cabinet->setWidth(width);
    cabinet->setHeight(height);
    return cabinet;
}
