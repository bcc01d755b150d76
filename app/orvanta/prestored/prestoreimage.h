#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Reads a user's picture whole and decodes it by its content. Files and
// pictures beyond the limits are refused before they are decoded, so a
// hostile or mistaken choice cannot exhaust memory.
class PrestoreImage
{
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxSide = 16384;
    static constexpr qint64 MaxPixels = qint64(64) * 1024 * 1024;

    // A null image when the file cannot be read, is too large or cannot be decoded.
    static QImage load(const QString &path);
    // The picture a file's bytes hold, by the same limits: load() reads the
    // file and decodes it so.
    static QImage decode(const QByteArray &bytes);
};
