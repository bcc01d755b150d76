/*
 * Converts between luminances, chromaticities and colour temperatures. One pair of functions mixes
 * three primaries into a white point and solves the reverse problem through determinants. The
 * others relate temperature to chromaticity, either by closed polynomials or by interpolating in
 * table A, whose rows hold kelvin, u, v and the slope of the line of equal temperature. The table
 * functions walk neighbouring rows and need the temperatures in ascending order.
 */
#include "chromasets.h"

#include "chromanumeric.h"
#include "matrixoperation.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The arguments fill the matrix row by row: a and b on top, c and d below.
double det2(MatrixOperation &op, double a, double b, double c, double d)
{
    Matrix<double> m(2, 2);
    m[0][0] = a;
    m[0][1] = b;
    m[1][0] = c;
    m[1][1] = d;
    return op.GetDeterminantMartrix(&m);
}

double det3(MatrixOperation &op, const double (&rows)[3][3])
{
    Matrix<double> m(3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m[r][c] = rows[r][c];
    }
    return op.GetDeterminantMartrix(&m);
}

} // namespace

// Rows 26 (v) and 47 (u) break the smooth course of their columns; they are
// kept as the table was given.
const double ChromaSets::A[ChromaSets::ARows][4] = {
    {1667, 0.3371, 0.36051, -113.8},
    {1695, 0.3339, 0.3604, -67.9148},
    {1724, 0.3307, 0.3604, -47.312},
    {1739, 0.3292, 0.36038, -40.41},
    {1754, 0.3276, 0.3603, -35.8251},
    {1786, 0.3243, 0.3602, -28.3306},
    {1818, 0.32119, 0.36011, -23.2},
    {1852, 0.3179, 0.3599, -19.6059},
    {1887, 0.3146, 0.3597, -16.7841},
    {1905, 0.3131, 0.35968, -15.56},
    {1923, 0.3114, 0.3595, -14.5844},
    {1961, 0.3082, 0.3593, -12.7837},
    {2000, 0.30496, 0.35906, -11.29},
    {2041, 0.3016, 0.3587, -10.0914},
    {2083, 0.2983, 0.3584, -9.0647},
    {2105, 0.29676, 0.35822, -8.572},
    {2128, 0.295, 0.358, -8.1613},
    {2174, 0.2918, 0.3575, -7.3967},
    {2222, 0.28854, 0.35713, -6.711},
    {2273, 0.2852, 0.3566, -6.1341},
    {2326, 0.2819, 0.356, -5.6116},
    {2353, 0.28032, 0.35575, -5.365},
    {2381, 0.2786, 0.3554, -5.1511},
    {2439, 0.2753, 0.3547, -4.7368},
    {2500, 0.2721, 0.35405, -4.355},
    {2564, 0.2688, 0.3532, -4.0284},
    {2632, 0.2659, 0.3548, -3.7218},
    {2667, 0.26394, 0.35198, -3.576},
    {2703, 0.2623, 0.3515, -3.446},
    {2778, 0.259, 0.3505, -3.1944},
    {2857, 0.25585, 0.34948, -2.96},
    {2941, 0.2526, 0.3483, -2.7542},
    {3030, 0.2494, 0.3471, -2.5605},
    {3077, 0.24787, 0.34653, -2.465},
    {3125, 0.2462, 0.3464, -2.3814},
    {3226, 0.2432, 0.3445, -2.2164},
    {3333, 0.24005, 0.34306, -2.061},
    {3448, 0.2369, 0.3415, -1.9236},
    {3571, 0.2339, 0.3398, -1.7928},
    {3636, 0.23243, 0.33901, -1.728},
    {3704, 0.2309, 0.3381, -1.6705},
    {3846, 0.228, 0.3363, -1.5576},
    {4000, 0.22507, 0.33436, -1.45},
    {4167, 0.2222, 0.3323, -1.3533},
    {4348, 0.2194, 0.3302, -1.2613},
    {4444, 0.21804, 0.32906, -1.216},
    {4545, 0.2166, 0.3279, -1.1754},
    {4762, 0.21, 0.3255, -1.0945},
    {5000, 0.2114, 0.32309, -1.017},
    {5263, 0.2088, 0.3205, -0.9481},
    {5556, 0.2064, 0.3178, -0.8814},
    {5714, 0.20523, 0.31645, -0.8484},
    {5882, 0.2045, 0.3158, -0.8191},
    {6250, 0.2018, 0.3122, -0.7605},
    {6667, 0.1996, 0.30913, -0.7043},
    {7143, 0.1975, 0.3061, -0.654},
    {7692, 0.1955, 0.303, -0.6058},
    {8000, 0.19461, 0.30139, -0.5817},
    {8333, 0.1936, 0.2999, -0.5607},
    {9091, 0.1919, 0.2965, -0.5187},
    {10000, 0.19031, 0.29325, -0.4787},
    {11111, 0.18879, 0.28995, -0.4426},
    {12500, 0.18739, 0.28666, -0.4094},
    {14286, 0.18611, 0.2834, -0.379},
    {16667, 0.18494, 0.2802, -0.3515},
    {20000, 0.18388, 0.27708, -0.3267},
    {25000, 0.18293, 0.27407, -0.3047},
    {33333, 0.18208, 0.27118, -0.2854},
    {50000, 0.18132, 0.26845, -0.2687},
    {100000, 0.18065, 0.26589, -0.2548},
    {1000000, 0.1801, 0.2635, -0.2434},
};

// Each primary is turned into X, Y, Z, since only these add up linearly, and the sum is turned
// back into x and y. Take luminances 1, 2, 1 at (0.5, 0.25), (0.25, 0.5), (0.25, 0.25): X, Y and Z
// each sum to 4, so the white is 4 at (1/3, 1/3). Each primary's y must not be 0, and three zero
// luminances make xw and yw NaN.
void ChromaSets::rgbCxCyToWhiteCxCy(double Yr, double xr, double yr,
                                    double Yg, double xg, double yg,
                                    double Yb, double xb, double yb,
                                    double &Yw, double &xw, double &yw)
{
    const double Xr = Yr / yr * xr;
    const double Zr = Yr / yr * (1.0 - xr - yr);
    const double Xg = Yg / yg * xg;
    const double Zg = Yg / yg * (1.0 - xg - yg);
    const double Xb = Yb / yb * xb;
    const double Zb = Yb / yb * (1.0 - xb - yb);
    Yw = Yr + Yg + Yb;
    const double X = Xr + Xg + Xb;
    const double Z = Zr + Zg + Zb;
    xw = X / (Yw + X + Z);
    yw = Yw / (Yw + X + Z);
}

void ChromaSets::RGBCxCyFromWhiteCxCy(double &Yr, double xr, double yr,
                                      double &Yg, double xg, double yg,
                                      double &Yb, double xb, double yb,
                                      double Yw, double xw, double yw)
{
    MatrixOperation op;
    const double rx = xw * Yw;
    const double rz = Yw - Yw * yw;
    // Solves two linear equations for the white's X and Z by Cramer's rule. The determinant works
    // out to yw, so yw must not be 0; white 4 at (1/3, 1/3) gives X = Z = 4.
    const double d0 = det2(op, 1.0 - xw, -xw, yw, yw);
    const double Xw = det2(op, rx, -xw, rz, yw) / d0;
    const double Zw = det2(op, 1.0 - xw, rx, yw, rz) / d0;

    // Columns are red, green and blue; rows are the Y, X and Z that one unit of each primary's
    // luminance contributes. The right-hand side has to keep the same Y, X, Z order.
    const double m[3][3] = {
        {1.0, 1.0, 1.0},
        {xr / yr, xg / yg, xb / yb},
        {(1.0 - xr - yr) / yr, (1.0 - xg - yg) / yg, (1.0 - xb - yb) / yb},
    };
    const double rhs[3] = {Yw, Xw, Zw};
    // Zero when the three primaries lie on one line, in which case the divisions below yield no
    // finite luminances.
    const double dm = det3(op, m);
    double solved[3];
    for (int column = 0; column < 3; ++column) {
        double replaced[3][3];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                replaced[r][c] = c == column ? rhs[r] : m[r][c];
        }
        // Replacing one column by the white gives that primary's luminance. A white outside the
        // triangle of the primaries makes at least one of them negative, and it is returned as
        // such.
        solved[column] = det3(op, replaced) / dm;
    }
    Yr = solved[0];
    Yg = solved[1];
    Yb = solved[2];
}

// A cubic-and-quartic fit in n, the inverse slope of the line from (0.329, 0.187) to the point.
// For (0.3127, 0.3290) n is about -0.115 and the result about 6510 K. There is no range check, and
// y near 0.187 makes n grow without bound.
double ChromaSets::GetColorTemperature(float x, float y)
{
    const double n = (double(x) - 0.329) / (double(y) - 0.187);
    return 669.0 * std::pow(n, 4) - 779.0 * std::pow(n, 3) + 3660.0 * n * n - 7047.0 * n + 5652.0;
}

// Returns 0 with the temperature set, or -1 with temperature 0 when no pair of rows encloses the
// point.
double ChromaSets::GetColorTemperatureNew(double x, double y, int &temperature)
{
    temperature = 0;
    // From CIE 1931 x, y to CIE 1960 u, v, the coordinates of the table.
    const double d = -2.0 * x + 12.0 * y + 3.0;
    const double u = 4.0 * x / d;
    const double v = 6.0 * y / d;
    int outside = 0;
    for (int i = 0; i < ARows - 1; ++i) {
        const double *lo = A[i];
        const double *hi = A[i + 1];
        // Signed distances from the point to the equal-temperature lines of the two rows. Equal
        // signs put the point on the same side of both; opposite signs, or a distance of 0 to the
        // lower row, put it between them.
        const double di = (v - lo[2] - (u - lo[1]) * lo[3]) / std::sqrt(lo[3] * lo[3] + 1.0);
        const double dj = (v - hi[2] - (u - hi[1]) * hi[3]) / std::sqrt(hi[3] * hi[3] + 1.0);
        if (di / dj > 0.0) {
            ++outside;
            continue;
        }
        // Foot of the perpendicular from (u, v) on the chord between the two
        // locus points; the last enclosing pair wins.
        const double m = (hi[2] - lo[2]) / (hi[1] - lo[1]);
        const double uf = (u / m + v - (lo[2] - lo[1] * m)) / (1.0 / m + m);
        // Kelvin is interpolated linearly along u and the fraction is cut off, not rounded.
        temperature = truncToInt(lo[0] + (hi[0] - lo[0]) * (uf - lo[1]) / (hi[1] - lo[1]));
    }
    return outside == ARows - 1 ? -1.0 : 0.0;
}

// Daylight chromaticity for 4000 to 25000 K; exactly 7000 uses the lower branch. 6500 K gives
// about (0.3128, 0.3292). Outside the range both outputs are 0 and the result is false.
bool ChromaSets::GetXYFromTemperature(double temperature, double &x, double &y)
{
    const double t = temperature;
    if (t > 7000.0 && t <= 25000.0) {
        x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    } else if (t >= 4000.0 && t <= 7000.0) {
        x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063;
    } else {
        x = 0.0;
        y = 0.0;
        return false;
    }
    // Depends on the x just computed, so it has to follow both branches.
    y = -3.000 * x * x + 2.870 * x - 0.275;
    return true;
}

// The result is 0.0 on every path, so a refused temperature shows only in x and y staying 0.
double ChromaSets::GetXYFromTemperatureNew(int temperature, double &x, double &y)
{
    x = 0.0;
    y = 0.0;
    if (temperature < 1668 || temperature > 999999) {
        std::fputs("The current Temperature are not within the scope:\n", stdout);
        std::fflush(stdout);
        return 0.0;
    }
    const double t = temperature;
    for (int k = 0; k < ARows - 1; ++k) {
        const double *lo = A[k];
        const double *hi = A[k + 1];
        // Not positive means t lies between the two rows or on one of them; the first such pair is
        // used. For 6500 these are 6250 and 6667, giving u of about 0.2005, v of about 0.3104 and
        // (x, y) of about (0.3136, 0.3236).
        if ((hi[0] - t) * (lo[0] - t) > 0.0)
            continue;
        const double u = lo[1] + (t - lo[0]) / (hi[0] - lo[0]) * (hi[1] - lo[1]);
        const double m = (hi[2] - lo[2]) / (hi[1] - lo[1]);
        const double v = lo[2] + m * (u - lo[1]);
        x = 3.0 * u / (2.0 * u - 8.0 * v + 4.0);
        // Solves the u formula of GetColorTemperatureNew() for y with the x just found; u is never
        // 0 within the table.
        y = (2.0 * x + 4.0 * x / u - 3.0) / 12.0;
        break;
    }
    return 0.0;
}
