#pragma once

// Internal to libhostlink: the small decoders and packers that the register
// groups share, on top of the request helper.

#include "tgprotocolparser.h"
#include "tgrequest_p.h"

#include <QRect>

namespace Hostlink {
namespace Internal {

// A one-byte code the register knows, or 255 for any other byte.
inline int checkedCode(quint8 byte, int highest)
{
    return byte <= highest ? byte : 255;
}

// Runs `decode` on an accepted reply of `length` bytes; outputs stay as they
// were when the reply is refused.
template<typename Decode>
bool parseAccepted(PackageRequestReadData *reply, int length, Decode decode)
{
    if (!TGProtocolParser::IsPackageIntegrated(reply, length))
        return false;
    decode(reply);
    return true;
}

// One-byte enumeration checked against its highest code.
template<typename Code>
bool parseCheckedCode(PackageRequestReadData *reply, Code &code, int highest)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        code = static_cast<Code>(checkedCode(replyByte(r, 0), highest));
    });
}

// One-byte flag: any non-zero byte, or exactly `onByte` when strict.
inline bool parseFlagByte(PackageRequestReadData *reply, bool &flag, bool strict = false, quint8 onByte = 1)
{
    return parseAccepted(reply, 1, [&](PackageRequestReadData *r) {
        const quint8 b = replyByte(r, 0);
        flag = strict ? b == onByte : b != 0;
    });
}

inline quint16 u16At(const PackageRequestReadData *reply, int start)
{
    return quint16(replyField(reply, start, 2));
}

// x, y, width, height fields as a rectangle; right and bottom in int, no wrap.
inline QRect rectAt(const PackageRequestReadData *reply, int xAt, int yAt, int widthAt, int heightAt)
{
    return QRect(u16At(reply, xAt), u16At(reply, yAt), u16At(reply, widthAt), u16At(reply, heightAt));
}

// A 16-bit value, signed or not, low byte first.
inline QByteArray le16(int value)
{
    return littleEndian(quint16(value & 0xFFFF), 2);
}

inline QByteArray oneByte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

inline QByteArray flagByte(bool on, quint8 onByte = 1, quint8 offByte = 0)
{
    return oneByte(on ? onByte : offByte);
}

} // namespace Internal
} // namespace Hostlink
