/*
 * Encodes a controller's name as a text record plus packed glyph data. Each character above 0xFF
 * is drawn into a one-bit bitmap, scanOrder lists its pixels in the panel's order, and a packing
 * routine turns that list into bytes. The text record then refers to the glyph by its offset in
 * the glyph data. The geometry lives in scanOrder alone; the packing routines see just a list of
 * points.
 */
#include "characterfontencoding.h"

#include "capabilityproperty.h"
#include "uifont.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace Tovel {

// Copies the fields the packing needs, so that the later steps depend on this small struct and not
// on the full description.
CharLibDiscription getCharLibDiscription(const CharacterDiscription &format)
{
    CharLibDiscription d;
    d.threshold = format.threshold;
    d.highLowBitsType = format.highLowBitsType;
    d.charByteSequenceType = format.charByteSequenceType;
    d.byteDataType = format.byteDataType;
    d.charWidth = format.charWidth;
    d.charHeight = format.charHeight;
    return d;
}

// A glyph takes four bytes in the text: the marker 0xCC and its 24-bit offset, low byte first.
// With startOffset 0x1000 and 16 x 16 glyphs at eight pixels a byte (32 bytes each), the first
// glyph is at 0x1000 and the second at 0x1020.
QPair<QByteArray, QByteArray> CharacterFontEncoding::getLCDCoding(const QString &name,
                                                                 const CharacterDiscription &format,
                                                                 unsigned int startOffset)
{
    QByteArray text;
    QByteArray glyphs;
    unsigned int offset = startOffset;
    const CharLibDiscription lib = getCharLibDiscription(format);
    for (const QChar ch : name) {
        if (ch.unicode() <= 0xFF) {
            text.append(char(ch.unicode()));
            continue;
        }
        QFont font = UiFont::font();
        font.setPointSize(qMax(1, format.nameFontPointSize));
        const QBitmap glyph = GetOneCharBitmap(ch, format.charWidth, format.charHeight, font, Qt::white, Qt::black);
        QByteArray packed;
        GetEncodeFromBitmap(glyph, lib, packed);
        text.append(char(0xCC));
        text.append(char(offset & 0xFF));
        text.append(char((offset >> 8) & 0xFF));
        text.append(char((offset >> 16) & 0xFF));
        glyphs.append(packed);
        offset += unsigned(packed.size());
    }
    // The size is taken before the count byte is added, so the count leaves itself out: one plain
    // character and two glyphs give 1 + 4 + 4 = 9.
    text.prepend(char(text.size() & 0xFF));
    return qMakePair(text, glyphs);
}

QBitmap CharacterFontEncoding::GetOneCharBitmap(QChar ch, int width, int height, const QFont &font,
                                                const QColor &pen, const QColor &background)
{
    QImage image(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(pen, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(background);
    // A new QImage has undefined pixels, so the fill has to come before the text is drawn.
    painter.fillRect(image.rect(), background);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(ch));
    painter.end();
    return QBitmap::fromImage(image);
}

// Groups are visited on a grid; descending runs start at size - group size,
// so a partial group at the far edge is skipped in both directions.
QList<QPoint> CharacterFontEncoding::scanOrder(int width, int height, const CharLibDiscription &format)
{
    // Eight pixels form a group, a horizontal run for bit types 0 and 1 and a vertical run for 2
    // and up. With one pixel per byte a group is a single point.
    const int per = format.byteDataType == 1 ? 1 : 8;
    const bool columnGroups = per == 8 && format.highLowBitsType >= 2;
    const int gw = columnGroups ? 1 : per;
    const int gh = columnGroups ? per : 1;
    int seq = format.charByteSequenceType;
    if (seq < 0 || seq > 7)
        seq = 3;
    // Sequences 0 to 3 walk column by column and 4 to 7 row by row; an unknown value acts as 3,
    // with both axes descending.
    const bool xOuter = seq <= 3;
    const bool xDown = seq == 1 || seq == 3 || seq == 6 || seq == 7;
    const bool yDown = seq == 2 || seq == 3 || seq == 5 || seq == 7;
    auto positions = [](int size, int group, bool down) {
        QList<int> list;
        if (down) {
            for (int p = size - group; p >= 0; p -= group)
                list.append(p);
        } else {
            for (int p = 0; p + group <= size; p += group)
                list.append(p);
        }
        return list;
    };
    const QList<int> xs = positions(width, gw, xDown);
    const QList<int> ys = positions(height, gh, yDown);
    QList<QPoint> order;
    auto group = [&](int x, int y) {
        for (int k = 0; k < per; ++k)
            order.append(columnGroups ? QPoint(x, y + k) : QPoint(x + (per == 1 ? 0 : k), y));
    };
    if (xOuter) {
        for (int x : xs)
            for (int y : ys)
                group(x, y);
    } else {
        for (int y : ys)
            for (int x : xs)
                group(x, y);
    }
    return order;
}

void CharacterFontEncoding::GetEncodeFromBitmap(const QBitmap &glyph, const CharLibDiscription &format,
                                                QByteArray &out)
{
    const int w = glyph.width();
    const int h = glyph.height();
    const int per = format.byteDataType == 1 ? 1 : 8;
    // The buffer is zeroed at full size, so bytes that no group reaches stay 0. A 12 x 16 glyph in
    // horizontal runs has 24 bytes, of which its 16 groups fill the first 16.
    out = QByteArray(w * h / per, '\0');
    const QList<QPoint> order = scanOrder(w, h, format);
    if (format.byteDataType == 1)
        OnePointOneByteSetData(glyph, out, true, format, 1, order);
    else if (format.byteDataType == 0)
        EightPointOneByteSetData(glyph, out, true, format, 8, order);
}

namespace {
bool pixelSet(const QImage &image, const QPoint &p, int threshold)
{
    if (!image.rect().contains(p))
        return false;
    // Dark pixels count as set. The bitmap holds just black (0) and white (255), so thresholds
    // from 0 to 254 all give the same result.
    return qRed(image.pixel(p)) <= threshold;
}
} // namespace

void CharacterFontEncoding::EightPointOneByteSetData(const QBitmap &glyph, QByteArray &out, bool,
                                                     const CharLibDiscription &format, int pixelsPerByte,
                                                     const QList<QPoint> &order)
{
    const QImage image = glyph.toImage().convertToFormat(QImage::Format_RGB32);
    const bool lowFirst = format.highLowBitsType == 1 || format.highLowBitsType == 3;
    const int per = qMax(1, pixelsPerByte);
    int byte = 0;
    for (int i = 0; i < order.size(); ++i) {
        const int k = i % per;
        // Pixel 10 of the order goes to byte 1 as k = 2: bit 2 (0x04) when the low bit comes
        // first, otherwise bit 5 (0x20).
        if (pixelSet(image, order.at(i), format.threshold))
            byte |= 1 << (lowFirst ? k : 7 - k);
        if (k == per - 1) {
            const int at = i / per;
            if (at < out.size())
                out[at] = char(byte);
            byte = 0;
        }
    }
}

void CharacterFontEncoding::OnePointOneByteSetData(const QBitmap &glyph, QByteArray &out, bool,
                                                   const CharLibDiscription &format, int,
                                                   const QList<QPoint> &order)
{
    const QImage image = glyph.toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < order.size() && i < out.size(); ++i)
        out[i] = pixelSet(image, order.at(i), format.threshold) ? char(1) : char(0);
}

} // namespace Tovel
