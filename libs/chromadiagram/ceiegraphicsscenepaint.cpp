// Painting of the chromaticity scene and the check of its triangles at
// construction.
#include "ceiegraphicsscene.h"

#include "chromadiagramlog.h"
#include "chromanumeric.h"
#include "chromapointlocator.h"
#include "chromasets.h"
#include "uifont.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// Outline colour of the measured triangle (index 0) while m_isOutOfBounds is set; otherwise each
// triangle uses its own foreColor.
const QColor kGold(255, 215, 0);

// Picks a cross colour that stands out from the zone beneath it: green on the red and blue zones,
// red on everything else, including the green zone and LEDAllColor.
QColor crossColour(baseCommon::LEDColorType zone)
{
    switch (zone) {
    case baseCommon::LEDRed:
    case baseCommon::LEDBlue:
        return QColor(0, 255, 0);
    default:
        return QColor(255, 0, 0);
    }
}

} // namespace

// Ignores the exposed rectangle and repaints the whole background: image scaled to the scene
// rectangle, then triangles, then the hover cross. The cross comes last so that it lies above the
// triangles.
void CEIEGraphicsScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    painter->save();
    if (m_backImage)
        painter->drawImage(sceneRect(), *m_backImage, QRectF(0, 0, m_backImage->width(), m_backImage->height()));
    refreshArea(painter);
    painter->restore();
    if (m_isHoverShown) {
        double x = 0.0;
        double y = 0.0;
        DrawEllipseSignPosition(painter, m_isKeyInput ? m_curPos : m_hoverPos, x, y);
    }
}

// Draws the triangles in list order, so later ones cover earlier ones, then the marks of the
// target. Painting also writes state: the centre position, the colour temperature and the target's
// white are set on the way.
void CEIEGraphicsScene::refreshArea(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::white, 3));
    if (m_lsColorTriangleObject.isEmpty())
        return;
    for (int i = 0; i < m_lsColorTriangleObject.size(); ++i) {
        const ColorTriangleObject &triangle = m_lsColorTriangleObject.at(i);
        const TrianglePoint &points = triangle.trianglePoint();
        painter->save();
        QPen pen = painter->pen();
        pen.setColor(i == 0 && m_isOutOfBounds ? kGold : triangle.foreColor());
        pen.setWidth(triangle.trigleLineWidth());
        painter->setPen(pen);
        const QPolygonF polygon({ChromaToCurCoordinate(points.redPos()), ChromaToCurCoordinate(points.greenPos()),
                                 ChromaToCurCoordinate(points.bluePos())});
        painter->drawPolygon(polygon, Qt::OddEvenFill);
        painter->restore();
    }
    // The marks below index triangle 1 directly, so this return must stay ahead of them.
    if (m_lsColorTriangleObject.size() < 2)
        return;
    DrawThreeEllipseSign(painter);
    double whiteLum = 0.0;
    double whiteX = 0.0;
    double whiteY = 0.0;
    DrawCenterEllipse(painter, whiteLum, whiteX, whiteY, m_isCentreSelected ? QSize(12, 12) : QSize(6, 6));
    TrianglePoint &target = m_lsColorTriangleObject[1].trianglePoint();
    // DrawCenterEllipse leaves in the target a white converted back from pixel coordinates.
    // Writing back the values it read beforehand keeps repeated repaints from adding up conversion
    // errors.
    target.setWhiteLum(whiteLum);
    target.setWhitePos(toSinglePrecision(QPointF(whiteX, whiteY)));
}

void CEIEGraphicsScene::DrawThreeEllipseSign(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(Qt::white, 1));
    const TrianglePoint target = m_lsColorTriangleObject.at(1).trianglePoint();
    // The three arrays run in parallel: the same index must mean the same vertex in each.
    const QPointF vertices[3] = {target.redPos(), target.greenPos(), target.bluePos()};
    const TabSelectedType marks[3] = {TabRed, TabGreen, TabBlue};
    const ColorArea areas[3] = {AreaRed, AreaGreen, AreaBlue};
    for (int i = 0; i < 3; ++i) {
        const QSize size = m_selectedVertex == areas[i] ? QSize(12, 12) : QSize(6, 6);
        SetEllipseDieplay(painter, vertices[i], size, marks[i], areas[i]);
    }
    painter->restore();
}

void CEIEGraphicsScene::SetEllipseDieplay(QPainter *painter, QPointF chroma, QSize size, TabSelectedType mark,
                                          ColorArea area)
{
    painter->save();
    QPen pen = painter->pen();
    // Hovering wins over selection: a hovered vertex is drawn black at 12 x 12 whatever size was
    // passed in. Otherwise the caller's size holds, and only the selected vertex is black.
    if (m_hoverMark == mark) {
        pen.setColor(Qt::black);
        painter->setPen(pen);
        DrawEllipseSign(painter, chroma, QSize(12, 12));
    } else {
        pen.setColor(m_selectedVertex == area ? Qt::black : Qt::gray);
        painter->setPen(pen);
        DrawEllipseSign(painter, chroma, size);
    }
    painter->restore();
}

// Draws the circle with the caller's pen, so the hover or selection colour must be set before the
// call; only the cross takes its colour from the zone. For size 12 at pixel (200.7, 150.2) the
// circle's box starts at (194, 144) and the horizontal stroke runs from x 194 to 206.
void CEIEGraphicsScene::DrawEllipseSign(QPainter *painter, QPointF chroma, QSize size)
{
    const QPointF pos = ChromaToCurCoordinate(chroma);
    const int hw = size.width() / 2;
    const int hh = size.height() / 2;
    painter->save();
    painter->drawEllipse(QRect(int(pos.x() - hw), int(pos.y() - hh), size.width(), size.height()));
    QPen pen = painter->pen();
    pen.setColor(crossColour(ChromaPointLocator::judgePointColor(convertPointF(chroma))));
    painter->setPen(pen);
    painter->drawLine(QPoint(int(pos.x() - hw), int(pos.y())), QPoint(int(pos.x() + hw), int(pos.y())));
    painter->drawLine(QPoint(int(pos.x()), int(pos.y() - hh)), QPoint(int(pos.x()), int(pos.y() + hh)));
    painter->restore();
}

void CEIEGraphicsScene::DrawCenterEllipse(QPainter *painter, double &whiteLum, double &whiteX, double &whiteY,
                                          QSize size)
{
    TrianglePoint &target = m_lsColorTriangleObject[1].trianglePoint();
    whiteLum = target.whiteLum();
    whiteX = target.whitePos().x();
    whiteY = target.whitePos().y();

    m_colourTemperature = ChromaSets::GetColorTemperature(float(whiteX), float(whiteY));
    // Sent on every repaint that reaches the marks, not only when the value changes. Directly
    // connected slots run in the middle of painting.
    emit signal_colorTempertrueValueChang(m_colourTemperature);
    qCDebug(lcChromaDiagram) << "点在闭合曲线内 =" << inMeasuredTriangle(m_curPos);

    const float unit = float(m_unitLength);
    // Scene y grows downwards, hence the minus. With origin (50, 450) and unit 500, white (0.3,
    // 0.3) lands near (200, 300).
    const QPointF centre(m_originX + double(unit * float(whiteX)), m_originY - double(unit * float(whiteY)));
    m_centrePos = centre;

    painter->save();
    int w = size.width();
    int h = size.height();
    QPen pen(Qt::gray, 2);
    // Unlike a vertex, the centre does not grow when hovered: it gets 6 x 6 even if it is selected
    // and the caller passed 12 x 12.
    if (m_hoverMark == TabWhite) {
        pen.setColor(Qt::black);
        w = 6;
        h = 6;
    }
    if (m_isCentreSelected)
        pen.setColor(Qt::black);
    painter->setPen(pen);
    target.setWhitePos(CurCoordinateToChroma(centre));
    painter->drawEllipse(QRect(truncToInt(centre.x() - w / 2), truncToInt(centre.y() - h / 2), w, h));
    painter->setFont(UiFont::font(10));
    painter->drawText(QPointF(centre.x() - 12, centre.y() + 12), tr("W%1K").arg(truncToInt(m_colourTemperature)));
    painter->restore();
}

// Rounds to three decimals by way of text, so 0.31272 becomes 0.313. Within this class the name
// hides the global round.
double CEIEGraphicsScene::round(double value)
{
    return QString::number(value, 'f', 3).toDouble();
}

void CEIEGraphicsScene::DrawEllipseSignPosition(QPainter *painter, QPointF scenePos, double &x, double &y)
{
    painter->save();
    painter->setPen(Qt::white);
    painter->setFont(UiFont::font(10));
    painter->drawLine(QPoint(0, int(scenePos.y())), QPoint(m_imageWidth, int(scenePos.y())));
    painter->drawLine(QPoint(int(scenePos.x()), 0), QPoint(int(scenePos.x()), m_imageHeight));
    x = round((scenePos.x() - m_originX) / m_unitLength);
    y = round((m_originY - scenePos.y()) / m_unitLength);
    const QString text = tr("X:%1,Y:%2").arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6));
    QPoint at;
    // Moves the label to the side with room, first match winning, using the rounded values. (0.7,
    // 0.3) puts it left and below, (0.4, 0.1) left and above, (0.1, 0.15) right and above, (0.2,
    // 0.3) right and below.
    if (x + y >= 0.9)
        at = QPoint(int(scenePos.x() - 100), int(scenePos.y() + 15));
    else if (x - 2 * y >= 0.1)
        at = QPoint(int(scenePos.x() - 110), int(scenePos.y() - 15));
    else if (x + y <= 0.3)
        at = QPoint(int(scenePos.x() + 10), int(scenePos.y() - 15));
    else
        at = QPoint(int(scenePos.x() + 10), int(scenePos.y() + 15));
    painter->drawText(at, text);
    painter->restore();
}

// Checks the first two triangles and emits the result in every case. With fewer than two, the
// result is false, the list stays empty and the colour stays LEDAllColor.
void CEIEGraphicsScene::SetControlGraphData()
{
    TriangleObjecIinitializedEventArgs args;
    baseCommon::LEDColorType beyond = baseCommon::LEDAllColor;
    SetCentreTriangle();
    bool ok = false;
    if (m_lsColorTriangleObject.size() >= 2) {
        // The fit starts from the measured white; the record may lack it, and
        // then the white of the measured primaries stands in.
        const TrianglePoint &measured = m_lsColorTriangleObject.at(0).trianglePoint();
        m_measuredWhiteLum = measured.whiteLum();
        // The negated comparison also catches NaN; infinity needs the separate test.
        if (!(m_measuredWhiteLum > 0.0) || !std::isfinite(m_measuredWhiteLum))
            m_measuredWhiteLum = measured.redLum() + measured.greenLum() + measured.blueLum();
        // The luminance fit runs only if all three target vertices passed. A false result with
        // LEDAllColor therefore means the fit failed, not a vertex.
        ok = CheckOriginalAndTarget(m_lsColorTriangleObject.at(0), m_lsColorTriangleObject.at(1), beyond)
            && CompareSetBrightValueIsValid();
        // Filled after the fit, so receivers get the target with its fitted luminances.
        args.setColorTriangleObjectList({m_lsColorTriangleObject.at(0), m_lsColorTriangleObject.at(1)});
    }
    args.setIsEffectiveValue(ok);
    args.setBeyondColorType(beyond);
    m_targetInfoArgs.setBeyondColorType(beyond);
    m_targetInfoArgs.setIsReasonableData(ok);
    emit signal_triangleObjecIinitialized(args);
}

// Tests chromaticities, not pixels, and reports only the first vertex outside, in the order red,
// green, blue: if red and blue are both out, beyond is LEDRed.
bool CEIEGraphicsScene::CheckOriginalAndTarget(ColorTriangleObject measured, ColorTriangleObject target,
                                               baseCommon::LEDColorType &beyond)
{
    CoordinateTransformation(m_imageWidth, m_imageHeight);
    beyond = baseCommon::LEDAllColor;
    const QVector<PointF> fence = measured.trianglePoint().toArray();
    const TrianglePoint &t = target.trianglePoint();
    if (!ChromaPointLocator::InTriangle(convertPointF(t.redPos()), fence)) {
        beyond = baseCommon::LEDRed;
        return false;
    }
    if (!ChromaPointLocator::InTriangle(convertPointF(t.greenPos()), fence)) {
        beyond = baseCommon::LEDGreen;
        return false;
    }
    if (!ChromaPointLocator::InTriangle(convertPointF(t.bluePos()), fence)) {
        beyond = baseCommon::LEDBlue;
        return false;
    }
    return true;
}

// Looks for the brightest white, in steps down from the measured one, that the target primaries
// can mix without exceeding the measured primaries. On failure the target keeps its red, green and
// blue luminances, but its white luminance may already be the measured one.
bool CEIEGraphicsScene::CompareSetBrightValueIsValid()
{
    // The non-const [] can detach the list, so it comes before the reference to element 0, which
    // could otherwise point at the old shared data.
    TrianglePoint &target = m_lsColorTriangleObject[1].trianglePoint();
    const TrianglePoint t = target;
    const TrianglePoint &m = m_lsColorTriangleObject.at(0).trianglePoint();
    // Luminance divided by y equals X+Y+Z, which lets primaries with different chromaticities be
    // compared by total stimulus rather than by luminance alone.
    const double qR = m.redLum() / m.redPos().y();
    const double qG = m.greenLum() / m.greenPos().y();
    const double qB = m.blueLum() / m.bluePos().y();

    target.setWhiteLum(m_measuredWhiteLum);
    double yw = m_measuredWhiteLum;
    // The white may be the sum of the primaries, which was not tested for being finite when it was
    // formed.
    if (!std::isfinite(yw))
        return false;
    for (;;) {
        double yr = 0.0;
        double yg = 0.0;
        double yb = 0.0;
        ChromaSets::RGBCxCyFromWhiteCxCy(yr, t.redPos().x(), t.redPos().y(), yg, t.greenPos().x(), t.greenPos().y(),
                                         yb, t.bluePos().x(), t.bluePos().y(), yw, t.whitePos().x(), t.whitePos().y());
        // A negative share means these primaries cannot mix this white at all; dimming would not
        // change the sign, so the search ends.
        if (yr < 0.0 || yg < 0.0 || yb < 0.0)
            return false;
        if (yr / t.redPos().y() > qR || yg / t.greenPos().y() > qG || yb / t.bluePos().y() > qB) {
            // Each round takes off one percent of the current value: 100, 99, 98.01 and so on. A
            // ratio exactly at its limit is accepted.
            yw = yw + yw * -0.01;
            // A measured primary without luminance can never be matched;
            // stop once the white has shrunk to nothing.
            if (!(yw > 0.0))
                return false;
            continue;
        }
        target.setRedLum(yr);
        target.setGreenLum(yg);
        target.setBlueLum(yb);
        target.setWhiteLum(yw);
        return true;
    }
}
