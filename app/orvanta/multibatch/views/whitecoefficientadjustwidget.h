/*
 * Declares a three-row editor whose rows 0, 1 and 2 stand for red, green and blue. Value slots
 * mirror a number inside its row, and release slots pass the row to release(), which applies it to
 * the stored coefficients and emits the signal.
 */
#pragma once

#include "coefficientsliderrow.h"
#include "colourcoefficient.h"
#include "multibatchdata.h"

#include <QFrame>

class LabelEx;

// Edits the white content of a coefficient set: the red, green and blue
// column sums, each moved through its diagonal coefficient only.
class WhiteCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT
public:
    explicit WhiteCoefficientAdjustWidget(QWidget *parent = nullptr);
    ~WhiteCoefficientAdjustWidget() override;

    // Passes the limits on to the rows as well as storing them.
    void setAdjustRange(const AdjustRange &range);
    AdjustRange getAdjustRange() const { return m_adjustRange; }
    void setAdjustRGBValue(const AdjustValue &value);
    AdjustValue AdjustRGBValue() const { return m_adjustValue; }
    // Only stores the matrix. The controls keep their positions until setAdjustRGBValue() is
    // called, so the owner sets both to keep them in step.
    void setCoefficient(const BatchCoefficient &coefficient) { m_coefficient = coefficient; }
    BatchCoefficient coefficient() const { return m_coefficient; }
    void setHsAdjustType(HSAdjustType type) { m_hsAdjustType = type; }
    HSAdjustType hsAdjustType() const { return m_hsAdjustType; }
    Qt::GlobalColor getColor() const { return Qt::white; }

    // The row is not checked here or in the two getters below; it must be 0 to 2.
    LabelEx *label(int row) const;
    QSlider *slider(int row) const { return m_rows[row].slider; }
    QSpinBox *spinBox(int row) const { return m_rows[row].spinBox; }

signals:
    void signal_valueChanged(adjust_Type type, RodFlag flag);

public slots:
    void slot_RBrightnessValueChanged(int value) { m_rows[0].mirror(value); }
    void slot_GBrightnessValueChanged(int value) { m_rows[1].mirror(value); }
    void slot_BBrightnessValueChanged(int value) { m_rows[2].mirror(value); }
    void slot_RBrightnessSliderReleased() { release(0); }
    void slot_GBrightnessSliderReleased() { release(1); }
    void slot_BBrightnessSliderReleased() { release(2); }

private:
    void release(int row);
    // Returns false when the value is refused, after the row has been put back.
    bool rgbAdjust(RodFlag flag, int r, int g, int b);

    CoefficientSliderRow m_rows[3];
    AdjustValue m_adjustValue;
    AdjustRange m_adjustRange;
    BatchCoefficient m_coefficient;
    HSAdjustType m_hsAdjustType = BalanceDialogAdjust;
};
