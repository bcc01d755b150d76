/*
 * Drives a CEIEGraphicsScene through a real view and checks how mouse, keys and painting change
 * the target triangle. A test names a chromaticity, the helpers turn it into a viewport pixel and
 * send the event, and the test then reads back the triangle, the scene's flags and the recorded
 * signals. The list given to the scene holds the measured gamut at index 0 and the target at index
 * 1. A fresh scene, view and recorder are built before each test, and a test that needs other
 * triangles calls makeScene again.
 */
#include "ceiegraphicsscene.h"
#include "chromapointlocator.h"
#include "chromasets.h"

#include <QtTest>

#include <QGraphicsView>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

ColorTriangleObject triangle(QPointF r, QPointF g, QPointF b, QPointF w, double yr, double yg, double yb, double yw)
{
    ColorTriangleObject t;
    // trianglePoint() yields a reference here, so the setters below write into t itself.
    TrianglePoint &p = t.trianglePoint();
    p.setRedPos(r);
    p.setGreenPos(g);
    p.setBluePos(b);
    p.setWhitePos(w);
    p.setRedLum(yr);
    p.setGreenLum(yg);
    p.setBlueLum(yb);
    p.setWhiteLum(yw);
    return t;
}

// A measured gamut a little wider than sRGB, and sRGB as the target.
ColorTriangleObject measured()
{
    // The white luminance is the sum of the primaries, 300 + 900 + 100 = 1300. The construction
    // tests use that 1300 as the starting point of the fit.
    return triangle({0.68, 0.31}, {0.21, 0.70}, {0.14, 0.05}, {0.31, 0.33}, 300, 900, 100, 1300);
}

ColorTriangleObject target()
{
    // Here too the luminances add up: 212.6 + 715.2 + 72.2 = 1000.
    return triangle({0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.329}, 212.6, 715.2, 72.2, 1000);
}

// Compares each axis on its own with a strict limit; it does not measure a distance.
bool near(QPointF a, QPointF b, double eps = 1e-9)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps;
}

// Records the scene's signals in order; the records are not meta-types, so
// QSignalSpy cannot hold them.
struct Recorder
{
    QList<ColorTriangleObject> gamuts;
    QList<TargetInfoChangedEventArgs> infos;
    QStringList order;

    void attach(CEIEGraphicsScene *scene)
    {
        // The scene is the context object, so the connection ends with the scene, while the lambda
        // holds a plain pointer to this recorder. The recorder must therefore outlive the scene.
        QObject::connect(scene, &CEIEGraphicsScene::signal_colorGamutValueChanged, scene,
                         [this](ColorTriangleObject t) { gamuts << t; order << QStringLiteral("gamut"); });
        QObject::connect(scene, &CEIEGraphicsScene::signal_targetInfoChanged, scene,
                         [this](TargetInfoChangedEventArgs a) { infos << a; order << QStringLiteral("info"); });
        QObject::connect(scene, &CEIEGraphicsScene::signal_mouseRelease, scene,
                         [this] { order << QStringLiteral("release"); });
    }
};

} // namespace

class tst_CEIEGraphicsScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mappingFollowsImageSize();
    void pressInZoneMovesThatVertex();
    void pressOutsideMeasuredChangesNothing();
    void pressInNoZoneMovesNothingButEmits();
    void lockedVerticesOnlySelectCentre();
    void dragStaysInItsZone();
    void dragBeyondMeasuredStopsAtPrimary();
    void arrowKeysAccelerate();
    void arrowWithoutSelectionMovesCrosshairOnly();
    void whitePointModeKeepsWhite();
    void whitePointModeRefusesUnreachableWhite();
    void settingTrianglesChecksNothing();
    void constructionCheck();
    void constructionFitFailsOnNegativeLuminance();
    void paintRoundsWhiteAndReportsTemperature();
    void emptySceneOnlyPaintsImage();
    void crosshairTextSide_data();
    void crosshairTextSide();

private:
    void makeScene(QList<ColorTriangleObject> triangles);
    QPoint viewPoint(QPointF chroma) const;
    void press(QPointF chroma, Qt::MouseButton button = Qt::LeftButton);
    void release(QPointF chroma, Qt::MouseButton button = Qt::LeftButton);
    void move(QPointF chroma, Qt::MouseButtons buttons);
    QPointF chromaAt(QPointF chroma) const;
    void paint();
    // Returns a copy, so a value kept as "before" is not altered by later events. It needs a
    // second triangle in the list and cannot be used after makeScene({}).
    TrianglePoint targetPoint() const { return m_scene->getLsColorTriangleObject().at(1).trianglePoint(); }

    // Declared before the view so that implicit destruction, which runs in reverse order, also
    // removes the view first.
    std::unique_ptr<CEIEGraphicsScene> m_scene;
    std::unique_ptr<QGraphicsView> m_view;
    // Owned by this class through a raw pointer; cleanup() deletes it.
    Recorder *m_recorder = nullptr;
};

void tst_CEIEGraphicsScene::init()
{
    makeScene({measured(), target()});
}

void tst_CEIEGraphicsScene::cleanup()
{
    // The view goes first because it refers to the scene, and the recorder last because the
    // scene's connections point to it.
    m_view.reset();
    m_scene.reset();
    delete m_recorder;
    m_recorder = nullptr;
}

void tst_CEIEGraphicsScene::makeScene(QList<ColorTriangleObject> triangles)
{
    // init() has already built a scene when a test calls this again, so the old objects are
    // released first. On the first call the pointers are null and nothing happens.
    cleanup();
    m_scene.reset(new CEIEGraphicsScene(triangles));
    m_view.reset(new QGraphicsView(m_scene.get()));
    // Scene pixels land on viewport pixels one to one.
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->viewport()->setMouseTracking(true); // as the diagram widget does
    // Larger than the 512 by 512 scene, so no scroll bars appear to shift the mapping.
    m_view->resize(560, 560);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->setFocus();
    m_recorder = new Recorder;
    // Attached after construction, so signals sent while the scene is being built are not in the
    // records.
    m_recorder->attach(m_scene.get());
    paint();
}

QPoint tst_CEIEGraphicsScene::viewPoint(QPointF chroma) const
{
    // The result is a whole pixel, so a chromaticity is usually not hit exactly. (0.60, 0.32) maps
    // to (351, 310.2) and becomes (351, 310), whose y is 173 / 540 = 0.32037. Tests compare with
    // chromaAt() for that reason.
    return m_view->mapFromScene(m_scene->ChromaToCurCoordinate(chroma));
}

QPointF tst_CEIEGraphicsScene::chromaAt(QPointF chroma) const
{
    // The chromaticity of the whole pixel that a press at `chroma` hits.
    return m_scene->CurCoordinateToChroma(m_view->mapToScene(viewPoint(chroma)));
}

void tst_CEIEGraphicsScene::press(QPointF chroma, Qt::MouseButton button)
{
    // Mouse events go to the viewport, the widget that receives them in a scroll area; the key
    // events in the tests go to the view itself.
    QTest::mousePress(m_view->viewport(), button, Qt::NoModifier, viewPoint(chroma));
}

void tst_CEIEGraphicsScene::release(QPointF chroma, Qt::MouseButton button)
{
    QTest::mouseRelease(m_view->viewport(), button, Qt::NoModifier, viewPoint(chroma));
}

void tst_CEIEGraphicsScene::move(QPointF chroma, Qt::MouseButtons buttons)
{
    // QTest moves the real cursor for widgets, which the offscreen platform
    // ignores; the event it would cause is sent directly.
    const QPoint pos = viewPoint(chroma);
    // A move has no button that caused it, hence NoButton; the buttons held down are passed
    // separately and decide between dragging and hovering.
    QMouseEvent event(QEvent::MouseMove, pos, m_view->viewport()->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect can be checked right after the call.
    QApplication::sendEvent(m_view->viewport(), &event);
}

void tst_CEIEGraphicsScene::paint()
{
    // The image is thrown away. The call matters for what painting does to the scene, such as
    // rounding the white point and reporting the temperature.
    QImage image(m_scene->imageWidth(), m_scene->imageHeight(), QImage::Format_ARGB32);
    QPainter painter(&image);
    m_scene->render(&painter);
}

void tst_CEIEGraphicsScene::mappingFollowsImageSize()
{
    QCOMPARE(m_scene->originX(), 27.0);
    QCOMPARE(m_scene->originY(), 483.0);
    QCOMPARE(m_scene->unitLength(), 540);
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 512, 512));
    // x = 27 + 0.5 * 540 = 297 and y = 483 - 0.5 * 540 = 213; y is subtracted because scene
    // coordinates grow downwards.
    QCOMPARE(m_scene->ChromaToCurCoordinate({0.5, 0.5}), QPointF(297, 213));

    m_scene->setImageWidth(440);
    m_scene->setImageHeight(440);
    // The mapping scales with the image: 27 * 440 / 512 = 23.203125 and 483 * 440 / 512 =
    // 415.078125. The unit length would be 464.0625 and is kept as the whole number 464.
    QCOMPARE(m_scene->originX(), 23.203125);
    QCOMPARE(m_scene->originY(), 415.078125);
    QCOMPARE(m_scene->unitLength(), 464);
    QCOMPARE(m_scene->getBackImage()->size(), QSize(440, 440));
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 440, 440));
}

void tst_CEIEGraphicsScene::pressInZoneMovesThatVertex()
{
    const QPointF at(0.60, 0.32);
    const QPointF expected = chromaAt(at);
    press(at);
    QCOMPARE(m_recorder->gamuts.size(), 1);
    const TrianglePoint t = targetPoint();
    QVERIFY(near(t.redPos(), expected));
    QCOMPARE(t.greenPos(), QPointF(0.30, 0.60));
    QVERIFY(m_scene->isVertexSelected());
    QCOMPARE(m_scene->selectedVertex(), AreaRed);
    QVERIFY(m_scene->isLeftPressed());

    // The white follows the primaries; the emitted copy is what the scene holds.
    double yw = 0, xw = 0, yWhite = 0;
    // Each primary is passed as luminance, x, y, and the results come back in the same order
    // through the last three arguments. So yw is the white's luminance, while yWhite is its y
    // coordinate.
    ChromaSets::rgbCxCyToWhiteCxCy(t.redLum(), t.redPos().x(), t.redPos().y(), t.greenLum(), 0.30, 0.60,
                                   t.blueLum(), 0.15, 0.06, yw, xw, yWhite);
    QCOMPARE(t.whitePos(), QPointF(xw, yWhite));
    QCOMPARE(t.whiteLum(), yw);
    const TrianglePoint emitted = m_recorder->gamuts.first().trianglePoint();
    QCOMPARE(emitted.redPos(), t.redPos());
    QCOMPARE(emitted.whitePos(), t.whitePos());

    release(at);
    // The press sends the gamut signal; the release adds the target info and then its own signal,
    // so a receiver of the release has already had the info.
    QCOMPARE(m_recorder->order, QStringList({"gamut", "info", "release"}));
    QVERIFY(!m_scene->isLeftPressed());
    QCOMPARE(m_recorder->infos.first().colorTriangleObject().trianglePoint().redPos(), t.redPos());
}

void tst_CEIEGraphicsScene::pressOutsideMeasuredChangesNothing()
{
    // x = 0.75 lies beyond the measured red at 0.68, the largest x of that triangle. The press
    // still counts as a held left button, but it selects no vertex.
    press({0.75, 0.25});
    QVERIFY(m_recorder->gamuts.isEmpty());
    QCOMPARE(targetPoint().redPos(), QPointF(0.64, 0.33));
    QVERIFY(m_scene->isLeftPressed());
    QVERIFY(!m_scene->isVertexSelected());

    // Right button: no drag.
    press({0.60, 0.32}, Qt::RightButton);
    // The left button was not released before this, so it is the right press that clears the flag.
    QVERIFY(!m_scene->isLeftPressed());
    QVERIFY(m_recorder->gamuts.isEmpty());
}

void tst_CEIEGraphicsScene::pressInNoZoneMovesNothingButEmits()
{
    // A measured gamut reaching into the gap below the blue zone.
    makeScene({triangle({0.70, 0.29}, {0.20, 0.75}, {0.25, 0.0}, {0.3, 0.3}, 300, 900, 100, 1300), target()});
    const QPointF at(0.30, 0.04);
    // Makes sure that the pixel really falls in no colour zone, which the locator reports as 3,
    // before the press is judged. The point is still inside the measured triangle, whose lower
    // edge at x = 0.30 is at y = 0.0322.
    QCOMPARE(int(ChromaPointLocator::judgePointColor(TrianglePoint::convertPointF(chromaAt(at)))), 3);
    press(at);
    // The signal is sent once even though none of the three primaries moves.
    QCOMPARE(m_recorder->gamuts.size(), 1);
    const TrianglePoint t = targetPoint();
    QCOMPARE(t.redPos(), QPointF(0.64, 0.33));
    QCOMPARE(t.greenPos(), QPointF(0.30, 0.60));
    QCOMPARE(t.bluePos(), QPointF(0.15, 0.06));
    QVERIFY(!m_scene->isVertexSelected());
    QCOMPARE(m_scene->selectedVertex(), AreaNone);
}

void tst_CEIEGraphicsScene::lockedVerticesOnlySelectCentre()
{
    // The spy counts from here on, so the single entry expected below covers the presses, the
    // release and the move together.
    QSignalSpy cursors(m_scene.get(), &CEIEGraphicsScene::signal_mouseCursorChange);
    m_scene->setRGBPointEnable(false);
    // centrePos() is in scene coordinates, so it is mapped straight to the view and does not go
    // through viewPoint(), which expects a chromaticity.
    const QPointF centre = m_scene->centrePos();
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(centre));
    QVERIFY(m_scene->isCentreSelected());
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(centre));

    press({0.60, 0.32});
    QVERIFY(!m_scene->isCentreSelected());
    QVERIFY(m_recorder->gamuts.isEmpty());
    QCOMPARE(targetPoint().redPos(), QPointF(0.64, 0.33));

    move({0.5, 0.3}, Qt::NoButton);
    QCOMPARE(cursors.size(), 1);
    QCOMPARE(cursors.first().first().value<QCursor>().shape(), Qt::OpenHandCursor);

    // An arrow key may not move a locked vertex.
    m_scene->setRGBPointEnable(true);
    press({0.60, 0.32});
    QVERIFY(m_scene->isVertexSelected());
    m_scene->setRGBPointEnable(false);
    const QPointF before = targetPoint().redPos();
    QTest::keyPress(m_view.get(), Qt::Key_Left);
    QCOMPARE(targetPoint().redPos(), before);
    // A refused key step raises the out-of-bounds flag, and letting go of the key lowers it again.
    QVERIFY(m_scene->isOutOfBounds());
    QTest::keyRelease(m_view.get(), Qt::Key_Left);
    QVERIFY(!m_scene->isOutOfBounds());
}

void tst_CEIEGraphicsScene::dragStaysInItsZone()
{
    press({0.60, 0.32});
    move({0.58, 0.33}, Qt::LeftButton);
    const QPointF lastRed = chromaAt({0.58, 0.33});
    QVERIFY(near(targetPoint().redPos(), lastRed));
    const int emitted = m_recorder->gamuts.size();
    // One signal comes from the press and one from the move. The refused move into the green zone
    // must leave this count as it is.
    QCOMPARE(emitted, 2);

    // Into the green zone: the red vertex stays, nothing is placed.
    move({0.30, 0.50}, Qt::LeftButton);
    QVERIFY(near(targetPoint().redPos(), lastRed));
    QCOMPARE(targetPoint().greenPos(), QPointF(0.30, 0.60));
    QCOMPARE(m_recorder->gamuts.size(), emitted);

    // Without the button a move only hovers.
    move({0.56, 0.33}, Qt::NoButton);
    QVERIFY(near(targetPoint().redPos(), lastRed));
    QVERIFY(m_scene->isHoverShown());
}

void tst_CEIEGraphicsScene::dragBeyondMeasuredStopsAtPrimary()
{
    press({0.60, 0.32});
    // The pointer is outside the measured triangle, so the vertex goes to the measured red (0.68,
    // 0.31) itself. No pixel rounding enters there, which is why the limit can be as tight as
    // 1e-12.
    move({0.75, 0.30}, Qt::LeftButton);
    QVERIFY(m_scene->isOutOfBounds());
    QVERIFY2(near(targetPoint().redPos(), QPointF(0.68, 0.31), 1e-12),
             qPrintable(QStringLiteral("%1, %2").arg(targetPoint().redPos().x()).arg(targetPoint().redPos().y())));
    release({0.75, 0.30});
    QVERIFY(!m_scene->isOutOfBounds());
}

void tst_CEIEGraphicsScene::arrowKeysAccelerate()
{
    press({0.55, 0.32});
    release({0.55, 0.32});
    QVERIFY(m_scene->isVertexSelected());
    QList<double> steps;
    for (int i = 0; i < 24; ++i) {
        // Steps are measured in scene pixels. Each keyClick includes a release, so the
        // acceleration has to survive releases and depends on repeating the same arrow.
        const double before = m_scene->keyBasePos().x();
        QTest::keyClick(m_view.get(), Qt::Key_Right);
        steps << m_scene->keyBasePos().x() - before;
    }
    QList<double> expected;
    for (int i = 0; i < 12; ++i)
        expected << 0.1;
    // After twelve steps of 0.1 the step grows by 0.1 per key, from 0.2 to 1.1, and then stays
    // there: 12 + 10 + 2 = 24 steps. Together they cover 9.9 pixels, or about 0.018 in x, so red
    // stays well inside the measured gamut.
    for (int k = 2; k <= 11; ++k)
        expected << k * 0.1;
    expected << 1.1 << 1.1;
    QCOMPARE(steps.size(), expected.size());
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY2(std::fabs(steps.at(i) - expected.at(i)) < 1e-6, qPrintable(QString::number(i)));
    QVERIFY(near(targetPoint().redPos(), m_scene->CurCoordinateToChroma(m_scene->keyBasePos())));

    // Another arrow starts again at the smallest step.
    const double y = m_scene->keyBasePos().y();
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    // Up reduces the scene's y, so the old value minus the new one is the positive step.
    QVERIFY(std::fabs(y - m_scene->keyBasePos().y() - 0.1) < 1e-6);
}

void tst_CEIEGraphicsScene::arrowWithoutSelectionMovesCrosshairOnly()
{
    const TrianglePoint before = targetPoint();
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(m_scene->isKeyInput());
    // The crosshair starts at (0, 0) and Down adds one smallest step to y. The step has float
    // precision, hence 0.1f.
    QCOMPARE(m_scene->curPos(), QPointF(0, 0.1f));
    QVERIFY(m_recorder->gamuts.isEmpty());
    QCOMPARE(targetPoint().redPos(), before.redPos());
}

void tst_CEIEGraphicsScene::whitePointModeKeepsWhite()
{
    m_scene->setColorTempertureChecked(true);
    const TrianglePoint before = targetPoint();
    press({0.62, 0.33});
    QCOMPARE(m_recorder->gamuts.size(), 1);
    const TrianglePoint t = targetPoint();
    QCOMPARE(t.whitePos(), before.whitePos());

    // The walk of the white luminance in steps of 10 from the measured white.
    const TrianglePoint m = m_scene->getLsColorTriangleObject().at(0).trianglePoint();
    double yw = 0, unusedX = 0, unusedY = 0;
    ChromaSets::rgbCxCyToWhiteCxCy(m.redLum(), 0.68, 0.31, m.greenLum(), 0.21, 0.70, m.blueLum(), 0.14, 0.05, yw,
                                   unusedX, unusedY);
    double yr = 0, yg = 0, yb = 0;
    // Solves for the three primary luminances that give the fixed white at luminance yw, and
    // lowers yw by 10 until each lies between 0 and its measured maximum. The scene has to arrive
    // at the same four values.
    for (;;) {
        ChromaSets::RGBCxCyFromWhiteCxCy(yr, t.redPos().x(), t.redPos().y(), yg, 0.30, 0.60, yb, 0.15, 0.06, yw,
                                         t.whitePos().x(), t.whitePos().y());
        if (yr >= 0 && yg >= 0 && yb >= 0 && yr <= m.redLum() && yg <= m.greenLum() && yb <= m.blueLum())
            break;
        // Guarantees an end. The solution scales with yw, so a negative primary stays negative at
        // any positive luminance and the walk could otherwise go on below zero.
        QVERIFY(yw >= 10);
        yw -= 10;
    }
    QVERIFY(std::fabs(t.whiteLum() - yw) < 1e-6);
    QVERIFY(std::fabs(t.redLum() - yr) < 1e-6);
    QVERIFY(std::fabs(t.greenLum() - yg) < 1e-6);
    QVERIFY(std::fabs(t.blueLum() - yb) < 1e-6);
}

void tst_CEIEGraphicsScene::whitePointModeRefusesUnreachableWhite()
{
    // A white near the red corner; moving red inwards leaves it outside.
    ColorTriangleObject t = target();
    t.trianglePoint().setWhitePos(QPointF(0.5, 0.35));
    makeScene({measured(), t});
    m_scene->setColorTempertureChecked(true);
    // Taken after construction, whose fit may already have changed the luminances set in target().
    const TrianglePoint before = targetPoint();
    // With red moved to (0.45, 0.40), the largest x in the target triangle is 0.45, so the white
    // at x = 0.5 is outside and no mix of the primaries reaches it.
    press({0.45, 0.40});
    QVERIFY(m_recorder->gamuts.isEmpty());
    QCOMPARE(targetPoint().redPos(), QPointF(0.64, 0.33));
    QCOMPARE(targetPoint().redLum(), before.redLum());
    QCOMPARE(targetPoint().whiteLum(), before.whiteLum());
    QVERIFY(m_scene->isOutOfBounds());
    release({0.45, 0.40});
    QVERIFY(!m_recorder->infos.last().isReasonableData());
}

void tst_CEIEGraphicsScene::settingTrianglesChecksNothing()
{
    QSignalSpy temperatures(m_scene.get(), &CEIEGraphicsScene::signal_colorTempertrueValueChang);
    ColorTriangleObject outside = target();
    // Above the measured green at y = 0.70, so this vertex is outside the measured gamut; the
    // setter must store it unchanged all the same.
    outside.trianglePoint().setGreenPos(QPointF(0.1, 0.85));
    m_scene->setLsColorTriangleObject({measured(), outside});
    QVERIFY(m_recorder->order.isEmpty());
    QCOMPARE(m_scene->getLsColorTriangleObject().at(1).trianglePoint().greenPos(), QPointF(0.1, 0.85));
    QCOMPARE(temperatures.size(), 0);
}

void tst_CEIEGraphicsScene::constructionCheck()
{
    // Target inside: luminances fitted from the measured white, each primary
    // no brighter (per unit y) than the measured one.
    const TrianglePoint fitted = targetPoint();
    const TrianglePoint m = measured().trianglePoint();
    QVERIFY(fitted.redLum() >= 0 && fitted.greenLum() >= 0 && fitted.blueLum() >= 0);
    // Compares luminance divided by y, which is the sum X + Y + Z of a primary, because the two
    // reds have different y. The small addend allows for rounding at the limit.
    QVERIFY(fitted.redLum() / 0.33 <= m.redLum() / 0.31 + 1e-9);
    QVERIFY(fitted.greenLum() / 0.60 <= m.greenLum() / 0.70 + 1e-9);
    QVERIFY(fitted.blueLum() / 0.06 <= m.blueLum() / 0.05 + 1e-9);
    QVERIFY(fitted.whiteLum() > 0 && fitted.whiteLum() <= 1300);
    // The fit lowers the white from 1300 by one percent at a time, so the result is 1300 * 0.99^k
    // and k must be whole. Two steps, for example, give 1274.13.
    const double k = std::log(fitted.whiteLum() / 1300.0) / std::log(0.99);
    QVERIFY(std::fabs(k - std::round(k)) < 1e-6);
    // A release without a press is enough to make the scene send its target info.
    release({0.5, 0.3});
    QVERIFY(m_recorder->infos.last().isReasonableData());
    QCOMPARE(int(m_recorder->infos.last().beyondColorType()), 3);

    // Green outside the measured triangle: reported, luminances untouched.
    ColorTriangleObject outside = target();
    outside.trianglePoint().setGreenPos(QPointF(0.15, 0.80));
    makeScene({measured(), outside});
    QCOMPARE(targetPoint().greenLum(), 715.2);
    QCOMPARE(targetPoint().redLum(), 212.6);
    release({0.5, 0.3});
    // As an int, the reported colour is 1 for the green primary outside; the case above with all
    // of them inside gives 3.
    QCOMPARE(int(m_recorder->infos.last().beyondColorType()), 1);
    QVERIFY(!m_recorder->infos.last().isReasonableData());
}

void tst_CEIEGraphicsScene::constructionFitFailsOnNegativeLuminance()
{
    // The white lies outside the target triangle: some primary would need a
    // negative luminance.
    ColorTriangleObject t = target();
    // x = 0.1 is smaller than the x of each target primary, the least being blue's 0.15, so the
    // white cannot lie inside.
    t.trianglePoint().setWhitePos(QPointF(0.1, 0.5));
    makeScene({measured(), t});
    QCOMPARE(targetPoint().redLum(), 212.6);
    QCOMPARE(targetPoint().greenLum(), 715.2);
    QCOMPARE(targetPoint().blueLum(), 72.2);
    QCOMPARE(targetPoint().whiteLum(), 1300.0); // the starting white luminance stays
    release({0.5, 0.3});
    QVERIFY(!m_recorder->infos.last().isReasonableData());
}

void tst_CEIEGraphicsScene::paintRoundsWhiteAndReportsTemperature()
{
    ColorTriangleObject t = target();
    t.trianglePoint().setWhitePos(QPointF(0.31271234567, 0.32901234567));
    makeScene({measured(), t});
    // Created after makeScene, which paints once itself, so only the paint below is counted.
    QSignalSpy temperatures(m_scene.get(), &CEIEGraphicsScene::signal_colorTempertrueValueChang);
    paint();
    QCOMPARE(temperatures.size(), 1);
    const QPointF white = targetPoint().whitePos();
    // Painting stores the white back in float precision, so the expected value takes the same way
    // through float and is not the literal that was set.
    QCOMPARE(white.x(), double(float(0.31271234567)));
    QCOMPARE(white.y(), double(float(0.32901234567)));
    QCOMPARE(temperatures.first().first().toDouble(), ChromaSets::GetColorTemperature(float(white.x()), float(white.y())));
    QVERIFY(std::fabs(m_scene->colourTemperature() - 6510) < 10);
    const QPointF centre = m_scene->ChromaToCurCoordinate(white);
    QVERIFY(near(m_scene->centrePos(), centre, 1e-3));
}

void tst_CEIEGraphicsScene::emptySceneOnlyPaintsImage()
{
    makeScene({});
    QSignalSpy temperatures(m_scene.get(), &CEIEGraphicsScene::signal_colorTempertrueValueChang);
    QImage painted(512, 512, QImage::Format_ARGB32);
    {
        QPainter painter(&painted);
        m_scene->render(&painter);
    }
    QCOMPARE(temperatures.size(), 0);
    // Both sides are brought to one format so that the comparison is about pixels. Equality means
    // that nothing was drawn over the background.
    QCOMPARE(painted.convertToFormat(QImage::Format_ARGB32), m_scene->getBackImage()->convertToFormat(QImage::Format_ARGB32));
    // With an empty list there is no vertex to find, and the events must pass without a gamut
    // signal.
    press({0.5, 0.3});
    release({0.5, 0.3});
    QVERIFY(m_recorder->gamuts.isEmpty());
}

void tst_CEIEGraphicsScene::crosshairTextSide_data()
{
    QTest::addColumn<QPointF>("chroma");
    QTest::addColumn<int>("side");
    // Sides: 0 left and below, 1 left and above (110 px), 2 right and above, 3 right and below.
    QTest::newRow("x+y>=0.9") << QPointF(0.7, 0.3) << 0;
    // x + y is 0.5 and x - 2y is 0.2, so this point meets the second condition alone.
    QTest::newRow("x-2y>=0.1") << QPointF(0.4, 0.1) << 1;
    QTest::newRow("x+y<=0.3") << QPointF(0.1, 0.1) << 2;
    // x + y is 0.7 and x - 2y is -0.5, so none of the three conditions holds.
    QTest::newRow("otherwise") << QPointF(0.3, 0.4) << 3;
}

void tst_CEIEGraphicsScene::crosshairTextSide()
{
    QFETCH(QPointF, chroma);
    QFETCH(int, side);
    // No triangles, grid or wavelength labels: the only white left is the
    // crosshair and its text.
    makeScene({});
    m_scene->setIsDrawCoordinate(false);
    m_scene->setIsDrawWaveLength(false);
    move(chroma, Qt::NoButton);
    QVERIFY(m_scene->isHoverShown());
    // Takes the same rounding to a pixel as the move, so p is where the crosshair stands.
    const QPoint p = m_view->mapToScene(viewPoint(chroma)).toPoint();

    QImage image(512, 512, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        m_scene->render(&painter);
    }
    // Boxes just above the text baselines, clear of the crosshair lines.
    const QRect boxes[4] = {QRect(p.x() - 98, p.y() + 3, 80, 11), QRect(p.x() - 108, p.y() - 27, 80, 11),
                            QRect(p.x() + 12, p.y() - 27, 80, 11), QRect(p.x() + 12, p.y() + 3, 80, 11)};
    for (int i = 0; i < 4; ++i) {
        int white = 0;
        // Near the edge a box can reach outside the picture: for (0.1, 0.1) p.x() is 81 and box 0
        // would start at -17. Clipping keeps pixel() within range.
        const QRect box = boxes[i].intersected(image.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                // The crosshair's own column and row are left out because they are white too. The
                // limit of 250 accepts text pixels that are slightly blended.
                if (x != p.x() && y != p.y() && qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250)
                    ++white;
            }
        }
        // All four boxes are checked, so the text must appear on the expected side and on no
        // other.
        if (i == side)
            QVERIFY2(white > 0, qPrintable(QString::number(i)));
        else
            QVERIFY2(white == 0, qPrintable(QString::number(i)));
    }
}

// The view is a widget, so this test needs the full application object.
QTEST_MAIN(tst_CEIEGraphicsScene)
#include "tst_ceiegraphicsscene.moc"
