/*
 * Converts the first detailed timing of an EDID block between packed bytes and plain integers, and
 * works out clock and refresh rate. For an edit, decode the block, change the values, derive the
 * clock with edidPixelClock, ask firstTimingOverflow, and encode only when its message is empty,
 * because the encoder masks values without checking them.
 */
#include "edidcodec.h"

#include "kivocurrencycommon.h"

#include <QCoreApplication>

namespace Tovel {

namespace {
int at(const QByteArray &b, int i)
{
    // The cast to quint8 prevents sign extension: 0xF0 has to read as 240, not as -16 where char
    // is signed. Only the upper bound is tested, so i must not be negative.
    return i < b.size() ? quint8(b.at(i)) : 0;
}
} // namespace

int EdidTiming::rate() const
{
    const long long frame = (long long)hTotal() * vTotal();
    if (frame <= 0)
        return 0;
    // Adding 0.5 before truncation rounds to the nearest hertz. A clock of 14850 with totals 2200
    // x 1125 gives 148500000 / 2475000 = 60.
    const float value = float(pixelClock) * 10000.0f / float(frame) + 0.5f;
    return int(value);
}

EdidTiming decodeFirstTiming(const QByteArray &e)
{
    EdidTiming t;
    t.pixelClock = at(e, 54) | (at(e, 55) << 8);
    // Byte 58 holds the top four bits of both values. With bytes 56 to 58 as 0x80, 0x18, 0x71 the
    // active width is 0x780 = 1920 and the blanking 0x118 = 280.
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

int edidPixelClock(int hTotal, int vTotal, double rate)
{
    const qint32 frame = qint32(quint32(hTotal) * quint32(vTotal));
    const double clock = double(frame) * rate / 10000.0;
    // Written as a negation so that NaN also ends in 0. A result too large for int is capped, and
    // firstTimingOverflow then rejects it.
    if (!(clock > 0) || clock > 2147483647.0)
        return clock > 0 ? 0x7FFFFFFF : 0;
    return int(clock);
}

QString firstTimingOverflow(const EdidTiming &t)
{
    struct Field
    {
        const char *name;
        int value;
        int bits;
    };
    const Field fields[] = {
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "宽度"), t.hActive, 12},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "水平消隐"), t.hBlank, 12},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "高度"), t.vActive, 12},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "垂直消隐"), t.vBlank, 12},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "水平前肩"), t.hFrontPorch, 10},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "水平同步"), t.hSync, 10},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "垂直前肩"), t.vFrontPorch, 6},
        {QT_TRANSLATE_NOOP("Tovel::EdidTiming", "垂直同步"), t.vSync, 6},
    };
    for (const Field &f : fields) {
        // Twelve bits allow up to 4095, ten up to 1023 and six up to 63.
        const int maximum = (1 << f.bits) - 1;
        if (f.value < 0 || f.value > maximum)
            return QCoreApplication::translate("Tovel::EdidTiming",
                                               "EDID时序中的%1为%2，超出可写的范围0到%3，请改为此范围内的值后重试")
                .arg(QCoreApplication::translate("Tovel::EdidTiming", f.name))
                .arg(f.value)
                .arg(maximum);
    }
    // The clock follows from the values above: a value the user typed is named first.
    if (t.pixelClock < 0 || t.pixelClock > 0xFFFF)
        return QCoreApplication::translate("Tovel::EdidTiming",
                                           "EDID时序的像素时钟为%1MHz，超出可写的范围0到%2MHz，"
                                           "请减小分辨率、刷新率或消隐后重试")
            .arg(QString::number(t.pixelClock / 100.0, 'f', 2), QString::number(0xFFFF / 100.0, 'f', 2));
    return QString();
}

bool encodeFirstTiming(QByteArray &e, const EdidTiming &t)
{
    if (e.size() < 128)
        return false;
    // Keeps the low byte, so callers pass whole values; 5000 in a 12-bit field would be stored as
    // 904.
    auto put = [&e](int i, int v) { e[i] = char(v & 0xFF); };
    put(54, t.pixelClock);
    put(55, t.pixelClock >> 8);
    put(56, t.hActive);
    put(57, t.hBlank);
    put(58, (((t.hActive >> 8) & 0x0F) << 4) | ((t.hBlank >> 8) & 0x0F));
    put(59, t.vActive);
    put(60, t.vBlank);
    put(61, (((t.vActive >> 8) & 0x0F) << 4) | ((t.vBlank >> 8) & 0x0F));
    put(62, t.hFrontPorch);
    put(63, t.hSync);
    put(64, ((t.vFrontPorch & 0x0F) << 4) | (t.vSync & 0x0F));
    put(65, (((t.hFrontPorch >> 8) & 0x03) << 6) | (((t.hSync >> 8) & 0x03) << 4)
                | (((t.vFrontPorch >> 4) & 0x03) << 2) | ((t.vSync >> 4) & 0x03));
    const int flags = quint8(e.at(71));
    // The polarity bits have this meaning only when both 0x18 bits are set. The mask 0xE1 clears
    // bits 1 to 4 and keeps the rest: 0x1A with both polarities positive becomes 0x1E.
    if ((flags & 0x18) == 0x18)
        put(71, (flags & 0xE1) | 0x18 | (t.vPolarity ? 0x04 : 0) | (t.hPolarity ? 0x02 : 0));
    // Must come last, since the sums cover the bytes written above.
    return KivoCurrencyCommon::CalculateSum(&e);
}

} // namespace Tovel
