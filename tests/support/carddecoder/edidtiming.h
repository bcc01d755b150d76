#pragma once

// The first detailed timing of an EDID base block (bytes 54 to 71 of the
// VESA E-EDID layout), read from the bytes alone, as the tests check what a
// controller was sent.
#include <QByteArray>
#include <QString>

namespace TestEdid {

struct Timing
{
    int clock = 0; // 10 kHz
    int hActive = 0;
    int hBlank = 0;
    int vActive = 0;
    int vBlank = 0;
    int hFront = 0;
    int hSync = 0;
    int vFront = 0;
    int vSync = 0;
    int flags = 0; // byte 71: bits 4-3 the sync type, bit 2 vertical +, bit 1 horizontal +

    QString describe() const
    {
        const int hTotal = hActive + hBlank, vTotal = vActive + vBlank;
        const double rate = hTotal != 0 && vTotal != 0 ? clock * 10000.0 / (double(hTotal) * vTotal) : 0.0;
        return QStringLiteral("clock %1, h %2 front %3 sync %4 back %5, v %6 front %7 sync %8 back %9, "
                              "polarity h%10 v%11 (byte 71 %12), %13 Hz")
            .arg(clock)
            .arg(hActive)
            .arg(hFront)
            .arg(hSync)
            .arg(hBlank - hFront - hSync)
            .arg(vActive)
            .arg(vFront)
            .arg(vSync)
            .arg(vBlank - vFront - vSync)
            .arg(flags & 0x02 ? '+' : '-')
            .arg(flags & 0x04 ? '+' : '-')
            .arg(flags, 2, 16, QLatin1Char('0'))
            .arg(rate, 0, 'f', 2);
    }
};

inline Timing firstTiming(const QByteArray &edid)
{
    auto at = [&edid](int i) { return int(quint8(edid.at(54 + i))); };
    Timing t;
    t.clock = at(0) | at(1) << 8;
    t.hActive = at(2) | (at(4) >> 4) << 8;
    t.hBlank = at(3) | (at(4) & 0x0F) << 8;
    t.vActive = at(5) | (at(7) >> 4) << 8;
    t.vBlank = at(6) | (at(7) & 0x0F) << 8;
    t.hFront = at(8) | ((at(11) >> 6) & 3) << 8;
    t.hSync = at(9) | ((at(11) >> 4) & 3) << 8;
    t.vFront = (at(10) >> 4) | ((at(11) >> 2) & 3) << 4;
    t.vSync = (at(10) & 0x0F) | (at(11) & 3) << 4;
    t.flags = at(17);
    return t;
}

} // namespace TestEdid
