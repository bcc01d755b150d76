#include "mirrorbytes.h"

namespace Tovel {
namespace MirrorBytes {

namespace {
constexpr unsigned char HighBits = 0xC0;
constexpr unsigned char FlipBits = 0x02 | 0x08 | 0x20;
} // namespace

int portCode(int mode)
{
    switch (mode) {
    case LeftRight:
        return 0x3;
    case UpDown:
        return 0x2;
    default:
        return 0x0;
    }
}

int indexOf(unsigned char byte, int n)
{
    switch ((byte >> (2 * n)) & 0x3) {
    case 0x3:
        return 1;
    case 0x2:
        return 2;
    default:
        return 0;
    }
}

QList<unsigned char> formBytes(const QList<int> &indexes)
{
    static const int modes[] = {NoFlip, LeftRight, UpDown};
    QList<unsigned char> bytes;
    unsigned char running = 0;
    for (int i = 0; i < indexes.size(); ++i) {
        const int index = indexes.at(i);
        const int mode = (index >= 0 && index < 3) ? modes[index] : NoFlip;
        running |= static_cast<unsigned char>(portCode(mode) << (2 * (i % 3)));
        if (i % 3 == 2) {
            bytes.append(running | HighBits);
            running = 0;
        }
    }
    if (indexes.size() % 3 != 0)
        bytes.append(running | HighBits);
    return bytes;
}

unsigned char allPortsByte(int mode)
{
    const int code = portCode(mode);
    return static_cast<unsigned char>(HighBits | code | (code << 2) | (code << 4));
}

bool anyFlipOn(unsigned char ports1to3, unsigned char ports4to6)
{
    return ((ports1to3 | ports4to6) & FlipBits) != 0;
}

} // namespace MirrorBytes
} // namespace Tovel
