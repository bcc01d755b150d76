#pragma once

#include "screenconfig_export.h"

#include <QByteArray>

// Raw LZMA1 streams with the 5 property bytes kept apart and no end marker,
// the form the software space stores.
namespace LzmaCodec {

// Level 5, 16 MiB dictionary, lc 3, lp 0, pb 2, fast bytes 32.
bool compress(const QByteArray &source, QByteArray *target, QByteArray *props);
// Sets up this thread's encoder and touches the memory a screen-sized
// compression uses, so that the first real one does not pay for it.
SCREENCONFIG_EXPORT void warmUp();
// Decodes exactly targetLength bytes; anything else is a failure.
bool decompress(const QByteArray &source, QByteArray *target, qint64 targetLength, const QByteArray &props);

} // namespace LzmaCodec
