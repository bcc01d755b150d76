#pragma once

#include "chromadiagram_export.h"

// Colour maths between CIE 1931 chromaticity, luminance and colour
// temperature. Stateless; every operation may run on any thread.
//
// Luminances are Y, chromaticities x, y; suffixes r, g, b, w name the red,
// green and blue primaries and their white.
class CHROMADIAGRAM_EXPORT ChromaSets
{
public:
    ChromaSets() = default;

    // Isotemperature table: kelvin, CIE 1960 u, v of the locus point, and the
    // slope dv/du of the isotemperature line through it; 71 rows ascending.
    static const int ARows = 71;
    static const double A[ARows][4];

    // The white (luminance and chromaticity) three primaries mix to.
    static void rgbCxCyToWhiteCxCy(double Yr, double xr, double yr,
                                   double Yg, double xg, double yg,
                                   double Yb, double xb, double yb,
                                   double &Yw, double &xw, double &yw);

    // The luminances the three primaries need to mix to the given white.
    static void RGBCxCyFromWhiteCxCy(double &Yr, double xr, double yr,
                                     double &Yg, double xg, double yg,
                                     double &Yb, double xb, double yb,
                                     double Yw, double xw, double yw);

    // Correlated colour temperature by McCamy's polynomial.
    static double GetColorTemperature(float x, float y);
    // Correlated colour temperature from the isotemperature table: 0 and the
    // temperature when a pair of rows encloses the point, -1 (and 0 K) when none does.
    static double GetColorTemperatureNew(double x, double y, int &temperature);

    // Chromaticity on the CIE daylight locus, 4000 K to 25000 K; false (and
    // zeros) outside.
    static bool GetXYFromTemperature(double temperature, double &x, double &y);
    // Chromaticity on the table's locus, 1668 K to 999999 K; zeros and a line
    // on standard output outside. Always returns 0.
    static double GetXYFromTemperatureNew(int temperature, double &x, double &y);
};
