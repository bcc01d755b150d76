/*
 * Turns JSON texts into sending-card, configuration and screen models. Each reader loads the text
 * below a root object on the stack, collects the records by object name and fills them from the
 * innermost outwards, and only then copies the finished outer record to its destination. That
 * order matters, because a record copied before its parts are in place would lack them. The loaded
 * tree goes away with the root when the reader returns, so whatever outlives the call is a copy or
 * a new record.
 */
#include "monitorreaders.h"

#include "recordlists.h"
#include "sensorrecords.h"

namespace MonitorReaders {

// Success has two grades. A text read in full gives true with onlyKnownKeys set; a text with
// unknown keys or unfitting values still gives true, but onlyKnownKeys stays false and skipped
// holds the serializer's message. Any other error gives false.
bool loadTree(QObject *root, const QByteArray &json, const Serializer::ObjectFactory &factory, bool *onlyKnownKeys,
              QString *skipped)
{
    // Both optional results are reset before anything can fail, so an early return leaves false
    // and an empty text rather than values of an earlier call.
    if (onlyKnownKeys)
        *onlyKnownKeys = false;
    if (skipped)
        skipped->clear();
    if (json.isEmpty())
        return false;
    SerializeToJson serializer;
    if (serializer.loadJson(root, json, factory)) {
        if (onlyKnownKeys)
            *onlyKnownKeys = true;
        return true;
    }
    // Unknown keys and unfitting values were skipped; the rest was read.
    if (serializer.error() != Serializer::Error::Content)
        return false;
    if (skipped)
        *skipped = serializer.errorString();
    return true;
}

// The search goes through the whole subtree of the set, so a record is found at any depth below
// it. Where a quantity has several records, they are handed over one after another and the last
// one stands.
void fillSensorSet(MonitorDataModel *set, bool takeErrorRate)
{
    using MonitorRecords::deepCopies;

    for (VersionModelData *version : findRecords<VersionModelData>(set, "VersionModelData")) {
        // The program lines are attached to the version before the version is handed to the set,
        // so that the set receives a version that already has them.
        QList<CabinetProgramModelData *> lines = findRecords<CabinetProgramModelData>(version, "CabinetProgramModelData");
        version->setListProgramInfo(lines);
        set->setVersionModelData(version);
    }
    for (HumidityModelData *record : findRecords<HumidityModelData>(set, "HumidityModelData"))
        set->setHumidityModelData(record);
    for (WorkModelData *record : findRecords<WorkModelData>(set, "WorkModelData"))
        set->setWorkModelData(record);
    // Lists are built from deep copies because the found fans stay with the loaded tree and are
    // destroyed with it. The setter is called even when no fan was found.
    QList<FansModelData *> fans = deepCopies(findRecords<FansModelData>(set, "FansModelData"));
    set->setListFanInfo(fans);
    for (VoltageModelData *record : findRecords<VoltageModelData>(set, "VoltageModelData"))
        set->setVoltageModelData(record);
    QList<VoltageExpModelData *> channels = deepCopies(findRecords<VoltageExpModelData>(set, "VoltageExpModelData"));
    set->setListVoltageExp(channels);
    for (TemperatureModelData *record : findRecords<TemperatureModelData>(set, "TemperatureModelData"))
        set->setTemperatureModelData(record);
    for (SmokeModelData *record : findRecords<SmokeModelData>(set, "SmokeModelData"))
        set->setSmokeModelData(record);
    for (ModelIDModelData *record : findRecords<ModelIDModelData>(set, "ModelIDModelData"))
        set->setModelIDModelData(record);
    // When the caller supplies error rates from elsewhere, the records in the text are passed over
    // here, so the set's own record is still untouched when readScreens writes the earlier counts
    // into it.
    if (takeErrorRate) {
        for (ErrorRateModelData *record : findRecords<ErrorRateModelData>(set, "ErrorRateModelData"))
            set->setErrorRateModelData(record);
    }
    for (GateModelData *record : findRecords<GateModelData>(set, "GateModelData"))
        set->setGateModelData(record);
    for (WorkTimeModelData *record : findRecords<WorkTimeModelData>(set, "WorkTimeModelData"))
        set->setWorkTimeModelData(record);

    QList<CableConnectModelData *> cables;
    // The colour groups are separate objects below the cable in the tree, so each cable needs its
    // own search. They are set on the copy after the assignment, which could otherwise overwrite
    // them.
    for (CableConnectModelData *cable : findRecords<CableConnectModelData>(set, "CableConnectModelData")) {
        QList<OneGroupRGBStatus *> groups = deepCopies(findRecords<OneGroupRGBStatus>(cable, "OneGroupRGBStatus"));
        auto *copy = new CableConnectModelData;
        *copy = *cable;
        copy->setLsRGBStatus(groups, false);
        cables.append(copy);
    }
    set->setListCableConnectModelData(cables);
}

} // namespace MonitorReaders

#include "cabinetidentity.h"
#include "monitorconfig.h"
#include "monitorcreators.h"
#include "monitordatamodelnames.h"
#include "screenmodel.h"
#include "sendcardmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "monitorstorelog.h"

#include <algorithm>
#include <cmath>

namespace MonitorReaders {

using MonitorRecords::freshCopy;

namespace {

// The refresh period the last configuration record of the text stores (in
// document order, as the last record read is the one kept), held to the
// settings page's limits: a number outside them, a fraction too, is taken at
// the nearer whole value within them, anything else as the shortest. False
// when no record stores one.
bool storedPeriod(const QJsonValue &node, int *taken)
{
    // The record's own period is looked at first, then its children in order, and each later find
    // overwrites an earlier one. With 40000 in the first record and 60000 in the second, 60000 is
    // the result. The output is written only when a period was found.
    bool found = false;
    // A value that is not an object gives an empty object here, with no key and no children, which
    // ends the recursion without a special test.
    const QJsonObject object = node.toObject();
    if (object.value(QStringLiteral("key")).toString() == QLatin1String(MONITOR_CONFIG_DATA_NAME)) {
        const QJsonValue period = object.value(QStringLiteral("properties")).toObject().value(QStringLiteral("RefreshCycle"));
        if (!period.isUndefined()) {
            found = true;
            // A number and a text holding a number are treated alike: 45000 and " 45000 " both
            // give 45000 without a warning. A fraction such as 45000.9 is cut to 45000 and
            // reported, since the result differs from what was stored. 12000 becomes 30000, and
            // true or null becomes the lower limit.
            double number = 0;
            bool isNumber = period.isDouble();
            if (isNumber)
                number = period.toDouble();
            else if (period.isString())
                number = period.toString().trimmed().toDouble(&isNumber);
            // Texts such as "inf" and "nan" convert successfully, but they cannot be compared or
            // cast to int in a meaningful way, so they count as no number and take the lower
            // limit.
            isNumber = isNumber && std::isfinite(number);
            const double bounded = isNumber ? std::min(std::max(std::trunc(number), double(MonitorConfigData::MinRefreshCycleMs)),
                                                       double(MonitorConfigData::MaxRefreshCycleMs))
                                            : double(MonitorConfigData::MinRefreshCycleMs);
            *taken = int(bounded);
            if (!isNumber || bounded != number) {
                // The message shows the value as it was stored: a text unchanged, a number with 17
                // digits so that no difference is rounded away, and anything else as JSON. The
                // array around it is needed because a JSON document takes only an array or an
                // object at its top.
                const QString stored = period.isString() ? period.toString()
                    : period.isDouble() ? QString::number(number, 'g', 17)
                                        : QString::fromUtf8(QJsonDocument(QJsonArray{period}).toJson(QJsonDocument::Compact));
                qCWarning(lcMonitorStore).noquote()
                    << QStringLiteral("monitoring configuration: refresh period %1 does not fit 30000 to 10000000 ms; taken as %2 ms")
                           .arg(stored.left(40))
                           .arg(*taken);
            }
        }
    }
    const QJsonArray children = object.value(QStringLiteral("children")).toArray();
    for (const QJsonValue &child : children) {
        int inChild = 0;
        if (storedPeriod(child, &inChild)) {
            found = true;
            *taken = inChild;
        }
    }
    return found;
}

} // namespace

// Each model is finished from the inside: device records first, then devices, then ports, then the
// port map. The target is assigned once per model found, so a text without a model leaves it
// alone.
bool readSendCardModel(const QByteArray &json, SendCardModelData *target)
{
    using MonitorRecords::deepCopies;
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::sendCardFactory()))
        return false;
    bool found = false;
    for (SendCardModelData *model : findRecords<SendCardModelData>(&root, SENDCARD_DATA_MODEL_NAME)) {
        QMap<QString, SendCardPortModelData *> ports;
        for (SendCardPortModelData *port : findRecords<SendCardPortModelData>(model, SENDCARD_PORT_DATA_MODEL_NAME)) {
            QList<BackInfoModelData *> relations = deepCopies(findRecords<BackInfoModelData>(port, BACKINFO_DATA_MODEL_NAME));
            port->setListModelSendCardRedundancy(relations);
            QList<DeviceModelData *> devices;
            for (DeviceModelData *device : findRecords<DeviceModelData>(port, DEVICE_DATA_MODEL_NAME)) {
                // The values are assigned into the record the device already has instead of
                // handing over the found one, which the tree will destroy.
                for (ResulutionModelData *record : findRecords<ResulutionModelData>(device, RESULUTION_DATA_MODEL_NAME))
                    *device->getResulution() = *record;
                for (SignalSourceModelData *record : findRecords<SignalSourceModelData>(device, SIGNALSOURCE_DATA_MODEL_NAME))
                    *device->getSignalSource() = *record;
                QList<NetPortHotBackupStatus *> status
                    = deepCopies(findRecords<NetPortHotBackupStatus>(device, NETPORT_HOTBACKUP_STATUS_NAME));
                device->setLsNetPortRedundancyStatus(status);
                // The copy is taken only now, after resolution, signal source and backup status
                // are in the device; made earlier, it would miss them.
                devices.append(freshCopy(device));
            }
            port->setListModelSendCardUnit(devices);
            // A later port of the same name replaces the earlier one.
            delete ports.value(port->getStrCommPortName(), nullptr);
            // Inserting over an existing name replaces the pointer but does not free it, which is
            // why the earlier copy is deleted first. For a new name the deleted pointer is null,
            // which does nothing.
            ports.insert(port->getStrCommPortName(), freshCopy(port));
        }
        model->setMapModelSendCardPort(ports, true);
        *target = *model;
        found = true;
    }
    return found;
}

// Fills the configuration in the same inside-out order, with signal inputs first, then cabinets,
// then screens. The refresh period takes a separate road and is written last.
bool readMonitorConfig(const QByteArray &json, MonitorConfigData *target)
{
    using MonitorRecords::deepCopies;
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::configFactory()))
        return false;
    bool found = false;
    int period = 0;
    // The text is parsed a second time because loading the tree leaves out values that do not fit
    // their field. The raw JSON still shows such a period, so it can be held to the limits instead
    // of silently giving way to a default.
    const bool periodStored = storedPeriod(QJsonDocument::fromJson(json).object(), &period);
    for (MonitorConfigData *config : findRecords<MonitorConfigData>(&root, MONITOR_CONFIG_DATA_NAME)) {
        for (SignalSourceConfig *signal : findRecords<SignalSourceConfig>(config, SIGNALSOURCE_CONFIG_NAME)) {
            QList<SignalSourceTypeConfig *> inputs
                = deepCopies(findRecords<SignalSourceTypeConfig>(signal, SIGNALSOURSE_TYPE_CONFIG_NAME));
            signal->setListSourceTypeConfig(inputs, false);
            config->setSignalSourceConfig(signal);
        }
        QList<ScreenMonitorConfig *> screens;
        for (ScreenMonitorConfig *screen : findRecords<ScreenMonitorConfig>(config, SCREEN_MONITOR_CONFIG_NAME)) {
            QList<CabinetMonitorConfig *> cabinets;
            for (CabinetMonitorConfig *cabinet : findRecords<CabinetMonitorConfig>(screen, CABINET_MONITOR_CONFIG_NAME)) {
                // Card, voltage and fan settings are written into the cabinet's own records before
                // the cabinet is copied below, so that the copy carries them.
                for (MonitorCardConfigInfo *record : findRecords<MonitorCardConfigInfo>(cabinet, MONITORCARD_CONFIG_NAME))
                    *cabinet->getMonitorCardConfigInfo() = *record;
                for (VoltageConfigInfo *record : findRecords<VoltageConfigInfo>(cabinet, VOLTAGEEX_CONFIG_NAME))
                    *cabinet->getVoltageExConfigInfo() = *record;
                for (FanConfigInfo *record : findRecords<FanConfigInfo>(cabinet, FAN_CONFIG_NAME))
                    *cabinet->getFanConfigInfo() = *record;
                cabinets.append(freshCopy(cabinet));
            }
            screen->setListCabinetsInScreen(cabinets, false);
            // Screen-wide temperature, humidity and voltage settings are searched below the screen
            // by names of their own. The voltage name here differs from the one used for cabinets,
            // which keeps the two kinds of voltage record apart.
            for (TempretureConfigInfo *record : findRecords<TempretureConfigInfo>(screen, TEMPRETURE_CONFIG_NAME))
                *screen->getTempretureConfigInfo() = *record;
            for (HumidityConfigInfo *record : findRecords<HumidityConfigInfo>(screen, HUMIDITY_CONFIG_NAME))
                *screen->getHumidityConfigInfo() = *record;
            for (VoltageConfigInfo *record : findRecords<VoltageConfigInfo>(screen, VOLTAGE_CONFIG_NAME))
                *screen->getVoltageConfigInfo() = *record;
            screens.append(freshCopy(screen));
        }
        config->setLsScreenConfigData(screens, false);
        *target = *config;
        // This must follow the assignment, which brings along whatever period the tree record had.
        // When the text stores no period, the one just assigned is held to the limits instead.
        target->setRefreshCycle(periodStored ? period : MonitorConfigData::boundedRefreshCycle(target->getRefreshCycle()));
        found = true;
    }
    return found;
}

bool readScreens(const QByteArray &json, const QHash<CabinetIdentity, const ErrorRateModelData *> *previousErrorRates,
                 QList<ScreenUnitModelData *> *screens)
{
    // New screens are appended to the caller's list, and entries already in it stay. A screen
    // model without any screen still counts as read and gives true; only a text that fails to load
    // or has no screen model gives false.
    QObject root;
    if (!loadTree(&root, json, MonitorCreators::screenFactory()))
        return false;
    const QList<ScreenModelData *> models = findRecords<ScreenModelData>(&root, "ScreenModelData");
    if (models.isEmpty())
        return false;
    // Several screen models: the last one decides.
    ScreenModelData *model = models.last();
    for (ScreenUnitModelData *screen : findRecords<ScreenUnitModelData>(model, "ScreenUnitModelData")) {
        QList<CabinetInScreenModelData *> cabinets;
        for (CabinetInScreenModelData *cabinet : findRecords<CabinetInScreenModelData>(screen, "CabinetInScreenModelData")) {
            for (MonitorStoreDataSet *dataSet : findRecords<MonitorStoreDataSet>(cabinet, "MonitorStoreDataSet")) {
                for (MonitorDataModel *set : findRecords<MonitorDataModel>(dataSet, SCANNER_DATA_MODEL_NAME)) {
                    // Only the receiving-card set can take its error rates from the previous
                    // cabinets. The monitor-card set further down reads them from the text in
                    // either case.
                    fillSensorSet(set, previousErrorRates == nullptr);
                    if (previousErrorRates && cabinet->getIsOnline()) {
                        // An online cabinet that has no predecessor of the same identity finds
                        // nothing here, so its error-rate record stays as it was created.
                        if (const ErrorRateModelData *previous = previousErrorRates->value(CabinetIdentity::of(*cabinet), nullptr))
                            *set->getErrorRateModelData() = *previous;
                    }
                    *dataSet->scannerMonitorData() = *set;
                }
                for (MonitorDataModel *set : findRecords<MonitorDataModel>(dataSet, MONITOR_CATD_DATA_MODEL_NAME)) {
                    fillSensorSet(set, true);
                    *dataSet->monitorCardMonitorData() = *set;
                }
                cabinet->setMonitorDataModel(dataSet);
            }
            cabinets.append(freshCopy(cabinet));
        }
        // The result is a new record that takes over just the name, the check value and the
        // cabinets. Other fields of the screen in the text are not carried along and keep their
        // defaults.
        auto *received = new ScreenUnitModelData;
        received->setStrScreenName(screen->getStrScreenName());
        received->setCheckValue(screen->getCheckValue());
        received->setListModelScanCardUnion(cabinets);
        screens->append(received);
    }
    return true;
}

} // namespace MonitorReaders
