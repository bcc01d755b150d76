#pragma once

#include "editortypes.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class CabinetControl;
class DeviceBaseInfo;
class LineControl;
class ScreenScene;

// Puts a cabinet on the canvas (redo) and takes it off again (undo).
class AddCabinetCommand : public QUndoCommand
{
public:
    AddCabinetCommand(CabinetControl *cabinet, ScreenScene *scene, const QPointF &position, bool flag, QPointF other,
                      QUndoCommand *parent = nullptr);
    ~AddCabinetCommand() override;
    void redo() override;
    void undo() override;

private:
    CabinetControl *m_cabinet;
    ScreenScene *m_scene;
    QPointF m_position;
    bool m_onCanvas = false;
};

// Moves cabinets by an offset; the first redo can be skipped when the move
// already happened on the canvas.
class MoveCabinetsCommand : public QUndoCommand
{
public:
    MoveCabinetsCommand(const QList<QGraphicsItem *> &items, const QPointF &offset, ScreenScene *scene,
                        const QPointF &start, const QPointF &end, bool alreadyDone, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void redrawLines();

    QList<QGraphicsItem *> m_items;
    QPointF m_offset;
    ScreenScene *m_scene;
    QPointF m_start;
    QPointF m_end;
    bool m_skipRedo;
};

// Sets a cabinet's connect index.
class setConnectIDCommand : public QUndoCommand
{
public:
    setConnectIDCommand(ScreenScene *scene, CabinetControl *cabinet, unsigned short index,
                        QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    CabinetControl *m_cabinet;
    unsigned short m_index;
    unsigned short m_oldIndex;
};

// Wires a cabinet to a port (device record, port index) and back.
class SetCabinetDataCommand : public QUndoCommand
{
public:
    SetCabinetDataCommand(CabinetControl *cabinet, ScreenScene *scene, const StructCabinet &port,
                          DeviceBaseInfo *device, bool flag1, bool flag2, bool flag3, QUndoCommand *parent = nullptr);
    ~SetCabinetDataCommand() override;
    void redo() override;
    void undo() override;

private:
    CabinetControl *m_cabinet;
    ScreenScene *m_scene;
    StructCabinet m_port;
    DeviceBaseInfo *m_device;
    DeviceBaseInfo *m_oldDevice;
    qint8 m_oldPort;
    quint16 m_oldConnect;
};

// Adds a connection line between two cabinets; the target follows the start
// in the chain.
class AddLineCommand : public QUndoCommand
{
public:
    AddLineCommand(ScreenScene *scene, LineControl *line, bool keepNumbering, QUndoCommand *parent = nullptr);
    ~AddLineCommand() override;
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    LineControl *m_line;
    CabinetControl *m_from;
    CabinetControl *m_to;
    DeviceBaseInfo *m_toDevice;
    qint8 m_toPort;
    quint16 m_toConnect;
    bool m_onCanvas = false;
};
