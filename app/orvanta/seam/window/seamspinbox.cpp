/*
 * Adapts QDoubleSpinBox in three ways: a fixed style sheet, its own routing of keys, and its own
 * conversion between number and text. Arrow keys leave by a signal, while other keys go to the
 * base class first and are then accepted if they edit the text. The conversion functions and the
 * validator share m_showValue: while it is false the box shows "---" and reads as 0. They also
 * share the box's locale, so that text written by one can be read by the other.
 */
#include "seam/window/seamspinbox.h"
#include "uifont.h"

#include <QKeyEvent>
#include <QLocale>
#include <QVariant>

SeamSpinBox::SeamSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    initStyle();
}

void SeamSpinBox::initStyle()
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    m_backgroundColor = QColor(51, 51, 51);
    m_bordColor = QColor(51, 51, 51);
    m_fontColor = QColor(255, 255, 255);
    m_disabledFontColor = QColor(112, 112, 112);
    m_buttonHeight = 10;
    m_showValue = true;
    setSpinBoxStyle();
    // The box opens no context menu of its own; the request is left to its parent.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SeamSpinBox::setBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    // The sheet is set again although its text does not depend on the field; the same holds for
    // the setters below.
    setSpinBoxStyle();
}

void SeamSpinBox::setBordColor(const QColor &colour)
{
    m_bordColor = colour;
    setSpinBoxStyle();
}

void SeamSpinBox::setFontColor(const QColor &colour)
{
    m_fontColor = colour;
    setSpinBoxStyle();
}

void SeamSpinBox::setDisabledFontColor(const QColor &colour)
{
    m_disabledFontColor = colour;
    setSpinBoxStyle();
}

void SeamSpinBox::setButtonHeight(int height)
{
    m_buttonHeight = height;
    setSpinBoxStyle();
}

QString SeamSpinBox::fromColorToStr(const QColor &colour)
{
    // Gives "#rrggbb" for an opaque colour: QColor(51, 51, 51) becomes "#333333".
    return QVariant(colour).toString();
}

QString SeamSpinBox::spinBoxStyleText()
{
    const QString img = QStringLiteral(":/Resource/Images/globalResource/spinbox/");
    // One arg() call replaces every %1, so the path is given once for all eight button images; the
    // first becomes ":/Resource/Images/globalResource/spinbox/up_normal.png". UI_FONT_CSS_FAMILIES
    // is joined in as a string literal before arg() runs, so it must not contain a percent sign
    // followed by a digit.
    return QStringLiteral(
               "QDoubleSpinBox{background-color: rgb(31,31,31);selection-background-color:rgb(100,102,113);"
               "selection-color:rgb(230,230,230);color: rgb(230,230,230); font-family: " UI_FONT_CSS_FAMILIES "; border: 1px solid "
               "rgb(11,11,11);border-radius:2px;height:20px;}QDoubleSpinBox:hover,QSpinBox:hover{background-color: "
               "rgb(31,31,31);color: rgb(255,255,255);font-family: " UI_FONT_CSS_FAMILIES ";border: 1px solid rgb(255,255,255);}"
               "QDoubleSpinBox:pressed,QSpinBox:pressed{background-color: rgb(31,31,31);color: rgb(255,255,255);"
               "font-family: " UI_FONT_CSS_FAMILIES ";border: 1px solid rgb(230,112,7);}QDoubleSpinBox:disabled,QSpinBox:disabled{"
               "background-color: rgb(43,43,43);color:rgb(76,76,76);font-family: " UI_FONT_CSS_FAMILIES ";border: 1px solid "
               "rgb(29,29,32);}QDoubleSpinBox::up-button,QSpinBox::up-button{border-image:url(%1up_normal.png);"
               "height:10px;}QDoubleSpinBox::up-button:hover,QSpinBox::up-button:hover{border-image:url("
               "%1up_hover.png);}QDoubleSpinBox::up-button:pressed,QSpinBox::up-button:pressed{border-image:url("
               "%1up_pressed.png);}QDoubleSpinBox::up-button:disabled,QSpinBox::up-button:disabled{border-image:"
               "url(%1up_disabled.png);}QDoubleSpinBox::down-button,QSpinBox::down-button{border-image:url("
               "%1down_normal.png);margin-bottom:0px;height:10px;}QDoubleSpinBox::down-button:hover,QSpinBox::"
               "down-button:hover{border-image:url(%1down_hover.png);}QDoubleSpinBox::down-button:pressed,"
               "QSpinBox::down-button:pressed{border-image:url(%1down_pressed.png);}QDoubleSpinBox::down-button:"
               "disabled,QSpinBox::down-button:disabled{border-image:url(%1down_disabled.png);}")
        .arg(img);
}

void SeamSpinBox::setSpinBoxStyle()
{
    // The colours are kept for their readers; the look is the fixed text.
    setStyleSheet(spinBoxStyleText());
}

void SeamSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Only the key code is compared, so an arrow key pressed with a modifier such as Shift takes
    // the same way out.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The base class never sees the arrow key and so does not step the value. The event is
        // valid only during this call, which calls for a direct connection.
        emit signal_setViewSceneFocus(event);
        return;
    default:
        // Goes first because the base class may leave the event ignored; the accept() below has to
        // have the last word.
        QDoubleSpinBox::keyPressEvent(event);
        // Keys that edit the number stay with the box: passed on, they reach
        // the window, which takes the focus and drops what was typed.
        if (isEditingKey(event))
            event->accept();
    }
}

bool SeamSpinBox::isEditingKey(const QKeyEvent *event)
{
    // These combinations carry a modifier such as Ctrl, so they must be recognised before the
    // modifier test further down, which would turn them away.
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    switch (event->key()) {
    // A modifier pressed on its own starts a key combination such as the
    // one that selects the text.
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        break;
    }
    // Shift stays allowed because some layouts need it for characters such as "+", and the keypad
    // flag because digits typed there carry it. With Ctrl held, Delete is not counted as an
    // editing key.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    const QString text = event->text();
    // The size is tested first, since at(0) needs a character to read. Both "." and "," count
    // because the decimal sign depends on the locale. "5" passes, while "e" and the "\r" of Return
    // do not.
    return text.size() == 1 && (text.at(0).isDigit() || QStringLiteral(".,+-").contains(text.at(0)));
}

double SeamSpinBox::valueFromText(const QString &text) const
{
    if (!m_showValue)
        return 0.0;
    // Read in the box's locale, as its validator let the text through: a
    // decimal comma typed in German is the number typed, not 0.
    bool ok = false;
    double value = locale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString SeamSpinBox::textFromValue(double value) const
{
    if (!m_showValue)
        return QStringLiteral("---");
    // Written as the validator reads a typed number, so it can be edited.
    QLocale shown = locale();
    // Set on a copy, so the box's own locale keeps its options. With two decimals in German,
    // 1234.5 is written "1234,50" and not "1.234,50".
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', decimals());
}

QValidator::State SeamSpinBox::validate(QString &text, int &pos) const
{
    // Lets the "---" from textFromValue() stand, which the base validator would reject as not
    // being a number.
    if (!m_showValue)
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(text, pos);
}
