#include "sensorrecords.h"

#include "recordlists.h"

using namespace MonitorRecords;

#define MONITORSTORE_SIMPLE_RECORD_COPY(Class, ...)                                                    \
    Class::Class(const Class &other)                                                                   \
        : QObject()                                                                                    \
    {                                                                                                  \
        *this = other;                                                                                 \
    }                                                                                                  \
    Class &Class::operator=(const Class &other)                                                        \
    {                                                                                                  \
        if (this != &other) {                                                                          \
            __VA_ARGS__                                                                                \
        }                                                                                              \
        return *this;                                                                                  \
    }

MONITORSTORE_SIMPLE_RECORD_COPY(TemperatureModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(HumidityModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(VoltageModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(SmokeModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(GateModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(WorkModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(ModelIDModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(WorkTimeModelData, m_value = other.m_value; m_isValid = other.m_isValid;
                                m_collectType = other.m_collectType;)
MONITORSTORE_SIMPLE_RECORD_COPY(FansModelData, m_velocity = other.m_velocity; m_index = other.m_index;
                                m_collectType = other.m_collectType; m_isValid = other.m_isValid;)
MONITORSTORE_SIMPLE_RECORD_COPY(VoltageExpModelData, m_value = other.m_value; m_index = other.m_index;
                                m_collectType = other.m_collectType; m_isValid = other.m_isValid;
                                m_state = other.m_state;)
MONITORSTORE_SIMPLE_RECORD_COPY(ErrorRateModelData, m_collectType = other.m_collectType;
                                m_isValid = other.m_isValid;
                                for (int i = 0; i < 5; ++i) m_counts[i] = other.m_counts[i];)
MONITORSTORE_SIMPLE_RECORD_COPY(OneGroupRGBStatus, m_red = other.m_red; m_green = other.m_green;
                                m_blue = other.m_blue; m_vred = other.m_vred;)
MONITORSTORE_SIMPLE_RECORD_COPY(CabinetProgramModelData, m_versionType = other.m_versionType;
                                m_firmware = other.m_firmware; m_mark = other.m_mark;)

#undef MONITORSTORE_SIMPLE_RECORD_COPY

CabinetProgramModelData::CabinetProgramModelData(enum_dev_version_type type, const QString &firmware,
                                                 const QString &mark)
    : m_versionType(int(type))
    , m_firmware(firmware)
    , m_mark(mark)
{
}

// ---- CableConnectModelData

CableConnectModelData::CableConnectModelData(const CableConnectModelData &other)
    : QObject()
{
    *this = other;
}

CableConnectModelData::~CableConnectModelData()
{
    deleteAll(m_groups);
}

CableConnectModelData &CableConnectModelData::operator=(const CableConnectModelData &other)
{
    if (this != &other) {
        m_collectType = other.m_collectType;
        m_oe = other.m_oe;
        m_latch = other.m_latch;
        m_dclk = other.m_dclk;
        m_ctrl = other.m_ctrl;
        m_abcd = other.m_abcd;
        replaceWithCopies(m_groups, other.m_groups);
    }
    return *this;
}

void CableConnectModelData::setLsRGBStatus(QList<OneGroupRGBStatus *> &groups, bool takeOver)
{
    if (takeOver) {
        m_groups = groups;
        return;
    }
    if (groups == m_groups)
        return;
    replaceWithCopies(m_groups, groups);
    deleteAll(groups);
}

void CableConnectModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    attachAll(m_groups, this);
}

// ---- VersionModelData

VersionModelData::VersionModelData(const VersionModelData &other)
    : QObject()
{
    *this = other;
}

VersionModelData::~VersionModelData()
{
    deleteAll(m_programs);
}

VersionModelData &VersionModelData::operator=(const VersionModelData &other)
{
    if (this != &other) {
        m_collectType = other.m_collectType;
        replaceWithCopies(m_programs, other.m_programs);
    }
    return *this;
}

void VersionModelData::setListProgramInfo(QList<CabinetProgramModelData *> &programs)
{
    if (programs != m_programs)
        replaceWithCopies(m_programs, programs);
}

void VersionModelData::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    attachAll(m_programs, this);
}

// ---- MonitorDataModel

MonitorDataModel::MonitorDataModel()
    : m_version(new VersionModelData)
    , m_humidity(new HumidityModelData)
    , m_work(new WorkModelData)
    , m_voltage(new VoltageModelData)
    , m_temperature(new TemperatureModelData)
    , m_smoke(new SmokeModelData)
    , m_modelId(new ModelIDModelData)
    , m_errorRate(new ErrorRateModelData)
    , m_gate(new GateModelData)
    , m_workTime(new WorkTimeModelData)
{
}

MonitorDataModel::MonitorDataModel(const MonitorDataModel &other)
    : MonitorDataModel()
{
    *this = other;
}

MonitorDataModel::~MonitorDataModel()
{
    delete m_version;
    delete m_humidity;
    delete m_work;
    delete m_voltage;
    delete m_temperature;
    delete m_smoke;
    delete m_modelId;
    delete m_errorRate;
    delete m_gate;
    delete m_workTime;
    deleteAll(m_cables);
    deleteAll(m_voltageExp);
    deleteAll(m_fans);
}

MonitorDataModel &MonitorDataModel::operator=(const MonitorDataModel &other)
{
    if (this == &other)
        return *this;
    *m_version = *other.m_version;
    *m_humidity = *other.m_humidity;
    *m_work = *other.m_work;
    m_isOnline = other.m_isOnline;
    replaceWithCopies(m_fans, other.m_fans);
    *m_voltage = *other.m_voltage;
    replaceWithCopies(m_voltageExp, other.m_voltageExp);
    *m_temperature = *other.m_temperature;
    *m_smoke = *other.m_smoke;
    *m_modelId = *other.m_modelId;
    *m_errorRate = *other.m_errorRate;
    *m_gate = *other.m_gate;
    *m_workTime = *other.m_workTime;
    replaceWithCopies(m_cables, other.m_cables);
    return *this;
}

void MonitorDataModel::setVersionModelData(VersionModelData *record) { if (record) *m_version = *record; }
void MonitorDataModel::setHumidityModelData(HumidityModelData *record) { if (record) *m_humidity = *record; }
void MonitorDataModel::setWorkModelData(WorkModelData *record) { if (record) *m_work = *record; }
void MonitorDataModel::setVoltageModelData(VoltageModelData *record) { if (record) *m_voltage = *record; }
void MonitorDataModel::setTemperatureModelData(TemperatureModelData *record) { if (record) *m_temperature = *record; }
void MonitorDataModel::setSmokeModelData(SmokeModelData *record) { if (record) *m_smoke = *record; }
void MonitorDataModel::setModelIDModelData(ModelIDModelData *record) { if (record) *m_modelId = *record; }
void MonitorDataModel::setErrorRateModelData(ErrorRateModelData *record) { if (record) *m_errorRate = *record; }
void MonitorDataModel::setGateModelData(GateModelData *record) { if (record) *m_gate = *record; }
void MonitorDataModel::setWorkTimeModelData(WorkTimeModelData *record) { if (record) *m_workTime = *record; }

namespace {

template <class T>
void takeOverList(QList<T *> &own, const QList<T *> &given)
{
    if (given == own)
        return;
    for (T *record : qAsConst(own)) {
        if (!given.contains(record))
            delete record;
    }
    own = given;
}

} // namespace

void MonitorDataModel::setListFanInfo(QList<FansModelData *> &fans) { takeOverList(m_fans, fans); }
void MonitorDataModel::setListVoltageExp(QList<VoltageExpModelData *> &channels) { takeOverList(m_voltageExp, channels); }
void MonitorDataModel::setListCableConnectModelData(QList<CableConnectModelData *> &cables) { takeOverList(m_cables, cables); }

void MonitorDataModel::prepareForSerializeData(QObject *parent)
{
    setParent(parent);
    m_version->prepareForSerializeData(this);
    m_humidity->prepareForSerializeData(this);
    m_work->prepareForSerializeData(this);
    attachAll(m_fans, this);
    m_voltage->prepareForSerializeData(this);
    attachAll(m_voltageExp, this);
    m_temperature->prepareForSerializeData(this);
    m_smoke->prepareForSerializeData(this);
    m_modelId->prepareForSerializeData(this);
    m_errorRate->prepareForSerializeData(this);
    m_gate->prepareForSerializeData(this);
    m_workTime->prepareForSerializeData(this);
    prepareAll(m_cables, this);
}
