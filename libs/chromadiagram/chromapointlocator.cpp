/*
 * Decides where chromaticity points lie, in single precision. Static initialisation fills three
 * polygons, one each for the red, green and blue zones, and the zone tests run the same polygon
 * check against them. A separate test compares areas to tell whether the primaries of one triangle
 * lie within another. The functions keep no state besides the polygons, which are public and must
 * stay unmodified for the answers to remain stable.
 */
#include "chromapointlocator.h"

#include "colortriangleobject.h"

#include <cmath>

// Defined in this order so that init() finds the vectors built.
QVector<PointF> ChromaPointLocator::m_rfencePnts;
QVector<PointF> ChromaPointLocator::m_gfencePnts;
QVector<PointF> ChromaPointLocator::m_bfencePnts;
bool ChromaPointLocator::m_init = ChromaPointLocator::init();

// Positions are narrowed to float for the geometry tests, while the luminances stay double.
TrianglePointObject TrianglePointObject::fromTrianglePoint(const TrianglePoint &point)
{
    TrianglePointObject result;
    result.m_redPos = TrianglePoint::convertPointF(point.redPos());
    result.m_greenPos = TrianglePoint::convertPointF(point.greenPos());
    result.m_bluePos = TrianglePoint::convertPointF(point.bluePos());
    result.m_whitePos = TrianglePoint::convertPointF(point.whitePos());
    result.m_redLum = point.redLum();
    result.m_greenLum = point.greenLum();
    result.m_blueLum = point.blueLum();
    result.m_whiteLum = point.whiteLum();
    return result;
}

bool ChromaPointLocator::init()
{
    // Refilled, not appended to, so a second call changes nothing.
    m_rfencePnts = {{0.33f, 0.33f}, {0.493f, 0.517f}, {0.744f, 0.262f}, {0.427f, 0.109f}};
    m_gfencePnts = {{0.33f, 0.33f}, {0.493f, 0.517f}, {0.22f, 0.77f}, {0.118f, 0.83f},
                    {0.073f, 0.84f}, {0.026f, 0.794f}, {0.007f, 0.726f}, {0.004f, 0.598f},
                    {0.009f, 0.503f}, {0.028f, 0.361f}, {0.041f, 0.309f}};
    m_bfencePnts = {{0.33f, 0.33f}, {0.433f, 0.113f}, {0.179f, 0.001f}, {0.16f, 0.002f},
                    {0.151f, 0.007f}, {0.145f, 0.014f}, {0.123f, 0.043f}, {0.08f, 0.146f},
                    {0.041f, 0.291f}};
    return true;
}

bool ChromaPointLocator::pointInFences(PointF point, QVector<PointF> fence, int count)
{
    // A count beyond the polygon is cut to its size, and an empty polygon contains nothing.
    count = qMin(count, fence.size());
    if (count < 1)
        return false;
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        // The last point connects back to the first, so the tables need not repeat their first
        // corner.
        const int j = i + 1 == count ? 0 : i + 1;
        const PointF &a = fence.at(i);
        const PointF &b = fence.at(j);
        if (a.y == b.y)
            continue;
        // The lower end of an edge belongs to it and the upper end does not, so a ray through a
        // corner shared by a rising pair of edges is counted once, not twice.
        const bool spans = (a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y);
        if (!spans)
            continue;
        // Each edge crossed to the right of the point flips the result. For (0.6, 0.3) in the red
        // zone, two edges span y = 0.3, at x of about 0.707 and 0.343; only the first is to the
        // right, so the point is inside.
        const float crossX = (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
        if (point.x < crossX)
            inside = !inside;
    }
    if (inside)
        return true;
    // The polygon's first corners count as inside although the crossing rule
    // may miss them (the zones share their first corner).
    for (int i = 0; i < qMin(3, count); ++i) {
        const float dx = point.x - fence.at(i).x;
        const float dy = point.y - fence.at(i).y;
        const float squared = dx * dx + dy * dy;
        if (std::sqrt(double(squared)) < 0.00001)
            return true;
    }
    return false;
}

// The order of the tests settles shared corners: (0.33, 0.33) belongs to the three zones and comes
// out red. The counts 4, 11 and 9 are the sizes of the tables in init() and must follow them if
// corners are added.
baseCommon::LEDColorType ChromaPointLocator::judgePointColor(PointF point)
{
    if (pointInFences(point, m_rfencePnts, 4))
        return baseCommon::LEDRed;
    if (pointInFences(point, m_gfencePnts, 11))
        return baseCommon::LEDGreen;
    if (pointInFences(point, m_bfencePnts, 9))
        return baseCommon::LEDBlue;
    return baseCommon::LEDAllColor;
}

// Each primary is tested only against its own zone and the tests do not stop at the first failure,
// so the map names every primary that is out of place. Old map entries are discarded.
void ChromaPointLocator::judgeColorZoneValid(double redX, double redY, double greenX, double greenY,
                                             double blueX, double blueY, bool &valid,
                                             QMap<baseCommon::LEDColorType, bool> &zoneValid)
{
    valid = true;
    zoneValid.clear();
    zoneValid.insert(baseCommon::LEDRed, true);
    zoneValid.insert(baseCommon::LEDGreen, true);
    zoneValid.insert(baseCommon::LEDBlue, true);
    const PointF red{float(redX), float(redY)};
    const PointF green{float(greenX), float(greenY)};
    const PointF blue{float(blueX), float(blueY)};
    if (!pointInFences(red, m_rfencePnts, m_rfencePnts.size())) {
        valid = false;
        zoneValid[baseCommon::LEDRed] = false;
    }
    if (!pointInFences(green, m_gfencePnts, m_gfencePnts.size())) {
        valid = false;
        zoneValid[baseCommon::LEDGreen] = false;
    }
    if (!pointInFences(blue, m_bfencePnts, m_bfencePnts.size())) {
        valid = false;
        zoneValid[baseCommon::LEDBlue] = false;
    }
}

bool ChromaPointLocator::judgeOpintIsInTriangle(ColorTriangleAreaObject outer, ColorTriangleAreaObject inner,
                                                baseCommon::LEDColorType which)
{
    // The white points take no part: toArray() leaves out the outer one, and the inner one is not
    // tested.
    const QVector<PointF> triangle = outer.trianglePoint().toArray();
    const TrianglePointObject &points = inner.trianglePoint();
    switch (which) {
    case baseCommon::LEDRed:
        return InTriangle(points.redPos(), triangle);
    case baseCommon::LEDGreen:
        return InTriangle(points.greenPos(), triangle);
    case baseCommon::LEDBlue:
        return InTriangle(points.bluePos(), triangle);
    case baseCommon::LEDAllColor:
        return InTriangle(points.redPos(), triangle) && InTriangle(points.greenPos(), triangle)
            && InTriangle(points.bluePos(), triangle);
    }
    return true;
}

// A point inside splits the triangle into three parts whose areas add up to the whole; outside,
// the sum is larger. With corners (0, 0), (1, 0), (0, 1) and area 0.5, the point (0.25, 0.25)
// gives 0.25 + 0.125 + 0.125 = 0.5, while (1, 1) gives 1.5. A NaN coordinate fails the comparison
// and counts as outside.
bool ChromaPointLocator::InTriangle(PointF point, QVector<PointF> triangle)
{
    if (triangle.size() < 3)
        return false;
    const PointF &a = triangle.at(0);
    const PointF &b = triangle.at(1);
    const PointF &c = triangle.at(2);
    const double abc = TriangleArea(a, b, c);
    const double pbc = TriangleArea(point, b, c);
    const double apc = TriangleArea(a, point, c);
    const double abp = TriangleArea(a, b, point);
    return std::fabs(abc - (pbc + apc + abp)) < 0.0001;
}

double ChromaPointLocator::TriangleArea(PointF a, PointF b, PointF c)
{
    // Half the absolute cross sum, so the corners may run either way round. The sum is rounded to
    // float, which is why InTriangle() needs a tolerance.
    const float sum = a.x * b.y + b.x * c.y + c.x * a.y - a.x * c.y - b.x * a.y - c.x * b.y;
    return std::fabs(double(sum)) * 0.5;
}
