/*
 * Declares the tree that describes a display: a ScreenModelData owns screens, a screen owns
 * cabinets and statistics, and a cabinet owns its sensor sets. Scalar values are Qt properties for
 * access by name, while the nested records are reached through plain getters or, once
 * prepareForSerializeData has run, as QObject children. List getters return a copy of the list but
 * not of the records, so the pointers last only as long as the model keeps those records. Copying
 * a record copies what it owns.
 */
#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"
#include "monitorstoredataset.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The screen model: screens, their cabinets with position, wiring and
// monitoring values, and the per-screen counts of each monitored quantity.

class MONITORSTORE_EXPORT CabinetInScreenModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(uchar NetPortID READ getNetPortID WRITE setNetPortID)
    Q_PROPERTY(ushort ConnnectID READ getConnnectID WRITE setConnnectID)
    Q_PROPERTY(double XPos READ getXPos WRITE setXPos)
    Q_PROPERTY(double YPos READ getYPos WRITE setYPos)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)
    Q_PROPERTY(double RotationCenterX READ getRotationCenterX WRITE setRotationCenterX)
    Q_PROPERTY(double RotationCenterY READ getRotationCenterY WRITE setRotationCenterY)
    Q_PROPERTY(double RotationAngle READ getRotationAngle WRITE setRotationAngle)
    Q_PROPERTY(QString StrScreenName READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(QString StrComName READ getStrComName WRITE setStrComName)
    Q_PROPERTY(bool IsRedundancyEffect READ getIsRedundancyEffect WRITE setIsRedundancyEffect)
    Q_PROPERTY(bool IsOnline READ getIsOnline WRITE setIsOnline)
    Q_PROPERTY(int DeviceModelId READ getDeviceModelId WRITE setDeviceModelId)
public:
    // Creates the sensor sets at once, so getMonitorDataModel has an object to return from the
    // start.
    CabinetInScreenModelData();
    CabinetInScreenModelData(const CabinetInScreenModelData &other);
    CabinetInScreenModelData &operator=(const CabinetInScreenModelData &other);
    ~CabinetInScreenModelData() override;

    unsigned char getDeviceID() const { return m_deviceId; }
    // Part of the port key. A cabinet already in a screen stays under its old key in the port map
    // until sortAllCabinetToNetport runs again; the same goes for the port id.
    void setDeviceID(const unsigned char &value) { m_deviceId = value; }
    unsigned char getNetPortID() const { return m_netPortId; }
    void setNetPortID(const unsigned char &value) { m_netPortId = value; }
    unsigned short getConnnectID() const { return m_connectId; }
    // Decides the cabinet's place within its port. Changing it does not reorder an existing port
    // map.
    void setConnnectID(const unsigned short &value) { m_connectId = value; }
    double getXPos() const { return m_x; }
    void setXPos(const double &value) { m_x = value; }
    double getYPos() const { return m_y; }
    void setYPos(const double &value) { m_y = value; }
    int getWidth() const { return m_width; }
    void setWidth(const int &value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(const int &value) { m_height = value; }
    double getRotationCenterX() const { return m_rotationCenterX; }
    void setRotationCenterX(const double &value) { m_rotationCenterX = value; }
    double getRotationCenterY() const { return m_rotationCenterY; }
    void setRotationCenterY(const double &value) { m_rotationCenterY = value; }
    double getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(const double &value) { m_rotationAngle = value; }
    QString getStrScreenName() const { return m_screenName; }
    void setStrScreenName(const QString &value) { m_screenName = value; }
    QString getStrComName() const { return m_comName; }
    void setStrComName(const QString &value) { m_comName = value; }
    bool getIsOnline() const { return m_isOnline; }
    void setIsOnline(bool value) { m_isOnline = value; }
    bool getIsRedundancyEffect() const { return m_isRedundancyEffect; }
    void setIsRedundancyEffect(bool value) { m_isRedundancyEffect = value; }
    int getDeviceModelId() const { return m_deviceModelId; }
    void setDeviceModelId(const int &value) { m_deviceModelId = value; }

    // The cabinet keeps ownership. Writing through the pointer changes this cabinet directly,
    // without a call to setMonitorDataModel.
    MonitorStoreDataSet *getMonitorDataModel() const { return m_dataSet; }
    // Copies the given set into the own one; the caller keeps the given one.
    void setMonitorDataModel(MonitorStoreDataSet *dataSet);

    // "<device>-<output port>", both in decimal.
    QString getConnectKey() const;

    // Attaches the cabinet first and then its sensor sets beneath it, so a walk from the parent
    // reaches both.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    // The three ids start at the largest value of their type, not at 0, because 0 can be a real
    // index. Cabinets whose ids were never set share the key "255-255".
    quint8 m_deviceId = 255;
    quint8 m_netPortId = 255;
    quint16 m_connectId = 65535;
    double m_x = 0;
    double m_y = 0;
    int m_width = 0;
    int m_height = 0;
    double m_rotationCenterX = 0;
    double m_rotationCenterY = 0;
    double m_rotationAngle = 0;
    QString m_screenName = QStringLiteral("");
    QString m_comName = QStringLiteral("");
    bool m_isRedundancyEffect = false;
    bool m_isOnline = false;
    int m_deviceModelId = 0;
    // Set by the constructor and never replaced afterwards: assignment and the setter write into
    // this object, so a pointer to it stays valid for the cabinet's lifetime.
    MonitorStoreDataSet *m_dataSet;
};

// Counts for one monitored quantity, identified by its collect type. The three counts are stored
// as given; none is derived from the others and no sum is checked.
class MONITORSTORE_EXPORT MonitorStatisticsModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WarningData READ getWarningData WRITE setWarningData)
    Q_PROPERTY(int NoWarningData READ getNoWarningData WRITE setNoWarningData)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)
    Q_PROPERTY(int ErrorData READ getErrorData WRITE setErrorData)
public:
    MonitorStatisticsModelData() = default;
    MonitorStatisticsModelData(const MonitorStatisticsModelData &other);
    MonitorStatisticsModelData &operator=(const MonitorStatisticsModelData &other);

    int getWarningData() const { return m_warning; }
    void setWarningData(const int &value) { m_warning = value; }
    int getNoWarningData() const { return m_noWarning; }
    void setNoWarningData(const int &value) { m_noWarning = value; }
    int getErrorData() const { return m_error; }
    void setErrorData(const int &value) { m_error = value; }
    // An unchecked cast of the stored int, so a number written through setCollectType may match no
    // enumerator.
    enum_collectType getECollectType() const { return enum_collectType(m_collectType); }
    void setECollectType(const enum_collectType &value) { m_collectType = int(value); }
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }

    // A leaf of the tree: it only needs a parent, which also becomes responsible for deleting it.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }
    void prepareForDeserializeData() {}

private:
    int m_warning = 0;
    int m_noWarning = 0;
    int m_collectType = 0;
    int m_error = 0;
};

// One screen with the cabinets and statistics it owns. The name and check value are its
// properties. Assignment replaces both lists with deep copies, so pointers taken from the target
// before it are no longer valid.
class MONITORSTORE_EXPORT ScreenUnitModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString WarningData READ getStrScreenName WRITE setStrScreenName)
    Q_PROPERTY(uint CheckValue READ getCheckValue WRITE setCheckValue)
public:
    ScreenUnitModelData() = default;
    ScreenUnitModelData(const ScreenUnitModelData &other);
    ScreenUnitModelData &operator=(const ScreenUnitModelData &other);
    ~ScreenUnitModelData() override;

    QString getStrScreenName() const { return m_name; }
    void setStrScreenName(const QString &value) { m_name = value; }
    // Returns the same string as getStrScreenName, so renaming the screen changes its key as well.
    QString getKeyName() const { return m_name; }
    unsigned int getCheckValue() const { return m_checkValue; }
    // Only stored. Changing the cabinets does not update it, so whoever computes the value must
    // set it again.
    void setCheckValue(const unsigned int &value) { m_checkValue = value; }

    // Adding to or removing from the returned list does not affect the screen, but changing a
    // cabinet through its pointer does. After the cabinets are replaced, pointers from an earlier
    // call may be dead.
    QList<CabinetInScreenModelData *> getListModelScanCardUnion() const { return m_cabinets; }
    // Deletes the own cabinets, keeps copies of the given ones, deletes
    // those, empties the caller's list and rebuilds the port map.
    void setListModelScanCardUnion(QList<CabinetInScreenModelData *> &cabinets);
    // Deletes the own cabinets and keeps the given ones themselves (no
    // copies), empties the caller's list and rebuilds the port map.
    void adoptCabinets(QList<CabinetInScreenModelData *> &cabinets);

    QList<MonitorStatisticsModelData *> getListMonitorStatisticsModelData() const { return m_statistics; }
    // Takes the given entries as the list; the previous ones are the caller's.
    void setListMonitorStatisticsModelData(QList<MonitorStatisticsModelData *> statistics, bool copy);

    // Returned by value, so it does not follow later rebuilds. Looking a key up with value() gives
    // an empty list for a port without cabinets.
    QMap<QString, QList<CabinetInScreenModelData *>> getCabMap() const { return m_portMap; }
    // Call it after changing the device, port or connect number of a cabinet that is already in
    // the list; the setters that replace the list do it themselves.
    void sortAllCabinetToNetport();
    // Ascending by connect number, for use within one port; it does not compare device or port.
    static bool sortByCabinetPortMin(const CabinetInScreenModelData *first, const CabinetInScreenModelData *second);

    // Cabinets are prepared together with their sensor sets, whereas statistics are only attached.
    // Null entries are skipped.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QString m_name = QStringLiteral("");
    quint32 m_checkValue = 0;
    // Owned by the screen and deleted by its destructor.
    QList<CabinetInScreenModelData *> m_cabinets;
    QList<MonitorStatisticsModelData *> m_statistics;
    // A second view of m_cabinets, keyed by getConnectKey. It owns nothing and must be rebuilt
    // whenever cabinets are added, removed or deleted, or its pointers go stale.
    QMap<QString, QList<CabinetInScreenModelData *>> m_portMap;
};

// Root of the tree: the list of screens and their lifetime. Destroying it deletes the screens, and
// through them the cabinets, sensor sets and statistics.
class MONITORSTORE_EXPORT ScreenModelData : public QObject
{
    Q_OBJECT
public:
    ScreenModelData() = default;
    ScreenModelData(const ScreenModelData &other);
    ScreenModelData &operator=(const ScreenModelData &other);
    ~ScreenModelData() override;

    // Deleting a screen obtained here would leave its pointer in the model, so removal has to go
    // through the model's own methods.
    QList<ScreenUnitModelData *> getListScreenUnitModelData() const { return m_screens; }
    // copy false: takes the given pointers (the previous screens are the
    // caller's); copy true: deletes its own screens, keeps copies of the
    // given ones, deletes those and empties the caller's list.
    void setListScreenUnitModelData(QList<ScreenUnitModelData *> &screens, bool copy);
    // Deletes the screens and empties the list, so calling it twice is harmless. Pointers from
    // getListScreenUnitModelData must not be used afterwards.
    void deleteScreenUnitModelDataList();

    // Prepares the whole tree from the top. With a non-null parent, that parent also deletes this
    // object unless it is detached or destroyed first.
    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QList<ScreenUnitModelData *> m_screens;
};
