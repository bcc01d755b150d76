/*
 * Declares a frame that keeps weak references to one device's parameter groups next to the
 * controls that show them. A device selection comes in through a slot, further slots take the
 * user's changes, and the update methods can be called separately from outside. Other code reads
 * the page through const getters, which return plain values or the live controls themselves.
 */
#pragma once

#include "devicebaseinfo.h"
#include "inputoutputparas.h"
#include "otherparas.h"

#include "devicecapability.h"

#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QStringList>

class LabelEx;
class PushButtonEx;
class QComboBox;
class QHBoxLayout;
class QSpacerItem;
class QLabel;
class RadioButtonEx;

namespace Tovel {

// These types live in Tovel while the controls above are global; a forward declaration in the
// wrong namespace would name a different, undefined type.
class ConfigurationSettingDialog;
class CustomWidget;
class DeviceSendCardAssociateBase;
class PreinstallWidget;

// The input tab of the property pane: the controller's source, its input
// depth and the resolution it advertises for it (preset or custom).
class BrowsePropertyInputWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyInputWidget(QWidget *parent = nullptr);

    void updateWidgetUI();
    void updateLanguage();
    void initUI();
    void updateUI();
    void updateCurrentResolution();
    void updateEDID();
    void updateOffLineEDID();
    void updateResolutionList();
    int getMaxBandWidth() const;
    void setTopContentFrameHeight();
    void setMiddleContentFrameHeight();
    void setContentHeight();

    int currentSource() const { return m_iSource; }
    double currentRefresh() const { return m_dRefresh; }
    bool presetRate() const { return m_bPresetRate; }
    // Returned by value: a caller holds a snapshot that does not follow later changes to
    // m_supported.
    QStringList supportedResolutions() const { return m_supported; }
    // The pointer is the page's own control, so a change made through it shows on the page; it is
    // null until the control has been created.
    QComboBox *sourceList() const { return m_pSourceList; }
    QComboBox *dataBitList() const { return m_pDataBits; }
    LabelEx *currentSourceLabel() const { return m_pCurrentSource; }
    LabelEx *sourceLabel() const { return m_pSourceLabel; }
    QLabel *resolutionValue() const { return m_pResolutionValue; }
    RadioButtonEx *presetRadio() const { return m_pPresetRadio; }
    RadioButtonEx *customRadio() const { return m_pCustomRadio; }
    PushButtonEx *arrangementButton() const { return m_pArrangeBtn; }
    PushButtonEx *applyButton() const { return m_pApplyBtn; }
    PreinstallWidget *presetWidget() const { return m_pPreset; }
    CustomWidget *customWidget() const { return m_pCustom; }
    ConfigurationSettingDialog *arrangementDialog() const { return m_pDialog; }
    QFrame *topFrame() const { return m_pTop; }
    QFrame *middleFrame() const { return m_pMiddle; }

public slots:
    // The parameter type is spelled with its namespace because Qt's string-based SIGNAL/SLOT
    // connections compare text, where an unqualified name does not match a qualified one.
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_currentTextChanged(int index);
    void slot_dataBitChanged(int index);
    void slot_setConfigurationBtnClicked();
    void slot_applyBtnClicked();
    void slot_moreBtnClicked();
    void slot_preinstallRefreshCurrentIndexChanged(const QString &text);
    void slot_preinstallRadioClicked();
    void slot_customRadioClicked();

private:
    void buildTopFrame();
    void buildMiddleFrame();
    void clearReferences();
    bool hdmiOrDpSource() const;
    QString sourceName(int key) const;
    void showDataBits(int code);
    void applyEDID(inputParas *group);
    // The timing the page shows for the current source.
    InputSourceEDIDParam *shownTiming(const inputParas *group) const;
    void showSourceRowForModel();

    // A QPointer turns null by itself when its object is destroyed and does not own it, so test
    // these before use.
    QPointer<inputParas> m_pInput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<controlParas> m_pControl;
    QPointer<infoParas> m_pInfo;
    QPointer<outputParas> m_pOutput;
    QPointer<PipParas> m_pPip;
    QPointer<inputParas> m_pFilledFor;
    // Held by value, so unlike the groups above it stays readable after the device's objects are
    // gone.
    DeviceBaseInfo m_identity;
    bool m_bShowPip = false;
    // Both source fields start equal, so comparing them shows no change until one is assigned.
    int m_iSource = 255;
    int m_iLastSwitched = 255;
    // QMap iterates in ascending key order, so a walk over it follows the enum's values, not the
    // order of insertion.
    QMap<enumVideoSource, ST_DeviceUnit> m_sourceMap;
    QStringList m_supported;
    double m_dRefresh = 0;
    bool m_bPresetRate = false;

    QFrame *m_pTop = nullptr;
    QFrame *m_pMiddle = nullptr;
    QWidget *m_pUpperDivider = nullptr;
    QWidget *m_pLowerDivider = nullptr;
    LabelEx *m_pSourceLabel = nullptr;
    QComboBox *m_pSourceList = nullptr;
    LabelEx *m_pCurrentSource = nullptr;
    PushButtonEx *m_pArrangeBtn = nullptr;
    // A spacer is a layout item, not a widget: it cannot be hidden, so it is resized with
    // changeSize() and its layout then invalidated.
    QSpacerItem *m_pArrangeIndent = nullptr;
    QHBoxLayout *m_pSourceRow = nullptr;
    LabelEx *m_pDataBitLabel = nullptr;
    QComboBox *m_pDataBits = nullptr;
    LabelEx *m_pResolutionLabel = nullptr;
    QLabel *m_pResolutionValue = nullptr;
    QLabel *m_pSectionTitle = nullptr;
    QFrame *m_pRadioRow = nullptr;
    RadioButtonEx *m_pPresetRadio = nullptr;
    RadioButtonEx *m_pCustomRadio = nullptr;
    PreinstallWidget *m_pPreset = nullptr;
    CustomWidget *m_pCustom = nullptr;
    PushButtonEx *m_pApplyBtn = nullptr;
    ConfigurationSettingDialog *m_pDialog = nullptr;
};

} // namespace Tovel
