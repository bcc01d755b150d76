#pragma once

#include "ceiatlasvalue.h"
#include "chromadiagram_export.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QImage;
class QPainter;

// Draws the background of the chromaticity diagram: the CIE 1931 xy plane
// from 0 to 0.84 on both axes, the inside of the spectral locus coloured
// pixel by pixel in the display colour system, and on request the grid, the
// wavelength marks and the black-body line with temperature dots.
//
// A QWidget that is never shown; it only makes images. One renderer draws one
// image at a time (the working values are members).
class CHROMADIAGRAM_EXPORT DrawCEIPicture : public QWidget
{
    Q_OBJECT

public:
    explicit DrawCEIPicture(QWidget *parent = nullptr);
    ~DrawCEIPicture() override;

    // A new image that the caller owns.
    QImage *drawCEIPicture(int width, int height, bool drawCoordinate, bool drawBBRLine,
                           bool drawWaveLength, QList<int> colorTemperatures);

    // Steps of the drawing.
    void paintCEIEdge(QPainter &painter);
    QPointF DrawPointFToLine(QPainter &painter, CEIAtlasValue::CEIAtlasCoordinate row, QPointF previous);
    void painterPixColor(QImage *image);
    void GetPointRGB(int px, int py, QImage *image);
    void GetPointColorRGB(int px, int py, QImage *image);
    void painterCoordinate(QPainter &painter);
    void painterWaveLength(QPainter &painter);
    void DrawEdgeCoordinates(QPainter &painter, CEIAtlasValue::CEIAtlasCoordinate row);
    void ShowAnnotation(QPainter &painter, int x1, int y1, int x2, int y2, QString text);
    void painterBBRLine(QPainter &painter);
    void DrawColorTempreturePoint(QPainter &painter, QList<QPointF> points, int height);

    // The mapping and colour equation on their own.
    bool GetCoordinateTransformationData(QRectF pixelArea, QRectF window);
    QPointF CoordinateTransformation();
    void MapPixelToReal(int px, int py);
    void GetPointF(CEIAtlasValue::CEIAtlasCoordinate row);
    void GetRGBValue(CEIAtlasValue::TColorSystem system, double x, double y, double z);
    static double Clamp(double value, double low, double high);
    static int mulDiv(int a, int b, int c);

    // The chromaticity and colour of the last mapping and solution.
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    double solvedR() const { return m_r; }
    double solvedG() const { return m_g; }
    double solvedB() const { return m_b; }
    double gamma() const { return m_gamma; }

private:
    QPointF toPixel(double x, double y) const;
    QPointF rowPixel(const CEIAtlasValue::CEIAtlasCoordinate &row);

    float m_originX = 0.0f;
    float m_extentX = 0.84f;
    float m_originY = 0.0f;
    float m_extentY = 0.84f;

    struct { double left = 0, top = 0, right = 0, bottom = 0; } m_pixelArea;
    struct { double x = 0, y = 0, width = 0, height = 0; } m_window;
    struct { double pixelWidth = 0, pixelHeight = 0, windowWidth = 0, windowHeight = 0; } m_extent;
    struct { double pixelsPerUnitX = 0, pixelsPerUnitY = 0, unitsPerPixelX = 0, unitsPerPixelY = 0; } m_scale;

    CEIAtlasValue m_atlasValue;

    double m_rowSum = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_r = 0.0;
    double m_g = 0.0;
    double m_b = 0.0;
    double m_max = 0.0;

    QPointF m_previousPoint;
    QPointF m_firstPoint;
    QPointF m_currentPoint;

    qint32 m_imageWidth = 0;
    qint32 m_imageHeight = 0;
    qint32 m_scanLeft = 0;
    qint32 m_scanRight = 0;

    double m_gamma = 1.0;

    QPointF m_tickStart;
    QPointF m_tickEnd;
    int m_labelY = 0;
    int m_labelX = 0;
    QPointF m_previousChroma;
    double m_tickWeight = 0.0;
    double m_tickLength = 0.0168;
    double m_dx = 0.0;
    double m_dy = 0.0;
    double m_normal = 0.0;

    QList<int> m_lsColorTempertureValuePoints;
    QList<CEIAtlasValue::BlackBodyRadiation> m_lsBlackBodyRadiation;
    QList<CEIAtlasValue::CEIAtlasCoordinate> m_lsCEIAtlasCoordinate;
};
