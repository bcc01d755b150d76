#pragma once

#include "hostlink_export.h"
#include "linkcodec.h"
#include "packagebase.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

// One row of a client's controller table.
class HOSTLINK_EXPORT EquipmentInfo
{
public:
    EquipmentInfo() = default;
    EquipmentInfo(const EquipmentInfo &other) = default;
    EquipmentInfo &operator=(const EquipmentInfo &other) = default;

    quint16 moduleID() const { return m_moduleID; }
    void setModuleID(quint16 id) { m_moduleID = id; }
    int equipTypeCount() const { return m_equipTypeCount; }
    void setEquipTypeCount(int count) { m_equipTypeCount = count; }
    bool bEthenetController() const { return m_ethernet; }
    void setBEthenetController(bool ethernet) { m_ethernet = ethernet; }
    QString firstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString &sn) { m_firstSenderSN = sn; }
    quint32 maxCommuPackageSize() const { return m_maxCommuPackageSize; }
    void setMaxCommuPackageSize(const unsigned &size) { m_maxCommuPackageSize = size; }

private:
    quint16 m_moduleID = 0xFFFF;
    int m_equipTypeCount = 0;
    bool m_ethernet = false;
    QString m_firstSenderSN;
    quint32 m_maxCommuPackageSize = 256;
};

// The same row with its port name, as a message record.
class HOSTLINK_EXPORT EquipmentInfoMsg
{
public:
    QString commPort() const { return m_commPort; }
    void setCommPort(const QString &port) { m_commPort = port; }
    quint16 moduleID() const { return m_moduleID; }
    void setModuleID(quint16 id) { m_moduleID = id; }
    int equipTypeCount() const { return m_equipTypeCount; }
    void setEquipTypeCount(int count) { m_equipTypeCount = count; }
    QString firstSenderSN() const { return m_firstSenderSN; }
    void setFirstSenderSN(const QString &sn) { m_firstSenderSN = sn; }

private:
    QString m_commPort;
    quint16 m_moduleID = 0xFFFF;
    int m_equipTypeCount = 0;
    QString m_firstSenderSN;
};

// One queued link message: a client message waiting to be sent, or a server
// notice waiting to be handled or delivered. Used by both ends of the link.
class HOSTLINK_EXPORT NotifyStruct : public QObject
{
    Q_OBJECT
public:
    explicit NotifyStruct(QObject *parent = nullptr);
    ~NotifyStruct() override;

    // Made when first asked for: no reader of a plain read's records asks,
    // and a random id costs more than the rest of the record.
    QString getId() const;
    void setId(const QString &id) { m_id = id; }
    NotifyTypes notify() const { return m_notify; }
    void setNotify(const NotifyTypes &type) { m_notify = type; }
    MessageIDs sendID() const { return m_sendID; }
    void setSendID(const MessageIDs &id);
    QString info() const { return m_info; }
    void setInfo(const QString &info) { m_info = info; }
    QByteArray getByteArrayInfo() const { return m_bytes; }
    void setByteArrayInfo(const QByteArray &bytes) { m_bytes = bytes; }
    // The whole link payload (type byte and Latin-1 text), made ahead for a
    // text too long to go through info(); when set it is what travels.
    QByteArray linkPayload() const { return m_linkPayload; }
    void setLinkPayload(const QByteArray &payload) { m_linkPayload = payload; }
    // The addressee's session on the device server.
    qint64 wndHandle() const { return m_wndHandle; }
    void setWndHandle(qint64 handle) { m_wndHandle = handle; }
    PackageBase *packe() const { return m_package; }
    void setPacke(PackageBase *package) { m_package = package; }

private:
    mutable QString m_id;
    NotifyTypes m_notify = NotifyTypes(0);
    MessageIDs m_sendID = MessageIDs(0);
    QString m_info;
    QByteArray m_bytes;
    QByteArray m_linkPayload;
    qint64 m_wndHandle = 0;
    PackageBase *m_package = nullptr;
};

// One pending request and the session that owns it (0 on the client side).
class HOSTLINK_EXPORT WndPackageBase : public QObject
{
    Q_OBJECT
public:
    WndPackageBase();
    WndPackageBase(qint64 wndHandle, PackageBase *package);
    WndPackageBase(const WndPackageBase &other);
    WndPackageBase &operator=(const WndPackageBase &other);
    ~WndPackageBase() override;

    PackageBase *package() const { return m_package; }
    void setPackage(PackageBase *package) { m_package = package; }
    qint64 wndHandle() const { return m_wndHandle; }
    void setWndHandle(qint64 handle) { m_wndHandle = handle; }

private:
    qint64 m_wndHandle = 0;
    PackageBase *m_package = nullptr;
};

// One exclusive-mode command and its text form "id,timeout,text".
class HOSTLINK_EXPORT SpecialPackageRequest : public QObject
{
    Q_OBJECT
public:
    SpecialPackageRequest();
    SpecialPackageRequest(int id, quint16 timeOut);
    ~SpecialPackageRequest() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    quint16 timeOut() const { return m_timeOut; }
    void setTimeOut(quint16 timeOut) { m_timeOut = timeOut; }
    QString strData() const { return m_strData; }
    void setStrData(const QString &text) { m_strData = text; }

    QString MakePackage() const;
    bool UnPackage(const QString &text);

private:
    int m_fieldCount = 3;
    int m_id = 0;
    quint16 m_timeOut = 1000;
    QString m_strData;
};

// Signal argument records: valid only while the signal is being raised.

class HOSTLINK_EXPORT BeginPackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit BeginPackageRequestEventArgs(QObject *parent = nullptr);
    ~BeginPackageRequestEventArgs() override;
    PackageBase *Request() const { return m_request; }
    void setRequest(PackageBase *request) { m_request = request; }

private:
    PackageBase *m_request = nullptr;
};

class HOSTLINK_EXPORT CompletePackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit CompletePackageRequestEventArgs(QObject *parent = nullptr);
    ~CompletePackageRequestEventArgs() override;
    PackageBase *Request() const { return m_request; }
    void setRequest(PackageBase *request) { m_request = request; }

private:
    PackageBase *m_request = nullptr;
};

class HOSTLINK_EXPORT RecvedPackageRequestEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit RecvedPackageRequestEventArgs(QObject *parent = nullptr);
    ~RecvedPackageRequestEventArgs() override;
    PackageBase Request() const { return m_request; }
    void setRequest(const PackageBase &request) { m_request = request; }

private:
    PackageBase m_request;
};

class HOSTLINK_EXPORT NotifyRegisterErrorEventArgs
{
public:
    QString ErrInfo() const { return m_errInfo; }
    void setErrInfo(const QString &info) { m_errInfo = info; }

private:
    QString m_errInfo;
};

class HOSTLINK_EXPORT ConnectEquipmentEventArgs
{
public:
    QString PortNam() const { return m_portNam; }
    void setPortNam(const QString &port) { m_portNam = port; }

private:
    QString m_portNam;
};

class HOSTLINK_EXPORT EventArgs
{
};

Q_DECLARE_METATYPE(NotifyRegisterErrorEventArgs *)
Q_DECLARE_METATYPE(ConnectEquipmentEventArgs *)
Q_DECLARE_METATYPE(EventArgs *)
