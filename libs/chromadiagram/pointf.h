#pragma once

// A chromaticity point in single precision, as the zone and triangle tests
// take it.
struct PointF
{
    float x = 0.0f;
    float y = 0.0f;

    PointF() = default;
    PointF(float px, float py) : x(px), y(py) {}
};
