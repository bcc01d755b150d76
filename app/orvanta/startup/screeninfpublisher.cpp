/*
 * Keeps the screen records of each online device in compact form and makes full screens from them
 * on demand. A connect event or refreshData leads to BeginRefreshScreenData, whose accessor
 * answers in slot_completeReadScreenDataAccessor; records that were sent come in through
 * publishScreens. Both ways end in listScreens, which replaces the held cards, and then in
 * signal_DataChanged. m_bReading and m_bReconnecting keep reads and reconnections from
 * overlapping, while m_listBuilt and m_listEmptied tell whether the screen list has to be made or
 * stays empty.
 */
#include "screeninfpublisher.h"
#include "startup/startpagelog.h"

#include "cabinetbounds.h"
#include "cabinetinfo.h"
#include "commonfunction.h"
#include "isoftspaceoperbase.h"
#include "devicebaseinfo.h"
#include "devicelink.h"
#include "hwscreendataaccessor.h"

#include <QDebug>
#include <QHash>
#include <QRectF>
#include <QSet>

#include <algorithm>

// Looks are told apart by every member; one that is not a number is a look
// of its own. The place is left out: a look has none.
static bool operator==(const StoredCabinet &a, const StoredCabinet &b)
{
    return a.groupName == b.groupName && a.screenName == b.screenName && a.factory == b.factory && a.name == b.name
           && a.configPath == b.configPath && a.groupAngle == b.groupAngle && a.groupCenterX == b.groupCenterX
           && a.groupCenterY == b.groupCenterY && a.groupX == b.groupX && a.groupY == b.groupY
           && a.groupColor == b.groupColor && a.groupWidth == b.groupWidth && a.groupHeight == b.groupHeight
           && a.size == b.size && a.hSize == b.hSize && a.weight == b.weight && a.power == b.power
           && a.pointspace == b.pointspace && a.groupId == b.groupId;
}

// Hashes six of the compared members. Looks that differ elsewhere, say in weight, get the same
// hash and are told apart by operator==. A member added here must be compared there too, or equal
// looks could hash differently.
static uint qHash(const StoredCabinet &look, uint seed)
{
    uint hash = qHash(look.screenName, seed);
    hash = hash * 31 + qHash(look.name, seed);
    hash = hash * 31 + qHash(look.groupName, seed);
    hash = hash * 31 + qHash(look.groupId, seed);
    hash = hash * 31 + qHash(look.groupX, seed);
    return hash * 31 + qHash(look.groupY, seed);
}

namespace {

constexpr int CoaxialModelId = 29442; // 0x7302

// A screen made by the conversion owns its cabinets.
void deleteScreen(ScreenDataInEditZone *screen)
{
    // Runs as the deleter of the shared pointers made in buildScreenList, so the cabinets go with
    // the last holder and not when the list is dropped.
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
    // The accessor goes first because it holds a pointer to m_softSpaceMap, which is freed further
    // down.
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
    // Remembered so that BeginRefreshScreenData can see that the link has another proxy by now,
    // for instance a real one where this was null, and make the accessor anew.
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
    dropScreenList();
    // As an emptied list: a later send keeps the other devices' screens
    // without the cabinets listed no more.
    for (HeldCard &card : m_heldCards) {
        for (HeldPart &part : card.parts)
            part.cabinets.clear();
    }
    m_listEmptied = true;
}

void ScreenInfPublisher::dropScreenList()
{
    // Has to come before m_sharedScreens is cleared, which may free the screens behind these raw
    // pointers. A screen kept by a listener loses its device points but keeps its cabinets.
    for (ScreenDataInEditZone *screen : qAsConst(m_lsScreenData))
        screen->devicePoints.clear();
    m_lsScreenData.clear();
    // Screens still held by a listener live on with it.
    m_sharedScreens.clear();
    m_listBuilt = false;
}

QList<ScreenDataInEditZone *> *ScreenInfPublisher::getScreenData()
{
    if (!m_listBuilt)
        buildScreenList();
    // The address stays the same as long as the publisher lives, but dropScreenList empties the
    // list behind it and a later build refills it.
    return &m_lsScreenData;
}

QList<QSharedPointer<ScreenDataInEditZone>> ScreenInfPublisher::sharedScreenData()
{
    if (!m_listBuilt)
        buildScreenList();
    return m_sharedScreens;
}

void ScreenInfPublisher::releaseScreenData()
{
    // With two holders the first release only counts down from 2 to 1 and the second drops the
    // list. A release without a holder does nothing.
    if (m_retained > 0 && --m_retained == 0)
        dropScreenList();
}

void ScreenInfPublisher::buildScreenList()
{
    dropScreenList();
    // Set before the test for an emptied list, so that an empty result counts as built too;
    // dropScreenList sets it back.
    m_listBuilt = true;
    if (m_listEmptied)
        return;
    QHash<QString, ScreenDataInEditZone *> zones;
    for (const HeldCard &card : qAsConst(m_heldCards)) {
        for (const HeldPart &part : card.parts) {
            // Records with the same id text become one screen, even across devices: 4 cabinets on
            // one card and 6 on another give a single zone of 10.
            ScreenDataInEditZone *zone = zones.value(part.idText);
            if (!zone) {
                zone = new ScreenDataInEditZone;
                // Text that is no UUID gives a null QUuid. The zones are keyed by the text, so two
                // such screens still stay apart.
                zone->uuid = QUuid(part.idText);
                zone->idText = part.idText;
                zones.insert(part.idText, zone);
                m_lsScreenData.append(zone);
                m_sharedScreens.append(QSharedPointer<ScreenDataInEditZone>(zone, deleteScreen));
            }
            zone->cabinets.reserve(zone->cabinets.size() + part.cabinets.size());
            for (const HeldCabinet &held : part.cabinets) {
                auto *cabinet = new CabinetInfo;
                ScreenDataConvertor::getCabinet(storedOf(held), *card.device, part.origin, cabinet);
                zone->cabinets.append(cabinet);
            }
            // The first record that brought cabinets tells the origin.
            if (!part.cabinets.isEmpty()) {
                // This is the first cabinet of the zone, not of this part. For a later part it is
                // the same cabinet as before, so its device is found in devicePoints and the
                // earlier origin stays.
                DeviceBaseInfo *first = zone->cabinets.first()->getDeviceInfo();
                if (!zone->devicePoints.contains(first))
                    zone->devicePoints.insert(first, part.origin);
            }
        }
    }
}

// Walks cards and parts in the same order as buildScreenList and merges by the same id text, so
// entry i here describes screen i of getScreenData.
QVector<ScreenInfPublisher::ListedScreen> ScreenInfPublisher::listedScreens() const
{
    QVector<ListedScreen> screens;
    if (m_listEmptied)
        return screens;
    // The bounds as the made cabinets give them: position against the
    // record's origin, unrotated size.
    struct Placed
    {
        // Offers the getters CabinetBounds::add reads, so the bounds can be taken without making a
        // CabinetInfo for each cabinet.
        double x;
        double y;
        uint w;
        uint h;
        double getPosX() const { return x; }
        double getPosY() const { return y; }
        uint getWidth() const { return w; }
        uint getHeight() const { return h; }
    };
    QHash<QString, int> at;
    QVector<CabinetBounds> bounds;
    for (const HeldCard &card : qAsConst(m_heldCards)) {
        for (const HeldPart &part : card.parts) {
            int index = at.value(part.idText, -1);
            if (index < 0) {
                index = screens.size();
                at.insert(part.idText, index);
                ListedScreen screen;
                screen.idText = part.idText;
                screens.append(screen);
                // Grows in step with screens, so that one index serves both.
                bounds.append(CabinetBounds());
            }
            // Taken only after the append above, which may move the elements and leave an earlier
            // reference dangling.
            ListedScreen &screen = screens[index];
            // A count of zero means that no earlier part brought a cabinet, so this has to be
            // tested before the count is raised below.
            if (screen.cabinets == 0 && !part.cabinets.isEmpty())
                screen.name = m_looks.value(part.cabinets.first().look).screenName;
            screen.cabinets += part.cabinets.size();
            for (const HeldCabinet &c : part.cabinets) {
                // A cabinet stored at x 128 in a record with its origin at x 256 counts as 384,
                // which puts records of several devices on one common plane.
                const Placed placed{double(c.place.x) + part.origin.x(), double(c.place.y) + part.origin.y(),
                                    c.place.width, c.place.height};
                bounds[index].add(&placed);
            }
        }
    }
    for (int i = 0; i < screens.size(); ++i) {
        const QRectF rect = bounds.at(i).rect();
        screens[i].size = QSize(int(rect.width()), int(rect.height()));
    }
    return screens;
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
    // Set before the call, so that a completion reported from inside ReconnectDevice is already
    // taken as the answer to this request.
    m_bReconnecting = true;
    m_pSponsor = sponsor;
    link->ReconnectDevice();
}

void ScreenInfPublisher::refreshData(void *sponsor)
{
    if (m_bReconnecting || m_bReading)
        return;
    // The kept devices are read again without asking the link for its list, so this read has no
    // device change to report.
    m_bDevChanged = false;
    m_pSponsor = sponsor;
    BeginRefreshScreenData();
}

// Compares by value and without regard to order: A, B against B, A is unchanged, A, C against A, B
// is changed. Without a link the fresh list is empty, so devices kept until now count as a change.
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
    // GetSendDeviceList gave new objects, which are needed only for the comparison.
    ClearDeviceList(fresh);
    return changed;
}

void ScreenInfPublisher::slot_completeConnectAllController(void *, EventArgs *)
{
    if (m_bReading)
        return;
    const bool wasReconnecting = m_bReconnecting;
    // Nobody asked for this event, so the sponsor of an earlier request must not be named as its
    // cause.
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
    // A requested reconnection reads the screens again even when the devices are the same. The
    // read announces its own result, hence the return without a signal here.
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
    // Set before signal_readScreenData goes out, so that a handler calling refreshData or
    // reConnect is turned away instead of starting a second read.
    m_bReading = true;
    DeleteScreenDataList();
    m_readFailures.clear();
    emit signal_readScreenData(this, m_pSponsor);
    if (m_lsDeviceInfo.isEmpty()) {
        clearHeldCards();
        // With no devices there is nothing to wait for. The flag is cleared before the signal, so
        // a handler may start the next request at once.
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
    // The accessor gets copies, so m_lsDeviceInfo stays the publisher's own and can be cleared
    // whatever becomes of the objects handed over.
    QList<DeviceBaseInfo *> copies;
    for (const DeviceBaseInfo *device : qAsConst(m_lsDeviceInfo))
        copies.append(new DeviceBaseInfo(*device));
    m_pScreenAccessor->readScreenDataFromSoftwareSpace(copies);
}

void ScreenInfPublisher::slot_completeReadScreenDataAccessor(QList<DataSendRes *> sendFailureList, bool)
{
    // A result that arrives while no read is under way is ignored; otherwise it would replace
    // every held card.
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
    // Cleared before the signal for handlers that start a new request, but after listScreens, so
    // the screens are in place by then.
    m_bReading = false;
    emit signal_DataChanged(this, m_pSponsor, m_bDevReconnected, m_bDevChanged);
    // The change was noted when the connect event came and carried through the read; it is told
    // once and then forgotten.
    m_bDevChanged = false;
}

void ScreenInfPublisher::updateDeviceScreenInfo(const SoftSpaceScreenMap &map)
{
    // The map stays its giver's: its devices' screens are taken as copies.
    publishScreens(map, HWScreenDataAccessor::readBackOf(map));
}

void ScreenInfPublisher::takeDeviceScreenInfo(SoftSpaceScreenMap &map)
{
    // Copies the pointers, then empties the giver's map before any handler of the signal can run.
    // The second argument below is passed by value, so listScreens clears that copy while this one
    // still names the devices.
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

StoredCabinet ScreenInfPublisher::storedOf(const HeldCabinet &cabinet) const
{
    // A look index is good only for the m_looks it was made with; one out of range would give a
    // default cabinet without names.
    StoredCabinet stored = m_looks.value(cabinet.look);
    stored.place = cabinet.place;
    return stored;
}

// Cards and looks go together, since the cabinets in the cards refer to the looks by index.
void ScreenInfPublisher::clearHeldCards()
{
    for (const HeldCard &card : qAsConst(m_heldCards))
        delete card.device;
    m_heldCards.clear();
    m_looks.clear();
}

// Carries over the cards that stay, turns the records of the map into new cards, frees those
// records and sorts the whole. The look indexes are given out anew on the way, so m_heldCards and
// m_looks have to be replaced together.
void ScreenInfPublisher::listScreens(const SoftSpaceScreenMap &named, SoftSpaceScreenMap &map, bool replaceAll)
{
    // Compared by value, because the held device and the one in the map are different objects for
    // the same device.
    auto given = [&named](const DeviceBaseInfo *device) {
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            if (it.key() && *it.key() == *device)
                return true;
        return false;
    };
    // The looks in use are gathered again: those of replaced cards go.
    QVector<StoredCabinet> looks;
    QHash<StoredCabinet, int> lookAt;
    // Gives the index of an equal look or appends a new one: looks A, B, A get 0, 1, 0.
    const auto lookOf = [&looks, &lookAt](const StoredCabinet &look) {
        const auto it = lookAt.constFind(look);
        if (it != lookAt.cend())
            return *it;
        looks.append(look);
        lookAt.insert(look, looks.size() - 1);
        return looks.size() - 1;
    };
    QList<HeldCard> cards;
    // From old look index to new one, so each old look is hashed once and not once per cabinet. If
    // a kept cabinet with look 7 is met first, 7 becomes 0 and later cabinets with look 7 find
    // that entry.
    QHash<int, int> keptLooks;
    for (HeldCard held : qAsConst(m_heldCards)) {
        if (replaceAll || given(held.device)) {
            delete held.device;
            continue;
        }
        for (HeldPart &part : held.parts) {
            for (HeldCabinet &cabinet : part.cabinets) {
                auto it = keptLooks.find(cabinet.look);
                if (it == keptLooks.end())
                    it = keptLooks.insert(cabinet.look, lookOf(m_looks.value(cabinet.look)));
                cabinet.look = *it;
            }
        }
        // The device pointer moves along with the copied card, so clearing m_heldCards below frees
        // no device.
        cards.append(held);
    }
    m_heldCards.clear();
    // One text for the many cabinets that carry the same name or path.
    QSet<QString> texts;
    const auto shared = [&texts](QString &text) {
        if (text.isEmpty())
            return;
        const auto it = texts.constFind(text);
        if (it != texts.cend())
            text = *it;
        else
            texts.insert(text);
    };
    for (auto it = map.begin(); it != map.end(); ++it) {
        // Records without a device cannot be held by any card, so they are freed here.
        if (!it.key()) {
            if (it.value())
                qDeleteAll(*it.value());
            delete it.value();
            continue;
        }
        // The card takes over the key as its owned device. A device without records still gets a
        // card, with no parts.
        HeldCard card{it.key(), {}};
        if (it.value()) {
            DeviceBaseInfo *rotation =
                CommonFunction::isDeviceSurpportRotation(it.key()->getDevModelID()) ? it.key() : nullptr;
            for (ScreenDataInSoftSpace *screen : qAsConst(*it.value())) {
                if (!screen)
                    continue;
                // Such a screen comes without its cabinets listed; they are worked out in place
                // first, or the loop below would find none.
                if (screen->m_scrType == ScreenDataInSoftSpace::Simply && screen->m_cabinetList.isEmpty())
                    ScreenDataConvertor::parseCabinetsForSimplyScreen(screen, rotation);
                HeldPart part;
                part.idText = screen->uuidText();
                part.origin = QPoint(screen->m_scrX, screen->m_scrY);
                part.cabinets.reserve(screen->m_cabinetList.size());
                for (const CabinetInDevice *stored : qAsConst(screen->m_cabinetList)) {
                    if (!stored)
                        continue;
                    StoredCabinet look = StoredCabinet::of(*stored);
                    HeldCabinet cabinet;
                    cabinet.place = look.place;
                    // The place stays with the cabinet and the look is stored without one. A
                    // hundred cabinets that differ only in place thus need a hundred small entries
                    // but a single look.
                    look.place = StoredCabinet::Place();
                    shared(look.groupName);
                    shared(look.screenName);
                    shared(look.factory);
                    shared(look.name);
                    shared(look.configPath);
                    cabinet.look = lookOf(look);
                    part.cabinets.append(cabinet);
                }
                card.parts.append(part);
            }
            // Listed now: the read-back records are not kept beside them.
            qDeleteAll(*it.value());
            delete it.value();
        }
        cards.append(card);
    }
    // Its keys now belong to the cards and its values are freed, so no pointer may stay behind.
    // For a read this is m_softSpaceMap, which the destructor frees once more.
    map.clear();
    // In the order a conversion of all of them gives: by port name, then
    // device index.
    std::stable_sort(cards.begin(), cards.end(), [](const HeldCard &a, const HeldCard &b) {
        const int byPort = a.device->getCommPortName().compare(b.device->getCommPortName());
        if (byPort != 0)
            return byPort < 0;
        // Compared as unsigned bytes: an index of 200 held in a signed byte reads as -56 and would
        // come before 5.
        return quint8(a.device->getDeviceID()) < quint8(b.device->getDeviceID());
    });
    m_heldCards = cards;
    m_looks = looks;
    m_listEmptied = false;
    // Comes after the new cards are in place and marks the list as not built, so the next request
    // makes it from them.
    dropScreenList();
    if (m_retained > 0)
        buildScreenList();
}

void ScreenInfPublisher::slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *e)
{
    emit signals_notifyRegisterErrEvent(object, e);
}

void ScreenInfPublisher::getWU9devModel(const QList<DeviceBaseInfo *> &devices)
{
    // The count is set before the loop, because each append compares against it. For three devices
    // of which one has the coaxial model, two are appended at once and the signal waits for the
    // answer about the third. An empty list gives no signal.
    m_nWU9DevCount = devices.size();
    m_lsWU9Devices.clear();
    DeviceLink *link = DeviceLink::instance();
    for (DeviceBaseInfo *device : devices) {
        if (device && device->getDevModelID() == CoaxialModelId && link) {
            // Several coaxial devices share one connection; without the unique flag each answer
            // would arrive once per such device.
            connect(link, &DeviceLink::signal_coaxialportModel, this,
                    &ScreenInfPublisher::slot_completeOneDevWU9ModelRead, Qt::UniqueConnection);
            link->getCoaxialportdevModel(device);
        } else {
            // A null entry is appended too, since leaving it out would keep the list from ever
            // reaching the count.
            appendWU9Device(device);
        }
    }
}

void ScreenInfPublisher::slot_completeOneDevWU9ModelRead(DeviceBaseInfo *device)
{
    // A second answer for the same device would raise the size and bring the signal before all
    // devices are in.
    if (m_lsWU9Devices.contains(device))
        return;
    appendWU9Device(device);
}

void ScreenInfPublisher::appendWU9Device(DeviceBaseInfo *device)
{
    // The list is in the order of the answers, which need not be the order of the devices asked
    // about.
    m_lsWU9Devices.append(device);
    if (m_lsWU9Devices.size() == m_nWU9DevCount)
        emit signal_getCoaxialportDevCount(m_lsWU9Devices);
}
