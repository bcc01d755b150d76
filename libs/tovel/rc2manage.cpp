/*
 * Encrypts or decrypts a byte buffer through the shared cipher and writes the result to a file
 * with SafeFile, while the file-to-file call goes straight to a temporary cipher object.
 */
#include "rc2manage.h"

#include <safefile.h>


namespace Tovel {

namespace {
bool writeAll(const QString &destination, const QByteArray &bytes)
{
    return SafeFile::writeFile(destination, bytes);
}
} // namespace

bool RC2_Manage::ReadFileToEncryptOrDecrypt(const QString &source, const QString &destination, CRYPTSTYLE style,
                                            CRYPTTYPE type)
{
    CryptRc2 cipher;
    return cipher.ReadFileToEncryptOrDecrypt(source, destination, style, type);
}

bool RC2_Manage::RC2_CBC_EncryptEx(const QByteArray &buffer, int &length, const QString &destination)
{
    QByteArray stored;
    // length may be smaller than the buffer; just its first length bytes are encrypted.
    if (length < 0 || length > buffer.size() || !CryptRc2::encryptUnits(buffer.left(length), &stored))
        return false;
    if (!writeAll(destination, stored))
        return false;
    // Set last, so a failed cipher or write leaves the caller's length as it was.
    length = stored.size();
    return true;
}

bool RC2_Manage::RC2_CBC_DecryptEx(const QByteArray &buffer, int &length, const QString &destination)
{
    QByteArray plain;
    if (length < 0 || length > buffer.size() || !CryptRc2::decryptUnits(buffer.left(length), &plain))
        return false;
    if (!writeAll(destination, plain))
        return false;
    length = plain.size();
    return true;
}

} // namespace Tovel
