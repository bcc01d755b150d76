#include "seamadjustdatamodel.h"

#include "cabinetinfo.h"

#include <algorithm>

SeamAdjustDataModel::SeamAdjustDataModel(QObject *) : QObject(nullptr) {}

SeamAdjustDataModel::SeamAdjustDataModel(const QList<CabinetInfo *> &cabinets,
                                         const QMap<DeviceBaseInfo *, QPoint> &devicePositions)
    : m_cabinets(cabinets), m_devicePositions(devicePositions)
{
    sortCabinets();
}

SeamAdjustDataModel::~SeamAdjustDataModel()
{
    clearRectZones();
}

void SeamAdjustDataModel::sortCabinets()
{
    if (m_cabinets.size() < 2)
        return;
    std::stable_sort(m_cabinets.begin(), m_cabinets.end(), [](const CabinetInfo *a, const CabinetInfo *b) {
        if (a->getPositionY() != b->getPositionY())
            return a->getPositionY() < b->getPositionY();
        return a->getPositionX() < b->getPositionX();
    });
}

void SeamAdjustDataModel::setAdjustRectZoneList(const QList<AdjustRectZone *> &zones)
{
    m_zones = zones;
    for (AdjustRectZone *zone : zones)
        connectAdjustRectZoneSignal(zone, true);
    emit signal_RectZoneAdded(this, m_zones);
}

bool SeamAdjustDataModel::copyAdjustData(const QList<AdjustRectZone *> &zones)
{
    if (zones.isEmpty())
        return false;
    clearRectZones();
    for (AdjustRectZone *zone : zones) {
        m_zones.append(zone);
        connectAdjustRectZoneSignal(zone, true);
    }
    return true;
}

void SeamAdjustDataModel::connectAdjustRectZoneSignal(AdjustRectZone *zone, bool on)
{
    if (!zone)
        return;
    if (on) {
        connect(zone, &AdjustRectZone::signal_adjustDataChanged, this, &SeamAdjustDataModel::on_adjustDataChanged,
                Qt::UniqueConnection);
        connect(zone, &AdjustRectZone::signal_seamCancelTarget, this, &SeamAdjustDataModel::on_seamCancelTarget,
                Qt::UniqueConnection);
        connect(zone, &AdjustRectZone::signal_seamSetTarget, this, &SeamAdjustDataModel::on_seamSetTarget,
                Qt::UniqueConnection);
    } else {
        disconnect(zone, nullptr, this, nullptr);
    }
}

void SeamAdjustDataModel::clearRectZones()
{
    while (!m_zones.isEmpty()) {
        AdjustRectZone *zone = m_zones.takeFirst();
        connectAdjustRectZoneSignal(zone, false);
        delete zone;
    }
}

void SeamAdjustDataModel::GetAdjustRectZoneFromCabinet(CabinetInfo *cabinet, int columns, int rows)
{
    if (!cabinet)
        return;
    QList<AdjustRectZone *> removed;
    QString lastNum;
    const QList<AdjustRectZone *> snapshot = m_zones;
    for (AdjustRectZone *zone : snapshot) {
        if (!(*zone->getCabInfo() == *cabinet))
            continue;
        connectAdjustRectZoneSignal(zone, false);
        m_zones.removeOne(zone);
        emit signal_rectZoneRemoved(this, zone);
        lastNum = zone->getRectNum();
        removed.append(zone);
    }

    QString number;
    const int position = m_cabinets.indexOf(cabinet);
    if (position >= 0)
        number = QString::number(position + 1);
    else
        number = lastNum.section(QLatin1Char('-'), 0, 0);

    const uint width = cabinet->getWidth();
    const uint height = cabinet->getHeight();
    if (columns == 1 && rows == 1) {
        auto *zone = new AdjustRectZone(cabinet, 0, 0, int(width), int(height), number);
        m_zones.append(zone);
        connectAdjustRectZoneSignal(zone, true);
    } else if (columns > 0 && rows > 0) {
        const uint cw = width / uint(columns);
        const uint ch = height / uint(rows);
        const uint rw = width % uint(columns);
        const uint rh = height % uint(rows);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const uint w = cw + (c == columns - 1 ? rw : 0);
                const uint h = ch + (r == rows - 1 ? rh : 0);
                const QString num = number + QLatin1Char('-') + QString::number(r * columns + c + 1);
                auto *zone = new AdjustRectZone(cabinet, int(uint(c) * cw), int(uint(r) * ch), int(w), int(h), num);
                m_zones.append(zone);
                connectAdjustRectZoneSignal(zone, true);
            }
        }
    }
    // The cabinet passed may be a copy inside one of the removed zones: free
    // them only now that the new zones hold their own copies.
    qDeleteAll(removed);
}

bool SeamAdjustDataModel::SplitCabinet(CabinetInfo *cabinet, int columns, int rows)
{
    GetAdjustRectZoneFromCabinet(cabinet, columns, rows);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

bool SeamAdjustDataModel::SplitAllCabinet(int columns, int rows)
{
    if (m_cabinets.isEmpty())
        return false;
    emit signal_rectZoneRemovedAll(this);
    clearRectZones();
    for (CabinetInfo *cabinet : qAsConst(m_cabinets))
        GetAdjustRectZoneFromCabinet(cabinet, columns, rows);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

bool SeamAdjustDataModel::CombineToCabinet()
{
    if (m_cabinets.isEmpty())
        return false;
    clearRectZones();
    emit signal_rectZoneRemovedAll(this);
    for (CabinetInfo *cabinet : qAsConst(m_cabinets))
        GetAdjustRectZoneFromCabinet(cabinet, 1, 1);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

void SeamAdjustDataModel::clearSelectedLineData(bool notify)
{
    if (notify)
        emit signal_seamCancelAllTarget(this);
    for (AdjustRectZone *zone : qAsConst(m_zones))
        zone->cancelAllTarget();
}

void SeamAdjustDataModel::clearAllLineData(bool notify)
{
    if (notify)
        emit signal_seamResetAllSeamData(this);
    for (AdjustRectZone *zone : qAsConst(m_zones))
        zone->resetAllAdjust();
}

bool SeamAdjustDataModel::ModifyTargetAdjustValue(float value)
{
    const QList<AdjustRectZone *> zones = m_zones;
    for (AdjustRectZone *zone : zones)
        zone->ModifyTargetAdjustValue(value);
    return true;
}

void SeamAdjustDataModel::ModifyAllTargetAdjustValue(float value)
{
    const QList<AdjustRectZone *> zones = m_zones;
    for (AdjustRectZone *zone : zones)
        zone->ModifyAllTargetAdjustValue(value);
}

void SeamAdjustDataModel::on_adjustDataChanged(QObject *sender)
{
    emit signal_adjustDataChanged(this, qobject_cast<AdjustRectZone *>(sender));
}

void SeamAdjustDataModel::on_seamSetTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                           int endIndex)
{
    emit signal_seamSetTarget(this, qobject_cast<AdjustRectZone *>(sender), seam, startIndex, endIndex);
}

void SeamAdjustDataModel::on_seamCancelTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam,
                                              int startIndex, int endIndex)
{
    emit signal_seamCancelTarget(this, qobject_cast<AdjustRectZone *>(sender), seam, startIndex, endIndex);
}
