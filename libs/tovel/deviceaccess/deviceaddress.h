#pragma once

#include <QString>

namespace Tovel {

// Address of the following driver operations. senderIndex 255 reaches every
// device of the port, portIndex 255 every output port, scannerIndex 0xFFFF
// every receiving card; leadingIndex is the current device's own index, used
// by the steps that must reach that one device.
struct DeviceBase
{
    quint8 leadingIndex = 0;
    quint8 senderIndex = 0;
    quint8 portIndex = 0;
    quint8 flag = 0;
    quint16 scannerIndex = 0;
    QString comName;
};

} // namespace Tovel
