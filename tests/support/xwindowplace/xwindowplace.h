#pragma once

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
