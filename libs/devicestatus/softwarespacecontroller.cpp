/*
 * Reads the software space in two phases, first the stored screens and then the hot-backup
 * relations, and puts both into the model. Each phase has its own accessor, whose notification
 * reaches slot_notifySendBkResult and from there endScreens or endBackups; endScreens starts the
 * second phase. One timer is started afresh for each phase, and when it fires both accessors are
 * dropped and the run fails. A phase that merely reports failure is noted as partial, and the run
 * still ends with true.
 */
#include "softwarespacecontroller.h"

#include "devicebaseinfo.h"
#include "devicerecords.h"
#include "devicestatuslog.h"
#include "hardwareinteractbase.h"
#include "hwdevicebkdataaccessor.h"
#include "hwscreendataaccessor.h"
#include "iorvserverbaseproxy.h"
#include "isoftspaceoperbase.h"
#include "monitorstorecontroller.h"

namespace {

// Copies the rows by value, so later work does not depend on the proxy's pointers. Null rows are
// left out, and a null proxy gives an empty table.
QMap<QString, EquipmentInfo> tableOf(IOrvServerBaseProxy *proxy)
{
    QMap<QString, EquipmentInfo> table;
    if (!proxy)
        return table;
    const IOrvServerBaseProxy::EquipmentMap rows = proxy->EquipmentTable();
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        if (it.value())
            table.insert(it.key(), *it.value());
    }
    return table;
}

} // namespace

SoftwareSpaceController::SoftwareSpaceController(en_dev_Factory_Type type)
    : SoftwareSpaceController(nullptr, type)
{
}

SoftwareSpaceController::SoftwareSpaceController(IOrvServerBaseProxy *proxy, en_dev_Factory_Type type)
    : HWDataControllerBase(proxy, type)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &SoftwareSpaceController::deadlinePassed);
}

SoftwareSpaceController::SoftwareSpaceController(const SoftwareSpaceController &other)
    : SoftwareSpaceController(other.serverProxy, other.factoryType)
{
}

SoftwareSpaceController &SoftwareSpaceController::operator=(const SoftwareSpaceController &)
{
    return *this;
}

SoftwareSpaceController::~SoftwareSpaceController()
{
    // These are QPointers, so an accessor already gone is null here. Deleting a live one also
    // frees its result map through the destroyed handler.
    delete m_screenAccessor;
    delete m_backupAccessor;
}

void SoftwareSpaceController::readDeviceInfo(en_dev_Factory_Type type)
{
    if (type != factoryType || isRunning())
        return;
    beginRun();
    readSpaceInfo();
}

void SoftwareSpaceController::readSpaceInfo()
{
    // The controller creates the map but the destroyed handler frees it. That connection has no
    // context object, so it still runs if the controller goes before an accessor waiting for
    // deleteLater.
    auto *screens = new SoftSpaceScreenMap;
    auto *accessor = new HWScreenDataAccessor(serverProxy, screens);
    // The map outlives the accessor's last use of it.
    connect(accessor, &QObject::destroyed, [screens]() { delete screens; });
    m_screenAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &SoftwareSpaceController::slot_notifySendBkResult,
            Qt::DirectConnection);

    m_equipmentTable = tableOf(serverProxy);
    const QList<DeviceModelData *> devices = devDataList();
    for (auto it = m_equipmentTable.constBegin(); it != m_equipmentTable.constEnd(); ++it) {
        // Both sides are compared as 16-bit values, so a device model of 70000 would match 4464.
        // Ports whose model no listed device has are not read.
        const quint16 model = it.value().moduleID();
        const bool known = std::any_of(devices.begin(), devices.end(), [model](const DeviceModelData *device) {
            return device && quint16(device->getModelID()) == model;
        });
        if (known)
            accessor->setReadSoftSpaceInfo(model, it.key(), it.value().equipTypeCount());
    }
    // Armed before the accessor starts: if it reports within the call, endScreens stops this timer
    // and the next phase arms it again, which a later start here would upset.
    m_deadline.start(HardwareInteractBase::scaledMs(PhaseDeadlineMs));
    accessor->beginReadScreenDataFromSoftSpace();
}

void SoftwareSpaceController::readBackupInfo()
{
    HWDeviceBkDataAccessor::DeviceMap devices;
    const QMap<QString, EquipmentInfo> table = tableOf(serverProxy);
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // One entry per port, for device 0, keyed by the port name; the relations come back under
        // the same keys.
        auto *device = new DeviceBaseInfo;
        device->setCommPortName(it.key());
        device->setDeviceID(0);
        devices.insert(it.key(), device);
    }
    auto *relations = new HWDeviceBkDataAccessor::RelationMap;
    auto *accessor = new HWDeviceBkDataAccessor(serverProxy, devices, relations);
    // Frees all three levels, the records, their lists and the map, together with the accessor.
    // The model must therefore hold copies, which getBackupData makes.
    connect(accessor, &QObject::destroyed, [relations]() {
        for (QList<BackInfo *> *list : qAsConst(*relations)) {
            if (list)
                qDeleteAll(*list);
            delete list;
        }
        delete relations;
    });
    m_backupAccessor = accessor;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, &SoftwareSpaceController::slot_notifySendBkResult,
            Qt::DirectConnection);
    m_deadline.start(HardwareInteractBase::scaledMs(PhaseDeadlineMs));
    accessor->readDeviceBkDataFromSoftwareSpace();
}

void SoftwareSpaceController::slot_notifySendBkResult(QList<DataSendRes *> failures, bool allSucceeded)
{
    // The sender tells the phases apart. A report after the run has ended, or from an accessor
    // whose pointer was already cleared, matches nothing and is ignored.
    QObject *from = sender();
    if (!isRunning() || !from)
        return;
    if (from == m_screenAccessor)
        endScreens(allSucceeded, failures.size());
    else if (from == m_backupAccessor)
        endBackups(allSucceeded);
}

void SoftwareSpaceController::endScreens(bool allSucceeded, int failures)
{
    m_deadline.stop();
    auto *accessor = qobject_cast<HWScreenDataAccessor *>(m_screenAccessor.data());
    // Cleared at once, so a second report from the same accessor can't end the phase twice.
    m_screenAccessor = nullptr;
    if (accessor) {
        qCDebug(lcDeviceStatus) << "sendFailureList:" << failures;
        // The listed objects are released further down in this method; the units built from them
        // hold values of their own.
        QList<ScreenDataInSoftSpace *> stored;
        accessor->getSoftSpaceMapByEveryScreen(stored);
        QList<ScreenUnitModelData *> screens;
        for (ScreenDataInSoftSpace *screen : qAsConst(stored)) {
            auto *unit = new ScreenUnitModelData;
            getOneScreenData(screen, unit);
            screens << unit;
        }
        // After a failed device the screens held stay; but where none are
        // held (a real-time refresh starts from an empty list) the screens
        // the other devices gave are taken: a controller never sent to reads
        // as failed and would otherwise hide every other controller's screen.
        ScreenModelData *model = modelController ? modelController->getScreenModeData() : nullptr;
        // The screens built here are handed over as they are: a deep copy of
        // every cabinet's sensor sets would only be thrown away again.
        if (model && (allSucceeded || model->getListScreenUnitModelData().isEmpty())) {
            // The old units are fetched before the swap and deleted after it, so the model never
            // holds freed pointers. Example: with one of three controllers failed, a model holding
            // two screens keeps them, while an empty one takes the new screens.
            const QList<ScreenUnitModelData *> previous = model->getListScreenUnitModelData();
            model->setListScreenUnitModelData(screens, false);
            qDeleteAll(previous);
        } else {
            qDeleteAll(screens);
        }
        for (ScreenDataInSoftSpace *screen : qAsConst(stored)) {
            // The contents go first, then the object itself.
            screen->deleteAll();
            delete screen;
        }
        accessor->deleteSoftSpaceMap();
    }
    if (!allSucceeded || !accessor)
        notePartialFailure();
    dispose(accessor);
    // The second phase runs whatever came of the first, even when the screen accessor was already
    // gone.
    readBackupInfo();
}

void SoftwareSpaceController::endBackups(bool allSucceeded)
{
    m_deadline.stop();
    auto *accessor = qobject_cast<HWDeviceBkDataAccessor *>(m_backupAccessor.data());
    m_backupAccessor = nullptr;
    // After a failed read the relations held in the model stay as they are.
    if (allSucceeded && accessor && modelController) {
        SendCardModelData *sendCards = modelController->getSendCardModelData();
        QMap<QString, SendCardPortModelData *> ports = sendCards->getMapModelSendCardPort();
        const HWDeviceBkDataAccessor::RelationMap *readBack = accessor->getReadBackInfoMap();
        if (readBack) {
            for (auto it = readBack->constBegin(); it != readBack->constEnd(); ++it) {
                // Known ports are changed in place through their pointers and only missing ones
                // get a new record. Ports that were not read back keep their relations.
                SendCardPortModelData *port = ports.value(it.key());
                if (!port) {
                    port = new SendCardPortModelData;
                    ports.insert(it.key(), port);
                }
                // A null list counts as empty, so the port's relations are replaced by none.
                getBackupData(it.value() ? *it.value() : QList<BackInfo *>(), port);
            }
        }
        sendCards->setMapModelSendCardPort(ports, false);
    } else {
        notePartialFailure();
    }
    dispose(accessor);
    // True even when a phase failed; such failures were recorded by notePartialFailure before.
    finishRun(true, FactorySoftwareSpace);
}

// Called from inside the accessor's own notification, so deletion has to wait for the event loop.
// Disconnecting first keeps it from reporting in the meantime.
void SoftwareSpaceController::dispose(HWAccessorResData *accessor)
{
    if (!accessor)
        return;
    disconnect(accessor, nullptr, this, nullptr);
    accessor->deleteLater();
}

void SoftwareSpaceController::deadlinePassed()
{
    if (!isRunning())
        return;
    qCWarning(lcDeviceStatus) << "software space not read before the deadline";
    dispose(m_screenAccessor);
    dispose(m_backupAccessor);
    m_screenAccessor = nullptr;
    m_backupAccessor = nullptr;
    // Ends the run as failed, but screens stored by a finished first phase stay in the model.
    finishRun(false, FactorySoftwareSpace);
}

void SoftwareSpaceController::getOneScreenData(ScreenDataInSoftSpace *stored, ScreenUnitModelData *screen)
{
    if (!stored || !screen)
        return;
    QList<CabinetInScreenModelData *> cabinets;
    for (const CabinetInDevice *cabinet : qAsConst(stored->m_cabinetList)) {
        if (!cabinet)
            continue;
        auto *record = new CabinetInScreenModelData;
        record->setDeviceID(quint8(cabinet->m_devId));
        record->setNetPortID(quint8(cabinet->m_netPort));
        record->setConnnectID(quint16(cabinet->m_connectId));
        // Cabinet positions are relative to their screen, so the screen's origin is added: 128 in
        // a screen starting at 1920 gives 2048.
        record->setXPos(double(cabinet->m_xPos) + stored->m_scrX);
        record->setYPos(double(cabinet->m_yPos) + stored->m_scrY);
        record->setWidth(int(cabinet->m_width));
        record->setHeight(int(cabinet->m_height));
        record->setRotationCenterX(cabinet->m_rotationCenterX);
        record->setRotationCenterY(cabinet->m_rotationCenterY);
        record->setRotationAngle(cabinet->m_rotationAngle);
        record->setStrScreenName(cabinet->m_screenName);
        record->setStrComName(cabinet->m_strComName);
        record->setDeviceModelId(cabinet->m_deviceModelId);
        // The screen's name comes from its cabinets: the last one read decides, and a screen
        // without cabinets gets no name here.
        screen->setStrScreenName(cabinet->m_screenName);
        cabinets << record;
    }
    // Hands over the records just built; they are not freed here.
    screen->adoptCabinets(cabinets);
    screen->setCheckValue(unsigned(stored->m_checkValue));
}

// Copies each relation into a new model record, skipping null ones, and then sets the new list as
// a whole instead of appending to the port's old one.
void SoftwareSpaceController::getBackupData(const QList<BackInfo *> &relations, SendCardPortModelData *port)
{
    if (!port)
        return;
    QList<BackInfoModelData *> list;
    for (const BackInfo *relation : relations) {
        if (!relation)
            continue;
        auto *record = new BackInfoModelData;
        record->setGuid(relation->guid);
        record->setMstComName(relation->mstComName);
        record->setMstDevice(int(relation->mstDevice));
        record->setMstPort(int(relation->mstPort));
        record->setSlvComName(relation->slvComName);
        record->setSlvDevice(int(relation->slvDevice));
        record->setSlvPort(int(relation->slvPort));
        list << record;
    }
    port->setListModelSendCardRedundancy(list);
}
