/*
 * Keeps the picture of the chromaticity diagram and lets the mouse and the arrow keys move the
 * corners of a target triangle over it. Entry 0 of the triangle list is the measured triangle,
 * which bounds the moves, and entry 1 is the target. A press, a drag or an arrow key sets m_curPos
 * in scene coordinates; AddLedColorAndPoint then places the vertex of the colour zone found there,
 * works out the white or the luminances anew and signals the change. The coordinate mapping
 * depends on the picture's size, so getBitMap renews both together.
 */
#include "ceiegraphicsscene.h"

#include "chromadiagramlog.h"
#include "chromapointlocator.h"
#include "chromasets.h"
#include "drawceipicture.h"
#include "chromanumeric.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QKeyEvent>

#include <cmath>

namespace {

// Luminances of the three target primaries for a kept white: the largest
// white luminance of start, start - 10, start - 20, ... (not below 10) at
// which every primary is non-negative and no brighter than the measured one.
// The luminances grow in proportion to the white's, so the walk starts a step
// or two above the answer rather than at the top.
bool fitLuminancesToWhite(const TrianglePoint &target, const TrianglePoint &measured, double start,
                          double &yw, double &yr, double &yg, double &yb)
{
    // Steps of 10 never bring an infinite start down, and NaN fails every comparison, so both are
    // refused at once.
    if (!std::isfinite(start))
        return false;
    const double xw = target.whitePos().x();
    const double yWhite = target.whitePos().y();
    double ur = 0.0;
    double ug = 0.0;
    double ub = 0.0;
    // Asked for a white luminance of 1, the solver gives each primary's luminance per unit of
    // white. A negative share stays negative at every brightness, so no step down could help.
    ChromaSets::RGBCxCyFromWhiteCxCy(ur, target.redPos().x(), target.redPos().y(), ug, target.greenPos().x(),
                                     target.greenPos().y(), ub, target.bluePos().x(), target.bluePos().y(), 1.0,
                                     xw, yWhite);
    if (!std::isfinite(ur) || !std::isfinite(ug) || !std::isfinite(ub) || ur < 0.0 || ug < 0.0 || ub < 0.0)
        return false;
    // The tightest bound wins: a measured red of 200 with a share of 0.25 allows a white of at
    // most 800. A share of 0 sets no bound and must not become a divisor.
    double limit = start;
    if (ur > 0.0)
        limit = qMin(limit, measured.redLum() / ur);
    if (ug > 0.0)
        limit = qMin(limit, measured.greenLum() / ug);
    if (ub > 0.0)
        limit = qMin(limit, measured.blueLum() / ub);
    // The jump keeps to the grid of start minus multiples of 10. With start 1000 and limit 755 it
    // takes off 10 * (24 - 1) and begins at 770; 770 and 760 fail and 750 fits. The spare steps
    // leave the decision to the check in the loop, whatever the divisions rounded.
    yw = start;
    if (std::isfinite(limit) && start - limit > 20.0)
        yw = start - 10.0 * (std::floor((start - limit) / 10.0) - 1.0);

    // The jump leaves a few passes to do; the fixed count ends the walk in any case.
    for (int pass = 0; pass < 64; ++pass) {
        ChromaSets::RGBCxCyFromWhiteCxCy(yr, target.redPos().x(), target.redPos().y(), yg, target.greenPos().x(),
                                         target.greenPos().y(), yb, target.bluePos().x(), target.bluePos().y(), yw,
                                         xw, yWhite);
        if (yw > 0.0 && yr >= 0.0 && yg >= 0.0 && yb >= 0.0 && yr <= measured.redLum()
            && yg <= measured.greenLum() && yb <= measured.blueLum())
            return true;
        // Another step would go below zero, where no white is left to find.
        if (yw < 10.0)
            return false;
        yw -= 10.0;
    }
    return false;
}

} // namespace

// The drawer has to exist before getBitMap, which draws with it. Only corner positions go into
// m_measuredTriangle, as it serves the hit tests; measured luminances are read from the list.
CEIEGraphicsScene::CEIEGraphicsScene(QList<ColorTriangleObject> triangles)
    : QGraphicsScene(nullptr), m_lsColorTriangleObject(triangles)
{
    m_drawCEIPicture = new DrawCEIPicture(nullptr);
    getBitMap();
    if (!m_lsColorTriangleObject.isEmpty()) {
        const TrianglePoint &measured = m_lsColorTriangleObject.at(0).trianglePoint();
        m_measuredTriangle.setRedPos(measured.redPos());
        m_measuredTriangle.setGreenPos(measured.greenPos());
        m_measuredTriangle.setBluePos(measured.bluePos());
    }
    SetCentreTriangle();
    SetControlGraphData();
}

CEIEGraphicsScene::~CEIEGraphicsScene()
{
    delete m_backImage;
    delete m_drawCEIPicture;
}

// Replaces the owned picture and all that depends on its size. The mapping follows at once, as a
// click converted with the old one would land on another chromaticity. Each setter of a size or
// drawing option comes through here and so costs a full redraw.
void CEIEGraphicsScene::getBitMap()
{
    delete m_backImage;
    m_backImage = m_drawCEIPicture->drawCEIPicture(m_imageWidth, m_imageHeight, m_isDrawCoordinate,
                                                   m_isDrawBBRLine, m_isDrawWaveLength,
                                                   m_lsColorTempertureValuePoints);
    setSceneRect(0, 0, m_imageWidth, m_imageHeight);
    CoordinateTransformation(m_backImage->width(), m_backImage->height());
    update();
}

// A caller that sets the width and then the height draws twice, the first time with the old
// height.
void CEIEGraphicsScene::setImageWidth(int width)
{
    m_imageWidth = width;
    getBitMap();
}

void CEIEGraphicsScene::setImageHeight(int height)
{
    m_imageHeight = height;
    getBitMap();
}

void CEIEGraphicsScene::setIsDrawCoordinate(bool draw)
{
    m_isDrawCoordinate = draw;
    getBitMap();
}

void CEIEGraphicsScene::setIsDrawBBRLine(bool draw)
{
    m_isDrawBBRLine = draw;
    getBitMap();
}

void CEIEGraphicsScene::setIsDrawWaveLength(bool draw)
{
    m_isDrawWaveLength = draw;
    getBitMap();
}

void CEIEGraphicsScene::setLsColorTempertureValuePoints(QList<int> kelvins)
{
    m_lsColorTempertureValuePoints = kelvins;
    getBitMap();
}

// The measured corners are copied at once, the target's only by SetCentreTriangle on a later move
// inside the measured triangle. An empty list leaves the earlier measured copy in place; presses
// and moves then return before they test against it.
void CEIEGraphicsScene::setLsColorTriangleObject(QList<ColorTriangleObject> triangles)
{
    m_lsColorTriangleObject = triangles;
    update();
    if (!m_lsColorTriangleObject.isEmpty()) {
        const TrianglePoint &measured = m_lsColorTriangleObject.at(0).trianglePoint();
        m_measuredTriangle.setRedPos(measured.redPos());
        m_measuredTriangle.setGreenPos(measured.greenPos());
        m_measuredTriangle.setBluePos(measured.bluePos());
    }
}

// The layout is given for a 512 by 512 picture: origin at (27, 483) and 540 pixels per unit of
// chromaticity. A 1024 by 1024 picture gets (54, 966) and 1080. The unit comes from the width
// alone and serves both axes.
void CEIEGraphicsScene::CoordinateTransformation(int width, int height)
{
    const float fx = float(width) / 512.0f;
    const float fy = float(height) / 512.0f;
    m_originX = fx * 27.0f;
    m_originY = fy * 483.0f;
    m_unitLength = int(fx * 540.0f);
}

// Scene y grows downwards and chromaticity y upwards, hence the subtraction. On a 512 by 512
// picture (0.3, 0.3) falls on (189, 321).
QPointF CEIEGraphicsScene::ChromaToCurCoordinate(QPointF chroma) const
{
    return QPointF(chroma.x() * m_unitLength + m_originX, m_originY - chroma.y() * m_unitLength);
}

// Reverse of ChromaToCurCoordinate; the two have to change together, or a placed vertex would
// appear away from the pointer.
QPointF CEIEGraphicsScene::CurCoordinateToChroma(QPointF scenePos) const
{
    return QPointF((scenePos.x() - m_originX) / m_unitLength, (m_originY - scenePos.y()) / m_unitLength);
}

PointF CEIEGraphicsScene::convertPointF(QPointF point)
{
    return TrianglePoint::convertPointF(point);
}

bool CEIEGraphicsScene::LimitInRectangle(QPointF scenePos) const
{
    const float f = float(m_imageWidth) / 512.0f;
    return scenePos.x() >= toSinglePrecision(m_originX) && scenePos.y() >= 48.0 && scenePos.x() <= double(f * 460.0f)
        && scenePos.y() <= double(f * 487.0f);
}

bool CEIEGraphicsScene::inMeasuredTriangle(QPointF scenePos) const
{
    return ChromaPointLocator::pointInFences(convertPointF(CurCoordinateToChroma(scenePos)),
                                             m_measuredTriangle.toArray(), 3);
}

// Reads the copy in m_targetTriangle, so SetCentreTriangle has to run first once the target has
// moved.
bool CEIEGraphicsScene::inTargetTriangle(QPointF scenePos) const
{
    return ChromaPointLocator::pointInFences(convertPointF(CurCoordinateToChroma(scenePos)),
                                             m_targetTriangle.toArray(), 3);
}

// Copies positions only; without a target in the list the last copy stays.
void CEIEGraphicsScene::SetCentreTriangle()
{
    if (m_lsColorTriangleObject.size() < 2)
        return;
    const TrianglePoint &target = m_lsColorTriangleObject.at(1).trianglePoint();
    m_targetTriangle.setRedPos(target.redPos());
    m_targetTriangle.setGreenPos(target.greenPos());
    m_targetTriangle.setBluePos(target.bluePos());
}

// While mouse operation is on, every button records the position, but only a left press inside the
// measured triangle goes on to select or place something. A left press elsewhere keeps the earlier
// selection.
void CEIEGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_isMouseOper)
        return;
    m_isKeyInput = false;
    m_curPos = event->scenePos();
    if (event->button() != Qt::LeftButton) {
        m_isLeftPressed = false;
        return;
    }
    m_isLeftPressed = true;
    // While the vertices are locked the view may pan with the press.
    if (m_pointEditMode == 0)
        event->accept();
    else
        event->ignore();
    if (m_lsColorTriangleObject.isEmpty() || !inMeasuredTriangle(m_curPos))
        return;
    m_isOutOfBounds = false;
    qCDebug(lcChromaDiagram) << "benabled" << true;
    MouseClickAire(m_curPos);
    MouseSelectedPoint(m_curPos);
}

// Fixes the colour zone of the press for the drag that follows. GetSelectedEllipseSign and
// ComparePointPosition go by this mark, not by the pointer's present zone, to choose the measured
// corner and edges that hold the vertex.
void CEIEGraphicsScene::MouseClickAire(QPointF scenePos)
{
    const baseCommon::LEDColorType zone =
        ChromaPointLocator::judgePointColor(convertPointF(CurCoordinateToChroma(scenePos)));
    if (m_lsColorTriangleObject.size() >= 2) {
        switch (zone) {
        case baseCommon::LEDRed: m_pressZoneMark = TabRed; break;
        case baseCommon::LEDGreen: m_pressZoneMark = TabGreen; break;
        case baseCommon::LEDBlue: m_pressZoneMark = TabBlue; break;
        default: m_pressZoneMark = TabNone; break;
        }
    }
    qCDebug(lcChromaDiagram) << "ledColor........................." << int(zone);
}

// The centre mark is tested first and wins where it overlaps a vertex mark; selecting it places
// nothing. Otherwise the press need not hit a mark: AddLedColorAndPoint moves the vertex of the
// zone under the pointer there at once.
void CEIEGraphicsScene::MouseSelectedPoint(QPointF scenePos)
{
    if (IsSelectedCenterEllipes(scenePos)) {
        m_selectedVertex = AreaNone;
        m_isVertexSelected = false;
        m_isCentreSelected = true;
        update();
        return;
    }
    m_isCentreSelected = false;
    if (m_pointEditMode != 0)
        return;
    // With a target present, AddLedColorAndPoint overwrites the selection made here; the result
    // itself only goes to the log.
    const bool onMark = IsClickEllipseSign(scenePos);
    qCDebug(lcChromaDiagram) << "IsClickEllipseSign(point)........." << onMark;
    AddLedColorAndPoint();
}

// A centre at 100 takes in 93 to 106, as the 14 pixels of the QRect include its first and last
// one.
bool CEIEGraphicsScene::IsSelectedCenterEllipes(QPointF scenePos)
{
    const QRect square(truncToInt(m_centrePos.x() - 7), truncToInt(m_centrePos.y() - 7), 14, 14);
    return square.contains(QPoint(int(scenePos.x()), int(scenePos.y())));
}

// Sets the selection as well as answering. The first hit among red, green and blue wins, and a
// vertex at 100 takes in 94 to 105. A miss clears the vertex selection but leaves the centre's as
// it is.
bool CEIEGraphicsScene::IsClickEllipseSign(QPointF scenePos)
{
    if (m_lsColorTriangleObject.size() >= 2) {
        const TrianglePoint &target = m_lsColorTriangleObject.at(1).trianglePoint();
        const QPointF vertices[3] = {target.redPos(), target.greenPos(), target.bluePos()};
        const ColorArea areas[3] = {AreaRed, AreaGreen, AreaBlue};
        const QPoint point(int(scenePos.x()), int(scenePos.y()));
        for (int i = 0; i < 3; ++i) {
            const QPointF v = ChromaToCurCoordinate(vertices[i]);
            if (QRect(int(v.x() - 6), int(v.y() - 6), 12, 12).contains(point)) {
                m_selectedVertex = areas[i];
                m_isVertexSelected = true;
                m_isCentreSelected = false;
                return true;
            }
        }
    }
    m_selectedVertex = AreaNone;
    m_isVertexSelected = false;
    return false;
}

// White comes last, so a vertex wins over the centre for hovering, while MouseSelectedPoint
// prefers the centre.
void CEIEGraphicsScene::IsEllipseAire(QPointF scenePos)
{
    m_hoverMark = TabNone;
    if (m_lsColorTriangleObject.size() < 2)
        return;
    const TrianglePoint &target = m_lsColorTriangleObject.at(1).trianglePoint();
    const QPointF marks[4] = {ChromaToCurCoordinate(target.redPos()), ChromaToCurCoordinate(target.greenPos()),
                              ChromaToCurCoordinate(target.bluePos()), m_centrePos};
    const TabSelectedType types[4] = {TabRed, TabGreen, TabBlue, TabWhite};
    const QPoint point(int(scenePos.x()), int(scenePos.y()));
    for (int i = 0; i < 4; ++i) {
        if (QRect(int(marks[i].x() - 6), int(marks[i].y() - 6), 12, 12).contains(point)) {
            m_hoverMark = types[i];
            return;
        }
    }
}

// Puts the vertex of the zone under m_curPos at that point and brings the rest of the target into
// line with it. Callers set m_curPos first; a drag or key step calls this only while the zone
// still equals m_placeZone. The new point also becomes the base of the next arrow key step, so
// that steps add up.
void CEIEGraphicsScene::AddLedColorAndPoint()
{
    const QPointF p = CurCoordinateToChroma(m_curPos);
    const baseCommon::LEDColorType zone = ChromaPointLocator::judgePointColor(convertPointF(p));
    const QPointF previousBase = m_keyBasePos;
    m_placeZone = zone;
    m_keyBasePos = m_curPos;
    if (m_lsColorTriangleObject.size() < 2) {
        update();
        return;
    }

    TrianglePoint &target = m_lsColorTriangleObject[1].trianglePoint();
    // Copy to fall back on, since the vertex moves before it is known whether any luminances suit
    // it.
    const TrianglePoint before = target;
    switch (zone) {
    case baseCommon::LEDRed:
        target.setRedPos(p);
        m_selectedVertex = AreaRed;
        m_isVertexSelected = true;
        break;
    case baseCommon::LEDGreen:
        target.setGreenPos(p);
        m_selectedVertex = AreaGreen;
        m_isVertexSelected = true;
        break;
    case baseCommon::LEDBlue:
        target.setBluePos(p);
        m_selectedVertex = AreaBlue;
        m_isVertexSelected = true;
        break;
    // Outside the three colour zones no vertex moves, yet the calculation below still runs.
    default:
        m_selectedVertex = AreaNone;
        m_isVertexSelected = false;
        break;
    }

    const TrianglePoint measured = m_lsColorTriangleObject.at(0).trianglePoint();
    // With the colour temperature unchecked the target's luminances stay and its white follows
    // from the corners. In the other branch the white's position stays and the luminances have to
    // follow.
    if (!m_colorTempertureChecked) {
        double yw = 0.0;
        double xw = 0.0;
        double yWhite = 0.0;
        ChromaSets::rgbCxCyToWhiteCxCy(target.redLum(), target.redPos().x(), target.redPos().y(),
                                       target.greenLum(), target.greenPos().x(), target.greenPos().y(),
                                       target.blueLum(), target.bluePos().x(), target.bluePos().y(), yw, xw, yWhite);
        target.setWhiteLum(yw);
        target.setWhitePos(QPointF(xw, yWhite));
    } else {
        // The white of the measured primaries at their measured luminances is the top from which
        // the search comes down; its chromaticity is not needed.
        double start = 0.0;
        double unusedX = 0.0;
        double unusedY = 0.0;
        ChromaSets::rgbCxCyToWhiteCxCy(measured.redLum(), measured.redPos().x(), measured.redPos().y(),
                                       measured.greenLum(), measured.greenPos().x(), measured.greenPos().y(),
                                       measured.blueLum(), measured.bluePos().x(), measured.bluePos().y(), start,
                                       unusedX, unusedY);
        double yw = 0.0;
        double yr = 0.0;
        double yg = 0.0;
        double yb = 0.0;
        if (!fitLuminancesToWhite(target, measured, start, yw, yr, yg, yb)) {
            // No luminances reach the kept white with these primaries: the
            // vertex stays where it was rather than hand on negative or
            // too bright luminances.
            target = before;
            // Without this the next arrow key would step from the refused point.
            m_keyBasePos = previousBase;
            m_isOutOfBounds = true;
            // The flag stays down until a later placement succeeds, and goes out with the target
            // info on a left release.
            m_targetInfoArgs.setIsReasonableData(false);
            update();
            return;
        }
        target.setRedLum(yr);
        target.setGreenLum(yg);
        target.setBlueLum(yb);
        target.setWhiteLum(yw);
    }

    m_targetInfoArgs.setIsReasonableData(true);
    update();
    qCDebug(lcChromaDiagram) << "ColourTemperature-*-:" << truncToInt(m_targetInfoArgs.colourTemperature());
    // Reached only after a successful placement, so a refused one sends no change.
    emit signal_colorGamutValueChanged(m_lsColorTriangleObject.at(1));
}

// Follows the pointer for the hover display and drags a vertex only with the left button down, the
// centre not selected and edit mode 0. Edit mode 2 shows the hand cursor and leaves all positions
// alone.
void CEIEGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (m_pointEditMode == 2) {
        update();
        emit signal_mouseCursorChange(QCursor(Qt::OpenHandCursor));
        return;
    }
    if (pos != m_hoverPos) {
        m_isKeyInput = false;
        if (LimitInRectangle(pos)) {
            m_hoverPos = pos;
            update();
            m_isHoverShown = true;
            emit signal_mouseCursorChange(QCursor(Qt::CrossCursor));
        } else {
            m_isHoverShown = false;
            emit signal_mouseCursorChange(QCursor(Qt::ArrowCursor));
        }
    }
    if (m_lsColorTriangleObject.isEmpty())
        return;
    m_curPos = pos;
    const bool leftDown = event->buttons() & Qt::LeftButton;

    if (inMeasuredTriangle(pos)) {
        // Renews the copy that inTargetTriangle reads next; otherwise the test would use the
        // corners from before the last placement.
        SetCentreTriangle();
        m_isDragInTarget = inTargetTriangle(pos) && m_isLeftPressed;
        IsEllipseAire(pos);
        if (m_isDragInTarget)
            update();
        if (!leftDown)
            return;
        // A drag ends a run of arrow key presses, so the next run starts at the smallest step.
        ClearSpeedUpStep();
        if (m_isCentreSelected || m_pointEditMode != 0)
            return;
        m_isOutOfBounds = false;
    } else {
        if (!leftDown || m_isCentreSelected)
            return;
        ClearSpeedUpStep();
        if (m_pointEditMode != 0)
            return;
        // Where a cut is found, m_curPos moves back to the measured triangle's border, so a vertex
        // dragged past an edge slides along it.
        GetSelectedEllipseSign(pos);
        m_isOutOfBounds = true;
    }

    // A drag that crosses into another colour's zone places nothing there; otherwise it would let
    // go of the held vertex and pull the other one along.
    if (m_lsColorTriangleObject.size() >= 2
        && ChromaPointLocator::judgePointColor(convertPointF(CurCoordinateToChroma(m_curPos))) == m_placeZone)
        AddLedColorAndPoint();
}

// Draws a line from a neighbouring target vertex to the pointer and cuts it with a measured edge
// chosen by the pointer's side. For green, a pointer left of the measured green corner takes the
// line from target red and the edge green to blue; any other takes the line from target blue and
// the edge red to green.
void CEIEGraphicsScene::GetSelectedEllipseSign(QPointF scenePos)
{
    if (m_lsColorTriangleObject.size() < 2)
        return;
    const QPointF p = CurCoordinateToChroma(scenePos);
    const TrianglePoint &m = m_lsColorTriangleObject.at(0).trianglePoint();
    const TrianglePoint &t = m_lsColorTriangleObject.at(1).trianglePoint();
    QPointF a;
    QPointF c;
    QPointF d;
    switch (m_pressZoneMark) {
    case TabGreen:
        if (p.x() < m.greenPos().x()) {
            a = t.redPos(), c = m.greenPos(), d = m.bluePos();
        } else {
            a = t.bluePos(), c = m.redPos(), d = m.greenPos();
        }
        break;
    case TabBlue:
        if (p.x() <= m.bluePos().x()) {
            a = t.redPos(), c = m.bluePos(), d = m.greenPos();
        } else {
            a = t.greenPos(), c = m.bluePos(), d = m.redPos();
        }
        break;
    case TabRed:
        if (p.y() < m.redPos().y()) {
            a = t.greenPos(), c = m.redPos(), d = m.bluePos();
        } else {
            a = t.bluePos(), c = m.redPos(), d = m.greenPos();
        }
        break;
    default:
        return;
    }
    QPointF cut;
    if (!GetIntersectionPoint(a, p, c, d, cut))
        return;
    m_curPos = ChromaToCurCoordinate(ComparePointPosition(cut));
}

// Cuts the endless lines a-p and c-d by slope and intercept. For a (0.6, 0.3), p (0.2, 0.7), c
// (0.3, 0.7) and d (0.1, 0.1) the slopes are -1 and 3 and the cut is (0.275, 0.625). A vertical
// line would divide by zero and parallel lines have no single cut; both give false and leave the
// result untouched.
bool CEIEGraphicsScene::GetIntersectionPoint(QPointF a, QPointF p, QPointF c, QPointF d, QPointF &result) const
{
    const double dx1 = toSinglePrecision(a.x() - p.x());
    const double dx2 = toSinglePrecision(c.x() - d.x());
    if (dx1 == 0.0 || dx2 == 0.0)
        return false;
    const double k1 = (a.y() - p.y()) / dx1;
    const double k2 = (c.y() - d.y()) / dx2;
    if (k1 == k2)
        return false;
    const double b1 = a.y() - k1 * a.x();
    const double x = ((c.y() - k2 * c.x()) - b1) / (k1 - k2);
    const double y = k1 * x + b1;
    result = toSinglePrecision(QPointF(x, y));
    return true;
}

// A cut of endless lines may lie beyond the end of the edge, so one past the pressed colour's own
// corner is pulled back to it. With measured green at y 0.7, a cut at y 0.72 becomes the green
// corner.
QPointF CEIEGraphicsScene::ComparePointPosition(QPointF point) const
{
    const TrianglePoint &m = m_lsColorTriangleObject.at(0).trianglePoint();
    switch (m_pressZoneMark) {
    case TabGreen:
        if (point.y() > m.greenPos().y())
            return m.greenPos();
        break;
    case TabBlue:
        if (point.y() < m.bluePos().y())
            return m.bluePos();
        break;
    case TabRed:
        if (point.x() > m.redPos().x())
            return m.redPos();
        break;
    default:
        break;
    }
    return point;
}

// Only a left release reports. The info takes over the target, if there is one, before it is sent,
// and it is sent ahead of the plain release signal.
void CEIEGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_isOutOfBounds = false;
    if (event->button() == Qt::RightButton) {
        m_selectedVertex = AreaNone;
    } else if (event->button() == Qt::LeftButton) {
        if (m_lsColorTriangleObject.size() >= 2)
            m_targetInfoArgs.setColorTriangleObject(m_lsColorTriangleObject.at(1));
        m_targetInfoArgs.setColourTemperature(m_colourTemperature);
        emit signal_targetInfoChanged(m_targetInfoArgs);
        emit signal_mouseRelease();
    }
    update();
    m_isLeftPressed = false;
    event->accept();
}

// Gives the length of one arrow step in scene units. Counted from a reset, presses 1 to 12 of one
// key move 0.1, the 13th 0.2, and so on up to 1.1 from the 22nd. Another arrow key starts again at
// 0.1. Releasing the key resets nothing, so single taps count like a held key.
float CEIEGraphicsScene::SpeedUpThePace(Qt::Key key)
{
    float step = 0.1f;
    if (m_keyPressCount >= 11 && key == m_lastArrowKey) {
        if (m_speedUpStep < 11) {
            step = float(m_speedUpStep + 1) * 0.1f;
            ++m_speedUpStep;
        } else {
            step = 11 * 0.1f;
        }
    } else if (key != m_lastArrowKey) {
        m_keyPressCount = 0;
        m_speedUpStep = 0;
    }
    m_lastArrowKey = key;
    return step;
}

void CEIEGraphicsScene::ClearSpeedUpStep()
{
    m_keyPressCount = 0;
    m_speedUpStep = 0;
}

// A step out of the measured triangle is refused, not held to the border as in a drag.
// m_keyBasePos stays, so the next key starts from the last placed point.
void CEIEGraphicsScene::MoveEllipseSign()
{
    if (!inMeasuredTriangle(m_curPos) || m_pointEditMode != 0) {
        m_isOutOfBounds = true;
        update();
        return;
    }
    m_isOutOfBounds = false;
    if (m_lsColorTriangleObject.size() >= 2
        && ChromaPointLocator::judgePointColor(convertPointF(CurCoordinateToChroma(m_curPos))) == m_placeZone)
        AddLedColorAndPoint();
}

void CEIEGraphicsScene::keyPressEvent(QKeyEvent *event)
{
    m_isKeyInput = true;
    const auto key = static_cast<Qt::Key>(event->key());
    QPointF offset;
    bool arrow = true;
    switch (key) {
    case Qt::Key_Left: offset = QPointF(-SpeedUpThePace(key), 0); break;
    case Qt::Key_Up: offset = QPointF(0, -SpeedUpThePace(key)); break;
    case Qt::Key_Right: offset = QPointF(SpeedUpThePace(key), 0); break;
    case Qt::Key_Down: offset = QPointF(0, SpeedUpThePace(key)); break;
    default: arrow = false; break;
    }

    if (arrow) {
        // Steps start at the key base and not at the pointer, which may have moved on since the
        // last placement.
        m_curPos = m_keyBasePos + offset;
        if (m_isVertexSelected) {
            MoveEllipseSign();
        } else if (m_isCentreSelected) {
            // With the centre selected the step starts at its mark; m_centrePos itself does not
            // change here.
            m_keyBasePos = m_centrePos;
            m_curPos = m_keyBasePos + offset;
            update();
        } else {
            update();
        }
    } else if (key == Qt::Key_Space) {
        emit signal_mouseCursorChange(QCursor(Qt::OpenHandCursor));
        m_isHoverShown = false;
        update();
    }
    // Counted after SpeedUpThePace has read it, and for keys other than arrows too.
    ++m_keyPressCount;
}

// Space brings back the hover display that its press hid; the release of another key clears the
// out-of-bounds state a refused step left.
void CEIEGraphicsScene::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        m_isHoverShown = true;
        update();
    } else if (m_isOutOfBounds) {
        m_isOutOfBounds = false;
        update();
    }
}

// The button's release may go elsewhere once focus is lost; a flag left set would make later moves
// inside the target count as a drag.
void CEIEGraphicsScene::focusOutEvent(QFocusEvent *event)
{
    m_isLeftPressed = false;
    QGraphicsScene::focusOutEvent(event);
}
