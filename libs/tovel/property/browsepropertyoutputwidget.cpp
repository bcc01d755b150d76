/*
 * Builds the output page and keeps it in step with the selected device: splicing, main picture,
 * second picture, source sync and picture offset. Selecting a device stores its parameter groups
 * and runs refresh(), which shows the parts the capability allows and loads their values. Edits go
 * to the device's own output while online and to a separate offline output otherwise, so the slots
 * check the connection each time they run. The page has a fixed size, so a slot that shows or
 * hides a part must also recompute the heights, from the section up to the whole page.
 */
#include "browsepropertyoutputwidget.h"

#include "controlsutil.h"
#include "outputmainscreenwidget.h"
#include "outputsecondscreenwidget.h"
#include "propertyhelpers.h"
#include "spliceshowwidget.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// The button comes back without a caption or connection; updateLanguage() sets the text and the
// final width. The object name is set before the style sheet because Qt does not re-evaluate name
// selectors when the name changes later.
PushButtonEx *makeApply(QWidget *parent)
{
    auto *button = new PushButtonEx(parent);
    button->setObjectName(QStringLiteral("NoActivedPushButton"));
    button->setFixedSize(80, 30);
    button->setStyleSheet(sharedStyle());
    return button;
}

// The row has no parent here; the addLayout() call it is passed to takes ownership.
QHBoxLayout *rightAligned(QWidget *w)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 10, 0);
    row->addStretch();
    row->addWidget(w);
    return row;
}
} // namespace

// Creates all parts first, then connects them, then sets the texts and computes the heights,
// because the last steps read controls from every section.
BrowsePropertyOutputWidget::BrowsePropertyOutputWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";background:rgb(48,50,56);"));
    setFixedWidth(382);

    m_pSpliceSection = new QFrame(this);
    m_pSpliceSection->setFrameShape(QFrame::NoFrame);
    auto *splice = new QVBoxLayout(m_pSpliceSection);
    splice->setSpacing(15);
    splice->setContentsMargins(10, 0, 0, 0);
    m_pSpliceBox = new CheckBoxEx(m_pSpliceSection);
    m_pSpliceBox->setFixedSize(200, Controls::lineHeight(m_pSpliceBox, 20));
    m_pSpliceBox->setStyleSheet(sharedStyle());
    m_pSplice = new SpliceShowWidget(m_pSpliceSection);
    m_pSplice->hide();
    m_pSpliceApply = makeApply(m_pSpliceSection);
    m_pSpliceApply->hide();
    splice->addWidget(m_pSpliceBox);
    auto *spliceRow = new QHBoxLayout;
    spliceRow->setContentsMargins(10, 0, 0, 0);
    spliceRow->addWidget(m_pSplice);
    splice->addLayout(spliceRow);
    splice->addLayout(rightAligned(m_pSpliceApply));

    // By reference, so that the new divider lands in the member array and not in a loop copy.
    for (QWidget *&separator : m_pSeparators)
        separator = makeDivider(this);
    m_pMain = new OutPutMainScreenWidget(this);
    m_pMain->setWindowPropertyOutput(this);

    m_pSecondSection = new QFrame(this);
    m_pSecondSection->setFrameShape(QFrame::NoFrame);
    auto *second = new QVBoxLayout(m_pSecondSection);
    second->setSpacing(15);
    second->setContentsMargins(10, 0, 0, 0);
    m_pSecondBox = new CheckBoxEx(m_pSecondSection);
    m_pSecondBox->setFixedSize(200, Controls::lineHeight(m_pSecondBox, 20));
    m_pSecondBox->setChecked(true);
    m_pSecondBox->setStyleSheet(sharedStyle());
    m_pSecond = new OutPutSecondScreenWidget(m_pSecondSection);
    m_pSecond->setWindowPropertyOutput(this);
    m_pSecondApply = makeApply(m_pSecondSection);
    m_pSecondApply->hide();
    second->addWidget(m_pSecondBox);
    auto *secondRow = new QHBoxLayout;
    secondRow->setContentsMargins(10, 0, 0, 0);
    secondRow->addWidget(m_pSecond);
    second->addLayout(secondRow);
    second->addLayout(rightAligned(m_pSecondApply));

    m_pSyncBox = new CheckBoxEx(this);
    m_pSyncBox->setFixedSize(200, Controls::lineHeight(m_pSyncBox, 20));
    m_pSyncBox->setStyleSheet(sharedStyle());

    m_pOffsetSection = new QFrame(this);
    m_pOffsetSection->setFrameShape(QFrame::NoFrame);
    auto *offset = new QVBoxLayout(m_pOffsetSection);
    offset->setSpacing(20);
    offset->setContentsMargins(25, 0, 0, 0);
    m_pOffsetTitle = new QLabel(m_pOffsetSection);
    m_pOffsetTitle->setFixedHeight(Controls::lineHeight(m_pOffsetTitle, 20));
    offset->addWidget(m_pOffsetTitle);
    // The label and box are taken as references to pointers, so the lambda fills the member fields
    // it is called with.
    auto offsetRow = [this, offset](LabelEx *&label, QSpinBox *&box) {
        auto *row = new QHBoxLayout;
        label = new LabelEx(m_pOffsetSection);
        label->setFixedWidth(70);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new SpinBoxEx(m_pOffsetSection);
        box->setFixedSize(80, 20);
        box->setRange(0, 10000);
        box->setStyleSheet(sharedStyle());
        row->addWidget(label);
        row->addWidget(box);
        row->addStretch();
        offset->addLayout(row);
    };
    offsetRow(m_pHorLabel, m_pHorOffset);
    offsetRow(m_pVerLabel, m_pVerOffset);
    m_pOffsetApply = makeApply(m_pOffsetSection);
    offset->addLayout(rightAligned(m_pOffsetApply));
    offset->addStretch();
    // Four rows leave three gaps of 20, which take 60 of the extra 120; the rest is slack.
    m_pOffsetSection->setFixedHeight(m_pOffsetTitle->height() + m_pHorLabel->height() + m_pVerLabel->height()
                                     + m_pOffsetApply->height() + 120);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(15, 30, 5, 0);
    layout->addWidget(m_pSpliceSection);
    layout->addWidget(m_pSeparators[0]);
    layout->addWidget(m_pMain);
    layout->addWidget(m_pSeparators[1]);
    layout->addWidget(m_pSecondSection);
    layout->addWidget(m_pSeparators[2]);
    auto *syncRow = new QHBoxLayout;
    syncRow->addWidget(m_pSyncBox);
    syncRow->addStretch();
    layout->addLayout(syncRow);
    layout->addWidget(m_pOffsetSection);
    layout->addStretch();

    connect(this, &BrowsePropertyOutputWidget::signals_spliceShowChecked, m_pSplice,
            &SpliceShowWidget::slot_spliceShowChecked);
    connect(this, &BrowsePropertyOutputWidget::signals_spliceShowChecked, m_pMain,
            &OutPutMainScreenWidget::slot_spliceShowChecked);
    // The tick boxes are connected through clicked(), which setChecked() does not emit. Loading a
    // value therefore triggers no slot, and refresh() has to call the slots itself.
    connect(m_pSpliceBox, &CheckBoxEx::clicked, this, &BrowsePropertyOutputWidget::slot_spliceShowCheckBoxClicked);
    connect(m_pSpliceApply, &PushButtonEx::clicked, this, &BrowsePropertyOutputWidget::slot_applyBtnClicked);
    connect(m_pSplice, &SpliceShowWidget::signals_radioBtnVisible, this,
            &BrowsePropertyOutputWidget::slot_radioBtnVisible);
    // The main picture sits directly in the page layout without a fixed-height section, so a
    // change there needs the total height alone.
    connect(m_pMain, &OutPutMainScreenWidget::signals_radioBtnClicked, this,
            &BrowsePropertyOutputWidget::slot_radioBtnClicked);
    connect(m_pSecondBox, &CheckBoxEx::clicked, this, &BrowsePropertyOutputWidget::slot_secondScreenCheckBoxClicked);
    connect(m_pSecondApply, &PushButtonEx::clicked, this,
            &BrowsePropertyOutputWidget::slot_secondScreenApplyBtnClicked);
    connect(m_pSecond, &OutPutSecondScreenWidget::signals_cutCheckedClicked, this,
            &BrowsePropertyOutputWidget::slot_cutCheckedClicked);
    connect(m_pSyncBox, &CheckBoxEx::clicked, this, &BrowsePropertyOutputWidget::slot_videoSourceChecked);
    // qOverload picks the int version, since Qt 5 also has a valueChanged taking a QString.
    connect(m_pHorOffset, qOverload<int>(&QSpinBox::valueChanged), this,
            &BrowsePropertyOutputWidget::slot_horValueChanged);
    connect(m_pVerOffset, qOverload<int>(&QSpinBox::valueChanged), this,
            &BrowsePropertyOutputWidget::slot_verValueChanged);
    connect(m_pOffsetApply, &PushButtonEx::clicked, this, &BrowsePropertyOutputWidget::slot_offsetApplyBtn);
    updateLanguage();
    // No device is set yet, so this run settles visibility and heights, emits the splice state and
    // returns before anything is stored.
    slot_spliceShowCheckBoxClicked();
    setContentHeight();
}

// Safe to repeat on a language change: it replaces texts and widths and leaves values and tick
// states alone.
void BrowsePropertyOutputWidget::updateLanguage()
{
    // The tick boxes at least their design width, the whole text where longer.
    for (const auto &box : {qMakePair(m_pSpliceBox, tr("拼接带载")), qMakePair(m_pSecondBox, tr("副画面")),
                            qMakePair(m_pSyncBox, tr("视频源同步"))}) {
        box.first->setFixedWidth(Controls::textWidthFor(box.first, box.second, 200));
        box.first->setText(box.second);
    }
    m_pSpliceApply->setText(tr("应用"));
    m_pSpliceApply->setFixedWidth(Controls::buttonWidthFor(m_pSpliceApply, m_pSpliceApply->text(), 80));
    m_pSpliceApply->setText(m_pSpliceApply->text());
    m_pSecondApply->setText(tr("应用"));
    m_pSecondApply->setFixedWidth(Controls::buttonWidthFor(m_pSecondApply, m_pSecondApply->text(), 80));
    m_pSecondApply->setText(m_pSecondApply->text());
    m_pSplice->updateLanguage();
    m_pMain->updateLanguage();
    m_pSecond->updateLanguage();
    m_pOffsetTitle->setText(tr("画面偏移"));
    const QStringList offsets{tr("水平偏移"), tr("垂直偏移")};
    fitCaptions({m_pHorLabel, m_pVerLabel}, offsets, 70);
    m_pHorLabel->setText(offsets.at(0));
    m_pVerLabel->setText(offsets.at(1));
    m_pOffsetApply->setText(tr("应用"));
    m_pOffsetApply->setFixedWidth(Controls::buttonWidthFor(m_pOffsetApply, m_pOffsetApply->text(), 80));
    m_pOffsetApply->setText(m_pOffsetApply->text());
}

void BrowsePropertyOutputWidget::updateWidgetUI()
{
    // The apply buttons serve a connected device. Offline, the slots write straight into the
    // offline output and there is nothing to send.
    m_pSpliceApply->setVisible(DEVICE_ISONLINE);
    m_pSecondApply->setVisible(DEVICE_ISONLINE);
    m_pOffsetApply->setVisible(DEVICE_ISONLINE);
    m_pMain->updateWidgetUI();
    m_pSplice->updateWidgetUI();
    m_pSecond->updateWidgetUI();
}

// Chosen anew on each call, so do not keep the result across a connection change. Either side can
// be null, and callers test for that.
outputParas *BrowsePropertyOutputWidget::outputInUse() const
{
    return DEVICE_ISONLINE ? m_pOutput.data() : offlineOutput();
}

// Accepts a null selection, or one without a parameter set: the page is then disabled and its
// group references cleared, so that later slots find nothing to write to.
void BrowsePropertyOutputWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        m_spliceEdit.drop();
        m_pOutput = nullptr;
        m_pCapability = nullptr;
        m_pInfo = nullptr;
        m_pControl = nullptr;
        m_pInput = nullptr;
        return;
    }
    setEnabled(true);
    // What m_spliceEdit keeps belongs to the outgoing device's group, so it is dropped before
    // m_pOutput moves on.
    m_spliceEdit.drop();
    m_pOutput = set->m_pOutputParas;
    m_pCapability = set->m_pCapability;
    m_pInfo = set->m_pInfoParas;
    m_pControl = set->m_pControlParas;
    m_pInput = set->m_pInputParas;
    // The flag is set and cleared here rather than inside refresh(), which has several early
    // returns that would otherwise leave it on.
    m_pMain->setRefreshing(true);
    refresh();
    m_pMain->setRefreshing(false);
}

// Covers the parts that are an alternative to the offset section; refresh() switches that section
// itself. Later steps in refresh() then narrow the result by capability.
void BrowsePropertyOutputWidget::sectionSwitch(bool on)
{
    // The list type is written out because the pointers have different classes and a plain braced
    // list could not be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pSpliceSection, m_pSeparators[0], m_pMain, m_pSeparators[1],
                                                        m_pSecondSection, m_pSeparators[2], m_pSyncBox})
        w->setVisible(on);
    m_pSpliceApply->setVisible(on && DEVICE_ISONLINE);
    m_pSecondApply->setVisible(on && DEVICE_ISONLINE);
}

// Loads the controls from the stored groups. All five references must be set, otherwise the page
// is left as it was. The order matters: tick boxes are set first, the sub-widgets get their groups
// next, and the slots run last because they act on both.
void BrowsePropertyOutputWidget::refresh()
{
    if (!m_pOutput || !m_pInfo || !m_pControl || !m_pInput || !m_pCapability)
        return;
    if (m_pCapability->DeviceType != 0) {
        m_pOffsetSection->hide();
        sectionSwitch(true);
    } else {
        m_pOffsetSection->show();
        sectionSwitch(false);
        // Without the blockers setValue() would run the value slots, which would write the loaded
        // number back into the output in use. They last until the end of this branch.
        const QSignalBlocker bh(m_pHorOffset);
        const QSignalBlocker bv(m_pVerOffset);
        m_pHorOffset->setValue(m_pOutput->HorOffset);
        m_pVerOffset->setValue(m_pOutput->VerOffset);
        // With signals blocked the slots do not update these copies, so they are read back from
        // the boxes. That also takes in the range limit: a stored 12000 shows as 10000, and 10000
        // is what the apply button would pass on.
        m_iHorOffset = m_pHorOffset->value();
        m_iVerOffset = m_pVerOffset->value();
    }
    const bool mosaic = m_pCapability->m_videoProcessProperty->Mosaic;
    // This runs for either device type and so has the last word over sectionSwitch() on the splice
    // parts.
    m_pSpliceSection->setVisible(mosaic);
    m_pSpliceBox->setVisible(mosaic);
    m_pSplice->setVisible(mosaic);
    m_pSeparators[0]->setVisible(mosaic);
    m_pSpliceApply->setVisible(mosaic && DEVICE_ISONLINE);
    if (mosaic) {
        MosaicParas *group = nullptr;
        if (DEVICE_ISONLINE)
            group = m_pOutput->getMosaicParas();
        else if (outputParas *offline = offlineOutput())
            group = offline->getMosaicParas();
        // Without a splice group the rest of the refresh is skipped, so the parts below keep their
        // previous contents.
        if (!group)
            return;
        m_pSpliceBox->setChecked(group->getMosaicMode() != 0);
        m_pSplice->setOutPutParas(m_pOutput, m_pCapability);
    }
    m_pMain->setOutPutParas(m_pOutput, m_pCapability, m_pInfo, m_pControl, m_pInput);
    // The main picture must already hold this device's groups when the splice signal reaches it. A
    // device without splicing gets a plain false, which clears the state left by the previous
    // device and skips the storing done in the slot.
    if (mosaic)
        slot_spliceShowCheckBoxClicked();
    else
        emit signals_spliceShowChecked(false);
    if (outputParas *shown = outputInUse())
        m_pSecondBox->setChecked(shown->getShowPipParas());
    m_pSecond->setOutPutParas(m_pOutput, m_pCapability, m_pInfo, m_pControl, m_pInput);
    // Called by hand to bring visibility and height in line with the box. Online the box was just
    // loaded from the same flag, so the slot finds no difference and stores nothing.
    slot_secondScreenCheckBoxClicked();
    const bool sync = m_pCapability->m_sendProperty->VideoSourceSync;
    m_pSyncBox->setVisible(sync);
    m_pSeparators[2]->setVisible(sync);
    m_pSyncBox->setChecked(m_pOutput->Sync);
}

// Runs on a click and also from the constructor and refresh(), so it must cope with missing groups
// and must not record a change when none was made.
void BrowsePropertyOutputWidget::slot_spliceShowCheckBoxClicked()
{
    const bool on = m_pSpliceBox->isChecked();
    if (on) {
        // While splicing is ticked this section's own apply button is hidden, since that button
        // sends nothing but the off state, and source sync is locked.
        m_pSplice->show();
        m_pSyncBox->setEnabled(false);
        m_pSpliceApply->hide();
    } else {
        m_pSplice->hide();
        m_pSyncBox->setEnabled(true);
        if (m_pCapability)
            m_pSpliceApply->setVisible(DEVICE_ISONLINE && m_pCapability->m_videoProcessProperty->Mosaic);
    }
    // Must follow the visibility changes and precede the early return below, because ticking also
    // changes the height.
    setSpliceHeight();
    emit signals_spliceShowChecked(on);
    if (on || !m_pOutput || !m_pOutput->getMosaicParas())
        return;
    // Unticked: splicing off is stored, and sent only with the apply button.
    if (DEVICE_ISONLINE) {
        MosaicParas *group = m_pOutput->getMosaicParas();
        // The test keeps a refresh of an already unspliced device from leaving a pending edit.
        // keep() comes before the change, while the group still holds the old mode.
        if (group->getMosaicMode() != 0) {
            m_spliceEdit.keep(group);
            group->setMosaicMode(MosaicMode_Off);
        }
    } else if (outputParas *offline = offlineOutput()) {
        if (MosaicParas *group = offline->getMosaicParas())
            group->setMosaicMode(MosaicMode_Off);
    }
}

// Sends splicing off. The mode is set again inside the edit, so that what applyMosaic() sends does
// not depend on an earlier click having stored it.
void BrowsePropertyOutputWidget::slot_applyBtnClicked()
{
    if (!m_pOutput || !m_pOutput->getMosaicParas())
        return;
    MosaicParas *group = m_pOutput->getMosaicParas();
    m_spliceEdit.editUnlessRefused(group, [group] {
        group->setMosaicMode(MosaicMode_Off);
        group->applyMosaic();
    });
}

void BrowsePropertyOutputWidget::slot_radioBtnVisible()
{
    setSpliceHeight();
}

void BrowsePropertyOutputWidget::slot_radioBtnClicked()
{
    setContentHeight();
}

// Updates the layout first and stores afterwards, so the section follows the box even when one of
// the returns below prevents storing.
void BrowsePropertyOutputWidget::slot_secondScreenCheckBoxClicked()
{
    const bool on = m_pSecondBox->isChecked();
    m_pSecond->setVisible(on);
    // The button appears for the unticked state, as applying here means switching the second
    // picture off.
    m_pSecondApply->setVisible(!on && DEVICE_ISONLINE);
    setSecondHeight();
    if (!m_pOutput)
        return;
    if (!DEVICE_ISONLINE) {
        if (outputParas *offline = offlineOutput()) {
            // Offline the flag is held in two places, the group and the output, and both are
            // written to stay equal.
            offline->getPipParas()->ShowPipParas = on;
            offline->setShowPipParas(offline, on);
        }
        return;
    }
    // Above 255 the flag is left as it is: with 255 the click is still stored, with 256 it is not.
    if (m_pControl && m_pControl->getVideoSourceInputCHA() > 255)
        return;
    // Compared first, so that the call from refresh() does not write an unchanged flag.
    if (m_pOutput->getShowPipParas() != on)
        m_pOutput->setShowPipParas(m_pOutput, on);
}

// Switches the second picture off on the device, or puts the shown flag back if the edit is
// refused. Without an output it just runs the scaling step.
void BrowsePropertyOutputWidget::slot_secondScreenApplyBtnClicked()
{
    if (!m_pOutput) {
        getAllOutPutMianAndScreen();
        return;
    }
    PipParas *group = m_pOutput->getPipParas();
    // Read before the edit, which overwrites it. The flag sits on the output while the edit is
    // given the group, so it is restored here by hand: if it was true and the edit is refused, it
    // becomes true again.
    const bool shown = m_pOutput->getShowPipParas();
    if (!editUnlessRefused(group, [&] {
            getAllOutPutMianAndScreen();
            m_pOutput->setShowPipParas(m_pOutput, false);
            group->applyPip();
        }))
        m_pOutput->setShowPipParas(m_pOutput, shown);
}

void BrowsePropertyOutputWidget::slot_cutCheckedClicked()
{
    setSecondHeight();
}

// The box is the source of the value, and just one of the two outputs is written, through a
// different call online than offline.
void BrowsePropertyOutputWidget::slot_videoSourceChecked()
{
    if (!m_pOutput)
        return;
    if (DEVICE_ISONLINE)
        m_pOutput->setSync(m_pSyncBox->isChecked());
    else if (outputParas *offline = offlineOutput())
        offline->storeSync(m_pSyncBox->isChecked());
}

// Keeps the number for slot_offsetApplyBtn() and stores it in the output in use. With keyboard
// tracking on, typing 120 into an emptied box runs this for 1, 12 and 120, so keep it cheap.
void BrowsePropertyOutputWidget::slot_horValueChanged(int value)
{
    m_iHorOffset = value;
    if (outputParas *target = outputInUse())
        target->storeInt(&outputParas::HorOffset, value);
}

void BrowsePropertyOutputWidget::slot_verValueChanged(int value)
{
    m_iVerOffset = value;
    if (outputParas *target = outputInUse())
        target->storeInt(&outputParas::VerOffset, value);
}

// Passes both offsets together, so changing one sends the other along unchanged. This relies on
// refresh() having loaded both copies.
void BrowsePropertyOutputWidget::slot_offsetApplyBtn()
{
    if (m_pCapability && m_pOutput)
        m_pOutput->setDevOffset(m_iHorOffset, m_iVerOffset);
}

// Covers both picture widgets, so that an apply of the second picture also takes in the main one.
void BrowsePropertyOutputWidget::getAllOutPutMianAndScreen()
{
    m_pMain->getScalingData();
    m_pSecond->getScalingData();
}

// Goes by the tick state, not isVisible(), which is false for a child while the page itself is
// hidden. With a box of 20 and a button of 30, unticked gives 20 + 15 + 30 = 65 online and 20
// offline; the 15 is the section's spacing. Ends by resizing the page, whose total includes this
// section.
void BrowsePropertyOutputWidget::setSpliceHeight()
{
    int h = m_pSpliceBox->height();
    if (m_pSpliceBox->isChecked())
        h += m_pSplice->getHeight() + 15;
    else if (DEVICE_ISONLINE)
        h += 15 + m_pSpliceApply->height();
    m_pSpliceSection->setFixedHeight(h);
    setContentHeight();
}

// Same scheme as the splice section. The 30 is the button height set in makeApply() and must
// change with it.
void BrowsePropertyOutputWidget::setSecondHeight()
{
    int h = m_pSecondBox->height();
    if (m_pSecondBox->isChecked())
        h += m_pSecond->getHeight() + 15;
    else if (DEVICE_ISONLINE)
        h += 15 + 30;
    m_pSecondSection->setFixedHeight(h);
    setContentHeight();
}

// Last step of every height change: the section heights must be up to date before it runs. Of the
// 170, six gaps of 20 and the top margin of 30 take 150. If the layout's spacing, margins or
// number of parts change, this number has to follow.
void BrowsePropertyOutputWidget::setContentHeight()
{
    if (!m_pSpliceSection || !m_pMain || !m_pSecondSection || !m_pSyncBox || !m_pSeparators[2])
        return;
    setFixedSize(382, m_pSpliceSection->height() + m_pSeparators[0]->height() + m_pMain->getHeight()
                          + m_pSeparators[1]->height() + m_pSecondSection->height() + m_pSeparators[2]->height()
                          + m_pSyncBox->height() + 170);
}

} // namespace Tovel
