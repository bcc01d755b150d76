/*
 * Checks the warning rules of ScreenMonitorWidget by calling them directly and comparing the
 * returned text and the warning and error flags. Each row of cases() names a rule, a change to
 * make to a normal one-cabinet model, and the outcome expected; rule() builds a Fixture, applies
 * the change and calls the rule through run(). Two more tests use the same path with flags already
 * raised and with an empty feature list. The last test builds nine cabinets of its own and
 * compares the rules' totals with the statistics the controller computes from the same readings.
 */
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorviewresources.h"
#include "screenmonitorwidget.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace MonitorModelBuilder;
using namespace MonitorSensorBuilder;

namespace {

const QString screenName = QStringLiteral("S1");

// One online cabinet with normal readings, every feature and switch on,
// temperature from the receiving card at 35, voltage from the receiving card
// with 3.4 / 3.8 / 5.5, fans at 1000 rpm with 2 pulses, power supplies from
// the receiving card.
struct Fixture
{
    // Declared first so that it is destroyed last: the view below is given its address and must go
    // before it. The three raw pointers are not deleted here.
    MonitorStoreController controller;
    ScreenMonitorConfig *screen = nullptr;
    CabinetMonitorConfig *cabinetConfig = nullptr;
    CabinetInScreenModelData *cabinet = nullptr;
    std::unique_ptr<ScreenMonitorWidget> view;

    Fixture()
    {
        // The qualified name is needed because the member called cabinet hides the builder
        // function inside this struct.
        addScreen(&controller, screenName, {MonitorModelBuilder::cabinet(0, 0, 128, 128, 0)});
        // Taken back from the controller after the screen is added, so that the readings go to the
        // record the controller holds.
        cabinet = heldCabinets(&controller, screenName).first();
        fillNormal(cabinet);
        setAllFeatures(&controller, true);
        screen = addScreenConfig(&controller, screenName);
        screen->getTempretureConfigInfo()->setDataSource(SourceReceivingCard);
        screen->getTempretureConfigInfo()->setThresholdVal(35);
        VoltageConfigInfo *voltage = screen->getVoltageConfigInfo();
        voltage->setDataSource(SourceReceivingCard);
        // Together these give the bands the rows probe: 3.39 is an error, 3.4 and 3.8 are
        // warnings, 3.81 to 5.49 is silent, and 5.5 is a warning again. Both ends of the silent
        // band are exclusive.
        voltage->setThresholdErrorValue(3.4);
        voltage->setThresholdWarningValMin(3.8);
        voltage->setThresholdWarningValMax(5.5);
        // Compared with a fan's reading divided by its pulses, not with the raw reading.
        screen->setThresholdPaulsNum(1000);
        cabinetConfig = addCabinetConfig(screen, cabinet);
        cabinetConfig->getFanConfigInfo()->setPaulsNum(2);
        // Fans with index 0 to 3 are judged. A reading for index 4 is ignored, however low it is.
        cabinetConfig->getFanConfigInfo()->setFanCount(4);
        // Must follow fillNormal(), as it sets the fan readings anew. With 2 pulses, 2400 becomes
        // 1200, which is above the threshold of 1000.
        setFans(monitor(), {{0, 2400}, {1, 2400}, {2, 2400}, {3, 2400}});
        // The setups run after this, so a row only passes if the rules read the model and the
        // configuration when they are called, not when the view is built.
        view = std::make_unique<ScreenMonitorWidget>(&controller);
    }
    // Readings of the receiving card, which is the source of temperature and voltage unless a row
    // changes it.
    MonitorDataModel *scanner() const { return cabinet->getMonitorDataModel()->scannerMonitorData(); }
    // Readings of the monitor card, where the rows put fan, door, smoke and cable values.
    MonitorDataModel *monitor() const { return cabinet->getMonitorDataModel()->monitorCardMonitorData(); }
};

enum Rule { Temp, Vol, FanRule, PowerRule, Door, Fog, Winding };

// One row of the table. An empty text means that the rule has nothing to report, and the
// comparison is exact, unit included.
struct Case
{
    Rule rule;
    // Changes a finished fixture before the rule runs. It gets everything through its argument, so
    // the table can be shared by all rows.
    std::function<void(Fixture &)> setup;
    QString text;
    bool warning;
    bool error;
};

// Returns the rule's text and passes the flags on by reference. Only the voltage and power rules
// receive the error flag; for the others it keeps the value the caller gave it.
QString run(Fixture &f, Rule rule, bool &warning, bool &error)
{
    MonitorStoreDataSet *sensors = f.cabinet->getMonitorDataModel();
    ScreenMonitorWidget *v = f.view.get();
    switch (rule) {
    case Temp: return v->checkTempIsWarning(f.cabinet, f.screen, sensors, warning);
    case Vol: return v->checkVolIsWarning(f.cabinet, f.screen, sensors, warning, error);
    case FanRule: return v->checkFanIsWarning(f.cabinet, f.screen, sensors, warning);
    case PowerRule: return v->checkPowerIsWarning(f.cabinet, f.screen, sensors, warning, error);
    case Door: return v->checkDoorIsWarning(f.cabinet, f.screen, sensors, warning);
    case Fog: return v->checkFogIsWarning(f.cabinet, f.screen, sensors, warning);
    case Winding: return v->checkWindingIsWarning(f.cabinet, f.screen, sensors, warning);
    }
    // Every enumerator returns inside the switch, so this only serves a value outside the enum.
    return QString();
}

// Selects the power source of the cabinet and writes the channels where that source reads them.
// Every source other than the monitor card writes to the receiving card's set, so the rows for
// sources 0, 3, 4 and 5 leave an invalid channel there that the rule must not pick up.
void powerFrom(Fixture &f, int source, const QList<Power> &channels)
{
    // The cast lets the rows pass plain numbers for sources they do not name.
    f.cabinetConfig->getVoltageExConfigInfo()->setDataSource(enum_collection_data_source(source));
    setPowers(source == SourceMonitorCard ? f.monitor() : f.scanner(), channels);
}

// Built once, on the first call. The map sorts by name, so rows run in alphabetical order and not
// as written here, and a repeated name would replace the earlier row without notice.
const QMap<QString, Case> &cases()
{
    static const QMap<QString, Case> table = {
        {"temp equal to threshold", {Temp, [](Fixture &f) { setTemperature(f.scanner(), 35); }, "", false, false}},
        {"temp 0.01 above", {Temp, [](Fixture &f) { setTemperature(f.scanner(), 35.01); }, "35.01°C", true, false}},
        {"temp invalid", {Temp, [](Fixture &f) { setTemperature(f.scanner(), 99, false); }, "N/A", true, false}},
        {"temp average above", {Temp, [](Fixture &f) {
             f.screen->getTempretureConfigInfo()->setDataSource(SourceAverage);
             // All four sets get the same value, so the mean is 40.5 however many of them the
             // cabinet's configuration brings into it.
             for (MonitorDataModel *set : {f.scanner(), f.monitor(), f.cabinet->getMonitorDataModel()->hubMonitorData(),
                                           f.cabinet->getMonitorDataModel()->cmartModuleMonitorData()})
                 setTemperature(set, 40.5);
         }, "40.5°C", true, false}},
        {"temp average without valid reading", {Temp, [](Fixture &f) {
             f.screen->getTempretureConfigInfo()->setDataSource(SourceAverage);
             f.screen->getTempretureConfigInfo()->setThresholdVal(66.0);
             // With the average source, invalid readings are left out, and when none remains the
             // rule stays silent. A single invalid source, as in the row "temp invalid", reports
             // N/A instead.
             for (MonitorDataModel *set : {f.scanner(), f.monitor(), f.cabinet->getMonitorDataModel()->hubMonitorData(),
                                           f.cabinet->getMonitorDataModel()->cmartModuleMonitorData()})
                 setTemperature(set, 90, false);
         }, "", false, false}},
        {"temp monitor card source without card", {Temp, [](Fixture &f) {
             f.screen->getTempretureConfigInfo()->setDataSource(SourceMonitorCard);
             // 80 is far above the threshold of 35, so only the card count of 0 keeps the rule
             // silent.
             setTemperature(f.monitor(), 80);
             f.cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
         }, "", false, false}},
        {"temp feature off", {Temp, [](Fixture &f) {
             setTemperature(f.scanner(), 80);
             setFeatures(&f.controller, {{FeatureTemperature, false}});
         }, "", false, false}},
        {"temp feature missing", {Temp, [](Fixture &f) {
             setTemperature(f.scanner(), 80);
             // The new list has no temperature entry at all: a missing entry counts as switched
             // off, just like an explicit false.
             setFeatures(&f.controller, {{FeatureVoltage, true}});
         }, "", false, false}},
        {"temp not collected", {Temp, [](Fixture &f) {
             setTemperature(f.scanner(), 80);
             // The switch for temperature sits in its own configuration, while the other
             // collection switches used in this table sit on the screen.
             f.screen->getTempretureConfigInfo()->setIsCollect(false);
         }, "", false, false}},
        {"volt 3.39", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 3.39); }, "3.39V", false, true}},
        {"volt 3.4", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 3.4); }, "3.4V", true, false}},
        {"volt 3.8", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 3.8); }, "3.8V", true, false}},
        {"volt 3.81", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 3.81); }, "", false, false}},
        {"volt 5.49", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 5.49); }, "", false, false}},
        {"volt 5.5", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 5.5); }, "5.5V", true, false}},
        {"volt invalid shows its value", {Vol, [](Fixture &f) { setVoltage(f.scanner(), 4.25, false); }, "4.25V", false, true}},
        {"volt average source", {Vol, [](Fixture &f) {
             // 1 V would be an error from the receiving card. The voltage rule does not judge the
             // average source, unlike the temperature rule.
             setVoltage(f.scanner(), 1);
             f.screen->getVoltageConfigInfo()->setDataSource(SourceAverage);
         }, "", false, false}},
        {"volt not collected", {Vol, [](Fixture &f) {
             setVoltage(f.scanner(), 1);
             f.screen->setIsCollectVoltage(false);
         }, "", false, false}},
        {"fan 1999 / 2", {FanRule, [](Fixture &f) { setFans(f.monitor(), {{0, 2400}, {1, 1999}}); }, "告警", true, false}},
        {"fan 2000 / 2", {FanRule, [](Fixture &f) { setFans(f.monitor(), {{0, 2000}, {1, 2000}}); }, "", false, false}},
        {"fan invalid", {FanRule, [](Fixture &f) { setFans(f.monitor(), {{2, 5000, false}}); }, "告警", true, false}},
        {"fan beyond count ignored", {FanRule, [](Fixture &f) { setFans(f.monitor(), {{4, 10}}); }, "", false, false}},
        {"fan 0 pulses count as 1", {FanRule, [](Fixture &f) {
             // Zero pulses must not lead to a division by zero. The divisor becomes 1, so 999
             // stays 999 and falls below 1000.
             f.cabinetConfig->getFanConfigInfo()->setPaulsNum(0);
             setFans(f.monitor(), {{0, 999}});
         }, "告警", true, false}},
        {"fan 0 pulses at threshold", {FanRule, [](Fixture &f) {
             f.cabinetConfig->getFanConfigInfo()->setPaulsNum(0);
             // 1000 / 1 equals the threshold, and only a lower speed is a warning.
             setFans(f.monitor(), {{0, 1000}});
         }, "", false, false}},
        {"fan feature off", {FanRule, [](Fixture &f) {
             setFans(f.monitor(), {{0, 1}});
             setFeatures(&f.controller, {{FeatureFan, false}, {FeatureTemperature, true}});
         }, "", false, false}},
        {"fan not collected", {FanRule, [](Fixture &f) {
             setFans(f.monitor(), {{0, 1}});
             f.screen->setIsCollectFan(false);
         }, "", false, false}},
        {"power receiving card fault", {PowerRule, [](Fixture &f) {
             // Channel 0 is in order and channel 1 carries the fault, so the rule has to look past
             // the first channel.
             powerFrom(f, SourceReceivingCard, {{0, 5}, {1, 5, true, VoltExtFault}});
         }, "故障", false, true}},
        {"power receiving card invalid", {PowerRule, [](Fixture &f) {
             // An invalid channel is an error from the receiving card, but only a warning from the
             // monitor card, as the row "power monitor card invalid" shows.
             powerFrom(f, SourceReceivingCard, {{0, 5, false}});
         }, "故障", false, true}},
        {"power first reporting channel decides", {PowerRule, [](Fixture &f) {
             // Channel 0 already gives a warning and ends the search, so the worse 3.0 in channel
             // 1 is not reported. In the next row channel 0 is in order at 4.5, and the same 3.0
             // is then found and is an error.
             powerFrom(f, SourceMonitorCard, {{0, 3.6}, {1, 3.0}});
         }, "告警", true, false}},
        {"power monitor card fault", {PowerRule, [](Fixture &f) {
             powerFrom(f, SourceMonitorCard, {{0, 4.5}, {1, 3.0}});
         }, "故障", false, true}},
        {"power monitor card invalid", {PowerRule, [](Fixture &f) {
             powerFrom(f, SourceMonitorCard, {{0, 3.0, false}});
         }, "告警", true, false}},
        {"power source none", {PowerRule, [](Fixture &f) { powerFrom(f, 5, {{0, 0, false}}); }, "", false, false}},
        {"power source average", {PowerRule, [](Fixture &f) { powerFrom(f, 0, {{0, 0, false}}); }, "", false, false}},
        {"power source hub", {PowerRule, [](Fixture &f) { powerFrom(f, 3, {{0, 0, false}}); }, "", false, false}},
        {"power source smart module", {PowerRule, [](Fixture &f) { powerFrom(f, 4, {{0, 0, false}}); }, "", false, false}},
        {"door invalid", {Door, [](Fixture &f) { setDoor(f.monitor(), false, false); }, "开启", true, false}},
        {"door open", {Door, [](Fixture &f) { setDoor(f.monitor(), true); }, "开启", true, false}},
        {"door closed", {Door, [](Fixture &f) { setDoor(f.monitor(), false); }, "", false, false}},
        {"door not collected", {Door, [](Fixture &f) {
             setDoor(f.monitor(), true);
             f.screen->setIsCollectGateStatus(false);
         }, "", false, false}},
        {"smoke invalid", {Fog, [](Fixture &f) { setSmoke(f.monitor(), false, false); }, "告警", true, false}},
        {"smoke detected", {Fog, [](Fixture &f) { setSmoke(f.monitor(), true); }, "告警", true, false}},
        {"smoke none", {Fog, [](Fixture &f) { setSmoke(f.monitor(), false); }, "", false, false}},
        {"smoke without monitor card", {Fog, [](Fixture &f) {
             setSmoke(f.monitor(), true);
             // Without a monitor card the smoke reading is not looked at, even though the set
             // still holds one.
             f.cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
         }, "", false, false}},
        {"cable OE bad", {Winding, [](Fixture &f) {
             // The bad cable comes second, after one with default values, so the rule must check
             // the whole list.
             Cable bad;
             bad.oe = false;
             setCables(f.monitor(), {Cable{}, bad});
         }, "告警", true, false}},
        {"cable data lines not looked at", {Winding, [](Fixture &f) {
             // Faulty RGB lines alone do not raise this rule.
             Cable rgb;
             rgb.rgbSets = 2;
             rgb.rgbOk = false;
             setCables(f.monitor(), {rgb});
         }, "", false, false}},
        {"cable not collected", {Winding, [](Fixture &f) {
             Cable bad;
             bad.abcd = false;
             setCables(f.monitor(), {bad});
             f.screen->setIsCollectCableStatus(false);
         }, "", false, false}},
    };
    return table;
}

} // namespace

class TestScreenWarningRules : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test builds a ScreenMonitorWidget.
    void initTestCase() { MonitorViewResources::init(); }

    void rule_data()
    {
        // Only the name travels through the data table. The case itself holds a std::function, and
        // rule() looks it up again by name.
        QTest::addColumn<QString>("name");
        for (auto it = cases().cbegin(); it != cases().cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void rule()
    {
        QFETCH(QString, name);
        // Lookup in a const map returns a copy, which this reference keeps alive until the end of
        // the test.
        const Case &c = cases()[name];
        // A new fixture for each row, so that no setup leaks into the next one.
        Fixture f;
        c.setup(f);
        bool warning = false;
        bool error = false;
        // Has to come before the two flag checks, because this call is what sets the flags.
        QCOMPARE(run(f, c.rule, warning, error), c.text);
        QCOMPARE(warning, c.warning);
        QCOMPARE(error, c.error);
    }

    // A rule never clears a flag an earlier rule set.
    void flagsOnlyRise()
    {
        Fixture f;
        bool warning = true;
        bool error = true;
        // The normal readings make both rules silent, which is exactly when a rule might be
        // tempted to write false. The temperature rule can only touch the warning flag, the
        // voltage rule both.
        QCOMPARE(run(f, Temp, warning, error), QString());
        QCOMPARE(run(f, Vol, warning, error), QString());
        QVERIFY(warning);
        QVERIFY(error);
    }

    void noFeatureListEntriesSilenceEveryRule()
    {
        Fixture f;
        // These three would raise the temperature, voltage and door rules if their features
        // counted as on. The other rules run on normal readings.
        setTemperature(f.scanner(), 90);
        setVoltage(f.scanner(), 1);
        setDoor(f.monitor(), true);
        setFeatures(&f.controller, {});
        for (Rule rule : {Temp, Vol, FanRule, PowerRule, Door, Fog, Winding}) {
            // Fresh flags for each rule, since a rule leaves raised flags standing.
            bool warning = false;
            bool error = false;
            QCOMPARE(run(f, rule, warning, error), QString());
            QVERIFY(!warning && !error);
        }
    }

    // With every feature and switch on and valid readings, the rules count
    // as the model's statistics do.
    void rulesAgreeWithStatistics()
    {
        MonitorStoreController controller;
        QList<CabinetInScreenModelData *> records;
        // Nine cabinets side by side, 128 apart. Eight get one deviation each in the switch below,
        // and one stays normal.
        for (int i = 0; i < 9; ++i)
            records << MonitorModelBuilder::cabinet(i * 128, 0, 128, 128, i);
        addScreen(&controller, screenName, records);
        setAllFeatures(&controller, true);
        ScreenMonitorConfig *screen = addScreenConfig(&controller, screenName);
        screen->getTempretureConfigInfo()->setDataSource(SourceReceivingCard);
        screen->getTempretureConfigInfo()->setThresholdVal(35);
        screen->getVoltageConfigInfo()->setDataSource(SourceReceivingCard);
        screen->getVoltageConfigInfo()->setThresholdErrorValue(3.4);
        screen->getVoltageConfigInfo()->setThresholdWarningValMin(3.8);
        screen->getVoltageConfigInfo()->setThresholdWarningValMax(5.5);
        const QList<CabinetInScreenModelData *> cabinets = heldCabinets(&controller, screenName);
        for (int i = 0; i < cabinets.size(); ++i) {
            CabinetInScreenModelData *cabinet = cabinets.at(i);
            // Has to run before the switch, which overwrites single readings of this normal state.
            fillNormal(cabinet);
            CabinetMonitorConfig *config = addCabinetConfig(screen, cabinet);
            // Alternates by position in the list, so both power sources take part in the
            // comparison.
            config->getVoltageExConfigInfo()->setDataSource(i % 2 ? SourceMonitorCard : SourceReceivingCard);
            MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
            // Chosen by connection number and not by list position, so the order in which the
            // controller returns the cabinets does not matter.
            switch (cabinet->getConnnectID()) {
            case 1: setTemperature(sensors->scannerMonitorData(), 36); break;
            case 2: setVoltage(sensors->scannerMonitorData(), 3.0); break;
            // 3.6 lies between 3.4 and 3.8 and is a warning, while the 3.0 above is an error, so
            // voltage has one of each to count.
            case 3: setVoltage(sensors->scannerMonitorData(), 3.6); break;
            case 4: setFans(sensors->monitorCardMonitorData(), {{1, 300}}); break;
            // The power source was set by list position, so it is read back here to put the low
            // value where the rule will look for it.
            case 5: setPowers(config->getVoltageExConfigInfo()->getDataSource() == SourceMonitorCard
                                  ? sensors->monitorCardMonitorData() : sensors->scannerMonitorData(),
                              {{0, 3.0}}); break;
            case 6: setDoor(sensors->monitorCardMonitorData(), true); break;
            case 7: setSmoke(sensors->monitorCardMonitorData(), true); break;
            case 8: {
                Cable bad;
                bad.latch = false;
                setCables(sensors->monitorCardMonitorData(), {bad});
                break;
            }
            default: break;
            }
        }
        // Has to follow all changes to readings and configuration, as the totals compared below
        // come from this call.
        controller.initMonitorStatisticsModelData();
        ScreenMonitorWidget view(&controller);

        // Pairs each rule with the collect type that marks its statistics record.
        const QList<QPair<Rule, int>> rules = {{Temp, CollectTemperature}, {Vol, CollectVoltage}, {FanRule, CollectFan},
                                               {PowerRule, CollectPowerSupply}, {Door, CollectDoor}, {Fog, CollectSmoke},
                                               {Winding, CollectCable}};
        const QList<MonitorStatisticsModelData *> statistics =
            controller.getScreenUnitModelData(screenName)->getListMonitorStatisticsModelData();
        for (const auto &rule : rules) {
            int warnings = 0;
            int errors = 0;
            for (CabinetInScreenModelData *cabinet : cabinets) {
                bool warning = false;
                bool error = false;
                MonitorStoreDataSet *sensors = cabinet->getMonitorDataModel();
                // The rules are called directly because run() needs a Fixture, and this test has
                // its own controller and view.
                switch (rule.first) {
                case Temp: view.checkTempIsWarning(cabinet, screen, sensors, warning); break;
                case Vol: view.checkVolIsWarning(cabinet, screen, sensors, warning, error); break;
                case FanRule: view.checkFanIsWarning(cabinet, screen, sensors, warning); break;
                case PowerRule: view.checkPowerIsWarning(cabinet, screen, sensors, warning, error); break;
                case Door: view.checkDoorIsWarning(cabinet, screen, sensors, warning); break;
                case Fog: view.checkFogIsWarning(cabinet, screen, sensors, warning); break;
                case Winding: view.checkWindingIsWarning(cabinet, screen, sensors, warning); break;
                }
                errors += error ? 1 : 0;
                // A cabinet with both flags counts as an error only. Each cabinet thus falls into
                // exactly one group, and the normal ones can be had by subtraction.
                warnings += !error && warning ? 1 : 0;
            }
            const MonitorStatisticsModelData *record = nullptr;
            for (const MonitorStatisticsModelData *s : statistics)
                if (s->getCollectType() == rule.second)
                    record = s;
            // Stops with the collect type in the message if no record matches, before the pointer
            // is used.
            QVERIFY2(record, qPrintable(QString::number(rule.second)));
            QCOMPARE(record->getWarningData(), warnings);
            QCOMPARE(record->getErrorData(), errors);
            QCOMPARE(record->getNoWarningData(), cabinets.size() - warnings - errors);
            // Without this, a rule and a statistic that both found nothing would pass as agreeing.
            QVERIFY2(warnings + errors >= 1, qPrintable(QString::number(rule.second)));
        }
    }
};

// The view is a widget, so the tests need a full application object and not just an event loop.
QTEST_MAIN(TestScreenWarningRules)
#include "tst_screenwarningrules.moc"
