#pragma once

#include "inputoutputparas.h"
#include "otherparas.h"

#include "devicecapability.h"
#include "ideviceadapter.h"

#include <QPointer>
#include <QWidget>

class CheckBoxEx;
class LabelEx;
class PushButtonEx;
class QLabel;
class QSpinBox;
class SliderEx;

namespace Tovel {

class BrowsePropertyOutputWidget;

// The second picture of the output page: window size and position, the crop
// of its source and its transparency, stored in the group at once and sent
// with the apply button.
class OutPutSecondScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OutPutSecondScreenWidget(QWidget *parent = nullptr);

    void setWindowPropertyOutput(BrowsePropertyOutputWidget *page) { m_pPage = page; }
    void setOutPutParas(outputParas *output, DeviceCapability *capability, infoParas *info, controlParas *control,
                        inputParas *input);
    void getScalingData();
    void updateWidgetUI();
    void updateLanguage();
    int getHeight() const { return height(); }

    CheckBoxEx *cropSwitch() const { return m_pCrop; }
    QSpinBox *cropWidth() const { return m_pBoxes[CropW]; }
    QSpinBox *cropHeight() const { return m_pBoxes[CropH]; }
    QSpinBox *cropX() const { return m_pBoxes[CropX]; }
    QSpinBox *cropY() const { return m_pBoxes[CropY]; }
    QSpinBox *winWidth() const { return m_pBoxes[WinW]; }
    QSpinBox *winHeight() const { return m_pBoxes[WinH]; }
    QSpinBox *winX() const { return m_pBoxes[WinX]; }
    QSpinBox *winY() const { return m_pBoxes[WinY]; }
    SliderEx *opacitySlider() const { return m_pSlider; }
    QSpinBox *opacityBox() const { return m_pBoxes[Opacity]; }
    PushButtonEx *applyButton() const { return m_pApply; }
    int refreshCount() const { return m_iRefreshes; }

signals:
    void signals_cutCheckedClicked();

public slots:
    void slotParasChanged(void *sender);
    void slot_cutCheckBoxClicked();
    void slot_applyBtnClicked();

private:
    enum Field { CropW, CropH, CropX, CropY, WinW, WinH, WinX, WinY, Opacity, FieldCount };
    void refresh();
    void fieldChanged(int field, int value);
    void sliderChanged(int value);
    void narrow(int field, int minimum, int maximum);
    PipParas *groupInUse() const;
    void limitScreenSizePos();
    void limitCutSizePos();
    void setContentHeight();
    void showCropRows(bool shown);

    QPointer<outputParas> m_pOutput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    QPointer<PipParas> m_pPip;
    PendingEdit<PipParas> m_cropEdit;
    BrowsePropertyOutputWidget *m_pPage = nullptr;
    QMetaObject::Connection m_links[2];
    int m_iScreenW = 0;
    int m_iScreenH = 0;
    int m_iSourceW = 0;
    int m_iSourceH = 0;
    int m_iRefreshes = 0;

    CheckBoxEx *m_pCrop = nullptr;
    QSpinBox *m_pBoxes[FieldCount] = {};
    QList<QWidget *> m_cropCaptions;
    LabelEx *m_pSizeTitle = nullptr;
    LabelEx *m_pPosTitle = nullptr;
    LabelEx *m_pOpacityTitle = nullptr;
    SliderEx *m_pSlider = nullptr;
    PushButtonEx *m_pApply = nullptr;
};

} // namespace Tovel
