/*
 * Copies the triangle records member by member, since QObject itself cannot be copied. The copy
 * constructors start a fresh, parentless QObject and take over just the data, while the
 * assignments leave the target's own parent, name and connections as they were.
 * ColorTriangleObject relies on TrianglePoint's copy operations for its embedded record, so a data
 * member added to either class must also be added to that class's copy constructor and operator=.
 */
#include "colortriangleobject.h"

TrianglePoint::TrianglePoint(QObject *parent) : QObject(parent) {}

TrianglePoint::TrianglePoint(const TrianglePoint &other)
    : QObject(nullptr),
      m_redPos(other.m_redPos),
      m_greenPos(other.m_greenPos),
      m_bluePos(other.m_bluePos),
      m_whitePos(other.m_whitePos),
      m_redLum(other.m_redLum),
      m_greenLum(other.m_greenLum),
      m_blueLum(other.m_blueLum),
      m_whiteLum(other.m_whiteLum)
{
}

TrianglePoint &TrianglePoint::operator=(const TrianglePoint &other)
{
    if (this == &other)
        return *this;
    m_redPos = other.m_redPos;
    m_greenPos = other.m_greenPos;
    m_bluePos = other.m_bluePos;
    m_whitePos = other.m_whitePos;
    m_redLum = other.m_redLum;
    m_greenLum = other.m_greenLum;
    m_blueLum = other.m_blueLum;
    m_whiteLum = other.m_whiteLum;
    return *this;
}

TrianglePoint::~TrianglePoint() = default;

QVector<PointF> TrianglePoint::toArray() const
{
    return {convertPointF(m_redPos), convertPointF(m_greenPos), convertPointF(m_bluePos)};
}

PointF TrianglePoint::convertPointF(QPointF point)
{
    return PointF(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

ColorTriangleObject::ColorTriangleObject(QObject *parent) : QObject(parent) {}

ColorTriangleObject::ColorTriangleObject(const ColorTriangleObject &other)
    : QObject(nullptr),
      m_trianglePoint(other.m_trianglePoint),
      m_foreColor(other.m_foreColor),
      m_trigleLineWidth(other.m_trigleLineWidth)
{
}

ColorTriangleObject &ColorTriangleObject::operator=(const ColorTriangleObject &other)
{
    if (this == &other)
        return *this;
    // Runs TrianglePoint::operator=, so references handed out by trianglePoint() stay valid and
    // see the new values.
    m_trianglePoint = other.m_trianglePoint;
    m_foreColor = other.m_foreColor;
    m_trigleLineWidth = other.m_trigleLineWidth;
    return *this;
}

ColorTriangleObject::~ColorTriangleObject() = default;
