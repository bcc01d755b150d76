// Screen view of one tab: zoom, selection rules, lamp-panel mode and the
// area operations.
#include "multibatchviewcontentwidget.h"
#include "viewfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

// Signal arguments reach QSignalSpy as QVariant; this lets the tests read the rectangle lists back
// with value().
Q_DECLARE_METATYPE(QList<QRect>)

namespace {
// Enabled states of the four area buttons. The member order is also the digit order of the
// expected strings in selectionRules_data().
struct Ops
{
    bool addSample, removeSample, addApply, removeApply;
};

// Aggregate initialisation goes by position, so the buttons have to be read in the order in which
// Ops declares its members.
Ops ops(const MultiBatchViewContentWidget &w)
{
    return {w.addToSampleButton()->isEnabled(), w.removeSampleButton()->isEnabled(),
            w.addToApplyButton()->isEnabled(), w.removeApplyButton()->isEnabled()};
}

// Lists the scene's items in creation order. The tests use positions in this list as cabinet or
// lamp-panel indexes, so they depend on that order. The cast is unchecked and expects
// createdItems() to hold nothing but MultiBatchGraphicsItem objects.
QList<MultiBatchGraphicsItem *> itemsOf(MultiBatchGraphicsScene *scene)
{
    QList<MultiBatchGraphicsItem *> items;
    for (QGraphicsItem *item : scene->createdItems())
        items << static_cast<MultiBatchGraphicsItem *>(item);
    return items;
}
} // namespace

class TestMultiBatchViewContent : public QObject
{
    Q_OBJECT

    // A content widget on screen A of the fixture, shown.
    struct Rig
    {
        // Declared before the widget, so it is destroyed after it: members go in reverse order,
        // and the cabinets outlive the view that shows them.
        TwoScreens fx;
        MultiBatchViewContentWidget w;
        QList<ScannerBoardInfo *> records;
        explicit Rig(bool screenB = false)
        {
            ScreenDataInEditZone *screen = screenB ? fx.b : fx.a;
            // One record per cabinet, filed under the screen's name. The manager gets them before
            // initData(), so a record can be found from its cabinet by the time the view is
            // filled.
            QMap<QString, QList<ScannerBoardInfo *>> map;
            for (CabinetInfo *cabinet : screen->cabinets) {
                auto *record = new ScannerBoardInfo;
                record->setCabinetInfo(cabinet);
                records << record;
            }
            map.insert(screenB ? QStringLiteral("B") : QStringLiteral("A"), records);
            BatchModelManager::instance()->setMapScannerBoardInfo(map);
            w.resize(1000, 700);
            // Shown before filling, as the tests send real mouse events and check isVisible() on
            // child widgets.
            w.show();
            w.initData(screen->cabinets);
            w.setScreenName(screenB ? QStringLiteral("B") : QStringLiteral("A"));
        }
        // The manager holds raw pointers to the records, so its map is emptied before they are
        // deleted; otherwise it would keep dangling pointers into the next test.
        ~Rig()
        {
            BatchModelManager::instance()->setMapScannerBoardInfo({});
            qDeleteAll(records);
        }
        QList<MultiBatchGraphicsItem *> items() const { return itemsOf(w.cabinetScene()); }
        // Makes the given indexes the whole selection. Selecting items from code is not a mouse
        // action, so the slot is called by hand at the end; it updates the buttons and emits
        // signal_selectArea.
        void select(const QList<int> &indexes)
        {
            const QList<MultiBatchGraphicsItem *> all = items();
            w.cabinetScene()->clearSelection();
            for (int i : indexes)
                all.at(i)->setSelected(true);
            w.slot_itemSelected();
        }
        // Goes through a real double click on the middle of the cabinet, so the rules that may
        // refuse lamp mode apply. It works from cabinet mode, with the item's centre inside the
        // viewport.
        void openLamps(int index)
        {
            MultiBatchGraphicsItem *item = items().at(index);
            MultiBatchGraphicsView *view = w.graphicsCabinetView();
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                               view->mapFromScene(item->sceneBoundingRect().center()));
        }
    };

private slots:
    // Runs before each test function and each data row, because the batches live in a process-wide
    // manager. Tests that need batch ids call freshSession() again and use the list it returns;
    // ids[0] is the selected batch.
    void init() { freshSession(); }

    void zoomLimits()
    {
        Rig rig;
        // initData() has already fitted the view, so the level is reset first to make the numbers
        // below predictable.
        rig.w.slot_restoreToolButtonClicked();
        QCOMPARE(rig.w.zoomLevel(), 1.0);
        QVERIFY(!rig.w.restoreButton()->isEnabled());
        QTest::mouseClick(rig.w.zoomInButton(), Qt::LeftButton);
        QCOMPARE(rig.w.zoomLevel(), 3.0);
        // The scale is exp(level / 50) and each step changes the level by 2: level 3 gives about
        // 1.062 and level 1 about 1.020.
        QVERIFY(std::fabs(rig.w.graphicsCabinetView()->transform().m11() - std::exp(3.0 / 50)) < 1e-9);
        QTest::mouseClick(rig.w.zoomOutButton(), Qt::LeftButton);
        QVERIFY(std::fabs(rig.w.graphicsCabinetView()->transform().m11() - std::exp(1.0 / 50)) < 1e-9);
        QVERIFY(!rig.w.restoreButton()->isEnabled());
        // Forty steps lead from 1 to 81; the remaining twenty calls show that the level stops
        // there.
        for (int i = 0; i < 60; ++i)
            rig.w.zoomIn();
        QCOMPARE(rig.w.zoomLevel(), 81.0);
        QVERIFY(!rig.w.zoomInButton()->isEnabled());
        // From 81 down to -61 takes 71 steps, so the last 29 calls must change nothing.
        for (int i = 0; i < 100; ++i)
            rig.w.zoomOut();
        QCOMPARE(rig.w.zoomLevel(), -61.0);
        QVERIFY(!rig.w.zoomOutButton()->isEnabled());
        QVERIFY(rig.w.zoomInButton()->isEnabled());
    }

    void controlWheelZooms()
    {
        Rig rig;
        rig.w.slot_restoreToolButtonClicked();
        QWidget *viewport = rig.w.graphicsCabinetView()->viewport();
        const QPoint at(50, 50);
        // One wheel notch is an angle delta of 120. With Control held it counts as one zoom step,
        // and the events go to the viewport because that is the widget which receives wheel input
        // in a graphics view.
        QWheelEvent in(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &in);
        QCOMPARE(rig.w.zoomLevel(), 3.0);
        QWheelEvent out(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &out);
        // Sent twice to pass below the restored level: 3, 1, then -1.
        QApplication::sendEvent(viewport, &out);
        QCOMPARE(rig.w.zoomLevel(), -1.0);
        // The same notch without Control must leave the zoom level alone.
        QWheelEvent plain(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &plain);
        QCOMPARE(rig.w.zoomLevel(), -1.0);
    }

    void heldZoomButtonRepeats()
    {
        Rig rig;
        rig.w.slot_restoreToolButtonClicked();
        QTest::mousePress(rig.w.zoomInButton(), Qt::LeftButton);
        QTimer *active = nullptr;
        // The repeat timer is recognised by being active with an interval of 100 ms, so a changed
        // interval has to be changed here as well.
        for (QTimer *timer : rig.w.findChildren<QTimer *>())
            if (timer->isActive() && timer->interval() == 100)
                active = timer;
        QVERIFY(active);
        // The spy connects after the widget has connected its own slot. Qt calls slots in
        // connection order, so the zoom step is done by the time the tick is counted.
        QSignalSpy tick(active, &QTimer::timeout);
        QVERIFY(tick.wait(2000)); // one repeat step
        // Computed from the tick count, as a slow machine may deliver more than one tick. The
        // press itself adds nothing, otherwise the level would be 2 higher.
        QCOMPARE(rig.w.zoomLevel(), 1.0 + 2 * tick.count());
        const double held = rig.w.zoomLevel();
        QTest::mouseRelease(rig.w.zoomInButton(), Qt::LeftButton);
        QVERIFY(!active->isActive());
        // Releasing over the button completes a click, which adds one step of its own after the
        // repeating has stopped.
        QCOMPARE(rig.w.zoomLevel(), held + 2); // and the click itself
    }

    void rubberBandSelects()
    {
        Rig rig;
        QSignalSpy areas(&rig.w, &MultiBatchViewContentWidget::signal_selectArea);
        MultiBatchGraphicsView *view = rig.w.graphicsCabinetView();
        QWidget *viewport = view->viewport();
        const QList<MultiBatchGraphicsItem *> items = rig.items();
        // Just outside the first cabinet's corner at (100, 50). The press must land on empty
        // canvas to start a rubber band instead of picking an item.
        const QPoint from = view->mapFromScene(QPointF(90, 40));
        // The band ends halfway across the second cabinet, so a cabinet that is only touched by it
        // must be selected too.
        const QPoint to = view->mapFromScene(items.at(1)->sceneBoundingRect().center());
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // A move with the button held: QTest::mouseMove carries no buttons.
        for (int step = 1; step <= 4; ++step) {
            // Moves in quarters of the way; the fourth step lands exactly on the release point.
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(rig.w.cabinetScene()->selectedItems().size(), 2);
        QVERIFY(items.at(0)->isSelected() && items.at(1)->isSelected());
        QVERIFY(!areas.isEmpty());
        // The signal may fire several times during the drag, so only its last list is compared.
        QCOMPARE(areas.last().at(0).value<QList<QRect>>().size(), 2);
        QVERIFY(rig.w.addToSampleButton()->isEnabled());
    }

    void fitEmptyAndTooSmall()
    {
        MultiBatchViewContentWidget empty;
        empty.resize(800, 600);
        empty.show();
        empty.initData({});
        // An empty view is fitted at scale 0.6, which gives 50 * ln 0.6 - 2, about -27.54. The
        // double(0.6f) matters: a plain 0.6 differs from the float by enough to shift the level by
        // about 0.000002, far above the tolerance of 1e-9.
        QVERIFY(std::fabs(empty.zoomLevel() - (50 * std::log(double(0.6f)) - 2)) < 1e-9);
        QVERIFY(std::fabs(empty.zoomLevel() + 27.54) < 0.01);

        // 40 cabinets in a row: far too wide for the view.
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("W"));
        screens.addGrid(screen, device, 0, 40, 1);
        MultiBatchViewContentWidget wide;
        wide.resize(800, 600);
        wide.show();
        wide.initData(screen->cabinets);
        // The fit does not go below scale 0.4, so the level is 50 * ln 0.4 - 2, about -47.81, and
        // part of the row stays out of sight.
        QVERIFY(std::fabs(wide.zoomLevel() - (50 * std::log(0.4) - 2)) < 1e-9);
        QVERIFY(std::fabs(wide.zoomLevel() + 47.81) < 0.01);
    }

    // The canvas opens fitted whatever size its window takes once shown (a
    // small screen makes the window smaller, a window manager frames it):
    // every cabinet in sight, the block in the middle of the view, until the
    // user zooms.
    void opensFittedAtItsShownSize_data()
    {
        // The size given before filling and the size the window takes afterwards. The rows go both
        // ways, since a view fitted once would cut cabinets off when shrunk and sit off centre
        // when enlarged.
        QTest::addColumn<QSize>("given");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("made smaller") << QSize(1400, 900) << QSize(700, 420);
        QTest::newRow("made larger") << QSize(300, 200) << QSize(1100, 700);
    }
    void opensFittedAtItsShownSize()
    {
        QFETCH(QSize, given);
        QFETCH(QSize, shown);
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("W"));
        // Far from the scene's corner, where an unfitted view does not look.
        for (int i = 0; i < 4; ++i)
            screens.addCabinet(screen, device, 0, quint16(i), 6000 + 128 * i, 4000);
        MultiBatchViewContentWidget w;
        w.resize(given);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.initData(screen->cabinets);
        MultiBatchGraphicsView *view = w.graphicsCabinetView();
        // Remembered so that the test can wait until the layout has really resized the viewport.
        // Without that wait the check could pass on the old geometry.
        const int before = view->viewport()->width();
        w.resize(shown);
        QTRY_VERIFY(view->viewport()->width() != before);
        // The four cabinets together: x from 6000 to 6512, y from 4000 to 4128.
        const QRectF block(6000, 4000, 4 * 128, 128);
        // True when the whole block is inside the viewport and its centre is within 2 pixels of
        // the viewport's centre. The slack absorbs the rounding to whole pixels in mapFromScene().
        const auto inSight = [view, &block] {
            const QRect onView = view->mapFromScene(block).boundingRect();
            const QPoint off = onView.center() - view->viewport()->rect().center();
            return view->viewport()->rect().contains(onView) && qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
        };
        // Retried, as the new fit may arrive some events after the resize.
        QTRY_VERIFY(inSight());
        // The user's zoom is kept when the view changes size after it.
        QTest::mouseClick(w.zoomInButton(), Qt::LeftButton);
        const double zoomed = w.zoomLevel();
        const int width = view->viewport()->width();
        w.resize(shown + QSize(40, 30));
        // Waits for the 40 extra pixels to reach the viewport; only then does an unchanged level
        // prove that no new fit took place.
        QTRY_COMPARE(view->viewport()->width(), width + 40);
        QCOMPARE(w.zoomLevel(), zoomed);
    }

    void fitRectangleStaysInScene()
    {
        EditedScreens screens;
        DeviceBaseInfo *device = screens.addDevice(1, QStringLiteral("COM1"), 0, 4);
        ScreenDataInEditZone *screen = screens.addScreen(QStringLiteral("W"));
        screens.addCabinet(screen, device, 0, 0, 0, 0);
        // Its right edge is 29950 + 128 = 30078, past the 30000 where the expected rectangle ends.
        // Its bottom edge is 228, and the expected height of 428 leaves 200 below it.
        screens.addCabinet(screen, device, 0, 1, 29950, 100);
        MultiBatchViewContentWidget w;
        w.initData(screen->cabinets);
        QCOMPARE(w.calculateItemsRect(), QRectF(0, 0, 30000, 428));
    }

    // Setup says whose area lies where before the selection is made; expected holds one digit per
    // button, 1 for enabled.
    void selectionRules_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("startAdjust");
        QTest::addColumn<int>("opreType");
        QTest::addColumn<QString>("expected"); // add sample, remove sample, add apply, remove apply

        QTest::newRow("nothing selected") << "none" << QList<int>{} << false << 0 << "0000";
        QTest::newRow("free cabinet") << "none" << QList<int>{0} << false << 0 << "1010";
        // While an adjustment runs, samples can be neither added nor removed, but apply areas can
        // still be added.
        QTest::newRow("free cabinet while adjusting") << "none" << QList<int>{0} << true << 0 << "0010";
        QTest::newRow("own sample") << "ownSample" << QList<int>{0} << false << 0 << "0100";
        QTest::newRow("own sample while adjusting") << "ownSample" << QList<int>{0} << true << 0 << "0000";
        QTest::newRow("own apply") << "ownApply" << QList<int>{0} << false << 0 << "0001";
        // Another batch's sample blocks both add buttons but leaves remove-apply as it was. The 1
        // is the state forced in selectionRules(), not a result of the selection.
        QTest::newRow("other sample keeps remove-apply") << "otherSample" << QList<int>{0} << false << 0 << "0001";
        // The batch has an area, but on a different card, so the selected cabinet counts as free.
        QTest::newRow("area on another card") << "ownSampleOther" << QList<int>{0} << false << 0 << "1010";
        // In this mode both sample buttons stay off, whether the cabinet is free or already holds
        // a sample of its own.
        QTest::newRow("from file") << "none" << QList<int>{0} << false << 1000 << "0010";
        QTest::newRow("from file own sample") << "ownSample" << QList<int>{0} << false << 1000 << "0000";
    }

    void selectionRules()
    {
        QFETCH(QString, setup);
        QFETCH(QList<int>, selection);
        QFETCH(bool, startAdjust);
        QFETCH(int, opreType);
        QFETCH(QString, expected);
        // Called again for the ids: areas under ids[0] count as the batch's own, those under
        // ids[1] as another batch's.
        const QList<QUuid> ids = freshSession();
        Rig rig;
        CabinetInfo *first = rig.fx.grid.at(0);
        if (setup == "ownSample")
            batchOf(ids[0])->ListAreaInfo << areaOn(first, QRect(0, 0, 128, 128));
        else if (setup == "ownApply")
            batchOf(ids[0])->ListApplyAreaInfo << areaOn(first, QRect(0, 0, 32, 32));
        else if (setup == "otherSample")
            batchOf(ids[1])->ListAreaInfo << areaOn(first, QRect(0, 0, 128, 128));
        else if (setup == "ownSampleOther")
            batchOf(ids[0])->ListAreaInfo << areaOn(rig.fx.grid.at(1), QRect(0, 0, 128, 128));
        // The remove-apply button starts enabled, so "keeps" shows.
        if (setup == "otherSample")
            rig.w.setRemoveFromApplyEnable(true, true);
        // The adjusting flag and the operation type are set before selecting, because the slot
        // that select() calls works out the buttons from them.
        rig.w.setIsStartAdjust(startAdjust);
        BatchModelManager::instance()->setOpreType(BatchAdjust_OpreType(opreType));
        rig.select(selection);
        // The booleans become digits in the order of Ops, so a failure shows at once which button
        // is wrong.
        const Ops o = ops(rig.w);
        const QString got = QString::number(o.addSample) + QString::number(o.removeSample)
            + QString::number(o.addApply) + QString::number(o.removeApply);
        QCOMPARE(got, expected);
        // The scene's actions must follow the buttons, or the same operation would be allowed in
        // one place and refused in the other.
        QCOMPARE(rig.w.cabinetScene()->addToSampleAreaAction()->isEnabled(), o.addSample);
        QCOMPARE(rig.w.cabinetScene()->addToApplyAreaAction()->isEnabled(), o.addApply);
    }

    void selectedRectanglesInScreenCoordinates()
    {
        Rig rig;
        CabinetInfo *cabinet = rig.fx.grid.at(1);
        // Set after the view was filled, so the offsets have to be read at the moment of
        // selection. They are subtracted, which is why y can become negative.
        EditedScreens::setOffsets(cabinet, 3, 4, 10, 20);
        QSignalSpy spy(&rig.w, &MultiBatchViewContentWidget::signal_selectArea);
        rig.select({1});
        QCOMPARE(spy.count(), 1);
        // (228, 50) less origin (100, 50), offsets (3, 4) and screen offsets (10, 20).
        QCOMPARE(spy.at(0).at(0).value<QList<QRect>>(), QList<QRect>{QRect(115, -24, 128, 128)});
        // Clearing the selection must emit as well, with an empty list; otherwise a receiver would
        // keep showing the old areas.
        rig.select({});
        QCOMPARE(spy.last().at(0).value<QList<QRect>>(), QList<QRect>{});
    }

    void selectAllButtonSelectsEverything()
    {
        Rig rig;
        QSignalSpy spy(&rig.w, &MultiBatchViewContentWidget::signal_selectArea);
        QTest::mouseClick(rig.w.selectAllButton(), Qt::LeftButton);
        QCOMPARE(rig.w.cabinetScene()->selectedItems().size(), rig.items().size());
        // The number of emissions is left open; what counts is that the last one carries all
        // cabinets.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(0).value<QList<QRect>>().size(), rig.items().size());
        QVERIFY(rig.w.addToApplyButton()->isEnabled());
    }

    void lampDivision()
    {
        Rig rig(true);
        rig.openLamps(0); // 100 x 70
        QVERIFY(!rig.w.isCabinetMode());
        QVERIFY(rig.w.cardInfoFrame()->isVisible());
        QVERIFY(rig.w.returnButton()->isVisible());
        const QList<MultiBatchGraphicsItem *> lamps = itemsOf(rig.w.lampScene());
        // A partly filled row or column gets panels of its own: 100 / 16 is 6.25, so 7 columns,
        // and 70 / 16 is 4.375, so 5 rows.
        QCOMPARE(lamps.size(), 35); // 16 x 16 by default: 7 columns, 5 rows
        rig.w.lampWidthSpin()->setValue(32);
        rig.w.lampHeightSpin()->setValue(32);
        // QSpinBox::setValue() does not emit editingFinished, so the slot that rebuilds the panels
        // is called by hand.
        rig.w.slot_wSpinBoxEditingFinished();
        QList<unsigned> xs, widths, ys, heights;
        // The list is read anew, since the division has just been rebuilt. The panels start at
        // (50, 50), so y 50 picks the top row and x 50 the left column.
        for (MultiBatchGraphicsItem *item : itemsOf(rig.w.lampScene())) {
            LampPanelInfo *p = item->lampPanelInfo();
            if (p->lampPanelY() == 50) {
                xs << p->lampPanelX();
                widths << p->lampPanelWidth();
            }
            if (p->lampPanelX() == 50) {
                ys << p->lampPanelY();
                heights << p->lampPanelHeight();
            }
        }
        QCOMPARE(xs, (QList<unsigned>{50, 82, 114, 146}));
        // The last panel takes what is left over: 100 - 3 * 32 = 4 across and 70 - 2 * 32 = 6
        // down.
        QCOMPARE(widths, (QList<unsigned>{32, 32, 32, 4}));
        QCOMPARE(ys, (QList<unsigned>{50, 82, 114}));
        QCOMPARE(heights, (QList<unsigned>{32, 32, 6}));
        // The chosen size is also stored in the cabinet's record, not just in the spin box.
        QCOMPARE(BatchModelManager::instance()->getScannerBoardInfo(rig.fx.b->cabinets.at(0))->lampWidth(), 32);
        QCOMPARE(rig.w.cardAddressLabel()->text(), QStringLiteral("(2-1-1)"));
        QTest::mouseClick(rig.w.returnButton(), Qt::LeftButton);
        QVERIFY(rig.w.isCabinetMode());
        QVERIFY(!rig.w.cardInfoFrame()->isVisible());
    }

    void zeroLampSizeFallsBackTo16()
    {
        Rig rig(true);
        // Set before the lamp panels open, as the record's size is what the division starts from.
        // A width of 0 cannot divide the card, so 16 is used and the count is again 7 * 5 = 35.
        BatchModelManager::instance()->getScannerBoardInfo(rig.fx.b->cabinets.at(0))->setLampWidth(0);
        rig.openLamps(0);
        QCOMPARE(itemsOf(rig.w.lampScene()).size(), 35);
    }

    void coverage_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("opens");
        QTest::newRow("exactly covered") << 0 << false;
        QTest::newRow("one pixel less") << 1 << true;
    }

    // Areas of all batches and of both kinds count together: the own sample covers rows 0 to 39,
    // the other batch's apply area rows 40 to 69. Only a completely covered cabinet refuses to
    // open its lamp panels.
    void coverage()
    {
        QFETCH(int, missing);
        QFETCH(bool, opens);
        const QList<QUuid> ids = freshSession();
        Rig rig(true);
        CabinetInfo *cabinet = rig.fx.b->cabinets.at(0); // 100 x 70
        batchOf(ids[0])->ListAreaInfo << areaOn(cabinet, QRect(0, 0, 100, 40));
        // With missing at 1 the area is 99 wide, which leaves a free strip of 1 x 30 pixels at the
        // right edge. That is enough to open the card.
        batchOf(ids[1])->ListApplyAreaInfo << areaOn(cabinet, QRect(0, 40, 100 - missing, 30));
        // The areas were put into the batches directly, so the view has to be told: first the
        // items' areas, then the decision whether each card may open.
        rig.w.updateAreaState();
        rig.w.judgeEnterLampMode();
        MultiBatchGraphicsItem *item = rig.items().at(0);
        // The hint on the item has to agree with what a double click does: it is there only when
        // the card opens.
        QCOMPARE(item->toolTip().isEmpty(), !opens);
        rig.openLamps(0);
        QCOMPARE(!rig.w.isCabinetMode(), opens);
        if (opens) // an area lies on the card: the division is locked
            QVERIFY(!rig.w.lampWidthSpin()->isEnabled());
    }

    void addThreeCabinetsToSample()
    {
        const QList<QUuid> ids = freshSession();
        Rig rig;
        // Only the third cabinet gets offsets, so its position differs from the plain grid and
        // shows whether they are applied.
        EditedScreens::setOffsets(rig.fx.grid.at(2), 1, 2, 10, 20);
        rig.select({0, 1, 2});
        QVERIFY(rig.w.addToSampleButton()->isEnabled());
        QTest::mouseClick(rig.w.addToSampleButton(), Qt::LeftButton);
        SingleBatchData *batch = batchOf(ids[0]);
        QCOMPARE(batch->ListAreaInfo.size(), 3);
        QCOMPARE(batch->BatchSData.size(), 3);
        // A set, because QGraphicsScene::selectedItems() returns the items in no particular order,
        // so the areas may be stored in any order.
        QSet<int> xs;
        for (int i = 0; i < 3; ++i) {
            const ScanBoardSelectedAreaInfo *area = batch->ListAreaInfo.at(i);
            // The rectangle is relative to the card, so a whole cabinet starts at (0, 0) wherever
            // it stands on the screen.
            QCOMPARE(area->SelectedRectInSB, QList<QRect>{QRect(0, 0, 128, 128)});
            QCOMPARE(area->ScanBoardInfo->PortName, QStringLiteral("COM1"));
            QCOMPARE(area->ScanBoardInfo->ScreenName, QStringLiteral("A"));
            // X takes the Y position, Y the X position.
            const CabinetInfo *cabinet = rig.items().at(int(area->ScanBoardInfo->ConnectIndex))->cabinetInfo();
            QCOMPARE(int(area->ScanBoardInfo->X), cabinet->getPositionY());
            QCOMPARE(int(area->ScanBoardInfo->Y), cabinet->getPositionX());
            // BatchSData runs parallel to ListAreaInfo: entry i in one belongs to entry i in the
            // other.
            QCOMPARE(batch->BatchSData.at(i)->StartX, cabinet->getPositionX());
            QCOMPARE(batch->BatchSData.at(i)->SelectWidth, 128);
            // Positions are relative to the device's origin: 0, 128 and 256, the last reduced by
            // the offsets 1 and 10 to 245.
            xs << area->SelectedSbPosInScreen.x();
        }
        // Screen offsets are taken off the position too.
        QCOMPARE(xs, (QSet<int>{0, 128, 256 - 1 - 10}));
        // Adding clears the selection, draws the new area on each item and removes the
        // double-click hint, as these cards are now fully covered.
        for (int i = 0; i < 3; ++i) {
            MultiBatchGraphicsItem *item = rig.items().at(i);
            QVERIFY(!item->isSelected());
            QCOMPARE(item->lsCurrentSampleDrawRect(), QList<QRect>{QRect(0, 0, 128, 128)});
            QVERIFY(item->toolTip().isEmpty());
        }
        // A cabinet that was not selected must not receive an area.
        QVERIFY(rig.items().at(3)->lsCurrentSampleDrawRect().isEmpty());
        QVERIFY(!rig.w.addToSampleButton()->isEnabled());
        QVERIFY(!rig.w.addToApplyButton()->isEnabled());
        // A whole-card area no longer opens its lamp panels.
        rig.openLamps(0);
        QVERIFY(rig.w.isCabinetMode());
    }

    void noSelectedBatchChangesNothing()
    {
        freshSession();
        // A null id matches no batch, so there is nothing the new areas could belong to.
        BatchModelManager::instance()->setSelectedBatch(QUuid());
        Rig rig;
        rig.select({0});
        // The slots are called directly so that the check does not depend on whether the buttons
        // are enabled.
        rig.w.slot_addToSmapleAreaClicked();
        rig.w.slot_addToApplyAreaClicked();
        for (SingleBatchData *batch : BatchModelManager::instance()->getBatchList())
            QVERIFY(batch->ListAreaInfo.isEmpty() && batch->ListApplyAreaInfo.isEmpty());
    }

    void cabinetRemovalDropsLampAreasOfTheCard()
    {
        const QList<QUuid> ids = freshSession();
        Rig rig;
        CabinetInfo *cabinet = rig.fx.grid.at(0);
        SingleBatchData *own = batchOf(ids[0]);
        SingleBatchData *other = batchOf(ids[1]);
        // Two areas on the card to be cleared, with one on a different card between them, so a
        // removal that shifts indexes wrongly would drop the wrong entry.
        own->ListAreaInfo << areaOn(cabinet, QRect(0, 0, 16, 16)) << areaOn(rig.fx.grid.at(1), QRect(0, 0, 16, 16))
                          << areaOn(cabinet, QRect(16, 0, 16, 16));
        own->BatchSData << new BatchStateData << new BatchStateData; // shorter than the areas
        // Marks the state entry that belongs to the middle area, to recognise it after the
        // removal.
        own->BatchSData.at(1)->StartX = 77;
        other->ListAreaInfo << areaOn(cabinet, QRect(32, 0, 16, 16));
        rig.select({0});
        QVERIFY(rig.w.removeSampleButton()->isEnabled());
        // In cabinet mode the removal takes every own sample on the card, although each covers
        // only one 16 x 16 panel.
        QTest::mouseClick(rig.w.removeSampleButton(), Qt::LeftButton);
        QCOMPARE(own->ListAreaInfo.size(), 1);
        QVERIFY(MultiBatchViews::areaOnCabinetCard(own->ListAreaInfo.first(), rig.fx.grid.at(1)));
        // Areas 0 and 2 go. Entry 0 goes with the first; the third has no entry, and that must not
        // cause an access past the end. The entry marked 77 remains, still paired with the
        // remaining area.
        QCOMPARE(own->BatchSData.size(), 1);
        QCOMPARE(own->BatchSData.first()->StartX, 77);
        QCOMPARE(other->ListAreaInfo.size(), 1);
        // The other batch covers only 16 x 16 of the card, so its lamp panels can be opened and
        // the hint is there.
        QCOMPARE(rig.items().at(0)->toolTip(), QStringLiteral("双击查看详情"));
        // The other batch's area shows in its colour after the refresh.
        QCOMPARE(rig.items().at(0)->stateRects(BgOtherSample), QList<QRect>{QRect(32, 0, 16, 16)});
    }

    void lampAreasAddAndRemoveByExactRectangle()
    {
        const QList<QUuid> ids = freshSession();
        Rig rig(true);
        CabinetInfo *cabinet = rig.fx.b->cabinets.at(0);
        SingleBatchData *own = batchOf(ids[0]);
        rig.openLamps(0);
        QVERIFY(rig.w.lampWidthSpin()->isEnabled());
        QList<MultiBatchGraphicsItem *> lamps = itemsOf(rig.w.lampScene());
        // Scene x 66 less the panel origin 50 gives 16, so the area expected on the card is (16,
        // 0, 16, 16).
        lamps.at(1)->setSelected(true); // x 66, y 50
        rig.w.slot_itemSelected();
        QVERIFY(rig.w.addToSampleButton()->isEnabled());
        QTest::mouseClick(rig.w.addToSampleButton(), Qt::LeftButton);
        QCOMPARE(own->ListAreaInfo.size(), 1);
        QCOMPARE(own->ListAreaInfo.first()->SelectedRectInSB.first(), QRect(16, 0, 16, 16));
        QCOMPARE(own->BatchSData.first()->StartX, 16);
        // The same item pointers are used throughout: adding and removing areas recolours the
        // panels and does not rebuild them.
        QCOMPARE(lamps.at(1)->ItemBgColor(), int(BgSample));
        // An area on the card locks the division, because another panel size would leave areas
        // that match no panel.
        QVERIFY(!rig.w.lampWidthSpin()->isEnabled());
        // An area covering two panels is removed through neither.
        own->ListAreaInfo << areaOn(cabinet, QRect(32, 0, 32, 16));
        // Keeps the two lists equally long, as the removal drops entries from both.
        own->BatchSData << new BatchStateData;
        // Panel 2 covers (32, 0, 16, 16), only the left half of the added area. The rectangles are
        // not equal, so nothing is removed.
        lamps.at(2)->setSelected(true);
        rig.w.slot_removeSampleAreaClicked();
        QCOMPARE(own->ListAreaInfo.size(), 2);
        QVERIFY(!rig.w.lampWidthSpin()->isEnabled());
        lamps.at(1)->setSelected(true);
        rig.w.slot_removeSampleAreaClicked();
        QCOMPARE(own->ListAreaInfo.size(), 1);
        QCOMPARE(own->ListAreaInfo.first()->SelectedRectInSB.first(), QRect(32, 0, 32, 16));
        QCOMPARE(lamps.at(1)->ItemBgColor(), int(BgNormal));
        // Emptied behind the widget's back, area and state together, so the division is still
        // locked at this point.
        delete own->ListAreaInfo.takeFirst();
        delete own->BatchSData.takeFirst();
        lamps.at(0)->setSelected(true);
        // There is no apply area to remove; the call serves to make the widget look again at the
        // card's areas, which unlocks the division.
        rig.w.slot_removeApplyAreaClicked();
        QVERIFY(rig.w.lampWidthSpin()->isEnabled());
    }

    void applyAreasAllowedFromFileSampleNot()
    {
        const QList<QUuid> ids = freshSession();
        // Set before the selection, since the buttons are worked out from it.
        BatchModelManager::instance()->setOpreType(OpreType_FromFile);
        Rig rig;
        rig.select({4});
        QVERIFY(!rig.w.addToSampleButton()->isEnabled());
        QVERIFY(rig.w.addToApplyButton()->isEnabled());
        QTest::mouseClick(rig.w.addToApplyButton(), Qt::LeftButton);
        QCOMPARE(batchOf(ids[0])->ListApplyAreaInfo.size(), 1);
        // State entries belong to samples only; adding an apply area must not create one.
        QVERIFY(batchOf(ids[0])->BatchSData.isEmpty());
        // Adding has cleared the selection, so the cabinet is selected again before the area can
        // be removed.
        rig.select({4});
        QVERIFY(rig.w.removeApplyButton()->isEnabled());
        QTest::mouseClick(rig.w.removeApplyButton(), Qt::LeftButton);
        QVERIFY(batchOf(ids[0])->ListApplyAreaInfo.isEmpty());
    }

    void recolouringOfAllBatches()
    {
        const QList<QUuid> ids = freshSession(3);
        Rig rig;
        CabinetInfo *cabinet = rig.fx.grid.at(0);
        // Larger than the 128 x 128 card on purpose: the stored rectangle must come back as it is,
        // without being clipped.
        ScanBoardSelectedAreaInfo *marked = areaOn(cabinet, QRect(0, 0, 200, 200)); // larger than the card
        marked->IsAdjusted = true;
        batchOf(ids[0])->ListAreaInfo << marked;
        auto *otherMarked = areaOn(cabinet, QRect(10, 10, 8, 8));
        // An adjusted area is listed twice, under its normal state and under the matching applied
        // state, with separate states for the own batch and for others.
        otherMarked->IsAdjusted = true;
        batchOf(ids[1])->ListApplyAreaInfo << otherMarked;
        auto *foreign = areaOn(cabinet, QRect(0, 0, 8, 8));
        // Same card but a different screen name, so screen A must ignore it; the final check finds
        // no sample of another batch.
        foreign->ScanBoardInfo->ScreenName = QStringLiteral("B");
        batchOf(ids[2])->ListAreaInfo << foreign;
        rig.w.updateAreaState();
        MultiBatchGraphicsItem *item = rig.items().at(0);
        QCOMPARE(item->stateRects(BgSample), QList<QRect>{QRect(0, 0, 200, 200)});
        QCOMPARE(item->stateRects(BgApplied), QList<QRect>{QRect(0, 0, 200, 200)});
        QCOMPARE(item->stateRects(BgOtherApply), QList<QRect>{QRect(10, 10, 8, 8)});
        QCOMPARE(item->stateRects(BgOtherApplied), QList<QRect>{QRect(10, 10, 8, 8)});
        QVERIFY(item->stateRects(BgOtherSample).isEmpty());
    }

    // The cabinet side holds signed values and the area side unsigned ones, so -1 and 65535 have
    // to count as the same index.
    void cardKeyComparesSignedValues()
    {
        CabinetInfo cabinet;
        DeviceBaseInfo device(1, QStringLiteral("COM1"), qint8(-1), true, 4);
        cabinet.setDeviceinfo(&device);
        cabinet.setUnPortID(-1);
        cabinet.setUnConnectID(65535);
        ScanBoardSelectedAreaInfo area;
        area.ScanBoardInfo->PortName = QStringLiteral("COM1");
        area.ScanBoardInfo->setSenderIndex(65535);
        area.ScanBoardInfo->setPortIndex(65535);
        area.ScanBoardInfo->setConnectIndex(65535);
        QVERIFY(MultiBatchViews::areaOnCabinetCard(&area, &cabinet));
        // The port is compared as a signed 8-bit value: 255 and 65535 both have the low byte 0xFF,
        // which is -1, while 0 stays different.
        area.ScanBoardInfo->setPortIndex(255);
        QVERIFY(MultiBatchViews::areaOnCabinetCard(&area, &cabinet));
        area.ScanBoardInfo->setPortIndex(0);
        QVERIFY(!MultiBatchViews::areaOnCabinetCard(&area, &cabinet));
    }
};

// The views need a QApplication, which the generated main() creates before the first test runs.
QTEST_MAIN(TestMultiBatchViewContent)
#include "tst_multibatchviewcontent.moc"
