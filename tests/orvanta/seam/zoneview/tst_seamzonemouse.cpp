/*
 * Drives the zone editor with mouse and wheel events and checks what a gesture leaves behind:
 * coloured sides, zone targets, the rubber band and the signals sent. Colours follow a drag at
 * once, while the targets for lines the band catches are set on release. Several tests therefore
 * hold the button down, look at the state and release at the end. A click on a line sets both.
 * Keys are used where a selection must exist before the drag.
 */
#include "zonefixture.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

// Clicks and rubber-band drags on the zone editor's viewport, and the wheel.
class TestSeamZoneMouse : public QObject
{
    Q_OBJECT

    // One 96 x 96 zone at the origin: sides 8 pixels thick.
    struct OneZone : ZoneEditor {
        OneZone() : ZoneEditor({makeZone(0, 0, 96, 96, QStringLiteral("1"))}) {}
        SeamRectZoneItem *zone() const { return item(QStringLiteral("1")); }
        QWidget *viewport() const { return view()->viewport(); }
    };

    static void drag(OneZone &e, const QPointF &from, const QList<QPointF> &through, bool release = true)
    {
        // The release goes to the last point, so through must not be empty when release is true.
        // With release false the button stays down and the caller has to release it.
        QTest::mousePress(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(from));
        for (const QPointF &p : through)
            sendMove(e.viewport(), e.viewPoint(p));
        if (release)
            QTest::mouseRelease(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(through.last()));
    }

private slots:
    void initTestCase() { qRegisterMetaType<SeamAdjustDataInLine::SeamType>(); }

    void clickOnEmptySpaceChangesNothing()
    {
        OneZone e;
        QVERIFY(e.show());
        QSignalSpy values(e.widget.get(), &SeamRectZoneViewWidget::signal_adjustValue);
        QTest::mousePress(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(-30, -30)));
        QVERIFY(e.scene()->isRubberBand());
        // Scene points go to whole viewport pixels and back, so up to two units of rounding are
        // allowed.
        QVERIFY((e.scene()->pressPoint() - QPoint(-30, -30)).manhattanLength() <= 2);
        QTest::mouseRelease(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(-30, -30)));
        QVERIFY(!e.scene()->isRubberBand());
        QVERIFY(e.zones.first()->getTargetList().isEmpty());
        QCOMPARE(values.count(), 0);
    }

    void leftPressOnCornerTargetsTheTopGroup()
    {
        OneZone e;
        QVERIFY(e.show());
        QSignalSpy values(e.widget.get(), &SeamRectZoneViewWidget::signal_adjustValue);
        QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(4, 4)));
        QCOMPARE(targetTypes(e.zones.first()), QList<int>({1, 4, 5}));
        QCOMPARE(coloured(e.zone()), QStringList({"t"}));
        // One signal comes for the click, though it targets three lines; 1.0 is sent as no other
        // adjust value was set.
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first().first().toDouble(), 1.0);
        QVERIFY(!e.scene()->isRubberBand());

        // A right press on the selected corner releases the group again.
        QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, e.viewPoint(QPointF(4, 4)));
        QVERIFY(e.zones.first()->getTargetList().isEmpty());
        QCOMPARE(coloured(e.zone()), QStringList());
    }

    void rightPressOnUnselectedSideEmitsOnRelease()
    {
        OneZone e;
        QVERIFY(e.show());
        SeamRectZoneLineItem *left = e.zone()->getCabinetLeft();
        // The spy is on the line item itself: an unselected line reports the right press when the
        // button comes up, not when it goes down.
        QSignalSpy right(left, &SeamRectZoneLineItem::signal_rightBtnPress);
        QTest::mousePress(e.viewport(), Qt::RightButton, Qt::NoModifier, e.viewPoint(QPointF(4, 40)));
        QCOMPARE(right.count(), 0);
        QTest::mouseRelease(e.viewport(), Qt::RightButton, Qt::NoModifier, e.viewPoint(QPointF(4, 40)));
        QCOMPARE(right.count(), 1);
    }

    void selectTypeRefusesSides_data()
    {
        QTest::addColumn<int>("selectType");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("targets");
        // Type 1 accepts the vertical sides and type 2 the horizontal ones; a refused side gets
        // neither target nor colour.
        QTest::newRow("columns refuse the top") << 1 << QPointF(40, 4) << false;
        QTest::newRow("columns take the left") << 1 << QPointF(4, 40) << true;
        QTest::newRow("rows refuse the left") << 2 << QPointF(4, 40) << false;
        QTest::newRow("rows take the bottom") << 2 << QPointF(40, 92) << true;
    }

    void selectTypeRefusesSides()
    {
        QFETCH(int, selectType);
        QFETCH(QPointF, at);
        QFETCH(bool, targets);
        OneZone e;
        QVERIFY(e.show());
        e.widget->setSelectType(enSelectType(selectType));
        QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(at));
        QCOMPARE(!e.zones.first()->getTargetList().isEmpty(), targets);
        QCOMPARE(!coloured(e.zone()).isEmpty(), targets);
    }

    void dragCatchingTheCorner_data()
    {
        QTest::addColumn<int>("selectType");
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("all") << 0 << QStringList({"t"}) << QList<int>({1, 4, 5});
        // The corner belongs to the top group, which a column selection refuses, so the same drag
        // catches nothing.
        QTest::newRow("columns") << 1 << QStringList() << QList<int>();
    }

    void dragCatchingTheCorner()
    {
        QFETCH(int, selectType);
        QFETCH(QStringList, sides);
        QFETCH(QList<int>, types);
        OneZone e;
        QVERIFY(e.show());
        e.widget->setSelectType(enSelectType(selectType));
        QSignalSpy values(e.widget.get(), &SeamRectZoneViewWidget::signal_adjustValue);
        // The band ends at (4, 4), inside the corner. The button stays down so that the colours
        // can be seen before the targets exist.
        drag(e, QPointF(-30, -30), {QPointF(-10, -10), QPointF(4, 4)}, false);
        QCOMPARE(coloured(e.zone()), sides);
        QVERIFY(e.zones.first()->getTargetList().isEmpty()); // targets come with the release
        QTest::mouseRelease(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(4, 4)));
        QCOMPARE(targetTypes(e.zones.first()), types);
        QCOMPARE(coloured(e.zone()), sides);
        // The release empties Qt's own item selection while the colours stay, so the two must not
        // be taken for one another.
        QVERIFY(e.scene()->selectedItems().isEmpty());
        QCOMPARE(values.count(), types.isEmpty() ? 0 : 1);
    }

    void releaseEmitsTheValueOfTheLastLine()
    {
        OneZone e;
        QVERIFY(e.show());
        e.widget->setAdjustValue(0.875);
        QSignalSpy values(e.widget.get(), &SeamRectZoneViewWidget::signal_adjustValue);
        // The band covers x -30 to 4 and y 40 to 50. It meets the left side, which runs from y 8
        // to 88, and no corner, hence the single target 0.
        drag(e, QPointF(-30, 40), {QPointF(-10, 45), QPointF(4, 50)});
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first().first().toDouble(), 0.875);
        QCOMPARE(targetTypes(e.zones.first()), QList<int>({0}));
    }

    void narrowDragCoversFivePixels_data()
    {
        QTest::addColumn<double>("pressX");
        QTest::addColumn<bool>("kept");
        // From x - 3 the 5-pixel rectangle reaches the left side at 0..8;
        // from x - 6 it ends at -1.
        QTest::newRow("reaches") << -3.0 << true;
        QTest::newRow("falls short") << -6.0 << false;
    }

    void narrowDragCoversFivePixels()
    {
        QFETCH(double, pressX);
        QFETCH(bool, kept);
        OneZone e;
        QVERIFY(e.show());
        e.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        // From no selection the right key picks the left side and makes it a target at once.
        sendKey(e.widget.get(), Qt::Key_Right); // the left side, by key
        QCOMPARE(coloured(e.zone()), QStringList({"l"}));
        // The band is just 2 wide and is widened to 5: from -3 it reaches 2 and meets the side,
        // where -3 to -1 would miss it; from -6 it ends at -1. A key selection outside the band is
        // dropped during the drag, targets included, so both are checked before the release.
        drag(e, QPointF(pressX, 30), {QPointF(pressX + 2, 45)}, false);
        QCOMPARE(coloured(e.zone()), kept ? QStringList({"l"}) : QStringList());
        QCOMPARE(targetTypes(e.zones.first()), kept ? QList<int>({0}) : QList<int>());
        QTest::mouseRelease(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(pressX + 2, 45)));
    }

    void draggingBackReleasesLines()
    {
        OneZone e;
        QVERIFY(e.show());
        QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(4, 4)));
        QCOMPARE(targetTypes(e.zones.first()), QList<int>({1, 4, 5}));
        // The first move clears the clicked group; the next paint lets its
        // lines be caught by the band again.
        drag(e, QPointF(-30, -30), {QPointF(-10, -10)}, false);
        QCOMPARE(coloured(e.zone()), QStringList());
        QVERIFY(e.zones.first()->getTargetList().isEmpty());
        // QTRY_VERIFY runs the event loop until the paint has made the corner selectable again. A
        // move sent before that would not catch it.
        QTRY_VERIFY(e.zone()->getCabinetTopLeft()->flags() & QGraphicsItem::ItemIsSelectable);
        sendMove(e.viewport(), e.viewPoint(QPointF(4, 4)));
        QCOMPARE(coloured(e.zone()), QStringList({"t"}));
        QVERIFY(e.zones.first()->getTargetList().isEmpty()); // targets come with the release
        // The band now spans -30 to -20 and no longer meets the zone, so what it caught is let go
        // again.
        sendMove(e.viewport(), e.viewPoint(QPointF(-20, -20)));
        QCOMPARE(coloured(e.zone()), QStringList());
        QVERIFY(e.zones.first()->getTargetList().isEmpty());
        for (SeamRectZoneLineItem *line : {e.zone()->getCabinetTop(), e.zone()->getCabinetTopLeft()})
            QVERIFY(!line->isSelected());
        QTest::mouseRelease(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(-20, -20)));
        QVERIFY(e.zones.first()->getTargetList().isEmpty());
    }

    void dragClearsKeySelectionOutside()
    {
        ZoneEditor e(grid2x2());
        QVERIFY(e.show());
        e.widget->setKeys(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right);
        sendKey(e.widget.get(), Qt::Key_Down);
        sendKey(e.widget.get(), Qt::Key_Down); // Z1 bottom and Z3 top
        QVERIFY(!e.zones.at(0)->getTargetList().isEmpty());
        QWidget *viewport = e.view()->viewport();
        // The drag starts and ends outside the 200 x 200 grid, so the band touches no line; the
        // move alone clears the key selection.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(250, 250)));
        sendMove(viewport, e.viewPoint(QPointF(230, 230)));
        QVERIFY(e.zones.at(0)->getTargetList().isEmpty());
        QVERIFY(e.zones.at(2)->getTargetList().isEmpty());
        QCOMPARE(coloured(e.item("1")), QStringList());
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(230, 230)));
        // The current zone is forgotten too, so the next arrow key starts as if nothing were
        // selected.
        QVERIFY(!e.scene()->currentZoneItem());
    }

    void ctrlWheelZooms()
    {
        OneZone e;
        QVERIFY(e.show());
        e.widget->applyZoomLevel(100);
        const QPoint at = e.viewport()->rect().center();
        // Sends one wheel event with its turn in the angle delta, 120 being one notch, and tells
        // whether it was accepted.
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(at, e.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(e.viewport(), &event);
            return event.isAccepted();
        };
        // The bound is tested before the step: 100 still moves to 102, and from 102 a further
        // notch up changes nothing but is accepted all the same. The scale is 2 to the power level
        // / 50, so level 102 gives about 4.11.
        QVERIFY(wheel(120, Qt::ControlModifier));
        QCOMPARE(e.widget->zoomLevel(), 102.0);
        QVERIFY(qAbs(e.view()->transform().m11() - std::pow(2.0, 102.0 / 50)) < 1e-9);
        QVERIFY(wheel(120, Qt::ControlModifier));
        QCOMPARE(e.widget->zoomLevel(), 102.0);
        QVERIFY(wheel(-120, Qt::ControlModifier));
        QCOMPARE(e.widget->zoomLevel(), 100.0);
        e.widget->applyZoomLevel(-102);
        QVERIFY(wheel(-120, Qt::ControlModifier));
        QCOMPARE(e.widget->zoomLevel(), -102.0);
    }

    void plainWheelScrolls()
    {
        ZoneEditor e({makeZone(0, 0, 3000, 3000, QStringLiteral("1"))});
        QVERIFY(e.show());
        // Level 100 scales by 4, so the 3000 high zone is far larger than the view and the bar has
        // room to move.
        e.widget->applyZoomLevel(100);
        QScrollBar *bar = e.view()->verticalScrollBar();
        bar->setValue(bar->minimum());
        const int before = bar->value();
        QWidget *viewport = e.view()->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        QVERIFY(bar->value() > before);
        QCOMPARE(e.widget->zoomLevel(), 100.0);
    }
};

QTEST_MAIN(TestSeamZoneMouse)
#include "tst_seamzonemouse.moc"
