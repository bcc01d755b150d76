#pragma once

#include "baredialog.h"

#include <QList>
#include <QStringList>

class BrightnessWriter;
class CabinetInfo;
class DeviceBaseInfo;
class DevicePropertyData;
class LabelEx;
class PortInfo;
class QAbstractButton;
class QFrame;
class QLabel;
class ScreenColorParamConfig;
class SliderEx;
class SpinBoxEx;

// One global brightness step (0-255) for the receiving cards of every screen,
// written as soon as the user lets go of the slider or finishes typing. The
// dialog is application-modal while visible and has no confirm step.
class ScreenBrightnessAdjustDialog : public OrvantaSpace::BareDialog
{
    Q_OBJECT
public:
    explicit ScreenBrightnessAdjustDialog(QWidget *parent = nullptr);
    ~ScreenBrightnessAdjustDialog() override;

    // Not owned; without one nothing reaches the hardware.
    void setBrightnessWriter(BrightnessWriter *writer) { m_writer = writer; }
    BrightnessWriter *brightnessWriter() const { return m_writer; }

    void setScreenuuid(const QString &uuid) { m_screenUuid = uuid; }
    QString screenuuid() const { return m_screenUuid; }
    // The screens whose cards a write reaches; they keep the value besides the current one.
    void setWrittenScreens(const QStringList &uuids) { m_writtenScreens = uuids; }
    QStringList writtenScreens() const { return m_writtenScreens; }
    void setCurrentScreenColorConfig(ScreenColorParamConfig *config) { m_colorConfig = config; }
    void setColorAdjustDevList(const QList<DeviceBaseInfo *> &devices) { m_devices = devices; }
    void setColorAdjustPortList(const QList<PortInfo *> &ports) { m_ports = ports; }
    void setColorAdjustCabList(const QList<CabinetInfo *> &cabinets) { m_cabinets = cabinets; }
    QList<DeviceBaseInfo *> colorAdjustDevList() const { return m_devices; }
    QList<PortInfo *> colorAdjustPortList() const { return m_ports; }
    QList<CabinetInfo *> colorAdjustCabList() const { return m_cabinets; }

    // Shows the brightness the device data hold for one receiving card; a
    // key without data leaves the controls as they are. Never writes.
    void updateBrightnessData(const QString &key, const DevicePropertyData &data);
    void updateLanguage();
    void setGlobalBrightnessPer(int value);

    SliderEx *slider() const { return m_slider; }
    SpinBoxEx *spinBox() const { return m_spinBox; }
    LabelEx *percentLabel() const { return m_percentLabel; }
    QLabel *captionLabel() const { return m_caption; }
    QAbstractButton *closeButton() const { return m_closeButton; }

public slots:
    void slot_globalBrightnessValueChanged(int value);
    void slot_globalBrightnessSliderReleased();

private:
    void buildUI();
    void buildCotentWidgetUI();
    void showValue(int value);

    QLabel *m_splitLine = nullptr;
    QFrame *m_contentFrame = nullptr;
    QLabel *m_caption = nullptr;
    SliderEx *m_slider = nullptr;
    SpinBoxEx *m_spinBox = nullptr;
    LabelEx *m_percentLabel = nullptr;
    QAbstractButton *m_closeButton = nullptr;
    QString m_styleText;
    QString m_screenUuid;
    QStringList m_writtenScreens;
    ScreenColorParamConfig *m_colorConfig = nullptr;
    QList<DeviceBaseInfo *> m_devices;
    QList<PortInfo *> m_ports;
    QList<CabinetInfo *> m_cabinets;
    BrightnessWriter *m_writer = nullptr;
    // The value the screen is known to have: last shown from the device
    // data or last written. Releasing or leaving the controls on it writes
    // nothing, so tabbing through cannot send a stale value.
    int m_settledValue = 0;
};
