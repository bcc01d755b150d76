#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QTransform>
#include <QVector>

#include <cstdint>
#include <functional>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

// The items under a point of an unindexed canvas, found without visiting
// every item: the same items in the same stacking order as
//   scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder).
// Cabinets and lines, the many, sit in a grid by their scene bounds, kept
// current from their own change notices; the few other top-level items are
// tested at every lookup. Where the order between two items cannot be known
// for sure (equal stacking values after adds and removes the index could not
// follow one by one), the lookup asks the scene instead.
class PointIndex
{
public:
    explicit PointIndex(QGraphicsScene *scene);
    ~PointIndex();
    PointIndex(const PointIndex &) = delete;
    PointIndex &operator=(const PointIndex &) = delete;

    QList<QGraphicsItem *> itemsAt(const QPointF &point);
    // The topmost item under the point, or none.
    QGraphicsItem *itemAt(const QPointF &point);
    // The items a scene rectangle touches, as
    //   scene->items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder, deviceTransform)
    // gives them: the scene's hover and cursor rule for a pixel under the pointer.
    QList<QGraphicsItem *> itemsIn(const QRectF &rect, const QTransform &deviceTransform);

    // Told when a canvas item enters a canvas (again).
    void setJoinListener(std::function<void(QGraphicsItem *)> listener) { m_joinListener = std::move(listener); }

    // A cabinet or line moved, turned or changed its size.
    static void boundsChanged(QGraphicsItem *item);
    // A canvas item entered a canvas (again): it goes on top of its equals.
    static void joined(QGraphicsItem *item);
    // A cabinet or line is being destroyed.
    static void forget(QGraphicsItem *item);
    // The notices of a cabinet's or line's itemChange the index follows.
    static void itemChanged(QGraphicsItem *item, int change);

    // How many lookups the scene answered itself (for tests).
    int sceneLookups() const { return m_sceneLookups; }

private:
    struct Entry
    {
        std::int64_t seq = 0;
        bool sure = true;
        bool gridded = false;
        QRect cells;     // grid cells covered, when gridded
        bool wide = false; // too large for the grid: tested at every lookup
    };

    void sync();
    void addTopLevel(QGraphicsItem *item, std::int64_t seq, bool sure);
    void dropTopLevel(QGraphicsItem *item);
    bool cellsOf(QGraphicsItem *item, QRect &cells) const;
    void place(QGraphicsItem *item, Entry &entry);
    void unplace(QGraphicsItem *item, Entry &entry);
    QRectF gridBounds(QGraphicsItem *item) const;
    struct Probe
    {
        bool isRect = false;
        QPointF point;
        QRectF rect;
    };
    void visit(QGraphicsItem *item, const Probe &probe, QVector<QGraphicsItem *> &out);
    bool hits(QGraphicsItem *item, const Probe &probe) const;
    QVector<QGraphicsItem *> lookup(const Probe &probe, const QVector<QGraphicsItem *> &gridded);
    bool closer(QGraphicsItem *a, QGraphicsItem *b);
    bool closerLeaf(QGraphicsItem *a, QGraphicsItem *b);
    static std::uint64_t cellKey(int x, int y);

    QGraphicsScene *m_scene;
    QList<QGraphicsItem *> m_known;
    std::vector<QGraphicsItem *> m_knownSorted;
    QHash<QGraphicsItem *, Entry> m_entries;
    QSet<QGraphicsItem *> m_few;
    QSet<QGraphicsItem *> m_wide;
    QHash<std::uint64_t, QVector<QGraphicsItem *>> m_grid;
    QSet<QGraphicsItem *> m_dirty;
    QHash<QGraphicsItem *, std::int64_t> m_joinSeq;
    QSet<QGraphicsItem *> m_forgotten;
    std::int64_t m_nextSeq = 0;
    bool m_unsureTie = false;
    bool m_syncQueued = false;
    int m_sceneLookups = 0;
    std::function<void(QGraphicsItem *)> m_joinListener;
};
