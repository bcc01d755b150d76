/*
 * Keeps the current monitoring state and prepares it for the views. Setters bring in what was
 * read, and a notification with the command number then starts the work on it: screens are sorted,
 * configurations are matched to the screens and cabinets present, statistics and device status are
 * calculated, and a signal goes out. The steps build on each other, because statistics pass over
 * screens and cabinets that have no configuration yet. Screens are matched by name and cabinets by
 * their identity.
 */
#include "monitorstorecontroller.h"

#include "cabinetidentity.h"
#include "devxmlserialize.h"
#include "recordlists.h"

#include <QSet>

#include <algorithm>
#include <limits>

using namespace MonitorRecords;

namespace {

// Takes over the given entries and frees the held ones that are not among them. If the first and
// second entries are held and the second and third are given, the first is deleted, the second
// survives and the third is added. The caller must not delete the given entries afterwards.
template <class T>
void replaceOwnedList(QList<T *> &own, const QList<T *> &given)
{
    if (given == own)
        return;
    // The list is the controller's: what is not handed back would be lost.
    for (T *entry : qAsConst(own)) {
        if (!given.contains(entry))
            delete entry;
    }
    own = given;
}

// Takes only the two names from the screen. The new configuration has no cabinets yet;
// initMonitorCabinetInfo adds them.
ScreenMonitorConfig *newScreenConfig(const ScreenUnitModelData *screen)
{
    auto *config = new ScreenMonitorConfig;
    config->setStrScreenName(screen->getStrScreenName());
    config->setStrKeyName(screen->getKeyName());
    return config;
}

// Copies the port name, device, network port and connection numbers from the cabinet, and leaves
// fan, voltage and monitor-card settings at the defaults of a new record.
CabinetMonitorConfig *newCabinetConfig(const CabinetInScreenModelData *cabinet)
{
    auto *config = new CabinetMonitorConfig;
    config->setStrCommPortName(cabinet->getStrComName());
    config->setDeviceID(cabinet->getDeviceID());
    config->setNetportID(cabinet->getNetPortID());
    config->setConnectID(cabinet->getConnnectID());
    return config;
}

// Null entries are skipped and the comparison respects case. The result still belongs to the list,
// so it becomes invalid when its entry is deleted.
ScreenMonitorConfig *firstNamed(const QList<ScreenMonitorConfig *> &configs, const QString &name)
{
    for (ScreenMonitorConfig *config : configs) {
        if (config && config->getStrScreenName() == name)
            return config;
    }
    return nullptr;
}

// The cabinet configuration of every cabinet identity, as
// getCabinetMonitorConfig finds it: the first match within the last screen
// configuration that has one. Built once per statistics run.
class CabinetConfigIndex
{
public:
    // The set of seen identities starts afresh for each screen, so the first match within a screen
    // wins, while inserting into the index lets a later screen replace an earlier one. An identity
    // that occurs twice in the first screen and once in the second ends up with the second
    // screen's entry. The index borrows its pointers, so it must not outlive a change to the
    // configuration lists.
    explicit CabinetConfigIndex(const MonitorConfigData *config)
    {
        for (ScreenMonitorConfig *screen : config->getLsScreenConfigData()) {
            if (!screen)
                continue;
            QSet<CabinetIdentity> seen;
            for (CabinetMonitorConfig *cabinet : screen->getListCabinetsInScreen()) {
                if (!cabinet)
                    continue;
                const CabinetIdentity identity = CabinetIdentity::of(*cabinet);
                if (seen.contains(identity))
                    continue;
                seen.insert(identity);
                m_index.insert(identity, cabinet);
            }
        }
    }
    CabinetMonitorConfig *find(const CabinetInScreenModelData *cabinet) const
    {
        return cabinet ? m_index.value(CabinetIdentity::of(*cabinet), nullptr) : nullptr;
    }

private:
    QHash<CabinetIdentity, CabinetMonitorConfig *> m_index;
};

// A cabinet without a configuration, without a card record or with a card count of zero has no
// monitor card. The statistics then leave out readings that only such a card can deliver.
bool monitorCardPresent(const CabinetMonitorConfig *config)
{
    return config && config->getMonitorCardConfigInfo() && config->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
}

// Only the exceptions are counted. The number without a warning is worked out later from the
// number of online cabinets.
struct Counts
{
    int warning = 0;
    int error = 0;
};

// Uncounted and NoWarning both leave the counters alone, so a cabinet with either verdict ends up
// in the share without a warning.
enum class Verdict { Uncounted, NoWarning, Warning, Error };

void count(Counts &counts, Verdict verdict)
{
    if (verdict == Verdict::Warning)
        ++counts.warning;
    else if (verdict == Verdict::Error)
        ++counts.error;
}

} // namespace

MonitorStoreController::MonitorStoreController(QObject *parent)
    : QObject(parent)
    , m_config(new MonitorConfigData)
    , m_savedConfig(new MonitorConfigData)
    , m_screens(new ScreenModelData)
    , m_sendCards(new SendCardModelData)
    , m_errorRate(new ErrorRateModelData)
    , m_hotBackup(new HotBackupModelData)
    , m_refreshResult(new MonitorRefreshResultMode)
    , m_userConfigure(new UserConfigureInfo)
    , m_appointRefresh(new AppointRefreshModel)
    , m_scanCardLoader(new LoadDeviceScanCardXml)
{
    // Qt needs the enumeration registered under this name to carry it as an argument through
    // queued signal connections, for example between threads.
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
}

MonitorStoreController::MonitorStoreController(const MonitorStoreController &other)
    : MonitorStoreController(nullptr)
{
    *this = other;
}

MonitorStoreController::~MonitorStoreController()
{
    // The records are created without a parent, so Qt does not free them and each one has to be
    // deleted here.
    delete m_config;
    delete m_savedConfig;
    delete m_screens;
    delete m_sendCards;
    delete m_errorRate;
    delete m_hotBackup;
    delete m_refreshResult;
    delete m_userConfigure;
    delete m_appointRefresh;
    deleteAll(m_appointRefreshList);
    deleteAll(m_versions);
    delete m_scanCardLoader;
}

MonitorStoreController &MonitorStoreController::operator=(const MonitorStoreController &other)
{
    // Besides saving work, this keeps the lists below from being replaced with copies of
    // themselves.
    if (this == &other)
        return *this;
    *m_config = *other.m_config;
    *m_savedConfig = *other.m_savedConfig;
    *m_screens = *other.m_screens;
    *m_sendCards = *other.m_sendCards;
    *m_errorRate = *other.m_errorRate;
    *m_hotBackup = *other.m_hotBackup;
    *m_refreshResult = *other.m_refreshResult;
    *m_userConfigure = *other.m_userConfigure;
    *m_appointRefresh = *other.m_appointRefresh;
    replaceWithCopies(m_versions, other.m_versions);
    replaceWithCopies(m_appointRefreshList, other.m_appointRefreshList);
    // Both controllers now ask the same capability function. The scan-card loader is not assigned,
    // because each controller deletes its own and a shared pointer would be freed twice.
    m_capabilitySource = other.m_capabilitySource;
    return *this;
}

// Writes the given values to both the live and the saved configuration. Either of the two may
// itself be passed in, in which case it is skipped and only the other is brought up to date. The
// saved one later supplies settings for screens that return.
void MonitorStoreController::setMonitorConfigData(MonitorConfigData *config)
{
    if (!config)
        return;
    if (config != m_config)
        *m_config = *config;
    if (config != m_savedConfig)
        *m_savedConfig = *config;
}

// The values are copied into the record already held, so the caller keeps its own and pointers to
// the held one remain valid. Null changes nothing. The other setters for single records work the
// same way, except the one for the scan-card loader.
void MonitorStoreController::setScreenModeData(ScreenModelData *screens)
{
    if (screens)
        *m_screens = *screens;
}

// The returned record is a separate copy that the caller has to delete; later changes to the held
// screens do not reach it.
ScreenModelData *MonitorStoreController::getScreenModeDataForClient() const
{
    auto *copy = new ScreenModelData;
    *copy = *m_screens;
    return copy;
}

void MonitorStoreController::setSendCardModelData(SendCardModelData *sendCards)
{
    if (sendCards)
        *m_sendCards = *sendCards;
}

void MonitorStoreController::setErrorRateModelData(ErrorRateModelData *errorRate)
{
    if (errorRate)
        *m_errorRate = *errorRate;
}

void MonitorStoreController::setHotBackupModelData(HotBackupModelData *hotBackup)
{
    if (hotBackup)
        *m_hotBackup = *hotBackup;
}

void MonitorStoreController::setRefreshResult(MonitorRefreshResultMode *result)
{
    if (result)
        *m_refreshResult = *result;
}

void MonitorStoreController::setUserConfigureInfo(UserConfigureInfo *userConfigure)
{
    if (userConfigure)
        *m_userConfigure = *userConfigure;
}

void MonitorStoreController::setAppointRefreshModel(AppointRefreshModel *request)
{
    if (request)
        *m_appointRefresh = *request;
}

// Unlike the setters for single records, this takes the given objects over instead of copying
// them.
void MonitorStoreController::setAppointRefreshList(const QList<AppointRefreshModel *> &requests)
{
    replaceOwnedList(m_appointRefreshList, requests);
}

void MonitorStoreController::setListFirmwareVersionInfo(const QList<FirmwareVersionInfo *> &versions, bool)
{
    replaceOwnedList(m_versions, versions);
}

void MonitorStoreController::deleteListFirmwareVersionInfo()
{
    deleteAll(m_versions);
}

void MonitorStoreController::setLoadDeviceScanCard(LoadDeviceScanCardXml *loader)
{
    // Passing the loader already in use must change nothing, since the lines below would delete it
    // and then keep the dead pointer. Any other loader becomes the controller's property.
    if (!loader || loader == m_scanCardLoader)
        return;
    delete m_scanCardLoader;
    m_scanCardLoader = loader;
}

// ---- lookups

ScreenMonitorConfig *MonitorStoreController::getScreenMonitorConfig(const QString &screenName) const
{
    return firstNamed(m_config->getLsScreenConfigData(), screenName);
}

ScreenUnitModelData *MonitorStoreController::getScreenUnitModelData(const QString &screenName) const
{
    for (ScreenUnitModelData *screen : m_screens->getListScreenUnitModelData()) {
        if (screen && screen->getStrScreenName() == screenName)
            return screen;
    }
    return nullptr;
}

// The break leaves only the inner loop, so the search goes on through the remaining screens and
// the last screen with a match decides. CabinetConfigIndex follows the same rule for speed, and a
// change to one needs the same change in the other.
CabinetMonitorConfig *MonitorStoreController::getCabinetMonitorConfig(CabinetInScreenModelData *cabinet) const
{
    if (!cabinet)
        return nullptr;
    const CabinetIdentity identity = CabinetIdentity::of(*cabinet);
    CabinetMonitorConfig *found = nullptr;
    for (ScreenMonitorConfig *screen : m_config->getLsScreenConfigData()) {
        if (!screen)
            continue;
        for (CabinetMonitorConfig *config : screen->getListCabinetsInScreen()) {
            if (config && CabinetIdentity::of(*config) == identity) {
                found = config;
                break;
            }
        }
    }
    return found;
}

// An average has no data set of its own, so SourceAverage gives null like any unknown source.
// Callers that accept averages must handle that case before asking here.
MonitorDataModel *MonitorStoreController::getMonitorData(MonitorStoreDataSet *dataSet,
                                                         enum_collection_data_source source) const
{
    if (!dataSet)
        return nullptr;
    switch (source) {
    case SourceReceivingCard:
        return dataSet->scannerMonitorData();
    case SourceMonitorCard:
        return dataSet->monitorCardMonitorData();
    case SourceHub:
        return dataSet->hubMonitorData();
    case SourceSmartModule:
        return dataSet->cmartModuleMonitorData();
    default:
        return nullptr;
    }
}

// The index is the number stored in the fan record, not its position in the list, so gaps and a
// different order do no harm. Voltage channels are looked up in the same way below.
FansModelData *MonitorStoreController::getFansModelData(int index, const QList<FansModelData *> &fans) const
{
    for (FansModelData *fan : fans) {
        if (fan && fan->getFanIndex() == index)
            return fan;
    }
    return nullptr;
}

VoltageExpModelData *MonitorStoreController::getPowerModelData(int index, const QList<VoltageExpModelData *> &channels) const
{
    for (VoltageExpModelData *channel : channels) {
        if (channel && channel->getVoltageExtIndex() == index)
            return channel;
    }
    return nullptr;
}

// The first entry with the feature's number decides. A feature that is not listed counts as
// switched off.
bool MonitorStoreController::getIsSupportType(enum_userConfigure_type feature) const
{
    for (ConfigureProperty *property : m_userConfigure->getListConfigureProperty()) {
        if (property && property->getConfigureType() == int(feature))
            return property->getIsOpen();
    }
    return false;
}

// ---- refresh road

void MonitorStoreController::refreshData(enum_socket_cmd_Type cmd)
{
    emit signal_notiftyRefreshCommand(cmd);
}

// Works in two passes: the first settles whether this reply ends a command that had a failure, the
// second processes the data and informs the views. Receivers connected directly run inside the
// second pass, so they see the state the first one set.
void MonitorStoreController::slot_receiveMPNotifyData(bool res, enum_socket_cmd_Type cmd)
{
    switch (cmd) {
    case CmdRealTimeRefresh:
    case CmdErrorRate:
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        // The reply behind a failure record ends the command that failed; a
        // command that got no reply at all ends it as well.
        m_readIncomplete = res && m_serverFailed;
        m_serverFailed = false;
        break;
    case CmdRefreshResult:
        if (!res)
            m_serverFailed = true;
        break;
    default:
        break;
    }
    // The destructor clears the mark when the slot is left, after the signals below have been
    // emitted, whichever case was taken.
    struct Ending
    {
        bool *flag;
        ~Ending() { *flag = false; }
    } ending{&m_readIncomplete};
    switch (cmd) {
    case CmdRealTimeRefresh:
        // The order is essential. Screen configurations must exist before cabinets can be added to
        // them, and both must exist before the statistics, which look up their thresholds there.
        orderScreens();
        initMonitorConfigData();
        initMonitorCabinetInfo();
        initMonitorStatisticsModelData();
        emit signal_realTimeModelNotifyData(res, CmdRealTimeRefresh);
        break;
    case CmdErrorRate:
        emit signal_errorRateModelNotifyData(res, CmdErrorRate);
        break;
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        emit signal_versionInfoModelNotifyData(res, cmd);
        break;
    case CmdDeviceStatus:
        // The input list is filled from the sending cards if it is still empty, and the device
        // status is worked out before the views are told.
        initSignalSourceModel();
        initDeviceStatus();
        emit signal_realTimeModelNotifyData(res, CmdDeviceStatus);
        break;
    case CmdSendCardData:
        // The views refresh as after a real-time refresh.
        orderScreens();
        emit signal_realTimeModelNotifyData(res, CmdRealTimeRefresh);
        break;
    case CmdRefreshResult:
        emit signal_notiftyMonitorDataProcess(CmdRefreshResult);
        break;
    default:
        break;
    }
}

// Sorts the screens by the places of their outputs. Without a place function, or with an empty map
// from it, the order stays as received.
void MonitorStoreController::orderScreens()
{
    if (!m_screenPlaces || !m_screens)
        return;
    const QHash<QString, int> places = m_screenPlaces();
    if (places.isEmpty())
        return;
    QList<QPair<int, ScreenUnitModelData *>> ranked;
    const QList<ScreenUnitModelData *> screens = m_screens->getListScreenUnitModelData();
    for (ScreenUnitModelData *screen : screens) {
        // A screen whose cabinets have no known place gets the highest rank and goes to the end.
        // With ranks 2, none and 0, the third screen comes first, then the first, then the second.
        int rank = std::numeric_limits<int>::max();
        const QList<CabinetInScreenModelData *> cabinets = screen ? screen->getListModelScanCardUnion()
                                                                  : QList<CabinetInScreenModelData *>();
        for (const CabinetInScreenModelData *cabinet : cabinets) {
            if (!cabinet)
                continue;
            const auto at = places.constFind(outputKey(cabinet->getStrComName(), cabinet->getDeviceID(),
                                                       cabinet->getNetPortID()));
            if (at != places.constEnd()) {
                // The first cabinet with a known place decides for the whole screen, even if a
                // later cabinet has a lower one.
                rank = at.value();
                break;
            }
        }
        ranked.append(qMakePair(rank, screen));
    }
    // The stable sort keeps screens of equal rank in the order they had, which matters above all
    // for the ones without a place.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const QPair<int, ScreenUnitModelData *> &a, const QPair<int, ScreenUnitModelData *> &b) {
                         return a.first < b.first;
                     });
    QList<ScreenUnitModelData *> ordered;
    for (const auto &entry : qAsConst(ranked))
        ordered.append(entry.second);
    // The same screen objects are handed back in a new order, and only when the order really
    // changed.
    if (ordered != screens)
        m_screens->setListScreenUnitModelData(ordered, false);
}

// ---- statistics, device status, averages

double MonitorStoreController::getTempAvergeValue(CabinetInScreenModelData *cabinet, enum_collectType type) const
{
    // Two different results stand for missing data. A missing cabinet or data set, or a quantity
    // other than temperature and humidity, gives 0, while complete data sets without one valid
    // reading give not-a-number.
    if (!cabinet)
        return 0;
    const MonitorStoreDataSet *dataSet = cabinet->getMonitorDataModel();
    if (!dataSet || !dataSet->scannerMonitorData() || !dataSet->hubMonitorData() || !dataSet->monitorCardMonitorData()
        || !dataSet->cmartModuleMonitorData())
        return 0;
    if (type != CollectTemperature && type != CollectHumidity)
        return 0;

    // The receiving card contributes to temperature but not to humidity. Hub and smart module take
    // part only when their feature is switched on.
    QList<const MonitorDataModel *> sources;
    if (type == CollectTemperature)
        sources << dataSet->scannerMonitorData();
    sources << dataSet->monitorCardMonitorData();
    if (getIsSupportType(FeatureHub))
        sources << dataSet->hubMonitorData();
    if (getIsSupportType(FeatureSmartModule))
        sources << dataSet->cmartModuleMonitorData();

    // Invalid readings count neither in the sum nor in the divisor. With 40 from the receiving
    // card, 44 from the monitor card and an invalid hub reading, the result is 84 / 2 = 42.
    double sum = 0;
    int valid = 0;
    for (const MonitorDataModel *set : qAsConst(sources)) {
        if (type == CollectTemperature && set->getTemperatureModelData()->getIsValid()) {
            sum += set->getTemperatureModelData()->getDTempearature();
            ++valid;
        } else if (type == CollectHumidity && set->getHumidityModelData()->getIsValid()) {
            sum += set->getHumidityModelData()->getHumidity();
            ++valid;
        }
    }
    // This avoids a division by zero. Not-a-number is never greater than a threshold, so the
    // statistics give such a cabinet no warning.
    if (valid == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return sum / valid;
}

// Rebuilds the figures of every screen that has a configuration; other screens keep the entries
// they had. For each quantity a cabinet adds at most one count, so the figures are numbers of
// cabinets, not of faulty sensors.
void MonitorStoreController::initMonitorStatisticsModelData()
{
    const CabinetConfigIndex index(m_config);

    for (ScreenUnitModelData *screen : m_screens->getListScreenUnitModelData()) {
        if (!screen)
            continue;
        ScreenMonitorConfig *screenConfig = getScreenMonitorConfig(screen->getStrScreenName());
        if (!screenConfig)
            continue;
        // From here on the screen's list points to deleted entries, so each way out of this loop
        // pass has to set the new list, including the two early ones.
        qDeleteAll(screen->getListMonitorStatisticsModelData());
        QList<MonitorStatisticsModelData *> statistics;

        const QList<CabinetInScreenModelData *> cabinets = screen->getListModelScanCardUnion();
        if (cabinets.isEmpty()) {
            screen->setListMonitorStatisticsModelData(statistics, false);
            continue;
        }
        QList<CabinetInScreenModelData *> online;
        for (CabinetInScreenModelData *cabinet : cabinets) {
            if (cabinet && cabinet->getIsOnline())
                online.append(cabinet);
        }
        // What is neither warning nor error counts as no warning. With 10 online cabinets, 2
        // warnings and 1 error the rest is 7, which includes cabinets without a configuration and
        // those whose source could not be judged.
        auto addEntry = [&](enum_collectType type, const Counts &counts) {
            auto *entry = new MonitorStatisticsModelData;
            entry->setECollectType(type);
            entry->setWarningData(counts.warning);
            entry->setErrorData(counts.error);
            entry->setNoWarningData(online.size() - counts.warning - counts.error);
            statistics.append(entry);
        };
        {
            // Connection is the one quantity measured against all cabinets: with 12 cabinets and
            // 10 online it shows 10 without a warning and 2 errors. Null entries count as not
            // online.
            auto *connection = new MonitorStatisticsModelData;
            connection->setECollectType(CollectConnection);
            connection->setWarningData(0);
            connection->setNoWarningData(online.size());
            connection->setErrorData(cabinets.size() - online.size());
            statistics.append(connection);
        }
        // With no cabinet online there is nothing to measure, so the connection entry remains the
        // only one.
        if (online.isEmpty()) {
            screen->setListMonitorStatisticsModelData(statistics, false);
            continue;
        }

        // Temperature and humidity share their rule.
        auto thresholdVerdict = [&](CabinetInScreenModelData *cabinet, CabinetMonitorConfig *cabinetConfig, int source,
                                    double threshold, enum_collectType type) {
            // An average is compared directly, and one without valid readings raises no warning.
            // This differs from a single source below, where an invalid reading is itself a
            // warning.
            if (source == SourceAverage) {
                const double value = getTempAvergeValue(cabinet, type);
                return value > threshold ? Verdict::Warning : Verdict::NoWarning;
            }
            // The configured number is checked before it is cast, so that only values the
            // enumeration has for real sources are looked up.
            if (source < SourceReceivingCard || source > SourceSmartModule)
                return Verdict::Uncounted;
            const MonitorDataModel *set = getMonitorData(cabinet->getMonitorDataModel(), enum_collection_data_source(source));
            // A cabinet without a monitor card cannot deliver this source, so it is left uncounted
            // instead of being reported for an invalid reading.
            if (!set || (source == SourceMonitorCard && !monitorCardPresent(cabinetConfig)))
                return Verdict::Uncounted;
            bool valid;
            double value;
            if (type == CollectTemperature) {
                valid = set->getTemperatureModelData()->getIsValid();
                value = set->getTemperatureModelData()->getDTempearature();
            } else {
                valid = set->getHumidityModelData()->getIsValid();
                value = set->getHumidityModelData()->getHumidity();
            }
            if (!valid)
                return Verdict::Warning;
            return value > threshold ? Verdict::Warning : Verdict::NoWarning;
        };

        Counts temperature, humidity, voltage, fans, power, door, smoke, cable;
        for (CabinetInScreenModelData *cabinet : qAsConst(online)) {
            // Several thresholds and the card presence come from this configuration, so a cabinet
            // without one is passed over and ends up in the remainder without a warning.
            CabinetMonitorConfig *cabinetConfig = index.find(cabinet);
            if (!cabinetConfig)
                continue;
            const MonitorStoreDataSet *dataSet = cabinet->getMonitorDataModel();
            const MonitorDataModel *monitorSet = dataSet ? dataSet->monitorCardMonitorData() : nullptr;
            const MonitorDataModel *scannerSet = dataSet ? dataSet->scannerMonitorData() : nullptr;
            const bool cardPresent = monitorCardPresent(cabinetConfig);

            // The limits for temperature, humidity and voltage apply to the whole screen, while
            // fan and power-supply settings are taken from the cabinet.
            if (const TempretureConfigInfo *setting = screenConfig->getTempretureConfigInfo())
                count(temperature, thresholdVerdict(cabinet, cabinetConfig, setting->getCollectType(),
                                                    setting->getThresholdVal(), CollectTemperature));
            if (const HumidityConfigInfo *setting = screenConfig->getHumidityConfigInfo())
                count(humidity, thresholdVerdict(cabinet, cabinetConfig, setting->getCollectType(),
                                                 setting->getThresholdVal(), CollectHumidity));

            if (const VoltageConfigInfo *setting = screenConfig->getVoltageConfigInfo()) {
                const int source = setting->getCollectType();
                // Voltage has no average: with SourceAverage no data set is chosen and the cabinet
                // is not counted.
                const MonitorDataModel *set = source >= SourceReceivingCard && source <= SourceSmartModule
                    ? getMonitorData(cabinet->getMonitorDataModel(), enum_collection_data_source(source))
                    : nullptr;
                if (set && !(source == SourceMonitorCard && !cardPresent)) {
                    const VoltageModelData *record = set->getVoltageModelData();
                    // The error limit has to be tested first, as a voltage below it would usually
                    // meet the lower warning limit too. With an error limit of 4.0 and warning
                    // limits of 4.5 and 5.5, 3.9 is an error, 4.0 and 4.5 are warnings, 5.0 is
                    // normal and 5.5 is a warning again. Too high a voltage never becomes an
                    // error.
                    const double value = record->getDVoltage();
                    if (!record->getIsValid())
                        count(voltage, Verdict::Warning);
                    else if (value < setting->getThresholdErrorValue())
                        count(voltage, Verdict::Error);
                    else if (value <= setting->getThresholdWarningValMin() || value >= setting->getThresholdWarningValMax())
                        count(voltage, Verdict::Warning);
                }
            }

            if (monitorSet && cardPresent && cabinetConfig->getFanConfigInfo()) {
                const FanConfigInfo *setting = cabinetConfig->getFanConfigInfo();
                // Pulses per revolution below 1 count as 1.
                const int pulses = qMax(1, setting->getPaulsNum());
                const QList<FansModelData *> fanList = monitorSet->getListFanInfo();
                // Fan numbers start at 0, and a configured fan without a record is skipped rather
                // than reported.
                for (int i = 0; i < setting->getFanCount(); ++i) {
                    const FansModelData *fan = getFansModelData(i, fanList);
                    if (!fan)
                        continue;
                    // The pulse figure is divided by the pulses per revolution before the
                    // comparison: 3000 with 2 pulses gives 1500, which is a warning at a threshold
                    // of 1600 but not at 1500. The first bad fan ends the loop, so a cabinet
                    // counts once.
                    if (!fan->getIsValid() || fan->getFanVeloty() / pulses < screenConfig->getThresholdPaulsNum()) {
                        count(fans, Verdict::Warning);
                        break;
                    }
                }
            }

            if (monitorSet && scannerSet && cabinetConfig->getVoltageExConfigInfo()) {
                const VoltageConfigInfo *setting = cabinetConfig->getVoltageExConfigInfo();
                const int source = setting->getCollectType();
                // Power supplies are judged only from these two sources. The receiving card is
                // judged by a fault state for each channel, the monitor card by a measured value
                // that is held against limits.
                if (source == SourceReceivingCard || source == SourceMonitorCard) {
                    const QList<VoltageExpModelData *> channels = source == SourceReceivingCard
                        ? scannerSet->getListVoltageExp()
                        : monitorSet->getListVoltageExp();
                    for (int i = 0; i < setting->getPowerSupplyCount(); ++i) {
                        const VoltageExpModelData *channel = getPowerModelData(i, channels);
                        if (!channel)
                            continue;
                        Verdict verdict = Verdict::NoWarning;
                        // An invalid channel weighs differently by source: it is an error from the
                        // receiving card but a warning from the monitor card.
                        if (source == SourceReceivingCard) {
                            if (!channel->getIsValid() || channel->getVoltExtState() == VoltExtFault)
                                verdict = Verdict::Error;
                        } else {
                            const double value = channel->getVoltageExtValue();
                            if (!channel->getIsValid())
                                verdict = Verdict::Warning;
                            else if (value < setting->getThresholdErrorValue())
                                verdict = Verdict::Error;
                            else if (value <= setting->getThresholdWarningValMin()
                                     || value >= setting->getThresholdWarningValMax())
                                verdict = Verdict::Warning;
                        }
                        // The first channel that is not normal decides for the cabinet, not the
                        // worst one. If channel 0 gives a warning and channel 1 would give an
                        // error, a warning is counted.
                        if (verdict != Verdict::NoWarning) {
                            count(power, verdict);
                            break;
                        }
                    }
                }
            }

            if (monitorSet && cardPresent) {
                // For the door and the smoke detector an invalid reading counts the same as a
                // reported alarm.
                const GateModelData *gate = monitorSet->getGateModelData();
                if (!gate->getIsValid() || gate->getStatusGate())
                    count(door, Verdict::Warning);
                const SmokeModelData *smokeRecord = monitorSet->getSmokeModelData();
                if (!smokeRecord->getIsValid() || smokeRecord->getStausSmoke())
                    count(smoke, Verdict::Warning);
                bool bad = false;
                for (const CableConnectModelData *cableRecord : monitorSet->getListCableConnectModelData()) {
                    if (!cableRecord)
                        continue;
                    // The flag is set anew for each cable record. That loses nothing, because the
                    // loop stops after the first bad record; any failed signal line or colour
                    // group is enough to make a record bad.
                    bad = !cableRecord->getBIsABCDOk() || !cableRecord->getBIsCtrlOk() || !cableRecord->getBIsDCLKOk()
                        || !cableRecord->getBIsLatchOk() || !cableRecord->getBIsOEOk();
                    for (const OneGroupRGBStatus *group : cableRecord->getLsRGBStatus()) {
                        if (group && (!group->getBIsBlueOk() || !group->getBIsGreenOk() || !group->getBIsRedOk()
                                      || !group->getBIsVRedOk()))
                            bad = true;
                    }
                    if (bad)
                        break;
                }
                if (bad)
                    count(cable, Verdict::Warning);
            }
        }
        // All quantities get their entry, even with zero counts, and the connection entry added
        // earlier stays first.
        addEntry(CollectTemperature, temperature);
        addEntry(CollectHumidity, humidity);
        addEntry(CollectVoltage, voltage);
        addEntry(CollectFan, fans);
        addEntry(CollectPowerSupply, power);
        addEntry(CollectDoor, door);
        addEntry(CollectSmoke, smoke);
        addEntry(CollectCable, cable);
        screen->setListMonitorStatisticsModelData(statistics, false);
    }
}

// Derives each device's status from its input signal and its backup state, each looked at only if
// the configuration asks for it. A device for which neither applies keeps the status it has.
void MonitorStoreController::initDeviceStatus()
{
    const bool collectSignal = m_config->getSignalSourceConfig()->getIsCollect();
    const bool collectHotBackup = m_config->getIsCollectHotbackupStatus();
    const QMap<QString, SendCardPortModelData *> ports = m_sendCards->getMapModelSendCardPort();
    for (SendCardPortModelData *port : ports) {
        if (!port)
            return;
        for (DeviceModelData *device : port->getListModelSendCardUnit()) {
            if (!device)
                continue;
            bool noSignal = false;
            if (collectSignal) {
                const SignalSourceModelData *signal = device->getSignalSource();
                if (!signal)
                    return;
                // Only the explicit no-signal state counts; an input that was not read is not
                // treated as missing.
                noSignal = signal->getStatusType() == VideoSourceNoSignal;
            }
            if (collectHotBackup) {
                bool redundant = false;
                for (const NetPortHotBackupStatus *status : device->getLsNetPortRedundancyStatus()) {
                    if (status && status->getIsRedundant())
                        redundant = true;
                }
                // The combined state has to be tested first, since either of the single tests
                // would also match and hide the other half.
                if (redundant && noSignal)
                    device->setDeviceStatus(DeviceStatusRedundantNoSignal);
                else if (noSignal)
                    device->setDeviceStatus(DeviceStatusNoSignal);
                else if (redundant)
                    device->setDeviceStatus(DeviceStatusRedundant);
            } else if (noSignal) {
                device->setDeviceStatus(DeviceStatusNoSignal);
            }
        }
    }
}

// ---- reconciling configuration and screens

void MonitorStoreController::removeScreenCfg(QList<ScreenUnitModelData *> &screens, QList<ScreenMonitorConfig *> &configs)
{
    // Names are gathered into a set once, so that each configuration needs just one lookup.
    QSet<QString> names;
    for (const ScreenUnitModelData *screen : qAsConst(screens)) {
        if (screen)
            names.insert(screen->getStrScreenName());
    }
    // The index moves on only when nothing was removed, because removal shifts the next entry into
    // the same place. The entries are deleted here, so the caller has to store the shortened list
    // in the configuration again.
    for (int i = 0; i < configs.size();) {
        ScreenMonitorConfig *config = configs.at(i);
        if (!config || !names.contains(config->getStrScreenName())) {
            configs.removeAt(i);
            delete config;
        } else {
            ++i;
        }
    }
}

// Drops and deletes the cabinet configurations whose identity no longer occurs in the screen. The
// others keep their objects, settings and order. If the screen has no cabinets, none remain.
void MonitorStoreController::removeInvalidCab(ScreenUnitModelData *screen, ScreenMonitorConfig *config)
{
    if (!screen || !config)
        return;
    QSet<CabinetIdentity> present;
    for (const CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion()) {
        if (cabinet)
            present.insert(CabinetIdentity::of(*cabinet));
    }
    QList<CabinetMonitorConfig *> kept;
    for (CabinetMonitorConfig *cabinetConfig : config->getListCabinetsInScreen()) {
        if (cabinetConfig && present.contains(CabinetIdentity::of(*cabinetConfig)))
            kept.append(cabinetConfig);
        else
            delete cabinetConfig;
    }
    config->setListCabinetsInScreen(kept, false);
}

// Does more than remove: a screen whose name has no configuration gets a new, empty one appended
// to the caller's list. Otherwise the matching configuration loses the cabinets that are gone.
void MonitorStoreController::removeCab(ScreenUnitModelData *screen, QList<ScreenMonitorConfig *> &configs)
{
    if (!screen)
        return;
    if (ScreenMonitorConfig *config = firstNamed(configs, screen->getStrScreenName()))
        removeInvalidCab(screen, config);
    else
        configs.append(newScreenConfig(screen));
}

// Brings the live configuration into line with the screens when there are no saved settings to
// draw on. The lists are local copies holding the same pointers, so the changed one has to be
// written back at the end.
void MonitorStoreController::updateMonitorScreenInfo()
{
    QList<ScreenUnitModelData *> screens = m_screens->getListScreenUnitModelData();
    QList<ScreenMonitorConfig *> live = m_config->getLsScreenConfigData();
    if (!live.isEmpty())
        removeScreenCfg(screens, live);
    for (ScreenUnitModelData *screen : qAsConst(screens))
        removeCab(screen, live);
    m_config->setLsScreenConfigData(live, false);
}

// Each screen gets its configuration from the first place that has one: the live configuration,
// then the saved one, then a new record with defaults. Changes made in the live settings therefore
// survive a refresh.
void MonitorStoreController::initMonitorConfigData()
{
    QList<ScreenUnitModelData *> screens = m_screens->getListScreenUnitModelData();
    QList<ScreenMonitorConfig *> live = m_config->getLsScreenConfigData();
    // Without screens the live screen configurations are all deleted. The saved ones are not
    // touched, so the settings come back when the screens reappear.
    if (screens.isEmpty()) {
        qDeleteAll(live);
        live.clear();
        m_config->setLsScreenConfigData(live, false);
        return;
    }
    const QList<ScreenMonitorConfig *> saved = m_savedConfig->getLsScreenConfigData();
    if (saved.isEmpty()) {
        updateMonitorScreenInfo();
        return;
    }
    removeScreenCfg(screens, live);
    for (ScreenUnitModelData *screen : qAsConst(screens)) {
        if (!screen)
            continue;
        ScreenMonitorConfig *config = firstNamed(live, screen->getStrScreenName());
        if (!config) {
            if (const ScreenMonitorConfig *savedConfig = firstNamed(saved, screen->getStrScreenName())) {
                // The saved record is copied, not moved, because it has to remain available for a
                // later return of the screen.
                config = new ScreenMonitorConfig;
                *config = *savedConfig;
            } else {
                config = newScreenConfig(screen);
            }
            live.append(config);
        }
        // This applies to restored configurations as well, since a saved one may list cabinets
        // that the screen no longer has.
        removeInvalidCab(screen, config);
    }
    m_config->setLsScreenConfigData(live, false);
}

// Adds a default configuration for each cabinet that has none yet and leaves existing ones as they
// are. It relies on initMonitorConfigData having created the screen configurations, because it
// extends only those it finds by name.
void MonitorStoreController::initMonitorCabinetInfo()
{
    QList<ScreenMonitorConfig *> live = m_config->getLsScreenConfigData();
    for (ScreenUnitModelData *screen : m_screens->getListScreenUnitModelData()) {
        if (!screen)
            continue;
        const QList<CabinetInScreenModelData *> cabinets = screen->getListModelScanCardUnion();
        for (ScreenMonitorConfig *config : qAsConst(live)) {
            if (!config || config->getStrScreenName() != screen->getStrScreenName())
                continue;
            QList<CabinetMonitorConfig *> list = config->getListCabinetsInScreen();
            QSet<CabinetIdentity> configured;
            for (const CabinetMonitorConfig *cabinetConfig : qAsConst(list)) {
                if (cabinetConfig)
                    configured.insert(CabinetIdentity::of(*cabinetConfig));
            }
            for (const CabinetInScreenModelData *cabinet : cabinets) {
                if (!cabinet)
                    continue;
                const CabinetIdentity identity = CabinetIdentity::of(*cabinet);
                if (configured.contains(identity))
                    continue;
                // Recording the new identity at once keeps a cabinet that the screen lists twice
                // from getting two configurations.
                configured.insert(identity);
                list.append(newCabinetConfig(cabinet));
            }
            config->setListCabinetsInScreen(list, false);
        }
    }
    m_config->setLsScreenConfigData(live, false);
}

// ---- monitored inputs

void MonitorStoreController::setDeviceCapabilitySource(std::function<DeviceCapabilityMap()> source)
{
    m_capabilitySource = std::move(source);
}

MonitorStoreController::DeviceCapabilityMap MonitorStoreController::deviceCapabilities() const
{
    // A function that was set takes the place of the shared device table; without one, or after an
    // empty one was set, the shared table is used.
    if (m_capabilitySource)
        return m_capabilitySource();
    return DevXmlserialize::getInstance()->getDeviceCapMap();
}

// Despite its name this returns the number of the input type. The first capability record of the
// model that is not null decides, and an unknown model or input name gives VideoSourceNone, which
// is 255.
int MonitorStoreController::getSignalSourceName(int modelId, const QString &inputName) const
{
    const DeviceCapabilityMap capabilities = deviceCapabilities();
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        if (it.key().modelId != modelId || !it.value())
            continue;
        const QMap<enumVideoSource, ST_DeviceUnit> &inputs = it.value()->m_videoSourceMap;
        for (auto input = inputs.cbegin(); input != inputs.cend(); ++input) {
            if (input->name == inputName)
                return int(input.key());
        }
        return VideoSourceNone;
    }
    return VideoSourceNone;
}

// Builds one entry for each input that the connected sending devices offer according to their
// capability table. The entries are new and belong to the caller, who has to store or delete them.
QList<SignalSourceTypeConfig *> MonitorStoreController::inputsOfDevices(bool *complete) const
{
    *complete = true;
    const DeviceCapabilityMap capabilities = deviceCapabilities();
    QList<SignalSourceTypeConfig *> inputs;
    const QMap<QString, SendCardPortModelData *> ports = m_sendCards->getMapModelSendCardPort();
    for (SendCardPortModelData *port : ports) {
        if (!port) {
            // Nothing is stored; the entries made so far would be lost.
            qDeleteAll(inputs);
            *complete = false;
            return {};
        }
        for (DeviceModelData *device : port->getListModelSendCardUnit()) {
            if (!device)
                continue;
            for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
                if (it.key().modelId != device->getModelID() || !it.value())
                    continue;
                // Numbers run on across the table entries of a device. An entry of type 1 takes a
                // single number whatever its count, others take one for each input: type 1 with
                // count 4 followed by another type with count 2 gives index 0, then 1 and 2.
                int index = 0;
                const QMap<enumVideoSource, ST_DeviceUnit> &table = it.value()->m_videoSourceMap;
                for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
                    // An input kind that the device does not have takes no number, so the
                    // following ones do not leave a gap.
                    if (entry->number <= 0)
                        continue;
                    const int count = entry->type == 1 ? 1 : entry->number;
                    const int sourceType = getSignalSourceName(device->getModelID(), entry->name);
                    for (int n = 0; n < count; ++n) {
                        auto *input = new SignalSourceTypeConfig;
                        input->setStrCommPortName(device->getStrCommPortName());
                        input->setDeviceID(device->getDeviceId());
                        input->setDevModelID(device->getModelID());
                        input->setSignalIndex(index + n);
                        input->setVideoSourceType(sourceType);
                        inputs.append(input);
                    }
                    index += count;
                }
            }
        }
    }
    return inputs;
}

// Fills the list only while it is empty, so a list that was chosen or built before is never
// overwritten. An incomplete result is not stored either, which leaves the list empty for the next
// attempt.
void MonitorStoreController::initSignalSourceModel()
{
    SignalSourceConfig *signalConfig = m_config->getSignalSourceConfig();
    if (!signalConfig->getListSourceTypeConfig().isEmpty())
        return;
    bool complete = false;
    QList<SignalSourceTypeConfig *> inputs = inputsOfDevices(&complete);
    if (!complete)
        return;
    signalConfig->setListSourceTypeConfig(inputs, false);
}

void MonitorStoreController::forgetReadData()
{
    // Inputs built from these cards, as nobody chose them, go with the
    // cards: the next project's list is built from its own. A list the user
    // chose is configuration and stays.
    SignalSourceConfig *signalConfig = m_config->getSignalSourceConfig();
    const QList<SignalSourceTypeConfig *> held = signalConfig->getListSourceTypeConfig();
    // The comparison list has to be built before the sending cards are cleared further down,
    // because it is derived from them.
    bool complete = false;
    const QList<SignalSourceTypeConfig *> derived = inputsOfDevices(&complete);
    const auto same = [](const SignalSourceTypeConfig *a, const SignalSourceTypeConfig *b) {
        return a && b && a->getStrCommPortName() == b->getStrCommPortName() && a->getDeviceID() == b->getDeviceID()
            && a->getDevModelID() == b->getDevModelID() && a->getSignalIndex() == b->getSignalIndex()
            && a->getVideoSourceType() == b->getVideoSourceType();
    };
    // The sizes must be compared first, as std::equal is given no end for the second list and
    // would read past it. Entries are compared in order and by value, so one changed or moved
    // input is enough to keep the list.
    if (complete && !held.isEmpty() && held.size() == derived.size()
        && std::equal(held.cbegin(), held.cend(), derived.cbegin(), same)) {
        QList<SignalSourceTypeConfig *> none;
        // The configuration lets go of the entries before they are deleted, so it never holds
        // pointers to freed objects.
        signalConfig->setListSourceTypeConfig(none, false);
        qDeleteAll(held);
    }
    // The derived entries served only for the comparison and are freed whatever it showed.
    qDeleteAll(derived);

    // Assigning an empty record resets the held one in place, so pointers handed out to it stay
    // valid. The same is done for the cards, error rates, backup pairs and refresh progress.
    const ScreenModelData noScreens;
    *m_screens = noScreens;
    const SendCardModelData noCards;
    *m_sendCards = noCards;
    const ErrorRateModelData noRates;
    *m_errorRate = noRates;
    // The cards' backup pairs and the last refresh's progress are read too.
    const HotBackupModelData noPairs;
    *m_hotBackup = noPairs;
    const MonitorRefreshResultMode noProgress;
    *m_refreshResult = noProgress;
    // Screen configurations, the saved configuration and the feature switches are left alone,
    // since they are settings and not data read from the devices.
    deleteListFirmwareVersionInfo();
}
