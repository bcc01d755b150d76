/*
 * Declares the records that describe a screen on a device, the callback result of device
 * operations and the abstract interface for reading and writing them. The records expose their
 * stored values as Qt properties, so generic code can save and load them by name. Many properties
 * are uint although the member behind them is narrower; private setters do the narrowing. The two
 * lists of a screen are not properties, so their records must be made children through
 * PrepareForSerilization before the object tree is walked.
 */
#pragma once

#include "propertyset.h"
#include "screenconfig_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

// A forward declaration is enough, as the interface only passes a pointer.
class DeviceBaseInfo;

// Result of every asynchronous device operation of this library.
struct HardwareOperResultEventArgs
{
    // False until an operation sets it, so a result left untouched reads as a failure. Test this
    // first: after a failed checksum the codes below can still be those of a reply that arrived
    // well.
    bool success = false;
    int commResult = 1;    // CommResults of the request that ended the operation
    int packageResult = 0; // PackageResults; 245 when the operation cannot go on
    unsigned ackCode = 0;
    // Set by NewSoftSpaceBasicOper on both its read and its write results, successful or not.
    bool fromNewLayout = false;
};

// Called exactly once when an operation ends, with the operation object as
// sender; the callee may delete the sender.
using HardwareOperCallback = void (*)(void *sender, HardwareOperResultEventArgs result, void *user);

// The wiring of one output port over a rectangle of cabinet cells.
class SCREENCONFIG_EXPORT OnePortLoadInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LineConnectType LineType MEMBER m_lineType)
    Q_PROPERTY(uint Port READ portProperty WRITE setPortProperty)
    Q_PROPERTY(uint StartCabCol READ startColProperty WRITE setStartColProperty)
    Q_PROPERTY(uint StartCabRow READ startRowProperty WRITE setStartRowProperty)
    Q_PROPERTY(uint EndCabCol READ endColProperty WRITE setEndColProperty)
    Q_PROPERTY(uint EndCabRow READ endRowProperty WRITE setEndRowProperty)

public:
    enum LineConnectType : int { // fixed type: a stored file may hold any number, checked where used
        // The numbers are spelled out because they are stored values; inserting or reordering
        // entries would change the meaning of existing data.
        LeftTop_Horizontal = 0,
        LeftBottom_Horizontal = 1,
        RightTop_Horizontal = 2,
        RightBottom_Horizontal = 3,
        LeftTop_Vertical = 4,
        LeftBottom_Vertical = 5,
        RightTop_Vertical = 6,
        RightBottom_Vertical = 7,
    };
    Q_ENUM(LineConnectType)

    OnePortLoadInfo() = default;
    // Copies properties and rotation members; no parent.
    void copyValuesFrom(const OnePortLoadInfo &other);

    LineConnectType m_lineType = LeftTop_Horizontal;
    // Eight bits wide, though the Port property is a uint.
    quint8 m_port = 0;
    // Start and end are kept as given: neither the setters nor copyValuesFrom order them or
    // compare them with the size of a screen.
    quint16 m_startCabCol = 0;
    quint16 m_startCabRow = 0;
    quint16 m_endCabCol = 0;
    quint16 m_endCabRow = 0;

    // These four members have no Q_PROPERTY, so code that works through the properties does not
    // see them; only copyValuesFrom carries them along.
    double m_rotationAngle = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    bool m_isWholeScreenRotation = false;

private:
    uint portProperty() const { return m_port; }
    // Keeps the low 8 bits without an error: 300 becomes 44, and 256 becomes 0.
    void setPortProperty(uint v) { m_port = quint8(v); }
    uint startColProperty() const { return m_startCabCol; }
    // Keeps the low 16 bits, as the other three cell setters do: 65537 becomes 1.
    void setStartColProperty(uint v) { m_startCabCol = quint16(v); }
    uint startRowProperty() const { return m_startCabRow; }
    void setStartRowProperty(uint v) { m_startCabRow = quint16(v); }
    uint endColProperty() const { return m_endCabCol; }
    void setEndColProperty(uint v) { m_endCabCol = quint16(v); }
    uint endRowProperty() const { return m_endCabRow; }
    void setEndRowProperty(uint v) { m_endCabRow = quint16(v); }
};

// One cabinet as a device stores it. Property names are the JSON keys of
// the software space.
class SCREENCONFIG_EXPORT CabinetInDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint DevID MEMBER m_devId)
    Q_PROPERTY(uint NetPort MEMBER m_netPort)
    Q_PROPERTY(uint ConnectID MEMBER m_connectId)
    Q_PROPERTY(uint XPos READ xPosProperty WRITE setXPosProperty)
    Q_PROPERTY(uint YPos READ yPosProperty WRITE setYPosProperty)
    Q_PROPERTY(uint Width MEMBER m_width)
    Q_PROPERTY(uint Height MEMBER m_height)
    Q_PROPERTY(uint GroupID READ groupIdProperty WRITE setGroupIdProperty)
    Q_PROPERTY(double RotationCenterX MEMBER m_rotationCenterX)
    Q_PROPERTY(double RotationCenterY MEMBER m_rotationCenterY)
    Q_PROPERTY(double RotationAngle MEMBER m_rotationAngle)
    Q_PROPERTY(QString GroupName MEMBER m_groupName)
    Q_PROPERTY(uint GroupColor MEMBER m_groupColor)
    Q_PROPERTY(double GroupAngle MEMBER m_groupAngle)
    Q_PROPERTY(double GroupCenterX MEMBER m_groupCenterX)
    Q_PROPERTY(double GroupCenterY MEMBER m_groupCenterY)
    Q_PROPERTY(double GroupX MEMBER m_groupX)
    Q_PROPERTY(double GroupY MEMBER m_groupY)
    Q_PROPERTY(int GroupWidth MEMBER m_groupWidth)
    Q_PROPERTY(int GroupHeihgt MEMBER m_groupHeight)
    // The main program's keys are read in both sets; which keys are written
    // follows the active set (SoftSpaceJson).
    Q_PROPERTY(int ScreenOffsetX MEMBER m_screenOffsetX)
    Q_PROPERTY(int ScreenOffsetY MEMBER m_screenOffsetY)
    Q_PROPERTY(float cabinetsize READ sizeProperty WRITE setSizeProperty)
    Q_PROPERTY(float cabinetHsize READ hSizeProperty WRITE setHSizeProperty)
    Q_PROPERTY(float cabinetweight READ weightProperty WRITE setWeightProperty)
    Q_PROPERTY(float cabinetpower READ powerProperty WRITE setPowerProperty)
    Q_PROPERTY(float cabinetPointspace READ pointspaceProperty WRITE setPointspaceProperty)
    Q_PROPERTY(QString ScreenName MEMBER m_screenName)
    Q_PROPERTY(QString CabinetFactory MEMBER m_cabinetFactory)
    Q_PROPERTY(QString CabinetName MEMBER m_cabinetName)
    Q_PROPERTY(QString CabinetConfigFilePath MEMBER m_cabinetConfigFilePath)
    Q_PROPERTY(int cabinetVoltage MEMBER m_cabinetVoltage)

public:
    // With the defaults of the active set.
    CabinetInDevice();
    // The copy has no parent, whatever the parent of the source is.
    CabinetInDevice(const CabinetInDevice &other);
    // Leaves the parent of the target as it was; only the values change.
    CabinetInDevice &operator=(const CabinetInDevice &other);

    uint m_devId = 0;
    uint m_netPort = 0;
    uint m_connectId = 0;
    // Both positions are 16 bits wide behind uint properties, unlike the width and height, which
    // are full uints.
    quint16 m_xPos = 0;
    quint16 m_yPos = 0;
    uint m_width = 0;
    uint m_height = 0;
    // Eight bits, so group numbers run from 0 to 255.
    quint8 m_groupId = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    double m_rotationAngle = 0;
    QString m_groupName = QStringLiteral("");
    uint m_groupColor = 0;
    double m_groupAngle = 0;
    double m_groupCenterX = 0;
    double m_groupCenterY = 0;
    double m_groupX = 0;
    double m_groupY = 0;
    int m_groupWidth = 0;
    // The property is called GroupHeihgt, and that spelling is the stored key; it has to stay for
    // existing data to load.
    int m_groupHeight = 0;
    int m_screenOffsetX = 0;
    int m_screenOffsetY = 0;
    // The constructor raises both sizes to 500 in the main program, so this value counts only in
    // the other set.
    CabinetMeasure m_cabinetSize = 50;
    CabinetMeasure m_cabinetHSize = 50;
    CabinetMeasure m_cabinetWeight = 5;
    // Becomes 10 in the main program.
    CabinetPower m_cabinetPower = 0.01f;
    CabinetMeasure m_cabinetPointspace = 1;
    QString m_screenName = QStringLiteral("");
    QString m_cabinetFactory = QStringLiteral("");
    QString m_cabinetName = QStringLiteral("");
    QString m_cabinetConfigFilePath = QStringLiteral("");
    int m_cabinetVoltage = 220;

    // Filled after a read; never stored in the software space.
    QString m_strComName;
    // Starts at -1, which keeps "not filled yet" apart from a model id of 0.
    int m_deviceModelId = -1;
    // The main program's receiving-card model; 65535 for none.
    quint16 m_modelId = 65535;

private:
    void copyFrom(const CabinetInDevice &other);
    uint xPosProperty() const { return m_xPos; }
    // Wraps beyond 65535: 65540 is stored as 4.
    void setXPosProperty(uint v) { m_xPos = quint16(v); }
    uint yPosProperty() const { return m_yPos; }
    void setYPosProperty(uint v) { m_yPos = quint16(v); }
    uint groupIdProperty() const { return m_groupId; }
    void setGroupIdProperty(uint v) { m_groupId = quint8(v); }
    float sizeProperty() const { return m_cabinetSize; }
    // Incoming values pass through PropertySet::measure, while code that assigns the member
    // directly bypasses it. The other measures follow the same path.
    void setSizeProperty(float v) { m_cabinetSize = PropertySet::measure(v); }
    float hSizeProperty() const { return m_cabinetHSize; }
    void setHSizeProperty(float v) { m_cabinetHSize = PropertySet::measure(v); }
    float weightProperty() const { return m_cabinetWeight; }
    void setWeightProperty(float v) { m_cabinetWeight = PropertySet::measure(v); }
    float powerProperty() const { return m_cabinetPower; }
    // Power has its own conversion, separate from the one for measures.
    void setPowerProperty(float v) { m_cabinetPower = PropertySet::power(v); }
    float pointspaceProperty() const { return m_cabinetPointspace; }
    void setPointspaceProperty(float v) { m_cabinetPointspace = PropertySet::measure(v); }
};

// One screen as far as it lies on one device. Owns the records of its two
// lists; they become its children only through PrepareForSerilization.
class SCREENCONFIG_EXPORT ScreenDataInSoftSpace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString UUID READ uuidText WRITE setUuidText)
    Q_PROPERTY(ScreenType ScrType MEMBER m_scrType)
    Q_PROPERTY(VirtualMode VirMode MEMBER m_virMode)
    Q_PROPERTY(int ScrX MEMBER m_scrX)
    Q_PROPERTY(int ScrY MEMBER m_scrY)
    Q_PROPERTY(uint CabinetCol READ cabinetColProperty WRITE setCabinetColProperty)
    Q_PROPERTY(uint CabinetRow READ cabinetRowProperty WRITE setCabinetRowProperty)
    Q_PROPERTY(uint PortCols READ portColsProperty WRITE setPortColsProperty)
    Q_PROPERTY(uint PortRows READ portRowsProperty WRITE setPortRowsProperty)
    Q_PROPERTY(uint DeviceID READ deviceIdProperty WRITE setDeviceIdProperty)
    Q_PROPERTY(uint CabinetWidth READ cabinetWidthProperty WRITE setCabinetWidthProperty)
    Q_PROPERTY(uint CabinetHeight READ cabinetHeightProperty WRITE setCabinetHeightProperty)

public:
    // The numbers are stored values, so existing ones must not be renumbered.
    enum ScreenType : int { Simply = 0, Standard = 1, Complex = 2 }; // fixed type, as LineConnectType
    Q_ENUM(ScreenType)
    enum VirtualMode { Disable = 0, Led3 = 129, Led31 = 130, Led4Mode1 = 135, Led4Mode2 = 136, Unknown = 255 };
    Q_ENUM(VirtualMode)

    ScreenDataInSoftSpace();
    // Deep copy: the new screen gets its own cabinets and port loads and the same UUID.
    ScreenDataInSoftSpace(const ScreenDataInSoftSpace &other);
    // Frees the records the target held before, so pointers to them taken earlier become invalid.
    ScreenDataInSoftSpace &operator=(const ScreenDataInSoftSpace &other);
    ~ScreenDataInSoftSpace() override;

    // Frees the records and empties both lists but leaves the scalar values and the UUID alone. It
    // may be called again, as the lists are then empty.
    void deleteAll();
    // Makes the port-load records, then the cabinets, children of the screen.
    void PrepareForSerilization();

    // Returns the text exactly as it was set, not a form rebuilt from m_uuid.
    QString uuidText() const { return m_uuidText; }
    // Keeps the text and its identifier value.
    void setUuidText(const QString &text);

    // An appended cabinet belongs to the screen from then on, even without a parent. Taking one
    // out of the list passes ownership to the caller, unless it has already been made a child.
    QList<CabinetInDevice *> m_cabinetList;
    QList<OnePortLoadInfo *> m_portLoadList;
    // Change it through setUuidText; writing it directly would leave uuidText with the old value.
    QUuid m_uuid;
    int m_checkValue = 0;

    // A new screen starts as Complex, not as the enumerator with value 0.
    ScreenType m_scrType = Complex;
    VirtualMode m_virMode = Disable;
    int m_scrX = 0;
    int m_scrY = 0;
    quint16 m_cabinetCol = 0;
    quint16 m_cabinetRow = 0;
    // Port columns, port rows and device number are 8 bits wide, whereas cabinet columns and rows
    // have 16.
    quint8 m_portCols = 0;
    quint8 m_portRows = 0;
    quint8 m_deviceId = 0;
    quint16 m_cabinetWidth = 0;
    quint16 m_cabinetHeight = 0;

private:
    uint cabinetColProperty() const { return m_cabinetCol; }
    void setCabinetColProperty(uint v) { m_cabinetCol = quint16(v); }
    uint cabinetRowProperty() const { return m_cabinetRow; }
    void setCabinetRowProperty(uint v) { m_cabinetRow = quint16(v); }
    uint portColsProperty() const { return m_portCols; }
    // 256 columns would be stored as 0, since only the low 8 bits remain.
    void setPortColsProperty(uint v) { m_portCols = quint8(v); }
    uint portRowsProperty() const { return m_portRows; }
    void setPortRowsProperty(uint v) { m_portRows = quint8(v); }
    uint deviceIdProperty() const { return m_deviceId; }
    void setDeviceIdProperty(uint v) { m_deviceId = quint8(v); }
    uint cabinetWidthProperty() const { return m_cabinetWidth; }
    // Cabinet sizes above 65535 wrap around here, although CabinetInDevice itself holds its width
    // as a full uint.
    void setCabinetWidthProperty(uint v) { m_cabinetWidth = quint16(v); }
    uint cabinetHeightProperty() const { return m_cabinetHeight; }
    void setCabinetHeightProperty(uint v) { m_cabinetHeight = quint16(v); }

    QString m_uuidText;
};

// The software-space interface of the front end and the two layout stores.
class SCREENCONFIG_EXPORT SoftSpaceOperBase
{
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~SoftSpaceOperBase();
    virtual void setDevice(DeviceBaseInfo *device) = 0;
    // The user pointer is handed back as the last argument of the callback, which is a plain
    // function pointer and cannot capture an object.
    virtual bool beginReadSoftSpaceData(HardwareOperCallback callback, void *user) = 0;
    virtual bool beginWriteSoftSpaceData(HardwareOperCallback callback, void *user) = 0;
    virtual bool setScreenData(QList<ScreenDataInSoftSpace *> *screens) = 0;
    virtual bool getScreenData(QList<ScreenDataInSoftSpace *> *screens) = 0;
};
