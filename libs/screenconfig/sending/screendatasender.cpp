/*
 * Turns a screen's cabinets into write requests for a sending card and hands them to a proxy step
 * by step. setDevice() groups the cabinets by port, compares them with the recorded state when a
 * delta is wanted, and classifies them into port zones and rotation layouts. The step builders
 * read those tables, so classification has to run first; they file their requests in
 * m_sendPackList under a tag. A begin call then sends one step at a time and goes on when its
 * replies are in. finish() updates ChangeCabinetManager, which the next delta compares with, and
 * calls back.
 */
#include "screendatasender.h"

#include "cabinetinfo.h"
#include "changecabinetmanager.h"
#include "devicebaseinfo.h"
#include "screenconfiglog.h"

#include <iorvserverbaseproxy.h>
#include <packagerequest.h>
#include <tgprotocolparser.h>

#include <QRectF>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <vector>

// The tags are the keys of m_sendPackList, and sendStep() walks that container, so the steps go
// out in its order and not in the order they were built. Compared as strings, "11W..." comes
// before "1w..." and "41W..." before "4w...", since a digit sorts before a letter; the tags
// without a number sort after the numbered ones. Renaming a tag can therefore move its step.
const QString ScreenDataSender::TagDviInfo = QStringLiteral("1writeDVIInfo");
const QString ScreenDataSender::TagPortData = QStringLiteral("2writesenderPortData");
const QString ScreenDataSender::TagScanboardNumber = QStringLiteral("3writeNumberOfCardOrScanBoardInPort");
const QString ScreenDataSender::TagRotateCmdFlag = QStringLiteral("41WriteRotateCmdFlag");
const QString ScreenDataSender::TagRotateCmdMask = QStringLiteral("11WriteRotateCmdFlag");
const QString ScreenDataSender::TagPortRotateEnable = QStringLiteral("4writePortRotateEnable");
const QString ScreenDataSender::TagPortZoneCount = QStringLiteral("5writeEthernetPortPortZoneCount");
const QString ScreenDataSender::TagPortDistribute = QStringLiteral("6writeEthernetPortDistribute");
const QString ScreenDataSender::TagScannerBoardRotate = QStringLiteral("7writeEthernetPortScannerBoardRotate");
const QString ScreenDataSender::TagRotateEnable = QStringLiteral("8writeRotateEnable");
const QString ScreenDataSender::TagRotateCalculate = QStringLiteral("9writeRotateCalculate");
const QString ScreenDataSender::TagComplexScreenFlag = QStringLiteral("WriteComplexScreenFlag");
const QString ScreenDataSender::TagScannerBoardLoad = QStringLiteral("writeEthernetPortScannerBoardLoad");
const QString ScreenDataSender::TagScanBoardSize = QStringLiteral("writeScanBoardSize");

namespace {

// The exact zone of cabinets or records (the smallest x and y, ...).
template <typename List>
QRectF zoneOf(const List &cabinets)
{
    return SentCabinetRules::zoneOf(cabinets);
}

QRectF zoneOf(const SentCabinets &records)
{
    // The records lie in the list by value while Bounds takes pointers, so they are added one by
    // one here.
    SentCabinetRules::Bounds bounds;
    for (const SentCabinet &r : records)
        bounds.add(&r);
    return bounds.rect();
}


// As CommonFunction::getCabinetGroupByPort, the connection numbers of a
// port mostly coming in order: each then goes in at the end of its port's
// map in constant time, not after a walk from the root.
CabinetGroupByPort groupInOrder(const QList<CabinetInfo *> &cabinets, QList<quint8> *rotatedPorts = nullptr)
{
    if (rotatedPorts)
        rotatedPorts->clear();
    CabinetGroupByPort groups;
    // One slot for each value of the 8-bit port number remembers that port's map, so groups is not
    // searched again for each cabinet. The maps are created here and belong to the returned table.
    QMap<quint16, CabinetInfo *> *byPort[256] = {};
    quint16 substitute = 0xFFFF;
    for (CabinetInfo *cabinet : cabinets) {
        const quint8 port = quint8(cabinet->getUnPortID());
        QMap<quint16, CabinetInfo *> *&group = byPort[port];
        if (!group) {
            group = new QMap<quint16, CabinetInfo *>;
            groups.insert(port, group);
        }
        quint16 key = cabinet->getUnConnectID();
        const bool last = group->isEmpty() || group->lastKey() < key;
        if (!last && group->contains(key))
            key = --substitute;
        if (last)
            group->insert(group->cend(), key, cabinet);
        else
            group->insert(key, cabinet);
        if (rotatedPorts) {
            // A port is listed once, at its first turned cabinet; one turned cabinet is enough to
            // make the whole port a rotated one.
            const double angle = cabinet->getRotationAngle();
            if ((angle != 0 || std::isnan(angle)) && !rotatedPorts->contains(port))
                rotatedPorts->append(port);
        }
    }
    return groups;
}

// The same groups, each port's map shared with the given one.
CabinetGroupByPort sharedGroups(const CabinetGroupByPort &groups)
{
    // Both tables of the sender are released separately, so each needs map objects of its own;
    // handing over the same pointers would delete them twice. Copying a QMap shares its data until
    // one side is changed, so this costs little. The cabinets are the same objects in both.
    CabinetGroupByPort shared;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        shared.insert(it.key(), new QMap<quint16, CabinetInfo *>(*it.value()));
    return shared;
}

} // namespace

ScreenDataSender::ScreenDataSender() = default;

ScreenDataSender::ScreenDataSender(IOrvServerBaseProxy *proxy) : m_proxy(proxy) {}

ScreenDataSender::~ScreenDataSender()
{
    // Requests already handed to the proxy have left the lists by now, so this clears the unsent
    // ones.
    deleteObject();
}

QString ScreenDataSender::portName() const
{
    // setClassificationInput() sets no device. Steps built when none was ever set carry an empty
    // port name and destination 0.
    return m_device ? m_device->getCommPortName() : QString();
}

unsigned char ScreenDataSender::destination() const
{
    return m_device ? quint8(m_device->getDeviceID()) : 0;
}

int ScreenDataSender::requestCount() const
{
    // Counts what is still held here: sendStep() empties a step's list as it hands the step over,
    // so the number falls while a send is running.
    int count = 0;
    for (const auto *list : m_sendPackList)
        count += list->size();
    return count;
}

// ---- building ---------------------------------------------------------------------------

bool ScreenDataSender::setDevice(DeviceBaseInfo *device, QPoint dviOffset, QList<CabinetInfo *> *cabinets,
                                 bool isSupportRotate, bool onlyChanged)
{
    // Nothing has been touched yet at this point, so a refused call leaves an earlier build as it
    // was.
    if (!device || !cabinets)
        return false;
    m_isSupportRotate = isSupportRotate;
    m_device = device;
    m_dviOffset = dviOffset;
    // Clears the former build before either delta path starts, as both rely on empty tables and on
    // m_inPlace being false. The device, the offset and the rotation flag set above survive it.
    deleteObject();
    // When the in-place comparison succeeds, m_sent stays empty and m_cabinets holds just the
    // cabinets of the ports with a change; finish() then works from m_changedRecords instead. When
    // it fails it has built nothing, and the whole comparison below starts from clean tables.
    if (onlyChanged && combineDeltaInPlace(*cabinets))
        return true;
    m_cabinets = *cabinets;
    // The records are taken now and not in finish(), because the caller may edit the cabinets
    // while replies are awaited. What gets recorded must be the state the requests were built
    // from.
    m_sent = SentCabinetRules::recordsOf(m_cabinets);
    if (onlyChanged)
        combineSendDeltaeDataPackage();
    else
        combineSendDataPackage();
    // The change detection learns what was sent only once the card took it
    // (see finish()), so that a failed send is sent again by the next delta.
    return true;
}

void ScreenDataSender::setClassificationInput(const QList<CabinetInfo *> &cabinets, const QList<int> &toSend,
                                              bool isSupportRotate, QPoint dviOffset)
{
    // This only groups the cabinets. classifyCabinetDataForSend() has to run before the step
    // builders, or they find no port offsets, sizes or layouts.
    deleteObject();
    m_isSupportRotate = isSupportRotate;
    m_dviOffset = dviOffset;
    m_cabinets = cabinets;
    QList<CabinetInfo *> send;
    // An empty list of places means every cabinet, not none. Places outside the list are skipped
    // by the loop below, so toSend {0, 7} with three cabinets sends the first one.
    if (toSend.isEmpty())
        send = m_cabinets;
    for (int i : toSend)
        if (i >= 0 && i < m_cabinets.size())
            send.append(m_cabinets.at(i));
    m_allCabinetsByPort = groupInOrder(m_cabinets, &m_rotatePorts);
    m_sendCabinetsByPort = groupInOrder(send);
}

void ScreenDataSender::combineSendDataPackage()
{
    // Order matters from here on: grouping fills m_rotatePorts, classification reads the groups
    // and the rotated ports, and the builders read the results of both.
    m_allCabinetsByPort = groupInOrder(m_cabinets, &m_rotatePorts);
    const bool rotate = !m_rotatePorts.isEmpty() && m_isSupportRotate;

    // Ports the card was last given cabinets on and that now have none.
    m_vacatedPorts.clear();
    QSet<unsigned char> before;
    const SentCabinets recorded = ChangeCabinetManager::getInstace()->lastCabinets(m_device);
    // With recorded cabinets on ports 0, 1 and 2 and present ones on 0 and 2, port 1 is vacated.
    // It later gets an empty port record and a count of 0, without which the card would go on
    // using its old cabinets there.
    for (const SentCabinet &c : recorded)
        before.insert(quint8(c.getUnPortID()));
    for (unsigned char p : qAsConst(before))
        if (!m_allCabinetsByPort.contains(p))
            m_vacatedPorts.append(p);
    // A QSet has no fixed order; sorting makes the list the same from run to run.
    std::sort(m_vacatedPorts.begin(), m_vacatedPorts.end());

    classifyCabinetDataForSend();
    // Every cabinet is sent: the groups of all of them.
    m_sendCabinetsByPort = sharedGroups(m_allCabinetsByPort);
    m_allPortRecords = true;

    sendDVIInfoToSender();
    sendPortInfo(rotate);
    sendScanboardNumberInSender();
    CabinetRunTable r4;
    getContinuousCabinetByPacakgeSize(4, r4);
    sendScanboardLocationInSender(r4);
    deleteContinuousCabinetGroup(r4);
    // Three cases: with a turned cabinet and rotation support the full set of rotation steps is
    // built; with support but nothing turned the global switch is written as off, so that a former
    // rotation ends; without support nothing about rotation is written.
    if (rotate) {
        sendSenderPortRotateEnable();
        sendPortZoneCountInSenderForRotate();
        CabinetRunTable r32;
        getContinuousCabinetByPacakgeSize(32, r32);
        sendScanboardRotateParasInSender(r32);
        deleteContinuousCabinetGroup(r32);
        sendSenderGlobalRotateEnable(true);
        sendSenderRecalculateRotate();
    } else if (m_isSupportRotate) {
        sendSenderGlobalRotateEnable(false);
    }
}

// A port whose zone origin moved changes the zone-relative position of every
// cabinet on it, so all of them go out, not only the one that moved.
void ScreenDataSender::addRezonedPorts(const SentGroupByPort &old, QList<CabinetInfo *> &changed,
                                       QSet<int> &kinds)
{
    if (old.isEmpty())
        return;
    // A set beside the list keeps cabinets from being listed twice without searching the list for
    // each one.
    QSet<CabinetInfo *> listed(changed.cbegin(), changed.cend());
    for (auto it = m_allCabinetsByPort.cbegin(); it != m_allCabinetsByPort.cend(); ++it) {
        const auto was = old.constFind(it.key());
        if (was == old.cend())
            continue; // a new port: all its cabinets are listed already
        // Example: a port has cabinets at x = 0 and x = 128 and the first is removed. The zone
        // origin goes from 0 to 128, so the remaining cabinet's position on the card changes from
        // 128 to 0 although it was not moved itself.
        if (zoneOf(was.value()).topLeft() == zoneOf(*it.value()).topLeft())
            continue;
        kinds.insert(ChangeCabinetManager::PositionChanged);
        for (CabinetInfo *c : qAsConst(*it.value())) {
            if (!listed.contains(c)) {
                listed.insert(c);
                changed.append(c);
            }
        }
    }
}

void ScreenDataSender::combineSendDeltaeDataPackage()
{
    ChangeCabinetManager *manager = ChangeCabinetManager::getInstace();
    m_allCabinetsByPort = groupInOrder(m_cabinets, &m_rotatePorts);

    QList<CabinetInfo *> changed;
    QList<quint8> vacated;
    // Read before the comparison and used below: with no record there is nothing to tell which
    // port records the card holds, so all of them are written.
    const bool recorded = manager->hasRecord(m_device);
    // Both sides grouped once: the comparison, the zone check and the
    // classification below share the groups.
    const SentCabinets last = manager->lastCabinets(m_device);
    const SentGroupByPort old = SentCabinetRules::groupByPort(last);
    QSet<int> kinds = manager->getChangeCabinetKinds(m_device, old, m_cabinets, m_allCabinetsByPort, changed, &vacated);
    kinds.remove(ChangeCabinetManager::NoChange);
    const bool rotate = !m_rotatePorts.isEmpty() && m_isSupportRotate;
    const bool hadRotation = manager->isSupportRotateByDevice(m_device);
    const bool offsetChanged = manager->isDviOffsetChange(m_device, m_dviOffset);
    deleteSendPackList();

    m_allPortRecords = !recorded;
    if (recorded) {
        addRezonedPorts(old, changed, kinds);
        const QRectF before = zoneOf(last), now = zoneOf(m_cabinets);
        // Port offsets can be relative to the screen's origin. If that goes from x = 0 to x = 64,
        // a port whose zone stays at x = 256 now has offset 192 instead of 256, so ports without
        // any changed cabinet need a new record as well.
        m_allPortRecords = before.topLeft() != now.topLeft();
    }
    // The rotation centres on the card are relative to the DVI offset.
    if (offsetChanged && rotate) {
        QSet<CabinetInfo *> listed(changed.cbegin(), changed.cend());
        // m_rotatePorts and m_allCabinetsByPort come from the same groupInOrder() call, so each
        // rotated port has a map here and value() gives no null pointer.
        for (unsigned char p : qAsConst(m_rotatePorts))
            for (CabinetInfo *c : qAsConst(*m_allCabinetsByPort.value(p)))
                if (!listed.contains(c)) {
                    listed.insert(c);
                    changed.append(c);
                }
        kinds.insert(ChangeCabinetManager::RotationChanged);
    }
    m_vacatedPorts.clear();
    for (quint8 p : qAsConst(vacated))
        m_vacatedPorts.append(p);

    // The step list stays empty then. begin() treats that as a send that succeeded at once and
    // still records the cabinets.
    if (changed.isEmpty() && m_vacatedPorts.isEmpty() && !offsetChanged)
        return; // nothing to send
    addDeltaSteps(changed, kinds, offsetChanged, hadRotation, zoneOf(m_cabinets));
}

// The common edit - the same cabinets wired as before and listed in the same
// order, some changed in place - is compared cabinet by cabinet with the
// record; only the ports holding a change are copied and classified, and a
// successful send puts only the changed cabinets into the record. The frames
// are those of the whole comparison. Anything else (cabinets added, removed
// or rewired, a turn, rotation support, a moved screen origin) takes the
// whole comparison: false, nothing built.
bool ScreenDataSender::combineDeltaInPlace(const QList<CabinetInfo *> &given)
{
    // Up to the point where m_inPlace is set, only local variables are written. Each return of
    // false before it leaves the sender as setDevice() prepared it, which the whole comparison
    // needs; keep new member writes below that point.
    ChangeCabinetManager *manager = ChangeCabinetManager::getInstace();
    if (m_isSupportRotate || !manager->hasRecord(m_device))
        return false;
    const SentCabinets last = manager->lastCabinets(m_device);
    const int n = given.size();
    // The comparison pairs cabinet i with record i, so both lists must be of the same length. An
    // empty screen is left to the whole comparison, which knows vacated ports.
    if (n == 0 || last.size() != n)
        return false;
    // List places by port and connection number; each port's numbers must
    // run 0 .. count - 1, as the whole comparison walks them so.
    std::vector<std::vector<int>> places(256);
    std::vector<int> changedAt;
    QList<unsigned char> rotatePorts;
    QSet<int> kinds;
    SentCabinetRules::Bounds screenNow, screenBefore;
    for (int i = 0; i < n; ++i) {
        CabinetInfo *c = given.at(i);
        const SentCabinet *r = &last.at(i);
#if defined(__GNUC__)
        // The walk waits on memory, not on the comparing: the cabinets a few
        // places ahead are fetched meanwhile. What is read of a given one
        // lies in its first 96 bytes, wherever its lines start.
        if (i + 4 < n) {
            const char *ahead = reinterpret_cast<const char *>(given.at(i + 4));
            for (size_t line = 0; line < 192; line += 64)
                __builtin_prefetch(ahead + line);
        }
#endif
        // An unchanged cabinet is known by its stamp.
        const bool same = r->sameStampAs(*c);
        screenNow.add(c);
        // An unchanged cabinet counts with the same place in both bounds, so the two can differ
        // only through cabinets whose stamp differs.
        if (same)
            screenBefore.add(c);
        else
            screenBefore.add(r);
        const quint8 port = quint8(c->getUnPortID());
        const quint16 connect = c->getUnConnectID();
        // Another port or connection number means a rewiring, which affects port counts and zones
        // beyond this cabinet and is left to the whole comparison.
        if (!same && (port != quint8(r->getUnPortID()) || connect != r->getUnConnectID()))
            return false;
        std::vector<int> &portPlaces = places[port];
        // The table grows to the highest number seen, with -1 for places nobody has claimed yet. A
        // number claimed twice ends the in-place path at once; a gap shows up after the loop.
        if (connect >= portPlaces.size())
            portPlaces.resize(size_t(connect) + 1, -1);
        if (portPlaces[connect] != -1)
            return false;
        portPlaces[connect] = i;
        // Rotated ports are gathered over the whole list here, since m_cabinets will later hold
        // just the ports with a change.
        const double angle = c->getRotationAngle();
        if ((angle != 0 || std::isnan(angle)) && !rotatePorts.contains(port))
            rotatePorts.append(port);
        // A different stamp alone is no change: when the contents agree, the cabinet is neither
        // sent nor put into the record.
        if (same || r->sameAs(*c))
            continue;
        const int kind = manager->getSingleCabinetChangeType(c, r);
        if (kind != ChangeCabinetManager::NoChange && kind != ChangeCabinetManager::PositionChanged)
            return false;
        if (kind != ChangeCabinetManager::NoChange)
            kinds.insert(kind);
        // This also takes a cabinet whose difference counts as NoChange. It adds no kind, and so
        // causes no step by itself, but its record is replaced after a successful send.
        changedAt.push_back(i);
    }
    // Finds gaps in the numbering. Numbers 0, 1 and 3 on a port give four places of which place 2
    // is still -1, so the whole comparison takes over.
    for (const std::vector<int> &portPlaces : places)
        if (std::find(portPlaces.cbegin(), portPlaces.cend(), -1) != portPlaces.cend())
            return false;
    const QRectF screen = screenNow.rect();
    if (screen.topLeft() != screenBefore.rect().topLeft())
        return false;

    m_inPlace = true;
    // The places in m_changedRecords refer to the record as it is now. The stamp is kept with them
    // and goes back to the manager in finish().
    m_recordStamp = manager->recordStamp(m_device);
    m_rotatePorts = rotatePorts;
    // The screen's origin was just found unmoved, so ports without a change keep their offsets and
    // need no new record.
    m_allPortRecords = false;
    const bool offsetChanged = manager->isDviOffsetChange(m_device, m_dviOffset);
    if (changedAt.empty() && !offsetChanged)
        return true; // nothing to send

    std::vector<bool> changedPort(256, false), isChanged(size_t(n), false);
    for (int i : changedAt) {
        changedPort[quint8(given.at(i)->getUnPortID())] = true;
        isChanged[size_t(i)] = true;
    }
    QList<CabinetInfo *> changed;
    for (int p = 0; p < 256; ++p) {
        if (!changedPort[size_t(p)])
            continue;
        const std::vector<int> &portPlaces = places[size_t(p)];
        QList<CabinetInfo *> now;
        QList<const SentCabinet *> before;
        // The places are in connection order, so groupInOrder() can append each cabinet at the end
        // of its port's map later on.
        for (int i : portPlaces) {
            now.append(given.at(i));
            before.append(&last.at(i));
        }
        // A port whose zone origin moved sends all its cabinets.
        const bool rezoned = zoneOf(now).topLeft() != zoneOf(before).topLeft();
        if (rezoned)
            kinds.insert(ChangeCabinetManager::PositionChanged);
        for (int i : portPlaces) {
            CabinetInfo *c = given.at(i);
            m_cabinets.append(c);
            // The stored place i is the cabinet's position in the given list, and so in the
            // record, not in m_cabinets, which holds fewer cabinets in another order.
            if (isChanged[size_t(i)])
                m_changedRecords.append({i, SentCabinet(*c)});
            if (rezoned || isChanged[size_t(i)])
                changed.append(c);
        }
    }
    // Called without the list of rotated ports on purpose: it would be cleared and refilled from
    // the ports with a change alone, losing the others found above.
    m_allCabinetsByPort = groupInOrder(m_cabinets);
    // The bounds of the whole screen are passed along. Taken from m_cabinets they would cover only
    // the changed ports, giving a wrong DVI size and wrong port offsets. With a changed offset and
    // no changed cabinet, m_cabinets is even empty.
    addDeltaSteps(changed, kinds, offsetChanged, manager->isSupportRotateByDevice(m_device), screen);
    return true;
}

void ScreenDataSender::addDeltaSteps(const QList<CabinetInfo *> &changed, const QSet<int> &kinds, bool offsetChanged,
                                     bool hadRotation, const QRectF &screen)
{
    const bool rotate = !m_rotatePorts.isEmpty() && m_isSupportRotate;
    if (m_mainVariant)
        sendRotateCmdFlag();

    // Only the changed cabinets go into the send groups; the classification still works on all
    // groups, as zones and packed layouts depend on a port's unchanged cabinets too.
    m_sendCabinetsByPort = groupInOrder(changed);
    classifyCabinetDataForSend(screen);

    auto has = [&](int k) { return kinds.contains(k); };
    const bool whole = has(ChangeCabinetManager::CabinetsAdded) || has(ChangeCabinetManager::CabinetsRemoved);
    const bool moved = has(ChangeCabinetManager::PositionChanged);
    const bool rewired = has(ChangeCabinetManager::ConnectionChanged);
    const bool turned = has(ChangeCabinetManager::RotationChanged);
    const bool anyChange = !kinds.isEmpty() || !m_vacatedPorts.isEmpty();

    // Union of the steps of every kind found. A rewiring can change a
    // port's cabinet count and zone, so it rewrites them too.
    const bool dvi = whole || moved || rewired || offsetChanged || !m_vacatedPorts.isEmpty();
    const bool ports = whole || moved || rewired || (turned && !hadRotation) || !m_vacatedPorts.isEmpty();
    // Example: a cabinet moved on a screen without rotation gives dvi and ports but not counts, so
    // the DVI size, the port records and the cabinet positions go out while the number of cabinets
    // on the port is left alone.
    const bool counts = whole || rewired || !m_vacatedPorts.isEmpty();
    const bool portRotate = (rotate && (whole || rewired || (moved && !hadRotation))) || (turned && !hadRotation);
    const bool zoneCounts = (rotate && (whole || rewired || (moved && !hadRotation))) || (turned && !hadRotation);
    // A turn alone is enough here, even with rotate false: when the last turned cabinet goes back
    // to 0 no rotated port is left, yet its new angle still has to reach the card.
    const bool rotateRecords = (rotate && (whole || moved || rewired)) || turned;

    if (dvi)
        sendDVIInfoToSender();
    if (ports)
        sendPortInfo(rotate);
    if (counts)
        sendScanboardNumberInSender();
    // With nothing but vacated ports there are no send groups, the run table comes out empty, and
    // enterStep() drops the step.
    if (anyChange) {
        CabinetRunTable r4;
        getContinuousCabinetByPacakgeSize(4, r4);
        sendScanboardLocationInSender(r4);
        deleteContinuousCabinetGroup(r4);
    }
    if (portRotate)
        sendSenderPortRotateEnable();
    if (zoneCounts)
        sendPortZoneCountInSenderForRotate();
    if (rotateRecords) {
        CabinetRunTable r32;
        getContinuousCabinetByPacakgeSize(32, r32);
        sendScanboardRotateParasInSender(r32);
        deleteContinuousCabinetGroup(r32);
    }
    if (rotate && anyChange) {
        sendSenderGlobalRotateEnable(true);
        sendSenderRecalculateRotate();
    } else if (!rotate && m_isSupportRotate) {
        sendSenderGlobalRotateEnable(false);
    }
}

// ---- classification ---------------------------------------------------------------------

void ScreenDataSender::classifyCabinetDataForSend()
{
    classifyCabinetDataForSend(zoneOf(m_cabinets));
}

void ScreenDataSender::classifyCabinetDataForSend(const QRectF &screen)
{
    // The plain size of the screen. It is replaced at the end when the cabinets are packed for
    // rotation, so the port loop must not rely on it.
    m_dviSize = QSize(int(screen.width()), int(screen.height()));
    quint16 maxW = MinRotateDviSide, maxH = MinRotateDviSide;
    // The main program packs for rotation only when rotated ports exist.
    const bool rotated = !m_rotatePorts.isEmpty() && m_isSupportRotate;

    m_classified = true;
    for (auto it = m_allCabinetsByPort.cbegin(); it != m_allCabinetsByPort.cend(); ++it) {
        const unsigned char p = it.key();
        const QRectF zone = zoneOf(*it.value());
        m_zoneOrigin[p] = zone.topLeft();
        // Inserting into a QMap replaces the pointer without deleting what it pointed to, so
        // values of an earlier classification are released first.
        delete m_portZoneOffset.value(p, nullptr);
        delete m_portZoneSize.value(p, nullptr);
        delete m_portRotateSize.value(p, nullptr);
        // Example: with the screen's origin at (100, 50) and the port's zone at (228, 50), the
        // main variant with rotation support stores (228, 50), and the other cases store (128, 0).
        if (m_mainVariant && m_isSupportRotate)
            m_portZoneOffset.insert(p, new QPointF(zone.x(), zone.y()));
        else
            m_portZoneOffset.insert(p, new QPointF(zone.x() - screen.x(), zone.y() - screen.y()));
        m_portZoneSize.insert(p, new QSize(int(zone.width()), int(zone.height())));

        PortRotateLayout &layout = m_portRotateLayout[p];
        layout.clear();
        layout.reserve(it.value()->size());
        // Packs the port's cabinets in connection order into rows from left to right. With a row
        // limit of 1000 and widths 400, 400 and 300, the first two land at x = 0 and x = 400; the
        // third would make 1100, so it starts a new row at x = 0, below the tallest cabinet of the
        // first. A row that would reach the limit exactly wraps as well.
        quint16 x = 0, y = 0, rowWidth = 0, rowHeight = 0, maxWidth = 0;
        for (auto c = it.value()->cbegin(); c != it.value()->cend(); ++c) {
            const CabinetInfo *cabinet = c.value();
            const uint width = cabinet->getWidth();
            // The port's numbers come in order: each goes in at the end.
            if (width + rowWidth < uint(m_maxRowWidth)) {
                layout.append(c.key(), QPoint(x, y));
            } else {
                y = quint16(y + rowHeight);
                layout.append(c.key(), QPoint(0, y));
                rowWidth = 0;
                rowHeight = 0;
                x = 0;
            }
            rowHeight = std::max<quint16>(rowHeight, quint16(cabinet->getHeight()));
            rowWidth = quint16(rowWidth + width);
            maxWidth = std::max(maxWidth, rowWidth);
            x = quint16(x + width);
        }
        // y is the top of the last row, so that row's height is still to be added.
        const quint16 height = quint16(y + rowHeight);
        m_portRotateSize.insert(p, new QSize(maxWidth, height));
        maxW = std::max(maxW, maxWidth);
        maxH = std::max(maxH, height);
    }
    // The packed layout sets the DVI size to the widest and the tallest port, not to their sum,
    // and to no less than MinRotateDviSide a side. The main variant does so only when a cabinet is
    // turned, the other one whenever rotation is supported.
    if (m_mainVariant ? rotated : m_isSupportRotate)
        m_dviSize = QSize(maxW, maxH);
}

QPointF ScreenDataSender::zonePosition(const CabinetInfo *c) const
{
    // The origins are (0, 0) until a classification has run, and the result is then the plain
    // canvas position.
    const QPointF &origin = m_zoneOrigin[quint8(c->getUnPortID())];
    return QPointF(c->getPosX() - origin.x(), c->getPosY() - origin.y());
}

QPoint ScreenDataSender::cardPosition(const CabinetInfo *c) const
{
    // Whole pixels toward zero, as a cabinet keeps its position.
    const QPointF p = zonePosition(c);
    return QPoint(int(p.x()), int(p.y()));
}

// The card takes rotation centres as floats: the main program's kept
// non-negative when rotated ports exist, the other program's relative to the
// port's zone in the DVI input.
QPointF ScreenDataSender::cardCentre(const CabinetInfo *c) const
{
    const QPointF centre = c->getRotationCenter();
    if (m_mainVariant) {
        if (m_rotatePorts.isEmpty() || !m_isSupportRotate)
            return centre;
        // The detour through float gives the value the precision it has on the card, so that
        // cabinets() reports the same centre as the rotation step sends.
        return QPointF(double(float(std::max(0.0, centre.x()))), double(float(std::max(0.0, centre.y()))));
    }
    if (!m_isSupportRotate)
        return centre;
    const QPointF &origin = m_zoneOrigin[quint8(c->getUnPortID())];
    // Example: DVI offset (10, 0), centre (300, 100) and zone origin (256, 64) give (54, 36).
    return QPointF(double(float(m_dviOffset.x() + centre.x() - origin.x())),
                   double(float(m_dviOffset.y() + centre.y() - origin.y())));
}

const QList<CabinetInfo *> &ScreenDataSender::cabinets() const
{
    // The list and its copies belong to the sender and last until the next call or deleteObject();
    // callers must not keep the pointers. After an in-place delta the list covers just the ports
    // with a change.
    qDeleteAll(m_laidOut);
    m_laidOut.clear();
    for (const CabinetInfo *c : m_cabinets) {
        // Positions are changed on a copy, as the originals are the caller's and still hold canvas
        // coordinates, from which the values below are worked out.
        auto *copy = new CabinetInfo(*c);
        if (m_classified) {
            copy->setPositionX(zonePosition(c).x());
            copy->setPositionY(zonePosition(c).y());
            const QPointF centre = cardCentre(c);
            copy->setRotationCenter(centre);
        }
        m_laidOut.append(copy);
    }
    return m_laidOut;
}

void ScreenDataSender::getContinuousCabinetByPacakgeSize(unsigned int bytesPerCabinet, CabinetRunTable &runs)
{
    for (auto it = m_sendCabinetsByPort.cbegin(); it != m_sendCabinetsByPort.cend(); ++it) {
        const QMap<quint16, CabinetInfo *> *all = m_allCabinetsByPort.value(it.key(), nullptr);
        if (!all)
            continue;
        const QMap<quint16, CabinetInfo *> *send = it.value();
        // The walk covers the numbers 0 to n - 1 and so relies on a port's connection numbers
        // running without gaps. A key of n or above is not visited.
        const int n = all->size();
        auto *portRuns = new QMap<unsigned short, QList<CabinetInfo *> *>;
        QList<CabinetInfo *> *run = nullptr;
        int start = 0;
        // Both maps walked in step with the numbers 0 .. n - 1.
        auto nextSend = send->cbegin();
        auto nextAll = all->cbegin();
        for (int i = 0; i < n; ++i) {
            while (nextSend != send->cend() && nextSend.key() < i)
                ++nextSend;
            if (nextSend != send->cend() && nextSend.key() == i) {
                if (!run) {
                    run = new QList<CabinetInfo *>;
                    start = i;
                }
                run->append(nextSend.value());
            } else if (run) {
                // A cabinet that need not be sent ends the run only if the run already exceeds the
                // package size; otherwise it is filled in, which saves a request. With 4 bytes
                // each and a size of 16, a change to cabinet 0 of ten gives a run of 0 to 4: at
                // number 4 the run has 16 bytes and is still filled, at number 5 it has 20 and is
                // closed.
                if (unsigned(i - start) * bytesPerCabinet > m_sendPackageSize) {
                    portRuns->insert(quint16(start), run);
                    run = nullptr;
                } else {
                    while (nextAll != all->cend() && nextAll.key() < i)
                        ++nextAll;
                    // A number without a cabinet gets a null pointer, so that the entries after it
                    // keep their numbers; whoever reads a run has to expect null.
                    run->append(nextAll != all->cend() && nextAll.key() == i ? nextAll.value() : nullptr);
                }
            }
        }
        if (run)
            portRuns->insert(quint16(start), run);
        // Ports without a run are left out, so readers of the table find at least one run per
        // port. The lists made here are released with deleteContinuousCabinetGroup().
        if (portRuns->isEmpty())
            delete portRuns;
        else
            runs.insert(it.key(), portRuns);
    }
}

// ---- step builders ----------------------------------------------------------------------

void ScreenDataSender::enterStep(const QString &tag, QList<PackageBase *> *requests)
{
    // Takes ownership of the list. An empty step must not be entered: sendStep() would hand over
    // nothing and report that as a refusal, failing the send.
    if (requests->isEmpty()) {
        delete requests;
        return;
    }
    // Building a step again under the same tag replaces the former one, whose requests are cleared
    // here because the proxy has not received them.
    if (QList<PackageBase *> *old = m_sendPackList.value(tag, nullptr)) {
        for (PackageBase *r : qAsConst(*old))
            PackageBase::clear(r);
        delete old;
    }
    m_sendPackList.insert(tag, requests);
}

void ScreenDataSender::sendDVIInfoToSender()
{
    auto *list = new QList<PackageBase *>;
    const quint16 w = quint16(m_dviSize.width()), h = quint16(m_dviSize.height());
    list->append(TGProtocolParser::writeDVIWidth(portName(), destination(), Timeout, QStringLiteral("writeDVIWidth"),
                                                 false, w));
    list->append(TGProtocolParser::writeDVIHeight(portName(), destination(), Timeout,
                                                  QStringLiteral("writeDVIHeight"), false, h));
    list->append(TGProtocolParser::writeDVIInfo(portName(), destination(), Timeout, TagDviInfo, false, w, h,
                                                quint16(m_dviOffset.x()), quint16(m_dviOffset.y())));
    enterStep(TagDviInfo, list);
}

// The ports with cabinets to send get their records (all ports when the
// screen's origin moved, as that shifts every port), and a port that lost its
// cabinets an unused, empty one.
void ScreenDataSender::sendPortInfo(bool rotate)
{
    QMap<unsigned char, TGProtocolParser::PortInfo> records;
    // A default record stands for an unused port. The offsets below exist just for ports with
    // cabinets, so they do not overwrite these entries.
    for (unsigned char p : qAsConst(m_vacatedPorts))
        records.insert(p, TGProtocolParser::PortInfo());
    for (auto it = m_portZoneOffset.cbegin(); it != m_portZoneOffset.cend(); ++it) {
        if (!m_allPortRecords && !m_sendCabinetsByPort.contains(it.key()))
            continue;
        // With rotation in use a port covers the size of its packed rows, otherwise that of its
        // zone on the screen.
        const QSize *size = rotate ? m_portRotateSize.value(it.key(), nullptr) : m_portZoneSize.value(it.key(), nullptr);
        TGProtocolParser::PortInfo info;
        info.enable = true;
        info.x = quint16(int(it.value()->x()));
        info.y = quint16(int(it.value()->y()));
        info.width = size ? quint16(size->width()) : 0;
        info.height = size ? quint16(size->height()) : 0;
        records.insert(it.key(), info);
    }
    auto *list = new QList<PackageBase *>;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        list->append(TGProtocolParser::writesenderPortData(portName(), destination(), Timeout, QString(), false,
                                                           it.key(), it.value()));
    // Unlike the records above, this request takes the offsets and packed sizes of all ports with
    // cabinets, whatever was changed.
    if (rotate)
        list->append(TGProtocolParser::writesenderPortOffsetDataForRotate(portName(), destination(), Timeout, QString(),
                                                                          false, m_portZoneOffset, m_portRotateSize));
    enterStep(TagPortData, list);
}

void ScreenDataSender::sendScanboardNumberInSender()
{
    QMap<unsigned char, int> counts;
    for (unsigned char p : qAsConst(m_vacatedPorts))
        counts.insert(p, 0);
    for (auto it = m_allCabinetsByPort.cbegin(); it != m_allCabinetsByPort.cend(); ++it)
        if (m_sendCabinetsByPort.contains(it.key()))
            counts.insert(it.key(), it.value()->size());
    auto *list = new QList<PackageBase *>;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        list->append(TGProtocolParser::writeNumberOfCardOrScanBoardInPort(
            portName(), destination(), Timeout, QStringLiteral("WRITE_SCANBOARD_NUMBER"), false, it.key(),
            TGProtocolParser::ScanBoard, quint16(it.value())));
    enterStep(TagScanboardNumber, list);
}

void ScreenDataSender::sendRotateCmdFlag(bool flag)
{
    auto *list = new QList<PackageBase *>;
    // Uses another tag than the mask below, so the two steps can stand side by side without
    // replacing each other.
    list->append(TGProtocolParser::writeRotateTpFlag(portName(), destination(), Timeout, TagRotateCmdFlag, flag ? 1 : 0));
    enterStep(TagRotateCmdFlag, list);
}

quint16 ScreenDataSender::rotateCmdMask(const QList<unsigned char> &rotatedPorts)
{
    // One bit per rotated port: ports 0 and 3 give 1 + 8 = 9. The mask has 16 bits, so ports from
    // 16 up are passed over.
    quint16 mask = 0;
    for (unsigned char p : rotatedPorts)
        if (p < 16)
            mask = quint16(mask | (1u << p));
    return mask;
}

void ScreenDataSender::sendRotateCmdFlag()
{
    auto *list = new QList<PackageBase *>;
    list->append(TGProtocolParser::writeRotateTpFlag(portName(), destination(), Timeout, TagRotateCmdMask,
                                                     rotateCmdMask(m_rotatePorts)));
    enterStep(TagRotateCmdMask, list);
}

void ScreenDataSender::sendSenderPortRotateEnable()
{
    auto *list = new QList<PackageBase *>;
    list->append(TGProtocolParser::writeSenderPortRotateControl(portName(), destination(), Timeout,
                                                                QStringLiteral("WRITE_PORT_ROTATE_ENABLE"),
                                                                m_rotatePorts));
    enterStep(TagPortRotateEnable, list);
}

void ScreenDataSender::sendPortZoneCountInSenderForRotate()
{
    QMap<unsigned char, unsigned short> counts;
    for (auto it = m_allCabinetsByPort.cbegin(); it != m_allCabinetsByPort.cend(); ++it) {
        const PortRotateLayout layout = m_portRotateLayout.value(it.key());
        const int n = it.value()->size();
        quint16 count = 0;
        for (int i = 0; i < n; ++i) {
            const CabinetInfo *c = it.value()->value(quint16(i), nullptr);
            if (!c)
                continue;
            const quint16 x = quint16(layout.value(quint16(i)).x());
            // Counts the rotation zones a cabinet touches in the packed layout. With a zone size
            // of 256, a cabinet 128 wide and 300 high at x = 192 has l = 128 + 192 % 128 = 192, so
            // q = 0 and r = 192; that is over half a zone and gives 2 columns. The height needs 2
            // rows, so 4 zones are added. The zone size must be at least 2, as its half is a
            // divisor.
            const quint16 l = quint16(c->getWidth() + x % (m_rotateZoneSize / 2));
            const int q = l / m_rotateZoneSize, r = l % m_rotateZoneSize;
            const int columns = r == 0 ? q : (r <= m_rotateZoneSize / 2 ? q + 1 : q + 2);
            const int rows = int(c->getHeight() / m_rotateZoneSize) + (c->getHeight() % m_rotateZoneSize ? 1 : 0);
            count = quint16(count + columns * rows);
        }
        counts.insert(it.key(), count);
    }
    auto *list = new QList<PackageBase *>;
    list->append(TGProtocolParser::writeEthernetPortZoneCount(portName(), destination(), counts, Timeout,
                                                              QStringLiteral("WRITE_PORT_ZONE_COUNT"), false));
    enterStep(TagPortZoneCount, list);
}

void ScreenDataSender::sendScanboardLocationInSender(const CabinetRunTable &runs)
{
    auto *list = new QList<PackageBase *>;
    for (auto port = runs.cbegin(); port != runs.cend(); ++port) {
        // Cabinets of a rotated port are sent at their place in the packed rows, the others at
        // their place in the port's zone.
        const bool rotated = m_rotatePorts.contains(port.key());
        const PortRotateLayout layout = m_portRotateLayout.value(port.key());
        for (auto run = port.value()->cbegin(); run != port.value()->cend(); ++run) {
            QList<QPoint> points;
            points.reserve(run.value()->size());
            for (const CabinetInfo *c : qAsConst(*run.value())) {
                // A request names just the first connection number of its run, and the points
                // follow in order. A number without a cabinet therefore needs a point too, or the
                // later cabinets would shift by one.
                if (!c)
                    points.append(QPoint(0, 0));
                else if (rotated)
                    points.append(layout.value(c->getUnConnectID(), QPoint(0, 0)));
                else
                    points.append(cardPosition(c));
            }
            list->append(TGProtocolParser::writeEthernetPortDistribute(portName(), destination(), port.key(), points,
                                                                       Timeout, QStringLiteral("WRITE_PORT_DISTRIBUTE"),
                                                                       false, run.key()));
        }
    }
    enterStep(TagPortDistribute, list);
}

void ScreenDataSender::sendScanboardRotateParasInSender(const CabinetRunTable &runs)
{
    auto *list = new QList<PackageBase *>;
    for (auto port = runs.cbegin(); port != runs.cend(); ++port) {
        for (auto run = port.value()->cbegin(); run != port.value()->cend(); ++run) {
            // The four lists run in parallel, one entry per connection number, so each branch
            // below must append to all of them.
            QList<float> angles;
            QList<QPointF *> centres, positions;
            QList<QSize *> sizes;
            for (const CabinetInfo *c : qAsConst(*run.value())) {
                if (!c) {
                    angles.append(0);
                    centres.append(new QPointF(0, 0));
                    positions.append(new QPointF(0, 0));
                    sizes.append(new QSize(128, 128));
                    continue;
                }
                angles.append(float(c->getRotationAngle()));
                centres.append(new QPointF(cardCentre(c)));
                positions.append(new QPointF(zonePosition(c)));
                sizes.append(new QSize(int(c->getWidth()), int(c->getHeight())));
            }
            list->append(TGProtocolParser::writeEthernetPortScannerBoardRotate(
                portName(), destination(), port.key(), &angles, &centres, &positions, &sizes, Timeout,
                QStringLiteral("WRITE_PORT_SCANNERBOARD_ROTATE"), false, run.key()));
            // The points and sizes are deleted once the request has been built, so it must not
            // refer to them later.
            qDeleteAll(centres);
            qDeleteAll(positions);
            qDeleteAll(sizes);
        }
    }
    enterStep(TagScannerBoardRotate, list);
}

void ScreenDataSender::sendSenderGlobalRotateEnable(bool on)
{
    auto *list = new QList<PackageBase *>;
    list->append(TGProtocolParser::writeSenderGlobalRotationControl(portName(), destination(), Timeout,
                                                                    QStringLiteral("WRITE_ROTATE_ENABLE"), on));
    enterStep(TagRotateEnable, list);
}

void ScreenDataSender::sendSenderRecalculateRotate()
{
    auto *list = new QList<PackageBase *>;
    list->append(TGProtocolParser::writeSenderRecalculateRotate(portName(), destination(), Timeout,
                                                                QStringLiteral("WRITE_ROTATE_CALCULATE")));
    enterStep(TagRotateCalculate, list);
}

void ScreenDataSender::sendComplexScreenFlag()
{
    auto *list = new QList<PackageBase *>;
    // Neither the full nor the delta package enters this step by itself; the same goes for the
    // load and the board size steps below.
    list->append(TGProtocolParser::WriteComplexScreenFlag(portName(), destination(), true, Timeout, false,
                                                          QStringLiteral("WRITE_COMPLEXFLAG")));
    enterStep(TagComplexScreenFlag, list);
}

void ScreenDataSender::sendScanboardLoadInSender(const CabinetRunTable &runs)
{
    auto *list = new QList<PackageBase *>;
    for (auto port = runs.cbegin(); port != runs.cend(); ++port) {
        for (auto run = port.value()->cbegin(); run != port.value()->cend(); ++run) {
            QList<QSize *> sizes;
            for (const CabinetInfo *c : qAsConst(*run.value()))
                sizes.append(c ? new QSize(int(c->getWidth()), int(c->getHeight())) : new QSize(128, 128));
            list->append(TGProtocolParser::writeEthernetPortScannerBoardLoad(
                portName(), destination(), port.key(), &sizes, Timeout,
                QStringLiteral("WRITE_PORT_SCANNERBOARD_LOAD"), false, run.key()));
            qDeleteAll(sizes);
        }
    }
    enterStep(TagScannerBoardLoad, list);
}

void ScreenDataSender::sendScanBoardSize()
{
    auto *list = new QList<PackageBase *>;
    for (auto port = m_allCabinetsByPort.cbegin(); port != m_allCabinetsByPort.cend(); ++port) {
        for (auto it = port.value()->cbegin(); it != port.value()->cend(); ++it) {
            // One request is made per cabinet, whether changed or not, but only for connection
            // numbers below m_maxConnectIndex.
            if (it.key() >= m_maxConnectIndex)
                continue;
            list->append(TGProtocolParser::writeScanBoardSize(portName(), destination(), port.key(), it.key(), Timeout,
                                                              TagScanBoardSize, false,
                                                              quint16(it.value()->getWidth()),
                                                              quint16(it.value()->getHeight())));
        }
    }
    enterStep(TagScanBoardSize, list);
}

// ---- sending ----------------------------------------------------------------------------

bool ScreenDataSender::beginSend(HardwareOperCallback callback, void *user)
{
    return begin(callback, user);
}

bool ScreenDataSender::beginSendChangeData(HardwareOperCallback callback, void *user)
{
    // The same path as beginSend(): whether everything or just the changes go out was settled when
    // the steps were built.
    return begin(callback, user);
}

bool ScreenDataSender::begin(HardwareOperCallback callback, void *user)
{
    if (!m_device || !m_proxy)
        return false;
    m_callback = callback;
    m_userData = user;
    m_finished = false;
    // With no steps the callback comes before this function returns, so a caller must be ready for
    // it during the call.
    if (m_sendPackList.isEmpty()) {
        finish(true, CommResults::ok, PackageResults::ok, 0);
        return true;
    }
    m_nextStep = m_sendPackList.begin();
    if (!sendStep()) {
        // The first request was refused: nothing is under way, no callback.
        m_finished = true;
        // finish() is not run here, so the manager keeps its record: the card has received nothing
        // and the record still describes it.
        return false;
    }
    return true;
}

void ScreenDataSender::ConnectPackageCompleteSignal(PackageRequestWriteData *request)
{
    connect(request, &PackageBase::CompleteRequestEvent, this, &ScreenDataSender::onCompleteRequest);
}

void ScreenDataSender::startSendContinuousPackList()
{
    m_nextStep = m_sendPackList.begin();
    startSendNextContinuousPackList();
}

void ScreenDataSender::startSendNextContinuousPackList()
{
    if (m_nextStep == m_sendPackList.end()) {
        finish(true, CommResults::ok, PackageResults::ok, 0);
        return;
    }
    // Unlike a refusal in begin(), earlier steps have already gone out by now, so the send ends as
    // failed through finish(), with a callback and without the old record.
    if (!sendStep())
        finish(false, CommResults::ok, PackageResults::failure, 0);
}

// Hands every request of the next step to the proxy. False when the proxy
// refused the step's first request, so that nothing of the step is under way.
bool ScreenDataSender::sendStep()
{
    auto step = m_nextStep;
    // Moved on before anything is handed over, because stepDone() below can start the next step
    // from within this call.
    ++m_nextStep;
    m_currentTag = step.key();
    // Works on a copy of the list, as the stored one is emptied next. Otherwise
    // deleteSendPackList() would clear requests that belong to the proxy.
    const QList<PackageBase *> requests = *step.value();
    step.value()->clear(); // the proxy owns what it accepts
    // The full number is set before the first request goes out, because a reply may arrive while
    // the others are still being handed over.
    m_pending = requests.size();
    m_stepFailed = false;
    // While this is set, onCompleteRequest() just counts replies and does not end the step.
    // Without it an early reply could start the next step in the middle of the loop.
    m_handing = true;
    int handed = 0;
    for (int i = 0; i < requests.size(); ++i) {
        auto *request = static_cast<PackageRequestWriteData *>(requests.at(i));
        if (i == requests.size() - 1)
            request->setTag(m_currentTag);
        // Connected before the request is handed over, so that a reply arriving during that call
        // is not lost.
        ConnectPackageCompleteSignal(request);
        if (!m_proxy->SendRequestWriteData(request)) {
            qCWarning(lcScreenConfig) << "screen data request refused in step" << m_currentTag;
            // The refused request and those after it are cleared here and taken off the number
            // awaited. If the third of five is refused, three are dropped and two replies remain
            // to be counted.
            for (int j = i; j < requests.size(); ++j)
                PackageBase::clear(requests.at(j));
            m_pending -= requests.size() - i;
            // The first failure is the one reported; a failed reply that came in earlier is not
            // overwritten.
            if (!m_stepFailed) {
                m_stepFailed = true;
                m_failComm = CommResults::ok;
                m_failPackage = PackageResults::failure;
                m_failAck = 0;
            }
            break;
        }
        ++handed;
    }
    m_handing = false;
    if (handed == 0)
        return false;
    // Replies still out are awaited (each carries its time-out) so that every
    // one is released; then the step ends.
    if (m_pending == 0)
        stepDone();
    // stepDone() may have ended the send, and the callback may have deleted this sender, so no
    // member may be touched after it.
    return true;
}

void ScreenDataSender::stepDone()
{
    if (m_stepFailed)
        finish(false, m_failComm, m_failPackage, m_failAck);
    else
        startSendNextContinuousPackList();
}

void ScreenDataSender::onCompleteRequest(void *sender, PackageBase *reply)
{
    Q_UNUSED(sender)
    if (!reply)
        return;
    // Replies that come after the end of the send, or when none is awaited, are just released and
    // change no state.
    if (m_finished || m_pending <= 0) {
        PackageBase::clear(reply);
        return;
    }
    // Every request of the step counts: one failure fails the send.
    if (!reply->isPackageSuccess() && !m_stepFailed) {
        m_stepFailed = true;
        m_failComm = reply->getCommResult();
        m_failPackage = reply->getPackResult();
        m_failAck = reply->getAckCode();
    }
    // The results were read above, before the reply is released.
    PackageBase::clear(reply);
    // The decrement stands first so that it also happens while requests are being handed over;
    // sendStep() then sees 0 and ends the step itself.
    if (--m_pending > 0 || m_handing)
        return;
    stepDone();
}

void ScreenDataSender::finish(bool success, CommResults comm, PackageResults package, unsigned ackCode)
{
    // Set before anything else, so that a reply arriving from now on is discarded.
    m_finished = true;
    ChangeCabinetManager *manager = ChangeCabinetManager::getInstace();
    if (success && m_inPlace) {
        // Only the changed records are replaced, at their places in the record that the stamp
        // belongs to; m_sent is empty on this path.
        manager->replaceLastCabinets(m_device, m_recordStamp, m_changedRecords);
        manager->updateDviOffset(m_device, m_dviOffset);
    } else if (success) {
        manager->recordSentCabinets(m_device, m_sent);
        manager->updateDviOffset(m_device, m_dviOffset);
    } else {
        // Some of the steps may have reached the card, so neither the old nor the new state is
        // certain. Without the record, the next delta does not compare with a state the card may
        // not have.
        manager->forgetDevice(m_device);
    }
    // The callback may delete this sender: nothing follows it.
    sendOperResult(success, comm, package, ackCode);
}

void ScreenDataSender::sendOperResult(bool success)
{
    sendOperResult(success, CommResults::ok, PackageResults::ok, 0);
}

void ScreenDataSender::sendOperResult(bool success, CommResults comm, PackageResults package, unsigned ackCode)
{
    if (!m_callback)
        return;
    HardwareOperResultEventArgs result;
    result.success = success;
    result.commResult = int(comm);
    result.packageResult = int(package);
    result.ackCode = ackCode;
    result.fromNewLayout = false;
    // Must stay the last statement, as the callback may delete this sender.
    m_callback(this, result, m_userData);
}

// ---- release ----------------------------------------------------------------------------

void ScreenDataSender::releaseTables()
{
    // The default is to write the records of all ports; the delta paths narrow it after their own
    // checks.
    m_allPortRecords = true;
    CommonFunction::deleteCabinetGroupByPort(m_allCabinetsByPort);
    m_allCabinetsByPort.clear();
    CommonFunction::deleteCabinetGroupByPort(m_sendCabinetsByPort);
    m_sendCabinetsByPort.clear();
    qDeleteAll(m_portZoneOffset);
    m_portZoneOffset.clear();
    qDeleteAll(m_portZoneSize);
    m_portZoneSize.clear();
    qDeleteAll(m_portRotateSize);
    m_portRotateSize.clear();
    m_portRotateLayout.clear();
    m_rotatePorts.clear();
    m_vacatedPorts.clear();
}

void ScreenDataSender::deleteObject()
{
    releaseTables();
    deleteSendPackList();
    // Only the list is emptied. The cabinets belong to the caller, who must keep them alive while
    // steps are built or cabinets() is called.
    m_cabinets.clear();
    m_sent.clear();
    m_inPlace = false;
    m_changedRecords.clear();
    m_recordStamp = 0;
    m_classified = false;
    // Back to (0, 0), so that positions read before the next classification are not shifted by the
    // origins of the last screen.
    std::fill(std::begin(m_zoneOrigin), std::end(m_zoneOrigin), QPointF());
    qDeleteAll(m_laidOut);
    m_laidOut.clear();
    m_dviSize = QSize();
}

void ScreenDataSender::deleteSendPackList()
{
    // Requests never handed to the proxy are still ours.
    for (QList<PackageBase *> *list : qAsConst(m_sendPackList)) {
        for (PackageBase *r : qAsConst(*list))
            PackageBase::clear(r);
        delete list;
    }
    m_sendPackList.clear();
    // Clearing the container makes the iterator invalid, so it is set anew.
    m_nextStep = m_sendPackList.end();
}

void ScreenDataSender::deleteContinuousCabinetGroup(CabinetRunTable &runs)
{
    for (auto *port : qAsConst(runs)) {
        // Deletes the lists that make up the runs, not the cabinets they point to.
        qDeleteAll(*port);
        delete port;
    }
    runs.clear();
}
