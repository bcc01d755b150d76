/*
 * Tests the screen monitor view against a small model built in memory: cabinet colours, tool tips,
 * zoom, paging, the statistics panel, the pie chart, language changes and teardown. Most tests
 * make a Screen, hand its controller to a ScreenMonitorWidget, and call initData() and then
 * updateData() before they look at the items. A later change to the model shows up after another
 * updateData(). Helpers look cabinets up by connect number, paint an item into an image to read
 * its colour, and collect the shown tool tip lines. Tool tip and pie tests also drive those
 * widgets alone, without a model.
 */
#include "orvantatestpaths.h"
#include "cabinetbaseitem.h"
#include "cabinetmonitorwidget.h"
#include "cabinetsitemtooltipwidget.h"
#include "monitormodelbuilder.h"
#include "monitorsensorbuilder.h"
#include "monitorviewresources.h"
#include "powermonitorwidgets.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "screenmonitorpiechart.h"
#include "screenmonitorwidget.h"
#include "scrollwidgetcontent.h"
#include "serializecontroller.h"
#include "testfont.h"
#include "uifont.h"
#include "windingmonitorwidget.h"

#include <QGraphicsView>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace MonitorModelBuilder;
using namespace MonitorSensorBuilder;

namespace {

const QString screenName = QStringLiteral("S1");

// How many connections a signal of an item has; QObject keeps the count protected.
struct ConnectionCount : QObject
{
    // The signal has to be given through the SIGNAL() macro, since receivers() expects that string
    // form and not a member pointer.
    static int of(QObject *sender, const char *signal)
    {
        // A member pointer formed through this subclass reads it for any object.
        return (sender->*(&ConnectionCount::receivers))(signal);
    }
};

// A screen of three cabinets on one port: 0 normal, 1 too warm, 2 offline.
struct Screen
{
    // Views keep using this controller by address, so a Screen is declared before its view and is
    // destroyed after it.
    MonitorStoreController controller;
    ScreenMonitorConfig *config = nullptr;
    QList<CabinetInScreenModelData *> cabinets;

    // Cabinets lie side by side, 128 apart, and their connect numbers 0, 1, 2 are also their loop
    // index. With a smaller count the warm or the offline cabinet is simply absent.
    explicit Screen(int count = 3)
    {
        QList<CabinetInScreenModelData *> records;
        for (int i = 0; i < count; ++i) {
            CabinetSpec spec;
            spec.x = i * 128;
            spec.connectId = i;
            spec.online = i != 2;
            records << cabinet(spec);
        }
        addScreen(&controller, screenName, records);
        setAllFeatures(&controller, true);
        config = addScreenConfig(&controller, screenName);
        config->getTempretureConfigInfo()->setDataSource(SourceReceivingCard);
        // The thresholds fix what the tests expect: a temperature of 40 is over 35 and warns, and
        // a voltage of 3.0 is under 3.4 and is an error.
        config->getTempretureConfigInfo()->setThresholdVal(35);
        config->getVoltageConfigInfo()->setDataSource(SourceReceivingCard);
        config->getVoltageConfigInfo()->setThresholdErrorValue(3.4);
        config->getVoltageConfigInfo()->setThresholdWarningValMin(3.8);
        config->getVoltageConfigInfo()->setThresholdWarningValMax(5.5);
        // From here on the records are those the controller hands back, so a test that changes one
        // changes what the view reads.
        cabinets = heldCabinets(&controller, screenName);
        for (CabinetInScreenModelData *record : qAsConst(cabinets)) {
            // The offline cabinet gets normal readings too, so its grey look in the tests comes
            // from its online flag and not from missing data.
            fillNormal(record);
            addCabinetConfig(config, record);
        }
        // The guard matters because byConnect(1) is null when there is just one cabinet, and the
        // result is dereferenced at once.
        if (count > 1)
            setTemperature(byConnect(1)->getMonitorDataModel()->scannerMonitorData(), 40);
        // The statistics are counted from the state at this moment, so they come after the
        // readings. A test that alters the online state afterwards has to call this again.
        controller.initMonitorStatisticsModelData();
    }
    // Gives null for a number that no cabinet has; callers use the result unchecked, so they must
    // pass a number below the count.
    CabinetInScreenModelData *byConnect(int connect) const
    {
        for (CabinetInScreenModelData *record : cabinets)
            if (record->getConnnectID() == connect)
                return record;
        return nullptr;
    }
};

// Matches on the connect number of the item's record, so tests don't depend on the order of
// cabinetItems(). Null when nothing matches, which the callers do not check.
CabinetBaseItem *itemOf(ScreenMonitorWidget &view, int connect)
{
    for (CabinetBaseItem *item : view.cabinetItems())
        if (item->getCabinetInfo()->getConnnectID() == connect)
            return item;
    return nullptr;
}

// The item holds its tool tip as a plain widget; the cast gives null if it is missing or of
// another class.
CabinetsItemToolTipWidget *toolTipOf(CabinetBaseItem *item)
{
    return qobject_cast<CabinetsItemToolTipWidget *>(item->getWidget());
}

// The colour the scene paints at a point of the item, away from its number and mark.
QColor paintedAt(ScreenCanvasScene *scene, CabinetBaseItem *item)
{
    // Source and target have the same size, so the scene is painted at scale 1 and image pixels
    // are offsets from the item's top left corner. At a height of 128 the pixel read is (10, 118).
    const QRectF area = item->sceneBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    // Painting is finished before the image is read.
    painter.end();
    return image.pixelColor(10, int(area.height()) - 10);
}

// Goes through the nine value lines from top to bottom. It asks isHidden() and not isVisible(),
// because a label inside a tool tip that is not on screen is never visible, even when its own line
// is switched on.
QStringList shownLines(CabinetsItemToolTipWidget *toolTip)
{
    QStringList lines;
    for (int i = 0; i < 9; ++i)
        if (!toolTip->valueLabel(i)->isHidden())
            lines << toolTip->valueLabel(i)->text();
    return lines;
}

// mapFromScene() answers in viewport coordinates, so the point is meant for events sent to the
// viewport and not to the graphics view around it.
QPoint viewPointOf(ScreenMonitorWidget &view, CabinetBaseItem *item)
{
    return view.canvasView()->view()->mapFromScene(item->sceneBoundingRect().center());
}

// The events of a user's double click: press, release, double click, release.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    // The left button is given twice: as the button that caused the event and as the one held
    // down. sendEvent() delivers directly, so the handlers have run by the time it returns, and
    // the event can live on the stack.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Marks every text it translates, so a test sees which texts went through tr().
class MarkingTranslator : public QTranslator
{
public:
    // Ignores context and plural count, so any source text comes back in brackets: 温度 becomes
    // [温度]. Text that was not translated stays without them.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
    // A QTranslator with no loaded file reports itself as empty, and installTranslator() announces
    // no language change for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data supplies the rows for the slot of
// the same name. The tests create their models and widgets as locals, so a test can be run alone
// or in another order.
class TestScreenMonitorWidget : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots, so fonts and resources are in place before the first
    // widget is made.
    void initTestCase() { TESTFONT_INSTALL(); MonitorViewResources::init(); }

    // Goes through the three states of the default Screen: green for normal, yellow for a warning,
    // grey for offline. The colour is checked both as the item reports it and as the scene paints
    // it, except for the offline item, where the painted one counts.
    void colorsAndToolTips()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);

        CabinetBaseItem *normal = itemOf(view, 0);
        QCOMPARE(normal->cabinetBackGroundColor(), QColor(91, 177, 74));
        QCOMPARE(normal->getCabinetHoverColor(), QColor(110, 220, 90));
        QCOMPARE(paintedAt(view.canvasScene(), normal), QColor(91, 177, 74));
        CabinetsItemToolTipWidget *tip = toolTipOf(normal);
        QVERIFY(tip);
        QCOMPARE(tip->parentWidget(), static_cast<QWidget *>(view.canvasView()));
        QCOMPARE(tip->property("class").toString(), QStringLiteral("CabinetsItemToolTipWidget"));
        // With nothing wrong there are no value lines and no separator, just the hint about
        // details, and the tip has its small height of 25.
        QCOMPARE(tip->height(), 25);
        QVERIFY(tip->lineLabel()->isHidden());
        QVERIFY(!tip->detailsLabel()->isHidden());
        QCOMPARE(shownLines(tip), QStringList());

        CabinetBaseItem *warm = itemOf(view, 1);
        QCOMPARE(warm->cabinetBackGroundColor(), QColor(223, 187, 62));
        QCOMPARE(paintedAt(view.canvasScene(), warm), QColor(223, 187, 62));
        QCOMPARE(shownLines(toolTipOf(warm)), QStringList{QStringLiteral("40°C")});
        QVERIFY(!toolTipOf(warm)->lineLabel()->isHidden());

        CabinetBaseItem *offline = itemOf(view, 2);
        QCOMPARE(paintedAt(view.canvasScene(), offline), QColor(153, 153, 153));
        // The connection fault is the single line of an offline cabinet, in spite of its stored
        // readings. The details hint is hidden as well, in line with the double click, which opens
        // no page for it.
        QCOMPARE(shownLines(toolTipOf(offline)), QStringList{QStringLiteral("故障")});
        QCOMPARE(toolTipOf(offline)->height(), 25);
        QVERIFY(toolTipOf(offline)->detailsLabel()->isHidden());

        // A language change keeps the offline look.
        view.updateLanguage();
        QCOMPARE(paintedAt(view.canvasScene(), offline), QColor(153, 153, 153));
        QCOMPARE(shownLines(toolTipOf(offline)), QStringList{QStringLiteral("故障")});
        QCOMPARE(toolTipOf(offline)->height(), 25);
        QCOMPARE(paintedAt(view.canvasScene(), normal), QColor(91, 177, 74));
        QCOMPARE(paintedAt(view.canvasScene(), warm), QColor(223, 187, 62));
    }

    // Cabinet 0 gets a fan reading that warns and a power supply that faults. The tool tip lists
    // both, the fan first, while the item takes the red of the worse state.
    void errorWinsOverWarning()
    {
        Screen screen;
        CabinetInScreenModelData *record = screen.byConnect(0);
        // The power supply reading is put on the receiving card below, so the configurations have
        // to name that card as its source.
        for (CabinetMonitorConfig *c : screen.config->getListCabinetsInScreen())
            c->getVoltageExConfigInfo()->setDataSource(SourceReceivingCard);
        MonitorStoreDataSet *sensors = record->getMonitorDataModel();
        setFans(sensors->monitorCardMonitorData(), {{0, 10}});
        setPowers(sensors->scannerMonitorData(), {{0, 5, true, VoltExtFault}});
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        CabinetBaseItem *item = itemOf(view, 0);
        QCOMPARE(item->cabinetBackGroundColor(), QColor(243, 101, 101));
        QCOMPARE(item->getCabinetHoverColor(), QColor(255, 150, 150));
        QCOMPARE(shownLines(toolTipOf(item)), (QStringList{QStringLiteral("告警"), QStringLiteral("故障")}));
    }

    void refreshTakesTheModelsNewReadings()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        QCOMPARE(itemOf(view, 0)->cabinetBackGroundColor(), QColor(91, 177, 74));
        // 3.0 is under the error threshold of 3.4, so the cabinet turns red and skips the yellow
        // stage. The value is shown without trailing zeros, as 3V.
        setVoltage(screen.byConnect(0)->getMonitorDataModel()->scannerMonitorData(), 3.0);
        view.updateData(screenName);
        QCOMPARE(itemOf(view, 0)->cabinetBackGroundColor(), QColor(243, 101, 101));
        QCOMPARE(shownLines(toolTipOf(itemOf(view, 0))), QStringList{QStringLiteral("3V")});
    }

    // A name the controller does not know must change nothing: items, colours and panel height
    // stay as the last valid screen left them.
    void unknownScreenLeavesTheView()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        const QColor before = itemOf(view, 1)->cabinetBackGroundColor();
        const int panelHeight = view.statisticsPanel()->height();
        view.initData(QStringLiteral("nope"));
        view.updateData(QStringLiteral("nope"));
        QCOMPARE(view.cabinetItems().size(), 3);
        QCOMPARE(itemOf(view, 1)->cabinetBackGroundColor(), before);
        QCOMPARE(view.statisticsPanel()->height(), panelHeight);
    }

    // A zoom chosen by the user has to survive the regular refreshes, so the view is fitted on the
    // first pass and not again.
    void onlyTheFirstPassFits()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.resize(900, 600);
        view.initData(screenName);
        view.updateData(screenName);
        const double fitted = view.canvasView()->zoomLevel();
        view.canvasView()->slot_zoomIn();
        const double zoomed = view.canvasView()->zoomLevel();
        // Without a real change of zoom here, the comparison after the second pass would hold even
        // if that pass fitted the view again.
        QVERIFY(zoomed != fitted);
        view.updateData(screenName);
        QCOMPARE(view.canvasView()->zoomLevel(), zoomed);
    }

    // A refresh or rebuild queued during a pass must not run inside it.
    void passesDoNotProcessEvents()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        int queuedRuns = 0;
        // Receiver of the queued call. It is declared after the counter and so is destroyed first,
        // which drops a call still pending before the counter it refers to is gone.
        QObject context;
        auto queue = [&] { QMetaObject::invokeMethod(&context, [&] { ++queuedRuns; }, Qt::QueuedConnection); };
        // One call is queued before both passes. If either pass ran the event loop, the counter
        // would already be 1 when the pass returns.
        queue();
        view.updateData(screenName);
        QCOMPARE(queuedRuns, 0);
        view.updateLanguage();
        QCOMPARE(queuedRuns, 0);
        // Runs the event loop at last; the count of 1 proves that the call was really pending and
        // that the zeros above meant something.
        QTRY_COMPARE(queuedRuns, 1);
    }

    // Four rounds of update and language pass must leave one connection per signal. If a pass
    // connected again without disconnecting, the count would grow with the rounds and one hover
    // would be handled several times.
    void hoverReachesTheViewOnce()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.resize(900, 600);
        view.initData(screenName);
        for (int i = 0; i < 4; ++i) {
            view.updateData(screenName);
            view.updateLanguage();
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (CabinetBaseItem *item : view.cabinetItems()) {
            QCOMPARE(ConnectionCount::of(item, SIGNAL(signal_itemHoverEnter(QPointF))), 1);
            QCOMPARE(ConnectionCount::of(item, SIGNAL(signal_itemHoverLeave())), 1);
            QCOMPARE(ConnectionCount::of(item, SIGNAL(signal_itemDoubleClick())), 1);
        }

        // The pointer over cabinet 1 shows its tool tip only, where the view maps its centre.
        CabinetBaseItem *warm = itemOf(view, 1);
        QWidget *viewport = view.canvasView()->view()->viewport();
        // A graphics view gets its mouse events through its viewport, so the pointer is moved
        // there.
        QTest::mouseMove(viewport, viewPointOf(view, warm));
        QTRY_VERIFY(toolTipOf(warm)->isVisible());
        // In the tool tip's parent, the canvas view, whose frame holds the viewport.
        QCOMPARE(toolTipOf(warm)->pos(), viewport->mapTo(view.canvasView(), view.canvasView()->view()->mapFromScene(
                                                                                warm->scenePos() + QPointF(64, 64))));
        QVERIFY(!toolTipOf(itemOf(view, 0))->isVisible());
        QVERIFY(!toolTipOf(itemOf(view, 2))->isVisible());
        // Moving straight from one cabinet to the next has to close the first tool tip as well as
        // open the second.
        QTest::mouseMove(viewport, viewPointOf(view, itemOf(view, 0)));
        QTRY_VERIFY(toolTipOf(itemOf(view, 0))->isVisible());
        QVERIFY(!toolTipOf(warm)->isVisible());
        // The leave slot takes no item, so it has to hide whichever tool tip is open.
        view.slot_itemHoverLeave();
        for (CabinetBaseItem *item : view.cabinetItems())
            QVERIFY(!item->getWidget()->isVisible());
    }

    // A cabinet's tool tip opens where the pointer came in, but never past
    // the canvas: near its bottom or right edge it opens above or to the left.
    void toolTipStaysInView_data()
    {
        // The entry point is a share of the canvas size, so the rows do not depend on how large
        // the window system makes the viewport.
        QTest::addColumn<QPointF>("fraction"); // of the canvas
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("above");
        QTest::newRow("top left") << QPointF(0.05, 0.05) << false << false;
        QTest::newRow("bottom left") << QPointF(0.05, 0.97) << false << true;
        QTest::newRow("top right") << QPointF(0.97, 0.05) << true << false;
        QTest::newRow("bottom right") << QPointF(0.97, 0.97) << true << true;
    }

    void toolTipStaysInView()
    {
        QFETCH(QPointF, fraction);
        QFETCH(bool, left);
        QFETCH(bool, above);
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.resize(900, 600);
        view.initData(screenName);
        view.updateData(screenName);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        CabinetBaseItem *warm = itemOf(view, 1);
        CabinetsItemToolTipWidget *tip = toolTipOf(warm);
        ScreenCanvasView *canvas = view.canvasView();
        QWidget *viewport = canvas->view()->viewport();
        // Needs a viewport at least twice as large as the tip in both directions. Then one side of
        // any entry point has room for it, and the expected side is clear.
        QVERIFY(viewport->width() >= 2 * tip->width() && viewport->height() >= 2 * tip->height());
        const QPoint entry(int(fraction.x() * viewport->width()), int(fraction.y() * viewport->height()));
        // The signal is emitted by hand, so the entry point can be near a canvas edge where the
        // cabinet itself does not lie. It carries scene coordinates, which the view turns back
        // into its own.
        emit warm->signal_itemHoverEnter(canvas->view()->mapToScene(entry));
        QVERIFY(tip->isVisible());
        // The tip is a child of the canvas view, so the viewport's rectangle and the entry point
        // are both moved into that widget's coordinates before they are compared.
        const QRect inside(viewport->mapTo(canvas, QPoint(0, 0)), viewport->size());
        QVERIFY(inside.contains(tip->geometry()));
        const QPoint at = viewport->mapTo(canvas, entry);
        // right() is the last column the tip covers, so a tip that ends just before the pointer
        // counts as left of it. The same comparison has to be false in the rows that expect it on
        // the other side.
        QCOMPARE(tip->geometry().right() < at.x(), left);
        QCOMPARE(tip->geometry().bottom() < at.y(), above);
    }

    // An offline cabinet still reports the double click and becomes the current item, but the
    // screen page stays. An online one also brings up its own page.
    void doubleClickOpensOnlineCabinetsOnly()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.resize(900, 600);
        view.initData(screenName);
        view.updateData(screenName);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy opened(&view, &ScreenMonitorWidget::signal_doubleClicked);
        QWidget *viewport = view.canvasView()->view()->viewport();

        CabinetBaseItem *offline = itemOf(view, 2);
        doubleClick(viewport, viewPointOf(view, offline));
        QCOMPARE(opened.count(), 1);
        // at(0).at(1) is the second argument of the first emission.
        QCOMPARE(opened.at(0).at(1).toBool(), true);
        QVERIFY(view.screenPage()->isVisible());
        QVERIFY(!view.cabinetPage()->isVisible());
        QCOMPARE(view.getPCurrentCabinetBaseItem(), offline);

        CabinetBaseItem *warm = itemOf(view, 1);
        doubleClick(viewport, viewPointOf(view, warm));
        QCOMPARE(opened.count(), 2);
        QVERIFY(!view.screenPage()->isVisible());
        QVERIFY(view.cabinetPage()->isVisible());
        QCOMPARE(view.cabinetPage()->cabinetItem(), warm);
        QCOMPARE(view.cabinetPage()->sensorStrip()->tile(ScrollWidgetContent::TempTile)->valueLabel()->text(),
                 QStringLiteral("40°C"));

        // An update pass reloads the open page from the model.
        setTemperature(screen.byConnect(1)->getMonitorDataModel()->scannerMonitorData(), 41.5);
        view.updateData(screenName);
        QCOMPARE(view.cabinetPage()->sensorStrip()->tile(ScrollWidgetContent::TempTile)->valueLabel()->text(),
                 QStringLiteral("41.5°C"));

        // The return button sends its signal once, with false, and puts the screen page back.
        QSignalSpy back(&view, &ScreenMonitorWidget::signal_returnToolBtnClicked);
        QTest::mouseClick(view.cabinetPage()->returnButton(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.at(0).at(0).toBool(), false);
        QVERIFY(view.screenPage()->isVisible());
        QVERIFY(!view.cabinetPage()->isVisible());
    }

    // Choosing a cabinet by its record opens the page as a double click does, but passes over an
    // offline one. It sends no signal and leaves the current item null, so code must not rely on
    // that item after this path.
    void currentItemWidgetPassesOverOffline()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        view.show();
        QSignalSpy opened(&view, &ScreenMonitorWidget::signal_doubleClicked);
        view.setCurrentItemWidget(screen.byConnect(2));
        QVERIFY(view.screenPage()->isVisible());
        view.setCurrentItemWidget(screen.byConnect(0));
        QVERIFY(view.cabinetPage()->isVisible());
        QCOMPARE(view.cabinetPage()->cabinetItem(), itemOf(view, 0));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!view.getPCurrentCabinetBaseItem());
    }

    // True means that the statistics are folded away, which is how the view starts. The class
    // property changes with each click, and setRightShrinkValue() does the same unfolding without
    // one.
    void shrinkButton()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        // isVisible() is false for children of a window that is not shown, so the checks below
        // need this.
        view.show();
        QVERIFY(view.getRightShrinkValue());
        QVERIFY(!view.statisticsScrollArea()->isVisible());
        QTest::mouseClick(view.shrinkButton(), Qt::LeftButton);
        QVERIFY(!view.getRightShrinkValue());
        QVERIFY(view.statisticsScrollArea()->isVisible());
        QCOMPARE(view.statisticsScrollArea()->width(), 225);
        QCOMPARE(view.statisticsPanel()->width(), 205);
        QCOMPARE(view.shrinkButton()->property("class").toString(), QStringLiteral("MonitorRightShrinkBtn"));
        QTest::mouseClick(view.shrinkButton(), Qt::LeftButton);
        QVERIFY(view.getRightShrinkValue());
        QVERIFY(!view.statisticsScrollArea()->isVisible());
        QCOMPARE(view.shrinkButton()->property("class").toString(), QStringLiteral("MonitorLeftShrinkBtn"));
        view.setRightShrinkValue(false);
        QVERIFY(view.statisticsPanel()->isVisible());
    }

    // Words have to come back translated, while a reading such as 40°C is a value and must come
    // through unmarked. The cabinet page is opened first, so its strip and pages hold content when
    // the pass runs.
    void languagePassTranslatesTextsOnly()
    {
        Screen screen;
        ScreenMonitorWidget view(&screen.controller);
        view.initData(screenName);
        view.updateData(screenName);
        view.setCurrentItemWidget(screen.byConnect(1));
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        view.updateLanguage();
        // The translator is removed before the checks. A label then has brackets only if the pass
        // stored the translated text in it; calling tr() now would give the plain text.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(view.pieTitle(ScreenMonitorWidget::ConnectionGroup)->text(), QStringLiteral("[连接状态统计]"));
        CabinetsItemToolTipWidget *offline = toolTipOf(itemOf(view, 2));
        QCOMPARE(shownLines(offline), QStringList{QStringLiteral("[故障]")});
        QCOMPARE(offline->nameLabel(0)->text(), QStringLiteral("[连接：]"));
        QCOMPARE(toolTipOf(itemOf(view, 1))->detailsLabel()->text(), QStringLiteral("[双击查看详情]"));
        QCOMPARE(shownLines(toolTipOf(itemOf(view, 1))), QStringList{QStringLiteral("40°C")});
        ScrollWidgetContent *strip = view.cabinetPage()->sensorStrip();
        QCOMPARE(strip->tile(ScrollWidgetContent::TempTile)->nameTextLabel()->text(), QStringLiteral("[温度]"));
        QCOMPARE(strip->tile(ScrollWidgetContent::TempTile)->valueLabel()->text(), QStringLiteral("40°C"));
        QCOMPARE(strip->tile(ScrollWidgetContent::FogTile)->valueLabel()->text(), QStringLiteral("[正常]"));
        QCOMPARE(view.cabinetPage()->fanPage()->titleLabel()->text(), QStringLiteral("[风扇监控]"));
        QCOMPARE(view.cabinetPage()->fanPage()->items().first()->nameLabel()->text(), QStringLiteral("[第一路]"));
        QCOMPARE(view.cabinetPage()->windingPage()->titleLabel()->text(), QStringLiteral("[排线检测]"));
        QCOMPARE(view.cabinetPage()->monitorCardIcon()->toolTip(), QStringLiteral("[监控卡正常]"));
    }

    // ---- statistics panel

    void panelHeights_data()
    {
        QTest::addColumn<int>("shownGroups");
        QTest::addColumn<QString>("change");
        QTest::newRow("every group but humidity") << 8 << "";
        QTest::newRow("the feature list shipped beside the program") << 8 << "shipped-features";
        QTest::newRow("temperature not collected") << 7 << "temperature-off";
        QTest::newRow("door feature off") << 7 << "door-feature-off";
        QTest::newRow("smoke switch off") << 7 << "smoke-off";
        // With no cabinet online there are no readings to sum up, so the connection group is the
        // one that stays.
        QTest::newRow("all offline") << 1 << "all-offline";
        QTest::newRow("no statistics records") << 1 << "no-records";
    }
    void panelHeights()
    {
        QFETCH(int, shownGroups);
        QFETCH(QString, change);
        Screen screen;
        if (change == "temperature-off")
            screen.config->getTempretureConfigInfo()->setIsCollect(false);
        if (change == "door-feature-off")
            setFeatures(&screen.controller, {{FeatureTemperature, true}, {FeatureSmoke, true}, {FeatureHumidity, true},
                                             {FeatureFan, true}, {FeatureVoltage, true}, {FeaturePowerSupply, true},
                                             {FeatureDoor, false}, {FeatureCable, true}});
        // Loads the feature list from the files in ORVANTA_BIN_DIR in place of the one set by
        // Screen, so this row depends on what that folder holds. It expects the same eight groups.
        if (change == "shipped-features") {
            SerializeController files;
            files.setModelController(&screen.controller);
            files.setProgramFolder(ORVANTA_BIN_DIR);
            files.deserializeUserConfigureInfo();
        }
        if (change == "smoke-off")
            screen.config->setIsCollectFogStatus(false);
        if (change == "all-offline") {
            for (CabinetInScreenModelData *record : qAsConst(screen.cabinets))
                record->setIsOnline(false);
            // Screen counted the statistics while two cabinets were online, so they are counted
            // again.
            screen.controller.initMonitorStatisticsModelData();
        }
        if (change == "no-records") {
            QList<MonitorStatisticsModelData *> none;
            // Until the empty list is set, the model still holds pointers to deleted records, so
            // nothing may read the statistics between these two statements.
            qDeleteAll(screen.controller.getScreenUnitModelData(screenName)->getListMonitorStatisticsModelData());
            screen.controller.getScreenUnitModelData(screenName)->setListMonitorStatisticsModelData(none, false);
        }
        ScreenMonitorWidget view(&screen.controller);
        // The height before any data is a value of its own and not a multiple of the group height.
        QCOMPARE(view.statisticsPanel()->height(), 1362);
        view.initData(screenName);
        view.updateData(screenName);
        // A shown group takes 170 and the panel adds 32: eight groups give 1392, seven give 1222
        // and a single one gives 202.
        QCOMPARE(view.statisticsPanel()->height(), shownGroups * 170 + 32);
        QVERIFY(view.pieChart(ScreenMonitorWidget::HumidityGroup)->isHidden());
        QVERIFY(!view.pieChart(ScreenMonitorWidget::ConnectionGroup)->isHidden());
        int visible = 0;
        for (int g = 0; g < ScreenMonitorWidget::GroupCount; ++g)
            visible += view.pieChart(ScreenMonitorWidget::Group(g))->isHidden() ? 0 : 1;
        QCOMPARE(visible, shownGroups);
        // The slots are warning, normal and error, the order of the colours in pieSlices(). Three
        // offline cabinets all fall into the last one.
        if (change == "all-offline")
            QCOMPARE(view.pieChart(ScreenMonitorWidget::ConnectionGroup)->values(), (QList<int>{0, 0, 3}));
        if (change == "temperature-off")
            QVERIFY(view.pieChart(ScreenMonitorWidget::TemperatureGroup)->isHidden());
        // Cabinet 1 warns with 40 against 35 and cabinet 0 is normal. The offline cabinet is left
        // out, so the sum is 2 and not 3.
        if (change.isEmpty())
            QCOMPARE(view.pieChart(ScreenMonitorWidget::TemperatureGroup)->values(), (QList<int>{1, 1, 0}));
        view.updateLanguage();
        QCOMPARE(view.statisticsPanel()->height(), shownGroups * 170 + 32);
        QCOMPARE(view.pieTitle(ScreenMonitorWidget::FanGroup)->text(), QStringLiteral("风扇状态统计"));
    }

    void pieSlices()
    {
        ScreenMonitorPieChart chart;
        const QList<QColor> colors{QColor(223, 187, 62), QColor(91, 177, 74), QColor(243, 101, 101)};
        // Works out where the chart puts a slice's number, with angles in sixteenths of a degree
        // as QPainter uses them: 5760 is a full turn, and 1440 starts at the top and runs
        // counterclockwise. The number sits at the middle angle of its slice, 32 from the centre.
        // The values must not sum to zero, as the sum is a divisor.
        auto labelBox = [](const QList<int> &values, int index) {
            int sum = 0;
            for (int v : values)
                sum += v;
            int start = 1440;
            for (int i = 0; i < index; ++i)
                start += int(double(values.at(i)) / sum * 5760);
            const int span = int(double(values.at(index)) / sum * 5760);
            const double m = (span / 2 + start) * 6.28 / 5760;
            const int x = int(std::cos(m) * 32 + 15 + 50 - 8);
            const int y = int(15 - std::sin(m) * 32 + 50);
            return QRect(x, y - 10, 8, 10);
        };
        // Looks for a nearly white pixel, with 200 as the limit to allow for smoothed text edges.
        // None of the three slice colours passes, as each has at least one channel below that.
        auto hasWhite = [](const QImage &image, const QRect &box) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                        return true;
                }
            return false;
        };
        // Reads a point 40 from the centre of the pie. Screen y grows downwards, so the sine is
        // subtracted and 90 degrees is at the top.
        auto pixelAt = [](const QImage &image, double degrees) {
            const double a = degrees * M_PI / 180;
            return image.pixelColor(int(60 + 40 * std::cos(a)), int(60 - 40 * std::sin(a)));
        };

        // Nine of ten spans 324 degrees, from 90 round to 54, and the last tenth fills 54 to 90.
        // So 60 degrees has the third colour and 45 still has the second. A tenth is large enough
        // to get its number.
        const QList<int> tenth{0, 9, 1};
        chart.setPieChartData(tenth, colors);
        QImage image = chart.grab().toImage();
        QCOMPARE(pixelAt(image, 270), colors.at(1));
        QCOMPARE(pixelAt(image, 60), colors.at(2));
        QCOMPARE(pixelAt(image, 45), colors.at(1));
        QVERIFY(hasWhite(image, labelBox(tenth, 1)));
        QVERIFY(hasWhite(image, labelBox(tenth, 2)));

        // One of twenty spans 18 degrees, from 72 to 90, with its middle at 81. The slice is still
        // painted, but it is too narrow for a number.
        const QList<int> twentieth{0, 19, 1};
        chart.setPieChartData(twentieth, colors);
        image = chart.grab().toImage();
        QCOMPARE(pixelAt(image, 81), colors.at(2));
        QVERIFY(!hasWhite(image, labelBox(twentieth, 2)));
        QVERIFY(hasWhite(image, labelBox(twentieth, 1)));

        chart.setPieChartData({0, 0, 3}, colors);
        image = chart.grab().toImage();
        QCOMPARE(pixelAt(image, 200), colors.at(2));
        // A slice that fills the whole circle has its number in the middle of the pie and not at
        // the middle angle.
        QVERIFY(hasWhite(image, QRect(45, 52, 30, 14)));

        chart.setPieChartData({0, 0, 0}, colors);
        image = chart.grab().toImage();
        // With a sum of zero no slice is drawn, and the chart must come through without dividing
        // by it.
        QCOMPARE(pixelAt(image, 10), QColor(Qt::white));
    }

    // ---- cabinet tool tip

    void toolTipHeights_data()
    {
        QTest::addColumn<int>("emptyLines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("nine lines") << 0 << 10 << 253;
        QTest::newRow("eight lines") << 1 << 9 << 230;
        QTest::newRow("connection only") << 8 << 2 << 69;
        QTest::newRow("no line") << 9 << 1 << 46;
    }
    void toolTipHeights()
    {
        QFETCH(int, emptyLines);
        QFETCH(int, rows);
        QFETCH(int, height);
        CabinetsItemToolTipWidget tip;
        tip.setRowCount(10);
        // The setters are listed in the order of the lines, so the loop can blank the last
        // emptyLines of them by index.
        const QList<void (CabinetsItemToolTipWidget::*)(const QString &)> setters = {
            &CabinetsItemToolTipWidget::setConnectValueText, &CabinetsItemToolTipWidget::setTempValueText,
            &CabinetsItemToolTipWidget::setHumValueText, &CabinetsItemToolTipWidget::setVolValueText,
            &CabinetsItemToolTipWidget::setFanValueText, &CabinetsItemToolTipWidget::setPowerValueText,
            &CabinetsItemToolTipWidget::setDoorValueText, &CabinetsItemToolTipWidget::setFogValueText,
            &CabinetsItemToolTipWidget::setWindingValueText};
        for (int i = 0; i < 9; ++i)
            (tip.*setters.at(i))(i >= 9 - emptyLines && !(emptyLines == 8 && i == 0) ? QString() : QStringLiteral("x"));
        // Fills the tip a second time, starting from ten rows again: the connection line stays and
        // eight empty texts bring the count back to two.
        if (emptyLines == 8) {
            tip.setRowCount(10);
            tip.setConnectValueText(QStringLiteral("故障"));
            for (int i = 1; i < 9; ++i)
                (tip.*setters.at(i))(QString());
        }
        QCOMPARE(tip.rowCount(), rows);
        QCOMPARE(tip.height(), height);
    }

    void toolTipWidthGrowsOnlyThroughConnection()
    {
        CabinetsItemToolTipWidget tip;
        const QFontMetrics metrics{UiFont::font()};
        const QString wide = QStringLiteral("a rather long connection text of the cabinet");
        tip.setConnectValueText(wide);
        // The width follows the text, its name label and a margin of 8, measured in the interface
        // font, so the tip has to use that font too.
        const int grown = metrics.horizontalAdvance(wide) + metrics.horizontalAdvance(QStringLiteral("连接：")) + 8;
        QVERIFY(grown > 110);
        QCOMPARE(tip.width(), grown);
        QCOMPARE(tip.rememberedWidth(), grown);
        // A shorter connection text does not make the tip narrower again.
        tip.setConnectValueText(QStringLiteral("ok"));
        QCOMPARE(tip.width(), grown);
        const QString wideTemp = wide + wide;
        // A wide text in another line widens the tip just for now. The remembered width is
        // untouched, and the next setter with a short text returns to it.
        tip.setTempValueText(wideTemp);
        QVERIFY(tip.width() > grown);
        QCOMPARE(tip.rememberedWidth(), grown);
        tip.setWindingValueText(QStringLiteral("1"));
        QCOMPARE(tip.width(), grown);
    }

    // Entering the tip shows it even when it was hidden just before, and leaving hides it. The
    // host is shown because a child of a hidden window cannot be visible.
    void toolTipShowsWhileEntered()
    {
        QWidget host;
        auto *tip = new CabinetsItemToolTipWidget(&host);
        host.show();
        tip->hide();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tip, &enter);
        QVERIFY(tip->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tip, &leave);
        QVERIFY(!tip->isVisible());
    }

    void teardown_data()
    {
        // Both ways of closing must end alike: with the tool tips and page detached from their
        // parents first, or with the view destroyed directly.
        QTest::addColumn<bool>("detachFirst");
        QTest::newRow("with removeWidgetParent") << true;
        QTest::newRow("without") << false;
    }
    void teardown()
    {
        QFETCH(bool, detachFirst);
        Screen screen;
        auto view = std::make_unique<ScreenMonitorWidget>(&screen.controller);
        view->initData(screenName);
        view->updateData(screenName);
        view->setCurrentItemWidget(screen.byConnect(0));
        // A QPointer turns null when its object is destroyed, so the checks show that the page and
        // the tip went with the view and did not leak.
        QPointer<CabinetMonitorWidget> page = view->cabinetPage();
        QPointer<QWidget> tip = itemOf(*view, 0)->getWidget();
        if (detachFirst)
            view->removeWidgetParent();
        view.reset();
        QVERIFY(!page);
        QVERIFY(!tip);
        // The view does not own the cabinet records, so the model must still have its three after
        // the view is gone.
        QCOMPARE(screen.controller.getScreenUnitModelData(screenName)->getListModelScanCardUnion().size(), 3);
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a .cpp, so the moc output is included after it.
QTEST_MAIN(TestScreenMonitorWidget)
#include "tst_screenmonitorwidget.moc"
