#pragma once

#include "mainwindow/tabs/brightnesswriter.h"

class DeviceDataAdapter;

// The brightness dialog's writes go to the program's device adapter: the
// process-wide one unless another is given.
class AdapterBrightnessWriter : public BrightnessWriter
{
public:
    explicit AdapterBrightnessWriter(DeviceDataAdapter *adapter = nullptr) : m_adapter(adapter) {}

    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets) override;
    bool sendGlobalBrightness(int value) override;

private:
    DeviceDataAdapter *adapter() const;

    DeviceDataAdapter *m_adapter;
};
