#include "screeninfpublisher.h"
#include "startup/startpagelog.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicelink.h"
#include "hwscreendataaccessor.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int CoaxialModelId = 29442; // 0x7302

// A screen made by the conversion owns its cabinets.
void deleteScreen(ScreenDataInEditZone *screen)
{
    qDeleteAll(screen->cabinets);
    delete screen;
}

} // namespace

ScreenInfPublisher::ScreenInfPublisher(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QList<DataSendRes *>>("QList<DataSendRes*>");
    InitScreenAccessor();
    if (DeviceLink *link = DeviceLink::instance()) {
        connect(link, &DeviceLink::signals_completeConnectAllController, this,
                &ScreenInfPublisher::slot_completeConnectAllController);
        connect(link, &DeviceLink::signals_notifyRegisterErrEvent, this,
                &ScreenInfPublisher::slot_notifyRegisterErrEvent);
    }
}

ScreenInfPublisher::~ScreenInfPublisher()
{
    DeleteScreenAccessor();
    DeleteScreenDataList();
    if (DeviceLink *link = DeviceLink::instance())
        disconnect(link, nullptr, this, nullptr);
    ScreenDataConvertor::deleteObject(&m_softSpaceMap);
    ScreenDataConvertor::deleteObject(&m_heldScreens);
    ClearDeviceList(m_lsDeviceInfo);
}

void ScreenInfPublisher::InitScreenAccessor()
{
    DeviceLink *link = DeviceLink::instance();
    m_accessorProxy = link ? link->linkProxy() : nullptr;
    m_pScreenAccessor = new HWScreenDataAccessor(m_accessorProxy, &m_softSpaceMap);
    connect(m_pScreenAccessor, &HWAccessorResData::notifySendBkResult, this,
            &ScreenInfPublisher::slot_completeReadScreenDataAccessor);
}

void ScreenInfPublisher::DeleteScreenAccessor()
{
    if (!m_pScreenAccessor)
        return;
    disconnect(m_pScreenAccessor, nullptr, this, nullptr);
    delete m_pScreenAccessor;
    m_pScreenAccessor = nullptr;
}

void ScreenInfPublisher::DeleteScreenDataList()
{
    for (ScreenDataInEditZone *screen : qAsConst(m_lsScreenData))
        screen->devicePoints.clear();
    m_lsScreenData.clear();
    // Screens still held by a listener live on with it.
    m_sharedScreens.clear();
}

void ScreenInfPublisher::ClearDeviceList(QList<DeviceBaseInfo *> &devices)
{
    qDeleteAll(devices);
    devices.clear();
}

void ScreenInfPublisher::reConnect(void *sponsor)
{
    // A reconnection's event arriving during a read would be dropped and
    // leave the request pending for ever, so none is started then.
    if (m_bReconnecting || m_bReading)
        return;
    DeviceLink *link = DeviceLink::instance();
    if (!link)
        return;
    m_bReconnecting = true;
    m_pSponsor = sponsor;
    link->ReconnectDevice();
}

void ScreenInfPublisher::refreshData(void *sponsor)
{
    if (m_bReconnecting || m_bReading)
        return;
    m_bDevChanged = false;
    m_pSponsor = sponsor;
    BeginRefreshScreenData();
}

bool ScreenInfPublisher::IsDeviceChanged()
{
    QList<DeviceBaseInfo *> fresh;
    if (DeviceLink *link = DeviceLink::instance())
        link->GetSendDeviceList(&fresh);
    bool changed = false;
    if (fresh.isEmpty() && m_lsDeviceInfo.isEmpty()) {
        changed = false;
    } else if (fresh.size() != m_lsDeviceInfo.size()) {
        changed = true;
    } else {
        for (const DeviceBaseInfo *device : qAsConst(fresh)) {
            const bool found = std::any_of(m_lsDeviceInfo.cbegin(), m_lsDeviceInfo.cend(),
                                           [device](const DeviceBaseInfo *kept) { return *kept == *device; });
            if (!found) {
                changed = true;
                break;
            }
        }
    }
    ClearDeviceList(fresh);
    return changed;
}

void ScreenInfPublisher::slot_completeConnectAllController(void *, EventArgs *)
{
    if (m_bReading)
        return;
    const bool wasReconnecting = m_bReconnecting;
    if (!wasReconnecting)
        m_pSponsor = nullptr;
    m_bReconnecting = false;

    const bool changed = IsDeviceChanged();
    if (changed) {
        m_bDevChanged = true;
        ClearDeviceList(m_lsDeviceInfo);
        if (DeviceLink *link = DeviceLink::instance())
            link->GetSendDeviceList(&m_lsDeviceInfo);
        m_bDevReconnected = true;
    }
    if ((changed || wasReconnecting) && !m_lsDeviceInfo.isEmpty()) {
        BeginRefreshScreenData();
        return;
    }
    if (m_lsDeviceInfo.isEmpty()) {
        DeleteScreenDataList();
        ScreenDataConvertor::deleteObject(&m_heldScreens);
        m_readFailures.clear();
    }
    emit signal_DataChanged(this, m_pSponsor, m_bDevReconnected, changed);
}

void ScreenInfPublisher::BeginRefreshScreenData()
{
    CommonFunctionFlags::isFirstLoad = true;
    m_bReading = true;
    DeleteScreenDataList();
    m_readFailures.clear();
    emit signal_readScreenData(this, m_pSponsor);
    if (m_lsDeviceInfo.isEmpty()) {
        ScreenDataConvertor::deleteObject(&m_heldScreens);
        m_bReading = false;
        emit signal_DataChanged(this, m_pSponsor, m_bDevReconnected, m_bDevChanged);
        return;
    }
    // The link's proxy exists only once the server was started.
    DeviceLink *link = DeviceLink::instance();
    if (!m_pScreenAccessor || (link && link->linkProxy() != m_accessorProxy)) {
        DeleteScreenAccessor();
        InitScreenAccessor();
    }
    QList<DeviceBaseInfo *> copies;
    for (const DeviceBaseInfo *device : qAsConst(m_lsDeviceInfo))
        copies.append(new DeviceBaseInfo(*device));
    m_pScreenAccessor->readScreenDataFromSoftwareSpace(copies);
}

void ScreenInfPublisher::convertMap()
{
    QList<ScreenDataInEditZone *> screens;
    ScreenDataConvertor::getScreenDataInEditZone(&m_heldScreens, &screens);
    for (ScreenDataInEditZone *screen : qAsConst(screens)) {
        m_sharedScreens.append(QSharedPointer<ScreenDataInEditZone>(screen, deleteScreen));
        m_lsScreenData.append(screen);
    }
}

void ScreenInfPublisher::slot_completeReadScreenDataAccessor(QList<DataSendRes *> sendFailureList, bool)
{
    if (!m_bReading)
        return;
    m_readFailures.clear();
    for (const DataSendRes *failure : qAsConst(sendFailureList)) {
        if (failure)
            m_readFailures.append(failure->portName);
    }
    if (!m_readFailures.isEmpty())
        qCWarning(lcStartPage) << "software space not read from" << m_readFailures;
    // A read gives what every device holds now.
    ScreenDataConvertor::deleteObject(&m_heldScreens);
    m_heldScreens = m_softSpaceMap;
    m_softSpaceMap.clear();
    convertMap();
    m_bReading = false;
    emit signal_DataChanged(this, m_pSponsor, m_bDevReconnected, m_bDevChanged);
    m_bDevChanged = false;
}

void ScreenInfPublisher::updateDeviceScreenInfo(const SoftSpaceScreenMap &map)
{
    // The map stays its giver's: its devices' screens are taken as copies.
    replaceHeldScreens(map, HWScreenDataAccessor::readBackOf(map));
}

void ScreenInfPublisher::takeDeviceScreenInfo(SoftSpaceScreenMap &map)
{
    const SoftSpaceScreenMap taken = map;
    map.clear();
    replaceHeldScreens(taken, taken);
}

void ScreenInfPublisher::replaceHeldScreens(const SoftSpaceScreenMap &map, const SoftSpaceScreenMap &copies)
{
    DeleteScreenDataList();
    for (auto given = map.cbegin(); given != map.cend(); ++given) {
        if (!given.key())
            continue;
        for (auto held = m_heldScreens.begin(); held != m_heldScreens.end();) {
            if (held.key() && *held.key() == *given.key()) {
                SoftSpaceScreenMap gone;
                gone.insert(held.key(), held.value());
                ScreenDataConvertor::deleteObject(&gone);
                held = m_heldScreens.erase(held);
            } else {
                ++held;
            }
        }
    }
    for (auto it = copies.cbegin(); it != copies.cend(); ++it)
        m_heldScreens.insert(it.key(), it.value());
    convertMap();
    // Nobody asked for these records: a window that asked for the last read
    // must not take them as its answer and read its devices again.
    emit signal_DataChanged(this, nullptr, m_bDevReconnected, m_bDevChanged);
}

void ScreenInfPublisher::slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e)
{
    emit signals_notifyRegisterErrEvent(object, e);
}

void ScreenInfPublisher::getWU9devModel(const QList<DeviceBaseInfo *> &devices)
{
    m_nWU9DevCount = devices.size();
    m_lsWU9Devices.clear();
    DeviceLink *link = DeviceLink::instance();
    for (DeviceBaseInfo *device : devices) {
        if (device && device->getDevModelID() == CoaxialModelId && link) {
            connect(link, &DeviceLink::signal_coaxialportModel, this,
                    &ScreenInfPublisher::slot_completeOneDevWU9ModelRead, Qt::UniqueConnection);
            link->getCoaxialportdevModel(device);
        } else {
            appendWU9Device(device);
        }
    }
}

void ScreenInfPublisher::slot_completeOneDevWU9ModelRead(DeviceBaseInfo *device)
{
    if (m_lsWU9Devices.contains(device))
        return;
    appendWU9Device(device);
}

void ScreenInfPublisher::appendWU9Device(DeviceBaseInfo *device)
{
    m_lsWU9Devices.append(device);
    if (m_lsWU9Devices.size() == m_nWU9DevCount)
        emit signal_getCoaxialportDevCount(m_lsWU9Devices);
}
