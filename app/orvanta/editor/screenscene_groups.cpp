// Groups of cabinets: forming, dissolving, adding, names, colours, moves.
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"
#include "custommessagebox.h"

#include <QAction>
#include <QUndoStack>

namespace {

// Null and items of another type both give nullptr, so callers can pass whatever a group or
// selection holds and test the result once. The type() check is what makes the static_cast valid.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// The function-local static is created on first use and shared by all scenes, so a shower set
// through one scene serves the others too. Until one is set it is empty, and showInformation falls
// back on the message box.
ScreenScene::InformationShower &informationShower()
{
    static ScreenScene::InformationShower shower;
    return shower;
}

// Turns a cabinet about its centre point to an angle and stores it.
void turnCabinet(ScreenScene *scene, CabinetControl *cabinet, double angle)
{
    scene->rotateItem(cabinet, angle);
    // The stored angle has to follow the item's rotation, because later turns start from the
    // stored value and not from the item.
    cabinet->cabinetInfo()->setRotationAngle(float(angle));
}

} // namespace

void ScreenScene::setInformationShower(InformationShower shower)
{
    // Passing an empty function brings the message box back.
    informationShower() = std::move(shower);
}

void ScreenScene::showInformation(const QString &text)
{
    if (informationShower())
        informationShower()(m_viewWidget, tr("提示"), text);
    else
        CustomMegBox::waringMessageBox(m_viewWidget, tr("提示"), text, tr("确定")); // a refusal
}

// Rebuilds m_groupItemSet and m_hasUngroupedInSelection from the current selection, so it changes
// state as well as answering. selectedGroupHasUnSelectedItem reads the set left here and needs
// this call first, after the last change of selection.
bool ScreenScene::selectedItemHasGroup()
{
    m_groupItemSet->clear();
    m_hasUngroupedInSelection = false;
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        if (GroupControl *group = getGroupCurrCabinetBelongsTo(item))
            m_groupItemSet->insert(group);
        else
            m_hasUngroupedInSelection = true;
    }
    return !m_groupItemSet->isEmpty();
}

// Goes through the groups that selectedItemHasGroup collected and stops at the first member
// cabinet that is not selected. With an empty set the answer is false.
bool ScreenScene::selectedGroupHasUnSelectedItem() const
{
    for (QGraphicsItem *item : qAsConst(*m_groupItemSet)) {
        const auto members = static_cast<GroupControl *>(item)->getCabinets();
        for (QGraphicsItem *member : members) {
            if (member->type() == EditorItem::Cabinet && !member->isSelected())
                return true;
        }
    }
    return false;
}

bool ScreenScene::isSelectOneGroupOnly(GroupControl *group) const
{
    if (!group)
        return false;
    const QList<CabinetControl *> selected = selectedCabinetItems();
    // The count catches a partly selected group and the IDs below catch a foreign cabinet; neither
    // test is enough alone. With a group of 3, selecting 2 of them fails here, while selecting 2
    // of them plus a stranger passes here and fails in the loop.
    if (selected.size() != group->getCabinetsCount())
        return false;
    for (CabinetControl *cabinet : selected) {
        if (cabinet->cabinetInfo()->getGroupID() != group->getGroupID())
            return false;
    }
    return true;
}

// Besides answering, this emits the signals that carry the group properties, so calling it has
// effects outside the scene. Items that are not cabinets are passed over, and one cabinet without
// a group makes the result false before anything is emitted.
bool ScreenScene::isAllSelecteCabinetsHaveGroup()
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return false;
    QList<GroupControl *> groups;
    for (QGraphicsItem *item : selected) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        if (!getGroupCurrCabinetBelongsTo(item))
            return false;
        getSelectedGroup(item, groups);
    }
    if (groups.isEmpty())
        return false;
    emit signal_showMultipleGroupProperty(groups.size() > 1);
    // The first group stands for the whole selection. If its centre handle is hidden the result is
    // false, though the signal above has already gone out.
    if (!groups.first()->getCenterControl()->isVisible())
        return false;
    emit signal_showGroupProperty(groups.first());
    return true;
}

void ScreenScene::cabinetSetGroupAction()
{
    // setGroup may push several commands for the old groups plus one for the new group; the macro
    // makes them a single undo step.
    m_undoStack->beginMacro(QString());
    setGroup();
    m_undoStack->endMacro();
    update();
}

// Works from m_selectedItems, not from selectedItems(), and pushes its commands without a macro of
// its own, so the caller has to open one.
void ScreenScene::setGroup()
{
    QList<QGraphicsItem *> cabinets;
    for (QGraphicsItem *item : qAsConst(m_selectedItems)) {
        // A cabinet listed twice would otherwise be handed to the new group twice.
        if (item->type() == EditorItem::Cabinet && !cabinets.contains(item))
            cabinets.append(item);
    }
    if (cabinets.isEmpty())
        return;
    // The cabinets leave their old groups one by one; the last one of a
    // group dissolves it.
    for (QGraphicsItem *item : qAsConst(cabinets)) {
        GroupControl *old = getGroupCurrCabinetBelongsTo(item);
        if (!old)
            continue;
        // push() runs the command at once, so the count is up to date for the next cabinet. If all
        // of a group of 3 is selected, two cabinets are removed singly and the third, now the only
        // member, takes this branch.
        if (old->getCabinetsCount() == 1) {
            m_undoStack->push(new UnGroupCommand(this, old, old->getCabinets()));
        } else {
            m_undoStack->push(new removeCabinetFromGroupCommand(this, old, static_cast<CabinetControl *>(item)));
            recalculateGroupPos(old, old->getCenterControl());
        }
    }
    // Counting up comes first, so the ID and the name share the new number: from 4, the group gets
    // ID 5 and the name "Group5".
    ++m_staticGroup;
    auto *group = new GroupControl(cabinets);
    m_ownedGroups.insert(group);
    group->setGroupID(m_staticGroup);
    group->setGroupName(QStringLiteral("Group") + QString::number(m_staticGroup));
    auto *command = new SetGroupCommand(this, group, cabinets);
    // push() executes the command immediately, so the group must have its ID and name by now. The
    // signals are connected only afterwards, so slot_setGroupProperty does not react to anything
    // the group emits during this first run.
    m_undoStack->push(command);
    connect(group, &GroupControl::signal_groupCabinetsSelect, this, &ScreenScene::slot_setGroupProperty);
    connect(group, &GroupControl::signal_updateGroupProperty, this, &ScreenScene::slot_setGroupProperty);
    const QPointF centre = group->getGroupRotationCenter();
    group->getCenterControl()->setControlPos(centre);
    group->getCenterControl()->setGroupID(group->getGroupID());
    setItemRotationCenter(group, CabinetInfo::Center);
    // The centre is read again instead of reusing the value from above, because
    // setItemRotationCenter has run in between and the command must keep the final one.
    command->setPlacedCentre(group->getGroupRotationCenter());
    m_selectedItems.clear();
    clearSelection();
}

// Dissolves the group of each selected cabinet, all in one undo step. The selection is copied
// first, so changes made by the commands cannot disturb the loop.
void ScreenScene::cabinetUnGroupAction()
{
    m_undoStack->beginMacro(QString());
    const auto selected = selectedItems();
    for (QGraphicsItem *item : selected)
        unGroup(item);
    m_undoStack->endMacro();
    update();
}

void ScreenScene::unGroup(QGraphicsItem *item)
{
    if (item->type() != EditorItem::Cabinet)
        return;
    // The group is looked up afresh for each item, after the previous push has already been
    // applied. One selected member is enough to dissolve the whole group, since all its cabinets
    // go into the command.
    if (GroupControl *group = getGroupCurrCabinetBelongsTo(item))
        m_undoStack->push(new UnGroupCommand(this, group, group->getCabinets()));
}

// Both signals connected in setGroup end here. The slot marks the group as selected, and that
// mark, not the scene's selection, is what setGroupName, setGroupColor, moveGroup and the lever
// functions go by.
void ScreenScene::slot_setGroupProperty(GroupControl *group)
{
    if (!group)
        return;
    const QList<QGraphicsItem *> members = group->getCabinets();
    // When the test fails the group handle keeps the visibility it had; it is not hidden here.
    if (isItemsBelongToQS16Device(members))
        group->getCenterControl()->setControlVisible(true);
    group->setIsSelected(true);
    for (QGraphicsItem *item : members) {
        // The members' own handles are hidden so that they do not compete with the handle of the
        // group.
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->getRotationCenterControl()->setControlVisible(false);
    }
    // The flag is false only if the selection is exactly this group; a partial selection or an
    // extra cabinet makes it true.
    emit signal_showMultipleGroupProperty(!isSelectOneGroupOnly(group));
    emit signal_showGroupProperty(group);
}

// Names must stay unique because addSelectedCabinetsToGroup finds its group by name. The check
// covers the selected group too, so entering its present name is also refused.
bool ScreenScene::setGroupName(const QString &name)
{
    for (GroupControl *group : qAsConst(m_groups)) {
        if (group->getGroupName() == name) {
            showInformation(tr("该组名已经存在，请重新输入！"));
            return false;
        }
    }
    for (GroupControl *group : qAsConst(m_groups)) {
        if (group->getIsSelected()) {
            group->setGroupName(name);
            // Only the first selected group is renamed; going on would give several groups the
            // same name.
            break;
        }
    }
    return true;
}

void ScreenScene::setGroupColor(const QColor &color)
{
    for (GroupControl *group : qAsConst(m_groups)) {
        if (group->getIsSelected())
            group->setColor(color);
    }
}

// Only the coordinate named by entered counts, the other one is ignored. A group at (100, 50) with
// x = 300 and Qt::Horizontal gets the offset (200, 0). Each selected group computes its own
// offset, so they all end at the same x, in one undo step.
void ScreenScene::moveGroup(double x, double y, Qt::Orientation entered)
{
    m_undoStack->beginMacro(QString());
    for (GroupControl *group : qAsConst(m_groups)) {
        if (!group->getIsSelected())
            continue;
        const QPointF at = group->getGroupPos();
        const QPointF offset = entered == Qt::Horizontal ? QPointF(x - at.x(), 0) : QPointF(0, y - at.y());
        m_undoStack->push(
            new MoveCabinetsCommand(group->getCabinets(), offset, this, QPointF(0, 0), QPointF(0, 0), false));
    }
    m_undoStack->endMacro();
    update();
}

void ScreenScene::slot_addCabinetsToGroup(bool)
{
    // The group name travels as the text of the menu action. sender() is set only while a signal
    // is being delivered, so a direct call does nothing.
    if (auto *action = qobject_cast<QAction *>(sender()))
        addSelectedCabinetsToGroup(action->text());
}

void ScreenScene::addSelectedCabinetsToGroup(const QString &groupName)
{
    GroupControl *group = nullptr;
    for (GroupControl *candidate : qAsConst(m_groups)) {
        if (candidate->getGroupName() == groupName) {
            group = candidate;
            break;
        }
    }
    if (!group)
        return;
    const QPointF centre = group->getGroupRotationCenter();
    const auto members = group->getCabinets();
    // The present members' handles are set to the group's centre before the command runs, so that
    // old and new members turn about the same point.
    for (QGraphicsItem *item : members) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->getRotationCenterControl()->setControlPos(centre);
    }
    QList<QGraphicsItem *> added;
    for (CabinetControl *cabinet : selectedCabinetItems()) {
        // A cabinet belongs to one group at most.
        if (!getGroupCurrCabinetBelongsTo(cabinet))
            added.append(cabinet);
    }
    // Returning before beginMacro avoids an empty step on the undo stack.
    if (added.isEmpty())
        return;
    m_undoStack->beginMacro(QString());
    m_undoStack->push(new AddCabinetsToGroupCommand(this, added, group));
    m_undoStack->endMacro();
}

// The frame can only be measured upright, so the group and its members are turned back by a, the
// newcomers likewise, the rectangle is taken, and everything is turned forward again. With a = 30,
// a member at 45 goes to 15 and back to 45, and a newcomer at 0 goes to -30 and back to 0.
void ScreenScene::addCabinetToGroup(const QList<QGraphicsItem *> &items, GroupControl *group)
{
    const QPointF c = group->getGroupRotationCenter();
    const double a = group->getRotationAngle();
    rotateGroupItem(group, 0, c);
    QList<QGraphicsItem *> members;
    for (QGraphicsItem *item : group->getCabinets()) {
        if (CabinetControl *cabinet = asCabinet(item))
            turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() - a);
        members.append(item);
    }
    for (QGraphicsItem *item : items) {
        CabinetControl *cabinet = asCabinet(item);
        // Cabinets already in the group, or listed twice, are skipped; a second turn by -a would
        // leave them at the wrong angle.
        if (!cabinet || members.contains(item))
            continue;
        // The handle must be at the group's centre before the turn, since the newcomer has to
        // swing about c like the members.
        cabinet->getRotationCenterControl()->setControlPos(c);
        turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() - a);
        members.append(item);
    }
    group->updatePosition(getCabinetsRectRegion(members));
    for (QGraphicsItem *item : qAsConst(members)) {
        if (CabinetControl *cabinet = asCabinet(item))
            turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() + a);
    }
    // The member list is replaced while the frame is still upright; the last call then restores
    // the group's angle about the same centre.
    group->setCabinets(members);
    rotateGroupItem(group, a, c);
}

// Uses the same upright measuring as addCabinetToGroup, but the leaving cabinets are turned back
// and taken out before the rectangle is measured, so that it covers only those that stay.
void ScreenScene::removeCabinetFromGroup(const QList<QGraphicsItem *> &items, GroupControl *group)
{
    const QPointF c = group->getGroupRotationCenter();
    const double a = group->getRotationAngle();
    rotateGroupItem(group, 0, c);
    for (QGraphicsItem *item : group->getCabinets()) {
        if (CabinetControl *cabinet = asCabinet(item))
            turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() - a);
    }
    for (QGraphicsItem *item : items) {
        CabinetControl *cabinet = asCabinet(item);
        // The member list is read anew on each pass, so a cabinet named twice in items is skipped
        // the second time.
        if (!cabinet || !group->getCabinets().contains(item))
            continue;
        cabinet->getRotationCenterControl()->setControlPos(c);
        turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() + a);
        group->removeCabinetFromGroup(item);
        // The cabinet gets its own centre back only now, because the turn by +a has to use the
        // group's centre to put it where it was.
        setItemRotationCenter(cabinet, CabinetInfo::Center);
    }
    const QList<QGraphicsItem *> remaining = group->getCabinets();
    // With no member left there is nothing to measure, and the frame keeps its last rectangle.
    if (!remaining.isEmpty())
        group->updatePosition(getCabinetsRectRegion(remaining));
    for (QGraphicsItem *item : remaining) {
        if (CabinetControl *cabinet = asCabinet(item))
            turnCabinet(this, cabinet, cabinet->cabinetInfo()->getRotationAngle() + a);
    }
    rotateGroupItem(group, a, c);
}

// Moves the group's rotation centre to the handle without shifting the frame on screen. Changing
// the centre of a turned frame would make it jump, so a new upright position is computed that
// gives the same picture when turned about the new centre.
void ScreenScene::recalculateGroupPos(GroupControl *group, RotationCenterControl *handle)
{
    if (!group || !handle)
        return;
    const QPointF p = group->getGroupPos();
    const QPointF c = group->getGroupRotationCenter();
    const double a = group->getRotationAngle();
    const double r = a * EditorGeometry::kPi / 180.0;
    const QPointF n = handle->scenePos();
    const QPointF turned = calculatePositionAfterRotation(p, c, r);
    // First the corner's visible place is found, then it is turned back about the new centre n.
    // With a = 180, p = (0, 0), c = (10, 10) and n = (30, 10), turned is (20, 20) and unturned is
    // (40, 0); turning (40, 0) by 180 about n gives (20, 20) again.
    const QPointF unturned = calculatePositionAfterRotation(turned, n, -r);
    group->setTransformOriginPoint(c);
    // The old rotation is cleared before the new rectangle is set, otherwise it would be added to
    // the turn applied below.
    group->setRotation(0);
    group->resetTransform();
    QRectF rect = group->getRectArea();
    rect.moveTopLeft(unturned);
    group->updatePosition(rect);
    rotateGroupItem(group, a, n);
    for (QGraphicsItem *item : group->getCabinets()) {
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        // The cabinets are not turned here; their handles and stored centres are brought to n and
        // their stored positions are refreshed from the scene.
        cabinet->getRotationCenterControl()->setControlPos(n);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setRotationCenter(n);
        info->setPositionX(cabinet->scenePos().x());
        info->setPositionY(cabinet->scenePos().y());
        cabinet->updateLine();
    }
}
