#pragma once

#include <QRectF>

#include <algorithm>
#include <cmath>

// The zoom rule of the canvases that zoom in level steps: the view's scale is
// base^(level / divisor); the area to fit is the items' union widened by a
// margin on every side and clipped to a region. Header only.
struct ZoomLevelRule
{
    double base = 2.0;
    double divisor = 50.0;
    double margin = 200.0;

    double scaleForLevel(double level) const { return std::pow(base, level / divisor); }
    double levelForScale(double scale) const { return divisor * std::log(scale) / std::log(base); }

    // An empty rectangle at (0, 0) when there are no items.
    QRectF fitRect(const QRectF &itemsUnion, bool anyItem, const QRectF &clip) const
    {
        if (!anyItem)
            return QRectF(0, 0, 0, 0);
        const double left = std::max(clip.left(), itemsUnion.left() - margin);
        const double top = std::max(clip.top(), itemsUnion.top() - margin);
        const double right = std::min(clip.right(), itemsUnion.right() + margin);
        const double bottom = std::min(clip.bottom(), itemsUnion.bottom() + margin);
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }
};
