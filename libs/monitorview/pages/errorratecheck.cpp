/*
 * Runs a bit-error check on the screen of the current tab and colours that page's cabinets by the
 * result. A refresh goes out through the controller, and its answer comes back as a signal that
 * makes the page either rebuild its tabs or re-dress the existing items. When no tab exists yet, a
 * real-time read runs first and the check follows from its answer. Tabs and m_views are filled and
 * emptied together, so a tab index also picks the view. Popups stay hidden until a cabinet reports
 * a hover.
 */
#include "errorratecheck.h"
#include "refreshbutton.h"

#include "cabinetchange.h"
#include "cabinetsitemtooltipwidget.h"
#include "dialogprocessing.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "linechartwidget.h"
#include "monitorstorecontroller.h"
#include "monitorstoredataset.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "screenmodel.h"
#include "specialisedcabinetitems.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The warning pair serves two cases in dressItem: counts over the threshold, and a reading marked
// invalid.
const QColor ErrorRateCheck::SceneColour(91, 96, 106);
const QColor ErrorRateCheck::WarningColour(223, 187, 62);
const QColor ErrorRateCheck::WarningHoverColour(255, 218, 85);
const QColor ErrorRateCheck::NormalColour(91, 177, 74);
const QColor ErrorRateCheck::NormalHoverColour(110, 220, 90);
const QColor ErrorRateCheck::OfflineBorderColour(153, 153, 153);

namespace {

// Given to each view as its item type and compared with type() in itemsOf, so it has to equal what
// the error-rate items report; otherwise no item would be found or dressed.
constexpr int ErrorRateItemType = 0x1000B;

// Sorts a local copy of the list, so the screen's own order is untouched. The comparison
// dereferences both pointers, so neither the screen nor an entry may be null.
QList<CabinetInScreenModelData *> sortedCabinets(const ScreenUnitModelData *screen)
{
    QList<CabinetInScreenModelData *> cabinets = screen->getListModelScanCardUnion();
    std::sort(cabinets.begin(), cabinets.end(), &ErrorRateCheck::sortByConnectIDAsSendCard);
    return cabinets;
}

} // namespace

// A null controller is allowed: the page is still built, nothing is connected, and the refresh and
// data methods return early. The progress dialog is created before the connections because both
// slots use it.
ErrorRateCheck::ErrorRateCheck(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent), m_controller(controller)
{
    m_progress = new Dialog_Processing(window());
    if (m_controller) {
        connect(m_controller, &MonitorStoreController::signal_errorRateModelNotifyData, this,
                &ErrorRateCheck::slot_errorRateModelNotifyData);
        connect(m_controller, &MonitorStoreController::signal_realTimeModelNotifyData, this,
                &ErrorRateCheck::slot_screensRead);
    }
    buildUI();
}

ErrorRateCheck::ErrorRateCheck(QWidget *parent) : ErrorRateCheck(nullptr, parent) {}

// The views belong to the page's widget tree, so the list just drops its pointers; the snapshot is
// outside that tree and is deleted by hand.
ErrorRateCheck::~ErrorRateCheck()
{
    m_currentScreenName.clear();
    m_views.clear();
    delete m_screenSnapshot;
}

void ErrorRateCheck::buildUI()
{
    m_tabWidget = new KVTabWidget(this);
    m_tabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_tabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_tabWidget->getTabBar()->getTabBar(), &QTabBar::currentChanged, this, &ErrorRateCheck::slot_currentChanged);

    auto *line = new QLabel(this);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("VerSionLineLabel"));

    m_countLabel = new QLabel(tr("刷新次数:"), this);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setFixedWidth(65);
    // The range has to stay within what chartValues accepts (2 to 5) and the five ticks of the
    // chart's x axis. Setting it also lifts the box's initial 0 to 2, before valueChanged is
    // connected.
    m_spinBox->setRange(2, 5);
    m_spinBox->setSingleStep(1);
    m_spinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_spinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_refreshBtn = new PushButtonEx(this);
    m_refreshBtn->setFixedSize(75, 30);
    m_refreshBtn->setText(tr("刷新"));
    fitRefreshButton(m_refreshBtn);
    m_refreshBtn->setProperty("class", QStringLiteral("RefreshPushBtnActive"));
    connect(m_refreshBtn, &QPushButton::clicked, this, &ErrorRateCheck::slot_refreshErrorRate);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ErrorRateCheck::slot_editingFinished);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 28, 16, 28);
    bottom->addStretch();
    bottom->addWidget(m_countLabel);
    bottom->addSpacing(10);
    bottom->addWidget(m_spinBox);
    bottom->addSpacing(40);
    bottom->addWidget(m_refreshBtn);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);
    layout->addWidget(line);
    layout->addLayout(bottom);
}

void ErrorRateCheck::hideProgress()
{
    if (m_progress->isVisible())
        m_progress->hide();
}

// The dialog opened here stays up across the asynchronous request; the slot that receives the
// answer, or a failure in requestCheck, hides it.
void ErrorRateCheck::slot_refreshErrorRate()
{
    if (!m_controller)
        return;
    if (m_progress->isHidden())
        m_progress->showNormal();
    m_progress->setTextLabelValue(tr("正在刷新误码率信息..."), false);
    if (m_tabWidget->count() == 0) {
        // No screen read yet (nothing refreshed since the project opened):
        // the screens are read first, which starts the monitoring service
        // when it does not run, and the check follows on them.
        m_screensAwaited = true;
        m_controller->refreshData(CmdRealTimeRefresh);
        return;
    }
    requestCheck();
}

// Looks up the screen by the text of the current tab. Without a tab, screen, request model or
// configuration, the check ends here with a failure message and a hidden dialog, since no answer
// would come to close it.
void ErrorRateCheck::requestCheck()
{
    const int index = m_tabWidget->currentIndex();
    const QString name = index >= 0 ? m_tabWidget->tabText(index) : QString();
    ScreenUnitModelData *screen = index >= 0 ? m_controller->getScreenUnitModelData(name) : nullptr;
    AppointRefreshModel *request = m_controller->getAppointRefreshModel();
    ScreenMonitorConfig *config = screen ? m_controller->getScreenMonitorConfig(name) : nullptr;
    if (!screen || !request || !config) {
        hideProgress();
        emit signal_refreshNotifyResult(false, tr("误码率信息刷新失败！"));
        return;
    }
    request->setSelectTypes(0);
    request->setScreenName(screen->getKeyName());
    // The count goes into the request as well as the screen's configuration. dressItem later reads
    // it back from the request to know how many counts to chart.
    request->setCheckErrorRateNum(m_spinBox->value());
    config->setCheckErrorRateNum(m_spinBox->value());
    // The request model has to be handed over before the command that uses it is started.
    m_controller->setAppointRefreshModel(request);
    m_controller->refreshData(CmdErrorRate);
}

void ErrorRateCheck::dropAwaitedScreens()
{
    // Clearing the flag makes slot_screensRead ignore an answer that still arrives. The dialog is
    // hidden just when a wait was pending, so one that belongs to a running check stays open.
    if (std::exchange(m_screensAwaited, false))
        hideProgress();
}

void ErrorRateCheck::slot_screensRead(bool res, enum_socket_cmd_Type cmd)
{
    // The command is tested first, so an answer to another command leaves the flag set. The
    // exchange then uses the flag up, and real-time reads this page did not ask for do nothing
    // here.
    if (cmd != CmdRealTimeRefresh || !std::exchange(m_screensAwaited, false))
        return;
    // The tabs have to be built before they are counted below, and requestCheck needs a current
    // tab.
    if (res)
        initData();
    if (!res || !m_controller) {
        hideProgress();
        emit signal_refreshNotifyResult(false, tr("误码率信息刷新失败！"));
        return;
    }
    if (m_tabWidget->count() == 0) {
        // Nothing sent to the cards yet: say so, and what to do.
        hideProgress();
        emit signal_refreshNotifyResult(false, tr("误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。"));
        return;
    }
    // The dialog is left open on purpose: it now covers the check itself and closes in
    // slot_errorRateModelNotifyData.
    requestCheck();
}

void ErrorRateCheck::slot_editingFinished(int value)
{
    Q_UNUSED(value)
}

void ErrorRateCheck::slot_errorRateModelNotifyData(bool res, enum_socket_cmd_Type cmd)
{
    Q_UNUSED(cmd)
    if (res) {
        // The items are brought up to date before the dialog goes, even when the read was
        // incomplete, so the cabinets that did answer show their new state.
        initData();
        hideProgress();
        // Cards the server could not read fail the check; the others show.
        if (m_controller && m_controller->isReadIncomplete())
            emit signal_refreshNotifyResult(false, tr("误码率信息刷新失败！部分接收卡没有应答，请检查其连接后再刷新。"));
        else
            emit signal_refreshNotifyResult(true, tr("误码率信息刷新成功！"));
    } else {
        hideProgress();
        emit signal_refreshNotifyResult(false, tr("误码率信息刷新失败！"));
    }
}

// Returns the first checkCount raw counts in the order they were taken; a count of 3 gives the
// first, second and third. An empty list means there is nothing to chart: no cabinet, no reading,
// or a count outside 2 to 5, which also keeps the index inside the array.
QList<int> ErrorRateCheck::chartValues(const CabinetInScreenModelData *cabinet, int checkCount)
{
    QList<int> chart;
    const MonitorStoreDataSet *set = cabinet ? cabinet->getMonitorDataModel() : nullptr;
    const MonitorDataModel *scanner = set ? set->scannerMonitorData() : nullptr;
    const ErrorRateModelData *rate = scanner ? scanner->getErrorRateModelData() : nullptr;
    if (!rate || checkCount < 2 || checkCount > 5)
        return chart;
    const int counts[5] = {rate->getFirstErrorCount(), rate->getSecondErrorCount(), rate->getThirdErrorCount(),
                           rate->getFourthErrorCount(), rate->getFifthErrorCount()};
    for (int i = 0; i < checkCount; ++i)
        chart << counts[i];
    return chart;
}

// One count above the threshold is enough, and equality is not over. With a threshold of 20, raw
// 41 is displayed as 20 and passes, while raw 42 becomes 21 and is over. An empty chart is never
// over.
bool ErrorRateCheck::overThreshold(const QList<int> &chart, int threshold)
{
    return std::any_of(chart.cbegin(), chart.cend(),
                       [threshold](int raw) { return LineChartWidget::displayed(raw) > threshold; });
}

// Asks the scene afresh at each call, so no item pointers are kept that a rebuild could leave
// dangling. A null view or scene gives an empty list.
QList<ErrorRateCabinetItem *> ErrorRateCheck::itemsOf(ScreenCanvasView *view) const
{
    QList<ErrorRateCabinetItem *> items;
    if (!view || !view->scene())
        return items;
    for (QGraphicsItem *item : view->scene()->items(Qt::DescendingOrder)) {
        if (item->type() != ErrorRateItemType)
            continue;
        if (auto *cabinetItem = dynamic_cast<ErrorRateCabinetItem *>(item))
            items << cabinetItem;
    }
    return items;
}

void ErrorRateCheck::connectItem(ErrorRateCabinetItem *item)
{
    // dressItem runs again on the same item after each update. Without the unique flag the
    // connections would pile up and one hover would run the slots several times.
    connect(item, &CabinetBaseItem::signal_itemHoverEnter, this, &ErrorRateCheck::slot_itemHoverEnter,
            Qt::UniqueConnection);
    connect(item, &CabinetBaseItem::signal_itemHoverLeave, this, &ErrorRateCheck::slot_itemHoverLeave,
            Qt::UniqueConnection);
}

// Also called from updateLanguage to set the translated text again, so it has to be repeatable on
// an item that is already dressed. The other value texts are emptied, which leaves a popup with
// one line.
void ErrorRateCheck::dressOffline(ErrorRateCabinetItem *item, ScreenCanvasView *view)
{
    item->setIsDrawOffline(true);
    item->setCabinetOfflineBorderColor(OfflineBorderColour);
    auto *tip = qobject_cast<CabinetsItemToolTipWidget *>(item->getWidget());
    if (!tip) {
        // The popup may still be a chart from when the cabinet was online. It is deleted before
        // its replacement is set, and deleting a null pointer does nothing.
        delete item->getWidget();
        tip = new CabinetsItemToolTipWidget(view);
        item->setWidget(tip);
    }
    tip->hide();
    tip->setConnectValueText(tr("故障"));
    tip->setTempValueText(QString());
    tip->setHumValueText(QString());
    tip->setVolValueText(QString());
    tip->setFanValueText(QString());
    tip->setPowerValueText(QString());
    tip->setDoorValueText(QString());
    tip->setFogValueText(QString());
    tip->setWindingValueText(QString());
    tip->setLineLabelVisible(false);
    tip->setDetailsLabelVisible(false);
    tip->setFixedHeight(25);
    connectItem(item);
}

// Cases are tested in order: offline, no reading, invalid reading, then a usable one. An offline
// cabinet therefore gets the fault popup even if old counts are still stored. The configuration
// must not be null; both callers check it.
void ErrorRateCheck::dressItem(ErrorRateCabinetItem *item, ScreenCanvasView *view, ScreenMonitorConfig *config)
{
    CabinetInScreenModelData *cabinet = item->getCabinetInfo();
    if (!cabinet)
        return;
    if (!cabinet->getIsOnline()) {
        dressOffline(item, view);
        return;
    }
    const MonitorStoreDataSet *set = cabinet->getMonitorDataModel();
    const MonitorDataModel *scanner = set ? set->scannerMonitorData() : nullptr;
    const ErrorRateModelData *rate = scanner ? scanner->getErrorRateModelData() : nullptr;
    if (!rate)
        return;
    // An invalid reading is shown as a warning without touching the popup, so no chart is made
    // from its counts.
    if (!rate->getIsValid()) {
        item->setCabinetBackGroundColor(WarningColour);
        item->setCabinetHoverColor(WarningHoverColour);
        connectItem(item);
        return;
    }
    const int threshold = config->getThresholdErrorRate();
    AppointRefreshModel *request = m_controller->getAppointRefreshModel();
    if (!request)
        return;
    // The count comes from the request, not the spin box, so turning the box after a check does
    // not change how that check's result is charted.
    const QList<int> chart = chartValues(cabinet, request->getCheckErrorRateNum());
    if (!chart.isEmpty()) {
        // A high count warns only while error-rate collection is on for the screen. With threshold
        // 20 and raw counts 10, 42 and 6, the displayed values are 5, 21 and 3, so the 21 triggers
        // it. An empty chart skips this and keeps the present colours.
        const bool warning = overThreshold(chart, threshold) && config->getIsCollectErrorRate();
        item->setCabinetBackGroundColor(warning ? WarningColour : NormalColour);
        item->setCabinetHoverColor(warning ? WarningHoverColour : NormalHoverColour);
    }
    auto *lineChart = qobject_cast<LineChartWidget *>(item->getWidget());
    if (!lineChart) {
        delete item->getWidget();
        lineChart = new LineChartWidget(view);
        item->setWidget(lineChart);
    }
    lineChart->hide();
    item->setListChartData(chart);
    item->setLineValue(threshold);
    // The threshold has to reach the chart before the data, because setListChartData compares the
    // values with it to decide whether the threshold's number is written.
    lineChart->setLineValue(threshold);
    lineChart->setListChartData(chart);
    connectItem(item);
    item->update();
}

// Rebuilds tabs and views when the screens differ from the snapshot, and otherwise refreshes the
// items in place, which keeps the views. The model fetched here is owned by this method and
// deleted at its end; updateData fetches its own.
void ErrorRateCheck::initData()
{
    if (!m_controller)
        return;
    ScreenModelData *copy = m_controller->getScreenModeDataForClient();
    if (!copy)
        return;
    if (screenDataIsChange(copy)) {
        clearListScreenMonitorWidget();
        for (ScreenUnitModelData *screen : copy->getListScreenUnitModelData()) {
            if (!screen)
                continue;
            // Adding the first tab makes the tab bar report a current change. Ignoring it keeps
            // m_currentScreenName, which the loop further down needs to return to the tab chosen
            // before the rebuild.
            m_trackTabChanges = false;
            auto *view = new ScreenCanvasView(this);
            view->setCurrItemType(ErrorRateItemType);
            m_tabWidget->addTab(view, screen->getStrScreenName());
            // Later additions may not report a change, so the slot cannot be relied on to switch
            // tracking back on.
            m_trackTabChanges = true;
            m_views.append(view);
            view->scene()->setSceneBackgroundColor(SceneColour);
            QList<CabinetInScreenModelData *> cabinets = sortedCabinets(screen);
            view->scene()->addCabinets(cabinets, ErrorRateCabinet);
            ScreenMonitorConfig *config = m_controller->getScreenMonitorConfig(screen->getStrScreenName());
            if (config) {
                for (ErrorRateCabinetItem *item : itemsOf(view))
                    dressItem(item, view, config);
            }
        }
        // Selects the remembered screen by name, since its position may have moved. If no tab has
        // that name, the selection stays as it is.
        for (int i = 0; i < m_tabWidget->count(); ++i) {
            if (m_tabWidget->tabText(i) == m_currentScreenName) {
                m_tabWidget->setCurrentIndex(i);
                break;
            }
        }
        for (ScreenCanvasView *view : qAsConst(m_views))
            view->slot_zoomTofit();
    } else {
        updateData();
    }
    delete copy;
}

// Pairs views and screens by position, which relies on initData having added the views in list
// order. The shorter of the two lists ends the loop.
void ErrorRateCheck::updateData()
{
    if (!m_controller)
        return;
    ScreenModelData *copy = m_controller->getScreenModeDataForClient();
    if (!copy)
        return;
    const QList<ScreenUnitModelData *> screens = copy->getListScreenUnitModelData();
    for (int i = 0; i < m_views.size() && i < screens.size(); ++i) {
        ScreenCanvasView *view = m_views.at(i);
        const ScreenUnitModelData *screen = screens.at(i);
        if (!screen)
            continue;
        view->scene()->setSceneBackgroundColor(SceneColour);
        ScreenMonitorConfig *config = m_controller->getScreenMonitorConfig(screen->getStrScreenName());
        if (!config)
            continue;
        const QList<CabinetInScreenModelData *> cabinets = sortedCabinets(screen);
        for (ErrorRateCabinetItem *item : itemsOf(view)) {
            // This test also does the update: on a match, getCabinetInfo copies the fresh data
            // into the item's own cabinet, which dressItem then reads. An item without a match
            // keeps its former look.
            if (!item->getCabinetInfo() || !getCabinetInfo(cabinets, item->getCabinetInfo()))
                continue;
            dressItem(item, view, config);
        }
    }
    delete copy;
}

void ErrorRateCheck::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The view's sheet (its padding) is set after this page was built.
    fitRefreshButton(m_refreshBtn);
    // The fit depends on the size of the view, which may have changed or not been settled while
    // the page was hidden.
    for (ScreenCanvasView *view : qAsConst(m_views))
        view->slot_zoomTofit();
}

void ErrorRateCheck::updateLanguage()
{
    m_refreshBtn->setText(tr("刷新"));
    fitRefreshButton(m_refreshBtn);
    m_countLabel->setText(tr("刷新次数:"));
    for (ScreenCanvasView *view : qAsConst(m_views)) {
        view->updateLanguage();
        view->scene()->setSceneBackgroundColor(SceneColour);
        for (ErrorRateCabinetItem *item : itemsOf(view)) {
            CabinetInScreenModelData *cabinet = item->getCabinetInfo();
            auto *tip = qobject_cast<CabinetsItemToolTipWidget *>(item->getWidget());
            // Only offline popups need new text here; a chart translates its titles each time it
            // is painted.
            if (!cabinet || cabinet->getIsOnline() || !tip)
                continue;
            tip->updateLanguage();
            dressOffline(item, view);
        }
    }
}

bool ErrorRateCheck::screenDataIsChange(ScreenModelData *model)
{
    // Same options as in isCabsInScreenChanged; keep the two alike so that both judge a change by
    // the same rule.
    MonitorChange::CabinetOptions options;
    options.compareOnline = true;
    options.matchOnce = false;
    return MonitorChange::screensChanged(model, m_screenSnapshot, options);
}

bool ErrorRateCheck::isCabsInScreenChanged(const QList<CabinetInScreenModelData *> &newList,
                                           const QList<CabinetInScreenModelData *> &oldList)
{
    MonitorChange::CabinetOptions options;
    options.compareOnline = true;
    options.matchOnce = false;
    return MonitorChange::cabinetsChanged(newList, oldList, options);
}

// A strict comparison, as std::sort requires. Cabinets with equal IDs may come out in any order.
bool ErrorRateCheck::sortByConnectIDAsSendCard(const CabinetInScreenModelData *a, const CabinetInScreenModelData *b)
{
    return a->getConnnectID() < b->getConnnectID();
}

// Despite its name it writes: the first entry that agrees in connect ID, device ID, port name and
// net port is copied over the given cabinet. All four have to match, as the connect ID alone does
// not tell apart cabinets on different ports. The cabinet must not be null.
bool ErrorRateCheck::getCabinetInfo(const QList<CabinetInScreenModelData *> &list, CabinetInScreenModelData *cabinet)
{
    for (const CabinetInScreenModelData *candidate : list) {
        if (candidate && candidate->getConnnectID() == cabinet->getConnnectID()
            && candidate->getDeviceID() == cabinet->getDeviceID() && candidate->getStrComName() == cabinet->getStrComName()
            && candidate->getNetPortID() == cabinet->getNetPortID()) {
            *cabinet = *candidate;
            return true;
        }
    }
    return false;
}

void ErrorRateCheck::clearListScreenMonitorWidget()
{
    while (m_tabWidget->count() > 0) {
        // Switched off anew for each removal, because slot_currentChanged turns tracking on again
        // after ignoring one signal. The remembered screen name thus survives the clearing.
        m_trackTabChanges = false;
        m_tabWidget->removeTab(0);
    }
    m_trackTabChanges = true;
    for (ScreenCanvasView *view : qAsConst(m_views)) {
        // Deletion waits for the event loop, so the view is hidden at once to keep it from showing
        // in the meantime.
        view->hide();
        view->deleteLater();
    }
    m_views.clear();
}

// Ignores one signal when tracking is off and then re-arms itself; otherwise remembers the name of
// the chosen tab for the next rebuild.
void ErrorRateCheck::slot_currentChanged(int index)
{
    if (!m_trackTabChanges) {
        m_trackTabChanges = true;
        return;
    }
    if (index >= 0 && index < m_tabWidget->count())
        m_currentScreenName = m_tabWidget->tabText(index);
}

void ErrorRateCheck::slot_itemHoverEnter(QPointF pos)
{
    if (m_views.isEmpty())
        return;
    // value() returns null for an index outside the list, such as -1 when there is no tab.
    ScreenCanvasView *view = m_views.value(m_tabWidget->currentIndex());
    if (!view || !view->scene())
        return;
    for (ErrorRateCabinetItem *item : itemsOf(view)) {
        QWidget *widget = item->getWidget();
        if (!widget)
            continue;
        // The hovered item is known only as the signal's sender, so this slot works through a
        // connection, not a direct call. Hiding the others leaves at most one popup open in the
        // view.
        if (item == sender()) {
            widget->show();
            view->movePopupTo(widget, pos);
            widget->raise();
        } else {
            widget->hide();
        }
    }
}

// Hides every popup of the current view, not just the sender's, so none is left behind when the
// pointer moves quickly between cabinets.
void ErrorRateCheck::slot_itemHoverLeave()
{
    if (m_views.isEmpty())
        return;
    ScreenCanvasView *view = m_views.value(m_tabWidget->currentIndex());
    if (!view || !view->scene())
        return;
    for (ErrorRateCabinetItem *item : itemsOf(view)) {
        if (QWidget *widget = item->getWidget())
            widget->hide();
    }
}
