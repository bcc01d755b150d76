/*
 * Draws the line that joins two cabinets, or that runs from one cabinet to a free end, with an
 * arrow at its middle. The ends are worked out from the cabinets' centres, so cabinetPosChanged
 * has to run after a cabinet moves or the line stays behind. New end points go through placeLine,
 * which also tells the point index. Painting computes the arrow and keeps it, and shape reuses it
 * for hit tests.
 */
#include "linecontrol.h"

#include "cabinetcontrol.h"
#include "pointindex.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

LineControl::LineControl(CabinetControl *from, CabinetControl *to)
{
    setZValue(1.2);
    // Moves and turns reach the canvas's point index.
    setFlag(ItemSendsGeometryChanges, true);
    // A line from a cabinet to itself stays inert: no ends, no pen.
    if (!from || !to || from == to)
        return;
    m_from = from;
    m_to = to;
    // A cabinet takes the line that ends at it as the first argument and the line that leaves it
    // as the second.
    from->addLine(nullptr, this);
    to->addLine(this, nullptr);
    setFlag(ItemIsSelectable, true);
    m_pen = new QPen(m_color, m_penWidth);
    updateLinePosition();
}

LineControl::LineControl(CabinetControl *from, const QPointF &end) : m_from(from), m_end(end)
{
    setZValue(1.2);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsSelectable, true);
    m_pen = new QPen(m_color, m_penWidth);
    setTypeLine(LineTypeProvisional);
    cabinetPosChanged();
}

LineControl::~LineControl()
{
    // Has to run while the line is still on its scene: the index is found through scene(), and the
    // base destructor takes the item off.
    PointIndex::forget(this);
    m_from = nullptr;
    m_to = nullptr;
    delete m_pen;
}

QPointF LineControl::centreOf(const CabinetControl *cabinet)
{
    return cabinet->mapToScene(QPointF(cabinet->getCabinetWidth() / 2, cabinet->getCabinetHeight() / 2));
}

void LineControl::setFromCabinet(QGraphicsItem *cabinet)
{
    m_from = cabinet && cabinet->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(cabinet) : nullptr;
    if (m_from)
        m_from->addLine(nullptr, this);
    cabinetPosChanged();
}

void LineControl::setToCabinet(QGraphicsItem *cabinet)
{
    m_to = cabinet && cabinet->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(cabinet) : nullptr;
    if (m_to)
        m_to->addLine(this, nullptr);
    cabinetPosChanged();
}

void LineControl::setTypeLine(const LineType &type)
{
    m_type = type;
    // The line types count from one below Qt's pen styles: 0 gives Qt::SolidLine, 1 gives
    // Qt::DashLine. An inert line has no pen to change.
    if (m_pen)
        m_pen->setStyle(Qt::PenStyle(int(type) + 1));
    update();
}

void LineControl::setLineEnd(const QPointF &end)
{
    if (m_to)
        return;
    m_end = end;
    if (m_from)
        placeLine(QLineF(centreOf(m_from), m_end));
}

void LineControl::updateLinePosition()
{
    if (!m_from || !m_to)
        return;
    placeLine(QLineF(mapFromScene(centreOf(m_from)), mapFromScene(centreOf(m_to))));
}

void LineControl::cabinetPosChanged()
{
    if (m_to)
        updateLinePosition();
    else if (m_from)
        placeLine(QLineF(centreOf(m_from), m_end));
}

double LineControl::arrowAngle(const QPointF &p1, const QPointF &p2)
{
    const QLineF l(p1, p2);
    if (l.length() <= 0)
        return 0;
    // acos covers only 0 to pi, so a level line or one running down the screen is turned to 6.28 -
    // a: to the right gives 6.28, straight down about 4.71.
    double a = std::acos((p2.x() - p1.x()) / l.length());
    if (p2.y() - p1.y() >= 0)
        a = 6.28 - a;
    return a;
}

QPolygonF LineControl::arrowFor(const QLineF &line, double levelOfDetail)
{
    const double size = 10 / (levelOfDetail > 0 ? levelOfDetail : 1);
    const double a = arrowAngle(line.p1(), line.p2());
    const double b = 3.14 / 3;
    const QPointF m = line.center();
    // The tip sits at the line's middle and the other two corners lie behind it: for a line to the
    // right at detail 1 they are about 8.7 to the left and 5 above or below.
    return QPolygonF({m, m - size * QPointF(std::sin(a + b), std::cos(a + b)),
                      m - size * QPointF(std::sin(a + 3.14 - b), std::cos(a + 3.14 - b))});
}

QRectF LineControl::boundingRect() const
{
    const double margin = (QGraphicsLineItem::pen().width() + 20) / 2.0;
    return QRectF(line().p1(), line().p2()).normalized().adjusted(-margin, -margin, margin, margin);
}

QPainterPath LineControl::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(m_arrow);
    return path;
}

void LineControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!m_pen)
        return;
    const double lod = option->levelOfDetailFromTransform(painter->worldTransform());
    // A mirrored view has a negative m11 and a quarter turn makes it 0, hence the abs and the
    // fallback to 1. At half zoom the pen becomes 4 units wide.
    const double scale = std::abs(painter->worldTransform().m11()) > 0 ? std::abs(painter->worldTransform().m11()) : 1;
    const QColor colour = (option->state & QStyle::State_Selected) ? m_selectedColor : m_color;
    m_pen->setColor(colour);
    // Two screen pixels wide at any zoom.
    m_pen->setWidthF(m_penWidth / scale);
    painter->setPen(*m_pen);
    painter->setBrush(colour);
    painter->drawLine(line());
    m_arrow = arrowFor(line(), lod);
    painter->drawPolygon(m_arrow);
    m_pen->setWidthF(m_penWidth);
}

void LineControl::placeLine(const QLineF &line)
{
    setLine(line);
    PointIndex::boundsChanged(this);
}

QVariant LineControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    PointIndex::itemChanged(this, change);
    // This notice comes before the state flips, so isSelected() still gives the old state: false
    // means the line is about to be selected.
    if (change == ItemSelectedChange && m_pen)
        m_pen->setWidthF(isSelected() ? m_penWidth : m_selectionWidth);
    return QGraphicsLineItem::itemChange(change, value);
}
