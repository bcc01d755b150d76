/*
 * Tests the monitoring configuration page against a real controller whose model holds the screens
 * A, B and C. Until the first real-time refresh the page counts as updating and its edits write
 * nothing; fill() sends that refresh, after which the screens are ticked and the last one is
 * shown. Edits then go from the page into the configuration records of the ticked screens, while
 * the global rows write one shared record, in part together with a refresh command. Saving copies
 * the records to a temporary configuration before the page emits its signal. Tests that need
 * special records or features set them before fill(), because filling is what reads them.
 */
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "monitorconfigbuilder.h"
#include "monitorconfigwidget.h"
#include "monitorcontentdataitemwidget.h"
#include "multislider.h"
#include "screenboxselecte.h"

#include <QCheckBox>
#include <QLabel>
#include <QTranslator>
#include <QGraphicsItem>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace MonitorConfigBuilder;

// The same names, in the same order, as init() adds to the model; C is therefore the screen shown
// after a fill.
static const QStringList kScreens = {"A", "B", "C"};

// The monitoring configuration page on a real controller: the global rows,
// filling from the model, per-screen edits and saving.
class TestMonitorConfigWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows, so no record changed by one test reaches the next.
    void initTestCase();
    void init();
    void cleanup();

    void beforeFirstFillNothingChanges();
    void periodTypedAndCommitted();
    void retryCommittedOnLeave();
    void hotBackupWritesWithoutRequest();
    // QtTest pairs a function with the one whose name adds _data, and runs the test once for each
    // row made there.
    void periodShown_data();
    void periodShown();
    void thresholdTexts();
    void thresholdBeyondSliderRange_data();
    void thresholdBeyondSliderRange();
    void featureRows();
    void hubWithoutFeature();
    void firstFeatureEntryDecides();
    void monitorCardOffClearsTickedScreens_data();
    void monitorCardOffClearsTickedScreens();
    void noScreenEntriesShowsDefaults();
    void otherNotificationsIgnored();
    void editsReachEveryTickedScreen();
    void voltageHandlesWidened();
    void monitorCardSwitch();
    void sourceButtonRule();
    void selectAllWithSharedNames();
    void dialogReplacedOnEveryClick();
    void saveCopiesThenEmitsOnce();
    void headerElision();
    void languageTexts();
    void kindNamesWholeInLongerLanguage();
    void selectAllWithoutController();
    void grabForLooking();

private:
    // Enters through the controller's own slot instead of emitting its signal. The screens have
    // configuration entries afterwards, even where a test did not call buildConfigurations().
    void fill() { m_controller->slot_receiveMPNotifyData(true, CmdRealTimeRefresh); }
    // Callers use the result without a null check, so the entry must exist: call
    // buildConfigurations() or fill() first.
    ScreenMonitorConfig *config(const QString &name) const { return m_controller->getScreenMonitorConfig(name); }
    QString firstLabel(int row) const
    {
        return m_page->rowContent(row)->getMultiLabelCombination()->getFstLabelValue();
    }

    MonitorStoreController *m_controller = nullptr;
    MonitorConfigWidget *m_page = nullptr;
};

void TestMonitorConfigWidget::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the enum must be a registered meta type
    // before a spy can record refresh commands.
    qRegisterMetaType<enum_socket_cmd_Type>();
}

void TestMonitorConfigWidget::init()
{
    m_controller = new MonitorStoreController;
    // Features and screens are in place before the page gets the controller. The page still shows
    // nothing of them until fill().
    openAllFeatures(m_controller);
    MonitorModelBuilder::addScreen(m_controller, "A", cabinetRow("COM1", 0, 0, 2));
    MonitorModelBuilder::addScreen(m_controller, "B", cabinetRow("COM1", 0, 1, 2));
    MonitorModelBuilder::addScreen(m_controller, "C", cabinetRow("COM1", 0, 2, 1));
    m_page = new MonitorConfigWidget;
    m_page->setMonitorStoreData(m_controller);
}

void TestMonitorConfigWidget::cleanup()
{
    // The page was handed the controller and may still use it, so it is destroyed first.
    delete m_page;
    m_page = nullptr;
    delete m_controller;
    m_controller = nullptr;
}

void TestMonitorConfigWidget::beforeFirstFillNothingChanges()
{
    QVERIFY(m_page->isUpdating());
    // The spies and the old value are taken before the clicks, so a write or a request made by
    // either click would be seen.
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    const bool before = m_controller->getMonitorConfigData()->getIsAutoRefresh();
    m_page->autoRefreshBox()->click();
    m_page->hotBackupBox()->click();
    // Without a controller change the box still keeps its new check mark; only the record behind
    // it must stay as it was.
    QCOMPARE(m_page->autoRefreshBox()->isChecked(), !false); // the box toggles
    QCOMPARE(m_controller->getMonitorConfigData()->getIsAutoRefresh(), before);
    QVERIFY(m_controller->getMonitorConfigData()->getIsCollectHotbackupStatus());
    QCOMPARE(sent.count(), 0);
}

void TestMonitorConfigWidget::periodTypedAndCommitted()
{
    fill();
    // Keyboard focus exists only in an active window, and this test is about gaining and losing
    // focus.
    m_page->show();
    QApplication::setActiveWindow(m_page);
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QSpinBox *period = m_page->periodBox();
    QWidget *elsewhere = m_page->saveButton();
    // The record holds milliseconds, the box shows seconds: 60000 appears as 60.
    QCOMPARE(period->value(), 60);
    period->setFocus();
    QTRY_VERIFY(period->hasFocus());
    period->selectAll();
    // 5 lies below the smallest period, so Return moves it to the nearest allowed value, 30. The
    // usual spin box correction would go back to the previous 60 instead.
    QTest::keyClicks(period, "5");
    QTest::keyClick(period, Qt::Key_Return);
    QCOMPARE(period->value(), 30);
    QCOMPARE(period->text(), QStringLiteral("30"));
    // Return corrects the box only; the record and the controller do not hear of it yet.
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_controller->getMonitorConfigData()->getRefreshCycle(), 60000);

    // Losing the focus is the commit: 30 seconds are stored as 30000 ms, and one CmdMonitorConfig
    // request goes out.
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(m_controller->getMonitorConfigData()->getRefreshCycle(), 30000);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).value<enum_socket_cmd_Type>(), CmdMonitorConfig);

    // Typed and left at once; then left again without a change.
    period->setFocus();
    QTRY_VERIFY(period->hasFocus());
    period->selectAll();
    // 7 is corrected to 30 on leaving, without Return. The value equals the stored one, yet a
    // request is sent all the same.
    QTest::keyClicks(period, "7");
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(period->value(), 30);
    QCOMPARE(sent.count(), 2);
    period->setFocus();
    QTRY_VERIFY(period->hasFocus());
    elsewhere->setFocus();
    // Leaving counts as a commit even when nothing was typed, hence the third request.
    QTRY_COMPARE(sent.count(), 3);
}

void TestMonitorConfigWidget::retryCommittedOnLeave()
{
    fill();
    m_page->show();
    QApplication::setActiveWindow(m_page);
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QSpinBox *retry = m_page->retryBox();
    retry->setFocus();
    QTRY_VERIFY(retry->hasFocus());
    retry->selectAll();
    QTest::keyClicks(retry, "2");
    QTest::keyClick(retry, Qt::Key_Return);
    QCOMPARE(sent.count(), 0);
    // Saving takes the focus away, which commits first.
    m_page->saveButton()->click();
    // The temporary copy holds 2 as well, which is only possible if the commit came before the
    // copy. The single request comes from the commit.
    QCOMPARE(m_controller->getMonitorConfigData()->getRetryTime(), 2);
    QCOMPARE(m_controller->getTempMonitorConfigData()->getRetryTime(), 2);
    QCOMPARE(sent.count(), 1);
}

void TestMonitorConfigWidget::hotBackupWritesWithoutRequest()
{
    fill();
    QSignalSpy sent(m_controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QVERIFY(m_page->hotBackupBox()->isChecked());
    // The two boxes differ on purpose in what they cause: this one changes the record only, while
    // the automatic refresh box below changes it and also sends a request.
    m_page->hotBackupBox()->click();
    QVERIFY(!m_controller->getMonitorConfigData()->getIsCollectHotbackupStatus());
    QCOMPARE(sent.count(), 0);
    m_page->autoRefreshBox()->click();
    QVERIFY(!m_controller->getMonitorConfigData()->getIsAutoRefresh());
    QCOMPARE(sent.count(), 1);
}

void TestMonitorConfigWidget::periodShown_data()
{
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("shown");
    // Milliseconds are divided by 1000 and cut to the limits of the box: 10000 gives 10, raised to
    // 30; 61500 gives 61, as the fraction is dropped; 20000000 gives 20000, lowered to 10000.
    QTest::newRow("10000 ms") << 10000 << 30;
    QTest::newRow("60000 ms") << 60000 << 60;
    QTest::newRow("61500 ms") << 61500 << 61;
    QTest::newRow("above the box") << 20000000 << 10000;
}

void TestMonitorConfigWidget::periodShown()
{
    QFETCH(int, cycle);
    QFETCH(int, shown);
    // The records are changed before the fill, because the page reads them only then.
    m_controller->getMonitorConfigData()->setRefreshCycle(cycle);
    m_controller->getMonitorConfigData()->setRetryTime(3);
    fill();
    QCOMPARE(m_page->periodBox()->value(), shown);
    QCOMPARE(m_page->retryBox()->value(), 3);
    QVERIFY(!m_page->isUpdating());
}

void TestMonitorConfigWidget::thresholdTexts()
{
    // The entries must exist before the fill so that own values can be put in. All screens get the
    // same ones, as the page shows just the last screen.
    buildConfigurations(m_controller);
    for (const QString &name : kScreens) {
        config(name)->getTempretureConfigInfo()->setThresholdVal(45.7);
        config(name)->getVoltageConfigInfo()->setThresholdErrorValue(3.4);
        config(name)->setThresholdErrorRate(12);
    }
    fill();
    // The slider works in whole degrees and drops the fraction, 45.7 becoming 45, while the label
    // keeps the stored value.
    QCOMPARE(m_page->rowContent(0)->getSingleSlider()->value(), 45);
    QCOMPARE(firstLabel(0), QStringLiteral("45.7 °C"));
    // Voltages are written with two decimals, so 3.4 reads "3.40 V". The test sets no upper limit;
    // the 5.50 V in the third label is what the record held before.
    QCOMPARE(firstLabel(2), QStringLiteral("3.40 V"));
    QCOMPARE(m_page->rowContent(2)->getMultiLabelCombination()->getThirLabelValue(), QStringLiteral("5.50 V"));
    // The three-handle slider keeps floats, so the expected value has to be a float literal too.
    QCOMPARE(m_page->rowContent(2)->getMultiSlider()->minValue(), 3.4f);
    QCOMPARE(firstLabel(3), QStringLiteral("1000 RPM"));
    QCOMPARE(firstLabel(4), QStringLiteral("3.40 V"));
    QCOMPARE(firstLabel(5), QStringLiteral("12 个"));
    // Filling reaches no slot: the stored value is still 45.7.
    QCOMPARE(config("A")->getTempretureConfigInfo()->getThresholdVal(), 45.7);
    // Every configured screen is ticked, the last one shown.
    QCOMPARE(m_page->selectedScreens(), QStringList({"A", "B", "C"}));
    QCOMPARE(m_page->screenBox()->getLastScreenName(), QStringLiteral("C"));
}

// A configuration file may hold a threshold the slider cannot show: the
// slider stands at the nearer end, the label shows the stored value.
void TestMonitorConfigWidget::thresholdBeyondSliderRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    // 1e10, like the 3e9 below, is too large for a 32-bit int. The limit has to be applied to the
    // double before it is converted, since converting a double that does not fit is undefined in
    // C++. The label switches to exponent form for such values.
    QTest::newRow("temperature far above") << 0 << 1e10 << 79 << "1e+10 °C";
    QTest::newRow("temperature far below") << 0 << -1e10 << -19 << "-1e+10 °C";
    // An ordinary value just past the end: 80.5 stands at 79 on the slider, but the label still
    // says 80.5.
    QTest::newRow("temperature just above") << 0 << 80.5 << 79 << "80.5 °C";
    QTest::newRow("humidity far above") << 1 << 3e9 << 100 << "3e+09%";
    QTest::newRow("humidity inside") << 1 << 55.9 << 55 << "55.9%";
}

void TestMonitorConfigWidget::thresholdBeyondSliderRange()
{
    QFETCH(int, row);
    QFETCH(double, stored);
    buildConfigurations(m_controller);
    for (const QString &name : kScreens) {
        // Row 0 is temperature; any other row number writes to the humidity record, so only rows 0
        // and 1 make sense in the table above.
        if (row == 0)
            config(name)->getTempretureConfigInfo()->setThresholdVal(stored);
        else
            config(name)->getHumidityConfigInfo()->setThresholdVal(stored);
    }
    fill();
    // QTEST compares with the column of that name in the current data row.
    QTEST(m_page->rowContent(row)->getSingleSlider()->value(), "position");
    QTEST(firstLabel(row), "label");
    // Showing it changes nothing stored.
    const double kept = row == 0 ? config("C")->getTempretureConfigInfo()->getThresholdVal()
                                 : config("C")->getHumidityConfigInfo()->getThresholdVal();
    QCOMPARE(kept, stored);
}

void TestMonitorConfigWidget::featureRows()
{
    setFeatures(m_controller, {{1000, true}, {1002, true}, {1003, false}, {1004, true}, {1005, true}, {1006, true},
                               {1007, false}, {1010, true}, {1013, true}, {1014, true}});
    fill();
    QTableWidget *table = m_page->table();
    // Closed rows are hidden, not removed, so row numbers keep their meaning: row 8 is still row 8
    // with 1, 3, 5 and 7 out of sight.
    QVERIFY(!table->isRowHidden(0));
    QVERIFY(table->isRowHidden(1)); // humidity stays hidden with 1002 open
    QVERIFY(table->isRowHidden(3));
    QVERIFY(table->isRowHidden(5));
    QVERIFY(table->isRowHidden(7)); // smoke: missing, so closed
    QVERIFY(!table->isRowHidden(8));
}

void TestMonitorConfigWidget::hubWithoutFeature()
{
    // Only these two features are listed, and the hub's is not among them. Its box must vanish,
    // while the lamp box stays.
    setFeatures(m_controller, {{1000, true}, {1013, true}});
    buildConfigurations(m_controller);
    // The switches start as true, so a false found after the fill can only have been written by
    // the fill.
    for (const QString &name : kScreens)
        config(name)->setIsCollectHubCardInfo(true);
    fill();
    QVERIFY(!m_page->hubBox()->isChecked());
    QVERIFY(m_page->hubBox()->isHidden()); // a missing feature is closed
    QVERIFY(!m_page->lampBox()->isHidden());
    // Showing a screen writes its hub switch false.
    for (const QString &name : kScreens)
        QVERIFY(!config(name)->getIsCollectHubCardInfo());
}

void TestMonitorConfigWidget::firstFeatureEntryDecides()
{
    // Both features are listed twice with opposite values, and the first entry wins: 1000 is
    // closed, which hides row 0, and 1014 is open, which shows the hub box.
    setFeatures(m_controller, {{1000, false}, {1000, true}, {1014, true}, {1014, false}});
    fill();
    QVERIFY(m_page->table()->isRowHidden(0));
    QVERIFY(!m_page->hubBox()->isHidden());
}

// Showing a screen that collects no monitoring-card data switches its fan,
// door, smoke and humidity detection off; a ticked screen that has monitoring
// cards keeps what its user set, as a refresh shows the screens one by one.
void TestMonitorConfigWidget::monitorCardOffClearsTickedScreens_data()
{
    QTest::addColumn<QStringList>("withoutCard");
    // C is in all three lists, because it is the screen shown at the end of a fill. The rows
    // differ in which other screens lack the card.
    QTest::newRow("only the shown screen without") << QStringList{QStringLiteral("C")};
    QTest::newRow("the shown and another without") << QStringList{QStringLiteral("A"), QStringLiteral("C")};
    QTest::newRow("every screen without") << kScreens;
}

void TestMonitorConfigWidget::monitorCardOffClearsTickedScreens()
{
    QFETCH(QStringList, withoutCard);
    buildConfigurations(m_controller);
    for (const QString &name : kScreens) {
        // All four detections start switched on for all screens, so any that is off later was
        // switched off by the fill.
        config(name)->setIsCollectFan(true);
        config(name)->setIsCollectGateStatus(true);
        config(name)->setIsCollectFogStatus(true);
        config(name)->getHumidityConfigInfo()->setIsCollect(true);
        config(name)->setIsCollectMonitorCardInfo(!withoutCard.contains(name));
    }
    fill(); // shows C, the last screen
    // The controls reflect C, which has no card data: the fan row can be neither ticked nor
    // changed.
    QVERIFY(!m_page->rowCheckBox(3)->isEnabled());
    QVERIFY(!m_page->rowCheckBox(3)->isChecked());
    QVERIFY(!m_page->monitorCardButton()->isEnabled());
    for (const QString &name : kScreens) {
        // With only C in the list, A and B keep all four detections and C loses them. The card
        // switch itself must come through unchanged for all three.
        const bool kept = !withoutCard.contains(name);
        QCOMPARE(config(name)->getIsCollectMonitorCardInfo(), kept);
        QCOMPARE(config(name)->getIsCollectFan(), kept);
        QCOMPARE(config(name)->getIsCollectGateStatus(), kept);
        QCOMPARE(config(name)->getIsCollectFogStatus(), kept);
        QCOMPARE(config(name)->getHumidityConfigInfo()->getIsCollect(), kept);
    }
}

void TestMonitorConfigWidget::noScreenEntriesShowsDefaults()
{
    // The model has screens, the configuration no entries.
    emit m_controller->signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QVERIFY(!m_page->isUpdating());
    // With no entry to read, the rows fall back to default values.
    QCOMPARE(firstLabel(0), QStringLiteral("66 °C"));
    QCOMPARE(firstLabel(2), QStringLiteral("3.40 V"));
    QCOMPARE(firstLabel(3), QStringLiteral("1000 RPM"));
    QCOMPARE(firstLabel(5), QStringLiteral("25 个"));
    QVERIFY(m_page->rowCheckBox(0)->isChecked());
    QVERIFY(!m_page->rowCheckBox(6)->isChecked());
    // The threshold rows and the card switch are disabled, as there is no screen record to edit.
    // The screen list and the global rows do not need one and stay usable.
    QVERIFY(!m_page->table()->isEnabled());
    QVERIFY(!m_page->monitorCardBox()->isEnabled());
    QVERIFY(m_page->screenBox()->allBox()->isEnabled());
    QVERIFY(m_page->autoRefreshBox()->isEnabled());
    QCOMPARE(m_page->selectedScreens(), QStringList({"A", "B", "C"}));
}

void TestMonitorConfigWidget::otherNotificationsIgnored()
{
    // A refresh reported as failed must not count as the first fill.
    m_controller->slot_receiveMPNotifyData(false, CmdRealTimeRefresh);
    QVERIFY(m_page->isUpdating());
    // A successful notification for another command must not fill the page either; no screen box
    // is built.
    emit m_controller->signal_realTimeModelNotifyData(true, CmdDeviceStatus);
    QVERIFY(m_page->isUpdating());
    QCOMPARE(m_page->screenBox()->screenBoxes().size(), 0);
}

void TestMonitorConfigWidget::editsReachEveryTickedScreen()
{
    fill();
    // The page shows one screen, but a slider move is written to all ticked ones, so the three
    // records are checked, not just the visible label.
    m_page->rowContent(0)->getSingleSlider()->setValue(45);
    QCOMPARE(firstLabel(0), QStringLiteral("45 °C"));
    for (const QString &name : kScreens)
        QCOMPARE(config(name)->getTempretureConfigInfo()->getThresholdVal(), 45.0);
    m_page->rowContent(5)->getSingleSlider()->setValue(9);
    QCOMPARE(firstLabel(5), QStringLiteral("9 个"));
    // The click switches cable detection on, and B follows although C is the screen shown.
    m_page->rowCheckBox(8)->click();
    QVERIFY(config("B")->getIsCollectCableStatus());

    // Untick B: it no longer follows.
    m_page->screenBox()->screenBoxes().at(1)->click();
    QCOMPARE(m_page->selectedScreens(), QStringList({"A", "C"}));
    m_page->rowContent(3)->getSingleSlider()->setValue(2500);
    QCOMPARE(config("A")->getThresholdPaulsNum(), 2500);
    // B keeps the 1000 it had before, while A takes over 2500.
    QCOMPARE(config("B")->getThresholdPaulsNum(), 1000);

    // Clearing everything leaves the records alone.
    m_page->screenBox()->allBox()->click(); // some picked: turns off
    QVERIFY(m_page->selectedScreens().isEmpty());
    // The slider still moves with nothing ticked, but there is no target: A stays at 2500 instead
    // of going to 3000.
    m_page->rowContent(3)->getSingleSlider()->setValue(3000);
    QCOMPARE(config("A")->getThresholdPaulsNum(), 2500);
}

void TestMonitorConfigWidget::voltageHandlesWidened()
{
    fill();
    // Remembered because the power slot below changes a value with the same getter in the cabinet
    // records; the screen's own voltage record must not follow.
    const double screenMax = config("A")->getVoltageConfigInfo()->getThresholdWarningValMax();
    m_page->slot_minVoltValueChanged(3.4f);
    QCOMPARE(firstLabel(2), QStringLiteral("3.40 V"));
    // The slot gets a float and the record holds a double. 3.4f widened is not the double 3.4, so
    // the expected value has to be widened in the same way.
    QCOMPARE(config("B")->getVoltageConfigInfo()->getThresholdErrorValue(), double(3.4f));
    m_page->slot_maxPowerValueChanged(6.25f);
    QCOMPARE(m_page->rowContent(4)->getMultiLabelCombination()->getThirLabelValue(), QStringLiteral("6.25 V"));
    // 6.25 is exact in binary, so here a plain double literal matches after widening. The power
    // limits go to each cabinet of a screen, not to the screen.
    for (const QString &name : kScreens)
        for (CabinetMonitorConfig *cabinet : config(name)->getListCabinetsInScreen())
            QCOMPARE(cabinet->getVoltageExConfigInfo()->getThresholdWarningValMax(), 6.25);
    QCOMPARE(config("A")->getVoltageConfigInfo()->getThresholdWarningValMax(), screenMax);
}

void TestMonitorConfigWidget::monitorCardSwitch()
{
    buildConfigurations(m_controller);
    for (const QString &name : kScreens) {
        // Card and door detection start switched on, so that the click below has something to
        // clear.
        config(name)->setIsCollectMonitorCardInfo(true);
        config(name)->setIsCollectGateStatus(true);
    }
    fill();
    QVERIFY(m_page->monitorCardBox()->isChecked());
    QVERIFY(m_page->rowButton(3)->isEnabled());
    // Switching the card off also clears what depends on it in all ticked screens: door and
    // humidity detection go off, and the power data source of their cabinets is set to 5.
    m_page->monitorCardBox()->click();
    QVERIFY(!m_page->rowButton(3)->isEnabled());
    QVERIFY(!m_page->monitorCardButton()->isEnabled());
    for (const QString &name : kScreens) {
        QVERIFY(!config(name)->getIsCollectMonitorCardInfo());
        QVERIFY(!config(name)->getIsCollectGateStatus());
        QVERIFY(!config(name)->getHumidityConfigInfo()->getIsCollect());
        for (CabinetMonitorConfig *cabinet : config(name)->getListCabinetsInScreen())
            QCOMPARE(int(cabinet->getVoltageExConfigInfo()->getDataSource()), 5);
    }
    // Switching it on again is no full undo. Humidity detection comes back, but door detection
    // stays off and the data source remains 5.
    m_page->monitorCardBox()->click();
    for (const QString &name : kScreens) {
        QVERIFY(config(name)->getIsCollectMonitorCardInfo());
        QVERIFY(config(name)->getHumidityConfigInfo()->getIsCollect());
        QVERIFY(!config(name)->getIsCollectGateStatus());
        for (CabinetMonitorConfig *cabinet : config(name)->getListCabinetsInScreen())
            QCOMPARE(int(cabinet->getVoltageExConfigInfo()->getDataSource()), 5);
    }
    // The fan button follows both boxes.
    QVERIFY(!m_page->rowCheckBox(3)->isChecked());
    m_page->rowCheckBox(3)->click();
    QVERIFY(m_page->rowButton(3)->isEnabled());
}

void TestMonitorConfigWidget::sourceButtonRule()
{
    fill();
    // The page is not shown in this test, so the button's own hidden flag is read instead of its
    // visibility.
    auto shown = [this](int row) { return !m_page->rowButton(row)->isHidden(); };
    m_page->monitorCardBox()->click();
    QVERIFY(!shown(0));
    QVERIFY(!shown(1));
    QVERIFY(shown(2));
    // A second click takes the card switch back to where the fill left it, so the next step tests
    // the hub alone. The hub brings the button of row 0, the lamp further down that of row 1; row
    // 2 has its button at each step.
    m_page->monitorCardBox()->click();
    m_page->hubBox()->click();
    QVERIFY(shown(0));
    QVERIFY(!shown(1));
    QVERIFY(shown(2));
    m_page->lampBox()->click();
    QVERIFY(shown(1));
    QVERIFY(config("A")->getIsCollectHubCardInfo());
    QVERIFY(config("A")->getIsCollectSmartModuleInfo());
    // Unticking a row leaves its button visible but disabled, and switches temperature collection
    // off for all ticked screens, B among them.
    m_page->rowCheckBox(0)->click();
    QVERIFY(!m_page->rowButton(0)->isEnabled());
    QVERIFY(!config("B")->getTempretureConfigInfo()->getIsCollect());
}

void TestMonitorConfigWidget::selectAllWithSharedNames()
{
    // A second screen named A, on another port: the model now has four screens but only three
    // different names.
    MonitorModelBuilder::addScreen(m_controller, "A", cabinetRow("COM2", 0, 0, 1));
    fill();
    m_page->screenBox()->allBox()->click(); // all picked: turns off
    QVERIFY(m_page->selectedScreens().isEmpty());
    m_page->screenBox()->allBox()->click();
    // A appears once. Screens are selected by name, so a shared name must not be listed twice.
    QCOMPARE(m_page->selectedScreens(), QStringList({"A", "B", "C"}));
}

void TestMonitorConfigWidget::dialogReplacedOnEveryClick()
{
    fill();
    m_page->rowButton(3)->setEnabled(true);
    m_page->slot_pushBtnFanClicked();
    // A QPointer turns null when its object is destroyed, so it can tell that the second click
    // deletes the first dialog at once and does not merely hide it.
    QPointer<FanConfigDialog> first = m_page->fanDialog();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // Three screens are ticked, and the dialog has three tabs.
    QCOMPARE(first->tabs().size(), 3);
    m_page->slot_pushBtnFanClicked();
    QVERIFY(!first);
    QVERIFY(m_page->fanDialog());
    m_page->slot_pushBtnVoltageClicked();
    QCOMPARE(m_page->voltageDialog()->screens(), QStringList({"A", "B", "C"}));
    m_page->slot_monitorCardBtnClicked();
    QVERIFY(m_page->monitorCardDialog()->isVisible());
}

void TestMonitorConfigWidget::saveCopiesThenEmitsOnce()
{
    // A page without a controller has nothing to copy, so its save button must stay silent.
    MonitorConfigWidget lonely;
    QSignalSpy none(&lonely, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked);
    lonely.saveButton()->click();
    QCOMPARE(none.count(), 0);

    fill();
    m_page->rowContent(3)->getSingleSlider()->setValue(4321);
    bool copiedFirst = false;
    // The check runs inside the signal, while the save is still in progress. Looking at the copy
    // after the click would not show whether it was made before the signal or after it.
    connect(m_page, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked, this, [this, &copiedFirst] {
        const ScreenMonitorConfig *saved = nullptr;
        // B is looked up because the page shows C: the edit must have reached a ticked screen that
        // is not on view, and its copy as well.
        for (ScreenMonitorConfig *c : m_controller->getTempMonitorConfigData()->getLsScreenConfigData())
            if (c->getStrScreenName() == QLatin1String("B"))
                saved = c;
        copiedFirst = saved && saved->getThresholdPaulsNum() == 4321;
    });
    QSignalSpy saved(m_page, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked);
    m_page->saveButton()->click();
    QCOMPARE(saved.count(), 1);
    QVERIFY(copiedFirst);
}

void TestMonitorConfigWidget::headerElision()
{
    m_page->resize(1101, 665);
    // 20 pixels are too narrow for the four characters set next, so the header has to be shortened
    // and the full text moves to its tooltip.
    m_page->table()->setColumnWidth(2, 20);
    m_page->setText(0, QStringLiteral("故障检测"), 0, 2);
    QTableWidgetItem *header = m_page->table()->horizontalHeaderItem(2);
    QCOMPARE(header->toolTip(), QStringLiteral("故障检测"));
    QVERIFY(header->text() != QStringLiteral("故障检测"));
    // This text fits its column: it is shown whole and the tooltip stays empty.
    m_page->setText(0, QStringLiteral("类型"), 0, 0);
    QCOMPARE(m_page->table()->horizontalHeaderItem(0)->toolTip(), QString());
    QCOMPARE(m_page->table()->horizontalHeaderItem(0)->text(), QStringLiteral("类型"));
    QCOMPARE(m_page->table()->item(6, 0)->text(), QStringLiteral("箱门"));
    QCOMPARE(m_page->objectName(), QStringLiteral("MonitorConfigWidget"));
}

// Puts "T:" before any source text, whatever its context. A text with the mark was fetched through
// translation while this was installed; one without it was not.
class MarkingTranslator : public QTranslator
{
public:
    // The source texts are Chinese and arrive as UTF-8 bytes, hence fromUtf8().
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
};

// A language whose kind names are longer than the design's column: the
// column grows, the names stay whole, and the threshold column gives the room.
class LongNameTranslator : public QTranslator
{
public:
    // The prefix makes any text longer than the design allows for, without needing a real
    // translation.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("Lengthy kind name ") + QString::fromUtf8(source);
    }
};

void TestMonitorConfigWidget::kindNamesWholeInLongerLanguage()
{
    m_page->resize(1101, 665);
    LongNameTranslator translator;
    // Installed only around updateLanguage(), so just the texts fetched by that call are
    // lengthened.
    QCoreApplication::installTranslator(&translator);
    m_page->updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    QTableWidget *table = m_page->table();
    // Measured with the table's own font, so that the widths compare with the columns.
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *kind = table->item(row, 0);
        QVERIFY2(!kind->text().contains(QChar(0x2026)), qPrintable(kind->text()));
        QCOMPARE(kind->toolTip(), QString());
        // Guards the other checks: without the prefix the short original names would fit and pass
        // for the wrong reason.
        QVERIFY(kind->text().startsWith(QStringLiteral("Lengthy kind name ")));
        QVERIFY(table->columnWidth(0) >= metrics.horizontalAdvance(kind->text()));
    }
}

void TestMonitorConfigWidget::languageTexts()
{
    buildConfigurations(m_controller);
    // A value of 12 for the error rate shows below that a language change rewrites the unit and
    // keeps the number.
    for (const QString &name : kScreens)
        config(name)->setThresholdErrorRate(12);
    fill();
    // The dialogs are opened before the language changes, so that updateLanguage() has to reach
    // dialogs that are already open.
    m_page->slot_pushBtnHumidityClicked();
    m_page->slot_pushBtnPowerClicked();
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_page->updateLanguage();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(firstLabel(5), QStringLiteral("12 T:个"));
    // Temperature units are not translated, unlike the counting word of row 5.
    QCOMPARE(firstLabel(0), QStringLiteral("66 °C"));
    QCOMPARE(m_page->form()->label_5->text(), QStringLiteral("T:显示屏配置"));
    QCOMPARE(m_page->hubBox()->text(), QStringLiteral("T:HUB状态"));
    // Only the mark is compared, as the rest of a longer text may be shortened to fit.
    QCOMPARE(m_page->table()->item(6, 0)->text().left(2), QStringLiteral("T:"));
    QCOMPARE(m_page->rowContent(7)->getDefaultLabel()->text(), QStringLiteral("T:系统默认配置"));
    QCOMPARE(m_page->screenBox()->allBox()->text().left(2), QStringLiteral("T:"));
    QCOMPARE(m_page->humidityDialog()->windowTitle(), QStringLiteral("T:湿度配置"));
    QCOMPARE(m_page->powerDialog()->windowTitle(), QStringLiteral("T:电源配置"));
    QCOMPARE(m_page->unitLabel()->text(), QStringLiteral("S"));
}

void TestMonitorConfigWidget::selectAllWithoutController()
{
    MonitorConfigWidget page;
    // The names are given directly, since there is no model to take them from. The boxes exist,
    // but with no fill the page takes no selection from them.
    page.setScreenNameList({"A", "B"});
    page.screenBox()->allBox()->click();
    QVERIFY(page.selectedScreens().isEmpty());
    // Without a model the page leaves the switches' records alone as well.
    page.slot_hubStateCheckBox();
    // The slot must return without a controller, and the page still waits for its first fill.
    QVERIFY(page.isUpdating());
}

// Saves pictures of the page and its dialogs for a person to look at; runs
// only when ORVANTA_GRAB_DIR names a folder.
void TestMonitorConfigWidget::grabForLooking()
{
    const QString folder = qEnvironmentVariable("ORVANTA_GRAB_DIR");
    if (folder.isEmpty())
        QSKIP("ORVANTA_GRAB_DIR not set");
    setFeatures(m_controller, {{1000, true}, {1003, true}, {1004, true}, {1005, true}, {1006, true}, {1007, true},
                               {1001, true}, {1010, true}, {1013, true}, {1014, true}});
    buildConfigurations(m_controller);
    // C is shown after the fill, so its switches decide how the pictured page looks.
    config("C")->setIsCollectMonitorCardInfo(true);
    config("C")->setIsCollectHubCardInfo(true);
    fill();
    m_page->resize(1101, 665);
    m_page->show();
    // The window has to be on screen with its layout done before a picture of it is taken.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_page->grab().save(folder + "/page.png");
    m_page->slot_pushBtnVoltageClicked();
    m_page->voltageDialog()->grab().save(folder + "/voltage.png");
    m_page->slot_pushBtnPowerClicked();
    PowerConfigDialog *power = m_page->powerDialog();
    power->resize(900, 560);
    auto *tab = power->tabs().last();
    // The first item of the last tab is selected so that the picture shows the dialog with a
    // selection; the tab's scene must hold at least one item for this.
    tab->scene()->items().first()->setSelected(true);
    // Lets the event loop handle the selection before the picture is taken.
    QTest::qWait(50);
    power->grab().save(folder + "/power.png");
    m_page->slot_signalConfigBtnClicked();
    m_page->sourceDialog()->grab().save(folder + "/sources.png");
}

QTEST_MAIN(TestMonitorConfigWidget)
#include "tst_monitorconfigwidget.moc"
