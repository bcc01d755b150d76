// The PIP layout editor against the recording adapter: binding a device,
// keep-inside, transparency, preset layouts, locking, zoom, undo, write-backs,
// the rectangles' own mouse and key handling and the tool bar.

#include "panerig.h"

#include "browseviewpipbtnwidget.h"
#include "browseviewpipwidget.h"
#include "sourcescene.h"

#include "inputoutputparas.h"
#include "otherparas.h"

#include <QGraphicsSceneMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace Tovel;
using namespace PaneRig;

namespace {
// One device with its parameter set and the selection object that slotCurrentDeviceChange() takes.
// The set is a child of owner and is deleted with this struct, while selection merely points to
// it, so a page must not use the selection after the Device is gone.
struct Device
{
    QObject owner;
    DeviceCapability *cap = nullptr;
    DeviceSendCardParas *paras = nullptr;
    DeviceSendCardAssociateBase selection;

    // The defaults describe a device in custom scaling (mode 1) with a second picture (type 1).
    // Mode 2 makes the main rectangle fill the area, and type 0 makes the editor ask for its tab
    // to be hidden.
    Device(int width, int height, int mode = 1, int deviceType = 1)
    {
        cap = capability(&owner, 0x6110, 2);
        cap->DeviceType = deviceType;
        paras = set(QStringLiteral("COM1"), 0, 0x6110, cap);
        paras->setParent(&owner);
        paras->m_pInfoParas->m_uXResolution = unsigned(width);
        paras->m_pInfoParas->m_uYResolution = unsigned(height);
        scaling()->ScalingMode = mode;
        selection.m_pDeviceSendCardParas = paras;
    }
    ScalingParas *scaling() const { return paras->m_pOutputParas->getScalingParas(); }
    PipParas *pip() const { return paras->m_pOutputParas->getPipParas(); }
};

QPushButton *bar(BrowseViewPipWidget &page, BrowseViewPipBtnWidget::Button b)
{
    return page.toolBar()->button(b);
}
} // namespace

class TestPipEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestFont(); }
    // Runs before each test function and resets a global flag, so no test depends on what an
    // earlier one left in it.
    void init() { DEVICE_ISONLINE = true; }

    // A 100 x 50 device gives a 128 x 64 area; a 500 x 400 window at (0, 0)
    // ends with its right and bottom edges on the area's edges.
    void keepInside()
    {
        FakeTreeAdapter adapter;
        Device d(100, 50);
        // The window is set before the page binds the device, so the page meets it as the starting
        // state and not as a change to record.
        d.scaling()->setWindowOffset(nullptr, QRectF(0, 0, 500, 400));
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.slotCurrentDeviceChange(&d.selection);
        QCOMPARE(page.scene()->sceneRect(), QRectF(0, 0, 128, 64));
        // 128 - 500 = -372 and 64 - 400 = -336. A window larger than the area is shifted, not
        // shrunk: the label checked next still gives 500*400.
        QCOMPARE(page.mainRect()->pos(), QPointF(-372, -336));
        QCOMPARE(page.mainRect()->label(), QStringLiteral("主屏幕(500*400)"));
    }

    // Sends each of the 16 transparency levels to the rectangle and back. A conversion from
    // opacity that truncates instead of rounding could lose a level on the way, so the whole range
    // is tried.
    void transparencyRoundTrip()
    {
        FakeTreeAdapter adapter;
        Device d(1920, 1080);
        d.paras->m_pOutputParas->setShowPipParas(nullptr, true);
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        for (int t = 0; t <= 15; ++t) {
            d.pip()->setPipTransparency(nullptr, t);
            page.slotCurrentDeviceChange(&d.selection);
            // Level 5 of 15 means an opacity of 1 - 5/15 = 2/3, so level 0 is opaque and 15 is
            // invisible.
            if (t == 5)
                QVERIFY(qAbs(page.pipRect()->opacity() - 2.0 / 3.0) < 1e-9);
            page.slotSecondItemChange();
            QCOMPARE(d.pip()->getPipTransparency(), t);
        }
    }

    // The limits fit two pictures of at least 128 x 64 side by side or one above the other. Half
    // of 255 is 127.5, so the horizontal layout is refused; half of 127 is 63.5, so the vertical
    // one is. 256 x 128 is the smallest size that allows both, and the other five layouts are
    // accepted in all three rows.
    void layoutRefusals_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("refused"); // one letter per layout: H V C LT LB RT RB
        QTest::newRow("255 x 1080") << 255 << 1080 << "1000000";
        QTest::newRow("1920 x 127") << 1920 << 127 << "0100000";
        QTest::newRow("256 x 128") << 256 << 128 << "0000000";
    }
    void layoutRefusals()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, refused);
        FakeTreeAdapter adapter;
        Device d(width, height);
        // Current and ticked, as the tree leaves the device it announced.
        d.paras->m_bSelected = true;
        adapter.setCurrentSet(d.paras);
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.slotCurrentDeviceChange(&d.selection);
        // This list, codes, names and the letters of refused are read with the same index, so a
        // layout has to be added or moved in all four at once.
        const QList<void (BrowseViewPipWidget::*)()> slotsInOrder{
            &BrowseViewPipWidget::slotHorizontalLay, &BrowseViewPipWidget::slotVerticalLay,
            &BrowseViewPipWidget::slotCenterLay,     &BrowseViewPipWidget::slotLeftTopLay,
            &BrowseViewPipWidget::slotLeftBottomLay, &BrowseViewPipWidget::slotRightTopLay,
            &BrowseViewPipWidget::slotRightBottomLay};
        // The codes sent to the adapter do not follow the order of the slots: horizontal is 7,
        // vertical 6, centre 5 and the corners 1 to 4.
        const QList<int> codes{7, 6, 5, 1, 2, 3, 4};
        const QStringList names{QStringLiteral("水平分布"), QStringLiteral("垂直分布"), QStringLiteral("居中"),
                                QStringLiteral("左上分布"), QStringLiteral("左下分布"), QStringLiteral("右上分布"),
                                QStringLiteral("右下分布")};
        for (int i = 0; i < 7; ++i) {
            // A new recorder for each pass, together with clearCalls(), so that texts and calls
            // belong to this one layout.
            BoxRecorder boxes;
            adapter.clearCalls();
            (page.*slotsInOrder[i])();
            if (refused[i] == QLatin1Char('1')) {
                QCOMPARE(boxes.texts, QStringList{QStringLiteral("屏体小于128*64，不支持") + names[i] + QStringLiteral("!")});
                QCOMPARE(boxes.icons, QStringList{QStringLiteral("warning")});
                QCOMPARE(boxes.titles.first(), QStringLiteral("提示"));
                // A refused layout ends at the warning box; nothing may be sent to the adapter.
                QCOMPARE(adapter.callCount(), 0);
            } else {
                QVERIFY(boxes.texts.isEmpty());
                QCOMPARE(adapter.callCount(), 1);
                QCOMPARE(adapter.calls().first().operation, QStringLiteral("setPIPLayout"));
                QCOMPARE(adapter.calls().first().value.toInt(), codes[i]);
            }
        }
        adapter.clearCalls();
        adapter.setCurrentSet(d.paras);
        page.slotExChangeViewData();
        QCOMPARE(adapter.calls().first().operation, QStringLiteral("apply_WindowSwap"));
    }

    // Mode 2: the main rectangle covers the area, is locked, undo is off.
    void fullScreenModeLocks()
    {
        FakeTreeAdapter adapter;
        Device d(1920, 1080, 2);
        d.scaling()->setWindowOffset(nullptr, QRectF(10, 10, 300, 200));
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.slotCurrentDeviceChange(&d.selection);
        QCOMPARE(page.mainRect()->GetRectWidth(), 1920.0);
        QCOMPARE(page.mainRect()->GetRectHeight(), 1080.0);
        QVERIFY(page.mainRect()->isLocked());
        QVERIFY(!page.isEditable());
        // Adds a step by hand, past the rectangles' own handling, to show that in this mode the
        // page offers no undo even when a command is handed to the scene.
        page.scene()->slotAddUndoStack(new PipViewCommand({page.pipRect()}));
        QVERIFY(!page.canUndo());
        QVERIFY(!bar(page, BrowseViewPipBtnWidget::Undo)->isEnabled());
        const QPointF before = page.mainRect()->pos();
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        // A scene passes key events to its focus item, so without this line the key would not
        // reach the rectangle and the position check would prove nothing.
        page.scene()->setFocusItem(page.mainRect());
        QApplication::sendEvent(page.scene(), &left);
        QCOMPARE(page.mainRect()->pos(), before);
    }

    // 200 tool-bar clicks leave the factor just below 5, so the 201st is
    // taken; then zoom in is disabled. Forty zoom-outs from 1 end below 0.2.
    void zoom()
    {
        FakeTreeAdapter adapter;
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.show();
        // A click adds 0.02, so on paper 200 clicks give 1 + 200 * 0.02 = 5. Adding step by step
        // in floating point ends slightly lower, and the checks below rely on that: a factor
        // computed by one multiplication could be exactly 5 and disable the button one click
        // earlier.
        for (int i = 0; i < 200; ++i)
            QTest::mouseClick(bar(page, BrowseViewPipBtnWidget::ZoomIn), Qt::LeftButton);
        QVERIFY(page.zoomFactor() < 5);
        QVERIFY(bar(page, BrowseViewPipBtnWidget::ZoomIn)->isEnabled());
        QTest::mouseClick(bar(page, BrowseViewPipBtnWidget::ZoomIn), Qt::LeftButton);
        QVERIFY(qAbs(page.zoomFactor() - 5.02) < 1e-9);
        // The limit is tested before a step and not applied to its outcome, so the factor may end
        // at 5.02 and is not cut back to 5.
        QVERIFY(!bar(page, BrowseViewPipBtnWidget::ZoomIn)->isEnabled());
        QCOMPARE(page.view()->transform().m11(), page.zoomFactor());
        page.slotZoomIn(0); // a level of 0 does nothing
        QVERIFY(qAbs(page.zoomFactor() - 5.02) < 1e-9);

        BrowseViewPipWidget other(QSize(800, 600), nullptr);
        // The lower limit works the same way: zooming out is offered until the factor has fallen
        // below 0.2.
        for (int i = 0; i < 40; ++i)
            other.slotZoomOut(2);
        QVERIFY(other.zoomFactor() < 0.2);
        QVERIFY(!other.canZoomOut());
        // Control+wheel zooms by 0.05 and gives the page the focus.
        other.show();
        // An angle delta of 120 is one notch of a normal wheel. The event goes to the viewport,
        // since that is the widget which receives wheel input in a scroll area.
        QWheelEvent wheel(QPointF(10, 10), other.view()->viewport()->mapToGlobal(QPoint(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // The factor is read here because the value after forty steps is not a round number; the
        // check compares the difference.
        const double factor = other.zoomFactor();
        QApplication::sendEvent(other.view()->viewport(), &wheel);
        QVERIFY(qAbs(other.zoomFactor() - (factor + 0.05)) < 1e-9);
    }

    // Own write-backs add no step; another sender's change adds one, and in
    // custom scaling undoing it writes the old window back.
    void changesFromElsewhere()
    {
        FakeTreeAdapter adapter;
        Device d(1920, 1080);
        d.scaling()->setWindowOffset(nullptr, QRectF(0, 0, 800, 600));
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.slotCurrentDeviceChange(&d.selection);
        QUndoStack *stack = page.scene()->undoStack();
        QCOMPARE(stack->count(), 0);
        page.slotFirstItemChange(); // the page's own write comes back with itself as sender
        QCOMPARE(stack->count(), 0);
        // A bare QObject is enough as a foreign sender, because what counts is that it is not the
        // page itself.
        QObject outputPanel;
        d.scaling()->setWindowOffset(&outputPanel, QRectF(100, 50, 640, 480));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(page.mainRect()->pos(), QPointF(100, 50));
        QVERIFY(page.canUndo());
        // Undo has to move the rectangle and also write the device's window back; with one of the
        // two missing, screen and parameters would disagree. Redo is checked for the same write.
        page.slotUndo();
        QCOMPARE(page.mainRect()->pos(), QPointF(0, 0));
        QCOMPARE(d.scaling()->getWindowOffset(), QRectF(0, 0, 800, 600));
        page.slotRedo();
        QCOMPARE(d.scaling()->getWindowOffset(), QRectF(100, 50, 640, 480));

        // Another device: the steps of the first cannot reach it.
        Device e(1920, 1080);
        // Binding another set empties the stack, since the old commands describe rectangles of the
        // first device and undoing them would write its values into the second.
        page.slotCurrentDeviceChange(&e.selection);
        QCOMPARE(stack->count(), 0);
        QVERIFY(!page.canUndo());
        // Re-binding the same set keeps one connection.
        page.slotCurrentDeviceChange(&e.selection);
        // The page is bound to e now, so a change to d must not arrive. This fails if the
        // connection to the earlier set is kept when the page switches.
        d.scaling()->setWindowOffset(&outputPanel, QRectF(1, 1, 200, 200));
        QCOMPARE(stack->count(), 0);
    }

    void noDeviceDisables()
    {
        FakeTreeAdapter adapter;
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        // isVisible() is true only if the parents are shown as well, so the page has to be shown
        // for the visibility checks to mean anything.
        page.show();
        page.slotCurrentDeviceChange(nullptr);
        QVERIFY(!page.isEnabled());
        QVERIFY(page.view()->isHidden());
        QVERIFY(page.toolBar()->isVisible());
        // Type 0 is a device without a second picture. The page itself still becomes usable again
        // after the null selection.
        Device d(1920, 1080, 1, 0);
        QSignalSpy tab(&page, &BrowseViewPipWidget::signalSetIsHidePipTab);
        page.slotCurrentDeviceChange(&d.selection);
        QVERIFY(page.isEnabled());
        QVERIFY(page.view()->isVisible());
        // The argument tells whether to hide the tab. Binding first sends false, to show it, and
        // then true for this device; the order matters, because the last signal decides what the
        // pane shows.
        QCOMPARE(tab.count(), 2);
        QCOMPARE(tab.at(0).first().toBool(), false);
        QCOMPARE(tab.at(1).first().toBool(), true);
    }

    void toolBarVisibility()
    {
        FakeTreeAdapter adapter;
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.show();
        QVERIFY(!bar(page, BrowseViewPipBtnWidget::Undo)->isEnabled());
        QVERIFY(!bar(page, BrowseViewPipBtnWidget::Redo)->isEnabled());
        // Without a device the layout buttons stay enabled; it is binding one that takes its
        // capabilities into account.
        QVERIFY(bar(page, BrowseViewPipBtnWidget::CenterLay)->isEnabled());
        Device d(1920, 1080);
        d.cap->m_videoProcessProperty = new VideoProcessProperty(d.cap);
        // ABLayout governs the layout buttons and ABSwap the exchange button. Unsupported
        // functions are hidden, not greyed, while zooming does not depend on either.
        d.cap->m_videoProcessProperty->ABLayout = false;
        d.cap->m_videoProcessProperty->ABSwap = false;
        page.slotCurrentDeviceChange(&d.selection);
        QVERIFY(bar(page, BrowseViewPipBtnWidget::CenterLay)->isHidden());
        QVERIFY(bar(page, BrowseViewPipBtnWidget::ExchangViewData)->isHidden());
        QVERIFY(bar(page, BrowseViewPipBtnWidget::ZoomIn)->isVisible());

        Device e(1920, 1080);
        e.cap->m_videoProcessProperty = new VideoProcessProperty(e.cap);
        e.cap->m_videoProcessProperty->ABLayout = true;
        e.cap->m_videoProcessProperty->ABSwap = true;
        page.slotCurrentDeviceChange(&e.selection);
        QVERIFY(bar(page, BrowseViewPipBtnWidget::CenterLay)->isVisible());
        QVERIFY(!bar(page, BrowseViewPipBtnWidget::CenterLay)->isEnabled()); // second picture off
        QVERIFY(page.pipRect()->isVisible() == false);
        // Whether a button is visible follows the model, whether it is enabled follows the second
        // picture being on. After the picture is switched on, updateUI() works both out again.
        e.paras->m_pOutputParas->setShowPipParas(nullptr, true);
        page.updateUI();
        QVERIFY(bar(page, BrowseViewPipBtnWidget::CenterLay)->isEnabled());
        QVERIFY(bar(page, BrowseViewPipBtnWidget::ExchangViewData)->isEnabled());
    }

    // --- the canvas on its own ---

    void keyAtEdgeRecordsNothing()
    {
        // The item is told the size of the area separately from the scene. It starts at (0, 0), so
        // a step left has no room, while a step right moves it by 1 and gives one position signal
        // and one command.
        SourceScene scene(200, 100);
        RectItem item(50, 40);
        item.SetSceneWidth(200);
        item.SetSceneHeight(100);
        scene.addItem(&item);
        QSignalSpy moved(&item, &RectItem::itemPosChange);
        int steps = 0;
        // Whoever receives the signal owns the command. Here no undo stack takes it, so the slot
        // deletes it after counting.
        connect(&item, &RectItem::signalAddUndoCmd, this, [&steps](PipViewCommand *command) {
            ++steps;
            delete command;
        });
        scene.setFocusItem(&item);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(&scene, &left);
        QCOMPARE(item.pos(), QPointF(0, 0));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(steps, 0);
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&scene, &right);
        QCOMPARE(item.pos(), QPointF(1, 0));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(steps, 1);
        // The scene owns the items added to it; removing this one hands it back to the function,
        // where it lives as a local variable.
        scene.removeItem(&item);
    }

    void hundredStepsKept()
    {
        SourceScene scene(2000, 1000);
        RectItem item(50, 40);
        item.SetSceneWidth(2000);
        item.SetSceneHeight(1000);
        scene.addItem(&item);
        connect(&item, &RectItem::signalAddUndoCmd, &scene, &SourceScene::slotAddUndoStack);
        scene.setFocusItem(&item);
        // One press more than the stack keeps. Each press is a step of its own, so the first is
        // dropped at the 101st, and a hundred undos end at x = 1 instead of 0.
        for (int i = 0; i < 101; ++i) {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(&scene, &right);
        }
        QCOMPARE(item.pos(), QPointF(101, 0));
        int undone = 0;
        while (scene.undoStack()->canUndo()) {
            scene.undoStack()->undo();
            ++undone;
        }
        QCOMPARE(undone, 100);
        QCOMPARE(item.pos(), QPointF(1, 0));
        scene.removeItem(&item);
    }

    void undoRestoresShapeNotZ()
    {
        SourceScene scene(2000, 1000);
        RectItem item(300, 200);
        item.SetSceneWidth(2000);
        item.SetSceneHeight(1000);
        item.SetTopfloor(true);
        item.setZValue(1);
        scene.addItem(&item);
        // Records the state to return to and therefore has to come before the position and opacity
        // change; the command below is built once the new state is in place.
        item.SaveOldShape();
        item.setPos(40, 30);
        item.setOpacity(0.5);
        item.setSelected(true); // brings it to z 3
        QCOMPARE(item.zValue(), 3.0);
        scene.slotAddUndoStack(new PipViewCommand({&item}));
        scene.undoStack()->undo();
        QCOMPARE(item.pos(), QPointF(0, 0));
        QCOMPARE(item.opacity(), 1.0);
        // Stacking order is not part of a step: undo restores position and opacity but leaves the
        // raised rectangle on top.
        QCOMPARE(item.zValue(), 3.0);
        scene.undoStack()->redo();
        QCOMPARE(item.pos(), QPointF(40, 30));
        scene.removeItem(&item);
    }

    // Fractions are cut off, not rounded; rounding would show 1920*1081 for this item.
    void labelTruncates()
    {
        RectItem item(1919.6, 1080.9);
        item.setObjectName(QStringLiteral("主屏幕"));
        QVERIFY(item.label().startsWith(QStringLiteral("主屏幕(1919*")));
        QCOMPARE(item.label(), QStringLiteral("主屏幕(1919*1080)"));
    }

    // A mouse drag past the right edge keeps the rectangle inside after every
    // move; a press and release in one place records nothing.
    void mouseDrag()
    {
        FakeTreeAdapter adapter;
        Device d(400, 300);
        d.paras->m_pOutputParas->setShowPipParas(nullptr, true);
        d.pip()->setPIPWindowOffset(nullptr, QRectF(100, 100, 100, 80));
        BrowseViewPipWidget page(QSize(800, 600), nullptr);
        page.resize(800, 600);
        page.show();
        // The view gets its final size when the window is shown, and mapping scene points to the
        // viewport before that could miss the rectangle.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.slotCurrentDeviceChange(&d.selection);
        QWidget *vp = page.view()->viewport();
        // The events need viewport coordinates, while the test thinks in scene coordinates. The
        // mapping takes the view's scrolling and zoom into account.
        auto at = [&page](double x, double y) { return page.view()->mapFromScene(QPointF(x, y)); };
        QUndoStack *stack = page.scene()->undoStack();
        QTest::mouseMove(vp, at(150, 140));
        QTest::mousePress(vp, Qt::LeftButton, {}, at(150, 140));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at(150, 140));
        QCOMPARE(stack->count(), 0);
        QTest::mousePress(vp, Qt::LeftButton, {}, at(150, 140));
        // The rectangle is held 50 from its left edge, so the mouse positions 200, 300, 400 and
        // 500 ask for x = 150, 250, 350 and 450. The largest x that fits is 400 - 100 = 300, so
        // the last two moves are held back.
        for (int x = 200; x <= 500; x += 100) {
            // Built by hand so that the left button counts as held. The button argument stays
            // NoButton, because a move is not caused by a button.
            QMouseEvent move(QEvent::MouseMove, at(x, 140), vp->mapToGlobal(at(x, 140)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
            QVERIFY(page.pipRect()->pos().x() + page.pipRect()->GetRectWidth() <= 400.0);
        }
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at(500, 140));
        QCOMPARE(page.pipRect()->pos().x(), 300.0);
        // The whole drag makes one step, recorded at the release, although the position changed
        // several times on the way.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(d.pip()->getPIPWindowOffset(), QRectF(300, 100, 100, 80));
        // Ctrl+Z in the view undoes in custom scaling.
        QTest::keyClick(page.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(d.pip()->getPIPWindowOffset(), QRectF(100, 100, 100, 80));
        // A right press does not change the selection.
        page.scene()->clearSelection();
        // The undo above put the rectangle back at (100, 100), so the point (150, 140) lies inside
        // it and the press would select it if right presses were not held back.
        QTest::mousePress(vp, Qt::RightButton, {}, at(150, 140));
        QVERIFY(page.scene()->selectedItems().isEmpty());
    }
};

QTEST_MAIN(TestPipEditor)
#include "tst_pipeditor.moc"
