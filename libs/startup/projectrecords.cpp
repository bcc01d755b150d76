/*
 * Implements the project records: their construction, the copying of those that can be copied, and
 * the factory functions that hand the serializer new objects. Colour settings need the most care,
 * since their setters also record marks and emit signals that ScreenColorParamConfig passes on.
 */
#include "projectrecords.h"

#include "cabinetinfo.h"
#include "devicebaseinfo.h"

CabinetData::CabinetData(QObject *parent)
    : QObject(parent)
{
}

CabinetData::CabinetData(const CabinetData &other)
    : QObject(nullptr)
{
    *this = other;
}

// Copies the values only; parent and object name stay. The copy constructor relies on it, so a new
// field has to be added here.
CabinetData &CabinetData::operator=(const CabinetData &other)
{
    if (this == &other)
        return *this;
    m_FilePath = other.m_FilePath;
    m_UUID = other.m_UUID;
    m_Factory = other.m_Factory;
    m_Cabinet = other.m_Cabinet;
    m_Width = other.m_Width;
    m_height = other.m_height;
    m_cabinetsize = other.m_cabinetsize;
    m_cabinetHsize = other.m_cabinetHsize;
    m_cabinetweight = other.m_cabinetweight;
    m_cabinetpower = other.m_cabinetpower;
    m_cabinetPointspace = other.m_cabinetPointspace;
    m_cabinetVoltage = other.m_cabinetVoltage;
    return *this;
}

CabinetsManageToFile::CabinetsManageToFile(QObject *parent)
    : QObject(parent)
    , m_UpdateTime(QDateTime::currentDateTime())
{
}

SceneConfig::SceneConfig(QObject *parent)
    : QObject(parent)
{
}

BackInfoConfig::BackInfoConfig(QObject *parent)
    : QObject(parent)
{
}

DeviceCabinetConfig::DeviceCabinetConfig(QObject *parent)
    : QObject(parent)
{
}

// The device record is made a child, so Qt deletes it together with this object.
DeviceConfig::DeviceConfig(QObject *parent)
    : QObject(parent)
    , m_deviceInfo(new DeviceBaseInfo)
{
    m_deviceInfo->setParent(this);
    m_deviceInfo->setObjectName(QString());
}

ColorParamConfig::ColorParamConfig(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ColorParamConfig"));
}

void ColorParamConfig::copyFrom(const ColorParamConfig &other)
{
    if (&other == this)
        return;
    setGlobalBrightness(other.m_GlobalBrightness);
    setGamma(other.m_Gamma);
    setWorkValueBeforeR(other.m_workBeforeR);
    setRBrightness(other.m_RBrightness);
    setGBrightness(other.m_GBrightness);
    setBBrightness(other.m_BBrightness);
    setScreenName(other.m_ScreenName);
    setUuidText(other.m_uuidText);
    // Has to come last: the setters above mark all five values as set. If the source had only
    // gamma set, its marks are 2; the setters leave 31 here, and this line restores 2.
    m_set = other.m_set;
}

ScreenColorParamConfig::ScreenColorParamConfig(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ScreenColorParamConfig"));
}

ScreenColorParamConfig::~ScreenColorParamConfig()
{
    // Entries get no parent when appended, so they have to be deleted here.
    deleteAllColorParams();
}

// Replaces the entries with copies. Each copy is filled before it is appended and connected, so
// its value changes are not passed on. Without the self check the source entries would be deleted
// first.
ScreenColorParamConfig &ScreenColorParamConfig::operator=(const ScreenColorParamConfig &other)
{
    if (this == &other)
        return *this;
    deleteAllColorParams();
    for (const ColorParamConfig *entry : other.m_colorParams) {
        auto *copy = new ColorParamConfig;
        copy->copyFrom(*entry);
        appendColorParam(copy);
    }
    return *this;
}

// Null is ignored. An entry may be appended once only, since deleteAllColorParams deletes each
// pointer in the list.
void ScreenColorParamConfig::appendColorParam(ColorParamConfig *entry)
{
    if (!entry)
        return;
    m_colorParams.append(entry);
    connect(entry, &ColorParamConfig::valueChanged, this, &ScreenColorParamConfig::colourValuesChanged);
    connect(entry, &ColorParamConfig::globalBrightnessChanged, this, &ScreenColorParamConfig::brightnessValuesChanged);
}

void ScreenColorParamConfig::deleteAllColorParams()
{
    // An entry made a child for writing leaves the children as it goes.
    const QList<ColorParamConfig *> entries = m_colorParams;
    // The member list is emptied before the deletion, so it does not hold pointers to deleted
    // entries meanwhile.
    m_colorParams.clear();
    qDeleteAll(entries);
}

SceneInfo::SceneInfo(QObject *parent)
    : QObject(parent)
{
}

QObject *createCabinetConfig()
{
    return new CabinetData;
}

QObject *createSceneConfig()
{
    return new SceneConfig;
}

QObject *createDeviceConfig()
{
    return new DeviceConfig;
}

QObject *createDeviceCabinetConfig()
{
    return new DeviceCabinetConfig;
}

QObject *createDeviceInfo()
{
    return new DeviceBaseInfo;
}

QObject *createBackInfoConfig()
{
    return new BackInfoConfig;
}

QObject *createScreenColorParamConfig()
{
    return new ScreenColorParamConfig;
}

QObject *createColorParamConfig()
{
    return new ColorParamConfig;
}

QObject *createSceneInfo()
{
    return new SceneInfo;
}

QObject *createCabinetInfo()
{
    return new CabinetInfo(nullptr);
}

// Makes the same class as createCabinetConfig.
QObject *createCabinetData()
{
    return new CabinetData;
}

QObject *createCabinetsManageToFile()
{
    return new CabinetsManageToFile;
}
