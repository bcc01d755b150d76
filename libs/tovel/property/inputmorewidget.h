#pragma once

#include <QPointer>
#include <QWidget>

class LabelEx;
class QSpinBox;
class RadioButtonEx;

namespace Tovel {

class InputSourceEDIDParam;

// The "more" section of the custom resolution: porches, blanking, sync widths
// and polarities of one EDID timing. Offline, edits go into the bound record
// at once; online they wait for the input page's apply.
class InputMoreWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InputMoreWidget(QWidget *parent = nullptr);

    void setInputSourceEDIDParam(InputSourceEDIDParam *record);
    InputSourceEDIDParam *boundRecord() const { return m_record; }
    void updateUI();
    // Copies the controls into the bound record; null when none is bound.
    InputSourceEDIDParam *getInputSourceEDIDParam();
    void ShowVisible(bool visible);
    void updateLanguage();

    QSpinBox *hFrontPorchBox() const { return m_pHFront; }
    QSpinBox *hBlankBox() const { return m_pHBlank; }
    QSpinBox *hSyncBox() const { return m_pHSync; }
    QSpinBox *vFrontPorchBox() const { return m_pVFront; }
    QSpinBox *vBlankBox() const { return m_pVBlank; }
    QSpinBox *vSyncBox() const { return m_pVSync; }
    RadioButtonEx *hPlus() const { return m_pHPlus; }
    RadioButtonEx *hMinus() const { return m_pHMinus; }
    RadioButtonEx *vPlus() const { return m_pVPlus; }
    RadioButtonEx *vMinus() const { return m_pVMinus; }

private slots:
    void slot_formatPorchHValueChanged(int value);
    void slot_activeHValueChanged(int value);
    void slot_syncHValueChanged(int value);
    void slot_formatPorchVValueChanged(int value);
    void slot_activeVValueChanged(int value);
    void slot_syncVValueChanged(int value);
    void slot_addHRadioClicked();
    void slot_minusHRadioClicked();
    void slot_addVRadioClicked();
    void slot_minusVRadioClicked();

private:
    QWidget *buildBlock(bool horizontal);
    // The record an offline edit goes to; null online or without one.
    InputSourceEDIDParam *offlineTarget() const;

    QPointer<InputSourceEDIDParam> m_record;
    bool m_bLoading = false;
    QList<LabelEx *> m_labels;
    QSpinBox *m_pHFront = nullptr;
    QSpinBox *m_pHBlank = nullptr;
    QSpinBox *m_pHSync = nullptr;
    QSpinBox *m_pVFront = nullptr;
    QSpinBox *m_pVBlank = nullptr;
    QSpinBox *m_pVSync = nullptr;
    RadioButtonEx *m_pHPlus = nullptr;
    RadioButtonEx *m_pHMinus = nullptr;
    RadioButtonEx *m_pVPlus = nullptr;
    RadioButtonEx *m_pVMinus = nullptr;
};

} // namespace Tovel
