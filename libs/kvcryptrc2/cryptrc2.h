#pragma once

#include "kvcryptrc2_export.h"

#include <QByteArray>
#include <QString>

enum CRYPTSTYLE : int { CRYPT_ENCRYPT = 0, CRYPT_DECRYPT = 1 };
enum CRYPTTYPE : int { CRYPT_ECB = 0, CRYPT_CFB = 1, CRYPT_CBC = 2 };

// The cipher of protected program files: RC2 (128-bit key) in CBC mode over
// units of 1024 plain bytes, each unit padded PKCS #5 style (a full unit gets
// one whole padding block) and enciphered on its own from the same initial
// vector. A plain text of L bytes is stored in
//   (L div 1024) * 1032 + (L mod 1024) - (L mod 1024) mod 8 + 8
// bytes. The key is a constant of the package format: this hides program
// files from casual reading, it protects nothing.
class KVCRYPTRC2_EXPORT CryptRc2
{
public:
    CryptRc2() = default;

    // The largest program file read: a card's programs are a few megabytes,
    // and a file past this is no program (or a device behind a link).
    static constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

    // Reads source whole and writes its enciphered (CRYPT_ENCRYPT) or
    // deciphered (CRYPT_DECRYPT) form to destination. Only CRYPT_CBC stores
    // anything; every other type returns false and writes nothing. False also
    // when the source cannot be read, is not in the stored form (when
    // deciphering) or the destination cannot be written; a failed call leaves
    // no destination file behind.
    bool ReadFileToEncryptOrDecrypt(const QString &source, const QString &destination, CRYPTSTYLE style,
                                    CRYPTTYPE type);

    // The same on bytes in memory.
    static bool encryptUnits(const QByteArray &plain, QByteArray *stored);
    static bool decryptUnits(const QByteArray &stored, QByteArray *plain);

    // Stored size of a plain text of `plainLength` bytes.
    static qint64 storedLength(qint64 plainLength);

    // True when OpenSSL offers RC2 (its legacy provider is present).
    static bool isAvailable();
};
