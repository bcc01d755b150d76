#pragma once

#include "shell/areas.h"
#include "shell/monitorwidget.h"
#include "monitorenums.h"
#include "monitorview.h"

#include <QObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Dialog_Processing;
class MonitorClientProxy;
class MonitorStoreController;
class SerializeController;
class QTimer;

// The main window's share of monitoring: it builds the monitoring view,
// starts the monitoring server on the view's first refresh, relays the
// model's refresh requests to the server, shows progress and results in the
// status bar, saves the monitoring configuration and switches the view's
// pages from the monitoring tool tab.
class MonitoringGlue : public QObject, public MonitoringArea
{
    Q_OBJECT
public:
    using StatusBarMessage = std::function<void(const QString &text, bool failed)>;
    using DialogGetter = std::function<Dialog_Processing *()>;

    // store: the window's model (not owned); parent: the main window.
    MonitoringGlue(MonitorStoreController *store, QObject *parent, StatusBarMessage statusBar);
    ~MonitoringGlue() override;

    // The window's refresh dialog and general progress dialog (either may
    // give null), and the monitoring tool tab whose buttons the start enables.
    void setDialogs(DialogGetter refreshDialog, DialogGetter processDialog);
    void setToolTab(MonitorWidget *toolTab) { m_toolTab = toolTab; }
    // The monitoring configuration file ("config.cfg" in the user's data
    // folder unless set) and the server's bundle path.
    void setMonitorConfigFilePath(const QString &path) { m_configPath = path; }
    QString monitorConfigFilePath() const { return m_configPath; }
    void setServerBundle(const QString &bundle) { m_bundle = bundle; }
    // How long a server reached may take to connect its devices before the
    // reads waiting on it fail (its own fixed waits: not time-scaled).
    static constexpr int ReadyWaitMs = 60000;
    void setReadyWait(int ms) { m_readyWaitMs = ms; }

    // MonitoringArea
    QWidget *createMonitorView(QWidget *parent) override;
    void setCurrentMonitorType(int type) override;
    void updateLanguage() override;
    bool monitorCommand(Command command) override;

    MonitorView *view() const { return m_view; }
    MonitorClientProxy *proxy() const { return m_proxy.get(); }
    bool isServiceStarted() const { return m_proxy != nullptr; }
    // The server answered the reconnection: its devices are connected and
    // it reads them on request.
    bool isServiceReady() const { return m_proxy != nullptr && m_ready; }
    bool isServiceStarting() const { return m_starting; }

    void loadMonitorConfigXML();
    void initData();
    void monitorBtnEnabled();
    // The progress text of a refresh result record.
    static QString refreshProgressText(const QString &comName, int deviceId, int currentType, int netIndex,
                                       int connectIndex);

public slots:
    void slot_startService();
    void slot_sendToModel(bool res, enum_socket_cmd_Type type);
    void slot_receiveRefreshCommand(enum_socket_cmd_Type cmd);
    void slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd);
    void slot_refreshNotifyResult(bool ok, const QString &text);
    void slot_saveMonitorConfigXML();
    // The project closed: its link to the server goes, so that the server's
    // timed refreshes no longer reach the window, and the pages forget what
    // it read; the next real-time refresh, or with auto refresh ticked the
    // real-time page, starts the service again.
    void stopService();

private:
    void onServerStarted(bool ok, const QString &reason);
    // The server went away: the link is given up, so that the next
    // real-time refresh starts a new server.
    void onServerLost();
    void dropService();
    // The server will not read the cards for this link: what waits fails,
    // and the next real-time refresh starts a new server.
    void giveUpService();
    // The requests made while the service was not running or not ready.
    void sendPending();
    void failPending();
    void hideDialog(const DialogGetter &getter);
    // A read asked while a window keeps the monitoring paused fails at once,
    // saying which window and what to do, and brings that window forward.
    bool refusedWhilePaused(enum_socket_cmd_Type cmd);
    static QString pausedText(const QString &window);
    // Starts the service for a real-time refresh or for a page's own read.
    void startService(bool realTime);

    MonitorStoreController *m_store = nullptr;
    StatusBarMessage m_statusBar;
    DialogGetter m_refreshDialog;
    DialogGetter m_processDialog;
    QPointer<MonitorWidget> m_toolTab;
    QPointer<MonitorView> m_view;
    std::unique_ptr<SerializeController> m_serializer;
    std::unique_ptr<MonitorClientProxy> m_proxy;
    QString m_configPath;
    QString m_bundle = QStringLiteral("monitorServer/Server/Server/WatchServer.app");
    bool m_starting = false;
    // A server just started registers with the device server and connects
    // the controllers before it can read a card: until it says so (its
    // answer to the reconnection), the pages' reads wait in m_pending.
    bool m_ready = false;
    QTimer *m_readyTimer = nullptr;
    int m_readyWaitMs = ReadyWaitMs;
    // A real-time refresh was asked while the server was started or not yet
    // ready: it follows the answer to the reconnection. A start asked only
    // by a page's read brings none, since the server serves a page's read
    // before a real-time refresh and that refresh's result would then
    // stand in the status line instead of the page's.
    bool m_realTimeAsked = false;
    // The link ran for the project before: with auto refresh ticked, the
    // real-time page starts it again for the next.
    bool m_startAgain = false;
    QList<enum_socket_cmd_Type> m_pending;
};
