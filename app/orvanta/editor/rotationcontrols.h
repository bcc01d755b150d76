/*
 * Declares three graphics items that together turn a cabinet or group on the canvas: a centre, a
 * knob reached from it through m_knob, and a lever line reached from the knob through m_lever. The
 * getters lead down that chain, while the knob keeps its own copy of the centre position, which
 * setRotationCenterControlPos has to keep in step. Angle, lever length and scale are plain stored
 * values that take effect when other methods use them. Each class names QObject before its
 * graphics base, as moc requires.
 */
#pragma once

#include "editortypes.h"
#include "shell/itemcursor.h"

#include <QColor>
#include <QGraphicsLineItem>
#include <QGraphicsObject>

// The dotted lever from a rotation centre to its knob.
class RotationLeverControl : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
public:
    RotationLeverControl(const QPointF &from, const QPointF &to);
    // Code that tells items apart by type() gets the editor's own value here, not the one Qt gives
    // a plain line item.
    int type() const override { return EditorItem::RotationLever; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void updateRotationLever(const QPointF &from, const QPointF &to);
    // Only stores the value: it asks for no repaint, so a new scale shows when the lever is next
    // painted.
    void setScale(double scale) { m_scale = scale; }
    void setColor(const QColor &color);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int m_lineWidth = 2;
    double m_scale = 1.0;
    QColor m_color = QColor(255, 162, 0, 255);
};

// The knob the user drags to turn a cabinet or group.
class RotationControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // The reference points into this item, so it is valid only as long as the knob lives.
    const ItemCursor &ownCursor() const { return m_cursor; }
    RotationControl();
    ~RotationControl() override;
    int type() const override { return EditorItem::Rotation; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Records the angle and nothing more; the knob does not move through this call.
    void setRotationAngle(const double &angle) { m_angle = angle; }
    double getRotationAngle() const { return m_angle; }
    void setRotationCenterControlPos(const QPointF &pos) { m_centrePos = pos; }
    QPointF getRotationCenterControlPos() const { return m_centrePos; }
    void setLeverLen(const double &length) { m_leverLength = length; }
    double leverLen() const { return m_leverLength; }
    void resetRotationControlPos();
    void updateRotationLever();
    void setRotationControlVisible(bool visible);
    void setColor(const QColor &color);
    void setCurrScale(double scale);
    // Lets code outside the mouse handlers set the pressed state as well.
    void setPressedFlag(bool pressed) { m_pressed = pressed; }
    bool getIsPressed() const { return m_pressed; }
    RotationLeverControl *getRotationLeverControl() const { return m_lever; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QPointF m_centrePos;
    RotationLeverControl *m_lever = nullptr;
    double m_diameter = 14.0;
    // The starting sizes belong together: 14 less the rim of 2 gives 12 drawn, and 14 plus 2 gives
    // 16 for the bounds. A rim 2 wide, stroked on a circle of 12, spans 14 and so stays inside 16.
    // Check the others when changing one.
    double m_rimWidth = 2.0;
    double m_drawnDiameter = 12.0;
    double m_boundDiameter = 16.0;
    double m_hitDiameter = 14.0;
    double m_angle = 0.0;
    double m_scale = 1.0;
    QColor m_color = QColor(255, 190, 34, 255);
    ItemCursor m_cursor;
    bool m_pressed = false;
    double m_leverLength = 100.0;
};

// The rotation centre of a cabinet or group; it owns its knob.
class RotationCenterControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    RotationCenterControl();
    ~RotationCenterControl() override;
    int type() const override { return EditorItem::RotationCenter; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setControlPos(const QPointF &pos);
    // Forwards to the QPointF overload, so both forms of the call take the same path.
    void setControlPos(double x, double y) { setControlPos(QPointF(x, y)); }
    void setControlVisible(bool visible);
    void setColor(const QColor &color);
    void updateRotationLever();
    RotationControl *getRotationControl() const { return m_knob; }
    void setBelongToGroup(bool belongs) { m_belongsToGroup = belongs; }
    bool belongsToGroup() const { return m_belongsToGroup; }
    // Independent of setBelongToGroup: neither setter touches the other's field, so a caller who
    // puts the centre in a group sets both. An ID of 0 does not by itself mean "no group".
    void setGroupID(const unsigned int &id) { m_groupId = id; }
    unsigned int groupID() const { return m_groupId; }
    void setIsmovedManually(bool moved) { m_movedManually = moved; }
    bool movedManually() const { return m_movedManually; }
    void setIsMovedToDeviceEdge(bool atEdge) { m_movedToDeviceEdge = atEdge; }
    bool getIsMovedToDeviceEdge() const { return m_movedToDeviceEdge; }
    bool isPressed() const { return m_pressed; }

public slots:
    void slot_setCurrScale(double scale);

signals:
    // Carries the centre itself, so one slot can serve many centres without asking for the sender.
    void signal_rotationCenterChanged(RotationCenterControl *center, bool isMovingCenterManually);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void setPosInScene();

    int m_outer = 12;
    int m_inner = 4;
    bool m_pressed = false;
    bool m_belongsToGroup = false;
    bool m_movedManually = false;
    bool m_movedToDeviceEdge = false;
    unsigned int m_groupId = 0;
    double m_scale = 1.0;
    double m_scaledOuter = 10.0;
    double m_scaledInner = 4.0;
    QPointF m_lastDragPos;
    // getRotationControl hands this pointer out unchecked, null included.
    RotationControl *m_knob = nullptr;
    QColor m_color = QColor(255, 190, 34, 255);
};
