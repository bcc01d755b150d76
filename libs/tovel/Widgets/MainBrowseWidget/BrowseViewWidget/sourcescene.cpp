/*
 * Implements the editor canvas: rectangles that can be dragged, resized and nudged, the undo
 * commands that record this, and the scene and view around them. A rectangle saves its shape
 * before a gesture and, if the shape differs afterwards, emits a command holding both states; the
 * scene pushes it on its undo stack. Only then does the rectangle announce the change through
 * itemPosChange. The view turns Ctrl with the wheel, Z or Y into zoom, undo and redo calls on the
 * page.
 */
#include "sourcescene.h"

#include "browseviewpipwidget.h"
#include "windowframe.h"

#include <QCursor>
#include <QFontMetricsF>
#include "uifont.h"
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

namespace Tovel {

namespace {
// An absolute tolerance this small amounts to near-exact equality; it only absorbs floating-point
// noise.
bool samePos(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= 1e-12 && std::fabs(y1 - y2) <= 1e-12;
}

// Relative tolerance: two zeros are equal, while zero against any other length is not.
bool sameLength(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

// Halves upwards.
double roundHalfUp(double v)
{
    // Unlike rounding away from zero, this takes -2.5 to -2 and 2.5 to 3, so halves move the same
    // way on both sides of the origin.
    return std::floor(v + 0.5);
}
} // namespace

// ---------------------------------------------------------------------------
// RectItem

RectItem::RectItem(double width, double height) : m_dWidth(width), m_dHeight(height)
{
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    setOpacity(1);
    setFlags(ItemSendsGeometryChanges | ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    m_dOldZ = zValue();
    m_dOldOpacity = opacity();
    setCursor(Qt::ArrowCursor);
}

RectItem::~RectItem()
{
    // The frame is created without a parent, so the item owns it.
    delete m_pDragFrame;
    m_pDragFrame = nullptr;
}

void RectItem::SetItemColor(const QColor &color, const QColor &selectedColor)
{
    m_color = color;
    m_selectedColor = selectedColor;
}

// Looser than samePos(): points up to 0.00001 apart on each axis count as equal.
bool RectItem::ptIsEqual(QPointF a, QPointF b)
{
    return std::fabs(a.x() - b.x()) <= 1e-5 && std::fabs(a.y() - b.y()) <= 1e-5;
}

QRectF RectItem::boundingRect() const
{
    return QRectF(-20, -20, m_dWidth + 20, m_dHeight + 20);
}

// Only the window itself, without the margin that boundingRect() adds, reacts to the mouse;
// paint() draws the same path.
QPainterPath RectItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, 0, m_dWidth, m_dHeight));
    return path;
}

QString RectItem::label() const
{
    // Fractions are cut, not rounded: a width of 1919.7 is shown as 1919.
    const auto w = quint32(qint64(m_dWidth));
    const auto h = quint32(qint64(m_dHeight));
    return objectName() + QStringLiteral("(") + QString::number(w) + QStringLiteral("*") + QString::number(h)
        + QStringLiteral(")");
}

QFont RectItem::labelFont()
{
    QFont font = UiFont::font();
    font.setPointSize(12);
    return font;
}

// Inside the window's top edge, below its 2 px frame: a window at the top of
// the canvas would have a caption above its edge cut by the view.
QRectF RectItem::labelRect() const
{
    const QFontMetricsF metrics(labelFont());
    return QRectF(3, 2, qMax(0.0, m_dWidth - 6), qMin(metrics.height(), qMax(0.0, m_dHeight - 4)));
}

QString RectItem::shownLabel() const
{
    // Tries the whole caption, then a shortened name with the full size, and last an elided whole
    // caption. With a window 120 wide there are 114 units of room.
    const QString whole = label();
    const QFontMetricsF metrics(labelFont());
    const qreal room = labelRect().width();
    const auto fits = [&metrics, room](const QString &text) { return metrics.horizontalAdvance(text) <= room; };
    if (fits(whole))
        return whole;
    // The name is cut first: the size after it is what the window shows.
    const QString size = whole.mid(objectName().size());
    QString cut;
    // The pieces are measured separately but may be wider once joined, so the room for the name
    // shrinks by one unit until the joined text fits. A result no longer than the size has lost
    // the name entirely and is not accepted.
    for (qreal left = room - metrics.horizontalAdvance(size); left > 0; --left) {
        cut = metrics.elidedText(objectName(), Qt::ElideRight, left) + size;
        if (fits(cut) && cut.size() > size.size())
            return cut;
    }
    cut = metrics.elidedText(whole, Qt::ElideRight, room);
    for (qreal less = room - 1; less > 0 && !fits(cut); --less)
        cut = metrics.elidedText(whole, Qt::ElideRight, less);
    return cut;
}

void RectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(isSelected() ? m_selectedColor : m_color);
    painter->drawPath(shape());
    painter->setFont(labelFont());
    painter->setPen(Qt::black);
    const QString shown = shownLabel();
    painter->drawText(labelRect(), Qt::AlignLeft | Qt::AlignTop, shown);
    // The whole caption where the window is too narrow for it.
    const QString whole = label();
    // Compared first, so that a repaint does not set an unchanged tool tip again.
    if (toolTip() != (shown == whole ? QString() : whole))
        setToolTip(shown == whole ? QString() : whole);
}


// Pushes the item back inside the scene. In a scene 1920 wide, an item 480 wide at x = 1500 would
// end at 1980 and is set to 1440. The right and bottom checks come last, so they decide when the
// item is larger than the scene.
void RectItem::SetItemInScenePos()
{
    double x = pos().x();
    double y = pos().y();
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    if (x + m_dWidth > m_dSceneWidth)
        x = m_dSceneWidth - m_dWidth;
    if (y + m_dHeight > m_dSceneHeight)
        y = m_dSceneHeight - m_dHeight;
    setPos(x, y);
}

// Must run before a gesture changes anything: both the change tests and PipViewCommand take these
// fields as the state to return to.
void RectItem::SaveOldShape()
{
    m_dOldX = pos().x();
    m_dOldY = pos().y();
    m_dOldWidth = m_dWidth;
    m_dOldHeight = m_dHeight;
    m_dOldZ = zValue();
    m_dOldOpacity = opacity();
    m_bOldSelected = isSelected();
    m_bOldVisible = isVisible();
}

bool RectItem::isItemHaveChanged() const
{
    if (!samePos(pos().x(), pos().y(), m_dOldX, m_dOldY))
        return true;
    if (!sameLength(m_dOldWidth, std::trunc(m_dWidth)) || !sameLength(m_dOldHeight, std::trunc(m_dHeight)))
        return true;
    return zValue() != m_dOldZ || opacity() != m_dOldOpacity || isVisible() != m_bOldVisible;
}

// Looks at position and size only. Pressing an item can raise its z value through itemChange(),
// and that alone must not count as an undo step.
bool RectItem::shapeMovedOrResized() const
{
    return !samePos(pos().x(), pos().y(), m_dOldX, m_dOldY) || !sameLength(m_dOldWidth, m_dWidth)
        || !sameLength(m_dOldHeight, m_dHeight);
}

// Creates the frame on first use and afterwards only refreshes its sizes, so an item never hovered
// over has none.
void RectItem::InitDragRect()
{
    if (m_pDragFrame) {
        m_pDragFrame->SetFrameCurSize(QSizeF(m_dWidth, m_dHeight));
        m_pDragFrame->SetFrameMaxSize(QSizeF(m_dSceneWidth, m_dSceneHeight));
        return;
    }
    m_pDragFrame = new WindowFrame(QSizeF(m_dWidth, m_dHeight), QSizeF(m_dSceneWidth, m_dSceneHeight),
                                   QSizeF(128, 64), nullptr);
}

int RectItem::dragDirection() const
{
    // Without a frame the answer is 8, the value that mouseMoveEvent() treats as a plain move.
    return m_pDragFrame ? m_pDragFrame->GetCurDragDirect() : 8;
}

void RectItem::recordStep()
{
    // The command takes its old state from the last SaveOldShape() and its new state from the item
    // as it is now. Ownership goes with the signal; SourceScene::slotAddUndoStack() passes it to
    // the undo stack.
    emit signalAddUndoCmd(new PipViewCommand({this}));
}

QVariant RectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Raises the item before its selection changes, on selecting as well as on deselecting.
    if (change == ItemSelectedChange && m_bTopFloor)
        setZValue(3);
    return QGraphicsItem::itemChange(change, value);
}

void RectItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_bLocked)
        return;
    InitDragRect();
    const QPointF at(roundHalfUp(event->pos().x()), roundHalfUp(event->pos().y()));
    QCursor cursor;
    const bool inZone = m_pDragFrame->IsInDragRect(at, cursor);
    // Inside a resize zone the item is made immovable, otherwise the base class would drag the
    // window while mouseMoveEvent() resizes it.
    setFlag(ItemIsMovable, !inZone);
    setCursor(cursor);
    QGraphicsItem::hoverMoveEvent(event);
}

void RectItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_bLocked)
        return;
    setCursor(Qt::SizeAllCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void RectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_bLocked)
        return;
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
}

void RectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bLocked || event->button() != Qt::LeftButton)
        return;
    m_dPressX = roundHalfUp(event->scenePos().x());
    m_dPressY = roundHalfUp(event->scenePos().y());
    // Before the base call, which may select the item and so change its z value.
    SaveOldShape();
    QGraphicsItem::mousePressEvent(event);
}

void RectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bLocked)
        return;
    // A plain move is left to the base class and then clamped to the scene. Otherwise the drag
    // frame computes a new rectangle from the item's and the pointer's scene positions.
    if (dragDirection() == 8) {
        QGraphicsItem::mouseMoveEvent(event);
        SetItemInScenePos();
        m_bMoved = true;
        return;
    }
    const QRectF rect = m_pDragFrame->GetNewWindowRect(scenePos(), event->scenePos());
    // The scene must hear of the change before the size fields are written, as boundingRect()
    // reads them.
    prepareGeometryChange();
    setPos(rect.topLeft());
    m_dWidth = rect.width();
    m_dHeight = rect.height();
    // The frame's stored size has to follow, since the next move is computed from it.
    m_pDragFrame->SetFrameCurSize(rect.size());
    m_pDragFrame->SetFrameMaxSize(QSizeF(m_dSceneWidth, m_dSceneHeight));
    QGraphicsItem::mouseMoveEvent(event);
}

void RectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bLocked)
        return;
    if (event->button() != Qt::LeftButton) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    const bool released = !samePos(event->scenePos().x(), event->scenePos().y(), m_dPressX, m_dPressY);
    // A step needs a changed shape, a pointer that left the press point, and either a resize
    // direction or a recorded move; a mere click adds nothing to the undo stack. The direction is
    // reset only after this test, which depends on it.
    if (shapeMovedOrResized() && released && (dragDirection() != 8 || m_bMoved)) {
        recordStep();
        if (m_pDragFrame)
            m_pDragFrame->ReSetCurDragDirect();
        emit itemPosChange();
        m_bMoved = false;
        setCursor(Qt::ArrowCursor);
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    m_bMoved = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

void RectItem::keyPressEvent(QKeyEvent *event)
{
    if (m_bLocked)
        return;
    // Each key press is a step of its own, so the old shape is saved every time.
    SaveOldShape();
    QPointF p = pos();
    switch (event->key()) {
    case Qt::Key_Left: p.rx() -= 1; break;
    case Qt::Key_Up: p.ry() -= 1; break;
    case Qt::Key_Right: p.rx() += 1; break;
    case Qt::Key_Down: p.ry() += 1; break;
    default:
        QGraphicsItem::keyPressEvent(event);
        return;
    }
    setPos(p);
    // Clamping comes before the comparison: at x = 0 the left key gives -1, is put back to 0, and
    // no step is recorded.
    SetItemInScenePos();
    if (!shapeMovedOrResized()) {
        m_bMoved = false;
    } else {
        m_bMoved = true;
        recordStep();
        emit itemPosChange();
    }
    QGraphicsItem::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// PipViewCommand

PipViewCommand::PipViewCommand(const QList<RectItem *> &items, QUndoCommand *parent)
    : QUndoCommand(parent), m_items(items)
{
    for (RectItem *item : items) {
        if (!item)
            continue;
        Shape before;
        before.item = item;
        before.x = item->m_dOldX;
        before.y = item->m_dOldY;
        before.width = item->m_dOldWidth;
        before.height = item->m_dOldHeight;
        before.z = item->m_dOldZ;
        before.opacity = item->m_dOldOpacity;
        before.selected = item->m_bOldSelected;
        before.visible = item->m_bOldVisible;
        m_before.append(before);
        Shape after;
        after.item = item;
        after.x = item->pos().x();
        after.y = item->pos().y();
        after.width = item->m_dWidth;
        after.height = item->m_dHeight;
        after.z = item->zValue();
        after.opacity = item->opacity();
        after.selected = item->isSelected();
        after.visible = item->isVisible();
        m_after.append(after);
    }
}

void PipViewCommand::apply(const Shape &shape)
{
    RectItem *item = shape.item;
    // Needed before the size is written directly into the item, so that the scene also repaints
    // the area it leaves.
    item->prepareGeometryChange();
    item->setPos(shape.x, shape.y);
    item->m_dWidth = shape.width;
    item->m_dHeight = shape.height;
    item->setOpacity(shape.opacity);
    item->setVisible(shape.visible);
    item->update();
}

void PipViewCommand::redo()
{
    // Pushing a command makes QUndoStack call redo() at once, when the item already has its new
    // shape. undo() clears the flag, so every redo after it does apply the shape.
    if (m_bSkipFirstRedo)
        return;
    for (const Shape &shape : qAsConst(m_after))
        apply(shape);
}

void PipViewCommand::undo()
{
    for (const Shape &shape : qAsConst(m_before))
        apply(shape);
    m_bSkipFirstRedo = false;
}

// ---------------------------------------------------------------------------
// SourceScene

SourceScene::SourceScene(double width, double height, QObject *parent)
    : QGraphicsScene(nullptr), m_dWidth(width), m_dHeight(height)
{
    setParent(parent);
    setSceneRect(0, 0, width, height);
    // The rectangles change size without telling an index.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_pUndoStack = new QUndoStack(this);
    // The limit can only be set while the stack is empty. Beyond 100 steps the oldest is dropped.
    m_pUndoStack->setUndoLimit(100);
}

SourceScene::~SourceScene()
{
    // The commands point at items, so they go here, before the base class destructor deletes the
    // items left in the scene.
    m_pUndoStack->clear();
    delete m_pUndoStack;
    m_pUndoStack = nullptr;
}

void SourceScene::rebuildUI(const QSize &size)
{
    m_dWidth = size.width();
    m_dHeight = size.height();
    setSceneRect(0, 0, m_dWidth, m_dHeight);
    update();
}

void SourceScene::slotAddUndoStack(PipViewCommand *pCommand)
{
    // The macro makes the pushed command one entry of the stack, undone in one go. The stack owns
    // the command from the push on.
    m_pUndoStack->beginMacro(tr(""));
    m_pUndoStack->push(pCommand);
    m_pUndoStack->endMacro();
}

void SourceScene::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier || event->modifiers() == Qt::ShiftModifier) {
        m_bClearOnPress = true;
        clearSelection();
    }
    QGraphicsScene::keyPressEvent(event);
}

void SourceScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
}

void SourceScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bClearOnPress)
        clearSelection();
    QGraphicsScene::mousePressEvent(event);
    update();
}

void SourceScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    update();
}

void SourceScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        update();
}

void SourceScene::drawBackground(QPainter *painter, const QRectF &)
{
    // Fills the canvas only; the area of the view around it keeps the view's own background.
    painter->fillRect(sceneRect(), QColor(156, 156, 156));
}

// ---------------------------------------------------------------------------
// BroseGraphicsView

BroseGraphicsView::BroseGraphicsView(BrowseViewPipWidget *page) : QGraphicsView(static_cast<QWidget *>(nullptr)), m_pPage(page)
{
    setCursor(Qt::ArrowCursor);
}

void BroseGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        m_pPage->setFocus(Qt::OtherFocusReason);
        if (event->angleDelta().y() > 0)
            m_pPage->slotZoomIn(5);
        else
            m_pPage->slotZoomOut(5);
        // Accepted and not passed on, so zooming does not scroll as well.
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void BroseGraphicsView::keyPressEvent(QKeyEvent *event)
{
    // Control must be the only modifier, so Ctrl+Shift+Z does not undo. The event still goes on to
    // the base class and from there to the scene.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Y)
            m_pPage->slotRedo();
        else if (event->key() == Qt::Key_Z)
            m_pPage->slotUndo();
    }
    QGraphicsView::keyPressEvent(event);
}

} // namespace Tovel
