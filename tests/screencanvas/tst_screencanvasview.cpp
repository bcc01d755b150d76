/*
 * Drives a ScreenCanvasView through its tool buttons, wheel events and slots, and checks the scale
 * label, the scaleChanged signal, the scene's scale and the view's transform against one another.
 * Each test builds its own view, so no zoom, fold state or selection passes from one test to the
 * next. Cabinets reach the scene through one helper, which also frees their model data. Tests that
 * depend on visibility, scrolling or a held button show the window before they act.
 */
#include "cabinetbaseitem.h"
#include "monitormodelbuilder.h"
#include "monitorviewresources.h"
#include "screencanvasscene.h"
#include "screencanvasview.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

class TestScreenCanvasView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MonitorViewResources::init(); }
    void startsAtOneToOne();
    void zoomStepsAndBounds_data();
    void zoomStepsAndBounds();
    void inThenOutReturnsToLevelOne();
    void fit_data();
    void fit();
    void fitRectangleIgnoresOtherTypesAndStaysInScene();
    void wheelZoomsOnlyWithControl();
    void heldButtonRepeats();
    void foldingTwiceRestores();
    void selectionIsRelayed();

private:
    // The lookup goes by Qt object name, so renaming a button in the view makes this return null
    // and breaks the tests that click it.
    static QToolButton *button(ScreenCanvasView &view, const char *name)
    {
        return view.findChild<QToolButton *>(QLatin1String(name));
    }
    static QString label(ScreenCanvasView &view) { return view.scaleText(); }
    // Takes ownership of the cabinets: they are deleted as soon as the scene's addCabinets
    // returns. Callers pass freshly built ones and keep no pointer, and the scene must have taken
    // what it needs by then.
    static void addCabinets(ScreenCanvasView &view, const QList<CabinetInScreenModelData *> &cabinets,
                            enum_CabinetType kind = DefaultCabinet)
    {
        view.scene()->addCabinets(cabinets, kind);
        qDeleteAll(cabinets);
    }
};

void TestScreenCanvasView::startsAtOneToOne()
{
    ScreenCanvasView view;
    QCOMPARE(label(view), QStringLiteral("100%"));
    QSignalSpy spy(&view, &ScreenCanvasView::scaleChanged);
    // A disabled button ignores clicks, so the one signal also shows that the button was enabled
    // before this click and that restoring is what disables it.
    QTest::mouseClick(button(view, "RestorView"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 1.0);
    QVERIFY(!view.canRestoreView());
    QVERIFY(!button(view, "RestorView")->isEnabled());
}

// The percentages fit e^(level/50) with a level that starts at 1 and moves by 2 per click. One
// click in gives level 3 and e^0.06 = 1.0618, shown as 106%; forty give level 81 and 505%.
// Thirty-one out give level -61 and e^-1.22 = 0.2952, shown as 29%, so the label cuts the fraction
// off instead of rounding.
void TestScreenCanvasView::zoomStepsAndBounds_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("one in") << "ZoomInBtn" << 1 << "106%" << 1;
    QTest::newRow("one out") << "ZoomOutBtn" << 1 << "98%" << 1;
    QTest::newRow("forty in") << "ZoomInBtn" << 40 << "505%" << 40;
    // The click past the limit must neither change the label nor emit scaleChanged, which is why
    // 41 clicks still expect 40 changes.
    QTest::newRow("forty-one in: the last does nothing") << "ZoomInBtn" << 41 << "505%" << 40;
    QTest::newRow("thirty-one out") << "ZoomOutBtn" << 31 << "29%" << 31;
    QTest::newRow("thirty-two out: the last does nothing") << "ZoomOutBtn" << 32 << "29%" << 31;
}

void TestScreenCanvasView::zoomStepsAndBounds()
{
    QFETCH(QString, buttonName);
    QFETCH(int, clicks);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    ScreenCanvasView view;
    QSignalSpy spy(&view, &ScreenCanvasView::scaleChanged);
    QToolButton *b = button(view, qPrintable(buttonName));
    QVERIFY(b);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(label(view), expected);
    QCOMPARE(spy.count(), changes);
    // Two separate pairs are compared: the scene follows currentScale(), while the transform
    // follows the value sent with the signal. They can differ, as inThenOutReturnsToLevelOne()
    // shows.
    QCOMPARE(view.scene()->scale(), view.currentScale());
    // Reading the last signal is valid because each row expects at least one change and the count
    // was checked just above.
    QCOMPARE(view.view()->transform().m11(), spy.last().at(0).toDouble());
}

void TestScreenCanvasView::inThenOutReturnsToLevelOne()
{
    ScreenCanvasView view;
    QSignalSpy spy(&view, &ScreenCanvasView::scaleChanged);
    // Slots are called directly here, so the result does not depend on button state. The level
    // goes 1, 3, 1, and at level 1 the label and the scene report exactly 1.0.
    view.slot_zoomIn();
    view.slot_zoomOut();
    QCOMPARE(view.zoomLevel(), 1.0);
    QCOMPARE(label(view), QStringLiteral("100%"));
    QCOMPARE(view.scene()->scale(), 1.0);
    // The transform keeps e^(1/50) until 1:1 resets it.
    QVERIFY(qAbs(spy.last().at(0).toDouble() - 1.0202013) < 1e-6);
    QVERIFY(qAbs(view.view()->transform().m11() - 1.0202013) < 1e-6);
    view.slot_restoreView();
    QCOMPARE(view.view()->transform().m11(), 1.0);
}

void TestScreenCanvasView::fit_data()
{
    QTest::addColumn<int>("cabinetWidth");
    QTest::addColumn<int>("cabinetHeight");
    QTest::addColumn<QString>("expected");

    // A width of 0 adds no cabinet, so this row fits an empty scene and still has to end at a
    // definite scale.
    QTest::newRow("nothing to measure") << 0 << 0 << "57%";
    QTest::newRow("huge screen") << 20000 << 20000 << "38%";
}

void TestScreenCanvasView::fit()
{
    QFETCH(int, cabinetWidth);
    QFETCH(int, cabinetHeight);
    QFETCH(QString, expected);

    ScreenCanvasView view;
    // The expected percentages belong to this window size; another size may fit at another scale.
    view.resize(800, 600);
    if (cabinetWidth > 0)
        addCabinets(view, {MonitorModelBuilder::cabinet(100, 100, cabinetWidth, cabinetHeight)});
    // The spy is attached after the cabinets are added, so the count covers the click alone.
    QSignalSpy spy(&view, &ScreenCanvasView::scaleChanged);
    QTest::mouseClick(button(view, "ZoomToFit"), Qt::LeftButton);
    QCOMPARE(label(view), expected);
    QCOMPARE(spy.count(), 2); // the fitted scale, then the final step out
}

void TestScreenCanvasView::fitRectangleIgnoresOtherTypesAndStaysInScene()
{
    ScreenCanvasView view;
    view.setCurrItemType(ErrorRateCabinetItemType);
    // Items of the default kind do not count for an error-rate page.
    addCabinets(view, {MonitorModelBuilder::cabinet(50, 60, 100, 100)});
    QCOMPARE(view.calculateItemsRect(), QRectF(0, 0, 0, 0));

    // The two cabinets span x 50 to 30028 and y 60 to 464. With the margin that is -150 to 30228
    // and -140 to 664, and clamping leaves 0 to 30000 and 0 to 664.
    addCabinets(view, {MonitorModelBuilder::cabinet(50, 60, 100, 100), MonitorModelBuilder::cabinet(29900, 400, 128, 64)},
                ErrorRateCabinet);
    // Margin 200 on every side, clamped to (0, 0)-(30000, 30000).
    QCOMPARE(view.calculateItemsRect(), QRectF(QPointF(0, 0), QPointF(30000, 664)));

    // A rotated cabinet is measured from its turned top-left corner with its
    // unturned size: (1000, 1000) turned 90 degrees about (1200, 1050) is
    // (1250, 850).
    MonitorModelBuilder::CabinetSpec spec;
    spec.x = 1000;
    spec.y = 1000;
    spec.width = 400;
    spec.height = 100;
    spec.angle = 90;
    spec.centreX = 1200;
    spec.centreY = 1050;
    // The expected rectangle covers this cabinet alone: 1250 to 1650 by 850 to 950, plus 200 on
    // each side. Adding cabinets of a kind therefore has to replace the earlier ones, since
    // otherwise the left edge would still be 0.
    addCabinets(view, {MonitorModelBuilder::cabinet(spec)}, ErrorRateCabinet);
    QCOMPARE(view.calculateItemsRect(), QRectF(QPointF(1050, 650), QPointF(1850, 1150)));
}

void TestScreenCanvasView::wheelZoomsOnlyWithControl()
{
    ScreenCanvasView view;
    view.resize(400, 300);
    addCabinets(view, {MonitorModelBuilder::cabinet(0, 0, 5000, 5000)});
    // The window has to be laid out before the scroll bar has a range; the cabinet is far larger
    // than the 400 by 300 view, so there is room to scroll.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *viewport = view.view()->viewport();
    const QPoint at(100, 100);

    // Sends the event straight to the viewport and returns when it has been handled, so the label
    // can be read at once. The delta is in Qt's angle units, where 120 is one notch of a common
    // wheel.
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };

    const int scrollBefore = view.view()->verticalScrollBar()->value();
    wheel(-120, Qt::NoModifier);
    QCOMPARE(label(view), QStringLiteral("100%"));
    QVERIFY(view.view()->verticalScrollBar()->value() > scrollBefore);

    wheel(120, Qt::ControlModifier);
    QCOMPARE(label(view), QStringLiteral("106%"));
    // The first notch back undoes the zoom in and returns to 100%; the second one goes below it to
    // 98%.
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    QCOMPARE(label(view), QStringLiteral("98%"));
}

void TestScreenCanvasView::heldButtonRepeats()
{
    ScreenCanvasView view;
    view.show();
    QToolButton *in = button(view, "ZoomInBtn");
    // Press and release are sent apart so that the event loop runs in between and the repeat timer
    // can fire. Level 5 means two steps from the starting level 1.
    QTest::mousePress(in, Qt::LeftButton);
    // The 100 ms timer keeps stepping while the button is held.
    QTRY_VERIFY_WITH_TIMEOUT(view.zoomLevel() >= 5.0, 5000);
    QTest::mouseRelease(in, Qt::LeftButton);
    const double released = view.zoomLevel();
    // The click on release is one more step; then nothing repeats.
    QVERIFY(released >= 7.0);
    // The timer is looked up among the view's children, so the check needs no access to private
    // members.
    const auto timers = view.findChildren<QTimer *>();
    for (QTimer *timer : timers)
        QVERIFY(!timer->isActive());
}

void TestScreenCanvasView::foldingTwiceRestores()
{
    ScreenCanvasView view;
    // isVisible() is false for children of a window that is not shown, so without this the first
    // check would fail.
    view.show();
    QToolButton *fold = button(view, "ContentToolBtnNoShrink");
    QToolButton *unfold = button(view, "ContentToolBtnShrink");
    QFrame *content = view.findChild<QFrame *>(QStringLiteral("ViewContentFrame"));
    QVERIFY(fold->isVisible() && content->isVisible() && !unfold->isVisible());
    QTest::mouseClick(fold, Qt::LeftButton);
    QVERIFY(!fold->isVisible() && !content->isVisible() && unfold->isVisible());
    QTest::mouseClick(unfold, Qt::LeftButton);
    QVERIFY(fold->isVisible() && content->isVisible() && !unfold->isVisible());
}

void TestScreenCanvasView::selectionIsRelayed()
{
    ScreenCanvasView view;
    addCabinets(view, {MonitorModelBuilder::cabinet(0, 0, 100, 100)});
    QSignalSpy spy(&view, &ScreenCanvasView::signal_sceneItemSelectChanged);
    // The item is selected in the scene without a mouse event, which leaves the path from the
    // scene's selection to the view's signal as the thing tested.
    view.scene()->items().first()->setSelected(true);
    QCOMPARE(spy.count(), 1);
}

// Creates a QApplication, which the widgets need. The moc file is included after it because a
// Q_OBJECT class declared in a .cpp has its meta-object code compiled there.
QTEST_MAIN(TestScreenCanvasView)
#include "tst_screencanvasview.moc"
