/*
 * Shows the chromaticity diagram in a frame and relays between its scene and the outside.
 * Construction fills the default triangles, builds the scene from them, and then adds the layout
 * and the signal forwarding, each stage using what the one before it created. Afterwards settings
 * go down through the setters to the scene, while the scene's signals come back up and leave
 * through the frame. Wheel and pinch input caught by the inner view also returns to the frame,
 * which holds the one zoom level and turns it into the view's transform.
 */
#include "ceiegraphicsview.h"

#include "ceiegraphicsscene.h"

#include <QGestureEvent>
#include <QHBoxLayout>
#include <QPinchGesture>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace {

// The guards compare with > and <, so the level may pass this limit by one step: from the initial
// 1 in steps of 2 it climbs 47, 49, 51 and stops there.
const double kZoomLimit = 50.0;
const int kZoomStep = 2;

// The primaries get fixed luminances of 900, 1800 and 300; the positions, the white luminance and
// the look come from the caller.
ColorTriangleObject defaultTriangle(QPointF red, QPointF green, QPointF blue, QPointF white, double whiteLum,
                                    const QColor &colour, int width)
{
    ColorTriangleObject triangle;
    TrianglePoint point;
    point.setRedPos(red);
    point.setGreenPos(green);
    point.setBluePos(blue);
    point.setWhitePos(white);
    point.setRedLum(900);
    point.setGreenLum(1800);
    point.setBlueLum(300);
    point.setWhiteLum(whiteLum);
    triangle.setTrianglePoint(point);
    triangle.setForeColor(colour);
    triangle.setTrigleLineWidth(width);
    return triangle;
}

} // namespace

// The cast picks the constructor that takes a parent widget; a bare nullptr would match the one
// that takes a scene as well.
CEIEBaseGraphicsView::CEIEBaseGraphicsView(CEIEGraphicsView *owner) : QGraphicsView(static_cast<QWidget *>(nullptr)), m_owner(owner)
{
    setAttribute(Qt::WA_MouseTracking);
    // The scene has no items, so QGraphicsView would leave its viewport
    // without tracking; the crosshair and cursor follow the pointer only with it.
    viewport()->setMouseTracking(true);
    setProperty("class", QStringLiteral("CEIEGraphicsView"));
}

// Loss of focus is passed to the frame and ends here, without the base handler. A gesture is acted
// on and then still reaches the base class.
bool CEIEBaseGraphicsView::event(QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        m_owner->clearFocus();
        return false;
    }
    if (event->type() == QEvent::Gesture) {
        auto *gesture = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gesture->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
                const double factor = pinch->scaleFactor();
                // The amount of the scale change is not used, so each reported change moves the
                // zoom by a single step.
                m_owner->stepZoom(factor <= m_lastPinchScale);
                m_lastPinchScale = factor;
            }
        }
    }
    return QGraphicsView::event(event);
}

void CEIEBaseGraphicsView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // With Control held the wheel moves one step whatever the size of the delta; accepting the
    // event keeps it from going on to the parent widget.
    m_owner->stepZoom(event->angleDelta().y() >= 0);
    event->accept();
}

CEIEGraphicsView::CEIEGraphicsView(QWidget *parent) : QFrame(parent)
{
    initData();
    buildUI();

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_baseGraphicsView);
    // Installing the layout makes the frame the parent of the inner view, which was created
    // without one, so the frame deletes it from then on.
    setLayout(layout);

    // Cursor requests come from inside the scene's event handlers; they are
    // applied on the next pass of the event loop.
    connect(m_scene, &CEIEGraphicsScene::signal_mouseCursorChange, this, &CEIEGraphicsView::slot_mouseCursorChange,
            Qt::QueuedConnection);
    // These connections lead from signal to signal and are not queued: receivers run inside the
    // scene's own handler, before it continues.
    connect(m_scene, &CEIEGraphicsScene::signal_addCxCyPoint, this, &CEIEGraphicsView::signal_addCxCyPoint);
    connect(m_scene, &CEIEGraphicsScene::signal_colorTempertrueValueChang, this,
            &CEIEGraphicsView::signal_colorTempertrueValueChang);
    connect(m_scene, &CEIEGraphicsScene::signal_targetInfoChanged, this, &CEIEGraphicsView::signal_targetInfoChanged);
    connect(m_scene, &CEIEGraphicsScene::signal_triangleObjecIinitialized, this,
            &CEIEGraphicsView::signal_triangleObjecIinitialized);
    connect(m_scene, &CEIEGraphicsScene::signal_colorGamutValueChanged, this,
            &CEIEGraphicsView::signal_colorGamutValueChanged);
    connect(m_scene, &CEIEGraphicsScene::signal_mouseRelease, this, &CEIEGraphicsView::signal_mouseRelease);
}

CEIEGraphicsView::~CEIEGraphicsView()
{
    // QGraphicsView does not own its scene and the scene was given no parent, so it is deleted by
    // hand. The inner view outlives this body and is detached first.
    m_baseGraphicsView->setScene(nullptr);
    delete m_scene;
}

void CEIEGraphicsView::initData()
{
    m_lsColorTriangleObject.append(defaultTriangle({0.69, 0.30}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}, 0,
                                                   QColor(255, 255, 255, 255), 3));
    m_lsColorTriangleObject.append(defaultTriangle({0.67, 0.34}, {0.17, 0.74}, {0.13, 0.08}, {0.135, 0.088}, 0,
                                                   QColor(0, 255, 255, 255), 3));
    // The white luminance of 3000 equals the sum of the primaries, 900 + 1800 + 300; the two
    // triangles before it start with 0.
    m_lsColorTriangleObject.append(defaultTriangle({0.683, 0.305}, {0.19, 0.71}, {0.135, 0.088}, {0.135, 0.088},
                                                   3000, QColor(0, 0, 0, 255), 1));
}

void CEIEGraphicsView::buildUI()
{
    m_baseGraphicsView = new CEIEBaseGraphicsView(this);
    m_scene = new CEIEGraphicsScene(m_lsColorTriangleObject);
    m_baseGraphicsView->setScene(m_scene);
}

void CEIEGraphicsView::applyScale()
{
    // Equal steps give equal zoom ratios: level 50 doubles the size, -50 halves it, 0 is 1:1. The
    // transform is replaced, not multiplied, so rounding does not build up over many steps.
    const double scale = std::pow(2.0, m_zoomLevel / 50.0);
    m_baseGraphicsView->setTransform(QTransform::fromScale(scale, scale));
}

void CEIEGraphicsView::stepZoom(bool in)
{
    if (in) {
        if (m_zoomLevel > kZoomLimit)
            return;
        m_zoomLevel += kZoomStep;
    } else {
        if (m_zoomLevel < -kZoomLimit)
            return;
        m_zoomLevel -= kZoomStep;
    }
    applyScale();
}

// A step of 0 passes the limit check and just applies the current scale again.
void CEIEGraphicsView::zoomIn(int step)
{
    if (step != 0 && m_zoomLevel > kZoomLimit)
        return;
    m_zoomLevel += step;
    applyScale();
}

void CEIEGraphicsView::zoomOut(int step)
{
    if (step != 0 && m_zoomLevel < -kZoomLimit)
        return;
    m_zoomLevel -= step;
    applyScale();
}

// The copy kept here serves the getter, while the scene does the work with its own; the two stay
// equal only as long as changes come through this setter.
void CEIEGraphicsView::setImageWidth(int width)
{
    m_imageWidth = width;
    m_scene->setImageWidth(width);
}

void CEIEGraphicsView::setImageHeight(int height)
{
    m_imageHeight = height;
    m_scene->setImageHeight(height);
}

void CEIEGraphicsView::setIsDrawCoordinate(bool draw)
{
    m_isDrawCoordinate = draw;
    m_scene->setIsDrawCoordinate(draw);
}

void CEIEGraphicsView::setIsDrawBBRLine(bool draw)
{
    m_isDrawBBRLine = draw;
    m_scene->setIsDrawBBRLine(draw);
}

void CEIEGraphicsView::setIsDrawWaveLength(bool draw)
{
    m_isDrawWaveLength = draw;
    m_scene->setIsDrawWaveLength(draw);
}

void CEIEGraphicsView::setLsColorTempertureValuePoints(QList<int> kelvins)
{
    m_lsColorTempertureValuePoints = kelvins;
    m_scene->setLsColorTempertureValuePoints(kelvins);
}

void CEIEGraphicsView::setLsColorTriangleObject(QList<ColorTriangleObject> triangles)
{
    // Lists that already share their data need no assignment; the scene is handed the list in
    // either case.
    if (!m_lsColorTriangleObject.isSharedWith(triangles))
        m_lsColorTriangleObject = triangles;
    m_scene->setLsColorTriangleObject(triangles);
}

void CEIEGraphicsView::setColorTempertureChecked(bool checked)
{
    m_scene->setColorTempertureChecked(checked);
}

void CEIEGraphicsView::setRGBPointEnable(bool enable)
{
    // Panning and moving vertices both use a left drag, so the hand drag is on only while the
    // vertices are locked.
    m_baseGraphicsView->setDragMode(enable ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
    m_scene->setRGBPointEnable(enable);
}

void CEIEGraphicsView::slot_mouseCursorChange(QCursor mouseCursorStyle)
{
    unsetCursor();
    // The cursor is set on the frame; child widgets without a cursor of their own show it too.
    setCursor(mouseCursorStyle);
}
