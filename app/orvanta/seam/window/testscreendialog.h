#pragma once

#include "seamdialogbase.h"

class QButtonGroup;
class QLabel;
class QSpinBox;
class QToolButton;
class SliderEx;

// The colour and brightness of the seam output window's test picture. The
// dialog only reports the choices; the seam window shows them.
class TestScreenDialog : public SeamDialogBase
{
    Q_OBJECT
public:
    explicit TestScreenDialog(QWidget *parent = nullptr);
    ~TestScreenDialog() override;

    void buildUI();
    void updateLanguage();

    QToolButton *colourButton(int id) const;
    QButtonGroup *buttonGroup() const { return m_group; }
    SliderEx *slider() const { return m_slider; }
    QSpinBox *spinBox() const { return m_spinBox; }
    QLabel *brightnessLabel() const { return m_label; }

signals:
    void signal_buttonClicked(int index);
    void signal_valueChange(int value);

public slots:
    void slot_buttonGroupClicked(int id);
    void slot_sliderReleased();
    void slot_sliderValueChanged(int value);
    void slot_editingFinished();
    void slot_spinboxValueChanged(int value);

private:
    QButtonGroup *m_group = nullptr;
    QLabel *m_label = nullptr;
    SliderEx *m_slider = nullptr;
    QSpinBox *m_spinBox = nullptr;
    QLabel *m_line = nullptr;
};
