#include "edidcodec.h"

namespace Tovel {

namespace {
int at(const QByteArray &b, int i)
{
    return i < b.size() ? quint8(b.at(i)) : 0;
}
} // namespace

int EdidTiming::rate() const
{
    const long long frame = (long long)hTotal() * vTotal();
    if (frame <= 0)
        return 0;
    const float value = float(pixelClock) * 10000.0f / float(frame) + 0.5f;
    return int(value);
}

EdidTiming decodeFirstTiming(const QByteArray &e)
{
    EdidTiming t;
    t.pixelClock = at(e, 54) | (at(e, 55) << 8);
    t.hActive = at(e, 56) | ((at(e, 58) >> 4) << 8);
    t.hBlank = at(e, 57) | ((at(e, 58) & 0x0F) << 8);
    t.vActive = at(e, 59) | ((at(e, 61) >> 4) << 8);
    t.vBlank = at(e, 60) | ((at(e, 61) & 0x0F) << 8);
    t.hFrontPorch = at(e, 62) | (((at(e, 65) >> 6) & 0x03) << 8);
    t.hSync = at(e, 63) | (((at(e, 65) >> 4) & 0x03) << 8);
    t.vFrontPorch = (at(e, 64) >> 4) | (((at(e, 65) >> 2) & 0x03) << 4);
    t.vSync = (at(e, 64) & 0x0F) | ((at(e, 65) & 0x03) << 4);
    if (e.size() >= 72) {
        t.hPolarity = (at(e, 71) & 0x02) != 0;
        t.vPolarity = (at(e, 71) & 0x04) != 0;
    }
    return t;
}

} // namespace Tovel
