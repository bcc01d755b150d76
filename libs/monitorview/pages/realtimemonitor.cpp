/*
 * Shows the screens as tabs above a device panel and keeps both in step with the controller. A
 * refresh request goes out through slot_refreshRealTimeData, and the answer returns to
 * slot_realTimeModelNotifyData, which hands it to initData for screens and initDevice for devices.
 * Each of these compares the new data with a snapshot to choose between building anew and updating
 * in place. The current tab's name and a private copy of the opened cabinet outlive the views, so
 * that a rebuild can restore what the user was looking at.
 */
#include "realtimemonitor.h"
#include "monitorviewlog.h"

#include "cabinetchange.h"
#include "devicemonitorwidget.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "monitorstorecontroller.h"
#include "screenmodel.h"
#include "screenmonitorwidget.h"
#include "sendcardmodel.h"
#include "uifont.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The translated text is escaped because the label shows rich text, and it fills both the link
// target and the visible caption.
QString hintText()
{
    const QString text = RealTimeMonitor::tr("请点击“刷新”获取监控数据");
    return QStringLiteral("<a href=\"%1\" style=\"color: rgb(230,112,7);\">%1</a>").arg(text.toHtmlEscaped());
}

} // namespace

RealTimeMonitor::RealTimeMonitor(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller)
{
    m_progress = new Dialog_Processing(window());
    if (m_controller)
        connect(m_controller, &MonitorStoreController::signal_realTimeModelNotifyData, this,
                &RealTimeMonitor::slot_realTimeModelNotifyData);
    buildUI();
}

RealTimeMonitor::RealTimeMonitor(QWidget *parent) : RealTimeMonitor(nullptr, parent) {}

RealTimeMonitor::~RealTimeMonitor()
{
    // These are plain data objects without a Qt parent, so nothing else deletes them; null is fine
    // for those never made.
    delete m_screenSnapshot;
    delete m_deviceSnapshot;
    delete m_pCabinetInScreenModelData;
    // The dialog belongs to the window it was made for; a page without one
    // owns it as its child.
}

void RealTimeMonitor::buildUI()
{
    m_tabWidget = new KVTabWidget(this);
    m_tabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_tabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_tabWidget->getTabBar()->getTabBar(), &QTabBar::currentChanged, this, &RealTimeMonitor::slot_currentChanged);
    // showHintPage adds its page to this stack, so the pointer must be set before that call.
    m_stack = m_tabWidget->getStackWidget();

    m_devicePanel = new DeviceMonitorWidget(m_controller, this);

    showHintPage();

    m_splitter = new QSplitter(this);
    initSplitterWidget(m_tabWidget, m_devicePanel);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    connect(m_devicePanel, &DeviceMonitorWidget::signal_shrinkBtnClicked, this, &RealTimeMonitor::slot_shrinkBtnClicked);
    connect(m_devicePanel, &DeviceMonitorWidget::signal_refreshRealTimeData, this,
            &RealTimeMonitor::slot_refreshRealTimeData);
}

void RealTimeMonitor::initSplitterWidget(QWidget *top, QWidget *bottom)
{
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(top);
    m_splitter->addWidget(bottom);
    // Extra height goes to the tabs, while the device panel keeps its own.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setHandleWidth(2);
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() > 1) {
        sizes[1] = 180;
        m_splitter->setSizes(sizes);
    }
}

// Does nothing while a hint page exists, so repeated empty answers do not pile up pages. A click
// on the label counts as a refresh request.
void RealTimeMonitor::showHintPage()
{
    if (m_hintPage)
        return;
    m_hintLabel = new LabelEx;
    m_hintLabel->setStyleSheet(QStringLiteral("color: rgb(230,112,7);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_hintLabel->setTextFormat(Qt::RichText);
    m_hintLabel->setText(hintText());
    m_hintLabel->setFixedWidth(1200);
    m_hintLabel->setCursor(Qt::PointingHandCursor);
    m_hintLabel->setFont(UiFont::font(12));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintPage = new QWidget;
    m_hintPage->setStyleSheet(QStringLiteral("background:rgb(48,50,56)"));
    auto *hintBox = new QVBoxLayout(m_hintPage);
    hintBox->addStretch();
    hintBox->addWidget(m_hintLabel, 0, Qt::AlignCenter);
    hintBox->addStretch();
    m_stack->addWidget(m_hintPage);
    connect(m_hintLabel, &LabelEx::signal_mouseclicked, this, &RealTimeMonitor::slot_refreshRealTimeData);
}

void RealTimeMonitor::removeHintPage()
{
    if (!m_hintPage)
        return;
    m_stack->removeWidget(m_hintPage);
    m_hintPage->hide();
    // Deletion is deferred because this can run inside the click signal of the label on this page;
    // deleting it at once would destroy the sender during its own signal.
    m_hintPage->deleteLater();
    m_hintPage = nullptr;
    // The label went with its page.
    m_hintLabel = nullptr;
}

// Shrinking leaves the device panel 30 px and expanding asks for the initial 180 again. The handle
// is disabled while shrunk, so the panel cannot be dragged open behind the button's back.
void RealTimeMonitor::slot_shrinkBtnClicked(bool isShrink)
{
    // Handle 1 is the one between the two widgets; Qt keeps handle 0 hidden.
    QSplitterHandle *handle = m_splitter->handle(1);
    if (!handle)
        return;
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2)
        return;
    sizes[1] = isShrink ? 30 : 180;
    m_splitter->setSizes(sizes);
    handle->setEnabled(!isShrink);
}

void RealTimeMonitor::slot_refreshRealTimeData()
{
    if (!m_controller)
        return;
    if (m_progress->isHidden())
        m_progress->showNormal();
    m_progress->setTextLabelValue(tr("正在刷新实时监控..."), false);
    // The first request only asks the owner to start the service and sends no refresh to the
    // controller. The flag is cleared for good, so a click on a hint page shown later goes to the
    // controller.
    if (m_firstRefresh) {
        if (m_hintLabel) {
            m_hintLabel->hide();
            disconnect(m_hintLabel, &LabelEx::signal_mouseclicked, this, &RealTimeMonitor::slot_refreshRealTimeData);
        }
        removeHintPage();
        m_firstRefresh = false;
        emit signal_startService();
        return;
    }
    m_controller->refreshData(CmdRealTimeRefresh);
}

// A failed answer to any command hides the progress dialog and reports failure, leaving the pages
// as they were. For a successful screen refresh the views are filled before the result is
// signalled, so a receiver already finds the new data on the page.
void RealTimeMonitor::slot_realTimeModelNotifyData(bool res, enum_socket_cmd_Type cmd)
{
    const QString failed = tr("实时监控刷新失败!");
    if (!res) {
        if (m_progress->isVisible())
            m_progress->hide();
        emit signal_refreshNotifyResult(false, failed);
        return;
    }
    if (cmd == CmdRealTimeRefresh) {
        // The copy belongs to this function; it is deleted only after the emptiness check below
        // has read it.
        ScreenModelData *copy = m_controller ? m_controller->getScreenModeDataForClient() : nullptr;
        if (copy)
            initData(cmd, copy);
        if (m_progress->isVisible())
            m_progress->hide();
        // A device or card the server could not read fails the refresh;
        // what it did read is shown all the same.
        if (!copy)
            emit signal_refreshNotifyResult(false, failed);
        else if (m_controller->isReadIncomplete())
            emit signal_refreshNotifyResult(false, tr("实时监控刷新失败!部分设备或接收卡没有应答，请检查其连接后再刷新。"));
        else if (copy->getListScreenUnitModelData().isEmpty()) // nothing sent yet: say so, and what to do
            emit signal_refreshNotifyResult(false, tr("实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。"));
        else
            emit signal_refreshNotifyResult(true, tr("实时监控刷新成功!"));
        delete copy;
    }
    initDevice(cmd);
}

// Ignores other commands, a null model and a missing controller. A call that arrives while another
// is still running is dropped, since a nested one would change the view list under the outer loop.
void RealTimeMonitor::initData(enum_socket_cmd_Type cmd, ScreenModelData *screens)
{
    if (cmd != CmdRealTimeRefresh || !screens || m_busy || !m_controller)
        return;
    m_busy = true;
    if (screenDataIsChange(screens)) {
        // Data came without a click: the hint must not shift the tabs' pages.
        removeHintPage();
        // A detail can be reopened only if its cabinet was remembered. The flag is put aside
        // during the rebuild and restored just before reopenDetail, which acts on it.
        m_detailOpen = m_detailOpen && m_pCabinetInScreenModelData;
        const bool reopen = m_detailOpen;
        m_detailOpen = false;
        clearListScreenMonitorWidget();
        for (ScreenUnitModelData *screen : screens->getListScreenUnitModelData()) {
            if (!screen)
                continue;
            // Adding the first tab makes it current, which would overwrite the remembered screen
            // name. Tracking is switched back on by hand afterwards, because adding further tabs
            // emits no change.
            m_trackTabChanges = false;
            auto *view = new ScreenMonitorWidget(m_controller);
            const QString name = screen->getStrScreenName();
            m_tabWidget->addTab(view, name);
            m_trackTabChanges = true;
            m_lsScreenMonitorWidget.append(view);
            connect(view, &ScreenMonitorWidget::signal_doubleClicked, this, &RealTimeMonitor::slot_doubleClicked);
            connect(view, &ScreenMonitorWidget::signal_returnToolBtnClicked, this,
                    &RealTimeMonitor::slot_returnToolBtnClicked);
            view->initData(name);
            view->updateData(name);
            // A screen without a stored state starts with true.
            view->setRightShrinkValue(m_statisticsStates.value(name, true));
        }
        m_detailOpen = reopen;
        reopenDetail(true);
        // Nothing read (another project's data forgotten): the page says
        // how to read this one's.
        if (m_lsScreenMonitorWidget.isEmpty())
            showHintPage();
    } else {
        screenUpdateData();
    }
    m_busy = false;
}

// Restores the user's place by screen name; the first tab with that name wins. With a detail open,
// the remembered cabinet is given to its view again, and the tab is switched only if select is
// true. With none open, select brings back the earlier tab and false does nothing.
void RealTimeMonitor::reopenDetail(bool select)
{
    if (m_detailOpen && m_tabWidget->count() > 0) {
        // A lone screen is taken even if its name changed: with "A" remembered and "B" as the only
        // tab, the detail reopens in "B".
        if (m_tabWidget->count() == 1)
            m_currentScreenName = m_tabWidget->tabText(0);
        for (int i = 0; i < m_tabWidget->count(); ++i) {
            if (m_tabWidget->tabText(i) != m_currentScreenName)
                continue;
            if (select && m_tabWidget->currentIndex() != i) {
                m_trackTabChanges = false;
                m_tabWidget->setCurrentIndex(i);
                m_trackTabChanges = true;
            }
            // Tabs and views are added in the same order, so one index serves both; value() gives
            // null when it is out of range.
            if (ScreenMonitorWidget *view = m_lsScreenMonitorWidget.value(i))
                view->setCurrentItemWidget(m_pCabinetInScreenModelData);
            return;
        }
        return;
    }
    if (!select)
        return;
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        if (m_tabWidget->tabText(i) == m_currentScreenName) {
            // Tracking can stay on here, as the slot would only store the name already held.
            m_tabWidget->setCurrentIndex(i);
            return;
        }
    }
}

// The controller's statistics, configuration and cabinet data are prepared before the views
// update. The detail is renewed without selecting its tab, so an update does not pull the user
// away from another screen.
void RealTimeMonitor::screenUpdateData()
{
    if (!m_controller)
        return;
    m_controller->initMonitorStatisticsModelData();
    m_controller->initMonitorConfigData();
    m_controller->initMonitorCabinetInfo();
    for (ScreenMonitorWidget *view : qAsConst(m_lsScreenMonitorWidget))
        view->updateData(view->getCurrentScreenName());
    reopenDetail(false);
}

// The first device answer always takes the initData branch, as there is no snapshot yet to compare
// with.
void RealTimeMonitor::initDevice(enum_socket_cmd_Type cmd)
{
    if (cmd != CmdDeviceStatus || !m_controller)
        return;
    SendCardModelData *devices = m_controller->getSendCardModelData();
    if (!devices)
        return;
    if (deviceDataIsChange(devices)) {
        m_devicePanel->initData();
    } else {
        m_controller->initDeviceStatus();
        m_devicePanel->updataData();
    }
}

// Updates in place without comparing snapshots, so it neither adds nor removes tabs.
void RealTimeMonitor::updateData()
{
    if (!m_controller)
        return;
    screenUpdateData();
    m_controller->initDeviceStatus();
    m_devicePanel->updataData();
}

void RealTimeMonitor::deviceUpdateData()
{
    if (!m_controller)
        return;
    m_controller->initDeviceStatus();
    m_devicePanel->updataData();
}

// Stores each view's state by screen name for initData to apply to rebuilt views. Clearing first
// drops screens that are gone; the states must be taken while the old views still exist.
void RealTimeMonitor::initStatisWidgetShrink()
{
    m_statisticsStates.clear();
    for (ScreenMonitorWidget *view : qAsConst(m_lsScreenMonitorWidget))
        m_statisticsStates.insert(view->getCurrentScreenName(), view->getRightShrinkValue());
}

void RealTimeMonitor::updateLanguage()
{
    if (m_hintLabel)
        m_hintLabel->setText(hintText());
    m_devicePanel->updateLanguage();
    for (ScreenMonitorWidget *view : qAsConst(m_lsScreenMonitorWidget))
        view->updateLanguage();
}

bool RealTimeMonitor::screenDataIsChange(ScreenModelData *model)
{
    MonitorChange::CabinetOptions options;
    options.compareOnline = false;
    options.matchOnce = true;
    return MonitorChange::screensChanged(model, m_screenSnapshot, options);
}

bool RealTimeMonitor::isCabsInScreenChanged(const QList<CabinetInScreenModelData *> &newList,
                                            const QList<CabinetInScreenModelData *> &oldList)
{
    MonitorChange::CabinetOptions options;
    options.compareOnline = false;
    options.matchOnce = true;
    return MonitorChange::cabinetsChanged(newList, oldList, options);
}

// Not a pure query: a given model becomes the new snapshot, so asking twice with the same data
// gives false the second time. Devices are matched by port name, device id and model id,
// regardless of their order in the list. A null model leaves an existing snapshot alone and gives
// false.
bool RealTimeMonitor::deviceDataIsChange(SendCardModelData *model)
{
    bool changed = false;
    if (!m_deviceSnapshot) {
        m_deviceSnapshot = new SendCardModelData;
        changed = true;
    } else if (model) {
        const QMap<QString, SendCardPortModelData *> ports = model->getMapModelSendCardPort();
        const QMap<QString, SendCardPortModelData *> old = m_deviceSnapshot->getMapModelSendCardPort();
        // The loop looks only for new ports among the old ones, so a removed port shows up only in
        // this size check.
        if (ports.size() != old.size())
            changed = true;
        // The inner break leaves just the device loop; testing changed here ends the outer one.
        for (auto it = ports.cbegin(); !changed && it != ports.cend(); ++it) {
            if (!old.contains(it.key())) {
                changed = true;
                break;
            }
            const QList<DeviceModelData *> devices = it.value() ? it.value()->getListModelSendCardUnit()
                                                                : QList<DeviceModelData *>();
            const SendCardPortModelData *before = old.value(it.key());
            const QList<DeviceModelData *> oldDevices = before ? before->getListModelSendCardUnit()
                                                               : QList<DeviceModelData *>();
            // If devices 1 and 2 become device 1 alone, every remaining device is still found, and
            // only the count, 1 against 2, reveals the change.
            if (devices.size() != oldDevices.size()) {
                changed = true;
                break;
            }
            for (const DeviceModelData *device : devices) {
                // A null entry is never found and so counts as a change.
                const bool found = device && std::any_of(oldDevices.cbegin(), oldDevices.cend(),
                                                         [device](const DeviceModelData *o) {
                                                             return o && o->getStrCommPortName() == device->getStrCommPortName()
                                                                 && o->getDeviceId() == device->getDeviceId()
                                                                 && o->getModelID() == device->getModelID();
                                                         });
                if (!found) {
                    changed = true;
                    break;
                }
            }
        }
    }
    if (model)
        *m_deviceSnapshot = *model;
    return changed;
}

void RealTimeMonitor::clearListScreenMonitorWidget()
{
    while (m_tabWidget->count() > 0) {
        // The slot re-arms tracking after one ignored change, so it must be muted again before
        // each removal.
        m_trackTabChanges = false;
        m_tabWidget->removeTab(0);
    }
    m_trackTabChanges = true;
    while (!m_lsScreenMonitorWidget.isEmpty()) {
        ScreenMonitorWidget *view = m_lsScreenMonitorWidget.takeFirst();
        qCDebug(lcMonitorView) << "m_lsScreenMonitorWidget::" << view;
        view->removeWidgetParent();
        view->hide();
        // Deferred, so that a view still handling an event or signal is not destroyed in the
        // middle of it.
        view->deleteLater();
    }
}

void RealTimeMonitor::slot_currentChanged(int index)
{
    // Mutes a single change caused by the page itself, then listens again; without this a rebuild
    // would replace the user's chosen screen name.
    if (!m_trackTabChanges) {
        m_trackTabChanges = true;
        return;
    }
    if (index >= 0 && index < m_tabWidget->count())
        m_currentScreenName = m_tabWidget->tabText(index);
}

// Keeps its own copy, because the cabinet passed in may not outlive a rebuild. A null cabinet
// still sets the flag, which is why initData also checks that a copy exists.
void RealTimeMonitor::slot_doubleClicked(CabinetInScreenModelData *cabinet, bool isOpen)
{
    m_detailOpen = isOpen;
    if (!cabinet)
        return;
    if (!m_pCabinetInScreenModelData)
        m_pCabinetInScreenModelData = new CabinetInScreenModelData;
    *m_pCabinetInScreenModelData = *cabinet;
    qCDebug(lcMonitorView) << "m_pCabinetInScreenModelData:: " << m_pCabinetInScreenModelData;
}

void RealTimeMonitor::slot_returnToolBtnClicked(bool value)
{
    m_detailOpen = value;
    qCDebug(lcMonitorView) << "m_pCabinetInScreenModelData::  1 " << m_pCabinetInScreenModelData;
    delete m_pCabinetInScreenModelData;
    // Null marks that no cabinet is remembered; the next rebuild tests it before reopening a
    // detail.
    m_pCabinetInScreenModelData = nullptr;
}
