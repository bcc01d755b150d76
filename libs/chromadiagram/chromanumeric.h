#pragma once

#include <QPointF>

#include <cmath>
#include <limits>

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

// Truncation toward zero that cannot overflow: NaN gives 0, the rest
// saturates to the int range (white points of degenerate gamuts are NaN).
inline int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
