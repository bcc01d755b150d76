/*
 * Runs queued device settings one at a time, each on one or more target devices.
 * AdapterSettingThread holds the queue, the busy flag and the time limit, and hands the head to
 * the SendCardAccessOperation singleton from the event loop. The singleton works out the targets,
 * gives the driver its context, turns the tag into a driver call and waits for the completion
 * signal, with a delayed read-back where the setting asks for one. The last target or the first
 * failure sends one signal back, and the queue drops the head and schedules the next.
 * setDeviceParas() and setDeviceBase() have to come before a start; the code works by signals and
 * timers and starts no thread.
 */
#include "adaptersettingthread.h"

#include "devicesendcardparas.h"
#include "sendcardfortovelaccessor.h"
#include "toveldefs.h"

#include "devicecapability.h"
#include "hardwareinteractbase.h"
#include "tgprotocolparser.h"

#include <QTimer>

namespace Tovel {

SendCardAccessOperation *SendCardAccessOperation::s_instance = nullptr;

SendCardAccessOperation *SendCardAccessOperation::instance()
{
    // Made on first use and without a parent, so releaseinstance() has to free it.
    if (!s_instance)
        s_instance = new SendCardAccessOperation;
    return s_instance;
}

void SendCardAccessOperation::releaseinstance()
{
    // Deleting the object also cuts its connections. A later instance() call makes a new one to
    // which queues built earlier are not connected, so release it after the queues are gone.
    delete s_instance;
    s_instance = nullptr;
}

void SendCardAccessOperation::setDeviceParas(SendCardforTovelAccessor *driver, const DeviceModelMap &models,
                                             const QList<DeviceBaseInfo> &devices)
{
    // disconnectDriver() works on the stored pointer, so it has to run before the pointer is
    // replaced. Setting the same driver again keeps the connections, and a running setting still
    // receives its completion.
    if (m_pDeviceOper && m_pDeviceOper != driver)
        disconnectDriver();
    m_pDeviceOper = driver;
    m_mapDeviceModel = models;
    m_listDevice = devices;
}

void SendCardAccessOperation::setDeviceBase(const DeviceBaseInfo &device)
{
    m_currentDeviceInfo = device;
}

int SendCardAccessOperation::devicesOnCurrentPort() const
{
    int count = 0;
    for (const DeviceBaseInfo &device : m_listDevice) {
        if (device.getCommPortName() == m_currentDeviceInfo.getCommPortName())
            ++count;
    }
    return count;
}

// The first target is led by the current device; later ones by themselves,
// except the broadcast, which the current device leads.
DeviceBase SendCardAccessOperation::addressOf(int index) const
{
    DeviceBase address;
    address.comName = m_currentDeviceInfo.getCommPortName();
    address.portIndex = 255;
    address.scannerIndex = 0xFFFF;
    address.flag = 0;
    const quint8 current = quint8(m_currentDeviceInfo.getDeviceID());
    // The list holds signed char, so 255 is stored as -1 and the cast brings it back. With current
    // device 3 and targets 5 and 7, index 0 gives sender 5 led by 3, and index 1 gives sender 7
    // led by 7.
    const quint8 target = m_bBroadcast ? 255 : quint8(m_listTargetID.value(index));
    address.senderIndex = target;
    address.leadingIndex = (index == 0 || target == 255) ? current : target;
    return address;
}

void SendCardAccessOperation::giveDriverContext(int index)
{
    // A call such as setVolume() carries only a value, so the driver has to know the tag, the
    // read-back type and the address before it, and again for each target.
    m_pDeviceOper->initSendApplyType(m_setting.m_eTagApply);
    m_pDeviceOper->initSendApplyRollBackType(m_setting.m_eRollBack);
    m_pDeviceOper->initSendSenderDevice(addressOf(index));
}

bool SendCardAccessOperation::excuteAdapterSetting(const ST_AdapterSetting &setting)
{
    if (!m_pDeviceOper)
        return false;
    // Clears what is left of an earlier setting, m_setting included. The argument must therefore
    // not be a reference to m_setting, which is copied into only further down.
    abandon();
    m_bBroadcast = false;
    m_listTargetID = m_currentDeviceInfo.getDeviceIDAssociate();
    m_iTargetCount = m_listTargetID.size();
    m_iTargetIndex = 0;
    // Only the counts are compared, not the IDs. With three devices on the port, three associated
    // IDs become one broadcast, two become two separate writes, and none means the current device
    // alone.
    if (devicesOnCurrentPort() == m_iTargetCount) {
        m_listTargetID = {static_cast<signed char>(255)};
        m_bBroadcast = true;
        m_iTargetCount = 1;
    } else if (m_listTargetID.isEmpty()) {
        m_listTargetID = {m_currentDeviceInfo.getDeviceID()};
        m_iTargetCount = 1;
    }
    // Overrides the choice made above, so it has to stay after it.
    // AdapterSettingThread::startAdpterSettingTimer() repeats these target rules to work out the
    // time limit; change both together.
    if (setting.m_eTagApply == TagApply_Refresh || setting.m_eTagApply == TagApply_LoadTemplate) {
        m_bBroadcast = false;
        m_listTargetID = {m_currentDeviceInfo.getDeviceID()};
        m_iTargetCount = 1;
        m_iTargetIndex = 0;
    }
    // The copy is used again for each further target and to check the completion's tag. It also
    // carries the generation number back to the queue.
    m_setting = setting;
    giveDriverContext(0);
    return excuteAdapterSettingOneDevice(m_setting);
}

void SendCardAccessOperation::disconnectDriver()
{
    // The QPointer is null when no driver was set or when the driver has been deleted; in the
    // second case Qt has already removed the connections.
    if (!m_pDeviceOper)
        return;
    disconnect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapter);
    disconnect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapterRollback, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapterRollback);
}

void SendCardAccessOperation::abandon()
{
    disconnectDriver();
    if (m_pRollbackTimer) {
        m_pRollbackTimer->stop();
        m_pRollbackTimer->deleteLater();
        m_pRollbackTimer = nullptr;
    }
    // The empty setting replaces the old tag, so nothing of the abandoned setting is left to be
    // matched or repeated.
    m_setting = ST_AdapterSetting();
}

void SendCardAccessOperation::giveUp()
{
    // Disconnecting comes first, so that anything the driver signals while it drops the operation
    // no longer reaches the slots here.
    abandon();
    if (m_pDeviceOper)
        m_pDeviceOper->dropOperation();
}

bool SendCardAccessOperation::excuteAdapterSettingOneDevice(const ST_AdapterSetting &setting)
{
    // Connected before the driver is called, so a completion sent from inside the call is received
    // too. The slot disconnects after each target and this line connects again; UniqueConnection
    // keeps a repeated connect from delivering one end twice.
    connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
            &SendCardAccessOperation::slot_compltedExcuteAdapter, Qt::UniqueConnection);
    qCDebug(lcTovelDevice) << "----------------------------adapterSetting.m_eTagApply" << int(setting.m_eTagApply);
    using TG = TGProtocolParser;
    SendCardforTovelAccessor *d = m_pDeviceOper;
    const int v = setting.m_iValue;
    const bool b = setting.m_bValue;
    switch (setting.m_eTagApply) {
    case TagApply_Communication:
        // Nothing is written for this tag. The whole setting ends as a success inside this call,
        // without nextTarget(), so there is one end however many targets were chosen.
        disconnectDriver();
        emit sig_compltedExcuteAdapter(m_setting, true);
        break;
    case TagApply_Color: {
        colorParas *c = setting.m_pColorParas;
        // Tested here because the values are read here; the other cases pass their pointer on to
        // the driver as it is.
        if (!c) {
            d->reportMissing();
            break;
        }
        // The casts to quint8 keep the low eight bits, so 256 would arrive as 0. The values have
        // to be in range before they get here, and the same holds for the volume cases below.
        d->setColor(quint8(c->getContrast()), quint8(c->getAcutance()), quint8(c->getSaturation()),
                    short(c->getHue()), quint8(c->getBrightness()));
        break;
    }
    case TagApply_VideoSourceCHA: d->setVideoSourceInputCHA(v); break;
    case TagApply_VideoSourceCHB: d->setVideoSourceInputCHB(v); break;
    case TagApply_DisplayControl: d->setDisplayControl(v); break;
    case TagApply_LoadTemplate: d->loadTemplate(v); break;
    case TagApply_SaveTemplate: d->saveTemplate(v); break;
    case TagApply_DeleteTemplate: d->deleteTemplate(v); break;
    case TagApply_Threshold: d->setThreshold(setting.m_pThresholdParas); break;
    case TagApply_SourceBackup: d->setSourceParas(setting.m_listSourceBackup); break;
    case TagApply_ADCAdjust: d->setADCAdjust(); break;
    case TagApply_VGAAdjust: d->setVGAAdjust(); break;
    case TagApply_DeInterlace: d->setDeInterlacet(b); break;
    case TagApply_SmartGrey: d->setSmartGrey(b); break;
    // The number goes straight into the protocol's enum, here and in the similar cases, so
    // m_iValue must already hold one of the enum's values.
    case TagApply_3DDenoise: d->set3DDenoise(TG::NoiseReductionSetting(v)); break;
    case TagApply_3DMode: d->set3DMode(TG::Model3D(v)); break;
    // Only 50 gives true; every other number gives false.
    case TagApply_3DLeftFirstThenRight: d->set3DLeftFirstThenRight(v == 50); break;
    case TagApply_ChannelEffect: d->setChannelEffect(TG::ChannelEffect(v)); break;
    case TagApply_HardwareLCDLock: d->setHardwareLCDLock(b); break;
    case TagApply_ZeroFrameDelay: d->setZeroFrameDelay(TG::ZeroFrameDelay(v)); break;
    case TagApply_Mosaic: d->applyMosaic(setting.m_pMosaicParas); break;
    case TagApply_Scaling: d->applyScaling(setting.m_pScalingParas); break;
    case TagApply_ScalingOther: d->applyScalingOther(b); break;
    case TagApply_Pip: d->applyPip(setting.m_pPipParas); break;
    case TagApply_Splices: d->setSplices(TG::CascadeModeofDVI(v)); break;
    case TagApply_DataBits: d->setDataBits(v); break;
    case TagApply_DviMode: d->setDviMode(TG::DviSelectMode(v)); break;
    case TagApply_SetInputParas: d->setInputParas(v); break;
    case TagApply_SwitchInputParas: d->switchInputParas(v); break;
    case TagApply_Volume: d->setVolume(quint8(v)); break;
    case TagApply_AudioOpen: d->setAudioOpen(b); break;
    case TagApply_VoiceMode: d->setVoiceMode(TG::VoiceMode(v)); break;
    case TagApply_Sync: d->setSync(b); break;
    case TagApply_PIPLayout: d->setPIPLayout(quint8(v)); break;
    case TagApply_3DOpen: d->set3DOpenFlg(b); break;
    case TagApply_SelfTest: d->apply_selfTest(setting.m_pSelfTestParas); break;
    case TagApply_SelfTestOther: d->apply_selfTestTRother(setting.m_pSelfTestParasOther); break;
    case TagApply_Refresh: d->updateDeviceParas(setting.m_pDeviceParas); break;
    case TagApply_RestoreFactory: d->resetDevice(); break;
    case TagApply_Save: d->saveAllParas(); break;
    case TagApply_WindowSwap: d->setWindowSwap(); break;
    case TagApply_DiskPlayControl: d->setDiskPlayControl(v); break;
    case TagApply_DiskVolumeState: d->setVolumeState(b); break;
    case TagApply_DiskVolume: d->setDiskVolume(quint8(v)); break;
    case TagApply_DiskPlayRoundMode: d->setDiskPlayRoundMode(v); break;
    case TagApply_DiskInterface: d->setIsFrontInterface(b); break;
    case TagApply_Rename: d->changeDeviceName(setting.m_pPropertyParas); break;
    case TagApply_MirrorFlip: d->setMirrorFlip(setting.m_pMirrorFlipParas); break;
    case TagApply_TovelData: d->setTovelData(); break;
    case TagApply_Update: d->apply_update(m_currentDeviceInfo); break;
    case TagApply_OneKeyBackup: d->setOneKeyBackup(b); break;
    case TagApply_RestoreConfig: d->restoreConfig(enumRestoreMode(v)); break;
    default:
        // The Fn keys have no write; the other tags are not written here.
        d->reportUnsupported();
        break;
    }
    // True means that the setting was handed over, not that the device took it. The result comes
    // later, or already during the call, through the completion signal.
    return true;
}

void SendCardAccessOperation::slot_compltedExcuteAdapter(enum_TagApply tag, bool ok)
{
    disconnect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapter, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapter);
    // A completion for another tag counts as a failure. The remaining targets are then skipped,
    // while those already written keep the new value.
    if (tag != m_setting.m_eTagApply || !ok) {
        emit sig_compltedExcuteAdapter(m_setting, false);
        return;
    }
    // Neither type reads anything back, so the next target follows at once. The queue does tell
    // them apart when the setting ends.
    if (m_setting.m_eRollBack == RollBack_NoneNext || m_setting.m_eRollBack == RollBack_None) {
        nextTarget();
        return;
    }
    excuteAdapterSettingRollBack(m_setting);
}

void SendCardAccessOperation::nextTarget()
{
    // With two targets the index goes from 0 to 1 and the second is written; at the next end it
    // reaches 2 and the whole setting is reported as done.
    ++m_iTargetIndex;
    if (m_iTargetIndex < m_iTargetCount) {
        // A read-back has pointed the driver at the current device in the meantime, so the
        // target's address has to be given again before the write.
        giveDriverContext(m_iTargetIndex);
        excuteAdapterSettingOneDevice(m_setting);
        return;
    }
    emit sig_compltedExcuteAdapter(m_setting, true);
}

int SendCardAccessOperation::restoreFactorySeconds() const
{
    const QMap<int, DeviceSendCardParas *> port = m_mapDeviceModel.value(m_currentDeviceInfo.getCommPortName());
    for (auto it = port.cbegin(); it != port.cend(); ++it) {
        const DeviceSendCardParas *paras = it.value();
        // Matches the ID inside the record, not the map's key. A record without capabilities is
        // passed over, and if none matches the wait is 5 seconds.
        if (paras && paras->m_deviceInfo.getDeviceID() == m_currentDeviceInfo.getDeviceID() && paras->m_pCapability)
            return paras->m_pCapability->RestoreFactoryTime;
    }
    return 5;
}

bool SendCardAccessOperation::excuteAdapterSettingRollBack(const ST_AdapterSetting &setting)
{
    // Only the waiting starts here; the reading is done by slotAdapterRollbackTimer() when the
    // time is up. After a factory reset the delay comes from the device's own capabilities instead
    // of the fixed table.
    if (setting.m_eRollBack == RollBack_ReadAllFactory)
        startAdpterSettingTimer(restoreFactorySeconds());
    else if (rollbackDelaySeconds(setting.m_eRollBack) > 0)
        startAdpterSettingTimer(rollbackDelaySeconds(setting.m_eRollBack));
    return true;
}

void SendCardAccessOperation::startAdpterSettingTimer(int seconds)
{
    // Kept in a member so that abandon() can stop a wait still running. A delay of 5 seconds goes
    // into scaledMs() as 5000.
    m_pRollbackTimer = new QTimer(this);
    m_pRollbackTimer->setSingleShot(true);
    m_pRollbackTimer->setInterval(HardwareInteractBase::scaledMs(seconds * 1000));
    connect(m_pRollbackTimer, &QTimer::timeout, this, &SendCardAccessOperation::slotAdapterRollbackTimer);
    m_pRollbackTimer->start();
}

void SendCardAccessOperation::slotAdapterRollbackTimer()
{
    if (m_pRollbackTimer) {
        m_pRollbackTimer->stop();
        // This slot runs inside the timer's own timeout signal, so the timer must not be deleted
        // directly; deleteLater() waits until control is back in the event loop.
        m_pRollbackTimer->deleteLater();
        m_pRollbackTimer = nullptr;
    }
    // The driver may have been deleted during the wait.
    if (!m_pDeviceOper)
        return;
    // The read-back reads the current device, whichever target was written.
    DeviceBase address;
    address.comName = m_currentDeviceInfo.getCommPortName();
    address.senderIndex = quint8(m_currentDeviceInfo.getDeviceID());
    address.leadingIndex = address.senderIndex;
    address.portIndex = 255;
    address.scannerIndex = 0xFFFF;
    m_pDeviceOper->initSendSenderDevice(address);
    connect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapterRollback, this,
            &SendCardAccessOperation::slot_compltedExcuteAdapterRollback, Qt::UniqueConnection);
    switch (m_setting.m_eRollBack) {
    case RollBack_ReadAll:
    case RollBack_ReadAllFactory: m_pDeviceOper->rollback_readall(); break;
    case RollBack_Pip: m_pDeviceOper->rollback_vidio_PIP(); break;
    case RollBack_Scaling: m_pDeviceOper->rollback_vidio_Scaling(); break;
    case RollBack_EDID: m_pDeviceOper->rollback_readEDID(); break;
    default: break;
    }
}

void SendCardAccessOperation::slot_compltedExcuteAdapterRollback(enum_TagApply tag, bool ok)
{
    disconnect(m_pDeviceOper, &SendCardforTovelAccessor::sig_compltedExcuteAdapterRollback, this,
               &SendCardAccessOperation::slot_compltedExcuteAdapterRollback);
    // The read-back closes one target, not the setting: nextTarget() either writes the next device
    // or reports success.
    if (tag == m_setting.m_eTagApply && ok)
        nextTarget();
    else
        emit sig_compltedExcuteAdapter(m_setting, false);
}

// ---------------------------------------------------------------------------

AdapterSettingThread::AdapterSettingThread(QObject *) : QObject(nullptr)
{
    // The queue is given no parent, so whoever creates it has to delete it. The direct connection
    // handles an end inside the emit, which may be while excuteAdapterSetting() is still running.
    connect(SendCardAccessOperation::instance(), &SendCardAccessOperation::sig_compltedExcuteAdapter, this,
            &AdapterSettingThread::slot_compltedExcuteAdapter, Qt::DirectConnection);
}

AdapterSettingThread::~AdapterSettingThread()
{
    // The singleton outlives the queue. Without this, a setting still running there would go on to
    // its next targets with no queue left to receive the end.
    if (m_bBusy)
        SendCardAccessOperation::instance()->abandon();
}

bool AdapterSettingThread::append(const ST_AdapterSetting &setting)
{
    // A waiting setting of the same tag and device gives way to the newer one.
    const int first = m_bBusy ? 1 : 0;
    // While busy, entry 0 is running and must not be replaced. With Volume running and Color and
    // Sync waiting, a new Color for the same device takes over entry 1 and keeps its place,
    // whereas a new Volume goes to the end.
    for (int i = first; i < m_listAdapterSetting.size(); ++i) {
        if (m_listAdapterSetting.at(i).m_eTagApply == setting.m_eTagApply
            && m_listSettingDevice.at(i) == m_currentDeviceInfo) {
            m_listAdapterSetting[i] = setting;
            return true;
        }
    }
    // The two lists share their indexes, so each insertion or removal has to be made in both.
    // Appending starts nothing by itself; startExcuteCmd() or scheduleNext() does that.
    m_listAdapterSetting.append(setting);
    m_listSettingDevice.append(m_currentDeviceInfo);
    return true;
}

void AdapterSettingThread::setDeviceParas(SendCardforTovelAccessor *driver, const DeviceModelMap &models,
                                          const QList<DeviceBaseInfo> &devices)
{
    m_pDeviceOper = driver;
    m_mapDeviceModel = models;
    m_listDevice = devices;
    SendCardAccessOperation::instance()->setDeviceParas(driver, models, devices);
}

void AdapterSettingThread::setDeviceBase(const DeviceBaseInfo &device)
{
    m_currentDeviceInfo = device;
    SendCardAccessOperation::instance()->setDeviceBase(device);
}

void AdapterSettingThread::startExcuteCmd()
{
    // Cleared before the early returns; otherwise scheduleNext() would take a start for pending
    // and never post another.
    m_bNextScheduled = false;
    if (m_listAdapterSetting.isEmpty() || m_bBusy)
        return;
    // An empty setting is dropped without reaching the driver and without a completion signal.
    if (m_listAdapterSetting.first().m_eTagApply == TagApply_None) {
        m_listAdapterSetting.removeFirst();
        m_listSettingDevice.removeFirst();
        m_bBusy = false;
        scheduleNext();
        return;
    }
    m_bBusy = true;
    // The stamp is written into the queued entry, travels with its copies and comes back with the
    // end. If setting 7 timed out and 8 is running, a late end stamped 7 is ignored.
    m_listAdapterSetting[0].m_uGeneration = ++m_uGeneration;
    const DeviceBaseInfo device = m_listSettingDevice.first();
    setDeviceBase(device);
    // Has to follow setDeviceBase(), because it counts targets for that device, and precede the
    // hand-over: an end arriving inside the hand-over stops the timer, which would otherwise be
    // started for a finished setting.
    startAdpterSettingTimer();
    excuteAdapterSetting(m_listAdapterSetting.first());
    qCDebug(lcTovelDevice) << "setting thread leave";
}

void AdapterSettingThread::startAdpterSettingTimer()
{
    int onPort = 0;
    for (const DeviceBaseInfo &device : qAsConst(m_listDevice)) {
        if (device.getCommPortName() == m_currentDeviceInfo.getCommPortName())
            ++onPort;
    }
    const int associated = m_currentDeviceInfo.getDeviceIDAssociate().size();
    int targets = onPort == associated ? 1 : associated;
    if (targets == 0)
        targets = 1;
    const enum_TagApply tag = m_listAdapterSetting.first().m_eTagApply;
    if (tag == TagApply_Refresh || tag == TagApply_LoadTemplate)
        targets = 1;
    // Each write gets 30 seconds. Three associated devices out of four on the port give 90000 ms;
    // all four go out as one broadcast and give 30000.
    m_iTimeOut = targets * 30000;
    if (tag == TagApply_RestoreFactory) {
        const QMap<int, DeviceSendCardParas *> port = m_mapDeviceModel.value(m_currentDeviceInfo.getCommPortName());
        const DeviceSendCardParas *paras = port.value(int(m_currentDeviceInfo.getDeviceID()), nullptr);
        m_iTimeOut += SendCardforTovelAccessor::resetWaitMs(paras ? paras->m_pCapability : nullptr);
    }
    // The old timer goes before the early return below, so a setting without a limit of its own
    // cannot be ended by one left from before.
    if (m_pTimeOutTimer) {
        m_pTimeOutTimer->stop();
        m_pTimeOutTimer->deleteLater();
        m_pTimeOutTimer = nullptr;
    }
    // Firmware update, backup and restore end through their own bounded waits.
    if (tag == TagApply_Update || tag == TagApply_OneKeyBackup || tag == TagApply_RestoreConfig)
        return;
    m_pTimeOutTimer = new QTimer(this);
    m_pTimeOutTimer->setSingleShot(true);
    connect(m_pTimeOutTimer, &QTimer::timeout, this, &AdapterSettingThread::slotAdpterSettingTimer);
    m_pTimeOutTimer->setInterval(HardwareInteractBase::scaledMs(m_iTimeOut));
    m_pTimeOutTimer->start();
}

void AdapterSettingThread::excuteAdapterSetting(const ST_AdapterSetting &setting)
{
    // No lock is held across the hand-over: an end that arrives inside it
    // only schedules the next setting.
    ST_OperationRes start;
    // Announces the start, not a result: success is set together with running.
    start.m_eTag = setting.m_eTagApply;
    start.m_bSuccess = true;
    start.m_bRunning = true;
    start.m_bQuiet = true;
    start.m_bProgress = false;
    emit signal_NotifyCompletedApply(start);
    if (!SendCardAccessOperation::instance()->excuteAdapterSetting(setting)) {
        ST_OperationRes failure;
        failure.m_eTag = setting.m_eTagApply;
        failure.m_bSuccess = false;
        failure.m_strMessage = tr("设备未连接");
        emit signal_NotifyCompletedApply(failure);
        slot_compltedExcuteAdapter(setting, false);
    }
}

void AdapterSettingThread::slot_compltedExcuteAdapter(const ST_AdapterSetting &setting, bool ok)
{
    // Only the first end of the running setting counts.
    if (!m_bBusy || setting.m_uGeneration != m_uGeneration)
        return;
    // Cleared before the signals go out, so a receiver that appends a setting finds the queue idle
    // and no entry counted as running.
    m_bBusy = false;
    if (m_pTimeOutTimer) {
        m_pTimeOutTimer->stop();
        m_pTimeOutTimer->deleteLater();
        m_pTimeOutTimer = nullptr;
    }
    if (m_listAdapterSetting.isEmpty()) {
        qCDebug(lcTovelDevice) << "AdapterSettingThread::slot_compltedExcuteAdapter error";
        return;
    }
    // A copy, because its read-back type is still needed after removeFirst() has destroyed the
    // entry.
    const ST_AdapterSetting head = m_listAdapterSetting.first();
    if (ok && setting.m_eTagApply == head.m_eTagApply) {
        m_listAdapterSetting.removeFirst();
        m_listSettingDevice.removeFirst();
        // RollBack_NoneNext passes this test although nothing was read back; only RollBack_None
        // stays silent.
        if (head.m_eRollBack != RollBack_None)
            emit signal_RollbackOK();
        emit sig_compltedExcuteAdapter(setting, true);
    } else if (!ok) {
        m_listAdapterSetting.removeFirst();
        m_listSettingDevice.removeFirst();
        emit sig_compltedExcuteAdapter(setting, false);
    }
    scheduleNext();
}

void AdapterSettingThread::slotAdpterSettingTimer()
{
    if (m_pTimeOutTimer) {
        m_pTimeOutTimer->stop();
        m_pTimeOutTimer->deleteLater();
        m_pTimeOutTimer = nullptr;
    }
    if (m_listAdapterSetting.isEmpty() || !m_bBusy)
        return;
    const ST_AdapterSetting head = m_listAdapterSetting.takeFirst();
    m_listSettingDevice.removeFirst();
    // Cleared before giveUp(), so an end that still arrives during it is ignored and the entry is
    // not removed twice.
    m_bBusy = false;
    SendCardAccessOperation::instance()->giveUp();
    ST_OperationRes res;
    res.m_eTag = head.m_eTagApply;
    res.m_bSuccess = false;
    res.m_bRunning = false;
    res.m_bQuiet = false;
    res.m_bProgress = false;
    res.m_strMessage = tr("超时");
    // A timeout is reported twice over: as a result with a message, and as the failed end of the
    // setting.
    emit signal_NotifyCompletedApply(res);
    emit sig_compltedExcuteAdapter(head, false);
    scheduleNext();
}

void AdapterSettingThread::scheduleNext()
{
    // Several calls before the event loop runs lead to a single start.
    if (m_bNextScheduled || m_listAdapterSetting.isEmpty())
        return;
    m_bNextScheduled = true;
    // The zero delay lets the current call return first. Settings that end inside their own
    // hand-over would otherwise nest one start in another, deeper with each entry. With this
    // object as context, the call is dropped if the queue is deleted before it.
    QTimer::singleShot(0, this, &AdapterSettingThread::startExcuteCmd);
}

} // namespace Tovel
