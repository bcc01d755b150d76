/*
 * Walks the cabinets of all screens by three indexes instead of iterators, so a walk can pause
 * between requests while the model's lists change. A caller settles on a cabinet, works on it
 * through cabinet, fillProgress or backupPartner, then steps with nextCabinet or nextPort and
 * settles again. Indexes are checked against the current lists before use, and the model keeps
 * ownership of the objects returned.
 */
#include "cabinetwalk.h"

#include "monitorstorecontroller.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

#include <iterator>

namespace {

// A missing model or missing screen data counts as no screens, so settle answers End for it.
QList<ScreenUnitModelData *> screensOf(const MonitorStoreController *model)
{
    if (!model || !model->getScreenModeData())
        return {};
    return model->getScreenModeData()->getListScreenUnitModelData();
}

using PortMap = QMap<QString, QList<CabinetInScreenModelData *>>;

// The cabinets of the index-th port in key order, or null past the last
// port; the map must outlive the pointer. Walks the map rather than listing
// its values, which the walk would otherwise do at every step of every card.
const QList<CabinetInScreenModelData *> *portAt(const PortMap &ports, int index)
{
    if (index < 0 || index >= ports.size())
        return nullptr;
    auto it = ports.constBegin();
    std::advance(it, index);
    return &it.value();
}

} // namespace

bool CabinetWalk::hasScreens(const MonitorStoreController *model) const
{
    return !screensOf(model).isEmpty();
}

// Stays put if the position already holds a cabinet, so the caller must step on between calls.
// From screen 0, port 1, cabinet 2, with two cabinets on that port, it goes to port 2, cabinet 0;
// if the screen has just two ports, it goes on to screen 1, port 0, cabinet 0. A null screen is
// not stepped over: the position remains there until the caller moves screenIndex. Screen and
// cabinet index must not be negative.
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
        // Held in a local because port points into this map and is used until the end of the
        // round.
        const PortMap ports = screen->getCabMap();
        const QList<CabinetInScreenModelData *> *port = portAt(ports, portIndex);
        if (!port) {
            ++screenIndex;
            portIndex = cabinetIndex = 0;
            continue;
        }
        const QList<CabinetInScreenModelData *> &cabinets = *port;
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

// Neither moves the position nor applies screenFilter; a null entry in the list also comes back as
// null.
CabinetInScreenModelData *CabinetWalk::cabinet(const MonitorStoreController *model) const
{
    const QList<ScreenUnitModelData *> screens = screensOf(model);
    if (screenIndex < 0 || screenIndex >= screens.size() || !screens.at(screenIndex))
        return nullptr;
    const PortMap ports = screens.at(screenIndex)->getCabMap();
    const QList<CabinetInScreenModelData *> *port = portAt(ports, portIndex);
    if (!port)
        return nullptr;
    const QList<CabinetInScreenModelData *> &cabinets = *port;
    if (cabinetIndex < 0 || cabinetIndex >= cabinets.size())
        return nullptr;
    return cabinets.at(cabinetIndex);
}

// Const because it changes the cabinets and not the position: at cabinet 2 of five, those at 2, 3
// and 4 go offline and the position stays at 2. Null entries are passed over.
void CabinetWalk::setRestOfPortOffline(const MonitorStoreController *model) const
{
    const QList<ScreenUnitModelData *> screens = screensOf(model);
    if (screenIndex < 0 || screenIndex >= screens.size() || !screens.at(screenIndex))
        return;
    const PortMap ports = screens.at(screenIndex)->getCabMap();
    const QList<CabinetInScreenModelData *> *port = portAt(ports, portIndex);
    if (!port)
        return;
    const QList<CabinetInScreenModelData *> &cabinets = *port;
    for (int i = qMax(0, cabinetIndex); i < cabinets.size(); ++i) {
        if (cabinets.at(i))
            cabinets.at(i)->setIsOnline(false);
    }
}

// On false, device and port keep the values the caller gave them. A cabinet found only on the
// backup side of a relation has no partner here.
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

// Overwrites the model's one refresh record and emits nothing itself; telling listeners is left to
// the caller.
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
