/*
 * Declares a dialog that edits which colours and line families take part in the mixed test, and
 * that is given the grid drawer and the settings store as pointers. The grid page builds it on the
 * stack, runs it with exec() and, after acceptance, reads the get...Checked() methods before the
 * object goes out of scope. The page copies these answers into its own lists, so nothing it takes
 * from here has to outlive the dialog.
 */
#pragma once

#include "baredialog.h"

class CustomerQlabel;
class GridDrawer;
class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;
class QSpinBox;

struct Ui_MixSetting
{
    void setupUi(QDialog *dialog);
};

// Settings of the grid page's mixed test (colours and line families) and,
// live, of the line drawer's background, line width and line distance.
class MixSetting : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    MixSetting(GridDrawer *drawer, QSettings *settings, QWidget *parent = nullptr);
    ~MixSetting() override;

    // True means that the colour takes part in the mixed test. The grid page reads the stored
    // /setting/checkBox... values the other way round, where true leaves the colour or line family
    // out, so the two must not be mixed up.
    bool getRedChecked() const;
    bool getGreenChecked() const;
    bool getBlueChecked() const;
    bool getWhiteChecked() const;
    bool getYellowChecked() const;
    bool getCyanChecked() const;
    bool getPurpleChecked() const;
    bool getHChecked() const;
    bool getVChecked() const;
    bool getSLChecked() const;
    bool getSRChecked() const;
    bool isSelectedCheckBox() const;

    // Widgets, for tests.
    QSpinBox *pixBox() const { return m_spinBoxPix; }
    QSpinBox *distanceBox() const { return m_spinBoxDistance; }
    CustomerQlabel *colorSwatch() const { return m_colorLabel; }
    QPushButton *selectAllButton() const { return m_pushButtonAll; }
    QPushButton *clearButton() const { return m_pushButtonClear; }
    QPushButton *dialogOkButton() const { return m_pushButtonOK; }
    // Red, green, blue, white, yellow, cyan, purple, H, V, SL, SR.
    QCheckBox *checkBox(int index) const;

public slots:
    void slot_pushButtonAll();
    void slot_pushButtonClear();
    void slot_pushButtonOK();
    void slot_spinBoxPixValueChanged(int value);
    void slot_spinBoxDistanceValueChanged(int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initLayout();
    void initSelected();
    void saveMixStatus();
    void updateLanguage();
    void pickColor();

    GridDrawer *m_drawer = nullptr;
    Ui_MixSetting *m_ui = nullptr;
    QSettings *m_settings = nullptr;
    CustomerQlabel *m_colorLabel = nullptr;
    QSpinBox *m_spinBoxPix = nullptr;
    QSpinBox *m_spinBoxDistance = nullptr;
    QCheckBox *m_checkBoxRed = nullptr;
    QCheckBox *m_checkBoxGreen = nullptr;
    QCheckBox *m_checkBoxBlue = nullptr;
    QCheckBox *m_checkBoxWhite = nullptr;
    QCheckBox *m_checkBoxYellow = nullptr;
    QCheckBox *m_checkBoxCyan = nullptr;
    QCheckBox *m_checkBoxPurple = nullptr;
    // V is declared before H, while checkBox() and the grid page count H first, so an index must
    // not be derived from the order of these fields.
    QCheckBox *m_checkBoxV = nullptr;
    QCheckBox *m_checkBoxH = nullptr;
    QCheckBox *m_checkBoxSL = nullptr;
    QCheckBox *m_checkBoxSR = nullptr;
    QPushButton *m_pushButtonAll = nullptr;
    QPushButton *m_pushButtonClear = nullptr;
    QPushButton *m_pushButtonOK = nullptr;
    QLabel *m_labelGrid = nullptr;
    QLabel *m_labelBg = nullptr;
    QLabel *m_labelPix = nullptr;
    QLabel *m_labelDistance = nullptr;
    QLabel *m_labelMix = nullptr;
    QWidget *m_closeButton = nullptr;
    QString m_style;
};
