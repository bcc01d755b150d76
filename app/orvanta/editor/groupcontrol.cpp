/*
 * Draws the frame round a set of cabinets and keeps the members' records in step with the group's
 * name, colour, centre and place. setCabinets hooks up the members' signals: cabinetmousePress
 * from one of them runs selectedChild, which selects the rest, and a selection change makes
 * updateSelectedCount count afresh. The frame gets its rectangle from updatePosition(QRectF),
 * which also writes the turned corner and the size to the cabinets' infos.
 */
#include "groupcontrol.h"
#include "selectionbatch.h"

#include "pointindex.h"

#include "cabinetcontrol.h"
#include "linecontrol.h"
#include "rotationcontrols.h"

#include "cabinetinfo.h"

#include <QPainter>

namespace {

// Checks the kind before the cast, since the static_cast is valid only for cabinet items. Null and
// other kinds give null, and the callers skip those.
CabinetControl *asCabinet(QGraphicsItem *item)
{
    return item && item->type() == EditorItem::Cabinet ? static_cast<CabinetControl *>(item) : nullptr;
}

} // namespace

GroupControl::GroupControl(const QList<QGraphicsItem *> &cabinets)
{
    // Can run before the centre control exists because it does not touch it; setColor and
    // setGroupRotationCenter use that pointer without a test and must come later.
    setCabinets(cabinets);
    m_centreControl = new RotationCenterControl;
    m_centreControl->setBelongToGroup(true);
    m_centreControl->setColor(m_color);
    setFlag(ItemClipsToShape, true);
    setFlag(ItemIsFocusable, true);
    setHandlesChildEvents(false);
    setZValue(0.3);
}

GroupControl::~GroupControl()
{
    delete m_centreControl;
}

QRectF GroupControl::boundingRect() const
{
    // One unit of gap plus the frame width: with width 3 and a 100 by 50 rectangle at the origin
    // the bounds run from (-4, -4) to (104, 54), which are the outer edges of the strips laid out
    // in paint. The two must change together.
    const double m = m_frameWidth + 1;
    return m_rect.adjusted(-m, -m, m, m);
}

void GroupControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_cabinets.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->save();
    painter->setPen(m_color);
    painter->setBrush(QBrush(m_color));
    painter->setOpacity(0.5);
    const double m = m_frameWidth, x = m_rect.x(), y = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    painter->drawRect(QRectF(x - m - 1, y - m - 1, m, h + 2 * m));
    painter->drawRect(QRectF(x - m - 1, y - m - 1, w + 2 * m, m));
    painter->drawRect(QRectF(x + w + 1, y - m - 1, m, h + 2 * m));
    painter->drawRect(QRectF(x - m - 1, y + h + 1, w + 2 * m, m));
    painter->restore();
}

void GroupControl::connectMember(QGraphicsItem *item)
{
    CabinetControl *cabinet = asCabinet(item);
    if (!cabinet)
        return;
    // UniqueConnection keeps a member that stays through a second setCabinets from reporting
    // twice.
    connect(cabinet, &CabinetControl::cabinetmousePress, this, &GroupControl::selectedChild, Qt::UniqueConnection);
    connect(cabinet, &CabinetControl::cabinetSelectedChanged, this, &GroupControl::updateSelectedCount,
            Qt::UniqueConnection);
    // updatePosition has two overloads, so the slot must be picked by its parameter type.
    connect(cabinet, &CabinetControl::cabinetPositionChanged, this,
            qOverload<QGraphicsItem *>(&GroupControl::updatePosition), Qt::UniqueConnection);
}

void GroupControl::disconnectMember(QGraphicsItem *item)
{
    if (CabinetControl *cabinet = asCabinet(item))
        disconnect(cabinet, nullptr, this, nullptr);
}

void GroupControl::setCabinets(const QList<QGraphicsItem *> &cabinets)
{
    // Old members that leave are let go, so they no longer report here.
    for (QGraphicsItem *old : qAsConst(m_cabinets)) {
        if (!cabinets.contains(old))
            disconnectMember(old);
    }
    m_cabinets.clear();
    m_selectedCount = 0;
    for (QGraphicsItem *item : cabinets) {
        if (item->isSelected())
            ++m_selectedCount;
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->setHasGroup(true);
        connectMember(item);
    }
    m_cabinets = cabinets;
}

void GroupControl::addCabientToGroup(QGraphicsItem *item)
{
    if (CabinetControl *cabinet = asCabinet(item))
        cabinet->setHasGroup(true);
    m_cabinets.append(item);
}

void GroupControl::removeCabinetFromGroup(QGraphicsItem *item)
{
    if (CabinetControl *cabinet = asCabinet(item))
        cabinet->setHasGroup(false);
    m_cabinets.removeOne(item);
}

void GroupControl::setGroupName(const QString &name)
{
    m_name = name;
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->cabinetInfo()->setGroupName(name);
    }
}

void GroupControl::setColor(const QColor &color)
{
    m_color = color;
    m_centreControl->setColor(color);
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        // Masks off the alpha byte: the default colour (0, 255, 246) is stored as 0x00FFF6.
        if (CabinetControl *cabinet = asCabinet(item))
            cabinet->cabinetInfo()->setGroupColor(color.rgb() & 0xFFFFFF);
    }
    update();
}

void GroupControl::setGroupRotationCenter(const QPointF &centre)
{
    m_centre = centre;
    m_centreControl->setControlPos(centre);
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            cabinet->cabinetInfo()->setGroupCenterX(centre.x());
            cabinet->cabinetInfo()->setGroupCenterY(centre.y());
        }
    }
}

void GroupControl::selectedChild(QGraphicsItem *clicked)
{
    {
        // The inner block ends the batch before the signal goes out, so receivers run after it is
        // closed.
        const SelectionBatch batch(scene());
        for (QGraphicsItem *item : qAsConst(m_cabinets)) {
            CabinetControl *cabinet = asCabinet(item);
            if (!cabinet || item == clicked)
                continue;
            cabinet->setSelected(true);
            if (cabinet->getLineIn())
                cabinet->getLineIn()->setSelected(true);
            if (cabinet->getLineOut())
                cabinet->getLineOut()->setSelected(true);
        }
    }
    emit signal_groupCabinetsSelect(this);
}

void GroupControl::updateSelectedCount(QGraphicsItem *, bool)
{
    // Members really selected: a cabinet reports each change twice, so
    // counting reports would take one member for two.
    m_selectedCount = 0;
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (item->isSelected())
            ++m_selectedCount;
    }
    // A partial selection, say 3 of 4 members, ends the group's selected state and hides the
    // centre. A full one changes neither here; m_selected is turned on through setIsSelected.
    if (m_selectedCount != m_cabinets.size()) {
        m_centreControl->setControlVisible(false);
        m_selected = false;
    }
    update();
}

void GroupControl::updatePosition(QGraphicsItem *)
{
}

void GroupControl::updatePosition(QRectF rect)
{
    // Must precede the change of m_rect, because boundingRect is computed from it and the scene
    // has to take note of the old bounds first.
    prepareGeometryChange();
    m_rect = rect;
    // (-1, -1) means no centre was chosen. The middle of the rectangle then becomes the centre and
    // is kept when later rectangles arrive.
    if (m_centre.x() == -1 && m_centre.y() == -1)
        m_centre = rect.topLeft() + QPointF(rect.width() / 2, rect.height() / 2);
    // The members store where the group's top left corner lands after the turn. For a 100 by 50
    // rectangle at the origin with centre (50, 25) and 90 degrees, (0, 0) goes to (75, -25).
    const QPointF rotated =
        EditorGeometry::rotatePoint(rect.topLeft(), m_centre, m_angle * EditorGeometry::kPi / 180.0);
    for (QGraphicsItem *item : qAsConst(m_cabinets)) {
        if (CabinetControl *cabinet = asCabinet(item)) {
            CabinetInfo *info = cabinet->cabinetInfo();
            info->setGroupPosX(rotated.x());
            info->setGroupPosY(rotated.y());
            // The size is cut to whole units: 100.9 is stored as 100.
            info->setGroupWidth(int(rect.width()));
            info->setGroupHeight(int(rect.height()));
        }
    }
    update();
}

QVariant GroupControl::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Comes after the change, when scene() already gives the new scene, or null if the item was
    // taken out.
    if (change == ItemSceneHasChanged)
        PointIndex::joined(this);
    return QGraphicsItemGroup::itemChange(change, value);
}
