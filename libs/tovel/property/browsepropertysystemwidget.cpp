/*
 * Edits a controller's system features, showing only those its capability lists.
 * slotCurrentDeviceChange takes the parameter groups, builds the effect table, sets visibility in
 * initUI and then loads the values in fill. User input runs the other way: a slot checks the
 * capability and hands two small functions to store, which picks one by the online state. Online,
 * values go through the selected device's setters; offline, they go straight into the fields of
 * the shared offline set. The effect and denoise tables pair device values with translated names,
 * so they are rebuilt when the language changes.
 */
#include "browsepropertysystemwidget.h"

#include "controlsutil.h"

#include "mirrorbytes.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"

#include <QCoreApplication>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// The value that stands for "on" in both directions; off is stored as 0. When loading, any value
// other than this one shows the box unchecked.
constexpr int ZeroDelayOn = 120;
// The two eye order values are compared when loading and written when a choice is clicked. Any
// other value leaves both choices as they were.
constexpr int LeftEyeFirst = 32;
constexpr int RightEyeFirst = 50;
// The three picture formats, used the same way in both directions. Note that 0 is a real format
// here, not "none".
constexpr int TopBottom = 8;
constexpr int SideBySide = 0;
constexpr int FrameSequential = 24;

// The set that holds values while no device is online. It may be null, so callers test it.
DeviceSendCardParas *offlineParas()
{
    return offlineSet();
}

// The width is the column's minimum; updateLanguage widens a box whose text needs more.
CheckBoxEx *checkBox(QWidget *parent)
{
    auto *box = new CheckBoxEx(parent);
    box->setFixedWidth(200);
    box->setStyleSheet(sharedStyle());
    return box;
}

// The width the page leaves its rows, inside its margins.
constexpr int kRowRoom = 362;

// A row that starts the given distance from the left, with 15 between its items. updateLanguage
// reads both numbers back from the layout when it works out whether the choices fit.
QHBoxLayout *indented(int left)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(15);
    row->setContentsMargins(left, 0, 0, 0);
    return row;
}
} // namespace

// The order matters: the denoise table is built before its list is filled, and the list is filled
// before its signal is connected, so the first filling cannot reach the slot and store a value.
BrowsePropertySystemWidget::BrowsePropertySystemWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(pageStyle());
    createDeNoiseMode();
    buildUI();
    fillValues(m_pDenoiseList, m_denoise);
    connect(m_pDenoiseList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BrowsePropertySystemWidget::slot_noiseReductionCurrentIndexChanged);
    connect(m_pEffectList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BrowsePropertySystemWidget::slot_effectCurrentIndexChanged);
    // Boxes and choices are connected through clicked, which setChecked does not emit. Loading
    // values in fill therefore never writes them back to the device.
    connect(m_p3DCheck, &QCheckBox::clicked, this, &BrowsePropertySystemWidget::slot_threeDCheckBoxChecked);
    connect(m_pLeftFirst, &QRadioButton::clicked, this, &BrowsePropertySystemWidget::slot_leftFirst);
    connect(m_pRightFirst, &QRadioButton::clicked, this, &BrowsePropertySystemWidget::slot_rightFirst);
    connect(m_pUpDown, &QRadioButton::clicked, this, &BrowsePropertySystemWidget::slot_upDown);
    connect(m_pLeftRight, &QRadioButton::clicked, this, &BrowsePropertySystemWidget::slot_leftRight);
    connect(m_pSequential, &QRadioButton::clicked, this, &BrowsePropertySystemWidget::slot_doubleRoad);
    connect(m_pLcdLock, &QCheckBox::clicked, this, &BrowsePropertySystemWidget::slot_LCDLockChecked);
    connect(m_pSmartGrey, &QCheckBox::clicked, this, &BrowsePropertySystemWidget::slot_grayScaleChecked);
    connect(m_pDeInterlace, &QCheckBox::clicked, this, &BrowsePropertySystemWidget::slot_deinterlacChecked);
    connect(m_pZeroDelay, &QCheckBox::clicked, this, &BrowsePropertySystemWidget::slot_zeroFrameDelayChecked);
    connect(m_pVgaBtn, &QPushButton::clicked, this, &BrowsePropertySystemWidget::slot_VGABtnClicked);
    connect(m_pAdcBtn, &QPushButton::clicked, this, &BrowsePropertySystemWidget::slot_ADCBtnClicked);
    updateLanguage();
}

// Creates and arranges the controls for all features at once. Nothing is created per model; initUI
// hides what a model lacks.
void BrowsePropertySystemWidget::buildUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(5, 30, 15, 0);

    m_pNothingLabel = new QLabel(this);
    m_pNothingLabel->setWordWrap(true);
    m_pNothingLabel->setContentsMargins(30, 0, 0, 0);
    m_pNothingLabel->hide();
    layout->addWidget(m_pNothingLabel);

    m_pEffectLabel = new LabelEx(this);
    // The caption takes the row's free width: its hint is the cut text's.
    m_pEffectLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pEffectList = new QComboBox(this);
    m_pEffectList->setFixedSize(180, 30);
    styleComboBox(m_pEffectList);
    m_pEffectList->setObjectName(QStringLiteral("DifferListViewComBox"));
    m_pEffectList->setStyleSheet(sharedStyle());
    QHBoxLayout *effectRow = indented(30);
    effectRow->addWidget(m_pEffectLabel);
    effectRow->addWidget(m_pEffectList);
    effectRow->addStretch();
    layout->addLayout(effectRow);
    m_pDivider1 = makeDivider(this);
    layout->addWidget(m_pDivider1);

    auto *threeD = new QVBoxLayout;
    threeD->setSpacing(15);
    threeD->setContentsMargins(30, 0, 0, 0);
    m_p3DCheck = checkBox(this);
    threeD->addWidget(m_p3DCheck);
    m_p3DHeading = new QLabel(this);
    threeD->addWidget(m_p3DHeading);
    // Order and format choices get a frame each. Radio buttons exclude one another among siblings
    // of one parent, so with a common parent choosing a format would clear the eye order. The
    // frames also let set3DRowsEnabled switch a whole row.
    m_pOrderRow = new QFrame(this);
    m_pLeftFirst = new RadioButtonEx(m_pOrderRow);
    m_pRightFirst = new RadioButtonEx(m_pOrderRow);
    QHBoxLayout *order = indented(10);
    m_pOrderRow->setLayout(order);
    order->addWidget(m_pLeftFirst);
    order->addWidget(m_pRightFirst);
    order->addStretch();
    threeD->addWidget(m_pOrderRow);
    m_pModeHeading = new QLabel(this);
    threeD->addWidget(m_pModeHeading);
    m_pFormatRow = new QFrame(this);
    m_pUpDown = new RadioButtonEx(m_pFormatRow);
    m_pLeftRight = new RadioButtonEx(m_pFormatRow);
    m_pSequential = new RadioButtonEx(m_pFormatRow);
    QHBoxLayout *format = indented(10);
    m_pFormatRow->setLayout(format);
    format->addWidget(m_pUpDown);
    format->addWidget(m_pLeftRight);
    format->addWidget(m_pSequential);
    format->addStretch();
    threeD->addWidget(m_pFormatRow);
    for (RadioButtonEx *radio : {m_pLeftFirst, m_pRightFirst, m_pUpDown, m_pLeftRight, m_pSequential})
        radio->setStyleSheet(sharedStyle());
    layout->addLayout(threeD);
    m_pDivider2 = makeDivider(this);
    layout->addWidget(m_pDivider2);

    auto *bottom = new QVBoxLayout;
    bottom->setSpacing(15);
    bottom->setContentsMargins(30, 0, 0, 0);
    m_pLcdLock = checkBox(this);
    m_pSmartGrey = checkBox(this);
    m_pDeInterlace = checkBox(this);
    m_pGenLock = checkBox(this);
    // The same in every language, so updateLanguage leaves it out.
    m_pGenLock->setText(QStringLiteral("GenLock"));
    // Display only: the box shows the device's state, has no slot and stays disabled.
    m_pGenLock->setEnabled(false);
    m_pZeroDelay = checkBox(this);
    for (CheckBoxEx *box : {m_pLcdLock, m_pSmartGrey, m_pDeInterlace, m_pGenLock, m_pZeroDelay})
        bottom->addWidget(box);
    m_pDenoiseLabel = new LabelEx(this);
    m_pDenoiseLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pDenoiseList = new QComboBox(this);
    m_pDenoiseList->setFixedSize(180, 30);
    styleComboBox(m_pDenoiseList);
    auto *denoiseRow = new QHBoxLayout;
    denoiseRow->setSpacing(15);
    denoiseRow->addWidget(m_pDenoiseLabel);
    denoiseRow->addWidget(m_pDenoiseList);
    denoiseRow->addStretch();
    bottom->addLayout(denoiseRow);
    m_pVgaBtn = new PushButtonEx(this);
    m_pAdcBtn = new PushButtonEx(this);
    for (PushButtonEx *button : {m_pVgaBtn, m_pAdcBtn}) {
        button->setObjectName(QStringLiteral("NoActivedPushButton"));
        button->setFixedSize(150, 30);
        button->setStyleSheet(sharedStyle());
        bottom->addWidget(button);
    }
    bottom->addStretch();
    layout->addLayout(bottom);
    layout->addStretch();
}

// Lists the effects the model supports, each with its device value. Without a capability the table
// is left empty.
void BrowsePropertySystemWidget::createEffectMap()
{
    m_effects.clear();
    if (!m_pCapability)
        return;
    const ChannelSwitchEffect *e = m_pCapability->m_channelSwitchEffect;
    // The position in this list is the value sent to the device, so entries must not be reordered
    // or removed; a new one belongs at the end.
    const QList<QPair<bool, QString>> all = {
        {e->IsSupportChannel_Off, tr("关闭")},          {e->IsSupportChannel_Cut, tr("瞬切")},
        {e->IsSupportChannel_Fade, tr("淡入淡出")},     {e->IsSupportChannel_Popup, tr("弹出")},
        {e->IsSupportChannel_CenterMin, tr("中心收缩")}, {e->IsSupportChannel_CenterMax, tr("中心放大")},
        {e->IsSupportChannel_LeftMin, tr("左上收缩")},   {e->IsSupportChannel_LeftMax, tr("左上放大")}};
    // Unsupported effects are skipped but keep their number. With only the first and third
    // supported, the table holds the values 0 and 2.
    for (int value = 0; value < all.size(); ++value) {
        if (all.at(value).first)
            m_effects.append({value, all.at(value).second});
    }
}

// The values are fixed for every model; only the names depend on the language, which is why
// updateLanguage calls this again.
void BrowsePropertySystemWidget::createDeNoiseMode()
{
    m_denoise = {{0, tr("关闭")}, {1, tr("自动")}, {2, tr("低")}, {3, tr("中等")}, {4, tr("高")}, {5, tr("较高")}};
}

// Takes over a new selection. Without one the page is disabled and all four pointers are dropped,
// even when offline.
void BrowsePropertySystemWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        setEnabled(false);
        m_pSystem = nullptr;
        m_pCapability = nullptr;
        m_pControl = nullptr;
        m_pMirror = nullptr;
        return;
    }
    setEnabled(true);
    m_pSystem = set->m_pSystemParas;
    m_pCapability = set->m_pCapability;
    m_pControl = set->m_pControlParas;
    m_pMirror = set->m_pMirrorFlipParas;
    // Must precede fill, which puts this table into the effect list.
    createEffectMap();
    initUI();
    // Offline the selected device still decides which controls show, but the values come from the
    // offline set.
    if (DEVICE_ISONLINE) {
        if (m_pSystem && m_pCapability)
            fill(m_pSystem, true);
    } else if (m_pCapability) {
        DeviceSendCardParas *offline = offlineParas();
        fill(offline ? offline->m_pSystemParas : nullptr, false);
    }
}

// Sets visibility from the capability and the online state, without touching any values. The
// commands and the GenLock box need a live device, so they are hidden offline.
void BrowsePropertySystemWidget::initUI()
{
    if (!m_pCapability)
        return;
    const SystemProperty *s = m_pCapability->m_systemProperty;
    const bool online = DEVICE_ISONLINE;
    const bool effect = m_pCapability->m_videoProcessProperty->ChannelSwitchEffect;
    const bool lock = m_pCapability->m_lcdProperty->Lock;
    m_pEffectLabel->setVisible(effect);
    m_pEffectList->setVisible(effect);
    m_pDivider1->setVisible(effect);
    m_pLcdLock->setVisible(lock);
    m_pSmartGrey->setVisible(s->SmartGrey);
    m_pDenoiseLabel->setVisible(s->Denoise3D);
    m_pDenoiseList->setVisible(s->Denoise3D);
    m_pDeInterlace->setVisible(s->DeInterlace);
    m_pAdcBtn->setVisible(online && s->ADCAuto);
    m_pZeroDelay->setVisible(s->ZeroFrameDelay);
    m_pGenLock->setVisible(s->GenLock && online);
    m_pGenLock->setEnabled(false);
    for (QWidget *widget : {static_cast<QWidget *>(m_p3DCheck), static_cast<QWidget *>(m_p3DHeading),
                            static_cast<QWidget *>(m_pOrderRow), static_cast<QWidget *>(m_pModeHeading),
                            static_cast<QWidget *>(m_pFormatRow)})
        widget->setVisible(s->Display3D);
    // The control group tells which video inputs are in use; the adjust buttons depend on it.
    if (m_pControl) {
        if (s->VGAAuto) {
            m_pVgaBtn->setVisible(online);
            // One channel with an input below 5 is enough: inputs 7 and 3 enable the buttons,
            // inputs 5 and 6 disable them.
            const bool vga = m_pControl->getVideoSourceInputCHA() < 5 || m_pControl->getVideoSourceInputCHB() < 5;
            m_pVgaBtn->setEnabled(vga);
            m_pAdcBtn->setEnabled(vga);
        } else {
            m_pVgaBtn->hide();
        }
    }
    const bool anyBottom = lock || s->SmartGrey || s->Denoise3D || s->DeInterlace || s->ADCAuto || s->GenLock
                           || s->VGAAuto || s->ZeroFrameDelay || s->MirrorMode;
    // The divider separates the 3D block from the block below, so it shows only when the model has
    // features in both.
    m_pDivider2->setVisible(anyBottom && s->Display3D);
    // Last, because it looks at which controls the lines above have left hidden.
    updateNothingNote();
}

// A model whose system features have no control here (mirror and flip have
// their own dialog; some controls exist only online): the page says so
// instead of staying empty.
void BrowsePropertySystemWidget::updateNothingNote()
{
    // The note is only text about the page; it changes no other control.
    if (!m_pNothingLabel)
        return;
    bool shown = false;
    for (QWidget *control : {static_cast<QWidget *>(m_pEffectList), static_cast<QWidget *>(m_p3DCheck),
                             static_cast<QWidget *>(m_pLcdLock), static_cast<QWidget *>(m_pSmartGrey),
                             static_cast<QWidget *>(m_pDeInterlace), static_cast<QWidget *>(m_pGenLock),
                             static_cast<QWidget *>(m_pZeroDelay), static_cast<QWidget *>(m_pDenoiseList),
                             static_cast<QWidget *>(m_pVgaBtn), static_cast<QWidget *>(m_pAdcBtn)}) {
        // isHidden asks about the control itself. isVisible would be false for every control while
        // the page is on another tab, and the note would appear wrongly.
        if (!control->isHidden())
            shown = true;
    }
    QString text;
    if (!shown && m_pCapability) {
        text = tr("该型号在此页没有可设置的参数。");
        if (m_pCapability->m_systemProperty && m_pCapability->m_systemProperty->MirrorMode)
            // Named as the tool bar's button reads.
            text += QLatin1Char(' ')
                    + tr("镜像与翻转在工具栏的“%1”中设置。")
                          .arg(QCoreApplication::translate("Tovel::MainToolBar", "镜像翻转"));
    }
    m_pNothingLabel->setText(text);
    // With a control on show, or with no capability, the text is empty and the label disappears.
    m_pNothingLabel->setVisible(!text.isEmpty());
}

// The choices stay visible but cannot be used while 3D is off; their checked state is kept.
void BrowsePropertySystemWidget::set3DRowsEnabled(bool on)
{
    m_pOrderRow->setEnabled(on);
    m_pFormatRow->setEnabled(on);
}

// Loads the values into the controls. Online it asks the group's getters, offline it reads the
// fields; the 3D switch is read from its field in both cases. A null group leaves the controls
// unchanged. m_pCapability must not be null, which the caller has tested.
void BrowsePropertySystemWidget::fill(systemParas *group, bool online)
{
    if (!group)
        return;
    const SystemProperty *s = m_pCapability->m_systemProperty;
    fillValues(m_pEffectList, m_effects);
    showValue(m_pEffectList, online ? group->getChannelEffect() : group->ChannelEffect);
    if (s->Display3D) {
        m_p3DCheck->setChecked(group->Is3DOpen);
        set3DRowsEnabled(group->Is3DOpen);
        const int order = online ? group->get3DLeftFirstThenRight() : group->LeftFirstThenRightType;
        // Checking one choice clears the other, so each branch sets just one. An unknown value
        // matches no branch and changes nothing.
        if (order == RightEyeFirst)
            m_pRightFirst->setChecked(true);
        else if (order == LeftEyeFirst)
            m_pLeftFirst->setChecked(true);
        const int format = online ? group->get3DMode() : group->The3DMode;
        if (format == SideBySide)
            m_pLeftRight->setChecked(true);
        else if (format == FrameSequential)
            m_pSequential->setChecked(true);
        else if (format == TopBottom)
            m_pUpDown->setChecked(true);
    }
    if (m_pCapability->m_lcdProperty->Lock)
        m_pLcdLock->setChecked(online ? group->getHardwareLCDLock() : group->HardwareLCDLock);
    if (s->SmartGrey)
        m_pSmartGrey->setChecked(online ? group->getSmartGrey() : group->SmartGrey);
    if (s->DeInterlace)
        m_pDeInterlace->setChecked(online ? group->getDeInterlacet() : group->DeInterlace);
    if (s->GenLock)
        m_pGenLock->setChecked(online ? group->getGenLock() : group->GenLock);
    if (s->ZeroFrameDelay)
        m_pZeroDelay->setChecked((online ? group->getZeroDelay() : group->ZeroDelay) == ZeroDelayOn);
    showValue(m_pDenoiseList, online ? group->get3DDenoise() : group->Denoise);
}

// The group that user input goes to: the selected device's online, the offline set's otherwise.
// Null when that group does not exist, in which case store drops the input.
systemParas *BrowsePropertySystemWidget::target() const
{
    if (DEVICE_ISONLINE)
        return m_pSystem;
    DeviceSendCardParas *offline = offlineParas();
    return offline ? offline->m_pSystemParas : nullptr;
}

// Online through the group's setter (which queues), offline into the
// offline set's field.
template<class Online, class Offline>
void BrowsePropertySystemWidget::store(Online online, Offline offline)
{
    // Being a template defined in this source file, store can be used only from here. Both
    // functions must write the same setting, as just one of them runs.
    systemParas *group = target();
    if (!group)
        return;
    if (DEVICE_ISONLINE)
        online(group);
    else
        offline(group);
}

// Called on a change of the list's current entry. An index below 0 means the list has no current
// entry, for example after it was emptied, and nothing may be stored then.
void BrowsePropertySystemWidget::slot_effectCurrentIndexChanged(int index)
{
    if (!hasCapability() || index < 0 || !m_pCapability->m_videoProcessProperty->ChannelSwitchEffect)
        return;
    // The value is taken from the entry, not from the index, because unsupported effects are left
    // out. If the list holds the values 0 and 2, the entry at index 1 stands for 2.
    const int value = currentValue(m_pEffectList, 0);
    store([value](systemParas *g) { g->setChannelEffect(enumChannelEffect(value)); },
          [value](systemParas *g) { g->ChannelEffect = value; });
}

// Works like the effect slot, but guarded by the denoise feature. The value again comes from the
// entry.
void BrowsePropertySystemWidget::slot_noiseReductionCurrentIndexChanged(int index)
{
    if (!hasCapability() || index < 0 || !m_pCapability->m_systemProperty->Denoise3D)
        return;
    const int value = currentValue(m_pDenoiseList, 0);
    store([value](systemParas *g) { g->set3DDenoise(enum3DDenoise(value)); },
          [value](systemParas *g) { g->Denoise = value; });
}

void BrowsePropertySystemWidget::slot_threeDCheckBoxChecked()
{
    const bool on = m_p3DCheck->isChecked();
    // The rows follow the box at once, before the test for a parameter group, so the page stays
    // consistent even when nothing can be stored.
    set3DRowsEnabled(on);
    if (!m_pSystem)
        return;
    store([on](systemParas *g) { g->set3DOpen(on); }, [on](systemParas *g) { g->Is3DOpen = on; });
}

// Stores the order only if the choice is really checked now; the other order has its own slot.
void BrowsePropertySystemWidget::slot_leftFirst()
{
    if (!hasCapability() || !m_pCapability->m_systemProperty->Display3D || !m_pLeftFirst->isChecked())
        return;
    store([](systemParas *g) { g->set3DLeftFirstThenRight(enum3DLeftFirstThenRight(LeftEyeFirst)); },
          [](systemParas *g) { g->LeftFirstThenRightType = LeftEyeFirst; });
}

void BrowsePropertySystemWidget::slot_rightFirst()
{
    if (!hasCapability() || !m_pCapability->m_systemProperty->Display3D || !m_pRightFirst->isChecked())
        return;
    store([](systemParas *g) { g->set3DLeftFirstThenRight(enum3DLeftFirstThenRight(RightEyeFirst)); },
          [](systemParas *g) { g->LeftFirstThenRightType = RightEyeFirst; });
}

namespace {
// Turns the plain number into the setter's enum type in one place for the three format slots.
void storeFormat(systemParas *online, int format)
{
    online->set3DMode(enum3DMode(format));
}
} // namespace

// The three format slots differ only in the value they store. Clicking the choice that is already
// checked stores the same value again.
void BrowsePropertySystemWidget::slot_upDown()
{
    if (!hasCapability() || !m_pUpDown->isChecked())
        return;
    store([](systemParas *g) { storeFormat(g, TopBottom); }, [](systemParas *g) { g->The3DMode = TopBottom; });
}

void BrowsePropertySystemWidget::slot_leftRight()
{
    if (!hasCapability() || !m_pLeftRight->isChecked())
        return;
    store([](systemParas *g) { storeFormat(g, SideBySide); }, [](systemParas *g) { g->The3DMode = SideBySide; });
}

// Stores the frame sequential format, the third of the choices in the format row.
void BrowsePropertySystemWidget::slot_doubleRoad()
{
    if (!hasCapability() || !m_pSequential->isChecked())
        return;
    store([](systemParas *g) { storeFormat(g, FrameSequential); },
          [](systemParas *g) { g->The3DMode = FrameSequential; });
}

// The capability is tested even though the box is hidden without it, so the slot does nothing if
// it is called directly for a model that lacks the lock.
void BrowsePropertySystemWidget::slot_LCDLockChecked()
{
    if (!hasCapability() || !m_pCapability->m_lcdProperty->Lock)
        return;
    const bool on = m_pLcdLock->isChecked();
    store([on](systemParas *g) { g->setHardwareLCDLock(on); }, [on](systemParas *g) { g->HardwareLCDLock = on; });
}

void BrowsePropertySystemWidget::slot_grayScaleChecked()
{
    if (!hasCapability() || !m_pCapability->m_systemProperty->SmartGrey)
        return;
    const bool on = m_pSmartGrey->isChecked();
    store([on](systemParas *g) { g->setSmartGrey(on); }, [on](systemParas *g) { g->SmartGrey = on; });
}

void BrowsePropertySystemWidget::slot_deinterlacChecked()
{
    if (!hasCapability() || !m_pCapability->m_systemProperty->DeInterlace)
        return;
    const bool on = m_pDeInterlace->isChecked();
    store([on](systemParas *g) { g->setDeInterlacet(on); }, [on](systemParas *g) { g->DeInterlace = on; });
}

// The flip test comes before anything is stored. If it fails, neither the device nor the offline
// set sees the value. Unchecking skips the test.
void BrowsePropertySystemWidget::slot_zeroFrameDelayChecked(bool checked)
{
    // Zero delay cannot run beside a flipped port; turning it off always may.
    if (checked && m_pMirror) {
        MirrorFlipParas *mirror = m_pMirror;
        // The flip values must come from the same place the delay would be written to, so offline
        // the offline set's mirror group replaces the device's.
        if (!DEVICE_ISONLINE) {
            DeviceSendCardParas *offline = offlineParas();
            mirror = offline ? offline->m_pMirrorFlipParas : nullptr;
        }
        if (mirror && MirrorBytes::anyFlipOn(mirror->getMirrorValue1_3(), mirror->getMirrorValue4_6())) {
            // Takes the user's check back. setChecked does not emit clicked, so this slot is not
            // entered a second time.
            m_pZeroDelay->setChecked(false);
            CustomMegBox::waringMessageBox(QApplication::activeWindow(), tr("提示"), tr("镜像翻转已开启！"),
                                           tr("确定"));
            return;
        }
    }
    if (!hasCapability() || !m_pCapability->m_systemProperty->ZeroFrameDelay)
        return;
    // The group stores a number, not a truth value: 120 for checked, 0 for unchecked.
    const int value = checked ? ZeroDelayOn : 0;
    store([value](systemParas *g) { g->setZeroDelay(enumZeroDelay(value)); },
          [value](systemParas *g) { g->ZeroDelay = value; });
}

// A command to the device, not a setting: nothing is kept in the offline set, so offline the click
// has no effect.
void BrowsePropertySystemWidget::slot_VGABtnClicked()
{
    if (hasCapability() && m_pCapability->m_systemProperty->VGAAuto && DEVICE_ISONLINE)
        m_pSystem->setVGAAdjust();
}

// Also a one-time command, under the same conditions but with the feature flag for ADC.
void BrowsePropertySystemWidget::slot_ADCBtnClicked()
{
    if (hasCapability() && m_pCapability->m_systemProperty->ADCAuto && DEVICE_ISONLINE)
        m_pSystem->setADCAdjust();
}

// Applies a change of the online state to the three controls that need a live device. The note is
// worked out again because their visibility counts for it.
void BrowsePropertySystemWidget::updateWidgetUI()
{
    const bool online = DEVICE_ISONLINE;
    m_pGenLock->setVisible(online);
    m_pVgaBtn->setVisible(online);
    m_pAdcBtn->setVisible(online);
    updateNothingNote();
}

// Sets all translated texts and the widths that follow from them. Widths are worked out for the
// new text, so a longer language is not cut to the old size.
void BrowsePropertySystemWidget::updateLanguage()
{
    setWholeText(m_p3DCheck, tr("启用3D"));
    m_p3DHeading->setText(tr("3D设置"));
    m_pModeHeading->setText(tr("模式"));
    // Each choice as wide as its text; a row that the page has no room for
    // stands its choices one under the other.
    const auto choices = [](QBoxLayout *row, const QList<RadioButtonEx *> &radios, const QStringList &texts) {
        // Adds the row's left margin, each choice's width and a gap after each one, the last
        // included. Three choices of 90 give 10 + 3 * 105 = 325 and stay side by side; three of
        // 100 give 355 and are stacked.
        int width = row->contentsMargins().left();
        for (int i = 0; i < radios.size(); ++i) {
            setWholeText(radios.at(i), texts.at(i));
            width += radios.at(i)->width() + row->spacing();
        }
        // The limit is the page's 362 less the 30 by which the 3D block is indented, so 332. The
        // direction is set on each call, so a row can return to one line in a shorter language.
        row->setDirection(width > kRowRoom - 30 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    };
    // The frames' layouts come back as plain QLayout, while setDirection belongs to QBoxLayout;
    // both were created as box layouts in buildUI.
    choices(qobject_cast<QBoxLayout *>(m_pOrderRow->layout()), {m_pLeftFirst, m_pRightFirst},
            {tr("左眼优先"), tr("右眼优先")});
    choices(qobject_cast<QBoxLayout *>(m_pFormatRow->layout()), {m_pUpDown, m_pLeftRight, m_pSequential},
            {tr("上下"), tr("左右"), tr("续帧")});
    const QList<QPair<CheckBoxEx *, QString>> boxes{{m_pLcdLock, tr("液晶锁定")},
                                                    {m_pSmartGrey, tr("智能灰阶")},
                                                    {m_pDeInterlace, tr("去隔行")},
                                                    {m_pZeroDelay, tr("零帧延迟")}};
    for (const auto &box : boxes) {
        // At least the 200 of the column, the whole text where longer.
        box.first->setFixedWidth(Controls::textWidthFor(box.first, box.second, 200));
        box.first->setText(box.second);
    }
    const QString vga = tr("VGA自动调整");
    const QString adc = tr("ADC校准");
    // Both buttons take the wider one's width so that their edges line up: needs of 150 and 180
    // make both 180.
    const int buttons = qMax(Controls::buttonWidthFor(m_pVgaBtn, vga, 150), Controls::buttonWidthFor(m_pAdcBtn, adc, 150));
    m_pVgaBtn->setFixedWidth(buttons);
    m_pAdcBtn->setFixedWidth(buttons);
    m_pVgaBtn->setText(vga);
    m_pAdcBtn->setText(adc);
    // The names in a table are translated when it is built, so each table is built again before
    // its list is given the new names.
    createEffectMap();
    retitleValues(m_pEffectList, m_effects);
    createDeNoiseMode();
    retitleValues(m_pDenoiseList, m_denoise);
    // The captions whole, their lists as wide as the rest of the row allows.
    const QString effect = tr("通道切换特效");
    const QString denoise = tr("3D降噪");
    // The captions are fitted first because the list widths below are computed from the labels'
    // widths.
    fitCaptions({m_pEffectLabel}, {effect}, 0);
    fitCaptions({m_pDenoiseLabel}, {denoise}, 0);
    // What is left of 362 after the indent of 30, the gap of 15 and the caption, kept between 100
    // and 180. A caption of 120 leaves 197 and gives 180, one of 170 gives 147, and one of 250
    // leaves 67 and gives 100.
    m_pEffectList->setFixedWidth(qBound(100, kRowRoom - 30 - 15 - m_pEffectLabel->width(), 180));
    m_pDenoiseList->setFixedWidth(qBound(100, kRowRoom - 30 - 15 - m_pDenoiseLabel->width(), 180));
    m_pEffectLabel->setText(effect);
    m_pDenoiseLabel->setText(denoise);
    // The note is made of translated sentences too, so it is put together again in the new
    // language.
    updateNothingNote();
}

} // namespace Tovel
