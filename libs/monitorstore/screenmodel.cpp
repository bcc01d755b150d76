/*
 * Implements ownership, copying and grouping for the tree of screens, cabinets and statistics.
 * Assigning a ScreenModelData copies its screens, each of which copies its cabinets and
 * statistics, and each cabinet copies its sensor sets, so the two trees share no records
 * afterwards. A screen also keeps a map from output port to cabinets that only points into its
 * cabinet list, and the methods that replace that list rebuild the map. Preparing for
 * serialisation walks the same tree and makes each record a child of the one above.
 */
#include "screenmodel.h"

#include "recordlists.h"

#include <algorithm>

using namespace MonitorRecords;

// ---- CabinetInScreenModelData

CabinetInScreenModelData::CabinetInScreenModelData()
    : m_dataSet(new MonitorStoreDataSet)
{
}

// The default constructor supplies m_dataSet, which the assignment dereferences.
CabinetInScreenModelData::CabinetInScreenModelData(const CabinetInScreenModelData &other)
    : CabinetInScreenModelData()
{
    *this = other;
}

CabinetInScreenModelData::~CabinetInScreenModelData()
{
    delete m_dataSet;
}

CabinetInScreenModelData &CabinetInScreenModelData::operator=(const CabinetInScreenModelData &other)
{
    if (this == &other)
        return *this;
    m_deviceId = other.m_deviceId;
    m_netPortId = other.m_netPortId;
    m_connectId = other.m_connectId;
    m_x = other.m_x;
    m_y = other.m_y;
    m_width = other.m_width;
    m_height = other.m_height;
    m_rotationCenterX = other.m_rotationCenterX;
    m_rotationCenterY = other.m_rotationCenterY;
    m_rotationAngle = other.m_rotationAngle;
    m_screenName = other.m_screenName;
    *m_dataSet = *other.m_dataSet;
    m_comName = other.m_comName;
    m_isOnline = other.m_isOnline;
    m_isRedundancyEffect = other.m_isRedundancyEffect;
    // Copied as well: every deep copy of a screen goes through here, and the
    // model identifier the collectors filled would otherwise never arrive.
    m_deviceModelId = other.m_deviceModelId;
    return *this;
}

void CabinetInScreenModelData::setMonitorDataModel(MonitorStoreDataSet *dataSet)
{
    // Null is ignored and the current values stay.
    if (dataSet)
        *m_dataSet = *dataSet;
}

QString CabinetInScreenModelData::getConnectKey() const
{
    // The 8-bit ids are printed as numbers, not characters: device 3 with port 1 gives "3-1". The
    // separator keeps pairs apart that would otherwise run together, such as 1 and 12 against 11
    // and 2.
    return QString::number(m_deviceId) + QLatin1Char('-') + QString::number(m_netPortId);
}

void CabinetInScreenModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_dataSet->prepareForSerializeData(this);
}

// ---- MonitorStatisticsModelData

MonitorStatisticsModelData::MonitorStatisticsModelData(const MonitorStatisticsModelData &other)
    : QObject()
{
    *this = other;
}

MonitorStatisticsModelData &MonitorStatisticsModelData::operator=(const MonitorStatisticsModelData &other)
{
    if (this != &other) {
        m_warning = other.m_warning;
        m_noWarning = other.m_noWarning;
        m_collectType = other.m_collectType;
        m_error = other.m_error;
    }
    return *this;
}

// ---- ScreenUnitModelData

ScreenUnitModelData::ScreenUnitModelData(const ScreenUnitModelData &other)
    : QObject()
{
    *this = other;
}

ScreenUnitModelData::~ScreenUnitModelData()
{
    // The map owns nothing. Its pointers are the cabinets deleted on the next line.
    m_portMap.clear();
    deleteAll(m_cabinets);
    deleteAll(m_statistics);
}

ScreenUnitModelData &ScreenUnitModelData::operator=(const ScreenUnitModelData &other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_checkValue = other.m_checkValue;
    // This deletes the old cabinets, so the port map holds dead pointers until the rebuild that
    // follows.
    replaceWithCopies(m_cabinets, other.m_cabinets);
    sortAllCabinetToNetport();
    replaceWithCopies(m_statistics, other.m_statistics);
    return *this;
}

void ScreenUnitModelData::setListModelScanCardUnion(QList<CabinetInScreenModelData *> &cabinets)
{
    // Equal lists hold the same pointers in the same order. Going on would delete those cabinets
    // once as the own list and again as the caller's. In this case the caller's list is not
    // emptied.
    if (cabinets == m_cabinets)
        return;
    // Copied before anything is deleted, while the source entries are still alive.
    QList<CabinetInScreenModelData *> copies = deepCopies(cabinets);
    deleteAll(m_cabinets);
    m_cabinets = copies;
    deleteAll(cabinets);
    sortAllCabinetToNetport();
}

void ScreenUnitModelData::adoptCabinets(QList<CabinetInScreenModelData *> &cabinets)
{
    // With the same pointers there is nothing to take over; the caller's list stays filled and the
    // port map is not rebuilt.
    if (cabinets == m_cabinets)
        return;
    // Remembered so that the old entries can be compared with the new list before they are
    // deleted. If the screen holds A and B and is given B and C, only A is deleted.
    QList<CabinetInScreenModelData *> previous = m_cabinets;
    m_cabinets = cabinets;
    cabinets.clear();
    // An entry given again is kept, not deleted.
    for (CabinetInScreenModelData *cabinet : qAsConst(previous)) {
        if (!m_cabinets.contains(cabinet))
            delete cabinet;
    }
    sortAllCabinetToNetport();
}

void ScreenUnitModelData::setListMonitorStatisticsModelData(QList<MonitorStatisticsModelData *> statistics, bool)
{
    // The list arrives by value, so the caller's own list still names these entries, but the
    // destructor here will delete them.
    m_statistics = statistics;
}

bool ScreenUnitModelData::sortByCabinetPortMin(const CabinetInScreenModelData *first,
                                               const CabinetInScreenModelData *second)
{
    // Strictly less, as std::sort requires. Cabinets with equal numbers may end up in either
    // order.
    return first->getConnnectID() < second->getConnnectID();
}

void ScreenUnitModelData::sortAllCabinetToNetport()
{
    // Starts from empty so that ports without cabinets disappear. Cabinets "0-1" number 2, "0-1"
    // number 1 and "0-2" number 1 give "0-1" with 1, 2 and "0-2" with 1. Entries must not be null,
    // since each is dereferenced for its key.
    m_portMap.clear();
    for (CabinetInScreenModelData *cabinet : qAsConst(m_cabinets))
        m_portMap[cabinet->getConnectKey()].append(cabinet);
    for (auto it = m_portMap.begin(); it != m_portMap.end(); ++it)
        std::sort(it->begin(), it->end(), &ScreenUnitModelData::sortByCabinetPortMin);
}

void ScreenUnitModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    prepareAll(m_cabinets, this);
    attachAll(m_statistics, this);
}

// ---- ScreenModelData

ScreenModelData::ScreenModelData(const ScreenModelData &other)
    : QObject()
{
    *this = other;
}

ScreenModelData::~ScreenModelData()
{
    deleteScreenUnitModelDataList();
}

ScreenModelData &ScreenModelData::operator=(const ScreenModelData &other)
{
    // Without the check, self-assignment would replace the screens by copies and invalidate
    // pointers handed out earlier.
    if (this != &other)
        replaceWithCopies(m_screens, other.m_screens);
    return *this;
}

void ScreenModelData::setListScreenUnitModelData(QList<ScreenUnitModelData *> &screens, bool copy)
{
    if (!copy) {
        // The caller's list is left filled, yet this object deletes those screens in its
        // destructor, so the caller must not delete them.
        m_screens = screens;
        return;
    }
    // The same pointers on both sides would otherwise be deleted twice.
    if (screens == m_screens)
        return;
    QList<ScreenUnitModelData *> copies = deepCopies(screens);
    deleteAll(m_screens);
    m_screens = copies;
    deleteAll(screens);
}

void ScreenModelData::deleteScreenUnitModelDataList()
{
    deleteAll(m_screens);
}

void ScreenModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    prepareAll(m_screens, this);
}
