/*
 * Draws and moves the rotation handle on the canvas: a centre disc, a knob and the dotted lever
 * between them. The centre owns the knob and the knob owns the lever, but their positions are kept
 * in step by explicit calls, so whatever moves the centre or the knob has to update the lever
 * afterwards. Drawn sizes are divided by the current scale, which keeps the handle about equally
 * large on screen at different zooms.
 */
#include "rotationcontrols.h"

#include "pointindex.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <safepicture.h>

RotationLeverControl::RotationLeverControl(const QPointF &from, const QPointF &to)
    : QGraphicsLineItem(QLineF(from, to))
{
}

QRectF RotationLeverControl::boundingRect() const
{
    const double margin = (pen().widthF() + 20) / 2;
    // The line may run left or up, which gives a negative width or height, so the rectangle is
    // normalized before it grows; otherwise the margin would shrink it. A pen width of 1 gives
    // 10.5 on each side.
    return QRectF(line().p1(), line().p2()).normalized().adjusted(-margin, -margin, margin, margin);
}

QPainterPath RotationLeverControl::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addRect(QRectF(line().p1(), line().p2()));
    return path;
}

void RotationLeverControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = painter->pen();
    // The cut to a whole number can reach zero, for instance 2 / 4, and Qt draws a pen of width
    // zero as one pixel at any zoom, so the lever does not vanish.
    pen.setWidth(int(m_lineWidth / m_scale));
    pen.setColor(m_color);
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(line());
    painter->restore();
}

void RotationLeverControl::updateRotationLever(const QPointF &from, const QPointF &to)
{
    setLine(QLineF(from, to));
}

void RotationLeverControl::setColor(const QColor &color)
{
    m_color = color;
    update();
}

RotationControl::RotationControl()
{
    m_lever = new RotationLeverControl(QPointF(0, 0), QPointF(0, 0));
    setAcceptDrops(false);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsMovable, false);
    setAcceptHoverEvents(CanvasHover::sceneDelivers());
}

RotationControl::~RotationControl()
{
    // Owned here; its destructor takes it out of the scene it is in. Nothing else may delete it
    // first.
    delete m_lever;
}

QRectF RotationControl::boundingRect() const
{
    return QRectF(-m_boundDiameter / 2, -m_boundDiameter / 2, m_boundDiameter, m_boundDiameter);
}

QPainterPath RotationControl::shape() const
{
    QPainterPath path;
    path.addEllipse(QRectF(-m_hitDiameter / 2, -m_hitDiameter / 2, m_hitDiameter, m_hitDiameter));
    return path;
}

void RotationControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The sizes follow the scale while painting and not in setCurrScale, so boundingRect() and
    // shape() answer with those of the last paint.
    m_drawnDiameter = m_diameter / m_scale;
    // The extra 4 leaves room for the outline: a diameter of 20 at scale 2 is drawn 10 wide inside
    // a bound of 12.
    const double bound = (m_diameter + 4) / m_scale;
    if (!qFuzzyCompare(bound, m_boundDiameter)) {
        // The scene has to be told before the bound changes, or it would go on using the old
        // rectangle. The comparison keeps this from happening on each paint.
        prepareGeometryChange();
        m_boundDiameter = bound;
    }
    // The outline is centred on the circle's edge, half of it outside on each side, so adding one
    // full rim width makes its outer edge clickable too.
    m_hitDiameter = (m_diameter + m_rimWidth) / m_scale;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(QBrush(m_color));
    painter->setPen(QPen(Qt::black, int(m_rimWidth / m_scale)));
    painter->drawEllipse(QRectF(-m_drawnDiameter / 2, -m_drawnDiameter / 2, m_drawnDiameter, m_drawnDiameter));
    painter->restore();
}

void RotationControl::resetRotationControlPos()
{
    const double r = m_angle * EditorGeometry::kPi / 180.0;
    // Angle 0 is straight above the centre, as y grows downwards: centre (100, 100) with a lever
    // of 50 starts at (100, 50). The point is then turned about the centre by the angle in
    // radians.
    const QPointF start(m_centrePos.x(), m_centrePos.y() - m_leverLength);
    setPos(EditorGeometry::rotatePoint(start, m_centrePos, r));
}

void RotationControl::updateRotationLever()
{
    // Both ends are scene coordinates, so the lever item itself has to stay at the scene's origin.
    m_lever->updateRotationLever(m_centrePos, scenePos());
}

void RotationControl::setRotationControlVisible(bool visible)
{
    setVisible(visible);
    m_lever->setVisible(visible);
}

void RotationControl::setColor(const QColor &color)
{
    m_color = color;
    m_lever->setColor(color);
    update();
}

void RotationControl::setCurrScale(double scale)
{
    // Sizes are divided by the scale, so zero and negative values are replaced by 1.
    m_scale = scale > 0 ? scale : 1.0;
    m_lever->setScale(m_scale);
    update();
}

static QCursor pictureCursor(const QString &path)
{
    const QPixmap pixmap = SafeFile::readPixmap(path);
    // An unreadable picture gives the standard hand. Otherwise the hot spot is the picture's
    // middle.
    if (pixmap.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

void RotationControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_cursor.set(this, pictureCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_press.png")));
    m_pressed = true;
    // The base handler would ignore a press on an item that is neither movable nor selectable, and
    // the moves and the release would then not arrive here.
    event->accept();
}

void RotationControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the lever is redrawn, to wherever the knob now stands; this handler does not move the
    // knob.
    updateRotationLever();
    event->accept();
}

void RotationControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_cursor.set(this, Qt::ArrowCursor);
    // The knob first returns to its place at lever length and the stored angle; the lever is then
    // drawn to that place.
    resetRotationControlPos();
    updateRotationLever();
    event->accept();
}

void RotationControl::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_cursor.set(this, pictureCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_hover.png")));
    event->accept();
}

void RotationControl::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    m_cursor.set(this, pictureCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_hover.png")));
    event->accept();
}

void RotationControl::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_cursor.set(this, Qt::ArrowCursor);
    event->accept();
}

RotationCenterControl::RotationCenterControl()
{
    // Created before anything else because itemChange uses the knob without a null check.
    m_knob = new RotationControl;
    setAcceptDrops(false);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsFocusable, false);
    setPos(0, 0);
    setZValue(3.2);
}

RotationCenterControl::~RotationCenterControl()
{
    delete m_knob;
}

QRectF RotationCenterControl::boundingRect() const
{
    return QRectF(-m_scaledOuter / 2, -m_scaledOuter / 2, m_scaledOuter, m_scaledOuter);
}

QPainterPath RotationCenterControl::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

void RotationCenterControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double outer = m_outer / m_scale;
    if (!qFuzzyCompare(outer, m_scaledOuter)) {
        prepareGeometryChange();
        m_scaledOuter = outer;
    }
    m_scaledInner = m_inner / m_scale;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = painter->pen();
    pen.setColor(m_color);
    // Width zero is a one-pixel line at any zoom, so the outline adds no noticeable size to the
    // scaled disc.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_color));
    painter->drawEllipse(QPointF(0, 0), m_scaledOuter / 2, m_scaledOuter / 2);
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(QBrush(Qt::black));
    painter->drawEllipse(QPointF(0, 0), m_scaledInner / 2, m_scaledInner / 2);
    painter->restore();
}

void RotationCenterControl::setControlPos(const QPointF &p)
{
    // Shifted before the centre moves, while scenePos() still gives the old place.
    m_knob->setPos(m_knob->pos() + (p - scenePos()));
    // This runs itemChange, which redraws the lever from the knob's old centre. The calls below
    // hand over the new centre, put the knob at its angle and draw the lever once more.
    setPos(p);
    m_knob->setRotationCenterControlPos(p);
    m_knob->resetRotationControlPos();
    m_knob->updateRotationLever();
}

void RotationCenterControl::setControlVisible(bool visible)
{
    setVisible(visible);
    m_knob->setRotationControlVisible(visible);
}

void RotationCenterControl::setColor(const QColor &color)
{
    m_color = color;
    m_knob->setColor(color);
    update();
}

void RotationCenterControl::updateRotationLever()
{
    m_knob->updateRotationLever();
}

void RotationCenterControl::slot_setCurrScale(double scale)
{
    m_scale = scale > 0 ? scale : 1.0;
    m_knob->setCurrScale(m_scale);
    update();
}

void RotationCenterControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Starts at the centre and not at the mouse, so the first step carries the knob from the
        // one to the other. Centre (100, 100) and mouse (110, 100) shift it by 10, and its offset
        // from the new centre stays the same.
        m_lastDragPos = scenePos();
    }
}

void RotationCenterControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_pressed)
        return;
    QGraphicsItem::mouseMoveEvent(event);
    setPosInScene();
    // The knob and the last position stay untouched here, so the next step that gets past this
    // covers the whole distance since.
    if (m_movedToDeviceEdge)
        return;
    const QPointF mouse = event->scenePos();
    m_knob->setPos(m_knob->pos() + (mouse - m_lastDragPos));
    m_lastDragPos = mouse;
    m_knob->setRotationCenterControlPos(mouse);
    m_knob->updateRotationLever();
}

void RotationCenterControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    m_pressed = false;
    // Sent on release even if the centre was only clicked and never moved.
    emit signal_rotationCenterChanged(this, true);
}

void RotationCenterControl::setPosInScene()
{
    // Keeps the whole disc on the canvas: an outer size of 20 holds the centre between 10 and the
    // extent minus 10 on both axes. The radius is that of the last paint.
    const double r = m_scaledOuter / 2;
    QPointF p = pos();
    if (p.x() < r)
        p.setX(r);
    if (p.y() < r)
        p.setY(r);
    if (p.x() > EditorGeometry::kCanvasExtent - r)
        p.setX(EditorGeometry::kCanvasExtent - r);
    if (p.y() > EditorGeometry::kCanvasExtent - r)
        p.setY(EditorGeometry::kCanvasExtent - r);
    // A correction goes through itemChange again, so one drag step at the border can report two
    // positions, the last being the corrected one.
    if (p != pos())
        setPos(p);
}

QVariant RotationCenterControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Arrives only because the constructor sets ItemSendsGeometryChanges. Code that calls setPos
    // therefore also triggers the signal, with m_movedManually telling listeners which kind of
    // move it was.
    if (change == ItemPositionHasChanged) {
        emit signal_rotationCenterChanged(this, m_movedManually);
        m_knob->updateRotationLever();
    }
    // Qt sends this on leaving a scene as well as on entering one, so joined() also runs while
    // scene() is null.
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsItem::itemChange(change, value);
}

QVariant RotationLeverControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsLineItem::itemChange(change, value);
}

// Moves of the knob are not handled here: whoever moves it calls updateRotationLever() afterwards.
QVariant RotationControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsItem::itemChange(change, value);
}
