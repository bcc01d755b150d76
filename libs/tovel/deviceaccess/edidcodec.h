#pragma once

#include <QByteArray>
#include <QString>

namespace Tovel {

// The first detailed timing descriptor of an EDID base block (bytes 54-71).
struct EdidTiming
{
    int pixelClock = 0; // units of 10 kHz
    int hActive = 0;
    int hBlank = 0;
    int vActive = 0;
    int vBlank = 0;
    int hFrontPorch = 0;
    int hSync = 0;
    int vFrontPorch = 0;
    int vSync = 0;
    bool hPolarity = false;
    bool vPolarity = false;

    int hTotal() const { return hActive + hBlank; }
    int vTotal() const { return vActive + vBlank; }
    // Refresh rate rounded to whole hertz; 0 when the totals give no frame.
    int rate() const;
};

// Bytes beyond the end of `edid` read as 0; with fewer than 72 bytes both
// polarities are false.
EdidTiming decodeFirstTiming(const QByteArray &edid);

// Pixel clock in units of 10 kHz: the integer part of totals x rate / 10000.
int edidPixelClock(int hTotal, int vTotal, double rate);

// Empty when every value fits its field of the descriptor (the pixel clock
// 16 bits, the active sizes and blankings 12, the horizontal front porch and
// sync 10, the vertical ones 6); otherwise the user's message naming the
// first value that does not, with the range its field holds. One that does
// not fit would be written cut off.
QString firstTimingOverflow(const EdidTiming &timing);

// Writes the timing into the first detailed timing descriptor (bytes 54-65;
// byte 71 takes the polarities only when it announces digital separate sync)
// and sets both block check sums. False with fewer than 128 bytes.
bool encodeFirstTiming(QByteArray &edid, const EdidTiming &timing);

} // namespace Tovel
