/*
 * Draws a screen as a half-transparent labelled rectangle on a graphics scene and keeps its
 * position on whole pixels. A drag first runs through Qt's own move handling, after which the
 * position is rounded and limited to the scene size stored in the item. Position and selection
 * changes meet in itemChange, which turns them into one signal for listeners.
 */
#include "rectitem.h"

#include "uifont.h"

#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

RectItem::RectItem(double width, double height, const QString &label, QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_width(width)
    , m_height(height)
    , m_label(label)
{
    // Without ItemSendsGeometryChanges Qt would not report position changes to itemChange, and
    // itemPosChange would fire for selection alone.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setOpacity(0.5);
    setAcceptDrops(true);
}

void RectItem::setRectWidth(double width)
{
    // Must come before the new width is stored, because the scene still has to index and repaint
    // the old boundingRect.
    prepareGeometryChange();
    m_width = width;
}

void RectItem::setRectHeight(double height)
{
    prepareGeometryChange();
    m_height = height;
}

QRectF RectItem::boundingRect() const
{
    // Room above the rectangle for its coordinates.
    return QRectF(0, -20, m_width, m_height + 20);
}

QPainterPath RectItem::shape() const
{
    // Leaves out the 20 pixel strip for the coordinates, so a click on that text does not hit the
    // item.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, 0, m_width, m_height));
    return path;
}

void RectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor selectedColor(76, 184, 254);
    const QColor outline = isSelected() ? selectedColor : QColor(0, 0, 0);
    const QColor fill = isSelected() ? selectedColor : QColor(101, 102, 104);
    QPen pen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QPainterPath path = shape();
    painter->drawPath(path);
    painter->fillPath(path, fill);

    QFont font = UiFont::font();
    font.setPixelSize(16);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(QPointF(0, -6), QStringLiteral("(%1,%2)").arg(int(pos().x())).arg(int(pos().y())));
    painter->drawText(QPointF(5, 15), m_label);
}

void RectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
    // A screen lies on whole source pixels: the place the fields and the
    // label show is then the offset the card gets.
    QPointF p(std::floor(pos().x() + 0.5), std::floor(pos().y() + 0.5));
    // With a scene 1920 wide and a rectangle 800 wide, a drag to 1300.4 rounds to 1300 and is cut
    // to 1120. Until the scene size is set it is 0 by 0, and just the lower bound of 0 applies.
    if (m_sceneWidth > m_width && m_sceneHeight > m_height) {
        p.setX(qMax(0.0, p.x()));
        p.setY(qMax(0.0, p.y()));
        if (p.x() + m_width > m_sceneWidth)
            p.setX(m_sceneWidth - m_width);
        if (p.y() + m_height > m_sceneHeight)
            p.setY(m_sceneHeight - m_height);
    } else {
        p.setX(qMax(0.0, p.x()));
        p.setY(qMax(0.0, p.y()));
    }
    // setPos passes through itemChange, so listeners may get the raw drag position first and the
    // corrected one after it.
    if (p != pos())
        setPos(p);
}

QVariant RectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    const QVariant result = QGraphicsItem::itemChange(change, value);
    // Deselection emits too, as the change covers both directions.
    if (change == ItemPositionHasChanged || change == ItemSelectedHasChanged)
        emit itemPosChange(int(pos().x()), int(pos().y()));
    return result;
}

void RectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
}

void RectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void RectItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsItem::wheelEvent(event);
    // Selecting an unselected item makes itemChange report its position.
    setSelected(true);
}

void RectItem::keyPressEvent(QKeyEvent *event)
{
    QGraphicsItem::keyPressEvent(event);
}

void RectItem::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsItem::keyReleaseEvent(event);
}
