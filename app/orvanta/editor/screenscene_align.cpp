// Aligning the selected cabinets and groups on the selection's edges.
#include "screenscene.h"

#include "cabinetcontrol.h"
#include "editorcommands.h"
#include "groupcontrol.h"

#include "cabinetinfo.h"

#include <QSet>
#include <QUndoStack>

namespace {

// The offset that puts rectangle g on the reference r for an alignment.
QPointF alignOffset(CabinetAlignMentType type, const QRectF &r, const QRectF &g)
{
    switch (type) {
    case AlignLeft:
        return QPointF(r.x() - g.x(), 0);
    case AlignRight:
        // Right edges are compared, not left ones: with r spanning x 100 to 300 and g spanning 50
        // to 130, the result is 300 - 130 = 170.
        return QPointF(r.x() + r.width() - (g.x() + g.width()), 0);
    case AlignTop:
        return QPointF(0, r.y() - g.y());
    case AlignBottom:
        return QPointF(0, r.y() + r.height() - (g.y() + g.height()));
    case AlignVerticalCenter:
        return QPointF(0, r.y() + r.height() / 2 - (g.y() + g.height() / 2));
    case AlignHorizontalCenter:
        return QPointF(r.x() + r.width() / 2 - (g.x() + g.width() / 2), 0);
    }
    return QPointF();
}

} // namespace

// Groups are handled first and shift as a unit; selected cabinets outside them are then aligned
// one by one.
void ScreenScene::alignSelectedCabinets(CabinetAlignMentType type)
{
    if (m_selectedItems.size() > m_maxAlignCabinets) {
        emit updateStatusBarMessage(tr("选择箱体太多，对齐操作最多能操作512个箱体。"), false);
        return;
    }
    const QList<QGraphicsItem *> selection = m_selectedItems;
    // Taken once, before the commands are pushed, so each group and cabinet is measured against
    // the same rectangle.
    const QRectF reference = getCabinetsRectRegion(selection);
    m_undoStack->beginMacro(QString());
    auto *parent = new AlignCommand(selection, this);
    QSet<QGraphicsItem *> grouped;
    for (GroupControl *group : qAsConst(m_groups)) {
        if (!group->getIsSelected())
            continue;
        const QList<QGraphicsItem *> members = group->getCabinets();
        // Remembered so that the second loop skips these members; otherwise a selected member
        // would get a second offset of its own.
        for (QGraphicsItem *member : members)
            grouped.insert(member);
        const QRectF g = group->getRotationAngle() > 0.00001 ? getCabinetsRectRegion(members) : group->getRectArea();
        const QPointF offset = alignOffset(type, reference, g);
        // One offset for the whole member list keeps the spacing inside the group. The start and
        // end points are relative here, from (0, 0) to the offset, whereas single cabinets below
        // pass scene positions.
        new AlignCabinetCommand(members, offset, this, QPointF(0, 0), offset, parent);
    }
    for (QGraphicsItem *item : selection) {
        if (item->type() != EditorItem::Cabinet || grouped.contains(item))
            continue;
        auto *cabinet = static_cast<CabinetControl *>(item);
        QRectF c;
        if (cabinet->cabinetInfo()->getRotationAngle() > 0.00001)
            c = getCabinetsRectRegion({item});
        else
            c = QRectF(cabinet->pos(), QSizeF(cabinet->getCabinetWidth(), cabinet->getCabinetHeight()));
        const QPointF s = cabinet->scenePos();
        const QPointF target = s + alignOffset(type, reference, c);
        new AlignCabinetCommand({item}, target - s, this, s, target, parent);
    }
    // QUndoStack::push() takes ownership and calls redo() at once, so the child commands have to
    // be built before this point.
    m_undoStack->push(parent);
    m_undoStack->endMacro();
    screenDataChanged();
    update();
}
