/*
 * Shows and edits the audio settings of the selected device set. A device change replaces the held
 * parameter groups, then initUI() fits the rows to the capability and fill() loads the values.
 * Edits of the controller's audio return through the slots: online they go through the setters of
 * the held group, offline into the fields of the group that offlineAudio() finds. A slider and its
 * spin box mirror one another while they move, and the volume is stored when the slider is
 * released or the spin box finishes editing. m_iMode keeps the last known source mode, so an
 * unchanged choice is not written again.
 */
#include "browsepropertyaudiowidget.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

using namespace PropertyUi;

namespace {
// Input code that playsUsb() looks for on both channels of the control group.
constexpr int UsbSource = 176;

// Null when there is no offline set or the set has no audio group, so callers test the result
// before they read or write it.
AudioParas *offlineAudio()
{
    DeviceSendCardParas *set = offlineSet();
    return set ? set->m_pAudioParas : nullptr;
}

// Label, slider and spin box of a volume row.
QHBoxLayout *volumeRow(QWidget *parent, LabelEx *&label, SliderEx *&slider, SpinBoxEx *&spin)
{
    // The three pointers are references to the caller's members, which lets one function build
    // both the audio and the USB row. The widgets belong to parent, but the returned row has no
    // owner until the caller adds it to a layout.
    label = new LabelEx(parent);
    label->setFixedWidth(70);
    slider = new SliderEx(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setFixedWidth(160);
    slider->setRange(0, 100);
    spin = new SpinBoxEx(parent);
    spin->setFixedSize(60, 20);
    spin->setRange(0, 100);
    spin->setStyleSheet(sharedStyle());
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(label);
    row->addSpacing(15);
    row->addWidget(slider);
    row->addSpacing(30);
    row->addWidget(spin);
    row->addStretch();
    return row;
}

// Loads a volume without treating it as an edit. Both controls are silenced, since either one
// would otherwise run its mirror slot. The ranges set in volumeRow() clamp the value, so 130 would
// show as 100.
void showVolume(SliderEx *slider, SpinBoxEx *spin, int value)
{
    const QSignalBlocker b1(slider);
    const QSignalBlocker b2(spin);
    slider->setValue(value);
    spin->setValue(value);
}
} // namespace

BrowsePropertyAudioWidget::BrowsePropertyAudioWidget(QWidget *parent) : QFrame(parent)
{
    setStyleSheet(pageStyle());
    createSourceNames();

    m_pAudioBlock = new QFrame(this);
    m_pAudioBlock->setFrameShape(QFrame::NoFrame);
    auto *audio = new QVBoxLayout(m_pAudioBlock);
    audio->setSpacing(15);
    audio->setContentsMargins(0, 0, 0, 0);
    m_pAudioCheck = new CheckBoxEx(m_pAudioBlock);
    m_pAudioCheck->setStyleSheet(sharedStyle());
    audio->addWidget(m_pAudioCheck);
    m_pSourceLabel = new LabelEx(m_pAudioBlock);
    m_pSourceLabel->setFixedWidth(70);
    m_pSourceList = new QComboBox(m_pAudioBlock);
    m_pSourceList->setFixedSize(180, 30);
    styleComboBox(m_pSourceList);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(15);
    sourceRow->addWidget(m_pSourceLabel);
    sourceRow->addWidget(m_pSourceList);
    sourceRow->addStretch();
    audio->addLayout(sourceRow);
    audio->addLayout(volumeRow(m_pAudioBlock, m_pVolumeLabel, m_pVolumeSlider, m_pVolumeSpin));

    m_pDivider = makeDivider(this);

    m_pUsbBlock = new QFrame(this);
    m_pUsbBlock->setFrameShape(QFrame::NoFrame);
    auto *usb = new QVBoxLayout(m_pUsbBlock);
    usb->setSpacing(15);
    usb->setContentsMargins(0, 0, 0, 0);
    m_pUsbCheck = new CheckBoxEx(m_pUsbBlock);
    m_pUsbCheck->setStyleSheet(sharedStyle());
    usb->addWidget(m_pUsbCheck);
    usb->addLayout(volumeRow(m_pUsbBlock, m_pUsbVolumeLabel, m_pUsbSlider, m_pUsbSpin));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(30, 30, 15, 0);
    layout->addWidget(m_pAudioBlock);
    layout->addWidget(m_pDivider);
    layout->addWidget(m_pUsbBlock);
    layout->addStretch();

    // clicked() is emitted for user action and not for setChecked(), so fill() can set the box
    // without writing the value back.
    connect(m_pAudioCheck, &QCheckBox::clicked, this, &BrowsePropertyAudioWidget::slot_audioOutPutChecked);
    connect(m_pSourceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BrowsePropertyAudioWidget::slot_currentIndexChanged);
    // valueChanged only keeps the partner control in step. Storing hangs on the release and
    // editingFinished signals, so a drag from 20 to 60 stores 60 and not the values in between.
    connect(m_pVolumeSlider, &QSlider::valueChanged, this, &BrowsePropertyAudioWidget::slot_volumeSliderValueChanged);
    connect(m_pVolumeSlider, &SliderEx::sliderMouseRealse, this, &BrowsePropertyAudioWidget::slot_volumeSliderReleased);
    connect(m_pVolumeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyAudioWidget::slot_volumeSpinBoxValueChanged);
    connect(m_pVolumeSpin, &QSpinBox::editingFinished, this,
            &BrowsePropertyAudioWidget::slot_volumeSpinBoxeditingFinished);
    connect(m_pUsbCheck, &QCheckBox::clicked, this, &BrowsePropertyAudioWidget::slot_USBaudioOutPutChecked);
    connect(m_pUsbSlider, &QSlider::valueChanged, this, &BrowsePropertyAudioWidget::slot_USBVolumeSliderValueChanged);
    connect(m_pUsbSlider, &SliderEx::sliderMouseRealse, this, &BrowsePropertyAudioWidget::slot_USBVolumeSliderReleased);
    connect(m_pUsbSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxValueChanged);
    connect(m_pUsbSpin, &QSpinBox::editingFinished, this,
            &BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxeditingFinished);
    updateLanguage();
}

// The keys are the voice modes held in m_iMode. initUI() picks the entries by position, so their
// order must stay as it is. The texts are translated when the list is built, which is why
// updateLanguage() builds it again.
void BrowsePropertyAudioWidget::createSourceNames()
{
    m_sourceNames = {{0, tr("跟随模式")}, {1, tr("固定模式")}};
}

void BrowsePropertyAudioWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase *selection)
{
    DeviceSendCardParas *set = selection ? selection->m_pDeviceSendCardParas : nullptr;
    if (!set) {
        // Without a set the page is disabled and its groups are dropped, so the slots return
        // early. The controls keep the values they showed last.
        setEnabled(false);
        m_pAudio = nullptr;
        m_pCapability = nullptr;
        m_pUDisk = nullptr;
        m_pControl = nullptr;
        return;
    }
    setEnabled(true);
    m_pAudio = set->m_pAudioParas;
    m_pCapability = set->m_pCapability;
    m_pUDisk = set->m_pUDiskParas;
    m_pControl = set->m_pControlParas;
    // The rows and the source list have to match the new capability before fill() selects a value
    // in them.
    initUI();
    if (DEVICE_ISONLINE) {
        if (m_pAudio && m_pCapability && m_pControl && m_pUDisk)
            fill(m_pAudio, true);
    } else if (m_pCapability) {
        // Offline values come from the offline set and not from the group in m_pAudio, the same
        // place the slots write to.
        fill(offlineAudio(), false);
    }
}

void BrowsePropertyAudioWidget::initUI()
{
    if (!m_pCapability)
        return;
    const audioInputProperty *a = m_pCapability->m_audioInputProperty;
    m_pAudioBlock->show();
    // The list is rebuilt only when another audio group is selected. Choosing the same group again
    // keeps the items, while the volume and USB visibility below is worked out on each call.
    if (m_pAudio != m_pFilledFor) {
        NamedValues offered;
        if (a->HDMIAudio)
            offered.append(m_sourceNames.at(0));
        if (a->OutlineAudio)
            offered.append(m_sourceNames.at(1));
        fillValues(m_pSourceList, offered);
        m_pAudioCheck->setVisible(a->EnableDisable);
        m_pSourceLabel->setVisible(a->HDMIAudio || a->OutlineAudio);
        m_pSourceList->setVisible(a->HDMIAudio || a->OutlineAudio);
        m_pFilledFor = m_pAudio;
    }
    m_pVolumeLabel->setVisible(a->Volume);
    m_pVolumeSlider->setVisible(a->Volume);
    m_pVolumeSpin->setVisible(a->Volume);
    // The USB block follows the channels' present inputs. Without a control group its visibility
    // stays as it was.
    if (m_pControl) {
        const bool usb = playsUsb();
        m_pUsbBlock->setVisible(usb);
        m_pDivider->setVisible(usb);
    }
}

// True when either channel has the USB input, so a second picture playing it is enough. Without a
// control group the answer is false.
bool BrowsePropertyAudioWidget::playsUsb() const
{
    return m_pControl
           && (m_pControl->getVideoSourceInputCHA() == UsbSource || m_pControl->getVideoSourceInputCHB() == UsbSource);
}

// Loads the controls from a group. Online the getters are used, offline the plain fields. The
// caller must have checked m_pCapability, because it is read here without a test. Controls whose
// capability flag is off keep their old content.
void BrowsePropertyAudioWidget::fill(AudioParas *group, bool online)
{
    if (!group)
        return;
    const audioInputProperty *a = m_pCapability->m_audioInputProperty;
    if (a->EnableDisable)
        m_pAudioCheck->setChecked(online ? group->getAudioOpen() : group->IsAudioOpen);
    // Set before the list is changed, so that an index signal for this same mode is recognised in
    // slot_currentIndexChanged() as no edit.
    m_iMode = online ? group->getVoiceMode() : group->VoiceMode;
    if (a->HDMIAudio || a->OutlineAudio)
        showValue(m_pSourceList, m_iMode);
    if (a->Volume)
        showVolume(m_pVolumeSlider, m_pVolumeSpin, online ? group->getVolume() : group->Volume);
    // The USB player's values are loaded online only; offline this block keeps what it showed.
    if (online && playsUsb() && m_pUDisk) {
        m_pUsbCheck->setChecked(m_pUDisk->getVolumeState());
        showVolume(m_pUsbSlider, m_pUsbSpin, m_pUDisk->getVolume());
    }
}

void BrowsePropertyAudioWidget::slot_audioOutPutChecked()
{
    if (!m_pCapability || !m_pAudio || !m_pCapability->m_audioInputProperty->EnableDisable)
        return;
    const bool on = m_pAudioCheck->isChecked();
    if (DEVICE_ISONLINE)
        m_pAudio->setAudioOpen(on);
    else if (AudioParas *stored = offlineAudio())
        stored->IsAudioOpen = on;
}

// An index below zero means that the list has no selection, as after clearing it, and is ignored.
// Otherwise the mode behind the entry is compared with m_iMode: with mode 0 known, choosing the
// entry for 1 stores 1, while a signal for 0 ends here without a write.
void BrowsePropertyAudioWidget::slot_currentIndexChanged(int index)
{
    if (!m_pCapability || !m_pAudio || index < 0)
        return;
    const audioInputProperty *a = m_pCapability->m_audioInputProperty;
    if (!a->HDMIAudio && !a->OutlineAudio)
        return;
    const int mode = currentValue(m_pSourceList, m_iMode);
    if (mode == m_iMode)
        return;
    if (DEVICE_ISONLINE)
        m_pAudio->setVoiceMode(enumAudioSource(mode));
    else if (AudioParas *stored = offlineAudio())
        stored->VoiceMode = mode;
    // Updated after the write in both cases, so the next comparison starts from the new choice.
    m_iMode = mode;
}

// The spin box is silenced while it takes the value; otherwise its own valueChanged would come
// straight back to the slider. The three other mirror slots work the same way.
void BrowsePropertyAudioWidget::slot_volumeSliderValueChanged(int value)
{
    const QSignalBlocker block(m_pVolumeSpin);
    m_pVolumeSpin->setValue(value);
}

void BrowsePropertyAudioWidget::slot_volumeSpinBoxValueChanged(int value)
{
    const QSignalBlocker block(m_pVolumeSlider);
    m_pVolumeSlider->setValue(value);
}

// Common end of both volume controls. It does nothing unless a set is selected and the capability
// offers a volume. The 0 to 100 range of the controls fits the unsigned char of the offline field.
void BrowsePropertyAudioWidget::storeVolume(int volume)
{
    if (!m_pCapability || !m_pAudio || !m_pCapability->m_audioInputProperty->Volume)
        return;
    if (DEVICE_ISONLINE)
        m_pAudio->setVolume(volume);
    else if (AudioParas *stored = offlineAudio())
        stored->Volume = static_cast<unsigned char>(m_pVolumeSlider->value());
}

void BrowsePropertyAudioWidget::slot_volumeSliderReleased()
{
    storeVolume(m_pVolumeSlider->value());
}

void BrowsePropertyAudioWidget::slot_volumeSpinBoxeditingFinished()
{
    storeVolume(m_pVolumeSpin->value());
}

// The USB slots write to the USB player's group whenever there is one, without the online and
// offline split used for the controller's audio.
void BrowsePropertyAudioWidget::slot_USBaudioOutPutChecked()
{
    if (m_pUDisk)
        m_pUDisk->setVolumeState(m_pUsbCheck->isChecked());
}

void BrowsePropertyAudioWidget::slot_USBVolumeSliderValueChanged(int value)
{
    const QSignalBlocker block(m_pUsbSpin);
    m_pUsbSpin->setValue(value);
}

void BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxValueChanged(int value)
{
    const QSignalBlocker block(m_pUsbSlider);
    m_pUsbSlider->setValue(value);
}

void BrowsePropertyAudioWidget::slot_USBVolumeSliderReleased()
{
    if (m_pUDisk)
        m_pUDisk->setVolume(static_cast<unsigned char>(m_pUsbSlider->value()));
}

void BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxeditingFinished()
{
    if (m_pUDisk)
        m_pUDisk->setVolume(static_cast<unsigned char>(m_pUsbSpin->value()));
}

void BrowsePropertyAudioWidget::updateLanguage()
{
    setWholeText(m_pAudioCheck, tr("启用音频输出"));
    const QStringList captions{tr("类型"), tr("音量"), tr("音量")};
    // Labels and captions are paired by position, so both lists must keep the same order.
    fitCaptions({m_pSourceLabel, m_pVolumeLabel, m_pUsbVolumeLabel}, captions, 70);
    m_pSourceLabel->setText(captions.at(0));
    m_pVolumeLabel->setText(captions.at(1));
    setWholeText(m_pUsbCheck, tr("USB源音频输出"));
    m_pUsbVolumeLabel->setText(captions.at(2));
    // The stored names are still in the old language here. They are rebuilt first, and then the
    // entries already in the list get their new texts.
    createSourceNames();
    retitleValues(m_pSourceList, m_sourceNames);
}

} // namespace Tovel
