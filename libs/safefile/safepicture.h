#pragma once

// Pictures read through the one door: a path that is no regular file gives
// no picture, and never more than maxBytes is read. A Qt resource (":/...")
// is compiled into the program and read as Qt reads it.

#include "safefile.h"

#include <QImage>
#include <QPixmap>

namespace SafeFile {

// More than any picture the programs show or send.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

inline QImage readImage(const QString &path, qint64 maxBytes = MaxPictureBytes)
{
    if (path.startsWith(QLatin1String(":/")))
        return QImage(path);
    QByteArray bytes;
    if (!readFile(path, &bytes, maxBytes))
        return QImage();
    return QImage::fromData(bytes);
}

inline QPixmap readPixmap(const QString &path, qint64 maxBytes = MaxPictureBytes)
{
    if (path.startsWith(QLatin1String(":/")))
        return QPixmap(path);
    return QPixmap::fromImage(readImage(path, maxBytes));
}

} // namespace SafeFile
