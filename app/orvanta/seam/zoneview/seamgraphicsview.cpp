/*
 * Translates Ctrl with the wheel, and pinch gestures, into steps of 2 on the owner's zoom level.
 * The view holds no level of its own: it reads the owner's, changes it and hands it back through
 * applyZoomLevel().
 */
#include "seamgraphicsview.h"

#include "seamrectzoneviewwidget.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>

SeamGraphicsView::SeamGraphicsView(SeamRectZoneViewWidget *owner, QWidget *parent)
    : QGraphicsView(parent), m_owner(owner)
{
}

void SeamGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || !m_owner) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const QPoint angle = event->angleDelta();
    // Falls back to the horizontal angle when the vertical one is zero, as some systems swap the
    // axes while a modifier is held.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    double level = m_owner->zoomLevel();
    if (delta >= 0) {
        // The limit is tested before the step, so a level of 100 still moves to 102 and only then
        // stops; the lower end stops at -102 in the same way.
        if (level > 100) {
            event->accept();
            return;
        }
        level += 2;
    } else {
        if (level < -100) {
            event->accept();
            return;
        }
        level -= 2;
    }
    m_owner->applyZoomLevel(level);
    event->accept();
}

bool SeamGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::FocusAboutToChange) {
        if (m_owner)
            m_owner->clearFocus();
        return false;
    }
    if (event->type() == QEvent::Gesture && m_owner) {
        auto *gestureEvent = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                const double factor = pinch->scaleFactor();
                double level = m_owner->zoomLevel();
                bool changed = false;
                // Only the direction since the previous update counts, not its size.
                if (factor > m_lastPinchFactor) {
                    if (!(level < -100)) {
                        level -= 2;
                        changed = true;
                    }
                } else if (!(level > 100)) {
                    level += 2;
                    changed = true;
                }
                if (changed)
                    m_owner->applyZoomLevel(level);
                m_lastPinchFactor = factor;
            }
        }
    }
    return QGraphicsView::event(event);
}
