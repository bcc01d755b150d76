#include "screeninfpublisher.h"
#include "startup/startpagelog.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"
#include "devicelink.h"
#include "hwscreendataaccessor.h"

#include <QDebug>
#include <QHash>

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
    clearHeldCards();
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
        clearHeldCards();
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
        clearHeldCards();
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
    listScreens(m_softSpaceMap, m_softSpaceMap, true);
    m_bReading = false;
    emit signal_DataChanged(this, m_pSponsor, m_bDevReconnected, m_bDevChanged);
    m_bDevChanged = false;
}

void ScreenInfPublisher::updateDeviceScreenInfo(const SoftSpaceScreenMap &map)
{
    // The map stays its giver's: its devices' screens are taken as copies.
    publishScreens(map, HWScreenDataAccessor::readBackOf(map));
}

void ScreenInfPublisher::takeDeviceScreenInfo(SoftSpaceScreenMap &map)
{
    const SoftSpaceScreenMap taken = map;
    map.clear();
    publishScreens(taken, taken);
}

void ScreenInfPublisher::publishScreens(const SoftSpaceScreenMap &named, SoftSpaceScreenMap copies)
{
    listScreens(named, copies, false);
    // Nobody asked for these records: a window that asked for the last read
    // must not take them as its answer and read its devices again.
    emit signal_DataChanged(this, nullptr, m_bDevReconnected, m_bDevChanged);
}

void ScreenInfPublisher::clearHeldCards()
{
    for (const HeldCard &card : qAsConst(m_heldCards))
        delete card.device;
    m_heldCards.clear();
}

void ScreenInfPublisher::listScreens(const SoftSpaceScreenMap &named, SoftSpaceScreenMap &map, bool replaceAll)
{
    // Each device's parts with their cabinets: a kept device's copied from
    // the screens listed now, a device of the map's made from its screens.
    struct Part
    {
        HeldPart held;
        QList<CabinetInfo *> cabinets;
    };
    struct Card
    {
        DeviceBaseInfo *device;
        QVector<Part> parts;
    };
    QVector<Card> cards;
    QHash<QString, const ScreenDataInEditZone *> listed;
    for (const ScreenDataInEditZone *screen : qAsConst(m_lsScreenData))
        listed.insert(screen->idText, screen);
    auto given = [&named](const DeviceBaseInfo *device) {
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            if (it.key() && *it.key() == *device)
                return true;
        return false;
    };
    for (const HeldCard &held : qAsConst(m_heldCards)) {
        if (replaceAll || given(held.device)) {
            delete held.device;
            continue;
        }
        Card card{held.device, {}};
        for (const HeldPart &part : held.parts) {
            Part copy{part, {}};
            const ScreenDataInEditZone *screen = listed.value(part.idText);
            for (int i = part.first; screen && i < part.first + part.count && i < screen->cabinets.size(); ++i)
                copy.cabinets.append(new CabinetInfo(*screen->cabinets.at(i)));
            card.parts.append(copy);
        }
        cards.append(card);
    }
    m_heldCards.clear();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.key()) {
            if (it.value())
                qDeleteAll(*it.value());
            delete it.value();
            continue;
        }
        Card card{it.key(), {}};
        if (it.value()) {
            SoftSpaceScreenMap one;
            one.insert(it.key(), it.value());
            QList<ScreenDataInEditZone *> screens;
            ScreenDataConvertor::getScreenDataInEditZone(&one, &screens);
            for (ScreenDataInEditZone *screen : qAsConst(screens)) {
                Part part;
                part.held.idText = screen->idText;
                part.held.hasOrigin = !screen->devicePoints.isEmpty();
                if (part.held.hasOrigin)
                    part.held.origin = screen->devicePoints.first();
                part.cabinets = screen->cabinets;
                card.parts.append(part);
                delete screen;
            }
            // Listed now: the read-back records are not kept beside them.
            qDeleteAll(*it.value());
            delete it.value();
        }
        cards.append(card);
    }
    map.clear();
    // In the order a conversion of all of them gives: by port name, then
    // device index.
    std::stable_sort(cards.begin(), cards.end(), [](const Card &a, const Card &b) {
        const int byPort = a.device->getCommPortName().compare(b.device->getCommPortName());
        if (byPort != 0)
            return byPort < 0;
        return quint8(a.device->getDeviceID()) < quint8(b.device->getDeviceID());
    });

    DeleteScreenDataList();
    QHash<QString, ScreenDataInEditZone *> zones;
    for (Card &card : cards) {
        HeldCard held{card.device, {}};
        for (Part &part : card.parts) {
            ScreenDataInEditZone *zone = zones.value(part.held.idText);
            if (!zone) {
                zone = new ScreenDataInEditZone;
                zone->uuid = QUuid(part.held.idText);
                zone->idText = part.held.idText;
                zones.insert(part.held.idText, zone);
                m_lsScreenData.append(zone);
                m_sharedScreens.append(QSharedPointer<ScreenDataInEditZone>(zone, deleteScreen));
            }
            part.held.first = zone->cabinets.size();
            part.held.count = part.cabinets.size();
            zone->cabinets.append(part.cabinets);
            if (!zone->cabinets.isEmpty() && part.held.hasOrigin) {
                DeviceBaseInfo *first = zone->cabinets.first()->getDeviceInfo();
                if (!zone->devicePoints.contains(first))
                    zone->devicePoints.insert(first, part.held.origin);
            }
            held.parts.append(part.held);
        }
        m_heldCards.append(held);
    }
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
