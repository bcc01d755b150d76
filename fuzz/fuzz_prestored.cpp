// Harness body of the prestored picture: the picture file a user chooses to
// store in the receiving cards.
#include "prestored/prestoreimage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The bytes are the picture file, read as the settings frame reads it. A
// picture that is taken lies within the picture's bounds.
int fuzzOnePrestoredPicture(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QString path = folder.filePath(QStringLiteral("picture"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(qMin<size_t>(size, 1 << 20)));
    }
    const QImage image = PrestoreImage::load(path);
    if (image.isNull())
        return 0;
    if (image.width() < 1 || image.height() < 1 || image.width() > PrestoreImage::MaxSide
        || image.height() > PrestoreImage::MaxSide
        || qint64(image.width()) * image.height() > PrestoreImage::MaxPixels)
        std::abort();
    return 0;
}
