#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Where the X server has a window: its top-left on the root window and its
// size, asked on a connection of its own, so that what the toolkit believes
// plays no part. Empty when there is no X display or the window has no X
// window yet.
QRect xWindowPlace(const QWidget *window);

// Whether the window manager holds the window: in a frame of its own (its X
// parent is not the root window) or with a state other than withdrawn;
// false without an X window.
bool xWindowFramed(const QWidget *window);

// Whether the window manager has made `window` the active one.
bool xWindowActive(const QWidget *window);

// Whether the X server stacks `upper` (its frame, when it has one) above
// `lower`; false when either has no X window.
bool xWindowAbove(const QWidget *upper, const QWidget *lower);

// The place the window system last told the toolkit a window has, from the
// moves and resizes it reported for the window's native window since this
// was made (the window's own place until the first). The X server changes a
// window before the toolkit reads the notice of it, and the notice of an
// earlier place may still be on its way when the program asks for the next
// one: the program knows the X server's place only once the notice of that
// place has come in, and no older one can follow it then.
class ToldPlace : public QObject
{
public:
    explicit ToldPlace(QWidget *window);
    QRect place() const { return m_place; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect m_place;
};
