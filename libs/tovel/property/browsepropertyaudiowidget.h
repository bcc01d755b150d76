/*
 * Declares the audio page, which holds weak references to the parameter groups of the selected set
 * next to plain pointers to its own controls. slotCurrentDeviceChange() is the entry point that
 * swaps the groups; the other slots react to the controls and write to whichever groups are held
 * at that moment. The accessors hand out the child controls, which stay owned by the page.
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
class QComboBox;
class SliderEx;
class SpinBoxEx;

namespace Tovel {

class DeviceSendCardAssociateBase;

// The audio tab: the controller's audio output (on, source mode, volume) and,
// while a picture plays the USB source, the USB player's audio.
class BrowsePropertyAudioWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowsePropertyAudioWidget(QWidget *parent = nullptr);

    void updateLanguage();

    CheckBoxEx *audioCheck() const { return m_pAudioCheck; }
    QComboBox *sourceList() const { return m_pSourceList; }
    LabelEx *sourceLabel() const { return m_pSourceLabel; }
    SliderEx *volumeSlider() const { return m_pVolumeSlider; }
    SpinBoxEx *volumeSpin() const { return m_pVolumeSpin; }
    QFrame *usbBlock() const { return m_pUsbBlock; }
    CheckBoxEx *usbCheck() const { return m_pUsbCheck; }
    SliderEx *usbSlider() const { return m_pUsbSlider; }
    SpinBoxEx *usbSpin() const { return m_pUsbSpin; }
    // Mode last loaded or chosen; it stays 0 until a group has been filled in or an entry chosen.
    int currentMode() const { return m_iMode; }

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_audioOutPutChecked();
    void slot_currentIndexChanged(int index);
    void slot_volumeSliderValueChanged(int value);
    void slot_volumeSliderReleased();
    void slot_volumeSpinBoxValueChanged(int value);
    void slot_volumeSpinBoxeditingFinished();
    void slot_USBaudioOutPutChecked();
    void slot_USBVolumeSliderValueChanged(int value);
    void slot_USBVolumeSliderReleased();
    void slot_USBVolumeSpinBoxValueChanged(int value);
    void slot_USBVolumeSpinBoxeditingFinished();

private:
    void createSourceNames();
    void initUI();
    void fill(AudioParas *group, bool online);
    bool playsUsb() const;
    void storeVolume(int volume);

    // QPointer turns null when its object is destroyed, so a null test before use also covers a
    // set that has gone away.
    QPointer<AudioParas> m_pAudio;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<UDiskParas> m_pUDisk;
    QPointer<controlParas> m_pControl;
    // Audio group for which the source list was last built. It is compared with m_pAudio to decide
    // on a rebuild.
    QPointer<AudioParas> m_pFilledFor;
    // Mode and caption pairs. Position 0 depends on HDMIAudio and position 1 on OutlineAudio.
    PropertyUi::NamedValues m_sourceNames;
    int m_iMode = 0;

    // The controls from here on are created once in the constructor and deleted by their Qt
    // parents.
    QFrame *m_pAudioBlock = nullptr;
    CheckBoxEx *m_pAudioCheck = nullptr;
    LabelEx *m_pSourceLabel = nullptr;
    QComboBox *m_pSourceList = nullptr;
    LabelEx *m_pVolumeLabel = nullptr;
    SliderEx *m_pVolumeSlider = nullptr;
    SpinBoxEx *m_pVolumeSpin = nullptr;
    QWidget *m_pDivider = nullptr;
    QFrame *m_pUsbBlock = nullptr;
    CheckBoxEx *m_pUsbCheck = nullptr;
    LabelEx *m_pUsbVolumeLabel = nullptr;
    SliderEx *m_pUsbSlider = nullptr;
    SpinBoxEx *m_pUsbSpin = nullptr;
};

} // namespace Tovel
