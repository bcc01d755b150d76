/*
 * Checks the widgets that show the monitoring of one cabinet: the sensor strip, the step scroller,
 * the fan, power, ribbon cable and lamp panel pages, and the page that holds them. A test that
 * needs data builds a Cabinet, changes its configuration or readings, takes a canvas item and
 * passes it to initData with the screen name. Readings must be set before the item is taken,
 * because the item carries a copy; configuration is looked up in the controller at initData, so it
 * may change between two calls with the same item. Results are read back through the widgets'
 * accessors, and flashing is driven by calling the timer slot directly.
 */
#include "cabinetbaseitem.h"
#include "cabinetmonitorwidget.h"
#include "lamppanelmonitorwidget.h"
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorviewresources.h"
#include "powermonitorwidgets.h"
#include "scrollwidget.h"
#include "scrollwidgetcontent.h"
#include "windingmonitorwidget.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMovie>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MonitorModelBuilder;
using namespace MonitorSensorBuilder;

namespace {

// Key shared by the stored screen, its configuration and the initData calls; a name without a
// configuration takes the path tested at the end of monitorCardIcon.
const QString screenName = QStringLiteral("S1");

// One online cabinet with normal readings, every feature and switch on.
struct Cabinet
{
    // The widgets under test are built with a pointer to this controller, so a test declares its
    // Cabinet before them and it is destroyed after them. The three pointers below come from
    // helpers working on the controller and are not deleted here.
    MonitorStoreController controller;
    ScreenMonitorConfig *screen = nullptr;
    CabinetMonitorConfig *config = nullptr;
    CabinetInScreenModelData *record = nullptr;

    // The order matters: the screen must be in the store before its cabinet can be fetched, and
    // the cabinet configuration needs both the screen configuration and the record. The limits set
    // here are the ones the expected values below rely on: temperature 35, humidity 80, voltage
    // error 3.4 and voltage warning 3.8 to 5.5. The data sources also decide which set a test has
    // to change, scanner() for temperature and voltage, monitor() for humidity.
    Cabinet()
    {
        addScreen(&controller, screenName, {MonitorModelBuilder::cabinet(0, 0, 128, 128, 0)});
        record = heldCabinets(&controller, screenName).first();
        fillNormal(record);
        setAllFeatures(&controller, true);
        screen = addScreenConfig(&controller, screenName);
        screen->getTempretureConfigInfo()->setDataSource(SourceReceivingCard);
        screen->getTempretureConfigInfo()->setThresholdVal(35);
        screen->getHumidityConfigInfo()->setDataSource(SourceMonitorCard);
        screen->getHumidityConfigInfo()->setThresholdVal(80);
        screen->getVoltageConfigInfo()->setDataSource(SourceReceivingCard);
        screen->getVoltageConfigInfo()->setThresholdErrorValue(3.4);
        screen->getVoltageConfigInfo()->setThresholdWarningValMin(3.8);
        screen->getVoltageConfigInfo()->setThresholdWarningValMax(5.5);
        config = addCabinetConfig(screen, record);
    }
    // Both accessors return the live set in the store. A change made through them reaches items
    // taken afterwards, not one that already exists.
    MonitorDataModel *scanner() const { return record->getMonitorDataModel()->scannerMonitorData(); }
    MonitorDataModel *monitor() const { return record->getMonitorDataModel()->monitorCardMonitorData(); }
    // The canvas item works on its own copy: made after the model is set up.
    std::unique_ptr<CabinetBaseItem> item() const { return std::make_unique<CabinetBaseItem>(record); }
};

// The class property is what tells the looks of a bar apart in these tests. A bar on which it was
// not set gives an empty string and so fails the comparison. Tests that fetch a column of the same
// name must call this as ::barClass, because the local variable hides the function.
QString barClass(QProgressBar *bar)
{
    return bar->property("class").toString();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot with the suffix _data
// supplies rows. The tests build their own data and widgets, so they do not depend on the order in
// which they run.
class TestCabinetPages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the resources are there before a widget is
    // built.
    void initTestCase() { MonitorViewResources::init(); }

    // ---- sensor strip

    void temperatureTile_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("tileText");
        QTest::addColumn<bool>("movie");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("barClass");
        // The limit is exclusive: 35.5 warns, while 35 itself is still normal. The tile keeps the
        // fraction, but the bar takes whole degrees, so 35.5 puts it at 35.
        QTest::newRow("35.5 above 35") << 35.5 << true << "35.5°C" << true << "35.5°C" << 35 << "ProgressWarningBar";
        QTest::newRow("35 at threshold") << 35.0 << true << "35°C" << false << "35°C" << 35 << "ProgressNormalBar";
        // 20 would be well below the limit, but the reading is marked invalid. With a single card
        // as source that counts as a warning: the movie runs, the text is N/A and the bar drops to
        // -19. With the average as source nothing warns, see averageTemperature.
        QTest::newRow("invalid") << 20.0 << false << "N/A" << true << "N/A" << -19 << "ProgressWarningBar";
    }
    void temperatureTile()
    {
        QFETCH(double, value);
        QFETCH(bool, valid);
        QFETCH(QString, tileText);
        QFETCH(bool, movie);
        QFETCH(QString, rowText);
        QFETCH(int, bar);
        QFETCH(QString, barClass);
        Cabinet c;
        setTemperature(c.scanner(), value, valid);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        ScrollWidgetContentItem *tile = strip.tile(ScrollWidgetContent::TempTile);
        QCOMPARE(tile->valueLabel()->text(), tileText);
        QCOMPARE(strip.movie(ScrollWidgetContent::TempTile)->state() == QMovie::Running, movie);
        // The object name stays that of the normal picture even in the rows that warn; the warning
        // is carried by the movie alone. Only a tile that does not collect gets another name.
        QCOMPARE(tile->imageLabel()->objectName(), QStringLiteral("TempNormalImage"));
        QVERIFY(strip.movie(ScrollWidgetContent::TempTile)->isValid());
        ScrollWidgetItemToolTip *panel = tile->getScrollWidgetItemToolTip();
        QCOMPARE(panel->getScannerCardValue()->text(), rowText);
        QCOMPARE(panel->getScannerCardProgressBar()->value(), bar);
        // The qualified name is needed because the fetched column barClass hides the function.
        QCOMPARE(::barClass(panel->getScannerCardProgressBar()), barClass);
        QCOMPARE(panel->getScannerCardName()->text(), QStringLiteral("接收卡温度"));
        QVERIFY(tile->toolTipEnabled());
        // Hub and lamp-panel rows come from their own sets; the average counts every valid set.
        QVERIFY(!panel->getHubValue()->isHidden());
        // These two rows keep the 30 degrees from fillNormal, as the test changes only the
        // receiving card.
        QCOMPARE(panel->getHubValue()->text(), QStringLiteral("30°C"));
        QCOMPARE(panel->getLampCardValue()->text(), QStringLiteral("30°C"));
        QVERIFY(panel->getMonitorCardValue()->isHidden());
        // Three sets stay at 30 degrees, which gives the 90. With 35.5 on the receiving card the
        // mean is 125.5 / 4 = 31.375, shown as 31°C because the fraction is cut off. An invalid
        // receiving card drops out of both sum and divisor: 90 / 3 = 30. The monitor card counts
        // in the mean although its own row is hidden.
        const double mean = valid ? (value + 90) / 4 : 30;
        QCOMPARE(panel->getAverValue()->text(), QString::number(int(mean)) + QStringLiteral("°C"));
    }

    void averageTemperature()
    {
        Cabinet c;
        c.screen->getTempretureConfigInfo()->setDataSource(SourceAverage);
        // The four sets that enter the average. Giving them one common value makes the mean equal
        // to it, 36.5, which is above the limit of 35 and starts the movie.
        const auto sets = {c.scanner(), c.monitor(), c.record->getMonitorDataModel()->hubMonitorData(),
                           c.record->getMonitorDataModel()->cmartModuleMonitorData()};
        for (MonitorDataModel *set : sets)
            setTemperature(set, 36.5);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        QCOMPARE(strip.tile(ScrollWidgetContent::TempTile)->valueLabel()->text(), QStringLiteral("36.5°C"));
        QCOMPARE(strip.movie(ScrollWidgetContent::TempTile)->state(), QMovie::Running);

        // No valid reading has no mean: no number is made up and nothing warns.
        for (MonitorDataModel *set : sets)
            setTemperature(set, 90, false);
        // A new item is needed, since the first one still carries the readings of 36.5. The strip
        // is reused on purpose: its movie is running at this point, so the second initData also
        // has to stop it.
        auto none = c.item();
        strip.initData(screenName, none.get());
        QCOMPARE(strip.tile(ScrollWidgetContent::TempTile)->valueLabel()->text(), QStringLiteral("N/A"));
        QCOMPARE(strip.movie(ScrollWidgetContent::TempTile)->state(), QMovie::NotRunning);
        ScrollWidgetItemToolTip *panel = strip.tile(ScrollWidgetContent::TempTile)->getScrollWidgetItemToolTip();
        QCOMPARE(panel->getAverValue()->text(), QStringLiteral("N/A"));
        // Without a mean the bar goes to -19, the same position as for an invalid single reading.
        QCOMPARE(panel->getAverProgressBar()->value(), -19);
    }

    void temperatureTileStates()
    {
        Cabinet c;
        // Turning off collection for temperature disables the whole tile, and with it the panel on
        // hover, although the hub and lamp panel rows would have readings.
        c.screen->getTempretureConfigInfo()->setIsCollect(false);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        ScrollWidgetContentItem *tile = strip.tile(ScrollWidgetContent::TempTile);
        QCOMPARE(tile->imageLabel()->objectName(), QStringLiteral("TempDisableImage"));
        QVERIFY(!tile->isEnabled());
        QVERIFY(!tile->toolTipEnabled());

        // Neither hub nor lamp-panel row: no panel on hover.
        Cabinet plain;
        // The monitor card switch has to go off together with the hub switch; with both on, as in
        // temperatureTile, the panel is enabled.
        plain.screen->setIsCollectHubCardInfo(false);
        plain.screen->setIsCollectMonitorCardInfo(false);
        ScrollWidgetContent other(&plain.controller);
        auto otherItem = plain.item();
        other.initData(screenName, otherItem.get());
        QVERIFY(!other.tile(ScrollWidgetContent::TempTile)->toolTipEnabled());

        // A feature missing from the list hides its tile.
        Cabinet missing;
        // setFeatures replaces the full list made by the fixture. Temperature and smoke are now
        // absent, so their tiles are hidden, while humidity is listed and stays.
        setFeatures(&missing.controller, {{FeatureHumidity, true}, {FeatureVoltage, true}});
        ScrollWidgetContent third(&missing.controller);
        auto thirdItem = missing.item();
        third.initData(screenName, thirdItem.get());
        QVERIFY(third.tile(ScrollWidgetContent::TempTile)->isHidden());
        QVERIFY(third.tile(ScrollWidgetContent::FogTile)->isHidden());
        QVERIFY(!third.tile(ScrollWidgetContent::HumTile)->isHidden());
    }

    // The collect switch off: the temperature tile takes its disabled look
    // whatever its source; the humidity tile only when it reads the monitor
    // card, else it keeps showing its reading.
    void collectSwitchByTileAndSource_data()
    {
        // The enum values travel as int, a type the test data table knows without registration,
        // and the test casts them back.
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("temperature, average") << int(ScrollWidgetContent::TempTile) << int(SourceAverage) << true
                                              << "30°C";
        QTest::newRow("temperature, receiving card")
            << int(ScrollWidgetContent::TempTile) << int(SourceReceivingCard) << true << "30°C";
        QTest::newRow("temperature, monitor card")
            << int(ScrollWidgetContent::TempTile) << int(SourceMonitorCard) << true << "30°C";
        QTest::newRow("humidity, average") << int(ScrollWidgetContent::HumTile) << int(SourceAverage) << false
                                           << "50%";
        QTest::newRow("humidity, receiving card")
            << int(ScrollWidgetContent::HumTile) << int(SourceReceivingCard) << false << "50%";
        // The one humidity row that is disabled. Even here the text stays at 50%: the switch
        // changes the look of the tile, not its value.
        QTest::newRow("humidity, monitor card")
            << int(ScrollWidgetContent::HumTile) << int(SourceMonitorCard) << true << "50%";
    }
    void collectSwitchByTileAndSource()
    {
        QFETCH(int, tile);
        QFETCH(int, source);
        QFETCH(bool, disabled);
        QFETCH(QString, text);
        Cabinet c;
        const auto sets = {c.scanner(), c.monitor(), c.record->getMonitorDataModel()->hubMonitorData(),
                           c.record->getMonitorDataModel()->cmartModuleMonitorData()};
        // All four sets get the same readings, so each source, the average included, gives 30°C
        // and 50%. Differences between the rows can then come only from the switch and the source.
        // Both values are also below their limits of 35 and 80, so no movie is expected to run.
        for (MonitorDataModel *set : sets) {
            setTemperature(set, 30);
            setHumidity(set, 50);
        }
        const bool temperature = tile == ScrollWidgetContent::TempTile;
        // Temperature and humidity have their own source and switch; only the pair belonging to
        // the tile of this row is changed.
        if (temperature) {
            c.screen->getTempretureConfigInfo()->setDataSource(enum_collection_data_source(source));
            c.screen->getTempretureConfigInfo()->setIsCollect(false);
        } else {
            c.screen->getHumidityConfigInfo()->setDataSource(enum_collection_data_source(source));
            c.screen->getHumidityConfigInfo()->setIsCollect(false);
        }
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        const auto which = ScrollWidgetContent::Tile(tile);
        ScrollWidgetContentItem *shown = strip.tile(which);
        QCOMPARE(shown->valueLabel()->text(), text);
        const QString prefix = temperature ? QStringLiteral("Temp") : QStringLiteral("Hum");
        // The picture name is put together from tile and state, for example TempDisableImage or
        // HumNormalImage.
        QCOMPARE(shown->imageLabel()->objectName(), prefix + (disabled ? "DisableImage" : "NormalImage"));
        QCOMPARE(shown->isEnabled(), !disabled);
        QCOMPARE(strip.movie(which)->state(), QMovie::NotRunning);
    }

    // The bar and the picture follow different limits. 95 is above the configured threshold of 80,
    // so the bar in the panel takes its warning look, while the picture on the tile stays still
    // and normal.
    void humidityPictureWarnsOnlyAboveHundred()
    {
        Cabinet c;
        setHumidity(c.monitor(), 95);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        ScrollWidgetContentItem *tile = strip.tile(ScrollWidgetContent::HumTile);
        QCOMPARE(tile->valueLabel()->text(), QStringLiteral("95%"));
        QCOMPARE(strip.movie(ScrollWidgetContent::HumTile)->state(), QMovie::NotRunning);
        QCOMPARE(tile->imageLabel()->objectName(), QStringLiteral("HumNormalImage"));
        QProgressBar *row = tile->getScrollWidgetItemToolTip()->getMonitorCardProgressBar();
        QCOMPARE(barClass(row), QStringLiteral("ProgressWarningBar"));
        QCOMPARE(row->value(), 95);
    }

    void voltageTile_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("movie");
        QTest::addColumn<QString>("barClass");
        // With an error value of 3.4 and a warning range of 3.8 to 5.5, only a value below 3.4 is
        // an error: 3.3 is, 3.4 is already a warning. Both ends of the range count as warnings
        // too, so normal lies strictly between 3.8 and 5.5, as 5.0 does.
        QTest::newRow("0.1 below the error value") << 3.3 << "voltError" << "ProgressErrorBar";
        QTest::newRow("equal to the error value") << 3.4 << "voltWarning" << "ProgressWarningBar";
        QTest::newRow("equal to the lower warning value") << 3.8 << "voltWarning" << "ProgressWarningBar";
        QTest::newRow("equal to the upper warning value") << 5.5 << "voltWarning" << "ProgressWarningBar";
        QTest::newRow("normal") << 5.0 << "" << "ProgressNormalBar";
    }
    void voltageTile()
    {
        QFETCH(double, value);
        QFETCH(QString, movie);
        QFETCH(QString, barClass);
        Cabinet c;
        setVoltage(c.scanner(), value);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        // A running movie alone does not tell an error from a warning, so the file name is checked
        // as well.
        QMovie *tileMovie = strip.movie(ScrollWidgetContent::VolTile);
        QCOMPARE(tileMovie->state() == QMovie::Running, !movie.isEmpty());
        if (!movie.isEmpty())
            QVERIFY(tileMovie->fileName().contains(movie));
        QProgressBar *row = strip.tile(ScrollWidgetContent::VolTile)->getScrollWidgetItemToolTip()->getScannerCardProgressBar();
        QCOMPARE(::barClass(row), barClass);
        // The bar takes whole volts with the fraction cut off: 3.8 gives 3 and 5.5 gives 5.
        QCOMPARE(row->value(), int(value));
    }

    void voltageAverageSourceKeepsTheTile()
    {
        Cabinet c;
        // With the average as source the voltage tile has no value and shows N/A. It still keeps
        // its place in the strip, even though the voltage feature is listed as off.
        c.screen->getVoltageConfigInfo()->setDataSource(SourceAverage);
        setFeatures(&c.controller, {{FeatureTemperature, true}, {FeatureVoltage, false}});
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        QCOMPARE(strip.tile(ScrollWidgetContent::VolTile)->valueLabel()->text(), QStringLiteral("N/A"));
        QVERIFY(!strip.tile(ScrollWidgetContent::VolTile)->isHidden());
    }

    void smokeAndDoor()
    {
        Cabinet c;
        // A count of 0 means that no monitor card is configured. Smoke and door then read N/A,
        // whatever the set contains, here a smoke alarm.
        c.config->getMonitorCardConfigInfo()->setMonitorCardCount(0);
        setSmoke(c.monitor(), true);
        ScrollWidgetContent strip(&c.controller);
        auto item = c.item();
        strip.initData(screenName, item.get());
        QCOMPARE(strip.tile(ScrollWidgetContent::FogTile)->valueLabel()->text(), QStringLiteral("N/A"));
        QCOMPARE(strip.tile(ScrollWidgetContent::DoorTile)->valueLabel()->text(), QStringLiteral("N/A"));
        // A language change writes the texts again. It must arrive at N/A once more and not at the
        // alarm held in the reading.
        strip.updateLanguage();
        QCOMPARE(strip.tile(ScrollWidgetContent::FogTile)->valueLabel()->text(), QStringLiteral("N/A"));

        Cabinet open;
        setDoor(open.monitor(), true);
        // Smoke is set with both flags false, and the tile is still expected to show the alarm
        // text and to report the alarm state.
        setSmoke(open.monitor(), false, false);
        ScrollWidgetContent second(&open.controller);
        auto openItem = open.item();
        second.initData(screenName, openItem.get());
        QCOMPARE(second.tile(ScrollWidgetContent::DoorTile)->valueLabel()->text(), QStringLiteral("开启"));
        QCOMPARE(second.movie(ScrollWidgetContent::DoorTile)->state(), QMovie::Running);
        QCOMPARE(second.tile(ScrollWidgetContent::FogTile)->valueLabel()->text(), QStringLiteral("告警"));
        QCOMPARE(second.smokeState(), ScrollWidgetContent::SmokeState::Alarm);

        // The switch is configuration, so the same item can be used again. The disabled picture
        // still tells that the door is open, but the running movie has to stop.
        open.screen->setIsCollectGateStatus(false);
        second.initData(screenName, openItem.get());
        QCOMPARE(second.tile(ScrollWidgetContent::DoorTile)->imageLabel()->objectName(),
                 QStringLiteral("DoorOpenDisableImage"));
        QCOMPARE(second.movie(ScrollWidgetContent::DoorTile)->state(), QMovie::NotRunning);
    }

    void panelPlacedUnderTheTile()
    {
        Cabinet c;
        QWidget window;
        window.resize(1500, 400);
        // The window owns the strip through the parent pointer. As the window is declared after
        // the Cabinet, the strip is gone before the controller.
        auto *strip = new ScrollWidgetContent(&c.controller, &window);
        strip->move(40, 120);
        window.show();
        // A child counts as visible only when its window is shown, so the visibility checks below
        // need this.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto item = c.item();
        strip->initData(screenName, item.get());
        ScrollWidgetContentItem *tile = strip->tile(ScrollWidgetContent::TempTile);
        ScrollWidgetItemToolTip *panel = tile->getScrollWidgetItemToolTip();
        // The panel is a child of the window and not of the tile, so it is not clipped to the
        // strip and its position is in window coordinates.
        QCOMPARE(panel->parentWidget(), &window);
        // The event is sent by hand, so the test does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tile, &enter);
        QVERIFY(panel->isVisible());
        // QRect::right() and bottom() name the last pixel inside the rectangle. A tile of 100 x 50
        // at (40, 120) would have right 139 and bottom 169, which puts the panel at (125, 205).
        const QRect inWindow(tile->mapTo(&window, QPoint(0, 0)), tile->size());
        QCOMPARE(panel->pos(), QPoint(inWindow.right() - 14, inWindow.bottom() + 36));
        QTest::mouseMove(tile, QPoint(5, 5));
        // A move with the left button held down, a drag, has to hide the panel. NoButton is
        // correct in the third place, because a move event is not caused by a button; the held one
        // goes in the fourth.
        QMouseEvent drag(QEvent::MouseMove, QPointF(6, 6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tile, &drag);
        QVERIFY(!panel->isVisible());

        // A tile whose panel is off shows none.
        ScrollWidgetContentItem *smoke = strip->tile(ScrollWidgetContent::FogTile);
        QApplication::sendEvent(smoke, &enter);
        QVERIFY(!smoke->getScrollWidgetItemToolTip()->isVisible());
    }

    // ---- step scroller

    void scroller()
    {
        ScrollWidget scroller;
        scroller.setScrollStep(265);
        auto *strip = new QWidget;
        strip->setFixedSize(1000, 50);
        scroller.setWidget(strip);
        scroller.resize(300, 60);
        scroller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroller));
        QScrollBar *bar = scroller.scrollArea()->horizontalScrollBar();
        // Make the range end 300 px away from the start.
        const int viewport = scroller.scrollArea()->viewport()->width();
        // The range of the scroll bar is the width of the content minus that of the viewport, so
        // this gives exactly 300 for any style. It is updated through events, hence the waiting
        // comparison.
        strip->setFixedSize(viewport + 300, 50);
        QTRY_COMPARE(bar->maximum(), 300);

        // The first click moves a full step from 0 to 265 and leaves 35 px, so the right arrow
        // stays enabled. The second would reach 530, is held at 300 and disables the arrow.
        QTest::mouseClick(scroller.rightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 265);
        QVERIFY(scroller.rightButton()->isEnabled());
        QTest::mouseClick(scroller.rightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), 300);
        QVERIFY(!scroller.rightButton()->isEnabled());
        QVERIFY(scroller.leftButton()->isEnabled());

        // Back to the start, then at the start the click adds nothing.
        scroller.slot_lastStep();
        // 300 - 265 = 35. The next step back would give -230 and stops at 0.
        QCOMPARE(bar->value(), 35);
        scroller.slot_lastStep();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!scroller.leftButton()->isEnabled());
        scroller.slot_lastStep();
        QCOMPARE(bar->value(), 0);

        // Exactly one step left: it reaches the end and disables the arrow at once.
        strip->setFixedSize(viewport + 265, 50);
        QTRY_COMPARE(bar->maximum(), 265);
        scroller.slot_nextStep();
        QCOMPARE(bar->value(), 265);
        QVERIFY(!scroller.rightButton()->isEnabled());

        // A strip that fits: both arrows off after a resize.
        strip->setFixedSize(100, 50);
        scroller.resize(400, 60);
        QTRY_VERIFY(!scroller.leftButton()->isEnabled() && !scroller.rightButton()->isEnabled());
    }

    // ---- fan and power pages

    void fanPage()
    {
        Cabinet c;
        c.config->getFanConfigInfo()->setPaulsNum(2);
        c.config->getFanConfigInfo()->setFanCount(3);
        // Pairs of fan index and raw reading. The speed shown is the reading divided by the
        // pulses, here 2: 600 gives 300, 2000 gives 1000, and 1 gives 0. The second fan thus ends
        // in the zero state although its raw reading is not 0.
        setFans(c.monitor(), {{0, 600}, {1, 1}, {2, 2000}});
        FanMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        const QList<ProgressBarItem *> rows = page.items();
        // The page has eight rows whatever the fan count, and hides those beyond it. The checks
        // use isHidden() because the page is not shown here, which would make isVisible() false
        // for every row.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.at(0)->valueLabel()->text(), QStringLiteral("300 RPM"));
        QCOMPARE(rows.at(0)->progressBar()->value(), 300);
        QCOMPARE(rows.at(1)->valueLabel()->text(), QStringLiteral("0 RPM"));
        QCOMPARE(rows.at(2)->valueLabel()->text(), QStringLiteral("1000 RPM"));
        QVERIFY(!rows.at(2)->isHidden());
        QVERIFY(rows.at(3)->isHidden());
        QCOMPARE(page.stateOf(rows.at(0)->progressBar()), int(FanMonitorWidget::FanWarning));
        QCOMPARE(page.stateOf(rows.at(1)->progressBar()), int(FanMonitorWidget::FanZeroValue));
        QCOMPARE(page.stateOf(rows.at(2)->progressBar()), int(FanMonitorWidget::FanNormal));
        // The timer is started, but the test does not return to the event loop, so no tick of its
        // own can slip in between the direct calls of the slot below.
        QVERIFY(page.flashTimer()->isActive());
        QCOMPARE(page.flashTimer()->interval(), 500);

        // The looks of the three rows on odd and even ticks. The warning and zero rows start with
        // a normal look and change on the second tick; the third fan looks the same on both. The
        // third pass proves that the cycle starts over.
        const QStringList first{"ProgressNormalBar", "NormalValueProgressBar", "ProgressNormalBar"};
        const QStringList second{"ProgressWarningBar", "NoValueProgressBar", "ProgressNormalBar"};
        for (const QStringList &expected : {first, second, first}) {
            page.slot_warningTimeOut();
            for (int i = 0; i < 3; ++i)
                QCOMPARE(barClass(rows.at(i)->progressBar()), expected.at(i));
        }
        page.updateLanguage();
        QCOMPARE(rows.at(0)->valueLabel()->text(), QStringLiteral("300 RPM"));
        QCOMPARE(rows.at(0)->nameLabel()->text(), QStringLiteral("第一路"));

        // Pulses below 1 count as 1.
        c.config->getFanConfigInfo()->setPaulsNum(0);
        page.initData(screenName, item.get());
        QCOMPARE(rows.at(0)->valueLabel()->text(), QStringLiteral("600 RPM"));
    }

    void fanPageWithoutFans()
    {
        Cabinet c;
        // With no fans the rows are hidden and the frame shrinks to height 0, yet the timer keeps
        // running, so its slot must cope with a page that has nothing to flash.
        c.config->getFanConfigInfo()->setFanCount(0);
        FanMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        for (ProgressBarItem *row : page.items())
            QVERIFY(row->isHidden());
        QCOMPARE(page.contentFrame()->height(), 0);
        QVERIFY(page.flashTimer()->isActive());
    }

    void powerPage_data()
    {
        QTest::addColumn<double>("volts");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("firstTick");
        QTest::addColumn<QString>("secondTick");
        // The text has at most six significant digits, which rounds 4.123456 to 4.12346V. The bar
        // takes the whole volts only.
        QTest::newRow("4.123456") << 4.123456 << "4.12346V" << 4 << int(PowerMonitorWidget::MonitorNormal)
                                  << "ProgressNormalBar" << "ProgressNormalBar";
        QTest::newRow("12.7") << 12.7 << "12.7V" << 12 << int(PowerMonitorWidget::MonitorWarning)
                              << "ProgressNormalBar" << "ProgressWarningBar";
        // This row and the next two test the limits from just beside them: 3.39 is an error, 3.4 a
        // warning and 3.81 normal again.
        QTest::newRow("3.39") << 3.39 << "3.39V" << 3 << int(PowerMonitorWidget::MonitorError)
                              << "ProgressNormalBar" << "ProgressErrorBar";
        QTest::newRow("3.4") << 3.4 << "3.4V" << 3 << int(PowerMonitorWidget::MonitorWarning)
                             << "ProgressNormalBar" << "ProgressWarningBar";
        QTest::newRow("3.81") << 3.81 << "3.81V" << 3 << int(PowerMonitorWidget::MonitorNormal)
                              << "ProgressNormalBar" << "ProgressNormalBar";
        // 0 V is a state of its own with its own pair of looks, not an error, although it is below
        // 3.4.
        QTest::newRow("0") << 0.0 << "0V" << 0 << int(PowerMonitorWidget::MonitorZeroValue)
                           << "NormalValueProgressBar" << "NoValueVoltProgressBar";
        // QProgressBar ignores a value outside its range, so the bar stays at 0. Text and state
        // come from the reading itself and still show 13V and a warning.
        QTest::newRow("13 not taken by the bar") << 13.0 << "13V" << 0 << int(PowerMonitorWidget::MonitorWarning)
                                                  << "ProgressNormalBar" << "ProgressWarningBar";
    }
    void powerPage()
    {
        QFETCH(double, volts);
        QFETCH(QString, text);
        QFETCH(int, bar);
        QFETCH(int, state);
        QFETCH(QString, firstTick);
        QFETCH(QString, secondTick);
        Cabinet c;
        // The source has to match the set that is filled below: this page shows the supplies of
        // the monitor card.
        c.config->getVoltageExConfigInfo()->setDataSource(SourceMonitorCard);
        c.config->getVoltageExConfigInfo()->setPowerSupplyCount(1);
        setPowers(c.monitor(), {{0, volts}});
        PowerMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        ProgressBarItem *row = page.items().first();
        QCOMPARE(row->valueLabel()->text(), text);
        QCOMPARE(row->progressBar()->value(), bar);
        QCOMPARE(page.stateOf(row->progressBar()), state);
        // Flashing starts with the normal look, so the look of the state appears only after the
        // second tick. For a normal voltage both ticks give the same class.
        page.slot_warningTimeOut();
        QCOMPARE(barClass(row->progressBar()), firstTick);
        page.slot_warningTimeOut();
        QCOMPARE(barClass(row->progressBar()), secondTick);
    }

    void receivingCardPowerPage()
    {
        Cabinet c;
        c.config->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
        c.config->getVoltageExConfigInfo()->setPowerSupplyCount(3);
        // All three supplies read 5, so their looks differ only through the fault code of the
        // first and the false flag of the third, not through the voltage.
        setPowers(c.scanner(), {{0, 5, true, VoltExtFault}, {1, 5}, {2, 5, false}});
        PowerScannerCardWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        const QList<ProgressBarItem *> rows = page.items();
        QCOMPARE(rows.size(), 4);
        // This page tells the state by the bar alone; the value label is hidden.
        QVERIFY(rows.at(0)->valueLabel()->isHidden());
        QVERIFY(rows.at(3)->isHidden());
        // -1 stands for a bar without a flashing state. The ticks below pass over it, so it keeps
        // the class it got from initData.
        QCOMPARE(page.stateOf(rows.at(2)->progressBar()), -1);
        QCOMPARE(barClass(rows.at(2)->progressBar()), QStringLiteral("NormalProgressBar"));
        page.slot_warningTimeOut();
        QCOMPARE(barClass(rows.at(0)->progressBar()), QStringLiteral("NormalProgressBar"));
        QCOMPARE(barClass(rows.at(1)->progressBar()), QStringLiteral("NormalValueProgressBar"));
        page.slot_warningTimeOut();
        QCOMPARE(barClass(rows.at(0)->progressBar()), QStringLiteral("NoValueVoltProgressBar"));
        QCOMPARE(barClass(rows.at(2)->progressBar()), QStringLiteral("NormalProgressBar"));
    }

    void pagesNotCollecting()
    {
        Cabinet c;
        // With collection off the page is disabled and its bars, hidden rows included, take the
        // disabled look. The first bar has no flashing state either, so a tick cannot bring back a
        // warning look. The reading itself is still written to the label.
        c.screen->setIsCollectFan(false);
        setFans(c.monitor(), {{0, 10}});
        FanMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        QVERIFY(!page.isEnabled());
        for (ProgressBarItem *row : page.items())
            QCOMPARE(barClass(row->progressBar()), QStringLiteral("ProgressDisableBar"));
        QCOMPARE(page.stateOf(page.items().first()->progressBar()), -1);
        QCOMPARE(page.items().first()->valueLabel()->text(), QStringLiteral("10 RPM"));
    }

    // ---- ribbon cables and lamp panels

    void ribbonCables()
    {
        Cabinet c;
        WindingMonitorWidget page(&c.controller);
        // Height and width of the page as built, before it has received data.
        QCOMPARE(page.contentFrame()->height(), 256);
        QCOMPARE(page.contentMinimumWidth(), 204);
        // Three cables that differ in one point each: one with a failed signal, one with four
        // colour sets and one with a single set. Only the failed signal may produce an orange
        // label; fewer or more sets are not a fault.
        Cable bad;
        bad.oe = false;
        Cable four;
        four.rgbSets = 4;
        Cable one;
        one.rgbSets = 1;
        setCables(c.monitor(), {bad, four, one});
        auto item = c.item();
        page.initData(screenName, item.get());
        // Each cable takes a row of 32 px: 3 x 32 = 96.
        QCOMPARE(page.contentFrame()->height(), 96);
        QCOMPARE(page.contentMinimumWidth(), 204);
        const QList<QLabel *> warnings = page.contentFrame()->findChildren<QLabel *>();
        QStringList orange;
        for (QLabel *label : warnings)
            if (label->property("class").toString() == QLatin1String("WarningImageLabel"))
                orange << label->objectName();
        QCOMPARE(orange.size(), 1);

        QList<Cable> many;
        for (int i = 0; i < 17; ++i)
            many << Cable{};
        setCables(c.monitor(), many);
        auto manyItem = c.item();
        page.initData(screenName, manyItem.get());
        QStringList names;
        // The name labels are recognised by their minimum width of 50. No events run between the
        // two initData calls, so rows of the first three cables left in the frame would still be
        // found here and make the count 20 instead of 17.
        for (QLabel *label : page.contentFrame()->findChildren<QLabel *>())
            if (label->minimumWidth() == 50)
                names << label->text();
        QCOMPARE(names.size(), 17);
        // Names exist up to the sixteenth group. The seventeenth cable still gets its row, but
        // with an empty name, which is the single empty entry counted next.
        QVERIFY(names.contains(QStringLiteral("第十六组")));
        QCOMPARE(names.count(QString()), 1);
        // Without a four-set cable in the list the content needs less width, 180 instead of 204.
        QCOMPARE(page.contentMinimumWidth(), 180);

        c.screen->setIsCollectCableStatus(false);
        // This empties only the live set. The item still carries its 17 cables, and the disabled
        // page keeps the full height of 17 x 32 = 544.
        setCables(c.monitor(), {});
        page.initData(screenName, manyItem.get());
        QVERIFY(!page.isEnabled());
        QCOMPARE(page.contentFrame()->height(), 17 * 32);

        c.screen->setIsCollectCableStatus(true);
        // Only an item taken now has the empty list, and with it both height and minimum width
        // drop to 0.
        auto emptyItem = c.item();
        page.initData(screenName, emptyItem.get());
        QCOMPARE(page.contentFrame()->height(), 0);
        QCOMPARE(page.contentMinimumWidth(), 0);
    }

    void lampPanels()
    {
        LampPanelMonitorWidget page;
        // The eight tiles exist as soon as the page is built, with N/A for all four readings, and
        // need no controller.
        const QList<QGraphicsItem *> tiles = page.scene()->items();
        QCOMPARE(tiles.size(), 8);
        for (QGraphicsItem *tile : tiles)
            QCOMPARE(tile->toolTip(), QStringLiteral("连接：N/A\n\n温度：N/A\n\n湿度：N/A\n\n电压：N/A"));
        // A null item is accepted. The tile count shows that a further initData does not add a
        // second set of tiles.
        page.initData(screenName, nullptr);
        QCOMPARE(page.scene()->items().size(), 8);

        // The scene is 12 px smaller than the view in both directions, so 412 x 312 gives 400 x
        // 300. It is set in reaction to a resize, which may arrive after the window is exposed,
        // hence the waiting comparison.
        page.view()->setFixedSize(412, 312);
        page.resize(600, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(page.scene()->sceneRect(), QRectF(0, 0, 400, 300));

        // Painting a single tile into an image makes exact colours testable without a scene or the
        // screen. The samples cover the outermost pixel, which has a grey of its own, and inner
        // pixels in two shades of green.
        LampPanelMonitorItem tile(50, 50);
        QImage image(50, 50, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        tile.paint(&painter, &option, nullptr);
        // The painter must be finished before the image is read or filled again; begin() then
        // takes it up for the second picture.
        painter.end();
        QCOMPARE(image.pixelColor(1, 1), QColor(110, 178, 99));
        QCOMPARE(image.pixelColor(5, 5), QColor(110, 178, 99));
        QCOMPARE(image.pixelColor(1, 5), QColor(146, 199, 132));
        QCOMPARE(image.pixelColor(0, 0), QColor(84, 84, 84));
        // The tile takes its selection from the style option, so setting the flag here is enough,
        // and both the edge and the inner colour have to change.
        option.state |= QStyle::State_Selected;
        image.fill(Qt::black);
        painter.begin(&image);
        tile.paint(&painter, &option, nullptr);
        painter.end();
        QCOMPARE(image.pixelColor(0, 0), QColor(48, 172, 19));
        QCOMPARE(image.pixelColor(3, 3), QColor(107, 215, 88));
    }

    // ---- cabinet page

    void detailPagesByFeature_data()
    {
        QTest::addColumn<int>("powerSource");
        QTest::addColumn<bool>("fanFeature");
        QTest::addColumn<bool>("powerFeature");
        QTest::addColumn<bool>("cableFeature");
        QTest::addColumn<bool>("lampFeature");
        QTest::addColumn<QString>("shown");
        // The first column is the source of the power supplies as a number, 2 for the monitor card
        // and 1 for the receiving card. It decides which of the two power pages is shown.
        QTest::newRow("all on, monitor card") << 2 << true << true << true << true << "fan power winding lamp";
        QTest::newRow("receiving card") << 1 << true << true << true << true << "fan scanner winding lamp";
        QTest::newRow("no source") << 5 << true << true << true << true << "fan winding lamp";
        // 5 hides both power pages, while 3 leaves both in place, so an unusual source is not
        // handled in one common way.
        QTest::newRow("source 3 keeps both") << 3 << true << true << true << true << "fan power scanner winding lamp";
        QTest::newRow("features off") << 2 << false << false << false << false << "";
        // The feature comes before the source: receiving card is selected, but with the power
        // feature off its page stays hidden.
        QTest::newRow("power off") << 1 << true << false << false << true << "fan lamp";
    }
    void detailPagesByFeature()
    {
        QFETCH(int, powerSource);
        QFETCH(bool, fanFeature);
        QFETCH(bool, powerFeature);
        QFETCH(bool, cableFeature);
        QFETCH(bool, lampFeature);
        QFETCH(QString, shown);
        Cabinet c;
        c.config->getVoltageExConfigInfo()->setDataSource(enum_collection_data_source(powerSource));
        // The features are listed even when they are off. For these pages an entry that is off is
        // enough to hide them, unlike the voltage tile in voltageAverageSourceKeepsTheTile.
        setFeatures(&c.controller, {{FeatureFan, fanFeature}, {FeaturePowerSupply, powerFeature},
                                    {FeatureCable, cableFeature}, {FeatureSmartModule, lampFeature}});
        CabinetMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        // The names are collected in a fixed order, so the expected strings in the table must keep
        // the order fan, power, scanner, winding, lamp.
        QStringList visible;
        if (!page.fanPage()->isHidden())
            visible << "fan";
        if (!page.powerPage()->isHidden())
            visible << "power";
        if (!page.scannerPowerPage()->isHidden())
            visible << "scanner";
        if (!page.windingPage()->isHidden())
            visible << "winding";
        if (!page.lampPanelPage()->isHidden())
            visible << "lamp";
        QCOMPARE(visible.join(' '), shown);
    }

    void monitorCardIcon()
    {
        Cabinet c;
        // The item below copies this offline state and is used for the first three steps. Each
        // step changes only configuration, which shows the precedence: the collect switch beats
        // the card count, and the count beats the online state.
        c.monitor()->setIsOnline(false);
        CabinetMonitorWidget page(&c.controller);
        auto item = c.item();
        page.initData(screenName, item.get());
        QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("RedundancyMonitorCard"));
        QCOMPARE(page.monitorCardIcon()->toolTip(), QStringLiteral("监控卡异常"));

        c.config->getMonitorCardConfigInfo()->setMonitorCardCount(0);
        page.initData(screenName, item.get());
        QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("DisableMonitorCard"));
        QCOMPARE(page.monitorCardIcon()->toolTip(), QString());
        // The disabled icon has no tooltip, and a language change must not give it one.
        page.updateLanguage();
        QCOMPARE(page.monitorCardIcon()->toolTip(), QString());

        c.screen->setIsCollectMonitorCardInfo(false);
        page.initData(screenName, item.get());
        QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("NormalMonitorCard"));
        QCOMPARE(page.monitorCardIcon()->toolTip(), QStringLiteral("监控卡正常"));

        // A screen the configuration does not know changes only the hidden icon.
        c.record->setIsRedundancyEffect(true);
        // The record has changed, so a new item is needed to carry the redundancy flag.
        auto redundant = c.item();
        page.initData(QStringLiteral("nope"), redundant.get());
        QCOMPARE(page.receivingCardIcon()->property("class").toString(), QStringLiteral("RedundancyCard"));
        QVERIFY(page.receivingCardIcon()->isHidden());
        // The monitor card icon keeps the class from the call before, so initData must leave the
        // rest of the page alone when it finds no configuration for the screen.
        QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("NormalMonitorCard"));
    }

    void contentFrameFollowsTheWindow()
    {
        Cabinet c;
        CabinetMonitorWidget page(&c.controller);
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The pages' minimum widths alone exceed a narrow window: the frame grows and scrolls.
        QTRY_VERIFY(page.contentFrame()->width() >= 240 * 3 + 380 + 120);
        QVERIFY(page.contentFrame()->width() > page.scrollArea()->width());
        page.resize(4000, 900);
        // Once there is room, the frame follows the scroll area and stays 16 px smaller in width
        // and height.
        QTRY_COMPARE(page.contentFrame()->width(), page.scrollArea()->width() - 16);
        QCOMPARE(page.contentFrame()->height(), page.scrollArea()->height() - 16);
    }

    void returnButtonSignals()
    {
        Cabinet c;
        CabinetMonitorWidget page(&c.controller);
        // The spy is attached before the click. A count of exactly 1 would also expose a signal
        // that is connected twice.
        QSignalSpy back(&page, &CabinetMonitorWidget::signal_returnToolBtnClicked);
        page.show();
        QTest::mouseClick(page.returnButton(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
    }

    // Every page goes once, whether or not its owner detached it first.
    void teardown_data()
    {
        QTest::addColumn<bool>("detachFirst");
        QTest::newRow("detached first") << true;
        QTest::newRow("not detached") << false;
    }
    void teardown()
    {
        QFETCH(bool, detachFirst);
        Cabinet c;
        auto item = c.item();
        auto page = std::make_unique<CabinetMonitorWidget>(&c.controller);
        page->initData(screenName, item.get());
        // A QPointer turns null when its object is deleted, so the test can prove the deletion
        // without touching freed memory. The last two look one level deeper, at a tile in the
        // strip and a row in the fan page.
        QPointer<QWidget> strip = page->sensorStrip();
        QPointer<QWidget> fan = page->fanPage();
        QPointer<QWidget> winding = page->windingPage();
        QPointer<QWidget> lamp = page->lampPanelPage();
        QPointer<QWidget> tile = page->sensorStrip()->tile(ScrollWidgetContent::TempTile);
        QPointer<QWidget> row = page->fanPage()->items().first();
        // Once detached, the widgets are no longer deleted through their Qt parent, and the page
        // has to do it. Without detaching, the two ways must not delete the same widget twice.
        if (detachFirst)
            page->removeWidgetParent();
        page.reset();
        QVERIFY(!strip && !fan && !winding && !lamp && !tile && !row);

        // The same check for the single pages and the strip, in both variants. None of them has
        // received data, so their destructors also have to work on a page that was only
        // constructed.
        for (bool detach : {true, false}) {
            auto fanPage = std::make_unique<FanMonitorWidget>(&c.controller);
            QPointer<QWidget> title = fanPage->titleLabel();
            if (detach)
                fanPage->removeWidgetsParent();
            fanPage.reset();
            QVERIFY(!title);
            auto windingPage = std::make_unique<WindingMonitorWidget>(&c.controller);
            QPointer<QWidget> windingTitle = windingPage->titleLabel();
            if (detach)
                windingPage->removeWidgetsParent();
            windingPage.reset();
            QVERIFY(!windingTitle);
            auto lampPage = std::make_unique<LampPanelMonitorWidget>();
            QPointer<QWidget> lampTitle = lampPage->titleLabel();
            if (detach)
                lampPage->removeWidgetsParent();
            lampPage.reset();
            QVERIFY(!lampTitle);
            auto stripOnly = std::make_unique<ScrollWidgetContent>(&c.controller);
            QPointer<QWidget> name = stripOnly->tile(ScrollWidgetContent::HumTile)->nameTextLabel();
            if (detach)
                stripOnly->removeWidgetsParent();
            stripOnly.reset();
            QVERIFY(!name);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestCabinetPages)
#include "tst_cabinetpages.moc"
