#include "sendcardmodel.h"

#include "monitordatamodelnames.h"
#include "recordlists.h"

using namespace MonitorRecords;

// ---- BackInfoModelData

BackInfoModelData::BackInfoModelData()
{
    setObjectName(QLatin1String(BACKINFO_DATA_MODEL_NAME));
}

BackInfoModelData::BackInfoModelData(const BackInfoModelData &other)
    : QObject()
{
    *this = other;
}

BackInfoModelData &BackInfoModelData::operator=(const BackInfoModelData &other)
{
    if (this != &other) {
        m_guid = other.m_guid;
        m_mstComName = other.m_mstComName;
        m_mstDevice = other.m_mstDevice;
        m_mstPort = other.m_mstPort;
        m_slvComName = other.m_slvComName;
        m_slvDevice = other.m_slvDevice;
        m_slvPort = other.m_slvPort;
    }
    return *this;
}

void BackInfoModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
}

// ---- ResulutionModelData

ResulutionModelData::ResulutionModelData()
{
    setObjectName(QLatin1String(RESULUTION_DATA_MODEL_NAME));
}

ResulutionModelData::ResulutionModelData(const ResulutionModelData &other)
    : QObject()
{
    *this = other;
}

ResulutionModelData &ResulutionModelData::operator=(const ResulutionModelData &other)
{
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
        m_frequency = other.m_frequency;
    }
    return *this;
}

void ResulutionModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
}

// ---- SignalSourceModelData

SignalSourceModelData::SignalSourceModelData()
{
    setObjectName(QLatin1String(SIGNALSOURCE_DATA_MODEL_NAME));
}

SignalSourceModelData::SignalSourceModelData(const SignalSourceModelData &other)
    : QObject()
{
    *this = other;
}

SignalSourceModelData &SignalSourceModelData::operator=(const SignalSourceModelData &other)
{
    if (this != &other) {
        m_signalType = other.m_signalType;
        m_statusType = other.m_statusType;
        m_statusBackup = other.m_statusBackup;
        m_dviFlagFor4K = other.m_dviFlagFor4K;
    }
    return *this;
}

void SignalSourceModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
}

// ---- NetPortHotBackupStatus

NetPortHotBackupStatus::NetPortHotBackupStatus()
{
    setObjectName(QLatin1String(NETPORT_HOTBACKUP_STATUS_NAME));
}

NetPortHotBackupStatus::NetPortHotBackupStatus(const NetPortHotBackupStatus &other)
    : QObject()
{
    *this = other;
}

NetPortHotBackupStatus &NetPortHotBackupStatus::operator=(const NetPortHotBackupStatus &other)
{
    if (this != &other) {
        m_isRedundant = other.m_isRedundant;
        m_result = other.m_result;
    }
    return *this;
}

void NetPortHotBackupStatus::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
}

// ---- DeviceModelData

DeviceModelData::DeviceModelData()
    : m_resolution(new ResulutionModelData)
    , m_signalSource(new SignalSourceModelData)
{
    setObjectName(QLatin1String(DEVICE_DATA_MODEL_NAME));
}

DeviceModelData::DeviceModelData(const DeviceModelData &other)
    : QObject()
    , m_resolution(new ResulutionModelData)
    , m_signalSource(new SignalSourceModelData)
{
    *this = other;
}

DeviceModelData::~DeviceModelData()
{
    deleteAll(m_portStatus);
    delete m_resolution;
    delete m_signalSource;
}

DeviceModelData &DeviceModelData::operator=(const DeviceModelData &other)
{
    if (this == &other)
        return *this;
    m_workStatus = other.m_workStatus;
    m_modelId = other.m_modelId;
    *m_resolution = *other.m_resolution;
    *m_signalSource = *other.m_signalSource;
    m_sn = other.m_sn;
    m_deviceStatus = other.m_deviceStatus;
    replaceWithCopies(m_portStatus, other.m_portStatus);
    m_commPortName = other.m_commPortName;
    m_deviceId = other.m_deviceId;
    m_netportCount = other.m_netportCount;
    m_deviceType = other.m_deviceType;
    m_hotBackupType = other.m_hotBackupType;
    m_isStitchingMode = other.m_isStitchingMode;
    m_isHighVersion = other.m_isHighVersion;
    return *this;
}

void DeviceModelData::setResulution(ResulutionModelData *resolution)
{
    if (resolution)
        m_resolution = resolution;
}

void DeviceModelData::setignalSource(SignalSourceModelData *signalSource)
{
    if (signalSource)
        m_signalSource = signalSource;
}

void DeviceModelData::setLsNetPortRedundancyStatus(QList<NetPortHotBackupStatus *> &statusList)
{
    if (statusList == m_portStatus)
        return;
    // Records held in both lists stay alive.
    for (NetPortHotBackupStatus *own : qAsConst(m_portStatus)) {
        if (!statusList.contains(own))
            delete own;
    }
    m_portStatus = statusList;
}

void DeviceModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_resolution->prepareForSerializeData(this);
    m_signalSource->prepareForSerializeData(this);
    prepareAll(m_portStatus, this);
}

// ---- SendCardPortModelData

SendCardPortModelData::SendCardPortModelData()
{
    setObjectName(QLatin1String(SENDCARD_PORT_DATA_MODEL_NAME));
}

SendCardPortModelData::SendCardPortModelData(const SendCardPortModelData &other)
    : QObject()
{
    *this = other;
}

SendCardPortModelData::~SendCardPortModelData()
{
    deleteAll(m_redundancy);
    deleteAll(m_units);
}

SendCardPortModelData &SendCardPortModelData::operator=(const SendCardPortModelData &other)
{
    if (this != &other) {
        m_commPortName = other.m_commPortName;
        replaceWithCopies(m_redundancy, other.m_redundancy);
        replaceWithCopies(m_units, other.m_units);
    }
    return *this;
}

void SendCardPortModelData::setListModelSendCardRedundancy(QList<BackInfoModelData *> &relations)
{
    if (relations == m_redundancy)
        return;
    QList<BackInfoModelData *> copies = deepCopies(relations);
    deleteAll(m_redundancy);
    m_redundancy = copies;
    deleteAll(relations);
}

void SendCardPortModelData::setListModelSendCardUnit(QList<DeviceModelData *> &devices)
{
    if (devices == m_units)
        return;
    QList<DeviceModelData *> copies = deepCopies(devices);
    deleteAll(m_units);
    m_units = copies;
    deleteAll(devices);
}

void SendCardPortModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    prepareAll(m_redundancy, this);
    prepareAll(m_units, this);
}

// ---- SendCardModelData

SendCardModelData::SendCardModelData()
{
    setObjectName(QLatin1String(SENDCARD_DATA_MODEL_NAME));
}

SendCardModelData::SendCardModelData(const SendCardModelData &other)
    : QObject()
{
    *this = other;
}

SendCardModelData::~SendCardModelData()
{
    deleteMapSenderCard();
}

SendCardModelData &SendCardModelData::operator=(const SendCardModelData &other)
{
    if (this == &other)
        return *this;
    QMap<QString, SendCardPortModelData *> copies;
    for (auto it = other.m_ports.cbegin(); it != other.m_ports.cend(); ++it) {
        auto *port = new SendCardPortModelData;
        if (it.value())
            *port = *it.value();
        copies.insert(it.key(), port);
    }
    deleteMapSenderCard();
    m_ports = copies;
    return *this;
}

void SendCardModelData::setMapModelSendCardPort(QMap<QString, SendCardPortModelData *> &ports, bool copy)
{
    if (!copy) {
        // Records held before and not handed back stay the caller's.
        m_ports = ports;
        return;
    }
    if (ports == m_ports)
        return;
    QMap<QString, SendCardPortModelData *> copies;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it) {
        auto *port = new SendCardPortModelData;
        if (it.value())
            *port = *it.value();
        copies.insert(it.key(), port);
    }
    deleteMapSenderCard();
    m_ports = copies;
    qDeleteAll(ports);
    ports.clear();
}

void SendCardModelData::deleteMapSenderCard()
{
    qDeleteAll(m_ports);
    m_ports.clear();
}

void SendCardModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    for (SendCardPortModelData *port : qAsConst(m_ports)) {
        if (port)
            port->prepareForSerializeData(this);
    }
}

// ---- HotBackupModelData

HotBackupModelData::HotBackupModelData() = default;

HotBackupModelData::HotBackupModelData(const HotBackupModelData &other)
    : QObject()
{
    *this = other;
}

HotBackupModelData::~HotBackupModelData()
{
    deleteAll(m_redundancy);
}

HotBackupModelData &HotBackupModelData::operator=(const HotBackupModelData &other)
{
    if (this != &other)
        replaceWithCopies(m_redundancy, other.m_redundancy);
    return *this;
}

void HotBackupModelData::setListModelSendCardRedundancy(QList<BackInfoModelData *> &relations)
{
    if (relations != m_redundancy)
        replaceWithCopies(m_redundancy, relations);
}

void HotBackupModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    attachAll(m_redundancy, this);
}

// ---- ProgramModelData

ProgramModelData::ProgramModelData() = default;

ProgramModelData::ProgramModelData(enum_dev_version_type type, const QString &firmware, const QString &mark)
    : m_versionType(int(type))
    , m_firmware(firmware)
    , m_mark(mark)
{
}

ProgramModelData::ProgramModelData(const QString &versionName, const QString &firmware, const QString &mark)
    : m_versionName(versionName)
    , m_firmware(firmware)
    , m_mark(mark)
{
}

ProgramModelData::ProgramModelData(const ProgramModelData &other)
    : QObject()
{
    *this = other;
}

ProgramModelData &ProgramModelData::operator=(const ProgramModelData &other)
{
    if (this != &other) {
        m_versionType = other.m_versionType;
        m_versionName = other.m_versionName;
        m_firmware = other.m_firmware;
        m_mark = other.m_mark;
    }
    return *this;
}

void ProgramModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
}

// ---- FirmwareVersionInfo

FirmwareVersionInfo::FirmwareVersionInfo() = default;

FirmwareVersionInfo::FirmwareVersionInfo(const FirmwareVersionInfo &other)
    : QObject()
{
    *this = other;
}

FirmwareVersionInfo::~FirmwareVersionInfo()
{
    deleteAll(m_programs);
}

FirmwareVersionInfo &FirmwareVersionInfo::operator=(const FirmwareVersionInfo &other)
{
    if (this == &other)
        return *this;
    m_deviceType = other.m_deviceType;
    m_portName = other.m_portName;
    m_deviceId = other.m_deviceId;
    m_netPortId = other.m_netPortId;
    m_connectId = other.m_connectId;
    m_deviceName = other.m_deviceName;
    m_modeId = other.m_modeId;
    m_scannerCardName = other.m_scannerCardName;
    replaceWithCopies(m_programs, other.m_programs);
    return *this;
}

void FirmwareVersionInfo::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    attachAll(m_programs, this);
}
