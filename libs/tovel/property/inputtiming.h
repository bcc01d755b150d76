#pragma once

#include <QString>
#include <QStringList>

namespace Tovel {

// The one timing check of the input page, its preset list and its custom
// resolution: pixel clocks against the input's bandwidth.
namespace InputTiming {

// Largest pixel clock of a source, in MHz.
int maxBandWidth(int source);
// Sources whose picture size is fixed (VGA, SDI, CVBS, YPbPr and USB inputs).
bool isFixedSizeSource(int source);
// A refresh text as a number; 0 when it does not read as a positive number.
double rateFromText(const QString &text);
// The rate a check uses: 59.94 counts as 59.
double checkRate(double rate);
// Pixel clock in units of 10 kHz; 0 for a rate that is not positive.
qint64 pixelClock(double rate, int hBlank, int vBlank, int width, int height);
// Whether the clock is positive and its whole MHz stay below the maximum.
bool fits(double rate, int hBlank, int vBlank, int width, int height, int maxMHz);
// The largest height for a width (and the largest width for a height) that
// fits; -1 when the rate or the sum gives no limit.
int maxHeight(double rate, int hBlank, int vBlank, int width, int maxMHz);
int maxWidth(double rate, int hBlank, int vBlank, int height, int maxMHz);
// A width raised to the next multiple of the step (a step below 1 counts as 1).
int roundUpToStep(int width, int step);
// A capability list: entries separated by "|", empty ones kept.
QStringList splitList(const QString &text);
// "W*H" with two positive numbers.
bool parseSize(const QString &entry, int *width, int *height);
// The entries of a resolution list that fit; malformed entries are skipped.
QStringList supported(const QString &resolutions, double rate, int hBlank, int vBlank, int maxMHz);
// A rate in the shortest form with up to six digits ("60", "59.94").
QString rateText(double rate);

} // namespace InputTiming
} // namespace Tovel
