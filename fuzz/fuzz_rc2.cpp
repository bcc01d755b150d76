#include "cryptrc2.h"
#include "harnesses.h"

#include <QByteArray>

#include <cstdlib>

// The bytes are a protected program file as a package carries it.
int fuzzOneRc2Units(const uint8_t *data, size_t size)
{
    if (!CryptRc2::isAvailable())
        return 0;
    const QByteArray stored(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 1 << 20)));
    QByteArray plain;
    if (!CryptRc2::decryptUnits(stored, &plain))
        return 0;
    // What deciphers is what the cipher writes for that plain text: its size
    // follows from the plain size, and it deciphers to the same bytes again.
    QByteArray again;
    if (!CryptRc2::encryptUnits(plain, &again) || again.size() != CryptRc2::storedLength(plain.size())
        || again.size() != stored.size())
        std::abort();
    QByteArray twice;
    if (!CryptRc2::decryptUnits(again, &twice) || twice != plain)
        std::abort();
    return 0;
}
