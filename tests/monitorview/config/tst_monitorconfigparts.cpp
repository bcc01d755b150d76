/*
 * Tests three widget groups on their own, with no controller behind them: a threshold row that
 * switches between a single slider, a three-handle slider and a plain text, a box of screen check
 * boxes with one box for all, and a dialog of four radio buttons. A test function builds its own
 * widget, drives it through setters or simulated clicks, then reads back widget state and signals
 * caught by QSignalSpy. The selection box starts locked: its check boxes toggle, but it reports
 * picks only once a known name has been marked.
 */
#include "inputcontrols.h"
#include "monitorcontentdataitemwidget.h"
#include "monitortemperature.h"
#include "multislider.h"
#include "screenboxselecte.h"
#include "testfont.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// Threshold rows, the screen selection box and the temperature choice dialog.
class TestMonitorConfigParts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before a test function builds a widget; namesElided() compares text widths, which
    // depend on the font in use.
    void initTestCase() { TESTFONT_INSTALL(); }
    void newRowShowsSingleSlider();
    void rowForms();
    void rowRelaysSliders();
    void disablingGreysSlidersOnly();
    void rowLanguageKeepsValueLabels();

    void boxLooks();
    void allBoxTogglesEveryScreen();
    void silentUntilMarked();
    void markingUnknownNameLocksAgain();
    void namesElided();

    void temperatureRadiosExclusive();
};

// Collects the first, second and third label in that order, so one comparison covers the whole
// row.
static QStringList labelTexts(MonitorContentDataItemWidget &row)
{
    MultiLabelCombination *labels = row.getMultiLabelCombination();
    return {labels->getFstLabelValue(), labels->getSecLabelValue(), labels->getThirLabelValue()};
}

void TestMonitorConfigParts::newRowShowsSingleSlider()
{
    MonitorContentDataItemWidget row;
    // The row is never shown here, so isVisible() would be false for all its children. isHidden()
    // tells whether a child itself was hidden, which is what the form of the row decides.
    QVERIFY(!row.getSingleSlider()->isHidden());
    QVERIFY(row.getMultiSlider()->isHidden());
    QVERIFY(row.getDefaultLabel()->isHidden());
    // The dashes stand in the labels until a value is set.
    QCOMPARE(labelTexts(row), QStringList({"----", "----", "----"}));
    QCOMPARE(row.getDefaultLabel()->text(), QStringLiteral("系统默认配置"));
    QCOMPARE(row.getMultiLabelCombination()->height(), 30);
}

void TestMonitorConfigParts::rowForms()
{
    MonitorContentDataItemWidget row;
    row.setDefaultLabelIsVisible(true);
    QVERIFY(!row.getDefaultLabel()->isHidden());
    QVERIFY(row.getSingleSlider()->isHidden());
    QVERIFY(row.getMultiSlider()->isHidden());

    // Back from the text form: the single slider shows, the text goes.
    row.setMultiSliderIsVisible(false);
    QVERIFY(!row.getSingleSlider()->isHidden());
    QVERIFY(row.getMultiSlider()->isHidden());
    QVERIFY(row.getDefaultLabel()->isHidden());

    // Hiding the text of a text form leaves only the labels.
    row.setDefaultLabelIsVisible(true);
    // Switching the text off does not bring a slider back; setMultiSliderIsVisible() has to be
    // called to choose one.
    row.setDefaultLabelIsVisible(false);
    QVERIFY(row.getDefaultLabel()->isHidden());
    QVERIFY(row.getSingleSlider()->isHidden());
    QVERIFY(row.getMultiSlider()->isHidden());

    row.setMultiSliderIsVisible(true);
    QVERIFY(!row.getMultiSlider()->isHidden());
    QVERIFY(row.getSingleSlider()->isHidden());
}

void TestMonitorConfigParts::rowRelaysSliders()
{
    MonitorContentDataItemWidget row;
    row.setMultiSliderIsVisible(true);
    // The simulated click further down aims at a pixel, so the row needs a real size and must be
    // on screen first.
    row.resize(600, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy single(&row, &MonitorContentDataItemWidget::signal_monitorValueChange);
    // The spy already listens while the range is set, so the single count shows that setting the
    // range reports nothing. The range also has to come before the value, or 42 might be cut to an
    // older limit. The single slider relays even though the row is in its three-handle form.
    row.getSingleSlider()->setRange(0, 100);
    row.getSingleSlider()->setValue(42);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(0).toInt(), 42);

    // The three-handle slider reports user moves only, each on its own signal.
    QSignalSpy minimum(&row, &MonitorContentDataItemWidget::signal_minValueChanged);
    QSignalSpy maximum(&row, &MonitorContentDataItemWidget::signal_maxValueChanged);
    MultiSlider *slider = row.getMultiSlider();
    // The range 0 to 12 is set before the handles, so that 2, 6 and 10 all lie inside it. The
    // setters must leave the minimum signal silent.
    slider->setMinRange(0);
    slider->setMaxRange(12);
    slider->setMinValue(2);
    slider->setCurValue(6);
    slider->setMaxValue(10);
    QCOMPARE(minimum.count(), 0);
    // positionOf() turns the value 2 into the pixel of the minimum handle. The click lands there
    // at half height, and the Left key then moves from that handle.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->positionOf(2.0f), slider->height() / 2));
    QTest::keyClick(slider, Qt::Key_Left);
    // Polls through the event loop and accepts either signal; it does not check which handle
    // moved.
    QTRY_VERIFY(minimum.count() + maximum.count() >= 1);
}

void TestMonitorConfigParts::disablingGreysSlidersOnly()
{
    MonitorContentDataItemWidget row;
    // Both sliders must follow, the hidden one included, as the row can change its form while it
    // is disabled.
    row.setContentItemWidgetIsDisabled(true);
    QVERIFY(!row.getSingleSlider()->isEnabled());
    QVERIFY(!row.getMultiSlider()->isEnabled());
    QVERIFY(row.getMultiLabelCombination()->fstLabel()->isEnabled());
    row.setContentItemWidgetIsDisabled(false);
    QVERIFY(row.getSingleSlider()->isEnabled());
    QVERIFY(row.getMultiSlider()->isEnabled());
}

void TestMonitorConfigParts::rowLanguageKeepsValueLabels()
{
    MonitorContentDataItemWidget row;
    row.getMultiLabelCombination()->setFstLabelValue(QStringLiteral("45 °C"));
    // A foreign text shows that updateLanguage() really writes the default text again. Value
    // labels hold data, not wording, so "45 °C" has to survive.
    row.getDefaultLabel()->setText(QStringLiteral("x"));
    row.updateLanguage();
    QCOMPARE(row.getDefaultLabel()->text(), QStringLiteral("系统默认配置"));
    QCOMPARE(row.getMultiLabelCombination()->getFstLabelValue(), QStringLiteral("45 °C"));
}

// Joins the style class of the all box and its check state, such as "isHalfSelectCheckBox+". A
// class that was never set reads as an empty string, which leaves just "+" or "-".
static QString allLook(ScreenBoxSelecte &box)
{
    return box.allBox()->property("class").toString() + (box.allBox()->isChecked() ? "+" : "-");
}

void TestMonitorConfigParts::boxLooks()
{
    ScreenBoxSelecte box;
    box.setScreenList({"A", "B", "C"});
    box.setCheckBoxItemSelected("A"); // unlocks; checks A
    QSignalSpy picked(&box, &ScreenBoxSelecte::signal_selectedItem);
    // One of three screens is picked: the all box is checked, but wears the half look.
    QCOMPARE(allLook(box), QStringLiteral("isHalfSelectCheckBox+"));
    QCOMPARE(box.getLastScreenName(), QStringLiteral("A"));

    box.screenBoxes().at(1)->click();
    box.screenBoxes().at(2)->click();
    QCOMPARE(allLook(box), QStringLiteral("isMonitorContentCheckBox+"));
    QCOMPARE(picked.last().at(0).value<QList<QString>>(), QList<QString>({"A", "B", "C"}));
    QCOMPARE(box.getLastScreenName(), QStringLiteral("C"));

    // All three are checked at this point, so one click each clears them. The last report is an
    // empty list, and the last screen name becomes empty too.
    for (QCheckBox *screen : box.screenBoxes())
        screen->click();
    QCOMPARE(allLook(box), QStringLiteral("isMonitorContentCheckBox-"));
    QCOMPARE(picked.last().at(0).value<QList<QString>>(), QList<QString>());
    QCOMPARE(box.getLastScreenName(), QString());

    // Marking a name that is already checked still reports.
    box.setCheckBoxItemSelected("B");
    const int before = picked.count();
    box.setCheckBoxItemSelected("B");
    QCOMPARE(picked.count(), before + 1);
    QCOMPARE(picked.last().at(0).value<QList<QString>>(), QList<QString>({"B"}));
}

void TestMonitorConfigParts::allBoxTogglesEveryScreen()
{
    ScreenBoxSelecte box;
    box.setScreenList({"A", "B", "C"});
    box.setCheckBoxItemSelected("B");
    // The all box has a signal of its own, whose argument is the new state of all screens.
    QSignalSpy all(&box, &ScreenBoxSelecte::signal_selectedAllScreen);
    // Some picked: the checked all box turns off with the click.
    box.allBox()->click();
    QCOMPARE(all.count(), 1);
    QCOMPARE(all.at(0).at(0).toBool(), false);
    for (QCheckBox *screen : box.screenBoxes())
        QVERIFY(!screen->isChecked());
    QCOMPARE(allLook(box), QStringLiteral("isMonitorContentCheckBox-"));
    // From nothing picked, the next click goes the other way and checks every screen.
    box.allBox()->click();
    QCOMPARE(all.at(1).at(0).toBool(), true);
    for (QCheckBox *screen : box.screenBoxes())
        QVERIFY(screen->isChecked());
    QCOMPARE(box.pickedNames(), QList<QString>({"A", "B", "C"}));
}

void TestMonitorConfigParts::silentUntilMarked()
{
    ScreenBoxSelecte box;
    box.setScreenList({"A", "B"});
    QSignalSpy picked(&box, &ScreenBoxSelecte::signal_selectedItem);
    box.screenBoxes().at(0)->click();
    QVERIFY(box.screenBoxes().at(0)->isChecked()); // the box itself toggles
    QCOMPARE(picked.count(), 0);
    QCOMPARE(allLook(box), QStringLiteral("-")); // no look set yet
    // Marking B unlocks the box and reports A as well: the earlier click was silent, but its check
    // mark counts from now on.
    box.setCheckBoxItemSelected("B");
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).value<QList<QString>>(), QList<QString>({"A", "B"}));
    box.screenBoxes().at(0)->click();
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().at(0).value<QList<QString>>(), QList<QString>({"B"}));
}

void TestMonitorConfigParts::markingUnknownNameLocksAgain()
{
    ScreenBoxSelecte box;
    box.setScreenList({"A", "B"});
    box.setCheckBoxItemSelected("A");
    QVERIFY(!box.isLocked());
    // No box is named Z, so the lock closes again, and the click on B below goes unreported.
    box.setCheckBoxItemSelected("Z");
    QVERIFY(box.isLocked());
    QSignalSpy picked(&box, &ScreenBoxSelecte::signal_selectedItem);
    box.screenBoxes().at(1)->click();
    QCOMPARE(picked.count(), 0);
    // Rebuilding keeps the lock.
    box.setScreenList({"C"});
    box.screenBoxes().at(0)->click();
    QCOMPARE(picked.count(), 0);
}

void TestMonitorConfigParts::namesElided()
{
    ScreenBoxSelecte box;
    // Forty wide letters cannot fit the 72 pixels a screen name may take.
    const QString longName(40, QLatin1Char('W'));
    box.setScreenList({"A", longName});
    QCheckBox *shortBox = box.screenBoxes().at(0);
    QCheckBox *longBox = box.screenBoxes().at(1);
    // A name that fits gets no tooltip; only a shortened one needs its full text there.
    QCOMPARE(shortBox->toolTip(), QString());
    QCOMPARE(shortBox->text(), QStringLiteral("A"));
    QCOMPARE(longBox->toolTip(), longName);
    QVERIFY(longBox->text().endsWith(QChar(0x2026)));
    QVERIFY(longBox->fontMetrics().horizontalAdvance(longBox->text()) <= 72);
    // The full name is kept in a property, since the visible text ends in an ellipsis and can no
    // longer identify the screen.
    QCOMPARE(longBox->property("checkBoxData").toString(), longName);
    QCOMPARE(box.allBox()->width(), 120);
    QVERIFY(box.allBox()->fontMetrics().horizontalAdvance(box.allBox()->text()) <= 92);
}

void TestMonitorConfigParts::temperatureRadiosExclusive()
{
    MonitorTemperature dialog;
    QCOMPARE(dialog.size(), QSize(300, 200));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // The dialog opens without a preset choice.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!dialog.radio(i)->isChecked());
    QCOMPARE(dialog.radio(0)->text(), QStringLiteral("接收卡温度"));
    QCOMPARE(dialog.radio(3)->text(), QStringLiteral("平均值"));
    // Radio 1 must lose its mark when radio 2 is clicked, so at most one of the two stays chosen.
    dialog.radio(1)->click();
    dialog.radio(2)->click();
    QVERIFY(!dialog.radio(1)->isChecked());
    QVERIFY(dialog.radio(2)->isChecked());
}

// Supplies main() with a QApplication. The class with Q_OBJECT stands in this source file, so its
// moc output has to be included below it.
QTEST_MAIN(TestMonitorConfigParts)
#include "tst_monitorconfigparts.moc"
