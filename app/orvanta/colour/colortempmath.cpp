/*
 * Converts between a colour temperature and the drive of three primaries, working through the xy
 * chromaticity and luminance of the mixed white. Both directions first reject a model that
 * unfitValues objects to, then leave the colour mixing to ChromaSets. Towards brightness, the
 * white is dimmed until each primary can deliver its part, and the luminances are then scaled to 0
 * to 255.
 */
#include "colortempmath.h"
#include "colour/colourlog.h"

#include "chromasets.h"
#include "colortempdata.h"

#include <QDebug>
#include <QtGlobal>

#include <cmath>

namespace ColorTempMath {

namespace {

// Half of full luminance gives 127.5 and so 127. The flag is only ever raised, never reset, so one
// flag can serve several calls.
int toByte(double luminance, double full, bool *clamped)
{
    // Bounded before the cast below, since converting a double beyond the range of int is
    // undefined.
    const double value = full > 0 ? luminance / full * FullScale : 0.0;
    // Truncated towards zero, then kept in range rather than wrapped.
    const int truncated = int(qBound(-1.0e6, value, 1.0e6));
    // Compared after truncation, so -0.4 becomes 0 and 255.9 becomes 255 without counting as
    // clamped.
    const int bounded = qBound(0, truncated, 255);
    if (bounded != truncated && clamped)
        *clamped = true;
    return bounded;
}

} // namespace

QStringList unfitValues(const ColorTempData &model)
{
    QStringList unfit;
    const auto note = [&unfit](const char *name, double value) {
        unfit << QStringLiteral("%1 = %2").arg(QLatin1String(name), QString::number(value, 'g', 10));
    };
    const struct
    {
        const char *x;
        const char *y;
        const char *luminance;
        double cx, cy, lum;
    } primaries[] = {
        {"RedCx", "RedCy", "RedY", model.redCx(), model.redCy(), model.redY()},
        {"GreenCx", "GreenCy", "GreenY", model.greenCx(), model.greenCy(), model.greenY()},
        {"BlueCx", "BlueCy", "BlueY", model.blueCx(), model.blueCy(), model.blueY()},
    };
    for (const auto &p : primaries) {
        const bool xFits = std::isfinite(p.cx) && p.cx > 0;
        const bool yFits = std::isfinite(p.cy) && p.cy > 0;
        // The sum is held against a coordinate only if the other one is usable by itself: 0.6 and
        // 0.5 are both listed, but beside a NaN y an x of 0.6 is not.
        if (!xFits || (yFits && p.cx + p.cy > 1))
            note(p.x, p.cx);
        if (!yFits || (xFits && p.cx + p.cy > 1))
            note(p.y, p.cy);
        if (!(std::isfinite(p.lum) && p.lum > 0 && p.lum <= MaxLuminance))
            note(p.luminance, p.lum);
    }
    return unfit;
}

bool brightnessFromColorTemp(const ColorTempData &model, int temperature, Brightness *out, bool *clamped)
{
    if (clamped)
        *clamped = false;
    // A model no screen has would dim without end or give no number at all.
    if (!unfitValues(model).isEmpty())
        return false;
    double wY = 0, wx = 0, wy = 0;
    // Only wY is kept from this call, as the luminance to start dimming from; the next call
    // replaces wx and wy with the white of the temperature.
    ChromaSets::rgbCxCyToWhiteCxCy(model.redY(), model.redCx(), model.redCy(), model.greenY(), model.greenCx(),
                                   model.greenCy(), model.blueY(), model.blueCx(), model.blueCy(), wY, wx, wy);
    if (!ChromaSets::GetXYFromTemperature(temperature, wx, wy))
        return false;
    double r = 0, g = 0, b = 0;
    ChromaSets::RGBCxCyFromWhiteCxCy(r, model.redCx(), model.redCy(), g, model.greenCx(), model.greenCy(), b,
                                     model.blueCx(), model.blueCy(), wY, wx, wy);
    // Each step lowers all three in proportion, so the walk ends by the time
    // the white reaches zero.
    while ((r > model.redY() || g > model.greenY() || b > model.blueY()) && wY > 0) {
        // Lowering the white and splitting it again keeps its chromaticity; cutting just the
        // primary that is too bright would shift the colour.
        wY -= 1.0;
        ChromaSets::RGBCxCyFromWhiteCxCy(r, model.redCx(), model.redCy(), g, model.greenCx(), model.greenCy(), b,
                                         model.blueCx(), model.blueCy(), wY, wx, wy);
    }
    // Primaries on one line mix to no white.
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b))
        return false;
    // A clamped result still returns true; the caller learns of it through *clamped alone.
    bool outOfRange = false;
    Brightness result;
    result.red = toByte(r, model.redY(), &outOfRange);
    result.green = toByte(g, model.greenY(), &outOfRange);
    result.blue = toByte(b, model.blueY(), &outOfRange);
    if (outOfRange)
        qCDebug(lcColour) << "colour temperature" << temperature << "lies outside the primaries' gamut";
    if (clamped)
        *clamped = outOfRange;
    if (out)
        *out = result;
    return true;
}

int colorTempFromBrightness(const ColorTempData &model, int red, int green, int blue)
{
    if (!unfitValues(model).isEmpty())
        return 0;
    double wY = 0, wx = 0, wy = 0;
    // Drive values become luminances first: red 128 with a full luminance of 809.05 gives about
    // 406.1.
    ChromaSets::rgbCxCyToWhiteCxCy(red / FullScale * model.redY(), model.redCx(), model.redCy(),
                                   green / FullScale * model.greenY(), model.greenCx(), model.greenCy(),
                                   blue / FullScale * model.blueY(), model.blueCx(), model.blueCy(), wY, wx, wy);
    // Starts at 0, so that is the answer when the lookup sets nothing.
    int temperature = 0;
    ChromaSets::GetColorTemperatureNew(wx, wy, temperature);
    return temperature;
}

// Adding 0.5 before truncation rounds half up for values from 0: 1 of 200 gives 1. A maximum of 0
// or less gives 0 instead of a division by zero.
int percent(int value, int maximum)
{
    if (maximum <= 0)
        return 0;
    return int(value * 100.0 / maximum + 0.5);
}

} // namespace ColorTempMath
