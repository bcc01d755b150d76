#include "changecabinetmanager.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <cmath>

ChangeCabinetManager *ChangeCabinetManager::m_pInstance = nullptr;

namespace {

bool isTurned(double angle)
{
    return angle != 0 || std::isnan(angle);
}

// An angle that is not a number differs from every angle.
bool sameAngle(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

bool unchanged(const CabinetInfo *c, const CabinetInfo *r)
{
    return c->sameStampAs(*r) || *c == *r;
}

bool unchanged(const CabinetInfo *c, const SentCabinet *r)
{
    return r->sameStampAs(*c) || r->sameAs(*c);
}

bool same(const CabinetInfo *c, const CabinetInfo *r)
{
    return c == r || *c == *r;
}

bool same(const CabinetInfo *c, const SentCabinet *r)
{
    return r->sameAs(*c);
}

template <typename Recorded>
int changeType(const CabinetInfo *cabinet, const Recorded *recorded)
{
    if (!cabinet && !recorded)
        return ChangeCabinetManager::NoChange;
    if (!cabinet || !recorded)
        return ChangeCabinetManager::ConnectionChanged;
    if (same(cabinet, recorded))
        return ChangeCabinetManager::NoChange;
    if (cabinet->getPositionX() != recorded->getPositionX() || cabinet->getPositionY() != recorded->getPositionY())
        return ChangeCabinetManager::PositionChanged;
    if (cabinet->getUnConnectID() != recorded->getUnConnectID())
        return ChangeCabinetManager::ConnectionChanged;
    if (!sameAngle(cabinet->getRotationAngle(), recorded->getRotationAngle()))
        return ChangeCabinetManager::RotationChanged;
    if (cabinet->getRotationAngle() == 0)
        return ChangeCabinetManager::NoChange;
    const QPointF a = cabinet->getRotationCenter(), b = recorded->getRotationCenter();
    if (a.x() != b.x() || a.y() != b.y())
        return ChangeCabinetManager::RotationChanged;
    return ChangeCabinetManager::NoChange;
}

// One port of a grouping, as a pointer to its cabinets; null when absent.
const QMap<quint16, CabinetInfo *> *portOf(const CabinetGroupByPort &groups, quint8 port)
{
    return groups.value(port, nullptr);
}

const QMap<quint16, const SentCabinet *> *portOf(const SentGroupByPort &groups, quint8 port)
{
    const auto it = groups.constFind(port);
    return it == groups.cend() ? nullptr : &it.value();
}


} // namespace

ChangeCabinetManager *ChangeCabinetManager::getInstace()
{
    if (!m_pInstance)
        m_pInstance = new ChangeCabinetManager;
    return m_pInstance;
}

void ChangeCabinetManager::deleteInstace()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

ChangeCabinetManager::~ChangeCabinetManager()
{
    for (auto it = m_lastCabinets.begin(); it != m_lastCabinets.end(); ++it)
        delete it.key();
    m_lastCabinets.clear();
    m_rotatedDevices.clear();
    m_stamps.clear();
    for (auto it = m_dviOffsets.begin(); it != m_dviOffsets.end(); ++it) {
        delete it.value();
        delete it.key();
    }
    m_dviOffsets.clear();
}

DeviceBaseInfo *ChangeCabinetManager::getRealDeviceBaseInfo(DeviceBaseInfo *device) const
{
    if (!device)
        return nullptr;
    for (auto it = m_lastCabinets.cbegin(); it != m_lastCabinets.cend(); ++it)
        if (*it.key() == *device)
            return it.key();
    return nullptr;
}

DeviceBaseInfo *ChangeCabinetManager::offsetKey(DeviceBaseInfo *device) const
{
    if (!device)
        return nullptr;
    for (auto it = m_dviOffsets.cbegin(); it != m_dviOffsets.cend(); ++it)
        if (*it.key() == *device)
            return it.key();
    return nullptr;
}

void ChangeCabinetManager::updateLastCabinetInfByDevice(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets)
{
    if (!device)
        return;
    auto *copy = new DeviceBaseInfo(*device);
    if (DeviceBaseInfo *old = getRealDeviceBaseInfo(copy)) {
        m_rotatedDevices.remove(old);
        deleteCabinetInfByDevice(old);
    }
    addCabinetInfByDevice(copy, cabinets);
}

void ChangeCabinetManager::recordSentCabinets(DeviceBaseInfo *device, const SentCabinets &cabinets)
{
    if (!device)
        return;
    if (DeviceBaseInfo *old = getRealDeviceBaseInfo(device)) {
        m_rotatedDevices.remove(old);
        deleteCabinetInfByDevice(old);
    }
    insertRecord(new DeviceBaseInfo(*device), cabinets);
}

void ChangeCabinetManager::insertRecord(DeviceBaseInfo *key, const SentCabinets &cabinets)
{
    bool turned = false;
    for (const SentCabinet &c : cabinets)
        turned = turned || isTurned(c.getRotationAngle());
    m_rotatedDevices.insert(key, turned);
    m_lastCabinets.insert(key, cabinets);
    m_stamps.insert(key, ++m_lastStamp);
}

quint64 ChangeCabinetManager::recordStamp(DeviceBaseInfo *device) const
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    return stored ? m_stamps.value(stored, 0) : 0;
}

void ChangeCabinetManager::replaceLastCabinets(DeviceBaseInfo *device, quint64 stamp,
                                               const QVector<QPair<int, SentCabinet>> &cabinets)
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    SentCabinets recorded = stored ? m_lastCabinets.value(stored) : SentCabinets();
    bool fits = stored && stamp != 0 && m_stamps.value(stored, 0) == stamp;
    for (const auto &place : cabinets)
        fits = fits && place.first >= 0 && place.first < recorded.size();
    if (!fits) {
        forgetDevice(device);
        return;
    }
    bool turned = m_rotatedDevices.value(stored, false);
    m_lastCabinets.remove(stored);
    m_rotatedDevices.remove(stored);
    m_stamps.remove(stored);
    delete stored;
    bool turnedAway = false;
    // GCC takes the write for one into QVector's shared empty header, which
    // the places checked above rule out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    for (const auto &place : cabinets) {
        turnedAway = turnedAway || isTurned(recorded.at(place.first).getRotationAngle());
        turned = turned || isTurned(place.second.getRotationAngle());
        recorded[place.first] = place.second;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    // Only a turned cabinet replaced can leave the record without turns.
    if (turnedAway) {
        turned = false;
        for (const SentCabinet &c : qAsConst(recorded))
            turned = turned || isTurned(c.getRotationAngle());
    }
    auto *key = new DeviceBaseInfo(*device);
    m_rotatedDevices.insert(key, turned);
    m_lastCabinets.insert(key, recorded);
    m_stamps.insert(key, ++m_lastStamp);
}

void ChangeCabinetManager::updateAllCabinet(QMap<DeviceBaseInfo *, QList<CabinetInfo *> *> devices)
{
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        if (it.value())
            updateLastCabinetInfByDevice(it.key(), *it.value());
}

void ChangeCabinetManager::addCabinetInfByDevice(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets)
{
    if (!device || getRealDeviceBaseInfo(device))
        return;
    insertRecord(device, SentCabinetRules::recordsOf(cabinets));
}

void ChangeCabinetManager::deleteCabinetInfByDevice(DeviceBaseInfo *device)
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    if (!stored)
        return;
    m_lastCabinets.remove(stored);
    m_rotatedDevices.remove(stored);
    m_stamps.remove(stored);
    delete stored;
}

void ChangeCabinetManager::deleteAllCabientInf()
{
    for (auto it = m_lastCabinets.begin(); it != m_lastCabinets.end(); ++it)
        delete it.key();
    m_lastCabinets.clear();
    m_rotatedDevices.clear();
    m_stamps.clear();
}

void ChangeCabinetManager::updateDviOffset(DeviceBaseInfo *device, QPoint offset)
{
    if (!device)
        return;
    if (DeviceBaseInfo *key = offsetKey(device)) {
        delete m_dviOffsets.take(key);
        delete key;
    }
    m_dviOffsets.insert(new DeviceBaseInfo(*device), new QPoint(offset));
}

bool ChangeCabinetManager::isDviOffsetChange(DeviceBaseInfo *device, QPoint offset) const
{
    DeviceBaseInfo *key = offsetKey(device);
    if (!key)
        return true;
    const QPoint *stored = m_dviOffsets.value(key);
    return !stored || *stored != offset;
}

bool ChangeCabinetManager::isSupportRotateByDevice(DeviceBaseInfo *device) const
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    return stored && m_rotatedDevices.value(stored, false);
}

void ChangeCabinetManager::forgetDevice(DeviceBaseInfo *device)
{
    if (DeviceBaseInfo *stored = getRealDeviceBaseInfo(device)) {
        m_rotatedDevices.remove(stored);
        deleteCabinetInfByDevice(stored);
    }
    if (DeviceBaseInfo *key = offsetKey(device)) {
        delete m_dviOffsets.take(key);
        delete key;
    }
}

SentCabinets ChangeCabinetManager::lastCabinets(DeviceBaseInfo *device) const
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    return stored ? m_lastCabinets.value(stored) : SentCabinets();
}

int ChangeCabinetManager::getChangeCabinetInfo(DeviceBaseInfo *device, QList<CabinetInfo *> cabinets,
                                               QList<CabinetInfo *> &changed)
{
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    if (!stored) {
        changed.append(cabinets);
        return CabinetsAdded;
    }
    const SentCabinets recorded = m_lastCabinets.value(stored);
    if (recorded.size() != cabinets.size()) {
        changed.append(cabinets);
        return cabinets.size() < recorded.size() ? CabinetsRemoved : CabinetsAdded;
    }
    const SentGroupByPort old = SentCabinetRules::groupByPort(recorded);
    const CabinetGroupByPort now = CommonFunction::getCabinetGroupByPort(cabinets);
    const int kind = diff(old, now, changed, nullptr);
    CommonFunction::deleteCabinetGroupByPort(now);
    return kind;
}

QSet<int> ChangeCabinetManager::getChangeCabinetKinds(DeviceBaseInfo *device, const QList<CabinetInfo *> &cabinets,
                                                      QList<CabinetInfo *> &changed, QList<quint8> *vacatedPorts)
{
    if (!getRealDeviceBaseInfo(device)) {
        changed.append(cabinets);
        return {CabinetsAdded};
    }
    const SentCabinets last = lastCabinets(device);
    const SentGroupByPort old = SentCabinetRules::groupByPort(last);
    const CabinetGroupByPort now = CommonFunction::getCabinetGroupByPort(cabinets);
    const QSet<int> kinds = getChangeCabinetKinds(device, old, cabinets, now, changed, vacatedPorts);
    CommonFunction::deleteCabinetGroupByPort(now);
    return kinds;
}

QSet<int> ChangeCabinetManager::getChangeCabinetKinds(DeviceBaseInfo *device, const SentGroupByPort &recorded,
                                                      const QList<CabinetInfo *> &cabinets,
                                                      const CabinetGroupByPort &grouped,
                                                      QList<CabinetInfo *> &changed, QList<quint8> *vacatedPorts)
{
    QSet<int> kinds;
    DeviceBaseInfo *stored = getRealDeviceBaseInfo(device);
    if (!stored) {
        changed.append(cabinets);
        kinds.insert(CabinetsAdded);
        return kinds;
    }
    if (vacatedPorts) {
        for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
            if (!grouped.contains(it.key()))
                vacatedPorts->append(it.key());
    }
    const int recordedCount = m_lastCabinets.value(stored).size();
    if (recordedCount != cabinets.size()) {
        changed.append(cabinets);
        kinds.insert(cabinets.size() < recordedCount ? CabinetsRemoved : CabinetsAdded);
    } else {
        diff(recorded, grouped, changed, &kinds);
    }
    return kinds;
}

QList<CabinetInfo *> ChangeCabinetManager::getAddOrDeleteCabientInf(QList<CabinetInfo *> recorded,
                                                                    QList<CabinetInfo *> cabinets)
{
    if (recorded.size() == cabinets.size())
        return {};
    return cabinets;
}

int ChangeCabinetManager::getDiffCabinetInfo(const CabinetGroupByPort &recorded, const CabinetGroupByPort &cabinets,
                                             QList<CabinetInfo *> &changed)
{
    return diff(recorded, cabinets, changed, nullptr);
}

template <typename Recorded>
int ChangeCabinetManager::diff(const Recorded &recorded, const CabinetGroupByPort &cabinets,
                               QList<CabinetInfo *> &changed, QSet<int> *kinds)
{
    int kind = NoChange;
    auto note = [&](int k) {
        kind = k;
        if (kinds)
            kinds->insert(k);
    };
    for (auto it = cabinets.cbegin(); it != cabinets.cend(); ++it) {
        const QMap<quint16, CabinetInfo *> *now = it.value();
        const int n = now->size();
        const auto *old = portOf(recorded, it.key());
        if (!old || old->size() != n) {
            note(ConnectionChanged);
            for (int i = 0; i < n; ++i)
                if (CabinetInfo *c = now->value(quint16(i), nullptr))
                    changed.append(c);
            continue;
        }
        // Connection numbers 0 .. n - 1 on both sides, walked in step: a
        // lookup of each in both maps was most of the comparison.
        auto nextNow = now->cbegin();
        auto nextOld = old->cbegin();
        for (int i = 0; i < n; ++i) {
            while (nextNow != now->cend() && nextNow.key() < i)
                ++nextNow;
            while (nextOld != old->cend() && nextOld.key() < i)
                ++nextOld;
            CabinetInfo *c = nextNow != now->cend() && nextNow.key() == i ? nextNow.value() : nullptr;
            const auto *r = nextOld != old->cend() && nextOld.key() == i ? nextOld.value() : nullptr;
            if (c && r && unchanged(c, r))
                continue;
            const int t = changeType(c, r);
            if (t != NoChange)
                note(t);
            if (c)
                changed.append(c);
        }
    }
    return kind;
}

int ChangeCabinetManager::getSingleCabinetChangeType(CabinetInfo *cabinet, CabinetInfo *recorded)
{
    if (cabinet == recorded)
        return NoChange;
    return changeType(cabinet, recorded);
}

int ChangeCabinetManager::getSingleCabinetChangeType(const CabinetInfo *cabinet, const SentCabinet *recorded)
{
    return changeType(cabinet, recorded);
}
