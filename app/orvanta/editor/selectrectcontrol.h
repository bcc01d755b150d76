/*
 * Declares a scene item that is both a QObject and a QGraphicsItem: a rectangle with its own
 * width, height, snapping switches and movement limit. The setters hold the state for snapping,
 * painting and dragging: the step sizes, the limit rectangle and the cabinet outlines. Position
 * changes reach the item through itemChange, and the drag itself through the three mouse handlers.
 */
#pragma once

#include "editortypes.h"

#include <QGraphicsItem>
#include <QObject>
#include <QPolygonF>

// The rectangle the user drags in place of the selected cabinets.
class CabinetsSelectRectControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    CabinetsSelectRectControl();

    // Returns the editor's own type number, so code that holds a plain QGraphicsItem can tell this
    // item apart.
    int type() const override { return EditorItem::SelectRect; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setWidth(double width);
    double getWidth() const { return m_width; }
    void setHeight(double height);
    double getHeight() const { return m_height; }
    void setSnaptoGrid(bool on) { m_snapToGrid = on; }
    void setSnaptoCabinet(bool on) { m_snapToCabinet = on; }
    void setMoveStep(int step) { m_moveStep = step; }
    // The two grid setters raise their value to at least 1: both 0 and -5 are stored as 1, so
    // neither can set a zero or negative grid step.
    void setMoveWidth(int width) { m_gridWidth = qMax(1, width); }
    void setMoveHeight(int height) { m_gridHeight = qMax(1, height); }
    void setIsCabinetRotated(bool rotated) { m_rotated = rotated; }
    bool isCabinetRotated() const { return m_rotated; }
    void setRectControl(const QRectF &rect) { m_limit = rect; }
    QRectF rectControl() const { return m_limit; }
    void setCabinetsVertices(const QList<QPolygonF> &outlines) { m_outlines = outlines; }
    void clearCabinetsVertices() { m_outlines.clear(); }
    QList<QPolygonF> cabinetsVertices() const { return m_outlines; }

    void collidingSnapToCabinetItems();
    void collidingSnapToGrid();
    void setPosInScene();

    // Set when the rectangle was held at the top-left corner of the canvas:
    // the next change-only sending of the screen then sends it whole.
    static bool isFirstLoad;

protected:
    // Qt reports position changes here only while the item's ItemSendsGeometryChanges flag is set.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void drawCabinetsEdge(QPainter *painter);

    float m_snapDistance = 30;
    double m_width = 10;
    double m_height = 10;
    int m_moveStep = 10;
    int m_gridWidth = 10;
    int m_gridHeight = 10;
    bool m_pressed = false;
    QPointF m_pressPos;
    bool m_snapToCabinet = false;
    bool m_snapToGrid = false;
    bool m_rotated = false;
    // Empty until setRectControl gives a limit.
    QRectF m_limit = QRectF(0, 0, 0, 0);
    QList<QPolygonF> m_outlines;
};
