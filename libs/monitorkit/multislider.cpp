/*
 * Draws a horizontal slider with a minimum, a maximum and, unless m_doubleBar is set, a current
 * handle, and moves them by mouse or arrow keys. Values are floats on the scale from m_minRange to
 * m_maxRange; positionOf turns them into pixels for painting and hit tests, and valueAt turns the
 * mouse position back. A press chooses m_selected, and drags and keys then go through
 * moveSelectedTo, which limits the value and signals real changes. Leaving the widget drops the
 * selection.
 */
#include "multislider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <limits>

namespace {

bool changed(float before, float after)
{
    return qAbs(double(before) - double(after)) > 0.0001;
}

// Raised to lo first, then lowered to hi: hi wins when lo > hi.
float clamped(float value, float lo, float hi)
{
    if (value < lo)
        value = lo;
    if (value > hi)
        value = hi;
    return value;
}

void fillRounded(QPainter &painter, const QRect &rect, qreal radius, const QColor &colour)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(rect), radius, radius);
    painter.fillPath(path, colour);
}

} // namespace

MultiSlider::MultiSlider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(30);
    // Focus by click, Tab or wheel is needed for the arrow keys to reach keyPressEvent.
    setFocusPolicy(Qt::WheelFocus);
    setNormalColours();
}

// Used by the constructor and again on enabling, which undoes the grey of the disabled state.
void MultiSlider::setNormalColours()
{
    m_handleColour = QColor(128, 128, 128);
    m_selectedColour = QColor(51, 153, 155);
    m_grooveColour = QColor(201, 73, 73);
    m_minBandColour = QColor(225, 147, 40);
    m_curBandColour = QColor(54, 149, 72);
}

// Stores the value as given, with no limit and no signal; slot_setMinValue is the variant that
// signals.
void MultiSlider::setMinValue(float value)
{
    m_minValue = value;
    update();
}

void MultiSlider::setMaxValue(float value)
{
    m_maxValue = value;
    update();
}

void MultiSlider::setCurValue(float value)
{
    m_curValue = value;
    update();
}

// Stores the scale, then pulls the minimum up to lo and the maximum down to hi, with a signal for
// each one moved. With values 5 and 80, a range of 10 to 50 leaves 10 and 50 and emits both
// signals.
void MultiSlider::setRange(float lo, float hi)
{
    m_minRange = lo;
    m_maxRange = hi;
    if (lo > m_minValue) {
        if (m_doubleBar)
            m_curValue = m_minValue;
        if (changed(m_minValue, lo)) {
            m_minValue = lo;
            emit minValueChanged(lo);
        }
    }
    if (m_maxValue > hi) {
        if (m_doubleBar)
            m_curValue = m_minValue;
        if (changed(m_maxValue, hi)) {
            m_maxValue = hi;
            emit maxValueChanged(hi);
        }
    }
}

void MultiSlider::setValue(float value)
{
    m_curRange = value;
    if (m_minValue > value)
        m_curValue = m_minValue;
    else if (value > m_maxValue)
        m_curValue = m_maxValue;
}

void MultiSlider::setMultiSliderDisabled(bool disabled)
{
    setDisabled(disabled);
    if (disabled) {
        const QColor grey(99, 99, 99);
        // The selected colour turns grey too, so no handle stands out while disabled.
        m_handleColour = m_selectedColour = m_grooveColour = m_minBandColour = m_curBandColour = grey;
    } else {
        setNormalColours();
    }
    update();
}

void MultiSlider::setLabel(const QString &label)
{
    m_label = label;
    update();
}

// Signals only a real change, so two widgets wired to each other settle instead of calling back
// and forth.
void MultiSlider::slot_setMinValue(float value)
{
    if (m_doubleBar)
        m_curValue = m_minValue;
    if (changed(m_minValue, value)) {
        m_minValue = value;
        emit minValueChanged(value);
    }
}

void MultiSlider::slot_setMaxValue(float value)
{
    if (m_doubleBar)
        m_curValue = m_minValue;
    if (changed(m_maxValue, value)) {
        m_maxValue = value;
        emit maxValueChanged(value);
    }
}

void MultiSlider::slot_setCurValue(float value)
{
    if (changed(m_curValue, value)) {
        m_curValue = value;
        emit curValueChanged(value);
    }
}

int MultiSlider::positionOf(float value) const
{
    // A handle is 10 pixels wide, so a left edge at width() - 10 puts its right edge on the
    // widget's last pixel.
    const int length = width() - 10;
    const float span = m_maxRange - m_minRange;
    // A scale without width has one place for every value.
    if (span == 0.0f)
        return 0;
    // Width 210 and a scale of 0 to 100 leave 200 pixels, so value 25 lands at 50.
    const float raw = (value - m_minRange) * float(length) / span;
    // Compared before the conversion: a value far beyond the scale does not
    // fit an int.
    int position = 0;
    if (qIsNaN(raw))
        position = 0;
    else if (raw > float(length))
        position = length;
    else if (raw > float(std::numeric_limits<int>::min()))
        position = int(raw);
    // Places 1 to 5 snap to the left end, and negative ones from values below the scale go there
    // too.
    if (position < 6)
        position = 0;
    return position;
}

float MultiSlider::valueAt(int x) const
{
    if (width() <= 0)
        return m_minRange;
    // Divides by the full width, where positionOf uses width() - 10, so a dragged handle stays
    // under the pointer. At width 210 and scale 0 to 100, x = 105 gives 50, whose handle covers
    // 105 with pixels 100 to 109. x may lie outside the widget; moveSelectedTo limits the result.
    return m_minRange + (m_maxRange - m_minRange) * float(x) / float(width());
}

void MultiSlider::computeHandleRects()
{
    // QRect includes both corners, so each handle is 10 wide and 16 high.
    auto rectAt = [](int p) { return QRect(QPoint(p, 8), QPoint(p + 9, 23)); };
    m_minRect = rectAt(positionOf(m_minValue));
    m_maxRect = rectAt(positionOf(m_maxValue));
    m_curRect = rectAt(positionOf(m_curValue));
}

void MultiSlider::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int w = width();

    // The bands overlap and the paint order matters: groove over the full width, then the minimum
    // band from that handle to the right end, then the current band up to the maximum. The offsets
    // 5 and 4 make them meet near the handle's middle.
    fillRounded(painter, QRect(QPoint(0, 13), QPoint(w - 1, 17)), 2, m_grooveColour);
    fillRounded(painter, QRect(QPoint(positionOf(m_minValue) + 5, 13), QPoint(w - 1, 17)), 2, m_minBandColour);
    if (!m_doubleBar) {
        fillRounded(painter, QRect(QPoint(positionOf(m_curValue) + 5, 13), QPoint(positionOf(m_maxValue) + 4, 17)), 2,
                    m_curBandColour);
    }

    // Values or width may have changed since the last call, so the rectangles are worked out
    // before the handles are drawn on top of the bands.
    computeHandleRects();
    auto colourOf = [this](int handle) { return m_selected == handle ? m_selectedColour : m_handleColour; };
    fillRounded(painter, m_minRect, 3, colourOf(MinHandle));
    fillRounded(painter, m_maxRect, 3, colourOf(MaxHandle));
    if (!m_doubleBar)
        fillRounded(painter, m_curRect, 3, colourOf(CurHandle));
}

void MultiSlider::mousePressEvent(QMouseEvent *event)
{
    // The rectangles of the last paint; a press before any paint finds them
    // where a paint would put them.
    computeHandleRects();
    const QPoint point = event->pos();
    // Where handles overlap, the first match wins: minimum, maximum, current. The block below
    // settles handles that share the same place.
    if (m_minRect.contains(point))
        m_selected = MinHandle;
    else if (m_maxRect.contains(point))
        m_selected = MaxHandle;
    else if (m_curRect.contains(point))
        m_selected = CurHandle;
    else
        m_selected = NoHandle;

    if (m_minRect.left() == m_curRect.left()) {
        m_selected = CurHandle;
        if (m_minRect.left() == 0 && m_maxRect.left() == 0 && m_curRect.left() == 0) {
            // With all three at the left end, only the maximum has room to move, to the right.
            m_selected = MaxHandle;
        } else if (m_minRect.left() == m_maxRect.left() && m_maxRect.right() + 1 == width()) {
            // With all three at the right end, only the minimum has room to move, to the left.
            m_selected = MinHandle;
            update();
            return;
        } else if (m_maxRect.contains(point)) {
            m_selected = MaxHandle;
        }
    } else if (m_maxRect.left() == m_curRect.left()) {
        // Maximum and current share a place: the current handle is taken unless the press lies on
        // the minimum.
        m_selected = CurHandle;
        if (m_minRect.contains(point))
            m_selected = MinHandle;
    }
    update();
}

// Keeps the order minimum, current, maximum by limiting each handle to its neighbours or the
// scale's ends. With 10, 40 and 80, moving the minimum to 55 stops at 40. Repainting is left to
// the callers.
void MultiSlider::moveSelectedTo(float value)
{
    if (m_doubleBar) {
        m_curValue = m_minValue;
        if (m_selected == MinHandle) {
            // With two handles, minimum and maximum limit each other directly.
            value = clamped(value, m_minRange, m_maxValue);
            if (changed(m_minValue, value)) {
                m_minValue = value;
                emit minValueChanged(value);
            }
        } else if (m_selected == MaxHandle) {
            value = clamped(value, m_minValue, m_maxRange);
            if (changed(m_maxValue, value)) {
                m_maxValue = value;
                emit maxValueChanged(value);
            }
        }
        return;
    }
    switch (m_selected) {
    case MinHandle:
        value = clamped(value, m_minRange, m_curValue);
        if (changed(m_minValue, value)) {
            m_minValue = value;
            emit minValueChanged(value);
        }
        break;
    case MaxHandle:
        value = clamped(value, m_curValue, m_maxRange);
        if (changed(m_maxValue, value)) {
            m_maxValue = value;
            emit maxValueChanged(value);
        }
        break;
    case CurHandle:
        value = clamped(value, m_minValue, m_maxValue);
        if (changed(m_curValue, value)) {
            m_curValue = value;
            emit curValueChanged(value);
        }
        break;
    default:
        break;
    }
}

void MultiSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Move events carry no single button, so the held state is tested; moves without the left
    // button are ignored.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    moveSelectedTo(valueAt(qRound(event->localPos().x())));
    update();
}

void MultiSlider::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The step starts from the selected handle's own value, and moveSelectedTo stops it at the
        // limits: a minimum of 10 with step 1 goes to 9 on Left, unless the scale starts higher.
        const float delta = key == Qt::Key_Left ? -m_singleStep : m_singleStep;
        float current = 0;
        switch (m_selected) {
        case MinHandle:
            current = m_minValue;
            break;
        case MaxHandle:
            current = m_maxValue;
            break;
        case CurHandle:
            current = m_curValue;
            break;
        default:
            // Without a selected handle the arrow keys change no value.
            update();
            return;
        }
        moveSelectedTo(current + delta);
    }
    update();
}

void MultiSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Arrow keys therefore have no effect after the pointer leaves, until a new press selects a
    // handle.
    m_selected = NoHandle;
    update();
}
