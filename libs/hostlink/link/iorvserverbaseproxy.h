#pragma once

#include "hostlink_export.h"
#include "linkrecords.h"
#include "packagerequest.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class OrvServerMessageProxy;

// What a client program sees of the device link. The only implementation is
// OrvServerMessageProxy, reached through InstanceServer::getInstance().
class HOSTLINK_EXPORT IOrvServerBaseProxy : public QObject
{
    Q_OBJECT
public:
    using EquipmentMap = QMap<QString, EquipmentInfo *>;

    explicit IOrvServerBaseProxy(QObject *parent = nullptr);
    ~IOrvServerBaseProxy() override;

    virtual void Initalize() {}
    virtual void Terminate() {}
    virtual bool ConnectController() { return true; }
    virtual bool ConnectController(const QString &portName);
    virtual bool SendRequestReadData(PackageRequestReadData *request);
    virtual bool SendRequestReadFile(PackageRequestReadFile *request);
    virtual bool SendRequestReadMemData(PackageRequestReadMemData *request);
    virtual bool SendRequestWriteData(PackageRequestWriteData *request);
    virtual bool SendRequestWriteFile(PackageRequestWriteFile *request);
    virtual bool SendRequestWriteMemData(PackageRequestWriteMemData *request);
    virtual bool CancelServerAllSend() { return true; }
    virtual bool CancelServerSend(const QString &portName);
    virtual bool SendStartRequestSpecialPacke(SpecialPackageRequest *request, int *result);
    virtual bool SendEndRequestSpecialPacke(SpecialPackageRequest *request, int *result);
    virtual bool SendRequestOrder(SpecialPackageRequest *request);

    // A copy of the controller table; the rows are shared with the proxy.
    EquipmentMap EquipmentTable() const;
    void setEquipmentTable(const EquipmentMap &table);
    bool IsRegisted() const { return m_isRegisted.load(); }
    void setIsRegisted(bool registered) { m_isRegisted.store(registered); }
    int HandshakeDeviceServerInterval() const { return m_handshakeInterval; }
    void setHandshakeDeviceServerInterval(int interval) { m_handshakeInterval = interval; }
    void *EquimentObject() const { return m_equipmentObject; }
    void setEquimentObject(void *object) { m_equipmentObject = object; }
    QString ServerVer() const { return m_serverVer; }
    void setServerVer(const QString &version) { m_serverVer = version; }

    void CallBackBroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs e);
    void CallBackBroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs *e);
    void CallBackNotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs e);
    void CallBackBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackCompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs e);
    void CallBackBeginConnectAllController(void *sender, EventArgs e);
    void CallBackCompleteConnectAllController(void *sender, EventArgs e);
    void CallBackEquipmentChangeEvent(void *sender, EventArgs *e);

signals:
    void BroadcastBeginRequestEvent(void *sender, BeginPackageRequestEventArgs *e);
    void BroadcastRecvedReplyEvent(void *sender, CompletePackageRequestEventArgs *e);
    void NotifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);
    void BeginConnectEquipment(void *sender, ConnectEquipmentEventArgs *e);
    void CompleteConnectEquipment(void *sender, ConnectEquipmentEventArgs *e);
    void BeginConnectAllController(void *sender, EventArgs *e);
    void CompleteConnectAllController(void *sender, EventArgs *e);
    void EquipmentChangeEvent(void *sender, EventArgs *e);

protected:
    // Replaces the table under its lock and releases the rows that left it.
    void replaceEquipmentTable(const EquipmentMap &table);
    void releaseEquipmentTable() { replaceEquipmentTable(EquipmentMap()); }

private:
    mutable QMutex m_tableLock;
    EquipmentMap m_equipmentTable;
    std::atomic<bool> m_isRegisted{false};
    int m_handshakeInterval = 0;
    void *m_equipmentObject = nullptr;
    QString m_serverVer;
};

// Holds the process-wide link proxy.
class HOSTLINK_EXPORT InstanceServer : public QObject
{
    Q_OBJECT
public:
    ~InstanceServer() override;
    // Creates the proxy on the first call; make that call on the main thread
    // before any other thread can make it.
    static OrvServerMessageProxy *getInstance();
    // Ends the proxy and its threads, in the thread it lives in. A program
    // calls it once its last user of the link has gone, before the
    // application object goes, so that no link thread still runs while the
    // program's statics are destroyed.
    static void release();

private:
    static OrvServerMessageProxy *m_pInstance;
};
