#include "gamuttriangle.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

struct Pt
{
    double x;
    double y;
};

Pt pt(const ColourPoint &p)
{
    return {p.x, p.y};
}

// Height of line P–Q above Z at Z.x. Against a vertical edge the sign of
// the limit is used instead of dividing by zero.
double sideValue(Pt p, Pt q, Pt z)
{
    if (p.x == q.x)
        return (z.x - p.x) * (p.y - q.y);
    return (z.x - p.x) * ((p.y - q.y) / (p.x - q.x)) + p.y - z.y;
}

void message(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Intersection of line P1P2 with line P3P4; false for parallel or coincident lines.
bool intersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, QPointF &out)
{
    const bool vertical1 = x1 == x2;
    const bool vertical2 = x3 == x4;
    if (vertical1 && vertical2) {
        message(x1 != x3 ? "ColorManager--两条直线互相平行，且平行于Y轴，无法计算交点"
                         : "ColorManager--两条直线互相重合，且平行于Y轴，无法计算交点");
        return false;
    }
    if (!vertical1 && vertical2) {
        const float k1 = (y2 - y1) / (x2 - x1);
        out = QPointF(x3, (x3 - x1) * k1 + y1);
        return true;
    }
    if (vertical1) {
        const float k2 = (y4 - y3) / (x4 - x3);
        out = QPointF(x1, k2 * (x1 - x3) + y3);
        return true;
    }
    const float k1 = (y2 - y1) / (x2 - x1);
    const float k2 = (y4 - y3) / (x4 - x3);
    if (k1 == k2) {
        message("ColorManager--两条直线互相平行或重合，且平行于Y轴，无法计算交点");
        return false;
    }
    const float x = (x1 * k1 - x3 * k2 - y1 + y3) / (k1 - k2);
    const float y = k1 * x - x1 * k1 + y1;
    out = QPointF(x, y);
    return true;
}

bool crosses(Pt a, Pt b, Pt c, Pt d)
{
    return segmentsIntersect(float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y),
                             float(d.x), float(d.y));
}

// The cut of X–Y with U–V; a cut between parallel lines is not used and the
// fallback vertex of the other triangle stands instead.
Pt cut(Pt x, Pt y, Pt u, Pt v, Pt fallback)
{
    QPointF p;
    if (!intersect(float(x.x), float(x.y), float(y.x), float(y.y), float(u.x), float(u.y), float(v.x),
                   float(v.y), p))
        return fallback;
    return {p.x(), p.y()};
}

float zeroed(float v)
{
    return std::fabs(v) < 1e-5 ? 0.0f : v;
}

float cross(float ux, float uy, float wx, float wy)
{
    return ux * wy - uy * wx;
}

} // namespace

QString colourTypeName(int type)
{
    switch (type) {
    case ColourRed:
        return QCoreApplication::translate("GamutTriangle", "红");
    case ColourGreen:
        return QCoreApplication::translate("GamutTriangle", "绿");
    case ColourBlue:
        return QCoreApplication::translate("GamutTriangle", "蓝");
    default:
        return QCoreApplication::translate("GamutTriangle", "未知");
    }
}

void initColourPoint(ColourPoint &p, int type, double luminance, double x, double y)
{
    p = ColourPoint();
    p.type = type;
    p.luminance = luminance;
    p.x = x;
    p.y = y;
}

void setColourType(int &target, int type)
{
    target = type;
}

void initGamutTriangle(GamutTriangle &t)
{
    t.red.type = ColourRed;
    t.blue.type = ColourRed;
    t.green.type = ColourRed;
    t.name.clear();
}

void makeGamutTriangle(const ColourPoint &red, const ColourPoint &green, const ColourPoint &blue,
                       const std::string &name, GamutTriangle &out)
{
    out.red = red;
    out.blue = blue;
    out.green = green;
    out.name = name;
}

GamutTriangle intersectGamutTriangles(const QList<GamutTriangle> &triangles)
{
    if (triangles.isEmpty())
        return GamutTriangle();
    GamutTriangle result = triangles.first();
    for (const GamutTriangle &t : triangles)
        result = intersectTrianglePair(result, t);
    return result;
}

bool segmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    const float l = zeroed(cross(x3 - x2, y3 - y2, x1 - x2, y1 - y2));
    const float m = zeroed(cross(x4 - x2, y4 - y2, x1 - x2, y1 - y2));
    if (double(l * m) > 1e-5)
        return false;
    const float p = zeroed(cross(x1 - x4, y1 - y4, x3 - x4, y3 - y4));
    const float q = zeroed(cross(x2 - x4, y2 - y4, x3 - x4, y3 - y4));
    return double(p * q) <= 1e-5;
}

QPointF lineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    QPointF p;
    if (!intersect(x1, y1, x2, y2, x3, y3, x4, y4, p))
        return QPointF(0, 0);
    return p;
}

GamutTriangle intersectTrianglePair(const GamutTriangle &a, const GamutTriangle &o)
{
    const Pt aR = pt(a.red), aG = pt(a.green), aB = pt(a.blue);
    const Pt oR = pt(o.red), oG = pt(o.green), oB = pt(o.blue);

    Pt green;
    {
        const double d1 = oG.x - oB.x;
        const double s1 = sideValue(oG, oB, aG);
        const bool b = d1 >= 0 ? s1 <= 0 : s1 > 0;
        const double d2 = oG.x - oR.x;
        const double s2 = sideValue(oG, oR, aG);
        const bool c = d2 >= 0 ? s2 >= 0 : s2 < 0;
        if (b && !c) {
            if (crosses(aG, aR, oG, oB))
                green = cut(aG, aR, oG, oB, oG);
            else if (crosses(aG, aR, oG, oR))
                green = cut(aG, aR, oG, oR, oG);
            else
                green = oG;
        } else if (b && c) {
            green = oG;
        } else if (c) {
            if (crosses(oG, oR, aG, aB))
                green = cut(aG, aB, oG, oR, oG);
            else if (crosses(oG, oB, aG, aB))
                green = cut(aG, aB, oG, oB, oG);
            else
                green = oG;
        } else {
            green = aG;
        }
    }

    Pt red;
    {
        const double z = sideValue(oR, oB, aR);
        const double d3 = oG.x - oR.x;
        const double w = sideValue(oG, oR, aR);
        const bool beyond = (d3 >= 0 && w >= 0) || (d3 < 0 && w < 0);
        if (beyond && z <= 0) {
            if (crosses(aR, aB, oG, oR))
                red = cut(aR, aB, oG, oR, oR);
            else if (crosses(aR, aB, oB, oR))
                red = cut(aR, aB, oB, oR, oR);
            else
                red = oR;
        } else if (beyond) {
            red = oR;
        } else if (z <= 0) {
            red = aR;
        } else {
            red = crosses(aG, aR, oB, oR) ? cut(aG, aR, oB, oR, oR) : oR;
        }
    }

    Pt blue;
    {
        const double z = sideValue(oB, oR, aB);
        const double d4 = oG.x - oB.x;
        const double w = sideValue(oG, oB, aB);
        const bool beyond = (d4 >= 0 && w <= 0) || (d4 < 0 && w > 0);
        if (beyond && z <= 0) {
            if (crosses(aB, aR, oG, oB))
                blue = cut(aB, aR, oG, oB, oB);
            else if (crosses(aB, aR, oG, oR))
                blue = cut(aB, aR, oG, oR, oB);
            else
                blue = oB;
        } else if (beyond) {
            blue = oB;
        } else if (z <= 0) {
            blue = aB;
        } else {
            blue = crosses(aB, aG, oB, oR) ? cut(aB, aG, oB, oR, oB) : oB;
        }
    }

    ColourPoint r, g, b;
    initColourPoint(r, ColourRed, o.red.luminance < a.red.luminance ? o.red.luminance : a.red.luminance, red.x, red.y);
    initColourPoint(g, ColourGreen, o.green.luminance < a.green.luminance ? o.green.luminance : a.green.luminance, green.x, green.y);
    initColourPoint(b, ColourBlue, o.blue.luminance < a.blue.luminance ? o.blue.luminance : a.blue.luminance, blue.x, blue.y);
    GamutTriangle result;
    makeGamutTriangle(r, g, b, std::string(), result);
    return result;
}
