/*
 * Paints a locating pattern onto a widget or another paint device. draw() opens a painter on the
 * widget and hands it to paint(), which lays the background first, then module lines, scan lines
 * and cell numbers, so later layers cover earlier ones. The background picture takes its own path:
 * setBackgroundImage() decodes it, scales it to the widget and leaves the result in m_bgPixmap,
 * which painting merely reads. A change of widget size therefore needs updateBackgroundImage()
 * before the next paint.
 */
#include "orvgrid.h"

#include "toolenv.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <safefile.h>

OrvGrid::OrvGrid(QWidget *widget)
    : DrawerBase(widget)
{
}

QImage OrvGrid::readPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is read from the header, before anything is decoded, so that
    // a huge picture cannot exhaust the memory.
    const QSize size = reader.size();
    // The product is formed in 64 bits because two int sides could overflow: 70000 by 70000 is 4.9
    // billion pixels. A picture that reports no size passes this check and goes on to read().
    if (size.isValid() && qint64(size.width()) * size.height() > ToolEnv::MaxPicturePixels)
        return QImage();
    return reader.read();
}

void OrvGrid::setBackgroundImage(const QString &path)
{
    // The path is kept even when the file cannot be opened. paint() then still takes the picture
    // branch and uses whatever m_bgPixmap holds from before.
    m_bgPicturePath = path;
    QFile file;
    if (!SafeFile::openForReading(&file, path, ToolEnv::MaxPictureBytes))
        return;
    const QFileInfo info(path);
    // A new path, time stamp or size leads to a new decode. A picture that failed to decode is
    // remembered too, as a null image, so an unchanged bad file is not decoded again.
    if (path != m_decodedPath || info.lastModified() != m_decodedStamp || info.size() != m_decodedSize) {
        m_decoded = readPicture(SafeFile::readAtMost(&file, ToolEnv::MaxPictureBytes).left(int(ToolEnv::MaxPictureBytes)));
        m_decodedPath = path;
        m_decodedStamp = info.lastModified();
        m_decodedSize = info.size();
    }
    file.close();
    const QImage &image = m_decoded;
    if (image.isNull()) {
        m_bgPixmap = QPixmap();
        return;
    }
    const int w = drawWidget ? drawWidget->width() : image.width();
    const int h = drawWidget ? drawWidget->height() : image.height();
    m_bgPixmap = QPixmap::fromImage(
        image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void OrvGrid::updateBackgroundImage()
{
    if (!m_bgPicturePath.isEmpty())
        setBackgroundImage(m_bgPicturePath);
}

void OrvGrid::update()
{
    if (drawWidget)
        drawWidget->update();
}

void OrvGrid::draw(bool paint)
{
    if (!paint || !drawWidget)
        return;
    QPainter painter(drawWidget);
    this->paint(painter);
}

void OrvGrid::paint(QPainter &painter)
{
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    // With locating off nothing is painted, though the painter keeps the pen and brush set above.
    if (!m_locateEnabled)
        return;
    if (!m_bgPicturePath.isEmpty())
        loadBgPicture(painter);
    else
        setBgColor(painter, m_bgColor);
    drawModuleLines(painter);
    drawScanLines(painter);
    drawText(painter);
}

// The background is painted here rather than through the test window's
// palette: the test window's own style sheet paints over its palette.
void OrvGrid::setBgColor(QPainter &painter, const QColor &color)
{
    const QPaintDevice *device = painter.device();
    painter.fillRect(0, 0, device->width(), device->height(), color);
}

void OrvGrid::loadBgPicture(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    // A null picture gives a brush without texture: nothing is filled.
    if (!m_bgPixmap.isNull())
        painter.fillRect(0, 0, device->width(), device->height(), QBrush(m_bgPixmap));
}

void OrvGrid::drawLines(QPainter &painter, const QColor &color, int width, int stepX, int stepY)
{
    const QPaintDevice *device = painter.device();
    const int w = device->width();
    const int h = device->height();
    const QPen saved = painter.pen();
    QPen pen = saved;
    pen.setColor(color);
    pen.setWidth(width);
    // Same pixels as the plain one-pixel pen, drawn much faster.
    pen.setCosmetic(width <= 1);
    painter.setPen(pen);
    // The page keeps the steps at 1 or more; a broken field must not hang
    // the paint.
    stepX = qMax(1, stepX);
    stepY = qMax(1, stepY);
    // Both ends count: with h = 100 and a step of 50 the lines fall at 0, 50 and 100.
    for (int y = 0; y <= h; y += stepY)
        painter.drawLine(QLine(0, y, w, y));
    if (m_leftToRight) {
        for (int x = 0; x <= w; x += stepX)
            painter.drawLine(QLine(x, 0, x, h));
    } else {
        // Counting from the right edge leaves the narrower column at the left: with w = 100 and a
        // step of 30 the lines stand at 100, 70, 40 and 10.
        for (int x = w; x >= 0; x -= stepX)
            painter.drawLine(QLine(x, 0, x, h));
    }
    painter.setPen(saved);
}

void OrvGrid::drawModuleLines(QPainter &painter)
{
    drawLines(painter, m_moduleLineColor, m_moduleLineWidth, m_moduleWidth, m_moduleHeight);
}

void OrvGrid::drawScanLines(QPainter &painter)
{
    drawLines(painter, m_scanLineColor, m_scanLineWidth, m_moduleColumns * m_moduleWidth,
              m_moduleRows * m_moduleHeight);
}

QString OrvGrid::cellText(int row, int column) const
{
    // Two digits are a minimum: row 3, column 12 gives 0312, and 100 is shown with all three
    // digits.
    return QStringLiteral("%1%2")
        .arg(m_beginRow + row, 2, 10, QLatin1Char('0'))
        .arg(m_beginColumn + column, 2, 10, QLatin1Char('0'));
}

void OrvGrid::drawText(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    const int w = device->width();
    const int h = device->height();
    const int sw = qMax(1, m_moduleColumns * m_moduleWidth);
    const int sh = qMax(1, m_moduleRows * m_moduleHeight);
    const QPen savedPen = painter.pen();
    const QFont savedFont = painter.font();
    QPen pen = savedPen;
    pen.setColor(m_fontColor);
    pen.setWidth(m_fontSize);
    painter.setPen(pen);
    QFont font = painter.font();
    if (m_fontSize > 0)
        font.setPointSize(m_fontSize);
    switch (m_fontShape) {
    case 0:
        font.setWeight(QFont::Normal);
        font.setStyle(QFont::StyleNormal);
        break;
    case 1:
        font.setStyle(QFont::StyleNormal);
        font.setWeight(QFont::Bold);
        break;
    case 2:
        font.setWeight(QFont::Normal);
        font.setStyle(QFont::StyleItalic);
        break;
    default:
        break;
    }
    painter.setFont(font);
    for (int r = 0; r * sh <= h; ++r) {
        const int top = r * sh;
        for (int c = 0;; ++c) {
            int left;
            if (m_leftToRight) {
                left = c * sw;
                if (left > w)
                    break;
            } else {
                // Cells are counted from the right: with w = 100 and sw = 40 they start at 60, 20
                // and -20, and -60 ends the row. A cell partly outside the left edge still gets
                // its number.
                left = w - sw - c * sw;
                if (left < -sw)
                    break;
            }
            painter.drawText(QRect(left, top, sw, sh), Qt::AlignCenter, cellText(r, c));
        }
    }
    painter.setPen(savedPen);
    painter.setFont(savedFont);
}
