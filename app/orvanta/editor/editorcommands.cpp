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
    m_cabinet->setPos(m_position);
    m_scene->myAddItem(m_cabinet, true);
    m_onCanvas = true;
}

void AddCabinetCommand::undo()
{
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
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item->type() == EditorItem::Cabinet)
            static_cast<CabinetControl *>(item)->updateLine();
    }
}

void MoveCabinetsCommand::redo()
{
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, false);
    redrawLines();
}

void MoveCabinetsCommand::undo()
{
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, true);
    redrawLines();
}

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

SetCabinetDataCommand::SetCabinetDataCommand(CabinetControl *cabinet, ScreenScene *scene, const StructCabinet &port,
                                             DeviceBaseInfo *device, bool, bool, bool, QUndoCommand *parent)
    : QUndoCommand(parent), m_cabinet(cabinet), m_scene(scene), m_port(port),
      m_device(new DeviceBaseInfo(device ? *device : DeviceBaseInfo())),
      m_oldDevice(new DeviceBaseInfo(*cabinet->cabinetInfo()->getDeviceInfo())),
      m_oldPort(cabinet->cabinetInfo()->getUnPortID()), m_oldConnect(cabinet->cabinetInfo()->getUnConnectID())
{
}

SetCabinetDataCommand::~SetCabinetDataCommand()
{
    delete m_device;
    delete m_oldDevice;
}

void SetCabinetDataCommand::redo()
{
    m_scene->clearSceneSelection();
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setDeviceinfo(m_device);
    info->getDeviceInfo()->setDeviceID(qint8(m_port.deviceId));
    info->setUnPortID(qint8(m_port.portId));
    if (info->getUnConnectID() == 0xFFFF)
        info->setUnConnectID(0);
    m_scene->addCabinetToDevice(m_cabinet);
    m_cabinet->update();
}

void SetCabinetDataCommand::undo()
{
    m_scene->clearSceneSelection();
    m_scene->removeCabinetFromDevice(m_cabinet);
    CabinetInfo *info = m_cabinet->cabinetInfo();
    info->setDeviceinfo(m_oldDevice);
    info->setUnPortID(m_oldPort);
    info->setUnConnectID(m_oldConnect);
    m_cabinet->update();
}

AddLineCommand::AddLineCommand(ScreenScene *scene, LineControl *line, bool, QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_line(line), m_from(line->getFromCabinet()), m_to(line->getToCabinet()),
      m_toDevice(new DeviceBaseInfo(*m_to->cabinetInfo()->getDeviceInfo())), m_toPort(m_to->cabinetInfo()->getUnPortID()),
      m_toConnect(m_to->cabinetInfo()->getUnConnectID())
{
    scene->clearSceneSelection();
}

AddLineCommand::~AddLineCommand()
{
    if (!m_onCanvas)
        delete m_line;
    delete m_toDevice;
}

void AddLineCommand::redo()
{
    CabinetInfo *from = m_from->cabinetInfo();
    CabinetInfo *to = m_to->cabinetInfo();
    to->setDeviceinfo(from->getDeviceInfo());
    to->setUnPortID(from->getUnPortID());
    if (from->getUnConnectID() != 0xFFFF)
        to->setUnConnectID(quint16(from->getUnConnectID() + 1));
    m_from->addLine(nullptr, m_line);
    m_to->addLine(m_line, nullptr);
    m_scene->myAddItem(m_line, true);
    m_line->cabinetPosChanged();
    m_onCanvas = true;
    m_scene->update();
}

void AddLineCommand::undo()
{
    m_scene->myRemoveItem(m_line, true);
    CabinetInfo *to = m_to->cabinetInfo();
    to->setDeviceinfo(m_toDevice);
    to->setUnPortID(m_toPort);
    to->setUnConnectID(m_toConnect);
    m_onCanvas = false;
    m_scene->clearSceneSelection();
    m_scene->update();
}
