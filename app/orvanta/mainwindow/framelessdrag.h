#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// Dragging a frameless dialog by any point of it: a left press keeps the
// mouse offset from the frame corner, a move with the left button held
// follows it, the release ends the drag with the offset (-1, -1).
class FramelessDrag
{
public:
    void press(QWidget *window, QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton)
            m_offset = event->globalPos() - window->frameGeometry().topLeft();
        event->accept();
    }
    void move(QWidget *window, QMouseEvent *event)
    {
        if ((event->buttons() & Qt::LeftButton) && m_offset != QPoint(-1, -1))
            window->move(event->globalPos() - m_offset);
        event->accept();
    }
    void release(QMouseEvent *event)
    {
        if (event->button() == Qt::LeftButton)
            m_offset = QPoint(-1, -1);
        event->accept();
    }
    QPoint offset() const { return m_offset; }

private:
    QPoint m_offset{0, 0};
};
