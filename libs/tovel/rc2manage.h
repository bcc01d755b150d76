#pragma once

#include "cryptrc2.h"

#include <QByteArray>
#include <QString>

namespace Tovel {

// The plug-in's RC2 file cipher: the chunked CBC format of the program
// files, done by the shared cipher library. Its key is a constant of the
// format; it hides files from casual reading and protects nothing.
class RC2_Manage
{
public:
    RC2_Manage() = default;

    bool ReadFileToEncryptOrDecrypt(const QString &source, const QString &destination, CRYPTSTYLE style,
                                    CRYPTTYPE type);
    // Write the chunked form, respectively its plain text, to destination;
    // length becomes the number of bytes written. Input not in the chunked
    // form (length, padding) is refused.
    bool RC2_CBC_EncryptEx(const QByteArray &buffer, int &length, const QString &destination);
    bool RC2_CBC_DecryptEx(const QByteArray &buffer, int &length, const QString &destination);
};

} // namespace Tovel
