/*
 * Ties five spin boxes and a font shape combo box to one grid drawer and one settings store. The
 * boxes and their ranges sit in two arrays with the same Field index, so apply() can take each of
 * the five as a field and a value.
 */
#pragma once

#include "baredialog.h"

class OrvGrid;
class QComboBox;
class QSettings;
class QSpinBox;

struct Ui_AdvancedSetup
{
    void setupUi(QDialog *dialog);
};

// Font, first row and column numbers and line widths of the locating
// pattern; every change reaches the drawer and the settings at once.
class AdvancedSetup : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    AdvancedSetup(QSettings *settings, OrvGrid *drawer, QWidget *parent = nullptr);
    ~AdvancedSetup() override;

    struct Range
    {
        int minimum;
        int value;
        int maximum;
    };
    // Indexes both m_ranges and m_boxes. FieldCount has to stay last, as it gives their length:
    // FontSize is 0, ScanWidth 4, so it is 5.
    enum Field { FontSize, BeginRow, BeginColumn, ModeWidth, ScanWidth, FieldCount };

    // Widgets, for tests.
    QSpinBox *box(Field field) const { return m_boxes[field]; }
    QComboBox *fontShapeBox() const { return m_comboFontShape; }

public slots:
    void slot_boxFontSizeValueChanged(int value);
    void slot_boxBeginRowValueChanged(int value);
    void slot_boxBeginColumnValueChanged(int value);
    void slot_boxModeWidthValueChanged(int value);
    void slot_boxScanWidthValueChanged(int value);
    void slot_comboFontShapeCurrentIndexChanged(int index);
    void slot_closeWindow();

private:
    void initLayout();
    void dataInit();
    void ControlInit();
    void apply(Field field, int value);

    OrvGrid *m_drawer = nullptr;
    Ui_AdvancedSetup *m_ui = nullptr;
    // No initialiser here, unlike m_boxes: an entry has to be set before it is read.
    Range m_ranges[FieldCount];
    int m_fontShape = 0;
    QSettings *m_settings = nullptr;
    QSpinBox *m_boxes[FieldCount] = {};
    QComboBox *m_comboFontShape = nullptr;
    QWidget *m_closeButton = nullptr;
    QString m_style;
};
