/*
 * Drives a real, shown CEIEGraphicsView with calls and synthetic mouse and wheel events, then
 * checks the widget, its inner view and its scene against each other. QtTest runs init() before
 * each test slot and cleanup() after it, so the tests share no state beyond the widget pointer,
 * which is renewed each time. Positions are given as chromaticities and pass through viewPoint()
 * to become viewport pixels, which keeps the tests independent of zoom and scrolling. Zoom is
 * checked twice, as the widget's logical level and as the factor in the view's transform, because
 * the two can differ.
 */
#include "ceiegraphicsscene.h"
#include "ceiegraphicsview.h"

#include <QtTest>

#include <QScrollBar>

#include <cmath>
#include <memory>

class tst_CEIEGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds init() and cleanup() by name and runs them around each test; they are not tests
    // themselves.
    void init();
    void cleanup();

    void defaultTriangles();
    void zoomInStopsAtLimit();
    void zoomOutStopsAtLimit();
    void controlWheelZooms();
    void lockingPansInsteadOfEditing();
    void imageSizeRescalesOverlay();
    void forwardsSceneSignals();
    void cursorFollowsScene();

private:
    QPoint viewPoint(QPointF chroma) const;
    void wheel(int delta, Qt::KeyboardModifiers modifiers);
    // Horizontal factor of the view's transform. It is read from the view, not derived from
    // zoomLevel(), so a level that was changed but not applied shows up.
    double scale() const { return m_widget->getCEIEBaseGraphicsView()->transform().m11(); }

    // Sole owner of the widget, which has no parent. It is empty outside the span from init() to
    // cleanup().
    std::unique_ptr<CEIEGraphicsView> m_widget;
};

void tst_CEIEGraphicsView::init()
{
    m_widget.reset(new CEIEGraphicsView);
    m_widget->resize(600, 600);
    m_widget->show();
    // Waits until the window is on screen, so that layout, scroll bar ranges and the
    // scene-to-pixel mapping have settled before a test uses them. If this fails, QtTest does not
    // run the test slot.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
}

void tst_CEIEGraphicsView::cleanup()
{
    m_widget.reset();
}

// Maps chromaticity to scene coordinates to viewport pixels. The result is rounded to whole pixels
// and depends on the current zoom and scroll, so call it again after either changes. Because of
// the rounding, a vertex dropped here is near the requested chromaticity but need not equal it.
QPoint tst_CEIEGraphicsView::viewPoint(QPointF chroma) const
{
    return m_widget->getCEIEBaseGraphicsView()->mapFromScene(m_widget->scene()->ChromaToCurCoordinate(chroma));
}

// Delivers one wheel event straight to the viewport, where a scroll area receives its input. A
// delta of 120 is one notch of an ordinary wheel, and its sign gives the direction. sendEvent()
// handles the event before returning, so it can live on the stack and callers can check the
// outcome at once.
void tst_CEIEGraphicsView::wheel(int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget *viewport = m_widget->getCEIEBaseGraphicsView()->viewport();
    const QPointF pos(300, 300);
    QWheelEvent event(pos, viewport->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

void tst_CEIEGraphicsView::defaultTriangles()
{
    const QList<ColorTriangleObject> triangles = m_widget->lsColorTriangleObject();
    QCOMPARE(triangles.size(), 3);
    QCOMPARE(triangles.at(0).foreColor(), QColor(255, 255, 255, 255));
    QCOMPARE(triangles.at(0).trigleLineWidth(), 3);
    QCOMPARE(triangles.at(1).foreColor(), QColor(0, 255, 255, 255));
    QCOMPARE(triangles.at(1).trigleLineWidth(), 3);
    QCOMPARE(triangles.at(2).foreColor(), QColor(0, 0, 0, 255));
    QCOMPARE(triangles.at(2).trigleLineWidth(), 1);
    // Index 1 is the triangle that mouse edits change in these tests; its red vertex starts here,
    // so later checks compare against this value.
    QCOMPARE(triangles.at(1).trianglePoint().redPos(), QPointF(0.67, 0.34));
    QCOMPARE(triangles.at(2).trianglePoint().whiteLum(), 3000.0);
    QCOMPARE(m_widget->imageWidth(), 512);
    QVERIFY(m_widget->isDrawCoordinate() && m_widget->isDrawBBRLine() && m_widget->isDrawWaveLength());
    QCOMPARE(m_widget->getCEIEBaseGraphicsView()->property("class").toString(), QStringLiteral("CEIEGraphicsView"));

    // A vertex moved in the diagram does not flow back into the widget's list.
    QTest::mousePress(m_widget->getCEIEBaseGraphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      viewPoint({0.60, 0.32}));
    QVERIFY(m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint().redPos() != QPointF(0.67, 0.34));
    QCOMPARE(m_widget->lsColorTriangleObject().at(1).trianglePoint().redPos(), QPointF(0.67, 0.34));

    // The default target starts with usable luminances (the fit is seeded
    // from the measured primaries), so its white point is a number.
    const TrianglePoint edited = m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint();
    // Also rejects NaN, since any comparison with NaN is false.
    QVERIFY(edited.whiteLum() > 0);
    QVERIFY(std::isfinite(edited.whitePos().x()) && std::isfinite(edited.whitePos().y()));
}

void tst_CEIEGraphicsView::zoomInStopsAtLimit()
{
    // The level starts at 1 while the transform is still the identity; applying level 1 would
    // already give 2^(1/50), about 1.014.
    QCOMPARE(scale(), 1.0); // nothing applied at construction
    for (int i = 0; i < 25; ++i)
        m_widget->zoomIn(2);
    // From 1, 25 steps of 2 give 1 + 50 = 51. The next call must leave the level there.
    QCOMPARE(m_widget->zoomLevel(), 51.0);
    // The factor follows from the level alone as 2^(level/50), here about 2.03.
    QCOMPARE(scale(), std::pow(2.0, 51.0 / 50.0));
    m_widget->zoomIn(2);
    QCOMPARE(m_widget->zoomLevel(), 51.0);

    // Clears the view's transform behind the widget's back; the level stays 51, so a step of 0 is
    // enough to restore the factor.
    m_widget->getCEIEBaseGraphicsView()->resetTransform();
    m_widget->zoomIn(0); // re-applies the current scale
    QCOMPARE(scale(), std::pow(2.0, 51.0 / 50.0));
}

void tst_CEIEGraphicsView::zoomOutStopsAtLimit()
{
    m_widget->zoomOut(2);
    QCOMPARE(m_widget->zoomLevel(), -1.0);
    QCOMPARE(scale(), std::pow(2.0, -1.0 / 50.0));
    // From -1, 25 steps reach -51; the other 15 must change nothing. The limits are symmetric
    // around 0 although the level starts at 1.
    for (int i = 0; i < 40; ++i)
        m_widget->zoomOut(2);
    QCOMPARE(m_widget->zoomLevel(), -51.0);
    QCOMPARE(scale(), std::pow(2.0, -51.0 / 50.0));
}

void tst_CEIEGraphicsView::controlWheelZooms()
{
    // Without Control the wheel must leave both the level and the transform alone, so the level is
    // still the initial 1.
    wheel(120, Qt::NoModifier);
    QCOMPARE(m_widget->zoomLevel(), 1.0);
    QCOMPARE(scale(), 1.0);

    wheel(120, Qt::ControlModifier);
    QCOMPARE(m_widget->zoomLevel(), 3.0);
    QCOMPARE(scale(), std::pow(2.0, 3.0 / 50.0));
    // Two notches down from 3 give -1, so one notch is worth a step of 2 in either direction.
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    QCOMPARE(m_widget->zoomLevel(), -1.0);

    for (int i = 0; i < 60; ++i)
        wheel(-120, Qt::ControlModifier);
    QCOMPARE(m_widget->zoomLevel(), -51.0);
    // Climbing from -51 to 51 takes 51 notches, so 80 are enough to run into the upper limit.
    for (int i = 0; i < 80; ++i)
        wheel(120, Qt::ControlModifier);
    QCOMPARE(m_widget->zoomLevel(), 51.0);
    QCOMPARE(scale(), std::pow(2.0, 51.0 / 50.0));
}

void tst_CEIEGraphicsView::lockingPansInsteadOfEditing()
{
    CEIEBaseGraphicsView *view = m_widget->getCEIEBaseGraphicsView();
    for (int i = 0; i < 25; ++i)
        m_widget->zoomIn(2); // larger than the viewport, so it can pan
    // At about 2.03 times, the 512 wide image covers some 1038 pixels in a 600 pixel window.
    // Without a scroll range the pan below could not move anything.
    QVERIFY(view->horizontalScrollBar()->maximum() > 0);

    m_widget->setRGBPointEnable(false);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    const QPointF redBefore = m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint().redPos();
    const int scrollBefore = view->horizontalScrollBar()->value();
    const QPoint start = viewPoint({0.55, 0.32});
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    const QPoint end = start + QPoint(-80, 0);
    // A move has no button of its own, so button() is NoButton, while the buttons state says that
    // the left one is still held.
    QMouseEvent drag(QEvent::MouseMove, end, view->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drag);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, end);
    QVERIFY(view->horizontalScrollBar()->value() != scrollBefore);
    QCOMPARE(m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint().redPos(), redBefore);

    m_widget->setRGBPointEnable(true);
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    const int scrollNow = view->horizontalScrollBar()->value();
    // The point is mapped again because the pan shifted the view; the old start pixel now lies
    // over another chromaticity.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint({0.55, 0.32}));
    QVERIFY(m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint().redPos() != redBefore);
    QCOMPARE(view->horizontalScrollBar()->value(), scrollNow);
}

void tst_CEIEGraphicsView::imageSizeRescalesOverlay()
{
    // Each setter rebuilds the background at once, so the height is still 512 after the first
    // call.
    m_widget->setImageWidth(440);
    QCOMPARE(m_widget->scene()->getBackImage()->size(), QSize(440, 512));
    m_widget->setImageHeight(440);
    QCOMPARE(m_widget->imageWidth(), 440);
    QCOMPARE(m_widget->imageHeight(), 440);
    QCOMPARE(m_widget->scene()->getBackImage()->size(), QSize(440, 440));
    // The origin scales by 440/512: 27 * 440 / 512 = 23.203125 and 483 * 440 / 512 = 415.078125.
    // Both are exact in binary.
    QCOMPARE(m_widget->scene()->originX(), 23.203125);
    QCOMPARE(m_widget->scene()->originY(), 415.078125);
    QCOMPARE(m_widget->scene()->unitLength(), 464);

    m_widget->setLsColorTempertureValuePoints({6500});
    QCOMPARE(m_widget->scene()->getLsColorTempertureValuePoints(), QList<int>{6500});
    m_widget->setIsDrawWaveLength(false);
    QVERIFY(!m_widget->scene()->isDrawWaveLength());
}

void tst_CEIEGraphicsView::forwardsSceneSignals()
{
    // The handlers write to one shared list, so the check covers the order between different
    // signals, which separate spies would not show.
    QStringList order;
    QList<ColorTriangleObject> gamuts;
    connect(m_widget.get(), &CEIEGraphicsView::signal_colorGamutValueChanged, this,
            [&](ColorTriangleObject t) { gamuts << t; order << QStringLiteral("gamut"); });
    connect(m_widget.get(), &CEIEGraphicsView::signal_targetInfoChanged, this,
            [&](TargetInfoChangedEventArgs) { order << QStringLiteral("info"); });
    connect(m_widget.get(), &CEIEGraphicsView::signal_mouseRelease, this, [&] { order << QStringLiteral("release"); });
    QSignalSpy temperatures(m_widget.get(), &CEIEGraphicsView::signal_colorTempertrueValueChang);

    QWidget *viewport = m_widget->getCEIEBaseGraphicsView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, viewPoint({0.60, 0.32}));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, viewPoint({0.60, 0.32}));
    QCOMPARE(order, QStringList({"gamut", "info", "release"}));
    const TrianglePoint emitted = gamuts.first().trianglePoint();
    QCOMPARE(emitted.redPos(), m_widget->scene()->getLsColorTriangleObject().at(1).trianglePoint().redPos());

    // Every paint reports the target's colour temperature.
    QTRY_VERIFY(temperatures.size() > 0);
    QVERIFY(temperatures.last().first().toDouble() > 1000);
}

void tst_CEIEGraphicsView::cursorFollowsScene()
{
    QWidget *viewport = m_widget->getCEIEBaseGraphicsView()->viewport();
    const QPoint inside = viewPoint({0.3, 0.3});
    // No button is held, so this is a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, inside, viewport->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(m_widget->scene()->isHoverShown());
    // Applied on the next pass of the event loop.
    QTRY_COMPARE(m_widget->cursor().shape(), Qt::CrossCursor);

    // Locking changes the cursor expected over the diagram, from the cross to the open hand that
    // goes with panning.
    m_widget->setRGBPointEnable(false);
    const QPoint other = viewPoint({0.35, 0.3});
    QMouseEvent locked(QEvent::MouseMove, other, viewport->mapToGlobal(other), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(viewport, &locked);
    QTRY_COMPARE(m_widget->cursor().shape(), Qt::OpenHandCursor);
}

// Widgets need a full QApplication, which this macro creates. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_CEIEGraphicsView)
#include "tst_ceiegraphicsview.moc"
