#pragma once

// Records of the project files, the scene files and the cabinet library, as
// the object serialiser stores them: each record's declared properties are
// its file schema, property names and letter case included.

#include "startup_export.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class DeviceBaseInfo;

// One cabinet type of the cabinet library (and of a project description).
class STARTUP_EXPORT CabinetData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FilePath READ getFilePath WRITE setFilePath)
    Q_PROPERTY(QString UUID READ getUUIDText WRITE setUUIDText)
    Q_PROPERTY(QString Factory READ getFactory WRITE setFactory)
    Q_PROPERTY(QString Cabinet READ getCabinet WRITE setCabinet)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int height READ getHeight WRITE setHeight)
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetweight READ getCabinetweight WRITE setCabinetweight)
    Q_PROPERTY(int cabinetpower READ getCabinetpower WRITE setCabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)
    Q_PROPERTY(int cabinetVoltage READ getCabinetVoltage WRITE setCabinetVoltage)

public:
    explicit CabinetData(QObject *parent = nullptr);
    // Copies take all twelve values and no parent.
    CabinetData(const CabinetData &other);
    CabinetData &operator=(const CabinetData &other);

    QString getFilePath() const { return m_FilePath; }
    void setFilePath(const QString &v) { assign(m_FilePath, v); }
    QString getUUIDText() const { return m_UUID; }
    void setUUIDText(const QString &v) { assign(m_UUID, v); }
    // Stores the braced text form.
    void setUUID(const QUuid &uuid) { assign(m_UUID, uuid.toString()); }
    QString getFactory() const { return m_Factory; }
    void setFactory(const QString &v) { assign(m_Factory, v); }
    QString getCabinet() const { return m_Cabinet; }
    void setCabinet(const QString &v) { assign(m_Cabinet, v); }
    int getWidth() const { return m_Width; }
    void setWidth(int v) { assign(m_Width, v); }
    int getHeight() const { return m_height; }
    void setHeight(int v) { assign(m_height, v); }
    float getCabinetsize() const { return m_cabinetsize; }
    void setCabinetsize(float v) { assign(m_cabinetsize, v); }
    float getCabinetHsize() const { return m_cabinetHsize; }
    void setCabinetHsize(float v) { assign(m_cabinetHsize, v); }
    float getCabinetweight() const { return m_cabinetweight; }
    void setCabinetweight(float v) { assign(m_cabinetweight, v); }
    int getCabinetpower() const { return m_cabinetpower; }
    void setCabinetpower(int v) { assign(m_cabinetpower, v); }
    float getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(float v) { assign(m_cabinetPointspace, v); }
    int getCabinetVoltage() const { return m_cabinetVoltage; }
    void setCabinetVoltage(int v) { assign(m_cabinetVoltage, v); }

private:
    template<typename T>
    static void assign(T &member, const T &value)
    {
        if (!(member == value))
            member = value;
    }

    QString m_FilePath;
    QString m_UUID;
    QString m_Factory;
    QString m_Cabinet;
    int m_Width = -1;
    int m_height = -1;
    float m_cabinetsize = 500.0f;
    float m_cabinetHsize = 500.0f;
    float m_cabinetweight = 5.0f;
    int m_cabinetpower = 10;
    float m_cabinetPointspace = 1.0f;
    int m_cabinetVoltage = 220;
};

// Root record of the cabinet library file.
class STARTUP_EXPORT CabinetsManageToFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)

public:
    explicit CabinetsManageToFile(QObject *parent = nullptr);
    QDateTime getUpdateTime() const { return m_UpdateTime; }
    void setUpdateTime(const QDateTime &v) { m_UpdateTime = v; }

private:
    QDateTime m_UpdateTime;
};

// One screen member of a project description.
class STARTUP_EXPORT SceneConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ getPath WRITE setPath)
    Q_PROPERTY(bool IsRemoved READ getIsRemoved WRITE setIsRemoved)
    Q_PROPERTY(bool IsRenamed READ getIsRenamed WRITE setIsRenamed)

public:
    explicit SceneConfig(QObject *parent = nullptr);
    QString getPath() const { return m_Path; }
    void setPath(const QString &v) { m_Path = v; }
    bool getIsRemoved() const { return m_IsRemoved; }
    void setIsRemoved(bool v) { m_IsRemoved = v; }
    bool getIsRenamed() const { return m_IsRenamed; }
    void setIsRenamed(bool v) { m_IsRenamed = v; }

private:
    QString m_Path;
    bool m_IsRemoved = false;
    bool m_IsRenamed = false;
};

// One hot-backup relation of a project.
class STARTUP_EXPORT BackInfoConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString GUID READ getGUID WRITE setGUID)
    Q_PROPERTY(QString MSTComName READ getMSTComName WRITE setMSTComName)
    Q_PROPERTY(QString SLVComName READ getSLVComName WRITE setSLVComName)
    Q_PROPERTY(QString MapKey READ getMapKey WRITE setMapKey)
    Q_PROPERTY(int MSTDevice READ getMSTDevice WRITE setMSTDevice)
    Q_PROPERTY(int MSTPort READ getMSTPort WRITE setMSTPort)
    Q_PROPERTY(int SLVDevice READ getSLVDevice WRITE setSLVDevice)
    Q_PROPERTY(int SLVPort READ getSLVPort WRITE setSLVPort)

public:
    explicit BackInfoConfig(QObject *parent = nullptr);
    QString getGUID() const { return m_GUID; }
    void setGUID(const QString &v) { m_GUID = v; }
    QString getMSTComName() const { return m_MSTComName; }
    void setMSTComName(const QString &v) { m_MSTComName = v; }
    QString getSLVComName() const { return m_SLVComName; }
    void setSLVComName(const QString &v) { m_SLVComName = v; }
    QString getMapKey() const { return m_MapKey; }
    void setMapKey(const QString &v) { m_MapKey = v; }
    int getMSTDevice() const { return m_MSTDevice; }
    void setMSTDevice(int v) { m_MSTDevice = v; }
    int getMSTPort() const { return m_MSTPort; }
    void setMSTPort(int v) { m_MSTPort = v; }
    int getSLVDevice() const { return m_SLVDevice; }
    void setSLVDevice(int v) { m_SLVDevice = v; }
    int getSLVPort() const { return m_SLVPort; }
    void setSLVPort(int v) { m_SLVPort = v; }

private:
    QString m_GUID;
    QString m_MSTComName;
    QString m_SLVComName;
    QString m_MapKey;
    int m_MSTDevice = 0;
    int m_MSTPort = 0;
    int m_SLVDevice = 0;
    int m_SLVPort = 0;
};

// An entry of a device file that only its reader knows; never written.
class STARTUP_EXPORT DeviceCabinetConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cabinetSizeWidth MEMBER m_cabinetSizeWidth)
    Q_PROPERTY(int cabinetSizeHeight MEMBER m_cabinetSizeHeight)
    Q_PROPERTY(int cabinetCount MEMBER m_cabinetCount)
    Q_PROPERTY(QString senderType MEMBER m_senderType)
    Q_PROPERTY(QString portName MEMBER m_portName)
    Q_PROPERTY(int deviceMoudelID MEMBER m_deviceMoudelID)
    Q_PROPERTY(int senderIndex MEMBER m_senderIndex)
    Q_PROPERTY(int portIndex MEMBER m_portIndex)
    Q_PROPERTY(int scanBoardIndex MEMBER m_scanBoardIndex)
    Q_PROPERTY(int deviceListIndex MEMBER m_deviceListIndex)
    Q_PROPERTY(int mapKey MEMBER m_mapKey)
    Q_PROPERTY(QString uuid MEMBER m_uuid)
    Q_PROPERTY(QString filePath MEMBER m_filePath)

public:
    explicit DeviceCabinetConfig(QObject *parent = nullptr);

private:
    int m_cabinetSizeWidth = 0;
    int m_cabinetSizeHeight = 0;
    int m_cabinetCount = 0;
    QString m_senderType;
    QString m_portName;
    int m_deviceMoudelID = 0;
    int m_senderIndex = 0;
    int m_portIndex = 0;
    int m_scanBoardIndex = 0;
    int m_deviceListIndex = 0;
    int m_mapKey = 0;
    QString m_uuid;
    QString m_filePath;
};

// One device member of a project: no stored properties of its own; its
// device record is a child.
class STARTUP_EXPORT DeviceConfig : public QObject
{
    Q_OBJECT

public:
    explicit DeviceConfig(QObject *parent = nullptr);
    // The child made with the record (empty object name).
    DeviceBaseInfo *getDeviceInfo() const { return m_deviceInfo; }
    QList<DeviceCabinetConfig *> getCabinetConfigs() const { return m_cabinetConfigs; }

private:
    DeviceBaseInfo *m_deviceInfo;
    QList<DeviceCabinetConfig *> m_cabinetConfigs;
};

// Colour settings of one screen.
class STARTUP_EXPORT ColorParamConfig : public QObject
{
    Q_OBJECT
    // A value read from a file counts as set only when it is not a new
    // record's: files keep no mark, and an untouched entry holds the defaults.
    Q_PROPERTY(int GlobalBrightness READ getGlobalBrightness WRITE readGlobalBrightness)
    Q_PROPERTY(int Gamma READ getGamma WRITE readGamma)
    Q_PROPERTY(int RBrightness READ getRBrightness WRITE readRBrightness)
    Q_PROPERTY(int GBrightness READ getGBrightness WRITE readGBrightness)
    Q_PROPERTY(int BBrightness READ getBBrightness WRITE readBBrightness)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)

public:
    explicit ColorParamConfig(QObject *parent = nullptr);

    // The stored values; a setter marks its value as set by someone.
    enum Value { GlobalBrightnessValue, GammaValue, RBrightnessValue, GBrightnessValue, BBrightnessValue };
    static constexpr int DefaultGlobalBrightness = 0;
    static constexpr int DefaultGamma = 0;
    static constexpr int DefaultRGBBrightness = 254;

    int getGlobalBrightness() const { return m_GlobalBrightness; }
    void setGlobalBrightness(int v) { setValue(m_GlobalBrightness, v, GlobalBrightnessValue); }
    int getGamma() const { return m_Gamma; }
    void setGamma(int v) { setValue(m_Gamma, v, GammaValue); }
    int getRBrightness() const { return m_RBrightness; }
    void setRBrightness(int v) { setValue(m_RBrightness, v, RBrightnessValue); }
    int getGBrightness() const { return m_GBrightness; }
    void setGBrightness(int v) { setValue(m_GBrightness, v, GBrightnessValue); }
    int getBBrightness() const { return m_BBrightness; }
    void setBBrightness(int v) { setValue(m_BBrightness, v, BBrightnessValue); }
    // Whether the value was set (by the user, or read from a file where it
    // differs from a new record's); a value nobody set is never sent.
    bool isValueSet(Value value) const { return (m_set & (1 << value)) != 0; }
    bool hasValueSet() const { return m_set != 0; }
    // One bit per Value; kept beside the file's values, which cannot tell
    // a value set to a new record's from one nobody set.
    int valueMarks() const { return m_set; }
    void setValueMarks(int marks) { m_set = marks & ((1 << (BBrightnessValue + 1)) - 1); }
    // Values, name, uuid, the working value before RBrightness and the marks.
    void copyFrom(const ColorParamConfig &other);

    void readGlobalBrightness(int v) { readValue(m_GlobalBrightness, v, GlobalBrightnessValue, DefaultGlobalBrightness); }
    void readGamma(int v) { readValue(m_Gamma, v, GammaValue, DefaultGamma); }
    void readRBrightness(int v) { readValue(m_RBrightness, v, RBrightnessValue, DefaultRGBBrightness); }
    void readGBrightness(int v) { readValue(m_GBrightness, v, GBrightnessValue, DefaultRGBBrightness); }
    void readBBrightness(int v) { readValue(m_BBrightness, v, BBrightnessValue, DefaultRGBBrightness); }

    QString getScreenName() const { return m_ScreenName; }
    void setScreenName(const QString &v) { m_ScreenName = v; }
    // Not stored: matched from the screen names after reading.
    QString getUuidText() const { return m_uuidText; }
    void setUuidText(const QString &v) { m_uuidText = v; }
    // Working values of the colour panels, not stored.
    int getWorkValueBeforeR() const { return m_workBeforeR; }
    void setWorkValueBeforeR(int v) { m_workBeforeR = v; }
    int getWorkValueAfterB(int index) const { return index >= 0 && index < 3 ? m_workAfterB[index] : 0; }
    void setWorkValueAfterB(int index, int v)
    {
        if (index >= 0 && index < 3)
            m_workAfterB[index] = v;
    }

signals:
    // A stored value took a different value.
    void valueChanged();
    // Of them, the global brightness.
    void globalBrightnessChanged();

private:
    void setValue(int &field, int v, Value value)
    {
        m_set |= 1 << value;
        if (field == v)
            return;
        field = v;
        emit valueChanged();
        if (value == GlobalBrightnessValue)
            emit globalBrightnessChanged();
    }
    void readValue(int &field, int v, Value value, int fallback)
    {
        setValue(field, v, value);
        if (v == fallback)
            m_set &= ~(1 << value);
    }

    int m_GlobalBrightness = DefaultGlobalBrightness;
    int m_Gamma = DefaultGamma;
    int m_workBeforeR = 0;
    int m_RBrightness = DefaultRGBBrightness;
    int m_GBrightness = DefaultRGBBrightness;
    int m_BBrightness = DefaultRGBBrightness;
    int m_workAfterB[3] = {0, 0, 0};
    int m_set = 0; // one bit per Value
    QString m_ScreenName;
    QString m_uuidText;
};

// The colour settings of every screen; owns its entries.
class STARTUP_EXPORT ScreenColorParamConfig : public QObject
{
    Q_OBJECT

public:
    explicit ScreenColorParamConfig(QObject *parent = nullptr);
    ~ScreenColorParamConfig() override;
    ScreenColorParamConfig &operator=(const ScreenColorParamConfig &other);

    QList<ColorParamConfig *> getColorParams() const { return m_colorParams; }
    // Takes ownership.
    void appendColorParam(ColorParamConfig *entry);
    void deleteAllColorParams();

signals:
    // A value of one of the entries changed (not the list itself).
    void colourValuesChanged();
    // Of them, the global brightness of one of the entries.
    void brightnessValuesChanged();

private:
    QList<ColorParamConfig *> m_colorParams;
};

// The record of one screen in its scene file.
class STARTUP_EXPORT SceneInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ScnenIndex MEMBER ScnenIndex)
    Q_PROPERTY(QString ScreenName MEMBER ScreenName)
    Q_PROPERTY(QString Uuid MEMBER Uuid)

public:
    explicit SceneInfo(QObject *parent = nullptr);

    int ScnenIndex = -1;
    QString ScreenName;
    // The screen's identity across saves, braced; empty in placeholders.
    QString Uuid;
};

// Factory functions of the object serialiser, one per record class, each a
// new object with its defaults and no parent. createDeviceInfo and
// createCabinetInfo make the screen model's records.
STARTUP_EXPORT QObject *createCabinetConfig();
STARTUP_EXPORT QObject *createSceneConfig();
STARTUP_EXPORT QObject *createDeviceConfig();
STARTUP_EXPORT QObject *createDeviceCabinetConfig();
STARTUP_EXPORT QObject *createDeviceInfo();
STARTUP_EXPORT QObject *createBackInfoConfig();
STARTUP_EXPORT QObject *createScreenColorParamConfig();
STARTUP_EXPORT QObject *createColorParamConfig();
STARTUP_EXPORT QObject *createSceneInfo();
STARTUP_EXPORT QObject *createCabinetInfo();
STARTUP_EXPORT QObject *createCabinetData();
STARTUP_EXPORT QObject *createCabinetsManageToFile();
