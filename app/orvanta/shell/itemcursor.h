#pragma once

#include <QCursor>
#include <QEvent>

class QGraphicsItem;

// Hover and cursors of the screen canvas's items.
//
// Once any item of a scene accepts hover events or has a cursor of its own,
// QGraphicsScene and QGraphicsView visit every item of the (unindexed) canvas
// at each pointer move and release. The canvas therefore delivers hover
// itself, from its point index, and its items keep the cursor they ask for
// here instead of on the item. The scene's own delivery stays available so
// that the two can be compared.
namespace CanvasHover {

// Whether items made from now on take hover events and cursors from the
// scene (Qt's own delivery) instead of the canvas.
bool sceneDelivers();
void setSceneDelivers(bool on);

// Sent to an item's scene when the cursor the item asks for changes.
QEvent::Type cursorChangedEvent();

} // namespace CanvasHover

// The cursor an item asks for while the pointer is over it.
class ItemCursor
{
public:
    // Follows QGraphicsItem::setCursor: once set, the item keeps a cursor.
    void set(QGraphicsItem *item, const QCursor &cursor);
    bool isSet() const { return m_set; }
    const QCursor &cursor() const { return m_cursor; }

private:
    QCursor m_cursor;
    bool m_set = false;
};
