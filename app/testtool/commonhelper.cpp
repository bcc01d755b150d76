/*
 * Turns key presses into signals and holds shared helpers for colours and widget texts.
 * dealKeyPressEvent() walks a chain of tests written out by the KEY_TEST macro; the first match
 * emits its signal and ends the chain. The colour helpers all go through the one table in
 * BaseColors, so index, name and grey scaling keep the same order. The text setters pass the room
 * a widget has to Controls::elideWithTip().
 */
#include "commonhelper.h"

#include "controlsutil.h"

#include "readfiletostring.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tests a single bit, so Ctrl+Shift also counts as Shift.
bool hasShift(const QKeyEvent *e)
{
    return e->modifiers() & Qt::ShiftModifier;
}
bool hasCtrl(const QKeyEvent *e)
{
    return e->modifiers() & Qt::ControlModifier;
}

} // namespace

CommonHelper::CommonHelper(QObject *parent)
    : QObject(parent)
{
}

// The || chain serves as an else-if: a test that returns true stops the rest. The plain arrow
// tests ignore modifiers, so they must stay behind the Shift and Ctrl ones; placed first,
// keyUpPress() would take Shift+Up. An arrow with both modifiers goes to the Shift test.
void CommonHelper::dealKeyPressEvent(QKeyEvent *event)
{
    if (!event)
        return;
    // First match wins, in the order of the key table.
    keyHomePress(event) || keyEndPress(event) || keyPageUpPress(event) || keyPageDownPress(event)
        || keyShiftUpPress(event) || keyShiftDownPress(event) || keyShiftLeftPress(event)
        || keyShiftRightPress(event) || keyShiftFPress(event) || keyCtrlUpPress(event)
        || keyCtrlDownPress(event) || keyCtrlLeftPress(event) || keyCtrlRightPress(event)
        || keyLeftPress(event) || keyDownPress(event) || keyUpPress(event) || keyRightPress(event)
        || keyDeletePress(event) || keyInsertPress(event) || keyShiftHPress(event);
}

// The null check stands before the condition, which may therefore use event freely. Directly
// connected slots have finished by the time the test returns true.
#define KEY_TEST(name, condition, signal)                                                         \
    bool CommonHelper::name(QKeyEvent *event)                                                     \
    {                                                                                             \
        if (!event || !(condition))                                                               \
            return false;                                                                         \
        emit signal();                                                                            \
        return true;                                                                              \
    }

// Two names differ from the key they test: keyInsertPress() takes Key_Enter, the keypad's key, and
// keyDeletePress() takes Key_Backspace. The main Return key has its own code, Key_Return, and
// matches none.
KEY_TEST(keyHomePress, event->key() == Qt::Key_Home, signal_keyHomePressed)
KEY_TEST(keyEndPress, event->key() == Qt::Key_End, signal_keyEndPressed)
KEY_TEST(keyPageUpPress, event->key() == Qt::Key_PageUp, signal_keyPageUpPressed)
KEY_TEST(keyPageDownPress, event->key() == Qt::Key_PageDown, signal_keyPageDownPressed)
KEY_TEST(keyShiftUpPress, event->key() == Qt::Key_Up && hasShift(event), signal_keyShiftUpPressed)
KEY_TEST(keyShiftDownPress, event->key() == Qt::Key_Down && hasShift(event), signal_keyShiftDownPressed)
KEY_TEST(keyShiftLeftPress, event->key() == Qt::Key_Left && hasShift(event), signal_keyShiftLeftPressed)
KEY_TEST(keyShiftRightPress, event->key() == Qt::Key_Right && hasShift(event), signal_keyShiftRightPressed)
KEY_TEST(keyShiftFPress, event->key() == Qt::Key_F && hasShift(event), signal_keyShiftFPressed)
KEY_TEST(keyCtrlUpPress, event->key() == Qt::Key_Up && hasCtrl(event), signal_keyCtrlUpPressed)
KEY_TEST(keyCtrlDownPress, event->key() == Qt::Key_Down && hasCtrl(event), signal_keyCtrlDownPressed)
KEY_TEST(keyCtrlLeftPress, event->key() == Qt::Key_Left && hasCtrl(event), signal_keyCtrlLeftPressed)
KEY_TEST(keyCtrlRightPress, event->key() == Qt::Key_Right && hasCtrl(event), signal_keyCtrlRightPressed)
KEY_TEST(keyUpPress, event->key() == Qt::Key_Up, signal_keyUpPressed)
KEY_TEST(keyDownPress, event->key() == Qt::Key_Down, signal_keyDownPressed)
KEY_TEST(keyLeftPress, event->key() == Qt::Key_Left, signal_keyLeftPressed)
KEY_TEST(keyRightPress, event->key() == Qt::Key_Right, signal_keyRightPressed)
KEY_TEST(keyInsertPress, event->key() == Qt::Key_Enter, signal_keyInsertPressed)
KEY_TEST(keyDeletePress, event->key() == Qt::Key_Backspace, signal_keyDeletePressed)
KEY_TEST(keyShiftHPress, event->key() == Qt::Key_H && hasShift(event), signal_keyShiftHPressed)

#undef KEY_TEST

QString CommonHelper::setStyle(const QString &path)
{
    return readStyleSheet(path);
}

int CommonHelper::getColorIndex(const QColor &color)
{
    // Yellow, cyan and purple (4 to 6) and unknown colours (-1) all become 0, so a result of 0
    // does not prove that the colour is red.
    const int index = BaseColors::indexOf(color);
    return index >= 0 && index <= 3 ? index : 0;
}

QString CommonHelper::getColorName(const QColor &color)
{
    switch (BaseColors::indexOf(color)) {
    case 0: return tr("红");
    case 1: return tr("绿");
    case 2: return tr("蓝");
    case 3: return tr("白");
    case 4: return tr("黄");
    case 5: return tr("青");
    case 6: return tr("紫");
    default: return QString();
    }
}

void CommonHelper::setQLabelText(QLabel *label, const QString &text)
{
    // The width is the one at the time of the call.
    label->setText(Controls::elideWithTip(label, text, label->width()));
}

void CommonHelper::setQPushButtonText(QPushButton *button, const QString &text)
{
    button->setText(Controls::elideWithTip(button, text, button->width()));
}

void CommonHelper::setQCheckBoxText(QCheckBox *box, const QString &text)
{
    // Leaves 20 of the width out: a box 120 wide gets its text fitted to 100.
    box->setText(Controls::elideWithTip(box, text, box->width() - 20));
}

void CommonHelper::setQRadioButtonText(QRadioButton *button, const QString &text)
{
    button->setText(Controls::elideWithTip(button, text, button->width() - 20));
}

CustomerQlabel::CustomerQlabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

CustomerQlabel::CustomerQlabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

void CustomerQlabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Any mouse button counts, and so does a release outside the label after a press on it.
    Q_UNUSED(event)
    emit clicked();
}

namespace BaseColors {

QColor color(int index)
{
    // The position in this table is the colour index that getColorName() and scaled() switch on; a
    // change of order has to be made in all three.
    static const Qt::GlobalColor colors[Count] = {Qt::red,    Qt::green, Qt::blue,   Qt::white,
                                                  Qt::yellow, Qt::cyan,  Qt::magenta};
    if (index < 0 || index >= Count)
        return QColor();
    return QColor(colors[index]);
}

int indexOf(const QColor &c)
{
    for (int i = 0; i < Count; ++i) {
        // QColor's comparison includes the alpha and the colour model, so a translucent red, or a
        // darker one such as (200, 0, 0), is not found.
        if (c == color(i))
            return i;
    }
    return -1;
}

// Yellow at grey 128 gives (128, 128, 0), which is no base colour any more: scaling that result
// again returns it unchanged. So scale from the base colour each time. A grey of 300 is cut to
// 255.
QColor scaled(const QColor &c, int grey)
{
    const int g = qBound(0, grey, 255);
    switch (indexOf(c)) {
    case 0: return QColor(g, 0, 0);
    case 1: return QColor(0, g, 0);
    case 2: return QColor(0, 0, g);
    case 3: return QColor(g, g, g);
    case 4: return QColor(g, g, 0);
    case 5: return QColor(0, g, g);
    case 6: return QColor(g, 0, g);
    default: return c;
    }
}

} // namespace BaseColors

QLabel *CommonHelper::splitLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(2);
    // A style sheet can select the line by this dynamic property.
    line->setProperty("class", QStringLiteral("SplitLine"));
    return line;
}
