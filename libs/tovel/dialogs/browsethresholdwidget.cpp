/*
 * Edits the lower and upper limits for temperature and voltage that a controller is monitored
 * against. initData picks the source of the values: the controller's thresholdParas when online,
 * the record of the offline set otherwise. Both ways end in load(), which fills the boxes for the
 * quantities the model monitors. On confirm the entries are checked first and then written to the
 * same place they came from, so a refused entry changes nothing.
 */
#include "browsethresholdwidget.h"

#include "devicedataadapterfortovel.h"
#include "devicesendcardparas.h"
#include "toveldefs.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Tovel {

namespace {
ToolDialogFrame::Look thresholdLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(395, 260);
    look.titleBand = 28;
    look.contentBand = 202;
    look.buttonBand = 57;
    return look;
}

// Looks the record up on each call instead of keeping it, so loading and confirming use the
// offline set that is current at that moment. Null if there is no set.
thresholdParas *offlineThreshold()
{
    DeviceSendCardParas *set = DeviceDataAdapterForTovel::getInstance()->getOfflineDeviveParas();
    return set ? set->m_pThresholdParas : nullptr;
}
} // namespace

BrowseThresholdWidget::BrowseThresholdWidget(QWidget *parent) : ToolDialogFrame(thresholdLook(), parent)
{
    QWidget *band = contentBand();
    m_pTempCaption = new QLabel(band);
    m_pMinTemp = new SpinBoxEx(band);
    m_pMaxTemp = new SpinBoxEx(band);
    for (SpinBoxEx *box : {m_pMinTemp, m_pMaxTemp}) {
        box->setFixedSize(60, 20);
        // The boxes keep whole degrees from -20 to 85 and clamp what load() gives them.
        box->setRange(-20, 85);
        box->setSingleStep(1);
        box->setValue(0);
    }
    m_pTempDash = new QLabel(QStringLiteral("-"), band);
    auto *tempRow = new QHBoxLayout;
    tempRow->setSpacing(0);
    tempRow->setContentsMargins(20, 0, 0, 0);
    tempRow->addWidget(m_pMinTemp);
    tempRow->addSpacing(10);
    tempRow->addWidget(new QLabel(QStringLiteral("℃"), band));
    tempRow->addSpacing(25);
    tempRow->addWidget(m_pTempDash);
    tempRow->addSpacing(25);
    tempRow->addWidget(m_pMaxTemp);
    tempRow->addSpacing(10);
    tempRow->addWidget(new QLabel(QStringLiteral("℃"), band));
    tempRow->addStretch();

    m_pVoltageCaption = new LabelEx(band);
    m_pMinVoltage = new DoubleSpinBoxEx(band);
    m_pMaxVoltage = new DoubleSpinBoxEx(band);
    for (DoubleSpinBoxEx *box : {m_pMinVoltage, m_pMaxVoltage}) {
        box->setFixedSize(60, 20);
        // One decimal matches the step of 0.1. The box rounds to it, so a stored 4.46 shows as 4.5
        // and is written back as 4.5. Values are held between 3.5 and 7.5.
        box->setDecimals(1);
        box->setRange(3.5, 7.5);
        box->setSingleStep(0.1);
        box->setStyleSheet(sharedStyle());
        // Turns off the focus ring that macOS draws around the focused field; it has no effect on
        // other platforms.
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    m_pVoltageDash = new QLabel(QStringLiteral("-"), band);
    m_pMinVoltageUnit = new QLabel(QStringLiteral("V"), band);
    auto *voltageRow = new QHBoxLayout;
    voltageRow->setSpacing(0);
    voltageRow->setContentsMargins(20, 0, 0, 0);
    voltageRow->addWidget(m_pMinVoltage);
    voltageRow->addSpacing(10);
    voltageRow->addWidget(m_pMinVoltageUnit);
    voltageRow->addSpacing(30);
    voltageRow->addWidget(m_pVoltageDash);
    voltageRow->addSpacing(30);
    voltageRow->addWidget(m_pMaxVoltage);
    voltageRow->addSpacing(10);
    voltageRow->addWidget(new QLabel(QStringLiteral("V"), band));
    voltageRow->addStretch();

    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(0);
    // Narrower margins than 80 and 60 px: the English captions need the
    // room of the 395 px dialog.
    layout->setContentsMargins(40, 30, 20, 0);
    layout->addWidget(m_pTempCaption);
    layout->addSpacing(15);
    layout->addLayout(tempRow);
    layout->addSpacing(25);
    layout->addWidget(m_pVoltageCaption);
    layout->addSpacing(15);
    layout->addLayout(voltageRow);
    layout->addStretch();

    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseThresholdWidget::slot_confirmBtnClicked);
    updateLanguage();
}

// Null arguments drop the former controller, after which the confirm slot does nothing. Otherwise
// initUI runs before the values are loaded, and the online state decides where they come from.
void BrowseThresholdWidget::initData(DeviceCapability *capability, DeviceSendCardParas *paras)
{
    if (!capability || !paras) {
        m_pThreshold = nullptr;
        m_pCapability = nullptr;
        return;
    }
    m_pThreshold = paras->m_pThresholdParas;
    m_pCapability = capability;
    initUI();
    if (DEVICE_ISONLINE)
        updateUI();
    else
        updateOfflineUI();
}

// Shows or hides the listed widgets by what the model can monitor. Temperature and voltage are
// independent flags.
void BrowseThresholdWidget::initUI()
{
    if (!m_pCapability)
        return;
    const MonitorProperty *m = m_pCapability->m_monitorProperty;
    // The casts are needed because a braced list in a range-for must have one element type, and
    // labels and spin boxes differ.
    for (QWidget *widget : {static_cast<QWidget *>(m_pTempCaption), static_cast<QWidget *>(m_pMinTemp),
                            static_cast<QWidget *>(m_pMaxTemp), static_cast<QWidget *>(m_pTempDash)})
        widget->setVisible(m->Temperature);
    for (QWidget *widget : {static_cast<QWidget *>(m_pVoltageCaption), static_cast<QWidget *>(m_pVoltageDash),
                            static_cast<QWidget *>(m_pMinVoltageUnit), static_cast<QWidget *>(m_pMaxVoltage)})
        widget->setVisible(m->Voltage);
}

// Common end of updateUI and updateOfflineUI. It uses m_pCapability unchecked, so callers must
// have tested it. Values for a quantity the model does not monitor are ignored.
void BrowseThresholdWidget::load(double minTemp, double maxTemp, double minVoltage, double maxVoltage)
{
    const MonitorProperty *m = m_pCapability->m_monitorProperty;
    if (m->Temperature) {
        // The conversion cuts the fraction towards zero before the box clamps: 45.8 becomes 45,
        // -3.7 becomes -3, and 90 ends as 85.
        m_pMinTemp->setValue(int(minTemp));
        m_pMaxTemp->setValue(int(maxTemp));
    }
    if (m->Voltage) {
        m_pMinVoltage->setValue(minVoltage);
        m_pMaxVoltage->setValue(maxVoltage);
    }
}

// Reads through the getters of the live object, whereas updateOfflineUI reads the fields of the
// offline record.
void BrowseThresholdWidget::updateUI()
{
    if (!m_pCapability || !m_pThreshold)
        return;
    load(m_pThreshold->getTemperatureLowerLimit(), m_pThreshold->getTemperatureUpperLimit(),
         m_pThreshold->getVoltageLowerLimit(), m_pThreshold->getVoltageUpperLimit());
}

void BrowseThresholdWidget::updateOfflineUI()
{
    thresholdParas *stored = offlineThreshold();
    if (!m_pCapability || !stored)
        return;
    load(stored->TemperatureLowerLimit, stored->TemperatureUpperLimit, stored->VoltageLowerLimit,
         stored->VoltageUpperLimit);
}

// Shows the message and returns false. The confirm slot returns void, so it discards the result
// and uses the call just to show the text and leave in one statement.
bool BrowseThresholdWidget::refuse(const QString &text)
{
    CustomMegBox::waringMessageBox(this, tr("提示"), text, tr("确定"));
    return false;
}

// Checks the entries, then writes them online or offline and closes. Every refusal returns before
// the first write and before accept(), so the dialog stays open with the entries as typed.
void BrowseThresholdWidget::slot_confirmBtnClicked()
{
    if (!m_pThreshold || !m_pCapability)
        return;
    // The text has to be tested because value() still returns a number after the field has been
    // erased. For the same reason these tests come before the comparisons, which rely on value().
    if (m_pMinTemp->cleanText().isEmpty())
        return void(refuse(tr("温度的最小值不能为空！")));
    if (m_pMaxTemp->cleanText().isEmpty())
        return void(refuse(tr("温度的最大值不能为空！")));
    if (m_pMinVoltage->cleanText().isEmpty())
        return void(refuse(tr("电压的最小值不能为空！")));
    if (m_pMaxVoltage->cleanText().isEmpty())
        return void(refuse(tr("电压的最大值不能为空！")));
    // Equal limits pass: 40 and 40 is accepted, 41 and 40 is refused.
    if (m_pMinTemp->value() > m_pMaxTemp->value())
        return void(refuse(tr("温度的最小值不能超过最大值！")));
    if (m_pMinVoltage->value() > m_pMaxVoltage->value())
        return void(refuse(tr("电压的最小值不能超过最大值！")));

    const MonitorProperty *m = m_pCapability->m_monitorProperty;
    // Offline the values reach the offline record only now, so that cancel
    // leaves it as it was.
    if (!DEVICE_ISONLINE) {
        if (thresholdParas *stored = offlineThreshold()) {
            if (m->Temperature) {
                stored->TemperatureLowerLimit = m_pMinTemp->value();
                stored->TemperatureUpperLimit = m_pMaxTemp->value();
            }
            if (m->Voltage) {
                stored->VoltageLowerLimit = m_pMinVoltage->value();
                stored->VoltageUpperLimit = m_pMaxVoltage->value();
            }
        }
        accept();
        return;
    }
    // A model that monitors only its temperature still needs its limits sent.
    if (m->Temperature || m->Voltage) {
        // Setters and apply go in one lambda, with thresholdParas applied once after the limits of
        // both quantities are set. It captures the local m by reference, so it must not be kept
        // beyond this slot.
        editUnlessRefused(m_pThreshold, [&] {
            if (m->Temperature) {
                m_pThreshold->setTemperatureLowerLimit(m_pMinTemp->value());
                m_pThreshold->setTemperatureUpperLimit(m_pMaxTemp->value());
            }
            if (m->Voltage) {
                m_pThreshold->setVoltageLowerLimit(m_pMinVoltage->value());
                m_pThreshold->setVoltageUpperLimit(m_pMaxVoltage->value());
            }
            m_pThreshold->applyThresholdParas();
        });
    }
    // Also reached when the model monitors neither quantity: there is nothing to send, and the
    // dialog just closes.
    accept();
}

// Also called at the end of the constructor, once the captions exist. The units and dashes are the
// same in every language and are not set here.
void BrowseThresholdWidget::updateLanguage()
{
    setFrameTexts(tr("监控阈值"), tr("确定"), tr("取消"));
    m_pTempCaption->setText(tr("正常工作的温度范围"));
    m_pVoltageCaption->setText(tr("正常工作的电压范围"));
}

} // namespace Tovel
