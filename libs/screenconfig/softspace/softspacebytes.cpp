/*
 * Sums, sizes and converts raw bytes for the layouts; the functions keep no state, and a range
 * that is not there yields a neutral value instead of an error.
 */
#include "softspacebytes.h"

#include <packagerequest.h>

namespace SoftSpaceBytes {

quint16 sum16(const QByteArray &bytes, int from, int count, quint16 seed)
{
    if (from < 0 || from >= bytes.size())
        return seed;
    const int end = count < 0 ? bytes.size() : qMin(bytes.size(), from + count);
    quint16 sum = seed;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = from; i < end; ++i)
        sum = quint16(sum + data[i]);
    return sum;
}

int transferTimeout(int length)
{
    // 256 bytes give 1000 ms, 257 give 2000 and 0 gives 0.
    int timeout = 1000 * (length / 256);
    if (length % 256 != 0)
        timeout += 1000;
    return timeout;
}

QByteArray uintToBytes(quint32 value, int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(i < 4 ? (value >> (8 * i)) & 0xFF : 0);
    return bytes;
}

quint32 bytesToUint(const QByteArray &bytes, int start, int count)
{
    if (start < 0 || count < 0 || bytes.size() < start + count)
        return 0;
    // Runs from the highest byte down, so 34 12 becomes 0x1234; with more than four bytes the
    // upper ones are shifted out.
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(start + i));
    return value;
}

QByteArray replyBytes(PackageBase *reply)
{
    auto *read = qobject_cast<PackageRequestReadData *>(reply);
    return read ? read->data() : QByteArray();
}

} // namespace SoftSpaceBytes
