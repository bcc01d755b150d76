/*
 * Holds the cabinets of a screen and the zones they are cut into, and passes the zones' signals on
 * with the model as sender. Cabinets are sorted once at construction, and their place in that
 * order gives the zones their numbers. Splitting or combining removes old zones, builds new ones
 * through GetAdjustRectZoneFromCabinet and then announces the whole list. takeHeldValues goes the
 * other way and turns the rectangles of cabinet keepers back into seam lines on the zones. The
 * model deletes its zones but not its cabinets.
 */
#include "seamadjustdatamodel.h"

#include "cabinetadjustkeeper.h"
#include "cabinetinfo.h"

#include <QHash>
#include <QRect>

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

// Orders cabinets row by row, top to bottom and then left to right. Positions (128,0), (0,0) and
// (0,128) become numbers 2, 1 and 3. Cabinets at the same position keep the order they came in.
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

// The model takes the zones over, as clearRectZones deletes whatever the list holds. They are
// connected before the signal goes out, so changes a receiver makes to a zone are already relayed.
void SeamAdjustDataModel::setAdjustRectZoneList(const QList<AdjustRectZone *> &zones)
{
    m_zones = zones;
    for (AdjustRectZone *zone : zones)
        connectAdjustRectZoneSignal(zone, true);
    emit signal_RectZoneAdded(this, m_zones);
}

// Takes over the zone pointers themselves. Zones already held must not be passed, since
// clearRectZones deletes those first. An empty list leaves the current zones in place and returns
// false, and no signal is sent in either case.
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
        // With a unique connection, connecting a zone that is already connected has no effect, so
        // its signals are not relayed twice.
        connect(zone, &AdjustRectZone::signal_adjustDataChanged, this, &SeamAdjustDataModel::on_adjustDataChanged,
                Qt::UniqueConnection);
        connect(zone, &AdjustRectZone::signal_seamCancelTarget, this, &SeamAdjustDataModel::on_seamCancelTarget,
                Qt::UniqueConnection);
        connect(zone, &AdjustRectZone::signal_seamSetTarget, this, &SeamAdjustDataModel::on_seamSetTarget,
                Qt::UniqueConnection);
    } else {
        // Drops every connection from this zone to the model at once, and leaves other receivers
        // of the zone connected.
        disconnect(zone, nullptr, this, nullptr);
    }
}

void SeamAdjustDataModel::clearRectZones()
{
    while (!m_zones.isEmpty()) {
        AdjustRectZone *zone = m_zones.takeFirst();
        // Disconnected first, so that nothing the zone emits while it is being destroyed reaches
        // the model.
        connectAdjustRectZoneSignal(zone, false);
        delete zone;
    }
}

// Replaces the zones of one cabinet with a grid of columns by rows, appended at the end of the
// list. Old zones are matched by comparing cabinet records, so cabinet may be a copy. If columns
// or rows is zero or negative, the old zones go and no new ones are made. The caller has to
// announce the new list.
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
        // The zone is already out of the list but still alive, so a directly connected receiver
        // can read it here.
        emit signal_rectZoneRemoved(this, zone);
        lastNum = zone->getRectNum();
        removed.append(zone);
    }

    QString number;
    // indexOf compares pointers, so a copy of a cabinet is not found even if its contents match.
    // The number then comes from the last zone removed: "3-2" gives "3". Without a removed zone it
    // stays empty.
    const int position = m_cabinets.indexOf(cabinet);
    if (position >= 0)
        number = QString::number(position + 1);
    else
        number = lastNum.section(QLatin1Char('-'), 0, 0);

    const uint width = cabinet->getWidth();
    const uint height = cabinet->getHeight();
    // A cabinet kept whole gets the plain number, such as "3", without a part after a dash.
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
                // The last column and row take the pixels that do not divide evenly, so the grid
                // covers the cabinet exactly. A width of 130 in 4 columns gives 32, 32, 32 and 34.
                const uint w = cw + (c == columns - 1 ? rw : 0);
                const uint h = ch + (r == rows - 1 ? rh : 0);
                // Parts count from 1 along each row: with 4 columns, the first zone of the second
                // row of cabinet 3 is "3-5".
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
    // Carries the full zone list, including zones of cabinets that were not split.
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

bool SeamAdjustDataModel::SplitAllCabinet(int columns, int rows)
{
    if (m_cabinets.isEmpty())
        return false;
    // Sent while the old zones still exist, so receivers can let go of their pointers before
    // clearRectZones deletes them.
    emit signal_rectZoneRemovedAll(this);
    clearRectZones();
    for (CabinetInfo *cabinet : qAsConst(m_cabinets))
        GetAdjustRectZoneFromCabinet(cabinet, columns, rows);
    emit signal_RectZoneAdded(this, m_zones);
    return true;
}

// Returns to one zone per cabinet, covering it whole and numbered by its place in the sorted list.
// The lines on the old zones are deleted with them or left behind, as the new zones start from the
// cabinet alone.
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
    // notify governs only the model's own signal, sent before the zones change. Signals the zones
    // emit in the loop are relayed either way.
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
    // Loops over a copy of the list, so a receiver that adds or removes zones in response to a
    // change does not disturb the iteration.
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
    // The cast yields null if the sender is not an AdjustRectZone, and receivers then get a null
    // zone.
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

namespace {

// The pixels of a zone's seam in cabinet coordinates, and the index of its
// first pixel along the side (rows for the left and right sides, columns for
// the top and bottom ones).
struct SeamPixels
{
    QRect area;
    bool vertical = false;
    int first = 0;
};

// Sides leave out the corner pixels, which have types of their own. For a 64 by 64 zone at (0,0),
// the left side is column 0, rows 1 to 62, with first 1, and the left top corner is pixel (0,0). A
// zone 2 pixels wide has an empty top side, from column 1 to 0, which the caller skips. Corners
// keep the default first of 0.
SeamPixels seamPixels(const AdjustRectZone &zone, SeamAdjustDataInLine::SeamType type)
{
    const int x = zone.getXInCab();
    const int y = zone.getYInCab();
    const int r = x + zone.getWidth() - 1;
    const int b = y + zone.getHeight() - 1;
    switch (type) {
    case SeamAdjustDataInLine::LeftBorder: return {QRect(QPoint(x, y + 1), QPoint(x, b - 1)), true, y + 1};
    case SeamAdjustDataInLine::TopBorder: return {QRect(QPoint(x + 1, y), QPoint(r - 1, y)), false, x + 1};
    case SeamAdjustDataInLine::RightBorder: return {QRect(QPoint(r, y + 1), QPoint(r, b - 1)), true, y + 1};
    case SeamAdjustDataInLine::BottomBorder: return {QRect(QPoint(x + 1, b), QPoint(r - 1, b)), false, x + 1};
    case SeamAdjustDataInLine::LeftTopPos: return {QRect(QPoint(x, y), QPoint(x, y))};
    case SeamAdjustDataInLine::RightTopPos: return {QRect(QPoint(r, y), QPoint(r, y))};
    case SeamAdjustDataInLine::LeftBottomPos: return {QRect(QPoint(x, b), QPoint(x, b))};
    case SeamAdjustDataInLine::RightBottomPos: return {QRect(QPoint(r, b), QPoint(r, b))};
    }
    return {};
}

} // namespace

// Rebuilds seam lines from the rectangles the keepers hold, one line for each seam and rectangle
// that share pixels. Zones are matched to keepers by cabinet key; if two keepers have the same
// key, the later one is used. Zones without a keeper are left alone.
void SeamAdjustDataModel::takeHeldValues(const QList<CabinetAdjustKeeper *> &held)
{
    QHash<QString, const CabinetAdjustKeeper *> byCabinet;
    for (const CabinetAdjustKeeper *keeper : held)
        if (keeper && keeper->getCabinetInf())
            byCabinet.insert(seamCabinetKey(*keeper->getCabinetInf()), keeper);
    if (byCabinet.isEmpty())
        return;
    static const SeamAdjustDataInLine::SeamType types[] = {
        SeamAdjustDataInLine::LeftBorder,    SeamAdjustDataInLine::TopBorder,   SeamAdjustDataInLine::RightBorder,
        SeamAdjustDataInLine::BottomBorder,  SeamAdjustDataInLine::LeftTopPos,  SeamAdjustDataInLine::RightTopPos,
        SeamAdjustDataInLine::LeftBottomPos, SeamAdjustDataInLine::RightBottomPos};
    for (AdjustRectZone *zone : qAsConst(m_zones)) {
        const CabinetAdjustKeeper *keeper =
            zone->getCabInfo() ? byCabinet.value(seamCabinetKey(*zone->getCabInfo())) : nullptr;
        if (!keeper)
            continue;
        QList<SeamAdjustDataInLine *> lines;
        for (const SeamAdjustDataInLine::SeamType type : types) {
            const SeamPixels seam = seamPixels(*zone, type);
            if (seam.area.isEmpty())
                continue;
            for (const AdjustRectInfo *rect : keeper->getAdjustRectInfoList()) {
                // A factor of exactly 1 leaves the brightness unchanged, so it needs no line.
                if (rect->getAdjustValue() == 1.0f)
                    continue;
                // Uses the stored rectangle and not X and Width, which may have been widened. Both
                // areas are in cabinet coordinates, so no shift is needed.
                const QRect common = seam.area.intersected(rect->getRect());
                if (common.isEmpty())
                    continue;
                int start = 0;
                int end = 0;
                if (SeamAdjustDataInLine::isSide(type)) {
                    // Indexes count from the first side pixel after the corner. For a zone
                    // starting at row 64, first is 65, so a held rectangle over rows 70 to 80
                    // gives 5 to 15. Corners are a single pixel and stay at 0 to 0.
                    start = (seam.vertical ? common.top() : common.left()) - seam.first;
                    end = (seam.vertical ? common.bottom() : common.right()) - seam.first;
                }
                lines.append(new SeamAdjustDataInLine(type, start, end, rect->getAdjustValue()));
            }
        }
        zone->addAdjustList(lines);
    }
}
