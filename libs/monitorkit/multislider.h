#pragma once

#include "monitorkit_export.h"

#include <QColor>
#include <QRect>
#include <QWidget>

// A horizontal slider with a minimum, a maximum and a current handle on one
// float scale; used to edit warning thresholds. The setters place handles
// without signalling, so loading values does not echo back.
class MONITORKIT_EXPORT MultiSlider : public QWidget
{
    Q_OBJECT
public:
    enum Handle { MinHandle = 0, MaxHandle = 1, CurHandle = 2, NoHandle = 3 };

    explicit MultiSlider(QWidget *parent = nullptr);

    void setMinRange(float value) { m_minRange = value; }
    void setMaxRange(float value) { m_maxRange = value; }
    void setCurRange(float value) { m_curRange = value; }
    float getMinRange() const { return m_minRange; }
    float getMaxRange() const { return m_maxRange; }
    float getCurRange() const { return m_curRange; }

    void setMinValue(float value);
    void setMaxValue(float value);
    void setCurValue(float value);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    float curValue() const { return m_curValue; }

    void setRange(float lo, float hi);
    void setSingleStep(float step) { m_singleStep = step; }
    void setValue(float value);
    void setIsDoublaBar(bool doubleBar) { m_doubleBar = doubleBar; }
    void setMultiSliderDisabled(bool disabled);

    int selectedHandle() const { return m_selected; }
    QString label() const { return m_label; }
    // Where a value is drawn, in pixels from the left.
    int positionOf(float value) const;

public slots:
    void setLabel(const QString &label);
    void slot_setMinValue(float value);
    void slot_setMaxValue(float value);
    void slot_setCurValue(float value);

signals:
    void minValueChanged(float value);
    void maxValueChanged(float value);
    void curValueChanged(float value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setNormalColours();
    void computeHandleRects();
    float valueAt(int x) const;
    // Stores and signals the selected handle's new value, clamped as the
    // mode says; shared by dragging and keys.
    void moveSelectedTo(float value);

    float m_minRange = 0;
    float m_maxRange = 99;
    float m_curRange = 50;
    float m_singleStep = 0.1f;
    float m_minValue = 0;
    float m_maxValue = 99;
    float m_curValue = 50;
    QRect m_minRect;
    QRect m_maxRect;
    QRect m_curRect;
    QColor m_handleColour;
    QColor m_selectedColour;
    QColor m_grooveColour;
    QColor m_minBandColour;
    QColor m_curBandColour;
    int m_selected = NoHandle;
    QString m_label;
    bool m_doubleBar = false;
};
