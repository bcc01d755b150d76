#pragma once

#include <QList>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// What the screen brightness dialog needs of the device adapter: the write
// selection and the global brightness write. The program installs the real
// adapter (AdapterBrightnessWriter); tests install a fake.
class BrightnessWriter
{
public:
    virtual ~BrightnessWriter() = default;
    virtual void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                  const QList<CabinetInfo *> &cabinets) = 0;
    // False when nothing was sent (no device link).
    virtual bool sendGlobalBrightness(int value) = 0;
};
