#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace Tovel {

// Moves a frameless window while the user drags a part of it that does not
// take the mouse itself. Two rules: FrameOffset measures from the frame's
// top-left corner and follows the left button only; Position measures from
// the window's position and follows any held button until a release.
class DialogDrag
{
public:
    enum Rule { FrameOffset, Position };

    explicit DialogDrag(Rule rule = Position) : m_rule(rule) {}

    Rule rule() const { return m_rule; }
    bool dragging() const;

    // Each returns whether the event was taken (and accepted).
    bool press(QWidget *window, QMouseEvent *event);
    bool move(QWidget *window, QMouseEvent *event);
    bool release(QMouseEvent *event);

private:
    Rule m_rule;
    QPoint m_offset{-1, -1};
    bool m_dragging = false;
};

} // namespace Tovel
