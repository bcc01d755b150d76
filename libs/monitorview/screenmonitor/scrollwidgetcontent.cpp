/*
 * Fills a strip of sensor tiles for one cabinet. initData looks up the cabinet's readings and the
 * screen's configuration, then hands both to one init method per tile, which picks the tile's
 * value text, picture and hover panel rows. Temperature and humidity share fillReadingTile;
 * voltage, smoke and door follow their own rules. A feature that is switched off hides its tile,
 * while a collect switch that is off gives a disabled look. Pictures and bar colours come from the
 * style sheet in m_style by object name or "class" property, so the style has to be set again
 * after either changes.
 */
#include "scrollwidgetcontent.h"

#include "cabinetbaseitem.h"
#include "monitorstorecontroller.h"
#include "screenmonitorcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QVariant>

#include <cmath>
#include <optional>

using namespace ScreenMonitorCommon;

namespace {

// Fixed texts and picture keys of one tile. The two picture fields are object names that the style
// sheet matches, not file paths; only the movie is a resource path.
struct TileInfo
{
    const char *name;
    const char *normalPicture;
    const char *disabledPicture;
    const char *warningMovie;
};

// Indexed by Tile, so the entries must stay in the order of that enum. QT_TRANSLATE_NOOP only
// marks the names for extraction; tr() translates them at run time, and finds them because the
// context given here is the class name.
const TileInfo tileInfo[ScrollWidgetContent::TileCount] = {
    {QT_TRANSLATE_NOOP("ScrollWidgetContent", "温度"), "TempNormalImage", "TempDisableImage",
     ":/resource/image/main/icon_tempWarning@2x.gif"},
    {QT_TRANSLATE_NOOP("ScrollWidgetContent", "湿度"), "HumNormalImage", "HumDisableImage",
     ":/resource/image/main/icon_humidityWarning@2x.gif"},
    {QT_TRANSLATE_NOOP("ScrollWidgetContent", "电压"), "VolNormalImage", "VolDisableImage",
     ":/resource/image/main/icon_voltWarning@2x.gif"},
    {QT_TRANSLATE_NOOP("ScrollWidgetContent", "烟雾"), "SmogNormalImage", "SmogDisableImage",
     ":/resource/image/main/icon_fogWarning@2x.gif"},
    {QT_TRANSLATE_NOOP("ScrollWidgetContent", "箱门"), "DoorNormalImage", "DoorCloseDisableImage",
     ":/resource/image/main/icon_doorWarning@2x.gif"},
};

// Voltage has a second movie for the error state, next to the warning movie in its tileInfo entry.
const char *const voltErrorMovie = ":/resource/image/main/icon_voltError@2x.gif";
// Indexed by Tile as well, but with entries for temperature, humidity and voltage only. Smoke and
// door have no unit and must not be looked up here.
const char *const unitOf[] = {"°C", "%", "V"};

// The number a value text starts with, truncated; 0 when it holds none.
int truncatedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? int(value) : 0;
}

// A monitor card the configuration counts; null when a record is missing.
MonitorCardConfigInfo *monitorCardConfig(MonitorStoreController *controller, CabinetInScreenModelData *cabinet)
{
    // The controller is used unchecked, so callers test userConfigureReady() first.
    CabinetMonitorConfig *config = controller->getCabinetMonitorConfig(cabinet);
    return config ? config->getMonitorCardConfigInfo() : nullptr;
}

} // namespace

ScrollWidgetContent::ScrollWidgetContent(MonitorStoreController *controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_style(ScreenMonitorCommon::styleText())
{
    // The tiles must exist before retranslateRowNames at the end, which reaches the panel labels
    // through m_tiles.
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 20, 0, 20);
    for (int i = 0; i < TileCount; ++i) {
        auto *item = new ScrollWidgetContentItem(this);
        item->setFixedSize(265, 70);
        m_tiles[i] = item;
        m_names[i] = item->nameTextLabel();
        m_images[i] = item->imageLabel();
        m_values[i] = item->valueLabel();
        m_names[i]->setText(tr(tileInfo[i].name));
        m_images[i]->setObjectName(QString::fromLatin1(tileInfo[i].normalPicture));
        m_values[i]->setText(QStringLiteral("N/A"));
        // The movie gets no parent, so this class owns it and the destructor deletes it.
        m_movies[i] = new QMovie(QString::fromLatin1(tileInfo[i].warningMovie));
        m_images[i]->setMovie(m_movies[i]);
        m_movies[i]->stop();
        // Clearing takes the movie off the label again, so the tile starts with the style sheet
        // picture for the object name set above.
        m_images[i]->clear();
        // Smoke and door have no per-source readings to list, so their hover panel is turned off
        // here and no init method turns it on.
        if (i == FogTile || i == DoorTile)
            item->setToolTipVisible(false);
        layout->addWidget(item);
    }
    auto *split = new QLabel(this);
    split->setFixedWidth(1);
    split->setProperty("class", QStringLiteral("SplitLine"));
    layout->addWidget(split);
    layout->addStretch();
    // 1325 is five tiles of 265 pixels, and the spacing is 0. A change to the tile width or the
    // number of tiles has to be carried over here.
    setFixedWidth(5 * layout->spacing() + 1325);
    retranslateRowNames();
}

ScrollWidgetContent::~ScrollWidgetContent()
{
    // The movies have no parent, so nothing else frees them. The label lets go of its movie before
    // the movie is deleted. A new tile must be added to this list, or its movie is leaked.
    for (int i : {int(TempTile), int(HumTile), int(VolTile), int(DoorTile), int(FogTile)}) {
        m_movies[i]->stop();
        // The labels are held by QPointer and may already be gone, for example when another owner
        // deleted them after they were detached.
        if (m_images[i])
            m_images[i]->clear();
        delete m_movies[i];
    }
    // What removeWidgetsParent detached is deleted here; the rest goes with
    // its parent, so every widget goes once in either order.
    for (int i = 0; i < TileCount; ++i) {
        // A label that still sits inside a deleted tile goes with it, and its QPointer turns null,
        // so the loop below skips it. A widget that was given a new parent after being detached
        // belongs to that parent and is left alone.
        if (m_tiles[i] && !m_tiles[i]->parent())
            delete m_tiles[i];
        for (QPointer<QLabel> *label : {&m_names[i], &m_images[i], &m_values[i]}) {
            if (*label && !(*label)->parent())
                delete label->data();
        }
    }
}

// Tests the feature against the list passed in, whereas featureOn asks the controller's own
// configuration.
bool ScrollWidgetContent::getIsSupport(enum_userConfigure_type id, const QList<ConfigureProperty *> &list)
{
    return ScreenMonitorCommon::featureOn(id, list);
}

// The init methods test this before they rely on feature switches or on the cabinet's monitor
// configuration.
bool ScrollWidgetContent::userConfigureReady() const
{
    return m_controller && m_controller->getUserConfigureInfo();
}

bool ScrollWidgetContent::featureOn(enum_userConfigure_type id) const
{
    return ScreenMonitorCommon::featureOn(m_controller, id);
}

// Maps a data source to its reading set. SourceAverage has no set of its own and gives null like
// any unknown value, so fillReadingTile deals with it before calling this.
MonitorDataModel *ScrollWidgetContent::getMonitorData(MonitorStoreDataSet *sensors, enum_collection_data_source source)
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

// ---- pictures

void ScrollWidgetContent::applyPictureStyle(Tile which)
{
    // Setting the same sheet again is deliberate: a changed object name does not restyle a widget
    // by itself, so without this call the label would keep its former picture.
    m_images[which]->setStyleSheet(m_style);
}

// Stops the movie and empties the label so that the style sheet picture can show. The tile's
// enabled state is left as it is, and the caller still has to call applyPictureStyle.
void ScrollWidgetContent::normalPicture(Tile which)
{
    m_movies[which]->stop();
    m_images[which]->clear();
    m_images[which]->setObjectName(QString::fromLatin1(tileInfo[which].normalPicture));
}

// The picture name is a parameter because the door has two disabled pictures, one for open and one
// for closed. Nothing here undoes the disabled state; the init methods enable the tile again on a
// later fill.
void ScrollWidgetContent::disabledLook(Tile which, const QString &pictureName)
{
    m_movies[which]->stop();
    m_images[which]->clear();
    m_tiles[which]->setEnabled(false);
    m_tiles[which]->setToolTipVisible(false);
    m_images[which]->setObjectName(pictureName);
}

// The path is a parameter because voltage switches between its warning and its error movie on the
// same QMovie.
void ScrollWidgetContent::warningMovie(Tile which, const QString &path)
{
    QMovie *movie = m_movies[which];
    movie->stop();
    m_images[which]->clear();
    movie->setFileName(path);
    // clear() also detaches the movie from the label, so it has to be set again after the clearing
    // and before the start.
    m_images[which]->setMovie(movie);
    movie->start();
}

// ---- panel rows

QLabel *ScrollWidgetContent::rowName(Tile which, Row row) const
{
    // The switch has no default, so a compiler can warn when Row gains a value. Callers use the
    // result without a null check, which holds as long as each Row value has a case here and in
    // the two methods below.
    ScrollWidgetItemToolTip *panel = m_tiles[which]->getScrollWidgetItemToolTip();
    switch (row) {
    case Row::Scanner: return panel->getScannerCardName();
    case Row::Hub: return panel->getHubCardName();
    case Row::MonitorCard: return panel->getMonitorCardName();
    case Row::Lamp: return panel->getLampName();
    case Row::Average: return panel->getAverName();
    }
    return nullptr;
}

QLabel *ScrollWidgetContent::rowValue(Tile which, Row row) const
{
    ScrollWidgetItemToolTip *panel = m_tiles[which]->getScrollWidgetItemToolTip();
    switch (row) {
    case Row::Scanner: return panel->getScannerCardValue();
    case Row::Hub: return panel->getHubValue();
    case Row::MonitorCard: return panel->getMonitorCardValue();
    case Row::Lamp: return panel->getLampCardValue();
    case Row::Average: return panel->getAverValue();
    }
    return nullptr;
}

QProgressBar *ScrollWidgetContent::rowBar(Tile which, Row row) const
{
    ScrollWidgetItemToolTip *panel = m_tiles[which]->getScrollWidgetItemToolTip();
    switch (row) {
    case Row::Scanner: return panel->getScannerCardProgressBar();
    case Row::Hub: return panel->getHubProgressBar();
    case Row::MonitorCard: return panel->getMonitorCardProgressBar();
    case Row::Lamp: return panel->getLampCardProgressBar();
    case Row::Average: return panel->getAverProgressBar();
    }
    return nullptr;
}

// Name, value and bar switch together, so a row is not left half shown.
void ScrollWidgetContent::setRowVisible(Tile which, Row row, bool visible)
{
    rowName(which, row)->setVisible(visible);
    rowValue(which, row)->setVisible(visible);
    rowBar(which, row)->setVisible(visible);
}

// Only stores the class. The bar takes on the new colours when its style sheet is set again, which
// both callers do as their last step.
void ScrollWidgetContent::setBarClass(QProgressBar *bar, const char *styleClass)
{
    bar->setProperty("class", QString::fromLatin1(styleClass));
}

// Fills one source's row from its reading set, which may be null. Only temperature, humidity and
// voltage are valid tiles here, because the unit is looked up by tile, and screenConfig must not
// be null.
void ScrollWidgetContent::fillRow(Tile which, Row row, MonitorDataModel *set, ScreenMonitorConfig *screenConfig)
{
    QProgressBar *bar = rowBar(which, row);
    QString text;
    int minimum = 0;
    int maximum = 100;
    if (which == TempTile) {
        const bool warning = getTempValueIsWarning(set, screenConfig->getTempretureConfigInfo(), text);
        setBarClass(bar, warning ? "ProgressWarningBar" : "ProgressNormalBar");
        // Temperature runs from -19 to 79, so readings below zero still fit on the bar. Humidity
        // keeps 0 to 100 and voltage uses 0 to 12.
        minimum = -19;
        maximum = 79;
    } else if (which == HumTile) {
        const bool warning = getHumValueIsWarning(set, screenConfig->getHumidityConfigInfo(), text);
        setBarClass(bar, warning ? "ProgressWarningBar" : "ProgressNormalBar");
    } else {
        const int state = getVolValueIsWarning(set, screenConfig->getVoltageConfigInfo(), text);
        // State 0 is normal, 1 is an error and 2 a warning, as returned by getVolValueIsWarning.
        setBarClass(bar, state == 0 ? "ProgressNormalBar" : state == 1 ? "ProgressErrorBar" : "ProgressWarningBar");
        maximum = 12;
    }
    // The range must come before the value, because QProgressBar ignores a value outside its
    // current range: -5 would be dropped while the range still started at 0.
    bar->setRange(minimum, maximum);
    if (text == QLatin1String("N/A")) {
        rowValue(which, row)->setText(text);
        bar->setValue(minimum);
    } else {
        rowValue(which, row)->setText(text + QString::fromUtf8(unitOf[which]));
        // The bar takes whole numbers, so it gets the truncated reading, parsed from the text
        // without its unit.
        bar->setValue(truncatedNumber(text));
    }
    bar->setStyleSheet(m_style);
}

// Serves temperature and humidity only; the voltage panel hides its average row.
void ScrollWidgetContent::fillAverageRow(Tile which, double average, double threshold)
{
    QProgressBar *bar = rowBar(which, Row::Average);
    const bool temperature = which == TempTile;
    bar->setRange(temperature ? -19 : 0, temperature ? 79 : 100);
    // No valid reading gives no mean: shown as "N/A" rather than a number.
    if (!std::isfinite(average)) {
        setBarClass(bar, "ProgressNormalBar");
        bar->setValue(bar->minimum());
        rowValue(which, Row::Average)->setText(QStringLiteral("N/A"));
    } else {
        // The mean is truncated before the comparison, so with a threshold of 60 a mean of 60.9
        // becomes 60 and stays normal, while 61.0 warns.
        const int a = int(average);
        setBarClass(bar, a > threshold ? "ProgressWarningBar" : "ProgressNormalBar");
        bar->setValue(a);
        rowValue(which, Row::Average)->setText(QString::number(a) + QString::fromUtf8(unitOf[which]));
    }
    bar->setStyleSheet(m_style);
}

// ---- readings

bool ScrollWidgetContent::getTempValueIsWarning(MonitorDataModel *set, TempretureConfigInfo *config, QString &text)
{
    TemperatureModelData *record = set ? set->getTemperatureModelData() : nullptr;
    if (!record || !config)
        return true;
    if (!record->getIsValid()) {
        text = QStringLiteral("N/A");
        return true;
    }
    text = numberText(record->getDTempearature());
    return record->getDTempearature() > config->getThresholdVal();
}

// Follows the same rules as the temperature check, against the humidity threshold.
bool ScrollWidgetContent::getHumValueIsWarning(MonitorDataModel *set, HumidityConfigInfo *config, QString &text)
{
    HumidityModelData *record = set ? set->getHumidityModelData() : nullptr;
    if (!record || !config)
        return true;
    if (!record->getIsValid()) {
        text = QStringLiteral("N/A");
        return true;
    }
    text = numberText(record->getHumidity());
    return record->getHumidity() > config->getThresholdVal();
}

// Returns 0 for normal, 1 for an error and 2 for a warning. A missing record or configuration
// gives 2 and leaves text untouched, while an invalid reading gives 1 and "N/A".
int ScrollWidgetContent::getVolValueIsWarning(MonitorDataModel *set, VoltageConfigInfo *config, QString &text)
{
    VoltageModelData *record = set ? set->getVoltageModelData() : nullptr;
    if (!record || !config)
        return 2;
    if (!record->getIsValid()) {
        text = QStringLiteral("N/A");
        return 1;
    }
    const double v = record->getDVoltage();
    text = numberText(v);
    // The error limit is tested first, since a voltage that low would normally meet the warning
    // test too. With an error limit of 3.5 and a warning range of 4 to 5.5, 3.2 gives 1, 3.5 and
    // 4.0 give 2, 4.5 gives 0 and 5.5 gives 2, because both range ends count as warnings.
    if (v < config->getThresholdErrorValue())
        return 1;
    if (v <= config->getThresholdWarningValMin() || v >= config->getThresholdWarningValMax())
        return 2;
    return 0;
}

// ---- filling

void ScrollWidgetContent::initData(const QString &screenName, CabinetBaseItem *item)
{
    // Stored before the checks, so cabinetItem() returns the latest item, even null, when the fill
    // stops early. An early return leaves the tiles showing what they showed before.
    m_item = item;
    if (!m_controller || !item)
        return;
    CabinetInScreenModelData *cabinet = item->getCabinetInfo();
    if (!cabinet)
        return;
    // May be null; each init method handles a missing reading set itself.
    MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
    if (!m_controller->getMonitorConfigData())
        return;
    ScreenMonitorConfig *screenConfig = m_controller->getScreenMonitorConfig(screenName);
    if (!screenConfig)
        return;
    initTempData(cabinet, sensors, screenConfig);
    initHumData(cabinet, sensors, screenConfig);
    initVolData(cabinet, sensors, screenConfig);
    initFogData(cabinet, sensors, screenConfig);
    initCableData(cabinet, sensors, screenConfig);
}

// Common part of the temperature and humidity tiles: shows the tile, then picks value and picture
// from the mean, from an absent monitor card or from one source's reading. The caller fills the
// panel rows only when this returns true.
bool ScrollWidgetContent::fillReadingTile(const ReadingTile &reading, CabinetInScreenModelData *cabinet,
                                          MonitorStoreDataSet *sensors, int source, bool collecting)
{
    const Tile which = reading.tile;
    ScrollWidgetContentItem *tileItem = m_tiles[which];
    // Undoes what an earlier fill may have left behind: a hidden tile, the disabled look or a
    // hover panel that was turned off.
    tileItem->show();
    tileItem->setEnabled(true);
    tileItem->setToolTipVisible(true);
    const QString disabled = QString::fromLatin1(tileInfo[which].disabledPicture);
    const QString warning = QString::fromLatin1(tileInfo[which].warningMovie);
    auto valueText = [&reading](double v) -> QString { return numberText(v) + reading.unit; };
    // Not collecting: the disabled look, and no panel rows.
    auto offWhenNotCollecting = [&](bool heeded) {
        if (!heeded || collecting)
            return false;
        disabledLook(which, disabled);
        applyPictureStyle(which);
        return true;
    };

    // The mean comes from the controller rather than from one reading set, so this case works
    // without sensors and has to come before the lookup by source.
    if (source == SourceAverage) {
        const double v = m_controller->getTempAvergeValue(cabinet, reading.averageOf);
        m_values[which]->setText(std::isfinite(v) ? valueText(v) : QStringLiteral("N/A"));
        if (offWhenNotCollecting(reading.collectSwitchOnEverySource))
            return false;
        // A NaN mean compares false here, so a tile showing "N/A" for it gets the normal picture.
        if (v > reading.pictureLimit)
            warningMovie(which, warning);
        else
            normalPicture(which);
        applyPictureStyle(which);
        return true;
    }
    if (source == SourceMonitorCard) {
        if (!getMonitorData(sensors, SourceMonitorCard))
            return false;
        MonitorCardConfigInfo *card = monitorCardConfig(m_controller, cabinet);
        if (!card)
            return false;
        // With no card fitted there is nothing to read. Both looks return true, so the caller goes
        // on to fill the panel rows.
        if (card->getMonitorCardCount() == 0) {
            m_values[which]->setText(QStringLiteral("N/A"));
            if (collecting)
                normalPicture(which);
            else
                disabledLook(which, disabled);
            applyPictureStyle(which);
            return true;
        }
    }
    MonitorDataModel *set = getMonitorData(sensors, enum_collection_data_source(source));
    double v = 0;
    // Three outcomes: no value when the set or its record is missing, false for an invalid
    // reading, true for a valid one. The read function is called only with a set, so it need not
    // test for null.
    const std::optional<bool> valid = set ? reading.read(set, &v) : std::nullopt;
    if (!valid)
        return false;
    m_values[which]->setText(*valid ? valueText(v) : QStringLiteral("N/A"));
    // Temperature obeys the switch on each source, humidity only on the monitor card. Humidity
    // taken from the receiving card therefore keeps its normal or warning picture while collection
    // is off.
    if (offWhenNotCollecting(reading.collectSwitchOnEverySource || source == SourceMonitorCard))
        return false;
    // An invalid reading is judged by invalidWarns alone, not by its number: it starts the movie
    // for temperature and gives the normal picture for humidity.
    if ((*valid && v > reading.pictureLimit) || (!*valid && reading.invalidWarns))
        warningMovie(which, warning);
    else
        normalPicture(which);
    applyPictureStyle(which);
    return true;
}

void ScrollWidgetContent::initTempData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                                       ScreenMonitorConfig *screenConfig)
{
    if (!userConfigureReady() || !cabinet || !screenConfig)
        return;
    // The tile stays hidden until a later fill finds the feature on, when fillReadingTile shows it
    // again.
    if (!featureOn(FeatureTemperature)) {
        m_tiles[TempTile]->hide();
        return;
    }
    TempretureConfigInfo *config = screenConfig->getTempretureConfigInfo();
    if (!config)
        return;
    ScrollWidgetContentItem *tileItem = m_tiles[TempTile];
    // Every source heeds the collect switch; an invalid reading warns.
    ReadingTile reading;
    reading.tile = TempTile;
    reading.averageOf = CollectTemperature;
    reading.unit = QStringLiteral("°C");
    reading.pictureLimit = config->getThresholdVal();
    reading.collectSwitchOnEverySource = true;
    reading.invalidWarns = true;
    reading.read = [](MonitorDataModel *set, double *value) -> std::optional<bool> {
        TemperatureModelData *record = set->getTemperatureModelData();
        if (!record)
            return std::nullopt;
        *value = record->getDTempearature();
        return record->getIsValid();
    };
    if (!fillReadingTile(reading, cabinet, sensors, config->getDataSource(), config->getIsCollect()))
        return;

    // Counts the source rows in the panel, starting with the receiving card row, which is filled
    // in any case. The average row is not counted.
    int shown = 1;
    fillRow(TempTile, Row::Scanner, sensors ? sensors->scannerMonitorData() : nullptr, screenConfig);
    const bool hub = featureOn(FeatureHub) && screenConfig->getIsCollectHubCardInfo();
    setRowVisible(TempTile, Row::Hub, hub);
    if (hub) {
        fillRow(TempTile, Row::Hub, sensors ? sensors->hubMonitorData() : nullptr, screenConfig);
        ++shown;
    }
    setRowVisible(TempTile, Row::MonitorCard, false);
    fillAverageRow(TempTile, m_controller->getTempAvergeValue(cabinet, CollectTemperature), config->getThresholdVal());
    const bool lamp = featureOn(FeatureSmartModule) && screenConfig->getIsCollectMonitorCardInfo();
    setRowVisible(TempTile, Row::Lamp, lamp);
    if (lamp) {
        fillRow(TempTile, Row::Lamp, sensors ? sensors->cmartModuleMonitorData() : nullptr, screenConfig);
        ++shown;
    }
    // A single source would only repeat what the tile shows, so the panel needs at least two. With
    // hub and lamp both off the count stays 1 and the panel is turned off; either one brings it to
    // 2.
    if (shown < 2)
        tileItem->setToolTipVisible(false);
}

void ScrollWidgetContent::initHumData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                                      ScreenMonitorConfig *screenConfig)
{
    if (!userConfigureReady() || !cabinet || !screenConfig)
        return;
    if (!featureOn(FeatureHumidity)) {
        m_tiles[HumTile]->hide();
        return;
    }
    HumidityConfigInfo *config = screenConfig->getHumidityConfigInfo();
    if (!config)
        return;
    ScrollWidgetContentItem *tileItem = m_tiles[HumTile];
    // Only the monitor card heeds the collect switch, an invalid reading
    // does not warn, and the picture warns only above 100 %; the panel rows
    // use the configured threshold.
    ReadingTile reading;
    reading.tile = HumTile;
    reading.averageOf = CollectHumidity;
    reading.unit = QStringLiteral("%");
    reading.pictureLimit = 100.0;
    reading.collectSwitchOnEverySource = false;
    reading.invalidWarns = false;
    reading.read = [](MonitorDataModel *set, double *value) -> std::optional<bool> {
        HumidityModelData *record = set->getHumidityModelData();
        if (!record)
            return std::nullopt;
        *value = record->getHumidity();
        return record->getIsValid();
    };
    if (!fillReadingTile(reading, cabinet, sensors, config->getDataSource(), config->getIsCollect()))
        return;

    // Starts at 0, unlike temperature, because the receiving card row is hidden for humidity. Two
    // of hub, monitor card and lamp are needed to keep the panel.
    int shown = 0;
    setRowVisible(HumTile, Row::Scanner, false);
    const bool hub = featureOn(FeatureHub) && screenConfig->getIsCollectHubCardInfo();
    setRowVisible(HumTile, Row::Hub, hub);
    if (hub) {
        fillRow(HumTile, Row::Hub, sensors ? sensors->hubMonitorData() : nullptr, screenConfig);
        ++shown;
    }
    if (screenConfig->getIsCollectMonitorCardInfo()) {
        MonitorCardConfigInfo *card = monitorCardConfig(m_controller, cabinet);
        // Without a card configuration the fill ends here, before the average and lamp rows are
        // updated.
        if (!card)
            return;
        const bool present = card->getMonitorCardCount() != 0;
        setRowVisible(HumTile, Row::MonitorCard, present);
        if (present) {
            fillRow(HumTile, Row::MonitorCard, sensors ? sensors->monitorCardMonitorData() : nullptr, screenConfig);
            ++shown;
        }
    } else {
        setRowVisible(HumTile, Row::MonitorCard, false);
    }
    fillAverageRow(HumTile, m_controller->getTempAvergeValue(cabinet, CollectHumidity), config->getThresholdVal());
    const bool lamp = featureOn(FeatureSmartModule) && screenConfig->getIsCollectMonitorCardInfo();
    setRowVisible(HumTile, Row::Lamp, lamp);
    if (lamp) {
        fillRow(HumTile, Row::Lamp, sensors ? sensors->cmartModuleMonitorData() : nullptr, screenConfig);
        ++shown;
    }
    if (shown < 2)
        tileItem->setToolTipVisible(false);
    // A style sheet set on the frame also applies to its child widgets, so this reaches beyond the
    // humidity tile.
    setStyleSheet(m_style);
}

// Does not use fillReadingTile, because voltage has three states and two movies. A missing
// configuration, reading set or cabinet record ends the fill before the tile is touched.
void ScrollWidgetContent::initVolData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                                      ScreenMonitorConfig *screenConfig)
{
    if (!cabinet || !screenConfig || !m_controller)
        return;
    VoltageConfigInfo *config = screenConfig->getVoltageConfigInfo();
    if (!config)
        return;
    const int source = config->getDataSource();
    // The source is a plain int, so the range is checked before the cast to the enum.
    if (source < SourceReceivingCard || source > SourceSmartModule)
        return;
    MonitorDataModel *set = getMonitorData(sensors, enum_collection_data_source(source));
    if (!set)
        return;
    VoltageModelData *record = set->getVoltageModelData();
    if (!userConfigureReady())
        return;
    CabinetMonitorConfig *cabinetConfig = m_controller->getCabinetMonitorConfig(cabinet);
    if (!cabinetConfig)
        return;
    MonitorCardConfigInfo *card = cabinetConfig->getMonitorCardConfigInfo();
    ScrollWidgetContentItem *tileItem = m_tiles[VolTile];
    if (!featureOn(FeatureVoltage)) {
        tileItem->hide();
        return;
    }
    tileItem->show();
    const QString disabled = QString::fromLatin1(tileInfo[VolTile].disabledPicture);
    const bool collecting = screenConfig->getIsCollectVoltage();

    if (source == SourceMonitorCard && (!card || card->getMonitorCardCount() == 0)) {
        if (!card)
            return;
        m_values[VolTile]->setText(QStringLiteral("N/A"));
        if (collecting)
            normalPicture(VolTile);
        else
            disabledLook(VolTile, disabled);
    } else {
        // The record may still be null although the set exists. It then counts as invalid, and the
        // 0.0 used for the voltage is not compared with any limit.
        const bool valid = record && record->getIsValid();
        const double v = record ? record->getDVoltage() : 0.0;
        m_values[VolTile]->setText(valid ? numberText(v) + QStringLiteral("V") : QStringLiteral("N/A"));
        if (!collecting) {
            disabledLook(VolTile, disabled);
        } else {
            tileItem->setEnabled(true);
            tileItem->setToolTipVisible(true);
            // Same limits in the same order as getVolValueIsWarning, which colours the panel bars;
            // change both together so that tile and panel agree. An invalid reading shows the
            // error movie, not the warning one.
            if (!valid || v < config->getThresholdErrorValue())
                warningMovie(VolTile, QString::fromLatin1(voltErrorMovie));
            else if (v <= config->getThresholdWarningValMin() || v >= config->getThresholdWarningValMax())
                warningMovie(VolTile, QString::fromLatin1(tileInfo[VolTile].warningMovie));
            else
                normalPicture(VolTile);
        }
    }
    // One restyle after both branches applies whichever object name was chosen above.
    applyPictureStyle(VolTile);

    int shown = 1;
    fillRow(VolTile, Row::Scanner, sensors ? sensors->scannerMonitorData() : nullptr, screenConfig);
    // The hub row is only hidden here, never filled.
    if (!featureOn(FeatureHub))
        setRowVisible(VolTile, Row::Hub, false);
    else
        ++shown;
    if (screenConfig->getIsCollectMonitorCardInfo()) {
        if (!card)
            return;
        const bool present = card->getMonitorCardCount() != 0;
        setRowVisible(VolTile, Row::MonitorCard, present);
        if (present) {
            fillRow(VolTile, Row::MonitorCard, sensors ? sensors->monitorCardMonitorData() : nullptr, screenConfig);
            ++shown;
        }
    } else {
        setRowVisible(VolTile, Row::MonitorCard, false);
    }
    setRowVisible(VolTile, Row::Average, false);
    const bool lamp = featureOn(FeatureSmartModule) && screenConfig->getIsCollectMonitorCardInfo();
    setRowVisible(VolTile, Row::Lamp, lamp);
    if (lamp) {
        fillRow(VolTile, Row::Lamp, sensors ? sensors->cmartModuleMonitorData() : nullptr, screenConfig);
        ++shown;
    }
    if (shown < 2)
        tileItem->setToolTipVisible(false);
}

// Smoke is read from the monitor card set only, so without that set the tile stays as it was. The
// state is kept in m_smokeState so that updateLanguage can write the text again without the
// reading.
void ScrollWidgetContent::initFogData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                                      ScreenMonitorConfig *screenConfig)
{
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    if (!set || !cabinet || !screenConfig)
        return;
    SmokeModelData *record = set->getSmokeModelData();
    if (!userConfigureReady())
        return;
    if (!featureOn(FeatureSmoke)) {
        m_tiles[FogTile]->hide();
        applyPictureStyle(FogTile);
        return;
    }
    MonitorCardConfigInfo *card = monitorCardConfig(m_controller, cabinet);
    if (!card || !record)
        return;
    const QString disabled = QString::fromLatin1(tileInfo[FogTile].disabledPicture);
    const bool collecting = screenConfig->getIsCollectFogStatus();
    if (card->getMonitorCardCount() == 0) {
        m_values[FogTile]->setText(QStringLiteral("N/A"));
        // None stands for "N/A", which needs no translation, so updateLanguage leaves the text
        // alone.
        m_smokeState = SmokeState::None;
        if (collecting)
            normalPicture(FogTile);
        else
            disabledLook(FogTile, disabled);
    } else {
        m_tiles[FogTile]->show();
        const bool smoke = record->getStausSmoke();
        m_smokeState = smoke ? SmokeState::Alarm : SmokeState::Normal;
        m_values[FogTile]->setText(smoke ? tr("告警") : tr("正常"));
        if (!collecting) {
            disabledLook(FogTile, disabled);
        } else {
            m_tiles[FogTile]->setEnabled(true);
            // An invalid reading counts as smoke while collecting: a record that says no smoke but
            // is not valid first gets the normal text, then is overwritten with the alarm text,
            // state and movie.
            if (!record->getIsValid()) {
                m_values[FogTile]->setText(tr("告警"));
                m_smokeState = SmokeState::Alarm;
                warningMovie(FogTile, QString::fromLatin1(tileInfo[FogTile].warningMovie));
            } else if (smoke) {
                warningMovie(FogTile, QString::fromLatin1(tileInfo[FogTile].warningMovie));
            } else {
                normalPicture(FogTile);
            }
        }
    }
    applyPictureStyle(FogTile);
}

// Fills the door tile, in the same steps as the smoke tile and also from the monitor card set
// only.
void ScrollWidgetContent::initCableData(CabinetInScreenModelData *cabinet, MonitorStoreDataSet *sensors,
                                        ScreenMonitorConfig *screenConfig)
{
    MonitorDataModel *set = sensors ? sensors->monitorCardMonitorData() : nullptr;
    if (!set || !cabinet || !screenConfig)
        return;
    GateModelData *record = set->getGateModelData();
    if (!userConfigureReady())
        return;
    if (!featureOn(FeatureDoor)) {
        m_tiles[DoorTile]->hide();
        applyPictureStyle(DoorTile);
        return;
    }
    MonitorCardConfigInfo *card = monitorCardConfig(m_controller, cabinet);
    if (!card || !record)
        return;
    const bool open = record->getStatusGate();
    // The disabled picture depends on the door's status, so it is chosen here instead of being
    // taken from tileInfo.
    const QString disabled = open ? QStringLiteral("DoorOpenDisableImage") : QStringLiteral("DoorCloseDisableImage");
    const bool collecting = screenConfig->getIsCollectGateStatus();
    if (card->getMonitorCardCount() == 0) {
        m_values[DoorTile]->setText(QStringLiteral("N/A"));
        m_doorState = DoorState::None;
        if (collecting)
            normalPicture(DoorTile);
        else
            disabledLook(DoorTile, disabled);
    } else {
        m_tiles[DoorTile]->show();
        m_doorState = open ? DoorState::Open : DoorState::Closed;
        m_values[DoorTile]->setText(open ? tr("开启") : tr("关闭"));
        if (!collecting) {
            disabledLook(DoorTile, disabled);
        } else {
            m_tiles[DoorTile]->setEnabled(true);
            // An invalid reading is shown as an open door, whatever status the record holds, so a
            // failed reading warns instead of passing for closed.
            if (!record->getIsValid()) {
                m_values[DoorTile]->setText(tr("开启"));
                m_doorState = DoorState::Open;
                warningMovie(DoorTile, QString::fromLatin1(tileInfo[DoorTile].warningMovie));
            } else if (open) {
                warningMovie(DoorTile, QString::fromLatin1(tileInfo[DoorTile].warningMovie));
            } else {
                normalPicture(DoorTile);
            }
        }
    }
    applyPictureStyle(DoorTile);
}

// ---- language and teardown

void ScrollWidgetContent::retranslateRowNames()
{
    rowName(TempTile, Row::Scanner)->setText(tr("接收卡温度"));
    rowName(TempTile, Row::Hub)->setText(tr("Hub温度"));
    rowName(TempTile, Row::Average)->setText(tr("平均数温度"));
    rowName(TempTile, Row::Lamp)->setText(tr("灯板温度"));
    rowName(HumTile, Row::Hub)->setText(tr("Hub湿度"));
    rowName(HumTile, Row::MonitorCard)->setText(tr("监控卡湿度"));
    rowName(HumTile, Row::Average)->setText(tr("平均数湿度"));
    rowName(HumTile, Row::Lamp)->setText(tr("灯板湿度"));
    rowName(VolTile, Row::Scanner)->setText(tr("接收卡电压"));
    rowName(VolTile, Row::MonitorCard)->setText(tr("监控卡电压"));
    rowName(VolTile, Row::Lamp)->setText(tr("灯板电压"));
}

// Rewrites the texts that depend on the language, without new readings. Numbers and "N/A" stay as
// they are; the smoke and door texts are rebuilt from the states stored by the last fill.
void ScrollWidgetContent::updateLanguage()
{
    for (int i = 0; i < TileCount; ++i)
        m_names[i]->setText(tr(tileInfo[i].name));
    retranslateRowNames();
    if (m_smokeState == SmokeState::Normal)
        m_values[FogTile]->setText(tr("正常"));
    else if (m_smokeState == SmokeState::Alarm)
        m_values[FogTile]->setText(tr("告警"));
    if (m_doorState == DoorState::Closed)
        m_values[DoorTile]->setText(tr("关闭"));
    else if (m_doorState == DoorState::Open)
        m_values[DoorTile]->setText(tr("开启"));
}

// Detaches the tiles and also the labels inside them, so deleting the former parent no longer
// deletes them. From then on they belong to whoever gives them a new parent; those left without
// one are deleted by the destructor. Qt hides a widget when its parent changes, so a new owner has
// to show it again.
void ScrollWidgetContent::removeWidgetsParent()
{
    for (int i = 0; i < TileCount; ++i) {
        if (m_tiles[i])
            m_tiles[i]->setParent(nullptr);
        for (QPointer<QLabel> *label : {&m_names[i], &m_images[i], &m_values[i]}) {
            if (*label)
                (*label)->setParent(nullptr);
        }
    }
}
