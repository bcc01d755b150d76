#pragma once

#include <QByteArray>

// Little-endian fields of a card's reply; a byte outside the reply reads 0,
// so that a short reply never reads past its end.
namespace Tovel {
namespace ReplyBytes {

inline int byteAt(const QByteArray &bytes, int i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes.at(i)) : 0;
}

inline int le16(const QByteArray &bytes, int i)
{
    return byteAt(bytes, i) | (byteAt(bytes, i + 1) << 8);
}

inline int sle16(const QByteArray &bytes, int i)
{
    return int(qint16(quint16(le16(bytes, i))));
}

inline qint32 le32(const QByteArray &bytes, int i)
{
    return qint32(quint32(byteAt(bytes, i)) | (quint32(byteAt(bytes, i + 1)) << 8)
                  | (quint32(byteAt(bytes, i + 2)) << 16) | (quint32(byteAt(bytes, i + 3)) << 24));
}

} // namespace ReplyBytes
} // namespace Tovel
