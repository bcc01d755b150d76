/*
 * Reads the three port counts of a model through small helpers that give -1 for "not given", and
 * lets each public function pick among them in its own order. The drawer functions also share the
 * rule that replaces the coaxial count of the backup model.
 */
#include "adapter/portcount.h"

#include "devicecapability.h"

namespace PortCount {

namespace {

int net(const DeviceCapability &c)
{
    return c.m_sendProperty ? c.m_sendProperty->getNetCount() : -1;
}

int coaxial(const DeviceCapability &c)
{
    return c.m_sendProperty ? c.m_sendProperty->getCoaxialCount() : -1;
}

int fibre(const DeviceCapability &c)
{
    return c.m_sendProperty ? c.m_sendProperty->getFibreCount() : -1;
}

// For the backup model a count of 0 or more wins over the description, cut to 8 bits; -1 leaves
// the described count in force.
int coaxialWithBackupRule(const DeviceCapability &c, int coaxialBackupPorts)
{
    if (c.ModelID == CoaxialBackupModel && coaxialBackupPorts >= 0)
        return coaxialBackupPorts & 0xFF;
    return coaxial(c);
}

} // namespace

int forBuilder(const DeviceCapability &capability)
{
    return coaxial(capability) != -1 ? coaxial(capability) : net(capability);
}

int forDeviceList(const DeviceCapability &capability, int fallback)
{
    if (net(capability) != -1)
        return net(capability);
    if (coaxial(capability) != -1)
        return coaxial(capability);
    if (fibre(capability) != -1)
        return fibre(capability);
    return fallback;
}

// With an output mode value of 1, a model that gives 16 Ethernet ports and no coaxial count yields
// 16 through the device list's order.
int forReadBack(const DeviceCapability *capability, bool haveRecord, int outputModeValue)
{
    if (!capability || !haveRecord)
        return 4;
    const int count = outputModeValue != 0 ? coaxial(*capability) : net(*capability);
    // A medium the model does not have would read as 255 ports.
    return count >= 0 ? count : forDeviceList(*capability, 4);
}

int limitForReading(int count)
{
    return count > MaxReadPorts ? MaxReadPorts : count;
}

MediumCount forDrawerTable(const DeviceCapability &capability, int coaxialBackupPorts)
{
    // The test is against -1, not 0: a described count of 0 still selects Ethernet, and the other
    // media are not looked at.
    if (net(capability) != -1)
        return {Medium::Ethernet, net(capability)};
    if (coaxial(capability) != -1)
        return {Medium::Coaxial, coaxialWithBackupRule(capability, coaxialBackupPorts)};
    if (fibre(capability) != -1)
        return {Medium::Fibre, fibre(capability)};
    return {Medium::None, -1};
}

int forDrawerHeight(const DeviceCapability &capability, int coaxialBackupPorts)
{
    // The order is the reverse of the port table's: a model with 4 coaxial and 16 Ethernet ports
    // gives 4 here (unless the backup rule applies) but 16 there.
    if (coaxial(capability) != -1)
        return coaxialWithBackupRule(capability, coaxialBackupPorts);
    if (net(capability) != -1)
        return net(capability);
    return -1;
}

int forOfflineDevice(const DeviceCapability &capability, int coaxialBackupPorts)
{
    const MediumCount table = forDrawerTable(capability, coaxialBackupPorts);
    return table.count & 0xFF;
}

} // namespace PortCount
