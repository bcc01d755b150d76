/*
 * Edits and converts a 3x3 matrix of coefficients held as integers. A rod number picks one entry,
 * a column sum that is met by moving the diagonal entry, or a whole row that is rebuilt from hue,
 * saturation and intensity. The rod setters check first and write last, so a false return leaves
 * the matrix as it was. The hue conversions work within one 30 degree window per row and spread
 * that window over 0..2047.
 */
#include "colourcoefficient.h"

#include "matrixoperation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

constexpr double Pi = 3.141592653589793;

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

bool inRange(int v)
{
    return v >= 0 && v <= CoefficientOne;
}

// Inclusive bounds; the red window wraps through 0.
bool hueInWindow(int window, double h)
{
    switch (window) {
    case 0:
        return !(h > 15 && h < 345);
    case 1:
        return h >= 105 && h <= 135;
    // Anything but 0 and 1 lands in the blue window, so callers check for 0..2 first.
    default:
        return h >= 225 && h <= 255;
    }
}

} // namespace

int &Coefficient::at(int i)
{
    // The table fixes the row-major order that the index arithmetic relies on: i / 3 is the row, i
    // % 3 the column. i must be 0..8; it is not checked here.
    int *const v[9] = {&redR, &redG, &redB, &greenR, &greenG, &greenB, &blueR, &blueG, &blueB};
    return *v[i];
}

int Coefficient::at(int i) const
{
    return const_cast<Coefficient *>(this)->at(i);
}

bool Coefficient::operator==(const Coefficient &o) const
{
    for (int i = 0; i < 9; ++i)
        if (at(i) != o.at(i))
            return false;
    return true;
}

int saturatingTrunc(double v)
{
    // Casting NaN or a value outside the int range is undefined in C++. NaN fails both comparisons
    // below, so it is caught first.
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

bool isCoefficientInvertible(const Coefficient &c)
{
    Matrix<double> m(3, 3);
    for (int i = 0; i < 9; ++i)
        m[i / 3][i % 3] = c.at(i);
    MatrixOperation op;
    std::unique_ptr<Matrix<double>> inverse(op.GetInverseMartrix(&m));
    return inverse != nullptr;
}

void clampCoefficient(const Coefficient &in, Coefficient &out)
{
    for (int i = 0; i < 9; ++i)
        out.at(i) = std::clamp(in.at(i), 0, CoefficientOne);
}

void initAdjustRangeLimits(AdjustLimits &limits)
{
    for (int i = 0; i < 9; ++i) {
        limits.minimum[i] = 0;
        limits.maximum[i] = CoefficientOne;
    }
}

void initAdjustRangeLimits2(AdjustLimits &limits)
{
    initAdjustRangeLimits(limits);
}

void initAdjustRangeLimits3(AdjustLimits &limits)
{
    initAdjustRangeLimits(limits);
}

void initWhiteAdjustRange(const Coefficient &c, AdjustLimits &limits)
{
    initAdjustRangeLimits(limits);
    // Entries 9..11 bound the column sums. Only the diagonal entry moves, so a sum runs from the
    // other two entries to 2047 above them: greenR 100 and blueR 50 give 150..2197.
    const int rest[3] = {c.greenR + c.blueR, c.redG + c.blueG, c.redB + c.greenB};
    for (int i = 0; i < 3; ++i) {
        limits.minimum[9 + i] = rest[i];
        limits.maximum[9 + i] = rest[i] + CoefficientOne;
    }
}

bool setCoefficientByType(int rod, int v0, int v1, int v2, Coefficient &c)
{
    if (rod < RedRRod || rod > BlueBRod)
        return false;
    const int values[3] = {v0, v1, v2};
    // Only the value for the rod's column is looked at: rod 5 gives index 1, so v1 goes to entry
    // 4, greenG.
    const int v = values[(rod - 1) % 3];
    if (!inRange(v))
        return false;
    c.at(rod - 1) = v;
    return true;
}

bool setCoefficientByTypeManual(int rod, int v0, int v1, int v2, Coefficient &c)
{
    return setCoefficientByType(rod, v0, v1, v2, c);
}

bool setCoefficientByTypeWithWhite(int rod, int v0, int v1, int v2, Coefficient &c)
{
    if (rod >= RedRRod && rod <= BlueBRod)
        return setCoefficientByType(rod, v0, v1, v2, c);
    int wanted = 0;
    long long rest = 0;
    int *diagonal = nullptr;
    switch (rod) {
    case WhiteRRod:
        wanted = v0;
        rest = (long long)c.greenR + c.blueR;
        diagonal = &c.redR;
        break;
    case WhiteGRod:
        wanted = v1;
        rest = (long long)c.redG + c.blueG;
        diagonal = &c.greenG;
        break;
    case WhiteBRod:
        wanted = v2;
        rest = (long long)c.redB + c.greenB;
        diagonal = &c.blueB;
        break;
    default:
        return false;
    }
    // Within these bounds the difference is 0..2047, a legal entry. With greenR 100 and blueR 50,
    // a wanted 2000 sets redR to 1850, while 149 is refused.
    if (wanted < rest || wanted > rest + CoefficientOne)
        return false;
    *diagonal = int(wanted - rest);
    return true;
}

bool setCoefficientRowByHsi(int rod, const HsiRow &hsi, Coefficient &c)
{
    if (rod < RedHueRod || rod > BlueIntRod)
        return false;
    // Three rods share a row: rod 17 gives window 1, and entries 3..5 are all replaced, whichever
    // of the three rods was named.
    const int window = (rod - RedHueRod) / 3;
    int r = 0, g = 0, b = 0;
    if (!hsiToCoefficientRow(window, hsi, r, g, b))
        return false;
    c.at(window * 3) = r;
    c.at(window * 3 + 1) = g;
    c.at(window * 3 + 2) = b;
    return true;
}

bool setCoefficientRowByHsi2(int rod, const HsiRow &hsi, Coefficient &c)
{
    return setCoefficientRowByHsi(rod, hsi, c);
}

bool rgbToHsi(int window, int r, int g, int b, HsiRow &out)
{
    if (window < 0 || window > 2 || !inRange(r) || !inRange(g) || !inRange(b))
        return false;
    const double R = r / 2047.0, G = g / 2047.0, B = b / 2047.0;
    const double sum = R + G + B;
    const double I = sum / 3;
    const double mn = std::min({R, G, B});
    const double mx = std::max({R, G, B});
    double h = 0;
    double S = 0;
    // Equal channels have no hue and would divide by zero below. They keep hue 0 and saturation 0,
    // so a grey passes for the red window and is refused for the other two.
    if (mn != mx) {
        const double num = ((R - G) + (R - B)) * 0.5;
        const double den = std::sqrt((R - G) * (R - G) + (R - B) * (G - B));
        // Rounding can push the cosine a hair beyond 1.
        const double cosTheta = std::clamp(num / den, -1.0, 1.0);
        const double theta = std::acos(cosTheta) * 180.0 / Pi;
        h = G < B ? 360 - theta : theta;
        S = 1 - 3 * mn / sum;
    }
    if (I > 1 || S > 1 || S < 0 || I < 0 || !hueInWindow(window, h))
        return false;
    double hueValue = 0;
    switch (window) {
    case 0:
        // Hues from 345 up become negative, so that the window is one run from -15 to 15: 350
        // gives -10, then 5 * 2047 / 30, cut to 341.
        hueValue = ((h >= 345 ? h - 360 : h) + 15) * 2047 / 30;
        break;
    case 1:
        hueValue = (h - 105) * 2047 / 30;
        break;
    default:
        hueValue = (h - 225) * 2047 / 30;
        break;
    }
    out.hue = saturatingTrunc(hueValue);
    out.saturation = saturatingTrunc(S * 2047);
    out.intensity = saturatingTrunc(I * 2047);
    return true;
}

bool hsiToCoefficientRow(int window, const HsiRow &hsi, int &r, int &g, int &b)
{
    if (window < 0 || window > 2 || !inRange(hsi.hue) || !inRange(hsi.saturation) || !inRange(hsi.intensity))
        return false;
    const double S = hsi.saturation / 2047.0;
    const double I = hsi.intensity / 2047.0;
    double h = 0;
    switch (window) {
    case 0:
        h = hsi.hue * 30.0 / 2047 - 15;
        if (h < 0)
            h += 360;
        break;
    case 1:
        h = 105 + hsi.hue * 30.0 / 2047;
        break;
    default:
        h = 225 + hsi.hue * 30.0 / 2047;
        break;
    }
    if (S > 1 || S < 0 || I > 1 || I < 0 || !hueInWindow(window, h))
        return false;
    int nr = 0, ng = 0, nb = 0;
    hsiToRgb(h, S, I, nr, ng, nb);
    // Inputs in range can still give too large a channel: a red hue at full saturation and
    // intensity puts R near 3.0, some 6141. The outputs are written only after this test.
    if (!inRange(nr) || !inRange(ng) || !inRange(nb))
        return false;
    r = nr;
    g = ng;
    b = nb;
    return true;
}

void hsiToRgb(double h, double S, double I, int &r, int &g, int &b)
{
    double R = 0, G = 0, B = 0;
    if (S == 0) {
        R = G = B = I;
    } else {
        // Each 120 degree branch sets its lowest channel from the saturation, the leading one from
        // the cosines, and the third from 3 * I, which keeps the mean at I. A hue of 360 or more,
        // or below 0, matches no branch and leaves all three at 0.
        const double sector = std::floor(h / 60);
        if (sector >= 0 && sector < 2) {
            B = I * (1 - S);
            R = I * (1 + S * std::cos(rad(h)) / std::cos(rad(60 - h)));
            G = 3 * I - (R + B);
        } else if (sector >= 2 && sector < 4) {
            R = I * (1 - S);
            G = I * (1 + S * std::cos(rad(h - 120)) / std::cos(rad(180 - h)));
            B = 3 * I - (R + G);
        } else if (sector >= 4 && sector < 6) {
            G = I * (1 - S);
            B = I * (1 + S * std::cos(rad(h - 240)) / std::cos(rad(300 - h)));
            R = 3 * I - (G + B);
        }
    }
    r = saturatingTrunc(R * 2047);
    g = saturatingTrunc(G * 2047);
    b = saturatingTrunc(B * 2047);
}
