// The edit area: placing cards, pairing by dragging and by the arrow,
// exchanging, parting, closing cards, and the view's zoom.
#include "hotbackupfixture.h"

#include "hotbackup/connectnetportpublic.h"
#include "hotbackup/hotbackupdevicewidget.h"
#include "hotbackup/hotbackupitems.h"
#include "hotbackup/hotbackupscene.h"
#include "hotbackup/hotbackupview.h"
#include "hotbackup/netportitems.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace HotBackupPorts;

namespace {
const QString kCom = QStringLiteral("COM3");

// Sends a move with the left button held, which QTest::mouseMove has no parameter for. A move
// event names no button as its cause, so the held one appears only in the set of pressed buttons.
void moveHeld(QWidget *viewport, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}
} // namespace

// Works on HotBackupView and its scene without the editor around them. Area bundles the two with
// helpers that place cards and drag them; cards reach the scene directly or hanging at the mouse,
// and pairing, exchanging and parting are then read from mapBackupInfoOuter, from the groups and
// from card positions. Relations end up in the shared netportTransportData store, which some tests
// fill or inspect. Tests that use the real mouse path call show() first, since scene points must
// map to a laid out viewport.
class TestHotBackupScene : public QObject
{
    Q_OBJECT
private:
    struct Area
    {
        HotBackupView view;
        HotBackupScene *scene() { return view.getScene(); }
        QWidget *viewport() { return view.graphicsView()->viewport(); }
        QPoint at(const QPointF &p) { return view.graphicsView()->mapFromScene(p); }
        // Places a card at once, without hanging it at the mouse. Returning the last item relies
        // on the scene adding new cards at the end of its list.
        HotBackupDeviceitem *place(DeviceBaseInfo *device)
        {
            scene()->addDeviceItem(new HotBackupDeviceWidget(device), false);
            return scene()->lsDeviceItem().last();
        }
        bool show()
        {
            view.resize(1400, 1000);
            view.show();
            return QTest::qWaitForWindowExposed(&view);
        }
        // Drags a card by its name, from its place to a scene point.
        void drag(HotBackupDeviceitem *item, const QPointF &to)
        {
            // The grip lies 100 right and 15 down from the corner of the card. The target is
            // therefore where the mouse ends, not where the corner of the card ends.
            const QPointF grip = item->scenePos() + QPointF(100, 15);
            QTest::mousePress(viewport(), Qt::LeftButton, {}, at(grip));
            // Moves in two steps, so that the scene sees the card on its way before it arrives and
            // is released.
            moveHeld(viewport(), at((grip + to) / 2));
            moveHeld(viewport(), at(to));
            QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
        }
    };

private slots:
    // Needed so that QSignalSpy can record the device pointers in the signals, which the tests
    // read back as values.
    void initTestCase() { qRegisterMetaType<DeviceBaseInfo *>(); }

    void gridPlaces()
    {
        HotBackupFixture f;
        Area area;
        QSignalSpy added(area.scene(), &HotBackupScene::signal_itemAdded);
        for (int i = 0; i < 11; ++i)
            area.place(f.device(kCom, i, 2));
        QCOMPARE(added.count(), 11);
        const auto items = area.scene()->lsDeviceItem();
        QCOMPARE(items.at(0)->pos(), QPointF(20, 20));
        // Ten cards fill a column, 182 apart: the tenth is at 20 + 9 * 182 = 1658. The eleventh
        // starts the next column, 538 further right.
        QCOMPARE(items.at(9)->pos(), QPointF(20, 1658));
        QCOMPARE(items.at(10)->pos(), QPointF(558, 20));
        QCOMPARE(items.at(0)->opacity(), 0.8);
    }

    void interactiveAddition()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 2);
        DeviceBaseInfo *b = f.device(kCom, 1, 2);
        Area area;
        QVERIFY(area.show());
        QSignalSpy added(area.scene(), &HotBackupScene::signal_itemAdded);
        QSignalSpy canceled(area.scene(), &HotBackupScene::signal_itemAddCanceled);
        // With true the card hangs at the mouse and is not yet placed; signal_itemAdded comes only
        // when it is put down, which is why one addition is counted at the end.
        area.scene()->addDeviceItem(new HotBackupDeviceWidget(a), true);
        HotBackupDeviceitem *pending = area.scene()->itemUnderAddition();
        QVERIFY(pending);
        // The same device again: the new card goes, the pending one stays.
        area.scene()->addDeviceItem(new HotBackupDeviceWidget(a), true);
        QCOMPARE(area.scene()->itemUnderAddition(), pending);
        QCOMPARE(area.scene()->lsDeviceItem().size(), 1);
        // Another device cancels the first.
        area.scene()->addDeviceItem(new HotBackupDeviceWidget(b), true);
        QCOMPARE(canceled.count(), 1);
        // The signal names the device whose card was dropped, so that a listener can offer that
        // device again.
        QCOMPARE(canceled.at(0).at(0).value<DeviceBaseInfo *>(), a);
        // A right-button press cancels; a left press places at the mouse.
        QTest::mouseMove(area.viewport(), area.at(QPointF(300, 300)));
        QTest::mouseClick(area.viewport(), Qt::RightButton, {}, area.at(QPointF(300, 300)));
        QCOMPARE(canceled.count(), 2);
        QVERIFY(area.scene()->lsDeviceItem().isEmpty());
        area.scene()->addDeviceItem(new HotBackupDeviceWidget(b), true);
        QTest::mouseMove(area.viewport(), area.at(QPointF(300, 300)));
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, area.at(QPointF(300, 300)));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).value<DeviceBaseInfo *>(), b);
        QCOMPARE(area.scene()->lsDeviceItem().first()->pos(), QPointF(300, 300));
        // Deleting everything while a card hangs at the mouse forgets it.
        area.scene()->addDeviceItem(new HotBackupDeviceWidget(a), true);
        area.scene()->deleteAllDeviceItems(false);
        QVERIFY(!area.scene()->itemUnderAddition());
        // There is nothing to compare after this move. It would reach the deleted card if the
        // scene still kept it as the one under addition.
        QTest::mouseMove(area.viewport(), area.at(QPointF(310, 310)));
    }

    void dragMakesPairExchangeAndPart()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        DeviceBaseInfo *b = f.device(kCom, 1, 4);
        DeviceBaseInfo *other = f.device(QStringLiteral("COM5"), 0, 4);
        Area area;
        HotBackupDeviceitem *ia = area.place(a);
        HotBackupDeviceitem *ib = area.place(b);
        HotBackupDeviceitem *ic = area.place(other);
        QVERIFY(area.show());

        // A card of another communication port never pairs.
        area.drag(ic, QPointF(120, 60));
        // The card was dropped on top of the first one, as in the drag below that does make a
        // pair, so only the different communication port stands in the way.
        QVERIFY(area.scene()->mapBackupInfoOuter().isEmpty());
        // Takes the third card out of the way, so that the next drag can only meet the first one.
        ic->setPos(20, 600);

        // The second card starts at (20, 202), so the mouse goes from y 217 up to y 100, well over
        // the first card.
        area.drag(ib, QPointF(120, 100));
        // The card that is dragged becomes the backup of the card it is dropped on; the map leads
        // from master to backup.
        QCOMPARE(area.scene()->mapBackupInfoOuter().value(a), b);
        QCOMPARE(area.scene()->groups().size(), 1);
        QCOMPARE(ia->pos(), QPointF(20, 20));
        // The backup snaps below its master: 20 plus the card height of 141 plus a gap of 30 gives
        // 191, wherever the mouse let go.
        QCOMPARE(ib->pos(), QPointF(20, 20 + 141 + 30));
        QVERIFY(ia->isMaster() && ib->isSlave());
        QVERIFY(ia->getDeviceWidget()->isBackUp());
        // One relation for each of the four ports.
        QCOMPARE(ia->getDeviceWidget()->getLsBackInfo().size(), 4);

        // The exchange button between the two cards swaps them.
        HotBackupGroupItem *group = area.scene()->groups().first();
        const QPointF exchange = group->exchangeItem()->scenePos();
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, area.at(exchange));
        // After the exchange the map is keyed by the new master, and no entry for the old one may
        // remain. The cards trade places as well, so the master is still on top.
        QCOMPARE(area.scene()->mapBackupInfoOuter().value(b), a);
        QVERIFY(!area.scene()->mapBackupInfoOuter().contains(a));
        QCOMPARE(ib->pos(), QPointF(20, 20));
        QCOMPARE(ia->pos(), QPointF(20, 191));

        // Moving the master moves the frame and its buttons along.
        const QPointF before = group->closeItem()->scenePos();
        // After the exchange this card is the master. It goes from (20, 20) to (60, 40), so the
        // buttons have to move by (40, 20).
        ib->setPos(60, 40);
        QCOMPARE(group->closeItem()->scenePos(), before + QPointF(40, 20));

        // The close button parts the pair.
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, area.at(group->closeItem()->scenePos()));
        QVERIFY(area.scene()->groups().isEmpty());
        QVERIFY(area.scene()->mapBackupInfoOuter().isEmpty());
        QVERIFY(!ia->getDeviceWidget()->isBackUp());
        // Parting must clear both sides: the group and map entry in the scene, and the marks on
        // the cards, or the cards could not be paired again.
        QVERIFY(!ib->getHasMasterOrSlaveDevice());
    }

    void arrowMakesPair()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        DeviceBaseInfo *b = f.device(kCom, 1, 4);
        Area area;
        HotBackupDeviceitem *ia = area.place(a);
        HotBackupDeviceitem *ib = area.place(b);
        QVERIFY(area.show());
        // The arrow starts a line that follows the mouse, and the click on another card ends it.
        // The card whose arrow was used becomes the backup, the clicked one the master, just as
        // with dragging.
        ib->getDeviceWidget()->slot_rightArrowClicked();
        QVERIFY(area.scene()->connectingLine()->isVisible());
        const QPointF target = ia->scenePos() + QPointF(100, 15);
        QTest::mouseMove(area.viewport(), area.at(target));
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, area.at(target));
        QVERIFY(!area.scene()->connectingLine()->isVisible());
        QCOMPARE(area.scene()->mapBackupInfoOuter().value(a), b);
    }

    void arrowRefusedForADeviceWithLinks()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        Area area;
        HotBackupDeviceitem *ia = area.place(a);
        // One stored link is enough to refuse the arrow, even one that stays inside the same
        // device. The view need not be shown, since the visibility of a scene item does not depend
        // on the window.
        netportTransportData::getInstance()->addDataToBackUpList(HotBackupFixture::relation(kCom, 0, 0, 0, 2));
        ia->getDeviceWidget()->slot_rightArrowClicked();
        QVERIFY(!area.scene()->connectingLine()->isVisible());
    }

    // Three links on devices with four ports are not a pair, so this covers closing a card that is
    // tied to another by single links only.
    void closingAMasterOfThreeLinks()
    {
        HotBackupFixture f;
        DeviceBaseInfo *a = f.device(kCom, 0, 4);
        DeviceBaseInfo *b = f.device(kCom, 1, 4);
        Area area;
        const HotBackupRelationMap map = f.map({HotBackupFixture::relation(kCom, 0, 0, 1, 0),
                                                HotBackupFixture::relation(kCom, 0, 1, 1, 1),
                                                HotBackupFixture::relation(kCom, 0, 2, 1, 2)});
        // The two Advance calls only prepare; initBackupItems then creates the cards and puts the
        // relations into the store, so it has to come last.
        area.scene()->setMapBackupInfoOuterAdvance({a, b});
        area.scene()->setBackUpInfoAdvance(map);
        area.scene()->initBackupItems();
        QCOMPARE(netportTransportData::getInstance()->getNetPortBackUpList().size(), 3);
        HotBackupDeviceitem *ia = nullptr;
        HotBackupDeviceitem *ib = nullptr;
        for (HotBackupDeviceitem *item : area.scene()->lsDeviceItem())
            (item->getDeviceWidget()->getDeviceInfo() == a ? ia : ib) = item;
        QVERIFY(ia && ib);
        // Port type 2 marks a port that is used as a backup; the loop at the end expects 0 for the
        // same port once it is free.
        QCOMPARE(ib->getDeviceWidget()->getLsPort().at(1)->getCurrentPortType(), 2);
        QVERIFY(area.show());
        QTest::mouseClick(ia->getDeviceWidget()->deleteButton(), Qt::LeftButton);
        // Closing the master must remove its links from the store too, or the remaining card would
        // point to a device that is no longer in the area.
        QVERIFY(netportTransportData::getInstance()->getNetPortBackUpList().isEmpty());
        QCOMPARE(area.scene()->lsDeviceItem(), QList<HotBackupDeviceitem *>{ib});
        for (int port = 0; port < 3; ++port) {
            netportitems *item = ib->getDeviceWidget()->getLsPort().at(port);
            QCOMPARE(item->getCurrentPortType(), 0);
            // A freed port has to accept a new drag again; resetting only its type would leave it
            // blocked.
            QVERIFY(item->getUpNetport()->isCanDrag());
        }
    }

    void deleteAllSignalsOnlyWhenNotDestroying()
    {
        HotBackupFixture f;
        Area area;
        HotBackupDeviceitem *ia = area.place(f.device(kCom, 0, 2));
        HotBackupDeviceitem *ib = area.place(f.device(kCom, 1, 2));
        QSignalSpy first(ia->getDeviceWidget(), &HotBackupDeviceWidget::signal_deleteDevice);
        QSignalSpy second(ib->getDeviceWidget(), &HotBackupDeviceWidget::signal_deleteDevice);
        area.scene()->deleteAllDeviceItems(false);
        // One signal from each card, counted together because the order does not matter.
        QCOMPARE(first.count() + second.count(), 2);
        QVERIFY(area.scene()->lsDeviceItem().isEmpty());
        HotBackupDeviceitem *ic = area.place(f.device(kCom, 2, 2));
        QSignalSpy third(ic->getDeviceWidget(), &HotBackupDeviceWidget::signal_deleteDevice);
        // With true, the form for destroying the scene, the cards go silently, so no listener is
        // called while things are being torn down.
        area.scene()->deleteAllDeviceItems(true);
        QCOMPARE(third.count(), 0);
    }

    void itemsStayInsideTheScene()
    {
        HotBackupFixture f;
        Area area;
        HotBackupDeviceitem *master = area.place(f.device(kCom, 0, 2));
        HotBackupDeviceitem *slave = area.place(f.device(kCom, 1, 2));
        master->setIsMaster(true);
        slave->setIsSlave(true);
        // A master keeps room for its backup below it. Of the scene height of 10000 it leaves 314
        // under its top, enough for two cards of 141 and the gap of 30, which need 312.
        master->setPos(-40, 9900);
        QCOMPARE(master->pos(), QPointF(0, 9686));
        // A backup keeps room for its master above it in the same way: 141 + 30 = 171, so it
        // cannot go higher than 172.
        slave->setPos(20, 0);
        QCOMPARE(slave->pos(), QPointF(20, 172));
        // A card that still hangs at the mouse is not held inside, so it can follow the pointer
        // past the edge.
        slave->setIsAdding(true);
        slave->setPos(-5, -5);
        QCOMPARE(slave->pos(), QPointF(-5, -5));
    }

    void pairLines()
    {
        HotBackupFixture f;
        Area area;
        HotBackupDeviceitem *master = area.place(f.device(kCom, 0, 8));
        HotBackupDeviceitem *slave = area.place(f.device(kCom, 1, 8));
        HotBackupGroupItem group;
        group.addDeviceItem(master, slave);
        // One line for each of the eight ports and four that do not depend on ports; the pair
        // without ports below has just those four.
        QCOMPARE(group.lsLines().size(), 12);
        QCOMPARE(group.lineSegments().at(0).x1(), 53.0);
        // Port lines come first and in port order, 54 apart: 53 + 7 * 54 = 431.
        QCOMPARE(group.lineSegments().at(7).x1(), 431.0);
        QCOMPARE(group.lineSegments().at(0).y1(), 141.0 + 3);
        HotBackupGroupItem empty;
        HotBackupDeviceitem *none1 = area.place(f.device(kCom, 2, 0));
        HotBackupDeviceitem *none2 = area.place(f.device(kCom, 3, 0));
        empty.addDeviceItem(none1, none2);
        QCOMPARE(empty.lsLines().size(), 4);
    }

    void zoomSteps()
    {
        HotBackupView view;
        QSignalSpy changed(&view, &HotBackupView::scaleChanged);
        QVERIFY(!view.canZoomIn());
        QVERIFY(view.canZoomOut());
        QVERIFY(!view.canRestoreView());
        for (int i = 0; i < 6; ++i)
            view.zoomOut();
        QVERIFY(!view.canZoomOut());
        QCOMPARE(view.currentScale(), double(0.4f));
        for (int i = 0; i < 6; ++i)
            view.zoomIn();
        QVERIFY(!view.canZoomIn());
        // Going down and up again must land on 1.0 itself. The small drift of repeated float sums,
        // around one ten-millionth, would already fail this comparison.
        QCOMPARE(view.currentScale(), 1.0);
        // Each of the twelve steps reports once.
        QCOMPARE(changed.count(), 12);
        view.zoomOut();
        view.restoreView();
        QVERIFY(view.graphicsView()->transform().isIdentity());
        QVERIFY(!view.canRestoreView());
        changed.clear();
        // With no cards in the area there is nothing to fit, so the scale stays at 1.0, but the
        // change is still reported. The spy was cleared before, so earlier steps do not count.
        view.zoomTofit();
        QCOMPARE(view.currentScale(), 1.0);
        QVERIFY(changed.count() >= 1);
    }

    void itemsRectStaysInTheScene()
    {
        HotBackupFixture f;
        Area area;
        HotBackupDeviceitem *item = area.place(f.device(kCom, 0, 2));
        // Switches off the limits on the position, so the card can be put partly outside. Its
        // lower edge would lie beyond 10000, and the calculated rectangle has to be cut back to
        // the scene on both sides.
        item->setIsAdding(true);
        item->setPos(-100, 9950);
        const QRectF rect = area.view.calculateItemsRect();
        QVERIFY(rect.left() >= 0);
        QVERIFY(rect.bottom() <= 10000);
    }
};

QTEST_MAIN(TestHotBackupScene)
#include "tst_hotbackupscene.moc"
