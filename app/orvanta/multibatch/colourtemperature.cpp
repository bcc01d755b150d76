/*
 * Works out what gamut a screen shows from its first batch, reads a colour temperature off it, and
 * turns a wanted temperature back into coefficients for each batch. The functions that take maps
 * run countsFit before displayedGamut, since the latter needs a non-empty map. The gamut found
 * there feeds the temperature, the search for reachable luminances and the per-batch gamuts.
 */
#include "colourtemperature.h"

#include "chromasets.h"
#include "gamuttransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool countsFit(bool measured, const QMap<int, CGamut> &m, const QMap<int, Coefficient> &s,
               const QMap<int, Coefficient> &a)
{
    // Only the sizes are compared, not the keys.
    if (s.size() < 2 || a.size() < 2 || s.size() != a.size())
        return false;
    return !measured || (m.size() >= 2 && m.size() == a.size());
}

// The displayed gamut of the first batch; false for a degenerate gamut.
bool displayedGamut(bool measured, const QMap<int, CGamut> &m, const QMap<int, Coefficient> &s,
                    const QMap<int, Coefficient> &a, CGamut &d)
{
    const int first = a.firstKey();
    CGamut native = defaultPrimaries();
    if (measured) {
        // Each batch needs a usable gamut, although only the first one is used further.
        // QMap::value gives an all-zero gamut for a missing key, which goes through the same test.
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            if (!isUsableGamut(m.value(it.key())))
                return false;
        const CGamut measuredFirst = m.value(first);
        if (!isUsableGamut(measuredFirst))
            return false;
        native = computeNativeGamut(measuredFirst, s.value(first));
    }
    d = applyCoefficientToGamut(native, a.value(first));
    return isUsableGamut(d);
}

int temperatureOf(const CGamut &g)
{
    double lw = 0, xw = 0, yw = 0;
    ChromaSets::rgbCxCyToWhiteCxCy(g.redLum, g.redX, g.redY, g.greenLum, g.greenX, g.greenY,
                                   g.blueLum, g.blueX, g.blueY, lw, xw, yw);
    return saturatingTrunc(ChromaSets::GetColorTemperature(float(xw), float(yw)));
}

void neededLuminances(const CGamut &d, double l, double xT, double yT, double &lr, double &lg, double &lb)
{
    ChromaSets::RGBCxCyFromWhiteCxCy(lr, d.redX, d.redY, lg, d.greenX, d.greenY, lb, d.blueX,
                                     d.blueY, l, xT, yT);
}

} // namespace

CGamut defaultPrimaries()
{
    CGamut g;
    g.redLum = 900;
    g.redX = 0.69;
    g.redY = 0.30;
    g.greenLum = 1800;
    g.greenX = 0.17;
    g.greenY = 0.74;
    g.blueLum = 300;
    g.blueX = 0.13;
    g.blueY = 0.08;
    return g;
}

bool computeInitialColourTemperature(bool measured, const QMap<int, CGamut> &m,
                                     const QMap<int, Coefficient> &s,
                                     const QMap<int, Coefficient> &a, int &temperature)
{
    // Cleared before the checks, so a refusal leaves 0 and not the caller's old value.
    temperature = 0;
    if (!countsFit(measured, m, s, a))
        return false;
    CGamut d;
    if (!displayedGamut(measured, m, s, a, d))
        return false;
    temperature = temperatureOf(d);
    return true;
}

// The white luminance is lowered in steps of 10 from the sum of D's
// luminances until no primary needs more than it has. The needed luminances
// grow in proportion to the white luminance, so the step count is computed
// instead of walked; a white that no step reaches gives zero luminances.
CGamut computeGamutForColourTemperature(const CGamut &d, int temperature)
{
    CGamut result = d;
    // This is also the failure result: the chromaticities of d with zero luminances.
    result.redLum = result.greenLum = result.blueLum = 0;
    if (!isUsableGamut(d))
        return result;
    double xT = 0, yT = 0;
    ChromaSets::GetXYFromTemperatureNew(temperature, xT, yT);
    const double l0 = d.redLum + d.greenLum + d.blueLum;
    double rho[3] = {0, 0, 0};
    // Asking for a white of luminance 1 yields the share of each primary, which then scales with
    // l.
    neededLuminances(d, 1.0, xT, yT, rho[0], rho[1], rho[2]);
    const double have[3] = {d.redLum, d.greenLum, d.blueLum};
    double upper = std::numeric_limits<double>::infinity();
    double lower = -std::numeric_limits<double>::infinity();
    // Each primary demands l * rho <= have. A positive share makes that an upper bound on l, a
    // negative one flips it into a lower bound, and a zero share holds unless have is negative.
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(rho[i]))
            return result;
        if (rho[i] > 0)
            upper = std::min(upper, have[i] / rho[i]);
        else if (rho[i] < 0)
            lower = std::max(lower, have[i] / rho[i]);
        else if (have[i] < 0)
            return result;
    }
    // Rounds up to whole steps so that l ends at or below upper: a sum of 3000 with upper 2874
    // gives 12.6, so 13 steps and l = 2870.
    double steps = l0 <= upper ? 0 : std::ceil((l0 - upper) / 10);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double l = l0 - 10 * steps;
        // More steps only lower l further, so no later attempt could succeed below this bound.
        if (l < lower || !std::isfinite(l))
            return result;
        double lr = 0, lg = 0, lb = 0;
        neededLuminances(d, l, xT, yT, lr, lg, lb);
        if (lr <= d.redLum && lg <= d.greenLum && lb <= d.blueLum) {
            result.redLum = lr;
            result.greenLum = lg;
            result.blueLum = lb;
            return result;
        }
        steps += 1; // rounding at the boundary
    }
    return result;
}

bool computeCoefficientsForColourTemperature(bool measured, const QMap<int, CGamut> &m,
                                             const QMap<int, Coefficient> &s,
                                             const QMap<int, Coefficient> &a, int temperature,
                                             QMap<int, Coefficient> &out)
{
    if (temperature < MinColourTemperature || temperature > MaxColourTemperature)
        return false;
    if (!countsFit(measured, m, s, a))
        return false;
    CGamut d;
    if (!displayedGamut(measured, m, s, a, d))
        return false;
    const CGamut g = computeGamutForColourTemperature(d, temperature);
    const Coefficient k = computeCoefficientBetweenGamuts(d, g);
    // One k serves all batches. Keys that the caller has put into out keep their values; the
    // others get their own coefficient combined with k.
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!out.contains(it.key()))
            out.insert(it.key(), multiplyCoefficients(it.value(), k));
    // Covers the caller's entries too. By now out is filled, so its contents count only when the
    // result is true.
    for (const Coefficient &c : qAsConst(out))
        for (int i = 0; i < 9; ++i)
            if (c.at(i) < 0 || c.at(i) > CoefficientOne)
                return false;
    return true;
}

bool computeBatchResultGamuts(bool measured, const QMap<int, CGamut> &m,
                              const QMap<int, Coefficient> &s, const QMap<int, Coefficient> &a,
                              QMap<int, CGamut> &out, CGamut &displayed)
{
    if (!countsFit(measured, m, s, a))
        return false;
    CGamut d;
    if (!displayedGamut(measured, m, s, a, d))
        return false;
    displayed = d;
    // The batches share one displayed gamut d, so the native gamut of each follows from d and its
    // own coefficient. Entries already in out under these keys are replaced.
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        out.insert(it.key(), computeNativeGamut(d, it.value()));
    return true;
}
