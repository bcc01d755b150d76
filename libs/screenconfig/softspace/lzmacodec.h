#pragma once

#include "screenconfig_export.h"

#include <QByteArray>

// Raw LZMA1 streams with the 5 property bytes kept apart and no end marker,
// the form the software space stores.
namespace LzmaCodec {

// Level 5, 16 MiB dictionary, lc 3, lp 0, pb 2, fast bytes 32. A source
// equal byte for byte to one of the last ones takes that one's result.
bool compress(const QByteArray &source, QByteArray *target, QByteArray *props);
// Forgets the kept results; the next compressions run the encoder.
SCREENCONFIG_EXPORT void clearCache();
// Compressions answered from the kept results since the program started.
SCREENCONFIG_EXPORT quint64 cacheHits();
// Sets up this thread's encoder and touches the memory a screen-sized
// compression uses, so that the first real one does not pay for it.
SCREENCONFIG_EXPORT void warmUp();
// Decodes exactly targetLength bytes; anything else is a failure.
bool decompress(const QByteArray &source, QByteArray *target, qint64 targetLength, const QByteArray &props);

} // namespace LzmaCodec
