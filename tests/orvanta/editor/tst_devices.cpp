/*
 * Checks that a canvas keeps its device frames in step with the cabinets wired to them, and covers
 * edit mode, beacon blinking, card requests, frame titles and selection on top of that. Most tests
 * build their screen with wired(), which hands the scene a cabinet whose record already names a
 * device, port and chain place, so that the scene creates or reuses the matching frame. Results
 * are read from the records, from frame pointers, from signal spies and from snapshots compared
 * after an undo. wired() works on whatever scene m_scene points to. The beacon tests run real
 * timers and wait for a state instead of a fixed time.
 */
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/beaconwriter.h"
#include "editor/devicecontrol.h"
#include "editor/editordevicechanges.h"
#include "editor/editorcommands.h"
#include "editor/linecontrol.h"
#include "editor/selectionbatch.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QGraphicsItemGroup>

// Device frames on a canvas, their edit mode, the beacon and the card
// actions of chosen cabinets.
class TstDevices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void framesComeAndGoWithTheirCabinets();
    void frameHiddenWhileAnotherDeviceIsCurrent();
    void raisingNeedsASelection();
    void removedDeviceUnwiresItsCabinets();
    void matchedDeviceTakesTheCabinets();
    void deviceCabinetsDeletedInOneStep();
    void deviceListChangesReachEveryScreen();
    void rotationSettingsOnlyInEditMode();
    void editModeMovesBackWhenLeft_data();
    void editModeMovesBackWhenLeft();
    void editModeWithoutMoveRecordsNoMove();
    void editModeDisablesTheOthers();
    void tabButtonSwitchesOnlyTheCurrentPortsFrame();
    void frameDragsOfLessThanAUnitAreNotRecorded();
    void beaconBlinksAndStops();
    void beaconStartWithoutCabinetsKeepsTheRunningOne();
    void beaconFollowsTheWrite();
    void beaconWritesFollowTheCards();
    void readBackTakesOneCabinet();
    void updateParametersPassesTheSelection();
    void frameTitleCoversNoCabinet_data();
    void frameTitleCoversNoCabinet();
    // Qt Test finds the rows by the test's name plus _data, so forwarding lets the loaded screen
    // run through the same layouts as the one built by hand.
    void loadedFrameTitleCoversNoCabinet_data() { frameTitleCoversNoCabinet_data(); }
    void loadedFrameTitleCoversNoCabinet();
    void choosingCabinetsKeepsWhatTheSceneSelects_data();
    void choosingCabinetsKeepsWhatTheSceneSelects();

private:
    // A cabinet of device `device` of link `link`, port `port`, chain place
    // `index`, of card model `model`.
    CabinetControl *wired(const QPointF &pos, int device, int port, int index, int model = 0,
                          const QString &link = QStringLiteral("A1"));
    StructCabinet portOf(int device, int port, int model = 0) const;

    // Owned by the fixture. Tests may point it elsewhere for a moment or delete it themselves, as
    // long as it is valid or null when cleanup() runs.
    ScreenScene *m_scene = nullptr;
};

void TstDevices::init()
{
    ScreenScene::resetProcessState();
    m_scene = new ScreenScene(1, QString());
    m_scene->setMaxCabinetsCountPerScreen(2500);
    // The name that signal_removeDeviceControl reports. No port is made current here, so a test
    // that wires by selection has to call setCurrDeviceInfo() first.
    m_scene->setScreenName(QStringLiteral("Hall"));
}

void TstDevices::cleanup()
{
    delete m_scene;
    // Cleared so that no stale pointer is left between tests. A test that deletes the scene itself
    // does the same, and deleting null is then harmless.
    m_scene = nullptr;
}

// Uses the link A1, which is also the default of wired(). Equal device numbers therefore mean the
// same device in both helpers.
StructCabinet TstDevices::portOf(int device, int port, int model) const
{
    StructCabinet p;
    p.commPortName = QStringLiteral("A1");
    p.deviceId = device;
    p.portId = port;
    p.modelId = model;
    return p;
}

// Places a cabinet that is already wired, the way a loaded one would be, without going through
// selection and line drawing. The scene is left to find or create the frame from the device named
// in the record. This leaves no undo step, so tests can count steps from zero.
CabinetControl *TstDevices::wired(const QPointF &pos, int device, int port, int index, int model,
                                  const QString &link)
{
    CabinetInfo record;
    record.setPositionX(pos.x());
    record.setPositionY(pos.y());
    record.getDeviceInfo()->setDeviceID(qint8(device));
    record.getDeviceInfo()->setCommPortName(link);
    // The card model is passed as a property of the device record. It is 0 except in
    // rotationSettingsOnlyInEditMode().
    record.getDeviceInfo()->setProperty("DeviceType", model);
    record.setUnPortID(qint8(port));
    record.setUnConnectID(quint16(index));
    auto *item = new CabinetControl(CabinetRect, &record);
    // With both sides at 128, cabinets placed 128 apart share an edge without overlapping.
    item->setCabinetWidth(128);
    item->setCabinetHeight(128);
    item->m_centerControl->setParentSize(QSizeF(128, 128));
    // The position is passed in whole units, so a fraction in pos would be cut off here.
    m_scene->addCabinet(item, QPoint(int(pos.x()), int(pos.y())), true, true);
    return item;
}

// The first cabinet of a device creates its frame and makes it current, a second one joins that
// frame, and another device number gets a frame of its own. In reverse, a frame stays until its
// last cabinet has been taken off.
void TstDevices::framesComeAndGoWithTheirCabinets()
{
    QSignalSpy added(m_scene, &ScreenScene::AddDeviceControlSignal);
    QStringList removedScreens;
    QList<DeviceBaseInfo *> removedDevices;
    // The lists live in this function only: so does the connection.
    QObject listening;
    connect(m_scene, &ScreenScene::signal_removeDeviceControl, &listening,
            [&](const QString &screen, const DeviceBaseInfo &device) {
                removedScreens << screen;
                // The signal lends the device by reference for the length of the call, so a copy
                // is kept and freed at the end of the test.
                removedDevices << new DeviceBaseInfo(device);
            });
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    QCOMPARE(added.count(), 1);
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    DeviceControl *frame = m_scene->getDeviceList().first();
    QCOMPARE(a->getDeviceItem(), frame);
    QCOMPARE(m_scene->getCurrDeviceItem(), frame);
    CabinetControl *b = wired(QPointF(128, 0), 0, 0, 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(b->getDeviceItem(), frame);
    CabinetControl *other = wired(QPointF(0, 300), 1, 0, 0);
    QCOMPARE(added.count(), 2);
    QVERIFY(other->getDeviceItem() != frame);
    QCOMPARE(m_scene->findDeviceInList(other->cabinetInfo()->getDeviceInfo()), other->getDeviceItem());

    m_scene->removeCabinetFromDevice(a);
    // b is still on the device, so nothing is reported yet.
    QCOMPARE(removedScreens.size(), 0);
    // Copied before the removal, which takes the device away from b's own record.
    const DeviceBaseInfo device = *b->cabinetInfo()->getDeviceInfo();
    m_scene->removeCabinetFromDevice(b);
    QCOMPARE(removedScreens, QStringList{QStringLiteral("Hall")});
    QVERIFY(*removedDevices.first() == device);
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    QVERIFY(!b->getDeviceItem());
    m_scene->removeCabinetFromDevice(other);
    QVERIFY(m_scene->getDeviceList().isEmpty());
    // With the last frame gone the current frame must be null and not point to the deleted one.
    QVERIFY(!m_scene->getCurrDeviceItem());
    qDeleteAll(removedDevices);
}

// The frame shown is that of the device whose port is current. Device 0 gets its frame while
// device 3 is current, so the frame exists but stays hidden.
void TstDevices::frameHiddenWhileAnotherDeviceIsCurrent()
{
    m_scene->setCurrDeviceInfo(portOf(3, 0), true);
    CabinetControl *elsewhere = wired(QPointF(0, 0), 0, 0, 0);
    QVERIFY(!elsewhere->getDeviceItem()->isVisible());
    CabinetControl *current = wired(QPointF(0, 300), 3, 0, 0);
    QVERIFY(current->getDeviceItem()->isVisible());
}

// With nothing selected, raising a frame changes neither its height nor the scene's top value.
// With a cabinet selected, the frame goes above the former top and the cabinet above the frame,
// which would otherwise cover it.
void TstDevices::raisingNeedsASelection()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    auto *frame = static_cast<DeviceControl *>(a->getDeviceItem());
    const double frameZ = frame->zValue(), top = m_scene->topZValue();
    m_scene->clearSelection();
    m_scene->bringToTop(frame);
    QCOMPARE(frame->zValue(), frameZ);
    QCOMPARE(m_scene->topZValue(), top);
    a->setSelected(true);
    m_scene->bringToTop(frame);
    QVERIFY(frame->zValue() > top);
    QVERIFY(a->zValue() > frame->zValue());
}

// Removing a device keeps its cabinets on the screen but strips their lines, port, chain place and
// frame. A cabinet on device 1 shows that others are left alone.
void TstDevices::removedDeviceUnwiresItsCabinets()
{
    // addLineForCabinets() wires to the current port, so this has to come before it.
    m_scene->setCurrDeviceInfo(portOf(0, 0), true);
    QList<CabinetControl *> chain;
    for (int i = 0; i < 3; ++i) {
        chain << placeCabinet(m_scene, QPointF(i * 128, 0));
        chain.last()->setSelected(true);
    }
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    CabinetControl *kept = wired(QPointF(0, 400), 1, 0, 0);
    QVERIFY(chain.first()->hasLineOut());
    QCOMPARE(m_scene->getDeviceList().size(), 2);
    // Makes the final check meaningful: the count of 0 at the end then comes from clearing the
    // stack, not from its having been empty.
    QVERIFY(m_scene->undoStack()->count() > 0);

    m_scene->resetCabinetsWhenDeviceRemoved(0, QStringLiteral("A1"));
    for (CabinetControl *c : qAsConst(chain)) {
        QCOMPARE(c->scene(), m_scene);
        QVERIFY(!c->hasLine());
        QVERIFY(!c->getDeviceItem());
        QCOMPARE(c->cabinetInfo()->getUnPortID(), qint8(-1));
        QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(65535));
        // A cleared device number reads as 255 here, which is what -1 becomes in eight unsigned
        // bits.
        QCOMPARE(quint8(c->cabinetInfo()->getDeviceInfo()->getDeviceID()), quint8(255));
        QVERIFY(c->cabinetInfo()->getDeviceInfo()->getCommPortName().isEmpty());
    }
    QVERIFY(kept->getDeviceItem());
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    // Older steps would rebuild the vanished device's chains.
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

// Moves cabinets from one device to another. If the target already has a frame, they join it and
// the frame they leave disappears, so two frames become one.
void TstDevices::matchedDeviceTakesTheCabinets()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    CabinetControl *b = wired(QPointF(128, 0), 0, 0, 1);
    CabinetControl *already = wired(QPointF(0, 300), 4, 1, 0, 0, QStringLiteral("B2"));
    // Copies, because the call rewrites the records these values come from.
    DeviceBaseInfo offline = *a->cabinetInfo()->getDeviceInfo();
    DeviceBaseInfo real = *already->cabinetInfo()->getDeviceInfo();
    m_scene->setCabinetsValueWhenMatched(&offline, &real);
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    QCOMPARE(a->getDeviceItem(), already->getDeviceItem());
    QCOMPARE(b->getDeviceItem(), already->getDeviceItem());
    QCOMPARE(a->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("B2"));

    // A real device the screen had no frame for gets one.
    DeviceBaseInfo fresh = real;
    fresh.setDeviceID(7);
    // All three cabinets are on the B2 device by now, so they leave it together. Its frame goes,
    // the one for number 7 appears, and the count stays at 1.
    m_scene->setCabinetsValueWhenMatched(&real, &fresh);
    QCOMPARE(m_scene->getDeviceList().size(), 1);
    QCOMPARE(quint8(m_scene->getDeviceList().first()->getDeviceInfo()->getDeviceID()), quint8(7));
    QCOMPARE(a->getDeviceItem(), m_scene->getDeviceList().first());
}

// Two cabinets go in one undo step, and a single undo restores them with their wiring. The cabinet
// on device 1 is not touched.
void TstDevices::deviceCabinetsDeletedInOneStep()
{
    wired(QPointF(0, 0), 0, 0, 0);
    CabinetControl *b = wired(QPointF(128, 0), 0, 0, 1);
    CabinetControl *other = wired(QPointF(0, 300), 1, 0, 0);
    const QString before = sceneSnapshot(m_scene);
    DeviceBaseInfo device = *b->cabinetInfo()->getDeviceInfo();
    m_scene->deleteCabinetInDevice(&device);
    QVERIFY(!b->scene());
    QCOMPARE(other->scene(), m_scene);
    QCOMPARE(m_scene->undoStack()->count(), 1);
    m_scene->undoStack()->undo();
    QCOMPARE(sceneSnapshot(m_scene), before);
}

void TstDevices::deviceListChangesReachEveryScreen()
{
    ScreenScene second(2, QString());
    CabinetControl *here = wired(QPointF(0, 0), 0, 0, 0);
    ScreenScene *first = m_scene;
    // wired() places into m_scene, so it is pointed at the second screen for one call. It is set
    // back before the first check, because a failing check returns at once and cleanup() would
    // then delete a scene that lives on the stack.
    m_scene = &second;
    // The same device as on the first screen but another port: the calls below go by device and
    // must reach both ports.
    CabinetControl *there = wired(QPointF(0, 0), 0, 1, 0);
    m_scene = first;
    const QList<ScreenScene *> scenes{first, &second};

    EditorDeviceChanges::setDeviceSourceSize(scenes, *here->cabinetInfo()->getDeviceInfo(), QSize(800, 600));
    for (ScreenScene *scene : scenes)
        QCOMPARE(scene->getDeviceList().first()->szGroup(), QSize(800, 600));

    DeviceBaseInfo real = *here->cabinetInfo()->getDeviceInfo();
    real.setCommPortName(QStringLiteral("B5"));
    EditorDeviceChanges::replaceDevice(scenes, *here->cabinetInfo()->getDeviceInfo(), real);
    for (CabinetControl *c : {here, there}) {
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("B5"));
        QVERIFY(c->getDeviceItem());
    }

    // Names the device by its new link, so it can find the cabinets just because the replacement
    // reached both screens.
    EditorDeviceChanges::unwireDevice(scenes, QStringLiteral("B5"), 0);
    for (CabinetControl *c : {here, there}) {
        QVERIFY(!c->getDeviceItem());
        QCOMPARE(c->cabinetInfo()->getUnConnectID(), quint16(65535));
    }
    QVERIFY(second.getDeviceList().isEmpty());
}

// The selection counts for these settings only while the frame of its device is in edit mode, even
// though the model fits from the start.
void TstDevices::rotationSettingsOnlyInEditMode()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0, 0x1104);
    CabinetControl *b = wired(QPointF(128, 0), 0, 0, 1, 0x1104);
    a->setSelected(true);
    b->setSelected(true);
    QVERIFY(!m_scene->isSelectItemsBelongToQS16Device());
    m_scene->slot_enterEditMode(static_cast<DeviceControl *>(a->getDeviceItem()), true);
    // Selected again, so that the check does not depend on whether entering edit mode kept the
    // selection.
    a->setSelected(true);
    QVERIFY(m_scene->isSelectItemsBelongToQS16Device());
    CabinetControl *plain = wired(QPointF(0, 300), 1, 0, 0);
    // One cabinet of another device is enough to make the answer no for the whole list.
    QVERIFY(!m_scene->isItemsBelongToQS16Device({a, plain}));
}

void TstDevices::editModeMovesBackWhenLeft_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::newRow("inside the canvas") << QPointF(256, 128);
    // The origin is a real place to go back to.
    QTest::newRow("at the origin") << QPointF(0, 0);
}

// Moves made in edit mode are temporary. The cabinets start at the corner, are shifted by (50, 20)
// and must be back at the corner once the mode is left, so that (306, 148) returns to (256, 128)
// in the first row.
void TstDevices::editModeMovesBackWhenLeft()
{
    QFETCH(QPointF, corner);
    CabinetControl *a = wired(corner, 0, 0, 0);
    CabinetControl *b = wired(corner + QPointF(128, 0), 0, 0, 1);
    auto *frame = static_cast<DeviceControl *>(a->getDeviceItem());
    QUndoStack *stack = m_scene->undoStack();
    QSignalSpy modes(m_scene, &ScreenScene::signal_editModeChanged);

    // Sent from the frame itself, so the connection the scene made when it created the frame is
    // tested as well.
    emit frame->signal_enterEditMode(frame, true);
    QVERIFY(m_scene->isInEditMode());
    // The signal carries the action on offer next, not the present state: OperateClose while
    // editing and OperateOffset once it has ended.
    QCOMPARE(modes.last().at(0).value<OperateDeviceItemStatus>(), OperateClose);
    QVERIFY(a->isSettingOffset());
    stack->push(new MoveCabinetsCommand({a, b}, QPointF(50, 20), m_scene, QPointF(), QPointF(), false));
    const QString dragged = sceneSnapshot(m_scene);

    emit frame->signal_enterEditMode(frame, false);
    QVERIFY(!m_scene->isInEditMode());
    QCOMPARE(modes.last().at(0).value<OperateDeviceItemStatus>(), OperateOffset);
    QCOMPARE(a->scenePos(), corner);
    QCOMPARE(b->scenePos(), corner + QPointF(128, 0));
    const QUndoCommand *leave = stack->command(stack->count() - 1);
    // Leaving is one step with two parts, and the move back is the second. Undo runs the parts in
    // reverse, so the cabinets return to their shifted places before the mode is switched on
    // again.
    QCOMPARE(leave->childCount(), 2);
    const auto *back = dynamic_cast<const MoveCabinetsCommand *>(leave->child(1));
    QVERIFY(back);

    stack->undo();
    QVERIFY(m_scene->isInEditMode());
    QCOMPARE(sceneSnapshot(m_scene), dragged);
}

// With nothing moved, leaving the mode records the switch alone. A move of zero length would show
// up as a second part.
void TstDevices::editModeWithoutMoveRecordsNoMove()
{
    CabinetControl *a = wired(QPointF(100, 100), 0, 0, 0);
    auto *frame = static_cast<DeviceControl *>(a->getDeviceItem());
    m_scene->slot_enterEditMode(frame, true);
    m_scene->slot_enterEditMode(frame, false);
    QUndoStack *stack = m_scene->undoStack();
    QCOMPARE(stack->command(stack->count() - 1)->childCount(), 1);
    QCOMPARE(a->scenePos(), QPointF(100, 100));
}

// While one device is edited, the cabinets of the others and the lines between them are disabled,
// and leaving the mode enables them again. The others are wired through selection because wired()
// would give them no line to check.
void TstDevices::editModeDisablesTheOthers()
{
    m_scene->setCurrDeviceInfo(portOf(1, 0), true);
    QList<CabinetControl *> others;
    for (int i = 0; i < 2; ++i) {
        others << placeCabinet(m_scene, QPointF(i * 128, 400));
        others.last()->setSelected(true);
    }
    m_scene->addLineForCabinets(LeftTopToRightBottom, {});
    CabinetControl *mine = wired(QPointF(0, 0), 0, 0, 0);
    auto *frame = static_cast<DeviceControl *>(mine->getDeviceItem());
    m_scene->slot_enterEditMode(frame, true);
    QVERIFY(mine->isEnabled());
    for (CabinetControl *c : qAsConst(others))
        QVERIFY(!c->isEnabled());
    QVERIFY(!others.first()->getLineOut()->isEnabled());
    // A disabled cabinet takes no selection by a click or a drag.
    others.first()->setSelected(true);
    // Qt ignores setSelected(true) on a disabled item.
    QVERIFY(!others.first()->isSelected());
    m_scene->slot_enterEditMode(frame, false);
    for (CabinetControl *c : qAsConst(others))
        QVERIFY(c->isEnabled());
    QVERIFY(others.first()->getLineOut()->isEnabled());
}

// The current frame and the current port are set separately and can disagree. The mode button acts
// when both name the same device: with device 2's port and device 0's frame nothing happens, and
// with device 0's port it enters and leaves edit mode.
void TstDevices::tabButtonSwitchesOnlyTheCurrentPortsFrame()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    m_scene->setCurrDeviceItem(static_cast<DeviceControl *>(a->getDeviceItem()));
    m_scene->setCurrDeviceInfo(portOf(2, 0), true);
    m_scene->slot_currDeviceModeChanged(OperateOffset);
    QVERIFY(!m_scene->isInEditMode());
    m_scene->setCurrDeviceInfo(portOf(0, 0), true);
    m_scene->slot_currDeviceModeChanged(OperateRotate);
    QVERIFY(m_scene->isInEditMode());
    m_scene->slot_currDeviceModeChanged(OperateClose);
    QVERIFY(!m_scene->isInEditMode());
}

// The end of a drag is recorded when the frame has moved by at least one unit. A shift of (0.5,
// 0.9) stays below that on both axes and leaves the stack as it was.
void TstDevices::frameDragsOfLessThanAUnitAreNotRecorded()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    auto *frame = static_cast<DeviceControl *>(a->getDeviceItem());
    QUndoStack *stack = m_scene->undoStack();
    const int depth = stack->count();
    emit frame->signal_deviceCtrlMoveStop(frame, QPointF(0.5, 0.9), QPointF(), QPointF());
    QCOMPARE(stack->count(), depth);
    // The drag itself moved the cabinets; the step only records it.
    m_scene->moveCabinets({a}, QPointF(30, 0), QPointF(), QPointF(), false);
    emit frame->signal_deviceCtrlMoveStop(frame, QPointF(30, 0), QPointF(), QPointF());
    QCOMPARE(stack->count(), depth + 1);
    // Pushing a command normally carries it out, but here the cabinets have moved already. A first
    // redo that moved them again would put them at 60 instead of 30.
    QCOMPARE(a->scenePos(), QPointF(30, 0));
    stack->undo();
    QCOMPARE(a->scenePos(), QPointF(0, 0));
    stack->redo();
    QCOMPARE(a->scenePos(), QPointF(30, 0));
}

// Starting reports the cabinets at once, while the blinking begins one period later. Stopping
// reports them again and leaves them unlit.
void TstDevices::beaconBlinksAndStops()
{
    m_scene->setBeaconInterval(40);
    QList<CabinetControl *> three;
    for (int i = 0; i < 3; ++i)
        three << wired(QPointF(i * 128, 0), 0, 0, i);
    // A plain rectangle among the chosen items. It has no cabinet record, so four items lead to
    // three records in the report.
    QGraphicsItem *other = m_scene->addRect(0, 0, 4, 4);
    QSignalSpy notices(m_scene, &ScreenScene::signal_setBeaconStatus);
    QList<QGraphicsItem *> items{three.at(0), other, three.at(1), three.at(2)};
    m_scene->startBeaconStatus(items);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.first().at(0).value<QList<CabinetInfo *>>().size(), 3);
    QCOMPARE(notices.first().at(1).toBool(), true);
    QCOMPARE(notices.first().at(2).value<BeaconStatus>(), BeaconStart);
    // The first change comes one period after the start.
    QVERIFY(!three.first()->beaconStatus());
    // The two waits follow a cabinet through on and off. They keep the event loop running so the
    // timer can fire, and the 5 seconds are a ceiling for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(three.first()->beaconStatus(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!three.first()->beaconStatus(), 5000);

    // Started again: the cabinet is listed twice, the timer keeps running.
    m_scene->startBeaconStatus({three.at(0)});
    // Three from the first start plus one from the second. The list does not drop duplicates, and
    // the stop below reports all four entries.
    QCOMPARE(m_scene->beaconCabinets().size(), 4);
    QVERIFY(m_scene->isBeaconRunning());

    m_scene->stopBeaconStatus();
    QCOMPARE(notices.last().at(0).value<QList<CabinetInfo *>>().size(), 4);
    QCOMPARE(notices.last().at(1).toBool(), false);
    QCOMPARE(notices.last().at(2).value<BeaconStatus>(), BeaconStop);
    QVERIFY(!m_scene->isBeaconRunning());
    // The timer may stop in the lit half of a blink, so the cabinets have to be switched off
    // explicitly.
    for (CabinetControl *c : qAsConst(three))
        QVERIFY(!c->beaconStatus());
}

// A start with no cabinets is still reported, with an empty list, but must not replace what is
// running. Otherwise the stop would go out without the cabinet whose card is still blinking.
void TstDevices::beaconStartWithoutCabinetsKeepsTheRunningOne()
{
    m_scene->setBeaconInterval(40);
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    QSignalSpy notices(m_scene, &ScreenScene::signal_setBeaconStatus);
    m_scene->startBeaconStatus({a});
    m_scene->startBeaconStatus({});
    QCOMPARE(notices.count(), 2);
    QVERIFY(notices.last().at(0).value<QList<CabinetInfo *>>().isEmpty());
    QVERIFY(m_scene->isBeaconRunning());
    // The cabinet that blinked is still told to stop.
    m_scene->stopBeaconStatus();
    QCOMPARE(notices.last().at(0).value<QList<CabinetInfo *>>(), QList<CabinetInfo *>{a->cabinetInfo()});
}

// The canvas starts blinking before the cards have answered, and the answer decides whether it may
// go on. Success changes nothing, while failure stops the timer, unlights the cabinet and empties
// the list.
void TstDevices::beaconFollowsTheWrite()
{
    m_scene->setBeaconInterval(20);
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    m_scene->startBeaconStatus({a});
    m_scene->slot_beaconWriteFinished(true, true);
    QVERIFY(m_scene->isBeaconRunning());
    QTRY_VERIFY_WITH_TIMEOUT(a->beaconStatus(), 5000);
    // The cards refused: the canvas stops showing a beacon they do not show.
    m_scene->slot_beaconWriteFinished(true, false);
    QVERIFY(!m_scene->isBeaconRunning());
    QVERIFY(!a->beaconStatus());
    QVERIFY(m_scene->beaconCabinets().isEmpty());
    // Released while the window closes: the beacon calls are left alone.
    m_scene->stopBeaconTimer();
    m_scene->startBeaconStatus({a});
    QVERIFY(!m_scene->isBeaconRunning());
}

// Puts a fake in place of the cards to see how BeaconWriter orders its writes. One write runs at a
// time, and isBeaconOn() follows what the cards confirmed and not what was asked for.
void TstDevices::beaconWritesFollowTheCards()
{
    struct Call
    {
        QList<CabinetInfo *> cabinets;
        bool on;
        // Kept so that the test decides when a write ends and whether it succeeded.
        std::function<void(bool)> done;
    };
    // Declared before the writer because its callback refers to both calls and refuse, which
    // therefore outlive it.
    QList<Call> calls;
    bool refuse = false;
    // Returning false means the write could not be started. Nothing is added to calls then, so the
    // counts below are of accepted writes.
    BeaconWriter writer([&](const QList<CabinetInfo *> &cabinets, bool on, std::function<void(bool)> done) {
        if (refuse)
            return false;
        calls.append({cabinets, on, done});
        return true;
    });
    writer.attach(m_scene);
    QSignalSpy changes(&writer, &BeaconWriter::beaconChanged);
    m_scene->setBeaconInterval(20);
    // Port 3 and place 7 differ from the defaults of a new record, so finding them in the copy
    // shows that the values were carried over.
    CabinetControl *a = wired(QPointF(0, 0), 0, 3, 7);
    m_scene->startBeaconStatus({a});
    QCOMPARE(calls.size(), 1);
    // The cards get copies: the screen's records may go meanwhile.
    QVERIFY(calls.first().cabinets.first() != a->cabinetInfo());
    QCOMPARE(calls.first().cabinets.first()->getUnConnectID(), quint16(7));
    QCOMPARE(calls.first().cabinets.first()->getUnPortID(), qint8(3));
    QVERIFY(!writer.isBeaconOn());
    // A stop waits for the start's end.
    m_scene->stopBeaconStatus();
    QCOMPARE(calls.size(), 1);
    calls.first().done(true);
    QVERIFY(writer.isBeaconOn());
    QCOMPARE(changes.count(), 1);
    // The waiting stop may go out from the event loop and not from within done(), so it is waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, 5000);
    QCOMPARE(calls.last().on, false);
    // A failed stop leaves the flag as the cards are.
    calls.last().done(false);
    QVERIFY(writer.isBeaconOn());

    // A start the cards refuse: the canvas does not blink.
    refuse = true;
    m_scene->startBeaconStatus({a});
    // The refusal comes back during startBeaconStatus(), so the canvas has already stopped when
    // the call returns.
    QVERIFY(!m_scene->isBeaconRunning());
    QVERIFY(m_scene->beaconCabinets().isEmpty());
    refuse = false;
    m_scene->startBeaconStatus({a});
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 3, 5000);
    // The screen closes before its cards answer.
    delete m_scene;
    // Keeps cleanup() from deleting the scene a second time. The writer is still alive and must
    // take the late answer without touching the scene.
    m_scene = nullptr;
    calls.last().done(true);
    QVERIFY(writer.isBeaconOn());
}

// Reading back works on exactly one cabinet. Two selected cabinets lead to a status message and no
// read, while a selected item that is no cabinet is not counted.
void TstDevices::readBackTakesOneCabinet()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    CabinetControl *b = wired(QPointF(128, 0), 0, 0, 1);
    QGraphicsItem *line = m_scene->addRect(0, 0, 4, 4);
    // Rectangles from addRect() cannot be selected until this flag is set.
    line->setFlag(QGraphicsItem::ItemIsSelectable);
    QSignalSpy messages(m_scene, &ScreenScene::updateStatusBarMessage);
    QSignalSpy reads(m_scene, &ScreenScene::signal_readScannerConfigFile);
    a->setSelected(true);
    b->setSelected(true);
    m_scene->slot_readCabinetPara();
    QCOMPARE(reads.count(), 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(1).toBool(), true);
    b->setSelected(false);
    line->setSelected(true);
    m_scene->slot_readCabinetPara();
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.first().at(0).value<CabinetInfo *>(), a->cabinetInfo());
    // The rectangle is on the scene too but is left out of the cabinet list.
    QVERIFY(m_scene->getAllCabinetsInCurrScreen().size() == 2);
    ScreenScene empty(2, QString());
    QVERIFY(empty.getAllCabinetsInCurrScreen().isEmpty());
}

// The signal is sent even with nothing selected, carrying an empty list, so receivers have to cope
// with that.
void TstDevices::updateParametersPassesTheSelection()
{
    CabinetControl *a = wired(QPointF(0, 0), 0, 0, 0);
    QSignalSpy updates(m_scene, &ScreenScene::paraUpdateCabinets);
    m_scene->updateCabinetPara();
    QVERIFY(updates.last().at(0).value<QList<CabinetInfo *>>().isEmpty());
    a->setSelected(true);
    m_scene->updateCabinetPara();
    QCOMPARE(updates.last().at(0).value<QList<CabinetInfo *>>(), QList<CabinetInfo *>{a->cabinetInfo()});
    QCOMPARE(m_scene->getSelectedCabinets(), QList<QGraphicsItem *>{a});
}


// The layouts differ in how much room lies above the second device: its cabinets start at y 128
// under one row, or at y 256 under two rows that are 640 wide.
void TstDevices::frameTitleCoversNoCabinet_data()
{
    QTest::addColumn<int>("rowsAbove"); // rows of the first device's cabinets right above the second's
    QTest::addColumn<int>("columns");
    QTest::newRow("one row of two") << 1 << 2;
    QTest::newRow("two rows of five") << 2 << 5;
}

// A device's frame whose top edge lies under another device's row of
// cabinets draws its title where it hides none of them, as drawn.
void TstDevices::frameTitleCoversNoCabinet()
{
    QFETCH(int, rowsAbove);
    QFETCH(int, columns);
    QList<CabinetControl *> cabinets;
    int index = 0;
    for (int row = 0; row < rowsAbove; ++row)
        for (int column = 0; column < columns; ++column)
            cabinets << wired(QPointF(128 * column, 128 * row), 0, 0, index++);
    index = 0;
    for (int column = 0; column < columns; ++column)
        cabinets << wired(QPointF(128 * column, 128 * rowsAbove), 1, 0, index++);
    QCOMPARE(m_scene->getDeviceList().size(), 2);
    // Drawn once, as a view draws it: the labels are laid out then.
    QImage image(2400, 1600, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Source and target have the same size, so this draws at scale 1. The margin of 100 to the
    // left and above leaves room for titles outside the cabinets, which begin at (0, 0).
    m_scene->render(&painter, QRectF(), QRectF(-100, -100, 2400, 1600));
    painter.end();
    for (DeviceControl *frame : m_scene->getDeviceList()) {
        // The frame of a device that is not current may be hidden. It is shown so that both titles
        // are checked.
        frame->setVisible(true);
        const QRectF title = frame->titleItem()->sceneBoundingRect();
        // An empty rectangle intersects nothing, so a title without text would pass the checks
        // below unnoticed.
        QVERIFY(!title.isEmpty());
        // Checked against the cabinets of both devices, since a title moved away from the upper
        // row could land on its own.
        for (CabinetControl *cabinet : qAsConst(cabinets))
            QVERIFY2(!title.intersects(cabinet->sceneBoundingRect()),
                     qPrintable(QStringLiteral("title of %1 over the cabinet at %2, %3")
                                    .arg(frame->titleItem()->toPlainText())
                                    .arg(cabinet->scenePos().x())
                                    .arg(cabinet->scenePos().y())));
    }
}

// The same screen loaded from its records in one go: the titles are placed
// once every cabinet is there, before anything is drawn.
void TstDevices::loadedFrameTitleCoversNoCabinet()
{
    QFETCH(int, rowsAbove);
    QFETCH(int, columns);
    QList<CabinetInfo *> records;
    // Fills a record by hand, with its size, because here the scene builds the cabinets itself.
    // Positions and places match the test above.
    auto record = [&records](const QPointF &pos, int device, int index) {
        auto *r = new CabinetInfo;
        r->setPositionX(pos.x());
        r->setPositionY(pos.y());
        r->setWidth(128);
        r->setHeight(128);
        r->getDeviceInfo()->setDeviceID(qint8(device));
        r->getDeviceInfo()->setCommPortName(QStringLiteral("A1"));
        r->setUnPortID(0);
        r->setUnConnectID(quint16(index));
        records << r;
    };
    int index = 0;
    for (int row = 0; row < rowsAbove; ++row)
        for (int column = 0; column < columns; ++column)
            record(QPointF(128 * column, 128 * row), 0, index++);
    index = 0;
    for (int column = 0; column < columns; ++column)
        record(QPointF(128 * column, 128 * rowsAbove), 1, index++);
    m_scene->setCabinetDatas(records, true);
    // The records can go as soon as the call returns. The checks below use the cabinets the scene
    // made from them.
    qDeleteAll(records);
    QCOMPARE(m_scene->getDeviceList().size(), 2);
    const QList<CabinetControl *> cabinets = m_scene->cabinets();
    // The first device's rows plus one row for the second: 4 cabinets for one row of two and 15
    // for two rows of five.
    QCOMPARE(cabinets.size(), (rowsAbove + 1) * columns);
    for (DeviceControl *frame : m_scene->getDeviceList()) {
        // Read without drawing first, so a title that is placed during painting would still be in
        // the wrong spot here.
        const QRectF title = frame->titleItem()->sceneBoundingRect();
        QVERIFY(!title.isEmpty());
        for (CabinetControl *cabinet : cabinets)
            QVERIFY2(!title.intersects(cabinet->sceneBoundingRect()),
                     qPrintable(QStringLiteral("title of %1 over the cabinet at %2, %3")
                                    .arg(frame->titleItem()->toPlainText())
                                    .arg(cabinet->scenePos().x())
                                    .arg(cabinet->scenePos().y())));
    }
}

void TstDevices::choosingCabinetsKeepsWhatTheSceneSelects_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<bool>("grouped"); // cabinets 3 and 4 in one group
    QTest::addColumn<bool>("hidden"); // cabinet 4 hidden
    QTest::newRow("another card's cabinets") << QList<int>{0, 1} << QList<int>{2, 3, 4} << false << false;
    QTest::newRow("some stay selected") << QList<int>{0, 1, 2} << QList<int>{1, 2, 3} << false << false;
    QTest::newRow("one named twice") << QList<int>{} << QList<int>{1, 1, 2} << false << false;
    QTest::newRow("a hidden cabinet takes none") << QList<int>{1} << QList<int>{0, 4} << false << true;
    // Choosing 1, 3 and 4 is expected to select two items, cabinet 1 and the group.
    QTest::newRow("members of one group") << QList<int>{0} << QList<int>{1, 3, 4} << true << false;
}

// A choice of cabinets leaves the canvas's kept selection what the scene
// itself has selected, each item once, told in one report.
void TstDevices::choosingCabinetsKeepsWhatTheSceneSelects()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, chosen);
    QFETCH(bool, grouped);
    QFETCH(bool, hidden);
    QList<QGraphicsItem *> cabinets;
    for (int i = 0; i < 5; ++i)
        cabinets << wired(QPointF(128 * i, 0), 0, 0, i);
    QGraphicsItemGroup *group = nullptr;
    if (grouped) {
        group = m_scene->createItemGroup({cabinets.at(3), cabinets.at(4)});
        // A group cannot be selected by default. In Qt, selecting a member selects its group
        // instead, which needs this flag.
        group->setFlag(QGraphicsItem::ItemIsSelectable);
    }
    if (hidden)
        cabinets.at(4)->setVisible(false);
    const auto pick = [&cabinets](const QList<int> &indices) {
        QList<QGraphicsItem *> items;
        for (int i : indices)
            items << cabinets.at(i);
        return items;
    };
    // Sets the starting selection before the spy exists, so the single report counted below
    // belongs to the second choice.
    SelectionBatch::selectOnly(m_scene, pick(before));
    QSignalSpy reports(m_scene, &QGraphicsScene::selectionChanged);
    SelectionBatch::selectOnly(m_scene, pick(chosen));

    QSet<QGraphicsItem *> expected;
    for (int i : chosen) {
        // Qt does not select an invisible item, so choosing 0 and 4 leaves just 0.
        if (hidden && i == 4)
            continue;
        // Both members lead to the same group, which the set holds once.
        expected << (group && (i == 3 || i == 4) ? group : cabinets.at(i));
    }
    // ScreenScene has its own selectedItems(), which hides the one of QGraphicsScene. The next
    // line names the base class to get Qt's own list, and the two must agree.
    const QList<QGraphicsItem *> kept = m_scene->selectedItems();
    const QList<QGraphicsItem *> actual = m_scene->QGraphicsScene::selectedItems();
    QCOMPARE(QSet<QGraphicsItem *>(actual.cbegin(), actual.cend()), expected);
    QCOMPARE(QSet<QGraphicsItem *>(kept.cbegin(), kept.cend()), expected);
    // The sets above swallow duplicates, so an item listed twice would show up only in the size.
    QCOMPARE(kept.size(), expected.size());
    // Dropping the old items and adding the new ones one by one would send several reports.
    QCOMPARE(reports.count(), 1);
    if (group)
        m_scene->destroyItemGroup(group);
}

QTEST_MAIN(TstDevices)
#include "tst_devices.moc"
