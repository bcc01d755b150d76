#pragma once

#include <QList>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class PortInfo;

// The receiving cards' mapping picture, switched on and off for the devices
// of the device panel or for one output port. The flag mirrors the screen, so
// it changes only when the write was issued.
class MappingDisplay
{
public:
    struct Hooks
    {
        std::function<bool()> isOnline;
        // Sets the write selection: devices, ports.
        std::function<void(const QList<DeviceBaseInfo *> &, const QList<PortInfo *> &)> select;
        // Writes the mapping switch of the selection; false when nothing was sent.
        std::function<bool(bool)> write;
    };

    explicit MappingDisplay(Hooks hooks) : m_hooks(std::move(hooks)) {}
    // Hooks on the device adapter; online tells whether the main window is online.
    static Hooks adapterHooks(DeviceDataAdapter *adapter, std::function<bool()> online);

    bool isOn() const { return m_on; }
    // The Mapping button: asks for the other state on all devices of the
    // panel. False, with the flag kept, when offline or nothing was written.
    bool toggle(const QList<DeviceBaseInfo *> &panelDevices);
    // Switches the mapping on for output port `port` (0-based) of one device.
    bool openPortMapping(const DeviceBaseInfo *device, unsigned char port);

private:
    Hooks m_hooks;
    bool m_on = false;
};
