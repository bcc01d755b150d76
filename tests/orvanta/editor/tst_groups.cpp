/*
 * Exercises grouping, rotation, rotation centres and alignment through ScreenScene, the way the
 * editor's actions reach them. A test places cabinets, selects them, calls a scene action, then
 * compares three things that must agree: the drawn item, the cabinet's record and the undo stack.
 * Many tests take a text snapshot of the scene before an action and expect the same text after
 * undo, so a value that the undo forgets shows up if the snapshot holds it. The tests share one
 * member, the scene, which is rebuilt around each of them.
 */
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/devicecontrol.h"
#include "editor/editorcommands.h"
#include "editor/groupcontrol.h"
#include "editor/rotationcontrols.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// Groups, entered and lever rotation, rotation centres and alignment.
class TstGroups : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupNamesContinueAfterLoading();
    void groupingPartOfAGroupPeelsIt();
    void takenNamesAreRefused();
    void enteredZeroMovesTheGroup();
    void ungroupingIsOneStep();
    void groupingUndoneAndRedone();
    void addingToAGroupByName();
    void leavingMemberKeepsTheGroupFramed();
    void centreMoveKeepsTheGroupInPlace();
    void enteredAnglesForCabinetsAndGroups();
    void leverStepOverTheEdgeIsTakenBack();
    void reorientationCodes();
    void ninePointsOnTurnedCabinets();
    void enteredCentresStayInTheFrame();
    void centreMoveKeepsTheCabinetInPlace();
    void draggedCentreHeldAtTheFrame();
    void handleMadeWhenShownAndFreedWhenHidden();
    void alignmentKeepsTheReference_data();
    void alignmentKeepsTheReference();
    void alignmentLimit();

private:
    // Unlike the plain placeCabinet calls, this gives the cabinet a device, a port and a place in
    // the chain, so it also gets a device frame. Tests that depend on a frame have to use it.
    CabinetControl *wired(const QPointF &pos, int index, int model = 0x1104, int width = 128, int height = 128);
    // Groups the cabinets through the user's action and returns the group of the first one. The
    // list must not be empty.
    GroupControl *groupOf(const QList<CabinetControl *> &cabinets);
    void select(const QList<CabinetControl *> &cabinets);
    // The four corners as shown on the canvas.
    static QPolygonF shown(CabinetControl *cabinet);

    ScreenScene *m_scene = nullptr;
};

void TstGroups::init()
{
    // Group numbering belongs to the process, not to a scene. Without this reset before the new
    // scene, a test that expects Group1 would depend on which tests ran earlier.
    ScreenScene::resetProcessState();
    m_scene = new ScreenScene(1, QString());
    m_scene->setMaxCabinetsCountPerScreen(2500);
}

void TstGroups::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    // A test may install a callback that refers to its own local variables. It has to be removed
    // here, or a later message would call into variables that are gone.
    ScreenScene::setInformationShower(nullptr);
}

CabinetControl *TstGroups::wired(const QPointF &pos, int index, int model, int width, int height)
{
    CabinetInfo record;
    record.setWidth(uint(width));
    record.setHeight(uint(height));
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.getDeviceInfo()->setDeviceID(0);
    record.getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
    record.getDeviceInfo()->setProperty("DeviceType", model);
    record.setUnPortID(0);
    // The index counts from 0, which makes the cabinet the first in its chain.
    record.setUnConnectID(quint16(index));
    auto *item = new CabinetControl(CabinetRect, &record);
    item->setCabinetWidth(width);
    item->setCabinetHeight(height);
    // The centre handle does not take its size from the record here, so it is told along with the
    // item.
    item->m_centerControl->setParentSize(QSizeF(width, height));
    m_scene->addCabinet(item, QPoint(int(pos.x()), int(pos.y())), true, true);
    return item;
}

void TstGroups::select(const QList<CabinetControl *> &cabinets)
{
    // The old selection is dropped first, so a test acts on exactly the cabinets it names; the
    // scene is brought up to date once, after the last one is selected.
    m_scene->clearSelection();
    for (CabinetControl *c : cabinets)
        c->setSelected(true);
    m_scene->updateSelectedItems(true);
}

GroupControl *TstGroups::groupOf(const QList<CabinetControl *> &cabinets)
{
    select(cabinets);
    m_scene->cabinetSetGroupAction();
    return m_scene->getGroupCurrCabinetBelongsTo(cabinets.first());
}

QPolygonF TstGroups::shown(CabinetControl *cabinet)
{
    // The corners are taken in the cabinet's own coordinates, clockwise from its top left, and
    // then mapped, so any turn is included. The order is fixed by the cabinet and not by the
    // screen: a square turned by 90 degrees has the same outline but compares as different.
    const double w = cabinet->getCabinetWidth(), h = cabinet->getCabinetHeight();
    return QPolygonF(QVector<QPointF>{cabinet->mapToScene(QPointF(0, 0)), cabinet->mapToScene(QPointF(w, 0)),
                     cabinet->mapToScene(QPointF(w, h)), cabinet->mapToScene(QPointF(0, h))});
}

// Compares corner by corner and allows 0.001 in each coordinate, enough for the rounding left by
// turning a shape and shifting it back.
static bool near(const QPolygonF &a, const QPolygonF &b)
{
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i).x() - b.at(i).x()) > 1e-3 || qAbs(a.at(i).y() - b.at(i).y()) > 1e-3)
            return false;
    }
    return a.size() == b.size();
}

void TstGroups::groupNamesContinueAfterLoading()
{
    CabinetControl *a = placeCabinet(m_scene, QPointF(0, 0));
    select({a});
    QVERIFY(m_scene->canUseSetGroup());
    m_scene->cabinetSetGroupAction();
    GroupControl *first = m_scene->getGroupCurrCabinetBelongsTo(a);
    QVERIFY(first);
    QCOMPARE(first->getGroupName(), QStringLiteral("Group1"));
    // A single cabinet may form a group.
    QCOMPARE(first->getCabinetsCount(), 1);
    select({a});
    // The cabinet is already a whole group by itself, so grouping it again is not offered.
    QVERIFY(!m_scene->canUseSetGroup());

    // Another screen loads groups up to 7; the counter is the process's.
    ScreenScene loaded(2, QString());
    CabinetInfo record;
    record.setWidth(64);
    record.setHeight(64);
    // Loading ID 7 lifts the shared counter, so the next group made in any scene gets 8. The
    // loaded name plays no part in the numbering.
    record.setGroupID(7);
    record.setGroupName(QStringLiteral("Old"));
    loaded.setCabinetDatas({&record}, true);
    CabinetControl *b = placeCabinet(m_scene, QPointF(400, 0));
    select({b});
    m_scene->cabinetSetGroupAction();
    // The new group is made in m_scene although the ID came in through the other scene, which
    // proves that the counter is shared.
    QCOMPARE(m_scene->getGroupCurrCabinetBelongsTo(b)->getGroupName(), QStringLiteral("Group8"));
}

void TstGroups::groupingPartOfAGroupPeelsIt()
{
    QList<CabinetControl *> c;
    for (int i = 0; i < 4; ++i)
        c << placeCabinet(m_scene, QPointF(i * 128, 0));
    GroupControl *old = groupOf({c.at(0), c.at(1), c.at(2)});
    const QString before = sceneSnapshot(m_scene);
    const int depth = m_scene->undoStack()->count();

    // Two of the old group's three members go to the new group together with a loose cabinet. The
    // old group lives on with the one at x = 256 and its area shrinks to that cabinet.
    GroupControl *fresh = groupOf({c.at(0), c.at(1), c.at(3)});
    QVERIFY(fresh != old);
    QCOMPARE(old->getCabinets(), QList<QGraphicsItem *>{c.at(2)});
    QCOMPARE(old->getRectArea(), QRectF(256, 0, 128, 128));
    QCOMPARE(fresh->getCabinetsCount(), 3);
    // Leaving the old group and forming the new one are a single undo step; otherwise one undo
    // would stop halfway with cabinets in no group.
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);

    // Taking all its cabinets dissolves the old group.
    m_scene->undoStack()->redo();
    // The cabinet at 256 is the old group's last member, so taking it empties that group.
    // Afterwards the old pointer is only compared with the list, not followed.
    groupOf({c.at(2), c.at(3)});
    QVERIFY(!m_scene->groups().contains(old));
}

void TstGroups::takenNamesAreRefused()
{
    QStringList shown;
    // Messages are collected in a list in place of being shown to a user, so the test can count
    // them and go on without waiting for an answer.
    ScreenScene::setInformationShower(
        [&shown](QWidget *, const QString &, const QString &text) { shown << text; });
    GroupControl *g1 = groupOf({placeCabinet(m_scene, QPointF(0, 0))});
    groupOf({placeCabinet(m_scene, QPointF(300, 0))});
    // Renaming and colouring act on the selected group, so it has to be marked first.
    g1->setIsSelected(true);
    // Both another group's name and the group's own present name count as taken.
    for (const char *taken : {"Group1", "Group2"}) {
        QVERIFY(!m_scene->setGroupName(QString::fromLatin1(taken)));
        QCOMPARE(g1->getGroupName(), QStringLiteral("Group1"));
    }
    // Each refusal gives exactly one message.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first(), QStringLiteral("该组名已经存在，请重新输入！"));
    QVERIFY(m_scene->setGroupName(QStringLiteral("Left")));
    QCOMPARE(g1->getGroupName(), QStringLiteral("Left"));
    m_scene->setGroupColor(QColor(10, 20, 30));
    QCOMPARE(g1->getColor(), QColor(10, 20, 30));
    // The colour must reach the members' records as well as the group. Both sides are masked to 24
    // bits, which leaves alpha out of the comparison.
    QCOMPARE(static_cast<CabinetControl *>(g1->getCabinets().first())->cabinetInfo()->getGroupColor() & 0xFFFFFF,
             QColor(10, 20, 30).rgb() & 0xFFFFFF);
}

void TstGroups::enteredZeroMovesTheGroup()
{
    CabinetControl *a = placeCabinet(m_scene, QPointF(200, 300));
    CabinetControl *b = placeCabinet(m_scene, QPointF(328, 300));
    GroupControl *g = groupOf({a, b});
    g->setIsSelected(true);
    // Zero is a real target here and not an empty entry. The orientation picks the axis, so the
    // zero given for y is ignored and the group stays at y = 300. Its members keep their spacing:
    // 0 and 0 + 128.
    m_scene->moveGroup(0, 0, Qt::Horizontal);
    QCOMPARE(g->getGroupPos(), QPointF(0, 300));
    QCOMPARE(a->scenePos(), QPointF(0, 300));
    QCOMPARE(b->scenePos(), QPointF(128, 300));
    m_scene->moveGroup(0, 0, Qt::Vertical);
    QCOMPARE(g->getGroupPos(), QPointF(0, 0));
    // Each axis was moved by its own step, so it takes two undos to return to (200, 300).
    m_scene->undoStack()->undo();
    m_scene->undoStack()->undo();
    QCOMPARE(a->scenePos(), QPointF(200, 300));
}

void TstGroups::ungroupingIsOneStep()
{
    QList<CabinetControl *> c;
    for (int i = 0; i < 3; ++i)
        c << placeCabinet(m_scene, QPointF(i * 128, 0));
    GroupControl *g = groupOf(c);
    // Pushing a command runs its redo at once, so the group is already turned when push returns.
    m_scene->undoStack()->push(new GroupRotateCommand(m_scene, g, g->getGroupRotationCenter(), 30, false));
    // The colour is set directly and without an undo step, so undoing the ungrouping has to
    // restore it from what the group held at that moment.
    g->setColor(QColor(200, 10, 10));
    const QString before = sceneSnapshot(m_scene);
    const int depth = m_scene->undoStack()->count();
    // Two of the three members are enough: ungrouping dissolves the whole group and leaves no
    // remainder.
    select({c.at(0), c.at(2)});
    QVERIFY(m_scene->canUseUnGroup());
    m_scene->cabinetUnGroupAction();
    QVERIFY(m_scene->groups().isEmpty());
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
    // The test still uses the group pointer after the undo. The command must therefore keep the
    // same group object alive and put it back, not build a new one.
    QCOMPARE(g->getColor(), QColor(200, 10, 10));
}

void TstGroups::groupingUndoneAndRedone()
{
    // Wired cabinets of two sizes: the members' own centres differ from the
    // group's, which the grouping gives them.
    CabinetControl *a = wired(QPointF(1000, 500), 0);
    // The two sit side by side and cover 1000 to 1384 in x. Their own middles are at x = 1064 and
    // 1256, the middle of the joint area at 1192, so both records change when the group's centre
    // is given to them.
    CabinetControl *b = wired(QPointF(1128, 500), 1, 0x1104, 256, 128);
    const QString before = sceneSnapshot(m_scene);
    GroupControl *g = groupOf({a, b});
    QVERIFY(g);
    const QPointF centre = g->getGroupRotationCenter();
    QCOMPARE(a->cabinetInfo()->getRotationCenter(), centre);
    QCOMPARE(b->cabinetInfo()->getRotationCenter(), centre);
    const QString grouped = sceneSnapshot(m_scene);
    // The second round catches a redo that looks right but leaves behind something the next undo
    // cannot restore.
    for (int round = 0; round < 2; ++round) {
        m_scene->undoStack()->undo();
        QCOMPARE(sceneSnapshot(m_scene), before);
        m_scene->undoStack()->redo();
        QCOMPARE(sceneSnapshot(m_scene), grouped);
    }
}

void TstGroups::addingToAGroupByName()
{
    CabinetControl *a = placeCabinet(m_scene, QPointF(0, 0));
    CabinetControl *b = placeCabinet(m_scene, QPointF(128, 0));
    CabinetControl *c = placeCabinet(m_scene, QPointF(0, 300));
    GroupControl *g = groupOf({a, b});
    const QString before = sceneSnapshot(m_scene);
    select({c});
    // A name that no group bears changes nothing and makes no new group.
    m_scene->addSelectedCabinetsToGroup(QStringLiteral("Nothing"));
    QCOMPARE(sceneSnapshot(m_scene), before);
    m_scene->addSelectedCabinetsToGroup(g->getGroupName());
    QCOMPARE(g->getCabinetsCount(), 3);
    QCOMPARE(c->cabinetInfo()->getGroupID(), g->getGroupID());
    // The new member reaches from y = 300 to 428, so the area grows to 256 by 428.
    QCOMPARE(g->getRectArea(), QRectF(0, 0, 256, 428));
    m_scene->undoStack()->undo();
    QCOMPARE(g->getCabinetsCount(), 2);
    // Group ID 0 means that the cabinet is in no group.
    QCOMPARE(c->cabinetInfo()->getGroupID(), 0u);
    QVERIFY(!c->hasGroup());
}

void TstGroups::leavingMemberKeepsTheGroupFramed()
{
    QList<CabinetControl *> c;
    for (int i = 0; i < 3; ++i)
        c << placeCabinet(m_scene, QPointF(i * 128, 0));
    GroupControl *g = groupOf(c);
    m_scene->undoStack()->push(new GroupRotateCommand(m_scene, g, g->getGroupRotationCenter(), 90, false));
    // The corners are taken after the turn. When a member leaves a turned group, the others must
    // stay exactly where they are drawn, even though the group's area is worked out afresh.
    const QPolygonF first = shown(c.at(0)), last = shown(c.at(2));
    const QString before = sceneSnapshot(m_scene);
    m_scene->clearSelection();
    c.at(1)->setSelected(true);
    m_scene->deleteSelected();
    QCOMPARE(g->getCabinetsCount(), 2);
    QVERIFY(near(shown(c.at(0)), first));
    QVERIFY(near(shown(c.at(2)), last));
    // The group's pivot is where its handle is, and its members turn there.
    QCOMPARE(g->getGroupRotationCenter(), g->getCenterControl()->scenePos());
    // Members turn about the pivot in their own records, so it has to equal the group's. If the
    // two differed, the next rotation would pull the group apart.
    QCOMPARE(c.at(0)->cabinetInfo()->getRotationCenter(), QPointF(g->getGroupRotationCenter()));
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
}

void TstGroups::centreMoveKeepsTheGroupInPlace()
{
    CabinetControl *a = placeCabinet(m_scene, QPointF(1000, 1000));
    CabinetControl *b = placeCabinet(m_scene, QPointF(1128, 1000));
    GroupControl *g = groupOf({a, b});
    m_scene->undoStack()->push(new GroupRotateCommand(m_scene, g, g->getGroupRotationCenter(), 30, false));
    const QPolygonF sa = shown(a), sb = shown(b);
    const QPointF p = g->getGroupPos();
    // At an angle of 30 degrees the pivot cannot move by itself: the same turn about another point
    // would draw the cabinets elsewhere. The unturned group position is changed to make up for it,
    // which is why the corners match while getGroupPos does not.
    g->getCenterControl()->setControlPos(QPointF(900, 950));
    QCOMPARE(g->getGroupRotationCenter(), QPointF(900, 950));
    QVERIFY(near(shown(a), sa));
    QVERIFY(near(shown(b), sb));
    QVERIFY(g->getGroupPos() != p);
    QCOMPARE(a->cabinetInfo()->getRotationCenter(), QPointF(900, 950));
}

void TstGroups::enteredAnglesForCabinetsAndGroups()
{
    CabinetControl *a = wired(QPointF(1000, 1000), 0);
    CabinetControl *b = wired(QPointF(1400, 1000), 1);
    // The angle in the record and the turn of the drawn item are set separately, so both are
    // needed for a consistent start.
    a->cabinetInfo()->setRotationAngle(10);
    m_scene->rotateItem(a, 10);
    select({a, b});
    const int depth = m_scene->undoStack()->count();
    // True adds the angle to what each cabinet has: 10 + 30 = 40 for the first and 0 + 30 = 30 for
    // the second, in one undo step.
    m_scene->rotateSelectedCabinets(30, true);
    QCOMPARE(a->cabinetInfo()->getRotationAngle(), 40.0);
    QCOMPARE(b->cabinetInfo()->getRotationAngle(), 30.0);
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    select({b});
    // False sets the angle outright, so the earlier 30 does not count: -400 + 720 = 320. Adding it
    // would have given 350.
    m_scene->rotateSelectedCabinets(-400, false);
    QCOMPARE(b->cabinetInfo()->getRotationAngle(), 320.0);
    QCOMPARE(b->rotation(), 320.0);

    CabinetControl *c = placeCabinet(m_scene, QPointF(3000, 3000));
    CabinetControl *d = placeCabinet(m_scene, QPointF(3128, 3000));
    GroupControl *g = groupOf({c, d});
    select({c});
    // One selected member stands for its whole group: the other member, not selected, gets the new
    // group angle too. The call after it adds -45 and so returns to 0.
    m_scene->rotateGroupItem(45, false);
    QCOMPARE(g->getRotationAngle(), 45.0);
    QCOMPARE(c->cabinetInfo()->getRotationAngle(), 45.0);
    QCOMPARE(d->cabinetInfo()->getGroupAngle(), 45.0);
    m_scene->rotateGroupItem(-45, true);
    QCOMPARE(g->getRotationAngle(), 0.0);
    QCOMPARE(c->cabinetInfo()->getRotationAngle(), 0.0);
}

void TstGroups::leverStepOverTheEdgeIsTakenBack()
{
    CabinetControl *corner = wired(QPointF(0, 0), 0);
    CabinetControl *inside = wired(QPointF(5000, 5000), 1);
    select({corner, inside});
    // Turning a cabinet of 128 by 10 degrees about its middle widens its half extent from 64 to
    // about 74, so at (0, 0) it would stick out by some 10 units. The step is then taken back for
    // all selected cabinets, including the one with plenty of room; otherwise their angles would
    // drift apart.
    m_scene->rotateItemWithRotationLever(10, false);
    QCOMPARE(corner->cabinetInfo()->getRotationAngle(), 0.0);
    QCOMPARE(inside->cabinetInfo()->getRotationAngle(), 0.0);
    select({inside});
    // Alone, the inner cabinet turns freely, and -10 is stored as 350.
    m_scene->rotateItemWithRotationLever(-10, false);
    QCOMPARE(inside->cabinetInfo()->getRotationAngle(), 350.0);
}

void TstGroups::reorientationCodes()
{
    CabinetControl *turns = placeCabinet(m_scene, QPointF(0, 0));
    CabinetControl *fixed = placeCabinet(m_scene, QPointF(300, 0));
    turns->cabinetInfo()->setModelId(0x4186);
    turns->cabinetInfo()->setScannerAngle(3);
    fixed->cabinetInfo()->setModelId(0x1234);
    fixed->cabinetInfo()->setScannerAngle(2);
    select({turns, fixed});
    // The query asks whether every selected cabinet can be reoriented, and the action does not
    // depend on the answer: it turns those that can and skips the others. The code runs from 0 to
    // 3 and wraps, so 3 becomes 0 and the next call gives 1.
    QVERIFY(!m_scene->isAllSelecteCabinetsSurpportRaotation());
    m_scene->reorientCabinet();
    QCOMPARE(turns->cabinetInfo()->getScannerAngle(), quint8(0));
    QCOMPARE(fixed->cabinetInfo()->getScannerAngle(), quint8(2));
    select({turns});
    QVERIFY(m_scene->isAllSelecteCabinetsSurpportRaotation());
    m_scene->reorientCabinet();
    QCOMPARE(turns->cabinetInfo()->getScannerAngle(), quint8(1));
}

void TstGroups::ninePointsOnTurnedCabinets()
{
    CabinetControl *c = wired(QPointF(1000, 1000), 0, 0x1104, 128, 64);
    // A second cabinet takes the frame's corner up and left of the first.
    wired(QPointF(800, 800), 1, 0x1104);
    CabinetRotationCentre *handle = c->getRotationCenterControl();
    // Point 4 is the middle and 8 the bottom right corner: for 128 by 64 at (1000, 1000) these are
    // (1064, 1032) and (1128, 1064).
    m_scene->setItemRotationCenter(c, 4);
    QCOMPARE(handle->scenePos(), QPointF(1064, 1032));
    m_scene->setItemRotationCenter(c, 8);
    QCOMPARE(handle->scenePos(), QPointF(1128, 1064));
    // Back to the middle first, so that the turn below is made about the cabinet's own centre.
    m_scene->setItemRotationCenter(c, 4);
    select({c});
    m_scene->rotateSelectedCabinets(90, false);
    const QPolygonF before = shown(c);
    m_scene->setItemRotationCenter(c, 0);
    // The turned top-left corner is the cabinet's top-right on the screen.
    const QRectF region = before.boundingRect();
    // The points belong to the cabinet and turn with it. After 90 degrees the outline covers x
    // 1032 to 1096 and y 968 to 1096, and point 0 lies at (1096, 968), the top right as seen on
    // the screen.
    QVERIFY(qAbs(handle->scenePos().x() - region.right()) < 1e-6);
    QVERIFY(qAbs(handle->scenePos().y() - region.top()) < 1e-6);
    QVERIFY(near(shown(c), before));
}

void TstGroups::enteredCentresStayInTheFrame()
{
    CabinetControl *c = wired(QPointF(1000, 1000), 0);
    auto *frame = static_cast<DeviceControl *>(c->getDeviceItem());
    QVERIFY(frame);
    const double left = frame->getRectArea().left();
    CabinetRotationCentre *handle = c->getRotationCenterControl();
    select({c});
    const QPointF start = handle->scenePos();
    // A value 0.2 left of the frame is refused and the handle stays put, while 0.05 outside is
    // accepted as typed. The check thus has a small tolerance, and an accepted value is not pulled
    // onto the edge.
    m_scene->moveCabinetRotationCenter(left - 0.2, 0, Qt::Horizontal);
    QCOMPARE(handle->scenePos(), start);
    m_scene->moveCabinetRotationCenter(left - 0.05, 0, Qt::Horizontal);
    QCOMPARE(handle->scenePos().x(), left - 0.05);
    m_scene->moveCabinetRotationCenter(0, frame->getRectArea().right() + 50, Qt::Vertical);
    QCOMPARE(handle->scenePos().y(), frame->getRectArea().right() + 50);

    // A frame at the canvas origin takes 0.
    CabinetControl *origin = wired(QPointF(0, 0), 0, 0x1104);
    select({origin});
    m_scene->moveCabinetRotationCenter(0, 0, Qt::Horizontal);
    QCOMPARE(origin->getRotationCenterControl()->scenePos().x(), 0.0);
}

void TstGroups::centreMoveKeepsTheCabinetInPlace()
{
    CabinetControl *c = wired(QPointF(1000, 1000), 0);
    select({c});
    m_scene->rotateSelectedCabinets(30, false);
    const QPolygonF before = shown(c);
    const QPointF recordPos(c->cabinetInfo()->getPosX(), c->cabinetInfo()->getPosY());
    const QPointF unturned = c->pos();
    const QPointF oldCentre = c->cabinetInfo()->getRotationCenter();
    const int depth = m_scene->undoStack()->count();
    select({c});
    // The pivot goes from x = 1064 to 1200 with the cabinet turned by 30 degrees. To keep the
    // drawing in place, the unturned corner has to move from (1000, 1000) to about (1018.2, 1068).
    m_scene->moveCabinetRotationCenter(1200, 0, Qt::Horizontal);
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    QVERIFY(near(shown(c), before));
    // The position in the record is not the item's unturned one: it holds to within one unit while
    // pos() changes.
    QVERIFY(qAbs(c->cabinetInfo()->getPosX() - recordPos.x()) < 1);
    QVERIFY(qAbs(c->cabinetInfo()->getPosY() - recordPos.y()) < 1);
    QVERIFY(c->pos() != unturned);
    QCOMPARE(c->cabinetInfo()->getRotationCenter().x(), 1200.0);
    m_scene->undoStack()->undo();
    // Undo has to restore the handle, the record's centre and the item's position together, since
    // each was changed by the move.
    QCOMPARE(c->getRotationCenterControl()->scenePos(), oldCentre);
    QCOMPARE(c->cabinetInfo()->getRotationCenter(), oldCentre);
    QVERIFY(near(shown(c), before));
    QVERIFY(qAbs(c->pos().x() - unturned.x()) < 1e-3);
}

void TstGroups::draggedCentreHeldAtTheFrame()
{
    CabinetControl *c = wired(QPointF(1000, 1000), 0);
    // The area is read once, before the drag, and serves as the limit for every step below.
    const QRectF frame = static_cast<DeviceControl *>(c->getDeviceItem())->getRectArea();
    CabinetRotationCentre *handle = c->getRotationCenterControl();
    const QPolygonF before = shown(c);
    const int depth = m_scene->undoStack()->count();
    // Shown, as for a selected cabinet in edit mode.
    handle->setControlVisible(true);
    RotationCenterControl *shownHandle = handle->control();
    QVERIFY(shownHandle);
    QCOMPARE(shownHandle->scene(), m_scene);
    // Mouse events are sent straight to the handle item, so no view is needed. The press has to
    // come first: it marks the start of the drag, which the position changes after it belong to.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(handle->scenePos());
    m_scene->sendEvent(shownHandle, &press);
    QVERIFY(handle->isPressed());
    // A drag step up and left past the frame's corner stops at the corner.
    shownHandle->setPos(frame.topLeft() - QPointF(100, 50));
    QCOMPARE(handle->scenePos(), frame.topLeft());
    QVERIFY(handle->getIsMovedToDeviceEdge());
    // Coming back inside the frame clears the edge flag in the same step, without waiting for the
    // release.
    shownHandle->setPos(frame.topLeft() + QPointF(40, 30));
    QVERIFY(!handle->getIsMovedToDeviceEdge());
    // The release ends the drag and records it as one undo step, however many positions it passed
    // through.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setScenePos(handle->scenePos());
    m_scene->sendEvent(shownHandle, &release);
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    QCOMPARE(c->cabinetInfo()->getRotationCenter(), QPointF(frame.topLeft() + QPointF(40, 30)));
    QVERIFY(near(shown(c), before));
    m_scene->undoStack()->undo();
    // One undo returns to the middle the centre started from, 1000 + 128 / 2 = 1064, not to the
    // position held at the corner.
    QCOMPARE(handle->scenePos(), QPointF(1064, 1064));
}

void TstGroups::handleMadeWhenShownAndFreedWhenHidden()
{
    CabinetControl *c = wired(QPointF(1000, 1000), 0);
    CabinetRotationCentre *centre = c->getRotationCenterControl();
    QVERIFY(!centre->control());
    // Counted while no handle exists, so that the items added and removed with it can be measured
    // exactly.
    const int bare = m_scene->items().size();
    // Turned while hidden: the knob shows the angle once it appears.
    select({c});
    m_scene->rotateSelectedCabinets(30, false);
    QVERIFY(!centre->control());
    const QPointF at = centre->scenePos();
    QCOMPARE(at, QPointF(1064, 1064));
    c->setSelected(false);
    // Selected in a frame's edit mode: shown, on the canvas.
    c->setIsSettingOffset(true);
    // The handle is made on selection, so the setting for offset editing has to be in place before
    // the cabinet is selected.
    c->setSelected(true);
    RotationCenterControl *handle = centre->control();
    QVERIFY(handle);
    QVERIFY(centre->isVisible());
    QCOMPARE(handle->scene(), m_scene);
    // The three extra items are the centre handle, its knob and the lever between them.
    QCOMPARE(m_scene->items().size(), bare + 3);
    QCOMPARE(handle->scenePos(), at);
    RotationControl *knob = handle->getRotationControl();
    QVERIFY(knob->isVisible());
    QVERIFY(knob->getRotationLeverControl()->isVisible());
    QCOMPARE(knob->getRotationAngle(), 30.0);
    // The lever is half the cabinet's height or width, 64, plus 30, which is 94. Turned by 30
    // degrees about (1064, 1064), the knob stands at about (1111, 982.6).
    QCOMPARE(knob->leverLen(), 128 / 2 + 30.0);
    const QPointF expectedKnob = EditorGeometry::rotatePoint(at - QPointF(0, 94), at, 30 * EditorGeometry::kPi / 180);
    QVERIFY(QLineF(knob->scenePos(), expectedKnob).length() < 1e-6);
    // The shown handle moves with its cabinet.
    m_scene->moveCabinets({c}, QPointF(40, 20), QPointF(), QPointF(), false);
    QCOMPARE(handle->scenePos(), at + QPointF(40, 20));
    // Hidden: freed, its place kept; a move while hidden is not lost.
    c->setSelected(false);
    // The handle and knob pointers taken above are stale from here on, so the test asks control()
    // again instead of using them.
    QVERIFY(!centre->control());
    QVERIFY(!centre->isVisible());
    QCOMPARE(m_scene->items().size(), bare);
    QCOMPARE(centre->scenePos(), at + QPointF(40, 20));
    // With no handle on the canvas the centre itself takes the move, and the handle made next must
    // appear at the moved place.
    m_scene->moveCabinets({c}, QPointF(-40, -20), QPointF(), QPointF(), false);
    c->setSelected(true);
    QVERIFY(centre->control());
    QCOMPARE(centre->control()->scenePos(), at);
    QCOMPARE(c->cabinetInfo()->getRotationCenter(), at);
    // A typed centre while shown is one undo step, undone while hidden.
    const int depth = m_scene->undoStack()->count();
    m_scene->moveCabinetRotationCenter(1100, 0, Qt::Horizontal);
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    c->setSelected(false);
    QVERIFY(!centre->control());
    // The undo works on the stored centre and needs no handle, so a step made while it was shown
    // can be undone after it is gone.
    m_scene->undoStack()->undo();
    QCOMPARE(centre->scenePos(), at);
    QCOMPARE(c->cabinetInfo()->getRotationCenter(), at);
    m_scene->undoStack()->redo();
    QCOMPARE(centre->scenePos(), QPointF(1100, at.y()));
}

void TstGroups::alignmentKeepsTheReference_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("expected");
    // The reference is the outline of the whole selection, x from 100 to 1256 and y from 50 to
    // 628. The centres follow from it: (50 + 628) / 2 = 339 and (100 + 1256) / 2 = 678.
    QTest::newRow("left") << int(AlignLeft) << 100.0;
    QTest::newRow("right") << int(AlignRight) << 1256.0;
    QTest::newRow("top") << int(AlignTop) << 50.0;
    QTest::newRow("bottom") << int(AlignBottom) << 628.0;
    QTest::newRow("vertical centre") << int(AlignVerticalCenter) << 339.0;
    QTest::newRow("horizontal centre") << int(AlignHorizontalCenter) << 678.0;
}

void TstGroups::alignmentKeepsTheReference()
{
    QFETCH(int, type);
    QFETCH(double, expected);
    CabinetControl *a = placeCabinet(m_scene, QPointF(100, 100));
    CabinetControl *b = placeCabinet(m_scene, QPointF(400, 160));
    CabinetControl *c = placeCabinet(m_scene, QPointF(250, 500));
    CabinetControl *turned = placeCabinet(m_scene, QPointF(700, 300), 128, 64);
    // The turned cabinet covers x 732 to 796 and y 268 to 396 on the screen, which differs from
    // its unturned rectangle. Aligning by the unturned one would miss the expected edge.
    m_scene->rotateItem(turned, 90);
    turned->cabinetInfo()->setRotationAngle(90);
    CabinetControl *e = placeCabinet(m_scene, QPointF(1000, 50));
    CabinetControl *f = placeCabinet(m_scene, QPointF(1128, 50));
    GroupControl *g = groupOf({e, f});
    const QList<CabinetControl *> all{a, b, c, turned, e, f};
    select(all);
    g->setIsSelected(true);
    const QString before = sceneSnapshot(m_scene);
    const QRectF groupBefore = g->getRectArea();
    const int depth = m_scene->undoStack()->count();
    m_scene->alignSelectedCabinets(CabinetAlignMentType(type));
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);

    auto edge = [type](const QRectF &r) {
        switch (type) {
        case AlignLeft: return r.left();
        case AlignRight: return r.right();
        case AlignTop: return r.top();
        case AlignBottom: return r.bottom();
        case AlignVerticalCenter: return r.center().y();
        // The remaining type is the horizontal centre, which is measured along x.
        default: return r.center().x();
        }
    };
    // The grouped cabinets are left out on purpose, as the group is aligned by its common area.
    // For the left edge they end at 100 and 228, not both at 100.
    for (CabinetControl *cabinet : {a, b, c, turned})
        QVERIFY2(qAbs(edge(shown(cabinet).boundingRect()) - expected) < 1e-6, qPrintable(QString::number(edge(shown(cabinet).boundingRect()))));
    // The group moves as one block.
    QVERIFY(qAbs(edge(g->getRectArea()) - expected) < 1e-6);
    QCOMPARE(g->getRectArea().size(), groupBefore.size());
    QCOMPARE(f->scenePos() - e->scenePos(), QPointF(128, 0));
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
}

void TstGroups::alignmentLimit()
{
    QList<CabinetControl *> many;
    // 513 is one over the limit. The cabinets stand 40 to a row with 20 between starts, and i % 3
    // makes the tops uneven by 0, 1 or 2, so that aligning has something to change.
    for (int i = 0; i < 513; ++i)
        many << placeCabinet(m_scene, QPointF((i % 40) * 20, (i / 40) * 20 + (i % 3)), 8, 8);
    QSignalSpy messages(m_scene, &ScreenScene::updateStatusBarMessage);
    select(many);
    const QString before = sceneSnapshot(m_scene);
    m_scene->alignSelectedCabinets(AlignTop);
    // Over the limit the action does nothing but report: one status message with false as its
    // second argument, and a scene that is unchanged.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("选择箱体太多，对齐操作最多能操作512个箱体。"));
    QCOMPARE(messages.first().at(1).toBool(), false);
    QCOMPARE(sceneSnapshot(m_scene), before);
    // With 512 left the limit itself is allowed, and no second message comes.
    many.removeLast();
    select(many);
    m_scene->alignSelectedCabinets(AlignTop);
    QCOMPARE(messages.count(), 1);
    // This cabinet's top began at 1, so 0 proves that the alignment took place.
    QCOMPARE(many.at(1)->scenePos().y(), 0.0);
}

QTEST_MAIN(TstGroups)
#include "tst_groups.moc"
