/*
 * Answers which items lie under a point or touch a rectangle, front-most first, without having the
 * scene search for them. Top-level items that report their moves are filed in a grid of cells, and
 * the others are kept in sets tested at every lookup. Notices from items merely record work; sync,
 * run at the start of a lookup or from a queued timer, brings the index into line with the scene.
 * Candidates are then tested by the scene's rules and sorted by stacking. Whenever the answer is
 * in doubt m_unsureTie is set and the scene is asked instead.
 */
#include "pointindex.h"

#include "editortypes.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Scene units per grid cell: a 128-unit cabinet covers one to four cells.
constexpr double kCell = 256.0;
// An item covering more cells than this is tested at every lookup instead.
constexpr int kMostCells = 64;
// How far a cabinet may reach beyond its bounds without a notice (the moving
// margin comes and goes without one).
constexpr double kCabinetSlack = 21.0;

// Lets the notices find the index from the item alone. A scene without an index gives null, and
// its items' notices then do nothing.
QHash<const QGraphicsScene *, PointIndex *> &registry()
{
    static QHash<const QGraphicsScene *, PointIndex *> indexes;
    return indexes;
}

PointIndex *indexOf(const QGraphicsItem *item)
{
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    return scene ? registry().value(scene) : nullptr;
}

// Only items that report every move may be filed in the grid, as a silent move would leave them in
// the wrong cells. Qt sends the position and transform notices only with this flag set.
bool sendsNotices(const QGraphicsItem *item)
{
    return (item->type() == EditorItem::Cabinet || item->type() == EditorItem::Line)
           && (item->flags() & QGraphicsItem::ItemSendsGeometryChanges);
}

int depthOf(const QGraphicsItem *item)
{
    int depth = 0;
    for (const QGraphicsItem *p = item->parentItem(); p; p = p->parentItem())
        ++depth;
    return depth;
}

} // namespace

PointIndex::PointIndex(QGraphicsScene *scene) : m_scene(scene)
{
    registry().insert(scene, this);
}

PointIndex::~PointIndex()
{
    registry().remove(m_scene);
}

// Marks the item and leaves the work to sync, so a drag with many steps between two lookups costs
// one placing.
void PointIndex::boundsChanged(QGraphicsItem *item)
{
    if (PointIndex *index = indexOf(item))
        index->m_dirty.insert(item);
}

void PointIndex::itemChanged(QGraphicsItem *item, int change)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemRotationHasChanged:
    case QGraphicsItem::ItemScaleHasChanged:
    case QGraphicsItem::ItemTransformOriginPointHasChanged:
    case QGraphicsItem::ItemParentHasChanged:
        boundsChanged(item);
        break;
    case QGraphicsItem::ItemSceneHasChanged:
        joined(item);
        break;
    default:
        break;
    }
}

// Also reached when an item leaves its scene, but then item->scene() is null and nothing is
// recorded.
void PointIndex::joined(QGraphicsItem *item)
{
    if (PointIndex *index = indexOf(item)) {
        if (index->m_joinListener)
            index->m_joinListener(item);
        // In the order the items join, as the scene stacks equals.
        index->m_joinSeq.insert(item, index->m_nextSeq++);
        // Many items may come at once (a drawn block, a loaded screen): they
        // are taken in when the event that brought them is done, not by the
        // next click.
        if (!index->m_syncQueued) {
            // One queued sync serves a whole burst: 500 items joining in one event start one
            // timer. sync clears the flag.
            index->m_syncQueued = true;
            QTimer::singleShot(0, index->m_scene, [index] { index->sync(); });
        }
    }
}

// Has to be called while the item is still on its scene, as the index is found through it. It uses
// the pointer only as a key, so a destructor may call it.
void PointIndex::forget(QGraphicsItem *item)
{
    if (PointIndex *index = indexOf(item)) {
        index->m_dirty.remove(item);
        index->m_joinSeq.remove(item);
        // Its address may come back with another item.
        index->dropTopLevel(item);
        // Remembered so that sync can tell a new item at the same address from the old one.
        index->m_forgotten.insert(item);
    }
}

// Packs x into the upper half and y into the lower. Going through 32 unsigned bits keeps a
// negative y from spilling its sign into x: (-1, 2) becomes 0xFFFFFFFF00000002.
std::uint64_t PointIndex::cellKey(int x, int y)
{
    return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
}

// The scene area under which the item is filed. It may be too large, which only costs a test, but
// if it were too small lookups would miss the item. Children count too unless the item clips or
// contains them, since they are reached through their top-level item.
QRectF PointIndex::gridBounds(QGraphicsItem *item) const
{
    const double slack = item->type() == EditorItem::Cabinet ? kCabinetSlack : 1.0;
    QRectF local = item->boundingRect().adjusted(-slack, -slack, slack, slack);
    if (!(item->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape)))
        local |= item->childrenBoundingRect();
    return item->sceneTransform().mapRect(local);
}

// Gives the first and last cell in each direction, both inclusive. A cabinet from x 200 to 328
// grows by the slack to 179 to 349 and covers columns 0 and 1; floor puts x -10 in column -1.
// False means the item is too large, too far out or not finite, and cells is left unset.
bool PointIndex::cellsOf(QGraphicsItem *item, QRect &cells) const
{
    const QRectF r = gridBounds(item);
    const double l = std::floor(r.left() / kCell), t = std::floor(r.top() / kCell);
    const double rr = std::floor(r.right() / kCell), b = std::floor(r.bottom() / kCell);
    const bool finite = std::isfinite(l) && std::isfinite(t) && std::isfinite(rr) && std::isfinite(b);
    if (!finite || std::abs(l) > 1e6 || std::abs(t) > 1e6 || std::abs(rr) > 1e6 || std::abs(b) > 1e6
        || (rr - l + 1) * (b - t + 1) > kMostCells)
        return false;
    cells = QRect(QPoint(int(l), int(t)), QPoint(int(rr), int(b)));
    return true;
}

// Files an item that is in no cell and not in m_wide yet. It ends up in exactly one of the two.
void PointIndex::place(QGraphicsItem *item, Entry &entry)
{
    QRect cells;
    if (!cellsOf(item, cells)) {
        entry.gridded = false;
        entry.wide = true;
        m_wide.insert(item);
        return;
    }
    entry.wide = false;
    entry.gridded = true;
    // The cells are kept because unplace has to find them again after the item has moved or gone.
    entry.cells = cells;
    for (int y = entry.cells.top(); y <= entry.cells.bottom(); ++y) {
        for (int x = entry.cells.left(); x <= entry.cells.right(); ++x)
            m_grid[cellKey(x, y)].append(item);
    }
}

void PointIndex::unplace(QGraphicsItem *item, Entry &entry)
{
    // No look at the item itself: it may be gone already.
    if (entry.wide) {
        m_wide.remove(item);
        entry.wide = false;
    }
    if (!entry.gridded)
        return;
    for (int y = entry.cells.top(); y <= entry.cells.bottom(); ++y) {
        for (int x = entry.cells.left(); x <= entry.cells.right(); ++x) {
            auto it = m_grid.find(cellKey(x, y));
            if (it == m_grid.end())
                continue;
            it->removeOne(item);
            // Emptied cells are dropped, or the grid would keep growing as items travel across the
            // canvas.
            if (it->isEmpty())
                m_grid.erase(it);
        }
    }
    entry.gridded = false;
}

// Enters a top-level item afresh, replacing an entry it may already have. seq is its place among
// items of equal z value, and sure tells whether that place came from a join notice.
void PointIndex::addTopLevel(QGraphicsItem *item, std::int64_t seq, bool sure)
{
    dropTopLevel(item);
    Entry &entry = m_entries[item];
    entry.seq = seq;
    entry.sure = sure;
    if (sendsNotices(item))
        place(item, entry);
    else
        m_few.insert(item);
}

void PointIndex::dropTopLevel(QGraphicsItem *item)
{
    auto it = m_entries.find(item);
    if (it == m_entries.end())
        return;
    unplace(item, *it);
    m_few.remove(item);
    m_entries.erase(it);
}

// Brings the index up to date in a fixed order: first items that left or appeared, then those that
// announced their joining, then those that moved. The later steps rely on the earlier ones, as
// they look only at items known to be on the scene.
void PointIndex::sync()
{
    m_syncQueued = false;
    const QList<QGraphicsItem *> now = m_scene->items();
    // m_known still holds the last list, so a list that shares its data with it has not changed
    // and the sorting and comparing can be skipped.
    if (!now.isSharedWith(m_known)) {
        std::vector<QGraphicsItem *> was = std::move(m_knownSorted);
        std::vector<QGraphicsItem *> is(now.cbegin(), now.cend());
        std::sort(is.begin(), is.end());
        std::vector<QGraphicsItem *> gone, came;
        std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(gone));
        std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(came));
        // No look at what left: it may be destroyed already.
        for (QGraphicsItem *item : gone) {
            dropTopLevel(item);
            m_dirty.remove(item);
            m_joinSeq.remove(item);
        }
        // If an item was destroyed and a new one got its address between two syncs, the address is
        // in both lists and the comparison shows no change. m_forgotten brings such an item back
        // in.
        for (QGraphicsItem *item : qAsConst(m_forgotten)) {
            if (std::binary_search(is.begin(), is.end(), item) && !std::binary_search(came.begin(), came.end(), item))
                came.push_back(item);
        }
        for (QGraphicsItem *item : came) {
            // Children are visited through their parents and get no entry. Items with a join
            // notice are entered below with their known order.
            if (item->parentItem() || m_joinSeq.contains(item))
                continue;
            // Not one that tells when it joins: its place among equals is
            // not known for sure.
            addTopLevel(item, m_nextSeq++, false);
        }
        m_known = now;
        m_knownSorted = std::move(is);
    }
    m_forgotten.clear();
    if (!m_joinSeq.isEmpty()) {
        const auto joined = m_joinSeq;
        m_joinSeq.clear();
        // The hash gives no particular order, which does no harm as every item carries its own
        // sequence number.
        for (auto it = joined.cbegin(); it != joined.cend(); ++it) {
            QGraphicsItem *item = it.key();
            // Only what is on this canvas now is sure to be alive.
            if (std::binary_search(m_knownSorted.cbegin(), m_knownSorted.cend(), item) && !item->parentItem())
                addTopLevel(item, it.value(), true);
        }
    }
    if (!m_dirty.isEmpty()) {
        const auto dirty = m_dirty;
        m_dirty.clear();
        for (QGraphicsItem *item : dirty) {
            auto it = m_entries.find(item);
            // The entry is looked up before the item is touched: a child or an item that left has
            // none. Items in m_few are tested at every lookup, so their moves need no work.
            if (it == m_entries.end() || m_few.contains(item))
                continue;
            // Most moves stay within the cells the item already covers.
            QRect cells;
            if (it->gridded && cellsOf(item, cells) && cells == it->cells)
                continue;
            unplace(item, *it);
            place(item, *it);
        }
    }
}

// Repeats the scene's own test for one item, children aside, so that both ways of answering agree.
bool PointIndex::hits(QGraphicsItem *item, const Probe &probe) const
{
    QRectF bounds = item->boundingRect();
    // A level or upright line can have bounds without height or width, which would never contain
    // or meet anything; a hair's breadth is added.
    if (!bounds.width())
        bounds.adjust(-0.00001, 0, 0.00001, 0);
    if (!bounds.height())
        bounds.adjust(0, -0.00001, 0, 0.00001);
    const QTransform st = item->sceneTransform();
    // Most items are only shifted, and for those a subtraction replaces inverting the matrix.
    const bool translateOnly = st.type() <= QTransform::TxTranslate;
    const QRectF sceneBounds = translateOnly ? bounds.translated(st.dx(), st.dy()) : st.mapRect(bounds);
    if (probe.isRect) {
        // The scene's rectangle rule: bounds first, then the shape against
        // the rectangle brought into the item.
        if (!probe.rect.intersects(sceneBounds))
            return false;
        QPainterPath path;
        path.addRect(translateOnly ? probe.rect.translated(-st.dx(), -st.dy()) : st.inverted().mapRect(probe.rect));
        return item->collidesWithPath(path, Qt::IntersectsItemShape);
    }
    // The scene takes the left and top edges and leaves the right and bottom.
    const QPointF &point = probe.point;
    const QRectF b = sceneBounds.normalized();
    if (!(point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() && point.y() < b.bottom()))
        return false;
    const QPointF local = translateOnly ? QPointF(point.x() - st.dx(), point.y() - st.dy()) : st.inverted().map(point);
    return item->contains(local);
}

// Collects the hits in an item and everything below it. The order in out has no meaning yet, as
// lookup sorts it. A hidden item ends the search, since its children are hidden with it.
void PointIndex::visit(QGraphicsItem *item, const Probe &probe, QVector<QGraphicsItem *> &out)
{
    if (!item->isVisible())
        return;
    if ((item->flags() & QGraphicsItem::ItemIgnoresTransformations) || item->effectiveOpacity() < 0.001) {
        // The scene's own rules for these are its business.
        m_unsureTie = true;
        return;
    }
    const bool hit = hits(item, probe);
    const QList<QGraphicsItem *> children = item->childItems();
    const bool clips = item->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape);
    // A missed item can be left out with all its children only if they cannot reach beyond it;
    // otherwise they are still tested.
    if (!hit && (children.isEmpty() || clips))
        return;
    for (QGraphicsItem *child : children)
        visit(child, probe, out);
    if (hit)
        out.append(item);
}

// Tells whether a lies above b, for two children of one parent or two top-level items. Stacking
// behind the parent decides first, then the z value, then the order among siblings or the order of
// joining, where the later one is on top.
bool PointIndex::closerLeaf(QGraphicsItem *a, QGraphicsItem *b)
{
    const bool fa = a->flags() & QGraphicsItem::ItemStacksBehindParent;
    const bool fb = b->flags() & QGraphicsItem::ItemStacksBehindParent;
    if (fa != fb)
        return fb;
    if (a->zValue() != b->zValue())
        return a->zValue() > b->zValue();
    if (QGraphicsItem *parent = a->parentItem()) {
        // Children come sorted by the scene's own stacking rule.
        const QList<QGraphicsItem *> siblings = parent->childItems();
        return siblings.indexOf(a) > siblings.indexOf(b);
    }
    const Entry ea = m_entries.value(a), eb = m_entries.value(b);
    if (!ea.sure || !eb.sure || ea.seq == eb.seq) {
        m_unsureTie = true;
        // The result will be thrown away, but std::sort still needs a consistent order to finish,
        // so the addresses decide.
        return std::less<QGraphicsItem *>()(b, a);
    }
    return ea.seq > eb.seq;
}

// Tells whether a lies above b anywhere in the item trees. Siblings are compared directly.
// Otherwise the deeper one is climbed to the depth of the other, and then both together until two
// siblings or two top-level items are left to compare.
bool PointIndex::closer(QGraphicsItem *a, QGraphicsItem *b)
{
    if (a->parentItem() == b->parentItem())
        return closerLeaf(a, b);
    int da = depthOf(a), db = depthOf(b);
    QGraphicsItem *t1 = a;
    QGraphicsItem *p = a;
    while (da > db && (p = p->parentItem())) {
        // b turns out to be an ancestor of a, and t1 is the child of b on the way to a. That
        // child's branch lies above b unless it stacks behind its parent.
        if (p == b)
            return !(t1->flags() & QGraphicsItem::ItemStacksBehindParent);
        t1 = p;
        --da;
    }
    QGraphicsItem *t2 = b;
    p = b;
    while (db > da && (p = p->parentItem())) {
        if (p == a)
            return t2->flags() & QGraphicsItem::ItemStacksBehindParent;
        t2 = p;
        --db;
    }
    QGraphicsItem *p1 = t1;
    QGraphicsItem *p2 = t2;
    // Ends at a common ancestor, or at null when the trees differ. p1 and p2 hold the last pair
    // before that, the branches whose order decides for a and b.
    while (t1 && t1 != t2) {
        p1 = t1;
        p2 = t2;
        t1 = t1->parentItem();
        t2 = t2->parentItem();
    }
    return closerLeaf(p1, p2);
}

// Tests the candidates from the grid together with the items that are in no cell. An item is in
// just one of the three groups, so none is visited twice.
QVector<QGraphicsItem *> PointIndex::lookup(const Probe &probe, const QVector<QGraphicsItem *> &gridded)
{
    QVector<QGraphicsItem *> tops = gridded;
    for (QGraphicsItem *item : qAsConst(m_few))
        tops.append(item);
    for (QGraphicsItem *item : qAsConst(m_wide))
        tops.append(item);
    QVector<QGraphicsItem *> hits;
    for (QGraphicsItem *top : qAsConst(tops)) {
        if (m_unsureTie)
            break;
        if (top->parentItem()) {
            // Moved under another item behind the index's back.
            m_unsureTie = true;
            break;
        }
        visit(top, probe, hits);
    }
    // Comparing can itself raise m_unsureTie, so callers have to check the flag after this
    // returns, not before.
    if (!m_unsureTie)
        std::sort(hits.begin(), hits.end(), [this](QGraphicsItem *a, QGraphicsItem *b) { return closer(a, b); });
    return hits;
}

QList<QGraphicsItem *> PointIndex::itemsAt(const QPointF &point)
{
    sync();
    // Cleared for each lookup, so one doubtful answer does not send the next one to the scene.
    m_unsureTie = false;
    QVector<QGraphicsItem *> gridded;
    const double cx = std::floor(point.x() / kCell), cy = std::floor(point.y() / kCell);
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::abs(cx) > 1e6 || std::abs(cy) > 1e6)
        m_unsureTie = true;
    else
        gridded = m_grid.value(cellKey(int(cx), int(cy)));
    Probe probe;
    probe.point = point;
    const QVector<QGraphicsItem *> hits = lookup(probe, gridded);
    if (m_unsureTie) {
        // Counts the lookups that the index could not answer by itself.
        ++m_sceneLookups;
        return m_scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
    }
    return QList<QGraphicsItem *>(hits.cbegin(), hits.cend());
}

// Works like itemsAt for a rectangle, which may touch several cells. One that covers more than
// kMostCells goes straight to the scene. deviceTransform is needed only there: items that ignore
// transformations always lead to that path.
QList<QGraphicsItem *> PointIndex::itemsIn(const QRectF &rect, const QTransform &deviceTransform)
{
    sync();
    m_unsureTie = false;
    QVector<QGraphicsItem *> gridded;
    const QRectF r = rect.normalized();
    const double l = std::floor(r.left() / kCell), t = std::floor(r.top() / kCell);
    const double rr = std::floor(r.right() / kCell), b = std::floor(r.bottom() / kCell);
    const bool finite = std::isfinite(l) && std::isfinite(t) && std::isfinite(rr) && std::isfinite(b);
    if (!finite || std::abs(l) > 1e6 || std::abs(t) > 1e6 || std::abs(rr) > 1e6 || std::abs(b) > 1e6
        || (rr - l + 1) * (b - t + 1) > kMostCells) {
        m_unsureTie = true;
    } else if (l == rr && t == b) {
        gridded = m_grid.value(cellKey(int(l), int(t)));
    } else {
        // An item covering several of the cells is visited once.
        QSet<QGraphicsItem *> seen;
        for (int y = int(t); y <= int(b); ++y) {
            for (int x = int(l); x <= int(rr); ++x) {
                const auto it = m_grid.constFind(cellKey(x, y));
                if (it == m_grid.cend())
                    continue;
                for (QGraphicsItem *item : *it) {
                    if (!seen.contains(item)) {
                        seen.insert(item);
                        gridded.append(item);
                    }
                }
            }
        }
    }
    Probe probe;
    probe.isRect = true;
    probe.rect = rect;
    const QVector<QGraphicsItem *> hits = lookup(probe, gridded);
    if (m_unsureTie) {
        ++m_sceneLookups;
        return m_scene->items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder, deviceTransform);
    }
    return QList<QGraphicsItem *>(hits.cbegin(), hits.cend());
}

QGraphicsItem *PointIndex::itemAt(const QPointF &point)
{
    const QList<QGraphicsItem *> hits = itemsAt(point);
    // The list starts with the front-most item; null means that nothing was hit.
    return hits.isEmpty() ? nullptr : hits.first();
}
