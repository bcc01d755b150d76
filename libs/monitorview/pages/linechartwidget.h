#pragma once

#include "monitorview_export.h"

#include <QFrame>
#include <QList>
#include <QMap>

class QPainter;

// The floating chart of one cabinet on the error-rate page: the last error
// counts (raw bytes, shown as bits 1 to 7) as a polyline, with a dotted line
// at the threshold. The top of the value range only grows over the chart's
// life, and once an entry came within 19 raw units of twice the threshold
// the threshold's value stays unwritten.
class MONITORVIEW_EXPORT LineChartWidget : public QFrame
{
    Q_OBJECT
public:
    explicit LineChartWidget(QWidget *parent = nullptr);

    void setLineValue(int threshold);
    int getLineValue() const { return m_threshold; }
    void setListChartData(const QList<int> &values);
    QList<int> getListChartData() const { return m_values; }

    // What painting uses; open for checks.
    int topValue() const { return m_top; }
    bool thresholdLabelShown() const { return m_thresholdLabel; }
    bool isValueLabelled(int raw) const { return m_labels.value(raw, false); }
    static int displayed(int raw) { return (raw >> 1) & 0x7F; }
    QPoint pointAt(int index) const;
    double verticalScale() const;

    static constexpr int OriginX = 65;
    static constexpr int OriginY = 275;
    static constexpr int XAxisLength = 258;
    static constexpr int YAxisLength = 245;
    static constexpr int Ticks = 5;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCoordinateSystem(QPainter &painter);
    void getChartData();
    void drawLineChart(QPainter &painter);
    void drawChartText(QPainter &painter);
    double horizontalStep() const;

    QList<int> m_values;
    QList<int> m_sorted;
    QMap<int, bool> m_labels;
    bool m_thresholdLabel = true;
    int m_threshold = 0;
    int m_top = 0;
    QString m_title;
    QString m_xTitle;
    QString m_yTitle;
};
