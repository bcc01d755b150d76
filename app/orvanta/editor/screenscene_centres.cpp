// Rotation centres of cabinets and groups: the nine points, entered and
// dragged centres, and keeping the item in place while its pivot moves.
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <QUndoStack>

#include <cmath>

namespace {

CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// Turns a vector about the origin. With y pointing down, a positive angle turns clockwise on the
// canvas: (10, 0) at 90 degrees becomes (0, 10).
QPointF turn(const QPointF &v, double radians)
{
    return QPointF(v.x() * std::cos(radians) - v.y() * std::sin(radians),
                   v.x() * std::sin(radians) + v.y() * std::cos(radians));
}

// The frame's left and top edges bound a centre; its right and bottom do not.
bool insideLimit(const DeviceControl *frame, const QPointF &p)
{
    // The 0.1 slack absorbs rounding: with the left edge at 100, x = 99.95 passes and x = 99.8 is
    // refused.
    const QRectF area = frame->getRectArea();
    return p.x() >= area.left() - 0.1 && p.y() >= area.top() - 0.1;
}

// Numbers the nine points row by row from the top left. The corners may belong to a turned
// rectangle, since only midpoints are taken. With corners from (0, 0) to (100, 50), 1 gives (50,
// 0) and 5 gives (100, 25); 4 and any number outside 0 to 8 give the middle, (50, 25).
QPointF pointOf(int position, const QPointF &tl, const QPointF &tr, const QPointF &br, const QPointF &bl)
{
    switch (position) {
    case 0:
        return tl;
    case 1:
        return (tl + tr) / 2;
    case 2:
        return tr;
    case 3:
        return (tl + bl) / 2;
    case 5:
        return (tr + br) / 2;
    case 6:
        return bl;
    case 7:
        return (br + bl) / 2;
    case 8:
        return br;
    default:
        return (tl + br) / 2;
    }
}

// Record centres are single precision: a click without a move is no step.
bool moved(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) > 1e-3 || std::abs(a.y() - b.y()) > 1e-3;
}

bool supportsRotation(const CabinetControl *cabinet)
{
    return CommonFunction::isDeviceSurpportRotation(cabinet->cabinetInfo()->getDeviceInfo()->getDevModelID());
}

// A dragged centre stays inside its device frame's top-left corner.
template <typename Handle>
void holdAtFrameCorner(Handle *handle, const QRectF &area)
{
    bool held = false;
    QPointF p = handle->scenePos();
    if (p.x() < area.left()) {
        handle->setControlPos(QPointF(area.left(), p.y()));
        held = true;
    }
    // The position is read again so that the second correction keeps the first. With the corner at
    // (100, 50), a centre dragged to (80, 40) goes to (100, 40) and then to (100, 50).
    p = handle->scenePos();
    if (p.y() < area.top()) {
        handle->setControlPos(QPointF(p.x(), area.top()));
        held = true;
    }
    handle->setIsMovedToDeviceEdge(held);
}

} // namespace

QPointF ScreenScene::calculatePositionAfterRotation(const QPointF &p, const QPointF &c, double radians)
{
    return EditorGeometry::rotatePoint(p, c, radians);
}

// Works out one of the nine points on the item as it is shown, turned, and moves the centre handle
// there. The item itself is then re-placed around the new centre, either by the slot that hears
// the handle or directly at the end of this method.
void ScreenScene::setItemRotationCenter(QGraphicsItem *item, int position)
{
    RotationCenterControl *handle = nullptr;
    CabinetRotationCentre *centre = nullptr;
    DeviceControl *frame = nullptr;
    QPointF point;
    if (CabinetControl *cabinet = asCabinet(item)) {
        const double r = cabinet->cabinetInfo()->getRotationAngle() * EditorGeometry::kPi / 180.0;
        const double w = cabinet->getCabinetWidth(), h = cabinet->getCabinetHeight();
        // scenePos is the top-left corner after the turn, so only the offsets to the other corners
        // are turned. For a cabinet of 100 by 50 at 90 degrees with s = (200, 100), the top right
        // lies at (200, 200).
        const QPointF s = cabinet->scenePos();
        point = pointOf(position, s, s + turn(QPointF(w, 0), r), s + turn(QPointF(w, h), r),
                        s + turn(QPointF(0, h), r));
        centre = cabinet->getRotationCenterControl();
        frame = static_cast<DeviceControl *>(cabinet->getDeviceItem());
        // Any other number still places the centre in the middle, but leaves the recorded choice
        // as it was.
        if (position >= 0 && position <= 8)
            cabinet->cabinetInfo()->setRotateType(CabinetInfo::enumRotatePoint(position));
    } else if (item && item->type() == EditorItem::Group) {
        auto *group = static_cast<GroupControl *>(item);
        const QList<QGraphicsItem *> members = group->getCabinets();
        CabinetControl *first = members.isEmpty() ? nullptr : asCabinet(members.first());
        if (!first)
            return;
        // Unlike a cabinet's corner, the group's rectangle is unturned, so each of its corners is
        // turned about the present group centre.
        const QRectF rect = group->getRectArea();
        const QPointF c = group->getGroupRotationCenter();
        const double r = group->getRotationAngle() * EditorGeometry::kPi / 180.0;
        point = pointOf(position, calculatePositionAfterRotation(rect.topLeft(), c, r),
                        calculatePositionAfterRotation(rect.topRight(), c, r),
                        calculatePositionAfterRotation(rect.bottomRight(), c, r),
                        calculatePositionAfterRotation(rect.bottomLeft(), c, r));
        handle = group->getCenterControl();
        frame = static_cast<DeviceControl *>(first->getDeviceItem());
    }
    if (!handle && !centre)
        return;
    // An item in no frame has no limit; its own centre still follows it.
    if (frame && !insideLimit(frame, point))
        return;
    // A centre off the canvas does not report; the item is re-placed here.
    if (centre) {
        centre->setControlPos(point);
        if (centre->attachedScene() != this)
            recalculateCabinetPos(static_cast<CabinetControl *>(item));
    } else {
        handle->setControlPos(point);
        auto *group = static_cast<GroupControl *>(item);
        // slot_groupRotationCenterPosChanged finds the group by the handle's ID among m_groups. A
        // group not listed there, or a handle with another ID, would not reach it, so the group is
        // re-placed directly.
        if (!m_groups.contains(group) || handle->groupID() != group->getGroupID())
            recalculateGroupPos(group, handle);
    }
}

void ScreenScene::setGroupRotationCenter(int position)
{
    QList<GroupControl *> groups;
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected)
        getSelectedGroup(item, groups);
    for (GroupControl *group : qAsConst(groups))
        setItemRotationCenter(group, position);
}

// Cabinets outside a frame are passed over here, although setItemRotationCenter itself accepts
// them; a paste relies on that for its unwired copies.
void ScreenScene::setCabinetRotationCenter(int position)
{
    for (CabinetControl *cabinet : selectedCabinetItems()) {
        if (supportsRotation(cabinet) && cabinet->getDeviceItem())
            setItemRotationCenter(cabinet, position);
    }
}

// Only the coordinate on the entered axis is used and the other is kept from the handle. With the
// handle at (120, 80), an entered x of 150 gives (150, 80) whatever y holds. A centre beyond the
// frame's limit leaves that group unchanged.
void ScreenScene::moveGroupRotationCenter(double x, double y, Qt::Orientation entered)
{
    for (GroupControl *group : qAsConst(m_groups)) {
        if (!group->getIsSelected())
            continue;
        const QList<QGraphicsItem *> members = group->getCabinets();
        CabinetControl *first = members.isEmpty() ? nullptr : asCabinet(members.first());
        if (!first || !first->getDeviceItem())
            return;
        RotationCenterControl *handle = group->getCenterControl();
        QPointF centre = handle->scenePos();
        if (entered == Qt::Horizontal)
            centre.setX(x);
        else
            centre.setY(y);
        if (!insideLimit(static_cast<DeviceControl *>(first->getDeviceItem()), centre))
            continue;
        handle->setIsmovedManually(true);
        handle->setControlPos(centre);
        // Nothing moved: the flag must not mark a later move as the user's.
        handle->setIsmovedManually(false);
    }
    update();
}

// Follows the same one-axis rule as the group version, for each selected cabinet whose model can
// rotate and which lies in a frame. The others are skipped and do not stop the loop.
void ScreenScene::moveCabinetRotationCenter(double x, double y, Qt::Orientation entered)
{
    for (CabinetControl *cabinet : selectedCabinetItems()) {
        auto *frame = static_cast<DeviceControl *>(cabinet->getDeviceItem());
        if (!supportsRotation(cabinet) || !frame)
            continue;
        CabinetRotationCentre *handle = cabinet->getRotationCenterControl();
        QPointF centre = handle->scenePos();
        if (entered == Qt::Horizontal)
            centre.setX(x);
        else
            centre.setY(y);
        if (!insideLimit(frame, centre))
            continue;
        handle->setIsmovedManually(true);
        handle->setControlPos(centre);
        handle->setIsmovedManually(false);
        cabinet->cabinetInfo()->setRotationCenter(centre);
    }
    update();
}

// Handles three situations. While the handle is pressed, it is only held at the frame's corner and
// the group does not move. A finished drag becomes an undo step if the centre really moved. A move
// made by the program, neither pressed nor finished, re-places the group at once.
void ScreenScene::slot_groupRotationCenterPosChanged(RotationCenterControl *handle, bool finished)
{
    GroupControl *group = nullptr;
    for (GroupControl *candidate : qAsConst(m_groups)) {
        if (candidate->getGroupID() == handle->groupID()) {
            group = candidate;
            break;
        }
    }
    if (!group)
        return;
    if (handle->isPressed()) {
        const QList<QGraphicsItem *> members = group->getCabinets();
        CabinetControl *first = members.isEmpty() ? nullptr : asCabinet(members.first());
        auto *frame = first ? static_cast<DeviceControl *>(first->getDeviceItem()) : nullptr;
        if (!frame)
            return;
        holdAtFrameCorner(handle, frame->getRectArea());
        return;
    }
    if (finished) {
        // The group still stores the centre from before the drag, because the pressed branch
        // returns without writing it. That makes it the value to go back to on undo.
        const QPointF old = group->getGroupRotationCenter();
        handle->setIsmovedManually(false);
        handle->setIsMovedToDeviceEdge(false);
        if (moved(old, handle->scenePos())) {
            m_undoStack->beginMacro(QString());
            m_undoStack->push(new RotationCenterMoveCommand(handle, old));
            m_undoStack->endMacro();
        }
    } else {
        recalculateGroupPos(group, handle);
    }
    if (handle->isVisible())
        emit signal_showGroupProperty(group);
    screenDataChanged();
    update();
}

void ScreenScene::slot_cabinetRotationCenterPosChanged(RotationCenterControl *handle, bool finished)
{
    // A handle without a registered owner yields null and is ignored.
    if (CabinetControl *cabinet = m_handleOwners.value(handle))
        cabinetRotationCentreChanged(cabinet, finished);
}

// Takes the same three paths as the group slot: hold while pressed, one undo step when finished,
// re-place otherwise. The record still carries the centre from before the drag, so it serves as
// the old value.
void ScreenScene::cabinetRotationCentreChanged(CabinetControl *cabinet, bool finished)
{
    CabinetRotationCentre *handle = cabinet->getRotationCenterControl();
    if (handle->isPressed()) {
        auto *frame = static_cast<DeviceControl *>(cabinet->getDeviceItem());
        if (!frame)
            return;
        holdAtFrameCorner(handle, frame->getRectArea());
        return;
    }
    if (finished) {
        const QPointF old = cabinet->cabinetInfo()->getRotationCenter();
        handle->setIsmovedManually(false);
        handle->setIsMovedToDeviceEdge(false);
        if (moved(old, handle->scenePos())) {
            m_undoStack->beginMacro(QString());
            m_undoStack->push(new RotationCenterMoveCommand(cabinet, old));
            m_undoStack->endMacro();
        }
        screenDataChanged();
        return;
    }
    recalculateCabinetPos(cabinet);
}

// Changes the pivot of a cabinet without letting it shift on the canvas. The centre handle must
// already stand at the new place, since the pivot is read from it.
void ScreenScene::recalculateCabinetPos(CabinetControl *cabinet)
{
    CabinetInfo *info = cabinet->cabinetInfo();
    const QPointF n = cabinet->getRotationCenterControl()->scenePos();
    const QPointF s = cabinet->scenePos();
    // The angle the item shows: while a record is being loaded it may not
    // be turned yet.
    const double a = cabinet->rotation();
    if (a == 0) {
        // Nothing turned: only the pivot changes, the cabinet stays put.
        cabinet->setPtCenter(n);
        info->setRotationCenter(n);
        cabinet->setTransformOriginPoint(cabinet->getPtCenter());
        return;
    }
    // Looks for the unturned corner p that a turn by a about the new centre n brings back to the
    // visible corner s, so s is turned backwards about n. With a = 90, s = (100, 0) and n = (50,
    // 0), p is (50, -50); turning p by 90 degrees about n gives (100, 0) again.
    const QPointF p = calculatePositionAfterRotation(s, n, -a * EditorGeometry::kPi / 180.0);
    // The turn is taken off before the move and put back only after the new origin is set, so that
    // the angle is applied about n.
    cabinet->setRotation(0);
    cabinet->setPos(p);
    cabinet->setPtCenter(n);
    info->setRotationCenter(n);
    cabinet->setTransformOriginPoint(cabinet->getPtCenter());
    cabinet->setRotation(a);
    // Read after the turn is back, so the record holds the visible, turned corner and not p.
    info->setPositionX(cabinet->scenePos().x());
    info->setPositionY(cabinet->scenePos().y());
    cabinet->updateLine();
}
