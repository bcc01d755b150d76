// The page's per-screen switches, thresholds, dialog buttons and saving.
#include "monitorconfigwidget.h"

#include "cabinetconfigdialogs.h"
#include "elidingcontrols.h"
#include "monitorconfigcommon.h"
#include "monitorcontentdataitemwidget.h"
#include "monitorstorecontroller.h"
#include "screenboxselecte.h"
#include "sourceconfigdialogs.h"

#include <QCheckBox>
#include <QSet>
#include <QSpinBox>

namespace {

// Text for a value coming from the slider, with two decimals: 4.2 reads "4.20 V".
QString voltLabel(float value)
{
    return QString::number(double(value), 'f', 2) + QStringLiteral(" V");
}

} // namespace

// Collects the configurations whose screen name is ticked, in the order of the configuration list
// and not of the ticks. Two configurations of one name are both returned, and a ticked name
// without a configuration adds nothing. The pointers are the model's own, so writing through them
// changes the live configuration.
QList<ScreenMonitorConfig *> MonitorConfigWidget::selectedConfigs() const
{
    QList<ScreenMonitorConfig *> found;
    if (!hasModel() || m_selectedScreens.isEmpty())
        return found;
    // The set makes each name test a hash lookup instead of a walk through the ticked names.
    const QSet<QString> names(m_selectedScreens.cbegin(), m_selectedScreens.cend());
    for (ScreenMonitorConfig *config : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (config && names.contains(config->getStrScreenName()))
            found.append(config);
    }
    return found;
}

void MonitorConfigWidget::slot_selectedAllScreen(bool all)
{
    // Unticking all ends with an empty selection, so later edits reach no screen.
    m_selectedScreens.clear();
    if (all) {
        if (!hasModel())
            return;
        for (const ScreenUnitModelData *screen : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
            if (screen && !m_selectedScreens.contains(screen->getStrScreenName()))
                m_selectedScreens.append(screen->getStrScreenName());
        }
    }
    // The selection has to be updated first: showing a screen can switch off card-dependent
    // detections on the ticked screens, and that must work on the new ticks.
    showLastScreenConfigInfo(m_screenBox->getLastScreenName());
}

// Replaces the whole selection with the box's list. The box's last screen name then decides which
// configuration is shown, and an empty name shows the disabled defaults.
void MonitorConfigWidget::slot_selectedItem(QList<QString> names)
{
    m_selectedScreens = names;
    showLastScreenConfigInfo(m_screenBox->getLastScreenName());
}

void MonitorConfigWidget::slot_monitorCardStateCheckBox()
{
    // Changes made while the page is being filled are not user input. Without this check, showing
    // one screen would write its values to every ticked one; the other switch and value slots
    // start with the same test.
    if (m_isUpdating)
        return;
    const bool collect = m_monitorCardBox->isChecked();
    m_monitorCardButton->setEnabled(collect);
    // The switch first: the detections that need a monitoring card follow it.
    forSelectedScreens([collect](ScreenMonitorConfig *config) {
        config->setIsCollectMonitorCardInfo(collect);
        if (collect)
            return;
        for (CabinetMonitorConfig *cabinet : config->getListCabinetsInScreen()) {
            // Without monitoring card data the source of the cabinets' power voltage is reset as
            // well. Ticking the switch again does not bring the former source back.
            if (cabinet)
                cabinet->getVoltageExConfigInfo()->setDataSource(MonitorConfigCommon::SourceUnknown);
        }
    });
    updateFaultCheckBoxState(collect);
    // Must follow updateFaultCheckBoxState, which may have unticked the fan row; the button would
    // otherwise be judged by the old tick.
    m_rowButtons[RowFan]->setEnabled(collect && m_rowChecks[RowFan]->isChecked());
    updateConfigContentState();
}

void MonitorConfigWidget::slot_hubStateCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_hubBox->isChecked();
    // The detail buttons depend on the boxes alone, not on the configurations, so they can be
    // updated before the new value is stored.
    updateConfigContentState();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectHubCardInfo(collect); });
}

void MonitorConfigWidget::slot_smartModuleStateCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_lampBox->isChecked();
    updateConfigContentState();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectSmartModuleInfo(collect); });
}

void MonitorConfigWidget::slot_temperatureCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowTemperature]->isChecked();
    updateConfigContentState();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->getTempretureConfigInfo()->setIsCollect(collect); });
}

// Runs on a click and is also called directly by updateFaultCheckBoxState once the monitoring card
// is switched on.
void MonitorConfigWidget::slot_humidityCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowHumidity]->isChecked();
    updateConfigContentState();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->getHumidityConfigInfo()->setIsCollect(collect); });
}

// Updates the voltage button through updateConfigContentState, which enables it for a ticked row
// when at least one card is ticked.
void MonitorConfigWidget::slot_voltageCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowVoltage]->isChecked();
    updateConfigContentState();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectVoltage(collect); });
}

void MonitorConfigWidget::slot_fanCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowFan]->isChecked();
    // A ticked fan row is not enough: fan details also need the monitoring card, as in
    // showScreenValues.
    m_rowButtons[RowFan]->setEnabled(collect && m_monitorCardBox->isChecked());
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectFan(collect); });
}

void MonitorConfigWidget::slot_powerCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowPower]->isChecked();
    // Unlike the fan button, this one does not depend on the monitoring card.
    m_rowButtons[RowPower]->setEnabled(collect);
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectPowerSupply(collect); });
}

// Error rate, door, smoke and cable have no detail button to update, so their slots just store the
// tick in the selected screens.
void MonitorConfigWidget::slot_errorRateCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowErrorRate]->isChecked();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectErrorRate(collect); });
}

void MonitorConfigWidget::slot_cabinetDoorCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowDoor]->isChecked();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectGateStatus(collect); });
}

void MonitorConfigWidget::slot_smookCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowSmoke]->isChecked();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectFogStatus(collect); });
}

void MonitorConfigWidget::slot_wireLineCheckBox()
{
    if (m_isUpdating)
        return;
    const bool collect = m_rowChecks[RowCable]->isChecked();
    forSelectedScreens([collect](ScreenMonitorConfig *config) { config->setIsCollectCableStatus(collect); });
}

void MonitorConfigWidget::slot_temperatureValueChange(int value)
{
    if (m_isUpdating)
        return;
    m_contents[RowTemperature]->getMultiLabelCombination()->setFstLabelValue(QString::number(value)
                                                                             + QStringLiteral(" °C"));
    forSelectedScreens([value](ScreenMonitorConfig *config) { config->getTempretureConfigInfo()->setThresholdVal(value); });
}

void MonitorConfigWidget::slot_humidityValueChange(int value)
{
    if (m_isUpdating)
        return;
    m_contents[RowHumidity]->getMultiLabelCombination()->setFstLabelValue(QString::number(value)
                                                                          + QStringLiteral("%"));
    forSelectedScreens([value](ScreenMonitorConfig *config) { config->getHumidityConfigInfo()->setThresholdVal(value); });
}

void MonitorConfigWidget::slot_fanValueChange(int value)
{
    if (m_isUpdating)
        return;
    m_contents[RowFan]->getMultiLabelCombination()->setFstLabelValue(QString::number(value) + QStringLiteral(" RPM"));
    forSelectedScreens([value](ScreenMonitorConfig *config) { config->setThresholdPaulsNum(value); });
}

void MonitorConfigWidget::slot_errorRateValueChange(int value)
{
    if (m_isUpdating)
        return;
    // Uses the same helper as showScreenValues, so the label reads alike after a move and after a
    // fill.
    m_contents[RowErrorRate]->getMultiLabelCombination()->setFstLabelValue(errorRateText(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) { config->setThresholdErrorRate(value); });
}

// The lowest handle is the error threshold. This row belongs to the screen's own voltage settings;
// the similar power slots write to the cabinets instead.
void MonitorConfigWidget::slot_minVoltValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowVoltage]->getMultiLabelCombination()->setFstLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        // Widening keeps the float's rounding: 4.2 is stored as about 4.1999998. voltText narrows
        // it again when the page is filled, so it still reads "4.20 V".
        config->getVoltageConfigInfo()->setThresholdErrorValue(double(value));
    });
}

// The middle handle is the lower warning bound, matching the second label set by showVoltages.
void MonitorConfigWidget::slot_curVoltValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowVoltage]->getMultiLabelCombination()->setSecLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        config->getVoltageConfigInfo()->setThresholdWarningValMin(double(value));
    });
}

// The upper handle is the upper warning bound, matching the third label.
void MonitorConfigWidget::slot_maxVoltValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowVoltage]->getMultiLabelCombination()->setThirLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        config->getVoltageConfigInfo()->setThresholdWarningValMax(double(value));
    });
}

// The power thresholds are kept per cabinet, so one move of the handle goes to each cabinet of
// each ticked screen and evens out any differences between them. A screen without cabinets stores
// nothing, and null entries are skipped.
void MonitorConfigWidget::slot_minPowerValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowPower]->getMultiLabelCombination()->setFstLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        for (CabinetMonitorConfig *cabinet : config->getListCabinetsInScreen())
            if (cabinet)
                cabinet->getVoltageExConfigInfo()->setThresholdErrorValue(double(value));
    });
}

// Writes the lower warning bound to the cabinets, in the same way as the error threshold above.
void MonitorConfigWidget::slot_curPowerValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowPower]->getMultiLabelCombination()->setSecLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        for (CabinetMonitorConfig *cabinet : config->getListCabinetsInScreen())
            if (cabinet)
                cabinet->getVoltageExConfigInfo()->setThresholdWarningValMin(double(value));
    });
}

// Writes the upper warning bound to the cabinets; the label is changed even if no screen is
// ticked.
void MonitorConfigWidget::slot_maxPowerValueChanged(float value)
{
    if (m_isUpdating)
        return;
    m_contents[RowPower]->getMultiLabelCombination()->setThirLabelValue(voltLabel(value));
    forSelectedScreens([value](ScreenMonitorConfig *config) {
        for (CabinetMonitorConfig *cabinet : config->getListCabinetsInScreen())
            if (cabinet)
                cabinet->getVoltageExConfigInfo()->setThresholdWarningValMax(double(value));
    });
}

// A new dialog replaces the one opened before; the dialogs write into the
// live configuration themselves.
template <class Dialog>
static Dialog *replaceDialog(QPointer<Dialog> &member, MonitorStoreController *controller, QWidget *page)
{
    // Deleting clears the QPointer by itself, and deleting a null pointer does nothing, so the
    // first opening and a dialog already destroyed elsewhere need no special case. Pointers to the
    // former dialog are invalid from here on.
    delete member.data();
    member = new Dialog(controller, page);
    return member.data();
}

void MonitorConfigWidget::slot_pushBtnTemperatureClicked()
{
    auto *dialog = replaceDialog(m_temperatureDialog, m_controller, this);
    // The temperature, humidity and voltage dialogs also get the name of the last chosen screen;
    // the fan, power and monitoring card dialogs get just the ticked names. The list is handed
    // over before the dialog is shown.
    dialog->setSreenList(m_selectedScreens, m_screenBox->getLastScreenName());
    dialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnHumidityClicked()
{
    auto *dialog = replaceDialog(m_humidityDialog, m_controller, this);
    dialog->setSreenList(m_selectedScreens, m_screenBox->getLastScreenName());
    dialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnVoltageClicked()
{
    auto *dialog = replaceDialog(m_voltageDialog, m_controller, this);
    dialog->setSreenList(m_selectedScreens, m_screenBox->getLastScreenName());
    dialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnFanClicked()
{
    auto *dialog = replaceDialog(m_fanDialog, m_controller, this);
    dialog->setSreenList(m_selectedScreens);
    dialog->showNormal();
}

void MonitorConfigWidget::slot_pushBtnPowerClicked()
{
    auto *dialog = replaceDialog(m_powerDialog, m_controller, this);
    dialog->setSreenList(m_selectedScreens);
    dialog->showNormal();
}

// Opens the dialog for the monitoring card with the ticked screens; the button is enabled while
// the card's switch is ticked.
void MonitorConfigWidget::slot_monitorCardBtnClicked()
{
    auto *dialog = replaceDialog(m_monitorCardDialog, m_controller, this);
    dialog->setSreenList(m_selectedScreens);
    dialog->showNormal();
}

void MonitorConfigWidget::slot_saveToolButtonClicked()
{
    // Their focus loss commits a value still being typed.
    m_periodBox->clearFocus();
    // Both boxes must give up the focus before the configuration is copied below, or a number
    // still being typed would be missing from what is saved.
    m_retryBox->clearFocus();
    if (!hasModel())
        return;
    *m_controller->getTempMonitorConfigData() = *m_controller->getMonitorConfigData();
    // Sent after the temporary configuration has been filled, so that a receiver reading it finds
    // the values of this save.
    emit signal_monitorConfigSaveBtnClicked();
}
