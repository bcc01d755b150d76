#pragma once

#include <QList>

namespace Tovel {
namespace MirrorBytes {

// Mirror modes of an output port and their place in the mode lists.
enum Mode { NoFlip = 0, LeftRight = 89, UpDown = 90 };

// The two bits of a port in its byte: 00 none, 11 left-right, 10 up-down.
int portCode(int mode);
// List position (0 none, 1 left-right, 2 up-down) of port n (0..2) of a
// byte; code 01 reads as none.
int indexOf(unsigned char byte, int n);
// The bytes of ports 1-3, 4-6, ... from the list positions of ports 1..N;
// every byte has 0xC0 or-ed in.
QList<unsigned char> formBytes(const QList<int> &indexes);
// One mode for all ports of a byte: 0xFF, 0xEA or 0xC0.
unsigned char allPortsByte(int mode);
// A port of either byte has flip on (bit 0x02, 0x08 or 0x20).
bool anyFlipOn(unsigned char ports1to3, unsigned char ports4to6);

} // namespace MirrorBytes
} // namespace Tovel
