/*
 * Defines two plain value records for refresh work, one for progress and result and one for an
 * appointed check. Their values are exposed as Qt properties, so code that goes through the
 * meta-object system can read and write them by name. Enumerations are stored as int and offered
 * twice, as the enum type for C++ callers and as int for the properties. The setters only store:
 * they emit no signal and check no range.
 */
#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QObject>
#include <QString>

// Progress and result of the monitoring server's refresh steps.
class MONITORSTORE_EXPORT MonitorRefreshResultMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CurrentType READ getCurrentTypes WRITE setCurrentTypes)
    Q_PROPERTY(int ReadType READ getReadTypes WRITE setReadTypes)
    Q_PROPERTY(QString StrComName READ strComName WRITE setStrComName)
    Q_PROPERTY(int DeviceId READ deviceId WRITE setDeviceId)
    Q_PROPERTY(int NetIndex READ netIndex WRITE setNetIndex)
    Q_PROPERTY(int ConnectIndex READ connectIndex WRITE setConnectIndex)
    Q_PROPERTY(bool RefreshSuccessfull READ refreshSuccessfull WRITE setRefreshSuccessfull)
    Q_PROPERTY(bool Refreshing READ refreshing WRITE setRefreshing)
public:
    MonitorRefreshResultMode() = default;
    MonitorRefreshResultMode(const MonitorRefreshResultMode &other);
    MonitorRefreshResultMode &operator=(const MonitorRefreshResultMode &other);

    // The cast is unchecked: a number stored through setCurrentTypes comes back as the enum type
    // even if no enumerator has that value.
    enum_device_Type currentType() const { return enum_device_Type(m_currentType); }
    void setCurrentType(const enum_device_Type &value) { m_currentType = int(value); }
    int getCurrentTypes() const { return m_currentType; }
    void setCurrentTypes(int value) { m_currentType = value; }
    // Works on the same member as getReadTypes, so a value written through either form is seen by
    // both.
    enum_socket_cmd_Type readType() const { return enum_socket_cmd_Type(m_readType); }
    void setReadType(const enum_socket_cmd_Type &value) { m_readType = int(value); }
    int getReadTypes() const { return m_readType; }
    void setReadTypes(int value) { m_readType = value; }
    QString strComName() const { return m_comName; }
    void setStrComName(const QString &value) { m_comName = value; }
    // Held as int here, whereas AppointRefreshModel keeps its device, net and connect numbers in
    // 8, 8 and 16 bits. A value moved from this record to that one has to fit the smaller type.
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int value) { m_deviceId = value; }
    int netIndex() const { return m_netIndex; }
    void setNetIndex(int value) { m_netIndex = value; }
    int connectIndex() const { return m_connectIndex; }
    void setConnectIndex(int value) { m_connectIndex = value; }
    bool refreshSuccessfull() const { return m_success; }
    void setRefreshSuccessfull(bool value) { m_success = value; }
    // Independent of the success flag: changing one never changes the other. Both start false, so
    // a record that was never used reads the same as one that has stopped without success.
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool value) { m_refreshing = value; }

    // The record has no children of its own to prepare, so attaching it is enough. From then on a
    // non-null parent deletes it, which means it must be on the heap or be destroyed or detached
    // before the parent.
    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    // A new record already carries a real device type, so an unset type cannot be told from one
    // set to DeviceTypeSender.
    int m_currentType = DeviceTypeSender;
    int m_readType = 0;
    QString m_comName = QStringLiteral("");
    int m_deviceId = 0;
    int m_netIndex = 0;
    int m_connectIndex = 0;
    bool m_success = false;
    bool m_refreshing = false;
};

// One appointed refresh: the screen whose bit errors are to be checked.
class MONITORSTORE_EXPORT AppointRefreshModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrComName READ strComName WRITE setStrComName)
    Q_PROPERTY(uchar DeviceId READ deviceId WRITE setDeviceId)
    Q_PROPERTY(uchar NetIndex READ netIndex WRITE setNetIndex)
    Q_PROPERTY(ushort ConnectIndex READ connectIndex WRITE setConnectIndex)
    Q_PROPERTY(int SelectIndex READ selectIndex WRITE setSelectIndex)
    Q_PROPERTY(QString ScreenName READ screenName WRITE setScreenName)
    Q_PROPERTY(int setSelectTypes READ getSelectTypes WRITE setSelectTypes)
    Q_PROPERTY(int checkErrorRateNum READ getCheckErrorRateNum WRITE setCheckErrorRateNum)
public:
    AppointRefreshModel() = default;
    AppointRefreshModel(const AppointRefreshModel &other);
    AppointRefreshModel &operator=(const AppointRefreshModel &other);

    QString strComName() const { return m_comName; }
    void setStrComName(const QString &value) { m_comName = value; }
    unsigned char deviceId() const { return m_deviceId; }
    // Holds 0 to 255. A larger int is reduced modulo 256 on the way in, so 256 is stored as 0 and
    // 257 as 1.
    void setDeviceId(const unsigned char &value) { m_deviceId = value; }
    unsigned char netIndex() const { return m_netIndex; }
    void setNetIndex(const unsigned char &value) { m_netIndex = value; }
    unsigned short connectIndex() const { return m_connectIndex; }
    // Holds 0 to 65535; 65536 wraps to 0.
    void setConnectIndex(const unsigned short &value) { m_connectIndex = value; }
    int selectIndex() const { return m_selectIndex; }
    void setSelectIndex(int value) { m_selectIndex = value; }
    QString screenName() const { return m_screenName; }
    void setScreenName(const QString &value) { m_screenName = value; }
    // Shares its member with getSelectTypes and is cast without a check, as in
    // MonitorRefreshResultMode.
    enum_appointrefresh_type selectType() const { return enum_appointrefresh_type(m_selectType); }
    void setSelectType(const enum_appointrefresh_type &value) { m_selectType = int(value); }
    int getSelectTypes() const { return m_selectType; }
    void setSelectTypes(int value) { m_selectType = value; }
    int getCheckErrorRateNum() const { return m_checkCount; }
    void setCheckErrorRateNum(int value) { m_checkCount = value; }

    void prepareForSerializeData(QObject *parent) { setParent(parent); }

private:
    QString m_comName = QStringLiteral("");
    quint8 m_deviceId = 0;
    quint8 m_netIndex = 0;
    quint16 m_connectIndex = 0;
    int m_selectIndex = 0;
    QString m_screenName = QStringLiteral("");
    // One screen is the choice until a caller sets another type.
    int m_selectType = AppointOneScreen;
    int m_checkCount = 0;
};
