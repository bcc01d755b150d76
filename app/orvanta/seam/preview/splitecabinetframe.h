/*
 * Declares a dialog whose private create functions build the widgets once, while the count getters
 * read the spin boxes at the time of the call. A language change renews the texts on the existing
 * widgets and leaves the chosen counts alone.
 */
#pragma once

#include "seamdialogbase.h"

class PushButtonEx;
class QLabel;
class QVBoxLayout;
class SpinBoxEx;

// The zone split dialog of the panel mode: into how many rows and columns
// each cabinet (or one cabinet) is split.
class SpliteCabinetFrame : public SeamDialogBase
{
    Q_OBJECT
public:
    explicit SpliteCabinetFrame(QWidget *parent = nullptr);

    int getRowCount() const;
    int getColCount() const;
    void updateLanguage();

    SpinBoxEx *rowSpinBox() const { return m_rowSpin; }
    SpinBoxEx *colSpinBox() const { return m_colSpin; }
    PushButtonEx *okPushButton() const { return m_okBtn; }
    PushButtonEx *cancelPushButton() const { return m_cancelBtn; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showButtonTexts();
    void createCentLayout();
    void createBtnLayout();
    void createLayout();

    QWidget *m_centralWidget = nullptr;
    QVBoxLayout *m_centralLayout = nullptr;
    QLabel *m_rowLabel = nullptr;
    QLabel *m_colLabel = nullptr;
    SpinBoxEx *m_rowSpin = nullptr;
    SpinBoxEx *m_colSpin = nullptr;
    // Borrowed from the base's button layout, or this dialog itself where that layout has no
    // parent widget; it is not created here.
    QWidget *m_buttonWidget = nullptr;
    PushButtonEx *m_okBtn = nullptr;
    PushButtonEx *m_cancelBtn = nullptr;
    QVBoxLayout *m_outerLayout = nullptr;
};
