#include "send/hwscreentpdoaccessor.h"

#include "capabilityproperty.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "screendatasender.h"

HWScreenTPDOAccessor::HWScreenTPDOAccessor() = default;

HWScreenTPDOAccessor::HWScreenTPDOAccessor(IOrvServerBaseProxy *proxy, QMap<int, DeviceCapability *> capabilities)
    : m_proxy(proxy), m_capabilities(std::move(capabilities))
{
}

HWScreenTPDOAccessor::~HWScreenTPDOAccessor()
{
    if (m_running)
        m_running->forgetUser();
}

bool HWScreenTPDOAccessor::isRealTime(const DeviceBaseInfo *device) const
{
    const DeviceCapability *cap = device ? m_capabilities.value(device->getDevModelID(), nullptr) : nullptr;
    return cap && cap->m_sendProperty && cap->m_sendProperty->RealTime;
}

void HWScreenTPDOAccessor::startSendScreenData(CabinetMap *cabinets, OffsetMap *offsets)
{
    if (!cabinets || cabinets->isEmpty()) {
        m_cabinets = cabinets;
        m_offsets = offsets;
        emit signal_sendScreenDataComplete(this, true);
        return;
    }
    m_cabinets = cabinets;
    m_offsets = offsets;
    sendDataToHwByDevice(true);
}

void HWScreenTPDOAccessor::sendDataToHwByDevice(bool fromFirst)
{
    if (!m_cabinets) {
        emit signal_sendScreenDataComplete(this, true);
        return;
    }
    if (fromFirst)
        m_position = m_cabinets->cbegin();
    if (m_position == m_cabinets->cend()) {
        emit signal_sendScreenDataComplete(this, true);
        return;
    }
    DeviceBaseInfo *device = m_position.key();
    QList<CabinetInfo *> *cabinets = m_position.value();
    ++m_position;

    auto *sender = new ScreenDataSender(m_proxy);
    m_running = sender;
    sender->setMainProgramVariant(true);
    const QPoint offset = m_offsets ? m_offsets->value(device, QPoint(0, 0)) : QPoint(0, 0);
    // The real-time flag stands in the place of the rotation flag.
    if (!sender->setDevice(device, offset, cabinets, isRealTime(device), true)
        || !sender->beginSendChangeData(&screenTPDOCallback, this)) {
        delete sender;
        // One report for every run, also when a sender refuses.
        emit signal_sendScreenDataComplete(this, false);
    }
}

void HWScreenTPDOAccessor::sendCommpleteSignal(bool result)
{
    emit signal_sendScreenDataComplete(this, result);
}

void screenTPDOCallback(void *sender, HardwareOperResultEventArgs result, void *user)
{
    auto *self = static_cast<HWScreenTPDOAccessor *>(user);
    if (auto *screenSender = static_cast<ScreenDataSender *>(sender))
        screenSender->deleteLater();
    if (!self)
        return;
    if (result.success)
        self->sendDataToHwByDevice(false);
    else
        self->sendCommpleteSignal(false);
}
