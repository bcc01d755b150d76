/*
 * Chooses a video source, its bit depth and its timing, either from presets or as custom values. A
 * device change runs initUI() to build the lists, updateUI() to select the source and applyEDID()
 * to pick the preset or custom pane and feed both. m_iSource is the source the page works on and
 * m_dRefresh its rate; nearly all steps share these two. Offline, choices are stored at once and
 * missing records are created on the way. Online they are collected and sent by
 * slot_applyBtnClicked(). The page has a fixed size, so a change in what is shown must end in one
 * of the height methods.
 */
#include "browsepropertyinputwidget.h"

#include "controlsutil.h"
#include "configurationsettingdialog.h"
#include "customwidget.h"
#include "inputtiming.h"
#include "preinstallwidget.h"
#include "propertyhelpers.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// Used by the layout and again by setContentHeight(), which has to add up the same gaps.
constexpr int PageSpacing = 20;
// Model for which initUI() lists source 80 under the name DVI.
constexpr int Qs16Model = 4356;

// Input depth codes: 5 is 8 bits, 90 is 10 bits, 120 is 12 bits.
int dataBitsShown(int code)
{
    // A code other than 90 or 120, such as 0, falls back to 5, so the list has a value to show.
    return (code == 90 || code == 120) ? code : 5;
}
} // namespace

BrowsePropertyInputWidget::BrowsePropertyInputWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(pageStyle());
    setFixedWidth(382);
    // The parts are created in the order in which they stand on the page. setContentHeight()
    // already runs inside buildMiddleFrame(), when the lower divider and the button do not exist
    // yet, and returns early then.
    buildTopFrame();
    m_pUpperDivider = makeDivider(this);
    buildMiddleFrame();
    m_pLowerDivider = makeDivider(this);
    m_pApplyBtn = new PushButtonEx(this);
    m_pApplyBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApplyBtn->setFixedSize(80, 30);
    m_pApplyBtn->setStyleSheet(sharedStyle());
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 10, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pApplyBtn);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(PageSpacing);
    layout->setContentsMargins(15, 30, 5, 0);
    layout->addWidget(m_pTop);
    layout->addWidget(m_pUpperDivider);
    layout->addWidget(m_pMiddle);
    layout->addWidget(m_pLowerDivider);
    layout->addLayout(buttonRow);
    layout->addStretch();
    setContentHeight();

    // Has to exist before updateLanguage(), which passes the new language to the dialog and to
    // both panes.
    m_pDialog = new ConfigurationSettingDialog(this);
    updateLanguage();

    // Connected last, so that building the page does not run the slots.
    connect(m_pArrangeBtn, &PushButtonEx::clicked, this, &BrowsePropertyInputWidget::slot_setConfigurationBtnClicked);
    connect(m_pPresetRadio, &RadioButtonEx::clicked, this, &BrowsePropertyInputWidget::slot_preinstallRadioClicked);
    connect(m_pCustomRadio, &RadioButtonEx::clicked, this, &BrowsePropertyInputWidget::slot_customRadioClicked);
    connect(m_pPreset, &PreinstallWidget::signals_preinstallRefreshCurrentIndexChanged, this,
            &BrowsePropertyInputWidget::slot_preinstallRefreshCurrentIndexChanged);
    connect(m_pCustom, &CustomWidget::siganls_moreBtnClicked, this, &BrowsePropertyInputWidget::slot_moreBtnClicked);
    connect(m_pApplyBtn, &PushButtonEx::clicked, this, &BrowsePropertyInputWidget::slot_applyBtnClicked);
    connect(m_pSourceList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BrowsePropertyInputWidget::slot_currentTextChanged);
    connect(m_pDataBits, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BrowsePropertyInputWidget::slot_dataBitChanged);
}

void BrowsePropertyInputWidget::buildTopFrame()
{
    m_pTop = new QFrame(this);
    m_pTop->setFrameShape(QFrame::NoFrame);
    auto label = [this](int width, Qt::Alignment align) {
        auto *l = new LabelEx(m_pTop);
        l->setFixedWidth(width);
        l->setAlignment(align);
        return l;
    };
    m_pSourceLabel = label(80, Qt::AlignRight | Qt::AlignVCenter);
    m_pSourceList = new QComboBox(m_pTop);
    m_pSourceList->setFixedSize(160, 30);
    styleComboBox(m_pSourceList);
    // Read-only counterpart of the list, used for devices whose input cannot be set here. It
    // starts hidden.
    m_pCurrentSource = label(80, Qt::AlignLeft | Qt::AlignVCenter);
    m_pCurrentSource->hide();
    m_pArrangeBtn = new PushButtonEx(m_pTop);
    m_pArrangeBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pArrangeBtn->setFixedSize(90, 30);
    m_pArrangeBtn->setStyleSheet(sharedStyle());
    m_pDataBitLabel = label(80, Qt::AlignRight | Qt::AlignVCenter);
    m_pDataBits = new QComboBox(m_pTop);
    m_pDataBits->setFixedSize(160, 30);
    styleComboBox(m_pDataBits);
    m_pResolutionLabel = label(80, Qt::AlignRight | Qt::AlignVCenter);
    // Dashes stand for no picture; updateCurrentResolution() shows them again when no channel
    // counts as active.
    m_pResolutionValue = new QLabel(QStringLiteral("----"), m_pTop);
    m_pResolutionValue->setFixedHeight(30);

    auto *rows = new QVBoxLayout(m_pTop);
    rows->setSpacing(15);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *sourceRow = new QHBoxLayout;
    m_pSourceRow = sourceRow;
    sourceRow->addWidget(m_pSourceLabel);
    sourceRow->addSpacing(15);
    sourceRow->addWidget(m_pSourceList);
    sourceRow->addSpacing(15);
    sourceRow->addWidget(m_pCurrentSource);
    sourceRow->addStretch();
    // Under the list: beside it the row would be wider than the page.
    auto *arrangeRow = new QHBoxLayout;
    // 95 is the label's 80 plus the gap of 15. updateLanguage() works it out again once the
    // captions have their final width.
    m_pArrangeIndent = new QSpacerItem(95, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    arrangeRow->addSpacerItem(m_pArrangeIndent);
    arrangeRow->addWidget(m_pArrangeBtn);
    arrangeRow->addStretch();
    // Only a source of several links has an arrangement.
    m_pArrangeBtn->hide();
    auto *bitRow = new QHBoxLayout;
    bitRow->addWidget(m_pDataBitLabel);
    bitRow->addWidget(m_pDataBits);
    bitRow->addStretch();
    auto *resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(m_pResolutionLabel);
    resolutionRow->addWidget(m_pResolutionValue);
    resolutionRow->addStretch();
    rows->addLayout(sourceRow);
    rows->addLayout(arrangeRow);
    rows->addLayout(bitRow);
    rows->addLayout(resolutionRow);
    // Starting height for three rows: 30 for the list, 30 for the bit depth, 30 for the resolution
    // and two gaps of 15. setTopContentFrameHeight() replaces it later.
    m_pTop->setFixedHeight(120);
}

void BrowsePropertyInputWidget::buildMiddleFrame()
{
    m_pMiddle = new QFrame(this);
    m_pMiddle->setFrameShape(QFrame::NoFrame);
    m_pSectionTitle = new QLabel(m_pMiddle);
    m_pSectionTitle->setFixedHeight(Controls::lineHeight(m_pSectionTitle, 20));
    m_pRadioRow = new QFrame(m_pMiddle);
    m_pRadioRow->setFixedHeight(20);
    m_pPresetRadio = new RadioButtonEx(m_pRadioRow);
    // Matches the panes below, where the preset one is shown and the custom one hidden. The two
    // radio buttons share a parent, so checking one clears the other.
    m_pPresetRadio->setChecked(true);
    m_pCustomRadio = new RadioButtonEx(m_pRadioRow);
    m_pRadioRow->setFixedHeight(Controls::lineHeight(m_pPresetRadio, 20));
    auto *radios = new QHBoxLayout(m_pRadioRow);
    radios->setSpacing(60);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(m_pPresetRadio);
    radios->addWidget(m_pCustomRadio);
    radios->addStretch();
    m_pCustom = new CustomWidget(m_pMiddle);
    m_pPreset = new PreinstallWidget(m_pMiddle);
    m_pPreset->setFixedHeight(75);
    m_pCustom->hide();
    auto *layout = new QVBoxLayout(m_pMiddle);
    layout->setSpacing(15);
    layout->setContentsMargins(30, 0, 0, 0);
    layout->addWidget(m_pSectionTitle);
    layout->addWidget(m_pRadioRow);
    layout->addWidget(m_pPreset);
    layout->addWidget(m_pCustom);
    // Comes last because it measures the title, the radio row and the preset pane.
    setMiddleContentFrameHeight();
}

void BrowsePropertyInputWidget::updateWidgetUI()
{
    // Button and divider go together: offline the choices are stored as they are made and there is
    // nothing to apply.
    m_pApplyBtn->setVisible(DEVICE_ISONLINE);
    m_pLowerDivider->setVisible(DEVICE_ISONLINE);
}

void BrowsePropertyInputWidget::updateLanguage()
{
    const QStringList captions{tr("源类型"), tr("输入源位数"), tr("当前分辨率")};
    fitCaptions({m_pSourceLabel, m_pDataBitLabel, m_pResolutionLabel}, captions, 80);
    // The button starts where the list does.
    const int gap = qMax(0, m_pSourceRow->spacing());
    m_pArrangeIndent->changeSize(m_pSourceLabel->width() + 15 + gap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pSourceLabel->setText(captions.at(0));
    const QString arrange = tr("排布设置");
    m_pArrangeBtn->setFixedWidth(Controls::buttonWidthFor(m_pArrangeBtn, arrange, 90));
    m_pArrangeBtn->setText(arrange);
    m_pDataBitLabel->setText(captions.at(1));
    setWholeText(m_pPresetRadio, tr("预设"));
    setWholeText(m_pCustomRadio, tr("自定义"));
    m_pApplyBtn->setText(tr("应用"));
    // As wide as the language's text needs.
    m_pApplyBtn->setFixedWidth(Controls::buttonWidthFor(m_pApplyBtn, m_pApplyBtn->text(), 80));
    m_pApplyBtn->setText(m_pApplyBtn->text());
    m_pSectionTitle->setText(tr("源配置"));
    // While visible for a device this label holds the name of its source, which must not be
    // overwritten. The general caption is set only when there is no such name to keep.
    if (!m_pCapability || !m_pCapability->m_inputProperty || m_pCurrentSource->isHidden())
        m_pCurrentSource->setText(tr("当前源"));
    m_pResolutionLabel->setText(captions.at(2));
    m_pPreset->updateLanguage();
    m_pCustom->updateLanguage();
    m_pDialog->updateLanguage();
}

// Drops the weak references when nothing is selected. m_pFilledFor is kept, so coming back to the
// same input group does not rebuild the lists.
void BrowsePropertyInputWidget::clearReferences()
{
    m_pInput = nullptr;
    m_pCapability = nullptr;
    m_pControl = nullptr;
    m_pInfo = nullptr;
    m_pOutput = nullptr;
    m_pPip = nullptr;
}

void BrowsePropertyInputWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        clearReferences();
        return;
    }
    setEnabled(true);
    m_pInput = set->m_pInputParas;
    m_pCapability = set->m_pCapability;
    m_pControl = set->m_pControlParas;
    m_pInfo = set->m_pInfoParas;
    m_identity = set->m_deviceInfo;
    m_pOutput = set->m_pOutputParas;
    m_pPip = m_pOutput ? m_pOutput->getPipParas() : nullptr;
    // Without picture-in-picture parameters the previous value stays in force.
    if (m_pPip)
        m_bShowPip = m_pPip->ShowPipParas;
    // The order matters. initUI() fills the source list, whose text hdmiOrDpSource() reads;
    // updateUI() then selects the source and loads m_dRefresh, which updateCurrentResolution()
    // prints.
    initUI();
    m_pPreset->delete1366Resolution(hdmiOrDpSource());
    updateUI();
    updateCurrentResolution();
}

bool BrowsePropertyInputWidget::hdmiOrDpSource() const
{
    // Decided by the displayed text and not by the source code. An entry renamed to DVI therefore
    // does not count, nor does an empty list.
    const QString text = m_pSourceList->currentText();
    return text.contains(QLatin1String("HDMI")) || text.contains(QLatin1String("DP"));
}

// Gives an empty string for a key the device does not list.
QString BrowsePropertyInputWidget::sourceName(int key) const
{
    const auto it = m_sourceMap.constFind(enumVideoSource(key));
    return it == m_sourceMap.constEnd() ? QString() : it->name;
}

// Source row for a device that does not let the input be set. Online it names the source of
// channel A; offline there is none to name and the whole row disappears. The caller must have
// checked m_pControl.
void BrowsePropertyInputWidget::showSourceRowForModel()
{
    if (DEVICE_ISONLINE) {
        m_pSourceLabel->show();
        m_pCurrentSource->show();
        m_pSourceList->hide();
        m_pCurrentSource->setText(sourceName(m_pControl->getVideoSourceInputCHA()));
    } else {
        m_pSourceList->hide();
        m_pCurrentSource->hide();
        m_pSourceLabel->hide();
    }
}

void BrowsePropertyInputWidget::initUI()
{
    if (!m_pCapability || !m_pInput || !m_pControl)
        return;
    m_sourceMap = m_pCapability->m_videoSourceMap;
    const inputProperty *input = m_pCapability->m_inputProperty;
    const bool setInput = input->SetInput;
    // Done on each call, since the source of channel A may have changed while the input group is
    // still the same.
    if (!setInput)
        showSourceRowForModel();
    // The lists are rebuilt for another input group only. The source is read first and kept in
    // m_iSource until updateUI() selects it.
    if (m_pInput != m_pFilledFor) {
        if (DEVICE_ISONLINE) {
            m_iSource = m_pControl->getVideoSourceInputCHA();
        } else if (inputParas *offline = offlineInput()) {
            m_iSource = offline->getSourceType();
        }
        // Adding the first item to an empty list selects it and signals the change. That would run
        // slot_currentTextChanged() and replace the source just read with the first one in the
        // list.
        const QSignalBlocker blockSources(m_pSourceList);
        m_pSourceList->clear();
        if (setInput) {
            m_pSourceLabel->show();
            m_pSourceList->show();
            m_pCurrentSource->hide();
            const bool qs16 = m_pCapability->ModelID == Qs16Model;
            for (auto it = m_sourceMap.constBegin(); it != m_sourceMap.constEnd(); ++it) {
                const int key = it.key();
                // Sources of fixed size are not offered, and 192 appears only when the control
                // group has m_bHDBaseT set. The code is stored as item data, so lookups do not
                // depend on the displayed name.
                if (InputTiming::isFixedSizeSource(key) || (key == 192 && !m_pControl->m_bHDBaseT))
                    continue;
                m_pSourceList->addItem(qs16 && key == 80 ? QStringLiteral("DVI") : it->name, key);
            }
        } else {
            showSourceRowForModel();
        }
        // 8 bits is offered for any device; the two higher depths depend on the capability.
        NamedValues bits{{5, QStringLiteral("8")}};
        if (input->Databit10)
            bits.append({90, QStringLiteral("10")});
        if (input->Databit12)
            bits.append({120, QStringLiteral("12")});
        fillValues(m_pDataBits, bits);
    }
    m_pFilledFor = m_pInput;
    if (!setInput && !input->SupportInputSwitch) {
        m_pSourceLabel->hide();
        m_pCurrentSource->hide();
        m_pSourceList->hide();
        // The height is set to 0 as well, because setTopContentFrameHeight() adds the list's
        // height online even when the list is hidden.
        m_pSourceList->setFixedHeight(0);
    } else if (DEVICE_ISONLINE) {
        m_pSourceLabel->show();
        m_pSourceList->setFixedHeight(30);
    } else if (m_pSourceList->isHidden()) {
        m_pSourceLabel->hide();
    } else {
        m_pSourceLabel->show();
        m_pSourceList->setFixedHeight(30);
    }
    setTopContentFrameHeight();
}

void BrowsePropertyInputWidget::showDataBits(int code)
{
    const inputProperty *input = m_pCapability->m_inputProperty;
    // A device without 10 or 12 bits shows 8 whatever the record says: a stored 120 then appears
    // as code 5.
    showValue(m_pDataBits, (input->Databit10 || input->Databit12) ? dataBitsShown(code) : 5);
}

void BrowsePropertyInputWidget::updateUI()
{
    if (!m_pInput || !m_pCapability || !m_pControl)
        return;
    int index = m_pSourceList->findData(m_iSource);
    // A source missing from the list falls back to the first entry, and the slot called below
    // takes that entry's key into m_iSource. An empty list leaves the index at -1.
    if (index < 0 && m_pSourceList->count() > 0)
        index = 0;
    {
        const QSignalBlocker block(m_pSourceList);
        m_pSourceList->setCurrentIndex(index);
    }
    // Called directly because the signal was blocked, and because an unchanged index would not
    // have sent one. Offline this call also creates the records that updateOffLineEDID() reads.
    slot_currentTextChanged(m_pSourceList->currentIndex());
    // An arrangement makes sense from two links on, and only where the input can be set.
    m_pArrangeBtn->setVisible(m_pCapability->m_inputProperty->SetInput && linkCount(m_pCapability, m_iSource) >= 2);
    setTopContentFrameHeight();
    if (DEVICE_ISONLINE) {
        InputSourceParam *record = inputRecord(m_pInput, m_iSource);
        if (!record)
            return;
        showDataBits(record->getDataBits());
        updateEDID();
    } else {
        updateOffLineEDID();
    }
}

// Makes the entry at index the current source. Online it asks for the switch and shows the timing;
// offline it stores the source and makes sure that a record and a timing exist for it.
void BrowsePropertyInputWidget::slot_currentTextChanged(int index)
{
    if (!m_pInput || !m_pCapability)
        return;
    const bool setInput = m_pCapability->m_inputProperty->SetInput;
    if (setInput) {
        const QVariant key = m_pSourceList->itemData(index);
        // An index of -1 gives an invalid value, and the source then stays as it was.
        if (key.isValid())
            m_iSource = key.toInt();
    } else {
        // A device whose input cannot be set keeps its data under 255; slot_applyBtnClicked() uses
        // the same key.
        m_iSource = 255;
    }
    // The same source can arrive here repeatedly, for instance on each device change, and this
    // keeps it from being switched to again.
    if (m_iSource != m_iLastSwitched) {
        if (DEVICE_ISONLINE)
            m_pInput->switchInputParas(enumVideoSource(m_iSource));
        m_pCustom->setCurrentSource(m_iSource);
        m_iLastSwitched = m_iSource;
    }
    if (DEVICE_ISONLINE) {
        updateEDID();
        return;
    }
    m_pArrangeBtn->setVisible(setInput && linkCount(m_pCapability, m_iSource) >= 2);
    setTopContentFrameHeight();
    inputParas *offline = offlineInput();
    if (!offline)
        return;
    // From here on the choice is stored offline, where no apply step follows.
    offline->setSourceType(m_iSource);
    InputSourceParam *record = inputRecord(offline, m_iSource);
    if (!record) {
        record = new InputSourceParam;
        // The parent owns the new record, just as the record owns the timing created below, so
        // both are deleted with the offline group.
        record->setParent(offline);
        offline->m_mapInputSource.insert(enumVideoSource(m_iSource), record);
    }
    record->storeInt(&InputSourceParam::m_iSourceType, m_iSource);
    showDataBits(record->getDataBits());
    InputSourceEDIDParam *timing = record->m_mapEDID.value(enumVideoSource(m_iSource), nullptr);
    if (!timing) {
        timing = new InputSourceEDIDParam;
        timing->setParent(record);
        // The timing map is changed under the record's lock; the guard holds it until the end of
        // this block.
        WriteGuard guard(record->m_pLock);
        record->m_mapEDID.insert(enumVideoSource(m_iSource), timing);
    }
    timing->setSourceType(m_iSource);
    // The preset list must fit the new source's bandwidth before the panes receive their
    // parameters.
    updateResolutionList();
    m_pCustom->setEcurSplices(3);
    m_pPreset->setCurrentSource(m_iSource);
    m_pCustom->setCurrentSource(m_iSource);
    m_pPreset->setInputCardParas(m_pInput, m_pCapability, m_pControl);
    m_pCustom->setInputCardParas(m_pInput, m_pCapability, m_pControl, m_identity);
}

void BrowsePropertyInputWidget::slot_dataBitChanged(int)
{
    // Online the depth is read from the list when the user applies it, so nothing is stored here.
    if (DEVICE_ISONLINE)
        return;
    InputSourceParam *record = inputRecord(offlineInput(), m_iSource);
    if (record)
        record->storeInt(&InputSourceParam::m_iDataBits, currentValue(m_pDataBits, 5));
}

void BrowsePropertyInputWidget::slot_setConfigurationBtnClicked()
{
    // The dialog is modal, and the code below runs only after it was accepted. Offline its
    // arrangement is handed to the custom pane, whose height may change with it; online just the
    // timing is loaded again.
    m_pDialog->setInputCardParas(m_pInput, m_iSource, m_pCapability, m_pInfo);
    if (m_pDialog->exec() != QDialog::Accepted)
        return;
    if (!DEVICE_ISONLINE) {
        m_pCustom->setEcurSplices(m_pDialog->eCurSplices());
        m_pCustom->setInputCardParas(m_pInput, m_pCapability, m_pControl, m_identity);
        setMiddleContentFrameHeight();
    }
    updateEDID();
}

// Collects the choices in the active pane's record, completes it with depth and splices, and then
// sends it. It stops without sending when the source has no record or the pane returns none.
void BrowsePropertyInputWidget::slot_applyBtnClicked()
{
    if (!m_pCapability || !m_pInput)
        return;
    const bool setInput = m_pCapability->m_inputProperty->SetInput;
    const int key = setInput ? currentValue(m_pSourceList, 255) : 255;
    if (!inputRecord(m_pInput, key))
        return;
    InputSourceParam *record = nullptr;
    if (m_pPresetRadio->isChecked()) {
        // The pane has to write its values before its record is fetched and completed below.
        m_pPreset->sendInputParam();
        record = m_pPreset->getSendSourceParam();
    } else {
        m_pCustom->sendInputParam();
        record = m_pCustom->getSendSourceParam();
    }
    if (!record)
        return;
    const int bits = currentValue(m_pDataBits, 5);
    const inputProperty *input = m_pCapability->m_inputProperty;
    // 8 bits can be stored for any device, a higher depth only if the capability has one.
    if (bits == 5 || input->Databit10 || input->Databit12)
        record->storeInt(&InputSourceParam::m_iDataBits, bits);
    // With a single link there is nothing to arrange, so the value left by the pane is replaced by
    // a fixed one.
    if (linkCount(m_pCapability, key) == 1)
        record->storeInt(&InputSourceParam::m_iSplices, 168);
    // Last, so that timing, depth and splices are in place when the parameters go out.
    m_pInput->setInputParas(enumVideoSource(setInput ? key : 255));
}

void BrowsePropertyInputWidget::slot_moreBtnClicked()
{
    setMiddleContentFrameHeight();
}

// ---------------------------------------------------------------------------
// Resolution and EDID

int BrowsePropertyInputWidget::getMaxBandWidth() const
{
    return InputTiming::maxBandWidth(m_iSource);
}

InputSourceEDIDParam *BrowsePropertyInputWidget::shownTiming(const inputParas *group) const
{
    // Offline the panes keep every input's timing under its own code, also
    // for an input of several links: the first link's key finds nothing there.
    if (!DEVICE_ISONLINE)
        return edidRecord(group, m_iSource, m_iSource);
    // Online the lookup depends on the capability too, since an input of several links is not
    // filed under its own code alone. The result can be null, which callers test for.
    return currentTiming(group, m_pCapability, m_iSource);
}

void BrowsePropertyInputWidget::updateCurrentResolution()
{
    if (!m_pInput || !m_pCapability || !m_pControl)
        return;
    InputSourceEDIDParam *timing = shownTiming(m_pInput);
    // Without a timing the previous text stays.
    if (!timing)
        return;
    const bool channelA = m_pControl->getCHAActiveState();
    bool shown = channelA;
    // On device types other than 0, channel B counts as well, provided picture-in-picture is
    // shown. With A idle and B active such a device shows the resolution, while type 0 shows
    // dashes.
    if (m_pCapability->DeviceType != 0)
        shown = channelA || (m_bShowPip && m_pControl->getCHBActiveState());
    if (!shown) {
        m_pResolutionValue->setText(QStringLiteral("----"));
        return;
    }
    m_pResolutionValue->setText(QStringLiteral("%1 * %2 @%3Hz")
                                    .arg(timing->getWidth())
                                    .arg(timing->getHeight())
                                    .arg(InputTiming::rateText(m_dRefresh)));
}

void BrowsePropertyInputWidget::updateEDID()
{
    applyEDID(m_pInput);
}

void BrowsePropertyInputWidget::updateOffLineEDID()
{
    applyEDID(offlineInput());
}

// Loads the timing of the current source from group and hands the result to both panes. The full
// resolution list decides which pane opens; the list filtered by bandwidth is set afterwards.
void BrowsePropertyInputWidget::applyEDID(inputParas *group)
{
    if (!m_pInput || !m_pCapability)
        return;
    InputSourceEDIDParam *timing = shownTiming(group);
    if (!timing)
        return;
    // Written without spaces, as in the list entries it is compared with. 1920*1080 opens the
    // preset pane if the list has that entry, and the custom pane otherwise.
    const QString size = QStringLiteral("%1*%2").arg(timing->getWidth()).arg(timing->getHeight());
    const QStringList full = InputTiming::splitList(m_pCapability->m_resolutionParam->Resolution);
    m_pPreset->delete1366Resolution(hdmiOrDpSource());
    m_pPreset->setResolutionList(full);
    if (full.contains(size)) {
        // setChecked() does not emit clicked(), so the slot that switches the panes is called by
        // hand.
        m_pPresetRadio->setChecked(true);
        slot_preinstallRadioClicked();
    } else {
        m_pCustomRadio->setChecked(true);
        slot_customRadioClicked();
    }
    // Must be set before updateResolutionList(), which filters by this rate unless m_bPresetRate
    // is false.
    m_dRefresh = timing->getRate();
    updateResolutionList();
    m_pPreset->setCurrentSource(m_iSource);
    m_pCustom->setCurrentSource(m_iSource);
    m_pPreset->setInputCardParas(m_pInput, m_pCapability, m_pControl);
    m_pCustom->setInputCardParas(m_pInput, m_pCapability, m_pControl, m_identity);
}

// Settles the rate, then offers the resolutions that the source's bandwidth allows at it. As long
// as m_bPresetRate is false the rate shown in the preset pane replaces m_dRefresh.
void BrowsePropertyInputWidget::updateResolutionList()
{
    if (!m_pCapability)
        return;
    const ResolutionParam *res = m_pCapability->m_resolutionParam;
    double rate = m_dRefresh;
    if (!m_bPresetRate) {
        rate = m_pPreset->getcurrentRefresh();
        m_dRefresh = rate;
    }
    // If checkRate() gives a different rate, that one is kept and used for the filter.
    if (InputTiming::checkRate(rate) != rate)
        m_dRefresh = InputTiming::checkRate(rate);
    m_supported = InputTiming::supported(res->Resolution, m_dRefresh, res->hBlankPix, res->vBlankPix,
                                         getMaxBandWidth());
    m_pPreset->setResolutionList(m_supported);
}

// Tests a newly chosen rate against the bandwidth for the resolution shown. If it fits it becomes
// the current rate and the resolution list is filtered again. If not, the pane goes back to the
// old one: choosing 120 while m_dRefresh is 60 puts 60 back.
void BrowsePropertyInputWidget::slot_preinstallRefreshCurrentIndexChanged(const QString &text)
{
    if (!m_pCapability)
        return;
    const ResolutionParam *res = m_pCapability->m_resolutionParam;
    int width = 0;
    int height = 0;
    // Text without a '*', such as an empty entry, has no size to test.
    if (m_pPreset->getcurrentResolution().split(QLatin1Char('*')).size() < 2)
        return;
    InputTiming::parseSize(m_pPreset->getcurrentResolution(), &width, &height);
    const double rate = InputTiming::rateFromText(text);
    if (InputTiming::fits(InputTiming::checkRate(rate), res->hBlankPix, res->vBlankPix, width, height,
                          getMaxBandWidth())) {
        m_dRefresh = rate;
        m_bPresetRate = true;
        updateResolutionList();
    } else {
        m_bPresetRate = false;
        m_pPreset->setCurrentRefresh(InputTiming::rateText(m_dRefresh));
    }
    if (!DEVICE_ISONLINE) {
        // Stored after either outcome, so the record holds the rate that is in force and not a
        // refused one.
        if (InputSourceEDIDParam *timing = edidRecord(offlineInput(), m_iSource, m_iSource))
            timing->storeRate(m_dRefresh);
    }
}

void BrowsePropertyInputWidget::slot_preinstallRadioClicked()
{
    const bool preset = m_pPresetRadio->isChecked();
    m_pPreset->setVisible(preset);
    m_pCustom->setVisible(!preset);
    // The height goes to 0 together with the visibility, because setMiddleContentFrameHeight()
    // adds the preset pane's height in both modes.
    m_pPreset->setFixedHeight(preset ? 75 : 0);
    setMiddleContentFrameHeight();
}

void BrowsePropertyInputWidget::slot_customRadioClicked()
{
    const bool custom = m_pCustomRadio->isChecked();
    m_pPreset->setVisible(!custom);
    m_pCustom->setVisible(custom);
    m_pPreset->setFixedHeight(custom ? 0 : 75);
    // The custom pane works out its height first; the frame height is taken from it in the next
    // call.
    m_pCustom->calCustomWidgetHeight();
    setMiddleContentFrameHeight();
}

// ---------------------------------------------------------------------------
// Heights

void BrowsePropertyInputWidget::setTopContentFrameHeight()
{
    // The 30 is two gaps of 15. With both rows 30 high this gives 90, the list's 30 makes it 120,
    // and a visible arrange button of 30 with its gap brings it to 165.
    int rows = m_pDataBits->height() + m_pResolutionValue->height() + 30;
    if (!m_pArrangeBtn->isHidden())
        rows += m_pArrangeBtn->height() + 15;
    // isHidden() asks whether the list itself was hidden; isVisible() would also be false while
    // the whole page is not on screen. Online the list's height counts even when it is hidden,
    // because the source name takes its place.
    if (!DEVICE_ISONLINE && m_pSourceList->isHidden())
        m_pTop->setFixedHeight(rows);
    else
        m_pTop->setFixedHeight(m_pSourceList->height() + rows);
    setContentHeight();
}

void BrowsePropertyInputWidget::setMiddleContentFrameHeight()
{
    // Title, radio row and one pane with two gaps of 15: 20 + 20 + 75 + 30 = 145 for presets when
    // both lines are 20 high. In custom mode the preset pane adds 0 and the custom pane's own
    // height is added.
    int h = m_pSectionTitle->height() + m_pRadioRow->height() + m_pPreset->height() + 30;
    if (m_pCustomRadio->isChecked())
        h += m_pCustom->getHeight();
    m_pMiddle->setFixedHeight(h);
    setContentHeight();
}

void BrowsePropertyInputWidget::setContentHeight()
{
    // Needed while the page is being built, when the height methods run before the last parts
    // exist.
    if (!m_pTop || !m_pMiddle || !m_pApplyBtn || !m_pUpperDivider || !m_pLowerDivider)
        return;
    // The last 30 is the layout's top margin. With a top of 120, a middle of 145 and a button of
    // 30, the height is 120 + 145 + 30 + 6 * 20 + 30 = 445 plus the two dividers. Hidden parts
    // count too, so hiding the button offline does not shrink the page.
    setFixedSize(382, m_pTop->height() + m_pUpperDivider->height() + m_pMiddle->height() + m_pLowerDivider->height()
                          + m_pApplyBtn->height() + 6 * PageSpacing + 30);
}

} // namespace Tovel
