/*
 * Builds and runs the form for the second picture: an optional crop of the channel B source, the
 * window on the screen and the opacity. setOutPutParas() takes the groups, links to the PIP group
 * in use and calls refresh(), which loads the boxes with their signals blocked. After that, each
 * user edit passes through fieldChanged() or sliderChanged() straight into the group, and changes
 * made elsewhere come back through slotParasChanged(). Online the form works on the device's own
 * group, offline on the one from offlinePip(). The cached screen and source sizes set by refresh()
 * bound all later edits.
 */
#include "outputsecondscreenwidget.h"

#include "controlsutil.h"
#include "browsepropertyoutputwidget.h"
#include "inputtiming.h"
#include "outputmainscreenwidget.h"
#include "propertyhelpers.h"

#include "ideviceadapter.h"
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
// Looked up afresh on each call instead of being cached, and null when there is no offline output,
// so callers have to test the result.
PipParas *offlinePip()
{
    outputParas *output = offlineOutput();
    return output ? output->getPipParas() : nullptr;
}

// Writes both sizes on success and neither on failure. Callers pass the cached source size
// directly, so after a false result the previous size is still in place.
bool channelBTimingSize(const controlParas *control, const inputParas *input, int *width, int *height)
{
    if (!control || !input)
        return false;
    const int source = control->getVideoSourceInputCHB();
    InputSourceEDIDParam *timing = edidRecord(input, source, source);
    if (!timing)
        return false;
    *width = timing->getWidth();
    *height = timing->getHeight();
    return true;
}
} // namespace

// The order matters: the boxes are created before pairRow() places them, and the signals are
// connected only after the initial ranges and the check state are set, so building the form runs
// no handler.
OutPutSecondScreenWidget::OutPutSecondScreenWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCrop = new CheckBoxEx(this);
    m_pCrop->setChecked(true);
    m_pCrop->setFixedHeight(Controls::lineHeight(m_pCrop, 20));
    m_pCrop->setStyleSheet(sharedStyle());
    layout->addWidget(m_pCrop);
    for (int i = 0; i < FieldCount; ++i) {
        auto *box = new SpinBoxEx(this);
        box->setFixedSize(60, 20);
        // Opacity shares the slider's range of 0 to 15. The wide range of the other boxes only
        // holds until refresh() knows the real screen and source sizes.
        box->setRange(0, i == Opacity ? 15 : 99999);
        // Widths step by two because fieldChanged() accepts only even widths. With a step of one,
        // an upward step from 800 to 801 would be rounded back to 800 and the arrow would seem
        // stuck.
        box->setSingleStep(i == CropW || i == WinW ? 2 : 1);
        m_pBoxes[i] = box;
    }
    // Lays out one row of two captioned boxes, with an optional title in front. Captions of crop
    // rows are also collected in m_cropCaptions, so that showCropRows() can hide them together
    // with their boxes.
    auto pairRow = [this, layout](int indent, QWidget *title, int gap, int first, int second, const char *a,
                                  const char *b, bool crop) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(indent, 0, 0, 0);
        row->setSpacing(0);
        if (title) {
            row->addWidget(title);
            row->addSpacing(gap);
        }
        auto *la = new QLabel(QLatin1String(a), this);
        auto *lb = new QLabel(QLatin1String(b), this);
        if (crop)
            m_cropCaptions << la << lb;
        row->addWidget(la);
        row->addSpacing(15);
        row->addWidget(m_pBoxes[first]);
        row->addSpacing(40);
        row->addWidget(lb);
        row->addSpacing(15);
        row->addWidget(m_pBoxes[second]);
        row->addStretch();
        layout->addLayout(row);
    };
    pairRow(60, nullptr, 0, CropW, CropH, "W", "H", true);
    pairRow(65, nullptr, 0, CropX, CropY, "X", "Y", true);
    m_pSizeTitle = new LabelEx(this);
    m_pSizeTitle->setFixedWidth(45);
    m_pSizeTitle->setFixedHeight(Controls::lineHeight(m_pSizeTitle, 20));
    pairRow(0, m_pSizeTitle, 15, WinW, WinH, "W", "H", false);
    m_pPosTitle = new LabelEx(this);
    m_pPosTitle->setFixedWidth(45);
    m_pPosTitle->setFixedHeight(Controls::lineHeight(m_pPosTitle, 20));
    pairRow(0, m_pPosTitle, 20, WinX, WinY, "X", "Y", false);
    auto *opacity = new QHBoxLayout;
    opacity->setContentsMargins(8, 0, 0, 0);
    opacity->setSpacing(0);
    m_pOpacityTitle = new LabelEx(this);
    m_pOpacityTitle->setFixedWidth(45);
    m_pOpacityTitle->setFixedHeight(Controls::lineHeight(m_pOpacityTitle, 20));
    m_pSlider = new SliderEx(this);
    m_pSlider->setFixedWidth(140);
    m_pSlider->setRange(0, 15);
    opacity->addWidget(m_pOpacityTitle);
    opacity->addSpacing(15);
    opacity->addWidget(m_pSlider);
    opacity->addSpacing(30);
    opacity->addWidget(m_pBoxes[Opacity]);
    opacity->addStretch();
    layout->addLayout(opacity);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 10, 0);
    m_pApply = new PushButtonEx(this);
    m_pApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApply->setFixedSize(80, 30);
    m_pApply->setStyleSheet(sharedStyle());
    buttons->addStretch();
    buttons->addWidget(m_pApply);
    layout->addLayout(buttons);
    layout->addStretch();

    for (int i = 0; i < FieldCount; ++i) {
        // The index is captured by value, so each connection keeps its own field number after the
        // loop has moved on.
        connect(m_pBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this,
                [this, i](int value) { fieldChanged(i, value); });
    }
    connect(m_pSlider, &QSlider::valueChanged, this, &OutPutSecondScreenWidget::sliderChanged);
    // The clicked signal reports user clicks but not setChecked(), so refresh() can set the box
    // without running this slot, although it doesn't block the check box.
    connect(m_pCrop, &CheckBoxEx::clicked, this, &OutPutSecondScreenWidget::slot_cutCheckBoxClicked);
    connect(m_pApply, &PushButtonEx::clicked, this, &OutPutSecondScreenWidget::slot_applyBtnClicked);
    updateLanguage();
    setContentHeight();
    setStyleSheet(QStringLiteral("OutPutSecondScreenWidget{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
}

void OutPutSecondScreenWidget::updateLanguage()
{
    const QStringList titles{tr("大小"), tr("位置"), tr("透明度")};
    fitCaptions({m_pSizeTitle, m_pPosTitle, m_pOpacityTitle}, titles, 45);
    m_pSizeTitle->setText(titles.at(0));
    m_pPosTitle->setText(titles.at(1));
    m_pOpacityTitle->setText(titles.at(2));
    m_pCrop->setText(tr("截取"));
    m_pApply->setText(tr("应用"));
    // As wide as the language's text needs.
    m_pApply->setFixedWidth(Controls::buttonWidthFor(m_pApply, m_pApply->text(), 80));
    m_pApply->setText(m_pApply->text());
}

void OutPutSecondScreenWidget::updateWidgetUI()
{
    // setContentHeight() counts the button's height under the same condition, so the two have to
    // change together.
    m_pApply->setVisible(DEVICE_ISONLINE);
}

// Chooses the group that user edits are written to. It may be null in either state.
PipParas *OutPutSecondScreenWidget::groupInUse() const
{
    return DEVICE_ISONLINE ? m_pPip.data() : offlinePip();
}

// Can be called again for another device: the old links are cut before new ones are made, so a
// change never triggers two refreshes through leftover connections. The group to watch is chosen
// at the time of the call, so moving the links between the online and the offline group takes
// another call.
void OutPutSecondScreenWidget::setOutPutParas(outputParas *output, DeviceCapability *capability, infoParas *info,
                                              controlParas *control, inputParas *input)
{
    m_pOutput = output;
    m_pCapability = capability;
    m_pInfo = info;
    m_pControl = control;
    m_pInput = input;
    m_pPip = output ? output->getPipParas() : nullptr;
    m_cropEdit.drop();
    for (QMetaObject::Connection &link : m_links)
        disconnect(link);
    if (PipParas *watched = DEVICE_ISONLINE ? m_pPip.data() : offlinePip()) {
        m_links[0] = connect(watched, &PipParas::sigParasChanged, this, &OutPutSecondScreenWidget::slotParasChanged);
        m_links[1] = connect(watched, &PipParas::sigPIPParasChanged, this,
                             &OutPutSecondScreenWidget::slotParasChanged);
    }
    refresh();
}

void OutPutSecondScreenWidget::showCropRows(bool shown)
{
    for (QWidget *w : qAsConst(m_cropCaptions))
        w->setVisible(shown);
    // Relies on the four crop fields being consecutive, from CropW to CropY.
    for (int i = CropW; i <= CropY; ++i)
        m_pBoxes[i]->setVisible(shown);
}

void OutPutSecondScreenWidget::refresh()
{
    // Counted before the checks below, so calls that return early are included.
    ++m_iRefreshes;
    if (!m_pOutput || !m_pCapability || !m_pInput || !m_pControl)
        return;
    PipParas *group = nullptr;
    const bool opacity = m_pCapability->m_videoProcessProperty->ChannelBOpacity;
    m_pOpacityTitle->setVisible(opacity);
    m_pSlider->setVisible(opacity);
    m_pBoxes[Opacity]->setVisible(opacity);
    if (DEVICE_ISONLINE) {
        if (!m_pInfo)
            return;
        m_iScreenW = int(m_pInfo->getXResulution());
        m_iScreenH = int(m_pInfo->getYResulution());
        const int source = m_pControl->getVideoSourceInputCHB();
        // Sources of fixed size are taken as 1920 x 1080 without looking up a timing record. For
        // other sources a missing record ends the refresh and leaves the values already in the
        // boxes.
        if (InputTiming::isFixedSizeSource(source)) {
            m_iSourceW = 1920;
            m_iSourceH = 1080;
        } else if (!channelBTimingSize(m_pControl, m_pInput, &m_iSourceW, &m_iSourceH)) {
            return;
        }
        group = m_pPip;
    } else {
        // A device group is required even offline, although the values shown then come from the
        // offline group.
        if (!m_pPip)
            return;
        group = offlinePip();
        m_iScreenW = int(SCREEN_WIDTH);
        m_iScreenH = int(SCREEN_HEIGHT);
        m_iSourceW = int(SOURCE_WIDTH);
        m_iSourceH = int(SOURCE_HEIGHT);
    }
    if (!group)
        return;
    // Showing a device writes nothing into its group: ranges first, then the
    // values, with every handler blocked.
    SignalBlockers blockers;
    for (QSpinBox *box : m_pBoxes)
        blockers.add(box);
    blockers.add(m_pSlider);
    // The ranges are first opened as far as the smallest partner allows, because setValue() clamps
    // to the current range and limits left from the previous device could cut the new values. On a
    // 1920 wide screen X may first reach 1920 - 128 = 1792, and limitScreenSizePos() then tightens
    // this to the loaded width.
    m_pBoxes[WinW]->setRange(128, m_iScreenW);
    m_pBoxes[WinH]->setRange(64, m_iScreenH);
    m_pBoxes[WinX]->setRange(0, qMax(0, m_iScreenW - 128));
    m_pBoxes[WinY]->setRange(0, qMax(0, m_iScreenH - 64));
    m_pBoxes[CropW]->setRange(64, qMax(64, m_iSourceW));
    m_pBoxes[CropH]->setRange(48, qMax(48, m_iSourceH));
    m_pBoxes[CropX]->setRange(0, qMax(0, m_iSourceW - 64));
    m_pBoxes[CropY]->setRange(0, qMax(0, m_iSourceH - 48));
    // Despite the getter's name, true means that cropping is on: it ticks the box and shows the
    // crop rows.
    const bool crop = group->getPIPCropDisabl();
    m_pCrop->setChecked(crop);
    if (crop) {
        m_pBoxes[CropW]->setValue(group->getPIPCropWidth());
        m_pBoxes[CropH]->setValue(group->getPIPCropHeight());
        m_pBoxes[CropX]->setValue(group->getPIPCropOffsetX());
        m_pBoxes[CropY]->setValue(group->getPIPCropOffsetY());
    }
    showCropRows(crop);
    m_pBoxes[WinW]->setValue(group->getPIPWindowWidth());
    m_pBoxes[WinH]->setValue(group->getPIPWindowHeight());
    m_pBoxes[WinX]->setValue(group->getPIPWindowOffsetX());
    m_pBoxes[WinY]->setValue(group->getPIPWindowOffsetY());
    if (opacity) {
        m_pSlider->setValue(group->getPipTransparency());
        m_pBoxes[Opacity]->setValue(group->getPipTransparency());
    }
    // Both calls run while the blockers are still alive, so a value clamped by a tighter range
    // changes on screen but isn't written to the group.
    limitScreenSizePos();
    limitCutSizePos();
    setContentHeight();
}

// The size keeps the full range and the position gives way. With a screen 1920 wide, a width of
// 800 and X at 1500, X is limited to 1120 and moves there.
void OutPutSecondScreenWidget::limitScreenSizePos()
{
    if (!m_pInfo && DEVICE_ISONLINE)
        return;
    m_pBoxes[WinW]->setRange(128, m_iScreenW);
    m_pBoxes[WinH]->setRange(64, m_iScreenH);
    m_pBoxes[WinX]->setRange(0, m_iScreenW - m_pBoxes[WinW]->value());
    m_pBoxes[WinY]->setRange(0, m_iScreenH - m_pBoxes[WinH]->value());
}

// Here the offset wins over the size, because the sizes are limited first. With a source 1920
// wide, X at 1200 and a width of 1000, the width drops to 720, and X may then go up to 1200 and
// stays. When no timing is found online, the method goes on only for a fixed-size source, whose
// size refresh() has already set.
void OutPutSecondScreenWidget::limitCutSizePos()
{
    if (DEVICE_ISONLINE && !channelBTimingSize(m_pControl, m_pInput, &m_iSourceW, &m_iSourceH)
        && !InputTiming::isFixedSizeSource(m_pControl ? m_pControl->getVideoSourceInputCHB() : 255))
        return;
    m_pBoxes[CropW]->setRange(64, m_iSourceW - m_pBoxes[CropX]->value());
    m_pBoxes[CropH]->setRange(48, m_iSourceH - m_pBoxes[CropY]->value());
    m_pBoxes[CropX]->setRange(0, m_iSourceW - m_pBoxes[CropW]->value());
    m_pBoxes[CropY]->setRange(0, m_iSourceH - m_pBoxes[CropH]->value());
}

// Changes a partner's limits with its signals blocked, so that a clamp there can't start a nested
// fieldChanged() in the middle of the first one.
void OutPutSecondScreenWidget::narrow(int field, int minimum, int maximum)
{
    const QSignalBlocker block(m_pBoxes[field]);
    m_pBoxes[field]->setRange(minimum, maximum);
}

void OutPutSecondScreenWidget::fieldChanged(int field, int value)
{
    // An odd width is replaced by the even one below it, and setValue() re-enters this method with
    // that value. Typing 801 therefore stores 800 once, from the inner call, and the outer call
    // stops here.
    if ((field == CropW || field == WinW) && value % 2) {
        m_pBoxes[field]->setValue(value - 1);
        return;
    }
    // The slider's handler does the storing, so opacity has one path into the group. Setting the
    // box to 9 moves the slider to 9, and sliderChanged() writes the 9.
    if (field == Opacity) {
        m_pSlider->setValue(value);
        return;
    }
    PipParas *group = groupInUse();
    if (!m_pPip || !group)
        return;
    switch (field) {
    case CropW:
        // Size and offset together may not exceed the source. With a source 1920 wide, a crop
        // width of 1280 leaves X a range of 0 to 640, and an X of 300 in turn limits the width to
        // 1620.
        narrow(CropX, 0, m_iSourceW - value);
        group->setPIPCropWidth(this, value);
        break;
    case CropH:
        narrow(CropY, 0, m_iSourceH - value);
        group->setPIPCropHeight(this, value);
        break;
    case CropX:
        narrow(CropW, 64, m_iSourceW - value);
        group->setPIPCropOffsetX(this, value);
        break;
    case CropY:
        narrow(CropH, 48, m_iSourceH - value);
        group->setPIPCropOffsetY(this, value);
        break;
    case WinW:
        group->setPIPWindowWidth(this, value);
        // The window follows the same rule against the screen size, with 128 x 64 as its smallest
        // size.
        narrow(WinX, 0, m_iScreenW - value);
        break;
    case WinH:
        group->setPIPWindowHeight(this, value);
        narrow(WinY, 0, m_iScreenH - value);
        break;
    case WinX:
        group->setPIPWindowOffsetX(this, value);
        narrow(WinW, 128, m_iScreenW - value);
        break;
    case WinY:
        group->setPIPWindowOffsetY(this, value);
        narrow(WinH, 64, m_iScreenH - value);
        break;
    default: break;
    }
}

void OutPutSecondScreenWidget::sliderChanged(int value)
{
    {
        // Without the blocker the box would report back to fieldChanged(), which would set the
        // slider again.
        const QSignalBlocker block(m_pBoxes[Opacity]);
        m_pBoxes[Opacity]->setValue(value);
    }
    PipParas *group = groupInUse();
    if (m_pPip && group)
        group->setPipTransparency(this, value);
}

void OutPutSecondScreenWidget::slotParasChanged(void *sender)
{
    // The setters in this class are given this as the sender, so a change that carries the same
    // pointer is the form's own. Skipping it keeps refresh() from resetting the boxes while the
    // user is editing.
    if (sender != this)
        refresh();
}

// Copies what is on screen into m_pPip, the group from setOutPutParas(), and not into the one
// chosen by groupInUse(). With cropping off only the flag is written, so the crop numbers already
// in the group survive.
void OutPutSecondScreenWidget::getScalingData()
{
    PipParas *group = m_pPip;
    if (!group)
        return;
    if (m_pCrop->isChecked()) {
        group->setPIPCropDisabl(this, true);
        group->setPIPCropWidth(this, m_pBoxes[CropW]->value());
        group->setPIPCropHeight(this, m_pBoxes[CropH]->value());
        group->setPIPCropOffsetX(this, m_pBoxes[CropX]->value());
        group->setPIPCropOffsetY(this, m_pBoxes[CropY]->value());
    } else {
        group->setPIPCropDisabl(this, false);
    }
    group->setPIPWindowWidth(this, m_pBoxes[WinW]->value());
    group->setPIPWindowHeight(this, m_pBoxes[WinH]->value());
    group->setPIPWindowOffsetX(this, m_pBoxes[WinX]->value());
    group->setPIPWindowOffsetY(this, m_pBoxes[WinY]->value());
    group->setPipTransparency(this, m_pSlider->value());
    group->setPipTransparency(this, m_pBoxes[Opacity]->value());
}

// The rows, the height and the signal are handled before the group is tested, so the form and its
// listeners follow the click even when no group is set.
void OutPutSecondScreenWidget::slot_cutCheckBoxClicked()
{
    showCropRows(m_pCrop->isChecked());
    setContentHeight();
    emit signals_cutCheckedClicked();
    if (!m_pPip)
        return;
    if (DEVICE_ISONLINE) {
        // Has to come before the next line, so that keep() is given the group while it still has
        // its old crop flag.
        m_cropEdit.keep(m_pPip);
        m_pPip->setPIPCropDisabl(this, m_pCrop->isChecked());
        return;
    }
    if (PipParas *offline = offlinePip()) {
        offline->setPIPCropDisabl(this, m_pCrop->isChecked());
        // refresh() loads the crop boxes only when cropping is on, so they may hold older numbers
        // when the user ticks the box. They are loaded from the offline group here, blocked so
        // that nothing is written back.
        SignalBlockers blockers;
        for (int i = CropW; i <= CropY; ++i)
            blockers.add(m_pBoxes[i]);
        m_pBoxes[CropW]->setValue(offline->getPIPCropWidth());
        m_pBoxes[CropH]->setValue(offline->getPIPCropHeight());
        m_pBoxes[CropX]->setValue(offline->getPIPCropOffsetX());
        m_pBoxes[CropY]->setValue(offline->getPIPCropOffsetY());
    }
}

void OutPutSecondScreenWidget::slot_applyBtnClicked()
{
    if (!m_pPip)
        return;
    // Whether the lambda runs is left to editUnlessRefused(). Inside it the page gathers its
    // values first and applyPip() follows, so the group is up to date when it is applied. Without
    // a page the group is applied as it stands.
    m_cropEdit.editUnlessRefused(m_pPip, [this] {
        if (m_pPage)
            m_pPage->getAllOutPutMianAndScreen();
        m_pPip->applyPip();
    });
}

void OutPutSecondScreenWidget::setContentHeight()
{
    // A row is as high as its boxes, or its caption's line where taller.
    const int r = qMax(m_pBoxes[CropH]->height(), m_pSizeTitle->height());
    const int a = DEVICE_ISONLINE ? m_pApply->height() : 0;
    // This is the sum of the 15 pixel gaps: six gaps online, where the button adds a row, and five
    // offline. Hiding the crop rows removes two rows and two gaps, hence the 30. With r at 20 and
    // a button of 30, the online height is 120 + 90 + 30 = 240 with cropping and 80 + 60 + 30 =
    // 170 without.
    const int b = DEVICE_ISONLINE ? 90 : 75;
    setFixedHeight(m_pCrop->isChecked() ? 6 * r + b + a : 4 * r + (b - 30) + a);
}

} // namespace Tovel
