/*
 * Edits how a source picture is cropped and placed on the screen in three modes: scaling disabled,
 * custom and full screen. The outer widget holds the mode radios, the window figures and the apply
 * controls; the inner one holds eight boxes for the custom crop and window. setOutPutParas() binds
 * a device's objects and loads both, using a refreshing flag and blocked signals so that showing
 * values is not taken for editing. Online, edits go through the bound group's setters; offline,
 * they go to the scaling group of offlineOutput(). The mode slots also pick the visible rows and
 * recompute the fixed height.
 */
#include "outputmainscreenwidget.h"

#include "controlsutil.h"
#include "browsepropertyoutputwidget.h"
#include "inputtiming.h"
#include "propertyhelpers.h"

#include "devicesendcardparas.h"
#include "ideviceadapter.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "uifont.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

// The source size assumed offline. channelASourceSize() and setOffsetRanges() carry the same 1920
// and 1080 as literals, so the three places have to change together.
const double SOURCE_WIDTH = 1920.0;
const double SOURCE_HEIGHT = 1080.0;

namespace {
// The size of channel A's source: fixed-size inputs are 1920 x 1080, the
// others as their EDID timing says.
bool channelASourceSize(const controlParas *control, const inputParas *input, int *width, int *height)
{
    // On false the outputs are left as they were and the callers give up, so their boxes keep the
    // earlier ranges.
    if (!control || !input)
        return false;
    const int source = control->getVideoSourceInputCHA();
    if (InputTiming::isFixedSizeSource(source)) {
        *width = 1920;
        *height = 1080;
        return true;
    }
    InputSourceEDIDParam *timing = edidRecord(input, source, source);
    if (!timing)
        return false;
    *width = timing->getWidth();
    *height = timing->getHeight();
    return true;
}

ScalingParas *offlineScalingGroup()
{
    // The group is looked up on each use instead of being kept, and it is null when there is no
    // offline output, so callers test the result.
    outputParas *output = offlineOutput();
    return output ? output->getScalingParas() : nullptr;
}

QSpinBox *makeBox(QWidget *parent, int step)
{
    auto *box = new SpinBoxEx(parent);
    box->setFixedSize(60, 20);
    // This wide range holds just until refresh() or setOffsetRanges() sets one that fits the
    // source and the screen.
    box->setRange(0, 65535);
    box->setSingleStep(step);
    box->setStyleSheet(sharedStyle());
    return box;
}
} // namespace

// ---------------------------------------------------------------------------
// OutPutCustomWidget

OutPutCustomWidget::OutPutCustomWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both widths step by 2 because fieldChanged() keeps them even. With a step of 1, going up
    // from 128 would reach 129 and be put straight back to 128.
    const int steps[FieldCount] = {2, 1, 1, 1, 2, 1, 1, 1};
    for (int i = 0; i < FieldCount; ++i)
        m_pBoxes[i] = makeBox(this, steps[i]);
    // Steps, names and boxes are all indexed by field number, and row r shows fields 2r and 2r +
    // 1, so row 2 carries fields 4 and 5. A change in the order of the fields has to be made in
    // each of them.
    const char *const names[FieldCount] = {"W", "H", "X", "Y", "W", "H", "X", "Y"};
    for (int row = 0; row < 4; ++row) {
        auto *line = new QHBoxLayout;
        line->setSpacing(15);
        if (row == 1) {
            // The second row continues the crop of the first and has no caption. That leaves three
            // captions, matching the three texts in updateLanguage().
            m_pIndent = new QSpacerItem(110, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            line->addSpacerItem(m_pIndent);
        } else {
            auto *caption = new LabelEx(this);
            caption->setFixedWidth(90);
            caption->setFixedHeight(Controls::lineHeight(caption, 20));
            m_captions.append(caption);
            line->addWidget(caption);
        }
        for (int i = 0; i < 2; ++i) {
            const int field = row * 2 + i;
            line->addWidget(new QLabel(QLatin1String(names[field]), this));
            line->addWidget(m_pBoxes[field]);
        }
        line->addStretch();
        layout->addLayout(line);
    }
    for (int i = 0; i < FieldCount; ++i) {
        // One handler serves all the boxes. The index is captured by value, since the loop
        // variable is gone by the time a signal arrives.
        connect(m_pBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this,
                [this, i](int value) { fieldChanged(i, value); });
    }
    updateLanguage();
}

void OutPutCustomWidget::updateLanguage()
{
    const QStringList texts{tr("截取"), tr("输出大小"), tr("输出位置")};
    QList<QWidget *> captions;
    for (LabelEx *caption : qAsConst(m_captions))
        captions << caption;
    // This has to run before the indent is set, because the indent is taken from the caption's
    // width afterwards. A caption 90 wide gives the 110 that the constructor starts with.
    fitCaptions(captions, texts, 90);
    // The row without a caption starts where the others' boxes do.
    m_pIndent->changeSize(m_captions.first()->width() + 20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions.at(i)->setText(texts.at(i));
}

ScalingParas *OutPutCustomWidget::groupInUse() const
{
    // The target is chosen anew at each edit and not when the group was bound. It can be null in
    // both cases, and fieldChanged() allows for that.
    return DEVICE_ISONLINE ? m_pGroup.data() : offlineScalingGroup();
}

void OutPutCustomWidget::setScalingParas(ScalingParas *group, infoParas *info, controlParas *control,
                                         inputParas *input)
{
    m_pGroup = group;
    m_pInfo = info;
    m_pControl = control;
    m_pInput = input;
    // One connection to the group in use: the previous device's go first.
    for (QMetaObject::Connection &link : m_links)
        disconnect(link);
    // Two signals lead to the same slot. Without the disconnect above, each rebinding to the same
    // group would add another pair, and one change would reload the boxes several times over.
    // Disconnecting a handle that was never connected does nothing.
    if (ScalingParas *watched = DEVICE_ISONLINE ? group : offlineScalingGroup()) {
        m_links[0] = connect(watched, &ScalingParas::sigParasChanged, this, &OutPutCustomWidget::slotParasChanged);
        m_links[1] = connect(watched, &ScalingParas::sigPIPParasChanged, this, &OutPutCustomWidget::slotParasChanged);
    }
    refresh();
}

bool OutPutCustomWidget::sourceSize(int *width, int *height) const
{
    return channelASourceSize(m_pControl, m_pInput, width, height);
}

void OutPutCustomWidget::refresh()
{
    // Counts calls, including those that return early below.
    ++m_iRefreshes;
    ScalingParas *group = nullptr;
    if (DEVICE_ISONLINE) {
        // With an object missing, or no timing for the source, the boxes keep their previous
        // ranges and values.
        if (!m_pGroup || !m_pInfo || !m_pControl || !m_pInput)
            return;
        int w = 0;
        int h = 0;
        if (!sourceSize(&w, &h))
            return;
        m_iScreenW = int(m_pInfo->getXResulution());
        m_iScreenH = int(m_pInfo->getYResulution());
        m_iSourceW = w;
        m_iSourceH = h;
        group = m_pGroup;
    } else {
        m_iScreenW = int(SCREEN_WIDTH);
        m_iScreenH = int(SCREEN_HEIGHT);
        m_iSourceW = int(SOURCE_WIDTH);
        m_iSourceH = int(SOURCE_HEIGHT);
        group = offlineScalingGroup();
        if (!group)
            return;
    }
    // Ranges first, then values, with every handler blocked: showing a device
    // writes nothing into its group.
    SignalBlockers blockers;
    for (QSpinBox *box : m_pBoxes)
        blockers.add(box);
    // None of these ranges depends on a partner box yet. A QSpinBox clamps setValue() to its
    // current range, so a crop width still limited to 1280 by an earlier offset of 640 would cut a
    // stored 1920. The qMax() calls keep a maximum from falling below its minimum when the source
    // is tiny or its timing reads 0.
    m_pBoxes[CropW]->setRange(64, qMax(64, m_iSourceW));
    m_pBoxes[CropH]->setRange(48, qMax(48, m_iSourceH));
    m_pBoxes[CropX]->setRange(0, qMax(0, m_iSourceW - 64));
    m_pBoxes[CropY]->setRange(0, qMax(0, m_iSourceH - 48));
    m_pBoxes[OutW]->setRange(128, m_iScreenW);
    m_pBoxes[OutH]->setRange(64, m_iScreenH);
    m_pBoxes[OutX]->setRange(0, qMax(0, m_iScreenW - 128));
    m_pBoxes[OutY]->setRange(0, qMax(0, m_iScreenH - 64));
    m_pBoxes[CropW]->setValue(group->getInputCutWidth());
    m_pBoxes[CropH]->setValue(group->getInputCutHeight());
    m_pBoxes[CropX]->setValue(group->getInputCutOffsetX());
    m_pBoxes[CropY]->setValue(group->getInputCutOffsetY());
    m_pBoxes[OutW]->setValue(group->getWindowWidth());
    m_pBoxes[OutH]->setValue(group->getWindowHeight());
    m_pBoxes[OutX]->setValue(group->getWindowOffsetX());
    m_pBoxes[OutY]->setValue(group->getWindowOffsetY());
    // With the values in place, size and offset can limit each other. The blockers are still in
    // force, so no handler runs for a value that is clamped here.
    setAllRanges();
}

// The order decides which value gives way when a loaded pair does not fit. For the window the size
// stays: on a 1920 wide screen, width 1920 with offset 100 turns the offset into 0. For the crop
// the offset stays: in a 1920 wide source, width 1920 with offset 100 becomes 1820, and the offset
// may then run from 0 to 100.
void OutPutCustomWidget::setAllRanges()
{
    m_pBoxes[OutW]->setRange(128, m_iScreenW);
    m_pBoxes[OutH]->setRange(64, m_iScreenH);
    m_pBoxes[OutX]->setRange(0, m_iScreenW - m_pBoxes[OutW]->value());
    m_pBoxes[OutY]->setRange(0, m_iScreenH - m_pBoxes[OutH]->value());
    m_pBoxes[CropW]->setRange(64, m_iSourceW - m_pBoxes[CropX]->value());
    m_pBoxes[CropH]->setRange(48, m_iSourceH - m_pBoxes[CropY]->value());
    m_pBoxes[CropX]->setRange(0, m_iSourceW - m_pBoxes[CropW]->value());
    m_pBoxes[CropY]->setRange(0, m_iSourceH - m_pBoxes[CropH]->value());
}

void OutPutCustomWidget::narrow(int field, int minimum, int maximum)
{
    // Changing a range can clamp the value and raise valueChanged. Blocking that keeps an edit in
    // one box from re-entering fieldChanged() for its partner, which would narrow the first box in
    // turn.
    const QSignalBlocker block(m_pBoxes[field]);
    m_pBoxes[field]->setRange(minimum, maximum);
}

void OutPutCustomWidget::fieldChanged(int field, int value)
{
    // An edit limits the partner box, so that size plus offset stays inside the source or the
    // screen, and hands the value to the group with this widget as sender. A crop width of 1280 in
    // a 1920 wide source limits the crop offset to 0 to 640.
    ScalingParas *group = groupInUse();
    switch (field) {
    case CropW:
        // An odd width is replaced by the even one below it, 1281 by 1280. That setValue()
        // re-enters this function with the even value, and the inner call does the work, hence the
        // return. The minimum of 64 is even, so stepping down cannot leave the range.
        if (value % 2) {
            m_pBoxes[CropW]->setValue(value - 1);
            return;
        }
        narrow(CropX, 0, m_iSourceW - value);
        if (group)
            group->setInputCutWidth(this, value);
        break;
    case CropH:
        narrow(CropY, 0, m_iSourceH - value);
        if (group)
            group->setInputCutHeight(this, value);
        break;
    case CropX:
        narrow(CropW, 64, m_iSourceW - value);
        if (group)
            group->setInputCutOffsetX(this, value);
        break;
    case CropY:
        narrow(CropH, 48, m_iSourceH - value);
        if (group)
            group->setInputCutOffsetY(this, value);
        break;
    case OutW:
        // The window width is kept even in the same way; its minimum of 128 is even too.
        if (value % 2) {
            m_pBoxes[OutW]->setValue(value - 1);
            return;
        }
        narrow(OutX, 0, m_iScreenW - value);
        if (group)
            group->setWindowWidth(this, value);
        break;
    case OutH:
        if (!group)
            return;
        group->setWindowHeight(this, value);
        narrow(OutY, 0, m_iScreenH - value);
        break;
    case OutX:
        if (!group)
            return;
        group->setWindowOffsetX(this, value);
        narrow(OutW, 128, m_iScreenW - value);
        break;
    case OutY:
        if (!group)
            return;
        group->setWindowOffsetY(this, value);
        narrow(OutH, 64, m_iScreenH - value);
        break;
    default: break;
    }
}

void OutPutCustomWidget::slotParasChanged(void *sender)
{
    // The setters are given this widget as sender, so a signal that names it reports its own edit,
    // which the boxes already show. Reloading then would reset ranges and values under the user's
    // hands.
    if (sender != this)
        refresh();
}

void OutPutCustomWidget::changeScreenSize()
{
    if (!m_pInfo)
        return;
    m_pBoxes[OutW]->setValue(int(m_pInfo->getXResulution()));
    m_pBoxes[OutH]->setValue(int(m_pInfo->getYResulution()));
    m_pBoxes[OutX]->setValue(0);
    m_pBoxes[OutY]->setValue(0);
}

// ---------------------------------------------------------------------------
// OutPutMainScreenWidget

OutPutMainScreenWidget::OutPutMainScreenWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new LabelEx(this);
    m_pTitle->setFixedHeight(Controls::lineHeight(m_pTitle, 20));
    layout->addWidget(m_pTitle);

    auto *modes = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pModes = modes;
    m_pDisable = new RadioButtonEx(this);
    m_pCustomRadio = new RadioButtonEx(this);
    m_pFull = new RadioButtonEx(this);
    // A button group is exclusive by default, so checking one mode clears the other two. The
    // refresh functions and slot_spliceShowChecked() rely on that when they check a single radio.
    auto *group = new QButtonGroup(this);
    for (RadioButtonEx *radio : {m_pDisable, m_pCustomRadio, m_pFull}) {
        radio->setFixedHeight(Controls::lineHeight(radio, 20));
        group->addButton(radio);
        modes->addWidget(radio);
    }
    modes->addStretch();
    layout->addLayout(modes);

    // Builds one row of captioned figures and hands its widgets back through the reference
    // parameters, so the members passed in are set once the call returns.
    auto valueRow = [this, layout](QWidget *&row, LabelEx *&caption, QLabel *&first, QLabel *&second,
                                   const char *a, const char *b) {
        row = new QWidget(this);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        caption = new LabelEx(row);
        caption->setFixedWidth(90);
        caption->setFixedHeight(Controls::lineHeight(caption, 20));
        first = new QLabel(row);
        first->setFixedWidth(85);
        second = new QLabel(row);
        line->addWidget(caption);
        line->addWidget(new QLabel(QLatin1String(a), row));
        line->addWidget(first);
        line->addWidget(new QLabel(QLatin1String(b), row));
        line->addWidget(second);
        line->addStretch();
        layout->addWidget(row);
    };
    // Each mode slot hides this row, yet its two boxes still hold the screen offset that
    // getScalingData() passes on in the disabled mode.
    m_pOffsetRow = new QWidget(this);
    {
        auto *line = new QHBoxLayout(m_pOffsetRow);
        line->setContentsMargins(0, 0, 0, 0);
        m_pOffsetLabel = new LabelEx(m_pOffsetRow);
        m_pOffsetLabel->setFixedWidth(90);
        m_pOffsetLabel->setFixedHeight(Controls::lineHeight(m_pOffsetLabel, 20));
        m_pOffsetX = makeBox(m_pOffsetRow, 1);
        m_pOffsetY = makeBox(m_pOffsetRow, 1);
        line->addWidget(m_pOffsetLabel);
        line->addWidget(new QLabel(QStringLiteral("X"), m_pOffsetRow));
        line->addWidget(m_pOffsetX);
        line->addWidget(new QLabel(QStringLiteral("Y"), m_pOffsetRow));
        line->addWidget(m_pOffsetY);
        line->addStretch();
        layout->addWidget(m_pOffsetRow);
    }
    valueRow(m_pSizeRow, m_pSizeLabel, m_pSizeW, m_pSizeH, "W", "H");
    valueRow(m_pPosRow, m_pPosLabel, m_pPosX, m_pPosY, "X", "Y");
    m_pSizeW->setText(QStringLiteral("160"));
    m_pSizeH->setText(QStringLiteral("368"));
    m_pCustom = new OutPutCustomWidget(this);
    layout->addWidget(m_pCustom);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(25);
    buttons->setContentsMargins(0, 0, 10, 0);
    m_pApplyAll = new CheckBoxEx(this);
    m_pApplyAll->setStyleSheet(sharedStyle());
    m_pApply = new PushButtonEx(this);
    m_pApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApply->setFixedSize(80, 30);
    m_pApply->setStyleSheet(sharedStyle());
    buttons->addStretch();
    buttons->addWidget(m_pApplyAll);
    buttons->addWidget(m_pApply);
    layout->addLayout(buttons);
    layout->addStretch();

    // setChecked() does not raise clicked, so code that checks a radio itself also has to call the
    // slot.
    connect(m_pDisable, &RadioButtonEx::clicked, this, &OutPutMainScreenWidget::slot_zoomDisEnableRadioClicked);
    connect(m_pCustomRadio, &RadioButtonEx::clicked, this, &OutPutMainScreenWidget::slot_customRadioClicked);
    connect(m_pFull, &RadioButtonEx::clicked, this, &OutPutMainScreenWidget::slot_zoomScreenRadioClicked);
    connect(m_pOffsetX, &QSpinBox::editingFinished, this, &OutPutMainScreenWidget::slot_offSetXSpinBoxeditingFinished);
    connect(m_pOffsetY, &QSpinBox::editingFinished, this, &OutPutMainScreenWidget::slot_offSetYSpinBoxeditingFinished);
    connect(m_pApply, &PushButtonEx::clicked, this, &OutPutMainScreenWidget::slot_applyBtnClicked);
    connect(m_pApplyAll, &CheckBoxEx::clicked, this, &OutPutMainScreenWidget::slot_applyOtherBtnClicked);
    updateLanguage();
    // No mode has been checked at this point, so the call hides the rows and sets a first fixed
    // height. It must come after the widgets are built, because setContentHeight() reads the
    // title, the modes, an offset box and the apply button.
    slot_zoomDisEnableRadioClicked();
    setStyleSheet(QStringLiteral("OutPutMainScreenWidget{color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";}"));
}

void OutPutMainScreenWidget::updateLanguage()
{
    const QStringList modes{tr("禁用缩放"), tr("自定义缩放"), tr("自动全屏缩放")};
    int row = 0;
    const QList<RadioButtonEx *> radios{m_pDisable, m_pCustomRadio, m_pFull};
    for (int i = 0; i < radios.size(); ++i) {
        setWholeText(radios.at(i), modes.at(i));
        // One spacing is added for each radio, the last included, so the sum is a little more than
        // the radios and the gaps between them, and the change to a column comes slightly early.
        row += radios.at(i)->width() + m_pModes->spacing();
    }
    // The three modes stand in a row where the page has room for them,
    // else one under the other.
    m_pModes->setDirection(row > kModeRowRoom ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const QStringList captions{tr("画面偏移"), tr("输出大小"), tr("输出位置")};
    fitCaptions({m_pOffsetLabel, m_pSizeLabel, m_pPosLabel}, captions, 90);
    m_pOffsetLabel->setText(captions.at(0));
    m_pSizeLabel->setText(captions.at(1));
    m_pPosLabel->setText(captions.at(2));
    m_pApply->setText(tr("应用"));
    // As wide as the language's text needs.
    m_pApply->setFixedWidth(Controls::buttonWidthFor(m_pApply, m_pApply->text(), 80));
    m_pApply->setText(m_pApply->text());
    setWholeText(m_pApplyAll, tr("应用至所有源"));
    m_pTitle->setText(tr("主画面"));
    m_pCustom->updateLanguage();
}

void OutPutMainScreenWidget::updateWidgetUI()
{
    // Offline edits are stored as they are made. The hidden button's height still counts in
    // setContentHeight().
    m_pApply->setVisible(DEVICE_ISONLINE);
}

ScalingParas *OutPutMainScreenWidget::offlineScaling() const
{
    return offlineScalingGroup();
}

void OutPutMainScreenWidget::showWindow(int width, int height, int x, int y)
{
    // The two size labels are more than display: getScalingData() reads the window size back from
    // their text.
    m_pSizeW->setText(QString::number(width));
    m_pSizeH->setText(QString::number(height));
    m_pPosX->setText(QString::number(x));
    m_pPosY->setText(QString::number(y));
}

void OutPutMainScreenWidget::setOutPutParas(outputParas *output, DeviceCapability *capability, infoParas *info,
                                           controlParas *control, inputParas *input)
{
    m_pOutput = output;
    m_pCapability = capability;
    m_pInfo = info;
    m_pControl = control;
    m_pInput = input;
    // The refresh functions may call the mode slots to lay out the rows. The flag keeps those
    // slots from writing a mode or a window into the group that is just being shown; they still
    // emit signals_radioBtnClicked.
    m_bRefreshing = true;
    if (DEVICE_ISONLINE)
        refreshOnline();
    else
        refreshOffline();
    m_bRefreshing = false;
}

void OutPutMainScreenWidget::refreshOnline()
{
    if (!m_pOutput || !m_pCapability)
        return;
    ScalingParas *scaling = m_pOutput->getScalingParas();
    if (!scaling)
        return;
    m_pScaling = scaling;
    m_pCustom->setScalingParas(scaling, m_pInfo, m_pControl, m_pInput);
    m_pApplyAll->setVisible(m_pCapability->m_videoProcessProperty->ApplyMainSetToAllInput);
    m_pApplyAll->setChecked(scaling->IsApplyOtherOpen);
    {
        const QSignalBlocker bx(m_pOffsetX);
        const QSignalBlocker by(m_pOffsetY);
        m_pOffsetX->setValue(scaling->getScreenOffsetX());
        m_pOffsetY->setValue(scaling->getScreenOffsetY());
    }
    // This comes before the mode is handled, because the full-screen slot puts the screen size and
    // position 0, 0 over these figures.
    showWindow(scaling->getWindowWidth(), scaling->getWindowHeight(), scaling->getWindowOffsetX(),
               scaling->getWindowOffsetY());
    // Each case calls its slot itself, since checking the radio does not. A mode other than 0, 1
    // or 2 leaves the radios and rows as they were.
    switch (scaling->getScalingMode()) {
    case 2:
        m_pFull->setChecked(true);
        slot_zoomScreenRadioClicked();
        break;
    case 1:
        m_pCustomRadio->setChecked(true);
        slot_customRadioClicked();
        break;
    case 0:
        m_pDisable->setChecked(true);
        slot_zoomDisEnableRadioClicked();
        break;
    default: break;
    }
    setOffsetRanges();
}

void OutPutMainScreenWidget::refreshOffline()
{
    if (!m_pOutput)
        return;
    ScalingParas *scaling = m_pOutput->getScalingParas();
    if (!scaling)
        return;
    m_pScaling = scaling;
    m_pCustom->setScalingParas(scaling, m_pInfo, m_pControl, m_pInput);
    // m_pScaling remembers the bound output's group for the apply slots, but the figures shown
    // offline come from the offline group, which is also where the offline edits go.
    ScalingParas *offline = offlineScaling();
    if (!offline)
        return;
    m_pApplyAll->setChecked(offline->IsApplyOtherOpen);
    {
        const QSignalBlocker bx(m_pOffsetX);
        const QSignalBlocker by(m_pOffsetY);
        m_pOffsetX->setValue(offline->m_iScreenOffsetX);
        m_pOffsetY->setValue(offline->m_iScreenOffsetY);
    }
    if (m_pCapability)
        m_pApplyAll->setVisible(m_pCapability->m_videoProcessProperty->ApplyMainSetToAllInput);
    showWindow(offline->m_iWindowWidth, offline->m_iWindowHeight, offline->m_iWindowOffsetX,
               offline->m_iWindowOffsetY);
    // A mode other than 1 or 2 is shown as disabled.
    const int mode = offline->ScalingMode;
    (mode == 1 ? m_pCustomRadio : mode == 2 ? m_pFull : m_pDisable)->setChecked(true);
    slot_zoomDisEnableRadioClicked();
    setOffsetRanges();
}

void OutPutMainScreenWidget::slot_zoomDisEnableRadioClicked()
{
    m_pOffsetRow->hide();
    m_pCustom->hide();
    if (m_pDisable->isChecked()) {
        m_pSizeRow->show();
        m_pPosRow->show();
        if (!m_bRefreshing) {
            // Online the mode goes through the setter with this widget as sender. Offline the
            // field is assigned directly and the stored window is shown again, since the custom
            // boxes may have changed it while the labels were hidden.
            if (DEVICE_ISONLINE && m_pScaling) {
                m_pScaling->setScalingMode(this, enumScalingMode(0));
            } else if (!DEVICE_ISONLINE) {
                if (ScalingParas *offline = offlineScaling()) {
                    offline->ScalingMode = 0;
                    showWindow(offline->m_iWindowWidth, offline->m_iWindowHeight, offline->m_iWindowOffsetX,
                               offline->m_iWindowOffsetY);
                }
            }
        }
    } else {
        m_pSizeRow->hide();
        m_pPosRow->hide();
    }
    // The height is set before the signal goes out, so a listener that lays out around this widget
    // finds the new one. The other two mode slots keep the same order.
    setContentHeight();
    emit signals_radioBtnClicked();
}

void OutPutMainScreenWidget::slot_customRadioClicked()
{
    m_pOffsetRow->hide();
    if (m_pCustomRadio->isChecked()) {
        m_pCustom->show();
        m_pSizeRow->hide();
        m_pPosRow->hide();
        // Just the mode is written here; the crop and window figures reach the group from the
        // custom boxes, one edit at a time.
        if (!m_bRefreshing) {
            if (DEVICE_ISONLINE && m_pScaling)
                m_pScaling->setScalingMode(this, enumScalingMode(1));
            else if (!DEVICE_ISONLINE && offlineScaling())
                offlineScaling()->ScalingMode = 1;
        }
    }
    setContentHeight();
    emit signals_radioBtnClicked();
}

void OutPutMainScreenWidget::slot_zoomScreenRadioClicked()
{
    m_pOffsetRow->hide();
    if (m_pFull->isChecked()) {
        m_pCustom->hide();
        m_pSizeRow->show();
        m_pPosRow->show();
        if (DEVICE_ISONLINE) {
            if (m_pScaling && m_pInfo) {
                // The labels take the screen size during a load as well, while the mode is written
                // only outside one.
                showWindow(int(m_pInfo->getXResulution()), int(m_pInfo->getYResulution()), 0, 0);
                if (!m_bRefreshing) {
                    m_pScaling->setScalingMode(this, enumScalingMode(2));
                    m_pCustom->changeScreenSize();
                }
            }
        } else if (ScalingParas *offline = offlineScaling()) {
            // During a load the stored mode and window stay untouched, and just the labels change.
            if (!m_bRefreshing) {
                offline->ScalingMode = 2;
                offline->m_iWindowWidth = int(SCREEN_WIDTH);
                offline->m_iWindowHeight = int(SCREEN_HEIGHT);
                offline->m_iWindowOffsetX = 0;
                offline->m_iWindowOffsetY = 0;
            }
            // Six significant digits print a whole number without a decimal part, 1920.0 as 1920,
            // so getScalingData() can turn the text back into an int.
            m_pSizeW->setText(QString::number(SCREEN_WIDTH, 'g', 6));
            m_pSizeH->setText(QString::number(SCREEN_HEIGHT, 'g', 6));
            m_pPosX->setText(QStringLiteral("0"));
            m_pPosY->setText(QStringLiteral("0"));
        }
    }
    setContentHeight();
    emit signals_radioBtnClicked();
}

void OutPutMainScreenWidget::slot_spliceShowChecked(bool on)
{
    if (on) {
        m_pDisable->setChecked(false);
        m_pFull->setChecked(false);
        m_pDisable->setEnabled(false);
        m_pFull->setEnabled(false);
        // Checking this radio clears whichever other mode was set, through the exclusive button
        // group.
        m_pCustomRadio->setChecked(true);
    } else {
        // Leaving the splice display makes the two modes available again but does not restore an
        // earlier choice: custom stays checked until another mode is picked.
        m_pDisable->setEnabled(true);
        m_pFull->setEnabled(true);
    }
    // The radios may have been changed by code, so the slot of the checked mode is called to lay
    // out the rows and, outside a refresh, to write the mode.
    if (m_pDisable->isChecked())
        slot_zoomDisEnableRadioClicked();
    else if (m_pFull->isChecked())
        slot_zoomScreenRadioClicked();
    else if (m_pCustomRadio->isChecked())
        slot_customRadioClicked();
}

void OutPutMainScreenWidget::slot_offSetXSpinBoxeditingFinished()
{
    // Online the offset waits in its box until getScalingData() collects it.
    if (DEVICE_ISONLINE)
        return;
    if (ScalingParas *offline = offlineScaling())
        offline->m_iScreenOffsetX = m_pOffsetX->value();
}

void OutPutMainScreenWidget::slot_offSetYSpinBoxeditingFinished()
{
    if (DEVICE_ISONLINE)
        return;
    if (ScalingParas *offline = offlineScaling())
        offline->m_iScreenOffsetY = m_pOffsetY->value();
}

void OutPutMainScreenWidget::getScalingData()
{
    ScalingParas *group = m_pScaling;
    if (!group)
        return;
    if (m_pDisable->isChecked()) {
        group->setScalingMode(this, enumScalingMode(0));
        group->setScreenOffsetX(this, m_pOffsetX->value());
        group->setScreenOffsetY(this, m_pOffsetY->value());
        // This widget keeps the window size just as label text. toInt() yields 0 for text that is
        // not a number.
        group->setWindowWidth(this, m_pSizeW->text().toInt());
        group->setWindowHeight(this, m_pSizeH->text().toInt());
    } else if (m_pCustomRadio->isChecked()) {
        // Online, the custom boxes have already handed their figures to this group at each edit,
        // so the mode is all that is left to write.
        group->setScalingMode(this, enumScalingMode(1));
    } else if (m_pFull->isChecked()) {
        group->setScalingMode(this, enumScalingMode(2));
        group->setWindowWidth(this, m_pSizeW->text().toInt());
        group->setWindowHeight(this, m_pSizeH->text().toInt());
    }
}

void OutPutMainScreenWidget::slot_applyBtnClicked()
{
    if (!m_pScaling)
        return;
    editUnlessRefused(m_pScaling, [this] {
        // The page's call comes first, so whatever it puts into the group is there when
        // applyScaling() runs. Without a page the group is applied as it stands.
        if (m_pPage)
            m_pPage->getAllOutPutMianAndScreen();
        m_pScaling->applyScaling();
    });
}

void OutPutMainScreenWidget::slot_applyOtherBtnClicked()
{
    if (!m_pScaling)
        return;
    // The mode and its figures are collected first, so applyScalingOther() is called on a group
    // that matches the display. Clearing the checkbox takes the same path, with false. Offline the
    // state of the checkbox is just remembered.
    getScalingData();
    if (DEVICE_ISONLINE) {
        m_pScaling->applyScalingOther(m_pApplyAll->isChecked());
    } else if (ScalingParas *offline = offlineScaling()) {
        offline->IsApplyOtherOpen = m_pApplyAll->isChecked();
    }
}

void OutPutMainScreenWidget::setOffsetRanges()
{
    int screenW = 0;
    int screenH = 0;
    int sourceW = 1920;
    int sourceH = 1080;
    if (DEVICE_ISONLINE) {
        if (!m_pInfo || !m_pControl || !m_pInput)
            return;
        if (!channelASourceSize(m_pControl, m_pInput, &sourceW, &sourceH))
            return;
        screenW = int(m_pInfo->getXResulution());
        screenH = int(m_pInfo->getYResulution());
    } else {
        screenW = int(SCREEN_WIDTH);
        screenH = int(SCREEN_HEIGHT);
    }
    // The offset runs over the difference between source and screen, on whichever side of 0 that
    // falls. A 1920 wide source gives 0 to 640 on a 1280 wide screen and -640 to 0 on a 2560 wide
    // one; equal widths leave 0 as the one legal value.
    const int dx = sourceW - screenW;
    const int dy = sourceH - screenH;
    const QSignalBlocker bx(m_pOffsetX);
    const QSignalBlocker by(m_pOffsetY);
    m_pOffsetX->setRange(qMin(0, dx), qMax(0, dx));
    m_pOffsetY->setRange(qMin(0, dy), qMax(0, dy));
}

void OutPutMainScreenWidget::setContentHeight()
{
    const int t = m_pTitle->height();
    // The hint follows the direction chosen in updateLanguage(), so modes stacked in a column make
    // the widget taller.
    const int r = m_pModes->sizeHint().height();
    const int b = m_pApply->height();
    // A row is as high as its boxes, or its caption's line where taller.
    const int s = qMax(m_pOffsetX->height(), m_pOffsetLabel->height());
    // The constants add up the layout's gaps of 15. Title, modes and buttons alone have two, which
    // makes 30. The custom mode puts four rows between them and so has six gaps, 90; with s at 20
    // it takes 170 on top of t + r + b. Full screen has two rows and four gaps, 60.
    int h = t + r + b + 30;
    if (m_pDisable->isChecked())
        h = t + r + b + 3 * s + 75;
    else if (m_pCustomRadio->isChecked())
        h = t + r + b + 4 * s + 90;
    else if (m_pFull->isChecked())
        h = t + r + b + 2 * s + 60;
    // The height is fixed, so a change of the visible rows has to be followed by this function, or
    // the rows are squeezed or leave a gap.
    setFixedHeight(h);
}

} // namespace Tovel
