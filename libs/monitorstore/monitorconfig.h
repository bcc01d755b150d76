/*
 * Holds the settings as a tree of QObject records, with scalar values exposed as Qt properties and
 * nested records and lists reached through pointer getters. MonitorConfigData is the root; it owns
 * the input-source record and the screens, and a screen owns its thresholds and cabinets. Fresh
 * records carry usable defaults, which apply until a setter, an assignment or a loaded property
 * replaces them. Nested records have no property of their own, so prepareForSerializeData must be
 * called on the root to make them children before the tree is walked. Getters do not transfer
 * ownership.
 */
#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QList>
#include <QObject>
#include <QString>

// The monitoring configuration: refresh timing, input-source monitoring, and
// per screen and cabinet the switches, thresholds and data sources. The
// property names are the keys of the configuration file and payload.

class MONITORSTORE_EXPORT TempretureConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(double ThresholdVal READ getThresholdVal WRITE setThresholdVal)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    TempretureConfigInfo();
    // Copies the values but not the parent, so a copy belongs to whoever created it.
    TempretureConfigInfo(const TempretureConfigInfo &other);
    TempretureConfigInfo &operator=(const TempretureConfigInfo &other);
    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    double getThresholdVal() const { return m_threshold; }
    void setThresholdVal(const double &value) { m_threshold = value; }
    // Typed view of the same integer that the CollectType property reads and writes. The cast does
    // not check, so a number outside the enumeration comes through as it was stored.
    enum_collection_data_source getDataSource() const { return enum_collection_data_source(m_source); }
    void setDataSource(const enum_collection_data_source &value) { m_source = int(value); }
    int getCollectType() const { return m_source; }
    void setCollectType(int value) { m_source = value; }
    // Being a child means being deleted with the parent. A parent passed here must therefore
    // outlive the record, or the record must be detached with setParent(nullptr) first.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    double m_threshold = 66.0;
    // Kept as int rather than as the enumeration so that the property can have a plain integer
    // type.
    int m_source = SourceReceivingCard;
};

// Has the same shape as the temperature record but different defaults: a threshold of 100 and the
// monitor card as the source instead of the receiving card.
class MONITORSTORE_EXPORT HumidityConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(double ThresholdVal READ getThresholdVal WRITE setThresholdVal)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    HumidityConfigInfo();
    HumidityConfigInfo(const HumidityConfigInfo &other);
    HumidityConfigInfo &operator=(const HumidityConfigInfo &other);
    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    double getThresholdVal() const { return m_threshold; }
    void setThresholdVal(const double &value) { m_threshold = value; }
    enum_collection_data_source getDataSource() const { return enum_collection_data_source(m_source); }
    void setDataSource(const enum_collection_data_source &value) { m_source = int(value); }
    int getCollectType() const { return m_source; }
    void setCollectType(int value) { m_source = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    double m_threshold = 100.0;
    int m_source = SourceMonitorCard;
};

// Named by the record that creates it: a screen's supply voltage or a
// cabinet's power supplies.
class MONITORSTORE_EXPORT VoltageConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(double ThresholdWarningValMax READ getThresholdWarningValMax WRITE setThresholdWarningValMax)
    Q_PROPERTY(double ThresholdWarningValMin READ getThresholdWarningValMin WRITE setThresholdWarningValMin)
    Q_PROPERTY(double ThresholdErrorValue READ getThresholdErrorValue WRITE setThresholdErrorValue)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(uchar PowerSupplyCount READ getPowerSupplyCount WRITE setPowerSupplyCount)
public:
    // Leaves the object name empty, unlike the other threshold records, because
    // ScreenMonitorConfig and CabinetMonitorConfig give it different ones.
    VoltageConfigInfo() = default;
    VoltageConfigInfo(const VoltageConfigInfo &other);
    VoltageConfigInfo &operator=(const VoltageConfigInfo &other);
    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    double getThresholdWarningValMax() const { return m_warningMax; }
    // Neither this nor the other threshold setters compare the values with each other; a caller
    // that changes several has to keep them in order itself.
    void setThresholdWarningValMax(const double &value) { m_warningMax = value; }
    double getThresholdWarningValMin() const { return m_warningMin; }
    void setThresholdWarningValMin(const double &value) { m_warningMin = value; }
    double getThresholdErrorValue() const { return m_error; }
    void setThresholdErrorValue(const double &value) { m_error = value; }
    enum_collection_data_source getDataSource() const { return enum_collection_data_source(m_source); }
    void setDataSource(const enum_collection_data_source &value) { m_source = int(value); }
    int getCollectType() const { return m_source; }
    void setCollectType(int value) { m_source = value; }
    unsigned char getPowerSupplyCount() const { return m_powerSupplyCount; }
    void setPowerSupplyCount(const unsigned char &value) { m_powerSupplyCount = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    // By default the error value 3.4 lies below the lower warning value 3.8, which lies below the
    // upper one, 5.5.
    double m_warningMax = 5.5;
    double m_warningMin = 3.8;
    double m_error = 3.4;
    // Applies to a screen's record; the constructor of CabinetMonitorConfig switches its own
    // record to the monitor card.
    int m_source = SourceReceivingCard;
    quint8 m_powerSupplyCount = 3;
};

// Fan count and pulse number of one cabinet. It has no collect switch; a screen's IsCollectFan is
// the switch for fans.
class MONITORSTORE_EXPORT FanConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar FanCount READ getFanCount WRITE setFanCount)
    Q_PROPERTY(int PaulsNum READ getPaulsNum WRITE setPaulsNum)
public:
    FanConfigInfo();
    FanConfigInfo(const FanConfigInfo &other);
    FanConfigInfo &operator=(const FanConfigInfo &other);
    unsigned char getFanCount() const { return m_fanCount; }
    void setFanCount(const unsigned char &value) { m_fanCount = value; }
    // The spelling is part of the property name and so of the stored key. Renaming the property
    // would make existing files lose this value.
    int getPaulsNum() const { return m_pulses; }
    void setPaulsNum(const int &value) { m_pulses = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    quint8 m_fanCount = 4;
    int m_pulses = 1;
};

// Monitor card settings of one cabinet: whether to collect from it, whether it is connected, and
// how many cards there are.
class MONITORSTORE_EXPORT MonitorCardConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(int IsConnect READ getIsConnect WRITE setIsConnect)
    Q_PROPERTY(uchar MonitorCardCount READ getMonitorCardCount WRITE setMonitorCardCount)
public:
    MonitorCardConfigInfo();
    MonitorCardConfigInfo(const MonitorCardConfigInfo &other);
    MonitorCardConfigInfo &operator=(const MonitorCardConfigInfo &other);
    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    // The property is declared int although the accessors use bool. It therefore reads as 0 or 1,
    // and any nonzero number written becomes true: writing 2 reads back as 1.
    bool getIsConnect() const { return m_isConnect; }
    void setIsConnect(bool value) { m_isConnect = value; }
    unsigned char getMonitorCardCount() const { return m_count; }
    void setMonitorCardCount(const unsigned char &value) { m_count = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    bool m_isConnect = true;
    quint8 m_count = 1;
};

// Settings of one cabinet. The four properties are the fields CabinetIdentity::of takes to match a
// cabinet with the screen model, while the three owned records hold the actual settings.
class MONITORSTORE_EXPORT CabinetMonitorConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrCommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(uchar DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(uchar NetportID READ getNetportID WRITE setNetportID)
    Q_PROPERTY(ushort ConnectID READ getConnectID WRITE setConnectID)
public:
    CabinetMonitorConfig();
    CabinetMonitorConfig(const CabinetMonitorConfig &other);
    // Copies the identity fields along with the settings, so a cabinet used as a template needs
    // its own port name and numbers set afterwards.
    CabinetMonitorConfig &operator=(const CabinetMonitorConfig &other);
    ~CabinetMonitorConfig() override;

    QString getStrCommPortName() const { return m_commPortName; }
    // A CabinetIdentity made earlier is a separate value and does not follow this change; anything
    // keyed by it has to be keyed anew. The same goes for the three numbers below.
    void setStrCommPortName(const QString &value) { m_commPortName = value; }
    unsigned char getDeviceID() const { return m_deviceId; }
    void setDeviceID(const unsigned char &value) { m_deviceId = value; }
    unsigned char getNetportID() const { return m_netportId; }
    void setNetportID(const unsigned char &value) { m_netportId = value; }
    unsigned short getConnectID() const { return m_connectId; }
    // The argument is narrowed to 16 bits before it is stored: an int of 70000 would arrive as
    // 4464. Device and port numbers are 8 bits wide, so 256 would arrive as 0.
    void setConnectID(const unsigned short &value) { m_connectId = value; }

    // Never null, since the constructors create the record and the setter refuses null. The
    // pointer stays valid until the record is replaced or the cabinet is destroyed.
    MonitorCardConfigInfo *getMonitorCardConfigInfo() const { return m_monitorCard; }
    FanConfigInfo *getFanConfigInfo() const { return m_fan; }
    VoltageConfigInfo *getVoltageExConfigInfo() const { return m_powerSupply; }
    // Each takes the given record over; the previous one is the caller's.
    void setMonitorCardConfigInfo(MonitorCardConfigInfo *record);
    // A replaced record that was already prepared for serialization is still a child of this
    // cabinet, and goes with it unless the caller deletes or detaches it earlier.
    void setFanConfigInfo(FanConfigInfo *record);
    // The new record is used as it comes, with its own object name and data source; the values the
    // constructor sets on the initial record are not applied to it.
    void setVoltageExConfigInfo(VoltageConfigInfo *record);

    // Also prepares the three records, so calling it on the cabinet is enough.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QString m_commPortName = QStringLiteral("");
    // The three numbers start at the largest value their widths can hold, 255 for 8 bits and 65535
    // for 16.
    quint8 m_deviceId = 255;
    quint8 m_netportId = 255;
    quint16 m_connectId = 65535;
    MonitorCardConfigInfo *m_monitorCard;
    FanConfigInfo *m_fan;
    VoltageConfigInfo *m_powerSupply;
};

// Settings of one screen: switches for the kinds of data to collect, limits for pulses, power
// supply and error rate, three threshold records and the cabinets. StrScreenName and KeyName are
// two properties over one member, so when both are loaded the one written last decides the name.
class MONITORSTORE_EXPORT ScreenMonitorConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsDefaultConfig READ getIsDefaultConfig WRITE setIsDefaultConfig)
    Q_PROPERTY(QString StrScreenName READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(QString KeyName READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(bool IsCollectMonitorCardInfo READ getIsCollectMonitorCardInfo WRITE setIsCollectMonitorCardInfo)
    Q_PROPERTY(bool IsCollectHubCardInfo READ getIsCollectHubCardInfo WRITE setIsCollectHubCardInfo)
    Q_PROPERTY(bool IsCollectSmartModuleInfo READ getIsCollectSmartModuleInfo WRITE setIsCollectSmartModuleInfo)
    Q_PROPERTY(bool IsCollectVoltage READ getIsCollectVoltage WRITE setIsCollectVoltage)
    Q_PROPERTY(bool IsCollectFan READ getIsCollectFan WRITE setIsCollectFan)
    Q_PROPERTY(bool IsCollectPowerSupply READ getIsCollectPowerSupply WRITE setIsCollectPowerSupply)
    Q_PROPERTY(bool IsCollectGateStatus READ getIsCollectGateStatus WRITE setIsCollectGateStatus)
    Q_PROPERTY(bool IsCollectFogStatus READ getIsCollectFogStatus WRITE setIsCollectFogStatus)
    Q_PROPERTY(bool IsCollectCableStatus READ getIsCollectCableStatus WRITE setIsCollectCableStatus)
    Q_PROPERTY(bool IsCollectErrorRate READ getIsCollectErrorRate WRITE setIsCollectErrorRate)
    Q_PROPERTY(int ThresholdPaulsNum READ getThresholdPaulsNum WRITE setThresholdPaulsNum)
    Q_PROPERTY(double ThresholdPowerSupply READ getThresholdPowerSupply WRITE setThresholdPowerSupply)
    Q_PROPERTY(int ThresholdErrorRate READ getThresholdErrorRate WRITE setThresholdErrorRate)
    Q_PROPERTY(int CheckErrorRateNum READ getCheckErrorRateNum WRITE setCheckErrorRateNum)
public:
    ScreenMonitorConfig();
    // Creates its own threshold records and cabinets, so the copy can be edited or destroyed
    // independently of the source.
    ScreenMonitorConfig(const ScreenMonitorConfig &other);
    // Copies everything but the key member.
    ScreenMonitorConfig &operator=(const ScreenMonitorConfig &other);
    ~ScreenMonitorConfig() override;

    bool getIsDefaultConfig() const { return m_isDefault; }
    void setIsDefaultConfig(bool value) { m_isDefault = value; }
    QString getStrScreenName() const { return m_screenName; }
    // Changes what both name properties report, but not the separate key returned by
    // getStrKeyName.
    void setStrScreenName(const QString &value) { m_screenName = value; }
    // Not what the KeyName property reads; that one returns the screen name. This value has no
    // property and has to be set in code.
    QString getStrKeyName() const { return m_key; }
    void setStrKeyName(const QString &value) { m_key = value; }
    bool getIsCollectMonitorCardInfo() const { return m_collectMonitorCard; }
    void setIsCollectMonitorCardInfo(bool value) { m_collectMonitorCard = value; }
    bool getIsCollectHubCardInfo() const { return m_collectHub; }
    void setIsCollectHubCardInfo(bool value) { m_collectHub = value; }
    bool getIsCollectSmartModuleInfo() const { return m_collectSmartModule; }
    void setIsCollectSmartModuleInfo(bool value) { m_collectSmartModule = value; }
    // Separate from the IsCollect flag inside the voltage record: setting one does not change the
    // other, so code that switches voltage collection has to consider both.
    bool getIsCollectVoltage() const { return m_collectVoltage; }
    void setIsCollectVoltage(bool value) { m_collectVoltage = value; }
    bool getIsCollectFan() const { return m_collectFan; }
    void setIsCollectFan(bool value) { m_collectFan = value; }
    bool getIsCollectPowerSupply() const { return m_collectPowerSupply; }
    void setIsCollectPowerSupply(bool value) { m_collectPowerSupply = value; }
    bool getIsCollectGateStatus() const { return m_collectGate; }
    void setIsCollectGateStatus(bool value) { m_collectGate = value; }
    bool getIsCollectFogStatus() const { return m_collectFog; }
    void setIsCollectFogStatus(bool value) { m_collectFog = value; }
    bool getIsCollectCableStatus() const { return m_collectCable; }
    void setIsCollectCableStatus(bool value) { m_collectCable = value; }
    bool getIsCollectErrorRate() const { return m_collectErrorRate; }
    void setIsCollectErrorRate(bool value) { m_collectErrorRate = value; }
    int getThresholdPaulsNum() const { return m_thresholdPulses; }
    void setThresholdPaulsNum(const int &value) { m_thresholdPulses = value; }
    double getThresholdPowerSupply() const { return m_thresholdPowerSupply; }
    void setThresholdPowerSupply(const double &value) { m_thresholdPowerSupply = value; }
    int getThresholdErrorRate() const { return m_thresholdErrorRate; }
    void setThresholdErrorRate(int value) { m_thresholdErrorRate = value; }
    int getCheckErrorRateNum() const { return m_checkErrorRateNum; }
    void setCheckErrorRateNum(int value) { m_checkErrorRateNum = value; }

    // The record can be edited in place through this pointer, and the change takes effect in this
    // screen at once.
    TempretureConfigInfo *getTempretureConfigInfo() const { return m_temperature; }
    HumidityConfigInfo *getHumidityConfigInfo() const { return m_humidity; }
    VoltageConfigInfo *getVoltageConfigInfo() const { return m_voltage; }
    // Each takes the given record over; the previous one is the caller's.
    void setTempretureConfigInfo(TempretureConfigInfo *record);
    // Null is ignored. A record given here is deleted by this screen, so it must come from new and
    // must not be shared with a second screen.
    void setHumidityConfigInfo(HumidityConfigInfo *record);
    void setVoltageConfigInfo(VoltageConfigInfo *record);

    // Returns a copy of the list holding the screen's own pointers. Appending to it leaves the
    // screen unchanged, while editing an entry changes the screen's cabinet.
    QList<CabinetMonitorConfig *> getListCabinetsInScreen() const { return m_cabinets; }
    // copy false: takes the given pointers (the previous entries are the
    // caller's); copy true: replaces its own entries by copies, the given
    // ones stay the caller's.
    void setListCabinetsInScreen(QList<CabinetMonitorConfig *> &cabinets, bool copy);

    // Works down through cabinets and thresholds, so callers need not prepare those separately.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    bool m_isDefault = true;
    QString m_screenName = QStringLiteral("");
    // A new screen collects voltage, fan, power supply and error rate; the other switches in this
    // group start off. Temperature and humidity have their switches in their own records, where
    // they start on.
    bool m_collectMonitorCard = false;
    bool m_collectHub = false;
    bool m_collectSmartModule = false;
    bool m_collectVoltage = true;
    bool m_collectFan = true;
    bool m_collectPowerSupply = true;
    bool m_collectGate = false;
    bool m_collectFog = false;
    bool m_collectCable = false;
    bool m_collectErrorRate = true;
    int m_thresholdPulses = 1000;
    double m_thresholdPowerSupply = 3.5;
    int m_thresholdErrorRate = 25;
    int m_checkErrorRateNum = 2;
    // Left out of assignment and so also empty in a copy-constructed screen. Whoever needs it
    // after copying must set it again.
    QString m_key = QStringLiteral("");
    QList<CabinetMonitorConfig *> m_cabinets;
    TempretureConfigInfo *m_temperature;
    HumidityConfigInfo *m_humidity;
    VoltageConfigInfo *m_voltage;
};

// Describes one monitored input: the device it belongs to, by port name, device number and model,
// the signal index on that device, and the kind of source.
class MONITORSTORE_EXPORT SignalSourceTypeConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrCommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(uchar DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(int DevModelID READ getDevModelID WRITE setDevModelID)
    Q_PROPERTY(uchar SignalIndex READ getSignalIndex WRITE setSignalIndex)
    Q_PROPERTY(int SourceType READ getVideoSourceType WRITE setVideoSourceType)
public:
    SignalSourceTypeConfig();
    SignalSourceTypeConfig(const SignalSourceTypeConfig &other);
    SignalSourceTypeConfig &operator=(const SignalSourceTypeConfig &other);
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString &value) { m_commPortName = value; }
    unsigned char getDeviceID() const { return m_deviceId; }
    void setDeviceID(const unsigned char &value) { m_deviceId = value; }
    int getDevModelID() const { return m_modelId; }
    void setDevModelID(const int &value) { m_modelId = value; }
    unsigned char getSignalIndex() const { return m_signalIndex; }
    void setSignalIndex(const unsigned char &value) { m_signalIndex = value; }
    // Despite the matching name, the SourceType property does not use this accessor but the
    // integer one below. Both work on the same member, and the cast to the enumeration is
    // unchecked.
    enumVideoSource getSourceType() const { return enumVideoSource(m_sourceType); }
    void setSourceType(const enumVideoSource &value) { m_sourceType = int(value); }
    int getVideoSourceType() const { return m_sourceType; }
    void setVideoSourceType(int value) { m_sourceType = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    QString m_commPortName = QStringLiteral("");
    quint8 m_deviceId = 255;
    int m_modelId = -1;
    quint8 m_signalIndex = 255;
    int m_sourceType = VideoSourceNone;
};

// The input-source part of the configuration: one collect switch for the whole group and a list of
// inputs that this record owns.
class MONITORSTORE_EXPORT SignalSourceConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
public:
    SignalSourceConfig();
    SignalSourceConfig(const SignalSourceConfig &other);
    // Replaces the inputs by copies, so input pointers fetched from this record before must not be
    // used afterwards.
    SignalSourceConfig &operator=(const SignalSourceConfig &other);
    ~SignalSourceConfig() override;
    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    // The list is a copy, but its entries belong to this record and must not be deleted by the
    // caller.
    QList<SignalSourceTypeConfig *> getListSourceTypeConfig() const { return m_inputs; }
    // The two modes of ScreenMonitorConfig::setListCabinetsInScreen.
    void setListSourceTypeConfig(QList<SignalSourceTypeConfig *> &inputs, bool copy);
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    bool m_isCollect = true;
    QList<SignalSourceTypeConfig *> m_inputs;
};

// Root of the configuration, with the refresh and retry settings that apply to all screens.
// Assigning one root to another gives an independent tree below it.
class MONITORSTORE_EXPORT MonitorConfigData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsAutoRefresh READ getIsAutoRefresh WRITE setIsAutoRefresh)
    Q_PROPERTY(int RefreshCycle READ getRefreshCycle WRITE setRefreshCycle)
    Q_PROPERTY(int RetryTime READ getRetryTime WRITE setRetryTime)
    Q_PROPERTY(bool IsCollectHotbackupStatus READ getIsCollectHotbackupStatus WRITE setIsCollectHotbackupStatus)
public:
    MonitorConfigData();
    MonitorConfigData(const MonitorConfigData &other);
    MonitorConfigData &operator=(const MonitorConfigData &other);
    ~MonitorConfigData() override;

    bool getIsAutoRefresh() const { return m_isAutoRefresh; }
    void setIsAutoRefresh(bool value) { m_isAutoRefresh = value; }
    int getRefreshCycle() const { return m_refreshCycle; }
    // Stores the number unchecked. Code that takes a period from a file or payload has to pass it
    // through boundedRefreshCycle first.
    void setRefreshCycle(const int &value) { m_refreshCycle = value; }
    // The automatic refresh periods the settings page offers (30 s to
    // 10000 s); a configuration file or payload outside them gets the
    // nearer one, one with none or with no number the shortest.
    static constexpr int MinRefreshCycleMs = 30000;
    // Ten million milliseconds, which fits easily in a 32-bit int.
    static constexpr int MaxRefreshCycleMs = 10000 * 1000;
    // Clamps without storing anything, and being static it can be used before a configuration
    // object exists. For example 5000 and 0 both give 30000, 60000 stays as it is, and 20000000
    // gives 10000000; the limits themselves are accepted.
    static int boundedRefreshCycle(int value)
    {
        return value < MinRefreshCycleMs ? MinRefreshCycleMs : value > MaxRefreshCycleMs ? MaxRefreshCycleMs : value;
    }
    int getRetryTime() const { return m_retryTime; }
    void setRetryTime(const int &value) { m_retryTime = value; }
    bool getIsCollectHotbackupStatus() const { return m_collectHotBackup; }
    void setIsCollectHotbackupStatus(bool value) { m_collectHotBackup = value; }

    // This record is created once and never exchanged, so the pointer stays valid for the life of
    // the configuration, even across assignment and setSignalSourceConfig.
    SignalSourceConfig *getSignalSourceConfig() const { return m_signalSource; }
    // Copies the given record into the own one.
    void setSignalSourceConfig(SignalSourceConfig *config);

    // Screen pointers are less durable than the one above: assigning another configuration or
    // setting a new list replaces the entries.
    QList<ScreenMonitorConfig *> getLsScreenConfigData() const { return m_screens; }
    // The two modes of ScreenMonitorConfig::setListCabinetsInScreen.
    void setLsScreenConfigData(QList<ScreenMonitorConfig *> &screens, bool copy);

    // The entry point for serialization: one call attaches the whole tree, down to the cabinets'
    // records. With a null parent the root itself stays free-standing.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    bool m_isAutoRefresh = true;
    // One minute in milliseconds, inside the range that boundedRefreshCycle allows.
    int m_refreshCycle = 60000;
    int m_retryTime = 0;
    bool m_collectHotBackup = true;
    SignalSourceConfig *m_signalSource;
    // Owned entries; the destructor frees them whether they were copied or taken over by pointer.
    QList<ScreenMonitorConfig *> m_screens;
};
