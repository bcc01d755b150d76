#pragma once

#include <QStringList>

class ColorTempData;

// Colour temperature and red, green and blue brightness of the screen's
// primaries, in both directions.
namespace ColorTempMath {

constexpr double FullScale = 255.0;

struct Brightness
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The brightest primary a model may give, in cd/m²: far above any screen,
// and low enough that the dimming walk below ends at once.
constexpr double MaxLuminance = 100000.0;

// The model's values that no screen can have, as "name = value": a value
// that is not finite, a luminance not above 0 or above MaxLuminance, a
// chromaticity not above 0 or whose x + y exceeds 1. Empty for a usable model.
QStringList unfitValues(const ColorTempData &model);

// The brightnesses that mix the primaries to the daylight white of the
// temperature, dimmed one luminance unit at a time until no primary has to
// exceed its full luminance. False, with *out untouched, for a temperature
// off the daylight locus or a model with unfit values. Results are kept within 0 to 255; *clamped tells
// whether one had to be (a white outside the primaries' gamut).
bool brightnessFromColorTemp(const ColorTempData &model, int temperature, Brightness *out, bool *clamped = nullptr);

// The correlated colour temperature of a mixture; 0 when the isotemperature
// table does not enclose its white or the model has unfit values.
int colorTempFromBrightness(const ColorTempData &model, int red, int green, int blue);

// "50%" for 128 of 255: the share rounded half up.
int percent(int value, int maximum);

} // namespace ColorTempMath
