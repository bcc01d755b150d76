#pragma once

#include <QList>

#include <functional>
#include <utility>

class CabinetInfo;
class DeviceBaseInfo;
class PortInfo;

// The colour page's write targets: the devices, output ports and cabinets
// its selection gives, one set that every panel asks at the moment it
// writes. A panel used on its own holds a set of its own.
class ColourTargets
{
public:
    QList<DeviceBaseInfo *> devices() const { return m_devices; }
    QList<PortInfo *> ports() const { return m_ports; }
    QList<CabinetInfo *> cabinets() const { return m_cabinets; }
    void setDevices(const QList<DeviceBaseInfo *> &devices) { m_devices = devices; }
    void setPorts(const QList<PortInfo *> &ports) { m_ports = ports; }
    void setCabinets(const QList<CabinetInfo *> &cabinets) { m_cabinets = cabinets; }

    // Run before every write: brings the set up to the screen's cabinets
    // as they are now (placed, wired, come online since the selection).
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    void refresh() const
    {
        if (m_refresh)
            m_refresh();
    }

private:
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
    QList<CabinetInfo *> m_cabinets;
    std::function<void()> m_refresh;
};
