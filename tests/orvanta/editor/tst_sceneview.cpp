#include "editortesthelpers.h"
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/opacitycontrol.h"
#include "editor/sceneview.h"
#include "editor/selectrectcontrol.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include <cmath>
#include <memory>

class TstSceneView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomStopsAndLabels();
    void zoomButtons();
    void fitRules();
    void dragMovesCabinetsAndUndo();
    void clickSelectsAndCtrlClickLeaves();
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeyAnnouncesAtRelease();
    void backViewMirrorsLeftKey();
    void spaceLocksWhileHeld();
    void addByClickAndByDrag();
    void undoRedoButtons();
    void undoButtonsFollowTheStack();
    void selectAllThenDelete();
    void lockedWiringRefused();
    void drawnLineUndoGivesPortsBack();
    void refusedDrawnLineLeavesPortAlone();
    void operateButtonTips();

private:
    QLabel *scaleLabel() const { return m_view->findChild<QLabel *>(); }
    QPoint at(const QPointF &scenePoint) const { return m_view->view()->mapFromScene(scenePoint); }
    QWidget *viewport() const { return m_view->view()->viewport(); }

    std::unique_ptr<SceneView> m_view;
};

void TstSceneView::init()
{
    ScreenScene::resetProcessState();
    m_view.reset(new SceneView(1, QString()));
    m_view->scene()->setMaxCabinetsCountPerScreen(2500);
    m_view->setViewMode(ViewFront);
    m_view->resize(900, 700);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->restoreView();
    m_view->view()->resetTransform();
    m_view->view()->centerOn(600, 500);
    m_view->view()->setFocus();
}

void TstSceneView::cleanup()
{
    m_view.reset();
}

void TstSceneView::zoomStopsAndLabels()
{
    QCOMPARE(m_view->zoomLevel(), 1.0);
    QCOMPARE(scaleLabel()->text(), QStringLiteral("100%"));
    m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 3.0);
    QCOMPARE(scaleLabel()->text(), QStringLiteral("106%"));
    m_view->setViewMode(ViewBack);
    QCOMPARE(scaleLabel()->text(), QStringLiteral("背视图    106%"));
    QVERIFY(m_view->view()->transform().m11() < 0);
    m_view->setViewMode(ViewFront);
    m_view->restoreView();
    for (int i = 0; i < 40; ++i)
        m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 81.0);
    QVERIFY(!m_view->canZoomIn());
    m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 81.0);
    m_view->updateActions();
    QVERIFY(!m_view->toolButton(QStringLiteral("ZoominToolButton"))->isEnabled());
    m_view->restoreView();
    for (int i = 0; i < 31; ++i)
        m_view->zoomOut(2);
    QCOMPARE(m_view->zoomLevel(), -61.0);
    QVERIFY(!m_view->canZoomOut());
    m_view->zoomOut(2);
    QCOMPARE(m_view->zoomLevel(), -61.0);
    // Restored: drawn at e^(1/50), shown as 100%.
    m_view->restoreView();
    QCOMPARE(scaleLabel()->text(), QStringLiteral("100%"));
    QVERIFY(qAbs(m_view->view()->transform().m11() - std::exp(1.0 / 50)) < 1e-9);
    QCOMPARE(m_view->scene()->getScale(), 1.0);
}

void TstSceneView::zoomButtons()
{
    QSignalSpy scale(m_view.get(), &SceneView::scaleChanged);
    QTest::mouseClick(m_view->toolButton(QStringLiteral("ZoominToolButton")), Qt::LeftButton);
    QCOMPARE(m_view->zoomLevel(), 3.0);
    QVERIFY(m_view->toolButton(QStringLiteral("RestoreToolButton"))->isEnabled());
    QTest::mouseClick(m_view->toolButton(QStringLiteral("RestoreToolButton")), Qt::LeftButton);
    QCOMPARE(m_view->zoomLevel(), 1.0);
    // Ctrl and the wheel zoom in; the view may enlarge afterwards.
    QWheelEvent wheel(QPointF(100, 100), m_view->view()->mapToGlobal(QPoint(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &wheel);
    QCOMPARE(m_view->zoomLevel(), 3.0);
    QVERIFY(scale.count() >= 3);
}

void TstSceneView::fitRules()
{
    QCOMPARE(m_view->calculateItemsRect(), QRectF(0, 0, 0, 0));
    m_view->zoomTofit();
    QVERIFY(qAbs(m_view->zoomLevel() - 50 * std::log(double(0.6f))) < 1e-9);
    placeCabinet(m_view->scene(), QPointF(1000, 1000), 128, 128);
    placeCabinet(m_view->scene(), QPointF(6000 - 128, 2000 - 128), 128, 128);
    QCOMPARE(m_view->calculateItemsRect(), QRectF(800, 800, 3000, 3000));
}

void TstSceneView::dragMovesCabinetsAndUndo()
{
    CabinetControl *a = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    CabinetControl *b = placeCabinet(m_view->scene(), QPointF(640, 400), 128, 128);
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy moving(m_view->scene(), &ScreenScene::signal_movingCabinets);
    const QPoint from = at(QPointF(520, 420));
    const QPoint to = at(QPointF(720, 520));
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(m_view->scene()->isMoveRectShown());
    QCOMPARE(m_view->scene()->selectRectControl()->pos(), QPointF(500, 400));
    for (int i = 1; i <= 4; ++i)
        dragMove(viewport(), from + (to - from) * i / 4);
    // Only the rectangle moves while dragged.
    QCOMPARE(a->pos(), QPointF(500, 400));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    const QPointF moved = a->pos() - QPointF(500, 400);
    QVERIFY2(QLineF(moved, QPointF(200, 100)).length() < 3,
             qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
    QCOMPARE(b->pos(), QPointF(640, 400) + moved);
    QVERIFY(a->isSelected() && b->isSelected());
    QVERIFY(!m_view->scene()->isMoveRectShown());
    QCOMPARE(m_view->scene()->selectRectControl()->pos(), QPointF(-10000, -10000));
    QCOMPARE(moving.count(), 2);
    QCOMPARE(m_view->scene()->undoStack()->count(), 1);
    m_view->updateActions();
    QTest::mouseClick(m_view->toolButton(QStringLiteral("UndoToolButton")), Qt::LeftButton);
    QCOMPARE(a->pos(), QPointF(500, 400));
    QCOMPARE(b->pos(), QPointF(640, 400));
}

void TstSceneView::clickSelectsAndCtrlClickLeaves()
{
    CabinetControl *a = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    CabinetControl *b = placeCabinet(m_view->scene(), QPointF(700, 400), 128, 128);
    QSignalSpy selected(m_view.get(), &SceneView::selectedChanged);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(530, 430)));
    QVERIFY(a->isSelected());
    QVERIFY(!b->isSelected());
    QVERIFY(selected.count() >= 1);
    QCOMPARE(m_view->getSceneSelectedCabients().size(), 1);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(730, 430)));
    QVERIFY(b->isSelected());
    QVERIFY(!a->isSelected());
    // A click on empty canvas clears the selection.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(1200, 900)));
    QVERIFY(!a->isSelected() && !b->isSelected());
    QCOMPARE(m_view->scene()->undoStack()->count(), 0);
}

void TstSceneView::arrowKeys_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("down by the grid") << true << QPointF(500, 400) << int(Qt::Key_Down) << QPointF(500, 432);
    QTest::newRow("right by the grid") << true << QPointF(500, 400) << int(Qt::Key_Right) << QPointF(564, 400);
    QTest::newRow("up by one") << false << QPointF(500, 400) << int(Qt::Key_Up) << QPointF(500, 399);
    QTest::newRow("blocked at the bottom") << true << QPointF(500, 29990 - 128) << int(Qt::Key_Down)
                                           << QPointF(500, 29990 - 128);
    QTest::newRow("touching zero") << false << QPointF(1, 0) << int(Qt::Key_Left) << QPointF(0, 0);
    QTest::newRow("not below zero") << false << QPointF(0, 0) << int(Qt::Key_Left) << QPointF(0, 0);
}

void TstSceneView::arrowKeys()
{
    QFETCH(bool, snap);
    QFETCH(QPointF, start);
    QFETCH(int, key);
    QFETCH(QPointF, expected);
    m_view->setMoveWidth(64);
    m_view->setMoveHeight(32);
    m_view->setSnapToGrid(snap);
    CabinetControl *cabinet = placeCabinet(m_view->scene(), start, 128, 128);
    cabinet->setSelected(true);
    QTest::keyClick(m_view->view(), Qt::Key(key));
    QCOMPARE(cabinet->pos(), expected);
    QCOMPARE(m_view->scene()->undoStack()->count(), expected == start ? 0 : 1);
}

void TstSceneView::arrowKeyAnnouncesAtRelease()
{
    CabinetControl *cabinet = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    cabinet->setSelected(true);
    QSignalSpy changed(m_view->scene(), &ScreenScene::signal_screenDataChanged);
    QTest::keyPress(m_view->view(), Qt::Key_Right);
    QTest::keyPress(m_view->view(), Qt::Key_Right);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_view->scene()->undoStack()->count(), 2);
    QTest::keyRelease(m_view->view(), Qt::Key_Right);
    QCOMPARE(changed.count(), 1);
}

void TstSceneView::backViewMirrorsLeftKey()
{
    m_view->setViewMode(ViewBack);
    CabinetControl *cabinet = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    cabinet->setSelected(true);
    QTest::keyClick(m_view->view(), Qt::Key_Left);
    QCOMPARE(cabinet->pos(), QPointF(501, 400));
    QCOMPARE(theApp::m_appViewMode, int(ViewBack));
}

void TstSceneView::spaceLocksWhileHeld()
{
    QSignalSpy mode(m_view->scene(), &ScreenScene::changSceneMode);
    QTest::keyPress(m_view->view(), Qt::Key_Space);
    QCOMPARE(m_view->scene()->sceneMode(), SceneModeLocked);
    QCOMPARE(m_view->view()->dragMode(), QGraphicsView::ScrollHandDrag);
    QVERIFY(m_view->isLockedView());
    QTest::keyRelease(m_view->view(), Qt::Key_Space);
    QCOMPARE(m_view->scene()->sceneMode(), SceneModeNormal);
    QCOMPARE(m_view->view()->dragMode(), QGraphicsView::RubberBandDrag);
    QCOMPARE(mode.count(), 2);
}

void TstSceneView::addByClickAndByDrag()
{
    ScreenScene *scene = m_view->scene();
    m_view->setAddCabinetSize(QSize(100, 50), -1);
    m_view->setAddCabinetInfo(QStringLiteral("Maker"), QStringLiteral("P3"), 500, 250, 5, 10, 220, 3.9f);
    m_view->setSceneMode(SceneModeAddCabinets);
    QCOMPARE(m_view->view()->dragMode(), QGraphicsView::NoDrag);
    // The preview follows the pointer; the click lands on it.
    QTest::mouseMove(viewport(), at(QPointF(700, 600)));
    QVERIFY(scene->opacityControl()->isVisible());
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(700, 600)));
    QCOMPARE(scene->cabinets().size(), 1);
    CabinetControl *one = scene->cabinets().first();
    QVERIFY(QLineF(one->pos(), QPointF(650, 575)).length() < 2);
    QCOMPARE(one->cabinetInfo()->getFactory(), QStringLiteral("Maker"));
    QCOMPARE(one->cabinetInfo()->getCabinetConfigPath(), QStringLiteral("/Cabinets/Maker_P3_100x50.rcfgx"));

    // A drag of 2.4 cells right and 1.5 cells down adds 3 x 2.
    QTest::mouseMove(viewport(), at(QPointF(500, 300)));
    drag(viewport(), at(QPointF(500, 300)), at(QPointF(740, 375)));
    QCOMPARE(scene->cabinets().size(), 7);
    QCOMPARE(scene->opacityControl()->columns(), 3);
    QCOMPARE(scene->opacityControl()->rows(), 2);
    QCOMPARE(scene->undoStack()->count(), 2);
    scene->undoStack()->undo();
    int onCanvas = 0;
    for (QGraphicsItem *item : scene->items())
        onCanvas += item->type() == EditorItem::Cabinet;
    QCOMPARE(onCanvas, 1);

    // A right click leaves the adding mode without a menu.
    QSignalSpy cancelled(m_view.get(), &SceneView::cancelAddCabinetMode);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at(QPointF(1500, 1500)), viewport()->mapToGlobal(at(QPointF(1500, 1500))));
    QApplication::sendEvent(viewport(), &menu);
    QCOMPARE(scene->sceneMode(), SceneModeNormal);
    QVERIFY(!scene->opacityControl()->isVisible());
    QCOMPARE(cancelled.count(), 1);
}

// A step that reaches the history from outside the view (a wiring by
// pattern from the edit page) enables its buttons without anything else
// refreshing the view.
void TstSceneView::undoButtonsFollowTheStack()
{
    QToolButton *undo = m_view->toolButton(QStringLiteral("UndoToolButton"));
    QToolButton *redo = m_view->toolButton(QStringLiteral("RedoToolButton"));
    m_view->updateActions();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QUndoStack *history = m_view->scene()->undoStack();
    history->push(new QUndoCommand(QStringLiteral("step")));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    history->undo();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    history->redo();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void TstSceneView::undoRedoButtons()
{
    CabinetControl *cabinet = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    cabinet->setSelected(true);
    m_view->updateActions();
    QVERIFY(!m_view->toolButton(QStringLiteral("UndoToolButton"))->isEnabled());
    QVERIFY(m_view->toolButton(QStringLiteral("CopyToolButton"))->isEnabled());
    QVERIFY(!m_view->toolButton(QStringLiteral("PasteToolButton"))->isEnabled());
    QTest::keyClick(m_view->view(), Qt::Key_Down);
    m_view->updateActions();
    QVERIFY(m_view->canUndo());
    QVERIFY(m_view->toolButton(QStringLiteral("UndoToolButton"))->isEnabled());
    QTest::mouseClick(m_view->toolButton(QStringLiteral("UndoToolButton")), Qt::LeftButton);
    QCOMPARE(cabinet->pos(), QPointF(500, 400));
    QVERIFY(m_view->toolButton(QStringLiteral("RedoToolButton"))->isEnabled());
    QTest::mouseClick(m_view->toolButton(QStringLiteral("RedoToolButton")), Qt::LeftButton);
    QCOMPARE(cabinet->pos(), QPointF(500, 401));
    // The view's own keys: one step per press.
    QTest::keyClick(m_view->view(), Qt::Key_Down);
    QCOMPARE(cabinet->pos(), QPointF(500, 402));
    QTest::keySequence(m_view->view(), QKeySequence::Undo);
    QCOMPARE(cabinet->pos(), QPointF(500, 401));
    QTest::keySequence(m_view->view(), QKeySequence::Undo);
    QCOMPARE(cabinet->pos(), QPointF(500, 400));
    QTest::keySequence(m_view->view(), QKeySequence::Redo);
    QCOMPARE(cabinet->pos(), QPointF(500, 401));

    m_view->slot_enterEditMode(nullptr, true);
    m_view->updateActions();
    QVERIFY(!m_view->toolButton(QStringLiteral("CopyToolButton"))->isEnabled());
    QVERIFY(!m_view->toolButton(QStringLiteral("AlignmentToolButton"))->isEnabled());
}

void TstSceneView::selectAllThenDelete()
{
    placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    placeCabinet(m_view->scene(), QPointF(800, 400), 128, 128);
    QTest::mouseClick(m_view->toolButton(QStringLiteral("SelecteAllToolButton")), Qt::LeftButton);
    QVERIFY(m_view->isSelectAll());
    QCOMPARE(m_view->scene()->getSelectedCabinetsInCurrScreen().size(), 2);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(1500, 1500)));
    QVERIFY(!m_view->isSelectAll());
}

// A line drawn by hand from one unwired cabinet to another puts both on the
// current port; undoing the drawing gives them their own port back.
void TstSceneView::drawnLineUndoGivesPortsBack()
{
    ScreenScene *scene = m_view->scene();
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 2;
    port.modelId = 0;
    scene->setCurrDeviceInfo(port, true);
    CabinetControl *a = placeCabinet(scene, QPointF(500, 400), 128, 128);
    CabinetControl *b = placeCabinet(scene, QPointF(700, 400), 128, 128);
    const QString before = sceneSnapshot(scene);
    const int start = scene->undoStack()->index();

    const QPoint from = at(a->m_centerControl->sceneBoundingRect().center());
    const QPoint to = at(b->m_centerControl->sceneBoundingRect().center());
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i)
        dragMove(viewport(), from + (to - from) * i / 8);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(a->getLineOut() && a->getLineOut() == b->getLineIn());
    for (CabinetControl *c : {a, b}) {
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), 2);
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
    }
    // Without the line still following the pointer.
    m_view->StopAddLineMode();
    const QString after = sceneSnapshot(scene);
    const int end = scene->undoStack()->index();
    QVERIFY(end > start);

    for (int i = end; i > start; --i)
        QTest::keySequence(m_view->view(), QKeySequence::Undo);
    QCOMPARE(scene->undoStack()->index(), start);
    for (CabinetControl *c : {a, b}) {
        QVERIFY(!c->hasLine());
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), -1);
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QString());
    }
    QCOMPARE(sceneSnapshot(scene), before);

    for (int i = start; i < end; ++i)
        QTest::keySequence(m_view->view(), QKeySequence::Redo);
    QCOMPARE(sceneSnapshot(scene), after);
    QVERIFY(a->getLineOut() && a->getLineOut() == b->getLineIn());
}

// A line drawn from a chain of another link to an unwired cabinet is refused:
// the cabinet keeps its own port and nothing is left to undo.
void TstSceneView::refusedDrawnLineLeavesPortAlone()
{
    ScreenScene *scene = m_view->scene();
    QList<CabinetInfo *> records;
    for (int i = 0; i < 2; ++i) {
        auto *record = new CabinetInfo;
        record->setWidth(128);
        record->setHeight(128);
        record->setPositionX(300.0 + 140 * i);
        record->setPositionY(400.0);
        record->getDeviceInfo()->setDeviceID(0);
        record->getDeviceInfo()->setCommPortName(QStringLiteral("B7"));
        record->setUnPortID(1);
        record->setUnConnectID(quint16(i));
        records.append(record);
    }
    scene->setCabinetDatas(records, true);
    qDeleteAll(records);
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 2;
    port.modelId = 0;
    scene->setCurrDeviceInfo(port, true);
    const QList<CabinetControl *> chain = scene->cabinets();
    QCOMPARE(chain.size(), 2);
    CabinetControl *tail = chain.last();
    QVERIFY(tail->hasLineIn() && !tail->hasLineOut());
    CabinetControl *b = placeCabinet(scene, QPointF(700, 400), 128, 128);
    const int start = scene->undoStack()->index();

    // Beside the centre: the incoming line ends on it.
    const QRectF handle = tail->m_centerControl->sceneBoundingRect();
    const QPoint from = at(handle.center() + QPointF(handle.width() / 3, 0));
    const QPoint to = at(b->m_centerControl->sceneBoundingRect().center());
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(scene->sceneMode(), SceneModeAddLine);
    for (int i = 1; i <= 8; ++i)
        dragMove(viewport(), from + (to - from) * i / 8);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    m_view->StopAddLineMode();
    QVERIFY(!b->hasLine() && !tail->hasLineOut());
    QCOMPARE(int(b->cabinetInfo()->getUnPortID()), -1);
    QCOMPARE(b->cabinetInfo()->getDeviceInfo()->getCommPortName(), QString());
    QCOMPARE(scene->undoStack()->index(), start);
}

void TstSceneView::lockedWiringRefused()
{
    QSignalSpy message(m_view.get(), &SceneView::updateStatusBarMessage);
    m_view->setEnableView(true);
    m_view->setConnectLineType(RightTopToLeftBottom);
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("当前屏幕已禁止编辑，不能连线。"));
    QCOMPARE(message.at(0).at(1).toBool(), false);
    m_view->setEnableView(false);
    QVERIFY(!m_view->isLockedView());
}

void TstSceneView::operateButtonTips()
{
    QToolButton *button = m_view->operateSceneButton();
    QCOMPARE(button->toolTip(), QStringLiteral("偏移"));
    m_view->slot_devChangeOperateSceneBtnState(OperateRotate);
    m_view->updateLanguage();
    QCOMPARE(button->toolTip(), QStringLiteral("旋转"));
    m_view->slot_enterEditOperateSceneBtnState(OperateClose);
    m_view->updateLanguage();
    QCOMPARE(button->toolTip(), QStringLiteral("退出"));
    m_view->slot_devChangeOperateSceneBtnState(OperateDisabled);
    QVERIFY(!button->isEnabled());
    QSignalSpy clicked(m_view.get(), &SceneView::signal_operateSceneBtnClicked);
    m_view->slot_enterEditOperateSceneBtnState(OperateOffset);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<OperateDeviceItemStatus>(), OperateOffset);
}

QTEST_MAIN(TstSceneView)
#include "tst_sceneview.moc"
