#pragma once

#include "monitorview_export.h"

#include <QColor>
#include <QList>
#include <QWidget>

// A pie of warning, normal and error counts, 120 by 120, numbers on the
// slices of 10 % or more.
class MONITORVIEW_EXPORT ScreenMonitorPieChart : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenMonitorPieChart(QWidget *parent = nullptr);
    ~ScreenMonitorPieChart() override;

    void setPieChartData(const QList<int> &values, const QList<QColor> &colors);
    QList<int> values() const { return m_values; }
    QList<QColor> colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> m_values;
    QList<QColor> m_colors;
    int m_diameter = 100;
    int m_margin = 10;
};
