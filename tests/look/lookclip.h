#pragma once

#include <QStringList>

class QWidget;

// Finds widgets that are drawn only in part: a visible widget inside `root`
// whose rectangle reaches outside what its ancestors (up to the window) show,
// and a combo box lower than it asks to be. Widgets scrolled inside a scroll
// area's viewport are left out; being cut there is what scrolling is for.
namespace LookClip {

// One line per problem, naming the widget by its path below the window and
// the two rectangles in window coordinates.
QStringList check(QWidget *root);

// Finds visible controls inside `root` (widgets that hold no visible widgets,
// and spin and combo boxes) that reach past the left or right edge of the
// scroll area's viewport showing them where that area does not scroll
// sideways: such a control is cut for good.
QStringList checkSides(QWidget *root);

} // namespace LookClip
