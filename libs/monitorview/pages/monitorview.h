#pragma once

#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>

class ErrorRateCheck;
class MonitorConfigWidget;
class MonitorStoreController;
class RealTimeMonitor;
class VersionInfo;

// The page selector of MonitorView::setCurrentMonitorType.
enum MonitorType {
    MonitorRealTime = 0,
    MonitorVersionInfo = 1,
    MonitorErrorRate = 2,
    MonitorConfigure = 3,
};

// The monitoring view of the main program: the real-time, version,
// error-rate and configuration pages over one model, one shown at a time.
class MONITORVIEW_EXPORT MonitorView : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorView(MonitorStoreController *controller, QWidget *parent = nullptr);
    explicit MonitorView(QWidget *parent = nullptr);
    ~MonitorView() override;

    void setCurrentMonitorType(int type);
    void initData();
    void updateLanguage();
    // The pages show nothing read: the model forgets what the server read
    // and every page is emptied, as before a first refresh.
    void showNothingRead();

    RealTimeMonitor *realTimePage() const { return m_realTime; }
    VersionInfo *versionPage() const { return m_version; }
    MonitorConfigWidget *configPage() const { return m_config; }
    ErrorRateCheck *errorRatePage() const { return m_errorRate; }
    bool realTimeStale() const { return m_realTimeStale; }
    bool errorRateStale() const { return m_errorRateStale; }

signals:
    void signal_refreshNotifyResult(bool res, const QString &strText);
    void signal_notifyProcessToStatusBar(const QString &strText);
    void signal_notifyRefreshCommand(bool res, enum_socket_cmd_Type type);
    void signal_monitorConfigSaveBtnClicked();
    void signal_startService();

private:
    RealTimeMonitor *m_realTime = nullptr;
    VersionInfo *m_version = nullptr;
    MonitorConfigWidget *m_config = nullptr;
    ErrorRateCheck *m_errorRate = nullptr;
    bool m_realTimeStale = false;
    bool m_errorRateStale = false;
    MonitorStoreController *m_controller = nullptr;
};
