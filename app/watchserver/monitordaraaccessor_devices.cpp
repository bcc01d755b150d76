/*
 * Rebuilds the list of sending-card ports from the device server's controller table and tells the
 * clients about reconnections. creatDeviceList gathers one record per port in m_pendingPorts, and
 * checkDevChanged compares them with the model's ports. On a difference the records stay pending
 * and a real-time refresh is queued; otherwise they are deleted. deviceListChanged later moves the
 * pending records into the model.
 */
#include "monitordaraaccessor.h"

#include "capabilityfolder.h"
#include "capabilityproperty.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "iorvserverbaseproxy.h"
#include "monitorstorecontroller.h"
#include "watchserverlog.h"

void MonitorDaraAccessor::slot_CompleteConnectAllController(void *, EventArgs *)
{
    qCDebug(lcWatchServer) << "slot_CompleteConnectAllController<<<<<<<<<<<<<<<<<<<";
    // Only a pending reconnection is answered here, and clearing the flag keeps the next completed
    // pass from answering it again.
    if (m_reconnectPending) {
        onNotifyClient(CmdReconnectDevice);
        m_reconnectPending = false;
        qCDebug(lcWatchServer) << "notify<<<<<<<<<<<<<<<<<<<";
    }
    creatDeviceList();
}

void MonitorDaraAccessor::slot_completeChangeDevice(void *, EventArgs *)
{
}

void MonitorDaraAccessor::slot_notifyRegisterErrEvent(void *, NotifyRegisterErrorEventArgs *)
{
    m_registerError = true;
    creatDeviceList();
    if (!anyCollectorReading())
        m_busy = false;
}

void MonitorDaraAccessor::creatDeviceList()
{
    // Without a capability collection the map is empty, so every controller in the table is
    // skipped below.
    const DeviceCapabilityCollection *caps = DeviceCapabilityCollection::getInstance();
    const QMap<int, DeviceCapability *> capabilities = caps ? caps->getDeviceCapMap() : QMap<int, DeviceCapability *>();
    const IOrvServerBaseProxy::EquipmentMap table = m_proxy ? m_proxy->EquipmentTable() : IOrvServerBaseProxy::EquipmentMap();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const EquipmentInfo *info = it.value();
        const DeviceCapability *capability = info ? capabilities.value(int(info->moduleID())) : nullptr;
        if (!capability) {
            // Model 0: the device server has not read the controller yet.
            if (info && info->moduleID() != 0)
                qCWarning(lcWatchServer).noquote()
                    << QStringLiteral("the controller on %1 is model 0x%2, which no device description names; its "
                                      "cards are not monitored until a description of it is put into %3")
                           .arg(it.key())
                           .arg(info->moduleID(), 4, 16, QLatin1Char('0'))
                           .arg(userCapabilityFolder());
            continue;
        }
        const sendProperty *send = capability->m_sendProperty;
        // The output count is the coaxial one if the model enables coaxial, else the network one;
        // a capability without send properties gives 0.
        const int outputs = !send ? 0 : (send->EnableCoaxial ? send->getCoaxialCount() : send->getNetCount());
        QList<DeviceModelData *> devices;
        // One unit per counted device: a count of 2 gives device ids 0 and 1, both with the
        // controller's model id and its first sender's serial number. A count of 0 still leaves a
        // port, with an empty unit list.
        for (int index = 0; index < info->equipTypeCount(); ++index) {
            auto *device = new DeviceModelData;
            device->setStrCommPortName(it.key());
            device->setModelID(info->moduleID());
            device->setStrSN(info->firstSenderSN());
            device->setDeviceId(index);
            device->setIWorkStatus(1);
            device->setDeviceType(capability->Name);
            device->setNetportCount(outputs);
            devices << device;
        }
        auto *port = new SendCardPortModelData;
        port->setListModelSendCardUnit(devices);
        port->setStrCommPortName(it.key());
        // A port still pending from an earlier round is overwritten in place; inserting over its
        // key would lose the old record undeleted.
        if (SendCardPortModelData *held = m_pendingPorts.value(it.key())) {
            *held = *port;
            delete port;
        } else {
            m_pendingPorts.insert(it.key(), port);
        }
    }
    // A rebuild leaves the worker ready for the refresh that follows; a
    // collector still reading ends by itself (every read has a deadline).
    if (m_busy && !anyCollectorReading())
        m_busy = false;
    if (checkDevChanged()) {
        m_deviceListChanged = true;
        appendCmd(CmdRealTimeRefresh);
    } else {
        qDeleteAll(m_pendingPorts);
        m_pendingPorts.clear();
        // A change an earlier round found is undone: the model's list holds,
        // and an empty pending list must not replace it.
        m_deviceListChanged = false;
    }
}

// Compares port names, unit counts and model ids; a new serial number or output count alone is no
// change.
bool MonitorDaraAccessor::checkDevChanged() const
{
    const QMap<QString, SendCardPortModelData *> held = m_model->getSendCardModelData()->getMapModelSendCardPort();
    for (auto it = m_pendingPorts.constBegin(); it != m_pendingPorts.constEnd(); ++it) {
        const SendCardPortModelData *own = held.value(it.key());
        if (!own)
            return true;
        const QList<DeviceModelData *> pending = it.value()->getListModelSendCardUnit();
        const QList<DeviceModelData *> current = own->getListModelSendCardUnit();
        if (pending.size() != current.size())
            return true;
        for (const DeviceModelData *device : current) {
            const bool found = std::any_of(pending.begin(), pending.end(), [device](const DeviceModelData *other) {
                return other->getModelID() == device->getModelID();
            });
            if (!found)
                return true;
        }
    }
    // The loop above walks only pending ports and cannot see a removed one: with A and B in the
    // model and only A pending, B is found here.
    for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
        if (!m_pendingPorts.contains(it.key()))
            return true;
    }
    return false;
}

void MonitorDaraAccessor::deviceListChanged()
{
    SendCardModelData record;
    QMap<QString, SendCardPortModelData *> ports = m_pendingPorts;
    // Emptied before the hand-over, so a later rebuild cannot overwrite or delete records that
    // were passed on.
    m_pendingPorts.clear();
    record.setMapModelSendCardPort(ports, true);
    m_model->setSendCardModelData(&record);
}

// Sends both notices unconditionally; the caller decides when they are due.
void MonitorDaraAccessor::notifyDeviceChanged()
{
    onNotifyClient(CmdReconnectDevice);
    onNotifyClient(CmdDeviceStatus);
}
