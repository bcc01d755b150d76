#pragma once

#include "controls_export.h"

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractButton;
class QFont;
class QFontMetrics;
class QComboBox;
class QPushButton;
class QScreen;
class QTableWidget;
class QWidget;

// Kind of a device output port in the drawer. Only the first two have images.
enum ItemType {
    NetPortItem = 0,
    CoaxialItem = 1,
    FibreItem = 2,
    NoPortItem = 3
};

namespace Controls {


// A colour as style sheets take it: "#rrggbb", or "#aarrggbb" when the colour
// is not fully opaque (the text a colour gives through QVariant).
CONTROLS_EXPORT QString fromColorToStr(const QColor &colour);

// True when `text` measured in `font` is wider than `room` pixels.
CONTROLS_EXPORT bool textExceeds(const QFont &font, const QString &text, int room);

// The eliding rule shared by every widget that cuts its text: sets the
// widget's tool tip to the whole text when it does not fit `availWidth`
// (measured in the widget's font), clears it otherwise, and returns the text
// elided at the right to that width (a negative width counts as zero).
CONTROLS_EXPORT QString elideWithTip(QWidget *widget, const QString &text, int availWidth);

// `text` elided at the right so that its rounded advance in `metrics` fits
// `room` (eliding alone works in fractional widths and can leave it a pixel
// over); whole when it fits.
CONTROLS_EXPORT QString elidedToFit(const QFontMetrics &metrics, const QString &text, int room);

// Sets the text of the table's horizontal header section `column`, cut at
// the right to the room inside the section's padding, in the header's font:
// where the header draws it. A cut text has the whole text as tool tip.
CONTROLS_EXPORT void setHeaderText(QTableWidget *table, int column, const QString &text);

// The width `button` needs to show `text` whole beside its icon, in its
// polished font and style (a style sheet's padding and borders included), and
// at least `minimum`: fixed button widths grow with the language's text.
CONTROLS_EXPORT int buttonWidthFor(QPushButton *button, const QString &text, int minimum = 0);

// The width a label, tick box or radio button needs to show `text` whole on
// one line, in its polished font and style (margins, frame, indicator and
// the eliding classes' own room for the indicator included), and at least
// `minimum`. Other widgets get the text's width.
CONTROLS_EXPORT int textWidthFor(QWidget *widget, const QString &text, int minimum = 0);

// Gives the widgets (labels, tick boxes, radio buttons, the eliding ones
// too) one fixed width, as wide as the widest of their whole texts needs by
// textWidthFor and at least `minimum`, and shows each text anew at that
// width. Returns the width. Call it again once the texts change.
CONTROLS_EXPORT int fitTextColumn(const QList<QWidget *> &widgets, int minimum = 0);

// The height a one-line text widget needs: `height`, or the line of its
// polished font where that is taller, so fixed heights do not cut letters.
CONTROLS_EXPORT int lineHeight(QWidget *widget, int height);

// The height a one-line text widget needs to show the letters of `text`
// whole, centred on its line: `height`, or more where the text's accents or
// descenders reach beyond it (Cyrillic, Latin), so that the design's height
// stays where its texts fit.
CONTROLS_EXPORT int textHeightFor(QWidget *widget, const QString &text, int height);

// The width `box` needs to show each of its items whole in its edit field,
// in its polished font and style, and at least `minimum`.
CONTROLS_EXPORT int comboWidthFor(QComboBox *box, int minimum = 0);

// The numbered port-button look of the port rows and the offline grid.
enum class PortLook { Released, Pressed, Disabled };

// The style sheet of a port button of the given kind and number; empty for
// kinds without images.
CONTROLS_EXPORT QString portButtonStyle(ItemType kind, int portNumber, PortLook look);

// Applies the look to the button; a disabled button always gets the disabled
// look. Kinds without images leave the button's sheet untouched.
CONTROLS_EXPORT void applyPortButtonLook(QAbstractButton *button, ItemType kind, int portNumber, PortLook requested);

// Gives the browse button beside a path field its folder picture.
CONTROLS_EXPORT void setBrowsePicture(QAbstractButton *button);

// The free area of the screen `window` is on (without panels and docks),
// in desktop coordinates; the primary screen's for no window.
CONTROLS_EXPORT QRect freeArea(const QWidget *window);
CONTROLS_EXPORT QRect freeAreaOf(const QScreen *screen);

// For tests: every window gets `area` as its screen's free area, as a
// smaller screen would give it; an empty rectangle gives back the screens'.
CONTROLS_EXPORT void setFreeAreaForTesting(const QRect &area);

// Places the top-level `window` beside the output window `output` (a window
// whose picture a sending card captures): first the whole frame of `window`
// on its screen's free area (a window larger than that area is made
// smaller), then clear of `output` where the room left allows it, made
// smaller down to the least size its layout needs where that clears it;
// where nothing clears it, `output` moves to the place of the free area
// where it covers the least of `window`. A maximised `window` keeps its
// place and only `output` moves. A hidden or missing `output` only keeps
// `window` whole.
// An output window whose place is the screen's own area in the captured
// picture (OutputPlace::Stays) is never moved: where nothing clears it,
// `window` goes where it covers the least of the window's controls, and
// while `window` is active the output window is no longer kept on top, so
// that the window comes above it; it is on top again once the user leaves
// `window` or `window` goes.
enum class OutputPlace { MayMove, Stays };
CONTROLS_EXPORT void placeClearOf(QWidget *window, QWidget *output, OutputPlace outputPlace = OutputPlace::MayMove);

// Keeps the top-level `window` whole on its screen's free area once the
// window manager has framed it (its first exposure after the next show),
// then runs `placed` when given. Call it before or from its showEvent.
CONTROLS_EXPORT void keepWholeOnceFramed(QWidget *window, const std::function<void()> &placed = {});

// For a top-level window without the platform's frame (dialogs, message
// boxes, tool windows): the window manager places such a window by rules
// of its own and may tell the program the corner of the frame it made
// before it placed it (then the next resize from code moves the window
// there and pop-ups open off it). Each show, the window takes a place of
// its own: centred on the window it belongs to, or on the screen without
// one shown, whole on that screen's free area; a place code or the user
// gave it since the last show stays. Until it shows there, the place the
// program knows is asked for again where the window manager reports
// another. Works for show(), open() and exec(). Call it once, from the
// constructor.
CONTROLS_EXPORT void placeFramelessWindow(QWidget *window);

// Breaks `text` for a word-wrapped label `room` pixels wide in `metrics`:
// a run without spaces wider than the room (a long path) gets a break
// after each of its separators ("/" and "\\"), and a part still wider a
// break after each character. A text that fits is returned as it is.
CONTROLS_EXPORT QString breakableText(const QString &text, const QFontMetrics &metrics, int room);

// Moves the top-level `window` so that its whole frame, title bar included,
// lies on its screen's free area; a frame larger than that area is made
// smaller first, down to the least size its layout needs (beyond that, its
// top left corner stays on the area).
// Of use once the window manager has framed the window: before that the
// frame is the client rectangle.
CONTROLS_EXPORT void keepFrameOnScreen(QWidget *window);

// A save that gives the name from the save dialog its file ending writes a
// file the dialog never asked about: true when that file exists and is not
// the chosen one, so that the save asks replaceFileQuestion first.
CONTROLS_EXPORT bool replacesUnaskedFile(const QString &chosen, const QString &written);
CONTROLS_EXPORT QString replaceFileQuestion(const QString &written);

} // namespace Controls
