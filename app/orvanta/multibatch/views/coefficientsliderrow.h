#pragma once

#include <QString>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QSlider;
class QSpinBox;
class QWidget;

// One coefficient control of the editors: label, slider and spin box that
// always show the same number. A value is committed only on slider release
// or at the end of editing, and only when it differs from the last
// committed one; a refused value is rolled back by the owner.
class CoefficientSliderRow
{
public:
    CoefficientSliderRow() = default;
    // Builds the three widgets under parent; the label is given by the owner
    // (a QLabel or a LabelEx) so both editors share the rest.
    void build(QWidget *parent, QLabel *label, int initial, int maximum);
    QHBoxLayout *layout(int spacing) const;

    void mirror(int value);
    bool unchangedSinceCommit() const;
    void markCommitted();
    void setRange(int minimum, int maximum);
    int value() const;

    QLabel *label = nullptr;
    QSlider *slider = nullptr;
    QSpinBox *spinBox = nullptr;
    int lastCommitted = 0;
};

// Text fitting of the editors' labels and buttons: a text wider than the
// widget gets its whole text as tool tip and is shown elided.
void fitLabelText(QLabel *label, const QString &text, int cutMargin = 10);
void fitButtonText(QAbstractButton *button, const QString &text);
