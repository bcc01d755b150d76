/*
 * Drives a whole SceneView with made-up mouse, wheel and key events and checks what the user would
 * get: positions, selection, focus, tool buttons and the undo history. Each test starts from a new
 * view that init() shows, activates and sets to one pixel per canvas unit, so points can be given
 * in canvas coordinates and turned into pixels by at(). Gestures have to be complete and in order
 * (move, press, several moves, release), because the pointer grab and the move rectangle depend on
 * the events before. Larger tests take their preparation as a list of named steps from the data
 * row. One test also compares the scene's own item index with the lookup of QGraphicsScene point
 * by point.
 */
#include "editortesthelpers.h"
#include "scenefixture.h"
#include "scenesnapshot.h"

#include "editor/linecontrol.h"
#include "editor/opacitycontrol.h"
#include "editor/rotationcontrols.h"
#include "editor/sceneview.h"
#include "editor/selectrectcontrol.h"

#include <QAction>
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
    void dragMovesCabinetsAndUndo_data();
    void dragMovesCabinetsAndUndo();
    void dragSnapsToACabinetInReach_data();
    void dragSnapsToACabinetInReach();
    void clickSelectsAndCtrlClickLeaves();
    void pressRules_data();
    void pressRules();
    void hoverShowsRightAfterTheDrop();
    void pressBesideAShownHandleGoesToIt();
    void lostReleaseLeavesNoGrab();
    void clickOnOverlapPicksTheTopCabinet_data();
    void clickOnOverlapPicksTheTopCabinet();
    void clickOnALineOverCabinets_data();
    void clickOnALineOverCabinets();
    void pointLookupMatchesTheScene_data();
    void pointLookupMatchesTheScene();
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
    // findChild() returns the first QLabel it meets below the view, so another label added to
    // SceneView could be found in place of the scale.
    QLabel *scaleLabel() const { return m_view->findChild<QLabel *>(); }
    // Rounds to a whole pixel and holds only for the zoom and scroll position at the time of the
    // call. Points have to be computed after zooming or centring, not before.
    QPoint at(const QPointF &scenePoint) const { return m_view->view()->mapFromScene(scenePoint); }
    // Mouse events go to the viewport, as in a running QGraphicsView; key events go to the view
    // itself, which holds the focus.
    QWidget *viewport() const { return m_view->view()->viewport(); }

    std::unique_ptr<SceneView> m_view;
};

void TstSceneView::init()
{
    // Comes before the view is made, so that its scene starts from the reset state and not from
    // what the last test left.
    ScreenScene::resetProcessState();
    m_view.reset(new SceneView(1, QString()));
    m_view->scene()->setMaxCabinetsCountPerScreen(2500);
    m_view->setViewMode(ViewFront);
    m_view->resize(900, 700);
    m_view->show();
    // Focus and key delivery depend on an active window. If it does not become active in time, the
    // QVERIFY fails here and the test body is not run.
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // restoreView() sets the zoom level to 1, which is drawn at e^(1/50), about 1.02.
    // resetTransform() then takes the drawing to exactly 1.0 while the level stays 1, so that one
    // pixel is one canvas unit. The other way round, the scale of 1.02 would come back and the
    // exact positions below would be off.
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
    // The level goes up by 2 to 3 and is drawn at e^(3/50) = 1.0618, hence 106%.
    m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 3.0);
    QCOMPARE(scaleLabel()->text(), QStringLiteral("106%"));
    m_view->setViewMode(ViewBack);
    QCOMPARE(scaleLabel()->text(), QStringLiteral("背视图    106%"));
    // The back view is the front view mirrored left to right, so the horizontal scale turns
    // negative while the percentage shown stays the same.
    QVERIFY(m_view->view()->transform().m11() < 0);
    m_view->setViewMode(ViewFront);
    m_view->restoreView();
    // 40 steps of 2 from level 1 lead to 81, the highest, drawn at about 5.05. The further step
    // after that must change nothing.
    for (int i = 0; i < 40; ++i)
        m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 81.0);
    QVERIFY(!m_view->canZoomIn());
    m_view->zoomIn(2);
    QCOMPARE(m_view->zoomLevel(), 81.0);
    m_view->updateActions();
    QVERIFY(!m_view->toolButton(QStringLiteral("ZoominToolButton"))->isEnabled());
    m_view->restoreView();
    // 31 steps of 2 from level 1 lead down to -61, the lowest, drawn at about 0.295.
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
    // The zoom button, the restore button and the wheel each changed the scale once; more
    // announcements are allowed.
    QVERIFY(scale.count() >= 3);
}

void TstSceneView::fitRules()
{
    QCOMPARE(m_view->calculateItemsRect(), QRectF(0, 0, 0, 0));
    m_view->zoomTofit();
    // With nothing on the canvas the view falls back to a scale of 0.6, which is level 50 *
    // ln(0.6), about -25.5. The float matters: 0.6f differs from 0.6 enough to move the level by
    // about 2e-6, far more than the 1e-9 allowed.
    QVERIFY(qAbs(m_view->zoomLevel() - 50 * std::log(double(0.6f))) < 1e-9);
    placeCabinet(m_view->scene(), QPointF(1000, 1000), 128, 128);
    placeCabinet(m_view->scene(), QPointF(6000 - 128, 2000 - 128), 128, 128);
    // The cabinets reach from 1000 to 6000 across and from 1000 to 2000 down. The rectangle starts
    // 200 before their top-left corner and measures 3000 both ways: the 5000 across do not widen
    // it and the 1000 down do not make it lower.
    QCOMPARE(m_view->calculateItemsRect(), QRectF(800, 800, 3000, 3000));
}

void TstSceneView::dragMovesCabinetsAndUndo_data()
{
    // Zoom steps from the shown 100%; none for the plain transform.
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("zoom");
    QTest::newRow("plain transform") << true << 0;
    QTest::newRow("shown 100%") << false << 0;
    // Seven steps of 2 give level 15, a scale of about 1.35; nine steps out give level -17, about
    // 0.71, where a pixel covers 1.4 canvas units.
    QTest::newRow("zoomed in") << false << 7;
    QTest::newRow("zoomed out") << false << -9;
}

void TstSceneView::dragMovesCabinetsAndUndo()
{
    QFETCH(bool, plain);
    QFETCH(int, zoom);
    if (!plain) {
        m_view->restoreView();
        for (int i = 0; i < qAbs(zoom); ++i)
            zoom > 0 ? m_view->zoomIn(2) : m_view->zoomOut(2);
        // Zooming may shift what is visible, so the area used for the drag is brought back before
        // its points are turned into pixels.
        m_view->view()->centerOn(600, 500);
    }
    CabinetControl *a = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    CabinetControl *b = placeCabinet(m_view->scene(), QPointF(640, 400), 128, 128);
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy moving(m_view->scene(), &ScreenScene::signal_movingCabinets);
    const QPoint from = at(QPointF(520, 420));
    const QPoint to = at(QPointF(720, 520));
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(m_view->scene()->isMoveRectShown());
    // The move rectangle takes over the press and starts at the top-left corner of the selection
    // as a whole, which here is that of a.
    QCOMPARE(m_view->scene()->selectRectControl()->pos(), QPointF(500, 400));
    for (int i = 1; i <= 4; ++i)
        dragMove(viewport(), from + (to - from) * i / 4);
    // Only the rectangle moves while dragged.
    QCOMPARE(a->pos(), QPointF(500, 400));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // The cabinets travel as far as the pointer did, in whole canvas units:
    // exactly where it was aimed while a screen pixel is at most a unit.
    const auto whole = [](const QPointF &p) { return QPointF(std::round(p.x()), std::round(p.y())); };
    const QPointF travelled = whole(m_view->view()->mapToScene(to)) - whole(m_view->view()->mapToScene(from));
    // Below a scale of 1 neighbouring pixels lie more than a unit apart, so the aimed point (720,
    // 520) may not be reachable. The travel is then judged only against what the pixels themselves
    // map to.
    if (m_view->view()->transform().m11() >= 1)
        QCOMPARE(travelled, QPointF(200, 100));
    QCOMPARE(a->pos(), QPointF(500, 400) + travelled);
    QCOMPARE(b->pos(), QPointF(640, 400) + travelled);
    // The record is what gets saved, so it has to follow the item on the canvas at the drop.
    QCOMPARE(QPointF(a->cabinetInfo()->getPosX(), a->cabinetInfo()->getPosY()), a->pos());
    QVERIFY(a->isSelected() && b->isSelected());
    QVERIFY(!m_view->scene()->isMoveRectShown());
    // When not in use the rectangle is parked far outside the canvas, where it cannot lie under
    // the pointer.
    QCOMPARE(m_view->scene()->selectRectControl()->pos(), QPointF(-10000, -10000));
    // Two announcements for the whole drag, although the pointer moved four times: it is not
    // announced move by move.
    QCOMPARE(moving.count(), 2);
    // Both cabinets share one step, so a single undo takes the whole drag back.
    QCOMPARE(m_view->scene()->undoStack()->count(), 1);
    m_view->updateActions();
    QTest::mouseClick(m_view->toolButton(QStringLiteral("UndoToolButton")), Qt::LeftButton);
    QCOMPARE(a->pos(), QPointF(500, 400));
    QCOMPARE(b->pos(), QPointF(640, 400));
}

// One cabinet dragged so that it lands beside a cabinet left where it is,
// with snapping to cabinets on: an edge within reach pulls it on. The other
// cabinet counts from 20 before its left and top edges while cabinets move,
// so that one just right of or below the dragged one is found too.
void TstSceneView::dragSnapsToACabinetInReach_data()
{
    // "other" is the top-left of the cabinet that stays, "aimed" where the pointer alone would put
    // the dragged one, and "landed" where it has to end up. Both are 128 by 128.
    QTest::addColumn<QPointF>("other");
    QTest::addColumn<QPointF>("aimed");
    QTest::addColumn<QPointF>("landed");
    // The bottom would be at 498 + 128 = 626, 2 above the other's top at 628, so y becomes 500.
    // Across, the left edge at 428 already meets the other's right edge at 300 + 128 and stays.
    QTest::newRow("bottom 2 above the top of a cabinet below and left")
        << QPointF(300, 628) << QPointF(428, 498) << QPointF(428, 500);
    // The right edge would be at 662 + 128 = 790, 10 short of 800, so x becomes 672. The tops are
    // 10 apart as well, and y goes from 310 to 300.
    QTest::newRow("right edge 10 short of a cabinet's left edge")
        << QPointF(800, 300) << QPointF(662, 310) << QPointF(672, 300);
    // The right edge would be at 647 + 128 = 775. A gap of 25 is too wide, so x stays although the
    // tops are level.
    QTest::newRow("right edge 25 short of a cabinet's left edge: out of reach")
        << QPointF(800, 300) << QPointF(647, 300) << QPointF(647, 300);
    // The left edge at 420 lies 8 inside the other's right edge at 428, so the pull goes outwards
    // to 428; y goes from 305 to 300.
    QTest::newRow("overlapping a cabinet's right edge by 8")
        << QPointF(300, 300) << QPointF(420, 305) << QPointF(428, 300);
}

void TstSceneView::dragSnapsToACabinetInReach()
{
    QFETCH(QPointF, other);
    QFETCH(QPointF, aimed);
    QFETCH(QPointF, landed);
    ScreenScene *scene = m_view->scene();
    scene->snapToCabinet(true);
    CabinetControl *still = placeCabinet(scene, other, 128, 128);
    const QPointF start(550, 660);
    CabinetControl *moved = placeCabinet(scene, start, 128, 128);
    moved->setSelected(true);
    // Where the pointer holds the cabinet, measured from its top-left. Added to both ends of the
    // drag, it cancels out and leaves the cabinet aimed at exactly the point of the row.
    const QPointF grip(30, 30);
    drag(viewport(), at(start + grip), at(aimed + grip));
    QCOMPARE(moved->pos(), landed);
    QCOMPARE(QPointF(moved->cabinetInfo()->getPosX(), moved->cabinetInfo()->getPosY()), landed);
    QCOMPARE(still->pos(), other);
    // Once the move ended, no cabinet keeps the wider outline.
    for (CabinetControl *c : {still, moved})
        QCOMPARE(c->boundingRect(), QRectF(0, 0, 128, 128));
}

void TstSceneView::clickSelectsAndCtrlClickLeaves()
{
    CabinetControl *a = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    CabinetControl *b = placeCabinet(m_view->scene(), QPointF(700, 400), 128, 128);
    QSignalSpy selected(m_view.get(), &SceneView::selectedChanged);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(530, 430)));
    QVERIFY(a->isSelected());
    QVERIFY(!b->isSelected());
    // At least one, not exactly one: a click may change the selection in more than one go.
    QVERIFY(selected.count() >= 1);
    QCOMPARE(m_view->getSceneSelectedCabients().size(), 1);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(730, 430)));
    QVERIFY(b->isSelected());
    QVERIFY(!a->isSelected());
    // A click on empty canvas clears the selection.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(1200, 900)));
    QVERIFY(!a->isSelected() && !b->isSelected());
    // Selecting is not a change to the screen and must not leave steps in the history.
    QCOMPARE(m_view->scene()->undoStack()->count(), 0);
}

namespace {

// Names the cabinets by their place in the first list: index 0 is "a", 1 is "b". The letters
// follow that list and not the order of the items, so a selection reported as b, a still reads
// "ab". Items that are not in the list are left out, so an empty result may also mean some other
// item.
QString namesOf(const QList<CabinetControl *> &cabinets, const QList<QGraphicsItem *> &items)
{
    QString names;
    for (int i = 0; i < cabinets.size(); ++i) {
        if (items.contains(cabinets.at(i)))
            names += QChar('a' + i);
    }
    return names;
}

} // namespace

void TstSceneView::pressRules_data()
{
    // Cabinets are named by letter. "grabber" is what holds the pointer while the button is down:
    // "rect" for the move rectangle, "none", or a cabinet; an empty text marks a double click, for
    // which it is not compared. "movedBy" is the travel of cabinet a.
    QTest::addColumn<QString>("selectedBefore");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("grabber");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QPointF>("movedBy");

    const QPointF onA(530, 430), onB(670, 430), onC(810, 430), empty(1200, 900);
    // Held as int because the column is declared as int, and a row value must have the column's
    // exact type.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("plain click, none selected") << "" << onA << onA << none << "rect" << "a" << "a" << QPointF();
    QTest::newRow("plain click on another") << "a" << onB << onB << none << "rect" << "b" << "b" << QPointF();
    // Both stay selected, since this press may be the start of dragging them together. Focus alone
    // goes to the cabinet pressed.
    QTest::newRow("plain click on one of the selected") << "ab" << onA << onA << none << "rect" << "ab" << "a"
                                                        << QPointF();
    // With Ctrl the press goes to the cabinet itself and not to the move rectangle, and its
    // selection is toggled; in the next row b leaves the selection but still takes the focus.
    QTest::newRow("ctrl-click adds") << "a" << onB << onB << ctrl << "b" << "ab" << "b" << QPointF();
    QTest::newRow("ctrl-click on a selected one") << "ab" << onB << onB << ctrl << "b" << "a" << "b" << QPointF();
    // Shift has no meaning of its own here: c replaces a, just as with a plain click.
    QTest::newRow("shift-click") << "a" << onC << onC << shift << "rect" << "c" << "c" << QPointF();
    QTest::newRow("click on empty canvas") << "ab" << empty << empty << none << "none" << "" << "none" << QPointF();
    // The band runs from (480, 380) to (700, 560). It covers a (500 to 628) fully and b (640 to
    // 768) in part, which is enough to select b; c begins at 780 and loses its selection.
    QTest::newRow("rubber band from empty canvas") << "c" << QPointF(480, 380) << QPointF(700, 560) << none << "none"
                                                   << "ab" << "none" << QPointF();
    QTest::newRow("drag of the selection") << "ab" << onA << QPointF(730, 530) << none << "rect" << "ab" << "a"
                                           << QPointF(200, 100);
    // A double click: the pointer is not checked between its presses.
    QTest::newRow("double click on one of the selected") << "ab" << onA << onA << none << "" << "ab" << "a" << QPointF();
    QTest::newRow("double click, none selected") << "" << onB << onB << none << "" << "b" << "b" << QPointF();
}

// The press on a selected block is handed to the move rectangle; every
// other press goes the scene's usual way. Both keep the same rules.
void TstSceneView::pressRules()
{
    QFETCH(QString, selectedBefore);
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(int, modifiers);
    QFETCH(QString, grabber);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, focusAfter);
    QFETCH(QPointF, movedBy);
    ScreenScene *scene = m_view->scene();
    const QList<CabinetControl *> cabinets{placeCabinet(scene, QPointF(500, 400)), placeCabinet(scene, QPointF(640, 400)),
                                           placeCabinet(scene, QPointF(780, 400))};
    for (int i = 0; i < cabinets.size(); ++i)
        cabinets.at(i)->setSelected(selectedBefore.contains(QChar('a' + i)));
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The canvas learns of Ctrl from the key itself, as a user presses it.
    if (mods & Qt::ControlModifier)
        QTest::keyPress(m_view->view(), Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseMove(viewport(), at(press));
    if (grabber.isEmpty()) {
        QTest::mouseClick(viewport(), Qt::LeftButton, mods, at(press));
        QTest::mouseDClick(viewport(), Qt::LeftButton, mods, at(press));
        QTest::mouseRelease(viewport(), Qt::LeftButton, mods, at(press));
    } else {
        QTest::mousePress(viewport(), Qt::LeftButton, mods, at(press));
        // Read before the release, since letting the button go also ends the grab.
        QGraphicsItem *grab = scene->mouseGrabberItem();
        const QString grabbed = !grab ? QStringLiteral("none")
                                : grab == scene->selectRectControl()
                                    ? QStringLiteral("rect")
                                    : namesOf(cabinets, {grab});
        QCOMPARE(grabbed, grabber);
        if (release != press) {
            // Several moves in place of one jump, so that the drag passes through its start and
            // its running state as it does under a hand.
            for (int i = 1; i <= 4; ++i)
                dragMove(viewport(), at(press + (release - press) * i / 4), mods);
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, mods, at(release));
    }
    if (mods & Qt::ControlModifier)
        QTest::keyRelease(m_view->view(), Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(namesOf(cabinets, scene->selectedItems()), selectedAfter);
    QGraphicsItem *focus = scene->focusItem();
    QCOMPARE(focus ? namesOf(cabinets, {focus}) : QStringLiteral("none"), focusAfter);
    // Only the first cabinet is measured, which is enough here because the one row that drags has
    // it in the selection. The 3 units leave room for rounding to pixels.
    const QPointF moved = cabinets.at(0)->pos() - QPointF(500, 400);
    QVERIFY2(QLineF(moved, movedBy).length() < 3, qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
    // Only a real move is a step in the history; clicks, toggles and the rubber band add none.
    QCOMPARE(scene->undoStack()->count(), movedBy.isNull() ? 0 : 1);
    // Nothing keeps the pointer once the button is up (after a double click
    // the scene's own grab may last until the next pointer move).
    if (!grabber.isEmpty())
        QCOMPARE(scene->mouseGrabberItem(), nullptr);
    QTest::mouseMove(viewport(), at(release + QPointF(3, 3)));
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
}

void TstSceneView::hoverShowsRightAfterTheDrop()
{
    ScreenScene *scene = m_view->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(500, 400));
    CabinetControl *b = placeCabinet(scene, QPointF(640, 400));
    a->setSelected(true);
    b->setSelected(true);
    // Finds the centre mark among a cabinet's children. The type is checked before the cast, and a
    // cabinet without a mark gives null, which the QVERIFY below catches before the width is read.
    const auto markOf = [](CabinetControl *cabinet) {
        const auto children = cabinet->childItems();
        for (QGraphicsItem *child : children) {
            if (child->type() == EditorItem::CabinetCenter)
                return static_cast<CabinetCenterControl *>(child);
        }
        return static_cast<CabinetCenterControl *>(nullptr);
    };
    QVERIFY(markOf(a) && markOf(b));
    const double normal = markOf(a)->currentWidth();
    // After the drop the highlight follows the pointer again: nothing keeps
    // the pointer grabbed and the marks grow and shrink under it.
    const QPointF from(600, 464), to(880, 464);
    QTest::mouseMove(viewport(), at(from));
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(from));
    QVERIFY(scene->isMoveRectShown());
    for (int i = 1; i <= 4; ++i)
        dragMove(viewport(), at(from + (to - from) * i / 4));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(to));
    QCOMPARE(a->pos(), QPointF(780, 400));
    QCOMPARE(scene->undoStack()->count(), 1);
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
    QCOMPARE(markOf(a)->currentWidth(), normal);
    QTest::mouseMove(viewport(), at(QPointF(844, 464)));
    // Waits for the growth instead of testing at once, since it need not be finished when the move
    // event returns. The pointer is now on a's centre, 780 + 64; the next move goes to b's, 920 +
    // 64.
    QTRY_VERIFY(markOf(a)->currentWidth() > normal);
    QCOMPARE(markOf(b)->currentWidth(), normal);
    QTest::mouseMove(viewport(), at(QPointF(984, 464)));
    QTRY_VERIFY(markOf(b)->currentWidth() > normal);
    QCOMPARE(markOf(a)->currentWidth(), normal);
}

// Zoomed out, one pixel covers several canvas units: a press whose pixel
// touches a shown rotation handle goes to the handle, as the scene's own
// delivery has it, although the exact point lies beside it.
void TstSceneView::pressBesideAShownHandleGoesToIt()
{
    ScreenScene *scene = m_view->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(500, 400));
    CabinetControl *b = placeCabinet(scene, QPointF(640, 400));
    a->setSelected(true);
    b->setSelected(true);
    // The centre away from b's centre mark, which grows under the pointer.
    b->getRotationCenterControl()->setControlPos(QPointF(740, 500));
    b->getRotationCenterControl()->setControlVisible(true);
    RotationCenterControl *handle = b->getRotationCenterControl()->control();
    QVERIFY(handle && handle->scene() == scene && handle->isVisible());
    QGraphicsView *view = m_view->view();
    // A scale of a quarter: the pixel under the pointer covers a square of 4 by 4 canvas units,
    // whose top-left corner is the point that mapToScene() returns.
    const double unitsPerPixel = 4;
    view->setTransform(QTransform::fromScale(1 / unitsPerPixel, 1 / unitsPerPixel));
    view->centerOn(740, 500);
    const QRectF area = handle->sceneBoundingRect();
    // A pixel that reaches over the handle's left or top edge while its
    // corner, the point the canvas itself looks at, misses every handle part.
    const auto missesHandle = [scene](const QPointF &at) {
        const auto hits = scene->items(at);
        for (QGraphicsItem *item : hits) {
            const int type = item->type();
            if (type == EditorItem::RotationCenter || type == EditorItem::Rotation || type == EditorItem::RotationLever)
                return false;
        }
        return true;
    };
    // A negative x means that no fitting pixel has been found yet; the loop and the check after it
    // both go by that.
    QPoint pixel(-1, -1);
    const QPoint middle = view->mapFromScene(area.center());
    // Starts 3 pixels before the left and the top edge and walks up to the edge itself. Where the
    // edge falls inside a pixel depends on rounding, so the place is searched for and not
    // calculated.
    for (int d = -3; d <= 0 && pixel.x() < 0; ++d) {
        const QPoint candidates[] = {view->mapFromScene(QPointF(area.left(), area.center().y())) + QPoint(d, 0),
                                     view->mapFromScene(QPointF(area.center().x(), area.top())) + QPoint(0, d)};
        for (const QPoint &at : candidates) {
            const QPointF corner = view->mapToScene(at);
            // The corner has to lie before the edge while the 4 units of the pixel reach more than
            // half a unit past it. With a left edge at 730, a corner at 728 would do, as the pixel
            // ends at 732; a corner at 726 would not. The other coordinate is held in the handle's
            // middle, so that just one edge is in play.
            const bool reaches = (at.y() == middle.y() && corner.x() < area.left()
                                  && corner.x() + unitsPerPixel > area.left() + 0.5)
                                 || (at.x() == middle.x() && corner.y() < area.top()
                                     && corner.y() + unitsPerPixel > area.top() + 0.5);
            if (reaches && missesHandle(corner)) {
                pixel = at;
                break;
            }
        }
    }
    QVERIFY(pixel.x() >= 0);
    const QPointF point = view->mapToScene(pixel);
    // The exact point lies on b, so a lookup by point alone would give the press to the cabinet.
    QVERIFY(b->contains(b->mapFromScene(point)));
    QTest::mouseMove(viewport(), pixel);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    // The canvas may make the handle anew while it handles the press.
    QVERIFY(b->getRotationCenterControl()->control());
    // The handle is asked for again here because the pointer fetched before the press may no
    // longer be the current one.
    QCOMPARE(scene->mouseGrabberItem(), static_cast<QGraphicsItem *>(b->getRotationCenterControl()->control()));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QTest::mouseMove(viewport(), pixel + QPoint(2, 2));
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
}

// The release of a drag can go elsewhere (a dialog opens meanwhile): the
// next move without a button lets the pointer go, and clicks work again.
void TstSceneView::lostReleaseLeavesNoGrab()
{
    ScreenScene *scene = m_view->scene();
    CabinetControl *a = placeCabinet(scene, QPointF(500, 400));
    CabinetControl *b = placeCabinet(scene, QPointF(640, 400));
    a->setSelected(true);
    b->setSelected(true);
    const QPoint from = at(QPointF(530, 430));
    QTest::mouseMove(viewport(), from);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(scene->mouseGrabberItem(), static_cast<QGraphicsItem *>(scene->selectRectControl()));
    dragMove(viewport(), from + QPoint(40, 0));
    const QPoint later = from + QPoint(60, 0);
    // Built by hand so that it carries no pressed button at all, which is how the canvas can tell
    // that the release went elsewhere.
    QMouseEvent bare(QEvent::MouseMove, later, viewport()->mapToGlobal(later), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport(), &bare);
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
    // The release arriving late, after the grab has already ended, must not start or finish
    // anything. The click after it then clears the selection as usual.
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, later);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(1200, 900)));
    QVERIFY(!a->isSelected() && !b->isSelected());
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
}

void TstSceneView::clickOnOverlapPicksTheTopCabinet_data()
{
    // What happens to the canvas before the click; the cabinet that should
    // be on top where a and b overlap, and at the point where a may lie on c.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("onOverlap");
    QTest::addColumn<QString>("onC");
    QTest::newRow("as placed: the later one") << "" << "b" << "c";
    QTest::newRow("a brought to the top") << "top a" << "a" << "c";
    // Undo adds a to the canvas again, which makes it the latest of equal cabinets, so it now lies
    // over b.
    QTest::newRow("a deleted and put back by undo") << "delete a" << "a" << "c";
    QTest::newRow("b dragged away") << "drag b away" << "a" << "c";
    // Moving does not change the order: c was placed after a and stays on top where they overlap.
    // In the next row the explicit step to the top turns that round.
    QTest::newRow("a dragged onto c") << "drag a onto c" << "b" << "c";
    QTest::newRow("a dragged onto c, then to the top") << "drag a onto c, top a" << "b" << "a";
}

// Cabinets of equal stacking value overlap: a click picks the one drawn on
// top, which follows the order the canvas holds them in, through deletes,
// undo, moves and bring-to-top alike.
void TstSceneView::clickOnOverlapPicksTheTopCabinet()
{
    QFETCH(QString, before);
    QFETCH(QString, onOverlap);
    QFETCH(QString, onC);
    ScreenScene *scene = m_view->scene();
    QList<CabinetControl *> cabinets{placeCabinet(scene, QPointF(500, 400)), placeCabinet(scene, QPointF(564, 400)),
                                     placeCabinet(scene, QPointF(900, 400))};
    // a covers 500 to 628 and b 564 to 692, so x = 600 lies on both.
    const QPointF overlap(600, 420), empty(1400, 900);
    const auto clickAt = [this](const QPointF &point) {
        QTest::mouseMove(viewport(), at(point));
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(point));
    };
    const auto selectOnly = [&](CabinetControl *cabinet) {
        scene->clearSelection();
        cabinet->setSelected(true);
    };
    // a lands with its top-left at (836, 400) and covers c's left half.
    const QPointF onBoth(920, 420);
    for (const QString &step : before.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("top a")) {
            selectOnly(cabinets.at(0));
            scene->sceneAction(ScreenScene::SceneAction::ToTop)->trigger();
        } else if (step == QLatin1String("delete a")) {
            selectOnly(cabinets.at(0));
            scene->deleteSelected();
            // Deleted cabinets leave the scene but stay alive in the history, so the pointer can
            // still be used and undo brings the same object back.
            QVERIFY(!cabinets.at(0)->scene());
            scene->undoStack()->undo();
            QCOMPARE(cabinets.at(0)->scene(), scene);
        } else if (step == QLatin1String("drag b away")) {
            // The click on empty canvas clears the selection first; otherwise the drag would take
            // along whatever the step before had selected.
            clickAt(empty);
            // In b (564 to 692) but to the right of a, which ends at 628, so the press cannot pick
            // a, whichever of the two is on top.
            const QPointF from(680, 500);
            QTest::mouseMove(viewport(), at(from));
            drag(viewport(), at(from), at(from + QPointF(0, 300)));
            QCOMPARE(cabinets.at(1)->pos(), QPointF(564, 700));
        } else if (step == QLatin1String("drag a onto c")) {
            clickAt(empty);
            // In a and to the left of b, which starts at 564. A travel of 336 puts a at 836, where
            // it spans 836 to 964 and overlaps c from 900.
            const QPointF from(520, 500);
            QTest::mouseMove(viewport(), at(from));
            drag(viewport(), at(from), at(from + QPointF(336, 0)));
            QCOMPARE(cabinets.at(0)->pos(), QPointF(836, 400));
        }
    }
    // Begins on empty canvas so that the answer comes from this click alone. If the focus is on
    // another item than the one selected, the text gets an addition that no row expects, and the
    // comparison fails with both facts in its message.
    const auto picked = [&](const QPointF &point) {
        clickAt(empty);
        clickAt(point);
        QGraphicsItem *focus = scene->focusItem();
        const QString selected = namesOf(cabinets, scene->selectedItems());
        return focus && namesOf(cabinets, {focus}) != selected ? selected + QStringLiteral(" (focus elsewhere)")
                                                               : selected;
    };
    QCOMPARE(picked(overlap), onOverlap);
    QCOMPARE(picked(onBoth), onC);
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
}

void TstSceneView::clickOnALineOverCabinets_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("focus");
    // The line runs from a's centre (564, 464) to b's (692, 464).
    const QPointF onLine(600, 464);
    // The point (600, 464) is on a, which ends at 628, so a is the cabinet under the line and
    // takes the focus.
    QTest::newRow("on the line") << "" << onLine << "line" << "a";
    // Three units below the stroke the line no longer counts as hit, although its bounding
    // rectangle may be near.
    QTest::newRow("beside its stroke") << "" << QPointF(600, 467) << "a" << "a";
    QTest::newRow("past its end") << "" << QPointF(710, 464) << "b" << "b";
    QTest::newRow("line deleted") << "delete" << onLine << "a" << "a";
    QTest::newRow("line deleted, then undone") << "delete, undo" << onLine << "line" << "a";
    // Dragging b down 200 turns the line towards (692, 664), over this point.
    const QPointF onTurnedLine(596, 514);
    QTest::newRow("where the line will turn") << "" << onTurnedLine << "a" << "a";
    QTest::newRow("b dragged down") << "drag b" << onTurnedLine << "line" << "a";
}

// A line lies above the cabinets it joins: a click on its stroke selects the
// line while focus goes to the cabinet under it; a deleted line is hidden,
// not removed, and takes no clicks until undo shows it again.
void TstSceneView::clickOnALineOverCabinets()
{
    QFETCH(QString, before);
    QFETCH(QPointF, click);
    QFETCH(QString, selected);
    QFETCH(QString, focus);
    ScreenScene *scene = m_view->scene();
    const QList<CabinetControl *> cabinets{placeWiredCabinet(scene, QPointF(500, 400), 0, 0),
                                           placeWiredCabinet(scene, QPointF(628, 400), 0, 1)};
    QVERIFY(scene->addLineControl(cabinets.at(0), cabinets.at(1), false, false));
    // The line is reached through the cabinet it leaves; the same object stays in use through
    // delete and undo, as deleting only hides it.
    LineControl *line = cabinets.at(0)->getLineOut();
    QVERIFY(line && line->scene() == scene);
    const QPointF empty(1400, 900);
    const auto clickAt = [this](const QPointF &point) {
        QTest::mouseMove(viewport(), at(point));
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(point));
    };
    const auto nameOf = [&](QGraphicsItem *item) {
        return !item ? QStringLiteral("none") : item == line ? QStringLiteral("line") : namesOf(cabinets, {item});
    };
    for (const QString &step : before.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("delete")) {
            scene->clearSelection();
            line->setSelected(true);
            scene->deleteSelected();
            QVERIFY(!line->isVisible());
        } else if (step == QLatin1String("undo")) {
            scene->undoStack()->undo();
            QVERIFY(line->isVisible());
        } else if (step == QLatin1String("drag b")) {
            clickAt(empty);
            // In b, away from its centre at (692, 464), so that the press moves the cabinet. The
            // drop puts b's centre at (692, 664), and the line has to follow.
            const QPointF from(740, 500);
            QTest::mouseMove(viewport(), at(from));
            drag(viewport(), at(from), at(from + QPointF(0, 200)));
            QCOMPARE(cabinets.at(1)->pos(), QPointF(628, 600));
        }
    }
    clickAt(empty);
    clickAt(click);
    QStringList names;
    for (QGraphicsItem *item : scene->selectedItems())
        names << nameOf(item);
    // With more than one item selected the names are joined by spaces, so a cabinet picked along
    // with the line shows up as a difference.
    QCOMPARE(names.join(QLatin1Char(' ')), selected);
    QCOMPARE(nameOf(scene->focusItem()), focus);
    QCOMPARE(scene->mouseGrabberItem(), nullptr);
}

void TstSceneView::pointLookupMatchesTheScene_data()
{
    // What is done to the canvas, step by step, before every point of it is
    // looked up both ways.
    QTest::addColumn<QString>("steps");
    QTest::newRow("as placed") << "";
    QTest::newRow("a brought to the top") << "top a";
    QTest::newRow("a sent to the bottom") << "bottom a";
    QTest::newRow("a deleted and put back by undo") << "delete a, undo";
    QTest::newRow("a deleted, b brought up, then undo") << "delete a, top b, undo";
    QTest::newRow("a deleted for good, a new one placed") << "delete a, place e";
    QTest::newRow("b dragged onto c") << "drag b";
    QTest::newRow("during the drag, before the drop") << "hold b";
    QTest::newRow("b moved by code, then hidden") << "move b, hide b";
    QTest::newRow("a widened and made taller") << "widen a";
    QTest::newRow("a turned") << "turn a";
    QTest::newRow("handles shown") << "handles";
    QTest::newRow("handles shown, then hidden") << "handles, no handles";
    QTest::newRow("a line over the cabinets") << "line";
    QTest::newRow("a line deleted") << "line, delete line";
    QTest::newRow("a line deleted, then undone") << "line, delete line, undo";
    QTest::newRow("a line whose end cabinet moved") << "line, move w2";
    QTest::newRow("a line being drawn") << "drawing";
    QTest::newRow("b taken to a second screen and back") << "second screen";
    QTest::newRow("a group") << "group";
    QTest::newRow("everything cleared, then placed again") << "clear, place e";
}

// The canvas finds the items under a point from its own index: it must give
// exactly what the scene's own lookup gives, in the same order, whatever was
// done to the items before.
void TstSceneView::pointLookupMatchesTheScene()
{
    QFETCH(QString, steps);
    ScreenScene *scene = m_view->scene();
    QList<CabinetControl *> cabinets{placeCabinet(scene, QPointF(500, 400)), placeCabinet(scene, QPointF(564, 400)),
                                     placeCabinet(scene, QPointF(660, 440)), placeCabinet(scene, QPointF(540, 470))};
    // A lookup before the first step, so that the steps have to keep an index in use up to date
    // and do not just find one built after them.
    scene->itemsUnderPoint(QPointF(600, 420));
    CabinetControl *a = cabinets.at(0);
    CabinetControl *b = cabinets.at(1);
    std::unique_ptr<SceneView> second;
    const auto selectOnly = [&](CabinetControl *cabinet) {
        scene->clearSelection();
        cabinet->setSelected(true);
    };
    const QPointF empty(1400, 900);
    // Set when a step leaves the button down, so that the lookups below run in the middle of a
    // gesture; the release follows at the very end.
    bool holding = false;
    for (const QString &step : steps.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("top a") || step == QLatin1String("top b")) {
            selectOnly(step.endsWith(QLatin1Char('a')) ? a : b);
            scene->sceneAction(ScreenScene::SceneAction::ToTop)->trigger();
        } else if (step == QLatin1String("bottom a")) {
            selectOnly(a);
            scene->sceneAction(ScreenScene::SceneAction::ToBottom)->trigger();
        } else if (step == QLatin1String("delete a")) {
            selectOnly(a);
            scene->deleteSelected();
            QVERIFY(!a->scene());
        } else if (step == QLatin1String("undo")) {
            scene->undoStack()->undo();
        } else if (step == QLatin1String("place e")) {
            // Clearing the history gives up a cabinet deleted before, and the new one may be
            // placed at the same address. From here on the pointer a may no longer be valid in
            // such a row, so steps after this one must not use it.
            scene->undoStack()->clear();
            cabinets.append(placeCabinet(scene, QPointF(520, 420)));
        } else if (step == QLatin1String("drag b") || step == QLatin1String("hold b")) {
            QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(empty));
            // Both a and b lie at (600, 420), and b is on top as the later one. Moved by (100, 50)
            // it lands at (664, 450), over most of c.
            const QPointF from(600, 420), to(700, 470);
            QTest::mouseMove(viewport(), at(from));
            QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(from));
            for (int i = 1; i <= 4; ++i)
                dragMove(viewport(), at(from + (to - from) * i / 4));
            if (step == QLatin1String("drag b"))
                QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(to));
            else
                holding = true;
        } else if (step == QLatin1String("move b")) {
            b->setPos(610, 450);
        } else if (step == QLatin1String("hide b")) {
            b->setVisible(false);
        } else if (step == QLatin1String("widen a")) {
            a->setCabinetWidth(300);
            a->setCabinetHeight(200);
            // Width and height were set on the cabinet directly, so its centre mark is told the
            // new size separately.
            a->m_centerControl->setParentSize(QSizeF(300, 200));
        } else if (step == QLatin1String("turn a")) {
            scene->rotateItem(a, 30);
        } else if (step == QLatin1String("handles") || step == QLatin1String("no handles")) {
            for (CabinetControl *cabinet : {a, b}) {
                // Set off from the cabinet's middle by (30, 10), so that the rotation handle does
                // not lie exactly on the centre mark.
                cabinet->getRotationCenterControl()->setControlPos(cabinet->sceneBoundingRect().center()
                                                                   + QPointF(30, 10));
                cabinet->getRotationCenterControl()->setControlVisible(step == QLatin1String("handles"));
            }
        } else if (step == QLatin1String("line") || step == QLatin1String("drawing")) {
            CabinetControl *w1 = placeWiredCabinet(scene, QPointF(800, 400), 0, 0);
            CabinetControl *w2 = placeWiredCabinet(scene, QPointF(928, 400), 0, 1);
            w1->setObjectName(QStringLiteral("w1"));
            w2->setObjectName(QStringLiteral("w2"));
            // The list holds four cabinets at this point, so w1 and w2 become numbers 4 and 5,
            // which "delete line" and "move w2" use.
            cabinets << w1 << w2;
            if (step == QLatin1String("line")) {
                QVERIFY(scene->addLineControl(w1, w2, false, false));
            } else {
                StructCabinet port;
                port.commPortName = QStringLiteral("A1");
                port.deviceId = 0;
                port.portId = 2;
                port.modelId = 0;
                scene->setCurrDeviceInfo(port, true);
                CabinetControl *c = placeCabinet(scene, QPointF(800, 600));
                cabinets << c;
                // A press on the centre mark with a current port set begins a line; the moves then
                // leave its loose end under the pointer.
                const QPoint from = at(c->m_centerControl->sceneBoundingRect().center());
                QTest::mouseMove(viewport(), from);
                QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
                for (int i = 1; i <= 4; ++i)
                    dragMove(viewport(), from + QPoint(20 * i, -15 * i));
                holding = true;
            }
        } else if (step == QLatin1String("delete line")) {
            scene->clearSelection();
            LineControl *line = cabinets.at(4)->getLineOut();
            QVERIFY(line);
            line->setSelected(true);
            scene->deleteSelected();
        } else if (step == QLatin1String("move w2")) {
            cabinets.at(5)->setPos(900, 560);
            // The line is told to follow, since the cabinet was moved by setPos() and not by a
            // drag.
            cabinets.at(5)->updateLine();
        } else if (step == QLatin1String("second screen")) {
            second.reset(new SceneView(2, QString()));
            ScreenScene *other = second->scene();
            placeCabinet(other, QPointF(560, 420));
            // removeItem() hands b back to the caller and addItem() gives it to the other scene,
            // so both indexes have to take notice. The results are only stored at first: a failing
            // QVERIFY returns at once and would leave b on the second screen.
            scene->removeItem(b);
            other->addItem(b);
            const QPointF p(600, 420);
            const bool here = scene->itemsUnderPoint(p) == scene->items(p);
            const bool there = other->itemsUnderPoint(p) == other->items(p);
            const bool moved = other->items(p).contains(b) && !scene->items(p).contains(b);
            other->removeItem(b);
            scene->addItem(b);
            QVERIFY(here && there && moved);
        } else if (step == QLatin1String("group")) {
            scene->clearSelection();
            a->setSelected(true);
            b->setSelected(true);
            scene->sceneAction(ScreenScene::SceneAction::Group)->trigger();
        } else if (step == QLatin1String("clear")) {
            scene->clearSelection();
            for (CabinetControl *cabinet : qAsConst(cabinets))
                cabinet->setSelected(true);
            scene->deleteSelected();
            // The deleted cabinets go with their undo steps: a new one may
            // take the place one of them had in memory.
            scene->undoStack()->clear();
            cabinets.clear();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // A lookup between the steps, as a user's pointer makes them: the
        // index then has to follow the next step's changes.
        scene->itemsUnderPoint(QPointF(600, 420));
    }
    const auto describe = [](const QList<QGraphicsItem *> &items) {
        QStringList names;
        for (QGraphicsItem *item : items)
            names << QStringLiteral("%1@%2,%3").arg(item->type()).arg(item->scenePos().x()).arg(item->scenePos().y());
        return names.join(QLatin1Char(' '));
    };
    // Every point of the area, and each item's edges, just inside and outside.
    QVector<QPointF> points;
    // A step of 5.5 alternates between whole and half units, so points fall on cabinet edges as
    // well as between them.
    for (double y = 300; y <= 800; y += 5.5)
        for (double x = 400; x <= 1150; x += 5.5)
            points.append(QPointF(x, y));
    const auto all = scene->items();
    for (QGraphicsItem *item : all) {
        if (item->type() == EditorItem::Line) {
            // Along the stroke, which the spread of points above may miss.
            const QLineF line = static_cast<LineControl *>(item)->line();
            for (int i = 0; i <= 40; ++i)
                points.append(item->mapToScene(line.pointAt(i / 40.0)));
        }
        const QRectF r = item->sceneBoundingRect();
        // A quarter unit before, on and after each edge and corner, where two lookups are most
        // likely to disagree about what still counts as inside.
        for (double d : {-0.25, 0.0, 0.25}) {
            points << r.topLeft() + QPointF(d, d) << r.bottomRight() + QPointF(d, d)
                   << QPointF(r.left() + d, r.center().y()) << QPointF(r.right() + d, r.center().y())
                   << QPointF(r.center().x(), r.top() + d) << QPointF(r.center().x(), r.bottom() + d);
        }
    }
    // The scene counts the lookups it passes on to QGraphicsScene. The difference at the end shows
    // whether the index did the work itself; without this, an index that always passed the
    // question on would also match.
    const int askedBefore = scene->pointLookupsLeftToScene();
    int mismatches = 0, found = 0;
    for (const QPointF &p : qAsConst(points)) {
        const QList<QGraphicsItem *> mine = scene->itemsUnderPoint(p);
        const QList<QGraphicsItem *> theirs = scene->items(p, Qt::IntersectsItemShape, Qt::DescendingOrder);
        found += theirs.size();
        // The count goes up only where the lists differ, in content or in order, and just the
        // first three are printed, so a broken index does not flood the log.
        if (mine != theirs && ++mismatches <= 3)
            qWarning("at %g,%g: %s instead of %s", p.x(), p.y(), qPrintable(describe(mine)), qPrintable(describe(theirs)));
    }
    QCOMPARE(mismatches, 0);
    // Two lookups that both found nothing everywhere would agree as well; this rules that out.
    QVERIFY(found > 0);
    // The pixel under the pointer, as hover and cursors look it up: a pixel
    // of a unit, of four and of forty units zoomed out (a whole big canvas
    // fitted in), and of a quarter unit zoomed in.
    int pixelMismatches = 0, pixelFound = 0;
    for (const QPointF &p : qAsConst(points)) {
        for (double side : {1.0, 4.0, 40.0, 0.25}) {
            const QRectF pixel(p, QSizeF(side, side));
            const QList<QGraphicsItem *> mine = scene->itemsUnderPixel(pixel);
            const QList<QGraphicsItem *> theirs = scene->items(pixel, Qt::IntersectsItemShape, Qt::DescendingOrder);
            pixelFound += theirs.size();
            if (mine != theirs && ++pixelMismatches <= 3)
                qWarning("pixel %g at %g,%g: %s instead of %s", side, p.x(), p.y(), qPrintable(describe(mine)),
                         qPrintable(describe(theirs)));
        }
    }
    QCOMPARE(pixelMismatches, 0);
    // The same points with four areas each have to meet more items than the points alone, which
    // shows that the rectangles really were used.
    QVERIFY(pixelFound > found);
    // And it answered them itself: nothing here leaves the order in doubt.
    QCOMPARE(scene->pointLookupsLeftToScene() - askedBefore, 0);
    // Ends the gesture begun by "hold b" or "drawing", so that the view is not taken down with the
    // button still pressed.
    if (holding)
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(700, 470)));
}

void TstSceneView::arrowKeys_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("expected");
    // With the grid on, a step is 32 down or up and 64 to either side, as set in the test: 400 +
    // 32 = 432, and 500 + 64 = 564 in the next row.
    QTest::newRow("down by the grid") << true << QPointF(500, 400) << int(Qt::Key_Down) << QPointF(500, 432);
    QTest::newRow("right by the grid") << true << QPointF(500, 400) << int(Qt::Key_Right) << QPointF(564, 400);
    QTest::newRow("up by one") << false << QPointF(500, 400) << int(Qt::Key_Up) << QPointF(500, 399);
    // The lower edge already stands at 29990, the limit. The move is refused as a whole and not
    // cut short.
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
    // A key press that moves nothing leaves no step, or undo would seem to do nothing.
    QCOMPARE(m_view->scene()->undoStack()->count(), expected == start ? 0 : 1);
}

void TstSceneView::arrowKeyAnnouncesAtRelease()
{
    CabinetControl *cabinet = placeCabinet(m_view->scene(), QPointF(500, 400), 128, 128);
    cabinet->setSelected(true);
    QSignalSpy changed(m_view->scene(), &ScreenScene::signal_screenDataChanged);
    QTest::keyPress(m_view->view(), Qt::Key_Right);
    // The second press without a release stands for a key held down. Each press is a step of its
    // own in the history, but the change is announced once, when the key comes up.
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
    // On the mirrored canvas a move to the left on the screen is a move to larger x, so 500
    // becomes 501.
    QCOMPARE(cabinet->pos(), QPointF(501, 400));
    QCOMPARE(theApp::m_appViewMode, int(ViewBack));
}

void TstSceneView::spaceLocksWhileHeld()
{
    QSignalSpy mode(m_view->scene(), &ScreenScene::changSceneMode);
    // The lock lasts as long as the key is held. The release restores both the scene mode and the
    // rubber band, and the mode change is announced once each way.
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
    // The cabinet is centred on the pointer: 700 - 100 / 2 = 650 and 600 - 50 / 2 = 575.
    QVERIFY(QLineF(one->pos(), QPointF(650, 575)).length() < 2);
    QCOMPARE(one->cabinetInfo()->getFactory(), QStringLiteral("Maker"));
    QCOMPARE(one->cabinetInfo()->getCabinetConfigPath(), QStringLiteral("/Cabinets/Maker_P3_100x50.rcfgx"));

    // A drag of 2.4 cells right and 1.5 cells down adds 3 x 2.
    QTest::mouseMove(viewport(), at(QPointF(500, 300)));
    drag(viewport(), at(QPointF(500, 300)), at(QPointF(740, 375)));
    // Part cells count as full ones: 240 / 100 = 2.4 gives 3 columns and 75 / 50 = 1.5 gives 2
    // rows. These 6 and the one from the click make 7.
    QCOMPARE(scene->cabinets().size(), 7);
    QCOMPARE(scene->opacityControl()->columns(), 3);
    QCOMPARE(scene->opacityControl()->rows(), 2);
    // One step for the click and one for the whole block, so a single undo takes all six away
    // again.
    QCOMPARE(scene->undoStack()->count(), 2);
    scene->undoStack()->undo();
    int onCanvas = 0;
    // Counted from the items on the canvas, where the comparison adds 1 for a cabinet and 0 for
    // anything else.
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
    // Brings the buttons to a known start. It is not called again below, so each later change of
    // them has to come from the history itself.
    m_view->updateActions();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QUndoStack *history = m_view->scene()->undoStack();
    // A plain command that changes nothing; the stack owns it from here on.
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
    // The history is empty, a cabinet is selected and nothing has been copied yet, so only Copy is
    // available.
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

    // In this mode copying and aligning are switched off, although the cabinet is still there and
    // was selected before.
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
    // A click on empty canvas clears the selection, and the "all selected" state has to go with
    // it.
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
    // The snapshot and the index are taken after placing the cabinets, so that undoing has to lead
    // back to exactly this point and not to an empty canvas.
    const QString before = sceneSnapshot(scene);
    const int start = scene->undoStack()->index();

    // The drag runs from centre mark to centre mark; pressed elsewhere, the cabinet itself would
    // be moved.
    const QPoint from = at(a->m_centerControl->sceneBoundingRect().center());
    const QPoint to = at(b->m_centerControl->sceneBoundingRect().center());
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i)
        dragMove(viewport(), from + (to - from) * i / 8);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // Both ends have to know the same line object: it leaves a and enters b.
    QVERIFY(a->getLineOut() && a->getLineOut() == b->getLineIn());
    for (CabinetControl *c : {a, b}) {
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), 2);
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("A1"));
    }
    // Without the line still following the pointer.
    m_view->StopAddLineMode();
    const QString after = sceneSnapshot(scene);
    const int end = scene->undoStack()->index();
    // How many steps a drawn line takes is left open, so the loops below go by the index and not
    // by a fixed number.
    QVERIFY(end > start);

    for (int i = end; i > start; --i)
        QTest::keySequence(m_view->view(), QKeySequence::Undo);
    QCOMPARE(scene->undoStack()->index(), start);
    for (CabinetControl *c : {a, b}) {
        QVERIFY(!c->hasLine());
        QCOMPARE(int(c->cabinetInfo()->getUnPortID()), -1);
        QCOMPARE(c->cabinetInfo()->getDeviceInfo()->getCommPortName(), QString());
    }
    // The whole scene is compared and not just the ports, so that a leftover on any part of the
    // screen is noticed; the redo below has to reach the other snapshot in the same way.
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
        // Positions 0 and 1 on the same device and port, so the scene joins the two with a line
        // when it takes the records in.
        record->setUnConnectID(quint16(i));
        records.append(record);
    }
    scene->setCabinetDatas(records, true);
    // The caller still owns the records after the call, and the cabinets in the scene have to go
    // on without them.
    qDeleteAll(records);
    StructCabinet port;
    port.commPortName = QStringLiteral("A1");
    port.deviceId = 0;
    port.portId = 2;
    port.modelId = 0;
    // The current link and port are A1 and 2, while the chain belongs to B7 and 1. That difference
    // is the reason for the refusal below.
    scene->setCurrDeviceInfo(port, true);
    const QList<CabinetControl *> chain = scene->cabinets();
    QCOMPARE(chain.size(), 2);
    CabinetControl *tail = chain.last();
    // The end of the chain: it has a line coming in and its outgoing side is free, so a drawn line
    // could start there.
    QVERIFY(tail->hasLineIn() && !tail->hasLineOut());
    CabinetControl *b = placeCabinet(scene, QPointF(700, 400), 128, 128);
    const int start = scene->undoStack()->index();

    // Beside the centre: the incoming line ends on it.
    const QRectF handle = tail->m_centerControl->sceneBoundingRect();
    const QPoint from = at(handle.center() + QPointF(handle.width() / 3, 0));
    const QPoint to = at(b->m_centerControl->sceneBoundingRect().center());
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Confirms that the press began a line. If it had only started a move, b would have stayed
    // unwired as well and the checks below would pass for the wrong reason.
    QCOMPARE(scene->sceneMode(), SceneModeAddLine);
    for (int i = 1; i <= 8; ++i)
        dragMove(viewport(), from + (to - from) * i / 8);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    m_view->StopAddLineMode();
    QVERIFY(!b->hasLine() && !tail->hasLineOut());
    QCOMPARE(int(b->cabinetInfo()->getUnPortID()), -1);
    QCOMPARE(b->cabinetInfo()->getDeviceInfo()->getCommPortName(), QString());
    // The index is where it was: the attempt has not been recorded and then taken back, it left no
    // step at all.
    QCOMPARE(scene->undoStack()->index(), start);
}

void TstSceneView::lockedWiringRefused()
{
    QSignalSpy message(m_view.get(), &SceneView::updateStatusBarMessage);
    // Going by its effect, true locks the view and false opens it: after this call wiring is
    // refused, and after the later call with false isLockedView() is false.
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
    // The tip is refreshed by updateLanguage() after each change of state, so it has to be called
    // before the text is read.
    m_view->updateLanguage();
    QCOMPARE(button->toolTip(), QStringLiteral("旋转"));
    m_view->slot_enterEditOperateSceneBtnState(OperateClose);
    m_view->updateLanguage();
    QCOMPARE(button->toolTip(), QStringLiteral("退出"));
    m_view->slot_devChangeOperateSceneBtnState(OperateDisabled);
    QVERIFY(!button->isEnabled());
    QSignalSpy clicked(m_view.get(), &SceneView::signal_operateSceneBtnClicked);
    // The button was disabled just before and would ignore the click; this state enables it again.
    // The signal then has to carry the state set last.
    m_view->slot_enterEditOperateSceneBtnState(OperateOffset);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<OperateDeviceItemStatus>(), OperateOffset);
}

QTEST_MAIN(TstSceneView)
#include "tst_sceneview.moc"
