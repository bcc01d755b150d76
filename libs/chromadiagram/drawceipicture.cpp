/*
 * Renders the diagram in layers: the spectral locus is traced in red on black, those red pixels
 * bound a row-by-row colour fill, and the grid, wavelength marks and black-body line go on top.
 * GetCoordinateTransformationData must run first, because the conversions between chromaticity and
 * pixels read the scales it stores. The steps hand values on through members: GetPointF and
 * MapPixelToReal overwrite m_x and m_y, which CoordinateTransformation and the colour solution
 * then read. toPixel leaves those members alone, so the overlay steps can convert points without
 * disturbing them.
 */
#include "drawceipicture.h"

#include "chromanumeric.h"
#include "uifont.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTextOption>

#include <cmath>

namespace {

// Determinant of a 3x3 matrix passed row by row, expanded along its first row. GetRGBValue
// therefore places each primary in a column, not in three consecutive arguments.
double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// Scales text with the picture, one point per 50 pixels of height: 800 pixels give 16 points.
// Below 50 pixels the integer division yields 0 and the size from UiFont stays.
QFont labelFont(int imageHeight)
{
    QFont font = UiFont::font();
    // Qt ignores a size of 0 anyway; skipping it spares the warning.
    const int pointSize = imageHeight / 50;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

const QColor kWhite(255, 255, 255, 255);

// Labels sit in boxes of their measured width; without wrapping a box that
// falls a fraction of a pixel short cannot break "0.1" into "0." and "1".
QTextOption labelOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

} // namespace

DrawCEIPicture::DrawCEIPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

DrawCEIPicture::~DrawCEIPicture() = default;

QImage *DrawCEIPicture::drawCEIPicture(int width, int height, bool drawCoordinate, bool drawBBRLine,
                                       bool drawWaveLength, QList<int> colorTemperatures)
{
    m_imageWidth = width;
    m_imageHeight = height;
    m_lsColorTempertureValuePoints = colorTemperatures;

    auto *image = new QImage(width, height, QImage::Format_ARGB32);
    // Qt gives a null image for a zero or negative size or a failed allocation. The caller still
    // owns the object and has to delete it.
    if (image->isNull())
        return image;
    // The fill finds the locus by looking for a red channel above 0, so the background must have
    // none.
    image->fill(QColor(0, 0, 0, 255));

    QPainter painter(image);
    // Smoothing would spread faint red into neighbouring pixels, and the scan would take those for
    // the boundary too.
    painter.setRenderHint(QPainter::Antialiasing, false);

    const int left = width / 20;
    const int top = height / 20;
    const int right = width * 95 / 100;
    const int bottom = height * 95 / 100;
    // For a 1000 by 1000 image the edges are 50 and 950, so 900 pixels span 0.84 units, about 1071
    // pixels per unit. The margins leave room for the axis labels.
    GetCoordinateTransformationData(QRectF(left, top, right, bottom),
                                    QRectF(m_originX, m_originY, m_extentX, m_extentY));

    m_lsCEIAtlasCoordinate = m_atlasValue.m_lsCEIAtlasCoordinate;
    paintCEIEdge(painter);
    painterPixColor(image);
    // Overlays have to wait until the colouring is done: their white also has a red channel above
    // 0, so the scan would take a grid line for the locus and paint over it.
    if (drawCoordinate)
        painterCoordinate(painter);
    if (drawWaveLength)
        painterWaveLength(painter);
    if (drawBBRLine)
        painterBBRLine(painter);
    painter.end();
    return image;
}

bool DrawCEIPicture::GetCoordinateTransformationData(QRectF pixelArea, QRectF window)
{
    // The first rectangle's four numbers are left, top, right and bottom.
    m_pixelArea.left = pixelArea.x();
    m_pixelArea.top = pixelArea.y();
    m_pixelArea.right = pixelArea.width();
    m_pixelArea.bottom = pixelArea.height();
    m_window.x = window.x();
    m_window.y = window.y();
    m_window.width = window.width();
    m_window.height = window.height();

    m_extent.pixelWidth = m_pixelArea.right - m_pixelArea.left;
    m_extent.pixelHeight = m_pixelArea.bottom - m_pixelArea.top;
    m_extent.windowWidth = (m_window.x + m_window.width) - m_window.x;
    m_extent.windowHeight = (m_window.y + m_window.height) - m_window.y;
    // A zero extent would divide by zero below. On this return the new areas are already stored,
    // but m_scale keeps its previous values.
    if (m_extent.pixelWidth == 0.0 || m_extent.pixelHeight == 0.0 || m_extent.windowWidth == 0.0
        || m_extent.windowHeight == 0.0)
        return false;
    m_scale.pixelsPerUnitX = m_extent.pixelWidth / m_extent.windowWidth;
    m_scale.pixelsPerUnitY = m_extent.pixelHeight / m_extent.windowHeight;
    m_scale.unitsPerPixelX = m_extent.windowWidth / m_extent.pixelWidth;
    m_scale.unitsPerPixelY = m_extent.windowHeight / m_extent.pixelHeight;
    return true;
}

// Converts the chromaticity last left in m_x and m_y, so one of the methods that set them must
// come first. Pixel rows grow downwards while y grows upwards, hence the distance is taken from
// the window's top: in a 1000-pixel image y = 0.84 lands on row 50, y = 0.42 on row 500 and y = 0
// on row 950.
QPointF DrawCEIPicture::CoordinateTransformation()
{
    const double px = m_pixelArea.left + (m_x - m_window.x) * m_scale.pixelsPerUnitX;
    const double py = m_pixelArea.top - (m_y - (m_window.y + m_window.height)) * m_scale.pixelsPerUnitY;
    m_currentPoint = toSinglePrecision(QPointF(px, py));
    return m_currentPoint;
}

// The inverse of CoordinateTransformation, apart from rounding; a change to one needs the matching
// change in the other. Column 500 of a 1000-pixel image gives (500 - 50) * 0.84 / 900 = 0.42.
void DrawCEIPicture::MapPixelToReal(int px, int py)
{
    m_x = (px - m_pixelArea.left) * m_scale.unitsPerPixelX + m_window.x;
    m_y = (m_window.y + m_window.height) - (py - m_pixelArea.top) * m_scale.unitsPerPixelY;
}

// Projects the three colour-matching values onto the chromaticity plane by dividing by their sum,
// which must not be 0. Values 1, 2 and 1 give x = 0.25 and y = 0.5.
void DrawCEIPicture::GetPointF(CEIAtlasValue::CEIAtlasCoordinate row)
{
    m_rowSum = row.xBar + row.yBar + row.zBar;
    m_x = row.xBar / m_rowSum;
    m_y = row.yBar / m_rowSum;
}

QPointF DrawCEIPicture::toPixel(double x, double y) const
{
    // The same arithmetic as CoordinateTransformation, without touching the
    // working values.
    const double px = m_pixelArea.left + (x - m_window.x) * m_scale.pixelsPerUnitX;
    const double py = m_pixelArea.top - (y - (m_window.y + m_window.height)) * m_scale.pixelsPerUnitY;
    return toSinglePrecision(QPointF(px, py));
}

QPointF DrawCEIPicture::rowPixel(const CEIAtlasValue::CEIAtlasCoordinate &row)
{
    GetPointF(row);
    return CoordinateTransformation();
}

void DrawCEIPicture::paintCEIEdge(QPainter &painter)
{
    // Only marks the area to colour; the colouring paints over it.
    for (const CEIAtlasValue::CEIAtlasCoordinate &row : qAsConst(m_lsCEIAtlasCoordinate)) {
        if (row.waveLength == 360) {
            // The 360 nm row has to come before the others: it supplies both the start of the
            // first segment and the point where the outline is closed.
            m_firstPoint = rowPixel(row);
            m_previousPoint = m_firstPoint;
        } else if (row.waveLength <= 829) {
            m_previousPoint = DrawPointFToLine(painter, row, m_previousPoint);
        }
    }
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1, Qt::SolidLine));
    // Joins the last row drawn back to the first, the straight purple side of the locus. Without
    // it the lower rows would lack a right-hand boundary.
    painter.drawLine(m_previousPoint, m_firstPoint);
    painter.restore();
}

QPointF DrawCEIPicture::DrawPointFToLine(QPainter &painter, CEIAtlasValue::CEIAtlasCoordinate row,
                                         QPointF previous)
{
    const QPointF point = rowPixel(row);
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1, Qt::SolidLine));
    painter.drawLine(previous, point);
    painter.restore();
    return point;
}

// Fills each pixel row as one span from its leftmost to its rightmost red pixel. Both ends are
// found before the row is recoloured, since the new colours may contain red themselves, and both
// are included, so the outline is replaced as well.
void DrawCEIPicture::painterPixColor(QImage *image)
{
    const int width = image->width();
    for (int py = 0; py < image->height(); ++py) {
        const auto *line = reinterpret_cast<const QRgb *>(image->constScanLine(py));
        m_scanLeft = 0;
        m_scanRight = 0;
        for (int px = 0; px < width; ++px) {
            if (qRed(line[px]) > 0) {
                m_scanLeft = px;
                break;
            }
        }
        for (int px = width - 1; px >= 1; --px) {
            if (qRed(line[px]) > 0) {
                m_scanRight = px;
                break;
            }
        }
        // Both ends at 0 means no outline in this row, as in the margins above and below the
        // locus. The scan from the right stops at column 1, so column 0 cannot count as a right
        // end.
        if (m_scanLeft == 0 && m_scanRight == 0)
            continue;
        for (int px = m_scanLeft; px <= m_scanRight; ++px)
            GetPointRGB(px, py, image);
    }
}

void DrawCEIPicture::GetPointRGB(int px, int py, QImage *image)
{
    MapPixelToReal(px, py);
    m_z = 1.0 - m_x - m_y;
    GetRGBValue(m_atlasValue.m_colorSystem, m_x, m_y, m_z);
    GetPointColorRGB(px, py, image);
}

// Solves r * R + g * G + b * B = (x, y, z) by Cramer's rule, each numerator having one primary's
// column replaced by the target. All columns sum to 1, so r + g + b is 1 too; the red primary
// itself gives 1, 0, 0. A negative share means the point lies outside the primaries' triangle. The
// primaries must not lie on one line, or d is 0.
void DrawCEIPicture::GetRGBValue(CEIAtlasValue::TColorSystem system, double x, double y, double z)
{
    const double xr = system.redX;
    const double yr = system.redY;
    const double zr = 1.0 - xr - yr;
    const double xg = system.greenX;
    const double yg = system.greenY;
    const double zg = 1.0 - xg - yg;
    const double xb = system.blueX;
    const double yb = system.blueY;
    const double zb = 1.0 - xb - yb;
    const double d = det3(xr, xg, xb, yr, yg, yb, zr, zg, zb);
    m_r = det3(x, xg, xb, y, yg, yb, z, zg, zb) / d;
    m_g = det3(xr, x, xb, yr, y, yb, zr, z, zb) / d;
    m_b = det3(xr, xg, x, yr, yg, y, zr, zg, z) / d;
}

void DrawCEIPicture::GetPointColorRGB(int px, int py, QImage *image)
{
    // Out-of-gamut chromaticities are clamped, never wrapped.
    const double r = Clamp(m_r, 0.0, 1.0);
    const double g = Clamp(m_g, 0.0, 1.0);
    const double b = Clamp(m_b, 0.0, 1.0);
    // Dividing by the largest channel shows each chromaticity at its brightest: shares 0.5, 0.3
    // and 0.2 become 255, 153 and 102. Shares 1.2, 0.4 and -0.6 are first clamped to 1, 0.4 and 0,
    // giving 255, 102 and 0.
    m_max = r >= g ? r : g;
    if (b > m_max)
        m_max = b;
    int red = 0;
    int green = 0;
    int blue = 0;
    if (m_max > 0.0) {
        if (std::fabs(m_gamma - 1.0) < 0.001) {
            red = qRound(r * 255.0 / m_max);
            green = qRound(g * 255.0 / m_max);
            blue = qRound(b * 255.0 / m_max);
        } else {
            red = qRound(std::pow(r / m_max, m_gamma) * 255.0);
            green = qRound(std::pow(g / m_max, m_gamma) * 255.0);
            blue = qRound(std::pow(b / m_max, m_gamma) * 255.0);
        }
    }
    if (px < 0 || py < 0 || px >= image->width() || py >= image->height())
        return;
    // Writing through QRgb needs a 32-bit format, such as the ARGB32 image drawCEIPicture creates.
    reinterpret_cast<QRgb *>(image->scanLine(py))[px] = qRgba(red, green, blue, 255);
}

void DrawCEIPicture::painterCoordinate(QPainter &painter)
{
    painter.save();
    painter.setFont(labelFont(m_imageHeight));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString zero = QStringLiteral("0.0");
    const int w0 = metrics.horizontalAdvance(zero);
    const int h = metrics.height();
    const QPen gridPen(kWhite, 2, Qt::SolidLine);
    const QPen textPen(kWhite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const double bottomY = m_window.y;
    const double topY = m_window.y + m_window.height;
    const double leftX = m_window.x;
    const double rightX = m_window.x + m_window.width;

    // The window is 0.84 wide, so k runs from 0 to 8 and the last line stands at 0.8. Multiplying
    // k, instead of adding 0.1 repeatedly, keeps rounding errors from building up.
    for (int k = 0; k < m_window.width / 0.1; ++k) {
        const double x = k * 0.1;
        painter.setOpacity(0.3);
        painter.setPen(gridPen);
        painter.drawLine(toPixel(x, bottomY), toPixel(x, topY));
        painter.setOpacity(1.0);
        painter.setPen(textPen);
        const QPointF foot = toPixel(x, 0.0);
        // Six significant digits hide binary residue, so 3 * 0.1 prints as "0.3". Zero would print
        // as "0", hence the fixed text.
        const QString text = k == 0 ? zero : QString::number(x, 'g', 6);
        painter.drawText(QRectF(int(foot.x()) - w0 / 2, int(foot.y()), w0, h), text, labelOption());
    }
    const QString xAxis = tr("X");
    const QPointF xEnd = toPixel(rightX, 0.0);
    painter.drawText(QRectF(int(xEnd.x()), int(xEnd.y()), metrics.horizontalAdvance(xAxis), h), xAxis,
                     labelOption());

    for (int k = 0; k < m_window.height / 0.1; ++k) {
        const double y = k * 0.1;
        painter.setOpacity(0.3);
        painter.setPen(gridPen);
        painter.drawLine(toPixel(leftX, y), toPixel(rightX, y));
        painter.setOpacity(1.0);
        painter.setPen(textPen);
        const QPointF start = toPixel(0.0, y);
        // The zero sits higher than the other labels, which are centred on their line, to keep
        // away from the x axis's own zero below. With a text height of 20 its box reaches 15
        // pixels above the axis and 5 below, not 10 and 10.
        const int top = k == 0 ? int(start.y()) - 3 * h / 4 : int(start.y()) - h / 2;
        const QString text = k == 0 ? zero : QString::number(y, 'g', 6);
        painter.drawText(QRectF(int(start.x()) - w0, top, w0, h), text, labelOption());
    }
    const QString yAxis = tr("Y");
    const QPointF origin = toPixel(0.0, 0.0);
    const QPointF yEnd = toPixel(0.0, topY);
    painter.drawText(QRectF(int(origin.x()) - w0, int(yEnd.y()) - h / 2, metrics.horizontalAdvance(yAxis), h),
                     yAxis, labelOption());
    painter.restore();
}

void DrawCEIPicture::painterWaveLength(QPainter &painter)
{
    painter.save();
    QPen pen = painter.pen();
    pen.setColor(kWhite);
    painter.setPen(pen);
    for (const CEIAtlasValue::CEIAtlasCoordinate &row : qAsConst(m_lsCEIAtlasCoordinate)) {
        const int lambda = row.waveLength;
        // Gets no mark itself; it supplies the preceding point from which the tick at 420 takes
        // its direction.
        if (lambda == 419) {
            GetPointF(row);
            m_previousChroma = QPointF(m_x, m_y);
            continue;
        }
        if (lambda < 420 || lambda > 680)
            continue;
        // Weight 1 draws a labelled tick, 0.5 a short bare one and 0 nothing. After the exclusions
        // below, 450 and 455 are marked while 430 and 640 are not; 420 and 680 keep their labels.
        m_tickWeight = lambda % 10 == 0 ? 1.0 : (lambda % 5 == 0 ? 0.5 : 0.0);
        // Crowded stretches of the locus get no ticks.
        if ((lambda >= 421 && lambda <= 449) || (lambda >= 631 && lambda <= 679))
            m_tickWeight = 0.0;
        DrawEdgeCoordinates(painter, row);
        // Updated for rows without a tick too, so that the next tick's direction comes from the
        // adjacent row and follows the curve closely.
        GetPointF(row);
        m_previousChroma = QPointF(m_x, m_y);
    }
    painter.restore();
}

// Draws the tick at right angles to the step from the preceding row, which must have a different
// chromaticity because the step's length is a divisor.
void DrawCEIPicture::DrawEdgeCoordinates(QPainter &painter, CEIAtlasValue::CEIAtlasCoordinate row)
{
    if (m_tickWeight == 0.0)
        return;
    GetPointF(row);
    const QPointF p(m_x, m_y);
    m_dx = p.x() - m_previousChroma.x();
    m_dy = p.y() - m_previousChroma.y();
    m_normal = std::sqrt(m_dx * m_dx + m_dy * m_dy);
    const double nx = m_dy / m_normal;
    const double ny = -m_dx / m_normal;
    // Subtracting this normal goes to the left of the direction of travel. With wavelengths
    // ascending, the locus runs clockwise, so left is outside the coloured area. A full tick of
    // 0.0168 is 18 pixels in a 1000-pixel image, a half tick 9.
    const double ex = p.x() - nx * m_tickWeight * m_tickLength;
    const double ey = p.y() - ny * m_tickWeight * m_tickLength;
    m_tickStart = toPixel(p.x(), p.y());
    m_tickEnd = toPixel(ex, ey);
    if (m_tickWeight < 1.0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Integer division gives width 0 below 500 pixels of height, which Qt draws as a one-pixel
        // line.
        painter.setPen(QPen(kWhite, m_imageHeight / 500, Qt::SolidLine));
        painter.drawLine(QPoint(int(m_tickStart.x()), int(m_tickStart.y())),
                         QPoint(int(m_tickEnd.x()), int(m_tickEnd.y())));
        painter.restore();
        return;
    }
    m_labelX = int(m_tickEnd.x());
    m_labelY = int(m_tickEnd.y());
    ShowAnnotation(painter, m_labelX, m_labelY, int(m_tickStart.x()), int(m_tickStart.y()),
                   QString::number(row.waveLength));
}

// The first point is the tick's outer end, where the label goes, and the second its foot on the
// locus. Swapping them would put the text on the coloured side.
void DrawCEIPicture::ShowAnnotation(QPainter &painter, int x1, int y1, int x2, int y2, QString text)
{
    painter.save();
    painter.setFont(labelFont(m_imageHeight));
    painter.setPen(QPen(kWhite, m_imageHeight / 500, Qt::SolidLine));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(x1, y1, x2, y2);

    // The angle points from the outer end to the foot, with y turned upwards; adding 180 degrees
    // reverses it to the outward direction. An outer end at (100, 50) with its foot at (110, 60)
    // gives -45, then 135 degrees.
    const double angle = std::atan2(double(y1 - y2), double(x2 - x1));
    double degrees = (angle / 3.1415926 + 1.0) * 180.0;
    if (degrees >= 360.0)
        degrees -= 360.0;
    // Eight sectors of 45 degrees, each centred on a compass direction and counted anticlockwise
    // from east. 135 degrees gives 157.5 / 45, sector 3, so the text box ends at the tick with its
    // lower right corner.
    const int sector = int((degrees + 22.5) / 45.0);

    const QFontMetrics metrics = painter.fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    int x = x1;
    int y = y1;
    switch (sector) {
    case 1: y -= h; break;
    case 2: x -= w / 2; y -= h; break;
    case 3: x -= w; y -= h; break;
    case 4: x -= w; y -= h / 2; break;
    case 5: x -= w; break;
    case 6: x -= w / 2; break;
    case 7: break;
    default: y -= h / 2; break; // east, sectors 0 and 8
    }
    painter.drawText(QRectF(x, y, w, h), text, labelOption());
    painter.restore();
}

void DrawCEIPicture::painterBBRLine(QPainter &painter)
{
    m_lsBlackBodyRadiation = m_atlasValue.m_lsBlackBodyRadiation;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF line;
    line.reserve(m_lsBlackBodyRadiation.size());
    for (const CEIAtlasValue::BlackBodyRadiation &row : qAsConst(m_lsBlackBodyRadiation))
        line.append(toPixel(row.x, row.y));
    // No pen is set here, so the line takes the painter's current one. In drawCEIPicture that is
    // the default black, because the earlier steps restore the painter's state.
    painter.drawPolyline(line);
    painter.restore();

    if (m_lsColorTempertureValuePoints.isEmpty())
        return;
    QList<QPointF> points;
    for (int kelvin : qAsConst(m_lsColorTempertureValuePoints)) {
        for (const CEIAtlasValue::BlackBodyRadiation &row : qAsConst(m_lsBlackBodyRadiation)) {
            // Only an exact match with a table row gives a dot; other temperatures are passed over
            // without interpolation.
            if (row.temperature == kelvin) {
                points.append(QPointF(row.x, row.y));
                break;
            }
        }
    }
    DrawColorTempreturePoint(painter, points, m_imageHeight);
}

// Dots scale with the image: a height of 1000 gives a diameter of 20, and the radius moves the box
// so that the dot is centred on its point.
void DrawCEIPicture::DrawColorTempreturePoint(QPainter &painter, QList<QPointF> points, int height)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const int d = height / 50;
    const int r = d / 2;
    for (const QPointF &point : qAsConst(points)) {
        const QPointF pixel = toPixel(point.x(), point.y());
        painter.drawEllipse(QRectF(pixel.x() - r, pixel.y() - r, d, d));
    }
    painter.restore();
}

// Returns NaN unchanged, since both comparisons are false for it.
double DrawCEIPicture::Clamp(double value, double low, double high)
{
    if (low > value)
        return low;
    if (value > high)
        return high;
    return value;
}

int DrawCEIPicture::mulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const qint64 quotient = qint64(a) * qint64(b) / c;
    return int(double(quotient) + 0.5);
}
