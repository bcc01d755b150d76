// Commands of alignment, rotation centres, adding to groups and edit mode.
#include "editorcommands.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "groupcontrol.h"
#include "rotationcontrols.h"
#include "screenscene.h"

#include "cabinetinfo.h"

namespace {

// Returns null for a null item or one of another type, so callers can skip such entries. The
// type() check is what makes the static_cast valid.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

} // namespace

AlignCommand::AlignCommand(const QList<QGraphicsItem *> &items, ScreenScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), m_items(items), m_scene(scene)
{
}

void AlignCommand::redrawLines()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->updateLine();
    }
    m_scene->update();
}

void AlignCommand::redo()
{
    // The base class runs the child commands in order, and its undo() runs them in reverse. Lines
    // are redrawn afterwards because they have to meet the final positions.
    QUndoCommand::redo();
    redrawLines();
}

void AlignCommand::undo()
{
    QUndoCommand::undo();
    redrawLines();
}

AlignCabinetCommand::AlignCabinetCommand(const QList<QGraphicsItem *> &items, const QPointF &offset,
                                         ScreenScene *scene, const QPointF &oldPoint, const QPointF &newPoint,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), m_items(items), m_offset(offset), m_scene(scene), m_old(oldPoint), m_new(newPoint)
{
}

// Leaves the lines alone: the parent AlignCommand redraws them once after its last child, so this
// command is meant to run as a child.
void AlignCabinetCommand::redo()
{
    m_scene->moveCabinets(m_items, m_offset, m_old, m_new, false);
}

void AlignCabinetCommand::undo()
{
    m_scene->moveCabinets(m_items, m_offset, m_old, m_new, true);
}

// Has to be built after the move, since m_new is read from where the handle stands now; the caller
// supplies the old centre. Each constructor sets just one of m_handle and m_cabinet, and moveTo()
// chooses by that.
RotationCenterMoveCommand::RotationCenterMoveCommand(RotationCenterControl *handle, const QPointF &oldCentre,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent), m_handle(handle), m_old(oldCentre), m_new(handle->scenePos())
{
}

RotationCenterMoveCommand::RotationCenterMoveCommand(CabinetControl *cabinet, const QPointF &oldCentre,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_old(oldCentre),
      m_new(cabinet->getRotationCenterControl()->scenePos())
{
}

void RotationCenterMoveCommand::moveTo(const QPointF &centre)
{
    if (m_cabinet) {
        // The handle is asked for on each call and not stored, as the one seen at construction may
        // be gone by the time of an undo.
        m_cabinet->getRotationCenterControl()->setControlPos(QPointF(0, 0));
        m_cabinet->getRotationCenterControl()->setControlPos(centre);
        return;
    }
    m_handle->setControlPos(QPointF(0, 0));
    m_handle->setControlPos(centre);
}

void RotationCenterMoveCommand::redo()
{
    moveTo(m_new);
}

void RotationCenterMoveCommand::undo()
{
    moveTo(m_old);
}

AddCabinetsToGroupCommand::AddCabinetsToGroupCommand(ScreenScene *scene, const QList<QGraphicsItem *> &items,
                                                     GroupControl *group, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_items(items), m_group(group)
{
}

void AddCabinetsToGroupCommand::redo()
{
    // Each cabinet's own record is filled before the scene adds the list to the group. Items that
    // are not cabinets are skipped here but still passed on.
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *info = cabinet->cabinetInfo();
            info->setGroupName(m_group->getGroupName());
            info->setGroupID(m_group->getGroupID());
            // QColor::rgb() carries alpha in the top byte; the mask drops it, so 0xFF336699 is
            // stored as 0x336699.
            info->setGroupColor(m_group->getColor().rgb() & 0xFFFFFF);
            info->setPositionX(cabinet->scenePos().x());
            info->setPositionY(cabinet->scenePos().y());
        }
    }
    m_scene->addCabinetToGroup(m_items, m_group);
    m_scene->clearSceneSelection();
    m_scene->update();
}

void AddCabinetsToGroupCommand::undo()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *info = cabinet->cabinetInfo();
            // An empty name and id 0 stand for no group. The recorded position stays, because
            // leaving the group does not move the cabinet.
            info->setGroupName(QString());
            info->setGroupID(0);
            info->setGroupColor(m_group->getDefaultColor().rgb() & 0xFFFFFF);
            info->setGroupCenterX(0);
            info->setGroupCenterY(0);
        }
    }
    m_scene->removeCabinetFromGroup(m_items, m_group);
    m_scene->clearSceneSelection();
    m_scene->update();
}

EnterEditModeCommand::EnterEditModeCommand(ScreenScene *scene, const QList<QGraphicsItem *> &items, bool enter,
                                           QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_items(items), m_enter(enter)
{
}

void EnterEditModeCommand::apply(bool enter)
{
    // Acts on the first cabinet that sits in a device frame and then returns, so one command
    // switches one frame. If no listed cabinet has a frame, nothing happens.
    for (QGraphicsItem *item : qAsConst(m_items)) {
        CabinetControl *cabinet = asCabinet(item);
        if (!cabinet || !cabinet->getDeviceItem())
            continue;
        auto *frame = static_cast<DeviceControl *>(cabinet->getDeviceItem());
        m_scene->enterEditMode(frame, enter);
        frame->setBIsEnableEditMode(enter);
        return;
    }
}

void EnterEditModeCommand::redo()
{
    apply(m_enter);
}

void EnterEditModeCommand::undo()
{
    // No earlier mode is recorded: undo sets the opposite of m_enter, which is right only if the
    // frame was in that opposite mode before the command.
    apply(!m_enter);
}
