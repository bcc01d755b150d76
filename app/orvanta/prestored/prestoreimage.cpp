#include "prestored/prestoreimage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QImage PrestoreImage::load(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return QImage();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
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
