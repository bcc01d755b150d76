/*
 * Declares two accessors that walk a list of sending devices through a server proxy. One reads and
 * writes the hot-backup role byte, the other reads the link redundancy of the net ports and can
 * reset a device. A caller sets the device list, starts the walk and receives the collected
 * results as a map through a signal. Position, current device, failures and partial results live
 * in members, so walks on the same object share that state.
 */
#pragma once

#include "devicestatus_export.h"
#include "monitorenums.h"
#include "requestchain.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DeviceModelData;
class IOrvServerBaseProxy;
class PackageBase;
class ResultDataOfDevice;
// An opaque declaration is enough to pass the enum by value, but its underlying type must stay the
// same as in the full definition.
enum class EResultType : int;
struct DeviceBase;

// Hot-backup role of a sending device as its backup-information byte tells it.
enum enumDevMStypeReult : int {
    DevMSTypeMaster = 0,
    DevMSTypeSlave = 1,
    // Neither master nor slave; 255 still fits the one byte in which a role travels.
    DevMSTypeNone = 255,
};

// Link-redundancy state of one net port.
struct LinkBKinfo
{
    // A default-made entry reads as not redundant, which is what QMap::value gives for a port
    // without an entry.
    enum_portBK_type_reult result = PortBackupResult0;
    bool isRedundant = false;
};

// Reads the backup-information byte of every sending device of a list, and
// writes roles back (port-group flags, role byte, save to flash, in order).
class DEVICESTATUS_EXPORT SingleSenderRedunantAccessor : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int WriteTimeoutMs = 3000;

    explicit SingleSenderRedunantAccessor(IOrvServerBaseProxy *proxy, QObject *parent = nullptr);
    ~SingleSenderRedunantAccessor() override;

    // Copies the pointers, not the devices: they must stay valid until the walk has ended, and
    // they are also the keys of the result maps.
    void setDevList(const QList<DeviceModelData *> &devices) { m_devices = devices; }
    // False, sending nothing, for an empty device list.
    bool readInfoData();
    void setDevBKResultMap(const QMap<DeviceModelData *, enumDevMStypeReult> &roles);
    void setInfoData() {}

    // Devices whose read failed in the last read walk (the walk goes past them).
    QList<DeviceModelData *> failedDevices() const { return m_failed; }

    static unsigned char roleByte(enumDevMStypeReult role);
    static enumDevMStypeReult roleOf(unsigned char byte);
    // Address of a whole sending device: all ports, all cards.
    static void getSendSenderDevice(const DeviceModelData *device, QString *port, unsigned char *destination,
                                    unsigned char *outputPort, unsigned short *card);

    bool sendMasterOrSlave(const QString &port, unsigned char device, unsigned char startPort, bool flag);
    bool sendSaveCardsParameters(const QString &port, unsigned char device);
    bool setOneDevIsMaster(const QString &port, unsigned char device, const QByteArray &role);
    static void NotifyCompletedResult(ResultDataOfDevice *result, PackageBase *package, bool isWrite, bool &flag,
                                      EResultType type);

public slots:
    void readNextDeviceData();
    void writeNextDeviceData();
    void CompletedReadBkInfos(void *sender, PackageBase *e);
    void CompletedWriteBKinfos(void *sender, PackageBase *e);
    void completedSaveParameters(void *sender, PackageBase *e);

signals:
    // The reference is not const, so a directly connected slot works on the emitted map itself; a
    // receiver that wants to keep the result should copy it.
    void signal_allMesReturn(QMap<DeviceModelData *, enumDevMStypeReult> &roles);
    void signal_allSetMesReturn(QMap<DeviceModelData *, bool> &results);

private:
    void sendPackListToEnd();
    void writePackListToEnd();
    void sendNextWrite();
    void endRead();
    void endWrite();

    QString m_tag = QStringLiteral("readSenderBKinfoSpace");
    QList<DeviceModelData *> m_devices;
    QMap<DeviceModelData *, enumDevMStypeReult> m_roles;
    DeviceModelData *m_current = nullptr;
    // Reading and writing count their positions separately, yet there is only one m_current and
    // one m_chain for both.
    int m_readPosition = 0;
    int m_writePosition = 0;
    QMap<DeviceModelData *, bool> m_writeResults;
    IOrvServerBaseProxy *m_proxy = nullptr;
    QString m_saveTag = QStringLiteral("SaveParameters");
    QString m_flagsTag = QStringLiteral("MasterOrSlaveFlags");

    // The writes of the device now written, in order: flags, role, save.
    struct PendingWrite
    {
        enum Kind { Flags, Role, Save } kind;
        // Of the three senders only sendMasterOrSlave takes a start port, so the value matters for
        // Flags entries alone. Neither field has a default, so set both when queueing a write.
        unsigned char startPort;
    };
    QList<PendingWrite> m_pending;
    bool m_flag = true;
    QByteArray m_roleByte;
    QList<DeviceModelData *> m_failed;
    bool m_writing = false;
    RequestChain m_chain;
};

// Reads the link-redundancy state of every net port of every sending device
// of a list (ports 1-4, 5-8 and 9-16 in turn).
class DEVICESTATUS_EXPORT SenderPortStateAccessor : public QObject
{
    Q_OBJECT
public:
    // The three groups cover 4 + 4 + 8 = 16 ports; a change here needs matching groups, tags and
    // flag lists.
    static constexpr int MaxPorts = 16;

    SenderPortStateAccessor();
    explicit SenderPortStateAccessor(IOrvServerBaseProxy *proxy);
    ~SenderPortStateAccessor() override;

    void setDevList(const QList<DeviceModelData *> &devices) { m_devices = devices; }
    bool readPortInfoData();
    bool resetDeviceNow(DeviceModelData *device);

    QList<DeviceModelData *> failedDevices() const { return m_failed; }

public slots:
    void slot_ondealNextDev();
    void slot_CompletedReadNetworkReadRedundance();
    void CompletedReadNetworkRedundance(void *sender, PackageBase *e);
    void CompletedReadNetworkRedundanceNext(void *sender, PackageBase *e);
    void CompletedReadNetworkRedundanceLast(void *sender, PackageBase *e);
    void slot_CompletedResetDevice(void *sender, PackageBase *e);

signals:
    void sigCompletedReadNetworkReadRedundance();
    void signal_dealNextDev();
    // The outer key is the device, the inner key the port.
    void signal_allPortMesReturn(QMap<DeviceModelData *, QMap<int, LinkBKinfo>> &states);
    void signal_resetDevResult(bool ok);

private:
    enum class Group { Ports1_4, Ports5_8, Ports9_16 };
    void sendPortPackListToEnd();
    void sendGroup(Group group);
    void groupCompleted(Group group, PackageBase *e);
    void giveUpDevice();

    QString m_tag1_4 = QStringLiteral("RedundantStatus1_4");
    QString m_tag5_8 = QStringLiteral("RedundantStatus5_8");
    QString m_tag9_16 = QStringLiteral("RedundantStatus9_16");
    QString m_resetTag = QStringLiteral("ResetDev");
    QList<DeviceModelData *> m_devices;
    QMap<DeviceModelData *, QMap<int, LinkBKinfo>> m_states;
    DeviceModelData *m_current = nullptr;
    int m_netPortCount = 0;
    int m_position = 0;
    IOrvServerBaseProxy *m_proxy = nullptr;
    // Each port group has two lists, one for redundancy and one for link, split in the same way as
    // the tags above.
    QList<bool> m_redundant1_4, m_redundant5_8, m_redundant9_16;
    QList<bool> m_linked1_4, m_linked5_8, m_linked9_16;
    QList<DeviceModelData *> m_failed;
    RequestChain m_chain;
    // A reset has a chain of its own, so beginning or ending the port walk's chain leaves the
    // reset's request state alone.
    RequestChain m_resetChain;
};
