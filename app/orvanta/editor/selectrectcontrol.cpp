/*
 * Draws a translucent rectangle with cabinet outlines and a position label, and lets the pointer
 * drag it. A left press stores the starting position; each move works out a new position from it,
 * snaps that to cabinets or the grid, and clamps it last. Each step reads the position the one
 * before has set, so their order matters. A release ends the drag and drops the area limit.
 */
#include "selectrectcontrol.h"

#include "pointindex.h"

#include "cabinetcontrol.h"
#include "uifont.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

bool CabinetsSelectRectControl::isFirstLoad = false;

CabinetsSelectRectControl::CabinetsSelectRectControl()
{
    setAcceptDrops(false);
    setFlag(ItemIsMovable, true);
    // Not selectable but movable: the base class then accepts a press without selecting the
    // rectangle or clearing the selection. With neither flag it would ignore the press, and no
    // moves would follow.
    setFlag(ItemIsSelectable, false);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsFocusable, false);
    setPos(0, 0);
    setZValue(3.0);
}

QRectF CabinetsSelectRectControl::boundingRect() const
{
    return QRectF(-m_snapDistance, -m_snapDistance, m_width + m_snapDistance, m_height + m_snapDistance);
}

// collidingItems() tests shapes, so the snap margin has to be part of this one for a cabinet to be
// hit before the rectangle itself touches it.
QPainterPath CabinetsSelectRectControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CabinetsSelectRectControl::setWidth(double width)
{
    // Must come before the size changes, as the scene still needs the old bounds to update its
    // index and repaint.
    prepareGeometryChange();
    m_width = width;
}

void CabinetsSelectRectControl::setHeight(double height)
{
    prepareGeometryChange();
    m_height = height;
}

void CabinetsSelectRectControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen = painter->pen();
    pen.setWidth(0);
    QTransform back;
    if (theApp::m_appViewMode == ViewBack) {
        back = painter->worldTransform();
        // Negating the first row flips the x axis back, so the label is not drawn mirrored in the
        // back view.
        back.setMatrix(-back.m11(), -back.m12(), back.m13(), back.m21(), back.m22(), back.m23(), back.m31(),
                       back.m32(), back.m33());
    }
    const QColor colour(55, 155, 255, 255);
    painter->setOpacity(0.1);
    painter->setBrush(colour);
    painter->fillRect(QRectF(0, 0, m_width, m_height), colour);
    painter->drawRect(QRectF(0, 0, m_width, m_height));
    drawCabinetsEdge(painter);
    if (m_width >= 64) {
        QFont font = UiFont::font(12);
        font.setStyleStrategy(QFont::ForceOutline);
        painter->setFont(font);
        pen.setColor(Qt::white);
        painter->setPen(pen);
        painter->setBrush(QColor(102, 102, 102, 255));
        painter->setOpacity(1.0);
        const QPointF p = scenePos();
        const QString text = QStringLiteral("(") + QString::number(int(std::trunc(p.x()))) + QLatin1Char(',')
                             + QString::number(int(std::trunc(p.y()))) + QStringLiteral(")");
        double x = 5;
        if (theApp::m_appViewMode == ViewBack) {
            painter->setWorldTransform(back);
            painter->scale(0.8, 0.8);
            // The x axis now runs the other way and is scaled. For a width of 80 this gives -95,
            // which scales to -76: 4 units inside the rectangle's far edge, with the text running
            // back across it.
            x = int(m_width / -0.8 + 5);
        }
        painter->drawText(QPointF(x, -2), text);
    }
    painter->restore();
}

void CabinetsSelectRectControl::drawCabinetsEdge(QPainter *painter)
{
    if (m_outlines.isEmpty())
        return;
    painter->setOpacity(0.2);
    // Takes over the solid brush set in paint() and changes only its colour; a default brush has
    // no pattern and would fill nothing.
    QBrush brush = painter->brush();
    brush.setColor(Qt::cyan);
    for (const QPolygonF &outline : qAsConst(m_outlines)) {
        QPainterPath path;
        path.addPolygon(outline);
        painter->fillPath(path, brush);
        painter->drawPath(path);
    }
}

// Compares pos() of the cabinets with scenePos() of the rectangle and writes setX() and setY(), so
// it relies on both having no offset parent. The hits are gathered once, but the position is read
// again for each, so a later cabinet can move the rectangle again.
void CabinetsSelectRectControl::collidingSnapToCabinetItems()
{
    if (!m_snapToCabinet || !scene())
        return;
    const QList<QGraphicsItem *> hits = collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *item : hits) {
        if (item->type() != EditorItem::Cabinet || item->isSelected())
            continue;
        const auto *cabinet = static_cast<CabinetControl *>(item);
        const double cx = item->pos().x(), cy = item->pos().y();
        const double cw = cabinet->getCabinetWidth(), ch = cabinet->getCabinetHeight();
        QPointF s = scenePos();
        bool snapped = false;
        // With the left edge at or past the cabinet's left, that edge is tested; otherwise the
        // right edge is. For a cabinet at 100, 64 wide, and a snap distance of 10, a left edge at
        // 170 is 6 from 164 and goes there.
        if (s.x() >= cx) {
            if (std::abs(s.x() - cx) < m_snapDistance) {
                setX(cx);
                snapped = true;
            } else if (std::abs(s.x() - cx - cw) < m_snapDistance) {
                setX(cx + cw);
                snapped = true;
            }
        } else {
            if (std::abs(s.x() + m_width - cx) < m_snapDistance) {
                setX(cx - m_width);
                snapped = true;
            } else if (std::abs(s.x() + m_width - cx - cw) < m_snapDistance) {
                setX(cx + cw - m_width);
                snapped = true;
            }
        }
        // The vertical edges are lined up only with a cabinet that has just snapped horizontally.
        if (!snapped)
            continue;
        s = scenePos();
        const double bottom = s.y() + m_height;
        if (std::abs(s.y() - cy) < m_snapDistance)
            setY(cy);
        else if (std::abs(s.y() - cy - ch) < m_snapDistance)
            setY(cy + ch);
        else if (std::abs(bottom - cy) < m_snapDistance)
            setY(cy - m_height);
        else if (std::abs(bottom - cy - ch) < m_snapDistance)
            setY(cy + ch - m_height);
    }
}

void CabinetsSelectRectControl::collidingSnapToGrid()
{
    if (!m_snapToGrid || m_snapToCabinet)
        return;
    const int tx = int(std::trunc(scenePos().x()));
    const int ty = int(std::trunc(scenePos().y()));
    // Goes to the next grid line, not the nearest: with a grid of 32, 70 becomes 70 + 32 - 6 = 96.
    // The grid sizes must not be zero.
    setPos(tx + m_gridWidth - (tx % m_gridWidth), ty + m_gridHeight - (ty % m_gridHeight));
}

void CabinetsSelectRectControl::setPosInScene()
{
    QPointF minimum(0, 0), maximum(EditorGeometry::kCanvasExtent, EditorGeometry::kCanvasExtent);
    if (m_limit.width() > 0) {
        // The selection stays inside the device frame's area.
        minimum = m_limit.topLeft();
        maximum = QPointF(m_limit.x() + m_limit.width(), m_limit.y() + m_limit.height());
    }
    QPointF p = pos();
    bool leftClamped = false;
    if (p.x() < minimum.x()) {
        p.setX(minimum.x());
        leftClamped = true;
    }
    if (p.y() < minimum.y()) {
        p.setY(minimum.y());
        // Needs both the left and the top edge clamped in the same call. The flag is static, so
        // all instances share it.
        if (leftClamped)
            isFirstLoad = true;
    }
    // Tested after the minimum, so a rectangle wider than the area ends at its right edge and
    // sticks out on the left.
    if (p.x() + m_width > maximum.x())
        p.setX(maximum.x() - m_width);
    if (p.y() + m_height > maximum.y())
        p.setY(maximum.y() - m_height);
    if (p != pos())
        setPos(p);
}

void CabinetsSelectRectControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = pos();
    }
}

// A pointer point on whole canvas units: away from 1:1 a screen pixel is a
// fraction of a unit off, and the cabinets must land on whole units.
static QPointF wholeUnits(const QPointF &p)
{
    return QPointF(std::round(p.x()), std::round(p.y()));
}

// Starts from the press position every time, so a snap or clamp in one event does not add up in
// the next and the pointer can pull the rectangle free again.
void CabinetsSelectRectControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
    if (!m_pressed)
        return;
    // The rectangle travels as far as the pointer did, counted in whole units.
    setPos(m_pressPos + wholeUnits(event->scenePos()) - wholeUnits(event->buttonDownScenePos(Qt::LeftButton)));
    if (!m_rotated) {
        collidingSnapToCabinetItems();
        collidingSnapToGrid();
    }
    // Comes last, and for rotated rectangles too, so that no snap can carry the rectangle past the
    // limit.
    setPosInScene();
}

void CabinetsSelectRectControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    m_pressed = false;
    // An area of zero width means the whole canvas, so a limit lasts for one drag and has to be
    // set again for the next.
    m_limit = QRectF(0, 0, 0, 0);
}

QVariant CabinetsSelectRectControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Sent once scene() has its new value, on leaving a scene as well as on joining one; scene()
    // is null after a removal.
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsItem::itemChange(change, value);
}
