/*
 * Declares a colour triangle with a luminance, x and y per corner, and the functions that build
 * such triangles and intersect two or a whole list of them.
 */
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <string>

enum ColourType { ColourRed = 0, ColourGreen = 1, ColourBlue = 2, ColourUnknown = 3 };

struct ColourPoint
{
    int type = ColourRed;
    double luminance = 0;
    double x = 0;
    double y = 0;
};

// Slots in the order red, blue, green.
struct GamutTriangle
{
    // Each corner starts with type ColourRed, whichever slot it sits in, until its type is set.
    ColourPoint red;
    ColourPoint blue;
    ColourPoint green;
    std::string name;
};

QString colourTypeName(int type);

void initColourPoint(ColourPoint &p, int type, double luminance, double x, double y);
void setColourType(int &target, int type);
void initGamutTriangle(GamutTriangle &t);
// The corners are passed as red, green, blue, while the struct holds red, blue, green; an
// initialiser written in this order would swap two corners.
void makeGamutTriangle(const ColourPoint &red, const ColourPoint &green, const ColourPoint &blue,
                       const std::string &name, GamutTriangle &out);

GamutTriangle intersectGamutTriangles(const QList<GamutTriangle> &triangles);
GamutTriangle intersectTrianglePair(const GamutTriangle &a, const GamutTriangle &o);
bool segmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// (0, 0) after a message on standard output when the lines do not meet in one point.
QPointF lineIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
