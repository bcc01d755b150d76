/*
 * Shows one screen as a canvas of coloured cabinets beside a collapsible panel of pie charts, and
 * swaps both for a cabinet detail page on a double click. initData puts the cabinets on the scene;
 * updateData then refreshes charts, colours and tooltips from the controller's model. The check
 * methods turn a sensor record and its thresholds into a tooltip text and raise shared warning and
 * error flags, from which fillOnline picks the colour. beginPass and endPass bracket such a
 * refresh, so that configuration lookups come from a hash. updateLanguage runs the same evaluation
 * again to renew the translated texts.
 */
#include "screenmonitorwidget.h"

#include "cabinetbaseitem.h"
#include "cabinetmonitorwidget.h"
#include "cabinetsitemtooltipwidget.h"
#include "elidingcontrols.h"
#include "monitorstorecontroller.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "screenmonitorcommon.h"
#include "screenmonitorpiechart.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <memory>

using namespace ScreenMonitorCommon;

namespace {

// A title's index is its Group value, so this order must follow the enum. The macro only marks the
// texts for translation; tr() looks them up where they are used, which lets updateLanguage fetch
// them again.
const char *const groupTitles[ScreenMonitorWidget::GroupCount] = {
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "连接状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "温度状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "湿度状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "电压状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "风扇状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "电源状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "箱门状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "烟雾状态统计"),
    QT_TRANSLATE_NOOP("ScreenMonitorWidget", "排线状态统计"),
};

// The key findCabinetInfo matches on: port key, port name and connection index.
QString refreshKey(const CabinetInScreenModelData *cabinet)
{
    // The line breaks keep neighbouring fields apart. Without them, key "A1" with port "2" and key
    // "A" with port "12" would both start with "A12".
    return cabinet->getConnectKey() + QLatin1Char('\n') + cabinet->getStrComName() + QLatin1Char('\n')
        + QString::number(cabinet->getConnnectID());
}

// Compares the same four fields as getCabinetMonitorConfig, by value, so two separate records of
// one cabinet count as equal. refreshKey works on a different set of fields.
bool sameIdentity(const CabinetInScreenModelData *a, const CabinetInScreenModelData *b)
{
    return a->getStrComName() == b->getStrComName() && a->getDeviceID() == b->getDeviceID()
        && a->getNetPortID() == b->getNetPortID() && a->getConnnectID() == b->getConnnectID();
}

} // namespace

ScreenMonitorWidget::ScreenMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
{
    buildUI();
    // Kept for shrinkRightFrame, which applies it again on each toggle. buildUI does not need it,
    // so it can be read afterwards.
    m_style = ScreenMonitorCommon::styleText();
}

ScreenMonitorWidget::~ScreenMonitorWidget()
{
    // After removeWidgetParent the page has no parent, and Qt's child cleanup would no longer
    // delete it, so it is deleted here. The pointer is null if the page has already been destroyed
    // elsewhere.
    if (m_cabinetPage) {
        m_cabinetPage->removeWidgetParent();
        delete m_cabinetPage.data();
    }
}

// ---- building

void ScreenMonitorWidget::buildUI()
{
    // Both pages share one layout and take turns: a hidden widget gets no space there, so the
    // visible one fills the frame. Code that shows one page has to hide the other.
    m_screenPage = new QFrame(this);
    m_cabinetPage = new CabinetMonitorWidget(m_controller, this);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_screenPage);
    layout->addWidget(m_cabinetPage);
    m_screenPage->show();
    m_cabinetPage->hide();
    connect(m_cabinetPage.data(), &CabinetMonitorWidget::signal_returnToolBtnClicked, this,
            &ScreenMonitorWidget::slot_returnToolBtnClicked);

    m_canvasView = new ScreenCanvasView(m_screenPage);
    m_canvasView->setCurrItemType(CabinetBaseItemType);
    m_scene = m_canvasView->scene();
    m_scene->setBackgroundBrush(QBrush(QColor(91, 96, 106), Qt::SolidPattern));

    m_shrinkButton = new QToolButton(m_screenPage);
    m_shrinkButton->setFixedSize(16, 29);
    // Matches the panel's hidden start at the end of this method; shrinkRightFrame(true) sets the
    // same class.
    m_shrinkButton->setProperty("class", QStringLiteral("MonitorLeftShrinkBtn"));
    connect(m_shrinkButton, &QToolButton::clicked, this, &ScreenMonitorWidget::slot_shrinkBtnClicked);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_shrinkButton);
    buttons->addStretch();

    m_scrollArea = new QScrollArea(m_screenPage);
    m_scrollArea->setFixedWidth(m_panelWidth);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWidthPadding"));

    m_rightFrame = new QFrame;
    m_rightFrame->setObjectName(QStringLiteral("ScreenMonitorRightFrame"));
    // The content is 20 pixels narrower than the scroll area. buildRightFrameUI, shrinkRightFrame
    // and initStatisticsData repeat this difference, so change it in all of them together.
    m_rightFrame->setFixedWidth(m_scrollArea->width() - 20);
    m_rightFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The layout has to be in place before setWidget, as QScrollArea requires. setWidget then
    // takes ownership of the frame, which was created without a parent.
    buildRightFrameUI();
    m_scrollArea->setWidget(m_rightFrame);

    auto *page = new QHBoxLayout(m_screenPage);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_canvasView);
    page->addLayout(buttons);
    page->addWidget(m_scrollArea);

    m_scrollArea->hide();
    m_rightFrame->hide();
}

void ScreenMonitorWidget::buildRightFrameUI()
{
    auto *layout = new QVBoxLayout(m_rightFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 16, 0, 16);
    for (int i = 0; i < GroupCount; ++i) {
        StatisticsGroup &group = m_groups[i];
        // Humidity gets its chart and title like the other groups, so that indexing by Group works
        // throughout, but both start hidden and its rows have no bottom margin and leave no gap.
        const bool humidity = i == HumidityGroup;
        group.chart = new ScreenMonitorPieChart(m_rightFrame);
        group.chartRow = new QHBoxLayout;
        group.chartRow->setSpacing(0);
        group.chartRow->setContentsMargins(0, 0, 0, humidity ? 0 : 20);
        group.chartRow->addStretch();
        group.chartRow->addWidget(group.chart);
        group.chartRow->addStretch();
        group.title = new LabelEx(m_rightFrame);
        group.title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        group.title->setFixedWidth(m_titleWidth);
        group.title->setText(tr(groupTitles[i]));
        group.titleRow = new QHBoxLayout;
        group.titleRow->setSpacing(0);
        group.titleRow->setContentsMargins(0, 0, 0, humidity ? 0 : 30);
        group.titleRow->addStretch();
        group.titleRow->addWidget(group.title);
        group.titleRow->addStretch();
        layout->addLayout(group.chartRow);
        layout->addLayout(group.titleRow);
        if (humidity) {
            group.chart->hide();
            group.title->hide();
        }
    }
    layout->addStretch();
    // Sized for the eight groups without humidity: with charts 120 high this gives 8 * 120 + 402 =
    // 1362. initStatisticsData replaces the height once it knows how many groups are shown.
    m_rightFrame->setFixedSize(m_scrollArea->width() - 20, 8 * m_groups[TemperatureGroup].chart->height() + 402);
}

// Collects the cabinets from the scene on each call, so the list matches what the scene holds now.
// The scene keeps the items; do not hold on to the list across a call that replaces them, such as
// addCabinets in initData.
QList<CabinetBaseItem *> ScreenMonitorWidget::cabinetItems() const
{
    QList<CabinetBaseItem *> list;
    const QList<QGraphicsItem *> items = m_scene->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        // The type number is the sole ground for the static_cast, so no other item class may
        // report CabinetBaseItemType.
        if (item->type() == CabinetBaseItemType)
            list.append(static_cast<CabinetBaseItem *>(item));
    }
    return list;
}

// ---- panel

void ScreenMonitorWidget::shrinkRightFrame(bool collapse)
{
    if (collapse) {
        m_scrollArea->hide();
        m_rightFrame->hide();
        // While collapsed the scroll area has width 0, which initStatisticsData has to allow for
        // when it derives the frame width from it.
        m_scrollArea->setFixedWidth(0);
        m_rightFrame->setFixedWidth(0);
        m_shrinkButton->setProperty("class", QStringLiteral("MonitorLeftShrinkBtn"));
    } else {
        m_scrollArea->show();
        m_rightFrame->show();
        m_scrollArea->setFixedWidth(m_panelWidth);
        // The width is read after setFixedWidth has restored it; read earlier, it would still be
        // the collapsed 0. The height stays as it is, because it follows from the number of shown
        // groups.
        m_rightFrame->setFixedSize(m_scrollArea->width() - 20, m_rightFrame->height());
        m_shrinkButton->setProperty("class", QStringLiteral("MonitorRightShrinkBtn"));
    }
    // Changing the property alone does not restyle the button. Setting the style sheet again makes
    // Qt match the rules against the new class.
    m_shrinkButton->setStyleSheet(m_style);
}

void ScreenMonitorWidget::slot_shrinkBtnClicked()
{
    m_panelCollapsed = !m_panelCollapsed;
    shrinkRightFrame(m_panelCollapsed);
}

void ScreenMonitorWidget::setRightShrinkValue(bool collapsed)
{
    // The flag is stored along with the change, so the next click on the button toggles from the
    // state that is actually shown.
    m_panelCollapsed = collapsed;
    shrinkRightFrame(collapsed);
}

// ---- statistics

void ScreenMonitorWidget::setGroupShown(Group group, bool shown)
{
    StatisticsGroup &g = m_groups[group];
    g.chart->setVisible(shown);
    g.title->setVisible(shown);
    // The margins belong to the row layouts and not to the hidden widgets, so they are cleared as
    // well; otherwise a hidden group would still leave a gap.
    g.chartRow->setContentsMargins(0, 0, 0, shown ? 20 : 0);
    g.titleRow->setContentsMargins(0, 0, 0, shown ? 30 : 0);
}

void ScreenMonitorWidget::setGroupData(Group group, int warning, int normal, int error)
{
    // The chart pairs values and colours by position, so both lists must keep the order warning,
    // normal, error.
    m_groups[group].chart->setPieChartData({warning, normal, error}, {warningColor(), normalColor(), errorColor()});
}

void ScreenMonitorWidget::hideAllPieChart()
{
    // Starts behind ConnectionGroup, whose chart stays visible. This relies on that group having
    // the lowest value in the enum.
    for (int i = ConnectionGroup + 1; i < GroupCount; ++i)
        setGroupShown(Group(i), false);
}

// Fills the charts from the screen's statistics records and hides the groups whose feature is off
// or whose data is not collected. It also counts the groups still shown, since the panel height is
// set from that number and not by the layout.
void ScreenMonitorWidget::initStatisticsData(ScreenUnitModelData *screen, MonitorConfigData *config)
{
    if (!screen || !config || !m_controller || !m_controller->getUserConfigureInfo())
        return;
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screen->getStrScreenName());
    if (!screenConfig)
        return;
    const QList<ConfigureProperty *> features = m_controller->getUserConfigureInfo()->getListConfigureProperty();
    const int cabinets = screen->getListModelScanCardUnion().size();
    const QList<MonitorStatisticsModelData *> statistics = screen->getListMonitorStatisticsModelData();

    // Starts from the eight groups other than humidity and drops by one for a group that gets
    // hidden below.
    int shown = 8;
    auto switched = [&](Group group, enum_userConfigure_type feature, bool collect, const MonitorStatisticsModelData *s) {
        // Two switches must agree: the feature in the user configuration and the collect setting
        // of this screen.
        if (getIsSupport(feature, features) && collect) {
            setGroupShown(group, true);
            setGroupData(group, s->getWarningData(), s->getNoWarningData(), s->getErrorData());
        } else {
            setGroupShown(group, false);
            --shown;
        }
    };
    for (const MonitorStatisticsModelData *s : statistics) {
        if (!s)
            continue;
        switch (s->getCollectType()) {
        case CollectConnection:
            setGroupData(ConnectionGroup, s->getWarningData(), s->getNoWarningData(), s->getErrorData());
            if (s->getErrorData() == cabinets) {
                hideAllPieChart();
                shown = 1;
            }
            break;
        case CollectTemperature:
            // The temperature's collect switch sits in an object of its own that may be null. The
            // unsupported case is therefore settled first, without touching that object.
            if (!getIsSupport(FeatureTemperature, features)) {
                setGroupShown(TemperatureGroup, false);
                --shown;
            } else if (TempretureConfigInfo *temperature = screenConfig->getTempretureConfigInfo()) {
                switched(TemperatureGroup, FeatureTemperature, temperature->getIsCollect(), s);
            }
            break;
        case CollectHumidity:
            // The humidity chart stays hidden whatever the settings say, and it is not part of the
            // count of eight. With the feature on and collection enabled, its data is still stored
            // in the chart.
            setGroupShown(HumidityGroup, false);
            if (getIsSupport(FeatureHumidity, features)) {
                HumidityConfigInfo *humidity = screenConfig->getHumidityConfigInfo();
                if (!humidity)
                    return;
                if (humidity->getIsCollect())
                    setGroupData(HumidityGroup, s->getWarningData(), s->getNoWarningData(), s->getErrorData());
            }
            break;
        case CollectSmoke:
            switched(SmokeGroup, FeatureSmoke, screenConfig->getIsCollectFogStatus(), s);
            break;
        case CollectFan:
            switched(FanGroup, FeatureFan, screenConfig->getIsCollectFan(), s);
            break;
        case CollectVoltage:
            switched(VoltageGroup, FeatureVoltage, screenConfig->getIsCollectVoltage(), s);
            break;
        case CollectPowerSupply:
            switched(PowerGroup, FeaturePowerSupply, screenConfig->getIsCollectPowerSupply(), s);
            break;
        case CollectDoor:
            switched(DoorGroup, FeatureDoor, screenConfig->getIsCollectGateStatus(), s);
            break;
        case CollectCable:
            switched(CableGroup, FeatureCable, screenConfig->getIsCollectCableStatus(), s);
            break;
        default:
            break;
        }
    }
    if (statistics.isEmpty()) {
        hideAllPieChart();
        shown = 0;
    }
    // The connection group is always shown.
    shown = qMax(shown, 1);
    // A shown group takes the chart height of 120 plus its margins of 20 and 30; the 32 covers the
    // layout's top and bottom margins of 16. Six groups give 6 * 170 + 32 = 1052. The qMax handles
    // the collapsed panel, where the width would come out as -20.
    m_rightFrame->setFixedSize(qMax(0, m_scrollArea->width() - 20),
                               shown * (m_groups[TemperatureGroup].chart->height() + 50) + 32);
}

// ---- rules

bool ScreenMonitorWidget::getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list)
{
    // Takes the list from the caller, so initStatisticsData fetches it once for its whole loop.
    return ScreenMonitorCommon::featureOn(id, list);
}

bool ScreenMonitorWidget::featureOn(enum_userConfigure_type id) const
{
    // The namespace has to be written out. Inside the class the plain name finds this member,
    // which hides the free functions brought in by the using directive.
    return ScreenMonitorCommon::featureOn(m_controller, id);
}

// Returns null for a missing data set and for a source without a record set of its own, such as
// SourceAverage. The set returned can itself be null, so callers check the result in both cases.
MonitorDataModel *ScreenMonitorWidget::getMonitorData(MonitorStoreDataSet *sensors, enum_collection_data_source source)
{
    if (!sensors)
        return nullptr;
    switch (source) {
    case SourceReceivingCard:
        return sensors->scannerMonitorData();
    case SourceMonitorCard:
        return sensors->monitorCardMonitorData();
    case SourceHub:
        return sensors->hubMonitorData();
    case SourceSmartModule:
        return sensors->cmartModuleMonitorData();
    default:
        return nullptr;
    }
}

CabinetMonitorConfig *ScreenMonitorWidget::getCabinetMonitorConfig(CabinetInScreenModelData *cabinet,
                                                                   const QList<CabinetMonitorConfig *> &list)
{
    if (!cabinet)
        return nullptr;
    for (CabinetMonitorConfig *config : list) {
        // A configuration belongs to a cabinet when these four fields agree; the first match in
        // the list is returned.
        if (config && config->getConnectID() == cabinet->getConnnectID() && config->getDeviceID() == cabinet->getDeviceID()
            && config->getNetportID() == cabinet->getNetPortID() && config->getStrCommPortName() == cabinet->getStrComName())
            return config;
    }
    return nullptr;
}

void ScreenMonitorWidget::findCabinetInfo(ScreenUnitModelData *screen, CabinetInScreenModelData *cabinet)
{
    if (!screen || !cabinet)
        return;
    const QString key = refreshKey(cabinet);
    // Overwrites the caller's record in place with the first candidate that has the same key.
    // Without a match the record stays as it was, and the caller is not told.
    for (CabinetInScreenModelData *candidate : screen->getListModelScanCardUnion()) {
        if (candidate && refreshKey(candidate) == key) {
            *cabinet = *candidate;
            return;
        }
    }
}

CabinetMonitorConfig *ScreenMonitorWidget::cabinetConfigOf(CabinetInScreenModelData *cabinet) const
{
    if (!cabinet || !m_controller)
        return nullptr;
    // During a pass the answer comes from the hash that beginPass filled, and a cabinet missing
    // there gives null without asking the controller. Outside a pass the controller does the
    // search.
    if (m_pass.active)
        return m_pass.cabinetConfigs.value(CabinetIdentity::of(*cabinet), nullptr);
    return m_controller->getCabinetMonitorConfig(cabinet);
}

// A true result also means that cabinetConfigOf(cabinet) is not null. checkFanIsWarning depends on
// this when it uses the configuration without a check of its own.
bool ScreenMonitorWidget::hasMonitorCard(CabinetInScreenModelData *cabinet) const
{
    CabinetMonitorConfig *config = cabinetConfigOf(cabinet);
    return config && config->getMonitorCardConfigInfo() && config->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
}

// Returns the text for the tooltip row, or an empty string when there is nothing to report. The
// flag is set but not cleared here, and the other checks keep to the same rule, so one pair of
// flags can collect the outcome of them all.
QString ScreenMonitorWidget::checkTempIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                                MonitorStoreDataSet *sensors, bool &warning)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureTemperature))
        return QString();
    TempretureConfigInfo *config = screenConfig->getTempretureConfigInfo();
    if (!config || !config->getIsCollect())
        return QString();
    const double threshold = config->getThresholdVal();
    const int source = config->getDataSource();
    // The average comes from the controller and needs no sensor record, so this case is settled
    // before the sensor set is looked at.
    if (source == SourceAverage) {
        // No valid reading gives no mean, which compares as no warning.
        const double average = m_controller->getTempAvergeValue(cabinet, CollectTemperature);
        if (average > threshold) {
            warning = true;
            return QStringLiteral("%1°C").arg(numberText(average));
        }
        return QString();
    }
    // Keeps values outside the sensor sources away from the cast below. It relies on the enum
    // having these sources in one run from SourceReceivingCard to SourceSmartModule.
    if (source < SourceReceivingCard || source > SourceSmartModule)
        return QString();
    MonitorDataModel *set = getMonitorData(sensors, enum_collection_data_source(source));
    TemperatureModelData *record = set ? set->getTemperatureModelData() : nullptr;
    if (!record)
        return QString();
    // A cabinet configured without a monitor card is not reported for lacking that card's data;
    // without this test an invalid record would show as "N/A".
    if (source == SourceMonitorCard && !hasMonitorCard(cabinet))
        return QString();
    if (!record->getIsValid()) {
        warning = true;
        return QStringLiteral("N/A");
    }
    // The limit itself is still normal: with a threshold of 60, a reading of 60 gives no text and
    // 60.5 gives "60.5°C" with a warning.
    if (record->getDTempearature() > threshold) {
        warning = true;
        return QStringLiteral("%1°C").arg(numberText(record->getDTempearature()));
    }
    return QString();
}

QString ScreenMonitorWidget::checkVolIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                               MonitorStoreDataSet *sensors, bool &warning, bool &error)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureVoltage) || !screenConfig->getIsCollectVoltage())
        return QString();
    VoltageConfigInfo *config = screenConfig->getVoltageConfigInfo();
    if (!config)
        return QString();
    const int source = config->getDataSource();
    if (source < SourceReceivingCard || source > SourceSmartModule)
        return QString();
    MonitorDataModel *set = getMonitorData(sensors, enum_collection_data_source(source));
    VoltageModelData *record = set ? set->getVoltageModelData() : nullptr;
    if (!record)
        return QString();
    if (source == SourceMonitorCard && !hasMonitorCard(cabinet))
        return QString();
    const double v = record->getDVoltage();
    const QString text = QStringLiteral("%1V").arg(numberText(v));
    // An invalid voltage counts as an error, whereas an invalid temperature is a warning. The
    // stored number is returned even so.
    if (!record->getIsValid()) {
        error = true;
        return text;
    }
    const double err = config->getThresholdErrorValue();
    const double min = config->getThresholdWarningValMin();
    const double max = config->getThresholdWarningValMax();
    bool report = false;
    // Below the error limit is an error; from there up to the minimum, or from the maximum
    // upwards, is a warning, with both warning limits included. With limits 3.5, 4 and 5.5, a
    // reading of 3.2 is an error, 3.8, 4 and 5.5 are warnings, and 4.5 is normal.
    if (err > v) {
        error = true;
        report = true;
    }
    if (v >= max || (v >= err && v <= min)) {
        warning = true;
        report = true;
    }
    return report ? text : QString();
}

QString ScreenMonitorWidget::checkFanIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                               MonitorStoreDataSet *sensors, bool &warning)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureFan) || !screenConfig->getIsCollectFan() || !hasMonitorCard(cabinet))
        return QString();
    // cabinetConfigOf cannot be null here, because hasMonitorCard has just succeeded for the same
    // cabinet.
    FanConfigInfo *config = cabinetConfigOf(cabinet)->getFanConfigInfo();
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    if (!config || !set)
        return QString();
    const QList<FansModelData *> fans = set->getListFanInfo();
    // Clamped to at least 1, which keeps the division in the loop from dividing by zero.
    const int pulses = pulsesPerRevolution(config->getPaulsNum());
    for (int i = 0; i < int(config->getFanCount()); ++i) {
        FansModelData *fan = m_controller->getFansModelData(i, fans);
        // A configured fan without a record is passed over, not reported; a record marked invalid
        // does raise the warning.
        if (!fan)
            continue;
        // The reading is divided by the pulses before the comparison. With 2 pulses, 1800 becomes
        // 900 and falls below a threshold of 1000, while 2400 becomes 1200 and passes. The first
        // fan that fails ends the search, as one is enough for the text.
        if (!fan->getIsValid() || fan->getFanVeloty() / pulses < screenConfig->getThresholdPaulsNum()) {
            warning = true;
            return tr("告警");
        }
    }
    return QString();
}

QString ScreenMonitorWidget::checkPowerIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                                 MonitorStoreDataSet *sensors, bool &warning, bool &error)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeaturePowerSupply) || !screenConfig->getIsCollectPowerSupply())
        return QString();
    CabinetMonitorConfig *cabinetConfig = cabinetConfigOf(cabinet);
    // Both sensor sets must be present, although the loop reads the channels of just one of them.
    if (!cabinetConfig || !sensors || !sensors->scannerMonitorData() || !sensors->monitorCardMonitorData())
        return QString();
    VoltageConfigInfo *power = cabinetConfig->getVoltageExConfigInfo();
    if (!power)
        return QString();
    const int source = power->getDataSource();
    // Other sources, SourceNone among them, have no channels to evaluate, so the row stays empty.
    if (source != SourceReceivingCard && source != SourceMonitorCard)
        return QString();
    const QList<VoltageExpModelData *> channels = source == SourceReceivingCard
        ? sensors->scannerMonitorData()->getListVoltageExp()
        : sensors->monitorCardMonitorData()->getListVoltageExp();
    for (int i = 0; i < int(power->getPowerSupplyCount()); ++i) {
        VoltageExpModelData *channel = m_controller->getPowerModelData(i, channels);
        if (!channel)
            continue;
        // The receiving card supplies a state for the channel, so the voltage limits do not apply
        // and the loop moves on. An invalid channel is an error here.
        if (source == SourceReceivingCard) {
            if (!channel->getIsValid() || channel->getScannerCardVoltExtState() == VoltExtFault) {
                error = true;
                return tr("故障");
            }
            continue;
        }
        // On the monitor card an invalid channel is a warning, unlike on the receiving card above.
        if (!channel->getIsValid()) {
            warning = true;
            return tr("告警");
        }
        const double v = channel->getVoltageExtValue();
        const double err = power->getThresholdErrorValue();
        if (v < err) {
            error = true;
            return tr("故障");
        }
        // The limits work as in checkVolIsWarning. Readings below the error limit have already
        // returned, so the remaining low range runs from that limit up to the warning minimum. The
        // first channel out of range decides the result, and later ones are not read.
        if (v >= power->getThresholdWarningValMax() || (v >= err && v <= power->getThresholdWarningValMin())) {
            warning = true;
            return tr("告警");
        }
    }
    return QString();
}

QString ScreenMonitorWidget::checkDoorIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                                MonitorStoreDataSet *sensors, bool &warning)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureDoor) || !screenConfig->getIsCollectGateStatus() || !hasMonitorCard(cabinet))
        return QString();
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    GateModelData *door = set ? set->getGateModelData() : nullptr;
    if (!door)
        return QString();
    // A reading that is not valid is reported as open, just like a door whose status is set.
    if (!door->getIsValid() || door->getStatusGate()) {
        warning = true;
        return tr("开启");
    }
    return QString();
}

QString ScreenMonitorWidget::checkFogIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                               MonitorStoreDataSet *sensors, bool &warning)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureSmoke) || !screenConfig->getIsCollectFogStatus() || !hasMonitorCard(cabinet))
        return QString();
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    SmokeModelData *smoke = set ? set->getSmokeModelData() : nullptr;
    if (!smoke)
        return QString();
    // Treats an invalid reading like detected smoke, so a failed sensor shows up as a warning and
    // not as a normal state.
    if (!smoke->getIsValid() || smoke->getStausSmoke()) {
        warning = true;
        return tr("告警");
    }
    return QString();
}

QString ScreenMonitorWidget::checkWindingIsWarning(CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                                   MonitorStoreDataSet *sensors, bool &warning)
{
    if (!m_controller || !m_controller->getUserConfigureInfo() || !cabinet || !screenConfig)
        return QString();
    if (!featureOn(FeatureCable) || !screenConfig->getIsCollectCableStatus() || !hasMonitorCard(cabinet))
        return QString();
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    if (!set)
        return QString();
    for (const CableConnectModelData *cable : set->getListCableConnectModelData()) {
        if (!cable)
            return QString();
        // One failed signal among the five is enough, and the first such cable ends the search.
        if (!cable->getBIsABCDOk() || !cable->getBIsCtrlOk() || !cable->getBIsDCLKOk() || !cable->getBIsLatchOk()
            || !cable->getBIsOEOk()) {
            warning = true;
            return tr("告警");
        }
    }
    return QString();
}

// ---- passes

void ScreenMonitorWidget::beginPass(MonitorConfigData *config)
{
    // As the controller finds a cabinet's configuration: the first match
    // within the last screen configuration that has one.
    m_pass.cabinetConfigs.clear();
    for (ScreenMonitorConfig *screenEntry : config->getLsScreenConfigData()) {
        if (!screenEntry)
            continue;
        // Starts empty for each screen, which yields two different rules: within a screen the
        // first entry for a cabinet is kept, while a later screen overwrites an earlier one. If
        // screen A lists c1 and c2 for one cabinet and screen B lists c3, the hash ends with c3;
        // without B it would be c1.
        QSet<CabinetIdentity> seen;
        for (CabinetMonitorConfig *cabinetConfig : screenEntry->getListCabinetsInScreen()) {
            if (!cabinetConfig)
                continue;
            const CabinetIdentity identity = CabinetIdentity::of(*cabinetConfig);
            if (seen.contains(identity))
                continue;
            seen.insert(identity);
            m_pass.cabinetConfigs.insert(identity, cabinetConfig);
        }
    }
    // Set after the hash is complete, since from here on cabinetConfigOf answers from it. The hash
    // holds plain pointers into the configuration, so the caller must reach endPass before that
    // configuration can change.
    m_pass.active = true;
}

void ScreenMonitorWidget::endPass()
{
    // Sends cabinetConfigOf back to the controller and drops the pointers, so none outlives the
    // pass.
    m_pass.active = false;
    m_pass.cabinetConfigs.clear();
}

CabinetsItemToolTipWidget *ScreenMonitorWidget::toolTipOf(CabinetBaseItem *item)
{
    // The tooltip is made on first use and stored in the item, so later calls get the same one
    // back. A widget of another class fails the cast and is replaced.
    auto *toolTip = qobject_cast<CabinetsItemToolTipWidget *>(item->getWidget());
    if (!toolTip) {
        // The canvas view is the parent and therefore deletes the tooltip with itself.
        toolTip = new CabinetsItemToolTipWidget(m_canvasView);
        toolTip->setProperty("class", QStringLiteral("CabinetsItemToolTipWidget"));
        toolTip->hide();
        item->setWidget(toolTip);
    }
    return toolTip;
}

void ScreenMonitorWidget::fillOnline(CabinetBaseItem *item, CabinetsItemToolTipWidget *toolTip,
                                     CabinetInScreenModelData *cabinet, ScreenMonitorConfig *screenConfig,
                                     MonitorStoreDataSet *sensors)
{
    // Both flags start clear for this cabinet and pass through the checks below, which can raise
    // them but not lower them. The colour can thus be chosen at the end from the sum of the
    // results.
    bool warning = false;
    bool error = false;
    toolTip->setDetailsLabelVisible(true);
    toolTip->setConnectValueText(QString());
    toolTip->setLineLabelVisible(true);
    toolTip->setTempValueText(checkTempIsWarning(cabinet, screenConfig, sensors, warning));
    // Humidity is not evaluated for the tooltip, so its row is kept blank.
    toolTip->setHumValueText(QString());
    toolTip->setVolValueText(checkVolIsWarning(cabinet, screenConfig, sensors, warning, error));
    toolTip->setFanValueText(checkFanIsWarning(cabinet, screenConfig, sensors, warning));
    toolTip->setPowerValueText(checkPowerIsWarning(cabinet, screenConfig, sensors, warning, error));
    toolTip->setDoorValueText(checkDoorIsWarning(cabinet, screenConfig, sensors, warning));
    toolTip->setFogValueText(checkFogIsWarning(cabinet, screenConfig, sensors, warning));
    toolTip->setWindingValueText(checkWindingIsWarning(cabinet, screenConfig, sensors, warning));
    toolTip->setLineLabelVisible(true);
    // An error outranks a warning: a cabinet with a warm sensor and a failed power supply gets the
    // error colours, while its tooltip lists both.
    if (error) {
        item->setCabinetBackGroundColor(errorColor());
        item->setCabinetHoverColor(errorHoverColor());
    } else if (warning) {
        item->setCabinetBackGroundColor(warningColor());
        item->setCabinetHoverColor(warningHoverColor());
    } else {
        item->setCabinetBackGroundColor(normalColor());
        item->setCabinetHoverColor(normalHoverColor());
        toolTip->setLineLabelVisible(false);
        // With nothing to report, the tooltip shrinks to a single low strip. Both callers run
        // setRowCount(10) before this method.
        toolTip->setFixedHeight(25);
    }
}

// Gives an unreachable cabinet its connection fault text and blanks the sensor rows, so that
// readings from its last online state do not stay visible. It sets the border colour alone and
// leaves the background as it was; drawing as offline is switched on by updateData.
void ScreenMonitorWidget::fillOffline(CabinetBaseItem *item, CabinetsItemToolTipWidget *toolTip)
{
    toolTip->setConnectValueText(tr("故障"));
    item->setCabinetOfflineBorderColor(offlineBorderColor());
    toolTip->setTempValueText(QString());
    toolTip->setHumValueText(QString());
    toolTip->setVolValueText(QString());
    toolTip->setFanValueText(QString());
    toolTip->setPowerValueText(QString());
    toolTip->setDoorValueText(QString());
    toolTip->setFogValueText(QString());
    toolTip->setWindingValueText(QString());
    toolTip->setLineLabelVisible(false);
    toolTip->setDetailsLabelVisible(false);
    toolTip->setFixedHeight(25);
}

// Qt::UniqueConnection makes repeated calls harmless: without it, each refresh would add a
// connection and one hover would run the slot several times. Passing false adds no double-click
// connection but does not remove an existing one either.
void ScreenMonitorWidget::connectItem(CabinetBaseItem *item, bool withDoubleClick)
{
    if (withDoubleClick)
        connect(item, &CabinetBaseItem::signal_itemDoubleClick, this, &ScreenMonitorWidget::slot_itemDoubleClick,
                Qt::UniqueConnection);
    connect(item, &CabinetBaseItem::signal_itemHoverEnter, this, &ScreenMonitorWidget::slot_itemHoverEnter,
            Qt::UniqueConnection);
    connect(item, &CabinetBaseItem::signal_itemHoverLeave, this, &ScreenMonitorWidget::slot_itemHoverLeave,
            Qt::UniqueConnection);
}

void ScreenMonitorWidget::initData(const QString &screenName)
{
    if (!m_controller)
        return;
    // Stored even if no such screen is found below; in that case the scene keeps its present
    // items.
    m_currentScreenName = screenName;
    if (ScreenUnitModelData *screen = m_controller->getScreenUnitModelData(screenName)) {
        // The items go; so does what pointed at them.
        m_lastDoubleClicked = nullptr;
        m_itemUnderUpdate = nullptr;
        m_scene->addCabinets(screen->getListModelScanCardUnion(), DefaultCabinet);
    }
}

// Refreshes the whole view for a screen whose cabinets initData has already put on the scene. It
// does not add or remove items; it renews their records, colours and tooltips. A missing screen or
// configuration ends it early and leaves the cabinets as they were.
void ScreenMonitorWidget::updateData(const QString &screenName)
{
    if (!m_controller)
        return;
    m_currentScreenName = screenName;
    ScreenUnitModelData *screen = m_controller->getScreenUnitModelData(screenName);
    if (!screen)
        return;
    // The statistics and the lookup below read this copy and not the controller's own object.
    auto copy = std::make_unique<ScreenUnitModelData>();
    *copy = *screen;
    // Only the first update fits the canvas, so later refreshes do not undo a zoom chosen by the
    // user.
    if (m_firstUpdate) {
        m_canvasView->slot_zoomTofit();
        m_firstUpdate = false;
    }
    MonitorConfigData *config = m_controller->getMonitorConfigData();
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screenName);
    if (!config || !screenConfig)
        return;
    initStatisticsData(copy.get(), config);

    // Lookups of this pass: the copy's cabinets by the refresh key, and the
    // cabinet configurations as the controller finds them.
    QHash<QString, CabinetInScreenModelData *> copied;
    for (CabinetInScreenModelData *cabinet : copy->getListModelScanCardUnion()) {
        if (cabinet) {
            const QString key = refreshKey(cabinet);
            // The first cabinet with a given key is kept, the same choice findCabinetInfo makes,
            // but with one hash lookup per item in place of a search through the list.
            if (!copied.contains(key))
                copied.insert(key, cabinet);
        }
    }
    beginPass(config);

    const QList<CabinetBaseItem *> items = cabinetItems();
    for (CabinetBaseItem *item : items) {
        // Marks the item being worked on; it is reset after the loop, and initData clears it
        // before the items are replaced.
        m_itemUnderUpdate = item;
        CabinetsItemToolTipWidget *toolTip = toolTipOf(item);
        CabinetInScreenModelData *cabinet = item->getCabinetInfo();
        if (!cabinet)
            continue;
        // Assigns into the item's own record, so the pointer held by the item stays the same while
        // its content is renewed. An item without a counterpart in the copy keeps its old data.
        if (CabinetInScreenModelData *fresh = copied.value(refreshKey(cabinet), nullptr))
            *cabinet = *fresh;
        // Must follow the assignment above; read earlier, it would be the data set from before the
        // refresh.
        MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
        if (!sensors)
            continue;
        // The old connections go first, so after connectItem there is exactly one for each signal.
        disconnect(item, &CabinetBaseItem::signal_itemDoubleClick, this, &ScreenMonitorWidget::slot_itemDoubleClick);
        disconnect(item, &CabinetBaseItem::signal_itemHoverEnter, this, &ScreenMonitorWidget::slot_itemHoverEnter);
        disconnect(item, &CabinetBaseItem::signal_itemHoverLeave, this, &ScreenMonitorWidget::slot_itemHoverLeave);
        connectItem(item, true);
        toolTip->setRowCount(10);
        // Set in both directions, so a cabinet that comes back online also loses its offline look.
        item->setIsDrawOffline(!cabinet->getIsOnline());
        if (cabinet->getIsOnline()) {
            fillOnline(item, toolTip, cabinet, screenConfig, sensors);
            item->update();
        } else {
            fillOffline(item, toolTip);
        }
    }
    endPass();
    m_itemUnderUpdate = nullptr;

    // An open detail page is refreshed too, for the cabinet last double-clicked. After initData
    // that pointer is null until the next double click.
    if (m_cabinetPage && m_cabinetPage->isVisible())
        m_cabinetPage->initData(m_currentScreenName, m_lastDoubleClicked);
    // The hash above still points into the copy, so nothing may read it after this line.
    copy.reset();
    m_scene->update();
}

void ScreenMonitorWidget::updateLanguage()
{
    // The fixed texts are renewed first and need no model, so they change even when the checks
    // below end the method.
    for (int i = 0; i < GroupCount; ++i)
        m_groups[i].title->setText(tr(groupTitles[i]));
    if (m_cabinetPage)
        m_cabinetPage->updateLanguage();
    m_canvasView->updateLanguage();

    if (!m_controller || !m_controller->getScreenModeData())
        return;
    ScreenUnitModelData *screen = m_controller->getScreenUnitModelData(m_currentScreenName);
    MonitorConfigData *config = m_controller->getMonitorConfigData();
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(m_currentScreenName);
    if (!screen || !config || !screenConfig)
        return;
    initStatisticsData(screen, config);

    // The gate is the screen's own cabinet list, hashed for this pass.
    QHash<CabinetIdentity, CabinetMonitorConfig *> ownConfigs;
    // Only cabinets configured in this screen are evaluated again further down. The checks
    // themselves still use the pass hash, which covers the configurations of all screens.
    for (CabinetMonitorConfig *cabinetConfig : screenConfig->getListCabinetsInScreen()) {
        if (cabinetConfig && !ownConfigs.contains(CabinetIdentity::of(*cabinetConfig)))
            ownConfigs.insert(CabinetIdentity::of(*cabinetConfig), cabinetConfig);
    }
    beginPass(config);
    const QList<CabinetBaseItem *> items = cabinetItems();
    for (CabinetBaseItem *item : items) {
        CabinetsItemToolTipWidget *toolTip = toolTipOf(item);
        toolTip->setProperty("class", QStringLiteral("CabinetsItemToolTipWidget"));
        toolTip->hide();
        toolTip->updateLanguage();
        // Up to here the tooltip is hidden and its labels renewed for every item; the steps after
        // this need a configured cabinet with sensor data.
        CabinetInScreenModelData *cabinet = item->getCabinetInfo();
        if (!cabinet || !ownConfigs.contains(CabinetIdentity::of(*cabinet)) || !cabinet->getMonitorDataModel())
            continue;
        toolTip->setRowCount(10);
        if (cabinet->getIsOnline()) {
            // The readings are evaluated again because the check methods return finished,
            // translated texts; there is no stored code that could simply be translated anew.
            fillOnline(item, toolTip, cabinet, screenConfig, cabinet->getMonitorDataModel());
            connectItem(item, true);
        } else {
            // The offline look of the update pass, so a language change keeps the state shown.
            fillOffline(item, toolTip);
            // An offline cabinet gets the hover connections here, not the double-click one.
            connectItem(item, false);
        }
    }
    endPass();
}

// ---- pointer

void ScreenMonitorWidget::slot_itemHoverEnter(QPointF pos)
{
    // sender() is set only while a signal is being delivered. Called directly, this slot gets
    // null, matches no item and hides the tooltips.
    auto *source = qobject_cast<CabinetBaseItem *>(sender());
    const QList<CabinetBaseItem *> items = cabinetItems();
    for (CabinetBaseItem *item : items) {
        QWidget *toolTip = item->getWidget();
        if (!toolTip)
            continue;
        if (item == source) {
            // Moved before it is shown, so it does not appear briefly at its previous place.
            // Hiding the others in the same loop leaves at most one tooltip open.
            m_canvasView->movePopupTo(toolTip, pos);
            toolTip->show();
            toolTip->raise();
        } else {
            toolTip->hide();
        }
    }
}

void ScreenMonitorWidget::slot_itemHoverLeave()
{
    // Goes through all the items and not just the sender, so a tooltip left open by a missed leave
    // event disappears as well.
    const QList<CabinetBaseItem *> items = cabinetItems();
    for (CabinetBaseItem *item : items) {
        if (QWidget *toolTip = item->getWidget())
            toolTip->hide();
    }
}

void ScreenMonitorWidget::slot_itemDoubleClick()
{
    auto *item = qobject_cast<CabinetBaseItem *>(sender());
    if (!item)
        return;
    // Remembered so that updateData can refresh the open detail page for the same cabinet.
    m_lastDoubleClicked = item;
    // Sent for offline cabinets too, and the record passed along can be null; the page change
    // below has stricter conditions.
    emit signal_doubleClicked(item->getCabinetInfo(), true);
    if (!m_cabinetPage)
        return;
    // The detail page is filled before it is shown, so it does not open with the previous
    // cabinet's data. An offline cabinet fills the page as well, but the screen page stays in
    // front.
    m_cabinetPage->initData(m_currentScreenName, item);
    if (item->getCabinetInfo() && item->getCabinetInfo()->getIsOnline()) {
        m_screenPage->hide();
        m_cabinetPage->show();
    }
}

// Opens the detail page for a cabinet chosen from outside, without a double click. The record need
// not be the item's own, since it is matched by identity. Offline items are passed over, and
// without a match the current page stays.
void ScreenMonitorWidget::setCurrentItemWidget(CabinetInScreenModelData *cabinet)
{
    if (!cabinet)
        return;
    const QList<CabinetBaseItem *> items = cabinetItems();
    for (CabinetBaseItem *item : items) {
        CabinetInScreenModelData *record = item->getCabinetInfo();
        if (!record || !record->getIsOnline() || !sameIdentity(record, cabinet))
            continue;
        if (m_cabinetPage) {
            m_cabinetPage->initData(m_currentScreenName, item);
            m_screenPage->hide();
            m_cabinetPage->show();
        }
        break;
    }
    m_scene->update();
}

void ScreenMonitorWidget::slot_returnToolBtnClicked()
{
    emit signal_returnToolBtnClicked(false);
    if (m_cabinetPage)
        m_cabinetPage->hide();
    m_screenPage->show();
    // The fit comes after the screen page is visible again, so it works on the view as now laid
    // out; the frame may have been resized while the detail page was open.
    fitCanvas();
}

void ScreenMonitorWidget::fitCanvas()
{
    m_canvasView->slot_zoomTofit();
}

void ScreenMonitorWidget::showEvent(QShowEvent *event)
{
    // The base class handles the event first, then the canvas is fitted. This happens on each
    // show, so a zoom set before the widget was hidden is not kept.
    QFrame::showEvent(event);
    fitCanvas();
}

void ScreenMonitorWidget::removeWidgetParent()
{
    // Without a parent the page becomes a hidden top-level widget that Qt no longer deletes along
    // with this frame. The destructor still does so, because the pointer is kept.
    if (m_cabinetPage)
        m_cabinetPage->setParent(nullptr);
}
