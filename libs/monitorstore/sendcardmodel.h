#pragma once

#include "monitorenums.h"
#include "monitorstore_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The sending-card model (communication ports, their devices and backup
// relations), the hot-backup set and the version records. Declared
// properties are the serialisation keys; child records are owned through
// the holder's pointers and become framework children only while prepared
// for the serialiser.

class MONITORSTORE_EXPORT BackInfoModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Guid READ getGuid WRITE setGuid)
    Q_PROPERTY(QString MstComName READ getMstComName WRITE setMstComName)
    Q_PROPERTY(int MstDevice READ getMstDevice WRITE setMstDevice)
    Q_PROPERTY(int MstPort READ getMstPort WRITE setMstPort)
    Q_PROPERTY(QString SlvComName READ getSlvComName WRITE setSlvComName)
    Q_PROPERTY(int SlvDevice READ getSlvDevice WRITE setSlvDevice)
    Q_PROPERTY(int SlvPort READ getSlvPort WRITE setSlvPort)
public:
    BackInfoModelData();
    BackInfoModelData(const BackInfoModelData &other);
    BackInfoModelData &operator=(const BackInfoModelData &other);

    QString getGuid() const { return m_guid; }
    void setGuid(const QString &value) { m_guid = value; }
    QString getMstComName() const { return m_mstComName; }
    void setMstComName(const QString &value) { m_mstComName = value; }
    int getMstDevice() const { return m_mstDevice; }
    void setMstDevice(const int &value) { m_mstDevice = value; }
    int getMstPort() const { return m_mstPort; }
    void setMstPort(const int &value) { m_mstPort = value; }
    QString getSlvComName() const { return m_slvComName; }
    void setSlvComName(const QString &value) { m_slvComName = value; }
    int getSlvDevice() const { return m_slvDevice; }
    void setSlvDevice(const int &value) { m_slvDevice = value; }
    int getSlvPort() const { return m_slvPort; }
    void setSlvPort(const int &value) { m_slvPort = value; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QString m_guid = QStringLiteral("");
    QString m_mstComName = QStringLiteral("");
    int m_mstDevice = 0;
    int m_mstPort = 0;
    QString m_slvComName = QStringLiteral("");
    int m_slvDevice = 0;
    int m_slvPort = 0;
};

class MONITORSTORE_EXPORT ResulutionModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int XResulution READ getIXResulution WRITE setIXResulution)
    Q_PROPERTY(int YResulution READ getIYResulution WRITE setIYResulution)
    Q_PROPERTY(double Frequece READ getDFrequece WRITE setDFrequece)
public:
    ResulutionModelData();
    ResulutionModelData(const ResulutionModelData &other);
    ResulutionModelData &operator=(const ResulutionModelData &other);

    int getIXResulution() const { return m_x; }
    void setIXResulution(int value) { m_x = value; }
    int getIYResulution() const { return m_y; }
    void setIYResulution(int value) { m_y = value; }
    double getDFrequece() const { return m_frequency; }
    void setDFrequece(double value) { m_frequency = value; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_x = 0;
    int m_y = 0;
    double m_frequency = 0.0;
};

class MONITORSTORE_EXPORT SignalSourceModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int SignalType READ getSignalType WRITE setSignalTypeValue)
    Q_PROPERTY(int StatusType READ getStatusType WRITE setStatusType)
    Q_PROPERTY(int StatusBackup READ getIStatusBackup WRITE setIStatusBackup)
    Q_PROPERTY(uchar DviFlagFor4K READ getIDviFlagFor4K WRITE setIDviFlagFor4K)
public:
    SignalSourceModelData();
    SignalSourceModelData(const SignalSourceModelData &other);
    SignalSourceModelData &operator=(const SignalSourceModelData &other);

    int getSignalType() const { return m_signalType; }
    void setSignalTypeValue(int value) { m_signalType = value; }
    enumVideoSource getVideoSource() const { return enumVideoSource(m_signalType); }
    void setSignalType(enumVideoSource value) { m_signalType = int(value); }

    int getStatusType() const { return m_statusType; }
    void setStatusType(int value) { m_statusType = value; }
    enumVideoSourceStatus getIStatusSignal() const { return enumVideoSourceStatus(m_statusType); }
    void setIStatusSignal(enumVideoSourceStatus value) { m_statusType = int(value); }

    int getIStatusBackup() const { return m_statusBackup; }
    void setIStatusBackup(int value) { m_statusBackup = value; }
    unsigned char getIDviFlagFor4K() const { return m_dviFlagFor4K; }
    void setIDviFlagFor4K(const unsigned char &value) { m_dviFlagFor4K = value; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_signalType = VideoSourceNone;
    int m_statusType = VideoSourceNotRead;
    int m_statusBackup = 0;
    quint8 m_dviFlagFor4K = 255;
};

class MONITORSTORE_EXPORT NetPortHotBackupStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsRedundant READ getIsRedundant WRITE setIsRedundant)
    Q_PROPERTY(int Result READ getResultType WRITE setResultType)
public:
    NetPortHotBackupStatus();
    NetPortHotBackupStatus(const NetPortHotBackupStatus &other);
    NetPortHotBackupStatus &operator=(const NetPortHotBackupStatus &other);

    bool getIsRedundant() const { return m_isRedundant; }
    void setIsRedundant(bool value) { m_isRedundant = value; }
    int getResultType() const { return m_result; }
    void setResultType(int value) { m_result = value; }
    enum_portBK_type_reult getResult() const { return enum_portBK_type_reult(m_result); }
    void setResult(enum_portBK_type_reult value) { m_result = int(value); }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    bool m_isRedundant = false;
    int m_result = PortBackupResultNone;
};

class MONITORSTORE_EXPORT DeviceModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WorkStatus READ getIWorkStatus WRITE setIWorkStatus)
    Q_PROPERTY(int ModelID READ getModelID WRITE setModelID)
    Q_PROPERTY(QString SN READ getStrSN WRITE setStrSN)
    Q_PROPERTY(QString CommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(int DeviceID READ getDeviceId WRITE setDeviceId)
    Q_PROPERTY(int NetportCount READ getNetportCount WRITE setNetportCount)
    Q_PROPERTY(QString DeviceType READ getDeviceType WRITE setDeviceType)
    Q_PROPERTY(int DeviceStatus READ getDeviceStatusValue WRITE setDeviceStatusValue)
    Q_PROPERTY(int DeviceHotBackupType READ getDeviceHotBackupType WRITE setDeviceSHotBackupType)
    Q_PROPERTY(bool ISStitchingMode READ getIsStitchingMode WRITE setIsStitchingMode)
    Q_PROPERTY(bool IsHighVersion READ getIsHighVersion WRITE setIsHighVersion)
public:
    DeviceModelData();
    DeviceModelData(const DeviceModelData &other);
    DeviceModelData &operator=(const DeviceModelData &other);
    ~DeviceModelData() override;

    int getIWorkStatus() const { return m_workStatus; }
    void setIWorkStatus(int value) { m_workStatus = value; }
    int getModelID() const { return m_modelId; }
    void setModelID(int value) { m_modelId = value; }
    QString getStrSN() const { return m_sn; }
    void setStrSN(const QString &value) { m_sn = value; }
    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString &value) { m_commPortName = value; }
    int getDeviceId() const { return m_deviceId; }
    void setDeviceId(int value) { m_deviceId = value; }
    int getNetportCount() const { return m_netportCount; }
    void setNetportCount(int value) { m_netportCount = value; }
    QString getDeviceType() const { return m_deviceType; }
    void setDeviceType(const QString &value) { m_deviceType = value; }

    int getDeviceStatusValue() const { return m_deviceStatus; }
    void setDeviceStatusValue(int value) { m_deviceStatus = value; }
    enum_device_status getDeviceStatus() const { return enum_device_status(m_deviceStatus); }
    void setDeviceStatus(enum_device_status value) { m_deviceStatus = int(value); }

    int getDeviceHotBackupType() const { return m_hotBackupType; }
    void setDeviceSHotBackupType(int value) { m_hotBackupType = value; }
    enum_device_hotbackup_type getDevHotBackupType() const { return enum_device_hotbackup_type(m_hotBackupType); }
    void setDeviceHotBackupType(enum_device_hotbackup_type value) { m_hotBackupType = int(value); }

    bool getIsStitchingMode() const { return m_isStitchingMode; }
    void setIsStitchingMode(bool value) { m_isStitchingMode = value; }
    bool getIsHighVersion() const { return m_isHighVersion; }
    void setIsHighVersion(bool value) { m_isHighVersion = value; }

    // Own children; a setter takes the given record over (the previous one
    // is the caller's to delete). Never given null.
    ResulutionModelData *getResulution() const { return m_resolution; }
    void setResulution(ResulutionModelData *resolution);
    SignalSourceModelData *getSignalSource() const { return m_signalSource; }
    void setignalSource(SignalSourceModelData *signalSource);

    QList<NetPortHotBackupStatus *> getLsNetPortRedundancyStatus() const { return m_portStatus; }
    // Deletes the own status records and takes the given ones over.
    void setLsNetPortRedundancyStatus(QList<NetPortHotBackupStatus *> &statusList);

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_workStatus = 0;
    int m_modelId = 0;
    QString m_sn = QStringLiteral("");
    QString m_commPortName = QStringLiteral("");
    int m_deviceId = 0;
    int m_netportCount = 0;
    QString m_deviceType = QStringLiteral("");
    int m_deviceStatus = DeviceStatusNormal;
    int m_hotBackupType = DeviceHotBackupNone;
    bool m_isStitchingMode = true;
    bool m_isHighVersion = false;
    ResulutionModelData *m_resolution = nullptr;
    SignalSourceModelData *m_signalSource = nullptr;
    QList<NetPortHotBackupStatus *> m_portStatus;
};

class MONITORSTORE_EXPORT SendCardPortModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CommPortName READ getStrCommPortName WRITE setStrCommPortName)
public:
    SendCardPortModelData();
    SendCardPortModelData(const SendCardPortModelData &other);
    SendCardPortModelData &operator=(const SendCardPortModelData &other);
    ~SendCardPortModelData() override;

    QString getStrCommPortName() const { return m_commPortName; }
    void setStrCommPortName(const QString &value) { m_commPortName = value; }

    QList<BackInfoModelData *> getListModelSendCardRedundancy() const { return m_redundancy; }
    // Deletes the own relations, keeps copies of the given ones and deletes those.
    void setListModelSendCardRedundancy(QList<BackInfoModelData *> &relations);
    QList<DeviceModelData *> getListModelSendCardUnit() const { return m_units; }
    // Deletes the own devices, keeps copies of the given ones and deletes those.
    void setListModelSendCardUnit(QList<DeviceModelData *> &devices);

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QString m_commPortName = QStringLiteral("");
    QList<BackInfoModelData *> m_redundancy;
    QList<DeviceModelData *> m_units;
};

class MONITORSTORE_EXPORT SendCardModelData : public QObject
{
    Q_OBJECT
public:
    SendCardModelData();
    SendCardModelData(const SendCardModelData &other);
    SendCardModelData &operator=(const SendCardModelData &other);
    ~SendCardModelData() override;

    QMap<QString, SendCardPortModelData *> getMapModelSendCardPort() const { return m_ports; }
    // copy true: keeps copies of the given records and deletes them (the
    // caller's map is emptied); copy false: the given map becomes the own one.
    void setMapModelSendCardPort(QMap<QString, SendCardPortModelData *> &ports, bool copy);
    void deleteMapSenderCard();

    void prepareForSerializeData(QObject *parent);
    void prepareForSerializeData() {}
    void prepareForDeserializeData() {}

private:
    QMap<QString, SendCardPortModelData *> m_ports;
};

class MONITORSTORE_EXPORT HotBackupModelData : public QObject
{
    Q_OBJECT
public:
    HotBackupModelData();
    HotBackupModelData(const HotBackupModelData &other);
    HotBackupModelData &operator=(const HotBackupModelData &other);
    ~HotBackupModelData() override;

    QList<BackInfoModelData *> getListModelSendCardRedundancy() const { return m_redundancy; }
    // Deletes the own relations and keeps copies; the given ones stay the caller's.
    void setListModelSendCardRedundancy(QList<BackInfoModelData *> &relations);

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    QList<BackInfoModelData *> m_redundancy;
};

class MONITORSTORE_EXPORT ProgramModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int VersionType READ getVersionType WRITE setVersionType)
    Q_PROPERTY(QString VersionName READ getVersionName WRITE setVersionName)
    Q_PROPERTY(QString Frimware READ getStrFrimware WRITE setStrFrimware)
    Q_PROPERTY(QString Mark READ getStrMark WRITE setStrMark)
public:
    ProgramModelData();
    ProgramModelData(enum_dev_version_type type, const QString &firmware, const QString &mark);
    ProgramModelData(const QString &versionName, const QString &firmware, const QString &mark);
    ProgramModelData(const ProgramModelData &other);
    ProgramModelData &operator=(const ProgramModelData &other);

    int getVersionType() const { return m_versionType; }
    void setVersionType(int value) { m_versionType = value; }
    enum_dev_version_type getStrName() const { return enum_dev_version_type(m_versionType); }
    void setStrName(enum_dev_version_type value) { m_versionType = int(value); }
    QString getVersionName() const { return m_versionName; }
    void setVersionName(const QString &value) { m_versionName = value; }
    QString getStrFrimware() const { return m_firmware; }
    void setStrFrimware(const QString &value) { m_firmware = value; }
    QString getStrMark() const { return m_mark; }
    void setStrMark(const QString &value) { m_mark = value; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_versionType = VersionUnspecified;
    QString m_versionName = QStringLiteral("");
    QString m_firmware = QStringLiteral("");
    QString m_mark = QStringLiteral("");
};

class MONITORSTORE_EXPORT FirmwareVersionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DeviceType READ getDeviceType WRITE setDeviceType)
    Q_PROPERTY(QString PortName READ getStrPortName WRITE setStePortName)
    Q_PROPERTY(uchar DeviceID READ getIDeviceID WRITE setIDeviceID)
    Q_PROPERTY(uchar NetPortID READ getINetPortID WRITE setINetPortID)
    Q_PROPERTY(ushort ConnectID READ getIConnectID WRITE setIConnectID)
    Q_PROPERTY(QString deviceName READ getDeviceName WRITE setDeviceName)
    Q_PROPERTY(int modeID READ getModeID WRITE setModeID)
    Q_PROPERTY(QString scannerCardName READ getScannerCardName WRITE setScannerCardName)
public:
    FirmwareVersionInfo();
    FirmwareVersionInfo(const FirmwareVersionInfo &other);
    FirmwareVersionInfo &operator=(const FirmwareVersionInfo &other);
    ~FirmwareVersionInfo() override;

    int getDeviceType() const { return m_deviceType; }
    void setDeviceType(int value) { m_deviceType = value; }
    enum_device_Type getDeviceVersion() const { return enum_device_Type(m_deviceType); }
    void setDeviceVersion(enum_device_Type value) { m_deviceType = int(value); }
    QString getStrPortName() const { return m_portName; }
    void setStePortName(const QString &value) { m_portName = value; }
    unsigned char getIDeviceID() const { return m_deviceId; }
    void setIDeviceID(const unsigned char &value) { m_deviceId = value; }
    unsigned char getINetPortID() const { return m_netPortId; }
    void setINetPortID(const unsigned char &value) { m_netPortId = value; }
    unsigned short getIConnectID() const { return m_connectId; }
    void setIConnectID(const unsigned short &value) { m_connectId = value; }
    QString getDeviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value) { m_deviceName = value; }
    int getModeID() const { return m_modeId; }
    void setModeID(int value) { m_modeId = value; }
    QString getScannerCardName() const { return m_scannerCardName; }
    void setScannerCardName(const QString &value) { m_scannerCardName = value; }

    QList<ProgramModelData *> getListProgramInfo() const { return m_programs; }
    // Takes the given lines as its list; the previous lines are not deleted
    // (callers pass the list from getListProgramInfo with lines appended).
    void setListProgramInfo(QList<ProgramModelData *> &programs) { m_programs = programs; }

    void prepareForSerializeData(QObject *parent);
    void prepareForDeserializeData() {}

private:
    int m_deviceType = DeviceTypeSender;
    QString m_portName = QStringLiteral("");
    quint8 m_deviceId = 0;
    quint8 m_netPortId = 0;
    quint16 m_connectId = 0;
    QString m_deviceName = QStringLiteral("");
    int m_modeId = 0;
    QString m_scannerCardName = QStringLiteral("");
    QList<ProgramModelData *> m_programs;
};
