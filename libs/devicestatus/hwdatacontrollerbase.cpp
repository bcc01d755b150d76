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
