/*
 * Runs a controller's operations one at a time: device listing, reconnect, factory reset, save,
 * firmware update and read-backs. beginOperation takes a new token and opens the end flags, and a
 * reply slot of an operation goes through accept, which turns away replies carrying another token.
 * Plain operations end in finishOperation and read-backs in finishRollback; each lets just the
 * first end through. Failures pass through fail or failUnsupportedOr, which send the message
 * before the end signal. EDID work and program loading are handed to two owned helpers, whose
 * results are forwarded or fed into the same bookkeeping.
 */
#include "sendcardfortovelaccessor_p.h"
#include "ownedtimer.h"

#include "devicesendcardparas.h"
#include "gsourceutils.h"
#include "loadprogramacc.h"
#include "sendcardaccessoredid.h"
#include "toveldefs.h"

#include "capabilityproperty.h"
#include "devicecapability.h"
#include "linkrecords.h"
#include "tgprotocolparser.h"

#include <QThread>
#include <QTimer>

namespace Tovel {

SendCardforTovelAccessor::SendCardforTovelAccessor(IOrvServerBaseProxy *proxy)
    : HardwareInteractBase(proxy), m_pServerProxy(proxy)
{
    if (proxy) {
        disconnect(proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
                   &SendCardforTovelAccessor::on_completeConnectAllController);
        connect(proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
                &SendCardforTovelAccessor::on_completeConnectAllController);
        disconnect(proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
                   &SendCardforTovelAccessor::slot_notifyRegisterErrEvent);
        // The direct connection runs the slot on whichever thread the proxy emits from; the slot
        // itself moves the work to this object's thread.
        connect(proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
                &SendCardforTovelAccessor::slot_notifyRegisterErrEvent, Qt::DirectConnection);
    }
    m_pEDIDAccessor = new SendCardAccessorEDID(proxy);
    connect(m_pEDIDAccessor, &HardwareInteractBase::OnNotifyCompletedEvent, this,
            &HardwareInteractBase::OnNotifyCompletedEvent);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::signal_NotifyCompletedApply, this,
            &SendCardforTovelAccessor::signal_NotifyCompletedApply, Qt::DirectConnection);
    // Goes to a slot rather than straight on to the signal of the same name, so that
    // m_bRollbackEnded also covers ends reported by the EDID accessor.
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sig_compltedExcuteAdapterRollback, this,
            &SendCardforTovelAccessor::slot_edidRollbackFailed, Qt::DirectConnection);
    m_pLoadProgramAcc = new loadProgramAcc(proxy);
    connect(m_pLoadProgramAcc, &loadProgramAcc::signal_NotifyCompletedApply, this,
            &SendCardforTovelAccessor::signal_NotifyCompletedApply, Qt::DirectConnection);
    // With both objects on one thread this runs inside the loader's emission. slot_CompletedUpdate
    // needs that to recognise a refusal raised while update() is still running.
    connect(m_pLoadProgramAcc, &loadProgramAcc::signal_CompletedUpdate, this,
            &SendCardforTovelAccessor::slot_CompletedUpdate);
}

SendCardforTovelAccessor::~SendCardforTovelAccessor()
{
    dropBackupFile();
    delete m_pLoadProgramAcc;
    delete m_pEDIDAccessor;
}

// The EDID accessor builds requests from its own copy of the address, so both copies must change
// together. The loader gets its devices in apply_update instead.
void SendCardforTovelAccessor::initSendSenderDevice(const DeviceBase &device)
{
    m_deviceBase = device;
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->initSendSenderDevice(device);
}

// The helpers' failure results are forwarded unchanged, so they need the same tag as this object
// before an operation starts.
void SendCardforTovelAccessor::initSendApplyType(enum_TagApply tag)
{
    m_eTagApply = tag;
    if (m_pLoadProgramAcc)
        m_pLoadProgramAcc->initTagApply(tag);
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->initTagApply(tag);
}

// The kind stays set until the next call. A leftover kind does not end a plain operation as a
// rollback, because beginOperation(false) marks the rollback as already ended.
void SendCardforTovelAccessor::initSendApplyRollBackType(enum_RollBack kind)
{
    m_eRollBack = kind;
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->initSendApplyRollBackType(kind);
}

bool SendCardforTovelAccessor::IsConnectHW() const
{
    // Judged from the proxy's table alone; no request is sent to the hardware.
    return m_pServerProxy && !m_pServerProxy->EquipmentTable().isEmpty();
}

// Builds one entry per device on each port whose model has a description. Without a connection it
// returns early and leaves both the caller's list and m_listDevice as they were.
void SendCardforTovelAccessor::GetSendDeviceList(QList<DeviceBaseInfo> &list)
{
    if (!IsConnectHW())
        return;
    const IOrvServerBaseProxy::EquipmentMap table = m_pServerProxy->EquipmentTable();
    if (table.isEmpty())
        return;
    // This copy is what apply_update later picks its devices from, so it is rebuilt together with
    // the caller's list.
    m_listDevice.clear();
    // model id -> description of the greatest key
    QMap<int, DeviceCapability *> models;
    // QMap walks its keys in ascending order and insert replaces, so the last key with a given
    // model id wins.
    for (auto it = m_mapDeviceCapability.cbegin(); it != m_mapDeviceCapability.cend(); ++it) {
        if (it.value())
            models.insert(it.key().m_iModelID, it.value());
    }
    list.clear();
    QMap<QString, int> undescribed;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const EquipmentInfo *row = it.value();
        if (!row)
            continue;
        const int model = row->moduleID();
        DeviceCapability *capability = nullptr;
        for (DeviceCapability *candidate : qAsConst(models)) {
            // A description without a send property is passed over, since the port counts below
            // are read through it.
            if (candidate->m_sendProperty && candidate->ModelID == model) {
                capability = candidate;
                break;
            }
        }
        if (!capability) {
            undescribed.insert(it.key(), model);
            continue;
        }
        DeviceBaseInfo device;
        device.setDevModelID(model);
        // A count of -1 means not given. The network count goes first, the coaxial count is the
        // fallback, and with neither the port count keeps its default.
        if (capability->m_sendProperty->getNetCount() != -1)
            device.setPortCount(static_cast<unsigned char>(capability->m_sendProperty->getNetCount()));
        else if (capability->m_sendProperty->getCoaxialCount() != -1)
            device.setPortCount(static_cast<unsigned char>(capability->m_sendProperty->getCoaxialCount()));
        // Device ids are positions on the port: a row with a count of 2 gives two entries with the
        // same port name and the ids 0 and 1.
        for (int j = 0; j < row->equipTypeCount(); ++j) {
            DeviceBaseInfo copy(device);
            copy.setCommPortName(it.key());
            copy.setDeviceID(static_cast<signed char>(j));
            list.append(copy);
            m_listDevice.append(copy);
        }
    }
    askUndescribedVersions(undescribed);
}

// The user is told what to add for a controller the list leaves out; the
// text names its program version, so the first device of the port is asked.
void SendCardforTovelAccessor::askUndescribedVersions(const QMap<QString, int> &undescribed)
{
    for (auto it = undescribed.cbegin(); it != undescribed.cend(); ++it) {
        // A port is asked once per model, so refreshing the list does not repeat the question. If
        // the port later shows another model id, the stored value differs and it is asked again.
        if (m_undescribedPorts.value(it.key(), -1) == it.value())
            continue;
        submitRead(TGProtocolParser::readsenderCommunicationProtocol(it.key(), 0, 3000, QStringLiteral("UndescribedVersion")),
                   &SendCardforTovelAccessor::CompletedReadUndescribedVersion, Qt::AutoConnection);
    }
    // Replaced, not merged: a port missing from this round is forgotten and will be asked again if
    // it comes back. The reply slot also looks up the model here.
    m_undescribedPorts = undescribed;
}

// This question belongs to no operation, so the token is not checked. A reply counts only if its
// port is still in m_undescribedPorts.
void SendCardforTovelAccessor::CompletedReadUndescribedVersion(void *, PackageBase *package)
{
    if (!package)
        return;
    const ReplyGuard guard(package);
    const auto model = m_undescribedPorts.constFind(package->getPortName());
    unsigned short word = 0;
    if (model == m_undescribedPorts.cend() || !good(package)
        || !TGProtocolParser::parsereadsenderCommunicationProtocol(qobject_cast<PackageRequestReadData *>(package),
                                                                   word))
        return;
    // Format 'g' with 6 gives up to six significant digits and no trailing zeros, so 1.50 is shown
    // as 1.5.
    emit sig_undescribedController(model.value(), QString::number(protocolVersion(word), 'g', 6));
}

void SendCardforTovelAccessor::ReconnectDevice()
{
    // A second call while a reconnect is running is ignored and gets no end signal of its own.
    if (m_bReconnecting)
        return;
    m_bReconnecting = true;
    initSendApplyType(TagApply_Reconnect);
    initSendApplyRollBackType(RollBack_None);
    beginOperation(false);
    // A true result only means the connect has started; the end comes from
    // on_completeConnectAllController. On false the flag is cleared before fail, so a listener may
    // try again from the failure signal.
    if (!m_pServerProxy || !m_pServerProxy->ConnectController()) {
        m_bReconnecting = false;
        fail(QString());
    }
}

void SendCardforTovelAccessor::on_completeConnectAllController(void *object, EventArgs *)
{
    // The argument record is deleted once the proxy's emission returns.
    emit sig_completeConnectAllController(object, nullptr);
    // The proxy's signal is forwarded in any case, but it ends an operation only when
    // ReconnectDevice asked for it.
    if (m_eTagApply == TagApply_Reconnect && m_bReconnecting) {
        finishOperation(true);
        QThread::msleep(50);
    }
    // Cleared after the end signal and the pause, so ReconnectDevice called directly from a
    // listener of that signal is still ignored.
    m_bReconnecting = false;
}

void SendCardforTovelAccessor::slot_notifyRegisterErrEvent(void *object, NotifyRegisterErrorEventArgs *)
{
    // Raised on the proxy's thread: report and forward from the driver's own.
    if (QThread::currentThread() != thread()) {
        // The argument record is not carried over, because the queued call runs after the proxy's
        // emission may have returned. On the second pass the thread test fails and the report goes
        // out.
        QMetaObject::invokeMethod(this, [this, object] { slot_notifyRegisterErrEvent(object, nullptr); },
                                  Qt::QueuedConnection);
        return;
    }
    // Not a step of the operation under way: no read-back text replaces it.
    ST_OperationRes res;
    res.m_eTag = TagApply_None;
    res.m_bSuccess = false;
    res.m_strMessage = tr("服务退出");
    emit signal_NotifyCompletedApply(res);
    emit sig_notifyRegisterErrEvent(object, nullptr);
}

// ---------------------------------------------------------------------------
// Operation bookkeeping

void SendCardforTovelAccessor::beginOperation(bool readBack)
{
    // From here on, replies to requests of an earlier operation no longer match and are turned
    // away by accept.
    m_uOpToken = nextToken();
    m_bOpEnded = false;
    // A plain operation starts with its rollback already ended, which keeps finishRollback silent
    // for it.
    m_bRollbackEnded = !readBack;
    m_bReadBack = readBack;
    m_iSideBranches = 0;
    m_bMainLineDone = false;
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->setReadBackRunning(readBack);
}

void SendCardforTovelAccessor::finishOperation(bool ok)
{
    if (m_bOpEnded)
        return;
    // Set before the signal, so a listener that starts the next operation from it does not have
    // its fresh flag overwritten.
    m_bOpEnded = true;
    emit sig_compltedExcuteAdapter(m_eTagApply, ok);
}

void SendCardforTovelAccessor::finishRollback(bool ok)
{
    if (m_bRollbackEnded)
        return;
    m_bRollbackEnded = true;
    emit sig_compltedExcuteAdapterRollback(m_eTagApply, ok);
}

// The message goes out before the end signal. During a read-back with a rollback kind set, the
// rollback end is sent between the two.
void SendCardforTovelAccessor::fail(const QString &message)
{
    if (m_bOpEnded)
        return;
    NotifyCompletedApplyResult(m_eTagApply, message, false, true);
    finishOperation(false);
}

// A refused reply is cleared here, so the caller must return without touching it. For example, a
// reply with token 7 that arrives once operation 8 has begun is dropped.
bool SendCardforTovelAccessor::accept(PackageBase *reply)
{
    if (!reply)
        return false;
    if (m_bOpEnded || tokenOf(reply) != m_uOpToken) {
        PackageBase::clear(reply);
        return false;
    }
    return true;
}

// A card that does not know the register says so with acknowledgement 4.
void SendCardforTovelAccessor::failReply(PackageBase *reply, const QString &message)
{
    // The acknowledgement code counts only when the exchange itself succeeded; otherwise the
    // caller's message is used.
    failUnsupportedOr(reply && reply->getCommResult() == CommResults::ok && reply->getAckCode() == 4, message);
}

void SendCardforTovelAccessor::failUnsupportedOr(bool unsupported, const QString &message)
{
    if (m_bOpEnded)
        return;
    if (!unsupported) {
        fail(message);
        return;
    }
    // Sent with quiet off, unlike the messages of fail.
    NotifyCompletedApplyResult(m_eTagApply, tr("不支持"), false, false);
    finishOperation(false);
}

bool SendCardforTovelAccessor::good(PackageBase *reply) const
{
    return reply && reply->isPackageSuccess();
}

void SendCardforTovelAccessor::NotifyCompletedApplyResult(enum_TagApply tag, const QString &text, bool success,
                                                          bool quiet)
{
    // Success carries no message; it is told by the end signals alone.
    if (success)
        return;
    ST_OperationRes res;
    res.m_eTag = tag;
    res.m_bSuccess = false;
    res.m_bQuiet = quiet;
    res.m_strMessage = text;
    // The comparison relies on the order of the enumerators: during a read-back, kinds up to
    // RollBack_EDID get the common rollback text and later ones keep the given text.
    if (m_bReadBack && m_eRollBack <= RollBack_EDID)
        res.m_strMessage = ApplyTr::rollbackFailure(m_eRollBack);
    emit signal_NotifyCompletedApply(res);
    if (m_eRollBack != RollBack_None)
        finishRollback(false);
}

// Fills in the result and sets done in every case, but emits only when the type is not ok. Both
// pointers may be null; without a package the result's codes stay as they were.
void SendCardforTovelAccessor::NotifyCompletedResult(ResultDataOfDeviceSender *result, PackageBase *package,
                                                     bool isWrite, bool &done, EResultType type)
{
    if (result) {
        result->setResultType(type);
        if (package) {
            result->setAckResult(AckResults(package->getAckCode()));
            result->setCommResult(package->getCommResult());
            result->setPackageResult(package->getPackResult());
        }
        result->setIsWrite(isWrite);
        result->m_eTagApply = m_eTagApply;
    }
    done = true;
    if (type != EResultType::ok)
        emit OnNotifyCompletedEvent(result);
}

void SendCardforTovelAccessor::reportUnsupported()
{
    // An operation has to be opened first, because fail says nothing once the last one has ended.
    beginOperation(false);
    fail(tr("不支持"));
}

void SendCardforTovelAccessor::reportMissing()
{
    beginOperation(false);
    fail(tr("设备参数无效"));
}

void SendCardforTovelAccessor::completeAtOnce()
{
    beginOperation(false);
    finishOperation(true);
}

// Closes both ends without a signal. The new token also stops a pending reset wait, which compares
// the token it captured.
void SendCardforTovelAccessor::dropOperation()
{
    m_uOpToken = nextToken();
    m_bOpEnded = true;
    m_bRollbackEnded = true;
    if (m_pEDIDAccessor)
        m_pEDIDAccessor->dropOperation();
}

// ---------------------------------------------------------------------------
// Factory reset and save

int SendCardforTovelAccessor::resetWaitMs(const DeviceCapability *capability)
{
    // These two models get 45 seconds, any other or a missing description 15. The caller passes
    // the value through scaledMs.
    if (capability && (capability->ModelID == 4355 || capability->ModelID == 4357))
        return 45000;
    return 15000;
}

void SendCardforTovelAccessor::resetDevice()
{
    beginOperation(false);
    auto *request = TGProtocolParser::Set_ReturnFactoryValuesData(m_deviceBase.comName, m_deviceBase.senderIndex, 255,
                                                                  0xFFFF, 30000, m_strTagReturnFactory, false);
    if (request)
        request->setReserved2(7);
    sendWrite(request, &SendCardforTovelAccessor::CompletedResetDevice, QString());
}

void SendCardforTovelAccessor::CompletedResetDevice(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    // The outcome is kept in members because the timer reads it long after this slot is done with
    // the reply.
    m_bResetOk = good(package);
    m_bResetUnsupported = package->getCommResult() == CommResults::ok && package->getAckCode() == 4;
    // The controller restarts; the wait runs on a timer, never on the proxy's thread.
    const quint64 token = m_uOpToken;
    // Success and refusal alike are reported only after the wait. The captured token makes the
    // timer do nothing if another operation has begun or this one was dropped meanwhile.
    Tovel::singleShotOwned(scaledMs(resetWaitMs(m_pCapability)), this, [this, token] {
        if (token != m_uOpToken || m_bOpEnded)
            return;
        if (m_bResetOk)
            finishOperation(true);
        else
            failUnsupportedOr(m_bResetUnsupported, QString());
    });
}

void SendCardforTovelAccessor::saveAllParas()
{
    beginOperation(false);
    auto *request = TGProtocolParser::writeSaveSendCardsParameters(m_deviceBase.comName, m_deviceBase.senderIndex,
                                                                   3000, m_strTagSaveAll, false);
    sendWrite(request, &SendCardforTovelAccessor::CompletedSaveAllParas, QString());
}

void SendCardforTovelAccessor::CompletedSaveAllParas(void *, PackageBase *package)
{
    if (!accept(package))
        return;
    const ReplyGuard guard(package);
    // Ends on the reply itself, without a wait like the one after a reset.
    if (good(package))
        finishOperation(true);
    else
        failReply(package, QString());
}

// ---------------------------------------------------------------------------
// Firmware update

void SendCardforTovelAccessor::apply_update(const DeviceBaseInfo &device)
{
    beginOperation(false);
    if (!m_pLoadProgramAcc) {
        fail(QString());
        return;
    }
    // Both flags must be set before update(), which may report its end before it returns;
    // slot_CompletedUpdate ignores an end while m_bUpdating is false.
    m_bUpdating = true;
    m_bUpdateStarting = true;
    // Relies on the last GetSendDeviceList, since the devices come from m_listDevice.
    m_pLoadProgramAcc->SetDeviceInfoList(devicesOfModel(m_listDevice, device));
    m_pLoadProgramAcc->update(m_pFirmwareParas ? m_pFirmwareParas->getPath() : QString());
    // From now on a failure counts as one of the running update, not as a refused package.
    m_bUpdateStarting = false;
}

// The given device supplies only its model. From entries of models 4355, 4355 and 4357, a device
// of model 4355 selects the first two, whatever their ports.
QList<DeviceBaseInfo> SendCardforTovelAccessor::devicesOfModel(const QList<DeviceBaseInfo> &list,
                                                               const DeviceBaseInfo &device)
{
    QList<DeviceBaseInfo> devices;
    for (const DeviceBaseInfo &d : list) {
        if (d.getDevModelID() == device.getDevModelID())
            devices.append(d);
    }
    return devices;
}

void SendCardforTovelAccessor::apply_updateExit()
{
    // m_bUpdating is left set, so the loader's closing signal still gets through
    // slot_CompletedUpdate and ends the operation.
    if (m_pLoadProgramAcc && m_bUpdating)
        m_pLoadProgramAcc->SetExitUpdate();
}

// A stop outside an update ends nothing and reports nothing.
void SendCardforTovelAccessor::slot_CompletedUpdate(bool success)
{
    if (!m_bUpdating)
        return;
    m_bUpdating = false;
    if (success) {
        finishOperation(true);
    } else if (m_bUpdateStarting) {
        // A package the loader refuses is shown to the user, once, with
        // the file at fault where the loader names one.
        const QString refusal = m_pLoadProgramAcc ? m_pLoadProgramAcc->refusal() : QString();
        NotifyCompletedApplyResult(m_eTagApply, refusal.isEmpty() ? tr("升级包无效") : refusal, false, false);
        finishOperation(false);
    } else {
        fail(QString());
    }
}

// ---------------------------------------------------------------------------
// Read-backs

void SendCardforTovelAccessor::rollback_readall()
{
    beginOperation(true);
    ReadProgramAndMarkParas();
}

void SendCardforTovelAccessor::rollback_vidio_PIP()
{
    beginOperation(true);
    // Only device type 1 has something to read here; for the others the rollback succeeds at once.
    if (m_pCapability && m_pCapability->DeviceType == 1) {
        ReadHasDVISIgnal();
        return;
    }
    // Set directly instead of through finishOperation, so that a read-back sends its rollback end
    // and not the plain end signal as well.
    m_bOpEnded = true;
    finishRollback(true);
}

void SendCardforTovelAccessor::rollback_vidio_Scaling()
{
    rollback_vidio_PIP();
}

void SendCardforTovelAccessor::rollback_readEDID()
{
    beginOperation(true);
    if (!m_pEDIDAccessor) {
        fail(tr("读取EDID错误"));
        return;
    }
    // Removing the connection first keeps it single even if an earlier read-back never reached its
    // slot; a doubled one would run the slot twice for one read.
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
               &SendCardforTovelAccessor::slot_CompletedReadRollbackSourceEDID);
    connect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
            &SendCardforTovelAccessor::slot_CompletedReadRollbackSourceEDID);
    m_pEDIDAccessor->updateSourceEDID(m_eEDIDInputSource);
}

void SendCardforTovelAccessor::slot_CompletedReadRollbackSourceEDID(bool ok)
{
    // The connection lasts for one read-back, so later EDID reads do not end up here.
    disconnect(m_pEDIDAccessor, &SendCardAccessorEDID::sigCompletedReadSourceEDID, this,
               &SendCardforTovelAccessor::slot_CompletedReadRollbackSourceEDID);
    m_bOpEnded = true;
    finishRollback(ok);
}

void SendCardforTovelAccessor::slot_edidRollbackFailed(enum_TagApply, bool ok)
{
    // Success is ignored because slot_CompletedReadRollbackSourceEDID reports it. If both slots
    // report a failure, m_bRollbackEnded lets one through.
    if (!ok)
        finishRollback(false);
}

} // namespace Tovel
