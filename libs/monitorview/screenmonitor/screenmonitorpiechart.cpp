/*
 * Paints counts as a pie and writes the number on the larger slices. setPieChartData stores the
 * values and colours, paired by index, and schedules a repaint; paintEvent derives the angles
 * afresh from them.
 */
#include "screenmonitorpiechart.h"

#include "uifont.h"

#include <QPainter>

#include <cmath>

ScreenMonitorPieChart::ScreenMonitorPieChart(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(120, 120);
}

ScreenMonitorPieChart::~ScreenMonitorPieChart() = default;

void ScreenMonitorPieChart::setPieChartData(const QList<int> &values, const QList<QColor> &colors)
{
    m_values = values;
    m_colors = colors;
    update();
}

void ScreenMonitorPieChart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect pie(m_margin, m_margin, m_diameter, m_diameter);

    // Sum in 64 bits: counts come from the model.
    qint64 sum = 0;
    for (int value : qAsConst(m_values))
        sum += value;
    // Also keeps the division by sum below from dividing by zero.
    if (m_values.isEmpty() || sum == 0) {
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawEllipse(pie);
        return;
    }

    // Qt counts pie angles in sixteenths of a degree, so 1440 is twelve o'clock, 5760 is a full
    // circle, and positive spans run counterclockwise.
    int startAngle = 1440;
    for (int i = 0; i < m_values.size(); ++i) {
        const int value = m_values.at(i);
        if (value == 0)
            continue;
        // A missing colour paints like an invalid one rather than reading past the list.
        const QColor color = m_colors.value(i);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        const double share = double(value) / double(sum);
        // A single non-zero count is drawn as an ellipse, because drawPie would add a radius line.
        if (share == 1.0) {
            painter.drawEllipse(pie);
            painter.save();
            painter.setPen(Qt::white);
            painter.setFont(UiFont::font());
            const QString text = QString::number(value);
            const int x = (m_diameter - painter.fontMetrics().horizontalAdvance(text)) / 2 + m_margin;
            painter.drawText(QPoint(x, 65), text);
            painter.restore();
            continue;
        }
        const int span = int(share * 5760);
        painter.drawPie(pie, startAngle, span);
        if (share * 100 >= 10) {
            // Middle of the slice in radians. Counts 1 and 3 give the first slice a span of 1440,
            // so its middle is 2160, about 2.355 rad, and the text lands at (34, 42). The sine is
            // subtracted because y grows downwards.
            const double middle = (span / 2 + startAngle) * 6.28 / 5760;
            const int x = int(std::cos(middle) * 32 + 15 + 50 - 8);
            const int y = int(15 - std::sin(middle) * 32 + 50);
            painter.save();
            painter.setPen(Qt::white);
            painter.drawText(QPoint(x, y), QString::number(value));
            painter.restore();
        }
        startAngle += span;
    }
}
