/*
 * Undoable edits of what is already on the canvas: cutting and re-pointing lines, putting cabinets
 * on ports or taking them off, deleting and turning cabinets, and making, dissolving and changing
 * groups. Old values are mostly copied in the constructors, because redo() overwrites them in the
 * shared CabinetInfo records. Items taken off the canvas are kept by pointer and have to stay
 * alive, since undo() puts the same objects back. Order matters throughout: chain numbers change
 * while the lines are still linked, device data is written before a cabinet rejoins its frame, and
 * positions are recorded after the last move.
 */
#include "editorcommands.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "groupcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"

namespace {

void refresh(ScreenScene *scene)
{
    scene->clearSceneSelection();
    scene->update();
}

void resetOffsets(CabinetControl *cabinet)
{
    cabinet->cabinetInfo()->setOffsetX(0);
    cabinet->cabinetInfo()->setOffsetY(0);
}

// Copies the scene position into the cabinet's record, so it has to be called after whatever moves
// or turns the cabinet.
void recordPosition(CabinetControl *cabinet)
{
    cabinet->cabinetInfo()->setPositionX(cabinet->scenePos().x());
    cabinet->cabinetInfo()->setPositionY(cabinet->scenePos().y());
}

} // namespace

// ---- lines ----

DeleteLineCommand::DeleteLineCommand(ScreenScene *scene, LineControl *line, bool swapIndexes, bool renumberSavedTail,
                                     bool cutTail, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_line(line), m_from(line->getFromCabinet()), m_to(line->getToCabinet()),
      m_fromDevice(new DeviceBaseInfo(*m_from->cabinetInfo()->getDeviceInfo())),
      m_toDevice(new DeviceBaseInfo(*m_to->cabinetInfo()->getDeviceInfo())),
      m_savedTail(scene->findBackItems(m_from)), m_swapIndexes(swapIndexes),
      m_turnedLine(swapIndexes && scene->isInvertingLine(line)), m_renumberSavedTail(renumberSavedTail),
      m_cutTail(cutTail), m_fromPort(m_from->cabinetInfo()->getUnPortID()),
      m_toPort(m_to->cabinetInfo()->getUnPortID())
{
    // By now the tail behind m_from, both ports and both device records are already captured,
    // which has to happen while the line still links the chain. m_turnedLine is also settled here,
    // so redo and undo always take the same branch.
    scene->registerLine(line);
}

// Frees the two record copies only; the line itself belongs to the scene.
DeleteLineCommand::~DeleteLineCommand()
{
    delete m_fromDevice;
    delete m_toDevice;
}

void DeleteLineCommand::redo()
{
    // Skipped only for a line of a reversal that is not the one turned round: with m_swapIndexes
    // true and m_turnedLine false nothing is renumbered. A plain deletion has m_swapIndexes false
    // and always gets here.
    if (!m_swapIndexes || m_turnedLine)
        m_scene->updataLine(m_line, m_savedTail, true, m_swapIndexes, m_renumberSavedTail, m_cutTail);
    // Cuts the outgoing side of m_from and the incoming side of m_to, after the renumbering above
    // has seen the chain whole. A line on the other side of either cabinet stays.
    m_from->deleteLine(false, true);
    m_to->deleteLine(true, false);
    m_scene->myRemoveItem(m_line, true);
    // Offsets are cleared only for an end left with no line at all. In a chain of three cabinets,
    // cutting the first line resets the first cabinet, while the second still has its outgoing
    // line and keeps its offsets.
    for (CabinetControl *cabinet : {m_from, m_to}) {
        if (!cabinet->hasLine())
            resetOffsets(cabinet);
    }
    refresh(m_scene);
}

void DeleteLineCommand::undo()
{
    // Records and links come back before the numbers, so that the call with false below works on
    // the same linked chain that redo started from.
    m_from->cabinetInfo()->setDeviceinfo(m_fromDevice);
    m_to->cabinetInfo()->setDeviceinfo(m_toDevice);
    m_from->addLine(nullptr, m_line);
    m_to->addLine(m_line, nullptr);
    m_scene->myAddItem(m_line, true);
    m_line->cabinetPosChanged();
    if (!m_swapIndexes || m_turnedLine)
        m_scene->updataLine(m_line, m_savedTail, false, m_swapIndexes, m_renumberSavedTail, m_cutTail);
    // Written after the renumbering, so the ports captured at construction have the last word.
    m_from->cabinetInfo()->setUnPortID(m_fromPort);
    m_to->cabinetInfo()->setUnPortID(m_toPort);
    // Indexes are back only now; a cabinet cut off its port returns to its
    // device frame.
    m_scene->addCabinetToDevice(m_from);
    m_scene->addCabinetToDevice(m_to);
    refresh(m_scene);
}

// The lines on both sides of the new ends are noted now, because undo has to know which of them
// existed before the line was re-pointed. A null newFrom or newTo means that this end stays where
// it is.
updateLineCommand::updateLineCommand(LineControl *line, CabinetControl *newFrom, CabinetControl *newTo,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), m_line(line), m_oldFrom(line->getFromCabinet()), m_newFrom(newFrom),
      m_oldTo(line->getToCabinet()), m_newTo(newTo), m_newToLineOut(newTo ? newTo->getLineOut() : nullptr),
      m_newFromLineIn(newFrom ? newFrom->getLineIn() : nullptr),
      m_newToLineIn(newTo ? newTo->getLineIn() : nullptr), m_newFromLineOut(newFrom ? newFrom->getLineOut() : nullptr)
{
}

void updateLineCommand::redo()
{
    if (m_newFrom)
        m_line->setFromCabinet(m_newFrom);
    if (m_newTo)
        m_line->setToCabinet(m_newTo);
}

void updateLineCommand::undo()
{
    m_line->setFromCabinet(m_oldFrom);
    m_line->setToCabinet(m_oldTo);
    // A side that held no line at construction is emptied again. With lines L1 and L2 in a chain
    // A, B, C, turning L1 to run from B to A finds L1 on A's outgoing and B's incoming side, so
    // neither is cleared here.
    if (m_newTo && !m_newToLineOut)
        m_newTo->deleteLine(false, true);
    if (m_newFrom && !m_newFromLineIn)
        m_newFrom->deleteLine(true, false);
    // A re-pointed end that had a line of its own gets it back.
    if (m_newTo && m_newTo != m_oldTo && m_newToLineIn && m_newToLineIn != m_line)
        m_newTo->addLine(m_newToLineIn, nullptr);
    // In the same chain B is a new start for L1 and had L2 as its outgoing line, so L2 is put back
    // on B. The test against m_line keeps the re-pointed line itself from being added a second
    // time.
    if (m_newFrom && m_newFrom != m_oldFrom && m_newFromLineOut && m_newFromLineOut != m_line)
        m_newFrom->addLine(nullptr, m_newFromLineOut);
}

updateCabinetLineCommand::updateCabinetLineCommand(CabinetControl *cabinet, bool clearIncoming, bool clearOutgoing,
                                                   QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_clearIncoming(clearIncoming), m_clearOutgoing(clearOutgoing),
      m_lineIn(cabinet->getLineIn()), m_lineOut(cabinet->getLineOut())
{
}

void updateCabinetLineCommand::redo()
{
    m_cabinet->deleteLine(m_clearIncoming, m_clearOutgoing);
}

void updateCabinetLineCommand::undo()
{
    // Both remembered lines are handed back. A side this command did not clear and that was empty
    // at construction is then emptied, in case a line was attached there since: with only the
    // incoming side cleared and no outgoing line before, the call is deleteLine(false, true).
    m_cabinet->addLine(m_lineIn, m_lineOut);
    m_cabinet->deleteLine(!m_clearIncoming && !m_lineIn, !m_clearOutgoing && !m_lineOut);
}

// ---- device ports ----

AddOneCabinetToDevice::AddOneCabinetToDevice(ScreenScene *scene, CabinetControl *cabinet, const StructCabinet &port,
                                             QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_scene(scene), m_port(port), m_savedDevice(qint8(port.deviceId)),
      m_savedPort(qint8(port.portId)), m_oldDevice(new DeviceBaseInfo(*cabinet->cabinetInfo()->getDeviceInfo())),
      m_oldPort(cabinet->cabinetInfo()->getUnPortID()), m_oldConnect(cabinet->cabinetInfo()->getUnConnectID())
{
}

// Also serves the derived commands, which add no owned records of their own.
AddOneCabinetToDevice::~AddOneCabinetToDevice()
{
    delete m_oldDevice;
}

void AddOneCabinetToDevice::attach()
{
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    // detach() overwrites m_port with -1, so the target is refilled from the saved pair each time.
    // Without this, a redo after an undo would attach the cabinet to device -1.
    m_port.deviceId = m_savedDevice;
    m_port.portId = m_savedPort;
    // Connect index 0 makes the cabinet the head. The data has to be set before the scene places
    // the cabinet in its device frame.
    m_cabinet->setDeviceData(m_port, 0);
    m_scene->addCabinetToDevice(m_cabinet);
}

void AddOneCabinetToDevice::detach()
{
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    m_port.deviceId = -1;
    m_port.portId = -1;
    // Leaves the frame while the cabinet still carries its port data; only then is that data set
    // to -1.
    m_scene->removeCabinetFromDevice(m_cabinet);
    m_cabinet->setDeviceData(m_port, -1);
}

void AddOneCabinetToDevice::redo()
{
    attach();
    m_scene->update();
}

void AddOneCabinetToDevice::undo()
{
    // Takes the cabinet off the new port first, so that the old record, port and index are written
    // to a detached cabinet before it goes back to a frame.
    detach();
    // Back to the port it had before, still unwired.
    m_cabinet->cabinetInfo()->setDeviceinfo(m_oldDevice);
    m_cabinet->cabinetInfo()->setUnPortID(m_oldPort);
    m_cabinet->cabinetInfo()->setUnConnectID(m_oldConnect);
    m_scene->addCabinetToDevice(m_cabinet);
    m_scene->update();
}

DeleteOneCabinetFromDevice::DeleteOneCabinetFromDevice(ScreenScene *scene, CabinetControl *cabinet,
                                                       const StructCabinet &port, QUndoCommand *parent)
    : AddOneCabinetToDevice(scene, cabinet, port, parent)
{
}

void DeleteOneCabinetFromDevice::redo()
{
    detach();
    // Changes the cabinet's live record only. m_oldDevice is a separate copy made at construction,
    // so undo still has the former model id.
    m_cabinet->cabinetInfo()->getDeviceInfo()->setDevModelID(-1);
    resetOffsets(m_cabinet);
    m_scene->update();
}

void DeleteOneCabinetFromDevice::undo()
{
    // Back on the port it left: the port current when it left may be
    // another one.
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    CabinetInfo *info = m_cabinet->cabinetInfo();
    // Record, port and connect index are all in place before addCabinetToDevice(), so the scene
    // places the cabinet by its old data.
    info->setDeviceinfo(m_oldDevice);
    info->setUnPortID(m_oldPort);
    info->setUnConnectID(m_oldConnect);
    m_scene->addCabinetToDevice(m_cabinet);
    m_cabinet->update();
    m_scene->update();
}

// The inherited redo() takes the cabinet off its frame and zeroes its offsets, so the frame, model
// id and offsets are noted here, before it runs.
LeaveDeviceCommand::LeaveDeviceCommand(ScreenScene *scene, CabinetControl *cabinet, const StructCabinet &port,
                                       QUndoCommand *parent)
    : DeleteOneCabinetFromDevice(scene, cabinet, port, parent), m_inFrame(cabinet->getDeviceItem() != nullptr),
      m_modelId(cabinet->cabinetInfo()->getModelId()), m_offsetX(cabinet->cabinetInfo()->getOffsetX()),
      m_offsetY(cabinet->cabinetInfo()->getOffsetY())
{
}

void LeaveDeviceCommand::undo()
{
    m_scene->clearSceneSelection();
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setDeviceinfo(m_oldDevice);
    info->setUnPortID(m_oldPort);
    info->setUnConnectID(m_oldConnect);
    // Model id and offsets have to be written too, as redo cleared the offsets; the other port
    // commands do not remember them.
    info->setModelId(m_modelId);
    info->setOffsetX(m_offsetX);
    info->setOffsetY(m_offsetY);
    // A cabinet that only just took the port had no frame: it stays free.
    if (m_inFrame)
        m_scene->addCabinetToDevice(m_cabinet);
    m_cabinet->update();
    m_scene->update();
}

// ---- cabinets ----

deleteCabinetCommand::deleteCabinetCommand(ScreenScene *scene, CabinetControl *cabinet, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_cabinet(cabinet),
      m_modelId(cabinet->cabinetInfo()->getDeviceInfo()->getDevModelID())
{
}

void deleteCabinetCommand::redo()
{
    // Tested before the removal: only a cabinet that has a frame and no line is put back into the
    // frame by undo. One that is part of a chain is just returned to the canvas.
    if (m_cabinet->getDeviceItem() && !m_cabinet->hasLine())
        m_wasAloneInDevice = true;
    m_origin = m_cabinet->transformOriginPoint();
    // Turned back to 0 before the position is read, so m_position is that of the unturned cabinet.
    // The pivot has to be read before this step, which may change it.
    m_scene->rotateItem(m_cabinet, 0);
    m_position = m_cabinet->scenePos();
    m_cabinet->setSelected(false);
    m_scene->myRemoveItem(m_cabinet, true);
    resetOffsets(m_cabinet);
    refresh(m_scene);
}

void deleteCabinetCommand::undo()
{
    // Reverses redo in steps: the unturned position first, then the scene and frame, and last the
    // pivot and angle.
    m_cabinet->setPos(m_position);
    // The model's own name is kept: setDevModelID would rename the device.
    m_cabinet->cabinetInfo()->getDeviceInfo()->setProperty("DeviceType", m_modelId);
    m_scene->myAddItem(m_cabinet, true);
    if (m_wasAloneInDevice)
        m_scene->addCabinetToDevice(m_cabinet);
    // The pivot is set before the angle, because Qt turns an item about its transform origin. The
    // angle comes from the cabinet's record, not from a copy in the command.
    m_cabinet->setTransformOriginPoint(m_origin);
    m_cabinet->setRotation(m_cabinet->cabinetInfo()->getRotationAngle());
    // Its rotation centre in its own coordinates, as the turned cabinet has it.
    m_cabinet->setPtCenter(m_cabinet->getRotationCenterControl()->scenePos());
    refresh(m_scene);
}

// The new angle is normalised, while the old one is kept as passed in. Position, origin and pivot
// are read from the cabinet here, so the command has to be built before the turn changes them.
CabinetRotateCommand::CabinetRotateCommand(ScreenScene *scene, CabinetControl *cabinet, QPointF turningPoint,
                                           double newAngle, double oldAngle, QUndoCommand *parent)
    : QUndoCommand(parent), m_newAngle(EditorGeometry::normaliseAngle(newAngle)), m_oldAngle(oldAngle), m_scene(scene),
      m_cabinet(cabinet), m_turningPoint(turningPoint),
      m_centrePos(cabinet->getRotationCenterControl()->scenePos()), m_oldPos(cabinet->pos()),
      m_oldOrigin(cabinet->transformOriginPoint()), m_oldPivot(cabinet->getPtCenter())
{
}

void CabinetRotateCommand::apply(double angle)
{
    // The pivot has to be in place before rotateItem(), which turns the cabinet about it; record()
    // then reads the position that results.
    m_cabinet->setPtCenter(m_turningPoint);
    m_scene->rotateItem(m_cabinet, angle);
    record(angle);
}

void CabinetRotateCommand::record(double angle)
{
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setRotationAngle(float(angle));
    info->setRotationCenter(m_centrePos);
    recordPosition(m_cabinet);
    // A turned cabinet covers a different area, so the rectangle of its group, if it has one, is
    // worked out again.
    if (GroupControl *group = m_scene->getGroupCurrCabinetBelongsTo(m_cabinet))
        m_scene->updateGroupRectArea(group);
    m_scene->rotateRotationLever(m_cabinet);
    m_cabinet->updateLine();
}

void CabinetRotateCommand::redo()
{
    apply(m_newAngle);
}

void CabinetRotateCommand::undo()
{
    // Does not turn back through apply(): the saved position, origin and angle are set directly,
    // so nothing depends on the point the turn was made about.
    m_cabinet->getRotationCenterControl()->setControlPos(m_centrePos);
    m_cabinet->setPos(m_oldPos);
    m_cabinet->setTransformOriginPoint(m_oldOrigin);
    m_cabinet->setRotation(m_oldAngle);
    // m_oldPivot is in the cabinet's own coordinates, while setPtCenter() is given a scene point.
    // The mapping uses position, origin and rotation, so those are restored first. For an unturned
    // cabinet at (100, 50), pivot (20, 10) gives (120, 60).
    m_cabinet->setPtCenter(m_cabinet->mapToScene(m_oldPivot));
    record(m_oldAngle);
}

// m_oldAngle is what undo gives the group and may come from getAngleOld(). m_angleAtConstruction
// is kept apart from it, as the base for how far the cabinets turn.
GroupRotateCommand::GroupRotateCommand(ScreenScene *scene, GroupControl *group, QPointF newCentre, double newAngle,
                                       bool takeOldFromDrag, QUndoCommand *parent)
    : QUndoCommand(parent), m_newAngle(newAngle),
      m_oldAngle(takeOldFromDrag ? group->getAngleOld() : group->getRotationAngle()),
      m_angleAtConstruction(group->getRotationAngle()), m_newCentre(newCentre),
      m_oldCentre(group->getGroupRotationCenter()), m_scene(scene), m_group(group)
{
}

void GroupRotateCommand::apply(double groupAngle, const QPointF &centre, double cabinetDelta)
{
    // The group itself is turned first, to an absolute angle; its cabinets follow one by one, each
    // by a relative amount.
    m_scene->rotateGroupItem(m_group, groupAngle, centre);
    m_group->setGroupRotationCenter(centre);
    m_scene->rotateRotationLever(m_group);
    const auto members = m_group->getCabinets();
    for (QGraphicsItem *item : members) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setGroupAngle(groupAngle);
        // The delta is added to whatever angle the cabinet's record holds now, so members keep
        // their angles relative to each other. It also means that redo and undo have to alternate,
        // as two redos in a row would turn the cabinets twice.
        const double a = EditorGeometry::normaliseAngle(info->getRotationAngle() + cabinetDelta);
        cabinet->getRotationCenterControl()->setControlPos(centre);
        cabinet->setPtCenter(centre);
        m_scene->rotateItem(cabinet, a);
        info->setRotationAngle(float(a));
        m_scene->rotateRotationLever(cabinet);
        cabinet->updateLine();
    }
    // Left until each member has turned, since the rectangle depends on where they all end up.
    m_scene->updateGroupRectArea(m_group);
}

void GroupRotateCommand::redo()
{
    // With the group at 30 at construction and a new angle of 90, each cabinet turns by 60, so one
    // at 10 goes to 70. undo() passes -60 and brings it back to 10.
    apply(m_newAngle, m_newCentre, m_newAngle - m_angleAtConstruction);
}

void GroupRotateCommand::undo()
{
    apply(m_oldAngle, m_oldCentre, m_angleAtConstruction - m_newAngle);
}

ReplaceCabinetInfo::ReplaceCabinetInfo(ScreenScene *scene, CabinetControl *cabinet, DeviceBaseInfo *newDevice,
                                       DeviceControl *frame, const StructCabinet &port, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_cabinet(cabinet), m_newDevice(new DeviceBaseInfo(*newDevice)),
      m_oldDevice(new DeviceBaseInfo(*cabinet->cabinetInfo()->getDeviceInfo())), m_frame(frame), m_port(port),
      m_oldPort(cabinet->cabinetInfo()->getUnPortID())
{
}

ReplaceCabinetInfo::~ReplaceCabinetInfo()
{
    delete m_newDevice;
    delete m_oldDevice;
}

void ReplaceCabinetInfo::apply(const DeviceBaseInfo *device, qint8 port)
{
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    // Out of the old frame while the record still names the old device, then in again once the new
    // record and port are set. Swapping the record first would have the removal run with the wrong
    // device data.
    m_scene->removeCabinetFromDevice(m_cabinet);
    m_cabinet->cabinetInfo()->setDeviceinfo(device);
    m_cabinet->cabinetInfo()->setUnPortID(port);
    m_scene->addCabinetToDevice(m_cabinet);
}

void ReplaceCabinetInfo::redo()
{
    apply(m_newDevice, qint8(m_port.portId));
}

void ReplaceCabinetInfo::undo()
{
    apply(m_oldDevice, m_oldPort);
}

// ---- groups ----

SetGroupCommand::SetGroupCommand(ScreenScene *scene, GroupControl *group, const QList<QGraphicsItem *> &items,
                                 QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_group(group), m_items(items), m_groupId(group->getGroupID()),
      m_groupName(group->getGroupName())
{
}

void SetGroupCommand::redo()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        // The group may already hold some of the items, for instance when it was filled before the
        // command ran; the check keeps them from being listed twice.
        if (!m_group->getCabinets().contains(item))
            m_group->addCabientToGroup(item);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setGroupID(m_groupId);
        info->setGroupColor(m_group->getDefaultColor().rgb());
        info->setGroupName(m_groupName);
        recordPosition(cabinet);
        info->setGroupCenterX(m_group->getGroupRotationCenter().x());
        info->setGroupCenterY(m_group->getGroupRotationCenter().y());
    }
    // Sizes the group to the listed cabinets before it is shown.
    m_group->updatePosition(m_scene->getCabinetsRectRegion(m_items));
    m_scene->myAddItem(m_group, true);
    // False on the first redo, when the centre is not yet known. Later redos apply the stored
    // centre last, so it replaces the one written in the loop above.
    if (m_centrePlaced)
        setPlacedCentre(m_placedCentre);
    refresh(m_scene);
}

void SetGroupCommand::setPlacedCentre(const QPointF &centre)
{
    m_placedCentre = centre;
    m_centrePlaced = true;
    // Moves the group's handle and each member's own handle to the same point, and records it in
    // each cabinet as the group centre, so that all of them turn about one place.
    m_group->getCenterControl()->setControlPos(centre);
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        cabinet->getRotationCenterControl()->setControlPos(centre);
        cabinet->cabinetInfo()->setGroupCenterX(centre.x());
        cabinet->cabinetInfo()->setGroupCenterY(centre.y());
    }
}

void SetGroupCommand::undo()
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setGroupID(0);
        info->setGroupColor(m_group->getDefaultColor().rgb());
        info->setGroupName(QString());
        m_group->removeCabinetFromGroup(item);
        recordPosition(cabinet);
        // Gives the cabinet its own middle as rotation centre again, in place of the point it
        // shared with the group.
        m_scene->setItemRotationCenter(cabinet, CabinetInfo::Center);
        info->setGroupCenterX(0);
        info->setGroupCenterY(0);
    }
    m_scene->myRemoveItem(m_group, true);
    refresh(m_scene);
}

// Identity, angle, rectangle and colour are copied now, because redo empties the group and resets
// its name and colour.
UnGroupCommand::UnGroupCommand(ScreenScene *scene, GroupControl *group, const QList<QGraphicsItem *> &items,
                               QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_group(group), m_items(items), m_groupId(group->getGroupID()),
      m_angle(group->getRotationAngle()), m_rect(group->getRectArea()), m_groupName(group->getGroupName()),
      m_color(group->getColor())
{
}

void UnGroupCommand::redo()
{
    // Iterates over a copy, because the loop removes each item from the group's own list.
    const auto members = m_group->getCabinets();
    for (QGraphicsItem *item : members) {
        m_group->removeCabinetFromGroup(item);
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setGroupID(0);
        info->setGroupName(QString());
        info->setGroupColor(m_group->getDefaultColor().rgb());
        recordPosition(cabinet);
        cabinet->updateLine();
        info->setGroupCenterX(0);
        info->setGroupCenterY(0);
    }
    // The group object is only renamed, recoloured and taken off the canvas. It is not destroyed,
    // and undo fills the same object again.
    m_group->setGroupName(QString());
    m_group->setColor(m_group->getDefaultColor());
    m_scene->myRemoveItem(m_group, true);
    refresh(m_scene);
}

void UnGroupCommand::undo()
{
    // Read from the group itself, so the rotation centre has to survive the ungrouping; the
    // command keeps no copy of it.
    const QPointF centre = m_group->getGroupRotationCenter();
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() != EditorItem::Cabinet)
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        CabinetInfo *info = cabinet->cabinetInfo();
        info->setGroupID(m_groupId);
        info->setGroupName(m_groupName);
        info->setGroupColor(m_color.rgb());
        cabinet->getRotationCenterControl()->setControlPos(centre);
        recordPosition(cabinet);
        info->setGroupCenterX(centre.x());
        info->setGroupCenterY(centre.y());
    }
    // Restores the member list given at construction in one call, while redo empties whatever the
    // group holds at that time. The two have to name the same items for undo to be complete.
    m_group->setCabinets(m_items);
    m_group->setGroupID(m_groupId);
    m_group->setGroupName(m_groupName);
    m_group->setColor(m_color);
    m_group->setRotationAngle(m_angle);
    // Uses the rectangle saved before the ungrouping, so it is not worked out again from the
    // members.
    m_group->updatePosition(m_rect);
    m_scene->myAddItem(m_group, true);
    refresh(m_scene);
}

removeCabinetFromGroupCommand::removeCabinetFromGroupCommand(ScreenScene *scene, GroupControl *group,
                                                             CabinetControl *cabinet, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_group(group), m_cabinet(cabinet), m_groupId(group->getGroupID()),
      m_color(group->getColor().rgb()), m_groupName(group->getGroupName())
{
}

void removeCabinetFromGroupCommand::redo()
{
    m_group->removeCabinetFromGroup(m_cabinet);
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setGroupID(0);
    info->setGroupColor(m_group->getDefaultColor().rgb());
    info->setGroupName(QString());
    m_scene->setItemRotationCenter(m_cabinet, CabinetInfo::Center);
    recordPosition(m_cabinet);
    // The rectangle is worked out from the remaining members, so it is skipped when the last
    // cabinet has just left.
    if (!m_group->getCabinets().isEmpty())
        m_scene->updateGroupRectArea(m_group);
    info->setGroupCenterX(0);
    info->setGroupCenterY(0);
    refresh(m_scene);
}

void removeCabinetFromGroupCommand::undo()
{
    // Rejoins first, so that the rectangle update further down counts this cabinet again.
    m_group->addCabientToGroup(m_cabinet);
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setGroupID(m_groupId);
    info->setGroupColor(m_color);
    info->setGroupName(m_groupName);
    // The centre is the group's present one, not a saved one; the cabinet's handle and its
    // recorded group centre both take it.
    const QPointF centre = m_group->getGroupRotationCenter();
    m_cabinet->getRotationCenterControl()->setControlPos(centre);
    recordPosition(m_cabinet);
    m_scene->updateGroupRectArea(m_group);
    info->setGroupCenterX(centre.x());
    info->setGroupCenterY(centre.y());
    refresh(m_scene);
}
