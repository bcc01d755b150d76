/*
 * Paints a small fixed-size chart of error counts, with its axes, threshold line and labels. The
 * setters store the data and decide which numbers get written; painting then works out the top
 * value, from which the vertical scale and all heights follow. Stored counts are raw, while the
 * threshold and the axis are in displayed units, about half of raw.
 */
#include "linechartwidget.h"

#include "readfiletostring.h"
#include "uifont.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor TextColour(238, 238, 238);

// Drops the fraction toward zero, so 226.7 becomes 226.
int truncated(double value)
{
    return int(value);
}

QFont chartFont()
{
    return UiFont::font();
}

} // namespace

LineChartWidget::LineChartWidget(QWidget *parent) : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The border rectangle and the centring of the title in the paint code repeat this size as
    // literals, so they have to change with it.
    setFixedSize(363, 315);
    setObjectName(QStringLiteral("LineChartWidget"));
    setStyleSheet(readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css")));
}

void LineChartWidget::setLineValue(int threshold)
{
    m_threshold = threshold;
    update();
}

// Decides which values get a number beside the axis, so that numbers do not overlap. In sorted
// order the smallest is labelled, and another value only if it lies at least 21 raw units above
// its predecessor. For 10, 42 and 50, the first two are labelled and 50 is not. A duplicate keeps
// the decision of its first occurrence.
void LineChartWidget::setListChartData(const QList<int> &values)
{
    m_labels.clear();
    m_values = values;
    m_sorted = values;
    std::sort(m_sorted.begin(), m_sorted.end());
    for (int i = 0; i < m_sorted.size(); ++i) {
        const int v = m_sorted.at(i);
        if (i == 0)
            m_labels.insert(v, true);
        else if (!m_labels.contains(v))
            m_labels.insert(v, v - m_sorted.at(i - 1) >= 21);
        // The threshold is doubled to compare it in raw units: with threshold 20, a raw 42 is 2
        // away from 40, so the threshold's own number gives way.
        if (std::abs(v - 2 * m_threshold) <= 19)
            m_thresholdLabel = false;
    }
    update();
}

double LineChartWidget::horizontalStep() const
{
    // Splits the axis into six parts for five ticks, about 43 pixels each, which leaves a gap
    // after the last one.
    return (XAxisLength * 0.1) / ((Ticks + 1) * 0.1);
}

double LineChartWidget::verticalScale() const
{
    if (m_top == 0)
        return 1.0;
    // Pixels per displayed unit, with 15 pixels kept free at the top: a top of 100 gives 230 / 100
    // = 2.3. The test above avoids dividing by zero.
    return ((YAxisLength - 15) * 0.1) / (m_top * 0.1);
}

// The first entry sits on tick 1, not on the y axis. Raw 42 with a top of 100 is displayed as 21,
// so y is 275 - 48.3, cut to 226. An index outside the list counts as 0 and lands on the axis.
QPoint LineChartWidget::pointAt(int index) const
{
    const int raw = m_values.value(index);
    return QPoint(truncated(OriginX + (index + 1) * horizontalStep()),
                  truncated(OriginY - displayed(raw) * verticalScale()));
}

void LineChartWidget::enterEvent(QEvent *event)
{
    setVisible(true);
    QFrame::enterEvent(event);
}

void LineChartWidget::leaveEvent(QEvent *event)
{
    setVisible(false);
    QFrame::leaveEvent(event);
}

// The order matters: the font is set first because the text is measured with it, getChartData has
// to settle m_top before anything is scaled, and drawChartText comes last because it leaves the
// painter moved and rotated.
void LineChartWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(chartFont());
    drawCoordinateSystem(painter);
    getChartData();
    drawLineChart(painter);
    drawChartText(painter);
}

void LineChartWidget::drawCoordinateSystem(QPainter &painter)
{
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawRect(1, 1, 361, 313);
    painter.setPen(QPen(QColor(176, 176, 176), 2));
    painter.drawLine(OriginX, OriginY, OriginX + XAxisLength, OriginY);
    painter.drawLine(OriginX, OriginY - YAxisLength, OriginX, OriginY);
}

void LineChartWidget::getChartData()
{
    // m_top carries over from earlier paints, so a lower set of counts keeps the former scale. For
    // byte counts half the value is at most 127, so it takes a threshold of 254 or more to reach
    // the reset below.
    for (int value : qAsConst(m_values))
        m_top = std::max(m_top, value / 2);
    m_top = std::max(m_top, m_threshold);
    if (m_top >= 254)
        m_top = 127;
}

void LineChartWidget::drawLineChart(QPainter &painter)
{
    // Without values the axes and titles still appear, but no ticks and no threshold line.
    if (m_values.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    const double xs = horizontalStep();
    const double ys = verticalScale();
    const double base = OriginY;

    for (int k = 1; k <= Ticks; ++k) {
        const int x = truncated(OriginX + k * xs);
        painter.setPen(QPen(TextColour, 2));
        painter.drawLine(x, OriginY - 3, x, OriginY);
        QPen pen = painter.pen();
        pen.setWidth(1);
        painter.setPen(pen);
        const QString text = QString::number(k);
        const int w = metrics.horizontalAdvance(text);
        painter.drawText(QRect(truncated(OriginX + k * xs - 0.5 * w), OriginY, w, metrics.height()), text);
    }
    for (int k = 1; k <= Ticks; ++k) {
        // Marks fifths of the top value; the negative divisor moves upward, since y grows downward
        // on screen.
        const int y = truncated(base + k * (m_top / -5.0 * ys));
        painter.setPen(QPen(TextColour, 2));
        painter.drawLine(OriginX, y, OriginX + 3, y);
    }

    const int yt = truncated(base - m_threshold * ys);
    painter.setPen(QPen(QColor(190, 161, 61), 2, Qt::DotLine));
    painter.drawLine(OriginX, yt, OriginX + XAxisLength, yt);
    if (m_thresholdLabel) {
        painter.setPen(QPen(TextColour, 1));
        const QString text = QString::number(m_threshold);
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        painter.drawText(QRect(OriginX - w - 3, truncated(base - m_threshold * ys - 0.5 * h), w, h), text);
    }

    painter.setPen(QPen(QColor(255, 255, 255), 2));
    for (int t = 0; t + 1 < m_values.size(); ++t)
        painter.drawLine(pointAt(t), pointAt(t + 1));
    for (int t = 0; t < m_values.size(); ++t) {
        const QPoint point = pointAt(t);
        painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
        painter.drawLine(OriginX, point.y(), point.x(), point.y());
        // Labels are looked up by raw value, so equal counts write the same number at the same
        // place.
        if (m_labels.value(m_values.at(t), false)) {
            painter.setPen(QPen(TextColour, 1));
            const int value = displayed(m_values.at(t));
            const QString text = QString::number(value);
            const int w = metrics.horizontalAdvance(text);
            const int h = metrics.height();
            painter.drawText(QRect(OriginX - w - 3, truncated(base - value * ys - 0.5 * h), w, h), text);
        }
    }
}

void LineChartWidget::drawChartText(QPainter &painter)
{
    // Translated at each paint, so a language change shows at the next repaint.
    m_title = tr("误码率统计");
    m_xTitle = tr("次数");
    m_yTitle = tr("误码率(个/秒)");
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    painter.setPen(QPen(TextColour, 1));

    const int w1 = metrics.horizontalAdvance(m_title);
    painter.drawText(QRect((363 - w1) / 2, 10, w1 + 30, h + 4), m_title);

    const int w2 = metrics.horizontalAdvance(m_xTitle) + 3;
    painter.drawText(QRect(OriginX + XAxisLength / 2 - w2 / 2, OriginY + 15, w2, h + 4), m_xTitle);

    const int w3 = metrics.horizontalAdvance(m_yTitle) + 3;
    // Moves the origin half the text width below the middle of the y axis; after the quarter turn
    // the text runs upward from there and ends up centred on the axis.
    painter.translate(15, w3 / 2 + OriginY - YAxisLength / 2);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, w3 + 30, h + 4), m_yTitle);
}
