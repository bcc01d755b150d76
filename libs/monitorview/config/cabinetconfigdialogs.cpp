/*
 * Builds the dialogs that set fans, power supplies and monitoring cards per cabinet, with one tab
 * for each chosen screen. A tab loads a working copy of its screen's configuration when it first
 * becomes current, then marks the canvas items from it. Selecting items fills the right panel from
 * the first selected cabinet, and a change in the panel is written to the working copy and the
 * items of the whole selection. The live configuration changes only on confirmation, when each
 * loaded tab copies its own fields back, matched by cabinet identity.
 */
#include "cabinetconfigdialogs.h"

#include "cabinetbaseitem.h"
#include "controlsutil.h"
#include "elidingcontrols.h"
#include "kvtabwidget.h"
#include "monitorconfigcommon.h"
#include "monitorstorecontroller.h"
#include "screencanvasview.h"
#include "specialisedcabinetitems.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVariant>

using namespace MonitorConfigCommon;

namespace {

// An item that is null or has no cabinet info gets a default-constructed identity, so callers can
// hash the result without a check of their own.
CabinetIdentity identityOfItem(const CabinetBaseItem *item)
{
    return item && item->getCabinetInfo() ? CabinetIdentity::of(*item->getCabinetInfo()) : CabinetIdentity();
}

// The channel counts accepted for the receiving card as source. The bounds equal the 2 to 4 range
// given to the power box for that source, so the two must be changed together.
bool isChannelCount(int count)
{
    return count >= 2 && count <= 4;
}

// The start value is set before the caller connects valueChanged, so building a panel never runs
// the slots that write to the configurations. The range is set first, as a spin box clamps its
// value to the current range.
QSpinBox *makeCountBox(QWidget *parent, int width, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setFixedWidth(width);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

// Calls f for each pair of a working configuration and an item with the same identity. Several
// items can share an identity, and each of them gets its own call. Configurations without an item
// in the list are passed over, and so are items without a configuration.
template <class F>
void CabinetConfigCenterBase::forEachMatch(const QList<CabinetBaseItem *> &items, F f) const
{
    // One pass over the configurations with the items looked up by identity,
    // so large selections stay linear.
    QMultiHash<CabinetIdentity, CabinetBaseItem *> byIdentity;
    byIdentity.reserve(items.size());
    // Filled from the back because a QMultiHash returns the values of one key with the latest
    // inserted first. With items A1 and A2 of equal identity, A2 goes in first, so f sees A1 and
    // then A2, the order of the list.
    for (int i = items.size() - 1; i >= 0; --i)
        byIdentity.insert(identityOfItem(items.at(i)), items.at(i));
    for (CabinetMonitorConfig *config : workingCabinets()) {
        if (!config)
            continue;
        auto range = byIdentity.equal_range(CabinetIdentity::of(*config));
        for (auto it = range.first; it != range.second; ++it)
            f(config, it.value());
    }
}

// ---- the tab base

CabinetConfigCenterBase::CabinetConfigCenterBase(MonitorStoreController *controller, QWidget *parent, int itemType,
                                                 int rightWidth, int tipWidth)
    : QFrame(parent)
    , m_controller(controller)
    , m_rightWidth(rightWidth)
    , m_itemType(itemType)
{
    setObjectName(QStringLiteral("ConfigCenterWidget"));
    m_canvas = new ScreenCanvasView(this);
    m_canvas->view()->viewport()->setCursor(Qt::ArrowCursor);
    m_canvas->view()->setDragMode(QGraphicsView::RubberBandDrag);
    m_canvas->setCurrItemType(itemType);
    connect(m_canvas, &ScreenCanvasView::signal_sceneItemSelectChanged, this,
            &CabinetConfigCenterBase::slot_sceneItemSelectChanged);

    m_splitLine = new QLabel(this);
    m_splitLine->setFixedWidth(1);
    m_splitLine->setProperty("class", QStringLiteral("SplitLine"));

    m_rightPanel = new QFrame(this);
    m_rightPanel->setFixedWidth(m_rightWidth);
    m_tip = new LabelEx(m_rightPanel);
    m_tip->setFixedWidth(tipWidth);
    // A sentence: on as many lines as the language needs.
    m_tip->setWordWrap(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_canvas);
    layout->addWidget(m_splitLine);
    layout->addWidget(m_rightPanel);

    // Starts as an empty configuration, so workingCabinets() can be called before a screen has
    // been loaded and m_workingCopy is never null while the tab is in use.
    m_workingCopy = new ScreenMonitorConfig;
}

// Reserves the height that the wrapped text needs at the tip's fixed width, so the width must be
// set before this runs. Two lines of 16 pixels with no margins give a minimum height of 32.
void CabinetConfigCenterBase::setTipText(const QString &text)
{
    m_tip->setText(text);
    // The style has to be applied before measuring, or the metrics could belong to a different
    // font from the one that is drawn.
    m_tip->ensurePolished();
    // The rectangle is 1 << 20 pixels high so that only the width limits the layout and the
    // returned height covers all wrapped lines.
    const int lines = m_tip->fontMetrics()
                          .boundingRect(QRect(0, 0, m_tip->contentsRect().width(), 1 << 20),
                                        Qt::TextWordWrap | int(m_tip->alignment()), text)
                          .height();
    const QMargins margins = m_tip->contentsMargins();
    m_tip->setMinimumHeight(lines + margins.top() + margins.bottom() + 2 * m_tip->margin());
}

CabinetConfigCenterBase::~CabinetConfigCenterBase()
{
    // The canvas empties its scene after this object is gone; its selection
    // signals must not reach the panel any more.
    disconnect(m_canvas, nullptr, this, nullptr);
    // The working copy was created without a parent, so no QObject tree deletes it and the tab has
    // to.
    delete m_workingCopy;
    m_workingCopy = nullptr;
}

ScreenCanvasScene *CabinetConfigCenterBase::scene() const
{
    return m_canvas->scene();
}

// Runs each time the tab becomes current. The name is kept because changePowerConfigModel() uses
// it later to find the live records again.
void CabinetConfigCenterBase::setCurrScreenName(const QString &name)
{
    m_screenName = name;
    getCurrScreenModel();
}

void CabinetConfigCenterBase::getCurrScreenModel()
{
    if (!scene() || !m_controller)
        return;
    // Loaded once: making the tab current again keeps the edits made in it.
    if (m_loaded)
        return;
    // More than one record can carry the screen name. lastOfNameWins() decides whether the last or
    // the first of them is the one that gets edited.
    const QList<ScreenMonitorConfig *> configs = screenConfigsNamed(m_controller, m_screenName);
    // With no record of this name m_loaded stays false, so loading is tried again the next time
    // the tab becomes current, and until then a confirmation writes nothing for it.
    if (configs.isEmpty())
        return;
    *m_workingCopy = lastOfNameWins() ? *configs.last() : *configs.first();
    m_loaded = true;
}

// The pointers lead into the working copy and belong to it. Changes made through them reach the
// live configuration only through changePowerConfigModel().
QList<CabinetMonitorConfig *> CabinetConfigCenterBase::workingCabinets() const
{
    return m_workingCopy->getListCabinetsInScreen();
}

void CabinetConfigCenterBase::changePowerConfigModel()
{
    // A tab that never loaded has only the empty working copy and nothing to write. The check also
    // covers a missing controller, since loading stops early without one.
    if (!m_loaded)
        return;
    // Looked up again: a refresh may have replaced the record since the tab
    // was loaded. Only the cabinet fields of this dialog are written.
    QHash<CabinetIdentity, const CabinetMonitorConfig *> edited;
    const QList<CabinetMonitorConfig *> working = workingCabinets();
    edited.reserve(working.size());
    for (const CabinetMonitorConfig *config : working) {
        // If the working copy holds an identity twice, the first entry supplies the values and
        // later ones are ignored.
        if (config && !edited.contains(CabinetIdentity::of(*config)))
            edited.insert(CabinetIdentity::of(*config), config);
    }
    // All records with this screen name receive the edits, not just the one that was copied when
    // the tab was loaded.
    for (ScreenMonitorConfig *screen : screenConfigsNamed(m_controller, m_screenName)) {
        for (CabinetMonitorConfig *live : screen->getListCabinetsInScreen()) {
            if (!live)
                continue;
            // value() returns a null pointer for an identity that was not edited. With A and B in
            // the working copy and A, B and C live, C keeps its values.
            if (const CabinetMonitorConfig *from = edited.value(CabinetIdentity::of(*live)))
                copyCabinetFields(*from, live);
        }
    }
}

void CabinetConfigCenterBase::fitRightPanel(int needed)
{
    // The design's width, or as wide as the language's texts need.
    m_rightPanel->setFixedWidth(qMax(m_rightWidth, needed));
}

void CabinetConfigCenterBase::setRightUIIsDisabled(bool disabled)
{
    m_rightPanel->setDisabled(disabled);
}

void CabinetConfigCenterBase::updateLanguage()
{
    m_canvas->updateLanguage();
}

// The zoom is fitted when the tab is shown rather than in the constructor, where the canvas has
// not been laid out and has no final size to fit to.
void CabinetConfigCenterBase::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    m_canvas->slot_zoomTofit();
}

// The last argument restricts the result to selected items, while the markItems() methods pass
// false to reach the unselected ones too. Both ask for m_itemType, and the casts to a concrete
// item class rest on that.
QList<CabinetBaseItem *> CabinetConfigCenterBase::selectedItems() const
{
    return cabinetItems(scene(), m_itemType, true);
}

// ---- fans

FanConfigCenterContentWidget::FanConfigCenterContentWidget(MonitorStoreController *controller, QWidget *parent)
    : CabinetConfigCenterBase(controller, parent, FanCabinetItemType, 220, 190)
{
    m_canvas->setCurrItemType(FanCabinetItemType);
    // The controls have to exist before updateLanguage(), which sets their texts and measures
    // them.
    buildRightUI();
    updateLanguage();
}

void FanConfigCenterContentWidget::buildRightUI()
{
    m_fanLabel = new LabelEx(m_rightPanel);
    m_fanLabel->setFixedWidth(70);
    m_fanLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fanBox = makeCountBox(m_rightPanel, 50, 0, 4, 4);
    connect(m_fanBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FanConfigCenterContentWidget::slot_fanNumbervalueChanged);
    // An empty label as wide as the unit label below it, so that the fan box and the pulse box
    // line up in their two rows.
    m_spacer = new QLabel(m_rightPanel);
    m_spacer->setFixedWidth(40);
    m_pulseLabel = new LabelEx(m_rightPanel);
    m_pulseLabel->setFixedWidth(70);
    m_pulseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pulseBox = makeCountBox(m_rightPanel, 50, 1, 8, 1);
    connect(m_pulseBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FanConfigCenterContentWidget::slot_pulseNumbervalueChanged);
    m_unitLabel = new LabelEx(m_rightPanel);
    m_unitLabel->setFixedWidth(40);

    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(0, 0, 0, 0);
    row1->setSpacing(10);
    row1->addWidget(m_fanLabel);
    row1->addWidget(m_fanBox);
    row1->addWidget(m_spacer);
    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(0, 0, 0, 0);
    row2->setSpacing(10);
    row2->addWidget(m_pulseLabel);
    row2->addWidget(m_pulseBox);
    row2->addWidget(m_unitLabel);
    auto *column = new QVBoxLayout(m_rightPanel);
    column->setContentsMargins(15, 20, 15, 20);
    column->addLayout(row1);
    column->addSpacing(10);
    column->addLayout(row2);
    column->addSpacing(200);
    column->addWidget(m_tip);
    column->addStretch();
    isTipTextVisible(true);
}

// The tip and the controls take turns: showing one hides the other, so the panel never offers
// controls without also hiding the request to select a cabinet.
void FanConfigCenterContentWidget::isTipTextVisible(bool visible)
{
    m_tip->setVisible(visible);
    for (QWidget *w : {static_cast<QWidget *>(m_fanLabel), static_cast<QWidget *>(m_fanBox),
                       static_cast<QWidget *>(m_spacer), static_cast<QWidget *>(m_pulseLabel),
                       static_cast<QWidget *>(m_pulseBox), static_cast<QWidget *>(m_unitLabel)})
        w->setVisible(!visible);
}

// Brings the fan items in line with the working copy after the scene has been filled. The flag is
// only ever cleared here, for a cabinet with no fans or no monitoring card. In the other cases the
// item keeps the flag it already has, and the number is set either way.
void FanConfigCenterContentWidget::markItems()
{
    forEachMatch(cabinetItems(scene(), m_itemType, false), [](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        auto *fan = static_cast<FanCabinetItem *>(item);
        const int fans = config->getFanConfigInfo()->getFanCount();
        if (fans == 0 || config->getMonitorCardConfigInfo()->getMonitorCardCount() == 0)
            fan->setIsConfigFan(false);
        fan->setNumber(fans);
    });
}

void FanConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    const QList<CabinetBaseItem *> items = selectedItems();
    if (items.isEmpty()) {
        isTipTextVisible(true);
        return;
    }
    isTipTextVisible(false);
    // The first selected item decides what the panel shows. The others are not changed by being
    // selected: with 2 and 4 fans selected the box shows 2, and the second cabinet keeps 4 until
    // the user changes the box.
    const CabinetIdentity reference = identityOfItem(items.first());
    QSet<CabinetIdentity> selected;
    selected.reserve(items.size());
    for (const CabinetBaseItem *item : items)
        selected.insert(identityOfItem(item));
    for (const CabinetMonitorConfig *config : workingCabinets()) {
        if (!config)
            continue;
        const CabinetIdentity identity = CabinetIdentity::of(*config);
        if (identity == reference) {
            isTipTextVisible(false);
            // Without the blockers, showing the reference cabinet's values would run the
            // valueChanged slots and write those values into every selected cabinet.
            const QSignalBlocker fanBlock(m_fanBox);
            const QSignalBlocker pulseBlock(m_pulseBox);
            m_fanBox->setValue(config->getFanConfigInfo()->getFanCount());
            m_pulseBox->setValue(config->getFanConfigInfo()->getPaulsNum());
        }
        if (config->getMonitorCardConfigInfo()->getMonitorCardCount() == 0 && selected.contains(identity))
            isTipTextVisible(true);
    }
}

// Writes the new count to all selected cabinets and redraws their items. The box runs from 0 to 4,
// so the cast to quint8 loses nothing.
void FanConfigCenterContentWidget::slot_fanNumbervalueChanged(int value)
{
    m_fanNum = value;
    forEachMatch(selectedItems(), [value](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        config->getFanConfigInfo()->setFanCount(quint8(value));
        auto *fan = static_cast<FanCabinetItem *>(item);
        fan->setNumber(value);
        // Fans count as configured only together with a monitoring card. A value of 3 on a cabinet
        // with one card sets the flag; 0 fans, or 3 fans without a card, clears it.
        fan->setIsConfigFan(value != 0 && config->getMonitorCardConfigInfo()->getMonitorCardCount() != 0);
    });
}

void FanConfigCenterContentWidget::slot_pulseNumbervalueChanged(int value)
{
    m_pulseNum = value;
    // Only the configuration changes, as the pulse count is not passed on to the item. That is why
    // the item parameter has no name.
    forEachMatch(selectedItems(), [value](CabinetMonitorConfig *config, CabinetBaseItem *) {
        config->getFanConfigInfo()->setPaulsNum(value);
    });
}

// Called for each matching live cabinet on confirmation. Only the two values this tab edits are
// copied, so settings made elsewhere, such as the power source, survive. A new control in the
// panel needs its field added here, or its edits are lost on confirmation.
void FanConfigCenterContentWidget::copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const
{
    to->getFanConfigInfo()->setFanCount(from.getFanConfigInfo()->getFanCount());
    to->getFanConfigInfo()->setPaulsNum(from.getFanConfigInfo()->getPaulsNum());
}

void FanConfigCenterContentWidget::updateLanguage()
{
    m_fanLabel->setText(tr("风扇个数"));
    m_pulseLabel->setText(tr("脉冲个数"));
    m_unitLabel->setText(tr("个/转"));
    // Margins 15 on both sides, 10 between the controls of a row.
    const int labels = Controls::fitTextColumn({m_fanLabel, m_pulseLabel}, 70);
    const int unit = Controls::fitTextColumn({m_unitLabel}, 40);
    // With labels at 70, box 50 and unit 40 the sum is 30 + 70 + 10 + 50 + 10 + 40 = 210, so the
    // panel keeps its 220. Labels that need 100 make it 240.
    fitRightPanel(30 + labels + 10 + m_fanBox->width() + 10 + qMax(m_spacer->width(), unit));
    setTipText(tr("请选中需要设置的接收卡！"));
    CabinetConfigCenterBase::updateLanguage();
}

// ---- power supplies

PowerConfigCenterContentWidget::PowerConfigCenterContentWidget(MonitorStoreController *controller, QWidget *parent)
    : CabinetConfigCenterBase(controller, parent, PowerSupplyCabinetItemType, 200, 170)
{
    buildRightUI();
    updateLanguage();
}

void PowerConfigCenterContentWidget::buildRightUI()
{
    auto makeRadio = [this] {
        auto *radio = new RadioButtonEx(m_rightPanel);
        radio->setFixedWidth(160);
        return radio;
    };
    m_unknownRadio = makeRadio();
    m_scannerRadio = makeRadio();
    m_monitorRadio = makeRadio();
    m_unknownRadio->setChecked(true);
    // Radio buttons with the same parent exclude each other by default, so this also unchecks the
    // unknown button that was checked just before, and the panel starts with the receiving card
    // source.
    m_scannerRadio->setChecked(true);
    connect(m_unknownRadio, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_unknownClicked);
    connect(m_scannerRadio, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_scannerCardClicked);
    connect(m_monitorRadio, &QRadioButton::clicked, this, &PowerConfigCenterContentWidget::slot_monitorCardClicked);
    m_powerLabel = new LabelEx(m_rightPanel);
    m_powerLabel->setFixedWidth(85);
    m_powerLabel->setAlignment(Qt::AlignCenter);
    // Given 1 after its range, so it holds 2.
    m_powerBox = makeCountBox(m_rightPanel, 65, 2, 4, 1);
    connect(m_powerBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PowerConfigCenterContentWidget::slot_powerNumbervalueChanged);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_powerLabel);
    row->addWidget(m_powerBox);
    auto *column = new QVBoxLayout(m_rightPanel);
    column->setContentsMargins(20, 24, 20, 20);
    column->addWidget(m_unknownRadio);
    column->addSpacing(10);
    column->addWidget(m_scannerRadio);
    column->addSpacing(10);
    column->addWidget(m_monitorRadio);
    column->addSpacing(10);
    column->addLayout(row);
    column->addSpacing(200);
    column->addWidget(m_tip);
    column->addStretch();
    isTipTextVisible(true);
}

// Showing the controls also shows the monitoring card radio button, whatever the screen collects.
// Callers that must not offer it have to hide it again afterwards, as
// slot_sceneItemSelectChanged() does.
void PowerConfigCenterContentWidget::isTipTextVisible(bool visible)
{
    m_tip->setVisible(visible);
    for (QWidget *w : {static_cast<QWidget *>(m_unknownRadio), static_cast<QWidget *>(m_scannerRadio),
                       static_cast<QWidget *>(m_monitorRadio), static_cast<QWidget *>(m_powerLabel),
                       static_cast<QWidget *>(m_powerBox)})
        w->setVisible(!visible);
}

void PowerConfigCenterContentWidget::initUI()
{
    if (!m_loaded)
        return;
    if (m_workingCopy->getIsCollectMonitorCardInfo()) {
        m_unknownRadio->show();
        m_scannerRadio->show();
        m_monitorRadio->show();
    } else {
        m_monitorRadio->hide();
    }
}

void PowerConfigCenterContentWidget::setSpinBoxPowerNumberIsDisabled(bool disabled)
{
    m_powerBox->setDisabled(disabled);
}

// Checking one of the three buttons unchecks the other two. Qt does not emit clicked for
// setChecked(), so setting a button from code does not run the slot that would change the source
// of the selected cabinets.
void PowerConfigCenterContentWidget::setRadioBtnUnknownIsChecked(bool checked)
{
    const QSignalBlocker block(m_unknownRadio);
    m_unknownRadio->setChecked(checked);
}

void PowerConfigCenterContentWidget::setRadioBtnScannerCardIsChecked(bool checked)
{
    const QSignalBlocker block(m_scannerRadio);
    m_scannerRadio->setChecked(checked);
}

void PowerConfigCenterContentWidget::setRadioBtnMonitorCardIsChecked(bool checked)
{
    const QSignalBlocker block(m_monitorRadio);
    m_monitorRadio->setChecked(checked);
}

// Narrowing the range can clamp the value and emit valueChanged. A box at 8 that gets the range 2
// to 4 drops to 4, and unblocked that 4 would be written to all selected cabinets.
void PowerConfigCenterContentWidget::setBoxRangeSilently(int minimum, int maximum)
{
    const QSignalBlocker block(m_powerBox);
    m_powerBox->setRange(minimum, maximum);
}

void PowerConfigCenterContentWidget::setBoxValueSilently(int value)
{
    const QSignalBlocker block(m_powerBox);
    m_powerBox->setValue(value);
}

// The range has to come first. Setting 6 while the box still runs from 2 to 4 would leave 4 in it,
// even if the range then grew to 8.
void PowerConfigCenterContentWidget::setBoxSilently(int minimum, int maximum, int value)
{
    setBoxRangeSilently(minimum, maximum);
    setBoxValueSilently(value);
}

void PowerConfigCenterContentWidget::markItems()
{
    // Normalised in the working copy only: cancelling leaves the live
    // configuration as it was.
    const bool collectsMonitorCard = m_workingCopy->getIsCollectMonitorCardInfo();
    // The panel controls set in this pass reflect the last matched cabinet. They do not matter
    // yet, because the tip covers them until a selection fills the panel again. The source and
    // count corrections do matter: a confirmation writes them to the live cabinets, including
    // those the user never selected.
    forEachMatch(cabinetItems(scene(), m_itemType, false), [this, collectsMonitorCard](CabinetMonitorConfig *config,
                                                                                         CabinetBaseItem *item) {
        auto *power = static_cast<PowerSupplyCabinetItem *>(item);
        VoltageConfigInfo *supply = config->getVoltageExConfigInfo();
        int channels = supply->getPowerSupplyCount();
        const int cards = config->getMonitorCardConfigInfo()->getMonitorCardCount();
        const int source = supply->getDataSource();
        // A screen that does not collect monitoring card data gets the unknown source for each
        // cabinet. The channel count is kept and still decides whether the item is drawn as
        // configured.
        if (!collectsMonitorCard) {
            supply->setDataSource(SourceUnknown);
            power->setNumber(channels);
            power->setIsConfigPowerSupply(channels != 0);
            setSpinBoxPowerNumberIsDisabled(true);
            setRadioBtnUnknownIsChecked(true);
            return;
        }
        if (cards != 0) {
            if (source == SourceReceivingCard) {
                // A receiving card count outside 2 to 4 becomes 4, so 0 and 8 both turn into 4
                // while 3 stays. The monitoring card source below takes any count as it is.
                if (!isChannelCount(channels)) {
                    channels = 4;
                    supply->setPowerSupplyCount(4);
                }
                setSpinBoxPowerNumberIsDisabled(false);
                setRadioBtnScannerCardIsChecked(true);
            } else if (source == SourceMonitorCard) {
                setSpinBoxPowerNumberIsDisabled(false);
                setRadioBtnMonitorCardIsChecked(true);
            } else if (source == SourceUnknown) {
                setSpinBoxPowerNumberIsDisabled(true);
                setRadioBtnUnknownIsChecked(true);
            }
            power->setNumber(channels);
            power->setIsConfigPowerSupply(channels != 0);
            return;
        }
        if (source == SourceReceivingCard) {
            if (!isChannelCount(channels)) {
                channels = 4;
                supply->setPowerSupplyCount(4);
            }
            power->setIsConfigPowerSupply(true);
            power->setNumber(channels);
            setSpinBoxPowerNumberIsDisabled(false);
            setRadioBtnScannerCardIsChecked(true);
        } else if (channels == 0 || source == SourceMonitorCard) {
            // Reached without a monitoring card, so that card cannot be the source and the source
            // falls back to unknown. The stored channel count stays: a monitoring card source with
            // 3 channels becomes unknown with 3.
            power->setIsConfigPowerSupply(false);
            supply->setDataSource(SourceUnknown);
            setSpinBoxPowerNumberIsDisabled(true);
            setRadioBtnUnknownIsChecked(true);
        } else if (source == SourceUnknown) {
            // A channel count with an unknown source is still drawn as configured, but the box is
            // disabled until a source has been chosen.
            power->setNumber(channels);
            power->setIsConfigPowerSupply(true);
            setSpinBoxPowerNumberIsDisabled(true);
            setRadioBtnUnknownIsChecked(true);
        }
    });
}

void PowerConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    const QList<CabinetBaseItem *> items = selectedItems();
    const bool collectsMonitorCard = m_workingCopy->getIsCollectMonitorCardInfo();
    if (items.isEmpty()) {
        isTipTextVisible(true);
        return;
    }
    const CabinetIdentity reference = identityOfItem(items.first());
    QSet<CabinetIdentity> selected;
    selected.reserve(items.size());
    for (const CabinetBaseItem *item : items)
        selected.insert(identityOfItem(item));
    for (CabinetMonitorConfig *config : workingCabinets()) {
        if (!config)
            continue;
        const CabinetIdentity identity = CabinetIdentity::of(*config);
        VoltageConfigInfo *supply = config->getVoltageExConfigInfo();
        const int cards = config->getMonitorCardConfigInfo()->getMonitorCardCount();
        if (identity == reference) {
            isTipTextVisible(false);
            // All three buttons have just been made visible, so the monitoring card choice has to
            // be taken away again when this screen does not collect its data.
            if (collectsMonitorCard) {
                m_unknownRadio->show();
                m_scannerRadio->show();
                m_monitorRadio->show();
            } else {
                m_monitorRadio->hide();
            }
            const int source = supply->getDataSource();
            const int channels = supply->getPowerSupplyCount();
            if (source == SourceUnknown) {
                setRadioBtnUnknownIsChecked(true);
                setSpinBoxPowerNumberIsDisabled(true);
            } else if (source == SourceMonitorCard && (cards == 0 || !collectsMonitorCard)) {
                // The monitoring card source needs both a card in the cabinet and a screen that
                // collects its data. If either is missing, selecting the cabinet already resets
                // the source in the working copy, without a click.
                supply->setDataSource(SourceUnknown);
                setRadioBtnUnknownIsChecked(true);
                setSpinBoxPowerNumberIsDisabled(true);
            } else if (source == SourceMonitorCard) {
                setRadioBtnMonitorCardIsChecked(true);
                // The monitoring card allows 0 to 8 channels and the receiving card 2 to 4. These
                // ranges must match the ones set in the clicked slots, or the box would clamp a
                // count that is valid for its source.
                setBoxSilently(0, 8, channels);
                setSpinBoxPowerNumberIsDisabled(false);
            } else if (source == SourceReceivingCard) {
                setRadioBtnScannerCardIsChecked(true);
                setBoxSilently(2, 4, channels);
                setSpinBoxPowerNumberIsDisabled(false);
            }
        }
        if (cards == 0 && selected.contains(identity)) {
            const int source = supply->getDataSource();
            if (source == SourceUnknown) {
                setRadioBtnUnknownIsChecked(true);
                setSpinBoxPowerNumberIsDisabled(true);
            } else if (source == SourceReceivingCard) {
                setRadioBtnScannerCardIsChecked(true);
                setSpinBoxPowerNumberIsDisabled(false);
            }
            m_monitorRadio->hide();
        }
    }
}

// Only the source changes. The channel count and the item's number stay, so choosing a source
// again starts from the count that was there before.
void PowerConfigCenterContentWidget::slot_unknownClicked()
{
    forEachMatch(selectedItems(), [this](CabinetMonitorConfig *config, CabinetBaseItem *) {
        setSpinBoxPowerNumberIsDisabled(true);
        config->getVoltageExConfigInfo()->setDataSource(SourceUnknown);
    });
}

void PowerConfigCenterContentWidget::slot_scannerCardClicked()
{
    // The range is set before the cabinets are updated, because the update puts each cabinet's
    // count into the box and the box would clamp it to the old range.
    setBoxRangeSilently(2, 4);
    updateScannerSourceData();
}

// Gives the selected cabinets the receiving card source and corrects their counts the way
// markItems() does, so 6 becomes 4 and 2 stays. The cabinets keep separate counts, and the box
// ends up with the count of the last one visited.
void PowerConfigCenterContentWidget::updateScannerSourceData()
{
    forEachMatch(selectedItems(), [this](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        setSpinBoxPowerNumberIsDisabled(false);
        VoltageConfigInfo *supply = config->getVoltageExConfigInfo();
        supply->setDataSource(SourceReceivingCard);
        int channels = supply->getPowerSupplyCount();
        if (!isChannelCount(channels)) {
            channels = 4;
            supply->setPowerSupplyCount(4);
        }
        auto *power = static_cast<PowerSupplyCabinetItem *>(item);
        power->setNumber(channels);
        power->setIsConfigPowerSupply(true);
        setBoxValueSilently(channels);
    });
}

void PowerConfigCenterContentWidget::slot_monitorCardClicked()
{
    setBoxRangeSilently(0, 8);
    updateMonitorSourceData();
}

// Any count is kept here, since the 2 to 4 channels of a receiving card also fit the wider range.
// The item is drawn as configured only if the cabinet has both channels and a monitoring card.
void PowerConfigCenterContentWidget::updateMonitorSourceData()
{
    forEachMatch(selectedItems(), [this](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        setSpinBoxPowerNumberIsDisabled(false);
        VoltageConfigInfo *supply = config->getVoltageExConfigInfo();
        supply->setDataSource(SourceMonitorCard);
        const int channels = supply->getPowerSupplyCount();
        const int cards = config->getMonitorCardConfigInfo()->getMonitorCardCount();
        auto *power = static_cast<PowerSupplyCabinetItem *>(item);
        power->setNumber(channels);
        power->setIsConfigPowerSupply(channels != 0 && cards != 0);
        setBoxValueSilently(channels);
    });
}

// Runs for changes made in the box itself, as the other methods use the silent setters. What is
// stored depends on each cabinet's own source, so one input can give different counts within a
// selection.
void PowerConfigCenterContentWidget::slot_powerNumbervalueChanged(int value)
{
    m_powerNum = value;
    const bool collectsMonitorCard = m_workingCopy->getIsCollectMonitorCardInfo();
    forEachMatch(selectedItems(), [value, collectsMonitorCard](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        VoltageConfigInfo *supply = config->getVoltageExConfigInfo();
        auto *power = static_cast<PowerSupplyCabinetItem *>(item);
        const int source = supply->getDataSource();
        const int cards = config->getMonitorCardConfigInfo()->getMonitorCardCount();
        if (!collectsMonitorCard) {
            supply->setDataSource(SourceReceivingCard);
            supply->setPowerSupplyCount(quint8(value));
            power->setNumber(value);
            power->setIsConfigPowerSupply(true);
        } else if (source == SourceReceivingCard) {
            // The box range follows the first selected cabinet, and another one may have a
            // different source. If 7 is entered under the range 0 to 8, a monitoring card cabinet
            // stores 7 and a receiving card cabinet stores 4; an input of 1 becomes 2 for the
            // latter.
            const int channels = qBound(2, value, 4);
            supply->setPowerSupplyCount(quint8(channels));
            power->setNumber(channels);
            power->setIsConfigPowerSupply(true);
        } else if (source == SourceMonitorCard || source == SourceUnknown) {
            supply->setPowerSupplyCount(quint8(value));
            power->setNumber(value);
            power->setIsConfigPowerSupply(cards != 0 && value != 0);
        }
    });
}

// Source and count go together, because the source decides which counts are allowed. Corrections
// made by markItems() reach the live cabinets through this copy as well.
void PowerConfigCenterContentWidget::copyCabinetFields(const CabinetMonitorConfig &from, CabinetMonitorConfig *to) const
{
    to->getVoltageExConfigInfo()->setDataSource(from.getVoltageExConfigInfo()->getDataSource());
    to->getVoltageExConfigInfo()->setPowerSupplyCount(from.getVoltageExConfigInfo()->getPowerSupplyCount());
}

void PowerConfigCenterContentWidget::updateLanguage()
{
    m_unknownRadio->setText(tr("未知"));
    m_scannerRadio->setText(tr("接收卡电源"));
    m_monitorRadio->setText(tr("监控卡电源"));
    m_powerLabel->setText(tr("电源路数"));
    // Margins 20 on both sides, 10 between the label and its box.
    const int radios = Controls::fitTextColumn({m_unknownRadio, m_scannerRadio, m_monitorRadio}, 160);
    const int label = Controls::fitTextColumn({m_powerLabel}, 85);
    // At the design widths both parts need 160, the label row as 85 + 10 + 65, and 40 for the
    // margins gives exactly the 200 of the design. Any longer text widens the panel.
    fitRightPanel(40 + qMax(radios, label + 10 + m_powerBox->width()));
    setTipText(tr("请选中需要设置的接收卡！"));
    CabinetConfigCenterBase::updateLanguage();
}

// ---- monitoring cards

MonitorConfigCenterContentWidget::MonitorConfigCenterContentWidget(MonitorStoreController *controller,
                                                                   QWidget *parent)
    : CabinetConfigCenterBase(controller, parent, MonitorCardConfigItemType, 180, 150)
{
    buildRightUI();
    updateLanguage();
}

void MonitorConfigCenterContentWidget::buildRightUI()
{
    m_connectBox = new CheckBoxEx(m_rightPanel);
    m_connectBox->setFixedWidth(150);
    m_connectBox->setChecked(true);
    // The box allows no more than one monitoring card per cabinet.
    m_countBox = makeCountBox(m_rightPanel, 65, 0, 1, 1);
    connect(m_connectBox, &QCheckBox::clicked, this, &MonitorConfigCenterContentWidget::slot_monitorConnectClicked);
    connect(m_countBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MonitorConfigCenterContentWidget::slot_monitorCardNumValueChanged);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_countBox);
    row->addStretch();
    auto *column = new QVBoxLayout(m_rightPanel);
    column->setContentsMargins(15, 20, 15, 20);
    column->addWidget(m_connectBox);
    column->addSpacing(10);
    column->addLayout(row);
    column->addSpacing(200);
    column->addWidget(m_tip);
    column->addStretch();
    isTipTextVisible(true);
}

void MonitorConfigCenterContentWidget::isTipTextVisible(bool visible)
{
    m_tip->setVisible(visible);
    m_connectBox->setVisible(!visible);
    m_countBox->setVisible(!visible);
}

// As with the fans, the flag is only cleared here: a count of 0 removes it, and for other counts
// the item keeps the flag it has.
void MonitorConfigCenterContentWidget::markItems()
{
    forEachMatch(cabinetItems(scene(), m_itemType, false), [](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        auto *card = static_cast<MonitorCardConfigItem *>(item);
        const int count = config->getMonitorCardConfigInfo()->getMonitorCardCount();
        if (count == 0)
            card->setIsConfigMonitorCard(false);
        card->setNumber(count);
    });
}

void MonitorConfigCenterContentWidget::slot_sceneItemSelectChanged()
{
    const QList<CabinetBaseItem *> items = selectedItems();
    if (items.isEmpty()) {
        isTipTextVisible(true);
        return;
    }
    isTipTextVisible(false);
    const CabinetIdentity reference = identityOfItem(items.first());
    for (const CabinetMonitorConfig *config : workingCabinets()) {
        // Only the configuration of the first selected item fills the panel, and the loop ends at
        // the first match.
        if (!config || !(CabinetIdentity::of(*config) == reference))
            continue;
        const MonitorCardConfigInfo *card = config->getMonitorCardConfigInfo();
        m_countBox->setEnabled(card->getIsConnect());
        // The check box is connected through clicked, which setChecked() does not emit, so it
        // needs no blocker. The count box is connected through valueChanged and does need one.
        m_connectBox->setChecked(card->getIsConnect());
        const QSignalBlocker block(m_countBox);
        m_countBox->setValue(card->getMonitorCardCount());
        break;
    }
}

// The connection flag is left alone, so a cabinet can be connected with a count of 0. Setting the
// box to 0 is therefore not the same as clearing the check box.
void MonitorConfigCenterContentWidget::slot_monitorCardNumValueChanged(int value)
{
    m_count = value;
    forEachMatch(selectedItems(), [value](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        config->getMonitorCardConfigInfo()->setMonitorCardCount(quint8(value));
        auto *card = static_cast<MonitorCardConfigItem *>(item);
        card->setNumber(value);
        card->setIsConfigMonitorCard(value != 0);
    });
}

void MonitorConfigCenterContentWidget::slot_monitorConnectClicked()
{
    m_connected = m_connectBox->isChecked();
    m_countBox->setEnabled(m_connected);
    const bool connected = m_connected;
    // Clearing the check box stores 0 in the cabinets, but the disabled box keeps its number. With
    // 1 in the box, unticking writes 0 and ticking again writes 1. After a new selection the box
    // shows the stored count, so ticking may then write 0.
    const int count = connected ? m_countBox->value() : 0;
    m_count = count;
    forEachMatch(selectedItems(), [connected, count](CabinetMonitorConfig *config, CabinetBaseItem *item) {
        MonitorCardConfigInfo *card = config->getMonitorCardConfigInfo();
        card->setIsConnect(connected);
        card->setMonitorCardCount(quint8(count));
        auto *cardItem = static_cast<MonitorCardConfigItem *>(item);
        cardItem->setNumber(count);
        cardItem->setIsConfigMonitorCard(count >= 1);
    });
}

// The flag and the count are both needed, since neither can be derived from the other.
void MonitorConfigCenterContentWidget::copyCabinetFields(const CabinetMonitorConfig &from,
                                                         CabinetMonitorConfig *to) const
{
    to->getMonitorCardConfigInfo()->setIsConnect(from.getMonitorCardConfigInfo()->getIsConnect());
    to->getMonitorCardConfigInfo()->setMonitorCardCount(from.getMonitorCardConfigInfo()->getMonitorCardCount());
}

void MonitorConfigCenterContentWidget::updateLanguage()
{
    m_connectBox->setText(tr("连接监控卡"));
    // Margins 15 on both sides; the count box is indented by 20.
    const int box = Controls::fitTextColumn({m_connectBox}, 150);
    // At the design widths this is 30 + 150 = 180, because the indented count box needs only 20 +
    // 65 = 85.
    fitRightPanel(30 + qMax(box, 20 + m_countBox->width()));
    setTipText(tr("请选中需要设置的接收卡！"));
    CabinetConfigCenterBase::updateLanguage();
}

// ---- the dialogs

CabinetConfigDialogBase::CabinetConfigDialogBase(MonitorStoreController *controller, QWidget *parent)
    : KV::Widgets::BareDialog(withConfigBackground(parent))
    , m_controller(controller)
{
    // Title and close text stay empty here. Each concrete dialog calls updateLanguage() in its own
    // constructor to fill them in.
    m_closeButton = prepareConfigDialog(this, QString(), QString());
    setMinimumSize(820, 517);
    setDialogResizable(true);
    // The built-in buttons are replaced by two of the dialog's own, so that confirming passes
    // through slot_confirmBtnClicked() and writes the edits before the dialog is accepted.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    const QString style = MonitorConfigCommon::styleText();
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->setContentsMargins(20, 10, 20, 15);
    m_confirmButton = addRowButton(this, QString(), "Active", style);
    m_cancelButton = addRowButton(this, QString(), "NoActive", style);
    connect(m_confirmButton, &QPushButton::clicked, this, &CabinetConfigDialogBase::slot_confirmBtnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &CabinetConfigDialogBase::reject);
    buildUI();
}

CabinetConfigDialogBase::~CabinetConfigDialogBase() = default;

void CabinetConfigDialogBase::buildUI()
{
    auto makeLine = [this] {
        auto *line = new QLabel(this);
        line->setProperty("class", QStringLiteral("SplitLine"));
        line->setFixedHeight(2);
        return line;
    };
    m_topLine = makeLine();
    m_tabWidget = new KVTabWidget(this);
    m_bottomLine = makeLine();
    m_tabWidget->getTabBar()->setObjectName(QStringLiteral("KVTabBar"));
    m_innerTabBar = m_tabWidget->getTabBar()->getTabBar();
    m_innerTabBar->setObjectName(QStringLiteral("TabBarRd"));
    connect(m_innerTabBar, &QTabBar::currentChanged, this, &CabinetConfigDialogBase::slot_currentTabChanged);
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_topLine);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_bottomLine);
    setLayout(layout);
}

// Creates the tabs, so it has to be called on the finished dialog: createTab() is implemented by
// the concrete dialogs and cannot be reached from the base constructor.
void CabinetConfigDialogBase::setSreenList(const QList<QString> &names)
{
    m_names = names;
    initUI();
}

void CabinetConfigDialogBase::initUI()
{
    if (!hasModel(m_controller))
        return;
    // The tabs follow the order of the screens in the model, not that of the given names. A name
    // without a screen in the model gets no tab.
    for (ScreenUnitModelData *screen : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        if (!screen || !m_names.contains(screen->getStrScreenName()))
            continue;
        CabinetConfigCenterBase *tab = createTab();
        // Appended before addTab(), because the current-tab signal arrives during that call. The
        // slot ignores an index outside m_tabs, and the working copy would then stay empty.
        m_tabs.append(tab);
        // Adding makes the tab current, which loads its working copy.
        m_tabWidget->addTab(tab, screen->getStrScreenName());
        tab->scene()->setSceneBackgroundColor(QColor(91, 96, 106));
        tab->scene()->addCabinets(screen->getListModelScanCardUnion(), cabinetKind());
        // Comes last because it pairs the scene's items with the working cabinets. Without the
        // items or the loaded copy it would find no matches and mark nothing.
        tab->markItems();
    }
}

void CabinetConfigDialogBase::slot_currentTabChanged(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    // The tab text serves as the key for finding the configuration, so it has to remain the exact
    // screen name and must not be translated or shortened. The index fits m_tabs because both
    // lists grow together.
    m_tabs.at(index)->setCurrScreenName(m_tabWidget->tabText(index));
}

void CabinetConfigDialogBase::slot_confirmBtnClicked()
{
    // Goes through all tabs, not just the current one, so edits made on several screens are
    // confirmed together. Tabs that never loaded skip themselves.
    for (CabinetConfigCenterBase *tab : qAsConst(m_tabs))
        tab->changePowerConfigModel();
    accept();
}

// Nothing is copied back, so the edits end with the tabs' working copies.
void CabinetConfigDialogBase::reject()
{
    KV::Widgets::BareDialog::reject();
}

// Also passes the change on to the tabs, which fit their panels to the new texts. The tab titles
// are screen names and stay as they are.
void CabinetConfigDialogBase::updateLanguage()
{
    setWindowTitle(titleText());
    if (m_closeButton)
        m_closeButton->setToolTip(closeText());
    m_confirmButton->setText(confirmText());
    m_cancelButton->setText(cancelText());
    for (CabinetConfigCenterBase *tab : qAsConst(m_tabs))
        tab->updateLanguage();
}

FanConfigDialog::FanConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : CabinetConfigDialogBase(controller, parent)
{
    // Called here rather than in the base constructor, when the parts belonging to the concrete
    // dialog are in place. No tabs exist yet; they set their own texts when created.
    updateLanguage();
}

CabinetConfigCenterBase *FanConfigDialog::createTab()
{
    return new FanConfigCenterContentWidget(m_controller, this);
}

PowerConfigDialog::PowerConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : CabinetConfigDialogBase(controller, parent)
{
    updateLanguage();
}

CabinetConfigCenterBase *PowerConfigDialog::createTab()
{
    return new PowerConfigCenterContentWidget(m_controller, this);
}

MonitorCardConfigDialog::MonitorCardConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : CabinetConfigDialogBase(controller, parent)
{
    updateLanguage();
}

// Each tab has its own working copy, so a card count changed here affects the fan and power tabs
// only once it is confirmed and they load the configuration afterwards.
CabinetConfigCenterBase *MonitorCardConfigDialog::createTab()
{
    return new MonitorConfigCenterContentWidget(m_controller, this);
}
