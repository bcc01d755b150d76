/*
 * Declares a page that receives monitoring data from a controller and reports outcomes through
 * signals. Its owner can feed it through initData and initDevice, each of which answers to one
 * command and ignores the rest, or renew the existing views with updateData. The controller may be
 * null, in which case these calls return without effect.
 */
#pragma once

#include "monitorenums.h"
#include "monitorview_export.h"

#include <QFrame>
#include <QList>
#include <QMap>

class CabinetInScreenModelData;
class DeviceMonitorWidget;
class Dialog_Processing;
class KVTabWidget;
class LabelEx;
class MonitorStoreController;
class QSplitter;
class QStackedWidget;
class ScreenModelData;
class ScreenMonitorWidget;
class SendCardModelData;

// The real-time page: one screen view per screen in tabs above, the device
// panel below. Its first refresh asks for the monitoring service; later ones
// ask the controller. Screen views are rebuilt when the screens or their
// cabinets' identity or geometry changed, and updated in place otherwise.
class MONITORVIEW_EXPORT RealTimeMonitor : public QFrame
{
    Q_OBJECT
public:
    // The controller is kept as a plain pointer and is not deleted here, so it must outlive the
    // page's use of it.
    explicit RealTimeMonitor(MonitorStoreController *controller, QWidget *parent = nullptr);
    explicit RealTimeMonitor(QWidget *parent = nullptr);
    ~RealTimeMonitor() override;

    void updateData();
    void deviceUpdateData();
    // Call before a rebuild if the views' shrink states are to survive it.
    void initStatisWidgetShrink();
    void updateLanguage();

    bool screenDataIsChange(ScreenModelData *model);
    static bool isCabsInScreenChanged(const QList<CabinetInScreenModelData *> &newList,
                                      const QList<CabinetInScreenModelData *> &oldList);
    bool deviceDataIsChange(SendCardModelData *model);

    void initData(enum_socket_cmd_Type cmd, ScreenModelData *screens);
    void initDevice(enum_socket_cmd_Type cmd);
    void clearListScreenMonitorWidget();
    void initSplitterWidget(QWidget *top, QWidget *bottom);
    void screenUpdateData();

    KVTabWidget *tabWidget() const { return m_tabWidget; }
    DeviceMonitorWidget *devicePanel() const { return m_devicePanel; }
    QSplitter *splitter() const { return m_splitter; }
    // Null whenever no hint page is shown.
    LabelEx *hintLabel() const { return m_hintLabel; }
    Dialog_Processing *progressDialog() const { return m_progress; }
    QList<ScreenMonitorWidget *> screenViews() const { return m_lsScreenMonitorWidget; }
    QString currentScreenName() const { return m_currentScreenName; }
    bool isFirstRefreshPending() const { return m_firstRefresh; }
    bool isDetailOpen() const { return m_detailOpen; }
    // The page keeps ownership; the pointer becomes invalid when the user returns from the detail.
    CabinetInScreenModelData *rememberedCabinet() const { return m_pCabinetInScreenModelData; }

signals:
    void signal_refreshNotifyResult(bool res, const QString &strText);
    void signal_notifyProcessToStatusBar(const QString &strText);
    void signal_startService();

public slots:
    void slot_shrinkBtnClicked(bool isShrink);
    void slot_realTimeModelNotifyData(bool res, enum_socket_cmd_Type cmd);
    void slot_refreshRealTimeData();
    void slot_currentChanged(int index);
    void slot_doubleClicked(CabinetInScreenModelData *cabinet, bool isOpen);
    void slot_returnToolBtnClicked(bool value);

private:
    void buildUI();
    void reopenDetail(bool select);
    void showHintPage();
    void removeHintPage();

    KVTabWidget *m_tabWidget = nullptr;
    LabelEx *m_hintLabel = nullptr;
    QStackedWidget *m_stack = nullptr;
    DeviceMonitorWidget *m_devicePanel = nullptr;
    QSplitter *m_splitter = nullptr;
    Dialog_Processing *m_progress = nullptr;
    // In tab order, one view per tab.
    QList<ScreenMonitorWidget *> m_lsScreenMonitorWidget;
    // Rebuilds find the tab again by this name, since indexes may shift when screens are added or
    // removed.
    QString m_currentScreenName;
    CabinetInScreenModelData *m_pCabinetInScreenModelData = nullptr;
    // False only around tab changes made by the page itself.
    bool m_trackTabChanges = true;
    bool m_detailOpen = false;
    // Keyed by screen name, so a state carries over to the rebuilt view of the same screen.
    QMap<QString, bool> m_statisticsStates;
    ScreenModelData *m_screenSnapshot = nullptr;
    // Null until the first comparison, which therefore reports a change.
    SendCardModelData *m_deviceSnapshot = nullptr;
    // Cleared by the first refresh request, not by data arriving unasked.
    bool m_firstRefresh = true;
    QWidget *m_hintPage = nullptr;
    // Set while initData runs, to turn away nested calls.
    bool m_busy = false;
    MonitorStoreController *m_controller = nullptr;
};
