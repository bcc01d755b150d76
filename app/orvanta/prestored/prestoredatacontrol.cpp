/*
 * Runs the command sequences for the picture stored in the hardware: storing it, setting the hold
 * time and no-signal display, and saving parameters, besides a plain command that shows or hides
 * it. Requests are answered asynchronously; slot_completedPrestorePicture takes the replies and
 * starts the next step, guided by the tag, which names the step, and the token, which names the
 * run. Some failed requests are repeated on a backup device. Outcomes leave as signals. Pauses
 * process events, so state may change, or the object may be gone, when one returns.
 */
#include "prestored/prestoredatacontrol.h"

#include "commonfunction.h"
#include "devicebaseinfo.h"
#include "iorvserverbaseproxy.h"
#include "linkrecords.h"
#include "orvservermessageproxy.h"
#include "packagerequest.h"
#include "systemconfig.h"
#include "systemconfigloader.h"
#include "tgprotocolparser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace {

// Tags tell the reply slot which step a reply belongs to. The Complete form marks the last target
// of a round, whose reply moves the run on; the Slv form marks a request to a backup device.
const QString TagView = QStringLiteral("SendCheckHWPic");
const QString TagViewLast = QStringLiteral("SendCheckHWPicComplete");
const QString TagViewSlv = QStringLiteral("SendCheckHWPicSlv");
const QString TagViewLastSlv = QStringLiteral("SendCheckHWPicCompleteSlv");
const QString TagReadMode = QStringLiteral("SendReadHDMode");
const QString TagSetMode = QStringLiteral("SendSetHDMode");
const QString TagSetModeLast = QStringLiteral("SendSetHDModeComplete");
const QString TagSetModeSlv = QStringLiteral("SendSetHDModeSlv");
const QString TagSetModeLastSlv = QStringLiteral("SendSetHDModeCompleteSlv");
const QString TagResetMode = QStringLiteral("SendResetHDMode");
const QString TagResetModeLast = QStringLiteral("SendResetHDModeComplete");
const QString TagResetModeSlv = QStringLiteral("SendResetHDModeSlv");
const QString TagResetModeLastSlv = QStringLiteral("SendResetHDModeCompleteSlv");
const QString TagStore = QStringLiteral("SavePicture");
const QString TagStoreLast = QStringLiteral("SavePictureComplete");
const QString TagStoreSlv = QStringLiteral("SavePictureSlv");
const QString TagStoreLastSlv = QStringLiteral("SavePictureCompleteSlv");
const QString TagHold = QStringLiteral("SendHoldTime");
const QString TagHoldLast = QStringLiteral("SendHoldTimeComplete");
const QString TagHoldSlv = QStringLiteral("SendHoldTimeSlv");
const QString TagHoldLastSlv = QStringLiteral("SendHoldTimeCompleteSlv");
const QString TagNoSignal = QStringLiteral("SendNosignalMode");
const QString TagNoSignalLast = QStringLiteral("SendNosignalModeComplete");
const QString TagNoSignalSlv = QStringLiteral("SendNosignalModeSlv");
const QString TagNoSignalLastSlv = QStringLiteral("SendNosignalModeCompleteSlv");
const QString TagSaveSender = QStringLiteral("SaveSenderParams");
const QString TagSaveScanner = QStringLiteral("SaveScanbdParams");

constexpr quint16 AllCards = 0xFFFF;

} // namespace

PrestoreDataControl::PrestoreDataControl(IOrvServerBaseProxy *proxy, SystemConfig *config)
    : m_proxy(proxy), m_config(config)
{
    // Null arguments fall back to the shared instances, and the users of both pointers still check
    // for null.
    if (!m_proxy)
        m_proxy = InstanceServer::getInstance();
    if (!m_config)
        m_config = SystemConfigLoader::getInstance()->getSystemConfig();
    // One step handles pending events before sleeping, so replies keep arriving during a pause and
    // the slot can be entered again from inside it.
    m_waitStep = [] {
        QCoreApplication::processEvents();
        QThread::msleep(WaitStepMs);
    };
}

PrestoreDataControl::~PrestoreDataControl()
{
    // The device lists hold this object's own copies, so the caller's records are not touched.
    qDeleteAll(m_devices);
    qDeleteAll(m_known);
    delete m_special;
}

// Packs both choices into the first byte: bits 0 and 1 for cable loss, bits 2 and 3 for no signal.
// Last frame on cable loss with the prestored picture on no signal gives 0x01 | 0x08 = 0x09. Other
// modes leave their two bits at zero, and a length below one still yields one byte.
QByteArray PrestoreDataControl::makeDisplayModeBytes(int length, enumDisplayModeType cableLoss,
                                                     enumDisplayModeType noSignal)
{
    QByteArray data(qMax(length, 1), '\0');
    quint8 value = 0;
    if (cableLoss == DisplayModeLastFrame)
        value |= 0x01;
    else if (cableLoss == DisplayModePrestored)
        value |= 0x02;
    if (noSignal == DisplayModeLastFrame)
        value |= 0x04;
    else if (noSignal == DisplayModePrestored)
        value |= 0x08;
    data[0] = char(value);
    return data;
}

// Writes the value with its low byte first: count 2 and value 300 (0x012C) give the bytes 2C 01.
// Bytes past the fourth stay zero, and a negative count gives an empty array.
QByteArray PrestoreDataControl::patchDataWithoutUnlockCodes(int count, int value)
{
    QByteArray data(qMax(count, 0), '\0');
    for (int i = 0; i < data.size() && i < 4; ++i)
        data[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return data;
}

// Turns an area into a number of pause steps. The wait in milliseconds is area times base divided
// by 1024, rounded down, and the steps are rounded up so that the pause is not shorter than that.
// An area of 65536 with base 154 gives 64 * 154 = 9856 ms. Products below 1024 need no wait.
qint64 PrestoreDataControl::areaWaitSteps(int area, int base)
{
    // 64 bits: a large area times the base overflows 32.
    const qint64 w = qint64(area) * qint64(base);
    if (w < 1024)
        return 0;
    const qint64 limit = w / 1024;
    return (limit + WaitStepMs - 1) / WaitStepMs;
}

void PrestoreDataControl::setSysBackInfoList(const QList<BackInfo *> &relations)
{
    m_relations = CommonFunction::getDeviceBackupInfo(relations);
}

// Copies: the lent records may go while a run still needs them.
static void keepCopies(QList<DeviceBaseInfo *> *kept, const QList<DeviceBaseInfo *> &devices)
{
    // The old copies go before the new ones are made, so the incoming list must not contain
    // pointers from the kept list.
    qDeleteAll(*kept);
    kept->clear();
    for (const DeviceBaseInfo *device : devices)
        if (device)
            kept->append(new DeviceBaseInfo(*device));
}

void PrestoreDataControl::setKnownDevices(const QList<DeviceBaseInfo *> &devices)
{
    keepCopies(&m_known, devices);
}

void PrestoreDataControl::setDevices(const QList<DeviceBaseInfo *> &devices)
{
    keepCopies(&m_devices, devices);
}

// Stores the ports by value, which lets later steps and retries use them without the caller's
// records.
void PrestoreDataControl::setPorts(const QList<PortInfo *> &ports)
{
    m_ports.clear();
    for (const PortInfo *port : ports)
        if (port)
            m_ports.append(Target{port->getCommPortName(), quint8(port->getDeviceID()), port->getPortIndex()});
}

// Looks up the backup of a target in the stored relations. It counts only if deviceIsExit also
// accepts it for the run's devices or the known ones; otherwise the result is false and *backup
// stays untouched.
bool PrestoreDataControl::backupOf(const Target &target, Target *backup) const
{
    DeviceBase master;
    master.comName = target.comName;
    master.senderIndex = target.sender;
    master.portIndex = target.port;
    master.scannerIndex = AllCards;
    QList<BackInfo *> relations;
    // The lookup takes a list of non-const pointers, so it gets pointers into a local copy, which
    // lasts as long as the call.
    QList<BackInfo> copies = m_relations;
    for (BackInfo &relation : copies)
        relations.append(&relation);
    DeviceBase found;
    if (!CommonFunction::getBackupDeviceInfo(master, found, relations))
        return false;
    if (!CommonFunction::deviceIsExit(m_devices, found) && !CommonFunction::deviceIsExit(m_known, found))
        return false;
    *backup = Target{found.comName, found.senderIndex, found.portIndex};
    return true;
}

// Takes over the request: on failure it is cleared here, on success the reply slot clears it, so
// callers must not use it afterwards. Null counts as a failed send.
bool PrestoreDataControl::submitRead(PackageRequestReadData *request, quintptr token)
{
    if (!request)
        return false;
    request->setUserToken(reinterpret_cast<void *>(token));
    // Connected before sending, so that an early completion is not missed.
    connect(request, &PackageBase::CompleteRequestEvent, this, &PrestoreDataControl::slot_completedPrestorePicture);
    if (!m_proxy || !m_proxy->SendRequestReadData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// The write counterpart of submitRead, with the same ownership and the same result for null.
bool PrestoreDataControl::submitWrite(PackageRequestWriteData *request, quintptr token)
{
    if (!request)
        return false;
    request->setUserToken(reinterpret_cast<void *>(token));
    connect(request, &PackageBase::CompleteRequestEvent, this, &PrestoreDataControl::slot_completedPrestorePicture);
    if (!m_proxy || !m_proxy->SendRequestWriteData(request)) {
        PackageBase::clear(request);
        return false;
    }
    return true;
}

// Tells whether a pause is running and, if so, reports it to the user. The caller still has to
// close any dialog opened for its run.
bool PrestoreDataControl::busy()
{
    // A wait handles events: no second run may start inside it.
    if (!m_waiting)
        return false;
    emit signal_prestorePic(tr("服务正在处理其他请求，请稍候再试。"), true);
    return true;
}

// Sends one request per target and stops at the first that cannot be submitted; those already sent
// stay sent and will still be answered. With three targets the tags are tag, tag, lastTag. An
// empty list sends nothing and returns true.
bool PrestoreDataControl::issueLoop(const QList<Target> &targets, const QString &tag, const QString &lastTag,
                                    const WriteBuilder &build, quintptr token)
{
    for (int i = 0; i < targets.size(); ++i) {
        if (!submitWrite(build(targets.at(i), i == targets.size() - 1 ? lastTag : tag), token))
            return false;
    }
    return true;
}

// Sends the same command to the backups of the targets, skipping targets without one. Unlike
// issueLoop it goes on after a failed submission and reports it at the end. No later step waits
// for the replies to these requests.
bool PrestoreDataControl::issueMirror(const QList<Target> &targets, const QString &tag, const QString &lastTag,
                                      const WriteBuilder &build, quintptr token)
{
    bool all = true;
    for (int i = 0; i < targets.size(); ++i) {
        Target backup;
        if (!backupOf(targets.at(i), &backup))
            continue;
        if (!submitWrite(build(backup, i == targets.size() - 1 ? lastTag : tag), token))
            all = false;
    }
    return all;
}

// Builds from m_modeData, not from an argument, so that a retry started in the reply slot sends
// the same mode as the first attempt.
PackageRequestWriteData *PrestoreDataControl::modeRequest(const Target &t, const QString &tag) const
{
    return TGProtocolParser::setHDEnable(t.comName, t.sender, m_requestTimeout, tag, m_modeData);
}

PackageRequestWriteData *PrestoreDataControl::storeRequest(const Target &t, const QString &tag) const
{
    return TGProtocolParser::setStoreStartingLogoImage(t.comName, t.sender, t.port, AllCards, m_requestTimeout, tag,
                                                       m_storeData);
}

void PrestoreDataControl::sendCheckHWPictureCmd(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                                bool show)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，查看预存画面失败！"), true);
        return;
    }
    if (busy())
        return;
    setDevices(devices);
    const QByteArray data(1, char(show ? 0x10 : 0x00));
    m_viewTargets.clear();
    for (const PortInfo *port : ports)
        if (port)
            m_viewTargets.append(Target{port->getCommPortName(), quint8(port->getDeviceID()), port->getPortIndex()});
    // Capturing by reference is sound here because both issue calls use the builder before this
    // method returns.
    const WriteBuilder build = [&](const Target &t, const QString &tag) {
        return TGProtocolParser::setSelfTestMode(t.comName, t.sender, t.port, AllCards, m_requestTimeout, tag, data);
    };
    // Token 0 means that no step follows the replies; only a failure to submit is reported, below.
    const bool main = issueLoop(m_viewTargets, TagView, TagViewLast, build, 0);
    const bool mirror = issueMirror(m_viewTargets, TagViewSlv, TagViewLastSlv, build, 0);
    if (!main || !mirror)
        emit signal_prestorePic(tr("服务正在处理其他请求，请稍候再试。"), true);
}

// Starts the store run: read the present mode, switch the cards to store mode, pause, store the
// picture, restore the mode. The reply slot carries it from step to step.
void PrestoreDataControl::sendReadHDEnable(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，保存图片失败！"), true);
        emit signal_closeLoadDialog();
        return;
    }
    if (busy()) {
        // The frame opened its dialog and showed the picture for this run.
        emit signal_hideDataWidget();
        emit signal_closeLoadDialog();
        return;
    }
    setDevices(devices);
    setPorts(ports);
    // Nothing has been changed yet, so a failure of the read must not write a mode back.
    m_modeChanged = false;
    // A fresh token separates this run from late replies to an earlier one.
    m_storeToken = m_nextToken++;
    // The mode is read from the first device alone, and that value is what the restore later
    // writes to all devices of the run.
    const DeviceBaseInfo *first = m_devices.first();
    if (!submitRead(TGProtocolParser::readHDEnablePrestore(first->getCommPortName(), quint8(first->getDeviceID()),
                                                           m_requestTimeout, TagReadMode),
                    m_storeToken))
        storeFailure();
}

// Writes the mode to the devices of the run. A restore uses token 0, so nobody follows its
// replies, and it goes to the backups at once. Setting the store mode uses the run's token and
// reaches a backup only when the main request is answered with a failure.
void PrestoreDataControl::sendSetHDEnable(int mode, bool restore)
{
    if (m_devices.isEmpty())
        return;
    m_modeData = patchDataWithoutUnlockCodes(1, mode);
    m_modeTargets.clear();
    // Card-level commands carry 255 as their port; modeRequest does not use it, but it is part of
    // the key for finding a backup.
    for (const DeviceBaseInfo *device : qAsConst(m_devices))
        m_modeTargets.append(Target{device->getCommPortName(), quint8(device->getDeviceID()), 255});
    const WriteBuilder build = [this](const Target &t, const QString &tag) { return modeRequest(t, tag); };
    if (restore) {
        m_modeChanged = false;
        issueLoop(m_modeTargets, TagResetMode, TagResetModeLast, build, 0);
        issueMirror(m_modeTargets, TagResetModeSlv, TagResetModeLastSlv, build, 0);
        return;
    }
    // Set before sending: if the loop stops halfway, some cards may already have the new mode, and
    // storeFailure must put the old one back.
    m_modeChanged = true;
    if (!issueLoop(m_modeTargets, TagSetMode, TagSetModeLast, build, m_storeToken))
        storeFailure();
}

// Called from the reply slot after the pause that follows the last mode reply. It works on the
// ports stored by sendReadHDEnable and returns without a report if there are none.
void PrestoreDataControl::sendSavePictureCmd()
{
    if (m_ports.isEmpty())
        return;
    m_pictureOk = true;
    m_storeData = QByteArray(1, '\0');
    const WriteBuilder build = [this](const Target &t, const QString &tag) { return storeRequest(t, tag); };
    if (!issueLoop(m_ports, TagStore, TagStoreLast, build, m_storeToken))
        storeFailure();
}

// Starts the settings run. The hold time goes out first, and the two display modes are only
// remembered here; sendNoSignalMode sends them once the hold time has been accepted.
void PrestoreDataControl::sendStartHoldTimeCmd(const QList<DeviceBaseInfo *> &devices, const QList<PortInfo *> &ports,
                                               bool enabled, int seconds, enumDisplayModeType cableLoss,
                                               enumDisplayModeType noSignal)
{
    if (ports.isEmpty() || devices.isEmpty()) {
        emit signal_prestorePic(tr("当前没有屏体数据，保存参数失败！"), true);
        emit signal_closeLoadDialog();
        return;
    }
    if (busy()) {
        emit signal_closeLoadDialog();
        return;
    }
    setDevices(devices);
    setPorts(ports);
    // A disabled hold time is sent as 0 and not left out, so it replaces the value set before.
    m_holdTime = enabled ? seconds : 0;
    m_cableLoss = cableLoss;
    m_noSignal = noSignal;
    m_holdOk = true;
    m_holdData = patchDataWithoutUnlockCodes(1, m_holdTime);
    m_settingsToken = m_nextToken++;
    m_holdTargets.clear();
    for (const DeviceBaseInfo *device : qAsConst(m_devices))
        m_holdTargets.append(Target{device->getCommPortName(), quint8(device->getDeviceID()), 255});
    const WriteBuilder build = [this](const Target &t, const QString &tag) {
        return TGProtocolParser::setHoldTime(t.comName, t.sender, m_requestTimeout, tag, m_holdData);
    };
    if (!issueLoop(m_holdTargets, TagHold, TagHoldLast, build, m_settingsToken)) {
        holdFailure();
        return;
    }
    // The result is not used: the run succeeds or fails by the main devices.
    issueMirror(m_holdTargets, TagHoldSlv, TagHoldLastSlv, build, m_settingsToken);
}

// Second half of the settings run, entered from the reply to the last hold-time request. It keeps
// that run's token and addresses ports, where the hold time addressed devices.
void PrestoreDataControl::sendNoSignalMode()
{
    m_noSignalOk = true;
    m_displayData = makeDisplayModeBytes(1, m_cableLoss, m_noSignal);
    m_displayTargets = m_ports;
    const WriteBuilder build = [this](const Target &t, const QString &tag) {
        return TGProtocolParser::setDisplayModeWhenNoSignal(t.comName, t.sender, t.port, AllCards, m_requestTimeout,
                                                            tag, m_displayData);
    };
    if (!issueLoop(m_displayTargets, TagNoSignal, TagNoSignalLast, build, m_settingsToken)) {
        noSignalFailure();
        return;
    }
    issueMirror(m_displayTargets, TagNoSignalSlv, TagNoSignalLastSlv, build, m_settingsToken);
}

// Saves the parameters to the hardware for each communication port given. False means that the run
// did not start; true can also mean that no scanner request could be submitted, in which case
// finishSave has already reported the failure.
bool PrestoreDataControl::sendSaveParams(const QList<QString> &commPorts)
{
    if (commPorts.isEmpty()) {
        emit signal_closeLoadDialog();
        return false;
    }
    if (busy()) {
        emit signal_closeLoadDialog();
        return false;
    }
    m_commPorts = commPorts;
    m_saveOk = true;
    delete m_special;
    m_special = new SpecialPackageRequest(m_specialId, m_specialTimeout);
    int result = 0;
    // The special request has to be accepted before the writes go out; they carry its id in
    // Reserved2.
    if (!m_proxy || !m_proxy->SendStartRequestSpecialPacke(m_special, &result)) {
        delete m_special;
        m_special = nullptr;
        emit signal_prestorePic(tr("服务正在处理其他请求，请稍候再试。"), true);
        emit signal_closeLoadDialog();
        return false;
    }
    m_saveToken = m_nextToken++;
    m_savePending = 0;
    for (const QString &name : qAsConst(m_commPorts)) {
        PackageRequestWriteData *sender =
            TGProtocolParser::writeSaveSendCardsParameters(name, 255, m_saveTimeout, TagSaveSender, false);
        if (sender)
            sender->setReserved2(m_specialId);
        // A failed sender write spoils the result but is not counted, since m_savePending tracks
        // the scanner writes alone.
        if (!submitWrite(sender, m_saveToken))
            m_saveOk = false;
        PackageRequestWriteData *scanner = TGProtocolParser::writeSaveScanBoardParameters(
            name, 255, 255, AllCards, m_saveTimeout, TagSaveScanner, false);
        if (scanner)
            scanner->setReserved2(m_specialId);
        if (submitWrite(scanner, m_saveToken))
            ++m_savePending;
        else
            m_saveOk = false;
    }
    // Without a pending scanner write no reply would end the run, so it is ended here.
    if (m_savePending == 0)
        finishSave();
    return true;
}

void PrestoreDataControl::storeFailure()
{
    // Cleared before anything else, so that replies still under way no longer match the run and
    // cannot start another step or a second report.
    m_storeToken = 0;
    // The cards never keep the store mode: the read value goes back on every exit.
    if (m_modeChanged)
        sendSetHDEnable(m_savedMode, true);
    emit signal_hideDataWidget();
    emit signal_prestorePic(tr("保存图片失败！请重试！"), true);
    emit signal_closeLoadDialog();
}

void PrestoreDataControl::holdFailure()
{
    // Ends the run, so later replies carrying the old token are ignored.
    m_settingsToken = 0;
    emit signal_funParamsNotTaken();
    emit signal_prestorePic(tr("发送开机时间失败！请重试！"), true);
    emit signal_closeLoadDialog();
}

void PrestoreDataControl::noSignalFailure()
{
    m_settingsToken = 0;
    emit signal_funParamsNotTaken();
    emit signal_prestorePic(tr("发送无信号画面模式失败！请重试！"), true);
    emit signal_closeLoadDialog();
}

// Called when the last counted scanner reply is in, or directly if there was none to wait for.
void PrestoreDataControl::finishSave()
{
    // One report for all communication ports.
    m_saveToken = 0;
    if (m_saveOk)
        emit signal_prestorePic(tr("保存到硬件成功！"), false);
    else
        emit signal_prestorePic(tr("保存到硬件失败！请重试！"), true);
    emit signal_closeLoadDialog();
}

// Pauses for the given number of steps while events are handled. Callers have to check afterwards
// that the object and their run still exist; zero or fewer steps return at once without handling
// events.
void PrestoreDataControl::waitSteps(qint64 steps)
{
    if (steps <= 0)
        return;
    QPointer<PrestoreDataControl> self(this);
    // Pauses can nest, because a reply handled in one may start another. Only the outermost clears
    // the flag, so busy() stays true until that one has ended.
    const bool outer = !m_waiting;
    m_waiting = true;
    for (qint64 i = 0; i < steps; ++i) {
        m_waitStep();
        // A handled event may have deleted this object; from then on no member may be touched.
        if (!self)
            return;
    }
    if (outer)
        m_waiting = false;
}

// Factor for areaWaitSteps after storing a picture; 154 applies when the configuration has no
// section for it.
int PrestoreDataControl::savePicTimeBase() const
{
    return m_config && m_config->getPrestorePicture() ? m_config->getPrestorePicture()->getSavePicTimeBase() : 154;
}

// The same kind of factor for saving parameters, with 62 as the fallback.
int PrestoreDataControl::solidifyTimeBase() const
{
    return m_config && m_config->getPrestorePicture() ? m_config->getPrestorePicture()->getSolidifyParmTimeBase()
                                                      : 62;
}

void PrestoreDataControl::areaWait(int base)
{
    waitSteps(areaWaitSteps(m_largestArea, base));
}

// Handles the replies of all runs. The token is compared with the current tokens to find the run,
// then the tag selects the step; a reply that fits neither has no effect on a run.
void PrestoreDataControl::slot_completedPrestorePicture(void *sender, PackageBase *reply)
{
    Q_UNUSED(sender)
    if (!reply)
        return;
    // Everything needed later is copied out here, because the reply is cleared before the branches
    // run.
    const QString tag = reply->getTag();
    const bool ok = reply->isPackageSuccess();
    const quintptr token = quintptr(reply->getUserToken());
    // The address the reply came from, in the form backupOf expects, for repeating a failed
    // request on the backup.
    const Target failed{reply->getPortName(), quint8(reply->getDesAddr()), reply->getPortAddr()};
    QByteArray readData;
    if (auto *read = dynamic_cast<PackageRequestReadData *>(reply))
        readData = read->data();
    PackageBase::clear(reply);
    if (m_special) {
        delete m_special;
        m_special = nullptr;
    }
    // Returning here also keeps a zero token from matching a run token that was set to 0 when its
    // run ended.
    if (token == 0)
        return; // view and restore: nothing follows

    QPointer<PrestoreDataControl> self(this);
    if (token == m_storeToken) {
        if (tag == TagReadMode) {
            // The saved mode is exactly one byte; any other length is treated as a failed read,
            // before anything on the cards has changed.
            if (!ok || readData.size() != 1) {
                storeFailure();
                return;
            }
            m_storeMode = HDEnableStorePicture;
            m_savedMode = quint8(readData.at(0));
            sendSetHDEnable(m_storeMode, false);
        } else if (tag == TagSetMode || tag == TagSetModeLast) {
            const bool last = tag == TagSetModeLast;
            if (ok) {
                // Success on an earlier target needs no action; the reply to the last target
                // starts the pause and then the store command.
                if (last) {
                    waitSteps(PauseSteps);
                    // The pause may have deleted the object or ended the run, so both are checked
                    // before the next step.
                    if (self && token == m_storeToken)
                        sendSavePictureCmd();
                }
                return;
            }
            // A sending-card request: the whole card, whatever port the reply names.
            Target card = failed;
            card.port = 255;
            Target backup;
            if (backupOf(card, &backup)) {
                // The retry keeps the role of the failed request: if that was the last one, the
                // backup's reply takes over moving the run on. With neither a backup nor a
                // submitted retry, a last request fails the run, while an earlier one only clears
                // the flag.
                if (!submitWrite(modeRequest(backup, last ? TagSetModeLastSlv : TagSetModeSlv), m_storeToken)) {
                    if (last)
                        storeFailure();
                    else
                        m_pictureOk = false;
                }
            } else if (last) {
                storeFailure();
            } else {
                m_pictureOk = false;
            }
        } else if (tag == TagSetModeSlv || tag == TagStoreSlv) {
            if (!ok)
                m_pictureOk = false;
        } else if (tag == TagSetModeLastSlv) {
            if (!ok) {
                storeFailure();
                return;
            }
            waitSteps(PauseSteps);
            if (self && token == m_storeToken)
                sendSavePictureCmd();
        } else if (tag == TagStore || tag == TagStoreLast || tag == TagStoreLastSlv) {
            // True for both the last main request and its retry on the backup; either one can
            // finish the run.
            const bool last = tag != TagStore;
            if (ok) {
                if (!last)
                    return;
                // The run is closed before the restore and the wait, so replies handled meanwhile
                // cannot start a step of it again.
                m_storeToken = 0;
                sendSetHDEnable(m_savedMode, true);
                // The wait grows with the largest area and comes before the report, so success is
                // not shown while the time allowed for storing is still running.
                waitSteps(areaWaitSteps(m_largestArea, savePicTimeBase()));
                if (!self)
                    return;
                emit signal_hideDataWidget();
                // Read after the wait: a backup retry that failed in the meantime has cleared the
                // flag through the branch for late replies below.
                if (m_pictureOk) {
                    emit signal_saveEffectParams();
                    emit signal_prestorePic(tr("保存图片成功！"), false);
                } else {
                    emit signal_prestorePic(tr("保存图片失败！请重试！"), true);
                }
                emit signal_closeLoadDialog();
                return;
            }
            if (tag == TagStoreLastSlv) {
                storeFailure();
                return;
            }
            Target backup;
            if (backupOf(failed, &backup)) {
                // Same pattern as for the mode, but with the failed port itself, since pictures
                // are stored port by port.
                if (!submitWrite(storeRequest(backup, last ? TagStoreLastSlv : TagStoreSlv), m_storeToken)) {
                    if (last)
                        storeFailure();
                    else
                        m_pictureOk = false;
                }
            } else if (last) {
                storeFailure();
            } else {
                m_pictureOk = false;
            }
        }
        return;
    }
    if (tag == TagStoreSlv || tag == TagSetModeSlv) {
        // A late retry of a run that already reported; only the flag changes.
        if (!ok)
            m_pictureOk = false;
        return;
    }

    if (token == m_settingsToken) {
        // Failures of earlier targets are only noted; the reply to the last target decides for the
        // whole round. With three devices, a failure on the first leads to holdFailure when the
        // third is answered, even if that one succeeded.
        if (tag == TagHold) {
            if (!ok)
                m_holdOk = false;
        } else if (tag == TagHoldLast) {
            if (ok && m_holdOk)
                sendNoSignalMode();
            else
                holdFailure();
        } else if (tag == TagNoSignal) {
            if (!ok)
                m_noSignalOk = false;
        } else if (tag == TagNoSignalLast) {
            if (ok && m_noSignalOk) {
                // The settings run ends here, and signal_sendSaveParams asks for the saving that
                // follows. The dialog is not closed at this point, unlike on the failure paths.
                m_settingsToken = 0;
                emit signal_saveFunParams();
                emit signal_prestorePic(tr("发送成功！"), false);
                emit signal_sendSaveParams();
            } else {
                noSignalFailure();
            }
        }
        return;
    }

    if (token == m_saveToken) {
        if (tag == TagSaveSender) {
            if (ok)
                waitSteps(areaWaitSteps(m_largestArea, solidifyTimeBase()));
            else
                m_saveOk = false;
        } else if (tag == TagSaveScanner) {
            if (!ok)
                m_saveOk = false;
            if (!self || token != m_saveToken)
                return;
            // Failed replies count down as well, so that the run ends and is reported once the
            // last scanner write has been answered.
            if (--m_savePending <= 0)
                finishSave();
        }
    }
}
