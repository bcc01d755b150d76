/*
 * Drives ScreenScene and the editor items on it through their public calls, with no view attached.
 * A test builds its own scene, puts cabinets on it with the fixture helpers, calls the scene and
 * then compares positions, records, the undo stack, menu states and emitted signals. Where a call
 * should be reversible, the test steps the undo stack back and compares with values read or known
 * beforehand. The scene also has static state shared by its instances, such as the port cards
 * query and the dragged-over cabinet, so order between tests would matter without the reset that
 * runs first.
 */
#include "scenefixture.h"

#include "editor/devicecontrol.h"
#include "editor/groupcontrol.h"
#include "editor/linecontrol.h"
#include "editor/opacitycontrol.h"
#include "editor/rotationcontrols.h"
#include "editor/selectrectcontrol.h"

#include <QAction>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

// QtTest finds the tests by their slot names. A slot ending in _data fills the table for the test
// of the same name, which then runs once per row and reads its row with QFETCH.
class TstScreenScene : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so a static
    // value set through one scene is dealt with before the next scene is built.
    void init() { ScreenScene::resetProcessState(); }
    void gridDrawableFollowsScale();
    void settingsReachCabinetsAndRectangle();
    void removeItemRules();
    void cabinetBackOnTheCanvasTakesTheScreensName();
    void groupSelectionFromSceneChange();
    void regionOfRotatedCabinet();
    void regionOfNothing();
    void smallMoveRecordsNothing();
    void dragUndoMovesHandlesBack();
    void hiddenHandlesAreNoItems();
    void everyCabinetWidensWhileCabinetsMove();
    void cabinetsOffTheCanvasFollowSettings();
    void centreMarkFoundUnderThePointer_data();
    void centreMarkFoundUnderThePointer();
    void partOfGroupMovedAndUndone();
    void wholeRotatedGroupMovesItsCentre();
    void typedPositionAlwaysRecorded();
    void addDirection_data();
    void addDirection();
    void drawnBlocks_data();
    void drawnBlocks();
    void limitMessage();
    void hugeBlockDoesNotWrap();
    void portQueries();
    void wizardPlacementUnwired();
    void canvasMenuStates();
    void cabinetMenuStates();
    void portDragAfterTheEnteredCabinetIsGone();
};

namespace {

// A drag of a drawer port moved over the canvas to `at`, as the view passes
// it on.
void dragPortTo(QGraphicsScene *scene, const QPointF &at, QMimeData *mime)
{
    // The move is sent without a preceding drag-enter, so the scene has to find the cabinet under
    // the point from the move alone.
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    move.setScenePos(at);
    move.setMimeData(mime);
    move.setPossibleActions(Qt::CopyAction);
    move.setProposedAction(Qt::CopyAction);
    // sendEvent delivers at once, so the event can live on the stack. The mime data stays with the
    // caller, who must keep it alive during the call.
    QCoreApplication::sendEvent(scene, &move);
}

} // namespace

// The limit lies at five view pixels per grid cell: 10 units at scale 0.5 give 5 and the grid is
// drawable, at 0.49 they give 4.9 and it is not. Switching the grid off and on must not forget the
// scale. RestoreView is offered only once the scale differs from 1.0.
void TstScreenScene::gridDrawableFollowsScale()
{
    ScreenScene scene(1, QString());
    scene.moveWidth(10);
    scene.moveHeight(10);
    scene.showGrid(true);
    scene.viewScaleChanged(0.5);
    QVERIFY(scene.isGridDrawable());
    scene.viewScaleChanged(0.49);
    QVERIFY(!scene.isGridDrawable());
    scene.showGrid(false);
    scene.showGrid(true);
    QVERIFY(!scene.isGridDrawable());
    scene.viewScaleChanged(1.0);
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::RestoreView)->isEnabled());
    scene.viewScaleChanged(1.2);
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::RestoreView)->isEnabled());
}

// Settings made after a cabinet was placed must still reach it, both the item (receive info,
// scale) and its record (screen name).
void TstScreenScene::settingsReachCabinetsAndRectangle()
{
    ScreenScene scene(1, QString());
    CabinetControl *cabinet = placeCabinet(&scene, QPointF(100, 100));
    QVERIFY(!cabinet->showsReceiveInfo());
    scene.showReciveInfo(true);
    QVERIFY(cabinet->showsReceiveInfo());
    scene.setScale(0.5);
    QCOMPARE(cabinet->getScale(), 0.5);
    QSignalSpy changed(&scene, &ScreenScene::signal_screenDataChanged);
    scene.screenDataChanged();
    QCOMPARE(changed.count(), 1);
    scene.setScreenName(QStringLiteral("Hall"));
    QCOMPARE(cabinet->cabinetInfo()->getScreenName(), QStringLiteral("Hall"));
    QSignalSpy added(&scene, &ScreenScene::addHaveDeviceCabinet);
    // The only cabinet here was placed without wiring, so a change of the undo stack has no
    // cabinet with a device to report.
    scene.undoStackChangedSlot(0);
    QCOMPARE(added.count(), 0);
}

// Undo takes a cabinet off the canvas and redo gives it back; a rename in
// between must reach it, or the saved screen opens under its old name.
void TstScreenScene::cabinetBackOnTheCanvasTakesTheScreensName()
{
    ScreenScene scene(1, QString());
    scene.setScreenName(QStringLiteral("Screen 1"));
    CabinetControl *kept = placeCabinet(&scene, QPointF(0, 0));
    CabinetControl *away = placeCabinet(&scene, QPointF(128, 0));
    scene.myRemoveItem(away, true);
    scene.setScreenName(QStringLiteral("Hall"));
    scene.myAddItem(away, true);
    QCOMPARE(kept->cabinetInfo()->getScreenName(), QStringLiteral("Hall"));
    QCOMPARE(away->cabinetInfo()->getScreenName(), QStringLiteral("Hall"));
}

// Wires three cabinets in a row on one port, then takes the lines away one by one. A cabinet
// belongs to its device frame as long as some line still holds it, and the frame ends with its
// last cabinets.
void TstScreenScene::removeItemRules()
{
    ScreenScene scene(1, QString());
    // A null item must be accepted and ignored.
    scene.myRemoveItem(nullptr, true);
    CabinetControl *a = placeWiredCabinet(&scene, QPointF(0, 0), 2, 0);
    CabinetControl *b = placeWiredCabinet(&scene, QPointF(128, 0), 2, 1);
    CabinetControl *c = placeWiredCabinet(&scene, QPointF(256, 0), 2, 2);
    auto *ab = new LineControl(a, b);
    scene.myAddItem(ab, true);
    auto *bc = new LineControl(b, c);
    scene.myAddItem(bc, true);
    // Three cabinets wired to the same device share one entry, not one each.
    QCOMPARE(scene.getDeviceList().size(), 1);
    QCOMPARE(ab->zValue(), 1.5 + 0.001);
    // b keeps its outgoing line, so it stays in its frame.
    scene.myRemoveItem(ab, true);
    // A line taken off the scene is no longer owned by it, so the test deletes it. The checks that
    // follow also show that the cabinets no longer count the deleted line.
    delete ab;
    QVERIFY(b->getDeviceItem());
    QVERIFY(!a->hasLine());
    QVERIFY(!b->hasLineIn());
    scene.myRemoveItem(bc, true);
    delete bc;
    // The last cabinets left their frame, and the frame is gone.
    QVERIFY(!b->getDeviceItem());
    QVERIFY(!c->getDeviceItem());
}

// A group counts as selected only when the whole of it is. Two of three members give no signal,
// the third gives one, and adding a cabinet from outside the group must not repeat it.
void TstScreenScene::groupSelectionFromSceneChange()
{
    ScreenScene scene(1, QString());
    CabinetControl *a = placeCabinet(&scene, QPointF(0, 0));
    CabinetControl *b = placeCabinet(&scene, QPointF(128, 0));
    CabinetControl *c = placeCabinet(&scene, QPointF(256, 0));
    CabinetControl *loose = placeCabinet(&scene, QPointF(0, 500));
    auto *group = new GroupControl({a, b, c});
    scene.myAddItem(group, true);
    QSignalSpy whole(group, &GroupControl::signal_groupCabinetsSelect);

    a->setSelected(true);
    b->setSelected(true);
    // The selection is gathered here and evaluated by sceneHasChanged(), so both calls are needed,
    // in this order, after each setSelected().
    scene.updateSelectedItems(false);
    scene.sceneHasChanged();
    QVERIFY(!group->getIsSelected());
    QCOMPARE(whole.count(), 0);

    c->setSelected(true);
    scene.updateSelectedItems(false);
    scene.sceneHasChanged();
    QVERIFY(group->getIsSelected());
    QCOMPARE(whole.count(), 1);

    loose->setSelected(true);
    scene.updateSelectedItems(false);
    scene.sceneHasChanged();
    QCOMPARE(whole.count(), 1);
}

// With y pointing down, a turn of 90 degrees takes (x, y) to (-y, x). The 100 x 50 cabinet then
// covers x from -50 to 0 and y from 0 to 100 around its origin, and at position (200, 100) that is
// the region (150, 100, 50, 100).
void TstScreenScene::regionOfRotatedCabinet()
{
    ScreenScene scene(1, QString());
    auto *cabinet = new CabinetControl;
    cabinet->setCabinetWidth(100);
    cabinet->setCabinetHeight(50);
    scene.addItem(cabinet);
    // Turning about the item's own top left corner keeps that corner at pos(), which the expected
    // numbers rely on.
    cabinet->setTransformOriginPoint(0, 0);
    cabinet->setRotation(90);
    cabinet->setPos(200, 100);
    // The angle is held twice, by the graphics item and by the record, and the test sets both so
    // that the two overloads of getCabinetsRectRegion() can be compared.
    cabinet->cabinetInfo()->setRotationAngle(90);
    const QRectF region = scene.getCabinetsRectRegion(QList<QGraphicsItem *>{cabinet});
    QVERIFY(qAbs(region.x() - 150) < 1e-9);
    QVERIFY(qAbs(region.y() - 100) < 1e-9);
    QVERIFY(qAbs(region.width() - 50) < 1e-9);
    QVERIFY(qAbs(region.height() - 100) < 1e-9);
    // The outlines are a by-product of the region call above and are relative to the region's top
    // left. The cabinet's origin at (200, 100) becomes (50, 0), and the other corners follow in
    // the order they had before the turn.
    const QPolygonF outline = scene.cabinetRegions().value(0);
    QCOMPARE(outline.size(), 4);
    const QPointF expected[4] = {QPointF(50, 0), QPointF(50, 100), QPointF(0, 100), QPointF(0, 0)};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(QLineF(outline.at(i), expected[i]).length() < 1e-9, qPrintable(QString::number(i)));
    }
    // The records give the same region.
    cabinet->cabinetInfo()->setPositionX(200.0);
    cabinet->cabinetInfo()->setPositionY(100.0);
    cabinet->cabinetInfo()->setWidth(100);
    cabinet->cabinetInfo()->setHeight(50);
    const QRectF fromRecords = scene.getCabinetsRectRegion(QList<CabinetInfo *>{cabinet->cabinetInfo()});
    QVERIFY(qAbs(fromRecords.x() - 150) < 1e-9);
    QVERIFY(qAbs(fromRecords.height() - 100) < 1e-9);
}

// An empty list gives a rectangle of no size at (-1, -1), which a caller can tell from a region
// that starts at the origin. No outlines are left behind either.
void TstScreenScene::regionOfNothing()
{
    ScreenScene scene(1, QString());
    QCOMPARE(scene.getCabinetsRectRegion(QList<QGraphicsItem *>{}), QRectF(-1, -1, 0, 0));
    QVERIFY(scene.cabinetRegions().isEmpty());
}

// A move of half a unit leaves the cabinet in place and the undo stack empty, yet both signals are
// still sent once, so listeners hear of the end of the move either way. A move of 10 units is
// recorded and carried out.
void TstScreenScene::smallMoveRecordsNothing()
{
    ScreenScene scene(1, QString());
    CabinetControl *cabinet = placeCabinet(&scene, QPointF(100, 100));
    QSignalSpy offset(&scene, &ScreenScene::signal_deviceOffsetChange);
    QSignalSpy changed(&scene, &ScreenScene::signal_screenDataChanged);
    scene.moveCabinets(QPointF(0.5, 0.5), QList<QGraphicsItem *>{cabinet});
    QCOMPARE(scene.undoStack()->count(), 0);
    QCOMPARE(cabinet->pos(), QPointF(100, 100));
    QCOMPARE(offset.count(), 1);
    QCOMPARE(changed.count(), 1);
    scene.moveCabinets(QPointF(10, 0), QList<QGraphicsItem *>{cabinet});
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(cabinet->pos(), QPointF(110, 100));
}

// Moves two selected cabinets by the difference of two points, (140, 80) - (100, 100) = (40, -20),
// and undoes it. The rotation handle's scene position and the cabinet's record must follow in both
// directions, not just the item.
void TstScreenScene::dragUndoMovesHandlesBack()
{
    ScreenScene scene(1, QString());
    CabinetControl *a = placeCabinet(&scene, QPointF(100, 100));
    CabinetControl *b = placeCabinet(&scene, QPointF(300, 100));
    const QPointF handleA = a->getRotationCenterControl()->scenePos();
    a->setSelected(true);
    b->setSelected(true);
    scene.showMoveRect(true, nullptr);
    QVERIFY(scene.isMoveRectShown());
    // The move rectangle starts at the top left of the selected cabinets taken together, here that
    // of the left one.
    QCOMPARE(scene.selectRectControl()->pos(), QPointF(100, 100));
    scene.moveSelectedCabinets(QPointF(100, 100), QPointF(140, 80));
    QCOMPARE(a->pos(), QPointF(140, 80));
    QCOMPARE(b->pos(), QPointF(340, 80));
    QCOMPARE(a->getRotationCenterControl()->scenePos(), handleA + QPointF(40, -20));
    scene.undoStack()->undo();
    QCOMPARE(a->pos(), QPointF(100, 100));
    QCOMPARE(b->pos(), QPointF(300, 100));
    QCOMPARE(a->getRotationCenterControl()->scenePos(), handleA);
    QCOMPARE(a->cabinetInfo()->getPosX(), 100.0);
    // A travel below one unit records nothing but reselects.
    scene.clearSelection();
    scene.moveSelectedCabinets(QPointF(0, 0), QPointF(0.6, -0.9));
    // The undone move is still on the stack for redo, so count() would be 1 in any case. A newly
    // pushed step would raise the index to 1.
    QCOMPARE(scene.undoStack()->index(), 0);
    QVERIFY(a->isSelected());
}

void TstScreenScene::hiddenHandlesAreNoItems()
{
    ScreenScene scene(1, QString());
    scene.setMaxCabinetsCountPerScreen(2500);
    // The scene has items of its own, so the test counts from this number and not from zero.
    const int bare = scene.items().size();
    for (int i = 0; i < 20; ++i)
        placeCabinet(&scene, QPointF(i * 128, 0));
    // A cabinet and its centre mark; its rotation handle, knob and lever
    // are made only when they are shown.
    QCOMPARE(scene.items().size(), bare + 2 * 20);
    // The second batch is made by drawing a block instead of by the fixture, so both ways of
    // creating a cabinet are held to two items each.
    scene.setCabinetSize(QSize(100, 100), -1);
    scene.createCabinets(QPointF(50, 550), QPointF(450, 750), true);
    const int all = scene.cabinets().size();
    QVERIFY(all > 20);
    QCOMPARE(scene.items().size(), bare + 2 * all);
}

// During a move each cabinet's bounding rectangle grows by 20 on every side: 128 becomes 148 and
// the origin moves to (-20, -20). The release must take it back to 128 x 128, and
// signal_movingCabinets is sent once at the start and once at the end.
void TstScreenScene::everyCabinetWidensWhileCabinetsMove()
{
    ScreenScene scene(1, QString());
    CabinetControl *a = placeCabinet(&scene, QPointF(100, 100));
    CabinetControl *b = placeCabinet(&scene, QPointF(300, 100));
    CabinetControl *still = placeCabinet(&scene, QPointF(600, 100));
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy moving(&scene, &ScreenScene::signal_movingCabinets);
    scene.showMoveRect(true, nullptr);
    QCOMPARE(moving.count(), 1);
    // The cabinet that stays where it is widens too: the move rectangle's
    // snapping finds it by that outline.
    for (CabinetControl *c : {a, b, still}) {
        QCOMPARE(c->movingMargin(), 20.0);
        QCOMPARE(c->boundingRect(), QRectF(-20, -20, 148, 148));
    }
    // The release goes through the scene's own event handling, since that is where the move ends
    // and the rectangle is hidden.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setScenePos(QPointF(150, 150));
    QCoreApplication::sendEvent(&scene, &release);
    QVERIFY(!scene.isMoveRectShown());
    QCOMPARE(moving.count(), 2);
    for (CabinetControl *c : {a, b, still})
        QCOMPARE(c->boundingRect(), QRectF(0, 0, 128, 128));
}

// A removed cabinet is no longer among the scene's items, so walking those would miss it. The
// scene has to reach it in another way, or undo would bring it back with the old scale and receive
// info.
void TstScreenScene::cabinetsOffTheCanvasFollowSettings()
{
    ScreenScene scene(1, QString());
    CabinetControl *kept = placeCabinet(&scene, QPointF(100, 100));
    CabinetControl *gone = placeCabinet(&scene, QPointF(300, 100));
    // Taken off as a deletion does: the undo step brings it back as it
    // would be had it stayed.
    scene.myRemoveItem(gone, true);
    QVERIFY(!gone->scene());
    scene.showReciveInfo(true);
    scene.snapToGrid(true);
    scene.moveWidth(40);
    scene.setScale(0.25);
    for (CabinetControl *c : {kept, gone}) {
        QVERIFY(c->showsReceiveInfo());
        QCOMPARE(c->getScale(), 0.25);
    }
    scene.showReciveInfo(false);
    QVERIFY(!gone->showsReceiveInfo());
    // A copy on the clipboard is no cabinet of the canvas yet.
    scene.setCopiedItems({kept});
    auto *copy = static_cast<CabinetControl *>(scene.getCopiedItems().first());
    scene.showReciveInfo(true);
    QVERIFY(!copy->showsReceiveInfo());
}

void TstScreenScene::centreMarkFoundUnderThePointer_data()
{
    // The rows vary what decides the size of the mark against its cabinet: the cabinet's shape,
    // the scale and whether the pointer is over it. A flat, tiny or zoomed-out cabinet is where
    // the mark may reach past the outline.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("hovered");
    QTest::newRow("square") << QSize(128, 128) << 1.0 << false;
    QTest::newRow("square, hovered") << QSize(128, 128) << 1.0 << true;
    QTest::newRow("flat strip, hovered") << QSize(400, 20) << 1.0 << true;
    QTest::newRow("smaller than the mark") << QSize(10, 10) << 1.0 << false;
    QTest::newRow("zoomed out, hovered") << QSize(64, 64) << 0.1 << true;
    QTest::newRow("zoomed in") << QSize(64, 64) << 8.0 << false;
}

// The mark is found wherever it is drawn, also where the cabinet's outline
// is what the lookup tests first.
void TstScreenScene::centreMarkFoundUnderThePointer()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(bool, hovered);
    ScreenScene scene(1, QString());
    CabinetControl *cabinet = placeCabinet(&scene, QPointF(300, 200), size.width(), size.height());
    scene.setScale(scale);
    CabinetCenterControl *mark = cabinet->m_centerControl;
    // Called for its effect on the mark. It has to come before the rectangle is read, so that the
    // rectangle matches the row's hovered value.
    mark->GetWidthCurr(hovered);
    const QRectF drawn = mark->sceneBoundingRect();
    QVERIFY(drawn.width() > 0);
    // The corners are drawn in by 0.01 so that the points lie inside the mark and not on its edge,
    // where a hit could go either way.
    for (const QPointF &p : {drawn.center(), drawn.topLeft() + QPointF(0.01, 0.01),
                             drawn.bottomRight() - QPointF(0.01, 0.01)}) {
        // Descending order puts the topmost item first, so the mark must come before the cabinet
        // it belongs to. itemAt() is checked as well because it is the shorter way to ask the same
        // question.
        const auto under = scene.items(p, Qt::IntersectsItemShape, Qt::DescendingOrder);
        QVERIFY2(!under.isEmpty() && under.first() == mark, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(scene.itemAt(p, QTransform()), static_cast<QGraphicsItem *>(mark));
    }
}

// Moves the two middle members of a group of four. The group area covers x from 100 to 612. When
// the two go down by one, the lowest edge moves from 228 to 229, the height grows from 128 to 129,
// and undo must shrink it again.
void TstScreenScene::partOfGroupMovedAndUndone()
{
    ScreenScene scene(1, QString());
    QList<QGraphicsItem *> members;
    for (int i = 0; i < 4; ++i)
        members.append(placeCabinet(&scene, QPointF(100 + 128 * i, 100)));
    auto *group = new GroupControl(members);
    scene.myAddItem(group, true);
    scene.updateGroupRectArea(group);
    const QRectF before = group->getRectArea();
    QCOMPARE(before, QRectF(100, 100, 512, 128));

    // The grid is set to 64 x 32 to show that an arrow key moves by one unit and not by a grid
    // step when snapping has not been switched on.
    scene.moveWidth(64);
    scene.moveHeight(32);
    members.at(1)->setSelected(true);
    members.at(2)->setSelected(true);
    scene.moveItemsByKey(Qt::Key_Down);
    QCOMPARE(members.at(1)->pos(), QPointF(228, 101));
    QCOMPARE(members.at(0)->pos(), QPointF(100, 100));
    QCOMPARE(group->getRectArea(), QRectF(100, 100, 512, 129));
    scene.undoStack()->undo();
    QCOMPARE(members.at(1)->pos(), QPointF(228, 100));
    QCOMPARE(members.at(2)->pos(), QPointF(356, 100));
    QCOMPARE(group->getRectArea(), before);
}

// When all members of a turned group move, the group's rotation centre moves along and its angle
// stays. Otherwise the next turn would swing the group around the place it had left.
void TstScreenScene::wholeRotatedGroupMovesItsCentre()
{
    ScreenScene scene(1, QString());
    QList<QGraphicsItem *> members{placeCabinet(&scene, QPointF(0, 0)), placeCabinet(&scene, QPointF(128, 0))};
    auto *group = new GroupControl(members);
    scene.myAddItem(group, true);
    scene.updateGroupRectArea(group);
    group->setGroupRotationCenter(QPointF(128, 64));
    scene.rotateGroupItem(group, 30, QPointF(128, 64));
    scene.moveCabinets(members, QPointF(10, 0), QPointF(), QPointF(), false);
    QCOMPARE(group->getGroupRotationCenter(), QPointF(138, 64));
    QCOMPARE(group->getRotationAngle(), 30.0);
    // The same offset with the last argument true runs the move backwards, so the centre returns
    // from 138 to 128.
    scene.moveCabinets(members, QPointF(10, 0), QPointF(), QPointF(), true);
    QCOMPARE(group->getGroupRotationCenter(), QPointF(128, 64));
}

// Unlike a drag, a typed position is recorded even if it equals the present one. The second one
// goes on the stack as its own step, so a single undo leads back to (100, 100).
void TstScreenScene::typedPositionAlwaysRecorded()
{
    ScreenScene scene(1, QString());
    CabinetControl *cabinet = placeCabinet(&scene, QPointF(100, 100));
    cabinet->setSelected(true);
    scene.setCabinetPos(QPointF(100, 100));
    QCOMPARE(scene.undoStack()->count(), 1);
    scene.setCabinetPos(QPointF(0, 250));
    QCOMPARE(cabinet->pos(), QPointF(0, 250));
    scene.undoStack()->undo();
    QCOMPARE(cabinet->pos(), QPointF(100, 100));
}

// Direction 0 is right or down, 1 is left or up, 2 is right and up, 3 is left and down. Started
// cells count in full: from (500, 500) to (640, 630) is 1.4 cells across and 2.6 down, so 2
// columns and 3 rows.
void TstScreenScene::addDirection_data()
{
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // Start (500, 500), cells 100 x 50.
    QTest::newRow("same cell") << QPointF(510, 510) << 0 << 1 << 1;
    QTest::newRow("right down") << QPointF(640, 630) << 0 << 3 << 2;
    QTest::newRow("left same row") << QPointF(250, 500) << 1 << 1 << 3;
    QTest::newRow("up same column") << QPointF(500, 380) << 1 << 3 << 1;
    QTest::newRow("right up") << QPointF(700, 380) << 2 << 3 << 2;
    QTest::newRow("left down") << QPointF(300, 620) << 3 << 3 << 2;
    QTest::newRow("down same column") << QPointF(520, 620) << 0 << 3 << 1;
}

void TstScreenScene::addDirection()
{
    QFETCH(QPointF, end);
    QFETCH(int, direction);
    QFETCH(int, rows);
    QFETCH(int, columns);
    ScreenScene scene(1, QString());
    QPointF s(500, 500), e = end;
    int r = 0, c = 0;
    QCOMPARE(int(scene.getAddCabinetsDirection(s, e, r, c, QSize(100, 50))), direction);
    // A distance of zero along one axis may be reported as 0 or as 1, and both mean a single row
    // or column.
    QCOMPARE(qMax(1, r), rows);
    QCOMPARE(qMax(1, c), columns);
    // Without a cell size there is nothing to divide by.
    QPointF s2(500, 500), e2 = end;
    QCOMPARE(int(scene.getAddCabinetsDirection(s2, e2, r, c, QSize(-1, -1))), 0);
    // r still holds the first call's result, so the 0 shows that the second call wrote to it and
    // did not just return early.
    QCOMPARE(r, 0);
}

// The first cabinet is centred on the start point, so with cells of 100 it begins at (450, 450).
// An end 250 to the left covers three cells, beginning at 450, 350 and 250. An end at -50 would
// need a sixth one beginning at -50, which is left out, so five remain and the leftmost begins at
// 50.
void TstScreenScene::drawnBlocks_data()
{
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("topLeft");
    QTest::newRow("inside the start cell") << QPointF(520, 510) << 1 << QPointF(450, 450);
    QTest::newRow("2.5 cells left") << QPointF(250, 500) << 3 << QPointF(250, 450);
    QTest::newRow("less than a cell left") << QPointF(420, 500) << 1 << QPointF(450, 450);
    QTest::newRow("1.4 right 2.6 down") << QPointF(640, 760) << 6 << QPointF(450, 450);
    QTest::newRow("beyond the canvas") << QPointF(-50, 500) << 5 << QPointF(50, 450);
}

void TstScreenScene::drawnBlocks()
{
    QFETCH(QPointF, end);
    QFETCH(int, count);
    QFETCH(QPointF, topLeft);
    ScreenScene scene(1, QString());
    scene.setMaxCabinetsCountPerScreen(2500);
    scene.setCabinetSize(QSize(100, 100), -1);
    QSignalSpy added(&scene, &ScreenScene::addCabinetsSignal);
    scene.createCabinets(QPointF(500, 500), end, true);
    QCOMPARE(scene.cabinets().size(), count);
    double minX = 1e9, minY = 1e9;
    for (CabinetControl *cabinet : scene.cabinets()) {
        minX = qMin(minX, cabinet->pos().x());
        minY = qMin(minY, cabinet->pos().y());
    }
    QCOMPARE(QPointF(minX, minY), topLeft);
    // However many cabinets a block has, it is one undo step, and undoing it clears the canvas.
    QCOMPARE(scene.undoStack()->count(), 1);
    scene.undoStack()->undo();
    int onCanvas = 0;
    // Looks at the scene's items by type, since the question is what is left on the canvas,
    // whatever lists the scene keeps besides.
    for (QGraphicsItem *item : scene.items())
        onCanvas += item->type() == EditorItem::Cabinet;
    QCOMPARE(onCanvas, 0);
    QVERIFY(added.count() >= 1);
}

// With 2490 cabinets present, a block of 4 x 3 would make 2502 and is refused as a whole, not cut
// down to fit. The message names the total that would have been reached. A block of 4 x 2
// afterwards gives 2498, which shows that the refused 12 were not added to the count.
void TstScreenScene::limitMessage()
{
    ScreenScene scene(1, QString());
    scene.setMaxCabinetsCountPerScreen(2500);
    scene.setCabinetSize(QSize(10, 10), -1);
    for (int i = 0; i < 2490; ++i)
        placeCabinet(&scene, QPointF((i % 100) * 10, (i / 100) * 10), 10, 10);
    // Counts the cabinets afresh. The getter on the next line hands out the stored number.
    scene.getCabinetsCountInCurrScreen();
    QCOMPARE(int(scene.cabinetsCountInCurrScreen()), 2490);
    QSignalSpy message(&scene, &ScreenScene::updateStatusBarMessage);
    scene.createCabinets(QPointF(5005, 5005), QPointF(5005 + 35, 5005 + 25), true); // 4 x 3
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(),
             QStringLiteral("当前已经添加2502个箱体,单屏最多只能添加2500个箱体,最后一次添加箱体操作撤销。"));
    QCOMPARE(message.at(0).at(1).toBool(), true);
    QCOMPARE(scene.cabinets().size(), 2490);
    // The refused block is not counted against the next one.
    scene.createCabinets(QPointF(5005, 5005), QPointF(5005 + 35, 5005 + 15), true); // 4 x 2
    QCOMPARE(scene.cabinets().size(), 2498);
}

void TstScreenScene::hugeBlockDoesNotWrap()
{
    ScreenScene scene(1, QString());
    scene.setMaxCabinetsCountPerScreen(2500);
    scene.setCabinetSize(QSize(16, 16), -1);
    QSignalSpy message(&scene, &ScreenScene::updateStatusBarMessage);
    // 256 x 256 = 65536 cabinets, 0 in sixteen bits.
    scene.createCabinets(QPointF(8, 8), QPointF(8 + 16 * 256 - 1, 8 + 16 * 256 - 1), true);
    QCOMPARE(message.count(), 1);
    QVERIFY(scene.cabinets().isEmpty());
    QVERIFY(message.at(0).at(0).toString().contains(QStringLiteral("65536")));
}

// getDeviceMaxConnectedID() gives the next free place on a port: the highest place taken plus one,
// leaving out the cabinet passed first. It gives 0xFFFF when the device has no cabinet on the
// canvas, and 0 when the device is there but the port is empty.
void TstScreenScene::portQueries()
{
    ScreenScene scene(1, QString());
    QCOMPARE(scene.getDeviceMaxConnectedID(nullptr, 0, 2, QStringLiteral("A1")), quint16(0xFFFF));
    CabinetControl *a = placeWiredCabinet(&scene, QPointF(0, 0), 2, 0);
    QCOMPARE(scene.getDeviceMaxConnectedID(nullptr, 0, 3, QStringLiteral("A1")), quint16(0));
    QCOMPARE(scene.findEqualCbainet(a, nullptr), a);
    // Place 4 leaves a gap after 0, so the result 5 shows that the highest place counts, not the
    // number of cabinets. With this cabinet left out, the other one at place 0 gives 1.
    CabinetControl *b = placeWiredCabinet(&scene, QPointF(128, 0), 2, 4);
    QCOMPARE(scene.getDeviceMaxConnectedID(nullptr, 0, 2, QStringLiteral("A1")), quint16(5));
    QCOMPARE(scene.getDeviceMaxConnectedID(b, 0, 2, QStringLiteral("A1")), quint16(1));
    QCOMPARE(scene.findEqualCbainet(a, nullptr), b);
    QCOMPARE(scene.getDeviceMaxConnectedID(nullptr, 0, 2, QStringLiteral("A2")), quint16(0));

    // The others of the port all unconnected: none.
    ScreenScene other(1, QString());
    CabinetControl *c = placeWiredCabinet(&other, QPointF(0, 0), 1, 0);
    CabinetControl *d = placeCabinet(&other, QPointF(200, 0));
    d->cabinetInfo()->getDeviceInfo()->setDeviceID(0);
    d->cabinetInfo()->getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
    d->cabinetInfo()->setUnPortID(1);
    c->cabinetInfo()->setUnConnectID(0xFFFF);
    QCOMPARE(other.findEqualCbainet(d, nullptr), static_cast<CabinetControl *>(nullptr));
}

// Cabinets placed from wizard records stay unwired even though a current port is set: port -1,
// connection 0xFFFF and no device. The three together form one undo step, and an empty list adds
// none.
void TstScreenScene::wizardPlacementUnwired()
{
    ScreenScene scene(1, QString());
    scene.setMaxCabinetsCountPerScreen(2500);
    PortInfo port(0, QStringLiteral("A1"), 0, true, 4, 1);
    scene.setCurrDeviceInfo(&port);
    scene.showOpacityCtrlWhileAddCabinetsNonManual(true);
    QVERIFY(scene.opacityControl()->getNonManualFlag());
    QList<CabinetInfo *> records;
    // Owns the records while the list beside it only points to them. The vector may move its
    // pointers as it grows, but the records stay where they are, so the list remains valid.
    std::vector<std::unique_ptr<CabinetInfo>> keep;
    for (int i = 0; i < 3; ++i) {
        keep.emplace_back(new CabinetInfo);
        keep.back()->setPositionX(100.0 + 128 * i);
        keep.back()->setPositionY(100.0);
        records.append(keep.back().get());
    }
    QSignalSpy mode(&scene, &ScreenScene::changSceneMode);
    scene.addCabinetsByOpacityControl(records);
    QCOMPARE(scene.cabinets().size(), 3);
    for (CabinetControl *cabinet : scene.cabinets()) {
        QCOMPARE(cabinet->cabinetInfo()->getUnPortID(), qint8(-1));
        QCOMPARE(cabinet->cabinetInfo()->getUnConnectID(), quint16(0xFFFF));
        QVERIFY(!cabinet->cabinetInfo()->isBelongDevice());
    }
    QCOMPARE(mode.count(), 1);
    QCOMPARE(scene.undoStack()->count(), 1);
    scene.addCabinetsByOpacityControl({});
    QCOMPARE(scene.undoStack()->count(), 1);
}

void TstScreenScene::canvasMenuStates()
{
    ScreenScene scene(1, QString());
    scene.formartMenuItem(nullptr);
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::Paste)->isEnabled());
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::Lock)->isChecked());
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::ShowLines)->isChecked());
    scene.changeSceneMode(true);
    // The check marks are brought up to date only when the menu is prepared, so it is prepared
    // again after the mode change.
    scene.formartMenuItem(nullptr);
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::Lock)->isChecked());
    QCOMPARE(scene.sceneMenu()->actions().size(), 12);
    scene.updateLanguage();
    QCOMPARE(scene.sceneAction(ScreenScene::SceneAction::Property)->text(), QStringLiteral("属性"));
}

void TstScreenScene::cabinetMenuStates()
{
    ScreenScene scene(1, QString());
    CabinetControl *a = placeWiredCabinet(&scene, QPointF(0, 0), 2, 0);
    CabinetControl *b = placeWiredCabinet(&scene, QPointF(128, 0), 2, 1);
    a->setSelected(true);
    scene.formartMenuItem(a);
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::UpdateParams)->isEnabled());
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::ReadParams)->isEnabled());
    QVERIFY(!scene.addToGroupMenu()->isEnabled());

    // Answers yes for port 2 alone, the port both cabinets are wired to. Until a query is set,
    // neither parameter action is offered.
    ScreenScene::setPortCardsQuery([](const DeviceBaseInfo *, qint8 port) { return port == 2; });
    scene.formartMenuItem(a);
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::UpdateParams)->isEnabled());
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::ReadParams)->isEnabled());
    b->setSelected(true);
    scene.formartMenuItem(a);
    QVERIFY(scene.sceneAction(ScreenScene::SceneAction::UpdateParams)->isEnabled());
    // Reading parameters needs a single cabinet, while updating works for several.
    QVERIFY(!scene.sceneAction(ScreenScene::SceneAction::ReadParams)->isEnabled());
    // The query is static and would outlive this scene, so it is taken away as soon as it has
    // served.
    ScreenScene::setPortCardsQuery({});

    // Groups listed for ungrouped cabinets, each with a dot of its colour.
    CabinetControl *c = placeCabinet(&scene, QPointF(0, 400));
    CabinetControl *d = placeCabinet(&scene, QPointF(200, 400));
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green)}) {
        auto *group = new GroupControl({colour == Qt::red ? c : d});
        group->setColor(colour);
        group->setGroupName(colour.name());
        scene.myAddItem(group, true);
    }
    scene.formartMenuItem(a);
    QVERIFY(scene.addToGroupMenu()->isEnabled());
    QCOMPARE(scene.addToGroupMenu()->actions().size(), 2);
    // Pixel (7, 7) is the middle of the 15 x 15 icon, away from the rim of the dot, where
    // smoothing could mix the colour.
    const QImage dot = scene.addToGroupMenu()->actions().at(0)->icon().pixmap(15, 15).toImage();
    QCOMPARE(QColor(dot.pixel(7, 7)), QColor(Qt::red));
    scene.clearSelection();
    c->setSelected(true);
    scene.formartMenuItem(c);
    // This cabinet is already in a group, so it cannot be added to one although groups exist.
    QVERIFY(!scene.addToGroupMenu()->isEnabled());
}

// A port dragged onto a cabinet of a screen that is then closed (its tab,
// another project): a later drag over another screen must not reach the
// destroyed cabinet.
void TstScreenScene::portDragAfterTheEnteredCabinetIsGone()
{
    StructCabinet port;
    port.width = 128;
    port.height = 128;
    port.count = 1;
    port.commPortName = QStringLiteral("A1");
    const std::unique_ptr<QMimeData> mime(port.toMimeData());
    {
        // The inner block ends the scene's life together with its cabinet while the mime data
        // lives on, as it does in a drag that is still under way.
        ScreenScene closed(1, QString());
        CabinetControl *entered = placeCabinet(&closed, QPointF(0, 0));
        dragPortTo(&closed, QPointF(64, 64), mime.get());
        QVERIFY(entered->isDragTarget());
    }
    // The static pointer to the cabinet last dragged over must be null by now, since the next drag
    // move would use it to end the highlight.
    QVERIFY(!ScreenScene::m_staticDragItem);

    ScreenScene open(2, QString());
    // Of another size, so entering it does not take the drag over, while
    // leaving it still ends the drag's highlight.
    CabinetControl *smaller = placeCabinet(&open, QPointF(0, 0), 64, 64);
    dragPortTo(&open, QPointF(32, 32), mime.get());
    // Nothing lies at (500, 500), so this move leaves the cabinet entered just before and must
    // clear its highlight.
    dragPortTo(&open, QPointF(500, 500), mime.get());
    QVERIFY(!smaller->isDragTarget());
}

// Supplies main() with the application object that the scene and its menus need. The moc output is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstScreenScene)
#include "tst_screenscene.moc"
