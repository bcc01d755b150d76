#pragma once

#include "chromadiagram_export.h"
#include "pointf.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector>

// One colour triangle of the chromaticity diagram: the CIE 1931 (x, y) and
// the luminance of the red, green and blue primaries and of their white.
//
// The records derive from QObject for the callers that expect it, but they are
// values: a copy has no parent and no object name, and they cross signal
// connections only directly (they are not registered meta-types).
class CHROMADIAGRAM_EXPORT TrianglePoint : public QObject
{
    Q_OBJECT

public:
    explicit TrianglePoint(QObject *parent = nullptr);
    TrianglePoint(const TrianglePoint &other);
    TrianglePoint &operator=(const TrianglePoint &other);
    ~TrianglePoint() override;

    QPointF redPos() const { return m_redPos; }
    void setRedPos(const QPointF &pos) { m_redPos = pos; }
    QPointF greenPos() const { return m_greenPos; }
    void setGreenPos(const QPointF &pos) { m_greenPos = pos; }
    QPointF bluePos() const { return m_bluePos; }
    void setBluePos(const QPointF &pos) { m_bluePos = pos; }
    QPointF whitePos() const { return m_whitePos; }
    void setWhitePos(const QPointF &pos) { m_whitePos = pos; }

    double redLum() const { return m_redLum; }
    void setRedLum(const double &lum) { m_redLum = lum; }
    double greenLum() const { return m_greenLum; }
    void setGreenLum(const double &lum) { m_greenLum = lum; }
    double blueLum() const { return m_blueLum; }
    void setBlueLum(const double &lum) { m_blueLum = lum; }
    double whiteLum() const { return m_whiteLum; }
    void setWhiteLum(const double &lum) { m_whiteLum = lum; }

    // Red, green, blue (never the white) in single precision.
    QVector<PointF> toArray() const;
    static PointF convertPointF(QPointF point);

private:
    QPointF m_redPos;
    QPointF m_greenPos;
    QPointF m_bluePos;
    QPointF m_whitePos;
    double m_redLum = 0.0;
    double m_greenLum = 0.0;
    double m_blueLum = 0.0;
    double m_whiteLum = 0.0;
};

// A triangle as the diagram draws it: vertices, line colour and width.
class CHROMADIAGRAM_EXPORT ColorTriangleObject : public QObject
{
    Q_OBJECT

public:
    explicit ColorTriangleObject(QObject *parent = nullptr);
    ColorTriangleObject(const ColorTriangleObject &other);
    ColorTriangleObject &operator=(const ColorTriangleObject &other);
    ~ColorTriangleObject() override;

    // The owned record itself, so that callers change it in place.
    TrianglePoint &trianglePoint() { return m_trianglePoint; }
    const TrianglePoint &trianglePoint() const { return m_trianglePoint; }
    void setTrianglePoint(const TrianglePoint &trianglePoint) { m_trianglePoint = trianglePoint; }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }
    int trigleLineWidth() const { return m_trigleLineWidth; }
    void setTrigleLineWidth(int width) { m_trigleLineWidth = width; }

private:
    TrianglePoint m_trianglePoint;
    QColor m_foreColor = QColor(255, 255, 255, 255);
    int m_trigleLineWidth = 1;
};
