/*
 * Decides by plain arithmetic, without any state, which picture sizes an input can take: rate and
 * blanking turn a size into a pixel clock, which is held against the source's limit. supported()
 * filters a capability list through splitList(), parseSize() and fits(), while maxHeight() and
 * maxWidth() solve the clock equation for one side.
 */
#include "inputtiming.h"

#include <cmath>

namespace Tovel {
namespace InputTiming {

int maxBandWidth(int source)
{
    switch (source) {
    case 32:
    case 48:
    case 144:
    case 146: return 650;
    case 80:
    case 96: return 330;
    default: return 165;
    }
}

bool isFixedSizeSource(int source)
{
    for (int base : {0, 64, 112, 128, 176}) {
        if (source >= base && source <= base + 4)
            return true;
    }
    return false;
}

double rateFromText(const QString &text)
{
    bool ok = false;
    const double rate = text.trimmed().toDouble(&ok);
    return ok && rate > 0 && std::isfinite(rate) ? rate : 0.0;
}

double checkRate(double rate)
{
    return std::fabs(rate - 59.94) < 1e-9 ? 59.0 : rate;
}

qint64 pixelClock(double rate, int hBlank, int vBlank, int width, int height)
{
    if (!(rate > 0))
        return 0;
    const qint64 total = qint64(width + hBlank) * qint64(height + vBlank);
    // For 1920 x 1080 at 60 with blanking 280 and 45, 2200 * 1125 * 60 / 10000 gives 14850.
    return qint64(rate * double(total) / 10000.0);
}

bool fits(double rate, int hBlank, int vBlank, int width, int height, int maxMHz)
{
    const qint64 clock = pixelClock(rate, hBlank, vBlank, width, height);
    // Integer division drops the fraction: 16499 counts as 164 and passes a limit of 165, 16500
    // does not.
    return clock > 0 && clock / 100 < maxMHz;
}

namespace {
int largest(double rate, int blankA, int blankB, int other, int maxMHz)
{
    const int sum = other + blankA;
    if (!(rate > 0) || sum <= 0)
        return -1;
    const double value = double(maxMHz) * 1000000.0 / rate / double(sum) - double(blankB);
    return int(std::trunc(value));
}
} // namespace

int maxHeight(double rate, int hBlank, int vBlank, int width, int maxMHz)
{
    return largest(rate, hBlank, vBlank, width, maxMHz);
}

int maxWidth(double rate, int hBlank, int vBlank, int height, int maxMHz)
{
    // The blankings swap roles: at 60 and 165 MHz, height 1080 with blanking 45 and 280 gives
    // 2750000 / 1125 - 280, cut to 2164.
    return largest(rate, vBlank, hBlank, height, maxMHz);
}

int roundUpToStep(int width, int step)
{
    if (step < 1)
        step = 1;
    if (width % step == 0)
        return width;
    // With step 8, 1366 becomes 1374 - 6 = 1368.
    return width + step - ((width + step) % step);
}

QStringList splitList(const QString &text)
{
    return text.split(QLatin1Char('|'));
}

bool parseSize(const QString &entry, int *width, int *height)
{
    const QStringList parts = entry.split(QLatin1Char('*'));
    // Parts after the second are ignored, and a failed parse leaves both outputs untouched.
    if (parts.size() < 2)
        return false;
    bool okW = false;
    bool okH = false;
    const int w = parts.at(0).trimmed().toInt(&okW);
    const int h = parts.at(1).trimmed().toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return false;
    *width = w;
    *height = h;
    return true;
}

QStringList supported(const QString &resolutions, double rate, int hBlank, int vBlank, int maxMHz)
{
    QStringList out;
    for (const QString &entry : splitList(resolutions)) {
        int w = 0;
        int h = 0;
        if (parseSize(entry, &w, &h) && fits(rate, hBlank, vBlank, w, h, maxMHz))
            out.append(entry);
    }
    return out;
}

QString rateText(double rate)
{
    return QString::number(rate, 'g', 6);
}

} // namespace InputTiming
} // namespace Tovel
