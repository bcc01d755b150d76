// Scene and items of the multi-batch screen views.
#include "multibatchgraphics.h"
#include "multibatchviewcontentwidget.h"
#include "viewfixture.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {
// Paints one item straight into an image, without view or scene, so that a test can read exact
// pixels with no scaling or scrolling in between.
QImage render(MultiBatchGraphicsItem *item, bool selected)
{
    // One extra pixel each way leaves room for a line drawn along the right and bottom edge: a 128
    // by 128 item gets an image of 129 by 129.
    QImage image(item->boundingRect().size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // The selection is passed through the style option alone. The item itself is never selected,
    // so the test also shows which of the two paint() goes by.
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    return image;
}

// Counts exact matches only, so blended pixels at the edge of a letter are left out. QRect's
// bottom() and right() are the last pixels inside, hence the <= in both loops.
int countColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}
} // namespace

class TestMultiBatchGraphics : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so that no test sees session data left by the one before.
    void init() { freshSession(); }

    void itemTypeAndGeometry()
    {
        TwoScreens fx;
        MultiBatchGraphicsScene scene;
        scene.addCabinets({fx.grid.at(1), nullptr, fx.rotated});
        // The null entry is passed over, not turned into an empty item: three entries give two
        // items.
        QCOMPARE(scene.createdItems().size(), 2);
        auto *item = static_cast<MultiBatchGraphicsItem *>(scene.createdItems().first());
        // QGraphicsItem::UserType is 65536, so this is the user type 20. Code that sorts items by
        // type() depends on the number staying as it is.
        QCOMPARE(item->type(), 65556);
        QCOMPARE(item->pos(), QPointF(228, 50));
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 128, 128));
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->acceptHoverEvents());
    }

    // The rows sit on both sides of a tolerance of 1e-6. Angles nearer to zero than that, positive
    // or negative, count as not rotated.
    void rotation_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("within 1e-6") << 0.9e-6 << false;
        QTest::newRow("negative within") << -0.9e-6 << false;
        QTest::newRow("just beyond") << 2e-6 << true;
        QTest::newRow("ninety") << 90.0 << true;
    }

    void rotation()
    {
        QFETCH(double, angle);
        QFETCH(bool, rotated);
        CabinetInfo cabinet;
        cabinet.setPositionX(600);
        cabinet.setPositionY(50);
        cabinet.setRotationAngle(float(angle));
        cabinet.setRotationCenter(QPointF(664, 82));
        MultiBatchGraphicsScene scene;
        scene.addCabinet(&cabinet);
        auto *item = scene.createdItems().first();
        QCOMPARE(item->rotation() != 0.0, rotated);
        // The centre is given in scene coordinates and the origin in the item's own, so the
        // position is taken off: 664 - 600 = 64 and 82 - 50 = 32.
        if (rotated)
            QCOMPARE(item->transformOriginPoint(), QPointF(64, 32));
    }

    void paintsKindsInOrderAndNothingWhenSelected()
    {
        CabinetInfo cabinet(128, 128);
        MultiBatchGraphicsItem item(true, &cabinet, nullptr);
        // Kinds 1 and 6 overlap at (20..29); the later kind covers the earlier.
        for (int kind = 1; kind <= 6; ++kind)
            item.setCabinetItemBgColor(enum_ItemBgColor(kind), {QRect(kind * 10, 10, 20, 20)});
        // Kind k fills x from 10k to 10k + 19. So x = 15 lies in kind 1 alone, 25 in kinds 1 and
        // 2, 55 in kinds 4 and 5, and 65 in kinds 5 and 6.
        const QImage image = render(&item, false);
        // This point lies below all the rectangles and shows the plain background.
        QCOMPARE(image.pixelColor(5, 50), QColor(218, 218, 218));
        QCOMPARE(image.pixelColor(15, 15), QColor(217, 211, 36));
        QCOMPARE(image.pixelColor(25, 15), QColor(204, 138, 10));
        QCOMPARE(image.pixelColor(65, 15), QColor(9, 107, 11));
        QCOMPARE(image.pixelColor(55, 15), QColor(113, 79, 199));
        const QImage selected = render(&item, true);
        // Two points that differ in colour when unselected now share the selection colour, so the
        // kinds are not painted at all.
        QCOMPARE(selected.pixelColor(15, 15), QColor(76, 184, 254));
        QCOMPARE(selected.pixelColor(65, 15), QColor(76, 184, 254));
        QCOMPARE(selected.pixelColor(0, 0), QColor(84, 84, 84));
        // A kind outside 0..6 changes nothing.
        item.setCabinetItemBgColor(enum_ItemBgColor(7), {QRect(0, 0, 128, 128)});
        // Compares the whole image. The rectangle given with kind 7 covers the entire item, so any
        // use of it would show.
        QCOMPARE(render(&item, false), image);
    }

    void lampItemPaintsItsKind()
    {
        CabinetInfo cabinet(128, 128);
        auto *panel = new LampPanelInfo;
        panel->setLampPanelX(82);
        panel->setLampPanelY(50);
        panel->setLampPanelWidth(32);
        panel->setLampPanelHeight(20);
        MultiBatchGraphicsItem item(false, &cabinet, panel);
        // With a lamp panel the item takes its place and size from the panel, not from the 128 by
        // 128 cabinet it belongs to.
        QCOMPARE(item.pos(), QPointF(82, 50));
        QCOMPARE(item.boundingRect(), QRectF(0, 0, 32, 20));
        item.setLampItemBgColor(BgApply, {QRect(0, 0, 32, 20)});
        QCOMPARE(item.ItemBgColor(), int(BgApply));
        QCOMPARE(render(&item, false).pixelColor(10, 10), QColor(204, 138, 10));
    }

    // The text needs more than 64 pixels, a connection other than 65535 and a device id other than
    // 255. The last three rows break one condition each.
    void labels_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("connect");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wired 128") << 128 << 0 << 0 << true;
        QTest::newRow("65 px") << 65 << 0 << 0 << true;
        QTest::newRow("64 px") << 64 << 0 << 0 << false;
        QTest::newRow("not connected") << 128 << 65535 << 0 << false;
        QTest::newRow("no sending card") << 128 << 0 << 255 << false;
    }

    void labels()
    {
        QFETCH(int, size);
        QFETCH(int, connect);
        QFETCH(int, deviceId);
        QFETCH(bool, shown);
        // The id passes through a signed 8-bit type, so 255 arrives as -1. The item has to
        // recognise it as no sending card all the same.
        DeviceBaseInfo device(1, QStringLiteral("COM1"), qint8(deviceId), true, 4);
        CabinetInfo cabinet{uint(size), uint(size)};
        cabinet.setDeviceinfo(&device);
        cabinet.setUnPortID(0);
        cabinet.setUnConnectID(quint16(connect));
        MultiBatchGraphicsItem item(true, &cabinet, nullptr);
        const QImage image = render(&item, false);
        // The area is inset from the edges, so that an outline in the same grey is not counted as
        // text. For size 64 it covers x from 3 to 58 and y from 5 to 54.
        const int textPixels = countColour(image, QRect(3, 5, size - 8, 50), QColor(84, 84, 84));
        // Asks only whether there is text. The exact number of pixels would change with the font.
        QCOMPARE(textPixels > 0, shown);
    }

    void contextMenuOnEmptySpaceDeselects()
    {
        TwoScreens fx;
        MultiBatchViewContentWidget content;
        content.resize(900, 600);
        content.show();
        content.initData(fx.a->cabinets);
        MultiBatchGraphicsScene *scene = content.cabinetScene();
        // Switched on by hand, so the check after the click can show that the deselection leaves
        // the action's state alone.
        scene->addToApplyAreaAction()->setEnabled(true);
        for (QGraphicsItem *item : scene->createdItems())
            item->setSelected(true);
        // Created after the items were selected, so only signals caused by the context menu event
        // can be counted.
        QSignalSpy selected(scene, &MultiBatchGraphicsScene::signal_itemSelected);
        MultiBatchGraphicsView *view = content.graphicsCabinetView();
        const QPoint empty(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, empty, view->viewport()->mapToGlobal(empty));
        // Sent straight to the viewport, because simulated mouse clicks do not produce a context
        // menu event on every platform.
        QApplication::sendEvent(view->viewport(), &event);
        QVERIFY(scene->selectedItems().isEmpty());
        // The deselection is silent: the selection becomes empty, yet signal_itemSelected is not
        // sent.
        QCOMPARE(selected.count(), 0);
        QVERIFY(scene->sceneMenu()->isVisible());
        QVERIFY(scene->addToApplyAreaAction()->isEnabled());
        // The menu opens without blocking, so the test has to close it. An open popup would go on
        // catching the mouse and keys of later tests.
        scene->sceneMenu()->hide();
    }

    void contextMenuOnSelectedKeepsSelection()
    {
        TwoScreens fx;
        MultiBatchViewContentWidget content;
        content.resize(900, 600);
        content.show();
        content.initData(fx.a->cabinets);
        MultiBatchGraphicsScene *scene = content.cabinetScene();
        const QList<QGraphicsItem *> items = scene->createdItems();
        items.at(0)->setSelected(true);
        items.at(1)->setSelected(true);
        QSignalSpy selected(scene, &MultiBatchGraphicsScene::signal_itemSelected);
        MultiBatchGraphicsView *view = content.graphicsCabinetView();
        // Item centres are in scene coordinates and the event needs viewport ones. Mapping through
        // the view takes in its scroll position and scale.
        const QPoint at = view->mapFromScene(items.at(1)->sceneBoundingRect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QCOMPARE(scene->selectedItems().size(), 2);
        // The two selected items are reported with a single signal, not one each.
        QCOMPARE(selected.count(), 1);
        QVERIFY(scene->sceneMenu()->isVisible());
        scene->sceneMenu()->hide();

        // An unselected item under the cursor becomes the selection.
        const QPoint other = view->mapFromScene(items.at(3)->sceneBoundingRect().center());
        QContextMenuEvent second(QContextMenuEvent::Mouse, other, view->viewport()->mapToGlobal(other));
        QApplication::sendEvent(view->viewport(), &second);
        // The two items selected before have to drop out: a click on a third one replaces the
        // selection and does not add to it.
        QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{items.at(3)});
        scene->sceneMenu()->hide();
    }

    void menuActionsEmitTheirSignals()
    {
        MultiBatchGraphicsScene scene;
        QCOMPARE(scene.sceneMenu()->actions().size(), 4);
        for (QAction *action : scene.sceneMenu()->actions())
            QVERIFY(!action->isEnabled());
        QSignalSpy add(&scene, &MultiBatchGraphicsScene::signal_addToSampleAreaAction);
        QSignalSpy remove(&scene, &MultiBatchGraphicsScene::signal_removeApplyAreaAction);
        // The actions start disabled, as checked above, so these two are enabled before they are
        // triggered.
        scene.setAddToSampleAreaActionIsEnable(true);
        scene.setRemoveApplyAreaActionIsEnable(true);
        scene.addToSampleAreaAction()->trigger();
        scene.removeApplyAreaAction()->trigger();
        QCOMPARE(add.count(), 1);
        QCOMPARE(remove.count(), 1);
    }

    void doubleClickRelayOnlyForCabinets()
    {
        TwoScreens fx;
        MultiBatchViewContentWidget content;
        content.resize(900, 600);
        content.show();
        content.initData(fx.b->cabinets.mid(0, 1));
        QSignalSpy relay(content.cabinetScene(), &MultiBatchGraphicsScene::signal_itemDoubleClick);
        MultiBatchGraphicsView *view = content.graphicsCabinetView();
        auto *item = content.cabinetScene()->createdItems().first();
        const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(relay.count(), 1);
        // The double click has a second effect: the content widget leaves cabinet mode. The lamp
        // scene used below gets its items through this switch.
        QVERIFY(!content.isCabinetMode());
        // In the lamp-panel view a double click reaches nobody.
        QSignalSpy lampRelay(content.lampScene(), &MultiBatchGraphicsScene::signal_itemDoubleClick);
        auto *lamp = static_cast<MultiBatchGraphicsItem *>(content.lampScene()->createdItems().first());
        QSignalSpy own(lamp, &MultiBatchGraphicsItem::signal_itemDoubleClick);
        const QPoint lampAt = content.lampGraphicsView()->mapFromScene(lamp->sceneBoundingRect().center());
        QTest::mouseDClick(content.lampGraphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier, lampAt);
        // The lamp item does send its own signal. It is the lamp scene that does not pass it on,
        // which the next line checks.
        QCOMPARE(own.count(), 1);
        QCOMPARE(lampRelay.count(), 0);
    }

    void clickSelectsOnReleaseAndReportsSelection()
    {
        TwoScreens fx;
        MultiBatchViewContentWidget content;
        content.resize(900, 600);
        content.show();
        content.initData(fx.a->cabinets);
        MultiBatchGraphicsScene *scene = content.cabinetScene();
        MultiBatchGraphicsView *view = content.graphicsCabinetView();
        QSignalSpy selected(scene, &MultiBatchGraphicsScene::signal_itemSelected);
        const QList<QGraphicsItem *> items = scene->createdItems();
        const QPoint first = view->mapFromScene(items.at(0)->sceneBoundingRect().center());
        const QPoint second = view->mapFromScene(items.at(1)->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first);
        QCOMPARE(scene->selectedItems(), QList<QGraphicsItem *>{items.at(0)});
        // With Control held, the click adds to the selection where a plain click would replace it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
        QCOMPARE(scene->selectedItems().size(), 2);
        // One report for each click, although the second click ends with two items selected.
        QCOMPARE(selected.count(), 2);
    }
};

// The items and views need a running QApplication, which this macro creates along with main().
QTEST_MAIN(TestMultiBatchGraphics)
#include "tst_multibatchgraphics.moc"
