#pragma once

class DeviceCapability;

// The number of output ports of a sending-card model. The callers count in
// different ways, and each keeps its own rule; they differ in the order of the
// three media and in what a model without counts gives.
namespace PortCount {

// What the port table of the device drawer shows: the medium and the count.
enum class Medium { Ethernet = 0, Coaxial = 1, Fibre = 2, None = 3 };
struct MediumCount
{
    Medium medium = Medium::None;
    int count = -1;
};

// The model with two coaxial outputs, one backing up the other when asked to.
constexpr int CoaxialBackupModel = 29442;
// Receiving cards are read on at most this many output ports.
constexpr int MaxReadPorts = 32;

// Screen builder: the coaxial count when given, else the Ethernet count.
int forBuilder(const DeviceCapability &capability);

// Device list: Ethernet, else coaxial, else fibre; `fallback` when none is given.
int forDeviceList(const DeviceCapability &capability, int fallback);

// Read-back: the coaxial count when the card drives its coaxial outputs
// (output mode not 0), else the Ethernet count; 4 without a capability or
// without a cached record; a medium the model does not have gives the device
// list's count instead. Not limited: the reader applies MaxReadPorts.
int forReadBack(const DeviceCapability *capability, bool haveRecord, int outputModeValue);
int limitForReading(int count);

// Drawer port table: Ethernet, else coaxial, else fibre, else none (-1).
// `coaxialBackupPorts` is the port count of the first listed device of the
// coaxial backup model (-1 when none); it replaces the coaxial count of that model.
MediumCount forDrawerTable(const DeviceCapability &capability, int coaxialBackupPorts);

// Drawer height: coaxial (with the backup model's rule) before Ethernet, else -1.
int forDrawerHeight(const DeviceCapability &capability, int coaxialBackupPorts);

// New offline device: as the drawer table, but 255 when no count is given
// (stored in 8 bits, so -1 also becomes 255).
int forOfflineDevice(const DeviceCapability &capability, int coaxialBackupPorts);

} // namespace PortCount
