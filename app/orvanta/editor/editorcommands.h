#pragma once

#include "editortypes.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QPointF>
#include <QUndoCommand>

class CabinetControl;
class DeviceControl;
class GroupControl;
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
                          DeviceBaseInfo *device, bool restoreWithoutNumbering, bool attachToFrame, bool assignConnect,
                          QUndoCommand *parent = nullptr);
    ~SetCabinetDataCommand() override;
    void redo() override;
    void undo() override;

private:
    CabinetControl *m_cabinet;
    ScreenScene *m_scene;
    DeviceBaseInfo *m_device;
    StructCabinet m_port;
    qint8 m_oldDevice;
    qint8 m_oldPort;
    quint16 m_oldConnect;
    bool m_assignConnect;
    QString m_oldFactory;
    QString m_oldName;
    bool m_attachToFrame;
    bool m_restoreWithoutNumbering;
    // The cabinet's own device record: undo gives it back whole.
    DeviceBaseInfo *m_oldRecord;
};

// Gives a cabinet the device record and port a wiring pattern puts it on
// (redo) and its own back (undo).
class SetCabinetPortCommand : public QUndoCommand
{
public:
    SetCabinetPortCommand(CabinetControl *cabinet, const DeviceBaseInfo &device, qint8 port,
                          QUndoCommand *parent = nullptr);
    // For a cabinet that already stands on its new port: undo gives it the
    // device record and port it had before.
    static SetCabinetPortCommand *fromPrevious(CabinetControl *cabinet, const DeviceBaseInfo &previousDevice,
                                               qint8 previousPort, QUndoCommand *parent = nullptr);
    ~SetCabinetPortCommand() override;
    void redo() override;
    void undo() override;

private:
    CabinetControl *m_cabinet;
    DeviceBaseInfo *m_newDevice;
    qint8 m_newPort;
    DeviceBaseInfo *m_oldDevice;
    qint8 m_oldPort;
};

// Adds a connection line between two cabinets and numbers the chain; the
// scene owns the line.
class AddLineCommand : public QUndoCommand
{
public:
    AddLineCommand(ScreenScene *scene, LineControl *line, bool keepNumbering, QUndoCommand *parent = nullptr);
    ~AddLineCommand() override;
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    CabinetControl *m_from;
    CabinetControl *m_to;
    DeviceBaseInfo *m_fromDevice;
    DeviceBaseInfo *m_toDevice;
    LineControl *m_line;
    quint16 m_fromConnect = 65535;
    quint16 m_toConnect = 65535;
    bool m_keepNumbering;
};

// Deletes a connection line; the chain behind it is renumbered or unwired
// by the scene according to the three flags.
class DeleteLineCommand : public QUndoCommand
{
public:
    DeleteLineCommand(ScreenScene *scene, LineControl *line, bool swapIndexes, bool renumberSavedTail, bool cutTail,
                      QUndoCommand *parent = nullptr);
    ~DeleteLineCommand() override;
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    LineControl *m_line;
    CabinetControl *m_from;
    CabinetControl *m_to;
    DeviceBaseInfo *m_fromDevice;
    DeviceBaseInfo *m_toDevice;
    QList<QGraphicsItem *> m_savedTail;
    bool m_swapIndexes;
    // Of the lines a reversal deletes only the one turned round swaps
    // numbers; the others keep them.
    bool m_turnedLine;
    bool m_renumberSavedTail;
    bool m_cutTail;
    qint8 m_fromPort;
    qint8 m_toPort;
};

// Re-points a line (chain reversal).
class updateLineCommand : public QUndoCommand
{
public:
    updateLineCommand(LineControl *line, CabinetControl *newFrom, CabinetControl *newTo,
                      QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    LineControl *m_line;
    CabinetControl *m_oldFrom;
    CabinetControl *m_newFrom;
    CabinetControl *m_oldTo;
    CabinetControl *m_newTo;
    LineControl *m_newToLineOut;
    LineControl *m_newFromLineIn;
    LineControl *m_newToLineIn;
    LineControl *m_newFromLineOut;
};

// Makes a cabinet forget one side of its lines (chain reversal).
class updateCabinetLineCommand : public QUndoCommand
{
public:
    updateCabinetLineCommand(CabinetControl *cabinet, bool clearIncoming, bool clearOutgoing,
                             QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    CabinetControl *m_cabinet;
    bool m_clearIncoming;
    bool m_clearOutgoing;
    LineControl *m_lineIn;
    LineControl *m_lineOut;
};

// Puts a lone cabinet on a port as the head of its chain.
class AddOneCabinetToDevice : public QUndoCommand
{
public:
    AddOneCabinetToDevice(ScreenScene *scene, CabinetControl *cabinet, const StructCabinet &port,
                          QUndoCommand *parent = nullptr);
    ~AddOneCabinetToDevice() override;
    void redo() override;
    void undo() override;

protected:
    void attach();
    void detach();

    CabinetControl *m_cabinet;
    ScreenScene *m_scene;
    StructCabinet m_port;
    qint8 m_savedDevice;
    qint8 m_savedPort;
    // The cabinet's own port before the command, given back by undo.
    DeviceBaseInfo *m_oldDevice;
    qint8 m_oldPort;
    quint16 m_oldConnect;
};

// Takes a lone cabinet off its port.
class DeleteOneCabinetFromDevice : public AddOneCabinetToDevice
{
public:
    DeleteOneCabinetFromDevice(ScreenScene *scene, CabinetControl *cabinet, const StructCabinet &port,
                               QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
};

// Takes a cabinet a pattern's output does not take off its device. Unlike a
// lone cabinet's, its undo gives back exactly what the cabinet had, in its
// frame or in none, so that undoing the pattern restores the canvas the
// pattern met.
class LeaveDeviceCommand : public DeleteOneCabinetFromDevice
{
public:
    LeaveDeviceCommand(ScreenScene *scene, CabinetControl *cabinet, const StructCabinet &port,
                       QUndoCommand *parent = nullptr);
    void undo() override;

private:
    bool m_inFrame;
    int m_modelId;
    int m_offsetX;
    int m_offsetY;
};

// Takes a cabinet off the canvas (redo) and puts it back (undo).
class deleteCabinetCommand : public QUndoCommand
{
public:
    deleteCabinetCommand(ScreenScene *scene, CabinetControl *cabinet, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    CabinetControl *m_cabinet;
    QPointF m_position;
    // The pivot it was turned about: turned back about another one, it would
    // come back beside its place.
    QPointF m_origin;
    int m_modelId;
    bool m_wasAloneInDevice = false;
};

// Turns a cabinet about a point.
class CabinetRotateCommand : public QUndoCommand
{
public:
    CabinetRotateCommand(ScreenScene *scene, CabinetControl *cabinet, QPointF turningPoint, double newAngle,
                         double oldAngle, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(double angle);
    void record(double angle);

    double m_newAngle;
    double m_oldAngle;
    ScreenScene *m_scene;
    CabinetControl *m_cabinet;
    QPointF m_turningPoint;
    QPointF m_centrePos;
    // How the cabinet stood when the command was made: the undo puts it back
    // so, whatever point the turn was made about.
    QPointF m_oldPos;
    QPointF m_oldOrigin;
    QPointF m_oldPivot;
};

// Turns a group and its cabinets about a centre.
class GroupRotateCommand : public QUndoCommand
{
public:
    GroupRotateCommand(ScreenScene *scene, GroupControl *group, QPointF newCentre, double newAngle,
                       bool takeOldFromDrag, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(double groupAngle, const QPointF &centre, double cabinetDelta);

    double m_newAngle;
    double m_oldAngle;
    double m_angleAtConstruction;
    QPointF m_newCentre;
    QPointF m_oldCentre;
    ScreenScene *m_scene;
    GroupControl *m_group;
};

// Rewires a cabinet to another device record and port.
class ReplaceCabinetInfo : public QUndoCommand
{
public:
    ReplaceCabinetInfo(ScreenScene *scene, CabinetControl *cabinet, DeviceBaseInfo *newDevice, DeviceControl *frame,
                       const StructCabinet &port, QUndoCommand *parent = nullptr);
    ~ReplaceCabinetInfo() override;
    void redo() override;
    void undo() override;

private:
    void apply(const DeviceBaseInfo *device, qint8 port);

    ScreenScene *m_scene;
    CabinetControl *m_cabinet;
    // A copy: the scene's current device changes with the next pick, and
    // a redo must wire to the device of the drop.
    DeviceBaseInfo *m_newDevice;
    DeviceBaseInfo *m_oldDevice;
    DeviceControl *m_frame;
    StructCabinet m_port;
    qint8 m_oldPort = -1;
};

// Makes a group of cabinets.
class SetGroupCommand : public QUndoCommand
{
public:
    SetGroupCommand(ScreenScene *scene, GroupControl *group, const QList<QGraphicsItem *> &items,
                    QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    // The rotation centre the grouping gave the group and its members after
    // the first redo; every later redo puts them there again.
    void setPlacedCentre(const QPointF &centre);

private:
    ScreenScene *m_scene;
    GroupControl *m_group;
    QList<QGraphicsItem *> m_items;
    unsigned int m_groupId;
    QString m_groupName;
    QPointF m_placedCentre;
    bool m_centrePlaced = false;
};

// Dissolves a group.
class UnGroupCommand : public QUndoCommand
{
public:
    UnGroupCommand(ScreenScene *scene, GroupControl *group, const QList<QGraphicsItem *> &items,
                   QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    GroupControl *m_group;
    QList<QGraphicsItem *> m_items;
    unsigned int m_groupId;
    double m_angle;
    QRectF m_rect;
    QString m_groupName;
    QColor m_color;
};

// Takes one cabinet out of a group.
class removeCabinetFromGroupCommand : public QUndoCommand
{
public:
    removeCabinetFromGroupCommand(ScreenScene *scene, GroupControl *group, CabinetControl *cabinet,
                                  QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    GroupControl *m_group;
    CabinetControl *m_cabinet;
    unsigned int m_groupId;
    unsigned int m_color;
    QString m_groupName;
};

class RotationCenterControl;

// The parent of one alignment: runs its children, then lets the lines of
// every listed cabinet follow.
class AlignCommand : public QUndoCommand
{
public:
    AlignCommand(const QList<QGraphicsItem *> &items, ScreenScene *scene, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void redrawLines();

    QList<QGraphicsItem *> m_items;
    ScreenScene *m_scene;
};

// Moves one group or one loose cabinet of an alignment by its offset.
class AlignCabinetCommand : public QUndoCommand
{
public:
    AlignCabinetCommand(const QList<QGraphicsItem *> &items, const QPointF &offset, ScreenScene *scene,
                        const QPointF &oldPoint, const QPointF &newPoint, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QList<QGraphicsItem *> m_items;
    QPointF m_offset;
    ScreenScene *m_scene;
    QPointF m_old;
    QPointF m_new;
};

// A finished move of a rotation centre; the handle's position at
// construction is the new centre. Each move passes through the origin, so
// the handle reports a change even when it already stands there.
class RotationCenterMoveCommand : public QUndoCommand
{
public:
    RotationCenterMoveCommand(RotationCenterControl *handle, const QPointF &oldCentre, QUndoCommand *parent = nullptr);
    // A cabinet's centre: its handle exists only while shown.
    RotationCenterMoveCommand(CabinetControl *cabinet, const QPointF &oldCentre, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void moveTo(const QPointF &centre);

    RotationCenterControl *m_handle = nullptr;
    CabinetControl *m_cabinet = nullptr;
    QPointF m_old;
    QPointF m_new;
};

// Adds cabinets to an existing group.
class AddCabinetsToGroupCommand : public QUndoCommand
{
public:
    AddCabinetsToGroupCommand(ScreenScene *scene, const QList<QGraphicsItem *> &items, GroupControl *group,
                              QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ScreenScene *m_scene;
    QList<QGraphicsItem *> m_items;
    GroupControl *m_group;
};

// Switches the edit mode of the frame of the listed cabinets.
class EnterEditModeCommand : public QUndoCommand
{
public:
    EnterEditModeCommand(ScreenScene *scene, const QList<QGraphicsItem *> &items, bool enter,
                         QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(bool enter);

    ScreenScene *m_scene;
    QList<QGraphicsItem *> m_items;
    bool m_enter;
};
