#include "hwdatacontrollerbase.h"

#include "monitorstorecontroller.h"
#include "sendcardmodel.h"

HWDataControllerBase::HWDataControllerBase(en_dev_Factory_Type type)
    : factoryType(type)
{
}

HWDataControllerBase::HWDataControllerBase(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : serverProxy(proxy)
    , factoryType(type)
{
}

HWDataControllerBase::HWDataControllerBase(const HWDataControllerBase &other)
    : QObject()
    , serverProxy(other.serverProxy)
    , factoryType(other.factoryType)
{
}

HWDataControllerBase &HWDataControllerBase::operator=(const HWDataControllerBase &other)
{
    serverProxy = other.serverProxy;
    factoryType = other.factoryType;
    return *this;
}

HWDataControllerBase::~HWDataControllerBase() = default;

QList<DeviceModelData *> HWDataControllerBase::devDataList() const
{
    QList<DeviceModelData *> devices;
    if (!modelController || !modelController->getSendCardModelData())
        return devices;
    const QMap<QString, SendCardPortModelData *> ports =
        modelController->getSendCardModelData()->getMapModelSendCardPort();
    for (SendCardPortModelData *port : ports) {
        if (port)
            devices.append(port->getListModelSendCardUnit());
    }
    return devices;
}

void HWDataControllerBase::beginRun()
{
    m_running = true;
    m_partial = false;
}

void HWDataControllerBase::finishRun(bool result, en_dev_Factory_Type type)
{
    if (!m_running)
        return;
    m_running = false;
    // A read that failed as a whole is not a partial one.
    if (!result)
        m_partial = false;
    emit signal_completedReadData(result && !m_partial, type);
}
