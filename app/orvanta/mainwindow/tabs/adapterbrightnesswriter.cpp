#include "mainwindow/tabs/adapterbrightnesswriter.h"

#include "adapter/devicedataadapter.h"

void AdapterBrightnessWriter::setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                               const QList<CabinetInfo *> &cabinets)
{
    DeviceDataAdapter::getInstance()->setCurrentDevice(devices, ports, cabinets);
}

bool AdapterBrightnessWriter::sendGlobalBrightness(int value)
{
    return DeviceDataAdapter::getInstance()->sendGlobalBrightness(value);
}
