// Turning cabinets and groups with the rotation lever.
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

#include <QUndoStack>

#include <cmath>

// Takes the line through p1 and c and combines the side on which p2 lies with the quadrants of
// both points. calculateCurrRotationAngle uses the answer as the sign of its angle.
bool ScreenScene::isRotationAnglePositive(const QPointF &p1, const QPointF &p2, const QPointF &c)
{
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y(), cx = c.x(), cy = c.y();
    // A vertical line has no slope, so this case is settled before the division by cx - x1. With
    // p1 above c, a p2 to the right counts as positive; with p1 below, a p2 to the left does.
    if (std::abs(cx - x1) < 1e-6)
        return cy >= y1 ? x2 >= x1 : x1 >= x2;
    const double m = (cy - y1) / (cx - x1);
    // This is the line's y at x2 minus y2. Scene y grows downwards, so a positive g means p2 is
    // drawn above the line.
    const double g = m * x2 - y2 + (y1 - m * x1);
    const bool right1 = x1 > cx, low1 = y1 >= cy;
    const bool left2 = x2 < cx, high2 = y2 < cy;
    // For p1 = (10, 0), c = (0, 0) and p2 = (0, 10), m is 0 and g is -10; p2 is neither left nor
    // high, so the result is g <= 0, which is true.
    if (right1 && low1) {
        if (left2 && high2)
            return g <= 0;
        if (left2)
            return true;
        return high2 ? false : g <= 0;
    }
    if (right1) {
        if (left2)
            return high2 ? false : g <= 0;
        return high2 ? g <= 0 : true;
    }
    if (low1) {
        if (left2)
            return high2 ? true : g >= 0;
        return high2 ? g <= 0 : false;
    }
    if (left2)
        return high2 ? g >= 0 : false;
    return high2 ? true : g <= 0;
}

// Applies the law of cosines to the triangle p1, p2, c; d, f and e are squared side lengths. For
// p1 = (10, 0), p2 = (0, 10) and c = (0, 0) they are 100, 100 and 200, so the cosine is 0 and the
// angle 90 degrees. A point that coincides with c has no direction and gives 0.
double ScreenScene::calculateCurrRotationAngle(const QPointF &p1, const QPointF &p2, const QPointF &c)
{
    const double d = QPointF::dotProduct(p1 - c, p1 - c);
    if (d < 1e-6)
        return 0;
    const double f = QPointF::dotProduct(p2 - c, p2 - c);
    if (f < 1e-6)
        return 0;
    const double e = QPointF::dotProduct(p1 - p2, p1 - p2);
    double angle = std::acos((d + f - e) / (2 * std::sqrt(d) * std::sqrt(f))) * 180.0 / M_PI;
    // Rounding can push the quotient just outside -1 to 1, where acos returns NaN; that must not
    // reach the stored angles.
    if (!std::isfinite(angle))
        angle = 0;
    return isRotationAnglePositive(p1, p2, c) ? angle : -angle;
}

// Turns the selected groups and cabinets by delta degrees, counted from their stored angles. It
// pushes no undo command itself; recordLeverTurn does that separately.
void ScreenScene::rotateItemWithRotationLever(double delta, bool undoing)
{
    QList<GroupControl *> turned;
    for (GroupControl *group : qAsConst(m_groups)) {
        if (!group->getIsSelected())
            continue;
        turned.append(group);
        const double angle = EditorGeometry::normaliseAngle(group->getRotationAngle() + delta);
        group->setTransformOriginPoint(group->getGroupRotationCenter());
        group->setRotation(angle);
        group->setRotationAngle(angle);
        rotateRotationLever(group);
    }
    int loose = 0;
    for (QGraphicsItem *item : qAsConst(m_selectedItems)) {
        CabinetControl *cabinet = item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
        if (!cabinet)
            continue;
        GroupControl *group = getGroupCurrCabinetBelongsTo(cabinet);
        // Counts the selected cabinets that no turned group covers, which decides below whose
        // properties are announced. Cabinets that cannot rotate are counted as well, because the
        // check for that comes later.
        if (!group || !turned.contains(group))
            ++loose;
        CabinetInfo *info = cabinet->cabinetInfo();
        if (!CommonFunction::isDeviceSurpportRotation(info->getDeviceInfo()->getDevModelID()))
            continue;
        const double angle = EditorGeometry::normaliseAngle(info->getRotationAngle() + delta);
        rotateItem(cabinet, angle);
        info->setRotationAngle(float(angle));
        info->setPositionX(cabinet->scenePos().x());
        info->setPositionY(cabinet->scenePos().y());
        rotateRotationLever(cabinet);
        cabinet->updateLine();
    }
    for (GroupControl *group : qAsConst(m_groups))
        updateGroupRectArea(group);
    update();
    // Properties are announced only when a single thing was turned: one group without loose
    // cabinets, or one loose cabinet without groups.
    if (loose == 0 && turned.size() == 1)
        emit signal_showGroupProperty(turned.first());
    else if (loose == 1 && turned.isEmpty())
        emit sceneHasChangedSignal(this);
    // If the result leaves the range 0 to 30000 on either axis, the whole turn is taken back by a
    // second call with -delta. After a turn by 5 that puts x at -3, the call runs with -5; undoing
    // = true skips this check there, so it cannot recurse further.
    if (!undoing) {
        const QRectF region = getCabinetsRectRegion(m_selectedItems);
        if (!m_selectedItems.isEmpty()
            && (region.x() < 0 || region.y() < 0 || region.right() > 30000 || region.bottom() > 30000))
            rotateItemWithRotationLever(-delta, true);
    }
}

// Puts a finished lever turn on the undo stack as one step. The items already stand at their new
// angles, so the current angle is passed as the target, and for cabinets getAngleOld() supplies
// the one to return to.
void ScreenScene::recordLeverTurn()
{
    m_undoStack->beginMacro(QString());
    for (GroupControl *group : qAsConst(m_groups)) {
        if (group->getIsSelected())
            m_undoStack->push(
                new GroupRotateCommand(this, group, group->getGroupRotationCenter(), group->getRotationAngle(), true));
    }
    for (QGraphicsItem *item : qAsConst(m_selectedItems)) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        m_undoStack->push(new CabinetRotateCommand(this, cabinet, cabinet->mapToScene(cabinet->getPtCenter()),
                                                   cabinet->cabinetInfo()->getRotationAngle(),
                                                   cabinet->getAngleOld()));
    }
    m_undoStack->endMacro();
}

// Sets the selected groups to value, or adds value to each group's own angle when relative is
// true. Without a group in the selection it returns before opening a macro, so no empty undo step
// appears.
void ScreenScene::rotateGroupItem(double value, bool relative)
{
    QList<GroupControl *> groups;
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected)
        getSelectedGroup(item, groups);
    if (groups.isEmpty())
        return;
    m_undoStack->beginMacro(QString());
    for (GroupControl *group : qAsConst(groups)) {
        const double angle = relative ? group->getRotationAngle() + value : value;
        m_undoStack->push(new GroupRotateCommand(this, group, group->getGroupRotationCenter(),
                                                 EditorGeometry::normaliseAngle(angle), false));
    }
    m_undoStack->endMacro();
    update();
    screenDataChanged();
}

void ScreenScene::rotateSelectedCabinets(double value, bool relative)
{
    m_undoStack->beginMacro(QString());
    for (CabinetControl *cabinet : selectedCabinetItems()) {
        // The angle before the turn is kept for undo. From 30, a value of 15 gives 45 when
        // relative and 15 when not.
        const double own = cabinet->cabinetInfo()->getRotationAngle();
        m_undoStack->push(new CabinetRotateCommand(this, cabinet, cabinet->mapToScene(cabinet->getPtCenter()),
                                                   relative ? own + value : value, own));
    }
    m_undoStack->endMacro();
    screenDataChanged();
    update();
}

void ScreenScene::reorientCabinet()
{
    for (CabinetControl *cabinet : selectedCabinetItems()) {
        CabinetInfo *info = cabinet->cabinetInfo();
        if (!CommonFunction::isScannerSurpportRotation(info->getModelId()))
            continue;
        const int code = info->getScannerAngle() + 1;
        // The scanner angle is a code from 0 to 3 that wraps round: 2 becomes 3, and 3 becomes 0.
        info->setScannerAngle(quint8(code > 3 ? 0 : code));
    }
}

bool ScreenScene::isAllSelecteCabinetsSurpportRaotation() const
{
    const QList<CabinetControl *> cabinets = selectedCabinetItems();
    // Without this an empty selection would pass, since the loop would find nothing to object to.
    // Items that are not cabinets are not tested.
    if (selectedItems().isEmpty())
        return false;
    for (CabinetControl *cabinet : cabinets) {
        if (!CommonFunction::isScannerSurpportRotation(cabinet->cabinetInfo()->getModelId()))
            return false;
    }
    return true;
}
