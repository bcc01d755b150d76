#pragma once

#include <QPointF>

// A value rounded to single precision and widened back, as the diagram's
// points are kept. GCC 12 at -O2 drops this round trip when its vectoriser
// pairs two of them (the x and y of a point); passing through a volatile
// float keeps each rounding.
inline double toSinglePrecision(double value)
{
    volatile float single = static_cast<float>(value);
    return single;
}

inline QPointF toSinglePrecision(QPointF point)
{
    return QPointF(toSinglePrecision(point.x()), toSinglePrecision(point.y()));
}
