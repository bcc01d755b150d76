#pragma once

#include <QList>
#include <QPointer>

class QGraphicsItem;
class QGraphicsScene;

// Selection changes made while it lives reach the scene's watchers as one
// report at its end, and none when the selection is the same as before.
// Every watcher copies or walks the selection it is told of, so a report
// per item would cost the square of the items.
class SelectionBatch
{
public:
    explicit SelectionBatch(QGraphicsScene *scene);
    ~SelectionBatch();
    SelectionBatch(const SelectionBatch &) = delete;
    SelectionBatch &operator=(const SelectionBatch &) = delete;

    // `items` alone selected, in one report; items that stay selected are
    // left as they are.
    static void selectOnly(QGraphicsScene *scene, const QList<QGraphicsItem *> &items);
    // The same inside this batch, when what happened in it since it began
    // deleted nothing and selected nothing; whether an item changed.
    bool selectOnly(const QList<QGraphicsItem *> &items);

private:
    QPointer<QGraphicsScene> m_scene;
    QList<QGraphicsItem *> m_before;
    // An outer batch reports for this one.
    bool m_outer = false;
    // Known to end with the selection it began with.
    bool m_unchanged = false;
    // Known to end with m_after selected.
    bool m_afterKnown = false;
    QList<QGraphicsItem *> m_after;
};
