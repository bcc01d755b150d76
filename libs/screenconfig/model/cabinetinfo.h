/*
 * Holds the data of one screen cabinet: its place, size, group, texts, measures and link numbers,
 * together with the device record it owns. The Qt properties expose the stored part under fixed
 * names, partly through private accessors that convert to the member's type, while other code uses
 * the public getters and setters. Setters of copied members move a change stamp, which lets two
 * cabinets be recognised as equal without comparing them member by member. Position and rotation
 * centre are stamped separately, so they can be changed on a working copy and put back with the
 * earlier stamp.
 */
#pragma once

#include "changestamp.h"
#include "devicebaseinfo.h"
#include "propertyset.h"
#include "screenconfig_export.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <cmath>

// One program of a receiving card: kind (such as "MCU"), then two texts the
// main program fills and shows.
struct ScannerBoardFirmwareInfo
{
    QString type;
    QString version;
    QString remark;
};

// One cabinet of a screen (a receiving card with its modules). Property
// names are file schema.
class SCREENCONFIG_EXPORT CabinetInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Port READ portProperty WRITE setPortProperty)
    Q_PROPERTY(uint Connect READ connectProperty WRITE setConnectProperty)
    Q_PROPERTY(float PixelPitch READ getPixelPitch WRITE setPixelPitch)
    Q_PROPERTY(double Angle READ getRotationAngle WRITE setAngleProperty)
    Q_PROPERTY(double GroupAngle READ getGroupAngle WRITE setGroupAngle)
    Q_PROPERTY(int ScenePosX READ getPositionX WRITE setPositionX)
    Q_PROPERTY(int ScenePosY READ getPositionY WRITE setPositionY)
    Q_PROPERTY(uint Width READ getWidth WRITE setWidth)
    Q_PROPERTY(uint Height READ getHeight WRITE setHeight)
    Q_PROPERTY(uint Catalog READ catalogProperty WRITE setCatalogProperty)
    Q_PROPERTY(enumRotatePoint Rotate READ getRotateCenterType WRITE setRotateType)
    Q_PROPERTY(uint GroupID READ getGroupID WRITE setGroupID)
    Q_PROPERTY(QString Factory READ getFactory WRITE setFactory)
    Q_PROPERTY(QString Name READ getCabinetName WRITE setCabinetName)
    Q_PROPERTY(QString FilePath READ getStrFilePath WRITE setStrFilePath)
    Q_PROPERTY(QString Uuid READ getStrUuid WRITE setStrUuid)
    Q_PROPERTY(int OffsetX READ getOffsetX WRITE setOffsetX)
    Q_PROPERTY(int OffsetY READ getOffsetY WRITE setOffsetY)
    // The main program's; declared in both sets so that either reads the other's files.
    Q_PROPERTY(int ScreenOffsetX READ getScreenOffsetX WRITE setScreenOffsetX)
    Q_PROPERTY(int ScreenOffsetY READ getScreenOffsetY WRITE setScreenOffsetY)
    Q_PROPERTY(float RotationCenterX READ rotationCenterXProperty WRITE setRotationCenterXProperty)
    Q_PROPERTY(float RotationCenterY READ rotationCenterYProperty WRITE setRotationCenterYProperty)
    Q_PROPERTY(QString GroupName READ getGroupName WRITE setGroupName)
    Q_PROPERTY(uint GroupColor READ getGroupColor WRITE setGroupColor)
    Q_PROPERTY(double GroupCenterX READ getGroupCenterX WRITE setGroupCenterX)
    Q_PROPERTY(double GroupCenterY READ getGroupCenterY WRITE setGroupCenterY)
    Q_PROPERTY(double GroupX READ getGroupPosX WRITE setGroupPosX)
    Q_PROPERTY(double GroupY READ getGroupPosY WRITE setGroupPosY)
    Q_PROPERTY(int GroupWidth READ getGroupWidth WRITE setGroupWidth)
    Q_PROPERTY(int GroupHeihgt READ getGroupHeight WRITE setGroupHeight)
    // Whole numbers or not by the active set (PropertySet).
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(float cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
    Q_PROPERTY(QString SCreenName READ getScreenName WRITE setScreenName)
    Q_PROPERTY(QString CabinetConfigPath READ getCabinetConfigPath WRITE setCabinetConfigPath)
    Q_PROPERTY(int cabinetVoltage READ getCabinetVoltage WRITE setCabinetVoltage)

public:
    // The nine rotation-centre positions of the screen editor.
    enum enumRotatePoint {
        // Numbered row by row from the top left, three to a row: value = row * 3 + column, so
        // RightMiddle is 1 * 3 + 2 = 5.
        LeftTop = 0,
        MiddleTop = 1,
        RightTop = 2,
        LeftMiddle = 3,
        Center = 4,
        RightMiddle = 5,
        LeftBottom = 6,
        MiddleBottom = 7,
        RightBottom = 8,
    };
    // Makes the enumerator names known to Qt's meta-object system, where the Rotate property can
    // be handled by name. Renaming an enumerator therefore changes more than the C++ code.
    Q_ENUM(enumRotatePoint)

    explicit CabinetInfo(QObject *parent = nullptr);
    // Creates a cabinet without a parent, so the caller owns it. The size replaces the default of
    // the active set; the other defaults stay.
    CabinetInfo(uint width, uint height);
    // Copies the stored members, the device record's values and the stamp, but not the parent or
    // the state of the moment.
    CabinetInfo(const CabinetInfo &other);
    CabinetInfo &operator=(const CabinetInfo &other);
    ~CabinetInfo() override;

    // Compares values and ignores the stamp, so two cabinets built separately can be equal. The
    // state of the moment does not count either.
    bool operator==(const CabinetInfo &other) const;
    bool operator!=(const CabinetInfo &other) const { return !(*this == other); }

    // -1 stands for no port; other values count from zero, and portInfo() shows them from one.
    qint8 getUnPortID() const { return m_port; }
    void setUnPortID(qint8 port) { m_port = port; changed(); }
    void setPortID(qint8 port) { m_port = port; changed(); }
    // 65535 stands for not connected, the value isConnected() tests.
    quint16 getUnConnectID() const { return m_connect; }
    void setUnConnectID(quint16 connect) { m_connect = connect; changed(); }
    quint16 getCatalogID() const { return m_catalog; }
    void setCatalogID(quint16 catalog) { m_catalog = catalog; changed(); }

    int getPositionX() const { return m_scenePosX; }
    int getPositionY() const { return m_scenePosY; }
    // Overload with a trap: an int argument changes the whole-pixel position alone and leaves
    // getPosX() as it was, while a double sets both. setPositionX(5) and setPositionX(5.0)
    // therefore differ. The ScenePosX property is an int and takes this one.
    void setPositionX(int x) { m_scenePosX = x; placementChanged(); }
    void setPositionY(int y) { m_scenePosY = y; placementChanged(); }
    // Keeps the exact position and its whole-pixel part (toward zero).
    void setPositionX(double x);
    // Replaces the exact y and its whole-pixel part together, unlike the int overload.
    void setPositionY(double y);
    // The exact position, which is not a property of its own; it follows the double setters,
    // copies and restorePlacement().
    double getPosX() const { return m_posX; }
    double getPosY() const { return m_posY; }

    uint getWidth() const { return m_width; }
    uint getHeight() const { return m_height; }
    void setWidth(uint width) { m_width = width; changed(); }
    void setHeight(uint height) { m_height = height; changed(); }
    enumRotatePoint getRotateCenterType() const { return m_rotate; }
    void setRotateType(enumRotatePoint type) { m_rotate = type; changed(); }
    double getRotationAngle() const { return m_angle; }
    // Takes a float although the member is a double, so 0.1 is stored as about 0.1000000015. The
    // Angle property goes through setAngleProperty() and keeps the full double.
    void setRotationAngle(float angle) { m_angle = angle; changed(); }
    QPointF getRotationCenter() const { return QPointF(m_rotationCenterX, m_rotationCenterY); }
    void setRotationCenter(const QPointF &centre);
    // The coordinates are widened to double when stored; the QPointF overload avoids the rounding
    // to float.
    void setRotationCenter(float x, float y);

    uint getGroupID() const { return m_groupId; }
    void setGroupID(uint id) { m_groupId = id; changed(); }
    QString getGroupName() const { return m_groupName; }
    void setGroupName(const QString &name) { m_groupName = name; changed(); }
    uint getGroupColor() const { return m_groupColor; }
    void setGroupColor(uint color) { m_groupColor = color; changed(); }
    double getGroupAngle() const { return m_groupAngle; }
    void setGroupAngle(double angle) { m_groupAngle = angle; changed(); }
    double getGroupCenterX() const { return m_groupCenterX; }
    void setGroupCenterX(double x) { m_groupCenterX = x; changed(); }
    double getGroupCenterY() const { return m_groupCenterY; }
    void setGroupCenterY(double y) { m_groupCenterY = y; changed(); }
    double getGroupPosX() const { return m_groupX; }
    void setGroupPosX(double x) { m_groupX = x; changed(); }
    double getGroupPosY() const { return m_groupY; }
    void setGroupPosY(double y) { m_groupY = y; changed(); }
    int getGroupWidth() const { return m_groupWidth; }
    void setGroupWidth(int width) { m_groupWidth = width; changed(); }
    int getGroupHeight() const { return m_groupHeight; }
    void setGroupHeight(int height) { m_groupHeight = height; changed(); }

    QString getFactory() const { return m_factory; }
    void setFactory(const QString &factory) { m_factory = factory; changed(); }
    QString getCabinetName() const { return m_name; }
    void setCabinetName(const QString &name) { m_name = name; changed(); }
    QString getStrFilePath() const { return m_filePath; }
    void setStrFilePath(const QString &path) { m_filePath = path; changed(); }
    QString getStrUuid() const { return m_uuid; }
    void setStrUuid(const QString &uuid) { m_uuid = uuid; changed(); }
    int getOffsetX() const { return m_offsetX; }
    void setOffsetX(int x) { m_offsetX = x; changed(); }
    int getOffsetY() const { return m_offsetY; }
    void setOffsetY(int y) { m_offsetY = y; changed(); }
    // Offset of the cabinet's screen; the main program's scene file keeps it.
    int getScreenOffsetX() const { return m_screenOffsetX; }
    void setScreenOffsetX(const int &x) { m_screenOffsetX = x; changed(); }
    int getScreenOffsetY() const { return m_screenOffsetY; }
    void setScreenOffsetY(const int &y) { m_screenOffsetY = y; changed(); }
    float getPixelPitch() const { return m_pixelPitch; }
    void setPixelPitch(float pitch) { m_pixelPitch = pitch; changed(); }

    CabinetMeasure getCabinetsize() const { return m_cabinetSize; }
    // The value passes through PropertySet before it is stored, so what is read back can differ
    // from what was passed. The same holds for the other measures and the power below.
    void setCabinetsize(CabinetMeasure size) { m_cabinetSize = PropertySet::measure(size); changed(); }
    CabinetMeasure getCabinetHsize() const { return m_cabinetHSize; }
    void setCabinetHsize(CabinetMeasure size) { m_cabinetHSize = PropertySet::measure(size); changed(); }
    CabinetMeasure getCabinetweight() const { return m_cabinetWeight; }
    void setCabinetweight(CabinetMeasure weight) { m_cabinetWeight = PropertySet::measure(weight); changed(); }
    CabinetPower getCabinetpower() const { return m_cabinetPower; }
    void setCabinetpower(CabinetPower power) { m_cabinetPower = PropertySet::power(power); changed(); }
    CabinetMeasure getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(CabinetMeasure space)
    {
        m_cabinetPointspace = PropertySet::measure(space);
        changed();
    }
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString &name) { m_screenName = name; changed(); }
    QString getCabinetConfigPath() const { return m_cabinetConfigPath; }
    void setCabinetConfigPath(const QString &path) { m_cabinetConfigPath = path; changed(); }
    int getCabinetVoltage() const { return m_cabinetVoltage; }
    void setCabinetVoltage(int voltage) { m_cabinetVoltage = voltage; changed(); }

    // The cabinet's own device record; setDeviceinfo copies values into it.
    DeviceBaseInfo *getDeviceInfo() const { return m_device; }
    // Null is ignored, and the passed record stays the caller's. The pointer from getDeviceInfo()
    // remains valid, because values are copied into the existing record.
    void setDeviceinfo(const DeviceBaseInfo *device);
    QObject *getObject() const { return m_object; }
    // Not owned and held weakly: once the object is destroyed, getObject() returns null. The stamp
    // stays put, as it does for the online flag.
    void setObject(QObject *object) { m_object = object; }
    bool isOnline() const { return m_online; }
    void setToOnLine(bool online) { m_online = online; }
    quint8 getScannerAngle() const { return m_scannerAngle; }
    void setScannerAngle(quint8 angle) { m_scannerAngle = angle; changed(); }
    // Cut to 16 bits on reading: the default 65535 comes back unchanged, and so does -1 as 65535,
    // but 65536 would read as 0.
    quint16 getModelId() const { return quint16(m_modelId); }
    void setModelId(int id) { m_modelId = id; }
    QList<ScannerBoardFirmwareInfo> getFirmwareInfo() const { return m_firmware; }
    // Replaces the whole list. It is neither copied with the cabinet nor compared, so a copy
    // starts with an empty list.
    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &info) { m_firmware = info; }
    QString getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serial) { m_serialNumber = serial; }
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString &name) { m_commPortName = name; changed(); }

    // Tells whether a connection number is assigned; it says nothing about isOnline(), which is a
    // separate flag.
    bool isConnected() const { return m_connect != 65535; }
    // The cast is needed: getDeviceID() is signed, and without it the "no device" value would be
    // -1 and never equal 255.
    bool isBelongDevice() const { return quint8(m_device->getDeviceID()) != 255; }
    QString sendInfo() const;
    QString receiveInfo() const;
    QString portInfo() const;

    // Changes with every change of a member that a copy takes (its device
    // record's included), through setters and properties alike; a copy has
    // its original's. The state of the moment (online, object, model,
    // firmware, serial number) leaves it as it is.
    quint64 changeStamp() const { return m_stamp.state(); }
    // Equal stamps: equal cabinets, told without reading the other one. A
    // rotation that is not a number is left to the comparison, which counts
    // it as changed every time.
    bool sameStampAs(const CabinetInfo &other) const
    {
        // A copy carries its original's stamp, so without the isnan tests a copy with a NaN angle
        // would pass here and yet be unequal by operator==.
        return m_stamp == other.m_stamp && !std::isnan(m_angle) && !std::isnan(m_rotationCenterX)
               && !std::isnan(m_rotationCenterY);
    }

    // Where a cabinet is: the members the screen sender rewrites for the card
    // on its working copies, with the stamp of the moment.
    struct Placement
    {
        // These six values are what placementChanged() covers. A member added here must also be
        // added to placement() and restorePlacement(), in the same order as in this struct.
        double posX = 0;
        double posY = 0;
        int sceneX = 0;
        int sceneY = 0;
        double centreX = 0;
        double centreY = 0;
        // Taken together with the coordinates; restorePlacement() needs it to tell whether the
        // earlier stamp can come back.
        ChangeStamp stamp;
    };
    // Returns a snapshot by value, so it stays as taken while the cabinet is moved.
    Placement placement() const;
    // Puts back a placement taken from this cabinet or from the one it was
    // copied from; when nothing else changed since, its stamp comes back too.
    void restorePlacement(const Placement &placement);

private:
    // Shared work of the assignment operator; it ends by taking the other cabinet's stamp, so no
    // changed() call follows it.
    void copyFrom(const CabinetInfo &other);
    // For every setter of a copied member other than the placement ones. A setter that leaves it
    // out would let a changed cabinet keep the stamp of its unchanged copy and pass as equal in
    // sameStampAs().
    void changed() { m_stamp.changed(); }
    // For the position and rotation centre. Using changed() there instead would count as another
    // kind of change, and restorePlacement() could no longer bring the earlier stamp back.
    void placementChanged() { m_stamp.placementChanged(); }
    void setAngleProperty(double angle)
    {
        // Stores the double as it is, so an angle read through the property and written back is
        // not rounded to float.
        m_angle = angle;
        changed();
    }

    int portProperty() const { return m_port; }
    // Narrowed to eight bits: -1 stays "no port", but 300 would be stored as 44. Values are
    // expected within -128 to 127.
    void setPortProperty(int port) { m_port = qint8(port); changed(); }
    uint connectProperty() const { return m_connect; }
    // Keeps the low 16 bits, so 65535 stays "not connected", while 65536 would turn into
    // connection 0.
    void setConnectProperty(uint connect) { m_connect = quint16(connect); changed(); }
    uint catalogProperty() const { return m_catalog; }
    void setCatalogProperty(uint catalog) { m_catalog = quint16(catalog); changed(); }
    // The property is a float, so a centre stored through it keeps about seven significant digits:
    // 16777217 comes out as 16777216.
    float rotationCenterXProperty() const { return float(m_rotationCenterX); }
    // Counts as a placement change like the public setters, so that both routes treat the stamp
    // alike.
    void setRotationCenterXProperty(float x) { m_rotationCenterX = x; placementChanged(); }
    float rotationCenterYProperty() const { return float(m_rotationCenterY); }
    void setRotationCenterYProperty(float y) { m_rotationCenterY = y; placementChanged(); }

    // First, beside the members that a delta send reads of every cabinet.
    ChangeStamp m_stamp;
    // Signed, to leave room for -1 as the mark of a cabinet without a port.
    qint8 m_port = -1;
    quint16 m_connect = 65535;
    float m_pixelPitch = 0;
    double m_angle = 0;
    int m_scenePosX = 0;
    int m_scenePosY = 0;
    // Defaults of the active set, from the constructors.
    uint m_width = 64;
    uint m_height = 64;
    // Exact position and rotation centre, read with the above by every
    // delta send: kept in the same cache lines.
    double m_posX = 0;
    // Can differ from m_scenePosY by more than the fraction, since the int setter does not touch
    // it.
    double m_posY = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    double m_groupAngle = 0;
    quint16 m_catalog = 0;
    // Fixes no coordinates: changing it leaves the stored rotation centre as it was.
    enumRotatePoint m_rotate = Center;
    uint m_groupId = 0;
    QString m_factory;
    QString m_name;
    QString m_filePath = QStringLiteral("");
    QString m_uuid = QStringLiteral("");
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_screenOffsetX = 0;
    int m_screenOffsetY = 0;
    QString m_groupName = QStringLiteral("");
    uint m_groupColor = 0xFFF6;
    double m_groupCenterX = 0;
    double m_groupCenterY = 0;
    double m_groupX = 0;
    double m_groupY = 0;
    int m_groupWidth = 0;
    int m_groupHeight = 0;
    // The measures here and below are the starting values outside the main program. For the main
    // program the constructor puts 500 for both sizes and 10 for the power; weight and point
    // spacing are the same in both.
    CabinetMeasure m_cabinetSize = 50;
    CabinetMeasure m_cabinetHSize = 50;
    CabinetMeasure m_cabinetWeight = 5;
    CabinetPower m_cabinetPower = 0.01f;
    CabinetMeasure m_cabinetPointspace = 1;
    QString m_screenName = QStringLiteral("");
    QString m_cabinetConfigPath = QStringLiteral("");
    int m_cabinetVoltage = 220;

    // Set by every constructor and owned as a child object, so the methods use it without a null
    // test. It must not be replaced by another object, as its owner stamp is linked only on
    // construction.
    DeviceBaseInfo *m_device = nullptr;
    // A QPointer, so a destroyed object leaves null here instead of a dangling address.
    QPointer<QObject> m_object;
    bool m_online = false;
    // Unlike the members of the moment around it, this one is copied, compared and stamped; so is
    // m_commPortName.
    quint8 m_scannerAngle = 0;
    // Kept as an int and narrowed in getModelId(). Like the firmware list and the serial number,
    // it starts from its default in a copy.
    int m_modelId = 65535;
    QList<ScannerBoardFirmwareInfo> m_firmware;
    QString m_serialNumber = QStringLiteral("");
    QString m_commPortName;
};
