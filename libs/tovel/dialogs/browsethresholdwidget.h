#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include "devicecapability.h"

#include <QPointer>

class DoubleSpinBoxEx;
class LabelEx;
class QLabel;
class SpinBoxEx;

namespace Tovel {

class DeviceSendCardParas;

// The monitoring thresholds of the current controller: the temperature and
// supply voltage ranges of normal work.
class BrowseThresholdWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    explicit BrowseThresholdWidget(QWidget *parent = nullptr);

    void initData(DeviceCapability *capability, DeviceSendCardParas *paras);
    void initUI();
    void updateUI();
    void updateOfflineUI();
    void updateLanguage();

    SpinBoxEx *minTemperature() const { return m_pMinTemp; }
    SpinBoxEx *maxTemperature() const { return m_pMaxTemp; }
    DoubleSpinBoxEx *minVoltage() const { return m_pMinVoltage; }
    DoubleSpinBoxEx *maxVoltage() const { return m_pMaxVoltage; }
    QLabel *temperatureCaption() const { return m_pTempCaption; }
    LabelEx *voltageCaption() const { return m_pVoltageCaption; }

public slots:
    void slot_confirmBtnClicked();

private:
    void load(double minTemp, double maxTemp, double minVoltage, double maxVoltage);
    bool refuse(const QString &text);

    QPointer<thresholdParas> m_pThreshold;
    QPointer<DeviceCapability> m_pCapability;
    QLabel *m_pTempCaption = nullptr;
    SpinBoxEx *m_pMinTemp = nullptr;
    SpinBoxEx *m_pMaxTemp = nullptr;
    QLabel *m_pTempDash = nullptr;
    LabelEx *m_pVoltageCaption = nullptr;
    DoubleSpinBoxEx *m_pMinVoltage = nullptr;
    DoubleSpinBoxEx *m_pMaxVoltage = nullptr;
    QLabel *m_pVoltageDash = nullptr;
    QLabel *m_pMinVoltageUnit = nullptr;
};

} // namespace Tovel
