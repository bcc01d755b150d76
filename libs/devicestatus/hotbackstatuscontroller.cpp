#include "hotbackstatuscontroller.h"

#include "devicestatuslog.h"
#include "sendcardmodel.h"

HotbackStatusController::HotbackStatusController(en_dev_Factory_Type type)
    : HWDataControllerBase(type)
{
}

HotbackStatusController::HotbackStatusController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
}

HotbackStatusController::~HotbackStatusController()
{
    delete m_roleAccessor;
    delete m_portAccessor;
}

void HotbackStatusController::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    readSenderRedunant();
}

void HotbackStatusController::readSenderRedunant()
{
    auto *accessor = new SingleSenderRedunantAccessor(serverProxy);
    m_roleAccessor = accessor;
    connect(accessor, &SingleSenderRedunantAccessor::signal_allMesReturn, this,
            &HotbackStatusController::slot_getDevMStypeMap);
    accessor->setDevList(devDataList());
    if (!accessor->readInfoData()) {
        accessor->deleteLater();
        finishRun(false, FactoryHotBackup);
    }
}

void HotbackStatusController::slot_getDevMStypeMap(QMap<DeviceModelData *, enumDevMStypeReult> &roles)
{
    auto *accessor = qobject_cast<SingleSenderRedunantAccessor *>(sender());
    // A device whose read failed keeps the role it had; the read is then a
    // partial one.
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        if (it.key())
            it.key()->setDeviceHotBackupType(enum_device_hotbackup_type(int(it.value())));
    }
    if (accessor && !accessor->failedDevices().isEmpty())
        notePartialFailure();
    if (accessor)
        accessor->deleteLater();
    readPortRedunant();
}

void HotbackStatusController::readPortRedunant()
{
    auto *accessor = new SenderPortStateAccessor(serverProxy);
    m_portAccessor = accessor;
    connect(accessor, &SenderPortStateAccessor::signal_allPortMesReturn, this,
            &HotbackStatusController::slot_getPortLinkStateMap);
    accessor->setDevList(devDataList());
    if (!accessor->readPortInfoData()) {
        accessor->deleteLater();
        finishRun(false, FactoryHotBackup);
    }
}

void HotbackStatusController::slot_getPortLinkStateMap(QMap<DeviceModelData *, QMap<int, LinkBKinfo>> &states)
{
    auto *accessor = qobject_cast<SenderPortStateAccessor *>(sender());
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        if (!it.key())
            continue;
        QList<NetPortHotBackupStatus *> list;
        for (const LinkBKinfo &info : it.value()) {
            auto *status = new NetPortHotBackupStatus;
            status->setResult(info.result);
            status->setIsRedundant(info.isRedundant);
            list << status;
        }
        it.key()->setLsNetPortRedundancyStatus(list);
    }
    if (accessor && !accessor->failedDevices().isEmpty())
        notePartialFailure();
    if (accessor)
        accessor->deleteLater();
    finishRun(true, FactoryHotBackup);
}
