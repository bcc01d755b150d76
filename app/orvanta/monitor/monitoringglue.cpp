#include "monitoringglue.h"
#include "monitor/monitorlog.h"

#include "adapter/monitorpause.h"
#include "dialogprocessing.h"
#include "shell/monitorwidget.h"
#include "monitorclientproxy.h"
#include "monitorconfig.h"
#include "monitorstorecontroller.h"
#include "monitorview.h"
#include "processinitiation.h"
#include "serializecontroller.h"
#include "toolbuttons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

MonitoringGlue::MonitoringGlue(MonitorStoreController *store, QObject *parent, StatusBarMessage statusBar)
    : QObject(parent)
    , m_store(store)
    , m_statusBar(std::move(statusBar))
    , m_configPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg"))
{
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    m_readyTimer = new QTimer(this);
    m_readyTimer->setSingleShot(true);
    connect(m_readyTimer, &QTimer::timeout, this, [this] {
        if (!m_proxy || m_ready)
            return;
        // It registers with the device server and connects the controllers
        // in seconds; one that never says so leaves no page waiting.
        qCWarning(lcMonitor) << "the monitoring server did not connect the devices in time";
        giveUpService();
    });
    // Refresh requests of the model reach the server, or start the service
    // when it is not running.
    if (m_store)
        connect(m_store, &MonitorStoreController::signal_notiftyRefreshCommand, this,
                &MonitoringGlue::slot_receiveRefreshCommand, Qt::QueuedConnection);
}

MonitoringGlue::~MonitoringGlue()
{
    if (ProcessInitiation *starter = ProcessInitiation::instance())
        starter->disconnect(this);
}

void MonitoringGlue::setDialogs(DialogGetter refreshDialog, DialogGetter processDialog)
{
    m_refreshDialog = std::move(refreshDialog);
    m_processDialog = std::move(processDialog);
}

QWidget *MonitoringGlue::createMonitorView(QWidget *parent)
{
    if (m_view)
        return m_view;
    m_view = new MonitorView(m_store, parent);
    connect(m_view, &MonitorView::signal_refreshNotifyResult, this, &MonitoringGlue::slot_refreshNotifyResult);
    connect(m_view, &MonitorView::signal_monitorConfigSaveBtnClicked, this, &MonitoringGlue::slot_saveMonitorConfigXML);
    connect(m_view, &MonitorView::signal_startService, this, &MonitoringGlue::slot_startService);
    return m_view;
}

void MonitoringGlue::setCurrentMonitorType(int type)
{
    if (m_view)
        m_view->setCurrentMonitorType(type);
}

void MonitoringGlue::updateLanguage()
{
    if (m_view)
        m_view->updateLanguage();
}

bool MonitoringGlue::monitorCommand(Command command)
{
    switch (command) {
    case RealTime:
        setCurrentMonitorType(MonitorRealTime);
        // Not while a window keeps the monitoring paused: the page's own
        // refresh starts it then.
        if (m_startAgain && !m_proxy && !m_starting && m_store && m_store->getMonitorConfigData()
            && m_store->getMonitorConfigData()->getIsAutoRefresh() && !MonitorPause::instance().holder()) {
            m_startAgain = false;
            slot_startService();
        }
        return true;
    case VersionInfo:
        setCurrentMonitorType(MonitorVersionInfo);
        return true;
    case ErrorRate:
        setCurrentMonitorType(MonitorErrorRate);
        return true;
    case Configure:
        setCurrentMonitorType(MonitorConfigure);
        return true;
    case IntelligentControl:
    case EmailWarning:
        // Their buttons stay hidden: the monitoring design gives them no
        // action.
        return true;
    }
    return false;
}

QString MonitoringGlue::pausedText(const QString &window)
{
    return window.isEmpty() ? tr("监控已暂停：暂停监控的窗口打开期间不读取卡。请关闭该窗口后再刷新。")
                            : tr("监控已暂停：“%1”窗口打开期间不读取卡。请关闭该窗口后再刷新。").arg(window);
}

bool MonitoringGlue::refusedWhilePaused(enum_socket_cmd_Type cmd)
{
    // The server holds every read while a window keeps the monitoring
    // paused: the read would wait unseen for as long as that window is open.
    const MonitorPause::Holder *holder = MonitorPause::instance().holder();
    if (!holder)
        return false;
    const QString window = holder->name ? holder->name() : QString();
    const std::function<void()> bringForward = holder->bringForward;
    qCInfo(lcMonitor).noquote() << "monitoring read" << int(cmd) << "not sent: the monitoring is paused by" << window;
    hideDialog(m_refreshDialog);
    QPointer<MonitoringGlue> self(this);
    QPointer<MonitorStoreController> store(m_store);
    QMetaObject::invokeMethod(
        this,
        [self, store, cmd, window, bringForward] {
            if (store)
                store->slot_receiveMPNotifyData(false, cmd);
            // After the page's own failure line, which it replaces.
            if (self && self->m_statusBar)
                self->m_statusBar(pausedText(window), true);
            if (bringForward)
                bringForward();
        },
        Qt::QueuedConnection);
    return true;
}

void MonitoringGlue::slot_startService()
{
    startService(true);
}

void MonitoringGlue::startService(bool realTime)
{
    // One start at a time, and one proxy and serialiser per run; once the
    // service runs, a start request is a real-time refresh.
    if (m_starting) {
        m_realTimeAsked = m_realTimeAsked || realTime;
        return;
    }
    if (refusedWhilePaused(CmdRealTimeRefresh))
        return;
    if (m_proxy) {
        // A server not ready yet reads the cards once it is: the refresh
        // that follows its answer to the reconnection serves this one.
        if (m_ready && realTime)
            m_proxy->sendCmd(CmdRealTimeRefresh);
        else if (!m_ready)
            m_realTimeAsked = m_realTimeAsked || realTime;
        return;
    }
    m_realTimeAsked = realTime;
    ProcessInitiation *starter = ProcessInitiation::instance();
    connect(starter, &ProcessInitiation::signal_finished, this, &MonitoringGlue::onServerStarted, Qt::UniqueConnection);
    // The outcome may come at once (no program to start).
    m_starting = true;
    starter->startMonitorSever(m_bundle);
}

void MonitoringGlue::onServerStarted(bool ok, const QString &reason)
{
    if (!m_starting)
        return;
    m_starting = false;
    if (!ok) {
        qCWarning(lcMonitor).noquote() << "monitoring service not started:" << reason;
        // Shown as a failed real-time refresh; the next refresh tries again.
        failPending();
        if (m_store)
            emit m_store->signal_realTimeModelNotifyData(false, CmdRealTimeRefresh);
        return;
    }
    m_serializer = std::make_unique<SerializeController>();
    m_serializer->setModelController(m_store);
    m_serializer->deserializeDeviceScanCard();
    m_serializer->deserializeDeviceCapabilities();
    loadMonitorConfigXML();
    initData();
    monitorBtnEnabled();
}

void MonitoringGlue::onServerLost()
{
    qCWarning(lcMonitor) << "monitoring server lost; the next real-time refresh starts it again";
    dropService();
}

void MonitoringGlue::stopService()
{
    // A start under way brings no link to the next project.
    m_startAgain = m_startAgain || m_proxy || m_starting;
    m_starting = false;
    // What the closed project asked for is not the next one's.
    failPending();
    hideDialog(m_refreshDialog);
    dropService();
    // Its screens and cards are not the next project's.
    if (m_view)
        m_view->showNothingRead();
}

void MonitoringGlue::giveUpService()
{
    failPending();
    dropService();
    hideDialog(m_refreshDialog);
    if (m_store)
        emit m_store->signal_realTimeModelNotifyData(false, CmdRealTimeRefresh);
}

void MonitoringGlue::dropService()
{
    m_ready = false;
    m_readyTimer->stop();
    if (!m_proxy)
        return;
    // Replies it reported are already queued; it may be inside its own
    // socket's signal.
    MonitorClientProxy *old = m_proxy.release();
    disconnect(old, &MonitorClientProxy::signal_linkLost, this, &MonitoringGlue::onServerLost);
    // What it still held for sending fails now, so no page waits on it.
    old->abandon();
    old->deleteLater();
}

void MonitoringGlue::loadMonitorConfigXML()
{
    bool damaged = false;
    QString keptAs;
    if (!m_serializer || !m_serializer->readMonitorConfigFile(m_configPath, &damaged, &keptAs))
        qCDebug(lcMonitor) << "file open error";
    if (!damaged || !m_statusBar)
        return;
    // The status line is one line.
    m_statusBar(keptAs.isEmpty()
                    ? tr("监控配置文件 %1 无法读取，已改用默认监控配置；保存监控配置会替换该文件。")
                          .arg(QDir::toNativeSeparators(m_configPath))
                    : tr("监控配置文件无法读取，已改用默认监控配置；原文件已保存为 %1，修复后改回原名，下次启动监控时读取。")
                          .arg(QDir::toNativeSeparators(keptAs)),
                true);
}

void MonitoringGlue::initData()
{
    if (m_serializer)
        m_serializer->deserializeUserConfigureInfo();
    m_ready = false;
    m_proxy = std::make_unique<MonitorClientProxy>();
    m_proxy->setModelController(m_store);
    m_proxy->initModelData();
    connect(m_proxy.get(), &MonitorClientProxy::singal_sendToModel, this, &MonitoringGlue::slot_sendToModel,
            Qt::QueuedConnection);
    connect(m_proxy.get(), &MonitorClientProxy::signal_linkLost, this, &MonitoringGlue::onServerLost);
    if (m_store) {
        connect(m_proxy.get(), &MonitorClientProxy::singal_sendToModel, m_store,
                &MonitorStoreController::slot_receiveMPNotifyData, Qt::QueuedConnection);
        connect(m_store, &MonitorStoreController::signal_notiftyMonitorDataProcess, this,
                &MonitoringGlue::slot_notiftyMonitorDataProcess, Qt::UniqueConnection);
    }
    m_proxy->sendCmd(CmdUserConfigure);
    m_proxy->sendCmd(CmdMonitorConfig);
    m_proxy->sendCmd(CmdReconnectDevice);
    m_readyTimer->start(m_readyWaitMs);
}

void MonitoringGlue::monitorBtnEnabled()
{
    if (!m_toolTab)
        return;
    const QString prefix = QStringLiteral(":/Resource/Image/monitorTab/btn_");
    const struct
    {
        KVToolButton *button;
        const char *name;
    } buttons[] = {
        {m_toolTab->getErrorRateTestToolBtn(), "ErrorRateTest"},
        {m_toolTab->getVersionInfoToolBtn(), "VersionInfo"},
        {m_toolTab->getMonitorConfigureToolBtn(), "MonitorConfigure"},
        {m_toolTab->getIntelligentControlToolBtn(), "IntelligentControl"},
        {m_toolTab->getEmailWarningToolBtn(), "EmailWarning"},
    };
    for (const auto &entry : buttons) {
        if (!entry.button)
            continue;
        entry.button->setEnabled(true);
        const QString name = QLatin1String(entry.name);
        entry.button->setUpLabelImg(prefix + name + QStringLiteral("_normalDouble.png"),
                                    prefix + name + QStringLiteral("_disableDouble.png"));
    }
}

void MonitoringGlue::hideDialog(const DialogGetter &getter)
{
    if (!getter)
        return;
    if (Dialog_Processing *dialog = getter()) {
        if (dialog->isVisible())
            dialog->hide();
    }
}

void MonitoringGlue::slot_sendToModel(bool res, enum_socket_cmd_Type type)
{
    switch (type) {
    case CmdRealTimeRefresh:
        hideDialog(m_refreshDialog);
        if (m_view)
            m_view->initData();
        break;
    case CmdReconnectDevice:
        if (res) {
            m_ready = m_proxy != nullptr;
            m_readyTimer->stop();
            if (m_proxy && std::exchange(m_realTimeAsked, false))
                m_proxy->sendCmd(CmdRealTimeRefresh);
            sendPending();
            break;
        }
        // The server never answered it (gone, or never reached): the
        // refresh waiting on it fails, and the next one starts a server.
        giveUpService();
        break;
    default:
        break;
    }
}

void MonitoringGlue::slot_receiveRefreshCommand(enum_socket_cmd_Type cmd)
{
    switch (cmd) {
    case CmdMonitorConfig:
    case CmdMonitorData:
    case CmdRealTimeRefresh:
    case CmdErrorRate:
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
    case CmdReconnectDevice:
    case CmdDeviceStatus:
    case CmdSendCardData:
        break;
    default:
        return;
    }
    if (cmd != CmdMonitorConfig && cmd != CmdReconnectDevice && refusedWhilePaused(cmd))
        return;
    // The configuration needs no card; everything else is read from the
    // cards, which a server just started has not connected yet.
    if (m_proxy && (m_ready || cmd == CmdMonitorConfig)) {
        m_proxy->sendCmd(cmd);
        return;
    }
    if (m_proxy) {
        // Sent once the server answers the reconnection; a real-time
        // refresh asked meanwhile follows that answer once.
        if (cmd == CmdRealTimeRefresh)
            m_realTimeAsked = true;
        else if (cmd != CmdReconnectDevice && !m_pending.contains(cmd))
            m_pending.append(cmd);
        return;
    }
    // The service is not running (not yet in this project, or its start
    // failed): a page's read starts it and is sent once the link is up, so
    // the page reads what it needs without a real-time refresh first. The
    // configuration goes with every start; other requests fail at once.
    switch (cmd) {
    case CmdRealTimeRefresh:
        slot_startService();
        return;
    case CmdErrorRate:
    case CmdSenderVersion:
    case CmdScannerVersion:
    case CmdAllVersion:
        if (!m_pending.contains(cmd))
            m_pending.append(cmd);
        startService(false);
        return;
    default:
        break;
    }
    if (m_store) {
        QPointer<MonitorStoreController> store(m_store);
        QMetaObject::invokeMethod(
            m_store, [store, cmd] { if (store) store->slot_receiveMPNotifyData(false, cmd); }, Qt::QueuedConnection);
    }
}

void MonitoringGlue::sendPending()
{
    const QList<enum_socket_cmd_Type> pending = std::exchange(m_pending, {});
    for (enum_socket_cmd_Type cmd : pending) {
        if (m_proxy)
            m_proxy->sendCmd(cmd);
    }
}

void MonitoringGlue::failPending()
{
    const QList<enum_socket_cmd_Type> pending = std::exchange(m_pending, {});
    if (!m_store)
        return;
    // Each waiting page hears its own failure, after the caller's stack.
    QPointer<MonitorStoreController> store(m_store);
    for (enum_socket_cmd_Type cmd : pending)
        QMetaObject::invokeMethod(
            m_store, [store, cmd] { if (store) store->slot_receiveMPNotifyData(false, cmd); }, Qt::QueuedConnection);
}

QString MonitoringGlue::refreshProgressText(const QString &comName, int deviceId, int currentType, int netIndex,
                                            int connectIndex)
{
    QString text = tr("正在刷新：") + tr("通信口") + QStringLiteral(" - ") + comName + QStringLiteral(", ")
        + tr("设备序号") + QStringLiteral(" - ") + QString::number(deviceId + 1) + QStringLiteral(", ");
    if (currentType == 1)
        text += tr("输出口序号") + QStringLiteral(" - ") + QString::number(netIndex + 1) + QStringLiteral(", ")
            + tr("接收卡序号") + QStringLiteral(" - ") + QString::number(connectIndex + 1);
    return text;
}

void MonitoringGlue::slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd)
{
    if (cmd != CmdRefreshResult || !m_store)
        return;
    const MonitorRefreshResultMode *result = m_store->getRefreshResult();
    if (!result)
        return;
    if (m_statusBar)
        m_statusBar(refreshProgressText(result->strComName(), result->deviceId(), result->getCurrentTypes(),
                                        result->netIndex(), result->connectIndex()),
                    false);
}

void MonitoringGlue::slot_refreshNotifyResult(bool ok, const QString &text)
{
    if (m_statusBar)
        m_statusBar(text, !ok);
}

void MonitoringGlue::slot_saveMonitorConfigXML()
{
    SerializeController local;
    SerializeController *serializer = m_serializer ? m_serializer.get() : &local;
    serializer->setModelController(m_store);
    QString reason;
    const bool saved = m_store && serializer->writeMonitorConfigFile(m_configPath, &reason);
    hideDialog(m_processDialog);
    if (saved) {
        slot_refreshNotifyResult(true, tr("监控配置信息保存成功！"));
    } else {
        qCDebug(lcMonitor) << "file open error";
        // The status line is one line: the reason's lines run on.
        slot_refreshNotifyResult(false, reason.isEmpty() ? tr("监控配置信息保存失败！")
                                                         : tr("监控配置信息保存失败：%1").arg(reason.simplified()));
    }
}
