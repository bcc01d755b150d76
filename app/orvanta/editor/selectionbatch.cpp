#include "selectionbatch.h"

#include "screenscene.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

SelectionBatch::SelectionBatch(QGraphicsScene *scene)
    : m_scene(scene)
{
    if (!scene || scene->signalsBlocked()) {
        m_outer = true;
        return;
    }
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    m_before = QSet<QGraphicsItem *>(selected.cbegin(), selected.cend());
    scene->blockSignals(true);
    if (auto *canvas = qobject_cast<ScreenScene *>(scene))
        canvas->beginSelectionBatch();
}

SelectionBatch::~SelectionBatch()
{
    if (m_outer || !m_scene)
        return;
    m_scene->blockSignals(false);
    if (auto *canvas = qobject_cast<ScreenScene *>(m_scene.data()))
        canvas->endSelectionBatch();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    bool changed = selected.size() != m_before.size();
    for (auto it = selected.cbegin(); !changed && it != selected.cend(); ++it)
        changed = !m_before.contains(*it);
    if (changed)
        emit m_scene->selectionChanged();
}

void SelectionBatch::selectOnly(QGraphicsScene *scene, const QList<QGraphicsItem *> &items)
{
    if (!scene)
        return;
    const SelectionBatch batch(scene);
    scene->clearSelection();
    for (QGraphicsItem *item : items)
        item->setSelected(true);
}
