/*
 * Builds the three small dialogs that pick where humidity, temperature and voltage readings come
 * from, and writes the pick to the store. The base class lays out one radio per RadioSpec; a
 * subclass supplies the specs, the texts and the accessors for its own record. setSreenList loads
 * the dialog through initUI, where the last screen's record decides the checked radio and the
 * visible ones. A click only changes m_selectedSource, and slot_confirmBtnClicked copies that
 * value to every listed screen. Specs, radios, click connections and radioText share one index, so
 * a reordering has to touch all of them.
 */
#include "sourceconfigdialogs.h"

#include "controlsutil.h"
#include "monitorconfigcommon.h"
#include "monitorstorecontroller.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

using namespace MonitorConfigCommon;

// Runs before the subclass part exists, so it can't call the virtual texts or accessors; each
// subclass constructor calls updateLanguage afterwards to fill in the captions. checkedAtStart is
// an index into radios, not a source value, and an index out of range leaves every radio
// unchecked.
SourceConfigDialogBase::SourceConfigDialogBase(MonitorStoreController *controller, QWidget *parent,
                                               const QList<RadioSpec> &radios, int checkedAtStart)
    : KV::Widgets::BareDialog(withConfigBackground(parent))
    , m_controller(controller)
    , m_specs(radios)
{
    // The titles and texts come from the subclass, which sets them once it is built.
    m_closeButton = prepareConfigDialog(this, QString(), QString());
    setFixedSize(m_width, m_height);
    // The dialog adds its own confirm and cancel buttons below, so the pair of the base dialog is
    // hidden.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_style = MonitorConfigCommon::styleText();

    m_buttonLayout->setSpacing(m_buttonSpacing);
    m_buttonLayout->setContentsMargins(m_buttonLeft, m_buttonTop, m_buttonRight, m_buttonBottom);
    m_confirmButton = addRowButton(this, QString(), "Active", m_style);
    m_cancelButton = addRowButton(this, QString(), "NoActive", m_style);
    connect(m_confirmButton, &QPushButton::clicked, this, &SourceConfigDialogBase::slot_confirmBtnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &SourceConfigDialogBase::reject);

    // m_radios is empty until buildUI has run, so the range test below would fail if it came
    // earlier.
    buildUI();
    if (checkedAtStart >= 0 && checkedAtStart < m_radios.size()) {
        // setChecked doesn't emit clicked, so no radio slot runs and m_selectedSource has to be
        // set by hand. For humidity, index 2 checks the third radio and stores SourceHub.
        m_radios.at(checkedAtStart)->setChecked(true);
        // Confirming without a click writes what the dialog shows.
        m_selectedSource = m_specs.at(checkedAtStart).value;
    }
}

SourceConfigDialogBase::~SourceConfigDialogBase() = default;

void SourceConfigDialogBase::buildUI()
{
    auto makeLine = [this] {
        auto *line = new QLabel(this);
        line->setProperty("class", QStringLiteral("SplitLine"));
        // VoltageConfigDialog::updateUIHeight reads this height back, so the two lines add 4 px to
        // its sum.
        line->setFixedHeight(2);
        return line;
    };
    m_upperLine = makeLine();
    // Creates m_contentFrame, which must exist before the layout below takes it.
    buildCotentWidgetUI();
    m_lowerLine = makeLine();
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_upperLine);
    layout->addWidget(m_contentFrame);
    layout->addWidget(m_lowerLine);
    setLayout(layout);
}

void SourceConfigDialogBase::buildCotentWidgetUI()
{
    m_contentFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_contentFrame);
    layout->setSpacing(m_radioSpacing);
    layout->setContentsMargins(m_radioLeft, m_radioTop, m_radioRight, m_radioBottom);
    for (int i = 0; i < m_specs.size(); ++i) {
        // Qt makes radios with the same parent exclusive by default, so sharing m_contentFrame is
        // what keeps just one of them checked.
        auto *radio = new QRadioButton(m_contentFrame);
        radio->setProperty("isHumidityConfigDialogRadioBtn", true);
        radio->setCheckable(true);
        layout->addWidget(radio);
        m_radios.append(radio);
    }
}

// Replaces the picked names and reloads at once, so the caller needs no separate initUI.
void SourceConfigDialogBase::setSreenList(const QList<QString> &names, const QString &lastScreen)
{
    m_names = names;
    m_lastScreen = lastScreen;
    initUI();
}

// Two results come out of this: m_screens, the targets of a later confirm, and the look of the
// radios, taken from m_lastScreen alone. Without a model nothing changes. With a model but no
// config for the last screen, m_screens is already refilled while the radios and m_selectedSource
// keep their values.
void SourceConfigDialogBase::initUI()
{
    if (!hasModel(m_controller))
        return;
    m_screens.clear();
    // Walks the store's screens rather than m_names, so unknown names drop out and the result
    // follows the store's order. With A, X, B in m_names and B, A, C in the store, m_screens
    // becomes B, A.
    for (const ScreenUnitModelData *screen : m_controller->getScreenModeData()->getListScreenUnitModelData()) {
        if (screen && m_names.contains(screen->getStrScreenName()))
            m_screens.append(screen->getStrScreenName());
    }
    const QList<ScreenMonitorConfig *> configs = screenConfigsNamed(m_controller, m_lastScreen);
    if (configs.isEmpty())
        return;
    // Where several configs carry the name, the first one is shown, while confirm writes to all of
    // them.
    const ScreenMonitorConfig *config = configs.first();
    m_selectedSource = sourceOf(config);
    updateSelectItem(enum_collection_data_source(m_selectedSource));
    int shown = 0;
    for (int i = 0; i < m_specs.size(); ++i) {
        bool visible = true;
        switch (m_specs.at(i).needs) {
        case Always:
            break;
        case NeedsMonitorCard:
            visible = config->getIsCollectMonitorCardInfo();
            break;
        case NeedsHub:
            visible = config->getIsCollectHubCardInfo();
            break;
        case NeedsSmartModule:
            visible = config->getIsCollectSmartModuleInfo();
            break;
        }
        m_radios.at(i)->setVisible(visible);
        // Counted from the flag, because isVisible() is false for every radio until the dialog
        // itself is on screen.
        if (visible)
            ++shown;
    }
    shownRadiosChanged(shown);
}

// Only moves the check mark; m_selectedSource is set by the caller. A source that no spec offers
// leaves the checked radio as it was.
void SourceConfigDialogBase::updateSelectItem(enum_collection_data_source source)
{
    for (int i = 0; i < m_specs.size(); ++i) {
        if (m_specs.at(i).value == int(source)) {
            m_radios.at(i)->setChecked(true);
            return;
        }
    }
}

// Writes one source to each config of each screen in m_screens. With an empty m_screens nothing is
// written and the dialog still closes as accepted; without a model it stays open.
void SourceConfigDialogBase::slot_confirmBtnClicked()
{
    if (!hasModel(m_controller))
        return;
    for (const QString &name : qAsConst(m_screens)) {
        for (ScreenMonitorConfig *config : screenConfigsNamed(m_controller, name))
            setSourceOf(config, m_selectedSource);
    }
    accept();
}

void SourceConfigDialogBase::reject()
{
    KV::Widgets::BareDialog::reject();
}

// Calls the subclass's texts, so it must not run from the base constructor. It also sets the width
// anew, since another language changes the room the radios need.
void SourceConfigDialogBase::updateLanguage()
{
    setWindowTitle(titleText());
    if (m_closeButton)
        m_closeButton->setToolTip(closeText());
    m_confirmButton->setText(confirmText());
    m_cancelButton->setText(cancelText());
    for (int i = 0; i < m_radios.size(); ++i)
        m_radios.at(i)->setText(radioText(i));
    // The design's width, or wider where a language's source name needs it.
    for (QRadioButton *radio : qAsConst(m_radios))
        radio->setMinimumWidth(Controls::textWidthFor(radio, radio->text()));
    // Computed after the texts and minimum widths are set, because the layout's hint depends on
    // them. A hint of 430 gives 430, and a hint of 350 gives 390.
    m_width = qMax(390, minimumSizeHint().width());
    setFixedWidth(m_width);
}

// ---- humidity

HumidityConfigDialog::HumidityConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : SourceConfigDialogBase(controller, parent,
                             {{SourceMonitorCard, NeedsMonitorCard},
                              {SourceSmartModule, NeedsSmartModule},
                              {SourceHub, NeedsHub},
                              {SourceAverage, Always}},
                             2)
{
    // These indexes follow the order of the spec list above. Loading a record checks radios with
    // setChecked and so doesn't pass through these slots.
    connect(m_radios.at(0), &QRadioButton::clicked, this, &HumidityConfigDialog::slot_radioBtnMonitorCardHumClicked);
    connect(m_radios.at(1), &QRadioButton::clicked, this, &HumidityConfigDialog::slot_radioBtnLampHumClicked);
    connect(m_radios.at(2), &QRadioButton::clicked, this, &HumidityConfigDialog::slot_radioBtnHUBHumClicked);
    connect(m_radios.at(3), &QRadioButton::clicked, this, &HumidityConfigDialog::slot_radioBtnAverageHumClicked);
    updateLanguage();
}

void HumidityConfigDialog::slot_radioBtnMonitorCardHumClicked() { selectSource(SourceMonitorCard); }
void HumidityConfigDialog::slot_radioBtnLampHumClicked() { selectSource(SourceSmartModule); }
void HumidityConfigDialog::slot_radioBtnHUBHumClicked() { selectSource(SourceHub); }
void HumidityConfigDialog::slot_radioBtnAverageHumClicked() { selectSource(SourceAverage); }

int HumidityConfigDialog::sourceOf(const ScreenMonitorConfig *config) const
{
    return config->getHumidityConfigInfo()->getDataSource();
}

// The int comes from a RadioSpec or from an earlier sourceOf, so the cast only returns it to the
// enum it started as.
void HumidityConfigDialog::setSourceOf(ScreenMonitorConfig *config, int source) const
{
    config->getHumidityConfigInfo()->setDataSource(enum_collection_data_source(source));
}

// The index is the row in the constructor's spec list; the fourth row, SourceAverage, takes the
// default branch.
QString HumidityConfigDialog::radioText(int index) const
{
    switch (index) {
    case 0: return tr("监控卡湿度");
    case 1: return tr("灯板湿度");
    case 2: return tr("HUB湿度");
    default: return tr("平均值");
    }
}

// ---- temperature

TemperatureConfigDialog::TemperatureConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : SourceConfigDialogBase(controller, parent,
                             {{SourceReceivingCard, Always},
                              {SourceSmartModule, NeedsSmartModule},
                              {SourceHub, NeedsHub},
                              {SourceAverage, Always}},
                             0)
{
    // Row 0, the one checked at the start, is marked Always, so initUI never hides it.
    connect(m_radios.at(0), &QRadioButton::clicked, this, &TemperatureConfigDialog::slot_radioBtnRecvCardTempClicked);
    connect(m_radios.at(1), &QRadioButton::clicked, this, &TemperatureConfigDialog::slot_radioBtnLampTempClicked);
    connect(m_radios.at(2), &QRadioButton::clicked, this, &TemperatureConfigDialog::slot_radioBtnHubTempClicked);
    connect(m_radios.at(3), &QRadioButton::clicked, this, &TemperatureConfigDialog::slot_radioBtnAverageTempClicked);
    updateLanguage();
}

void TemperatureConfigDialog::slot_radioBtnRecvCardTempClicked() { selectSource(SourceReceivingCard); }
void TemperatureConfigDialog::slot_radioBtnLampTempClicked() { selectSource(SourceSmartModule); }
void TemperatureConfigDialog::slot_radioBtnHubTempClicked() { selectSource(SourceHub); }
void TemperatureConfigDialog::slot_radioBtnAverageTempClicked() { selectSource(SourceAverage); }

int TemperatureConfigDialog::sourceOf(const ScreenMonitorConfig *config) const
{
    return config->getTempretureConfigInfo()->getDataSource();
}

void TemperatureConfigDialog::setSourceOf(ScreenMonitorConfig *config, int source) const
{
    config->getTempretureConfigInfo()->setDataSource(enum_collection_data_source(source));
}

QString TemperatureConfigDialog::radioText(int index) const
{
    switch (index) {
    case 0: return tr("接收卡温度");
    case 1: return tr("灯板温度");
    case 2: return tr("HUB温度");
    default: return tr("平均值");
    }
}

// ---- voltage

VoltageConfigDialog::VoltageConfigDialog(MonitorStoreController *controller, QWidget *parent)
    : SourceConfigDialogBase(controller, parent,
                             {{SourceReceivingCard, Always},
                              {SourceMonitorCard, NeedsMonitorCard},
                              {SourceSmartModule, NeedsSmartModule},
                              {SourceHub, NeedsHub}},
                             1)
{
    // The texts come first, because the size hints measured below depend on them.
    updateLanguage();
    // 20 px, or the line of the text where the font needs more; the dialog
    // grows by what its rows grow.
    for (QRadioButton *radio : qAsConst(m_radios))
        m_radioHeight = qMax(m_radioHeight, radio->sizeHint().height());
    for (QRadioButton *radio : qAsConst(m_radios))
        radio->setFixedHeight(m_radioHeight);
    // 199 px is the height for rows of 20 px. With rows of 24 px, four radios add 4 px each,
    // giving 199 + 4 * 4 = 215.
    m_height = 199 + int(m_radios.size()) * (m_radioHeight - 20);
    setFixedSize(m_width, m_height);
    connect(m_radios.at(0), &QRadioButton::clicked, this, &VoltageConfigDialog::slot_radioBtnRecvCardVoltClicked);
    connect(m_radios.at(1), &QRadioButton::clicked, this, &VoltageConfigDialog::slot_radioBtnMonitorCardVoltClicked);
    connect(m_radios.at(2), &QRadioButton::clicked, this, &VoltageConfigDialog::slot_radioBtnLampVoltClicked);
    connect(m_radios.at(3), &QRadioButton::clicked, this, &VoltageConfigDialog::slot_radioBtnHUBVoltClicked);
    updateLanguage();
}

// Adds up the dialog from its parts, so hidden radios leave no empty space. Two radios of 20 px
// give 30 + 10 + 15 for the button row, 22 + 22 for the margins, 40 for the radios and 16 for the
// gap: 155 px, plus 4 px of lines and the title bar.
void VoltageConfigDialog::updateUIHeight(int shownRadios)
{
    // Keeps at least one row, so that a count of 0 can't make the spacing term negative.
    const int n = qMax(1, shownRadios);
    const int height = m_titleBar->height() + m_upperLine->height() + m_lowerLine->height() + m_buttonHeight
        + m_buttonTop + m_buttonBottom + m_radioTop + m_radioBottom + n * m_radioHeight + (n - 1) * m_radioSpacing;
    m_height = height;
    setFixedSize(m_width, height);
}

void VoltageConfigDialog::slot_radioBtnRecvCardVoltClicked() { selectSource(SourceReceivingCard); }
void VoltageConfigDialog::slot_radioBtnMonitorCardVoltClicked() { selectSource(SourceMonitorCard); }
void VoltageConfigDialog::slot_radioBtnLampVoltClicked() { selectSource(SourceSmartModule); }
void VoltageConfigDialog::slot_radioBtnHUBVoltClicked() { selectSource(SourceHub); }

int VoltageConfigDialog::sourceOf(const ScreenMonitorConfig *config) const
{
    return config->getVoltageConfigInfo()->getDataSource();
}

void VoltageConfigDialog::setSourceOf(ScreenMonitorConfig *config, int source) const
{
    config->getVoltageConfigInfo()->setDataSource(enum_collection_data_source(source));
}

// Voltage offers no average, so here the default branch is the HUB row.
QString VoltageConfigDialog::radioText(int index) const
{
    switch (index) {
    case 0: return tr("接收卡电压");
    case 1: return tr("监控卡电压");
    case 2: return tr("灯板电压");
    default: return tr("HUB电压");
    }
}
