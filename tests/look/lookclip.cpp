/*
 * Measures the geometry of a widget tree as it stands and returns a text line for each misfit.
 * check() hands the root and its descendants in the same window to checkOne(), which compares
 * rectangles and heights but passes over scrolled content; checkSides() looks at that content, for
 * its width only. Both work in window coordinates and keep no state between calls. Hidden or empty
 * widgets are skipped, so the window must be shown and laid out first, or the result is empty for
 * lack of anything to measure.
 */
#include "lookclip.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <QtMath>
#include <QWidget>

#include <algorithm>

namespace LookClip {

namespace {

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString pathOf(const QWidget *widget)
{
    QStringList names;
    // Stops after the nearest window, so the path of a widget in a dialog starts at that dialog
    // even when the dialog has a parent.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        names.prepend(nameOf(w));
        if (w->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// A rectangle at 10,20 that is 30 wide and 40 high reads "10,20 30x40".
QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool inScrolledContent(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        // The walk starts at the parent, so a viewport does not count as content of its own area
        // and is still checked, as are the area's scroll bars.
        auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        if (area && area->viewport() == w)
            return true;
    }
    return false;
}

// The part of the window the widget's ancestors leave visible, in window
// coordinates.
QRect shownByAncestors(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect shown = window->rect();
    // Each ancestor can only narrow the result: in a window 400 wide, one at x 300 that is 200
    // wide leaves 300 to 399.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return shown;
}

void checkOne(const QWidget *widget, QStringList &problems)
{
    if (!widget->isVisible() || widget->size().isEmpty() || inScrolledContent(widget))
        return;
    const QWidget *window = widget->window();
    const QRect own(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QRect shown = shownByAncestors(widget);
    if (!shown.contains(own))
        problems << QStringLiteral("%1: at %2, its ancestors show only %3")
                        .arg(pathOf(widget), rectText(own), rectText(shown));
    if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        const int wanted = combo->sizeHint().height();
        if (combo->height() < wanted)
            problems << QStringLiteral("%1: combo box %2 px high, needs %3")
                            .arg(pathOf(widget))
                            .arg(combo->height())
                            .arg(wanted);
    }
    // A one-line text lower than its line is cut at the bottom. A rich
    // text's line is that of what is drawn, inline styles included.
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        const QString text = label->text();
        // The margin lies inside the contents rectangle, above and below: 20 px with a margin of 3
        // leave 14 for the text.
        const int room = label->contentsRect().height() - 2 * label->margin();
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        int line = label->fontMetrics().height();
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // The document's default margin would add to the height and report labels that fit.
            document.setDocumentMargin(0);
            document.setHtml(text);
            // No text width is set, so only the text's own breaks make new lines, and all of them
            // count; a fraction rounds up, 16.2 to 17.
            line = qCeil(document.size().height());
        }
        // Wrapped labels and plain texts of several lines are left out, as one line's height says
        // nothing about them.
        if (!text.isEmpty() && !label->wordWrap() && (rich || !text.contains(QLatin1Char('\n'))) && room < line)
            problems << QStringLiteral("%1: \"%2\" in %3 px, its line is %4 px high")
                            .arg(pathOf(widget), text)
                            .arg(room)
                            .arg(line);
    }
}

// The viewport of the scroll area the widget is scrolled in, when that area
// has no horizontal scroll bar.
const QWidget *fixedWidthViewport(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        // The innermost scroll area decides. A bar shown as needed also gives null, since the user
        // can then reach the rest.
        if (area && area->viewport() == w)
            return area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? w : nullptr;
    }
    return nullptr;
}

} // namespace

QStringList checkSides(QWidget *root)
{
    QStringList problems;
    if (!root)
        return problems;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->size().isEmpty())
            continue;
        // The controls themselves; a holder may reach further than what it holds.
        const QList<QWidget *> held = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // Spin and combo boxes stay in although they may hold a visible line edit of their own.
        if (std::any_of(held.cbegin(), held.cend(), [](const QWidget *child) { return child->isVisible(); })
            && !qobject_cast<const QAbstractSpinBox *>(widget) && !qobject_cast<const QComboBox *>(widget))
            continue;
        const QWidget *viewport = fixedWidthViewport(widget);
        if (!viewport)
            continue;
        const QRect own(widget->mapTo(viewport->window(), QPoint(0, 0)), widget->size());
        const QRect shown(viewport->mapTo(viewport->window(), QPoint(0, 0)), viewport->size());
        // right() is the last pixel inside: a viewport at 10 that is 200 wide ends at 209, so a
        // control at 150 may be 60 wide, but not 61.
        if (own.left() < shown.left() || own.right() > shown.right())
            problems << QStringLiteral("%1: at %2, the column shows only %3 to %4 of it")
                            .arg(pathOf(widget), rectText(own))
                            .arg(qMax(own.left(), shown.left()))
                            .arg(qMin(own.right(), shown.right()));
    }
    return problems;
}

QStringList check(QWidget *root)
{
    QStringList problems;
    if (!root)
        return problems;
    checkOne(root, problems);
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        // findChildren() also returns dialogs parented inside the tree; these and their contents
        // belong to another window.
        if (child->window() == root->window())
            checkOne(child, problems);
    }
    return problems;
}

} // namespace LookClip
