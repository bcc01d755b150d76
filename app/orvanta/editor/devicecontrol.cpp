/*
 * Draws the dashed frame of one device around its cabinets, with a title and a mode button, and
 * lets the user drag it by its edges. addToDevice and removeFromDevice keep the members; when one
 * moves, cabinetPosChanged has updatePosition find the least corner, m_minPos. Outside edit mode
 * m_area starts at m_minPos minus m_offset; in edit mode the area stays and the offset is derived
 * from it. m_area is used as scene coordinates, which is why the item's own position is put back
 * to 0,0. updateInfoPos places the labels from m_area and the scale that paint last saw.
 */
#include "devicecontrol.h"

#include "pointindex.h"
#include "screenscene.h"
#include "selectionbatch.h"

#include "cabinetcontrol.h"
#include "uifont.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "devicecapability.h"
#include "devicecapabilitycollection.h"
#include "capabilityproperty.h"

#include <algorithm>

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QVector>
#include <QtMath>

namespace {

// Below this distance from the canvas's left or top, the labels move right or go under the frame.
constexpr double kLabelMargin = 50;
// Space between the title's right side and the button.
constexpr double kTitleGap = 30;

// An item's scene rectangle as the scene's search by rectangle measures it:
// a side of no length is widened a little.
QRectF searchedBounds(const QGraphicsItem *item)
{
    // The widening matters because QRectF::intersects is false for a rectangle without width or
    // height, so a flat item would never be found.
    QRectF bounds = item->boundingRect();
    if (!bounds.width())
        bounds.adjust(-0.00001, 0, 0.00001, 0);
    if (!bounds.height())
        bounds.adjust(0, -0.00001, 0, 0.00001);
    return item->sceneTransform().mapRect(bounds);
}

// Walks the whole map and compares ModelID, not the map's key. Null when there is no collection or
// no match, and the constructor then falls back to defaults.
DeviceCapability *capabilityOf(int modelId)
{
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return nullptr;
    const auto map = collection->getDeviceCapMap();
    for (DeviceCapability *record : map) {
        if (record && record->ModelID == modelId)
            return record;
    }
    return nullptr;
}

// The type() check is what makes the static_cast valid. Null and items of another type give null,
// so callers can pass either.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

// The scene rectangles of the cabinets the scene shows that meet `area`, as
// the scene's search by rectangle finds them (visible, not fully
// transparent). The canvas keeps no index, so that search visits every item
// of a big screen and sorts what it finds; its own list of cabinets is
// walked instead. `first`: the first one found is enough.
QVector<QRectF> cabinetsMeeting(QGraphicsScene *scene, const QRectF &area, bool first)
{
    QVector<QRectF> found;
    // The return value tells the loops whether to stop: true only after a hit when one hit is
    // enough.
    const auto take = [&](const QGraphicsItem *item) {
        const QRectF bounds = searchedBounds(item);
        if (!area.intersects(bounds))
            return false;
        found << bounds;
        return first;
    };
    if (auto *canvas = qobject_cast<ScreenScene *>(scene)) {
        for (const CabinetControl *cabinet : canvas->cabinets()) {
            // The list is not limited to what the scene shows, so membership, visibility and
            // opacity are checked here as the scene's own search would do.
            if (cabinet->scene() == scene && cabinet->isVisible() && !qFuzzyIsNull(cabinet->effectiveOpacity())
                && take(cabinet))
                break;
        }
        return found;
    }
    for (QGraphicsItem *item : scene->items(area, Qt::IntersectsItemBoundingRect)) {
        if (asCabinet(item) && take(item))
            break;
    }
    return found;
}

// The records are the cabinets' own, not copies; items that are not cabinets are left out.
QList<CabinetInfo *> recordsOf(const QList<QGraphicsItem *> &items)
{
    QList<CabinetInfo *> records;
    for (QGraphicsItem *item : items) {
        if (CabinetControl *cabinet = asCabinet(item))
            records.append(cabinet->cabinetInfo());
    }
    return records;
}

} // namespace

DeviceControl::DeviceControl(unsigned short index, DeviceBaseInfo *device, const QString &name)
    : m_index(index), m_name(name)
{
    // The frame works on its own copy, so the caller's record may go away. A null device leaves a
    // default record.
    m_device = new DeviceBaseInfo;
    if (device)
        *m_device = *device;
    DeviceCapability *capability = capabilityOf(m_device->getDevModelID());
    // Device IDs count from 0 and the title from 1: ID 0 of a model named A reads "A-1". Without a
    // capability the part before the dash is empty.
    m_name = (capability ? capability->Name : QString()) + QLatin1Char('-')
             + QString::number(int(m_device->getDeviceID()) + 1);
    if (capability && capability->m_sendProperty)
        m_groupSize = QSize(capability->m_sendProperty->Width, capability->m_sendProperty->Height);
    else
        m_groupSize = QSize(1920, 1080);

    setFlag(ItemClipsToShape, true);
    setFlag(ItemIsMovable, true);
    // Without this flag Qt does not report position changes to itemChange, which marks the labels
    // for a new placing.
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsSelectable, false);
    setAcceptHoverEvents(CanvasHover::sceneDelivers());

    m_font = UiFont::font();
    m_font.setPointSize(12);
    m_textHeight = QFontMetrics(m_font).height();
    m_title = new QGraphicsTextItem(this);
    m_title->setAcceptHoverEvents(CanvasHover::sceneDelivers());
    m_title->setFont(m_font);
    const QFontMetrics metrics(m_font);
    m_title->setPlainText(m_name);
    if (m_title->boundingRect().width() >= 200) {
        // Cuts before the character that brings the sum to 185, which leaves room for the dots.
        // With characters 10 wide, the 19th reaches 190, so 18 are kept. The tooltip then shows
        // the full name.
        int sum = 0, cut = 0;
        for (; cut < m_name.size(); ++cut) {
            sum += metrics.horizontalAdvance(m_name.at(cut));
            if (sum >= 185)
                break;
        }
        m_title->setPlainText(m_name.left(cut) + QStringLiteral("..."));
        m_title->setToolTip(m_name);
    }
    m_title->setDefaultTextColor(m_normalColor);
    m_title->setVisible(!m_name.isEmpty());

    m_button = new DeviceBtnItem(this);
    if (supportsRotation()) {
        m_button->setDeviceBtnItemImg(QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_normal.svg"),
                                      QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_hover.svg"),
                                      QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_pressed.svg"));
        m_button->setToolTip(tr("旋转"));
    } else {
        m_button->setDeviceBtnItemImg(QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg"),
                                      QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_hover.svg"),
                                      QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_pressed.svg"));
        m_button->setToolTip(tr("偏移"));
    }
    m_button->setCurrentScale(m_scale);
    connect(m_button, &DeviceBtnItem::signal_itemClicked, this, &DeviceControl::slot_enterEidtMode);
    setZValue(double(float(0.1)));
    setVisible(true);
}

DeviceControl::~DeviceControl()
{
    delete m_device;
}

// Decides which of two ways the frame works: with rotation, corners are computed as if the
// cabinets were not turned; without it, a plain frame uses the stored positions and the index in
// m_xs and m_ys.
bool DeviceControl::supportsRotation() const
{
    return CommonFunction::isDeviceSurpportRotation(m_device->getDevModelID());
}

// The margin of two text heights leaves space around the area for the edge lines. As it follows
// m_area, prepareGeometryChange has to run before m_area changes.
QRectF DeviceControl::boundingRect() const
{
    const double m = 2 * m_textHeight;
    return m_area.adjusted(-m, -m, m, m);
}

// The whole rectangle counts as hit, inside included; the mouse handlers themselves tell the edge
// from the inside.
QPainterPath DeviceControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void DeviceControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Horizontal scale of the view being painted, negative when it is mirrored. updateInfoPos
    // takes the label size and the flip from it.
    m_mirror = painter->worldTransform().m11();
    if (m_labelsDirty) {
        // Cleared before the call, because updateInfoPos sets it again while labels are held;
        // clearing it afterwards would lose that request.
        m_labelsDirty = false;
        updateInfoPos();
    }
    if (m_editMode) {
        // The restore brings the opacity back, so the edges below are not drawn at 0.7.
        painter->save();
        painter->setOpacity(0.7);
        painter->fillRect(m_area, Qt::white);
        painter->restore();
    }
    // The edges are drawn here, over the fill: edge items of their own,
    // moved to the frame's area while it was drawn, asked the canvas for a
    // second repaint of the whole frame after each change of the area.
    const double x = m_area.x(), y = m_area.y(), w = m_area.width(), h = m_area.height();
    const QLineF edges[4] = {QLineF(x, y, x + w, y), QLineF(x + w, y, x + w, y + h), QLineF(x + w, y + h, x, y + h),
                             QLineF(x, y + h, x, y)};
    painter->setPen(QPen(QBrush(Qt::lightGray), 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF &edge : edges)
        painter->drawLine(edge);
}

void DeviceControl::writeOffsetToCabinets()
{
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            cabinet->cabinetInfo()->setOffsetX(m_offset.x());
            cabinet->cabinetInfo()->setOffsetY(m_offset.y());
        }
    }
}

// A cabinet that already belongs to a frame is ignored, so it has to leave its old frame first.
// Its record takes over this frame's offset.
void DeviceControl::addToDevice(QGraphicsItem *item)
{
    CabinetControl *cabinet = asCabinet(item);
    if (!cabinet || cabinet->getDeviceItem())
        return;
    cabinet->setDeviceItem(this);
    cabinet->cabinetInfo()->setOffsetX(m_offset.x());
    cabinet->cabinetInfo()->setOffsetY(m_offset.y());
    m_cabinets.append(item);
    QPointF p = item->scenePos();
    if (qAbs(cabinet->cabinetInfo()->getRotationAngle()) > 0.000001)
        p = CommonFunction::getCabinetsRectRegionWithoutRotation({cabinet->cabinetInfo()}).topLeft();
    // An explicit flag: a cabinet at 0 is a real corner.
    if (!m_minPosSet) {
        m_minPos = p;
        m_minPosSet = true;
    } else {
        // The corner takes the least x and the least y separately, so it may lie on no cabinet:
        // members at (500,0) and (200,300) give (200,0).
        m_minPos = QPointF(qMin(m_minPos.x(), p.x()), qMin(m_minPos.y(), p.y()));
    }
    updateRectArea();
    // Unique, so that a cabinet added twice would not report each move twice.
    connect(cabinet, &CabinetControl::cabinetPositionChanged, this, &DeviceControl::cabinetPosChanged,
            Qt::UniqueConnection);
    // A plain frame only widens by the new cabinet: no pass over the others,
    // so wiring a whole screen stays linear.
    if (!supportsRotation() && !m_editMode) {
        indexPosition(item, QPointF(cabinet->cabinetInfo()->getPosX(), cabinet->cabinetInfo()->getPosY()));
        CabinetControl *first = asCabinet(m_cabinets.first());
        if (!first || first->cabinetInfo()->getUnConnectID() == 65535)
            return;
        // The first key of each index is the least value, so the corner is read without visiting
        // the members. It replaces the one taken from the scene position above.
        m_minPos = QPointF(m_xs.firstKey(), m_ys.firstKey());
        prepareGeometryChange();
        m_area = QRectF(m_minPos - QPointF(m_offset), QSizeF(m_groupSize));
        setPos(0, 0);
        updateInfoPos();
        return;
    }
    updatePosition(nullptr);
}

// Each coordinate holds a count of the cabinets at it. With two cabinets at x 0 the count is 2,
// and taking one out leaves 0 as the least x. An old entry is removed first, so a cabinet is never
// counted twice.
void DeviceControl::indexPosition(QGraphicsItem *item, const QPointF &pos)
{
    unindexPosition(item);
    m_indexedPos.insert(item, pos);
    ++m_xs[pos.x()];
    ++m_ys[pos.y()];
}

void DeviceControl::unindexPosition(QGraphicsItem *item)
{
    const auto found = m_indexedPos.find(item);
    if (found == m_indexedPos.end())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const QPointF pos = found.value();
    m_indexedPos.erase(found);
    if (--m_xs[pos.x()] <= 0)
        m_xs.remove(pos.x());
    if (--m_ys[pos.y()] <= 0)
        m_ys.remove(pos.y());
}

// Compares each member's entry with its record.
bool DeviceControl::positionIndexCurrent() const
{
    int indexed = 0;
    for (QGraphicsItem *member : qAsConst(m_cabinets)) {
        CabinetControl *c = asCabinet(member);
        if (!c)
            continue;
        const auto found = m_indexedPos.constFind(member);
        // Exact: QPointF's comparison is fuzzy, the index keys are not.
        if (found == m_indexedPos.constEnd() || found.value().x() != c->cabinetInfo()->getPosX()
            || found.value().y() != c->cabinetInfo()->getPosY())
            return false;
        ++indexed;
    }
    // Catches leftovers: if three items are indexed but only two are still members, the entries
    // can all match and the index is still out of date.
    return indexed == m_indexedPos.size();
}

void DeviceControl::rebuildPositionIndex()
{
    // A restacking moves nothing: the index built at the last move stays.
    if (positionIndexCurrent())
        return;
    m_xs.clear();
    m_ys.clear();
    m_indexedPos.clear();
    for (QGraphicsItem *member : qAsConst(m_cabinets)) {
        if (CabinetControl *c = asCabinet(member))
            indexPosition(member, QPointF(c->cabinetInfo()->getPosX(), c->cabinetInfo()->getPosY()));
    }
}

// An item that is not a member changes nothing. Once the last cabinet is gone, updatePosition
// returns at once and the area stays where it was.
void DeviceControl::removeFromDevice(QGraphicsItem *item)
{
    // Searched from the end: undo takes cabinets out in the reverse order.
    const int index = m_cabinets.lastIndexOf(item);
    if (index < 0)
        return;
    m_cabinets.removeAt(index);
    CabinetControl *cabinet = asCabinet(item);
    if (cabinet) {
        cabinet->setDeviceItem(nullptr);
        disconnect(cabinet, &CabinetControl::cabinetPositionChanged, this, &DeviceControl::cabinetPosChanged);
    }
    unindexPosition(item);
    // A plain frame moves its corner only when the cabinet held it.
    if (cabinet && !supportsRotation() && !m_editMode && !m_cabinets.isEmpty() && !m_xs.isEmpty()
        && m_indexedPos.size() == m_cabinets.size()) {
        const QPointF corner(m_xs.firstKey(), m_ys.firstKey());
        CabinetControl *first = asCabinet(m_cabinets.first());
        if (corner == m_minPos || !first || first->cabinetInfo()->getUnConnectID() == 65535)
            return;
        m_minPos = corner;
        prepareGeometryChange();
        m_area = QRectF(m_minPos - QPointF(m_offset), QSizeF(m_groupSize));
        setPos(0, 0);
        updateInfoPos();
        return;
    }
    updatePosition(nullptr);
}

// Marks the labels as well, since updatePosition has a path that returns without placing them.
void DeviceControl::cabinetPosChanged(QGraphicsItem *cabinet)
{
    m_labelsDirty = true;
    updatePosition(cabinet);
}

// Brings area, offset and records in line after a change. Null stands for the first member, and an
// empty frame returns at once. The item passed in only serves as a check and as the start of the
// search for the least corner; the other members are always included.
void DeviceControl::updatePosition(QGraphicsItem *item)
{
    if (!item) {
        if (m_cabinets.isEmpty() || !m_cabinets.first())
            return;
        item = m_cabinets.first();
    }
    CabinetControl *first = asCabinet(item);
    if (!first || first->cabinetInfo()->getUnConnectID() == 65535)
        return;
    auto offsetFrom = [this](const QPointF &minPos) {
        // Edit mode reads the offset back from the layout: an area at (100,100) and a corner at
        // (340,80) give (240,0). Negative parts become 0 and fractions are dropped.
        const QPointF d = minPos - m_area.topLeft();
        m_offset = QPoint(d.x() < 0 ? 0 : int(d.x()), d.y() < 0 ? 0 : int(d.y()));
    };
    if (supportsRotation()) {
        // During a drag mouseMoveEvent shifts the area itself, so here only the item's position
        // and the labels are set.
        if (m_pressed) {
            setPos(0, 0);
            updateInfoPos();
            return;
        }
        m_minPos = CommonFunction::getCabinetsRectRegionWithoutRotation(recordsOf(m_cabinets)).topLeft();
        if (m_editMode) {
            offsetFrom(m_minPos);
            writeOffsetToCabinets();
            return;
        }
        prepareGeometryChange();
        m_area = QRectF(m_minPos - QPointF(m_offset), QSizeF(m_groupSize));
    } else if (!m_editMode) {
        QPointF minPos(first->cabinetInfo()->getPosX(), first->cabinetInfo()->getPosY());
        // Takes the full pass because the moved cabinet may have been the one that held the
        // corner, in which case another member now decides it.
        for (QGraphicsItem *member : qAsConst(m_cabinets)) {
            if (CabinetControl *cabinet = asCabinet(member)) {
                minPos.setX(qMin(minPos.x(), cabinet->cabinetInfo()->getPosX()));
                minPos.setY(qMin(minPos.y(), cabinet->cabinetInfo()->getPosY()));
            }
        }
        m_minPos = minPos;
        // Brought up to date here, so that the next add or remove can take the corner from the
        // index.
        rebuildPositionIndex();
        prepareGeometryChange();
        m_area = QRectF(m_minPos - QPointF(m_offset), QSizeF(m_groupSize));
    } else {
        m_minPos = CommonFunction::getCabinetsRectRegion(recordsOf(m_cabinets)).topLeft();
        offsetFrom(m_minPos);
    }
    setPos(0, 0);
    updateInfoPos();
    writeOffsetToCabinets();
}

void DeviceControl::updateRectArea()
{
    // Corner (300,200) with offset (100,50) puts the area's top left at (200,150).
    const QRectF area(m_minPos - QPointF(m_offset), QSizeF(m_groupSize));
    prepareGeometryChange();
    const bool changed = area != m_area;
    m_area = area;
    updateInfoPos();
    // Sent after m_area is stored, so receivers read the new area; setting the same values again
    // sends nothing.
    if (changed)
        emit signal_areaChanged();
}

// The corner stays, so the area moves against the offset: raising x by 100 moves the frame 100 to
// the left.
void DeviceControl::setPtOffset(const QPoint &offset)
{
    m_offset = offset;
    updateRectArea();
}

void DeviceControl::setSzGroup(const QSize &size)
{
    m_groupSize = size;
    updateRectArea();
}

// An empty frame counts as fully selected, and members that are not cabinets are not asked.
bool DeviceControl::isAllSelected() const
{
    for (QGraphicsItem *item : m_cabinets) {
        if (item->type() == EditorItem::Cabinet && !item->isSelected())
            return false;
    }
    return true;
}

// Four strips just outside the area. The top and bottom ones include the corners, so the side
// strips need only the area's height. An area of 100 by 50 at 0,0 with edge width 20 has its top
// strip at (-20,-20), 140 wide and 20 high.
QList<QRectF> DeviceControl::getEdgeRects() const
{
    const double e = m_edgeWidth, x = m_area.x(), y = m_area.y(), w = m_area.width(), h = m_area.height();
    return {QRectF(x - e, y - e, w + 2 * e, e), QRectF(x - e, y + h, w + 2 * e, e), QRectF(x - e, y, e, h),
            QRectF(x + w, y, e, h)};
}

bool DeviceControl::isCurrPosInEdgeRegion(const QPointF &pos, const QList<QRectF> &rects) const
{
    for (const QRectF &r : rects) {
        if (r.contains(pos))
            return true;
    }
    return false;
}

// False only makes the caller select again, so it is the answer whenever the kept list may be
// behind.
bool DeviceControl::selectionIsItsCabinets() const
{
    // The canvas's kept list: a batch or a canvas saying nothing may change
    // the selection unseen.
    auto *canvas = qobject_cast<ScreenScene *>(scene());
    if (!canvas || canvas->signalsBlocked() || canvas->inSelectionBatch())
        return false;
    const QList<QGraphicsItem *> selected = canvas->selectedItems();
    // The frame holds each cabinet once: when all of them are selected and
    // the selection has as many items, it is theirs.
    return selected.size() == m_cabinets.size()
           && std::all_of(m_cabinets.cbegin(), m_cabinets.cend(),
                          [](const QGraphicsItem *item) { return !item->group() && item->isSelected(); });
}

void DeviceControl::setCabinetsSelectedInCurrDevice(bool select)
{
    if (scene()) {
        // Shown again with its cabinets still the selection (the drawer's
        // choice shows the frame twice), there is nothing to compare.
        if (!selectionIsItsCabinets())
            SelectionBatch::selectOnly(scene(), m_cabinets);
    } else {
        // Without a scene there is no selection to replace; each item just gets its own flag.
        for (QGraphicsItem *item : qAsConst(m_cabinets))
            item->setSelected(true);
    }
    if (!select)
        setZValue(0.1);
}

// The members are selected before the signal goes out, so its receivers find the new selection.
// Without selectCabinets there is no signal.
void DeviceControl::showDevice(bool visible, bool selectCabinets)
{
    // A frame is not selectable: showing or hiding it changes no selection.
    setVisible(visible);
    setCabinetsSelectedInCurrDevice(selectCabinets);
    if (selectCabinets)
        emit signal_selectCabinetsInDevice(this);
}

void DeviceControl::setCurrentScale(double scale)
{
    m_scale = scale;
    if (m_button) {
        m_button->setCurrentScale(scale);
        updateInfoPos();
    }
}

// Copies into the frame's own record and does not keep the pointer; null leaves the record as it
// is.
void DeviceControl::setDeviceInfo(DeviceBaseInfo *device)
{
    if (device)
        *m_device = *device;
}

// While held, updateInfoPos only notes that it was asked. The release then places the labels once,
// however many requests came in, and does nothing if there were none.
void DeviceControl::holdLabels(bool hold)
{
    m_labelsHeld = hold;
    if (!hold && m_labelsDirty) {
        m_labelsDirty = false;
        updateInfoPos();
    }
}

// Sizes title and button for the current scale, looks for a place where they hide no cabinet and
// turns them readable in a mirrored view. It also sets m_edgeWidth, so the strips for dragging
// follow the label height. The constructor can reach it before both labels exist, hence the first
// check.
void DeviceControl::updateInfoPos()
{
    if (!m_title || !m_button)
        return;
    if (m_labelsHeld) {
        m_labelsDirty = true;
        return;
    }
    // A scale of 0, as in a view turned by 90 degrees, would divide by zero below and counts as 1.
    const double s = qAbs(m_mirror) > 0 ? qAbs(m_mirror) : 1.0;
    m_title->setRotation(0);
    m_title->resetTransform();
    m_button->setRotation(0);
    m_button->resetTransform();
    // The factor is s or 1/s, whichever is at least 1. With a text height of 20, scales 2 and 0.5
    // both give 44, and the font below becomes 24 points in both cases.
    const double label = s >= 1 ? (2 + m_textHeight) * s : (2 + m_textHeight) / s;
    m_edgeWidth = label;
    QFont font = UiFont::font();
    font.setPointSize(qMax(1, int(std::floor((s >= 1 ? 12 * s : 12 / s) + 0.5))));
    m_title->setFont(font);
    const double x = m_area.x(), y = m_area.y(), h = m_area.height();
    // Measured after the new font is set, since the title's width depends on it.
    const double tw = m_title->boundingRect().width(), bh = m_button->boundingRect().height();
    const double left = x >= kLabelMargin ? x : kLabelMargin;
    QPointF title;
    double buttonY;
    // With enough room above, the button's bottom sits on the frame's top edge; otherwise both
    // labels start at the bottom edge.
    if (y >= kLabelMargin) {
        title = QPointF(left, x >= kLabelMargin ? y - label - 2 : y - label);
        buttonY = y - bh;
    } else {
        title = QPointF(left, y + h);
        buttonY = y + h;
    }
    // The title must not hide a cabinet (another frame's row right above
    // this one, say): other places along the frame's top and bottom edges
    // are tried, the usual one first.
    const double width = tw + kTitleGap + m_button->boundingRect().width();
    const auto coversCabinet = [&](const QPointF &at, double top) {
        if (!scene())
            return false;
        // One rectangle spans title, gap and button, as tall as the larger of the two.
        const QRectF labels = mapRectToScene(QRectF(at.x(), qMin(at.y(), top), width, qMax(label, bh)));
        return !cabinetsMeeting(scene(), labels, true).isEmpty();
    };
    if (coversCabinet(title, buttonY)) {
        // Each pair holds the title's y and the button's y, first above the frame, then below it.
        const QList<QPair<double, double>> rows{{y - label - 2, y - bh}, {y + h, y + h}};
        const double right = x + m_area.width();
        const double height = qMax(label, bh);
        bool placed = false;
        for (const auto &row : rows) {
            if (row.first < 0 && y >= 0)
                continue; // above the canvas
            if (left + width > right)
                continue;
            // The scene is asked once for the cabinets along the whole row,
            // each place tried against those: a visit of every item per place
            // would cost a big screen's items times the places of its row.
            const double top = qMin(row.first, row.second);
            // One pixel wider on each side, so no cabinet at the border is missed; each place is
            // then tested with its exact rectangle.
            const QRectF band = mapRectToScene(QRectF(left, top, right - left, height)).adjusted(-1, -1, 1, 1);
            const QVector<QRectF> along = cabinetsMeeting(scene(), band, false);
            const auto coversOneOf = [&](double at) {
                const QRectF labels = mapRectToScene(QRectF(at, top, width, height));
                return std::any_of(along.cbegin(), along.cend(),
                                   [&labels](const QRectF &cabinet) { return labels.intersects(cabinet); });
            };
            // Steps by the width of the labels. With left 100, right 1000 and width 250 it tries
            // 100, 350 and 600; 850 would end at 1100. If no place is free in either row, the
            // usual one stays, even over a cabinet.
            for (double at = left; at + width <= right && !placed; at += width) {
                if (!coversOneOf(at)) {
                    title = QPointF(at, row.first);
                    buttonY = row.second;
                    placed = true;
                }
            }
            if (placed)
                break;
        }
    }
    m_title->setPos(title);
    m_button->setPos(title.x() + tw + kTitleGap, buttonY);
    // A mirrored view would show the text backwards. Each label is turned about its own vertical
    // middle, so it stays in place: with width 100, x 0 maps to 100 and back.
    if (m_mirror < 0) {
        for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(m_title), static_cast<QGraphicsItem *>(m_button)}) {
            const double half = item->boundingRect().width() / 2;
            QTransform t;
            t.translate(half, 0);
            t.rotate(180, Qt::YAxis);
            t.translate(-half, 0);
            item->setTransform(t);
        }
    }
}

// Switches the mode to and fro, and the signal carries the new state. The area is not touched
// here; the next updatePosition follows the new mode.
void DeviceControl::slot_enterEidtMode()
{
    m_editMode = !m_editMode;
    emit signal_enterEditMode(this, m_editMode);
}

void DeviceControl::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_cursor.set(this, Qt::OpenHandCursor);
}

void DeviceControl::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The strips come from m_area and are compared with a scene position, which fits as long as
    // the item itself is at 0,0.
    m_cursor.set(this, isCurrPosInEdgeRegion(event->scenePos(), getEdgeRects()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void DeviceControl::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_cursor.set(this, Qt::ArrowCursor);
    // Sent only for the first leave in the frame's life.
    if (m_firstLeave) {
        m_firstLeave = false;
        emit signal_setDefaultCursor();
    }
}

void DeviceControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = true;
    // mouseReleaseEvent measures the whole drag from this point.
    m_areaOriginAtPress = m_area.topLeft();
    {
        // The block ends the batch before the event is handled further, so the members are
        // deselected as one change.
        const SelectionBatch batch(scene());
        for (QGraphicsItem *item : qAsConst(m_cabinets))
            item->setSelected(false);
    }
    m_lastScenePos = scenePos();
    QGraphicsItem *top = scene() ? scene()->itemAt(event->scenePos(), sceneTransform()) : nullptr;
    if (top && top->type() == EditorItem::Device) {
        if (isCurrPosInEdgeRegion(event->scenePos(), getEdgeRects())) {
            m_cursor.set(this, Qt::ClosedHandCursor);
        } else {
            // A press inside the frame is not a drag. Ignoring it lets Qt offer it to the items
            // below, and m_pressed must not stay set, or updatePosition would skip the area of a
            // frame with rotation.
            m_pressed = false;
            event->ignore();
            return;
        }
    }
    QGraphicsObject::mousePressEvent(event);
    update();
}

void DeviceControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // In edit mode the frame stays still while the cabinets move in it; accepting the event
    // without the base call prevents the drag.
    if (m_editMode) {
        event->accept();
        return;
    }
    QGraphicsObject::mouseMoveEvent(event);
    const QPointF current = scenePos();
    // Qt sets a dragged item's position from the press, so it holds the total travel even if a
    // slot put it back to 0,0 in between. Travels of 10 and then 25 give steps of 10 and 15.
    const QPointF delta = current - m_lastScenePos;
    // Taken before the signal, because cabinets moved by its receivers report to
    // cabinetPosChanged, which may already shift m_area. Starting from this copy applies the step
    // once: 100 with a step of 10 gives 110, not 120.
    const QRectF before = m_area;
    emit signal_deviceCtrlMoving(m_cabinets, delta, m_lastScenePos, current, false);
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->updateLine();
    }
    m_lastScenePos = current;
    prepareGeometryChange();
    m_area = before.translated(delta);
    updateInfoPos();
}

void DeviceControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_cursor.set(this, Qt::ArrowCursor);
    // Must come before updatePosition, which leaves the area of a frame with rotation alone while
    // the flag is set.
    m_pressed = false;
    QGraphicsObject::mouseReleaseEvent(event);
    m_lastScenePos = scenePos();
    updatePosition(nullptr);
    // Sent after the area is final, with the travel since the press: from (100,100) to (160,100)
    // it is (60,0).
    emit signal_deviceCtrlMoveStop(this, m_area.topLeft() - m_areaOriginAtPress, QPointF(0, 0), QPointF(0, 0));
}

QVariant DeviceControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Any change of the item may affect the labels, so they are only marked here and placed at the
    // next paint, however many changes come before it.
    m_labelsDirty = true;
    // At this notice scene() already returns the new scene, or null after a removal.
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsObject::itemChange(change, value);
}
