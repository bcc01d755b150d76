/*
 * Tests the monitor pages (real time, error rate, device list, versions) and the widgets under
 * them by filling a MonitorStoreController with records, building a page on it and reading back
 * what the page shows. The test plays the other side itself: it puts into the store what a read
 * would have brought, then emits the controller's reply signal or calls the page's slot. Commands
 * and results going out are caught with QSignalSpy. Tests that need a store build their own
 * controller, declared before the page so that it outlives the page. What the tests share is the
 * application, the setup done in initTestCase and the test home.
 */
#include "orvantatestpaths.h"
#include "buttonwithline.h"
#include "customtablewidget.h"
#include "devicemonitorwidget.h"
#include "devicescancard.h"
#include "devicesourceandportinfowidget.h"
#include "monitorconfigwidget.h"
#include "dialogprocessing.h"
#include "errorratecheck.h"
#include "kvtabwidget.h"
#include "linechartwidget.h"
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorview.h"
#include "cabinetsitemtooltipwidget.h"
#include "monitorviewresources.h"
#include "paintpushbutton.h"
#include "realtimemonitor.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "screenmonitorwidget.h"
#include "serializecontroller.h"
#include "specialisedcabinetitems.h"
#include "testfont.h"
#include "testhome.h"
#include "uifont.h"
#include "versioninfo.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>
#include <QScrollArea>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace MonitorModelBuilder;
using namespace MonitorSensorBuilder;

namespace {

// Makes a cabinet whose place is told by its x and its connect index; the port is COM3 throughout,
// so two calls with the same arguments give records that differ in nothing set here. A test that
// does not pass the record on to a screen deletes it itself, as realTimeOldCabinetMatchesOnce
// does.
CabinetInScreenModelData *cab(int connect, double x, bool online = true)
{
    CabinetSpec spec;
    spec.x = x;
    spec.connectId = connect;
    spec.online = online;
    CabinetInScreenModelData *record = cabinet(spec);
    record->setStrComName(QStringLiteral("COM3"));
    return record;
}

// Replaces the controller's screens by one screen per (name, cabinets).
void setScreens(MonitorStoreController *controller, const QList<QPair<QString, QList<CabinetInScreenModelData *>>> &screens)
{
    // The old screens go first, since addScreen below is called once per entry on top of what the
    // controller holds. An empty screens list therefore leaves the controller without a screen.
    QList<ScreenUnitModelData *> none;
    controller->getScreenModeData()->setListScreenUnitModelData(none, true);
    for (const auto &screen : screens)
        addScreen(controller, screen.first, screen.second);
}

// Stores the counts of successive error checks in the cabinet's scanner data: counts[0] goes to
// the first setter, counts[1] to the second, and so on.
void setErrorCounts(CabinetInScreenModelData *cabinet, const QList<int> &counts, bool valid = true)
{
    ErrorRateModelData record;
    // The record has a setter per position instead of a list, so member pointers in order let the
    // loop pick the setter by index.
    const QList<void (ErrorRateModelData::*)(int)> setters{
        &ErrorRateModelData::setFirstErrorCount, &ErrorRateModelData::setSecondErrorCount,
        &ErrorRateModelData::setThirdErrorCount, &ErrorRateModelData::setFourthErrorCount,
        &ErrorRateModelData::setFifthErrorCount};
    // Stops at the shorter of the two lists: {20, 21} calls the first two setters and leaves the
    // other three counts as the record was made, while a sixth count would be ignored.
    for (int i = 0; i < counts.size() && i < 5; ++i)
        (record.*setters.at(i))(counts.at(i));
    record.setIsValid(valid);
    cabinet->getMonitorDataModel()->scannerMonitorData()->setErrorRateModelData(&record);
}

// Builds one version record, each entry of programs being {name, firmware version, remark}.
// Device, netPort and connect are counted from 0 here, while the Versions page shows them from 1:
// 0, 1, 4 appears as "1-2-5" in versionRows.
FirmwareVersionInfo *version(int type, const QString &name, const QString &port, int device, int netPort, int connect,
                             const QList<QStringList> &programs)
{
    auto *record = new FirmwareVersionInfo;
    record->setDeviceType(type);
    record->setDeviceName(name);
    record->setStePortName(port);
    // The casts narrow to the types the setters are called with: ids above 255 would wrap, and
    // connect keeps 16 bits, so 0xFFFF stays 65535.
    record->setIDeviceID(static_cast<unsigned char>(device));
    record->setINetPortID(static_cast<unsigned char>(netPort));
    record->setIConnectID(static_cast<unsigned short>(connect));
    QList<ProgramModelData *> list;
    for (const QStringList &p : programs) {
        auto *program = new ProgramModelData;
        // value() gives an empty string for a missing entry, so a program may be written {"MCU",
        // "V9"} and simply has no remark; at() would assert.
        program->setVersionName(p.value(0));
        program->setStrFrimware(p.value(1));
        program->setStrMark(p.value(2));
        list << program;
    }
    record->setListProgramInfo(list); // the record takes them
    return record;
}

// Reduces a cell to the texts of its lines, leaving out the tool tips, so that a test can compare
// it with a plain QStringList. A cell without lines gives an empty list.
QStringList cellLines(CustomTableWidget *table, int row, int column)
{
    QStringList lines;
    for (const CustomItem &line : table->cellLines(row, column))
        lines << line.text;
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase before the others.
// A slot X_data runs before X and fills the table whose rows X then runs through one at a time, so
// each pair must keep its names in step.
class TestMonitorPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chartLabels_data();
    void chartLabels();
    void chartPoints();
    void tableRowHeights_data();
    void tableRowHeights();
    void tableLineToolTips_data();
    void tableLineToolTips();
    void tablePaintsTheLines();
    void tableFollowsRowsRemovedAndInserted();
    void tableCellsAreReadOnly();
    void paintedButtonColours();
    void turnedCaptionAsksForItsLength();
    void devicePanelSizes_data();
    void devicePanelSizes();
    void devicePanelRestylesByIdentity();
    void devicePanelShrinkKeepsDetail();
    void devicePanelTabsWholeInEnglish_data();
    void devicePanelTabsWholeInEnglish();
    void realTimeFirstClickStartsService();
    void realTimeChangeTest_data();
    void realTimeChangeTest();
    void realTimeOldCabinetMatchesOnce();
    void realTimeKeepsScreenAndCabinet();
    void errorRateColours_data();
    void errorRateColours();
    void errorRateCheckCountOutOfRange_data();
    void errorRateCheckCountOutOfRange();
    void errorRateChartStaysInView_data();
    void errorRateChartStaysInView();
    void errorRateFirstRefreshReadsTheScreens_data();
    void errorRateFirstRefreshReadsTheScreens();
    void versionRows();
    void versionPositionsNameTheController();
    void versionNamesFromShippedDescriptions();
    void versionNamesFromUserDescriptions_data();
    void versionNamesFromUserDescriptions();
    void versionMarkerRules();
    void frameRefreshesStalePagesOnce();
    void teardownKeepsModelRecords();
    void forgottenRecordsLeaveThePages_data();
    void forgottenRecordsLeaveThePages();
    void emptiedDevicePanelDrawsNothingBefore_data();
    void emptiedDevicePanelDrawsNothingBefore();

private:
    // Its own home, so that the per-user descriptions are the test's alone.
    TestHome m_home;
};

// Runs once before the tests. The font has to be in place before any widget is measured, because
// several tests compare pixel sizes and text widths.
void TestMonitorPages::initTestCase()
{
    TESTFONT_INSTALL();
    // QSignalSpy stores signal arguments as QVariant and needs the type known by this name.
    // Without it the spies on the refresh commands could not record the command that
    // value<enum_socket_cmd_Type>() reads later.
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    MonitorViewResources::init();
}

// The raw counts 10, 40 and 50 are drawn as 5, 20 and 25 (see chartPoints for the halving). The
// last one lies close to 20 and gets no label in either row. A threshold of 40 is well clear of 25
// and is labelled, one of 30 is not.
void TestMonitorPages::chartLabels_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<int>>("labelled");
    QTest::addColumn<bool>("thresholdShown");
    QTest::newRow("threshold 40") << 40 << QList<int>{10, 40} << true;
    QTest::newRow("threshold 30") << 30 << QList<int>{10, 40} << false;
}

void TestMonitorPages::chartLabels()
{
    QFETCH(int, threshold);
    QFETCH(QList<int>, labelled);
    QFETCH(bool, thresholdShown);
    LineChartWidget chart;
    chart.setLineValue(threshold);
    chart.setListChartData({10, 40, 50});
    // Walks through all the raw counts, so that a missing label and a label too many both fail.
    // isValueLabelled takes the raw count, not the halved one.
    for (int raw : {10, 40, 50})
        QCOMPARE(chart.isValueLabelled(raw), labelled.contains(raw));
    QCOMPARE(chart.thresholdLabelShown(), thresholdShown);
    // The range behind topValue is worked out while painting, so the chart must be drawn once
    // before it is read.
    chart.grab();
    // The top of the scale is the threshold in both rows, as the largest drawn value, 25, lies
    // below 30 and 40. Were the raw 50 used, the top would be 50.
    QCOMPARE(chart.topValue(), threshold == 40 ? 40 : 30);
}

// Fixes the scale of the chart in pixels. The counts 20 and 14 are drawn as 10 and 7, and here the
// data, not the threshold of 5, sets the top value.
void TestMonitorPages::chartPoints()
{
    LineChartWidget chart;
    chart.setLineValue(5);
    chart.setListChartData({20, 14});
    chart.grab(); // the value range is taken while painting
    QCOMPARE(chart.topValue(), 10);
    // The value 10 sits at y 45 and 7 at y 114: 69 pixels for 3 units, so 23 pixels a unit, with
    // larger values higher up.
    QCOMPARE(chart.pointAt(0).y(), 45);
    QCOMPARE(chart.pointAt(1).y(), 114);
    QCOMPARE(chart.pointAt(0).x(), 108);
    // A count is read by its low byte and halved: 258 is 0x102, the low byte is 2, and half of
    // that is 1. The threshold, by contrast, is taken as it is.
    QCOMPARE(LineChartWidget::displayed(258), 1);
}

// The expected heights are the lines' room plus 2 pixels. Four lines need 4 x 25 = 100, so the row
// is 102; a row with at most one line per cell gets 50 + 2 = 52. A cell divides the room among its
// own lines: in a row of 102 a single line is 100 high, and four lines are 25 each.
void TestMonitorPages::tableRowHeights_data()
{
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("firstLineHeight");
    QTest::newRow("last cell has four") << QList<int>{1, 1, 1, 4} << 102 << 100;
    // A row holds its lines whole, whichever cell comes last.
    QTest::newRow("one line each") << QList<int>{1, 1, 1, 1} << 52 << 50;
    QTest::newRow("last cell empty") << QList<int>{1, 1, 1, 0} << 52 << 50;
    QTest::newRow("most lines first") << QList<int>{4, 1, 1, 1} << 102 << 25;
}

// Builds one row whose cells hold the given numbers of lines, then checks the row height against
// the tallest cell rather than the last one.
void TestMonitorPages::tableRowHeights()
{
    QFETCH(QList<int>, lines);
    QFETCH(int, rowHeight);
    QFETCH(int, firstLineHeight);
    CustomListWidgetItemInfo row;
    for (int c = 0; c < lines.size(); ++c) {
        CustomListColItem cell;
        cell.column = c;
        // A count of 0 leaves the cell in the row but without lines, which is the "last cell
        // empty" case.
        for (int k = 0; k < lines.at(c); ++k)
            cell.lines << CustomItem{QStringLiteral("l%1").arg(k), QString()};
        row.cells << cell;
    }
    CustomTableWidget table({row}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.rowHeight(0), rowHeight);
    QCOMPARE(table.lineHeight(0, 0), firstLineHeight);
    // The rule behind the numbers, checked per cell: the lines of a cell together never exceed the
    // row, for example 4 x 25 = 100 within 102.
    for (int c = 0; c < lines.size(); ++c)
        QVERIFY(table.lineHeight(0, c) * table.cellLines(0, c).size() <= table.rowHeight(0));
    QCOMPARE(table.cellLines(0, 3).size(), lines.last());
    // An update with no rows must take away the old row, and the header must still keep its
    // minimum width so that the columns do not collapse in an empty table.
    table.updateTableWidgetCustomData({});
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(table.horizontalHeader()->minimumWidth() >= 1000);
}

namespace {

// One row: a one-line cell with a tool tip in column 0 and two lines in
// column 3, the second without tool tip; columns 1 and 2 are left empty.
CustomListWidgetItemInfo linesRow(const QString &first)
{
    // The text doubles as a mark of the row: after rows have moved, "r1" in column 0 tells which
    // of the original rows this is, and its tip is "tip of r1".
    CustomListWidgetItemInfo row;
    CustomListColItem name;
    name.column = 0;
    name.lines << CustomItem{first, QStringLiteral("tip of %1").arg(first)};
    CustomListColItem programs;
    // The column field decides where a cell lands, not its position in row.cells: this is the
    // second cell in the list and still belongs to column 3.
    programs.column = 3;
    programs.lines << CustomItem{QStringLiteral("FPGA V1.2"), QStringLiteral("fpga remark")}
                   << CustomItem{QStringLiteral("MCU V3"), QString()};
    row.cells << name << programs;
    return row;
}

// Four columns, so that column 3 of linesRow exists and columns 1 and 2 are there to be empty.
const QStringList FourHeaders{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};

} // namespace

// An empty tip means that no tool tip may be visible, not that one with an empty text is shown.
// The two lines of column 3 prove that the tip is looked up per line and not per cell.
void TestMonitorPages::tableLineToolTips_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("tip");
    QTest::newRow("one line") << 0 << 0 << QStringLiteral("tip of r0");
    QTest::newRow("first of two") << 3 << 0 << QStringLiteral("fpga remark");
    QTest::newRow("second of two, none") << 3 << 1 << QString();
}

// Each line of a cell shows its own tool tip, as each label of a list did.
void TestMonitorPages::tableLineToolTips()
{
    QFETCH(int, column);
    QFETCH(int, line);
    QFETCH(QString, tip);
    CustomTableWidget table({linesRow(QStringLiteral("r0"))}, FourHeaders);
    table.resize(1200, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // lineRect gives viewport coordinates. The checks below make sure that the middle of the line
    // is really on view; otherwise the event would miss the line and the case without a tip would
    // pass for the wrong reason.
    const QRect band = table.lineRect(0, column, line);
    QVERIFY(!band.isEmpty());
    QVERIFY(table.viewport()->rect().contains(band.center()));
    // The tool tip event is built by hand with its local and global position, so the test depends
    // neither on the real pointer nor on the hover delay.
    QHelpEvent event(QEvent::ToolTip, band.center(), table.viewport()->mapToGlobal(band.center()));
    QApplication::sendEvent(table.viewport(), &event);
    if (tip.isEmpty()) {
        // QToolTip hides with a delay, so the state is polled instead of read once. A tip left
        // over from the case before may take a moment to go.
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
    // An empty cell has no line and no tool tip.
    QVERIFY(table.lineRect(0, 1, 0).isEmpty());
    QVERIFY(table.cellLines(0, 1).isEmpty());
}

// The lines' texts reach the screen, each in its own band of the cell.
void TestMonitorPages::tablePaintsTheLines()
{
    // grab() renders the table without showing it, at the fixed size set here, so the bands are
    // the same on any screen.
    CustomTableWidget table({linesRow(QStringLiteral("r0"))}, FourHeaders);
    table.resize(1200, 300);
    const QImage shot = table.grab().toImage();
    // The image covers the whole table with its headers, while lineRect and visualRect count from
    // the viewport. This offset brings the two together.
    const QPoint origin = table.viewport()->mapTo(&table, QPoint(0, 0));
    // Counts the pixels in the left half of a band that differ from the background. The background
    // colour is taken near the right edge at half height, where the short texts do not reach.
    auto inked = [&](const QRect &band) {
        // Trims the edges so that grid lines and the neighbouring band are not counted as text.
        const QRect box = band.translated(origin).adjusted(1, 2, -1, -2);
        const QRgb ground = shot.pixel(box.right() - 1, box.center().y());
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x < box.left() + box.width() / 2; ++x)
                count += shot.pixel(x, y) != ground;
        }
        return count;
    };
    // More than 20 pixels means real text and not a stray dot. Both lines of column 3 are measured
    // in their own bands, so drawing them on top of each other would leave one band bare and fail.
    QVERIFY(inked(table.lineRect(0, 0, 0)) > 20);
    QVERIFY(inked(table.lineRect(0, 3, 0)) > 20);
    QVERIFY(inked(table.lineRect(0, 3, 1)) > 20);
    // An empty cell has no line and therefore no lineRect, so its area comes from visualRect. The
    // upper half is enough, as a line of text would be the size of such a band.
    const QRect empty = table.visualRect(table.model()->index(0, 1));
    QCOMPARE(inked(QRect(empty.left(), empty.top(), empty.width(), empty.height() / 2)), 0);
}

// Rows taken out or put in from outside keep every other row's lines.
void TestMonitorPages::tableFollowsRowsRemovedAndInserted()
{
    // The lines have to move along when rows are changed through the ordinary table calls, past
    // updateTableWidgetCustomData. The rows go r0 r1 r2, then r1 r2, then r1, an empty one, r2.
    CustomTableWidget table({linesRow(QStringLiteral("r0")), linesRow(QStringLiteral("r1")),
                             linesRow(QStringLiteral("r2"))},
                            FourHeaders);
    // value(0) on a missing line gives a default item, so a lost row fails as a text comparison
    // instead of stopping the run with an index error.
    QCOMPARE(table.cellLines(2, 0).value(0).text, QStringLiteral("r2"));
    table.removeRow(0);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.cellLines(0, 0).value(0).text, QStringLiteral("r1"));
    QCOMPARE(table.cellLines(1, 0).value(0).text, QStringLiteral("r2"));
    table.insertRow(1);
    QVERIFY(table.cellLines(1, 0).isEmpty());
    QCOMPARE(table.cellLines(2, 0).value(0).text, QStringLiteral("r2"));
    // The row pushed down by the insertion keeps its cell in column 3 too, with both lines.
    QCOMPARE(table.cellLines(2, 3).size(), 2);
    table.setRowCount(0);
    // Asking for a cell of a row that no longer exists must give an empty list and not reach into
    // old data.
    QVERIFY(table.cellLines(0, 0).isEmpty());
    // After the rows were taken away from outside, an ordinary update must start afresh: one row,
    // holding n0 and nothing of r0 to r2.
    table.updateTableWidgetCustomData({linesRow(QStringLiteral("n0"))});
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.cellLines(0, 0).value(0).text, QStringLiteral("n0"));
}

// A double click does not open an editor on a cell, empty or not.
void TestMonitorPages::tableCellsAreReadOnly()
{
    CustomTableWidget table({linesRow(QStringLiteral("r0"))}, FourHeaders);
    table.resize(1200, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Column 0 holds a line and column 1 nothing; a table can open an editor on both kinds.
    for (int column : {0, 1}) {
        const QPoint at = table.visualRect(table.model()->index(0, column)).center();
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The default editor of a table cell for text is a QLineEdit placed inside the viewport,
        // so finding none there means that no editor was opened.
        QVERIFY(table.viewport()->findChildren<QLineEdit *>().isEmpty());
        // Typing is another way to start editing, so it is tried as well. The absence of an item
        // shows that neither attempt wrote anything: the lines are kept outside the table's own
        // items, and even the filled column 0 has none.
        QTest::keyClicks(table.viewport(), QStringLiteral("x"));
        QVERIFY(!table.item(0, column));
    }
}

// Checks the drawn caption by its pixels: the set text colour in one direction of rotation, black
// in the other.
void TestMonitorPages::paintedButtonColours()
{
    PaintPushButton button;
    button.resize(30, 120);
    button.setBtnText(QStringLiteral("WWWW"));
    QVERIFY(button.captionImage().isNull()); // nothing while rotation is off
    button.setBgColor(QColor(48, 50, 56));
    button.setTextColor(QColor(230, 112, 7));
    button.isOpenRotation(true);
    button.setRotationDirection(false);
    const QImage image = button.captionImage();
    QCOMPARE(image.size(), QSize(30, 120));
    bool accent = false;
    // Looks for one pixel of the text colour (230, 112, 7): red above 150 and blue below 60. The
    // background (48, 50, 56) fails the red test, so a hit can come from the caption alone. The
    // loops stop at the first hit.
    for (int y = 0; y < image.height() && !accent; ++y)
        for (int x = 0; x < image.width() && !accent; ++x)
            accent = qRed(image.pixel(x, y)) > 150 && qBlue(image.pixel(x, y)) < 60;
    QVERIFY(accent);
    button.setRotationDirection(true); // drawn with the default black pen
    const QImage black = button.captionImage();
    bool dark = false;
    // Black is told from the background by red and green below 30; the background has 48 and 50.
    for (int y = 0; y < black.height() && !dark; ++y)
        for (int x = 0; x < black.width() && !dark; ++x)
            dark = qRed(black.pixel(x, y)) < 30 && qGreen(black.pixel(x, y)) < 30;
    QVERIFY(dark);
}

void TestMonitorPages::turnedCaptionAsksForItsLength()
{
    // The device panel's vertical tabs: a caption longer than the button is
    // elided with the whole as tip instead of cut at both ends.
    const QString caption = QStringLiteral("Input source of the card");
    // The button has a parent, which deletes it, and being shown matters below: a visible widget
    // gets its resize event at once, a hidden one not until it is shown.
    QWidget holder;
    auto *button = new PaintPushButton(&holder);
    button->setFixedWidth(30);
    button->setBtnText(caption);
    button->isOpenRotation(true);
    button->setRotationDirection(false);
    // Since the caption is turned, its text width is what the button needs in height. The size
    // hint must therefore exceed it.
    const int needed = QFontMetrics(UiFont::font()).horizontalAdvance(caption);
    QVERIFY2(button->sizeHint().height() > needed, qPrintable(QString::number(button->sizeHint().height())));
    holder.show();
    // With 20 pixels to spare the caption fits whole, and a tip would only repeat it.
    button->resize(30, needed + 20);
    QVERIFY(button->toolTip().isEmpty());
    // Its hint does not follow the caption image it drew for that size.
    QVERIFY(button->sizeHint().height() < needed + 20);
    // 40 pixels are far too short for this caption, so it is elided and the tool tip has to carry
    // the full text.
    button->resize(30, 40);
    QCOMPARE(button->toolTip(), caption);
}

// How the sizes hang together: each device adds 120 pixels of width, so three devices give 325 + 2
// x 120 = 565. A row is 32 high and the next one starts 52 lower, so two ports give 52 + 32 = 84.
// The vertical line joins the first row to the last: 52 for two ports, 1 for one. The list is 258
// wider than its rows and stays 150 high.
void TestMonitorPages::devicePanelSizes_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("devicesPerPort");
    QTest::addColumn<QSize>("rows");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QSize>("list");
    QTest::newRow("one port, three devices") << QStringList{QStringLiteral("COM3")} << 3 << QSize(565, 32) << 1
                                             << QSize(823, 150);
    QTest::newRow("two ports, one device") << QStringList{QStringLiteral("COM3"), QStringLiteral("USB.Port.1.Hub.2")}
                                           << 1 << QSize(325, 84) << 52 << QSize(583, 150);
}

// Fills the store port by port, then checks sizes, the number of device buttons and the style
// class of the port buttons.
void TestMonitorPages::devicePanelSizes()
{
    QFETCH(QStringList, ports);
    QFETCH(int, devicesPerPort);
    QFETCH(QSize, rows);
    QFETCH(int, bus);
    QFETCH(QSize, list);
    MonitorStoreController controller;
    for (const QString &port : ports) {
        QList<DeviceModelData *> devices;
        // The device ids run from 0 on each port, so the same id occurs on both ports of the
        // second case.
        for (int i = 0; i < devicesPerPort; ++i)
            devices << device(port, i, 4355, 4);
        setPortDevices(&controller, port, devices);
    }
    DeviceMonitorInfoWidget widget(&controller);
    widget.initData();
    QCOMPARE(widget.rowsFrame()->size(), rows);
    QCOMPARE(widget.busLine()->height(), bus);
    QCOMPARE(widget.size(), list);
    QCOMPARE(widget.deviceButtons().size(), ports.size() * devicesPerPort);
    // allButtons lists the port's own button before its devices, deviceButtons leaves the port
    // buttons out. With one device per port the order is port, device, port, so index 2 is the
    // second port's button. Its class follows the port name: "COM3" against one beginning with
    // "USB".
    QCOMPARE(widget.allButtons().first()->toolButton()->property("class").toString(), QStringLiteral("ComLabel"));
    if (ports.size() > 1)
        QCOMPARE(widget.allButtons().at(2)->toolButton()->property("class").toString(), QStringLiteral("USBLabel"));
}

// updateData must find a device's button by the device and not by its position in the list, or a
// status would turn up on the neighbour after the order changed.
void TestMonitorPages::devicePanelRestylesByIdentity()
{
    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 4355, 4),
                                                         device(QStringLiteral("COM3"), 1, 4355, 4)});
    DeviceMonitorInfoWidget widget(&controller);
    widget.initData();
    // The port's devices now come in the other order; device 1 warns.
    auto *second = device(QStringLiteral("COM3"), 1, 4355, 4);
    // This status makes device 1 the warning one. It now comes first in the store while its button
    // is still the second in the panel.
    second->setDeviceStatusValue(2);
    setPortDevices(&controller, QStringLiteral("COM3"), {second, device(QStringLiteral("COM3"), 0, 4355, 4)});
    widget.updateData();
    // The buttons stay in the order of initData. Matching by position would put the warning on the
    // first button and fail both class checks.
    QToolButton *first = widget.deviceButtons().at(0)->toolButton();
    QToolButton *other = widget.deviceButtons().at(1)->toolButton();
    QCOMPARE(first->property("class").toString(), QStringLiteral("DeviceNormalStatus"));
    QCOMPARE(other->property("class").toString(), QStringLiteral("DeviceWarning"));
    // The tool tip follows the status as well: one line per state, set apart by blank lines, and
    // at the end the hint that a click shows the details.
    QCOMPARE(other->toolTip(), QStringLiteral("冗余生效\n\n信号源无信号\n\n单击查看详情"));
}

// Collapsing the panel while a device's details are open and expanding it again must come back to
// the details, not to the device list.
void TestMonitorPages::devicePanelShrinkKeepsDetail()
{
    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 4355, 4)});
    DeviceMonitorWidget panel(&controller);
    panel.resize(1200, 200);
    panel.show();
    // Filled after the panel is shown, as the buttons clicked below are created here.
    panel.initData();
    QSignalSpy shrink(&panel, &DeviceMonitorWidget::signal_shrinkBtnClicked);
    QTest::mouseClick(panel.infoWidget()->deviceButtons().first()->toolButton(), Qt::LeftButton);
    // Waits for the switch to the detail view, which need not have happened when the click
    // returns.
    QTRY_COMPARE(panel.detailMode(), 1);
    QVERIFY(panel.diagram()->isVisible());
    QTest::mouseClick(panel.shrinkButton(), Qt::LeftButton);
    // takeFirst() empties the spy again, so each check reads the signal of its own click: true
    // when collapsing, false when expanding.
    QCOMPARE(shrink.takeFirst().at(0).toBool(), true);
    QVERIFY(!panel.diagram()->isVisible());
    QCOMPARE(panel.shrinkButton()->objectName(), QStringLiteral("BottomShrinkBtn"));
    QTest::mouseClick(panel.shrinkButton(), Qt::LeftButton);
    QCOMPARE(shrink.takeFirst().at(0).toBool(), false);
    QVERIFY(panel.diagram()->isVisible());
    // The scroll area with the device list must stay hidden; otherwise the list and the diagram
    // would both be on view after expanding.
    QVERIFY(!panel.scrollArea()->isVisible());
}

// The captions stand in the order of the tabs list in the test: backup first, input source second.
void TestMonitorPages::devicePanelTabsWholeInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("en") << QStringLiteral("en") << QStringList{QStringLiteral("Hot backup"), QStringLiteral("Input source")};
    QTest::newRow("zh") << QStringLiteral("zh_CN") << QStringList{QStringLiteral("热备份"), QStringLiteral("输入源")};
}

// The turned tabs at the panel's normal height in detail mode show their
// whole caption, smaller where the language needs it; Chinese keeps the
// default size.
void TestMonitorPages::devicePanelTabsWholeInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QTranslator translator;
    // Takes the translation files from the build's output, so the captions checked are the ones
    // the program shows. A missing file fails here and not later as a wrong caption.
    QVERIFY(translator.load(QString(ORVANTA_BIN_DIR + QStringLiteral("/Lang/Orvanta_%1.qm")).arg(language)));
    // Installed before the panel is built, so that the texts set during construction are already
    // in this language.
    QCoreApplication::installTranslator(&translator);
    // The translator is global to the application. The guard removes it even when a QVERIFY
    // returns early, so that later tests still see the source texts they compare with.
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    MonitorStoreController controller;
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 4355, 4)});
    DeviceMonitorWidget panel(&controller);
    panel.resize(1200, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.initData();
    QTest::mouseClick(panel.infoWidget()->deviceButtons().first()->toolButton(), Qt::LeftButton);
    QTRY_COMPARE(panel.detailMode(), 1);
    // The point of the test is the room at this height; if the panel had grown, the captions would
    // fit without proving anything.
    QCOMPARE(panel.height(), 200);
    const QFont normal = UiFont::font();
    const QList<PaintPushButton *> tabs{panel.backUpButton(), panel.inputSourceButton()};
    for (int i = 0; i < tabs.size(); ++i) {
        PaintPushButton *tab = tabs.at(i);
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->getBtnText(), captions.at(i));
        const QFont drawn = tab->shownFont();
        // An empty tip and the full caption together mean that nothing was elided. The message
        // gives text, length and font size, as a failure depends on the fonts.
        QVERIFY2(tab->toolTip().isEmpty() && tab->shownCaption() == captions.at(i),
                 qPrintable(QStringLiteral("\"%1\" shows \"%2\" along %3 px at %4 pt")
                                .arg(captions.at(i), tab->shownCaption())
                                .arg(tab->height())
                                .arg(drawn.pointSizeF())));
        // The tabs are turned, so the text's width is compared with the tab's height.
        QVERIFY(QFontMetrics(drawn).horizontalAdvance(captions.at(i)) <= tab->height());
        // Limits the shrinking to two thirds of the normal size: a 9 pt font may go down to 6 pt
        // and no further.
        QVERIFY(drawn.pointSizeF() >= normal.pointSizeF() * 2 / 3);
        if (language.startsWith(QLatin1String("zh")))
            QCOMPARE(drawn, normal);
    }
}

// Follows the page from a first click to three outcomes: service asked for, refresh sent, and the
// reply judged. The steps build on one another, as the page remembers that the service was already
// asked for.
void TestMonitorPages::realTimeFirstClickStartsService()
{
    MonitorStoreController controller;
    QWidget window;
    RealTimeMonitor page(&controller, &window);
    window.resize(1300, 700);
    window.show();
    QSignalSpy start(&page, &RealTimeMonitor::signal_startService);
    QSignalSpy sent(&controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QTest::mouseClick(page.hintLabel(), Qt::LeftButton);
    // The first click asks for the service and sends no command yet, but the progress dialog is
    // already up.
    QCOMPARE(start.size(), 1);
    QCOMPARE(sent.size(), 0);
    QVERIFY(page.progressDialog()->isVisible());
    QCOMPARE(page.progressDialog()->textLabel()->text(), QStringLiteral("正在刷新实时监控..."));
    // The second request goes straight to the controller as a command, and start stays at 1.
    QTest::mouseClick(page.devicePanel()->refreshButton(), Qt::LeftButton);
    QCOMPARE(start.size(), 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).value<enum_socket_cmd_Type>(), CmdRealTimeRefresh);
    // A failed reply hides the dialog and says so.
    QSignalSpy result(&page, &RealTimeMonitor::signal_refreshNotifyResult);
    // The test emits the controller's own signal in place of a reply. A failed device status ends
    // the refresh just as a failed real-time read would.
    emit controller.signal_realTimeModelNotifyData(false, CmdDeviceStatus);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.at(0).at(1).toString(), QStringLiteral("实时监控刷新失败!"));
    QVERIFY(!page.progressDialog()->isVisible());
    // A refresh that worked but found no screen in the cards says why and
    // what to do.
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QCOMPARE(result.size(), 2);
    // The read itself was reported as good, yet the page reports false, since the controller holds
    // no screen to show.
    QCOMPARE(result.at(1).at(0).toBool(), false);
    QCOMPARE(result.at(1).at(1).toString(), QStringLiteral("实时监控刷新失败!设备中没有屏体：请先发送屏体再刷新。"));
}

// The limit for a move lies between 0.0000005, which counts as rounding, and 0.000002, which
// counts as a change. Going offline alters how a cabinet looks but not the layout, so the view is
// kept.
void TestMonitorPages::realTimeChangeTest_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("rebuilds");
    QTest::newRow("moved 0.000002") << 0.000002 << true << true;
    QTest::newRow("moved 0.0000005") << 0.0000005 << true << false;
    QTest::newRow("went offline") << 0.0 << false << false;
}

// Reads the same screen twice, the second time with one cabinet altered, and sees whether the page
// kept its view or built another.
void TestMonitorPages::realTimeChangeTest()
{
    QFETCH(double, shift);
    QFETCH(bool, online);
    QFETCH(bool, rebuilds);
    MonitorStoreController controller;
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0), cab(1, 128)}}});
    RealTimeMonitor page(&controller);
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QCOMPARE(page.screenViews().size(), 1);
    // A QPointer turns null when its widget is deleted, which the last check of this test relies
    // on.
    QPointer<ScreenMonitorWidget> before = page.screenViews().first();
    // The model records are all new here, even where nothing moved. The page therefore has to
    // compare their values, not their addresses.
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0 + shift, online), cab(1, 128)}}});
    QSignalSpy result(&page, &RealTimeMonitor::signal_refreshNotifyResult);
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), true);
    QCOMPARE(page.screenViews().first() != before, rebuilds);
    QCOMPARE(page.tabWidget()->count(), 1);
    if (rebuilds)
        QTRY_VERIFY(before.isNull()); // dropped views go later, once
}

void TestMonitorPages::realTimeOldCabinetMatchesOnce()
{
    // Both new cabinets equal the first old one, and none equals the old one at 128. On the
    // real-time page the first twin uses up that match and the second finds nothing, so the screen
    // counts as changed.
    QList<CabinetInScreenModelData *> twins{cab(0, 0), cab(0, 0)};
    QList<CabinetInScreenModelData *> old{cab(0, 0), cab(1, 128)};
    QVERIFY(RealTimeMonitor::isCabsInScreenChanged(twins, old));
    // The error-rate page lets an old cabinet answer again.
    QVERIFY(!ErrorRateCheck::isCabsInScreenChanged(twins, old));
    // These records were never handed to a controller, so the test frees them.
    qDeleteAll(twins);
    qDeleteAll(old);
}

// A rebuild of the tabs must not take the user away from the chosen screen or close the opened
// cabinet.
void TestMonitorPages::realTimeKeepsScreenAndCabinet()
{
    MonitorStoreController controller;
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0)}}, {QStringLiteral("B"), {cab(0, 0)}}});
    RealTimeMonitor page(&controller);
    page.resize(1300, 700);
    page.show();
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QCOMPARE(page.tabWidget()->count(), 2);
    // Adding tabs selects the last one; the user picks the first.
    page.tabWidget()->getTabBar()->getTabBar()->setCurrentIndex(0);
    QCOMPARE(page.currentScreenName(), QStringLiteral("A"));
    // The test's own record with the same values as the cabinet on screen A. It stays valid when
    // setScreens below replaces the model's records.
    std::unique_ptr<CabinetInScreenModelData> open(cab(0, 0));
    page.slot_doubleClicked(open.get(), true);
    // Screen B moves by 50, far over the limit shown in realTimeChangeTest, while A, the one on
    // view, stays as it was.
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0)}}, {QStringLiteral("B"), {cab(0, 50)}}});
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    QCOMPARE(page.tabWidget()->count(), 2);
    QCOMPARE(page.tabWidget()->currentIndex(), 0);
    QCOMPARE(page.currentScreenName(), QStringLiteral("A"));
    QVERIFY(page.isDetailOpen());
    // The opened cabinet is still remembered after the refresh and is let go when the user returns
    // from the details.
    QVERIFY(page.rememberedCabinet());
    page.slot_returnToolBtnClicked(false);
    QVERIFY(!page.rememberedCabinet());
}

// The threshold is 10 and the counts are halved first. 20 and 21 both read 10, which does not
// exceed it; 22 reads 11 and warns. 0x100 has a low byte of 0. With collection off even 200, read
// as 100, leaves the cabinet green.
void TestMonitorPages::errorRateColours_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("collect");
    QTest::addColumn<QColor>("colour");
    const QColor green = ErrorRateCheck::NormalColour;
    const QColor warn = ErrorRateCheck::WarningColour;
    QTest::newRow("20 and 21") << QList<int>{20, 21} << true << green;
    QTest::newRow("20 and 22") << QList<int>{20, 22} << true << warn;
    QTest::newRow("0x100 reads 0") << QList<int>{0x100, 1} << true << green;
    QTest::newRow("collection off") << QList<int>{200, 220} << false << green;
}

// Puts an online and an offline cabinet on one screen, as they differ in the widget shown on
// hovering: a chart for the first, a small text for the second.
void TestMonitorPages::errorRateColours()
{
    QFETCH(QList<int>, counts);
    QFETCH(bool, collect);
    QFETCH(QColor, colour);
    MonitorStoreController controller;
    CabinetInScreenModelData *record = cab(0, 0);
    setErrorCounts(record, counts);
    setScreens(&controller, {{QStringLiteral("A"), {record, cab(1, 128, false)}}});
    ScreenMonitorConfig *config = addScreenConfig(&controller, QStringLiteral("A"));
    config->setThresholdErrorRate(10);
    config->setIsCollectErrorRate(collect);
    // The number of checks matches the two counts given, so the page reads both and none beyond
    // them.
    controller.getAppointRefreshModel()->setCheckErrorRateNum(2);
    ErrorRateCheck page(&controller);
    page.initData();
    QCOMPARE(page.canvasViews().size(), 1);
    ErrorRateCabinetItem *online = nullptr;
    ErrorRateCabinetItem *offline = nullptr;
    for (QGraphicsItem *item : page.canvasViews().first()->scene()->items()) {
        // The scene hands out plain QGraphicsItem pointers and may hold other items too, so the
        // cast picks out the cabinets. The online state tells the two apart without relying on the
        // order of the items.
        auto *cabinetItem = dynamic_cast<ErrorRateCabinetItem *>(item);
        if (cabinetItem && cabinetItem->getCabinetInfo()->getIsOnline())
            online = cabinetItem;
        else if (cabinetItem)
            offline = cabinetItem;
    }
    QVERIFY(online && offline);
    QCOMPARE(online->cabinetBackGroundColor(), colour);
    auto *chart = qobject_cast<LineChartWidget *>(online->getWidget());
    QVERIFY(chart);
    // The chart gets the raw counts and the threshold unaltered; halving is left to the drawing.
    QCOMPARE(chart->getListChartData(), counts);
    QCOMPARE(chart->getLineValue(), 10);
    QVERIFY(qobject_cast<CabinetsItemToolTipWidget *>(offline->getWidget()));
    QCOMPARE(offline->getWidget()->height(), 25);
    // The same after an update without a change.
    page.updateData();
    QCOMPARE(online->cabinetBackGroundColor(), colour);
    // Hovering shows the sender's widget only.
    page.tabWidget()->show();
    emit online->signal_itemHoverEnter(QPointF(10, 10));
    // isHidden() tells whether a widget itself was hidden. isVisible() would be false here
    // whatever the hover did, as the page is never shown.
    QVERIFY(!chart->isHidden());
    QVERIFY(offline->getWidget()->isHidden());
    emit online->signal_itemHoverLeave();
    QVERIFY(chart->isHidden());
}

// A cabinet's chart opens where the pointer came in, but never past the
// canvas: under a cabinet near the bottom or right edge its counts would be
// cut off.
void TestMonitorPages::errorRateChartStaysInView_data()
{
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QPointF>("fraction"); // of the canvas, where the pointer came in
    // Where the chart opens beside the point: 1 left of it (above it), 0
    // right of it (below it), -1 wherever it fits.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("above");
    const QSize tall(1000, 900);
    QTest::newRow("top left") << tall << QPointF(0.05, 0.05) << 0 << 0;
    QTest::newRow("bottom left") << tall << QPointF(0.05, 0.95) << 0 << 1;
    QTest::newRow("top right") << tall << QPointF(0.95, 0.05) << 1 << 0;
    QTest::newRow("bottom right") << tall << QPointF(0.95, 0.95) << 1 << 1;
    // The page of a 1366 x 768 window: the canvas is lower than the chart
    // on either side of its middle.
    QTest::newRow("low canvas, middle") << QSize(1340, 560) << QPointF(0.5, 0.6) << 0 << -1;
}

void TestMonitorPages::errorRateChartStaysInView()
{
    QFETCH(QSize, pageSize);
    QFETCH(QPointF, fraction);
    QFETCH(int, left);
    QFETCH(int, above);
    MonitorStoreController controller;
    CabinetInScreenModelData *record = cab(0, 0);
    setErrorCounts(record, {3, 4});
    setScreens(&controller, {{QStringLiteral("A"), {record}}});
    addScreenConfig(&controller, QStringLiteral("A"))->setThresholdErrorRate(10);
    controller.getAppointRefreshModel()->setCheckErrorRateNum(2);
    ErrorRateCheck page(&controller);
    page.resize(pageSize);
    page.initData();
    // The page is shown so that its layout gives the canvas its real size; the positions below are
    // fractions of it.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ScreenCanvasView *canvas = page.canvasViews().first();
    ErrorRateCabinetItem *online = nullptr;
    for (QGraphicsItem *item : canvas->scene()->items()) {
        if (auto *cabinetItem = dynamic_cast<ErrorRateCabinetItem *>(item))
            online = cabinetItem;
    }
    QVERIFY(online);
    auto *chart = qobject_cast<LineChartWidget *>(online->getWidget());
    QVERIFY(chart);
    QWidget *viewport = canvas->view()->viewport();
    // A precondition of the test: if the canvas were smaller than the chart, no position could
    // hold it and the later check would say nothing about the placing.
    QVERIFY(viewport->width() >= chart->width() && viewport->height() >= chart->height());
    const QPoint entry(int(fraction.x() * viewport->width()), int(fraction.y() * viewport->height()));
    // The signal carries scene coordinates, so the point on the viewport is converted first.
    emit online->signal_itemHoverEnter(canvas->view()->mapToScene(entry));
    QVERIFY(!chart->isHidden());
    // The chart's geometry is compared in the canvas's coordinates, so the viewport's rectangle
    // and the entry point are both mapped there.
    const QRect inside(viewport->mapTo(canvas, QPoint(0, 0)), viewport->size());
    QVERIFY2(inside.contains(chart->geometry()), qPrintable(QStringLiteral("chart at %1,%2 %3x%4 in %5x%6")
                                                                .arg(chart->x()).arg(chart->y())
                                                                .arg(chart->width()).arg(chart->height())
                                                                .arg(inside.width()).arg(inside.height())));
    const QPoint at = viewport->mapTo(canvas, entry);
    // A value of -1 leaves the side open. Otherwise the chart counts as left of the point when its
    // right edge ends before it, and as above when its bottom edge does.
    if (left >= 0)
        QCOMPARE(chart->geometry().right() < at.x(), left == 1);
    if (above >= 0)
        QCOMPARE(chart->geometry().bottom() < at.y(), above == 1);
}

// A record holds five counts, so 0 and 6 are the values just outside the range that can be read.
void TestMonitorPages::errorRateCheckCountOutOfRange_data()
{
    QTest::addColumn<int>("checks");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
}

// All five counts are 200, read as 100 against a threshold of 10. If the page took any of them in
// spite of the bad number of checks, the cabinet would show the warning colour.
void TestMonitorPages::errorRateCheckCountOutOfRange()
{
    QFETCH(int, checks);
    MonitorStoreController controller;
    CabinetInScreenModelData *record = cab(0, 0);
    setErrorCounts(record, {200, 200, 200, 200, 200});
    setScreens(&controller, {{QStringLiteral("A"), {record}}});
    addScreenConfig(&controller, QStringLiteral("A"))->setThresholdErrorRate(10);
    controller.getAppointRefreshModel()->setCheckErrorRateNum(checks);
    ErrorRateCheck page(&controller);
    // The colour of an item that never went through a check, taken from a separate one instead of
    // being written down, so the test holds if that default changes.
    const QColor untouched = [] {
        CabinetInScreenModelData plain;
        ErrorRateCabinetItem item(&plain);
        return item.cabinetBackGroundColor();
    }();
    page.initData();
    auto *item = dynamic_cast<ErrorRateCabinetItem *>(page.canvasViews().first()->scene()->items().first());
    QVERIFY(item);
    // No counts reach the item; together with the unchanged colour this shows that the evaluation
    // was left out altogether.
    QVERIFY(item->getListChartData().isEmpty());
    QCOMPARE(item->cabinetBackGroundColor(), untouched);
}

// The three outcomes of the first read: screens found, read but none there, read failed. The last
// two give different messages, as sending a screen helps in one case only.
void TestMonitorPages::errorRateFirstRefreshReadsTheScreens_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("screens");
    QTest::addColumn<QString>("text"); // empty: the check is asked
    QTest::newRow("screens read") << true << true << QString();
    QTest::newRow("no screen in the cards") << true << false
                                            << QStringLiteral("误码率信息刷新失败！设备中没有屏体：请先发送屏体再刷新。");
    QTest::newRow("screens not read") << false << false << QStringLiteral("误码率信息刷新失败！");
}

// No screen is known yet (nothing read since the project opened): the
// page's refresh reads the screens first and checks the first one, or says
// why it cannot; it never ends without a word.
void TestMonitorPages::errorRateFirstRefreshReadsTheScreens()
{
    QFETCH(bool, read);
    QFETCH(bool, screens);
    QFETCH(QString, text);
    MonitorStoreController controller;
    QWidget window;
    ErrorRateCheck page(&controller, &window);
    window.resize(1300, 700);
    window.show();
    QSignalSpy sent(&controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QSignalSpy result(&page, &ErrorRateCheck::signal_refreshNotifyResult);
    QTest::mouseClick(page.refreshButton(), Qt::LeftButton);
    // The click sends the real-time read and not yet the error check, and no result is reported
    // while the answer is open.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).value<enum_socket_cmd_Type>(), CmdRealTimeRefresh);
    QVERIFY(page.progressDialog()->isVisible());
    QCOMPARE(result.size(), 0);

    // The store is filled before the reply is emitted, because the page looks for its screens when
    // the signal arrives.
    if (screens) {
        setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0)}}});
        addScreenConfig(&controller, QStringLiteral("A"));
    }
    emit controller.signal_realTimeModelNotifyData(read, CmdRealTimeRefresh);
    if (text.isEmpty()) {
        QCOMPARE(page.tabWidget()->count(), 1);
        // The second command is the error check, which the page sends by itself once a screen is
        // there. The number of checks chosen in the box is in the model by then, and the dialog
        // stays up as this answer is still to come.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).at(0).value<enum_socket_cmd_Type>(), CmdErrorRate);
        QCOMPARE(controller.getAppointRefreshModel()->getCheckErrorRateNum(), page.checkCountBox()->value());
        QVERIFY(page.progressDialog()->isVisible());
        QCOMPARE(result.size(), 0);
    } else {
        // Without a screen no check is sent; the refresh ends here with one message and a closed
        // dialog.
        QCOMPARE(sent.size(), 1);
        QVERIFY(!page.progressDialog()->isVisible());
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), false);
        QCOMPARE(result.at(0).at(1).toString(), text);
    }
    // A later real-time read is no answer to this refresh.
    emit controller.signal_realTimeModelNotifyData(read, CmdRealTimeRefresh);
    // The totals must stay as they were: 2 commands and no result after a good read, 1 command and
    // 1 result otherwise. A page still waiting would send another check or report again.
    QCOMPARE(sent.size(), text.isEmpty() ? 2 : 1);
    QCOMPARE(result.size(), text.isEmpty() ? 0 : 1);
}

// The device type sorts the records: 0 goes to the sender table, 1 to the receiver table, and 2 to
// neither, which is why each table has a single row.
void TestMonitorPages::versionRows()
{
    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    QList<FirmwareVersionInfo *> records{
        version(0, QStringLiteral("M"), QStringLiteral("COM3"), 0, 0, 0,
                {{QStringLiteral("MCU"), QStringLiteral("V1.2"), QStringLiteral("a")},
                 {QStringLiteral("FPGA"), QStringLiteral("V3"), QStringLiteral("b")}}),
        version(1, QString(), QStringLiteral("COM3"), 0, 1, 4, {{QStringLiteral("MCU"), QStringLiteral("V9"), QString()}}),
        version(2, QStringLiteral("X"), QStringLiteral("COM3"), 0, 0, 0, {})};
    controller.setListFirmwareVersionInfo(records);
    VersionInfo page(&controller);
    page.initData();
    QCOMPARE(page.senderTable()->rowCount(), 1);
    // Device 0 is shown as "M-1", the name and the number counted from 1.
    QCOMPARE(cellLines(page.senderTable(), 0, 0), QStringList{QStringLiteral("M-1")});
    QCOMPARE(cellLines(page.senderTable(), 0, 1), QStringList{QStringLiteral("COM3")});
    QCOMPARE(cellLines(page.senderTable(), 0, 2), QStringList{QStringLiteral("V1.2")});
    QCOMPARE(cellLines(page.senderTable(), 0, 3),
             (QStringList{QStringLiteral("MCU     V1.2"), QStringLiteral("FPGA    V3")}));
    QCOMPARE(page.receiverTable()->rowCount(), 1);
    QCOMPARE(cellLines(page.receiverTable(), 0, 1), QStringList{QStringLiteral("COM3 1-2-5")});
    // No description names this card, so the cell falls back to the model number, 0 written with
    // four hexadecimal digits.
    QCOMPARE(cellLines(page.receiverTable(), 0, 0), QStringList{QStringLiteral("型号 0x0000")});
    // Type 2 is in neither table; a record without programs shows "---".
    const std::unique_ptr<FirmwareVersionInfo> bare(version(0, QStringLiteral("N"), QStringLiteral("COM1"), 1, 0, 0, {}));
    const QList<CustomListWidgetItemInfo> blank = VersionInfo::senderRows({bare.get()}, 0);
    QCOMPARE(blank.first().cells.at(3).lines.first().text, QStringLiteral("---"));
    QCOMPARE(blank.first().cells.at(2).lines.first().toolTip, QStringLiteral("---"));
}

// Two controllers each with a card first on their first output: the rows
// tell them apart without a tool tip.
void TestMonitorPages::versionPositionsNameTheController()
{
    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    // The first two records differ in their port alone and would look the same if the place left
    // it out. The third has no port and the highest 16-bit index: 65535 + 1 must give 65536, where
    // a sum kept in 16 bits would wrap to 0.
    controller.setListFirmwareVersionInfo(
        {version(1, QString(), QStringLiteral("127.0.0.2:5200"), 0, 0, 0, {{QStringLiteral("MCU"), QStringLiteral("V9")}}),
         version(1, QString(), QStringLiteral("127.0.0.3:5200"), 0, 0, 0, {{QStringLiteral("MCU"), QStringLiteral("V9")}}),
         version(1, QString(), QString(), 2, 0, 0xFFFF, {{QStringLiteral("MCU"), QStringLiteral("V9")}})});
    VersionInfo page(&controller);
    page.initData();
    CustomTableWidget *table = page.receiverTable();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(cellLines(table, 0, 1), QStringList{QStringLiteral("127.0.0.2:5200 1-1-1")});
    QCOMPARE(cellLines(table, 1, 1), QStringList{QStringLiteral("127.0.0.3:5200 1-1-1")});
    // No port known: the place alone; the card index is counted from 1 past
    // the 16-bit range too.
    QCOMPARE(cellLines(table, 2, 1), QStringList{QStringLiteral("3-1-65536")});
}

// The receiving-card descriptions the build puts beside the program name
// the cards they know; other models show their model number.
void TestMonitorPages::versionNamesFromShippedDescriptions()
{
    // The controller gets its description store first and is then handed to the reader, as the
    // descriptions have to be read before the page asks for names.
    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    SerializeController files;
    files.setModelController(&controller);
    files.setProgramFolder(ORVANTA_BIN_DIR);
    files.deserializeDeviceScanCard();
    QList<FirmwareVersionInfo *> records;
    for (int model : {0x4101, 0x4186}) {
        // records.size() is taken before the record is added, so the cards get the connect indexes
        // 0 and 1 and therefore two different places.
        records << version(1, QString(), QStringLiteral("COM3"), 0, 0, records.size(),
                           {{QStringLiteral("MCU"), QStringLiteral("V9"), QString()}});
        records.last()->setModeID(model);
    }
    controller.setListFirmwareVersionInfo(records);
    VersionInfo page(&controller);
    page.initData();
    QCOMPARE(page.receiverTable()->rowCount(), 2);
    QCOMPARE(cellLines(page.receiverTable(), 0, 0), QStringList{QStringLiteral("Scanner")});
    // 0x4186 as a model number, not the count 16774.
    QCOMPARE(cellLines(page.receiverTable(), 1, 0), QStringList{QStringLiteral("型号 0x4186")});
}

// A maker's description in the per-user folder "KivoOrv 2012/receivingCard"
// beside the application data names its model, whether or not the program
// ships one; one of a shipped model takes the shipped one's place.
void TestMonitorPages::versionNamesFromUserDescriptions_data()
{
    // The model is the one the maker's file describes. In the last row it is also a shipped model,
    // and the user's description wins over "Scanner".
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("names"); // of 0x4101, then 0x4186
    QTest::newRow("the user's folder only") << false << 0x4186 << QStringList{"型号 0x4101", "Maker card"};
    QTest::newRow("beside the shipped ones") << true << 0x4186 << QStringList{"Scanner", "Maker card"};
    QTest::newRow("in the place of a shipped one") << true << 0x4101 << QStringList{"Maker card", "型号 0x4186"};
}

void TestMonitorPages::versionNamesFromUserDescriptions()
{
    QFETCH(bool, shipped);
    QFETCH(int, model);
    QFETCH(QStringList, names);
    // The folder lies beside the application's own data folder, not inside it, hence the parent of
    // the path Qt returns.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir user(QFileInfo(appData).absolutePath() + QStringLiteral("/KivoOrv 2012/receivingCard"));
    // Clears what an earlier row or an aborted run left behind; removing a folder that does not
    // exist also succeeds.
    QVERIFY(user.removeRecursively());
    QVERIFY(user.mkpath(QStringLiteral(".")));
    QFile file(user.filePath(QStringLiteral("Maker.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The model number is written in decimal: 0x4186 stands in the file as 16774, while the page
    // shows unknown models in hexadecimal.
    file.write(QStringLiteral("<DeviceScanCardBase><CardBasicInformation><ModelID>%1</ModelID>"
                              "<Name>Maker card</Name></CardBasicInformation><DeviceScanCardParas/>"
                              "</DeviceScanCardBase>\n")
                   .arg(model)
                   .toUtf8());
    // Closing writes the buffered text to disk. Without it the reader below could find an empty
    // file.
    file.close();
    // An empty program folder plays a program that ships no descriptions, so the maker's file has
    // to work on its own.
    QTemporaryDir empty;

    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    SerializeController files;
    files.setModelController(&controller);
    files.setProgramFolder(shipped ? ORVANTA_BIN_DIR : empty.path());
    files.deserializeDeviceScanCard();
    QList<FirmwareVersionInfo *> records;
    for (int card : {0x4101, 0x4186}) {
        records << version(1, QString(), QStringLiteral("COM3"), 0, 0, records.size(),
                           {{QStringLiteral("MCU"), QStringLiteral("V9"), QString()}});
        records.last()->setModeID(card);
    }
    controller.setListFirmwareVersionInfo(records);
    VersionInfo page(&controller);
    page.initData();
    QCOMPARE(page.receiverTable()->rowCount(), 2);
    QCOMPARE(cellLines(page.receiverTable(), 0, 0), QStringList{names.at(0)});
    QCOMPARE(cellLines(page.receiverTable(), 1, 0), QStringList{names.at(1)});
    // Takes the file away again so that tests running later do not meet the maker's card. A failed
    // check returns before this line, which is why the folder is cleared at the start as well.
    QVERIFY(user.removeRecursively());
}

// Checks how a reply is judged: a reply reported as good still counts as failed when it brought no
// sending card.
void TestMonitorPages::versionMarkerRules()
{
    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    controller.setListFirmwareVersionInfo(
        {version(0, QStringLiteral("M"), QStringLiteral("COM3"), 0, 0, 0, {{QStringLiteral("MCU"), QStringLiteral("V1"), QString()}}),
         version(1, QString(), QStringLiteral("COM3"), 0, 0, 0, {{QStringLiteral("MCU"), QStringLiteral("V2"), QString()}})});
    VersionInfo page(&controller);
    // The tables are filled by the constructor already; initData is not called in this test.
    QCOMPARE(page.senderTable()->rowCount(), 1);
    QCOMPARE(page.receiverTable()->rowCount(), 1);
    QSignalSpy result(&page, &VersionInfo::signal_refreshNotifyResult);
    QSignalSpy sent(&controller, &MonitorStoreController::signal_notiftyRefreshCommand);
    QTest::mouseClick(page.senderRefreshButton(), Qt::LeftButton);
    QCOMPARE(sent.takeFirst().at(0).value<enum_socket_cmd_Type>(), CmdSenderVersion);
    // The reply holds receiving cards only.
    controller.setListFirmwareVersionInfo(
        {version(1, QString(), QStringLiteral("COM3"), 0, 0, 0, {{QStringLiteral("MCU"), QStringLiteral("V2"), QString()}})});
    page.slot_versionInfoModelNotifyData(true, CmdSenderVersion);
    // The sender table must not keep the row of the read before, while the receiver table still
    // has its card.
    QCOMPARE(page.senderTable()->rowCount(), 0);
    QCOMPARE(page.receiverTable()->rowCount(), 1);
    QCOMPARE(result.takeFirst(), (QList<QVariant>{false, QStringLiteral("发送卡版本信息刷新失败！")}));
    QVERIFY(!page.progressDialog()->isVisible());
    // Refreshing everything: judged by the sending devices alone.
    QTest::mouseClick(page.refreshAllButton(), Qt::LeftButton);
    // The receiving card is still in the store, but it does not make up for the missing sending
    // card here.
    page.slot_versionInfoModelNotifyData(true, CmdAllVersion);
    QCOMPARE(result.takeFirst(), (QList<QVariant>{false, QStringLiteral("版本信息刷新失败！")}));
    // Collapsing and expanding.
    page.slot_deployedDeviceWidget();
    QCOMPARE(page.senderCollapseButton()->property("class").toString(), QStringLiteral("CloseDeployToolButton"));
    page.slot_deployedDeviceWidget();
    QCOMPARE(page.senderCollapseButton()->property("class").toString(), QStringLiteral("OpenDeployToolButton"));
}

// The real-time and error-rate pages start stale and are brought up to date the first time they
// are shown. Showing one page must not clear the mark of another.
void TestMonitorPages::frameRefreshesStalePagesOnce()
{
    MonitorStoreController controller;
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0)}}});
    MonitorView view(&controller);
    QSignalSpy start(&view, &MonitorView::signal_startService);
    // A number that stands for no page leaves all four hidden.
    view.setCurrentMonitorType(5);
    QVERIFY(view.realTimePage()->isHidden() && view.errorRatePage()->isHidden() && view.versionPage()->isHidden()
            && view.configPage()->isHidden());
    // The configuration and version pages come first on purpose, as opening them must not touch
    // the two marks.
    view.setCurrentMonitorType(MonitorConfigure);
    QVERIFY(view.realTimeStale() && view.errorRateStale());
    view.setCurrentMonitorType(MonitorVersionInfo);
    QVERIFY(view.realTimeStale());
    view.setCurrentMonitorType(MonitorRealTime);
    // Opening the real-time page clears its own mark and leaves the error-rate page's until that
    // one is opened.
    QVERIFY(!view.realTimeStale());
    QVERIFY(view.errorRateStale());
    view.setCurrentMonitorType(MonitorErrorRate);
    QVERIFY(!view.errorRateStale());
    QVERIFY(!view.errorRatePage()->isHidden());
    // The real-time page's first click reaches the frame's signal.
    view.setCurrentMonitorType(MonitorRealTime);
    // The page's request for the service is passed on by the frame, so whoever owns the frame has
    // to connect to one signal only.
    QTest::mouseClick(view.realTimePage()->hintLabel(), Qt::LeftButton);
    QCOMPARE(start.size(), 1);
}

// The pages show the store's records but do not own them. Deleting the frame must free its widgets
// and leave the records alone.
void TestMonitorPages::teardownKeepsModelRecords()
{
    MonitorStoreController controller;
    setScreens(&controller, {{QStringLiteral("A"), {cab(0, 0), cab(1, 128, false)}}});
    addScreenConfig(&controller, QStringLiteral("A"))->setThresholdErrorRate(10);
    setPortDevices(&controller, QStringLiteral("COM3"), {device(QStringLiteral("COM3"), 0, 4355, 4)});
    controller.setListFirmwareVersionInfo({version(0, QStringLiteral("M"), QStringLiteral("COM3"), 0, 0, 0, {})});
    FirmwareVersionInfo *kept = controller.getListFirmwareVersionInfo().first();
    QWidget window;
    auto *view = new MonitorView(&controller, &window);
    // Both replies and initData run first, so that the pages really hold views and buttons on
    // those records when they are deleted.
    emit controller.signal_realTimeModelNotifyData(true, CmdRealTimeRefresh);
    emit controller.signal_realTimeModelNotifyData(true, CmdDeviceStatus);
    view->initData();
    // value(0) gives null when there is no button or canvas, so the check below fails instead of
    // an index error ending the run.
    QPointer<ButtonWithLine> button = view->realTimePage()->devicePanel()->infoWidget()->deviceButtons().value(0);
    QPointer<ScreenCanvasView> canvas = view->errorRatePage()->canvasViews().value(0);
    QVERIFY(button && canvas);
    // Deleting the view by hand also takes it out of its parent, so the window does not delete it
    // a second time.
    delete view;
    QVERIFY(button.isNull());
    QVERIFY(canvas.isNull());
    // Reads the record after the view is gone; had a page deleted it, this would touch freed
    // memory. The port's devices are checked through their number.
    QCOMPARE(kept->getDeviceName(), QStringLiteral("M"));
    QCOMPARE(controller.getSendCardModelData()->getMapModelSendCardPort().size(), 1);
}

// The store forgets what it read (a project closed or replaced): the
// Versions page, shown and resized again, walks none of its records, and
// what it shows then is what the store holds afterwards.
void TestMonitorPages::forgottenRecordsLeaveThePages_data()
{
    QTest::addColumn<bool>("nextRead"); // the next project's versions read afterwards
    QTest::newRow("nothing read after") << false;
    QTest::newRow("the next project's read") << true;
}

void TestMonitorPages::forgottenRecordsLeaveThePages()
{
    QFETCH(bool, nextRead);
    MonitorStoreController controller;
    controller.setLoadDeviceScanCard(new LoadDeviceScanCardXml);
    // Makes count sending cards with the ids 0 to count - 1 and two programs each. The name tells
    // the old project's rows from the new one's.
    const auto versions = [](const QString &name, int count) {
        QList<FirmwareVersionInfo *> records;
        for (int i = 0; i < count; ++i)
            records << version(0, name, QStringLiteral("COM3"), i, 0, 0,
                               {{QStringLiteral("MCU"), QStringLiteral("V%1").arg(i)},
                                {QStringLiteral("FPGA-PROGRAM-%1").arg(i), QStringLiteral("V9")}});
        return records;
    };
    controller.setListFirmwareVersionInfo(versions(QStringLiteral("Old"), 3));
    QWidget window;
    window.resize(900, 700);
    auto *view = new MonitorView(&controller, &window);
    view->resize(900, 700);
    view->setCurrentMonitorType(MonitorVersionInfo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->versionPage()->initData();
    QCOMPARE(view->versionPage()->senderTable()->rowCount(), 3);

    // Goes through the frame and not straight to the store, as the pages have to let go of the
    // records at the same time as the store drops them.
    view->showNothingRead();
    QVERIFY(controller.getListFirmwareVersionInfo().isEmpty());
    // The records the store hands out now are others: the freed memory is
    // reused, so a page that walked the old ones would show garbage or end.
    if (nextRead)
        controller.setListFirmwareVersionInfo(versions(QStringLiteral("New"), 1));
    // Leaving the page and coming back shows it anew, the moment at which it could go back to rows
    // it still remembered.
    view->setCurrentMonitorType(MonitorRealTime);
    view->setCurrentMonitorType(MonitorVersionInfo);
    // One size below and one above the 900 x 700 of before, so both calls really resize the page
    // and make it lay out its rows again.
    for (const QSize &size : {QSize(880, 690), QSize(920, 710)}) {
        view->resize(size);
        QTRY_COMPARE(view->versionPage()->size(), size);
    }
    CustomTableWidget *senders = view->versionPage()->senderTable();
    if (nextRead) {
        // One row named New-1, where the old project had three: no row of the old list is left
        // over.
        QCOMPARE(senders->rowCount(), 1);
        QCOMPARE(cellLines(senders, 0, 0), QStringList{QStringLiteral("New-1")});
    } else {
        QCOMPARE(senders->rowCount(), 0);
    }
    QCOMPARE(view->versionPage()->receiverTable()->rowCount(), 0);
}

// The device list after the store forgot its cards: no button, and no line
// of the devices before beside the computer's picture.
void TestMonitorPages::emptiedDevicePanelDrawsNothingBefore_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("one port") << QStringList{QStringLiteral("COM3")};
    QTest::newRow("two ports") << QStringList{QStringLiteral("COM3"), QStringLiteral("127.0.0.2:5200")};
}

void TestMonitorPages::emptiedDevicePanelDrawsNothingBefore()
{
    QFETCH(QStringList, ports);
    MonitorStoreController controller;
    DeviceMonitorInfoWidget widget(&controller);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The sizes of the list before it ever held a device are the measure for the emptied list
    // further down.
    const QSize empty = widget.size();
    const QSize emptyRows = widget.rowsFrame()->size();
    for (const QString &port : ports)
        setPortDevices(&controller, port, {device(port, 0, 4355, 4), device(port, 1, 4355, 4)});
    widget.initData();
    // Makes sure there were lines to remove; without this the checks below would also pass for a
    // list that never drew any.
    QVERIFY(widget.busLine()->isVisible() && widget.connectorLine()->isVisible());

    controller.forgetReadData();
    // The widget does not follow the store by itself here; initData has to run again, this time
    // with no port in the store.
    widget.initData();
    QVERIFY(widget.deviceButtons().isEmpty());
    QVERIFY(widget.allButtons().isEmpty());
    QVERIFY(!widget.busLine()->isVisible());
    QVERIFY(!widget.connectorLine()->isVisible());
    QCOMPARE(widget.rowsFrame()->size(), emptyRows);
    QCOMPARE(widget.size(), empty);
    // What it paints is what a list that never held a device paints.
    MonitorStoreController fresh;
    DeviceMonitorInfoWidget never(&fresh);
    never.show();
    QVERIFY(QTest::qWaitForWindowExposed(&never));
    // Images of different sizes never compare equal, so the fresh list takes on the same size
    // before both are drawn. The comparison then finds any leftover line, wherever it lies.
    never.resize(widget.size());
    QCOMPARE(widget.grab().toImage(), never.grab().toImage());
}

// Supplies main() with an application object for the widgets. The include after it is needed
// because the Q_OBJECT class is declared in this source file, so its generated code has to be
// compiled along with it.
QTEST_MAIN(TestMonitorPages)
#include "tst_monitorpages.moc"
