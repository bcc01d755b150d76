#include "dialogdrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace Tovel {

namespace {
QPoint globalPoint(const QMouseEvent *event)
{
    return event->screenPos().toPoint();
}
const QPoint NoDrag(-1, -1);
} // namespace

bool DialogDrag::dragging() const
{
    return m_rule == FrameOffset ? m_offset != NoDrag : m_dragging;
}

bool DialogDrag::press(QWidget *window, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    if (m_rule == FrameOffset) {
        m_offset = globalPoint(event) - window->frameGeometry().topLeft();
    } else {
        m_dragging = true;
        m_offset = globalPoint(event) - window->pos();
    }
    event->accept();
    return true;
}

bool DialogDrag::move(QWidget *window, QMouseEvent *event)
{
    if (m_rule == FrameOffset) {
        if (!(event->buttons() & Qt::LeftButton))
            return false;
        if (m_offset != NoDrag)
            window->move(globalPoint(event) - m_offset);
        event->accept();
        return true;
    }
    if (!m_dragging || event->buttons() == Qt::NoButton)
        return false;
    window->move(globalPoint(event) - m_offset);
    event->accept();
    return true;
}

bool DialogDrag::release(QMouseEvent *event)
{
    if (m_rule == FrameOffset) {
        if (event->button() != Qt::LeftButton)
            return false;
        m_offset = NoDrag;
        event->accept();
        return true;
    }
    m_dragging = false;
    return false;
}

} // namespace Tovel
