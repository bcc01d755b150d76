#include "inputcontrols.h"
#include "controlslog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

LineEditEx::LineEditEx(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LineEditEx::slot_timerUpDate);
}

LineEditEx::~LineEditEx()
{
    m_timer->stop();
    delete m_timer;
}

bool LineEditEx::isForbiddenKey(int key)
{
    switch (key) {
    case Qt::Key_QuoteDbl:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Colon:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Question:
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return true;
    default:
        return false;
    }
}

void LineEditEx::slot_timerUpDate()
{
    QToolTip::showText(QPoint(), QString());
}

void LineEditEx::keyPressEvent(QKeyEvent *event)
{
    if (!m_tips.isEmpty() && isForbiddenKey(event->key())) {
        m_timer->start(3000);
        QToolTip::showText(mapToGlobal(cursorRect().topLeft() + QPoint(0, 3)), m_tips, this);
    }
    QLineEdit::keyPressEvent(event);
}

SpinBoxEx::SpinBoxEx(QWidget *parent)
    : QSpinBox(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A value typed equal to the one held under "---" changes no value, so
    // no valueChanged or textChanged tells of it: the user's keys do. An
    // Enter on "---" emits valueChanged with nothing chosen.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_showValue && text != QLatin1String("---"))
            emit chosenOverHidden();
    });
}

QString SpinBoxEx::textFromValue(int value) const
{
    return m_showValue ? QString::number(value) : QStringLiteral("---");
}

void SpinBoxEx::stepBy(int steps)
{
    if (!m_showValue)
        emit chosenOverHidden();
    QSpinBox::stepBy(steps);
}

int SpinBoxEx::valueFromText(const QString &text) const
{
    qCDebug(lcControls) << "text=" << text;
    // Read as the box's validator reads it, in the box's locale, so that a
    // text it let through ("1,500") is the number typed and not 0. Digits
    // typed over "---" are the value they read.
    bool ok = false;
    const int value = locale().toInt(text, &ok);
    return ok ? value : text.toInt();
}

void SpinBoxEx::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_pressValue = value();
    QSpinBox::mousePressEvent(event);
}

void SpinBoxEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_pressed = false;
        const int current = value();
        // A click that changed nothing (at a bound without wrapping) has no direction.
        if (current != m_pressValue) {
            int direction = current > m_pressValue ? 1 : -1;
            if (m_pressValue == 359 && current == 0)
                direction = 1;
            else if (m_pressValue == 0 && current == 359)
                direction = -1;
            emit signal_valueChanged(direction);
        }
    }
    QSpinBox::mouseReleaseEvent(event);
}

void SpinBoxEx::keyPressEvent(QKeyEvent *event)
{
    QSpinBox::keyPressEvent(event);
}

void SpinBoxEx::keyReleaseEvent(QKeyEvent *event)
{
    QSpinBox::keyReleaseEvent(event);
}

void SpinBoxEx::focusOutEvent(QFocusEvent *event)
{
    if (m_focusOut) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    setFocusPolicy(Qt::NoFocus);
}

DoubleSpinBoxEx::DoubleSpinBoxEx(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A value typed equal to the one held under "---" changes no value, so
    // no valueChanged or textChanged tells of it: the user's keys do. An
    // Enter on "---" emits valueChanged with nothing chosen.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_showValue && text != QLatin1String("---"))
            emit chosenOverHidden();
    });
}

QString DoubleSpinBoxEx::textFromValue(double value) const
{
    if (!m_showValue)
        return QStringLiteral("---");
    // In the box's locale, as its validator takes what is typed: a decimal
    // comma where the locale writes one, so the shown number can be edited.
    QLocale shown = locale();
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', decimals());
}

void DoubleSpinBoxEx::stepBy(int steps)
{
    if (!m_showValue)
        emit chosenOverHidden();
    QDoubleSpinBox::stepBy(steps);
}

double DoubleSpinBoxEx::valueFromText(const QString &text) const
{
    // Read in the box's locale, as its validator let the text through: "2,2"
    // typed in German is 2.2, not 0. Digits typed over "---" are the value
    // they read.
    bool ok = false;
    const double value = locale().toDouble(text, &ok);
    return ok ? value : text.toDouble();
}

SliderEx::SliderEx(QWidget *parent)
    : QSlider(parent)
{
    setOrientation(Qt::Horizontal);
    installEventFilter(this);
}

bool SliderEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Wheel && !m_wheelEnabled)
        return true;
    return QSlider::eventFilter(watched, event);
}

void SliderEx::mouseReleaseEvent(QMouseEvent *event)
{
    emit sliderMouseRealse();
    QSlider::mouseReleaseEvent(event);
}

SliderExMouse::SliderExMouse(QWidget *parent)
    : SliderEx(parent)
{
    setPageStep(0);
    setSingleStep(0);
}

void SliderExMouse::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || width() <= 0)
        return;
    const int x = qRound(event->localPos().x());
    const int target = int(minimum() + double(maximum() - minimum()) * (double(x) / double(width())));
    if (target == sliderPosition())
        return;
    setValue(target);
    emit SliderExMouse::sliderMouseRealse();
}
