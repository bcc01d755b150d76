#include "send/mappingdisplay.h"

#include "adapter/devicedataadapter.h"
#include "devicebaseinfo.h"

MappingDisplay::Hooks MappingDisplay::adapterHooks(DeviceDataAdapter *adapter, std::function<bool()> online)
{
    Hooks hooks;
    hooks.isOnline = std::move(online);
    hooks.select = [adapter](const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports) {
        if (adapter)
            adapter->setCurrentDevice(devices, ports, {});
    };
    hooks.write = [adapter](bool on) { return adapter && adapter->setMapping(on); };
    return hooks;
}

bool MappingDisplay::toggle(const QList<DeviceBaseInfo *> &panelDevices)
{
    if (!m_hooks.isOnline || !m_hooks.isOnline() || !m_hooks.write)
        return false;
    const bool wanted = !m_on;
    if (m_hooks.select)
        m_hooks.select(panelDevices, {});
    if (!m_hooks.write(wanted))
        return false;
    m_on = wanted;
    return true;
}

bool MappingDisplay::openPortMapping(const DeviceBaseInfo *device, unsigned char port)
{
    if (!device || !m_hooks.isOnline || !m_hooks.isOnline() || !m_hooks.write)
        return false;
    PortInfo record(device->getDevModelID(), device->getCommPortName(), device->getDeviceID(),
                    device->isHasChildPort(), device->getPortCount(), port);
    if (m_hooks.select)
        m_hooks.select({}, {&record});
    // The adapter keeps copies of the selection, not the record itself.
    const bool written = m_hooks.write(true);
    if (written)
        m_on = true;
    return written;
}
