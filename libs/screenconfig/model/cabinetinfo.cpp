/*
 * Builds, copies and compares cabinet records, moves them, and turns their link numbers into
 * display text. Each cabinet owns a separate device record, which every constructor ties to the
 * cabinet's own change stamp, so that one stamp covers both. Copying takes the members first and
 * the original's stamp with them, while the position and rotation-centre setters note their change
 * as one of placement. That distinction lets a caller take placement(), move the cabinet and hand
 * the old values back to restorePlacement().
 */
#include "cabinetinfo.h"

CabinetInfo::CabinetInfo(QObject *parent) : QObject(parent), m_device(new DeviceBaseInfo)
{
    // The parent link is what frees the record, and m_ownerStamp is what carries a change of the
    // record to this cabinet's stamp. The copy constructor has to make both links again for its
    // own record.
    m_device->setParent(this);
    m_device->m_ownerStamp = &m_stamp;
    // Written straight to the members, past the setters, so neither the PropertySet conversion nor
    // a stamp change takes part. A cabinet starts at 128 x 128 here and at 64 x 64 otherwise.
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

CabinetInfo::CabinetInfo(uint width, uint height) : CabinetInfo(static_cast<QObject *>(nullptr))
{
    // The delegated constructor has finished by now, so the given size wins over the defaults of
    // either set.
    m_width = width;
    m_height = height;
}

// The same members as copyFrom, set once: a send copies every cabinet
// several times. The others keep their defaults.
CabinetInfo::CabinetInfo(const CabinetInfo &o)
    : QObject()
    , m_stamp(o.m_stamp)
    , m_port(o.m_port)
    , m_connect(o.m_connect)
    , m_pixelPitch(o.m_pixelPitch)
    , m_angle(o.m_angle)
    , m_scenePosX(o.m_scenePosX)
    , m_scenePosY(o.m_scenePosY)
    , m_width(o.m_width)
    , m_height(o.m_height)
    , m_posX(o.m_posX)
    , m_posY(o.m_posY)
    , m_rotationCenterX(o.m_rotationCenterX)
    , m_rotationCenterY(o.m_rotationCenterY)
    , m_groupAngle(o.m_groupAngle)
    , m_catalog(o.m_catalog)
    , m_rotate(o.m_rotate)
    , m_groupId(o.m_groupId)
    , m_factory(o.m_factory)
    , m_name(o.m_name)
    , m_filePath(o.m_filePath)
    , m_uuid(o.m_uuid)
    , m_offsetX(o.m_offsetX)
    , m_offsetY(o.m_offsetY)
    , m_screenOffsetX(o.m_screenOffsetX)
    , m_screenOffsetY(o.m_screenOffsetY)
    , m_groupName(o.m_groupName)
    , m_groupColor(o.m_groupColor)
    , m_groupCenterX(o.m_groupCenterX)
    , m_groupCenterY(o.m_groupCenterY)
    , m_groupX(o.m_groupX)
    , m_groupY(o.m_groupY)
    , m_groupWidth(o.m_groupWidth)
    , m_groupHeight(o.m_groupHeight)
    , m_cabinetSize(o.m_cabinetSize)
    , m_cabinetHSize(o.m_cabinetHSize)
    , m_cabinetWeight(o.m_cabinetWeight)
    , m_cabinetPower(o.m_cabinetPower)
    , m_cabinetPointspace(o.m_cabinetPointspace)
    , m_screenName(o.m_screenName)
    , m_cabinetConfigPath(o.m_cabinetConfigPath)
    , m_cabinetVoltage(o.m_cabinetVoltage)
    , m_device(new DeviceBaseInfo(*o.m_device))
    , m_scannerAngle(o.m_scannerAngle)
    , m_commPortName(o.m_commPortName)
{
    // The copy has no QObject parent, whatever the original had, and its record is a new object.
    // The owner stamp must be this cabinet's, or changes of the copied record would not be counted
    // here.
    m_device->setParent(this);
    m_device->m_ownerStamp = &m_stamp;
}

CabinetInfo &CabinetInfo::operator=(const CabinetInfo &other)
{
    // Assignment leaves the QObject parent and the state of the moment (online, object, model,
    // firmware, serial number) of the target alone.
    if (this != &other)
        copyFrom(other);
    return *this;
}

// Child objects are deleted in the QObject destructor, after m_stamp is gone, so the record's
// destructor must not reach through m_ownerStamp.
CabinetInfo::~CabinetInfo() = default; // the device record goes with its parent

// Keep to the members the copy constructor takes.
void CabinetInfo::copyFrom(const CabinetInfo &o)
{
    // Plain writes instead of setters: the stamp is settled once, at the end, and the measures are
    // taken as stored, without a second conversion.
    m_port = o.m_port;
    m_connect = o.m_connect;
    m_pixelPitch = o.m_pixelPitch;
    m_angle = o.m_angle;
    m_groupAngle = o.m_groupAngle;
    m_scenePosX = o.m_scenePosX;
    m_scenePosY = o.m_scenePosY;
    m_width = o.m_width;
    m_height = o.m_height;
    m_catalog = o.m_catalog;
    m_rotate = o.m_rotate;
    m_groupId = o.m_groupId;
    m_factory = o.m_factory;
    m_name = o.m_name;
    m_filePath = o.m_filePath;
    m_uuid = o.m_uuid;
    m_offsetX = o.m_offsetX;
    m_offsetY = o.m_offsetY;
    m_screenOffsetX = o.m_screenOffsetX;
    m_screenOffsetY = o.m_screenOffsetY;
    m_rotationCenterX = o.m_rotationCenterX;
    m_rotationCenterY = o.m_rotationCenterY;
    m_groupName = o.m_groupName;
    m_groupColor = o.m_groupColor;
    m_groupCenterX = o.m_groupCenterX;
    m_groupCenterY = o.m_groupCenterY;
    m_groupX = o.m_groupX;
    m_groupY = o.m_groupY;
    m_groupWidth = o.m_groupWidth;
    m_groupHeight = o.m_groupHeight;
    m_cabinetSize = o.m_cabinetSize;
    m_cabinetHSize = o.m_cabinetHSize;
    m_cabinetWeight = o.m_cabinetWeight;
    m_cabinetPower = o.m_cabinetPower;
    m_cabinetPointspace = o.m_cabinetPointspace;
    m_screenName = o.m_screenName;
    m_cabinetConfigPath = o.m_cabinetConfigPath;
    m_cabinetVoltage = o.m_cabinetVoltage;
    m_posX = o.m_posX;
    m_posY = o.m_posY;
    m_scannerAngle = o.m_scannerAngle;
    m_commPortName = o.m_commPortName;
    *m_device = *o.m_device;
    // Last: the device record's assignment took a new stamp.
    m_stamp = o.m_stamp;
}

namespace {

// Copies share their texts: shared characters need no reading at all.
inline bool sameText(const QString &a, const QString &b)
{
    // Separate buffers can still hold equal characters, so a failed sharing test has to fall
    // through to the full comparison.
    return a.isSharedWith(b) || a == b;
}

} // namespace

bool CabinetInfo::operator==(const CabinetInfo &o) const
{
    if (this == &o)
        return true;
    // Evaluation stops at the first difference, and the device record is compared last, when all
    // the rest has matched. Floating-point members are compared exactly, so a NaN in one of them
    // makes two distinct cabinets unequal even if one is a copy of the other.
    return m_port == o.m_port && m_connect == o.m_connect && m_rotate == o.m_rotate && m_angle == o.m_angle
           && m_scenePosX == o.m_scenePosX && m_scenePosY == o.m_scenePosY && m_width == o.m_width
           && m_height == o.m_height && m_catalog == o.m_catalog && m_groupId == o.m_groupId
           && sameText(m_groupName, o.m_groupName) && m_groupColor == o.m_groupColor && sameText(m_name, o.m_name)
           && sameText(m_factory, o.m_factory) && sameText(m_uuid, o.m_uuid) && sameText(m_filePath, o.m_filePath)
           && m_offsetX == o.m_offsetX && m_offsetY == o.m_offsetY && m_rotationCenterX == o.m_rotationCenterX
           && m_rotationCenterY == o.m_rotationCenterY && m_groupAngle == o.m_groupAngle && m_posX == o.m_posX
           && m_posY == o.m_posY && m_groupCenterX == o.m_groupCenterX && m_groupCenterY == o.m_groupCenterY
           && m_groupX == o.m_groupX && m_groupY == o.m_groupY && m_groupWidth == o.m_groupWidth
           && m_groupHeight == o.m_groupHeight && m_cabinetSize == o.m_cabinetSize
           && m_cabinetHSize == o.m_cabinetHSize && m_cabinetWeight == o.m_cabinetWeight
           && m_cabinetPower == o.m_cabinetPower && m_cabinetPointspace == o.m_cabinetPointspace
           && sameText(m_screenName, o.m_screenName) && sameText(m_cabinetConfigPath, o.m_cabinetConfigPath)
           && m_scannerAngle == o.m_scannerAngle && sameText(m_commPortName, o.m_commPortName)
           && *m_device == *o.m_device;
}

void CabinetInfo::setPositionX(double x)
{
    // The cast drops the fraction toward zero: 12.7 is kept exactly in m_posX and gives 12 in
    // m_scenePosX, and -12.7 gives -12. The value must fit an int.
    m_posX = x;
    m_scenePosX = int(x);
    placementChanged();
}

void CabinetInfo::setPositionY(double y)
{
    // Both forms of the position are written before the one stamp change, as for x.
    m_posY = y;
    m_scenePosY = int(y);
    placementChanged();
}

void CabinetInfo::setRotationCenter(const QPointF &centre)
{
    // Takes the centre at full double precision and counts both coordinates as a single placement
    // change.
    m_rotationCenterX = centre.x();
    m_rotationCenterY = centre.y();
    placementChanged();
}

void CabinetInfo::setRotationCenter(float x, float y)
{
    m_rotationCenterX = x;
    m_rotationCenterY = y;
    placementChanged();
}

CabinetInfo::Placement CabinetInfo::placement() const
{
    // Filled by position, so the order must follow the fields of Placement; two swapped
    // coordinates of the same type would still compile.
    return {m_posX, m_posY, m_scenePosX, m_scenePosY, m_rotationCenterX, m_rotationCenterY, m_stamp};
}

void CabinetInfo::restorePlacement(const Placement &p)
{
    // Direct writes again, since the setters would each note a new placement change. The stamp is
    // told once, after all six values are back.
    m_posX = p.posX;
    m_posY = p.posY;
    m_scenePosX = p.sceneX;
    m_scenePosY = p.sceneY;
    m_rotationCenterX = p.centreX;
    m_rotationCenterY = p.centreY;
    m_stamp.placementRestored(p.stamp);
}

void CabinetInfo::setDeviceinfo(const DeviceBaseInfo *device)
{
    // A null pointer or the cabinet's own record changes nothing. Otherwise the values are copied
    // and the caller keeps its object; the record's assignment takes a new stamp itself, so
    // changed() is not called here.
    if (device && device != m_device)
        *m_device = *device;
}

QString CabinetInfo::sendInfo() const
{
    // The identifier is signed, so the "no device" value 255 arrives as -1 and is recognised after
    // the cast to quint8. Shown numbers count from one: identifier 0 gives "C-1".
    const qint8 id = m_device->getDeviceID();
    if (quint8(id) == 255)
        return QStringLiteral("-1");
    return QStringLiteral("C-") + QString::number(int(id) + 1);
}

QString CabinetInfo::receiveInfo() const
{
    // 65535 marks a cabinet without a connection; otherwise the index is shown from one, so 0
    // gives "1".
    if (m_connect == 65535)
        return QStringLiteral("NC");
    return QString::number(int(m_connect) + 1);
}

QString CabinetInfo::portInfo() const
{
    // Only this case gives a translated text, so callers should test the port for -1 rather than
    // compare the string. Port 0 gives "P-1".
    if (m_port == -1)
        return tr("无主设备");
    return QStringLiteral("P-") + QString::number(int(m_port) + 1);
}
