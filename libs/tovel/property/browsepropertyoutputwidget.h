/*
 * Declares a page built around one selected device. The selection arrives through
 * slotCurrentDeviceChange, guarded pointers refer to the parameter groups and the capability, and
 * the remaining slots take input from the child controls. The getters let outside code reach those
 * controls, and signals_spliceShowChecked is the one signal the class itself adds.
 */
#pragma once

#include "inputoutputparas.h"
#include "otherparas.h"

#include "devicecapability.h"
#include "ideviceadapter.h"

#include <QFrame>
#include <QPointer>

// Forward declarations are enough here because the header only passes and stores pointers; code
// that calls into these types needs their own headers.
class CheckBoxEx;
class LabelEx;
class PushButtonEx;
class QLabel;
class QSpinBox;

namespace Tovel {

class DeviceSendCardAssociateBase;
class OutPutMainScreenWidget;
class OutPutSecondScreenWidget;
class SpliceShowWidget;

// The output tab of the property pane: splicing with its load area, the main
// picture's scaling, the second picture, video source sync and, for models
// of device type 0, a picture offset.
class BrowsePropertyOutputWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyOutputWidget(QWidget *parent = nullptr);

    void updateWidgetUI();
    void updateLanguage();
    void getAllOutPutMianAndScreen();

    // The getters hand out the page's own member pointers. Ownership does not pass to the caller,
    // which must not delete what it gets.
    CheckBoxEx *spliceBox() const { return m_pSpliceBox; }
    PushButtonEx *spliceApply() const { return m_pSpliceApply; }
    SpliceShowWidget *spliceWidget() const { return m_pSplice; }
    QFrame *spliceSection() const { return m_pSpliceSection; }
    OutPutMainScreenWidget *mainWidget() const { return m_pMain; }
    QFrame *secondSection() const { return m_pSecondSection; }
    CheckBoxEx *secondBox() const { return m_pSecondBox; }
    OutPutSecondScreenWidget *secondWidget() const { return m_pSecond; }
    PushButtonEx *secondApply() const { return m_pSecondApply; }
    CheckBoxEx *syncBox() const { return m_pSyncBox; }
    QFrame *offsetSection() const { return m_pOffsetSection; }
    QSpinBox *horOffset() const { return m_pHorOffset; }
    QSpinBox *verOffset() const { return m_pVerOffset; }
    PushButtonEx *offsetApply() const { return m_pOffsetApply; }

signals:
    void signals_spliceShowChecked(bool checked);

public slots:
    // The argument is spelled with its namespace because Qt records slot signatures as text, and a
    // string-based connection has to match that text.
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_spliceShowCheckBoxClicked();
    void slot_applyBtnClicked();
    void slot_radioBtnVisible();
    void slot_radioBtnClicked();
    void slot_secondScreenCheckBoxClicked();
    void slot_secondScreenApplyBtnClicked();
    void slot_cutCheckedClicked();
    void slot_videoSourceChecked();
    void slot_horValueChanged(int value);
    void slot_verValueChanged(int value);
    void slot_offsetApplyBtn();

private:
    void refresh();
    void sectionSwitch(bool on);
    void setSpliceHeight();
    void setSecondHeight();
    void setContentHeight();
    outputParas *outputInUse() const;

    // A QPointer turns null when the object it watches is destroyed, so a parameter group that
    // goes away leaves null here instead of a dangling address. Test each one before use.
    QPointer<outputParas> m_pOutput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    PendingEdit<MosaicParas> m_spliceEdit;
    int m_iHorOffset = 0;
    int m_iVerOffset = 0;

    QFrame *m_pSpliceSection = nullptr;
    CheckBoxEx *m_pSpliceBox = nullptr;
    SpliceShowWidget *m_pSplice = nullptr;
    PushButtonEx *m_pSpliceApply = nullptr;
    // The empty braces start all three pointers as null.
    QWidget *m_pSeparators[3] = {};
    OutPutMainScreenWidget *m_pMain = nullptr;
    QFrame *m_pSecondSection = nullptr;
    CheckBoxEx *m_pSecondBox = nullptr;
    OutPutSecondScreenWidget *m_pSecond = nullptr;
    PushButtonEx *m_pSecondApply = nullptr;
    CheckBoxEx *m_pSyncBox = nullptr;
    QFrame *m_pOffsetSection = nullptr;
    QLabel *m_pOffsetTitle = nullptr;
    LabelEx *m_pHorLabel = nullptr;
    LabelEx *m_pVerLabel = nullptr;
    QSpinBox *m_pHorOffset = nullptr;
    QSpinBox *m_pVerOffset = nullptr;
    PushButtonEx *m_pOffsetApply = nullptr;
};

} // namespace Tovel
