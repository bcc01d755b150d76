/*
 * Declares the source selection frame, which ties a device's capability, its read-back record and
 * a panel writer to a few input controls. The owner supplies the writer, capability, device and
 * online state, then passes records to updateData; user changes leave through the writer and
 * through one signal. The records and the capability are borrowed, while the dialog and the
 * controls are children of the frame.
 */
#pragma once

#include "panels/datalistget.h"
#include "panels/panelwriter.h"

#include "adapter/devicepropertydata.h"
#include "devicebaseinfo.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class AdvancedSettingsDialog;
class CheckBoxEx;
class DeviceBaseInfo;
class DeviceCapability;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QLabel;

// The video and audio source of one sending device, automatic input
// switching and the advanced input settings. A change is sent at once while
// the frame is online; refilling or showing stored data sends nothing.
class SelectSourceFrame : public QFrame
{
    Q_OBJECT
public:
    explicit SelectSourceFrame(QWidget *parent = nullptr);
    ~SelectSourceFrame() override;

    void setDeviceAttribute(DeviceCapability *capability);
    void updateUiAttribute();
    void setVideoSource(const QStringList &names);
    void setAudioSignalSource(const QStringList &names);
    void setSourceType(const QStringList &list);
    void setCurrentVideoSource(const QStringList &list);
    void setRefreshRate(const QStringList &list);
    void setResolution(const QStringList &list);
    void setAdeepList(const QStringList &list);
    void setArrangement(const QStringList &list);
    void updateData(DevicePropertyData *data);
    void setIsOnline(bool online);
    bool isOnline() const { return m_online; }
    void setCurrentDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    DeviceBaseInfo *currentDeviceInfo() const { return m_device; }
    // With quiet set, the controls and the switch type change but nothing is written, even when
    // online.
    void setEnabledSelectedSourceControls(bool enabled, bool quiet);
    void updateLanguage();
    void setWriter(PanelWriter *writer);

    // How the advanced dialog is run; tests answer it themselves.
    using DialogRunner = std::function<int(AdvancedSettingsDialog *)>;
    // The runner's return value is compared with QDialog::Accepted; any other result discards the
    // source picked in the dialog.
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    CheckBoxEx *autoSwitchBox() const { return m_autoSwitch; }
    QComboBox *videoBox() const { return m_videoBox; }
    QComboBox *audioBox() const { return m_audioBox; }
    PushButtonEx *advancedButton() const { return m_advanced; }
    LineEditEx *currentSourceField() const { return m_currentSourceField; }
    QLabel *videoCaption() const { return m_videoCaption; }
    AdvancedSettingsDialog *advancedDialog() const { return m_dialog; }
    // 0 stands for automatic switching, 1 for manual choice.
    int switchType() const { return m_switchType; }

signals:
    // Emitted on refills and while offline as well, so receiving it does not mean that the device
    // was written to.
    void signal_setCurrentVideoSource(enumVideoSource source);

public slots:
    void on_autoChangedStateChanged(int state);
    void on_videoSourceCurrentTextChanged(const QString &text);
    void on_audioSourceCurrentTextChanged(const QString &text);
    void on_sourceAdvanced();

private:
    PanelWriter *setSenderObject();
    QComboBox *comboBox();

    CheckBoxEx *m_autoSwitch = nullptr;
    QLabel *m_videoCaption = nullptr;
    QLabel *m_audioCaption = nullptr;
    QLabel *m_separator = nullptr;
    QComboBox *m_videoBox = nullptr;
    QComboBox *m_audioBox = nullptr;
    PushButtonEx *m_advanced = nullptr;
    InputParam m_inputParam;
    DataListGet m_lists;
    // The drawer's read-back record: gone when the drawer reads again.
    QPointer<DevicePropertyData> m_data;
    // Borrowed and not tracked like the two records, so it has to stay valid until
    // setDeviceAttribute replaces it.
    DeviceCapability *m_capability = nullptr;
    enumVideoSource m_currentSource = enumVideoSource(0);
    // The box text behind m_currentSource; the advanced dialog's source and splice lists are
    // looked up with it.
    QString m_currentText;
    // While set, the box's slot does not write to the device; the audio flag does the same for its
    // box.
    bool m_videoRefill = false;
    bool m_audioRefill = false;
    AdvancedSettingsDialog *m_dialog = nullptr;
    bool m_online = false;
    int m_switchType = 1;
    LineEditEx *m_currentSourceField = nullptr;
    // The drawer's record: gone when the drawer replaces its devices.
    QPointer<DeviceBaseInfo> m_device;
    QString m_globalStyle;
    PanelWriterHolder m_writer;
    // The writer as passed in, for handing on to a dialog that is created later.
    PanelWriter *m_givenWriter = nullptr;
    DialogRunner m_runDialog;
};
