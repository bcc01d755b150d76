/*
 * Defines the two QObject records that carry a cabinet and its device between the screen model and
 * a scene file. fromCabinet fills a cabinet record and hangs a device record below it as a direct
 * child; toCabinet relies on that same parent link on the way back. Property names are part of the
 * file format, odd spellings such as GroupHeihgt and SCreenName included, so renaming one breaks
 * the match with files already saved. Fields are wider than some of the model's, which is why
 * loaded values are checked before conversion.
 */
#pragma once

#include <QObject>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;

// The cabinet record as the main program's scene file holds it: the shared
// record's values under the main program's property names and types, so the
// file is the same whatever property set the screen model was built with.
class SceneCabinetRecord : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "CabinetInfo")
    Q_PROPERTY(int Port MEMBER Port)
    Q_PROPERTY(uint Connect MEMBER Connect)
    Q_PROPERTY(float PixelPitch MEMBER PixelPitch)
    Q_PROPERTY(double Angle MEMBER Angle)
    Q_PROPERTY(double GroupAngle MEMBER GroupAngle)
    Q_PROPERTY(int ScenePosX MEMBER ScenePosX)
    Q_PROPERTY(int ScenePosY MEMBER ScenePosY)
    Q_PROPERTY(uint Width MEMBER Width)
    Q_PROPERTY(uint Height MEMBER Height)
    Q_PROPERTY(uint Catalog MEMBER Catalog)
    Q_PROPERTY(uint GroupID MEMBER GroupID)
    Q_PROPERTY(QString Factory MEMBER Factory)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString FilePath MEMBER FilePath)
    Q_PROPERTY(QString Uuid MEMBER Uuid)
    Q_PROPERTY(int OffsetX MEMBER OffsetX)
    Q_PROPERTY(int OffsetY MEMBER OffsetY)
    Q_PROPERTY(int ScreenOffsetX MEMBER ScreenOffsetX)
    Q_PROPERTY(int ScreenOffsetY MEMBER ScreenOffsetY)
    Q_PROPERTY(float RotationCenterX MEMBER RotationCenterX)
    Q_PROPERTY(float RotationCenterY MEMBER RotationCenterY)
    Q_PROPERTY(QString GroupName MEMBER GroupName)
    Q_PROPERTY(uint GroupColor MEMBER GroupColor)
    Q_PROPERTY(double GroupCenterX MEMBER GroupCenterX)
    Q_PROPERTY(double GroupCenterY MEMBER GroupCenterY)
    Q_PROPERTY(double GroupX MEMBER GroupX)
    Q_PROPERTY(double GroupY MEMBER GroupY)
    Q_PROPERTY(int GroupWidth MEMBER GroupWidth)
    Q_PROPERTY(int GroupHeihgt MEMBER GroupHeihgt)
    Q_PROPERTY(float cabinetsize MEMBER cabinetsize)
    Q_PROPERTY(float cabinetHsize MEMBER cabinetHsize)
    Q_PROPERTY(float cabinetweight MEMBER cabinetweight)
    Q_PROPERTY(int cabinetpower MEMBER cabinetpower)
    Q_PROPERTY(float cabinetPointspace MEMBER cabinetPointspace)
    Q_PROPERTY(QString SCreenName MEMBER SCreenName)
    Q_PROPERTY(QString CabinetConfigPath MEMBER CabinetConfigPath)
    Q_PROPERTY(int cabinetVoltage MEMBER cabinetVoltage)
public:
    // The parent may be left out because the load factory creates records without one.
    explicit SceneCabinetRecord(QObject *parent = nullptr) : QObject(parent) {}

    // Values of a cabinet, its device record included as a child.
    static SceneCabinetRecord *fromCabinet(const CabinetInfo &cabinet, QObject *parent);
    // The cabinet these values describe; the device from the first device
    // child, or no device without one.
    CabinetInfo *toCabinet() const;

    // Kept as int but narrowed to 8 signed bits by toCabinet, so only -128 to 127 is accepted on
    // load.
    int Port = -1;
    // 65535 marks an unconnected cabinet: recordForFile tests for it and then blanks the device.
    // It is also the largest value that fits the 16 bits toCabinet narrows to.
    uint Connect = 65535;
    float PixelPitch = 0;
    double Angle = 0;
    double GroupAngle = 0;
    int ScenePosX = 0;
    int ScenePosY = 0;
    // A value the loader does not set keeps its default. Width and height therefore start above 0,
    // since load refuses a cabinet with a zero size.
    uint Width = 128;
    uint Height = 128;
    uint Catalog = 0;
    uint GroupID = 0;
    QString Factory;
    QString Name;
    QString FilePath;
    QString Uuid;
    int OffsetX = 0;
    int OffsetY = 0;
    int ScreenOffsetX = 0;
    int ScreenOffsetY = 0;
    float RotationCenterX = 0;
    float RotationCenterY = 0;
    QString GroupName;
    uint GroupColor = 0xFFF6;
    double GroupCenterX = 0;
    double GroupCenterY = 0;
    double GroupX = 0;
    double GroupY = 0;
    int GroupWidth = 0;
    int GroupHeihgt = 0;
    // The float measures, like PixelPitch, must be finite, or load refuses the whole file.
    float cabinetsize = 500.0f;
    float cabinetHsize = 500.0f;
    float cabinetweight = 5.0f;
    int cabinetpower = 10;
    float cabinetPointspace = 1.0f;
    QString SCreenName;
    QString CabinetConfigPath;
    int cabinetVoltage = 220;
};

// The device record of a cabinet in the scene file.
class SceneDeviceRecord : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "DeviceBaseInfo")
    Q_PROPERTY(QString PortName MEMBER PortName)
    Q_PROPERTY(int DeviceID MEMBER DeviceID)
    Q_PROPERTY(bool HasChildPort MEMBER HasChildPort)
    Q_PROPERTY(uint PortCount MEMBER PortCount)
    Q_PROPERTY(QString DeviceName MEMBER DeviceName)
    Q_PROPERTY(int DeviceType MEMBER DeviceType)
    Q_PROPERTY(uint ConnectCount MEMBER ConnectCount)
    Q_PROPERTY(int OnlineState MEMBER OnlineState)
    Q_PROPERTY(bool Enabled8BitLoad MEMBER Enabled8BitLoad)
public:
    explicit SceneDeviceRecord(QObject *parent = nullptr) : QObject(parent) {}

    static SceneDeviceRecord *fromDevice(const DeviceBaseInfo &device, QObject *parent);
    // Fills an existing device and creates none, so the pointer must be valid.
    void toDevice(DeviceBaseInfo *device) const;

    QString PortName;
    // With the "NA" name and the type of -1, this matches what recordForFile writes for an
    // unconnected cabinet.
    int DeviceID = -1;
    bool HasChildPort = true;
    // Up to 255 is accepted on load, as toDevice narrows it to 8 unsigned bits; ConnectCount has
    // the same limit.
    uint PortCount = 0;
    QString DeviceName = QStringLiteral("NA");
    // Applied before DeviceName in toDevice; the order matters because setting the type can also
    // set a name.
    int DeviceType = -1;
    uint ConnectCount = 0;
    // Also the value fromDevice stores when the device has no such property.
    int OnlineState = 0;
    bool Enabled8BitLoad = true;
};
