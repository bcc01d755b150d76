/*
 * Turns pointer events into hover events and viewport cursors for one scene. m_items holds the
 * hovered chain, outermost parent first; deliver compares it with the item now under the pointer
 * and sends leaves, enters and then a move. The lookup made there stays in m_under, so a caller
 * runs beginEvent, dispatch and cursorAfterMove in that order for one event. Event handlers may
 * change the scene, so the chain is pruned before use and checked again between deliveries. A
 * static map from scene to dispatcher lets items find theirs.
 */
#include "hoverdispatcher.h"

#include "cabinetcontrol.h"
#include "devicecontrol.h"
#include "editortypes.h"
#include "pointindex.h"
#include "rotationcontrols.h"
#include "shell/devicebtnitem.h"
#include "shell/itemcursor.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHash>
#include <QPixmap>

namespace {

// One dispatcher per scene: a second insert for the same scene replaces the first. The scene
// pointer serves only as a key here.
QHash<const QGraphicsScene *, HoverDispatcher *> &registry()
{
    static QHash<const QGraphicsScene *, HoverDispatcher *> dispatchers;
    return dispatchers;
}

// A viewport's parent widget is its view; a null widget or another kind of parent gives null,
// which callers take as "no view".
QGraphicsView *viewOf(QWidget *viewport)
{
    return viewport ? qobject_cast<QGraphicsView *>(viewport->parentWidget()) : nullptr;
}

bool sameCursor(const QCursor &a, const QCursor &b)
{
    if (a.shape() != b.shape())
        return false;
    if (a.shape() != Qt::BitmapCursor)
        return true;
    // Bitmap cursors all share one shape, so the picture and the hot spot decide. The cache key
    // compares pixmaps without reading their pixels.
    return a.pixmap().cacheKey() == b.pixmap().cacheKey() && a.hotSpot() == b.hotSpot();
}

} // namespace

HoverDispatcher::HoverDispatcher(QGraphicsScene *scene, PointIndex *index) : m_scene(scene), m_index(index)
{
    registry().insert(scene, this);
}

HoverDispatcher::~HoverDispatcher()
{
    registry().remove(m_scene);
}

bool HoverDispatcher::wantsHover(const QGraphicsItem *item)
{
    // These kinds are answered by type, not by acceptHoverEvents, because their items do not take
    // hover from the scene while this dispatcher serves them.
    switch (item->type()) {
    case EditorItem::Cabinet:
    case EditorItem::Device:
    case EditorItem::Rotation:
    case EditorItem::DeviceBtn:
        return true;
    case EditorItem::CabinetCenter:
        return static_cast<const CabinetCenterControl *>(item)->takesHover();
    case QGraphicsTextItem::Type:
        // The scene's text item takes hover unless told otherwise; over a
        // title the title, not its frame, gets the moves.
        return true;
    default:
        return item->acceptHoverEvents();
    }
}

bool HoverDispatcher::accepts(const QGraphicsItem *item)
{
    return !item->isBlockedByModalPanel() && wantsHover(item);
}

const ItemCursor *HoverDispatcher::cursorOf(const QGraphicsItem *item)
{
    const ItemCursor *cursor = nullptr;
    switch (item->type()) {
    case EditorItem::Cabinet:
        cursor = &static_cast<const CabinetControl *>(item)->ownCursor();
        break;
    case EditorItem::Device:
        cursor = &static_cast<const DeviceControl *>(item)->ownCursor();
        break;
    case EditorItem::Rotation:
        cursor = &static_cast<const RotationControl *>(item)->ownCursor();
        break;
    case EditorItem::DeviceBtn:
        cursor = &static_cast<const DeviceBtnItem *>(item)->ownCursor();
        break;
    default:
        break;
    }
    // The pointer leads into the item itself, so it must be used before the item can go.
    return cursor && cursor->isSet() ? cursor : nullptr;
}

HoverDispatcher *HoverDispatcher::of(const QGraphicsScene *scene)
{
    return scene ? registry().value(scene) : nullptr;
}

void HoverDispatcher::forget(QGraphicsItem *item)
{
    // Needs the item's scene to find the dispatcher, so the call has to come while the item is
    // still in it; without a scene nothing is removed.
    HoverDispatcher *self = item->scene() ? registry().value(item->scene()) : nullptr;
    if (!self)
        return;
    for (int i = 0; i < self->m_items.size(); ++i) {
        // Compares addresses only, as the item is partly gone. With the chain A, B, C, forgetting
        // B leaves just A, and no leave event is sent.
        if (self->m_items.at(i).item == item) {
            self->truncate(i);
            break;
        }
    }
    self->m_under.removeAll(item);
}

void HoverDispatcher::dropFrom(QGraphicsItem *item)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).item == item) {
            truncate(i);
            return;
        }
    }
}

void HoverDispatcher::truncate(int from)
{
    // Each entry hangs under the one before it: what follows a gone item
    // went with it.
    m_items.resize(from);
}

void HoverDispatcher::prune()
{
    for (int i = 0; i < m_items.size(); ++i) {
        const Entry &e = m_items.at(i);
        // The guard is tested first so that a destroyed QObject item is not dereferenced. Entries
        // that are not QObjects have no such guard and depend on forget being called in time.
        if ((e.guarded && e.guard.isNull()) || e.item->scene() != m_scene) {
            truncate(i);
            return;
        }
    }
}

bool HoverDispatcher::isHovered(const QGraphicsItem *item) const
{
    for (const Entry &e : m_items) {
        if (e.item == item)
            return true;
    }
    return false;
}

QList<QGraphicsItem *> HoverDispatcher::hoverItems() const
{
    QList<QGraphicsItem *> items;
    for (const Entry &e : m_items)
        items.append(e.item);
    return items;
}

QList<QGraphicsItem *> HoverDispatcher::underPointer(QWidget *widget, const QPoint &screenPos, const QPointF &scenePos)
{
    QGraphicsView *view = viewOf(widget);
    if (!view)
        return m_index->itemsAt(scenePos);
    const QRectF pixel(QPointF(widget->mapFromGlobal(screenPos)), QSizeF(1, 1));
    if (!view->isTransformed())
        return m_index->itemsIn(pixel, QTransform());
    const QTransform vt = view->viewportTransform();
    // Up to a scale, a pixel maps to a rectangle the index can look up: at scale 2 without
    // scrolling, the pixel at (10, 20) becomes (5, 10) with sides of 0.5. A turned or sheared view
    // makes it a polygon, which goes to the scene's own lookup.
    if (vt.type() <= QTransform::TxScale)
        return m_index->itemsIn(vt.inverted().mapRect(pixel), vt);
    return m_scene->items(vt.inverted().map(pixel), Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
}

QList<QGraphicsItem *> HoverDispatcher::underViewPixel(QGraphicsView *view, const QPoint &pos)
{
    const QTransform vt = view->viewportTransform();
    const QRectF pixel(pos.x(), pos.y(), 1, 1);
    // Testing the view's own transform is enough, since the viewport transform adds only the
    // scroll offset to it.
    if (view->transform().type() <= QTransform::TxScale)
        return m_index->itemsIn(vt.inverted().mapRect(pixel), vt);
    return m_scene->items(view->mapToScene(pos.x(), pos.y(), 1, 1), Qt::IntersectsItemShape, Qt::DescendingOrder, vt);
}

QTransform HoverDispatcher::fromScene(QGraphicsItem *item, QWidget *widget) const
{
    if (item->flags() & QGraphicsItem::ItemIgnoresTransformations) {
        if (QGraphicsView *view = viewOf(widget)) {
            const QTransform vt = view->viewportTransform();
            // deviceTransform maps item to viewport and the inverse of vt maps viewport to scene;
            // their product is item to scene, and its inverse is what is wanted. The plain scene
            // transform would ignore that such an item keeps its size on screen.
            return (item->deviceTransform(vt) * vt.inverted()).inverted();
        }
    }
    return item->sceneTransform().inverted();
}

void HoverDispatcher::send(int type, QGraphicsItem *item, const QGraphicsSceneHoverEvent &from,
                           const QTransform &fromScene)
{
    // Each receiver gets a fresh event: the scene and screen points are the same for all, but pos
    // and lastPos are in its own coordinates.
    QGraphicsSceneHoverEvent event{QEvent::Type(type)};
    event.setWidget(from.widget());
    event.setPos(fromScene.map(from.scenePos()));
    event.setScenePos(from.scenePos());
    event.setScreenPos(from.screenPos());
    event.setLastPos(fromScene.map(from.lastScenePos()));
    event.setLastScenePos(from.lastScenePos());
    event.setLastScreenPos(from.lastScreenPos());
    event.setModifiers(from.modifiers());
    m_scene->sendEvent(item, &event);
}

bool HoverDispatcher::dispatch(const QGraphicsSceneMouseEvent *mouse)
{
    if (!m_enabled)
        return false;
    QGraphicsSceneHoverEvent hover;
    hover.setWidget(mouse->widget());
    hover.setPos(mouse->pos());
    hover.setScenePos(mouse->scenePos());
    hover.setScreenPos(mouse->screenPos());
    hover.setLastPos(mouse->lastPos());
    hover.setLastScenePos(mouse->lastScenePos());
    hover.setLastScreenPos(mouse->lastScreenPos());
    hover.setModifiers(mouse->modifiers());
    return deliver(hover);
}

bool HoverDispatcher::deliver(const QGraphicsSceneHoverEvent &hover)
{
    prune();
    // Kept beyond this delivery so that cursorAfterMove need not look up again.
    m_under = underPointer(hover.widget(), hover.screenPos(), hover.scenePos());
    m_underKnown = true;

    QGraphicsItem *item = nullptr;
    for (QGraphicsItem *candidate : qAsConst(m_under)) {
        if (accepts(candidate)) {
            item = candidate;
            break;
        }
    }
    // The scene maps each point with where the item stood at the lookup,
    // also after an enter moved or grew it.
    m_placedAtLookup.clear();
    for (QGraphicsItem *p = item; p; p = p->parentItem())
        m_placedAtLookup.insert(p, fromScene(p, hover.widget()));

    // Leaves for what is hovered below the nearest hovered ancestor the new
    // item shares, innermost first.
    QGraphicsItem *common = (item && !m_items.isEmpty()) ? item->commonAncestorItem(m_items.last().item) : nullptr;
    while (common && !accepts(common))
        common = common->parentItem();
    // Hover is not shared across panels, so an ancestor in another panel counts as none and the
    // whole chain is left.
    if (common && common->panel() != item->panel())
        common = nullptr;
    // Stays -1 without a shared ancestor, which makes the loop below empty the chain.
    int index = -1;
    for (int i = 0; common && i < m_items.size(); ++i) {
        if (m_items.at(i).item == common) {
            index = i;
            break;
        }
    }
    for (int i = m_items.size() - 1; i > index; --i) {
        // A leave handler may have shortened the chain through forget or dropFrom, so takeLast
        // needs this check.
        if (m_items.isEmpty())
            break;
        // Taken off before the event is sent, so isHovered is already false inside the leave
        // handler.
        const Entry last = m_items.takeLast();
        if (accepts(last.item))
            send(QEvent::GraphicsSceneHoverLeave, last.item, hover, fromScene(last.item, hover.widget()));
    }

    // Enters from the outermost missing parent in.
    QList<QGraphicsItem *> parents;
    for (QGraphicsItem *parent = item; parent && parent != common; parent = parent->parentItem()) {
        parents.prepend(parent);
        // The panel itself is entered, its parents are not.
        if (parent->isPanel())
            break;
    }
    for (QGraphicsItem *parent : qAsConst(parents)) {
        Entry e;
        e.item = parent;
        if (QObject *object = dynamic_cast<QObject *>(parent)) {
            e.guard = object;
            e.guarded = true;
        }
        // Added before the enter is sent, so isHovered is true in the handler. Parents that do not
        // accept hover are kept too, without events, because truncate relies on an unbroken chain.
        m_items.append(e);
        if (accepts(parent))
            send(QEvent::GraphicsSceneHoverEnter, parent, hover, m_placedAtLookup.value(parent));
    }

    // An enter handler may have removed the item; the move goes out only if it is still the
    // innermost entry.
    const bool moved = item && !m_items.isEmpty() && m_items.last().item == item;
    if (moved)
        send(QEvent::GraphicsSceneHoverMove, item, hover, m_placedAtLookup.value(item));
    m_placedAtLookup.clear();
    return moved;
}

void HoverDispatcher::leave(QWidget *viewport)
{
    if (!m_enabled || !viewport)
        return;
    prune();
    QGraphicsSceneHoverEvent hover;
    hover.setWidget(viewport);
    if (QGraphicsView *view = viewOf(viewport)) {
        const QPoint cursorPos = QCursor::pos();
        // No mouse event is at hand, so the place comes from the global cursor, and the last
        // position equals the current one.
        hover.setScenePos(view->mapToScene(viewport->mapFromGlobal(cursorPos)));
        hover.setLastScenePos(hover.scenePos());
        hover.setScreenPos(cursorPos);
        hover.setLastScreenPos(hover.screenPos());
    }
    while (!m_items.isEmpty()) {
        const Entry last = m_items.takeLast();
        if (accepts(last.item))
            send(QEvent::GraphicsSceneHoverLeave, last.item, hover, fromScene(last.item, hover.widget()));
    }
}

void HoverDispatcher::noteForeignCursor(QWidget *viewport)
{
    if (!m_storedOriginal)
        return;
    const bool set = viewport->testAttribute(Qt::WA_SetCursor);
    // Compares the viewport with what show last recorded; a difference in either the set flag or
    // the cursor means the stored original is out of date.
    if (set != m_shownSet || (set && !sameCursor(viewport->cursor(), m_shown))) {
        // Someone else (the view's drag mode) set the viewport's cursor:
        // that is the one to come back to.
        m_storedOriginal = false;
    }
}

void HoverDispatcher::show(QGraphicsView *view, const QCursor &cursor)
{
    QWidget *viewport = view->viewport();
    noteForeignCursor(viewport);
    // Saved only at the first of a run of item cursors; saving again would take one item's cursor
    // for the viewport's own.
    if (!m_storedOriginal) {
        m_storedOriginal = true;
        m_originalSet = viewport->testAttribute(Qt::WA_SetCursor);
        m_original = viewport->cursor();
    }
    m_everShown = true;
    // An arrow over an arrow is left unset: a viewport with a cursor of its
    // own costs the view a visit of every item at each release.
    if (cursor.shape() == Qt::ArrowCursor && !m_originalSet && view->cursor().shape() == Qt::ArrowCursor) {
        viewport->unsetCursor();
        m_shownSet = false;
    } else {
        viewport->setCursor(cursor);
        m_shownSet = true;
        // Read back from the viewport, so noteForeignCursor later compares like with like.
        m_shown = viewport->cursor();
    }
}

void HoverDispatcher::restore(QGraphicsView *view)
{
    QWidget *viewport = view->viewport();
    noteForeignCursor(viewport);
    if (!m_storedOriginal)
        return;
    m_storedOriginal = false;
    // A viewport that had no cursor of its own must be unset, not given a copy, to go on
    // inheriting from its parent.
    if (m_originalSet)
        viewport->setCursor(m_original);
    else
        viewport->unsetCursor();
}

void HoverDispatcher::cursorAfterMove(const QGraphicsSceneMouseEvent *event)
{
    QGraphicsView *view = m_enabled ? viewOf(event->widget()) : nullptr;
    // An accepted move with a button held is a drag, and the cursor stays as it is.
    if (!view || (event->isAccepted() && event->buttons()))
        return;
    // With no lookup made for this event the list is empty, and the viewport's own cursor comes
    // back.
    showCursorOf(view, m_underKnown ? m_under : QList<QGraphicsItem *>());
}

void HoverDispatcher::cursorAfterRelease(const QGraphicsSceneMouseEvent *event)
{
    QGraphicsView *view = m_enabled ? viewOf(event->widget()) : nullptr;
    if (!view || !event->isAccepted() || event->buttons())
        return;
    // If no item cursor was ever shown and the viewport has none set, the lookup is skipped.
    if (!m_everShown && !view->viewport()->testAttribute(Qt::WA_SetCursor))
        return;
    // Looks up afresh, as handling the release may have changed what lies under the pointer.
    showCursorOf(view, underViewPixel(view, view->viewport()->mapFromGlobal(event->screenPos())));
}

// The first enabled item under the pointer that asks for a cursor gives it.
void HoverDispatcher::showCursorOf(QGraphicsView *view, const QList<QGraphicsItem *> &under)
{
    for (QGraphicsItem *item : under) {
        if (!item->isEnabled())
            continue;
        if (const ItemCursor *cursor = cursorOf(item)) {
            show(view, cursor->cursor());
            return;
        }
    }
    restore(view);
}

void HoverDispatcher::cursorChanged()
{
    if (!m_enabled)
        return;
    const auto views = m_scene->views();
    for (QGraphicsView *view : views) {
        if (!view->underMouse())
            continue;
        // As the view looks it up: the pointer in the view's own coordinates.
        const QList<QGraphicsItem *> under = underViewPixel(view, view->mapFromGlobal(QCursor::pos()));
        // Unlike showCursorOf, this takes disabled items as well, and leaves the viewport's cursor
        // alone when no item has one.
        for (QGraphicsItem *item : under) {
            if (const ItemCursor *cursor = cursorOf(item)) {
                show(view, cursor->cursor());
                break;
            }
        }
        // The pointer is over one view at most, so the search ends with the first match.
        break;
    }
}
