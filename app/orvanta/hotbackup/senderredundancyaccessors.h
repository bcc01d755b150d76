#pragma once

#include "hardwareinteractbase.h"
#include "hotbackuptypes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimer>

class DeviceBaseInfo;
class PackageBase;

// Reads the master/slave state of a list of sending cards, or writes states
// to a set of cards. One object serves one run, which ends with exactly one
// final signal; the receiver disposes of the object.
//
// A read visits the online cards only and goes on past a card that fails;
// those cards are listed by failedDevices(). A write takes the cards by
// port name and index and sends to each, every request awaited in turn, the
// master/slave bytes of the port groups, the backup-flag byte and the
// parameter save; the first failing request ends the run with that card
// false.
class SingleSenderRedunantAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int WriteTimeoutMs = 3000;
    // Added to a request's own time-out before the run stops waiting for it.
    static constexpr int DeadlineMarginMs = 2000;

    explicit SingleSenderRedunantAccessor(IOrvServerBaseProxy *proxy);
    ~SingleSenderRedunantAccessor() override;

    void setDevList(const QList<DeviceBaseInfo *> &devices) { m_devList = devices; }
    // Starts a read; an empty card list starts nothing and emits nothing.
    void readInfoData();
    void setDevBKResultMap(const QMap<DeviceBaseInfo *, enumDevMStypeReult> &states) { m_msTypeMap = states; }
    // Starts a write; an empty map reports an empty result at once.
    void setInfoData();

    QList<DeviceBaseInfo *> failedDevices() const { return m_failed; }
    bool isRunning() const { return m_running; }

    static quint8 flagByte(enumDevMStypeReult state);
    static quint8 portByte(enumDevMStypeReult state);
    // The state of a backup-flag read: 255 for anything but one known byte.
    static enumDevMStypeReult stateOf(const QByteArray &bytes);
    // The start ports of the port groups a card of this many ports has.
    static QList<int> portGroups(int portCount);

signals:
    void signal_allMesReturn(QMap<DeviceBaseInfo *, enumDevMStypeReult> states);
    void signal_allSetMesReturn(QMap<DeviceBaseInfo *, bool> results);

private slots:
    void CompletedReadBkInfos(void *sender, PackageBase *package);
    void CompletedWriteBKinfos(void *sender, PackageBase *package);

private:
    enum class Step { PortGroup, Flag, Save };
    void readNextDeviceData();
    void writeNextDeviceData();
    void sendWriteStep();
    void arm(int timeoutMs);
    bool takeCompletion(PackageBase *package);
    void onDeadline();
    void finishRead();
    void finishWrite();

    const QString m_bkInfoTag = QStringLiteral("readSenderBKinfoSpace");
    const QString m_portGroupTag = QStringLiteral("MasterOrSlaveOfPorts");
    const QString m_saveTag = QStringLiteral("SaveParameters");
    QList<DeviceBaseInfo *> m_devList;
    QMap<DeviceBaseInfo *, enumDevMStypeReult> m_msTypeMap;
    DeviceBaseInfo *m_curDevice = nullptr;
    int m_readIndex = 0;
    QList<DeviceBaseInfo *> m_writeOrder;
    int m_writeIndex = 0;
    QList<int> m_groups;
    int m_groupIndex = 0;
    Step m_step = Step::PortGroup;
    QMap<DeviceBaseInfo *, bool> m_setResultMap;
    QList<DeviceBaseInfo *> m_failed;
    bool m_running = false;
    bool m_writing = false;
    quint64 m_token = 0;
    QTimer m_deadline;
};

// Reads the redundancy state of every output port of a list of sending
// cards: ports 1-4, 5-8 and 9-16 as far as the card has them. Online cards
// only; a card whose read fails gets no entry and the run goes on. One run
// ends with exactly one signal_allPortMesReturn.
class SenderPortStateAccessor : public HardwareInteractBase
{
    Q_OBJECT
public:
    static constexpr int FirstTimeoutMs = 5000;
    static constexpr int NextTimeoutMs = 3000;
    static constexpr int DeadlineMarginMs = 2000;

    explicit SenderPortStateAccessor(IOrvServerBaseProxy *proxy);
    ~SenderPortStateAccessor() override;

    void setDevList(const QList<DeviceBaseInfo *> &devices) { m_devList = devices; }
    // Starts the run; an empty card list starts nothing and emits nothing.
    void readPortInfoData();

    QList<DeviceBaseInfo *> failedDevices() const { return m_failed; }
    bool isRunning() const { return m_running; }

    // The ports of one group reply: state flags and status bits by position.
    static QMap<int, LinkBKinfo> portStates(int firstPort, const QList<bool> &redundant, const QList<bool> &linked);

signals:
    void signal_allPortMesReturn(PortLinkStateMap &states);

private slots:
    void CompletedReadNetworkRedundance(void *sender, PackageBase *package);

private:
    void readNextDevice();
    void readGroup(int group);
    void arm(int timeoutMs);
    void cardFailed();
    void finish();

    const QString m_tag1_4 = QStringLiteral("RedundantStatus1_4");
    const QString m_tag5_8 = QStringLiteral("RedundantStatus5_8");
    const QString m_tag9_16 = QStringLiteral("RedundantStatus9_16");
    QList<DeviceBaseInfo *> m_devList;
    PortLinkStateMap m_portStateMap;
    QMap<int, LinkBKinfo> m_curStates;
    DeviceBaseInfo *m_curDevice = nullptr;
    int m_curPortCount = 0;
    int m_devIndex = 0;
    int m_group = 0;
    QList<DeviceBaseInfo *> m_failed;
    bool m_running = false;
    quint64 m_token = 0;
    QTimer m_deadline;
};
