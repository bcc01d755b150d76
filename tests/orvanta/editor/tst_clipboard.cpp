/*
 * Drives two ScreenScene canvases through copying, cutting, pasting, deleting and restacking, then
 * checks positions, chain wiring and undo. Before a test runs, init() builds both scenes on the
 * same port and links them, so that a copied list or cut flag announced by one reaches both. A
 * test selects cabinets, calls an operation and reads back the new selection, the cabinet records
 * or a snapshot of the scene. After a paste the selection holds what was pasted, which is how the
 * position checks find it. Paste offsets and the question asker are shared by the scenes, so they
 * are reset between tests.
 */
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/editorcommands.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// Copy, cut, paste, deletion and stacking order of a canvas.
class TstClipboard : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test slot, and around each row of a slot that
    // has a _data partner, so rows do not share scenes or undo stacks.
    void init();
    void cleanup();
    void pasteOffsetsGrow();
    void pasteAtPosition();
    void pasteAfterAPasteAtAPosition();
    void pasteKeepsPositionsPositive();
    void cutPastedOnceAcrossScreens();
    void pastedCabinetsAreLoose();
    void pastedFromAGroupStayOutOfIt();
    void pasteOverLimitDoesNothing();
    void deleteMiddleBridgesChain();
    void deleteTwoMiddleCabinets();
    void cabinetLeftAloneKeepsItsPlace_data();
    void cabinetLeftAloneKeepsItsPlace();
    void deleteOnlyGroupMember();
    void deletedTurnedGroupMembersComeBackInPlace_data();
    void deletedTurnedGroupMembersComeBackInPlace();
    void deleteOnlyLines();
    void clearAsksFirst();
    void sendToBottomSteps();

private:
    QList<CabinetControl *> chain(ScreenScene *scene, int count);
    // What the main window does: every scene gets each copy and each cut flag.
    void share(ScreenScene *from);

    // Owned here: init() fills the list and cleanup() deletes the scenes. first() is screen 1 and
    // last() is screen 2.
    QList<ScreenScene *> m_scenes;
};

void TstClipboard::init()
{
    // This state is static and outlives the scenes. The expected positions count from a paste run
    // that has not begun, so a run left over from an earlier test would shift them.
    ScreenScene::resetProcessState();
    ScreenScene::offsetPt = QPointF(0, 0);
    for (int i = 0; i < 2; ++i) {
        auto *scene = new ScreenScene(quint8(i + 1), QString());
        // High enough that the limit plays no part, except in pasteOverLimitDoesNothing(), which
        // lowers it to 3.
        scene->setMaxCabinetsCountPerScreen(2500);
        StructCabinet port;
        port.commPortName = QStringLiteral("A1");
        port.deviceId = 0;
        port.portId = 0;
        // chain() names no port when it wires, so its cabinets go to the one made current here:
        // port 0 of device 0 on link A1.
        scene->setCurrDeviceInfo(port, true);
        m_scenes.append(scene);
    }
    for (ScreenScene *scene : qAsConst(m_scenes))
        share(scene);
}

void TstClipboard::cleanup()
{
    // The asker is static too, and clearAsksFirst() installs one that refers to its own local
    // variables. Dropping it here also covers a test that returned early on a failed check.
    ScreenScene::setQuestionAsker({});
    qDeleteAll(m_scenes);
    // init() appends, so without this first() would be a deleted scene in the next test.
    m_scenes.clear();
}

void TstClipboard::share(ScreenScene *from)
{
    // The handler walks m_scenes when the signal arrives, so the scene that copied gets the list
    // back along with the other one.
    connect(from, &ScreenScene::signal_itemCopied, this, [this](QList<QGraphicsItem *> items) {
        for (ScreenScene *scene : qAsConst(m_scenes))
            scene->setCopiedItems(items);
    });
    // A cut is consumed by its first paste on either screen, so both scenes have to hear when the
    // flag changes.
    connect(from, &ScreenScene::signal_cutItemsFlagChanged, this, [this](bool cut) {
        for (ScreenScene *scene : qAsConst(m_scenes))
            scene->slot_cutItemChanged(cut);
    });
}

// Places a row of cabinets 128 apart, edge to edge, and wires them from left to right. The list is
// in chain order: with a count of 5, at(0) is at x 0 with chain place 0 and at(4) is at x 512 with
// place 4.
QList<CabinetControl *> TstClipboard::chain(ScreenScene *scene, int count)
{
    QList<CabinetControl *> cabinets;
    for (int i = 0; i < count; ++i)
        cabinets.append(placeCabinet(scene, QPointF(i * 128, 0)));
    // Wiring takes the selection, so anything selected earlier would end up in the chain.
    scene->clearSelection();
    for (CabinetControl *c : cabinets)
        c->setSelected(true);
    scene->addLineForCabinets(LeftTopToRightBottom, {});
    // Callers start with nothing selected and pick just the cabinets their operation is about.
    scene->clearSelection();
    return cabinets;
}

// Gives the scene positions of the selection, sorted by x because the order of selected items is
// not something to compare against. Callers use cabinets with different x values, which makes the
// order unique.
static QList<QPointF> selectedPositions(ScreenScene *scene)
{
    QList<QPointF> positions;
    for (QGraphicsItem *item : scene->selectedItems())
        positions.append(item->scenePos());
    std::sort(positions.begin(), positions.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return positions;
}

// A paste without a position shifts the copies by 20 in both directions, and the shift grows with
// each further paste: (100, 100) gives (120, 120), then (140, 140), then (160, 160) on the other
// screen.
void TstClipboard::pasteOffsetsGrow()
{
    ScreenScene *scene = m_scenes.first();
    placeCabinet(scene, QPointF(100, 100), 64, 64)->setSelected(true);
    placeCabinet(scene, QPointF(164, 100), 64, 64)->setSelected(true);
    scene->copyItems();
    scene->pasteItems();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{120, 120}, {184, 120}}));
    scene->pasteItems();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{140, 140}, {204, 140}}));
    // The offset carries on to the other screen.
    m_scenes.last()->pasteItems();
    QCOMPARE(selectedPositions(m_scenes.last()), (QList<QPointF>{{160, 160}, {224, 160}}));
    // Each paste is one undo step.
    scene->undoStack()->undo();
    // Each screen has its own undo stack, so this takes back the second paste here, not the later
    // one on the other screen. Two originals and the first paste's two cabinets leave 4.
    QCOMPARE(scene->selectedItems().size(), 0);
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 4);
}

// The paste position is where the top left corner of the box around the copied cabinets goes. That
// box starts at (100, 100), a point where neither cabinet sits, so pasting at (500, 300) adds
// (400, 200) and (100, 140) becomes (500, 340).
void TstClipboard::pasteAtPosition()
{
    ScreenScene *scene = m_scenes.first();
    placeCabinet(scene, QPointF(100, 140), 64, 64)->setSelected(true);
    placeCabinet(scene, QPointF(180, 100), 64, 64)->setSelected(true);
    scene->copyItems();
    scene->setPastePos(QPointF(500, 300));
    scene->pasteAction();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{500, 340}, {580, 300}}));
    // The canvas origin is a position like any other, not "none".
    scene->setPastePos(QPointF(0, 0));
    scene->pasteAction();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{0, 40}, {80, 0}}));
}

// A paste at a position neither uses up a step of the growing offset nor restarts it. The run
// gives x 15020, then 15040 after the first positioned paste and 15060 on the other screen after
// the second.
void TstClipboard::pasteAfterAPasteAtAPosition()
{
    ScreenScene *scene = m_scenes.first();
    placeCabinet(scene, QPointF(15000, 100), 64, 64)->setSelected(true);
    placeCabinet(scene, QPointF(15064, 100), 64, 64)->setSelected(true);
    scene->copyItems();
    scene->pasteItems();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{15020, 120}, {15084, 120}}));
    scene->setPastePos(QPointF(500, 300));
    scene->pasteAction();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{500, 300}, {564, 300}}));
    // The tool bar's run goes on 20 pixels further, on any screen.
    scene->pasteItems();
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{15040, 140}, {15104, 140}}));
    m_scenes.last()->setPastePos(QPointF(0, 0));
    m_scenes.last()->pasteAction();
    m_scenes.last()->pasteItems();
    QCOMPARE(selectedPositions(m_scenes.last()), (QList<QPointF>{{15060, 160}, {15124, 160}}));
}

void TstClipboard::pasteKeepsPositionsPositive()
{
    ScreenScene *scene = m_scenes.first();
    // The left edge of the copied box comes from this cabinet and the top edge from the next one,
    // so its corner is (0, 10). Both expected results are the originals moved by (20, 0).
    placeCabinet(scene, QPointF(0, 50), 64, 64)->setSelected(true);
    placeCabinet(scene, QPointF(40, 10), 64, 64)->setSelected(true);
    scene->copyItems();
    scene->setPastePos(QPointF(20, 10));
    scene->pasteAction();
    // (0, 50) lands at (-20, 50): kept at (20, 50).
    QCOMPARE(selectedPositions(scene), (QList<QPointF>{{20, 50}, {60, 10}}));
}

// Cut cabinets leave their screen at once and can be pasted a single time, on whichever screen
// comes first. After that the copy list is empty on the source screen as well.
void TstClipboard::cutPastedOnceAcrossScreens()
{
    ScreenScene *first = m_scenes.first();
    ScreenScene *second = m_scenes.last();
    for (int i = 0; i < 3; ++i)
        placeCabinet(first, QPointF(i * 128, 0))->setSelected(true);
    first->cutItems();
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 0);
    second->pasteItems();
    QCOMPARE(second->getAllCabinetsInCurrScreen().size(), 3);
    // Neither the screen that took the cabinets nor the one they came from may paste them again.
    second->pasteItems();
    first->pasteItems();
    QCOMPARE(second->getAllCabinetsInCurrScreen().size(), 3);
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 0);
    QVERIFY(first->isCopyListEmpty());
    // A copy, by contrast, pastes again and again.
    second->selectAll();
    second->copyItems();
    first->pasteItems();
    first->pasteItems();
    // Two pastes of the three copied cabinets.
    QCOMPARE(first->getAllCabinetsInCurrScreen().size(), 6);
}

// Copies one cabinet of a wired pair and expects the paste to carry no trace of the chain: no
// place (65535), no port (-1), no device and no frame. Its size is kept.
void TstClipboard::pastedCabinetsAreLoose()
{
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> wired = chain(scene, 2);
    wired.first()->setSelected(true);
    scene->copyItems();
    // Switched on between copy and paste, so the pasted cabinet has to show the information
    // although it was off when the copy was made.
    scene->showReciveInfo(true);
    scene->pasteItems();
    const auto pasted = scene->selectedItems();
    QCOMPARE(pasted.size(), 1);
    auto *c = static_cast<CabinetControl *>(pasted.first());
    QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(65535));
    QCOMPARE(c->cabinetInfo()->getUnPortID(), qint8(-1));
    QVERIFY(!c->cabinetInfo()->isBelongDevice());
    QVERIFY(!c->getDeviceItem());
    QCOMPARE(c->getCabinetWidth(), 128.0);
    QVERIFY(c->showsReceiveInfo());
    QVERIFY(c->zValue() > 1.5);
}

// Group membership is checked after saving and loading again. If the pasted cabinets had kept
// group number 4, the file would bring the group back with four members instead of two.
void TstClipboard::pastedFromAGroupStayOutOfIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.xml"));
    {
        ScreenScene *scene = m_scenes.first();
        const QList<QGraphicsItem *> members{placeCabinet(scene, QPointF(0, 0)), placeCabinet(scene, QPointF(128, 0))};
        auto *group = new GroupControl(members);
        group->setGroupID(4);
        // Pushing a command runs its redo(), so the group is in place as soon as this returns.
        scene->undoStack()->push(new SetGroupCommand(scene, group, members));
        for (QGraphicsItem *c : members)
            c->setSelected(true);
        scene->copyItems();
        scene->pasteItems();
        QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 4);
        QVERIFY(scene->saveScnenConfig(path));
    }
    ScreenScene reopened(1, path);
    QCOMPARE(reopened.loadedCabinets().size(), 4);
    QCOMPARE(reopened.groups().size(), 1);
    QCOMPARE(reopened.groups().first()->getCabinetsCount(), 2);
    int loose = 0;
    for (CabinetControl *c : reopened.loadedCabinets()) {
        if (c->cabinetInfo()->getGroupID() == 0) {
            ++loose;
            // The paste put the copies at x 20 and 148. The original at x 0 would fail here if it
            // had dropped out of the group.
            QVERIFY(c->scenePos().x() >= 20);
        }
    }
    QCOMPARE(loose, 2);
}

// Two cabinets plus two pasted ones would make 4 against a limit of 3. The paste is refused as a
// whole, not cut down to the one that still fits, and is told in a single status message.
void TstClipboard::pasteOverLimitDoesNothing()
{
    ScreenScene *scene = m_scenes.first();
    scene->setMaxCabinetsCountPerScreen(3);
    placeCabinet(scene, QPointF(0, 0))->setSelected(true);
    placeCabinet(scene, QPointF(128, 0))->setSelected(true);
    scene->copyItems();
    QSignalSpy status(scene, &ScreenScene::updateStatusBarMessage);
    scene->pasteItems();
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 2);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().at(1).toBool(), true);
}

// Removing place 2 of 0 to 4 joins its neighbours with a new line and moves the later places up: 3
// becomes 2 and 4 becomes 3.
void TstClipboard::deleteMiddleBridgesChain()
{
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> cabinets = chain(scene, 5);
    const QString wired = sceneSnapshot(scene);
    cabinets.at(2)->setSelected(true);
    scene->deleteSelected();
    QCOMPARE(cabinets.at(1)->getLineOut()->getToCabinet(), cabinets.at(3));
    QCOMPARE(cabinets.at(3)->cabinetInfo()->getUnConnectID(), quint16(2));
    QCOMPARE(cabinets.at(4)->cabinetInfo()->getUnConnectID(), quint16(3));
    // A deleted cabinet leaves the scene but is not destroyed, because undo has to bring the same
    // item back. The pointers in the list therefore stay usable.
    QVERIFY(!cabinets.at(2)->scene());
    scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(scene), wired);
}

// With two neighbours deleted together, one line must span both gaps, from place 0 to old place 3.
// Bridging them singly could end on a cabinet that is itself going away.
void TstClipboard::deleteTwoMiddleCabinets()
{
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> cabinets = chain(scene, 5);
    const QString wired = sceneSnapshot(scene);
    cabinets.at(1)->setSelected(true);
    cabinets.at(2)->setSelected(true);
    scene->deleteSelected();
    QCOMPARE(cabinets.at(0)->getLineOut()->getToCabinet(), cabinets.at(3));
    QCOMPARE(cabinets.at(3)->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(cabinets.at(4)->cabinetInfo()->getUnConnectID(), quint16(2));
    scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(scene), wired);
}

void TstClipboard::cabinetLeftAloneKeepsItsPlace_data()
{
    QTest::addColumn<int>("deleted"); // of a chain of two
    QTest::newRow("the first") << 0;
    QTest::newRow("the second") << 1;
}

// One cabinet of a chain of two deleted: the other stays the port's first
// cabinet, and cabinets wired onto the port afterwards follow it as 1 and 2
// instead of opening a second chain from 0.
void TstClipboard::cabinetLeftAloneKeepsItsPlace()
{
    QFETCH(int, deleted);
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> pair = chain(scene, 2);
    // Picks the other of the two: deleted 0 leaves at(1), deleted 1 leaves at(0).
    CabinetControl *left = pair.at(1 - deleted);
    scene->clearSelection();
    pair.at(deleted)->setSelected(true);
    scene->deleteSelected();
    QCOMPARE(int(left->cabinetInfo()->getUnPortID()), 0);
    // In the row "the first" the remaining cabinet had place 1 and has to move up to 0. In the
    // other row it held 0 already.
    QCOMPARE(left->cabinetInfo()->getUnConnectID(), quint16(0));
    const QList<CabinetControl *> more{placeCabinet(scene, QPointF(0, 512)), placeCabinet(scene, QPointF(128, 512))};
    scene->clearSelection();
    for (CabinetControl *c : more)
        c->setSelected(true);
    scene->addLineForCabinets(LeftTopToRightBottom, {});
    // Without a line this compares a null pointer, so the test fails with a message instead of
    // crashing.
    QCOMPARE(left->getLineOut() ? left->getLineOut()->getToCabinet() : nullptr, more.at(0));
    QCOMPARE(more.at(0)->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(more.at(1)->cabinetInfo()->getUnConnectID(), quint16(2));
    QCOMPARE(left->cabinetInfo()->getUnConnectID(), quint16(0));
    QVERIFY(left->getDeviceItem());
}

// A group that loses its last member goes with it, and one undo brings back both the cabinet and
// the group.
void TstClipboard::deleteOnlyGroupMember()
{
    ScreenScene *scene = m_scenes.first();
    CabinetControl *alone = placeCabinet(scene, QPointF(0, 0));
    auto *group = new GroupControl({alone});
    group->setGroupID(3);
    scene->undoStack()->push(new SetGroupCommand(scene, group, {alone}));
    QCOMPARE(scene->groups().size(), 1);
    const QString grouped = sceneSnapshot(scene);
    alone->setSelected(true);
    scene->deleteSelected();
    QCOMPARE(scene->groups().size(), 0);
    scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(scene), grouped);
}

void TstClipboard::deletedTurnedGroupMembersComeBackInPlace_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("the selection") << false;
    QTest::newRow("the whole screen") << true;
}

// Two cabinets each turned a quarter about its own middle, then grouped
// about the corner they share: deleting them and undoing puts every corner
// back where it was.
void TstClipboard::deletedTurnedGroupMembersComeBackInPlace()
{
    QFETCH(bool, all);
    ScreenScene *scene = m_scenes.first();
    // The squares touch only at (358, 395), which is also the middle of the box around both, so
    // the group has its centre there.
    const QList<CabinetControl *> pair{placeCabinet(scene, QPointF(358, 267)), placeCabinet(scene, QPointF(230, 395))};
    auto select = [&] {
        scene->clearSelection();
        for (CabinetControl *c : pair)
            c->setSelected(true);
        scene->updateSelectedItems(false);
    };
    select();
    scene->rotateSelectedCabinets(90, true);
    select();
    scene->setGroup();
    QCOMPARE(scene->groups().size(), 1);
    // A quarter turn about its middle leaves a square cabinet on its square.
    const QList<QRectF> placed{QRectF(358, 267, 128, 128), QRectF(230, 395, 128, 128)};
    QList<QPolygonF> corners;
    for (int i = 0; i < pair.size(); ++i) {
        // The mapped polygon keeps the order of the corners. A square turned by a quarter has the
        // same bounding box as before, so only the separate corners can show a lost or doubled
        // turn.
        corners << pair.at(i)->mapToScene(QRectF(0, 0, 128, 128));
        QCOMPARE(corners.last().boundingRect(), placed.at(i));
    }
    select();
    if (all)
        scene->deleteAll();
    else
        scene->deleteSelected();
    QVERIFY(!pair.first()->scene());
    scene->undoStack()->undo();
    for (int i = 0; i < pair.size(); ++i) {
        const QPolygonF back = pair.at(i)->mapToScene(QRectF(0, 0, 128, 128));
        // Turning and regrouping go through floating point transforms, so the corners are compared
        // by distance and not for equality.
        for (int k = 0; k < back.size(); ++k)
            QVERIFY2(QLineF(back.at(k), corners.at(i).at(k)).length() < 1e-6,
                     qPrintable(QStringLiteral("cabinet %1 corner %2").arg(i).arg(k)));
    }
}

// With just a line selected, deletion leaves the three cabinets alone and detaches the line at
// both ends.
void TstClipboard::deleteOnlyLines()
{
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> cabinets = chain(scene, 3);
    cabinets.at(0)->getLineOut()->setSelected(true);
    scene->deleteSelected();
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 3);
    QVERIFY(!cabinets.at(0)->hasLine());
    QVERIFY(!cabinets.at(1)->hasLineIn());
}

void TstClipboard::clearAsksFirst()
{
    ScreenScene *scene = m_scenes.first();
    chain(scene, 3);
    int answer = 0;
    QString asked;
    // Captures by reference, so changing answer changes the reply of the asker already installed:
    // 0 declines and 1 confirms.
    ScreenScene::setQuestionAsker([&](QWidget *, const QString &, const QString &text) {
        asked = text;
        return answer;
    });
    scene->deleteAllAction();
    QCOMPARE(asked, QStringLiteral("是否清空当前屏幕?"));
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 3);
    const QString before = sceneSnapshot(scene);
    answer = 1;
    scene->deleteAllAction();
    QCOMPARE(scene->getAllCabinetsInCurrScreen().size(), 0);
    // Clearing takes the device frames along with the cabinets, and the single undo below has to
    // restore both.
    QVERIFY(scene->getDeviceList().isEmpty());
    scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(scene), before);
}

void TstClipboard::sendToBottomSteps()
{
    ScreenScene *scene = m_scenes.first();
    const QList<CabinetControl *> cabinets = chain(scene, 2);
    cabinets.at(0)->setSelected(true);
    scene->sendToBottom();
    QCOMPARE(cabinets.at(0)->zValue(), 0.79999);
    // A line lies 0.00001 above its cabinet, half of the 0.00002 a further step goes down. A
    // cabinet at 0.79997 with its line at 0.79998 thus fits below one at 0.79999.
    QCOMPARE(cabinets.at(0)->getLineOut()->zValue(), 0.79999 + 0.00001);
    scene->sendToBottom();
    QVERIFY(qAbs(cabinets.at(0)->zValue() - 0.79997) < 1e-12);
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"
