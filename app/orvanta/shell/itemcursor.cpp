/*
 * Holds the program-wide choice between scene and canvas hover delivery, and stores or forwards
 * the cursor an item asks for.
 */
#include "itemcursor.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

namespace {
bool g_sceneDelivers = false;
}

bool CanvasHover::sceneDelivers()
{
    return g_sceneDelivers;
}

void CanvasHover::setSceneDelivers(bool on)
{
    g_sceneDelivers = on;
}

QEvent::Type CanvasHover::cursorChangedEvent()
{
    // registerEventType hands out a new number at each call, so the static keeps the first.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void ItemCursor::set(QGraphicsItem *item, const QCursor &cursor)
{
    if (item->acceptHoverEvents()) {
        // An item that takes the scene's hover keeps the scene's cursors too.
        item->setCursor(cursor);
        return;
    }
    // Stored before the event goes out: sendEvent is synchronous, so the receiver can already read
    // the new cursor.
    m_cursor = cursor;
    m_set = true;
    if (QGraphicsScene *scene = item->scene()) {
        QEvent changed(CanvasHover::cursorChangedEvent());
        QCoreApplication::sendEvent(scene, &changed);
    }
}
