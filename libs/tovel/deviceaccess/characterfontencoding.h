#pragma once

#include <QBitmap>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

class CharacterDiscription;

namespace Tovel {

// How a front-panel display takes its glyphs, in the order the packing reads them.
struct CharLibDiscription
{
    int threshold = 0;
    int highLowBitsType = 0;
    int charByteSequenceType = 0;
    int byteDataType = 0;
    int charWidth = 0;
    int charHeight = 0;
};

CharLibDiscription getCharLibDiscription(const CharacterDiscription &format);

// Draws a controller's name for its front-panel display: characters up to
// 0xFF go as bytes, every other one as a glyph bitmap in the panel's format.
class CharacterFontEncoding
{
public:
    // The text record (count byte first) and the glyph data.
    static QPair<QByteArray, QByteArray> getLCDCoding(const QString &name, const CharacterDiscription &format,
                                                      unsigned int startOffset);
    static QBitmap GetOneCharBitmap(QChar ch, int width, int height, const QFont &font, const QColor &pen,
                                    const QColor &background);
    static void GetEncodeFromBitmap(const QBitmap &glyph, const CharLibDiscription &format, QByteArray &out);
    static void EightPointOneByteSetData(const QBitmap &glyph, QByteArray &out, bool useThreshold,
                                         const CharLibDiscription &format, int pixelsPerByte,
                                         const QList<QPoint> &order);
    static void OnePointOneByteSetData(const QBitmap &glyph, QByteArray &out, bool useThreshold,
                                       const CharLibDiscription &format, int pixelsPerByte,
                                       const QList<QPoint> &order);
    // The pixels of a W x H glyph in the order the format packs them.
    static QList<QPoint> scanOrder(int width, int height, const CharLibDiscription &format);
};

} // namespace Tovel
