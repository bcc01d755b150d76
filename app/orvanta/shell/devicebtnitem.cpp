/*
 * Draws a square button whose side follows the view's scale and whose picture follows the mouse.
 * The press, release and hover handlers set flags and a picture path, and paint turns them into
 * the SVG to render. A new scale goes through setCurrentScale to getCurrentSize, which sets the
 * side that boundingRect, shape and paint share.
 */
#include "devicebtnitem.h"

#include "tooltabslog.h"

#include <QCursor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>

DeviceBtnItem::DeviceBtnItem(QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent), m_renderer(new QSvgRenderer)
{
    ToolTabKit::initResources();
    // Read once per item; ItemCursor::set later goes by this flag to choose where the cursor is
    // kept.
    setAcceptHoverEvents(CanvasHover::sceneDelivers());
}

DeviceBtnItem::~DeviceBtnItem()
{
    // The renderer has no QObject parent, so the item frees it itself.
    delete m_renderer;
}

void DeviceBtnItem::setDeviceBtnItemImg(const QString &normal, const QString &hover, const QString &pressed)
{
    m_normalPicture = normal;
    m_hoverPicture = hover;
    m_pressedPicture = pressed;
}

void DeviceBtnItem::setCurrentScale(double scale)
{
    m_currentScale = scale;
    getCurrentSize();
}

void DeviceBtnItem::getCurrentSize()
{
    const double s = m_currentScale;
    // A scale of about zero keeps the old side, since the scale may be a divisor below.
    if (s >= -0.000001 && s <= 0.000001)
        return;
    // With an item size of 20, scale 2 gives 20 * 2 = 40 and scale 0.5 gives 20 / 0.5 = 40. A
    // negative scale gives a negative side, which m_minSide lifts to 20.
    const double raw = s >= 1.0 ? m_itemSize * s : m_itemSize / s;
    const double side = qMax(raw, m_minSide);
    if (side == m_currentSide)
        return;
    // The scene must hear of the change while boundingRect still returns the old square.
    prepareGeometryChange();
    m_currentSide = side;
}

QRectF DeviceBtnItem::boundingRect() const
{
    return QRectF(0, 0, m_currentSide, m_currentSide);
}

QPainterPath DeviceBtnItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void DeviceBtnItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // During a press the picture set by mousePressEvent stays; otherwise it is chosen afresh here
    // from the hover state.
    if (!m_pressed)
        m_currentPicture = (m_hovered || (option && (option->state & QStyle::State_MouseOver))) ? m_hoverPicture
                                                                                                 : m_normalPicture;
    if (m_currentPicture.isEmpty())
        return;
    // Loaded at every paint: the pictures are small and the item keeps none.
    if (m_renderer->load(m_currentPicture))
        m_renderer->render(painter, boundingRect());
}

void DeviceBtnItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
    m_currentPicture = m_pressedPicture;
    m_pressed = true;
    // The click is reported at the press, without waiting for the release.
    emit signal_itemClicked();
}

void DeviceBtnItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void DeviceBtnItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_currentPicture = m_normalPicture;
    m_pressed = false;
    QGraphicsItem::mouseReleaseEvent(event);
    update();
}

void DeviceBtnItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    m_cursor.set(this, Qt::ArrowCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void DeviceBtnItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    m_cursor.set(this, Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
    m_currentPicture = m_normalPicture;
    update();
}

void DeviceBtnItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    m_cursor.set(this, Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
    // Leaving also ends a press, so the next paint chooses the picture by hover state again.
    m_pressed = false;
    m_currentPicture = m_normalPicture;
    update();
}

QVariant DeviceBtnItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Taken off the canvas, the button is no longer under the pointer: it
    // gets no leave for that.
    if (change == ItemSceneChange)
        m_hovered = false;
    return QGraphicsItem::itemChange(change, value);
}
