/*
 * Builds three slider and spin box rows and turns a finished edit of one of them into a change of
 * the stored coefficient set. Value changes just mirror the number inside the row; the end of a
 * drag or of typing leads to release(), which skips unchanged rows and calls rgbAdjust(). That
 * works on a copy of the coefficients and either stores the result or puts the row back to its
 * last accepted value.
 */
#include "whitecoefficientadjustwidget.h"

#include "elidingcontrols.h"
#include "multibatchcontroller.h"

#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

WhiteCoefficientAdjustWidget::WhiteCoefficientAdjustWidget(QWidget *parent)
    : QFrame(parent)
{
    const QString texts[3] = {tr("红亮度"), tr("绿亮度"), tr("蓝亮度")};
    auto *rows = new QVBoxLayout(this);
    rows->setSpacing(16);
    rows->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *label = new LabelEx(this);
        label->setFixedWidth(112);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(texts[i]);
        CoefficientSliderRow &row = m_rows[i];
        // Before the first range the framework defaults (0..99) stand.
        row.build(this, label, 0, 99);
        rows->addLayout(row.layout(16));
    }
    // Slider and spin box of a row share one slot, so a move of either goes through the same
    // mirror() call.
    connect(m_rows[0].slider, &QSlider::valueChanged, this, &WhiteCoefficientAdjustWidget::slot_RBrightnessValueChanged);
    connect(m_rows[1].slider, &QSlider::valueChanged, this, &WhiteCoefficientAdjustWidget::slot_GBrightnessValueChanged);
    connect(m_rows[2].slider, &QSlider::valueChanged, this, &WhiteCoefficientAdjustWidget::slot_BBrightnessValueChanged);
    // Some Qt releases also have a text overload of valueChanged, so the int one is picked
    // explicitly.
    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_rows[0].spinBox, spinChanged, this, &WhiteCoefficientAdjustWidget::slot_RBrightnessValueChanged);
    connect(m_rows[1].spinBox, spinChanged, this, &WhiteCoefficientAdjustWidget::slot_GBrightnessValueChanged);
    connect(m_rows[2].spinBox, spinChanged, this, &WhiteCoefficientAdjustWidget::slot_BBrightnessValueChanged);
    connect(m_rows[0].slider, &QSlider::sliderReleased, this,
            &WhiteCoefficientAdjustWidget::slot_RBrightnessSliderReleased);
    connect(m_rows[1].slider, &QSlider::sliderReleased, this,
            &WhiteCoefficientAdjustWidget::slot_GBrightnessSliderReleased);
    connect(m_rows[2].slider, &QSlider::sliderReleased, this,
            &WhiteCoefficientAdjustWidget::slot_BBrightnessSliderReleased);
    // editingFinished comes on Enter and on loss of focus, even when nothing was typed; release()
    // filters those cases out.
    connect(m_rows[0].spinBox, &QSpinBox::editingFinished, this,
            &WhiteCoefficientAdjustWidget::slot_RBrightnessSliderReleased);
    connect(m_rows[1].spinBox, &QSpinBox::editingFinished, this,
            &WhiteCoefficientAdjustWidget::slot_GBrightnessSliderReleased);
    connect(m_rows[2].spinBox, &QSpinBox::editingFinished, this,
            &WhiteCoefficientAdjustWidget::slot_BBrightnessSliderReleased);
    setFixedHeight(102);
}

WhiteCoefficientAdjustWidget::~WhiteCoefficientAdjustWidget() = default;

LabelEx *WhiteCoefficientAdjustWidget::label(int row) const
{
    // The cast holds because the constructor builds each row with a LabelEx.
    return static_cast<LabelEx *>(m_rows[row].label);
}

void WhiteCoefficientAdjustWidget::setAdjustRange(const AdjustRange &range)
{
    m_adjustRange = range;
    // The range arrays are read at 0, 3 and 6, while the values in setAdjustRGBValue() are packed
    // at 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        m_rows[i].setRange(range.minimum[i * 3], range.maximum[i * 3]);
}

void WhiteCoefficientAdjustWidget::setAdjustRGBValue(const AdjustValue &value)
{
    m_adjustValue = value;
    for (int i = 0; i < 3; ++i) {
        m_rows[i].mirror(value.value[i]);
        // Values set from outside count as committed, so a release without a further change does
        // nothing.
        m_rows[i].markCommitted();
    }
}

void WhiteCoefficientAdjustWidget::release(int row)
{
    if (m_rows[row].unchangedSinceCommit())
        return;
    // Relies on the three white rods having consecutive enum values in row order; rgbAdjust()
    // subtracts WhiteRRod again to get the row.
    const RodFlag flag = RodFlag(WhiteRRod + row);
    rgbAdjust(flag, m_rows[0].value(), m_rows[1].value(), m_rows[2].value());
    // The result of rgbAdjust() is not looked at, so the signal also goes out after a refused
    // value.
    emit signal_valueChanged(m_adjustRange.type, flag);
    m_rows[row].markCommitted();
}

bool WhiteCoefficientAdjustWidget::rgbAdjust(RodFlag flag, int r, int g, int b)
{
    const int row = int(flag) - int(WhiteRRod);
    // The computation runs on this copy, so a refusal leaves m_coefficient as it was.
    Coefficient c;
    MultiBatchController::convertToCoefficient(m_coefficient, c);
    if (!setCoefficientByTypeWithWhite(flag, r, g, b, c)) {
        m_rows[row].mirror(m_adjustValue.value[row]);
        return false;
    }
    const int wanted[3] = {r, g, b};
    // Only the moved row is recorded; the other two keep their last accepted values.
    m_adjustValue.value[row] = wanted[row];
    MultiBatchController::convertToBatchCoefficient(c, m_coefficient);
    return true;
}
