#include "monitordaraaccessor.h"

#include "devicesourcestatecontrollrt.h"
#include "hotbackstatuscontroller.h"
#include "iorvserverbaseproxy.h"
#include "monitorrequestranges.h"
#include "monitorstorecontroller.h"
#include "orvservermessageproxy.h"
#include "scannerandmonitorcarddatacontroller.h"
#include "scannerboarderrorrate.h"
#include "scannerboardversioncontroller.h"
#include "sendercardinfocontroller.h"
#include "serializecontroller.h"
#include "softwarespacecontroller.h"
#include "watchserverlog.h"

#include <algorithm>

namespace {

// Off unless asked for ("orvanta.watchserver.timing.debug=true").
Q_LOGGING_CATEGORY(lcRefreshTiming, "orvanta.watchserver.timing", QtInfoMsg)

QString stageName(en_dev_Factory_Type type)
{
    switch (type) {
    case FactorySourceState:
        return QStringLiteral("input sources");
    case FactoryHotBackup:
        return QStringLiteral("hot backup");
    case FactorySoftwareSpace:
        return QStringLiteral("software space");
    case FactoryCardData:
        return QStringLiteral("receiving cards");
    default:
        return QString::number(int(type));
    }
}

} // namespace

MonitorDaraAccessor::MonitorDaraAccessor(QObject *parent)
    : MonitorDaraAccessor(InstanceServer::getInstance(), MonitorConfig::getMonitorConfigFilePath(), parent)
{
}

MonitorDaraAccessor::MonitorDaraAccessor(IOrvServerBaseProxy *proxy, const QString &watchFile, QObject *parent)
    : QObject(parent)
    , m_proxy(proxy)
{
    if (m_proxy) {
        connect(m_proxy, &IOrvServerBaseProxy::CompleteConnectAllController, this,
                &MonitorDaraAccessor::slot_CompleteConnectAllController);
        connect(m_proxy, &IOrvServerBaseProxy::EquipmentChangeEvent, this,
                &MonitorDaraAccessor::slot_completeChangeDevice);
        connect(m_proxy, &IOrvServerBaseProxy::NotifyRegisterErrEvent, this,
                &MonitorDaraAccessor::slot_notifyRegisterErrEvent);
        // A device server that goes away sends no registration error: the
        // link only stops being registered.
        if (auto *real = qobject_cast<OrvServerMessageProxy *>(m_proxy))
            connect(real, &OrvServerMessageProxy::registeredChanged, this, &MonitorDaraAccessor::onRegisteredChanged,
                    Qt::QueuedConnection);
    }
    connect(&m_watcher, &MonitorWatcher::siganl_stopMonitor, this, &MonitorDaraAccessor::slot_isStopMonitor);

    m_model = new MonitorStoreController;
    m_serializer = new SerializeController;
    m_serializer->setModelController(m_model);
    initDevController();
    initModel();

    m_worker.setInterval(WorkerTickMs);
    connect(&m_worker, &QTimer::timeout, this, [this]() { sendReadCmdThread(false); });
    m_worker.start();

    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, &MonitorDaraAccessor::timeoutRefresh);

    m_progressTimer.setSingleShot(true);
    connect(&m_progressTimer, &QTimer::timeout, this, [this]() {
        if (m_progressPending)
            sendProgress();
    });

    if (!watchFile.isEmpty() && !m_watcher.watcherFile(watchFile))
        qCWarning(lcWatchServer) << "stop and resume requests cannot be watched:" << watchFile;
}

MonitorDaraAccessor::~MonitorDaraAccessor()
{
    m_worker.stop();
    m_refreshTimer->stop();
    qDeleteAll(m_collectors);
    m_collectors.clear();
    delete m_serializer;
    delete m_model;
    qDeleteAll(m_pendingPorts);
}

void MonitorDaraAccessor::initDevController()
{
    const QList<en_dev_Factory_Type> order{FactoryHotBackup,    FactorySoftwareSpace,  FactoryCardData,
                                           FactoryScannerVersion, FactorySenderInfo,   FactoryRefreshVersion,
                                           FactoryErrorRate,    FactorySourceState};
    for (en_dev_Factory_Type type : order) {
        HWDataControllerBase *collector = nullptr;
        switch (type) {
        case FactoryHotBackup:
            collector = new HotbackStatusController(m_proxy, type);
            break;
        case FactorySoftwareSpace:
            collector = new SoftwareSpaceController(m_proxy, type);
            break;
        case FactoryCardData:
            collector = new ScannerAndMonitorCardDataCOntroller(m_proxy, type);
            break;
        case FactoryScannerVersion:
            collector = new ScannerBoardVersionController(m_proxy, type);
            break;
        case FactorySenderInfo:
            collector = new SenderCardInfoController(m_proxy, type);
            break;
        case FactoryRefreshVersion:
            collector = new RefreshDevVersion(m_proxy, type);
            break;
        case FactoryErrorRate:
            collector = new ScannerBoardErrorRate(m_proxy, type);
            break;
        case FactorySourceState:
            collector = new DeviceSourceStateControllrt(m_proxy, type);
            break;
        }
        connect(collector, &HWDataControllerBase::signal_completedReadData, this,
                &MonitorDaraAccessor::slot_resultForRead);
        connect(collector, &HWDataControllerBase::signal_resultProcess, this, &MonitorDaraAccessor::slot_resultProcess);
        m_collectors.insert(type, collector);
    }
}

void MonitorDaraAccessor::initModel()
{
    for (HWDataControllerBase *collector : qAsConst(m_collectors))
        collector->modelController = m_model;
}

QList<enum_socket_cmd_Type> MonitorDaraAccessor::queuedCommands() const
{
    QMutexLocker locker(&m_queueLock);
    return m_queue;
}

void MonitorDaraAccessor::slot_cmdResult(enum_socket_cmd_Type type, const QByteArray &json)
{
    // The request itself is still served (it used to be lost here). A
    // reconnection has registered already: the window's slot, just before,
    // is its registration.
    if (type != CmdReconnectDevice)
        reRegisterAfterError();
    // A payload with a value no client's page can ask is not taken; the
    // command is still answered, with what the server holds. An error-rate
    // request is judged when its check would start, and answered as failed.
    const QString refused = type == CmdErrorRate ? QString() : MonitorRequestRanges::refusal(type, json);
    if (refused.isEmpty())
        m_serializer->deserializeServerMonitorData(json, type);
    else
        qCWarning(lcWatchServer).noquote() << "the payload of request" << int(type) << "is not taken:" << refused;
    appendCmd(type);
}

bool MonitorDaraAccessor::reRegisterAfterError()
{
    if (!m_registerError)
        return true;
    // A registration of ours waits already (this runs inside its wait): a
    // second one cannot start, and that one decides.
    if (isRegistering())
        return false;
    m_registerError = false;
    const auto *real = qobject_cast<const OrvServerMessageProxy *>(m_proxy);
    bool registered = real && real->isRegisted();
    // Registering again when registered would cancel what is being read.
    // A registration waits for seconds; a reconnection asked meanwhile
    // (the device server started again during the wait) tries once more,
    // or it would fail on a device server that is back.
    const bool wantedBefore = m_connectWanted;
    for (int attempt = 0; !registered && attempt < 2; ++attempt) {
        if (attempt > 0 && (wantedBefore || !m_connectWanted))
            break;
        setRegistering(true);
        registered = m_reRegister && m_reRegister();
        setRegistering(false);
    }
    if (!registered) {
        m_registerError = true;
        m_connectWanted = false;
        qCWarning(lcWatchServer) << "the device server does not register the monitoring server; the next request tries again";
        answerFailedReconnection();
        return false;
    }
    qCInfo(lcWatchServer) << "registered with the device server again";
    // A device server started afresh has not connected its controllers yet
    // (none listed, or their models not read): it is asked to, as at this
    // server's own start, and the end of that pass rebuilds the device list,
    // which queues the refresh that reads the cards again. So does a
    // reconnection asked while this registration waited.
    const IOrvServerBaseProxy::EquipmentMap table = m_proxy ? m_proxy->EquipmentTable() : IOrvServerBaseProxy::EquipmentMap();
    const bool unconnected = table.isEmpty() || std::any_of(table.begin(), table.end(), [](const EquipmentInfo *info) {
                                 return !info || info->moduleID() == 0;
                             });
    if (m_proxy && (unconnected || m_connectWanted))
        m_proxy->ConnectController();
    m_connectWanted = false;
    creatDeviceList();
    return true;
}

void MonitorDaraAccessor::registrationDone(bool registered)
{
    if (registered) {
        // The pass connected the controllers; its end rebuilds the list.
        m_registerError = false;
        m_connectWanted = false;
        return;
    }
    qCWarning(lcWatchServer) << "the device server did not register this server; the next request tries again";
    slot_notifyRegisterErrEvent(nullptr, nullptr);
    // A reconnection asked during this wait may find the device server back.
    if (m_connectWanted)
        reRegisterAfterError();
    else
        answerFailedReconnection();
}

void MonitorDaraAccessor::answerFailedReconnection()
{
    if (!m_reconnectPending)
        return;
    m_reconnectPending = false;
    // No connect pass follows: the failure record, then the reconnection's
    // own answer, which ends the client's wait for it.
    MonitorRefreshResultMode *result = m_model->getRefreshResult();
    result->setReadType(CmdRealTimeRefresh);
    result->setRefreshSuccessfull(false);
    result->setRefreshing(false);
    onNotifyClient(CmdRefreshResult);
    onNotifyClient(CmdReconnectDevice);
}

void MonitorDaraAccessor::onRegisteredChanged(bool registered)
{
    // Only the state at delivery counts: a registration of our own passes
    // through "not registered" and ends registered.
    const auto *real = qobject_cast<const OrvServerMessageProxy *>(m_proxy);
    if (registered || m_registering > 0 || m_registerError || !real || real->isRegisted())
        return;
    qCWarning(lcWatchServer) << "the device server is gone; the next request registers again";
    slot_notifyRegisterErrEvent(nullptr, nullptr);
    // Its connect pass ended with it.
    answerFailedReconnection();
}

void MonitorDaraAccessor::appendCmd(enum_socket_cmd_Type type)
{
    // The reconnection itself starts on receipt (the window's slot): its
    // connect pass can end before the worker takes the request, and the
    // client is answered at the end of that pass.
    if (type == CmdReconnectDevice) {
        m_reconnectPending = true;
        // Its registration (the window's slot, just before) failed and no
        // other one waits: nothing will connect the controllers for it.
        if (m_registerError && !isRegistering())
            answerFailedReconnection();
    }
    int length = 0;
    {
        QMutexLocker locker(&m_queueLock);
        m_queue.append(type);
        length = m_queue.size();
    }
    qCDebug(lcWatchServer) << "HHHHHHHHHHH  1" << length << " " << m_busy << " " << int(type);
    wake();
}

void MonitorDaraAccessor::wake()
{
    // The 50 ms tick is the longest idle wait; queued work is taken at once.
    if (m_tickPosted)
        return;
    m_tickPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            m_tickPosted = false;
            sendReadCmdThread(false);
        },
        Qt::QueuedConnection);
}

void MonitorDaraAccessor::sortCmd()
{
    QMutexLocker locker(&m_queueLock);
    std::stable_partition(m_queue.begin(), m_queue.end(),
                          [](enum_socket_cmd_Type type) { return type != CmdRealTimeRefresh; });
}

void MonitorDaraAccessor::sendReadCmdThread(bool)
{
    if (m_stopped) {
        if (!m_stopNoticeSent) {
            m_stopNoticeSent = true;
            onNotifyClient(CmdMonitorStopped);
            qCDebug(lcWatchServer) << "stop monitor";
        }
        return;
    }
    if (m_busy || queuedCommands().isEmpty())
        return;
    m_busy = true;
    if (m_deviceListChanged) {
        m_deviceListChanged = false;
        deviceListChanged();
    }
    sortCmd();
    takeCommand();
}

void MonitorDaraAccessor::takeCommand()
{
    int length = 0;
    {
        QMutexLocker locker(&m_queueLock);
        if (m_queue.isEmpty()) {
            m_busy = false;
            return;
        }
        m_currentCmd = m_queue.takeFirst();
        length = m_queue.size();
    }
    qCDebug(lcWatchServer) << " send Cmd:" << int(m_currentCmd) << "     " << length;
    m_partial = false;
    switch (m_currentCmd) {
    case CmdMonitorConfig:
        startTimedRefresh();
        onNotifyClient(CmdMonitorConfig);
        freeWorker();
        break;
    case CmdRealTimeRefresh:
        m_retry = 0;
        m_stageFigures.clear();
        m_stageClock.start();
        m_model->getScreenModeData()->deleteScreenUnitModelDataList();
        if (lcRefreshTiming().isDebugEnabled()) {
            m_stageFigures = QStringLiteral("model cleared %1 ms, ").arg(m_stageClock.nsecsElapsed() / 1e6, 0, 'f', 1);
            m_stageClock.restart();
        }
        readData(FactorySourceState);
        break;
    case CmdErrorRate: {
        // A pass count beyond the page's would hold the cards for good.
        const AppointRefreshModel *request = servedErrorRateRequest();
        const QString refused = request ? MonitorRequestRanges::refusal(*request) : QString();
        if (!refused.isEmpty()) {
            qCWarning(lcWatchServer).noquote() << "an error-rate check is refused:" << refused;
            failCommand();
            break;
        }
        m_errorRatePass = 1;
        readData(FactoryErrorRate);
        break;
    }
    case CmdSenderVersion:
    case CmdAllVersion:
        m_model->deleteListFirmwareVersionInfo();
        readData(FactorySenderInfo);
        break;
    case CmdScannerVersion:
        qCDebug(lcWatchServer) << "m_MonitorStore::  " << m_model->getListFirmwareVersionInfo().size();
        m_model->deleteListFirmwareVersionInfo();
        qCDebug(lcWatchServer) << "m_MonitorStore:: 11 " << m_model->getListFirmwareVersionInfo().size();
        qCDebug(lcWatchServer) << "m_MonitorStore<<add 1: " << m_model;
        readData(FactoryScannerVersion);
        break;
    case CmdReconnectDevice:
        // Answered when the connect pass ends (set on receipt).
        freeWorker();
        break;
    case CmdUserConfigure:
        onNotifyClient(CmdUserConfigure);
        freeWorker();
        break;
    default:
        freeWorker();
        break;
    }
}

bool MonitorDaraAccessor::readData(en_dev_Factory_Type type)
{
    HWDataControllerBase *collector = m_collectors.value(type);
    if (!collector) {
        slot_resultForRead(false, type);
        return false;
    }
    collector->readDeviceInfo(type);
    return true;
}

bool MonitorDaraAccessor::isRetryTime() const
{
    // Bounded as the settings page bounds it: a configuration file or
    // payload with more would hold the worker on one failing refresh.
    return m_retry < qBound(0, m_model->getMonitorConfigData()->getRetryTime(), MaxRetryTime);
}

void MonitorDaraAccessor::freeWorker()
{
    m_busy = false;
    if (!queuedCommands().isEmpty())
        wake();
}

void MonitorDaraAccessor::slot_resultForRead(bool success, en_dev_Factory_Type type)
{
    qCDebug(lcWatchServer) << "QQQQQQQQQQQQQQQQQQ" << success << "  " << int(type);
    if (!m_busy)
        return;
    if (m_currentCmd == CmdRealTimeRefresh && lcRefreshTiming().isDebugEnabled()) {
        m_stageFigures += QStringLiteral("%1 %2 ms, ").arg(stageName(type)).arg(m_stageClock.nsecsElapsed() / 1e6, 0, 'f', 1);
        m_stageClock.restart();
    }
    HWDataControllerBase *collector = m_collectors.value(type);
    if (!success && collector && collector->lastRunPartial()) {
        // Some devices or cards failed: the chain goes on with what was read
        // and the client is told at the end. A software space that cannot
        // be read is what a controller never sent to holds (no screens, no
        // hot-backup relations), which fails no device: one that does not
        // answer fails the input-source read of the same refresh.
        m_partial = m_partial || type != FactorySoftwareSpace;
        success = true;
    }
    if (!success) {
        if (m_currentCmd == CmdRealTimeRefresh && isRetryTime()) {
            ++m_retry;
            m_partial = false;
            readData(FactorySourceState);
            return;
        }
        failCommand();
        return;
    }
    switch (type) {
    case FactorySourceState:
        readData(FactoryHotBackup);
        break;
    case FactoryHotBackup:
        readData(FactorySoftwareSpace);
        break;
    case FactorySoftwareSpace:
        readData(FactoryCardData);
        break;
    case FactoryCardData:
        finishCommand({CmdDeviceStatus, CmdRealTimeRefresh});
        break;
    case FactorySenderInfo:
        if (m_currentCmd == CmdAllVersion)
            readData(FactoryScannerVersion);
        else
            finishCommand({CmdSenderVersion});
        break;
    case FactoryScannerVersion:
        finishCommand({m_currentCmd == CmdAllVersion ? CmdAllVersion : CmdScannerVersion});
        break;
    case FactoryRefreshVersion:
        finishCommand({CmdAllVersion});
        break;
    case FactoryErrorRate:
        if (m_errorRatePass < getErrorRateNum()) {
            ++m_errorRatePass;
            // From the event loop: a pass that reads no card ends inside its
            // own start, and passes must not nest one in the other.
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    if (m_busy && m_currentCmd == CmdErrorRate)
                        readData(FactoryErrorRate);
                },
                Qt::QueuedConnection);
        } else {
            finishErrorRate();
        }
        break;
    default:
        break;
    }
}

void MonitorDaraAccessor::failCommand()
{
    dropProgress();
    if (m_currentCmd == CmdErrorRate)
        endFailedErrorRate();
    MonitorRefreshResultMode *result = m_model->getRefreshResult();
    result->setReadType(CmdRealTimeRefresh);
    result->setRefreshSuccessfull(false);
    result->setRefreshing(false);
    onNotifyClient(CmdRefreshResult);
    const enum_socket_cmd_Type failed = m_currentCmd;
    freeWorker();
    // The failure record names no command: the command's own reply right
    // behind it is what ends the client's wait for that command.
    switch (failed) {
    case CmdRealTimeRefresh:
        onNotifyClient(CmdDeviceStatus);
        onNotifyClient(CmdRealTimeRefresh);
        break;
    case CmdErrorRate:
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        onNotifyClient(failed);
        break;
    default:
        break;
    }
}

void MonitorDaraAccessor::finishCommand(const QList<enum_socket_cmd_Type> &replies)
{
    dropProgress();
    if (m_partial) {
        MonitorRefreshResultMode *result = m_model->getRefreshResult();
        result->setReadType(CmdRealTimeRefresh);
        result->setRefreshSuccessfull(false);
        result->setRefreshing(false);
        onNotifyClient(CmdRefreshResult);
    }
    for (enum_socket_cmd_Type reply : replies)
        onNotifyClient(reply);
    if (m_currentCmd == CmdRealTimeRefresh && lcRefreshTiming().isDebugEnabled())
        qCDebug(lcRefreshTiming, "refresh stages: %sreplies %.1f ms", qPrintable(m_stageFigures),
                m_stageClock.nsecsElapsed() / 1e6);
    freeWorker();
}

const AppointRefreshModel *MonitorDaraAccessor::servedErrorRateRequest() const
{
    if (m_model->getMonitorConfigData()->getLsScreenConfigData().isEmpty())
        return nullptr;
    for (const AppointRefreshModel *request : m_model->getAppointRefreshList()) {
        if (request && request->selectType() == AppointOneScreen)
            return request;
    }
    return nullptr;
}

int MonitorDaraAccessor::getErrorRateNum() const
{
    const AppointRefreshModel *request = servedErrorRateRequest();
    return request ? request->getCheckErrorRateNum() : 2;
}

void MonitorDaraAccessor::finishErrorRate()
{
    const auto *collector = qobject_cast<const ScannerBoardErrorRate *>(m_collectors.value(FactoryErrorRate));
    const QList<void (ErrorRateModelData::*)(int)> setters{
        &ErrorRateModelData::setFirstErrorCount, &ErrorRateModelData::setSecondErrorCount,
        &ErrorRateModelData::setThirdErrorCount, &ErrorRateModelData::setFourthErrorCount,
        &ErrorRateModelData::setFifthErrorCount};
    for (ScreenUnitModelData *screen : m_model->getScreenModeData()->getListScreenUnitModelData()) {
        if (!screen)
            continue;
        const bool checked = !collector || collector->screenChosen(screen);
        for (CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion()) {
            ErrorRateModelData *record = cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
            const QList<int> counts = record->getErrorRateList();
            record->setErrorRateList({});
            if (!checked)
                continue;
            // A card that missed a pass has no counts of this check: neither
            // an earlier check's counts nor a later pass's in the first
            // place are shown as this check's.
            if (counts.size() < m_errorRatePass) {
                for (const auto setter : setters)
                    (record->*setter)(ErrorRateModelData().getFirstErrorCount());
                record->setIsValid(false);
                continue;
            }
            // A check of more than five passes keeps its fifth count too.
            for (int i = 0; i < setters.size() && i < counts.size(); ++i) {
                (record->*setters.at(i))(counts.at(i));
                record->setIsValid(true);
            }
        }
    }
    dropServedErrorRateRequest();
    finishCommand({CmdErrorRate});
}

void MonitorDaraAccessor::endFailedErrorRate()
{
    // A check that stopped part way must not hand its counts or its request
    // to the next check, which would then read the wrong screen or chart
    // counts of two checks together.
    for (ScreenUnitModelData *screen : m_model->getScreenModeData()->getListScreenUnitModelData()) {
        if (!screen)
            continue;
        for (CabinetInScreenModelData *cabinet : screen->getListModelScanCardUnion())
            cabinet->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->setErrorRateList({});
    }
    dropServedErrorRateRequest();
}

void MonitorDaraAccessor::dropServedErrorRateRequest()
{
    QList<AppointRefreshModel *> requests = m_model->getAppointRefreshList();
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i) && requests.at(i)->selectType() == AppointOneScreen) {
            // The list setter deletes the entry it no longer holds.
            requests.removeAt(i);
            break;
        }
    }
    m_model->setAppointRefreshList(requests);
}

void MonitorDaraAccessor::slot_resultProcess(enum_socket_cmd_Type)
{
    // Coalesced: a client never falls behind by more than one reply.
    if (m_progressTimer.isActive()) {
        m_progressPending = true;
        return;
    }
    sendProgress();
}

void MonitorDaraAccessor::sendProgress()
{
    m_progressPending = false;
    onNotifyClient(CmdRefreshResult);
    m_progressTimer.start(ProgressIntervalMs);
}

void MonitorDaraAccessor::dropProgress()
{
    m_progressPending = false;
    m_progressTimer.stop();
}

void MonitorDaraAccessor::onNotifyClient(enum_socket_cmd_Type type)
{
    emit signal_readInfoResult(type, m_serializer->serializeServerMonitorData(type));
}

void MonitorDaraAccessor::startTimedRefresh()
{
    const MonitorConfigData *config = m_model->getMonitorConfigData();
    if (config->getIsAutoRefresh()) {
        m_refreshTimer->setInterval(MonitorConfigData::boundedRefreshCycle(config->getRefreshCycle()));
        m_refreshTimer->start();
    } else {
        m_refreshTimer->stop();
    }
}

void MonitorDaraAccessor::timeoutRefresh()
{
    qCDebug(lcWatchServer) << "timeoutRefresh::::::<<<<<<<<<<<<<<<<<<<";
    // One waiting refresh reads the cards as they are when it runs: periods
    // that pass while it waits (the cards paused, a long refresh) add none.
    if (queuedCommands().contains(CmdRealTimeRefresh))
        return;
    // A page that only waits for timed refreshes asks nothing itself: the
    // timer is what finds the device server back.
    reRegisterAfterError();
    appendCmd(CmdRealTimeRefresh);
}

void MonitorDaraAccessor::slot_isStopMonitor(bool stop)
{
    if (stop == m_stopped)
        return;
    m_stopped = stop;
    m_stopNoticeSent = false;
    if (stop) {
        sendReadCmdThread(false);
        return;
    }
    onNotifyClient(CmdMonitorResumed);
    wake();
}

bool MonitorDaraAccessor::anyCollectorReading() const
{
    return std::any_of(m_collectors.begin(), m_collectors.end(),
                       [](const HWDataControllerBase *collector) { return collector->isReading(); });
}
