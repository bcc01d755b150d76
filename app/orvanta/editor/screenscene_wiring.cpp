// Wiring by pattern, the current port, connection chains and line edits.
#include "screenscene.h"
#include "selectionbatch.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"
#include "cabinetlib/portcapacity.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "devicesupport.h"

#include <QUndoStack>

#include <algorithm>

namespace {

// Null for a null pointer or for an item of another kind, so a mixed selection can be filtered
// with one test. The cast is static, which makes the type() check before it essential.
CabinetControl *cabinetOf(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

LineControl *lineOf(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Line ? static_cast<LineControl *>(item) : nullptr;
}

// 0xFFFF is the number of a cabinet that has no place in a chain; numbering within a chain starts
// at 0.
quint16 indexOf(const CabinetControl *cabinet)
{
    return cabinet->cabinetInfo()->getUnConnectID();
}

void setIndex(CabinetControl *cabinet, quint16 index)
{
    cabinet->cabinetInfo()->setUnConnectID(index);
}

// Port and number change together. Callers pass -1 and 0xFFFF to take a cabinet out of its chain.
void setPortAndIndex(CabinetControl *cabinet, qint8 port, quint16 index)
{
    cabinet->cabinetInfo()->setUnPortID(port);
    cabinet->cabinetInfo()->setUnConnectID(index);
}

// A port is identified by link name, device and port number together, since the same numbers can
// occur on another link. The ids are signed bytes, so a caller holding 255 must cast it to qint8
// to match a stored -1.
bool samePort(const CabinetInfo *a, const QString &portName, qint8 deviceIndex, qint8 portIndex)
{
    return a->getDeviceInfo()->getDeviceID() == deviceIndex && a->getUnPortID() == portIndex
           && a->getDeviceInfo()->getCommPortName() == portName;
}

// Start and end corner kinds of each pattern: bit 0 right, bit 1 bottom.
int startCorner(LineConnectType pattern)
{
    switch (pattern) {
    case LeftTopToRightBottom:
    case TopLeftToBottomRight:
        return 0;
    case RightTopToLeftBottom:
    case TopRightToBottomLeft:
        return 1;
    case RightBottomToLeftTop:
    case BottomRightToTopLeft:
        return 3;
    case LeftBottomToRightTop:
    case BottomLeftToTopRight:
        return 2;
    default:
        // Callers must test for this before they look at the bits: -1 has every bit set and would
        // read as right and bottom.
        return -1;
    }
}

// The scan functions return early on a value outside 0 to 7, as their default branches would
// otherwise treat it as one of the real patterns.
bool validPattern(LineConnectType pattern)
{
    return int(pattern) >= 0 && int(pattern) <= 7;
}

} // namespace

// ---- wiring by pattern ----

void ScreenScene::addLineForCabinets(LineConnectType pattern, QList<QGraphicsItem *> items)
{
    if (m_currDeviceId < 0 || m_currPortId < 0)
        return;
    // Refused before the step opens, so what could be redone stays.
    if (selectedItems().isEmpty() && items.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体，不能连线。"), false);
        return;
    }
    // Taken before the first command runs, so that the comparison after addLines sees the net
    // effect of the whole step and not the commands that led to it.
    const QVector<QVariantList> before = wiringState();
    beginUndoStep();
    addLines(pattern, items);
    // Rewired as they were (wired cabinets of another port, the same
    // pattern): no edit, nothing to undo or save.
    endUndoStep(wiringState() == before);
    update();
}

// One row per cabinet on this scene, in the order of m_cabinets, so two snapshots compare equal
// when nothing differs. Position and angle are part of it because wiring can turn a cabinet back
// to 0 degrees.
QVector<QVariantList> ScreenScene::wiringState() const
{
    QVector<QVariantList> state;
    state.reserve(m_cabinets.size());
    for (CabinetControl *cabinet : m_cabinets) {
        if (cabinet->scene() != this)
            continue;
        const CabinetInfo *info = cabinet->cabinetInfo();
        // The cabinet at the far end is recorded, not the line itself: rewiring builds new line
        // objects, and their addresses would make an unchanged chain look edited.
        const LineControl *out = cabinet->getLineOut();
        state.append({QVariant::fromValue<quintptr>(quintptr(cabinet)), info->getDeviceInfo()->getCommPortName(),
                      int(info->getDeviceInfo()->getDeviceID()), int(info->getUnPortID()),
                      int(info->getUnConnectID()), info->getRotationAngle(), cabinet->pos(),
                      QVariant::fromValue<quintptr>(quintptr(out ? out->getToCabinet() : nullptr)),
                      info->isBelongDevice()});
    }
    return state;
}

// Groups the cabinets by port, then for each port orders them by the pattern, drops those the port
// cannot take, links the rest and releases the refused ones. Every change goes through the undo
// stack, so the caller has to have a step open.
void ScreenScene::addLines(LineConnectType pattern, QList<QGraphicsItem *> &items)
{
    if (m_currDeviceId < 0 || m_currPortId < 0)
        return;
    const auto selected = selectedItems();
    m_selectedItems.clear();
    for (QGraphicsItem *item : selected) {
        if (cabinetOf(item))
            m_selectedItems.append(item);
    }
    // Kept beside m_selectedItems for the search for the port's tail in addLineControl: cabinets
    // of this run may have lost lines and frame by then and must not be taken for a chain that was
    // already there.
    m_wiringRun = m_selectedItems;
    emit signal_getCurrDeviceResolution(m_currDeviceInfo);

    PortMap ports;
    // A lone cabinet is treated differently from a group: it is taken off whatever port it was on
    // and goes to the current port. In a group, wired cabinets stay on the port they have.
    if (m_selectedItems.size() == 1 && items.isEmpty()) {
        QGraphicsItem *onlyItem = m_selectedItems.first();
        CabinetControl *only = cabinetOf(onlyItem);
        // Taking a lone cabinet off its port clears the selection lists.
        breakLine();
        m_selectedItems = {onlyItem};
        ports.insert(getCurrStructCabinetData(), m_selectedItems);
        // A device model without rotation support needs its cabinets at 0 degrees, so the turn is
        // undone here, as a command inside the same step.
        if (!CommonFunction::isDeviceSurpportRotation(m_currDeviceInfo->getDevModelID())
            && only->cabinetInfo()->getRotationAngle() != 0)
            // About its own pivot: turned back about another point the undo
            // would put it somewhere else.
            m_undoStack->push(new CabinetRotateCommand(this, only, only->mapToScene(only->getPtCenter()), 0,
                                                       only->cabinetInfo()->getRotationAngle()));
    } else {
        GetCabListInPorts(items, ports);
        // Wired cabinets are rewired within their own port, whatever port is
        // current: a user who picked another port is told so, else the run
        // looks as if it did nothing.
        const StructCabinet current = getCurrStructCabinetData();
        // This loop just looks for a reason to tell the user; it changes no grouping. It is
        // skipped for a given item list, and it stops at the first foreign port so that the
        // message appears once.
        for (auto it = ports.cbegin(); items.isEmpty() && it != ports.cend(); ++it) {
            const StructCabinet &key = it.key();
            const bool other = qint8(key.deviceId) != qint8(current.deviceId)
                               || qint8(key.portId) != qint8(current.portId)
                               || key.commPortName != current.commPortName;
            if (other && !it.value().isEmpty()) {
                emit updateStatusBarMessage(tr("已连线的箱体留在原网口上，要连到当前网口请先断开其连线。"), false);
                break;
            }
        }
    }

    // Each port is wired on its own, with its own occupied area and its own scan, so a full port
    // does not stop the others.
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        QPointF start, end;
        // The area already taken on the port is the starting point for the load check. It comes
        // back as (-1, -1) when no framed cabinet is on the port.
        getCurrPortLoadCapacityPos(pattern, it.key(), start, end);
        // The scan appends to m_nearItems and continues from m_scanParity. Without both resets,
        // cabinets of the previous port would be wired again and the first row could run the wrong
        // way.
        m_nearItems.clear();
        m_scanParity = 0;
        GetCabinetsInCurrConnectType(it.value(), pattern);
        // A copy, because addLineControl clears and refills m_nearItems while the loop over the
        // refused cabinets below still needs the full order.
        const QList<QGraphicsItem *> ordered = m_nearItems;
        m_scanParity = 0;
        QList<QGraphicsItem *> admitted = getCabinetsToAddLineInCurrPort(it.key(), start, end, pattern, ordered);
        if (!admitted.isEmpty()) {
            m_nearItems.clear();
            addLineControl(pattern, items, admitted, it.key());
        }
        // A cabinet the port does not take leaves its device: the number its
        // old chain left it would otherwise send it onto a receiving card of
        // the new chain, and bring it back into the chain when the project is
        // opened again. The undo gives it back what it had, not a place on
        // the port: a free cabinet put there would widen the port's area for
        // the next pattern.
        for (QGraphicsItem *item : ordered) {
            CabinetControl *cabinet = cabinetOf(item);
            // A refused cabinet that still has a line keeps its place. One with neither a device
            // nor a number has nothing to give up, so no command is pushed for it.
            if (cabinet && !admitted.contains(item) && !cabinet->hasLine()
                && (cabinet->cabinetInfo()->isBelongDevice() || indexOf(cabinet) != 0xFFFF))
                m_undoStack->push(new LeaveDeviceCommand(this, cabinet, it.key()));
        }
    }

    {
        // The braces end the batch before the signals below go out. The whole selection is
        // restored, refused cabinets included, since breaking lines may have changed it.
        const SelectionBatch batch(this);
        for (QGraphicsItem *item : qAsConst(m_selectedItems))
            item->setSelected(true);
    }
    // The list holds plain pointers and describes this run alone, so it must not outlive it.
    m_wiringRun.clear();
    update();
    if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving) {
        updateOperateDeviceCtrl();
        emit signal_screenDataChanged();
    }
    sceneHasChanged();
}

// Fills the map from port to cabinets. A given item list forms one group. Otherwise wired cabinets
// are grouped by the port they are on and free ones go to the current port. Cabinets leave this
// method without lines if they were selected and wired, ready to be linked in the new order.
void ScreenScene::GetCabListInPorts(const QList<QGraphicsItem *> &items, PortMap &ports)
{
    QList<QGraphicsItem *> freeList;
    QList<QGraphicsItem *> linked;
    for (QGraphicsItem *item : qAsConst(m_selectedItems)) {
        CabinetControl *cabinet = cabinetOf(item);
        if (!cabinet)
            continue;
        if (!cabinet->hasLine()) {
            // A free cabinet takes the current port at once, through the undo stack, before any
            // group is formed.
            pushCurrCabinetData(cabinet);
            freeList.append(item);
        } else {
            linked.append(item);
        }
    }
    auto keyOf = [](const CabinetControl *cabinet) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        StructCabinet key;
        key.commPortName = info->getDeviceInfo()->getCommPortName();
        key.modelId = info->getDeviceInfo()->getDevModelID();
        key.deviceId = info->getDeviceInfo()->getDeviceID();
        key.portId = info->getUnPortID();
        return key;
    };
    // A given list is kept whole under the port of its last cabinet, wherever the others are.
    // Items of other kinds are dropped, and a list without a cabinet adds no group.
    if (!items.isEmpty()) {
        QList<QGraphicsItem *> group;
        CabinetControl *last = nullptr;
        for (QGraphicsItem *item : items) {
            if (CabinetControl *cabinet = cabinetOf(item)) {
                group.append(item);
                last = cabinet;
            }
        }
        if (!group.isEmpty())
            ports.insert(keyOf(last), group);
        return;
    }
    if (!linked.isEmpty()) {
        for (QGraphicsItem *item : qAsConst(linked)) {
            const CabinetInfo *info = cabinetOf(item)->cabinetInfo();
            const StructCabinet key = keyOf(cabinetOf(item));
            // Several selected cabinets usually share a port. The first of them collects the whole
            // group, so the later ones have nothing to add.
            if (ports.contains(key))
                continue;
            QList<QGraphicsItem *> group;
            for (QGraphicsItem *other : qAsConst(linked)) {
                if (samePort(cabinetOf(other)->cabinetInfo(), info->getDeviceInfo()->getCommPortName(),
                             info->getDeviceInfo()->getDeviceID(), info->getUnPortID()))
                    group.append(other);
            }
            // A lone wired cabinet left behind is rewired with the rest.
            QList<QGraphicsItem *> left;
            // Looks for numbered cabinets of the port that are not selected. With three of a chain
            // of four selected, one is left and joins the group, making four. With two selected,
            // two are left: they keep their chain, and the group is later linked behind its tail.
            const auto all = this->items(Qt::DescendingOrder);
            for (QGraphicsItem *other : all) {
                CabinetControl *c = cabinetOf(other);
                if (!c || c->isSelected() || indexOf(c) == 0xFFFF)
                    continue;
                if (samePort(c->cabinetInfo(), info->getDeviceInfo()->getCommPortName(),
                             info->getDeviceInfo()->getDeviceID(), info->getUnPortID()))
                    left.append(other);
            }
            // It stays on its own port with them: the free list goes to the
            // current port, which may be another one.
            if (left.size() == 1)
                group.append(left.first());
            ports.insert(key, group);
        }
        // The current port may already have a group of its own wired cabinets, and the free ones
        // must then join it: a plain insert would replace that group. An empty free list does no
        // harm, as an empty group is not wired.
        StructCabinet current = getCurrStructCabinetData();
        auto found = ports.find(current);
        if (found != ports.end())
            found.value().append(freeList);
        else
            ports.insert(current, freeList);
        // Done last, after all groups exist. Deleting lines renumbers cabinets and can take them
        // off their port, which would spoil the keys and the comparisons above.
        for (QGraphicsItem *item : qAsConst(linked))
            deleteCabinetLine(item, false, true);
        return;
    }
    ports.insert(getCurrStructCabinetData(), freeList);
}

// Puts the items in serpentine order and appends them to m_nearItems, which the caller clears.
// Take four 100 x 100 cabinets with corners at 0 and 100 on both axes. LeftTopToRightBottom gives
// (0,0), (100,0), then the second row backwards: (100,100), (0,100).
void ScreenScene::GetCabinetsInCurrConnectType(const QList<QGraphicsItem *> &items, LineConnectType pattern)
{
    if (items.isEmpty() || !validPattern(pattern))
        return;
    // Each band starts at the first remaining cabinet in the start order and
    // takes the cabinets within its reference's extent on that axis: a run
    // at the front of the same order. One sort, then one pass: linear in
    // the bands instead of a sort of the rest per band.
    bool rows = false;
    bool fromLow = false; // from the top for rows, from the left for columns
    // Sets which axis is cut into bands and from which side. The two patterns left to the default
    // work in columns from the right.
    switch (pattern) {
    case LeftTopToRightBottom:
    case TopRightToBottomLeft:
        rows = true;
        fromLow = true;
        break;
    case RightBottomToLeftTop:
    case BottomLeftToTopRight:
        rows = true;
        break;
    case LeftBottomToRightTop:
    case TopLeftToBottomRight:
        fromLow = true;
        break;
    default:
        break;
    }
    QList<QGraphicsItem *> order = items;
    // All members of a band must lie next to each other for the single pass below, and this sort
    // on the band axis ensures that.
    sortScanningData(order, rows ? ScanByY : ScanByX, fromLow ? SortAscending : SortDescending);
    int pos = 0;
    while (pos < order.size()) {
        CabinetControl *ref = cabinetOf(order.at(pos));
        const double v0 = rows ? order.at(pos)->scenePos().y() : order.at(pos)->scenePos().x();
        // An item that is no cabinet has no extent and so forms a band by itself.
        const double extent = ref ? (rows ? ref->getCabinetHeight() : ref->getCabinetWidth()) : 0;
        int end = pos + 1;
        while (end < order.size()) {
            const double v = rows ? order.at(end)->scenePos().y() : order.at(end)->scenePos().x();
            // Half a unit of tolerance keeps touching neighbours apart. With a reference at 0 and
            // an extent of 100, a cabinet at 99 still belongs to the band and one at 99.6 opens
            // the next.
            if (fromLow ? !(v < v0 + extent - 0.5) : !(v > v0 - extent + 0.5))
                break;
            ++end;
        }
        // Reduced before use, so the small signed counter cannot overflow however many bands there
        // are. As a member it carries over to the next call unless the caller resets it.
        m_scanParity = qint8(m_scanParity % 2);
        const bool odd = m_scanParity == 1;
        bool ascending = false;
        // Chooses the direction along the band. The patterns listed here begin at the low end,
        // left or top, and the others at the high end; each following band turns round.
        switch (pattern) {
        case LeftTopToRightBottom:
        case RightTopToLeftBottom:
        case TopLeftToBottomRight:
        case BottomLeftToTopRight:
            ascending = !odd;
            break;
        default:
            ascending = odd;
            break;
        }
        QList<QGraphicsItem *> band = order.mid(pos, end - pos);
        sortScanningData(band, rows ? ScanByX : ScanByY, ascending ? SortAscending : SortDescending);
        ++m_scanParity;
        m_nearItems.append(band);
        pos = end;
    }
}

// The first item in the band order of the pattern. The list is taken by value, so sorting it
// leaves the caller's order alone. The choice of axis and direction has to agree with the table in
// GetCabinetsInCurrConnectType.
QGraphicsItem *ScreenScene::FindStartItem(QList<QGraphicsItem *> items, LineConnectType pattern)
{
    if (items.isEmpty() || !validPattern(pattern))
        return nullptr;
    switch (pattern) {
    case LeftTopToRightBottom:
    case TopRightToBottomLeft:
        sortScanningData(items, ScanByY, SortAscending);
        break;
    case RightBottomToLeftTop:
    case BottomLeftToTopRight:
        sortScanningData(items, ScanByY, SortDescending);
        break;
    case LeftBottomToRightTop:
    case TopLeftToBottomRight:
        sortScanningData(items, ScanByX, SortAscending);
        break;
    default:
        sortScanningData(items, ScanByX, SortDescending);
        break;
    }
    return items.first();
}

// The scan finds its own starting point, so the start item has no influence. The result is in
// m_nearItems.
void ScreenScene::findItemNearItem(QGraphicsItem *start, QList<QGraphicsItem *> items, LineConnectType pattern)
{
    Q_UNUSED(start)
    GetCabinetsInCurrConnectType(items, pattern);
}

// Collects the cabinets of the reference's row, sorted by x. The reference has to be the outermost
// item on the side the scan starts from: the test has one bound, so with fromTop anything above
// the reference is included too.
QList<QGraphicsItem *> ScreenScene::GetRowCabinets(sortType sort, const QList<QGraphicsItem *> &items,
                                                   QGraphicsItem *reference, bool fromTop)
{
    QList<QGraphicsItem *> row;
    CabinetControl *ref = cabinetOf(reference);
    if (!ref || items.isEmpty())
        return row;
    const double y0 = ref->scenePos().y();
    const double h = ref->getCabinetHeight();
    for (QGraphicsItem *item : items) {
        const double y = item->scenePos().y();
        if (fromTop ? y < y0 + h - 0.5 : y > y0 - h + 0.5)
            row.append(item);
    }
    sortScanningData(row, ScanByX, sort);
    return row;
}

// The column counterpart of GetRowCabinets, with the same condition: with fromLeft the reference
// must be the leftmost item, or those left of it are taken as well.
QList<QGraphicsItem *> ScreenScene::GetColumnCabinets(sortType sort, const QList<QGraphicsItem *> &items,
                                                      QGraphicsItem *reference, bool fromLeft)
{
    QList<QGraphicsItem *> column;
    CabinetControl *ref = cabinetOf(reference);
    if (!ref || items.isEmpty())
        return column;
    const double x0 = ref->scenePos().x();
    const double w = ref->getCabinetWidth();
    for (QGraphicsItem *item : items) {
        const double x = item->scenePos().x();
        if (fromLeft ? x < x0 + w - 0.5 : x > x0 - w + 0.5)
            column.append(item);
    }
    sortScanningData(column, ScanByY, sort);
    return column;
}

// Sorts on one scene coordinate. The comparison must stay strict, since std::sort requires it, and
// items with equal coordinates may end up in either order.
void ScreenScene::sortScanningData(QList<QGraphicsItem *> &items, scanningType scanning, sortType sort)
{
    const bool byY = scanning == ScanByY;
    const bool ascending = sort == SortAscending;
    std::sort(items.begin(), items.end(), [byY, ascending](QGraphicsItem *a, QGraphicsItem *b) {
        const double va = byY ? a->scenePos().y() : a->scenePos().x();
        const double vb = byY ? b->scenePos().y() : b->scenePos().x();
        return ascending ? va < vb : va > vb;
    });
}

// Goes through the cabinets in wiring order and grows a rectangle from corner a, where the pattern
// starts, to the opposite corner b. The load is the area of that rectangle, gaps included: three
// 100 x 100 cabinets in an L shape count as 200 x 200, that is 40000 and not 30000.
QList<QGraphicsItem *> ScreenScene::getCabinetsToAddLineInCurrPort(const StructCabinet &port, QPointF a, QPointF b,
                                                                   LineConnectType pattern,
                                                                   const QList<QGraphicsItem *> &ordered)
{
    QList<QGraphicsItem *> admitted;
    if (ordered.isEmpty())
        return admitted;
    // The same record and rule as the port load panel, so that wiring never
    // admits what the panel then marks as overloaded.
    const DeviceBaseInfo *record = m_deviceRecord ? m_deviceRecord(port.commPortName, port.deviceId) : nullptr;
    // Without a device record the capacity comes from the model in the port key and the 8-bit
    // setting of the current device.
    const double capacity = record ? portCapacity(record->getDevModelID(), record->getIsEnabled8BitLoad())
                                   : portCapacity(port.modelId, m_currDeviceInfo->getIsEnabled8BitLoad());
    const bool inputKnown = !m_currDeviceResolution.isEmpty();
    const int corner = startCorner(pattern);
    // The check for a negative corner is needed because -1 has both bits set.
    const bool right = corner >= 0 && (corner & 1);
    const bool bottom = corner >= 0 && (corner & 2);
    for (QGraphicsItem *item : ordered) {
        CabinetControl *cabinet = cabinetOf(item);
        if (!cabinet)
            continue;
        const double x = cabinet->scenePos().x(), y = cabinet->scenePos().y();
        const double w = cabinet->getCabinetWidth(), h = cabinet->getCabinetHeight();
        // Trial corners. They replace a and b once the cabinet is admitted, so a refused one does
        // not enlarge the area for those after it.
        QPointF ca = a, cb = b;
        // A negative start means the port has no area yet, and the first cabinet defines it alone.
        // Otherwise each axis moves just the edge the cabinet sticks out over: an area from 0 to
        // 100 and a cabinet at 100 with width 100 moves b to 200.
        if (a.x() < -0.00001) {
            ca = QPointF(right ? x + w : x, bottom ? y + h : y);
            cb = QPointF(right ? x : x + w, bottom ? y : y + h);
        } else {
            // x axis
            if (right ? x + w > a.x() : x < a.x())
                ca.setX(right ? x + w : x);
            else if (right ? x < b.x() : x + w > b.x())
                cb.setX(right ? x : x + w);
            // y axis
            if (bottom ? y + h > a.y() : y < a.y())
                ca.setY(bottom ? y + h : y);
            else if (bottom ? y < b.y() : y + h > b.y())
                cb.setY(bottom ? y : y + h);
        }
        // Absolute values, because a pattern starting at the right or bottom has a at the larger
        // coordinate.
        const double width = std::abs(ca.x() - cb.x());
        const double height = std::abs(ca.y() - cb.y());
        // An input size of 0 x 0 is not known yet, not a limit.
        if (inputKnown
            && (width - m_currDeviceResolution.width() > 0.00001 || height - m_currDeviceResolution.height() > 0.00001)) {
            emit updateStatusBarMessage(tr("部分箱体超出当前分辨率，不进行连线。"), false);
            // The loop goes on after a refusal, as a later cabinet may still lie within the area
            // or enlarge it less.
            continue;
        }
        if (width * height - capacity > 0.00001) {
            emit updateStatusBarMessage(tr("部分箱体超出当前网口带载，不进行连线。"), false);
            continue;
        }
        admitted.append(item);
        a = ca;
        b = cb;
    }
    return admitted;
}

// Links the admitted cabinets of one port in pattern order, behind the chain the port already has.
// It first finds the tail of that chain, then adds a line per neighbouring pair, and last
// renumbers around a given item list.
void ScreenScene::addLineControl(LineConnectType pattern, QList<QGraphicsItem *> &items,
                                 QList<QGraphicsItem *> &admitted, const StructCabinet &port)
{
    m_nearItems.clear();
    m_scanParity = 0;
    if (admitted.isEmpty())
        return;
    CabinetControl *tail = nullptr;
    const auto all = this->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        CabinetControl *c = cabinetOf(item);
        // Cabinets being wired now are no candidates for the tail, whether they came by selection
        // or by the given list.
        if (!c || (!items.isEmpty() && items.contains(item)) || c->isSelected())
            continue;
        // The one cabinet a deletion leaves of a chain keeps its number but
        // no frame: it is still the port's tail. Cabinets of this run lose
        // their frames as their lines go, and are not.
        if (!c->getDeviceItem()
            && (indexOf(c) == 0xFFFF || !c->cabinetInfo()->isBelongDevice() || c->hasLine()
                || m_wiringRun.contains(item) || m_selectedItems.contains(item) || admitted.contains(item)))
            continue;
        if (!samePort(c->cabinetInfo(), port.commPortName, qint8(port.deviceId), qint8(port.portId)))
            continue;
        // The tail is the cabinet with the highest number on the port. It stays null when the port
        // has no other cabinet.
        if (!tail || indexOf(c) > indexOf(tail))
            tail = c;
    }
    // Scanned again over the admitted cabinets alone. If a whole row was refused, the rows after
    // it have to turn the other way for the chain to stay a serpentine.
    GetCabinetsInCurrConnectType(admitted, pattern);
    const QList<QGraphicsItem *> order = m_nearItems;
    // One cabinet gives no pair to link. It is tied to the tail, or, on an empty port, placed
    // there by a command of its own since no line can do it.
    if (order.size() == 1) {
        CabinetControl *only = cabinetOf(order.first());
        if (tail) {
            // A wired cabinet rewired within its own port keeps that port,
            // whichever port is current: it goes behind that port's tail.
            const StructCabinet current = getCurrStructCabinetData();
            if (qint8(port.deviceId) == qint8(current.deviceId) && qint8(port.portId) == qint8(current.portId)
                && port.commPortName == current.commPortName)
                pushCurrCabinetData(only);
            else if (!samePort(only->cabinetInfo(), port.commPortName, qint8(port.deviceId), qint8(port.portId)))
                pushCabinetPort(only, port);
            addLineControl(tail, only, true, false);
        } else {
            m_undoStack->push(new AddOneCabinetToDevice(this, only, port));
        }
    } else {
        // Starting from the tail makes the first line join the old chain and the new one. With a
        // null tail the first cabinet just becomes the head.
        CabinetControl *previous = tail;
        for (QGraphicsItem *item : order) {
            CabinetControl *current = cabinetOf(item);
            if (previous) {
                for (CabinetControl *c : {previous, current}) {
                    // An id of -1 reads as 255 when unsigned and means that no port or device is
                    // set. It is filled in before the line is added, while cabinets that already
                    // have both keep them.
                    if (quint8(c->cabinetInfo()->getUnPortID()) == 255
                        || quint8(c->cabinetInfo()->getDeviceInfo()->getDeviceID()) == 255)
                        pushCabinetPort(c, port);
                }
                // The result is not checked: after a refused pair the loop still moves on, and the
                // next line starts at the current cabinet.
                addLineControl(previous, current, true, false);
            }
            previous = current;
        }
    }
    if (!items.isEmpty()) {
        QList<CabinetControl *> given;
        for (QGraphicsItem *item : items) {
            if (CabinetControl *c = cabinetOf(item))
                given.append(c);
        }
        // Sorted by number so that the first entry is the one nearest the head of the chain.
        sortCabinets(given, 0);
        if (!given.isEmpty()) {
            CabinetControl *equal = findEqualCbainet(given.first(), &items);
            if (equal && equal->cabinetInfo()->isBelongDevice() && !items.contains(equal)) {
                const QList<QGraphicsItem *> behind = findBackItems(equal);
                if (!behind.isEmpty() && cabinetOf(behind.first())) {
                    // The first cabinet behind keeps its number and the rest follow without gaps,
                    // so a first number of 5 is followed by 6 and 7. Each change is a command and
                    // is undone with the step.
                    const quint16 first = indexOf(cabinetOf(behind.first()));
                    for (int k = 0; k < behind.size(); ++k) {
                        if (CabinetControl *c = cabinetOf(behind.at(k)))
                            m_undoStack->push(new setConnectIDCommand(this, c, quint16(first + k)));
                    }
                }
            }
        }
    }
}

// Links two cabinets through the undo stack, and returns false without any change when that would
// fork a chain. With refuseBusyTarget a target with any line is refused; without it the target may
// keep an outgoing line, which invertedLine relies on.
bool ScreenScene::addLineControl(CabinetControl *from, CabinetControl *to, bool refuseBusyTarget, bool keepNumbering)
{
    if (!from || !to || from == to || from->hasLineOut() || (refuseBusyTarget && to->hasLine()))
        return false;
    // The target's incoming side must be free for a chain to stay a chain.
    if (to->hasLineIn())
        return false;
    from->setZValue(m_bottomZValue);
    to->setZValue(m_bottomZValue);
    auto *line = new LineControl(from, to);
    // The command registers the line with both cabinets on redo.
    from->deleteLine(false, true);
    to->deleteLine(true, false);
    // New lines show even while the others are hidden.
    line->setVisible(true);
    // With keepNumbering the numbers are left as they are, for a caller that has already put them
    // right.
    m_undoStack->push(new AddLineCommand(this, line, keepNumbering));
    for (CabinetControl *c : {from, to}) {
        const double angle = c->cabinetInfo()->getRotationAngle();
        // Both ends are checked, as the source may also be turned while its device model has no
        // rotation support. The line is in place by now, and the turn back to 0 becomes a further
        // command.
        if (!CommonFunction::isDeviceSurpportRotation(c->cabinetInfo()->getDeviceInfo()->getDevModelID())
            && angle != 0) {
            c->getRotationCenterControl()->setIsmovedManually(true);
            // Worked out in scene coordinates while the cabinet is still turned, so that it turns
            // back about its own middle.
            const QPointF centre = c->mapToScene(QPointF(c->getCabinetWidth() / 2, c->getCabinetHeight() / 2));
            setItemRotationCenter(c, CabinetInfo::Center);
            m_undoStack->push(new CabinetRotateCommand(this, c, centre, 0, angle));
        }
    }
    return true;
}

// ---- current port ----

void ScreenScene::setCurrDeviceInfo(const StructCabinet &port, bool keepSelection)
{
    // Created on first use, which is why other methods here allow for a null m_currDeviceInfo.
    if (!m_currDeviceInfo)
        m_currDeviceInfo = new DeviceBaseInfo;
    m_currDeviceInfo->setCommPortName(port.commPortName);
    m_currDeviceInfo->setDeviceID(qint8(port.deviceId));
    m_currDeviceInfo->setProperty("DeviceType", port.modelId);
    m_currDeviceInfo->setHasChildPort(true);
    m_currDeviceInfo->setDevOnlineState(quint8(port.online));
    m_currPortId = short(port.portId);
    m_currDeviceId = short(port.deviceId);
    // Making a port current normally also selects its cabinets and returns to the normal mode.
    // keepSelection leaves both alone.
    if (!keepSelection) {
        selectCabinetsInCurrPort(port);
        emit changSceneMode(SceneModeNormal);
    }
}

// Appends to the list without clearing it. Just the cabinets with a device frame count, so a
// cabinet that kept its number but lost its frame is not found here.
void ScreenScene::getCabinetInCurrNetport(const QString &commPortName, unsigned char deviceIndex,
                                          unsigned char portIndex, QList<QGraphicsItem *> &list)
{
    const auto all = items(Qt::DescendingOrder);
    for (QGraphicsItem *item : all) {
        CabinetControl *c = cabinetOf(item);
        if (c && c->getDeviceItem()
            && samePort(c->cabinetInfo(), commPortName, qint8(deviceIndex), qint8(portIndex)))
            list.append(item);
    }
}

// Replaces the selection with the cabinets of the port. The list is complete before the selection
// is touched, and an empty port results in an empty selection.
void ScreenScene::selectCabinetsInCurrPort(const StructCabinet &port)
{
    m_selectedItems.clear();
    getCabinetInCurrNetport(port.commPortName, quint8(port.deviceId), quint8(port.portId), m_selectedItems);
    SelectionBatch::selectOnly(this, m_selectedItems);
    bringToTop();
    sceneHasChanged();
}

// Writes the port straight into the cabinet, with no undo. Inside an undo step pushCabinetPort is
// the one to use.
void ScreenScene::setCabinetData(CabinetControl *cabinet, const StructCabinet &port)
{
    if (!cabinet)
        return;
    DeviceBaseInfo *device = cabinet->cabinetInfo()->getDeviceInfo();
    device->setCommPortName(port.commPortName);
    device->setDeviceID(qint8(port.deviceId));
    device->setProperty("DeviceType", port.modelId);
    device->setHasChildPort(true);
    cabinet->cabinetInfo()->setUnPortID(qint8(port.portId));
}

// The pattern's steps: a cabinet takes its port inside the undo step.
void ScreenScene::pushCabinetPort(CabinetControl *cabinet, const StructCabinet &port)
{
    // A copy of the cabinet's own device data with the port fields replaced. The rest is kept, and
    // the cabinet is not altered until the command runs, so the undo can find the old state.
    DeviceBaseInfo device(*cabinet->cabinetInfo()->getDeviceInfo());
    device.setCommPortName(port.commPortName);
    device.setDeviceID(qint8(port.deviceId));
    device.setProperty("DeviceType", port.modelId);
    device.setHasChildPort(true);
    m_undoStack->push(new SetCabinetPortCommand(cabinet, device, qint8(port.portId)));
}

// Unlike pushCabinetPort, this takes over the complete data of the current device, not just its
// port fields. The cabinet's own data serves as the base when no current device exists.
void ScreenScene::pushCurrCabinetData(CabinetControl *cabinet)
{
    DeviceBaseInfo device(m_currDeviceInfo ? *m_currDeviceInfo : *cabinet->cabinetInfo()->getDeviceInfo());
    device.setDeviceID(qint8(m_currDeviceId));
    m_undoStack->push(new SetCabinetPortCommand(cabinet, device, qint8(getCurrStructCabinetData().portId)));
}

// Either restores a recorded place or assigns a new one. In both cases the signal at the end is
// sent, even if nothing was changed in value.
void ScreenScene::setStrucCabinetData(CabinetControl *cabinet, DeviceBaseInfo *device, bool giveConnect, bool restore,
                                      qint8 deviceIndex, qint8 portIndex, quint16 connectIndex, int newDeviceIndex)
{
    CabinetInfo *info = cabinet->cabinetInfo();
    if (restore) {
        info->getDeviceInfo()->setDeviceID(deviceIndex);
        info->setUnPortID(portIndex);
        info->setUnConnectID(connectIndex);
        // Restoring without a connection overrides the device and number set just above; the port
        // number stays as passed.
        if (!giveConnect) {
            info->getDeviceInfo()->setDeviceID(-1);
            info->setUnConnectID(0xFFFF);
        }
    } else {
        if (device)
            info->setDeviceinfo(device);
        info->getDeviceInfo()->setDeviceID(qint8(newDeviceIndex));
        info->setUnPortID(portIndex);
        if (giveConnect) {
            // Asked for after device and port are set. 0xFFFF means there is no number to continue
            // from, so the cabinet becomes the first with 0.
            const quint16 next =
                getDeviceMaxConnectedID(cabinet, newDeviceIndex, portIndex, info->getDeviceInfo()->getCommPortName());
            info->setUnConnectID(next == 0xFFFF ? 0 : next);
        }
    }
    emit addHaveDeviceCabinet(m_structCabinet);
}

// Gives the rectangle around the framed cabinets of a port as two opposite corners, start being
// where the pattern begins. For cabinets covering 0 to 200 by 0 to 100 and a right top pattern,
// start is (200, 0) and end is (0, 100).
void ScreenScene::getCurrPortLoadCapacityPos(LineConnectType pattern, const StructCabinet &port, QPointF &start,
                                             QPointF &end)
{
    // Stays like this for an empty port or an unknown pattern. getCabinetsToAddLineInCurrPort
    // reads the negative x as no area yet.
    start = QPointF(-1, -1);
    end = QPointF(-1, -1);
    QList<QGraphicsItem *> list;
    getCabinetInCurrNetport(port.commPortName, quint8(port.deviceId), quint8(port.portId), list);
    const int corner = startCorner(pattern);
    if (list.isEmpty() || corner < 0)
        return;
    double minX = -1, minY = -1, maxX = -1, maxY = -1;
    for (QGraphicsItem *item : qAsConst(list)) {
        CabinetControl *c = cabinetOf(item);
        if (!c)
            continue;
        const double x = c->scenePos().x(), y = c->scenePos().y();
        const double r = x + c->getCabinetWidth(), b = y + c->getCabinetHeight();
        minX = minX < 0 ? x : qMin(minX, x);
        minY = minY < 0 ? y : qMin(minY, y);
        maxX = maxX < 0 ? r : qMax(maxX, r);
        maxY = maxY < 0 ? b : qMax(maxY, b);
    }
    const bool right = corner & 1, bottom = corner & 2;
    start = QPointF(right ? maxX : minX, bottom ? maxY : minY);
    end = QPointF(right ? minX : maxX, bottom ? minY : maxY);
}

// The capacity depends on the kind of output and on the bit depth. Mind the negation: the last
// argument is true when the 8-bit load is not enabled.
double ScreenScene::portCapacity(int modelId, bool enabled8BitLoad)
{
    const bool coaxial = DeviceSupportControl::instance()->isSendcardSurpportCoaxial(modelId);
    return PortCapacity::getPortMaxLoadingPixels(coaxial ? PortCapacity::Coaxial : PortCapacity::Ethernet,
                                                 !enabled8BitLoad);
}

// Sorts by port when byPort is not 0, else by number. Ports are compared unsigned, so a port of -1
// counts as 255 and comes last, as do cabinets numbered 0xFFFF in the other order.
void ScreenScene::sortCabinets(QList<CabinetControl *> &cabinets, int byPort)
{
    if (byPort)
        std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl *a, CabinetControl *b) {
            return quint8(a->cabinetInfo()->getUnPortID()) < quint8(b->cabinetInfo()->getUnPortID());
        });
    else
        std::sort(cabinets.begin(), cabinets.end(),
                  [](CabinetControl *a, CabinetControl *b) { return indexOf(a) < indexOf(b); });
}

// Groups cabinets by device and then by port, each group sorted by number. With an empty input it
// returns false and leaves the map as it was.
bool ScreenScene::fromatCabinets(const QList<CabinetControl *> &cabinets,
                                 QMap<QString, QMap<int, QList<CabinetControl *>>> &devices)
{
    if (cabinets.isEmpty())
        return false;
    devices.clear();
    for (CabinetControl *c : cabinets) {
        const DeviceBaseInfo *device = c->cabinetInfo()->getDeviceInfo();
        // Separated, so that link "A1" device 11 and link "A11" device 1 differ.
        const QString key = device->getCommPortName() + QLatin1Char('-') + QString::number(int(device->getDeviceID()));
        devices[key][int(c->cabinetInfo()->getUnPortID())].append(c);
    }
    for (auto &ports : devices) {
        for (auto &list : ports)
            sortCabinets(list, 0);
    }
    return true;
}

// Searches by number and not by line. Ports are not compared, so the list should hold one chain;
// the first match wins if numbers repeat.
CabinetControl *ScreenScene::findNextCabinet(CabinetControl *cabinet, const QList<CabinetControl *> &cabinets)
{
    if (!cabinet)
        return nullptr;
    const quint16 next = quint16(indexOf(cabinet) + 1);
    for (CabinetControl *c : cabinets) {
        if (indexOf(c) == next)
            return c;
    }
    return nullptr;
}

// ---- connection chains ----

void ScreenScene::registerLine(LineControl *line)
{
    if (line)
        m_ownedLines.insert(line);
}

// Follows the incoming lines towards the head and appends each cabinet on the way, nearest first
// and without the starting one. In the chain A, B, C a start at C gives B, A.
void ScreenScene::findItemsByforward(QGraphicsItem *item)
{
    CabinetControl *cabinet = cabinetOf(item);
    // Remembers the cabinets passed, so that lines closing a ring end the walk and do not loop
    // forever.
    QSet<CabinetControl *> seen{cabinet};
    while (cabinet && cabinet->getLineIn()) {
        cabinet = cabinet->getLineIn()->getFromCabinet();
        if (seen.contains(cabinet))
            break;
        seen.insert(cabinet);
        m_frontItems.append(cabinet);
    }
}

// The same walk along the outgoing lines: in the chain A, B, C a start at A gives B, C.
// Renumbering depends on this order, since numbers are handed out by list position.
void ScreenScene::findItemsByBackward(QGraphicsItem *item)
{
    CabinetControl *cabinet = cabinetOf(item);
    QSet<CabinetControl *> seen{cabinet};
    while (cabinet && cabinet->getLineOut()) {
        cabinet = cabinet->getLineOut()->getToCabinet();
        if (seen.contains(cabinet))
            break;
        seen.insert(cabinet);
        m_backItems.append(cabinet);
    }
}

// The member list is a work area that the next call clears; the caller gets its own copy and can
// keep it while more chains are walked.
QList<QGraphicsItem *> ScreenScene::findFrontItems(QGraphicsItem *item)
{
    m_frontItems.clear();
    findItemsByforward(item);
    return m_frontItems;
}

QList<QGraphicsItem *> ScreenScene::findBackItems(QGraphicsItem *item)
{
    m_backItems.clear();
    findItemsByBackward(item);
    return m_backItems;
}

// Takes a line and returns the number for the cabinet it leads to: one more than its source, so 5
// behind a source numbered 4. A line without a source gives 1, and anything that is not a line
// gives 65535.
unsigned short ScreenScene::getFrontCabinetConnect(QGraphicsItem *item) const
{
    LineControl *line = lineOf(item);
    if (!line)
        return 65535;
    if (!line->getFromCabinet())
        return 1;
    return quint16(indexOf(line->getFromCabinet()) + 1);
}

// Both items must be cabinets, since neither is checked for null. Cabinets without a number, at
// 0xFFFF, come first.
bool ScreenScene::sortByConnectIDDescending(QGraphicsItem *a, QGraphicsItem *b)
{
    return indexOf(cabinetOf(a)) > indexOf(cabinetOf(b));
}

// Chains without a device keep a chain number in the port field, which tells them apart. While the
// counter fits, it is the number itself.
qint8 ScreenScene::devicelessChainNumber(int counter) const
{
    if (counter >= 0 && counter <= kMaxDevicelessChain)
        return qint8(counter);
    // Past the port field's room (and -1 meaning none): the lowest number
    // no device-less chain of this screen uses.
    QSet<int> used;
    for (CabinetControl *cabinet : m_cabinets) {
        const CabinetInfo *info = cabinet->cabinetInfo();
        // A cabinet on a device uses the same field for its real port, and one at 0xFFFF is in no
        // chain, so neither takes up a number.
        if (cabinet->scene() == this && !info->isBelongDevice() && info->getUnConnectID() != 0xFFFF)
            used.insert(info->getUnPortID());
    }
    for (int n = 0; n <= kMaxDevicelessChain; ++n) {
        if (!used.contains(n))
            return qint8(n);
    }
    // Reached when each number is taken; the new chain then shares the highest one.
    return qint8(kMaxDevicelessChain);
}

// Numbers the two ends of a line just added, or takes that back when undoing. Between cabinets of
// a device the whole chain behind is numbered too, while a pair outside any device also needs a
// chain number.
void ScreenScene::setLinedConnectID(LineControl *line, bool undoing, bool keepNumbering, unsigned short fromIndex,
                                    unsigned short toIndex)
{
    if (keepNumbering || !line)
        return;
    CabinetControl *a = line->getFromCabinet();
    CabinetControl *b = line->getToCabinet();
    if (!a || !b)
        return;
    const bool devices = a->cabinetInfo()->isBelongDevice() && b->cabinetInfo()->isBelongDevice();
    if (!devices) {
        if (!undoing) {
            quint16 c = 0;
            // A source with a predecessor continues that chain. Without one a new chain begins at
            // 0, and the counter of chains goes up.
            if (a->getLineIn()) {
                c = getFrontCabinetConnect(a->getLineIn());
            } else {
                ++m_maxPortId;
            }
            const qint8 port = devicelessChainNumber(m_maxPortId);
            setPortAndIndex(a, port, c);
            setPortAndIndex(b, port, quint16(c + 1));
        } else {
            // The mirror of adding: if the source was the head, the chain is gone, so the source
            // loses its place and the counter goes down. A source further along stays in the
            // remaining chain.
            if (!a->getLineIn()) {
                setPortAndIndex(a, -1, 0xFFFF);
                --m_maxPortId;
            }
            setPortAndIndex(b, -1, 0xFFFF);
        }
        return;
    }
    const QList<QGraphicsItem *> after = findBackItems(b);
    if (!undoing) {
        // Numbers run on from the predecessor of a. If that has 3, a gets 4, b gets 5 and those
        // behind get 6, 7 and so on; a head gets 0.
        const quint16 c = a->getLineIn() ? getFrontCabinetConnect(a->getLineIn()) : 0;
        setIndex(a, c);
        setIndex(b, quint16(c + 1));
        for (int i = 0; i < after.size(); ++i)
            setIndex(cabinetOf(after.at(i)), quint16(c + 2 + i));
    } else {
        // The recorded numbers are given back to both ends, and the cabinets behind follow on from
        // toIndex: with 0 they become 1, 2 and so on.
        setIndex(a, fromIndex);
        setIndex(b, toIndex);
        for (int i = 0; i < after.size(); ++i)
            setIndex(cabinetOf(after.at(i)), quint16(toIndex + 1 + i));
    }
}

// Renumbers after a line is deleted, or after that deletion is undone when deleting is false. The
// flags are tested in a fixed order, and the first that applies decides: swapIndexes, then
// renumberSavedTail, then cutTail. Without any of them the chain behind closes up.
void ScreenScene::updataLine(QGraphicsItem *item, QList<QGraphicsItem *> savedTail, bool deleting, bool swapIndexes,
                             bool renumberSavedTail, bool cutTail)
{
    LineControl *line = lineOf(item);
    if (!line)
        return;
    CabinetControl *a = line->getFromCabinet();
    CabinetControl *b = line->getToCabinet();
    if (swapIndexes) {
        // The command knows whether its line was the one turned round: a
        // later reversal has another line by the time this one is undone.
        if (a && b) {
            // Exchanging the numbers is its own inverse, so the same code serves the deletion and
            // its undo.
            const quint16 ia = indexOf(a);
            setIndex(a, indexOf(b));
            setIndex(b, ia);
        }
        return;
    }
    if (renumberSavedTail) {
        // h is the number just before the saved tail. At 65535 the sum wraps round and the tail
        // starts at 0; with a source in mid chain numbered 4 it starts at 5. When an undo makes
        // the source the head again, it takes 0 and the tail starts at 1.
        quint16 h = 65535;
        if (a && a->hasLine()) {
            if (a->hasLineIn()) {
                h = indexOf(a);
            } else {
                setIndex(a, 0);
                h = deleting ? 65535 : 0;
            }
        }
        for (int i = 0; i < savedTail.size(); ++i) {
            if (CabinetControl *c = cabinetOf(savedTail.at(i)))
                setIndex(c, quint16(h + 1 + i));
        }
        return;
    }
    if (!a || !b)
        return;
    // Chains outside any device also carry a chain number, which the code below knows nothing
    // about.
    if (!b->cabinetInfo()->isBelongDevice()) {
        updateCabinetData(line, deleting);
        return;
    }
    QList<QGraphicsItem *> chain{b};
    chain.append(findBackItems(b));
    // The case for cutting a line itself: everything behind the cut leaves the port, in contrast
    // to the closing up further down.
    if (cutTail) {
        if (deleting) {
            // Without an incoming line the source is left alone and loses its place as well.
            // Otherwise it stays as the new end of the chain.
            if (!a->hasLineIn())
                setPortAndIndex(a, -1, 0xFFFF);
            for (QGraphicsItem *member : qAsConst(chain)) {
                CabinetControl *c = cabinetOf(member);
                if (!c || !c->cabinetInfo()->isBelongDevice())
                    continue;
                // The further deletion first, so that it records the ports
                // and indexes its undo must give back.
                if (LineControl *out = c->getLineOut())
                    m_undoStack->push(new DeleteLineCommand(this, out, false, false, true));
                setPortAndIndex(c, -1, 0xFFFF);
            }
        } else {
            // The undo counts on from the source, which becomes 0 if it is the head and had lost
            // its number. With a source at 2, b gets 3. The saved tail also starts at 3, so a tail
            // beginning with b leaves b as it is.
            quint16 v = indexOf(a);
            if (!a->hasLineIn() && v == 65535) {
                v = 0;
                setIndex(a, 0);
            }
            setIndex(b, quint16(v + 1));
            for (int i = 0; i < savedTail.size(); ++i) {
                if (CabinetControl *c = cabinetOf(savedTail.at(i)))
                    setIndex(c, quint16(v + 1 + i));
            }
        }
        return;
    }
    // Closing up moves the chain behind forward by one: with a at 2, b goes from 3 to 2 and the
    // next from 4 to 3. An end left alone, or a source that was the head, then gets 0xFFFF.
    if (deleting) {
        const quint16 v = indexOf(a);
        for (int i = 0; i < chain.size(); ++i) {
            if (CabinetControl *c = cabinetOf(chain.at(i)))
                setIndex(c, quint16(v + i));
        }
        if (!b->hasLineOut())
            setIndex(b, 0xFFFF);
        if (indexOf(a) == 0)
            setIndex(a, 0xFFFF);
    } else {
        // The reverse of the closing up: a takes over the number b had moved to, and b and the
        // rest go back by one. With b at 2, a gets 2 and the chain becomes 3, 4. If b had no
        // number, a keeps its own or starts at 0.
        const quint16 v = indexOf(b);
        if (v != 65535)
            setIndex(a, v);
        else if (indexOf(a) == 65535)
            setIndex(a, 0);
        const quint16 va = indexOf(a);
        for (int i = 0; i < chain.size(); ++i) {
            if (CabinetControl *c = cabinetOf(chain.at(i)))
                setIndex(c, quint16(va + 1 + i));
        }
    }
}

// The counterpart of updataLine for chains outside any device. A cut may split one chain into two,
// and the undo joins them; m_maxPortId has to follow the number of chains both ways.
void ScreenScene::updateCabinetData(QGraphicsItem *item, bool deleting)
{
    LineControl *line = lineOf(item);
    if (!line || !line->getFromCabinet() || !line->getToCabinet())
        return;
    CabinetControl *a = line->getFromCabinet();
    CabinetControl *b = line->getToCabinet();
    if (deleting) {
        if (!a->hasLineIn())
            setPortAndIndex(a, -1, 0xFFFF);
        if (!b->hasLineOut()) {
            setPortAndIndex(b, -1, 0xFFFF);
            return;
        }
        // The count grows only if both parts remain chains. Cutting 0, 1, 2, 3 in the middle
        // leaves 0, 1 and a second chain numbered 0, 1 again. If the source is left single, the
        // rest merely replaces the old chain.
        if (a->hasLineIn())
            ++m_maxPortId;
        const qint8 port = devicelessChainNumber(m_maxPortId);
        setPortAndIndex(b, port, 0);
        const QList<QGraphicsItem *> after = findBackItems(b);
        for (int i = 0; i < after.size(); ++i)
            setPortAndIndex(cabinetOf(after.at(i)), port, quint16(1 + i));
    } else {
        // The same condition as in the deletion, so the counter returns to its earlier value.
        if (b->hasLineOut() && a->hasLineIn())
            --m_maxPortId;
        if (!a->hasLineIn())
            setPortAndIndex(a, devicelessChainNumber(m_maxPortId), 0);
        // The joined part takes the chain number of the source and counts on from it, so both
        // halves are one chain again.
        const QList<QGraphicsItem *> after = findBackItems(a);
        for (int i = 0; i < after.size(); ++i)
            setPortAndIndex(cabinetOf(after.at(i)), a->cabinetInfo()->getUnPortID(), quint16(indexOf(a) + 1 + i));
    }
}

// For a cabinet, takes it out of its chain and joins its neighbours: A, B, C without B becomes A,
// C. For a line, cuts the chain there, and what follows leaves the port.
void ScreenScene::deleteCabinetLine(QGraphicsItem *item, bool swapIndexes, bool renumberSavedTail)
{
    if (CabinetControl *c = cabinetOf(item)) {
        CabinetControl *previous = nullptr;
        CabinetControl *next = nullptr;
        if (LineControl *in = c->getLineIn()) {
            // The neighbour is read before the command runs, as it is needed for the bridge once
            // the line is gone.
            previous = in->getFromCabinet();
            m_undoStack->push(new DeleteLineCommand(this, in, swapIndexes, renumberSavedTail, false));
        }
        if (LineControl *out = c->getLineOut()) {
            next = out->getToCabinet();
            m_undoStack->push(new DeleteLineCommand(this, out, swapIndexes, renumberSavedTail, false));
            // A cabinet at either end of a chain has just one neighbour, so there is nothing to
            // bridge.
            if (previous && next) {
                auto *bridge = new LineControl(previous, next);
                previous->deleteLine(false, true);
                next->deleteLine(true, false);
                m_undoStack->push(new AddLineCommand(this, bridge, swapIndexes));
            }
        }
        return;
    }
    LineControl *line = lineOf(item);
    if (!line)
        return;
    if (line->getFromCabinet() && line->getToCabinet()) {
        // The last argument asks for the tail to be cut, whereas the deletions above pass false
        // because the bridge keeps the tail connected.
        m_undoStack->push(new DeleteLineCommand(this, line, swapIndexes, renumberSavedTail, true));
    } else {
        // A line missing an end is removed directly and cannot be undone. It leaves the scene and
        // the set of owned lines before it is deleted, so that no pointer to it stays behind.
        if (line->scene() == this)
            removeItem(line);
        m_ownedLines.remove(line);
        delete line;
    }
}

void ScreenScene::cabinetDelLineAction()
{
    const auto selected = selectedItems();
    // Finds out whether breakLine has anything to break: a framed cabinet or a line in the
    // selection.
    if (std::none_of(selected.cbegin(), selected.cend(), [](QGraphicsItem *item) {
            const CabinetControl *c = cabinetOf(item);
            return (c && c->getDeviceItem()) || lineOf(item);
        })) {
        // Only tells why; without a step what could be redone stays.
        breakLine();
        return;
    }
    beginUndoStep();
    breakLine();
    endUndoStep();
}

// Breaks connections according to the scene's selection. It opens no undo step, because addLines
// calls it inside one; other callers provide their own. Selected lines are acted on when no
// cabinet is selected, otherwise the cabinets decide.
void ScreenScene::breakLine()
{
    m_selectedItems.clear();
    QList<QGraphicsItem *> lines;
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (cabinetOf(item))
            m_selectedItems.append(item);
        else if (lineOf(item))
            lines.append(item);
    }
    auto notify = [this] {
        emit sceneHasChangedSignal(this);
        if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving)
            emit signal_screenDataChanged();
    };
    if (m_selectedItems.isEmpty() && lines.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能断开连线"), false);
        return;
    }
    // Only the lines themselves break between cabinets that belong to no
    // device: say so rather than do nothing.
    if (lines.isEmpty() && std::none_of(m_selectedItems.cbegin(), m_selectedItems.cend(), [](QGraphicsItem *item) {
            return cabinetOf(item)->getDeviceItem() != nullptr;
        })) {
        // Cabinets on no output and without a line have nothing to break.
        if (std::none_of(m_selectedItems.cbegin(), m_selectedItems.cend(),
                         [](QGraphicsItem *item) { return cabinetOf(item)->hasLine(); })) {
            emit updateStatusBarMessage(tr("所选箱体没有连线，也没有连接到设备的输出口，没有可删除的连接。"), false);
            return;
        }
        emit updateStatusBarMessage(tr("选中的箱体不属于任何设备；要断开它们之间的连线，请选中连线"), false);
        return;
    }
    if (m_selectedItems.size() == 1) {
        CabinetControl *c = cabinetOf(m_selectedItems.first());
        if (!c->getDeviceItem())
            return;
        // Handles a cabinet without lines and the head of a chain. One in the middle or at the end
        // goes on to the general part below, which also clears its number by a command.
        if (!c->hasLine() || (!c->hasLineIn() && c->hasLineOut())) {
            if (!c->hasLine())
                m_undoStack->push(new DeleteOneCabinetFromDevice(this, c, getCurrStructCabinetData()));
            else
                deleteCabinetLine(c, false, false);
            c->setSelected(true);
            notify();
            return;
        }
    }
    if (m_selectedItems.isEmpty()) {
        LineControl *chosen = nullptr;
        for (QGraphicsItem *item : qAsConst(lines)) {
            LineControl *line = lineOf(item);
            if (!line->getFromCabinet())
                continue;
            // Of several selected lines one is cut, the one nearest the head, because deleting a
            // line also releases the chain behind it. On equal numbers the later one in the list
            // is taken.
            if (!chosen || indexOf(line->getFromCabinet()) <= indexOf(chosen->getFromCabinet()))
                chosen = line;
        }
        if (chosen)
            deleteCabinetLine(chosen, false, false);
        // The cut may have taken this line off the scene, so it is selected again only if it is
        // still there.
        if (lines.first()->scene() == this)
            lines.first()->setSelected(true);
        notify();
        return;
    }
    QList<QGraphicsItem *> cabinets = m_selectedItems;
    // Works from the end of a chain to its head. The order is fixed before the first deletion,
    // since each deletion renumbers cabinets.
    std::sort(cabinets.begin(), cabinets.end(), &ScreenScene::sortByConnectIDDescending);
    for (QGraphicsItem *item : qAsConst(cabinets)) {
        CabinetControl *c = cabinetOf(item);
        if (!c->getDeviceItem())
            continue;
        if (c->hasLine())
            deleteCabinetLine(c, false, false);
        else
            m_undoStack->push(new DeleteOneCabinetFromDevice(this, c, getCurrStructCabinetData()));
    }
    // Inside the step: the undo of the lines numbers the chain again from
    // the indexes the cabinets had, which a bare 65535 would not give back.
    for (QGraphicsItem *item : qAsConst(cabinets)) {
        CabinetControl *c = cabinetOf(item);
        if (indexOf(c) != 0xFFFF)
            m_undoStack->push(new setConnectIDCommand(this, c, 0xFFFF));
    }
    {
        const SelectionBatch batch(this);
        for (QGraphicsItem *item : qAsConst(cabinets)) {
            CabinetControl *c = cabinetOf(item);
            c->cabinetInfo()->setOffsetX(0);
            c->cabinetInfo()->setOffsetY(0);
            c->setSelected(true);
        }
    }
    notify();
}

// Turns round either one selected line or the runs formed by selected cabinets that have a device
// frame. Of two or more lines none can be singled out, so that is refused.
void ScreenScene::invertedLine()
{
    const auto selected = selectedItems();
    if (selected.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能反转连线"), false);
        return;
    }
    QList<LineControl *> lines;
    QList<CabinetControl *> cabinets;
    for (QGraphicsItem *item : selected) {
        if (LineControl *line = lineOf(item))
            lines.append(line);
        else if (CabinetControl *c = cabinetOf(item)) {
            if (c->getDeviceItem())
                cabinets.append(c);
        }
    }
    if (lines.size() == 1) {
        LineControl *line = lines.first();
        CabinetControl *a = line->getFromCabinet();
        CabinetControl *b = line->getToCabinet();
        if (a && b) {
            m_invertingLine = line;
            beginUndoStep();
            // Both neighbours and their lines are read first, as the deletions below undo the very
            // links they are found by.
            CabinetControl *p = a->getLineIn() ? a->getLineIn()->getFromCabinet() : nullptr;
            CabinetControl *c = b->getLineOut() ? b->getLineOut()->getToCabinet() : nullptr;
            LineControl *pa = a->getLineIn();
            LineControl *bc = b->getLineOut();
            // The chain p, a, b, c becomes p, b, a, c. The three deletions pass swapIndexes and
            // the additions keep the numbers, so just a and b exchange theirs. That flag also
            // keeps updataLine from reaching the branch that would cut the tail.
            deleteCabinetLine(line, true, false);
            if (pa)
                deleteCabinetLine(pa, true, false);
            if (bc)
                deleteCabinetLine(bc, true, false);
            if (p)
                addLineControl(p, b, true, true);
            addLineControl(b, a, true, true);
            // The target here may still have its own line to the rest of the chain, so a busy
            // target has to be accepted.
            if (c)
                addLineControl(a, c, false, true);
            endUndoStep();
        }
    } else if (!cabinets.isEmpty()) {
        invertedCabinetsLines(cabinets);
        const SelectionBatch batch(this);
        for (CabinetControl *c : qAsConst(cabinets))
            c->setSelected(true);
    } else if (lines.size() >= 2) {
        emit updateStatusBarMessage(tr("反转连线只能操作连续箱体或单个连线。"), false);
    } else if (lines.isEmpty()) {
        const bool anyCabinet = std::any_of(selected.cbegin(), selected.cend(),
                                            [](QGraphicsItem *item) { return cabinetOf(item) != nullptr; });
        emit updateStatusBarMessage(anyCabinet ? tr("选中的箱体不属于任何设备；要反转它们之间的连线，请选中一条连线")
                                               : tr("当前没有选中箱体或连线，不能反转连线"),
                                    false);
    }
    if (m_isKeyReleased && !m_isKeyPressed && !m_isDeviceCtrlMoving)
        emit signal_screenDataChanged();
}

// A selection can span several ports, and each port's cabinets form a run of their own. Runs that
// cannot be inverted are left out, and the rest are inverted within one step.
void ScreenScene::invertedCabinetsLines(QList<CabinetControl *> &cabinets)
{
    QMap<QString, QMap<int, QList<CabinetControl *>>> devices;
    if (!fromatCabinets(cabinets, devices))
        return;
    // Refused runs are told before the step opens: with none left no step
    // is made, so what could be redone stays.
    QList<QList<CabinetControl *>> runs;
    for (auto &ports : devices) {
        for (auto &run : ports) {
            // The check also sorts the run in place, and the copy stored here has the order
            // invertRun depends on.
            if (canInvertRun(run))
                runs.append(run);
        }
    }
    if (runs.isEmpty())
        return;
    beginUndoStep();
    for (const auto &run : qAsConst(runs))
        invertRun(run);
    endUndoStep();
}

// Accepts a run when it has at least two cabinets and no gap. In a chain from 0 to 4 the selection
// 1, 2, 3 passes; 1 and 3 fail, because their neighbour 2 lies between them and is not selected.
bool ScreenScene::canInvertRun(QList<CabinetControl *> &run)
{
    if (run.isEmpty())
        return false;
    sortCabinets(run, 0);
    if (run.size() == 1) {
        emit updateStatusBarMessage(tr("只选中一个箱体不能反转连线。"), false);
        return false;
    }
    const quint16 first = indexOf(run.first());
    const quint16 last = indexOf(run.last());
    // Looking at direct neighbours is enough: a gap inside the run has a selected cabinet next to
    // it.
    for (CabinetControl *c : qAsConst(run)) {
        CabinetControl *before = c->getLineIn() ? c->getLineIn()->getFromCabinet() : nullptr;
        CabinetControl *after = c->getLineOut() ? c->getLineOut()->getToCabinet() : nullptr;
        if ((before && indexOf(before) >= first && !run.contains(before))
            || (after && indexOf(after) <= last && !run.contains(after))) {
            emit updateStatusBarMessage(tr("反转连线只能操作连续箱体或单个连线。"), false);
            return false;
        }
    }
    return true;
}

void ScreenScene::invertedCabinetsLine(QList<CabinetControl *> &run)
{
    if (canInvertRun(run))
        invertRun(run);
}

// Reverses the order of a run by pointing its existing lines at other cabinets. The run must be
// sorted by number and without gaps, as canInvertRun leaves it.
void ScreenScene::invertRun(const QList<CabinetControl *> &run)
{
    // Both numbers are fixed before the loop, since its commands change the cabinets they are read
    // from.
    const quint16 first = indexOf(run.first());
    const quint16 last = indexOf(run.last());
    beginUndoStep();
    // Mirrors each number within the run: with 3, 4, 5 the sum is 8, so 3 and 5 change places and
    // 4 stays. The numbers outside the run are not touched.
    for (CabinetControl *c : qAsConst(run))
        m_undoStack->push(new setConnectIDCommand(this, c, quint16(first + last - indexOf(c))));
    CabinetControl *head = run.first();
    CabinetControl *tail = run.last();
    // Lines inside the run, in run order, taken before any is re-pointed.
    QList<LineControl *> inner;
    for (CabinetControl *c : qAsConst(run)) {
        if (c->getLineOut() && run.contains(c->getLineOut()->getToCabinet()))
            inner.append(c->getLineOut());
    }
    // Read before the commands below, which change the lines at both ends.
    LineControl *entering = head->getLineIn();
    LineControl *leaving = tail->getLineOut();
    // The old tail now comes first and takes the line entering the run. If the run began the
    // chain, no line can be re-pointed and the tail gets a command of its own.
    if (entering)
        m_undoStack->push(new updateLineCommand(entering, entering->getFromCabinet(), tail));
    else
        m_undoStack->push(new updateCabinetLineCommand(tail, true, false));
    // The same at the other end: the old head now comes last and passes the chain on, or ends it
    // when nothing followed.
    if (leaving)
        m_undoStack->push(new updateLineCommand(leaving, head, leaving->getToCabinet()));
    else
        m_undoStack->push(new updateCabinetLineCommand(head, false, true));
    // Each inner line swaps its two ends. For P, A, B, C, N with the run A, B, C the result is P
    // to C, C to B, B to A and A to N. The bounds keep j + 1 inside the run.
    for (int j = 0; j < inner.size() && j + 1 < run.size(); ++j)
        m_undoStack->push(new updateLineCommand(inner.at(j), run.at(j + 1), run.at(j)));
    endUndoStep();
}
