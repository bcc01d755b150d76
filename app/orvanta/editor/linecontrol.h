#pragma once

#include "editortypes.h"

#include <QColor>
#include <QGraphicsLineItem>
#include <QObject>
#include <QPolygonF>

class CabinetControl;
class QPen;

// A connection line between two cabinets of one chain, with an arrow in its
// middle, or the provisional line being drawn from a cabinet to the pointer.
class LineControl : public QObject, public QGraphicsLineItem
{
    Q_OBJECT
public:
    LineControl(CabinetControl *from, CabinetControl *to);
    LineControl(CabinetControl *from, const QPointF &end);
    ~LineControl() override;

    int type() const override { return EditorItem::Line; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // A line taken off the chains stays on the canvas hidden ("parked"):
    // taking many items off an unindexed canvas one by one costs the square
    // of their number, and an undone line often comes back on redo.
    void setParked(bool parked) { m_parked = parked; }
    bool isParked() const { return m_parked; }
    CabinetControl *getFromCabinet() const { return m_from; }
    CabinetControl *getToCabinet() const { return m_to; }
    void setFromCabinet(QGraphicsItem *cabinet);
    void setToCabinet(QGraphicsItem *cabinet);
    void setTypeLine(const LineType &type);
    LineType typeLine() const { return m_type; }
    void setLineEnd(const QPointF &end);
    void updateLinePosition();
    // The arrow head of the last painting.
    QPolygonF arrow() const { return m_arrow; }
    // Angle in radians of the arrow for a line from p1 to p2.
    static double arrowAngle(const QPointF &p1, const QPointF &p2);
    // The arrow triangle of a line at a level of detail.
    static QPolygonF arrowFor(const QLineF &line, double levelOfDetail);

public slots:
    void cabinetPosChanged();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    static QPointF centreOf(const CabinetControl *cabinet);
    void placeLine(const QLineF &line);

    CabinetControl *m_from = nullptr;
    CabinetControl *m_to = nullptr;
    QColor m_color = QColor(255, 255, 255);
    QColor m_selectedColor = QColor(37, 107, 249);
    double m_penWidth = 2.0;
    double m_selectionWidth = 2.0;
    LineType m_type = LineTypeSolid;
    bool m_parked = false;
    QPolygonF m_arrow;
    QPen *m_pen = nullptr;
    QPointF m_end;
};
