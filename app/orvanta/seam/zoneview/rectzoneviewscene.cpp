/*
 * Keeps the registry of zone items in a scene and moves a selected side from zone to zone by key,
 * or gathers side lines with a rubber band. Key steps go through step(), which clears the old
 * selection, lets move() filter the zones by direction, pick() choose one and selectSide() or
 * pairSide() select its lines. These share the current zone and its selected border, and move()
 * changes both, so callers copy them first. Drags run press, move, release: each move completes
 * the sides under the band, and the release turns the selected lines into target seams.
 */
#include "rectzoneviewscene.h"

#include "seamrectzoneitem.h"

#include "seam/data/adjustrectzone.h"
#include "seam/data/seamlog.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QSet>
#include <QUndoStack>
#include <QWidget>

#include <cmath>

using SeamType = SeamAdjustDataInLine::SeamType;

namespace {

// Scene positions, not positions relative to a parent, so that edges of different zones can be
// compared directly.
double zx(const SeamRectZoneItem *z) { return z->scenePos().x(); }
double zy(const SeamRectZoneItem *z) { return z->scenePos().y(); }
double zw(const SeamRectZoneItem *z) { return double(z->getFCabinetWidth()); }
double zh(const SeamRectZoneItem *z) { return double(z->getFCabinetHeight()); }

// Rounds a non-negative coordinate to the nearest integer, halves up: 10.4 gives 10 and 10.5 gives
// 11.
int snap(double v) { return int(v + 0.5); }

// The side a neighbour turns towards this one: the right side of a zone meets the left side of the
// next. BorderNone and unknown values give BorderNone.
enumSelectedBorder opposite(enumSelectedBorder side)
{
    switch (side) {
    case BorderLeft:
        return BorderRight;
    case BorderRight:
        return BorderLeft;
    case BorderTop:
        return BorderBottom;
    case BorderBottom:
        return BorderTop;
    default:
        return BorderNone;
    }
}

// A top or bottom side is made of three lines, the border and its two corner pieces, which have to
// be selected together; a left or right side is a single line. BorderNone gives an empty list, so
// loops over the result do nothing.
QList<SeamType> sideLines(enumSelectedBorder side)
{
    switch (side) {
    case BorderLeft:
        return {SeamAdjustDataInLine::LeftBorder};
    case BorderRight:
        return {SeamAdjustDataInLine::RightBorder};
    case BorderBottom:
        return {SeamAdjustDataInLine::BottomBorder, SeamAdjustDataInLine::LeftBottomPos,
                SeamAdjustDataInLine::RightBottomPos};
    case BorderTop:
        return {SeamAdjustDataInLine::TopBorder, SeamAdjustDataInLine::LeftTopPos, SeamAdjustDataInLine::RightTopPos};
    default:
        return {};
    }
}

// Indexed by Direction, so the names must stay in the order of that enum. There is no range check.
const char *stepName(int direction)
{
    static const char *names[] = {"Up", "Down", "Left", "Right"};
    return names[direction];
}

// The eight lines of a zone in the order the selection completion reads them.
struct ZoneLines {
    SeamRectZoneLineItem *top, *topLeft, *topRight, *bottom, *bottomLeft, *bottomRight, *left, *right;
    // Only copies the pointers, any of which may be null. Check valid() before using a line.
    explicit ZoneLines(const SeamRectZoneItem *z)
        : top(z->getCabinetTop()), topLeft(z->getCabinetTopLeft()), topRight(z->getCabinetTopRight()),
          bottom(z->getCabinetBottom()), bottomLeft(z->getCabinetBottomLeft()),
          bottomRight(z->getCabinetBottomRight()), left(z->getCabinetLeft()), right(z->getCabinetRight())
    {
    }
    bool valid() const { return top && topLeft && topRight && bottom && bottomLeft && bottomRight && left && right; }
};

} // namespace

RectZoneViewScene::RectZoneViewScene(QWidget *parent) : QGraphicsScene(parent)
{
    // The scene is the parent of the stack and deletes it. QUndoStack accepts a new limit only
    // while it is empty, so the limit is set here; beyond 20 commands the oldest are dropped.
    m_undoStack = new QUndoStack(this);
    m_undoStack->setUndoLimit(20);
}

RectZoneViewScene::~RectZoneViewScene()
{
    // Items still in the scene are deleted by the base; they must not
    // report back to a scene that is going.
    m_zones.clear();
    m_zoneIndex.clear();
    m_seamKeys.clear();
    m_pCurSeamRectZoneItem = nullptr;
}

// A zone has one slot at most: a second registration is ignored and keeps the first position. The
// index stored is the slot in m_zones, taken before the push.
void RectZoneViewScene::registerZone(SeamRectZoneItem *item)
{
    if (m_zoneIndex.contains(item))
        return;
    m_zoneIndex.insert(item, m_zones.size());
    m_zones.push_back(item);
}

// The slot is set to null instead of being erased, because erasing would shift the later zones and
// make their stored indexes wrong. Compaction waits until more than half the slots are empty: with
// ten slots the sixth removal triggers it. An unknown zone is ignored.
void RectZoneViewScene::unregisterZone(SeamRectZoneItem *item)
{
    const auto it = m_zoneIndex.find(item);
    if (it == m_zoneIndex.end())
        return;
    m_zones[it.value()] = nullptr;
    m_zoneIndex.erase(it);
    // Drops the pointer before it can dangle. m_selectedBorder may keep its old value, since
    // step() and selectSeamByKeyPress() test the zone as well.
    if (m_pCurSeamRectZoneItem == item)
        m_pCurSeamRectZoneItem = nullptr;
    if (m_zoneIndex.isEmpty()) {
        // With no zone left, all slots are null and can go at once, and the count of empty slots
        // restarts with them.
        m_zones.clear();
        m_removedZones = 0;
    } else if (++m_removedZones > m_zones.size() / 2) {
        compactZones();
    }
}

// Closes the gaps without changing the order, which the walks and the tie rules in pick() depend
// on. Slots A, null, null, null, B become A, B, and the index of B goes from 4 to 1.
void RectZoneViewScene::compactZones()
{
    std::vector<SeamRectZoneItem *> kept;
    kept.reserve(m_zoneIndex.size());
    for (SeamRectZoneItem *z : m_zones)
        if (z) {
            // The size before the push is the new slot of the zone. Each non-null slot already has
            // its key in the hash, so this only overwrites a value.
            m_zoneIndex[z] = kept.size();
            kept.push_back(z);
        }
    m_zones.swap(kept);
    m_removedZones = 0;
}

// Returns a new vector without the null slots, newest zone first. The order is visible in results:
// pick() starts with the first entry and settles some ties by position.
std::vector<SeamRectZoneItem *> RectZoneViewScene::descendingZones() const
{
    std::vector<SeamRectZoneItem *> out;
    out.reserve(m_zoneIndex.size());
    for (auto it = m_zones.rbegin(); it != m_zones.rend(); ++it)
        if (*it)
            out.push_back(*it);
    return out;
}

QList<SeamRectZoneItem *> RectZoneViewScene::zoneItems() const
{
    QList<SeamRectZoneItem *> out;
    for (SeamRectZoneItem *z : descendingZones())
        out.append(z);
    return out;
}

// Forgetting the current zone makes the next key step start afresh, so it does not continue from a
// side that the new type may exclude.
void RectZoneViewScene::setEnType(const enSelectType &type)
{
    m_selectType = type;
    m_pCurSeamRectZoneItem = nullptr;
}

void RectZoneViewScene::setKeys(Qt::Key up, Qt::Key down, Qt::Key left, Qt::Key right)
{
    m_upKey = up;
    m_downKey = down;
    m_leftKey = left;
    m_rightKey = right;
}

// Keeps m_colouredLines equal to the lines reported as coloured; clearLinesExcept() relies on it
// to find them. Repeated reports of the same state change nothing.
void RectZoneViewScene::lineColourChanged(SeamRectZoneLineItem *line, bool coloured)
{
    if (coloured)
        m_colouredLines.insert(line);
    else
        m_colouredLines.remove(line);
}

// Selection, colour and target seams are separate states and may be set on different lines, so
// each gets its own pass. A line in `keep` retains all three.
void RectZoneViewScene::clearLinesExcept(const QSet<QGraphicsItem *> &keep)
{
    // Only selected lines, coloured lines and zones with targets can change,
    // so those are walked instead of every line.
    for (QGraphicsItem *item : selectedItems())
        if (item->type() == SeamItemType::SideLine && !keep.contains(item))
            item->setSelected(false);
    // Works on a copy because removing a colour can report back to lineColourChanged(), which
    // takes the line out of m_colouredLines and would disturb a loop over the member itself.
    const QSet<SeamRectZoneLineItem *> coloured = m_colouredLines;
    for (SeamRectZoneLineItem *line : coloured)
        if (!keep.contains(line))
            line->setIsSelectColor(false);
    for (SeamRectZoneItem *zone : descendingZones()) {
        // A zone without data or without targets has nothing to cancel, which spares fetching its
        // eight lines.
        AdjustRectZone *rectZone = zone->getRectZone();
        if (!rectZone || rectZone->getTargetList().isEmpty())
            continue;
        const ZoneLines l(zone);
        if (!l.valid())
            continue;
        for (SeamRectZoneLineItem *line : {l.top, l.topLeft, l.topRight, l.bottom, l.bottomLeft, l.bottomRight,
                                           l.left, l.right})
            if (!keep.contains(line))
                rectZone->cancelTargetSeam(line->getEnType());
    }
}

void RectZoneViewScene::clearSceneItemsSelected()
{
    clearLinesExcept({});
}

void RectZoneViewScene::setAdjustValue(double value)
{
    for (SeamRectZoneItem *zone : descendingZones())
        zone->setAdjustValue(value);
}

// Only forwards to the base class. Key steps begin in selectSeamByKeyPress(), which has to be
// called separately.
void RectZoneViewScene::keyPressEvent(QKeyEvent *event)
{
    QGraphicsScene::keyPressEvent(event);
}

void RectZoneViewScene::selectSeamByKeyPress(QKeyEvent *event)
{
    // The navigation keys are tested first, in the order up, down, left, right, so a key assigned
    // twice acts for the earlier one. Any other key presses the lines of the current side again,
    // if there is a current zone and side.
    const int k = event->key();
    if (k == m_upKey) {
        upSelectItem();
    } else if (k == m_downKey) {
        DownSelectItem();
    } else if (k == m_leftKey) {
        leftSelectItem();
    } else if (k == m_rightKey) {
        rightSelectItem();
    } else if (m_pCurSeamRectZoneItem && m_selectedBorder != BorderNone) {
        for (SeamType type : sideLines(m_selectedBorder))
            m_pCurSeamRectZoneItem->keyPressLineItem(type, true);
    }
}

// --- picking ---------------------------------------------------------------

SeamRectZoneItem *RectZoneViewScene::pick(const std::vector<SeamRectZoneItem *> &zones, Pick kind) const
{
    SeamRectZoneItem *const c = m_pCurSeamRectZoneItem;
    auto edge = [kind](const SeamRectZoneItem *z) {
        switch (kind) {
        case XMax:
            return zx(z) + zw(z);
        case XMin:
            return zx(z);
        case YMax:
            return zy(z) + zh(z);
        case YMin:
            return zy(z);
        }
        return 0.0;
    };
    // Starts from the first zone that is not the current one. The current zone is returned only if
    // the list holds nothing else.
    SeamRectZoneItem *best = nullptr;
    for (SeamRectZoneItem *z : zones) {
        best = z;
        if (z != c)
            break;
    }
    if (!best)
        return nullptr;
    double recorded = edge(best);
    const bool xKind = kind == XMax || kind == XMin;
    const bool maxKind = kind == XMax || kind == YMax;

    if (!c) {
        for (SeamRectZoneItem *z : zones) {
            if (z == best)
                continue;
            // Edges closer than Epsilon count as equal. With YMax, two zones that both end at y =
            // 100 and start at x = 0 and x = 200 are tied, and the one at x = 0 wins.
            const double e = edge(z);
            bool take;
            if (std::fabs(e - recorded) < Epsilon) {
                // Ties go up (X functions) or left (Y functions); full ties to the later zone.
                const double mine = xKind ? zy(z) : zx(z);
                const double theirs = xKind ? zy(best) : zx(best);
                take = mine < theirs || std::fabs(mine - theirs) < Epsilon;
            } else {
                take = maxKind ? e > recorded : e < recorded;
            }
            if (take) {
                best = z;
                recorded = e;
            }
        }
        return best;
    }

    // The offset across the direction of travel comes first, so the walk keeps to its row or
    // column; the distance along it only decides between equals. From (0,0) with XMin, candidates
    // (300,0), (100,0) and (100,50) have offsets 0, 0 and 50. The first two tie and the nearer,
    // (100,0), is taken.
    auto primary = [&](const SeamRectZoneItem *z) {
        return xKind ? std::fabs(zy(z) - zy(c)) : std::fabs(zx(z) - zx(c));
    };
    auto secondary = [&](const SeamRectZoneItem *z) {
        return xKind ? std::fabs(zx(z) - zx(c)) : std::fabs(zy(z) - zy(c));
    };
    std::vector<SeamRectZoneItem *> ties;
    QSet<SeamRectZoneItem *> inTies;
    for (SeamRectZoneItem *z : zones) {
        if (z == c || z == best)
            continue;
        const double pb = primary(best);
        const double pz = primary(z);
        if (std::fabs(pb - pz) < Epsilon) {
            // Only the zone the search started with can be missing from the ties here; later
            // values of `best` were added when they were chosen.
            if (!inTies.contains(best)) {
                ties.push_back(best);
                inTies.insert(best);
            }
            best = z;
            ties.push_back(z);
            inTies.insert(z);
        } else if (pb > pz) {
            // A smaller offset makes the earlier ties worthless, so the list restarts with this
            // zone alone.
            best = z;
            ties.clear();
            inTies.clear();
            ties.push_back(z);
            inTies.insert(z);
        }
    }
    for (SeamRectZoneItem *t : ties)
        if (secondary(t) < secondary(best))
            best = t;
    return best;
}

// Keeps the order of the list, which matters to the ties in pick(). The type() test must precede
// the cast, since lists from the scene also hold side lines.
static std::vector<SeamRectZoneItem *> zonesOf(const QList<QGraphicsItem *> &items)
{
    std::vector<SeamRectZoneItem *> zones;
    for (QGraphicsItem *item : items)
        if (item && item->type() == SeamItemType::Zone)
            zones.push_back(static_cast<SeamRectZoneItem *>(item));
    return zones;
}

// The extreme edge decides only while no zone is current; otherwise this and its three siblings
// return the nearest zone by the rules of pick().
SeamRectZoneItem *RectZoneViewScene::getXMaxZoneItem(const QList<QGraphicsItem *> &items)
{
    return pick(zonesOf(items), XMax);
}

SeamRectZoneItem *RectZoneViewScene::getXMinZoneItem(const QList<QGraphicsItem *> &items)
{
    return pick(zonesOf(items), XMin);
}

SeamRectZoneItem *RectZoneViewScene::getYMaxZoneItem(const QList<QGraphicsItem *> &items)
{
    return pick(zonesOf(items), YMax);
}

SeamRectZoneItem *RectZoneViewScene::getYMinZoneItem(const QList<QGraphicsItem *> &items)
{
    return pick(zonesOf(items), YMin);
}

// The order of the arguments matters: b has to start where a ends. With a at x = 0 and width 100,
// b at x = 100 passes, but swapping them fails. Only x is compared, so the zones may lie in
// different rows.
bool RectZoneViewScene::isItemXPosAdjacent(SeamRectZoneItem *a, SeamRectZoneItem *b)
{
    if (!a || !b)
        return false;
    return std::fabs(zx(b) - zx(a) - zw(a)) < Epsilon;
}

bool RectZoneViewScene::isItemYPosAdjacent(SeamRectZoneItem *a, SeamRectZoneItem *b)
{
    if (!a || !b)
        return false;
    return std::fabs(zy(b) - zy(a) - zh(a)) < Epsilon;
}

// --- moving ----------------------------------------------------------------

SeamRectZoneItem *RectZoneViewScene::move(Direction direction, enumSelectedBorder &border)
{
    SeamRectZoneItem *const c = m_pCurSeamRectZoneItem;
    border = m_selectedBorder;
    if (!c)
        return nullptr;
    const double cx = zx(c), cy = zy(c), cw = zw(c), ch = zh(c);
    std::vector<SeamRectZoneItem *> candidates;
    for (SeamRectZoneItem *z : descendingZones()) {
        if (z == c)
            continue;
        // A candidate must start further in the direction of travel and must not start beyond the
        // far edge across it. Going left from a 100 by 100 zone at (200,100), zones at (100,100)
        // and (100,0) pass, while (100,200) fails as 200 is not below 200. Then pick() prefers
        // (100,100), which has no vertical offset.
        bool meets = false;
        switch (direction) {
        case Left:
            meets = zx(z) < cx && zy(z) < cy + ch;
            break;
        case Right:
            meets = zx(z) > cx && zy(z) < cy + ch;
            break;
        case Up:
            meets = zy(z) < cy && zx(z) < cx + cw;
            break;
        case Down:
            meets = zy(z) > cy && zx(z) < cx + cw;
            break;
        }
        if (meets)
            candidates.push_back(z);
    }
    // Indexed by Direction. As a zone is current here, pick() uses only the axis of these values,
    // and the loop above has already settled the direction.
    static const Pick picks[] = {YMax, YMin, XMax, XMin};
    if (SeamRectZoneItem *found = pick(candidates, picks[direction])) {
        m_pCurSeamRectZoneItem = found;
        m_selectedBorder = BorderNone;
    }
    return c;
}

// Like its three siblings, returns the zone that was left, not the one reached, which is then the
// current zone. No side line is selected by the move.
SeamRectZoneItem *RectZoneViewScene::nextUpItem(enumSelectedBorder &border)
{
    return move(Up, border);
}

SeamRectZoneItem *RectZoneViewScene::nextDownItem(enumSelectedBorder &border)
{
    return move(Down, border);
}

SeamRectZoneItem *RectZoneViewScene::nextLeftItem(enumSelectedBorder &border)
{
    return move(Left, border);
}

SeamRectZoneItem *RectZoneViewScene::nextRightItem(enumSelectedBorder &border)
{
    return move(Right, border);
}

// Tests whether n begins exactly at the given side of a. Only that axis is compared: move() picks
// a near zone but does not demand contact, so a gap between the zones is caught here.
bool RectZoneViewScene::touches(SeamRectZoneItem *a, SeamRectZoneItem *n, enumSelectedBorder side) const
{
    if (!a || !n)
        return false;
    switch (side) {
    case BorderLeft:
        return std::fabs(zx(a) - zx(n) - zw(n)) < Epsilon;
    case BorderRight:
        return std::fabs(zx(n) - zx(a) - zw(a)) < Epsilon;
    case BorderTop:
        return std::fabs(zy(a) - zy(n) - zh(n)) < Epsilon;
    case BorderBottom:
        return std::fabs(zy(n) - zy(a) - zh(a)) < Epsilon;
    default:
        return false;
    }
}

// Does not clear earlier lines and does not make the zone current; callers see to both. A null
// zone leaves the remembered border unchanged.
void RectZoneViewScene::selectSide(SeamRectZoneItem *zone, enumSelectedBorder side)
{
    if (!zone)
        return;
    for (SeamType type : sideLines(side))
        zone->keyPressLineItem(type, true);
    m_selectedBorder = side;
}

// Selects both sides of a seam. With A at x = 0, width 100, and B touching it at x = 100, pairing
// the right side of A also selects the left side of B and leaves B current with BorderLeft. The
// next step right then finds its trailing side selected and pairs the right side of B.
void RectZoneViewScene::pairSide(SeamRectZoneItem *zone, enumSelectedBorder side)
{
    m_pCurSeamRectZoneItem = zone;
    enumSelectedBorder ignored;
    switch (side) {
    case BorderLeft:
        move(Left, ignored);
        break;
    case BorderRight:
        move(Right, ignored);
        break;
    case BorderTop:
        move(Up, ignored);
        break;
    case BorderBottom:
        move(Down, ignored);
        break;
    default:
        break;
    }
    // move() may have changed the current zone and cleared the border even if the zone found does
    // not touch, so both branches set them again.
    SeamRectZoneItem *n = m_pCurSeamRectZoneItem;
    if (n != zone && touches(zone, n, side)) {
        selectSide(zone, side);
        selectSide(n, opposite(side));
        m_pCurSeamRectZoneItem = n;
        m_selectedBorder = opposite(side);
    } else {
        m_pCurSeamRectZoneItem = zone;
        selectSide(zone, side);
    }
}

// One key step. From the trailing side it crosses the same zone to the leading side; from the
// leading side it goes on to the next zone; from a cross side it follows that side along the row
// or column. The old selection is cleared first, so a branch that cannot move has to select its
// side again.
void RectZoneViewScene::step(Direction direction)
{
    // `leading` faces the direction of travel, `trailing` is the side behind, and the two cross
    // sides run along it. `crossOnly` is the select type under which only the cross sides may be
    // used.
    struct Params {
        enumSelectedBorder leading, trailing, crossA, crossB;
        enSelectType crossOnly;
    };
    // The rows follow the order of Direction, which indexes them.
    static const Params table[] = {
        {BorderTop, BorderBottom, BorderLeft, BorderRight, SelectColumn},    // up
        {BorderBottom, BorderTop, BorderLeft, BorderRight, SelectColumn},    // down
        {BorderLeft, BorderRight, BorderTop, BorderBottom, SelectRow},       // left
        {BorderRight, BorderLeft, BorderTop, BorderBottom, SelectRow},       // right
    };
    const Params &p = table[direction];

    emit signal_dashLine();
    clearSceneItemsSelected();
    emit signal_clearSelectItems();
    setFocus(Qt::OtherFocusReason);

    // Copied now because move() overwrites the current zone and border, and the rules below
    // compare against the old ones.
    SeamRectZoneItem *const c = m_pCurSeamRectZoneItem;
    const enumSelectedBorder b = m_selectedBorder;
    const enSelectType t = m_selectType;
    const bool two = m_sideType == TwoSides;
    qCDebug(lcSeam).noquote() << stepName(direction) << "&&&&&&& m_pCurSeamRectZoneItem"
                              << (c ? c->getStrCabinetNum() : QString());

    enumSelectedBorder ignored;
    if (!c || b == BorderNone) {
        // Rule 1: a start zone by its extreme edge.
        m_pCurSeamRectZoneItem = nullptr;
        // The start lies at the far end, so that there is room to travel: up starts at the lowest
        // zone and left at the rightmost. The current zone has to be null here, or pick() would
        // look for the nearest zone instead.
        static const Pick starts[] = {YMax, YMin, XMax, XMin};
        SeamRectZoneItem *start = pick(descendingZones(), starts[direction]);
        if (!start)
            return;
        m_pCurSeamRectZoneItem = start;
        m_selectedBorder = BorderNone;
        // Normally the side behind is selected, the bottom one when going up. SelectColumn admits
        // only left and right sides, so the left side is used; likewise SelectRow uses the bottom
        // side for steps to the left or right.
        if (direction == Up || direction == Down) {
            selectSide(start, t == SelectColumn ? BorderLeft : opposite(p.leading));
        } else if (t != SelectRow) {
            selectSide(start, opposite(p.leading));
        } else if (!two) {
            selectSide(start, BorderBottom);
        } else {
            pairSide(start, BorderBottom);
        }
    } else if (b == p.leading) {
        // Rule 2.
        move(direction, ignored);
        // Going down from the bottom of A, one-side mode selects the top of B, while two-side mode
        // goes straight to the bottom of B and its neighbour below. At the last zone `a` equals
        // `c`, and the cleared side is selected again.
        SeamRectZoneItem *a = m_pCurSeamRectZoneItem;
        if (a == c)
            selectSide(c, p.leading);
        else if (!two)
            selectSide(a, p.trailing);
        else
            pairSide(a, p.leading);
    } else if (b == p.trailing) {
        // Rule 3.
        if (!two)
            selectSide(c, p.leading);
        else
            pairSide(c, p.leading);
    } else if ((b == p.crossA || b == p.crossB) && t == SelectAll) {
        // Rule 4.
        const enumSelectedBorder x = b;
        // Going up with the left side of A selected and B above it, one-side mode selects the left
        // side of B. In two-side mode, if C touches B on the left, the right side of C is selected
        // too and C becomes current. With no zone above, one-side mode turns to the top of A.
        SeamRectZoneItem *const prev = c;
        move(direction, ignored);
        SeamRectZoneItem *a = m_pCurSeamRectZoneItem;
        const bool found = a != prev;
        if (!two) {
            selectSide(found ? a : prev, found ? x : p.leading);
        } else {
            switch (x) {
            case BorderLeft:
                move(Left, ignored);
                break;
            case BorderRight:
                move(Right, ignored);
                break;
            case BorderTop:
                move(Up, ignored);
                break;
            default:
                move(Down, ignored);
                break;
            }
            // If neither move found a zone, n is still `prev` and the step falls back to the
            // leading side. If only the neighbour is lacking, the same cross side is kept on the
            // new zone.
            SeamRectZoneItem *n = m_pCurSeamRectZoneItem;
            if (n != a && touches(a, n, x)) {
                selectSide(a, x);
                selectSide(n, opposite(x));
                m_pCurSeamRectZoneItem = n;
                m_selectedBorder = opposite(x);
            } else {
                m_pCurSeamRectZoneItem = a;
                selectSide(a, n == prev ? p.leading : x);
            }
        }
    } else if ((b == p.crossA || b == p.crossB) && t == p.crossOnly) {
        // Rule 5: the select type allows only the cross sides.
        const enumSelectedBorder x = b;
        // Without a further zone, `a` is the old zone and its side is selected again. There is no
        // turn to the leading side, as this select type does not allow it.
        move(direction, ignored);
        SeamRectZoneItem *a = m_pCurSeamRectZoneItem;
        if (!two)
            selectSide(a, x);
        else
            pairSide(a, x);
    }
    qCDebug(lcSeam).noquote() << stepName(direction) << "&&&&&&& m_pCurSeamRectZoneItem"
                              << (m_pCurSeamRectZoneItem ? m_pCurSeamRectZoneItem->getStrCabinetNum() : QString());
}

void RectZoneViewScene::upSelectItem()
{
    step(Up);
}

void RectZoneViewScene::DownSelectItem()
{
    step(Down);
}

void RectZoneViewScene::leftSelectItem()
{
    step(Left);
}

void RectZoneViewScene::rightSelectItem()
{
    step(Right);
}

// --- mouse -----------------------------------------------------------------

void RectZoneViewScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Stored for every press, as the fixed corner of the rectangle in sceneSelectItemsChanged().
    m_pressX = snap(event->scenePos().x());
    m_pressY = snap(event->scenePos().y());
    const QList<QGraphicsItem *> under =
        items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    // Only the topmost item counts. A press on a side line goes to the base class for normal item
    // handling; anywhere else starts a drag, even on a zone.
    if (!under.isEmpty() && under.first()->type() == SeamItemType::SideLine) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    // Left unaccepted, so that the view starts its rubber band.
    m_rubberBand = true;
}

void RectZoneViewScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // During a drag the base class does not see the move; it gets moves again after the release
    // resets the flag.
    if (m_rubberBand) {
        sceneSelectItemsChanged(event);
        return;
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void RectZoneViewScene::sceneSelectItemsChanged(QGraphicsSceneMouseEvent *event)
{
    const int cx = snap(event->scenePos().x());
    const int cy = snap(event->scenePos().y());
    // The width is at least 5, so an almost vertical drag still covers some area. From (100,50) to
    // (98,90) the rectangle starts at x = 98, is 5 wide instead of 2, and is 40 high.
    const int width = std::max(std::abs(m_pressX - cx), 5);
    const int height = std::abs(m_pressY - cy);
    const QRectF rect(std::min(m_pressX, cx), std::min(m_pressY, cy), width, height);
    const QList<QGraphicsItem *> inside = items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    QSet<QGraphicsItem *> insideSet;
    insideSet.reserve(inside.size());
    for (QGraphicsItem *item : inside)
        insideSet.insert(item);

    // Comes before the completion below, so that lines the band has left lose their state when the
    // drag shrinks.
    clearLinesExcept(insideSet);

    const enSelectType t = m_selectType;
    for (QGraphicsItem *item : inside) {
        if (item->type() != SeamItemType::SideLine)
            continue;
        // Side lines must be direct children of their zone item; the cast relies on that and
        // checks only for null.
        auto *zone = static_cast<SeamRectZoneItem *>(item->parentItem());
        if (!zone)
            continue;
        const ZoneLines l(zone);
        if (!l.valid())
            continue;
        // Being inside the rectangle is not enough: a side is completed only if one of its lines
        // is already selected. One selected corner piece of the top then selects and colours all
        // three top lines, provided the select type admits rows.
        const bool top = l.top->isSelected(), topLeft = l.topLeft->isSelected(), topRight = l.topRight->isSelected();
        const bool bottom = l.bottom->isSelected(), bottomLeft = l.bottomLeft->isSelected(),
                   bottomRight = l.bottomRight->isSelected();
        const bool left = l.left->isSelected(), right = l.right->isSelected();
        const bool rows = t == SelectAll || t == SelectRow;
        const bool columns = t == SelectAll || t == SelectColumn;
        if ((top || topLeft || topRight) && rows) {
            for (SeamRectZoneLineItem *line : {l.top, l.topLeft, l.topRight})
                line->setSelected(true);
            for (SeamRectZoneLineItem *line : {l.top, l.topLeft, l.topRight})
                line->setIsSelectColor(true);
        }
        if ((bottom || bottomLeft || bottomRight) && rows) {
            for (SeamRectZoneLineItem *line : {l.bottom, l.bottomLeft, l.bottomRight})
                line->setSelected(true);
            for (SeamRectZoneLineItem *line : {l.bottom, l.bottomLeft, l.bottomRight})
                line->setIsSelectColor(true);
        }
        if (left && columns) {
            l.left->setSelected(true);
            l.left->setIsSelectColor(true);
        }
        if (right && columns) {
            l.right->setSelected(true);
            l.right->setIsSelectColor(true);
        }
    }
}

void RectZoneViewScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_rubberBand = false;
    // Empty after a plain click, so only a rubber-band selection sets targets. The current zone is
    // dropped because the result can span several zones, and the next key step starts afresh.
    if (!selectionArea().isEmpty()) {
        m_pCurSeamRectZoneItem = nullptr;
        QList<SeamRectZoneLineItem *> lines;
        for (QGraphicsItem *item : selectedItems()) {
            if (item->type() != SeamItemType::SideLine)
                continue;
            auto *line = static_cast<SeamRectZoneLineItem *>(item);
            if (line->isCanSelected() && line->getRectZone())
                line->getRectZone()->setTargetSeam(line->getEnType());
            lines.append(line);
        }
        // Reports a single value even for many lines, that of the last one in the list.
        if (!lines.isEmpty())
            emit signal_adjustValue(lines.last()->getValue());
    }
    // An empty area replaces the selection with nothing, so this has to follow the loop that reads
    // selectedItems().
    setSelectionArea(QPainterPath(), Qt::IntersectsItemShape, QTransform());
    QGraphicsScene::mouseReleaseEvent(event);
}

// Completes top and bottom sides from any one of their three lines, but unlike the drag code it
// ignores the select type and sets no colour. Selecting a line that is already selected changes
// nothing, so a repeated call does not alter the result.
void RectZoneViewScene::sceneSelectionChanged()
{
    for (QGraphicsItem *item : items(Qt::DescendingOrder)) {
        if (item->type() == SeamItemType::Zone) {
            const ZoneLines l(static_cast<SeamRectZoneItem *>(item));
            if (l.valid()) {
                if (l.top->isSelected() || l.topLeft->isSelected() || l.topRight->isSelected())
                    for (SeamRectZoneLineItem *line : {l.top, l.topLeft, l.topRight})
                        line->setSelected(true);
                if (l.bottom->isSelected() || l.bottomLeft->isSelected() || l.bottomRight->isSelected())
                    for (SeamRectZoneLineItem *line : {l.bottom, l.bottomLeft, l.bottomRight})
                        line->setSelected(true);
                if (l.left->isSelected())
                    l.left->setSelected(true);
                if (l.right->isSelected())
                    l.right->setSelected(true);
            }
        }
        emit signal_dashLine();
    }
}
