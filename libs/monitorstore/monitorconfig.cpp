/*
 * Implements construction, deep copying, destruction and serialization set-up for a tree of
 * configuration records: the whole configuration holds an input-source record and screens, and a
 * screen holds threshold records and cabinets. Assignment writes into the records an object
 * already has and rebuilds its lists from copies, so two configurations do not share entries
 * afterwards. Before serialization, prepareForSerializeData links the records into a QObject
 * parent tree from the top down. Object names are set on construction and are not part of
 * assignment.
 */
#include "monitorconfig.h"

#include "monitordatamodelnames.h"
#include "recordlists.h"

using namespace MonitorRecords;

namespace {

// The two modes of the configuration list setters.
template <class T>
void setConfigList(QList<T *> &own, QList<T *> &given, bool copy)
{
    // The own entries are dropped without being deleted, because in this mode they pass to the
    // caller. With copy set, a list holding the same pointers in the same order is left untouched,
    // since its entries are already the ones owned here.
    if (!copy)
        own = given;
    else if (given != own)
        replaceWithCopies(own, given);
}

} // namespace

// ---- threshold records

TempretureConfigInfo::TempretureConfigInfo()
{
    // The name identifies the record in the object tree; assignment leaves it and the parent
    // alone.
    setObjectName(QLatin1String(TEMPRETURE_CONFIG_NAME));
}

TempretureConfigInfo::TempretureConfigInfo(const TempretureConfigInfo &other)
    : QObject()
{
    *this = other;
}

TempretureConfigInfo &TempretureConfigInfo::operator=(const TempretureConfigInfo &other)
{
    // Every stored field has to be listed here by hand, because the copy constructor and the
    // copies made by ScreenMonitorConfig rely on this operator.
    if (this != &other) {
        m_isCollect = other.m_isCollect;
        m_threshold = other.m_threshold;
        m_source = other.m_source;
    }
    return *this;
}

HumidityConfigInfo::HumidityConfigInfo()
{
    setObjectName(QLatin1String(HUMIDITY_CONFIG_NAME));
}

HumidityConfigInfo::HumidityConfigInfo(const HumidityConfigInfo &other)
    : QObject()
{
    *this = other;
}

HumidityConfigInfo &HumidityConfigInfo::operator=(const HumidityConfigInfo &other)
{
    if (this != &other) {
        m_isCollect = other.m_isCollect;
        m_threshold = other.m_threshold;
        m_source = other.m_source;
    }
    return *this;
}

// Sets no object name, so an owner that creates a power or voltage record has to name it.
VoltageConfigInfo::VoltageConfigInfo(const VoltageConfigInfo &other)
    : QObject()
{
    *this = other;
}

VoltageConfigInfo &VoltageConfigInfo::operator=(const VoltageConfigInfo &other)
{
    if (this != &other) {
        m_isCollect = other.m_isCollect;
        m_warningMax = other.m_warningMax;
        m_warningMin = other.m_warningMin;
        m_error = other.m_error;
        m_source = other.m_source;
        // Copied for both uses of the class, a screen's voltage as well as a cabinet's power
        // supplies.
        m_powerSupplyCount = other.m_powerSupplyCount;
    }
    return *this;
}

FanConfigInfo::FanConfigInfo()
{
    setObjectName(QLatin1String(FAN_CONFIG_NAME));
}

FanConfigInfo::FanConfigInfo(const FanConfigInfo &other)
    : QObject()
{
    *this = other;
}

FanConfigInfo &FanConfigInfo::operator=(const FanConfigInfo &other)
{
    if (this != &other) {
        m_fanCount = other.m_fanCount;
        m_pulses = other.m_pulses;
    }
    return *this;
}

MonitorCardConfigInfo::MonitorCardConfigInfo()
{
    setObjectName(QLatin1String(MONITORCARD_CONFIG_NAME));
}

MonitorCardConfigInfo::MonitorCardConfigInfo(const MonitorCardConfigInfo &other)
    : QObject()
{
    *this = other;
}

MonitorCardConfigInfo &MonitorCardConfigInfo::operator=(const MonitorCardConfigInfo &other)
{
    if (this != &other) {
        m_isCollect = other.m_isCollect;
        m_isConnect = other.m_isConnect;
        m_count = other.m_count;
    }
    return *this;
}

// ---- CabinetMonitorConfig

CabinetMonitorConfig::CabinetMonitorConfig()
    : m_monitorCard(new MonitorCardConfigInfo)
    , m_fan(new FanConfigInfo)
    , m_powerSupply(new VoltageConfigInfo)
{
    // Overrides the receiving-card source that a new VoltageConfigInfo starts with.
    m_powerSupply->setDataSource(SourceMonitorCard);
    m_powerSupply->setObjectName(QLatin1String(VOLTAGEEX_CONFIG_NAME));
    setObjectName(QLatin1String(CABINET_MONITOR_CONFIG_NAME));
}

CabinetMonitorConfig::CabinetMonitorConfig(const CabinetMonitorConfig &other)
    : QObject()
    , m_monitorCard(new MonitorCardConfigInfo)
    , m_fan(new FanConfigInfo)
    , m_powerSupply(new VoltageConfigInfo)
{
    // The name must be set here because assignment does not carry it. The data source needs no
    // such line: the assignment below brings it from the other cabinet.
    m_powerSupply->setObjectName(QLatin1String(VOLTAGEEX_CONFIG_NAME));
    *this = other;
}

CabinetMonitorConfig::~CabinetMonitorConfig()
{
    // The records may be children of this object after prepareForSerializeData. Deleting them here
    // is still correct, because a QObject leaves its parent's child list when it is destroyed.
    delete m_monitorCard;
    delete m_fan;
    delete m_powerSupply;
}

CabinetMonitorConfig &CabinetMonitorConfig::operator=(const CabinetMonitorConfig &other)
{
    // The three records are copied by value through their own operators, which works without null
    // checks because the constructors create them and the setters ignore null.
    if (this != &other) {
        m_commPortName = other.m_commPortName;
        m_deviceId = other.m_deviceId;
        m_netportId = other.m_netportId;
        m_connectId = other.m_connectId;
        *m_monitorCard = *other.m_monitorCard;
        *m_fan = *other.m_fan;
        *m_powerSupply = *other.m_powerSupply;
    }
    return *this;
}

void CabinetMonitorConfig::setMonitorCardConfigInfo(MonitorCardConfigInfo *record)
{
    // Null is ignored to keep the member usable for the destructor, assignment and
    // prepareForSerializeData, which all use it unchecked.
    if (record)
        m_monitorCard = record;
}

void CabinetMonitorConfig::setFanConfigInfo(FanConfigInfo *record)
{
    if (record)
        m_fan = record;
}

void CabinetMonitorConfig::setVoltageExConfigInfo(VoltageConfigInfo *record)
{
    if (record)
        m_powerSupply = record;
}

void CabinetMonitorConfig::prepareForSerializeData(QObject *parent)
{
    // Attaches this cabinet first and then its records beneath it. On the first call the records
    // join children() in the order monitor card, fan, power supply.
    setParent(parent);
    m_monitorCard->prepareForSerializeData(this);
    m_fan->prepareForSerializeData(this);
    m_powerSupply->prepareForSerializeData(this);
}

// ---- ScreenMonitorConfig

ScreenMonitorConfig::ScreenMonitorConfig()
    : m_temperature(new TempretureConfigInfo)
    , m_humidity(new HumidityConfigInfo)
    , m_voltage(new VoltageConfigInfo)
{
    setObjectName(QLatin1String(SCREEN_MONITOR_CONFIG_NAME));
    // A screen's voltage record gets a different name from a cabinet's, which is what tells the
    // two uses of VoltageConfigInfo apart in the tree.
    m_voltage->setObjectName(QLatin1String(VOLTAGE_CONFIG_NAME));
}

ScreenMonitorConfig::ScreenMonitorConfig(const ScreenMonitorConfig &other)
    : QObject()
    , m_temperature(new TempretureConfigInfo)
    , m_humidity(new HumidityConfigInfo)
    , m_voltage(new VoltageConfigInfo)
{
    // Needed for the same reason as in CabinetMonitorConfig: the name does not travel with the
    // assignment.
    m_voltage->setObjectName(QLatin1String(VOLTAGE_CONFIG_NAME));
    *this = other;
}

ScreenMonitorConfig::~ScreenMonitorConfig()
{
    delete m_temperature;
    delete m_humidity;
    delete m_voltage;
    // Covers cabinets taken over by pointer as well as copies, so a caller must not delete
    // cabinets it handed over with copy false.
    deleteAll(m_cabinets);
}

ScreenMonitorConfig &ScreenMonitorConfig::operator=(const ScreenMonitorConfig &other)
{
    // Self-assignment must stop here, or the cabinet list would be both the source and the target
    // of replaceWithCopies.
    if (this == &other)
        return *this;
    m_isDefault = other.m_isDefault;
    m_screenName = other.m_screenName;
    m_collectMonitorCard = other.m_collectMonitorCard;
    m_collectHub = other.m_collectHub;
    m_collectSmartModule = other.m_collectSmartModule;
    m_collectVoltage = other.m_collectVoltage;
    m_collectFan = other.m_collectFan;
    m_collectPowerSupply = other.m_collectPowerSupply;
    m_collectGate = other.m_collectGate;
    m_collectFog = other.m_collectFog;
    m_collectCable = other.m_collectCable;
    m_collectErrorRate = other.m_collectErrorRate;
    *m_temperature = *other.m_temperature;
    *m_humidity = *other.m_humidity;
    *m_voltage = *other.m_voltage;
    m_thresholdPulses = other.m_thresholdPulses;
    m_thresholdPowerSupply = other.m_thresholdPowerSupply;
    m_thresholdErrorRate = other.m_thresholdErrorRate;
    m_checkErrorRateNum = other.m_checkErrorRateNum;
    // Cabinet pointers fetched from this screen before an assignment must not be used after it.
    replaceWithCopies(m_cabinets, other.m_cabinets);
    return *this;
}

void ScreenMonitorConfig::setTempretureConfigInfo(TempretureConfigInfo *record)
{
    // As with the other record setters, null keeps the current record, so the getter always has
    // one to return.
    if (record)
        m_temperature = record;
}

void ScreenMonitorConfig::setHumidityConfigInfo(HumidityConfigInfo *record)
{
    if (record)
        m_humidity = record;
}

void ScreenMonitorConfig::setVoltageConfigInfo(VoltageConfigInfo *record)
{
    if (record)
        m_voltage = record;
}

void ScreenMonitorConfig::setListCabinetsInScreen(QList<CabinetMonitorConfig *> &cabinets, bool copy)
{
    setConfigList(m_cabinets, cabinets, copy);
}

void ScreenMonitorConfig::prepareForSerializeData(QObject *parent)
{
    // The screen becomes the parent of its cabinets and its three threshold records; cabinets are
    // handled first.
    setParent(parent);
    prepareAll(m_cabinets, this);
    m_temperature->prepareForSerializeData(this);
    m_humidity->prepareForSerializeData(this);
    m_voltage->prepareForSerializeData(this);
}

// ---- SignalSourceTypeConfig, SignalSourceConfig

SignalSourceTypeConfig::SignalSourceTypeConfig()
{
    setObjectName(QLatin1String(SIGNALSOURSE_TYPE_CONFIG_NAME));
}

SignalSourceTypeConfig::SignalSourceTypeConfig(const SignalSourceTypeConfig &other)
    : QObject()
{
    *this = other;
}

SignalSourceTypeConfig &SignalSourceTypeConfig::operator=(const SignalSourceTypeConfig &other)
{
    if (this != &other) {
        m_commPortName = other.m_commPortName;
        m_deviceId = other.m_deviceId;
        m_modelId = other.m_modelId;
        m_signalIndex = other.m_signalIndex;
        // Stored as a plain integer, so values outside enumVideoSource are copied unchanged too.
        m_sourceType = other.m_sourceType;
    }
    return *this;
}

SignalSourceConfig::SignalSourceConfig()
{
    setObjectName(QLatin1String(SIGNALSOURCE_CONFIG_NAME));
}

SignalSourceConfig::SignalSourceConfig(const SignalSourceConfig &other)
    : QObject()
{
    *this = other;
}

SignalSourceConfig::~SignalSourceConfig()
{
    deleteAll(m_inputs);
}

SignalSourceConfig &SignalSourceConfig::operator=(const SignalSourceConfig &other)
{
    if (this != &other) {
        m_isCollect = other.m_isCollect;
        // The inputs are duplicated, so editing them in one configuration does not reach the
        // other.
        replaceWithCopies(m_inputs, other.m_inputs);
    }
    return *this;
}

void SignalSourceConfig::setListSourceTypeConfig(QList<SignalSourceTypeConfig *> &inputs, bool copy)
{
    setConfigList(m_inputs, inputs, copy);
}

void SignalSourceConfig::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    // Inputs hold no records of their own, so hanging them under this object is all they need.
    attachAll(m_inputs, this);
}

// ---- MonitorConfigData

MonitorConfigData::MonitorConfigData()
    : m_signalSource(new SignalSourceConfig)
{
    setObjectName(QLatin1String(MONITOR_CONFIG_DATA_NAME));
}

MonitorConfigData::MonitorConfigData(const MonitorConfigData &other)
    : QObject()
    , m_signalSource(new SignalSourceConfig)
{
    *this = other;
}

MonitorConfigData::~MonitorConfigData()
{
    // Frees the screens, whose destructors in turn release their cabinets and threshold records.
    deleteAll(m_screens);
    delete m_signalSource;
}

MonitorConfigData &MonitorConfigData::operator=(const MonitorConfigData &other)
{
    if (this == &other)
        return *this;
    m_isAutoRefresh = other.m_isAutoRefresh;
    m_refreshCycle = other.m_refreshCycle;
    m_retryTime = other.m_retryTime;
    m_collectHotBackup = other.m_collectHotBackup;
    *m_signalSource = *other.m_signalSource;
    // Deep copy: each copied screen brings its own cabinets and thresholds through
    // ScreenMonitorConfig's copying. The refresh cycle above is taken over as it is, without
    // bounding.
    replaceWithCopies(m_screens, other.m_screens);
    return *this;
}

void MonitorConfigData::setSignalSourceConfig(SignalSourceConfig *config)
{
    // Unlike the record setters of screens and cabinets, this copies, so the argument stays with
    // the caller and the own record keeps its address. Passing the own record back changes
    // nothing, thanks to the self-assignment check in SignalSourceConfig.
    if (config)
        *m_signalSource = *config;
}

void MonitorConfigData::setLsScreenConfigData(QList<ScreenMonitorConfig *> &screens, bool copy)
{
    setConfigList(m_screens, screens, copy);
}

void MonitorConfigData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    // The input-source record is attached ahead of the screens, so on a first call it precedes
    // them in children().
    m_signalSource->prepareForSerializeData(this);
    prepareAll(m_screens, this);
}
