#pragma once

#include "monitorview_export.h"

#include <QFrame>

class QLabel;
class QProgressBar;

// The hover panel of a sensor tile: one row per data source with a name, a
// value and a bar.
class MONITORVIEW_EXPORT ScrollWidgetItemToolTip : public QFrame
{
    Q_OBJECT
public:
    explicit ScrollWidgetItemToolTip(QWidget *parent = nullptr);
    ~ScrollWidgetItemToolTip() override;

    QLabel *getScannerCardName() const { return m_names[0]; }
    QLabel *getScannerCardValue() const { return m_values[0]; }
    QProgressBar *getScannerCardProgressBar() const { return m_bars[0]; }
    QLabel *getHubCardName() const { return m_names[1]; }
    QLabel *getHubValue() const { return m_values[1]; }
    QProgressBar *getHubProgressBar() const { return m_bars[1]; }
    QLabel *getMonitorCardName() const { return m_names[2]; }
    QLabel *getMonitorCardValue() const { return m_values[2]; }
    QProgressBar *getMonitorCardProgressBar() const { return m_bars[2]; }
    QLabel *getLampName() const { return m_names[3]; }
    QLabel *getLampCardValue() const { return m_values[3]; }
    QProgressBar *getLampCardProgressBar() const { return m_bars[3]; }
    QLabel *getAverName() const { return m_names[4]; }
    QLabel *getAverValue() const { return m_values[4]; }
    QProgressBar *getAverProgressBar() const { return m_bars[4]; }

    void setIsEnter(bool enter) { m_entered = enter; }
    bool getIsEnter() const { return m_entered; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum { RowCount = 5 };
    QLabel *m_names[RowCount] = {};
    QLabel *m_values[RowCount] = {};
    QProgressBar *m_bars[RowCount] = {};
    int m_barHeight = 15;
    bool m_entered = false;
};

// One tile of the sensor strip: a quantity's name, a state picture and its
// value; shows its hover panel while the pointer is over it.
class MONITORVIEW_EXPORT ScrollWidgetContentItem : public QFrame
{
    Q_OBJECT
public:
    explicit ScrollWidgetContentItem(QWidget *parent = nullptr);
    ~ScrollWidgetContentItem() override;

    QLabel *nameTextLabel() const { return m_name; }
    QLabel *imageLabel() const { return m_image; }
    QLabel *valueLabel() const { return m_value; }
    ScrollWidgetItemToolTip *getScrollWidgetItemToolTip() const { return m_toolTip; }
    void setToolTipVisible(bool enabled) { m_toolTipEnabled = enabled; }
    bool toolTipEnabled() const { return m_toolTipEnabled; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void placeToolTip();

    QLabel *m_name = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_value = nullptr;
    // Belongs to the window the tile had at construction.
    ScrollWidgetItemToolTip *m_toolTip = nullptr;
    bool m_toolTipEnabled = true;
    bool m_hovered = false;
};
