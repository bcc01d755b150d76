#pragma once

#include <QCursor>
#include <QHash>
#include <QTransform>
#include <QList>
#include <QPointer>
#include <QVector>

class ItemCursor;
class PointIndex;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsView;
class QWidget;

// Hover enter, move and leave for the canvas's items, and the viewport's
// cursor, found from the point index instead of a visit of every item.
// The items take no hover events from the scene (so the scene does not visit
// them all at each move); this gives them the same events in the same order,
// over the item under the pointer and its parents, with the scene's rule for
// what lies under the pointer (the pixel square under it).
class HoverDispatcher
{
public:
    HoverDispatcher(QGraphicsScene *scene, PointIndex *index);
    ~HoverDispatcher();
    HoverDispatcher(const HoverDispatcher &) = delete;
    HoverDispatcher &operator=(const HoverDispatcher &) = delete;

    // Off, the scene delivers hover itself (items made to take it).
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // A pointer event begins: what was under the pointer is not known yet.
    void beginEvent() { m_under.clear(); m_underKnown = false; }
    // The hover a pointer event brings where the scene would give it (a move
    // without buttons, a press or a release with no mouse grabber). Returns
    // whether the item under the pointer took a move.
    bool dispatch(const QGraphicsSceneMouseEvent *event);
    // The pointer left the view.
    void leave(QWidget *viewport);

    // The cursor after a move, after a release, and when an item asked for
    // another cursor, as the view would set it.
    void cursorAfterMove(const QGraphicsSceneMouseEvent *event);
    void cursorAfterRelease(const QGraphicsSceneMouseEvent *event);
    void cursorChanged();

    bool isHovered(const QGraphicsItem *item) const;
    QList<QGraphicsItem *> hoverItems() const;

    // The item (re)entered the canvas: it and what hangs under it are no
    // longer hovered (the scene drops them without a leave when they go).
    void dropFrom(QGraphicsItem *item);
    // The item is being destroyed.
    static void forget(QGraphicsItem *item);

    static HoverDispatcher *of(const QGraphicsScene *scene);
    static bool wantsHover(const QGraphicsItem *item);
    static const ItemCursor *cursorOf(const QGraphicsItem *item);

private:
    struct Entry
    {
        QGraphicsItem *item = nullptr;
        QPointer<QObject> guard;
        bool guarded = false;
    };

    bool deliver(const QGraphicsSceneHoverEvent &hover);
    void prune();
    void truncate(int from);
    void send(int type, QGraphicsItem *item, const QGraphicsSceneHoverEvent &from, const QTransform &fromScene);
    QTransform fromScene(QGraphicsItem *item, QWidget *widget) const;
    QList<QGraphicsItem *> underPointer(QWidget *widget, const QPoint &screenPos, const QPointF &scenePos);
    QList<QGraphicsItem *> underViewPixel(QGraphicsView *view, const QPoint &viewportPos);
    void show(QGraphicsView *view, const QCursor &cursor);
    void restore(QGraphicsView *view);
    void showCursorOf(QGraphicsView *view, const QList<QGraphicsItem *> &under);
    void noteForeignCursor(QWidget *viewport);
    static bool accepts(const QGraphicsItem *item);

    QGraphicsScene *m_scene;
    PointIndex *m_index;
    bool m_enabled = true;
    QVector<Entry> m_items;
    QList<QGraphicsItem *> m_under;
    // Where the items under the pointer stood at the lookup: the scene maps
    // a delivery's points with that, also after an enter moved the item.
    QHash<const QGraphicsItem *, QTransform> m_placedAtLookup;
    bool m_underKnown = false;
    // The viewport's own cursor, kept while an item's cursor shows.
    bool m_storedOriginal = false;
    bool m_originalSet = false;
    QCursor m_original;
    // What this last put on the viewport, to notice a cursor set by others.
    bool m_shownSet = false;
    QCursor m_shown;
    bool m_everShown = false;
};
