#pragma once

#include "devicerecords.h"
#include "isoftspaceoperbase.h"
#include "screenconfig_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DeviceBaseInfo;
class IOrvServerBaseProxy;
class PackageBase;
class PackageRequestReadData;

// Software-space interface of the hot-backup area.
class SCREENCONFIG_EXPORT SoftSpaceBackBase
{
public:
    virtual ~SoftSpaceBackBase() = default;
    virtual bool beginReadSoftSpaceBackup(HardwareOperCallback callback, void *user) = 0;
    virtual bool beginWriteSoftSpaceBackup(HardwareOperCallback callback, void *user) = 0;
    virtual bool setBackupInfo(QList<BackInfo *> *relations) = 0;
    virtual bool getBackupInfo(QList<BackInfo *> *relations) = 0;
};

// The hot-backup relations of one link in the backup area of its first
// sending card (software space 0x65000, magic "REDU"): built and written, or
// read back. One object serves one read or one write; an operation started
// with true ends with exactly one callback.
class SCREENCONFIG_EXPORT OldSoftspaceOperBackUp : public QObject, public SoftSpaceBackBase
{
    Q_OBJECT
public:
    static constexpr int AreaBase = 0x05065000;
    static constexpr int HeadLength = 10;
    static constexpr int RecordLength = 16;
    static constexpr int Timeout = 1000;
    static constexpr int FlagLength = 4;

    explicit OldSoftspaceOperBackUp(IOrvServerBaseProxy *proxy);
    ~OldSoftspaceOperBackUp() override;

    void setDevice(DeviceBaseInfo *device) { m_device = device; }
    DeviceBaseInfo *device() const { return m_device; }

    // Builds the area of the link portName from the relation map; false when
    // the map holds no list for it.
    bool cvertDataToBA(const QString &portName, QMap<QString, QList<BackInfo *> *> &relations, bool wholeLength);
    QByteArray areaBytes() const { return m_areaBytes; }

    bool beginWriteSoftSpaceBackup(HardwareOperCallback callback, void *user) override;
    bool beginReadSoftSpaceBackupHead(HardwareOperCallback callback, void *user);
    // Reads the area only when this is the link's first card (index 0).
    bool beginReadSSFlagBackup(HardwareOperCallback callback, void *user);
    // The relations read; the caller owns the records.
    QList<BackInfo *> getBkInfoList() const { return m_relations; }

    // Sends the 4-byte flag read; its reply is only released.
    bool ReadSoftSpaceBkInfo();

    // Not offered by this layout: nothing is sent.
    bool beginReadSoftSpaceBackup(HardwareOperCallback, void *) override { return false; }
    bool setBackupInfo(QList<BackInfo *> *) override { return false; }
    bool getBackupInfo(QList<BackInfo *> *) override { return false; }
    bool beginWriteSSFlagBackup(HardwareOperCallback, void *) { return false; }
    bool beginWriteSoftSpaceBackupHead(HardwareOperCallback, void *) { return false; }

    // Decoding steps of a read: the head (magic, check, body length) and
    // the body (relations appended only when every check holds).
    bool cvertDataToHead(const QByteArray &bytes);
    bool cvertDataToBody(const QByteArray &bytes);
    // Relations carry no identifier here.
    static bool ParseUUID() { return true; }
    static void deleteByteArray() {}

    // Route a package's completion to the read or the write slot of a step.
    void connectPackageCompleteSignal(bool read, PackageBase *package);
    void connectPackageCompleteSignalHead(bool read, PackageBase *package);
    void connectSignalSSFlag(bool read, PackageBase *package);
    void disConnectPackageCompleteSignal(PackageBase *package);

    static bool IsOldSoftSpace(const QByteArray &bytes);
    static quint16 CaculateCRC(const QByteArray &bytes, int start, int count);
    // Decodes the body (body length field and records) into new relations
    // of portName; false, with nothing appended, unless every check holds.
    static bool cvertByteToBkInfo(const QByteArray &body, quint16 bodyLength, quint16 check, const QString &portName,
                                  QList<BackInfo *> &relations);

private slots:
    void onCompleteReadRequest(void *sender, PackageBase *reply);
    void onCompleteWriteRequest(void *sender, PackageBase *reply);
    void onCompleteReadRequestSSFlag(void *sender, PackageBase *reply);
    void onCompleteReadRequestHead(void *sender, PackageBase *reply);
    void onCompleteWriteRequestSSFlag(void *sender, PackageBase *reply);
    void onCompleteWriteRequestHead(void *sender, PackageBase *reply);

private:
    static void ReadSoftSpaceBkCallback(void *sender, HardwareOperResultEventArgs result, void *user);
    bool sendRead(PackageRequestReadData *request, void (OldSoftspaceOperBackUp::*slot)(void *, PackageBase *));
    bool readBackUpData();
    void sendReadOperResult(bool success, const PackageBase *reply);
    void sendWriteOperResult(bool success, const PackageBase *reply);
    static HardwareOperResultEventArgs resultOf(bool success, const PackageBase *reply);

    IOrvServerBaseProxy *m_proxy = nullptr;
    DeviceBaseInfo *m_device = nullptr;
    const QString m_headTag = QStringLiteral("readSoftwareSpace_BKHead");
    const QString m_bodyTag = QStringLiteral("readSoftwareSpace_BKData");
    const QString m_writeTag = QStringLiteral("writeBKDataToSoftSpace");
    const QString m_flagTag = QStringLiteral("ReadSoftSpaceBkFlag");
    HardwareOperCallback m_headCallback = nullptr;
    void *m_headUser = nullptr;
    HardwareOperCallback m_writeCallback = nullptr;
    void *m_writeUser = nullptr;
    HardwareOperCallback m_outerCallback = nullptr;
    void *m_outerUser = nullptr;
    quint16 m_areaField = 0;
    quint16 m_check = 0;
    quint16 m_bodyLength = 0;
    QList<BackInfo *> m_relations;
    QByteArray m_areaBytes;
};
