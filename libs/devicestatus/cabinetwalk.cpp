#include "cabinetwalk.h"

#include "monitorstorecontroller.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

namespace {

QList<ScreenUnitModelData *> screensOf(const MonitorStoreController *model)
{
    if (!model || !model->getScreenModeData())
        return {};
    return model->getScreenModeData()->getListScreenUnitModelData();
}

} // namespace

bool CabinetWalk::hasScreens(const MonitorStoreController *model) const
{
    return !screensOf(model).isEmpty();
}

CabinetWalk::Step CabinetWalk::settle(const MonitorStoreController *model)
{
    const QList<ScreenUnitModelData *> screens = screensOf(model);
    for (;;) {
        if (screenIndex >= screens.size())
            return Step::End;
        const ScreenUnitModelData *screen = screens.at(screenIndex);
        if (!screen)
            return Step::NullScreen;
        if (screenFilter && !screenFilter(screen)) {
            ++screenIndex;
            portIndex = cabinetIndex = 0;
            continue;
        }
        const QList<QList<CabinetInScreenModelData *>> ports = screen->getCabMap().values();
        if (portIndex >= ports.size()) {
            ++screenIndex;
            portIndex = cabinetIndex = 0;
            continue;
        }
        const QList<CabinetInScreenModelData *> &cabinets = ports.at(portIndex);
        if (cabinetIndex >= cabinets.size()) {
            nextPort();
            continue;
        }
        if (!cabinets.at(cabinetIndex)) {
            ++cabinetIndex;
            continue;
        }
        return Step::Cabinet;
    }
}

CabinetInScreenModelData *CabinetWalk::cabinet(const MonitorStoreController *model) const
{
    const QList<ScreenUnitModelData *> screens = screensOf(model);
    if (screenIndex < 0 || screenIndex >= screens.size() || !screens.at(screenIndex))
        return nullptr;
    const QList<QList<CabinetInScreenModelData *>> ports = screens.at(screenIndex)->getCabMap().values();
    if (portIndex < 0 || portIndex >= ports.size())
        return nullptr;
    const QList<CabinetInScreenModelData *> &cabinets = ports.at(portIndex);
    if (cabinetIndex < 0 || cabinetIndex >= cabinets.size())
        return nullptr;
    return cabinets.at(cabinetIndex);
}

void CabinetWalk::setRestOfPortOffline(const MonitorStoreController *model) const
{
    const QList<ScreenUnitModelData *> screens = screensOf(model);
    if (screenIndex < 0 || screenIndex >= screens.size() || !screens.at(screenIndex))
        return;
    const QList<QList<CabinetInScreenModelData *>> ports = screens.at(screenIndex)->getCabMap().values();
    if (portIndex < 0 || portIndex >= ports.size())
        return;
    const QList<CabinetInScreenModelData *> &cabinets = ports.at(portIndex);
    for (int i = qMax(0, cabinetIndex); i < cabinets.size(); ++i) {
        if (cabinets.at(i))
            cabinets.at(i)->setIsOnline(false);
    }
}

bool CabinetWalk::backupPartner(const MonitorStoreController *model, const CabinetInScreenModelData *cabinet,
                                unsigned char &device, unsigned char &port)
{
    if (!model || !cabinet || !model->getSendCardModelData())
        return false;
    const QMap<QString, SendCardPortModelData *> ports = model->getSendCardModelData()->getMapModelSendCardPort();
    const SendCardPortModelData *record = ports.value(cabinet->getStrComName());
    if (!record)
        return false;
    for (const BackInfoModelData *relation : record->getListModelSendCardRedundancy()) {
        if (relation && relation->getMstDevice() == int(cabinet->getDeviceID())
            && relation->getMstPort() == int(cabinet->getNetPortID())) {
            device = static_cast<unsigned char>(relation->getSlvDevice());
            port = static_cast<unsigned char>(relation->getSlvPort());
            return true;
        }
    }
    return false;
}

void CabinetWalk::fillProgress(MonitorStoreController *model, const CabinetInScreenModelData *cabinet,
                               enum_socket_cmd_Type readType)
{
    if (!model || !cabinet)
        return;
    MonitorRefreshResultMode *record = model->getRefreshResult();
    record->setDeviceId(cabinet->getDeviceID());
    record->setStrComName(cabinet->getStrComName());
    record->setNetIndex(cabinet->getNetPortID());
    record->setConnectIndex(cabinet->getConnnectID());
    record->setReadType(readType);
    record->setCurrentType(enum_device_Type(1));
    record->setRefreshing(true);
}
