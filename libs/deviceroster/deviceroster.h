/*
 * Declares a roster singleton and the lockable device row it hands out. Callers fetch the
 * singleton, bring the link up with initProcess and then take rows from the signals, from
 * GetSendDeviceList or from the cached getUsefulDevice. The wanted model IDs and the cached rows
 * are the state these calls share, and rows leave the roster as copies.
 */
#pragma once

#include "deviceroster_export.h"
#include "linkrecords.h"

#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

class OrvServerMessageProxy;
class QProcess;
class QThread;

// One device of the roster: a controller's cascade position on one port.
class DEVICEROSTER_EXPORT STDevBaseInfo : public QObject
{
    Q_OBJECT
public:
    STDevBaseInfo();
    STDevBaseInfo(int devModelID, const QString &commPortName, signed char connectID, short portCount,
                  bool isOnlineState);
    STDevBaseInfo(const STDevBaseInfo &other);
    STDevBaseInfo &operator=(const STDevBaseInfo &other);
    ~STDevBaseInfo() override;

    void setDevModelID(int id);
    void setCommPortName(const QString &name);
    void setConnectID(signed char id);
    void setPortCount(short count);
    void setIsOnlineState(bool online);
    int getDevModelID() const;
    QString getCommPortName() const;
    signed char getConnectID() const;
    short getPortCount() const;
    bool getIsOnlineState() const;

    bool operator==(const STDevBaseInfo &other) const;
    bool operator<(const STDevBaseInfo &other) const;

signals:
    void signal_DeviceBaseInfo_Chaged();

private:
    QString sortKey() const;

    int m_devModelID = 0;
    QString m_commPortName;
    signed char m_connectID = 0;
    short m_portCount = 4;
    bool m_isOnlineState = false;
    // Mutable because the const getters, and copying from a const row, have to lock it.
    mutable QReadWriteLock m_lock;
};

// Starts the device server, attaches the process-wide link proxy to it and
// turns the proxy's controller table into a flat device list.
class DEVICEROSTER_EXPORT DeviceRoster : public QObject
{
    Q_OBJECT
public:
    static DeviceRoster *getInstance();
    static void deleteInstance();

    // The device server program beside the running one.
    static QString serverProgram();

    bool initProcess();
    bool reStartServer();
    bool reconnectdev();
    bool reRegister();
    bool reconnectByPort(const QString &port);
    bool closeProcess(const QString &processName);
    void GetSendDeviceList(QList<STDevBaseInfo> &out);
    bool IsConnectHW() const;
    // Returns the rows of the last rebuild without asking the proxy; empty before the first one.
    QList<STDevBaseInfo> getUsefulDevice() const { return m_devices; }
    QList<STDevBaseInfo> setCurrentDevModelId(int id) const;
    // Takes effect at the next rebuild; rows already cached are not filtered again.
    void setNeedTogetModeIdList(const QList<int> &ids) { m_wantedModelIds = ids; }
    void deletedeviceInfoListLater() { m_devices.clear(); }
    void delayTimeOut(int ms);
    bool enumAndTerminateProcess(char *, QString *, bool) { return false; }
    QString getProcessPath(int) { return QString(); }

    // Builds the rows of a controller table (ascending port order).
    static QList<STDevBaseInfo> devicesOf(const QMap<QString, EquipmentInfo *> &table, const QList<int> &wanted);

signals:
    void signals_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void signals_completeConnectAllController(QList<STDevBaseInfo> devices);
    void signals_completeChangeDevice(QList<STDevBaseInfo> devices);

public slots:
    void slot_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void slot_completeConnectAllController(void *sender, EventArgs *e);
    void slot_completeChangeDevice(void *sender, EventArgs *e);

private:
    DeviceRoster();
    ~DeviceRoster() override;

    bool startServer();
    bool initServer();
    void unregister();

    static DeviceRoster *s_instance;
    // Null until initServer has run. Process-wide and not owned: the destructor moves it back to
    // the roster's thread but does not delete it.
    OrvServerMessageProxy *m_proxy = nullptr;
    QThread *m_linkThread = nullptr;
    QList<STDevBaseInfo> m_devices;
    // Model IDs to keep when rows are built; empty means no filter.
    QList<int> m_wantedModelIds;
    QProcess *m_process;
};

// Lets rows travel in QVariant and in queued signals. The type must keep a public default
// constructor, copy constructor and destructor for this.
Q_DECLARE_METATYPE(STDevBaseInfo)
Q_DECLARE_METATYPE(QList<STDevBaseInfo>)
