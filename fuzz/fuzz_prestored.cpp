// Harness body of the prestored picture: the picture file a user chooses to
// store in the receiving cards.
#include "prestored/prestoreimage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The bytes are the picture file, decoded from memory as the settings frame
// decodes the file it read. A picture that is taken lies within the
// picture's bounds.
int fuzzOnePrestoredPicture(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    const QImage image = PrestoreImage::decode(bytes);
    if (image.isNull())
        return 0;
    if (image.width() < 1 || image.height() < 1 || image.width() > PrestoreImage::MaxSide
        || image.height() > PrestoreImage::MaxSide
        || qint64(image.width()) * image.height() > PrestoreImage::MaxPixels)
        std::abort();
    return 0;
}
