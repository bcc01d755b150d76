/*
 * Shows fan speeds, supply voltages or scanner power channels as rows of named progress bars and
 * flashes the ones outside their limits. MonitorBarPage does nearly all the work and branches on
 * its Kind, while the three subclasses supply the title, the translated channel names and the
 * flashing styles. A subclass constructor calls construct, which builds the rows once. initData
 * then reads the cabinet's configuration and readings, fills the rows and stores a state per bar.
 * A 500 ms timer turns those states into style classes until the next initData.
 */
#include "powermonitorwidgets.h"

#include "cabinetbaseitem.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "monitorstorecontroller.h"
#include "screenmonitorcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

using namespace ScreenMonitorCommon;

namespace {

// The channel name column's width; a name that needs more widens it.
const int ChannelNameWidth = 50;
const int ChannelNameGap = 8;

// Index 0 holds channel 1. tr() gets these texts at run time, where the translation tools cannot
// see them, so a change here has to be repeated in the three marked groups below.
const char *const channelTexts[] = {
    "第一路", "第二路", "第三路", "第四路", "第五路", "第六路", "第七路", "第八路",
    "第九路", "第十路", "第十一路", "第十二路", "第十三路", "第十四路", "第十五路", "第十六路",
};

// The same texts, marked for the translation files in each page's context.
[[maybe_unused]] const char *const channelTextsMarked[] = {
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第一路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第二路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第三路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第四路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第五路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第六路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第七路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第八路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第九路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第十路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第十一路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第十二路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第十三路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第十四路"),
    QT_TRANSLATE_NOOP("FanMonitorWidget", "第十五路"), QT_TRANSLATE_NOOP("FanMonitorWidget", "第十六路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第一路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第二路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第三路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第四路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第五路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第六路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第七路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第八路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第九路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十一路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十二路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十三路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十四路"),
    QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十五路"), QT_TRANSLATE_NOOP("PowerMonitorWidget", "第十六路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第一路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第二路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第三路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第四路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第五路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第六路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第七路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第八路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第九路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十一路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十二路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十三路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十四路"),
    QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十五路"), QT_TRANSLATE_NOOP("PowerScannerCardWidget", "第十六路"),
};

// Serves both cases of ownership: a widget that died with its parent reads as null, and deleting
// null does nothing, while one detached by removeWidgetsParent is still alive and has to be freed
// by hand.
template<typename T>
void deleteOnce(QPointer<T> &widget)
{
    // A widget deleted with its parent has cleared the pointer already.
    delete widget.data();
}

} // namespace

// ---- ProgressBarItem

ProgressBarItem::ProgressBarItem(QWidget *parent)
    : QFrame(parent)
{
    m_name = new LabelEx(this);
    // A fixed width also sets the minimum width, which buildContentFrameUI adds up for the whole
    // row.
    m_name->setFixedWidth(ChannelNameWidth);
    m_value = new QLabel(this);
    m_value->setFixedWidth(80);
    m_bar = new QProgressBar(this);
    m_bar->setMinimumSize(90, 12);
    m_bar->setTextVisible(false);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_name);
    layout->addWidget(m_value);
    layout->addWidget(m_bar);
}

ProgressBarItem::~ProgressBarItem()
{
    deleteOnce(m_name);
    deleteOnce(m_value);
    deleteOnce(m_bar);
}

void ProgressBarItem::setValueLabelIsVisible(bool visible)
{
    m_value->setVisible(visible);
}

// From here on the row no longer owns its three widgets through the parent link; its destructor
// still deletes them through the guarded pointers.
void ProgressBarItem::removeWidgetsParent()
{
    m_name->setParent(nullptr);
    m_value->setParent(nullptr);
    m_bar->setParent(nullptr);
}

// ---- MonitorBarPage

MonitorBarPage::MonitorBarPage(Kind kind, MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
    , m_controller(controller)
    , m_itemCount(kind == Kind::ScannerPower ? 4 : 8)
{
}

// Must run from the subclass constructor and not from the base one. It reaches titleText and
// translatedChannelName, which the subclasses implement, and a virtual call made while the base is
// being constructed would not get to them. The names come first because the rows read them while
// they are built.
void MonitorBarPage::construct()
{
    buildChannelNames();
    m_style = ScreenMonitorCommon::styleText();
    m_timer = new QTimer(this);
    connect(m_timer.data(), &QTimer::timeout, this, &MonitorBarPage::slot_warningTimeOut);
    buildUI();
}

MonitorBarPage::~MonitorBarPage()
{
    // The timer goes first, so that no tick can reach bars that are being deleted. Title label and
    // rows normally die with their frames, which clears their pointers; the later deletes matter
    // after removeWidgetsParent, when each of them stands alone.
    if (m_timer)
        m_timer->stop();
    deleteOnce(m_timer);
    deleteOnce(m_titleFrame);
    deleteOnce(m_contentFrame);
    deleteOnce(m_titleLabel);
    deleteOnce(m_scrollArea);
    for (QPointer<ProgressBarItem> &item : m_items) {
        if (item)
            item->removeWidgetsParent();
        deleteOnce(item);
    }
    m_items.clear();
}

QList<ProgressBarItem *> MonitorBarPage::items() const
{
    // The list keeps its length and order when a row has been destroyed; that place then holds
    // null.
    QList<ProgressBarItem *> list;
    for (const QPointer<ProgressBarItem> &item : m_items)
        list.append(item.data());
    return list;
}

void MonitorBarPage::buildChannelNames()
{
    m_channelNames.clear();
    // Keys run from 1 to 16 although a page shows at most eight rows. Row indexes start at 0,
    // hence the i + 1 in the lookups.
    for (int key = 1; key <= 16; ++key)
        m_channelNames.insert(key, translatedChannelName(key));
}

void MonitorBarPage::buildUI()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFixedHeight(30);
    buildTitleFrameUI();

    auto *separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setProperty("class", QStringLiteral("GrayLineLabel"));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageMonitorScrollArea"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));

    // Made without a parent, as setWidget hands it to the scroll area. Its layout has to be filled
    // before that call, because a scroll area does not show contents laid out afterwards. The area
    // does not resize its widget by default, so the frame's size is set by hand here, in initData
    // and in resizeEvent.
    m_contentFrame = new QFrame;
    m_contentFrame->setProperty("class", QStringLiteral("MonitorWidget"));
    buildContentFrameUI();
    m_scrollArea->setWidget(m_contentFrame);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_titleFrame);
    layout->addSpacing(10);
    layout->addWidget(separator);
    layout->addSpacing(20);
    layout->addWidget(m_scrollArea);
    if (m_kind != Kind::Fan)
        layout->addStretch();
}

void MonitorBarPage::buildTitleFrameUI()
{
    m_imageLabel = new QLabel(m_titleFrame);
    m_imageLabel->setObjectName(m_kind == Kind::Fan ? QStringLiteral("FanImageLabel") : QStringLiteral("PowerImageLabel"));
    m_imageLabel->setFixedSize(26, 26);
    m_titleLabel = new QLabel(m_titleFrame);
    m_titleLabel->setText(titleText());
    auto *layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageLabel);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
}

void MonitorBarPage::buildContentFrameUI()
{
    auto *layout = new QVBoxLayout(m_contentFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < m_itemCount; ++i) {
        auto *item = new ProgressBarItem(m_contentFrame);
        item->setFixedHeight(15);
        item->nameLabel()->setText(m_channelNames.value(i + 1));
        QProgressBar *bar = item->progressBar();
        if (m_kind == Kind::Fan) {
            item->valueLabel()->setText(QStringLiteral("N/A"));
            // The bar counts RPM directly, so a fan at 3000 RPM fills 3 percent of it. The power
            // bars count whole volts up to 12.
            bar->setRange(0, 100000);
        } else {
            bar->setRange(0, 12);
            bar->setProperty("class", QStringLiteral("ProgressNormalBar"));
            if (m_kind == Kind::Power) {
                item->valueLabel()->setText(QStringLiteral("N/A"));
                item->valueLabel()->setProperty("class", QStringLiteral("valueLabelNormal"));
            } else {
                // A scanner row tells its state by the bar's style alone and has no reading to
                // print.
                item->setValueLabelIsVisible(false);
            }
        }
        layout->addWidget(item);
        m_items.append(item);
    }
    // Has to come before the sum below, since it can widen the name column.
    fitChannelNames();
    for (ProgressBarItem *item : qAsConst(m_items)) {
        // Each pass overwrites the last, which is enough because the rows share their column
        // widths. With names 50 wide the result is 50 + 90 + 80 = 220 for fan and power rows and
        // 140 for scanner rows.
        m_contentMinimumWidth = item->nameLabel()->minimumWidth() + item->progressBar()->minimumWidth()
            + (m_kind == Kind::ScannerPower ? 0 : item->valueLabel()->minimumWidth());
    }
    layout->addStretch();
    m_contentFrame->setMinimumWidth(m_contentMinimumWidth);
    const int first = m_items.isEmpty() ? 0 : m_items.first()->height();
    // Eight rows of 15 with a spacing of 20 make 280, four make 140.
    m_contentFrame->setFixedHeight(m_itemCount * (first + layout->spacing()));
}

void MonitorBarPage::setBarClass(QProgressBar *bar, const char *styleClass)
{
    // The style sheet selects by this property, but changing a property does not restyle a widget
    // by itself. Callers therefore set the page's style sheet again after a round of changes.
    bar->setProperty("class", QString::fromLatin1(styleClass));
}

void MonitorBarPage::initData(const QString &screenName, CabinetBaseItem *item)
{
    // The states are dropped and the timer stopped before anything is checked. An early return
    // below thus leaves the rows as they stand, with nothing flashing from the previous cabinet.
    m_states.clear();
    if (m_timer->isActive())
        m_timer->stop();

    CabinetInScreenModelData *cabinet = item ? item->getCabinetInfo() : nullptr;
    if (!cabinet)
        return;
    MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
    if (!sensors || !m_controller || !m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screenName);
    if (!screenConfig)
        return;
    // Scanner channels come from the scanner's own data, fans and supplies from the monitor card's
    // data.
    MonitorDataModel *set = m_kind == Kind::ScannerPower ? sensors->scannerMonitorData() : sensors->monitorCardMonitorData();
    if (!set)
        return;
    CabinetMonitorConfig *cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    if (!cabinetConfig || !cabinetConfig->getMonitorCardConfigInfo())
        return;
    FanConfigInfo *fanConfig = cabinetConfig->getFanConfigInfo();
    VoltageConfigInfo *powerConfig = cabinetConfig->getVoltageExConfigInfo();
    // Just the configuration this kind of page uses has to exist; a fan page works without a power
    // configuration and the other way round.
    if (m_kind == Kind::Fan ? !fanConfig : !powerConfig)
        return;
    const bool monitorCard = cabinetConfig->getMonitorCardConfigInfo()->getMonitorCardCount() != 0;
    const bool collecting = m_kind == Kind::Fan ? screenConfig->getIsCollectFan() : screenConfig->getIsCollectPowerSupply();
    const int configured = m_kind == Kind::Fan ? fanConfig->getFanCount() : powerConfig->getPowerSupplyCount();
    // More configured channels than rows are cut off: ten configured fans still use eight rows.
    const int n = qMin(configured, m_items.size());
    const int pulses = m_kind == Kind::Fan ? pulsesPerRevolution(fanConfig->getPaulsNum()) : 1;

    const QList<FansModelData *> fans = set->getListFanInfo();
    const QList<VoltageExpModelData *> channels = set->getListVoltageExp();
    // The records are looked up by row index and can be missing. isValid and the value reads below
    // use the result directly, so hasRecord has to be asked first.
    auto fanOf = [&](int i) { return m_controller->getFansModelData(i, fans); };
    auto channelOf = [&](int i) { return m_controller->getPowerModelData(i, channels); };
    auto hasRecord = [&](int i) { return m_kind == Kind::Fan ? fanOf(i) != nullptr : channelOf(i) != nullptr; };
    auto isValid = [&](int i) { return m_kind == Kind::Fan ? fanOf(i)->getIsValid() : channelOf(i)->getIsValid(); };
    const int maximum = m_kind == Kind::Fan ? 100000 : 12;

    // Every row is hidden and reset first, so that rows beyond n do not keep showing an earlier
    // cabinet with more channels.
    for (const QPointer<ProgressBarItem> &row : qAsConst(m_items)) {
        row->hide();
        row->progressBar()->setValue(0);
        setBarClass(row->progressBar(), "ProgressDisableBar");
    }
    setStyleSheet(m_style);

    // The first pass fills in texts and bar values; the second one, further down, decides enabling
    // and alarm states. Rows without a record are shown but keep the reset bar.
    for (int i = 0; i < n; ++i) {
        ProgressBarItem *row = m_items.at(i);
        row->show();
        if (m_kind == Kind::ScannerPower || !hasRecord(i))
            continue;
        QProgressBar *bar = row->progressBar();
        bar->setRange(0, maximum);
        if (monitorCard) {
            if (!isValid(i)) {
                row->valueLabel()->setText(QStringLiteral("N/A"));
                bar->setValue(0);
            } else if (m_kind == Kind::Fan) {
                // The reading counts pulses, so 6000 with 2 pulses per revolution becomes 3000
                // RPM. The division drops any remainder.
                const int rpm = fanOf(i)->getFanVeloty() / pulses;
                row->valueLabel()->setText(QString::number(rpm) + QStringLiteral(" RPM"));
                bar->setValue(rpm);
            } else {
                const double volts = channelOf(i)->getVoltageExtValue();
                row->valueLabel()->setText(numberText(volts) + QStringLiteral("V"));
                // The bar takes whole numbers, so 4.9 V fills it to 4 while the label keeps the
                // text made from the full value.
                bar->setValue(int(volts));
            }
        } else {
            row->setEnabled(collecting);
            row->valueLabel()->setText(QStringLiteral("N/A"));
            bar->setValue(0);
            setBarClass(bar, collecting ? "ProgressNormalBar" : "ProgressDisableBar");
        }
    }

    if (collecting) {
        // The page is enabled before its rows because a child cannot be enabled inside a disabled
        // parent. The rows need their own call as well, since an earlier run without collecting
        // disabled them one by one.
        setEnabled(true);
        for (int i = 0; i < n; ++i) {
            ProgressBarItem *row = m_items.at(i);
            row->setEnabled(true);
            if (!hasRecord(i))
                continue;
            QProgressBar *bar = row->progressBar();
            // An invalid reading gets a neutral style and no entry in m_states, so the timer
            // leaves this bar alone.
            if (!isValid(i)) {
                if (m_kind != Kind::ScannerPower) {
                    row->valueLabel()->setText(QStringLiteral("N/A"));
                    bar->setRange(0, maximum);
                }
                bar->setValue(0);
                setBarClass(bar, "NormalProgressBar");
                continue;
            }
            int state = -1;
            if (m_kind == Kind::Fan) {
                const int rpm = fanOf(i)->getFanVeloty() / pulses;
                // With a threshold of 1000, 1200 RPM is normal, 600 is a warning and 0 is the
                // zero-value state. Zero gets its own state only when it lies below the threshold.
                if (rpm >= screenConfig->getThresholdPaulsNum())
                    state = FanMonitorWidget::FanNormal;
                else
                    state = rpm == 0 ? FanMonitorWidget::FanZeroValue : FanMonitorWidget::FanWarning;
            } else if (m_kind == Kind::Power) {
                const double v = channelOf(i)->getVoltageExtValue();
                // The error limit is tested first and the warning limits count as warnings
                // themselves. With an error limit of 4.0 and warning limits of 4.5 and 5.5, 3.9 V
                // is an error, 0 V the zero-value state, 4.0, 4.2 and 5.5 V are warnings and 5.0 V
                // is normal.
                if (v < powerConfig->getThresholdErrorValue())
                    state = v == 0 ? PowerMonitorWidget::MonitorZeroValue : PowerMonitorWidget::MonitorError;
                else if (v <= powerConfig->getThresholdWarningValMin() || v >= powerConfig->getThresholdWarningValMax())
                    state = PowerMonitorWidget::MonitorWarning;
                else
                    state = PowerMonitorWidget::MonitorNormal;
            } else {
                bar->setValue(0);
                // Scanner channels report a ready-made state in place of a voltage to compare.
                // Values other than fault and normal leave state at -1, and such a bar is not
                // entered for the timer.
                const int channelState = channelOf(i)->getVoltExtState();
                if (channelState == VoltExtFault)
                    state = PowerScannerCardWidget::MonitorError;
                else if (channelState == VoltExtNormal)
                    state = PowerScannerCardWidget::MonitorNormal;
            }
            if (state < 0)
                continue;
            m_states.insert(bar, state);
            // All phases start at false, so the first tick shows the off style and the second one
            // the alarm style.
            m_warningPhase.insert(bar, false);
            m_errorPhase.insert(bar, false);
            m_noValuePhase.insert(bar, false);
        }
    } else {
        // No states are stored on this path, so the timer started below has no bar to change.
        setEnabled(false);
        for (const QPointer<ProgressBarItem> &row : qAsConst(m_items)) {
            row->setEnabled(false);
            setBarClass(row->progressBar(), "ProgressDisableBar");
        }
    }

    setStyleSheet(m_style);
    const int first = m_items.isEmpty() ? 0 : m_items.first()->height();
    // The 20 repeats the row spacing from buildContentFrameUI and has to change with it. A scroll
    // area 412 wide with four channels gives 400 by 4 * 35 = 140; no channels give a height of 0.
    m_contentFrame->setFixedSize(m_scrollArea->width() - 12, n * (first + 20));
    // A bar changes its style every half second, so a full blink takes one second.
    m_timer->start(500);
}

void MonitorBarPage::flash(QProgressBar *bar, QMap<QProgressBar *, bool> &phases, const char *onClass,
                           const char *offClass)
{
    // The reference writes straight into the map, so the flipped phase is there for the next tick.
    // A bar not yet in the map is added with false and starts with the off style.
    bool &phase = phases[bar];
    setBarClass(bar, phase ? onClass : offClass);
    phase = !phase;
}

void MonitorBarPage::slot_warningTimeOut()
{
    // The calls in this loop change bar properties and the phase maps but not m_states, so the
    // iterators stay valid.
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        QProgressBar *bar = it.key();
        const int state = it.value();
        // The casts to a subclass hold because each subclass constructor passes its own Kind. A
        // last else takes the remaining state: zero value for fans and supplies, error for the
        // scanner.
        switch (m_kind) {
        case Kind::Fan:
            if (state == FanMonitorWidget::FanNormal)
                setBarClass(bar, "ProgressNormalBar");
            else if (state == FanMonitorWidget::FanWarning)
                static_cast<FanMonitorWidget *>(this)->flashProgressBar(bar);
            else
                static_cast<FanMonitorWidget *>(this)->noValueFlashProgressBar(bar);
            break;
        case Kind::Power:
            if (state == PowerMonitorWidget::MonitorNormal)
                setBarClass(bar, "ProgressNormalBar");
            else if (state == PowerMonitorWidget::MonitorWarning)
                static_cast<PowerMonitorWidget *>(this)->warningFlashProgressBar(bar);
            else if (state == PowerMonitorWidget::MonitorError)
                static_cast<PowerMonitorWidget *>(this)->errorFlashProgressBar(bar);
            else
                static_cast<PowerMonitorWidget *>(this)->noValueFlashProgressBar(bar);
            break;
        case Kind::ScannerPower:
            if (state == PowerScannerCardWidget::MonitorNormal)
                setBarClass(bar, "NormalValueProgressBar");
            else
                static_cast<PowerScannerCardWidget *>(this)->errorFlashProgressBar(bar);
            break;
        }
    }
    // One restyle after the loop makes the class changes of this tick visible together.
    setStyleSheet(m_style);
}

void MonitorBarPage::updateLanguage()
{
    m_titleLabel->setText(titleText());
    // The name map is rebuilt before the rows are relabelled and measured, since both steps read
    // from it. Readings and alarm states are left as they are.
    buildChannelNames();
    for (int i = 0; i < m_items.size(); ++i) {
        ProgressBarItem *row = m_items.at(i);
        if (!row)
            continue;
        row->setFixedHeight(15);
        row->nameLabel()->setText(m_channelNames.value(i + 1));
    }
    fitChannelNames();
}

void MonitorBarPage::fitChannelNames()
{
    // The names share one column at least as wide as the widest of them in
    // the language shown, with the gap the short names leave before their
    // values: a longer translation is never cut.
    QList<QWidget *> names;
    int widest = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (ProgressBarItem *row = m_items.at(i)) {
            names << row->nameLabel();
            widest = qMax(widest, Controls::textWidthFor(row->nameLabel(), m_channelNames.value(i + 1)));
        }
    }
    // The gap is added to the measured width before the comparison: a widest name of 40 gives 48
    // and the column stays at 50, while one of 45 widens it to 53.
    Controls::fitTextColumn(names, qMax(ChannelNameWidth, widest + ChannelNameGap));
}

void MonitorBarPage::removeWidgetsParent()
{
    // Stopped before the page is taken apart, so no tick runs on detached widgets. The guarded
    // pointers keep their targets, and the destructor deletes them later.
    m_timer->stop();
    m_timer->setParent(nullptr);
    m_titleFrame->setParent(nullptr);
    m_contentFrame->setParent(nullptr);
    m_titleLabel->setParent(nullptr);
    m_scrollArea->setParent(nullptr);
    for (const QPointer<ProgressBarItem> &row : qAsConst(m_items)) {
        if (row)
            row->setParent(nullptr);
    }
}

void MonitorBarPage::resizeEvent(QResizeEvent *event)
{
    // Uses the same margin of 12 as initData, so both agree on the width. The height stays as
    // initData set it for the channel count.
    Q_UNUSED(event)
    m_contentFrame->setFixedWidth(m_scrollArea->width() - 12);
}

// ---- the three pages

FanMonitorWidget::FanMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : MonitorBarPage(Kind::Fan, controller, parent)
{
    construct();
}

FanMonitorWidget::~FanMonitorWidget() = default;

QString FanMonitorWidget::titleText() const { return tr("风扇监控"); }

// Repeated in each subclass because tr() looks texts up under the class it is called in, and the
// marked lists have one group per class. A key outside 1 to 16 gives an empty name.
QString FanMonitorWidget::translatedChannelName(int key) const
{
    return key >= 1 && key <= 16 ? tr(channelTexts[key - 1]) : QString();
}

void FanMonitorWidget::flashProgressBar(QProgressBar *bar)
{
    flash(bar, m_warningPhase, "ProgressWarningBar", "ProgressNormalBar");
}

// Has its own phase map and styles, so a standing fan blinks differently from a slow one.
void FanMonitorWidget::noValueFlashProgressBar(QProgressBar *bar)
{
    flash(bar, m_noValuePhase, "NoValueProgressBar", "NormalValueProgressBar");
}

PowerMonitorWidget::PowerMonitorWidget(MonitorStoreController *controller, QWidget *parent)
    : MonitorBarPage(Kind::Power, controller, parent)
{
    construct();
}

PowerMonitorWidget::~PowerMonitorWidget() = default;

QString PowerMonitorWidget::titleText() const { return tr("电源监控"); }

// Finds the texts under this class's own translation context; key 1 reads index 0.
QString PowerMonitorWidget::translatedChannelName(int key) const
{
    return key >= 1 && key <= 16 ? tr(channelTexts[key - 1]) : QString();
}

void PowerMonitorWidget::warningFlashProgressBar(QProgressBar *bar)
{
    flash(bar, m_warningPhase, "ProgressWarningBar", "ProgressNormalBar");
}

// Shares its off style with the warning flash, so the two alarms differ in the on style alone.
void PowerMonitorWidget::errorFlashProgressBar(QProgressBar *bar)
{
    flash(bar, m_errorPhase, "ProgressErrorBar", "ProgressNormalBar");
}

void PowerMonitorWidget::noValueFlashProgressBar(QProgressBar *bar)
{
    // Zero volts alternates between two styles of its own, neither of which the warning and error
    // flashes use.
    flash(bar, m_noValuePhase, "NoValueVoltProgressBar", "NormalValueProgressBar");
}

PowerScannerCardWidget::PowerScannerCardWidget(MonitorStoreController *controller, QWidget *parent)
    : MonitorBarPage(Kind::ScannerPower, controller, parent)
{
    construct();
}

PowerScannerCardWidget::~PowerScannerCardWidget() = default;

QString PowerScannerCardWidget::titleText() const { return tr("接收卡电源监控"); }

QString PowerScannerCardWidget::translatedChannelName(int key) const
{
    return key >= 1 && key <= 16 ? tr(channelTexts[key - 1]) : QString();
}

void PowerScannerCardWidget::errorFlashProgressBar(QProgressBar *bar)
{
    // The scanner error blinks with the style that a supply page uses for zero volts, and falls
    // back to the one initData gives invalid readings.
    flash(bar, m_errorPhase, "NoValueVoltProgressBar", "NormalProgressBar");
}
