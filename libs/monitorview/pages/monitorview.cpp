/*
 * Builds the four monitoring pages over one shared controller, lays them in a single row and
 * passes their signals on as its own. Selecting a page hides all four and shows the chosen one.
 * Two stale flags, set when the configuration page is chosen, make the real-time and error-rate
 * pages reload on their next selection. Without a controller the pages still exist, but loading
 * and emptying them do nothing.
 */
#include "monitorview.h"

#include "errorratecheck.h"
#include "monitorconfigwidget.h"
#include "monitorstorecontroller.h"
#include "monitorviewresources.h"
#include "readfiletostring.h"
#include "realtimemonitor.h"
#include "screenmodel.h"
#include "versioninfo.h"

#include <QHBoxLayout>
#include <QVariant>

MonitorView::MonitorView(MonitorStoreController *controller, QWidget *parent) : QFrame(parent), m_controller(controller)
{
    MonitorViewResources::init();
    m_realTime = new RealTimeMonitor(m_controller, this);
    m_version = new VersionInfo(m_controller, this);
    m_errorRate = new ErrorRateCheck(m_controller, this);
    m_config = new MonitorConfigWidget(this);
    m_config->setMonitorStoreData(m_controller);
    // The property has to be set before the style sheet below is applied: Qt does not restyle a
    // widget by itself when a property used by a selector changes later.
    for (QWidget *page : {static_cast<QWidget *>(m_realTime), static_cast<QWidget *>(m_version),
                          static_cast<QWidget *>(m_errorRate), static_cast<QWidget *>(m_config)})
        page->setProperty("class", QStringLiteral("centralFrame"));

    connect(m_config, &MonitorConfigWidget::signal_notiftyRefreshCommand, this, &MonitorView::signal_notifyRefreshCommand);
    connect(m_config, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked, this,
            &MonitorView::signal_monitorConfigSaveBtnClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_realTime);
    layout->addWidget(m_errorRate);
    layout->addWidget(m_config);
    layout->addWidget(m_version);

    connect(m_realTime, &RealTimeMonitor::signal_refreshNotifyResult, this, &MonitorView::signal_refreshNotifyResult);
    connect(m_version, &VersionInfo::signal_refreshNotifyResult, this, &MonitorView::signal_refreshNotifyResult);
    connect(m_errorRate, &ErrorRateCheck::signal_refreshNotifyResult, this, &MonitorView::signal_refreshNotifyResult);
    connect(m_realTime, &RealTimeMonitor::signal_startService, this, &MonitorView::signal_startService);

    setStyleSheet(readStyleSheet(QStringLiteral(":/resource/style/monitorviewstyle.css")));
}

MonitorView::MonitorView(QWidget *parent) : MonitorView(nullptr, parent) {}

MonitorView::~MonitorView() = default;

// A type outside MonitorType leaves all four pages hidden.
void MonitorView::setCurrentMonitorType(int type)
{
    m_realTime->hide();
    m_version->hide();
    m_errorRate->hide();
    m_config->hide();
    switch (type) {
    case MonitorRealTime:
        m_realTime->show();
        if (m_realTimeStale) {
            m_realTime->updateData();
            m_realTimeStale = false;
        }
        break;
    case MonitorVersionInfo:
        m_version->show();
        break;
    case MonitorErrorRate:
        if (m_errorRateStale) {
            m_errorRate->updateData();
            m_errorRateStale = false;
        }
        m_errorRate->show();
        break;
    case MonitorConfigure:
        // Settings may change while this page is open. Going from here to the real-time page calls
        // its updateData once and clears its flag; choosing it again then only shows it, while the
        // error-rate flag stays set until that page is chosen.
        m_realTimeStale = true;
        m_errorRateStale = true;
        m_config->show();
        break;
    default:
        break;
    }
}

void MonitorView::initData()
{
    if (!m_controller)
        return;
    m_controller->initMonitorConfigData();
    m_errorRate->initData();
}

void MonitorView::showNothingRead()
{
    if (!m_controller)
        return;
    // The controller forgets first, because initDevice below takes the device data from it.
    m_controller->forgetReadData();
    // An empty model goes through the normal update path: if it differs from the last one, the
    // real-time page drops its tabs and puts its hint page back.
    ScreenModelData none;
    m_realTime->initData(CmdRealTimeRefresh, &none);
    m_realTime->initDevice(CmdDeviceStatus);
    m_version->clearSendCardInfo();
    m_version->clearRecieveCardInfo();
    m_errorRate->dropAwaitedScreens();
    m_errorRate->initData();
}

void MonitorView::updateLanguage()
{
    m_realTime->updateLanguage();
    m_version->updateLanguage();
    m_errorRate->updateLanguage();
    m_config->updateLanguage();
}
