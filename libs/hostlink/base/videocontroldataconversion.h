#pragma once

#include "hostlink_export.h"

#include <QByteArray>

// Little-endian packing of 1 to 4 byte fields into byte arrays. Every byte
// helper of the library (request byte form, register builders, conversions)
// goes through these two.
class HOSTLINK_EXPORT VideoControlDataConversion
{
public:
    // Writes the n low bytes of value at first..first+n-1, lowest first.
    // *next becomes first + n in every case. Fails without writing when
    // n <= 0 or the field would end more than one byte past the array;
    // a field ending exactly one byte past it grows the array by that byte.
    static bool SetBytesFromInt(QByteArray *bytes, int first, int n, int value, int *next);

    // Reads n (1..4) bytes at first as an unsigned little-endian number.
    // Returns 0 and leaves *next alone when the field runs past the end.
    static unsigned GetVauleFromBytes(const QByteArray &bytes, int first, int n, int *next);
};
