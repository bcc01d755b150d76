#pragma once

#include "cabientpaintinfo.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <QVector>
#include <QWidget>

class QFont;
class QPainter;

// Draws one screen's cabinet layout for the image export: every cabinet in
// its card's colour with its labels, each port's chain with arrows and
// marks, and the legend of the cards. Never shown; keeps nothing between
// exports. The records are not owned.
class DrawScreenInfo : public QWidget
{
    Q_OBJECT
public:
    explicit DrawScreenInfo(QWidget *parent = nullptr);
    ~DrawScreenInfo() override;

    void setMapCabientPaintInfo(const CabinetPaintMap &map) { m_mapCabientPaintInfo = map; }
    CabinetPaintMap mapCabientPaintInfo() const { return m_mapCabientPaintInfo; }
    void setBViewMode(bool front) { m_bViewMode = front; }
    bool bViewMode() const { return m_bViewMode; }
    int scale() const { return m_nScale; }

    void drawScreenInfo(QPainter *painter, bool front, int scale);
    void paintCabientRect(QPainter *painter, bool front);
    void getCabinetCenter(const QPointF &halfSize, const CabientPaintInfo *record, const QPoint &position,
                          const QRect &rect, bool front);
    void paintCabientLine(QPainter *painter);
    void paintCabientLineArrow(QPainter *painter);
    void paintCabientCenter(QPainter *painter);
    void paintCabientPort(QPainter *painter);
    void paintScreenNote(QPainter *painter, const QImage &image, const CabinetPaintMap &map);
    void computPixelPoints(quint32 &pixelWidth, quint32 &pixelHeight, quint32 &pixelCount, quint32 &cabinetArea);
    void getRotatePoint(QPointF &point, double angle, const QRectF &rect, CabinetInfo::enumRotatePoint type,
                        bool front);
    void paintPixelPoint(QPainter *painter);

    // The five label lines of a cabinet: card, port, chain position,
    // angle and size.
    static QStringList labelLines(const CabientPaintInfo &record);
    // The labels' pixel size at a scale divisor.
    static int labelPixelSize(int scale);
    // The cabinet's band across its middle, from `top` to `bottom` in the
    // cabinet's own frame, that holds the chain marks, the port number and
    // the chain lines running along the row of cabinets.
    struct MarkBand
    {
        double top = 0;
        double bottom = 0;
    };
    static MarkBand markBand(int height, int scale, const QFont &portFont, const QString &portText);
    // The baselines of `count` label lines of a cabinet `height` high: the
    // usual rows from the top, less the rows that would meet the band, closer
    // together where the usual pitch leaves too few. A line's ink reaches
    // from `inkTop` above its baseline to `inkBottom` below it.
    static QVector<int> labelBaselines(int height, int count, int scale, int inkTop, int inkBottom,
                                       const MarkBand &band);

    // The centres of the port drawn last, in chain order.
    const QMap<CabinetChainKey, QPointF> &centres() const { return m_mapCenter; }

private:
    void paintOneCabinet(QPainter *painter, const QPen &basePen, const CabientPaintInfo *record, bool front);

    CabinetPaintMap m_mapCabientPaintInfo;
    bool m_bViewMode = true;
    QMap<CabinetChainKey, QPointF> m_mapCenter;
    int m_nScale = 1;
    bool m_bFirstPoint = true;
    int m_nMargin = 40;
};
