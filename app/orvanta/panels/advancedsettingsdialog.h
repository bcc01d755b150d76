#pragma once

#include "panels/datalistget.h"
#include "panels/panelwriter.h"

#include "adapter/devicepropertydata.h"
#include "devicebaseinfo.h"

#include <QDialog>
#include <QPointer>

class DeviceBaseInfo;
class DeviceCapability;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;
class SpinBoxEx;
class Ui_AdvancedSettingsDialog;

// Sets the video source of one sending device with the source's EDID
// parameters (arrangement, resolution, refresh rate, bit depth). OK sends
// them while the device is online and always keeps the chosen source text.
class AdvancedSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AdvancedSettingsDialog(QWidget *parent = nullptr);
    ~AdvancedSettingsDialog() override;

    void setDeviceAttribute(DeviceCapability *capability);
    void updateData(DevicePropertyData *data);
    void setVideoSource(const QStringList &list);
    void setCurrentVideoSource(const QStringList &list);
    void setResolution(const QStringList &list);
    void setRefreshRate(const QStringList &list);
    void setAdeepList(const QStringList &list);
    void setArrangement(const QStringList &list);
    void setCurrentDeviceInfo(DeviceBaseInfo *device) { m_device = device; }
    DeviceBaseInfo *currentDeviceInfo() const { return m_device; }
    void setIsOnline(bool online) { m_online = online; }
    bool isOnline() const { return m_online; }
    QString strCurrentVideoSource() const { return m_currentVideoSource; }
    void setStrCurrentVideoSource(const QString &text) { m_currentVideoSource = text; }
    void updateLanguage();
    void setAdeepEnabled(bool enabled);
    void updateUiData();
    void updateUiVisible();
    void updateCurrentUI(int source);
    void setSenderObject();
    void setWriter(PanelWriter *writer) { m_writer.setWriter(writer); }

    bool isNormalMode() const { return m_normalMode; }
    QComboBox *sourceTypeBox() const { return m_sourceType; }
    QComboBox *arrangementBox() const { return m_arrangement; }
    QComboBox *resolutionBox() const { return m_resolution; }
    QComboBox *refreshRateBox() const { return m_refreshRate; }
    QComboBox *bitDepthBox() const { return m_bitDepth; }
    QComboBox *currentSourceBox() const { return m_currentSource; }
    LineEditEx *readOnlySourceField() const { return m_readOnlySource; }
    SpinBoxEx *widthBox() const { return m_width; }
    SpinBoxEx *heightBox() const { return m_height; }
    QLabel *sourceTypeCaption() const { return m_sourceTypeCaption; }
    QLabel *currentSourceCaption() const { return m_currentSourceCaption; }
    RadioButtonEx *normalButton() const { return m_normalButton; }
    RadioButtonEx *customButton() const { return m_customButton; }
    PushButtonEx *okButton() const { return m_ok; }
    PushButtonEx *cancelButton() const { return m_cancel; }

public slots:
    void accept() override;
    void on_radioButtonNormalChecked();
    void on_radioButtonCustomChecked();
    void on_sourceTypeCurrentTextChanged(const QString &text);
    void on_notifyVisivbleControl(bool visible);
    void on_notifyVisivbleCurrentSource(bool visible);
    void on_notifyEnableDataBit(bool enabled);
    void on_CurrentSouceCurrentTextChanged(const QString &) {}
    void on_sourceTypeCurrentIndexChanged(int index) { emit signal_sourceTypeIndexChanged(index); }
    void on_arrangementCurrentIndexChanged(int index) { emit signal_arrangementIndexChanged(index); }
    void on_currentSourceIndexChanged(int index) { emit signal_currentSourceIndexChanged(index); }
    void on_resolutionCurrentChanged(int index) { emit signal_resolutionCurrentChanged(index); }
    void on_refreshRateCurrentIndexChanged(int index) { emit signal_refreshRateCurrentIndexChanged(index); }
    void on_adeepCurrentIndexChanged(int index) { emit signal_adeepCurrentIndexChanged(index); }

signals:
    void signal_sourceTypeIndexChanged(int index);
    void signal_arrangementIndexChanged(int index);
    void signal_currentSourceIndexChanged(int index);
    void signal_resolutionCurrentChanged(int index);
    void signal_refreshRateCurrentIndexChanged(int index);
    void signal_adeepCurrentIndexChanged(int index);

private:
    void placeCells();
    void createUi();
    QComboBox *comboBox(QWidget *host);
    static void replaceItems(QComboBox *box, const QStringList &list);

    Ui_AdvancedSettingsDialog *ui = nullptr;
    RadioButtonEx *m_normalButton = nullptr;
    RadioButtonEx *m_customButton = nullptr;
    QLabel *m_sourceTypeCaption = nullptr;
    QLabel *m_arrangementCaption = nullptr;
    QLabel *m_resolutionCaption = nullptr;
    QLabel *m_sizeSeparator = nullptr;
    QLabel *m_refreshCaption = nullptr;
    QLabel *m_bitDepthCaption = nullptr;
    QLabel *m_currentSourceCaption = nullptr;
    QComboBox *m_sourceType = nullptr;
    QComboBox *m_arrangement = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_refreshRate = nullptr;
    QComboBox *m_bitDepth = nullptr;
    LineEditEx *m_readOnlySource = nullptr;
    QComboBox *m_currentSource = nullptr;
    SpinBoxEx *m_width = nullptr;
    SpinBoxEx *m_height = nullptr;
    PushButtonEx *m_ok = nullptr;
    PushButtonEx *m_cancel = nullptr;
    bool m_normalMode = false;
    bool m_customMode = false;
    DataListGet m_lists;
    InputParam m_inputParam;
    DeviceCapability *m_capability = nullptr;
    // The drawer's read-back record: gone when the drawer reads again.
    QPointer<DevicePropertyData> m_data;
    QString m_currentVideoSource;
    bool m_refill = false;
    bool m_online = false;
    QString m_separator = QStringLiteral("x");
    // The drawer's record: gone when the drawer replaces its devices.
    QPointer<DeviceBaseInfo> m_device;
    QString m_globalStyle;
    PanelWriterHolder m_writer;
};
