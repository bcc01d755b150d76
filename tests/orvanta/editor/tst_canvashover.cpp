/*
 * Drives a small canvas with written pointer paths and logs what its items and its viewport show
 * after each step. makeCanvas picks the way of delivery, builds the view with five cabinets and
 * hooks a recorder to the items; runPath plays the steps and returns the log, which the comparing
 * test makes twice and matches line by line. The other tests use the canvas's own delivery alone
 * and check item flags, lookup counts, the tool tip and the button's pictures.
 */
#include "editortesthelpers.h"
#include "scenefixture.h"

#include "editor/devicecontrol.h"
#include "editor/hoverdispatcher.h"
#include "editor/opacitycontrol.h"
#include "editor/rotationcontrols.h"
#include "editor/sceneview.h"
#include "shell/devicebtnitem.h"
#include "shell/itemcursor.h"

#include <QAction>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

#include <memory>

// Hover and cursors on the canvas come from the canvas's own delivery, so
// that the scene never visits every item at a pointer move. What the items
// get and what the user sees must stay what the scene's own delivery gives:
// each path below runs on a canvas built the scene's way and on one built the
// canvas's way, and the two records must match.
class TstCanvasHover : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    // Qt Test pairs this with the test of the same name: it fills the table, and the test then
    // runs once for each row.
    void deliveryMatchesTheScene_data();
    void deliveryMatchesTheScene();
    void noItemTakesTheScenesHover();
    void hoverMoveCostsNoVisitOfEveryItem();
    void toolTipShowsOverTheButton();
    void buttonShowsAPictureInEveryState();
};

namespace {

// Notes the hover events the canvas's items get.
class Recorder : public QGraphicsItem
{
public:
    // The recorder is a graphics item because a scene event filter has to be one, in the same
    // scene as the items it watches. It has no area and paints nothing, so it leaves the picture
    // alone.
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    QStringList events;
    // Has to be set before the first hover event comes, since calling an empty function throws.
    // makeCanvas sets it before it installs the filter.
    std::function<QString(QGraphicsItem *)> nameOf;

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override
    {
        const char *kind = nullptr;
        switch (event->type()) {
        case QEvent::GraphicsSceneHoverEnter:
            kind = "enter";
            break;
        case QEvent::GraphicsSceneHoverMove:
            kind = "move";
            break;
        case QEvent::GraphicsSceneHoverLeave:
            kind = "leave";
            break;
        default:
            return false;
        }
        // The cast holds because the switch above lets nothing but the three hover kinds through.
        const auto *hover = static_cast<QGraphicsSceneHoverEvent *>(event);
        // A leave comes with the scene point only: the scene maps it into
        // the item with the place it last kept for the item, which may date
        // from before the item's own enter grew it, or not, as the painting
        // happened to fall; no item reads it.
        const QPointF local = event->type() == QEvent::GraphicsSceneHoverLeave ? QPointF() : hover->pos();
        // Two decimals keep tiny differences of floating point out of the comparison. A leave from
        // a reads "a leave 0.00,0.00 (x,y)". The kind stands between spaces, and
        // deliveryMatchesTheScene searches for " enter " in that form.
        events << QStringLiteral("%1 %2 %3,%4 (%5,%6)")
                      .arg(nameOf(watched), QLatin1String(kind))
                      .arg(local.x(), 0, 'f', 2)
                      .arg(local.y(), 0, 'f', 2)
                      .arg(hover->scenePos().x(), 0, 'f', 2)
                      .arg(hover->scenePos().y(), 0, 'f', 2);
        // False lets the event go on to the item. With true the item would never see it, and the
        // test would change the very behaviour it logs.
        return false;
    }
};

// Owns the view; the cabinets and the recorder are plain pointers to items on its scene. It must
// stay at one address, because the recorder's naming function keeps a pointer to it, so it is
// handed around in a unique_ptr.
struct Canvas
{
    std::unique_ptr<SceneView> view;
    CabinetControl *a = nullptr;
    CabinetControl *b = nullptr;
    CabinetControl *c = nullptr;
    CabinetControl *w1 = nullptr;
    CabinetControl *w2 = nullptr;
    Recorder *recorder = nullptr;

    ScreenScene *scene() const { return view->scene(); }
    QWidget *viewport() const { return view->view()->viewport(); }
    // The result is a whole viewport pixel, so at one pixel to a unit the scene points 399.6 and
    // 400.4 both land where 400 does.
    QPoint at(const QPointF &p) const { return view->view()->mapFromScene(p); }

    QString nameOf(QGraphicsItem *item) const
    {
        // Cabinets are told apart by pointer, other items by type alone. The five pointers must be
        // set before this runs, as each one is followed to its centre mark.
        for (CabinetControl *cabinet : {a, b, c, w1, w2}) {
            if (item == cabinet)
                return cabinet->objectName();
            if (item == cabinet->m_centerControl)
                return cabinet->objectName() + QStringLiteral(".mark");
        }
        switch (item->type()) {
        case EditorItem::Device:
            return QStringLiteral("frame");
        case EditorItem::DeviceBtn:
            return QStringLiteral("button");
        case EditorItem::Rotation:
            return QStringLiteral("knob");
        case EditorItem::RotationCenter:
            return QStringLiteral("centre");
        case EditorItem::RotationLever:
            return QStringLiteral("lever");
        case EditorItem::Group:
            return QStringLiteral("group");
        case EditorItem::Opacity:
            return QStringLiteral("preview");
        case QGraphicsTextItem::Type:
            return item->parentItem() && item->parentItem()->type() == EditorItem::Device ? QStringLiteral("title")
                                                                                          : QStringLiteral("text");
        default:
            // An item without a name here still logs the same text in both runs, since its type
            // number does not depend on the delivery.
            return QString::number(item->type());
        }
    }

    // Every item on the canvas tells the recorder what it gets.
    void watchAll()
    {
        const auto all = scene()->items();
        for (QGraphicsItem *item : all) {
            if (item == recorder)
                continue;
            // This runs again after each step, and the scene would keep a second entry for the
            // same filter. Taking the old one off first keeps each event to one line in the log.
            item->removeSceneEventFilter(recorder);
            item->installSceneEventFilter(recorder);
        }
    }

    QString cursor() const
    {
        const QCursor shown = viewport()->cursor();
        // A standard cursor is told by its shape number. Picture cursors all share one shape, so
        // they are told by size and hot spot; two pictures alike in both would read the same.
        if (shown.shape() != Qt::BitmapCursor)
            return QString::number(shown.shape());
        return QStringLiteral("picture %1x%2 at %3,%4")
            .arg(shown.pixmap().width())
            .arg(shown.pixmap().height())
            .arg(shown.hotSpot().x())
            .arg(shown.hotSpot().y());
    }
};

std::unique_ptr<Canvas> makeCanvas(bool sceneDelivers)
{
    // The switch is static and comes before the view is built, so the whole canvas comes up under
    // one way of delivery. Both canvases of a comparison live in one process, hence the reset that
    // follows.
    CanvasHover::setSceneDelivers(sceneDelivers);
    ScreenScene::resetProcessState();
    auto canvas = std::make_unique<Canvas>();
    canvas->view.reset(new SceneView(1, QString()));
    SceneView *view = canvas->view.get();
    view->scene()->setMaxCabinetsCountPerScreen(2500);
    view->setViewMode(ViewFront);
    // A fixed size, no zoom and a fixed centre put a scene point on the same pixel in both runs.
    // 900 by 700 around (700,500) spans about 250 to 1150 across and 150 to 850 down, which the
    // points of the unzoomed paths keep to.
    view->resize(900, 700);
    view->show();
    // Pointer positions and grabbed pictures mean little before the window is up. Callers must
    // check for null, which is what they get when it does not show in time.
    if (!QTest::qWaitForWindowExposed(view))
        return nullptr;
    view->restoreView();
    view->view()->resetTransform();
    view->view()->centerOn(700, 500);
    ScreenScene *scene = view->scene();
    // a and b overlap; c stands alone; w1 and w2 are wired and get a frame.
    canvas->a = placeCabinet(scene, QPointF(400, 300));
    // a covers 400 to 528 across and 300 to 428 down, b covers 480 to 608 and 380 to 508. A point
    // such as (500,400) therefore lies in both, which the paths use.
    canvas->b = placeCabinet(scene, QPointF(480, 380));
    canvas->c = placeCabinet(scene, QPointF(640, 300));
    canvas->w1 = placeWiredCabinet(scene, QPointF(500, 560), 0, 0);
    // 628 is 500 + 128, so w2 starts just where w1 ends. Both sit on port 0, at chain places 0 and
    // 1.
    canvas->w2 = placeWiredCabinet(scene, QPointF(628, 560), 0, 1);
    canvas->a->setObjectName(QStringLiteral("a"));
    canvas->b->setObjectName(QStringLiteral("b"));
    canvas->c->setObjectName(QStringLiteral("c"));
    canvas->w1->setObjectName(QStringLiteral("w1"));
    canvas->w2->setObjectName(QStringLiteral("w2"));
    canvas->recorder = new Recorder;
    // Hidden items are still listed by the scene's items(), so watchAll has to skip the recorder
    // by pointer.
    canvas->recorder->setVisible(false);
    Canvas *self = canvas.get();
    canvas->recorder->nameOf = [self](QGraphicsItem *item) { return self->nameOf(item); };
    scene->addItem(canvas->recorder);
    // Comes last, when the cabinets have their names and the recorder can use them.
    canvas->watchAll();
    return canvas;
}

// Goes through w1, so the answer follows w1's wiring. It may be null once w1 has left its device,
// and runPath checks for that before each use.
DeviceControl *frameOf(const Canvas &canvas)
{
    return static_cast<DeviceControl *>(canvas.w1->getDeviceItem());
}

// Runs the steps on a canvas and gives what its items got and showed, line by
// line.
QStringList runPath(bool sceneDelivers, const QString &steps, QString *failure)
{
    std::unique_ptr<Canvas> canvas = makeCanvas(sceneDelivers);
    if (!canvas) {
        *failure = QStringLiteral("the view did not show");
        return {};
    }
    ScreenScene *scene = canvas->scene();
    QWidget *viewport = canvas->viewport();
    QStringList record;
    const auto point = [&](const QString &text) {
        const QStringList xy = text.split(QLatin1Char(','));
        return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
    };
    // A few named places: the frame's title and button move with the frame.
    const auto place = [&](const QString &name) -> QPointF {
        DeviceControl *frame = frameOf(*canvas);
        if (name == QLatin1String("title") && frame)
            return frame->titleItem()->sceneBoundingRect().center();
        if (name == QLatin1String("button") && frame)
            return frame->getImgBtnItemOperate()->sceneBoundingRect().center();
        // Three tenths of a unit left of the button and 3 below its top: rounding to a pixel
        // decides on which side of the border the pointer falls, and both deliveries must agree on
        // it.
        if (name == QLatin1String("button edge") && frame)
            return frame->getImgBtnItemOperate()->sceneBoundingRect().topLeft() + QPointF(-0.3, 3);
        // The band along the frame's border where it is taken, and the frame
        // beside that band.
        if (name == QLatin1String("frame edge") && frame)
            return frame->mapToScene(QPointF(frame->getRectArea().left() - 6, frame->getRectArea().top() + 100));
        if (name == QLatin1String("frame beside") && frame)
            return frame->mapToScene(QPointF(frame->getRectArea().left() - 20, frame->getRectArea().top() + 100));
        // The knob can be found once the "handles" step has made the control; a path must take
        // that step first.
        if (name == QLatin1String("knob")) {
            RotationCenterControl *centre = canvas->c->getRotationCenterControl()->control();
            if (centre)
                return centre->getRotationControl()->sceneBoundingRect().center();
        }
        if (name == QLatin1String("a.mark"))
            return canvas->a->m_centerControl->sceneBoundingRect().center();
        if (name == QLatin1String("b.mark"))
            return canvas->b->m_centerControl->sceneBoundingRect().center();
        // Coordinates end up here, and so does a name that no branch could place. "button" without
        // a frame has no comma and no number, so it becomes (0,0), the same in both runs.
        return point(name);
    };
    for (const QString &step : steps.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        // The cut is at the first space, so a place name may hold spaces itself: "move frame edge"
        // gives the verb "move" and the place "frame edge".
        const int space = step.indexOf(QLatin1Char(' '));
        const QString verb = space < 0 ? step : step.left(space);
        const QString arg = space < 0 ? QString() : step.mid(space + 1);
        // Cleared before the step acts, so that a log line holds the events of its own step and
        // none from the one before.
        canvas->recorder->events.clear();
        if (verb == QLatin1String("move")) {
            QTest::mouseMove(viewport, canvas->at(place(arg)));
        } else if (verb == QLatin1String("press")) {
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, canvas->at(place(arg)));
        } else if (verb == QLatin1String("hold")) {
            dragMove(viewport, canvas->at(place(arg)));
        } else if (verb == QLatin1String("release")) {
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, canvas->at(place(arg)));
        } else if (verb == QLatin1String("look")) {
            // What the user sees now: a mark grown or not, the button's picture.
            const QImage seen = canvas->viewport()->grab().toImage();
            // The hash goes in among the events and so into this step's log line. Both runs share
            // the process and the view size, so equal pictures give equal numbers.
            canvas->recorder->events << QString::number(qHashBits(seen.constBits(), size_t(seen.sizeInBytes())));
        } else if (verb == QLatin1String("leave")) {
            // Sent straight to the viewport, as the move steps can place the pointer but not take
            // it out of the window.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(viewport, &leave);
        } else if (verb == QLatin1String("delete")) {
            // Clearing first makes a the sole cabinet deleted, whatever an earlier click or rubber
            // band had selected.
            scene->clearSelection();
            canvas->a->setSelected(true);
            scene->deleteSelected();
        } else if (verb == QLatin1String("undo")) {
            scene->undoStack()->undo();
        } else if (verb == QLatin1String("hide")) {
            canvas->a->setVisible(false);
        } else if (verb == QLatin1String("show")) {
            canvas->a->setVisible(true);
        } else if (verb == QLatin1String("unwire")) {
            // The frame goes with its last cabinet.
            scene->removeCabinetFromDevice(canvas->w1);
            scene->removeCabinetFromDevice(canvas->w2);
        } else if (verb == QLatin1String("handles")) {
            canvas->c->setSelected(true);
            // Puts the handles at a fixed spot beside c, away from the other cabinets, before they
            // are shown.
            canvas->c->getRotationCenterControl()->setControlPos(QPointF(740, 420));
            canvas->c->getRotationCenterControl()->setControlVisible(true);
        } else if (verb == QLatin1String("zoom")) {
            // The sign gives the direction and the size the number of calls: "zoom -6" calls
            // zoomOut(2) six times. The view is then centred on (600,450), among the cabinets.
            for (int i = 0; i < qAbs(arg.toInt()); ++i)
                arg.toInt() > 0 ? canvas->view->zoomIn(2) : canvas->view->zoomOut(2);
            canvas->view->view()->centerOn(600, 450);
        } else if (verb == QLatin1String("adding")) {
            canvas->view->setSceneMode(arg == QLatin1String("on") ? SceneModeAddCabinets : SceneModeNormal);
        } else if (verb == QLatin1String("group")) {
            scene->clearSelection();
            canvas->a->setSelected(true);
            canvas->b->setSelected(true);
            scene->sceneAction(ScreenScene::SceneAction::Group)->trigger();
        } else {
            *failure = QStringLiteral("unknown step ") + step;
            return {};
        }
        // New items (a frame, handles, a group, the preview) tell too.
        canvas->watchAll();
        // Cursor and events stand in one line, so a mismatch shows at once which step caused it.
        record << QStringLiteral("%1 -> [%2] cursor %3").arg(step, canvas->recorder->events.join(QStringLiteral(", ")),
                                                              canvas->cursor());
        DeviceControl *frame = frameOf(*canvas);
        // A frame taken off the canvas may still be reachable through its cabinet, so its scene is
        // checked as well as the pointer.
        if (frame && frame->scene())
            record << QStringLiteral("  button hovered %1").arg(frame->getImgBtnItemOperate()->isHovered());
    }
    // What the user sees at the end: marks grown or not, the button's picture.
    const QImage seen = canvas->viewport()->grab().toImage();
    record << QStringLiteral("picture %1").arg(qHashBits(seen.constBits(), size_t(seen.sizeInBytes())));
    // These lines are added to the canvas's run alone. One item that takes the scene's hover thus
    // gives a line with no partner in the other record, and the comparison fails.
    if (!sceneDelivers) {
        const auto all = scene->items();
        for (QGraphicsItem *item : all) {
            if (item->acceptHoverEvents() || item->hasCursor())
                record << QStringLiteral("takes the scene's hover: ") + canvas->nameOf(item);
        }
    }
    return record;
}

} // namespace

void TstCanvasHover::cleanup()
{
    // Qt Test calls this after each test function and data row, even one that a failed check left
    // early. The static switch therefore never stays on the scene's delivery for the next test.
    CanvasHover::setSceneDelivers(false);
}

void TstCanvasHover::deliveryMatchesTheScene_data()
{
    QTest::addColumn<QString>("steps");
    // Steps are split at "; ", so a path broken over two literals needs that separator at the end
    // of the first; without it two steps would merge into one.
    QTest::newRow("over cabinets that overlap, their marks, and off")
        << "move 300,200; move 420,320; move 500,400; move 550,440; move b.mark; look; move a.mark; look; "
           "move 500,400; look; move 700,350; move 1100,200";
    // a spans 400 to 528, so these points lie just before, on and just past its left and right
    // borders. That is where an off-by-one in the lookup would show.
    QTest::newRow("onto the edge of a cabinet, a unit at a time")
        << "move 399,350; move 399.6,350; move 400,350; move 400.4,350; move 527.6,350; move 528,350";
    QTest::newRow("a click, a drag and the drop")
        << "move 420,320; press 420,320; release 420,320; move 430,320; press 430,320; hold 460,340; "
           "hold 520,380; release 520,380; move 525,385; move 200,200";
    QTest::newRow("a frame, its edge, its title and its button")
        << "move 450,700; move frame beside; move frame edge; move frame beside; move title; move button; "
           "move button edge; move 560,620; move 300,700";
    QTest::newRow("the frame taken by its edge and dragged")
        << "move frame edge; press frame edge; hold 480,640; hold 470,650; release 470,650; move 470,652; "
           "move 300,800";
    QTest::newRow("the button pressed and released")
        << "move button; look; press button; release button; move button; look; move 300,700; look";
    QTest::newRow("a rubber band let go over a cabinet")
        << "move 300,200; press 300,200; hold 350,250; hold 420,320; release 420,320; move 421,321; move 300,200";
    QTest::newRow("a rotation knob, pressed and turned")
        << "handles; move 760,430; move knob; press knob; hold 780,480; release 780,480; move knob; move 1100,200";
    QTest::newRow("a cabinet deleted under the pointer, then undone")
        << "move a.mark; delete; move 421,321; move a.mark; undo; move a.mark; move 420,320";
    // No move comes between the deletion and the undo, so the dispatcher next looks when the
    // cabinet has left and returned. The row above has moves in between.
    QTest::newRow("a cabinet deleted under the pointer, undone before the pointer moves")
        << "move a.mark; delete; undo; move a.mark; move 300,200";
    QTest::newRow("a cabinet hidden under the pointer, then shown")
        << "move a.mark; hide; move 421,321; show; move a.mark; move 300,200";
    // Unlike the deletion rows, the item under the pointer here goes as a result of unwiring and
    // not by a command on the item itself.
    QTest::newRow("the frame gone under the pointer") << "move button; unwire; move button; move 300,700";
    QTest::newRow("zoomed out: a pixel covers several units")
        << "zoom -6; move 399,350; move 403,350; move a.mark; move b.mark; move frame edge; move button; "
           "move 1100,200";
    QTest::newRow("zoomed in") << "zoom 6; move 500,400; move b.mark; move 560,450; move 600,470";
    QTest::newRow("the pointer leaves the view and comes back")
        << "move a.mark; leave; move a.mark; move button; leave; move 300,200";
    QTest::newRow("adding cabinets: the marks stay small, the preview follows")
        << "move a.mark; adding on; move a.mark; move 500,400; move 900,200; adding off; move a.mark; move 300,200";
    QTest::newRow("a group") << "group; move 420,320; move a.mark; move 500,400; move 300,200";
}

void TstCanvasHover::deliveryMatchesTheScene()
{
    QFETCH(QString, steps);
    QString failure;
    // The scene's run comes first, as the reference: what it records is by definition the right
    // answer.
    const QStringList theirs = runPath(true, steps, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QStringList mine = runPath(false, steps, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The path must reach the items at all, or it shows nothing.
    QVERIFY(theirs.join(QLatin1Char('\n')).contains(QLatin1String(" enter ")));
    // Prints each differing line as a pair, since the comparison of lists below reports just the
    // first. value() gives an empty string past the end, so records of unequal length can be
    // walked too.
    for (int i = 0; i < qMax(mine.size(), theirs.size()); ++i) {
        if (mine.value(i) != theirs.value(i)) {
            qWarning("canvas: %s", qPrintable(mine.value(i)));
            qWarning("scene:  %s", qPrintable(theirs.value(i)));
        }
    }
    QCOMPARE(mine, theirs);
}

// Once one item took hover or a cursor from the scene, the scene and the view
// visit every item at each pointer move for good.
void TstCanvasHover::noItemTakesTheScenesHover()
{
    std::unique_ptr<Canvas> canvas = makeCanvas(false);
    QVERIFY(canvas);
    ScreenScene *scene = canvas->scene();
    QWidget *viewport = canvas->viewport();
    // Looks over all items afresh each time, as the steps in between add some, and names the first
    // one found together with the step it followed.
    const auto check = [&](const char *after) {
        const auto all = scene->items();
        for (QGraphicsItem *item : all) {
            if (item->acceptHoverEvents() || item->hasCursor()) {
                qWarning("after %s: %s", after, qPrintable(canvas->nameOf(item)));
                return false;
            }
        }
        return true;
    };
    // Without tracking, a widget gets moves only while a button is down, and no hover could be
    // worked out from them.
    QVERIFY(viewport->hasMouseTracking());
    QVERIFY(check("placing and wiring"));
    canvas->view->setSceneMode(SceneModeAddCabinets);
    // The move comes before the click so that the adding mode has followed the pointer once before
    // the items are checked.
    QTest::mouseMove(viewport, canvas->at(QPointF(900, 200)));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, canvas->at(QPointF(900, 200)));
    QVERIFY(check("adding by click"));
    canvas->view->setSceneMode(SceneModeNormal);
    QVERIFY(check("adding ended"));
    canvas->c->setSelected(true);
    canvas->c->getRotationCenterControl()->setControlPos(QPointF(740, 420));
    canvas->c->getRotationCenterControl()->setControlVisible(true);
    // Hovering matters here, not just showing: an item could take a cursor of its own in answer to
    // the hover.
    QTest::mouseMove(viewport, canvas->at(canvas->c->getRotationCenterControl()->control()->getRotationControl()
                                              ->sceneBoundingRect()
                                              .center()));
    QVERIFY(check("handles shown and hovered"));
    scene->clearSelection();
    canvas->a->setSelected(true);
    canvas->b->setSelected(true);
    scene->sceneAction(ScreenScene::SceneAction::Group)->trigger();
    QVERIFY(check("grouping"));
    // The group is still selected from the step before, so there is something to copy, and pasting
    // makes fresh items to check.
    scene->sceneAction(ScreenScene::SceneAction::Copy)->trigger();
    scene->sceneAction(ScreenScene::SceneAction::Paste)->trigger();
    QVERIFY(check("copy and paste"));
    QTest::mouseMove(viewport, canvas->at(frameOf(*canvas)->getImgBtnItemOperate()->sceneBoundingRect().center()));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      canvas->at(frameOf(*canvas)->getImgBtnItemOperate()->sceneBoundingRect().center()));
    QVERIFY(check("the device button"));
    // Undoing changes what is on the canvas again, so items it puts back have to pass the same
    // check.
    scene->undoStack()->undo();
    scene->undoStack()->undo();
    QVERIFY(check("undo"));
}

// A move without buttons over a big canvas: the dispatcher looks up only the
// cells under the pointer. Counted, not timed: the index answers each lookup
// itself and the scene's own walk is never asked.
void TstCanvasHover::hoverMoveCostsNoVisitOfEveryItem()
{
    std::unique_ptr<Canvas> canvas = makeCanvas(false);
    QVERIFY(canvas);
    ScreenScene *scene = canvas->scene();
    scene->setMaxCabinetsCountPerScreen(5000);
    QList<CabinetControl *> many;
    // 1600 cabinets of 128 units at a step of 130, so 2 units stay free between them. Column i and
    // row j end up at index 40 * i + j.
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            many << placeCabinet(scene, QPointF(1000 + 130 * i, 1000 + 130 * j));
    canvas->view->view()->centerOn(1500, 1500);
    // Read after the placing, so lookups made while building the canvas do not count.
    const int before = scene->pointLookupsLeftToScene();
    QTest::mouseMove(canvas->viewport(), canvas->at(QPointF(1520, 1520)));
    QTest::mouseMove(canvas->viewport(), canvas->at(QPointF(1660, 1530)));
    QCOMPARE(scene->pointLookupsLeftToScene(), before);
    // (1660,1530) is 660 and 530 from the corner at 1000. Divided by 130 that is column 5 and row
    // 4, index 204. The first move went to (1520,1520), column 4 and row 4, index 164, which must
    // have lost its hover.
    QVERIFY(scene->hover().isHovered(many.at(5 * 40 + 4)));
    QVERIFY(!scene->hover().isHovered(many.at(4 * 40 + 4)));
}

// Tool tips are the scene's own business, hover or not.
void TstCanvasHover::toolTipShowsOverTheButton()
{
    std::unique_ptr<Canvas> canvas = makeCanvas(false);
    QVERIFY(canvas);
    DeviceBtnItem *button = frameOf(*canvas)->getImgBtnItemOperate();
    // With an empty tip the comparison at the end would hold even if nothing was shown.
    QVERIFY(!button->toolTip().isEmpty());
    const QPoint p = canvas->at(button->sceneBoundingRect().center());
    QTest::mouseMove(canvas->viewport(), p);
    QVERIFY(button->isHovered());
    // The help event is sent by hand, which spares the wait for the tool tip delay. The text is
    // then polled for, and hidden at the end so that it does not linger into the next test.
    QHelpEvent help(QEvent::ToolTip, p, canvas->viewport()->mapToGlobal(p));
    QApplication::sendEvent(canvas->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), button->toolTip());
    QToolTip::hideText();
}

// The frame's button draws nothing when its picture is not in the resources:
// as it first shows, hovered, pressed, and in edit mode, where it closes.
void TstCanvasHover::buttonShowsAPictureInEveryState()
{
    std::unique_ptr<Canvas> canvas = makeCanvas(false);
    QVERIFY(canvas);
    DeviceBtnItem *button = frameOf(*canvas)->getImgBtnItemOperate();
    QWidget *viewport = canvas->viewport();
    const auto drawn = [&](const char *state) {
        // Grabbing makes the viewport paint, so the button has been drawn in its present state
        // before its picture is asked for. Loading that picture proves it is there and can be read
        // as SVG.
        viewport->grab();
        const QString picture = button->currentPicture();
        QSvgRenderer renderer;
        if (picture.isEmpty() || !renderer.load(picture)) {
            qWarning("%s: no picture at \"%s\"", state, qPrintable(picture));
            return false;
        }
        return true;
    };
    QVERIFY(drawn("shown"));
    const QPoint p = canvas->at(button->sceneBoundingRect().center());
    QTest::mouseMove(viewport, p);
    QVERIFY(drawn("hovered"));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, p);
    QVERIFY(drawn("pressed"));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, p);
    // Press and release on the button must have switched edit mode on, or the two states below
    // would test the ordinary pictures again.
    QVERIFY(frameOf(*canvas)->getBIsEnableEditMode());
    QVERIFY(drawn("edit mode, hovered"));
    // Moves 200 pixels off both ways, so that the button is drawn in edit mode without hover.
    QTest::mouseMove(viewport, p + QPoint(200, 200));
    QVERIFY(drawn("edit mode"));
    // A frame whose device turns takes the turning pictures instead.
    for (const char *state : {"normal", "hover", "pressed"}) {
        QSvgRenderer renderer;
        // These are loaded by path, without turning a device, so this proves that the files exist
        // and not when the button picks them.
        QVERIFY2(renderer.load(QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_%1.svg").arg(QLatin1String(state))),
                 state);
    }
}

// Qt Test's main makes the application object that widgets need. The moc output is included below
// it because the test class is declared in this source file and not in a header.
QTEST_MAIN(TstCanvasHover)
#include "tst_canvashover.moc"
