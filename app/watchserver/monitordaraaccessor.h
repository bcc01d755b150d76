#pragma once

#include "hwdatacontrollerbase.h"
#include "linkrecords.h"
#include "monitorenums.h"
#include "signalfiles.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <functional>

class AppointRefreshModel;
class IOrvServerBaseProxy;
class MonitorStoreController;
class SendCardPortModelData;
class SerializeController;

// The core of the monitoring server: the model, the eight collectors, the
// command queue and its worker, the timed refresh, the stop and resume
// notices, and the device list kept in step with the device server.
class MonitorDaraAccessor : public QObject
{
    Q_OBJECT
public:
    static constexpr int WorkerTickMs = 50;
    // Progress replies go out at most this often (the rest is coalesced).
    static constexpr int ProgressIntervalMs = 200;
    // The most retries of a failed refresh the settings page offers.
    static constexpr int MaxRetryTime = 3;

    explicit MonitorDaraAccessor(QObject *parent = nullptr);
    // On another link (tests); the watcher watches `watchFile` when given.
    MonitorDaraAccessor(IOrvServerBaseProxy *proxy, const QString &watchFile, QObject *parent = nullptr);
    ~MonitorDaraAccessor() override;

    void appendCmd(enum_socket_cmd_Type type);
    void sortCmd();
    int getErrorRateNum() const;
    // The request an error-rate check serves (its screen and pass count),
    // or null: all screens, two passes.
    const AppointRefreshModel *servedErrorRateRequest() const;
    void onNotifyClient(enum_socket_cmd_Type type);
    void startTimedRefresh();
    bool readData(en_dev_Factory_Type type);
    bool readDeviceSoftSpace() { return readData(FactorySourceState); }
    bool readDeviceErrorRate() { return readData(FactoryErrorRate); }
    bool readSenderVersion() { return readData(FactorySenderInfo); }
    bool readScannerVersion() { return readData(FactoryScannerVersion); }
    bool readRefreshVersion() { return readData(FactoryRefreshVersion); }
    bool isRetryTime() const;

    // Device list (kept in step with the link's controller table).
    void creatDeviceList();
    bool checkDevChanged() const;
    void deviceListChanged();
    void notifyDeviceChanged();

    // Asks the device server to register this client again (the roster's
    // reRegister in the program).
    void setReRegister(std::function<bool()> reRegister) { m_reRegister = std::move(reRegister); }
    // The window's own registration passes (start, reconnection) go
    // through "not registered" too: while one runs that is no loss.
    void setRegistering(bool registering) { m_registering += registering ? 1 : -1; }
    bool isRegistering() const { return m_registering > 0; }
    // The end of the window's own registration pass (start, reconnection):
    // a failed one is a registration error, a good one ends an earlier error.
    void registrationDone(bool registered);
    // A reconnection asked while a registration waits (a second one cannot
    // start inside it): that registration connects the controllers as well.
    void askConnectPass() { m_connectWanted = true; }
    // After a registration error or a lost device server: registers again
    // and rebuilds the device list from what the device server now holds.
    // True when registered (or nothing was wrong).
    bool reRegisterAfterError();
    bool hasRegisterError() const { return m_registerError; }

    MonitorStoreController *model() const { return m_model; }
    HWDataControllerBase *collector(en_dev_Factory_Type type) const { return m_collectors.value(type); }
    QList<enum_socket_cmd_Type> queuedCommands() const;
    bool isBusy() const { return m_busy; }
    bool isStopped() const { return m_stopped; }
    enum_socket_cmd_Type currentCommand() const { return m_currentCmd; }

public slots:
    void slot_cmdResult(enum_socket_cmd_Type type, const QByteArray &json);
    void sendReadCmdThread(bool res = false);
    void slot_resultForRead(bool success, en_dev_Factory_Type type);
    void slot_resultProcess(enum_socket_cmd_Type type);
    void timeoutRefresh();
    void slot_isStopMonitor(bool stop);
    void slot_CompleteConnectAllController(void *sender, EventArgs *e);
    void slot_completeChangeDevice(void *sender, EventArgs *e);
    void slot_notifyRegisterErrEvent(void *sender, NotifyRegisterErrorEventArgs *e);

signals:
    void signal_readInfoResult(enum_socket_cmd_Type type, const QByteArray &jsonData);

private:
    void initDevController();
    void initModel();
    void takeCommand();
    void finishCommand(const QList<enum_socket_cmd_Type> &replies);
    void failCommand();
    void finishErrorRate();
    void endFailedErrorRate();
    void dropServedErrorRateRequest();
    void freeWorker();
    void sendProgress();
    void dropProgress();
    void wake();
    bool anyCollectorReading() const;
    void onRegisteredChanged(bool registered);
    // A reconnection waiting for a connect pass that will not come.
    void answerFailedReconnection();

    IOrvServerBaseProxy *m_proxy = nullptr;
    MonitorStoreController *m_model = nullptr;
    SerializeController *m_serializer = nullptr;
    QMap<en_dev_Factory_Type, HWDataControllerBase *> m_collectors;
    QList<enum_socket_cmd_Type> m_queue;
    mutable QMutex m_queueLock;
    QTimer m_worker;
    QTimer *m_refreshTimer = nullptr;
    QTimer m_progressTimer;
    bool m_progressPending = false;
    MonitorWatcher m_watcher;
    enum_socket_cmd_Type m_currentCmd = CmdMonitorConfig;
    bool m_busy = false;
    int m_retry = 0;
    int m_errorRatePass = 0;
    bool m_partial = false;
    // Where a refresh's time goes, stage by stage, for the timing log.
    QElapsedTimer m_stageClock;
    QString m_stageFigures;
    bool m_stopped = false;
    bool m_stopNoticeSent = false;
    bool m_tickPosted = false;

    QMap<QString, SendCardPortModelData *> m_pendingPorts;
    bool m_deviceListChanged = false;
    bool m_reconnectPending = false;
    bool m_registerError = false;
    int m_registering = 0;
    bool m_connectWanted = false;
    std::function<bool()> m_reRegister;
};
