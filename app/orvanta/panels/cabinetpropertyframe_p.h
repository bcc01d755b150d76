#pragma once

#include "panels/cabinetpropertyframe.h"

#include <QList>

class QAbstractSpinBox;
class QGridLayout;
class QHBoxLayout;

// Building blocks shared by the files of the cabinet property panel.
namespace CabinetPanel {

QLabel *rowLabel(QWidget *parent, int width);
QLabel *axisLabel(QWidget *parent, const char *text);
QLabel *placeholder(QWidget *parent);
SpinBoxEx *intField(QWidget *parent);
DoubleSpinBoxEx *decimalField(QWidget *parent);
// Two widgets in one cell, on top of each other.
QWidget *stacked(QWidget *parent, QWidget *a, QWidget *b);
// Writes the shown text of a spin box again (after a "---" switch).
void refreshText(QAbstractSpinBox *box);
QHBoxLayout *row(QLabel *caption);
void addAxis(QHBoxLayout *line, QLabel *axis, QWidget *field);
// The angle field with the overlay field over its text, in one cell.
QWidget *angleArea(QWidget *parent, SpinBoxEx *angle, LineEditEx *overlay, int overlayWidth, const QString &style,
                   QWidget **holder);
// The nine rotation-centre buttons in three rows of three.
QGridLayout *pointGrid(const QList<CabinetButton *> &buttons);
CabinetPropertyFrame::ColourChooser defaultColourChooser();
void retranslatePatterns(ComboBoxEx *box);

} // namespace CabinetPanel
