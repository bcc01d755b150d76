/*
 * Passes the selection and the global brightness value straight on to a DeviceDataAdapter, picked
 * on each call, so that building a writer does not by itself fetch the process-wide instance.
 */
#include "mainwindow/tabs/adapterbrightnesswriter.h"

#include "adapter/devicedataadapter.h"

DeviceDataAdapter *AdapterBrightnessWriter::adapter() const
{
    return m_adapter ? m_adapter : DeviceDataAdapter::getInstance();
}

void AdapterBrightnessWriter::setCurrentDevice(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                               const QList<CabinetInfo *> &cabinets)
{
    adapter()->setCurrentDevice(devices, ports, cabinets);
}

bool AdapterBrightnessWriter::sendGlobalBrightness(int value)
{
    return adapter()->sendGlobalBrightness(value);
}
