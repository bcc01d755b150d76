/*
 * Drives a ScreenScene through its public calls, the way clicks and drops would, and checks the
 * chain numbers, lines, ports and undo history that result. A typical test places cabinets,
 * selects them, runs an action and then reads back the cabinets. Most edits are also checked as
 * text: a snapshot taken before the edit must match the scene after an undo, and one taken after
 * it must match after a redo. The tests share one scene pointer, which is renewed around each test
 * and each data row, so nothing carries over between them.
 */
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/editorcommands.h"
#include "editor/rotationcontrols.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// Wiring by pattern, chains and line edits, and the undo commands behind
// them, on a canvas without a view.
class TstWiring : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, once per data row. A slot
    // whose name ends in _data is not run as a test of its own; it supplies the rows for the slot
    // with the same name without that ending, so the two names must be changed together.
    void init();
    void cleanup();
    void patternsGiveSerpentines_data();
    void patternsGiveSerpentines();
    void patternOutsideRangeWiresNothing();
    void patternOnNothingLeavesNoStep_data();
    void patternOnNothingLeavesNoStep();
    void nearlyAlignedCabinetJoinsRow();
    void resolutionFit_data();
    void resolutionFit();
    void capacityHalvedWithout8BitLoad();
    void portCorners();
    void portLookupNeedsFrameAndLink();
    void breakMidChainAndUndo();
    void breakHeadAndBreakMiddle();
    void brokenCabinetsComeBackNumbered_data();
    void brokenCabinetsComeBackNumbered();
    void loneCabinetBrokenOffComesBackOnItsPort_data();
    void loneCabinetBrokenOffComesBackOnItsPort();
    void invertPartOfChain();
    void reversalsUndoneOneByOne_data();
    void reversalsUndoneOneByOne();
    void invertNonContiguousRefused();
    void invertSingleLine();
    void invertOneLineOfALongerChain_data();
    void invertOneLineOfALongerChain();
    void invertKeepsLinksApart();
    void commandsRoundTrip_data();
    void commandsRoundTrip();
    void devicelessChainCounter();
    void devicelessChainNumbersStayInThePortField();
    void leverTurnIsOneUndoStep();
    void droppedPortContinuesItsChain();
    void droppedPortOfAnotherLinkWithEqualIndexes_data();
    void droppedPortOfAnotherLinkWithEqualIndexes();
    void groupingOffered();
    void singleCabinetJoinsTailTurnedBack();
    void turnedCabinetBackInPlaceAfterUndo();
    void turnedCabinetsOfAChainBackInPlaceAfterUndo_data();
    void turnedCabinetsOfAChainBackInPlaceAfterUndo();
    void loneCabinetOpensItsPort_data();
    void loneCabinetOpensItsPort();
    void sameIndexesOnTwoLinksStayTwoPorts();
    void rewiredWithinTheirPort();
    void oneRewiredCabinetStaysOnItsPort();
    void loneRemainderStaysOnItsPort();
    void wiredCabinetsOnAnotherPortSaySo_data();
    void wiredCabinetsOnAnotherPortSaySo();
    void rewiringAsTheyWereIsNoEdit();
    void hiddenLinesAndANewOne();
    void pointerStepAngles_data();
    void pointerStepAngles();

private:
    // A grid of columns × rows 128-pixel cabinets at the origin, row by row.
    QList<CabinetControl *> grid(int columns, int rows, int size = 128);
    // Makes the given cabinets the whole selection. Whatever was selected before, lines included,
    // is dropped first.
    void selectAll(const QList<CabinetControl *> &cabinets);
    // Describes a port of device 0 on link A1. Only the port index varies, so tests that need
    // another link overwrite commPortName in the copy they get.
    StructCabinet port(int index = 0) const;

    // Owned by the fixture: created in init, deleted in cleanup. Cabinet pointers held by a test
    // are good only as long as this scene lives, which matters where a test renews the scene
    // itself.
    ScreenScene *m_scene = nullptr;
};

// Gives each run a new scene whose current port is port 0 of device 0 on link A1. A pattern run on
// free cabinets therefore wires them to that port unless the test picks another one first.
void TstWiring::init()
{
    // Comes before the scene is built, so the new scene starts from the reset state and not from
    // what an earlier test left in the process.
    ScreenScene::resetProcessState();
    m_scene = new ScreenScene(1, QString());
    m_scene->setMaxCabinetsCountPerScreen(2500);
    m_scene->setCurrDeviceInfo(port(), true);
}

// Clears the pointer after the delete, so a second call before the next init deletes null and does
// nothing.
void TstWiring::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
}

// Leaves width and height unset. The tests that drop a port on a cabinet fill them in, because the
// drop compares them with the size of the cabinet.
StructCabinet TstWiring::port(int index) const
{
    StructCabinet p;
    p.commPortName = QStringLiteral("A1");
    p.deviceId = 0;
    p.portId = index;
    p.modelId = 0;
    return p;
}

// Appends the cabinets in reading order, so the one in row r and column c is at index r * columns
// + c. In a grid of 4 by 3, index 5 is the second cabinet of the second row. The expected values
// in the tests rely on this order.
QList<CabinetControl *> TstWiring::grid(int columns, int rows, int size)
{
    QList<CabinetControl *> list;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            list.append(placeCabinet(m_scene, QPointF(c * size, r * size), size, size));
    }
    return list;
}

// Selects cabinets and not the lines between them. This matters for the break and reversal
// actions, which act differently on a selected line than on a selected cabinet.
void TstWiring::selectAll(const QList<CabinetControl *> &cabinets)
{
    m_scene->clearSelection();
    for (CabinetControl *c : cabinets)
        c->setSelected(true);
}

// Each string lists the chain number of every cabinet in a grid of 4 by 3. In pattern 0 the second
// row reads 7 6 5 4: the chain runs right along the first row (0 to 3) and comes back from the
// right along the second. In pattern 1 the right column reads 0 1 2, so that chain starts at the
// top right and runs down before it turns up the next column.
void TstWiring::patternsGiveSerpentines_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("indexes"); // row by row, left to right
    QTest::newRow("0") << 0 << "0 1 2 3 7 6 5 4 8 9 10 11";
    QTest::newRow("1") << 1 << "11 6 5 0 10 7 4 1 9 8 3 2";
    QTest::newRow("2") << 2 << "11 10 9 8 4 5 6 7 3 2 1 0";
    QTest::newRow("3") << 3 << "2 3 8 9 1 4 7 10 0 5 6 11";
    QTest::newRow("4") << 4 << "3 2 1 0 4 5 6 7 11 10 9 8";
    QTest::newRow("5") << 5 << "0 5 6 11 1 4 7 10 2 3 8 9";
    QTest::newRow("6") << 6 << "8 9 10 11 7 6 5 4 0 1 2 3";
    QTest::newRow("7") << 7 << "9 8 3 2 10 7 4 1 11 6 5 0";
}

void TstWiring::patternsGiveSerpentines()
{
    QFETCH(int, pattern);
    QFETCH(QString, indexes);
    const QList<CabinetControl *> cabinets = grid(4, 3);
    selectAll(cabinets);
    // Taken after the selection is made, so that any effect of selecting is on both sides of the
    // later comparison.
    const QString before = sceneSnapshot(m_scene);
    m_scene->addLineForCabinets(LineConnectType(pattern), {});
    QStringList got;
    for (CabinetControl *c : cabinets)
        got << QString::number(c->cabinetInfo()->getUnConnectID());
    QCOMPARE(got.join(QLatin1Char(' ')), indexes);
    // One chain of eleven lines, following the indexes, in one device frame.
    int lines = 0;
    for (CabinetControl *c : cabinets) {
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), 0);
        QVERIFY(c->getDeviceItem());
        // The tail has no outgoing line, so twelve cabinets in one chain give eleven lines. Two
        // separate chains would give ten, which is why the count is checked as well as the
        // numbers.
        if (LineControl *out = c->getLineOut()) {
            ++lines;
            // The sum is cast back to quint16 because adding 1 promotes it to int, and QCOMPARE
            // wants the same type on both sides.
            QCOMPARE(out->getToCabinet()->cabinetInfo()->getUnConnectID(),
                     quint16(c->cabinetInfo()->getUnConnectID() + 1));
        }
    }
    QCOMPARE(lines, 11);
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    // The whole run is one undo step; the cabinets get their own port back.
    const QString after = sceneSnapshot(m_scene);
    // Twelve cabinets and eleven lines must still count as a single entry in the history;
    // otherwise the one undo below would take back only a part of the wiring.
    QCOMPARE(m_scene->undoStack()->count(), 1);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
    for (CabinetControl *c : cabinets)
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QString());
    m_scene->undoStack()->redo();
    QCOMPARE(sceneSnapshot(m_scene), after);
}

// Covers two ways for a pattern to do nothing: a number outside the known patterns, which run from
// 0 to 7, and a valid pattern with no cabinet selected.
void TstWiring::patternOutsideRangeWiresNothing()
{
    const QList<CabinetControl *> cabinets = grid(2, 2);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LineConnectType(8), {});
    for (CabinetControl *c : cabinets)
        QVERIFY(!c->hasLine());
    // The spy is created after the first call, so the single message counted below belongs to the
    // run without a selection.
    QSignalSpy status(m_scene, &ScreenScene::updateStatusBarMessage);
    m_scene->clearSelection();
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toString(), QStringLiteral("当前没有选中箱体，不能连线。"));
}

// The click column picks the action in the switch of the test, and for 3 and 4 also the selection
// it works on. Clicks 1 and 4 run the same disconnect, once with nothing selected and once with a
// cabinet that was never wired. The cut is the one case here that must stay silent.
void TstWiring::patternOnNothingLeavesNoStep_data()
{
    QTest::addColumn<int>("click");
    QTest::addColumn<bool>("told");
    // Refused before any step is opened: the history is kept whole.
    QTest::addColumn<bool>("redoKept");
    QTest::newRow("pattern, nothing chosen") << 0 << true << true;
    QTest::newRow("disconnect, nothing chosen") << 1 << true << true;
    QTest::newRow("cut of nothing") << 2 << false << true;
    QTest::newRow("reversal of a lone cabinet") << 3 << true << true;
    QTest::newRow("disconnect of a cabinet on no device") << 4 << true << true;
}

// An action that finds nothing to do must leave the history as it was. An entry with no effect
// would still cost the user an undo, and opening a macro is already enough to make QUndoStack drop
// the steps that could be redone. So the test looks at the index, the clean state, the redo and
// the signals, and not just at the scene.
void TstWiring::patternOnNothingLeavesNoStep()
{
    QFETCH(int, click);
    QFETCH(bool, told);
    QFETCH(bool, redoKept);
    const QList<CabinetControl *> cabinets = grid(3, 1);
    CabinetControl *loose = placeCabinet(m_scene, QPointF(0, 600));
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    // A step that can be redone, and the saved state at the one before.
    const QList<CabinetControl *> more{placeCabinet(m_scene, QPointF(0, 300))};
    m_scene->setCurrDeviceInfo(port(1), false);
    selectAll(more);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QUndoStack *stack = m_scene->undoStack();
    // Two wiring runs are on the stack by now. After this undo the count is 2 and the index 1,
    // with the second run waiting to be redone, and the clean mark is set at index 1.
    stack->undo();
    stack->setClean();
    QVERIFY(stack->canRedo());
    const int count = stack->count();
    const int index = stack->index();
    m_scene->clearSelection();
    // Click 3 takes a single cabinet out of the middle of a chain, which is too little to reverse.
    // Click 4 takes a cabinet that is on no device and so has nothing to disconnect.
    if (click == 3)
        cabinets.at(1)->setSelected(true);
    else if (click == 4)
        loose->setSelected(true);
    const QString before = sceneSnapshot(m_scene);
    // Counts index changes as they happen, so a step that was pushed and at once undone would be
    // noticed even though the final index is the same.
    QSignalSpy steps(stack, &QUndoStack::indexChanged);
    QSignalSpy message(m_scene, &ScreenScene::updateStatusBarMessage);
    switch (click) {
    case 0: m_scene->addLineForCabinets(RightTopToLeftBottom, {}); break;
    case 1:
    case 4: m_scene->cabinetDelLineAction(); break;
    case 2: m_scene->cutItems(); break;
    case 3: m_scene->invertedLine(); break;
    }
    QCOMPARE(stack->index(), index);
    QVERIFY(stack->isClean());
    QCOMPARE(steps.size(), 0);
    QCOMPARE(sceneSnapshot(m_scene), before);
    QCOMPARE(message.size(), told ? 1 : 0);
    QCOMPARE(stack->canRedo(), redoKept);
    QCOMPARE(stack->count(), redoKept ? count : index);
    if (redoKept) {
        // Shows that the kept step still works and is not just counted: the redo must put its
        // cabinet back into a device frame.
        stack->redo();
        QVERIFY(more.first()->getDeviceItem());
    }
}

// The numbers tell the two groupings apart. If b opened a second row, c would fall into that row
// too, and since the second row runs from right to left, c would get 1 and b would get 2.
void TstWiring::nearlyAlignedCabinetJoinsRow()
{
    // The second cabinet lies 127 pixels lower: still within the first row
    // (y < 0 + 128 - 0.5); the third, a full height lower, starts row two.
    CabinetControl *a = placeCabinet(m_scene, QPointF(0, 0));
    CabinetControl *b = placeCabinet(m_scene, QPointF(128, 127));
    CabinetControl *c = placeCabinet(m_scene, QPointF(256, 128));
    selectAll({a, b, c});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QCOMPARE(a->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(b->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(2));
    QCOMPARE(a->getLineOut()->getToCabinet(), b);
}

// The grid measures 4 * 128 = 512 by 3 * 128 = 384 pixels. One pixel less in width leaves out the
// last column, so 3 * 3 = 9 cabinets are wired; one pixel less in height leaves out the last row,
// so 4 * 2 = 8 are. A cabinet that fits only in part counts as outside.
void TstWiring::resolutionFit_data()
{
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<int>("wired");
    QTest::addColumn<bool>("refused");
    QTest::newRow("exact") << QSize(512, 384) << 12 << false;
    QTest::newRow("one pixel narrower") << QSize(511, 384) << 9 << true;
    QTest::newRow("one pixel lower") << QSize(512, 383) << 8 << true;
}

void TstWiring::resolutionFit()
{
    QFETCH(QSize, resolution);
    QFETCH(int, wired);
    QFETCH(bool, refused);
    // The scene asks for the resolution by a signal, and the lambda answers through the slot. Both
    // live in one thread, so the answer arrives before the emit returns and the wiring can use it.
    // With the scene as the context object, the connection ends when the scene does.
    connect(m_scene, &ScreenScene::signal_getCurrDeviceResolution, m_scene,
            [this, resolution] { m_scene->slot_setCurrDeviceResolution(resolution); });
    const QList<CabinetControl *> cabinets = grid(4, 3);
    selectAll(cabinets);
    QSignalSpy status(m_scene, &ScreenScene::updateStatusBarMessage);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    int count = 0;
    // 65535 is the chain number of a cabinet that is not wired, so this counts the cabinets the
    // run has reached.
    for (CabinetControl *c : cabinets)
        count += c->cabinetInfo()->getUnConnectID() != 65535 ? 1 : 0;
    QCOMPARE(count, wired);
    QCOMPARE(!status.isEmpty(), refused);
    if (refused)
        QCOMPARE(status.last().first().toString(), QStringLiteral("部分箱体超出当前分辨率，不进行连线。"));
}

// Without 8-bit load a port carries half as many pixels: 659722.1875 / 2 = 329861.09375. One
// cabinet of 600 by 600 has 360,000 pixels, which fits the first figure and not the second. Two
// have 720,000 and fit neither.
void TstWiring::capacityHalvedWithout8BitLoad()
{
    QCOMPARE(ScreenScene::portCapacity(0, true), 659722.1875);
    QCOMPARE(ScreenScene::portCapacity(0, false), 329861.09375);
    connect(m_scene, &ScreenScene::signal_getCurrDeviceResolution, m_scene,
            [this] { m_scene->slot_setCurrDeviceResolution(QSize(4000, 4000)); });
    // 600 × 600 = 360,000 pixels: over half the capacity, under the whole.
    for (bool eightBit : {true, false}) {
        // Renews the scene for each value of the flag, so the second pass does not start with the
        // wiring of the first. The connection has to be made again, because the earlier one went
        // away with the old scene.
        cleanup();
        init();
        connect(m_scene, &ScreenScene::signal_getCurrDeviceResolution, m_scene,
                [this] { m_scene->slot_setCurrDeviceResolution(QSize(4000, 4000)); });
        m_scene->currDeviceInfo()->setIsEnabled8BitLoad(eightBit);
        const QList<CabinetControl *> cabinets = grid(2, 1, 600);
        selectAll(cabinets);
        QSignalSpy status(m_scene, &ScreenScene::updateStatusBarMessage);
        m_scene->addLineForCabinets(LeftTopToRightBottom, {});
        // The first fits with 8-bit load only; two never do.
        QCOMPARE(cabinets.at(0)->cabinetInfo()->getUnConnectID() != 65535, eightBit);
        QCOMPARE(cabinets.at(1)->cabinetInfo()->getUnConnectID() != 65535, false);
        QVERIFY(!status.isEmpty());
        QCOMPARE(status.last().first().toString(), QStringLiteral("部分箱体超出当前网口带载，不进行连线。"));
    }
}

// The corners span all cabinets of the port. With sides of 64, the one at (100, 50) reaches to
// (164, 114), and the one at the origin supplies (0, 0). The pattern decides which corner is the
// start: a pattern from the bottom right starts at (164, 114).
void TstWiring::portCorners()
{
    CabinetControl *a = placeWiredCabinet(m_scene, QPointF(0, 0), 0, 0);
    CabinetControl *b = placeWiredCabinet(m_scene, QPointF(100, 50), 0, 1);
    for (CabinetControl *c : {a, b}) {
        c->setCabinetWidth(64);
        c->setCabinetHeight(64);
    }
    QPointF start, end;
    m_scene->getCurrPortLoadCapacityPos(RightBottomToLeftTop, port(), start, end);
    QCOMPARE(start, QPointF(164, 114));
    QCOMPARE(end, QPointF(0, 0));
    // No cabinet is on port 1, and both points come back as (-1, -1). A caller must check for this
    // value before it uses them as a position.
    m_scene->getCurrPortLoadCapacityPos(LeftTopToRightBottom, port(1), start, end);
    QCOMPARE(start, QPointF(-1, -1));
    QCOMPARE(end, QPointF(-1, -1));
}

// Picking a port selects the cabinets on it. Three cabinets here carry device 0 and port 0, but
// one is on link A2 and one has no device frame, so a match on the two indexes alone would select
// too many.
void TstWiring::portLookupNeedsFrameAndLink()
{
    CabinetControl *on = placeWiredCabinet(m_scene, QPointF(0, 0), 0, 0);
    placeWiredCabinet(m_scene, QPointF(128, 0), 0, 0, QStringLiteral("A2"));
    CabinetControl *noFrame = placeCabinet(m_scene, QPointF(256, 0));
    // The fields are written by hand, so this cabinet has the right link, device and port on
    // record without having been put into a device frame.
    noFrame->cabinetInfo()->getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
    noFrame->cabinetInfo()->getDeviceInfo()->setDeviceID(0);
    noFrame->cabinetInfo()->setUnPortID(0);
    QSignalSpy mode(m_scene, &ScreenScene::changSceneMode);
    m_scene->setCurrDeviceInfo(port(), false);
    QCOMPARE(m_scene->selectedItems(), QList<QGraphicsItem *>{on});
    QCOMPARE(mode.size(), 1);
    QCOMPARE(mode.first().first().value<SceneMode>(), SceneModeNormal);
    // The selected cabinet is also raised in the stacking order, above 1.5.
    QVERIFY(on->zValue() > 1.5);
}

// A break at a line cuts the chain there and releases everything behind it: the cabinets lose
// their port (-1) and their number (65535), and the lines between them go as well.
void TstWiring::breakMidChainAndUndo()
{
    const QList<CabinetControl *> cabinets = grid(4, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    m_scene->clearSelection();
    // Two lines selected: only the one nearer the head breaks.
    cabinets.at(1)->getLineOut()->setSelected(true);
    cabinets.at(2)->getLineOut()->setSelected(true);
    m_scene->cabinetDelLineAction();
    QCOMPARE(cabinets.at(0)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(cabinets.at(1)->cabinetInfo()->getUnConnectID(), quint16(1));
    for (int i : {2, 3}) {
        QCOMPARE(cabinets.at(i)->cabinetInfo()->getUnPortID(), qint8(-1));
        QCOMPARE(cabinets.at(i)->cabinetInfo()->getUnConnectID(), quint16(65535));
        QVERIFY(!cabinets.at(i)->hasLine());
    }
    QVERIFY(cabinets.at(0)->hasLineOut());
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
    // The extra redo and undo show that the step can be repeated: the redo must find the scene as
    // the first undo left it, and the last undo must still restore everything.
    m_scene->undoStack()->redo();
    QVERIFY(!cabinets.at(2)->hasLine());
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
}

// A selected cabinet is treated differently from a selected line. Only that cabinet leaves the
// chain, and the rest close up and are renumbered from 0 without a gap.
void TstWiring::breakHeadAndBreakMiddle()
{
    const QList<CabinetControl *> cabinets = grid(3, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    // The middle cabinet alone: its neighbours are joined.
    selectAll({cabinets.at(1)});
    m_scene->cabinetDelLineAction();
    QCOMPARE(cabinets.at(0)->getLineOut()->getToCabinet(), cabinets.at(2));
    QCOMPARE(cabinets.at(0)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(cabinets.at(2)->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(cabinets.at(1)->cabinetInfo()->getUnConnectID(), quint16(65535));
    QVERIFY(!cabinets.at(1)->hasLine());
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
    // The head alone: the next cabinet heads the chain.
    selectAll({cabinets.at(0)});
    m_scene->cabinetDelLineAction();
    QCOMPARE(cabinets.at(1)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(cabinets.at(2)->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(cabinets.at(0)->cabinetInfo()->getUnConnectID(), quint16(65535));
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
}

// The rows cover different gaps. With 0 and 2 chosen, two separate places open up; with 1 and 2
// chosen, two neighbours go at once; with 0, 1 and 2 chosen, just the tail is left over.
void TstWiring::brokenCabinetsComeBackNumbered_data()
{
    QTest::addColumn<QList<int>>("chosen"); // places in a chain of four
    QTest::newRow("third") << QList<int>{2};
    QTest::newRow("first and third") << QList<int>{0, 2};
    QTest::newRow("second and third") << QList<int>{1, 2};
    QTest::newRow("first three") << QList<int>{0, 1, 2};
}

// Cabinets taken out of a chain of four and the break undone: the chain is
// back with its numbers 0 to 3, each once.
void TstWiring::brokenCabinetsComeBackNumbered()
{
    QFETCH(QList<int>, chosen);
    const QList<CabinetControl *> cabinets = grid(4, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    m_scene->clearSelection();
    for (int i : chosen)
        cabinets.at(i)->setSelected(true);
    m_scene->cabinetDelLineAction();
    for (int i : chosen)
        QCOMPARE(cabinets.at(i)->cabinetInfo()->getUnConnectID(), quint16(65535));
    // Kept so that the redo can be compared with the result of the break itself, which includes
    // the new numbers of the cabinets left in the chain.
    const QString broken = sceneSnapshot(m_scene);
    m_scene->undoStack()->undo();
    // The numbers are checked one by one before the whole snapshot, so a number given twice or
    // left out shows up with the cabinet it belongs to.
    for (int i = 0; i < cabinets.size(); ++i)
        QCOMPARE(cabinets.at(i)->cabinetInfo()->getUnConnectID(), quint16(i));
    QCOMPARE(sceneSnapshot(m_scene), wired);
    m_scene->undoStack()->redo();
    QCOMPARE(sceneSnapshot(m_scene), broken);
}

// The second row adds a cabinet that was never wired, so the break also runs with a selection of
// two.
void TstWiring::loneCabinetBrokenOffComesBackOnItsPort_data()
{
    QTest::addColumn<bool>("withAnother"); // a free cabinet chosen with it
    QTest::newRow("alone") << false;
    QTest::newRow("with another") << true;
}

// A cabinet standing alone on port 0 of link A1, broken off while port 1 of
// link B1 is current: the undo puts it back on port 0 of A1.
void TstWiring::loneCabinetBrokenOffComesBackOnItsPort()
{
    QFETCH(bool, withAnother);
    CabinetControl *lone = placeCabinet(m_scene, QPointF(0, 0));
    CabinetControl *other = placeCabinet(m_scene, QPointF(512, 0));
    selectAll({lone});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QVERIFY(lone->getDeviceItem());
    const QString before = sceneSnapshot(m_scene);
    // The undo must take the port from what the step recorded. Link and port index both differ
    // from the old ones here, so an undo that used the current port would show up in the checks
    // below.
    StructCabinet elsewhere = port(1);
    elsewhere.commPortName = QStringLiteral("B1");
    m_scene->setCurrDeviceInfo(elsewhere, true);
    selectAll(withAnother ? QList<CabinetControl *>{lone, other} : QList<CabinetControl *>{lone});
    m_scene->cabinetDelLineAction();
    QVERIFY(!lone->getDeviceItem());
    m_scene->undoStack()->undo();
    QCOMPARE(lone->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
    QCOMPARE(int(lone->cabinetInfo()->getUnPortID()), 0);
    QCOMPARE(lone->cabinetInfo()->getUnConnectID(), quint16(0));
    QVERIFY(lone->getDeviceItem());
    QCOMPARE(sceneSnapshot(m_scene), before);
}

// Reversing places 2 to 4 maps place i to 2 + 4 - i: 2 becomes 4, 3 stays and 4 becomes 2. The
// chain then reads 0 1 4 3 2 5 6.
void TstWiring::invertPartOfChain()
{
    const QList<CabinetControl *> cabinets = grid(7, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    selectAll({cabinets.at(2), cabinets.at(3), cabinets.at(4)});
    m_scene->invertedLine();
    QCOMPARE(cabinets.at(2)->cabinetInfo()->getUnConnectID(), quint16(4));
    QCOMPARE(cabinets.at(3)->cabinetInfo()->getUnConnectID(), quint16(3));
    QCOMPARE(cabinets.at(4)->cabinetInfo()->getUnConnectID(), quint16(2));
    // The two lines at the border of the reversed part must be laid anew, from 1 to 4 and from 2
    // to 5. They are checked from both of their ends, since a cabinet holds its incoming and
    // outgoing line separately.
    QCOMPARE(cabinets.at(1)->getLineOut()->getToCabinet(), cabinets.at(4));
    QCOMPARE(cabinets.at(4)->getLineOut()->getToCabinet(), cabinets.at(3));
    QCOMPARE(cabinets.at(3)->getLineOut()->getToCabinet(), cabinets.at(2));
    QCOMPARE(cabinets.at(2)->getLineOut()->getToCabinet(), cabinets.at(5));
    QCOMPARE(cabinets.at(5)->getLineIn()->getFromCabinet(), cabinets.at(2));
    QCOMPARE(cabinets.at(4)->getLineIn()->getFromCabinet(), cabinets.at(1));
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
}

// Both lengths are needed because a selection of two cabinets with their line has its own meaning,
// as the row below says, while four cabinets are turned as a chain.
void TstWiring::reversalsUndoneOneByOne_data()
{
    QTest::addColumn<int>("count");
    // Two cabinets and their line selected turn the one line round.
    QTest::newRow("one line") << 2;
    QTest::newRow("a chain") << 4;
}

// The chain turned round twice, as a user's select-all and the reversal
// button give it; each undo takes one reversal back.
void TstWiring::reversalsUndoneOneByOne()
{
    QFETCH(int, count);
    const QList<CabinetControl *> cabinets = grid(count, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    // Selects every item that can be selected, so the lines come in along with the cabinets. The
    // selectAll helper would leave the lines out and so would not match what the user does.
    auto reverse = [this] {
        m_scene->clearSelection();
        for (QGraphicsItem *item : m_scene->items())
            if (item->flags() & QGraphicsItem::ItemIsSelectable)
                item->setSelected(true);
        m_scene->invertedLine();
    };
    const QString wired = sceneSnapshot(m_scene);
    reverse();
    const QString turned = sceneSnapshot(m_scene);
    // Makes sure the first reversal had an effect. Without this, two reversals that did nothing
    // would pass the undo checks as well.
    QVERIFY(turned != wired);
    QCOMPARE(cabinets.first()->cabinetInfo()->getUnConnectID(), quint16(count - 1));
    reverse();
    QCOMPARE(cabinets.first()->cabinetInfo()->getUnConnectID(), quint16(0));
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), turned);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
    m_scene->undoStack()->redo();
    QCOMPARE(sceneSnapshot(m_scene), turned);
}

// Link "A1" device 11 and link "A11" device 1 are two chains, each turned
// on its own.
void TstWiring::invertKeepsLinksApart()
{
    QList<CabinetControl *> made;
    const QList<QPair<QString, int>> links{{QStringLiteral("A1"), 11}, {QStringLiteral("A11"), 1}};
    for (int l = 0; l < links.size(); ++l) {
        for (int i = 0; i < 2; ++i) {
            CabinetControl *c = placeWiredCabinet(m_scene, QPointF(i * 128, l * 128), 0, i, links.at(l).first);
            c->cabinetInfo()->getDeviceInfo()->setDeviceID(qint8(links.at(l).second));
            made << c;
        }
    }
    selectAll(made);
    m_scene->invertedLine();
    for (int l = 0; l < links.size(); ++l) {
        // The cabinets of link l are at 2 * l and 2 * l + 1. Each pair must swap 0 and 1 within
        // itself; as one chain of four, the numbers would not come out this way.
        QCOMPARE(made.at(2 * l)->cabinetInfo()->getUnConnectID(), quint16(1));
        QCOMPARE(made.at(2 * l + 1)->cabinetInfo()->getUnConnectID(), quint16(0));
    }
}

// A reversal needs a run without gaps. Places 2 and 4 leave out 3, so the scene refuses with one
// message and changes nothing. A single cabinet is refused too, with a message of its own.
void TstWiring::invertNonContiguousRefused()
{
    const QList<CabinetControl *> cabinets = grid(7, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    const int depth = m_scene->undoStack()->index();
    selectAll({cabinets.at(2), cabinets.at(4)});
    QSignalSpy status(m_scene, &ScreenScene::updateStatusBarMessage);
    m_scene->invertedLine();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toString(), QStringLiteral("反转连线只能操作连续箱体或单个连线。"));
    m_scene->clearSelection();
    QCOMPARE(sceneSnapshot(m_scene), wired);
    selectAll({cabinets.at(3)});
    m_scene->invertedLine();
    QCOMPARE(status.last().first().toString(), QStringLiteral("只选中一个箱体不能反转连线。"));
    Q_UNUSED(depth)
}

// Here the line is selected and not its cabinets. With two cabinets, turning the line reverses the
// whole chain, so the old tail becomes the head and gets number 0.
void TstWiring::invertSingleLine()
{
    const QList<CabinetControl *> cabinets = grid(2, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    m_scene->clearSelection();
    cabinets.at(0)->getLineOut()->setSelected(true);
    m_scene->invertedLine();
    QCOMPARE(cabinets.at(1)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(cabinets.at(0)->cabinetInfo()->getUnConnectID(), quint16(1));
    QCOMPARE(cabinets.at(1)->getLineOut()->getToCabinet(), cabinets.at(0));
    QVERIFY(!cabinets.at(0)->hasLineOut());
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
}

// The first and the last row matter because the turned line then touches the head or the tail,
// where there is a neighbouring line on one side only.
void TstWiring::invertOneLineOfALongerChain_data()
{
    QTest::addColumn<int>("line"); // the line from cabinet `line` to the next
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("last") << 2;
}

// Only the two cabinets of the turned line change places; the lines before
// and after it are laid again around them and the chain stays on its port.
void TstWiring::invertOneLineOfALongerChain()
{
    QFETCH(int, line);
    const QList<CabinetControl *> cabinets = grid(4, 1);
    selectAll(cabinets);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    const QString wired = sceneSnapshot(m_scene);
    m_scene->clearSelection();
    cabinets.at(line)->getLineOut()->setSelected(true);
    m_scene->invertedLine();
    QList<CabinetControl *> order = cabinets;
    order.swapItemsAt(line, line + 1);
    for (int i = 0; i < order.size(); ++i) {
        const CabinetControl *c = order.at(i);
        QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(i));
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), 0);
        QVERIFY(c->getDeviceItem());
        // The head must have no incoming line and the tail no outgoing one. Comparing with null at
        // both ends catches a line that was left behind by the change.
        QCOMPARE(c->getLineIn() ? c->getLineIn()->getFromCabinet() : nullptr, i ? order.at(i - 1) : nullptr);
        QCOMPARE(c->getLineOut() ? c->getLineOut()->getToCabinet() : nullptr, i < 3 ? order.at(i + 1) : nullptr);
    }
    const QString turned = sceneSnapshot(m_scene);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), wired);
    m_scene->undoStack()->redo();
    QCOMPARE(sceneSnapshot(m_scene), turned);
}

// The same text serves as the row name and as the key for the branches in the test. A name added
// here needs a branch there; without one nothing is pushed, the scene stays the same and the row
// fails.
void TstWiring::commandsRoundTrip_data()
{
    QTest::addColumn<QString>("edit");
    for (const char *edit : {"add line", "delete line", "delete line cut", "set index", "rotate", "delete cabinet",
                             "delete wired cabinet", "add to device", "remove from device", "set cabinet data",
                             "replace device", "group", "ungroup", "leave group", "update line",
                             "update cabinet line", "move", "rotate group", "align", "rotation centre",
                             "add to group", "enter edit mode"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// Runs one edit after another through the same cycle: push, undo, redo, undo. A branch either sets
// command, which is pushed at the end, or pushes by itself and leaves command null. In both cases
// the edit must end up as one step on the stack, because a single undo has to bring back the first
// snapshot.
void TstWiring::commandsRoundTrip()
{
    QFETCH(QString, edit);
    const QList<CabinetControl *> cabinets = grid(4, 1);
    // A chain of three on port 0 and one loose cabinet.
    selectAll(cabinets.mid(0, 3));
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    m_scene->clearSelection();
    CabinetControl *loose = cabinets.at(3);
    m_scene->setCabinetData(loose, port());
    QUndoStack *stack = m_scene->undoStack();
    auto *group = new GroupControl({loose});
    group->setGroupID(9);
    // The loose cabinet gets port data and a group of its own, so the edits on groups have
    // something to work on. These steps lie below the snapshot and are not undone by the test.
    stack->push(new SetGroupCommand(m_scene, group, {loose}));
    QString before = sceneSnapshot(m_scene);

    QUndoCommand *command = nullptr;
    if (edit == "add line") {
        // The order matters: the line is built first, then deleteLine clears the outgoing side of
        // the first cabinet and the incoming side of the second. The push then runs the command,
        // and this is what lays the line in the scene.
        auto *line = new LineControl(cabinets.at(2), loose);
        cabinets.at(2)->deleteLine(false, true);
        loose->deleteLine(true, false);
        command = new AddLineCommand(m_scene, line, false);
    } else if (edit == "delete line") {
        command = new DeleteLineCommand(m_scene, cabinets.at(1)->getLineOut(), false, true, false);
    } else if (edit == "delete line cut") {
        // Cutting pushes the deletions behind it; the canvas always does
        // this inside one macro.
        stack->beginMacro(QString());
        stack->push(new DeleteLineCommand(m_scene, cabinets.at(0)->getLineOut(), false, false, true));
        stack->endMacro();
    } else if (edit == "set index") {
        command = new setConnectIDCommand(m_scene, cabinets.at(1), 7);
    } else if (edit == "rotate") {
        command = new CabinetRotateCommand(m_scene, loose, loose->getPtCenter() + loose->scenePos(), -30, 0);
    } else if (edit == "delete cabinet") {
        command = new deleteCabinetCommand(m_scene, loose);
    } else if (edit == "delete wired cabinet") {
        // Deleting a wired cabinet also changes the lines around it. The macro gathers whatever is
        // pushed meanwhile, so that one undo takes it all back.
        stack->beginMacro(QString());
        m_scene->deleteCabinet(cabinets.at(1));
        stack->endMacro();
    } else if (edit == "add to device") {
        command = new AddOneCabinetToDevice(m_scene, loose, port(1));
    } else if (edit == "remove from device") {
        stack->push(new DeleteLineCommand(m_scene, cabinets.at(1)->getLineOut(), false, false, true));
        // Only a cabinet without lines leaves its port this way.
        stack->push(new AddOneCabinetToDevice(m_scene, loose, port(1)));
        // The two pushes above are preparation, so the snapshot is taken again here. The undo
        // below then has to go back to this state, with the loose cabinet on port 1, and not to
        // the start.
        before = sceneSnapshot(m_scene);
        command = new DeleteOneCabinetFromDevice(m_scene, loose, port(1));
    } else if (edit == "set cabinet data") {
        command = new SetCabinetDataCommand(loose, m_scene, port(), m_scene->currDeviceInfo(), false, true, true);
    } else if (edit == "replace device") {
        DeviceBaseInfo other(0, QStringLiteral("B7"), 1, true, 4);
        // Three commands, one for each cabinet of the chain, become one step. Without the macro
        // the undo would restore only the last of them.
        stack->beginMacro(QString());
        for (CabinetControl *c : cabinets.mid(0, 3))
            stack->push(new ReplaceCabinetInfo(m_scene, c, &other, nullptr, port(2)));
        stack->endMacro();
    } else if (edit == "group") {
        auto *more = new GroupControl({cabinets.at(0), cabinets.at(1)});
        more->setGroupID(10);
        command = new SetGroupCommand(m_scene, more, {cabinets.at(0), cabinets.at(1)});
    } else if (edit == "ungroup") {
        command = new UnGroupCommand(m_scene, group, group->getCabinets());
    } else if (edit == "leave group") {
        command = new removeCabinetFromGroupCommand(m_scene, group, loose);
    } else if (edit == "update line") {
        command = new updateLineCommand(cabinets.at(0)->getLineOut(), nullptr, cabinets.at(2));
    } else if (edit == "update cabinet line") {
        command = new updateCabinetLineCommand(cabinets.at(1), true, false);
    } else if (edit == "rotate group") {
        group->setGroupRotationCenter(loose->scenePos() + QPointF(64, 64));
        command = new GroupRotateCommand(m_scene, group, group->getGroupRotationCenter(), 90, false);
    } else if (edit == "align") {
        selectAll({cabinets.at(1), loose});
        m_scene->updateSelectedItems(false);
        // The scene pushes this step itself, so command stays null.
        m_scene->alignSelectedCabinets(AlignRight);
    } else if (edit == "rotation centre") {
        const QPointF old = loose->cabinetInfo()->getRotationCenter();
        // The centre is moved before the command exists, and the command is given the old
        // position. The first snapshot is older than the move, so the undo has to bring the centre
        // back from (old + (30, 10)) to old.
        loose->getRotationCenterControl()->setControlPos(old + QPointF(30, 10));
        command = new RotationCenterMoveCommand(loose, old);
    } else if (edit == "add to group") {
        command = new AddCabinetsToGroupCommand(m_scene, {cabinets.at(0)}, group);
    } else if (edit == "enter edit mode") {
        command = new EnterEditModeCommand(m_scene, {cabinets.at(0)}, true);
    } else if (edit == "move") {
        command = new MoveCabinetsCommand({cabinets.at(0), loose}, QPointF(40, 24), m_scene, QPointF(), QPointF(),
                                          false);
    }
    // QUndoStack takes ownership of the command and calls its redo at once, so the edit happens
    // here and not when the command is created.
    if (command)
        stack->push(command);
    const QString after = sceneSnapshot(m_scene);
    // An edit that changes nothing would pass each comparison below, so it has to be ruled out
    // first. The snapshot text is printed to help when it fails.
    QVERIFY2(after != before, qPrintable(after));
    stack->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
    stack->redo();
    QCOMPARE(sceneSnapshot(m_scene), after);
    // The second undo works on the state made by the redo and not by the first push, so it finds a
    // redo that looks right but leaves wrong data for the undo.
    stack->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
}

// A line between cabinets without a device starts a chain that gets the next number of a scene
// counter in its port field. The undo must also set the counter back, or each undone line would
// use up a number.
void TstWiring::devicelessChainCounter()
{
    CabinetControl *a = placeCabinet(m_scene, QPointF(0, 0));
    CabinetControl *b = placeCabinet(m_scene, QPointF(128, 0));
    const int counter = m_scene->maxPortId();
    auto *line = new LineControl(a, b);
    a->deleteLine(false, true);
    b->deleteLine(true, false);
    m_scene->undoStack()->push(new AddLineCommand(m_scene, line, false));
    QCOMPARE(m_scene->maxPortId(), counter + 1);
    QCOMPARE(a->cabinetInfo()->getUnPortID(), qint8(counter + 1));
    QCOMPARE(b->cabinetInfo()->getUnConnectID(), quint16(1));
    m_scene->undoStack()->undo();
    QCOMPARE(m_scene->maxPortId(), counter);
    QCOMPARE(a->cabinetInfo()->getUnConnectID(), quint16(65535));
}

// The port field is a qint8, so it ends at 127, and 130 chains are more than it can number. Once
// the numbers 0 to kMaxDevicelessChain are used up, later chains must share one of them; they must
// not run over into negative values.
void TstWiring::devicelessChainNumbersStayInThePortField()
{
    // 130 chains of two: past 126 the counter no longer fits the signed
    // port byte, whose -1 means "none".
    QList<CabinetControl *> heads;
    for (int i = 0; i < 130; ++i) {
        // Pairs are 256 wide and 128 high and are placed 300 and 140 apart, twenty to a row, so no
        // cabinet lies on top of another.
        CabinetControl *a = placeCabinet(m_scene, QPointF((i % 20) * 300, (i / 20) * 140), 128, 128);
        CabinetControl *b = placeCabinet(m_scene, QPointF((i % 20) * 300 + 128, (i / 20) * 140), 128, 128);
        auto *line = new LineControl(a, b);
        a->deleteLine(false, true);
        b->deleteLine(true, false);
        m_scene->undoStack()->push(new AddLineCommand(m_scene, line, false));
        heads << a;
    }
    QSet<int> numbers;
    for (CabinetControl *head : qAsConst(heads)) {
        const int port = head->cabinetInfo()->getUnPortID();
        QVERIFY2(port >= 0 && port <= ScreenScene::kMaxDevicelessChain, qPrintable(QString::number(port)));
        numbers.insert(port);
        // Both cabinets of a chain must carry the same number, including the chains that had to
        // share one.
        QCOMPARE(head->getLineOut()->getToCabinet()->cabinetInfo()->getUnPortID(), qint8(port));
    }
    // Numbers are distinct while free ones are left.
    QCOMPARE(numbers.size(), ScreenScene::kMaxDevicelessChain + 1);
    // A number given back is used again.
    m_scene->undoStack()->setIndex(50);
    heads = heads.mid(0, 50);
    CabinetControl *a = placeCabinet(m_scene, QPointF(0, 5000));
    CabinetControl *b = placeCabinet(m_scene, QPointF(128, 5000));
    auto *line = new LineControl(a, b);
    a->deleteLine(false, true);
    b->deleteLine(true, false);
    m_scene->undoStack()->push(new AddLineCommand(m_scene, line, false));
    QCOMPARE(a->cabinetInfo()->getUnPortID(), qint8(heads.last()->cabinetInfo()->getUnPortID() + 1));
}

// Turning by the lever takes many small steps, but the user expects one undo for the whole turn.
// Three steps of 10 degrees followed by recordLeverTurn add one entry, and its undo goes back by
// all 30 degrees.
void TstWiring::leverTurnIsOneUndoStep()
{
    // 0x1104 supports rotation; the other cabinet's card does not.
    CabinetControl *turns = placeCabinet(m_scene, QPointF(1000, 1000));
    CabinetControl *stays = placeCabinet(m_scene, QPointF(1400, 1000));
    turns->cabinetInfo()->getDeviceInfo()->setProperty("DeviceType", 0x1104);
    const QString before = sceneSnapshot(m_scene);
    selectAll({turns, stays});
    m_scene->updateSelectedItems(false);
    // The angle before the turn has to be stored before the first step, since the scene changes
    // the rotation with each step.
    for (CabinetControl *c : {turns, stays})
        c->setAngleOld(c->cabinetInfo()->getRotationAngle());
    const int depth = m_scene->undoStack()->count();
    for (int step = 0; step < 3; ++step)
        m_scene->rotateItemWithRotationLever(10, false);
    m_scene->recordLeverTurn();
    QCOMPARE(m_scene->undoStack()->count(), depth + 1);
    // The rotation of the item and the angle kept in the cabinet data must agree, so both are
    // checked. The item angle is compared with a tolerance because it is the result of several
    // floating point steps.
    QVERIFY(qAbs(turns->rotation() - 30) < 1e-9);
    QCOMPARE(turns->cabinetInfo()->getRotationAngle(), 30.0);
    QCOMPARE(stays->rotation(), 0.0);
    m_scene->undoStack()->undo();
    // The first snapshot was taken with nothing selected, so the selection is cleared before the
    // comparison.
    m_scene->clearSelection();
    QCOMPARE(sceneSnapshot(m_scene), before);
    m_scene->undoStack()->redo();
    QVERIFY(qAbs(turns->rotation() - 30) < 1e-9);
}

// In scene coordinates y grows downwards, so the way from (10, 0) to (0, 10) is clockwise on the
// screen and counts as +90. A point on the centre has no direction, and the angle is then 0.
void TstWiring::pointerStepAngles_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("angle");
    QTest::newRow("clockwise quarter") << QPointF(10, 0) << QPointF(0, 10) << 90.0;
    QTest::newRow("anticlockwise quarter") << QPointF(0, 10) << QPointF(10, 0) << -90.0;
    QTest::newRow("on the centre") << QPointF(0, 0) << QPointF(10, 0) << 0.0;
    QTest::newRow("no step") << QPointF(5, 5) << QPointF(5, 5) << 0.0;
}

void TstWiring::pointerStepAngles()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, angle);
    QVERIFY(qAbs(ScreenScene::calculateCurrRotationAngle(from, to, QPointF(0, 0)) - angle) < 1e-6);
}

// Dropping a port on one cabinet moves its whole chain. Port 1 already holds a chain of two with
// numbers 0 and 1, so the three cabinets follow it as 2, 3 and 4, with a new line from the old
// tail to their head.
void TstWiring::droppedPortContinuesItsChain()
{
    const QList<CabinetControl *> first = grid(3, 1);
    selectAll(first);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QList<CabinetControl *> second;
    for (int i = 0; i < 2; ++i)
        second.append(placeCabinet(m_scene, QPointF(i * 128, 500)));
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll(second);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    m_scene->clearSelection();
    const QString before = sceneSnapshot(m_scene);
    StructCabinet record = port(1);
    record.width = 128;
    record.height = 128;
    QSignalSpy status(m_scene, &ScreenScene::updateStatusBarMessage);
    // A width of 64 does not match the cabinet of 128, so the drop is refused with one message and
    // the scene stays as it was. The valid drop that follows therefore starts from the same state.
    StructCabinet wrong = record;
    wrong.width = 64;
    m_scene->disposeDropEvent(first.at(1), wrong);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().toString(), QStringLiteral("箱体规格不同，不能置换。"));
    QCOMPARE(sceneSnapshot(m_scene), before);
    m_scene->disposeDropEvent(first.at(1), record);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(first.at(i)->cabinetInfo()->getUnPortID(), qint8(1));
        QCOMPARE(first.at(i)->cabinetInfo()->getUnConnectID(), quint16(2 + i));
    }
    QCOMPARE(second.at(1)->getLineOut()->getToCabinet(), first.at(0));
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);

    // Another device picked before the redo: the redo still wires to the
    // device of the drop.
    StructCabinet elsewhere = port(1);
    elsewhere.commPortName = QStringLiteral("B2");
    m_scene->setCurrDeviceInfo(elsewhere, true);
    m_scene->undoStack()->redo();
    for (CabinetControl *cabinet : first)
        QCOMPARE(cabinet->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
}

// Device 0 port 0 of link A2 is another port than device 0 port 0 of A1: a
// drop of it onto a chain of A1 moves the chain there, and the chain starts
// that port instead of continuing a chain of A1 with the same indexes.
void TstWiring::droppedPortOfAnotherLinkWithEqualIndexes_data()
{
    QTest::addColumn<int>("droppedPort");
    QTest::newRow("the indexes of the chain's own port") << 0;
    QTest::newRow("the indexes of another chain's port") << 1;
}

void TstWiring::droppedPortOfAnotherLinkWithEqualIndexes()
{
    QFETCH(int, droppedPort);
    // A1 port 0: three in a row; A1 port 1: two below.
    const QList<CabinetControl *> chain = grid(3, 1);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QList<CabinetControl *> other;
    for (int i = 0; i < 2; ++i)
        other.append(placeCabinet(m_scene, QPointF(i * 128, 500)));
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll(other);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    m_scene->clearSelection();

    StructCabinet record = port(droppedPort);
    record.commPortName = QStringLiteral("A2");
    record.width = 128;
    record.height = 128;
    m_scene->disposeDropEvent(chain.at(1), record);
    for (int i = 0; i < 3; ++i) {
        const CabinetInfo *info = chain.at(i)->cabinetInfo();
        QCOMPARE(info->getDeviceInfo()->getCommPortName(), QStringLiteral("A2"));
        QCOMPARE(info->getUnPortID(), qint8(droppedPort));
        QCOMPARE(info->getUnConnectID(), quint16(i));
    }
    // The numbers alone do not show a stray line between the links, so the head of the moved chain
    // and the tail of the other one are checked for lines as well.
    QVERIFY(!chain.at(0)->hasLineIn());
    QVERIFY(!other.at(1)->hasLineOut());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(other.at(i)->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
        QCOMPARE(other.at(i)->cabinetInfo()->getUnConnectID(), quint16(i));
    }
}

// Grouping needs at least one selected cabinet. A selection that is exactly one group can only be
// ungrouped, while a member of a group together with a free cabinet can be grouped again.
void TstWiring::groupingOffered()
{
    const QList<CabinetControl *> cabinets = grid(3, 1);
    QVERIFY(!m_scene->canUseSetGroup());
    QVERIFY(!m_scene->canUseUnGroup());
    selectAll({cabinets.at(0)});
    QVERIFY(m_scene->canUseSetGroup());
    QVERIFY(!m_scene->canUseUnGroup());
    auto *group = new GroupControl({cabinets.at(0), cabinets.at(1)});
    group->setGroupID(4);
    m_scene->undoStack()->push(new SetGroupCommand(m_scene, group, {cabinets.at(0), cabinets.at(1)}));
    selectAll({cabinets.at(0), cabinets.at(1)});
    QVERIFY(!m_scene->canUseSetGroup());
    QVERIFY(m_scene->canUseUnGroup());
    selectAll({cabinets.at(0), cabinets.at(2)});
    QVERIFY(m_scene->canUseSetGroup());
}

// A single free cabinet is appended to the chain that the current port already has, so it gets
// number 2 behind 0 and 1. As its card cannot rotate, the wiring also turns it from 30 to 0
// degrees, and the undo has to take back both.
void TstWiring::singleCabinetJoinsTailTurnedBack()
{
    const QList<CabinetControl *> chain = grid(2, 1);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    // A turned cabinet on a card model without rotation support.
    CabinetControl *extra = placeCabinet(m_scene, QPointF(600, 600), 128, 128, 30);
    // The corners in the scene are compared rather than the position, because the same position
    // and angle give another place when the cabinet is turned about another point.
    const QPolygonF placed = extra->mapToScene(QRectF(0, 0, 128, 128));
    selectAll({extra});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QCOMPARE(chain.at(1)->getLineOut()->getToCabinet(), extra);
    QCOMPARE(extra->cabinetInfo()->getUnConnectID(), quint16(2));
    QCOMPARE(extra->rotation(), 0.0);
    QCOMPARE(extra->cabinetInfo()->getRotationAngle(), 0.0);
    m_scene->undoStack()->undo();
    QVERIFY(qAbs(extra->rotation() - 30) < 1e-9);
    QVERIFY(!extra->hasLine());
    // Back where it stood, every corner.
    const QPolygonF back = extra->mapToScene(QRectF(0, 0, 128, 128));
    for (int i = 0; i < placed.size(); ++i)
        QVERIFY2(QLineF(back.at(i), placed.at(i)).length() < 1e-6, qPrintable(QStringLiteral("corner %1").arg(i)));
}

// A cabinet turned about its middle, alone on a port that does not turn
// cabinets: undoing the wiring puts it back where it stood.
void TstWiring::turnedCabinetBackInPlaceAfterUndo()
{
    // The sides differ on purpose: after a quarter turn a cabinet of 128 by 64 covers 64 by 128,
    // so a wrong pivot or swapped sides change the rectangle.
    CabinetControl *turned = placeCabinet(m_scene, QPointF(256, 256), 128, 64);
    selectAll({turned});
    m_scene->rotateSelectedCabinets(90, true);
    // Turned a quarter about (320, 288): it covers x 288..352, y 224..352.
    const QPolygonF placed = turned->mapToScene(QRectF(0, 0, 128, 64));
    QCOMPARE(placed.boundingRect(), QRectF(288, 224, 64, 128));
    const QString before = sceneSnapshot(m_scene);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QCOMPARE(turned->rotation(), 0.0);
    // Takes back the wiring alone. The turn before it is a step of its own and must still be in
    // effect, so the cabinet stands at 90 degrees again.
    m_scene->undoStack()->undo();
    QCOMPARE(turned->mapToScene(QRectF(0, 0, 128, 64)).boundingRect(), QRectF(288, 224, 64, 128));
    QCOMPARE(sceneSnapshot(m_scene), before);
}

void TstWiring::turnedCabinetsOfAChainBackInPlaceAfterUndo_data()
{
    QTest::addColumn<int>("turned"); // which of the two, in chain order
    QTest::newRow("the first") << 0;
    QTest::newRow("the second") << 1;
}

// Two cabinets wired by a pattern onto a card that does not turn cabinets,
// one of them turned a quarter about its top left corner: the wiring turns
// it back to 0, and its undo puts every corner where it was.
void TstWiring::turnedCabinetsOfAChainBackInPlaceAfterUndo()
{
    QFETCH(int, turned);
    const QList<CabinetControl *> pair{placeCabinet(m_scene, QPointF(500, 500), 128, 128, turned == 0 ? 90 : 0),
                                       placeCabinet(m_scene, QPointF(800, 500), 128, 128, turned == 1 ? 90 : 0)};
    // Turned about (x, 500), its top left: it covers x - 128 .. x, 500 .. 628.
    const double x = turned == 0 ? 500 : 800;
    QCOMPARE(pair.at(turned)->mapToScene(QRectF(0, 0, 128, 128)).boundingRect(), QRectF(x - 128, 500, 128, 128));
    // The corners of both cabinets are kept, so the test also sees whether the undo moves the one
    // that was never turned.
    QList<QPolygonF> corners;
    for (CabinetControl *c : pair)
        corners << c->mapToScene(QRectF(0, 0, 128, 128));
    selectAll(pair);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QCOMPARE(pair.at(turned)->rotation(), 0.0);
    QVERIFY(pair.at(0)->hasLineOut());
    m_scene->undoStack()->undo();
    for (int i = 0; i < pair.size(); ++i) {
        const QPolygonF back = pair.at(i)->mapToScene(QRectF(0, 0, 128, 128));
        for (int k = 0; k < back.size(); ++k)
            QVERIFY2(QLineF(back.at(k), corners.at(i).at(k)).length() < 1e-6,
                     qPrintable(QStringLiteral("cabinet %1 corner %2").arg(i).arg(k)));
    }
}

// All eight patterns are run, since each orders the cabinets from another corner, and a selection
// of one has to work for each of them. The second row of each pattern wires a cabinet that already
// stands on the port.
void TstWiring::loneCabinetOpensItsPort_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("wiredBefore");
    for (int pattern = 0; pattern < 8; ++pattern) {
        QTest::newRow(qPrintable(QStringLiteral("pattern %1").arg(pattern))) << pattern << false;
        QTest::newRow(qPrintable(QStringLiteral("pattern %1 again").arg(pattern))) << pattern << true;
    }
}

// The screen's only cabinet, selected, on a port without a chain: free, or
// already standing alone on the port.
void TstWiring::loneCabinetOpensItsPort()
{
    QFETCH(int, pattern);
    QFETCH(bool, wiredBefore);
    CabinetControl *only = placeCabinet(m_scene, QPointF(500, 500), 128, 128);
    selectAll({only});
    if (wiredBefore) {
        m_scene->addLineForCabinets(LineConnectType(pattern), {});
        QVERIFY(only->cabinetInfo()->isConnected());
        selectAll({only});
    }
    const int steps = m_scene->undoStack()->count();
    m_scene->addLineForCabinets(LineConnectType(pattern), {});
    QVERIFY(only->getDeviceItem());
    QCOMPARE(int(only->cabinetInfo()->getUnPortID()), 0);
    QCOMPARE(only->cabinetInfo()->getUnConnectID(), quint16(0));
    QVERIFY(only->cabinetInfo()->isConnected());
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    // Wired as it already was, the run is no edit.
    QCOMPARE(m_scene->undoStack()->count(), wiredBefore ? steps : steps + 1);
    m_scene->undoStack()->undo();
    QVERIFY(!only->cabinetInfo()->isConnected());
}

// Cabinets that are already wired are gathered by port before they are rewired. Both pairs have
// device 0 and port 0, so the link has to be part of the comparison; otherwise all four would end
// up in one chain.
void TstWiring::sameIndexesOnTwoLinksStayTwoPorts()
{
    // Two wired pairs: device 0 port 0 on link A1 and on link A2.
    QList<CabinetControl *> first{placeWiredCabinet(m_scene, QPointF(0, 0), 0, 0),
                                  placeWiredCabinet(m_scene, QPointF(128, 0), 0, 1)};
    QList<CabinetControl *> second{placeWiredCabinet(m_scene, QPointF(0, 300), 0, 0, QStringLiteral("A2")),
                                   placeWiredCabinet(m_scene, QPointF(128, 300), 0, 1, QStringLiteral("A2"))};
    // The loop goes over pointers, so it works on the two lists themselves and does not copy them.
    for (QList<CabinetControl *> *pair : {&first, &second}) {
        auto *line = new LineControl(pair->at(0), pair->at(1));
        pair->at(0)->deleteLine(false, true);
        pair->at(1)->deleteLine(true, false);
        m_scene->undoStack()->push(new AddLineCommand(m_scene, line, false));
    }
    selectAll(first + second);
    m_scene->addLineForCabinets(RightTopToLeftBottom, {});
    // Each pair is rewired on its own link, right to left.
    QCOMPARE(first.at(1)->getLineOut()->getToCabinet(), first.at(0));
    QCOMPARE(second.at(1)->getLineOut()->getToCabinet(), second.at(0));
    QCOMPARE(second.at(0)->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A2"));
    QCOMPARE(first.at(1)->cabinetInfo()->getUnConnectID(), quint16(0));
    QCOMPARE(second.at(1)->cabinetInfo()->getUnConnectID(), quint16(0));
}

// Rewiring takes the last two out and puts them back behind number 1. The pattern runs from right
// to left, so cabinet 3 gets number 2 and cabinet 2 gets number 3.
void TstWiring::rewiredWithinTheirPort()
{
    const QList<CabinetControl *> chain = grid(4, 1);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    // The last two of port 0 are rewired while the current port is 1: they
    // stay on port 0, behind the two that were not selected.
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll({chain.at(2), chain.at(3)});
    m_scene->addLineForCabinets(RightTopToLeftBottom, {});
    for (CabinetControl *c : chain)
        QCOMPARE(c->cabinetInfo()->getUnPortID(), qint8(0));
    QCOMPARE(chain.at(1)->getLineOut()->getToCabinet(), chain.at(3));
    QCOMPARE(chain.at(3)->getLineOut()->getToCabinet(), chain.at(2));
    QCOMPARE(chain.at(3)->cabinetInfo()->getUnConnectID(), quint16(2));
    QCOMPARE(chain.at(2)->cabinetInfo()->getUnConnectID(), quint16(3));
}

// One wired cabinet of port 0 and a free one, wired while port 1 is current:
// the wired one goes back behind its own chain and keeps port 0, the free
// one opens port 1.
void TstWiring::oneRewiredCabinetStaysOnItsPort()
{
    const QList<CabinetControl *> chain = grid(4, 1);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    CabinetControl *loose = placeCabinet(m_scene, QPointF(0, 512));
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll({chain.at(3), loose});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    for (int i = 0; i < chain.size(); ++i) {
        QCOMPARE(int(chain.at(i)->cabinetInfo()->getUnPortID()), 0);
        QCOMPARE(chain.at(i)->cabinetInfo()->getUnConnectID(), quint16(i));
    }
    QCOMPARE(chain.at(2)->getLineOut()->getToCabinet(), chain.at(3));
    QCOMPARE(int(loose->cabinetInfo()->getUnPortID()), 1);
    QCOMPARE(loose->cabinetInfo()->getUnConnectID(), quint16(0));
    QVERIFY(!loose->hasLine());
    QVERIFY(loose->getDeviceItem());
    const QString rewired = sceneSnapshot(m_scene);
    m_scene->undoStack()->undo();
    // The undo must free the loose cabinet completely, back to port -1 and number 0xFFFF, which is
    // 65535, although the same step also rewired a cabinet that keeps its port.
    QCOMPARE(int(loose->cabinetInfo()->getUnPortID()), -1);
    QCOMPARE(loose->cabinetInfo()->getUnConnectID(), quint16(0xFFFF));
    m_scene->undoStack()->redo();
    QCOMPARE(sceneSnapshot(m_scene), rewired);
}

// The last two of a chain of three on port 0 and a free cabinet, wired while
// port 1 is current: the first, left alone on port 0, is rewired with them on
// port 0; the free one opens port 1.
void TstWiring::loneRemainderStaysOnItsPort()
{
    const QList<CabinetControl *> chain = grid(3, 1);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    CabinetControl *loose = placeCabinet(m_scene, QPointF(0, 512));
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll({chain.at(1), chain.at(2), loose});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    for (int i = 0; i < chain.size(); ++i) {
        const CabinetControl *c = chain.at(i);
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), 0);
        QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(i));
        QCOMPARE(c->getLineOut() ? c->getLineOut()->getToCabinet() : nullptr, i < 2 ? chain.at(i + 1) : nullptr);
    }
    QCOMPARE(int(loose->cabinetInfo()->getUnPortID()), 1);
    QCOMPARE(loose->cabinetInfo()->getUnConnectID(), quint16(0));
    QVERIFY(!loose->hasLine());
    QVERIFY(loose->getDeviceItem());
}

// The last row has the same device and port indexes on another link, so the message must depend on
// the link as well. When the current port is the one they are on, nothing stays behind and the
// message must not appear.
void TstWiring::wiredCabinetsOnAnotherPortSaySo_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<bool>("told");
    QTest::newRow("their own port") << QStringLiteral("A1") << 0 << false;
    QTest::newRow("another port of their device") << QStringLiteral("A1") << 1 << true;
    QTest::newRow("the same port of another device") << QStringLiteral("B1") << 0 << true;
}

// All wired on one port, then another port picked and the pattern pressed:
// they are rewired within their own port, and the user is told why they did
// not move.
void TstWiring::wiredCabinetsOnAnotherPortSaySo()
{
    QFETCH(QString, link);
    QFETCH(int, portIndex);
    QFETCH(bool, told);
    const QList<CabinetControl *> chain = grid(2, 2);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    StructCabinet picked = port(portIndex);
    picked.commPortName = link;
    m_scene->setCurrDeviceInfo(picked, true);
    selectAll(chain);
    QSignalSpy messages(m_scene, &ScreenScene::updateStatusBarMessage);
    m_scene->addLineForCabinets(RightTopToLeftBottom, {});
    for (CabinetControl *c : chain) {
        QCOMPARE(c->cabinetInfo()->getUnPortID(), qint8(0));
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
    }
    // Pattern 1 from the top right corner, down the right column first.
    QCOMPARE(chain.at(1)->getLineOut()->getToCabinet(), chain.at(3));
    const QString text = QStringLiteral("已连线的箱体留在原网口上，要连到当前网口请先断开其连线。");
    // Looks through all messages, since the run may send others as well. Comparing with told
    // covers both cases: the text must be there when expected and must be absent otherwise.
    bool said = false;
    for (const QList<QVariant> &message : qAsConst(messages))
        said = said || message.at(0).toString() == text;
    QCOMPARE(said, told);
}

// The same pattern pressed again with another port picked rewires the
// cabinets as they were: no step to undo and nothing to save; another
// pattern there is an edit.
void TstWiring::rewiringAsTheyWereIsNoEdit()
{
    const QList<CabinetControl *> chain = grid(2, 2);
    selectAll(chain);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QUndoStack *stack = m_scene->undoStack();
    // Marks the present state as saved. A later run that pushed a step would move the index away
    // from the mark, and the scene would count as changed.
    stack->setClean();
    const int steps = stack->count();
    const CabinetControl *second = chain.at(0)->getLineOut()->getToCabinet();
    m_scene->setCurrDeviceInfo(port(1), true);
    selectAll(chain);
    QSignalSpy undoable(stack, &QUndoStack::canUndoChanged);
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QVERIFY(stack->isClean());
    QCOMPARE(stack->count(), steps);
    QCOMPARE(stack->index(), steps);
    QVERIFY(!stack->canRedo());
    QCOMPARE(chain.at(0)->getLineOut()->getToCabinet(), second);
    for (CabinetControl *c : chain)
        QCOMPARE(c->cabinetInfo()->getUnPortID(), qint8(0));

    selectAll(chain);
    m_scene->addLineForCabinets(RightTopToLeftBottom, {});
    QVERIFY(!stack->isClean());
    QCOMPARE(stack->count(), steps + 1);
    stack->undo();
    // One undo leads back to the saved index, so the stack is clean again and the old order of the
    // chain is restored.
    QVERIFY(stack->isClean());
    QCOMPARE(chain.at(0)->getLineOut()->getToCabinet(), second);
}

// Hiding the lines applies to those that exist at the time. The line laid afterwards to the third
// cabinet is shown, and laying it does not bring the hidden one back.
void TstWiring::hiddenLinesAndANewOne()
{
    const QList<CabinetControl *> cabinets = grid(3, 1);
    selectAll(cabinets.mid(0, 2));
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    m_scene->showLineCtrl(false);
    QVERIFY(!cabinets.at(0)->getLineOut()->isVisible());
    selectAll({cabinets.at(2)});
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    QVERIFY(cabinets.at(1)->getLineOut()->isVisible());
    QVERIFY(!cabinets.at(0)->getLineOut()->isVisible());
}

// Supplies a main that sets up the Qt application and runs the class. The moc file is included
// after the class because the class is declared in this source and not in a header, and the
// generated code needs to see its declaration.
QTEST_MAIN(TstWiring)
#include "tst_wiring.moc"
