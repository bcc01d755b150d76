#pragma once

#include <QRectF>

// The bounds of cabinets or of their records, gathered one at a time; they
// start from the first one, so any coordinates (above 30000, negative) give
// the true bounds: the smallest x and y, the largest right and bottom edges.
class CabinetBounds
{
public:
    template <typename Cabinet>
    void add(const Cabinet *c)
    {
        const double x = c->getPosX(), y = c->getPosY();
        if (m_first || x < m_minX)
            m_minX = x;
        if (m_first || y < m_minY)
            m_minY = y;
        if (m_first || x + c->getWidth() > m_maxX)
            m_maxX = x + c->getWidth();
        if (m_first || y + c->getHeight() > m_maxY)
            m_maxY = y + c->getHeight();
        m_first = false;
    }
    QRectF rect() const { return m_first ? QRectF(0, 0, 0, 0) : QRectF(m_minX, m_minY, m_maxX - m_minX, m_maxY - m_minY); }

private:
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    bool m_first = true;
};
