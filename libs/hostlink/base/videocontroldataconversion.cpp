#include "videocontroldataconversion.h"

bool VideoControlDataConversion::SetBytesFromInt(QByteArray *bytes, int first, int n, int value, int *next)
{
    if (next)
        *next = first + n;
    if (!bytes || n <= 0 || first < 0 || n > 4 || qint64(first) + n - 1 > bytes->size())
        return false;
    if (first + n - 1 == bytes->size())
        bytes->append('\0');
    const quint32 v = quint32(value);
    char *out = bytes->data();
    for (int i = 0; i < n; ++i)
        out[first + i] = char((v >> (8 * i)) & 0xFF);
    return true;
}

unsigned VideoControlDataConversion::GetVauleFromBytes(const QByteArray &bytes, int first, int n, int *next)
{
    if (first < 0 || qint64(first) + n > bytes.size())
        return 0;
    if (next)
        *next = first + n;
    if (n <= 0)
        return 0;
    const int width = n > 4 ? 4 : n;
    unsigned value = 0;
    for (int i = 0; i < width; ++i)
        value |= unsigned(quint8(bytes.at(first + i))) << (8 * i);
    return value;
}
