#include "prestored/prestoreimage.h"

#include <QBuffer>
#include <QImageReader>

#include <safefile.h>

QImage PrestoreImage::load(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    // Never more than a picture may have, and never from a pipe or a device.
    QByteArray bytes;
    if (!SafeFile::readFile(path, &bytes, MaxFileBytes))
        return QImage();
    return decode(bytes);
}

QImage PrestoreImage::decode(const QByteArray &bytes)
{
    if (bytes.size() > MaxFileBytes)
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > MaxSide || size.height() > MaxSide || qint64(size.width()) * size.height() > MaxPixels))
        return QImage();
    QImage image = reader.read();
    if (image.width() > MaxSide || image.height() > MaxSide)
        return QImage();
    return image;
}
