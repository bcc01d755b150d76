#include "controlsutil.h"
#include "controlslog.h"
#include "elidingcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QCursor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QLayout>
#include <QWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <optional>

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
    return elidedToFit(fm, text, availWidth);
}

QString elidedToFit(const QFontMetrics &metrics, const QString &text, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    QString elided = metrics.elidedText(text, Qt::ElideRight, qMax(0, room));
    for (int less = room - 1; less > 0 && metrics.horizontalAdvance(elided) > room; --less)
        elided = metrics.elidedText(text, Qt::ElideRight, less);
    return elided;
}

void setHeaderText(QTableWidget *table, int column, const QString &text)
{
    QTableWidgetItem *header = table->horizontalHeaderItem(column);
    if (!header) {
        header = new QTableWidgetItem;
        table->setHorizontalHeaderItem(column, header);
    }
    QHeaderView *headerView = table->horizontalHeader();
    headerView->ensurePolished();
    const QFontMetrics metrics(headerView->font());
    const int padding = 2 * headerView->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headerView);
    const int room = qMax(0, table->columnWidth(column) - padding);
    header->setToolTip(metrics.horizontalAdvance(text) > room ? text : QString());
    header->setText(elidedToFit(metrics, text, room));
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

QRect &freeAreaForTesting()
{
    static QRect area;
    return area;
}

qint64 areaOf(const QRect &r)
{
    return r.isEmpty() ? qint64(0) : qint64(r.width()) * r.height();
}

// The least size the window was designed for, or its contents need.
QSize leastSize(const QWidget *window)
{
    return window->minimumSize().expandedTo(window->minimumSizeHint()).expandedTo(QSize(1, 1));
}

// The window's frame on the screen. The toolkit measures the frame by the
// window manager's frame window, which while it is being made or let go of
// (a window shown again at once after it was hidden) can be smaller than
// the window itself: a frame never ends inside the window.
QRect frameOf(const QWidget *window)
{
    return window->frameGeometry().united(window->geometry());
}

// Gives the window's frame `frameSize`, never below its least size.
void resizeFrame(QWidget *window, const QSize &frameSize)
{
    const QSize margins = frameOf(window).size() - window->size();
    const QSize client = (frameSize - margins).expandedTo(leastSize(window));
    if (client != window->size())
        window->resize(client);
}

// What a user works with: buttons, fields, lists, tabs, sliders and texts.
bool isControl(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTabBar *>(widget)
           || qobject_cast<const QAbstractSlider *>(widget);
}

// A break opportunity that shows nothing.
const QChar kBreak(0x200B);

void moveOutputOffControls(const QWidget *window, QWidget *output, const QRect &room);

// The frame places, as offsets from the frame's corner, of the window's
// controls.
QList<QRect> controlsInFrame(const QWidget *window)
{
    const QPoint inFrame = window->geometry().topLeft() - frameOf(window).topLeft();
    QList<QRect> controls;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window) || !isControl(child))
            continue;
        controls << QRect(child->mapTo(window, QPoint(0, 0)) + inFrame, child->size());
    }
    return controls;
}

// An output window that must stay where it is and covers some of the
// window's controls gives way while the user works in the window: once the
// window is active it is kept on top as well, and the output goes under it;
// when the user leaves the window, or the window goes, it is an ordinary
// window again and the output on top. The output itself stays on top all
// the while: taken off the top it would go under every window the window
// manager raises with the window (a modal window's owner, the main window
// filling the screen) and show nowhere, neither on the screen's input nor
// where the window leaves it free. The window is not raised over the output
// but the output lowered under it: the window manager raises a modal window
// by its owner, whose stacking layer is the ordinary one. The flags go to
// the window's QWindow, which on X changes the window's stacking state
// without making the window anew.
class OutputGivesWay : public QObject
{
public:
    OutputGivesWay(QWidget *window, QWidget *output) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("outputGivesWay"));
        window->installEventFilter(this);
        // Any other window of the program that comes up (a question of the
        // main window) must not open under the window kept on top.
        qApp->installEventFilter(this);
        watch(output);
        // The window's own dialogs are the window too: the output keeps out
        // of their way as well.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &OutputGivesWay::focusMoved);
    }
    ~OutputGivesWay() override { backOnTop(); }

    static OutputGivesWay *of(const QWidget *window)
    {
        // Only this class names its objects so.
        return static_cast<OutputGivesWay *>(
            window->findChild<QObject *>(QStringLiteral("outputGivesWay"), Qt::FindDirectChildrenOnly));
    }
    void follow(QWidget *output)
    {
        if (output != m_output) {
            backOnTop();
            if (m_output)
                m_output->removeEventFilter(this);
            watch(output);
        }
        focusMoved(QGuiApplication::focusWindow());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide)
            backOnTop();
        // Its show event comes before the window is mapped: the window kept
        // on top is an ordinary one again by then, so that the new one opens
        // above it.
        if (m_lifted && event->type() == QEvent::Show && watched != m_output && isOtherWindow(watched))
            backOnTop();
        // Raised or shown again (on its place, by the keys that show it)
        // while the window is used: under the window again. A window shown
        // is mapped after its show event, so that it goes under once the
        // map has gone out.
        if (m_lifted && watched == m_output && !m_lowering) {
            if (event->type() == QEvent::ZOrderChange)
                underTheWindow();
            else if (event->type() == QEvent::Show)
                QMetaObject::invokeMethod(this, &OutputGivesWay::underTheWindow, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool isOtherWindow(QObject *watched) const
    {
        if (!watched->isWidgetType())
            return false;
        const auto *shown = static_cast<QWidget *>(watched);
        if (!shown->isWindow() || shown->windowType() == Qt::ToolTip || shown->windowType() == Qt::Popup)
            return false;
        for (const QWidget *at = shown; at; at = at->parentWidget()) {
            if (at == m_window)
                return false;
        }
        return true;
    }
    void watch(QWidget *output)
    {
        m_output = output;
        if (output)
            output->installEventFilter(this);
    }
    void focusMoved(QWindow *focus)
    {
        QWindow *own = m_window && m_window->isVisible() ? m_window->windowHandle() : nullptr;
        bool ours = false;
        for (QWindow *at = focus; own && at && !ours; at = at->transientParent())
            ours = at == own;
        if (!ours) {
            backOnTop();
            return;
        }
        if (!m_output || !m_output->isVisible())
            return;
        if (!m_lifted && !(own->flags() & Qt::WindowStaysOnTopHint)) {
            own->setFlags(own->flags() | Qt::WindowStaysOnTopHint);
            m_lifted = true;
        }
        if (m_lifted && focus == own)
            underTheWindow();
    }
    void underTheWindow()
    {
        if (!m_lifted || !m_output || !m_output->isVisible())
            return;
        m_lowering = true;
        m_output->lower();
        // The window manager may take the window into the top layer after
        // the output went to that layer's bottom, and place it under the
        // output there: the window is raised in its layer as well.
        m_window->raise();
        m_lowering = false;
    }
    void backOnTop()
    {
        if (!m_lifted)
            return;
        m_lifted = false;
        if (QWindow *handle = m_window ? m_window->windowHandle() : nullptr)
            handle->setFlags(handle->flags() & ~Qt::WindowStaysOnTopHint);
        if (m_output && m_output->isVisible()) {
            m_lowering = true;
            m_output->raise();
            m_lowering = false;
        }
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_output;
    bool m_lifted = false;
    bool m_lowering = false;
};

void letOutputGiveWay(QWidget *window, QWidget *output)
{
    OutputGivesWay *way = OutputGivesWay::of(window);
    if (!way)
        way = new OutputGivesWay(window, output);
    way->follow(output);
}

// No whole place clear of an output window that stays: the window goes,
// whole on the free area, where the output covers the least of its controls
// (the nearest such place), and comes above the output while it is used.
void placeUnderStayingOutput(QWidget *window, QWidget *output, const QRect &room)
{
    const QRect covered = frameOf(output);
    const QRect frame = frameOf(window);
    const QList<QRect> controls = controlsInFrame(window);
    const auto coveredAt = [&](const QPoint &corner) {
        qint64 sum = 0;
        for (const QRect &control : controls)
            sum += areaOf(control.translated(corner).intersected(covered));
        return sum;
    };
    const QPoint start = fitInto(room, frame.size(), frame.left(), frame.top());
    const int lastX = qMax(room.left(), room.right() + 1 - frame.width());
    const int lastY = qMax(room.top(), room.bottom() + 1 - frame.height());
    // The covered area is linear between the places where an edge of a
    // control meets an edge of the output window: the least of it is at
    // one of those places, or at the free area's edges.
    QList<int> xs{room.left(), lastX, start.x()};
    QList<int> ys{room.top(), lastY, start.y()};
    for (const QRect &control : controls) {
        for (int x : {covered.left() - control.left(), covered.left() - control.right() - 1,
                      covered.right() + 1 - control.left(), covered.right() - control.right()})
            xs << qBound(room.left(), x, lastX);
        for (int y : {covered.top() - control.top(), covered.top() - control.bottom() - 1,
                      covered.bottom() + 1 - control.top(), covered.bottom() - control.bottom()})
            ys << qBound(room.top(), y, lastY);
    }
    for (QList<int> *list : {&xs, &ys}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    QPoint best = start;
    qint64 fewest = coveredAt(start);
    int nearest = 0;
    for (int y : qAsConst(ys)) {
        for (int x : qAsConst(xs)) {
            const QPoint corner(x, y);
            const qint64 sum = coveredAt(corner);
            const int distance = (corner - start).manhattanLength();
            if (sum < fewest || (sum == fewest && distance < nearest)) {
                fewest = sum;
                best = corner;
                nearest = distance;
            }
        }
    }
    if (best != frame.topLeft())
        window->move(best);
    if (fewest > 0)
        letOutputGiveWay(window, output);
}

} // namespace

QRect freeAreaOf(const QScreen *screen)
{
    if (!freeAreaForTesting().isEmpty())
        return freeAreaForTesting();
    return screen ? screen->availableGeometry() : QRect();
}

QRect freeArea(const QWidget *window)
{
    return freeAreaOf(window ? screenOf(window) : QGuiApplication::primaryScreen());
}

void setFreeAreaForTesting(const QRect &area)
{
    freeAreaForTesting() = area;
}

void keepFrameOnScreen(QWidget *window)
{
    if (!window)
        return;
    const QRect room = freeArea(window);
    if (room.isEmpty())
        return;
    QRect frame = frameOf(window);
    // A frame larger than the free area is made to fit it.
    if (frame.width() > room.width() || frame.height() > room.height()) {
        resizeFrame(window, frame.size().boundedTo(room.size()));
        frame = frameOf(window);
    }
    const QPoint place = fitInto(room, frame.size(), frame.left(), frame.top());
    if (place != frame.topLeft())
        window->move(place);
}

void placeClearOf(QWidget *window, QWidget *output, OutputPlace outputPlace)
{
    if (!window)
        return;
    // A maximised window stays as the user made it: only the output moves.
    const bool keepsPlace = window->isMaximized() || window->isFullScreen();
    if (!keepsPlace)
        keepFrameOnScreen(window);
    // Only a window that an output window still covers lets it give way.
    const auto clear = [window] { delete OutputGivesWay::of(window); };
    if (!output || !output->isVisible())
        return clear();
    const QRect covered = frameOf(output);
    if (covered.isEmpty() || !frameOf(window).intersects(covered))
        return clear();
    const QRect room = freeArea(window);
    const QSize size = frameOf(window).size();
    const QRect frame = frameOf(window);
    if (keepsPlace) {
        if (outputPlace == OutputPlace::MayMove)
            moveOutputOffControls(window, output, room);
        else
            letOutputGiveWay(window, output);
        return;
    }
    // Whole places beside, below, left of and above the output window.
    const QList<QPoint> places = {fitInto(room, size, covered.right() + 1, frame.top()),
                                  fitInto(room, size, frame.left(), covered.bottom() + 1),
                                  fitInto(room, size, covered.left() - size.width(), frame.top()),
                                  fitInto(room, size, frame.left(), covered.top() - size.height())};
    for (const QPoint &place : places) {
        if (!QRect(place, size).intersects(covered)) {
            window->move(place);
            return clear();
        }
    }
    // Smaller, beside it: in the largest part of the free area the output
    // window leaves where the contents still fit.
    const QSize margins = frame.size() - window->size();
    const QSize least = leastSize(window) + margins;
    const QList<QRect> parts = {QRect(QPoint(covered.right() + 1, room.top()), room.bottomRight()),
                                QRect(QPoint(room.left(), covered.bottom() + 1), room.bottomRight()),
                                QRect(room.topLeft(), QPoint(covered.left() - 1, room.bottom())),
                                QRect(room.topLeft(), QPoint(room.right(), covered.top() - 1))};
    QRect best;
    for (const QRect &part : parts) {
        const QRect fit = part.intersected(room);
        if (fit.width() < least.width() || fit.height() < least.height())
            continue;
        const QRect at(fit.topLeft(), size.boundedTo(fit.size()));
        if (areaOf(at) > areaOf(best))
            best = at;
    }
    if (!best.isEmpty()) {
        resizeFrame(window, best.size());
        window->move(fitInto(best, frameOf(window).size(), frame.left(), frame.top()));
        return clear();
    }
    if (outputPlace == OutputPlace::MayMove)
        moveOutputOffControls(window, output, room);
    else
        placeUnderStayingOutput(window, output, room);
}

namespace {

// No room beside it: the output window moves to the place of the free area
// where it covers the least of the window's controls (buttons, fields,
// lists, tabs, texts), the nearest such place.
void moveOutputOffControls(const QWidget *window, QWidget *output, const QRect &room)
{
    const QRect covered = frameOf(output);
    QList<QRect> controls;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisible() || !isControl(child))
            continue;
        controls << QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
    }
    const auto coveredControls = [&controls](const QRect &at) {
        qint64 sum = 0;
        for (const QRect &control : qAsConst(controls))
            sum += areaOf(control.intersected(at));
        return sum;
    };
    const QSize out = covered.size();
    QPoint where = covered.topLeft();
    qint64 fewest = coveredControls(covered);
    int distance = 0;
    const int step = 16;
    for (int y = room.top(); y <= qMax(room.top(), room.bottom() + 1 - out.height()); y += step) {
        for (int x = room.left(); x <= qMax(room.left(), room.right() + 1 - out.width()); x += step) {
            const QPoint at = fitInto(room, out, x, y);
            const qint64 c = coveredControls(QRect(at, out));
            const int d = (at - covered.topLeft()).manhattanLength();
            if (c < fewest || (c == fewest && d < distance)) {
                fewest = c;
                where = at;
                distance = d;
            }
        }
    }
    if (where != covered.topLeft())
        output->move(where);
}

// Runs once at the first exposure of a window's native window.
class FramedWatcher : public QObject
{
public:
    FramedWatcher(QWidget *window, std::function<void()> placed)
        : QObject(window), m_window(window), m_placed(std::move(placed))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *native = m_window->windowHandle();
        if (watched == native && event->type() == QEvent::Expose && native->isExposed()) {
            native->removeEventFilter(this);
            keepFrameOnScreen(m_window);
            if (m_placed)
                m_placed();
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_placed;
};

// Gives a frameless top-level window its own place before each show and
// makes the place the program knows the window's, once it is shown.
class FramelessPlacer : public QObject
{
public:
    explicit FramelessPlacer(QWidget *window)
        : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
                if (!event->spontaneous())
                    shown();
                break;
            case QEvent::Hide:
                if (!event->spontaneous()) {
                    m_hiddenAt = m_window->pos();
                    m_reportedWhileHidden.reset();
                    m_settling = false;
                }
                break;
            case QEvent::Move:
                if (!event->spontaneous()) {
                    if (m_settling)
                        m_known = m_window->pos(); // code or the user places it as it shows
                } else if (!m_window->isVisible()) {
                    // The window manager lets go of a hidden window where it
                    // likes: that is no place of the program's.
                    m_reportedWhileHidden = m_window->pos();
                } else if (m_settling) {
                    settle();
                }
                break;
            default:
                break;
            }
            return false;
        }
        QWindow *native = m_window->windowHandle();
        if (watched == native && event->type() == QEvent::Expose && native->isExposed() && m_awaitingExposure) {
            m_awaitingExposure = false;
            native->removeEventFilter(this);
            // Shown where it was asked to be: from now on a move the window
            // manager reports is its own or the user's.
            if (m_window->pos() == m_known)
                m_settling = false;
            else if (m_settling)
                settle();
        }
        return false;
    }

private:
    bool keepsManagerGeometry() const
    {
        return m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    }

    // While a window newly shown settles (until it is first exposed where
    // it was asked to be), the window manager may report the corner of the
    // frame it made before it placed it: asking for the known place again
    // gets the true one reported. Done once that place is reported, and
    // given up after a few tries where the window manager wants the window
    // elsewhere.
    void settle()
    {
        if (keepsManagerGeometry() || m_window->pos() == m_known || m_tries >= 3) {
            m_settling = false;
            return;
        }
        ++m_tries;
        m_window->move(m_known);
    }

    void shown()
    {
        if (!m_window->isWindow() || keepsManagerGeometry())
            return;
        // Where code or the user last put it: not where the window manager
        // said it was while it was hidden.
        QPoint at = m_window->pos();
        if (m_reportedWhileHidden && at == *m_reportedWhileHidden)
            at = m_hiddenAt;
        m_reportedWhileHidden.reset();
        // A place of its own unless code or the user gave it one since the
        // last show (the dialog's own centring leaves it unmoved).
        const bool placedElsewhere = m_window->testAttribute(Qt::WA_Moved) && !(m_ownPlace && at == m_placed);
        m_ownPlace = !placedElsewhere;
        if (m_ownPlace) {
            m_placed = centredPlace();
            at = m_placed;
        }
        // Moved even where it stands: a window placed by the program, not
        // by the window manager's own rules.
        if (m_ownPlace || m_window->pos() != at)
            m_window->move(at);
        m_known = at;
        m_settling = true;
        m_tries = 0;
        if (QWindow *native = m_window->windowHandle()) {
            native->installEventFilter(this);
            m_awaitingExposure = true;
        }
    }

    // Centred on the window it belongs to, or on the screen without one
    // shown, and whole on that screen's free area.
    QPoint centredPlace() const
    {
        const QWidget *over = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
        if (over && (!over->isVisible() || over->isMinimized()))
            over = nullptr;
        const QScreen *screen = nullptr;
        QPoint centre;
        if (over) {
            centre = QRect(over->mapToGlobal(QPoint(0, 0)), over->size()).center();
            screen = QGuiApplication::screenAt(centre);
            if (!screen)
                screen = screenOf(over);
        } else {
            screen = QGuiApplication::screenAt(QCursor::pos());
        }
        if (!screen)
            screen = screenOf(m_window);
        const QRect room = freeAreaOf(screen);
        if (!over)
            centre = room.center();
        const QSize size = frameOf(m_window).size();
        QRect place(QPoint(), size);
        place.moveCenter(centre);
        return room.isEmpty() ? place.topLeft() : fitInto(room, size, place.left(), place.top());
    }

    QWidget *m_window;
    QPoint m_known;
    QPoint m_placed;
    QPoint m_hiddenAt;
    std::optional<QPoint> m_reportedWhileHidden;
    int m_tries = 0;
    bool m_ownPlace = false;
    bool m_awaitingExposure = false;
    bool m_settling = false;
};

} // namespace

void keepWholeOnceFramed(QWidget *window, const std::function<void()> &placed)
{
    if (!window)
        return;
    // One watcher at a time.
    const QObjectList children = window->children();
    for (QObject *child : children) {
        if (auto *old = dynamic_cast<FramedWatcher *>(child))
            delete old;
    }
    window->winId(); // the native window exists from here on
    if (QWindow *native = window->windowHandle())
        native->installEventFilter(new FramedWatcher(window, placed));
}

void placeFramelessWindow(QWidget *window)
{
    if (!window)
        return;
    const QObjectList children = window->children();
    for (QObject *child : children) {
        if (dynamic_cast<FramelessPlacer *>(child))
            return;
    }
    new FramelessPlacer(window);
}

QString breakableText(const QString &text, const QFontMetrics &metrics, int room)
{
    QString broken;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        if (l > 0)
            broken += QLatin1Char('\n');
        const QStringList words = lines.at(l).split(QLatin1Char(' '));
        for (int w = 0; w < words.size(); ++w) {
            if (w > 0)
                broken += QLatin1Char(' ');
            const QString &word = words.at(w);
            if (metrics.horizontalAdvance(word) <= room) {
                broken += word;
                continue;
            }
            // After each separator, then after each character of a part
            // that is still too wide.
            QString chunk;
            const auto flush = [&] {
                if (metrics.horizontalAdvance(chunk) > room) {
                    QString spread;
                    for (const QChar c : qAsConst(chunk))
                        spread += QString(c) + kBreak;
                    chunk = spread;
                }
                broken += chunk;
                chunk.clear();
            };
            for (const QChar c : word) {
                chunk += c;
                if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
                    flush();
                    broken += kBreak;
                }
            }
            flush();
        }
    }
    return broken;
}

bool replacesUnaskedFile(const QString &chosen, const QString &written)
{
    const QFileInfo target(written);
    return target.exists() && target.absoluteFilePath() != QFileInfo(chosen).absoluteFilePath();
}

QString replaceFileQuestion(const QString &written)
{
    return QCoreApplication::translate("CustomMessageBox", "文件“%1”已存在，是否替换？")
        .arg(QDir::toNativeSeparators(written));
}

} // namespace Controls
