/*
 * Walks a shown window, checks that the text and pictures of its labels, buttons, combo boxes and
 * tabs are really visible, and returns one line per problem. check() builds a Walker that visits
 * the widgets, switches through tab pages and stacked pages, and puts each one back afterwards.
 * For each widget it asks the style or the font metrics how much room there is, compares that with
 * what the text needs, and reports through one place that drops allowed and repeated lines. The
 * settings made by requireWholeTexts(), refuseSourceTexts() and setOwnTexts() are shared by the
 * whole process, so they must be set before check() is called. Pictures given by style sheets are
 * found by a small matcher of its own, and unclearText() measures the contrast of a drawn field
 * separately from the walk.
 */
#include "lookcheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QToolButton>
#include <QtMath>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <QRegularExpression>

namespace LookCheck {

namespace {

// The single character U+2026. Three separate dots do not match it and are handled by cutByDots().
const QChar kEllipsis(0x2026);

// Created on first use and handed out by reference, so setOwnTexts() can replace the content in
// place. While it is empty, the two tests in judge() that depend on it stay off.
QSet<QString> &ownTexts()
{
    static QSet<QString> texts;
    return texts;
}

// Whether a text cut with the whole text as tool tip is reported too.
bool g_wholeTexts = false;
// Whether a text in the Chinese source is reported.
bool g_refuseSource = false;

// The text as drawn: '&' marks a shortcut and is not shown, "&&" shows one.
QString boxText(const QRect &r)
{
    // QRect(3, 4, 50, 20) gives "3,4 50x20".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString shownText(QString text)
{
    // The doubled sign is parked as character 1 first, since removing every '&' would otherwise
    // take both halves of it. "Save && &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QChar(1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    // The width of a multi-line text is that of its widest line, as the lines stand below each
    // other. An empty text needs 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A text shown cut on purpose: it carries the ellipsis and the whole text is
// offered as tool tip.
bool elidedWithTip(const QString &shown, const QString &tip)
{
    if (!shown.contains(kEllipsis) || tip.isEmpty())
        return false;
    // The ellipsis may stand anywhere, so each piece around it is looked up in the tip on its own:
    // "Long…name" passes with the tip "Long file name". The order of the pieces is not compared. A
    // text that is only the ellipsis has no pieces and passes here, which is why judge() has a
    // separate branch for it.
    const QStringList parts = shown.split(kEllipsis, Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!tip.contains(part.trimmed()))
            return false;
    }
    return true;
}

bool listed(const QString &path, const QList<Allowed> &list)
{
    // Paths have the form pathOf() builds. An entry without a star is compared with the end of the
    // path, so "form/ok" fits that button in whatever window holds the form. An entry with a star
    // only has to occur somewhere in the path once its star is taken off.
    for (const Allowed &entry : list) {
        // "a/b/*" names every widget inside a/b.
        if (entry.objectPath.endsWith(QLatin1Char('*')) ? path.contains(entry.objectPath.chopped(1))
                                                         : path.endsWith(entry.objectPath))
            return true;
    }
    return false;
}

// One rule of a style sheet: its selectors and its declarations.
struct SheetRule
{
    // The whole comma-separated list as written, or empty for bare declarations.
    QString selectors;
    QString body;
};

QList<SheetRule> parseRules(QString sheet)
{
    // Comments go first, because a brace inside one would be taken for the start or end of a rule.
    // The match is lazy and crosses line breaks, so each comment ends at its own closing mark.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    sheet.remove(comment);
    QList<SheetRule> rules;
    // A widget's own sheet may be bare declarations.
    if (!sheet.contains(QLatin1Char('{'))) {
        // The empty selector list makes selects() accept the widget being asked about.
        if (!sheet.trimmed().isEmpty())
            rules.append({QString(), sheet});
        return rules;
    }
    int at = 0;
    for (;;) {
        // The text from the end of the last rule to '{' is the selector list, and the text from
        // there to the next '}' is the body. Nested braces are not followed. A rule that is never
        // closed ends the loop and is dropped, while the rules before it are kept.
        const int open = sheet.indexOf(QLatin1Char('{'), at);
        const int close = open < 0 ? -1 : sheet.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        rules.append({sheet.mid(at, open - at).trimmed(), sheet.mid(open + 1, close - open - 1)});
        at = close + 1;
    }
    return rules;
}

// The rules of a sheet, parsed once per distinct sheet: every button of a
// window asks for the application's whole sheet and those of its parents.
const QList<SheetRule> &rulesOf(const QString &sheet)
{
    // The sheet's full text is the key, so a changed sheet is parsed anew and the old entry stays.
    // The returned reference points into this hash, so finish with it before asking for another
    // sheet, as hasSheetPicture() does.
    static QHash<QString, QList<SheetRule>> parsed;
    auto it = parsed.find(sheet);
    if (it == parsed.end())
        it = parsed.insert(sheet, parseRules(sheet));
    return it.value();
}

bool stateMatches(const QString &state, const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    // A widget that is no button counts as unchecked, so it fits ":!checked" but not ":checked".
    const bool checked = button && button->isChecked();
    if (state == QLatin1String("disabled"))
        return !widget->isEnabled();
    if (state == QLatin1String("enabled"))
        return widget->isEnabled();
    if (state == QLatin1String("checked") || state == QLatin1String("on"))
        return checked;
    if (state == QLatin1String("!checked") || state == QLatin1String("unchecked") || state == QLatin1String("off"))
        return !checked;
    // The look at rest: not hovered, pressed or focused.
    return state.startsWith(QLatin1Char('!'));
}

// Whether the selector's last part names this widget in its current state;
// the parts before it (ancestors) are not compared.
bool selects(const QString &selector, const QWidget *widget)
{
    // Bare declarations arrive with an empty selector, so there is nothing to compare.
    if (selector.isEmpty())
        return true;
    static const QRegularExpression combinator(QStringLiteral("[\\s>]+"));
    QString last = selector.split(combinator, Qt::SkipEmptyParts).value(-1);
    if (last.isEmpty())
        last = selector.trimmed();
    if (last.contains(QLatin1String("::")))
        return false; // a sub-control, not the widget's face
    // Both groups are optional, so this matches even where no type is named, as in "#ok". It then
    // has length 0 and the token search below starts at the first character.
    static const QRegularExpression part(QStringLiteral("^(\\.?)([A-Za-z_][\\w-]*|\\*)?"));
    const QRegularExpressionMatch type = part.match(last);
    const QString typeName = type.captured(2);
    if (!typeName.isEmpty() && typeName != QLatin1String("*")) {
        // Style sheets write the "::" of a namespaced class as "--", so it is turned back before
        // comparing with the meta-object's name. With a leading dot the class must be exactly this
        // one, while without it subclasses fit too.
        const QByteArray name = typeName.toLatin1().replace("--", "::");
        if (type.captured(1).isEmpty() ? !widget->inherits(name.constData())
                                       : qstrcmp(widget->metaObject()->className(), name.constData()) != 0)
            return false;
    }
    // Three kinds of token: an object name in group 1, a property with an optional value in groups
    // 2 and 3, and a state in group 4. In "QPushButton#ok:checked" the type takes the first 11
    // characters, and "#ok" and ":checked" are then tested in turn. One failed token rejects the
    // selector.
    static const QRegularExpression token(
        QStringLiteral("#([\\w-]+)|\\[\\s*([\\w-]+)\\s*(?:=\\s*\"?([^\"\\]]*)\"?)?\\s*\\]|:(!?[\\w-]+)"));
    auto tokens = token.globalMatch(last, type.capturedLength());
    while (tokens.hasNext()) {
        const QRegularExpressionMatch m = tokens.next();
        if (!m.captured(1).isEmpty() && widget->objectName() != m.captured(1))
            return false;
        if (!m.captured(2).isEmpty()) {
            // "[name]" only asks that the property exists. With a value the property is compared
            // as text, so a boolean property fits "true" or "false".
            const QVariant value = widget->property(m.captured(2).toLatin1().constData());
            if (!value.isValid() || (m.capturedLength(3) > 0 && value.toString() != m.captured(3)))
                return false;
        }
        if (!m.captured(4).isEmpty() && !stateMatches(m.captured(4), widget))
            return false;
    }
    return true;
}

// How a button's face is given by style sheets: a picture that loads, only
// pictures that do not (named in *missing), or none.
bool hasSheetPicture(const QWidget *widget, QStringList *missing)
{
    // Its own background as a colour swatch.
    const QString own = widget->styleSheet();
    if (own.contains(QLatin1String("background")) && !own.contains(QLatin1String("url(")))
        return true;
    // Collects the sheets that can reach the widget: the application's, those of its parents up to
    // the top, and its own. No cascade is worked out, so one matching rule is enough and a later
    // rule does not take it back.
    QStringList sheets{qApp->styleSheet()};
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        sheets << up->styleSheet();
    sheets << own;
    // Captures the path inside url(...) without its quotes, so "image: url(:/a.png)" gives
    // ":/a.png". The property name must stand at the start of the body or after a semicolon or
    // white space, which keeps the tail of a longer property name from matching.
    static const QRegularExpression image(
        QStringLiteral("(?:^|[;\\s])(?:border-image|image|background-image|background)\\s*:[^;]*url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    // The value must start with '#' or a word character and must not be transparent, none or a
    // url. "background: #f00" fits and "background: none" does not.
    static const QRegularExpression swatch(
        QStringLiteral("(?:^|[;\\s])background(?:-color)?\\s*:\\s*(?!transparent|none|url)[#\\w]"));
    bool found = false;
    for (const QString &sheet : qAsConst(sheets)) {
        for (const SheetRule &rule : rulesOf(sheet)) {
            // A general rule such as one for all push buttons may colour the background without
            // making a face. Therefore a plain colour counts only when the matching selector names
            // this widget's object name.
            bool chosen = false;
            bool byName = false;
            for (const QString &selector : rule.selectors.split(QLatin1Char(','))) {
                if (selects(selector.trimmed(), widget)) {
                    chosen = true;
                    byName = !widget->objectName().isEmpty()
                             && selector.contains(QLatin1Char('#') + widget->objectName());
                    break;
                }
            }
            if (!chosen)
                continue;
            // A colour swatch or lamp: a background given to this very button.
            if (byName && swatch.match(rule.body).hasMatch())
                found = true;
            auto urls = image.globalMatch(rule.body);
            while (urls.hasNext()) {
                // The picture is really loaded, as a path in a sheet proves nothing by itself.
                // Failed paths are gathered even if another picture loads, and the caller looks at
                // them only when the result is false.
                const QString path = urls.next().captured(1).trimmed();
                if (!QPixmap(path).isNull())
                    found = true;
                else if (missing)
                    *missing << path;
            }
        }
    }
    return found;
}

// Carries the state of one run: which bars and stacks have been stepped through and which lines
// were already reported. The two sets let visit() call itself on the whole window without running
// forever or repeating its findings.
class Walker
{
public:
    // The allowed list is kept by reference, so it must outlive the walker.
    Walker(QWidget *window, const QList<Allowed> &allowed)
        : m_window(window), m_allowed(allowed)
    {
    }

    void visit(QWidget *root)
    {
        // The geometry is read right after this, so pending layout work has to be done first.
        settle();
        checkOne(root);
        for (QWidget *child : root->findChildren<QWidget *>())
            checkOne(child);
        // Every other page of a tab bar or stack, one at a time.
        for (QTabBar *bar : root->findChildren<QTabBar *>()) {
            // A bar on a hidden page is skipped without being marked, so it is still stepped
            // through when a later visit finds that page showing.
            if (!bar->isVisible() || m_switched.contains(bar))
                continue;
            // Marked before the pages are switched, because the nested visit() finds this same bar
            // again and would otherwise start over.
            m_switched.insert(bar);
            const int current = bar->currentIndex();
            // The current tab was checked before the loop. With three tabs and the second one
            // current, the first and third are shown in turn and then the second is put back.
            for (int i = 0; i < bar->count(); ++i) {
                if (i == current || !bar->isTabEnabled(i))
                    continue;
                bar->setCurrentIndex(i);
                // The whole window is visited, not just root, since a bar on its own may change
                // widgets that lie outside it.
                visit(bar->window());
            }
            bar->setCurrentIndex(current);
            settle();
        }
        for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
            // The stack inside a tab widget is switched by its bar above, and stepping through it
            // here would move the pages without the tabs.
            if (!stack->isVisible() || m_switched.contains(stack) || drivenByTabs(stack))
                continue;
            m_switched.insert(stack);
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                if (i == current)
                    continue;
                stack->setCurrentIndex(i);
                // Only the page itself can show something new, so the visit starts there. Stacks
                // and bars nested in the page are handled by that call.
                visit(stack->widget(i));
            }
            stack->setCurrentIndex(current);
            settle();
        }
    }

    QStringList problems() const { return m_problems; }

private:
    static void settle()
    {
        // Handling one event can post others, for instance when a layout resizes a child that has
        // its own layout. Several rounds let such chains run out before anything is measured.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    static bool drivenByTabs(const QStackedWidget *stack)
    {
        // Compared by class name, so no header for these classes is needed here. The tab widget
        // must be the direct parent of the stack.
        const QWidget *up = stack->parentWidget();
        return up && (up->inherits("QTabWidget") || up->inherits("KVTabWidget"));
    }

    void report(const QWidget *widget, const QString &what)
    {
        // Every finding passes here. The allowed list is applied first. A widget is checked again
        // on each visit of the window, so identical lines are kept only once, in the order they
        // were first found.
        const QString path = pathOf(widget);
        if (listed(path, m_allowed))
            return;
        const QString line = path + QStringLiteral(": ") + what;
        if (!m_seen.contains(line)) {
            m_seen.insert(line);
            m_problems << line;
        }
    }

    // A text must fit its room, also once cut; a cut text offers the whole
    // text as tool tip.
    void judge(const QWidget *widget, const QString &text, const QString &tip, int needed, int available,
               const char *unit = "px")
    {
        // The language is judged apart from the size, so one text can give a line for each.
        judgeLanguage(widget, text);
        // Only the first branch that fits reports, so the order matters. A text needing 120 px in
        // 100 stops at the first. "S…" with the tip "Settings" is caught as one letter, provided
        // own texts are set. "Sett…" with the same tip passes unless "Settings" is an own text or
        // whole texts are required. A lone ellipsis without a tip is reported only when whole
        // texts are required.
        if (needed > available)
            report(widget, QStringLiteral("\"%1\" needs %2 %4, has %3").arg(text).arg(needed).arg(available).arg(QLatin1String(unit)));
        else if (!ownTexts().isEmpty() && text.contains(kEllipsis) && !tip.isEmpty()
                 && QString(text).remove(kEllipsis).trimmed().size() <= 1 && tip.trimmed().size() > 2)
            // One letter says nothing of what the control is, whatever the
            // tool tip says.
            report(widget, QStringLiteral("\"%1\" is cut to one letter: \"%2\"").arg(tip, text));
        else if (text.contains(kEllipsis) && !tip.isEmpty() && ownTexts().contains(shownText(tip).trimmed()))
            report(widget, QStringLiteral("\"%1\" is the program's own text and is shown cut to \"%2\"").arg(tip, text));
        else if (text.contains(kEllipsis) && text.trimmed() != QString(kEllipsis) && !elidedWithTip(text, tip))
            report(widget, QStringLiteral("\"%1\" is cut without the whole text as tool tip").arg(text));
        else if (text.trimmed() == QString(kEllipsis) && !tip.isEmpty())
            // A tool tip does not make up for a text that shows nothing of
            // itself.
            report(widget, QStringLiteral("\"%1\" is cut to nothing but the ellipsis").arg(tip));
        else if (g_wholeTexts && text.contains(kEllipsis))
            report(widget, QStringLiteral("\"%1\" is cut to \"%2\"").arg(tip, text));
        else if (g_wholeTexts && cutByDots(widget, text))
            report(widget, QStringLiteral("\"%1\" is cut to \"%2\"").arg(wholeTip(widget), text));
    }

    // A text cut with three dots, the whole text the tool tip of the widget
    // or of the control it is the caption of.
    static QString wholeTip(const QWidget *widget)
    {
        // The nearest tip wins. The search ends before the window, whose own tip describes no
        // single control.
        for (const QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
            if (!at->toolTip().isEmpty())
                return at->toolTip();
        }
        return QString();
    }

    static bool cutByDots(const QWidget *widget, const QString &text)
    {
        if (!text.endsWith(QLatin1String("...")))
            return false;
        // The tip must continue where the text breaks off. "Sett..." with the tip "Settings"
        // counts as cut. "Open..." does not if its tip is "Open..." or "Open", where the dots are
        // part of the wording or nothing is lost.
        const QString tip = wholeTip(widget);
        const QString kept = text.chopped(3).trimmed();
        return !kept.isEmpty() && tip != text && tip.startsWith(kept) && tip.size() > kept.size();
    }

    void judgeLanguage(const QWidget *widget, const QString &text)
    {
        if (g_refuseSource && hasChinese(text))
            report(widget, QStringLiteral("\"%1\" is left in the Chinese source").arg(text));
    }

    // A one-line text must be whole in height too: where its line lands in
    // the room by the alignment, the ink of its letters must stay inside the
    // widget's bounds (a style's padding around the room may take it).
    void judgeHeight(const QWidget *widget, const QString &text, Qt::Alignment align, const QRect &room,
                     const QRect &bounds)
    {
        if (text.isEmpty() || text.contains(QLatin1Char('\n')) || room.isEmpty())
            return;
        const QFontMetrics metrics = widget->fontMetrics();
        // The line gets the font's full height and may be taller than the room. In a room of 16
        // rows, a centred line of 20 starts at row -2, which is 8 - 10.
        const QRect line = QStyle::alignedRect(widget->layoutDirection(), align | Qt::AlignLeft,
                                               QSize(room.width(), metrics.height()), room);
        // The tight rectangle is relative to the baseline, and adding the line's top and the
        // ascent moves it into the widget's rows. With the line at -2 and an ascent of 15 the
        // baseline is 13, so ink from -11 to 2 takes rows 2 to 15. That still fits bounds of 0 to
        // 15, although the line itself does not.
        const QRect ink = metrics.tightBoundingRect(text).translated(0, line.top() + metrics.ascent());
        if (ink.top() < bounds.top() || ink.bottom() > bounds.bottom())
            report(widget, QStringLiteral("\"%1\" is cut in height: its letters take rows %2 to %3 of a %6 px line, "
                                          "it shows %4 to %5")
                               .arg(text)
                               .arg(ink.top())
                               .arg(ink.bottom())
                               .arg(bounds.top())
                               .arg(bounds.bottom())
                               .arg(metrics.height()));
    }

    void checkOne(QWidget *widget)
    {
        // Hidden pages are passed over here and checked once visit() has switched to them.
        if (!widget->isVisible() || widget->width() <= 0)
            return;
        // Runs for every visible widget, and textArea() sorts out those without a text it can
        // place.
        checkCovered(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button);
        else if (auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabs(bar);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            checkCombo(box);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            judgeLanguage(edit, edit->text().isEmpty() ? edit->placeholderText() : edit->text());
    }

    // Where a label or a button draws its text, in its parent's coordinates.
    static QRect textArea(QWidget *widget)
    {
        // An empty rectangle means the text cannot be placed simply: wrapped, rich or multi-line
        // text, a label with a picture, and kinds of widget not handled here. The caller takes it
        // as no text.
        QString text;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        QRect room = widget->rect();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText || !label->pixmap(Qt::ReturnByValue).isNull())
                return {};
            text = label->text();
            align = label->alignment();
            room = label->contentsRect();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
                return {};
            text = shownText(button->text());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            room = button->style()->subElementRect(qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                                                      : QStyle::SE_RadioButtonContents,
                                                   &option, button);
        }
        if (text.isEmpty() || text.contains(QLatin1Char('\n')))
            return {};
        const QFontMetrics metrics = widget->fontMetrics();
        // The line is no wider than the text itself, so free space beside a short text does not
        // count as text.
        const QRect line = QStyle::alignedRect(widget->layoutDirection(), align,
                                               QSize(qMin(room.width(), metrics.horizontalAdvance(text)), metrics.height()),
                                               room);
        // The ink of the letters, not the font's whole line height.
        const QRect ink = metrics.tightBoundingRect(text);
        // With a line top of 2, an ascent of 12 and ink starting at -9, the letters start at row
        // 5. A widget at y 30 then gives 35 in the parent, the same coordinates the siblings'
        // geometry uses.
        const QRect drawn(line.left(), line.top() + metrics.ascent() + ink.top(), line.width(), ink.height());
        return drawn.translated(widget->pos());
    }

    // A text another visible widget of the same parent is laid over.
    void checkCovered(QWidget *widget)
    {
        QWidget *parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            return;
        // One pixel is taken off each side so that texts that merely touch are not reported. An
        // empty rectangle stays empty.
        const QRect area = textArea(widget).adjusted(1, 1, -1, -1);
        if (area.isEmpty())
            return;
        // Qt keeps children in stacking order with the topmost last, so a higher index means drawn
        // later.
        const QList<QWidget *> siblings = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        const int own = siblings.indexOf(widget);
        for (int i = 0; i < siblings.size(); ++i) {
            QWidget *other = siblings.at(i);
            // Separate windows do not lie in the parent's area, and a widget that lets the mouse
            // through is treated as an overlay rather than a cover.
            if (other == widget || !other->isVisible() || other->isWindow()
                || other->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            if (!other->geometry().intersects(area))
                continue;
            const QRect otherText = textArea(other);
            // Two texts drawn over each other, or a control drawn later (a
            // later sibling) over the text.
            const bool control = qobject_cast<QAbstractButton *>(other) || qobject_cast<QComboBox *>(other)
                                 || qobject_cast<QAbstractSpinBox *>(other) || qobject_cast<QLineEdit *>(other)
                                 || qobject_cast<QAbstractSlider *>(other);
            // A control drawn later hides the text with its frame too, not
            // only with its own text.
            const bool covered = (!otherText.isEmpty() && otherText.adjusted(1, 1, -1, -1).intersects(area))
                                 || (i > own && control);
            if (covered)
                report(widget, QStringLiteral("text covered by %1").arg(pathOf(other).section(QLatin1Char('/'), -1)));
        }
    }

    void checkCombo(QComboBox *box)
    {
        // An editable box is left out, since its text lies in a line edit that is a widget of its
        // own.
        const QString text = box->currentText();
        if (text.isEmpty() || box->isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = text;
        option.editable = false;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        // The style knows the frame and the arrow, so it is asked for the width left between them.
        // With 100 px and a 16 px icon, 80 px remain for the text.
        int available = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        if (!box->itemIcon(box->currentIndex()).isNull())
            available -= box->iconSize().width() + 4;
        const int needed = textWidth(box->fontMetrics(), text);
        judge(box, text, box->toolTip(), needed, available);
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        const QFontMetrics metrics = label->fontMetrics();
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                     -label->margin());
        // Follows QLabel's own rule: with no indent set, a framed label moves its text in by half
        // the width of an "x", and an unframed one does not. Centred text loses no room.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        // Only the width is reduced and the left edge stays, as the checks below use the room's
        // size and rows but not its horizontal position.
        if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - indent);
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            // The document's default margin would add to the size, so it is set to 0. With word
            // wrap the width is fixed and the height is judged, otherwise the width is judged
            // first and then the height.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label->wordWrap()) {
                document.setTextWidth(room.width());
                const int needed = qCeil(document.size().height());
                judge(label, document.toPlainText(), label->toolTip(), needed, room.height(), "px high");
            } else {
                const int needed = qCeil(document.idealWidth());
                judge(label, document.toPlainText(), label->toolTip(), needed, room.width());
                // The height of what is drawn: inline styles may set a font
                // larger than the label's own.
                document.setTextWidth(qMax(room.width(), needed));
                judge(label, document.toPlainText(), label->toolTip(), qCeil(document.size().height()), room.height(),
                      "px high");
            }
            return;
        }
        // With Qt::PlainText the text is measured with each '&' kept.
        const QString shown = label->textFormat() == Qt::PlainText ? text : shownText(text);
        if (label->wordWrap()) {
            // The height of 1 << 20 is 1048576 px, far more than a label has, so only the width
            // limits the wrapped text and the result is the height it really needs.
            const int needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                    Qt::TextWordWrap | int(label->alignment()), shown)
                                   .height();
            judge(label, shown, label->toolTip(), needed, room.height(), "px high");
            return;
        }
        const int needed = textWidth(metrics, shown);
        judge(label, shown, label->toolTip(), needed, room.width());
        if (label->pixmap(Qt::ReturnByValue).isNull())
            judgeHeight(label, shown, label->alignment(), room, label->contentsRect());
    }

    // Called for a button with neither text nor a loading icon. It reports unless visible child
    // widgets or a style sheet supply the face, and tells a picture that fails to load from one
    // never given.
    void noPicture(QAbstractButton *button)
    {
        // A face made of child widgets; those are checked themselves.
        for (QWidget *child : button->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return;
        }
        QStringList missing;
        if (hasSheetPicture(button, &missing))
            return;
        // The same path may come from several matching rules or sheets.
        missing.removeDuplicates();
        if (!missing.isEmpty())
            report(button, QStringLiteral("button's picture does not load: %1").arg(missing.join(QStringLiteral(", "))));
        else
            report(button, QStringLiteral("button shows neither text nor picture"));
    }

    void checkButton(QAbstractButton *button)
    {
        const QString text = shownText(button->text());
        // A picture that loads: a named file that is missing leaves it empty.
        const bool icon = !button->icon().isNull() && !button->icon().pixmap(button->iconSize()).isNull();
        auto *tool = qobject_cast<QToolButton *>(button);
        if (tool) {
            // A tool button set to icon only falls back to its text when no icon loads, so the
            // text is then measured after all.
            const bool textShown = !icon || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (text.isEmpty() && !icon && tool->arrowType() == Qt::NoArrow) {
                noPicture(button);
                return;
            }
            if (!textShown || text.isEmpty())
                return;
            QStyleOptionToolButton option;
            option.initFrom(tool);
            option.text = text;
            option.icon = tool->icon();
            option.iconSize = tool->iconSize();
            option.toolButtonStyle = tool->toolButtonStyle();
            option.features = QStyleOptionToolButton::None;
            option.subControls = QStyle::SC_ToolButton;
            // The style's size for empty contents is what it adds around them. If that is 8 px in
            // a button 80 px wide, 72 px remain, and a 16 px icon beside the text leaves 52.
            int available = button->width()
                            - tool->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), tool).width();
            if (tool->popupMode() == QToolButton::MenuButtonPopup)
                available -= tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, tool);
            if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                available -= tool->iconSize().width() + 4;
            const int needed = textWidth(button->fontMetrics(), text);
            judge(button, text, button->toolTip(), needed, available);
            // With the text under the icon its line is not centred in the button, so judgeHeight()
            // would place it wrongly.
            if (tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
                judgeHeight(button, text, Qt::AlignVCenter, button->rect(), button->rect());
            return;
        }
        const bool styled = qobject_cast<QPushButton *>(button) || qobject_cast<QCheckBox *>(button)
                            || qobject_cast<QRadioButton *>(button);
        if (!styled)
            return; // draws itself, as a tab's close button
        if (text.isEmpty()) {
            // A tick box or a radio button shows its indicator.
            if (!icon && qobject_cast<QPushButton *>(button))
                noPicture(button);
            return;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // Each kind has its own contents area, and for tick boxes and radio buttons it leaves out
        // the indicator.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        // These flags are set before the style is asked, since it may lay out a flat button or one
        // with a menu differently.
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->menu())
                option.features |= QStyleOptionButton::HasMenu;
        }
        int available = button->style()->subElementRect(contents, &option, button).width();
        if (icon)
            available -= button->iconSize().width() + 4;
        if (option.features & QStyleOptionButton::HasMenu)
            available -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        const int needed = textWidth(button->fontMetrics(), text);
        judge(button, text, button->toolTip(), needed, available);
        // The height uses the whole contents area, as icon and menu arrow only take width. The
        // bounds are the button's full face, so ink that reaches into the padding still counts as
        // shown.
        judgeHeight(button, text, Qt::AlignVCenter, button->style()->subElementRect(contents, &option, button),
                    button->rect());
    }

    void checkTabs(QTabBar *bar)
    {
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
                              || bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        // A vertical bar that needs its scroll buttons shows only part of its
        // tabs: not beyond its ends, not under the buttons. (Horizontal bars
        // scroll by design where tabs are many.)
        QRect shown = bar->rect();
        bool scrolling = false;
        // Visible tool buttons directly inside the bar are taken as its scroll buttons. In a
        // vertical bar 200 px high with one at y 160, the part shown ends at row 159.
        for (QToolButton *arrow : bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!arrow->isVisible())
                continue;
            scrolling = true;
            if (vertical)
                shown.setBottom(qMin(shown.bottom(), arrow->y() - 1));
            else
                shown.setRight(qMin(shown.right(), arrow->x() - 1));
        }
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            // The tab must lie wholly in the part shown: with that part ending at row 159, a tab
            // from 140 to 180 is reported.
            if (vertical && scrolling && !shown.contains(bar->tabRect(i)))
                report(bar, QStringLiteral("tab \"%1\" at %2 is cut: the bar shows %3")
                                .arg(shownText(bar->tabText(i)), boxText(bar->tabRect(i)), boxText(shown)));
            const QString text = shownText(bar->tabText(i));
            // Judged before the skips below, so a tab whose tip excuses a cut is still checked for
            // its language.
            judgeLanguage(bar, text);
            if (text.isEmpty()) {
                if (bar->tabIcon(i).isNull())
                    report(bar, QStringLiteral("tab %1 shows neither text nor picture").arg(i));
                continue;
            }
            // A bar that elides and offers the full text as tip is not measured. The tip is
            // compared with the raw text, shortcut marks included.
            if (bar->elideMode() != Qt::ElideNone && bar->tabToolTip(i) == bar->tabText(i))
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = text;
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            // The style may place the text of the selected tab differently.
            if (i == bar->currentIndex())
                option.state |= QStyle::State_Selected;
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const int available = vertical ? room.height() : room.width();
            const int needed = textWidth(bar->fontMetrics(), text);
            if (needed > available)
                report(bar, QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(available));
        }
    }

    QWidget *m_window;
    const QList<Allowed> &m_allowed;
    // The bars and stacks already stepped through. The pointers are only compared and never
    // followed.
    QSet<QObject *> m_switched;
    // The full report lines, path included, so the same fault in two differently named widgets is
    // kept twice.
    QSet<QString> m_seen;
    QStringList m_problems;
};

// WCAG relative luminance.
double luminance(const QColor &colour)
{
    // Undoes the gamma of one channel, given from 0 to 1: 0.5 becomes about 0.214. The three
    // weights below add up to 1, so black gives 0 and white gives 1.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

// Stays in force for all later checks until it is set again.
void requireWholeTexts(bool required)
{
    g_wholeTexts = required;
}

void refuseSourceTexts(bool refused)
{
    g_refuseSource = refused;
}

bool hasChinese(const QString &text)
{
    // Looks at single UTF-16 units, so characters outside the basic plane are not recognised.
    // Punctuation from the listed ranges is enough on its own, such as a full-width comma at
    // U+FF0C.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F)
            || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QString pathOf(const QWidget *widget)
{
    QStringList parts;
    // Builds the path from the window down, window included, for example "MainWindow/form/ok".
    // Unnamed widgets and those with Qt's internal "qt_" names appear by class, so unnamed
    // siblings of one class share a path. A null widget gives an empty string.
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        const QString name = at->objectName();
        parts.prepend(name.isEmpty() || name.startsWith(QLatin1String("qt_")) ? QString::fromLatin1(at->metaObject()->className())
                                                                             : name);
        if (at->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

QSet<QString> textsOfTranslations(const QStringList &tsFiles)
{
    QSet<QString> texts;
    for (const QString &path : tsFiles) {
        QFile file(path);
        // A file that cannot be opened adds nothing and raises no error.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        // atEnd() is also true after a parse error, so a broken file ends the loop and the texts
        // read so far are kept.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")) {
                // Cleaned the same way as the tip in judge(), without shortcut marks and outer
                // spaces, or the lookup there would miss. Text in child elements is included,
                // since reading would otherwise fail on them.
                const QString text = shownText(xml.readElementText(QXmlStreamReader::IncludeChildElements)).trimmed();
                if (!text.isEmpty())
                    texts.insert(text);
            }
        }
    }
    return texts;
}

void setOwnTexts(const QSet<QString> &texts)
{
    // Replaces the whole set instead of adding to it.
    ownTexts() = texts;
}

QStringList check(QWidget *window, const QList<Allowed> &allowed)
{
    // The window must be visible: checkOne() and the page switching skip hidden widgets, so a
    // window not yet shown gives an empty list.
    Walker walker(window, allowed);
    walker.visit(window);
    return walker.problems();
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Equal colours
    // give 1, and black on white gives 1.05 / 0.05 = 21. The added 0.05 also keeps black from
    // causing a division by zero.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A field shown only to be read (disabled, so the user cannot change it) as
// it is drawn: its text's clearest pixel against its band, at least 4.5.
QStringList unclearText(QLineEdit *edit)
{
    const QImage shot = edit->grab().toImage();
    // Taken near the left edge at half height, which stands for the background only if neither
    // frame nor letters reach that pixel. The field must be at least 3 px wide.
    const QColor band = shot.pixelColor(2, shot.height() / 2);
    // 1 is the lowest contrast there is, so each pixel can only raise it. Letters have softened
    // edges, hence the clearest pixel is used and not an average.
    double clearest = 1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            clearest = qMax(clearest, contrast(shot.pixelColor(x, y), band));
    }
    if (clearest >= 4.5)
        return {};
    return {QStringLiteral("\"%1\" on %2: contrast %3").arg(edit->text(), band.name()).arg(clearest, 0, 'f', 2)};
}

} // namespace LookCheck
