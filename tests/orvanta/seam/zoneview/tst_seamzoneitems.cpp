/*
 * Checks how a zone's sides and corners behave: how they read stored values and targets when
 * built, how they are painted, and how they answer presses, key calls and double clicks. makeZone
 * supplies the data, a ZoneEditor puts items over it, and the tests compare item state, zone
 * targets or painted pixels. Data given to a zone before its editor is built is picked up at
 * construction; later changes go through the refresh slot. Mouse tests show the editor first,
 * because their events go through the view's viewport.
 */
#include "zonefixture.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

// Zone and side items: thickness, value and selection colours, presses,
// double clicks and the zone number.
class TestSeamZoneItems : public QObject
{
    Q_OBJECT

    // The scene painted 1:1 into a picture of its rectangle.
    static QImage render(RectZoneViewScene *scene, const QRectF &rect)
    {
        QImage image(rect.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // Source and target have the same size, so with a rectangle at the origin a pixel's
        // coordinates are also its scene coordinates; the tests sample on that basis.
        scene->render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
        return image;
    }

    // Answers the next modal box with its first (true) or second button.
    static void answerNextBox(bool yes, bool *seen)
    {
        // Must be called before the click that opens the box: the zero timer fires inside the
        // box's own event loop, while the click call is still blocked. Without an active modal
        // widget it queues itself again. The flag behind seen has to stay alive until then.
        QTimer::singleShot(0, [yes, seen] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box) {
                answerNextBox(yes, seen);
                return;
            }
            *seen = true;
            QTest::keyClick(box, yes ? Qt::Key_Return : Qt::Key_Escape);
        });
    }

private slots:
    void initTestCase() { qRegisterMetaType<SeamAdjustDataInLine::SeamType>(); }

    void initialValueState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("endFromSize"); // end = size - 3 + this
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("partial");
        // The left side of the 72 high zone counts as whole from 0 to 69; one step short at either
        // end makes it partial.
        QTest::newRow("whole left") << 0 << 0 << 0 << true << false;
        QTest::newRow("left one short") << 0 << 0 << -1 << true << true;
        QTest::newRow("left from 1") << 0 << 1 << 0 << true << true;
        QTest::newRow("whole top") << 1 << 0 << 0 << true << false;
        QTest::newRow("partial bottom") << 3 << 5 << -10 << true << true;
        // The range 3 to 43 covers less than the zone's width, yet a corner is reported as changed
        // and not as partial.
        QTest::newRow("corner") << 4 << 3 << -50 << true << false;
    }

    void initialValueState()
    {
        QFETCH(int, type);
        QFETCH(int, start);
        QFETCH(int, endFromSize);
        QFETCH(bool, changed);
        QFETCH(bool, partial);
        AdjustRectZone *zone = makeZone(0, 0, 96, 72, QStringLiteral("1"));
        const auto seam = SeamAdjustDataInLine::SeamType(type);
        // The zone is not square, so a mix-up of the height for the left and right sides with the
        // width for the others would show: the whole left side ends at 69, the whole top at 93.
        const int size = (seam == SeamAdjustDataInLine::LeftBorder || seam == SeamAdjustDataInLine::RightBorder) ? 72 : 96;
        zone->addAdjustList({new SeamAdjustDataInLine(seam, start, size - 3 + endFromSize, 0.75f)});
        ZoneEditor e({zone});
        SeamRectZoneLineItem *line = e.item("1")->lineItem(seam);
        QCOMPARE(line->isChangedColor(), changed);
        QCOMPARE(line->isChangeSub(), partial);
        QCOMPARE(line->getValue(), 0.75);
        QCOMPARE(line->stateColor(), SeamRectZoneLineItem::ChangedColor);
        QCOMPARE(e.item("1")->getCabinetRight()->stateColor(), SeamRectZoneLineItem::NormalColor);
    }

    void targetedSidesStartSelected()
    {
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        // Set before the editor is built, so the side has to take its selected colour from the
        // zone's targets rather than from a press.
        zone->setTargetSeam(SeamAdjustDataInLine::RightBorder);
        ZoneEditor e({zone});
        QCOMPARE(e.item("1")->getCabinetRight()->stateColor(), SeamRectZoneLineItem::SelectedColor);
        QCOMPARE(e.item("1")->getCabinetLeft()->stateColor(), SeamRectZoneLineItem::NormalColor);
    }

    void partialSideIsDrawnInThirds_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("ends");
        QTest::addColumn<QColor>("middle");
        QTest::newRow("unselected") << false << QColor(197, 197, 197) << QColor(86, 208, 103);
        QTest::newRow("selected") << true << QColor(109, 159, 228) << QColor(41, 141, 93);
    }

    void partialSideIsDrawnInThirds()
    {
        QFETCH(bool, selected);
        QFETCH(QColor, ends);
        QFETCH(QColor, middle);
        // 96 x 96 zone: the left side runs from y 8 to 88 (80 long), x 0 to 8.
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        // Offsets 10, 40 and 70 each fall in a different third of the 80 pixels. 10 and 40 are
        // also the two ends of the stored range, yet differ in colour: the drawing marks that the
        // side is partly changed, not where.
        zone->addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::LeftBorder, 10, 40, 0.9f)});
        ZoneEditor e({zone});
        e.item("1")->getCabinetLeft()->setIsSelectColor(selected);
        const QImage image = render(e.scene(), QRectF(0, 0, 96, 96));
        QCOMPARE(QColor(image.pixel(4, 8 + 10)), ends);
        QCOMPARE(QColor(image.pixel(4, 8 + 40)), middle);
        QCOMPARE(QColor(image.pixel(4, 8 + 70)), ends);
    }

    void pressOnCornerTargetsAndShowsItsGroup()
    {
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        ZoneEditor e({zone});
        QVERIFY(e.show());
        QWidget *viewport = e.view()->viewport();
        QSignalSpy dash(e.widget.get(), &SeamRectZoneViewWidget::signal_dashLine);
        // The point lies in the 8 pixel wide top left corner, whose group is the top side with
        // both its corners: types 1, 4 and 5.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(3, 3)));
        QCOMPARE(targetTypes(zone), QList<int>({1, 4, 5}));
        QCOMPARE(coloured(e.item("1")), QStringList({"t"}));
        QCOMPARE(dash.count(), 1);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(3, 3)));
        const QImage image = render(e.scene(), QRectF(0, 0, 96, 96));
        QCOMPARE(QColor(image.pixel(40, 4)), SeamRectZoneLineItem::SelectedColor);
        QCOMPARE(QColor(image.pixel(92, 4)), SeamRectZoneLineItem::SelectedColor);
        QCOMPARE(QColor(image.pixel(40, 92)), SeamRectZoneLineItem::NormalColor);

        // The checks stand between press and release because a right press on a selected line lets
        // go of its group at once.
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, e.viewPoint(QPointF(3, 3)));
        QVERIFY(zone->getTargetList().isEmpty());
        QCOMPARE(coloured(e.item("1")), QStringList());
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, e.viewPoint(QPointF(3, 3)));
    }

    void keySelectionOfOneSide()
    {
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        ZoneEditor e({zone});
        SeamRectZoneItem *item = e.item("1");
        // keyPressLineItem works on the one line it is given. Unlike a mouse press it adds no
        // group, so a corner becomes a target without selecting the top side, and dropping the
        // left side leaves target 4 alone.
        item->keyPressLineItem(SeamAdjustDataInLine::LeftBorder, true);
        QVERIFY(item->getIsSelectLeft());
        QCOMPARE(targetTypes(zone), QList<int>({0}));
        item->keyPressLineItem(SeamAdjustDataInLine::LeftTopPos, true);
        QVERIFY(!item->getIsSelectTop());
        item->keyPressLineItem(SeamAdjustDataInLine::LeftBorder, false);
        QVERIFY(!item->getIsSelectLeft());
        QCOMPARE(targetTypes(zone), QList<int>({4}));
    }

    void doubleClickOnChangedSideAsks_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("emitted");
        QTest::newRow("unchanged: no box") << false << true << 0;
        QTest::newRow("changed, yes") << true << true << 1;
        QTest::newRow("changed, no") << true << false << 0;
    }

    void doubleClickOnChangedSideAsks()
    {
        QFETCH(bool, changed);
        QFETCH(bool, yes);
        QFETCH(int, emitted);
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        if (changed)
            zone->addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::LeftBorder, 0, 93, 0.8f)});
        ZoneEditor e({zone});
        QVERIFY(e.show());
        QSignalSpy spy(e.widget.get(), &SeamRectZoneViewWidget::signal_modifyValueToLine);
        bool seen = false;
        // Armed just when a box is due; the double click below returns after the box has been
        // answered.
        if (changed)
            answerNextBox(yes, &seen);
        QTest::mouseDClick(e.view()->viewport(), Qt::LeftButton, Qt::NoModifier, e.viewPoint(QPointF(4, 40)));
        QCOMPARE(seen, changed);
        QCOMPARE(spy.count(), emitted);
        // The stored float is widened to double, and 0.8f widened is not 0.8, so the expected
        // value takes the same route.
        if (emitted)
            QCOMPARE(spy.first().first().toDouble(), double(0.8f));
    }

    void zoneNumberFromTwentyFourPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("24 x 24") << QSize(24, 24) << 6;
        QTest::newRow("40 x 23") << QSize(40, 23) << 0;
        QTest::newRow("96 x 96") << QSize(96, 96) << 30;
    }

    void zoneNumberFromTwentyFourPixels()
    {
        QFETCH(QSize, size);
        QFETCH(int, pixelSize);
        ZoneEditor e({makeZone(0, 0, size.width(), size.height(), QStringLiteral("8"))});
        SeamRectZoneItem *item = e.item("8");
        QCOMPARE(item->numberPixelSize(), pixelSize);
        // Without a number the zone's inside is its fill colour throughout.
        const QImage image = render(e.scene(), QRectF(0, 0, size.width(), size.height()));
        // The middle of the zone, for 96 x 96 x from 24 to 71 and y from 32 to 63. QRect's right()
        // and bottom() are the last pixels inside, hence the <= in the loops.
        const QRect text(size.width() / 4, size.height() / 3, size.width() / 2, size.height() / 3);
        bool other = false;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                other = other || QColor(image.pixel(x, y)) != QColor(218, 218, 218);
        QCOMPARE(other, pixelSize > 0);
    }

    void refreshNeverClearsAndIgnoresOtherZones()
    {
        AdjustRectZone *zone = makeZone(0, 0, 96, 96, QStringLiteral("1"));
        ZoneEditor e({zone});
        SeamRectZoneItem *item = e.item("1");
        // It has the same rectangle as the shown zone, so the item has to tell the two apart by
        // something other than geometry.
        AdjustRectZone other(nullptr, 0, 0, 96, 96, QStringLiteral("2"));
        other.addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::RightBorder, 0, 93, 0.5f)});
        item->slot_adjustRectZoneDataChange(nullptr, &other);
        QVERIFY(!item->getCabinetRight()->isChangedColor());
        zone->addAdjustList({new SeamAdjustDataInLine(SeamAdjustDataInLine::RightBorder, 0, 50, 0.5f)});
        item->slot_adjustRectZoneDataChange(nullptr, zone);
        QVERIFY(item->getCabinetRight()->isChangeSub());
        // A refresh after the list is cleared leaves the colour in place: the slot adds changes
        // but takes none away.
        zone->clearAdjustDataInLineList(true, false);
        item->slot_adjustRectZoneDataChange(nullptr, zone);
        QVERIFY(item->getCabinetRight()->isChangedColor());
    }
};

QTEST_MAIN(TestSeamZoneItems)
#include "tst_seamzoneitems.moc"
