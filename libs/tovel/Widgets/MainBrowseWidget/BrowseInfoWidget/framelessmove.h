#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace Tovel {

// Moving a frameless window by dragging it: a left press starts the move
// and keeps the pointer's offset from the window, a move with any button
// held follows the pointer, the release ends the move.
class FramelessMove
{
public:
    void press(QWidget *window, QMouseEvent *event)
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_moving = true;
        m_offset = event->globalPos() - window->pos();
        event->accept();
    }
    void move(QWidget *window, QMouseEvent *event)
    {
        if (!m_moving || event->buttons() == Qt::NoButton)
            return;
        window->move(event->globalPos() - m_offset);
        event->accept();
    }
    void release() { m_moving = false; }
    bool isMoving() const { return m_moving; }

private:
    bool m_moving = false;
    QPoint m_offset;
};

} // namespace Tovel
