/*
 * Undoable edits that place, move, number and wire cabinets and join two of them with a line.
 * Where there is an old value to return to, the constructor records it, so a command has to be
 * built before the change it covers, unless the change is declared as already made (alreadyDone,
 * fromPrevious). After that redo() and undo() write the new or the recorded values through
 * CabinetInfo and the scene, and can alternate as often as needed. Cabinets, lines and the scene
 * are only pointed at, while the device records are heap copies that the destructors free.
 */
#include "editorcommands.h"

#include "cabinetcontrol.h"
#include "linecontrol.h"
#include "screenscene.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

AddCabinetCommand::AddCabinetCommand(CabinetControl *cabinet, ScreenScene *scene, const QPointF &position, bool,
                                     QPointF, QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_scene(scene), m_position(position)
{
}

// The scene keeps every cabinet it made in its cabinet list and frees them.
AddCabinetCommand::~AddCabinetCommand() = default;

void AddCabinetCommand::redo()
{
    // Written before the cabinet enters the scene, so it appears at m_position wherever it stood
    // before.
    m_cabinet->setPos(m_position);
    m_scene->myAddItem(m_cabinet, true);
    m_onCanvas = true;
}

void AddCabinetCommand::undo()
{
    // Deselected while still on the canvas, so that a later redo does not bring it back as a
    // selected item.
    m_cabinet->setSelected(false);
    m_scene->myRemoveItem(m_cabinet, true);
    m_onCanvas = false;
}

MoveCabinetsCommand::MoveCabinetsCommand(const QList<QGraphicsItem *> &items, const QPointF &offset,
                                         ScreenScene *scene, const QPointF &start, const QPointF &end,
                                         bool alreadyDone, QUndoCommand *parent)
    : QUndoCommand(parent), m_items(items), m_offset(offset), m_scene(scene), m_start(start), m_end(end),
      m_skipRedo(alreadyDone)
{
}

void MoveCabinetsCommand::redrawLines()
{
    // qAsConst keeps the range-for from detaching, and so deep copying, the implicitly shared
    // QList.
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() == EditorItem::Cabinet)
            static_cast<CabinetControl *>(item)->updateLine();
    }
}

void MoveCabinetsCommand::redo()
{
    // QUndoStack::push() calls redo() at once. For a drag of (10, 0) that is already on the
    // canvas, that call would shift the cabinets to 20; it only clears the flag instead, and the
    // next redo after an undo really moves them by 10.
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, false);
    redrawLines();
}

void MoveCabinetsCommand::undo()
{
    // Takes the same offset and points as redo; only the last argument, true, asks for the way
    // back.
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, true);
    redrawLines();
}

// m_oldIndex is read here, before the first redo overwrites the cabinet's index.
setConnectIDCommand::setConnectIDCommand(ScreenScene *scene, CabinetControl *cabinet, unsigned short index,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_cabinet(cabinet), m_index(index),
      m_oldIndex(cabinet->cabinetInfo()->getUnConnectID())
{
}

void setConnectIDCommand::redo()
{
    m_cabinet->cabinetInfo()->setUnConnectID(m_index);
    m_scene->clearSceneSelection();
    m_scene->update();
}

void setConnectIDCommand::undo()
{
    m_cabinet->cabinetInfo()->setUnConnectID(m_oldIndex);
    m_scene->clearSceneSelection();
    m_scene->update();
}

// A null device is accepted and becomes a default-constructed record, so m_device is never null.
// The old port, connect index, factory, name and whole device record are read from the cabinet
// now, because redo overwrites them.
SetCabinetDataCommand::SetCabinetDataCommand(CabinetControl *cabinet, ScreenScene *scene, const StructCabinet &port,
                                             DeviceBaseInfo *device, bool restoreWithoutNumbering, bool attachToFrame,
                                             bool assignConnect, QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_scene(scene),
      m_device(new DeviceBaseInfo(device ? *device : DeviceBaseInfo())), m_port(port),
      m_oldDevice(cabinet->cabinetInfo()->getDeviceInfo()->getDeviceID()),
      m_oldPort(cabinet->cabinetInfo()->getUnPortID()), m_oldConnect(cabinet->cabinetInfo()->getUnConnectID()),
      m_assignConnect(assignConnect), m_oldFactory(cabinet->cabinetInfo()->getFactory()),
      m_oldName(cabinet->cabinetInfo()->getCabinetName()), m_attachToFrame(attachToFrame),
      m_restoreWithoutNumbering(restoreWithoutNumbering),
      m_oldRecord(new DeviceBaseInfo(*cabinet->cabinetInfo()->getDeviceInfo()))
{
}

// The device record is the command's own copy: the caller's may change.
SetCabinetDataCommand::~SetCabinetDataCommand()
{
    delete m_device;
    delete m_oldRecord;
}

void SetCabinetDataCommand::redo()
{
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    // The new port and device id go in here, with 0 in the two places where undo passes the old
    // device id and connect index; undo in turn passes 0 for the last argument.
    m_scene->setStrucCabinetData(m_cabinet, m_device, m_assignConnect, false, 0, qint8(m_port.portId), 0,
                                 m_port.deviceId);
    // Either the cabinet joins a device frame, or it stays outside one and its factory and name
    // are blanked. undo() has to test the same flag, so that it takes back the branch that was
    // really run.
    if (m_attachToFrame) {
        m_scene->addCabinetToDevice(m_cabinet);
    } else {
        m_cabinet->cabinetInfo()->setFactory(QString());
        m_cabinet->cabinetInfo()->setCabinetName(QString());
    }
    m_cabinet->update();
}

void SetCabinetDataCommand::undo()
{
    m_scene->clearSceneSelection();
    m_cabinet->setDragEnter(false);
    if (m_attachToFrame) {
        // Leaves the frame while the cabinet still carries the record it joined with; the old
        // record is written only afterwards.
        m_scene->removeCabinetFromDevice(m_cabinet);
    } else {
        m_cabinet->cabinetInfo()->setFactory(m_oldFactory);
        m_cabinet->cabinetInfo()->setCabinetName(m_oldName);
    }
    m_cabinet->cabinetInfo()->setDeviceinfo(m_oldRecord);
    // With m_restoreWithoutNumbering both flags go in as false, whatever m_assignConnect says;
    // otherwise the numbering choice made for redo is repeated with the fourth argument turned to
    // true.
    if (m_restoreWithoutNumbering)
        m_scene->setStrucCabinetData(m_cabinet, m_device, false, false, m_oldDevice, m_oldPort, m_oldConnect, 0);
    else
        m_scene->setStrucCabinetData(m_cabinet, m_device, m_assignConnect, true, m_oldDevice, m_oldPort, m_oldConnect,
                                     0);
    m_cabinet->update();
}

SetCabinetPortCommand::SetCabinetPortCommand(CabinetControl *cabinet, const DeviceBaseInfo &device, qint8 port,
                                             QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_newDevice(new DeviceBaseInfo(device)), m_newPort(port),
      m_oldDevice(new DeviceBaseInfo(*cabinet->cabinetInfo()->getDeviceInfo())),
      m_oldPort(cabinet->cabinetInfo()->getUnPortID())
{
}

// Builds the command with the cabinet's present state as the new one, then replaces the recorded
// old state. For a cabinet now on port 3 that came from port 1, redo writes 3 again and undo
// writes 1. Without a parent command the caller owns the result.
SetCabinetPortCommand *SetCabinetPortCommand::fromPrevious(CabinetControl *cabinet,
                                                           const DeviceBaseInfo &previousDevice, qint8 previousPort,
                                                           QUndoCommand *parent)
{
    const CabinetInfo *info = cabinet->cabinetInfo();
    auto *command = new SetCabinetPortCommand(cabinet, *info->getDeviceInfo(), info->getUnPortID(), parent);
    *command->m_oldDevice = previousDevice;
    // The record above is assigned into the object the constructor allocated, not swapped for
    // another pointer, so the destructor still frees exactly one old record.
    command->m_oldPort = previousPort;
    return command;
}

SetCabinetPortCommand::~SetCabinetPortCommand()
{
    delete m_newDevice;
    delete m_oldDevice;
}

// Only the device record and port are written; the connect index is left as it is, in undo as
// well.
void SetCabinetPortCommand::redo()
{
    m_cabinet->cabinetInfo()->setDeviceinfo(m_newDevice);
    m_cabinet->cabinetInfo()->setUnPortID(m_newPort);
    m_cabinet->update();
}

void SetCabinetPortCommand::undo()
{
    m_cabinet->cabinetInfo()->setDeviceinfo(m_oldDevice);
    m_cabinet->cabinetInfo()->setUnPortID(m_oldPort);
    m_cabinet->update();
}

// Members are initialised in the order the class declares them, so m_from and m_to have to stay
// declared ahead of the device copies and connect indexes read through them. Both ends of the line
// must be set.
AddLineCommand::AddLineCommand(ScreenScene *scene, LineControl *line, bool keepNumbering, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_from(line->getFromCabinet()), m_to(line->getToCabinet()),
      m_fromDevice(new DeviceBaseInfo(*m_from->cabinetInfo()->getDeviceInfo())),
      m_toDevice(new DeviceBaseInfo(*m_to->cabinetInfo()->getDeviceInfo())), m_line(line),
      m_fromConnect(m_from->cabinetInfo()->getUnConnectID()), m_toConnect(m_to->cabinetInfo()->getUnConnectID()),
      m_keepNumbering(keepNumbering)
{
    // Done once at construction, so the scene knows the line even if it is later undone and off
    // the canvas.
    scene->registerLine(line);
    scene->clearSceneSelection();
}

AddLineCommand::~AddLineCommand()
{
    delete m_fromDevice;
    delete m_toDevice;
}

void AddLineCommand::redo()
{
    m_from->cabinetInfo()->setDeviceinfo(m_fromDevice);
    m_to->cabinetInfo()->setDeviceinfo(m_toDevice);
    // 65535, the largest quint16, fills the two places where undo passes the recorded connect
    // indexes.
    m_scene->setLinedConnectID(m_line, false, m_keepNumbering, 65535, 65535);
    // The line leaves m_from, so it is that cabinet's outgoing side, and enters m_to, so it is the
    // incoming side there. undo() clears just these two sides, and the rest of the chain keeps its
    // lines.
    m_from->addLine(nullptr, m_line);
    m_to->addLine(m_line, nullptr);
    m_scene->myAddItem(m_line, true);
    m_line->cabinetPosChanged();
    m_from->m_centerControl->update();
    m_to->m_centerControl->update();
    m_scene->clearSceneSelection();
    m_scene->update();
}

void AddLineCommand::undo()
{
    // Numbers go back while both cabinets still hold the line; the links are cut only after that.
    m_scene->setLinedConnectID(m_line, true, m_keepNumbering, m_fromConnect, m_toConnect);
    m_from->deleteLine(false, true);
    m_to->deleteLine(true, false);
    m_from->m_centerControl->update();
    m_to->m_centerControl->update();
    m_scene->myRemoveItem(m_line, true);
    // Index 0 is the head of a chain. If m_from had 0 and m_to 65535 before the line was drawn,
    // m_from is the one that returns to its device frame.
    if (m_fromConnect == 0)
        m_scene->addCabinetToDevice(m_from);
    else if (m_toConnect == 0)
        m_scene->addCabinetToDevice(m_to);
    m_scene->clearSceneSelection();
    m_scene->update();
}
