/*
 * Resets a card through a chain of three writes: software space, hot backup information, then
 * factory values. Each completion slot sends the next write only if its own succeeded, and the
 * first failure or the last answer ends the chain through sendResetOperResult. The target is
 * stored by remember, which must run before a step is sent.
 */
#include "send/hwresetdevice.h"

#include "devicebaseinfo.h"

#include <iorvserverbaseproxy.h>
#include <packagebase.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

const QString HWResetDevice::DeviceResetTag = QStringLiteral("ResetDeviceFlag");
const QString HWResetDevice::SoftSpaceResetTag = QStringLiteral("ResetSoftSpaceFlag");
const QString HWResetDevice::BackupResetTag = QStringLiteral("ResetBackupFlag");

namespace {
// Filled with the character '0', not with zero bytes. Its size matches the DataLength passed along
// with it in both area writes.
const QByteArray InvalidMarker(HWResetDevice::DataLength, '0');
}

HWResetDevice::HWResetDevice(IOrvServerBaseProxy *proxy) : HardwareInteractBase(proxy) {}

// Port and ID are copied so that later steps do not read the device record again; the pointer is
// kept for the final signal.
void HWResetDevice::remember(DeviceBaseInfo *device)
{
    m_device = device;
    m_portName = device->getCommPortName();
    m_deviceId = quint8(device->getDeviceID());
}

// Needs a device set beforehand. When it returns false this method emits no signal, so the caller
// has to handle the refusal itself.
bool HWResetDevice::resetDataSendBegin()
{
    if (!m_device)
        return false;
    return resetSoftwareSpaceBegin(m_device);
}

bool HWResetDevice::resetSoftwareSpaceBegin(DeviceBaseInfo *device)
{
    if (!device)
        return false;
    remember(device);
    PackageRequestWriteData *request = TGProtocolParser::writeSoftwareSpace(
        m_portName, m_deviceId, AreaTimeout, SoftSpaceResetTag, false, 0, DataLength, InvalidMarker);
    return submitWrite(request, &HWResetDevice::slot_resetSoftSpaceCompleteRequest, Qt::AutoConnection);
}

// Enters the chain at its second step: a successful backup write still goes on to the factory
// values.
bool HWResetDevice::resetBackupBegin(DeviceBaseInfo *device)
{
    if (!device)
        return false;
    remember(device);
    return sendBackupStep();
}

bool HWResetDevice::sendBackupStep()
{
    PackageRequestWriteData *request = TGProtocolParser::writeHotBackUpInfo(
        m_portName, m_deviceId, AreaTimeout, BackupResetTag, false, int(BackupBase), 0, DataLength, InvalidMarker);
    return submitWrite(request, &HWResetDevice::slot_resetHotBackupCompleteRequest, Qt::AutoConnection);
}

// Runs the last step alone, leaving the software space and the backup information untouched.
bool HWResetDevice::resetDeviceBegin(DeviceBaseInfo *device)
{
    if (!device)
        return false;
    remember(device);
    return sendFactoryStep();
}

bool HWResetDevice::sendFactoryStep()
{
    PackageRequestWriteData *request = TGProtocolParser::Set_ReturnFactoryValuesData(
        m_portName, m_deviceId, 255, 0xFFFF, FactoryTimeout, DeviceResetTag, false);
    // The field has to be set before the request is submitted, and the test covers a builder that
    // returned nothing.
    if (request)
        request->setReserved2(7);
    return submitWrite(request, &HWResetDevice::slot_resetDeviceCompleteRequest, Qt::AutoConnection);
}

void HWResetDevice::sendResetOperResult(bool success)
{
    emit signal_resetComplete(success, m_device);
}

void HWResetDevice::slot_resetSoftSpaceCompleteRequest(void *, PackageBase *package)
{
    // A missing package counts as a failure. The result is read first because the package is
    // cleared next.
    const bool ok = package && package->isPackageSuccess();
    if (package)
        PackageBase::clear(package);
    // A refused next step ends the reset like a failed one.
    if (!ok || !sendBackupStep())
        sendResetOperResult(false);
}

void HWResetDevice::slot_resetHotBackupCompleteRequest(void *, PackageBase *package)
{
    const bool ok = package && package->isPackageSuccess();
    if (package)
        PackageBase::clear(package);
    // The order of the test matters: after a failure the factory write is not sent at all. If it
    // is accepted, nothing is reported yet, as the next slot does that.
    if (!ok || !sendFactoryStep())
        sendResetOperResult(false);
}

void HWResetDevice::slot_resetDeviceCompleteRequest(void *, PackageBase *package)
{
    const bool ok = package && package->isPackageSuccess();
    if (package)
        PackageBase::clear(package);
    sendResetOperResult(ok);
}
