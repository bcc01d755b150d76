/*
 * Implements copying, ownership and destruction for the software-space records. Cabinets and port
 * loads are QObjects, which cannot be copied as such, so every copy is a fresh object without a
 * parent that takes the field values one by one. A screen builds on this: assigning one screen to
 * another frees the old records and clones those of the source. PrepareForSerilization comes last,
 * once the lists are filled, because records appended later have no parent yet.
 */
#include "isoftspaceoperbase.h"

void OnePortLoadInfo::copyValuesFrom(const OnePortLoadInfo &o)
{
    m_lineType = o.m_lineType;
    m_port = o.m_port;
    m_startCabCol = o.m_startCabCol;
    m_startCabRow = o.m_startCabRow;
    m_endCabCol = o.m_endCabCol;
    m_endCabRow = o.m_endCabRow;
    m_rotationAngle = o.m_rotationAngle;
    m_rotationCenterX = o.m_rotationCenterX;
    m_rotationCenterY = o.m_rotationCenterY;
    m_isWholeScreenRotation = o.m_isWholeScreenRotation;
}

CabinetInDevice::CabinetInDevice()
{
    // Outside the main program the header's initialisers stand: width and height 0, both sizes 50,
    // power 0.01. Weight 5 and point space 1 are the same in both sets.
    if (PropertySet::isMainProgram()) {
        m_width = 128;
        m_height = 128;
        m_cabinetSize = 500;
        m_cabinetHSize = 500;
        m_cabinetWeight = 5;
        m_cabinetPower = 10;
        m_cabinetPointspace = 1;
    }
}

// The default values are not set here, since copyFrom overwrites every field; a new member must
// therefore be added to copyFrom too.
CabinetInDevice::CabinetInDevice(const CabinetInDevice &other) : QObject()
{
    copyFrom(other);
}

CabinetInDevice &CabinetInDevice::operator=(const CabinetInDevice &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void CabinetInDevice::copyFrom(const CabinetInDevice &o)
{
    m_devId = o.m_devId;
    m_netPort = o.m_netPort;
    m_connectId = o.m_connectId;
    m_xPos = o.m_xPos;
    m_yPos = o.m_yPos;
    m_width = o.m_width;
    m_height = o.m_height;
    m_groupId = o.m_groupId;
    m_rotationCenterX = o.m_rotationCenterX;
    m_rotationCenterY = o.m_rotationCenterY;
    m_rotationAngle = o.m_rotationAngle;
    m_groupName = o.m_groupName;
    m_groupColor = o.m_groupColor;
    m_groupAngle = o.m_groupAngle;
    m_groupCenterX = o.m_groupCenterX;
    m_groupCenterY = o.m_groupCenterY;
    m_groupX = o.m_groupX;
    m_groupY = o.m_groupY;
    m_groupWidth = o.m_groupWidth;
    m_groupHeight = o.m_groupHeight;
    m_screenOffsetX = o.m_screenOffsetX;
    m_screenOffsetY = o.m_screenOffsetY;
    m_cabinetSize = o.m_cabinetSize;
    m_cabinetHSize = o.m_cabinetHSize;
    m_cabinetWeight = o.m_cabinetWeight;
    m_cabinetPower = o.m_cabinetPower;
    m_cabinetPointspace = o.m_cabinetPointspace;
    m_screenName = o.m_screenName;
    m_cabinetFactory = o.m_cabinetFactory;
    m_cabinetName = o.m_cabinetName;
    m_cabinetConfigFilePath = o.m_cabinetConfigFilePath;
    m_cabinetVoltage = o.m_cabinetVoltage;
    m_strComName = o.m_strComName;
    m_deviceModelId = o.m_deviceModelId;
    m_modelId = o.m_modelId;
}

// The text is made from m_uuid, which works because m_uuid is declared, and so initialised, before
// m_uuidText.
ScreenDataInSoftSpace::ScreenDataInSoftSpace()
    : m_uuid(QUuid::createUuid()), m_uuidText(m_uuid.toString())
{
}

// The fresh identifier of the delegated constructor is replaced at once: a copy carries the UUID
// of its source.
ScreenDataInSoftSpace::ScreenDataInSoftSpace(const ScreenDataInSoftSpace &other) : ScreenDataInSoftSpace()
{
    *this = other;
}

ScreenDataInSoftSpace &ScreenDataInSoftSpace::operator=(const ScreenDataInSoftSpace &o)
{
    // Without this test, deleteAll would free the very records that are about to be cloned.
    if (this == &o)
        return *this;
    deleteAll();
    setUuidText(o.m_uuidText);
    m_scrType = o.m_scrType;
    m_virMode = o.m_virMode;
    m_scrX = o.m_scrX;
    m_scrY = o.m_scrY;
    m_cabinetCol = o.m_cabinetCol;
    m_cabinetRow = o.m_cabinetRow;
    m_portCols = o.m_portCols;
    m_portRows = o.m_portRows;
    m_deviceId = o.m_deviceId;
    m_cabinetWidth = o.m_cabinetWidth;
    m_cabinetHeight = o.m_cabinetHeight;
    m_cabinetList.reserve(o.m_cabinetList.size());
    for (const CabinetInDevice *cabinet : o.m_cabinetList)
        m_cabinetList.append(new CabinetInDevice(*cabinet));
    for (const OnePortLoadInfo *load : o.m_portLoadList) {
        auto *copy = new OnePortLoadInfo;
        copy->copyValuesFrom(*load);
        m_portLoadList.append(copy);
    }
    return *this;
}

ScreenDataInSoftSpace::~ScreenDataInSoftSpace()
{
    // Records are owned even when they are not children yet.
    deleteAll();
}

// Deleting a record also takes it off its parent's child list, so the QObject destructor does not
// delete it a second time.
void ScreenDataInSoftSpace::deleteAll()
{
    qDeleteAll(m_cabinetList);
    m_cabinetList.clear();
    qDeleteAll(m_portLoadList);
    m_portLoadList.clear();
}

void ScreenDataInSoftSpace::PrepareForSerilization()
{
    for (OnePortLoadInfo *load : qAsConst(m_portLoadList)) {
        if (load->parent() != this)
            load->setParent(this);
    }
    for (CabinetInDevice *cabinet : qAsConst(m_cabinetList)) {
        if (cabinet->parent() != this)
            cabinet->setParent(this);
    }
}

// Text that is no valid UUID gives a null m_uuid, while m_uuidText still returns it unchanged.
void ScreenDataInSoftSpace::setUuidText(const QString &text)
{
    m_uuidText = text;
    m_uuid = QUuid(text);
}

SoftSpaceOperBase::~SoftSpaceOperBase() = default;
