#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The row of seven checkable colour buttons that the pure-colour, gradient
// and grid pages share: object names "radioButtonRed" .. "radioButtonPurple"
// at (20, 10), 551 x 51, in a box with spacing 40.
void makeColorButtonRow(QWidget *form, QWidget **layoutWidget, QHBoxLayout **layout,
                        QPushButton *buttons[7], bool checkable = true);

// The buttons' texts in the current language.
void setColorButtonTexts(QPushButton *const buttons[7]);
