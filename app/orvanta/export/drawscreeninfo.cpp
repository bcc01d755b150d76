/*
 * Paints the cabinets of each sending card and output port, seen from the front or the back, with
 * labels and the chain that joins them. Each cabinet leaves its centre in m_mapCenter, and the
 * line, arrow, mark and port number steps then read that map, so it has to be filled for one port
 * before they run and emptied before the next. The legend, the pixel grid and the totals are
 * separate entry points. The paint steps restore the painter's state when they are done.
 */
#include "drawscreeninfo.h"

#include "devicebaseinfo.h"
#include "devicelabels.h"
#include "uifont.h"

#include "exportlog.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.141592653589793;
const QColor Blue(0, 0, 255);

// Turns the vector (a, b) by an angle in radians. With y pointing down a positive angle is
// clockwise on screen, as in QPainter::rotate: (10, 0) by 90 degrees gives (0, 10).
QPointF rotated(double a, double b, double radians)
{
    return QPointF(a * std::cos(radians) - b * std::sin(radians), a * std::sin(radians) + b * std::cos(radians));
}
} // namespace

DrawScreenInfo::DrawScreenInfo(QWidget *parent)
    : QWidget(parent)
{
}

DrawScreenInfo::~DrawScreenInfo() = default;

void DrawScreenInfo::drawScreenInfo(QPainter *painter, bool front, int scale)
{
    // The scale is used as a divisor throughout the painting, so 0 or less is raised to 1.
    m_nScale = std::max(1, scale);
    paintCabientRect(painter, front);
}

void DrawScreenInfo::paintCabientRect(QPainter *painter, bool front)
{
    const QPen basePen = painter->pen();
    for (auto card = m_mapCabientPaintInfo.cbegin(); card != m_mapCabientPaintInfo.cend(); ++card) {
        for (auto port = card.value().cbegin(); port != card.value().cend(); ++port) {
            // The chain belongs to one port. Without this the line would run on from the last
            // port's cabinets, and equal chain positions would replace each other.
            m_mapCenter.clear();
            for (const CabientPaintInfo *record : port.value()) {
                if (record)
                    paintOneCabinet(painter, basePen, record, front);
            }
            // The order sets what lies on top: the marks cover the line ends, and the port number
            // is written over the first mark.
            paintCabientLine(painter);
            paintCabientLineArrow(painter);
            paintCabientCenter(painter);
            paintCabientPort(painter);
        }
    }
}

// Draws one cabinet with its labels in a frame turned about a top corner, then records its centre.
// The save and restore keep the opacity, label font and transform from reaching the chain drawing
// that follows.
void DrawScreenInfo::paintOneCabinet(QPainter *painter, const QPen &basePen, const CabientPaintInfo *record,
                                     bool front)
{
    painter->save();
    QPen pen = basePen;
    pen.setColor(Qt::black);
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->setOpacity(0.8);

    const int w = int(record->width);
    const int h = int(record->height);
    QRect rect;
    if (front) {
        painter->translate(record->x, record->y);
        rect = QRect(0, 0, w, h);
        painter->rotate(record->angle);
    } else {
        // Seen from the back, the cabinet turns about its top right corner and the other way. The
        // rectangle therefore runs left from the origin: with x 100 and width 64 the origin is
        // 164, and an unturned cabinet still covers 100 to 164.
        painter->translate(double(quint32(record->x) + record->width), record->y);
        rect = QRect(-w, 0, w, h);
        painter->rotate(-record->angle);
    }
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(QBrush(record->color));
    painter->drawRect(rect);

    // The labels need 104 pixels each way at scale 1 and 52 at scale 2; smaller cabinets get no
    // text.
    const quint32 threshold = quint32(104 / m_nScale);
    if (record->height >= threshold && record->width >= threshold) {
        // The port number is written later in the font the painter holds now.
        const MarkBand band =
            markBand(h, m_nScale, painter->font(), QString::number(int(qint8(record->port)) + 1));
        QFont font = UiFont::font();
        font.setPixelSize(labelPixelSize(m_nScale));
        painter->setFont(font);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        pen.setColor(Qt::black);
        painter->setPen(pen);
        const int left = int(rect.left() + 2.0);
        const QStringList lines = labelLines(*record);
        const QFontMetrics metrics(font);
        int inkTop = 0;
        int inkBottom = 0;
        for (const QString &line : lines) {
            // The ink box is measured from the baseline with negative values above it. The two
            // maxima are the most that any line reaches above and below its baseline, so one
            // spacing fits all the lines.
            const QRect ink = metrics.tightBoundingRect(line);
            inkTop = std::max(inkTop, -ink.top());
            inkBottom = std::max(inkBottom, ink.bottom() + 1);
        }
        const QVector<int> baselines = labelBaselines(h, lines.size(), m_nScale, inkTop, inkBottom, band);
        for (int i = 0; i < lines.size() && i < baselines.size(); ++i)
            painter->drawText(QPoint(left, baselines.at(i)), lines.at(i));
    }

    painter->rotate(front ? -record->angle : record->angle);
    // The centre is computed from the record in picture coordinates, not read from the painter,
    // because the chain is drawn after this transform is gone.
    getCabinetCenter(QPointF(record->width / 2.0, record->height / 2.0), record, QPoint(record->x, record->y), rect,
                     front);
    painter->restore();
}

// Gives 14 at scale 1, 7 at scale 2 and 4 at scale 3. From scale 15 on the division yields 0, and
// the lower bound keeps a size that QFont accepts.
int DrawScreenInfo::labelPixelSize(int scale)
{
    return std::max(1, int(14.0 / std::max(1, scale)));
}

// Returns the strip across the middle of the cabinet that the labels have to leave free, measured
// from its top edge. It repeats the sizes used by paintCabientCenter and paintCabientPort, so a
// change there must be made here too. At height 104 and scale 1 the circle and box both span 42 to
// 62; if the number is no taller than its box, the strip is 40.5 to 63.5.
DrawScreenInfo::MarkBand DrawScreenInfo::markBand(int height, int scale, const QFont &portFont,
                                                  const QString &portText)
{
    scale = std::max(1, scale);
    const double centre = height / 2.0;
    // The first and last marks are the largest; the white ones are 10 across.
    const double radius = std::max(5, 10 / scale);
    double top = centre - radius;
    double bottom = centre + radius;
    // The port number's box, and its text centred in it, which may be taller.
    const int side = std::max(10, 20 / scale);
    const int q = 10 / scale;
    // The same vertical offset as in paintCabientPort: 10 at scale 1, 7 from scale 2 on, where the
    // box no longer sits centred on the mark.
    const int offsetY = q >= 6 ? q : 7;
    const double boxTop = centre - offsetY;
    top = std::min(top, boxTop);
    bottom = std::max(bottom, boxTop + side);
    const QRect ink = QFontMetrics(portFont).tightBoundingRect(portText);
    const double middle = boxTop + side / 2.0;
    top = std::min(top, middle - ink.height() / 2.0);
    bottom = std::max(bottom, middle + ink.height() / 2.0);
    // The marks' outline is a pen wide, and antialiased.
    return {top - 1.5, bottom + 1.5};
}

// Finds baselines for the label lines above and below the band. It starts with the widest spacing
// and tightens it by one pixel until all lines fit, passing over each row whose ink would touch
// the band. With height 104, five lines, ink 10 above and 1 below, and a band of 40.5 to 63.5,
// spacings 16, 15 and 14 each place four lines; 13 places them at 12, 25, 38, 77 and 90.
QVector<int> DrawScreenInfo::labelBaselines(int height, int count, int scale, int inkTop, int inkBottom,
                                            const MarkBand &band)
{
    scale = std::max(1, scale);
    const int first = 12 / scale;
    // The smallest spacing that keeps a blank pixel between the ink of two lines. Being at least
    // 1, it also makes the baseline advance, so the inner loop ends.
    const int lowest = std::max(1, inkTop + inkBottom + 1);
    for (int pitch = std::max(16 / scale, lowest); pitch >= lowest; --pitch) {
        QVector<int> rows;
        for (int baseline = first; rows.size() < count && baseline + inkBottom <= height - 1; baseline += pitch) {
            const bool meetsBand = baseline + inkBottom > band.top && baseline - inkTop < band.bottom;
            if (!meetsBand)
                rows << baseline;
        }
        if (rows.size() == count)
            return rows;
    }
    // Too low for the lines beside the band: the rows as they come.
    QVector<int> rows;
    // The whole sum is divided, so rounding does not add up: scale 3 gives 4, 9, 14, 20 and 25.
    // These rows may run into the band or past the bottom edge.
    for (int i = 0; i < count; ++i)
        rows << (12 + 16 * i) / scale;
    return rows;
}

// The texts count from 1 where the record counts from 0. No device gives "C-0", and port 255 is
// read as -1 and gives "P-0". The angle loses its fraction: 44.9 shows as 44.
QStringList DrawScreenInfo::labelLines(const CabientPaintInfo &record)
{
    const int deviceIndex = record.device ? int(record.device->getDeviceID()) : -1;
    return QStringList{
        QStringLiteral("C-") + QString::number(deviceIndex + 1),
        QStringLiteral("P-") + QString::number(int(qint8(record.port)) + 1),
        QStringLiteral("RV-") + QString::number(int(record.connect) + 1),
        QStringLiteral("A-") + QString::number(int(record.angle)) + QChar(0x00B0),
        QStringLiteral("WH-") + QString::number(record.width) + QLatin1Char('x') + QString::number(record.height),
    };
}

// Finds where the turned cabinet's middle lies in the picture, about the same corner that
// paintOneCabinet turns it. A 64 x 128 cabinet at (100, 50) turned by 90 degrees has its centre at
// (36, 82) from the front and at (228, 82) from the back.
void DrawScreenInfo::getCabinetCenter(const QPointF &halfSize, const CabientPaintInfo *record, const QPoint &position,
                                      const QRect &rect, bool front)
{
    Q_UNUSED(rect)
    const double theta = record->angle * Pi / 180.0;
    QPointF centre;
    if (front) {
        // An angle of 0 skips the rotation; half the size is then added as it is.
        const QPointF offset = record->angle == 0 ? halfSize : rotated(halfSize.x(), halfSize.y(), theta);
        centre = QPointF(position) + offset;
    } else {
        const QPointF origin(double(position.x()) + record->width, position.y());
        const QPointF offset = record->angle == 0 ? QPointF(-halfSize.x(), halfSize.y())
                                                  : rotated(-halfSize.x(), halfSize.y(), -theta);
        centre = origin + offset;
    }
    // The key sorts by chain position, so the later steps walk the chain in order whatever the
    // order of the records. Two cabinets with one position leave a single centre, the later one.
    CabinetChainKey key;
    key.port = record->port;
    key.connect = record->connect;
    // An existing key with the same chain position keeps its port.
    m_mapCenter.insert(key, centre);
}

void DrawScreenInfo::paintCabientLine(QPainter *painter)
{
    painter->save();
    QPen pen(Blue);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    bool first = true;
    QPointF previous;
    for (const QPointF &centre : m_mapCenter) {
        // A segment whose start lies at x 0 or less is left out; the walk still goes on from its
        // end point.
        if (!first && previous.x() > 0)
            painter->drawLine(previous, centre);
        previous = centre;
        first = false;
    }
    painter->restore();
}

// Puts a head at the middle of each segment, pointing the way the chain runs. Unlike the line, it
// needs both ends to lie at x above 0.
void DrawScreenInfo::paintCabientLineArrow(QPainter *painter)
{
    painter->save();
    const double wing = 1.0466666666666666;
    bool first = true;
    QPointF previous;
    for (const QPointF &current : m_mapCenter) {
        // Two centres at one point give no direction: no head.
        if (!first && previous.x() > 0 && current.x() > 0 && previous != current) {
            const QPointF d = current - previous;
            // The arc cosine covers half a turn only, so the sign of d.y picks the other half. The
            // angle runs anticlockwise on screen because y points down.
            double theta = std::acos(d.x() / std::sqrt(d.x() * d.x() + d.y() * d.y()));
            if (d.y() >= 0)
                theta = 6.28 - theta;
            const QPointF middle = current - d / 2.0;
            // The tip is the middle of the segment and each wing is 10 pixels long. For a segment
            // running right, theta is 6.28 and the wings end about 8.7 pixels behind the tip and 5
            // above and below it.
            const QPointF a = middle - 10.0 * QPointF(std::sin(theta + wing), std::cos(theta + wing));
            const QPointF b = middle - 10.0 * QPointF(std::sin(theta + 3.14 - wing), std::cos(theta + 3.14 - wing));
            const QPolygonF head({middle, a, b});
            QPen pen(Blue);
            pen.setWidth(1);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPolygon(head, Qt::OddEvenFill);
            pen.setWidth(0);
            painter->setPen(pen);
            painter->setBrush(QBrush(Blue));
            painter->drawPolygon(head, Qt::OddEvenFill);
        }
        previous = current;
        first = false;
    }
    painter->restore();
}

// Marks each centre: green for chain position 0, red for the last, white for those between. The
// end marks have radius 10 at scale 1 and 5 from scale 2 on.
void DrawScreenInfo::paintCabientCenter(QPainter *painter)
{
    const int r = std::max(5, 10 / m_nScale);
    painter->save();
    QPen pen(Blue);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The last mark is found by position, not by map order, so it relies on the chain running from
    // 0 without gaps: four cabinets make position 3 the last. A single cabinet is tested as the
    // first and comes out green.
    const int last = m_mapCenter.size() - 1;
    for (auto it = m_mapCenter.cbegin(); it != m_mapCenter.cend(); ++it) {
        const QPointF c = it.value();
        QRectF bounds;
        QColor fill;
        if (it.key().connect == 0) {
            bounds = QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
            fill = QColor(0, 255, 0);
        } else if (int(it.key().connect) == last) {
            bounds = QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
            fill = QColor(255, 0, 0);
        } else {
            bounds = QRectF(c.x() - 5, c.y() - 5, 10, 10);
            fill = QColor(255, 255, 255);
        }
        painter->drawEllipse(bounds);
        pen.setWidth(0);
        painter->setPen(pen);
        painter->setBrush(QBrush(fill));
        painter->drawEllipse(bounds);
    }
    painter->restore();
}

// Writes the port number, counted from 1, on the first cabinet of the chain only. The font is the
// one the painter came with, since the label font was undone by restore.
void DrawScreenInfo::paintCabientPort(QPainter *painter)
{
    const int s = std::max(10, 20 / m_nScale);
    const int q = 10 / m_nScale;
    // At scale 1 the 20 pixel box is centred on the mark. From scale 2 on the box is 10 pixels and
    // reaches from 3 left and 7 above the centre to 7 right and 3 below it. markBand counts on the
    // same vertical offset.
    const QPoint offset = q >= 6 ? QPoint(q, q) : QPoint(3, 7);
    painter->save();
    QPen pen(Blue);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (auto it = m_mapCenter.cbegin(); it != m_mapCenter.cend(); ++it) {
        if (it.key().connect != 0)
            continue;
        const QPointF c = it.value();
        painter->drawText(QRectF(c.x() - offset.x(), c.y() - offset.y(), s, s), Qt::AlignCenter,
                          QString::number(int(qint8(it.key().port)) + 1));
    }
    painter->restore();
}

// Draws the legend near the bottom of the picture: one coloured square and device name for each
// card, side by side, with a new row when the width runs out.
void DrawScreenInfo::paintScreenNote(QPainter *painter, const QImage &image, const CabinetPaintMap &map)
{
    const int n = map.size();
    const int unit = std::max(1, image.width() / 200);
    // Rounds up the number of rows, with as many entries to a row as 200 pixels fit the image
    // width. Five cards on 800 pixels give 1.25 + 0.9999, so 2 rows; four give 1.9999, so 1.
    const int rows = int(float(n) / float(unit) + 0.9999f);
    int lift = 0;
    if (rows == 1)
        lift = -35;
    else if (rows == 2)
        lift = 35;
    else if (rows >= 3)
        lift = 40 * rows - 80;
    const int deviceWidth = painter->device() ? painter->device()->width() : image.width();
    const int deviceHeight = painter->device() ? painter->device()->height() : image.height();
    int y = deviceHeight - 460 - lift;
    int k = 0;
    painter->save();
    QColor legendColor;
    for (auto card = m_mapCabientPaintInfo.cbegin(); card != m_mapCabientPaintInfo.cend(); ++card) {
        const DeviceBaseInfo *device = card.key();
        if (!device)
            continue;
        const QString text =
            DeviceLabels::nameWithIndex(DeviceLabels::modelName(device->getDevModelID()), device->getDeviceID());
        if (device->getPortCount() == 255)
            break;
        for (auto port = card.value().cbegin(); port != card.value().cend(); ++port) {
            // The colour is that of the first cabinet on the card's last port that has one.
            if (!port.value().isEmpty() && port.value().first())
                legendColor = port.value().first()->color;
        }
        int x = m_nMargin + 200 * k;
        // An entry needs 200 pixels to the right of its start; with fewer left it moves to the
        // margin of the next row, and the column count starts again.
        if (x > deviceWidth || deviceWidth - x < 200) {
            x = m_nMargin;
            y += m_nMargin;
            k = 0;
        }
        qCDebug(lcExport) << "y" << y << "++++++++++++++++++++++++++++++++";
        QPen pen = painter->pen();
        pen.setColor(legendColor);
        pen.setWidth(0);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(x, y, 30, 30));
        painter->fillRect(QRect(x, y, 30, 30), legendColor);
        pen.setColor(Qt::black);
        painter->setPen(pen);
        painter->drawText(QRect(x + 30 + 10, y, 170, 30), Qt::AlignLeft | Qt::AlignVCenter, text);
        ++k;
    }
    painter->restore();
}

// Measures the box around all cabinets and the sum of their own areas. Two 64 x 64 cabinets with a
// 64 pixel gap, starting at the margin, give 192 x 64 = 12288 pixels but an area of 8192. Rotation
// is not taken into account.
void DrawScreenInfo::computPixelPoints(quint32 &pixelWidth, quint32 &pixelHeight, quint32 &pixelCount,
                                       quint32 &cabinetArea)
{
    quint32 right = 0;
    quint32 bottom = 0;
    quint32 area = 0;
    bool any = false;
    for (const QMap<int, QList<CabientPaintInfo *>> &ports : m_mapCabientPaintInfo) {
        for (const QList<CabientPaintInfo *> &records : ports) {
            for (const CabientPaintInfo *record : records) {
                if (!record)
                    continue;
                any = true;
                right = std::max(right, quint32(record->x) + record->width);
                bottom = std::max(bottom, quint32(record->y) + record->height);
                area += record->width * record->height;
            }
        }
    }
    if (!any) {
        // Without records the margin would wrap round; the totals are zero.
        pixelWidth = pixelHeight = pixelCount = cabinetArea = 0;
        return;
    }
    // The positions include the margin on the left and top, so it is taken off the far edges to
    // leave the size of the layout itself.
    pixelWidth = right - quint32(m_nMargin);
    pixelHeight = bottom - quint32(m_nMargin);
    pixelCount = pixelWidth * pixelHeight;
    cabinetArea = area;
}

// Turns the point in place about the top left corner, or from the back about the top right one in
// the opposite direction, matching paintOneCabinet. From the back, with width 64 and 90 degrees,
// (0, 0) moves to (64, 64). The corner assumes a rectangle starting at 0, and the rotation point
// type is ignored.
void DrawScreenInfo::getRotatePoint(QPointF &point, double angle, const QRectF &rect, CabinetInfo::enumRotatePoint,
                                    bool front)
{
    const double theta = (front ? angle : -angle) * Pi / 180.0;
    const QPointF pivot = front ? QPointF(0, 0) : QPointF(rect.width(), 0);
    const QPointF relative = point - pivot;
    point = pivot + rotated(relative.x(), relative.y(), theta);
}

void DrawScreenInfo::paintPixelPoint(QPainter *painter)
{
    m_bFirstPoint = false;
    if (!painter->device())
        return;
    const int right = painter->device()->width() - m_nMargin;
    const int bottom = painter->device()->height() - 360;
    const int pitch = 11;
    painter->save();
    // Without a pen each square fills exactly one pixel; an outline would make it larger.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::yellow));
    for (int y = 0; y < bottom; y += pitch) {
        for (int x = 0; x < right; x += pitch)
            painter->drawRect(QRect(x, y, 1, 1));
    }
    painter->setPen(QPen(Qt::black, 0));
    QFont font = UiFont::font();
    font.setPixelSize(10);
    painter->setFont(font);
    int tick = 0;
    for (int x = 0; x < right; x += pitch, ++tick) {
        // Each fifth tick is longer and carries a number, ten times its index: the tick at pixel
        // 55 is the fifth and reads 50. Ticks and dots share the spacing of 11, so they line up.
        const bool longTick = tick % 5 == 0;
        painter->drawLine(x, 0, x, longTick ? 10 : 5);
        if (longTick)
            painter->drawText(QPoint(x + 2, 20), QString::number(tick * 10));
    }
    tick = 0;
    for (int y = 0; y < bottom; y += pitch, ++tick) {
        const bool longTick = tick % 5 == 0;
        painter->drawLine(0, y, longTick ? 10 : 5, y);
        if (longTick)
            painter->drawText(QPoint(12, y + 4), QString::number(tick * 10));
    }
    painter->restore();
}
