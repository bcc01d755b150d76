/*
 * Compares stored seam records and zones with the cabinets of the current screen. The list checks
 * find the target cabinet through seamCabinetAt, then test areas, factors and, where asked, size
 * and place. They stop at the first mismatch, so one bad entry refuses the whole list, while an
 * empty list passes.
 */
#include "seamrecordcheck.h"

#include "adjustrectzone.h"
#include "cabinetadjustkeeper.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

#include <QRect>

#include <cmath>

namespace {

bool sameSize(const CabinetInfo &a, const CabinetInfo &b)
{
    return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight();
}

// QRect edges are inclusive: in a cabinet 128 wide, x 0 and width 128 give right 127, which
// passes. A width of 0 gives right = left - 1 and fails.
bool insideCabinet(const QRect &area, const CabinetInfo &cabinet)
{
    return area.left() >= 0 && area.top() >= 0 && area.right() >= area.left() && area.bottom() >= area.top()
        && qint64(area.right()) < qint64(cabinet.getWidth()) && qint64(area.bottom()) < qint64(cabinet.getHeight());
}

} // namespace

// Devices are matched by port name and ID, not by pointer, so a record that carries its own device
// object still finds its cabinet. A record without a device matches nothing.
const CabinetInfo *seamCabinetAt(const CabinetInfo &record, const QList<CabinetInfo *> &cabinets)
{
    const DeviceBaseInfo *device = record.getDeviceInfo();
    if (!device)
        return nullptr;
    for (const CabinetInfo *candidate : cabinets) {
        const DeviceBaseInfo *d = candidate ? candidate->getDeviceInfo() : nullptr;
        if (d && d->getCommPortName() == device->getCommPortName() && d->getDeviceID() == device->getDeviceID()
            && candidate->getUnPortID() == record.getUnPortID()
            && candidate->getUnConnectID() == record.getUnConnectID())
            return candidate;
    }
    return nullptr;
}

bool seamUsableFactor(float value)
{
    return std::isfinite(value) && value > 1.0f / 32.0f && value < 32.0f;
}

bool seamRecordsFit(const QList<CabinetAdjustKeeper *> &records, const QList<CabinetInfo *> &cabinets)
{
    for (const CabinetAdjustKeeper *record : records) {
        const CabinetInfo *target =
            record && record->getCabinetInf() ? seamCabinetAt(*record->getCabinetInf(), cabinets) : nullptr;
        if (!target)
            return false;
        for (const AdjustRectInfo *r : record->getAdjustRectInfoList())
            if (!insideCabinet(r->getRect(), *target) || !seamUsableFactor(r->getAdjustValue()))
                return false;
    }
    return true;
}

bool seamRecordsMadeOn(const QList<CabinetAdjustKeeper *> &records, const QList<CabinetInfo *> &cabinets)
{
    if (!seamRecordsFit(records, cabinets))
        return false;
    // seamRecordsFit must pass first: it has shown that every record has a cabinet and a match, so
    // neither dereference here can meet a null.
    for (const CabinetAdjustKeeper *record : records)
        if (!sameSize(*seamCabinetAt(*record->getCabinetInf(), cabinets), *record->getCabinetInf()))
            return false;
    return true;
}

bool seamZonesMadeOn(const QList<AdjustRectZone *> &zones, const QList<CabinetInfo *> &cabinets)
{
    for (const AdjustRectZone *zone : zones) {
        // The zone carries the cabinet as it was when the zone was made; the target is the one now
        // at that address.
        const CabinetInfo *made = zone ? zone->getCabInfo() : nullptr;
        const CabinetInfo *target = made ? seamCabinetAt(*made, cabinets) : nullptr;
        if (!target || !sameSize(*target, *made) || target->getPositionX() != made->getPositionX()
            || target->getPositionY() != made->getPositionY())
            return false;
        const QRect area(zone->getXInCab(), zone->getYInCab(), zone->getWidth(), zone->getHeight());
        if (!insideCabinet(area, *target))
            return false;
        for (const SeamAdjustDataInLine *line : zone->getAllAdjustList())
            if (!seamUsableFactor(line->getAdjustValue()))
                return false;
    }
    return true;
}
