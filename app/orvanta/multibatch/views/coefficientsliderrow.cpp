/*
 * Keeps a slider and a spin box on one integer and remembers the value last committed, so that the
 * owner can tell a real change from a repeated one. build must run first, because the other
 * methods use the widgets without a null check. No signal is connected here: the owner wires the
 * widgets, calls mirror, and asks unchangedSinceCommit before it commits. Two free functions
 * shorten captions to the widget's current width.
 */
#include "coefficientsliderrow.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

void CoefficientSliderRow::build(QWidget *parent, QLabel *rowLabel, int initial, int maximum)
{
    label = rowLabel;
    slider = new QSlider(Qt::Horizontal, parent);
    slider->setFixedHeight(20);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setValue(initial);
    spinBox = new QSpinBox(parent);
    spinBox->setFixedSize(60, 20);
    spinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    spinBox->setRange(0, maximum);
    spinBox->setSingleStep(1);
    spinBox->setValue(initial);
    lastCommitted = initial;
}

// Returns a row without a parent, which the caller has to install.
QHBoxLayout *CoefficientSliderRow::layout(int spacing) const
{
    auto *row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(slider);
    row->addWidget(spinBox);
    return row;
}

// Both setters stay silent when the value is already held, so a mirror call triggered by either
// widget ends after one round.
void CoefficientSliderRow::mirror(int v)
{
    slider->setValue(v);
    spinBox->setValue(v);
}

bool CoefficientSliderRow::unchangedSinceCommit() const
{
    return spinBox->value() == lastCommitted;
}

void CoefficientSliderRow::markCommitted()
{
    lastCommitted = spinBox->value();
}

// A narrower range clamps the shown value but leaves lastCommitted alone: 200 committed and then a
// maximum of 100 gives 100 and counts as changed.
void CoefficientSliderRow::setRange(int minimum, int maximum)
{
    slider->setRange(minimum, maximum);
    spinBox->setRange(minimum, maximum);
}

int CoefficientSliderRow::value() const
{
    return slider->value();
}

void fitLabelText(QLabel *label, const QString &text, int cutMargin)
{
    const QFontMetrics metrics(label->font());
    const int lw = label->width();
    if (metrics.horizontalAdvance(text) > lw) {
        label->setToolTip(text);
        // At the default margin a label 80 wide elides to 70, while a text 75 wide is still shown
        // whole.
        label->setText(metrics.elidedText(text, Qt::ElideRight, lw - cutMargin));
    } else {
        label->setToolTip(QString());
        label->setText(text);
    }
}

void fitButtonText(QAbstractButton *button, const QString &text)
{
    const QFontMetrics metrics(button->font());
    const int bw = button->width();
    button->setToolTip(metrics.horizontalAdvance(text) > bw ? text : QString());
    button->setText(metrics.elidedText(text, Qt::ElideRight, bw));
}
