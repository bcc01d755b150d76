/*
 * Drives the cabinet palette and its parts with real clicks and hand-sent events and checks sizes,
 * positions and signals. A scrolling strip holds the source buttons, while a drop-down board below
 * it shows copies of them in a grid. Entering the palette shows the board, its arrow button opens
 * and closes the grid, and a timer hides the board after the pointer has left. Tests of the
 * board's position fill the palette first, then fix the screen width and strip position, and then
 * call CalculatePos or send an Enter event.
 */
#include "mainwindow/tabs/buttongroupex.h"
#include "mainwindow/tabs/widgetboard.h"
#include "mainwindow/tabs/widgetcontrollboard.h"

#include "cabinetbutton.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds parentless buttons whose cabinet height is 250 plus the index, so a copy can be traced to
// its source: button 3 has height 253. The palette that receives the list becomes responsible for
// deleting them, as emptyingDeletesEverything shows.
QList<QWidget *> cabinetButtons(int count, int side = 50)
{
    QList<QWidget *> list;
    for (int i = 0; i < count; ++i) {
        auto *b = new CabinetButton(nullptr, CabinetButton::CabinetTypeButton);
        b->setFixedSize(side, side);
        b->setCabinetSize(500, 250 + i);
        b->setToolTip(QStringLiteral("cabinet %1").arg(i));
        list << b;
    }
    return list;
}

QList<QWidget *> plainButtons(int count, int side)
{
    QList<QWidget *> list;
    for (int i = 0; i < count; ++i) {
        auto *b = new QPushButton;
        b->setFixedSize(side, side);
        list << b;
    }
    return list;
}

// Delivers the event at once, before returning, so the caller can check the result on the next
// line. The bare QEvent carries no pointer position, so a handler can go by its type alone.
void sendEvent(QObject *to, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(to, &event);
}

} // namespace

class TestCabinetPalette : public QObject
{
    Q_OBJECT

private slots:
    void stripScrollSequence_data();
    void stripScrollSequence();
    void narrowRowShowsNoArrow();
    void emptyRowIsTenByTen();
    void disabledStripGreysTitle();
    void rowRemoval();

    void gridSizes_data();
    void gridSizes();
    void gridReportsClickedIndex();

    void emptyPalette();
    void sevenCabinets();
    void arrowPlacement_data();
    void arrowPlacement();
    void disabledPaletteShowsNoDropDown();
    void arrowTogglesTheGrid();
    void hideTimerArming();
    void copyClickReportsIndex();
    void addButtonClosesDropDown();
    void emptyingDeletesEverything();
};

void TestCabinetPalette::stripScrollSequence_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("arrowsAfter"); // L and R for each shown arrow after every click

    // One click moves by 54 and is cut off at the ends of the range. To the right this gives 54,
    // 108, then 162 limited to 120; to the left 66, 12, then -42 limited to 0. The left arrow
    // shows above 0 and the right arrow below the maximum.
    QTest::newRow("0..120") << 120 << QStringLiteral("RRRLLL") << QList<int>{54, 108, 120, 66, 12, 0}
                            << QStringLiteral("LR,LR,L,LR,LR,R");
    // The maximum is exactly two steps, so the second click lands on the end without being cut off
    // and the right arrow has to go at once.
    QTest::newRow("exactly one step left") << 108 << QStringLiteral("RRL") << QList<int>{54, 108, 54}
                                           << QStringLiteral("LR,L,LR");
}

void TestCabinetPalette::stripScrollSequence()
{
    QFETCH(int, max);
    QFETCH(QString, clicks);
    QFETCH(QList<int>, positions);
    QFETCH(QString, arrowsAfter);

    ButtonGroupEx strip;
    strip.setFixedSize(230, 70);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QScrollBar *bar = strip.form()->scrollArea->horizontalScrollBar();
    // The range is set by hand, so the sequence does not depend on the width of a real row.
    bar->setRange(0, max);
    bar->setSliderPosition(0);
    // An overflowing row: only the right arrow at the start.
    strip.setScrollBtnIsVisble(true);
    // isHidden() reads the widget's own hidden state, so the check does not depend on whether its
    // parents are on screen.
    QVERIFY(strip.leftArrow()->isHidden());
    QVERIFY(!strip.rightArrow()->isHidden());

    const QStringList arrows = arrowsAfter.split(QLatin1Char(','));
    for (int i = 0; i < clicks.size(); ++i) {
        if (clicks.at(i) == QLatin1Char('R'))
            strip.on_rightClicked();
        else
            strip.on_leftClicked();
        // The strip keeps a position of its own beside the scroll bar's; after each click the two
        // have to agree.
        QCOMPARE(strip.scrollPosition(), positions.at(i));
        QCOMPARE(bar->sliderPosition(), positions.at(i));
        QCOMPARE(!strip.leftArrow()->isHidden(), arrows.at(i).contains(QLatin1Char('L')));
        QCOMPARE(!strip.rightArrow()->isHidden(), arrows.at(i).contains(QLatin1Char('R')));
        // On each side exactly one of arrow and placeholder is shown.
        QCOMPARE(strip.leftPlaceholder()->isHidden(), !strip.leftArrow()->isHidden());
        QCOMPARE(strip.rightPlaceholder()->isHidden(), !strip.rightArrow()->isHidden());
    }
}

void TestCabinetPalette::narrowRowShowsNoArrow()
{
    ButtonGroupEx strip;
    strip.setFixedSize(230, 70);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    auto *row = new WidgetContent;
    // A single button of 40 fits easily into the strip's 230, so there is nothing to scroll.
    row->setLsWidget(plainButtons(1, 40));
    strip.addWidget(row);
    QVERIFY(!strip.isWidthBigThanScrollWidth());
    QVERIFY(strip.leftArrow()->isHidden());
    QVERIFY(strip.rightArrow()->isHidden());

    QSignalSpy hide(&strip, &ButtonGroupEx::notifyShpeWidgetHide);
    QSignalSpy add(&strip, &ButtonGroupEx::signal_addCabinetsClicked);
    QSignalSpy addRow(&strip, &ButtonGroupEx::signal_addRowCabinetsClicked);
    QTest::mouseClick(strip.addButton(), Qt::LeftButton);
    QTest::mouseClick(strip.addRowButton(), Qt::LeftButton);
    QCOMPARE(add.count(), 1);
    QCOMPARE(addRow.count(), 1);
    // Neither add button may ask for the drop-down to be hidden while the row is this narrow.
    QCOMPARE(hide.count(), 0);
}

void TestCabinetPalette::emptyRowIsTenByTen()
{
    ButtonGroupEx strip;
    strip.setFixedSize(230, 70);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    auto *row = new WidgetContent;
    // An empty list still gives the row a real size, which the overflow check then compares with
    // the scroll area.
    row->setLsWidget({});
    QCOMPARE(row->size(), QSize(10, 10));
    strip.addWidget(row);
    QVERIFY(!strip.isWidthBigThanScrollWidth());
    QVERIFY(strip.rightArrow()->isHidden());
}

void TestCabinetPalette::disabledStripGreysTitle()
{
    ButtonGroupEx strip;
    strip.setLabelText(QStringLiteral("title"));
    QVERIFY(strip.form()->labelTitle->styleSheet().contains(
        QStringLiteral("QLabel:disabled{border:0px;color:rgb(76,80,85);")));
    // The style sheet already holds the grey colour for the disabled state, so disabling the label
    // is enough to grey the title.
    strip.setFrameIsEnabled(false);
    QVERIFY(!strip.form()->labelTitle->isEnabled());
    QVERIFY(!strip.addButton()->isEnabled());
    QVERIFY(!strip.addRowButton()->isEnabled());
    QVERIFY(!strip.leftArrow()->isEnabled());
    QVERIFY(!strip.rightArrow()->isEnabled());
}

void TestCabinetPalette::rowRemoval()
{
    WidgetContent row;
    const QList<QWidget *> widgets = plainButtons(3, 20);
    row.setLsWidget(widgets);
    QPointer<QWidget> second = widgets.at(1);
    // Index 3 is one past the end of three widgets; the call has to leave the list alone.
    row.removeItem(3);
    QCOMPARE(row.lsWidget().size(), 3);
    row.removeItem(1);
    QCOMPARE(row.lsWidget().size(), 2);
    // The guard is null although no event loop has run since the call, so the widget is deleted at
    // once and not by a deferred delete. Callers must not touch a removed widget afterwards.
    QVERIFY(second.isNull());
    QCOMPARE(row.lsWidget().at(1), widgets.at(2));
}

void TestCabinetPalette::gridSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    // The expected sizes fit a width of 30 plus 50 for each column in use and a height of 10 plus
    // 60 for each row. Seven buttons in three columns fill three rows: 30 + 150 = 180 wide and 10
    // + 180 = 190 high. Without buttons 30 by 10 remains.
    QTest::newRow("empty") << 0 << QSize(30, 10);
    QTest::newRow("two in one row") << 2 << QSize(130, 70);
    QTest::newRow("seven in three rows") << 7 << QSize(180, 190);
    // Six is a multiple of the column count, so no empty third row may be added: 10 + 2 * 60 =
    // 130.
    QTest::newRow("six in two full rows") << 6 << QSize(180, 130);
}

void TestCabinetPalette::gridSizes()
{
    QFETCH(int, count);
    QFETCH(QSize, size);
    ShapeWidgetContent grid;
    // The column count is set before the widgets, so the layout made from the list already uses
    // it.
    grid.setColumn(3);
    grid.setLsWidget(plainButtons(count, 50));
    QCOMPARE(grid.size(), size);
}

void TestCabinetPalette::gridReportsClickedIndex()
{
    ShapeWidgetContent grid;
    grid.setColumn(3);
    const QList<QWidget *> widgets = plainButtons(7, 50);
    grid.setLsWidget(widgets);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Row-major: index 4 is the middle of the second row.
    QCOMPARE(widgets.at(4)->pos(), QPoint(10 + 60, 10 + 60));
    QSignalSpy spy(&grid, &ShapeWidgetContent::sigClickedIndex);
    QTest::mouseClick(widgets.at(4), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
}

void TestCabinetPalette::emptyPalette()
{
    WidgetControllBoard palette;
    palette.setLsWidget({});
    QCOMPARE(palette.stripContent()->size(), QSize(10, 10));
    QCOMPARE(palette.gridContent()->size(), QSize(30, 10));
    // The board is 10 wider than its grid: 30 gives 40 here, and 180 gives 190 with seven
    // cabinets.
    QCOMPARE(palette.board()->size(), QSize(40, 100));
    QVERIFY(!palette.strip()->isWidthBigThanScrollWidth());
}

void TestCabinetPalette::sevenCabinets()
{
    WidgetControllBoard palette;
    palette.setIsAddCabient(true);
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    const QList<QWidget *> sources = cabinetButtons(7);
    palette.setLsWidget(sources);
    QCOMPARE(palette.gridContent()->size(), QSize(180, 190));
    QCOMPARE(palette.board()->width(), 190);
    // Seven buttons of 50 need at least 350, more than the strip's 230, so the row overflows and
    // the right arrow appears.
    QVERIFY(palette.strip()->isWidthBigThanScrollWidth());
    QVERIFY(!palette.strip()->rightArrow()->isHidden());

    // Named copies carry the source's cabinet size, size and tool tip.
    QCOMPARE(palette.copies().size(), 7);
    auto *copy = qobject_cast<CabinetButton *>(palette.copies().at(3));
    QVERIFY(copy);
    QCOMPARE(copy->buttonType(), CabinetButton::CabinetTypeButton);
    // The source height was 250 + 3, which shows that copy 3 was made from source 3.
    QCOMPARE(copy->cabinetHeight(), 253);
    QCOMPARE(copy->size(), QSize(50, 50));
    QCOMPARE(copy->toolTip(), QStringLiteral("cabinet 3"));
}

void TestCabinetPalette::arrowPlacement_data()
{
    QTest::addColumn<QPoint>("strip");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("arrowX"); // global
    QTest::addColumn<int>("boardX");

    // Board width 190 (seven cabinets), strip 230 wide, screen 1920 wide.
    QTest::newRow("off the left edge") << QPoint(-30, 100) << true << 73 << 0;
    // Fully visible: the arrow starts (230 - 54) / 2 = 88 and the board (230 - 190) / 2 = 20 from
    // the strip's left edge.
    QTest::newRow("centred") << QPoint(400, 100) << true << 400 + 88 << 400 + 20;
    // 120 of the strip are visible, so the arrow starts at 1800 + (120 - 54) / 2 = 1833. The board
    // would end at 1820 + 190 = 2010 and is moved back to end at 1920.
    QTest::newRow("off the right edge") << QPoint(1800, 100) << true << 1833 << 1920 - 190;
    // Only 50 of the strip are on screen here and 40 in the next row, both less than the arrow's
    // 54, so neither board nor arrow is shown.
    QTest::newRow("too little left visible") << QPoint(-180, 100) << false << 0 << 0;
    QTest::newRow("too little right visible") << QPoint(1880, 100) << false << 0 << 0;
}

void TestCabinetPalette::arrowPlacement()
{
    QFETCH(QPoint, strip);
    QFETCH(bool, shown);
    QFETCH(int, arrowX);
    QFETCH(int, boardX);

    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    // Fixed screen and strip values make the result independent of the real display; they must be
    // set before CalculatePos.
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(strip);
    palette.CalculatePos();

    WidgetBoard *board = palette.board();
    QCOMPARE(!board->isHidden(), shown);
    QCOMPARE(board->dropDownButtonVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(board->pos(), QPoint(boardX, strip.y() + 70));
    // With the grid closed the board is only as high as its arrow row.
    QCOMPARE(board->height(), 20);
    QCOMPARE(board->x() + board->dropDownBtn()->x(), arrowX);
    // Applies to the right edge row alone, where the board has to end flush with the screen.
    if (strip.x() > 1000)
        QCOMPARE(board->x() + board->width(), 1920);
}

void TestCabinetPalette::disabledPaletteShowsNoDropDown()
{
    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(QPoint(400, 100));
    palette.setWidgetIsEnabled(false);
    // Entering is what shows the board, so a disabled palette has to ignore this event. The same
    // event works again once the palette is enabled.
    sendEvent(&palette, QEvent::Enter);
    QVERIFY(palette.board()->isHidden());

    palette.setWidgetIsEnabled(true);
    sendEvent(&palette, QEvent::Enter);
    QVERIFY(!palette.board()->isHidden());
    QVERIFY(palette.board()->dropDownButtonVisible());
}

void TestCabinetPalette::arrowTogglesTheGrid()
{
    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(QPoint(400, 100));
    palette.CalculatePos();

    WidgetBoard *board = palette.board();
    QSignalSpy spy(board, &WidgetBoard::sigClickedDropDownBtn);
    QTest::mouseClick(board->dropDownBtn(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The signal carries the new state: true when the grid has just opened, false when it has
    // closed.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(board->shapeWidgetVisible());
    // The open board is 100 high although the grid of seven is 190, so its height does not follow
    // the grid's.
    QCOMPARE(board->height(), 100);

    QTest::mouseClick(board->dropDownBtn(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!board->shapeWidgetVisible());
    QCOMPARE(board->height(), 20);
}

// Walks through the hide logic: leaving arms it and starts the timer, entering the arrow disarms
// it. A tick hides the board only when armed and the grid is closed. The ticks are called
// directly, so the test need not wait for them.
void TestCabinetPalette::hideTimerArming()
{
    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(QPoint(400, 100));
    WidgetBoard *board = palette.board();

    sendEvent(&palette, QEvent::Enter);
    QVERIFY(!board->isHidden());
    // Leaving the palette onto the arrow keeps it.
    sendEvent(&palette, QEvent::Leave);
    QVERIFY(palette.isArmed());
    QVERIFY(palette.hideTimer()->isActive());
    sendEvent(board->dropDownBtn(), QEvent::Enter);
    QVERIFY(!palette.isArmed());
    // A tick while disarmed keeps the board and leaves the timer running, so a later Leave is
    // still noticed.
    palette.slot_timeout();
    QVERIFY(!board->isHidden());
    QVERIFY(palette.hideTimer()->isActive());

    // Leaving the arrow hides it at the next tick.
    sendEvent(board->dropDownBtn(), QEvent::Leave);
    QVERIFY(palette.isArmed());
    palette.slot_timeout();
    QVERIFY(board->isHidden());
    QVERIFY(!board->dropDownButtonVisible());
    // Once the board is hidden the timer stops; the next Enter has to show the board again.
    QVERIFY(!palette.hideTimer()->isActive());

    // An open grid stays open.
    sendEvent(&palette, QEvent::Enter);
    QTest::mouseClick(board->dropDownBtn(), Qt::LeftButton);
    sendEvent(board->dropDownBtn(), QEvent::Leave);
    palette.slot_timeout();
    QVERIFY(!board->isHidden());
    QVERIFY(board->shapeWidgetVisible());

    // Really driven by the 300 ms timer.
    QCOMPARE(palette.hideTimer()->interval(), 300);
}

void TestCabinetPalette::copyClickReportsIndex()
{
    WidgetControllBoard palette;
    palette.setIsAddCabient(true);
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(QPoint(400, 100));
    palette.CalculatePos();
    // The copies sit in the grid, so it has to be open before one of them can be clicked.
    QTest::mouseClick(palette.board()->dropDownBtn(), Qt::LeftButton);
    QVERIFY(palette.board()->shapeWidgetVisible());

    QSignalSpy spy(&palette, &WidgetControllBoard::signal_itemClicked);
    QTest::mouseClick(palette.copies().at(2), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // Unlike a click in the strip, choosing a copy leaves the grid open, with the hide timer armed
    // and running.
    QVERIFY(palette.board()->shapeWidgetVisible());
    QVERIFY(palette.isArmed());
    QVERIFY(palette.hideTimer()->isActive());
}

void TestCabinetPalette::addButtonClosesDropDown()
{
    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    palette.setLsWidget(cabinetButtons(7));
    palette.setScreenWidthForTesting(1920);
    palette.setStripGlobalPosForTesting(QPoint(400, 100));
    palette.CalculatePos();
    QVERIFY(!palette.board()->isHidden());

    QSignalSpy add(&palette, &WidgetControllBoard::signal_addCabietsClicked);
    QSignalSpy addRow(&palette, &WidgetControllBoard::signal_addRowCabietsClicked);
    QTest::mouseClick(palette.strip()->addButton(), Qt::LeftButton);
    QCOMPARE(add.count(), 1);
    QCOMPARE(addRow.count(), 0);
    QVERIFY(palette.board()->isHidden());

    // The click before this hid the board, so it has to be shown again or the next check would
    // prove nothing.
    palette.CalculatePos();
    QTest::mouseClick(palette.strip()->addRowButton(), Qt::LeftButton);
    QCOMPARE(addRow.count(), 1);
    QVERIFY(palette.board()->isHidden());

    // A click on a cabinet of the strip closes it too.
    palette.CalculatePos();
    // lsWidget holds the source buttons in the strip itself, not the copies in the grid.
    QTest::mouseClick(palette.lsWidget().at(0), Qt::LeftButton);
    QVERIFY(palette.board()->isHidden());
}

void TestCabinetPalette::emptyingDeletesEverything()
{
    WidgetControllBoard palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    const QList<QWidget *> sources = cabinetButtons(7);
    palette.setLsWidget(sources);
    QPointer<QWidget> source = sources.at(0);
    QPointer<QWidget> copy = palette.copies().at(0);

    palette.removeAllWidget();
    // Both guards are null right after the call, so the palette owns the buttons it was given as
    // well as its copies and deletes them at once. Pointers kept by the caller are dead from here
    // on.
    QVERIFY(source.isNull());
    QVERIFY(copy.isNull());
    QVERIFY(palette.lsWidget().isEmpty());
    QVERIFY(palette.copies().isEmpty());
    QVERIFY(!palette.stripContent());
    QVERIFY(palette.strip()->leftArrow()->isHidden());
    QVERIFY(palette.strip()->rightArrow()->isHidden());

    // A new list after emptying lays out only the new buttons.
    palette.setLsWidget(cabinetButtons(2));
    QCOMPARE(palette.copies().size(), 2);
    // Two buttons give 30 + 100 by 10 + 60; any of the old seven left in the layout would make the
    // grid larger.
    QCOMPARE(palette.gridContent()->size(), QSize(130, 70));
}

QTEST_MAIN(TestCabinetPalette)
#include "tst_cabinetpalette.moc"
