/*
 * Carries relations from the editors to the sending cards and back. An online write runs in
 * stages, each started by the answer to the one before: card roles, then the relations port by
 * port, then the save, and NotifySendBkResult ends it on success or failure. Offline, the
 * relations are only stored. The lists in m_backInfoMap are the current state; replaced records
 * wait in m_retired until the relationsChanged hook has received the new ones. A read-back fills a
 * separate map first, then replaces the lists port by port and starts two state reads.
 */
#include "hotbackupsendworkflow.h"

#include "cabinetinfo.h"
#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "dialogprocessing.h"
#include "hwdevicebkdataaccessor.h"
#include "senderredundancyaccessors.h"

#include <QCoreApplication>

#include <iterator>

namespace {

void freeMap(HotBackupRelationMap &map)
{
    HotBackupSending::clearRelations(map);
}

} // namespace

HotBackupSendWorkflow::HotBackupSendWorkflow(IOrvServerBaseProxy *proxy, QObject *parent)
    : QObject(parent)
    , m_proxy(proxy)
{
}

HotBackupSendWorkflow::~HotBackupSendWorkflow()
{
    // The accessors go first, since some of them were given the addresses of m_backInfoMap and
    // m_readMap.
    delete m_rolesWriter;
    delete m_portWriter;
    delete m_screenSendWriter;
    delete m_reader;
    delete m_rolesReader;
    delete m_portStateReader;
    delete m_bkProcessingDlg;
    freeMap(m_readMap);
    freeMap(m_curBackInfoMap);
    freeMap(m_mirrorWritten);
    // Lists of a write not stored yet are the workflow's as well.
    for (auto it = m_sendBackInfoMap.begin(); it != m_sendBackInfoMap.end(); ++it) {
        // After a port is stored, both maps hold the same list, which must be freed only once. The
        // comparison needs m_backInfoMap intact, so that map is freed after this loop.
        if (m_backInfoMap.value(it.key()) != it.value() && it.value()) {
            qDeleteAll(*it.value());
            delete it.value();
        }
    }
    freeMap(m_backInfoMap);
    for (QList<BackInfo *> *list : qAsConst(m_retired)) {
        qDeleteAll(*list);
        delete list;
    }
}

void HotBackupSendWorkflow::setDevices(const QList<DeviceBaseInfo *> &current, const QList<DeviceBaseInfo *> &online)
{
    // Compares addresses and order, so a list rebuilt with new records counts as replaced even
    // when it describes the same cards.
    const bool replaced = current != m_curDevList;
    m_curDevList = current;
    m_onlineDevList = online;
    // State reads keyed by the old device records are no longer wanted.
    delete m_rolesReader;
    delete m_portStateReader;
    // Nor the states kept of them: an editor would read the freed records.
    // Compared by address only, as they may be gone already.
    const auto keepCurrent = [&current](auto &states) {
        for (auto it = states.begin(); it != states.end();)
            it = current.contains(it.key()) ? std::next(it) : states.erase(it);
    };
    keepCurrent(m_devMStypeMap);
    keepCurrent(m_dlgDevMStypeMap);
    keepCurrent(m_portLinkStateMap);
    if (replaced)
        emit devicesReplaced();
}

// Takes over the lists in relations. They must not be lists already held in m_backInfoMap, because
// all of those are retired and then freed by the update below.
void HotBackupSendWorkflow::setBackInfoMap(const HotBackupRelationMap &relations)
{
    for (QList<BackInfo *> *list : qAsConst(m_backInfoMap)) {
        if (list)
            m_retired << list;
    }
    m_backInfoMap = relations;
    updateBkInfoToDataAdapter();
}

// ---- hand-overs of the editors --------------------------------------------

void HotBackupSendWorkflow::slot_SendHotBackUpInfo(QList<BackInfo *> *lsBackInfo, QString currentPortName,
                                                   QList<BackInfo *>, bool)
{
    // A null list leaves the map empty, and SendBkData then treats it as nothing to send.
    HotBackupRelationMap map;
    if (lsBackInfo)
        map.insert(currentPortName, lsBackInfo);
    // This hand-over carries no card roles, so those left from an earlier one must not be written
    // with it.
    m_dlgDevMStypeMap.clear();
    SendBkData(map, qobject_cast<QWidget *>(sender()));
}

void HotBackupSendWorkflow::slot_backInfoData(QMap<QString, QList<BackInfo *> *> backInfoMap,
                                              QMap<DeviceBaseInfo *, enumDevMStypeReult> devMStypeMap)
{
    m_dlgDevMStypeMap = devMStypeMap;
    SendBkData(backInfoMap, qobject_cast<QWidget *>(sender()));
}

// Evaluated anew for each message box, since the editor may be hidden by the time a result
// arrives.
QWidget *HotBackupSendWorkflow::resultBoxParent() const
{
    if (m_confirmingEditor && m_confirmingEditor->isVisible())
        return m_confirmingEditor;
    return m_messageParent;
}

// Takes ownership of the lists in map. Each early return with lists in hand frees them; otherwise
// they move to m_sendBackInfoMap, and from there to m_backInfoMap as each port is reached.
void HotBackupSendWorkflow::SendBkData(const HotBackupRelationMap &map, QWidget *editor)
{
    HotBackupRelationMap handed = map;
    if (isRunning()) {
        // One write at a time; the editors sit under the busy dialog.
        freeMap(handed);
        return;
    }
    // Set before the first message box, because resultBoxParent reads it.
    m_confirmingEditor = editor;
    if (m_curDevList.isEmpty()) {
        freeMap(handed);
        HotBackup::warning(resultBoxParent(), QCoreApplication::translate("HotBackup", "设备不存在!"));
        return;
    }
    if (handed.isEmpty()) {
        // Offline, an empty hand-over ends silently. In neither case is writeFinished emitted.
        if (m_isOnline)
            HotBackup::warning(resultBoxParent(), QCoreApplication::translate("HotBackup", "无数据发送!"));
        return;
    }
    m_sendBackInfoMap = handed;
    m_sendPorts = handed.keys();
    m_sendIndex = 0;
    // Offline, the ports are stored in one pass without waiting for answers, and the roles are
    // taken over directly.
    if (!m_isOnline) {
        m_devMStypeMap = m_dlgDevMStypeMap;
        m_stage = Stage::Port;
        for (; m_sendIndex < m_sendPorts.size(); ++m_sendIndex) {
            const QString port = m_sendPorts.at(m_sendIndex);
            sendHotBackUpInfo(m_sendBackInfoMap.value(port), port, false);
        }
        m_stage = Stage::Idle;
        // Clears the pointers only; the lists now belong to m_backInfoMap.
        m_sendBackInfoMap.clear();
        HotBackup::information(resultBoxParent(), QCoreApplication::translate("HotBackup", "保存成功!"));
        emit writeFinished(true);
        return;
    }
    if (m_bkProcessingDlg) {
        // The old dialog may still have events pending, so it is hidden now and deleted by the
        // event loop.
        m_bkProcessingDlg->hide();
        m_bkProcessingDlg->deleteLater();
    }
    m_bkProcessingDlg = new Dialog_Processing(editor);
    m_bkProcessingDlg->setTextLabelValue(
        QCoreApplication::translate("HotBackup", "正在发送并固化备份信息到硬件，请稍候。"), false);
    m_bkProcessingDlg->show();
    setDevIsMaster();
}

// ---- online write ---------------------------------------------------------

void HotBackupSendWorkflow::setDevIsMaster()
{
    m_stage = Stage::Roles;
    m_devMStypeMap = m_dlgDevMStypeMap;
    // The writer gets copies of the card records: the device list may be
    // rebuilt while it runs.
    auto *writer = new SingleSenderRedunantAccessor(m_proxy);
    QMap<DeviceBaseInfo *, enumDevMStypeReult> states;
    for (auto it = m_dlgDevMStypeMap.cbegin(); it != m_dlgDevMStypeMap.cend(); ++it) {
        // Null keys are dropped because the record is copied through the pointer.
        if (it.key())
            states.insert(new DeviceBaseInfo(*it.key()), it.value());
    }
    const QList<DeviceBaseInfo *> copies = states.keys();
    // The copies are freed when the writer is destroyed, however that happens. The lambda holds
    // its own list and uses nothing of the workflow.
    connect(writer, &QObject::destroyed, [copies] { qDeleteAll(copies); });
    m_rolesWriter = writer;
    connect(writer, &SingleSenderRedunantAccessor::signal_allSetMesReturn, this,
            &HotBackupSendWorkflow::slot_allSetMesReturn);
    writer->setDevBKResultMap(states);
    writer->setInfoData();
}

// The first failed card ends the write before any relation is stored. An empty result holds no
// failure, so a hand-over without roles can go on to the ports.
void HotBackupSendWorkflow::slot_allSetMesReturn(QMap<DeviceBaseInfo *, bool> results)
{
    if (m_rolesWriter) {
        // The writer is the sender of the signal being handled, so it must not be deleted inside
        // this call.
        m_rolesWriter->deleteLater();
        m_rolesWriter = nullptr;
    }
    for (bool ok : qAsConst(results)) {
        if (!ok) {
            NotifySendBkResult(false);
            return;
        }
    }
    m_stage = Stage::Port;
    const QString port = m_sendPorts.value(m_sendIndex);
    sendHotBackUpInfo(m_sendBackInfoMap.value(port), port, m_isOnline);
}

// The relations are stored and announced before the hardware write, because the accessor works on
// m_backInfoMap. A failed write does not put the former relations back.
void HotBackupSendWorkflow::sendHotBackUpInfo(QList<BackInfo *> *list, const QString &comName, bool isOnline)
{
    // The list may be merged and deleted by this call, so it must not be used after it.
    getBkInfoFromDlg(comName, list);
    updateBkInfoToDataAdapter();
    if (m_hooks.backupPortsChanged)
        m_hooks.backupPortsChanged();
    if (isOnline)
        on_sendBKToSS(comName);
}

// Stores the list as the relations of the port. A new port takes the list object itself, a known
// port takes only its records, and a list that is already the stored one needs nothing.
void HotBackupSendWorkflow::getBkInfoFromDlg(const QString &comName, QList<BackInfo *> *list)
{
    if (!list)
        return;
    QList<BackInfo *> *kept = m_backInfoMap.value(comName, nullptr);
    if (!kept) {
        m_backInfoMap.insert(comName, list);
        return;
    }
    if (kept == list)
        return;
    // The port keeps its list object; the old records wait until the
    // consumers have the new ones.
    m_retired << new QList<BackInfo *>(*kept);
    *kept = *list;
    // Frees only the container; its records now belong to kept.
    delete list;
    // The send map must follow to the kept list, or later steps would read the deleted container.
    m_sendBackInfoMap.insert(comName, kept);
}

// Call this after each change of m_backInfoMap. The hook gets the records themselves in one flat
// list, not copies, so retired records may be freed only after it has replaced the ones it held.
void HotBackupSendWorkflow::updateBkInfoToDataAdapter()
{
    QList<BackInfo *> all;
    for (const QList<BackInfo *> *list : qAsConst(m_backInfoMap)) {
        if (list)
            all += *list;
    }
    if (m_hooks.relationsChanged)
        m_hooks.relationsChanged(all);
    freeRetired();
}

void HotBackupSendWorkflow::freeRetired()
{
    for (QList<BackInfo *> *list : qAsConst(m_retired)) {
        qDeleteAll(*list);
        delete list;
    }
    m_retired.clear();
}

// Picks the first online card of each port as the one to reach it by; ports with no online card
// are absent.
QMap<QString, DeviceBaseInfo *> HotBackupSendWorkflow::getComDevMap() const
{
    QMap<QString, DeviceBaseInfo *> map;
    for (DeviceBaseInfo *device : m_curDevList) {
        if (device && device->getDevOnlineState() == 1 && !map.contains(device->getCommPortName()))
            map.insert(device->getCommPortName(), device);
    }
    return map;
}

namespace {
// The backup-area accessor deletes its device records: it gets copies.
QMap<QString, DeviceBaseInfo *> copiesOf(const QMap<QString, DeviceBaseInfo *> &devices)
{
    // The values must not be null; getComDevMap ensures this by skipping null cards.
    QMap<QString, DeviceBaseInfo *> copies;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        copies.insert(it.key(), new DeviceBaseInfo(*it.value()));
    return copies;
}
} // namespace

void HotBackupSendWorkflow::on_sendBKToSS(const QString &comName)
{
    m_portWriter = new HWDeviceBkDataAccessor(m_proxy, copiesOf(getComDevMap()), &m_backInfoMap);
    connect(m_portWriter, &HWAccessorResData::notifySendBkResult, this,
            &HotBackupSendWorkflow::completeSingleBkDataAccessor);
    // When the send does not start, the write ends here as failed instead of waiting for an
    // answer.
    if (!m_portWriter->sendDeviceBkDataToHW(comName)) {
        delete m_portWriter;
        NotifySendBkResult(false);
    }
}

void HotBackupSendWorkflow::completeSingleBkDataAccessor(QList<DataSendRes *>, bool ok)
{
    // Accepts an answer only from the accessor of the current port.
    if (!m_portWriter || sender() != m_portWriter)
        return;
    m_portWriter->deleteLater();
    m_portWriter = nullptr;
    if (!ok) {
        NotifySendBkResult(false);
        return;
    }
    // Called after each port, with the backup cards worked out from all stored relations, not just
    // those of this port.
    if (m_hooks.montageControl)
        m_hooks.montageControl(CommonFunction::getSlvDeviceList(m_backInfoMap, m_onlineDevList));
    nextPortOrSave();
}

void HotBackupSendWorkflow::nextPortOrSave()
{
    // With two ports the index goes from 0 to 1 and sends the second; the next answer makes it 2,
    // which equals the size, and the save begins.
    ++m_sendIndex;
    if (m_sendIndex < m_sendPorts.size()) {
        const QString port = m_sendPorts.at(m_sendIndex);
        sendHotBackUpInfo(m_sendBackInfoMap.value(port), port, m_isOnline);
        return;
    }
    m_stage = Stage::Saving;
    // Without a save the relations are not kept by the cards: a failure.
    if (!m_hooks.saveParameters) {
        NotifySendBkResult(false);
        return;
    }
    // The save may answer after the workflow is gone, so the callback holds a guarded pointer. The
    // stage check drops an answer that comes once the write has already ended.
    QPointer<HotBackupSendWorkflow> self(this);
    const bool started = m_hooks.saveParameters(m_curDevList, [self](bool ok) {
        if (self && self->m_stage == Stage::Saving)
            self->NotifySendBkResult(ok);
    });
    // If the callback already ran inside the call, the stage is no longer Saving and the result is
    // not reported twice.
    if (!started && m_stage == Stage::Saving)
        NotifySendBkResult(false);
}

// The common end of an online write. It frees what was not stored, closes the busy dialog, and
// shows the result before writeFinished is emitted.
void HotBackupSendWorkflow::NotifySendBkResult(bool ok)
{
    m_stage = Stage::Idle;
    if (m_bkProcessingDlg) {
        m_bkProcessingDlg->hide();
        m_bkProcessingDlg->deleteLater();
        m_bkProcessingDlg = nullptr;
    }
    // Ports not reached keep the lists handed over: they are freed here.
    for (const QString &port : qAsConst(m_sendPorts)) {
        QList<BackInfo *> *list = m_sendBackInfoMap.value(port);
        // Lists already stored are shared with m_backInfoMap and must stay. If ports A and B are
        // sent and A fails, A is stored and kept, while the list handed over for B is freed.
        if (list && m_backInfoMap.value(port) != list) {
            qDeleteAll(*list);
            delete list;
            m_sendBackInfoMap.remove(port);
        }
    }
    // Comes before the result box: if the editor is hidden by this signal, resultBoxParent falls
    // back to the general parent.
    if (m_isHotBKWindowsClosed)
        emit editorsMayClose();
    if (!ok) {
        m_sendBackInfoMap.clear();
        HotBackup::error(resultBoxParent(),
                         QCoreApplication::translate("HotBackup", "发送并固化备份信息到硬件失败!"));
        emit writeFinished(false);
        return;
    }
    // Must run before the send map is cleared, since it looks up the written relations there.
    mirrorHandOver();
    m_sendBackInfoMap.clear();
    HotBackup::information(resultBoxParent(),
                           QCoreApplication::translate("HotBackup", "发送并固化备份信息到硬件成功!"));
    emit writeFinished(true);
}

void HotBackupSendWorkflow::mirrorHandOver()
{
    using namespace HotBackupSending;
    // Per port, the mirror-capable cards that a written relation names as main or backup.
    QMap<QString, QList<DeviceBaseInfo *>> named;
    for (auto it = m_sendBackInfoMap.cbegin(); it != m_sendBackInfoMap.cend(); ++it) {
        QList<DeviceBaseInfo *> cards;
        for (DeviceBaseInfo *d : qAsConst(m_curDevList)) {
            // The contains check keeps a card from being named twice if the device list repeats
            // it.
            if (!d || d->getDevModelID() != MirrorModelId || cards.contains(d) || !it.value())
                continue;
            for (const BackInfo *r : *it.value()) {
                if (d->getCommPortName() == r->mstComName
                    && (d->getDeviceID() == r->mstDevice || d->getDeviceID() == r->slvDevice)) {
                    cards << d;
                    break;
                }
            }
        }
        if (!cards.isEmpty())
            named.insert(it.key(), cards);
    }
    if (!named.isEmpty() && m_hooks.readMirror) {
        // The snapshot follows the mirror read-back (mirrorDataRead).
        m_mirrorWritten = copyRelations(m_sendBackInfoMap);
        // The snapshot is taken before this call, so even an immediate answer finds it. It has to
        // be a deep copy, because the send map is cleared on return and stored lists can change
        // before the answer.
        m_hooks.readMirror(named);
        return;
    }
    // With no card to read back, or no hook to read it, all mirror-capable cards of the device
    // list get code 0 for six ports, that is the bytes 0xC0, 0xC0.
    MirrorData reset;
    for (DeviceBaseInfo *d : qAsConst(m_curDevList)) {
        if (d && d->getDevModelID() == MirrorModelId)
            reset[d->getCommPortName()][quint8(d->getDeviceID())] = encodeMirror(QVector<int>(6, 0));
    }
    if (!reset.isEmpty() && m_hooks.writeMirror)
        m_hooks.writeMirror(reset);
    setCurBackInfo();
}

// Until setCurBackInfo runs, m_curBackInfoMap still holds the relations from before the write.
// Refreshing it earlier would hide the relations that were lost, and their backup ports would keep
// their codes.
void HotBackupSendWorkflow::mirrorDataRead(const HotBackupSending::MirrorData &data)
{
    const HotBackupSending::MirrorData out = HotBackupSending::mirrorAfterWrite(data, m_mirrorWritten, m_curBackInfoMap);
    freeMap(m_mirrorWritten);
    if (m_hooks.writeMirror)
        m_hooks.writeMirror(out);
    setCurBackInfo();
}

// A deep copy is needed because getBkInfoFromDlg changes stored lists in place and retired records
// are freed.
void HotBackupSendWorkflow::setCurBackInfo()
{
    freeMap(m_curBackInfoMap);
    m_curBackInfoMap = HotBackupSending::copyRelations(m_backInfoMap);
}

// Writes the stored relations without the stages, the busy dialog or the save of an editor write.
// The outcome goes only to done, which may be empty.
void HotBackupSendWorkflow::writeForScreenSend(std::function<void(bool)> done)
{
    if (m_screenSendWriter || m_backInfoMap.isEmpty() || getComDevMap().isEmpty()) {
        // No relations counts as success. With relations present, a send still running or no
        // online card reports false.
        if (done)
            done(m_backInfoMap.isEmpty());
        return;
    }
    // Only the communication ports that hold relations are written. A port
    // without any has no backup area to store and no redundancy to set, as
    // in a project without relations; the accessor would count it a failed
    // backup-area write and so fail every send beside a pair.
    QMap<QString, DeviceBaseInfo *> links = getComDevMap();
    for (auto it = links.begin(); it != links.end();)
        it = m_backInfoMap.contains(it.key()) ? std::next(it) : links.erase(it);
    if (links.isEmpty()) {
        // The relations name ports without an online card: nothing to reach.
        if (done)
            done(true);
        return;
    }
    // The accessor gets all relations, but only the ports in links have a card to reach them by.
    auto *writer = new HWDeviceBkDataAccessor(m_proxy, copiesOf(links), &m_backInfoMap);
    m_screenSendWriter = writer;
    connect(writer, &HWAccessorResData::notifySendBkResult, this, [this, writer, done](QList<DataSendRes *>, bool ok) {
        writer->deleteLater();
        if (ok && m_hooks.montageControl)
            m_hooks.montageControl(CommonFunction::getSlvDeviceList(m_backInfoMap, m_onlineDevList));
        if (done)
            done(ok);
    });
    writer->sendDeviceBkDataToHW();
}

// ---- read-back, check, reset ----------------------------------------------

void HotBackupSendWorkflow::loadSoftSpaceBkInfo()
{
    // A second request during a running read is ignored.
    if (m_curDevList.isEmpty() || m_reader)
        return;
    freeMap(m_readMap);
    // The reader fills m_readMap, so the current relations stay in use until the answer arrives.
    m_reader = new HWDeviceBkDataAccessor(m_proxy, copiesOf(getComDevMap()), &m_readMap);
    connect(m_reader, &HWAccessorResData::notifySendBkResult, this,
            [this](QList<DataSendRes *>, bool) { completeReadBkDataAccessor(); });
    m_reader->readDeviceBkDataFromSoftwareSpace();
}

void HotBackupSendWorkflow::completeReadBkDataAccessor()
{
    if (!m_reader)
        return;
    m_reader->deleteLater();
    m_reader = nullptr;
    // Relations read replace those of their ports; a port whose read failed
    // keeps what it had.
    for (auto it = m_readMap.begin(); it != m_readMap.end(); ++it) {
        QList<BackInfo *> *old = m_backInfoMap.value(it.key(), nullptr);
        if (old)
            m_retired << old;
        m_backInfoMap.insert(it.key(), it.value());
    }
    // The lists have moved to m_backInfoMap, so the map is emptied without freeing them.
    m_readMap.clear();
    if (m_hooks.backupPortsChanged)
        m_hooks.backupPortsChanged();
    // Set only around this update, so code called from the relationsChanged hook can tell
    // relations read from the cards from other changes.
    m_reportingStored = true;
    updateBkInfoToDataAdapter();
    m_reportingStored = false;
    emit readBackStored();

    delete m_rolesReader;
    delete m_portStateReader;
    m_readFailures.clear();
    // Two reads follow, one for roles and one for port states. The count is set before either
    // starts, so an early answer cannot end the pair too soon.
    m_stateReadsPending = 2;
    m_rolesReader = new SingleSenderRedunantAccessor(m_proxy);
    connect(m_rolesReader, &SingleSenderRedunantAccessor::signal_allMesReturn, this,
            [this](QMap<DeviceBaseInfo *, enumDevMStypeReult> states) {
                m_devMStypeMap = states;
                QList<DeviceBaseInfo *> failed;
                if (m_rolesReader) {
                    // The failed cards are fetched before the reader is given up for deletion.
                    failed = m_rolesReader->failedDevices();
                    m_rolesReader->deleteLater();
                }
                m_rolesReader = nullptr;
                // Emitted once for the relations and again as each state read answers, so
                // listeners must expect partly filled states in between.
                emit readBackStored();
                stateReadDone(failed);
            });
    m_rolesReader->setDevList(m_curDevList);
    m_rolesReader->readInfoData();

    m_portStateReader = new SenderPortStateAccessor(m_proxy);
    connect(m_portStateReader, &SenderPortStateAccessor::signal_allPortMesReturn, this,
            [this](PortLinkStateMap &states) {
                m_portLinkStateMap = states;
                QList<DeviceBaseInfo *> failed;
                if (m_portStateReader) {
                    failed = m_portStateReader->failedDevices();
                    m_portStateReader->deleteLater();
                }
                m_portStateReader = nullptr;
                emit readBackStored();
                stateReadDone(failed);
            });
    m_portStateReader->setDevList(m_curDevList);
    m_portStateReader->readPortInfoData();
}

// Collects failures from both reads and reports them together after the second answer. Port COM3
// with card index 0 becomes COM3-1, and a card that failed both reads is listed once.
void HotBackupSendWorkflow::stateReadDone(const QList<DeviceBaseInfo *> &failed)
{
    for (const DeviceBaseInfo *device : failed) {
        const QString name = device->getCommPortName() + QLatin1Char('-') + QString::number(device->getDeviceID() + 1);
        if (!m_readFailures.contains(name))
            m_readFailures << name;
    }
    if (--m_stateReadsPending == 0 && !m_readFailures.isEmpty())
        emit readBackFailed(m_readFailures);
}

// True means the screen may be sent; on a conflict the message box is shown before false is
// returned.
bool HotBackupSendWorkflow::CheckBkPortWithScreen(const QList<CabinetInfo *> &cabinets)
{
    const QString message = HotBackupSending::backupPortConflict(m_backInfoMap, cabinets);
    if (message.isEmpty())
        return true;
    HotBackup::warning(m_messageParent, message);
    return false;
}

// Drops all relations of the card's port as soon as one of them names the card, unlike
// removeDevice, which keeps the relations between other cards.
void HotBackupSendWorkflow::removeDataAfterReset(const DeviceBaseInfo *device)
{
    if (!device)
        return;
    HotBackupSending::removeRolesOfCard(m_devMStypeMap, *device);
    if (QList<BackInfo *> *removed = HotBackupSending::takePortOfCard(m_backInfoMap, *device)) {
        m_retired << removed;
        updateBkInfoToDataAdapter();
    }
}

// The record must still be valid, as its port name and index are read below. The casts only match
// the key type; the record is not changed.
void HotBackupSendWorkflow::removeDevice(const DeviceBaseInfo *device)
{
    if (!device)
        return;
    // By record: keys of other records may no longer be valid to read.
    m_devMStypeMap.remove(const_cast<DeviceBaseInfo *>(device));
    m_dlgDevMStypeMap.remove(const_cast<DeviceBaseInfo *>(device));
    m_portLinkStateMap.remove(const_cast<DeviceBaseInfo *>(device));
    m_curDevList.removeAll(const_cast<DeviceBaseInfo *>(device));
    m_onlineDevList.removeAll(const_cast<DeviceBaseInfo *>(device));

    QList<BackInfo *> *list = m_backInfoMap.value(device->getCommPortName(), nullptr);
    if (!list)
        return;
    const int index = device->getDeviceID();
    QList<BackInfo *> removed;
    for (auto it = list->begin(); it != list->end();) {
        BackInfo *relation = *it;
        // Removing card 1 drops the relation 0-1 but keeps 2-3. The indexes in the remaining
        // relations are not shifted, and the port keeps its list even if it becomes empty.
        if (relation && (relation->mstDevice == index || relation->slvDevice == index)) {
            removed << relation;
            it = list->erase(it);
        } else {
            ++it;
        }
    }
    if (removed.isEmpty())
        return;
    // The consumers still hold the removed records until they get the rest.
    m_retired << new QList<BackInfo *>(removed);
    updateBkInfoToDataAdapter();
}

// Moves the list object with its records to the new port name and does nothing when the source
// port has no entry. No consumer is told here; the next updateBkInfoToDataAdapter call passes the
// change on and frees the replaced records.
void HotBackupSendWorkflow::moveRelationsToPort(const QString &from, const QString &to)
{
    if (from == to || !m_backInfoMap.contains(from))
        return;
    QList<BackInfo *> *list = m_backInfoMap.take(from);
    if (list) {
        for (BackInfo *relation : qAsConst(*list)) {
            // Both ends are renamed, since the records carry the port name themselves and
            // mirrorHandOver matches cards by it, not by the map key.
            if (relation)
                relation->mstComName = relation->slvComName = to;
        }
    }
    // Relations the online port had give way to the planned ones; their
    // records stay until the consumers have the new ones.
    QList<BackInfo *> *replaced = m_backInfoMap.value(to, nullptr);
    if (replaced && replaced != list)
        m_retired << replaced;
    m_backInfoMap.insert(to, list);
}

// True calls for the table editor, false means that the graphical one can show the stored
// relations.
bool HotBackupSendWorkflow::getHotBackupMode() const
{
    return HotBackupSending::needsTableEditor(m_backInfoMap, HotBackupSending::devicesByPort(m_curDevList));
}

GraphicalHotBackup::PortStateReader HotBackupSendWorkflow::portStateReader() const
{
    IOrvServerBaseProxy *proxy = m_proxy;
    // Captures the proxy but not the workflow, so the function may be called after the workflow is
    // gone as long as the proxy lives. It returns false for an empty list, and answer is then
    // never called.
    return [proxy](const QList<DeviceBaseInfo *> &devices, std::function<void(PortLinkStateMap)> answer) {
        if (devices.isEmpty())
            return false;
        // Each call has its own accessor, which deletes itself once it has answered, so reads do
        // not disturb each other.
        auto *accessor = new SenderPortStateAccessor(proxy);
        QObject::connect(accessor, &SenderPortStateAccessor::signal_allPortMesReturn, accessor,
                         [accessor, answer](PortLinkStateMap &states) {
                             accessor->deleteLater();
                             // Never inside the call that started the read.
                             const PortLinkStateMap copy = states;
                             // The queued call runs later from the event loop with its own copy of
                             // the states, so it depends on neither the accessor nor its
                             // reference.
                             QMetaObject::invokeMethod(
                                 QCoreApplication::instance(), [answer, copy] { answer(copy); },
                                 Qt::QueuedConnection);
                         });
        accessor->setDevList(devices);
        accessor->readPortInfoData();
        return true;
    };
}
