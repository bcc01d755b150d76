/*
 * Declares the property page on which the system settings of the selected controller are shown and
 * changed. A new selection comes in through slotCurrentDeviceChange, and changes made in the
 * controls come in through the other slots. Each change has an online or an offline destination,
 * which is what target() and store() are about. The model objects are held only through guarded
 * pointers, so they can vanish while the page lives on, whereas the controls are plain pointers
 * that inline getters hand out.
 */
#pragma once

#include "inputoutputparas.h"
#include "otherparas.h"
#include "propertyhelpers.h"

#include "devicecapability.h"

#include <QFrame>
#include <QPointer>

class CheckBoxEx;
class LabelEx;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;

namespace Tovel {

class DeviceSendCardAssociateBase;

// The system tab: channel switch effect, 3D, LCD lock, smart greyscale,
// de-interlacing, gen-lock, zero frame delay, 3D noise reduction and the VGA
// and ADC adjustments of the current controller.
class BrowsePropertySystemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertySystemWidget(QWidget *parent = nullptr);

    void updateWidgetUI();
    void updateLanguage();

    // The getters return the member as it stands: null until the control has been created, and
    // still owned by the page, so callers must not delete it.
    QComboBox *effectList() const { return m_pEffectList; }
    QComboBox *denoiseList() const { return m_pDenoiseList; }
    CheckBoxEx *threeDCheck() const { return m_p3DCheck; }
    RadioButtonEx *leftFirstRadio() const { return m_pLeftFirst; }
    RadioButtonEx *rightFirstRadio() const { return m_pRightFirst; }
    RadioButtonEx *upDownRadio() const { return m_pUpDown; }
    RadioButtonEx *leftRightRadio() const { return m_pLeftRight; }
    RadioButtonEx *sequentialRadio() const { return m_pSequential; }
    CheckBoxEx *lcdLockCheck() const { return m_pLcdLock; }
    CheckBoxEx *smartGreyCheck() const { return m_pSmartGrey; }
    CheckBoxEx *deInterlaceCheck() const { return m_pDeInterlace; }
    CheckBoxEx *genLockCheck() const { return m_pGenLock; }
    CheckBoxEx *zeroDelayCheck() const { return m_pZeroDelay; }
    PushButtonEx *vgaButton() const { return m_pVgaBtn; }
    PushButtonEx *adcButton() const { return m_pAdcBtn; }
    QWidget *secondDivider() const { return m_pDivider2; }
    QLabel *nothingLabel() const { return m_pNothingLabel; }

public slots:
    // A null selection is possible, since BrowsePropertyWidget passes on whatever its
    // sigCurrentDeviceChange carries. That pane connects its own slot first, so the tabs are
    // already arranged when this one runs.
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_effectCurrentIndexChanged(int index);
    void slot_noiseReductionCurrentIndexChanged(int index);
    void slot_threeDCheckBoxChecked();
    void slot_leftFirst();
    void slot_rightFirst();
    void slot_upDown();
    void slot_leftRight();
    void slot_doubleRoad();
    void slot_LCDLockChecked();
    void slot_grayScaleChecked();
    void slot_deinterlacChecked();
    void slot_zeroFrameDelayChecked(bool checked);
    void slot_VGABtnClicked();
    void slot_ADCBtnClicked();

private:
    void createEffectMap();
    void createDeNoiseMode();
    void buildUI();
    void initUI();
    void fill(systemParas *group, bool online);
    void set3DRowsEnabled(bool on);
    // The group a change goes to: the device's online, the offline set's
    // otherwise; null when there is none.
    systemParas *target() const;
    // Takes one callable for the online case and one for the offline case. Only the declaration
    // stands here, so a call compiles only where the template's body is visible too.
    template<class Online, class Offline>
    void store(Online online, Offline offline);
    // Both pointers must be set: the parameters hold the values, the capability tells what the
    // model supports. It turns false by itself once either object is deleted, so test it again on
    // each use instead of keeping the result.
    bool hasCapability() const { return m_pSystem && m_pCapability; }

    // QPointer does not own its object and reads as null after the object is destroyed. It needs
    // the complete types here, so forward declarations cannot replace the parameter and capability
    // includes.
    QPointer<systemParas> m_pSystem;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<controlParas> m_pControl;
    QPointer<MirrorFlipParas> m_pMirror;
    PropertyUi::NamedValues m_effects;
    PropertyUi::NamedValues m_denoise;

    LabelEx *m_pEffectLabel = nullptr;
    QComboBox *m_pEffectList = nullptr;
    QWidget *m_pDivider1 = nullptr;
    CheckBoxEx *m_p3DCheck = nullptr;
    QLabel *m_p3DHeading = nullptr;
    QFrame *m_pOrderRow = nullptr;
    RadioButtonEx *m_pLeftFirst = nullptr;
    RadioButtonEx *m_pRightFirst = nullptr;
    QLabel *m_pModeHeading = nullptr;
    QFrame *m_pFormatRow = nullptr;
    RadioButtonEx *m_pUpDown = nullptr;
    RadioButtonEx *m_pLeftRight = nullptr;
    RadioButtonEx *m_pSequential = nullptr;
    QWidget *m_pDivider2 = nullptr;
    // Says so when the model has nothing to set on this page.
    QLabel *m_pNothingLabel = nullptr;
    void updateNothingNote();
    CheckBoxEx *m_pLcdLock = nullptr;
    CheckBoxEx *m_pSmartGrey = nullptr;
    CheckBoxEx *m_pDeInterlace = nullptr;
    CheckBoxEx *m_pGenLock = nullptr;
    CheckBoxEx *m_pZeroDelay = nullptr;
    LabelEx *m_pDenoiseLabel = nullptr;
    QComboBox *m_pDenoiseList = nullptr;
    PushButtonEx *m_pVgaBtn = nullptr;
    PushButtonEx *m_pAdcBtn = nullptr;
};

} // namespace Tovel
