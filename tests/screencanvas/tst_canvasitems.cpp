/*
 * Tests the cabinet items of the screen canvas by building records with MonitorModelBuilder,
 * putting them into items or a scene and looking at the result. What an item draws is checked by
 * painting it alone into an image, then counting pixels of one colour or comparing with a second
 * image. Other tests go through the scene or a shown view for positions, rotation, mouse signals
 * and lifetime. Records stay the property of the test, as items work on copies; items in a scene,
 * and the widgets given to them, go with the scene.
 */
#include "cabinetbaseitem.h"
#include "monitormodelbuilder.h"
#include "monitorviewresources.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"
#include "specialisedcabinetitems.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// Paints one item on its own, the way the view would, into an image of the
// item's size.
QImage render(CabinetBaseItem *item, bool selected = false)
{
    // The item's rectangle starts at (0, 0), so a pixel of the image has the same coordinates as
    // the point in the item, which the pixel areas in the tests rely on.
    const QRect bounds = item->boundingRect().toAlignedRect();
    QImage image(bounds.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill, two renderings of the same item could
    // differ.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.rect = bounds;
    // Selection is passed as the view would pass it, in the style option. The item needs no scene
    // and its own isSelected() stays as it was.
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

// Counts exact matches only, so the blended pixels of smooth edges and text are left out. Alpha is
// ignored, which makes an untouched transparent pixel count as black.
int countColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    // Clipping keeps pixelColor() inside the image. The bottom and right of a QRect are its last
    // row and column, hence the <= in the loops; an empty area gives 0.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

// Lists the cabinets from the bottom of the stack upwards and leaves out items of other kinds,
// such as a plain rectangle.
QList<CabinetBaseItem *> cabinetItems(QGraphicsScene &scene)
{
    QList<CabinetBaseItem *> list;
    const auto items = scene.items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items)
        if (auto *cabinet = dynamic_cast<CabinetBaseItem *>(item))
            list.append(cabinet);
    return list;
}

} // namespace

class TestCanvasItems : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the resources are there for every item built after it.
    void initTestCase() { MonitorViewResources::init(); }
    void refillingReplacesItemsAndFreesWidgets();
    void kindsBuildTheirItems();
    void itemWorksOnItsOwnCopy();
    void numberNeedsSixtyFiveSquare_data();
    void numberNeedsSixtyFiveSquare();
    void rotation();
    void hoverAndDoubleClickThroughTheView();
    void offlineAndSelectedFills();
    void errorRateChartMaximum_data();
    void errorRateChartMaximum();
    void errorRateChartDrawing();
    void imageItemLayout_data();
    void imageItemLayout();
    void unconfiguredImageItemDrawsOnlyTheBase();
    void deletingTheSceneFreesEverything();
};

void TestCanvasItems::refillingReplacesItemsAndFreesWidgets()
{
    ScreenCanvasScene scene;
    const QList<CabinetInScreenModelData *> records = MonitorModelBuilder::grid(3, 2, 64, 64);
    scene.addCabinets(records, DefaultCabinet);
    scene.addCabinets(records, DefaultCabinet);
    // Two fills with 3 x 2 records leave 6 items and not 12: addCabinets() replaces the cabinets
    // of the fill before.
    QCOMPARE(scene.items().size(), 6);

    // A QPointer turns null when its object is deleted. The test never deletes the widget or the
    // item itself, so null pointers below show that the scene did, and that setWidget() hands the
    // widget over to the item.
    QPointer<QWidget> tip = new QWidget;
    QPointer<CabinetBaseItem> first = cabinetItems(scene).first();
    first->setWidget(tip);
    // An item put in by other means stays.
    QGraphicsRectItem *other = scene.addRect(0, 0, 10, 10);

    // An empty list is a valid fill: it clears the cabinets and adds none.
    scene.addCabinets({}, DefaultCabinet);
    QVERIFY(first.isNull());
    QVERIFY(tip.isNull());
    QCOMPARE(scene.items(), QList<QGraphicsItem *>{other});

    // A null record or a kind without a creator adds nothing.
    scene.addCabinet(nullptr, DefaultCabinet);
    scene.addCabinet(records.first(), enum_CabinetType(9));
    QCOMPARE(scene.items().size(), 1);
    // The records outlive every fill and are freed here, as the scene does not take them over.
    qDeleteAll(records);
}

void TestCanvasItems::kindsBuildTheirItems()
{
    // Pairs each kind asked of the scene with the type() its item must report. A new kind needs a
    // line here to be covered.
    const struct {
        enum_CabinetType kind;
        int type;
    } cases[] = {
        {DefaultCabinet, CabinetBaseItemType},         {ErrorRateCabinet, ErrorRateCabinetItemType},
        {WithMonitorCardCabinet, MonitorCardConfigItemType}, {WithFanCabinet, FanCabinetItemType},
        {WithPowerSupplyCabinet, PowerSupplyCabinetItemType},
    };
    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(10, 20, 128, 128));
    for (const auto &c : cases) {
        // A fresh scene for each kind, because addCabinet() adds to what is there and first() must
        // be the item just made.
        ScreenCanvasScene scene;
        scene.addCabinet(record.data(), c.kind);
        QCOMPARE(scene.items().size(), 1);
        QCOMPARE(scene.items().first()->type(), c.type);
        QCOMPARE(scene.items().first()->pos(), QPointF(10, 20));
    }
}

void TestCanvasItems::itemWorksOnItsOwnCopy()
{
    auto *record = MonitorModelBuilder::cabinet(5, 6, 100, 80, 7);
    CabinetBaseItem item(record);
    // The record is changed before it is deleted, so an item that shared it would show 999 instead
    // of 100.
    record->setWidth(999);
    delete record;
    QCOMPARE(item.getCabinetInfo()->getWidth(), 100);
    QCOMPARE(item.getCabinetInfo()->getConnnectID(), quint16(7));
    // The rectangle is exactly the record's size, with no margin for the width of the border pen.
    // The record's position (5, 6) is not part of it.
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 100, 80));
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(item.flags() & QGraphicsItem::ItemIsMovable));
}

void TestCanvasItems::numberNeedsSixtyFiveSquare_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("connectId");
    QTest::addColumn<QString>("text"); // empty: no number

    // Both sides must reach 65. The first two rows each fail on one side only, the third is the
    // smallest cabinet with a number.
    QTest::newRow("64 x 200") << 64 << 200 << 0 << QString();
    QTest::newRow("200 x 64") << 200 << 64 << 0 << QString();
    QTest::newRow("65 x 65, first") << 65 << 65 << 0 << "1";
    // The number shown is the connect ID plus one. For 0xFFFF that is 65536, which no longer fits
    // the 16 bits of the ID, so the sum must be made in a wider type or it would show 0.
    QTest::newRow("no position") << 128 << 128 << 0xFFFF << "65536";
}

void TestCanvasItems::numberNeedsSixtyFiveSquare()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, connectId);
    QFETCH(QString, text);

    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, width, height, connectId));
    CabinetBaseItem item(record.data());
    const QImage got = render(&item);

    // What the cabinet looks like with the given number (or none).
    QImage expected(got.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    // The fill comes before the border, as the border lies on top of it. The right and bottom
    // lines of this rectangle fall just outside the image, for the item as for this copy.
    painter.fillRect(QRectF(0, 0, width, height), QColor(153, 153, 153));
    painter.setPen(QPen(QColor(84, 84, 84)));
    painter.drawRect(QRectF(0, 0, width, height));
    if (!text.isEmpty()) {
        // Starting from the application's font makes the comparison hold on any machine, whatever
        // font is installed. The point (5, 20) is the text's baseline, not its top.
        QFont font = QApplication::font();
        font.setPointSize(16);
        painter.setFont(font);
        painter.drawText(QPointF(5, 20), text);
    }
    painter.end();
    QCOMPARE(got, expected);
}

void TestCanvasItems::rotation()
{
    ScreenCanvasScene scene;
    MonitorModelBuilder::CabinetSpec spec;
    spec.x = 100;
    spec.y = 100;
    spec.width = 200;
    spec.height = 100;
    // The centre of the rectangle itself: 100 + 200 / 2 = 200 and 100 + 100 / 2 = 150.
    spec.centreX = 200;
    spec.centreY = 150;

    spec.angle = 0.0000005;
    QScopedPointer<CabinetInScreenModelData> almost(MonitorModelBuilder::cabinet(spec));
    scene.addCabinet(almost.data(), DefaultCabinet);
    // Has to be exactly 0: the comparison is relative, so even 0.0000005 would not pass for it.
    // Tiny angles must be dropped, not handed on to the item.
    QCOMPARE(scene.items().first()->rotation(), 0.0);

    spec.angle = 90;
    QScopedPointer<CabinetInScreenModelData> turned(MonitorModelBuilder::cabinet(spec));
    // This call replaces the unturned cabinet, so first() below is the turned one.
    scene.addCabinets({turned.data()}, DefaultCabinet);
    QGraphicsItem *item = scene.items().first();
    QCOMPARE(item->rotation(), 90.0);
    // Turned clockwise about (200, 150): 200 x 100 becomes 100 x 200 around it.
    const QRectF bounds = item->sceneBoundingRect();
    // Left is 200 - 100 / 2 = 150 and top 150 - 200 / 2 = 50. The tolerance is for the rounding in
    // the sine and cosine of the turn.
    QVERIFY2(qAbs(bounds.left() - 150) < 1e-6 && qAbs(bounds.top() - 50) < 1e-6, qPrintable(QString::number(bounds.left())));
    QVERIFY(qAbs(bounds.width() - 100) < 1e-6 && qAbs(bounds.height() - 200) < 1e-6);
    // The top-left corner goes to the top-right.
    const QPointF corner = item->mapToScene(QPointF(0, 0));
    // The corner lies (-100, -50) from the centre. With y pointing down, a clockwise quarter turn
    // makes that (50, -100), which is (250, 50) in the scene.
    QVERIFY(qAbs(corner.x() - 250) < 1e-6 && qAbs(corner.y() - 50) < 1e-6);

    // The static function must agree with the item on the same corner, but takes radians where the
    // record has degrees.
    const QPointF p = ScreenCanvasScene::calculatePositionAfterRotation(QPointF(100, 100), QPointF(200, 150), M_PI / 2);
    QVERIFY(qAbs(p.x() - 250) < 1e-9 && qAbs(p.y() - 50) < 1e-9);
}

void TestCanvasItems::hoverAndDoubleClickThroughTheView()
{
    ScreenCanvasView view;
    view.resize(600, 400);
    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(10, 20, 101, 51));
    view.scene()->addCabinets({record.data()}, DefaultCabinet);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Must come before the mapping below: viewport points worked out earlier would miss the item
    // once the view has scrolled.
    view.view()->centerOn(0, 0);
    CabinetBaseItem *item = cabinetItems(*view.scene()).first();
    QSignalSpy enter(item, &CabinetBaseItem::signal_itemHoverEnter);
    QSignalSpy leave(item, &CabinetBaseItem::signal_itemHoverLeave);
    QSignalSpy twice(item, &CabinetBaseItem::signal_itemDoubleClick);

    QWidget *viewport = view.view()->viewport();
    const QPoint inside = view.view()->mapFromScene(QPointF(40, 40));
    const QPoint outside = view.view()->mapFromScene(QPointF(300, 300));
    // Starts outside, so that the next move crosses the item's edge and counts as entering it.
    QTest::mouseMove(viewport, outside);
    QTest::mouseMove(viewport, inside);
    // Hover events may arrive through the event loop, so the check waits for the signal instead of
    // looking once.
    QTRY_COMPARE(enter.count(), 1);
    // The signal carries the middle of the item in the scene, not the mouse at (40, 40). The odd
    // sizes show that halves are cut off: 10 + 101 / 2 = 60 and 20 + 51 / 2 = 45.
    QCOMPARE(enter.at(0).at(0).toPointF(), QPointF(60, 45));
    QTest::mouseMove(viewport, outside);
    QTRY_COMPARE(leave.count(), 1);

    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, inside);
    // A double click is a series of presses and releases, yet the signal must come once. The
    // selection comes from the same clicks.
    QCOMPARE(twice.count(), 1);
    QVERIFY(item->isSelected());
}

void TestCanvasItems::offlineAndSelectedFills()
{
    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 90, 90));
    CabinetBaseItem item(record.data());
    const QColor background(153, 153, 153);
    const QColor offline(200, 40, 40);
    const QColor select(10, 20, 200);
    // 20 x 20 pixels, so a count of 400 means that the whole area has the colour.
    const QRect cornerArea(2, 60, 20, 20); // away from the number and the icon

    // Selection alone changes nothing: the mark and a colour are needed.
    QCOMPARE(countColour(render(&item, true), cornerArea, background), 400);
    item.setCabinetSelectColor(select);
    QCOMPARE(countColour(render(&item, true), cornerArea, background), 400);
    item.setIsSelect(true);
    // Now all three are there: the selected state, the mark and the colour. The next line takes
    // the state away again and the background must return.
    QCOMPARE(countColour(render(&item, true), cornerArea, select), 400);
    QCOMPARE(countColour(render(&item, false), cornerArea, background), 400);

    // The select mark is taken back first, so the fill seen below can only be the offline one.
    item.setIsSelect(false);
    item.setIsDrawOffline(true);
    item.setCabinetOfflineBorderColor(offline);
    const QImage image = render(&item);
    QCOMPARE(countColour(image, cornerArea, offline), 400);
    // The icon sits in the middle third (30..59): something else is drawn there.
    QVERIFY(countColour(image, QRect(30, 30, 30, 30), offline) < 900);
    // This area starts below the icon, so all 30 x 20 = 600 pixels must be plain fill.
    QCOMPARE(countColour(image, QRect(30, 62, 30, 20), offline), 600);
}

void TestCanvasItems::errorRateChartMaximum_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("maximum");

    // The chart's maximum is half of the largest value: 40 / 2 = 20, which is above the threshold
    // of 10.
    QTest::newRow("40, 20 over 10") << QList<int>{40, 20} << QList<int>() << 10 << 20;
    QTest::newRow("300") << QList<int>{300} << QList<int>() << 0 << 150;
    // The threshold raises the maximum when it is larger than half the values, here 4 / 2 = 2, but
    // counts for no more than 127.
    QTest::newRow("threshold 300") << QList<int>{4} << QList<int>() << 300 << 127;
    // 100 gives 50. The second list alone would give 4 / 2 = 2, but the item keeps the larger
    // maximum.
    QTest::newRow("never shrinks") << QList<int>{100, 80} << QList<int>{4, 2} << 0 << 50;
}

void TestCanvasItems::errorRateChartMaximum()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(int, threshold);
    QFETCH(int, maximum);

    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 128, 128));
    ErrorRateCabinetItem item(record.data());
    item.setLineValue(threshold);
    item.setListChartData(first);
    // The item is painted after each list, and the second list goes to the same item, so it meets
    // the maximum left by the first.
    render(&item);
    if (!second.isEmpty()) {
        item.setListChartData(second);
        render(&item);
    }
    QCOMPARE(item.chartMaximum(), maximum);
}

void TestCanvasItems::errorRateChartDrawing()
{
    const QColor white(255, 255, 255);
    {
        // 40 and 20 over 10 on 64 x 64, too small for the number: f = 39 / 20;
        // the first point at the top (y 10), the second and the dashed
        // threshold halfway, at 49 - 19 = 30.
        QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 64, 64));
        ErrorRateCabinetItem item(record.data());
        item.setListChartData({40, 20});
        item.setLineValue(10);
        const QImage image = render(&item);
        // The checks look for some white in a small area, not for a number of pixels, as smooth
        // lines blend with the background and the threshold is dashed.
        QVERIFY(countColour(image, QRect(9, 9, 3, 3), white) > 0);
        QVERIFY(countColour(image, QRect(17, 28, 4, 4), white) > 0);
        QVERIFY(countColour(image, QRect(12, 29, 40, 3), white) > 10);
        // Starts below the base line at y 49 and keeps off the border at the item's edge.
        QCOMPARE(countColour(image, QRect(1, 52, 62, 10), white), 0);
    }
    {
        // The same on 128 x 128, which shows its number "1" at (5, 20): the
        // chart's top comes below it, 6 pixels clear.
        QFont font = QApplication::font();
        font.setPointSize(16);
        const QRect number = QFontMetrics(font).tightBoundingRect(QStringLiteral("1")).translated(5, 20);
        // bottom() is the last row of the number, so the + 1 gives the first free row, and 6 more
        // are left clear.
        const int top = number.bottom() + 1 + 6;
        // The number must really push the chart down from its usual top at y 10; otherwise this
        // block would show nothing that the first did not.
        QVERIFY(top > 10);
        // The pixels for one unit, with the base line at y 113 and a maximum of 20. If top were
        // 27, f would be 86 / 20 = 4.3 and the halfway line at int(113 - 43) = 70.
        const double f = (113.0 - top) / 20.0;
        const int half = int(113 - 10 * f);
        QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 128, 128));
        ErrorRateCabinetItem item(record.data());
        item.setListChartData({40, 20});
        item.setLineValue(10);
        const QImage image = render(&item);
        QVERIFY(countColour(image, QRect(9, top - 1, 3, 3), white) > 0);
        QVERIFY(countColour(image, QRect(26, half - 2, 4, 4), white) > 0);
        QVERIFY(countColour(image, QRect(40, half - 1, 60, 3), white) > 10);
        // Nothing white on the number, nor below the chart's base line.
        QCOMPARE(countColour(image, number.adjusted(-1, -1, 1, 1), white), 0);
        QCOMPARE(countColour(image, QRect(1, 116, 126, 10), white), 0);
    }
    {
        // One value: only the threshold line, halfway as above.
        QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 64, 64));
        ErrorRateCabinetItem item(record.data());
        item.setListChartData({40});
        item.setLineValue(10);
        const QImage image = render(&item);
        // The place of the first point, at y 10, must stay empty: one value makes no line. It
        // still sets the maximum to 20, which keeps the threshold halfway.
        QCOMPARE(countColour(image, QRect(0, 0, 64, 27), white), 0);
        QVERIFY(countColour(image, QRect(12, 29, 40, 3), white) > 10);
    }
    {
        // Too small for a chart: the base drawing only.
        QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 63, 200));
        ErrorRateCabinetItem item(record.data());
        CabinetBaseItem base(record.data());
        item.setListChartData({40, 20, 60});
        // One pixel narrower than the chart drawn above. With three values given, only the width
        // can be what stops the chart.
        QCOMPARE(render(&item), render(&base));
    }
}

void TestCanvasItems::imageItemLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("imageSize"); // 0: no image
    QTest::addColumn<int>("radius");
    QTest::addColumn<QPoint>("badge");

    // The smaller side decides the image: up to 103 it is 32 pixels, from 104 on 64. The image is
    // centred, so it starts at 51 - 16 = 35, and the badge is centred on its right edge at 35 + 32
    // = 67.
    QTest::newRow("103 x 200") << 103 << 200 << 32 << 7 << QPoint(51 - 16 + 32, 100 - 16);
    QTest::newRow("104 x 104") << 104 << 104 << 64 << 11 << QPoint(52 - 32 + 64, 52 - 32);
    // Too small for an image, so the badge moves to the middle of the item, 63 / 2 = 31. At 15 x
    // 15 not even a badge is left, and its radius is 0.
    QTest::newRow("63 x 63") << 63 << 63 << 0 << 29 << QPoint(31, 31);
    QTest::newRow("15 x 15") << 15 << 15 << 0 << 0 << QPoint(0, 0);
}

void TestCanvasItems::imageItemLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, imageSize);
    QFETCH(int, radius);
    QFETCH(QPoint, badge);

    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, width, height));
    // The three kinds share one layout, so each row is checked on all of them. They are in no
    // scene and are freed at the end of the test.
    const QList<ImageBadgeCabinetItem *> items = {new FanCabinetItem(record.data()),
                                                  new PowerSupplyCabinetItem(record.data()),
                                                  new MonitorCardConfigItem(record.data())};
    for (ImageBadgeCabinetItem *item : items) {
        QCOMPARE(item->hasImage(), imageSize > 0);
        QCOMPARE(item->imageRect().size(), QSize(imageSize, imageSize));
        QCOMPARE(item->badgeRadius(), radius);
        // The badge sits on the image's top-right corner.
        QCOMPARE(item->badgeCentre(), badge);
        // The width is added to the left edge because right() of a QRect is one pixel less.
        if (imageSize > 0)
            QCOMPARE(item->badgeCentre(), item->imageRect().topLeft() + QPoint(imageSize, 0));
        if (radius > 0) {
            const QImage image = render(item);
            const QRect badgeArea(badge - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
            // A loose lower limit: the number and the smooth rim take up part of the red disc.
            QVERIFY(countColour(image, badgeArea, QColor(249, 64, 64)) > radius);
        }
        item->setNumber(12345);
        QCOMPARE(item->number(), 12345);
    }
    qDeleteAll(items);
}

void TestCanvasItems::unconfiguredImageItemDrawsOnlyTheBase()
{
    QScopedPointer<CabinetInScreenModelData> record(MonitorModelBuilder::cabinet(0, 0, 128, 128));
    FanCabinetItem fan(record.data());
    CabinetBaseItem base(record.data());
    // Shows first that the configured item draws more than the base. Without this, the equality
    // below could hold for an item that never draws its image.
    QVERIFY(render(&fan) != render(&base));
    fan.setIsConfigFan(false);
    QCOMPARE(render(&fan), render(&base));
    // Selected: the translucent blue tint over the whole item.
    const QImage selected = render(&fan, true);
    // The point lies outside the middle 64 x 64 pixels where the image would be, so the tint has
    // to reach beyond the image.
    QVERIFY(selected.pixelColor(100, 100) != render(&base).pixelColor(100, 100));
}

void TestCanvasItems::deletingTheSceneFreesEverything()
{
    auto *scene = new ScreenCanvasScene;
    const QList<CabinetInScreenModelData *> records = MonitorModelBuilder::grid(2, 2, 128, 128);
    scene->addCabinets(records, ErrorRateCabinet);
    // The records go before the scene does, which the items must survive on their own copies.
    qDeleteAll(records);
    QList<QPointer<QWidget>> widgets;
    QList<QPointer<CabinetBaseItem>> items;
    for (CabinetBaseItem *item : cabinetItems(*scene)) {
        auto *chart = new QWidget;
        auto *tip = new QWidget;
        // The error rate item holds two widgets: its own, set here, and that of the base class,
        // which only the qualified call on the next line reaches. The cast is right because the
        // scene was filled with this kind alone.
        static_cast<ErrorRateCabinetItem *>(item)->setWidget(chart);
        item->CabinetBaseItem::setWidget(tip);
        widgets << chart << tip;
        items << item;
    }
    // One delete has to free 4 items and 8 widgets; the pointers collected above turn null for
    // each one that is gone.
    delete scene;
    for (const auto &w : qAsConst(widgets))
        QVERIFY(w.isNull());
    for (const auto &i : qAsConst(items))
        QVERIFY(i.isNull());
}

// Needs the full QApplication, as the tests create widgets, show a view and use the application's
// font.
QTEST_MAIN(TestCanvasItems)
#include "tst_canvasitems.moc"
