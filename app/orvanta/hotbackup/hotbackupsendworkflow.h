#pragma once

#include "graphicalhotbackup.h"
#include "hotbackupsendrules.h"
#include "hotbackuptypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CabinetInfo;
struct DataSendRes;
class DeviceBaseInfo;
class Dialog_Processing;
class HWDeviceBkDataAccessor;
class IOrvServerBaseProxy;
class QWidget;
class SenderPortStateAccessor;
class SingleSenderRedunantAccessor;

// The project's hot-backup relations and the master/slave and port states
// of the sending cards, and the chains that move them to and from the
// cards: a relation write confirmed in an editor (master/slave states, then
// every communication port's redundancy registers and backup area, montage
// control of the backup cards, parameter save), the read-back whenever the
// devices are learnt, the backup-port check before a screen send and the
// clean-up after a factory reset.
//
// The workflow owns the relation lists and records. The consumers that keep
// pointers to the records (device adapter, receiving-card file accessor,
// prestored-picture panel) are refreshed through relationsChanged before any
// replaced record is freed.
class HotBackupSendWorkflow : public QObject
{
    Q_OBJECT
public:
    // What the workflow asks of the rest of the program.
    struct Hooks
    {
        // Every relation, port by port in key order (setSysBackInfoList).
        std::function<void(const QList<BackInfo *> &)> relationsChanged;
        // The device panel marks the backup ports.
        std::function<void()> backupPortsChanged;
        // Screen montage control of the backup sending cards.
        std::function<void(const QList<DeviceBaseInfo *> &)> montageControl;
        // Every online card of the list saves its parameters; the answer
        // comes once. False when the save could not start.
        std::function<bool(const QList<DeviceBaseInfo *> &, std::function<void(bool)>)> saveParameters;
        // Reads the mirror bytes of the listed cards; the answer goes to
        // mirrorDataRead. Writes mirror bytes.
        std::function<void(const QMap<QString, QList<DeviceBaseInfo *>> &)> readMirror;
        std::function<void(const HotBackupSending::MirrorData &)> writeMirror;
    };

    explicit HotBackupSendWorkflow(IOrvServerBaseProxy *proxy, QObject *parent = nullptr);
    ~HotBackupSendWorkflow() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // All sending cards of the project and the cards read from the hardware.
    void setDevices(const QList<DeviceBaseInfo *> &current, const QList<DeviceBaseInfo *> &online);
    QList<DeviceBaseInfo *> curDevList() const { return m_curDevList; }
    void setOnline(bool online) { m_isOnline = online; }
    bool isOnline() const { return m_isOnline; }
    // Where the messages and the busy dialog appear.
    void setMessageParent(QWidget *parent) { m_messageParent = parent; }

    // The relations stay the workflow's; do not keep the list pointers.
    const HotBackupRelationMap &getBackInfoMap() const { return m_backInfoMap; }
    DeviceRoleMap devMStypeMap() const { return m_devMStypeMap; }
    PortLinkStateMap portLinkStateMap() const { return m_portLinkStateMap; }
    const HotBackupRelationMap &curBackInfoMap() const { return m_curBackInfoMap; }
    // Takes over the relations of a project (lists and records).
    void setBackInfoMap(const HotBackupRelationMap &relations);
    // True while relationsChanged reports relations read from the cards'
    // software space: what the cards hold, not an edit of the project.
    bool reportingStoredRelations() const { return m_reportingStored; }
    bool isRunning() const { return m_stage != Stage::Idle; }

    // The editors' hand-overs; the lists and records pass to the workflow.
    void slot_SendHotBackUpInfo(QList<BackInfo *> *lsBackInfo, QString currentPortName,
                                QList<BackInfo *> lsAllComBackInfo, bool isOnline);
    void slot_backInfoData(QMap<QString, QList<BackInfo *> *> backInfoMap,
                           QMap<DeviceBaseInfo *, enumDevMStypeReult> devMStypeMap);
    // Starts a write; the busy dialog's parent is the editor that confirmed.
    void SendBkData(const HotBackupRelationMap &map, QWidget *editor);

    // The hot-backup step of a screen send: every port's relations to the
    // cards, then the montage control of the backup cards. The answer comes
    // once; the send goes on whatever it is, and may name the failed step.
    void writeForScreenSend(std::function<void(bool)> done);

    // Reads relations, master/slave states and port states from the cards.
    void loadSoftSpaceBkInfo();
    // False, after the message, when a cabinet sits on a backup port.
    bool CheckBkPortWithScreen(const QList<CabinetInfo *> &cabinets);
    // Forgets the card's relations and states after its factory reset.
    void removeDataAfterReset(const DeviceBaseInfo *device);
    // A device leaves the project (call before it is deleted): its
    // master/slave and port states, the relations of its communication port
    // that name its index for the main or the backup card, and the record
    // itself (the first online card of a port is found among the others).
    // The consumers get the relations left when some were removed.
    void removeDevice(const DeviceBaseInfo *device);
    // Device matching moved the planned devices of port `from` to the online
    // port `to`: the relations of `from` name `to` for both cards and become
    // those of `to`. The consumers learn it from updateBkInfoToDataAdapter.
    void moveRelationsToPort(const QString &from, const QString &to);
    // Every relation, port by port in key order, to the consumers.
    void updateBkInfoToDataAdapter();
    // Whether the relations need the table editor.
    bool getHotBackupMode() const;
    // The snapshot of the relations in force, taken when the graphical
    // editor opens and after a successful write.
    void setCurBackInfo();
    // The mirror bytes read for the cards named by the relations.
    void mirrorDataRead(const HotBackupSending::MirrorData &data);
    // The graphical editor's refresh of the port states, through the link.
    GraphicalHotBackup::PortStateReader portStateReader() const;
    // The editors asked to close: they are disposed of by the end of a
    // running write, or at once when none runs.
    void setEditorsClosed(bool closed) { m_isHotBKWindowsClosed = closed; }

signals:
    // One per write: true when everything was written (offline: stored).
    void writeFinished(bool ok);
    // The editors may be disposed of now.
    void editorsMayClose();
    // The read-back has stored relations, states or port states.
    void readBackStored();
    // Another list of cards replaced the one held: its records may be freed.
    void devicesReplaced();
    // After both state reads: the cards whose reads failed ("port-index",
    // index from 1), together; not emitted when none failed.
    void readBackFailed(QStringList cards);

private:
    enum class Stage { Idle, Roles, Port, Saving };
    void setDevIsMaster();
    void slot_allSetMesReturn(QMap<DeviceBaseInfo *, bool> results);
    void sendHotBackUpInfo(QList<BackInfo *> *list, const QString &comName, bool isOnline);
    void getBkInfoFromDlg(const QString &comName, QList<BackInfo *> *list);
    void on_sendBKToSS(const QString &comName);
    void completeSingleBkDataAccessor(QList<DataSendRes *> failures, bool ok);
    void nextPortOrSave();
    void NotifySendBkResult(bool ok);
    void mirrorHandOver();
    QMap<QString, DeviceBaseInfo *> getComDevMap() const;
    void completeReadBkDataAccessor();
    void freeRetired();

    IOrvServerBaseProxy *m_proxy = nullptr;
    Hooks m_hooks;
    QList<DeviceBaseInfo *> m_curDevList;
    QList<DeviceBaseInfo *> m_onlineDevList;
    bool m_isOnline = false;
    QPointer<QWidget> m_messageParent;
    // The editor whose confirmation is being written: its result boxes are
    // its own, so that closing them gives the user that editor back.
    QPointer<QWidget> m_confirmingEditor;
    QWidget *resultBoxParent() const;

    HotBackupRelationMap m_backInfoMap;
    bool m_reportingStored = false;
    HotBackupRelationMap m_curBackInfoMap;
    DeviceRoleMap m_devMStypeMap;
    DeviceRoleMap m_dlgDevMStypeMap;
    PortLinkStateMap m_portLinkStateMap;

    // The write in progress: the ports handed over, walked in key order.
    HotBackupRelationMap m_sendBackInfoMap;
    QStringList m_sendPorts;
    int m_sendIndex = 0;
    Stage m_stage = Stage::Idle;
    bool m_isHotBKWindowsClosed = false;
    QPointer<Dialog_Processing> m_bkProcessingDlg;
    QPointer<SingleSenderRedunantAccessor> m_rolesWriter;
    QPointer<HWDeviceBkDataAccessor> m_portWriter;
    QPointer<HWDeviceBkDataAccessor> m_screenSendWriter;
    // Lists replaced in the relation map, freed once the consumers have the
    // new records.
    QList<QList<BackInfo *> *> m_retired;

    // Copies of the relations just written, for the mirror bytes.
    HotBackupRelationMap m_mirrorWritten;

    // The read-back.
    HotBackupRelationMap m_readMap;
    QPointer<HWDeviceBkDataAccessor> m_reader;
    QPointer<SingleSenderRedunantAccessor> m_rolesReader;
    QPointer<SenderPortStateAccessor> m_portStateReader;
    int m_stateReadsPending = 0;
    QStringList m_readFailures;
    void stateReadDone(const QList<DeviceBaseInfo *> &failed);
};
