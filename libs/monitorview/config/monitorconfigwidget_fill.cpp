// Filling the monitoring configuration page from the model.
#include "monitorconfigwidget.h"

#include "devxmlserialize.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "monitorconfigcommon.h"
#include "monitorcontentdataitemwidget.h"
#include "monitorstorecontroller.h"
#include "multislider.h"
#include "screenboxselecte.h"

#include <QCheckBox>
#include <QScopedPointer>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Keeps at most six significant digits and drops trailing zeros, so 65.0 reads "65" and 37.5 reads
// "37.5". From a million on the text switches to exponent form, such as "1e+06".
QString generalText(double value)
{
    return QString::number(value, 'g', 6);
}

// A threshold beyond the slider's range puts the slider at the nearer end;
// a value beyond int's range must not reach the int conversion.
int sliderPosition(const QSlider *slider, double value)
{
    // The bound is applied while the value is still a double; the conversion then drops the
    // fraction. On a slider from 0 to 100, 36.9 gives 36 and 1e12 gives 100.
    return int(qBound<double>(slider->minimum(), value, slider->maximum()));
}

// Narrowed to single precision first, as the sliders hold the values.
QString voltText(double value)
{
    // The narrowing can change the last digit: 4.005 becomes slightly larger as a float and reads
    // "4.01 V", while the double would read "4.00 V". voltLabel starts from a float, so both
    // helpers print the same text for the same slider value.
    return QString::number(double(float(value)), 'f', 2) + QStringLiteral(" V");
}

// Serves the voltage row and the power row. The slider's minimum stands for the error threshold,
// its current value for the lower warning bound and its maximum for the upper one. The min, cur
// and max slots write back with the same mapping, so the two sides must be changed together.
void showVoltages(MonitorContentDataItemWidget *content, const VoltageConfigInfo *voltage)
{
    MultiSlider *slider = content->getMultiSlider();
    slider->setMinValue(float(voltage->getThresholdErrorValue()));
    slider->setCurValue(float(voltage->getThresholdWarningValMin()));
    slider->setMaxValue(float(voltage->getThresholdWarningValMax()));
    MultiLabelCombination *labels = content->getMultiLabelCombination();
    labels->setFstLabelValue(voltText(voltage->getThresholdErrorValue()));
    labels->setSecLabelValue(voltText(voltage->getThresholdWarningValMin()));
    labels->setThirLabelValue(voltText(voltage->getThresholdWarningValMax()));
}

} // namespace

void MonitorConfigWidget::slot_realTimeModelNotifyData(bool res, enum_socket_cmd_Type type)
{
    // A failed refresh, or a notification for another command, leaves the page as it is.
    if (type != CmdRealTimeRefresh || !res)
        return;
    // The box needs its list of names before updateUI runs, because updateScreenContent ticks the
    // items by name.
    initScreenData();
    updateUI();
}

void MonitorConfigWidget::initScreenData()
{
    if (!hasModel())
        return;
    QList<QString> names;
    // The names come from the monitoring configuration, while updateScreenConfigInfo takes its
    // names from the screen model; updateScreenContent later brings the two together.
    for (const ScreenMonitorConfig *config : m_controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (config)
            names.append(config->getStrScreenName());
    }
    m_screenBox->setScreenList(names);
}

void MonitorConfigWidget::updateUI()
{
    m_isUpdating = true;
    if (!hasModel())
        return;
    updateBaseInfo();
    updateDevConfigInfo();
    updateScreenConfigInfo();
    m_isUpdating = false;
}

void MonitorConfigWidget::updateBaseInfo()
{
    const MonitorConfigData *config = m_controller->getMonitorConfigData();
    m_autoRefreshBox->setChecked(config->getIsAutoRefresh());
    // The cycle is bounded first and then divided by 1000 for the box, so a bounded cycle of 60000
    // shows as 60.
    m_periodBox->setValue(MonitorConfigData::boundedRefreshCycle(config->getRefreshCycle()) / 1000);
    m_retryBox->setValue(config->getRetryTime());
}

void MonitorConfigWidget::updateDevConfigInfo()
{
    const MonitorConfigData *config = m_controller->getMonitorConfigData();
    m_hotBackupBox->setChecked(config->getIsCollectHotbackupStatus());
    m_signalSourceBox->setChecked(config->getSignalSourceConfig()->getIsCollect());
    // The source dialog needs at least one screen as well as the ticked switch.
    // slot_signalSourceCheckBox applies the same rule after a click.
    if (m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty())
        m_signalConfigButton->setEnabled(false);
    else
        m_signalConfigButton->setEnabled(m_signalSourceBox->isChecked());
}

// Starts with every named screen of the model selected, so an edit reaches all of them until the
// user changes the ticks.
void MonitorConfigWidget::updateScreenConfigInfo()
{
    m_selectedScreens.clear();
    m_allScreens.clear();
    for (const ScreenUnitModelData *screen : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        // Keeps the first occurrence of a name and the model's order: A, B, A gives A, B.
        if (screen && !m_selectedScreens.contains(screen->getStrScreenName()))
            m_selectedScreens.append(screen->getStrScreenName());
    }
    m_allScreens = m_selectedScreens;
    if (m_allScreens.isEmpty())
        setScreenConfigInfoIsDisabled(true);
    else
        updateScreenContent();
}

void MonitorConfigWidget::updateScreenContent()
{
    if (!m_controller || !m_controller->getMonitorConfigData())
        return;
    const QList<ScreenMonitorConfig *> configs = m_controller->getMonitorConfigData()->getLsScreenConfigData();
    // Without a single stored configuration there is nothing to tick, so the rows show default
    // values and are disabled.
    if (configs.isEmpty()) {
        updateScreenContentInit();
        return;
    }
    // Stays false when the model's screens and the stored configurations share no name; the page
    // then falls back to the defaults as well.
    bool matched = false;
    const QStringList names = m_allScreens;
    for (const QString &name : names) {
        for (const ScreenMonitorConfig *config : configs) {
            if (config && config->getStrScreenName() == name) {
                matched = true;
                m_screenBox->setCheckBoxItemSelected(name);
            }
        }
    }
    if (!matched)
        updateScreenContentInit();
}

// Fills the table rows from one configuration, which must not be null. The three card switches
// above the table are left to the callers, which set them before calling this.
void MonitorConfigWidget::showScreenValues(const ScreenMonitorConfig *config)
{
    const bool monitorCard = config->getIsCollectMonitorCardInfo();

    const TempretureConfigInfo *temperature = config->getTempretureConfigInfo();
    QSlider *temperatureSlider = m_contents[RowTemperature]->getSingleSlider();
    // The slider is clamped but the label below shows the stored value. With a maximum of 100, a
    // threshold of 120.5 puts the slider at 100 and still reads "120.5 °C".
    temperatureSlider->setValue(sliderPosition(temperatureSlider, temperature->getThresholdVal()));
    m_contents[RowTemperature]->getMultiLabelCombination()->setFstLabelValue(
        generalText(temperature->getThresholdVal()) + QStringLiteral(" °C"));
    m_rowChecks[RowTemperature]->setChecked(temperature->getIsCollect());

    const HumidityConfigInfo *humidity = config->getHumidityConfigInfo();
    QSlider *humiditySlider = m_contents[RowHumidity]->getSingleSlider();
    humiditySlider->setValue(sliderPosition(humiditySlider, humidity->getThresholdVal()));
    m_contents[RowHumidity]->getMultiLabelCombination()->setFstLabelValue(generalText(humidity->getThresholdVal())
                                                                          + QStringLiteral("%"));
    m_rowChecks[RowHumidity]->setChecked(humidity->getIsCollect());

    showVoltages(m_contents[RowVoltage], config->getVoltageConfigInfo());
    m_rowChecks[RowVoltage]->setChecked(config->getIsCollectVoltage());

    // QSlider limits an integer to its own range, so no separate clamping is needed here.
    m_contents[RowFan]->getSingleSlider()->setValue(config->getThresholdPaulsNum());
    m_contents[RowFan]->getMultiLabelCombination()->setFstLabelValue(generalText(config->getThresholdPaulsNum())
                                                                     + QStringLiteral(" RPM"));
    m_rowChecks[RowFan]->setChecked(config->getIsCollectFan());
    // The fan dialog needs both switches: the row's own and the monitoring card's.
    // slot_fanCheckBox repeats this condition.
    m_rowButtons[RowFan]->setEnabled(monitorCard && config->getIsCollectFan());

    // A screen without cabinet configurations shows a new cabinet's values.
    const QList<CabinetMonitorConfig *> cabinets = config->getListCabinetsInScreen();
    QScopedPointer<CabinetMonitorConfig> fallback;
    const CabinetMonitorConfig *first = cabinets.isEmpty() ? nullptr : cabinets.first();
    // Covers an empty list and a null first entry alike. The scoped pointer owns the substitute
    // and frees it on return, so it must not be kept beyond this method.
    if (!first) {
        fallback.reset(new CabinetMonitorConfig);
        first = fallback.data();
    }
    // The power row shows the first cabinet's thresholds even if the others differ; the power
    // slots write a moved handle to each cabinet of the ticked screens.
    showVoltages(m_contents[RowPower], first->getVoltageExConfigInfo());
    m_rowChecks[RowPower]->setChecked(config->getIsCollectPowerSupply());
    m_rowButtons[RowPower]->setEnabled(config->getIsCollectPowerSupply());

    m_contents[RowErrorRate]->getSingleSlider()->setValue(config->getThresholdErrorRate());
    m_contents[RowErrorRate]->getMultiLabelCombination()->setFstLabelValue(
        errorRateText(config->getThresholdErrorRate()));
    m_rowChecks[RowErrorRate]->setChecked(config->getIsCollectErrorRate());

    m_rowChecks[RowDoor]->setChecked(config->getIsCollectGateStatus());
    m_rowChecks[RowSmoke]->setChecked(config->getIsCollectFogStatus());
    m_rowChecks[RowCable]->setChecked(config->getIsCollectCableStatus());
}

// Shows the values of a freshly constructed configuration and disables the controls. Nothing here
// is put into the model; the object exists just to supply the defaults.
void MonitorConfigWidget::updateScreenContentInit()
{
    QScopedPointer<ScreenMonitorConfig> defaults(new ScreenMonitorConfig);
    QList<CabinetMonitorConfig *> cabinets{new CabinetMonitorConfig};
    defaults->setListCabinetsInScreen(cabinets, false);

    m_monitorCardBox->setChecked(defaults->getIsCollectMonitorCardInfo());
    m_monitorCardButton->setEnabled(defaults->getIsCollectMonitorCardInfo());
    m_hubBox->setChecked(defaults->getIsCollectHubCardInfo());
    m_lampBox->setChecked(defaults->getIsCollectSmartModuleInfo());
    showScreenValues(defaults.data());
    m_rowButtons[RowTemperature]->setEnabled(m_rowChecks[RowTemperature]->isChecked());
    m_rowButtons[RowHumidity]->setEnabled(m_rowChecks[RowHumidity]->isChecked());
    m_rowButtons[RowVoltage]->setEnabled(m_rowChecks[RowVoltage]->isChecked());
    defaults.reset();
    // Has to come last: the calls above may enable buttons according to the default switches, and
    // this turns them off again.
    setScreenConfigInfoIsDisabled(true);
}

void MonitorConfigWidget::setRowVisible(int row, bool visible)
{
    m_table->setRowHidden(row, !visible);
}

// Shows the configuration of the named screen, which stands for the whole selection. Features the
// user configuration leaves closed are hidden, the switches and rows are filled, and then the
// states that depend on several switches are worked out.
void MonitorConfigWidget::showLastScreenConfigInfo(const QString &name)
{
    // The slots of the switches and sliders return while this is set. Without it, filling the
    // widgets would count as user input and copy this screen's values to the other ticked ones.
    m_isUpdating = true;
    if (name.isEmpty()) {
        updateScreenContentInit();
        m_isUpdating = false;
        return;
    }

    // One rule for every monitoring view: the first entry of an id decides
    // and a missing id counts as closed.
    bool hubOpen = false;
    // Both stay false when there is no user configuration, which then has the same effect further
    // down as a closed feature.
    bool lampOpen = false;
    if (m_controller && m_controller->getUserConfigureInfo()) {
        hubOpen = m_controller->getIsSupportType(FeatureHub);
        lampOpen = m_controller->getIsSupportType(FeatureSmartModule);
        m_hubBox->setVisible(hubOpen);
        m_lampBox->setVisible(lampOpen);
        const struct {
            enum_userConfigure_type feature;
            Row row;
        } rows[] = {{FeatureTemperature, RowTemperature}, {FeatureVoltage, RowVoltage},
                    {FeatureFan, RowFan},                 {FeaturePowerSupply, RowPower},
                    {MonitorConfigCommon::FeatureErrorRate, RowErrorRate},
                    {FeatureDoor, RowDoor},               {FeatureSmoke, RowSmoke},
                    {FeatureCable, RowCable}};
        for (const auto &entry : rows)
            setRowVisible(entry.row, m_controller->getIsSupportType(entry.feature));
        // The humidity row is hidden whatever the feature list says, though showScreenValues still
        // fills it.
        setRowVisible(RowHumidity, false);
    }

    const QList<ScreenMonitorConfig *> configs = MonitorConfigCommon::screenConfigsNamed(m_controller, name);
    // No configuration of that name: the values shown before stay, and the flag must be cleared or
    // later clicks would be ignored.
    if (configs.isEmpty()) {
        m_isUpdating = false;
        return;
    }
    ScreenMonitorConfig *config = configs.first();
    // Enables every control without regard to the switches, so it must run before the lines below,
    // which turn off the buttons whose detection is not collected.
    setScreenConfigInfoIsDisabled(false);

    m_monitorCardBox->setChecked(config->getIsCollectMonitorCardInfo());
    m_monitorCardButton->setEnabled(config->getIsCollectMonitorCardInfo());
    // A closed feature is switched off in the configuration object too, not just in the hidden
    // box, so that saving does not carry on a switch the user cannot see.
    if (!hubOpen)
        config->setIsCollectHubCardInfo(false);
    m_hubBox->setChecked(config->getIsCollectHubCardInfo());
    if (!lampOpen)
        config->setIsCollectSmartModuleInfo(false);
    m_lampBox->setChecked(config->getIsCollectSmartModuleInfo());
    showScreenValues(config);

    // Reads the three card boxes and the row checks, so it must follow the code that fills them.
    updateConfigContentState();
    // Comes after showScreenValues because it overrides the row checks that depend on the
    // monitoring card.
    updateFaultCheckBoxState(config->getIsCollectMonitorCardInfo());
    m_isUpdating = false;
}

// Decides which detail buttons are offered from the number and kind of ticked cards. The
// monitoring card alone gives the voltage button; the hub alone gives temperature and voltage; any
// two cards together give all three.
void MonitorConfigWidget::updateConfigContentState()
{
    const bool m = m_monitorCardBox->isChecked();
    const bool h = m_hubBox->isChecked();
    const bool l = m_lampBox->isChecked();
    const int count = int(m) + int(h) + int(l);
    const struct {
        Row row;
        bool shown;
    } rules[] = {{RowTemperature, h || l}, {RowHumidity, count >= 2}, {RowVoltage, count >= 1}};
    for (const auto &rule : rules) {
        m_rowButtons[rule.row]->setVisible(rule.shown);
        // A hidden button keeps its old enabled state, which is worked out anew as soon as it is
        // shown again.
        if (rule.shown)
            m_rowButtons[rule.row]->setEnabled(m_rowChecks[rule.row]->isChecked());
    }
}

// Applies the monitoring card switch to the rows that depend on it. Called after a click on that
// switch and after each fill from a stored screen.
void MonitorConfigWidget::updateFaultCheckBoxState(bool monitorCardCollected)
{
    if (monitorCardCollected) {
        for (Row row : {RowFan, RowDoor, RowSmoke})
            m_rowChecks[row]->setEnabled(true);
        m_rowChecks[RowHumidity]->setChecked(true);
        // During a fill this returns at once because m_isUpdating is set. After a click on the
        // monitoring card switch it runs through and writes humidity collection to the ticked
        // screens.
        slot_humidityCheckBox();
        return;
    }
    for (Row row : {RowFan, RowDoor, RowSmoke, RowHumidity}) {
        m_rowChecks[row]->setEnabled(false);
        m_rowChecks[row]->setChecked(false);
    }
    // Only screens that collect no monitoring-card data lose these: showing
    // one screen must not switch them off on the other ticked ones.
    forSelectedScreens([](ScreenMonitorConfig *config) {
        // Read from each configuration, not from the parameter, so the caller must have stored the
        // new switch before calling this method.
        if (config->getIsCollectMonitorCardInfo())
            return;
        config->setIsCollectFan(false);
        config->setIsCollectGateStatus(false);
        config->setIsCollectFogStatus(false);
        config->getHumidityConfigInfo()->setIsCollect(false);
    });
}

// Sets the per-screen part of the page as a whole. Enabling ignores the individual switches, so a
// caller that enables has to restore the finer states afterwards.
void MonitorConfigWidget::setScreenConfigInfoIsDisabled(bool disabled)
{
    m_monitorCardBox->setDisabled(disabled);
    m_monitorCardButton->setDisabled(disabled);
    m_hubBox->setDisabled(disabled);
    m_lampBox->setDisabled(disabled);
    if (!m_table)
        return;
    m_table->setDisabled(disabled);
    // The screen box follows its own rule: it stays usable while the rows are disabled, so that
    // the user can pick a screen again, and is blocked when the model has no screens.
    const bool noScreens = !m_controller || !m_controller->getScreenModeData()
        || m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty();
    m_screenBox->setScreenBoxSelectFrameIsDisabled(noScreens);
    for (int row = 0; row < RowCount; ++row) {
        m_contents[row]->setContentItemWidgetIsDisabled(disabled);
        m_rowChecks[row]->setDisabled(disabled);
        // The detail buttons are addressed for the first five rows alone; the index must not go
        // further here.
        if (row < 5)
            m_rowButtons[row]->setDisabled(disabled);
    }
}

void MonitorConfigWidget::setBaseInfoIsDisabled(bool disabled)
{
    m_autoRefreshBox->setDisabled(disabled);
    m_periodBox->setDisabled(disabled);
    m_retryBox->setDisabled(disabled);
}

void MonitorConfigWidget::setDevConfigInfoIsDisabled(bool disabled)
{
    m_hotBackupBox->setDisabled(disabled);
    m_signalSourceBox->setDisabled(disabled);
    m_signalConfigButton->setDisabled(disabled);
}

QString MonitorConfigWidget::getCurrDevName(int modelId) const
{
    const QMap<ST_DeviceTypeKey, DeviceCapability *> capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        // Only the low 16 bits of the ids are compared, so 65537 and 1 count as the same model.
        // The first match in key order supplies the name; without a match the result is empty.
        if (quint16(it.key().modelId) == quint16(modelId) && it.value())
            return it.value()->Name;
    }
    return QString();
}
