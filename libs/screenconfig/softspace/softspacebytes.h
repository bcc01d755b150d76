#pragma once

#include "screenconfig_export.h"

#include <QByteArray>
#include <QString>

class PackageBase;

// Byte helpers shared by the software-space layouts and their transfers.
namespace SoftSpaceBytes {

constexpr quint32 SoftSpaceBase = 0x05000000;
// Everything of a layout must end before the hot-backup area.
constexpr quint32 BackupAreaAddress = 0x05065000;
constexpr quint16 NewLayoutCheckSeed = 0x55AA;

// 16-bit sum of unsigned bytes from a seed, carries dropped. Bytes outside
// the array are not summed.
SCREENCONFIG_EXPORT quint16 sum16(const QByteArray &bytes, int from = 0, int count = -1, quint16 seed = 0);

// 1000 ms for every started 256 bytes of a request.
SCREENCONFIG_EXPORT int transferTimeout(int length);

SCREENCONFIG_EXPORT QByteArray uintToBytes(quint32 value, int count);
// Little-endian value of count bytes from start; 0 when they are not there.
SCREENCONFIG_EXPORT quint32 bytesToUint(const QByteArray &bytes, int start, int count);

// The bytes a read request brought; none for any other reply.
SCREENCONFIG_EXPORT QByteArray replyBytes(PackageBase *reply);

} // namespace SoftSpaceBytes
