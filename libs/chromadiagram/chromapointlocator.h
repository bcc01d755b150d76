#pragma once

#include "chromadiagram_export.h"
#include "ledcolortype.h"
#include "pointf.h"

#include <QMap>
#include <QVector>

class TrianglePoint;

// A colour as three 0..255 integers.
struct ColorObject
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Single-precision twin of TrianglePoint, for the triangle tests.
class CHROMADIAGRAM_EXPORT TrianglePointObject
{
public:
    TrianglePointObject() = default;

    // The one conversion from the diagram's double-precision record.
    static TrianglePointObject fromTrianglePoint(const TrianglePoint &point);

    PointF redPos() const { return m_redPos; }
    void setRedPos(const PointF &pos) { m_redPos = pos; }
    PointF greenPos() const { return m_greenPos; }
    void setGreenPos(const PointF &pos) { m_greenPos = pos; }
    PointF bluePos() const { return m_bluePos; }
    void setBluePos(const PointF &pos) { m_bluePos = pos; }
    PointF whitePos() const { return m_whitePos; }
    void setWhitePos(const PointF &pos) { m_whitePos = pos; }
    double redLum() const { return m_redLum; }
    void setRedLum(const double &lum) { m_redLum = lum; }
    double greenLum() const { return m_greenLum; }
    void setGreenLum(const double &lum) { m_greenLum = lum; }
    double blueLum() const { return m_blueLum; }
    void setBlueLum(const double &lum) { m_blueLum = lum; }
    double whiteLum() const { return m_whiteLum; }
    void setWhiteLum(const double &lum) { m_whiteLum = lum; }

    // Red, green, blue; not the white.
    QVector<PointF> toArray() const { return {m_redPos, m_greenPos, m_bluePos}; }

private:
    PointF m_redPos;
    PointF m_greenPos;
    PointF m_bluePos;
    PointF m_whitePos;
    double m_redLum = 0.0;
    double m_greenLum = 0.0;
    double m_blueLum = 0.0;
    double m_whiteLum = 0.0;
};

// Single-precision twin of ColorTriangleObject.
class CHROMADIAGRAM_EXPORT ColorTriangleAreaObject
{
public:
    ColorTriangleAreaObject() = default;

    TrianglePointObject &trianglePoint() { return m_trianglePoint; }
    const TrianglePointObject &trianglePoint() const { return m_trianglePoint; }
    void setTrianglePoint(const TrianglePointObject &point) { m_trianglePoint = point; }
    ColorObject foreColor() const { return m_foreColor; }
    void setForeColor(const ColorObject &color) { m_foreColor = color; }
    int trigleLineWidth() const { return m_trigleLineWidth; }
    void setTrigleLineWidth(int width) { m_trigleLineWidth = width; }

private:
    TrianglePointObject m_trianglePoint;
    ColorObject m_foreColor{255, 255, 255};
    int m_trigleLineWidth = 1;
};

// Where a chromaticity point lies: in the red, green or blue zone of the
// CIE 1931 diagram, inside a polygon, or inside a triangle. All static; the
// zones are filled when the library loads and never change.
class CHROMADIAGRAM_EXPORT ChromaPointLocator
{
public:
    ChromaPointLocator() = default;
    ~ChromaPointLocator() = default;

    static bool init();

    // Inside the polygon of the first count points (even-odd rule), or
    // within 0.00001 of one of its first three points.
    static bool pointInFences(PointF point, QVector<PointF> fence, int count);
    // 0 red, 1 green, 2 blue zone; 3 none. Where zones touch the first of
    // red, green, blue wins.
    static baseCommon::LEDColorType judgePointColor(PointF point);
    // valid and map {0, 1, 2} tell which primaries lie in their own zone.
    static void judgeColorZoneValid(double redX, double redY, double greenX, double greenY,
                                    double blueX, double blueY, bool &valid,
                                    QMap<baseCommon::LEDColorType, bool> &zoneValid);
    // Inner primary `which` (3: all of them) inside the outer triangle; any
    // other value is true.
    static bool judgeOpintIsInTriangle(ColorTriangleAreaObject outer, ColorTriangleAreaObject inner,
                                       baseCommon::LEDColorType which);
    // Area sums agree within 0.0001 (so points just outside count as inside).
    static bool InTriangle(PointF point, QVector<PointF> triangle);
    static double TriangleArea(PointF a, PointF b, PointF c);

    static QVector<PointF> m_rfencePnts;
    static QVector<PointF> m_gfencePnts;
    static QVector<PointF> m_bfencePnts;
    static bool m_init;
};
