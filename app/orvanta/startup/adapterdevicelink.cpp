#include "adapterdevicelink.h"

#include "adapter/devicedataadapter.h"
#include "devicebaseinfo.h"
#include "orvservermessageproxy.h"

AdapterDeviceLink::AdapterDeviceLink(DeviceDataAdapter *adapter) : m_adapter(adapter)
{
    connect(m_adapter, &DeviceDataAdapter::signals_completeConnectAllController, this,
            &DeviceLink::signals_completeConnectAllController);
    connect(m_adapter, &DeviceDataAdapter::signals_notifyRegisterErrEvent, this,
            &DeviceLink::signals_notifyRegisterErrEvent);
    connect(m_adapter, &DeviceDataAdapter::signal_coaxialportModel, this, &DeviceLink::signal_coaxialportModel);
}

AdapterDeviceLink::~AdapterDeviceLink()
{
    disconnect(m_adapter, nullptr, this, nullptr);
}

bool AdapterDeviceLink::Init(const QString &serverPath)
{
    m_starting = true;
    const bool registered = m_adapter->Init(serverPath);
    m_starting = false;
    watchRegistration();
    return registered;
}

bool AdapterDeviceLink::restartSever(const QString &serverPath)
{
    m_starting = true;
    const bool registered = m_adapter->restartSever(serverPath);
    m_starting = false;
    watchRegistration();
    return registered;
}

void AdapterDeviceLink::watchRegistration()
{
    if (m_watching)
        return;
    if (auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->linkProxy())) {
        m_watching = true;
        connect(proxy, &OrvServerMessageProxy::registeredChanged, this, &AdapterDeviceLink::onRegisteredChanged,
                Qt::QueuedConnection);
    }
}

void AdapterDeviceLink::onRegisteredChanged(bool registered)
{
    // Our own re-registration passes through "not registered" too; only the
    // state at delivery counts.
    auto *proxy = qobject_cast<OrvServerMessageProxy *>(m_adapter->linkProxy());
    if (registered || m_starting || !proxy || proxy->isRegisted())
        return;
    emit signals_notifyRegisterErrEvent(this, nullptr);
}

void AdapterDeviceLink::ReconnectDevice()
{
    m_adapter->ReconnectDevice();
}

void AdapterDeviceLink::GetSendDeviceList(QList<DeviceBaseInfo *> *out)
{
    m_adapter->GetSendDeviceList(out);
}

void AdapterDeviceLink::SetDeviceCapability(const QMap<int, DeviceCapability *> &capabilities)
{
    m_adapter->SetDeviceCapability(capabilities);
}

void AdapterDeviceLink::getCoaxialportdevModel(DeviceBaseInfo *device)
{
    m_adapter->getCoaxialportdevModel(device);
}

IOrvServerBaseProxy *AdapterDeviceLink::linkProxy()
{
    return m_adapter->linkProxy();
}
