/*
 * Keeps the readings of a card as small QObject records whose values are Qt properties, so that
 * code knowing nothing but the meta-object can get and set them by name. Sensor records pair a
 * value with a collect type and a validity flag, and the value setters leave that flag alone. For
 * writing, a record is hung under a parent object, which deletes it on its own destruction unless
 * the two are parted first. MonitorDataModel gathers the records of a card: single ones are filled
 * by copying, fans, cables and the indexed voltages come as lists of pointers. QObject cannot be
 * copied, so the copy members are written by hand, and a new field has to be added to them as
 * well.
 */
#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QList>
#include <QObject>
#include <QString>

// The quantity records of one card and the sensor set that holds them.
// None has an object name of its own: each travels under its class name.
// "IsValid" is false until the value was read from the card.

#define MONITORSTORE_COLLECT_TYPE_ACCESSORS                                                            \
    int getCollectType() const { return m_collectType; }                                               \
    void setCollectType(int value) { m_collectType = value; }                                          \
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }               \
    void setECollectType(const enum_collectType &value) { m_collectType = int(value); }                \
    bool getIsValid() const { return m_isValid; }                                                      \
    void setIsValid(bool value) { m_isValid = value; }

// Shows the pattern of the simple records: one value, a validity flag and a collect type preset to
// the class's own quantity. The value's property is spelt "tempearature", and QObject::property
// matches names exactly, so that spelling is part of the record's interface: renaming it makes
// lookups by the old name fail.
class MONITORSTORE_EXPORT TemperatureModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double tempearature READ getDTempearature WRITE setDTempearature)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    TemperatureModelData() = default;
    TemperatureModelData(const TemperatureModelData &other);
    TemperatureModelData &operator=(const TemperatureModelData &other);
    // The macro works on members named m_collectType and m_isValid, so a class that uses it must
    // declare both. The enum accessors cast to and from the stored int without checking it, so a
    // switch over getECollectType needs a default branch.
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    double getDTempearature() const { return m_value; }
    // Does not touch m_isValid. Code that stores a reading has to call setIsValid(true) too, or
    // the value goes on being marked as not read.
    void setDTempearature(double value) { m_value = value; }
    // The record has nothing nested, so setting its parent is all it needs. QObject::setParent
    // also removes it from an earlier parent's children; from here on the new parent's destructor
    // deletes it unless setParent(nullptr) is called before.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    // Property writes go straight into the fields, so no derived state has to be made ready before
    // loading.
    void prepareForDeserializeData() {}

private:
    // The preset is also a possible reading: a fresh record gives 0.0 with IsValid false, a
    // measured zero gives 0.0 with IsValid true. Test the flag before using the number.
    double m_value = 0.0;
    bool m_isValid = false;
    // Just a preset: setCollectType can replace it, and nothing ties the number to the class
    // afterwards.
    int m_collectType = CollectTemperature;
};

// Same shape as TemperatureModelData, but its value property starts with a capital. Property names
// are case-sensitive, so "humidity" does not find it.
class MONITORSTORE_EXPORT HumidityModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Humidity READ getHumidity WRITE setHumidity)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    HumidityModelData() = default;
    HumidityModelData(const HumidityModelData &other);
    HumidityModelData &operator=(const HumidityModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    double getHumidity() const { return m_value; }
    // Takes any double as it comes; there is no clamping to a range such as 0 to 100, so a caller
    // that needs one has to check it.
    void setHumidity(double value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    double m_value = 0.0;
    bool m_isValid = false;
    int m_collectType = CollectHumidity;
};

// Holds one voltage without an index. Voltages that come several to a card are VoltageExpModelData
// records, which carry CollectPowerSupply instead of CollectVoltage, so the two kinds stay apart
// by collect type as well.
class MONITORSTORE_EXPORT VoltageModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double voltage READ getDVoltage WRITE setDVoltage)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    VoltageModelData() = default;
    VoltageModelData(const VoltageModelData &other);
    VoltageModelData &operator=(const VoltageModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    double getDVoltage() const { return m_value; }
    void setDVoltage(double value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    double m_value = 0.0;
    bool m_isValid = false;
    // Must differ from the preset of VoltageExpModelData if code is to tell the two voltage
    // records apart by this number.
    int m_collectType = CollectVoltage;
};

// Carries a yes/no state in place of a number. The property is spelt "stausSmoke", and lookups by
// name have to use that spelling.
class MONITORSTORE_EXPORT SmokeModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool stausSmoke READ getStausSmoke WRITE setStausSmoke)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    SmokeModelData() = default;
    SmokeModelData(const SmokeModelData &other);
    SmokeModelData &operator=(const SmokeModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    bool getStausSmoke() const { return m_value; }
    void setStausSmoke(bool value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // With two possible values there is no spare one for "not read": false with IsValid false is
    // the untouched preset, false with IsValid true is a reading.
    bool m_value = false;
    bool m_isValid = false;
    int m_collectType = CollectSmoke;
};

// The property is "stausGate" while the accessors say StatusGate, so the C++ spelling does not
// work as a name for QObject::property.
class MONITORSTORE_EXPORT GateModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool stausGate READ getStatusGate WRITE setStatusGate)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    GateModelData() = default;
    GateModelData(const GateModelData &other);
    GateModelData &operator=(const GateModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    bool getStatusGate() const { return m_value; }
    void setStatusGate(bool value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    bool m_value = false;
    bool m_isValid = false;
    // The enumerator speaks of a door where the class speaks of a gate; a search by collect type
    // has to use CollectDoor.
    int m_collectType = CollectDoor;
};

// Keeps the status as a plain int. Unlike the state of VoltageExpModelData it has no enum
// accessors, so callers convert and check the number themselves.
class MONITORSTORE_EXPORT WorkModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int status READ getStatus WRITE setStatus)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    WorkModelData() = default;
    WorkModelData(const WorkModelData &other);
    WorkModelData &operator=(const WorkModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    int getStatus() const { return m_value; }
    void setStatus(int value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // Zero is the preset and may also be set as a status, so m_isValid decides whether it means
    // anything.
    int m_value = 0;
    bool m_isValid = false;
    int m_collectType = CollectWorkStatus;
};

// Holds an identifier, not a measured quantity, yet it has the same flag and collect type as the
// sensor records and can be handled like them.
class MONITORSTORE_EXPORT ModelIDModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int modelID READ getModelID WRITE setModelID)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    ModelIDModelData() = default;
    ModelIDModelData(const ModelIDModelData &other);
    ModelIDModelData &operator=(const ModelIDModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    int getModelID() const { return m_value; }
    void setModelID(int value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // A zero here does not by itself mean that no identifier was read; look at m_isValid for that.
    int m_value = 0;
    bool m_isValid = false;
    int m_collectType = CollectModelID;
};

// The value property is "TimeWork", the reverse of the word order in the class name and in
// CollectWorkTime.
class MONITORSTORE_EXPORT WorkTimeModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int TimeWork READ getTimeWork WRITE setTimeWork)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    WorkTimeModelData() = default;
    WorkTimeModelData(const WorkTimeModelData &other);
    WorkTimeModelData &operator=(const WorkTimeModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    int getTimeWork() const { return m_value; }
    // The record does not carry a unit, so whoever stores the number and whoever shows it must
    // agree on one. Values are whole numbers; a fraction passed in is cut off by the conversion to
    // int.
    void setTimeWork(int value) { m_value = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    int m_value = 0;
    bool m_isValid = false;
    int m_collectType = CollectWorkTime;
};

// One record stands for one fan, and MonitorDataModel keeps a list of them. The fan is named by
// FanIndex inside the record, not by its place in the list: records with indexes 1 and 3 can sit
// at places 0 and 1.
class MONITORSTORE_EXPORT FansModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(int FanVeloty READ getFanVeloty WRITE setFanVeloty)
    Q_PROPERTY(int FanIndex READ getFanIndex WRITE setFanIndex)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
public:
    FansModelData() = default;
    FansModelData(const FansModelData &other);
    FansModelData &operator=(const FansModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    int getFanVeloty() const { return m_velocity; }
    void setFanVeloty(int value) { m_velocity = value; }
    int getFanIndex() const { return m_index; }
    // Neither a negative nor a repeated index is rejected here, so keeping indexes unique within a
    // list is up to the code that builds it.
    void setFanIndex(int value) { m_index = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    int m_collectType = CollectFan;
    int m_velocity = 0;
    int m_index = 0;
    bool m_isValid = false;
};

// One indexed voltage with a state of its own. The state's property is called "VoltExtType"
// although its accessors say State; it is separate from "CollectType", which names the kind of
// quantity.
class MONITORSTORE_EXPORT VoltageExpModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(double VoltageExtValue READ getVoltageExtValue WRITE setVoltageExtValue)
    Q_PROPERTY(int VoltageExtIndex READ getVoltageExtIndex WRITE setVoltageExtIndex)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int VoltExtType READ getVoltExtState WRITE setVoltExtState)
public:
    VoltageExpModelData() = default;
    VoltageExpModelData(const VoltageExpModelData &other);
    VoltageExpModelData &operator=(const VoltageExpModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    double getVoltageExtValue() const { return m_value; }
    void setVoltageExtValue(double value) { m_value = value; }
    int getVoltageExtIndex() const { return m_index; }
    void setVoltageExtIndex(int value) { m_index = value; }
    int getVoltExtState() const { return m_state; }
    void setVoltExtState(int value) { m_state = value; }
    // Reads the same field as getVoltExtState. The int pair serves the property, this pair serves
    // code that works with the enum; the cast does not check that the number is one of the
    // enumerators.
    enum_scannerCard_VoltExtState getScannerCardVoltExtState() const { return enum_scannerCard_VoltExtState(m_state); }
    void setScannerCardVoltExtState(enum_scannerCard_VoltExtState value) { m_state = int(value); }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    int m_collectType = CollectPowerSupply;
    double m_value = 0.0;
    int m_index = 0;
    bool m_isValid = false;
    // A fresh record already reports the normal state, so this field alone does not show that a
    // voltage was checked; IsValid has to be true as well.
    int m_state = VoltExtNormal;
};

// Exposes five counts as five separate properties, though they are stored in one array. First to
// Fifth are places 0 to 4, so ThirdErrorCount is m_counts[2].
class MONITORSTORE_EXPORT ErrorRateModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FirstErrorCount READ getFirstErrorCount WRITE setFirstErrorCount)
    Q_PROPERTY(int SecondErrorCount READ getSecondErrorCount WRITE setSecondErrorCount)
    Q_PROPERTY(int ThirdErrorCount READ getThirdErrorCount WRITE setThirdErrorCount)
    Q_PROPERTY(int FourthErrorCount READ getFourthErrorCount WRITE setFourthErrorCount)
    Q_PROPERTY(int FifthErrorCount READ getFifthErrorCount WRITE setFifthErrorCount)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    ErrorRateModelData() = default;
    ErrorRateModelData(const ErrorRateModelData &other);
    // Copies the five counts, not the working list.
    ErrorRateModelData &operator=(const ErrorRateModelData &other);
    MONITORSTORE_COLLECT_TYPE_ACCESSORS
    int getFirstErrorCount() const { return m_counts[0]; }
    void setFirstErrorCount(int value) { m_counts[0] = value; }
    int getSecondErrorCount() const { return m_counts[1]; }
    void setSecondErrorCount(int value) { m_counts[1] = value; }
    int getThirdErrorCount() const { return m_counts[2]; }
    void setThirdErrorCount(int value) { m_counts[2] = value; }
    int getFourthErrorCount() const { return m_counts[3]; }
    void setFourthErrorCount(int value) { m_counts[3] = value; }
    int getFifthErrorCount() const { return m_counts[4]; }
    void setFifthErrorCount(int value) { m_counts[4] = value; }
    // Returns the working list, which is independent of the five counts: setting a count does not
    // change the list, and setting the list changes no count. It also has no property, so code
    // that goes by properties does not see it.
    QList<int> getErrorRateList() const { return m_workingList; }
    void setErrorRateList(const QList<int> &list) { m_workingList = list; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // Starts at -1, which a count of errors cannot reach, so a count never set differs from a
    // count of zero. Sums over the five have to leave the -1 entries out: -1, -1, 4, 0, -1 means 4
    // errors, not 1.
    int m_counts[5] = {-1, -1, -1, -1, -1};
    bool m_isValid = false;
    int m_collectType = CollectErrorRate;
    // Assignment leaves it out, so a record assigned to another does not bring its list along; set
    // it separately where it is needed.
    QList<int> m_workingList;
};

// One colour group of a cable check, held by CableConnectModelData. It has neither a collect type
// nor a validity flag, so whether its flags mean anything is to be judged from the record that
// holds it.
class MONITORSTORE_EXPORT OneGroupRGBStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsRedOk READ getBIsRedOk WRITE setBIsRedOk)
    Q_PROPERTY(bool IsGreenOk READ getBIsGreenOk WRITE setBIsGreenOk)
    Q_PROPERTY(bool IsBlueOk READ getBIsBlueOk WRITE setBIsBlueOk)
    Q_PROPERTY(bool IsVRedOk READ getBIsVRedOk WRITE setBIsVRedOk)
public:
    OneGroupRGBStatus() = default;
    OneGroupRGBStatus(const OneGroupRGBStatus &other);
    OneGroupRGBStatus &operator=(const OneGroupRGBStatus &other);
    bool getBIsRedOk() const { return m_red; }
    void setBIsRedOk(bool value) { m_red = value; }
    bool getBIsGreenOk() const { return m_green; }
    void setBIsGreenOk(bool value) { m_green = value; }
    bool getBIsBlueOk() const { return m_blue; }
    void setBIsBlueOk(bool value) { m_blue = value; }
    bool getBIsVRedOk() const { return m_vred; }
    void setBIsVRedOk(bool value) { m_vred = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // All four start as false, so a group nobody has filled in looks exactly like one in which
    // every line failed.
    bool m_red = false;
    bool m_green = false;
    bool m_blue = false;
    bool m_vred = false;
};

// Joins the flags of the single signals with a list of colour groups. The flags are properties;
// the list is not, and has to be read through getLsRGBStatus.
class MONITORSTORE_EXPORT CableConnectModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(bool IsOEOk READ getBIsOEOk WRITE setBIsOEOk)
    Q_PROPERTY(bool IsLatchOk READ getBIsLatchOk WRITE setBIsLatchOk)
    Q_PROPERTY(bool IsDCLKOk READ getBIsDCLKOk WRITE setBIsDCLKOk)
    Q_PROPERTY(bool IsCtrlOk READ getBIsCtrlOk WRITE setBIsCtrlOk)
    Q_PROPERTY(bool IsABCDOk READ getBIsABCDOk WRITE setBIsABCDOk)
    Q_PROPERTY(bool IsValid READ validFlag WRITE setValidFlag)
public:
    CableConnectModelData() = default;
    // Copies the signal flags and the colour groups; "IsValid" stays the copy's own.
    CableConnectModelData(const CableConnectModelData &other);
    CableConnectModelData &operator=(const CableConnectModelData &other);
    // A QList of pointers does not delete what they point to, so the held groups need a destructor
    // of the record's own.
    ~CableConnectModelData() override;

    // These four are written out because the macro would also add public IsValid accessors, which
    // this class keeps private.
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType &value) { m_collectType = int(value); }
    bool getBIsOEOk() const { return m_oe; }
    void setBIsOEOk(bool value) { m_oe = value; }
    bool getBIsLatchOk() const { return m_latch; }
    void setBIsLatchOk(bool value) { m_latch = value; }
    bool getBIsDCLKOk() const { return m_dclk; }
    void setBIsDCLKOk(bool value) { m_dclk = value; }
    bool getBIsCtrlOk() const { return m_ctrl; }
    void setBIsCtrlOk(bool value) { m_ctrl = value; }
    bool getBIsABCDOk() const { return m_abcd; }
    void setBIsABCDOk(bool value) { m_abcd = value; }

    // Copies the list but not the groups: the pointers lead to the live ones. After
    // setLsRGBStatus(list, false) with three groups, this returns three new pointers and the
    // caller's list has size 0; with true it returns the same three pointers that were passed in.
    QList<OneGroupRGBStatus *> getLsRGBStatus() const { return m_groups; }
    // takeOver false: keeps copies, deletes the given groups and empties the
    // list; takeOver true: holds the given groups (the previous ones stay the caller's).
    void setLsRGBStatus(QList<OneGroupRGBStatus *> &groups, bool takeOver);

    // Not a plain setParent as in the flat records, since the colour groups have no property: a
    // writer that walks properties and child objects can meet them only as children.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    // Private, yet still usable as a property: the code moc generates for the class is a member of
    // it. Other classes reach the flag through property("IsValid") and setProperty.
    bool validFlag() const { return m_isValid; }
    void setValidFlag(bool value) { m_isValid = value; }

    int m_collectType = CollectCable;
    bool m_oe = false;
    bool m_latch = false;
    bool m_dclk = false;
    bool m_ctrl = false;
    bool m_abcd = false;
    // Is not carried over by the copy constructor, so a copy starts as not valid until the flag is
    // set on it.
    bool m_isValid = false;
    QList<OneGroupRGBStatus *> m_groups;
};

// One line of version information: the kind of version, the firmware text and a mark. The firmware
// property is spelt "Frimware", and lookups by name depend on that.
class MONITORSTORE_EXPORT CabinetProgramModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int VersionType READ getVersionType WRITE setVersionType)
    Q_PROPERTY(QString Frimware READ getStrFrimware WRITE setStrFrimware)
    Q_PROPERTY(QString Mark READ getStrMark WRITE setStrMark)
public:
    CabinetProgramModelData() = default;
    CabinetProgramModelData(enum_dev_version_type type, const QString &firmware, const QString &mark);
    CabinetProgramModelData(const CabinetProgramModelData &other);
    CabinetProgramModelData &operator=(const CabinetProgramModelData &other);
    int getVersionType() const { return m_versionType; }
    void setVersionType(int value) { m_versionType = value; }
    // Despite its name it returns the version type as an enum, not a text; it is the enum view of
    // getVersionType over the same field.
    enum_dev_version_type getStrName() const { return enum_dev_version_type(m_versionType); }
    void setStrName(enum_dev_version_type value) { m_versionType = int(value); }
    QString getStrFrimware() const { return m_firmware; }
    void setStrFrimware(const QString &value) { m_firmware = value; }
    QString getStrMark() const { return m_mark; }
    void setStrMark(const QString &value) { m_mark = value; }
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    // Says that no type was given, so a default-made line can be told from one built with a type
    // of its own.
    int m_versionType = VersionUnspecified;
    QString m_firmware = QStringLiteral("");
    QString m_mark = QStringLiteral("");
};

// Holds the program lines of a card. Its one property is the collect type, and it has no validity
// flag, unlike the other single records of MonitorDataModel.
class MONITORSTORE_EXPORT VersionModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
public:
    VersionModelData() = default;
    VersionModelData(const VersionModelData &other);
    VersionModelData &operator=(const VersionModelData &other);
    ~VersionModelData() override;
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }
    // The pointers lead to the record's own lines, so a caller may read or change them but must
    // not delete them. Do not keep them across setListProgramInfo, which puts new copies in their
    // place.
    QList<CabinetProgramModelData *> getListProgramInfo() const { return m_programs; }
    // Keeps copies of the given lines; the given ones stay the caller's.
    void setListProgramInfo(QList<CabinetProgramModelData *> &programs);
    // Defined out of line because the lines are records themselves and no property leads to them.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_collectType = CollectVersion;
    QList<CabinetProgramModelData *> m_programs;
};

// The quantity records of one card. The ten single records live as long as
// the set; the three lists own their records.
class MONITORSTORE_EXPORT MonitorDataModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsOnline READ getIsOnline WRITE setIsOnline)
public:
    // Takes no parent, so the set's owner is whoever creates it, until prepareForSerializeData
    // places it under an object.
    MonitorDataModel();
    MonitorDataModel(const MonitorDataModel &other);
    MonitorDataModel &operator=(const MonitorDataModel &other);
    ~MonitorDataModel() override;

    // This and the next nine getters return the live record, so a change through the pointer
    // changes the set without a setter call. The record stays the property of the set.
    VersionModelData *getVersionModelData() const { return m_version; }
    HumidityModelData *getHumidityModelData() const { return m_humidity; }
    WorkModelData *getWorkModelData() const { return m_work; }
    VoltageModelData *getVoltageModelData() const { return m_voltage; }
    TemperatureModelData *getTemperatureModelData() const { return m_temperature; }
    SmokeModelData *getSmokeModelData() const { return m_smoke; }
    ModelIDModelData *getModelIDModelData() const { return m_modelId; }
    ErrorRateModelData *getErrorRateModelData() const { return m_errorRate; }
    GateModelData *getGateModelData() const { return m_gate; }
    WorkTimeModelData *getWorkTimeModelData() const { return m_workTime; }

    // Copy the given record's values into the own record.
    void setVersionModelData(VersionModelData *record);
    void setHumidityModelData(HumidityModelData *record);
    void setWorkModelData(WorkModelData *record);
    void setVoltageModelData(VoltageModelData *record);
    void setTemperatureModelData(TemperatureModelData *record);
    void setSmokeModelData(SmokeModelData *record);
    void setModelIDModelData(ModelIDModelData *record);
    void setErrorRateModelData(ErrorRateModelData *record);
    void setGateModelData(GateModelData *record);
    void setWorkTimeModelData(WorkTimeModelData *record);

    // The list is a copy, the records in it are the set's own. Pointers fetched here must not be
    // used after setListFanInfo has replaced the records; the same goes for the other two lists.
    QList<FansModelData *> getListFanInfo() const { return m_fans; }
    QList<VoltageExpModelData *> getListVoltageExp() const { return m_voltageExp; }
    QList<CableConnectModelData *> getListCableConnectModelData() const { return m_cables; }
    // Release the current records and take the given ones over.
    void setListFanInfo(QList<FansModelData *> &fans);
    // Ownership passes to the set, unlike with the single-record setters above, which copy and
    // leave the given record with the caller. Pass records made with new, and do not delete them
    // afterwards.
    void setListVoltageExp(QList<VoltageExpModelData *> &channels);
    void setListCableConnectModelData(QList<CableConnectModelData *> &cables);

    bool getIsOnline() const { return m_isOnline; }
    // Changes this flag alone: the records keep their values and their IsValid flags when a card
    // goes offline.
    void setIsOnline(bool value) { m_isOnline = value; }

    void prepareForSerializeData(QObject *parent);
    void deserializeData() {}

private:
    // The ten record pointers have no initialiser here, so each constructor has to create all ten
    // records before a getter or setter is called. A new single record needs the same in both
    // constructors, in the assignment and in the destructor.
    VersionModelData *m_version;
    HumidityModelData *m_humidity;
    WorkModelData *m_work;
    QList<FansModelData *> m_fans;
    VoltageModelData *m_voltage;
    QList<VoltageExpModelData *> m_voltageExp;
    TemperatureModelData *m_temperature;
    SmokeModelData *m_smoke;
    ModelIDModelData *m_modelId;
    ErrorRateModelData *m_errorRate;
    GateModelData *m_gate;
    WorkTimeModelData *m_workTime;
    QList<CableConnectModelData *> m_cables;
    bool m_isOnline = false;
};
#undef MONITORSTORE_COLLECT_TYPE_ACCESSORS
