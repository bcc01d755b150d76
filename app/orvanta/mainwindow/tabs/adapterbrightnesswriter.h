#pragma once

#include "mainwindow/tabs/brightnesswriter.h"

// The brightness dialog's writes go to the program's device adapter.
class AdapterBrightnessWriter : public BrightnessWriter
{
public:
    void setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                          const QList<CabinetInfo *> &cabinets) override;
    bool sendGlobalBrightness(int value) override;
};
