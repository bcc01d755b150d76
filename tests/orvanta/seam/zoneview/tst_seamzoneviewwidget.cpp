/*
 * Checks the widget around the zone scene: its zoom level, fitting, key map, relayed signals and
 * the operations that reach every zone. A zoom level maps to a scale of 2 to the power level / 50;
 * the buttons move it by 2, and the bound is tested before the step, so it can end just past 100
 * either way. Fitting and direct calls may set levels beyond that. Zone data stays separate from
 * what the items show, hence the explicit refresh and clear calls.
 */
#include "zonefixture.h"

#include "seam/zoneview/seamdetailframe.h"

#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

// The zone view widget: zoom tool bar, fitting, key map and the operations
// the seam window applies to all items.
class TestSeamZoneViewWidget : public QObject
{
    Q_OBJECT

    static double scaleOf(const ZoneEditor &e) { return e.view()->transform().m11(); }

private slots:
    void zoomDownButtonStopsBelowMinus100()
    {
        ZoneEditor e({});
        QVERIFY(e.show());
        // zoomInButton lowers the level and zoomOutButton raises it. From the starting level 1, 50
        // clicks give -99, which still allows the 51st to -101; below -100 further clicks down are
        // ignored. At -101 the scale is 2 to the power -2.02, about 0.2466.
        for (int i = 0; i < 51; ++i)
            QTest::mouseClick(e.widget->zoomInButton(), Qt::LeftButton);
        QCOMPARE(e.widget->zoomLevel(), -101.0);
        QVERIFY(std::fabs(scaleOf(e) - 0.2466) < 1e-4);
        QTest::mouseClick(e.widget->zoomInButton(), Qt::LeftButton);
        QCOMPARE(e.widget->zoomLevel(), -101.0);
        QTest::mouseClick(e.widget->zoomOutButton(), Qt::LeftButton);
        QCOMPARE(e.widget->zoomLevel(), -99.0);
    }

    void holdingAZoomButtonRepeats()
    {
        ZoneEditor e({});
        QVERIFY(e.show());
        QTest::mousePress(e.widget->zoomOutButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(e.widget->zoomLevel() >= 5.0, 2000); // two repeats of 100 ms
        QTest::mouseRelease(e.widget->zoomOutButton(), Qt::LeftButton);
        const double released = e.widget->zoomLevel();
        // At least 5 plus the 2 from the release; more repeats may have run by then, so the test
        // sets a lower bound.
        QVERIFY(released >= 7.0); // the click at release adds one step
    }

    void zoomBounds_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("expected");
        QTest::newRow("-100 steps down") << -100.0 << false << -102.0;
        QTest::newRow("-102 stays") << -102.0 << false << -102.0;
        QTest::newRow("100 steps up") << 100.0 << true << 102.0;
        QTest::newRow("102 stays") << 102.0 << true << 102.0;
    }

    void zoomBounds()
    {
        QFETCH(double, start);
        QFETCH(bool, up);
        QFETCH(double, expected);
        ZoneEditor e({});
        e.widget->applyZoomLevel(start);
        QTest::mouseClick(up ? e.widget->zoomOutButton() : e.widget->zoomInButton(), Qt::LeftButton);
        QCOMPARE(e.widget->zoomLevel(), expected);
    }

    void zoomByZeroSetsTheTransformBeyondTheBounds()
    {
        ZoneEditor e({});
        e.widget->applyZoomLevel(-150);
        // This puts the transform out of step with the level; a zoom by 0 then sets it again from
        // the level: -150 / 50 gives 2 to the power -3, or 0.125. The step of 4 is refused, since
        // -150 is already below the bound.
        e.view()->resetTransform();
        e.widget->zoomIn(0);
        QVERIFY(std::fabs(scaleOf(e) - std::pow(2.0, -3.0)) < 1e-9);
        e.widget->zoomIn(4);
        QCOMPARE(e.widget->zoomLevel(), -150.0);
    }

    void scaleButtonRestoresOneToOne()
    {
        ZoneEditor e({});
        QTest::mouseClick(e.widget->zoomOutButton(), Qt::LeftButton);
        // This button sets the scale to exactly 1 while the level becomes 1, for which the formula
        // would give about 1.014. The next click goes by the level again: 3 / 50, about 1.042.
        QTest::mouseClick(e.widget->scaleButton(), Qt::LeftButton);
        QCOMPARE(e.widget->zoomLevel(), 1.0);
        QCOMPARE(scaleOf(e), 1.0);
        QTest::mouseClick(e.widget->zoomOutButton(), Qt::LeftButton);
        QVERIFY(std::fabs(scaleOf(e) - std::pow(2.0, 3.0 / 50)) < 1e-9);
    }

    void fitRectangle_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("expected");
        // 200 pixels are added around the zone and the result is cut to 0 to 30000. Here 50 - 200
        // is cut to 0 and the right edge is 50 + 96 + 200 = 346; in the next row 30050 + 200 is
        // cut to 30000, leaving 250 from 29750.
        QTest::newRow("near the origin") << QPointF(50, 30) << QSize(96, 96) << QRectF(0, 0, 346, 326);
        QTest::newRow("at the far edge") << QPointF(29950, 10) << QSize(100, 100) << QRectF(29750, 0, 250, 310);
    }

    void fitRectangle()
    {
        QFETCH(QPointF, pos);
        QFETCH(QSize, size);
        QFETCH(QRectF, expected);
        ZoneEditor e({makeZone(pos.x(), pos.y(), size.width(), size.height(), QStringLiteral("1"))});
        QCOMPARE(e.widget->calculateItemsRect(), expected);
    }

    void fitKeepsTheScaleAboveATenth()
    {
        // The zones reach 29100, so fitting them into 400 x 300 would need a scale near 0.01; it
        // stops at 0.1, which as a level is 50 * log2(0.1), about -166.
        ZoneEditor e({makeZone(0, 0, 100, 100, QStringLiteral("1")), makeZone(29000, 29000, 100, 100, "2")},
                     QSize(400, 300));
        QVERIFY(e.show());
        QTest::mouseClick(e.widget->adjustButton(), Qt::LeftButton);
        QVERIFY(std::fabs(e.widget->zoomLevel() - 50 * std::log2(0.1)) < 1e-9);
        // The zoom-down button waits until the level is back above -100.
        QTest::mouseClick(e.widget->zoomInButton(), Qt::LeftButton);
        QVERIFY(std::fabs(e.widget->zoomLevel() - 50 * std::log2(0.1)) < 1e-9);
    }

    void fitKeepsAFittedScale()
    {
        // With its margin the zone needs 800 x 800 in a view of about 500 x 500, so the scale
        // stays between the limits and the level is computed back from it.
        ZoneEditor e({makeZone(0, 0, 600, 600, QStringLiteral("1"))}, QSize(500, 500));
        QVERIFY(e.show());
        e.widget->fitView();
        const double s = scaleOf(e);
        QVERIFY(s > 0.1 && s < 1.0);
        QVERIFY(std::fabs(e.widget->zoomLevel() - 50 * std::log2(s)) < 1e-9);
    }

    void fitWithoutZones()
    {
        ZoneEditor e({});
        e.widget->fitView();
        // Without zones the level is 1 and the scale follows the formula, about 1.014, unlike the
        // exact 1 of the scale button.
        QCOMPARE(e.widget->zoomLevel(), 1.0);
        QVERIFY(std::fabs(scaleOf(e) - std::pow(2.0, 1.0 / 50)) < 1e-12);
    }

    void keyMap_data()
    {
        QTest::addColumn<SeamKeyMapModel>("map");
        QTest::addColumn<QList<Qt::Key>>("expected");
        SeamKeyMapModel wsad;
        wsad[KeySideSelected] = {{0, {Qt::Key_W}}, {1, {Qt::Key_S}}, {2, {Qt::Key_A}}, {3, {Qt::Key_D}}};
        QTest::newRow("W S A D") << wsad << QList<Qt::Key>({Qt::Key_W, Qt::Key_S, Qt::Key_A, Qt::Key_D});
        SeamKeyMapModel holes;
        // Entry 1 is empty and entry 2 is missing, so both keep their old key; from the two keys
        // of entry 3 the first is taken.
        holes[KeySideSelected] = {{0, {Qt::Key_W}}, {1, {}}, {3, {Qt::Key_D, Qt::Key_1}}};
        QTest::newRow("missing and empty entries keep the keys")
            << holes << QList<Qt::Key>({Qt::Key_W, Qt::Key_Down, Qt::Key_Left, Qt::Key_D});
        SeamKeyMapModel none;
        none[KeySideRegulate] = {{0, {Qt::Key_1, Qt::Key_Up}}};
        QTest::newRow("no seam selection")
            << none << QList<Qt::Key>({Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right});
    }

    void keyMap()
    {
        QFETCH(SeamKeyMapModel, map);
        QFETCH(QList<Qt::Key>, expected);
        ZoneEditor e(grid2x2());
        e.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        e.widget->setKeyMap(map);
        // The order is up, down, left, right. Index 1, used below, is the down key, which selects
        // the top of zone 1 when nothing is selected yet.
        QCOMPARE(e.scene()->keys(), expected);
        // The first key now steps the selection.
        sendKey(e.widget.get(), expected.at(1));
        QCOMPARE(coloured(e.item("1")), QStringList({"t"}));
    }

    void splitNumbersGiveThinnerSides_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("thickness");
        QTest::newRow("whole 96 x 96") << "1" << QSize(96, 96) << 8;
        QTest::newRow("split 48 x 40") << "7-2" << QSize(48, 40) << 5;
        QTest::newRow("whole 10 x 10") << "3" << QSize(10, 10) << 0;
    }

    void splitNumbersGiveThinnerSides()
    {
        QFETCH(QString, number);
        QFETCH(QSize, size);
        QFETCH(int, thickness);
        // The zone lies away from the origin, so positions within the item and in the scene
        // differ. With thickness 8 in 96 x 96, the left side is 80 long between two corners and
        // the bottom right corner sits at (88, 88) from the zone's own origin.
        ZoneEditor e({makeZone(10, 20, size.width(), size.height(), number)});
        SeamRectZoneItem *item = e.item(number);
        QVERIFY(item);
        QCOMPARE(item->pos(), QPointF(10, 20));
        QCOMPARE(item->lineWidth(), thickness);
        QCOMPARE(item->getCabinetLeft()->boundingRect(), QRectF(0, 0, thickness, size.height() - 2 * thickness));
        QCOMPARE(item->getCabinetBottomRight()->pos(),
                 QPointF(size.width() - thickness, size.height() - thickness));
    }

    void removingZones()
    {
        ZoneEditor e(grid2x2());
        e.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(e.widget.get(), Qt::Key_Down);
        // A zone the scene does not show is ignored: the items and the current zone stay.
        AdjustRectZone other(nullptr, 0, 0, 10, 10, QStringLiteral("9"));
        e.widget->slot_rectZoneRemoved(nullptr, &other);
        QCOMPARE(e.scene()->zoneItems().size(), 4);
        QVERIFY(e.scene()->currentZoneItem());
        e.widget->slot_rectZoneRemoved(nullptr, e.zones.at(0));
        QCOMPARE(e.scene()->zoneItems().size(), 3);
        QVERIFY(!e.item("1"));
        // The current zone was the one removed and must be forgotten, or the next key would start
        // from an item no longer in the scene. With zone 1 gone, down starts at zone 2.
        QVERIFY(!e.scene()->currentZoneItem());
        QCOMPARE(e.scene()->colouredLineCount(), 0); // Z1's coloured top went with it
        sendKey(e.widget.get(), Qt::Key_Down);
        QCOMPARE(coloured(e.item("2")), QStringList({"t"}));
        QCOMPARE(e.scene()->colouredLineCount(), 3);
        e.widget->slot_rectZoneRemovedAll(nullptr);
        QVERIFY(e.scene()->items().isEmpty());
        QVERIFY(e.scene()->zoneItems().isEmpty());
    }

    void resetSeamLineItemTagCancelsEveryTarget()
    {
        ZoneEditor e(grid2x2());
        // Set on the zone after its item was built, so no coloured line points to it: the reset
        // has to reach the zones' own targets.
        e.zones.at(3)->setTargetSeam(SeamAdjustDataInLine::RightBorder); // not shown on any side
        e.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(e.widget.get(), Qt::Key_Down);
        sendKey(e.widget.get(), Qt::Key_Down);
        e.widget->resetSeamLineItemTag();
        for (AdjustRectZone *zone : e.zones)
            QVERIFY(zone->getTargetList().isEmpty());
        for (const QString n : {"1", "2", "3", "4"})
            QCOMPARE(coloured(e.item(n)), QStringList());
        QVERIFY(e.scene()->selectedItems().isEmpty());
        QVERIFY(!e.scene()->currentZoneItem());
    }

    void modifyValueToLineTargetsEverySide()
    {
        ZoneEditor e(grid2x2());
        QSignalSpy spy(e.widget.get(), &SeamRectZoneViewWidget::signal_modifyValueToLine);
        // A changed side's double click answered "yes" reaches the widget this way.
        emit e.item("2")->signal_modifyValueToLine(0.9);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toDouble(), 0.9);
        // The signal of one item makes all eight lines of every zone a target, not just those of
        // zone 2.
        for (AdjustRectZone *zone : e.zones)
            QCOMPARE(targetTypes(zone), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    }

    void dataChangesRefreshTheirZoneOnly()
    {
        ZoneEditor e(grid2x2());
        e.zones.at(1)->addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::TopBorder, 0, 97, 0.8f)});
        // Data added after the editor was built reaches the item through this slot. 97 is the end
        // of a whole 100 wide side, 100 - 3.
        e.widget->slot_adjustDataChange(nullptr, e.zones.at(1));
        QVERIFY(e.item("2")->getCabinetTop()->isChangedColor());
        QCOMPARE(e.item("2")->getCabinetTop()->getValue(), double(0.8f));
        QVERIFY(!e.item("1")->getCabinetTop()->isChangedColor());
        // Clears what the items show but not the zones' data, which is why the refresh can bring
        // the value back.
        e.widget->clearItemsValue();
        QVERIFY(!e.item("2")->getCabinetTop()->isChangedColor());
        e.widget->refreshValueItem();
        QVERIFY(e.item("2")->getCabinetTop()->isChangedColor());
    }

    void doubleClickOnZoneIsRelayed()
    {
        ZoneEditor e({makeZone(0, 0, 96, 96, QStringLiteral("1"))});
        QVERIFY(e.show());
        QSignalSpy spy(e.widget.get(), &SeamRectZoneViewWidget::signal_doubleClickRectZoneItem);
        QTest::mouseDClick(e.view()->viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(48, 48)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<AdjustRectZone *>(), e.zones.first());
    }

    void toolBarCollapses()
    {
        ZoneEditor e({});
        // isVisible() is false while the window is hidden, so show() has to come before the
        // checks.
        QVERIFY(e.show());
        QVERIFY(e.widget->toolBarFrame()->isVisible());
        QVERIFY(!e.widget->showToolBarButton()->isVisible());
        QTest::mouseClick(e.widget->hideToolBarButton(), Qt::LeftButton);
        QVERIFY(!e.widget->toolBarFrame()->isVisible());
        QVERIFY(e.widget->showToolBarButton()->isVisible());
        QTest::mouseClick(e.widget->showToolBarButton(), Qt::LeftButton);
        QVERIFY(e.widget->toolBarFrame()->isVisible());
        QVERIFY(e.widget->isToolBarShown());
    }

    void hoverBarHides()
    {
        ZoneEditor e({});
        QVERIFY(e.show());
        QVERIFY(!e.widget->hoverBar()->isVisible());
        e.widget->hoverBar()->show();
        QTest::mouseClick(e.widget->hoverCloseButton(), Qt::LeftButton);
        QVERIFY(!e.widget->hoverBar()->isVisible());
        e.widget->hoverBar()->show();
        QTest::mouseDClick(e.widget->hoverBar(), Qt::LeftButton);
        QVERIFY(!e.widget->hoverBar()->isVisible());
    }

    void arrowKeysNeverScroll()
    {
        ZoneEditor e({makeZone(0, 0, 3000, 3000, QStringLiteral("1"))});
        QVERIFY(e.show());
        QScrollBar *v = e.view()->verticalScrollBar();
        QScrollBar *h = e.view()->horizontalScrollBar();
        v->setValue(v->minimum());
        h->setValue(h->minimum());
        QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(h, Qt::Key_Right);
        QCOMPARE(v->value(), v->minimum());
        QCOMPARE(h->value(), h->minimum());
        // Page down still moves the bar, which shows that there was room to scroll when the arrow
        // key left it in place.
        QTest::keyClick(v, Qt::Key_PageDown);
        QVERIFY(v->value() > v->minimum());
    }

    void undoStateIsRelayed()
    {
        ZoneEditor e({});
        QSignalSpy spy(e.widget.get(), &SeamRectZoneViewWidget::signal_resetmainActionState);
        emit e.scene()->undoStack()->canUndoChanged(true);
        QCOMPARE(spy.count(), 1);
        // No command was pushed, so canUndo() has to come from the relayed signal rather than from
        // the empty stack.
        QVERIFY(e.widget->canUndo());
        QCOMPARE(e.scene()->undoStack()->undoLimit(), 20);
    }

    void everyPictureOpens()
    {
        ZoneEditor e({});
        SeamDetailFrame frame;
        QStringList paths = SeamRectZoneViewWidget::imagePaths() + SeamDetailFrame::imagePaths();
        // A missing or unreadable picture loads as a null image; the message names its path.
        for (const QString &path : paths)
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
};

QTEST_MAIN(TestSeamZoneViewWidget)
#include "tst_seamzoneviewwidget.moc"
