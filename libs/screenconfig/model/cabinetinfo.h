#pragma once

#include "devicebaseinfo.h"
#include "propertyset.h"
#include "screenconfig_export.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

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
    Q_PROPERTY(float PixelPitch MEMBER m_pixelPitch)
    Q_PROPERTY(double Angle MEMBER m_angle)
    Q_PROPERTY(double GroupAngle MEMBER m_groupAngle)
    Q_PROPERTY(int ScenePosX MEMBER m_scenePosX)
    Q_PROPERTY(int ScenePosY MEMBER m_scenePosY)
    Q_PROPERTY(uint Width MEMBER m_width)
    Q_PROPERTY(uint Height MEMBER m_height)
    Q_PROPERTY(uint Catalog READ catalogProperty WRITE setCatalogProperty)
    Q_PROPERTY(enumRotatePoint Rotate MEMBER m_rotate)
    Q_PROPERTY(uint GroupID MEMBER m_groupId)
    Q_PROPERTY(QString Factory MEMBER m_factory)
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(QString FilePath MEMBER m_filePath)
    Q_PROPERTY(QString Uuid MEMBER m_uuid)
    Q_PROPERTY(int OffsetX MEMBER m_offsetX)
    Q_PROPERTY(int OffsetY MEMBER m_offsetY)
    // The main program's; declared in both sets so that either reads the other's files.
    Q_PROPERTY(int ScreenOffsetX MEMBER m_screenOffsetX)
    Q_PROPERTY(int ScreenOffsetY MEMBER m_screenOffsetY)
    Q_PROPERTY(float RotationCenterX READ rotationCenterXProperty WRITE setRotationCenterXProperty)
    Q_PROPERTY(float RotationCenterY READ rotationCenterYProperty WRITE setRotationCenterYProperty)
    Q_PROPERTY(QString GroupName MEMBER m_groupName)
    Q_PROPERTY(uint GroupColor MEMBER m_groupColor)
    Q_PROPERTY(double GroupCenterX MEMBER m_groupCenterX)
    Q_PROPERTY(double GroupCenterY MEMBER m_groupCenterY)
    Q_PROPERTY(double GroupX MEMBER m_groupX)
    Q_PROPERTY(double GroupY MEMBER m_groupY)
    Q_PROPERTY(int GroupWidth MEMBER m_groupWidth)
    Q_PROPERTY(int GroupHeihgt MEMBER m_groupHeight)
    // Whole numbers or not by the active set (PropertySet).
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(float cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
    Q_PROPERTY(QString SCreenName MEMBER m_screenName)
    Q_PROPERTY(QString CabinetConfigPath MEMBER m_cabinetConfigPath)
    Q_PROPERTY(int cabinetVoltage MEMBER m_cabinetVoltage)

public:
    // The nine rotation-centre positions of the screen editor.
    enum enumRotatePoint {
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
    Q_ENUM(enumRotatePoint)

    explicit CabinetInfo(QObject *parent = nullptr);
    CabinetInfo(uint width, uint height);
    CabinetInfo(const CabinetInfo &other);
    CabinetInfo &operator=(const CabinetInfo &other);
    ~CabinetInfo() override;

    bool operator==(const CabinetInfo &other) const;
    bool operator!=(const CabinetInfo &other) const { return !(*this == other); }

    qint8 getUnPortID() const { return m_port; }
    void setUnPortID(qint8 port) { m_port = port; }
    void setPortID(qint8 port) { m_port = port; }
    quint16 getUnConnectID() const { return m_connect; }
    void setUnConnectID(quint16 connect) { m_connect = connect; }
    quint16 getCatalogID() const { return m_catalog; }
    void setCatalogID(quint16 catalog) { m_catalog = catalog; }

    int getPositionX() const { return m_scenePosX; }
    int getPositionY() const { return m_scenePosY; }
    void setPositionX(int x) { m_scenePosX = x; }
    void setPositionY(int y) { m_scenePosY = y; }
    // Keeps the exact position and its whole-pixel part (toward zero).
    void setPositionX(double x);
    void setPositionY(double y);
    double getPosX() const { return m_posX; }
    double getPosY() const { return m_posY; }

    uint getWidth() const { return m_width; }
    uint getHeight() const { return m_height; }
    void setWidth(uint width) { m_width = width; }
    void setHeight(uint height) { m_height = height; }
    enumRotatePoint getRotateCenterType() const { return m_rotate; }
    void setRotateType(enumRotatePoint type) { m_rotate = type; }
    double getRotationAngle() const { return m_angle; }
    void setRotationAngle(float angle) { m_angle = angle; }
    QPointF getRotationCenter() const { return QPointF(m_rotationCenterX, m_rotationCenterY); }
    void setRotationCenter(const QPointF &centre);
    void setRotationCenter(float x, float y);

    uint getGroupID() const { return m_groupId; }
    void setGroupID(uint id) { m_groupId = id; }
    QString getGroupName() const { return m_groupName; }
    void setGroupName(const QString &name) { m_groupName = name; }
    uint getGroupColor() const { return m_groupColor; }
    void setGroupColor(uint color) { m_groupColor = color; }
    double getGroupAngle() const { return m_groupAngle; }
    void setGroupAngle(double angle) { m_groupAngle = angle; }
    double getGroupCenterX() const { return m_groupCenterX; }
    void setGroupCenterX(double x) { m_groupCenterX = x; }
    double getGroupCenterY() const { return m_groupCenterY; }
    void setGroupCenterY(double y) { m_groupCenterY = y; }
    double getGroupPosX() const { return m_groupX; }
    void setGroupPosX(double x) { m_groupX = x; }
    double getGroupPosY() const { return m_groupY; }
    void setGroupPosY(double y) { m_groupY = y; }
    int getGroupWidth() const { return m_groupWidth; }
    void setGroupWidth(int width) { m_groupWidth = width; }
    int getGroupHeight() const { return m_groupHeight; }
    void setGroupHeight(int height) { m_groupHeight = height; }

    QString getFactory() const { return m_factory; }
    void setFactory(const QString &factory) { m_factory = factory; }
    QString getCabinetName() const { return m_name; }
    void setCabinetName(const QString &name) { m_name = name; }
    QString getStrFilePath() const { return m_filePath; }
    void setStrFilePath(const QString &path) { m_filePath = path; }
    QString getStrUuid() const { return m_uuid; }
    void setStrUuid(const QString &uuid) { m_uuid = uuid; }
    int getOffsetX() const { return m_offsetX; }
    void setOffsetX(int x) { m_offsetX = x; }
    int getOffsetY() const { return m_offsetY; }
    void setOffsetY(int y) { m_offsetY = y; }
    // Offset of the cabinet's screen; the main program's scene file keeps it.
    int getScreenOffsetX() const { return m_screenOffsetX; }
    void setScreenOffsetX(const int &x) { m_screenOffsetX = x; }
    int getScreenOffsetY() const { return m_screenOffsetY; }
    void setScreenOffsetY(const int &y) { m_screenOffsetY = y; }
    float getPixelPitch() const { return m_pixelPitch; }
    void setPixelPitch(float pitch) { m_pixelPitch = pitch; }

    CabinetMeasure getCabinetsize() const { return m_cabinetSize; }
    void setCabinetsize(CabinetMeasure size) { m_cabinetSize = PropertySet::measure(size); }
    CabinetMeasure getCabinetHsize() const { return m_cabinetHSize; }
    void setCabinetHsize(CabinetMeasure size) { m_cabinetHSize = PropertySet::measure(size); }
    CabinetMeasure getCabinetweight() const { return m_cabinetWeight; }
    void setCabinetweight(CabinetMeasure weight) { m_cabinetWeight = PropertySet::measure(weight); }
    CabinetPower getCabinetpower() const { return m_cabinetPower; }
    void setCabinetpower(CabinetPower power) { m_cabinetPower = PropertySet::power(power); }
    CabinetMeasure getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(CabinetMeasure space) { m_cabinetPointspace = PropertySet::measure(space); }
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString &name) { m_screenName = name; }
    QString getCabinetConfigPath() const { return m_cabinetConfigPath; }
    void setCabinetConfigPath(const QString &path) { m_cabinetConfigPath = path; }
    int getCabinetVoltage() const { return m_cabinetVoltage; }
    void setCabinetVoltage(int voltage) { m_cabinetVoltage = voltage; }

    // The cabinet's own device record; setDeviceinfo copies values into it.
    DeviceBaseInfo *getDeviceInfo() const { return m_device; }
    void setDeviceinfo(const DeviceBaseInfo *device);
    QObject *getObject() const { return m_object; }
    void setObject(QObject *object) { m_object = object; }
    bool isOnline() const { return m_online; }
    void setToOnLine(bool online) { m_online = online; }
    quint8 getScannerAngle() const { return m_scannerAngle; }
    void setScannerAngle(quint8 angle) { m_scannerAngle = angle; }
    quint16 getModelId() const { return quint16(m_modelId); }
    void setModelId(int id) { m_modelId = id; }
    QList<ScannerBoardFirmwareInfo> getFirmwareInfo() const { return m_firmware; }
    void setFirmwareInfo(const QList<ScannerBoardFirmwareInfo> &info) { m_firmware = info; }
    QString getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serial) { m_serialNumber = serial; }
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString &name) { m_commPortName = name; }

    bool isConnected() const { return m_connect != 65535; }
    bool isBelongDevice() const { return quint8(m_device->getDeviceID()) != 255; }
    QString sendInfo() const;
    QString receiveInfo() const;
    QString portInfo() const;

private:
    void copyFrom(const CabinetInfo &other);

    int portProperty() const { return m_port; }
    void setPortProperty(int port) { m_port = qint8(port); }
    uint connectProperty() const { return m_connect; }
    void setConnectProperty(uint connect) { m_connect = quint16(connect); }
    uint catalogProperty() const { return m_catalog; }
    void setCatalogProperty(uint catalog) { m_catalog = quint16(catalog); }
    float rotationCenterXProperty() const { return float(m_rotationCenterX); }
    void setRotationCenterXProperty(float x) { m_rotationCenterX = x; }
    float rotationCenterYProperty() const { return float(m_rotationCenterY); }
    void setRotationCenterYProperty(float y) { m_rotationCenterY = y; }

    qint8 m_port = -1;
    quint16 m_connect = 65535;
    float m_pixelPitch = 0;
    double m_angle = 0;
    double m_groupAngle = 0;
    int m_scenePosX = 0;
    int m_scenePosY = 0;
    // Defaults of the active set, from the constructors.
    uint m_width = 64;
    uint m_height = 64;
    quint16 m_catalog = 0;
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
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    QString m_groupName = QStringLiteral("");
    uint m_groupColor = 0xFFF6;
    double m_groupCenterX = 0;
    double m_groupCenterY = 0;
    double m_groupX = 0;
    double m_groupY = 0;
    int m_groupWidth = 0;
    int m_groupHeight = 0;
    CabinetMeasure m_cabinetSize = 50;
    CabinetMeasure m_cabinetHSize = 50;
    CabinetMeasure m_cabinetWeight = 5;
    CabinetPower m_cabinetPower = 0.01f;
    CabinetMeasure m_cabinetPointspace = 1;
    QString m_screenName = QStringLiteral("");
    QString m_cabinetConfigPath = QStringLiteral("");
    int m_cabinetVoltage = 220;

    DeviceBaseInfo *m_device = nullptr;
    QPointer<QObject> m_object;
    bool m_online = false;
    double m_posX = 0;
    double m_posY = 0;
    quint8 m_scannerAngle = 0;
    int m_modelId = 65535;
    QList<ScannerBoardFirmwareInfo> m_firmware;
    QString m_serialNumber = QStringLiteral("");
    QString m_commPortName;
};
