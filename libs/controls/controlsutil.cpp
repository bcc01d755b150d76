#include "controlsutil.h"
#include "controlslog.h"
#include "elidingcontrols.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

Q_LOGGING_CATEGORY(lcControls, "orvanta.controls", QtWarningMsg)

namespace Controls {

QString fromColorToStr(const QColor &colour)
{
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

bool textExceeds(const QFont &font, const QString &text, int room)
{
    return QFontMetrics(font).horizontalAdvance(text) > room;
}

QString elideWithTip(QWidget *widget, const QString &text, int availWidth)
{
    // Measured in the font the style sheets give the widget.
    widget->ensurePolished();
    const QFontMetrics fm(widget->font());
    const bool cut = availWidth < fm.horizontalAdvance(text);
    widget->setToolTip(cut ? text : QString());
    // A text that fits by its rounded advance is shown whole: eliding it
    // against its fractional width could still cut it by a pixel.
    if (!cut)
        return text;
    // Eliding works in fractional widths; the cut text must also fit by its rounded advance.
    QString elided = fm.elidedText(text, Qt::ElideRight, qMax(0, availWidth));
    for (int room = availWidth - 1; room > 0 && fm.horizontalAdvance(elided) > availWidth; --room)
        elided = fm.elidedText(text, Qt::ElideRight, room);
    return elided;
}

int lineHeight(QWidget *widget, int height)
{
    widget->ensurePolished();
    return qMax(height, widget->fontMetrics().height());
}

int textHeightFor(QWidget *widget, const QString &text, int height)
{
    widget->ensurePolished();
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect ink = metrics.tightBoundingRect(text);
    for (int room = qMax(0, height);; ++room) {
        // Where a vertically centred line of the font puts the letters.
        const int baseline = (room - metrics.height()) / 2 + metrics.ascent();
        if ((baseline + ink.top() >= 0 && baseline + ink.bottom() < room) || room >= 2 * metrics.height())
            return room;
    }
}

int buttonWidthFor(QPushButton *button, const QString &text, int minimum)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QFontMetrics metrics(button->font());
    QSize contents(metrics.horizontalAdvance(text), metrics.height());
    if (!option.icon.isNull())
        contents.rwidth() += option.iconSize.width() + 4;
    if (button->menu())
        contents.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return qMax(minimum, button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width());
}

int textWidthFor(QWidget *widget, const QString &text, int minimum)
{
    widget->ensurePolished();
    const QFontMetrics metrics(widget->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // One pixel for the rounding of the advances.
    const QSize contents(widest + 1, metrics.height());
    int needed = contents.width();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QMargins margins = label->contentsMargins();
        needed += margins.left() + margins.right() + 2 * label->margin() + 2 * label->frameWidth();
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0)
            needed += indent;
    } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        const bool tick = qobject_cast<QCheckBox *>(widget);
        QStyleOptionButton option;
        option.initFrom(widget);
        option.text = text;
        needed = widget->style()->sizeFromContents(tick ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &option,
                                                   contents, widget).width();
        // The eliding classes keep their own room for the indicator.
        if (auto *box = qobject_cast<CheckBoxEx *>(widget))
            needed = qMax(needed, contents.width() + 16 + box->getSpace());
        else if (auto *radio = qobject_cast<RadioButtonEx *>(widget))
            needed = qMax(needed, contents.width() + radio->indicatorWidth() + radio->space());
    }
    return qMax(minimum, needed);
}

namespace {

// The whole text, also of a widget that shows it cut.
QString wholeText(QWidget *widget)
{
    if (auto *label = qobject_cast<LabelEx *>(widget))
        return label->text();
    if (auto *box = qobject_cast<CheckBoxEx *>(widget))
        return box->text();
    if (auto *radio = qobject_cast<RadioButtonEx *>(widget))
        return radio->text();
    if (auto *push = qobject_cast<PushButtonEx *>(widget))
        return push->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return QString();
}

void showAgain(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<LabelEx *>(widget))
        label->setText(text);
    else if (auto *box = qobject_cast<CheckBoxEx *>(widget))
        box->setText(text);
    else if (auto *radio = qobject_cast<RadioButtonEx *>(widget))
        radio->setText(text);
    else if (auto *push = qobject_cast<PushButtonEx *>(widget))
        push->setText(text);
}

} // namespace

int fitTextColumn(const QList<QWidget *> &widgets, int minimum)
{
    int widest = minimum;
    for (QWidget *widget : widgets) {
        if (widget)
            widest = qMax(widest, textWidthFor(widget, wholeText(widget)));
    }
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        const QString text = wholeText(widget);
        widget->setFixedWidth(widest);
        showAgain(widget, text);
    }
    return widest;
}

int comboWidthFor(QComboBox *box, int minimum)
{
    box->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    option.rect.setWidth(qMax(minimum, 200));
    // The arrow, frame and padding take the same room at any width.
    const int overhead = option.rect.width()
                         - box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        int width = metrics.horizontalAdvance(box->itemText(i));
        if (!box->itemIcon(i).isNull())
            width += box->iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    // The label is drawn a pixel inside the edit field on either side.
    return qMax(minimum, widest + overhead + 2);
}

QString portButtonStyle(ItemType kind, int portNumber, PortLook look)
{
    QString base;
    if (kind == NetPortItem)
        base = QStringLiteral("btn_Port_");
    else if (kind == CoaxialItem)
        base = QStringLiteral("btn_coaxial_");
    else
        return QString();

    const QString n = QString::number(portNumber);
    const QString dir = QStringLiteral(":/Resource/Images/globalResource/drawer/") + base;
    switch (look) {
    case PortLook::Released:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("normal_") + n
               + QStringLiteral(".png);}QToolButton:hover{border-image: url(") + dir + QStringLiteral("hover_") + n
               + QStringLiteral(".png);}");
    case PortLook::Pressed:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("pressed_") + n
               + QStringLiteral(".png);}");
    case PortLook::Disabled:
        return QStringLiteral("QToolButton{border-image: url(") + dir + QStringLiteral("disabled_") + n
               + QStringLiteral(".png);}");
    }
    return QString();
}

void applyPortButtonLook(QAbstractButton *button, ItemType kind, int portNumber, PortLook requested)
{
    if (!button || (kind != NetPortItem && kind != CoaxialItem))
        return;
    const PortLook look = button->isEnabled() ? requested : PortLook::Disabled;
    // Set again, the same sheet is parsed and polished again for nothing.
    const QString sheet = portButtonStyle(kind, portNumber, look);
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

void setBrowsePicture(QAbstractButton *button)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_normal.svg"), QSize(30, 30), QIcon::Normal);
    icon.addFile(QStringLiteral(":/Resource/Image/dialog/btn_browse_disable.svg"), QSize(30, 30), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
}

namespace {

// The corner that puts a frame of `size` whole into `room`; along a side
// where the frame is larger than the room, its top left corner stays in it.
QPoint fitInto(const QRect &room, const QSize &size, int x, int y)
{
    const int right = size.width() <= room.width() ? room.left() + room.width() - size.width() : room.right();
    const int bottom = size.height() <= room.height() ? room.top() + room.height() - size.height() : room.bottom();
    return QPoint(qBound(room.left(), x, right), qBound(room.top(), y, bottom));
}

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void keepFrameOnScreen(QWidget *window)
{
    if (!window)
        return;
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint place = fitInto(screen->availableGeometry(), frame.size(), frame.left(), frame.top());
    if (place != frame.topLeft())
        window->move(place);
}

void moveClearOf(QWidget *window, const QRect &covered)
{
    if (!window || covered.isEmpty())
        return;
    const QRect frame = window->frameGeometry();
    if (!frame.intersects(covered))
        return;
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize size = frame.size();
    // The whole frame stays on the screen, title bar and tool bar first.
    const auto onScreen = [&room, &size](int x, int y) { return fitInto(room, size, x, y); };
    const QList<QPoint> places = {onScreen(covered.right() + 1, frame.top()), onScreen(frame.left(), covered.bottom() + 1),
                                  onScreen(covered.left() - size.width(), frame.top()),
                                  onScreen(frame.left(), covered.top() - size.height())};
    const auto area = [](const QRect &r) { return r.isEmpty() ? qint64(0) : qint64(r.width()) * r.height(); };
    // Clear of the covered place and as much of it on the screen as can be;
    // where no place is clear, the one covered least.
    QPoint best = onScreen(frame.left(), frame.top());
    qint64 bestCovered = area(QRect(best, size).intersected(covered));
    qint64 bestShown = area(QRect(best, size).intersected(room));
    for (const QPoint &place : places) {
        const QRect at(place, size);
        const qint64 coveredArea = area(at.intersected(covered));
        const qint64 shown = area(at.intersected(room));
        if (coveredArea < bestCovered || (coveredArea == bestCovered && shown > bestShown)) {
            best = place;
            bestCovered = coveredArea;
            bestShown = shown;
        }
    }
    // move() places the frame's top left corner of a top-level window.
    if (best != frame.topLeft())
        window->move(best);
}

} // namespace Controls
