// The page's input-source switch and dialog.
#include "monitorconfigwidget.h"

#include "devxmlserialize.h"
#include "elidingcontrols.h"
#include "monitorconfigcommon.h"
#include "monitordevsourcecfg.h"
#include "monitorstorecontroller.h"
#include "sendcardmodel.h"

namespace {

// The description of the model: the first key (version, then model) with
// its model id.
DeviceCapability *capabilityOf(int modelId)
{
    const QMap<ST_DeviceTypeKey, DeviceCapability *> capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        // Entries with a null description are passed over, so a later key with the same model id
        // can still supply one.
        if (it.key().modelId == modelId && it.value())
            return it.value();
    }
    return nullptr;
}

} // namespace

// Lists the inputs of a device. names holds each usable input once for the choice list, slotList
// holds one name per slot, and total is the number of slots, the index range of the dialog's
// choices.
void MonitorConfigWidget::getAllSignalSource(int &total, QStringList &names, QStringList &slotList,
                                             DeviceModelData *device)
{
    // Cleared before the checks, so a null device or an unknown model leaves zero slots and no
    // names instead of a former device's values.
    total = 0;
    names.clear();
    slotList.clear();
    if (!device)
        return;
    const DeviceCapability *capability = capabilityOf(device->getModelID());
    if (!capability)
        return;
    for (auto it = capability->m_videoSourceMap.cbegin(); it != capability->m_videoSourceMap.cend(); ++it) {
        const ST_DeviceUnit &unit = it.value();
        // On this model the input is offered only if the device reports the high version.
        if (unit.name == QLatin1String("HDBaseT") && device->getModelID() == 4359 && !device->getIsHighVersion())
            continue;
        if (unit.number == 0)
            continue;
        names.append(unit.name);
        // An entry of type 1 takes a single slot whatever its number. With DVI of another type and
        // number 2, and HDMI of type 1 and number 4, total is 3, names is DVI, HDMI and slotList
        // is DVI, DVI, HDMI.
        const int count = unit.type == 1 ? 1 : unit.number;
        total += count;
        for (int i = 0; i < count; ++i)
            slotList.append(unit.name);
    }
}

void MonitorConfigWidget::setSourceTable(int modelId)
{
    if (const DeviceCapability *capability = capabilityOf(modelId))
        m_sourceTable = capability->m_videoSourceMap;
}

// Searches the model's table backwards, from name to key. If several entries share the name, the
// lowest key wins; an unknown name gives VideoSourceNone.
int MonitorConfigWidget::getSignalSourceName(int modelId, const QString &name)
{
    setSourceTable(modelId);
    for (auto it = m_sourceTable.cbegin(); it != m_sourceTable.cend(); ++it) {
        if (it.value().name == name)
            return int(it.key());
    }
    return VideoSourceNone;
}

QString MonitorConfigWidget::getSignalSourceType(int modelId, enumVideoSource source)
{
    setSourceTable(modelId);
    // A lookup with value() does not insert a missing key, so asking for an unknown source leaves
    // the table unchanged.
    return m_sourceTable.value(source).name;
}

void MonitorConfigWidget::slot_signalSourceCheckBox()
{
    if (m_isUpdating || !hasModel())
        return;
    m_controller->getMonitorConfigData()->getSignalSourceConfig()->setIsCollect(m_signalSourceBox->isChecked());
    // The same rule as in updateDevConfigInfo: without screens the button stays off even if the
    // switch is ticked.
    if (m_controller->getScreenModeData()->getListScreenUnitModelData().isEmpty())
        m_signalConfigButton->setEnabled(false);
    else
        m_signalConfigButton->setEnabled(m_signalSourceBox->isChecked());
}

void MonitorConfigWidget::slot_signalConfigBtnClicked()
{
    // Each opening builds a new dialog, so choices left unconfirmed in the former one are dropped
    // and the rows are read from the model again.
    delete m_sourceDialog.data();
    m_sourceDialog = new MonitorDevSourceCfg(this);
    connect(m_sourceDialog.data(), &MonitorDevSourceCfg::signal_sourceSignalChanged, this,
            &MonitorConfigWidget::slot_signalSourceDialogEnsureClicked);
    initSourceSignalDialog();
}

// Builds one row per device on every port, with the inputs it offers and the current choice for
// each slot, then shows the dialog. Without the needed models the dialog opens with an empty list.
void MonitorConfigWidget::initSourceSignalDialog()
{
    if (!m_sourceDialog)
        return;
    QList<ST_Dev_Signal> rows;
    if (m_controller && m_controller->getSendCardModelData() && m_controller->getMonitorConfigData()) {
        const QList<SignalSourceTypeConfig *> stored =
            m_controller->getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig();
        const QMap<QString, SendCardPortModelData *> ports =
            m_controller->getSendCardModelData()->getMapModelSendCardPort();
        for (const SendCardPortModelData *port : ports) {
            if (!port)
                continue;
            for (DeviceModelData *device : port->getListModelSendCardUnit()) {
                if (!device)
                    continue;
                const QString portName = device->getStrCommPortName();
                const int modelId = device->getModelID();
                const int deviceId = device->getDeviceId();
                int total = 0;
                QStringList names;
                QStringList slotList;
                getAllSignalSource(total, names, slotList, device);
                // The no-signal choice goes to the front unless the device's own inputs already
                // include it, so it is never listed twice.
                if (!names.contains(MonitorConfigCommon::noSignalChoice()))
                    names.prepend(MonitorConfigCommon::noSignalChoice());
                QMap<int, QString> choices;
                for (int slot = 0; slot < total; ++slot) {
                    // With nothing stored, each slot proposes its own input from slotList. As soon
                    // as any record exists, a slot without one shows no signal: with a record for
                    // slot 1 of three, slots 0 and 2 show no signal.
                    if (stored.isEmpty()) {
                        choices.insert(slot, slotList.value(slot));
                        continue;
                    }
                    QString choice = MonitorConfigCommon::noSignalChoice();
                    for (const SignalSourceTypeConfig *record : stored) {
                        // A record belongs to a slot if device id, model, port and slot index all
                        // agree. The device id is compared as 8 bits, so 260 equals 4. The first
                        // match decides.
                        if (record && record->getDeviceID() == quint8(deviceId) && record->getDevModelID() == modelId
                            && record->getStrCommPortName() == portName && record->getSignalIndex() == slot) {
                            choice = getSignalSourceType(modelId, record->getSourceType());
                            break;
                        }
                    }
                    choices.insert(slot, choice);
                }
                rows.append(ST_Dev_Signal(quint8(deviceId), modelId, getCurrDevName(modelId), portName, total, choices,
                                          names));
            }
        }
    }
    m_sourceDialog->setSignalList(rows);
    m_sourceDialog->showNormal();
}

void MonitorConfigWidget::slot_signalSourceDialogEnsureClicked()
{
    // The choices have to be in the model before the refresh is requested.
    updateSourceSignalModel();
    if (m_controller)
        m_controller->refreshData(CmdMonitorConfig);
}

// Merges the dialog's choices into the stored records: matching ones are changed or removed,
// missing ones are added. Records of devices that are not in the dialog stay untouched.
void MonitorConfigWidget::updateSourceSignalModel()
{
    if (!m_sourceDialog || !m_controller || !m_controller->getMonitorConfigData())
        return;
    SignalSourceConfig *sources = m_controller->getMonitorConfigData()->getSignalSourceConfig();
    QList<SignalSourceTypeConfig *> records = sources->getListSourceTypeConfig();
    // Taken once before the loop because records grows inside it; an initially empty list needs no
    // search for matches.
    const bool wasEmpty = records.isEmpty();
    auto newRecord = [this](const ST_Dev_Signal &row, int slot, const QString &choice) {
        auto *record = new SignalSourceTypeConfig;
        record->setStrCommPortName(row.commPortName);
        record->setDeviceID(row.devId);
        record->setDevModelID(row.modelId);
        record->setSignalIndex(quint8(slot));
        record->setVideoSourceType(getSignalSourceName(row.modelId, choice));
        return record;
    };
    for (const ST_Dev_Signal &row : m_sourceDialog->getSignalList()) {
        for (int slot = 0; slot < row.signalTotal; ++slot) {
            const QString choice = row.selectedSignals.value(slot);
            if (wasEmpty) {
                if (choice != MonitorConfigCommon::noSignalChoice())
                    records.append(newRecord(row, slot, choice));
                continue;
            }
            bool found = false;
            // The index moves on only if nothing was removed, since removal shifts the next record
            // into the current place. A no-signal choice removes all matching records, while
            // another choice changes the first match and stops, the same one
            // initSourceSignalDialog shows.
            for (int i = 0; i < records.size();) {
                SignalSourceTypeConfig *record = records.at(i);
                if (record && record->getDeviceID() == row.devId && record->getDevModelID() == row.modelId
                    && record->getStrCommPortName() == row.commPortName && record->getSignalIndex() == slot) {
                    found = true;
                    if (choice == MonitorConfigCommon::noSignalChoice()) {
                        records.removeAt(i);
                        // Taking the pointer out of the list does not free the record, so it is
                        // deleted here, after its removal.
                        delete record;
                        continue;
                    }
                    record->setVideoSourceType(getSignalSourceName(row.modelId, choice));
                    break;
                }
                ++i;
            }
            if (!found && choice != MonitorConfigCommon::noSignalChoice())
                records.append(newRecord(row, slot, choice));
        }
    }
    // The list was edited as a local copy; without handing it back, added and removed records
    // would not reach the model.
    sources->setListSourceTypeConfig(records, false);
}
