#include "selectionbatch.h"

#include "screenscene.h"

#include <QGraphicsItem>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The item whose selection a selection of `item` sets: a group member's is
// its group's.
QGraphicsItem *selectedAs(QGraphicsItem *item)
{
    QGraphicsItemGroup *group = item->group();
    return group ? group : item;
}

std::vector<QGraphicsItem *> sorted(const QList<QGraphicsItem *> &items)
{
    std::vector<QGraphicsItem *> list(items.cbegin(), items.cend());
    std::sort(list.begin(), list.end(), std::less<QGraphicsItem *>());
    return list;
}

} // namespace

SelectionBatch::SelectionBatch(QGraphicsScene *scene)
    : m_scene(scene)
{
    if (!scene || scene->signalsBlocked()) {
        m_outer = true;
        return;
    }
    // The canvas keeps its list between changes; the base class builds it
    // anew at every call.
    auto *canvas = qobject_cast<ScreenScene *>(scene);
    m_before = canvas ? canvas->selectedItems() : scene->selectedItems();
    scene->blockSignals(true);
    if (canvas)
        canvas->beginSelectionBatch();
}

SelectionBatch::~SelectionBatch()
{
    if (m_outer || !m_scene)
        return;
    m_scene->blockSignals(false);
    auto *canvas = qobject_cast<ScreenScene *>(m_scene.data());
    if (m_unchanged) {
        if (canvas)
            canvas->endSelectionBatch(m_before);
        return;
    }
    const QList<QGraphicsItem *> selected = m_afterKnown ? m_after : m_scene->selectedItems();
    if (canvas)
        canvas->endSelectionBatch(selected);
    // Items of the selection before may be gone: only the addresses are
    // compared. An unchanged selection mostly comes back in the same order.
    bool changed = selected.size() != m_before.size();
    if (!changed && !std::equal(m_before.cbegin(), m_before.cend(), selected.cbegin()))
        changed = sorted(selected) != sorted(m_before);
    if (!changed)
        return;
    if (canvas)
        canvas->reportingSelectionBatch();
    emit m_scene->selectionChanged();
}

bool SelectionBatch::selectOnly(const QList<QGraphicsItem *> &items)
{
    if (!m_scene)
        return false;
    // What was selected when this batch began: changes made in it since
    // only deselected (a frame hidden), and an item deselected again is
    // left as it is. An outer batch's start is not known here.
    const QList<QGraphicsItem *> selected = m_outer ? m_scene->selectedItems() : m_before;
    // Only what changes is touched: what stays selected is neither
    // deselected nor selected again.
    // A few selected before (another card's cabinets, a frame) are looked
    // for in the new items one by one; sorting a big card's cabinets would
    // cost more than all those looks.
    std::vector<QGraphicsItem *> wanted;
    const bool sortWanted = selected.size() > 16;
    if (sortWanted) {
        wanted.reserve(size_t(items.size()));
        for (QGraphicsItem *item : items)
            wanted.push_back(selectedAs(item));
        std::sort(wanted.begin(), wanted.end(), std::less<QGraphicsItem *>());
    }
    const auto isWanted = [&](QGraphicsItem *item) {
        if (sortWanted)
            return std::binary_search(wanted.cbegin(), wanted.cend(), item, std::less<QGraphicsItem *>());
        return std::any_of(items.cbegin(), items.cend(), [item](QGraphicsItem *each) { return selectedAs(each) == item; });
    };
    bool changed = false;
    for (QGraphicsItem *item : selected) {
        if (!isWanted(item)) {
            changed = changed || item->isSelected();
            item->setSelected(false);
        }
    }
    for (QGraphicsItem *item : items) {
        const bool was = item->isSelected();
        item->setSelected(true);
        changed = changed || was != item->isSelected();
    }
    return changed;
}

void SelectionBatch::selectOnly(QGraphicsScene *scene, const QList<QGraphicsItem *> &items)
{
    if (!scene)
        return;
    SelectionBatch batch(scene);
    // Nothing else happens in this batch: when no item changed, the list
    // kept before is still the scene's; otherwise the selection is what of
    // `items` took it. The scene's own list would be built anew from a set
    // of all it ever selected, which costs a big card's choice the most.
    const bool changed = batch.selectOnly(items);
    batch.m_unchanged = !changed && !batch.m_outer;
    if (!changed || batch.m_outer)
        return;
    std::vector<QGraphicsItem *> taken;
    taken.reserve(size_t(items.size()));
    for (QGraphicsItem *item : items) {
        QGraphicsItem *as = selectedAs(item);
        if (as->isSelected())
            taken.push_back(as);
    }
    // An item named twice, or members of one group, are one selected item:
    // the scene's own list is asked for then.
    std::vector<QGraphicsItem *> once(taken);
    std::sort(once.begin(), once.end(), std::less<QGraphicsItem *>());
    if (std::adjacent_find(once.cbegin(), once.cend()) != once.cend())
        return;
    batch.m_after = QList<QGraphicsItem *>(taken.cbegin(), taken.cend());
    batch.m_afterKnown = true;
}
