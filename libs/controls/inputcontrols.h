#pragma once

#include "controls_export.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

class QTimer;

// Line edit that warns about characters not allowed in file names. It only
// warns: callers that build names from the text must check it themselves.
class CONTROLS_EXPORT LineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEditEx(QWidget *parent = nullptr);
    ~LineEditEx() override;

    void setStrToolTips(const QString &tips) { m_tips = tips; }
    QString strToolTips() const { return m_tips; }
    QTimer *hideTimer() const { return m_timer; }

    static bool isForbiddenKey(int key);

public slots:
    void slot_timerUpDate();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_tips;
    QTimer *m_timer = nullptr;
};

// Integer spin box that can show "---" and reports the direction of an arrow
// click across the 359/0 wrap of an angle.
class CONTROLS_EXPORT SpinBoxEx : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinBoxEx(QWidget *parent = nullptr);

    bool showValue() const { return m_showValue; }
    void setShowValue(bool show) { m_showValue = show; }
    bool focusOutEvent() const { return m_focusOut; }
    void setFocusOutEvent(bool handle) { m_focusOut = handle; }

    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    void stepBy(int steps) override;

signals:
    void signal_valueChanged(int direction);
    // Typed or stepped over "---", also to the value held under it (which
    // changes no value); whether the box shows values again is the
    // receiver's choice (emitted before the step is shown).
    void chosenOverHidden();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_showValue = true;
    bool m_focusOut = true;
    bool m_pressed = false;
    int m_pressValue = 0;
};

class CONTROLS_EXPORT DoubleSpinBoxEx : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DoubleSpinBoxEx(QWidget *parent = nullptr);

    bool showValue() const { return m_showValue; }
    void setShowValue(bool show) { m_showValue = show; }

    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;
    void stepBy(int steps) override;

signals:
    // Typed or stepped over "---", also to the value held under it (which
    // changes no value); whether the box shows values again is the
    // receiver's choice (emitted before the step is shown).
    void chosenOverHidden();

private:
    bool m_showValue = true;
};

// Horizontal slider that ignores the wheel unless enabled and signals every
// mouse release (values are applied when the user lets go).
class CONTROLS_EXPORT SliderEx : public QSlider
{
    Q_OBJECT
public:
    explicit SliderEx(QWidget *parent = nullptr);

    void setWheelEventEffective(bool effective) { m_wheelEnabled = effective; }
    bool wheelEventEffective() const { return m_wheelEnabled; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sliderMouseRealse();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_wheelEnabled = false;
};

// Slider without page or single steps whose left-button release moves the
// value to the released position.
class CONTROLS_EXPORT SliderExMouse : public SliderEx
{
    Q_OBJECT
public:
    explicit SliderExMouse(QWidget *parent = nullptr);

signals:
    void sliderMouseRealse();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
